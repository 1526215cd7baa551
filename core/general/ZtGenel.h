#pragma once
// The general service component: the one service object through which forms,
// data modules and library components reach the shared services. Each service
// family has its own section below and its own .cpp file (ZtGenel<Family>.cpp).
// Keep this header lean: forward declarations only, no heavy includes.
#include "core/general/ZtEntegrasyon.h"
#include "core/general/ZtGridKolon.h"
#include "core/util/SayiYuvarla.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QAction;
class QComboBox;
class QFont;
class QKeyEvent;
class QKeySequence;
class QMenu;
class QMenuBar;
class QProgressBar;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTimer;
class QWidget;
class QPoint;
class QIODevice;
class QImage;
class QDomDocument;
class TZtAdConnection;
class TZtAdQuery;
class TZtIBQuery;
class TZtMemoryData;
class TThreadStringList;
class TFileSearch;   // the translator
class TZtAdminUser;  // hidden administrator settings
class TZtStorage;
class TZtIniLines;
struct TZtFormClass;
class TActionList;
class TZtImageList;
class QLabel;
namespace db {
enum class FieldType;
class Connection;
class Field;
class DataSet;
class Param;
class SqlQuery;
class Statement;
class Transaction;
} // namespace db
namespace net {
struct Options;
}

// A form's key-press handler (Key cleared: the key is swallowed).
using TKeyPressEvent = std::function<void(QObject* Sender, QChar& Key)>;

// Form opening (ZtGenelForm.cpp).
enum TStepState { ssBeforeCreate, ssAfterCreate, ssLoaded, ssCompleted };
using TStepStateEvent = void (*)(QWidget* AForm, TStepState AStepLine);
// The right check of form opening: false leaves the form unopened.
using TTessaroFormYetkiKontrol = std::function<bool(const TZtFormClass& Form, int FormDrmKodu)>;

enum TDatabaseType { dbtFirebird = 0, dbtSQLServer = 1 };
enum TZtFormGosterimTipi { afgtNull, afgtSigdirBaslikGizle, afgtSigdir, afgtOrjBoyut };
enum TFiltreDateType { dtTimeStamp, dtDateOrTime };
enum TTessaroVersion { TesVrs7, TesVrs8, TesVrs9 };
enum TWindowsVersion {
    wvOlder, wvNT40, wvWin95, wvWin98, wvWinME, wvServer2000, wvWinXP, wvServer2003, wvWinXP64, wvServer2008,
    wvVista, wvServer2008R2, wvWindows7, wvServer2012, wvWindows8, wvServer2012R2, wvWindows81, wvServer2019,
    wvWindows10, wvNewer
};
enum TDsYetkiKontrol { dytEkle, dytDuzenle, dytSil };
// How a date literal is written: the component's DBDateType, date and time, or date only.
enum TZtGenelDateType { adtDefault, adtTimeStamp, adtDateOrTime };
enum TDsKontrolStateA { dksEditInsert, dksEdit, dksInsert };
enum TSQLFilterTypeA {
    sftEsitA, sftKucukA, sftBuyukA, sftEsitDegilA, sftKucukEsitA, sftBuyukEsitA,
    sftLike1A, sftNotLike1A, sftLike2A, sftNotLike2A, sftIsNullA, sftIsNotNullA
};
enum TMSSQLDBEnginge {
    msDBEngVrsOther, msDBEngVrs2005, msDBEngVrs2008, msDBEngVrs2012, msDBEngVrs2014,
    msDBEngVrs2016, msDBEngVrs2017, msDBEngVrs2017Over
};

// Messages (ZtGenelMesaj.cpp).
enum TMesajHookType { mhtMesajBilgi, mhtMesajBilgiExit, mhtMesajBilgiExitF, mhtMesajYesNo, mhtMesajOnay };
enum TMesajGosterONAYTipi { mtKayitSil, mtFormClose };
// Message box results.
enum : int { mrOK = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7 };
// Sent to the focused control so that its exit handling runs (a data-aware
// edit writes its text into the field).
inline constexpr int ZT_CM_EXIT = 45083;

// Private messages of the hidden window.
enum : unsigned {
    ZT_MSG_RUN_HANDLER = 5143,        // wParam data, lParam code of a handler(sender)
    ZT_MSG_SKIN_CUSTOMIZE = 5144,     // wParam -> record whose first field is a skin customiser
    ZT_MSG_TOUCH_MESSAGEBOX = 5147,   // enlarge the message box about to show
    ZT_MSG_RUN_HANDLER_REC = 5152,    // wParam -> new'd TZtHandlerRecord, freed after the call
};

// A method pointer split in two, as the window messages carry it.
using TZtHandlerCode = void (*)(void* data, QObject* sender);
struct TZtHandlerRecord {
    TZtHandlerCode code = nullptr;
    void* data = nullptr;
    QObject* sender = nullptr;
};
// Whatever customises the skin (subsystem 4 registers it).
struct TZtSkinCustomizer {
    virtual ~TZtSkinCustomizer() = default;
    virtual void Customize() = 0;
};
struct TZtSkinRecord {
    TZtSkinCustomizer* skinManager = nullptr;
};

struct TZtMessage {
    unsigned msg = 0;
    quintptr wParam = 0;
    quintptr lParam = 0;
    qintptr result = 0;
};

enum class TFieldClass;

class TZtGenelCmp : public QObject {
public:
    explicit TZtGenelCmp(QObject* owner = nullptr);
    ~TZtGenelCmp() override;
    TZtGenelCmp(const TZtGenelCmp&) = delete;
    TZtGenelCmp& operator=(const TZtGenelCmp&) = delete;

    // ---- Skeleton: state, wiring, hidden window, folders (ZtGenel.cpp) ----
    std::function<void(QObject*)> AfterFormCreateTrigger;
    std::function<void(QObject*)> AfterFormComponentCreateTrigger;
    TDatabaseType DatabaseType = dbtFirebird;
    QString DBUserName;
    QString DBPassword;
    QString DBCharSet;
    QString DBCollate;
    bool DBIsUnicode() const { return dbIsUnicode_; }
    void SetDBIsUnicode(bool v); // also sets the query layer's Unicode switch
    QString DBServer;
    QWidget* DBNavigator16 = nullptr;
    QWidget* DBNavigator32 = nullptr;
    TFileSearch* FileSearch = nullptr;
    bool Yetkili = false;
    bool YetkiliDuzeyi = false;
    quint16 Cevap = 0;
    bool SoruSor = true;
    QWidget* BalloonHint = nullptr;
    quint16 MesajTipi = 0;
    bool Analyzer_Unique = false;
    bool Analyzer_Counter = false;

    QObject* Handle() const { return window_; }
    QString DBPath;
    QDateTime ServerDate;
    TZtAdConnection* Master_DB = nullptr;
    bool ProgramiKapat = false;
    QWidget* K_FiltreForm = nullptr;
    TZtFormGosterimTipi FormGosterimTipi = afgtNull;
    bool FormMaximized = false;
    bool FilterForm_PSRC = false;
    bool VeritabaniDilIslemi = false;
    TZtAdQuery* OzelAlanQuery = nullptr;
    TFiltreDateType DBDateType = dtTimeStamp;
    QWidget* MainActionList = nullptr;
    TZtAdminUser* ZtAdminUser = nullptr;
    QWidget* TabMenu = nullptr;
    std::function<void(QWidget* form, TZtFormGosterimTipi kind, bool maximized)> OnFormBoyutlandir;

    QString LoginUserName, LoginUserPass, PersonelAdi, PersonelSoyadi, PersonelDahili;
    qint64 PersonelBlKodu = 0;

    // Server context (only the control-panel login fills it).
    QString DBInstance;
    bool DBOSAuthent = false;
    QString Server_IP, Server_Port;
    QStringList Server_UserList, Server_ActiveUserList;
    QString Server_ExeSurum;
    QString ProgramTuru;
    const QString* ProgramSurum = nullptr;
    QString Server_UpdatePort;
    bool IsSetupFileExists = false;

    bool Yetki_SQLLikeYY = true;
    bool Yetki_KaydDegs = false;
    bool Yetki_VT_Islem = false;
    bool TouchScreen = false;
    bool FormCreateTimeStep = false; // form opening times are measured
    std::recursive_mutex ThreadCriticalSec;
    QAction* ActionDBFieldStr = nullptr;
    // Runs when ActionDBFieldStr fires (the dataset-routines family sets it).
    std::function<void()> OnShowActiveDBField;

    void SetComponent(QWidget* BalloonHintA, TFileSearch* FileSearchA, QWidget* DBNavigator16A,
                      QWidget* DBNavigator32A, TZtAdConnection* MasterDBA, QWidget* AFiltreForm,
                      TZtAdQuery* AOzelAlanQuery, TFiltreDateType DBDateTypeA,
                      QWidget* MainActionListA, TZtAdminUser* AZtAdminUser);
    virtual void Assign(const TZtGenelCmp& AZtGenel);
    // The message procedure of the hidden window; true when handled.
    virtual bool WndProc(TZtMessage& m);
    // Posts a private message to a general component's window (any thread).
    static void PostZtMessage(QObject* handle, unsigned msg, quintptr wParam, quintptr lParam);

    static QString ProgramDizini();
    QString DataDizini() const;
    QString IniDizini() const;
    QString FormAyarDizini() const;
    QString GridDizini() const;
    QString KisayolDizini() const;
    QString RaporIniDizini() const;
    static QString DefDizaynDizini();
    static QString RaporDizini();
    static QString CommonDataDizini();
    static QString UtilsDizini();
    QString TempDizini() const;
    QString TempFileDizini() const;
    static QString WindowsTempDizini();

    // ---- Connecting databases, worker connections, server time (ZtGenelBaglanti.cpp) ----
    void ConnectDatabase(TZtAdConnection& SourceDB, TZtAdConnection& DestDB, const QString& DatabaseName,
                         bool Connected);
    void ConnectDatabaseT(TThreadStringList& SourceDBParams, TThreadStringList& StrParams,
                          TZtAdConnection& DestDB, const QString& DatabaseName, bool Connected);
    bool ConnectionLost(db::Connection* Connection, const QString& ErrorMsg);
    // How ConnectionLost ends the program; tests replace it.
    std::function<void()> OnConnectionLostExit;
    bool DBIndexSetEnabled(TZtAdConnection& Connection, bool IndexEnabled);
    bool ReBuildIndexInFB(TZtAdConnection& Connection);
    static QString GetDBEngineVersion(TZtAdConnection* Connection);
    static int GetMSSQLEngineVersionInt(TZtAdConnection& aConnection);
    static TMSSQLDBEnginge GetMSSQLEngineVersion(TZtAdConnection& aConnection);
    static TMSSQLDBEnginge MSSQLEngineFromVersion(const QString& version);
    QDateTime GetServerDate(TZtAdConnection* Connection);
    // A plain connection: read in its default transaction, without a commit.
    QDateTime GetServerDate(db::Connection* DataBase);
    void ServerTarihCreate();
    void ServerTarihSet(const QDateTime& ADateTime);
    // Plain Firebird connections: the engine version ("" on error).
    static QString GetDBEngineVersion(db::Connection* DataBase);
    // A read-committed, record-version, no-wait transaction on the database.
    static std::unique_ptr<db::Transaction> CreateTransactionIB(db::Connection& aConnection);
    bool DBIndexSetEnabled(db::Statement& IBSQL, bool IndexEnabled);
    // Waits until the local server's services answer; the active window is in
    // the waiting state of the list forms meanwhile (FFormFiltreBasla).
    bool WaitForFirebird(const QString& FBPassword, int MaxTryNumber, int TryDelayMSec, bool ShowError);
    // A stored procedure's parameter ("@" in front on SQL Server).
    db::Param& ParamByName(TZtAdQuery& Proc, const QString& ParamName);
    static QDate GetDate(const QDateTime& Tarih);
    static QTime GetTime(const QDateTime& Tarih);
    static QTime GetLastTime();

    // ---- SQL execution, record counts, transactions (ZtGenelSQL.cpp) ----
    // A query on the connection and its transaction, opened when Sql is not
    // blank; the caller owns it.
    std::unique_ptr<TZtAdQuery> QueryCreate(TZtAdConnection& Connection, const QString& Sql, bool UniDirectional);
    std::unique_ptr<TZtAdQuery> QueryCreateT(TZtAdConnection& Connection, const QString& Sql, bool UniDirectional);
    QVariant SQLCalistir1(TZtAdConnection& Connection, const QString& SQLStr, const QVariant& DefaultValue,
                          bool ShowException = true, bool AExecSQL = false);
    bool SQLCalistir2(TZtAdQuery& Query, const QString& SQLStr);
    void ExecProc(TZtAdQuery& Query);
    bool SQLCalistirScr(TZtAdConnection& Connection, const QList<QStringList*>& List, bool Commit,
                        const QString& CommandEndChar = QStringLiteral(";"), bool CursorChange = false);
    bool DataSetAcInt(TZtAdQuery& DataSet, const QVariantList& Values);
    bool DataSetAcIntA(TZtAdQuery& Query, const QVariantList& Values, bool Force);
    int KayitSayisiAl1(TZtAdQuery& Ds, const QString& TableName, const QString& Kod);
    int KayitSayisiAl2(TZtAdConnection& Connection, const QString& TableName, const QString& BlKoduName,
                       const QString& Sart, int ResultDefault);
    QString KayitSayisiAlBase(const QString& SQLText, const QString& BlKoduField) const;
    void QueryMathAyarla(TZtAdQuery& Query);
    QString QueryMathAyarlaBase(QStringList& SQLList) const;
    static bool IsSQLFirst(const QString& SQLStr);
    // The field class of a class name ("TStringField" …); none when unknown.
    static std::optional<TFieldClass> StrToFieldClass(const QString& FieldClass);
    void TrsCommit(db::Connection& Connection);
    void TrsRollBack(db::Connection& Connection);
    void TrsCommitA(TZtAdConnection& Connection, const QList<TZtAdQuery*>& Query,
                    const QList<QStringList*>& SQLList, bool CursorChange = true, bool Commit = true);
    // As TrsCommitA, then deletes the lists of SQLList (it takes them over).
    void TrsCommitA1(TZtAdConnection& Connection, const QList<TZtAdQuery*>& Query,
                     const QList<QStringList*>& SQLList, bool CursorChange = true, bool Commit = true);
    void TrsCommitB(TZtAdConnection& Connection, const QList<TZtAdQuery*>& Query,
                    const QList<QStringList*>& SQLList, TZtAdConnection* MhConnection, QStringList* MhList);
    void TrsRollbackA(const QList<TZtAdQuery*>& Query);
    QString LastScriptError() const { return FUpdateError; }
    // Variants for plain Firebird connections, statements and TZtIBQuery.
    std::unique_ptr<TZtIBQuery> QueryCreateIB(db::Connection& Connection, const QString& Sql, bool UniDirectional);
    QVariant SQLCalistirIB1(db::Statement& IBSQL, const QString& SQLStr, const QVariant& DefaultValue,
                            bool SonucuKapat = true, bool Commit = false);
    bool SQLCalistirIB2(TZtIBQuery& Query, const QString& SQLStr);
    QVariant SQLCalistirIB3(db::Transaction& Trs, const QString& SQLStr, const QVariant& DefaultValue, bool Commit);
    bool SQLCalistirIB4(TZtIBQuery& DataSet, const QString& SQLStr);
    bool SQLCalistirScrIB(db::Transaction& Trs, const QList<QStringList*>& List, bool Commit,
                          const QString& CommandEndChar = QStringLiteral(";"), bool CursorChange = false);
    bool DataSetAcIntIB(TZtIBQuery& DataSet, const QVariantList& Values);
    int KayitSayisiAlIB1(TZtIBQuery& Ds, const QString& TableName, const QString& Kod);
    int KayitSayisiAlIB2(db::Statement& IBSQL, const QString& TableName, const QString& BlKoduName,
                         const QString& Sart, int ResultDefault);
    qint64 KayitSayisiAlIB3(TZtIBQuery& Ds, const QString& BlKodu);
    void QueryMathAyarlaIB(TZtIBQuery& Query);
    static void TrsCommitIB(db::Transaction& Trs);
    static void TrsRollbackIB(db::Transaction& Trs);

    // ---- Keys and generators (ZtGenelKod.cpp) ----
    qint64 NewKodu(TZtAdConnection& Connection, const QString& GeneratorName, int Step = 1);
    qint64 NewKoduFB(TZtAdConnection& Connection, int Step, const QString& GenName);
    virtual qint64 NewKoduMSSQL(TZtAdConnection& Connection, int Step, const QString& GenName);
    // A plain generator call on the database (the generator must exist); -1 on failure.
    qint64 NewKoduFBIB(db::Connection& DataBase, db::Transaction& Transaction, int Step, const QString& GenName);
    void NewKoduFieldIB(db::Transaction& Transaction, db::Field& Field, const QString& GeneratorName);
    // Fills a null key field; a failed draw raises instead of storing -1.
    void NewKoduField(TZtAdConnection& Connection, db::Field& Field, const QString& GeneratorName);
    qint64 GeneratorGetValue(TZtAdConnection& aConnection, const QString& aGenName);
    void GeneratorSetValue(TZtAdConnection& aConnection, const QString& aGenName, const QString& aNewValue);
    QString GeneratorSetValueStr(TZtAdConnection& aConnection, const QString& aTable, const QString& aBlKodu,
                                 const QString& aGenName);
    static QString NumaraUret(qint64 Numara, int BasSay);
    static QString GenerateRandomString();
    static QString CreateTempKey(const QString& AValue, int aKeyCode);

    // ---- Messages and database error texts (ZtGenelMesaj.cpp) ----
    // Every message is first offered to the hook; an accepting hook answers it.
    using TMesajHook = std::function<void(bool& AAccept, TMesajHookType AMesajTuru, const QString& AMesajAciklama,
                                          int& ADialogResult)>;
    TMesajHook FOnMessageHook;
    TMesajHook FOnMessageHookTemp; // the hook saved while a forced log-out replaces it
    void MesajBilgi(const QString& Mesaj, quint16 MesajTipiA = 1, QWidget* Control = nullptr);
    void MesajBilgiB(const QString& Mesaj, QWidget* Control = nullptr);
    // Shows Mesaj when Sart holds, then ends the running operation with the silent abort.
    void MesajBilgiExit(bool Sart, const QString& Mesaj, quint16 MesajTipiA = 1, QWidget* Control = nullptr);
    void MesajBilgiExitB(bool Sart, const QString& Mesaj, QWidget* Control = nullptr);
    void MesajBilgiExitDs(db::DataSet& Ds, bool Sart, const QString& Mesaj, quint16 MesajTipiA = 1,
                          QWidget* Control = nullptr);
    bool MesajBilgiExitF(bool Sart, const QString& Mesaj, quint16 MesajTipiA = 1, QWidget* Control = nullptr);
    int MesajYESNO(const QString& Mesaj, int Pos = 0, int Iconx = 32);
    int MesajGosterONAY(TMesajGosterONAYTipi MsgDrm, quint16 DefaultButonState = 256);
    // dialog type: 0 warning, 1 error, 2 information, 3 confirmation, 4 none
    int OzelDiyalog(int DialogType, const QString& Caption, int DefaultResult, const QList<int>& Results,
                    const QStringList& Captions, const QString& Message);
    void DSAMesajGoster(const QString& AMesaj, const QString& aDSAName, bool aOtoKapan, int aKapanmaSuresi);
    void AddError(const QString& Error);
    void TabMesaj(QWidget* Form, QChar& Key);
    void ControlExitMessage();
    // Form opening times: step 0 stores the start tick count of the form class, step 1 the end
    // and the difference (one row per class in "TEMP/FormCreateTime.db").
    void FormCreateTimeKaydet(const QString& FormClassName, int Step, qint64 TickCount);
    // The safe focus: shows the tab page around Comp, then focuses it when it can take the focus.
    static void SetFocus(QWidget* Comp);
    // The application's message box: Windows flags (buttons, icon, default button), Windows results.
    // Details (a raw line of the engine or a library) go to the box's folded details area.
    int MessageBox(const QString& Text, const QString& Caption, int Flags, const QString& Details = {});
    // Builders registered by the user-interface library at start-up.
    using TOzelDiyalogBuilder = std::function<int(int DialogType, const QString& Caption, int DefaultResult,
                                                  const QList<int>& Results, const QStringList& Captions,
                                                  const QString& Message)>;
    static TOzelDiyalogBuilder OzelDiyalogGoster;
    using TDSAMesajBuilder = std::function<void(TZtGenelCmp& Genel, const QString& AMesaj, const QString& aDSAName,
                                                int aKapanmaSuresi, bool aOtoKapan)>;
    static TDSAMesajBuilder DSAMesajFormGoster;

    // ---- Translation (ZtGenelCeviri.cpp) ----
    QString _(const QString& Value) const;
    static QString LangStrEncode(const QString& Value);
    static QString LangStrDecode(const QString& Value);
    void ControlDilYukle(QObject* Control);
    bool TurkceAraYuz() const;
    void IlkCalistirmaDilAyarla(TZtStorage& StoredComp, const QString& FieldName);
    void IlkCalistirmaDilAyarla(TZtIniLines& IniFile, const QString& IniFileName, const QString& FieldName);
    void VeritabaniDilDosyasiCikarToplu(const QString& DosyaAdi);
    void VeritabaniDilDosyasiCikarTek(const QString& DosyaAdi, QWidget* Form);
    static QString ZtUpperCase(const QString& Value);
    static QString ZtLowerCase(const QString& Value);
    static QString FUPEng(const QString& AStr);
    static QChar CharFUpEng(QChar AStr);
    // On a Unicode database (or when forced) string and memo fields become wide ones.
    // The datasets are the form's queries and memory tables (an open memory table
    // with records is left alone).
    void FieldToUnicode(const QList<db::DataSet*>& DataSets, bool ForceChange = false);
    void FieldToUnicodeA(db::DataSet& DataSet, db::Field& aSourceField, bool aForceChange = false);

    // ---- Rounding, amounts in words, date and text helpers (ZtGenelSayi.cpp) ----
    // The rules live in core/util (SayiYuvarla, SayiYazi, MetinYardim, MathScript);
    // these members hand them the component's translation and messages.
    static long double SayiYuvarla(long double GelSayi, long double Hassasiyet,
                                   TSayiYuvarlaDrmA YuvarlamaTuru = sydOtomatik);
    static long double KDVTutariHesapla(long double Matrah, long double KDVOrani, int Ondalik);
    static long double TevkifatHesaplaAlis(long double KDVTutari, int Tev1, int Tev2, int Ondalik);
    static long double TevkifatHesaplaSatis(long double KDVTutari, int Tev1, int Tev2, int Ondalik);
    static void StringToTevkifat(const QString& Str, int& Tev1, int& Tev2);
    QString BorcAlacakHesapla(long double Deg1, long double Deg2, int Ondalik, const QString& BorcStr = {},
                              const QString& AlacakStr = {}, const QString& SifirStr = {}) const;
    static long double ZtABS(long double Value, int Ondalik);
    static long double ZtMin(long double Value1, long double Value2, bool ZeroCnt);
    static long double ZtFrac(long double Value);
    static QVariant ZtIfThenV(bool AValue, const QVariant& ATrue, const QVariant& AFalse);
    static bool ZtIn(const QString& Value, const QStringList& Values);
    // Ends a list form's filter wait state (Form), re-enables the controls of Ds
    // as often as they were disabled, then raises the silent abort.
    [[noreturn]] void ZtAbort(QWidget* Form, QWidget* ActionList, db::DataSet* Ds);
    // How ZtAbort ends a list form's filter wait state (the list-form family sets it).
    std::function<void(QWidget* Form, QWidget* ActionList)> OnZtAbortFiltreBitir;
    static void ZtDelay(int MSec);
    static long double VarToFloat(const QVariant& Value, long double Default);
    static int VarToInteger(const QVariant& Value, int Default);
    static qint64 VarToLargeint(const QVariant& Value, qint64 Default);
    static void HassasiyetBul(QString& DispVar, QString& EditVar, qint16& DecimalVar, int BasamakSayisi);
    static void HassasiyetKopyala(db::DataSet& SourceDs, db::DataSet& DestDs);
    // Edits that are not calculator edits (yardim::HassasiyetAlici) are skipped.
    static void JvCalcHassAyarla(const QList<QObject*>& Edits, int DecimalPlaces, const QString& DisplayFormat);
    QString SayiyiYaziyaCevir(long double Sayi, int ParaOran, const QString& ParaSimge,
                              const QString& KurusSimge) const;
    static QString SayiyiYaziyaCevirAzr(long double Sayi, int ParaOran, const QString& ParaSimge,
                                        const QString& KurusSimge);
    static QString SayiyiYaziyaCevirEng(long double Sayi, int ParaOran, const QString& ParaSimge,
                                        const QString& KurusSimge);
    QString SureyiYaziyaCevir(int aSaniye) const;
    QString AnalizGunBul(int Analiz, const QDate& Tarih, QDate& YilSira) const;
    QString AnalizGunBulDB(const QString& Value) const;
    static long double KesisenSureExt(long double Baslangic1, long double Bitis1, long double Baslangic2,
                                      long double Bitis2);
    static int KesisenSureInt(const QDateTime& Baslangic1, const QDateTime& Bitis1, const QDateTime& Baslangic2,
                              const QDateTime& Bitis2);
    static bool IsNumeric(const QString& AValue);
    static bool StrToBoolean(const QString& Str, const QString& TrueStr, const QString& FalseStr, bool Default);
    static QString BooleanToStr(bool Bool, const QString& TrueStr, const QString& FalseStr);
    static int BooleanToInt(bool Bool, int TrueValue, int FalseValue);
    static bool IntToBoolean(int Bool, int TrueValue, int FalseValue, bool Default);
    static bool StringEmpty(const QString& Text);
    static QStringList SplitString(const QString& S, const QString& Delimiters);
    static void StringListExtendedSort(QStringList& SList);
    static void SetStringArrayYuz(QString (&Dizi)[100], const QStringList& Degerler, bool Temizle);
    static QString AdSoyadAyir(const QString& Str, qint16 DonusTipi);
    static QString StringGetPart(const QString& Value, const QString& BlockName);
    static QString StringSetPart(const QString& OldValue, const QString& BlockName, const QString& BlockValue);
    static QString StringDeletePart(const QString& Value, const QString& BlockName);
    static void StringSaveToFile(const QString& Str, const QString& FileName);
    static bool CheckTCNoA(const QString& TCNo);
    void CheckTCNoB(const QString& TCNo, QWidget* Control);
    static QString CepTelHarfDuzelt(const QString& AStr);
    QString CepTelKontrol(const QString& CepTel) const;
    static QString CepTelKontrolInt(const QString& aCepTel, const QString& aUlkeKodu);
    static bool ValidateEMail(const QString& aMail);
    static long double StringSearchScoreBase(const QString& aSourceStr, const QString& aSearchStr);
    static void StringSearchScoreList(const QStringList& aSourceList, QStringList& aDestList, const QString& aSearchSt,
                                      long double aMinScore, int aFirstLine, QList<int>* kaynakSira = nullptr);
    long double MathScriptDeger = 0;   // the result of the last expression evaluation
    long double ExecuteMathScript(const QString& AScript, long double ADefault);
    void MathScriptSonuc(long double AValue) { MathScriptDeger = AValue; }

    // ---- SQL literals (ZtGenelLiteral.cpp) ----
    // A date-time that is invalid or not after 30.12.1899 is "no date"; an
    // invalid QTime is "no time".
    QString SQLTarihCevir(const QDateTime& Tarih, const QString& NullValue = QString(),
                          TZtGenelDateType FilterType = adtDefault) const;
    QString SQLTarihCevirQ(const QDateTime& Tarih, TZtGenelDateType FilterType = adtDefault) const;
    QString SQLSaatCevir1(const QTime& Saat) const;
    QString SQLSaatCevir2(const db::Field& Field) const;
    QString SQLSaatCevirIns1(const db::Field& Field) const;
    QString SQLSaatCevirIns2(const QTime& Saat) const;
    static QString SQLSayiCevir(long double Value);
    static QString SQLSayiCevirIns(long double Value, const QString& DefaultValue);
    static long double SQLdenSayiCevir(const QString& Value, long double DefaultValue);
    static QString SQLGetStr(const QString& Value, bool TirnakEkle = true, const QString& DefaultValue = QStringLiteral("NULL"));
    static QDateTime SQLDateStrToDate(const QString& Tarih);
    static QVariant DBDateValueAktar(const QDate& Date);
    static void DBDateValueAktar2(db::Field& Field, const QDateTime& Date);
    static void DataSetTimeStampToDate(db::DataSet& Ds, db::FieldType FieldClass);

    // ---- Encodings and text ciphers (ZtGenelEncode.cpp) ----
    // 8-bit texts are Windows-1254.
    static QString BytesToString(const QByteArray& AValue, const char* AByteEncoding = nullptr);
    static QString HttpEncode(const QString& Text);
    static QString HttpDecode(const QString& Text);
    static QString UrlEncode(const QString& Text);
    static QString UrlDecode(const QString& Text);
    static QString EncodeLineBreak(const QString& Value, const QString& Seperator);
    static QString DecodeLineBreak(const QString& Value, const QString& Seperator);
    static QString EnDeCrypt(const QString& Value);
    QString EnDeCryptDB(TZtAdConnection& Connection, const QByteArray& Value, int Index);
    // The pass-phrase encryption is TUtils::MadSifrele / MadSifreCoz.
    static QString ColorToHTML(quint32 aColor);
    static QString StBarCodeToBase64(QWidget& AStBarCode);

    // ---- Files, pictures and stored files (ZtGenelDosya.cpp, ZtGenelResim.cpp) ----
    // A stored-file row: the blob and, looked up by name, ZIPLI_DOSYA (1 zlib stream,
    // 0 raw; a table without it is compressed), DOSYAADI, BAGKODU, DOSYA_KAPASITE and
    // OZELKODU ("UNZIPPED": raw whatever ZIPLI_DOSYA says).
    void GDBAddEditFile(const QString& FileName, const QString& BagKodu, db::Field& Field, bool AddEdit,
                        int KapasiteSiniri, bool DosyayiZiple, const QString& DosyaBoyutFIELD, int ImageMaxWidth,
                        bool ASetDosyaAdi);
    // Image: a QLabel (picture), an object with an invokable LoadFile(QString) (a
    // viewer) or an object with a QImage property "Picture"; ImageField: a blob field.
    void GDBFileLoad(const QString& FileName, QObject* Image, db::Field& Field, bool SaveAfterLoad, bool Open,
                     const QString& ShellCommand, db::Field* ImageField = nullptr);
    void GDBFileSaveAs(const QString& FileName, db::Field& Field, const QString& SaveFileName);
    // The stored file's bytes, inflated when the row says so (throws on a damaged stream).
    static QByteArray GDBFileContent(db::Field& Field);
    // The same for a blob read without a dataset: inflated when Compressed.
    static QByteArray GDBFileContent(const QByteArray& Blob, bool Compressed);
    static QString BlobGetPart(const db::Field& BlobField, const QString& BlockName);
    // Puts the field's dataset into edit and stores the block; the caller posts.
    static void BlobSetPart(db::Field& BlobField, const QString& BlockName, const QString& Value);
    static bool FileIsPicture(const QString& FileName);
    void ConvertToJPG(const QString& ResYolu, QImage& JPG);
    void ConvertToJPG2(const QString& OrgFile, const QString& DestFile);
    // OutputGraphic: a QLabel, an object with a QImage property "Picture", or a QImage*.
    static bool SaveScaledImage(int aMaxWidth, int aMaxHeight, const QString& InputFile, const QString& OutputFile,
                                QObject* OutputGraphic, bool ShowException, QImage* OutputImage = nullptr);
    // JPEG, metafile, icon, GIF, PNG, bitmap, in this order; a null image when none reads.
    static QImage GraphicFromStream(QIODevice& Stream);
    void FotoGoster(QWidget* Image);
    void FotoGoster32(QWidget* Image);
    // Badge icons keyed by count: "count=index" lines.
    QStringList FileImageIconList;
    // ZtDBDosya: the attachment counter of the owner's rows (none: 0).
    void MakeFileImageIcon(const std::function<int(const QString& BagKodu)>& ZtDBDosya, const QString& BagKodu,
                           QAction* aAction, TZtImageList* aImageList, int aDefaultIndex, int aRecordCount);
    static QString FileLoadToString(const QString& IniFile, const QString& ValueKey);
    enum TZtFileHeader { fhUnknown, fhUTF8, fhUTF8_BI, fhUTF8_LI, fhAscii };
    static TZtFileHeader GetFileHeader(const QString& FileName);
    // Extension -> MIME type -> the desktop's default entry -> its program; "" when none.
    static QString GetFileDefaultApp(const QString& Extension);
    static void DeleteFolder(const QString& AFolder);
    bool ShellExec(const QString& FileName, const QString& Params);
    // Verb "open" (or empty): the desktop opens it; "print": the print queue.
    bool ShellExecute(const QString& FileName, const QString& Verb, const QString& Params = {});
    bool RunCHMFile(const QString& ChmFile, QWidget* ActiveForm, const QStringList& ChmFormList);
    void MailTo(const QString& Adress);
    // http, https and mailto addresses (a bare host gets "http://") and local files;
    // false for any other scheme.
    bool WebTo(const QString& Adress);
    // Raw printer data to the queue (the default printer when empty): 0 or the error code.
    static int SpoolFile(const QString& FileName, const QString& PrinterName);

    // ---- Database error messages (ZtGenelHata.cpp) ----
    // The text for an error on MasterDB; a lost connection also closes it and the
    // main window. ZtTSG: the control-panel client (none in this system).
    QString HataMesajBul(TZtAdConnection& MasterDB, QObject* ZtTSG, const QString& Mesaj);
    // Empty unless Mesaj is a unique-key violation.
    QString UNIQUEMesajBul(TZtAdConnection& MasterDB, const QString& Mesaj);

    // ---- System information and database-server utilities (ZtGenelSistem.cpp) ----
    // Brings each function library of Files up to date in the engine's "UDF/"
    // folder (a temporary file renamed into place); a failed copy shows how to
    // copy it by hand and ends with the silent abort.
    void FirebirdUDFKopyala(const QStringList& Files, const QString& FBPassword);
    // The same for a given "UDF" folder.
    void UDFKlasorunuGuncelle(const QString& UDFKlasoru, const QStringList& Files);
    // The engine's root folder through the local services manager, with "/".
    QString GetFirebirdPath(const QString& FBPassword);
    // The loaded client library must be 3.0; else a message and the notes file.
    bool FirebirdSurumKontrol();
    // The client library the process loaded (after links).
    static QString FirebirdClientPath();
    // Version of a library: the suffix of its real name after links, else our
    // libraries' version note, else "".
    static QString GetFileProductVersion(const QString& FileName);
    void FindSQLServers(QStringList& aList, bool OnlyLocalMachine);
    // One answer of the SQL Server browser into entries of aList.
    static void SQLServerCevapOku(const QByteArray& Cevap, QStringList& aList);
    static TWindowsVersion GetWindowsVersion();
    static TWindowsVersion WindowsVersionFrom(const QString& Caption, const QString& Version);
    bool ProgramOSControl(TWindowsVersion MaxVers, const QString& ProgramAdi);
    static bool IsOSNT() { return true; }
    static bool Is64BitOS();
    static QString GetMachine();
    static QString GetWindowsCurrentUser();
    static QString GetLocalIP();
    static QString GetMACAddress();
    static QString GetOrigin(const QString& Origin);
    QString KPServer() const;
    static int CalisanProgramSay(const QString& ExeName);
    static int GetTerServExeCount();
    void ApplicationRestart();
    // Ends the process at once (exit code 0); tests replace OnApplicationTerminate.
    static void ApplicationTerminate();
    static std::function<void()> OnApplicationTerminate;
    // The update check of the main program registers itself here.
    using TSurumKontrol = std::function<bool(TZtGenelCmp& Genel, const QString& StampFile, const QString& ProgKodu,
                                             const QString& ProgAdi, const QString& Versiyon)>;
    static TSurumKontrol SurumKontrolKaydi;
    bool WebdeSurumKontrol(const QString& aProgKodu, const QString& aProgAdi, const QString& aVersiyon);
    static int GetTessaroVersion();

    // ---- Dataset rights and user context (ZtGenelYetki.cpp) ----
    // Integrator codes of the integrator type's ordinals 1..5 ("" for others).
    static QString EDevletEntegratorStr(int AIntegratorIndex);
    // The login user name as USER_SESSION.USER_NAME of the connection, for triggers.
    void CreateAuditConstsOnDB(TZtAdConnection& aConnection);

    // ---- Mail and SMS (ZtGenelMail.cpp) ----
    // One mail over SMTP: empty on success, else "Hata : <time> <reason>"; never
    // raises. SSL: TLS required (implicit on port 465, else STARTTLS), the
    // server's certificate checked against MailCAFile or the system store.
    QString OtmMailGonder(const QString& MailSunucu, const QString& GoruntuAdi, const QString& MailAdresi,
                          const QString& KullaniciAdi, const QString& KullaniciPwd, const QString& Alici,
                          const QString& Konu, const QString& Mesaj, int Port, bool SSL,
                          const QStringList* AAttachments);
    // PEM file of the authorities mail servers are checked against; empty: the
    // installation setting "PostaSertifikaDosyasi", else the system's store.
    QString MailCAFile;
    // One SMS through the sender program "telvexa.exe" of SMSAppFolder (ending
    // with "/"): empty on success, else the error text.
    QString OtomatikSMSGonder(const QString& SMSAppFolder, const QString& Alici, const QString& Mesaj);
    // How the SMS wait sleeps; the wait gives up after 60 s of these sleeps.
    static std::function<void(int MSec)> SmsBekle;
    // Fills "<open>TABLE.FIELD<close>" placeholders from the datasets named in
    // parallel; values are inserted as they are and never scanned again.
    QString MakeMailSMSSablon(const QString& Sablon, const QStringList& TableNames,
                              const QList<db::DataSet*>& DataSets, bool RaiseNotFound, QChar OpenChar,
                              QChar CloseChar) const;
    bool UzunSmsAktif() const;
    QString SmsMemoLabelCaption(const QString& SmsMesaji, bool IzinLinkiGonder) const;
    // "<program> - <AValue>" to the debug output channel.
    static void OutputString(const QString& AValue);

    // ---- Web, encodings and dataset exchange (ZtGenelWeb.cpp) ----
    // Base64 in lines of 76 characters, each ended by CR LF.
    static QString StreamToBase64(QIODevice& AStream);
    // Throws std::invalid_argument on text that is not base64.
    static std::unique_ptr<QIODevice> Base64ToDecodeStream(const QByteArray& Base64);
    static void Base64ToDecodeFile(const QByteArray& Base64, const QString& AFileName);
    // libzip's result codes (0: done).
    static int ZipFiles(const QStringList& AFilesList, const QString& AOutputFileName, const QString& APassword,
                        bool ADizinleriEkle);
    // Refuses (std::runtime_error) an archive with an absolute, climbing or
    // link entry before anything is written.
    static int ZipFileExtr(const QString& AZipFile, const QString& AOutpuFileDir, const QString& APassword,
                           bool ADizinleriEkle);
    // The body; a failed transfer or an HTTP status of 400 or more throws std::runtime_error.
    static QString HTTPPostData(const QString& AUrl, const QString& ABody, bool SSL, int ATimeOut);
    static QString HTTPGetData(const QString& AUrl, bool SSL, int ATimeOut);
    // "name=value" entries as a multipart form ("file_" names: files); never raises.
    static QString PostDataToServer(const QString& AUrl, const QStringList& AData, bool SSL);
    static QString JsonValue(const QString& AJsonValue, const QString& AName);
    static QStringList ParseSimpleJson(const QString& JsonStr);
    bool DataSetToXml(db::DataSet& ADataSet, QStringList& AXmlList, TDatabaseType ADatabaseType);
    static void CreateXMLToDataSet(QDomDocument& XMLDoc, const QString& XMLName, TZtMemoryData& DataSet,
                                   const QString& ParentNodeName, const QString& NodeName, QString& LastXMLFile);
    // Fields (and grid columns) for the module's custom-field definitions.
    void OzelAlanTanimCreate(TZtAdConnection& Connection, db::DataSet& FDataset, const QString& Modul,
                             QObject* Grid);
    static QString GetValueItems(const QString& AValue, int ItemIndex, const QString& AAyrac);
    static QString GetAssociation(const QString& DocFileName);

    // ---- Outside services: PBX call and the sibling's web service (ZtGenelEntegrasyon.cpp) ----
    QString SanalSantralCagri(const QString& ApiUrl, const QString& Numara, QWidget* HintCtrl);
    // The sibling service's client: IdHttp carries the caller's HTTP settings.
    QString SDK_Login(net::Options& IdHttp);
    QString SDK_Logout(net::Options& IdHttp, const QString& ATrsfPass);
    QString SDK_FaturaKaydet(net::Options& IdHttp, const QString& ATrsfPass, const QString& AXML,
                             const QString& AAktifSirketKodu, const QString& AAktifCalismaYili);
    QString SDK_FaturaIptal(net::Options& IdHttp, const QString& ATrsfPass, const QString& AXML,
                            const QString& AAktifSirketKodu, const QString& AAktifCalismaYili);
    QString SDK_SiparisKaydet(net::Options& IdHttp, const QString& ATrsfPass, const QString& AXML,
                              const QString& AAktifSirketKodu, const QString& AAktifCalismaYili);
    QString SDK_StokKaydet(net::Options& IdHttp, const QString& ATrsfPass, const QString& AXML,
                           const QString& AAktifSirketKodu, const QString& AAktifCalismaYili);
    QString SDK_IrsaliyeKaydet(net::Options& IdHttp, const QString& ATrsfPass, const QString& AXML,
                               const QString& AAktifSirketKodu, const QString& AAktifCalismaYili);
    QString SDK_IrsaliyeIptal(net::Options& IdHttp, const QString& ATrsfPass, const QString& AXML,
                              const QString& AAktifSirketKodu, const QString& AAktifCalismaYili);
    QString SDK_CariKaydet(net::Options& IdHttp, const QString& ATrsfPass, const QString& AXML,
                           const QString& AAktifSirketKodu, const QString& AAktifCalismaYili);
    QString SDK_CariHrKaydet(net::Options& IdHttp, const QString& ATrsfPass, const QString& AXML,
                             const QString& AAktifSirketKodu, const QString& AAktifCalismaYili);
    QString SDK_CariHrkIptal(net::Options& IdHttp, const QString& ATrsfPass, const QString& AXML,
                             const QString& AAktifSirketKodu, const QString& AAktifCalismaYili);
    QString SDK_TeklifKaydet(net::Options& IdHttp, const QString& ATrsfPass, const QString& AXML,
                             const QString& AAktifSirketKodu, const QString& AAktifCalismaYili);
    QString SDK_CariBakiyeleri(net::Options& IdHttp, const QString& ATrsfPass, const QString& AAktifSirketKodu,
                               const QString& AAktifCalismaYili, const QString& AEkSart, const QString& AField);
    enum TMessageType { HTTP_POST, HTTP_GET };
    // The parameter text as UTF-8 base64 to the service, its answer decoded; "" when none.
    QString _SDK_HttpMessage(net::Options& IdHttp, const QString& AData, TMessageType AMessageType, int ATimeOut);

    // ---- SQL builders (ZtGenelBuilder.cpp; TSQLHelper in SQLHelper.h) ----
    static QString SQLFiltreKodOlustur(const QString& Value, TSQLFilterTypeA SQLT);
    static QString SQLInOlustur(const QString& AValue, QChar ASeperator);
    static void SQLInsertEkle(QStringList& Target, const QString& TableName, const QStringList& Fields,
                              const QStringList& Values);
    QString SQLSubStr(const QString& SQLCode, int Start, int Count, bool AddQuoted) const;
    static void SqlSartEkle(QStringList& Lines, const QString& Condition);
    static QString ZtSQLListFunc(db::DataSet& Ds, const QString& FieldName, bool AddQuoted);
    // Footer sums: FilterQ's text and parameters with SelectSQL as the first line.
    void SQLSUM(TZtAdQuery& SumQ, TZtAdQuery& FilterQ, const QString& SelectSQL, const QString& EkSQL);
    void SQLSUMIB(TZtIBQuery& SumQ, TZtIBQuery& FilterQ, const QString& SelectSQL, const QString& EkSQL);
    static QString GetQuerySelectSQL(TZtAdQuery& aQuery);
    void AliasReplace(TZtAdQuery& Query, const QStringList& OldNames, const QStringList& NewNames) const;
    QString AliasReplaceStr(const QString& Sql, const QStringList& OldNames, const QStringList& NewNames) const;
    QString UpdateSQLReplaceStr(const QString& ASql) const;
    QString GetTableSuffix(qint64 UserId) const;

    // ---- Dataset routines (ZtGenelDataset.cpp) ----
    static bool DsKontrol(const db::DataSet& DataSet, TDsKontrolStateA KontrolDrm);
    static void DsPost(db::DataSet& Ds);
    static void DsCancel(db::DataSet& Ds);
    // Locates without firing the scroll event, then fires it once.
    static bool DsLocate(db::DataSet& Ds, const QString& KeyFields, bool Reopen, const QVariantList& Values);
    static void DataSetYenile(db::DataSet& UniDataSet);
    static void DataSetFirstBasla(db::DataSet& Ds, bool IsNilAfterScroll);
    static void DataSetFirstBitir(db::DataSet& Ds, const std::function<void(db::DataSet&)>& OnAfterScroll,
                                  bool CallAfterScroll);
    bool DataSetDeleteEditKontrol(const db::DataSet& Ds, QWidget* Control);
    // Whether closing a form must ask to save Ds: it is being edited, or
    // inserted with something written into it; a new record nothing was
    // written into is dropped without a question.
    static bool FormCloseSorulur(db::DataSet& Ds);
    bool FormClose_DsKontrol(db::DataSet& Ds);
    bool FormClose_DsKontrolArray(const QList<db::DataSet*>& Queries);
    // Card navigation; Sender is one of DsFirst, DsLast, DsPrior, DsNext.
    void DsPriorNext(db::DataSet* FilterDs, TZtAdQuery& Ds, QObject* Sender, QObject* DsFirst, QObject* DsLast,
                     QObject* DsPrior, QObject* DsNext, QWidget* BtnPrior, QWidget* BtnNext,
                     const QString& Table, const QString& BlKodu, const QString& EkSart);
    void DsKayitSil(TZtAdQuery& Ds, TZtAdConnection& ConDB1, TZtAdConnection* ConDB2, QStringList& SQLListDB1,
                    QStringList* SQLListDB2);
    void DetayDsTemizle(db::DataSet& Ds, bool SoruSorChange);
    void EmptyTempTable(TZtAdConnection& Connection, const QString& TableName, qint64 UserId);
    static void AssignDsRecord(const db::DataSet& Source, db::DataSet& Target, const QStringList& Excluded);
    using TDsCloneFilter = std::function<void(bool& Accept, db::DataSet& Source)>;
    using TDsCloneAfterAppend = std::function<void(db::DataSet& Target)>;
    // Without a target a new memory table is made; the caller owns it.
    static db::DataSet* DataSetClone(db::DataSet& Source, db::DataSet* Target, const TDsCloneFilter& Filter,
                                     const TDsCloneAfterAppend& AfterAppend, const QStringList& Excluded,
                                     bool Post, bool AllRecords);
    static void DuplicateDsRecord(db::DataSet& Ds, const QStringList& Excluded);
    void ActiveAssignDsRecord(TZtAdConnection& Connection, db::DataSet& Ds, const QStringList& Excluded,
                              const QString& Sql);
    static int FieldOldValueInt(const db::Field& Field, int Default);
    static void FieldHassAyarla(const QList<db::Field*>& Fields, const QString& DisplayFormat,
                                const QString& EditFormat);
    void GetActiveDBField(QObject* Sender);
    static bool IsTerminalSession();

    // ---- Memory-table files and text fill (ZtGenelMemFile.cpp) ----
    // Writes the records as INI text (also to FileName when it is not blank) and returns it.
    static QString JvMemorySaveToFile(db::DataSet& MemT, const QString& FileName, bool AllRecords);
    // Value, when not blank, stands for the file's content.
    static void JvMemoryLoadFromFile(db::DataSet& MemT, const QString& FileName, const QString& Value,
                                     bool AEmptyTable);
    // aBreakChar: the characters after which a line may break.
    static void StringToDataSet(db::DataSet& aDs, const QString& aFieldName, const QString& AValue,
                                const QString& aBreakChar, int MaxSize);
    // Fills "[FIELD]" and "[#0.00;FIELD]" placeholders from the current record.
    static QString StringToDataSetReplace(const QString& AText, db::DataSet& ADataSet);

    // ---- Form opening and form conventions (ZtGenelForm.cpp; ZtFormClass.h, ZtFormMesaj.h) ----
    // The main window; an MDI frame when its central widget is a QMdiArea.
    QWidget* MainForm = nullptr;
    QMenu* FZtFFormExtPopup = nullptr; // the saved-criteria popup given to the last list form
    // Creates FClass (or brings Form forward) and applies the form conventions.
    void FormGoster(const TZtFormClass& FClass, QWidget*& Form, bool Showing, bool MultiCreate,
                    const TTessaroFormYetkiKontrol& FormYetkiKontrol = {},
                    const std::function<void(QObject*)>& AssignFormHeader = {}, QWidget* ZtTabMenu = nullptr,
                    bool Performans_KSY = false, bool Performans_VKEND = false, QMenu* ZtExtPopup = nullptr,
                    qint16 MultiCreateDurumKodu = -1, bool SinirsizMultiForm = false, QWidget* FormOwner = nullptr,
                    TStepStateEvent AStepState = nullptr);
    // First MDI child of the main form of class FClass (or a descendant) and, when
    // FormDurumKodu >= 0, with that state code.
    QWidget* FindFormClass(const TZtFormClass& FClass, int FormDurumKodu) const;
    // The owned component named ComponentName; frames are searched, never matched.
    static QObject* FindComponent(QObject* Control, const QString& ComponentName);
    // The components a form or frame owns, in order (a frame's own ones excluded).
    static QList<QObject*> OwnedComponents(QObject* Control);
    void FormMinimizeMaximize(QObject* Sender);
    // Ctrl+Tab inside an MDI child goes to the page control around its active control.
    void FormShortCut(QKeyEvent* Msg, bool& Handled);
    void TabSheetOnShow(QWidget* Sender);
    // The page being left takes the focus first.
    void PageControlChange(QWidget* Sender, bool& AllowChange);
    // Hooks of the classes that later folders build (nil = step skipped).
    static std::function<void(QWidget* Form)> AddComponentContextMenu; // input style
    // Sets the input-style menu up (true when this call made it) and frees it.
    static std::function<bool()> ContextMenuInitialize;
    static std::function<void()> ContextMenuFinalize;
    static std::function<void(QWidget* Form, QWidget* TabMenu)> TabMenuAddForm;
    static std::function<void(QWidget* Form)> RTDesignerApply; // run-time layout designer
    // Makes a form header (registered by the user-interface library).
    static std::function<QWidget*(QWidget* parent, const QString& title)> FormHeaderOlustur;
    void FormBoyutlandir(QWidget* Form, TZtFormGosterimTipi FormDurum, bool Maximized);
    void FormBoyutlandirA(QWidget* Form);
    // Shows Panel in a temporary modal window and gives it back; buttons of the
    // panel with the property ModalResult close the window with that result.
    int PanelFormGoster(QWidget* Panel, const QString& Title, bool OldWH, bool FormHeaderVisible, bool AInvaliDate);
    // Shows Panel in the panel popup form under PositionComp; the form gives it
    // back when it closes. Throws std::logic_error when no form is registered.
    void PanelPopupGoster(QWidget* Panel, QWidget* PositionComp, const QString& Title, bool ShowTitle,
                          bool ActivateForm);
    // The panel popup form (registered by the user-interface library).
    static std::function<void(TZtGenelCmp& Genel, QWidget* Panel, QWidget* PositionComp, const QString& Title,
                              bool ShowTitle, bool ActivateForm)>
        PanelPopupFormGoster;
    static void PanelBackground(const QList<QWidget*>& Controls);
    static void ThemeControlRefresh(QObject* Control);
    // Closes the MDI children of AForm; false when some remain after 20 seconds.
    bool ChildFormClose(QWidget* AForm);
    void ChildFormCloseB(QWidget* AForm, const QStringList& ClassNames);

    // ---- Shortcuts, menus and control helpers (ZtGenelKisayol.cpp) ----
    static QString AccellTemizle(const QString& MenuCaption);
    // The accelerator rule of tab pages: the caption with "&" before the chosen character.
    static QString TabSheetAccel(const QString& Caption, QStringList& Accels);
    // The stored shortcut notation ("Ctrl+F2", "PgDn", "BkSp"); empty text = no shortcut.
    static QKeySequence TextToShortCut(const QString& Text);
    static QString ShortCutToText(const QKeySequence& Key);
    // Files of KisayolDizini(): "ShortCuts.ini" (section per form), "Database.ini", "MainMenu.ini".
    void KisayolAktarForm(TActionList* Action);
    void KisayolAktarNavigator(TActionList* ActList);
    void KisayolAktarAnamenu(QMenuBar* MainMenu);
    // Navigators are widgets whose child buttons are, in order: first, prior, next,
    // last, insert, delete, edit, post, cancel, refresh.
    void NavigatorResimAktar(QWidget* DestNav);
    void KisayolMenuCaptionAyarla(TZtStorage& FsAyar, QAction* KisayolMenuItem, const QString& FieldName);
    // The forms held by the shortcut form object (its shortcut bar and desktop
    // forms), as the main menu's handlers register it; unset: switching the
    // shortcut bar fails with a message saying so.
    static std::function<QList<QWidget*>(QObject* ZtPKF)> KisayolFormlari;
    // Switches the stored value FieldName between 1 and 2: closes the open forms
    // of ZtPKF, saves FsAyar, recaptions MenuDegistirItem and runs KisayolClickItem.
    void KisayolCubuguDegistir(TZtStorage& FsAyar, QObject* ZtPKF, QAction* KisayolClickItem,
                               QAction* MenuDegistirItem, const QString& FieldName);
    static QAction* AddMenuItem(QMenu* AMenuItem, const QString& ACaption, int AImageIndex);
    // AImageIndex -1 copies every image (sized to the destination) and gives -1;
    // else that image, giving its index in the destination.
    static int ImageListCopy(TZtImageList* SourceImageList, TZtImageList* DestImageList, int AImageIndex);
    // The object a popup menu was popped up for (its "PopupComponent" property,
    // set by ShowPopupMenu); for a tool bar, its visible tool button at the popup
    // point's x (the last visible one when none is there).
    static QObject* PopupMenuToPopupComponent(QMenu* APopupMenu);
    static int MenuItemChildVisibleCount(QMenu* AMenuItems, QAction* AItem);
    static bool MenuItemParentKontrol(QAction* MenuItem);
    // Whether the item has a click handler (a receiver besides the menus that hold it).
    static bool MenuItemTiklanir(QAction* MenuItem);
    static void MenuTreeViewAktar(QMenuBar* Menu, QTreeWidget* TreeView, int ImageIndex, int StateIndex);
    static void ShowPopupMenu(QMenu* aPopup, QWidget* aControl);
    static void SendDropdownMsg(QToolButton* Button);
    static void ActionListEnabled(TActionList* ActLst, bool Enabled);
    static void ActionVsbEnb(QAction* Act, bool Value);
    static QObject* ComponentParentBulClass(QObject* ActiveComp, const QMetaObject* CompClass);
    static bool ComponentParentBulComp(QObject* ActiveComp, QObject* ParentComponent);
    static void ControlsEnabled(QWidget* ParentControl, bool Enabled);
    static void PageControlHideAllTabs(QTabWidget* PageCnt, QWidget* ActiveTab);
    // The height taken at the top of Control by its visible child widgets that are
    // aligned to the top: a main window's menu bar and top tool bars, widgets placed
    // with Qt::AlignTop in its layout, and widgets whose "Align" property is "alTop".
    static int ControlGetTopStart(QWidget* Control);
    static void SetToolBarWidth(QToolBar* aToolBar);
    static void SBarProgressOlst(QProgressBar* ZtPBar, QStatusBar* StBar, int Left, const QString& Statement);
    // The bar shows its first panel's text again (a temporary message is cleared).
    static void StatusBarRefresh(QStatusBar* StBar);
    // An apostrophe is swallowed; Enter becomes Tab unless a dropped-down combo has the focus.
    void KeyPressKontrol(QWidget* Form, QChar& Key);
    // Runs KeyPressKontrol for every key typed in Form (an entry form's key preview).
    void KeyPressKontrolKur(QWidget* Form);
    // The character a key press types ('\r' for Enter); null for keys that type none.
    static QChar KeyPressChar(const QKeyEvent* Key);
    // An event filter (owned by Parent) that passes the characters typed into the
    // controls it is installed on through KeyPress; a character the handler puts in
    // place of the typed one is typed instead, a cleared one is swallowed.
    static QObject* KeyPressFiltresi(TKeyPressEvent KeyPress, QObject* Parent);
    static QString GetEllipsisString(const QFont& Font, const QString& Text, int Width);
    bool YetkilimiFunc() const;
    static bool FiltreGrubuUyeligi(QObject* Component, const QString& Group);

    // ---- Combo, list and grid helpers (ZtGenelCombo.cpp) ----
    // Sizes the combo's drop-down list to its widest item + 40 pixels.
    static void ComboBoxAutoDropDownWidht(QObject* Sender);
    void ComboDropDown(QObject* Sender);
    static int GetTextWidth(QWidget* Form, const QString& Str);
    // Column 1 of every row into each combo (" " first when BosSatir); column 2 into
    // FieldList, once per combo and row. The dataset is closed, not freed.
    static void ComboVeriAktarBase(db::DataSet& DataSet, const QList<QComboBox*>& Combos, QStringList* FieldList,
                                   bool BosSatir);
    void ComboVeriAktar(TZtAdConnection& Connection, const QString& SqlStr, QStringList* FieldList, bool BosSatir,
                        const QList<QComboBox*>& Combos);
    // Drop-down edits: objects with the string-list properties Items and Values;
    // a one-column query gives equal Items and Values.
    void ComboVeriAktarB(TZtAdConnection& Connection, const QString& SqlStr, const QList<QObject*>& Edits);
    void ComboVeriAktarC(TZtAdConnection& Connection, const QString& SqlStr, bool BosSatir,
                         const QList<QObject*>& Edits);
    // List i receives column i of every row (an empty text first when BosSatir).
    void StringsVeriAktar(TZtAdConnection& Connection, const QString& SqlStr, bool BosSatir,
                          const QList<QStringList*>& Strings);
    void PersonelComboYukle(const QList<QComboBox*>& Combos);
    // Copies the named properties; false at the first one that fails.
    bool AssignObject(QObject* Source, const QStringList& Properties, bool ShowError, const QList<QObject*>& Targets);
    // Spreadsheet column letters of a 1-based column index (1 "A", 27 "AA").
    static QString GridCollNameBul(int ACollIndex);
    // Opens the pick list of the active cell editor (F2, then Alt+Down).
    static void GridPickListAutoPopup(QWidget* Form);
    void ComboVeriAktarIB(db::Connection& Connection, const QString& SqlStr, QStringList* FieldList, bool BosSatir,
                          const QList<QComboBox*>& Combos);
    // The column's pick list: column 1 of every row.
    void PickListVeriAktar(TZtAdConnection& Connection, const QString& SQLStr, const TZtGridKolon& Column);
    void PickListVeriAktarIB(db::Connection& Connection, const QString& SQLStr, const TZtGridKolon& Column);
    // Grids: objects that implement TZtGridKolonlari (others have no columns).
    // Field names are compared exactly.
    static TZtGridKolon GriddeAlanBulCol(QObject* Grid, const QString& FieldName);
    // The place of the first column of the field (with VisibleControl, of the first shown one); -1 when none.
    static int GriddeAlanBulIndex(QObject* Grid, const QString& FieldName, bool VisibleControl);
    // Shown when Vsb and the user's layout allows it, else hidden; the first column of the field.
    static void GriddeAlanSakla(QObject* Grid, const QString& Alan, bool Vsb);
    // Every column whose field is listed.
    static void GriddeAlanSaklaA(QObject* Grid, const QStringList& Alanlar, bool Vsb);
    // Removes every column whose field is listed, from the last to the first.
    static void GriddeAlanSil(QObject* Grid, const QStringList& Alanlar);
    // Height for every record (at least one) of the grid, set on its parent (ParentVar) or itself.
    static void GridParentYukseklikAyarla(QObject* Grid, bool ParentVar, int EkDeger, int MaxHeight);
    // Sorts a list by the clicked field through its sort combo (a combo with a FieldList property).
    static void GridTitleClick(db::DataSet& DataSet, QComboBox* Combo, db::Field& Field, QAction* Filtrele);
    // 2 pixels right of the current cell and one row (+2) below its top; on the screen or in the grid's parent.
    static QPoint GridXY(QObject* Grid, bool ScreenPosition);
    // The full-screen copy of the grid (registered by the grid library).
    void GridTamEkran(QWidget* Grid);
    static std::function<void(TZtGenelCmp& Genel, QWidget* Grid)> GridTamEkranGoster;
    // The two-list chooser over a blob field: the right list is the named block
    // (or the whole text) with "|" between items, the left one SourceList without
    // them; on OK the dataset goes into edit and the right list is stored back.
    // Throws std::logic_error when no chooser is registered.
    void DualListAyarla(const QStringList& SourceList, db::Field& DBField, const QString& BlockName,
                        const QString& Title, const QString& SourceCaption, const QString& DestCaption);
    // The chooser (registered by the grid library): true on OK, the lists changed.
    static std::function<bool(TZtGenelCmp& Genel, QStringList& Left, QStringList& Right, const QString& Title,
                              const QString& LeftCaption, const QString& RightCaption)>
        DualListGoster;
    // The field's Origin without double quotes.
    static QString GetOrigin(const db::Field& Field);
    // Whether a handler is connected to the action's execution.
    static bool ActionExecuteVar(const QAction* Action);

    // ---- List-form filtering, sort order and wait panel (ZtGenelFiltre.cpp) ----
    // Appends one line per filter condition of the group to the SQL of Ds (a
    // query), or returns the conditions as text, one per line, when Ds is null.
    QString FFormSQLKodAktar(db::DataSet* Ds, QObject* Form, const QString& FiltreGrubu);
    // The condition of one filter member (a filter control, the data grid, a custom member).
    static QString CompFiltreKodu(QObject* AComp, const QString& AFiltreGrubu);
    // Clears the enabled filter members of the group.
    static void FFormTemizle(QObject* Form, const QString& FiltreGrubu);
    // The ORDER BY line of the five sort combos (Prefix + "ComboSIRA1".."5",
    // "CheckTERS1".."5"), added to the SQL of Ds; empty when nothing is chosen.
    QString FFormSiralamaSQLAktar(QWidget* Form, db::DataSet* Ds, const QString& Prefix);
    // Fills the sort combos from the fields of Query that come from a column (not blobs or memos):
    // item 0 "Yok" (no sort), then the sorted, translated columns.
    void FFormSiralamaComboAktar(db::DataSet& Query, const QList<QObject*>& Combos);
    // Sorts a combo's items with their parallel values ("FieldList" or "Values" property).
    static void FFormSiraComboSirala(QObject* Combo);
    // One record of "FilterSort.Ini" (fixed 541-byte records) in IniDizini();
    // file errors throw std::runtime_error.
    void FFormSiralamaKaydet(QObject* Form, const QList<QObject*>& Combos, const QList<QObject*>& Checks,
                             const QString& Prefix);
    void FFormSiralamaYukle(QObject* Form, const QList<QObject*>& Combos, const QList<QObject*>& Checks,
                            const QString& Prefix);
    // Shows the please-wait indicator and disables Form and the actions; never throws.
    void FFormFiltreBasla(QWidget* Form, TActionList* ActList, const QString& Mesaj = {});
    void FFormFiltreBitir(QWidget* Form, TActionList* ActList);

    // ---- List-form settings, custom filter boxes, criteria sets (ZtGenelAyar.cpp) ----
    // Files in IniDizini(): "FilterCustField.ini", "FilterCustCriter.ini", the operator
    // file "FilterCustCriter<suffix>.ini"; criteria-set files are named by the caller.
    // On form creation: sort order, custom boxes (or the extra column), operators,
    // the default criteria set of the saved-criteria popup.
    void FFormAyarYukle(QWidget* Form, const QStringList& Prefixes, const QStringList& Groups, db::DataSet* Query,
                        const TKeyPressEvent& KeyPress, const QString& Prefix);
    // On form close: sort order, operators, custom boxes; then the boxes are freed.
    void FFormAyarKaydet(QWidget* Form, const QString& Prefix);
    // A box (property "Tag" 1111) with the filter controls of one column in the
    // scroll box ParentC; nothing when the column has its controls already.
    // Throws std::logic_error when no filter library is registered (ZtFiltreAyar.h).
    void FFormOzelFiltreCreate(const QString& GoruntuAdi, const QString& FieldName, db::FieldType FieldTyp,
                               QWidget* ParentC, const TKeyPressEvent& KeyPress, const QString& FiltreGrubu);
    static void FFormFiltreFree(QWidget* Form);
    void FFormOzelKriterKaydet(QWidget* Form);
    void FFormOzelKriterYukle(QWidget* Form, QObject* Combo, const QStringList& Prefixes, db::DataSet* Query,
                              const TKeyPressEvent& KeyPress, const QStringList& Groups);
    void FFormOzellestirmeKaydet(QWidget* Form, const QString& FileEkParam);
    void FFormOzellestirmeYukle(QWidget* Form, const QString& FileEkParam);
    // Criteria sets: a blank SectionName asks for a new name (blank: message, then
    // the silent abort); a given one asks before overwriting.
    void FFormPopupKriteriKaydet(QWidget* Form, const QString& IniFileName, const QString& SectionName);
    void FFormPopupKriteriYukle(QWidget* Form, const QString& IniFileName, const QString& SectionName);
    static bool ZtFiltreCompCustomized(QObject* Control);
    // Form placement in FormAyarDizini() + class name + ".ini" (an INI storage
    // "JvAppIniFileStorage1" is made for the form and the placement restored).
    void CreateJvStorage(QWidget* Form, QObject* AJvFormStorage);
    static void FFormRasgeleVeriDoldur(QWidget* AForm);
    // The audit page and columns by Yetki_KaydDegs, the data-operation controls by Yetki_VT_Islem;
    // the A form removes the columns instead of hiding them.
    void FFormYetkiliDuzenle(QWidget* TabSheet, QWidget* Grid);
    void FFormYetkiliDuzenleA(QWidget* TabSheet, QWidget* Grid);
    // The line-input box of the criteria sets; tests answer it (true = accepted).
    std::function<bool(const QString& Caption, const QString& Prompt, QString& Value)> OnInputQuery;
    bool InputQuery(const QString& Caption, const QString& Prompt, QString& Value);

protected:
    QString FUpdateError; // last script error
private:
    void EnlargeMessageBox();
    static QString IndexSwitchBlock(bool IndexEnabled);
    void MathAyarla(db::SqlQuery& Query) const;
    static QString CollectScript(const QList<QStringList*>& List, const QString& CommandEndChar);
    void RunScript(db::Transaction& tr, const QString& script, const QString& CommandEndChar);
    static QString CountStatement(const QString& TableName, const QString& BlKoduName, const QString& Sart);
    // Counts the rows of a list query (first line: select list and FROM);
    // wrapFrom: a text holding "FROM (" is wrapped instead of replaced.
    template <class Q>
    int CountListQuery(Q& Ds, Q&& q, const QString& TableName, const QString& Kod, bool wrapFrom);
    void ServerTarihUpdate();
    QObject* window_ = nullptr; // the hidden window
    bool contextMenuInitialized_ = false;
    bool dbIsUnicode_ = false;
    QTimer* serverTimer_ = nullptr;
    qint64 serverTick_ = 0;
};

// The derived component the main program uses.
class TZtTessaroGenelCmp : public TZtGenelCmp {
public:
    explicit TZtTessaroGenelCmp(QObject* owner = nullptr);
    ~TZtTessaroGenelCmp() override;

    void Assign(const TZtGenelCmp& AZtGenel) override;
    qint64 NewKoduMSSQL(TZtAdConnection& Connection, int Step, const QString& GenName) override;
    void SetComponentWL(const QString& ASurum, TTessaroVersion AVersion); // keeps a reference to ASurum

    QStringList PersonelYetkiList, PersonelYetkiT9, PersonelYetkiModulT9, ServerSettings;
    TTessaroVersion TessaroVersion = TesVrs7;
    QString AliasSirket, AliasOM, AliasGM, AliasIM, AliasIK, AliasDosya, AliasDosya2;
    QStringList Server_TerminalList;
    QString Terminal_ID, Server_Error;
    QString DBVersiyonOM, DBVersiyonGM, DBVersiyonIM, DBVersiyonIK;
    bool ModulOM = false, ModulGM = false, ModulIM = false, ModulIK = false;
    bool OffLineMode = false;
    bool Use_GOBD = false;
    QStringList Yetki_Kayd_Personeller, Yetki_Degs_Personeller;
    int SubeSayisi = 0; // branch rows (SUBE) of the active company

    // ---- Dataset rights and user context (ZtGenelYetki.cpp) ----
    bool YetkiKontrol(const QString& YetkiAdi, bool YetkiliyiDahilEt) const;
    bool DataSetYetkiKontrol(TDsYetkiKontrol Drm, const QString& YetkiName, QWidget* Control,
                             const QString& DigerKulYet, const QString& DBKaydeden, const QString& DBDegistiren);
    void OfflineDataKontrol(db::DataSet& Ds, QWidget* Control, bool InsYetkiYok);
    void SubeKayitKontrol(const QString& VTSube, const QString& AktifSube, QWidget* Control, bool aDigerSubeDuzenle);
    // Forced log-out: every message is answered No unseen, and the main form's
    // children are closed; clearing it puts the saved hook back.
    bool ZorlaOturumKapat() const { return FZorlaOturumKapat; }
    void SetZorlaOturumKapat(bool Value);
    // True when the TCP port can be listened on here.
    static bool Portkontrol(const QString& APort);
    QDate EntegratorSonKullanimTarihi(int AIntegratorType) const;
    bool EntegratorSonKullanimTarihiKontrol(int AIntegratorType) const;
    void ExecOMDepoEnvanteri(TZtAdQuery& Query, qint64 UserId, qint16 MaliyetTipi, qint16 KPBDVZAyir,
                             qint16 SadeceMikEnv, qint16 AnaStokEnv, qint16 DonemselIst, qint16 DevirleriEkle,
                             const QString& Sart, long double KalanMiktar, const QString& Hesap,
                             const QString& IlkTarih, const QString& SonTarih, const QString& SubeKoduSart);
    static QString GMHesapKoduAyikla(const QString& HesapKodu);
    void GMHesapKoduKeyPress(QWidget* Control, QChar& Key);
    bool T9ClientUpgradeRun(bool AInstall, const QString& AProgKod);
    // Date and time from the internet time servers; invalid when none answered.
    QDateTime GetInternetTime() const;

    // ---- Mail and SMS queue (ZtGenelMail.cpp) ----
    // A row of MAILSMS_KUYRUK in the company list, saved; its key.
    qint64 SendMailSMS(TZtAdConnection& ASirketConnection, const QString& ASirketKodu, int ACalismaYili,
                       const QString& AModul, int AGonderimTipi, const QString& AliciAdres, const QString& AKonu,
                       const QString& aSablon);

    // ---- Outside libraries (ZtGenelEntegrasyon.cpp) ----
    // From the program folder; one that does not load: its message, then ApplicationTerminate.
    void TEntDllInit();
    void TEntDllFree();
    void ekassaDllInit();
    void ekassaDllFree();
    void ekassaomniDllInit();
    void ekassaomniDllFree();
    void* FTessaroDllHandle = nullptr;
    void* FEKassaDllHandle = nullptr;
    void* FEKassaOmniDllHandle = nullptr;
    TTessaroEntFonksiyonlari TessaroEnt;
    TEKassaFonksiyonlari EKassa;
    TEKassaOmniFonksiyonlari EKassaOmni;

    QString EFaturaPDFDizini() const;
    QString EFaturaXMLDizini() const;
    QString EIrsaliyePDFDizini() const;
    QString EIrsaliyeXMLDizini() const;
    QString EAdisyonPDFDizini() const;
    QString EAdisyonXMLDizini() const;

private:
    bool FZorlaOturumKapat = false;
};

// The panels of a status bar: its QLabel children in the order they were added
// to it, read and set by index. A position outside the panels throws std::out_of_range.
class TZtStatusPanels {
public:
    explicit TZtStatusPanels(QStatusBar* Bar) : bar_(Bar) {}
    int Count() const;
    QLabel* Panel(int Index) const;
    QString Text(int Index) const;
    void SetText(int Index, const QString& Text);

private:
    QStatusBar* bar_;
};

// The application's title, which message captions begin with ("... - Bilgi");
// Qt's application name until set. Kept apart from Qt's display name, which the
// window system would append to every window title.
QString UygulamaBasligi();
void SetUygulamaBasligi(const QString& Baslik);

// The first general component ever constructed; never cleared.
extern TZtGenelCmp* VarsayilanGenelCmp;
// The main program's component (set by the main window).
extern TZtTessaroGenelCmp* ZtGenel1;
