// The cash-register day import from a "-mpos" start: the day file becomes a
// closed invoice of "YAZARKASA" as the invoice form opens (lines merged by
// stock and price, the discount, the cash), a day is imported once per
// direction, unknown items are listed, and a file without its section marks
// or with a bad total is refused with a message.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"

#include "core/util/TextLines.h"

#include <QFile>
#include <algorithm>

namespace {

using namespace faturaformfx;

// Each test writes a day file, hands its path over in the global MposDosyaYolu, opens the form and
// then reads the result back with SQL.
class FaturaYazarKasa : public FaturaFormTest {
protected:
    void SetUp() override {
        FaturaFormTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so the rest must be skipped
        // here by hand.
        if (HasFatalFailure()) return;
        // The SF_ and AF_ settings are set in pairs because the tests import in both directions.
        // KASA_ADI must equal the name in the KASA row inserted below.
        for (auto [n, v] : {std::pair{"KASA_ADI", "ANA KASA"}, std::pair{"SF_KAP_FATTUR", "Nakit"},
                            std::pair{"AF_KAP_FATTUR", "Nakit"}, std::pair{"SF_FTOTONO", "1"},
                            std::pair{"AF_FTOTONO", "1"}})
            ayar(n, QString::fromLatin1(v));
        calistir(QStringLiteral("INSERT INTO KASA (BLKSKODU, KASA_ADI, YETKILISI) VALUES (901, 'ANA KASA', 'X')"));
    }
    void TearDown() override {
        // The path is a global that outlives the test; left set, it would still be there when the
        // next test opens the form.
        MposDosyaYolu.clear();
        FaturaFormTest::TearDown();
    }
    // The day file of 15 January 2026 (a serial with a time part) with these
    // item lines and sections, in UTF-8 or Windows-1254.
    QString dosya(const QStringList& Kalemler, const QStringList& Toplamlar, const QStringList& Diger,
                  bool Isaretli = true, bool Ansi = false, const QString& Ad = QStringLiteral("gun.txt")) {
        // 15 January 2026 is day 46037 counted from 30 December 1899, so the first line reads
        // "46037.25"; the quarter day must not reach the invoice date.
        QStringList s{QString::number(QDate(1899, 12, 30).daysTo(QDate(2026, 1, 15))) + QStringLiteral(".25")};
        s << Kalemler;
        // With Isaretli false the totals and other payments are dropped along with the marks,
        // whatever the caller passed.
        if (Isaretli) s << QStringLiteral("*/*/") << Toplamlar << QStringLiteral("*/*/") << Diger;
        // Calls with the same Ad write to the same path, so files needed at the same time must get
        // different names.
        const QString yol = dir.path() + QLatin1Char('/') + Ad;
        if (Ansi) textlines::writeAnsi(yol, s);
        else textlines::write(yol, s);
        return yol;
    }
    QString kalem(double Stok, double Miktar, double Fiyat, const char* Tur) {
        // The %1 form of arg writes a decimal point whatever the locale: 12.5 becomes "12.5",
        // never "12,5".
        return QStringLiteral("%1|%2|%3|").arg(Stok).arg(Miktar).arg(Fiyat) + U(Tur);
    }
    // The invoice form opened by the menu as a "-mpos" start opens it; Adim
    // runs once the form's first activation did the import.
    void aktar(const QString& Yol, const char* Oge, std::function<void(TK_FaturaF&)> Adim = {}) {
        // The path has to be set before the form opens, because the form takes it on its first
        // activation.
        MposDosyaYolu = Yol;
        formda(Oge, [&](TK_FaturaF& f) {
            QApplication::processEvents();
            EXPECT_TRUE(MposDosyaYolu.isEmpty()) << "the file is taken once";
            if (Adim) Adim(f);
        });
    }
    // Counts both directions, so a refused import shows as 0 and a repeated one as 2.
    int fatura() { return sql(QStringLiteral("SELECT COUNT(*) FROM FATURA WHERE CARIKODU='YAZARKASA'")).toInt(); }
};

TEST_F(FaturaYazarKasa, ASalesDayBecomesOneClosedInvoiceOnceAndUnknownItemsAreListed) {
    const double s = ilkStok;
    // The sales lines come to 2 x 10 + 3 x 10 + 1 x 12.5 = 62.5. The unknown codes 999 and "abc"
    // and the returned 4 pieces must stay out of the invoice.
    const QString yol = dosya({kalem(s, 2, 10, "Satış"), kalem(s, 3, 10, "Satış"), kalem(s, 1, 12.5, "Satış"),
                               QStringLiteral("999|1|5|") + U("Satış"), QStringLiteral("abc|1|5|") + U("Satış"),
                               kalem(s, 4, 10, "İade")},
                              {U("İNDİRİM=2"), U("NAKİT=70.5")}, {U("Kredi kartı 20")});
    aktar(yol, "YurtiSat1");
    ASSERT_EQ(fatura(), 1) << mesajlar.join('|').toStdString();
    EXPECT_EQ(sql(QStringLiteral("SELECT TARIHI FROM FATURA")).toDate(), QDate(2026, 1, 15));
    // The flags are read as one string in column order: a sale (0), closed (1), KDVDH 1, ISK_KUL 1
    // and CARI_ISK_KUL 0. A NULL in one of them makes the whole string NULL and fails the check.
    EXPECT_EQ(sql(QStringLiteral("SELECT ALIS_SATIS || KAP_FATURA || KDVDH || ISK_KUL || CARI_ISK_KUL FROM FATURA")).toString(),
              QStringLiteral("01110"));
    // The cash is the file's NAKİT figure and is not worked out from the lines, which give 62.5
    // less the discount of 2.
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT KAPFAT_TUT_K FROM FATURA")).toDouble(), 70.5);
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT TOPLAM_ISK_OZ FROM FATURA")).toDouble(), 2.0);
    EXPECT_EQ(sql(QStringLiteral("SELECT NOT2 FROM FATURA")).toString(), U("Diğer Ödemeler : \r\nKredi kartı 20"));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM FATURAHR")).toInt(), 2) << "one line per stock and price";
    // 2 + 3 = 5 pieces at the same price; the returned 4 at that price would make it 9.
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT MIKTARI FROM FATURAHR WHERE KPB_FIYAT=10")).toDouble(), 5.0);
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT MIKTARI FROM FATURAHR WHERE KPB_FIYAT=12.5")).toDouble(), 1.0);
    const QString liste = mesajlar.join('|');
    EXPECT_TRUE(liste.contains(U("şu stoklar bulunamadı")) && liste.contains(QStringLiteral("999")) &&
                liste.contains(QStringLiteral("abc")))
        << liste.toStdString();
    EXPECT_TRUE(liste.contains(U("Bu bilgiler Ek Bilgi 2 alanına kaydedilmiştir. ")));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM CARI WHERE CARIKODU='YAZARKASA' AND DVZKUL='0'")).toInt(), 1);
    // the same day and direction again: refused, nothing written
    mesajlar.clear();
    // This file has other lines and another cash total than the first, so the refusal must go by
    // date and direction and not by content.
    aktar(dosya({kalem(s, 1, 10, "Satış")}, {U("İNDİRİM=0"), U("NAKİT=12")}, {}), "YurtiSat1",
          [&](TK_FaturaF&) { EXPECT_NE(h().state(), db::DataSetState::Insert); });
    EXPECT_TRUE(mesajlar.contains(U("Bu tarihe ait yazarkasa satış işlemleri daha önce aktarılmış.")));
    EXPECT_EQ(fatura(), 1);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM CARI WHERE CARIKODU='YAZARKASA'")).toInt(), 1);
}

TEST_F(FaturaYazarKasa, AReturnsDayInWindows1254IsAPurchaseInvoiceWithTheCashPaidBack) {
    // İ and ş take one byte in Windows-1254 and two in UTF-8, so the kinds and the total names
    // match only if the file is decoded rightly.
    const QString yol = dosya({kalem(ilkStok, 2, 10, "Satış"), kalem(ilkStok, 1, 8, "İade")},
                              {U("İNDİRİM=5"), U("IADENAKİT=9.6")}, {U("Çek 3")}, true, true);
    aktar(yol, "AlFaturas2");
    ASSERT_EQ(fatura(), 1) << mesajlar.join('|').toStdString();
    // ALIS_SATIS 1 followed by FATDURUM 4.
    EXPECT_EQ(sql(QStringLiteral("SELECT ALIS_SATIS || FATDURUM FROM FATURA")).toString(), QStringLiteral("14"));
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT KAPFAT_TUT_K FROM FATURA")).toDouble(), 9.6);
    // The "Çek 3" line is not noted on a returns invoice; COALESCE lets NULL and an empty text
    // both pass.
    EXPECT_TRUE(sql(QStringLiteral("SELECT COALESCE(NOT2, '') FROM FATURA")).toString().isEmpty());
    EXPECT_EQ(sql(QStringLiteral("SELECT SUM(MIKTARI) FROM FATURAHR")).toDouble(), 1.0) << "only the returned item";
}

TEST_F(FaturaYazarKasa, AFileWithoutMarksOrWithABadTotalIsRefusedWithAMessage) {
    struct Durum {
        QString yol;
        QString ileti;
        bool ekte;  // the invoice is left in insert with its lines
    };
    // Both files are written before the loop starts, so the first has its own name; with the
    // default name the second would overwrite it.
    const Durum durumlar[] = {
        {dosya({kalem(ilkStok, 1, 10, "Satış")}, {}, {}, false, false, QStringLiteral("isaretsiz.txt")),
         U("bölüm işaretleri yok"), false},
        {dosya({kalem(ilkStok, 1, 10, "Satış")}, {U("İNDİRİM=0"), U("NAKİT=on iki")}, {}),
         U("\"NAKİT\" değeri bir sayı değil: on iki"), true},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ileti.toStdString());
        mesajlar.clear();
        aktar(d.yol, "YurtiSat1", [&](TK_FaturaF&) {
            EXPECT_EQ(h().state() == db::DataSetState::Insert, d.ekte);
            // The bad total is refused only after the item line was taken in, so that line is
            // still in the unsaved invoice. Without marks no insert is left open and there is
            // nothing to count.
            if (d.ekte) {
                EXPECT_EQ(D_Fatura->FaturaHr_T.recordCount(), 1);
            }
        });
        EXPECT_TRUE(std::any_of(mesajlar.begin(), mesajlar.end(), [&](const QString& m) { return m.contains(d.ileti); }))
            << mesajlar.join('|').toStdString();
        // The invoice left in insert must never have been posted, so the table stays empty after
        // both cases.
        EXPECT_EQ(fatura(), 0);
    }
}

} // namespace
