// The e-invoice data of an invoice in the engine: the invoices whose
// withholding it returns (checked, keyed, deleted only by the save) and the
// receiver mailboxes of its tax number.
#include "tests/documents/invoice/FaturaFixture.h"

#include <stdexcept>

namespace {

using namespace faturafx;

class FaturaEFatura : public FaturaTest {
protected:
    void SetUp() override {
        FaturaTest::SetUp();
        c = hesap("C1", "Alıcı");
        s = stokKarti("S1", "Vida");
    }
    void TearDown() override {
        EBelgeServisleri = {};
        FaturaTest::TearDown();
    }
    // A row typed into the working set; false when its post was refused.
    bool iadeSatiri(const QString& no, const QDate& tarih) {
        db::DataSet& t = fatura->ETevkifatIade_T;
        if (!t.editing()) t.append();
        f(t, "EVRAK_NO").setValue(no);
        if (tarih.isValid()) f(t, "TARIHI").setValue(tarih);
        else f(t, "TARIHI").clear();
        try {
            t.post();
            return true;
        } catch (const db::SilentAbort&) {
            return false;
        }
    }
    QStringList kayitliIadeler() {
        QStringList r;
        TZtAdQuery q(g->Lumora_DB);
        q.setSql(QStringLiteral("SELECT EVRAK_NO FROM FATURA_TEVKIFAT_IADE ORDER BY EVRAK_NO"));
        q.open();
        for (; !q.eof(); q.next()) r << q.field(0).asString();
        return r;
    }
    QStringList calismaIadeleri() {
        QStringList r;
        db::DataSet& t = fatura->ETevkifatIade_T;
        for (t.first(); !t.eof(); t.next()) r << f(t, "EVRAK_NO").asString();
        r.sort();
        return r;
    }
    double c = 0, s = 0;
};

TEST_F(FaturaEFatura, WithholdingReturnRowsAreCheckedAndADeletedOneGoesOnlyWithTheSave) {
    yeni(0, c);
    f(h(), "FATURA_NO").setValue(QStringLiteral("E1"));
    satir(s, 1, 100);
    ASSERT_TRUE(kaydet());
    fatura->ETevkifatIade_T.open();
    // each missing value refuses the post and names itself
    mesajlar.clear();
    EXPECT_FALSE(iadeSatiri(QStringLiteral("  "), QDate(2026, 11, 2)));
    EXPECT_EQ(mesajlar.value(0), U("Eksik/Geçersiz bilgi girişi : Evrak No"));
    EXPECT_EQ(h().state(), db::DataSetState::Edit) << "a typed row puts the invoice into edit";
    mesajlar.clear();
    EXPECT_FALSE(iadeSatiri(QStringLiteral("X-1"), {}));
    EXPECT_EQ(mesajlar.value(0), U("Eksik/Geçersiz bilgi girişi : Tarihi"));
    ASSERT_TRUE(iadeSatiri(QStringLiteral("X-1"), QDate(2026, 11, 2)));
    EXPECT_GT(f(fatura->ETevkifatIade_T, "BLKODU").asLargeInt(), 0) << "the key is drawn at the post";
    ASSERT_TRUE(iadeSatiri(QStringLiteral("X-2"), QDate(2026, 11, 3)));
    ASSERT_TRUE(kaydet());
    EXPECT_EQ(kayitliIadeler(), (QStringList{"X-1", "X-2"}));

    db::DataSet& t = fatura->ETevkifatIade_T;
    auto sil = [&](const QString& no, int cevap_) {
        ASSERT_TRUE(t.locate(QStringLiteral("EVRAK_NO"), no));
        cevaplar = {cevap_};
        try {
            t.remove();
        } catch (const db::SilentAbort&) {
        }
    };
    // No keeps the row
    sil(QStringLiteral("X-1"), mrNo);
    EXPECT_EQ(calismaIadeleri(), (QStringList{"X-1", "X-2"}));
    // a delete, then a cancel: the row is back and nothing was removed
    sil(QStringLiteral("X-1"), mrYes);
    EXPECT_EQ(h().state(), db::DataSetState::Edit);
    EXPECT_EQ(calismaIadeleri(), QStringList{"X-2"});
    EXPECT_EQ(kayitliIadeler(), (QStringList{"X-1", "X-2"})) << "nothing is deleted before the save";
    cevaplar = {mrYes};
    h().cancel();
    EXPECT_EQ(calismaIadeleri(), (QStringList{"X-1", "X-2"}));
    // a delete, then a failing save, then the save
    enjekteHazirla({QStringLiteral("FATURA")});
    h().edit();
    sil(QStringLiteral("X-1"), mrYes);
    enjekte(QStringLiteral("FATURA"), true);
    EXPECT_ANY_THROW(kaydet());
    enjekte(QStringLiteral("FATURA"), false);
    EXPECT_EQ(kayitliIadeler(), (QStringList{"X-1", "X-2"})) << "rolled back with the invoice";
    ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
    EXPECT_EQ(kayitliIadeler(), QStringList{"X-2"});
    EXPECT_EQ(calismaIadeleri(), QStringList{"X-2"});
}

TEST_F(FaturaEFatura, MailboxesComeFromTheRegistryOrTheLocalListForANumberWithAQuote) {
    calistir(QStringLiteral("INSERT INTO EFATURA_FIRMA (BLKODU, VERGI_NO, POSTA_KUTUSU) VALUES (1, '12''34', 'urn:yerel')"));
    calistir(QStringLiteral("INSERT INTO EFATURA_FIRMA (BLKODU, VERGI_NO, POSTA_KUTUSU) VALUES (2, '999', 'urn:baska')"));
    yeni(0, c);
    f(h(), "VERGI_NO").setValue(QStringLiteral("12'34"));
    // no taxpayer query: the local list of that number, after the default
    EXPECT_EQ(fatura->PostaKutulari(), (QStringList{QString(), QStringLiteral("urn:yerel")}));
    QString sorulan;
    FaturaEBelge.PostaKutulari = [&](const QString& vn) {
        sorulan = vn;
        return QStringList{QStringLiteral("urn:a"), QStringLiteral("urn:b")};
    };
    EXPECT_EQ(fatura->PostaKutulari(), (QStringList{QString(), QStringLiteral("urn:yerel")}))
        << "the registry is asked only while the taxpayer query is on";
    EBelgeServisleri.MukellefSorgula = [](int, const QString&, bool) { return TCustomerListRec{}; };
    EXPECT_EQ(fatura->PostaKutulari(), (QStringList{QString(), QStringLiteral("urn:a"), QStringLiteral("urn:b")}));
    EXPECT_EQ(sorulan, QStringLiteral("12'34"));
    // a failing query leaves the default and says why
    FaturaEBelge.PostaKutulari = [](const QString&) -> QStringList { throw std::runtime_error("servis yok"); };
    mesajlar.clear();
    EXPECT_EQ(fatura->PostaKutulari(), QStringList{QString()});
    EXPECT_EQ(mesajlar.value(0), QStringLiteral("servis yok"));
}

} // namespace
