#pragma once
// The program's browser control over Qt WebEngine: page loading with waiting,
// scripts with a returned value, form filling, a context menu the host fills.
// Every event of the engine reaches the host by a queued call on the
// user-interface thread. Scripts cannot close windows; JavaScript dialogs are
// answered by the control and shown as plain text.
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>

class QWebEngineView;
class QWebEngineProfile;
class TZtWebPage;
class TZtNativeKanal;

// The context menu being opened; the host adds its items in OnBeforePopup.
class TChromiumPopup : public QObject {
public:
    using QObject::QObject;
    QPointer<QMenu> Model;
    std::function<void()> OnBeforePopup;
    std::function<void(int ACommandId)> OnCommand;
    QAction* AddItem(int CommandId, const QString& Text);
    void AddSeparator();
    QAction* AddCheckItem(int CommandId, const QString& Text);
    QAction* AddRadioItem(int CommandId, const QString& Text, int GroupId);
    QMenu* AddSubMenu(int CommandId, const QString& Text);
};

struct TConsoleMsg {
    int Level = 0;
    QString Message, Source;
    int Line = 0;
};
struct TLoadError {
    int ErrorCode = 0;
    QString ErrorText, FailedUrl;
};
struct TNativeMsg {
    QString Key, Value;
};

class TZtChromium2 : public QWidget {
public:
    explicit TZtChromium2(QWidget* Parent = nullptr);
    // Closes the browser at once.
    ~TZtChromium2() override;

    // Whether the engine can start here (it cannot without a display server or an offscreen platform).
    static bool Usable();
    // What a process must set before its application object when it hosts the control.
    static void SurecHazirla();

    QWebEngineView* Chromium = nullptr;
    bool ShowAlert = true;
    TChromiumPopup* ChromiumPopup = nullptr;
    std::function<void()> OnChromiumCreated;
    std::function<void(int ALevel, const QString& AMessage, const QString& ASource, int ALine)> OnConsoleMessage;
    std::function<void(int AHttpStatusCode)> OnLoadEnd;
    std::function<void(int AErrorCode, const QString& AErrorText, const QString& AFailedUrl)> OnLoadError;
    std::function<void(const QString& AResult)> OnJSEvalMessage;
    std::function<void(const QString& AKey, const QString& AValue)> OnNativeMessage;

    // Loading and navigation.
    void LoadURL(const QString& Url);
    // -1 without a browser; else the status of the load, 0 when ATimeOut ms (> 0) passed first.
    int LoadURLWait(const QString& Url, int ATimeOut);
    void LoadString(const QString& Html);
    void LoadFromFile(const QString& AFileName);
    void StopLoad();
    void Reload();
    void ReloadIgnoreCache();
    bool CanGoBack() const;
    void GoBack();
    void GoForward();
    QString URL() const;
    void Print();
    void ZtShowDevTools();
    // Waits up to 10000 ms for the browser.
    bool Initialized();
    bool Created() const { return created_; }
    int LastStatus() const { return status_; }

    // Scripts.
    void ExecuteJavaScript(const QString& Code);
    // The value of Code, or the previous value when none came within 2000 ms.
    QString GetExecuteJavaScript(const QString& Code);
    QString GetExecuteJavaScriptInfo(const QString& Code);
    // The result comes as OnJSEvalMessage.
    void ExecuteJavaScriptEval(const QString& Code);
    QString HTML();
    bool SearchString(const QString& Value);

    // Form filling; names and values go into the scripts as escaped string contents.
    void ControlFocus(const QString& Name);
    void FillFormClick(const QString& Name);
    void FillFormRadio(const QString& Name, bool State, int Index);
    void FillFormCheckBox(const QString& Name, bool State);
    void FillFormInput(const QString& Name, const QString& Value);
    // By index the value must be a whole number; false (nothing run) otherwise.
    bool FillFormCombo(const QString& Name, const QString& Value, bool ByIndex);
    static QString JsMetni(const QString& S);

    // One profile per cache name under the user's temporary folder + "Chrome/";
    // no name (or one that is not a plain file name) gives an off-the-record profile.
    void CacheName(const QString& Name, bool Clear);
    QString CacheName() const { return cacheName_; }
    bool DeleteCache(const QString& Name);
    void DeleteCookies(const QString& Url, const QString& CookieName, bool Immediately);
    QWebEngineProfile* Profile() const { return profile_; }
    static QString CacheKlasoru(const QString& Name);

    // The context menu at Pos (the view's coordinates).
    void PopupAc(const QPoint& Pos);

    // The handler of the posted events (their kinds as the engine's callbacks give them).
    void Mesaj(int Kind, const QVariant& Data);

private:
    friend class TZtWebPage;
    friend class TZtNativeKanal;
    void olustur();
    void post(int Kind, const QVariant& Data);
    bool bekle(const std::function<bool()>& Bitti, int Ms);
    QString jsDeger(const QString& Code, const char* Yontem);
    QWebEngineProfile* profile_ = nullptr;
    TZtWebPage* page_ = nullptr;
    TZtNativeKanal* kanal_ = nullptr;
    QString cacheName_;
    bool created_ = false, yikiliyor_ = false;
    int status_ = 0;
    QString jsValue_, html_;
    bool jsGeldi_ = false, htmlGeldi_ = false;
};
