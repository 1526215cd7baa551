// The code change of a stock card and of a current-account card: every
// table that keeps the code, its refusals, and a failure that leaves no
// table with the new code.
#include "tests/stock/forms/StokFormFixture.h"

#include "stock/forms/K_KartKoduDegistirU.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace stokfx;

namespace {

// The fixture spreads one stock code and one account code over several tables in mixed case, so a
// change that matched by exact case would leave rows behind.
class KartKoduTest : public StokFormTest {
protected:
    void SetUp() override {
        StokFormTest::SetUp();
        stok = kart("KOD1", "Kodlu");
        // A second card, whose code the refusal test tries to take.
        kart("VAR", "Başka");
        // Makes KOD1 current again after the second card was created, so the movement below
        // belongs to it.
        kartaGit(stok);
        hareket(true, 1, 1, QDate(2026, 1, 10), {{"CARIKODU", T("cr1")}});
        auto ekle = [this](const char* sqlMetni, const QVariantList& p) { g->Lumora_DB.execute(QString::fromUtf8(sqlMetni), p); };
        ekle("INSERT INTO DEPOHR (BLDHKODU, BLSTKODU, STKODU, STCINSI, KAYIT_TARIHI, DEPOKODU_CIKAN, DEPOADI_CIKAN, "
             "DEPOKODU_GIREN, DEPOADI_GIREN) VALUES (1, ?, 'KOD1', 'Kodlu', '2026-01-01', '1', 'A', '2', 'B')",
             {stok});
        // found by the old code in any case
        ekle("INSERT INTO SERINO (BLSRKODU, STOKKODU, CARIKODU) VALUES (1, 'kod1', 'Cr1')", {});
        ekle("INSERT INTO STOK_PAKETDT (BLST_PDKODU, STOKKODU) VALUES (1, 'Kod1')", {});
        ekle("INSERT INTO CARI (BLCRKODU, CARIKODU) VALUES (7, 'CR1')", {});
        // The account code already in use; it must also come through the account change untouched.
        ekle("INSERT INTO CARI (BLCRKODU, CARIKODU) VALUES (8, 'CR2')", {});
        g->Lumora_Tr.commitRetaining();
    }
    // Returns the code held by STOK, DEPOHR, STOKHR, SERINO and STOK_PAKETDT, in that order, so
    // one list comparison covers the five tables. STOK has two cards and is read by key; the other
    // tables hold a single row here and need no parameter.
    QStringList stokKodlari() {
        QStringList r;
        for (const char* q : {"SELECT STOKKODU FROM STOK WHERE BLSTKODU = ?", "SELECT STKODU FROM DEPOHR",
                              "SELECT STOKKODU FROM STOKHR", "SELECT STOKKODU FROM SERINO",
                              "SELECT STOKKODU FROM STOK_PAKETDT"})
            r << sql(QString::fromLatin1(q), QString::fromLatin1(q).contains(QLatin1Char('?')) ? QVariantList{stok}
                                                                                               : QVariantList{})
                     .toString();
        return r;
    }
    // The form prepared as the stock card prepares it, the new code typed and the button pressed.
    void stokDegistir(const QString& Yeni, bool Yaz, std::function<void(TK_KartKoduDegistirF&)> Sonra = {}) {
        // Captures by copy, since the callback runs later, inside FormuAc. By then StokAyarla has
        // hidden the account tab and filled in the old code, which the first three checks confirm.
        modalda<TK_KartKoduDegistirF>([=](TK_KartKoduDegistirF& k) {
            EXPECT_TRUE(k.PageControl1->isTabVisible(k.PageControl1->indexOf(k.TabStok)));
            EXPECT_FALSE(k.PageControl1->isTabVisible(k.PageControl1->indexOf(k.TabCari)));
            EXPECT_EQ(k.EditEskiStok->text(), T("KOD1"));
            k.EditYeniStok->setFocus();
            // Typed keys and setText give different results: "yeni" typed is stored as "YENİ",
            // while "vAr" set directly reaches the refusal message unchanged.
            if (Yaz) QTest::keyClicks(k.EditYeniStok, Yeni);
            else k.EditYeniStok->setText(Yeni);
            QTest::mouseClick(k.BtnStok, Qt::LeftButton);
            // Runs before the form is closed below, so it sees the form as the button left it.
            if (Sonra) Sonra(k);
            // A successful change closes the form by itself; after a refusal or a failure it is
            // still open and would keep FormuAc waiting.
            if (k.isVisible()) k.reject();
        });
        // The key is a double. Format 'f' with no decimals writes plain digits, where the default
        // format would turn a key above six digits into exponent form.
        const QString kod = T("KOD1"), key = QString::number(stok, 'f', 0);
        anamenu::FormuAc(QStringLiteral("TK_KartKoduDegistirF"), [kod, key](QWidget* form) {
            // The slot is found by name and by its two QString arguments. A mismatch would not
            // stop compilation and would show up only in the checks on the open form.
            QMetaObject::invokeMethod(form, "StokAyarla", Q_ARG(QString, kod), Q_ARG(QString, key));
        });
    }
    double stok = 0;
};

} // namespace

TEST_F(KartKoduTest, RefusalsChangeNothing) {
    const struct {
        const char* yeni;
        const char* mesaj;
    } durumlar[] = {
        {"   ", "Yeni stok kodunu giriniz."},
        {"KOD1", "Eski ve Yeni stok kodu aynı olamaz."},
        {"vAr", "vAr stok kodu sistemde mevcut.\r\nLütfen kontrol ediniz."},  // another card's code in other case
    };
    // A code of blanks alone counts as empty, and "vAr" collides with the card VAR although the
    // case differs.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yeni);
        mesajlar.clear();
        // Every question would be answered with Yes, so an unchanged database is due to the
        // refusal and not to the answer.
        cevap = mrYes;
        stokDegistir(T(d.yeni), false);
        // value() gives an empty string for index -1, so a missing message fails the comparison
        // instead of reading outside the list.
        EXPECT_EQ(mesajlar.value(mesajlar.size() - 1), T(d.mesaj));
        EXPECT_EQ(stokKodlari(), (QStringList{"KOD1", "KOD1", "KOD1", "kod1", "Kod1"}));
    }
    // No to the second question ends it
    mesajlar.clear();
    // Answers used in order: Yes to the first question, No to the second. Exactly two messages
    // then show that nothing followed the No.
    cevaplar = {mrYes, mrNo};
    stokDegistir(T("YENI"), false);
    EXPECT_EQ(mesajlar.size(), 2);
    EXPECT_EQ(stokKodlari().value(0), T("KOD1"));
}

TEST_F(KartKoduTest, EveryTableTakesTheTypedCodeInCapitals) {
    cevap = mrYes;
    bool kapandi = false;
    // The lower-case i becomes the dotted İ, as Turkish capitals require, hence "YENİ" and not
    // "YENI" in the tables.
    stokDegistir(T("yeni"), true, [&](TK_KartKoduDegistirF& k) { kapandi = !k.isVisible(); });
    EXPECT_TRUE(kapandi);
    EXPECT_EQ(mesajlar.value(mesajlar.size() - 1), T("Stok kodu değiştirme işlemi tamamlandı."));
    // The rows that held "kod1" and "Kod1" are included, so the old code was matched without
    // regard to case.
    EXPECT_EQ(stokKodlari(), QStringList(5, T("YENİ")));
    // a code typed with blanks around it is stored as typed
    modalda<TK_KartKoduDegistirF>([](TK_KartKoduDegistirF& k) {
        // The helper is not used here because it expects KOD1 as the old code, and the card is now
        // called YENİ.
        k.EditYeniStok->setText(T(" K 2 "));
        QTest::mouseClick(k.BtnStok, Qt::LeftButton);
        if (k.isVisible()) k.reject();
    });
    const QString key = QString::number(stok, 'f', 0);
    anamenu::FormuAc(QStringLiteral("TK_KartKoduDegistirF"), [key](QWidget* form) {
        QMetaObject::invokeMethod(form, "StokAyarla", Q_ARG(QString, T("YENİ")), Q_ARG(QString, key));
    });
    EXPECT_EQ(stokKodlari(), QStringList(5, T(" K 2 ")));
}

TEST_F(KartKoduTest, AFailureLeavesNoTableWithTheNewCode) {
    // the fifth update the year holds is the card's own
    g->Lumora_DB.execute(QStringLiteral("CREATE EXCEPTION E_TEST 'kart kilitli'"));
    // Only updates of STOK fail. Changes already made to the other tables have to be taken back
    // for the final comparison to hold.
    g->Lumora_DB.execute(QStringLiteral("CREATE TRIGGER T_TEST FOR STOK BEFORE UPDATE AS BEGIN EXCEPTION E_TEST; END"));
    // Firebird puts the new trigger into effect at commit.
    g->Lumora_Tr.commitRetaining();
    cevap = mrYes;
    bool acik = false, etkin = false;
    stokDegistir(T("YENI"), false, [&](TK_KartKoduDegistirF& k) {
        acik = k.isVisible();
        // Read as well as visibility, because a form left disabled after the error could not be
        // used for another try.
        etkin = k.isEnabled();
    });
    EXPECT_TRUE(acik);
    EXPECT_TRUE(etkin);
    // The message joins the form's own sentence with the text of the database exception.
    EXPECT_TRUE(mesajlar.value(mesajlar.size() - 1).startsWith(T("Kod değiştirme işleminde sorun ile karşılaşıldı.\r\n")));
    EXPECT_TRUE(mesajlar.value(mesajlar.size() - 1).contains(QStringLiteral("kart kilitli")));
    // The mixed case of the old codes is compared too, so the rows must be exactly as they were.
    EXPECT_EQ(stokKodlari(), (QStringList{"KOD1", "KOD1", "KOD1", "kod1", "Kod1"}));
}

TEST_F(KartKoduTest, AccountCodeChangesInItsTables) {
    cevap = mrYes;
    modalda<TK_KartKoduDegistirF>([](TK_KartKoduDegistirF& k) {
        EXPECT_TRUE(k.PageControl1->isTabVisible(k.PageControl1->indexOf(k.TabCari)));
        k.EditYeniCari->setText(T("CR2"));
        QTest::mouseClick(k.BtnCari, Qt::LeftButton);  // taken
        // The refusal of CR2 leaves the form open, so the second code is tried in the same
        // session.
        k.EditYeniCari->setText(T("C9"));
        QTest::mouseClick(k.BtnCari, Qt::LeftButton);
        if (k.isVisible()) k.reject();
    });
    anamenu::FormuAc(QStringLiteral("TK_KartKoduDegistirF"), [](QWidget* form) {
        QMetaObject::invokeMethod(form, "CariAyarla", Q_ARG(QString, T("CR1")), Q_ARG(QString, QStringLiteral("7")));
    });
    // Searched in the whole list, since the successful change that follows may add messages after
    // the refusal.
    EXPECT_TRUE(mesajlar.contains(T("CR2 cari kodu sistemde mevcut.\r\nLütfen kontrol ediniz.")));
    EXPECT_EQ(sql(QStringLiteral("SELECT CARIKODU FROM CARI WHERE BLCRKODU = 7")).toString(), T("C9"));
    // This row held "Cr1" and the movement "cr1"; both follow the change of CR1.
    EXPECT_EQ(sql(QStringLiteral("SELECT CARIKODU FROM SERINO")).toString(), T("C9"));
    EXPECT_EQ(sql(QStringLiteral("SELECT CARIKODU FROM STOKHR")).toString(), T("C9"));
    EXPECT_EQ(sql(QStringLiteral("SELECT CARIKODU FROM CARI WHERE BLCRKODU = 8")).toString(), T("CR2"));
}
