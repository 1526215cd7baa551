#pragma once
// One writer for every mail the program stores or sends as a whole: RFC 5322
// header lines by the rules of MailBasligi.h, an HTML body whose embedded
// images travel beside it in multipart/related, attachments in
// multipart/mixed, every non-text part in base64.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace net {

struct GomuluResim {
    QString dosya;      // the image file
    QString icerikNo;   // its content id, the "cid:" of the body
};

struct MailIcerigi {
    QString gonderen;          // sender address
    QString gorunenAd;         // shown before "<address>"; empty: the bare address
    QStringList alicilar;      // "To" addresses
    QStringList kopyalar;      // "Cc" addresses
    QString konu;
    QString html;              // the body, as HTML
    bool duzMetin = false;     // the body is plain text
    QString yanitAdresi;       // Reply-To; empty: none
    QList<GomuluResim> resimler;
    QStringList ekler;         // attachment files
    QString okunduAdresi;      // Disposition-Notification-To; empty: none asked
    int oncelik = 2;           // 0 highest .. 4 lowest
    QDateTime tarih;           // invalid: now
    QList<QByteArray> ekBasliklar;  // extra header lines written first
};

// The whole message. A file that cannot be read throws std::runtime_error
// with a Turkish text naming it.
QByteArray mesajYaz(const MailIcerigi& m);

// The addresses of "From", "To" and "Cc" of a stored message (angle brackets
// taken off), for the envelope of a send.
struct Zarf {
    QByteArray gonderen;
    QList<QByteArray> alicilar;
};
Zarf zarfOku(const QByteArray& mesaj);

} // namespace net
