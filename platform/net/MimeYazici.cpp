#include "platform/net/MimeYazici.h"

#include "platform/net/MailBasligi.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUuid>
#include <stdexcept>

namespace net {

namespace {

QByteArray base64Satirlari(const QByteArray& data) {
    QByteArray out;
    const QByteArray b = data.toBase64();
    for (qsizetype i = 0; i < b.size(); i += 76) out += b.mid(i, 76) + "\r\n";
    return out;
}

QByteArray sinir() { return "=_lumora_" + QUuid::createUuid().toString(QUuid::Id128).toLatin1(); }

QByteArray dosyaOku(const QString& yol) {
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("\"%1\" dosyası okunamadı.").arg(yol).toStdString());
    return f.readAll();
}

QByteArray tur(const QString& yol) {
    const QByteArray t = QMimeDatabase().mimeTypeForFile(yol, QMimeDatabase::MatchExtension).name().toLatin1();
    return t.isEmpty() || t == "application/octet-stream" ? QByteArray("application/octet-stream") : t;
}

QByteArray adresListesi(const QStringList& l) {
    QByteArray out;
    for (const QString& a : l) {
        const QString t = mail::TekSatir(a).trimmed();
        if (t.isEmpty()) continue;
        if (!out.isEmpty()) out += ", ";
        out += t.toUtf8();
    }
    return out;
}

QByteArray htmlParcasi(const QString& html, bool duz = false) {
    return QByteArray(duz ? "Content-Type: text/plain" : "Content-Type: text/html") + "; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
           base64Satirlari(html.toUtf8());
}

// The HTML with its images: multipart/related when there are any.
QByteArray govde(const MailIcerigi& m) {
    if (m.resimler.isEmpty()) return htmlParcasi(m.html, m.duzMetin);
    const QByteArray s = sinir();
    QByteArray out = "Content-Type: multipart/related; type=\"text/html\"; boundary=\"" + s + "\"\r\n\r\n";
    out += "--" + s + "\r\n" + htmlParcasi(m.html);
    for (const GomuluResim& r : m.resimler) {
        const QByteArray ad = mail::BaslikKelimeleri(QFileInfo(r.dosya).fileName());
        out += "--" + s + "\r\n";
        out += "Content-Type: " + tur(r.dosya) + "; name=\"" + ad + "\"\r\n";
        out += "Content-Transfer-Encoding: base64\r\n";
        out += "Content-ID: <" + mail::TekSatir(r.icerikNo).toUtf8() + ">\r\n";
        out += "Content-Disposition: inline; filename=\"" + ad + "\"\r\n\r\n";
        out += base64Satirlari(dosyaOku(r.dosya));
    }
    out += "--" + s + "--\r\n";
    return out;
}

} // namespace

QByteArray mesajYaz(const MailIcerigi& m) {
    QByteArray h;
    for (const QByteArray& e : m.ekBasliklar) h += e + "\r\n";
    const QString gonderen = mail::TekSatir(m.gonderen).trimmed();
    const QString ad = mail::TekSatir(m.gorunenAd).trimmed();
    if (!gonderen.isEmpty())
        h += "From: " + (ad.isEmpty() ? gonderen.toUtf8() : mail::GorunenAd(ad) + " <" + gonderen.toUtf8() + ">") + "\r\n";
    if (!m.alicilar.isEmpty()) h += "To: " + adresListesi(m.alicilar) + "\r\n";
    const QString yanit = mail::TekSatir(m.yanitAdresi).trimmed();
    if (!yanit.isEmpty()) h += "Reply-To: " + yanit.toUtf8() + "\r\n";
    if (!m.kopyalar.isEmpty()) h += "Cc: " + adresListesi(m.kopyalar) + "\r\n";
    h += "Subject: " + mail::BaslikKelimeleri(mail::TekSatir(m.konu)) + "\r\n";
    h += "Date: " + (m.tarih.isValid() ? m.tarih : QDateTime::currentDateTime()).toString(Qt::RFC2822Date).toLatin1() +
         "\r\n";
    h += "Message-ID: <" + QUuid::createUuid().toString(QUuid::Id128).toLatin1() + "@lumora>\r\n";
    static const char* const oncelikler[] = {"1 (Highest)", "2 (High)", "3 (Normal)", "4 (Low)", "5 (Lowest)"};
    h += QByteArray("X-Priority: ") + oncelikler[qBound(0, m.oncelik, 4)] + "\r\n";
    const QString okundu = mail::TekSatir(m.okunduAdresi).trimmed();
    if (!okundu.isEmpty()) h += "Disposition-Notification-To: " + okundu.toUtf8() + "\r\n";
    h += "MIME-Version: 1.0\r\n";
    if (m.ekler.isEmpty()) return h + govde(m);
    const QByteArray s = sinir();
    h += "Content-Type: multipart/mixed; boundary=\"" + s + "\"\r\n\r\n";
    h += "--" + s + "\r\n" + govde(m);
    for (const QString& e : m.ekler) {
        const QByteArray ad = mail::BaslikKelimeleri(QFileInfo(e).fileName());
        h += "--" + s + "\r\n";
        h += "Content-Type: " + tur(e) + "; name=\"" + ad + "\"\r\n";
        h += "Content-Transfer-Encoding: base64\r\n";
        h += "Content-Disposition: attachment; filename=\"" + ad + "\"\r\n\r\n";
        h += base64Satirlari(dosyaOku(e));
    }
    h += "--" + s + "--\r\n";
    return h;
}

Zarf zarfOku(const QByteArray& mesaj) {
    Zarf z;
    const qsizetype son = mesaj.indexOf("\r\n\r\n");
    const QList<QByteArray> satirlar = mesaj.left(son < 0 ? mesaj.size() : son).split('\n');
    static const QRegularExpression kose(QStringLiteral("<([^<>]*)>"));
    auto adresler = [](const QByteArray& deger) {
        QList<QByteArray> out;
        for (const QByteArray& p : deger.split(',')) {
            const QString t = QString::fromUtf8(p).trimmed();
            const auto k = kose.match(t);
            const QString a = k.hasMatch() ? k.captured(1).trimmed() : t;
            if (!a.isEmpty()) out << a.toUtf8();
        }
        return out;
    };
    for (QByteArray s : satirlar) {
        s = s.trimmed();
        const qsizetype iki = s.indexOf(':');
        if (iki <= 0) continue;
        const QByteArray ad = s.left(iki).toLower(), deger = s.mid(iki + 1);
        if (ad == "from" && z.gonderen.isEmpty()) {
            const QList<QByteArray> a = adresler(deger);
            if (!a.isEmpty()) z.gonderen = a.first();
        } else if (ad == "to" || ad == "cc") {
            z.alicilar += adresler(deger);
        }
    }
    return z;
}

} // namespace net
