/*
 * Reads and writes the fixed-size binary records of the report and label design files, and the
 * text of merged report files. Reading goes from oku through KayitCoz, writing from yaz through
 * KayitKodla; both sides use the same byte offsets, so a layout change must be made in the two
 * together. Writing reuses one buffer for a whole file, so what a record holds can depend on the
 * records before it. File failures end in hata, which throws. Renk and AlanBul interpret stored
 * values and touch no file.
 */
#include "reporting/engine/RaporKaydi.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>
#include <cstring>
#include <stdexcept>

namespace dizayn {

namespace {

// Works at unaligned addresses, so p needs no alignment. Colours also pass through here and are
// cast to quint32 with their bits unchanged.
int sayi(const char* p, int o) { return qFromLittleEndian<qint32>(p + o); }
void sayiYaz(char* p, int o, int v) { qToLittleEndian<qint32>(v, p + o); }

// A slot takes kapasite + 1 bytes: InfoGroup at 12 with capacity 50 ends just before Info at 63.
// The quint8 cast matters where char is signed: a length of 200 would otherwise read as -56. The
// cap keeps a damaged length from running into the next field.
QString metin(const char* p, int o, int kapasite) {
    const int n = qMin(int(quint8(p[o])), kapasite);
    QStringDecoder dec("windows-1254");
    return dec.decode(QByteArrayView(p + o + 1, n));
}

// Writes the length and the text only, so bytes of a longer earlier text stay behind the new one
// and the length byte alone marks the end. The code page has one byte per character, so truncating
// never splits a character. kapasite must not exceed 255, the most the length byte can hold.
void metinYaz(char* p, int o, int kapasite, const QString& s) {
    QStringEncoder enc("windows-1254", QStringConverter::Flag::Default);
    QByteArray b = enc.encode(s);
    if (b.size() > kapasite) b.truncate(kapasite);
    p[o] = char(quint8(b.size()));
    std::memcpy(p + o + 1, b.constData(), size_t(b.size()));
}

[[noreturn]] void hata(const QString& s) { throw std::runtime_error(s.toStdString()); }

// boy is the record size and enAz the fewest records accepted. With 460-byte records, 4690 bytes
// give 10 records and 90 bytes left over.
QList<TRaporKaydi> oku(const QString& dosya, int boy, int enAz) {
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly)) hata(QStringLiteral("%1 dosyası açılamadı: %2").arg(dosya, f.errorString()));
    const QByteArray veri = f.readAll();
    const qsizetype adet = veri.size() / boy;  // a trailing partial record is never read
    if (adet < enAz)
        hata(QStringLiteral("%1 dosyası okunamadı: dosya %2 kayıttan kısa.").arg(dosya).arg(enAz));
    QList<TRaporKaydi> l;
    l.reserve(adet);
    for (qsizetype i = 0; i < adet; ++i) l << KayitCoz(veri.constData() + i * boy, boy);
    return l;
}

// QSaveFile replaces the target only in commit(), so an exception before that leaves the old file
// as it was. The result of each write is not tested here because commit() fails after a write
// error. Order matters: the position in the list, not a field of the record, decides how it is
// encoded.
void yaz(const QString& dosya, const QList<TRaporKaydi>& kayitlar, bool etiket) {
    const int boy = etiket ? EtiketKayitBoyu : RaporKayitBoyu;
    QSaveFile f(dosya);
    if (!f.open(QIODevice::WriteOnly)) hata(QStringLiteral("%1 dosyası yazılamadı: %2").arg(dosya, f.errorString()));
    // Starting from zeros makes fields that no record has set yet read back as 0, false or empty.
    // Later records inherit: bytes 0 to 6 of a report's items repeat the page's band flags.
    QByteArray tampon(boy, '\0');  // one buffer for the whole file
    for (qsizetype i = 0; i < kayitlar.size(); ++i) {
        // A report has bands at 1 to 7 and items from 8 on; a label file has items from 1 on.
        const KayitTuru tur = i == 0 ? KayitTuru::Sayfa : (!etiket && i < 8 ? KayitTuru::Bant : KayitTuru::Oge);
        KayitKodla(kayitlar[i], tur, tampon.data(), boy, etiket);
        f.write(tampon);
    }
    if (!f.commit()) hata(QStringLiteral("%1 dosyası yazılamadı: %2").arg(dosya, f.errorString()));
}

// The classic palette of the system colours (index: the low byte).
constexpr quint32 kSistemRenkleri[] = {
    0xD4D0C8, 0x3A6EA5, 0x0A246A, 0x808080, 0xD4D0C8, 0xFFFFFF, 0x000000, 0x000000, 0x000000, 0xFFFFFF, 0xD4D0C8,
    0xD4D0C8, 0x808080, 0x0A246A, 0xFFFFFF, 0xD4D0C8, 0x808080, 0x808080, 0x000000, 0xD4D0C8, 0xFFFFFF, 0x404040,
    0xD4D0C8, 0x000000, 0xFFFFE1, 0xB5B5B5, 0x000080, 0xA6CAF0, 0xC0C0C0, 0x316AC5, 0xD4D0C8};

} // namespace

// p must point to at least boy bytes. Fields are read without regard to the record's kind, so a
// band or item also returns values inherited from earlier records.
TRaporKaydi KayitCoz(const char* p, int boy) {
    TRaporKaydi k;
    for (int i = 0; i < 7; ++i) k.Bantlar[i] = p[i] != 0;
    k.Sahip = sayi(p, 8);
    k.InfoGroup = metin(p, 12, 50);
    k.Info = metin(p, 63, 30);
    k.Tag = sayi(p, 96);
    k.FontAdi = metin(p, 100, 50);
    k.FontBoyut = sayi(p, 152);
    k.FontRengi = quint32(sayi(p, 156));
    k.FontStili = quint8(p[160]);
    k.Sol = sayi(p, 164);
    k.Ust = sayi(p, 168);
    k.Sag = sayi(p, 172);
    k.Alt = sayi(p, 176);
    k.Genislik = sayi(p, 180);
    k.Yukseklik = sayi(p, 184);
    k.Metin = metin(p, 188, 250);
    k.Hizalama = quint8(p[439]);
    k.WWrap = p[440] != 0;
    for (int i = 0; i < 4; ++i) k.Cizgiler[i] = p[441 + i] != 0;
    k.CizgiGenisligi = sayi(p, 448);
    k.CizgiRengi = quint32(sayi(p, 452));
    k.Renk = quint32(sayi(p, 456));
    // With 460-byte records these offsets would lie in the next record or past the data, so the
    // label fields keep their defaults.
    if (boy >= EtiketKayitBoyu) {
        k.EYatayAralik = sayi(p, 460);
        k.EDikeyAralik = sayi(p, 464);
        k.EYukseklik = sayi(p, 468);
        k.SutunSayisi = sayi(p, 472);
        k.EtiketSayi = sayi(p, 476);
    }
    return k;
}

void KayitKodla(const TRaporKaydi& k, KayitTuru tur, char* p, int boy, bool etiket) {
    auto bayt = [p](int o, bool b) { p[o] = b ? 1 : 0; };
    auto cizgiler = [&] {
        for (int i = 0; i < 4; ++i) bayt(441 + i, k.Cizgiler[i]);
    };
    switch (tur) {
    case KayitTuru::Sayfa:
        // A label page leaves the band flags and lines alone; as the first record in yaz's buffer
        // it stores them as zero.
        if (!etiket) {
            for (int i = 0; i < 7; ++i) bayt(i, k.Bantlar[i]);
            cizgiler();
        }
        metinYaz(p, 12, 50, k.InfoGroup);
        sayiYaz(p, 164, k.Sol);
        sayiYaz(p, 168, k.Ust);
        sayiYaz(p, 172, k.Sag);
        sayiYaz(p, 176, k.Alt);
        sayiYaz(p, 180, k.Genislik);
        sayiYaz(p, 184, k.Yukseklik);
        bayt(440, k.WWrap);
        sayiYaz(p, 448, k.CizgiGenisligi);
        sayiYaz(p, 452, int(k.CizgiRengi));
        if (etiket && boy >= EtiketKayitBoyu) {
            sayiYaz(p, 460, k.EYatayAralik);
            sayiYaz(p, 464, k.EDikeyAralik);
            sayiYaz(p, 468, k.EYukseklik);
            sayiYaz(p, 472, k.SutunSayisi);
            sayiYaz(p, 476, k.EtiketSayi);
        }
        break;
    case KayitTuru::Bant:
        cizgiler();
        sayiYaz(p, 184, k.Yukseklik);
        sayiYaz(p, 452, int(k.CizgiRengi));
        sayiYaz(p, 448, k.CizgiGenisligi);
        metinYaz(p, 12, 50, k.InfoGroup);
        sayiYaz(p, 456, int(k.Renk));
        break;
    case KayitTuru::Oge:
        metinYaz(p, 12, 50, k.InfoGroup);
        metinYaz(p, 63, 30, k.Info);
        bayt(440, k.WWrap);
        metinYaz(p, 100, 50, k.FontAdi);
        sayiYaz(p, 96, k.Tag);
        sayiYaz(p, 152, k.FontBoyut);
        sayiYaz(p, 156, int(k.FontRengi));
        p[160] = char(k.FontStili);
        sayiYaz(p, 164, k.Sol);
        sayiYaz(p, 168, k.Ust);
        // Right and bottom are cleared because the buffer still holds the page's margins at these
        // offsets.
        sayiYaz(p, 172, 0);
        sayiYaz(p, 176, 0);
        sayiYaz(p, 180, k.Genislik);
        sayiYaz(p, 184, k.Yukseklik);
        metinYaz(p, 188, 250, k.Metin);
        p[439] = char(k.Hizalama);
        cizgiler();
        sayiYaz(p, 452, int(k.CizgiRengi));
        sayiYaz(p, 448, k.CizgiGenisligi);
        sayiYaz(p, 456, int(k.Renk));
        // Label items have no stored parent. Nothing else in a label file writes offset 8, so it
        // reads back as 0.
        if (!etiket) sayiYaz(p, 8, k.Sahip);
        break;
    }
}

// Eight is the page plus seven bands, so callers can use indexes 0 to 7 without checking the size.
QList<TRaporKaydi> RaporDosyasiOku(const QString& Dosya) { return oku(Dosya, RaporKayitBoyu, 8); }
void RaporDosyasiYaz(const QString& Dosya, const QList<TRaporKaydi>& Kayitlar) { yaz(Dosya, Kayitlar, false); }
QList<TRaporKaydi> EtiketDosyasiOku(const QString& Dosya) { return oku(Dosya, EtiketKayitBoyu, 1); }
void EtiketDosyasiYaz(const QString& Dosya, const QList<TRaporKaydi>& Kayitlar) { yaz(Dosya, Kayitlar, true); }

QStringList BirlesikDosyaOku(const QString& Dosya) {
    QFile f(Dosya);
    if (!f.open(QIODevice::ReadOnly)) hata(QStringLiteral("%1 dosyası açılamadı: %2").arg(Dosya, f.errorString()));
    QStringDecoder dec("windows-1254");
    QString t = dec.decode(f.readAll());
    // The pair must be replaced first; otherwise each CR LF would become two line ends and add an
    // empty line.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList l = t.split(QLatin1Char('\n'));
    // Four written lines split into five parts, the last one empty. Just one is removed, so empty
    // names before it keep their position.
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();  // the last line's end
    return l;
}

void BirlesikDosyaYaz(const QString& Dosya, const QStringList& Dosyalar) {
    QByteArray out;
    QStringEncoder enc("windows-1254");
    for (int i = 0; i < 4; ++i) {
        // value() gives an empty string past the end of a short list; entries after the fourth are
        // ignored.
        QString s = Dosyalar.value(i);
        // Without a separator both searches give -1, and mid(0) keeps the whole name.
        const qsizetype slash = qMax(s.lastIndexOf(QLatin1Char('/')), s.lastIndexOf(QLatin1Char('\\')));
        out += enc.encode(s.mid(slash + 1));
        out += "\r\n";
    }
    QSaveFile f(Dosya);
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size() || !f.commit())
        hata(QStringLiteral("%1 dosyası yazılamadı: %2").arg(Dosya, f.errorString()));
}

// The palette is stored as 0xRRGGBB, the reverse of the file's order: 0xFF000001 picks 0x3A6EA5,
// and the plain value 0x00A56E3A gives the same red 58, green 110, blue 165. A system index past
// the table gives white.
QColor Renk(quint32 v) {
    if ((v >> 24) == 0xFF) {
        const quint32 i = v & 0xFF;
        const quint32 rgb = i < std::size(kSistemRenkleri) ? kSistemRenkleri[i] : 0xFFFFFF;
        return QColor::fromRgb(rgb);
    }
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// A "-" wins even after a comma: "A,B-C" gives "A,B".
QString AlanBul(const QString& AlanAdi) {
    qsizetype i = AlanAdi.indexOf(QLatin1Char('-'));
    // an entry saved as "CIRO4,Ciro4" names its field before the comma
    if (i < 0) i = AlanAdi.indexOf(QLatin1Char(','));
    return i < 0 ? QString() : AlanAdi.left(i);
}

} // namespace dizayn
