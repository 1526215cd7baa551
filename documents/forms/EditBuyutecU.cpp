/*
 * Shows one bound field of a document in a larger edit that works on the same data source, so a
 * change lands in the document's own record and nothing has to be carried back. EditBuyutecAc
 * binds the dialog and hands over text still being typed. Enter, caught by an event filter, and
 * the button both end in TamamClick.
 */
#include "documents/forms/EditBuyutecU.h"

#include "documents/forms/BelgeFormKit.h"
#include "company/KartYardim.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtTusFiltresi.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using belgef::adli;

namespace {
// Enter in the edit presses "Tamam".
class EnterTamam : public QObject {
public:
    EnterTamam(QObject* Ust, TEditBuyutecF* Form) : QObject(Ust), form_(Form) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Return and the keypad's Enter are separate keys in Qt. The true below consumes the key,
        // so neither the edit nor the dialog's default button handles it a second time.
        if (k != Qt::Key_Return && k != Qt::Key_Enter) return false;
        form_->TamamClick();
        return true;
    }

private:
    TEditBuyutecF* form_;
};
} // namespace

TEditBuyutecF::TEditBuyutecF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("EditBuyutecF"));
    resize(640, 90);
    auto* ana = new QVBoxLayout(this);
    AlanAdi = adli(new QLabel(this), "AlanAdi");
    DBEdit1 = adli(new TsDBEdit(this), "DBEdit1");
    QFont f = DBEdit1->font();
    f.setPointSize(f.pointSize() + 4);
    DBEdit1->setFont(f);
    ana->addWidget(AlanAdi);
    auto* s = new QHBoxLayout;
    s->addWidget(DBEdit1, 1);
    BtnTamam = KartDugmesi(this, "BtnTamam", "Tamam");
    s->addWidget(BtnTamam);
    ana->addLayout(s);
    // The filter is a child of the edit it watches and is deleted with it.
    DBEdit1->installEventFilter(new EnterTamam(DBEdit1, this));
    connect(BtnTamam, &QPushButton::clicked, this, [this] { TamamClick(); });
}

void TEditBuyutecF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    finansform::baslikAl(this);
    DBEdit1->setFocus();
}

void TEditBuyutecF::TamamClick() {
    // After Enter the focus is still in DBEdit1 at this point; it moves to the button only after
    // the write and before the dialog closes.
    belgef::odaktakiniYaz();
    BtnTamam->setFocus();
    accept();
}

void EditBuyutecAc(TsDBEdit* Edit, const QString& Baslik) {
    db::DataSource* k = Edit->DataSource();
    db::DataSet* d = k ? k->dataSet() : nullptr;
    const QString alan = Edit->DataField();
    QWidget* w = nullptr;
    FormHazirlaGoster(ZtFormClassOf<TEditBuyutecF>(), w, [&](QWidget* f) {
        auto* b = qobject_cast<TEditBuyutecF*>(f);
        b->AlanAdi->setText(Baslik);
        b->DBEdit1->setPalette(Edit->palette());
        b->DBEdit1->SetDataSource(k);
        b->DBEdit1->SetDataField(alan);
        b->DBEdit1->setMaxLength(Edit->maxLength());
        // Text typed in the form's edit may not have reached the field yet, so it is written there
        // first and the magnifier does not start from the older value. Outside edit state the
        // field is left alone. An edit without a source gives a null d and skips this as well.
        if (d && d->active() && d->editing() && d->findField(alan)) {
            d->fieldByName(alan).setValue(Edit->text());
            b->DBEdit1->setText(Edit->text());
        }
    });
}
