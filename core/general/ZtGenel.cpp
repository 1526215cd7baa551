/*
 * Implements the shared program component: it holds session and database settings, receives posted
 * messages through a hidden window object, and derives the working folders. PostZtMessage queues
 * an event, Window::event unpacks it, and WndProc runs the handler or skin action it carries.
 * Folder paths are computed at each call from the program folder and, for the user's own folders,
 * from LoginUserName, so they follow a change of login. TZtTessaroGenelCmp adds the product's own
 * settings, document folders and library release. Some settings are also written to the query
 * layer's switches, which lie outside the component.
 */
#include "core/general/ZtGenel.h"
#include "core/data/ZtDebugViewerLib.h"
#include "core/data/ZtSqlCevir.h"
#include "core/util/ZtAdminUser.h"
#include "platform/ProgramFolder.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

// Set by the first component constructed while it is null and cleared by that component's
// destructor; another component that already exists is not moved up in its place.
TZtGenelCmp* VarsayilanGenelCmp = nullptr;
TZtTessaroGenelCmp* ZtGenel1 = nullptr;

namespace {

class ZtMessageEvent : public QEvent {
public:
    // The message number is used as the event type without an offset, so Window::event can hand
    // the type straight back as the message. The parameters are wide enough to carry pointers.
    ZtMessageEvent(unsigned msg, quintptr w, quintptr l)
        : QEvent(static_cast<QEvent::Type>(msg)), wParam(w), lParam(l) {}
    quintptr wParam, lParam;
};

// Guards the static_cast in Window::event: a number listed here is taken to be a ZtMessageEvent,
// so no other event class may use it. A new message needs an entry both here and in WndProc.
bool isPrivateMessage(int type) {
    return type == ZT_MSG_RUN_HANDLER || type == ZT_MSG_SKIN_CUSTOMIZE || type == ZT_MSG_TOUCH_MESSAGEBOX ||
           type == ZT_MSG_RUN_HANDLER_REC;
}

// Creates the folder (and missing parents); failure is not reported.
QString made(const QString& path) {
    QDir().mkpath(path);
    return path;
}

QString withSlash(QString p) {
    if (!p.endsWith(QLatin1Char('/'))) p += QLatin1Char('/');
    return p;
}

// For a program folder "/opt/app/" this gives "/opt/". The closing slash matters because callers
// append the folder name directly.
QString parentOfProgramFolder() {
    QDir d(TZtGenelCmp::ProgramDizini());
    d.cdUp();
    return withSlash(d.absolutePath());
}

} // namespace

namespace {
// The hidden window: takes the private messages posted to the component.
class Window : public QObject {
public:
    explicit Window(TZtGenelCmp* owner) : owner_(owner) {}
    bool event(QEvent* e) override {
        if (!isPrivateMessage(e->type())) return QObject::event(e);
        auto* me = static_cast<ZtMessageEvent*>(e);
        TZtMessage m{static_cast<unsigned>(e->type()), me->wParam, me->lParam, 0};
        owner_->WndProc(m);
        return true;
    }

private:
    TZtGenelCmp* owner_;
};
} // namespace

TZtGenelCmp::TZtGenelCmp(QObject* owner) : QObject(owner) {
    // The window gets no parent, so the destructor has to delete it.
    window_ = new Window(this);
    SoruSor = true;
    Yetki_SQLLikeYY = true;
    TouchScreen = false;
    FormCreateTimeStep = false;
    if (!VarsayilanGenelCmp) VarsayilanGenelCmp = this;
    FileSearch = nullptr;
    ztdebug::installSwitch();
}

TZtGenelCmp::~TZtGenelCmp() {
    // Goes first: deleting the object also drops the events still queued for it, so no message
    // reaches a component that is partly torn down.
    delete window_;
    window_ = nullptr;
    // Deleting the action takes it out of this object's children, so the QObject destructor does
    // not delete it a second time.
    delete ActionDBFieldStr;
    ActionDBFieldStr = nullptr;
    // The finaliser runs only when the initialiser was called and reported success.
    if (contextMenuInitialized_ && ContextMenuFinalize) ContextMenuFinalize();
    // the default must not outlive its component
    if (VarsayilanGenelCmp == this) VarsayilanGenelCmp = nullptr;
}

// The switch is shared by all components, so the last call decides how the query layer behaves.
void TZtGenelCmp::SetDBIsUnicode(bool v) {
    dbIsUnicode_ = v;
    ztsql::switches().unicode = v;
}

void TZtGenelCmp::SetComponent(QWidget* BalloonHintA, TFileSearch* FileSearchA, QWidget* DBNavigator16A,
                               QWidget* DBNavigator32A, TZtAdConnection* MasterDBA, QWidget* AFiltreForm,
                               TZtAdQuery* AOzelAlanQuery, TFiltreDateType DBDateTypeA, QWidget* MainActionListA,
                               TZtAdminUser* AZtAdminUser) {
    BalloonHint = BalloonHintA;
    FileSearch = FileSearchA;
    DBNavigator16 = DBNavigator16A;
    DBNavigator32 = DBNavigator32A;
    Master_DB = MasterDBA;
    K_FiltreForm = AFiltreForm;
    OzelAlanQuery = AOzelAlanQuery;
    DBDateType = DBDateTypeA;
    MainActionList = MainActionListA;
    ZtAdminUser = AZtAdminUser;

    if (ZtAdminUser) {
        // The path is fixed here from the current LoginUserName; a later login does not move this
        // file unless SetFileName is called again.
        ZtAdminUser->SetFileName(IniDizini() + QStringLiteral("AdminUser.ztf"));
        ZtAdminUser->Add(QStringLiteral("FORMCREATE_TIMESTEP"), QStringLiteral("Form Açılış Zamanlarını Hesapla"),
                         &FormCreateTimeStep, auVtBoolean);
    }
    // Captions go by child position, so the navigator's children must be in this order. A child
    // that is not a button still uses up its caption: if the second child is a label, "Önceki" is
    // skipped and the third child gets "Sonraki".
    if (DBNavigator32) {
        static const char* const kCaptions[] = {"İlk Kayıt", "Önceki", "Sonraki", "Son Kayıt", "Ekle",
                                                "Sil", "Düzenle", "Kaydet", "Vazgeç", "Yenile"};
        const QObjectList children = DBNavigator32->children();
        for (int i = 0; i < children.size() && i < 10; ++i)
            if (auto* b = qobject_cast<QAbstractButton*>(children[i]))
                b->setText(_(QString::fromUtf8(kCaptions[i])));
    }

    if (MainActionList) {
        // A repeated call replaces the earlier action, so two actions never compete for the same
        // shortcut.
        delete ActionDBFieldStr;
        ActionDBFieldStr = new QAction(this);
        ActionDBFieldStr->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F9));
        ActionDBFieldStr->setEnabled(true);
        // OnShowActiveDBField is looked up at each trigger, so it may be set or changed after this
        // call. The action dies with the component, which keeps the captured this valid.
        QObject::connect(ActionDBFieldStr, &QAction::triggered, [this] {
            if (OnShowActiveDBField) OnShowActiveDBField();
            else GetActiveDBField(ActionDBFieldStr);
        });
        MainActionList->addAction(ActionDBFieldStr);
    }
    if (ContextMenuInitialize) contextMenuInitialized_ = ContextMenuInitialize();
}

// Copies settings and login data only. The controls, connection and queries given to SetComponent,
// and the callbacks, stay those of the target.
void TZtGenelCmp::Assign(const TZtGenelCmp& s) {
    DBDateType = s.DBDateType;
    DatabaseType = s.DatabaseType;
    DBUserName = s.DBUserName;
    DBPassword = s.DBPassword;
    DBCharSet = s.DBCharSet;
    DBCollate = s.DBCollate;
    dbIsUnicode_ = s.dbIsUnicode_; // the field only; the query layer keeps its switch
    DBServer = s.DBServer;
    Yetkili = s.Yetkili;
    YetkiliDuzeyi = s.YetkiliDuzeyi;
    MesajTipi = s.MesajTipi;
    DBPath = s.DBPath;
    ServerDate = s.ServerDate;
    serverTick_ = s.serverTick_;
    FormGosterimTipi = s.FormGosterimTipi;
    VeritabaniDilIslemi = s.VeritabaniDilIslemi;
    LoginUserName = s.LoginUserName;
    LoginUserPass = s.LoginUserPass;
    PersonelAdi = s.PersonelAdi;
    PersonelSoyadi = s.PersonelSoyadi;
    PersonelDahili = s.PersonelDahili;
    PersonelBlKodu = s.PersonelBlKodu;
    Server_ExeSurum = s.Server_ExeSurum;
    ProgramTuru = s.ProgramTuru;
    ProgramSurum = s.ProgramSurum;
    Server_UpdatePort = s.Server_UpdatePort;
    IsSetupFileExists = s.IsSetupFileExists;
}

// Returns at once; the message is handled when the receiver's event loop gets to it, and Qt then
// deletes the event. With a null handle nothing is queued, and a record passed in wParam stays
// with the caller.
void TZtGenelCmp::PostZtMessage(QObject* handle, unsigned msg, quintptr wParam, quintptr lParam) {
    if (handle) QCoreApplication::postEvent(handle, new ZtMessageEvent(msg, wParam, lParam));
}

bool TZtGenelCmp::WndProc(TZtMessage& m) {
    switch (m.msg) {
    case ZT_MSG_RUN_HANDLER:
        // A handler address of 65535 or less is no handler.
        if (m.lParam > 65535) reinterpret_cast<TZtHandlerCode>(m.lParam)(reinterpret_cast<void*>(m.wParam), this);
        return true;
    case ZT_MSG_RUN_HANDLER_REC: {
        // Ownership of the record arrives with the message: it must come from new and must not be
        // used after posting. It is deleted even when it holds no usable handler. A null sender is
        // replaced by this component.
        auto* rec = reinterpret_cast<TZtHandlerRecord*>(m.wParam);
        if (rec && reinterpret_cast<quintptr>(rec->code) > 65535)
            rec->code(rec->data, rec->sender ? rec->sender : this);
        delete rec;
        return true;
    }
    case ZT_MSG_SKIN_CUSTOMIZE: {
        // Unlike the handler record this one is only read, so its owner must keep it alive until
        // the message has been handled.
        auto* rec = reinterpret_cast<TZtSkinRecord*>(m.wParam);
        if (rec && rec->skinManager) rec->skinManager->Customize();
        return true;
    }
    case ZT_MSG_TOUCH_MESSAGEBOX:
        if (TouchScreen) EnlargeMessageBox();
        return true;
    default:
        return false;
    }
}

// Touch screens: the message box about to show moves 25 pixels up and
// grows 50 pixels; when it is the active window its Yes, No, Cancel and OK
// buttons grow 50 pixels too.
void TZtGenelCmp::EnlargeMessageBox() {
    // Without a QApplication there are no widgets to search.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible()) continue;
        QRect g = box->geometry();
        box->setMinimumHeight(g.height() + 50);
        // A box at y 200 with height 120 goes to y 175 with height 170: its bottom edge moves from
        // 320 to 345, so it grows 25 pixels each way and stays centred.
        box->setGeometry(g.x(), g.y() - 25, g.width(), g.height() + 50);
        if (QApplication::activeWindow() == box) {
            // button() gives null for a button the box does not have.
            for (auto sb : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok})
                if (QAbstractButton* b = box->button(sb)) b->setMinimumHeight(b->sizeHint().height() + 50);
        }
        // Only the first visible message box found is enlarged.
        break;
    }
}

QString TZtGenelCmp::ProgramDizini() { return platform::programFolder(); }
QString TZtGenelCmp::DataDizini() const { return made(ProgramDizini() + QStringLiteral("Settings/")); }
// User "ALI" gives "Settings/Ini/ALI/" below the program folder. With no login name the path
// already ends in a slash and stays "Settings/Ini/", so settings saved before login go there.
QString TZtGenelCmp::IniDizini() const {
    return made(withSlash(DataDizini() + QStringLiteral("Ini/") + LoginUserName));
}
QString TZtGenelCmp::FormAyarDizini() const { return made(IniDizini() + QStringLiteral("FormSetting/")); }
QString TZtGenelCmp::GridDizini() const { return made(IniDizini() + QStringLiteral("Grid/")); }
QString TZtGenelCmp::KisayolDizini() const { return made(IniDizini() + QStringLiteral("ShortCuts/")); }
QString TZtGenelCmp::RaporIniDizini() const { return made(IniDizini() + QStringLiteral("Report/")); }
// This and the other static folder functions only build the path; unlike the const ones they do
// not create the folder.
QString TZtGenelCmp::DefDizaynDizini() { return ProgramDizini() + QStringLiteral("DefDesign/"); }
QString TZtGenelCmp::RaporDizini() { return ProgramDizini() + QStringLiteral("Reports/"); }
QString TZtGenelCmp::CommonDataDizini() { return parentOfProgramFolder() + QStringLiteral("CommonData/"); }
QString TZtGenelCmp::UtilsDizini() { return parentOfProgramFolder() + QStringLiteral("Utils/"); }
// An empty login name becomes "ADMIN" here, whereas IniDizini leaves the user level out.
QString TZtGenelCmp::TempDizini() const {
    const QString user = LoginUserName.isEmpty() ? QStringLiteral("ADMIN") : LoginUserName;
    return made(ProgramDizini() + QStringLiteral("TEMP/") + user + QLatin1Char('/'));
}
QString TZtGenelCmp::TempFileDizini() const { return made(TempDizini() + QStringLiteral("FileTemp/")); }
QString TZtGenelCmp::WindowsTempDizini() { return withSlash(QDir::tempPath()); }

// ---- TZtTessaroGenelCmp ----

TZtTessaroGenelCmp::TZtTessaroGenelCmp(QObject* owner) : TZtGenelCmp(owner) {
    ProgramTuru = QStringLiteral("d");
}

TZtTessaroGenelCmp::~TZtTessaroGenelCmp() {
    // The libraries are released while the base part, with its window and settings, still exists.
    TEntDllFree();
    ekassaDllFree();
    ekassaomniDllFree();
}

void TZtTessaroGenelCmp::SetComponentWL(const QString& ASurum, TTessaroVersion AVersion) {
    // Keeps the address, not a copy: the caller's string must outlive this component and those
    // that took the pointer over through Assign. A temporary must not be passed.
    ProgramSurum = &ASurum;
    TessaroVersion = AVersion;
    ztsql::switches().siblingVersion = AVersion != TesVrs7;
}

void TZtTessaroGenelCmp::Assign(const TZtGenelCmp& src) {
    TZtGenelCmp::Assign(src);
    // A source that is only a TZtGenelCmp gives just the common settings; the fields below keep
    // their values.
    auto* s = dynamic_cast<const TZtTessaroGenelCmp*>(&src);
    if (!s) return;
    TessaroVersion = s->TessaroVersion;
    DBInstance = s->DBInstance;
    DBOSAuthent = s->DBOSAuthent;
    AliasSirket = s->AliasSirket;
    AliasOM = s->AliasOM;
    AliasGM = s->AliasGM;
    AliasIM = s->AliasIM;
    AliasIK = s->AliasIK;
    AliasDosya = s->AliasDosya;
    AliasDosya2 = s->AliasDosya2;
    Server_UserList = s->Server_UserList;
    Server_ActiveUserList = s->Server_ActiveUserList;
    Server_TerminalList = s->Server_TerminalList;
    Terminal_ID = s->Terminal_ID;
    ModulOM = s->ModulOM;
    ModulGM = s->ModulGM;
    ModulIM = s->ModulIM;
    ModulIK = s->ModulIK;
    DBVersiyonOM = s->DBVersiyonOM;
    DBVersiyonGM = s->DBVersiyonGM;
    DBVersiyonIM = s->DBVersiyonIM;
    DBVersiyonIK = s->DBVersiyonIK;
    // Goes through the setter, so here the query layer's switch follows the source, which the base
    // Assign avoids.
    SetDBIsUnicode(s->DBIsUnicode());
    DBUserName = s->DBUserName;
    DBPassword = s->DBPassword;
    OffLineMode = s->OffLineMode;
    ServerSettings = s->ServerSettings;
    PersonelYetkiT9 = s->PersonelYetkiT9;
    PersonelYetkiModulT9 = s->PersonelYetkiModulT9;
}

// This folder and the five after it lie below TempDizini, so each login name has its own set,
// created when first asked for.
QString TZtTessaroGenelCmp::EFaturaPDFDizini() const { return made(TempDizini() + QStringLiteral("EFatura_PDF/")); }
QString TZtTessaroGenelCmp::EFaturaXMLDizini() const { return made(TempDizini() + QStringLiteral("EFatura_Gelen/")); }
QString TZtTessaroGenelCmp::EIrsaliyePDFDizini() const { return made(TempDizini() + QStringLiteral("EIrsaliye_PDF/")); }
QString TZtTessaroGenelCmp::EIrsaliyeXMLDizini() const { return made(TempDizini() + QStringLiteral("EIrsaliye_Gelen/")); }
QString TZtTessaroGenelCmp::EAdisyonPDFDizini() const { return made(TempDizini() + QStringLiteral("EAdisyon_PDF/")); }
QString TZtTessaroGenelCmp::EAdisyonXMLDizini() const { return made(TempDizini() + QStringLiteral("EAdisyon_Gelen/")); }
