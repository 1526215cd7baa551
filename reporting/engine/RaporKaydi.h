#pragma once
// The files of the two designer programs, which are all they share with the
// main program: the report design file (460-byte records: the page, seven
// bands, one record per item), the label design file (480-byte records: the
// page with the sheet's geometry, one record per item) and the merged report
// file (four lines naming report design files).
//
// Records have no header. Integers are little-endian int32; strings are one
// length byte and a fixed capacity of Windows-1254 bytes (a length above the
// capacity counts as the capacity); colours are 0x00BBGGRR, a high byte 0xFF
// names a system colour. The record count is the file size over the record
// size; a trailing partial record is never read. Sizes are screen pixels at
// 96 per inch.
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace dizayn {

inline constexpr int RaporKayitBoyu = 460;
inline constexpr int EtiketKayitBoyu = 480;
// Pixels per millimetre of the design surface (794 pixels over 210 mm).
inline constexpr double PikselMm = 794.0 / 210.0;

enum Bant { SayfaBaslik, Baslik, DetayBaslik, Detay, AltDetay, Ozet, SayfaAlti };
enum Cizgi { SolCizgi, SagCizgi, UstCizgi, AltCizgi };

struct TRaporKaydi {
    bool Bantlar[7] = {};   // visible flags by Bant (page record)
    int Sahip = 0;          // item's parent: 1 the page, 2..8 the bands in Bant order
    QString InfoGroup;      // table caption (50 characters)
    QString Info;           // field entry: field name, "-", caption (30)
    int Tag = 0;            // item kind: 1 fixed text, 2 data field
    QString FontAdi;        // 50
    int FontBoyut = 8;
    quint32 FontRengi = 0;
    quint8 FontStili = 0;   // bit 0 bold, 1 italic, 2 underline, 3 strike-out
    int Sol = 0, Ust = 0, Sag = 0, Alt = 0; // page record: the four margins; item: left, top
    int Genislik = 0, Yukseklik = 0;
    QString Metin;          // 250
    quint8 Hizalama = 0;    // 0 left, 1 right, 2 centre
    bool WWrap = false;     // page record: carried-forward totals (NakliYekun)
    bool Cizgiler[4] = {};  // by Cizgi
    int CizgiGenisligi = 1;
    quint32 CizgiRengi = 0;
    quint32 Renk = 0x00FFFFFF;
    // Label design page record only.
    int EYatayAralik = 0, EDikeyAralik = 0, EYukseklik = 0, SutunSayisi = 1, EtiketSayi = 0;

    bool NakliYekun() const { return WWrap; }
};

// What a record sets when written; the fields it does not set keep the bytes
// of the record written before it (one buffer for the whole file).
enum class KayitTuru { Sayfa, Bant, Oge };

// One record from its bytes (Boy: 460 or 480).
TRaporKaydi KayitCoz(const char* Veri, int Boy);
// Writes the fields of Tur into Tampon (Boy bytes), leaving the others.
void KayitKodla(const TRaporKaydi& Kayit, KayitTuru Tur, char* Tampon, int Boy, bool Etiket);

// Every whole record of a report design file. Throws std::runtime_error
// naming the file when it cannot be read or holds fewer than eight records.
QList<TRaporKaydi> RaporDosyasiOku(const QString& Dosya);
// Record 0 the page, 1..7 the bands, then the items; replaces the file.
// Throws std::runtime_error naming the file when it cannot be written.
void RaporDosyasiYaz(const QString& Dosya, const QList<TRaporKaydi>& Kayitlar);
// A label design file: the page record, then the items; at least one record.
QList<TRaporKaydi> EtiketDosyasiOku(const QString& Dosya);
void EtiketDosyasiYaz(const QString& Dosya, const QList<TRaporKaydi>& Kayitlar);

// The lines of a merged report file as stored (Windows-1254, line ends cut).
// Throws std::runtime_error naming the file when it cannot be opened.
QStringList BirlesikDosyaOku(const QString& Dosya);
// Four lines, each the file name part of Dosyalar' entry (empty for a missing one).
void BirlesikDosyaYaz(const QString& Dosya, const QStringList& Dosyalar);

// A stored colour as a colour: 0x00BBGGRR, or a system colour of the classic palette.
QColor Renk(quint32 Deger);
// The field name of a field entry: the text before the first "-" (or, without
// one, the first ","); empty without either.
QString AlanBul(const QString& AlanAdi);

} // namespace dizayn
