/*
 * Edits one cash movement, a row of KASAHR, through controls bound by field name to the dataset
 * that D_Kasa owns. The form keeps no copy of the row: handlers write fields, the kasahr functions
 * work on rates and amounts in the dataset, and the layout follows the field values. formShow
 * either inserts a new row or takes the one already loaded, then fills lists and sets labels and
 * formats. kapanabilir decides whether the form may close and undoes what formShow registered, so
 * the next show starts afresh. D_Kasa must exist before the form is constructed, because the
 * constructor binds to its data source.
 */
#include "finance/forms/K_KasaHrU.h"

#include "core/general/ZtGenel.h"
#include "finance/D_Kasa.h"
#include "finance/FinansKur.h"
#include "finance/forms/FinansFormOrtak.h"
#include "finance/forms/FinansSecimleri.h"
#include "finance/forms/K_KurGosterU.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/generaldata/K_GrupU.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace finansform;
using finans::F;
using finans::Metin;
using finans::T;

// Set by the constructor, and cleared by the destructor only if it still names the same object.
TK_KasaHrF* K_KasaHrF = nullptr;

namespace {

// Looks the dataset up through D_Kasa on each call, so it must not be used while D_Kasa is null;
// kapanabilir tests for that first.
TZtAdQuery& hr() { return D_Kasa->KasaHr_Ds; }

QToolButton* yanDugme(QWidget* ust, const char* ad, const char* ipucu) {
    QToolButton* b = AracDugmesi(ust, ad, "...");
    b->setToolTip(T(ipucu));
    return b;
}

} // namespace

// Creates and binds the controls and connects their handlers; no row is opened and no list is
// filled until formShow.
TK_KasaHrF::TK_KasaHrF(QWidget* owner) : TKartF(owner) {
    setObjectName(QStringLiteral("K_KasaHrF"));
    K_KasaHrF = this;
    resize(700, 500);
    db::DataSource* s = &D_Kasa->KasaHr_S;
    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QToolBar(this), "ToolBar1");
    SpeedItem1 = eylem(this, "SpeedItem1", "Kasa Topl.", QKeySequence(Qt::Key_F5), [this] { SpeedItem1Click(); },
                       "Kasa Toplamlarını Göster");
    SpeedKapat = eylem(this, "SpeedKapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    Kurlar = eylem(this, "Kurlar", "Kurlar", QKeySequence(Qt::CTRL | Qt::Key_K), [this] { BitBtnKurClick(); });
    UcSifir = eylem(this, "UcSifir", "000", {}, [] {
        // Skipped while no row set is open, as the amount edits are bound to its fields.
        if (hr().active()) ucSifirUygula();
    });
    // Kurlar and UcSifir stay off the toolbar; Kurlar is also triggered by BitBtnKur.
    for (QAction* a : {SpeedItem1, SpeedKapat}) arac->addAction(a);
    ana->addWidget(arac);
    ZTFormHeader1 = KartBasligi(this, "Kasa Hareketi Girişi");
    ana->addWidget(ZTFormHeader1);
    PageControl1 = adli(new QTabWidget(this), "PageControl1");
    TabSheet1 = SayfaEkle(PageControl1, "TabSheet1", "Kasa Hareket Bilgileri");
    ana->addWidget(PageControl1, 1);

    auto* sol = new QFormLayout;
    DBTextBLKHKODU = bagla(new TsDBText(TabSheet1), "DBTextBLKHKODU", s, "BLKHKODU");
    DBEdit3 = bagla(new TsDBEdit(TabSheet1), "DBEdit3", s, "OZEL_KODU");
    DBEditEVRAKNO = bagla(new TsDBEdit(TabSheet1), "DBEditEVRAKNO", s, "EVRAK_NO");
    DBRadioGroup2 = bagla(new TsDBRadioGroup(TabSheet1), "DBRadioGroup2", s, "IS_TURU");
    DBRadioGroup2->setTitle(T("İşlem Türü"));
    DBRadioGroup2->SetItems({T("Gider"), T("Gelir")});
    // Items and values pair up by position: the first label stores "1", the second "0".
    // yonEtiketleri later swaps the labels but not the values, so each pair it sets must keep the
    // outgoing direction first.
    DBRadioGroup2->Values = {QStringLiteral("1"), QStringLiteral("0")};
    DBDateEdit1 = bagla(new TsDBDateEdit(TabSheet1), "DBDateEdit1", s, "TARIHI");
    DBComboBox2 = bagla(new TsDBComboBox(TabSheet1), "DBComboBox2", s, "GRUBU");
    DBComboBox3 = bagla(new TsDBComboBox(TabSheet1), "DBComboBox3", s, "ALTGRUBU");
    DBComboKASA = bagla(new TsDBComboBox(TabSheet1), "DBComboKASA", s, "KASA_ADI");
    DBEditACIKLAMA = bagla(new TsDBEdit(TabSheet1), "DBEditACIKLAMA", s, "ACIKLAMA");
    SpeedButton6 = yanDugme(TabSheet1, "SpeedButton6", "Kasa grup kaydı");
    SpeedButton1 = yanDugme(TabSheet1, "SpeedButton1", "Kasa Kart Kaydı");
    // Puts a control and its optional side button on one line; the control takes the spare width.
    auto satir = [&](QWidget* k, QToolButton* b) {
        auto* h = new QHBoxLayout;
        h->addWidget(k, 1);
        if (b) h->addWidget(b);
        return h;
    };
    sol->addRow(T("Bil.Kodu"), DBTextBLKHKODU);
    sol->addRow(T("Özel Kod"), DBEdit3);
    sol->addRow(T("Evrak No"), DBEditEVRAKNO);
    sol->addRow(DBRadioGroup2);
    sol->addRow(T("İşlem Tarihi"), DBDateEdit1);
    sol->addRow(T("Grup"), satir(DBComboBox2, SpeedButton6));
    sol->addRow(T("Alt Grup"), DBComboBox3);
    sol->addRow(T("Kasa Adı"), satir(DBComboKASA, SpeedButton1));
    sol->addRow(T("Açıklama"), DBEditACIKLAMA);

    auto* sag = new QVBoxLayout;
    GroupBoxTUTAR = adli(new QGroupBox(T(" İşlem Tutarı "), TabSheet1), "GroupBoxTUTAR");
    RxDBKPB = bagla(new TJvDBCalcEdit(GroupBoxTUTAR), "RxDBKPB", s, "KPB_TUTAR");
    LabelParaSimge = adli(new QLabel(GroupBoxTUTAR), "LabelParaSimge");
    auto* tl = new QHBoxLayout(GroupBoxTUTAR);
    tl->addWidget(RxDBKPB, 1);
    tl->addWidget(LabelParaSimge);
    DBCheckBox1 = bagla(new TsDBCheckBox(TabSheet1), "DBCheckBox1", s, "DVZKUL");
    DBCheckBox1->setText(T("Döviz işlemi"));
    // DVZKUL holds the text "1" or "0", and the code below compares it as text.
    DBCheckBox1->ValueChecked = QStringLiteral("1");
    DBCheckBox1->ValueUnchecked = QStringLiteral("0");
    DBRadioGroup1 = bagla(new TsDBRadioGroup(TabSheet1), "DBRadioGroup1", s, "KPBDVZ");
    DBRadioGroup1->SetItems({T("KPB"), T("Döviz")});
    // "1" means the local amount is the one typed, "0" the currency amount. KHDovizAyar and
    // tutarDegisti rely on this coding.
    DBRadioGroup1->Values = {QStringLiteral("1"), QStringLiteral("0")};
    DBRadioGroup1->setToolTip(T("İşlemin Döviz mi Kendi para Biriminiz mi  olduğunu belirleyiniz."));
    GroupBoxDOVIZ = adli(new QGroupBox(T(" Döviz "), TabSheet1), "GroupBoxDOVIZ");
    DBComboDOVIZ = bagla(new TsDBComboBox(GroupBoxDOVIZ), "DBComboDOVIZ", s, "DVZBRM");
    RxDBDVZ = bagla(new TJvDBCalcEdit(GroupBoxDOVIZ), "RxDBDVZ", s, "DOVIZ_TUTAR");
    BitBtnKur = AracDugmesi(GroupBoxDOVIZ, "BitBtnKur", "Kur");
    BitBtnKur->setToolTip(T("Cari hareket için geçerli döviz kurları (Ctrl+K)"));
    SpeedButton8 = yanDugme(GroupBoxDOVIZ, "SpeedButton8", "Döviz Birim Kayıt");
    auto* dl = new QGridLayout(GroupBoxDOVIZ);
    dl->addWidget(DBComboDOVIZ, 0, 0);
    dl->addWidget(SpeedButton8, 0, 1);
    dl->addWidget(RxDBDVZ, 1, 0);
    dl->addWidget(BitBtnKur, 1, 1);
    GroupBoxBANKA = adli(new QGroupBox(T(" Banka Seçimi "), TabSheet1), "GroupBoxBANKA");
    DBComboBANKA = bagla(new TsDBComboBox(GroupBoxBANKA), "DBComboBANKA", s, "BANKA_ADI");
    SpBtnBANKA = yanDugme(GroupBoxBANKA, "SpBtnBANKA", "Banka Kaydı");
    auto* bl = new QHBoxLayout(GroupBoxBANKA);
    bl->addWidget(DBComboBANKA, 1);
    bl->addWidget(SpBtnBANKA);
    sag->addWidget(GroupBoxTUTAR);
    sag->addWidget(DBCheckBox1);
    sag->addWidget(DBRadioGroup1);
    sag->addWidget(GroupBoxDOVIZ);
    sag->addWidget(GroupBoxBANKA);
    sag->addStretch();
    auto* sayfa = new QHBoxLayout(TabSheet1);
    sayfa->addLayout(sol, 1);
    sayfa->addLayout(sag, 1);
    ucSifirEtiketi({RxDBKPB, RxDBDVZ});

    PanelSIRALI = siraliPanel(this, "PanelSIRALI", [this](int Yon) { ZtWinFIRSTClick(Yon); });
    ana->addWidget(PanelSIRALI);
    DBNavigator1 = adli(new TZtDBNavigator(this), "DBNavigator1");
    DBNavigator1->SetDataSource(s);
    DBNavigator1->SetVisibleButtons({nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh});
    ana->addWidget(DBNavigator1);

    KartKisayollari(this, hr(), [] { sil(hr(), "Öncelikle Kasa Hareket kaydını tamamlayınız..."); });
    tusfiltre::KesmeYok({DBEdit3});
    tusfiltre::EnterIleGec(this, {DBEdit3, DBEditEVRAKNO, DBDateEdit1, DBEditACIKLAMA, RxDBKPB, RxDBDVZ, DBCheckBox1});
    tusfiltre::SadeceListe(this, {DBComboDOVIZ, DBComboBox2, DBComboBox3, DBComboKASA, DBComboBANKA});

    // Wraps a handler so that it runs inside runAtBoundary. f is captured by value because the
    // wrapper outlives this call, and as the wrapper takes no arguments, Qt drops those of the
    // signal.
    auto bos = [](auto f) {
        return [f] {
            platform::runAtBoundary([&] {
                f();
                return true;
            });
        };
    };
    connect(DBRadioGroup1, &TsDBRadioGroup::Secildi, this, bos([this] { DBRadioGroup1Change(); }));
    connect(DBRadioGroup2, &TsDBRadioGroup::Secildi, this, bos([this] { DBRadioGroup2Click(); }));
    connect(DBCheckBox1, &QCheckBox::clicked, this, bos([this] { DBCheckBox1Click(); }));
    // activated fires for a choice by the user, not when code changes the index, so refilling the
    // list does not rewrite the currency.
    connect(DBComboDOVIZ, &QComboBox::activated, this, bos([this] { DBComboDOVIZChange(); }));
    // textEdited comes with each change the user types and not with setText, so amounts written by
    // the program do not come back here. ValueEntered passes no edit, and the calculation then
    // works from the dataset.
    connect(RxDBKPB, &QLineEdit::textEdited, this, bos([this] { tutarDegisti(RxDBKPB); }));
    connect(RxDBDVZ, &QLineEdit::textEdited, this, bos([this] { tutarDegisti(RxDBDVZ); }));
    connect(RxDBKPB, &TJvCalcEdit::ValueEntered, this, bos([this] { tutarDegisti(nullptr); }));
    connect(RxDBDVZ, &TJvCalcEdit::ValueEntered, this, bos([this] { tutarDegisti(nullptr); }));
    connect(BitBtnKur, &QToolButton::clicked, Kurlar, &QAction::trigger);
    connect(DBComboBox2, &QComboBox::activated, this, bos([this] {
                // The subgroups depend on the group, so the list is rebuilt for the new one.
                // Throughout this form a refilled list is followed by a reset of its data link;
                // keep the two together.
                ComboKasaAltGrupAktar(*DBComboBox3, DBComboBox2->currentText());
                DBComboBox3->FDataLink.reset();
            }));
    connect(SpeedButton6, &QToolButton::clicked, this, bos([this] {
                // The groups may have changed, so both lists are refilled, the group first because
                // its text selects the subgroups.
                GrupAyarla(&D_Kasa->KasaGrup_S, T("Kasa Hareket Grupları"), ztcolor::TColor(0x00EEEEDB));
                ComboKasaGrupAktar(*DBComboBox2);
                ComboKasaAltGrupAktar(*DBComboBox3, DBComboBox2->currentText());
                DBComboBox2->FDataLink.reset();
                DBComboBox3->FDataLink.reset();
            }));
    connect(SpeedButton1, &QToolButton::clicked, this, bos([this] {
                anamenu::FormuAc(QStringLiteral("TK_KasaF"));
                ComboKasaAktar(*DBComboKASA);
                DBComboKASA->FDataLink.reset();
                // The desk card may have changed the desk, so the desk dataset is reopened for the
                // name now in the box, passed as a parameter.
                finans::Ac(D_Kasa->Kasa_Ds, QStringLiteral("SELECT * FROM KASA WHERE KASA_ADI=:P1"),
                           {DBComboKASA->currentText()});
            }));
    connect(SpeedButton8, &QToolButton::clicked, this, bos([] { DvizSabitleri1Click(); }));
    connect(SpBtnBANKA, &QToolButton::clicked, this, bos([this] {
                anamenu::FormuAc(QStringLiteral("TK_BankaF"));
                ComboBankaAktar(*DBComboBANKA);
                DBComboBANKA->FDataLink.reset();
            }));

    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

// gosterildi_ is still true only if the form goes away without a successful kapanabilir; then the
// shared open flag and card pointer are cleared here.
TK_KasaHrF::~TK_KasaHrF() {
    if (gosterildi_) {
        KasaHrFAcik = false;
        if (KasaHrKarti == this) KasaHrKarti = nullptr;
    }
    if (K_KasaHrF == this) K_KasaHrF = nullptr;
}

// Later show events are ignored until kapanabilir resets the flag.
void TK_KasaHrF::showEvent(QShowEvent* e) {
    TKartF::showEvent(e);
    if (gosterildi_) return;
    gosterildi_ = true;
    formShow();
}

// The order matters: the row is in place before labels and visibility are set, because those read
// its fields.
void TK_KasaHrF::formShow() {
    baslikAl(this);
    KasaHrFAcik = true;
    KasaHrKarti = this;
    const bool dvz = DovizKullan();
    if (dvz) ComboDovizAktar(*DBComboDOVIZ);
    ComboKasaAktar(*DBComboKASA);
    ComboBankaAktar(*DBComboBANKA);
    // Registered under this form, so that a changed currency list refreshes the box. kapanabilir
    // removes it again, as the callback uses this.
    doviz::ListeYenileyiciEkle(this, [this] {
        ComboDovizAktar(*DBComboDOVIZ);
        DBComboDOVIZ->FDataLink.reset();
    });
    // forms of other parts open through the registry; an unregistered one leaves its button off
    SpeedItem1->setEnabled(anamenu::Kayitli(QStringLiteral("TF_DvzBuroKasaF")));
    SpeedButton1->setEnabled(anamenu::Kayitli(QStringLiteral("TK_KasaF")));
    SpBtnBANKA->setEnabled(anamenu::Kayitli(QStringLiteral("TK_BankaF")));
    // Tests whether a currency card has been supplied; without one the button stays disabled.
    SpeedButton8->setEnabled(bool(doviz::formlar().DovizKarti));
    TZtAdQuery& d = hr();
    if (YeniKayit) {
        // Opens the dataset with its columns but without a saved movement, so that insert has an
        // empty set to work on.
        finans::Ac(d, QStringLiteral("SELECT * FROM KASAHR WHERE BLKHKODU IS NULL"));
        // a currency movement by the settings starts at its date's rates, not
        // at 0; written among the new row's defaults, they are no change to ask about
        const auto eski = d.afterInsert;
        // Wraps the existing hook for this one insert. The old hook runs first because the test
        // reads values that have to be set by then; rates are fetched only if the row is a
        // currency movement and names a currency.
        d.afterInsert = [&](db::DataSet& ds) {
            if (eski) eski(ds);
            if (dvz && Metin(d, "DVZKUL") == QLatin1String("1") && !Metin(d, "DVZBRM").isEmpty()) KurAktar();
        };
        try {
            d.insert();
        } catch (...) {
            // The temporary hook refers to local variables of this method, so it must be taken off
            // on the failure path too; a later insert would otherwise call it after they are gone.
            d.afterInsert = eski;
            throw;
        }
        d.afterInsert = eski;
    } else if (d.active() && d.afterScroll) {
        // The row was loaded before the form was shown, so its scroll handler is run by hand.
        d.afterScroll(d);
    }
    ComboKasaGrupAktar(*DBComboBox2);
    ComboKasaAltGrupAktar(*DBComboBox3, DBComboBox2->currentText());
    for (TsDBComboBox* c : {DBComboDOVIZ, DBComboKASA, DBComboBANKA, DBComboBox2, DBComboBox3}) c->FDataLink.reset();
    yonEtiketleri(KasaBankaGirisi);
    if (d.active() && d.afterScroll) d.afterScroll(d);
    TZtGenelCmp::JvCalcHassAyarla({RxDBKPB}, KpbHassasiyeti, KpbDisplayFormat);
    TZtGenelCmp::JvCalcHassAyarla({RxDBDVZ}, DvzHassasiyeti, DvzDisplayFormat);
    LabelParaSimge->setText(finans::Ayar("PARA_SIMGE"));
    PageControl1->setCurrentWidget(TabSheet1);
    DBEdit3->setFocus();
    // Runs after the lists are filled and linked, because the rate button depends on the text in
    // the currency box.
    KHDovizAyar();
    BankaObjAyar();
    ucSifir(UcSifir);
    // The step buttons walk through the rows of the cash report, so they show only while it is
    // open.
    PanelSIRALI->setVisible(KasaRaporuAcik);
}

// Returns false, with the dataset still open and the flags unchanged, when KayitKapanisi refuses.
// Otherwise it closes the row set and clears the shared state. Without D_Kasa there is nothing to
// settle and closing is allowed.
bool TK_KasaHrF::kapanabilir() {
    if (!D_Kasa) return true;
    if (!KayitKapanisi(hr())) return false;
    hr().close();
    KasaHrFAcik = false;
    if (KasaHrKarti == this) KasaHrKarti = nullptr;
    doviz::ListeYenileyiciSil(this);
    gosterildi_ = false;
    return true;
}

// Sets the two direction labels. Bank movements have their own pair; otherwise KASA_GORUNUM "0"
// gives Borç/Alacak and any other value, an empty one included, Gider/Gelir. The IS_TURU2 format
// names the pair in the opposite order to the radio items and is left as it is for bank movements.
void TK_KasaHrF::yonEtiketleri(bool Banka) {
    QString isTuru2;
    if (Banka) {
        DBRadioGroup2->SetItems({T("Bankaya Çıkış"), T("Bankadan Giriş")});
    } else if (finans::Ayar("KASA_GORUNUM") != QLatin1String("0")) {
        DBRadioGroup2->SetItems({T("Gider"), T("Gelir")});
        isTuru2 = T("Gelir;Gider");
    } else {
        DBRadioGroup2->SetItems({T("Borç"), T("Alacak")});
        isTuru2 = T("Borç;Alacak");
    }
    DBRadioGroup2->FDataLink.reset();
    if (!isTuru2.isEmpty())
        if (db::Field* f = hr().findField(QStringLiteral("IS_TURU2"))) f->displayFormat = isTuru2;
}

// ---- what the data module calls

void TK_KasaHrF::KHDovizAyar() {
    TZtAdQuery& d = hr();
    const bool ayar = DovizKullan();
    const bool satir = d.active() && Metin(d, "DVZKUL") == QLatin1String("1");
    const bool dvz = d.active() && Metin(d, "KPBDVZ") == QLatin1String("0");
    DBCheckBox1->setVisible(ayar);
    DBRadioGroup1->setVisible(ayar && satir);
    GroupBoxDOVIZ->setVisible(ayar && satir);
    RxDBKPB->setEnabled(!(ayar && satir && dvz));
    RxDBDVZ->setEnabled(ayar && satir && dvz);
    BitBtnKur->setVisible(!DBComboDOVIZ->currentText().isEmpty());
    Kurlar->setEnabled(ayar && satir);
}

// The bank box appears for a bank entry, and also for an existing row that already names a bank.
// The right BANKA_GOR governs only the button beside it.
void TK_KasaHrF::BankaObjAyar() {
    TZtAdQuery& d = hr();
    const bool banka = KasaBankaGirisi || (d.active() && !Metin(d, "BANKA_ADI").isEmpty());
    yonEtiketleri(banka);
    GroupBoxBANKA->setVisible(banka);
    if (banka) SpBtnBANKA->setVisible(anamenu::ModulYetkisi(QStringLiteral("BANKA_GOR")));
}

void TK_KasaHrF::TransferObjAyar() {
    // A TR_BLKHKODU above zero marks the row as part of a transfer; its desk and direction are
    // then locked.
    const bool yari = hr().active() && finans::Kod(hr(), "TR_BLKHKODU") > 0;
    DBComboKASA->setEnabled(!yari);
    DBRadioGroup2->setEnabled(!yari);
}

// Brings the page forward and focuses the control for a field. A field name not listed here moves
// no focus, and without ZtGenel1 the widget is focused directly.
void TK_KasaHrF::Odakla(const QString& Alan) {
    PageControl1->setCurrentWidget(TabSheet1);
    QWidget* w = Alan == QLatin1String("KASA_ADI")    ? static_cast<QWidget*>(DBComboKASA)
                 : Alan == QLatin1String("TARIHI")    ? static_cast<QWidget*>(DBDateEdit1)
                 : Alan == QLatin1String("DVZBRM")    ? static_cast<QWidget*>(DBComboDOVIZ)
                 : Alan == QLatin1String("BANKA_ADI") ? static_cast<QWidget*>(DBComboBANKA)
                                                      : nullptr;
    if (w && ZtGenel1) ZtGenel1->SetFocus(w);
    else if (w) w->setFocus();
}

bool TK_KasaHrF::DovizKutusuBos() const { return DBComboDOVIZ->currentText().trimmed().isEmpty(); }
// isVisibleTo asks whether the box would show if the form did, so the answer holds while the form
// itself is hidden; isVisible would then be false.
bool TK_KasaHrF::BankaGrubuGorunur() const { return GroupBoxBANKA->isVisibleTo(this); }

// ---- currency

void TK_KasaHrF::KurAktar() {
    // When no rates could be taken over, the focus goes to the date.
    if (!kasahr::KurAktar(hr())) Odakla(QStringLiteral("TARIHI"));
}

void TK_KasaHrF::KurlaCarp() { kasahr::KurlaCarp(hr()); }

// Recomputes the other amount as the user types. It stops while kasahr holds its lock, and when
// the row is not being edited.
void TK_KasaHrF::tutarDegisti(TJvDBCalcEdit* Edit) {
    if (!kasahr::KurlaCarpSerbest || !hr().editing()) return;
    // the edit being typed into is the source
    std::optional<double> girilen;
    if (Edit) {
        // True when the edit is the side the user enters: the currency edit with KPBDVZ "0", or
        // the local edit with "1". Typing in the local edit while KPBDVZ is "0" compares false
        // with true and is ignored.
        const bool kaynak = (Edit == RxDBDVZ) == (Metin(hr(), "KPBDVZ") == QLatin1String("0"));
        if (!kaynak) return;
        bool ok = false;
        const double v = TJvCalcEdit::ParseText(Edit->text(), &ok);
        // Half-typed text that cannot be parsed counts as 0, so the other amount does not keep a
        // result from earlier input. The value is handed over directly instead of being read from
        // the field.
        girilen = ok ? v : 0.0;
    }
    kasahr::KurlaCarp(hr(), girilen);
}

// Switches which amount is typed. The field is written before KurlaCarp so that the calculation
// sees the new side, and only if it differs, so an unchanged choice does not touch the row.
void TK_KasaHrF::DBRadioGroup1Change() {
    TZtAdQuery& d = hr();
    if (!DovizKullan()) {
        RxDBKPB->setEnabled(true);
        RxDBDVZ->setEnabled(false);
    } else {
        const bool dvz = DBRadioGroup1->Value() == QLatin1String("0");
        if (d.editing() && Metin(d, "KPBDVZ") != DBRadioGroup1->Value()) F(d, "KPBDVZ").setValue(DBRadioGroup1->Value());
        RxDBKPB->setEnabled(!dvz);
        RxDBDVZ->setEnabled(dvz);
    }
    KurlaCarp();
}

// Keeps the direction of a transfer row from being changed by a click. Cancelling drops all
// unsaved edits of the row, not just the direction, and the refresh reads the stored data again.
void TK_KasaHrF::DBRadioGroup2Click() {
    TZtAdQuery& d = hr();
    if (!d.active() || !(finans::Kod(d, "TR_BLKHKODU") > 0)) return;
    finans::Kutu(T("Bu hareket Kasa Transfer hareketi olduğu için işlem türünü değiştiremezsiniz!.."), "Dikkat",
                 finans::mbUyari);
    if (d.editing()) d.cancel();
    d.refresh();
}

void TK_KasaHrF::DBCheckBox1Click() {
    TZtAdQuery& d = hr();
    if (!d.active() || !d.editing()) return;
    const bool secili = DBCheckBox1->isChecked();
    // Written at once, because KHDovizAyar reads DVZKUL from the dataset and not from the check
    // box.
    F(d, "DVZKUL").setValue(secili ? QStringLiteral("1") : QStringLiteral("0"));
    KHDovizAyar();
    if (secili && DBComboDOVIZ->count() > 0) {
        // Ticking the box takes the first currency in the list, replacing whatever DVZBRM held,
        // and fetches its rates; with an empty list no currency is set.
        F(d, "DVZBRM").setValue(DBComboDOVIZ->itemText(0));
        BitBtnKur->setVisible(true);
        KurAktar();
    }
    KurlaCarp();
}

void TK_KasaHrF::DBComboDOVIZChange() {
    TZtAdQuery& d = hr();
    BitBtnKur->setVisible(!DBComboDOVIZ->currentText().isEmpty());
    if (!d.active()) return;
    // The row is put into edit mode first, since the fields written below need it.
    if (!d.editing()) d.edit();
    if (Metin(d, "DVZBRM") != DBComboDOVIZ->currentText()) F(d, "DVZBRM").setValue(DBComboDOVIZ->currentText());
    // The rates of the previous currency are cleared before the fetch, so they cannot be carried
    // over to the new one.
    F(d, "DVZ_ALIS").setValue(0.0);
    F(d, "DVZ_SATIS").setValue(0.0);
    KurAktar();
    KurlaCarp();
}

// KurAktar is passed as the way to fetch rates again from the rate display. The amounts are
// recomputed afterwards, as the rates may have changed there.
void TK_KasaHrF::BitBtnKurClick() {
    if (!Kurlar->isEnabled() || !hr().active()) return;
    KurGoster(D_Kasa->KasaHr_S, [this] { KurAktar(); });
    KurlaCarp();
}

void TK_KasaHrF::SpeedItem1Click() {
    // A disabled action cannot be triggered, but the method can also be called directly, so it
    // checks for itself.
    if (!SpeedItem1->isEnabled()) return;
    anamenu::FormuAc(QStringLiteral("TF_DvzBuroKasaF"));
}

// Moves within the report's own list and then loads the movement with that key into the card. If
// siraliGit reports no move, the row on show stays.
void TK_KasaHrF::ZtWinFIRSTClick(int Yon) {
    if (!KasaRaporuAcik) return;
    TZtAdQuery& l = D_Kasa->KasaHr_Ara_Ds;
    if (!siraliGit(l, Yon)) return;
    finans::Ac(hr(), QStringLiteral("SELECT * FROM KASAHR WHERE BLKHKODU=:P1"), {finans::Kod(l, "BLKHKODU")});
}
