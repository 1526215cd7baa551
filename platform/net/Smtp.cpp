#include "platform/net/Smtp.h"

#include <QFile>
#include <arpa/inet.h>
#include <cstring>
#include <curl/curl.h>
#include <mutex>

namespace net {

namespace {

void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Fills a curl part from one of ours; a multipart becomes a sub-tree.
CURLcode fill(CURL* c, curl_mimepart* to, const MailPart& p) {
    CURLcode rc = CURLE_OK;
    if (!p.parts.isEmpty() || p.type.startsWith("multipart/")) {
        curl_mime* sub = curl_mime_init(c);
        for (const MailPart& child : p.parts)
            if ((rc = fill(c, curl_mime_addpart(sub), child)) != CURLE_OK) break;
        // the part takes the sub-tree over, also on failure
        curl_mime_subparts(to, sub);
        if (rc != CURLE_OK) return rc;
    } else if (!p.filePath.isEmpty()) {
        if ((rc = curl_mime_filedata(to, QFile::encodeName(p.filePath).constData())) != CURLE_OK) return rc;
    } else {
        curl_mime_data(to, p.data.constData(), size_t(p.data.size()));
    }
    if (!p.type.isEmpty()) curl_mime_type(to, p.type.constData());
    if (!p.encoding.isEmpty()) curl_mime_encoder(to, p.encoding.constData());
    return CURLE_OK;
}

struct Okuyucu {
    const QByteArray* data;
    qsizetype pos = 0;
};

size_t oku(char* buf, size_t size, size_t n, void* user) {
    auto* r = static_cast<Okuyucu*>(user);
    const size_t len = std::min(size * n, size_t(r->data->size() - r->pos));
    std::memcpy(buf, r->data->constData() + r->pos, len);
    r->pos += qsizetype(len);
    return len;
}

QString isaretliHata(CURLcode rc, const char* err, long sonYanit) {
    const QString neden = QString::fromUtf8(*err ? err : curl_easy_strerror(rc));
    // the server's answer to the data: this message only ("421" closes the line)
    if (rc == CURLE_WEIRD_SERVER_REPLY && sonYanit >= 400 && sonYanit != 421)
        return QStringLiteral("Sunucu maili kabul etmedi (%1 %2).").arg(sonYanit).arg(neden);
    // a refusal of the message itself comes back as a send error too
    if (rc == CURLE_SEND_ERROR && (neden.startsWith(QLatin1String("MAIL failed")) ||
                                   neden.startsWith(QLatin1String("RCPT failed")) ||
                                   neden.startsWith(QLatin1String("DATA failed"))))
        return QStringLiteral("Sunucu maili kabul etmedi (%1).").arg(neden);
    switch (rc) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("Host Not Found: Mail sunucusu bulunamadı (%1).").arg(neden);
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_WEIRD_SERVER_REPLY:
        return QStringLiteral("Socket Error: Mail sunucusuyla bağlantı kurulamadı veya kesildi (%1).").arg(neden);
    case CURLE_LOGIN_DENIED:
        return QStringLiteral("Authorization failed: Kullanıcı adı veya parola sunucu tarafından kabul edilmedi (%1).")
            .arg(neden);
    case CURLE_USE_SSL_FAILED:
        return tlsYokMetni();
    case CURLE_PEER_FAILED_VERIFICATION:
        return QStringLiteral("Sunucunun sertifikası doğrulanamadı; mail gönderilmedi (%1).").arg(neden);
    default:
        return QStringLiteral("Mail gönderilemedi (%1).").arg(neden);
    }
}

} // namespace

bool loopback(const QString& host) {
    const QString h = host.trimmed();
    if (h.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QByteArray t = h.startsWith(QLatin1Char('[')) && h.endsWith(QLatin1Char(']')) ? h.mid(1, h.size() - 2).toLatin1()
                                                                                       : h.toLatin1();
    in_addr v4{};
    if (inet_pton(AF_INET, t.constData(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, t.constData(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

QString tlsYokMetni() { return QStringLiteral("Sunucu güvenli bağlantı (TLS) sunmuyor; mail gönderilmedi."); }

SmtpBaglanti::SmtpBaglanti(const SmtpOptions& o) : o_(o) {}

SmtpBaglanti::~SmtpBaglanti() {
    // the cleanup says QUIT on the cached connection
    if (curl_) curl_easy_cleanup(static_cast<CURL*>(curl_));
}

QString SmtpBaglanti::gonder(const QByteArray& envelopeFrom, const QList<QByteArray>& recipients,
                             const QByteArray& message) {
    globalInit();
    if (!curl_) curl_ = curl_easy_init();
    CURL* c = static_cast<CURL*>(curl_);
    if (!c) return QStringLiteral("Socket Error: SMTP istemcisi başlatılamadı.");
    char err[CURL_ERROR_SIZE] = {};
    const bool implicitTls = o_.tls && o_.port == 465;
    const QByteArray url = QByteArray(implicitTls ? "smtps://" : "smtp://") + o_.host.trimmed().toUtf8() + ':' +
                           QByteArray::number(o_.port);
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, err);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_USE_SSL, o_.tls ? long(CURLUSESSL_ALL) : long(CURLUSESSL_NONE));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray ca = QFile::encodeName(o_.caFile);
    if (!o_.caFile.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(o_.connectTimeoutMs));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(std::max(1, o_.readTimeoutMs / 1000)));
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(std::max(1, o_.readTimeoutMs / 1000)));
    const QByteArray user = o_.user.toUtf8(), pass = o_.password.toUtf8();
    curl_easy_setopt(c, CURLOPT_USERNAME, o_.user.isEmpty() ? nullptr : user.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, o_.user.isEmpty() ? nullptr : pass.constData());
    const QByteArray from = '<' + envelopeFrom + '>';
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    curl_slist* rcpt = nullptr;
    for (const QByteArray& r : recipients) rcpt = curl_slist_append(rcpt, QByteArray('<' + r + '>').constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt);
    Okuyucu okuyucu{&message};
    curl_easy_setopt(c, CURLOPT_READFUNCTION, oku);
    curl_easy_setopt(c, CURLOPT_READDATA, &okuyucu);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    const CURLcode rc = recipients.isEmpty() ? CURLE_SEND_ERROR : curl_easy_perform(c);
    if (recipients.isEmpty()) std::strcpy(err, "RCPT failed: no recipient");
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, nullptr);
    curl_easy_setopt(c, CURLOPT_READDATA, nullptr);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, nullptr);
    curl_slist_free_all(rcpt);
    long yanit = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &yanit);
    return rc == CURLE_OK ? QString() : isaretliHata(rc, err, yanit);
}

QString sendMail(const SmtpOptions& o, const QByteArray& envelopeFrom, const QList<QByteArray>& recipients,
                 const QList<QByteArray>& headers, const MailPart& body) {
    globalInit();
    CURL* c = curl_easy_init();
    if (!c) return QStringLiteral("SMTP client cannot start");
    char err[CURL_ERROR_SIZE] = {};
    const bool implicitTls = o.tls && o.port == 465;
    const QByteArray url = QByteArray(implicitTls ? "smtps://" : "smtp://") + o.host.toUtf8() + ':' +
                           QByteArray::number(o.port);
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, err);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_USE_SSL, o.tls ? long(CURLUSESSL_ALL) : long(CURLUSESSL_NONE));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray ca = QFile::encodeName(o.caFile);
    if (!o.caFile.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(o.connectTimeoutMs));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(std::max(1, o.readTimeoutMs / 1000)));
    const QByteArray user = o.user.toUtf8(), pass = o.password.toUtf8();
    if (!o.user.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, pass.constData());
    }
    const QByteArray from = '<' + envelopeFrom + '>';
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    curl_slist* rcpt = nullptr;
    for (const QByteArray& r : recipients) rcpt = curl_slist_append(rcpt, QByteArray('<' + r + '>').constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt);
    curl_slist* hs = nullptr;
    for (const QByteArray& h : headers) hs = curl_slist_append(hs, h.constData());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, hs);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);

    // The children of the top part make the message's multipart/mixed body.
    curl_mime* mime = curl_mime_init(c);
    CURLcode rc = CURLE_OK;
    for (const MailPart& child : body.parts)
        if ((rc = fill(c, curl_mime_addpart(mime), child)) != CURLE_OK) break;
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime);
    if (rc == CURLE_OK) rc = curl_easy_perform(c);
    const QString result = rc == CURLE_OK ? QString() : QString::fromUtf8(*err ? err : curl_easy_strerror(rc));
    curl_easy_cleanup(c);
    curl_mime_free(mime);
    curl_slist_free_all(rcpt);
    curl_slist_free_all(hs);
    return result;
}

} // namespace net
