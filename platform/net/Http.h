#pragma once
// The one HTTP(S) client of the program, over libcurl: blocking calls on the
// caller's thread. Redirects are followed, certificates and host names are
// verified, and every request carries "no-cache".
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

class QIODevice;

namespace net {

struct Options {
    int connectTimeoutMs = 60000;
    int readTimeoutMs = 60000;    // no byte for this long ends the transfer
    int totalTimeoutMs = 0;       // the whole transfer at most this long; 0: no limit
    bool followRedirects = true;
    bool noCache = true;
    QList<QPair<QByteArray, QByteArray>> headers;
    // The most body bytes taken, counted after decompression; 0: no limit.
    // A longer body ends the transfer with tooLarge set.
    qint64 maxBodyBytes = 0;
    // Total bytes (0 while unknown) and bytes so far; return false to stop.
    std::function<bool(qint64 total, qint64 now)> progress;
};

struct Response {
    bool ok = false;      // transfer done and HTTP status 2xx
    int status = 0;       // HTTP status, 0 when none came
    bool timedOut = false; // a connect, read or total time-out ended the transfer
    bool tooLarge = false; // the body passed Options::maxBodyBytes
    QString error;        // the reason when !ok ("HTTP/1.1 404 Not Found", a transfer error)
    QByteArray body;      // the body (get) or nothing (download)
    QByteArray contentType;
};

// GET into memory.
Response get(const QString& url, const Options& o = {});
// GET into an open device (whatever body the server sends; check ok).
Response get(const QString& url, QIODevice& out, const Options& o = {});
// POST of a body with its content type; headers and options as for get.
Response post(const QString& url, const QByteArray& body, const QByteArray& contentType, const Options& o = {});

// One part of a multipart/form-data POST: a field with its value, or a file
// read from filePath (sent under its file name).
struct FormPart {
    QByteArray name;
    QByteArray value;
    QString filePath;
};
// POST of a multipart/form-data body built from the parts, in order.
Response postForm(const QString& url, const QList<FormPart>& parts, const Options& o = {});
// "name=value&..." with both sides percent-encoded (UTF-8), for an
// application/x-www-form-urlencoded POST.
QByteArray urlEncodedForm(const QList<QPair<QString, QString>>& fields);

// Whether a service address may be asked: https, or http to 127.0.0.1,
// localhost or ::1. An empty address is refused quietly; any other refusal
// writes "Güvensiz servis adresi: <address>" to the debug channel.
bool safeServiceUrl(const QString& url);

} // namespace net
