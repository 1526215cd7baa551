/*
 * Builds a window with criteria tabs beside a read-only grid, and turns the filled criteria into a
 * query on CARIHR limited to rows with a CEK_BAGNO. The rows live in D_CekSen->CSHrk_Ara_Ds, which
 * outlives the window, so it is closed on the first show and again in done(). Buttons, shortcuts
 * and the grid's double click go through the same QActions. From a listed row the user moves on to
 * the movement or the account card. That hand-over runs through globals: the Hedef keys name the
 * record, CariFormHedef the destination, and FormZinciriKapat asks the windows in the chain to
 * close.
 */
#include "accounts/forms/F_CekSenHrkU.h"

#include "accounts/D_CariIc.h"
#include "accounts/D_CariU.h"
#include "accounts/forms/CariFormOrtak.h"
#include "accounts/forms/CariFormlari.h"
#include "accounts/forms/CariGrupCombo.h"
#include "accounts/forms/CariListeOrtak.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "finance/D_CekSen.h"
#include "platform/AppException.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/GenelRutinler.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtLangComboBox.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace cari;
using carif::adli;
using carif::bosSec;
using carif::eylem;
using carif::Karsilastir;
using carif::kriterCombo;
using carif::rakamEdit;
using carif::rgb;

// The actions are created first because tool buttons and signal connections further down need
// them. The tabs must be complete before the event filter loop and the settings load at the end,
// which work on the finished controls.
TF_CekSenHrkF::TF_CekSenHrkF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("F_CekSenHrkF"));
    resize(1100, 680);
    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QWidget(this), "ToolBar1");
    auto* aracL = new QHBoxLayout(arac);
    aracL->setContentsMargins(0, 0, 0, 0);
    Filtrele = eylem(this, "Filtrele", "Filtrele", QKeySequence(Qt::Key_F2), [this] { SpeedButton1Click(); });
    // Temizle leaves RadioGroupKPBDVZ as it is, so the choice is put back to "Tüm Hareketler" here
    // before the query runs.
    Hepsi = eylem(this, "Hepsi", "Hepsi", QKeySequence(Qt::Key_F3), [this] {
        Temizle();
        if (RadioGroupKPBDVZ->ItemIndex() != 0) RadioGroupKPBDVZ->SetItemIndex(0);
        SpeedButton1Click();
    });
    // SecilenCariBlKodu stays -1 when no account was picked. CariYukle has to succeed before
    // CARIKODU is read, since the code comes from the record loaded in Cari_Ds. Criteria already
    // entered on the other tabs stay in force for the filter run.
    Arama = eylem(this, "Arama", "Cari kodu bul", QKeySequence(Qt::Key_F5), [this] {
        carif::CariAra();
        if (SecilenCariBlKodu == -1 || !carif::CariYukle(SecilenCariBlKodu)) return;
        PageKriter->setCurrentWidget(TabCari);
        EditCARIKODU->setText(s(D_Cari->Cari_Ds, "CARIKODU"));
        SpeedButton1Click();
    });
    HarAc = eylem(this, "HarAc", "Ç/S.Hrk.Aç", QKeySequence(Qt::Key_F8), [this] { HarAcExecute(); });
    Kartac = eylem(this, "Kartac", "Cr.Kartı.Aç", QKeySequence(Qt::Key_F9), [this] { KartacExecute(); });
    Kapat = eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    Clear = eylem(this, "Clear", "Temizle", QKeySequence(Qt::ALT | Qt::Key_T), [this] { Temizle(); });
    Onay = eylem(this, "Onay", "Filtrelenmiş kayıtları onayla", QKeySequence(Qt::CTRL | Qt::Key_O), [this] { OnayExecute(); });
    ToolButtonYazdir = adli(new QToolButton(this), "ToolButtonYazdir");
    ToolButtonYazdir->setDefaultAction(HarAc);
    btnKrtAc = adli(new QToolButton(this), "btnKrtAc");
    btnKrtAc->setDefaultAction(Kartac);
    aracL->addWidget(ToolButtonYazdir);
    aracL->addWidget(btnKrtAc);
    aracL->addWidget(carif::aracDugmesi(arac, Kapat));
    aracL->addStretch();
    ana->addWidget(arac);
    ZTFormHeader1 = adli(new TZTFormHeader(this), "ZTFormHeader1");
    ZTFormHeader1->SetTitle(T("Çek/Senet Hareketleri"));
    ana->addWidget(ZTFormHeader1);

    auto* govde = new QSplitter(Qt::Horizontal, this);
    ana->addWidget(govde, 1);
    auto* yan = new QWidget(govde);
    auto* yl = new QVBoxLayout(yan);
    PageKriter = adli(new QTabWidget(yan), "PageKriter");
    yl->addWidget(PageKriter, 1);
    TabCari = adli(new QWidget, "TabCari");
    TabCrHr = adli(new QWidget, "TabCrHr");
    TabAralik = adli(new QWidget, "TabAralik");
    TabSira = adli(new QWidget, "TabSira");
    TabYetkili = adli(new QWidget, "TabYetkili");
    PageKriter->addTab(TabCari, T("Cari"));
    PageKriter->addTab(TabCrHr, T("Cr. Hr."));
    PageKriter->addTab(TabAralik, T("Aralıklar"));
    PageKriter->addTab(TabSira, T("Sıralama"));
    PageKriter->addTab(TabYetkili, T("Yetkili"));
    // Puts two controls side by side in one form row: the two ends of a range, or a field with its
    // search button.
    auto cift = [](QFormLayout* l, const QString& baslik, QWidget* a, QWidget* b) {
        auto* h = new QHBoxLayout;
        h->addWidget(a);
        h->addWidget(b);
        l->addRow(baslik, h);
    };

    auto* c = new QFormLayout(TabCari);
    EditBLCRKODU1 = rakamEdit(TabCari, "EditBLCRKODU1", 9);
    EditBLCRKODU2 = rakamEdit(TabCari, "EditBLCRKODU2", 9);
    cift(c, T("Bil.Cr.Kodu"), EditBLCRKODU1, EditBLCRKODU2);
    EditCARIKODU = adli(new QLineEdit(TabCari), "EditCARIKODU");
    EditCARIKODU->setMaxLength(30);
    ZtWinButton5 = adli(new QPushButton(QStringLiteral("..."), TabCari), "ZtWinButton5");
    ZtWinButton5->setToolTip(T("Cari kodu bul (F5)"));
    cift(c, T("Cari Kodu"), EditCARIKODU, ZtWinButton5);
    EditCOZEL_KOD = adli(new QLineEdit(TabCari), "EditCOZEL_KOD");
    EditCOZEL_KOD->setMaxLength(15);
    c->addRow(T("Özel Kodu"), EditCOZEL_KOD);
    ComboGRUBU = kriterCombo(TabCari, "ComboGRUBU", 15);
    ComboALTGRUP = kriterCombo(TabCari, "ComboALTGRUP", 15);
    c->addRow(T("Grubu"), ComboGRUBU);
    c->addRow(T("Alt Grubu"), ComboALTGRUP);
    RadioGroupKPBDVZ = adli(new TsDBRadioGroup(TabCari), "RadioGroupKPBDVZ");
    RadioGroupKPBDVZ->SetItems({T("Tüm Hareketler"), T("KPB Hareketleri"), T("Döviz Hareketleri")});
    RadioGroupKPBDVZ->SetItemIndex(0);
    c->addRow(RadioGroupKPBDVZ);

    auto* h = new QFormLayout(TabCrHr);
    EditBLCHKODU1 = rakamEdit(TabCrHr, "EditBLCHKODU1", 9);
    EditBLCHKODU2 = rakamEdit(TabCrHr, "EditBLCHKODU2", 9);
    cift(h, T("Bil.CS.Hrk.Kodu"), EditBLCHKODU1, EditBLCHKODU2);
    EditOZEL_KOD2 = adli(new QLineEdit(TabCrHr), "EditOZEL_KOD2");
    EditEVRAKNO = adli(new QLineEdit(TabCrHr), "EditEVRAKNO");
    for (QLineEdit* e : {EditOZEL_KOD2, EditEVRAKNO}) e->setMaxLength(15);
    h->addRow(T("Hrk.Özel Kodu"), EditOZEL_KOD2);
    h->addRow(T("Evrak No"), EditEVRAKNO);
    ComboTUTAR_TURU = adli(new QComboBox(TabCrHr), "ComboTUTAR_TURU");
    // The filter run compares the text of this list, not its index: index 1 (Alacak) becomes
    // TUTAR_TURU '0' and index 2 (Borç) becomes '1'. The blank first entry adds no condition.
    ComboTUTAR_TURU->addItems({QStringLiteral(" "), T("Alacak"), T("Borç")});
    ComboIS_TURU = adli(new QComboBox(TabCrHr), "ComboIS_TURU");
    // BaslikAyarla selects an entry here by its translated text, so these words and the ones
    // callers pass must match. Index 0 is the blank that Temizle returns to.
    ComboIS_TURU->addItems({QStringLiteral(" "), T("Çek"), T("Senet")});
    h->addRow(T("Tutar Türü"), ComboTUTAR_TURU);
    h->addRow(T("İşlem Türü"), ComboIS_TURU);
    EditCEK_BAGNO1 = rakamEdit(TabCrHr, "EditCEK_BAGNO1", 15);
    EditCEK_BAGNO2 = rakamEdit(TabCrHr, "EditCEK_BAGNO2", 15);
    cift(h, T("Bağ.No"), EditCEK_BAGNO1, EditCEK_BAGNO2);
    LabelDOVIZ = adli(new QLabel(T("Döviz Brm."), TabCrHr), "LabelDOVIZ");
    ComboDOVIZ = kriterCombo(TabCrHr, "ComboDOVIZ", 15);
    h->addRow(LabelDOVIZ, ComboDOVIZ);

    auto* a = new QFormLayout(TabAralik);
    DateEditTARIH1 = adli(new TsDBDateEdit(TabAralik), "DateEditTARIH1");
    DateEditTARIH2 = adli(new TsDBDateEdit(TabAralik), "DateEditTARIH2");
    DateEditVADE1 = adli(new TsDBDateEdit(TabAralik), "DateEditVADE1");
    DateEditVADE2 = adli(new TsDBDateEdit(TabAralik), "DateEditVADE2");
    cift(a, T("İşlem Tarihi"), DateEditTARIH1, DateEditTARIH2);
    cift(a, T("Vade Tarihi"), DateEditVADE1, DateEditVADE2);
    RxCalcEditKPB1 = adli(new TJvCalcEdit(TabAralik), "RxCalcEditKPB1");
    RxCalcEditKPB2 = adli(new TJvCalcEdit(TabAralik), "RxCalcEditKPB2");
    cift(a, T("KPB Tutar"), RxCalcEditKPB1, RxCalcEditKPB2);
    // Both currency amounts sit in one container so that showEvent can hide them together when
    // currency is not in use.
    GroupDVZTutar = adli(new QWidget(TabAralik), "GroupDVZTutar");
    RxCalcEditDVZ1 = adli(new TJvCalcEdit(GroupDVZTutar), "RxCalcEditDVZ1");
    RxCalcEditDVZ2 = adli(new TJvCalcEdit(GroupDVZTutar), "RxCalcEditDVZ2");
    auto* gd = new QHBoxLayout(GroupDVZTutar);
    gd->addWidget(RxCalcEditDVZ1);
    gd->addWidget(RxCalcEditDVZ2);
    a->addRow(T("Döviz Tutar"), GroupDVZTutar);

    // Fills the ComboSIRA and CheckTERS members, the sort keys and their reverse switches.
    carif::siralamaSekmesi(TabSira, ComboSIRA, CheckTERS);

    const carif::YetkiliSekmesi yt = carif::yetkiliSekmesi(TabYetkili, "ZtWinButton4");
    ComboKAYDEDEN = yt.Kaydeden;
    ComboDUZENLEYEN = yt.Duzenleyen;
    ComboONAY = yt.Onay;
    CheckBoxONAY = yt.OnayKutusu;
    ZtWinButton4 = yt.OnayDugmesi;

    auto* db = new QHBoxLayout;
    ZtWinButton1 = adli(new QPushButton(T("Filtrele"), yan), "ZtWinButton1");
    ZtWinButton2 = adli(new QPushButton(T("Hepsi"), yan), "ZtWinButton2");
    ZtWinButton3 = adli(new QPushButton(T("Temizle"), yan), "ZtWinButton3");
    ZtWinButton3->setToolTip(T("Temizle (Alt+T)"));
    for (QPushButton* b : {ZtWinButton1, ZtWinButton2, ZtWinButton3}) {
        // An auto-default button in a dialog would react to Enter by itself. Enter in the criteria
        // fields is handled in eventFilter and means "filter", so these buttons must not compete
        // for it.
        b->setAutoDefault(false);
        db->addWidget(b);
    }
    yl->addLayout(db);

    ZTRXDBGrid1 = adli(new TZTRXDBGrid(govde), "ZTRXDBGrid1");
    govde->setStretchFactor(1, 1);
    ZTRXDBGrid1->SetReadOnly(true);
    ZTRXDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Without D_CekSen the grid simply has no data source; the cell colouring below therefore
    // checks DataSet() before using it.
    if (D_CekSen) ZTRXDBGrid1->SetDataSource(&D_CekSen->CSHrk_Ara_S);
    ZTRXDBGrid1->SetColumns({{"KAYDEDEN", T("Kaydeden")},     {"DUZENLEYEN", T("Düzenleyen")},
                             {"ONAY_KODU", T("Onay Kodu")},   {"CARIKODU", T("Cr. Kodu")},
                             {"UNVANI", T("Ticari Ünvan")},   {"ADSOYAD", T("Yetkilisi")},
                             {"TARIHI", T("İşl.Tarihi")},     {"IS_TURU", T("İşl.Türü")},
                             {"TUTAR", T("İşlem Tutarı")},    {"TUTAR_TURU2", T("B/A")},
                             {"ACIKLAMA", T("Açıklaması")},   {"DOVIZ", T("Döviz Tutarı")},
                             {"DVZBRM", T("Brm")},            {"DVZKUL2", T("Dvz Kul.")},
                             {"KPBDVZ2", T("İşlem")},         {"DVZ_HSISLE2", T("Hesap")},
                             {"EVRAKNO", T("Evrak No")},      {"VADE", T("Vadesi")},
                             {"GRUBU", T("Grubu")},           {"ALTGRUP", T("Alt Grubu")},
                             {"OZEL_KOD", T("Crh.Özel Kodu")}, {"BLCRKODU", T("Bil.Cr.Kodu")},
                             {"BLCHKODU", T("Bil.CS.Hrk.Kodu")}});
    for (const char* n : {"DOVIZ", "DVZBRM", "DVZKUL2", "KPBDVZ2", "DVZ_HSISLE2"})
        ZTRXDBGrid1->FieldStyle(QString::fromLatin1(n)).TitleFontColor = static_cast<ztcolor::TColor>(0x008080);
    // The raw TUTAR_TURU decides the row colour, and the IS_TURU cell then overrides it. A row
    // with TUTAR_TURU 0 and type "Çek" gets F2F5B4 across the row, but its type cell gets 000080
    // with white text. Selected cells return early and keep the grid's own selection colours.
    ZTRXDBGrid1->OnGetCellParams = [](TZTRXDBGrid& g, db::Field* alan, TZtCellParams& p, bool secili) {
        if (secili || !g.DataSet()) return;
        db::DataSet& d = *g.DataSet();
        p.Background = s(d, "TUTAR_TURU") == QLatin1String("0") ? rgb(0xF2, 0xF5, 0xB4) : rgb(0xAE, 0xFF, 0xD7);
        if (!alan || alan->name() != QLatin1String("IS_TURU")) return;
        const QString tur = alan->asString();
        if (tur == T("Çek") || tur == T("Senet")) {
            p.Background = tur == T("Çek") ? rgb(0, 0, 0x80) : rgb(0x80, 0, 0x80);
            p.FontColor = ztcolor::clWhite;
        }
    };
    // Repeats the column hiding of showEvent, so that customising the grid does not bring back
    // currency columns while currency is off, and the record-info columns stay in step with the
    // Yetkili tab.
    ZTRXDBGrid1->OnCustomize = [this](TZTRXDBGrid& g) {
        if (!DovizKullan()) DovizKolonGizle(g);
        KayitBilgiSekmesiAyarla(ComboKAYDEDEN, ComboDUZENLEYEN, TabYetkili, ZtWinButton4, ZTRXDBGrid1);
    };

    StatusBar1 = adli(new QStatusBar(this), "StatusBar1");
    ZtWinButtonKayitSayisi = adli(new QPushButton(T("Kayıt Sayısı ?"), this), "ZtWinButtonKayitSayisi");
    StatusPanel2 = adli(new QLabel(this), "StatusPanel2");
    StatusBar1->addWidget(ZtWinButtonKayitSayisi);
    StatusBar1->addWidget(StatusPanel2, 1);
    ana->addWidget(StatusBar1);

    // Buttons trigger the actions instead of calling the methods, so a disabled action also blocks
    // its button.
    connect(ZtWinButton1, &QPushButton::clicked, Filtrele, &QAction::trigger);
    connect(ZtWinButton2, &QPushButton::clicked, Hepsi, &QAction::trigger);
    connect(ZtWinButton3, &QPushButton::clicked, Clear, &QAction::trigger);
    connect(ZtWinButton4, &QPushButton::clicked, Onay, &QAction::trigger);
    connect(ZtWinButton5, &QPushButton::clicked, Arama, &QAction::trigger);
    // Counting is a separate query made on request, by BLCHKODU over the current list query, so a
    // filter run does not have to pay for it.
    connect(ZtWinButtonKayitSayisi, &QPushButton::clicked, this, [this] {
        if (!ZtGenel1 || !D_CekSen) return;
        StatusPanel2->setText(QString::number(
            ZtGenel1->KayitSayisiAl1(D_CekSen->CSHrk_Ara_Ds, QStringLiteral("CARIHR"), QStringLiteral("BLCHKODU"))));
    });
    connect(ZTRXDBGrid1, &QAbstractItemView::doubleClicked, HarAc, &QAction::trigger);
    // Unlike the other criteria, which wait for Filtrele or Enter, choosing a movement kind runs
    // the filter at once.
    connect(RadioGroupKPBDVZ, &TsDBRadioGroup::Secildi, Filtrele, &QAction::trigger);
    // The search is recursive, so it reaches fields nested inside the tabs. It has to come after
    // the tabs are filled; a field added later would miss both the Enter handling and the group
    // reload.
    for (QWidget* w : PageKriter->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) w->installEventFilter(this);

    FormKonumAyarla(this);
    FormRenkAyarla(this);
    // Counterpart of FFormAyarKaydet in done().
    if (ZtGenel1 && D_CekSen)
        ZtGenel1->FFormAyarYukle(this, {QString()}, {QString()}, &D_CekSen->CSHrk_Ara_Ds, {}, QString());
}

// Covers a window destroyed while still shown, without done(). Once done() has run, gosterildi_ is
// false and the shared flag is left alone, since another instance may have set it by then.
TF_CekSenHrkF::~TF_CekSenHrkF() {
    if (gosterildi_) CekSenHrkListeAcik = false;
}

// Enter in a criteria field runs the filter and is consumed, so neither the field nor the dialog
// acts on it as well.
bool TF_CekSenHrkF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Filtrele->trigger();
            return true;
        }
    }
    if (e->type() == QEvent::FocusOut && o == ComboGRUBU) {
        // The subgroup list depends on the group, so it is reloaded when the group field loses
        // focus. The old text is saved first because reloading can replace it; it is restored if
        // the new list still contains it, otherwise the field goes blank.
        const QString alt = ComboALTGRUP->currentText();
        CariAltGrupComboYukle(*ComboALTGRUP, ComboGRUBU->currentText());
        ComboALTGRUP->setEditText(ComboALTGRUP->findText(alt) >= 0 ? alt : QStringLiteral(" "));
    }
    return TZtFormBaseF::eventFilter(o, e);
}

// The title is more than a caption: eskiListe reads it, and Temizle then decides whether to keep
// the type. As the first show calls Temizle, a Tur set before it survives only under one of the
// two "Eski" titles. A Tur not in the list gives index -1, no selection.
void TF_CekSenHrkF::BaslikAyarla(const QString& Baslik, const QString& Tur) {
    ZTFormHeader1->SetTitle(Baslik);
    ComboIS_TURU->setCurrentIndex(ComboIS_TURU->findText(Tur));
}

// Recognises the old lists by their translated title, so a caller must pass exactly these texts to
// BaslikAyarla.
bool TF_CekSenHrkF::eskiListe() const {
    const QString b = ZTFormHeader1->Title();
    return b == T("Eski Çek Hareketleri") || b == T("Eski Senet Hareketleri");
}

// Tests the module pointer first, so callers may use D_CekSen without another check once this
// returns false.
bool TF_CekSenHrkF::bos() const {
    return !D_CekSen || !D_CekSen->CSHrk_Ara_Ds.active() || D_CekSen->CSHrk_Ara_Ds.isEmpty();
}

void TF_CekSenHrkF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // Qt can send a show event again for the same opening, for example after hiding and showing.
    // The guard keeps that from wiping the criteria and the list; done() resets it so that a
    // reopened window is prepared afresh.
    if (gosterildi_) return;
    gosterildi_ = true;
    if (ZtGenel1 && ZtGenel1->MainForm) setWindowTitle(ZtGenel1->MainForm->windowTitle());
    CekSenHrkListeAcik = true;
    // Drops a close request left over from an earlier chain, which would otherwise close this
    // window on the first return from a card or movement.
    FormZinciriKapat = false;
    TZtGenelCmp::JvCalcHassAyarla({RxCalcEditKPB1, RxCalcEditKPB2}, KpbHassasiyeti, KpbDisplayFormat);
    TZtGenelCmp::JvCalcHassAyarla({RxCalcEditDVZ1, RxCalcEditDVZ2}, DvzHassasiyeti, DvzDisplayFormat);
    PageKriter->setCurrentWidget(TabCari);
    EditBLCRKODU1->setFocus();
    KayitBilgiSekmesiAyarla(ComboKAYDEDEN, ComboDUZENLEYEN, TabYetkili, ZtWinButton4, ZTRXDBGrid1);
    if (!DovizKullan()) {
        for (QWidget* w : {static_cast<QWidget*>(LabelDOVIZ), static_cast<QWidget*>(ComboDOVIZ),
                           static_cast<QWidget*>(RadioGroupKPBDVZ), GroupDVZTutar})
            w->hide();
        DovizKolonGizle(*ZTRXDBGrid1);
    } else {
        ComboDOVIZ->clear();
        ComboDovizAktarBos(*ComboDOVIZ);
    }
    CariGrupComboYukle(*ComboGRUBU);
    const bool kart = AktifKullanici == QLatin1String("Yetkili") || anamenu::ModulYetkisi(QStringLiteral("CARI_GOR"));
    btnKrtAc->setVisible(kart);
    // Hiding the button is not enough, because F9 belongs to the action; disabling the action
    // blocks the shortcut too.
    Kartac->setEnabled(kart);
    // The dataset is shared, so rows from an earlier use could still be in it. The window starts
    // with an empty list and waits for a filter run.
    if (D_CekSen) D_CekSen->CSHrk_Ara_Ds.close();
    // Comes after the combos are loaded, so that their blank choice is what remains selected.
    Temizle();
}

// The guard makes the closing work run once per opening. Clearing gosterildi_ also tells the
// destructor that the shared flag has been handled.
void TF_CekSenHrkF::done(int r) {
    if (gosterildi_) {
        gosterildi_ = false;
        if (D_CekSen) D_CekSen->CSHrk_Ara_Ds.close();
        if (ZtGenel1) ZtGenel1->FFormAyarKaydet(this, QString());
        CekSenHrkListeAcik = false;
    }
    TZtFormBaseF::done(r);
}

// Only resets the fields; the listed rows stay until the next filter run.
void TF_CekSenHrkF::Temizle() {
    for (QLineEdit* e : {EditBLCRKODU1, EditBLCRKODU2, EditCARIKODU, EditCOZEL_KOD, EditBLCHKODU1, EditBLCHKODU2,
                         EditCEK_BAGNO1, EditCEK_BAGNO2, EditOZEL_KOD2, EditEVRAKNO})
        e->clear();
    for (QComboBox* c : {ComboGRUBU, ComboALTGRUP, ComboDOVIZ, ComboKAYDEDEN, ComboDUZENLEYEN, ComboONAY}) bosSec(c);
    ComboTUTAR_TURU->setCurrentIndex(0);
    for (TJvCalcEdit* e : {RxCalcEditKPB1, RxCalcEditKPB2, RxCalcEditDVZ1, RxCalcEditDVZ2}) e->SetValue(0);
    // the old cheque and note lists stay on their type
    if (!eskiListe()) ComboIS_TURU->setCurrentIndex(0);
    DateEditVADE1->clear();
    DateEditVADE2->clear();
    CheckBoxONAY->setChecked(false);
}

// Rebuilds the whole query from the fields on each run: conditions are collected in k, the SQL
// text is replaced, the sort order added, values bound and the dataset reopened.
void TF_CekSenHrkF::SpeedButton1Click() {
    if (!D_CekSen || !ZtGenel1) return;
    TZtAdQuery& q = D_CekSen->CSHrk_Ara_Ds;
    ZtGenel1->FFormFiltreBasla(this, nullptr);
    // Moving the focus also ends editing in the criteria. If the cursor was still in ComboGRUBU,
    // its FocusOut reloads ComboALTGRUP before the subgroup is read below.
    ZTRXDBGrid1->setFocus();
    q.disableControls();
    // Re-enables the controls and ends the filter state on any exit, including an exception from
    // open(); otherwise the grid would stay frozen.
    struct Bitir {
        TF_CekSenHrkF* f;
        db::DataSet& q;
        ~Bitir() {
            q.enableControls();
            ZtGenel1->FFormFiltreBitir(f, nullptr);
        }
    } bitir{this, q};
    // A combo whose text was deleted is put back to its blank choice, the form in which these
    // fields mean "no criterion".
    for (QComboBox* c : {ComboGRUBU, ComboALTGRUP, ComboDOVIZ})
        if (c->currentText().isEmpty()) bosSec(c);
    // The writer y adds to k: condition lines go to Satirlar, their values to Degerler. Fixed
    // conditions from sabit carry their value in the text.
    TCariHrKosul k;
    carif::KosulYazici y{k};
    // Item 1 (KPB) selects KPBDVZ '1' and item 2 (Döviz) selects '0'; item 0 adds no condition.
    if (RadioGroupKPBDVZ->ItemIndex() == 1) y.sabit(QStringLiteral(" AND KPBDVZ='1'"));
    else if (RadioGroupKPBDVZ->ItemIndex() == 2) y.sabit(QStringLiteral(" AND KPBDVZ='0'"));
    y.aralik(EditBLCRKODU1, EditBLCRKODU2, "BLCRKODU");
    // The account code has to match in full, as F5 fills in a complete code, while the special
    // codes and the document number match from their beginning.
    y.metin(EditCARIKODU, "CARIKODU", Karsilastir::Esit);
    y.metin(EditCOZEL_KOD, "CROZELKODU", Karsilastir::Baslar);
    y.combo(ComboGRUBU, "GRUBU");
    y.combo(ComboALTGRUP, "ALTGRUP");
    y.aralik(EditBLCHKODU1, EditBLCHKODU2, "BLCHKODU");
    y.aralik(EditCEK_BAGNO1, EditCEK_BAGNO2, "CEK_BAGNO");
    y.metin(EditOZEL_KOD2, "OZEL_KOD", Karsilastir::Baslar);
    y.metin(EditEVRAKNO, "EVRAKNO", Karsilastir::Baslar);
    y.combo(ComboIS_TURU, "IS_TURU");
    if (ComboTUTAR_TURU->currentText() == T("Borç")) y.sabit(QStringLiteral(" AND TUTAR_TURU='1'"));
    else if (ComboTUTAR_TURU->currentText() == T("Alacak")) y.sabit(QStringLiteral(" AND TUTAR_TURU='0'"));
    y.combo(ComboDOVIZ, "DVZBRM");
    auto yazi = [](QComboBox* c) { return c->currentText().isEmpty() ? QStringLiteral(" ") : c->currentText(); };
    // The conditions arrive as one text with a line for each, hence the split. isVisibleTo asks
    // whether the box would show if its tab were open; plain isVisible would be false whenever
    // another tab is in front, and the approval criterion would be lost.
    for (const QString& l : KayitBilgiFiltresi(yazi(ComboKAYDEDEN), yazi(ComboDUZENLEYEN), yazi(ComboONAY),
                                               CheckBoxONAY->isVisibleTo(TabYetkili), CheckBoxONAY->isChecked())
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        y.sabit(l);
    y.tutar(RxCalcEditKPB1, RxCalcEditKPB2, "TUTAR");
    y.tutar(RxCalcEditDVZ1, RxCalcEditDVZ2, "DOVIZ");
    y.tarih(DateEditTARIH1, DateEditTARIH2, "TARIHI");
    y.tarih(DateEditVADE1, DateEditVADE2, "VADE");
    q.close();
    // The fixed WHERE line lets each further condition begin with AND. With "KPB Hareketleri" and
    // "Borç" chosen, the text continues with AND KPBDVZ='1' and AND TUTAR_TURU='1'.
    q.sql() = QStringList{QStringLiteral("SELECT * FROM CARIHR"),
                          QStringLiteral("WHERE BLCHKODU > 0 AND CEK_BAGNO IS NOT NULL")} +
              k.Satirlar;
    // The sort order must follow the last condition, and the values are bound once the text is
    // complete.
    ZtGenel1->FFormSiralamaSQLAktar(this, &q, QString());
    carif::parametreler(q, k.Degerler);
    if (!q.transaction().active()) q.transaction().start();
    q.open();
}

// Called when a window opened from this list has returned. True means this window has closed as
// part of the chain; FormZinciriKapat then stays set for the windows further up. A target still at
// 15 means nobody asked to go elsewhere, so the list stays and offers to filter again, since the
// record may have changed.
bool TF_CekSenHrkF::zincirDonus() {
    if (CariFormHedef != 15 && FormZinciriKapat) {
        close();
        return true;
    }
    FormZinciriKapat = false;
    if (kutu(T("Yeniden filtreleme yapılsın mı?"), "Soru", 0x124) == mrYes) SpeedButton1Click();
    return false;
}

void TF_CekSenHrkF::HarAcExecute() {
    if (bos()) {
        kutu(T("Listelenmiş Kayıt Bulunamadı..."), "Bilgi", 0x40);
        return;
    }
    TZtAdQuery& l = D_CekSen->CSHrk_Ara_Ds;
    // The keys are copied out before anything closes, because done() closes the dataset they come
    // from.
    HedefCariBlKodu = f(l, "BLCRKODU").asFloat();
    HedefCekSenHrBlKodu = f(l, "BLCHKODU").asFloat();
    CekSecili = s(l, "IS_TURU") == T("Çek");
    // With a movement window already open, no second one is started. The list leaves the keys and
    // target 12 behind and closes, handing control back.
    if (CekSenHrkAcik) {
        FormZinciriKapat = true;
        CariFormHedef = 12;
        close();
        return;
    }
    if (!anamenu::Kayitli(QStringLiteral("TK_CekSenHrkF"))) {
        kutu(T("Bu hareketin formu bu kurulumda bulunmuyor."), "Bilgi", 0x40);
        // Clears the keys so that no later window picks up a movement that was never opened.
        HedefCariBlKodu = HedefCekSenHrBlKodu = 0;
        return;
    }
    CariFormHedef = 15;
    CariHrCariSecili = true;
    anamenu::FormuAc(QStringLiteral("TK_CekSenHrkF"));
    // The keys are kept when the chain is closing, as the window it leads to may still need them;
    // otherwise they are reset.
    if (!zincirDonus()) HedefCariBlKodu = HedefCekSenHrBlKodu = 0;
}

// Checks the permission again for calls that do not come through the action. An empty list passes
// -1 as the key, together with the typed account code. The two callbacks let the shared helper
// close this window or run the return step.
void TF_CekSenHrkF::KartacExecute() {
    if (!Kartac->isEnabled()) return;
    carif::ListedenKartAc(bos() ? -1 : f(D_CekSen->CSHrk_Ara_Ds, "BLCRKODU").asFloat(), EditCARIKODU->text(),
                          [this] { close(); }, [this] { zincirDonus(); });
}

// The filter run is passed along so that the helper can refresh the list with the new approval
// codes.
void TF_CekSenHrkF::OnayExecute() {
    if (D_CekSen) carif::OnayKoduVerListe([this] { SpeedButton1Click(); }, D_CekSen->CSHrk_Ara_Ds);
}
