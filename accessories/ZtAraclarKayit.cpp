#include "accessories/ZtAraclarKayit.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>
#include <cstring>
#include <stdexcept>

QString TAraclarItem::DisplayName(int Index) const {
    return Caption.isEmpty() ? QStringLiteral("Item %1").arg(Index) : Caption;
}

namespace araclar {

namespace {
// offset and capacity of each text
struct Alan {
    int at, cap;
};
constexpr Alan kCaption{0, 100}, kHint{101, 100}, kShortCut{208, 20}, kFile{229, 150};
constexpr int kImage = 204;

void metinYaz(QByteArray& r, Alan a, const QString& s) {
    QStringEncoder enc("windows-1254");
    const QByteArray b = QByteArray(enc.encode(s)).left(a.cap);
    r[a.at] = char(b.size());
    std::memcpy(r.data() + a.at + 1, b.constData(), size_t(b.size()));
}

QString metinOku(const char* r, Alan a) {
    const int n = qMin(int(quint8(r[a.at])), a.cap);
    QStringDecoder dec("windows-1254");
    return dec.decode(QByteArray(r + a.at + 1, n));
}
} // namespace

QByteArray KayitYaz(const TAraclarItem& Item) {
    QByteArray r(KayitBoyu, '\0');
    metinYaz(r, kCaption, Item.Caption);
    metinYaz(r, kHint, Item.Hint);
    const qint32 img = qToLittleEndian(qint32(Item.ImageIndex));
    std::memcpy(r.data() + kImage, &img, 4);
    metinYaz(r, kShortCut, Item.ShortCut);
    metinYaz(r, kFile, Item.FileName);
    return r;
}

TAraclarItem KayitOku(const char* Kayit) {
    TAraclarItem i;
    i.Caption = metinOku(Kayit, kCaption);
    i.Hint = metinOku(Kayit, kHint);
    qint32 img;
    std::memcpy(&img, Kayit + kImage, 4);
    i.ImageIndex = qFromLittleEndian(img);
    i.ShortCut = metinOku(Kayit, kShortCut);
    i.FileName = metinOku(Kayit, kFile);
    return i;
}

Okuma DosyaOku(const QString& Dosya, TAraclarItems& Items) {
    if (Dosya.trimmed().isEmpty() || !QFileInfo::exists(Dosya)) return Okuma::Yok;
    QFile f(Dosya);
    if (!f.open(QIODevice::ReadOnly)) return Okuma::Bozuk;
    const QByteArray b = f.readAll();
    if (f.error() != QFileDevice::NoError || b.size() % KayitBoyu != 0) return Okuma::Bozuk;
    Items.clear();
    for (qsizetype k = 0; k < b.size(); k += KayitBoyu) Items << KayitOku(b.constData() + k);
    return Okuma::Tamam;
}

void DosyaYaz(const QString& Dosya, const TAraclarItems& Items) {
    QByteArray b;
    for (const TAraclarItem& i : Items) b += KayitYaz(i);
    QSaveFile f(Dosya);
    if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size() || !f.commit())
        throw std::runtime_error(QStringLiteral("%1 dosyası yazılamadı.").arg(Dosya).toStdString());
}

} // namespace araclar
