// The cheque/note movement form: the paper controls of each kind and side,
// the endorsement pick from the portfolio and its link in one transaction,
// the unlink and delete branches, the kind lock, the rate-0 refusal and the
// account card command.
#include "accounts/forms/K_CariU.h"
#include "finance/forms/F_CekSenAraU.h"
#include "finance/forms/K_CekSenHrkU.h"
#include "reporting/frame/ListeFormu.h"
#include "shell/mainwindow/ModGlobal.h"
#include "tests/finance/forms/FinansFormFixture.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolBar>

namespace {

using namespace finansfx;

// Opens the cheque/note movement form as the program does and checks the controls together with
// the stored movement and paper rows. The mode is passed in globals, so form() sets them, opens
// the form and runs the test body from a modal hook while the form is up. Account lookups go to a
// stub that answers with secilen, papers and saved movements are seeded with belge() and
// hareket(), and the portfolio pick is scripted by listede(). Message boxes are answered from
// cevap or cevaplar and their texts collected in mesajlar. TearDown puts the shared globals back.
class CekSenHrk : public FinansFormTest {
protected:
    // The two accounts differ on purpose: 3 (M1) keeps no currency balance, while 4 (T1) keeps one
    // in USD. Tests choose between them to get the local or the currency side of a rule.
    void SetUp() override {
        FinansFormTest::SetUp();
        calistir(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI, DVZKUL) VALUES "
                                "(3, 'M1', 'Acar Ltd', 'Ali', 'Acar', '0')"));
        calistir(U("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, DVZKUL, DVZBRM) VALUES (4, 'T1', 'Tedarik AŞ', '1', "
                   "'USD')"));
        // This is the program-wide currency setting. It shares its name with the DVZKUL column of
        // CARI, which holds the choice of one account.
        ayar("DVZKUL", QStringLiteral("1"));
        // The generators restart at 500 so that keys made by the form stay clear of the keys
        // seeded by hand, such as movement 7 and paper 50.
        calistir(QStringLiteral("ALTER SEQUENCE CARIHR_GEN RESTART WITH 500"));
        calistir(QStringLiteral("ALTER SEQUENCE CEKSENET_GEN RESTART WITH 500"));
        // secilen is read when the lookup runs, not when the stub is installed, so yeni() can
        // choose the account just before it presses the key.
        liste::secimler().CariAra = [this](const QString&) { return liste::Secim{secilen, {}}; };
    }
    void TearDown() override {
        // The lookup stub holds a pointer to this fixture, so it must be gone before the fixture
        // is destroyed.
        liste::secimler() = {};
        AcilacakCariKodu = AcilacakCariHrKodu = 0;
        CekKaydi = CekSecili = false;
        CariHrkKarttan = false;
        CekSenAraTipi = 0;
        FinansFormTest::TearDown();
    }
    // The form as the menu opens it ("Çek Kayıt" / "Senet Kayıt"), or on a saved movement.
    void form(bool cek, const std::function<void(TK_CekSenHrkF*)>& Is, double hareket = 0, double hesap = 0) {
        // Both flags select cheques over notes, and they must be set before FormuAc, since the
        // form is opened and closed inside that call.
        CekKaydi = cek;
        CekSecili = cek;
        // A movement key decides the way in: 7 opens the saved movement as if from the account
        // card, while the default 0 is the menu opening.
        CariHrkKarttan = hareket != 0;
        AcilacakCariKodu = hesap;
        AcilacakCariHrKodu = hareket;
        // kosdu proves that the body ran. Without it, a form that failed to open would skip every
        // check inside the hook and the test could still pass.
        bool kosdu = false;
        // The hook has to be registered before FormuAc, because control does not come back here
        // until the form has closed.
        testmodal::whenOpen<TK_CekSenHrkF>([&](TK_CekSenHrkF* k) {
            QApplication::setActiveWindow(k);
            EXPECT_TRUE(CekSenHrkAcik);
            Is(k);
            kosdu = true;
            cevap = mrNo;  // an unsaved row is dropped
            // The body may already have made the form close itself, as the account card command
            // does, so close() is called only on a form that is still visible.
            if (k->isVisible()) k->close();
        });
        anamenu::FormuAc(QStringLiteral("TK_CekSenHrkF"));
        EXPECT_TRUE(kosdu);
        // The open flag and the form pointer must both be cleared on closing, because several
        // tests open the form again in a loop within one process.
        EXPECT_FALSE(CekSenHrkAcik);
        EXPECT_EQ(K_CekSenHrkF, nullptr);
    }
    // Starts a movement on the given account: the stub is told which key to return, then F5 begins
    // the new row. A failed ASSERT leaves only this helper, so the caller's body would carry on.
    void yeni(TK_CekSenHrkF* k, double hesap) {
        secilen = hesap;
        tus(k->DBEditOZELKOD, Qt::Key_F5);
        ASSERT_EQ(hr().state(), db::DataSetState::Insert);
    }
    static TZtAdQuery& hr() { return D_Cari->CariHr_Ds; }
    // Clicks the real radio button instead of writing the field, so that the form's own click
    // handling runs. The index is the button's position, not the value it stores.
    static void sec(TsDBRadioGroup* g, int i) { g->findChildren<QRadioButton*>().at(i)->click(); }
    // The amounts imply a rate of 30: 1500 in local money is 50 USD. The giver M9 is neither test
    // account, so a receiver code found later cannot be mistaken for it, and the due date is fixed
    // so that it can be compared with the movement's VADE.
    void belge(double kod, const char* tur, const char* durum, const char* kpbDvz = "1") {
        calistir(QStringLiteral("INSERT INTO CEKSENET (BLCSKODU, EVRAK_TURU, EVRAK_DURUMU, EVRAK_NO, ODEME_GUNU, KPBDVZ, "
                                "KPB_TUTAR, DVZ_TUTAR, DVZBRM, GL_CRKODU, TEMINAT_MI) VALUES (?, ?, ?, 'C-77', '2027-01-31', ?, "
                                "1500, 50, 'USD', 'M9', '0')"),
                 {kod, U(tur), U(durum), QString::fromLatin1(kpbDvz)});
    }
    // A saved cheque movement of account 3 linked to paper Bag.
    void hareket(double kod, double bag, const char* taraf, const char* tip, const char* cirolandi) {
        // The row matches account 3 and the paper's 1500. A bag of 0 gives a movement without a
        // paper, and bag is not checked against CEKSENET, so a link to a paper that does not exist
        // can be seeded too.
        calistir(QStringLiteral("INSERT INTO CARIHR (BLCHKODU, BLCRKODU, CARIKODU, TARIHI, VADE, IS_TURU, TUTAR_TURU, "
                                "TUTAR, KPBDVZ, DVZKUL, DVZ_HSISLE, CEK_TIPI, CEK_BAGNO, CS_CIROLANDI, EVRAKNO) VALUES "
                                "(?, 3, 'M1', ?, ?, ?, ?, 1500, '1', '0', '0', ?, ?, ?, 'E1')"),
                 {kod, bugun, bugun, U("Çek"), QString::fromLatin1(taraf), U(tip), bag, QString::fromLatin1(cirolandi)});
    }
    // The portfolio list of the pick: Picked confirmed with "Bu Evrağı Ciro et", or closed.
    void listede(double Secilen, const std::function<void()>& Once = {}) {
        // This only arranges what will happen when the list opens, so it must be called before the
        // click that opens it. The arguments are captured by value because the hook runs after
        // this function has returned.
        testmodal::whenOpen<TF_CekSenAraF>([=, this](TF_CekSenAraF* l) {
            EXPECT_EQ(CekSenAraTipi, 2);
            EXPECT_TRUE(l->BitBtnCiro->isVisibleTo(l));
            // A key of 0 stands for a user who closes the list without picking.
            if (Secilen == 0) {
                l->close();
                return;
            }
            l->FiltreleExecute();
            // The confirm button acts on the current row, so the dataset is moved to the paper
            // first. When it is not listed, the failure is recorded and the list closed by hand,
            // because a list left open would keep the modal call waiting.
            if (!D_CekSen->CekSen_Ara_Ds.locate(QStringLiteral("BLCSKODU"), Secilen)) {
                ADD_FAILURE() << "not listed";
                l->close();
                return;
            }
            // Once runs when the paper is already listed but not yet confirmed. That is the gap in
            // which another user can change it or a write can be made to fail.
            if (Once) Once();
            cevaplar = {mrYes};
            QTest::mouseClick(l->BitBtnCiro, Qt::LeftButton);
        });
    }
    // Matches neither seeded account until yeni() sets it.
    double secilen = -1;
};

// On the credit side the paper is the customer's, so there is no choice to show and the button
// records a new one. On the debit side the user chooses between an own paper and a customer's, and
// only the customer's is picked from the portfolio. Cheques and notes follow the same pattern with
// their own radio group.
TEST_F(CekSenHrk, EachKindAndSideShowsItsChoiceAndItsPaperButton) {
    const struct {
        bool cek;
        const char* taraf;
        int secim;  // -1 none clicked, else the choice's button
        bool cekGrubu, senetGrubu;
        const char *tip, *ipucu, *tur;
        bool liste;  // the button picks from the portfolio
    } cases[] = {
        {true, "0", -1, false, false, "Müşteri Çeki", "Müşteri çeki kayıt", "MC", false},
        {true, "1", 0, true, false, "Kendi Çekim", "Kendi çek kaydım", "KC", false},
        {true, "1", 1, true, false, "Müşteri Çeki", "Müşteri çeki seç", "MC", true},
        {false, "0", -1, false, false, "Müşteri Senedi", "Müşteri senedi kayıt", "MS", false},
        {false, "1", 0, false, true, "Kendi Senedim", "Kendi senet kaydım", "KS", false},
        {false, "1", 1, false, true, "Müşteri Senedi", "Müşteri senedi seç", "MS", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ipucu);
        form(c.cek, [&](TK_CekSenHrkF* k) {
            EXPECT_EQ(k->ZTFormHeader1->Title(), c.cek ? U("Çek Kayıt") : U("Senet Kayıt"));
            EXPECT_FALSE(k->GroupBoxCekSen->isVisibleTo(k)) << "the menu starts without an account";
            yeni(k, 3);
            // a new movement starts on the debit side with the customer's paper
            EXPECT_EQ(s(hr(), "TUTAR_TURU"), QStringLiteral("1"));
            EXPECT_EQ(s(hr(), "CEK_TIPI"), c.cek ? U("Müşteri Çeki") : U("Müşteri Senedi"));
            EXPECT_TRUE(k->GroupBoxCekSen->isVisibleTo(k));
            // Turns the stored side into a button position: \"1\" (debit) is button 0 and \"0\"
            // (credit) is button 1.
            sec(k->DBRadioGroup2, c.taraf[0] == '1' ? 0 : 1);
            if (c.secim >= 0) sec(c.cek ? k->DBRadioCEK : k->DBRadioSENET, c.secim);
            EXPECT_EQ(k->DBRadioCEK->isVisibleTo(k), c.cekGrubu);
            EXPECT_EQ(k->DBRadioSENET->isVisibleTo(k), c.senetGrubu);
            EXPECT_EQ(s(hr(), "CEK_TIPI"), U(c.tip));
            EXPECT_EQ(k->BBCekKay->toolTip(), U(c.ipucu));
            mesajlar.clear();
            // The list will open inside the click below, so its hook has to be waiting. It closes
            // the list without a pick.
            if (c.liste) listede(0);
            QTest::mouseClick(k->BBCekKay, Qt::LeftButton);
            // The two-letter code is set on both paths, also where the message stops the user from
            // going on to the paper.
            EXPECT_EQ(CekSenTuru, QString::fromLatin1(c.tur));
            if (c.liste) {
                EXPECT_TRUE(mesajlar.isEmpty());
                EXPECT_EQ(f(hr(), "CEK_BAGNO").asFloat(), 0) << "nothing confirmed, nothing linked";
                EXPECT_EQ(hr().state(), db::DataSetState::Insert);
            } else {
                // The new row has an account but no other entries yet, so the form asks for the
                // movement to be completed before a paper can be recorded for it.
                EXPECT_EQ(mesajlar, QStringList{U("Lütfen Çek/Senet hareketini tamamlayınız...")});
            }
        });
    }
}

// One USD paper, worth 50 USD or 1500 in local money, is endorsed to two accounts. T1 keeps
// currency, so its movement is a currency one with DOVIZ 50. M1 does not, so its movement is local
// with DOVIZ 0. TUTAR is 1500 in both cases.
TEST_F(CekSenHrk, APickedForeignPaperIsLinkedInCurrencyOnlyToAnAccountThatKeepsIt) {
    const struct {
        double hesap;
        const char *kpbDvz, *dvzKul;
        double doviz;
        const char* alici;
    } cases[] = {{4, "0", "1", 50, "T1"}, {3, "1", "0", 0, "M1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alici);
        // Both tables are emptied for each case, because the queries below have no WHERE and rely
        // on there being a single row.
        calistir(QStringLiteral("DELETE FROM CARIHR"));
        calistir(QStringLiteral("DELETE FROM CEKSENET"));
        belge(50, "Müşteri Çeki", "Portföy", "0");
        form(true, [&](TK_CekSenHrkF* k) {
            yeni(k, c.hesap);
            listede(50);
            QTest::mouseClick(k->BBCekKay, Qt::LeftButton);
            // The pick alone saves the movement; no save key is pressed in this test.
            ASSERT_EQ(kalici(QStringLiteral("CARIHR")), 1) << mesajlar.join('|').toStdString();
            EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT CEK_BAGNO FROM CARIHR")).toDouble(), 50);
            EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT CS_CIROLANDI FROM CARIHR")).toString(), QStringLiteral("1"));
            EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT TUTAR FROM CARIHR")).toDouble(), 1500);
            EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT KPBDVZ FROM CARIHR")).toString(), QString::fromLatin1(c.kpbDvz));
            EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT DVZKUL FROM CARIHR")).toString(), QString::fromLatin1(c.dvzKul));
            EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT COALESCE(DOVIZ, 0) FROM CARIHR")).toDouble(), c.doviz);
            EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT VADE FROM CARIHR")).toDate(), QDate(2027, 1, 31));
            // The link has two ends: the movement carries the paper's key and the endorsed flag,
            // while the paper takes the new state and the receiver's code.
            EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT EVRAK_DURUMU FROM CEKSENET")).toString(), U("Ciro Edildi"));
            EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT GD_CRKODU FROM CEKSENET")).toString(), QString::fromLatin1(c.alici));
            EXPECT_EQ(kalici(QStringLiteral("CEKSENET")), 1) << "the movement wrote no paper of its own";
            // linked: the kind is locked and the button unlinks
            EXPECT_TRUE(k->BBBagSil->isVisibleTo(k));
            EXPECT_EQ(k->DBComboBox1->toolTip(),
                      U("Bu hareket ile ilgili Çek Senet kaydı var. Öncelikle Çek Senet Kaydını Siliniz..."));
            // The texts of the pick are dropped so that value(0) below is the message caused by
            // this click.
            mesajlar.clear();
            QTest::mouseClick(k->DBComboBox1, Qt::LeftButton);
            EXPECT_EQ(mesajlar.value(0), U("Bu Harekete ait Çek/Senet Kaydı var.\r\nÖncelikle Çek/Senet Kaydını Sil Butonu ile "
                                           "Evrak bağını çözünüz."));
        });
    }
}

// The link writes the movement and the paper together, so a refusal at the paper must undo the
// movement as well. One case has the paper endorsed by a second connection after it was listed,
// the other lets the engine reject the write.
TEST_F(CekSenHrk, ALinkRefusedAtThePaperLeavesTheMovementAndThePaperAsTheyWere) {
    enjekteHazirla(QStringLiteral("CEKSENET"));
    const struct {
        const char* ad;
        std::function<void()> once;
        const char* mesaj;
    } cases[] = {
        {"passed on by another user meanwhile",
         [this] {
             // A transaction of its own on the second connection, committed at once, leaves the
             // open list showing a state that is no longer true.
             db::Transaction tr(gorenBaglanti);
             tr.start();
             gorenBaglanti.scalar(U("UPDATE CEKSENET SET EVRAK_DURUMU = 'Ciro Edildi' WHERE BLCSKODU = 50"), {}, &tr);
             tr.commit();
         },
         "olmuş; ciro edilemez"},
        {"the engine refuses the paper's write", [this] { enjekte(QStringLiteral("CEKSENET"), true); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ad);
        // The switch is put off before seeding, so that the injected failure can strike only after
        // the once step turns it on.
        enjekte(QStringLiteral("CEKSENET"), false);
        calistir(QStringLiteral("DELETE FROM CEKSENET"));
        belge(50, "Müşteri Çeki", "Portföy");
        form(true, [&](TK_CekSenHrkF* k) {
            yeni(k, 3);
            // A marker text: finding it again afterwards shows that the user's typing survived the
            // refusal.
            f(hr(), "ACIKLAMA").setValue(QStringLiteral("yazilan"));
            listede(50, c.once);
            mesajlar.clear();
            QTest::mouseClick(k->BBCekKay, Qt::LeftButton);
            // The engine case pins no wording; for it only the state left behind is checked.
            if (c.mesaj) {
                EXPECT_TRUE(mesajlar.join('|').contains(U(c.mesaj))) << mesajlar.join('|').toStdString();
            }
            EXPECT_EQ(kalici(QStringLiteral("CARIHR")), 0);
            EXPECT_EQ(sayi(QStringLiteral("CARIHR")), 0);
            // The other user's update changes the state alone, so any receiver found here would
            // have been written by the refused link.
            EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT GD_CRKODU FROM CEKSENET")).toString(), QString());
            // the typed movement is still there, unlinked
            EXPECT_EQ(hr().state(), db::DataSetState::Insert);
            EXPECT_EQ(s(hr(), "ACIKLAMA"), QStringLiteral("yazilan"));
            // The link fields must be taken back in the open row too. If 50 stayed in CEK_BAGNO, a
            // later save would store a link to a paper that this movement never endorsed.
            EXPECT_EQ(f(hr(), "CEK_BAGNO").asFloat(), 0);
            EXPECT_NE(s(hr(), "CS_CIROLANDI"), QStringLiteral("1"));
        });
    }
}

// What the button does depends on the link. An endorsed movement gives its paper back to the
// portfolio after a Yes, a movement that recorded its paper deletes it, and that deletion is
// refused while the paper is endorsed on. If the paper no longer exists, the link is cleared
// without a question.
TEST_F(CekSenHrk, TheUnlinkButtonReleasesDeletesOrRefusesByThePaper) {
    const struct {
        const char *ad, *tur, *durum, *taraf, *tip, *cirolandi;
        bool belgeVar;
        int cevap_;
        const char* mesaj;
        const char* sonDurum;  // nullptr: the paper is gone
        bool bagli;            // the movement still carries paper 50
    } cases[] = {
        {"an endorsement released", "Müşteri Çeki", "Ciro Edildi", "1", "Müşteri Çeki", "1", true, mrYes,
         "Çek/Senet bağlantısı koparılacak emin misiniz?", "Portföy", false},
        {"the release declined", "Müşteri Çeki", "Ciro Edildi", "1", "Müşteri Çeki", "1", true, mrNo,
         "Çek/Senet bağlantısı koparılacak emin misiniz?", "Ciro Edildi", true},
        {"a received paper deleted", "Müşteri Çeki", "Portföy", "0", "Müşteri Çeki", "0", true, mrYes,
         "Çek Senet Kayıdı silinecek Emin misiniz?", nullptr, false},
        {"a received paper passed on by another movement", "Müşteri Çeki", "Ciro Edildi", "0", "Müşteri Çeki", "0", true,
         mrYes, "Bu Çek/Senet Kaydı cirolanmış. Öncelikle Bu Çek/Senet in Ciro bağını koparmanız gerekmektedir.",
         "Ciro Edildi", true},
        {"an own paper deleted", "Kendi Çekim", "Ödenmedi", "1", "Kendi Çekim", "0", true, mrYes,
         "Çek Senet Kayıdı silinecek Emin misiniz?", nullptr, false},
        {"a paper gone already", "Kendi Çekim", "Ödenmedi", "1", "Kendi Çekim", "0", false, mrYes, nullptr, nullptr,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ad);
        calistir(QStringLiteral("DELETE FROM CARIHR"));
        calistir(QStringLiteral("DELETE FROM CEKSENET"));
        // Without a paper row, the movement below still points at key 50, which is the state after
        // the paper has been removed elsewhere.
        if (c.belgeVar) belge(50, c.tur, c.durum);
        // An endorsed paper also names its receiver, so the seed is completed to look like one the
        // program has endorsed.
        if (c.belgeVar && QString::fromLatin1(c.durum) == QLatin1String("Ciro Edildi"))
            calistir(QStringLiteral("UPDATE CEKSENET SET GD_CRKODU = 'M1' WHERE BLCSKODU = 50"));
        hareket(7, 50, c.taraf, c.tip, c.cirolandi);
        form(true, [&](TK_CekSenHrkF* k) {
            // The form was opened on saved movement 7, so no new row is started here.
            ASSERT_EQ(f(hr(), "BLCHKODU").asFloat(), 7);
            EXPECT_TRUE(k->BBBagSil->isVisibleTo(k));
            // The button has two wordings: a flag of '1' offers to break the link, anything else
            // to delete the paper.
            EXPECT_EQ(k->BBBagSil->toolTip(),
                      QString::fromLatin1(c.cirolandi)[0] == u'1' ? U("Çek/Senet Bağını kopar") : U("Çek/Senet kaydını sil"));
            mesajlar.clear();
            // The case of the paper passed on queues a Yes as well, so it is the form's rule and
            // not the answer that keeps that paper.
            cevaplar = {c.cevap_};
            QTest::mouseClick(k->BBBagSil, Qt::LeftButton);
            if (c.mesaj) {
                EXPECT_EQ(mesajlar.value(0), U(c.mesaj));
            } else {
                EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
            }
            // A deleted paper gives no row and so a null value, which is how the test tells it
            // from a paper that merely changed state.
            const QVariant durum = kaliciDeger(QStringLiteral("SELECT EVRAK_DURUMU FROM CEKSENET WHERE BLCSKODU = 50"));
            if (c.sonDurum) {
                EXPECT_EQ(durum.toString(), U(c.sonDurum));
            } else {
                EXPECT_TRUE(durum.isNull()) << durum.toString().toStdString();
            }
            // A cleared link may be stored as null or 0. COALESCE turns both into 0, so one
            // comparison with 50 covers them.
            const double bag = kaliciDeger(QStringLiteral("SELECT COALESCE(CEK_BAGNO, 0) FROM CARIHR WHERE BLCHKODU = 7")).toDouble();
            EXPECT_EQ(bag == 50, c.bagli) << bag;
            if (QString::fromLatin1(c.sonDurum ? c.sonDurum : "") == U("Portföy") && !c.bagli) {
                EXPECT_TRUE(kaliciDeger(QStringLiteral("SELECT GD_CRKODU FROM CEKSENET WHERE BLCSKODU = 50")).isNull());
                EXPECT_FALSE(k->BBBagSil->isVisibleTo(k));
            }
        }, 7, 3);
    }
}

// A local amount kept on a currency balance is divided by the rate: 900 at 30 gives 30 USD. At a
// rate of 0 the conversion yields 0, and a save would then book a movement with no currency value,
// so it is refused.
TEST_F(CekSenHrk, ALocalAmountHeldOnTheCurrencyBalanceIsRefusedAtARateOfZero) {
    form(true, [&](TK_CekSenHrkF* k) {
        yeni(k, 4);
        // Button 1 is the credit side, which makes this a cheque received from the customer. That
        // is why the save at the end also creates a customer's cheque.
        sec(k->DBRadioGroup2, 1);
        f(hr(), "DVZKUL").setValue(QStringLiteral("1"));
        f(hr(), "DVZBRM").setValue(QStringLiteral("USD"));
        f(hr(), "DVZ_HSISLE").setValue(QStringLiteral("1"));
        // Both rates get the same value, so the result does not depend on whether the buying or
        // the selling rate is used.
        f(hr(), "DVZ_ALIS").setValue(0.0);
        f(hr(), "DVZ_SATIS").setValue(0.0);
        f(hr(), "TUTAR").setValue(900.0);
        k->KurlaCarp();
        EXPECT_EQ(f(hr(), "DOVIZ").asFloat(), 0) << "a rate of 0 converts to 0";
        mesajlar.clear();
        // Alt+F2 is the save command.
        tus(k->DBEditOZELKOD, Qt::Key_F2, Qt::AltModifier);
        EXPECT_TRUE(mesajlar.join('|').contains(U("kuru 0 olduğu için"))) << mesajlar.join('|').toStdString();
        // After the refusal the row stays open for correction and neither table has been written.
        // The same row is saved below once the rate is right.
        EXPECT_EQ(hr().state(), db::DataSetState::Insert);
        EXPECT_EQ(kalici(QStringLiteral("CARIHR")), 0);
        EXPECT_EQ(kalici(QStringLiteral("CEKSENET")), 0);
        // at the day's rate it saves with its received paper
        f(hr(), "DVZ_ALIS").setValue(30.0);
        f(hr(), "DVZ_SATIS").setValue(30.0);
        k->KurlaCarp();
        // 900 / 30 = 30.
        EXPECT_EQ(f(hr(), "DOVIZ").asFloat(), 30);
        tus(k->DBEditOZELKOD, Qt::Key_F2, Qt::AltModifier);
        // One save writes the movement and the paper; the test seeds no paper itself.
        EXPECT_EQ(kalici(QStringLiteral("CARIHR")), 1) << mesajlar.join('|').toStdString();
        EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT EVRAK_TURU FROM CEKSENET")).toString(), U("Müşteri Çeki"));
    });
}

// "Cari Aç" on a saved movement: refused while the row is edited; else the
// account card opens on the movement's account and Yes takes the card's
// values into the movement, stored with its save. Under the account card the
// command goes back down to it; without the card right it is hidden.
TEST_F(CekSenHrk, TheAccountCommandOpensTheCardAndTakesItsValuesOrReturnsToTheCardBeneath) {
    // the card alone: the whole module leaves its report values registered
    anamenu::FormKaydet(QStringLiteral("TK_CariF"), ZtFormClassOf<TK_CariF>());
    // The seeded movement holds only the account's key and code, so the name, group and special
    // code checked later can only have come from the card.
    calistir(QStringLiteral("UPDATE CARI SET UNVANI = 'Acar Yeni Ltd', GRUBU = 'TOPTAN', OZEL_KOD = 'OK1' WHERE BLCRKODU = 3"));
    hareket(7, 0, "1", "Kendi Çekim", "0");
    calistir(QStringLiteral("UPDATE CARIHR SET TAKSIT = '0' WHERE BLCHKODU = 7"));  // not an instalment
    // These globals are not reset by TearDown, and an ASSERT can leave the test early, so a scope
    // guard restores them on every way out.
    const auto geri = qScopeGuard([] {
        CariKartAcik = FormZinciriKapat = false;
        CariFormHedef = 0;
        AktifKullanici = QStringLiteral("Yetkili");
    });
    // The command is an action, not a button, so the widget to click is looked up in the toolbar.
    // The result is null when the toolbar or its widget is not there.
    const auto dugmesi = [](TK_CekSenHrkF* k) {
        auto* arac = k->findChild<QToolBar*>(QStringLiteral("ToolBar1"));
        return arac ? arac->widgetForAction(k->CariAc) : nullptr;
    };
    bool kart = false;
    form(true, [&](TK_CekSenHrkF* k) {
        ASSERT_EQ(f(hr(), "BLCHKODU").asFloat(), 7);
        QWidget* d = dugmesi(k);
        ASSERT_TRUE(d && d->isVisible());
        // Being in edit state is enough for the refusal, even with nothing changed. The cancel()
        // below returns the row to browse so that the second click can go through.
        hr().edit();
        mesajlar.clear();
        QTest::mouseClick(d, Qt::LeftButton);
        EXPECT_EQ(mesajlar, QStringList{U("Lütfen Çek/Senet hareket kaydını tamamlayınız")});
        hr().cancel();
        testmodal::whenOpen<TK_CariF>([&](TK_CariF* c) {
            kart = s(D_Cari->Cari_Ds, "CARIKODU") == QStringLiteral("M1");
            // The card is closed by reject(), and the question still follows, so taking over the
            // values does not depend on the card being accepted.
            c->reject();
        });
        mesajlar.clear();
        cevaplar = {mrYes};
        QTest::mouseClick(d, Qt::LeftButton);
        EXPECT_TRUE(kart) << "the card on the movement's account";
        EXPECT_EQ(mesajlar.value(0), U("Yeni değerler aktarılsın mı?"));
        // Yes only fills the movement and leaves it in edit state. The values reach the table with
        // the Alt+F2 below.
        ASSERT_EQ(hr().state(), db::DataSetState::Edit);
        EXPECT_EQ(f(hr(), "BLCHKODU").asFloat(), 7) << "still the movement it started on";
        tus(k->DBEditOZELKOD, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(hr().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    }, 7, 3);
    // ADSOYAD is built from the card's ADI and SOYADI, Ali and Acar. In SQL, joining a null gives
    // null, so one missing value would fail the whole comparison.
    EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT UNVANI || '|' || ADSOYAD || '|' || GRUBU || '|' || OZEL_KOD FROM CARIHR "
                                         "WHERE BLCHKODU = 7"))
                  .toString(),
              QStringLiteral("Acar Yeni Ltd|Ali Acar|TOPTAN|OK1"));
    // shown over the account card: back to it, no second card
    CariKartAcik = true;
    // No hook for the account card is registered this time, because the command is expected to go
    // back and not to open one.
    form(true, [&](TK_CekSenHrkF* k) {
        QTest::mouseClick(dugmesi(k), Qt::LeftButton);
        EXPECT_FALSE(k->isVisible()) << "the form closes for the card beneath";
        EXPECT_TRUE(FormZinciriKapat);
        EXPECT_EQ(CariFormHedef, 11) << "back to the card, none opened";
    }, 7, 3);
    // Cleared before the next opening, which would otherwise still count as lying over an account
    // card.
    CariKartAcik = FormZinciriKapat = false;
    CariFormHedef = 0;
    // staff without the card right
    AktifKullanici = QStringLiteral("ali");
    form(true, [&](TK_CekSenHrkF* k) {
        EXPECT_FALSE(k->CariAc->isVisible());
        // With the button hidden there is nothing to click, so the action is triggered directly.
        // The form must stay open and no target may be set.
        k->CariAc->trigger();
        EXPECT_TRUE(k->isVisible());
        EXPECT_EQ(CariFormHedef, 0) << "no account card on the way";
    }, 7, 3);
}

} // namespace
