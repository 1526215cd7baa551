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

// Empty on success, else libcurl's reason.
QString sendMail(const SmtpOptions& o, const QByteArray& envelopeFrom, const QList<QByteArray>& recipients,
                 const QList<QByteArray>& headers, const MailPart& body);

} // namespace net
