#pragma once
// The mail library the bulk mailer talks to, linked in: it builds a message
// from its parts, keeps it as a ".msg" file (RFC 5322, sent as stored), holds
// one SMTP session and sends. TMailDLL binds its entry points; nothing is
// loaded by name, so RegisterDLL always binds.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace net {
class SmtpBaglanti;
}

namespace ztmail {

enum TPriority { mpHighest, mpHigh, mpNormal, mpLow, mpLowest };

using TStatusEvent = std::function<void(const QString&)>;

struct TSendData {
    TSendData() { Clear(); }
    void Clear();

    TPriority Priority = mpNormal;
    QString ReceiverMail;
    QString SenderMail;
    QString HtmlText;
    QString DisplayText;   // "name<address>" or the bare address
    QString Subject;
    QString ReceiptRecipient;
    bool ReadMore = false;
    QStringList Files;
    QStringList HtmlFiles;
    QStringList HtmlFilesContentIds;
    QStringList CCList;
    QStringList BCCList;
};

// The library's entry points.
class TZtMailKutuphane {
public:
    TZtMailKutuphane();
    ~TZtMailKutuphane();
    void AddStatusEvent(TStatusEvent AStatusEvent);
    // ATimeOut -1: 30 s to connect, 60 s for an answer; else milliseconds
    // for both.
    void SetSettings(int APort, const QString& AHost, const QString& AUsername, const QString& APassword, bool ASSL,
                     int ATimeOut);
    // Trusted authorities for the server's certificate; empty: the system's.
    void SetCAFile(const QString& f) { caFile_ = f; }
    QString Connect();
    QString Disconnect(bool ANotifyPeer);
    bool Connected() const;
    // AHtml is "base64:" + the UTF-8 body with its line breaks as "^M";
    // other text is taken as it stands. ASend false only builds.
    QString Send(const QString& ReceiverMail, const QString& ReceiptRecipient, const QString& SenderMail,
                 const QString& AHtml, const QString& DisplayText, const QString& Subject, bool ReadMore,
                 const QStringList& Files, const QStringList& HtmlFiles, const QStringList& HtmlFilesContentIds,
                 const QStringList& CCList, const QStringList& BCCList, int Priority, bool ASend);
    // Sends the message last loaded; empty on success.
    QString Send2();
    // Both throw std::runtime_error with a Turkish text when the file cannot
    // be written or read, or there is no message to write.
    void IdMessageSaveToFile(const QString& AFileName);
    void IdMessageLoadFromFile(const QString& AFileName);

private:
    QString gonder(const QByteArray& mesaj, const QList<QByteArray>& gizliler);
    void durum(const QString& s) const;

    TStatusEvent status_;
    int port_ = 25;
    QString host_, user_, password_, caFile_;
    bool ssl_ = false;
    int timeout_ = -1;
    std::unique_ptr<net::SmtpBaglanti> baglanti_;
    QByteArray kurulan_;    // built by the last Send
    QByteArray yuklenen_;   // loaded for Send2
};

class TMailDLL {
public:
    TMailDLL();
    ~TMailDLL();

    bool RegisterDLL();
    bool Bagli() const { return lib_ != nullptr; }
    QString Send2(const TSendData& ASendData, bool ASend);
    // The body as the library's Send takes it.
    static QString KodlaHtml(const QString& html);

    QString DllFilePath;
    TStatusEvent OnStatus;
    TSendData SendData;

    // The entry points; none may be called before RegisterDLL.
    TZtMailKutuphane& Kutuphane() { return *lib_; }
    void SetSettings(int APort, const QString& AHost, const QString& AUsername, const QString& APassword, bool ASSL,
                     int ATimeOut) {
        lib_->SetSettings(APort, AHost, AUsername, APassword, ASSL, ATimeOut);
    }
    QString Connect() { return lib_->Connect(); }
    QString Disconnect(bool ANotifyPeer) { return lib_->Disconnect(ANotifyPeer); }
    bool Connected() const { return lib_ && lib_->Connected(); }
    QString SendRaw() { return lib_->Send2(); }
    void IdMessageSaveToFile(const QString& f) { lib_->IdMessageSaveToFile(f); }
    void IdMessageLoadFromFile(const QString& f) { lib_->IdMessageLoadFromFile(f); }

private:
    std::unique_ptr<TZtMailKutuphane> lib_;
};

} // namespace ztmail
