/*
 * Compares number-to-words, tax, debit/credit side and variant-conversion functions with fixed
 * expected results. The long tables pair a value with its UTF-8 text, and one loop per table runs
 * the conversion and decodes the expectation through u(). The tests share no variables, so they
 * can run in any order, but all run on the TurkishLocaleTest fixture. Fractional results are
 * narrowed to double before the comparison, because a long double may carry more bits than the
 * double literal beside it.
 */
#include "core/util/SayiYazi.h"

#include <QLocale>
#include "tests/core/util/TurkishLocale.h"

#include <gtest/gtest.h>

using namespace yardim;

namespace {
using SayiYazi = TurkishLocaleTest;

QString u(const char* s) { return QString::fromUtf8(s); }
} // namespace

// Each three-digit group starts with a capital and is joined without blanks: 1234567 is Birmilyon,
// İkiyüzotuzdörtbin, Beşyüzaltmışyedi. One thousand drops its "bir" (1000 is "Bin"), while one
// million keeps it. A part that is zero is left out with its unit, so 0 gives an empty text and
// 0.5 starts at "Elli". The blank after each unit belongs to the result.
TEST_F(SayiYazi, TurkishWords) {
    struct C { long double v; const char* text; } cases[] = {
        {0, ""},
        {1000, "Bin . TL "},
        {2000, "İkibin . TL "},
        {1000000, "Birmilyon . TL "},
        {100, "Yüz . TL "},
        {11, "Onbir . TL "},
        {19, "Ondokuz . TL "},
        {1001, "BinBir . TL "},
        {1234567, "BirmilyonİkiyüzotuzdörtbinBeşyüzaltmışyedi . TL "},
        {2000000001, "İkimilyarBir . TL "},
        {1234.5, "Binİkiyüzotuzdört . TL Elli . Kr "},
        {0.5, "Elli . Kr "},
        {0.05, "Beş . Kr "},
        {12.567, "Oniki . TL Ellialtı . Kr "},     // cut, not rounded
        {-45.1, "Kırkbeş . TL On . Kr "},          // the sign is dropped
        {999999999999999.0L, "DokuzyüzdoksandokuztrilyonDokuzyüzdoksandokuzmilyarDokuzyüzdoksandokuzmilyon"
                             "DokuzyüzdoksandokuzbinDokuzyüzdoksandokuz . TL "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SayiyiYaziyaCevir(c.v, 2, "TL", "Kr"), u(c.text)) << static_cast<double>(c.v);
    // 1e15 needs a sixteenth digit, one more than the five groups of three that the last row
    // fills, and is refused with an exception.
    EXPECT_THROW(SayiyiYaziyaCevir(1e15L, 2, "TL", "Kr"), DonusumHatasi);
}

// The translation receives the word in small letters and the capital is set afterwards: "beş"
// matches, and "five" comes out as "Five". A translation keyed on "Beş" would find nothing here.
TEST_F(SayiYazi, TurkishWordsPassThroughTheTranslation) {
    const Ceviri tr = [](const QString& s) { return s == u("beş") ? QString("five") : s; };
    EXPECT_EQ(SayiyiYaziyaCevir(5, 2, "TL", "Kr", tr), u("Five . TL "));
}

TEST_F(SayiYazi, AzerbaijaniWords) {
    // The hex escapes spell ə in UTF-8. Such an escape takes in every hex digit that follows it,
    // so the next letter must not be one of a to f; k, s and n end it.
    struct C { long double v; const char* text; } cases[] = {
        {2345.5, "iki min üç yüz qırx beş AZN əlli qəpik"},
        {1000, "min AZN"},
        {1000000, "bir milyon AZN"},
        {18, "on s\xc9\x99kkiz AZN"},
        {85, "s\xc9\x99ks\xc9\x99n beş AZN"},
        {0.07, "yeddi qəpik"},
        {0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SayiyiYaziyaCevirAzr(c.v, 2, "AZN", u("qəpik")), u(c.text)) << static_cast<double>(c.v);
}

// The closing full stop stays even for zero. Inside a group "and" follows the hundreds (105), but
// groups are joined by a comma (1000005). The unit is singular at 1 and at -2, plural at 2 and
// above.
TEST_F(SayiYazi, EnglishWords) {
    struct C { long double v; const char* text; } cases[] = {
        {0, "."},
        {0.25, "twenty five cents."},
        {1, "one dollar."},
        {13, "thirteen dollars."},
        {105, "one hundred and five dollars."},
        {1000, "one thousand dollars."},
        {1000000, "one million dollars."},
        {1000005, "one million, five dollars."},
        {1234.5, "one thousand, two hundred and thirty four dollars and fifty cents."},
        {2.01, "two dollars and one cent."},
        {-2, "minus two dollar."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SayiyiYaziyaCevirEng(c.v, 2, "dollar", "cent"), u(c.text)) << static_cast<double>(c.v);
    // "euro" gets no plural s at 3, so the ending depends on the unit passed in as well as on the
    // number.
    EXPECT_EQ(SayiyiYaziyaCevirEng(3, 2, "euro", "cent"), "three euro.");
    // Here a number out of range is reported in the returned text, not by an exception as in the
    // Turkish version.
    EXPECT_EQ(SayiyiYaziyaCevirEng(1e19L, 2, "dollar", "cent"), "ERROR:");
}

// The argument is in seconds and the rest below a minute is cut: 90061 is 86400 + 3600 + 60 + 1,
// and the last second disappears. Days and hours are left out when zero, minutes are not.
TEST_F(SayiYazi, DurationInWords) {
    EXPECT_EQ(SureyiYaziyaCevir(0), "0 Dk.");
    EXPECT_EQ(SureyiYaziyaCevir(59), "0 Dk.");
    EXPECT_EQ(SureyiYaziyaCevir(3600), "1 Saat 0 Dk.");
    EXPECT_EQ(SureyiYaziyaCevir(90061), u("1 Gün 1 Saat 1 Dk."));
}

TEST_F(SayiYazi, TaxAndWithholding) {
    EXPECT_EQ(static_cast<double>(KDVTutariHesapla(1234.56L, 18, 2)), 222.22);
    EXPECT_EQ(static_cast<double>(KDVTutariHesapla(12.5L, 8, 2)), 1.0);
    // A denominator of zero or less gives 0 instead of a division.
    EXPECT_EQ(TevkifatHesaplaAlis(100, 5, 0, 2), 0);
    EXPECT_EQ(TevkifatHesaplaSatis(100, 5, -1, 2), 0);
    const long double kdv = 33.33L;
    // Buyer's and seller's shares must add up to the whole tax; 33.33 at 5/10 is 16.665 on each
    // side, which four decimals hold without loss.
    EXPECT_EQ(static_cast<double>(TevkifatHesaplaAlis(kdv, 5, 10, 4) + TevkifatHesaplaSatis(kdv, 5, 10, 4)),
              static_cast<double>(kdv));
    EXPECT_EQ(static_cast<double>(TevkifatHesaplaAlis(180, 9, 10, 2)), 162.0);
    EXPECT_EQ(static_cast<double>(TevkifatHesaplaSatis(180, 9, 10, 2)), 18.0);
    // Starting at -1 shows that a later 0 was written by the function. Without a slash the number
    // goes to the second output, and a part that is no number becomes 0.
    int a = -1, b = -1;
    StringToTevkifat("9/10", a, b);
    EXPECT_EQ(a, 9); EXPECT_EQ(b, 10);
    StringToTevkifat("abc", a, b);
    EXPECT_EQ(a, 0); EXPECT_EQ(b, 0);
    StringToTevkifat("7", a, b);
    EXPECT_EQ(a, 0); EXPECT_EQ(b, 7);
    StringToTevkifat("x/3", a, b);
    EXPECT_EQ(a, 0); EXPECT_EQ(b, 3);
}

TEST_F(SayiYazi, SidesMinimaAndFractions) {
    // Both amounts are 10.00 at two decimals, so the difference of 0.003 does not make a side.
    // Empty texts select the built-in words.
    EXPECT_EQ(BorcAlacakHesapla(10.004L, 10.001L, 2, "", "", ""), u("Sıfır"));
    EXPECT_EQ(BorcAlacakHesapla(10, 5, 2, "", "", ""), u("Borç"));
    EXPECT_EQ(BorcAlacakHesapla(5, 10, 2, "", "", ""), "Alacak");
    EXPECT_EQ(BorcAlacakHesapla(5, 10, 2, "B", "A", "S"), "A");
    EXPECT_EQ(BorcAlacakHesapla(0, 0, 2, "B", "A", "S"), "S");
    // The default rounding turns -2.675 into -2.67 but 2.675 into 2.68, so 2.67 fits rounding
    // first and dropping the sign afterwards.
    EXPECT_EQ(static_cast<double>(ZtABS(-2.675, 2)), 2.67);
    EXPECT_EQ(ZtMin(0, 5, false), 0);
    // With the flag set a zero does not count as a candidate, whichever side it is on.
    EXPECT_EQ(ZtMin(0, 5, true), 5);
    EXPECT_EQ(ZtMin(5, 0, true), 5);
    EXPECT_EQ(ZtMin(3, 5, true), 3);
    // The fraction comes back without its sign and with 1e-10 added, so even a whole number gives
    // a little more than zero.
    EXPECT_EQ(static_cast<double>(ZtFrac(1.25L)), 0.2500000001);
    EXPECT_EQ(static_cast<double>(ZtFrac(-1.25L)), 0.2500000001);
    EXPECT_EQ(static_cast<double>(ZtFrac(3)), 0.0000000001);
    EXPECT_TRUE(ZtIn("b", {"a", "b"}));
    EXPECT_FALSE(ZtIn("B", {"a", "b"}));
    EXPECT_FALSE(ZtIn("a", {}));
    EXPECT_EQ(ZtIfThenV(true, 1, "x"), QVariant(1));
    EXPECT_EQ(ZtIfThenV(false, 1, "x"), QVariant("x"));
}

TEST_F(SayiYazi, VariantConversions) {
    EXPECT_EQ(VarToFloat(QVariant(), 7), 7);
    EXPECT_EQ(static_cast<double>(VarToFloat(QString("12,5"), 0)), 12.5);
    EXPECT_EQ(VarToFloat(QString("abc"), 3), 3);
    EXPECT_EQ(VarToInteger(QVariant(), 4), 4);
    EXPECT_EQ(VarToInteger(QString("  "), 4), 4);
    EXPECT_EQ(VarToInteger(QString(" 42 "), 4), 42);
    EXPECT_EQ(VarToInteger(2.5, 0), 2) << "ties to even";
    // Unreadable text raises here, while VarToFloat above falls back to its default. Blank text
    // also differs: VarToInteger takes the default, VarToLargeint raises.
    EXPECT_THROW(VarToInteger(QString("x1"), 0), DonusumHatasi);
    EXPECT_EQ(VarToLargeint(QString("9000000000"), 0), 9000000000LL);
    EXPECT_THROW(VarToLargeint(QString(""), 0), DonusumHatasi);
}

// Each mask holds a positive and a negative form split by a semicolon. Twelve decimals are capped
// at ten zeros, and zero decimals still leave the point.
TEST_F(SayiYazi, PrecisionMasks) {
    QString disp, edit;
    qint16 dec = -1;
    HassasiyetBul(disp, edit, dec, 2);
    EXPECT_EQ(disp, ",0.00;-,0.00");
    EXPECT_EQ(edit, "0.00;-0.00");
    EXPECT_EQ(dec, 2);
    HassasiyetBul(disp, edit, dec, 12);
    EXPECT_EQ(disp, ",0.0000000000;-,0.0000000000");
    HassasiyetBul(disp, edit, dec, 0);
    EXPECT_EQ(edit, "0.;-0.");
}
