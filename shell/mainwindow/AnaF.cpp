/*
 * Builds the main window with the components the program shares, and runs its start, company
 * change, backup timing and close. The constructor only assembles; the first show or activation
 * posts one event, and its handler creates the modules, opens the login and does the work that
 * needs a connection. The login reaches back through callbacks filled in at the end of the code.
 * Global pointers refer to objects the window owns, so the destructor clears them as it frees
 * those objects. Optional parts hang on function hooks that are tested before use. Session events
 * must be reported while the databases are still connected.
 */
#include "shell/mainwindow/AnaF.h"
#include "platform/Clock.h"
#include "shell/mainwindow/ZtNotifyArayuz.h"
#include "shell/desktop/ZtProjeKisayolForm.h"
#include "ui/filter/ZtFFormExtPopup.h"
#include "ui/filter/ZtFiltre.h"
#include "ui/grid/K_ZtRxDBGridGenelU.h"

#include "company/D_Sirket.h"
#include "company/K_PasswordU.h"
#include "company/Oturum.h"
#include "company/SirketForm.h"
#include "core/data/UThreadStringList.h"
#include "core/general/SQLHelper.h"
#include "core/general/ZtGenel.h"
#include "core/util/EssException.h"
#include "core/util/TextLines.h"
#include "platform/db/Field.h"
#include "shell/menu/AnaMenu.h"
#include "shell/settings/AyarIni.h"
#include "shell/settings/AyarVarsayilan.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/GenelRutinler.h"
#include "shell/services/HataYakala.h"
#include "shell/services/KurDownloadU.h"
#include "platform/AppException.h"
#include "platform/db/Error.h"
#include "platform/sound/SesCalici.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/K_TessaroGenelForm.h"
#include "ui/controls/ZtDBNavigator.h"
#include "shell/services/Klasor.h"
#include "shell/mainwindow/RaporSecim.h"
#include "shell/mainwindow/RaporVerileri.h"
#include "shell/mainwindow/CevrimiciArayuz.h"
#include "shell/mainwindow/EFaturaArayuz.h"
#include "shell/mainwindow/GibGuncelleme.h"
#include "shell/mainwindow/AnaFHizmetleri.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/K_YaziciAyarU.h"
#include "shell/services/ZtProjeGenelForm.h"
#include "core/util/ZtImageList.h"
#include "ui/forms/K_PGMenuAramaU.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/sSkinManagerZT.h"
#include "ui/forms/ZtLogFileStack.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <algorithm>
#include <QCloseEvent>
#include <QComboBox>
#include <QShortcut>
#include <QToolButton>
#include <QDate>
#include <QDir>
#include <QTime>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QMessageBox>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QTimer>

// These globals own nothing. The window sets them while it is built and clears them in its
// destructor, so code that can run outside the window's life has to test them first.
TAnaF* AnaF = nullptr;
TZtTessaroGenelCmp* ThreadGenelCmp = nullptr;
TThreadStringList *ThreadStrParams = nullptr, *ThreadSourceDBParams = nullptr;
// IlkAcilis stays true until the deferred start has passed the login, and a start that ends early
// leaves it true. SirketDegisiyor is true only while irketSeimi1Click moves the connections to
// another company.
bool IkinciKopya = false, IlkAcilis = true, SadeceYedekleme = false, SirketDegisiyor = false;
qint16 MesajTipi = 1;
QString MposDosyaYolu;
QWidget* K_FiltreFormF = nullptr;

namespace anaf {

namespace {
// The list is a function-local static, so it is built on first use. A module that registers itself
// during static initialisation therefore finds a live list, whatever the order of the translation
// units.
QList<std::pair<QString, ModulFabrikasi>>& kayitlar() {
    static QList<std::pair<QString, ModulFabrikasi>> k;
    return k;
}
// Modules are created in this order, not in the order they registered, and are freed in the same
// order. A registered name that is absent from this table is never created.
const char* const kModulSirasi[] = {"D_Cari",   "D_Kasa",   "D_Stok",  "D_Fatura", "D_Irsaliye",
                                    "D_Teklif", "D_Siparis", "D_CekSen", "D_Taksit", "D_Banka",
                                    "D_Servis", "D_Nakliye", "D_Uretim"};
} // namespace

// A repeated name is appended, not replaced. modulleriOlustur then takes the first entry of that
// name and skips the later ones.
void ModulKaydet(const QString& Ad, ModulFabrikasi Fabrika) { kayitlar().append({Ad, std::move(Fabrika)}); }
void ModulKayitlariniTemizle() { kayitlar().clear(); }
std::function<void()> GirisFormuAc, OtoYedekFormuAc;
std::function<bool()> SirketSecimFormuAc;
std::function<void(int)> OturumLoguYaz;
std::function<void(bool)> DosyaDeposunuBagla;
std::function<void(const QStringList&)> BetikProgramlariniAyarla;
// The hook is also called on log-off and when the company database is not connected, then with an
// empty list, so the programs of the previous session do not stay set.
void BetikProgramlariniYukle(bool Acik) {
    if (!BetikProgramlariniAyarla) return;
    BetikProgramlariniAyarla(Acik && D_Sirket && D_Sirket->Sirket_DB.Connected()
                                 ? SirketBetikProgramlari(D_Sirket->Sirket_DB, SeciliSirketKodu)
                                 : QStringList());
}
// Giris is 0 for a log-off and nonzero for a login. Callers report a log-off before they cut the
// year connection and a login after it is up, so the log and the file store can use it on both
// sides.
void OturumOlayi(int Giris) {
    BetikProgramlariniYukle(Giris != 0);
    // the store closes before the session's connection goes and opens after it came
    if (Giris == 0 && DosyaDeposunuBagla) DosyaDeposunuBagla(false);
    if (OturumLoguYaz) OturumLoguYaz(Giris);
    if (Giris != 0 && DosyaDeposunuBagla) DosyaDeposunuBagla(true);
}
// An empty function here makes closeEvent skip the question. The plain message box serves the case
// where ZtGenel1 does not exist, since translation and the program's own box both come from it.
std::function<bool()> KapatmaOnayi = [] {
    const QString text = QStringLiteral("Programı kapatmak istediğinizden emin misiniz?");
    if (!ZtGenel1)
        return QMessageBox::question(nullptr, QStringLiteral("Soru"), text, QMessageBox::Ok | QMessageBox::Cancel) ==
               QMessageBox::Ok;
    // OK/Cancel with the question icon
    return ZtGenel1->MessageBox(ZtGenel1->_(text), ZtGenel1->_(QStringLiteral("Soru")), 0x01 | 0x20) == mrOK;
};
// _Exit ends the process without running destructors or exit handlers, so nothing is saved or
// closed after this call. Because the hook can be replaced by one that returns, code placed after
// a call to it must still be valid.
std::function<void()> ProgramiSonlandir = [] { std::_Exit(0); };
std::function<void(const QString&)> YasamKaydi;
std::function<QWidget*(QWidget*)> FiltreFormuOlustur;
void Kaydet(const QString& Olay) {
    if (YasamKaydi) YasamKaydi(Olay);
}

namespace {
// The QPointer turns null when the form is destroyed elsewhere, for example by its parent.
// GizliForm then makes a new one, and GizliFormlariBirak does not delete it twice.
struct GizliKayit {
    QString ad;
    std::function<QWidget*()> yap;
    QPointer<QWidget> form;
};
QList<GizliKayit>& gizliler() {
    static QList<GizliKayit> g;
    return g;
}
const char* const kGizliSirasi[] = {"TK_CariHrkF", "TK_StokHrF"};
// A name outside the table gets the table's length as its rank: "TK_CariHrkF" gives 0,
// "TK_StokHrF" 1 and any other name 2. With the stable sort, the others follow the known forms in
// the order they registered.
int gizliSira(const QString& ad) {
    for (int i = 0; i < int(std::size(kGizliSirasi)); ++i)
        if (ad == QLatin1String(kGizliSirasi[i])) return i;
    return int(std::size(kGizliSirasi));
}
// The pointer leads into the list itself and holds only until an entry is added or the list is
// sorted. Null means the name is not registered.
GizliKayit* gizliBul(const QString& ad) {
    for (GizliKayit& k : gizliler())
        if (k.ad == ad) return &k;
    return nullptr;
}
} // namespace

// Registering a name again replaces its maker but keeps a form that already exists; the new maker
// is used once that form is gone. The menu is given the name rather than the form, so opening the
// item looks the form up at that moment.
void GizliFormKaydet(const QString& SinifAdi, std::function<QWidget*()> Yap) {
    if (GizliKayit* k = gizliBul(SinifAdi)) k->yap = std::move(Yap);
    else {
        gizliler().append({SinifAdi, std::move(Yap), nullptr});
        std::stable_sort(gizliler().begin(), gizliler().end(),
                         [](const GizliKayit& a, const GizliKayit& b) { return gizliSira(a.ad) < gizliSira(b.ad); });
    }
    anamenu::KaliciFormKaydet(SinifAdi, [SinifAdi] { GizliFormGoster(SinifAdi); });
}

// The form is made on the first request and kept hidden, and later requests return the same one.
// The result is null for an unknown name, and also when there is no maker or the maker returns
// nothing.
QWidget* GizliForm(const QString& SinifAdi) {
    GizliKayit* k = gizliBul(SinifAdi);
    if (!k) return nullptr;
    if (!k->form && k->yap) {
        k->form = k->yap();
        if (k->form) k->form->hide();
        Kaydet(QLatin1Char('+') + SinifAdi);
    }
    return k->form;
}

void GizliFormlariYap() {
    // The loop walks a copy of the list, while GizliForm finds each name again in the live list,
    // where the form pointer has to be stored.
    const QList<GizliKayit> liste = gizliler();
    for (const GizliKayit& k : liste) GizliForm(k.ad);
}

bool GizliFormGoster(const QString& SinifAdi) {
    QWidget* w = GizliForm(SinifAdi);
    if (!w) return false;
    EkranaSigdir(w);
    // A dialog blocks here until it is closed, while another widget is shown and control returns
    // at once. The true result says that the form exists, not how the dialog ended.
    if (auto* d = qobject_cast<QDialog*>(w)) d->exec();
    else w->show();
    return true;
}

// Deletes the forms but leaves their entries and makers registered, so a later GizliForm call
// would build them again. kapat calls this before it frees the modules and cuts the connections.
void GizliFormlariBirak() {
    for (GizliKayit& k : gizliler())
        if (k.form) {
            delete k.form.data();
            Kaydet(QLatin1Char('-') + k.ad);
        }
}

} // namespace anaf

namespace {

// The switch is on only for the text "True" in any letter case. A missing value, an empty one or
// "1" reads as off.
bool ayarEvet(const TZtStorage& s, const char* n) {
    return s.StoredValue1(QString::fromLatin1(n)).toString().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

// A start argument runs its menu item; an item whose form no module
// registered says the form is missing instead of doing nothing.
void menuyuCalistir(TAnaF& ana, const QString& ad) {
    const anamenu::Satir* s = anamenu::SatirBul(ad);
    // A name that SatirBul does not know passes on to MenuCalistir. The message is only for a
    // known item that cannot run.
    if (s && !anamenu::Calisabilir(*s)) {
        ZtGenel1->MesajBilgi(
            ZtGenel1->_(QStringLiteral("%1 bu kurulumda bulunmuyor.")).arg(KisayolHarfiSil(s->Baslik).trimmed()));
        return;
    }
    ana.MenuCalistir(ad);
}

void otoYedekAc() {
    if (anaf::OtoYedekFormuAc) anaf::OtoYedekFormuAc();
    else ZtGenel1->MesajBilgi(ZtGenel1->_(QStringLiteral("Otomatik yedekleme formu bu kurulumda bulunmuyor.")));
}

// A list form's status bar keeps the form's "Button_FiltreKaydet" 20 pixels
// and its own width before its right edge.
void durumCubuguBoyutlandi(QWidget* cubuk) {
    QWidget* form = cubuk ? cubuk->window() : nullptr;
    auto* b = form ? form->findChild<QWidget*>(QStringLiteral("Button_FiltreKaydet")) : nullptr;
    if (!b || !b->parentWidget()) return;
    // The position is worked out in form coordinates and then mapped to the button's parent,
    // because move() takes parent coordinates. With the bar's right edge at 800 and a button 100
    // wide, the form x is 800 - 20 - 100 = 680. The height position is kept.
    const int sag = cubuk->mapTo(form, QPoint(cubuk->width(), 0)).x();
    const int x = b->parentWidget()->mapFrom(form, QPoint(sag - 20 - b->width(), 0)).x();
    b->move(x, b->y());
}

// The start and log-off code takes an open year connection as the sign that somebody is logged in,
// so cutting that connection also counts as ending the session.
bool yilBagli() { return D_Genel && D_Genel->Lumora_DB.Connected(); }

// Gives an empty text when the general data module, its open settings table or the field is
// absent. Callers rely on this: a comparison with "1" then reads as off and toInt() gives 0.
QString ayarText(const char* n) {
    if (!D_Genel || !D_Genel->Ayar_Ds.active()) return {};
    const db::Field* f = D_Genel->Ayar_Ds.findField(QLatin1String(n));
    return f ? f->asString() : QString();
}

void hassasiyetAyarla() {
    if (!D_Genel || !D_Genel->Ayar_Ds.active()) return;
    hassasiyet::Oku(D_Genel->Ayar_Ds);
    // Resolves a module and table name to a live data set. The exchange rate table of D_Genel is
    // answered here directly, and other names go to the registered sets.
    hassasiyet::Uygula([](const QString& m, const QString& d) -> db::DataSet* {
        if (m == QLatin1String("D_Genel") && d == QLatin1String("DovizHr_Ds")) return &D_Genel->DovizHr_Ds;
        return hassasiyet::Kayitli(m, d);
    });
}

// The wait bracket of a long operation: the window is disabled until it ends.
struct Bekle {
    QWidget* form;
    explicit Bekle(QWidget* f) : form(f) {
        form->setEnabled(false);
        form->setStatusTip(QStringLiteral("Lütfen Bekleyiniz..."));
    }
    // Being a destructor, this enables the window again on an early return or an exception as
    // well.
    ~Bekle() {
        form->setEnabled(true);
        form->setStatusTip(QString());
    }
};

} // namespace

TAnaF::TAnaF(const QStringList& Args, QWidget* parent) : QMainWindow(parent), args_(Args) {
    setObjectName(QStringLiteral("AnaF"));
    setMinimumSize(760, 600);
    // Set before formCreate, so that code reached while the window is being built already finds
    // the global.
    AnaF = this;
    formCreate();
    anaf::Kaydet(QStringLiteral("+AnaF"));
}

// The printer is created on the first call and then kept at the same address. ZtRapor1 stores that
// address, so the object must not be replaced while reports can run.
QPrinter& TAnaF::Yazici() {
    if (!yazici_) yazici_ = std::make_unique<QPrinter>();
    return *yazici_;
}

TAnaF::~TAnaF() {
    // the button goes with the children, after this destructor: it must not be made again then
    if (BitBtn1) disconnect(BitBtn1, &QObject::destroyed, this, nullptr);
    // A window closed by the user has already run kapat. This covers a window that is destroyed
    // directly, so that the session is still logged off and the modules are still freed.
    if (!kapatildi_) kapat();
    // the update owns its connections but uses the thread parameters below
    if (jvThreadGib_) jvThreadGib_->WaitFor();
    JvThreadGIB = nullptr;
    jvThreadGib_.reset();
    efatura::GlobalEFaturaBirak();
    if (efatura::MukellefSorguBitir) efatura::MukellefSorguBitir();
    kisayolBirak();
    TGenelArama::FormuBirak();
    SesOynatici = nullptr;
    // FormDestroy
    sqlHelper_.reset();
    logFileStack_.reset(); // gives the handler back before the report goes
    exception_.reset();
    // The handlers come off in the reverse of the order in which formCreate put them on: the stack
    // log, the "err.txt" report, then the window's own. The last one captures this window and must
    // not outlive it.
    platform::setExceptionHandler(oncekiHataIsleyici_);
    // The test leaves the global alone when it has meanwhile been pointed at another component.
    if (ZtGenel1 == genel_.get()) ZtGenel1 = nullptr;
    genel_.reset();
    ThreadStrParams = ThreadSourceDBParams = nullptr;
    threadStr_.reset();
    threadSourceDB_.reset();
    ThreadGenelCmp = nullptr;
    threadGenel_.reset();
    if (K_FiltreFormF && K_FiltreFormF->parent() == this) K_FiltreFormF = nullptr;
    if (AnaF == this) AnaF = nullptr;
    anaf::Kaydet(QStringLiteral("-AnaF"));
}

// Runs once, from the constructor, before anybody is logged in. The order follows the
// dependencies: the general component comes first because most later parts take it, the settings
// come before the values read from them, and the menu before the parts that search it by object
// name. Some failures are collected in baslangicHatalari_ and shown by the deferred start, when
// the window is up.
void TAnaF::formCreate() {
    K_FiltreFormF = anaf::FiltreFormuOlustur ? anaf::FiltreFormuOlustur(this) : nullptr;
    genel_ = std::make_unique<TZtTessaroGenelCmp>(this);
    genel_->setObjectName(QStringLiteral("ZtGenel1"));
    genel_->FormMaximized = false;
    genel_->DBCharSet = QStringLiteral("WIN1254");
    genel_->DBCollate = QStringLiteral("PXW_TURK");
    genel_->MainForm = this;
    ZtGenel1 = genel_.get();
    gridPopup_ = new TZtRxDBGridPopup(this);
    gridPopup_->SetComponent(genel_.get());
    extPopup_ = new TZtFFormExtPopup(this);
    extPopup_->SetComponent(genel_.get(), &genel_->LoginUserName);
    const auto uzun = [](QObject*, const QString& m) { UzunMesajGoster(m); };
    extPopup_->BilgiItemOnClick = uzun;
    extPopup_->GetSQLItemOnClick = uzun;
    threadStr_ = std::make_unique<TThreadStringList>();
    threadSourceDB_ = std::make_unique<TThreadStringList>();
    ThreadStrParams = threadStr_.get();
    ThreadSourceDBParams = threadSourceDB_.get();
    // An existing instance is reused. It has to be there before SetComponent below, which takes
    // the balloon hint, the file search and the navigators from it.
    if (!K_TessaroGenelFormF) K_TessaroGenelFormF = new TK_TessaroGenelFormF(this);
    ActionList1 = this;
    if (efatura::MukellefSorguBaslat) efatura::MukellefSorguBaslat(QString::fromLatin1(anaf::ProgramKodu));
    // date literals of the filters are date only: the server refuses a literal with a time against a DATE column
    genel_->SetComponent(K_TessaroGenelFormF->JvBalloonHint1, K_TessaroGenelFormF->FileSearch1, K_TessaroGenelFormF->Navigator16,
                         K_TessaroGenelFormF->Navigator32, D_Genel ? &D_Genel->Lumora_DB : nullptr, K_FiltreFormF,
                         nullptr, dtDateOrTime, ActionList1, nullptr);
    // The values are defined before Baslat is given the settings file, and both steps must precede
    // the first StoredValue1 call below.
    ayarini::DegerleriTanimla(FSAyar);
    // A settings file that fails is reported when the window is up, before the login.
    baslangicHatalari_ << ayarini::Baslat(FSAyar, VeriIniDizini() + QStringLiteral("Ayar.Ini"));
    MesajTipi = qint16(FSAyar.StoredValue1(QStringLiteral("MESAJ_TIPI")).toInt());
    // The stored value counts from 0 and the display type from 1, so one is added and the result
    // is kept within 1 to 3. A stored 0 gives 1, 2 gives 3 and 7 also gives 3; a text that is not
    // a number reads as 0 and gives 1.
    genel_->FormGosterimTipi =
        TZtFormGosterimTipi(qBound(1, FSAyar.StoredValue1(QStringLiteral("MDI_TURU")).toInt() + 1, 3));
    KurAyarIni = &FSAyar;
    ztRapor_ = std::make_unique<rapor::TZtRapor>();
    ZtRapor1 = ztRapor_.get();
    ZtRapor1->ZtGenel = genel_.get();
    ZtRapor1->Yazici = &Yazici();
    ZtRapor1->SunucuSistemi = TK_YaziciAyarF::SunucuSistemiAyari(FSAyar);
    ZtRapor1->OnGetPrinterIndex = ozelrapor::ZtRapor1GetPrinterIndex;
    ZtRapor1->OnGetPrinterCopies = ozelrapor::ZtRapor1GetPrinterCopies;
    ZtRapor1->FieldList = ozelrapor::RaporAlanListesi();
    ZtRapor1->ParametreList = ozelrapor::RaporParametreListesi();
    ZtRapor1->OnGetDataSet = ozelrapor::ZtRapor1GetDataSet;
    ZtRapor1->OnGetParam = ozelrapor::ZtRapor1GetParam;
    ozelrapor::RaporFormlariniKaydet();
    BitBtn1Kur();
    doviz::formlar().KurDownload = [] {
        QWidget* f = nullptr;
        FormAc<TKurDownloadF>(f);
    };
    hata::AnaFKapat = [this] { close(); };
    GlobalStatusBarResize = durumCubuguBoyutlandi;
    // the main window's player of the event sounds
    auto* ses = new platform::SesCalici(this);
    SesOynatici = [ses](const QString& Dosya) { return ses->cal(Dosya); };
    PikselMmOrani = PikselMmOraniHesapla();
    hata::OturumuKapat = [this] { OturumukapatClick(); };
    TErrRec rec;
    rec.ErrFileName = UygulamaDizini() + QStringLiteral("err.txt");
    rec.MaxLine = 20000;
    rec.PictureDir = genel_->TempDizini();
    rec.AutoSave = true;
    rec.ProgAdVers = QStringLiteral("Lumora ") + ProgramSurumu;
    // the main window's handler first; the report of "err.txt" then comes before it
    oncekiHataIsleyici_ = platform::setExceptionHandler([this](std::exception_ptr e) { ApEvents1Exception(e); });
    exception_ = std::make_unique<EssExceptionClass>(rec);
    exception_->SetActive(true);
    sqlHelper_ = std::make_unique<TSQLHelper>(genel_.get());
    // after the report: an exception passes this log, then "err.txt", then the handler before them
    logFileStack_ = std::make_unique<TZtLogFileStack>();
    logFileStack_->SetComponent(genel_.get(), &ProgramSurumu);
    try {
        logFileStack_->SetActive(true);
    } catch (const std::exception&) {
        // the program runs without the stack log
    }
    // The update job works with this second component instead of the window's own. Its state is a
    // copy that must be refreshed, as irketSeimi1Click does with Assign after a company change.
    threadGenel_ = std::make_unique<TZtTessaroGenelCmp>(this);
    ThreadGenelCmp = threadGenel_.get();
    // the skin of this computer, from the settings folder
    auto* tema = new TsSkinManagerZT(this);
    tema->setObjectName(QStringLiteral("sSkinManager1"));
    tema->ZtGenel = genel_.get();
    tema->SetIniDizini(VeriIniDizini());
    if (anaf::VeritabaniAraciKur)
        anaf::DBBackupRestore = anaf::VeritabaniAraciKur(this, anaf::ZTFBUtil1ODSServer, anaf::ZTFBUtil1ODSClient);
    jvThreadGib_ = std::make_unique<gib::TJvThreadGIB>();
    JvThreadGIB = jvThreadGib_.get();
    // The globals are dereferenced when the job runs, not here. They must therefore stay valid
    // until the destructor has waited for the job to end.
    JvThreadGIB->OnExecute = [](gib::TThGibParams P) {
        gib::Calistir(std::move(P), *ThreadSourceDBParams, *ThreadStrParams, *ThreadGenelCmp);
    };
    // A log line that comes without a connection is dropped.
    gib::LogYaz = [](const QString& m, int seviye, db::Connection* c) {
        if (c) EFaturaLogYaz(m, seviye, c);
    };
    SetCaption();
    SetUygulamaBasligi(windowTitle());
    ServerAyarlariniYukle();
    PanelAnaF = new QWidget(this);
    PanelAnaF->setObjectName(QStringLiteral("PanelAnaF"));
    (new QVBoxLayout(PanelAnaF))->setContentsMargins(0, 0, 0, 0);
    setCentralWidget(PanelAnaF);
    ImageList4 = new TZtImageList(this, 32, 32);
    ImageList4->setObjectName(QStringLiteral("ImageList4"));
    anamenu::ResimleriDoldur(*ImageList4);
    if (!ZtProjeGenelForm1) ZtProjeGenelForm1 = new TZtProjeGenelForm(this);
    ZtProjeGenelForm1->SetComponent(genel_.get(), ImageList4, nullptr, 1, 0);
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // The searches for KlasikMenu1 and Notlar1 below look for objects by name, so they have to
    // come after the menu has been built.
    anamenu::MenuKur(MainMenu1, *this);
    anamenu::YetkiRetMesaji = &TAnaF::YetkiRetMesaji;
    KlasikMenu1 = MainMenu1->findChild<QAction*>(QStringLiteral("KlasikMenu1"));
    ZtPKF = new TZtProjeKisayolForm(this);
    ZtPKF->SetComponent(genel_.get(), ImageList4, 2, 3, MainMenu1, nullptr);
    SpeedButtonGenelMenuArama = new QToolButton(MainMenu1);
    SpeedButtonGenelMenuArama->setObjectName(QStringLiteral("SpeedButtonGenelMenuArama"));
    SpeedButtonGenelMenuArama->setText(QStringLiteral("Genel Menü Arama"));
    SpeedButtonGenelMenuArama->setToolTip(QStringLiteral("Genel Menü Arama (Ctrl+Space)"));
    SpeedButtonGenelMenuArama->setAutoRaise(true);
    connect(SpeedButtonGenelMenuArama, &QToolButton::clicked, this, &TAnaF::GenelMenArama1Click);
    // the bell and the search button at the menu bar's right end
    auto* sag = new QWidget(MainMenu1);
    sag->setObjectName(QStringLiteral("PanelMenuSag"));
    auto* sagYerlesim = new QHBoxLayout(sag);
    sagYerlesim->setContentsMargins(0, 0, 0, 0);
    SpeedButtonNotify = new QToolButton(sag);
    SpeedButtonNotify->setObjectName(QStringLiteral("SpeedButtonNotify"));
    SpeedButtonNotify->setText(QStringLiteral("\U0001F514"));
    SpeedButtonNotify->setAutoRaise(true);
    SpeedButtonNotify->setVisible(false);
    connect(SpeedButtonNotify, &QToolButton::clicked, this, &TAnaF::SpeedButtonNotifyClick);
    sagYerlesim->addWidget(SpeedButtonNotify);
    SpeedButtonGenelMenuArama->setParent(sag);
    sagYerlesim->addWidget(SpeedButtonGenelMenuArama);
    MainMenu1->setCornerWidget(sag);
    // Both the hook and its result may be null, and the bell then stays hidden. The handler is
    // called once by hand after wiring, so the bell starts with the client's present state and
    // does not wait for a change.
    if (anaf::NotifyClientOlustur) {
        ZtNotifyClient = anaf::NotifyClientOlustur(this, genel_.get());
        if (ZtNotifyClient) {
            ZtNotifyClient->OnNotifyChange = [this] { ZtNotifyClientNotifyChange(); };
            ZtNotifyClient->OnNotifyClick = [this](qint64 id, bool f, const QString& u) { ZtNotifyClientNotifyClick(id, f, u); };
            ZtNotifyClient->OnCloseNotifyClick = [this](qint64 id, bool f) { ZtNotifyClientCloseNotifyClick(id, f); };
            SpeedButtonNotify->setVisible(true);
            ZtNotifyClientNotifyChange();
        }
    }
    CevrimiciOlustur();
    TGenelArama::AramaKisayolOlustur(genel_.get(), {}, {}, {});
    genel_->KisayolMenuCaptionAyarla(FSAyar, KlasikMenu1, QStringLiteral("MENU_TIPI"));
    // The result is used at once, so the menu definition must contain a menu with this object
    // name. A second running copy of the program gets the notes menu hidden and disabled, and
    // kapat does not save notes there either.
    Notlar1 = MainMenu1->findChild<QMenu*>(QStringLiteral("Notlar1"));
    Notlar1->menuAction()->setVisible(!IkinciKopya);
    Notlar1->menuAction()->setEnabled(!IkinciKopya);
    aksesuarlariKur();
    GridMenuleriKur();
    ComboEVRAK = new QComboBox(this);
    ComboEVRAK->setObjectName(QStringLiteral("ComboEVRAK"));
    ComboEVRAK->addItems({QStringLiteral(" "), QStringLiteral("Çek"), QStringLiteral("Dekont"), QStringLiteral("Devir"),
                          QStringLiteral("Evrak"), QStringLiteral("Fatura"), QStringLiteral("İrsaliye"),
                          QStringLiteral("Kredi Kartı"), QStringLiteral("Nakit"), QStringLiteral("Senet"),
                          QStringLiteral("Slip"), QStringLiteral("Taksit"), QStringLiteral("Taksit Kart"),
                          QStringLiteral("Virman")});
    ComboEVRAK->setVisible(false);
    auto* gizli = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Space), this);
    gizli->setObjectName(QStringLiteral("GizliTus"));
    connect(gizli, &QShortcut::activated, this, &TAnaF::GizliTus);
    // ZtSr.Ini holds exactly the version text
    try {
        textlines::write(VeriIniDizini() + QStringLiteral("ZtSr.Ini"), {ProgramSurumu});
    } catch (const std::exception& e) {
        baslangicHatalari_ << QString::fromLocal8Bit(e.what());
    }
    {
        // The colour form is built only to run RenkOku and is destroyed at the end of this block
        // without being shown here.
        TK_RenkAyarF renk(this);
        renk.RenkOku();
    }
    // The three dots mean that no company is known yet. SetCaption leaves them out of the title,
    // and the deferred start clears them.
    BtnSirket = new QLabel(QStringLiteral("..."), this);
    BtnSirket->setObjectName(QStringLiteral("BtnSirket"));
    BtnKullanici = new QLabel(this);
    BtnKullanici->setObjectName(QStringLiteral("BtnKullanici"));
    statusBar()->addWidget(BtnSirket, 1);
    statusBar()->addWidget(BtnKullanici, 1);
    anaf::BaslikBolumleriniBagla(BtnSirket, BtnKullanici);
    auto* tarih = new QLabel(this);
    tarih->setObjectName(QStringLiteral("LabelTarih"));
    static const char* const gunler[] = {"Pazar  ", "Pazartesi  ", "Salı  ", "Çarşamba  ",
                                         "Perşembe  ", "Cuma  ", "Cumartesi  "};
    // Qt numbers the days from 1 for Monday to 7 for Sunday, while the table starts with Sunday.
    // The remainder by 7 joins them: Sunday is 7 % 7 = 0 and Monday stays 1. The date is read
    // once, when the window is built.
    const QDate bugun = QDate::currentDate();
    tarih->setText(bugun.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - ") +
                   QString::fromUtf8(gunler[bugun.dayOfWeek() % 7]));
    statusBar()->addPermanentWidget(tarih);
    setWindowState(Qt::WindowMaximized);
}

void TAnaF::SetCaption() {
    const QString surum = ProgramSurumu;
    const QString beta = surum.size() == 11 ? QStringLiteral(" (Beta-%1)").arg(surum.right(2)) : QString();
    QString c = QStringLiteral("DRAVOSEN Lumora ") + surum.left(8) + beta;
    const QString sektor = ayarText("SEKTOR");
    if (!sektor.isEmpty()) c += QStringLiteral(" - ") + sektor;
    if (BtnSirket && BtnSirket->text() != QLatin1String("...") && !BtnSirket->text().isEmpty())
        c += QStringLiteral("  -  ") + BtnSirket->text();
    setWindowTitle(c);
}

// Activation and the timer of the first show can both arrive here, and the flag lets only one of
// them post the event. Posting instead of calling lets the current window event finish before a
// modal login can open.
void TAnaF::baslangiciIste() {
    if (!IlkAcilis || baslangicBasladi_) return;
    baslangicBasladi_ = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(QEvent::User + ZT_WM_ERTELENMIS_BASLANGIC)));
}

bool TAnaF::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) baslangiciIste();
    if (e->type() == QEvent::Show && !gosterildi_) {
        gosterildi_ = true;
        // Without a window manager no activation follows the first show.
        QTimer::singleShot(AktivasyonBeklemesiMs, this, [this] { baslangiciIste(); });
    }
    // The event is consumed even when the start is running or done. The login can run its own
    // event loop inside the start, and baslangicSuruyor_ keeps a second start from beginning
    // there.
    if (e->type() == QEvent::Type(QEvent::User + ZT_WM_ERTELENMIS_BASLANGIC)) {
        if (IlkAcilis && !baslangicSuruyor_) ErtelenmisBaslangic();
        return true;
    }
    return QMainWindow::event(e);
}

void TAnaF::ApEvents1Exception(std::exception_ptr e) {
    long kod = 0;
    // The stored exception is thrown again only to learn its type. A database error supplies its
    // engine code and anything else leaves the code at 0; the exception then goes on to the
    // handler that was there before.
    try {
        std::rethrow_exception(e);
    } catch (const db::Error& h) {
        kod = h.engineCode();
    } catch (...) {
    }
    ::ApEvents1Exception(QString::fromUtf8(platform::exceptionMessage(e)), kod);
    if (oncekiHataIsleyici_) oncekiHataIsleyici_(e);
}

// kapat runs first and sets kapatildi_, so closeEvent accepts at once, without the confirmation
// question and without the update thread check.
void TAnaF::SinyalleKapat() {
    if (!kapatildi_) kapat();
    close();
}

// Names already created are skipped, so a second call adds only what is new and a name registered
// twice yields one module.
void TAnaF::modulleriOlustur() {
    for (const char* ad : anaf::kModulSirasi)
        for (const auto& [n, f] : anaf::kayitlar())
            if (n == QLatin1String(ad) && !ModulAdlari().contains(n)) {
                moduller_.append({n, f()});
                anaf::Kaydet(QLatin1Char('+') + n);
            }
}

void TAnaF::modulleriBirak() {
    while (!moduller_.isEmpty()) {
        // The name is copied before the entry goes, because the log line is written after the
        // module has been removed.
        const QString n = moduller_.first().first;
        moduller_.removeFirst();  // freed in creation order
        anaf::Kaydet(QLatin1Char('-') + n);
    }
}

QStringList TAnaF::ModulAdlari() const {
    QStringList l;
    for (const auto& m : moduller_) l << m.first;
    return l;
}

void TAnaF::ErtelenmisBaslangic() {
    if (!IlkAcilis) return;
    // Both flags are set here too, since the start can be entered without going through
    // baslangiciIste. The guard below clears the running flag on each way out, including an
    // exception.
    baslangicBasladi_ = baslangicSuruyor_ = true;
    struct Bitir {
        bool& b;
        ~Bitir() { b = false; }
    } bitir{baslangicSuruyor_};
    platform::runAtBoundary([this] {
        RaporDizinAyarla();
        return true;
    });
    // Empty texts are taken out first, so a settings load that reported nothing does not bring up
    // an empty message.
    baslangicHatalari_.removeAll(QString());
    if (!baslangicHatalari_.isEmpty()) ZtGenel1->MesajBilgi(baslangicHatalari_.join(QStringLiteral("\n\n")));
    baslangicHatalari_.clear();
    BtnSirket->clear();
    if (!args_.isEmpty() && args_.first().toLower() == QLatin1String("-g")) SadeceYedekleme = true;
    modulleriOlustur();
    MenuGorunumAyarla();
    // The login is its own form; until it is registered the window stays up with nobody logged in.
    if (anaf::GirisFormuAc) {
        anaf::GirisFormuAc();
        // A login that ends without a year connection was not completed, and the program stops.
        // The return matters when the hook has been replaced by one that comes back; IlkAcilis
        // then stays true.
        if (!yilBagli()) {
            anaf::ProgramiSonlandir();
            return;
        }
        // The backup-only start, argument "-g", runs the backup item and then cuts the connection
        // on purpose. The next test finds it closed and closes the window, so the rest of the
        // start is skipped.
        if (SadeceYedekleme) {
            menuyuCalistir(*this, QStringLiteral("Yedekleme1"));
            D_Genel->BaglantiKes(D_Genel->Lumora_DB);
        }
        if (!yilBagli()) {
            close();
            return;
        }
        // Missing sizes read as 0, and the minimum of 760 by 600 set in the constructor then
        // applies.
        if (ayarText("ANAFORM_STATE") == QLatin1String("1"))
            resize(ayarText("ANAFORM_WIDHT").toInt(), ayarText("ANAFORM_HEIGHT").toInt());
    }
    IlkAcilis = false;
    notlariBaslat();
    if (yilBagli()) platform::runAtBoundary([] {
            DovizGunlukKurKontrol();
            return true;
        });
    // YEDEKLEMEANI chooses the moment of the backup: 0, also the reading of a missing value, is at
    // the opening, and 1 is in kapat. Both need SERVERCLIENT to be on.
    if (yilBagli() && ayarEvet(FSAyar, "SERVERCLIENT") &&
        FSAyar.StoredValue1(QStringLiteral("YEDEKLEMEANI")).toInt() == 0)
        Yedek(0);
    if (yilBagli()) anaf::GizliFormlariYap();
    if (args_.size() >= 2 && args_[0] == QLatin1String("-mpos") &&
        (args_[1] == QLatin1String("-satis") || args_[1] == QLatin1String("-iade"))) {
        // The arguments from the third on are joined with blanks, so a path that was split at its
        // blanks becomes whole: "-mpos -satis C:/My Files/a.txt" gives "C:/My Files/a.txt". It is
        // set before the menu item runs, and is empty when no path was given.
        MposDosyaYolu = args_.mid(2).join(QLatin1Char(' '));
        menuyuCalistir(*this, args_[1] == QLatin1String("-satis") ? QStringLiteral("YeniSatFaturas1")
                                                                   : QStringLiteral("YeniAlFaturas1"));
    }
}

void TAnaF::LoginIslemleri() {
    // CloseControl switches the settings off at log-off, so a new login in the same run has to
    // switch them on again before anything below reads them.
    if (!FSAyar.Active()) FSAyar.SetActive(true);
    if (D_Sirket) {
        ZtGenel1->Master_DB = &D_Sirket->Sirket_DB;
        ZtGenel1->ServerTarihCreate();
    }
    // the user's wildcard lists of the text filters (the filter customiser writes them)
    ztfiltre::LoadWildCardLists(genel_->IniDizini());
    // Without e-invoice use the integrator choice is cleared, so a value from the previous company
    // does not carry over. This comes before the online services and the e-invoice listeners are
    // told about the login.
    if (EFaturaKullan()) SetEntegratorType();
    else SeciliEntegrator = 0, OtoMukellefSorgu = false;
    CevrimiciGiris();
    if (efatura::DurumDegisti) efatura::DurumDegisti(EFaturaKullan(), EArsivKullan());
    EFCompAyarla();
}

void TAnaF::ServerAyarlariniYukle() {
    try {
        const QString klasor = genel_->DataDizini() + QStringLiteral("Ini/");
        QDir().mkpath(klasor);
        const QString dosya = klasor + QStringLiteral("ServerSettings.ini");
        if (QFileInfo::exists(dosya)) genel_->ServerSettings = textlines::read(dosya);
    } catch (const std::exception&) {
        // the list stays as it was
    }
}

void TAnaF::CloseControl() {
    FSAyar.SetActive(false);
    CevrimiciKapat();
}

void TAnaF::OturumukapatClick() {
    // Runs before anything is closed, so if it throws, the session stays as it was.
    GIBThreadStateControl();
    kisayolBirak();
    {
        // The block ends the wait state before the login form opens; otherwise the window would
        // still be disabled behind it.
        Bekle b(this);
        if (yilBagli()) {
            anaf::OturumOlayi(0);
            D_Genel->BaglantiKes(D_Genel->Lumora_DB);
        }
        BtnKullanici->setText(QStringLiteral("Oturum Kapalı"));
    }
    CloseControl();
    if (anaf::GirisFormuAc) anaf::GirisFormuAc();
    if (!yilBagli()) anaf::ProgramiSonlandir();
}

namespace {
void menuGorunur(const char* ad, bool gorunur);
void ayarMenuleri();
} // namespace

void TAnaF::irketSeimi1Click() {
    GIBThreadStateControl();
    const QString eski = SirketVeriYolu;
    // The selection form answers through this global. Clearing it first shows whether a company
    // was really chosen, and the old path is put back on a cancel, so the running session goes on
    // untouched.
    SirketVeriYolu.clear();
    if (!anaf::SirketSecimFormuAc || !anaf::SirketSecimFormuAc() || SirketVeriYolu.isEmpty()) {
        SirketVeriYolu = eski;
        return;
    }
    Bekle b(this);
    SirketDegisiyor = true;
    struct Temizle {
        ~Temizle() { SirketDegisiyor = false; }
    } temizle;
    // The log-off is reported while the old company is still connected. Both connections are then
    // cut before their parameters change, since the new values are meant for the next connect.
    if (yilBagli()) anaf::OturumOlayi(0);
    D_Genel->BaglantiKes(D_Genel->Resim_DB);
    D_Genel->BaglantiKes(D_Genel->Lumora_DB);
    const bool sunucu = ayarEvet(FSAyar, "SERVERCLIENT");
    for (TZtAdConnection* c : {&D_Genel->Lumora_DB, &D_Genel->Resim_DB}) {
        // With SERVERCLIENT on, server and protocol are left empty and the database is opened by
        // its path alone. Otherwise the connection goes to SunucuAdi over TCPIP.
        c->setParam(QStringLiteral("Server"), sunucu ? QString() : SunucuAdi);
        c->setParam(QStringLiteral("Protocol"), sunucu ? QString() : QStringLiteral("TCPIP"));
    }
    const QString dir = SirketVeriYolu.endsWith(QLatin1Char('/')) ? SirketVeriYolu : SirketVeriYolu + QLatin1Char('/');
    if (sunucu) {
        // Has to come before the connect below, because it works on the data folder whose database
        // is about to be opened.
        const QString rapor = YarimGeriYuklemeyiBitir(dir);
        if (!rapor.isEmpty()) ZtGenel1->MesajBilgi(rapor);
    }
    D_Genel->Lumora_DB.setParam(QStringLiteral("Database"), DosyaBul(dir, QStringLiteral("LUMORA.FDB")));
    D_Genel->Resim_DB.setParam(QStringLiteral("Database"), DosyaBul(dir, QStringLiteral("RESIM.FDB")));
    D_Genel->Lumora_DB.connect();
    D_Genel->Lumora_DBAfterConnect();
    if (QFileInfo::exists(D_Genel->Resim_DB.param(QStringLiteral("Database")))) D_Genel->Resim_DB.connect();
    if (D_Sirket && D_Sirket->Sirket_DB.Connected() && !D_Sirket->Personel_Ds.active()) D_Sirket->Personel_Ds.open();
    D_Genel->Ayar_Ds.open();
    D_Genel->Update_Ds.close();
    D_Genel->Update_Ds.open();
    D_Genel->Resim_Ds.close();
    // The picture database is optional: it is connected only when its file is found, and its table
    // stays closed without it.
    if (D_Genel->Resim_DB.Connected()) D_Genel->Resim_Ds.open();
    if (sunucu && FSAyar.StoredValue1(QStringLiteral("YEDEKLEMEANI")).toInt() == 0) Yedek(0);
    anaf::OturumOlayi(1);
    if (D_Sirket && D_Sirket->Sirket_Ds.active() && !D_Sirket->Sirket_Ds.isEmpty())
        BtnSirket->setText(ZtGenel1->_(QStringLiteral("Şirket : ")) + D_Sirket->Sirket_Ds.fieldByName(QStringLiteral("SIRKETKODU")).asString() +
                           QStringLiteral(" - ") +
                           D_Sirket->Sirket_Ds.fieldByName(QStringLiteral("KISAAD")).asString() + QStringLiteral(" \\ ") +
                           QString::number(SeciliCalismaYili));
    SetCaption();
    ThreadGenelCmp->Assign(*ZtGenel1);
    MenuGorunumAyarla();
    // A company without a settings row takes one of two ways. The authorised login loads the
    // default settings and goes on; any other user is told and logged off, and the return keeps
    // the rest of this method from running after that new login.
    if (!D_Genel->Ayar_Ds.isEmpty()) {
        LoginIslemleri();
    } else if (YetkiliGiris) {
        DefaultAyariYukle(*D_Genel, UygulamaDizini());
    } else {
        ZtGenel1->MesajBilgi(QStringLiteral("Bu Şirket/Çalışma Yılı için Ayarlar yapılmamış...\r\n"
                                            "Ayarların yetkili tarafından yapılması gerekmektedir."));
        OturumukapatClick();
        return;
    }
    hassasiyetAyarla();
    // the switches of the new company's settings (the menus reset above)
    ayarMenuleri();
    menuGorunur("DvizTakip1", ayarText("DVZKUL") == QLatin1String("1"));
    ButonIpuclari = ayarText("BUTTON_HINT") == QLatin1String("1");
    KisayolCubugu1Click();
    if (D_Sirket && D_Sirket->Sirket_Ds.active() && !D_Sirket->Sirket_Ds.isEmpty())
        SeciliSirketKodu = D_Sirket->Sirket_Ds.fieldByName(QStringLiteral("BLSIRKETKODU")).asFloat();
    // Comes after the settings switches, so that a user's own menu limits are applied on top of
    // the items those switches may have shown.
    if (AktifKullanici != YetkiliKullanici) PersGorunumAyarla();
    platform::runAtBoundary([] {
        DovizGunlukKurKontrol();
        return true;
    });
}

// Value 1 is the call at closing and opens the backup form without looking at the date. Value 0 is
// the call at opening and asks YedekZamani whether one is due. With OTOYEDEK off, neither does
// anything.
void TAnaF::Yedek(int Value) {
    const bool oto = ayarEvet(FSAyar, "OTOYEDEK");
    if (Value == 1 && oto) {
        otoYedekAc();
        return;
    }
    if (!oto) return;
    if (!D_Sirket || !D_Sirket->Sirket_Ds.active()) return;
    db::DataSet& sr = D_Sirket->Sirket_Ds;
    const QString kod = sr.fieldByName(QStringLiteral("SIRKETKODU")).asString();
    QString kok = sr.fieldByName(QStringLiteral("VERIYOLU")).asString();
    // The company's own path counts only when its switch is "1" and the path is not empty.
    // VeriDizini() is used as it is, so it must end with a slash. Root "D:/Veri", code "01" and
    // year 2024 give "D:/Veri/01/2024", so each company and year has its own stamp file.
    if (sr.fieldByName(QStringLiteral("VERIYOLU_KUL")).asString() != QLatin1String("1") || kok.isEmpty())
        kok = VeriDizini();
    else if (!kok.endsWith(QLatin1Char('/')))
        kok += QLatin1Char('/');
    const QString klasor = kok + kod + QLatin1Char('/') + QString::number(SeciliCalismaYili);
    QDir().mkpath(klasor);
    if (anaf::YedekZamani(klasor + QStringLiteral("/Yedek.ZTK"),
                          FSAyar.StoredValue1(QStringLiteral("YEDEKLEMETIPI")).toInt(),
                          FSAyar.StoredValue1(QStringLiteral("YEDEKLEMEARALIK")).toInt(), platform::now()))
        otoYedekAc();
}

// Tells whether a backup is due from the stamp file and the interval. With Tip 1 and a last date
// of 01.03.2024, 07.03.2024 is 6 days on and gives false, while 08.03.2024 is 7 and gives true. A
// last date in the future gives a negative count and therefore false. The date of a finished
// backup is not written here.
bool anaf::YedekZamani(const QString& damga, int Tip, int Aralik, const QDateTime& Simdi) {
    int gun = 0;
    switch (Tip) {
    case 0: gun = 1; break;
    case 1: gun = 7; break;
    case 2: gun = 30; break;
    case 3: gun = Aralik; break;
    // An unknown type means no waiting: a backup is due whenever the last date is not after today.
    default: gun = 0;
    }
    // Without a stamp a backup is due at once. The zeros mark a file that has no real date yet,
    // and the next call replaces them.
    if (!QFileInfo::exists(damga)) {
        textlines::write(damga, {QStringLiteral("SonYedekTarihi=0"), QStringLiteral("SonYedekSaati=0")});
        return true;
    }
    QStringList satirlar = textlines::read(damga);
    // Names match in any letter case and the first match wins. The value is all the text after the
    // first equals sign, and an unknown name gives an empty text.
    auto deger = [&](const QString& ad) {
        for (const QString& l : satirlar)
            if (l.section(QLatin1Char('='), 0, 0).compare(ad, Qt::CaseInsensitive) == 0)
                return l.section(QLatin1Char('='), 1);
        return QString();
    };
    // Changes the lines in memory as well as the file, so a later deger call sees the new value. A
    // name not found is added at the end.
    auto yaz = [&](const QString& ad, const QString& v) {
        bool bulundu = false;
        for (QString& l : satirlar)
            if (l.section(QLatin1Char('='), 0, 0).compare(ad, Qt::CaseInsensitive) == 0) {
                l = ad + QLatin1Char('=') + v;
                bulundu = true;
            }
        if (!bulundu) satirlar << ad + QLatin1Char('=') + v;
        textlines::write(damga, satirlar);
    };
    const QString kisaTarih = QStringLiteral("dd.MM.yyyy");
    // With both zeros in the file on 10.03.2024, the date becomes 09.03.2024 and gun 1; the time
    // step below then sets gun to 0, and 0 <= 1 makes the backup due. From the next call on, the
    // chosen interval counts.
    if (deger(QStringLiteral("SonYedekTarihi")) == QLatin1String("0")) {
        yaz(QStringLiteral("SonYedekTarihi"), Simdi.date().addDays(-1).toString(kisaTarih));
        gun = 1;
    }
    if (deger(QStringLiteral("SonYedekSaati")) == QLatin1String("0")) {
        yaz(QStringLiteral("SonYedekSaati"), Simdi.time().toString(QStringLiteral("HH:mm:ss")));
        gun = 0;
    }
    const QDate bugun = Simdi.date();
    QDate son = QDate::fromString(deger(QStringLiteral("SonYedekTarihi")), kisaTarih);
    // An unreadable date is treated as exactly gun days ago, which makes the final comparison
    // equal and the backup due.
    if (!son.isValid()) son = bugun.addDays(-gun);
    return gun <= son.daysTo(bugun);
}

void TAnaF::closeEvent(QCloseEvent* e) {
    if (kapatildi_) {
        e->accept();
        return;
    }
    if (anaf::KapatmaOnayi && !anaf::KapatmaOnayi()) {
        e->ignore();
        return;
    }
    // The update thread is checked after the user has agreed but before anything is released, so a
    // refusal here leaves a window that still works.
    const bool serbest = platform::runAtBoundary([this] {
        GIBThreadStateControl();
        return true;
    });
    if (!serbest) {
        e->ignore();
        return;
    }
    kapat();
    e->accept();
}

void TAnaF::kapat() {
    // Set first, because the backup form opened below can let another close request in; closeEvent
    // then accepts it and does not run this a second time.
    kapatildi_ = true;
    if (Aksesuarlar.ZtNot1 && !IkinciKopya) platform::runAtBoundary([this] {
            Aksesuarlar.ZtNot1->TumNotlariKaydet();
            return true;
        });
    // The sound names come from the settings table, so this has to happen before the year
    // connection is cut. The closing backup after it likewise needs the company table open.
    if (yilBagli()) SesCal(ayarText("SES_SORUEXIT"), ayarText("SES_YOLSORUEXIT"));
    if (ayarEvet(FSAyar, "SERVERCLIENT") && FSAyar.StoredValue1(QStringLiteral("YEDEKLEMEANI")).toInt() == 1) Yedek(1);
    CevrimiciBitir();
    // From here on the order is fixed: the session is logged off, the hidden forms go, then the
    // modules, and the connections last, so forms and modules are released while the databases are
    // still open.
    if (yilBagli()) anaf::OturumOlayi(0);
    anaf::GizliFormlariBirak();
    modulleriBirak();
    if (D_Genel) {
        D_Genel->BaglantiKes(D_Genel->Resim_DB);
        anaf::Kaydet(QStringLiteral("-Resim_DB"));
        D_Genel->BaglantiKes(D_Genel->Lumora_DB);
        anaf::Kaydet(QStringLiteral("-Lumora_DB"));
    }
}

namespace {

// An item is found by its object name, and a name that does not exist is passed over silently. A
// misspelt name therefore shows up only as an item that does not change.
void menuGorunur(const char* ad, bool gorunur) {
    if (!AnaF) return;
    if (auto* a = AnaF->findChild<QAction*>(QString::fromLatin1(ad))) a->setVisible(gorunur);
}

// The menu switches that follow the active company's settings row.
void ayarMenuleri() {
    // The two groups exclude each other: "1" shows SatFaturasi1 and AlFaturas1 and hides the other
    // four, and any other value, an empty one included, does the reverse.
    const bool muhasebe = ayarText("MUH_KUL") == QLatin1String("1");
    for (const char* ad : {"SatFaturasi1", "AlFaturas1"}) menuGorunur(ad, muhasebe);
    for (const char* ad : {"YeniSatFaturas1", "YeniAlFaturas1", "Sattanadeler1", "Altanadeler1"})
        menuGorunur(ad, !muhasebe);
    const bool buro = ayarText("DVZ_BUROSU_KUL") == QLatin1String("1");
    menuGorunur("DvizBrosu1", !buro);
    for (const char* ad : {"DvizBrosu2", "KasaToplamlar1"}) menuGorunur(ad, buro);
}

// The menu items that follow the login: the administrator's items, then
// those that follow the settings row.
void girisMenuleri(bool yetkili) {
    // The general visibility is set first, because the item switches below refine it. For a user
    // who is not the administrator, Depolar1 and DvizTakip1 keep what PersGorunumAyarla gave them.
    if (AnaF) {
        if (yetkili) AnaF->MenuGorunumAyarla();
        else AnaF->PersGorunumAyarla();
    }
    if (yetkili) {
        for (const char* ad : {"PersonelKayt2", "N16", "N22", "Yeniirket1", "irketlemleri1", "ProgramAyarlar1",
                               "Yedekleme1", "DvizBrosu1", "YetkiliKii1", "GnSonuRaporu1", "VeriTaban1",
                               "YetkiliifresiniDeitir1"})
            menuGorunur(ad, true);
        menuGorunur("Depolar1", ayarText("DEPOKUL") == QLatin1String("1"));
        menuGorunur("DvizTakip1", ayarText("DVZKUL") == QLatin1String("1"));
    }
    // Must follow the administrator's list: that list shows DvizBrosu1, and this call hides it
    // again when DVZ_BUROSU_KUL is "1".
    ayarMenuleri();
    ButonIpuclari = ayarText("BUTTON_HINT") == QLatin1String("1");
    if (AnaF) {
        AnaF->MenuDurumYenile();
        AnaF->KisayolCubugu1Click();  // every login shows the bar
    }
}

} // namespace

// Gives the login what it needs of the window without the login knowing the window. ZtGenel1,
// AnaF, D_Genel and D_Sirket must exist by now. The callbacks read the globals when they are
// called, while the stored addresses are those of this moment.
void anaf::GirisOrtaminiKur() {
    TGirisOrtami& o = GirisOrtami;
    o.Genel = ZtGenel1;
    o.Ayar = &AnaF->FSAyar;
    o.Lumora_DB = &D_Genel->Lumora_DB;
    o.Resim_DB = &D_Genel->Resim_DB;
    o.VeriDizini = D_Sirket->VeriDizini;
    o.YetkiliIlkSifre = ayarini::VarsayilanADPSW;
    o.MesajTipi = &MesajTipi;
    o.IlkAcilis = &IlkAcilis;
    o.ThreadStrParams = ThreadStrParams;
    o.ThreadSourceDBParams = ThreadSourceDBParams;
    o.BaglantiKes = [](TZtAdConnection& c) { D_Genel->BaglantiKes(c); };
    o.HataIsle = [](const QString& m, long kod) { ApEvents1Exception(m, kod); };
    // Closing and opening makes the tables read from the newly connected year database. The result
    // is false when the company has no settings row, which tells the login that defaults are
    // needed.
    o.AyarlariAc = [] {
        // the login has just connected the year database
        D_Genel->Lumora_DBAfterConnect();
        for (TZtAdQuery* q : {&D_Genel->Update_Ds, &D_Genel->Ayar_Ds}) {
            q->close();
            q->open();
        }
        D_Genel->Resim_Ds.close();
        if (D_Genel->Resim_DB.Connected()) D_Genel->Resim_Ds.open();
        return !D_Genel->Ayar_Ds.isEmpty();
    };
    o.DefaultAyariYukle = [] { DefaultAyariYukle(*D_Genel, UygulamaDizini()); };
    o.HassasiyetAyarla = [] { hassasiyetAyarla(); };
    o.SetCaption = [] { AnaF->SetCaption(); };
    o.LoginIslemleri = [] { AnaF->LoginIslemleri(); };
    o.Yenile = [] { AnaF->repaint(); };
    o.MenuleriAyarla = girisMenuleri;
    o.KullaniciBasligi = [](const QString& t) { AnaF->BtnKullanici->setText(t); };
    o.SirketBasligi = [](const QString& t) { AnaF->BtnSirket->setText(t); };
    o.OturumLoguYaz = [](bool giris) { anaf::OturumOlayi(giris ? 1 : 0); };
    // Without a registered selection form this answers false, the same as a cancelled selection.
    o.SirketSecimi = [] { return anaf::SirketSecimFormuAc && anaf::SirketSecimFormuAc(); };
}

void anaf::GirisKaydet() {
    // The environment is filled again at each opening, so a login after a log-off works with the
    // current objects. Until this has run, GirisFormuAc is empty and the deferred start goes on
    // with nobody logged in.
    GirisFormuAc = [] {
        GirisOrtaminiKur();
        QWidget* f = nullptr;
        FormAc(ZtFormClassOf<TK_PasswordF>(), f);
    };
}
