/*
 * Lists account cards by the criteria typed and starts the work done on that list: opening a card,
 * approval, printing, labels, bulk movements and SMS. A filter run turns the criteria into a query
 * on CARI held in D_Cari->Cari_Ara2_Ds, and the grid and most actions read that shared dataset
 * directly. In SMS mode its rows are copied to RxSave, where they are marked and merged into the
 * message. The constructor builds the controls, and the first show picks the mode's controls and
 * starts with an empty list. Globals such as ZincirKapat and FormDonusKodu carry the result
 * between this form and the card form.
 */
#include "accounts/forms/F_CariKartlarU.h"

#include "accounts/D_CariIc.h"
#include "accounts/D_CariU.h"
#include "accounts/forms/CariFormOrtak.h"
#include "accounts/forms/CariFormlari.h"
#include "accounts/forms/CariGrupCombo.h"
#include "accounts/forms/CariListeOrtak.h"
#include "accounts/forms/EtiketListesi.h"
#include "accounts/forms/K_TopluCrGrU.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "platform/AppException.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/GenelRutinler.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/mainwindow/OzelRaporGiris.h"
#include "shell/mainwindow/RaporSecim.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtLangComboBox.h"
#include "ui/filter/ZtFiltre.h"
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
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace cari;
using carif::adli;
using carif::eylem;
using carif::bosSec;
using carif::Karsilastir;
using carif::rgb;

namespace {

// The lengths given to the criteria follow the like-named fields of Etiket_T, for example 30 for
// CARIKODU and 75 for UNVANI.
QLineEdit* edit(QWidget* sahip, const char* ad, int boy) {
    auto* e = carif::adli(new QLineEdit(sahip), ad);
    e->setMaxLength(boy);
    return e;
}

// The order matters: the filter uses the combo index as the month number. With the blank item in
// front, "Mart" stands at index 2 here and at 3 in the combo.
const char* const kAylar[] = {"Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran",
                              "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık"};

} // namespace

// Builds the controls and connects them but runs no query. D_Cari and ZtGenel1 may be null here,
// so they are tested before use. The order at the end counts: event filters, colours and saved
// settings are applied to controls that must already exist.
TF_CariKartlarF::TF_CariKartlarF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("F_CariKartlarF"));
    resize(1100, 680);
    // The mode is copied once, so the caller has to set CariListeSMS before creating the form, and
    // a later change of the global leaves this form as it is.
    sms_ = CariListeSMS;
    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QWidget(this), "ToolBar1");
    auto* aracL = new QHBoxLayout(arac);
    aracL->setContentsMargins(0, 0, 0, 0);
    Filtrele = eylem(this, "Filtrele", "Filtrele", QKeySequence(Qt::Key_F2), [this] { SpeedButton1Click(); });
    // Clearing first means the run that follows starts from blank criteria; the sort choices stay,
    // since Temizle leaves them alone.
    Hepsi = eylem(this, "Hepsi", "Hepsi", QKeySequence(Qt::Key_F3), [this] {
        Temizle();
        SpeedButton1Click();
    });
    Hepsi->setToolTip(T("Kayıtları göster"));
    Clear = eylem(this, "Clear", "Temizle", QKeySequence(Qt::ALT | Qt::Key_T), [this] { Temizle(); });
    Arama = eylem(this, "Arama", "Cari bul", QKeySequence(Qt::Key_F5), [this] { IQGrap5Click(); });
    Kartac = eylem(this, "Kartac", "Cr.Kart Aç", QKeySequence(Qt::Key_F8), [this] { KartacExecute(); });
    TopluHar = eylem(this, "TopluHar", "Toplu Cr.Hr.", QKeySequence(Qt::CTRL | Qt::Key_T), [this] { TopluHarExecute(); });
    Onay = eylem(this, "Onay", "Filtrelenmiş kayıtları onayla", QKeySequence(Qt::CTRL | Qt::Key_O), [this] { IQGrap4Click(); });
    Yazdir = eylem(this, "Yazdir", "Yazdır", {}, [this] { YazdirExecute(); });
    // This action and the two label actions below do nothing when triggered: they give their tool
    // buttons a text, and the work starts from the menu attached to each button.
    OzelYazdir = eylem(this, "OzelYazdir", "Özel Yazdır", {}, [] {});
    EtiketYaz = eylem(this, "EtiketYaz", "Etiket Yaz", {}, [] {});
    SeriEtiketYaz = eylem(this, "SeriEtiketYaz", "Seri Etk. Yaz", {}, [] {});
    HepsiniIsaretle = eylem(this, "HepsiniIsaretle", "Hep. İşrt.", {}, [this] { Isaretle(true); });
    HepsiniKaldir = eylem(this, "HepsiniKaldir", "Heps. Kaldır", {}, [this] { Isaretle(false); });
    SAblon = eylem(this, "SAblon", "Msj. Şablon", {}, [] { anamenu::FormuAc(QStringLiteral("TK_MesajSablonF")); });
    Yaz = eylem(this, "Yaz", "Yaz", QKeySequence(Qt::Key_F4), [] {});
    Kapat = eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    for (QAction* a : {Filtrele, Hepsi, Kartac, TopluHar}) aracL->addWidget(carif::aracDugmesi(arac, a));
    // The action becomes the button's default action, so the button follows its text and enabled
    // state; disabling Yazdir in formShow greys ButtonYazdir too.
    auto dugme = [&](const char* ad, QAction* a) {
        auto* b = adli(new QToolButton(this), ad);
        b->setDefaultAction(a);
        aracL->addWidget(b);
        return b;
    };
    ButtonYazdir = dugme("ButtonYazdir", Yazdir);
    ButtonOzelYazdir = dugme("ButtonOzelYazdir", OzelYazdir);
    ButtonEtiketYaz = dugme("ButtonEtiketYaz", EtiketYaz);
    ButtonSeriEtiketYaz = dugme("ButtonSeriEtiketYaz", SeriEtiketYaz);
    // the label menus and the main window's custom-print menu
    const struct {
        QToolButton* b;
        const char* ad;
        const char* kaynak;
    } etiketler[] = {{ButtonEtiketYaz, "CariDBEtiket", "DB"}, {ButtonSeriEtiketYaz, "CariSeriEtiket", "SERI"}};
    for (const auto& e : etiketler) {
        e.b->setMenu(etiket::SecimMenusu(this, QLatin1String(e.ad), QLatin1String(e.kaynak), ozelrapor::CariListeAnaPopup));
        // With InstantPopup a press opens the menu at once and the button's own, empty action is
        // not triggered.
        e.b->setPopupMode(QToolButton::InstantPopup);
    }
    ozelrapor::OrtakYazdirMenusuBagla(ButtonOzelYazdir);
    for (QAction* a : {HepsiniIsaretle, HepsiniKaldir, SAblon, Kapat}) aracL->addWidget(carif::aracDugmesi(arac, a));
    aracL->addStretch();
    ana->addWidget(arac);
    ZTFormHeader1 = adli(new TZTFormHeader(this), "ZTFormHeader1");
    ZTFormHeader1->SetTitle(T("Cari Kartlar"));
    ana->addWidget(ZTFormHeader1);

    auto* govde = new QSplitter(Qt::Horizontal, this);
    ana->addWidget(govde, 1);
    PageKriter = adli(new QTabWidget(govde), "PageKriter");
    // The pages are made without a parent because addTab takes them over.
    TabFiltre = adli(new QWidget, "TabFiltre");
    TabAralik = adli(new QWidget, "TabAralik");
    TabSira = adli(new QWidget, "TabSira");
    TabYetkili = adli(new QWidget, "TabYetkili");
    PageKriter->addTab(TabFiltre, T("Filtreleme"));
    PageKriter->addTab(TabAralik, T("Aralıklar"));
    PageKriter->addTab(TabSira, T("Sıralama"));
    PageKriter->addTab(TabYetkili, T("Yetkili"));

    auto* fl = new QFormLayout(TabFiltre);
    EditCRKODU1 = carif::rakamEdit(TabFiltre, "EditCRKODU1", 9);
    EditCRKODU2 = carif::rakamEdit(TabFiltre, "EditCRKODU2", 9);
    auto* kl = new QHBoxLayout;
    kl->addWidget(EditCRKODU1);
    kl->addWidget(new QLabel(T("ile"), TabFiltre));
    kl->addWidget(EditCRKODU2);
    fl->addRow(T("Bil.Cr.Kodu"), kl);
    EditCARIKODU = edit(TabFiltre, "EditCARIKODU", 30);
    fl->addRow(T("Cari Kodu"), EditCARIKODU);
    ComboGRUBU = carif::kriterCombo(TabFiltre, "ComboGRUBU", 15);
    ComboALTGRUP = carif::kriterCombo(TabFiltre, "ComboALTGRUP", 15);
    fl->addRow(T("Grubu"), ComboGRUBU);
    fl->addRow(T("Alt Grubu"), ComboALTGRUP);
    EditOZELKOD = edit(TabFiltre, "EditOZELKOD", 15);
    EditOZELKOD2 = edit(TabFiltre, "EditOZELKOD2", 15);
    EditOZELKOD3 = edit(TabFiltre, "EditOZELKOD3", 15);
    fl->addRow(T("Özel Kod"), EditOZELKOD);
    fl->addRow(T("Özel Kod 2"), EditOZELKOD2);
    fl->addRow(T("Özel Kod 3"), EditOZELKOD3);
    EditUNVAN = edit(TabFiltre, "EditUNVAN", 75);
    EditADI = edit(TabFiltre, "EditADI", 20);
    EditSOYADI = edit(TabFiltre, "EditSOYADI", 20);
    fl->addRow(T("Tic.Ünvanı"), EditUNVAN);
    fl->addRow(T("Adı"), EditADI);
    fl->addRow(T("Soyadı"), EditSOYADI);
    EditIL = edit(TabFiltre, "EditIL", 15);
    EditILCE = edit(TabFiltre, "EditILCE", 15);
    fl->addRow(T("İli "), EditIL);
    fl->addRow(T("İlçesi "), EditILCE);
    ComboDOVIZ = carif::kriterCombo(TabFiltre, "ComboDOVIZ", 4);
    fl->addRow(T("Döviz Brm."), ComboDOVIZ);
    CheckBoxCep = adli(new QCheckBox(T("Sadece Cep Telefonu Olanlar"), TabFiltre), "CheckBoxCep");
    fl->addRow(CheckBoxCep);

    auto* al = new QFormLayout(TabAralik);
    DateEdit1 = adli(new TsDBDateEdit(TabAralik), "DateEdit1");
    DateEdit2 = adli(new TsDBDateEdit(TabAralik), "DateEdit2");
    al->addRow(T("Tarihinden"), DateEdit1);
    al->addRow(T("Tarihine"), DateEdit2);
    CheckRISK = adli(new QCheckBox(T("Riskli Müşteriler (Kara Liste)"), TabAralik), "CheckRISK");
    al->addRow(CheckRISK);
    ComboDGGUN = adli(new QComboBox(TabAralik), "ComboDGGUN");
    ComboDGAY = adli(new QComboBox(TabAralik), "ComboDGAY");
    // The blank item at index 0 makes the index equal to the day, so index 15 is the 15th and
    // index 0 means no day was chosen. The month combo works the same way.
    ComboDGGUN->addItem(QStringLiteral(" "));
    for (int i = 1; i <= 31; ++i) ComboDGGUN->addItem(QString::number(i));
    ComboDGAY->addItem(QStringLiteral(" "));
    for (const char* ay : kAylar) ComboDGAY->addItem(T(ay));
    auto* dg = new QHBoxLayout;
    dg->addWidget(new QLabel(T("Gün"), TabAralik));
    dg->addWidget(ComboDGGUN);
    dg->addWidget(new QLabel(T("Ay"), TabAralik));
    dg->addWidget(ComboDGAY);
    al->addRow(T("Doğum Tarihi"), dg);

    carif::siralamaSekmesi(TabSira, ComboSIRA, CheckTERS);

    // The page is built by shared code that hands back its controls. They are kept as members
    // because the filter run, Temizle and formShow use them.
    const carif::YetkiliSekmesi yt = carif::yetkiliSekmesi(TabYetkili, "IQGrap4");
    ComboKAYDEDEN = yt.Kaydeden;
    ComboDUZENLEYEN = yt.Duzenleyen;
    ComboONAY = yt.Onay;
    CheckBoxONAY = yt.OnayKutusu;
    IQGrap4 = yt.OnayDugmesi;

    Sayfalar = new QStackedWidget(govde);
    govde->setStretchFactor(1, 1);
    ZTRXDBGrid1 = adli(new TZTRXDBGrid(Sayfalar), "ZTRXDBGrid1");
    ZTRXDBGrid1->SetReadOnly(true);
    ZTRXDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Without D_Cari the grid is left with no source, and SpeedButton1Click returns at once in
    // that case.
    if (D_Cari) ZTRXDBGrid1->SetDataSource(&D_Cari->Cari_Ara2_S);
    // The names must match columns returned by SELECT * FROM CARI, since the grid shows the rows
    // of that query directly.
    ZTRXDBGrid1->SetColumns({{"KAYDEDEN", T("Kaydeden")},  {"DUZENLEYEN", T("Düzenleyen")},
                             {"ONAY_KODU", T("Onay Kodu")}, {"CARIKODU", T("Cari Kodu")},
                             {"UNVANI", T("Ticari Ünvanı")}, {"ADI", T("Adı")},
                             {"SOYADI", T("Soyadı")},       {"IL1", T("İli")},
                             {"ILCE1", T("İlçesi")},        {"DVZBRM", T("Simge")},
                             {"TEL1", T("Telefon1")},       {"TEL2", T("Telefon2")},
                             {"FAX", T("Fax")},             {"EMAIL", T("EMail")},
                             {"KAYIT_TARIHI", T("Kayıt Tarihi")}, {"GRUBU", T("Grubu")},
                             {"ALTGRUP", T("Alt Grubu")},   {"BLCRKODU", T("Bil.Cr.Kodu")},
                             {"OZEL_KOD", T("Özel Kodu 1")}, {"OZEL_KODU2", T("Özel Kodu 2")},
                             {"OZEL_KODU3", T("Özel Kodu 3")}, {"VERGI_DR", T("Vergi Dairesi")},
                             {"VERGI_NO", T("Vergi No")},   {"CEPTEL", T("Cep Telefonu")},
                             {"EVTEL", T("Ev Telefonu")},   {"ICQ", T("ICQ")},
                             {"WEB", T("Web")},             {"ADRES1", T("Adresi")},
                             {"TC_KIMLIK_NO", T("T.C. Kimlik No")}});
    ZTRXDBGrid1->FieldStyle(QStringLiteral("DVZBRM")).TitleFontColor = static_cast<ztcolor::TColor>(0x008080);
    Sayfalar->addWidget(ZTRXDBGrid1);

    // RxSave and its source are passed in and stay members of the form. The #1 and #2 in the
    // titles tell the user which marks OzelMesajOlustur replaces in the message.
    const carif::SmsPaneli sp = carif::smsPaneli(Sayfalar, "ZTRXDBGrid2", RxSave, RxSave_S,
                                                 {{"ADISOYADI", T("Adı Soyadı (#1)")},
                                                  {"TICARIUNVANI", T("Ticari Ünvanı (#2)")},
                                                  {"GSM", T("Cep Telefonu")},
                                                  {"DUZGUNCEPTEL", T("Düzeltilmiş Cep Telefonu")}});
    PanelSMS = sp.Panel;
    ZTRXDBGrid2 = sp.Grid;
    MemoMesajMetni = sp.Mesaj;
    MemoOrnekMesaj = sp.Ornek;
    LabelMesajUzunlugu = sp.Sayac;
    LabelMesajUzunlugu2 = sp.Sayac2;
    Gonder = sp.Gonder;
    Sayfalar->addWidget(PanelSMS);
    // Runs after PageKriter and Sayfalar are in the splitter, so the label panel becomes the third
    // pane, to the right of the list.
    etiketSayfasiKur();
    govde->addWidget(PanelEtiket);
    connect(Gonder, &QPushButton::clicked, this, [this] {
        platform::runAtBoundary([this] {
            // The function is called with a row and returns four texts: the corrected phone
            // number, both names joined, then each name alone. With "A B" and "C" the joined text
            // is "A B C". The number comes from DUZGUNCEPTEL, not from GSM, which holds it as
            // typed on the card.
            carif::SmsListesiGonder(RxSave, MemoMesajMetni->toPlainText(), [](db::DataSet& r) {
                const QString ad = s(r, "ADISOYADI"), unvan = s(r, "TICARIUNVANI");
                return QStringList{s(r, "DUZGUNCEPTEL"), ad + QLatin1Char(' ') + unvan, ad, unvan};
            });
            return true;
        });
    });

    StatusBar1 = adli(new QStatusBar(this), "StatusBar1");
    ZtWinButtonKayitSayisi = adli(new QPushButton(T("Kayıt Sayısı ?"), this), "ZtWinButtonKayitSayisi");
    StatusPanel2 = adli(new QLabel(this), "StatusPanel2");
    StatusBar1->addWidget(ZtWinButtonKayitSayisi);
    StatusBar1->addWidget(StatusPanel2, 1);
    ana->addWidget(StatusBar1);

    connect(ZtWinButtonKayitSayisi, &QPushButton::clicked, this, [this] {
        platform::runAtBoundary([this] {
            KayitSayisiClick();
            return true;
        });
    });
    // The button goes through the action, so the button on the page and Ctrl+O end in the same
    // IQGrap4Click.
    connect(IQGrap4, &QPushButton::clicked, Onay, &QAction::trigger);
    connect(ZTRXDBGrid1, &QAbstractItemView::doubleClicked, Kartac, &QAction::trigger);
    // A double click on the SMSGONDER column flips the mark of the current RxSave row; on another
    // column it opens the card. The index gives the column only, the row being the dataset's
    // current record.
    connect(ZTRXDBGrid2, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (ZTRXDBGrid2->ColumnFieldName(i.column()) == QLatin1String("SMSGONDER")) {
            if (RxSave.isEmpty()) return;
            RxSave.edit();
            f(RxSave, "SMSGONDER").setValue(!f(RxSave, "SMSGONDER").asBoolean());
            RxSave.post();
            MesajDegisti();
            return;
        }
        Kartac->trigger();
    });
    // The sample message is built from the current row, so moving to another row by a click has to
    // rebuild it.
    connect(ZTRXDBGrid2, &QAbstractItemView::clicked, this, [this] { MesajDegisti(); });
    connect(MemoMesajMetni, &QPlainTextEdit::textChanged, this, [this] { MesajDegisti(); });
    // Fires also when MesajDegisti writes the sample, which is how the second counter keeps up
    // with the first.
    connect(MemoOrnekMesaj, &QPlainTextEdit::textChanged, this, [this] {
        LabelMesajUzunlugu2->setText(QStringLiteral("%1/160").arg(160 - MemoOrnekMesaj->toPlainText().size()));
    });
    // Repeats the hiding done in formShow when the grid is customised, so that currency columns do
    // not come back where currencies are not used.
    ZTRXDBGrid1->OnCustomize = [this](TZTRXDBGrid& g) {
        if (!DovizKullan()) DovizKolonGizle(g);
        KayitBilgiSekmesiAyarla(ComboKAYDEDEN, ComboDUZENLEYEN, TabYetkili, IQGrap4, ZTRXDBGrid1);
    };
    // findChildren searches all levels, so the inner line edit of an editable combo gets the
    // filter as well; eventFilter relies on that for ComboGRUBU. Criteria added to PageKriter
    // after this loop would not react to Enter.
    for (QWidget* w : PageKriter->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w)) w->installEventFilter(this);

    FormKonumAyarla(this);
    FormRenkAyarla(this);
    // Loads what FFormAyarKaydet stored in done(). It comes last because it needs the grids and
    // their columns in place.
    if (ZtGenel1 && D_Cari) ZtGenel1->FFormAyarYukle(this, {QString()}, {QString()}, &D_Cari->Cari_Ara2_Ds, {}, QString());
}

// Covers a form destroyed without passing through done(). The test keeps a form that was never
// shown, or was already closed, from resetting a flag it does not own at that moment.
TF_CariKartlarF::~TF_CariKartlarF() {
    if (gosterildi_) CariKartlarAcik = false;
}

// Enter in a criterion starts the filter and is swallowed, so it does not reach the control or the
// dialog. In the group combo the focus has not left yet at that point, so the subgroups are
// refreshed here first; leaving the combo does the same through FocusOut.
bool TF_CariKartlarF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            if (o == ComboGRUBU || o == ComboGRUBU->lineEdit()) altGrupDoldur();
            Filtrele->trigger();
            return true;
        }
    }
    if (e->type() == QEvent::FocusOut && o == ComboGRUBU) altGrupDoldur();
    return TZtFormBaseF::eventFilter(o, e);
}

// Reloads the subgroups of the group typed and keeps the chosen subgroup if the new list has it.
// Otherwise it falls back to a single space, the blank choice, so no subgroup of another group
// stays in the criteria. findText compares the whole text and minds upper and lower case.
void TF_CariKartlarF::altGrupDoldur() {
    const QString alt = ComboALTGRUP->currentText();
    CariAltGrupComboYukle(*ComboALTGRUP, ComboGRUBU->currentText());
    ComboALTGRUP->setEditText(ComboALTGRUP->findText(alt) >= 0 ? alt : QStringLiteral(" "));
}

void TF_CariKartlarF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // Show events come again, for instance after the window is restored, and must not wipe the
    // criteria and the list. done() resets the flag, so reopening the form starts afresh.
    if (gosterildi_) return;
    gosterildi_ = true;
    formShow();
}

// Brings the form to its starting state on the first show after it was built or closed.
void TF_CariKartlarF::formShow() {
    if (ZtGenel1 && ZtGenel1->MainForm) setWindowTitle(ZtGenel1->MainForm->windowTitle());
    CariKartlarAcik = true;
    // A value left over from an earlier chain of forms would make KartacExecute close this list
    // after the first card.
    ZincirKapat = false;
    PageKriter->setCurrentWidget(TabFiltre);
    EditCRKODU1->setFocus();
    KayitBilgiSekmesiAyarla(ComboKAYDEDEN, ComboDUZENLEYEN, TabYetkili, IQGrap4, ZTRXDBGrid1);
    if (!DovizKullan()) {
        ComboDOVIZ->hide();
        DovizKolonGizle(*ZTRXDBGrid1);
    } else {
        ComboDOVIZ->clear();
        ComboDovizAktarBos(*ComboDOVIZ);
    }
    CariGrupComboYukle(*ComboGRUBU);
    // The dataset belongs to D_Cari and may still hold rows from another use; closing it makes the
    // form start empty until a filter is run.
    if (D_Cari) D_Cari->Cari_Ara2_Ds.close();
    Temizle();
    // the mode's own controls
    const bool etiket = CariListeTipi == QLatin1String("CARI_KARTOTEKS");
    // Unlike sms_, the label mode is read from its global at show time. PanelEtiket is built in
    // each mode and stays hidden unless CariListeTipi is "CARI_KARTOTEKS".
    ButtonEtiketYaz->setVisible(etiket);
    ButtonSeriEtiketYaz->setVisible(etiket);
    PanelEtiket->setVisible(etiket);
    // Printing is possible only where the report form is registered; YazdirExecute tests this
    // enabled state again.
    Yazdir->setEnabled(anamenu::Kayitli(QStringLiteral("TOzelRaporF")));
    CheckBoxCep->setVisible(sms_);
    Sayfalar->setCurrentWidget(sms_ ? PanelSMS : static_cast<QWidget*>(ZTRXDBGrid1));
    for (QAction* a : {HepsiniIsaretle, HepsiniKaldir, SAblon}) a->setVisible(sms_);
    SAblon->setEnabled(anamenu::Kayitli(QStringLiteral("TK_MesajSablonF")));
    // Sets both counters and the sample before anything is typed.
    MesajDegisti();
}

void TF_CariKartlarF::done(int r) {
    // The flag makes the closing work run once per showing. The settings are saved before the base
    // class finishes the dialog.
    if (gosterildi_) {
        gosterildi_ = false;
        CariKartlarAcik = false;
        if (D_Cari) D_Cari->Cari_Ara2_Ds.close();
        if (ZtGenel1) ZtGenel1->FFormAyarKaydet(this, QString());
    }
    TZtFormBaseF::done(r);
}

// Clears the criteria only: the list on screen stays until the next run, and so do the sort
// choices in ComboSIRA and CheckTERS. Index 0 of the day and month combos is their blank item.
void TF_CariKartlarF::Temizle() {
    for (QLineEdit* e : {EditCRKODU1, EditCRKODU2, EditCARIKODU, EditOZELKOD, EditOZELKOD2, EditOZELKOD3, EditUNVAN, EditADI,
                         EditSOYADI, EditIL, EditILCE})
        e->clear();
    for (QComboBox* c : {ComboGRUBU, ComboALTGRUP, ComboDOVIZ, ComboKAYDEDEN, ComboDUZENLEYEN, ComboONAY}) bosSec(c);
    for (QCheckBox* c : {CheckRISK, CheckBoxONAY, CheckBoxCep}) c->setChecked(false);
    ComboDGGUN->setCurrentIndex(0);
    ComboDGAY->setCurrentIndex(0);
    DateEdit1->clear();
    DateEdit2->clear();
}

// Parses the status label. An empty label, or text that is not a plain number, gives 0.
int TF_CariKartlarF::SayilanKayit() const { return StatusPanel2->text().toInt(); }

// Tests the pointer first, then whether the query is open, then whether it has rows. Callers rely
// on this order and use D_Cari->Cari_Ara2_Ds without further checks once it returns false.
bool TF_CariKartlarF::bos() const {
    return !D_Cari || !D_Cari->Cari_Ara2_Ds.active() || D_Cari->Cari_Ara2_Ds.isEmpty();
}

// Writes the criteria as SQL conditions, reopens the shared query with them and, in SMS mode,
// copies the result to RxSave. Besides F2 and F3 it runs after an account search and after a card
// is closed, and it is passed to the approval code as a callback.
void TF_CariKartlarF::SpeedButton1Click() {
    if (!D_Cari || !ZtGenel1) return;
    // without the card right the list shows nobody's names, phones or balances
    if (sms_ && !anamenu::KartYetkisi(QStringLiteral("CARI_GOR"))) return;
    ZtGenel1->FFormFiltreBasla(this, nullptr);
    // Ends the wait state in its destructor, so it also happens on the early returns below and
    // when the query throws. It is created right after FFormFiltreBasla and after the null checks,
    // since the destructor uses ZtGenel1 unchecked.
    struct Bitir {
        TF_CariKartlarF* f;
        ~Bitir() { ZtGenel1->FFormFiltreBitir(f, nullptr); }
    } bitir{this};
    // A combo whose text the user deleted is put back to its blank choice before the criteria are
    // read.
    for (QComboBox* c : {ComboGRUBU, ComboALTGRUP, ComboDOVIZ})
        if (c->currentText().isEmpty()) bosSec(c);
    TZtAdQuery& q = D_Cari->Cari_Ara2_Ds;
    TCariHrKosul k;
    // Collects condition lines in k.Satirlar and their values in k.Degerler. Each ? is filled by
    // position, so a condition and its value must be added together and in the same order. The
    // last argument of metin chooses an exact match, a beginning or a part of the text.
    carif::KosulYazici y{k};
    y.aralik(EditCRKODU1, EditCRKODU2, "BLCRKODU");
    y.metin(EditCARIKODU, "CARIKODU", Karsilastir::Esit);
    y.combo(ComboGRUBU, "GRUBU");
    y.combo(ComboALTGRUP, "ALTGRUP");
    y.metin(EditOZELKOD, "OZEL_KOD", Karsilastir::Baslar);
    y.metin(EditOZELKOD2, "OZEL_KODU2", Karsilastir::Baslar);
    y.metin(EditOZELKOD3, "OZEL_KODU3", Karsilastir::Baslar);
    y.metin(EditUNVAN, "UNVANI", Karsilastir::Icerir);
    y.metin(EditADI, "ADI", Karsilastir::Icerir);
    y.metin(EditSOYADI, "SOYADI", Karsilastir::Icerir);
    y.metin(EditIL, "IL1", Karsilastir::Baslar);
    y.metin(EditILCE, "ILCE1", Karsilastir::Baslar);
    if (!ComboDOVIZ->currentText().trimmed().isEmpty()) y.ekle(QStringLiteral(" AND DVZBRM = ?"), ComboDOVIZ->currentText());
    // The box is visible only in SMS mode, so it is ignored elsewhere.
    if (sms_ && CheckBoxCep->isChecked()) y.sabit(QStringLiteral(" AND CEPTEL IS NOT NULL"));
    if (CheckRISK->isChecked()) y.sabit(QStringLiteral(" AND RISKLI_MUSTERI = '1'"));
    // Day and month are independent conditions: day 15 alone finds those born on the 15th of any
    // month, and together with month 3 only 15 March. Cards without a birth date drop out as soon
    // as either is set.
    if (ComboDGGUN->currentIndex() > 0)
        y.ekle(QStringLiteral(" AND EXTRACT(DAY FROM DOGUM_TARIHI) = ?"), ComboDGGUN->currentIndex());
    if (ComboDGAY->currentIndex() > 0)
        y.ekle(QStringLiteral(" AND EXTRACT(MONTH FROM DOGUM_TARIHI) = ?"), ComboDGAY->currentIndex());
    // KayitBilgiFiltresi is given a single space, never an empty text, for a field without a
    // choice.
    auto yazi = [](QComboBox* c) { return c->currentText().isEmpty() ? QStringLiteral(" ") : c->currentText(); };
    // The result is text with one condition per line, added without parameters; SkipEmptyParts
    // keeps an empty result from adding blank lines. isVisibleTo is used because isVisible would
    // be false whenever another tab is in front, even if the box itself is not hidden.
    for (const QString& l : KayitBilgiFiltresi(yazi(ComboKAYDEDEN), yazi(ComboDUZENLEYEN), yazi(ComboONAY),
                                               CheckBoxONAY->isVisibleTo(TabYetkili), CheckBoxONAY->isChecked())
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        y.sabit(l);
    y.tarih(DateEdit1, DateEdit2, "KAYIT_TARIHI");
    // The fixed WHERE lets each criterion begin with AND, and with no criteria the statement is
    // still complete.
    const QStringList sql = QStringList{QStringLiteral("SELECT * FROM CARI"), QStringLiteral("WHERE BLCRKODU > 0")} + k.Satirlar;
    // The query is closed before its text changes. The sort order goes in after the conditions,
    // and the values are bound when the text is complete.
    q.close();
    q.sql() = sql;
    ZtGenel1->FFormSiralamaSQLAktar(this, &q, QString());
    carif::parametreler(q, k.Degerler);
    // A transaction already running is used as it is; starting one again is avoided.
    if (!q.transaction().active()) q.transaction().start();
    q.open();
    // In the other modes the grid shows the query itself, so nothing needs copying.
    if (!sms_) return;
    if (SayilanKayit() > 5000) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Bir kerede maximum 5000 cariye SMS gönderilebilir.."));
        return;
    }
    SMSListeAktar();
}

// Fills RxSave from the filtered list, one row per card, each marked for sending. Earlier rows and
// marks are lost, because the table is emptied first.
void TF_CariKartlarF::SMSListeAktar() {
    TZtAdQuery& q = D_Cari->Cari_Ara2_Ds;
    // All rows are fetched first so that recordCount is the full number for the progress bar. The
    // maximum is kept at 1 or more, as a bar with 0 for both ends shows a busy animation instead
    // of progress.
    q.fetchAll();
    QProgressBar bar;
    bar.setFormat(T("SMS Listesine Aktarılıyor... ") + QStringLiteral("%p%"));
    bar.setMaximum(std::max(q.recordCount(), 1));
    StatusBar1->addWidget(&bar, 1);
    bar.show();
    if (!RxSave.active()) RxSave.open();
    RxSave.emptyDataSet();
    q.disableControls();
    // Switches the list's controls back on when the function ends, also when a row fails. They are
    // off during the walk so the grid does not follow each next().
    struct Ac {
        db::DataSet& q;
        ~Ac() { q.enableControls(); }
    } ac{q};
    for (q.first(); !q.eof(); q.next()) {
        RxSave.append();
        f(RxSave, "ADISOYADI").setValue(s(q, "ADISOYADI"));
        f(RxSave, "GSM").setValue(f(q, "CEPTEL").value());
        // The corrected number is stored beside the original, so the user can compare the two in
        // the grid. Without ZtGenel1 it stays empty.
        f(RxSave, "DUZGUNCEPTEL").setValue(ZtGenel1 ? ZtGenel1->CepTelKontrol(s(q, "CEPTEL")) : QString());
        f(RxSave, "TICARIUNVANI").setValue(f(q, "UNVANI").value());
        // Kept so that KartacExecute can open the card from the SMS list.
        f(RxSave, "BLCRKODU").setValue(f(q, "BLCRKODU").value());
        f(RxSave, "SMSGONDER").setValue(true);
        RxSave.post();
        bar.setValue(bar.value() + 1);
    }
    // The sample message is built from the current row, so the table goes to its first row before
    // the refresh.
    RxSave.first();
    MesajDegisti();
}

void TF_CariKartlarF::Isaretle(bool Hepsi) { carif::SmsIsaretle(RxSave, Hepsi); }

// Replaces the marks with the names of the current row; with no rows they stay as typed. The cut
// to 160 comes last, after names and character correction, so a long name uses up room: "Sayın #1"
// is 8 characters, and 16 with a name of 10.
QString TF_CariKartlarF::OzelMesajOlustur(const QString& Mesaj) {
    QString m = Mesaj;
    if (RxSave.active() && !RxSave.isEmpty()) {
        m.replace(QStringLiteral("#1"), s(RxSave, "ADISOYADI"));
        m.replace(QStringLiteral("#2"), s(RxSave, "TICARIUNVANI"));
    }
    return SMSKarakterDuzelt(m).left(160);
}

// The first counter measures the text as typed, marks included: 8 characters show 152/160, and
// beyond 160 it goes negative. Writing the sample triggers its own textChanged, which updates the
// second counter; it does not change the typed message, so there is no loop.
void TF_CariKartlarF::MesajDegisti() {
    LabelMesajUzunlugu->setText(QStringLiteral("%1/160").arg(160 - MemoMesajMetni->toPlainText().size()));
    MemoOrnekMesaj->setPlainText(OzelMesajOlustur(MemoMesajMetni->toPlainText()));
}

void TF_CariKartlarF::IQGrap5Click() {
    carif::CariAra();
    // The search leaves its choice in SecilenCariBlKodu, where -1 means none. The chosen card must
    // also load, because its code is read from Cari_Ds next.
    if (SecilenCariBlKodu == -1 || !carif::CariYukle(SecilenCariBlKodu)) return;
    EditCARIKODU->setText(s(D_Cari->Cari_Ds, "CARIKODU"));
    PageKriter->setCurrentWidget(TabFiltre);
    // Only the account code was replaced, so other criteria still typed narrow the result as well.
    SpeedButton1Click();
}

// Opens the card of the current row, taken from RxSave in SMS mode and from the query otherwise.
// If a card form is already open beneath, this form closes and leaves the account to it; if not,
// it opens the card and refreshes the list afterwards.
void TF_CariKartlarF::KartacExecute() {
    const bool smsBos = !RxSave.active() || RxSave.isEmpty();
    if (sms_ ? smsBos : bos()) {
        kutu(T("Filtrelenmiş kayıt bulunamadı."), "Dikkat", 0x30);
        return;
    }
    const double bl = sms_ ? f(RxSave, "BLCRKODU").asFloat() : f(D_Cari->Cari_Ara2_Ds, "BLCRKODU").asFloat();
    if (!carif::CariYukle(bl)) return;
    if (CariKartAcik) {
        // the card beneath takes the chosen account
        ZincirKapat = true;
        FormDonusKodu = 11;
        close();
        return;
    }
    // 13 is set before opening and compared afterwards: if the card form changed it and
    // ZincirKapat is set, the chain is closing and this list closes too.
    FormDonusKodu = 13;
    if (!carif::CariKartiAc()) return;
    if (FormDonusKodu != 13 && ZincirKapat) {
        close();
        return;
    }
    // The card may have been edited, so the list is read again. The groups are reloaded as well,
    // and the group text is put back because reloading the combo would lose it.
    SpeedButton1Click();
    const QString g = ComboGRUBU->currentText();
    CariGrupComboYukle(*ComboGRUBU);
    ComboGRUBU->setEditText(g);
    ZincirKapat = false;
}

void TF_CariKartlarF::TopluHarExecute() {
    if (bos()) {
        kutu(T("Filtrelenmiş kayıt bulunamadı."), "Dikkat", 0x30);
        return;
    }
    if (SayilanKayit() > 3000) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Toplu Cari Hareketine maximum 3000 cari aktarabilirsiniz."));
        return;
    }
    QWidget* w = nullptr;
    // The callback receives the bulk form and passes it the filtered dataset itself, not a copy,
    // with the number from the status label. A form of another type is left alone.
    FormHazirlaGoster(ZtFormClassOf<TK_TopluCrGr>(), w, [this](QWidget* form) {
        if (auto* t = qobject_cast<TK_TopluCrGr*>(form)) t->FiltreAktar(D_Cari->Cari_Ara2_Ds, StatusBar1, SayilanKayit());
    });
}

void TF_CariKartlarF::YazdirExecute() {
    // Guards calls that do not come through the button, since formShow disables the action where
    // the report form is not registered.
    if (!Yazdir->isEnabled()) return;
    if (bos()) {
        kutu(T("Filtrelenmiş kayıt bulunamadı."), "Dikkat", 0x30);
        return;
    }
    ozelrapor::DizaynOnizle(QStringLiteral("CariKartlar.lrd"));
}

void TF_CariKartlarF::IQGrap4Click() {
    // The filter run is handed over as a callback, so the approval code can have the list read
    // again once the rows have changed.
    if (D_Cari) carif::OnayKoduVerListe([this] { SpeedButton1Click(); }, D_Cari->Cari_Ara2_Ds);
}

// Has the records of the current query counted by key and writes the number in plain digits. It
// has to stay that way, because SayilanKayit parses the label: a text with separators would read
// as 0.
void TF_CariKartlarF::KayitSayisiClick() {
    if (!D_Cari || !ZtGenel1) return;
    StatusPanel2->setText(
        QString::number(ZtGenel1->KayitSayisiAl1(D_Cari->Cari_Ara2_Ds, QStringLiteral("CARI"), QStringLiteral("BLCRKODU"))));
}
