// The account card: the new-account road, the duplicate questions, the copy,
// the card right wherever the card opens, and the quick window's balances.
#include "accounts/forms/A_HizliCariU.h"
#include "accounts/forms/K_CariHrkU.h"
#include "accounts/forms/K_CariU.h"
#include "shell/settings/AyarVarsayilan.h"
#include "tests/accounts/forms/CariFormFixture.h"
#include "tests/support/GridMetni.h"
#include "tests/support/Sablonlar.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

using carifx::CariFormTest;

// Adds nothing to the shared fixture. Most tests queue their steps with sonra and then call
// CariKartiAc, which stays inside the modal card until a step closes it; what was seen inside is
// kept in local variables or read back from the database.
class CariKart : public CariFormTest {};

// Types a code and a title as a user would, saves through the action and closes. The row count
// then proves that closing did not store the card a second time.
TEST_F(CariKart, ANewAccountGetsItsCodeInCapitalsAndIsSavedOnce) {
    sonra([&] {
        auto* k = testmodal::active<TK_CariF>();
        ASSERT_TRUE(k);
        EXPECT_EQ(c->Cari_Ds.state(), db::DataSetState::Insert);
        k->DBEdit16->setFocus();
        QTest::keyClicks(k->DBEdit16, QStringLiteral("abci"));
        // Turkish capitals: the small dotted i becomes "İ", not the plain "I" that a
        // language-neutral conversion gives.
        EXPECT_EQ(k->DBEdit16->text(), QString::fromUtf8("ABCİ"));
        k->DBEdit3->setFocus();
        QTest::keyClicks(k->DBEdit3, QStringLiteral("Deniz Ltd"));
        k->Kaydet->trigger();  // Alt+F2 inside the edit
        EXPECT_EQ(c->Cari_Ds.state(), db::DataSetState::Browse);
        k->close();
    });
    ASSERT_TRUE(carif::CariKartiAc(true));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM CARI")).toInt(), 1);
    EXPECT_EQ(sql(QStringLiteral("SELECT CARIKODU FROM CARI")).toString(), QString::fromUtf8("ABCİ"));
    EXPECT_EQ(sql(QStringLiteral("SELECT UNVANI FROM CARI")).toString(), QStringLiteral("Deniz Ltd"));
    // The flag that marks an open card must be cleared on closing.
    EXPECT_FALSE(CariKartAcik);
}

// Moves the fixture's connection to a newly built demo database and saves a card with just a code
// and a title, to prove that the default settings alone do not make a save fail.
TEST_F(CariKart, TheFirstCardOfAFreshDemoFolderSavesWithTheDefaultSettings) {
    const QString veri = dir.filePath(QStringLiteral("Demo"));
    ASSERT_TRUE(DemoVerisiKur(veri, testdb::sablonKlasoru(dir.path()), 2026));
    // The settings are closed before the connection is cut and reopened after the new one is made,
    // so that the card reads the demo database's settings and not those of the fixture.
    g->Ayar_Ds.close();
    g->Lumora_DB.disconnect();
    g->Lumora_DB.setParam(QStringLiteral("Database"), veri + QStringLiteral("/DEMO/2026/LUMORA.FDB"));
    g->Lumora_DB.connect();
    g->Ayar_Ds.open();
    mesajlar.clear();
    bool dovizli = false;
    sonra([&] {
        auto* k = testmodal::active<TK_CariF>();
        ASSERT_TRUE(k);
        // Read as soon as the card opens, before any typing, so it shows the starting value and
        // not the effect of an entry.
        dovizli = k->DBCheckDVZKUL->isChecked();
        k->DBEdit16->setFocus();
        QTest::keyClicks(k->DBEdit16, QStringLiteral("C001"));
        k->DBEdit3->setFocus();
        QTest::keyClicks(k->DBEdit3, QStringLiteral("Ilk Musteri"));
        k->Kaydet->trigger();
        EXPECT_EQ(c->Cari_Ds.state(), db::DataSetState::Browse);
        k->close();
    });
    ASSERT_TRUE(carif::CariKartiAc(true));
    EXPECT_TRUE(dovizli) << "the currency system is on, the card starts keeping currency";
    EXPECT_EQ(mesajlar, QStringList()) << "nothing refused";
    // Neither the tick nor USD was entered by the test; both must come from the defaults and reach
    // the stored row.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM CARI WHERE CARIKODU = 'C001' AND DVZKUL = '1' AND DVZBRM = 'USD'"))
                  .toInt(),
              1);
}

// First both questions are answered with yes and the duplicate is stored; then the tax number's
// question is answered with no and the save stops. The messages are counted, because a check that
// runs on leaving a field could run again in the save.
TEST_F(CariKart, EachDuplicateIsAskedOnceAndANewAccountFindsAnExistingCode) {
    kart("K1", "Eski", {{"VERGI_NO", "1234567890"}});
    cevap = mrYes;
    sonra([&] {
        auto* k = testmodal::active<TK_CariF>();
        ASSERT_TRUE(k);
        k->DBEdit16->setFocus();
        // Typed in small letters; the edit turns it into "K1", which matches the existing account.
        QTest::keyClicks(k->DBEdit16, QStringLiteral("k1"));
        k->DBEdit3->setFocus();  // leaving the code asks
        QTest::keyClicks(k->DBEdit3, QStringLiteral("Yeni"));
        k->DBEdit7->setFocus();
        QTest::keyClicks(k->DBEdit7, QStringLiteral("1234567890"));
        k->Kaydet->trigger();  // the tax number's question inside the save, once
        k->close();
    });
    // Cleared after the account above was stored and before the card opens, so the counts below
    // cover this card alone.
    mesajlar.clear();
    ASSERT_TRUE(carif::CariKartiAc(true));
    EXPECT_EQ(mesajlar.filter(QStringLiteral("Bu cari kodu ile daha önce")).size(), 1) << mesajlar.join('|').toStdString();
    EXPECT_EQ(mesajlar.filter(QStringLiteral("Bu vergi nolu cari")).size(), 1);
    // "Yes" allows the duplicate, so the old and the new account now both exist.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM CARI")).toInt(), 2);

    // "No" to the question cancels the save and keeps the edits
    cevap = mrNo;
    sonra([&] {
        auto* k = testmodal::active<TK_CariF>();
        ASSERT_TRUE(k);
        k->DBEdit3->setFocus();
        QTest::keyClicks(k->DBEdit3, QStringLiteral("Ucuncu"));
        k->sDBEdit1->setFocus();
        k->DBEdit7->setFocus();
        QTest::keyClicks(k->DBEdit7, QStringLiteral("1234567890"));
        k->Kaydet->trigger();
        // The refused save leaves the new row pending with its edits. It is then cancelled, so
        // that closing the card finds nothing to save.
        EXPECT_EQ(c->Cari_Ds.state(), db::DataSetState::Insert);
        c->Cari_Ds.cancel();
        k->close();
    });
    ASSERT_TRUE(carif::CariKartiAc(true));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM CARI")).toInt(), 2);
}

// The source is given values that belong to that one record, such as its code, approval and
// points, beside ordinary ones such as the phone number. The copy must keep the second kind and
// drop the first.
TEST_F(CariKart, ACopyLeavesTheRecordFieldsAndThePointsEmpty) {
    const double kod = kart("K1", "Kaynak", {{"TOPLAMALISVERIS", 900.0}, {"TOPLAMPUAN", 45.0}, {"ONAY_KODU", "OK1"},
                                             {"TEL1", "555"}, {"BLRSKODU", 7.0}});
    // The user names are written straight to the table, so the account is loaded again below for
    // the dataset to see them.
    calistir(QStringLiteral("UPDATE CARI SET KAYDEDEN='veli', DUZENLEYEN='ayse' WHERE BLCRKODU=?"), {kod});
    ASSERT_TRUE(carif::CariYukle(kod));
    // The card is built but not shown; the copy needs only the current account in the dataset.
    TK_CariF k;
    k.KopyalaExecute();
    TZtAdQuery& d = c->Cari_Ds;
    ASSERT_EQ(d.state(), db::DataSetState::Insert);
    EXPECT_EQ(s(d, "TEL1"), "555");
    EXPECT_EQ(s(d, "UNVANI"), "Kaynak");
    for (const char* n : {"BLCRKODU", "CARIKODU", "DUZENLEYEN", "ONAY_KODU", "TOPLAMALISVERIS", "TOPLAMPUAN"})
        EXPECT_TRUE(f(d, n).isNull() || f(d, n).asString().isEmpty()) << n;
    // The new row may already carry the name of the user making the copy, so the check is only
    // that it is not the source's.
    EXPECT_NE(s(d, "KAYDEDEN"), "veli");
    EXPECT_FALSE(f(d, "BLRSKODU").asFloat() > 0);
    EXPECT_TRUE(mesajlar.last().startsWith(QStringLiteral("K1 Cari kaydı yeni bir kayıt olarak kopyalandı.")));
    d.cancel();
    // The copy was a pending row in the dataset, so after the cancel the source is still the only
    // account stored.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM CARI")).toInt(), 1);
}

// The right is checked on two roads to the card: the direct opening and the card action of the
// movement entry.
TEST_F(CariKart, NoCardIsReachedWithoutTheRight) {
    const double kod = kart("K1", "Yetki");
    AktifKullanici = QStringLiteral("ali");  // a staff member without CARI_GOR
    // Loading the account works without the right, so the refusal below comes from opening the
    // card and not from a missing record.
    ASSERT_TRUE(carif::CariYukle(kod));
    mesajlar.clear();
    EXPECT_FALSE(carif::CariKartiAc());
    EXPECT_EQ(mesajlar.value(0), QString::fromUtf8("Cari Modülü Yetkiniz olmadığı için Cari Kartı tanımlayamazsınız..."));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // the movement entry's card action is off and takes no shortcut
    auto* form = qobject_cast<TK_CariHrkF*>(anaf::GizliForm(QStringLiteral("TK_CariHrkF")));
    ASSERT_TRUE(form);
    // Marks the entry as opened for the account already loaded, not from the menu.
    CariHrkKarttan = true;
    bool kapali = false;
    sonra([&] {
        kapali = !form->CariKarti->isEnabled();
        // The handler is called directly although its action is disabled: it has to refuse by
        // itself as well. Were a card to open, this call would block inside it.
        form->CariKartiExecute();
        EXPECT_FALSE(CariKartAcik);
        form->close();
    });
    carif::CariHrkGoster();
    EXPECT_TRUE(kapali);
}

// Two accounts are read in one opening of the window: L1 with plain local movements, then U1,
// typed over it, whose balance mixes local money and USD.
TEST_F(CariKart, TheQuickWindowShowsLocalAndCurrencyBalances) {
    ayar("DVZKUL", "1");
    calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE, ALIS, SATIS) VALUES (1, 'USD', 29, 30)"));
    const double yerel = kart("L1", "Yerel");
    hareket(yerel, "1", 1500);
    hareket(yerel, "0", 500);
    const double dvz = kart("U1", "Dolarli", {{"DVZKUL", "1"}, {"DVZBRM", "USD"}});
    hareket(dvz, "1", 100);
    // 50 USD on the credit side. KPB_ATUT is 0, so the row adds nothing to the local balance and
    // enters the general balance through the currency.
    hareket(dvz, "0", 1500, {{"DVZKUL", "1"}, {"DVZ_HSISLE", "1"}, {"DVZBRM", "USD"}, {"DOVIZ", 50.0},
                             {"DVZ_ATUT", 50.0}, {"KPB_ATUT", 0.0}});
    QString yan, genelYan;
    QStringList basliklar;
    double borc = 0, alacak = 0, bakiye = 0, genel = 0;
    sonra([&] {
        auto* q = testmodal::active<TA_HizliCariF>();
        ASSERT_TRUE(q);
        // The figures of L1 are taken first, because the new code below reloads the same boxes.
        borc = q->EditBorc->Value();
        alacak = q->EditAlacak->Value();
        bakiye = q->EditBakiye->Value();
        yan = q->LabelBTR->text();
        q->EditCARIKODU->setText(QStringLiteral("u1"));
        q->EditCARIKODUKeyPress();
        genel = q->EditGBakiye->Value();
        genelYan = q->LabelGBTR->text();
        basliklar = gridfx::basliklar(*q->GridDvz);
        q->reject();
    });
    HizliCariGoster(QStringLiteral("L1"));
    EXPECT_EQ(borc, 1500.0);
    EXPECT_EQ(alacak, 500.0);
    EXPECT_EQ(bakiye, 1000.0);
    EXPECT_EQ(yan, QString::fromUtf8("Borç"));
    // 50 USD at the selling rate of 30 is 1500 credit; less the 100 local debit, 1400 credit
    // remains. At the buying rate of 29 it would be 1350.
    EXPECT_EQ(genel, 1400.0);
    EXPECT_EQ(genelYan, QStringLiteral("Alacak"));
    EXPECT_EQ(basliklar, QString::fromUtf8("Simge|Toplam Brç.|Toplam Alc.|Toplam Bky.|B/A/S|Döviz Kuru|KPB Karşılığı").split('|'));
    EXPECT_FALSE(HizliCariAcik);
}

} // namespace

namespace {

// Calls the card's handlers on a card that is not shown: the title look-up in the local firm list,
// the mailbox list, and the checks made on leaving the group box.
TEST_F(CariKart, TheTitleLookUpNotesAndTheGroupAndSubGroupChecks) {
    calistir(QStringLiteral("INSERT INTO EFATURA_FIRMA (BLKODU, VERGI_NO, TICARI_UNVANI, POSTA_KUTUSU) VALUES "
                            "(1, '1111111111', 'Kayitli AS', 'urn:mail:pk@x')"));
    calistir(QStringLiteral("INSERT INTO CARIGRUP (BLCGKODU, GRUP_ADI) VALUES (1, 'TOPTAN')"));
    calistir(QStringLiteral("INSERT INTO CARIGRUP2 (BLC2KODU, BLCGKODU, GRUP_ADI, GRUP_ADI2) VALUES (1, 1, 'BOLGE1', 'TOPTAN')"));
    const double kod = kart("K1", "Deneme");
    ASSERT_TRUE(carif::CariYukle(kod));
    TK_CariF k;
    TZtAdQuery& d = c->Cari_Ds;
    const struct {
        const char* vergi;
        // The underscore is needed: "not" is an operator word in C++ and cannot be a name.
        QString not_;
        const char* unvan;
    } cases[] = {
        {"", QString::fromUtf8("Vergi No/TC Kimlik No alanlarından birisi girilmelidir!"), "Deneme"},
        {"2222222222", QString::fromUtf8("\"2222222222\" nolu firma GIB kayıtlarında bulunamadı!"), "Deneme"},
        {"1111111111", QString::fromUtf8("Ticari Unvanı GIB'ten aktarıldı!."), "Kayitli AS"},
    };
    // Each case edits the stored record and cancels afterwards, so each starts from the title
    // "Deneme". A failed look-up must leave that title as it was.
    for (const auto& t : cases) {
        d.edit();
        f(d, "VERGI_NO").setValue(QString::fromLatin1(t.vergi));
        mesajlar.clear();
        k.UnvanGIBdenAl();
        EXPECT_EQ(mesajlar.value(0), t.not_) << t.vergi;
        EXPECT_EQ(s(d, "UNVANI"), QString::fromLatin1(t.unvan));
        d.cancel();
    }
    k.PostaKutusuDoldur();  // the local list answers while the registry query is off
    d.edit();
    f(d, "VERGI_NO").setValue(QStringLiteral("1111111111"));
    k.PostaKutusuDoldur();
    // The default entry comes first, so the mailbox found for the tax number is the second item.
    EXPECT_EQ(k.DBComboPOSTAKUTUSU->itemText(0), QString::fromUtf8("Varsayılan"));
    EXPECT_EQ(k.DBComboPOSTAKUTUSU->itemText(1), QStringLiteral("urn:mail:pk@x"));
    // a group that does not exist, answered "No", empties the group; a sub-group
    // not of the chosen group becomes " "
    cevap = mrNo;
    f(d, "GRUBU").setValue(QStringLiteral("YOK"));
    f(d, "ALTGRUP").setValue(QStringLiteral("BOLGE1"));
    // The group is unknown and the answer is no, so the group is emptied; "BOLGE1" then belongs to
    // no chosen group and is replaced by a space.
    k.DBComboBox1Exit();
    EXPECT_TRUE(s(d, "GRUBU").isEmpty());
    EXPECT_EQ(s(d, "ALTGRUP"), QStringLiteral(" "));
    // The corrections are made in the pending edit and must not post or cancel it.
    EXPECT_TRUE(d.editing());
    // The group is found although typed in small letters, so its sub-group stays.
    f(d, "GRUBU").setValue(QStringLiteral("toptan"));
    f(d, "ALTGRUP").setValue(QStringLiteral("BOLGE1"));
    k.DBComboBox1Exit();
    EXPECT_EQ(s(d, "ALTGRUP"), QStringLiteral("BOLGE1"));
    d.cancel();
}

// SiraliErisim moves through the open account list, 2 for the next row and 1 for the previous one,
// and loads the account it lands on. At either end it gives a message and does not wrap round.
TEST_F(CariKart, SequentialAccessStopsAtTheEndOfTheList) {
    kart("K1", "Bir");
    const double son = kart("K2", "Iki");
    TZtAdQuery& l = c->Cari_Ara2_Ds;
    l.setSql(QStringLiteral("SELECT * FROM CARI ORDER BY BLCRKODU"));
    l.open();
    // On the last row the dataset does not yet know that it is at the end. The first step forward
    // finds that out, and the second can then give the message.
    l.last();
    CariListesiAcik = true;
    TK_CariF k;
    k.SiraliErisim(2);  // next on the last row: reloads the same account
    EXPECT_EQ(f(c->Cari_Ds, "BLCRKODU").asFloat(), son);
    mesajlar.clear();
    k.SiraliErisim(2);  // again: only informs
    EXPECT_EQ(mesajlar.value(0), QString::fromUtf8("Şu an son kayıttasınız..."));
    // The extra prior brings the list to its beginning, so one step back is enough for the message
    // here.
    l.first();
    l.prior();
    mesajlar.clear();
    k.SiraliErisim(1);
    EXPECT_EQ(mesajlar.value(0), QString::fromUtf8("Şu an ilk kayıttasınız..."));
}

// First the entry form opens the card on top of itself, and the card's own button for the entry
// form must lead back to the one underneath. Then a card is closed with an edit that cannot be
// saved, and must stay open.
TEST_F(CariKart, TheCardOpenedFromTheEntryFormReturnsToItAndARefusedSaveKeepsTheCard) {
    const double kod = kart("K1", "Zincir");
    ASSERT_TRUE(carif::CariYukle(kod));
    CariHrkKarttan = true;
    bool geriDondu = false;
    int kartlar = 0;
    // kartlar tells the two visits to the entry form apart: at 0 the card is opened from it, and
    // after the card has been seen the form is closed.
    std::function<void()> adim = [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (auto* k = qobject_cast<TK_CariF*>(m)) {
            ++kartlar;
            k->CariHrGiris->trigger();  // "Cr.Hrk.Grş." with the entry form underneath
            return;
        }
        auto* h = qobject_cast<TK_CariHrkF*>(m);
        if (!h) return;
        if (kartlar == 0) {
            // Queued first, because CariKartiExecute returns only when the card has closed; the
            // queued step is what closes it.
            sonra(adim);
            h->CariKartiExecute();
            // Read right after the card returns: the same form must be on top again, not a second
            // one.
            geriDondu = QApplication::activeModalWidget() == h;
            sonra(adim);
            return;
        }
        h->close();
    };
    cevap = mrNo;  // "Yeni değerler aktarılsın mı?"
    sonra(adim);
    carif::CariHrkGoster();
    EXPECT_EQ(kartlar, 1);
    EXPECT_TRUE(geriDondu);
    EXPECT_FALSE(CariKartAcik);

    // closing with an edit whose save is refused keeps the card and the edit
    ASSERT_TRUE(carif::CariYukle(kod));
    bool kaldi = false;
    sonra([&] {
        auto* k = testmodal::active<TK_CariF>();
        ASSERT_TRUE(k);
        TZtAdQuery& d = c->Cari_Ds;
        d.edit();
        // An empty title is what makes the save fail after the question is answered with yes.
        f(d, "UNVANI").setValue(QString());
        cevap = mrYes;  // "Kart üzerindeki değişiklikleri kaydetmek ister misiniz?"
        k->close();
        kaldi = k->isVisible() && d.editing();
        // The edit is given up before the second close, which then has nothing to ask and lets the
        // card go.
        d.cancel();
        k->close();
    });
    carif::CariKartiAc();
    EXPECT_TRUE(kaldi);
}

} // namespace

namespace {

// A save refused for a missing currency puts the focus on the currency box. The user must still be
// able to leave that box empty, untick the currency and save, without a question that sends the
// focus back.
TEST_F(CariKart, AfterARefusedSaveTheEmptyCurrencyLetsTheFocusGoAndTheBoxCanBeUnticked) {
    ayar("DVZKUL", "1");
    cevap = mrNo;
    bool kaydedildi = false;
    QStringList cikista;
    sonra([&] {
        auto* k = testmodal::active<TK_CariF>();
        ASSERT_TRUE(k);
        k->DBEdit16->setFocus();
        QTest::keyClicks(k->DBEdit16, QStringLiteral("D1"));
        QTest::keyClick(k->DBEdit16, Qt::Key_Tab);
        k->DBEdit3->setFocus();
        QTest::keyClicks(k->DBEdit3, QStringLiteral("Dovizli"));
        // The currency controls are on the second page, which has to be in front before they can
        // be clicked or take the focus.
        k->PageControl1->setCurrentWidget(k->TabSheet2);
        if (!k->DBCheckDVZKUL->isChecked()) QTest::mouseClick(k->DBCheckDVZKUL, Qt::LeftButton);
        ASSERT_TRUE(k->DBCheckDVZKUL->isChecked());
        mesajlar.clear();
        k->Kaydet->trigger();  // refused: the box is ticked, no currency
        // Lets the queued events run, so that a focus change requested by the refused save has
        // happened before it is checked.
        bekle();
        EXPECT_EQ(c->Cari_Ds.state(), db::DataSetState::Insert);
        EXPECT_TRUE(k->DBComboDOVIZ->hasFocus());
        // out of the empty currency onto the box: no question, no way back
        mesajlar.clear();
        // One click does two things: it takes the focus out of the empty currency box, which runs
        // that box's exit check, and then it clears the tick.
        QTest::mouseClick(k->DBCheckDVZKUL, Qt::LeftButton);
        bekle();
        cikista = mesajlar;
        EXPECT_FALSE(k->DBComboDOVIZ->hasFocus());
        EXPECT_FALSE(k->DBCheckDVZKUL->isChecked());
        k->Kaydet->trigger();
        kaydedildi = c->Cari_Ds.state() == db::DataSetState::Browse;
        k->close();
    });
    ASSERT_TRUE(carif::CariKartiAc(true));
    EXPECT_TRUE(cikista.filter(QStringLiteral("Para Birimi Mevcut Değil")).isEmpty()) << cikista.join('|').toStdString();
    EXPECT_TRUE(kaydedildi);
    // The stored "0" shows that the untick reached the record and not just the screen.
    EXPECT_EQ(sql(QStringLiteral("SELECT DVZKUL FROM CARI WHERE CARIKODU = 'D1'")).toString(), QStringLiteral("0"));
}

TEST_F(CariKart, ACurrencyCodeTypedOnACardWithoutCurrencyIsNotLookedUp) {
    // the program uses currencies, the card's own box is off
    ayar("DVZKUL", "1");
    cevap = mrNo;
    QStringList cikista;
    sonra([&] {
        auto* k = testmodal::active<TK_CariF>();
        ASSERT_TRUE(k);
        k->PageControl1->setCurrentWidget(k->TabSheet2);
        // With the currency system on, a new card can start ticked, so the box is cleared first if
        // needed.
        if (k->DBCheckDVZKUL->isChecked()) QTest::mouseClick(k->DBCheckDVZKUL, Qt::LeftButton);
        k->DBComboDOVIZ->setFocus();
        mesajlar.clear();
        // Moving the focus away runs the exit check of the currency box. With the card's own tick
        // off, it must give no message and let the focus go.
        k->DBCheckDVZKUL->setFocus();
        bekle();
        cikista = mesajlar;
        EXPECT_TRUE(k->DBCheckDVZKUL->hasFocus());
        // The new row is dropped so that closing the card does not ask to save it.
        c->Cari_Ds.cancel();
        k->close();
    });
    ASSERT_TRUE(carif::CariKartiAc(true));
    EXPECT_TRUE(cikista.isEmpty()) << cikista.join('|').toStdString();
}

} // namespace

namespace {

// A new card left with Esc: the save question only when something was typed.
TEST_F(CariKart, ANewCardAsksToSaveOnCloseOnlyWhenSomethingWasTyped) {
    const QString soru = QString::fromUtf8("Kart üzerindeki değişiklikleri kaydetmek ister misiniz?");
    // The first case passes through fields without changing them, so that leaving a field does not
    // count as an edit. The second differs only in the title typed.
    const struct {
        const char* ad;
        const char* yazilan;
        bool soru;
    } durumlar[] = {{"nothing typed, fields passed with Tab", "", false}, {"a title typed", "Deniz Ltd", true}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        mesajlar.clear();
        // The answer is no, so even the card with a title must leave no row behind.
        cevap = mrNo;
        bool eklemede = false, acik = true;
        sonra([&] {
            auto* k = testmodal::active<TK_CariF>();
            ASSERT_TRUE(k);
            // Tab and Escape go to the focus widget of the application, which needs an active
            // window, so the activation is waited for.
            k->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(k));
            eklemede = c->Cari_Ds.state() == db::DataSetState::Insert;
            QTest::mouseClick(k->DBEdit16, Qt::LeftButton);
            // The focus widget is asked for again at each press, because each Tab moves it.
            for (int i = 0; i < 4; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (*d.yazilan) {
                QTest::mouseClick(k->DBEdit3, Qt::LeftButton);
                QTest::keyClicks(k->DBEdit3, QString::fromUtf8(d.yazilan));
                QTest::keyClick(k->DBEdit3, Qt::Key_Tab);  // the name goes into its field
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            acik = k->isVisible();
            // If Escape did not close the card, it is hidden here so that the test ends with a
            // failed check and does not hang in the modal card.
            if (acik) k->hide();
        });
        carif::CariKartiAc(true);
        EXPECT_TRUE(eklemede);
        EXPECT_FALSE(acik);
        // The comparison works both ways: the question must come when a title was typed and must
        // not come otherwise.
        EXPECT_EQ(mesajlar.contains(soru), d.soru) << mesajlar.join('\n').toStdString();
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM CARI")).toInt(), 0);
    }
}

// A click on a coloured caption renames it; the new caption shows at the
// next opening; a cancelled question keeps the old one.
TEST_F(CariKart, ARenamedCaptionComesBackAtTheNextOpening) {
    // The order counts: the second case expects "Faks No" because the first one stored it, and the
    // cancelled question must not change it.
    const struct {
        const char* ad;
        const char* cevap;  // null cancels
        const char* sonra;
    } durumlar[] = {{"renamed", "Faks No", "Faks No"}, {"the question cancelled", nullptr, "Faks No"}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QString soru;
        // Stands in for the input window: v brings the present caption in and takes the new one
        // out, and false means cancelled. The question is recorded to check its title and prompt.
        genel.OnInputQuery = [&](const QString& b, const QString& p, QString& v) {
            soru = b + QLatin1Char('|') + p + QLatin1Char('|') + v;
            if (!d.cevap) return false;
            v = QString::fromUtf8(d.cevap);
            return true;
        };
        sonra([&] {
            auto* k = testmodal::active<TK_CariF>();
            ASSERT_TRUE(k);
            auto* l = k->findChild<QLabel*>(QStringLiteral("LabelFAX"));
            ASSERT_TRUE(l);
            QTest::mouseClick(l, Qt::LeftButton);
            k->close();
        });
        ASSERT_TRUE(carif::CariKartiAc(true));
        EXPECT_TRUE(soru.startsWith(QString::fromUtf8("Giriş|Yeni başlık adını giriniz|"))) << soru.toStdString();
        // The caption is read from a second opening, so it must have been stored and not just
        // changed on the first card's label.
        QString gorulen;
        sonra([&] {
            auto* k = testmodal::active<TK_CariF>();
            ASSERT_TRUE(k);
            gorulen = k->findChild<QLabel*>(QStringLiteral("LabelFAX"))->text();
            k->close();
        });
        ASSERT_TRUE(carif::CariKartiAc(true));
        EXPECT_EQ(gorulen, QString::fromUtf8(d.sonra));
    }
    // The handler holds references to the loop's variables, which are gone here, so it is removed
    // before anything else can call it.
    genel.OnInputQuery = {};
}

// The service page is the service module's: absent while unregistered, and
// hidden from a user without its right.
TEST_F(CariKart, TheServicePageShowsOnlyWhenRegisteredAndAllowed) {
    // The page needs both conditions. Unregistered, it does not exist; registered but without the
    // right, it exists with its tab hidden, so existence and visibility are checked separately.
    const struct {
        const char* ad;
        bool kayitli;
        const char* kullanici;
        bool gorunur;
    } durumlar[] = {{"unregistered", false, "Yetkili", false},
                    {"registered, the administrator", true, "Yetkili", true},
                    {"registered, a user without SERVIS_GOR", true, "Ali", false}};
    ASSERT_TRUE(carif::CariYukle(kart("S1", "Servisli")));
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Registered before the card is built below, with an empty widget as the service page.
        if (d.kayitli) CariServisSayfasi = [](QWidget* s) { return new QWidget(s); };
        AktifKullanici = QString::fromLatin1(d.kullanici);
        {
            // The inner block destroys the card before the page function and the user are put
            // back.
            TK_CariF k;
            k.show();
            // TabServis is null while nothing is registered, and the index then becomes -1, which
            // the checks below read as "no page".
            const int i = k.TabServis ? k.PageControl1->indexOf(k.TabServis) : -1;
            EXPECT_EQ(i >= 0 && k.PageControl1->isTabVisible(i), d.gorunur);
            EXPECT_EQ(i >= 0, d.kayitli);
            // Qt returns an empty text for an index of -1, so the line holds in the unregistered
            // case too.
            EXPECT_EQ(k.PageControl1->tabText(i), i >= 0 ? QStringLiteral("Servis Bilg.") : QString());
            k.hide();
        }
        // Both are shared globals, put back on each pass so that the next case starts unregistered
        // and as the administrator.
        CariServisSayfasi = nullptr;
        AktifKullanici = QStringLiteral("Yetkili");
    }
}

} // namespace
