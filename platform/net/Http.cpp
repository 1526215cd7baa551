#include "platform/net/Http.h"

#include "platform/DebugOutput.h"

#include <QFile>
#include <QIODevice>
#include <QUrl>
#include <curl/curl.h>
#include <mutex>

namespace net {

namespace {

void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
    QIODevice* out = nullptr;
    QByteArray* mem = nullptr;
    const Options* o = nullptr;
    QByteArray statusLine;
    QByteArray contentType;
    bool writeFailed = false;
    bool tooLarge = false;
    qint64 taken = 0;
};

size_t onWrite(char* p, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t len = size * n;
    // Counted as decoded, so a small compressed body cannot grow past the limit.
    t->taken += qint64(len);
    if (t->o->maxBodyBytes > 0 && t->taken > t->o->maxBodyBytes) {
        t->tooLarge = true;
        return 0;
    }
    if (t->mem) t->mem->append(p, qsizetype(len));
    if (t->out && t->out->write(p, qint64(len)) != qint64(len)) {
        t->writeFailed = true;
        return 0;
    }
    return len;
}

size_t onHeader(char* p, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const QByteArray line = QByteArray(p, qsizetype(size * n)).trimmed();
    if (line.startsWith("HTTP/")) t->statusLine = line; // the last one wins after redirects
    else if (line.toLower().startsWith("content-type:")) t->contentType = line.mid(13).trimmed();
    return size * n;
}

int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    return t->o->progress && !t->o->progress(qint64(total), qint64(now)) ? 1 : 0;
}

Response perform(const QString& url, Transfer& t, const Options& o, const QByteArray* postBody,
                 const QByteArray& contentType, const QList<FormPart>* form = nullptr) {
    globalInit();
    Response r;
    CURL* c = curl_easy_init();
    if (!c) {
        r.error = QStringLiteral("HTTP client cannot start");
        return r;
    }
    t.o = &o;
    char err[CURL_ERROR_SIZE] = {};
    const QByteArray u = url.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, u.constData());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, err);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, o.followRedirects ? 1L : 0L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(o.connectTimeoutMs));
    // A stalled transfer: under 1 byte/s for the read time-out.
    if (o.totalTimeoutMs > 0) curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(o.totalTimeoutMs));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(std::max(1, o.readTimeoutMs / 1000)));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onWrite);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 0L);
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    if (o.maxBodyBytes > 0) curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(o.maxBodyBytes));
    curl_slist* hs = nullptr;
    if (o.noCache) {
        hs = curl_slist_append(hs, "Pragma: no-cache");
        hs = curl_slist_append(hs, "Cache-Control: no-cache");
    }
    if (postBody) hs = curl_slist_append(hs, QByteArray("Content-Type: " + contentType).constData());
    // The body goes at once, without waiting for a "100 Continue".
    if (postBody || form) hs = curl_slist_append(hs, "Expect:");
    for (const auto& h : o.headers) hs = curl_slist_append(hs, QByteArray(h.first + ": " + h.second).constData());
    if (hs) curl_easy_setopt(c, CURLOPT_HTTPHEADER, hs);
    if (postBody) {
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, postBody->constData());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(postBody->size()));
    }
    curl_mime* mime = nullptr;
    CURLcode rc = CURLE_OK;
    if (form) {
        mime = curl_mime_init(c);
        for (const FormPart& p : *form) {
            curl_mimepart* part = curl_mime_addpart(mime);
            curl_mime_name(part, p.name.constData());
            if (p.filePath.isEmpty()) {
                curl_mime_data(part, p.value.constData(), size_t(p.value.size()));
            } else if ((rc = curl_mime_filedata(part, QFile::encodeName(p.filePath).constData())) != CURLE_OK) {
                break;
            }
        }
        curl_easy_setopt(c, CURLOPT_MIMEPOST, mime);
    }
    if (rc == CURLE_OK) rc = curl_easy_perform(c);
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    r.status = int(status);
    r.contentType = t.contentType;
    r.timedOut = rc == CURLE_OPERATION_TIMEDOUT;
    r.tooLarge = t.tooLarge || rc == CURLE_FILESIZE_EXCEEDED;
    if (rc != CURLE_OK) {
        r.error = r.tooLarge ? QStringLiteral("Sunucunun yanıtı çok büyük (en çok %1 bayt).").arg(o.maxBodyBytes)
                  : t.writeFailed ? QStringLiteral("Cannot write the downloaded data")
                  : rc == CURLE_ABORTED_BY_CALLBACK ? QStringLiteral("Transfer cancelled")
                                                    : QString::fromUtf8(*err ? err : curl_easy_strerror(rc));
    } else if (status < 200 || status > 299) {
        r.error = QString::fromLatin1(t.statusLine.isEmpty() ? QByteArray("HTTP ") + QByteArray::number(status)
                                                             : t.statusLine);
    } else {
        r.ok = true;
    }
    curl_slist_free_all(hs);
    curl_easy_cleanup(c);
    curl_mime_free(mime);
    return r;
}

} // namespace

Response get(const QString& url, const Options& o) {
    Transfer t;
    QByteArray body;
    t.mem = &body;
    Response r = perform(url, t, o, nullptr, {});
    r.body = body;
    return r;
}

Response get(const QString& url, QIODevice& out, const Options& o) {
    Transfer t;
    t.out = &out;
    return perform(url, t, o, nullptr, {});
}

Response post(const QString& url, const QByteArray& body, const QByteArray& contentType, const Options& o) {
    Transfer t;
    QByteArray answer;
    t.mem = &answer;
    Response r = perform(url, t, o, &body, contentType);
    r.body = answer;
    return r;
}

Response postForm(const QString& url, const QList<FormPart>& parts, const Options& o) {
    Transfer t;
    QByteArray answer;
    t.mem = &answer;
    Response r = perform(url, t, o, nullptr, {}, &parts);
    r.body = answer;
    return r;
}

bool safeServiceUrl(const QString& url) {
    if (url.trimmed().isEmpty()) return false;
    const QUrl u(url.trimmed(), QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    const QString host = u.host().toLower();
    bool ok = u.isValid() && !host.isEmpty() && u.userInfo().isEmpty();
    if (ok && scheme != QLatin1String("https"))
        ok = scheme == QLatin1String("http") &&
             (host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost") || host == QLatin1String("::1"));
    if (!ok) platform::debugOutput(QStringLiteral("Güvensiz servis adresi: ") + url);
    return ok;
}

QByteArray urlEncodedForm(const QList<QPair<QString, QString>>& fields) {
    QByteArray out;
    for (const auto& f : fields) {
        if (!out.isEmpty()) out += '&';
        out += QUrl::toPercentEncoding(f.first) + '=' + QUrl::toPercentEncoding(f.second);
    }
    return out;
}

} // namespace net
