#include "tests/support/LoopbackHttp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace testdb {

LoopbackHttp::LoopbackHttp() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname below reads back which one, for
    // url().
    a.sin_port = 0;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 16);
    socklen_t len = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    // Started last, since serve uses the listening socket. Clients connecting earlier wait in the
    // listen queue.
    t_ = std::thread([this] { serve(); });
}

LoopbackHttp::~LoopbackHttp() {
    // An idle loop sees the flag within about 50 ms, while a request or delay in progress is
    // finished first. The join must precede the closes, because the thread still uses fd_ and
    // held_.
    stop_ = true;
    t_.join();
    for (int c : held_) ::close(c);
    ::close(fd_);
}

void LoopbackHttp::route(const QByteArray& path, const Answer& a) {
    std::lock_guard<std::mutex> g(m_);
    routes_[path] = a;
}

void LoopbackHttp::setHandler(std::function<std::optional<Answer>(const Request&)> h) {
    std::lock_guard<std::mutex> g(m_);
    handler_ = std::move(h);
}

QByteArray LoopbackHttp::Request::header(const QByteArray& name) const {
    for (const QByteArray& line : headers.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        // Names match in any case and the first match wins. Trimming also removes the carriage
        // return left by the split, and only the first colon divides, so a value may contain
        // colons.
        if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower()) return line.mid(colon + 1).trimmed();
    }
    return {};
}

QString LoopbackHttp::url(const QByteArray& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(QString::fromLatin1(path));
}

QByteArray LoopbackHttp::lastBody() const {
    std::lock_guard<std::mutex> g(m_);
    return lastBody_;
}

QByteArray LoopbackHttp::requests() const {
    std::lock_guard<std::mutex> g(m_);
    return seen_;
}

void LoopbackHttp::serve() {
    while (!stop_) {
        pollfd p{fd_, POLLIN, 0};
        // The timeout brings the loop back to check stop_ when nobody connects.
        if (::poll(&p, 1, 50) <= 0) continue;
        const int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) continue;
        QByteArray req;
        char buf[4096];
        // The head may arrive in pieces; two seconds of silence or a closed connection ends the
        // wait.
        while (!req.contains("\r\n\r\n")) {
            pollfd q{c, POLLIN, 0};
            if (::poll(&q, 1, 2000) <= 0) break;
            const ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            req.append(buf, n);
        }
        const qsizetype headEnd = req.indexOf("\r\n\r\n");
        qsizetype length = 0;
        for (const QByteArray& line : req.left(headEnd).split('\n'))
            if (line.toLower().startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
        // Part of the body may have come with the head. With headEnd 100 and length 20, reading
        // goes on until 124 bytes are in.
        while (headEnd >= 0 && req.size() < headEnd + 4 + length) {
            pollfd q{c, POLLIN, 0};
            if (::poll(&q, 1, 2000) <= 0) break;
            const ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            req.append(buf, n);
        }
        const QByteArray path = req.split(' ').value(1);
        Answer a{404, "not here", {}};
        std::function<std::optional<Answer>(const Request&)> handler;
        {
            std::lock_guard<std::mutex> g(m_);
            seen_ += req;
            lastBody_ = headEnd >= 0 ? req.mid(headEnd + 4) : QByteArray();
            // The full path is tried first, then the path without its query: "/a?x=1" falls back
            // to "/a".
            if (routes_.contains(path)) a = routes_[path];
            else if (routes_.contains(path.left(path.indexOf('?')))) a = routes_[path.left(path.indexOf('?'))];
            // Copied under the lock but called after its release, so a handler may itself call
            // route() or lastBody() without deadlock.
            handler = handler_;
        }
        if (handler && headEnd >= 0) {
            const qsizetype lineEnd = req.indexOf("\r\n");
            const Request r{req.split(' ').value(0), path, req.mid(lineEnd + 2, headEnd - lineEnd - 2), req.mid(headEnd + 4)};
            if (std::optional<Answer> h = handler(r)) a = *h;
        }
        // The sleep is on the only serving thread, so other connections wait too.
        if (a.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(a.delayMs));
        if (a.never) {
            // The client gets neither an answer nor a close until the destructor runs.
            held_ << c;
            continue;
        }
        if (a.drop) {
            ::close(c);
            continue;
        }
        const QByteArray reason = a.status == 200 ? "OK" : a.status == 404 ? "Not Found" : a.status == 302 ? "Found"
                                   : a.status == 500 ? "Internal Server Error" : "Status";
        // extraHeaders must bring its own line ends, as the blank line follows it directly.
        QByteArray out = "HTTP/1.1 " + QByteArray::number(a.status) + " " + reason + "\r\nContent-Length: " +
                         QByteArray::number(a.body.size()) + "\r\nConnection: close\r\n" + a.extraHeaders + "\r\n" + a.body;
        // send may take only part of the data. MSG_NOSIGNAL turns a client that has gone into an
        // error instead of a SIGPIPE.
        for (qsizetype sent = 0; sent < out.size();) {
            const ssize_t n = ::send(c, out.constData() + sent, size_t(out.size() - sent), MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += n;
        }
        ::close(c);
    }
}

} // namespace testdb
