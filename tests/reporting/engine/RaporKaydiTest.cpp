// The design files against an independent writer and reader (Python's struct).
#include "reporting/engine/RaporKaydi.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs a Python script with arguments; its standard output.
QByteArray python(const QString& script, const QStringList& args = {}) {
    QProcess p;
    p.start(QStringLiteral(LUMORA_PYTHON3), QStringList{QStringLiteral("-c"), script} + args);
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

// Writes records described by JSON: every record a dict of offsets to values.
const char* kYazici = R"PY(
import json, struct, sys
recs = json.loads(sys.argv[2]); size = int(sys.argv[3]); tail = int(sys.argv[4])
out = bytearray()
for r in recs:
    b = bytearray(b'\xAA' * size)            # undefined bytes are not zero
    for k, v in r.items():
        o = int(k[1:]); t = k[0]
        if t == 'i': struct.pack_into('<i', b, o, v)
        elif t == 'u': struct.pack_into('<I', b, o, v)
        elif t == 'b': b[o] = v
        elif t == 's':                        # [capacity, text, length byte or None]
            cap, text, n = v
            raw = text.encode('cp1254')[:cap]
            b[o] = len(raw) if n is None else n
            b[o + 1:o + 1 + len(raw)] = raw
    out += b
out += b'\x01' * tail                          # a partial record
open(sys.argv[1], 'wb').write(out)
)PY";

void yaz(const QString& dosya, const QJsonArray& kayitlar, int boy, int kuyruk = 0) {
    python(QString::fromUtf8(kYazici), {dosya, QString::fromUtf8(QJsonDocument(kayitlar).toJson(QJsonDocument::Compact)),
                                        QString::number(boy), QString::number(kuyruk)});
}

QJsonObject bantKaydi(int yukseklik) { return {{"i184", yukseklik}, {"s12", QJsonArray{50, "", QJsonValue()}}}; }

} // namespace

TEST(RaporKaydi, ReadsRecordsOfAnIndependentWriter) {
    QTemporaryDir dir;
    const QString f = dir.filePath("a.lrd");
    const QString uzun = QString::fromUtf8("Şçğüöıİ").repeated(36).left(250);  // 250 Turkish letters
    QJsonArray r;
    r << QJsonObject{{"b0", 1}, {"b1", 0}, {"b4", 1}, {"i164", 38}, {"i168", 19}, {"i172", 57}, {"i176", 76},
                     {"i180", 794}, {"i184", 1123}, {"b440", 1}, {"b441", 1}, {"b442", 0}, {"b444", 1}, {"i448", 2},
                     {"u452", 0x0000FF}, {"s12", QJsonArray{50, "Fatura", QJsonValue()}}};
    for (int i = 0; i < 7; ++i) r << bantKaydi(20 + i);
    // a data item on the detail band with every field set
    r << QJsonObject{{"i8", 5},      {"s12", QJsonArray{50, "Fatura", QJsonValue()}},
                     {"s63", QJsonArray{30, "CARIKODU-Cari Kodu", QJsonValue()}},
                     {"i96", 2},     {"s100", QJsonArray{50, "Arial", QJsonValue()}},
                     {"i152", 11},   {"u156", 0x00FF00},
                     {"b160", 5},    {"i164", 100},
                     {"i168", 7},    {"i180", 120},
                     {"i184", 17},   {"s188", QJsonArray{250, uzun, QJsonValue()}},
                     {"b439", 2},    {"b440", 1},
                     {"b442", 1},    {"b443", 1},
                     {"i448", 3},    {"u452", qint64(0xFF000010)},
                     {"u456", 0x123456}};
    // lengths: an over-long length byte counts as the capacity; a short one cuts the text
    r << QJsonObject{{"i96", 1}, {"s188", QJsonArray{250, "kısa metin", 4}}, {"s100", QJsonArray{50, "Tahoma", 255}}};
    r << QJsonObject{{"i96", 0}, {"i8", 0}} << QJsonObject{{"i96", 3}, {"i8", 9}};
    yaz(f, r, dizayn::RaporKayitBoyu, 100);

    const QList<dizayn::TRaporKaydi> k = dizayn::RaporDosyasiOku(f);
    ASSERT_EQ(k.size(), 12) << "the partial record at the end is not read";
    const dizayn::TRaporKaydi& p = k[0];
    EXPECT_TRUE(p.Bantlar[dizayn::SayfaBaslik]);
    EXPECT_FALSE(p.Bantlar[dizayn::Baslik]);
    EXPECT_TRUE(p.Bantlar[dizayn::AltDetay]);
    EXPECT_EQ(p.Sol, 38);
    EXPECT_EQ(p.Alt, 76);
    EXPECT_EQ(p.Genislik, 794);
    EXPECT_TRUE(p.NakliYekun());
    EXPECT_TRUE(p.Cizgiler[dizayn::SolCizgi]);
    EXPECT_FALSE(p.Cizgiler[dizayn::SagCizgi]);
    EXPECT_TRUE(p.Cizgiler[dizayn::AltCizgi]);
    EXPECT_EQ(p.InfoGroup, "Fatura");
    EXPECT_EQ(dizayn::Renk(p.CizgiRengi), QColor(255, 0, 0)) << "0x00BBGGRR";
    for (int i = 0; i < 7; ++i) EXPECT_EQ(k[1 + i].Yukseklik, 20 + i);

    const dizayn::TRaporKaydi& o = k[8];
    EXPECT_EQ(o.Sahip, 5);
    EXPECT_EQ(o.Info, "CARIKODU-Cari Kodu");
    EXPECT_EQ(dizayn::AlanBul(o.Info), "CARIKODU");
    EXPECT_EQ(o.Tag, 2);
    EXPECT_EQ(o.FontAdi, "Arial");
    EXPECT_EQ(o.FontBoyut, 11);
    EXPECT_EQ(dizayn::Renk(o.FontRengi), QColor(0, 255, 0));
    EXPECT_EQ(o.FontStili, 5);
    EXPECT_EQ(o.Sol, 100);
    EXPECT_EQ(o.Ust, 7);
    EXPECT_EQ(o.Genislik, 120);
    EXPECT_EQ(o.Yukseklik, 17);
    EXPECT_EQ(o.Metin, uzun);
    EXPECT_EQ(o.Hizalama, 2);
    EXPECT_TRUE(o.WWrap);
    EXPECT_TRUE(o.Cizgiler[dizayn::SagCizgi] && o.Cizgiler[dizayn::UstCizgi]);
    EXPECT_EQ(o.CizgiGenisligi, 3);
    EXPECT_EQ(dizayn::Renk(o.CizgiRengi), QColor(0x80, 0x80, 0x80)) << "system colour 16 of the classic palette";
    EXPECT_EQ(dizayn::Renk(o.Renk), QColor(0x56, 0x34, 0x12));

    EXPECT_EQ(k[9].Metin, QString::fromUtf8("kısa")) << "the length byte counts, not the bytes after it";
    EXPECT_EQ(k[9].FontAdi.size(), 50) << "a length above the capacity is the capacity";
    EXPECT_TRUE(k[9].FontAdi.startsWith("Tahoma"));
    EXPECT_EQ(k[10].Tag, 0);
    EXPECT_EQ(k[11].Sahip, 9);
}

TEST(RaporKaydi, FewerThanEightRecordsIsAnErrorNamingTheFile) {
    QTemporaryDir dir;
    const QString f = dir.filePath("kisa.lrd");
    QJsonArray r;
    for (int i = 0; i < 7; ++i) r << bantKaydi(10);
    yaz(f, r, dizayn::RaporKayitBoyu, 459);  // seven records and almost an eighth
    try {
        dizayn::RaporDosyasiOku(f);
        FAIL() << "read";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(f)) << e.what();
    }
    EXPECT_THROW(dizayn::RaporDosyasiOku(dir.filePath("yok.lrd")), std::runtime_error);
}

TEST(RaporKaydi, WritesWhatAnIndependentReaderReadsAndKeepsTheBufferRule) {
    QTemporaryDir dir;
    const QString f = dir.filePath("b.lrd");
    QList<dizayn::TRaporKaydi> l(8);
    l[0].Sol = 11;
    l[0].Genislik = 794;
    l[0].InfoGroup = QString::fromUtf8("Cari Hareket(Makbuz)");
    l[0].Bantlar[dizayn::Detay] = true;
    for (int i = 1; i < 8; ++i) l[i].Yukseklik = 40 + i;
    dizayn::TRaporKaydi o;
    o.Sahip = 2;
    o.Tag = 1;
    o.Metin = QString::fromUtf8("Ödeme Makbuzu ").repeated(30);  // cut to 250
    o.Info = QString::fromUtf8("TK_KPBKALAN_STR-Kalan Tutar Yazı İle");  // cut to 30
    o.FontAdi = QStringLiteral("Arial");
    o.Sol = 5;
    l << o;
    dizayn::RaporDosyasiYaz(f, l);
    EXPECT_EQ(QFile(f).size(), 9 * 460);
    const QByteArray out = python(QStringLiteral(R"PY(
import struct, sys, json
d = open(sys.argv[1], 'rb').read()
def s(r, o): n = d[r*460+o]; return d[r*460+o+1:r*460+o+1+n].decode('cp1254')
def i(r, o): return struct.unpack_from('<i', d, r*460+o)[0]
print(json.dumps({'cap': s(0, 12), 'left0': i(0, 164), 'band1h': i(1, 184), 'band1left': i(1, 164),
  'text': s(8, 188), 'info': s(8, 63), 'parent': i(8, 8), 'flags': list(d[0:7]), 'right8': i(8, 172)}))
)PY"),
                                  {f});
    const QJsonObject j = QJsonDocument::fromJson(out).object();
    EXPECT_EQ(j["cap"].toString(), QString::fromUtf8("Cari Hareket(Makbuz)"));
    EXPECT_EQ(j["left0"].toInt(), 11);
    EXPECT_EQ(j["band1h"].toInt(), 41);
    EXPECT_EQ(j["band1left"].toInt(), 11) << "a band record repeats the page record's margin bytes";
    EXPECT_EQ(j["text"].toString(), o.Metin.left(250));
    EXPECT_EQ(j["info"].toString(), o.Info.left(30));
    EXPECT_EQ(j["parent"].toInt(), 2);
    EXPECT_EQ(j["right8"].toInt(), 0);
    EXPECT_EQ(j["flags"].toArray(), (QJsonArray{0, 0, 0, 1, 0, 0, 0}));

    // and back through our reader
    const QList<dizayn::TRaporKaydi> k = dizayn::RaporDosyasiOku(f);
    ASSERT_EQ(k.size(), 9);
    EXPECT_EQ(k[8].Metin, o.Metin.left(250));
    EXPECT_EQ(k[8].FontAdi, "Arial");
    EXPECT_EQ(k[0].InfoGroup, l[0].InfoGroup);
}

TEST(RaporKaydi, LabelDesignAndMergedFilesRoundTrip) {
    QTemporaryDir dir;
    const QString f = dir.filePath("e.lrd");
    QList<dizayn::TRaporKaydi> l(1);
    l[0].Genislik = 794;
    l[0].Yukseklik = 1123;
    l[0].EYatayAralik = 8;
    l[0].EDikeyAralik = 4;
    l[0].EYukseklik = 140;
    l[0].SutunSayisi = 3;
    l[0].EtiketSayi = 21;
    dizayn::TRaporKaydi o;
    o.Tag = 2;
    o.Sahip = 7;  // not written in a label item
    o.InfoGroup = QStringLiteral("Cari Kartlar");
    o.Info = QStringLiteral("UNVANI-Tic. Ünvanı");
    l << o;
    dizayn::EtiketDosyasiYaz(f, l);
    EXPECT_EQ(QFile(f).size(), 2 * 480);
    const QList<dizayn::TRaporKaydi> k = dizayn::EtiketDosyasiOku(f);
    ASSERT_EQ(k.size(), 2);
    EXPECT_EQ(k[0].EYukseklik, 140);
    EXPECT_EQ(k[0].SutunSayisi, 3);
    EXPECT_EQ(k[0].EtiketSayi, 21);
    EXPECT_EQ(k[0].EYatayAralik, 8);
    EXPECT_EQ(k[1].Info, QString::fromUtf8("UNVANI-Tic. Ünvanı"));
    EXPECT_EQ(k[1].Sahip, 0);

    const QString b = dir.filePath("m.lrb");
    dizayn::BirlesikDosyaYaz(b, {QStringLiteral("/x/Raporlar/Ön.lrd"), QString(), QStringLiteral("C:\\d\\son.lrd")});
    QFile raw(b);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_EQ(raw.readAll(), QByteArray("\xd6n.lrd\r\n\r\nson.lrd\r\n\r\n"));
    EXPECT_EQ(dizayn::BirlesikDosyaOku(b), (QStringList{QString::fromUtf8("Ön.lrd"), "", "son.lrd", ""}));
}

TEST(RaporKaydi, FieldNameOfAnEntry) {
    const std::pair<const char*, const char*> durumlar[] = {
        {"CARIKODU-Cari Kodu", "CARIKODU"},
        {"UNVANI-Tic. Ünvanı-Ek", "UNVANI"},
        {"TUTAR GIREN-Giriş Tutarı", "TUTAR GIREN"},
        {"CIRO4,Ciro4", "CIRO4"},
        {"CIRO4-Ciro4", "CIRO4"},
        {"ADI", ""},
        {"", ""},
    };
    for (const auto& [giris, alan] : durumlar)
        EXPECT_EQ(dizayn::AlanBul(QString::fromUtf8(giris)), QString::fromUtf8(alan)) << giris;
}
