// Design files from strangers: report designs (zrp), layout designs (460-byte
// records), label designs (480-byte records) and merged files, damaged every
// way a file can be (truncated, counts of 2^31, deep nesting, 0 and negative
// sizes). Each is read, and what reads is laid out: a clear refusal or
// pages, never a crash, a hang or an allocation of the size a field claims.
// Built under the sanitizers in make hostile too.
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPage.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/RaporKaydi.h"
#include "reporting/engine/ZrpDosya.h"
#include "reporting/engine/prn_etiketU.h"
#include "tests/support/EtiketTasarimi.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace rapor;

namespace {

// The extreme values written over int32 fields below. The lowest int is spelled as a subtraction
// because 2147483648 does not fit an int, so it cannot be negated as one.
constexpr int kMax = 2147483647;
constexpr int kMin = -2147483647 - 1;

// ASSERT_TRUE returns from this helper alone, so after a failed open the calling test still goes
// on, with the failure recorded. The QFile destructor flushes and closes, which lets the reader
// under test open the path right after the call.
void yaz(const QString& dosya, const QByteArray& b) {
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// EXPECT_TRUE rather than ASSERT_TRUE, because the fatal form needs a function that returns void.
QByteArray oku(const QString& dosya) {
    QFile f(dosya);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// A sound design file, then a record's int32 at Offset set to Value.
QByteArray yamali(QByteArray b, int kayit, int boy, int offset, qint32 deger) {
    // Records lie back to back with no file header, so record 8 of 460 bytes with offset 8 starts
    // at byte 8 * 460 + 8 = 3688. The value goes in low byte first.
    const qsizetype at = qsizetype(kayit) * boy + offset;
    // A field that does not fit completely before the end of the data leaves the copy as it was;
    // the byte array is never grown.
    if (at + 4 <= b.size())
        for (int i = 0; i < 4; ++i) b[at + i] = char((quint32(deger) >> (8 * i)) & 0xFF);
    return b;
}

} // namespace

TEST(TasarimHostile, ZrpDesignsDamagedEveryWayAreRefusedOrRead) {
    const QByteArray ok =
        "<?xml version=\"1.0\"?>\n<zrp version=\"1\">\n <TZReport Name=\"R\" Width=\"794\" Height=\"1123\">\n"
        "  <TZRBand Name=\"B\" BandType=\"zbtDetail\" Height=\"40\">\n   <TZRLabel Name=\"L\" Caption=\"Metin\" Left=\"10\" Width=\"100\"/>\n"
        "  </TZRBand>\n </TZReport>\n</zrp>\n";
    // The sound text must read first, or the variants derived from it could be refused for a
    // reason that has nothing to do with their damage.
    ASSERT_NO_THROW(ZrpOku(ok, QStringLiteral("ok.zrp")));
    // The 100000 bands are opened and never closed, so this text is both very deep and incomplete.
    QString derin = QStringLiteral("<zrp version=\"1\">");
    for (int i = 0; i < 100000; ++i) derin += QStringLiteral("<TZRBand Name=\"B%1\">").arg(i);
    // Each variant edits its own copy, since replace() works in place and the other variants need
    // the sound text. Width="100" occurs in the label alone and Height="40" in the band alone, so
    // those edits hit one element.
    struct Durum {
        const char* ad;
        QByteArray veri;
    } durumlar[] = {
        {"deep nesting", derin.toUtf8()},
        {"a size of 2^31", QByteArray(ok).replace("Width=\"100\"", "Width=\"2147483648\"")},
        {"a size of -2^31", QByteArray(ok).replace("Width=\"100\"", "Width=\"-2147483648\"")},
        {"zero and negative heights", QByteArray(ok).replace("Height=\"40\"", "Height=\"-40\"").replace("Height=\"1123\"", "Height=\"0\"")},
        {"an unknown class", QByteArray(ok).replace("TZRLabel", "TYokBoyle")},
        {"binary", QByteArray(4096, '\xff')},
        {"empty", QByteArray()},
    };
    for (const Durum& d : durumlar) {
        // Reading without an exception is accepted as well. A refusal must be a runtime_error
        // whose text starts with the given name; another exception type leaves the test body and
        // fails it.
        try {
            ZrpOku(d.veri, QStringLiteral("bozuk.zrp"));
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("bozuk.zrp"))) << d.ad << e.what();
        }
    }
    // Cuts at every length from 0 to one byte short of the whole text, so the end falls inside
    // tags, names and quoted values alike.
    for (int n = 0; n < ok.size(); ++n) {
        try {
            ZrpOku(ok.left(n), QStringLiteral("kesik.zrp"));
        } catch (const std::runtime_error&) {
        }
    }
    // The table above would also accept a successful read; for the deep text a refusal is
    // required.
    EXPECT_THROW(ZrpOku(derin.toUtf8(), QStringLiteral("derin.zrp")), std::runtime_error);
}

TEST(TasarimHostile, LayoutAndMergedFilesDamagedEveryWayAreRefusedOrRead) {
    QTemporaryDir dir;
    const QString f = dir.filePath(QStringLiteral("d.lrp"));
    // Nine records, with the item at index 8. That index is the record number the patches below
    // use.
    QList<dizayn::TRaporKaydi> l(9);
    l[8].Tag = 1;
    l[8].Metin = QStringLiteral("Metin");
    dizayn::RaporDosyasiYaz(f, l);
    const QByteArray ok = oku(f);
    // A step of 37 shares no factor with the 460-byte record, so successive cuts fall at different
    // places inside a record.
    for (int n = 0; n <= ok.size(); n += 37) {
        yaz(f, ok.left(n));
        try {
            const auto k = dizayn::RaporDosyasiOku(f);
            // A shortened file may be refused, but a list that is returned must hold at least the
            // eight records before the item.
            EXPECT_GE(k.size(), 8) << n;
        } catch (const std::runtime_error&) {
        }
    }
    // counts and sizes of 2^31 and below zero, each int32 of the item record
    for (int off = 8; off + 4 <= dizayn::RaporKayitBoyu; off += 4)
        for (qint32 v : {kMax, kMin, 0, -1}) {
            // Starts from the sound bytes each time, so one field is damaged per file. The count
            // must stay 9 whatever the field says.
            yaz(f, yamali(ok, 8, dizayn::RaporKayitBoyu, off, v));
            EXPECT_EQ(dizayn::RaporDosyasiOku(f).size(), 9);
        }
    // string length bytes above their capacity
    QByteArray uzun = ok;
    // Turns every length byte into 255 and every int32 into -1 in all nine records at once.
    for (qsizetype i = 0; i < uzun.size(); ++i) uzun[i] = char(0xFF);
    yaz(f, uzun);
    EXPECT_EQ(dizayn::RaporDosyasiOku(f).size(), 9);

    const QString m = dir.filePath(QStringLiteral("b.lrb"));
    for (const QByteArray& b : {QByteArray(), QByteArray(100000, '\n'), QByteArray(1 << 20, 'x'), QByteArray(4096, '\0'),
                                QByteArray("a.lrp\r\nb.lrp\r\n../../../../etc/passwd\r\n\xff\xfe\r\n")}) {
        yaz(m, b);
        const QStringList satirlar = dizayn::BirlesikDosyaOku(m);
        // The bound comes from the input with the most line ends: 100000 separators split a text
        // into at most 100001 pieces.
        EXPECT_LE(satirlar.size(), 100001);
    }
}

TEST(TasarimHostile, LabelDesignsDamagedEveryWayAreRefusedOrLaidOut) {
    QTemporaryDir dir;
    const QString f = dir.filePath(QStringLiteral("e.lrd"));
    testetiket::Yaz(f, {QStringLiteral("UNVANI")});
    const QByteArray ok = oku(f);
    const int boy = dizayn::EtiketKayitBoyu;
    // Record 0 holds the page and label settings and record 1 the first item. The highest offset,
    // 476, plus four bytes ends exactly at the 480-byte record size.
    struct Alan {
        const char* ad;
        int kayit, offset;
    } alanlar[] = {
        {"page width", 0, 180}, {"page height", 0, 184}, {"left margin", 0, 164}, {"top margin", 0, 168},
        {"right margin", 0, 172}, {"bottom margin", 0, 176}, {"column gap", 0, 460}, {"row gap", 0, 464},
        {"label height", 0, 468}, {"columns", 0, 472}, {"copies", 0, 476}, {"item left", 1, 164},
        {"item top", 1, 168}, {"item width", 1, 180}, {"item height", 1, 184}, {"font size", 1, 152},
        {"line width", 1, 448}, {"owner", 1, 8},
    };
    report::RowsData rows;
    rows.Fields = {QStringLiteral("UNVANI")};
    for (int i = 0; i < 5; ++i) rows.Rows << QStringList{QStringLiteral("Firma %1").arg(i)};
    for (const Alan& a : alanlar)
        for (qint32 v : {kMax, kMin, 0, -1}) {
            SCOPED_TRACE(std::string(a.ad) + " = " + std::to_string(v));
            yaz(f, yamali(ok, a.kayit, boy, a.offset, v));
            Tprn_etiketF s;
            // Refusal comes here as a false return, which is as good a result as pages; only an
            // opened design goes on to the layout.
            if (!s.Ac(f, false)) continue;
            try {
                const int sayfa = s.Hazirla(rows);
                EXPECT_GE(sayfa, 0);
                // Five rows may give ten pages at the most, so a copy count of 2^31 - 1 or a tiny
                // label height must not turn into an endless run of pages.
                EXPECT_LE(sayfa, 10);
                // Fetches each page as well, so the stored pages are read back and not just
                // counted.
                for (int p = 0; p < s.Sayfalar().count(); ++p) s.Sayfalar().page(p);
            } catch (const std::runtime_error&) {
            }
        }
    for (int n = 0; n <= ok.size(); n += 53) {
        yaz(f, ok.left(n));
        Tprn_etiketF s;
        if (s.Ac(f, false)) {
            // Outside a try block on purpose of the check: a shortened design that opens must also
            // be laid out without an exception.
            EXPECT_GE(s.Hazirla(rows), 0) << n;
        }
    }
}

TEST(TasarimHostile, AForgedPreparedReportOpensNoPreviewAndSaysWhy) {
    QStringList mesajlar;
    // Both hooks are static and refer to locals of this test, so they are cleared at the end.
    TZtRapor::MesajGoster = [&](const QString& m, const QString&) { mesajlar << m; };
    int onizleme = 0;
    report::PreviewHook = [&](const report::PageStore&, const QString&, const QList<report::PreviewAction>&) { ++onizleme; };
    TZtRapor r;
    for (const char* ad : {"islem-sayisi.qrp", "sayfa-boyu.qrp"}) {
        mesajlar.clear();
        r.OpenQrp(QStringLiteral(HOSTILE_DATA "/") + QLatin1String(ad));
        // One message per file, and the counter below stays 0: a refused file neither opens a
        // preview nor reports twice.
        ASSERT_EQ(mesajlar.size(), 1) << ad;
        EXPECT_TRUE(mesajlar[0].startsWith(QStringLiteral("Hazır rapor dosyası bozuk: "))) << mesajlar[0].toStdString();
    }
    EXPECT_EQ(onizleme, 0);
    report::PreviewHook = nullptr;
    TZtRapor::MesajGoster = nullptr;
}
