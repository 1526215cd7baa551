#pragma once
// Sending one mail over SMTP with libcurl: the header lines, the envelope and
// a tree of parts below the message's multipart/mixed body. A blocking call
// on the caller's thread.
#include <QByteArray>
#include <QList>
#include <QString>

namespace net {

// A part of a mail: a multipart (type "multipart/...", children in parts) or a
// leaf holding data or the file at filePath, with its transfer encoding.
struct MailPart {
    QByteArray type;
    QByteArray data;
    QString filePath;       // an attachment, sent under its file name
    QByteArray encoding;    // "base64", "quoted-printable", "8bit"; empty: none
    QList<MailPart> parts;
};

struct SmtpOptions {
    QString host;
    int port = 25;
    QString user;
    QString password;
    // TLS required: implicit TLS on port 465, else STARTTLS, which the server
    // must offer (the exchange never goes on in plain). Off: no TLS at all.
    bool tls = false;
    QString caFile;         // PEM file of trusted authorities; empty: the system store
    int connectTimeoutMs = 30000;
    int readTimeoutMs = 60000;
};

// Whether the host names this machine (127.0.0.0/8, ::1, "localhost").
bool loopback(const QString& host);

// The refusal when a password would travel in clear.
QString tlsYokMetni();

// An open SMTP session on one libcurl handle: messages sent one after the
// other reuse its connection. Error texts start with a marker the bulk mailer
// sorts them by: "Host Not Found" (name), "Socket Error" (connect, time-out,
// dropped line), "Authorization" (login refused); a Turkish explanation
// follows. Any other text is the server's refusal of that one message.
class SmtpBaglanti {
public:
    explicit SmtpBaglanti(const SmtpOptions& o);
    ~SmtpBaglanti();
    SmtpBaglanti(const SmtpBaglanti&) = delete;
    SmtpBaglanti& operator=(const SmtpBaglanti&) = delete;
    // Sends the whole message as it stands. Empty on success.
    QString gonder(const QByteArray& envelopeFrom, const QList<QByteArray>& recipients, const QByteArray& message);

private:
    SmtpOptions o_;
    void* curl_ = nullptr;
};

// Empty on success, else libcurl's reason.
QString sendMail(const SmtpOptions& o, const QByteArray& envelopeFrom, const QList<QByteArray>& recipients,
                 const QList<QByteArray>& headers, const MailPart& body);

} // namespace net
