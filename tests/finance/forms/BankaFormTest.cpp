// The bank account card: a new account's defaults, the day and rate clamps,
// the groups by the switches, the module's refusals (credit card without
// dates, a name another account holds) and which web addresses it opens.
#include "company/KartYardim.h"
#include "finance/D_Banka.h"
#include "finance/forms/K_BankaU.h"
#include "tests/finance/forms/FinansFormFixture.h"
#include "ui/controls/ZtDBControls.h"

#include <QGroupBox>

namespace {

using namespace finansfx;

// Fixture for the account card. Tests work on the card's widgets and on the module's Banka_Ds side
// by side: keys and clicks go to the form, while field values and the dataset state show what
// reached the record.
class BankaForm : public FinansFormTest {
protected:
    TZtAdQuery& b() { return banka->Banka_Ds; }
    // Opens the card by name and runs Is while it is shown. The flag BankaKartAcik and the pointer
    // BankaKarti must match the open card and be reset once it closes, since a pointer left behind
    // would refer to a card that is gone.
    void kart(const std::function<void(TK_BankaF*)>& Is) {
        bool kosdu = false;
        testmodal::whenOpen<TK_BankaF>([&](TK_BankaF* k) {
            QApplication::setActiveWindow(k);
            EXPECT_TRUE(BankaKartAcik);
            EXPECT_EQ(BankaKarti, k);
            Is(k);
            kosdu = true;
            if (k->isVisible()) {
                // A test may stop in the middle of an insert or edit. That is cancelled first, so
                // the card closes with no half-entered record.
                if (b().editing()) b().cancel();
                k->close();
            }
        });
        anamenu::FormuAc(QStringLiteral("TK_BankaF"));
        EXPECT_TRUE(kosdu);
        EXPECT_FALSE(BankaKartAcik);
        EXPECT_EQ(BankaKarti, nullptr);
        EXPECT_FALSE(b().active());
    }
};

TEST_F(BankaForm, ANewAccountStartsWithEverythingOffAndTheGroupsFollowTheSwitches) {
    kart([&](TK_BankaF* k) {
        // Ctrl+F2 starts a new account; the state check stops the test if it did not, as every
        // field read below depends on it.
        tus(k->DBEdit5, Qt::Key_F2, Qt::ControlModifier);
        ASSERT_EQ(b().state(), db::DataSetState::Insert);
        for (const char* a : {"POS_KULLAN", "K_KARTI_KULLAN", "CEK_KULLAN", "RESMITATIL_KUL"}) EXPECT_EQ(s(b(), a), QStringLiteral("0")) << a;
        EXPECT_EQ(s(b(), "POS_DURUMU"), QStringLiteral("1"));
        EXPECT_EQ(k->DBHESAP->itemText(0), finans::Ayar("PARA_SIMGE"));
        // local money until another kind is chosen, shown in the combo
        EXPECT_EQ(s(b(), "HESAP_TURU"), finans::Ayar("PARA_SIMGE"));
        EXPECT_EQ(k->DBHESAP->currentText(), finans::Ayar("PARA_SIMGE"));
        EXPECT_GE(k->DBHESAP->findText(QStringLiteral("USD")), 1);
        for (QGroupBox* gr : {k->GroupBoxPOS, k->GroupBoxKK, k->GroupBoxCEK}) EXPECT_TRUE(gr->isHidden()) << gr->objectName().toStdString();
        // The page has to be in front before the click, because a check box on a hidden page is
        // not there to be hit.
        k->PageControl1->setCurrentWidget(k->TabSheet2);
        // The click goes near the left edge at half height, where the box itself is drawn. The
        // middle of a wide check box can lie outside the part that reacts.
        QTest::mouseClick(k->DBCheckPOS, Qt::LeftButton, {}, QPoint(5, k->DBCheckPOS->height() / 2));
        EXPECT_EQ(s(b(), "POS_KULLAN"), QStringLiteral("1"));
        EXPECT_FALSE(k->GroupBoxPOS->isHidden());
        EXPECT_FALSE(k->DBEdit14->isHidden());
        EXPECT_TRUE(k->PanelPRV->isHidden());
        k->DBRadioGroup1->SetItemIndex(1);
        // The field is written directly and GruplariAyarla is then called to bring the groups into
        // line. With POS_DURUMU at "1" DBEdit14 shows and PanelPRV is hidden; at "0" the two
        // change places.
        f(b(), "POS_DURUMU").setValue(QStringLiteral("0"));
        k->GruplariAyarla();
        EXPECT_TRUE(k->DBEdit14->isHidden());
        EXPECT_FALSE(k->PanelPRV->isHidden());
        EXPECT_FALSE(k->GroupBoxSLIP->isHidden());
    });
}

// The kind list is filled after the account is read: a local-money account
// shows its own kind, a dollar account its currency.
TEST_F(BankaForm, AStoredAccountShowsItsOwnKind) {
    calistir(QStringLiteral("INSERT INTO BANKA (BLBKKODU, BANKA_ADI, HESAP_TURU) VALUES (1, 'ZIRAAT', 'TL')"));
    calistir(QStringLiteral("INSERT INTO BANKA (BLBKKODU, BANKA_ADI, HESAP_TURU) VALUES (2, 'VAKIF', 'USD')"));
    kart([&](TK_BankaF* k) {
        ASSERT_EQ(s(b(), "BANKA_ADI"), QStringLiteral("ZIRAAT"));
        EXPECT_EQ(k->DBHESAP->currentText(), QStringLiteral("TL"));
        // Paints the whole card once and keeps the picture in the fixture's directory, where it
        // can be looked at.
        k->grab().save(dir.filePath(QStringLiteral("banka-karti.png")));
        // Moves the dataset under the open card: the combo has to follow from TL to USD without
        // the card being opened again.
        b().next();
        EXPECT_EQ(k->DBHESAP->currentText(), QStringLiteral("USD"));
    });
}

TEST_F(BankaForm, DaysAboveThirtyOneAndPosValuesAboveNinetyNineAreClamped) {
    kart([&](TK_BankaF* k) {
        tus(k->DBEdit5, Qt::Key_F2, Qt::ControlModifier);
        // Both switches are turned on and the groups refreshed first, because the edits tested
        // below sit in groups that are hidden while their switch is off.
        f(b(), "K_KARTI_KULLAN").setValue(QStringLiteral("1"));
        f(b(), "POS_KULLAN").setValue(QStringLiteral("1"));
        k->GruplariAyarla();
        // Each case is the edit, the keys typed and the text that must remain. 45 is cut to 31 in
        // a day field and 150 to 99 in a POS field, the limits 31 and 99 themselves stay, and the
        // letter in "1a2" is dropped to leave 12.
        const struct {
            TsDBEdit* e;
            const char* yazilan;
            const char* kalan;
        } cases[] = {{k->DBEdit17, "45", "31"}, {k->DBEdit18, "31", "31"}, {k->DBEdit14, "150", "99"},
                     {k->DBEdit15, "99", "99"}, {k->DBEdit16, "1a2", "12"}};
        for (const auto& c : cases) {
            // An edit takes the focus only on the page in front, so the page is chosen by which
            // edit the case uses.
            k->PageControl1->setCurrentWidget(c.e == k->DBEdit17 || c.e == k->DBEdit18 ? k->TabSheet3 : k->TabSheet2);
            c.e->clear();
            QApplication::setActiveWindow(k);
            c.e->setFocus();
            // Typed key by key, because filtering and clamping are checked as they happen during
            // input, before the field is left or saved.
            QTest::keyClicks(c.e, QString::fromLatin1(c.yazilan));
            EXPECT_EQ(c.e->text(), QString::fromLatin1(c.kalan)) << c.yazilan;
        }
    });
}

// One insert is carried through two refusals to a successful save. Each refusal must leave the
// record in Insert or still correctable, so the next step can mend what was refused and press
// Alt+F2 again.
TEST_F(BankaForm, TheModuleRefusesACreditCardWithoutDatesAndANameAnotherAccountHolds) {
    bankaEkle(50, U("DENİZ"));
    kart([&](TK_BankaF* k) {
        tus(k->DBEdit5, Qt::Key_F2, Qt::ControlModifier);
        yaz(k->DBEdit5, QStringLiteral("deniz"));  // typed in Turkish capitals
        EXPECT_EQ(s(b(), "BANKA_ADI"), U("DENİZ"));
        f(b(), "HESAP_TURU").setValue(QStringLiteral("TL"));
        mesajlar.clear();
        tus(k->DBEdit8, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(mesajlar.value(0), U("Bu Banka Adı daha önceden kaydedilmiş!.."));
        // Besides keeping the insert open, the refusal puts the cursor back in the name field, the
        // one to be corrected.
        EXPECT_EQ(QApplication::focusWidget(), k->DBEdit5);
        EXPECT_EQ(b().state(), db::DataSetState::Insert);
        yaz(k->DBEdit5, QStringLiteral("ziraat"));
        // Each call turns the credit card switch over: the first turns it on to provoke the
        // missing date message, the second turns it off so the account can be saved without a
        // date.
        const auto kkTikla = [k] {
            k->PageControl1->setCurrentWidget(k->TabSheet3);
            QTest::mouseClick(k->DBCheckKK, Qt::LeftButton, {}, QPoint(5, k->DBCheckKK->height() / 2));
        };
        kkTikla();
        EXPECT_EQ(s(b(), "K_KARTI_KULLAN"), QStringLiteral("1"));
        EXPECT_FALSE(k->GroupBoxKK->isHidden());
        mesajlar.clear();
        tus(k->DBEdit8, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(mesajlar.value(0), U("Kredi Kartı için Hesap Kesim Tarihini belirtmelisiniz.."));
        kkTikla();
        EXPECT_EQ(s(b(), "K_KARTI_KULLAN"), QStringLiteral("0"));
        tus(k->DBEdit8, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(b().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        // the saved account's own name is no duplicate
        b().edit();
        // Saving the account again under its unchanged name must pass, so the duplicate check has
        // to leave out the record being saved.
        f(b(), "SUBESI").setValue(QStringLiteral("Kadıköy"));
        tus(k->DBEdit8, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(b().state(), db::DataSetState::Browse);
    });
    // The two rows are the seeded DENİZ and the new account: neither refused save wrote a row, and
    // the second save changed the row instead of adding one.
    EXPECT_EQ(sayi(QStringLiteral("BANKA")), 2);
    // "ziraat" was typed with a dotted i, so it is stored as ZİRAAT. Looking for ZIRAAT would find
    // nothing.
    EXPECT_EQ(sql(U("SELECT SUBESI FROM BANKA WHERE BANKA_ADI='ZİRAAT'")).toString(), U("Kadıköy"));
}

TEST_F(BankaForm, WebOpensOnlyHttpAddressesAndADeleteInAnEditIsRefused) {
    const struct {
        const char* web;
        const char* adres;
    } cases[] = {{"http://banka.com.tr", "http://banka.com.tr"}, {"https://banka.com.tr/x", "https://banka.com.tr/x"},
                 {"banka.com.tr", "http://banka.com.tr"}, {"file:///etc/passwd", ""}, {"/usr/bin/xterm", ""},
                 {"ftp://banka.com.tr", ""}};
    for (const auto& c : cases) EXPECT_EQ(AcilabilirWebAdresi(QString::fromLatin1(c.web)), QString::fromLatin1(c.adres)) << c.web;
    bankaEkle(1, QStringLiteral("ZIRAAT"));
    kart([&](TK_BankaF* k) {
        for (const char* web : {"", "file:///etc/passwd", "/usr/bin/xterm"}) {
            calistir(QStringLiteral("UPDATE BANKA SET WEB=? WHERE BLBKKODU=1"), {QString::fromLatin1(web)});
            // The address was changed by SQL behind the dataset, so the card's record must be read
            // again before Ctrl+W uses it.
            b().refresh();
            mesajlar.clear();
            tus(k->DBEdit5, Qt::Key_W, Qt::ControlModifier);
            // *web is the first character, zero for the empty string: an empty address and a
            // refused one have different messages.
            EXPECT_EQ(mesajlar.value(0), *web ? U("Yalnızca http ve https ile başlayan web adresleri açılabilir.")
                                              : U("Kaydın web adresi girilmemiş"))
                << web;
        }
        b().edit();
        mesajlar.clear();
        tus(k->DBEdit5, Qt::Key_F3, Qt::ControlModifier);
        EXPECT_EQ(mesajlar.value(0), U("Öncelikle Banka kaydını tamamlayınız..."));
        // The refused delete also leaves the edit open, so what the user had entered is not thrown
        // away.
        EXPECT_EQ(b().state(), db::DataSetState::Edit);
    });
    EXPECT_EQ(sayi(QStringLiteral("BANKA")), 1);
}

} // namespace
