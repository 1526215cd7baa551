/*
 * Hosts a web engine view inside a widget and turns the engine's callbacks into numbered events.
 * The constructor makes the view and queues olustur, which builds the profile, the script bridge
 * and the page. The page, the bridge and the load handler call post, which queues Mesaj; that
 * updates the state fields or calls the host's callbacks. Methods that return an engine result
 * clear a flag or status, start the work and spin in bekle until a callback sets it, so host
 * callbacks can run inside them. A page has to be deleted before its profile, which fixes the
 * order in olustur and in the destructor.
 */
#include "accessories/web/ZtChromium2U.h"

#include "core/general/ZtGenel.h"

#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QNetworkCookie>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QThread>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineCookieStore>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <unistd.h>

// ---- The context menu ----

QAction* TChromiumPopup::AddItem(int CommandId, const QString& Text) {
    // Model is a guarded pointer that turns null once its menu is deleted, so a late call adds
    // nothing and returns null.
    if (!Model) return nullptr;
    QAction* a = Model->addAction(Text);
    // The id travels in the action's data; the triggered handler in PopupAc reads it back and
    // posts it as event 1.
    a->setData(CommandId);
    return a;
}
void TChromiumPopup::AddSeparator() {
    if (Model) Model->addSeparator();
}
QAction* TChromiumPopup::AddCheckItem(int CommandId, const QString& Text) {
    QAction* a = AddItem(CommandId, Text);
    if (a) a->setCheckable(true);
    return a;
}
QAction* TChromiumPopup::AddRadioItem(int CommandId, const QString& Text, int GroupId) {
    QAction* a = AddCheckItem(CommandId, Text);
    if (!a) return nullptr;
    // The group is looked up by object name among the menu's children. With GroupId 3 the first
    // call creates "grup3" and later calls find it, so their items exclude one another. The menu
    // owns the group, so nothing carries over to the next menu.
    const QString ad = QStringLiteral("grup%1").arg(GroupId);
    auto* g = Model->findChild<QActionGroup*>(ad);
    if (!g) {
        g = new QActionGroup(Model);
        g->setObjectName(ad);
    }
    g->addAction(a);
    return a;
}
QMenu* TChromiumPopup::AddSubMenu(int CommandId, const QString& Text) {
    if (!Model) return nullptr;
    QMenu* m = Model->addMenu(Text);
    // Items the host adds straight to the returned menu need an id in their data as well, or the
    // triggered handler skips them.
    m->menuAction()->setData(CommandId);
    return m;
}

// ---- The page: the engine's callbacks as posted events ----

class TZtWebPage : public QWebEnginePage {
public:
    TZtWebPage(QWebEngineProfile* Profile, TZtChromium2* Kontrol) : QWebEnginePage(Profile, Kontrol), k_(Kontrol) {}

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel Level, const QString& Message, int Line,
                                  const QString& Source) override {
        // Script values come back through the console: jsDeger logs the marker plus the value, and
        // mid(9) drops the nine characters of the marker, so "ztreturn=42" posts "42". Event 7 is
        // queued before event 4, so the value is stored by the time the host sees the same
        // message.
        if (Message.contains(QLatin1String("ztreturn="))) k_->post(7, Message.mid(9));
        k_->post(4, QVariantList{int(Level), Message, Source, Line});
    }
    void javaScriptAlert(const QUrl&, const QString& Msg) override { goster(Msg); }
    bool javaScriptConfirm(const QUrl&, const QString& Msg) override {
        goster(Msg);
        // The script gets true whether or not a box was shown, so ShowAlert changes what the user
        // sees and not the path the page takes.
        return true;
    }
    bool javaScriptPrompt(const QUrl&, const QString& Msg, const QString& Default, QString* Result) override {
        goster(Msg);
        // The box has no input field, so the page receives its own default text as the answer.
        if (Result) *Result = Default;
        return true;
    }

private:
    void goster(const QString& Msg) {
        if (!k_->ShowAlert) return;
        QMessageBox m(QMessageBox::Information, QApplication::applicationName(), Msg, QMessageBox::Ok, k_);
        m.setObjectName(QStringLiteral("ChromiumAlert"));
        // Without a fixed format the box would detect rich text and render markup that the page
        // put into its message.
        m.setTextFormat(Qt::PlainText);
        m.exec();
    }
    TZtChromium2* k_;
};

// The page's way to the host: text only.
class TZtNativeKanal : public QObject {
    Q_OBJECT
public:
    explicit TZtNativeKanal(TZtChromium2* K) : QObject(K), k_(K) {}
    // Called from the page by the V8_HANDLER function that olustur injects; Q_INVOKABLE is what
    // makes it reachable through the web channel.
    Q_INVOKABLE void gonder(const QString& Key, const QString& Value) { k_->post(9, QVariantList{Key, Value}); }

private:
    TZtChromium2* k_;
};

// ---- The control ----

namespace {

// Accepts a name only as a single path component. The comparison with the trimmed text rejects
// outer blanks, so " a" fails. The name becomes a folder that DeleteCache removes with its
// contents, and "..", or a name with a slash, would point that removal at another folder.
bool duzDosyaAdi(const QString& N) {
    const QString n = N.trimmed();
    return !n.isEmpty() && n == N && n != QLatin1String(".") && n != QLatin1String("..") &&
           !n.contains(QLatin1Char('/')) && !n.contains(QLatin1Char('\\')) && !n.contains(QChar(0));
}

} // namespace

void TZtChromium2::SurecHazirla() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // the engine's sandbox cannot run for the administrator
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        QByteArray f = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        // Flags already in the environment are kept and the new one is appended once; trimmed
        // drops the leading blank when there were none.
        if (!f.contains("--disable-gpu")) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (f + " --disable-gpu").trimmed());
    }
}

// The cast fails without an application object and with a console-type one. The constructor then
// leaves Chromium null, which is why the methods below test it.
bool TZtChromium2::Usable() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

QString TZtChromium2::CacheKlasoru(const QString& Name) {
    // Chrome/ is joined directly, so the root must end in a slash; tempPath has none and gets one
    // here.
    const QString kok = VarsayilanGenelCmp ? VarsayilanGenelCmp->TempDizini() : QDir::tempPath() + QLatin1Char('/');
    return kok + QStringLiteral("Chrome/") + Name;
}

TZtChromium2::TZtChromium2(QWidget* Parent) : QWidget(Parent) {
    setObjectName(QStringLiteral("ZtChromium2"));
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    ChromiumPopup = new TChromiumPopup(this);
    ChromiumPopup->setObjectName(QStringLiteral("ChromiumPopup"));
    // Leaves Chromium, page_ and kanal_ null; the popup object already exists, so the host can set
    // its callbacks either way.
    if (!Usable()) return;
    Chromium = new QWebEngineView(this);
    Chromium->setObjectName(QStringLiteral("Chromium"));
    Chromium->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Chromium, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { PopupAc(p); });
    y->addWidget(Chromium);
    // Made once and registered again with the channel of each new page, so it outlives a change of
    // profile.
    kanal_ = new TZtNativeKanal(this);
    // the browser comes after the host had its chance to name the cache
    QMetaObject::invokeMethod(this, [this] { olustur(); }, Qt::QueuedConnection);
}

TZtChromium2::~TZtChromium2() {
    // Raised first so that Mesaj returns at once if an event is handled during the teardown.
    yikiliyor_ = true;
    if (Chromium) {
        // Page and profile are both children of this widget, and the base class would delete the
        // older child, the profile, first. The view lets go of the page, then the page goes, then
        // the profile.
        Chromium->setPage(nullptr);
        delete page_;
        page_ = nullptr;
    }
    delete profile_;
}

void TZtChromium2::olustur() {
    // Runs from the constructor's queued call and again from CacheName, which clears created_ to
    // get past this test.
    if (created_ || !Chromium) return;
    QWebEngineProfile* eski = profile_;
    if (duzDosyaAdi(cacheName_)) {
        profile_ = new QWebEngineProfile(cacheName_, this);
        const QString k = CacheKlasoru(cacheName_);
        QDir().mkpath(k);
        profile_->setPersistentStoragePath(k);
        profile_->setCachePath(k + QStringLiteral("/Cache"));
    } else {
        profile_ = new QWebEngineProfile(this);  // off the record
    }
    profile_->setHttpAcceptLanguage(QStringLiteral("tr-TR"));
    // the page's way to the host
    QFile js(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (js.open(QIODevice::ReadOnly)) {
        QWebEngineScript s;
        s.setName(QStringLiteral("V8_HANDLER"));
        // Injected at document creation, ahead of the page's own scripts, and in the main world,
        // because a function set in an isolated world would be invisible to them.
        s.setInjectionPoint(QWebEngineScript::DocumentCreation);
        s.setWorldId(QWebEngineScript::MainWorld);
        // The name lumora must match the one given to registerObject below. V8_HANDLER is assigned
        // in the channel's callback, so it exists only after the handshake. Both arguments pass
        // through String, so a number 5 arrives as "5".
        s.setSourceCode(QString::fromUtf8(js.readAll()) +
                        QStringLiteral("\nnew QWebChannel(qt.webChannelTransport, function(c) {"
                                       " window.V8_HANDLER = function(k, v) { c.objects.lumora.gonder(String(k), String(v)); };"
                                       " });"));
        profile_->scripts()->insert(s);
    }
    // The old page stays alive until the view shows the new one; it is deleted then, and the old
    // profile after it.
    TZtWebPage* eskiSayfa = page_;
    page_ = new TZtWebPage(profile_, this);
    page_->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    auto* ch = new QWebChannel(page_);
    ch->registerObject(QStringLiteral("lumora"), kanal_);
    page_->setWebChannel(ch);
    // scripts cannot close the window: the request is not followed
    connect(page_, &QWebEnginePage::windowCloseRequested, this, [] {});
    // A finished load is reported as 200 and an HTTP error with its own code, so a missing page
    // gives event 5 with 404. Other failures, such as a host that cannot be resolved, give event 6
    // with code, text and address.
    connect(page_, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& i) {
        if (i.status() == QWebEngineLoadingInfo::LoadSucceededStatus) post(5, 200);
        else if (i.status() == QWebEngineLoadingInfo::LoadFailedStatus) {
            if (i.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain) post(5, i.errorCode());
            else post(6, QVariantList{i.errorCode(), i.errorString(), i.url().toString()});
        }
    });
    Chromium->setPage(page_);
    delete eskiSayfa;
    if (eski && eski != profile_) eski->deleteLater();
    // Queued, so created_ turns true and the host is told only after this method has returned with
    // the page in place.
    post(2, 0);
}

// The queued call keeps its own copy of Data and runs from the event loop, not inside the engine's
// callback. Qt drops it if this object is destroyed first.
void TZtChromium2::post(int Kind, const QVariant& Data) {
    QMetaObject::invokeMethod(this, [this, Kind, Data] { Mesaj(Kind, Data); }, Qt::QueuedConnection);
}

void TZtChromium2::Mesaj(int Kind, const QVariant& Data) {
    if (yikiliyor_) return;
    // Kinds 4, 6 and 9 carry a list; the other kinds read Data itself. value(n) gives a default
    // when the list is shorter.
    const QVariantList l = Data.toList();
    switch (Kind) {
    case 1:
        if (ChromiumPopup->OnCommand) ChromiumPopup->OnCommand(Data.toInt());
        break;
    case 2:
        created_ = true;
        if (OnChromiumCreated) OnChromiumCreated();
        break;
    case 4:
        if (OnConsoleMessage) OnConsoleMessage(l.value(0).toInt(), l.value(1).toString(), l.value(2).toString(), l.value(3).toInt());
        break;
    case 5:
        // Stored before the callback so that LastStatus already agrees inside OnLoadEnd; a value
        // other than 0 also ends the wait in LoadURLWait.
        status_ = Data.toInt();
        if (OnLoadEnd) OnLoadEnd(status_);
        break;
    case 6:
        if (OnLoadError) OnLoadError(l.value(0).toInt(), l.value(1).toString(), l.value(2).toString());
        break;
    case 7:
        jsValue_ = Data.toString();
        jsGeldi_ = true;
        break;
    case 8:
        if (OnJSEvalMessage) OnJSEvalMessage(Data.toString());
        break;
    case 9:
        if (OnNativeMessage) OnNativeMessage(l.value(0).toString(), l.value(1).toString());
        break;
    default:
        break;
    }
}

// Waits while events keep flowing, since the awaited callbacks arrive through the same loop. User
// input and host callbacks can therefore re-enter the control during a wait. Ms of 0 or less means
// no time limit. The condition is tested once more at the end, so a result that came in the last
// round counts even if the time is up.
bool TZtChromium2::bekle(const std::function<bool()>& Bitti, int Ms) {
    QElapsedTimer t;
    t.start();
    while (!Bitti() && !yikiliyor_ && (Ms <= 0 || t.elapsed() < Ms)) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return Bitti();
}

bool TZtChromium2::Initialized() {
    if (!Chromium) return false;
    // The wait itself runs the queued olustur and event 2, so this may be called straight after
    // construction.
    return bekle([this] { return created_; }, 10000);
}

void TZtChromium2::LoadURL(const QString& Url) {
    if (Chromium) Chromium->load(QUrl::fromUserInput(Url));
}

int TZtChromium2::LoadURLWait(const QString& Url, int ATimeOut) {
    if (!Chromium || !Initialized()) return -1;
    // Cleared before the load starts; a 200 left from the previous page would end the wait at
    // once.
    status_ = 0;
    LoadURL(Url);
    bekle([this] { return status_ != 0; }, ATimeOut > 0 ? ATimeOut : 0);
    return status_;
}

void TZtChromium2::LoadString(const QString& Html) {
    // Waits first because olustur gives the view a new page, and content set before that would be
    // lost with the old one.
    if (Chromium && Initialized()) Chromium->setHtml(Html, QUrl(QStringLiteral("about:blank")));
}

void TZtChromium2::LoadFromFile(const QString& AFileName) {
    if (!Chromium || !QFileInfo::exists(AFileName) || !Initialized()) return;
    QFile f(AFileName);
    if (!f.open(QIODevice::ReadOnly)) return;
    const QString tur = QMimeDatabase().mimeTypeForFile(AFileName).name();
    // The file's own address is the base, so relative links in it resolve against its folder.
    page_->setContent(f.readAll(), tur + QStringLiteral(";charset=utf-8"), QUrl::fromLocalFile(AFileName));
}

void TZtChromium2::StopLoad() {
    if (Chromium) Chromium->stop();
}
void TZtChromium2::Reload() {
    if (Chromium) Chromium->reload();
}
void TZtChromium2::ReloadIgnoreCache() {
    if (page_) page_->triggerAction(QWebEnginePage::ReloadAndBypassCache);
}
bool TZtChromium2::CanGoBack() const { return Chromium && Chromium->history()->canGoBack(); }
void TZtChromium2::GoBack() {
    if (Chromium) Chromium->back();
}
void TZtChromium2::GoForward() {
    if (Chromium) Chromium->forward();
}
QString TZtChromium2::URL() const { return Chromium ? Chromium->url().toString() : QString(); }

void TZtChromium2::Print() {
    if (!Chromium) return;
    auto* yazici = new QPrinter(QPrinter::HighResolution);
    QPrintDialog d(yazici, this);
    if (d.exec() != QDialog::Accepted) {
        delete yazici;
        return;
    }
    // Printing goes on after this method returns, so the printer lives on the heap until the view
    // reports the end. The connection fires once; otherwise the next job would delete the same
    // printer again.
    connect(Chromium, &QWebEngineView::printFinished, this, [yazici](bool) { delete yazici; }, Qt::SingleShotConnection);
    Chromium->print(yazici);
}

void TZtChromium2::ZtShowDevTools() {
    if (!page_) return;
    // Without a parent it is a window of its own; no member keeps the pointer, so closing it frees
    // it.
    auto* v = new QWebEngineView;
    v->setAttribute(Qt::WA_DeleteOnClose);
    v->setWindowTitle(QStringLiteral("DevTools"));
    page_->setDevToolsPage(v->page());
    v->resize(900, 600);
    v->show();
}

void TZtChromium2::ExecuteJavaScript(const QString& Code) {
    if (page_) page_->runJavaScript(Code);
}

// Code must be an expression, because a statement inside the parentheses is a syntax error and
// sends no value. Both texts go in with one arg call, so a "%1" inside Code is not taken for a
// placeholder.
QString TZtChromium2::jsDeger(const QString& Code, const char* Yontem) {
    jsGeldi_ = false;
    if (page_)
        // the code in parentheses, so "1+1" gives 2 and not "ztreturn=11"
        page_->runJavaScript(QStringLiteral("console.%1(\"ztreturn=\"+(%2));").arg(QLatin1String(Yontem), Code));
    bekle([this] { return jsGeldi_; }, 2000);
    return jsValue_;
}

QString TZtChromium2::GetExecuteJavaScript(const QString& Code) { return jsDeger(Code, "log"); }
QString TZtChromium2::GetExecuteJavaScriptInfo(const QString& Code) { return jsDeger(Code, "info"); }

void TZtChromium2::ExecuteJavaScriptEval(const QString& Code) {
    if (!page_) return;
    // The result may come after the control is gone; the guarded pointer is null then and the
    // result is dropped. It arrives by callback and not through the console, so Code may hold
    // statements here.
    QPointer<TZtChromium2> ben(this);
    page_->runJavaScript(Code, [ben](const QVariant& v) {
        if (ben) ben->post(8, v.toString());
    });
}

QString TZtChromium2::HTML() {
    // toHtml answers later, so the flag is cleared first and bekle waits for it. If nothing comes
    // within 2000 ms, the text of the previous call is returned.
    htmlGeldi_ = false;
    if (page_) {
        QPointer<TZtChromium2> ben(this);
        page_->toHtml([ben](const QString& h) {
            if (!ben) return;
            ben->html_ = h;
            ben->htmlGeldi_ = true;
        });
    }
    bekle([this] { return htmlGeldi_; }, 2000);
    return html_;
}

// Searches the page source, case-sensitive, so tag names match too and a phrase interrupted by a
// tag is not found.
bool TZtChromium2::SearchString(const QString& Value) { return HTML().contains(Value); }

// The result fits between single or double quotes: a"b becomes a\"b. The two Unicode separators
// count as line ends in older script engines, and the escaped "<" keeps a closing script tag in
// the text from ending a script block.
QString TZtChromium2::JsMetni(const QString& S) {
    QString r;
    r.reserve(S.size() + 8);
    for (const QChar c : S) {
        switch (c.unicode()) {
        case '\\': r += QLatin1String("\\\\"); break;
        case '"': r += QLatin1String("\\\""); break;
        case '\'': r += QLatin1String("\\'"); break;
        case '\n': r += QLatin1String("\\n"); break;
        case '\r': r += QLatin1String("\\r"); break;
        case 0x2028: r += QLatin1String("\\u2028"); break;
        case 0x2029: r += QLatin1String("\\u2029"); break;
        case '<': r += QLatin1String("\\x3C"); break;
        default: r += c;
        }
    }
    return r;
}

// When no element has the name, the script fails inside the page; the form methods do not report
// that to the caller.
void TZtChromium2::ControlFocus(const QString& Name) {
    ExecuteJavaScript(QStringLiteral("document.getElementsByName(\"%1\")[0].focus();").arg(JsMetni(Name)));
}
void TZtChromium2::FillFormClick(const QString& Name) {
    ExecuteJavaScript(QStringLiteral("document.getElementsByName(\"%1\")[0].click();").arg(JsMetni(Name)));
}
// Radio buttons of a group share one name, so Index picks among them, from 0: Index 1 is the
// second button.
void TZtChromium2::FillFormRadio(const QString& Name, bool State, int Index) {
    ExecuteJavaScript(QStringLiteral("document.getElementsByName(\"%1\")[%2].checked = %3")
                          .arg(JsMetni(Name))
                          .arg(Index)
                          .arg(State ? QLatin1String("true") : QLatin1String("false")));
}
void TZtChromium2::FillFormCheckBox(const QString& Name, bool State) {
    ExecuteJavaScript(QStringLiteral("document.getElementsByName(\"%1\")[0].checked = %2")
                          .arg(JsMetni(Name), State ? QLatin1String("true") : QLatin1String("false")));
}
// Assigning a value from a script raises no change event in the page; handlers waiting for one do
// not run.
void TZtChromium2::FillFormInput(const QString& Name, const QString& Value) {
    ExecuteJavaScript(
        QStringLiteral("document.getElementsByName(\"%1\")[0].value=\"%2\"").arg(JsMetni(Name), JsMetni(Value)));
}
bool TZtChromium2::FillFormCombo(const QString& Name, const QString& Value, bool ByIndex) {
    if (!ByIndex) {
        FillFormInput(Name, Value);
        return true;
    }
    // Nine digits at most keep toInt within range: 999999999 fits in 32 bits. "-1" passes and
    // clears the selection, while "1.5" and an empty text are refused.
    static const QRegularExpression tamSayi(QStringLiteral("^-?[0-9]{1,9}$"));
    if (!tamSayi.match(Value.trimmed()).hasMatch()) return false;
    ExecuteJavaScript(QStringLiteral("document.getElementsByName(\"%1\")[0].selectedIndex=%2")
                          .arg(JsMetni(Name))
                          .arg(Value.trimmed().toInt()));
    return true;
}

void TZtChromium2::CacheName(const QString& Name, bool Clear) {
    cacheName_ = Name;
    if (Clear) DeleteCache(Name);
    // Right after construction the name is only stored, and the queued olustur picks it up. Later
    // the browser is rebuilt: the loaded page is lost and OnChromiumCreated fires again.
    if (created_) {
        created_ = false;
        olustur();
    }
}

bool TZtChromium2::DeleteCache(const QString& Name) {
    if (!duzDosyaAdi(Name)) return false;
    QDir d(CacheKlasoru(Name));
    // A profile that just went may still be flushing files into its folder,
    // which makes a removal find it not empty: give it a moment and retry.
    for (int deneme = 0; deneme < 10; ++deneme) {
        // A folder that does not exist counts as deleted. The pauses add up to 1000 ms at most and
        // block the calling thread.
        if (!d.exists() || d.removeRecursively()) return true;
        QThread::msleep(100);
    }
    return !d.exists();
}

void TZtChromium2::DeleteCookies(const QString& Url, const QString& CookieName, bool Immediately) {
    (void)Immediately;  // the store acts at once
    if (!profile_) return;
    QWebEngineCookieStore* s = profile_->cookieStore();
    // With both texts empty the whole store is cleared; otherwise the cookie is described by name,
    // host and the path "/".
    if (Url.isEmpty() && CookieName.isEmpty()) {
        s->deleteAllCookies();
        return;
    }
    QNetworkCookie c(CookieName.toUtf8());
    const QUrl u(Url);
    c.setDomain(u.host());
    c.setPath(QStringLiteral("/"));
    s->deleteCookie(c, u);
}

void TZtChromium2::PopupAc(const QPoint& Pos) {
    auto* m = new QMenu(this);
    m->setObjectName(QStringLiteral("ChromiumMenu"));
    m->setAttribute(Qt::WA_DeleteOnClose);
    // Set before OnBeforePopup, because the Add methods work on Model. popup returns at once, so
    // the menu must live on the heap and delete itself on closing.
    ChromiumPopup->Model = m;
    if (ChromiumPopup->OnBeforePopup) ChromiumPopup->OnBeforePopup();
    connect(m, &QMenu::triggered, this, [this](QAction* a) {
        // Actions without an id are ignored; the command is posted, so the host's handler runs
        // after the menu's own signal has returned.
        if (a->data().isValid()) post(1, a->data().toInt());
    });
    m->popup(Chromium ? Chromium->mapToGlobal(Pos) : mapToGlobal(Pos));
}

#include "ZtChromium2U.moc"
