// The current-account postings of the cheque card and the bank rows' link to
// current-account movements, through the real current-account rules.
#include "tests/finance/FinansFixture.h"

namespace {

using namespace finansfx;

// Account M1 does not keep foreign money (DVZKUL '0') and supplier T1 does ('1'); the
// foreign-currency test depends on that difference. The card is registered and flagged open
// because the postings are made only under it.
class CekSenCariTest : public FinansTest {
protected:
    void SetUp() override {
        FinansTest::SetUp();
        calistir(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI, DVZKUL) VALUES "
                                "(3, 'M1', 'Acar Ltd', 'Ali', 'Acar', '0')"));
        calistir(U("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, DVZKUL) VALUES (4, 'T1', 'Tedarik AŞ', '1')"));
        CekSenKarti = &kart;
        CekSenKartAcik = true;
    }
    TZtAdQuery& c() { return cek->CekSen_Ds; }
    // Each document has both M1 as giver and T1 as receiver, and both 500 in local money and 16
    // USD. The rules therefore have to pick the account from the type and state change, and the
    // currency from kpbDvz.
    void belge(double kod, const char* tur, const char* durum, const char* kpbDvz = "1") {
        calistir(QStringLiteral("INSERT INTO CEKSENET (BLCSKODU, EVRAK_TURU, EVRAK_DURUMU, EVRAK_NO, ODEME_GUNU, KPBDVZ, "
                                "KPB_TUTAR, DVZ_TUTAR, DVZBRM, GL_CRKODU, GD_CRKODU, GD_UNVANI) VALUES (?, ?, ?, 'C-77', "
                                "'2026-12-31', ?, 500, 16, 'USD', 'M1', 'T1', 'Tedarik AŞ')"),
                 {kod, U(tur), U(durum), QString::fromLatin1(kpbDvz)});
    }
    // Goes through edit and post on the dataset, so the lock, the state rules and the posting all
    // run, unlike the direct insert in belge.
    void kaydet(double kod, const char* durum) {
        finans::Ac(c(), QStringLiteral("SELECT * FROM CEKSENET WHERE BLCSKODU=:P1"), {kod});
        c().edit();
        f(c(), "EVRAK_DURUMU").setValue(U(durum));
        c().post();
    }
    // Reads without a condition, so CARIHR must hold exactly one row. The tests empty the table
    // before each case for that reason.
    QVariant cariHr(const char* k) { return sql(QStringLiteral("SELECT %1 FROM CARIHR").arg(QLatin1String(k))); }
    SahteCekSenKarti kart;
};

TEST_F(CekSenCariTest, TheCardsReturnsReleasesAndTakeBacksPostOneMovementEach) {
    // A return to the customer posts to the giver M1 with TUTAR_TURU "1". Taking a document back
    // from an endorsement, or taking back an own note, posts to the receiver T1 with "0".
    const struct {
        const char* tur;
        const char* eski;
        const char* yeni;
        const char* hesap;
        const char* aciklama;
        const char* tutarTuru;
        const char* cirolandi;
        const char* isTuru;
    } cases[] = {
        {"Müşteri Çeki", "Portföy", "İade Edildi", "M1", "C-77 Nolu Çek iadesi", "1", "1", "Çek"},
        {"Müşteri Senedi", "Ciro Edildi", "Portföy", "T1", "C-77 Nolu senedin cirodan geri alınması", "0", "0", "Senet"},
        {"Kendi Senedim", "Ödenmedi", "Geri Alındı", "T1", "C-77 Nolu Senet geri alındı", "0", "1", "Senet"},
    };
    double kod = 1;
    for (const auto& k : cases) {
        calistir(QStringLiteral("DELETE FROM CARIHR"));
        belge(kod, k.tur, k.eski);
        kaydet(kod, k.yeni);
        // Stops the test here if the count is wrong, because the checks below read the single row
        // through cariHr.
        ASSERT_EQ(kalici(QStringLiteral("CARIHR")), 1) << k.yeni;
        EXPECT_EQ(cariHr("CARIKODU").toString(), QString::fromLatin1(k.hesap)) << k.yeni;
        EXPECT_EQ(cariHr("ACIKLAMA").toString(), U(k.aciklama));
        EXPECT_EQ(cariHr("TUTAR_TURU").toString(), QString::fromLatin1(k.tutarTuru));
        EXPECT_EQ(cariHr("CS_CIROLANDI").toString(), QString::fromLatin1(k.cirolandi));
        EXPECT_EQ(cariHr("IS_TURU").toString(), U(k.isTuru));
        EXPECT_EQ(cariHr("CEK_TIPI").toString(), U(k.tur));
        EXPECT_EQ(cariHr("CEK_BAGNO").toDouble(), kod);
        EXPECT_EQ(cariHr("VADE").toDate(), QDate(2026, 12, 31));
        EXPECT_EQ(cariHr("KPBDVZ").toString(), QStringLiteral("1"));
        EXPECT_EQ(cariHr("TUTAR").toDouble(), 500);
        // Documents are not deleted between the cases, so their number equals kod: one after the
        // first case, three after the last.
        EXPECT_EQ(sayi(QStringLiteral("CEKSENET")), int(kod)) << "the card records no second document";
        EXPECT_FALSE(CekSenHrkAcik);
        // The remembered receiver code and the flag above it must be reset after each save, or
        // they would carry over into the next document.
        EXPECT_TRUE(cek->YedekCIROCARIKODU.isEmpty());
        ++kod;
    }
    // Of the three documents only the second, released from its endorsement, loses its receiver.
    // The own note taken back keeps T1.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM CEKSENET WHERE GD_CRKODU IS NULL")).toInt(), 1)
        << "the released document lost its receiver";
}

TEST_F(CekSenCariTest, AForeignDocumentIsPostedInForeignMoneyOnlyToAnAccountThatKeepsIt) {
    // The general setting is on, so the outcome depends on the account: the same foreign document
    // goes to M1 as 500 in local money, and to T1 as 16 in foreign money with 500 still in TUTAR.
    ayar("DVZKUL", QStringLiteral("1"));
    for (const auto& [tur, eski, yeni, kpb] :
         {std::tuple{"Müşteri Çeki", "Portföy", "İade Edildi", "1"}, std::tuple{"Kendi Çekim", "Ödenmedi", "Geri Alındı", "0"}}) {
        calistir(QStringLiteral("DELETE FROM CARIHR"));
        calistir(QStringLiteral("DELETE FROM CEKSENET"));
        belge(1, tur, eski, "0");
        kaydet(1, yeni);
        EXPECT_EQ(cariHr("KPBDVZ").toString(), QString::fromLatin1(kpb)) << tur;
        EXPECT_EQ(cariHr("TUTAR").toDouble(), 500);
        if (QLatin1String(kpb) == QLatin1String("0")) {
            EXPECT_EQ(cariHr("DOVIZ").toDouble(), 16);
            EXPECT_EQ(cariHr("DVZKUL").toString(), QStringLiteral("1"));
        }
    }
}

// An unknown account code gives a message but does not stop the save: the document reaches its new
// state without a posting. With the card closed, a state change that would otherwise post writes
// nothing.
TEST_F(CekSenCariTest, AMissingAccountIsNamedAndChangesOutsideTheCardPostNothing) {
    belge(1, "Müşteri Çeki", "Portföy");
    calistir(QStringLiteral("UPDATE CEKSENET SET GL_CRKODU = 'YOK'"));
    kaydet(1, "İade Edildi");
    EXPECT_TRUE(mesajlar.contains(U("YOK nolu cari kaydı bulunamadı")));
    EXPECT_EQ(kalici(QStringLiteral("CARIHR")), 0);
    EXPECT_EQ(kalici(QStringLiteral("CEKSENET"), U("EVRAK_DURUMU = 'İade Edildi'")), 1);
    CekSenKartAcik = false;
    belge(2, "Kendi Çekim", "Ödenmedi");
    kaydet(2, "Geri Alındı");
    EXPECT_EQ(kalici(QStringLiteral("CARIHR")), 0);
}

TEST_F(CekSenCariTest, AFailingMovementLeavesTheDocumentInItsOldStateAndARetrySucceeds) {
    belge(1, "Müşteri Çeki", "Ciro Edildi");
    // Writes to CARIHR fail while the injection is switched on, so the error comes from the linked
    // posting and not from the document.
    enjekteHazirla(QStringLiteral("CARIHR"));
    enjekte(QStringLiteral("CARIHR"), true);
    finans::Ac(c(), QStringLiteral("SELECT * FROM CEKSENET WHERE BLCSKODU=1"));
    c().edit();
    f(c(), "EVRAK_DURUMU").setValue(U("Portföy"));
    EXPECT_ANY_THROW(c().post());
    // After the failure the record is still in edit, the flag is down and no transaction is held.
    // Without these three, the retry below could not start cleanly.
    EXPECT_EQ(c().state(), db::DataSetState::Edit);
    EXPECT_FALSE(CekSenHrkAcik);
    EXPECT_FALSE(TBelgeAktarimi::Tutuluyor());
    EXPECT_EQ(kalici(QStringLiteral("CEKSENET"), QStringLiteral("EVRAK_DURUMU = 'Ciro Edildi' AND GD_CRKODU = 'T1'")), 1);
    enjekte(QStringLiteral("CARIHR"), false);
    // Posts the pending record again without setting any field. The release clears the receiver,
    // so the posting to T1 relies on the code remembered from before.
    DB_VERIFY(c().post());
    EXPECT_EQ(kalici(QStringLiteral("CARIHR"), QStringLiteral("CARIKODU = 'T1' AND TUTAR_TURU = '0'")), 1)
        << "the retry still knows the former receiver";
    EXPECT_EQ(kalici(QStringLiteral("CEKSENET"), U("EVRAK_DURUMU = 'Portföy'")), 1);
}

TEST_F(CekSenCariTest, DeletingABankRowOfAMovementAsksToDeleteTheMovementUnlessItsFormIsOpen) {
    bankaEkle(1, QStringLiteral("ZIRAAT"));
    // Form open, answer, and movements left. With the form closed the answer decides; with it open
    // no question is asked, and the movement stays in spite of the Yes.
    for (const auto& [form, cevapVer, kalan] : {std::tuple{false, mrYes, 0}, std::tuple{false, mrNo, 1},
                                                std::tuple{true, mrYes, 1}}) {
        calistir(QStringLiteral("DELETE FROM CARIHR"));
        calistir(U("INSERT INTO CARIHR (BLCHKODU, BLCRKODU, CARIKODU, IS_TURU, TUTAR_TURU, TUTAR, EVRAKNO) "
                   "VALUES (9, 3, 'M1', 'Havale', '0', 100, 'H1')"));
        calistir(QStringLiteral("INSERT INTO BANKAHR (BLBHKODU, BLBKKODU, BANKA_ADI, TARIHI, IS_TURU, TUTAR_TURU, TUTARI, "
                                "BLCHKODU, BLCRKODU) VALUES (10, 1, 'ZIRAAT', '2026-12-01', 'Havale', '0', 100, 9, 3)"));
        CariHrFormAcik = form;
        mesajlar.clear();
        // the delete is confirmed; the question about the movement gets the case's answer
        genel.FOnMessageHook = [this, c = cevapVer](bool& kabul, TMesajHookType, const QString& metin, int& sonuc) {
            mesajlar << metin;
            kabul = true;
            sonuc = metin.contains(U("Cari hareketini")) ? c : mrYes;
        };
        finans::Ac(banka->BankaHr_Ds, QStringLiteral("SELECT * FROM BANKAHR WHERE BLBHKODU=10"));
        DB_VERIFY(banka->BankaHr_Ds.remove());
        EXPECT_EQ(kalici(QStringLiteral("BANKAHR")), 0);
        EXPECT_EQ(kalici(QStringLiteral("CARIHR")), kalan) << form << "/" << cevapVer;
        EXPECT_EQ(mesajlar.contains(U("Bu hareket bağlı olan Cari hareketini silmek istiyor musunuz?")), !form);
        CariHrFormAcik = false;
    }
    // the current-account rules deleting their own bank row are not asked about the movement
    calistir(QStringLiteral("INSERT INTO BANKAHR (BLBHKODU, BLBKKODU, BANKA_ADI, TARIHI, IS_TURU, TUTAR_TURU, TUTARI, "
                            "BLCHKODU, BLCRKODU) VALUES (11, 1, 'ZIRAAT', '2026-12-01', 'Havale', '0', 100, 9, 3)"));
    mesajlar.clear();
    finans::Ac(banka->BankaHr_Ds, QStringLiteral("SELECT * FROM BANKAHR WHERE BLBHKODU=11"));
    // The hook of the last case is still installed and would record any question. The one movement
    // left is row 9, which that case kept.
    finans::SorusuzSil(banka->BankaHr_Ds);
    EXPECT_TRUE(mesajlar.isEmpty());
    EXPECT_EQ(kalici(QStringLiteral("CARIHR")), 1);
}

} // namespace
