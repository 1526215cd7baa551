/*
 * Exercises the cash desk data module through its live datasets: movements, desks, groups and the
 * report view. A typical test sets options with ayar, opens the movement query with hrAc or
 * konumlan, drives append, edit, post or remove, and then reads the result back with SQL. Messages
 * the rules show are collected in mesajlar, and questions they ask are answered by cevap, so tests
 * clear or set these before the step they check. A refused step surfaces as db::SilentAbort, while
 * kalici tells whether a result was really committed. Some tests also switch global form flags and
 * pointers that the rules consult.
 */
#include "tests/finance/FinansFixture.h"

namespace {

using namespace finansfx;

// Adds shortcuts over the shared movement dataset. Because hr() returns the same object each time,
// a test has one open query at a time, and opening another replaces the rows it was on.
class KasaTest : public FinansTest {
protected:
    TZtAdQuery& hr() { return kasa->KasaHr_Ds; }
    // The default condition is false for each row, so the query opens empty but with its full set
    // of columns, which is enough for an append.
    void hrAc(const QString& kosul = QStringLiteral("1=0")) {
        finans::Ac(hr(), QStringLiteral("SELECT * FROM KASAHR WHERE ") + kosul);
    }
    // A new movement through the rules; its key.
    double yeni(std::initializer_list<std::pair<const char*, QVariant>> alanlar) {
        // Reopening empty first means the new row is the only one in the dataset, so the key read
        // after the post is its own.
        hrAc();
        hr().append();
        // The values are set after append, so they overwrite whatever defaults the insert filled
        // in, in the order of the list.
        for (const auto& [n, v] : alanlar) f(hr(), n).setValue(v);
        hr().post();
        return f(hr(), "BLKHKODU").asFloat();
    }
    // The key travels as a double; the cast to qint64 keeps it a plain integer in the SQL text,
    // where arg on a double would turn a large key into exponent form.
    void konumlan(double kod) { hrAc(QStringLiteral("BLKHKODU=%1").arg(qint64(kod))); }
    // The column name is spliced into the text because a parameter can only stand for a value; the
    // key is bound. The value comes from the table, not from the dataset's buffer.
    QVariant kolon(double kod, const char* k) {
        return sql(QStringLiteral("SELECT %1 FROM KASAHR WHERE BLKHKODU=?").arg(QLatin1String(k)), {kod});
    }
    // Two halves of a transfer between desks, pointing at each other.
    void transferCifti() {
        // The rows are inserted by SQL and not through the dataset, so no rule runs on them and
        // both halves start in a known state. The keys are fixed: calling this twice needs the
        // earlier rows removed first.
        calistir(U("INSERT INTO KASA (BLKSKODU, KASA_ADI, YETKILISI) VALUES (50, 'KASA2', 'x')"));
        // Half 101 takes 100 out of KASA1 (IS_TURU 1) and half 102 brings it into KASA2 (IS_TURU
        // 0). TR_BLKHKODU in each row holds the key of the other.
        calistir(U("INSERT INTO KASAHR (BLKHKODU, TARIHI, IS_TURU, EVRAK_NO, KASA_ADI, KPB_TUTAR, GRUBU, ACIKLAMA, "
                   "TR_BLKHKODU, KPBDVZ) VALUES (101, '2026-12-01', '1', 'Transfer', 'KASA1', 100, 'G1', 'çıkış', 102, '1')"));
        calistir(U("INSERT INTO KASAHR (BLKHKODU, TARIHI, IS_TURU, EVRAK_NO, KASA_ADI, KPB_TUTAR, GRUBU, ACIKLAMA, "
                   "TR_BLKHKODU, KPBDVZ) VALUES (102, '2026-12-01', '0', 'Transfer', 'KASA2', 100, 'G1', 'giriş', 101, '1')"));
    }
};

TEST_F(KasaTest, ANewMovementTakesTheDefaultsAndWarnsOfAMissingDefaultDesk) {
    const struct {
        const char* dvzKul;
        const char* kasaAdi;
        const char* kpbDvz;
        const char* dvzBrm;
        bool uyari;
    } cases[] = {{"0", "KASA1", "1", "", false}, {"1", "KASA1", "0", "USD", false}, {"0", "SILINDI", "1", "", true}};
    for (const auto& c : cases) {
        mesajlar.clear();
        ayar("DVZKUL", QString::fromLatin1(c.dvzKul));
        ayar("KHDVZKUL", QStringLiteral("1"));
        ayar("KHKPBDVZ", QStringLiteral("0"));
        ayar("DVZBRM", QStringLiteral("USD"));
        ayar("KASA_ADI", QString::fromLatin1(c.kasaAdi));
        hrAc();
        hr().append();
        EXPECT_EQ(f(hr(), "KAYDEDEN").asString(), QStringLiteral("ali"));
        EXPECT_EQ(f(hr(), "TARIHI").asDate(), bugun);
        EXPECT_EQ(f(hr(), "IS_TURU").asString(), QStringLiteral("1"));
        EXPECT_EQ(f(hr(), "KPBDVZ").asString(), QString::fromLatin1(c.kpbDvz)) << c.dvzKul;
        EXPECT_EQ(f(hr(), "DVZBRM").asString(), QString::fromLatin1(c.dvzBrm)) << c.dvzKul;
        EXPECT_EQ(f(hr(), "KASA_ADI").asString(), c.uyari ? QString() : QStringLiteral("KASA1"));
        EXPECT_EQ(mesajlar.size(), c.uyari ? 1 : 0);
        if (c.uyari) {
            EXPECT_TRUE(mesajlar.value(0).startsWith(U("Ayarlar bölümünde kayıtlı olan default kasa")));
        }
        // The pending insert is dropped so that the next case opens the query from a clean state.
        hr().cancel();
    }
}

// Each case starts from a row that is complete apart from one defect, and the post must stop with
// exactly one message, keep the insert open and release the save hold.
TEST_F(KasaTest, TheCardRefusesIncompleteMovementsAndLeavesNoRowNorHold) {
    SahteKasaHrKarti kart;
    KasaHrKarti = &kart;
    KasaHrFAcik = true;
    bankaEkle(1, QStringLiteral("DOLAR HESABI"), QStringLiteral("USD"));
    ayar("DVZKUL", QStringLiteral("1"));
    const struct {
        const char* ad;
        // Some preparations capture the fake card and others capture nothing; std::function can
        // hold both kinds, which a plain function pointer could not.
        std::function<void(db::DataSet&)> hazirla;
        const char* mesaj;
        const char* odak;
    } cases[] = {
        {"desk", [](db::DataSet& d) { d.fieldByName(QStringLiteral("KASA_ADI")).clear(); }, "Kasa Adını girmelisiniz!..",
         "Odakla:KASA_ADI"},
        {"date", [](db::DataSet& d) { d.fieldByName(QStringLiteral("TARIHI")).clear(); }, "Kayıt Tarihini girmelisiniz!..",
         "Odakla:TARIHI"},
        {"amount", [](db::DataSet& d) { d.fieldByName(QStringLiteral("KPB_TUTAR")).setValue(0); },
         "Hareket tutarını girmelisiniz!..", nullptr},
        {"currency",
         [&](db::DataSet& d) {
             // Two things are needed for this refusal case: the row says it uses foreign currency,
             // and the fake card reports its currency box as empty.
             d.fieldByName(QStringLiteral("DVZKUL")).setValue(QStringLiteral("1"));
             kart.dovizBos = true;
         },
         "Döviz birimini belirtmelisiniz!..", "Odakla:DVZBRM"},
        {"bank", [&](db::DataSet&) { kart.bankaGorunur = true; }, "Banka Adını belirtmelisiniz!..", "Odakla:BANKA_ADI"},
        {"bank money",
         [](db::DataSet& d) {
             // The account was added above in USD, while KPBDVZ 1 marks the movement as local
             // currency, so the two disagree.
             d.fieldByName(QStringLiteral("BANKA_ADI")).setValue(QStringLiteral("DOLAR HESABI"));
             d.fieldByName(QStringLiteral("KPBDVZ")).setValue(QStringLiteral("1"));
         },
         "Banka Hesap türü ile kullandığınız para birimi uyuşmuyor!..\r\nLütfen kontrol ediniz...", nullptr},
    };
    for (const auto& c : cases) {
        // Assigning a fresh value resets the fake in place, so KasaHrKarti keeps pointing at the
        // same object.
        kart = {};
        mesajlar.clear();
        hrAc();
        hr().append();
        // Amount and document number are filled before the case spoils the row, so neither can
        // cause a refusal meant for another field. The amount case then puts its 0 over this 10.
        f(hr(), "KPB_TUTAR").setValue(10);
        f(hr(), "EVRAK_NO").setValue(QStringLiteral("A1"));
        c.hazirla(hr());
        // The insert has already made the card record calls; clearing them leaves only what the
        // post itself asks for, such as the focus request.
        kart.cagrilar.clear();
        EXPECT_THROW(hr().post(), db::SilentAbort) << c.ad;
        EXPECT_EQ(mesajlar, QStringList{U(c.mesaj)}) << c.ad;
        // A null odak means that the case makes no claim about focus.
        if (c.odak) {
            EXPECT_TRUE(kart.cagrilar.contains(QString::fromLatin1(c.odak))) << c.ad;
        }
        // The row must still be in insert state after the refusal, so that the user can correct it
        // and post again without retyping.
        EXPECT_EQ(hr().state(), db::DataSetState::Insert) << c.ad;
        EXPECT_FALSE(TBelgeAktarimi::Tutuluyor()) << c.ad;
        hr().cancel();
    }
    EXPECT_EQ(sayi(QStringLiteral("KASAHR")), 0);
    // complete, it goes through; the card was arranged on insert
    kart = {};
    // Only the first three calls and their order are fixed here; the card may record more after
    // them.
    hrAc();
    hr().append();
    EXPECT_EQ(kart.cagrilar.mid(0, 3), (QStringList{QStringLiteral("KHDovizAyar"), QStringLiteral("BankaObjAyar"),
                                                    QStringLiteral("TransferObjAyar")}));
    f(hr(), "KPB_TUTAR").setValue(10);
    f(hr(), "EVRAK_NO").setValue(QStringLiteral("A1"));
    DB_VERIFY(hr().post());
    EXPECT_EQ(kalici(QStringLiteral("KASAHR")), 1);
}

// Numbers are built as prefix, padded counter and suffix: a counter of 1 with four places gives
// KS0001-A. Padding only fills up, so a five-digit counter keeps all its digits.
TEST_F(KasaTest, AutomaticNumbersKeepEveryDigitAndTypedOrEditedRowsDrawNone) {
    ayar("KHOTONO", QStringLiteral("1"));
    ayar("KHBASEK", QStringLiteral("KS"));
    ayar("KHBASSAYI", QStringLiteral("4 Basamağa tamamla"));
    ayar("KHSONEK", QStringLiteral("-A"));
    const double a = yeni({{"KPB_TUTAR", 5}});
    const double b = yeni({{"KPB_TUTAR", 6}});
    const double c = yeni({{"KPB_TUTAR", 7}, {"EVRAK_NO", QStringLiteral("EL-1")}});
    // Moves the counter beyond four digits. The next draw is expected to be 12346, which is
    // already longer than the padding and must come out as KS12346-A.
    calistir(QStringLiteral("ALTER SEQUENCE KASAHRKODU_GEN RESTART WITH 12345"));
    const double d = yeni({{"KPB_TUTAR", 8}});
    EXPECT_EQ(kolon(a, "EVRAK_NO").toString(), QStringLiteral("KS0001-A"));
    EXPECT_EQ(kolon(b, "EVRAK_NO").toString(), QStringLiteral("KS0002-A"));
    EXPECT_EQ(kolon(c, "EVRAK_NO").toString(), QStringLiteral("EL-1"));
    EXPECT_EQ(kolon(d, "EVRAK_NO").toString(), QStringLiteral("KS12346-A")) << "no digit is cut";
    // GEN_ID with a step of 0 reads the generator without advancing it, so the check itself uses
    // up no number.
    EXPECT_EQ(sql(QStringLiteral("SELECT GEN_ID(KASAHRKODU_GEN, 0) FROM RDB$DATABASE")).toLongLong(), 12346)
        << "the typed row drew none";
    // The edited row already has its number. The post must keep it, and the generator must still
    // stand at 12346 afterwards.
    konumlan(a);
    hr().edit();
    f(hr(), "KPB_TUTAR").setValue(50);
    hr().post();
    EXPECT_EQ(kolon(a, "EVRAK_NO").toString(), QStringLiteral("KS0001-A"));
    EXPECT_EQ(sql(QStringLiteral("SELECT GEN_ID(KASAHRKODU_GEN, 0) FROM RDB$DATABASE")).toLongLong(), 12346);
}

TEST_F(KasaTest, ANumberThatCannotBeDrawnRefusesThePost) {
    ayar("KHOTONO", QStringLiteral("1"));
    // This is the largest signed 64-bit value, so the generator has no next number to give.
    calistir(QStringLiteral("ALTER SEQUENCE KASAHRKODU_GEN RESTART WITH 9223372036854775807"));
    hrAc();
    hr().append();
    f(hr(), "KPB_TUTAR").setValue(5);
    // EVRAK_NO is left empty, which forces a draw. When the draw fails, the post is refused rather
    // than storing a row without a number.
    EXPECT_THROW(hr().post(), db::SilentAbort);
    // ASSERT stops the test here if no message came, because the next line indexes the list
    // directly.
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar[0].startsWith(U("Evrak numarası alınamadı!.."))) << mesajlar[0].toStdString();
    EXPECT_EQ(hr().state(), db::DataSetState::Insert);
    EXPECT_EQ(sayi(QStringLiteral("KASAHR")), 0);
}

TEST_F(KasaTest, RowsOfCurrentAccountMovementsFollowTheInterventionSettingAndTheOpenForms) {
    // BLCHKODU 70 ties this cash row to a current account movement, and that is what brings the
    // guard into play.
    calistir(QStringLiteral("INSERT INTO KASAHR (BLKHKODU, TARIHI, IS_TURU, EVRAK_NO, KASA_ADI, KPB_TUTAR, BLCHKODU) "
                            "VALUES (7, '2026-12-01', '0', 'Cari Hareket', 'KASA1', 10, 70)"));
    // With no form open, setting 0 refuses outright and setting 1 asks, so the answer decides. An
    // open form that works with such movements lets the edit through without a message, even under
    // setting 0. The form column points at the global flag to switch on for that case.
    const struct {
        const char* mudahale;
        bool* form;
        int cevap;
        bool izin;
        const char* mesaj;
    } cases[] = {
        {"0", nullptr, mrYes, false, "Yada Kasa Ayarları"},
        {"1", nullptr, mrYes, true, "Aksi taktirde"},
        {"1", nullptr, mrNo, false, "Aksi taktirde"},
        {"0", &CariHrFormAcik, mrYes, true, nullptr},
        {"0", &FaturaFormuAktif, mrYes, true, nullptr},
        {"0", &TaksitListesiAcik, mrYes, true, nullptr},
        {"0", &NakliyeKartAcik, mrYes, true, nullptr},
    };
    for (const auto& c : cases) {
        ayar("KASA_MUDAHALE", QString::fromLatin1(c.mudahale));
        if (c.form) *c.form = true;
        cevap = c.cevap;
        mesajlar.clear();
        konumlan(7);
        if (c.izin) {
            // The guard acts when the edit starts, not at the post, so a refused row never leaves
            // browse state.
            DB_VERIFY(hr().edit());
            hr().cancel();
        } else {
            EXPECT_THROW(hr().edit(), db::SilentAbort);
            EXPECT_EQ(hr().state(), db::DataSetState::Browse);
        }
        if (c.mesaj) {
            ASSERT_EQ(mesajlar.size(), 1);
            EXPECT_TRUE(mesajlar[0].startsWith(U("Bu Hareket Cari Hareketidir!")));
            EXPECT_TRUE(mesajlar[0].contains(U(c.mesaj)));
        } else {
            EXPECT_TRUE(mesajlar.isEmpty());
        }
        // The flags are global; one left on would let the following cases pass for the wrong
        // reason.
        if (c.form) *c.form = false;
    }
    // the delete is guarded the same way
    ayar("KASA_MUDAHALE", QStringLiteral("0"));
    konumlan(7);
    // The last case left cevap at mrYes and its form flag off, so this refusal comes from the
    // setting and not from the answer.
    EXPECT_THROW(hr().remove(), db::SilentAbort);
    EXPECT_EQ(sayi(QStringLiteral("KASAHR")), 1);
}

// Amount, date and group belong to the transfer as a whole and are copied across. Texts, document
// number, direction and desk belong to one half and must stay, so a plain copy of the whole row
// would break the pair.
TEST_F(KasaTest, AnEditedTransferHalfCopiesOnlyTheSharedFieldsIntoTheOtherHalf) {
    transferCifti();
    konumlan(101);
    hr().edit();
    f(hr(), "KPB_TUTAR").setValue(250);
    f(hr(), "TARIHI").setValue(QDate(2026, 12, 5));
    f(hr(), "GRUBU").setValue(QStringLiteral("G2"));
    f(hr(), "ACIKLAMA").setValue(QStringLiteral("yeni"));
    f(hr(), "EVRAK_NO").setValue(QStringLiteral("T-9"));
    DB_VERIFY(hr().post());
    EXPECT_EQ(kolon(102, "KPB_TUTAR").toDouble(), 250);
    EXPECT_EQ(kolon(102, "TARIHI").toDate(), QDate(2026, 12, 5));
    EXPECT_EQ(kolon(102, "GRUBU").toString(), QStringLiteral("G2"));
    // The other half is stamped with the editing user too, although nobody opened it directly.
    EXPECT_EQ(kolon(102, "DUZENLEYEN").toString(), QStringLiteral("ali"));
    EXPECT_EQ(kolon(102, "ACIKLAMA").toString(), U("giriş")) << "each half keeps its texts";
    EXPECT_EQ(kolon(102, "EVRAK_NO").toString(), QStringLiteral("Transfer"));
    EXPECT_EQ(kolon(102, "IS_TURU").toString(), QStringLiteral("0"));
    EXPECT_EQ(kolon(102, "KASA_ADI").toString(), QStringLiteral("KASA2"));
    EXPECT_EQ(mesajlar, QStringList{U("102 nolu Hareket, Kasa transfer hareketine\r\nbağlı olduğu için değiştirildi..")});
    EXPECT_EQ(kalici(QStringLiteral("KASAHR"), QStringLiteral("BLKHKODU = 102 AND KPB_TUTAR = 250")), 1);

    // a cancelled edit leaves nothing pending for a later, unrelated post
    mesajlar.clear();
    konumlan(101);
    hr().edit();
    f(hr(), "KPB_TUTAR").setValue(999);
    hr().cancel();
    // If the cancelled 999 were still remembered, this post would push it into half 102; the
    // amount there must remain 250.
    yeni({{"KPB_TUTAR", 1}, {"EVRAK_NO", QStringLiteral("X")}});
    EXPECT_EQ(kolon(102, "KPB_TUTAR").toDouble(), 250);
    EXPECT_TRUE(mesajlar.isEmpty());
}

TEST_F(KasaTest, DeletingEitherTransferHalfDeletesTheOtherAndNamesIt) {
    for (const double ilk : {101.0, 102.0}) {
        // transferCifti uses fixed keys and creates KASA2 itself, so what the previous round left
        // has to go before it runs again.
        calistir(QStringLiteral("DELETE FROM KASAHR"));
        calistir(QStringLiteral("DELETE FROM KASA WHERE KASA_ADI = 'KASA2'"));
        transferCifti();
        mesajlar.clear();
        konumlan(ilk);
        DB_VERIFY(hr().remove());
        const double diger = ilk == 101 ? 102 : 101;
        EXPECT_EQ(kalici(QStringLiteral("KASAHR")), 0);
        EXPECT_EQ(mesajlar.size(), 2);  // the confirmation, then the notice
        EXPECT_EQ(mesajlar.value(1), QString::number(qint64(diger)) + U(" nolu hareket Kasa Transfer hareketine\r\n") +
                                         U("bağlı olduğu için silindi.."));
        // The log is not emptied between rounds, so it holds one row after the first and two after
        // the second: each pair adds a single 'Kasa Hareket' entry, not one per half.
        EXPECT_EQ(kalici(QStringLiteral("DELETE_LOG"), QStringLiteral("MODULU = 'Kasa Hareket'")), int(ilk == 101 ? 1 : 2));
    }
}

// The bank row carries the key of its cash row in BLKHKODU. Later saves find it through that link
// and update it, so the count must stay at one until the delete.
TEST_F(KasaTest, TheBankHalfIsWrittenEditedInPlaceAndDeletedWithItsCashRow) {
    bankaEkle(1, QStringLiteral("ZİRAAT"));
    const double k = yeni({{"KPB_TUTAR", 300}, {"EVRAK_NO", QStringLiteral("KB1")}, {"BANKA_ADI", U("ZİRAAT")},
                           {"IS_TURU", QStringLiteral("0")}, {"ACIKLAMA", QStringLiteral("yatan")}});
    // Runs a new query on each call, so the checks after an edit read the stored row again. The
    // parameter hides the fixture method of the same name.
    auto banka = [&](const char* kolon) {
        return sql(QStringLiteral("SELECT %1 FROM BANKAHR WHERE BLKHKODU=?").arg(QLatin1String(kolon)), {k});
    };
    EXPECT_EQ(kalici(QStringLiteral("BANKAHR")), 1);
    EXPECT_EQ(banka("TUTAR_TURU").toString(), QStringLiteral("1")) << "money into the desk left the bank";
    EXPECT_EQ(banka("TUTARI").toDouble(), 300);
    EXPECT_EQ(banka("IS_TURU").toString(), QStringLiteral("Nakit"));
    EXPECT_EQ(banka("EVRAK_NO").toString(), QStringLiteral("KB1"));
    EXPECT_EQ(banka("BLBKKODU").toDouble(), 1);
    EXPECT_EQ(banka("HESAP_NO").toString(), QStringLiteral("123"));
    EXPECT_EQ(banka("VADE").toDate(), bugun);
    konumlan(k);
    hr().edit();
    f(hr(), "KPB_TUTAR").setValue(320);
    // Turning the cash direction from 0 to 1 must also turn the bank direction from 1 to 0, since
    // money leaving one side enters the other.
    f(hr(), "IS_TURU").setValue(QStringLiteral("1"));
    DB_VERIFY(hr().post());
    EXPECT_EQ(kalici(QStringLiteral("BANKAHR")), 1) << "the same row, edited";
    EXPECT_EQ(banka("TUTARI").toDouble(), 320);
    EXPECT_EQ(banka("TUTAR_TURU").toString(), QStringLiteral("0"));
    // the account renamed since: the existing half is still edited in place
    calistir(U("UPDATE BANKA SET BANKA_ADI = 'ZİRAAT YENİ'"));
    konumlan(k);
    hr().edit();
    f(hr(), "KPB_TUTAR").setValue(330);
    DB_VERIFY(hr().post());
    EXPECT_EQ(banka("TUTARI").toDouble(), 330);
    mesajlar.clear();
    konumlan(k);
    DB_VERIFY(hr().remove());
    EXPECT_EQ(kalici(QStringLiteral("BANKAHR")), 0);
    EXPECT_EQ(kalici(QStringLiteral("KASAHR")), 0);
    EXPECT_TRUE(mesajlar.contains(U("Bu transfer hareketine bağlı olan banka hareketi silindi.")));
}

// No bank half exists yet for a new row, so its account has to be found by name. An unknown name
// stops the save before either table gets a row.
TEST_F(KasaTest, ACashRowNamingNoBankIsRefused) {
    hrAc();
    hr().append();
    f(hr(), "KPB_TUTAR").setValue(10);
    f(hr(), "EVRAK_NO").setValue(QStringLiteral("X"));
    f(hr(), "BANKA_ADI").setValue(QStringLiteral("YOK BANKA"));
    EXPECT_THROW(hr().post(), db::SilentAbort);
    EXPECT_EQ(mesajlar, QStringList{U("Banka hesabı bulunamadı!..\r\nYOK BANKA")});
    EXPECT_EQ(sayi(QStringLiteral("KASAHR")), 0);
    EXPECT_EQ(sayi(QStringLiteral("BANKAHR")), 0);
}

TEST_F(KasaTest, AFailingBankHalfLeavesNoCashRowAndARetrySucceeds) {
    bankaEkle(1, QStringLiteral("ZIRAAT"));
    enjekteHazirla(QStringLiteral("BANKAHR"));
    // From here on, writing to BANKAHR fails, which breaks the save after the cash row's own
    // checks have passed.
    enjekte(QStringLiteral("BANKAHR"), true);
    hrAc();
    hr().append();
    f(hr(), "KPB_TUTAR").setValue(10);
    f(hr(), "EVRAK_NO").setValue(QStringLiteral("X"));
    f(hr(), "BANKA_ADI").setValue(QStringLiteral("ZIRAAT"));
    // The kind of exception is left open, because this failure comes from the database write and
    // not from a rule that refuses with SilentAbort.
    EXPECT_ANY_THROW(hr().post());
    EXPECT_EQ(hr().state(), db::DataSetState::Insert);
    EXPECT_FALSE(TBelgeAktarimi::Tutuluyor());
    EXPECT_EQ(sayi(QStringLiteral("KASAHR")), 0);
    EXPECT_EQ(kalici(QStringLiteral("KASAHR")), 0);
    enjekte(QStringLiteral("BANKAHR"), false);
    // The same pending insert is posted again with no field refilled, which proves that the failed
    // attempt kept the buffer whole.
    DB_VERIFY(hr().post());
    EXPECT_EQ(kalici(QStringLiteral("KASAHR")), 1);
    EXPECT_EQ(kalici(QStringLiteral("BANKAHR")), 1);
}

TEST_F(KasaTest, UnderAnEnclosingSaveNothingCommitsUntilItDoes) {
    bankaEkle(1, QStringLiteral("ZIRAAT"));
    // The rollback round comes first because it must leave nothing behind; the commit round can
    // then expect exactly one row in each table.
    for (const bool commit : {false, true}) {
        {
            // The holder lives only inside the inner block, so it is destroyed before the final
            // counts are taken. The save made by yeni nests inside it and must leave committing to
            // it.
            TBelgeAktarimi belge(g->Lumora_DB, true);
            yeni({{"KPB_TUTAR", 10}, {"EVRAK_NO", QStringLiteral("X")}, {"BANKA_ADI", QStringLiteral("ZIRAAT")}});
            EXPECT_TRUE(TBelgeAktarimi::Tutuluyor()) << "a nested holder never clears it";
            EXPECT_TRUE(BelgeAktariliyor);
            // The post has succeeded by now, yet the count is 0: kalici sees committed rows only,
            // and the outer holder has not decided yet.
            EXPECT_EQ(kalici(QStringLiteral("KASAHR")), 0);
            EXPECT_EQ(kalici(QStringLiteral("BANKAHR")), 0);
            if (commit) belge.Commit();
            else belge.Rollback();
        }
        EXPECT_EQ(kalici(QStringLiteral("KASAHR")), commit ? 1 : 0);
        EXPECT_EQ(kalici(QStringLiteral("BANKAHR")), commit ? 1 : 0);
    }
}

TEST_F(KasaTest, GroupsAreCheckedInTurkishCaseRenamedIntoTheirSubGroupsAndDeletedWithThem) {
    calistir(U("INSERT INTO KASAGRUP (BLKGKODU, GRUP_ADI) VALUES (1, 'iade')"));
    // In this table GRUP_ADI is the sub-group's own name and GRUP_ADI2 repeats the name of its
    // parent, which is why a rename of the group has to reach these rows.
    calistir(U("INSERT INTO KASAGRUP2 (BLK2KODU, BLKGKODU, GRUP_ADI, GRUP_ADI2) VALUES (1, 1, 'ılık', 'iade')"));
    calistir(U("INSERT INTO KASAGRUP2 (BLK2KODU, BLKGKODU, GRUP_ADI, GRUP_ADI2) VALUES (2, 1, 'diğer', 'iade')"));
    TZtAdQuery& grp = kasa->KasaGrup_Ds;
    grp.open();
    EXPECT_EQ(kasa->KasaGrup2_Ds.recordCount(), 2) << "the sub-groups follow the group";
    EXPECT_FALSE(kasa->KasaGrupKontrol());
    // The movement uses capitals while the groups are stored in lower case. Turkish pairs i with İ
    // and ı with I, so ordinary upper-casing would turn 'iade' into 'IADE' and miss the match.
    yeni({{"KPB_TUTAR", 1}, {"EVRAK_NO", QStringLiteral("G")}, {"GRUBU", U("İADE")}, {"ALTGRUBU", U("ILIK")}});
    EXPECT_TRUE(kasa->KasaGrupKontrol()) << U("'İADE' is 'iade' in Turkish case").toStdString();
    // The check works on the current sub-group row: 'ılık' is used by the movement as 'ILIK',
    // while 'diğer' on the next row is not used.
    kasa->KasaGrup2_Ds.first();
    EXPECT_TRUE(kasa->KasaAltGrupKontrol());
    kasa->KasaGrup2_Ds.next();
    EXPECT_FALSE(kasa->KasaAltGrupKontrol());

    // a rename asks, and No keeps it
    mesajlar.clear();
    cevap = mrNo;
    // The question comes when the edit starts, before any name is typed, so No leaves the group
    // untouched.
    EXPECT_THROW(grp.edit(), db::SilentAbort);
    EXPECT_TRUE(mesajlar.value(0).contains(U("Grubun adını değiştirdiğiniz takdirde")));
    cevap = mrYes;
    grp.edit();
    f(grp, "GRUP_ADI").setValue(U("İade2"));
    DB_VERIFY(grp.post());
    EXPECT_EQ(kalici(QStringLiteral("KASAGRUP2"), U("GRUP_ADI2 = 'İade2'")), 2);
    EXPECT_EQ(sayi(QStringLiteral("KASAHR"), U("GRUBU = 'İADE'")), 1) << "movements keep the old name";

    // the delete asks three times and takes the sub-groups
    mesajlar.clear();
    // The rename left the movement on the old name. Giving it 'İADE2' makes it match the renamed
    // group again, so the delete is tried on a group that is in use.
    calistir(U("UPDATE KASAHR SET GRUBU = 'İADE2', ALTGRUBU = NULL"));
    DB_VERIFY(grp.remove());
    EXPECT_EQ(mesajlar.size(), 3) << mesajlar.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(kalici(QStringLiteral("KASAGRUP")), 0);
    EXPECT_EQ(kalici(QStringLiteral("KASAGRUP2")), 0);
}

TEST_F(KasaTest, TheDefaultDeskStaysAndAnyOtherDeskIsDeletedWithALogRow) {
    TZtAdQuery& k = kasa->Kasa_Ds;
    k.open();
    k.append();
    // the desk card's checks, in order
    const struct {
        const char* alan;
        QVariant deger;
        const char* mesaj;
    } adimlar[] = {{"KASA_ADI", QStringLiteral("KASA2"), "Kasa Adını girmelisiniz!.."},
                   {"KAYIT_TARIHI", QDate(2026, 1, 1), "Kayıt Tarihini girmelisiniz!.."},
                   {"YETKILISI", QStringLiteral("Ayşe"), "Yetkili kişiyi girmelisiniz!.."}};
    // The date is emptied by hand so that its check has something to refuse once the desk name is
    // filled in.
    f(k, "KAYIT_TARIHI").clear();
    for (const auto& a : adimlar) {
        mesajlar.clear();
        // Each round posts first, expects the message for the field still missing, and only then
        // fills that field. The next post therefore gets one check further, which pins their
        // order.
        EXPECT_THROW(k.post(), db::SilentAbort);
        EXPECT_EQ(mesajlar, QStringList{U(a.mesaj)});
        f(k, a.alan).setValue(a.deger);
    }
    DB_VERIFY(k.post());
    // Gives KASA2 a movement, so the delete below also shows that a desk in use can go while its
    // movements stay.
    yeni({{"KPB_TUTAR", 1}, {"EVRAK_NO", QStringLiteral("G")}, {"KASA_ADI", QStringLiteral("KASA2")}});
    k.close();
    k.open();
    ASSERT_TRUE(k.locate(QStringLiteral("KASA_ADI"), QStringLiteral("KASA1")));
    mesajlar.clear();
    EXPECT_THROW(k.remove(), db::SilentAbort);
    EXPECT_EQ(mesajlar, QStringList{U("Dikkat.. Varsayılan Kasa Kaydı silinemez...")});
    ASSERT_TRUE(k.locate(QStringLiteral("KASA_ADI"), QStringLiteral("KASA2")));
    DB_VERIFY(k.remove());
    EXPECT_EQ(kalici(QStringLiteral("KASA"), QStringLiteral("KASA_ADI = 'KASA2'")), 0);
    EXPECT_EQ(kalici(QStringLiteral("KASAHR"), QStringLiteral("KASA_ADI = 'KASA2'")), 1) << "movements keep the name";
    EXPECT_EQ(kalici(QStringLiteral("DELETE_LOG"), QStringLiteral("MODULU = 'Kasa'")), 1);
}

// The view takes its balances from a separate table by movement key. The row's amount is 10 but
// the table says 110 and 3, so the expected values can only have come from there.
TEST_F(KasaTest, TheReportViewShowsTheRunningBalancesOfTheReportTable) {
    calistir(QStringLiteral("INSERT INTO KASAHR (BLKHKODU, TARIHI, IS_TURU, EVRAK_NO, KASA_ADI, KPB_TUTAR, KPBDVZ) "
                            "VALUES (5, '2026-12-01', '0', 'A', 'KASA1', 10, '1')"));
    TZtMemoryData bky;
    bky.addField(QStringLiteral("BLKHKODU"), db::FieldType::Float);
    bky.addField(QStringLiteral("KPBBKY"), db::FieldType::Float);
    bky.addField(QStringLiteral("DVZBKY"), db::FieldType::Float);
    bky.open();
    bky.appendRecord({5.0, 110.0, 3.0});
    // The table and the flag are set before the view opens, because the view works out its balance
    // columns while it reads rows.
    KasaRaporuBky_T = &bky;
    KasaRaporuAcik = true;
    TZtAdQuery& a = kasa->KasaHr_Ara_Ds;
    finans::Ac(a, QStringLiteral("SELECT * FROM KASAHR"));
    EXPECT_EQ(f(a, "KPBBAKIYE").asFloat(), 110);
    EXPECT_EQ(f(a, "DVZBAKIYE").asFloat(), 3);
    EXPECT_TRUE(f(a, "IS_TURU2").asBoolean());
    EXPECT_EQ(f(a, "IS_TURU2").displayText(), QStringLiteral("Gelir"));
    EXPECT_EQ(f(a, "KPBDVZ_2").displayText(), QStringLiteral("KPB"));
    EXPECT_EQ(f(a, "KPB_TUTAR").displayFormat, KpbDisplayFormat) << "the precision resolver reached the view";
    // The view is closed before the pointer is cleared, so it cannot calculate against a missing
    // table. The pointer must be reset because bky ends with this test.
    a.close();
    KasaRaporuAcik = false;
    KasaRaporuBky_T = nullptr;
}

} // namespace
