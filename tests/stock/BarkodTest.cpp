/*
 * Runs BarkodOlustur() once per row of a table and compares its return value, the barcode it
 * changes in place and the messages it shows. The fixture points the global ZtGenel1 at its own
 * component, whose message hook fills a list, so the text of a refusal can be compared.
 */
#include "stock/Barkod.h"

#include "tests/support/MesajKaydi.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

namespace {

// In the table, tur 1 gives EAN, 2 UPC and 3 Code 39; 0 accepts the text unchanged and 7 refuses
// without a message. A refused barcode keeps its input, so cikti then equals girdi.
struct Durum {
    int tur;
    const char* ulke;
    const char* girdi;
    bool check;
    bool sonuc;
    const char* cikti;  // the barcode after the call
    const char* mesaj;  // the message shown, or null
};

class BarkodTest : public ::testing::TestWithParam<Durum> {
protected:
    void SetUp() override {
        ZtGenel1 = &genel;
        genel.FOnMessageHook = testdb::mesajKaydi(mesajlar);
    }
    // The global points into the fixture, so it is cleared before that member is destroyed.
    void TearDown() override { ZtGenel1 = nullptr; }
    TZtTessaroGenelCmp genel;
    QStringList mesajlar;
};

TEST_P(BarkodTest, BuildsOrRefuses) {
    const Durum& d = GetParam();
    QString b = QString::fromUtf8(d.girdi);
    EXPECT_EQ(BarkodOlustur(qint16(d.tur), QString::fromUtf8(d.ulke), b, d.check), d.sonuc);
    EXPECT_EQ(b, QString::fromUtf8(d.cikti));
    if (d.mesaj) EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8(d.mesaj)});
    else EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
}

// Short bodies are filled with zeros behind the country prefix, to 12 digits for EAN and 11 for
// UPC. For 869123456789 the digits in odd places add up to 37 and those in even places to 31; 37 +
// 3 * 31 = 130, so the check digit is 0.
INSTANTIATE_TEST_SUITE_P(
    Barkod, BarkodTest,
    ::testing::Values(
        // published EAN-13 and UPC-A codes
        Durum{1, "", "400638133393", true, true, "4006381333931", nullptr},
        Durum{2, "", "3600029145", true, true, "036000291452", nullptr},
        // a padded EAN body beginning with 0 loses it: a valid UPC-A
        Durum{1, "", "3600029145", true, true, "036000291452", nullptr},
        Durum{1, "869", "123456789", true, true, "8691234567890", nullptr},
        Durum{1, "869", "123456789", false, true, "869123456789", nullptr},
        Durum{1, "869", "1234567890", true, false, "1234567890", "EAN maximum 12 karakterden oluşabilir!..."},
        Durum{1, "", "12A4", true, false, "12A4", "EAN barkod sistemi sadece nümerik olarak kullanılabilir."},
        Durum{1, "8X9", "1234", true, false, "1234", "EAN barkod sistemi sadece nümerik olarak kullanılabilir."},
        Durum{1, "8X9", "1234", false, true, "8X900000" "1234", nullptr},
        Durum{2, "", "12345", true, true, "000000123457", nullptr},
        Durum{2, "", "123456789012", true, false, "123456789012", "UPC maximum 11 karakterden oluşabilir!..."},
        Durum{2, "", "12-4", true, false, "12-4", "UPC barkod sistemi sadece nümerik olarak kullanılabilir."},
        // Code 39 modulo 43: C12 O24 D13 E14 ' '38 3 9 = 113 -> 27 'R'; Z8 = 43 -> '0'
        Durum{3, "", "CODE 39", true, true, "CODE 39R", nullptr},
        Durum{3, "", "Z8", true, true, "Z80", nullptr},
        Durum{3, "", "ab", false, true, "ab", nullptr},
        Durum{3, "", "ab", true, false, "ab", "Code39 barkod sisteminde kullanılamayan karakter var."},
        Durum{0, "", "x y", true, true, "x y", nullptr},
        Durum{7, "", "123", true, false, "123", nullptr}));

} // namespace
