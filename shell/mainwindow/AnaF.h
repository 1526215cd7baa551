#pragma once
// The main window and the program's life cycle: what its creation builds
// for the whole program, the deferred start-up on the first activation,
// log off, the switch of company and working year, and the shutdown.
#include "company/Oturum.h"
#include "core/util/ZtStorage.h"
#include "platform/AppException.h"
#include "shell/mainwindow/AksesuarArayuz.h"

#include <QImage>
#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>

class QDateTime;
class QPainter;

class QLabel;
class QComboBox;
class QMenu;
class QMenuBar;
class QToolButton;
class QAbstractButton;
class TThreadStringList;
class TZtTessaroGenelCmp;
class TSQLHelper;
class TZtImageList;
class EssExceptionClass;
class TZtLogFileStack;
class TZtRxDBGridPopup;
class TZTRXDBGrid;
class TZtFFormExtPopup;
class TZtProjeKisayolForm;
class TZtNotifyClientArayuz;
class TZtAnalyzerClientArayuz;
class TZtAnalyzerServerArayuz;
class TZtNotifyServerArayuz;
class QPrinter;
struct TZtOtherInformations;
namespace gib {
class TJvThreadGIB;
}
namespace rapor {
class TZtRapor;
}

// The private message that starts the deferred start-up.
inline constexpr int ZT_WM_ERTELENMIS_BASLANGIC = 5141;

class TAnaF : public QMainWindow {
    Q_OBJECT
public:
    explicit TAnaF(const QStringList& Args, QWidget* parent = nullptr);
    ~TAnaF() override;

    TZtStorage FSAyar;  // Ayar.Ini
    // The program-wide printer: its set-up dialog and the reports use it.
    QPrinter& Yazici();
    QMenuBar* MainMenu1 = nullptr;
    QMenu* Notlar1 = nullptr;
    QAction* KlasikMenu1 = nullptr;
    // The current-account movement kinds; report forms copy its items.
    QComboBox* ComboEVRAK = nullptr;
    QLabel* BtnSirket = nullptr;     // header section 0: the company line
    QLabel* BtnKullanici = nullptr;  // header section 1: the user line

    // The deferred start-up (message 5141), asked for by the first activation, or
    // by the first show when no activation follows it within this time.
    void ErtelenmisBaslangic();
    static constexpr int AktivasyonBeklemesiMs = 500;
    // SIGINT, SIGTERM: the close without its question, in the close's own order.
    void SinyalleKapat();
    // The application's exception handler behind the report of "err.txt": keeps
    // the history in Hata.Ini and shows a message the user can act on.
    void ApEvents1Exception(std::exception_ptr e);
    // After every successful login and after a company switch.
    void LoginIslemleri();
    // Log off and log in again.
    void OturumukapatClick();
    void CloseControl();
    // Switch company and working year.
    void irketSeimi1Click();
    void SetCaption();
    // "ServerSettings.ini" of the general component's "Ini/" folder (made when
    // missing) into ZtGenel1->ServerSettings; a failure leaves the list as it was.
    void ServerAyarlariniYukle();
    // The automatic backup when due: Value 0 the start-of-day moment, 1 the
    // end-of-day moment.
    void Yedek(int Value);
    // The module data modules that exist now, in creation order.
    QStringList ModulAdlari() const;

    // ---- The main menu (AnaMenu.cpp, AnaMenuIslem.cpp) ----
    // The one route of every entry point (bars, desktop, favourites, menu
    // search, shortcut keys, Calistir, start arguments): runs the item only when
    // it and all its parents are visible and enabled; an item a right hid gets
    // the refusal message. True when the handler ran without an error.
    bool MenuCalistir(QAction* Item);
    bool MenuCalistir(const QString& ItemName);
    // The same after the current mouse or key event (messages 5143, 5152).
    void MenuCalistirErtele(QAction* Item);
    // Runs the first item whose caption without its first "&" is MenuCaption.
    void Calistir(const QString& MenuCaption);
    // Enables the items whose forms are registered.
    void MenuDurumYenile();
    // Document entry guards: currencies of the day, a current account and a
    // stock card exist (Yes makes the first card), then the entry form.
    void FaturaGiris();
    void IrsaliyeGiris();
    void TeklifGiris();
    void SiparisGiris();
    void ServisGiris();
    void CekSenetGirisi();
    void CariHareketGirii1Click();
    void opluCariHrkGirii1Click();
    void lemTrRaporu3Click();
    void TaksitGirii1Click();
    void YeniHareket2Click();
    void opluStokHrkGirii1Click();
    void BankaHareketGirii1Click();
    void KasaBankaGirii1Click();
    void BankaKayd1Click();
    void YeniKar1Click();
    void YeniKart1Click();
    // The card searches: the search form's property "SeciliKod" (64-bit, -1 none)
    // is the chosen card when it closes.
    void EskiCariKartlar1Click();
    void EskiStokKaytlar1Click();
    void YetkiliifresiniDeitir1Click();
    void VeritabanBakm1Click();
    void Upgrade1Click();
    void SQLMonitr1Click();
    void PersonelKayt1Click();
    void Yeniirket1Click();
    void KlasikMenu1Click();
    // The menu search under SpeedButtonGenelMenuArama (its own click does the same).
    void GenelMenArama1Click();
    QToolButton* SpeedButtonGenelMenuArama = nullptr;
    // Frees the bar or desktop and builds the one MENU_TIPI asks for on PanelAnaF.
    void KisayolCubugu1Click();
    // The settings form on close: rebuild and recaption when a bar exists.
    void KisayolFormChange();
    QWidget* PanelAnaF = nullptr;
    // ---- News (the bell shows once a news client is registered) ----
    QToolButton* SpeedButtonNotify = nullptr;
    TZtNotifyClientArayuz* ZtNotifyClient = nullptr;
    void SpeedButtonNotifyClick();
    void ZtNotifyClientNotifyChange();
    void ZtNotifyClientNotifyClick(qint64 ID, bool Flag, const QString& Url);
    void ZtNotifyClientCloseNotifyClick(qint64 ID, bool Flag);
    // ---- Usage counters, their upload, the news download (AnaFCevrimici.cpp;
    // off while the accessories register no maker) ----
    TZtAnalyzerClientArayuz* ZtAnalyzerClient = nullptr;
    TZtAnalyzerServerArayuz* ZtAnalyzerServer = nullptr;
    TZtNotifyServerArayuz* ZtNotifyServer = nullptr;
    void CevrimiciOlustur();    // start-up: the usage client, the form counter, the bell's painter
    void CevrimiciGiris();      // after a login: news download, news client, usage table and upload
    void CevrimiciKapat();      // log off: the news client off and cleared, no download, no upload
    void CevrimiciBitir();      // close: the pending facts written, the components freed
    void NotifyServerOlustur();
    void AnalyzerServerOlustur();
    void AnalyzerClientAyarla();
    void AnalyzerUniqueFacts();
    // The e-document settings form closed: the usage table and the unique facts.
    void SetAnalyzer();
    // The upload's settings changed: the custom settings download, then the file loaded.
    void AnalyzerSettingsChange();
    void SpeedButtonNotifyPaint(QPainter& P);
    // ---- The desk accessories (AnaFAksesuar.cpp; off while none are registered) ----
    anaf::TAksesuarlar Aksesuarlar;
    // Whether the component named Ad ("ZtNot1", "ZtAraclar1", "ZtCalc1",
    // "ZtNotify1", "ZTAbout1") exists.
    bool AksesuarVar(const QString& Ad) const;
    void HesapMakinesi1Click();
    void AralarMenusnDzenle1Click();
    // A fixed tool (only 0 to 3 are served) and a user tool by item number.
    void ZtAraclar1SbtClick(int ItemNo);
    void ZtAraclar1TnmClick(int ItemNo);
    void YeniNotEkle1Click();
    void NotlarSakla1Click();
    void Notlargster1Click();
    void NotlarListele1Click();
    void Hakknda1Click();
    // ---- The grid menus (AnaFGridMenu.cpp): each item acts on the grid its
    // menu was popped up for (ShowPopupMenu) and does nothing for another control.
    QMenu* PopupMenu1 = nullptr;  // layouts, exports, customise, full screen, field list
    QMenu* PopupMenu2 = nullptr;  // the two exports
    QMenu* PopupGridA = nullptr;  // the layouts of the "G" files, customise
    static TZTRXDBGrid* PopupGrid(QMenu* Menu);
    // Ek: the layout file's suffix after the owner form's name ("" or "G").
    void abloyerleiminikaydet1Click(QMenu* Menu, const QString& Ek);
    void Kaytltabloyerleiminiykle1Click(QMenu* Menu, const QString& Ek);
    void Orjinaltabloyerleiniykle1Click(QMenu* Menu, const QString& Ek);
    void ExceleAktar2Click(QMenu* Menu);
    void HTMLyeAktar2Click(QMenu* Menu);
    void zelletir1Click(QMenu* Menu);
    void amEkran1Click(QMenu* Menu);
    // "*** Alan Aktar" shows only while the developers' marker file exists.
    void PopupMenu1Popup();
    // The field list into the user's temporary folder; the file written.
    QString AlanAktar1Click(QMenu* Menu);
    // The program's hot key 1 (F11, in every window): the calculator.
    void WMHotKey(int Kimlik);
    // The shortcut form object "ZtPKF": the bar and desktop forms, the shortcut editors.
    TZtProjeKisayolForm* ZtPKF = nullptr;
    TZtImageList* ImageList4 = nullptr;  // 32-pixel pictures of the menu items
    QWidget* ActionList1 = nullptr;      // the main window's actions: the window itself
    QImage ImageMENU;                    // the desktop's background
    // Ctrl+Alt+Space.
    void GizliTus();
    // The record-information button of the data navigators (Sender: the button).
    static void NavigatorRecordInfo(QObject* Sender);
    // ---- Rights applied to the main menu (MenuYetki.cpp) ----
    // The module menus in their full state, e-invoices by the active company,
    // the bar rebuilt, "Sistem Logları" for the administrator only.
    void MenuGorunumAyarla();
    // A staff member's "see" rights of the active company on the items of the
    // rights table, in its order (an item hidden by a right gets the route's
    // refusal), the administrator's items hidden, the bar rebuilt.
    void PersGorunumAyarla();
    // The route's refusal of an item a right hid, named by its top-level menu.
    static void YetkiRetMesaji(QAction* Gizli);
    // ---- The layout road (RaporSecim.cpp) ----
    // Prints (YazdirOnizleme) or previews the default or chosen layout of a
    // report choice file; Goster shows the chooser.
    void RaporSec(const QString& DosyaAdi, bool YazdirOnizleme, bool Goster);
    // The items of the shared print menu (PopupMenu3).
    void OzryazClick();
    void OzrOnizleClick();
    void OzrListeClick();
    // The layout and choice files' folders after the program folder moved.
    void RaporDizinAyarla();
    // "Raporlar": a group per visible module menu with its visible report
    // items, each running its original (after the rights, RaporMenusu.cpp).
    void RaporMenuOlustur();
    // Remembered choices of report forms (SecimHatirla.cpp): BitBtn1 is the
    // shared save button of a radio group; it goes back to the main window
    // when hidden, and when the group's form is freed.
    QToolButton* BitBtn1 = nullptr;
    void PopupButton(QWidget* Group);
    void BitBtn1Click();
    void RadioGrYukle(QWidget* Form, QWidget* RGr);
    void CheckSiraKaydet(QWidget* Form, QAbstractButton* Check);
    void CheckSiraYukle(QWidget* Form, QAbstractButton* Check);
    void BitBtnControl();
    void BitBtn1Kur();  // makes the button, again when a freed form took it along
    // The report component of the main window; its printer and copies
    // follow the document being printed.
    rapor::TZtRapor* ZtRapor1 = nullptr;

    // ---- e-documents (EFaturaIslemleri.cpp) ----
    // The active company's switches (SIRKET.EFATURA_KULLAN, EARSIV_KULLAN).
    bool EFaturaKullan() const;
    bool EArsivKullan() const;
    bool EIrsaliyeKullan() const;
    // e-invoices, and the per-document taxpayer query is on.
    bool AutoCariEFaturaGIBKontrol() const;
    // EFATURA_AYAR's integrator and automatic query into the two globals.
    void SetEntegratorType();
    quint8 SeciliEntegrator = 0;
    bool OtoMukellefSorgu = false;
    // The e-document component and GlobalIntegrator rebuilt for the company.
    void EFCompAyarla();
    void EFHassaiyetAyarla();
    TZtOtherInformations GetZtOtherInformations() const;
    // Starts the taxpayer-list update; false when it was not started.
    bool JvThreadGIB_Execute(bool AAktifFormKontrolu, bool AForceUpdate);
    // While the update runs: the message and a silent abort of the caller.
    void GIBThreadStateControl();
    gib::TJvThreadGIB* JvThreadGIB = nullptr;
    // A new copy of the e-invoice list in state 1 (to send), 2 (to query), 3 (sent).
    void EFaturaListesiAc(int DurumKodu);
    void EFaturaPortal1Click();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    std::unique_ptr<QPrinter> yazici_;
    std::unique_ptr<rapor::TZtRapor> ztRapor_;
    void formCreate();
    void modulleriOlustur();
    void modulleriBirak();
    void kapat();  // what the close does once confirmed
    void belgeGiris(const char* Sinif);
    void kisayolBirak();
    void masaustuKur();
    void aksesuarlariKur();      // at creation
    void GridMenuleriKur();      // at creation
    void notlariBaslat();        // at the deferred start-up
    QStringList args_;
    std::unique_ptr<TZtTessaroGenelCmp> genel_, threadGenel_;
    std::unique_ptr<TThreadStringList> threadStr_, threadSourceDB_;
    std::unique_ptr<TSQLHelper> sqlHelper_;
    std::unique_ptr<gib::TJvThreadGIB> jvThreadGib_;
    std::unique_ptr<EssExceptionClass> exception_;
    std::unique_ptr<TZtLogFileStack> logFileStack_;
    // The grid menu of every grid (ZtRxDBGridPopup1).
    TZtRxDBGridPopup* gridPopup_ = nullptr;
    // The saved filter criteria popup of the list forms (ZtExtPopup1).
    TZtFFormExtPopup* extPopup_ = nullptr;
    QList<std::pair<QString, std::shared_ptr<void>>> moduller_;
    bool kapatildi_ = false;
    platform::ExceptionHandler oncekiHataIsleyici_;
    void baslangiciIste();  // posts message 5141 once
    bool baslangicBasladi_ = false;  // the deferred start-up has been asked for or runs
    bool baslangicSuruyor_ = false;  // it runs now (its login is open)
    bool gosterildi_ = false;
    QStringList baslangicHatalari_;  // what failed while the window was made
};

extern TAnaF* AnaF;
extern TZtTessaroGenelCmp* ThreadGenelCmp;
extern TThreadStringList *ThreadStrParams, *ThreadSourceDBParams;
extern bool IkinciKopya, IlkAcilis, SadeceYedekleme, SirketDegisiyor;
extern qint16 MesajTipi;
extern QString MposDosyaYolu;
// The please-wait window the general component shows around long operations.
extern QWidget* K_FiltreFormF;
inline const QString ProgramSurumu = QStringLiteral("s7.04.23");

// What the program's own parts register that is built elsewhere; each may
// be empty. A module data module is made by its factory and freed when the
// last reference goes.
namespace anaf {
using ModulFabrikasi = std::function<std::shared_ptr<void>()>;
// Registers the factory of a module data module by its global's name
// ("D_Cari" ... "D_Uretim"); the deferred start-up makes them in the fixed order.
void ModulKaydet(const QString& Ad, ModulFabrikasi Fabrika);
void ModulKayitlariniTemizle();
extern std::function<void()> GirisFormuAc;        // the login, shown modally
extern std::function<bool()> SirketSecimFormuAc;  // leaves SirketVeriYolu; false when cancelled
extern std::function<void()> OtoYedekFormuAc;     // the automatic backup form, modal
// Whether the automatic backup is due at Simdi by the stamp file Damga and
// the interval setting (Tip 0 daily, 1 weekly, 2 monthly, 3 every Aralik
// days). A missing stamp is made with both values "0" and is due; a "0"
// value is replaced (the date by the day before, the time by Simdi's).
bool YedekZamani(const QString& Damga, int Tip, int Aralik, const QDateTime& Simdi);
extern std::function<void(int Giris)> OturumLoguYaz;
// Binds the attached-files store to the year database after a session
// begins (login, company switch, year change) and closes it when one ends.
extern std::function<void(bool Bagli)> DosyaDeposunuBagla;
// Takes the programs the session's scripts may start (resolved absolute
// paths; empty: none). The script library's owner registers it.
extern std::function<void(const QStringList&)> BetikProgramlariniAyarla;
// Hands it the chosen company's list (Acik), or none.
void BetikProgramlariniYukle(bool Acik);
// A session on the year database begins (1) or ends (0): the session log,
// the attached-files store and the scripts' program list hear of it.
void OturumOlayi(int Giris);
extern std::function<bool()> KapatmaOnayi;        // "Programı kapatmak istediğinizden emin misiniz?"
extern std::function<void()> ProgramiSonlandir;   // ends the process at once
// Makes the please-wait window, owned by the main window.
extern std::function<QWidget*(QWidget* Owner)> FiltreFormuOlustur;
// Records the creation and freeing of the program's parts ("+D_Genel", "-AnaF" ...).
extern std::function<void(const QString&)> YasamKaydi;
void Kaydet(const QString& Olay);
// Registers the login form as GirisFormuAc, wired to the main window and the
// general data module.
void GirisKaydet();
// Points the login at the main window and the data modules that exist now.
void GirisOrtaminiKur();
// The movement entry forms ("TK_CariHrkF", "TK_StokHrF") that the deferred
// start-up makes hidden and keeps until shutdown. Yap makes the form through
// FormAc without showing it and returns it; the form's own destructor clears
// its global. The menu and the cards show it again with exec(); closing it
// hides it. Registering makes it a kept form of the menu registry.
void GizliFormKaydet(const QString& SinifAdi, std::function<QWidget*()> Yap);
// Makes every registered form not made yet, in start-up order.
void GizliFormlariYap();
// The kept form, made now when it is not made yet; null when not registered.
QWidget* GizliForm(const QString& SinifAdi);
// Shows the kept form modally (exec()); false when it is not registered.
bool GizliFormGoster(const QString& SinifAdi);
// Frees the kept forms (shutdown); a later GizliForm makes them again.
void GizliFormlariBirak();
} // namespace anaf
