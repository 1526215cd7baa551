/*
 * Shows the day-end report form and drives its computation, which itself lives in gunsonu. The
 * constructor builds two pages over the memory tables Genel_T and Bakiye_T, and the first show
 * fills the money and user lists and loads AYAR2. A run posts and re-reads AYAR2, copies the
 * widgets into a Secim, fills the daily table, then hands its sums to the balance table, and in
 * local money ends by offering the closing. Yesterday's balance is edited straight in D_Genel's
 * shared Ayar2_Ds, so a pending edit has to be posted before a run re-reads it and before the form
 * closes. The registration at the end lets the menu and the error handler reach the form by name.
 */
#include "reporting/lists/dayend/K_GunlukMizanU.h"

#include "company/D_Sirket.h"
#include "core/general/ZtFormStorage.h"
#include "core/general/ZtGenel.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeFormu.h"
#include "reporting/lists/dayend/GunSonu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "core/general/ZtFormClass.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/mainwindow/OzelRaporGiris.h"
#include "shell/mainwindow/RaporSecim.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/HataYakala.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtColor.h"
#include "ui/controls/ZtDBComboBox.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"
#include "ui/grid/ZtGridRow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using finansform::adli;
using finansform::eylem;
using finansform::sinirda;

namespace {
// Falls back to the source text while ZtGenel1 does not exist, so captions can be built without
// the translator.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
// Reads one field of the current AYAR row. A missing D_Genel or a closed dataset gives an empty
// string, so callers cannot tell that from an empty setting.
QString ayar(const char* n) {
    return D_Genel && D_Genel->Ayar_Ds.active() ? D_Genel->Ayar_Ds.fieldByName(QLatin1String(n)).asString() : QString();
}
// The boxes the form storage keeps between openings (not CheckIRS).
const char* const kSaklananlar[] = {"CheckKASA",  "CheckSLIP",  "CheckSLIP2", "CheckALCEK", "CheckALSEN",
                                    "CheckGLHVL", "CheckKKARTI", "CheckVRCEK", "CheckVRSEN", "CheckGDHVL",
                                    "CheckBNNK",  "CheckFAT",   "CheckBKY",   "CheckDETAY", "CheckBAKIYE"};
// Shared by both grids with different meanings: in the daily grid it marks ordinary coded rows, in
// the balance grid the MASTER rows.
constexpr ztcolor::TColor kAcikSari = 11859442;
// An invalid date becomes a null variant, so the date field is left without a value, in line with
// Secim, where an invalid date sets no bound.
QVariant gunTarihi(const QDateEdit* e) {
    const QDate d = finansform::tarih(e);
    return d.isValid() ? QVariant(d) : QVariant();
}
} // namespace

// The order matters: the tables get their fields first, the widgets come next, then the actions
// that the buttons are tied to, and last the default values and the form storage.
TK_GunlukMizanF::TK_GunlukMizanF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_GunlukMizanF"));
    Genel_T.name = QStringLiteral("Genel_T");
    Bakiye_T.name = QStringLiteral("Bakiye_T");
    // The fields have to exist from here on, because a run sets their displayFormat through
    // fieldByName before gunsonu opens the tables.
    gunsonu::Tablolar(Genel_T, Bakiye_T);
    // Stamps the date range into every row inserted into Genel_T. The editors are read at the
    // moment of the insert, not now, so setting the handler before they are built is fine as long
    // as no row is inserted until then.
    Genel_T.afterInsert = [this](db::DataSet& d) {
        d.fieldByName(QStringLiteral("BSL_TARIH")).setValue(gunTarihi(DateTARIH1));
        d.fieldByName(QStringLiteral("BTS_TARIH")).setValue(gunTarihi(DateTARIH2));
    };
    if (D_Genel) Ayar2_S.setDataSet(&D_Genel->Ayar2_Ds);

    resize(900, 600);
    auto* ana = new QVBoxLayout(this);
    ZTFormHeader1 = adli(new TZTFormHeader(this), "ZTFormHeader1");
    ZTFormHeader1->SetTitle(T("Gün Sonu Raporu"));
    ana->addWidget(ZTFormHeader1);
    auto* arac = adli(new QToolBar(this), "ToolBar1");
    // The text given here is provisional: setDefaultAction further down replaces it with the text
    // of the action.
    const auto dugme = [&](const char* ad, const char* metin) {
        auto* b = adli(new QToolButton(arac), ad);
        b->setText(T(metin));
        arac->addWidget(b);
        return b;
    };
    SpeedBul = dugme("SpeedBul", "Yazdır");
    ToolButton2 = dugme("ToolButton2", "Bakiye Yazdır");
    SpeedAltGrup = dugme("SpeedAltGrup", "Özel Yazdır");
    ToolButton1 = dugme("ToolButton1", "Kapat");
    ana->addWidget(arac);

    PageControl2 = adli(new QTabWidget(this), "PageControl2");
    ana->addWidget(PageControl2, 1);
    const auto sayfa = [](QTabWidget* p, const char* ad, const char* baslik) {
        auto* w = adli(new QWidget(p), ad);
        p->addTab(w, T(baslik));
        return w;
    };
    const auto kutu = [](QWidget* ust, QLayout* l, const char* ad, const char* metin) {
        auto* c = adli(new QCheckBox(T(metin), ust), ad);
        l->addWidget(c);
        return c;
    };
    using finansform::tarihKutusu;

    // daily page: the filters beside the grid
    TabSheet3 = sayfa(PageControl2, "TabSheet3", "Günlük İşlemler");
    auto* g1 = new QHBoxLayout(TabSheet3);
    PageControl3 = adli(new QTabWidget(TabSheet3), "PageControl3");
    TabSheet4 = sayfa(PageControl3, "TabSheet4", "Filtreleme");
    auto* f1 = new QVBoxLayout(TabSheet4);
    auto* tarihG = adli(new QGroupBox(T(" Mizan Tarihi "), TabSheet4), "GroupBox1");
    auto* tl = new QGridLayout(tarihG);
    tl->addWidget(new QLabel(T("Tarihinden"), tarihG), 0, 0);
    DateTARIH1 = tarihKutusu(tarihG, "DateTARIH1");
    tl->addWidget(DateTARIH1, 0, 1);
    tl->addWidget(new QLabel(T("Tarihine"), tarihG), 1, 0);
    DateTARIH2 = tarihKutusu(tarihG, "DateTARIH2");
    tl->addWidget(DateTARIH2, 1, 1);
    f1->addWidget(tarihG);
    CheckKASA = kutu(TabSheet4, f1, "CheckKASA", "Kasa Detaylarını göster");
    CheckSLIP = kutu(TabSheet4, f1, "CheckSLIP", "Slip Detaylarını göster");
    CheckSLIP2 = kutu(TabSheet4, f1, "CheckSLIP2", "Hareket olarak göster");
    CheckALCEK = kutu(TabSheet4, f1, "CheckALCEK", "Aln.Çek Detaylarını göster");
    CheckALSEN = kutu(TabSheet4, f1, "CheckALSEN", "Aln.Senet Detaylarını göster");
    CheckGLHVL = kutu(TabSheet4, f1, "CheckGLHVL", "Gelen Hvl.Detaylarını göster");
    CheckKKARTI = kutu(TabSheet4, f1, "CheckKKARTI", "K.Kartı Detaylarını göster");
    CheckVRCEK = kutu(TabSheet4, f1, "CheckVRCEK", "Vrln.Çek Detaylarını göster");
    CheckVRSEN = kutu(TabSheet4, f1, "CheckVRSEN", "Vrln.Senet Detaylarını göster");
    CheckGDHVL = kutu(TabSheet4, f1, "CheckGDHVL", "Giden Hvl.Detaylarını göster");
    CheckBNNK = kutu(TabSheet4, f1, "CheckBNNK", "Banka Nakit Dty.göster");
    CheckFAT = kutu(TabSheet4, f1, "CheckFAT", "Fatura Detaylarını göster");
    CheckIRS = kutu(TabSheet4, f1, "CheckIRS", "İrsaliye Detaylarını göster");
    CheckBKY = kutu(TabSheet4, f1, "CheckBKY", "Bakiyesiz hesapları göster");
    Label1 = adli(new QLabel(T("Fatura ve irsaliyelerde, cari harekete işlenenler rapora dahil edilmektedir."), TabSheet4),
                  "Label1");
    Label1->setWordWrap(true);
    f1->addWidget(Label1);
    f1->addStretch();
    g1->addWidget(PageControl3);
    ZTRXDBGrid2 = adli(new TZTRXDBGrid(TabSheet3), "ZTRXDBGrid2");
    ZTRXDBGrid2->SetReadOnly(true);
    ZTRXDBGrid2->SetDataSource(&Genel_S);
    ZTRXDBGrid2->SetColumns({{QStringLiteral("TARIHI"), T("Tarihi")},
                             {QStringLiteral("ACIKLAMA"), T("Açıklama")},
                             {QStringLiteral("GELIR"), T("Gelir")},
                             {QStringLiteral("GIDER"), T("Gider")}});
    g1->addWidget(ZTRXDBGrid2, 1);

    // balance page
    TabSheet5 = sayfa(PageControl2, "TabSheet5", "Genel Bakiyeler");
    auto* g2 = new QHBoxLayout(TabSheet5);
    PageControl4 = adli(new QTabWidget(TabSheet5), "PageControl4");
    TabSheet6 = sayfa(PageControl4, "TabSheet6", "Filtreleme");
    auto* f2 = new QVBoxLayout(TabSheet6);
    auto* vadeG = adli(new QGroupBox(T(" Slip/K.Kartı için Vade Tarihi "), TabSheet6), "GroupBox2");
    auto* vl = new QHBoxLayout(vadeG);
    vl->addWidget(new QLabel(T("Tarihine"), vadeG));
    DateEdit2 = tarihKutusu(vadeG, "DateEdit2");
    vl->addWidget(DateEdit2);
    f2->addWidget(vadeG);
    CheckDETAY = kutu(TabSheet6, f2, "CheckDETAY", "Detayları göster");
    CheckBAKIYE = kutu(TabSheet6, f2, "CheckBAKIYE", "Bakiyesiz Hesapları Göster");
    f2->addStretch();
    g2->addWidget(PageControl4);
    ZTRXDBGrid3 = adli(new TZTRXDBGrid(TabSheet5), "ZTRXDBGrid3");
    ZTRXDBGrid3->SetReadOnly(true);
    ZTRXDBGrid3->SetDataSource(&Bakiye_S);
    ZTRXDBGrid3->SetColumns({{QStringLiteral("ACIKLAMA"), T("Açıklama")},
                             {QStringLiteral("BORC"), T("Borç")},
                             {QStringLiteral("ALACAK"), T("Alacak")},
                             {QStringLiteral("BAKIYE"), T("Bakiye")},
                             {QStringLiteral("BTR"), T("B/A/S")}});
    g2->addWidget(ZTRXDBGrid3, 1);

    // bottom panel: money, user, yesterday's balance, the buttons
    auto* alt = new QHBoxLayout;
    alt->addWidget(new QLabel(T(" Para Birimi"), this));
    ComboPRBR = adli(new QComboBox(this), "ComboPRBR");
    ComboPRBR->installEventFilter(this);
    alt->addWidget(ComboPRBR);
    alt->addWidget(new QLabel(T("Personel"), this));
    ComboKAYDEDEN = adli(new QComboBox(this), "ComboKAYDEDEN");
    // Editable, so that the single blank that stands for everybody can be set as text even when
    // the list has no such entry.
    ComboKAYDEDEN->setEditable(true);
    ComboKAYDEDEN->setToolTip(T("Kaydeden Personel"));
    alt->addWidget(ComboKAYDEDEN);
    auto* dunG = adli(new QGroupBox(T(" Dünün Bakiyesi (KPB) "), this), "GroupBox3");
    auto* dl = new QHBoxLayout(dunG);
    // Both controls are bound to the AYAR2 row. Typing here therefore changes the shared dataset,
    // and the value reaches the database with the post in IQGrap1Click or done.
    CalcBKY = finansform::bagla(new TJvDBCalcEdit(dunG), "CalcBKY", &Ayar2_S, "GUNSONU_BAKIYE");
    ComboBTR = finansform::bagla(new TZtDBComboBox(dunG), "ComboBTR", &Ayar2_S, "GUNSONU_BTR");
    ComboBTR->addItems({T("Borç"), T("Alacak"), T("Sıfır")});
    dl->addWidget(CalcBKY);
    dl->addWidget(ComboBTR);
    alt->addWidget(dunG);
    IQGrap1 = adli(new QPushButton(T("Filtrele"), this), "IQGrap1");
    IQGrap1->setToolTip(T("Filtrele (F2)"));
    IQGrap2 = adli(new QPushButton(T("Hepsi"), this), "IQGrap2");
    IQGrap2->setToolTip(T("Kayıtları göster (F3)"));
    IQGrap3 = adli(new QPushButton(T("Temizle"), this), "IQGrap3");
    IQGrap3->setToolTip(T("Temizle (Alt+T)"));
    for (QPushButton* b : {IQGrap1, IQGrap2, IQGrap3}) {
        // In a dialog, an auto-default button reacts to Enter pressed in another field, which here
        // would start a run or reset the filters.
        b->setAutoDefault(false);
        alt->addWidget(b);
    }
    ana->addLayout(alt);
    StatusBar1 = adli(new QStatusBar(this), "StatusBar1");
    ana->addWidget(StatusBar1);

    Filtrele = eylem(this, "Filtrele", "Filtrele", QKeySequence(Qt::Key_F2), [this] { IQGrap1Click(); });
    // Resets the filters first, so the run covers today, the local money and all users, whatever
    // was chosen before. CheckSLIP2 is the exception, since Temizle does not touch it.
    Hepsi = eylem(this, "Hepsi", "Hepsi", QKeySequence(Qt::Key_F3), [this] {
        Temizle();
        IQGrap1Click();
    });
    Temizle1 = eylem(this, "Temizle1", "Temizle", QKeySequence(Qt::ALT | Qt::Key_T), [this] { Temizle(); });
    Yazdir1 = eylem(this, "Yazdir1", "Yazdır", QKeySequence(Qt::Key_F4), [this] { YazdirExecute("GunSonu.lrd"); });
    Yazdir2 = eylem(this, "Yazdir2", "Bakiye Yazdır", QKeySequence(Qt::CTRL | Qt::Key_F4),
                    [this] { YazdirExecute("GenelBakiyeler.lrd"); });
    OzelYazdir = eylem(this, "OzelYazdir", "Özel Yazdır", QKeySequence(), [this] {
        if (OzelYazdir->isEnabled()) ozelrapor::OrtakYazdirMenusuAc(SpeedAltGrup);
    });
    Kapat = eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    // The push buttons trigger the actions instead of calling the methods, so a click and its
    // shortcut take the same path.
    connect(IQGrap1, &QPushButton::clicked, Filtrele, &QAction::trigger);
    connect(IQGrap2, &QPushButton::clicked, Hepsi, &QAction::trigger);
    connect(IQGrap3, &QPushButton::clicked, Temizle1, &QAction::trigger);
    // With a default action the tool button takes its text and enabled state from the action.
    // FormShow thus has to switch just the actions, and the buttons follow.
    SpeedBul->setDefaultAction(Yazdir1);
    ToolButton2->setDefaultAction(Yazdir2);
    SpeedAltGrup->setDefaultAction(OzelYazdir);
    ozelrapor::OrtakYazdirMenusuBagla(SpeedAltGrup);
    ToolButton1->setDefaultAction(Kapat);

    // Colours a daily row by the first rule that fits; selected cells keep the grid's own colours.
    // MASTER rows are red unless DURUM is 128 or 168. Then HAREKET rows and codes outside 1 to 180
    // are white, and the rest get kAcikSari. So a MASTER row with DURUM 50 is red, one with 128
    // and no HAREKET falls through to kAcikSari, and a plain row with DURUM 0 is white.
    ZTRXDBGrid2->OnGetCellParams = [](TZTRXDBGrid& g, db::Field*, TZtCellParams& p, bool secili) {
        if (secili) return;
        const std::optional<TZtGridRow> r = TZtGridRow::Painted(g);
        if (!r) return;
        const int durum = r->AsInteger("DURUM");
        if (r->Value("MASTER").toBool() && durum != 128 && durum != 168) {
            p.Background = ztcolor::clRed;
            p.FontColor = ztcolor::clWhite;
        } else if (durum <= 0 || durum > 180 || r->Value("HAREKET").toBool()) {
            p.Background = ztcolor::clWhite;
            p.FontColor = ztcolor::clBlack;
        } else {
            p.Background = kAcikSari;
            p.FontColor = ztcolor::clBlack;
        }
    };
    // The rules differ from the daily grid: MASTER rows take kAcikSari whatever their DURUM, and
    // red is left for the remaining rows with DURUM above 1 and no HAREKET. A plain row with DURUM
    // 1 is white, one with DURUM 2 is red.
    ZTRXDBGrid3->OnGetCellParams = [](TZTRXDBGrid& g, db::Field*, TZtCellParams& p, bool secili) {
        if (secili) return;
        const std::optional<TZtGridRow> r = TZtGridRow::Painted(g);
        if (!r) return;
        if (r->Value("MASTER").toBool()) {
            p.Background = kAcikSari;
            p.FontColor = ztcolor::clBlack;
        } else if (r->AsInteger("DURUM") <= 1 || r->Value("HAREKET").toBool()) {
            p.Background = ztcolor::clWhite;
            p.FontColor = ztcolor::clBlack;
        } else {
            p.Background = ztcolor::clRed;
            p.FontColor = ztcolor::clWhite;
        }
    };

    setWindowState(Qt::WindowMaximized);
    FormKonumAyarla(this);
    FormRenkAyarla(this);
    // Runs before the form storage exists, so restored box states land on top of these defaults.
    // ComboPRBR is still empty at this point; its entry is chosen in FormShow.
    Temizle();
    FormStorage1 = adli(new TZtFormStorage(this), "FormStorage1");
    // Each name becomes a property path such as "CheckKASA.checked". It must match the object name
    // given to the box above, so renaming a box means changing kSaklananlar too. CheckIRS is not
    // stored and starts checked from Temizle.
    for (const char* k : kSaklananlar) FormStorage1->StoredProps << QString::fromLatin1(k) + QStringLiteral(".checked");
}

// Qt deletes the child widgets in the base class destructor, after the data source members of this
// class are gone. Detaching the controls first keeps them from reaching into destroyed sources.
TK_GunlukMizanF::~TK_GunlukMizanF() {
    ZTRXDBGrid2->SetDataSource(nullptr);
    ZTRXDBGrid3->SetDataSource(nullptr);
    CalcBKY->SetDataSource(nullptr);
    ComboBTR->SetDataSource(nullptr);
}

// Puts the filters back to their defaults: today for all three dates, the local money, everybody,
// and the boxes checked. CheckSLIP2 keeps its state, and neither the tables nor yesterday's
// balance in AYAR2 are touched.
void TK_GunlukMizanF::Temizle() {
    const QDate bugun = QDate::currentDate();
    for (QDateEdit* e : {DateTARIH1, DateTARIH2, DateEdit2}) finansform::tarihYaz(e, bugun);
    const QString simge = ayar("PARA_SIMGE");
    const int i = ComboPRBR->findText(simge);
    // If the local symbol is not in the list, findText gives -1 and the current choice stays.
    if (i >= 0) ComboPRBR->setCurrentIndex(i);
    ComboKAYDEDEN->setCurrentText(QStringLiteral(" "));
    for (QCheckBox* c : {CheckKASA, CheckSLIP, CheckALCEK, CheckALSEN, CheckGLHVL, CheckKKARTI, CheckVRCEK, CheckVRSEN,
                         CheckGDHVL, CheckBNNK, CheckFAT, CheckIRS, CheckBKY, CheckDETAY, CheckBAKIYE})
        c->setChecked(true);
}

// Qt can send a show event more than once in a form's life, so the flag limits FormShow to the
// first. It is set before the call, so a failing FormShow is not repeated on the next show.
void TK_GunlukMizanF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (gosterildi_) return;
    gosterildi_ = true;
    platform::runAtBoundary([this] {
        FormShow();
        return true;
    });
}

// Fills what depends on the settings and the database, which the constructor leaves empty.
// Refilling ComboPRBR here drops its earlier entries, so the local money is selected again by
// index.
void TK_GunlukMizanF::FormShow() {
    finansform::baslikAl(this);
    ComboKullaniciAktar(ComboKAYDEDEN);
    ComboKAYDEDEN->setCurrentText(QStringLiteral(" "));
    const QString simge = ayar("PARA_SIMGE");
    ComboPRBR->clear();
    if (ayar("DVZKUL") == QLatin1String("1")) ComboDovizAktarBos(*ComboPRBR);
    // Entry 0 is overwritten with the local symbol, or added when the list is empty, so the first
    // choice is the local money in both cases. Because Secim::Yerel compares this text with
    // PARA_SIMGE, both have to come from the same setting.
    if (ComboPRBR->count() > 0) ComboPRBR->setItemText(0, simge);
    else ComboPRBR->addItem(simge);
    ComboPRBR->setCurrentIndex(0);
    PageControl2->setCurrentWidget(TabSheet3);
    DateTARIH1->setFocus();
    CalcBKY->SetDisplayFormat(KpbDisplayFormat);
    CalcBKY->SetDecimalPlaces(KpbHassasiyeti);
    // Loads the row behind CalcBKY and ComboBTR, so yesterday's balance is on view before the
    // first run.
    if (ZtGenel1 && D_Genel) ZtGenel1->SQLCalistir2(D_Genel->Ayar2_Ds, QStringLiteral("SELECT * FROM AYAR2"));
    // printing stays off while the layout printer is not there
    const bool yazici = anamenu::Kayitli(QStringLiteral("TOzelRaporF"));
    Yazdir1->setEnabled(yazici);
    Yazdir2->setEnabled(yazici);
    OzelYazdir->setEnabled(static_cast<bool>(ozelrapor::Kayit().Yukle));
}

// Returning true consumes the key, so typing cannot change the selection. Shortcuts such as F2
// still work with the focus here, because Qt matches them before it sends a KeyPress.
bool TK_GunlukMizanF::eventFilter(QObject* o, QEvent* e) {
    // the money is only chosen from the list
    if (o == ComboPRBR && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) return true;
    return TZtFormBaseF::eventFilter(o, e);
}

// Copies every filter into a plain value, so the computation does not depend on the widgets while
// it runs. The method hides the struct's name inside this class, hence the gunsonu:: prefix on the
// type.
gunsonu::Secim TK_GunlukMizanF::Secim() const {
    gunsonu::Secim s;
    s.Tarih1 = finansform::tarih(DateTARIH1);
    s.Tarih2 = finansform::tarih(DateTARIH2);
    s.ParaBirimi = ComboPRBR->currentText();
    s.YerelSimge = ayar("PARA_SIMGE");
    s.Kaydeden = ComboKAYDEDEN->currentText();
    s.Kasa = CheckKASA->isChecked();
    s.Slip = CheckSLIP->isChecked();
    s.SlipHareket = CheckSLIP2->isChecked();
    s.AlCek = CheckALCEK->isChecked();
    s.AlSen = CheckALSEN->isChecked();
    s.GlHvl = CheckGLHVL->isChecked();
    s.KKarti = CheckKKARTI->isChecked();
    s.VrCek = CheckVRCEK->isChecked();
    s.VrSen = CheckVRSEN->isChecked();
    s.GdHvl = CheckGDHVL->isChecked();
    s.BankaNakit = CheckBNNK->isChecked();
    s.Fatura = CheckFAT->isChecked();
    s.Irsaliye = CheckIRS->isChecked();
    s.Bakiyesiz = CheckBKY->isChecked();
    s.Vade = finansform::tarih(DateEdit2);
    s.Detay = CheckDETAY->isChecked();
    s.BakiyesizHesap = CheckBAKIYE->isChecked();
    s.DununBakiye = CalcBKY->Value();
    // The side is taken from the field, not from the combo's text. Without an open AYAR2 row it
    // stays empty.
    if (D_Genel && D_Genel->Ayar2_Ds.active() && !D_Genel->Ayar2_Ds.isEmpty())
        s.DununBtr = D_Genel->Ayar2_Ds.fieldByName(QStringLiteral("GUNSONU_BTR")).asString();
    s.KpbOnd = KpbHassasiyeti;
    s.DvzOnd = DvzHassasiyeti;
    return s;
}

// Gives the error handler access to the tables by component name. The pointer refers to a member
// of this form and is valid only as long as the form lives; an unknown name gives null.
db::DataSet* TK_GunlukMizanF::Veri(const QString& Ad) {
    if (Ad == QLatin1String("Genel_T")) return &Genel_T;
    if (Ad == QLatin1String("Bakiye_T")) return &Bakiye_T;
    return nullptr;
}

// Undoes what IQGrap1Click set up: the disabled controls, the progress bar and the disabled
// window. It has to run once per run, on success and on failure alike, or the grids stay frozen
// and the form locked. Clearing Gauge makes the next run create a new bar.
void TK_GunlukMizanF::ilerlemeBitir() {
    Genel_T.enableControls();
    Bakiye_T.enableControls();
    delete Gauge;
    Gauge = nullptr;
    TZtGenelCmp::StatusBarRefresh(StatusBar1);
    setEnabled(true);
}

// One complete run, in a fixed order: save and reload AYAR2, copy the filters, compute, restore
// the window, then ask about the closing.
void TK_GunlukMizanF::IQGrap1Click() {
    TZtAdQuery& ayar2 = D_Genel->Ayar2_Ds;
    // A balance still being edited must be posted before the SELECT below, which would otherwise
    // lose it. The copy of the filters comes after both, so the run works with the stored value.
    if (TZtGenelCmp::DsKontrol(ayar2, dksEditInsert)) ayar2.post();
    ZtGenel1->SQLCalistir2(ayar2, QStringLiteral("SELECT * FROM AYAR2"));
    if (PageControl2->currentWidget() == TabSheet5) ZTRXDBGrid3->setFocus();
    const gunsonu::Secim s = Secim();

    // The progress step calls processEvents, which also delivers user input. With the window
    // disabled, a click or F2 cannot start a second run inside this one.
    setEnabled(false);
    if (!Gauge) Gauge = adli(new QProgressBar(StatusBar1), "Gauge");
    Gauge->show();
    const gunsonu::Ilerleme ilerleme{
        [this](const QString& m) { TZtGenelCmp::SBarProgressOlst(Gauge, StatusBar1, 0, m); },
        [this](int n) { Gauge->setMaximum(n); },
        [this] {
            Gauge->setValue(Gauge->value() + 1);
            QApplication::processEvents();
        }};
    // Keeps the grids from following every inserted row during the fill; ilerlemeBitir turns them
    // on again.
    Genel_T.disableControls();
    Bakiye_T.disableControls();
    try {
        // Amounts in the local money and in a foreign one have their own formats, so the format is
        // set anew for each run from the chosen money.
        const QString bicim = s.Yerel() ? KpbDisplayFormat : DvzDisplayFormat;
        for (const char* a : {"GELIR", "GIDER"}) Genel_T.fieldByName(QLatin1String(a)).displayFormat = bicim;
        for (const char* a : {"BORC", "ALACAK", "BAKIYE"}) Bakiye_T.fieldByName(QLatin1String(a)).displayFormat = bicim;
        // Has to come before Bakiyeler, which needs these per-code sums. They are taken before the
        // filters, so unchecking a box hides daily rows without changing the sums passed on.
        const gunsonu::Toplamlar t = gunsonu::Gunluk(D_Genel->Lumora_DB, s, Genel_T, ilerleme);
        gunsonu::Bakiyeler(D_Genel->Lumora_DB, s, t, Bakiye_T, ilerleme);
    } catch (...) {
        // the rows so far stay; no closing is offered for an incomplete total
        ilerlemeBitir();
        // Rethrown after the window is usable again, so the caller still learns of the error and
        // the closing question below is skipped.
        throw;
    }
    ilerlemeBitir();
    // Yesterday's balance is kept in local money, so a run in another currency ends without the
    // question. It is asked after ilerlemeBitir, when the grids already show the total to be
    // closed.
    if (s.Yerel() && ZtGenel1->MesajYESNO(T("Gün Sonu Kapatma işlemi yapılsın mı?"), 0, 32) == mrYes)
        gunsonu::Kapat(Bakiye_T, ayar2);
}

// Repeats the check that FormShow used to enable the actions, so the preview is not requested
// without the registered printer form, however this method is reached.
void TK_GunlukMizanF::YazdirExecute(const char* Dosya) {
    if (!anamenu::Kayitli(QStringLiteral("TOzelRaporF"))) return;
    ozelrapor::DizaynOnizle(QString::fromLatin1(Dosya));
}

// Ayar2_Ds belongs to D_Genel and outlives this form, so an edit left open would stay pending
// there after closing. Returning without the base call is what keeps the form open; with nothing
// being edited, the post is skipped and closing goes on.
void TK_GunlukMizanF::done(int r) {
    // a typed yesterday's balance is saved; a failed save keeps the form open
    if (!platform::runAtBoundary([] {
            TZtAdQuery& ayar2 = D_Genel->Ayar2_Ds;
            if (TZtGenelCmp::DsKontrol(ayar2, dksEditInsert)) ayar2.post();
            return true;
        }))
        return;
    TZtFormBaseF::done(r);
}

// Registers the form class under its name with the menu, and the lookups for the same name with
// the error handler. It needs no instance of the form.
void GunSonuFormuKaydet() {
    const QString ad = QStringLiteral("TK_GunlukMizanF");
    anamenu::FormKaydet(ad, ZtFormClassOf<TK_GunlukMizanF>());
    // Searches for the visible form at each call instead of keeping a pointer, so nothing dangles
    // after the form is closed. It gives null when no such window is showing.
    const auto acik = []() -> TK_GunlukMizanF* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TK_GunlukMizanF*>(w); f && f->isVisible()) return f;
        return nullptr;
    };
    // The callbacks hold copies of acik, so they stay usable after this function returns. The two
    // empty braces leave those callbacks unset, and the last one resolves a component name through
    // Veri, giving null while the form is not open.
    hata::FormKaydet(ad, {[acik] { return acik() != nullptr; },
                          {},
                          {},
                          [acik](const QString& Bilesen) -> db::DataSet* {
                              TK_GunlukMizanF* f = acik();
                              return f ? f->Veri(Bilesen) : nullptr;
                          }});
}
