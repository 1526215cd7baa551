#pragma once
// A control panel on 127.0.0.1 for the control-panel client's tests, and a
// wait that keeps the event loop running.
#include "core/util/TUtils.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <functional>

namespace tsgtest {

const QByteArray kDefaultPhrase = "{7E3C6A07-2D9E-5F66-4A67-9A9B2A58D0E1}";

// A control panel on 127.0.0.1: deciphers each line with its own phrase,
// records it and answers with what Answer gives (nothing for an empty list).
class StandInPanel : public QObject {
public:
    explicit StandInPanel(QByteArray phrase) : phrase_(std::move(phrase)) {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                ++connections;
                last_ = s;
                connect(s, &QTcpSocket::readyRead, this, [this, s] {
                    while (s->canReadLine()) {
                        QByteArray raw = s->readLine();
                        while (raw.endsWith('\n') || raw.endsWith('\r')) raw.chop(1);
                        rawLines << raw;
                        const QString line = TUtils::FromAnsi(TUtils::MadSifreCoz(raw, phrase_));
                        lines << line;
                        if (Answer)
                            for (const QByteArray& a : Answer(line)) s->write(a + "\r\n");
                    }
                });
            }
        });
    }
    QByteArray Encode(const QString& text) const { return TUtils::MadSifrele(TUtils::ToAnsi(text), phrase_); }
    quint16 Port() const { return server_.serverPort(); }
    void CloseSession() {
        if (last_) last_->disconnectFromHost();
    }

    std::function<QList<QByteArray>(const QString&)> Answer;
    QStringList lines;
    QList<QByteArray> rawLines;
    int connections = 0;

private:
    QByteArray phrase_;
    QTcpServer server_;
    QPointer<QTcpSocket> last_;
};

inline bool waitFor(const std::function<bool()>& done, int ms) {
    QDeadlineTimer t(ms);
    while (!done() && !t.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    return done();
}

} // namespace tsgtest
