/*
 * Builds the card for one cheque or promissory note and keeps it in step with the current row of
 * D_CekSen's CekSen_Ds. The constructor creates and binds the controls, then formShow runs at each
 * opening to fill the lists, open or insert the row and adapt pages and groups to CekSenTuru. User
 * input reaches the row through the bound controls and the handlers, which recalculate amounts or
 * switch the desk and bank groups. CekSenTuru and CekSenYeniKayit must be set before the form is
 * shown, because formShow reads them. CekSenKartAcik and CekSenKarti tell the rest of the program
 * that the card is open, until kapanabilir or the destructor withdraws them.
 */
#include "finance/forms/K_CekSenU.h"

#include "accounts/D_CariU.h"
#include "core/general/ZtGenel.h"
#include "finance/D_CekSen.h"
#include "finance/FinansKur.h"
#include "finance/forms/FinansFormOrtak.h"
#include "finance/forms/FinansSecimleri.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"

#include <QAction>
#include <QCollator>
#include <QLocale>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace finansform;
using finans::F;
using finans::Metin;
using finans::T;

// True makes formShow insert a new row; false leaves it on the row that is already loaded.
bool CekSenYeniKayit = false;

namespace {

// Dereferences D_CekSen without a check, so the data module must exist before the form is
// constructed. kapanabilir tests the pointer itself before it calls this.
TZtAdQuery& cs() { return D_CekSen->CekSen_Ds; }

// A group of labelled edits of one source.
QGroupBox* grup(QWidget* ust, const char* ad, const char* baslik, db::DataSource* s,
                std::initializer_list<std::pair<const char*, const char*>> alanlar, bool saltOkunur = false) {
    auto* g = adli(new QGroupBox(T(baslik), ust), ad);
    auto* f = new QFormLayout(g);
    // The object name is the control prefix plus the field name, so OK_ADI gives "DBEditOK_ADI",
    // or "DBTextOK_ADI" in a read-only group. Renaming a field here therefore renames its control
    // as well.
    for (const auto& [alan, etiket] : alanlar) {
        if (saltOkunur) {
            f->addRow(T(etiket), bagla(new TsDBText(g), (QByteArray("DBText") + alan).constData(), s, alan));
        } else {
            auto* e = bagla(new TsDBEdit(g), (QByteArray("DBEdit") + alan).constData(), s, alan);
            f->addRow(T(etiket), e);
        }
    }
    return g;
}

// The state box swallows every key but Enter, which moves on.
class DurumTuslari : public QObject {
public:
    // The filter is a child of the form, so Qt deletes it with the form and form_ cannot outlive
    // its target.
    explicit DurumTuslari(QWidget* form) : QObject(form), form_(form) {}
    bool eventFilter(QObject*, QEvent* e) override {
        // Mouse events pass through, which leaves picking from the opened list as the way to
        // change the value.
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter is handed to TabMesaj as a carriage return. It is consumed even when ZtGenel1
            // is null, so the combo box never sees it.
            QChar c(u'\r');
            if (ZtGenel1) ZtGenel1->TabMesaj(form_, c);
            return true;
        }
        // True stops the key. Escape, Tab and Shift+Tab are let through so that closing and focus
        // movement still work, while letters and arrow keys cannot change the value by accident.
        return k->key() != Qt::Key_Escape && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab;
    }

private:
    QWidget* form_;
};

} // namespace

// Runs once per form object and sets up only what does not depend on the record. Anything that
// varies with the kind, the currency or the user's rights belongs in formShow, which runs again at
// each opening.
TK_CekSenF::TK_CekSenF(QWidget* owner) : TKartF(owner) {
    setObjectName(QStringLiteral("K_CekSenF"));
    resize(760, 560);
    db::DataSource* s = &D_CekSen->CekSen_S;
    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QToolBar(this), "ToolBar1");
    Kapat = eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    // The button does nothing while the dataset is closed.
    UcSifir = eylem(this, "UcSifir", "000", {}, [] {
        if (cs().active()) ucSifirUygula();
    });
    arac->addAction(Kapat);
    ana->addWidget(arac);
    ZTFormHeader1 = KartBasligi(this, "Çek Senet Kayıt");
    ana->addWidget(ZTFormHeader1);
    PageControl1 = adli(new QTabWidget(this), "PageControl1");
    TabSheet1 = SayfaEkle(PageControl1, "TabSheet1", "Evrak Bilgileri ");
    TabSheet2 = SayfaEkle(PageControl1, "TabSheet2", "Asıl Borçlu");
    TabSheet3 = SayfaEkle(PageControl1, "TabSheet3", "Ciro Bilgileri");
    ana->addWidget(PageControl1, 1);

    // ---- page 1
    auto* sol = new QFormLayout;
    DBEditEVRAK_TURU = bagla(new TsDBEdit(TabSheet1), "DBEditEVRAK_TURU", s, "EVRAK_TURU");
    DBEditEVRAK_TURU->SetReadOnly(true);
    DBTextBLCSKODU = bagla(new TsDBText(TabSheet1), "DBTextBLCSKODU", s, "BLCSKODU");
    DBDateTARIHI = bagla(new TsDBDateEdit(TabSheet1), "DBDateTARIHI", s, "TARIHI");
    DBDateODEME_GUNU = bagla(new TsDBDateEdit(TabSheet1), "DBDateODEME_GUNU", s, "ODEME_GUNU");
    DBDateODEME_TARIHI = bagla(new TsDBDateEdit(TabSheet1), "DBDateODEME_TARIHI", s, "ODEME_TARIHI");
    DBEditEVRAK_NO = bagla(new TsDBEdit(TabSheet1), "DBEditEVRAK_NO", s, "EVRAK_NO");
    DBEditASIL_ALC = bagla(new TsDBEdit(TabSheet1), "DBEditASIL_ALC", s, "ASIL_ALC");
    DBEditKESIDE = bagla(new TsDBEdit(TabSheet1), "DBEditKESIDE", s, "KESIDE_YERI");
    LabelKESIDE = adli(new QLabel(T("Keşide Yeri"), TabSheet1), "LabelKESIDE");
    DBEditEVRAK_BANKA = bagla(new TsDBEdit(TabSheet1), "DBEditEVRAK_BANKA", s, "EVRAK_BANKA");
    DBEditBANKA_SUBE = bagla(new TsDBEdit(TabSheet1), "DBEditBANKA_SUBE", s, "BANKA_SUBE");
    DBEditBANKA_HESNO = bagla(new TsDBEdit(TabSheet1), "DBEditBANKA_HESNO", s, "BANKA_HESNO");
    DBComboEVRDRM = bagla(new TsDBComboBox(TabSheet1), "DBComboEVRDRM", s, "EVRAK_DURUMU");
    sol->addRow(T("Evrak Türü"), DBEditEVRAK_TURU);
    sol->addRow(T("Bil.Kodu"), DBTextBLCSKODU);
    sol->addRow(T("İşlem Tarihi"), DBDateTARIHI);
    sol->addRow(T("Vade Tarihi"), DBDateODEME_GUNU);
    sol->addRow(T("Ödeme/Ciro Tarihi"), DBDateODEME_TARIHI);
    sol->addRow(T("Çek/Senet No"), DBEditEVRAK_NO);
    sol->addRow(T("Asıl Alacaklı"), DBEditASIL_ALC);
    sol->addRow(LabelKESIDE, DBEditKESIDE);
    sol->addRow(T("Banka"), DBEditEVRAK_BANKA);
    sol->addRow(T("Şube"), DBEditBANKA_SUBE);
    sol->addRow(T("Hesap No"), DBEditBANKA_HESNO);
    sol->addRow(T("Evrak Durumu"), DBComboEVRDRM);

    auto* sag = new QVBoxLayout;
    GroupKASA = adli(new QGroupBox(T(" Kasa Seçimi "), TabSheet1), "GroupKASA");
    DBComboKASA = bagla(new TsDBComboBox(GroupKASA), "DBComboKASA", s, "KASA_ADI");
    (new QVBoxLayout(GroupKASA))->addWidget(DBComboKASA);
    GroupBoxBANKA1 = adli(new QGroupBox(T(" Banka Seçimi "), TabSheet1), "GroupBoxBANKA1");
    DBComboBANKA = bagla(new TsDBComboBox(GroupBoxBANKA1), "DBComboBANKA", s, "BANKA_ADI");
    SpeedButton1 = AracDugmesi(GroupBoxBANKA1, "SpeedButton1", "...");
    SpeedButton1->setToolTip(T("Banka Kaydı"));
    auto* bl = new QHBoxLayout(GroupBoxBANKA1);
    bl->addWidget(DBComboBANKA, 1);
    bl->addWidget(SpeedButton1);
    // Both groups start hidden; ObjAyarla shows them when the kind and state of the paper call for
    // it.
    GroupKASA->hide();
    GroupBoxBANKA1->hide();
    GroupBoxKPB = adli(new QGroupBox(T(" KPB Tutarı "), TabSheet1), "GroupBoxKPB");
    RxDBKPB = bagla(new TJvDBCalcEdit(GroupBoxKPB), "RxDBKPB", s, "KPB_TUTAR");
    (new QVBoxLayout(GroupBoxKPB))->addWidget(RxDBKPB);
    GroupBoxDVZ = adli(new QGroupBox(T(" Döviz Tutarı "), TabSheet1), "GroupBoxDVZ");
    RxDBDVZ = bagla(new TJvDBCalcEdit(GroupBoxDVZ), "RxDBDVZ", s, "DVZ_TUTAR");
    DBComboDOVIZ = bagla(new TsDBComboBox(GroupBoxDVZ), "DBComboDOVIZ", s, "DVZBRM");
    auto* dl = new QHBoxLayout(GroupBoxDVZ);
    dl->addWidget(RxDBDVZ, 1);
    dl->addWidget(DBComboDOVIZ);
    DBRGKPBDVZ = bagla(new TsDBRadioGroup(TabSheet1), "DBRGKPBDVZ", s, "KPBDVZ");
    DBRGKPBDVZ->SetItems({T("KPB"), T("Döviz")});
    // Values pair with the items by position: KPB is stored as "1" and Döviz as "0". formShow and
    // tutarDegisti compare against these strings, so a change here must be made there too. The
    // group is disabled because it only displays the choice.
    DBRGKPBDVZ->Values = {QStringLiteral("1"), QStringLiteral("0")};
    DBRGKPBDVZ->setEnabled(false);
    GroupBoxGL = grup(TabSheet1, "GroupBoxGL", " Kimden Geldi ", s,
                      {{"GL_CRKODU", "Cari Kodu"}, {"GL_EVRAKNO", "Evrağa Bağlı"}, {"GL_UNVANI", "Ünvanı"},
                       {"GL_ADI", "Adı"}, {"GL_SOYADI", "Soyadı"}},
                      true);
    GroupBoxGD = grup(TabSheet1, "GroupBoxGD", " Kime Gitti", s,
                      {{"GD_CRKODU", "Cari Kodu"}, {"GD_EVRAKNO", "Evrağa Bağlı"}, {"GD_UNVANI", "Ünvanı"},
                       {"GD_ADI", "Adı"}, {"GD_SOYADI", "Soyadı"}},
                      true);
    // The casts give the braced list a single element type, without which the loop does not
    // compile. The list order is the order from top to bottom.
    for (QWidget* w : {static_cast<QWidget*>(GroupKASA), static_cast<QWidget*>(GroupBoxBANKA1),
                       static_cast<QWidget*>(GroupBoxKPB), static_cast<QWidget*>(DBRGKPBDVZ),
                       static_cast<QWidget*>(GroupBoxDVZ), static_cast<QWidget*>(GroupBoxGL),
                       static_cast<QWidget*>(GroupBoxGD)})
        sag->addWidget(w);
    sag->addStretch();
    auto* sayfa1 = new QHBoxLayout(TabSheet1);
    sayfa1->addLayout(sol, 1);
    sayfa1->addLayout(sag, 1);

    // ---- pages 2 and 3
    GroupBoxOK = grup(TabSheet2, "GroupBoxOK", " Ödeyecek Kişinin Bilgileri ", s,
                      {{"OK_ADI", "Adı"}, {"OK_SOYADI", "Soyadı"}, {"OK_UNVANI", "Ünvanı"}, {"OK_TEL", "Telefon"},
                       {"OK_ADRES1", "Adres"}, {"OK_ADRES2", ""}});
    GroupBoxKEF = grup(TabSheet2, "GroupBoxKEF", " Kefilin Bilgileri ", s,
                       {{"KEF_ADI", "Adı"}, {"KEF_SOYADI", "Soyadı"}, {"KEF_VR_DR", "Vergi Dairs."},
                        {"KEF_VR_NO", "Vergi Da.No"}, {"KEF_TEL", "Telefon"}, {"KEF_ADRES1", "Adres"},
                        {"KEF_ADRES2", ""}});
    auto* sayfa2 = new QHBoxLayout(TabSheet2);
    sayfa2->addWidget(GroupBoxOK);
    sayfa2->addWidget(GroupBoxKEF);
    GroupBoxNOT = grup(TabSheet3, "GroupBoxNOT", " Notlar ", s,
                       {{"NOT1", "1"}, {"NOT2", "2"}, {"NOT3", "3"}, {"NOT4", "4"}});
    GroupBoxCIRO = grup(TabSheet3, "GroupBoxCIRO", " Ciro Bilgileri ", s,
                        {{"CIRO1", "1"}, {"CIRO2", "2"}, {"CIRO3", "3"}, {"CIRO4", "4"}});
    auto* sayfa3 = new QHBoxLayout(TabSheet3);
    sayfa3->addWidget(GroupBoxNOT);
    sayfa3->addWidget(GroupBoxCIRO);

    DBNavigator1 = adli(new TZtDBNavigator(this), "DBNavigator1");
    DBNavigator1->SetDataSource(s);
    DBNavigator1->SetVisibleButtons({nbPost, nbCancel});
    ana->addWidget(DBNavigator1);
    ucSifirEtiketi({RxDBKPB, RxDBDVZ});

    // keys: Ctrl+F2 insert, Ctrl+F3 delete, Alt+F2 save, F3 cancel
    KartKisayollari(this, cs(), [] { sil(cs(), "Lütfen Çek/Senet kaydını tamamlayınız!.."); });
    QList<QWidget*> metinler;
    // The search runs after all the groups are built, so it also finds the edits made by grup. A
    // TsDBEdit created below this point would be left out of the Enter handling.
    for (TsDBEdit* e : findChildren<TsDBEdit*>()) metinler << e;
    tusfiltre::EnterIleGec(this, metinler + QList<QWidget*>{DBDateTARIHI, DBDateODEME_GUNU, DBDateODEME_TARIHI, RxDBKPB, RxDBDVZ});
    tusfiltre::KesmeYok({DBEditASIL_ALC, DBEditEVRAK_TURU});
    // bank and desk by mouse only
    for (QComboBox* c : {static_cast<QComboBox*>(DBComboBANKA), static_cast<QComboBox*>(DBComboKASA)}) {
        auto* yut = new DurumTuslari(this);
        c->installEventFilter(yut);
    }
    DBComboEVRDRM->installEventFilter(new DurumTuslari(this));
    tusfiltre::SadeceListe(this, {DBComboDOVIZ});

    // Wraps a handler so that its exceptions end at runAtBoundary, since Qt does not support
    // exceptions leaving a slot. Use it for new connections as well.
    auto sinir = [](auto f) {
        return [f] {
            platform::runAtBoundary([&] {
                f();
                return true;
            });
        };
    };
    // activated fires for a user's choice, not when code fills or resets the list. The field is
    // written only in edit mode and only when the text differs, so picking the same state again
    // does not touch the row.
    connect(DBComboEVRDRM, &QComboBox::activated, this, sinir([this] {
                if (cs().editing() && Metin(cs(), "EVRAK_DURUMU") != DBComboEVRDRM->currentText())
                    F(cs(), "EVRAK_DURUMU").setValue(DBComboEVRDRM->currentText());
                DBComboEVRDRMChange();
            }));
    connect(DBComboDOVIZ, &QComboBox::activated, this, sinir([this] { DBComboDOVIZChange(); }));
    // textEdited fires on typing but not on setText, so an amount filled in by the calculation
    // does not start another one. These two pass their box, because the typed text has to be
    // parsed; the ValueEntered connections pass null, and no typed amount is handed on.
    connect(RxDBKPB, &QLineEdit::textEdited, this, sinir([this] { tutarDegisti(RxDBKPB); }));
    connect(RxDBDVZ, &QLineEdit::textEdited, this, sinir([this] { tutarDegisti(RxDBDVZ); }));
    connect(RxDBKPB, &TJvCalcEdit::ValueEntered, this, sinir([this] { tutarDegisti(nullptr); }));
    connect(RxDBDVZ, &TJvCalcEdit::ValueEntered, this, sinir([this] { tutarDegisti(nullptr); }));
    connect(SpeedButton1, &QToolButton::clicked, this, sinir([this] { SpeedButton1Click(); }));

    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

TK_CekSenF::~TK_CekSenF() {
    // A form that was never shown, or that kapanabilir has already let go, must not clear the
    // shared state, which may by then belong to another card.
    if (gosterildi_) {
        CekSenKartAcik = false;
        if (CekSenKarti == this) CekSenKarti = nullptr;
    }
}

void TK_CekSenF::showEvent(QShowEvent* e) {
    TKartF::showEvent(e);
    // Qt can send further show events during one opening, for example when a minimized window is
    // restored. The flag keeps those from refilling the lists or inserting a second row;
    // kapanabilir resets it for the next opening.
    if (gosterildi_) return;
    gosterildi_ = true;
    formShow();
}

// The step order matters: the lists are filled before their data links are reset, the row is
// inserted before its currency and state are read, and the state handler runs last because it
// needs both.
void TK_CekSenF::formShow() {
    // 1.
    baslikAl(this);
    CekSenKartAcik = true;
    CekSenKarti = this;
    // 2.
    ComboBankaAktar(*DBComboBANKA);
    ComboKasaAktar(*DBComboKASA);
    // Cleared here and filled in step 5; without this, reopening the same form would append the
    // states a second time.
    DBComboEVRDRM->clear();
    // 3.
    TZtAdQuery& d = cs();
    // A dataset that is already open is kept, so a record loaded by the opener survives. Otherwise
    // this query supplies the columns that the insert in step 6 needs.
    if (!d.active()) finans::Ac(d, QStringLiteral("SELECT * FROM CEKSENET WHERE BLCSKODU IS NULL"));
    // 4.
    IlkSayfa();
    if (DovizKullan()) ComboDovizAktar(*DBComboDOVIZ);
    // Registered under this form's pointer, which kapanabilir uses to remove it. Throughout this
    // form a refilled list is followed by FDataLink.reset(); keep the two together.
    doviz::ListeYenileyiciEkle(this, [this] {
        ComboDovizAktar(*DBComboDOVIZ);
        DBComboDOVIZ->FDataLink.reset();
    });
    // 5. pages, groups and states by the kind
    const QString tur = CekSenTuru;
    // Worked through by kind: KC hides the whole second page and the endorsement group; KS keeps
    // the page with only the guarantor group and hides endorsements; MC shows the debtor group and
    // endorsements; MS shows everything.
    PageControl1->setTabVisible(1, tur != QLatin1String("KC"));
    GroupBoxCIRO->setVisible(tur != QLatin1String("KC") && tur != QLatin1String("KS"));
    GroupBoxOK->setVisible(tur != QLatin1String("KS"));
    GroupBoxKEF->setVisible(tur != QLatin1String("MC"));
    LabelKESIDE->setText(tur == QLatin1String("KS") || tur == QLatin1String("MS") ? T("Mahkeme Yeri") : T("Keşide Yeri"));
    QStringList durumlar;
    // Any other value of CekSenTuru leaves the state list empty.
    if (tur == QLatin1String("KC"))
        durumlar = {T("Ödendi"), T("Ödenmedi"), T("Banka İşlemli"), T("Geri Alındı")};
    else if (tur == QLatin1String("KS"))
        durumlar = {T("Ödendi"), T("Ödenmedi"), T("Geri Alındı")};
    else if (tur == QLatin1String("MC") || tur == QLatin1String("MS"))
        durumlar = {T("Portföy"), T("Bankada"), T("Tahsil Edildi"), T("İade Edildi")};
    // Turkish collation places İ next to I. For MC the list becomes Bankada, İade Edildi, Portföy,
    // Tahsil Edildi, whereas a plain character comparison would put İade Edildi last. Because of
    // the sorting, an item's index means nothing; compare states by text.
    QCollator turkce{QLocale(QLocale::Turkish, QLocale::Turkey)};
    std::sort(durumlar.begin(), durumlar.end(), [&](const QString& a, const QString& b) { return turkce.compare(a, b) < 0; });
    DBComboEVRDRM->addItems(durumlar);
    for (TsDBComboBox* c : {DBComboEVRDRM, DBComboKASA, DBComboBANKA, DBComboDOVIZ}) c->FDataLink.reset();
    // 6. a new record copies the open current-account movement
    if (CekSenYeniKayit) {
        // The insert comes first because the movement's data is copied into the new row. With no
        // movement form open, or no D_Cari, the row stays as the insert left it.
        d.insert();
        if (CekSenHrkAcik && D_Cari) CariHrBilgiAktar(D_Cari->CariHr_Ds, D_Cari->Cari_Ds);
    }
    // 7.
    const bool dovizli = DovizKullan() && d.active() && Metin(d, "KPBDVZ") == QLatin1String("0");
    DBRGKPBDVZ->setVisible(dovizli);
    GroupBoxDVZ->setVisible(dovizli);
    GroupBoxKPB->setVisible(true);
    // 8.
    TZtGenelCmp::JvCalcHassAyarla({RxDBKPB}, KpbHassasiyeti, KpbDisplayFormat);
    TZtGenelCmp::JvCalcHassAyarla({RxDBDVZ}, DvzHassasiyeti, DvzDisplayFormat);
    // 9. the bank card only with the bank right
    SpeedButton1->setVisible(anamenu::ModulYetkisi(QStringLiteral("BANKA_GOR")));
    // Without the right the button is hidden; with the right but no registered bank form it is
    // visible and disabled.
    SpeedButton1->setEnabled(anamenu::Kayitli(QStringLiteral("TK_BankaF")));
    // 10.
    DBComboEVRDRMChange();
    ucSifir(UcSifir);
}

// Returning false keeps the form open. The shared state is withdrawn only after KayitKapanisi
// agrees, so a refused close leaves the card registered and still marked as shown.
bool TK_CekSenF::kapanabilir() {
    if (!D_CekSen) return true;
    if (!KayitKapanisi(cs())) return false;
    CekSenKartAcik = false;
    // Cleared only if it still points here, so that another card's registration is not lost.
    if (CekSenKarti == this) CekSenKarti = nullptr;
    doviz::ListeYenileyiciSil(this);
    gosterildi_ = false;
    return true;
}

void TK_CekSenF::IlkSayfa() {
    // The page is switched before the focus is set, because a control on a page that is not
    // showing cannot take the focus.
    PageControl1->setCurrentWidget(TabSheet1);
    DBDateTARIHI->setFocus();
}

void TK_CekSenF::Odakla(const QString& Alan) {
    PageControl1->setCurrentWidget(TabSheet1);
    // Only KASA_ADI and BANKA_ADI have their own target; any other field name falls back to the
    // date box.
    QWidget* w = Alan == QLatin1String("KASA_ADI")    ? static_cast<QWidget*>(DBComboKASA)
                 : Alan == QLatin1String("BANKA_ADI") ? static_cast<QWidget*>(DBComboBANKA)
                                                      : static_cast<QWidget*>(DBDateTARIHI);
    w->setFocus();
}

void TK_CekSenF::DBComboEVRDRMChange() {
    TZtAdQuery& d = cs();
    if (!d.active()) return;
    const QString tur = Metin(d, "EVRAK_TURU"), durum = DBComboEVRDRM->currentText();
    // In edit mode a settled paper gets the cash desk from the settings: a kind containing "Kendi"
    // with "Ödendi", or one containing "Müşteri" with "Tahsil Edildi". This replaces a desk chosen
    // earlier. The state is taken from the box rather than the field, and the match is
    // case-sensitive.
    if (d.editing() && ((tur.contains(QStringLiteral("Kendi")) && durum == T("Ödendi")) ||
                        (tur.contains(QString::fromUtf8("Müşteri")) && durum == T("Tahsil Edildi"))))
        F(d, "KASA_ADI").setValue(finans::Ayar("KASA_ADI"));
    // Runs in browse mode too, so the groups also suit a record that is only being viewed.
    ObjAyarla();
}

void TK_CekSenF::ObjAyarla() {
    const QString tur = cs().active() ? Metin(cs(), "EVRAK_TURU") : QString();
    const QString durum = DBComboEVRDRM->currentText();
    // Uses the text in the state box, so the groups follow the choice on screen. A closed dataset
    // passes an empty kind.
    GroupBoxBANKA1->setVisible(ceksen::BankaGrubu(tur, durum));
    GroupKASA->setVisible(ceksen::KasaGrubu(tur, durum));
}

// ---- currency

void TK_CekSenF::KurAktar() {
    // When the rate cannot be transferred, the user is taken back to the first page with the focus
    // on the date.
    if (!cekkart::KurAktar(cs())) IlkSayfa();
}

// isVisibleTo is used instead of isVisible so that the answer does not depend on the form itself
// being on screen.
void TK_CekSenF::KurlaCarp() { cekkart::KurlaCarp(cs(), DBRGKPBDVZ->isVisibleTo(this)); }

void TK_CekSenF::tutarDegisti(TJvDBCalcEdit* Edit) {
    // Amounts are recalculated only while KurlaCarpSerbest allows it and the row is in edit mode;
    // otherwise typing has no effect on the other amount.
    if (!cekkart::KurlaCarpSerbest || !cs().active() || !cs().editing()) return;
    std::optional<double> girilen;
    if (Edit) {
        // Only the box of the record's own currency drives the calculation. With KPBDVZ "1" that
        // is RxDBKPB, so typing in RxDBDVZ returns here; with "0", or any other value, it is
        // RxDBDVZ.
        const bool kaynak = (Edit == RxDBDVZ) == (Metin(cs(), "KPBDVZ") != QLatin1String("1"));
        if (!kaynak) return;
        bool ok = false;
        const double v = TJvCalcEdit::ParseText(Edit->text(), &ok);
        // Text that does not parse counts as 0.0. That differs from leaving girilen empty, which
        // happens when no box is passed and tells KurlaCarp that there is no typed amount.
        girilen = ok ? v : 0.0;
    }
    cekkart::KurlaCarp(cs(), DBRGKPBDVZ->isVisibleTo(this), girilen);
}

void TK_CekSenF::DBComboDOVIZChange() {
    TZtAdQuery& d = cs();
    if (!d.active()) return;
    // Choosing a currency on a row being browsed puts it into edit mode first, since the field can
    // be written only then.
    if (!d.editing()) d.edit();
    if (Metin(d, "DVZBRM") != DBComboDOVIZ->currentText()) F(d, "DVZBRM").setValue(DBComboDOVIZ->currentText());
    // The rate is transferred before the multiplication, so that the amounts follow the newly
    // chosen currency.
    KurAktar();
    KurlaCarp();
}

void TK_CekSenF::SpeedButton1Click() {
    // the cheque module calls it when the cheque book of the bank is used up
    if (!anamenu::ModulYetkisi(QStringLiteral("BANKA_GOR"))) {
        finans::Kutu(T("Banka Modülü Yetkiniz olmadığı için Banka Kartını açamazsınız..."), "Bilgi", finans::mbBilgi);
        return;
    }
    // Both checks repeat what formShow does to the button, because a direct call bypasses its
    // hidden or disabled state. Here the user gets a message instead.
    if (!anamenu::Kayitli(QStringLiteral("TK_BankaF"))) {
        finans::Kutu(T("Banka kartı bu kurulumda bulunmuyor."), "Bilgi", finans::mbBilgi);
        return;
    }
    anamenu::FormuAc(QStringLiteral("TK_BankaF"));
    // The list is refilled after FormuAc returns, so that changes made to the banks can show up in
    // it.
    ComboBankaAktar(*DBComboBANKA);
    DBComboBANKA->FDataLink.reset();
}
