/*
 * Exercises the life of a cheque or note from creation to deletion. A test inserts a document,
 * positions the dataset on it, changes EVRAK_DURUMU and posts; it then checks the document
 * together with the cash, bank or current-account rows that the change has to write in the same
 * transaction. Whether the card is open decides if questions and field checks apply, so tests call
 * kartAc first when they need them. Failure tests post the same pending record a second time, to
 * show that nothing from the first attempt was kept. The remaining tests cover late collections,
 * discounting and the filling of new documents from movements and invoices.
 */
#include "tests/finance/FinansFixture.h"

namespace {

using namespace finansfx;

// Feeds the value-date view its inputs. The option and the rate are text, as a user would type
// them, so a test can also enter something that is not a number.
struct SahteValor : ICSValorFormu {
    QString opsiyon = QStringLiteral("0"), oran = QStringLiteral("10");
    int secim = 0;
    QDate tarih;
    QString Opsiyon() const override { return opsiyon; }
    QString VadeOrani() const override { return oran; }
    int VadeSecimi() const override { return secim; }
    QDate Tarih() const override { return tarih; }
};

class CekSenTest : public FinansTest {
protected:
    TZtAdQuery& c() { return cek->CekSen_Ds; }
    void konumlan(double kod) {
        finans::Ac(c(), QStringLiteral("SELECT * FROM CEKSENET WHERE BLCSKODU=:P1"), {kod});
    }
    // A document written straight into the table.
    void belge(double kod, const char* tur, const char* durum,
               const QString& ekKolonlar = {}, const QString& ekDegerler = {}) {
        // The seeded values are ones that later checks expect: due date December 16, 500 in local
        // money, giver M1 with number F-12, receiver T1 with number G-3, and the desk KASA1. Both
        // extra texts go in through one arg call, so a percent marker inside the first is not
        // replaced by the second. Type, state and key stay bound parameters.
        calistir(QStringLiteral("INSERT INTO CEKSENET (BLCSKODU, EVRAK_TURU, EVRAK_DURUMU, EVRAK_NO, TARIHI, "
                                "ODEME_GUNU, KPBDVZ, KPB_TUTAR, DVZ_TUTAR, GL_CRKODU, GL_EVRAKNO, GL_UNVANI, GL_ADI, "
                                "GL_SOYADI, GD_CRKODU, GD_EVRAKNO, GD_UNVANI, KASA_ADI%1) VALUES (?, ?, ?, 'C-77', "
                                "'2026-12-01', '2026-12-16', '1', 500, 0, 'M1', 'F-12', 'Acar Ltd', 'Ali', 'Acar', "
                                "'T1', 'G-3', 'Tedarik AŞ', 'KASA1'%2)")
                     .arg(ekKolonlar.isEmpty() ? QString() : QStringLiteral(", ") + ekKolonlar,
                          ekDegerler.isEmpty() ? QString() : QStringLiteral(", ") + ekDegerler),
                 {kod, U(tur), U(durum)});
    }
    // The card saves a new state.
    void kaydet(double kod, const char* durum) {
        konumlan(kod);
        c().edit();
        f(c(), "EVRAK_DURUMU").setValue(U(durum));
        c().post();
    }
    // The default condition matches any row, so calls without one are meant for tables holding a
    // single row.
    QVariant kolon(const char* tablo, const char* k, const QString& kosul = QStringLiteral("1=1")) {
        return sql(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(QLatin1String(k), QLatin1String(tablo), kosul));
    }
    QString durum(double kod) {
        return sql(QStringLiteral("SELECT EVRAK_DURUMU FROM CEKSENET WHERE BLCSKODU=?"), {kod}).toString();
    }
    SahteCekSenKarti kart;
    void kartAc() {
        CekSenKarti = &kart;
        CekSenKartAcik = true;
    }
};

TEST_F(CekSenTest, LockedStatesRefuseAnEditAndTheOthersAllowIt) {
    // The lock depends on type and state together. "İade Edildi" locks a customer cheque but not a
    // received collateral note. Customer documents can be edited in "Portföy" and "Ciro Edildi",
    // own ones in "Ödenmedi".
    const struct {
        const char* tur;
        const char* durum;
        bool kilitli;
    } cases[] = {{"Müşteri Çeki", "Portföy", false},     {"Müşteri Çeki", "Ciro Edildi", false},
                 {"Müşteri Çeki", "Bankada", true},      {"Müşteri Senedi", "Tahsil Edildi", true},
                 {"Müşteri Çeki", "İade Edildi", true},  {"Kendi Çekim", "Ödenmedi", false},
                 {"Kendi Çekim", "Ödendi", true},        {"Kendi Senedim", "Banka İşlemli", true},
                 {"Kendi Çekim", "Geri Alındı", true},   {"Verilen Teminat Çeki", "Teminatta", false},
                 {"Alınan Teminat Snd.", "İade Edildi", false}};
    double kod = 1;
    for (const auto& k : cases) {
        belge(kod, k.tur, k.durum);
        konumlan(kod);
        mesajlar.clear();
        if (k.kilitli) {
            EXPECT_THROW(c().edit(), db::SilentAbort) << k.tur << " " << k.durum;
            EXPECT_EQ(mesajlar, QStringList{U(k.durum) + U(" evrak durumlu Çek/Senet değiştirilemez.")});
            // the bank movement form and an endorsement release get through
            for (bool* b : {&BankaHrkKartAcik, &CiroCozuluyor}) {
                *b = true;
                // Either flag alone is enough to open the lock. The edit also stores the state it
                // started from in EskiEvrakDurumu, which the rules at post time compare with the
                // new one.
                DB_VERIFY(c().edit());
                EXPECT_EQ(EskiEvrakDurumu, U(k.durum));
                c().cancel();
                *b = false;
            }
        } else {
            DB_VERIFY(c().edit());
            EXPECT_EQ(EskiEvrakDurumu, U(k.durum));
            c().cancel();
            // Cancelling forgets the stored state, so it cannot be taken for that of the next
            // document.
            EXPECT_TRUE(EskiEvrakDurumu.isEmpty());
        }
        ++kod;
    }
}

TEST_F(CekSenTest, TheCardsChangesOfStateAreAskedRefusedOrAllowed) {
    kartAc();
    bankaEkle(1, QStringLiteral("ZIRAAT"));
    // Three kinds of change: those that ask and are stopped by No, those refused whatever the
    // answer, and those saved without a question. An endorsed document may only go to "Portföy",
    // so saving it again as "Ciro Edildi" is refused as well.
    const struct {
        const char* tur;
        const char* eski;
        const char* yeni;
        int cevap;
        const char* mesaj;  // the question or refusal; null: none
        bool kaydedilir;
    } cases[] = {
        {"Müşteri Çeki", "Portföy", "İade Edildi", mrNo, "Evrak iade edilecektir emin misiniz?", false},
        {"Müşteri Çeki", "Ciro Edildi", "Ciro Edildi", mrYes, "Ciro edilen evrak sadece \"Portföy\" durumuna alınabilir.",
         false},
        {"Müşteri Senedi", "Ciro Edildi", "Tahsil Edildi", mrYes,
         "Ciro edilen evrak sadece \"Portföy\" durumuna alınabilir.", false},
        {"Müşteri Çeki", "Ciro Edildi", "Portföy", mrNo, "Ciro edilen evrak iade alınacak emin misiniz?", false},
        {"Kendi Çekim", "Ödenmedi", "Geri Alındı", mrNo, "Kendi evrağım geri alınacaktır. Emin misiniz?", false},
        {"Müşteri Çeki", "Portföy", "Tahsil Edildi", mrYes, nullptr, true},
        {"Müşteri Çeki", "Portföy", "Bankada", mrYes, nullptr, true},
        {"Kendi Senedim", "Ödenmedi", "Ödendi", mrYes, nullptr, true},
    };
    double kod = 1;
    for (const auto& k : cases) {
        // The bank is filled in, and belge supplies the desk, so that a refusal in this test comes
        // from the change of state and not from a missing desk or bank.
        belge(kod, k.tur, k.eski, QStringLiteral("BANKA_ADI"), QStringLiteral("'ZIRAAT'"));
        cevap = k.cevap;
        mesajlar.clear();
        konumlan(kod);
        c().edit();
        f(c(), "EVRAK_DURUMU").setValue(U(k.yeni));
        if (k.kaydedilir) {
            DB_VERIFY(c().post());
            EXPECT_EQ(durum(kod), U(k.yeni));
        } else {
            EXPECT_THROW(c().post(), db::SilentAbort) << k.eski << " -> " << k.yeni;
            // A refusal leaves the record in edit with the new state still in it, so it is
            // cancelled before the stored state is read.
            EXPECT_EQ(c().state(), db::DataSetState::Edit);
            c().cancel();
            EXPECT_EQ(durum(kod), U(k.eski));
        }
        if (k.mesaj) {
            EXPECT_EQ(mesajlar.value(0), U(k.mesaj)) << k.eski << " -> " << k.yeni;
        }
        // Saved or refused, the document's transaction must be released before the next case
        // starts.
        EXPECT_FALSE(TBelgeAktarimi::Tutuluyor());
        ++kod;
    }
}

// Collecting needs a cash desk and sending to the bank needs an account. The card names the
// missing one and is told to focus that field.
TEST_F(CekSenTest, TheCardNeedsTheDeskOrTheBankItsStateUses) {
    kartAc();
    belge(1, "Müşteri Çeki", "Portföy");
    calistir(QStringLiteral("UPDATE CEKSENET SET KASA_ADI = NULL"));
    for (const auto& [yeni, mesaj, odak] : {std::tuple{"Tahsil Edildi", "Kasa Adını belirtiniz...", "Odakla:KASA_ADI"},
                                            std::tuple{"Bankada", "Banka Adını belirtiniz...", "Odakla:BANKA_ADI"}}) {
        konumlan(1);
        c().edit();
        f(c(), "EVRAK_DURUMU").setValue(U(yeni));
        // Both fields are empty in both cases, so the message shows which of them the new state
        // really asks for.
        f(c(), "BANKA_ADI").clear();
        mesajlar.clear();
        kart.cagrilar.clear();
        EXPECT_THROW(c().post(), db::SilentAbort);
        EXPECT_EQ(mesajlar, QStringList{U(mesaj)});
        EXPECT_TRUE(kart.cagrilar.contains(QString::fromLatin1(odak)));
        c().cancel();
    }
    // The check stops the save before a cash or bank row is written.
    EXPECT_EQ(sayi(QStringLiteral("KASAHR")) + sayi(QStringLiteral("BANKAHR")), 0);
}

TEST_F(CekSenTest, ACollectedCustomerChequeWritesOneIncomeRowColumnByColumnAndItsDeleteTakesItBack) {
    kartAc();
    belge(1, "Müşteri Çeki", "Portföy");
    // A current-account row tied to the cheque through CEK_BAGNO, there to show that deleting the
    // cheque leaves it in place.
    calistir(U("INSERT INTO CARIHR (BLCHKODU, BLCRKODU, IS_TURU, CEK_BAGNO, TUTAR) VALUES (9, 1, 'Çek', 1, 500)"));
    kaydet(1, "Tahsil Edildi");
    ASSERT_EQ(kalici(QStringLiteral("KASAHR")), 1);
    auto k = [&](const char* n) { return kolon("KASAHR", n); };
    EXPECT_EQ(k("BLCSKODU").toDouble(), 1);
    EXPECT_EQ(k("KASA_ADI").toString(), QStringLiteral("KASA1"));
    EXPECT_EQ(k("IS_TURU").toString(), QStringLiteral("0"));
    // The cash row takes the number received from the giver, F-12, and not the document's own
    // C-77, which appears in the description instead.
    EXPECT_EQ(k("EVRAK_NO").toString(), QStringLiteral("F-12"));
    EXPECT_EQ(k("KPB_TUTAR").toDouble(), 500);
    EXPECT_EQ(k("KPBDVZ").toString(), QStringLiteral("1"));
    EXPECT_EQ(k("DVZKUL").toString(), QStringLiteral("0"));
    EXPECT_EQ(k("TARIHI").toDate(), bugun);
    // Put together from the number, the type, the due date as day.month.year, and the giver's
    // title, first name and surname.
    EXPECT_EQ(k("ACIKLAMA").toString(), U("C-77 çek tahsili - Vade : 16.12.2026 - Acar Ltd Ali Acar"));
    EXPECT_EQ(durum(1), U("Tahsil Edildi"));
    // the delete reverses it without a question and keeps the current-account rows
    konumlan(1);
    mesajlar.clear();
    DB_VERIFY(c().remove());
    // One question covers the whole delete; removing the linked cash row asks nothing more.
    EXPECT_EQ(mesajlar, QStringList{U("Bu kaydı silmek istediğinizden emin misiniz?")});
    EXPECT_EQ(kalici(QStringLiteral("KASAHR")), 0);
    EXPECT_EQ(kalici(QStringLiteral("CEKSENET")), 0);
    EXPECT_EQ(kalici(QStringLiteral("CARIHR")), 1);
    EXPECT_EQ(kalici(QStringLiteral("DELETE_LOG"), U("MODULU = 'Çek/Senet'")), 1);
    // The code of the document being deleted is held only during the delete and must be back at 0
    // afterwards.
    EXPECT_EQ(SilinenCekSenKodu, 0);
}

// No card is open here, so the state change is saved as from the list: the cash row is written,
// but no current-account row.
TEST_F(CekSenTest, APaidOwnNoteTakesTheReceivedNumberOrItsPlaceholder) {
    belge(1, "Kendi Senedim", "Ödenmedi");
    calistir(QStringLiteral("UPDATE CEKSENET SET GL_EVRAKNO = NULL"));
    kaydet(1, "Ödendi");  // from the list: no card
    // The received number was cleared above, so the fixed text takes its place. The document does
    // have GD_EVRAKNO 'G-3', and this shows that it is not used instead.
    EXPECT_EQ(kolon("KASAHR", "EVRAK_NO").toString(), U("Çek/Senet")) << "not GD_EVRAKNO";
    EXPECT_EQ(kolon("KASAHR", "IS_TURU").toString(), QStringLiteral("1"));
    // The receiver has a title but no first name or surname. The separators are still written,
    // which leaves two blanks at the end.
    EXPECT_EQ(kolon("KASAHR", "ACIKLAMA").toString(), U("C-77 senet tediyesi - Vade : 16.12.2026 - Tedarik AŞ  "));
    EXPECT_EQ(sayi(QStringLiteral("CARIHR")), 0) << "no current-account row outside the card";
}

TEST_F(CekSenTest, ADocumentSentToTheBankGetsOneBankRowThatMovesWithItsAccount) {
    bankaEkle(1, QStringLiteral("ZIRAAT"));
    bankaEkle(2, QStringLiteral("VAKIF"));
    belge(1, "Müşteri Çeki", "Portföy", QStringLiteral("BANKA_ADI, DVZBRM"), QStringLiteral("'ZIRAAT', 'USD'"));
    // Makes this a foreign document of 20 USD that still carries its 500 in local money, so the
    // two amounts in the bank row can be told apart.
    calistir(QStringLiteral("UPDATE CEKSENET SET KPBDVZ = '0', DVZ_TUTAR = 20"));
    kaydet(1, "Bankada");
    auto h = [&](const char* n) { return kolon("BANKAHR", n); };
    ASSERT_EQ(kalici(QStringLiteral("BANKAHR")), 1);
    EXPECT_EQ(h("BLCSKODU").toDouble(), 1);
    EXPECT_EQ(h("BLBKKODU").toDouble(), 1);
    EXPECT_EQ(h("EVRAK_NO").toString(), QStringLiteral("C-77"));
    EXPECT_EQ(h("VADE").toDate(), QDate(2026, 12, 16));
    EXPECT_EQ(h("TARIHI").toDate(), bugun);
    EXPECT_EQ(h("TUTAR_TURU").toString(), QStringLiteral("0"));
    EXPECT_EQ(h("TUTARI").toDouble(), 20) << "the foreign amount";
    EXPECT_EQ(h("KPB_TUTAR").toDouble(), 500);
    EXPECT_EQ(h("IS_TURU").toString(), U("Çek"));
    EXPECT_EQ(h("CS_DURUMU").toString(), QStringLiteral("Bankada"));
    EXPECT_EQ(h("ACIKLAMA").toString(), U("Müşteri Çeki"));
    // a save in the bank state with another account moves the row there
    BankaHrkKartAcik = true;  // as the bank form does, to get through the lock
    // A document at the bank is locked, but only the start of the edit tests for that. The flag is
    // dropped straight after, so the post runs under the ordinary rules.
    konumlan(1);
    c().edit();
    BankaHrkKartAcik = false;
    f(c(), "BANKA_ADI").setValue(QStringLiteral("VAKIF"));
    DB_VERIFY(c().post());
    // The existing bank row was moved to account 2; no second row was added.
    EXPECT_EQ(kalici(QStringLiteral("BANKAHR")), 1);
    EXPECT_EQ(h("BLBKKODU").toDouble(), 2);
    EXPECT_EQ(h("BANKA_ADI").toString(), QStringLiteral("VAKIF"));
    // an account that does not exist is refused: the row stays where it was
    konumlan(1);
    // The other way through the lock, an endorsement release, again set only for the call to edit.
    CiroCozuluyor = true;
    c().edit();
    CiroCozuluyor = false;
    f(c(), "BANKA_ADI").setValue(QStringLiteral("YOK"));
    mesajlar.clear();
    EXPECT_THROW(c().post(), db::SilentAbort);
    EXPECT_EQ(mesajlar, QStringList{U("YOK adlı banka hesabı bulunamadı.\r\nÇek/Senetin banka hesabı değiştirilemez.")});
    EXPECT_EQ(c().state(), db::DataSetState::Edit);
    c().cancel();
    EXPECT_EQ(kalici(QStringLiteral("BANKAHR")), 1);
    EXPECT_EQ(h("BANKA_ADI").toString(), QStringLiteral("VAKIF"));
    // The document's stored bank is unchanged too, so document and bank row still name the same
    // account after the refusal.
    EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT BANKA_ADI FROM CEKSENET")).toString(), QStringLiteral("VAKIF"));
}

TEST_F(CekSenTest, AnOwnChequeDrawsTheBanksNextNumberAndAskWhenTheBookIsUsedUp) {
    kartAc();
    bankaEkle(1, QStringLiteral("ZIRAAT"));
    // The book runs from 100 to 105 and stands at its last number. The first cheque takes 105 and
    // moves the counter to 106, past the end, which is how the second cheque finds the book used
    // up.
    calistir(QStringLiteral("UPDATE BANKA SET CEK_KULLAN = '1', CS_BASLANGIC = 100, CS_BITIS = 105, CS_NO = 105"));
    belge(1, "Kendi Çekim", "Ödenmedi", QStringLiteral("BANKA_ADI"), QStringLiteral("'ZIRAAT'"));
    kaydet(1, "Banka İşlemli");
    EXPECT_EQ(kolon("CEKSENET", "EVRAK_NO").toString(), QStringLiteral("105"));
    EXPECT_EQ(kolon("BANKA", "CS_NO").toInt(), 106);
    EXPECT_EQ(kalici(QStringLiteral("BANKA"), QStringLiteral("CS_NO = 106")), 1);
    EXPECT_EQ(kolon("BANKAHR", "TUTAR_TURU").toString(), QStringLiteral("1"));
    EXPECT_EQ(kolon("BANKAHR", "CS_DURUMU").toString(), U("Banka İşlemli"));
    // the book is used up now: Yes opens the bank card and stops, No keeps the typed number
    belge(2, "Kendi Çekim", "Ödenmedi", QStringLiteral("BANKA_ADI"), QStringLiteral("'ZIRAAT'"));
    mesajlar.clear();
    konumlan(2);
    c().edit();
    f(c(), "EVRAK_DURUMU").setValue(U("Banka İşlemli"));
    f(c(), "EVRAK_NO").setValue(QStringLiteral("EL-5"));
    cevap = mrYes;
    // Yes stops the save and has the card open the bank card, so that a new book can be entered.
    // The record stays in edit, and the second post below works on the same values.
    EXPECT_THROW(c().post(), db::SilentAbort);
    EXPECT_EQ(mesajlar, QStringList{U("Bu banka için Çek Numarası dolmuş.\r\nŞimdi düzenlemek ister misiniz?")});
    EXPECT_TRUE(kart.cagrilar.contains(QStringLiteral("BankaKartiAc")));
    cevap = mrNo;
    DB_VERIFY(c().post());
    EXPECT_EQ(kolon("CEKSENET", "EVRAK_NO", QStringLiteral("BLCSKODU = 2")).toString(), QStringLiteral("EL-5"));
    // A typed number does not come from the book, so the counter stays where it was.
    EXPECT_EQ(kolon("BANKA", "CS_NO").toInt(), 106);
}

// Drawing the number, advancing the book and writing the bank row must succeed or fail together.
// Otherwise a failed save would use up a cheque number.
TEST_F(CekSenTest, AFailingLinkedWriteLeavesTheOldStateAndAnUnadvancedBookAndARetrySucceeds) {
    kartAc();
    bankaEkle(1, QStringLiteral("ZIRAAT"));
    calistir(QStringLiteral("UPDATE BANKA SET CEK_KULLAN = '1', CS_BASLANGIC = 100, CS_BITIS = 199, CS_NO = 105"));
    belge(1, "Kendi Çekim", "Ödenmedi", QStringLiteral("BANKA_ADI"), QStringLiteral("'ZIRAAT'"));
    // Makes the insert into BANKAHR fail while switched on, which is after the cheque number has
    // been drawn.
    enjekteHazirla(QStringLiteral("BANKAHR"));
    enjekte(QStringLiteral("BANKAHR"), true);
    konumlan(1);
    c().edit();
    f(c(), "EVRAK_DURUMU").setValue(U("Banka İşlemli"));
    EXPECT_ANY_THROW(c().post());
    EXPECT_EQ(c().state(), db::DataSetState::Edit);
    EXPECT_FALSE(TBelgeAktarimi::Tutuluyor());
    EXPECT_EQ(kalici(QStringLiteral("CEKSENET"), U("EVRAK_DURUMU = 'Ödenmedi'")), 1);
    EXPECT_EQ(kolon("BANKA", "CS_NO").toInt(), 105) << "the book is not advanced";
    EXPECT_EQ(sayi(QStringLiteral("BANKAHR")), 0);
    enjekte(QStringLiteral("BANKAHR"), false);
    // The same record is posted again with nothing typed in anew. It draws 105 once more and
    // leaves the book at 106, as if the first attempt had not happened.
    DB_VERIFY(c().post());
    EXPECT_EQ(kalici(QStringLiteral("CEKSENET"), U("EVRAK_DURUMU = 'Banka İşlemli'")), 1);
    EXPECT_EQ(kalici(QStringLiteral("BANKAHR")), 1);
    EXPECT_EQ(kolon("BANKA", "CS_NO").toInt(), 106) << "one cheque, one number";
    EXPECT_EQ(kolon("CEKSENET", "EVRAK_NO").toString(), QStringLiteral("105"))
        << "the retry drew the same number from the book that was rolled back";
}

// Without the card there is no early check for the desk. The error comes while the linked cash row
// is written, and it must still keep the document in its old state.
TEST_F(CekSenTest, ACollectionThatCannotWriteItsCashRowKeepsTheChequeInPortfolio) {
    belge(1, "Müşteri Çeki", "Portföy");
    calistir(QStringLiteral("UPDATE CEKSENET SET KASA_ADI = NULL"));  // the list saved it without a desk
    konumlan(1);
    c().edit();
    f(c(), "EVRAK_DURUMU").setValue(QStringLiteral("Tahsil Edildi"));
    EXPECT_ANY_THROW(c().post());
    EXPECT_EQ(kalici(QStringLiteral("CEKSENET"), U("EVRAK_DURUMU = 'Portföy'")), 1);
    EXPECT_EQ(sayi(QStringLiteral("KASAHR")), 0);
    // The record is still in edit after the error, so filling in the desk is enough for the next
    // post to succeed.
    f(c(), "KASA_ADI").setValue(QStringLiteral("KASA1"));
    DB_VERIFY(c().post());
    EXPECT_EQ(kalici(QStringLiteral("KASAHR")), 1);
}

TEST_F(CekSenTest, UnderAnEnclosingSaveTheDeleteAndThePostingsCommitOnlyWithIt) {
    belge(1, "Müşteri Çeki", "Portföy");
    kaydet(1, "Tahsil Edildi");
    ASSERT_EQ(kalici(QStringLiteral("KASAHR")), 1);
    // Rollback goes first, because it leaves the document and its cash row in place for the round
    // that commits.
    for (const bool commit : {false, true}) {
        {
            // Opens the enclosing transaction. The delete below joins it instead of committing on
            // its own. Inside this block the name hides the helper method belge.
            TBelgeAktarimi belge(g->Lumora_DB, true);
            konumlan(1);
            // Switches the delete question off for this one call and back on afterwards, as the
            // setting outlives the call.
            SilmeOnayiSor = false;
            DB_VERIFY(c().remove());
            SilmeOnayiSor = true;
            EXPECT_TRUE(TBelgeAktarimi::Tutuluyor());
            // kalici counts what is committed, so the deleted document and its cash row are still
            // counted while the enclosing save is open.
            EXPECT_EQ(kalici(QStringLiteral("CEKSENET")), 1) << "the after-delete did not commit";
            EXPECT_EQ(kalici(QStringLiteral("KASAHR")), 1);
            if (commit) belge.Commit();
            else belge.Rollback();
        }
        EXPECT_EQ(kalici(QStringLiteral("CEKSENET")), commit ? 0 : 1);
        EXPECT_EQ(kalici(QStringLiteral("KASAHR")), commit ? 0 : 1);
    }
}

// The digit count is taken from the start of the text "6 Basamak". The sequence stands at 41, the
// next document draws 42, and padding to six digits behind the prefix gives CS000042.
TEST_F(CekSenTest, AutomaticNumbersTakeThePrefixAndEveryDigit) {
    ayar("CSOTONO", QStringLiteral("1"));
    ayar("CSBASEK", QStringLiteral("CS"));
    ayar("CSBASSAYI", QStringLiteral("6 Basamak"));
    calistir(QStringLiteral("ALTER SEQUENCE CEKSENETNO_GEN RESTART WITH 41"));
    c().close();
    // A condition that is never true opens the dataset without rows, ready for an append.
    finans::Ac(c(), QStringLiteral("SELECT * FROM CEKSENET WHERE 1=0"));
    c().append();
    f(c(), "EVRAK_TURU").setValue(U("Müşteri Çeki"));
    f(c(), "EVRAK_DURUMU").setValue(U("Portföy"));
    DB_VERIFY(c().post());
    EXPECT_EQ(f(c(), "EVRAK_NO").asString(), QStringLiteral("CS000042"));
    const double kod = f(c(), "BLCSKODU").asFloat();
    konumlan(kod);
    // Editing a document that already has a number must not draw another. The edit does fill in
    // DUZENLEYEN, next to the KAYDEDEN of the first save.
    c().edit();
    f(c(), "NOT1").setValue(QStringLiteral("not"));
    DB_VERIFY(c().post());
    EXPECT_EQ(kolon("CEKSENET", "EVRAK_NO").toString(), QStringLiteral("CS000042"));
    EXPECT_EQ(kolon("CEKSENET", "BANKA_ADI").toString(), QString()) << "the default bank of the settings is empty";
    EXPECT_EQ(kolon("CEKSENET", "KAYDEDEN").toString(), QStringLiteral("ali"));
    EXPECT_EQ(kolon("CEKSENET", "DUZENLEYEN").toString(), QStringLiteral("ali"));
}

TEST_F(CekSenTest, TheBankCurrencyCheckAppliesOnlyWhileTheStateUsesTheBank) {
    kartAc();
    bankaEkle(1, QStringLiteral("DOLAR"), QStringLiteral("USD"));
    // The default bank is copied into a new document when it is appended, so the setting has to be
    // made before that.
    ayar("CS_BANKA_ADI", QStringLiteral("DOLAR"));
    c().close();
    finans::Ac(c(), QStringLiteral("SELECT * FROM CEKSENET WHERE 1=0"));
    c().append();
    EXPECT_EQ(f(c(), "BANKA_ADI").asString(), QStringLiteral("DOLAR"));
    f(c(), "EVRAK_TURU").setValue(U("Müşteri Çeki"));
    f(c(), "EVRAK_DURUMU").setValue(U("Portföy"));
    // An amount in local money against a USD account is a mismatch. It is let through in
    // "Portföy", where the bank name is not in use yet, and refused once the state becomes
    // "Bankada".
    f(c(), "KPB_TUTAR").setValue(100);
    DB_VERIFY(c().post()) ;  // no bank group: no currency check
    EXPECT_TRUE(mesajlar.isEmpty());
    const double kod = f(c(), "BLCSKODU").asFloat();
    konumlan(kod);
    c().edit();
    f(c(), "EVRAK_DURUMU").setValue(QStringLiteral("Bankada"));
    EXPECT_THROW(c().post(), db::SilentAbort);
    EXPECT_EQ(mesajlar, QStringList{U("Banka Hesap türü ile kullandığınız para birimi uyuşmuyor!..\r\nLütfen kontrol ediniz...")});
}

// The module of a login has no dialog of its own: the one the current-account
// forms register at start-up takes the late collection.
TEST_F(CekSenTest, TheRegisteredPenaltyDialogTakesALateCollection) {
    calistir(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU) VALUES (44, 'm1')"));
    int cagri = 0;
    // This callback belongs to the class and not to the module instance. It captures a local
    // variable by reference, so it is reset before the test ends.
    TD_CekSen::VarsayilanGecikmeCezasi = [&](const ceksen::Gecikme& g) {
        ++cagri;
        EXPECT_EQ(g.Gun, 1);
    };
    belge(1, "Müşteri Çeki", "Portföy");
    // The due date is December 16, so collecting on the 17th is one day late.
    bugun = QDate(2026, 12, 17);
    kaydet(1, "Tahsil Edildi");
    TD_CekSen::VarsayilanGecikmeCezasi = nullptr;
    EXPECT_EQ(cagri, 1);
}

TEST_F(CekSenTest, ACollectionAfterTheDueDateHandsTheDaysLateToTheDialogAfterTheCommit) {
    // The account code is stored in lower case while the document says 'M1', so the account is
    // found only if case is levelled first.
    calistir(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU) VALUES (44, 'm1')"));
    QList<ceksen::Gecikme> cagrilar;
    bool kaydedilmis = false;
    // Counts committed documents while the callback runs, to show that the collection is already
    // stored when the dialog gets its turn.
    cek->GecikmeCezasi = [&](const ceksen::Gecikme& g) {
        cagrilar << g;
        kaydedilmis = kalici(QStringLiteral("CEKSENET"), QStringLiteral("EVRAK_DURUMU = 'Tahsil Edildi'")) == 1;
    };
    // Collected on the due date itself, a document is not late and the dialog is not called. One
    // day later it is called once.
    for (const auto& [gun, cagri] : {std::pair{QDate(2026, 12, 16), 0}, std::pair{QDate(2026, 12, 17), 1}}) {
        calistir(QStringLiteral("DELETE FROM CEKSENET"));
        calistir(QStringLiteral("DELETE FROM KASAHR"));
        belge(1, "Müşteri Çeki", "Portföy");
        bugun = gun;
        cagrilar.clear();
        kaydet(1, "Tahsil Edildi");
        // Stops the test on a wrong count, since the first entry of the list is read after the
        // loop and must exist.
        ASSERT_EQ(cagrilar.size(), cagri) << gun.toString().toStdString();
    }
    const ceksen::Gecikme& g = cagrilar[0];
    EXPECT_TRUE(kaydedilmis);
    EXPECT_EQ(g.Gun, 1);
    EXPECT_EQ(g.Tutar, 500);
    EXPECT_EQ(g.Doviz, QStringLiteral("TL"));
    EXPECT_EQ(g.TutarTuru, QStringLiteral("0"));
    EXPECT_TRUE(g.KasaAdi.isEmpty());
    EXPECT_EQ(g.Aciklama, U("C-77 nolu çek/senet gecikme cezası"));
    EXPECT_EQ(g.CariKodu, 44) << "the account found by its code in Turkish upper case";
}

// The cash value is the amount divided by one plus the monthly rate for the days left, with 30
// days to a month. From December 1 to 31 that is 30 days, so at 10 percent 1000 becomes 1000 /
// 1.1, about 909.09.
TEST_F(CekSenTest, TheValueDateViewDiscountsByTheMonthlyRate) {
    belge(1, "Müşteri Çeki", "Portföy");
    calistir(QStringLiteral("UPDATE CEKSENET SET KPB_TUTAR = 1000, ODEME_GUNU = '2026-12-31'"));
    SahteValor v;
    v.tarih = QDate(2026, 12, 1);
    // The view takes its option, rate and date from this form, so it is set before the view is
    // opened.
    CSValorFormu = &v;
    TZtAdQuery& d = cek->Valor_Ds;
    // An option of 30 days uses up the 30 days left, so nothing is discounted and 1000 stays 1000.
    // VADE_GUNU still shows the full 30 days.
    const struct {
        const char* opsiyon;
        int secim;
        double gun, pesin;
    } cases[] = {{"0", 0, 30, 1000 / 1.1}, {"30", 0, 30, 1000}, {"0", 1, 30, 1000 / 1.1}};
    for (const auto& k : cases) {
        v.opsiyon = QString::fromLatin1(k.opsiyon);
        v.secim = k.secim;
        finans::Ac(d, QStringLiteral("SELECT * FROM CEKSENET"));
        EXPECT_DOUBLE_EQ(f(d, "VADE_GUNU").asFloat(), k.gun);
        EXPECT_DOUBLE_EQ(f(d, "PESIN_TUTARI").asFloat(), k.pesin) << k.opsiyon << "/" << k.secim;
        d.close();
    }
    // bad input, on a refresh of the open view and on an open: the message,
    // the controls back on, the view closed
    finans::Ac(d, QStringLiteral("SELECT * FROM CEKSENET"));
    // Controls are switched off first, as a caller does around a refresh, to show that the abort
    // switches them back on.
    d.disableControls();
    v.oran = QStringLiteral("on");
    EXPECT_THROW(d.refresh(), db::SilentAbort);
    EXPECT_FALSE(d.active());
    EXPECT_FALSE(d.controlsDisabled());
    EXPECT_THROW(finans::Ac(d, QStringLiteral("SELECT * FROM CEKSENET")), db::SilentAbort);
    EXPECT_FALSE(d.active());
    // One message from the refresh and one from the failed open, so neither path reports the error
    // twice.
    EXPECT_EQ(mesajlar, QStringList(2, U("Vade veya Opsiyon oranlarını kontrol ediniz...")));
    v.oran = QStringLiteral("10");
    finans::Ac(d, QStringLiteral("SELECT * FROM CEKSENET"));
    EXPECT_DOUBLE_EQ(f(d, "PESIN_TUTARI").asFloat(), 1000 / 1.1) << "good input opens it again";
}

TEST_F(CekSenTest, TheCopyRoutinesFillANewDocumentFromAMovementOrAnInvoice) {
    calistir(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, ADI, SOYADI) VALUES (3, 'M1', 'Ali', 'Acar')"));
    TZtMemoryData hr, cari, fat, kur;
    // Builds the movement's fields in the order in which appendRecord passes the values below.
    // Text fields get a width of 30, the other types none.
    for (const auto& [n, t] : {std::pair{"KPBDVZ", db::FieldType::String}, std::pair{"TUTAR", db::FieldType::Float},
                               std::pair{"DOVIZ", db::FieldType::Float}, std::pair{"DVZBRM", db::FieldType::String},
                               std::pair{"TARIHI", db::FieldType::Date}, std::pair{"VADE", db::FieldType::Date},
                               std::pair{"DVZ_ALIS", db::FieldType::Float}, std::pair{"DVZ_SATIS", db::FieldType::Float},
                               std::pair{"CARIKODU", db::FieldType::String}, std::pair{"UNVANI", db::FieldType::String}})
        hr.addField(QString::fromLatin1(n), t, t == db::FieldType::String ? 30 : 0);
    hr.open();
    hr.appendRecord({QStringLiteral("0"), 300.0, 10.0, QStringLiteral("USD"), QDate(2026, 12, 2), QDate(2027, 1, 2), 29.5,
                     30.0, QStringLiteral("M1"), QStringLiteral("Acar Ltd")});
    cari.addField(QStringLiteral("ADI"), db::FieldType::String, 20);
    cari.addField(QStringLiteral("SOYADI"), db::FieldType::String, 20);
    cari.open();
    cari.appendRecord({QStringLiteral("Ali"), QStringLiteral("Acar")});
    finans::Ac(c(), QStringLiteral("SELECT * FROM CEKSENET WHERE 1=0"));
    // The code picks type and first state: "MC" gives a customer cheque in "Portföy", and "KS"
    // further down an own note in "Ödenmedi". It is set before the append and the copy.
    CekSenTuru = QStringLiteral("MC");
    c().append();
    CariHrBilgiAktar(hr, cari);
    EXPECT_EQ(f(c(), "EVRAK_TURU").asString(), U("Müşteri Çeki"));
    EXPECT_EQ(f(c(), "EVRAK_DURUMU").asString(), U("Portföy"));
    // For a customer document the account fills the giver's fields (GL_), for an own one the
    // receiver's (GD_), as the invoice part below shows.
    EXPECT_EQ(f(c(), "GL_CRKODU").asString(), QStringLiteral("M1"));
    EXPECT_EQ(f(c(), "GL_UNVANI").asString(), QStringLiteral("Acar Ltd"));
    EXPECT_EQ(f(c(), "GL_SOYADI").asString(), QStringLiteral("Acar"));
    EXPECT_EQ(f(c(), "KPB_TUTAR").asFloat(), 300);
    EXPECT_EQ(f(c(), "DVZ_TUTAR").asFloat(), 10);
    EXPECT_EQ(f(c(), "ODEME_GUNU").asDate(), QDate(2027, 1, 2));
    EXPECT_EQ(f(c(), "DVZ_SATIS").asFloat(), 30);
    c().cancel();

    // The invoice uses other names for its amounts and has no first name or surname, so the copy
    // has to find those elsewhere.
    for (const auto& [n, t] : {std::pair{"BLCRKODU", db::FieldType::Float}, std::pair{"KPBDVZ_CR", db::FieldType::String},
                               std::pair{"KAPFAT_TUT_K", db::FieldType::Float},
                               std::pair{"KAPFAT_TUT_D", db::FieldType::Float}, std::pair{"DVZBRM", db::FieldType::String},
                               std::pair{"TARIHI", db::FieldType::Date}, std::pair{"VADE", db::FieldType::Date},
                               std::pair{"CARIKODU", db::FieldType::String}, std::pair{"UNVANI", db::FieldType::String}})
        fat.addField(QString::fromLatin1(n), t, t == db::FieldType::String ? 30 : 0);
    fat.open();
    fat.appendRecord({3.0, QStringLiteral("1"), 118.005, 3.934567, QStringLiteral("USD"), QDate(2026, 12, 5),
                      QDate(2027, 2, 5), QStringLiteral("M1"), QStringLiteral("Acar Ltd")});
    for (const char* n : {"DVZBRM"}) kur.addField(QString::fromLatin1(n), db::FieldType::String, 4);
    kur.addField(QStringLiteral("DVZ_ALIS"), db::FieldType::Float);
    kur.addField(QStringLiteral("DVZ_SATIS"), db::FieldType::Float);
    kur.open();
    // The EUR row comes first so that the USD rate of 29.9 is found by currency code and not by
    // taking the first row.
    kur.appendRecord({QStringLiteral("EUR"), 33.0, 34.0});
    kur.appendRecord({QStringLiteral("USD"), 29.0, 29.9});
    CekSenTuru = QStringLiteral("KS");
    c().append();
    FaturaBilgiAktar(fat, &kur);
    EXPECT_EQ(f(c(), "EVRAK_TURU").asString(), QStringLiteral("Kendi Senedim"));
    EXPECT_EQ(f(c(), "EVRAK_DURUMU").asString(), U("Ödenmedi"));
    EXPECT_EQ(f(c(), "GD_CRKODU").asString(), QStringLiteral("M1"));
    // The invoice only carries account key 3 and code M1, so this name comes from the account
    // inserted at the start of the test.
    EXPECT_EQ(f(c(), "GD_ADI").asString(), QStringLiteral("Ali"));
    // The invoice total of 118.005 is rounded to two decimals on the way.
    EXPECT_DOUBLE_EQ(f(c(), "KPB_TUTAR").asFloat(), 118.01) << "rounded to the local precision";
    EXPECT_DOUBLE_EQ(f(c(), "DVZ_SATIS").asFloat(), 29.9);
    EXPECT_EQ(f(c(), "ODEME_GUNU").asDate(), QDate(2027, 2, 5));
    c().cancel();
}

TEST_F(CekSenTest, AnEndorsementReleaseOutsideTheCardPostsTheDocumentBackToPortfolio) {
    belge(1, "Müşteri Çeki", "Ciro Edildi");
    konumlan(1);
    // Works on the document the dataset stands on, so konumlan must come first. No card is open,
    // and the release raises and lowers its own flag.
    DB_VERIFY(CiroCoz());
    EXPECT_FALSE(CiroCozuluyor);
    EXPECT_EQ(kalici(QStringLiteral("CEKSENET"), U("EVRAK_DURUMU = 'Portföy' AND GD_CRKODU IS NULL AND GD_UNVANI IS NULL")),
              1);
}

} // namespace
