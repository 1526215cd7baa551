#include "ui/grid/K_AdminUserStoreListU.h"

#include "core/general/ZtGenel.h"
#include "core/util/ZtAdminUser.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/forms/ZtPopupU.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QMessageBox>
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
#include <algorithm>
#include <cmath>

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

    // the editors, hidden until the drop-down takes one
    ZtPopup1 = new TZtPopup(this);
    ZtPopup1->setObjectName(QStringLiteral("ZtPopup1"));
    ZtPopup1->OnPopupClose = [this](QObject*, TCloseAction&) { degeriYaz(); };
    PanelMemo = new QWidget(this);
    PanelMemo->setObjectName(QStringLiteral("PanelMemo"));
    auto* ml = new QVBoxLayout(PanelMemo);
    MemoValue = new QPlainTextEdit(PanelMemo);
    MemoValue->setObjectName(QStringLiteral("MemoValue"));
    BtnMemoTamam = new QPushButton(QStringLiteral("Tamam"), PanelMemo);
    BtnMemoTamam->setObjectName(QStringLiteral("BtnMemoTamam"));
    ml->addWidget(MemoValue);
    ml->addWidget(BtnMemoTamam);
    PanelMemo->resize(300, 160);
    connect(BtnMemoTamam, &QPushButton::clicked, this, &TK_AdminUserStoreListF::CloseEditor);
    PanelBoolean = new QWidget(this);
    PanelBoolean->setObjectName(QStringLiteral("PanelBoolean"));
    auto* bl2 = new QVBoxLayout(PanelBoolean);
    RadioTrue = new QRadioButton(QStringLiteral("True"), PanelBoolean);
    RadioTrue->setObjectName(QStringLiteral("RadioTrue"));
    RadioFalse = new QRadioButton(QStringLiteral("False"), PanelBoolean);
    RadioFalse->setObjectName(QStringLiteral("RadioFalse"));
    bl2->addWidget(RadioTrue);
    bl2->addWidget(RadioFalse);
    PanelBoolean->resize(120, 60);
    for (QRadioButton* r : {RadioTrue, RadioFalse})
        connect(r, &QRadioButton::clicked, this, &TK_AdminUserStoreListF::CloseEditor);
    PanelCalc = new QWidget(this);
    PanelCalc->setObjectName(QStringLiteral("PanelCalc"));
    auto* cl = new QVBoxLayout(PanelCalc);
    cl->setContentsMargins(2, 2, 2, 2);
    CalcValue = new TJvCalcEdit(PanelCalc);
    CalcValue->setObjectName(QStringLiteral("CalcValue"));
    CalcValue->SetZeroEmpty(false);
    cl->addWidget(CalcValue);
    PanelCalc->resize(160, 28);
    connect(CalcValue, &QLineEdit::returnPressed, this, &TK_AdminUserStoreListF::CloseEditor);
    for (QWidget* w : {PanelMemo, PanelBoolean, PanelCalc}) w->hide();
}

TK_AdminUserStoreListF::~TK_AdminUserStoreListF() {
    ZtPopup1->OnPopupClose = nullptr;
    delete ZtPopup1;  // gives the open editor back first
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
    QWidget* odak = nullptr;
    if (type == auVtString) {
        MemoValue->setPlainText(Typed.isEmpty() ? current : Typed);
        MemoValue->moveCursor(QTextCursor::End);
        FEditorValue = [this] { return MemoValue->toPlainText(); };
        Editor = PanelMemo;
        odak = MemoValue;
    } else if (type == auVtBoolean) {
        (current.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ? RadioTrue : RadioFalse)->setChecked(true);
        FEditorValue = [this] { return RadioTrue->isChecked() ? QStringLiteral("True") : QStringLiteral("False"); };
        Editor = PanelBoolean;
        odak = RadioTrue->isChecked() ? RadioTrue : RadioFalse;
    } else {
        const int decimals = type == auVtExtended ? 2 : 0;
        CalcValue->SetDecimalPlaces(decimals);
        CalcValue->SetValue(current.toDouble());
        if (!Typed.isEmpty()) {
            CalcValue->setText(Typed);  // a typed digit replaces the value
            CalcValue->setCursorPosition(int(Typed.size()));
        }
        FEditorValue = [this, decimals] {
            CalcValue->Commit();
            const double v = CalcValue->Value();
            return decimals == 0 ? QString::number(qint64(std::llround(v))) : QString::number(v, 'f', decimals);
        };
        Editor = PanelCalc;
        odak = CalcValue;
    }
    ZtPopup1->ShowPopup(Editor, Grid, true);
    if (odak) odak->setFocus();
}

void TK_AdminUserStoreListF::CloseEditor() {
    if (!Editor) return;
    if (TPopupForm* w = ZtPopup1->PopupForm()) w->close();  // closing writes the value
    else degeriYaz();
}

void TK_AdminUserStoreListF::degeriYaz() {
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
