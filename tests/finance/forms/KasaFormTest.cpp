// The cash desk card from its menu item: an unsaved desk dropped on No, the
// name in Turkish capitals, a name another desk holds, renaming a desk
// with movements or the default desk refused, the default desk's delete
// refused and a delete during an edit refused.
#include "finance/D_Kasa.h"
#include "finance/forms/K_KasaU.h"
#include "tests/finance/forms/FinansFormFixture.h"
#include "ui/controls/ZtDBControls.h"

namespace {

using namespace finansfx;

// Drives the cash desk card by its keys and checks the dataset's state as well as the rows that
// were stored. Each test hands a lambda to kart(), which opens the card through the menu registry,
// runs the lambda while the card is shown and closes it. Desks that must exist beforehand are
// inserted with kasaYaz(), and yeniKasa() starts a new one inside the card. The dataset k() is the
// one the card edits, so a lambda can read states and fields from it directly. Stored rows are
// checked after kart() has returned, when the card is closed.
class KasaForm : public FinansFormTest {
protected:
    TZtAdQuery& k() { return kasa->Kasa_Ds; }
    void kasaYaz(double kod, const QString& ad) {
        calistir(QStringLiteral("INSERT INTO KASA (BLKSKODU, KASA_ADI, YETKILISI, KAYIT_TARIHI) VALUES (?, ?, 'Ali', ?)"),
                 {kod, ad, bugun});
    }
    // The callback is registered before FormuAc, so that it is waiting when the card opens. kosdu
    // turns a card that never opened into a failure; otherwise the checks in Is would be skipped
    // unnoticed. The checks after FormuAc hold the card to clearing its global flag, its pointer
    // and its dataset.
    void kart(const std::function<void(TK_KasaF*)>& Is) {
        bool kosdu = false;
        testmodal::whenOpen<TK_KasaF>([&](TK_KasaF* c) {
            QApplication::setActiveWindow(c);
            EXPECT_TRUE(KasaKartAcik);
            EXPECT_EQ(KasaKarti, c);
            Is(c);
            kosdu = true;
            if (c->isVisible()) {
                // A pending edit is cancelled first, because closing the card on an unsaved desk
                // brings up a question.
                if (k().editing()) k().cancel();
                c->close();
            }
        });
        anamenu::FormuAc(QStringLiteral("TK_KasaF"));
        EXPECT_TRUE(kosdu);
        EXPECT_FALSE(KasaKartAcik);
        EXPECT_EQ(KasaKarti, nullptr);
        EXPECT_FALSE(k().active());
    }
    // Ctrl+F2 starts the insert. A failed ASSERT leaves this helper only, so the calling lambda
    // still runs on.
    void yeniKasa(TK_KasaF* c, const QString& ad) {
        tus(c->DBEdit3, Qt::Key_F2, Qt::ControlModifier);
        ASSERT_EQ(k().state(), db::DataSetState::Insert);
        yaz(c->DBEdit3, ad);
        yaz(c->DBEdit1, QStringLiteral("Veli"));
    }
};

TEST_F(KasaForm, AnUnsavedDeskClosedWithNoLeavesNoneAndTheNameIsStoredInTurkishCapitals) {
    kart([&](TK_KasaF* c) {
        yeniKasa(c, QStringLiteral("merkez"));
        // The capitals are in the field before any save, so they don't depend on the post.
        EXPECT_EQ(s(k(), "KASA_ADI"), U("MERKEZ"));
        cevap = mrNo;
        c->close();
        EXPECT_FALSE(c->isVisible());
        EXPECT_TRUE(mesajlar.size() >= 1) << mesajlar.join('|').toStdString();
    });
    EXPECT_EQ(sayi(QStringLiteral("KASA")), 1);  // the default desk alone
    kart([&](TK_KasaF* c) {
        yeniKasa(c, QStringLiteral("sisli"));
        tus(c->DBEdit1, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(k().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        EXPECT_EQ(s(k(), "KAYDEDEN"), QStringLiteral("Yetkili"));
    });
    // Turkish capitals turn i into the dotted İ; a plain upper-casing would have stored SISLI.
    EXPECT_EQ(kaliciDeger(U("SELECT COUNT(*) FROM KASA WHERE KASA_ADI='SİSLİ'")).toInt(), 1);
}

TEST_F(KasaForm, ANameAnotherDeskHoldsIsRefusedAndTheDeskKeptInInsert) {
    kasaYaz(11, U("SUBE"));
    kart([&](TK_KasaF* c) {
        // Typed in small letters: the clash with SUBE exists only once the name is in capitals.
        yeniKasa(c, QStringLiteral("sube"));
        mesajlar.clear();
        tus(c->DBEdit1, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(mesajlar.value(0), U("Bu Kasa Adı daha önceden kaydedilmiş!.."));
        EXPECT_EQ(QApplication::focusWidget(), c->DBEdit3);
        EXPECT_EQ(k().state(), db::DataSetState::Insert);
        EXPECT_EQ(s(k(), "YETKILISI"), QStringLiteral("Veli"));
        // another name saves once
        yaz(c->DBEdit3, QStringLiteral("depo"));
        tus(c->DBEdit1, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(k().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    // KASA1, SUBE and DEPO: the refused attempt left no extra row.
    EXPECT_EQ(kalici(QStringLiteral("KASA")), 3);
}

TEST_F(KasaForm, RenamingIsRefusedForADeskWithMovementsAndForTheDefaultDesk) {
    // KASA1 (key 1) is the settings' default desk
    kasaYaz(12, QStringLiteral("SATIS"));
    kasaYaz(13, QStringLiteral("BOS"));
    // The movement names its desk by KASA_ADI and holds no desk key, so a rename would part SATIS
    // from it.
    calistir(QStringLiteral("INSERT INTO KASAHR (BLKHKODU, TARIHI, IS_TURU, EVRAK_NO, KASA_ADI, KPB_TUTAR) "
                            "VALUES (10, ?, '0', 'E1', 'SATIS', 100)"),
             {bugun});
    const struct {
        double kod;
        const char* yeni;
        const char* mesaj;  // null: renamed
    } cases[] = {{12, "PERAKENDE", "Hareketi bulunan Kasanın adı değiştirilemez..."},
                 {1, "ANA", "Varsayılan Kasa Kaydının adı değiştirilemez..."},
                 {13, "YENI", nullptr}};
    kart([&](TK_KasaF* c) {
        for (const auto& cs : cases) {
            ASSERT_TRUE(k().locate(QStringLiteral("BLKSKODU"), cs.kod));
            mesajlar.clear();
            yaz(c->DBEdit3, QString::fromLatin1(cs.yeni));
            ASSERT_EQ(k().state(), db::DataSetState::Edit);
            tus(c->DBEdit1, Qt::Key_F2, Qt::AltModifier);
            if (cs.mesaj) {
                EXPECT_EQ(mesajlar.value(0), U(cs.mesaj)) << cs.yeni;
                EXPECT_EQ(k().state(), db::DataSetState::Edit);
                EXPECT_EQ(QApplication::focusWidget(), c->DBEdit3);
                // Plain F3 gives up the refused edit, so the next pass can locate its desk from a
                // clean state.
                tus(c->DBEdit1, Qt::Key_F3);
            } else {
                EXPECT_EQ(k().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
            }
        }
        // another field of a desk with movements still saves
        ASSERT_TRUE(k().locate(QStringLiteral("BLKSKODU"), 12.0));
        // The name stays SATIS here, so the refusal must depend on a changed name and not on the
        // movements alone.
        yaz(c->DBEdit2, QStringLiteral("OZ"));
        tus(c->DBEdit1, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(k().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    // Keys 1, 12, 13 in order: PERAKENDE and ANA were never stored, only BOS became YENI.
    EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT LIST(KASA_ADI, ',') FROM (SELECT KASA_ADI FROM KASA ORDER BY BLKSKODU)")).toString(),
              QStringLiteral("KASA1,SATIS,YENI"));
    EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT OZEL_KODU FROM KASA WHERE BLKSKODU=12")).toString(), QStringLiteral("OZ"));
}

TEST_F(KasaForm, TheDefaultDesksDeleteAndADeleteDuringAnEditAreRefused) {
    kasaYaz(12, QStringLiteral("DIGER"));
    kart([&](TK_KasaF* c) {
        ASSERT_TRUE(k().locate(QStringLiteral("BLKSKODU"), 1.0));
        mesajlar.clear();
        tus(c->DBEdit3, Qt::Key_F3, Qt::ControlModifier);
        EXPECT_EQ(mesajlar.value(0), U("Dikkat.. Varsayılan Kasa Kaydı silinemez..."));
        ASSERT_TRUE(k().locate(QStringLiteral("BLKSKODU"), 12.0));
        yaz(c->DBEdit1, QStringLiteral("Ayse"));
        ASSERT_EQ(k().state(), db::DataSetState::Edit);
        mesajlar.clear();
        tus(c->DBEdit3, Qt::Key_F3, Qt::ControlModifier);
        EXPECT_EQ(mesajlar.value(0), U("Öncelikle Kasa kaydını tamamlayınız..."));
        EXPECT_EQ(k().state(), db::DataSetState::Edit);
        EXPECT_EQ(s(k(), "YETKILISI"), U("Ayse"));
        // The edit is dropped and the same delete repeated with Yes. It now succeeds, which shows
        // that the open edit was the reason for the refusal.
        tus(c->DBEdit3, Qt::Key_F3);
        cevap = mrYes;
        tus(c->DBEdit3, Qt::Key_F3, Qt::ControlModifier);
    });
    EXPECT_EQ(kalici(QStringLiteral("KASA")), 1);
}

} // namespace
