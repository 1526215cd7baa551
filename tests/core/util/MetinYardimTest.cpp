#include "core/util/MetinYardim.h"
#include "core/util/SayiYazi.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include "tests/core/util/TurkishLocale.h"

#include <gtest/gtest.h>

using namespace yardim;

namespace {
using MetinYardim = TurkishLocaleTest;
QString u(const char* s) { return QString::fromUtf8(s); }
} // namespace

TEST_F(MetinYardim, PeriodLabelsAndOrderingDates) {
    struct C { int kind; QDate date; const char* label; QDate order; } cases[] = {
        {1, QDate(2026, 12, 14), "2026-12-51.Hafta", QDate(2026, 12, 19)},
        {1, QDate(2026, 12, 19), "2026-12-51.Hafta", QDate(2026, 12, 19)},   // a Saturday
        {1, QDate(2026, 12, 20), "2026-12-51.Hafta", QDate(2026, 12, 26)},   // Sunday: next Saturday
        {1, QDate(2027, 1, 1), "2026-12-53.Hafta", QDate(2027, 1, 2)},
        {1, QDate(2025, 12, 31), "2026-01-1.Hafta", QDate(2026, 1, 3)},
        {2, QDate(2024, 2, 10), "2024-02", QDate(2024, 2, 29)},
        {3, QDate(2026, 5, 15), "2026 - 2.Dönem", QDate(2026, 6, 30)},
        {3, QDate(2026, 11, 1), "2026 - 4.Dönem", QDate(2026, 12, 31)},
        {4, QDate(2026, 5, 15), "2026 - 1.Dönem", QDate(2026, 6, 30)},
        {4, QDate(2026, 7, 1), "2026 - 2.Dönem", QDate(2026, 12, 31)},
        {5, QDate(2026, 5, 15), "2026", QDate(2026, 12, 31)},
    };
    for (const auto& c : cases) {
        QDate order;
        EXPECT_EQ(AnalizGunBul(c.kind, c.date, order), u(c.label)) << c.kind << c.date.toString().toStdString();
        EXPECT_EQ(order, c.order) << c.kind << c.date.toString().toStdString();
    }
    QDate order(2000, 1, 1);
    EXPECT_EQ(AnalizGunBul(0, QDate(2026, 5, 15), order), QLocale().toString(QDate(2026, 5, 15), QLocale::ShortFormat));
    EXPECT_EQ(order, QDate(2026, 5, 15));
    order = QDate(2000, 1, 1);
    EXPECT_EQ(AnalizGunBul(3, QDate(1899, 12, 30), order), "");
    EXPECT_EQ(AnalizGunBul(3, QDate(), order), "");
    EXPECT_EQ(AnalizGunBul(6, QDate(2026, 1, 1), order), "");
    EXPECT_EQ(order, QDate(2000, 1, 1)) << "left alone";
    const Ceviri tr = [](const QString& s) { return s == "Hafta" ? QString("Week") : s; };
    EXPECT_EQ(AnalizGunBul(1, QDate(2026, 12, 14), order, tr), "2026-12-51.Week");
}

TEST_F(MetinYardim, PeriodKeyDecoder) {
    EXPECT_EQ(AnalizGunBulDB("2202612"), u("2026-Aralık"));
    EXPECT_EQ(AnalizGunBulDB("3202605"), "");
    EXPECT_EQ(AnalizGunBulDB("320264"), u("2026 - 4.Dönem"));
    EXPECT_EQ(AnalizGunBulDB("420262"), u("2026 - 2.Dönem"));
    EXPECT_EQ(AnalizGunBulDB("420263"), "");
    EXPECT_EQ(AnalizGunBulDB("5202612"), "2026");
    EXPECT_EQ(AnalizGunBulDB("120265112"), u("2026-Aralık-51.Hafta"));
    EXPECT_EQ(AnalizGunBulDB("020261214"), u("14.12.2026 Pazartesi"));
    EXPECT_EQ(AnalizGunBulDB("0202612xx"), u("01.12.2026 Salı")) << "a day that is no number reads as 1";
    EXPECT_EQ(AnalizGunBulDB(""), "");
    EXPECT_EQ(AnalizGunBulDB("9202612"), "");
    EXPECT_EQ(AnalizGunBulDB("2202613"), "") << "no month 13";
    EXPECT_EQ(AnalizGunBulDB("2"), "");
}

TEST_F(MetinYardim, IntervalOverlaps) {
    const QDate d(2026, 3, 2);
    auto t = [&](int h) { return QDateTime(d, QTime(h, 0)); };
    EXPECT_EQ(KesisenSureInt(t(10), t(12), t(11), t(13)), 60);
    EXPECT_EQ(KesisenSureInt(t(10), t(11), t(11), t(12)), 0);
    EXPECT_EQ(KesisenSureInt(t(10), t(12), t(9), t(13)), 120);
    EXPECT_EQ(KesisenSureInt(t(10), t(12), t(9), t(11)), 60);
    EXPECT_EQ(KesisenSureInt(t(10), t(12), t(13), t(14)), 0);
    EXPECT_EQ(KesisenSureExt(1, 5, 2, 3), 1);
    EXPECT_EQ(KesisenSureExt(1, 5, 0, 2), 1);
    EXPECT_EQ(KesisenSureExt(1, 5, 4, 9), 1);
    EXPECT_EQ(KesisenSureExt(1, 5, 0, 9), 4);
    EXPECT_EQ(KesisenSureExt(1, 5, 6, 9), 0);
}

TEST_F(MetinYardim, Conversions) {
    for (const char* yes : {"12", " 12", "-5", "+7", "$1F", "0x1f", "9223372036854775807"})
        EXPECT_TRUE(IsNumeric(yes)) << yes;
    for (const char* no : {"", "12 ", "1.5", "abc", "9223372036854775808", "$", "0x"})
        EXPECT_FALSE(IsNumeric(no)) << no;
    EXPECT_TRUE(StrToBoolean("E", "E", "H", false));
    EXPECT_FALSE(StrToBoolean("H", "E", "H", true));
    EXPECT_TRUE(StrToBoolean("e", "E", "H", true)) << "case-sensitive: default";
    EXPECT_EQ(BooleanToStr(false, "1", "0"), "0");
    EXPECT_EQ(BooleanToInt(true, 1, 0), 1);
    EXPECT_FALSE(IntToBoolean(0, 1, 0, true));
    EXPECT_TRUE(IntToBoolean(5, 1, 0, true));
    EXPECT_TRUE(StringEmpty(" \t\r\n"));
    EXPECT_FALSE(StringEmpty(" a "));
    EXPECT_EQ(SplitString("a;b", ";,"), QStringList({"a", "b"}));
    EXPECT_EQ(SplitString(";", ";"), QStringList({"", ""}));
    EXPECT_EQ(SplitString("a,,b", ","), QStringList({"a", "", "b"}));
    EXPECT_EQ(SplitString("a,", ","), QStringList({"a", ""}));
    EXPECT_TRUE(SplitString("", ",").isEmpty());
    EXPECT_EQ(AdSoyadAyir("Ali Veli Can", 1), "Ali Veli");
    EXPECT_EQ(AdSoyadAyir("Ali Veli Can", 2), "Can");
    EXPECT_EQ(AdSoyadAyir("Ali", 1), "");
    EXPECT_EQ(AdSoyadAyir("Ali", 2), "");
}

TEST_F(MetinYardim, NumericSortAndHundredEntryArray) {
    QStringList l{"10", "2,5", "-1", "2"};
    StringListExtendedSort(l);
    EXPECT_EQ(l, QStringList({"-1", "2", "2,5", "10"}));
    QStringList bad{"1", "x"};
    EXPECT_THROW(StringListExtendedSort(bad), DonusumHatasi);
    QString a[100];
    a[0] = "dolu";
    SetStringArrayYuz(a, {"x", "y"}, false);
    EXPECT_EQ(a[0], "dolu");
    EXPECT_EQ(a[1], "x");
    EXPECT_EQ(a[2], "y");
    SetStringArrayYuz(a, {"z"}, true);
    EXPECT_EQ(a[0], "z");
    EXPECT_EQ(a[1], "");
    QStringList many;
    for (int i = 0; i < 105; ++i) many << QString::number(i);
    SetStringArrayYuz(a, many, true);
    EXPECT_EQ(a[99], "99") << "texts beyond the hundredth are dropped";
}

TEST_F(MetinYardim, NamedBlocks) {
    EXPECT_EQ(StringGetPart("a\r\nb", "X"), "");
    EXPECT_EQ(StringSetPart("", "X", "1"), "<[X]>\r\n1\r\n</[X]>\r\n");
    const QString t = "bas\r\n<[A]>\r\nbir\r\niki\r\n</[A]>\r\n<[b]>\r\n3\r\n</[B]>\r\nson";
    EXPECT_EQ(StringGetPart(t, "A"), "bir\r\niki");
    EXPECT_EQ(StringGetPart(t, "B"), "3") << "markers ignore letter case";
    EXPECT_EQ(StringGetPart("x\ny\n</[A]>\nz", "A"), "x\r\ny") << "missing start: from the first line";
    EXPECT_EQ(StringGetPart("</[A]>\n<[A]>\nx", "A"), "");
    EXPECT_EQ(StringGetPart("<[A]>\n</[A]>", "A"), "");
    EXPECT_EQ(StringDeletePart(t, "A"), "bas\r\n<[b]>\r\n3\r\n</[B]>\r\nson\r\n");
    EXPECT_EQ(StringDeletePart("x\n<[A]>", "A"), "x\r\n<[A]>\r\n");
    const QString moved = StringSetPart(t, "A", "yeni\r\nikinci");
    EXPECT_EQ(moved, "bas\r\n<[b]>\r\n3\r\n</[B]>\r\nson\r\n<[A]>\r\nyeni\r\nikinci\r\n</[A]>\r\n");
    EXPECT_EQ(StringGetPart(moved, "A"), "yeni\r\nikinci");
    QTemporaryDir dir;
    const QString f = dir.filePath("blok.txt");
    StringSaveToFile(u("şişli\nİğdır"), f);
    QFile file(f);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\xFE\x69\xFE\x6C\x69\r\n\xDD\xF0\x64\xFD\x72\r\n"));
    EXPECT_THROW(StringSaveToFile("x", dir.filePath("yok/yok.txt")), std::runtime_error);
}

TEST_F(MetinYardim, IdentityNumber) {
    EXPECT_TRUE(CheckTCNoA("10000000146"));
    EXPECT_FALSE(CheckTCNoA("10000000147"));
    EXPECT_FALSE(CheckTCNoA("1000000014"));
    EXPECT_FALSE(CheckTCNoA("1000000014a"));
    // 7 * (1+0+0+0+0) - (9+9+9+9) = -29: the remainder taken from 0 to 9 is 1.
    EXPECT_TRUE(CheckTCNoA("19090909018"));
    EXPECT_FALSE(CheckTCNoA("19090909096")) << "the absolute remainder, 9, is not the check digit";
}

TEST_F(MetinYardim, PhoneNumbers) {
    EXPECT_EQ(CepTelKontrol("532 123 45 67", true), "90-532-1234567");
    EXPECT_EQ(CepTelKontrol("05321234567", true), "90-532-1234567");
    EXPECT_EQ(CepTelKontrol("+90 (532) 123-45-67", true), "90-532-1234567");
    EXPECT_EQ(CepTelKontrol("0212 123 45 67", true), "????????????");
    EXPECT_EQ(CepTelKontrol("", true), "????????????");
    EXPECT_EQ(CepTelKontrol("   ", true), "????????????");
    EXPECT_EQ(CepTelKontrol("+49 170 1234", false), "491701234");
    EXPECT_EQ(CepTelKontrol("abc", false), "????????????");
    EXPECT_EQ(CepTelKontrolInt("0532 123 45 67", "90"), "905321234567");
    EXPECT_EQ(CepTelKontrolInt("  ", "90"), "  ");
    EXPECT_EQ(CepTelHarfDuzelt(u("Çağrı \"İş\" <ok>\tA&B &#38; C")), "Cagri  Is   ok  A&#38;B &#38; C");
}

TEST_F(MetinYardim, EMailAddresses) {
    for (const char* ok : {"ali@ornek.com", "ali@ornek.com;veli@ornek.com.tr", "ali@ornek.com;",
                           "ali@ornek.com; veli@x.org"})
        EXPECT_TRUE(ValidateEMail(ok)) << ok;
    for (const char* bad : {"", ";", "ali@ornekcom", "@ornek.com", "ali@ornek.", "ali@.ornek", "ali veli@ornek.com",
                            "ali@örnek.com", "ali@şirket.com", "alı@ornek.com", "ali@@ornek.com", "ali@",
                            "ali@a.com;;b@c.com", "ali@x", "a:b@c.com"})
        EXPECT_FALSE(ValidateEMail(u(bad))) << bad;
    EXPECT_FALSE(ValidateEMail(u("ALİ@ŞİRKET.COM"))) << "upper-case Turkish letters lower to forbidden ones";
}

TEST_F(MetinYardim, FuzzySearchScores) {
    EXPECT_EQ(StringSearchScoreBase("ABC", ""), 100);
    EXPECT_EQ(StringSearchScoreBase("ABC", "ABC"), 400.0L / 3);   // 1+1 (start) then 1, 1
    EXPECT_EQ(StringSearchScoreBase("XABC", "ABC"), 100);         // consecutive, no start bonus
    EXPECT_EQ(StringSearchScoreBase("AXXB", "AB"), (2 + 1.0L / 3) * 100 / 2);
    EXPECT_EQ(StringSearchScoreBase("AB CD", "AC"), (2 + 1.0L / 3 + 1) * 100 / 2) << "word start bonus";
    EXPECT_EQ(StringSearchScoreBase("ABC", "Z"), 0);
    const QStringList src{"KALEM KUTUSU", "kalem", "SİLGİ", "KALE=X", "AKALEM"};
    QStringList dest;
    QList<int> idx;
    StringSearchScoreList(src, dest, "kale", 0, 0, &idx);
    EXPECT_EQ(dest, QStringList({"KALEM KUTUSU", "kalem", "KALE", "AKALEM", "SİLGİ"}));
    EXPECT_EQ(idx, QList<int>({0, 1, 3, 4, 2}));
    StringSearchScoreList(src, dest, "kale", 90, 0);   // threshold 90% of the best, 125
    EXPECT_EQ(dest, QStringList({"KALEM KUTUSU", "kalem", "KALE"}));
    StringSearchScoreList(src, dest, "kale", 80, 0);
    EXPECT_EQ(dest, QStringList({"KALEM KUTUSU", "kalem", "KALE", "AKALEM"}));
    StringSearchScoreList(src, dest, "kale", 0, 2);
    EXPECT_EQ(dest, QStringList({"KALEM KUTUSU", "kalem"}));
}
