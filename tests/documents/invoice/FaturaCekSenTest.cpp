// The cheque or note a closed purchase invoice links: an endorsement, its
// undoing and a delete are written by the invoice's save in its one
// transaction, dropped by a cancel and rolled back with the invoice.
#include "tests/documents/invoice/FaturaFixture.h"

#include "finance/D_CekSen.h"

namespace {

using namespace faturafx;

// Follows a cheque through the invoice that links it, comparing the open header with the rows
// actually stored. CekSenCirola sets the link and saves the invoice itself, while CekSenBagiCoz
// just empties the link and waits for the next save. Work not yet stored sits in a pending list
// that a failed save keeps and that a successful save or a cancel empties. Failures are switched
// on per table with enjekte, and must be switched off again before the retry.
class FaturaCekSen : public FaturaTest {
protected:
    void SetUp() override {
        FaturaTest::SetUp();
        tedarikci = hesap("T1", "Tedarikçi");
        s = stokKarti("S1", "Vida");
        // Prepares the two tables whose writes the tests later make fail through enjekte.
        enjekteHazirla({QStringLiteral("CEKSENET"), QStringLiteral("FATURA")});
    }
    // The fixed amount of 150 and due date of 2027-01-31 are the values an endorsement is later
    // expected to copy into the header.
    void belge(double kod, const char* tur, const char* durum) {
        calistir(QStringLiteral("INSERT INTO CEKSENET (BLCSKODU, EVRAK_TURU, EVRAK_DURUMU, EVRAK_NO, ODEME_GUNU, KPBDVZ, "
                                "KPB_TUTAR, GL_CRKODU, TEMINAT_MI) VALUES (?, ?, ?, 'C-7', '2027-01-31', '1', 150, 'M9', '0')"),
                 {kod, U(tur), U(durum)});
    }
    // Reads the stored status, so a change still pending in the invoice does not show here.
    QString durum(double kod) {
        return kaliciDeger(QStringLiteral("SELECT EVRAK_DURUMU FROM CEKSENET WHERE BLCSKODU=%1").arg(kod)).toString();
    }
    // A new purchase invoice of 120 paid at once by a customer's cheque.
    void cekliFatura(const char* no) {
        yeni(4, tedarikci);
        f(h(), "FATURA_NO").setValue(QString::fromLatin1(no));
        f(h(), "KAP_FATURA").setValue(QStringLiteral("1"));
        f(h(), "KAP_FATTUR").setValue(U("Çek"));
        f(h(), "CSIS_TURU").setValue(U("Müşteri Çeki"));
        // One piece at 100 with the helper's default rate of 20 gives the total of 120.
        satir(s, 1, 100);
        // Totalled here because several tests go on to kaydetHesapsiz, which posts without
        // totalling.
        fatura->FaturaHareketTopla();
    }
    size_t bekleyen() const { return fatura->BekleyenCekSenler().size(); }
    double tedarikci = 0, s = 0;
};

TEST_F(FaturaCekSen, AnEndorsementIsStoredWithTheInvoiceOrNotAtAll) {
    belge(9001, "Müşteri Çeki", "Portföy");
    cekliFatura("A1");
    // the cheque's write fails, then the header's own: neither side is stored
    for (const char* tablo : {"CEKSENET", "FATURA"}) {
        SCOPED_TRACE(tablo);
        enjekte(QString::fromLatin1(tablo), true);
        if (QLatin1String(tablo) == QLatin1String("CEKSENET")) {
            EXPECT_ANY_THROW(fatura->CekSenCirola(9001));
        } else {
            EXPECT_ANY_THROW(kaydetHesapsiz());
        }
        // Switched off at once, so that the next pass fails on its own table and not on this one.
        enjekte(QString::fromLatin1(tablo), false);
        EXPECT_EQ(h().state(), db::DataSetState::Insert);
        EXPECT_EQ(kalici("FATURA"), 0);
        EXPECT_EQ(durum(9001), U("Portföy"));
        EXPECT_DOUBLE_EQ(f(h(), "BLCSKODU").asFloat(), 9001) << "what the endorsement set stays for the retry";
        EXPECT_EQ(f(h(), "CS_CIROLANDI").asString(), QStringLiteral("1"));
        // The amount is the cheque's 150, not the invoice's 120.
        EXPECT_DOUBLE_EQ(f(h(), "KAPFAT_TUT_K").asFloat(), 150);
        EXPECT_EQ(f(h(), "VADE").asDate(), QDate(2027, 1, 31));
        // Still one entry after the second failure: a retry neither loses the pending work nor
        // queues it twice.
        EXPECT_EQ(bekleyen(), 1u);
    }
    ASSERT_TRUE(kaydetHesapsiz()) << mesajlar.join('\n').toStdString();
    EXPECT_EQ(kalici("FATURA", "BLCSKODU=9001 AND CS_CIROLANDI='1'"), 1);
    EXPECT_EQ(durum(9001), U("Ciro Edildi"));
    // The receiver's data come from account T1 and the number from invoice A1; the two names are
    // those hesap writes into its accounts.
    EXPECT_EQ(kalici("CEKSENET", "GD_CRKODU='T1' AND GD_EVRAKNO='A1' AND GD_UNVANI='Tedarikçi' AND GD_ADI='Ali' AND "
                                 "GD_SOYADI='Veli'"),
              1);
    // The payment date is the engine's today, 2026-12-16, not the cheque's due date.
    EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT ODEME_TARIHI FROM CEKSENET WHERE BLCSKODU=9001")).toDate(), bugun);
    EXPECT_EQ(bekleyen(), 0u);

    // a cancelled endorsement leaves nothing for the next save
    belge(9002, "Müşteri Çeki", "Portföy");
    cekliFatura("A2");
    enjekte(QStringLiteral("CEKSENET"), true);
    EXPECT_ANY_THROW(fatura->CekSenCirola(9002));
    enjekte(QStringLiteral("CEKSENET"), false);
    cevaplar = {mrYes};
    // The cancel asks for confirmation, which the queued mrYes answers, and empties the pending
    // list. Otherwise invoice A3 would endorse cheque 9002.
    h().cancel();
    EXPECT_EQ(bekleyen(), 0u);
    cekliFatura("A3");
    ASSERT_TRUE(kaydetHesapsiz()) << mesajlar.join('\n').toStdString();
    EXPECT_EQ(durum(9002), U("Portföy"));
    EXPECT_EQ(kalici("FATURA", "FATURA_NO='A3' AND BLCSKODU IS NULL"), 1);

    // a document passed on elsewhere meanwhile is refused with the invoice
    belge(9003, "Müşteri Çeki", "Portföy");
    cekliFatura("A4");
    // Changes the stored status directly, after the invoice was begun, so the engine can notice it
    // only by looking at the stored row when endorsing.
    calistir(QStringLiteral("UPDATE CEKSENET SET EVRAK_DURUMU='Tahsil Edildi' WHERE BLCSKODU=9003"));
    mesajlar.clear();
    try {
        fatura->CekSenCirola(9003);
        // Reached when the endorsement was not refused. An exception other than SilentAbort is not
        // caught and fails the test as well.
        ADD_FAILURE() << "saved";
    } catch (const db::SilentAbort&) {
    }
    EXPECT_TRUE(mesajlar.value(0).contains(U("ciro edilemez"))) << mesajlar.join('|').toStdString();
    EXPECT_EQ(kalici("FATURA", "FATURA_NO='A4'"), 0);
}

// Goes through the three ways out of an unlink: answered No, answered Yes and cancelled, answered
// Yes and saved after a failure.
TEST_F(FaturaCekSen, UndoingAnEndorsementWaitsForTheSaveAndACancelKeepsTheLink) {
    belge(9001, "Müşteri Çeki", "Portföy");
    cekliFatura("B1");
    // The endorsement posts the invoice itself, hence Browse without a call to kaydet.
    ASSERT_TRUE(fatura->CekSenCirola(9001));
    ASSERT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('\n').toStdString();
    // No changes nothing
    cevaplar = {mrNo};
    EXPECT_FALSE(fatura->CekSenBagiCoz());
    EXPECT_EQ(h().state(), db::DataSetState::Browse);
    // Yes, then cancel
    mesajlar.clear();
    cevaplar = {mrYes};
    ASSERT_TRUE(fatura->CekSenBagiCoz());
    EXPECT_EQ(mesajlar.value(0), U("Çek/Senet bağlantısı koparılacak emin misiniz?"));
    EXPECT_EQ(h().state(), db::DataSetState::Edit);
    EXPECT_TRUE(f(h(), "BLCSKODU").isNull());
    EXPECT_EQ(durum(9001), U("Ciro Edildi")) << "nothing is written before the save";
    cevaplar = {mrYes};
    h().cancel();
    // The cancel brings the old link back from the stored values, and the pending undo is dropped
    // with it.
    EXPECT_DOUBLE_EQ(f(h(), "BLCSKODU").asFloat(), 9001);
    EXPECT_EQ(durum(9001), U("Ciro Edildi"));
    EXPECT_EQ(bekleyen(), 0u);
    // Yes, a failing save, then the retry
    cevaplar = {mrYes};
    ASSERT_TRUE(fatura->CekSenBagiCoz());
    enjekte(QStringLiteral("CEKSENET"), true);
    EXPECT_ANY_THROW(kaydet());
    enjekte(QStringLiteral("CEKSENET"), false);
    EXPECT_EQ(h().state(), db::DataSetState::Edit);
    EXPECT_TRUE(f(h(), "BLCSKODU").isNull()) << "the unlink the form made is kept";
    // The open header already has an empty link while the stored one still holds 9001, since the
    // failed save was rolled back.
    EXPECT_EQ(kalici("FATURA", "BLCSKODU=9001"), 1);
    EXPECT_EQ(durum(9001), U("Ciro Edildi"));
    // CekSenBagiCoz is not called again: the pending undo survived the failure and is carried out
    // now, returning the cheque to Portföy and emptying its receiver fields.
    ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
    EXPECT_EQ(kalici("FATURA", "BLCSKODU IS NULL AND CS_CIROLANDI='0'"), 1);
    EXPECT_EQ(durum(9001), U("Portföy"));
    EXPECT_EQ(kalici("CEKSENET", "GD_CRKODU IS NULL AND GD_EVRAKNO IS NULL"), 1);
}

// What happens depends on the linked document: one not yet passed on is deleted after a question,
// one endorsed elsewhere keeps its link, and for a missing one the link goes without a question.
TEST_F(FaturaCekSen, TheUnlinkDeletesAskedDocumentsAndRefusesOneEndorsedElsewhere) {
    const struct {
        const char* ad;
        const char* tur;   // nullptr: the document is gone
        const char* durum;
        const char* soru;  // the question asked, nullptr none
        bool cozuldu;      // the link is removed
        int kalan;         // documents left after the save
    } durumlar[] = {
        {"a customer's cheque in portfolio", "Müşteri Çeki", "Portföy", "Çek Senet Kayıdı silinecek Emin misiniz?", true, 0},
        {"an own cheque", "Kendi Çekim", "Ödenmedi", "Çek Senet Kayıdı silinecek Emin misiniz?", true, 0},
        {"endorsed by another", "Müşteri Çeki", "Ciro Edildi", nullptr, false, 1},
        {"gone", nullptr, nullptr, nullptr, true, 0},
    };
    int n = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Empties the table on each pass, so the counts below concern this case's document alone.
        calistir(QStringLiteral("DELETE FROM CEKSENET"));
        const QString no = QStringLiteral("D%1").arg(++n);
        cekliFatura(no.toLatin1().constData());
        ASSERT_TRUE(kaydet());
        if (d.tur) belge(9100 + n, d.tur, d.durum);
        // The link is written by SQL behind the engine's back, so the invoice has to be reloaded
        // before the header shows it. In the last case key 9104 has no document.
        calistir(QStringLiteral("UPDATE FATURA SET BLCSKODU=? WHERE FATURA_NO=?"), {9100 + n, no});
        yukle(sql(QStringLiteral("SELECT BLFTKODU FROM FATURA WHERE FATURA_NO=?"), {no}).toDouble());
        mesajlar.clear();
        cevaplar = {mrYes};
        EXPECT_EQ(fatura->CekSenBagiCoz(), d.cozuldu);
        // Picks the question if there is one, else the refusal if a document exists, else nothing.
        const QString beklenen = d.soru ? U(d.soru) : d.tur ? U("Bu Çek/Senet Kaydı cirolanmış.") : QString();
        // Compares just the beginning, as the message may go on. With nothing expected this holds
        // for whatever was shown, so the count check below covers that case.
        EXPECT_EQ(mesajlar.value(0).left(beklenen.size()), beklenen) << mesajlar.join('|').toStdString();
        EXPECT_EQ(mesajlar.size(), beklenen.isEmpty() ? 0 : 1) << mesajlar.join('|').toStdString();
        EXPECT_EQ(kalici("CEKSENET"), d.tur ? 1 : 0) << "nothing is deleted before the save";
        // A refused unlink leaves the header in Browse with nothing to save, so the pass ends
        // here.
        if (!d.cozuldu) {
            EXPECT_EQ(h().state(), db::DataSetState::Browse);
            continue;
        }
        ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
        EXPECT_EQ(kalici("CEKSENET"), d.kalan);
        EXPECT_EQ(kalici("FATURA", QStringLiteral("FATURA_NO='%1' AND BLCSKODU IS NULL").arg(no)), 1);
    }
}

} // namespace
