#include "ui/grid/K_AdminUserStoreListU.h"

#include "core/general/ZtGenel.h"
#include "core/util/ZtAdminUser.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QMessageBox>
#include <algorithm>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TK_AdminUserStoreListF::TK_AdminUserStoreListF(TZtAdminUser& AdminUser, QWidget* owner)
    : TZtFormBaseF(owner), FAdmin(AdminUser) {
    setObjectName(QStringLiteral("K_AdminUserStoreListF"));
    setWindowTitle(QStringLiteral("DRAVOSEN Admin Ayarları"));
    resize(620, 420);
    Store_Ds.addField(QStringLiteral("NAME"), db::FieldType::String, 100);
    Store_Ds.addField(QStringLiteral("ACIKLAMA"), db::FieldType::String, 500);
    Store_Ds.addField(QStringLiteral("VALUE"), db::FieldType::Memo);
    Store_Ds.addField(QStringLiteral("VARTYPE"), db::FieldType::SmallInt);
    Store_Ds.addField(QStringLiteral("VARTYPE_STR"), db::FieldType::String, 20, db::FieldKind::Calculated);
    Store_Ds.onCalcFields = [](db::DataSet& d) {
        d.fieldByName(QStringLiteral("VARTYPE_STR"))
            .setValue(TZtStoreCollectionItem::VarTypeStr(TauVarType(qBound(0, d.fieldByName(QStringLiteral("VARTYPE")).asInteger(), 4))));
    };
    // a row without a name does not stay
    Store_Ds.afterPost = [](db::DataSet& d) {
        if (d.fieldByName(QStringLiteral("NAME")).asString().trimmed().isEmpty()) d.remove();
    };
    Store_S.setDataSet(&Store_Ds);

    auto* box = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Store Listesi"), this);
    group->setObjectName(QStringLiteral("GroupStore"));
    auto* gl = new QVBoxLayout(group);
    Grid = new TZTRXDBGrid(group);
    Grid->setObjectName(QStringLiteral("ZTRXDBGrid1"));
    Grid->SetDataSource(&Store_S);
    Grid->installEventFilter(this);
    Grid->viewport()->installEventFilter(this);
    gl->addWidget(Grid);
    box->addWidget(group);
    FButtons = new QWidget(this);
    auto* bl = new QHBoxLayout(FButtons);
    bl->setContentsMargins(0, 0, 0, 0);
    BtnVarsayilan = new QPushButton(QStringLiteral("Varsayılan Değerleri Yükle"), FButtons);
    BtnVarsayilan->setObjectName(QStringLiteral("BtnVarsayilan"));
    BtnTamam = new QPushButton(QStringLiteral("Tamam"), FButtons);
    BtnTamam->setObjectName(QStringLiteral("BtnTamam"));
    BtnIptal = new QPushButton(QStringLiteral("İptal"), FButtons);
    BtnIptal->setObjectName(QStringLiteral("BtnIptal"));
    bl->addWidget(BtnVarsayilan);
    bl->addWidget(BtnTamam);
    bl->addWidget(BtnIptal);
    box->addWidget(FButtons);
    connect(BtnTamam, &QPushButton::clicked, this, [this] { platform::runAtBoundary([this] { return Tamam(), true; }); });
    connect(BtnIptal, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnVarsayilan, &QPushButton::clicked, this, &TK_AdminUserStoreListF::VarsayilanDegerler);
}

namespace {
// The drop-down under the grid: closes when the user works elsewhere; closing writes the value.
class EditorPopup : public QFrame {
public:
    EditorPopup(QWidget* owner, std::function<void()> closed)
        : QFrame(owner, Qt::Popup), closed_(std::move(closed)) {
        setFrameShape(QFrame::StyledPanel);
    }
    void hideEvent(QHideEvent* e) override {
        QFrame::hideEvent(e);
        if (closed_) std::exchange(closed_, {})();
    }

private:
    std::function<void()> closed_;
};
} // namespace

TK_AdminUserStoreListF::~TK_AdminUserStoreListF() {
    Grid->SetDataSource(nullptr);
    Store_S.setDataSet(nullptr);
}

void TK_AdminUserStoreListF::fill() {
    Store_Ds.close();
    Store_Ds.open();
    QList<const TZtStoreCollectionItem*> items;
    for (int i = 0; i < FAdmin.ZtStore.Count(); ++i)
        if (!FAdmin.ZtStore[i].Name().trimmed().isEmpty()) items << &FAdmin.ZtStore[i];
    std::sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->Name() < b->Name(); });
    for (const TZtStoreCollectionItem* p : items) {
        const TZtStoreCollectionItem& it = *p;
        const QVariant v = it.GetValue();
        Store_Ds.appendRecord({it.Name(), it.Aciklama,
                               v.metaType().id() == QMetaType::Bool ? QVariant(v.toBool() ? "True" : "False") : v,
                               int(it.VarType)});
    }
    Store_Ds.first();
}

void TK_AdminUserStoreListF::showEvent(QShowEvent* e) {
    if (!Store_Ds.active()) fill();
    TZtFormBaseF::showEvent(e);
}

void TK_AdminUserStoreListF::resizeEvent(QResizeEvent* e) {
    TZtFormBaseF::resizeEvent(e);
    BtnTamam->setFixedWidth(FButtons->width() / 2);
}

void TK_AdminUserStoreListF::EditValue(const QString& Typed) {
    if (!Store_Ds.active() || Store_Ds.isEmpty()) return;
    CloseEditor();
    const auto type = TauVarType(Store_Ds.fieldByName(QStringLiteral("VARTYPE")).asInteger());
    const QString current = Store_Ds.fieldByName(QStringLiteral("VALUE")).asString();
    auto* panel = new EditorPopup(this, [this] { CloseEditor(); });
    panel->setObjectName(QStringLiteral("PanelEditor"));
    auto* l = new QVBoxLayout(panel);
    if (type == auVtString) {
        auto* memo = new QPlainTextEdit(Typed.isEmpty() ? current : Typed, panel);
        memo->setObjectName(QStringLiteral("MemoValue"));
        auto* ok = new QPushButton(QStringLiteral("Tamam"), panel);
        ok->setObjectName(QStringLiteral("BtnMemoTamam"));
        l->addWidget(memo);
        l->addWidget(ok);
        panel->resize(300, 160);
        FEditorValue = [memo] { return memo->toPlainText(); };
        connect(ok, &QPushButton::clicked, this, &TK_AdminUserStoreListF::CloseEditor);
    } else if (type == auVtBoolean) {
        auto* yes = new QRadioButton(QStringLiteral("True"), panel);
        yes->setObjectName(QStringLiteral("RadioTrue"));
        auto* no = new QRadioButton(QStringLiteral("False"), panel);
        no->setObjectName(QStringLiteral("RadioFalse"));
        (current.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ? yes : no)->setChecked(true);
        l->addWidget(yes);
        l->addWidget(no);
        panel->resize(120, 60);
        FEditorValue = [yes] { return yes->isChecked() ? QStringLiteral("True") : QStringLiteral("False"); };
        for (QRadioButton* r : {yes, no}) connect(r, &QRadioButton::clicked, this, &TK_AdminUserStoreListF::CloseEditor);
    } else {
        auto* calc = new QDoubleSpinBox(panel);
        calc->setObjectName(QStringLiteral("CalcValue"));
        const int decimals = type == auVtExtended ? 2 : 0;
        calc->setDecimals(decimals);
        calc->setRange(type == auVtInteger ? -2147483648.0 : -1e18, type == auVtInteger ? 2147483647.0 : 1e18);
        calc->setValue(Typed.isEmpty() ? current.toDouble() : Typed.toDouble());
        calc->setButtonSymbols(QAbstractSpinBox::NoButtons);
        l->addWidget(calc);
        panel->resize(160, 40);
        FEditorValue = [calc, decimals] { return QString::number(calc->value(), 'f', decimals); };
        connect(calc, &QDoubleSpinBox::editingFinished, this, &TK_AdminUserStoreListF::CloseEditor);
    }
    Editor = panel;
    const QRect cell = Grid->visualRect(Grid->currentIndex());
    panel->move(Grid->viewport()->mapToGlobal(cell.isValid() ? cell.bottomLeft() : QPoint(0, 0)));
    panel->show();
}

void TK_AdminUserStoreListF::CloseEditor() {
    if (!Editor) return;
    QWidget* e = Editor;
    Editor = nullptr;
    const QString value = FEditorValue ? FEditorValue() : QString();
    FEditorValue = {};
    e->hide();
    if (Store_Ds.active() && !Store_Ds.isEmpty()) {
        if (!Store_Ds.editing()) Store_Ds.edit();
        Store_Ds.fieldByName(QStringLiteral("VALUE")).setValue(value);
    }
    e->deleteLater();
}

bool TK_AdminUserStoreListF::eventFilter(QObject* o, QEvent* e) {
    const int valueColumn = 2;
    if (e->type() == QEvent::MouseButtonDblClick && o == Grid->viewport()) {
        if (Grid->currentIndex().column() == valueColumn) {
            EditValue();
            return true;
        }
    }
    if (e->type() == QEvent::KeyPress && o == Grid) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (Store_Ds.editing()) platform::runAtBoundary([this] { return Store_Ds.post(), true; });
            return true;
        }
        if (k->key() == Qt::Key_Tab && Store_Ds.active() && Store_Ds.recNo() == Store_Ds.recordCount()) {
            BtnTamam->setFocus();
            return true;
        }
        if (Grid->currentIndex().column() == valueColumn && !k->text().isEmpty() && k->key() != Qt::Key_Backspace &&
            k->key() != Qt::Key_Tab && k->text().at(0).isPrint()) {
            EditValue(k->text().at(0).isLetterOrNumber() ? k->text() : QString());
            return true;
        }
    }
    return TZtFormBaseF::eventFilter(o, e);
}

void TK_AdminUserStoreListF::Tamam() {
    CloseEditor();
    if (Store_Ds.editing()) Store_Ds.post();
    Store_Ds.first();
    while (!Store_Ds.eof()) {
        if (TZtStoreCollectionItem* it = FAdmin.ZtStore.FindItem(Store_Ds.fieldByName(QStringLiteral("NAME")).asString())) {
            QVariant next = Store_Ds.fieldByName(QStringLiteral("VALUE")).value();
            if (FAdmin.OnStoreChangeValue) FAdmin.OnStoreChangeValue(*it, it->GetValue(), next);
            it->SetValue(next);
        }
        Store_Ds.next();
    }
    FAdmin.SaveStore();
    accept();
}

void TK_AdminUserStoreListF::VarsayilanDegerler() {
    TZtGenelCmp* g = VarsayilanGenelCmp;
    const QString soru = QStringLiteral("Varsayılan değerler yüklenecektir.\nDevam etmek istiyor musunuz?");
    const bool yes = g ? g->MesajYESNO(soru, 256) == mrYes
                       : QMessageBox::question(this, QApplication::applicationDisplayName() + QStringLiteral(" Soru"),
                                               soru, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
                             QMessageBox::Yes;
    if (!yes) return;
    FAdmin.Sifirla();
    const QString bilgi = QStringLiteral("Ayarların geçerli olabilmesi için programı yeniden başlatınız.");
    if (g)
        g->MesajBilgi(bilgi);
    else
        QMessageBox::information(this, QStringLiteral("Bilgi"), bilgi);
    reject();
}

void RegisterAdminUserForms() {
    TZtAdminUser::PasswordPrompt = [](const QString& Caption, const QString& Label, QString& Text) {
        bool ok = false;
        Text = QInputDialog::getText(QApplication::activeWindow(), Caption, Label, QLineEdit::Password, QString(), &ok);
        return ok;
    };
    TZtAdminUser::StoreListFormGoster = [](TZtAdminUser& a) {
        TK_AdminUserStoreListF f(a, QApplication::activeWindow());
        f.exec();
    };
}
