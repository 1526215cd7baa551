// Movement rules through CariHr_Ds, as every writer posts them.
#include "company/BelgeAktarimi.h"
#include "platform/AppException.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "tests/accounts/CariFixture.h"

namespace {

using carifx::CariTest;

// yeni() leaves a movement open so that a test can look at the defaults or change fields, and
// gonder() also posts it. Both run the dataset's rules, unlike hareket(), which writes to the
// table.
class Hareket : public CariTest {
protected:
    // Positions the card and inserts a movement into CariHr_Ds (not posted).
    TZtAdQuery& yeni(const QString& kod, const char* turu, double tutar) {
        TZtAdQuery& d = c->Cari_Ds;
        // The query is narrowed to one card before the append, because the new movement takes its
        // account and defaults from the card Cari_Ds stands on.
        d.close();
        d.setSql(QStringLiteral("SELECT * FROM CARI WHERE CARIKODU=:K"));
        d.paramByName("K").setValue(kod);
        d.open();
        TZtAdQuery& h = c->CariHr_Ds;
        h.append();
        f(h, "TUTAR_TURU").setValue(QString::fromLatin1(turu));
        f(h, "TUTAR").setValue(tutar);
        f(h, "IS_TURU").setValue("Evrak");
        return h;
    }
    double gonder(const QString& kod, const char* turu, double tutar, const std::map<QString, QVariant>& diger = {}) {
        TZtAdQuery& h = yeni(kod, turu, tutar);
        // Set after the defaults of append(), so these values win.
        for (const auto& [n, v] : diger) h.fieldByName(n).setValue(v);
        h.post();
        return f(h, "BLCHKODU").asFloat();
    }
};

// Defaults are checked between append and post, the split into debit and credit columns after the
// post, when it has been worked out.
TEST_F(Hareket, DefaultsAndTheDebitCreditSplit) {
    ayar("DVZKUL", "1");
    ayar("CHDVZKUL", "1");
    ayar("CHKPBDVZ", "0");
    ayar("CHDVZ_HES_ISLE", "1");
    // The card's DVZKUL "0" must win over CHDVZKUL "1" in the settings. The quote in OZEL_KOD
    // checks that the code reaches the movement unchanged.
    kart("TL", "Yerel", {{"DVZKUL", "0"}, {"OZEL_KOD", "OZ'1"}, {"ADI", "Ali"}, {"SOYADI", "Can"}});
    kart("USD", "Dövizli", {{"DVZKUL", "1"}, {"DVZBRM", "USD"}});

    TZtAdQuery& h = yeni("TL", "0", 250);
    EXPECT_EQ(f(h, "DVZKUL").asString(), "0");
    EXPECT_EQ(f(h, "KPBDVZ").asString(), "1");
    EXPECT_EQ(f(h, "DVZ_HSISLE").asString(), "0");
    EXPECT_EQ(f(h, "ADSOYAD").asString(), "Ali Can");
    EXPECT_EQ(f(h, "CROZELKODU").asString(), "OZ'1");
    EXPECT_EQ(f(h, "KAYDEDEN").asString(), "ali");
    EXPECT_EQ(f(h, "ODEDI").asString(), "1");
    h.post();
    // TUTAR_TURU "0" sends the amount to the credit column and leaves the debit column at 0.
    EXPECT_EQ(f(h, "KPB_ATUT").asFloat(), 250.0);
    EXPECT_EQ(f(h, "KPB_BTUT").asFloat(), 0.0);
    EXPECT_EQ(f(h, "DVZ_ATUT").asFloat(), 0.0);

    // On a currency card the settings do apply: KPBDVZ follows CHKPBDVZ, and the unit comes from
    // the card.
    TZtAdQuery& u = yeni("USD", "0", 3200);
    EXPECT_EQ(f(u, "DVZKUL").asString(), "1");
    EXPECT_EQ(f(u, "KPBDVZ").asString(), "0");
    EXPECT_EQ(f(u, "DVZBRM").asString(), "USD");
    // 100 goes to the currency credit and the 3200 in TUTAR stays the local credit; neither is
    // worked out from the other here.
    f(u, "DOVIZ").setValue(100.0);
    u.post();
    EXPECT_EQ(f(u, "DVZ_ATUT").asFloat(), 100.0);
    EXPECT_EQ(f(u, "KPB_ATUT").asFloat(), 3200.0);

    // a currency movement on a card without currency counts in local money only
    TZtAdQuery& t = yeni("TL", "1", 50);
    f(t, "DVZKUL").setValue("1");
    f(t, "DVZ_HSISLE").setValue("1");
    f(t, "DOVIZ").setValue(5.0);
    t.post();
    EXPECT_EQ(f(t, "DVZ_BTUT").asFloat(), 0.0);
    EXPECT_EQ(f(t, "KPB_BTUT").asFloat(), 50.0);

    // the split follows the movement's own account, whichever card Cari_Ds shows
    const QVariant usd = sql("SELECT BLCRKODU FROM CARI WHERE CARIKODU='USD'");
    TZtAdQuery& x = yeni("TL", "1", 640);
    // Cari_Ds still shows the TL card. A split that looked there would give a currency debit of 0,
    // as in the case before, instead of 20.
    f(x, "BLCRKODU").setValue(usd);
    f(x, "DVZKUL").setValue("1");
    f(x, "DVZ_HSISLE").setValue("1");
    f(x, "DOVIZ").setValue(20.0);
    x.post();
    EXPECT_EQ(sql("SELECT DVZ_BTUT FROM CARIHR WHERE BLCHKODU=?", {f(x, "BLCHKODU").value()}).toDouble(), 20.0);
}

TEST_F(Hareket, AmountAndAutomaticNumber) {
    kart("A", "Hesap");
    TZtAdQuery& h = yeni("A", "1", 0);
    // The refusal comes before anything is written and leaves the row in insert state, so the same
    // row can be posted again below.
    EXPECT_THROW(h.post(), db::SilentAbort);
    EXPECT_EQ(mesajlar.last(), "İşlem Tutarını girmelisiniz!");
    FaturaFormuAktif = true;  // the invoice posts zero amounts
    h.post();
    // Turned off again so that the posts below run under the ordinary rules.
    FaturaFormuAktif = false;

    ayar("CHOTONO", "1");
    ayar("CHBASEK", "CH");
    // The number is padded to six digits after the prefix, so 1 becomes CH000001.
    ayar("CHBASSAYI", "6");
    gonder("A", "1", 10);
    EXPECT_EQ(f(c->CariHr_Ds, "EVRAKNO").asString(), "CH000001");
    // A number typed in is kept and uses up none of the series: the next automatic one is
    // CH000002.
    gonder("A", "1", 10, {{"EVRAKNO", "EL'01"}});
    EXPECT_EQ(f(c->CariHr_Ds, "EVRAKNO").asString(), "EL'01");
    gonder("A", "1", 10);
    EXPECT_EQ(f(c->CariHr_Ds, "EVRAKNO").asString(), "CH000002");

    uretecBoz("CARIHRKODU_GEN");
    TZtAdQuery& r = yeni("A", "1", 10);
    EXPECT_THROW(r.post(), db::SilentAbort);
    EXPECT_TRUE(mesajlar.last().startsWith("Otomatik evrak numarası alınamadı"));
    EXPECT_EQ(r.state(), db::DataSetState::Insert);
    // The refused row is still in insert state and has to be dropped by hand.
    r.cancel();
    // The zero amount posted for the invoice and the three of 10; the refused row is not among
    // them.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM CARIHR").toInt(), 4);
}

TEST_F(Hareket, DocumentMadeMovementsAreProtected) {
    const double a = kart("A", "Hesap");
    struct Durum {
        // The mark on the movement, then the setting that governs it and that setting's value.
        const char *isaret, *ayar, *deger;
        // The answer given to the question. With the setting at "0" even a yes does not help; at
        // "1" the answer decides.
        int cevap;
        bool izin;
        const char* metin;
    };
    const Durum durumlar[] = {
        {"FATCARI", "FATIRS_MUDAHALE", "0", mrYes, false, "Bu Hareket Fatura Hareketidir!"},
        {"FATCARI", "FATIRS_MUDAHALE", "1", mrNo, false, "Bu Hareket Fatura Hareketidir!"},
        {"FATCARI", "FATIRS_MUDAHALE", "1", mrYes, true, "Bu Hareket Fatura Hareketidir!"},
        {"IRSCARI", "FATIRS_MUDAHALE", "0", mrYes, false, "Bu Hareket İrsaliye Hareketidir!"},
        {"NAKCARI", "NAK_MUDAHALE", "1", mrYes, true, "Bu Hareket Nakliye Hareketidir!"},
    };
    int i = 0;
    for (const Durum& x : durumlar) {
        // Rows of earlier cases stay in the table, so each gets its own EVRAKNO by which it is
        // found again.
        hareket(a, "1", 10, {{x.isaret, "1"}, {"EVRAKNO", QString::number(++i)}});
        ayar(x.ayar, x.deger);
        // The row was written past the dataset, so the card and its movements are read anew.
        c->Cari_Ds.close();
        c->Cari_Ds.open();
        TZtAdQuery& h = c->CariHr_Ds;
        ASSERT_TRUE(h.locate("EVRAKNO", QString::number(i)));
        mesajlar.clear();
        cevap = x.cevap;
        if (!x.izin) {
            // edit() itself throws, so the refusal comes before a field can be changed.
            EXPECT_THROW(h.edit(), db::SilentAbort) << x.metin;
        } else {
            h.edit();
            h.cancel();
        }
        // One message whether the edit is allowed or not.
        ASSERT_EQ(mesajlar.size(), 1);
        EXPECT_TRUE(mesajlar[0].startsWith(QString::fromUtf8(x.metin)));
    }
    // the invoice's own form changes them without asking
    FaturaFormuAktif = true;
    TZtAdQuery& h = c->CariHr_Ds;
    // The row of the first case, marked FATCARI.
    ASSERT_TRUE(h.locate("EVRAKNO", "1"));
    mesajlar.clear();
    h.edit();
    h.cancel();
    EXPECT_TRUE(mesajlar.isEmpty());
    FaturaFormuAktif = false;
    // saved from the movement form it loses its invoice mark
    ayar("FATIRS_MUDAHALE", "1");
    // The setting at "1" and a yes are both needed here, or edit() would be refused as in the
    // first two cases.
    cevap = mrYes;
    CariHrFormAcik = true;
    TCariHrkFormu form;
    K_CariHrkF = &form;
    h.edit();
    f(h, "TUTAR").setValue(11.0);
    h.post();
    EXPECT_EQ(sql("SELECT FATCARI FROM CARIHR WHERE EVRAKNO='1'").toString(), "0");
}

TEST_F(Hareket, DeletingATransferRowTakesItsTwin) {
    const double a = kart("A", "Hesap"), b = kart("B", "Karşı");
    // The two rows point at each other: BLTRKODU of each holds the other's BLCHKODU.
    hareket(a, "1", 10, {{"BLCHKODU", 501}, {"BLTRKODU", 502}, {"IS_TURU", "Virman"}});
    hareket(b, "0", 10, {{"BLCHKODU", 502}, {"BLTRKODU", 501}, {"IS_TURU", "Virman"}});
    EkrandakiIlkForm = [] { return QStringLiteral("K_CariHrkF"); };
    c->Cari_Ds.setSql("SELECT * FROM CARI WHERE CARIKODU='A'");
    c->Cari_Ds.close();
    c->Cari_Ds.open();
    mesajlar.clear();
    // Removes A's row alone, so a count of 0 means that B's row went with it.
    c->CariHr_Ds.remove();
    EXPECT_EQ(sql("SELECT COUNT(*) FROM CARIHR").toInt(), 0);
    EXPECT_TRUE(mesajlar.contains("502 nolu Cari Hareketi Virman hareketine\r\nbağlı olduğu için silindi..."));
    EXPECT_EQ(sql("SELECT MODULU FROM DELETE_LOG").toString(), "Cari Hareket");
    // Both keys are back at 0, so nothing of this delete carries over into the next.
    EXPECT_EQ(SilinenHrKodu, 0);
    EXPECT_EQ(c->YedekBlTrKodu, 0);
    // the delete is committed: another connection sees it
    db::Connection o;
    o.setParam("Database", yol);
    o.connect();
    EXPECT_EQ(o.scalar("SELECT COUNT(*) FROM CARIHR").toInt(), 0);
    // Put back here because the fixture's TearDown does not reset it.
    EkrandakiIlkForm = [] { return QString(); };
}

TEST_F(Hareket, ADocumentSaveCommitsItsMovementsOnceOrNotAtAll) {
    // The trigger makes the database itself refuse a row by its text, so the failure comes after
    // two movements of the document have already gone in.
    calistir("CREATE EXCEPTION T_HATA 'test'");
    calistir("CREATE TRIGGER T_CARIHR_HATA FOR CARIHR BEFORE INSERT AS BEGIN IF (NEW.ACIKLAMA = 'HATA') THEN "
             "EXCEPTION T_HATA; END");
    kart("A", "Limitli", {{"KPB_KLIMUYAR", "1"}, {"KPB_KLIM", 100.0}});
    // When a post throws, tut goes out of scope without Commit() and the movements before it are
    // undone. The second movement already takes the balance to 160, over the limit of 100.
    auto belge = [&](bool hatali) {
        TBelgeAktarimi tut(g->Lumora_DB, true);
        gonder("A", "1", 80);
        gonder("A", "1", 80);
        TZtAdQuery& h = yeni("A", "1", 80);
        if (hatali) f(h, "ACIKLAMA").setValue("HATA");
        h.post();
        tut.Commit();
    };
    mesajlar.clear();
    EXPECT_THROW(belge(true), db::Error);
    // The failed row keeps its state and its typed text, so the user could correct it; here it is
    // cancelled before the next document.
    EXPECT_EQ(c->CariHr_Ds.state(), db::DataSetState::Insert);
    EXPECT_EQ(f(c->CariHr_Ds, "ACIKLAMA").asString(), "HATA");
    c->CariHr_Ds.cancel();
    EXPECT_EQ(sql("SELECT COUNT(*) FROM CARIHR").toInt(), 0);
    // The limit passed by the second movement must not be reported, since that movement no longer
    // exists.
    EXPECT_FALSE(MesajFGoster());
    EXPECT_TRUE(mesajlar.isEmpty());

    belge(false);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM CARIHR").toInt(), 3);
    // the limit lines wait for the document, which shows them after its commit
    EXPECT_TRUE(MesajFGoster());
}

// The limit check after a save fails here on a balance too large to sum.
// Inside a document's save the failure rolls the document back; a movement
// saved on its own stays committed and the failure is only reported.
TEST_F(Hareket, AFailingStepAfterTheSaveRollsADocumentBackButNotAMovementOnItsOwn) {
    const double a = kart("A", "Limitli", {{"KPB_KLIMUYAR", "1"}, {"KPB_KLIM", 100.0}});
    // Each value fits in a double but their sum, 2e308, is above its largest value of about
    // 1.8e308. hareket() writes past the dataset, so no limit check runs yet.
    hareket(a, "1", 1e308);
    hareket(a, "1", 1e308);
    gorenBagla();
    QStringList bildirilen;
    // Collects the errors that are reported rather than thrown to the caller; the handler before
    // it is kept for the end.
    const platform::ExceptionHandler onceki = platform::setExceptionHandler(
        [&](std::exception_ptr e) { bildirilen << QString::fromUtf8(platform::exceptionMessage(e)); });
    {
        TBelgeAktarimi tut(g->Lumora_DB, true);
        // Inside the document the error reaches the caller, and the block then ends without
        // Commit().
        EXPECT_THROW(gonder("A", "1", 10), db::Error);
    }
    EXPECT_EQ(c->CariHr_Ds.state(), db::DataSetState::Insert);
    c->CariHr_Ds.cancel();
    // The two large rows written beforehand remain.
    EXPECT_EQ(kalici("CARIHR"), 2) << "the whole document rolled back";
    EXPECT_TRUE(bildirilen.isEmpty());

    gonder("A", "1", 10);
    // The post returns normally, although the same check fails once more.
    EXPECT_EQ(c->CariHr_Ds.state(), db::DataSetState::Browse);
    EXPECT_EQ(kalici("CARIHR"), 3);
    EXPECT_EQ(bildirilen.size(), 1);
    // The handler refers to the local list bildirilen, so it must not stay installed after the
    // test.
    platform::setExceptionHandler(onceki);
}

TEST_F(Hareket, InstalmentPaymentsOnTheCardAndTheList) {
    const double a = kart("A", "Taksitli");
    // Paid in full but late: due on 1 March and paid on 11 March, which gives the 10 days expected
    // below.
    hareket(a, "1", 100, {{"TAKSIT", "1"}, {"ODEDI", "1"}, {"TK_TUTAR", 100.0}, {"KPBDVZ", "1"}, {"TAK_ODTURU", "Evrak"},
                          {"VADE", QDate(2026, 3, 1)}, {"TAK_ODTRH", QDate(2026, 3, 11)}, {"EVRAKNO", "T1"}});
    int odeme = 0;
    QList<TCariVadeFarki> cezalar;
    // The dialogs are replaced by a counter and a list, so the test sees how often each would open
    // and with what.
    CariHrDiyaloglari.TaksitOdeme = [&] { ++odeme; };
    CariHrDiyaloglari.VadeFarki = [&](const TCariVadeFarki& v) { cezalar << v; };

    // the card remembers the paid amount: changing it is refused
    TaksitHrkKartAcik = true;
    c->Cari_Ds.close();
    c->Cari_Ds.open();
    TZtAdQuery& h = c->CariHr_Ds;
    ASSERT_TRUE(h.locate("EVRAKNO", "T1"));
    h.edit();
    // edit() stores the paid amount, and post() compares the new 90 with it. -1 means that nothing
    // is remembered, which is the state after cancel().
    EXPECT_EQ(EskiOdenenTaksit, 100.0);
    f(h, "TUTAR").setValue(90.0);
    EXPECT_THROW(h.post(), db::SilentAbort);
    EXPECT_EQ(mesajlar.last(), "Daha önce eksik ödeme yapıldığı için tutarı değiştiremezsiniz !");
    h.cancel();
    EXPECT_EQ(EskiOdenenTaksit, -1);
    TaksitHrkKartAcik = false;

    // from the list a short payment opens the over/under-payment dialog once, a late one the penalty
    TaksitListesiAcik = true;
    // CariHr_Ara_Ds plays the open instalment list.
    c->CariHr_Ara_Ds.setSql("SELECT * FROM CARIHR");
    c->CariHr_Ara_Ds.open();
    c->Cari_Ds.close();
    c->Cari_Ds.open();
    ASSERT_TRUE(h.locate("EVRAKNO", "T1"));
    h.edit();
    f(h, "TUTAR").setValue(90.0);
    // The change refused on the card is accepted from the list: 90 against an instalment of 100
    // counts as a short payment.
    h.post();
    EXPECT_EQ(odeme, 1);
    ASSERT_EQ(cezalar.size(), 1);
    EXPECT_EQ(cezalar[0].Gun, 10);
    EXPECT_EQ(cezalar[0].Doviz, "TL");
    EXPECT_EQ(cezalar[0].Aciklama, "Taksit Gecikme Cezası");
    // The debit column follows the changed amount.
    EXPECT_EQ(sql("SELECT KPB_BTUT FROM CARIHR WHERE EVRAKNO='T1'").toDouble(), 90.0);
}

// The penalty of a late payment charges the instalment's own account: the
// list's row is taken only while it is that movement.
TEST_F(Hareket, ALatePaymentsPenaltyChargesTheSavedInstalmentsAccount) {
    const double a = kart("A", "Taksitli"), b = kart("B", "Başka");
    // A decoy: a penalty built from this row would charge account B with 40 instead of account A
    // with 100.
    hareket(b, "1", 40, {{"EVRAKNO", "B1"}});
    hareket(a, "0", 100, {{"TAKSIT", "1"}, {"ODEDI", "0"}, {"TK_TUTAR", 100.0}, {"KPBDVZ", "1"},
                          {"VADE", QDate(2026, 3, 1)}, {"EVRAKNO", "T1"}});
    QList<TCariVadeFarki> cezalar;
    CariHrDiyaloglari.VadeFarki = [&](const TCariVadeFarki& v) { cezalar << v; };
    CariHrDiyaloglari.TaksitOdeme = [] {};
    const struct {
        const char* ad;
        const char* listeSql;  // null: no list open
        // The screen the payment comes from; its flag is on for one case and off before the next.
        bool* bayrak;
    } cases[] = {
        {"card, no list", nullptr, &TaksitHrkKartAcik},
        {"card, the list on another movement", "SELECT * FROM CARIHR WHERE EVRAKNO='B1'", &TaksitHrkKartAcik},
        {"list on that movement", "SELECT * FROM CARIHR WHERE EVRAKNO='T1'", &TaksitListesiAcik},
    };
    for (const auto& k : cases) {
        cezalar.clear();
        // Closed first, so that the case without a list does not find the one of the case before.
        c->CariHr_Ara_Ds.close();
        if (k.listeSql) {
            c->CariHr_Ara_Ds.setSql(QString::fromLatin1(k.listeSql));
            c->CariHr_Ara_Ds.open();
        }
        *k.bayrak = true;
        c->Cari_Ds.close();
        c->Cari_Ds.open();
        TZtAdQuery& h = c->CariHr_Ds;
        ASSERT_TRUE(h.locate("EVRAKNO", "T1")) << k.ad;
        h.edit();
        f(h, "ODEDI").setValue("1");
        f(h, "TAK_ODTURU").setValue("Evrak");
        // 1 March to 15 April is 31 + 14 = 45 days.
        f(h, "TAK_ODTRH").setValue(QDate(2026, 4, 15));
        h.post();
        *k.bayrak = false;
        ASSERT_EQ(cezalar.size(), 1) << k.ad;
        EXPECT_EQ(cezalar[0].BLCRKODU, a) << k.ad;
        // The penalty stands on the same side as the instalment, here credit.
        EXPECT_EQ(cezalar[0].TutarTuru, "0") << k.ad;
        EXPECT_EQ(cezalar[0].Tutar, 100.0) << k.ad;
        EXPECT_EQ(cezalar[0].Gun, 45) << k.ad;
        // Makes the instalment unpaid again, so that the next case pays the same row.
        calistir("UPDATE CARIHR SET ODEDI = '0', TAK_ODTRH = NULL WHERE EVRAKNO = 'T1'");
    }
}

} // namespace

namespace {

// An instalment row's other amount at the rate of the movement rule.
TEST_F(Hareket, TheInstalmentAmountsFollowEachOtherAtTheRowsRate) {
    ayar("DVZKUL", "1");
    const double a = kart("D", "Dövizli", {{"DVZKUL", "1"}, {"DVZBRM", "USD"}});
    const struct {
        // "0" makes the currency amount lead and the local one follow; "1" is the other way round.
        const char* kpbDvz;
        const char* hesaba;
        // The setting that picks the rate depends on the two marks above: DVZ_ISLEM3 for "0" and
        // "0", DVZ_ISLEM4 for "0" and "1", DVZ_ISLEM1 for "1" and "1". Its value "1" takes the
        // buying rate, "0" the selling rate.
        const char* ayarAdi;
        const char* ayarDegeri;
        // With the selling rate 32, 100 becomes 3200. A buying rate of 0 gives 0 and does not fall
        // back to the selling rate. A paid amount of 0 stays 0, while 5 is replaced by the new
        // instalment amount.
        double alis, satis, tkTutar, tkDoviz, tutar, beklenenTk, beklenenDvz, beklenenOdenen;
    } cases[] = {
        // foreign, not to the currency balance, buying rate: 100 × 30
        {"0", "0", "DVZ_ISLEM3", "1", 30, 32, 0, 100, 0, 3000, 100, 0},
        {"0", "0", "DVZ_ISLEM3", "1", 0, 32, 0, 100, 0, 0, 100, 0},
        // a paid amount above 0 follows the instalment amount
        {"0", "1", "DVZ_ISLEM4", "0", 30, 32, 0, 100, 5, 3200, 100, 3200},
        // local to the currency balance, selling rate: 3000 / 30
        {"1", "1", "DVZ_ISLEM1", "0", 29, 30, 3000, 0, 0, 3000, 100, 0},
    };
    TZtAdQuery& h = c->CariHr_Ds;
    for (const auto& k : cases) {
        ayar(k.ayarAdi, k.ayarDegeri);
        c->Cari_Ds.close();
        c->Cari_Ds.open();
        ASSERT_TRUE(c->Cari_Ds.locate("BLCRKODU", a));
        h.append();
        // Set after append(), so the case does not depend on the defaults the row got from the
        // card.
        for (auto [n, v] : {std::pair{"DVZKUL", "1"}, std::pair{"DVZBRM", "USD"}, std::pair{"KPBDVZ", k.kpbDvz},
                            std::pair{"DVZ_HSISLE", k.hesaba}})
            f(h, n).setValue(QString::fromLatin1(v));
        f(h, "DVZ_ALIS").setValue(k.alis);
        f(h, "DVZ_SATIS").setValue(k.satis);
        f(h, "TK_TUTAR").setValue(k.tkTutar);
        f(h, "TK_DOVIZ").setValue(k.tkDoviz);
        f(h, "TUTAR").setValue(k.tutar);
        // Works on the row CariHr_Ds stands on while it is still being inserted; each case ends in
        // cancel(), so nothing is saved.
        c->TaksitKurlaCarp();
        EXPECT_DOUBLE_EQ(f(h, "TK_TUTAR").asFloat(), k.beklenenTk) << k.ayarAdi << " " << k.alis;
        EXPECT_DOUBLE_EQ(f(h, "TK_DOVIZ").asFloat(), k.beklenenDvz) << k.ayarAdi << " " << k.alis;
        EXPECT_DOUBLE_EQ(f(h, "TUTAR").asFloat(), k.beklenenOdenen) << k.ayarAdi << " " << k.alis;
        // The flag has to be on when the call returns.
        EXPECT_TRUE(CariKurHesapSerbest);
        h.cancel();
    }
    // an account without currencies keeps the row local
    const double b = kart("L", "Yerel");
    ASSERT_TRUE(c->Cari_Ds.locate("BLCRKODU", b));
    h.append();
    // The row is entered as a currency row on purpose. The call must turn it local, which empties
    // the unit and sets the currency amount to 0.
    f(h, "KPBDVZ").setValue("0");
    f(h, "DVZBRM").setValue("USD");
    f(h, "TK_DOVIZ").setValue(100.0);
    c->TaksitKurlaCarp();
    EXPECT_EQ(f(h, "KPBDVZ").asString(), "1");
    EXPECT_EQ(f(h, "DVZBRM").asString(), "");
    EXPECT_EQ(f(h, "TK_DOVIZ").asFloat(), 0.0);
    h.cancel();
}

} // namespace
