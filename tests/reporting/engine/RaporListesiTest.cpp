// The report list file: its lines as the editor writes them, read back by the
// lookups; Windows-1254 bytes with CR LF; the per-report keys hashed over the
// name's Windows-1254 bytes, checked against Python's hashlib.
#include "reporting/engine/RaporListesi.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rapor;

namespace {
QString pythonMd5Cp1254(const QString& s) {
    QProcess p;
    p.start(QStringLiteral(LUMORA_PYTHON3),
            {QStringLiteral("-c"),
             QStringLiteral("import hashlib,sys; print(hashlib.md5(sys.argv[1].encode('cp1254')).hexdigest().upper())"),
             s});
    p.waitForFinished(30000);
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
}
} // namespace

TEST(RaporListesi, HashOverTheWindows1254BytesOfTheNameAsWritten) {
    const QString names[] = {QStringLiteral("/home/x/DefDizayn/fatura.zrp"), QStringLiteral("/home/x/DefDizayn/Fatura.zrp"),
                             QStringLiteral("/home/x/Raporlar/şirket İrsaliye.zrp"), QStringLiteral("database:ğüş.zrp")};
    QStringList seen;
    for (const QString& n : names) {
        const QString h = RaporHash(n);
        EXPECT_EQ(h, pythonMd5Cp1254(n)) << n.toStdString();
        EXPECT_EQ(h.size(), 32);
        EXPECT_EQ(h, h.toUpper());
        seen << h;
    }
    seen.removeDuplicates();
    EXPECT_EQ(seen.size(), 4) << "another letter case gives another key";
}

TEST(RaporListesi, WrittenAndReadBack) {
    QTemporaryDir dir;
    const QString a = QStringLiteral("/p/DefDizayn/fatura.zrp"), b = QStringLiteral("/p/Raporlar/şık fatura.zrp");
    const QList<RaporSatiri> in{
        {a, QStringLiteral("Standart"), false, QString(), QString(), {}, {}, {}},
        {b, QStringLiteral("Şık fatura"), true, QStringLiteral("Lazer"), QStringLiteral("2"), QStringLiteral("ETIKET"),
         QStringLiteral("STOKETIKET"), QStringLiteral("MIKTAR")}};
    TRaporListesi l = TRaporListesi::Yap(in, true, QStringLiteral("Nokta"), QString());
    const QString file = dir.filePath(QStringLiteral("faturayeni.ini"));
    l.Kaydet(file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const QByteArray hb = RaporHash(b).toLatin1();
    const QByteArray expect = "/p/DefDizayn/fatura.zrp|Standart\r\n"
                              "[def]/p/Raporlar/\xfe\xfdk fatura.zrp|\xde\xfdk fatura\r\n"
                              "[*]PRINTER_" + hb + "=Lazer\r\n[*]COPY_" + hb + "=2\r\n[*]DATA_GRUP_" + hb +
                              "=ETIKET\r\n[*]DATA_TABLE_" + hb + "=STOKETIKET\r\n[*]DATA_FIELD_" + hb +
                              "=MIKTAR\r\n[*]RAPORSECENEKLERINIGOSTER\r\n[*]PRINTER=Nokta\r\n[*]COPY=\r\n";
    EXPECT_EQ(bytes, expect) << "no settings lines for a report on the defaults";
    TRaporListesi back;
    ASSERT_TRUE(back.Yukle(file));
    EXPECT_EQ(back.VarsayilanRapor(), b);
    EXPECT_TRUE(back.SecenekleriGoster());
    EXPECT_EQ(back.Deger(QStringLiteral("[*]PRINTER")), QStringLiteral("Nokta"));
    const QList<RaporSatiri> out = back.Raporlar();
    ASSERT_EQ(out.size(), 2);
    EXPECT_EQ(out[1].Aciklama, QStringLiteral("Şık fatura"));
    EXPECT_EQ(out[1].DataField, QStringLiteral("MIKTAR"));
    EXPECT_TRUE(out[0].Yazici.isEmpty());
}

TEST(RaporListesi, ReadingRules) {
    struct Case {
        const char* name;
        QStringList lines;
        QString def;
        bool chooser;
        QString printer;
    };
    const Case cases[] = {
        {"no [def] line", {"a.zrp|A", "[*]PRINTER=X"}, {}, false, "X"},
        {"[def] without a bar", {"[def]/r/b.zrp"}, "/r/b.zrp", false, {}},
        {"first [def] wins", {"[def]/r/b.zrp|B", "[def]/r/c.zrp|C"}, "/r/b.zrp", false, {}},
        {"marker anywhere in a line", {"x[*]RAPORSECENEKLERINIGOSTERy"}, {}, true, {}},
        {"first key wins", {"[*]PRINTER=Bir", "[*]PRINTER=Iki"}, {}, false, "Bir"},
        {"key needs its equals sign", {"[*]PRINTERX=Bir", "[*]PRINTER"}, {}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRaporListesi l;
        l.Satirlar = c.lines;
        EXPECT_EQ(l.VarsayilanRapor(), c.def);
        EXPECT_EQ(l.SecenekleriGoster(), c.chooser);
        EXPECT_EQ(l.Deger(QStringLiteral("[*]PRINTER")), c.printer);
    }
}
