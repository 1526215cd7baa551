#include "platform/net/Smtp.h"

#include <QFile>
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

} // namespace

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
