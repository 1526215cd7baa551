/*
 * Builds a small dialog of read-only price edits that act as buttons: the user clicks one or
 * presses Enter on it, and its value is left in SecilenFiyat. A DataSetAyarla method first binds
 * four edits to the stock records through bagla, which also decides whether the purchase or the
 * sale box shows. Input then runs from eventFilter to FiyatSec, which stores the value and
 * accepts. Showing the form resets SecilenFiyat, so it must be read after the dialog closes.
 */
#include "stock/forms/K_StFiyatU.h"

#include "stock/D_StokU.h"
#include "stock/StokOrtak.h"
#include "stock/forms/StokFormOrtak.h"

#include "company/SirketForm.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/generaldata/Hassasiyet.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/forms/ZTFormHeader.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

using stokform::U;
using namespace stok::detail;

TK_StFiyatF::TK_StFiyatF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_StFiyatF"));
    FormKonumAyarla(this);
    auto* header = new TZTFormHeader(this);
    header->setObjectName(QStringLiteral("ZTFormHeader1"));
    header->SetTitle(U("Stok Fiyatları"));
    auto* not1 = new QLabel(
        U("Seçmek istediğiniz fiyata mouse ile klikleyebilir veya Enter tuşunu kullanabilirsiniz."), this);
    not1->setObjectName(QStringLiteral("Label1"));
    not1->setWordWrap(true);
    // Fills one box and appends its edits and symbol labels in step, so index i in both lists
    // means price i + 1. The event filter installed here is what lets a read-only edit be picked.
    auto kutu = [this](QGroupBox*& g, const char* ad, const char* baslik, QList<TJvDBCalcEdit*>& edits,
                       QList<QLabel*>& simgeler) {
        g = new QGroupBox(U(baslik), this);
        g->setObjectName(QString::fromLatin1(ad));
        auto* fl = new QFormLayout(g);
        for (int i = 0; i < 4; ++i) {
            auto* e = new TJvDBCalcEdit(g);
            e->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(ad)).arg(i + 1));
            e->SetShowButton(false);
            e->setReadOnly(true);
            e->installEventFilter(this);
            edits << e;
            auto* l = new QLabel(g);
            simgeler << l;
            auto* satir = new QHBoxLayout;
            satir->addWidget(e, 1);
            satir->addWidget(l);
            fl->addRow(QString::number(i + 1) + QStringLiteral(" -"), satir);
        }
    };
    kutu(GroupAlis, "GroupAlis", " Alış ", AlisFiyatlari, AlisSimgeleri);
    kutu(GroupSatis, "GroupSatis", " Satış ", SatisFiyatlari, SatisSimgeleri);
    GroupSatis->setVisible(false);
    auto* kapat = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    kapat->setObjectName(QStringLiteral("kapat"));
    connect(kapat, &QShortcut::activated, this, &QDialog::reject);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(header);
    main->addWidget(not1);
    main->addWidget(GroupAlis);
    main->addWidget(GroupSatis);
    resize(300, 220);
}

void TK_StFiyatF::showEvent(QShowEvent* e) {
    setWindowTitle(AnaPencereBasligi());
    // Without this reset a cancelled pick would hand back the price chosen the last time the form
    // was open.
    SecilenFiyat = 0;
    TZtFormBaseF::showEvent(e);
}

void TK_StFiyatF::bagla(int GIRCIK, db::DataSource* Kaynak, const QString& Simge) {
    const bool satis = GIRCIK != 0;
    GroupSatis->setVisible(satis);
    GroupAlis->setVisible(!satis);
    // Index i picks both the edit and its field: GIRCIK 1 with i = 2 binds the third sale edit to
    // FIYAT_SATIS3. The first purchase field carries no digit, so its name does not follow from i.
    static const char* const alis[] = {"FIYAT_ALIS", "FIYAT_ALIS2", "FIYAT_ALIS3", "FIYAT_ALIS4"};
    static const char* const satisAd[] = {"FIYAT_SATIS1", "FIYAT_SATIS2", "FIYAT_SATIS3", "FIYAT_SATIS4"};
    for (int i = 0; i < 4; ++i) {
        TJvDBCalcEdit* e = satis ? SatisFiyatlari[i] : AlisFiyatlari[i];
        e->SetDisplayFormat(FiyatDisplayFormat);
        e->SetDataSource(Kaynak);
        e->SetDataField(QString::fromLatin1(satis ? satisAd[i] : alis[i]));
        (satis ? SatisSimgeleri : AlisSimgeleri)[i]->setText(Simge);
    }
}

void TK_StFiyatF::DataSetAyarlaKPB(int GIRCIK) { bagla(GIRCIK, &D_Stok->Stok_S, ayar("PARA_SIMGE")); }

void TK_StFiyatF::DataSetAyarlaDVZ(int GIRCIK, const QString& DvzSimge) {
    TZtAdQuery& d = D_Stok->StokDvz_Ds;
    // Moves the cursor of the shared StokDvz_Ds. The symbol is read only afterwards, from the row
    // the edits will show, so label and prices agree even when DvzSimge is not found.
    if (d.active()) d.locate(QStringLiteral("SIMGE"), DvzSimge);
    bagla(GIRCIK, &D_Stok->StokDvz_S, d.active() && !d.isEmpty() ? s(d, "SIMGE") : QString());
}

void TK_StFiyatF::FiyatSec(TJvDBCalcEdit* Edit) {
    // An empty edit or a null field leaves SecilenFiyat at the 0 set by showEvent, yet the dialog
    // is still accepted.
    if (Edit && !Edit->text().isEmpty() && Edit->Field() && !Edit->Field()->isNull())
        SecilenFiyat = Edit->Field()->asFloat();
    accept();
}

bool TK_StFiyatF::eventFilter(QObject* o, QEvent* e) {
    auto* edit = qobject_cast<TJvDBCalcEdit*>(o);
    if (edit && e->type() == QEvent::MouseButtonPress) {
        FiyatSec(edit);
        return true;
    }
    if (edit && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // A modifier key pressed alone is swallowed without effect; other keys besides Enter, Tab
        // and the arrows included, cancel the pick.
        if (k == Qt::Key_Return || k == Qt::Key_Enter) FiyatSec(edit);
        else if (k != Qt::Key_Shift && k != Qt::Key_Control && k != Qt::Key_Alt && k != Qt::Key_Meta) reject();
        return true;
    }
    return TZtFormBaseF::eventFilter(o, e);
}
