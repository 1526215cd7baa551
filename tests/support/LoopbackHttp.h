#pragma once
// A tiny HTTP server on 127.0.0.1 for tests of the HTTP layer: answers each
// request from a table of paths (the path with its query first, then without
// it) on its own thread; unknown paths get 404.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <atomic>
#include <functional>
#include <optional>
#include <mutex>
#include <thread>

namespace testdb {

class LoopbackHttp {
public:
    struct Answer {
        int status = 200;
        QByteArray body;
        QByteArray extraHeaders; // "Location: /x\r\n"
        bool never = false;      // the connection is held open and never answered
        int delayMs = 0;         // the answer goes after this long
        bool drop = false;       // the connection is closed without an answer
    };
    // A request as it came: its first line's method and path, the header
    // lines and the body.
    struct Request {
        QByteArray method, path, headers, body;
        // A header's value by name (case-blind), empty when missing.
        QByteArray header(const QByteArray& name) const;
    };
    // Answers before the routes; a handler giving no answer leaves the request to them.
    void setHandler(std::function<std::optional<Answer>(const Request&)> h);
    LoopbackHttp();
    ~LoopbackHttp();
    void route(const QByteArray& path, const Answer& a);
    QString url(const QByteArray& path) const;
    int port() const { return port_; }
    // The request lines, headers and bodies received, in order.
    QByteArray requests() const;
    // The body of the last request (as long as its Content-Length says).
    QByteArray lastBody() const;

private:
    void serve();
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex m_;
    QMap<QByteArray, Answer> routes_;
    std::function<std::optional<Answer>(const Request&)> handler_;
    QByteArray seen_;
    QByteArray lastBody_;
    QList<int> held_;
    std::thread t_;
};

} // namespace testdb
