// New-invoice defaults, loading, the edit and cancel guards, and the delete.
#include "tests/documents/invoice/FaturaFixture.h"

using namespace faturafx;

namespace {

class FaturaYasam : public FaturaTest {};

// One row per invoice kind: the kind number passed to yeni() and the texts expected in ALIS_SATIS
// and IADE_FATURASI. Kinds 1, 3 and 4 expect side "1", and kinds 1 and 5 are the returns.
struct YeniDurum {
    int durum;
    const char* alisSatis;
    const char* iade;
};

} // namespace

TEST_F(FaturaYasam, NewInvoiceTakesSideKindAndDefaultsForEveryKind) {
    // The SF_ and AF_ settings get different values, so a header that read the wrong side's
    // setting would show it: 20 against 10 for the VAT rate, 7 against 9 for the discount.
    ayar("SF_FATALT_ISK_O", 7.0);
    ayar("AF_FATALT_ISK_O", 9.0);
    ayar("SF_KDV_ORAN", 20.0);
    ayar("AF_KDV_ORAN", 10.0);
    const YeniDurum durumlar[] = {{0, "0", "0"}, {1, "1", "1"}, {2, "0", "0"}, {3, "1", "0"}, {4, "1", "0"}, {5, "0", "1"}};
    for (const YeniDurum& d : durumlar) {
        SCOPED_TRACE(d.durum);
        yeni(d.durum);
        EXPECT_EQ(f(h(), "ALIS_SATIS").asString(), QString::fromLatin1(d.alisSatis));
        EXPECT_EQ(f(h(), "IADE_FATURASI").asString(), QString::fromLatin1(d.iade));
        EXPECT_EQ(f(h(), "FATDURUM").asInteger(), d.durum);
        EXPECT_EQ(f(h(), "TARIHI").asDate(), bugun);
        EXPECT_EQ(f(h(), "KAYDEDEN").asString(), QStringLiteral("ali"));
        EXPECT_EQ(f(h(), "CARIHR_ISLE").asString(), QStringLiteral("1"));
        EXPECT_EQ(f(h(), "EFATURA_DURUM").asInteger(), 1);
        EXPECT_EQ(f(h(), "KDV_ORAN").asFloat(), AlisTarafi ? 10.0 : 20.0);
        // the purchase side takes no footer discount rate, as the table says
        if (AlisTarafi) EXPECT_TRUE(f(h(), "ISK_ORANI").isNull());
        else EXPECT_EQ(f(h(), "ISK_ORANI").asFloat(), 7.0);
        // Cancelling can ask a question, and a No makes cancel() throw SilentAbort, as
        // CancellingAnEditReloadsTheStoredInvoice shows. Yes is set beforehand so that the header
        // is closed when the next kind is opened.
        cevap = mrYes;
        h().cancel();
        EXPECT_FALSE(h().active()) << "a cancelled new invoice closes the header";
    }
}

TEST_F(FaturaYasam, DueDateOfANewInvoiceAdvancesByMonthsThenDays) {
    // The day of creation, the months and days to add, the switch of the automatic due date and
    // the expected result. An empty QDate is the expected value when the switch is off. 31 January
    // 2026 plus one month has no 31st to land on and gives 28 February; 16 December plus 30 days
    // crosses the year to 15 January.
    struct Vade {
        QDate bugun;
        int ay, gun;
        const char* acik;
        QDate beklenen;
    } vadeler[] = {
        {{2024, 1, 31}, 1, 5, "1", {2024, 3, 5}},   // 29 February of the leap year, then 5 days
        {{2026, 1, 31}, 1, 0, "1", {2026, 2, 28}},
        {{2026, 12, 16}, 0, 30, "1", {2027, 1, 15}},
        {{2026, 12, 16}, 2, 0, "0", {}},            // automatic due date off
    };
    for (const Vade& v : vadeler) {
        SCOPED_TRACE(v.bugun.toString().toStdString());
        // The date and the three settings must be in place before yeni(), because the new header
        // takes its date from bugun and its due date is expected at once, with no field touched in
        // between.
        bugun = v.bugun;
        ayar("SF_OTOVADE", QString::fromLatin1(v.acik));
        ayar("SF_OTOVADEAY", v.ay);
        ayar("SF_OTOVADEGUN", v.gun);
        yeni(0);
        EXPECT_EQ(f(h(), "VADE").asDate(), v.beklenen);
        h().cancel();
    }
}

TEST_F(FaturaYasam, LoadingSetsSatirSayaciAndFillsTheWorkingSet) {
    const double c = hesap("C1", "Alıcı");
    const double s = stokKarti("S1", "Vida");
    yeni(0, c);
    f(h(), "FATURA_NO").setValue(QStringLiteral("F1"));
    // All seven lines are added with the same stock, quantity and price, so they share one VAT
    // rate. That is why a single KDV_T row is expected after loading.
    for (int i = 0; i < 7; ++i) satir(s, 1, 10);
    // An explanation belongs to the line that is current when it is appended. Without going back
    // to the first line, it would hang on the seventh and the checks after loading would fail.
    fatura->FaturaHr_T.first();
    fatura->Aciklama_T.append();
    f(fatura->Aciklama_T, "ACIKLAMA").setValue(QStringLiteral("ilk satır notu"));
    fatura->Aciklama_T.post();
    ASSERT_TRUE(kaydet());
    const double kod = fatura->KaydedilenFaturaBlKodu;
    ASSERT_GT(kod, 0);

    // Clearing the counter first makes sure that the 7 comes from the load and is no remainder of
    // adding the lines.
    SatirSayaci = 0;
    yukle(kod);
    EXPECT_EQ(SatirSayaci, 7);
    EXPECT_EQ(fatura->FaturaHr_T.recordCount(), 7);
    EXPECT_EQ(fatura->KDV_T.recordCount(), 1);
    fatura->FaturaHr_T.first();
    EXPECT_EQ(fatura->Aciklama_T.recordCount(), 1) << "the first line's explanation is shown";
    fatura->FaturaHr_T.next();
    EXPECT_EQ(fatura->Aciklama_T.recordCount(), 0) << "the second line has none";

    // The second invoice has its only line removed again before it is saved, so it is stored with
    // a header and no lines. Loading it must give a counter of 0, which shows that the load also
    // sets the counter when it finds nothing to count.
    yeni(0, c);
    f(h(), "FATURA_NO").setValue(QStringLiteral("F2"));
    satir(0, 1, 5, 20, QStringLiteral("hizmet"));
    fatura->FaturaHr_T.first();
    fatura->FaturaHr_T.remove();
    cevap = mrYes;
    ASSERT_TRUE(kaydet());
    yukle(fatura->KaydedilenFaturaBlKodu);
    EXPECT_EQ(SatirSayaci, 0);
    EXPECT_EQ(fatura->FaturaHr_T.recordCount(), 0);
}

TEST_F(FaturaYasam, EditGuardsAskAndRefuseAndAnApprovedInvoiceBecomesDegisti) {
    const double c = hesap("C1", "Alıcı");
    yeni(0, c);
    f(h(), "FATURA_NO").setValue(QStringLiteral("F1"));
    f(h(), "ONAY_KODU").setValue(QStringLiteral("123456"));
    satir(0, 1, 100, 20, QStringLiteral("hizmet"));
    ASSERT_TRUE(kaydet());
    // Opening a stored invoice for editing is what changes the approval code: 123456 gives way to
    // the word for "changed", and the current user is entered as the editor. Both happen before
    // any field is edited by hand.
    h().edit();
    EXPECT_EQ(f(h(), "ONAY_KODU").asString(), U("Değişti"));
    EXPECT_EQ(f(h(), "DUZENLEYEN").asString(), QStringLiteral("ali"));
    ASSERT_TRUE(kaydetHesapsiz());

    // The cancelled and sent marks are written straight to the table, so the invoice has to be
    // loaded again before the header shows them to the edit guards.
    calistir(QStringLiteral("UPDATE FATURA SET IPTAL='1', EFATURA_KULLAN=1, EFATURA_DURUM=2"));
    yukle(fatura->KaydedilenFaturaBlKodu);
    // cancelled: asked, "no" refuses
    mesajlar.clear();
    // The answers are used in the order of the questions. The guard for a cancelled invoice asks
    // first, so message 0 is its question; the guard for a sent e-document is reached only after a
    // Yes and its text is message 1.
    cevaplar = {mrNo};
    EXPECT_THROW(h().edit(), db::SilentAbort);
    EXPECT_TRUE(mesajlar.value(0).startsWith(U("Dikkat : Bu fatura iptal edilmiş.")));
    // sent as an e-document: without the right refused, with it asked
    FaturaEBelge.Kullan = [] { return true; };
    mesajlar.clear();
    cevaplar = {mrYes};
    EXPECT_THROW(h().edit(), db::SilentAbort);
    EXPECT_EQ(mesajlar.value(1), U("GIB'e gönderilmiş faturalar üzerinde düzenleme yapılamaz!.."));
    // With this flag the flat refusal of a sent invoice turns into a second question. The pair
    // Yes, No passes the first guard and stops at the second; the pair Yes, Yes opens the edit.
    YetkiliGiris = true;
    mesajlar.clear();
    cevaplar = {mrYes, mrNo};
    EXPECT_THROW(h().edit(), db::SilentAbort);
    EXPECT_TRUE(mesajlar.value(1).startsWith(U("Dikkat : Bu fatura; E-Fatura sistemine gönderilmiş.")));
    cevaplar = {mrYes, mrYes};
    EXPECT_NO_THROW(h().edit());
    h().cancel();
}

TEST_F(FaturaYasam, CancellingAnEditReloadsTheStoredInvoice) {
    const double c = hesap("C1", "Alıcı");
    const double s = stokKarti("S1", "Vida");
    yeni(0, c);
    f(h(), "FATURA_NO").setValue(QStringLiteral("F1"));
    satir(s, 2, 10);
    ASSERT_TRUE(kaydet());
    const double kod = fatura->KaydedilenFaturaBlKodu;
    h().edit();
    // The edit changes both a line and a header field. After the cancel the line count must be
    // back from 2 to 1 and ACIKLAMA back to null, since the stored invoice never had one.
    satir(s, 5, 10);
    f(h(), "ACIKLAMA").setValue(QStringLiteral("değişti"));
    h().cancel();
    EXPECT_EQ(h().state(), db::DataSetState::Browse);
    EXPECT_EQ(f(h(), "BLFTKODU").asFloat(), kod);
    EXPECT_TRUE(f(h(), "ACIKLAMA").isNull());
    EXPECT_EQ(fatura->FaturaHr_T.recordCount(), 1);
    // "no" keeps the edit and its lines
    h().edit();
    satir(s, 5, 10);
    cevaplar = {mrNo};
    // A refused cancel is reported by an exception, and the dataset must still be in Edit with
    // both lines, the stored one and the new one.
    EXPECT_THROW(h().cancel(), db::SilentAbort);
    EXPECT_EQ(h().state(), db::DataSetState::Edit);
    EXPECT_EQ(fatura->FaturaHr_T.recordCount(), 2);
    h().cancel();
}

// ---- the delete

namespace {

// Shared ground for the delete tests: kapaliFatura() stores an invoice that leaves rows in many
// tables, and satirlar() reduces those tables to one number that can be compared before and after
// the delete.
class FaturaSilme : public FaturaTest {
protected:
    // A closed sales invoice of 120 with one stock line, paid at once by the
    // customer's cheque, with its rates, VAT row, explanation and serial number.
    double kapaliFatura(const char* odeme) {
        cariKodu = hesap("C1", "Alıcı");
        s = stokKarti("S1", "Vida");
        kasaEkle(QStringLiteral("Merkez"));
        yeni(0, cariKodu);
        f(h(), "FATURA_NO").setValue(QStringLiteral("F1"));
        f(h(), "KAP_FATURA").setValue(QStringLiteral("1"));
        f(h(), "KAP_FATTUR").setValue(U(odeme));
        f(h(), "KASA_ADI").setValue(QStringLiteral("Merkez"));
        satir(s, 1, 100);
        fatura->FatKur_T.append();
        f(fatura->FatKur_T, "DVZBRM").setValue(QStringLiteral("USD"));
        f(fatura->FatKur_T, "DVZ_ALIS").setValue(30.0);
        f(fatura->FatKur_T, "DVZ_SATIS").setValue(31.0);
        fatura->FatKur_T.post();
        fatura->Aciklama_T.append();
        f(fatura->Aciklama_T, "ACIKLAMA").setValue(QStringLiteral("not"));
        fatura->Aciklama_T.post();
        // The same serial number and line key 1 go into both serial datasets, so that the delete
        // has rows to clear in each; satirlar() counts SERINO_FATURA as well as SERINO.
        fatura->SeriHr_T.append();
        f(fatura->SeriHr_T, "SERINO").setValue(QStringLiteral("SN1"));
        f(fatura->SeriHr_T, "BLFHKODU").setValue(1.0);
        fatura->SeriHr_T.post();
        fatura->Seri_T.append();
        f(fatura->Seri_T, "SERINO").setValue(QStringLiteral("SN1"));
        f(fatura->Seri_T, "BLFHKODU").setValue(1.0);
        fatura->Seri_T.post();
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns double. A failed save is reported here, but the function still
        // goes on to return the key.
        EXPECT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
        return fatura->KaydedilenFaturaBlKodu;
    }
    // Adds up the rows of nine tables, so 0 means that each of them is empty. Tables filtered by
    // key count only this invoice; STOKHR, CARIHR, SERINO and FATURA are counted whole, which
    // suits a test with a single invoice. CEKSENET and KASAHR are not in the sum and are checked
    // apart.
    int satirlar(double kod) {
        // The key is a double and is printed with no decimals and no exponent. The default format
        // would turn 1234567 into 1.23457e+06, which would no longer match the text key
        // 'FAT_1234567'.
        const QString k = QString::number(kod, 'f', 0);
        return kalici("FATURAHR", "BLFTKODU=" + k) + kalici("FATURAKUR", "BLFTKODU=" + k) +
               kalici("FATURA_KDV", "BLFTKODU=" + k) + kalici("SERINO_FATURA", "BLFTKODU=" + k) +
               kalici("HRK_ACIKLAMA", "BLMDKODU='FAT_" + k + "'") + kalici("STOKHR") + kalici("CARIHR") +
               kalici("SERINO") + kalici("FATURA");
    }
    double cariKodu = 0, s = 0;
};

} // namespace

TEST_F(FaturaSilme, ClosedInvoiceWithItsOwnChequeGoesWholeInOneCommit) {
    const double kod = kapaliFatura("Çek");
    ASSERT_GT(kod, 0);
    // The rows are counted before the delete as well. Otherwise the zeros afterwards would also be
    // met by an invoice that had never written them.
    ASSERT_EQ(kalici("CEKSENET"), 1);
    ASSERT_EQ(kalici("CARIHR"), 2);
    ASSERT_EQ(kalici("STOKHR"), 1);
    ASSERT_EQ(kalici("SERINO"), 1);
    ASSERT_EQ(kalici("FATURAKUR"), 1);
    ASSERT_EQ(kalici("HRK_ACIKLAMA"), 1);
    int bildirilen = 0;
    // Stands in for the listener that is told about a deleted invoice and keeps the key it
    // receives, so the test can see that the call came and named this invoice.
    FaturaBaglari.NakliyeCoz = [&](double k) { bildirilen = int(k); };
    h().remove();
    EXPECT_EQ(satirlar(kod), 0);
    EXPECT_EQ(kalici("CEKSENET"), 0);
    EXPECT_EQ(kalici("DELETE_LOG", "MODULU='Fatura' AND KODU='F1'"), 1);
    EXPECT_EQ(bildirilen, int(kod));
    EXPECT_EQ(fatura->KaydedilenFaturaBlKodu, 0);
}

TEST_F(FaturaSilme, AnEndorsedPortfolioChequeGoesBackToThePortfolio) {
    // Paid in cash, so the invoice has no cheque of its own. The cheque 9001 is then tied to it by
    // SQL with CS_CIROLANDI set to '1', the mark that tells an endorsed portfolio cheque from one
    // made for the invoice.
    const double kod = kapaliFatura("Nakit");
    // the invoice paid by endorsing a portfolio cheque to the supplier
    calistir(QStringLiteral("INSERT INTO CEKSENET (BLCSKODU, EVRAK_DURUMU, GD_CRKODU, GD_EVRAKNO, KPB_TUTAR) "
                            "VALUES (9001, 'Ciro Edildi', 'C1', 'F1', 120)"));
    calistir(QStringLiteral("UPDATE FATURA SET BLCSKODU=9001, CS_CIROLANDI='1'"));
    yukle(kod);
    h().remove();
    EXPECT_EQ(kalici("FATURA"), 0);
    EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT EVRAK_DURUMU FROM CEKSENET WHERE BLCSKODU=9001")).toString(), U("Portföy"));
    EXPECT_TRUE(kaliciDeger(QStringLiteral("SELECT GD_CRKODU FROM CEKSENET WHERE BLCSKODU=9001")).isNull());
}

TEST_F(FaturaSilme, ARefusedChequeStepLeavesEverything) {
    // Both rows keep CS_CIROLANDI at '0'. An endorsed cheque without that mark was not endorsed by
    // this invoice, so the delete must refuse it instead of returning it to the portfolio.
    const struct {
        const char* durum;
        const char* cirolandi;
        const char* mesaj;
    } durumlar[] = {
        {"Ciro Edildi", "0", "Bu Çek/Senet Hareketi önceden ciro edilmiş."},
        {"İade Edildi", "0", "Bu Çek/Senet Hareketi İade Edilmiş."},
    };
    const double kod = kapaliFatura("Çek");
    const int once = satirlar(kod);
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.durum);
        calistir(QStringLiteral("UPDATE CEKSENET SET EVRAK_DURUMU=?"), {U(d.durum)});
        calistir(QStringLiteral("UPDATE FATURA SET CS_CIROLANDI=?"), {QString::fromLatin1(d.cirolandi)});
        yukle(kod);
        mesajlar.clear();
        EXPECT_THROW(h().remove(), db::SilentAbort);
        EXPECT_TRUE(mesajlar.join('|').contains(U(d.mesaj))) << mesajlar.join('|').toStdString();
        EXPECT_EQ(satirlar(kod), once);
        EXPECT_EQ(kalici("CEKSENET"), 1);
        // The two global flags must be down again after the abort too; left standing, they would
        // still be seen by whatever runs next.
        EXPECT_FALSE(BelgeAktariliyor);
        EXPECT_FALSE(FaturaYaziliyor);
    }
}

TEST_F(FaturaSilme, AMissingAccountStillRemovesTheInvoicesOwnMovements) {
    const double kod = kapaliFatura("Nakit");
    ASSERT_EQ(kalici("KASAHR"), 1);
    // The account card disappears behind the invoice's back, while its account and cash movements
    // stay. The delete must not depend on finding the card.
    calistir(QStringLiteral("DELETE FROM CARI"));
    yukle(kod);
    h().remove();
    EXPECT_EQ(kalici("CARIHR"), 0);
    EXPECT_EQ(kalici("KASAHR"), 0) << "the payment's cash row goes with it";
    EXPECT_EQ(satirlar(kod), 0);
}

TEST_F(FaturaSilme, AFailureMidDeleteLeavesAll) {
    for (const char* tablo : {"FATURA_KDV", "FATURA"}) {
        SCOPED_TRACE(tablo);
        // Each round needs an empty database, because kapaliFatura() adds the same account, stock
        // and invoice number again. The fixture is therefore taken down and set up by hand inside
        // the loop.
        FaturaTest::TearDown();
        FaturaTest::SetUp();
        const double kod = kapaliFatura("Nakit");
        const int once = satirlar(kod);
        enjekteHazirla({QString::fromLatin1(tablo)});
        // The failure is switched on only after the invoice is stored, so that it strikes the
        // delete and not the save.
        enjekte(QString::fromLatin1(tablo), true);
        yukle(kod);
        EXPECT_ANY_THROW(h().remove());
        EXPECT_FALSE(BelgeAktariliyor);
        EXPECT_EQ(satirlar(kod), once);
        EXPECT_EQ(kalici("KASAHR"), 1);
        // With the failure switched off the same invoice must delete normally, which shows that
        // the failed attempt left nothing behind that blocks a second one.
        enjekte(QString::fromLatin1(tablo), false);
        yukle(kod);
        h().remove();
        EXPECT_EQ(satirlar(kod), 0);
    }
}
