/*
 * Drives the bank rules through their live datasets and checks what they leave in the database. A
 * test seeds accounts and movements, opens a dataset on one key, edits, posts or deletes there,
 * and then compares the stored rows and the texts gathered in mesajlar. A refusal shows up as
 * db::SilentAbort together with its message, and cevap supplies the answer to a question. Flags
 * such as CekSenKartAcik and KasaHrFAcik stand for open forms and change which rules run, so a
 * test sets them before the edit or delete they are meant to affect. The last tests cover
 * holidays, value dates and the currency check.
 */
#include "tests/finance/FinansFixture.h"

namespace {

using namespace finansfx;

// Writes down the calls made to the card as text, in the order they arrive, so a test can look for
// a call without a window. A bool is formatted as a number, which is why a read-only request reads
// "AdSaltOkunur:1".
struct SahteBankaKarti : IBankaKarti {
    QStringList cagrilar;
    void Odakla(const QString& a) override { cagrilar << QStringLiteral("Odakla:") + a; }
    void GruplariAyarla() override { cagrilar << QStringLiteral("GruplariAyarla"); }
    void AdSaltOkunur(bool s) override { cagrilar << QStringLiteral("AdSaltOkunur:%1").arg(s); }
};

// Both accessors return references to the module's own datasets, so an edit begun in one statement
// is still pending in the next. Opening again by key replaces the current row with what the
// database holds.
class BankaTest : public FinansTest {
protected:
    TZtAdQuery& b() { return banka->Banka_Ds; }
    TZtAdQuery& hr() { return banka->BankaHr_Ds; }
    void bankaAc(double kod) { finans::Ac(b(), QStringLiteral("SELECT * FROM BANKA WHERE BLBKKODU=:P1"), {kod}); }
    void hrAc(double kod) {
        finans::Ac(hr(), QStringLiteral("SELECT * FROM BANKAHR WHERE BLBHKODU=:P1"), {kod});
    }
    // Inserts a movement by plain SQL, so no dataset rule runs on it. Account key 1, the name
    // ZIRAAT, TL, TUTAR_TURU '0' and the amount 100 are fixed; tests must create account 1 under
    // that name. The extra columns and values are spliced in as text and must match in number:
    // hareket(10, "BLTRSKODU", "11") ends in "TUTARI, BLTRSKODU) VALUES (10, 1, ..., 100, 11)".
    // The values need their own SQL quotes.
    void hareket(double kod, const QString& kolonlar = {}, const QString& degerler = {}) {
        calistir(QStringLiteral("INSERT INTO BANKAHR (BLBHKODU, BLBKKODU, BANKA_ADI, HESAP_TURU, TARIHI, IS_TURU, "
                                "TUTAR_TURU, TUTARI%1) VALUES (%2, 1, 'ZIRAAT', 'TL', '2026-12-01', 'Nakit', '0', 100%3)")
                     .arg(kolonlar.isEmpty() ? QString() : QStringLiteral(", ") + kolonlar)
                     .arg(qint64(kod))
                     .arg(degerler.isEmpty() ? QString() : QStringLiteral(", ") + degerler));
    }
    // Table and column names cannot be bound as parameters, so they are put into the text; only
    // the key is bound.
    QVariant kolon(const char* tablo, const char* k, const char* anahtar, double kod) {
        return sql(QStringLiteral("SELECT %1 FROM %2 WHERE %3=?").arg(QLatin1String(k), QLatin1String(tablo),
                                                                      QLatin1String(anahtar)),
                   {kod});
    }
};

// One appended record goes through the whole test. A refused post leaves it unsaved, so the next
// step can correct a single field and try again.
TEST_F(BankaTest, TheCardChecksTheChequeBookAndTheCardDays) {
    SahteBankaKarti kart;
    BankaKarti = &kart;
    BankaKartAcik = true;
    b().open();
    b().append();
    f(b(), "BANKA_ADI").setValue(QStringLiteral("ZIRAAT"));
    f(b(), "HESAP_TURU").setValue(QStringLiteral("TL"));
    // Each message belongs to the record after the value of its own row is set: switching the card
    // on asks for the closing day, entering 5 as closing day then asks for the payment day.
    const struct {
        const char* alan;
        QVariant deger;
        const char* mesaj;  // null: accepted
    } adimlar[] = {
        {"K_KARTI_KULLAN", QStringLiteral("1"), "Kredi Kartı için Hesap Kesim Tarihini belirtmelisiniz.."},
        {"KK_TARIH1", 5, "Kredi Kartı için Son Ödeme Tarihini belirtmelisiniz.."},
        {"KK_TARIH2", 20, nullptr},
    };
    for (const auto& a : adimlar) {
        f(b(), a.alan).setValue(a.deger);
        // The last row only completes the card days. The record is not posted here but by the
        // accepted row of the cheque-book table below.
        if (!a.mesaj) break;
        mesajlar.clear();
        EXPECT_THROW(b().post(), db::SilentAbort) << a.alan;
        EXPECT_EQ(mesajlar, QStringList{U(a.mesaj)});
    }
    f(b(), "CEK_KULLAN").setValue(QStringLiteral("1"));
    // First number, last number and next number of the cheque book. The rows fail one condition at
    // a time: no start, no end, an end equal to the start (100 and 100), no next number, and 200
    // beyond the end 199. The accepted row has 150 inside 100 to 199 and must stand last, because
    // it saves the record the others work on.
    const struct {
        int bas, bit, no;
        const char* mesaj;
    } defterler[] = {{0, 199, 150, "Çek Başlangıç Numarasını giriniz..."},
                     {100, 0, 150, "Çek Bitiş Numarasını giriniz..."},
                     {100, 100, 100, "Çek Bitiş Numarası Başlangıçtan büyük olmalıdır."},
                     {100, 199, 0, "Çek Verilmeye Hazır No yu giriniz."},
                     {100, 199, 200, "Çek Verilmeye Hazır No, Başlangıç ile Bitiş arasında bir rakam olmalıdır."},
                     {100, 199, 150, nullptr}};
    for (const auto& d : defterler) {
        f(b(), "CS_BASLANGIC").setValue(d.bas);
        f(b(), "CS_BITIS").setValue(d.bit);
        f(b(), "CS_NO").setValue(d.no);
        mesajlar.clear();
        if (d.mesaj) {
            EXPECT_THROW(b().post(), db::SilentAbort) << d.bas << "-" << d.bit << "/" << d.no;
            EXPECT_EQ(mesajlar, QStringList{U(d.mesaj)});
        } else {
            DB_VERIFY(b().post());
        }
    }
    // Two refused posts from the card table and five from the cheque-book table came before the
    // accepted one, and none of them left a row behind.
    EXPECT_EQ(kalici(QStringLiteral("BANKA")), 1);
    // The test sets neither POS_DURUMU nor RESMITATIL_KUL, so their 1 and 0 were filled in for it.
    // In SQL a null operand makes the whole concatenation null, so this also shows that none of
    // the four columns is empty.
    EXPECT_EQ(sql(QStringLiteral("SELECT POS_DURUMU || CEK_KULLAN || RESMITATIL_KUL || KAYDEDEN FROM BANKA")).toString(),
              QStringLiteral("110ali"));
    // the bank name edit is read-only while an account with rows is browsed
    EXPECT_TRUE(kart.cagrilar.contains(QStringLiteral("AdSaltOkunur:1")));
}

// A new bank name and branch have to reach the copies kept in the movement rows, while a new
// account currency must not touch the currency already recorded there.
TEST_F(BankaTest, ARenameWithAnApostropheRewritesTheMovementsAndACurrencyChangeNothing) {
    bankaEkle(1, QStringLiteral("ZIRAAT"));
    hareket(10);
    hareket(11);
    bankaAc(1);
    b().edit();
    // The apostrophe would end an SQL literal early if the name were pasted unescaped into the
    // update of the movements.
    f(b(), "BANKA_ADI").setValue(QStringLiteral("Ziraat'in Hesabı"));
    f(b(), "SUBESI").setValue(QStringLiteral("Kadıköy"));
    DB_VERIFY(b().post());
    // The apostrophe is doubled here because this condition is itself SQL text. Both movements
    // must carry the new name and branch.
    EXPECT_EQ(kalici(QStringLiteral("BANKAHR"), U("BANKA_ADI = 'Ziraat''in Hesabı' AND SUBESI = 'Kadıköy'")), 2);
    bankaAc(1);
    b().edit();
    f(b(), "HESAP_TURU").setValue(QStringLiteral("USD"));
    DB_VERIFY(b().post());
    EXPECT_EQ(sayi(QStringLiteral("BANKAHR"), QStringLiteral("HESAP_TURU = 'TL'")), 2);
}

// Account 1 gets the movement, since hareket writes to that key, and account 2 gets the term and
// the card but no movement.
TEST_F(BankaTest, AnAccountWithMovementsStaysAndOneWithoutTakesItsTermsAndCards) {
    bankaEkle(1, QStringLiteral("ZIRAAT"));
    bankaEkle(2, QStringLiteral("VAKIF"));
    hareket(10);
    calistir(QStringLiteral("INSERT INTO SLIP_DETAY (BLSLDTKODU, VADE_TANIMI, VADE_GUNU, BLBKKODU) VALUES (1, '3 Taksit', 30, 2)"));
    calistir(QStringLiteral("INSERT INTO KKARTI_DETAY (BLKKDTKODU, TANIMI, TARIH1, TARIH2, BLBKKODU) VALUES (1, 'Kart', 5, 15, 2)"));
    bankaAc(1);
    EXPECT_THROW(b().remove(), db::SilentAbort);
    // The refusal is the only message, so the rule stops the delete before the usual confirmation
    // question is asked.
    EXPECT_EQ(mesajlar, QStringList{U("Bu Banka kaydına ait hareketler var.\r\nÖncelikle hareketleri siliniz...")});
    bankaAc(2);
    EXPECT_EQ(banka->Slip_Ds.recordCount(), 1) << "the terms follow the account";
    DB_VERIFY(b().remove());
    // The account left is number 1, whose delete was refused. The term and the card of account 2
    // go in the same delete, and one log row records it.
    EXPECT_EQ(kalici(QStringLiteral("BANKA")), 1);
    EXPECT_EQ(kalici(QStringLiteral("SLIP_DETAY")), 0);
    EXPECT_EQ(kalici(QStringLiteral("KKARTI_DETAY")), 0);
    EXPECT_EQ(kalici(QStringLiteral("DELETE_LOG"), QStringLiteral("MODULU = 'Banka'")), 1);
}

// Appending a term pulls its account into edit, and posting the account later saves the pending
// term too. The term therefore needs no successful post of its own.
TEST_F(BankaTest, TermsAndCardsAreCheckedAndSavedWithTheirAccount) {
    bankaEkle(1, QStringLiteral("ZIRAAT"));
    bankaAc(1);
    TZtAdQuery& s = banka->Slip_Ds;
    s.append();
    EXPECT_EQ(b().state(), db::DataSetState::Edit) << "the account goes into edit";
    // Here the message describes the record before the value of the same row is set, the reverse
    // of the card-day table above. The rate has no message, so no post is tried before it is
    // entered; the missing day count is what stops the next one.
    const struct {
        const char* alan;
        QVariant deger;
        const char* mesaj;
    } adimlar[] = {{"VADE_TANIMI", QStringLiteral("3 Taksit"), "Pos Tanımını girmelisiniz.."},
                   {"VADE_ORANI", 2.5, nullptr},
                   {"VADE_GUNU", 30, "Vade Gününü girmelisiniz.."}};
    for (const auto& a : adimlar) {
        if (a.mesaj) {
            mesajlar.clear();
            EXPECT_THROW(s.post(), db::SilentAbort);
            EXPECT_EQ(mesajlar, QStringList{U(a.mesaj)});
        }
        f(s, a.alan).setValue(a.deger);
    }
    // A negative rate is refused even though the other fields are filled. The valid 2.5 goes back
    // in because posting the account also posts this term.
    f(s, "VADE_ORANI").setValue(-1);
    EXPECT_THROW(s.post(), db::SilentAbort);
    f(s, "VADE_ORANI").setValue(2.5);
    DB_VERIFY(b().post());  // posts the term with the account
    EXPECT_EQ(kalici(QStringLiteral("SLIP_DETAY"), QStringLiteral("BLBKKODU = 1 AND VADE_GUNU = 30")), 1);
}

// A movement linked to a cheque refuses edits once its state is final, unless the cheque card is
// open. The first four states in the table are final, the last two are not.
TEST_F(BankaTest, ChequeRowsInAFinalStateAreLockedOutsideTheChequeForms) {
    bankaEkle(1, QStringLiteral("ZIRAAT"));
    const struct {
        const char* durum;
        bool kilitli;
    } durumlar[] = {{"Ödendi", true},   {"Tahsil Edildi", true}, {"Protesto Oldu", true},
                    {"İade Alındı", true}, {"Bankada", false},     {"Portföy", false}};
    double kod = 20;
    for (const auto& d : durumlar) {
        // The key is raised first, so the cases use rows 21 to 26 and leave one another alone. The
        // link to document 5 is what makes these cheque rows.
        hareket(++kod, QStringLiteral("BLCSKODU, CS_DURUMU"), QStringLiteral("5, '%1'").arg(U(d.durum)));
        hrAc(kod);
        mesajlar.clear();
        if (d.kilitli) {
            EXPECT_THROW(hr().edit(), db::SilentAbort) << d.durum;
            EXPECT_EQ(mesajlar, QStringList{U(d.durum) + U(" durumlu Çek/Senet hareketi düzenlenemez...")});
        } else {
            DB_VERIFY(hr().edit());
            EXPECT_TRUE(mesajlar.isEmpty()) << d.durum;
            hr().cancel();
        }
    }
    hareket(10, QStringLiteral("BLCSKODU, CS_DURUMU"), QStringLiteral("5, 'Tahsil Edildi'"));
    hrAc(10);
    // The same final state that was refused above can be edited while this flag is set.
    CekSenKartAcik = true;
    DB_VERIFY(hr().edit());
    hr().cancel();
    // nor deleted directly when it is a cheque row
    calistir(QStringLiteral("UPDATE BANKAHR SET IS_TURU = 'Senet'"));
    // The update has no condition and changes the type of all the movements, so the row is opened
    // again to load the new IS_TURU before the delete is tried.
    hrAc(10);
    mesajlar.clear();
    // CekSenKartAcik is still set at this point, so the open card lifts the lock on editing but
    // not the ban on deleting a cheque row directly.
    EXPECT_THROW(hr().remove(), db::SilentAbort);
    EXPECT_EQ(mesajlar, QStringList{U("Bu Hareket Çek/Senet entegrasyonudur. Direkt olarak silinemez...")});
}

// Rows 10 and 11 name each other in BLTRSKODU and form one transfer; row 12 is unrelated and must
// survive.
TEST_F(BankaTest, DeletingOneTransferHalfDeletesThePartnerAndEditingOnlyAsks) {
    bankaEkle(1, QStringLiteral("ZIRAAT"));
    hareket(10, QStringLiteral("BLTRSKODU"), QStringLiteral("11"));
    hareket(11, QStringLiteral("BLTRSKODU"), QStringLiteral("10"));
    hareket(12);
    // the movement list, under a card it opened
    TZtAdQuery& liste = banka->BankaHr_Ara_Ds;
    // The list is opened on all three rows before the delete and stays open, to show that removing
    // the partner neither closes nor reloads it.
    finans::Ac(liste, QStringLiteral("SELECT * FROM BANKAHR"));
    hrAc(10);
    // No to the transfer warning stops the edit. The answer is then switched to Yes, so the delete
    // goes ahead with its partner.
    cevap = mrNo;
    EXPECT_THROW(hr().edit(), db::SilentAbort);
    EXPECT_TRUE(mesajlar.value(0).startsWith(U("Dikkat : Bu hareket transfer hareketidir.")));
    cevap = mrYes;
    mesajlar.clear();
    DB_VERIFY(hr().remove());
    EXPECT_EQ(kalici(QStringLiteral("BANKAHR")), 1);
    // The text about the partner is the second message, after the one that comes first in the
    // delete.
    EXPECT_EQ(mesajlar.value(1), U("Transfer hareketine bağlı 11 nolu banka hareketi silindi..."));
    EXPECT_TRUE(liste.active());
    EXPECT_EQ(liste.recordCount(), 3) << "the list keeps its rows until it filters again";
}

// The bank row points to cash row 7 through BLKHKODU. Posting the bank row carries amount,
// direction and date over to the cash row, and deleting it removes that row.
TEST_F(BankaTest, TheCashHalfFollowsItsBankRowAndGoesWithIt) {
    bankaEkle(1, QStringLiteral("ZIRAAT"));
    calistir(QStringLiteral("INSERT INTO KASAHR (BLKHKODU, TARIHI, IS_TURU, EVRAK_NO, KASA_ADI, KPB_TUTAR, BANKA_ADI) "
                            "VALUES (7, '2026-12-01', '0', 'K', 'KASA1', 100, 'ZIRAAT')"));
    hareket(10, QStringLiteral("BLKHKODU"), QStringLiteral("7"));
    hrAc(10);
    hr().edit();
    f(hr(), "TUTARI").setValue(140);
    // The two tables count direction from their own side: TUTAR_TURU '1' takes money out of the
    // bank, which is IS_TURU '0', an income, for the cash desk.
    f(hr(), "TUTAR_TURU").setValue(QStringLiteral("1"));
    f(hr(), "TARIHI").setValue(QDate(2026, 12, 3));
    DB_VERIFY(hr().post());
    EXPECT_EQ(kolon("KASAHR", "KPB_TUTAR", "BLKHKODU", 7).toDouble(), 140);
    EXPECT_EQ(kolon("KASAHR", "IS_TURU", "BLKHKODU", 7).toString(), QStringLiteral("0")) << "out of the bank, into the desk";
    EXPECT_EQ(kolon("KASAHR", "TARIHI", "BLKHKODU", 7).toDate(), QDate(2026, 12, 3));
    // Changing the cash row must not trigger its own rule and write a new bank row in return, so
    // the count stays at one.
    EXPECT_EQ(sayi(QStringLiteral("BANKAHR")), 1) << "the cash rule wrote no second bank half";
    EXPECT_EQ(mesajlar, QStringList{U("Bu Harekete bağlı olan 7 nolu Kasa hareketi değiştirildi...")});
    // with the cash card open the bank rules leave the cash row alone
    KasaHrFAcik = true;
    hrAc(10);
    hr().edit();
    // The bank row goes to 150 while the cash row keeps 140, because the open cash card switches
    // this carry-over off.
    f(hr(), "TUTARI").setValue(150);
    DB_VERIFY(hr().post());
    EXPECT_EQ(kolon("KASAHR", "KPB_TUTAR", "BLKHKODU", 7).toDouble(), 140);
    // The flag has to drop before the delete, which is expected to reach the cash row again.
    KasaHrFAcik = false;
    mesajlar.clear();
    hrAc(10);
    DB_VERIFY(hr().remove());
    EXPECT_EQ(kalici(QStringLiteral("KASAHR")), 0);
    EXPECT_EQ(mesajlar.value(1), U("Bu Harekete bağlı olan 7 nolu Kasa hareketi silindi..."));
}

// A return or a protest sends a customer document back to "Portföy" and an own cheque back to
// "Ödenmedi". Collecting a customer cheque leaves the document at "Bankada" and opens the dialog
// instead; paying an own cheque does neither.
TEST_F(BankaTest, ABankStateChangeTakesTheChequeBackOrOpensTheProvisionDialogAfterTheCommit) {
    bankaEkle(1, QStringLiteral("ZIRAAT"));
    const struct {
        const char* tur;
        const char* cekDurumu;
        const char* eski;
        const char* yeni;
        const char* sonuc;
        bool provizyon;
    } cases[] = {{"Müşteri Çeki", "Bankada", "Bankada", "Protesto Oldu", "Portföy", false},
                 {"Müşteri Senedi", "Bankada", "Bankada", "İade Alındı", "Portföy", false},
                 {"Kendi Çekim", "Banka İşlemli", "Banka İşlemli", "İade Alındı", "Ödenmedi", false},
                 {"Müşteri Çeki", "Bankada", "Bankada", "Tahsil Edildi", "Bankada", true},
                 {"Kendi Çekim", "Banka İşlemli", "Banka İşlemli", "Ödendi", "Banka İşlemli", false}};
    BankaHrkKartAcik = true;
    int provizyon = 0;
    bool commitSonra = false;
    // The callback counts committed rows at the moment it is called, so commitSonra becomes true
    // only if the new state was stored before the dialog opened.
    banka->ProvizyonKesintisi = [&] {
        ++provizyon;
        commitSonra = kalici(QStringLiteral("BANKAHR"), U("CS_DURUMU = 'Tahsil Edildi'")) == 1;
    };
    for (const auto& c : cases) {
        // Both tables are emptied for each case because the keys 5 and 10 are used again.
        calistir(QStringLiteral("DELETE FROM BANKAHR"));
        calistir(QStringLiteral("DELETE FROM CEKSENET"));
        calistir(QStringLiteral("INSERT INTO CEKSENET (BLCSKODU, EVRAK_TURU, EVRAK_DURUMU, KPB_TUTAR, KPBDVZ) "
                                "VALUES (5, ?, ?, 100, '1')"),
                 {U(c.tur), U(c.cekDurumu)});
        hareket(10, QStringLiteral("BLCSKODU, CS_DURUMU"), QStringLiteral("5, '%1'").arg(U(c.eski)));
        // The helper wrote 'Nakit' as the type; the row must be a cheque movement for the state
        // rules to apply.
        calistir(U("UPDATE BANKAHR SET IS_TURU = 'Çek'"));
        provizyon = 0;
        hrAc(10);
        hr().edit();
        f(hr(), "CS_DURUMU").setValue(U(c.yeni));
        f(hr(), "TUTARI").setValue(100);
        DB_VERIFY(hr().post());
        EXPECT_EQ(sql(QStringLiteral("SELECT EVRAK_DURUMU FROM CEKSENET WHERE BLCSKODU = 5")).toString(), U(c.sonuc))
            << c.tur << " " << c.yeni;
        EXPECT_EQ(kalici(QStringLiteral("CEKSENET"), QStringLiteral("EVRAK_DURUMU = '%1'").arg(U(c.sonuc))), 1);
        EXPECT_EQ(provizyon, c.provizyon ? 1 : 0) << c.yeni;
        if (c.provizyon) {
            EXPECT_TRUE(commitSonra);
        }
    }
}

// With BHOTONO on, the prefix BH and five digits give BH00001 for the first movement. A typed
// number is kept, and an edit does not renumber.
TEST_F(BankaTest, MovementsAreNumberedAutomaticallyUnlessTypedOrEdited) {
    bankaEkle(1, QStringLiteral("ZIRAAT"));
    ayar("BHOTONO", QStringLiteral("1"));
    ayar("BHBASEK", QStringLiteral("BH"));
    ayar("BHBASSAYI", QStringLiteral("5"));
    bankaAc(1);
    // Appends and posts a movement under the account open in b() and returns the key it was given,
    // since the test does not choose keys here.
    auto yeni = [&](const QString& no) {
        hr().append();
        f(hr(), "TUTARI").setValue(10);
        if (!no.isEmpty()) f(hr(), "EVRAK_NO").setValue(no);
        hr().post();
        return f(hr(), "BLBHKODU").asFloat();
    };
    // The two declarators are evaluated left to right, so the movement without a number is posted
    // first and gets number 1.
    const double a = yeni({}), c = yeni(QStringLiteral("EL"));
    EXPECT_EQ(kolon("BANKAHR", "EVRAK_NO", "BLBHKODU", a).toString(), QStringLiteral("BH00001"));
    EXPECT_EQ(kolon("BANKAHR", "EVRAK_NO", "BLBHKODU", c).toString(), QStringLiteral("EL"));
    EXPECT_EQ(kolon("BANKAHR", "BLBKKODU", "BLBHKODU", a).toDouble(), 1) << "the current account's key";
    EXPECT_EQ(kolon("BANKAHR", "HESAP_NO", "BLBHKODU", a).toString(), QStringLiteral("123"));
    hrAc(a);
    hr().edit();
    f(hr(), "TUTARI").setValue(11);
    hr().post();
    EXPECT_EQ(kolon("BANKAHR", "EVRAK_NO", "BLBHKODU", a).toString(), QStringLiteral("BH00001"));
    // A step of 0 reads the generator without moving it. The value 1 shows that neither the typed
    // number nor the edit used one up.
    EXPECT_EQ(sql(QStringLiteral("SELECT GEN_ID(BANKAHRNO_GEN, 0) FROM RDB$DATABASE")).toLongLong(), 1);
}

// Holiday 1 lies inside holiday 2, and holiday 3 begins the day after holiday 2 ends.
TEST_F(BankaTest, AValueDateInsideHolidaysMovesPastTheOneThatEndsLast) {
    calistir(QStringLiteral("INSERT INTO RESMI_TATILLER (BLKODU, BSL_TARIHI, BTS_TARIHI, ACIKLAMA) VALUES "
                            "(1, '2026-12-19', '2026-12-20', 'Hafta sonu')"));
    calistir(QStringLiteral("INSERT INTO RESMI_TATILLER (BLKODU, BSL_TARIHI, BTS_TARIHI, ACIKLAMA) VALUES "
                            "(2, '2026-12-18', '2026-12-22', 'Bayram')"));
    calistir(QStringLiteral("INSERT INTO RESMI_TATILLER (BLKODU, BSL_TARIHI, BTS_TARIHI, ACIKLAMA) VALUES "
                            "(3, '2026-12-23', '2026-12-24', 'Ertesi')"));
    // December 19 is in holidays 1 and 2; the later end is the 22nd, so the result is the 23rd,
    // although holiday 3 covers that day. End dates are inclusive: the 24th, last day of holiday
    // 3, moves to the 25th.
    const struct {
        QDate gelen, beklenen;
    } cases[] = {{{2026, 12, 17}, {2026, 12, 17}},  // outside every holiday
                 {{2026, 12, 19}, {2026, 12, 23}},  // two hold it: past the one that ends last, one pass only
                 {{2026, 12, 18}, {2026, 12, 23}},
                 {{2026, 12, 24}, {2026, 12, 25}}};
    for (const auto& c : cases) EXPECT_EQ(TatilSonrasiGun(c.gelen), c.beklenen) << c.gelen.toString().toStdString();
}

// The same record is posted four times: without dates, with a start only, with both dates but no
// description, and once more after the answer changes. A missing date is refused, while a missing
// description can be accepted with Yes.
TEST_F(BankaTest, HolidaysNeedTheirDatesAndAskForAMissingDescription) {
    TZtAdQuery& t = banka->Tatil_Ds;
    t.open();
    t.append();
    EXPECT_THROW(t.post(), db::SilentAbort);
    f(t, "BSL_TARIHI").setValue(QDate(2026, 12, 19));
    EXPECT_THROW(t.post(), db::SilentAbort);
    f(t, "BTS_TARIHI").setValue(QDate(2026, 12, 20));
    cevap = mrNo;
    mesajlar.clear();
    EXPECT_THROW(t.post(), db::SilentAbort);
    EXPECT_EQ(mesajlar, QStringList{U("Tatil açıklamasını girmediniz. Devam etmek istiyor musunuz?")});
    cevap = mrYes;
    DB_VERIFY(t.post());
    EXPECT_EQ(kalici(QStringLiteral("RESMI_TATILLER")), 1);
}

TEST_F(BankaTest, TheBankCurrencyCheckComparesTheAccountWithTheMoneyOfTheMovement) {
    bankaEkle(1, QStringLiteral("ZIRAAT"), QStringLiteral("TL"));
    bankaEkle(2, QStringLiteral("DOLAR"), QStringLiteral("USD"));
    // The last text flag is "1" for local money, where the currency is left blank. A TL account
    // takes only local money here and a USD account only USD. An unknown or blank bank name passes
    // without a message, as there is no account to compare with.
    const struct {
        const char* banka;
        const char* doviz;
        const char* yerel;
        bool sonuc;
    } cases[] = {{"ZIRAAT", "", "1", true},    {"ZIRAAT", "USD", "0", false}, {"DOLAR", "USD", "0", true},
                 {"DOLAR", "", "1", false},    {"YOK", "EUR", "0", true},     {"", "EUR", "0", true}};
    for (const auto& c : cases) {
        mesajlar.clear();
        EXPECT_EQ(BankaParaBirimiKontrol(QString::fromLatin1(c.banka), QString::fromLatin1(c.doviz),
                                         QString::fromLatin1(c.yerel)),
                  c.sonuc)
            << c.banka << " " << c.doviz;
        EXPECT_EQ(mesajlar.size(), c.sonuc ? 0 : 1);
    }
}

} // namespace
