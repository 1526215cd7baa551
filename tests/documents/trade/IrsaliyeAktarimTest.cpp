// The account into the header and the conversion intake from the copy buffers.
#include "tests/documents/trade/IrsaliyeFixture.h"

#include "accounts/D_CariU.h"

using namespace irsfx;

namespace {

// Fills the four in-memory copy buffers (header, lines, serial numbers, rates), sets the Kopya
// globals that describe the source document, and lets KopyaIrsaliyeAl() turn them into a new note.
// The tests then check the unsaved note, its saved rows, and what remains after a refused intake.
// The last test takes the other way into the header, CariBilgiIrsAktar(), which reads the account
// from the open D_Cari->Cari_Ds.
class IrsaliyeAktarim : public IrsaliyeTest {
protected:
    void TearDown() override {
        // The flag announces waiting buffers and a refused intake leaves it set, so it is cleared
        // here for the next test.
        KopyaFisVar = false;
        KopyaKaynak.clear();
        KopyaCariKodu.clear();
        KopyaVadeGunu = 0;
        IrsaliyeTest::TearDown();
    }
    // Buffers of two lines, the first with two serial numbers.
    void tamponlar() {
        TZtMemoryData &b = irs->CIrs_T, &hr = irs->CIrsHr_T, &sr = irs->CIrsSeri_T, &kr = irs->CIrsKur_T;
        // Emptied as well as opened, so that a test can call this twice without doubling the
        // lines.
        for (TZtMemoryData* t : {&b, &hr, &sr, &kr}) {
            t->open();
            t->emptyDataSet();
        }
        b.append();
        f(b, "BLCRKODU").setValue(c);
        f(b, "NOT1").setValue(QStringLiteral("not bir"));
        // Differs from the order's note set in the test, so the result shows which of the two won.
        f(b, "NOT2").setValue(QStringLiteral("kopya notu"));
        b.post();
        for (int i = 1; i <= 2; ++i) {
            hr.append();
            f(hr, "BLSTKODU").setValue(i == 1 ? s1 : s2);
            f(hr, "STOKKODU").setValue(i == 1 ? QStringLiteral("S1") : QStringLiteral("S2"));
            f(hr, "CINSI").setValue(i == 1 ? QStringLiteral("Vida") : QStringLiteral("Somun"));
            f(hr, "MIKTARI").setValue(2.0);
            f(hr, "KPB_FIYAT").setValue(10.0);
            f(hr, "KDV_ORANI").setValue(20.0);
            // Links a line to its serial numbers: both serials below carry 1, so they belong to
            // the first line and the second has none.
            f(hr, "BLSSNKODU").setValue(double(i));
            hr.post();
        }
        for (const char* n : {"A1", "a2"}) {
            sr.append();
            f(sr, "SERINO").setValue(QString::fromLatin1(n));
            f(sr, "BLSSNKODU").setValue(1.0);
            sr.post();
        }
        kr.append();
        f(kr, "DVZBRM").setValue(QStringLiteral("USD"));
        f(kr, "DVZ_ALIS").setValue(30.0);
        kr.post();
    }
};

TEST_F(IrsaliyeAktarim, AnOrderBecomesANoteWithItsLinesSerialsRatesAndShiftedDueDate) {
    ayar("GDI_IRSOTONO", QStringLiteral("0"));
    tamponlar();
    KopyaFisVar = true;
    KopyaKaynak = QStringLiteral("SIPARIS");
    KopyaSiparisNotu = QStringLiteral("sipariş notu");
    KopyaCariKodu = QStringLiteral("c1");  // found by its Turkish capitals
    KopyaVadeGunu = 10;
    // The dataset stays closed on a query that matches no stored note, so the intake itself has to
    // open it and start a new record.
    h().close();
    irs->Irsaliye_Ds.setSql(QStringLiteral("SELECT * FROM IRSALIYE WHERE BLIRKODU=-1"));
    ASSERT_TRUE(irs->KopyaIrsaliyeAl());
    // A successful intake uses up the flag; the refused one in the next test keeps it.
    EXPECT_FALSE(KopyaFisVar);
    EXPECT_EQ(f(h(), "BLCRKODU").asFloat(), c);
    EXPECT_EQ(f(h(), "NOT1").asString(), QStringLiteral("not bir"));
    EXPECT_EQ(f(h(), "NOT2").asString(), U("sipariş notu")) << "the order's note, not the buffer's";
    EXPECT_EQ(f(h(), "VADE").asDate(), bugun.addDays(10)) << "an empty due date counts from the note date";
    EXPECT_EQ(l().recordCount(), 2);
    l().first();
    EXPECT_EQ(f(l(), "BLSRKODU").asInteger(), 1);
    EXPECT_EQ(irs->Seri_T.recordCount(), 2);
    EXPECT_EQ(irs->IrsKur_T.recordCount(), 1);
    // Each line is 2 x 10 = 20 plus 20% VAT, so 24, and the two lines make 48.
    EXPECT_DOUBLE_EQ(f(h(), "TOPLAM_GENEL").asFloat(), 48);
    f(h(), "IRSALIYE_NO").setValue(QStringLiteral("K-1"));
    ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
    EXPECT_EQ(kaliciDeger("SELECT LIST(SERINO || ':' || CAST(BLIHKODU AS INTEGER) || ':' || IS_TURU, ' ') FROM "
                          "(SELECT * FROM SERINO_IRSALIYE ORDER BY SERINO)")
                  .toString(),
              QStringLiteral("A1:1:0 a2:1:0"));
    EXPECT_EQ(kalici("STOKHR"), 2);
}

TEST_F(IrsaliyeAktarim, AQuotationMovesNoDueDateAndAMissingAccountLeavesAnEmptyNote) {
    tamponlar();
    KopyaFisVar = true;
    KopyaKaynak = QStringLiteral("TEKLIF");
    KopyaCariKodu = QStringLiteral("C1");
    KopyaVadeGunu = 0;
    ASSERT_TRUE(irs->KopyaIrsaliyeAl());
    EXPECT_TRUE(f(h(), "VADE").isNull());
    // Drops the first, unsaved note so that the second intake starts from a clean header.
    h().cancel();
    tamponlar();
    KopyaFisVar = true;
    KopyaKaynak = QStringLiteral("SIPARIS");
    KopyaCariKodu = QStringLiteral("YOK");
    // The intake reports failure but still leaves a new note open in insert state, without an
    // account, for the user to fill in.
    EXPECT_FALSE(irs->KopyaIrsaliyeAl());
    EXPECT_TRUE(mesajlar.join('|').contains(U("Aktarılacak Cari Kaydı bulunamadı!.. Silinmiş olabilir!..")));
    EXPECT_EQ(h().state(), db::DataSetState::Insert);
    EXPECT_TRUE(f(h(), "BLCRKODU").isNull());
    EXPECT_TRUE(KopyaFisVar) << "the buffers wait";
}

TEST_F(IrsaliyeAktarim, TheAccountFillsTheHeaderAndARiskyOneIsAnnounced) {
    calistir(QStringLiteral("UPDATE CARI SET VADE_KUL='1', VADE_AY=1, VADE_GUN=2, ISKONTO='1', ISK_ORAN=5, "
                            "RISKLI_MUSTERI='1', RISK_NOTU='geç öder', ADRES2='Depo yolu' WHERE BLCRKODU=?"),
             {c});
    // The discount is switched on with a percent of 0, so the 5 expected below can only come from
    // the account.
    ayar("GDI_IRSALT_ISK_K", QStringLiteral("1"));
    ayar("GDI_IRSALT_ISK_O", 0);
    yeni(false, c);
    irs->IrsaliyeHr_T.open();
    // CariBilgiIrsAktar() takes no argument and works from the current account record, so the
    // dataset is reopened on this account after the UPDATE to carry the new values.
    D_Cari->Cari_Ds.close();
    D_Cari->Cari_Ds.setSql(QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=%1").arg(c));
    D_Cari->Cari_Ds.open();
    irs->CariBilgiIrsAktar();
    EXPECT_EQ(f(h(), "ADISOYADI").asString(), QStringLiteral("Ali Veli"));
    EXPECT_EQ(f(h(), "SEVK_ADRESI").asString(), QStringLiteral("Depo yolu"));
    // Comes from the account's own terms, VADE_AY=1 and VADE_GUN=2, switched on by VADE_KUL.
    EXPECT_EQ(f(h(), "VADE").asDate(), QDate(2027, 1, 18));
    EXPECT_EQ(f(h(), "CARI_ISK_KUL").asString(), QStringLiteral("1"));
    EXPECT_EQ(f(h(), "ISK_KUL").asString(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(f(h(), "ISK_ORANI").asFloat(), 5) << "the account's percent when the setting has none";
    EXPECT_TRUE(mesajlar.join('|').contains(U("Riskli Müşteri (Kara Liste)"))) << mesajlar.join('|').toStdString();
}

} // namespace
