#include "core/util/Sntp.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QHostInfo>
#include <QUdpSocket>

namespace sntp {

namespace {
constexpr quint64 kNtpToUnix = 2208988800ULL; // seconds from 1900 to 1970

quint32 be32(const char* p) {
    return (quint32(quint8(p[0])) << 24) | (quint32(quint8(p[1])) << 16) | (quint32(quint8(p[2])) << 8) |
           quint32(quint8(p[3]));
}
} // namespace

QDateTime ask(const QString& Host, int TimeoutMs, quint16 Port) {
    QHostAddress addr(Host);
    if (addr.isNull()) {
        const QHostInfo info = QHostInfo::fromName(Host);
        for (const QHostAddress& a : info.addresses())
            if (a.protocol() == QAbstractSocket::IPv4Protocol) {
                addr = a;
                break;
            }
        if (addr.isNull()) return {};
    }
    QUdpSocket sock;
    QByteArray req(48, '\0');
    req[0] = char(0x1B); // version 3, client mode
    if (sock.writeDatagram(req, addr, Port) != req.size()) return {};
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < TimeoutMs) {
        if (!sock.waitForReadyRead(int(TimeoutMs - t.elapsed()))) break;
        while (sock.hasPendingDatagrams()) {
            QByteArray ans(int(sock.pendingDatagramSize()), '\0');
            sock.readDatagram(ans.data(), ans.size());
            if (ans.size() < 48) continue;
            const int mode = ans[0] & 7;
            if (mode != 4 && mode != 5) continue;
            const quint32 secs = be32(ans.constData() + 40), frac = be32(ans.constData() + 44);
            if (secs == 0) continue;
            const qint64 ms = (qint64(secs) - qint64(kNtpToUnix)) * 1000 + qint64((quint64(frac) * 1000) >> 32);
            return QDateTime::fromMSecsSinceEpoch(ms);
        }
    }
    return {};
}

QDateTime firstAnswer(const QStringList& Hosts, int TimeoutMs, int Rounds, const QDateTime& After) {
    for (int r = 0; r < Rounds; ++r)
        for (const QString& h : Hosts) {
            const QDateTime d = ask(h, TimeoutMs);
            if (d.isValid() && d.date() > After.date()) return d;
        }
    return {};
}

} // namespace sntp
