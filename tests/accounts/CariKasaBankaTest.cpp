// The cash and bank twins of movements through the real cash and bank data
// modules, and the due dates of slip and card payments.
#include "finance/D_Banka.h"
#include "finance/D_Kasa.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "tests/accounts/CariFixture.h"

namespace {

using carifx::CariTest;

// Saves, edits and deletes account movements and checks the rows that go along with them in the
// cash, bank and cheque tables. Bank and cash rows carry the movement's key in BLCHKODU,
// commission rows carry it in BLPRKODU, and a cheque movement points to its document through
// CEK_BAGNO. The helpers append to the one shared movement dataset and leave the post to the test,
// which first fills in what its case needs. Failing triggers show that a movement and its partner
// row are saved together or not at all.
class KasaBanka : public CariTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since the inserts below need its database.
        CariTest::SetUp();
        calistir("INSERT INTO KASA (BLKSKODU, KASA_ADI, YETKILISI) VALUES (1, 'MERKEZ', 'x')");
        ayar("KASA_ADI", "MERKEZ");
        // Ziraat takes 2.5 percent commission and Garanti' takes none. The apostrophe in the
        // second name breaks any statement that pastes it in unescaped.
        bankaEkle(1, "Ziraat", "TL", "1", "0", 2.5);
        bankaEkle(2, "Garanti'", "TL", "1", "1", 0);
        kart("A", "Müşteri", {{"ADI", "Ayşe"}, {"SOYADI", "Yıl"}});
        // Reopened so that card A is current and its movements are loaded before a test appends to
        // them.
        c->Cari_Ds.close();
        c->Cari_Ds.open();
    }
    // The fixed values are the same for every bank: slip terms of 3 and 7 days, card days 15 and
    // 25, and public holidays observed.
    void bankaEkle(int kod, const char* ad, const char* tur, const char* pos, const char* durum, double oran) {
        calistir("INSERT INTO BANKA (BLBKKODU, BANKA_ADI, HESAP_TURU, POS_KULLAN, POS_DURUMU, POS_ORAN, POS_VADE1, "
                 "POS_VADE2, K_KARTI_KULLAN, KK_TARIH1, KK_TARIH2, RESMITATIL_KUL) VALUES (?, ?, ?, ?, ?, ?, 3, 7, '1', 15, "
                 "25, '1')",
                 {kod, QString::fromUtf8(ad), QString::fromLatin1(tur), QString::fromLatin1(pos), QString::fromLatin1(durum),
                  oran});
    }
    // Appends without posting and returns the shared dataset. References from several calls are
    // therefore the same object, and a pending record has to be posted or cancelled before the
    // next call.
    TZtAdQuery& yeni(const char* turu, double tutar, const char* isTuru) {
        TZtAdQuery& h = c->CariHr_Ds;
        h.append();
        f(h, "TUTAR_TURU").setValue(QString::fromLatin1(turu));
        f(h, "TUTAR").setValue(tutar);
        f(h, "IS_TURU").setValue(QString::fromUtf8(isTuru));
        f(h, "TARIHI").setValue(QDate(2026, 4, 10));
        return h;
    }
    int say(const QString& s, const QVariantList& p = {}) { return sql(s, p).toInt(); }
};

TEST_F(KasaBanka, CashTwinFollowsItsMovement) {
    TZtAdQuery& h = yeni("0", 500, "Nakit");
    f(h, "KASA_ADI").setValue("MERKEZ");
    f(h, "ACIKLAMA").setValue("O'Brien");
    h.post();
    // The key is kept because every later row in cash or bank is looked up by it, also after the
    // movement changes its kind.
    const QVariant key = f(h, "BLCHKODU").value();
    ASSERT_EQ(say("SELECT COUNT(*) FROM KASAHR WHERE BLCHKODU=?", {key}), 1);
    EXPECT_EQ(sql("SELECT IS_TURU FROM KASAHR").toString(), "0");
    EXPECT_EQ(sql("SELECT KPB_TUTAR FROM KASAHR").toDouble(), 500.0);
    EXPECT_EQ(sql("SELECT EVRAK_NO FROM KASAHR").toString(), "Cari Hareket");
    // The cash text is put together from the card's title, its person name and the movement's own
    // text.
    EXPECT_EQ(sql("SELECT ACIKLAMA FROM KASAHR").toString(), "Müşteri - Ayşe Yıl - O'Brien");
    h.edit();
    f(h, "TUTAR").setValue(600.0);
    h.post();
    // The edit changes the existing cash row; a second one would count the money twice.
    EXPECT_EQ(say("SELECT COUNT(*) FROM KASAHR"), 1);
    EXPECT_EQ(sql("SELECT KPB_TUTAR FROM KASAHR").toDouble(), 600.0);

    // to a bank transfer: the cash row goes after the question, a bank row comes
    mesajlar.clear();
    h.edit();
    f(h, "IS_TURU").setValue("Havale");
    f(h, "BANKA_ADI").setValue("Garanti'");
    h.post();
    EXPECT_TRUE(mesajlar.contains("Bu hareket bağlı olan Kasa hareketini silmek istiyor musunuz?"));
    EXPECT_EQ(say("SELECT COUNT(*) FROM KASAHR"), 0);
    // The bank row comes under the same movement key, with the same side and the amount of the
    // last edit.
    EXPECT_EQ(sql("SELECT TUTAR_TURU FROM BANKAHR WHERE BLCHKODU=?", {key}).toString(), "0");
    EXPECT_EQ(sql("SELECT TUTARI FROM BANKAHR WHERE BLCHKODU=?", {key}).toDouble(), 600.0);
}

TEST_F(KasaBanka, SlipWithCommissionAndAChangeOfBank) {
    TZtAdQuery& h = yeni("0", 1000, "Slip");
    f(h, "BANKA_ADI").setValue("Ziraat");
    h.post();
    const QVariant key = f(h, "BLCHKODU").value();
    EXPECT_EQ(sql("SELECT TUTARI FROM BANKAHR WHERE BLCHKODU=?", {key}).toDouble(), 1000.0);
    // 2.5 percent of 1000 is 25. The main row keeps the full 1000, and the commission stands in a
    // row of its own on the opposite side.
    EXPECT_EQ(sql("SELECT TUTARI FROM BANKAHR WHERE BLPRKODU=?", {key}).toDouble(), 25.0);
    EXPECT_EQ(sql("SELECT IS_TURU FROM BANKAHR WHERE BLPRKODU=?", {key}).toString(), "Prvz.Kesinti");
    EXPECT_EQ(sql("SELECT TUTAR_TURU FROM BANKAHR WHERE BLPRKODU=?", {key}).toString(), "1");

    calistir("INSERT INTO SLIP_DETAY (BLSLDTKODU, VADE_TANIMI, VADE_ORANI, VADE_GUNU, BLBKKODU) VALUES (1, '3 Taksit', 3, "
             "30, 1)");
    h.edit();
    f(h, "SLIP_DETAY").setValue("3 Taksit");
    h.post();
    // The chosen slip terms take the place of the bank's own rate: 3 percent of 1000 is 30, still
    // in a single commission row.
    EXPECT_EQ(sql("SELECT TUTARI FROM BANKAHR WHERE BLPRKODU=?", {key}).toDouble(), 30.0);

    // another bank without commission: the old rows go, new ones come under it
    h.edit();
    f(h, "BANKA_ADI").setValue("Garanti'");
    h.post();
    EXPECT_EQ(say("SELECT COUNT(*) FROM BANKAHR WHERE BLPRKODU=?", {key}), 0);
    EXPECT_EQ(sql("SELECT BLBKKODU FROM BANKAHR WHERE BLCHKODU=?", {key}).toInt(), 2);
    // Counted over the whole table, so a row left behind at the old bank would show up here.
    EXPECT_EQ(say("SELECT COUNT(*) FROM BANKAHR"), 1);

    // the bank movement form writes its own row
    BankaHrkAcik = true;
    h.edit();
    // The bank row must stay at 1000 although the movement goes to 900. While that form is open, a
    // save from here would overwrite or double what the form writes.
    f(h, "TUTAR").setValue(900.0);
    h.post();
    EXPECT_EQ(say("SELECT COUNT(*) FROM BANKAHR"), 1);
    EXPECT_EQ(sql("SELECT TUTARI FROM BANKAHR").toDouble(), 1000.0);
    BankaHrkAcik = false;

    // a delete takes the bank row along in its own commit
    c->CariHr_Ds.remove();
    EXPECT_EQ(say("SELECT COUNT(*) FROM BANKAHR"), 0);
    EXPECT_EQ(say("SELECT COUNT(*) FROM CARIHR"), 0);
}

TEST_F(KasaBanka, AFailingTwinLeavesTheMovementUnsaved) {
    calistir("CREATE EXCEPTION T_KASA_HATA 'kasa'");
    // The trigger fails on any insert into the cash table, after the movement itself has passed
    // its own checks. The exception it raises has to exist before it.
    calistir("CREATE TRIGGER T_KASAHR_HATA FOR KASAHR BEFORE INSERT AS BEGIN EXCEPTION T_KASA_HATA; END");
    TZtAdQuery& h = yeni("1", 75, "Nakit");
    f(h, "KASA_ADI").setValue("MERKEZ");
    f(h, "ACIKLAMA").setValue("yazılan");
    // A database failure comes through as Error, unlike a refusal by a rule, which is a
    // SilentAbort.
    EXPECT_THROW(h.post(), db::Error);
    // The record goes back to insert state with its typed values, so the user can repeat the save.
    // Neither table may keep a row from the failed attempt.
    EXPECT_EQ(h.state(), db::DataSetState::Insert);
    EXPECT_EQ(f(h, "ACIKLAMA").asString(), "yazılan");
    EXPECT_EQ(f(h, "TUTAR").asFloat(), 75.0);
    h.cancel();
    EXPECT_EQ(say("SELECT COUNT(*) FROM CARIHR"), 0);
    EXPECT_EQ(say("SELECT COUNT(*) FROM KASAHR"), 0);
}

TEST_F(KasaBanka, DueDatesOfSlipsAndCardPayments) {
    calistir("INSERT INTO RESMI_TATILLER (BLKODU, BSL_TARIHI, BTS_TARIHI) VALUES (1, '2026-04-12', '2026-04-14')");
    // The first card day is 32, which no month has. Movements that name these terms keep their own
    // date as the due date.
    calistir("INSERT INTO KKARTI_DETAY (BLKKDTKODU, TANIMI, TARIH1, TARIH2, BLBKKODU) VALUES (1, 'Bozuk', 32, 25, 2)");
    CariHrFormAcik = true;
    TCariHrkFormu form;
    K_CariHrkF = &form;
    struct Durum {
        const char *banka, *tur, *tanim;
        QDate tarih, vade;
    };
    // Slips add 3 days: 1 April gives the 4th, which stays although it is a Saturday. Card
    // payments fall due on the 25th, in the same month up to card day 15 and in the next one after
    // it: 10 April gives 25 April, 20 April gives 25 May.
    const Durum durumlar[] = {
        {"Garanti'", "Slip", "", {2026, 4, 9}, {2026, 4, 12 + 3}},   // the 12th falls into the holiday: the 15th
        {"Garanti'", "Slip", "", {2026, 4, 1}, {2026, 4, 4}},
        {"Garanti'", "Kredi Kartı", "", {2026, 4, 20}, {2026, 5, 25}},
        {"Garanti'", "Kredi Kartı", "", {2026, 4, 10}, {2026, 4, 25}},
        {"Garanti'", "Kredi Kartı", "", {2026, 4, 25}, {2026, 5, 25}},
        {"Garanti'", "Kredi Kartı", "Bozuk", {2026, 4, 10}, {2026, 4, 10}},  // a day out of range is not searched
    };
    for (const Durum& x : durumlar) {
        // Slips are money coming in, side "0", and card payments go out, side "1".
        TZtAdQuery& h = yeni(QString::fromUtf8(x.tur) == "Slip" ? "0" : "1", 100, x.tur);
        f(h, "TARIHI").setValue(x.tarih);
        f(h, "BANKA_ADI").setValue(QString::fromUtf8(x.banka));
        if (*x.tanim) f(h, "KKARTI_DETAY").setValue(QString::fromLatin1(x.tanim));
        h.post();
        EXPECT_EQ(f(h, "VADE").asDate(), x.vade) << x.tur << " " << x.tarih.toString().toStdString();
    }
    // without a bank account the account the bank dataset was left on by its
    // last user gives no due date
    for (const char* tur : {"Slip", "Kredi Kartı"}) {
        // Leaves the shared bank dataset on an account with complete settings, so a save that read
        // it without a bank name would find terms and wrongly succeed.
        finans::Ac(banka->Banka_Ds, QStringLiteral("SELECT * FROM BANKA WHERE BANKA_ADI=:P1"), {QStringLiteral("Garanti'")});
        mesajlar.clear();
        TZtAdQuery& b = yeni(QString::fromUtf8(tur) == "Slip" ? "0" : "1", 100, tur);
        EXPECT_THROW(b.post(), db::SilentAbort) << tur;
        EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8("Bu Banka için %1 ayarları yapılmamış.").arg(QString::fromUtf8(tur))});
        // The due date is still today's default and not one worked out from 10 April, so the
        // refused save has not touched it.
        EXPECT_EQ(f(b, "VADE").asDate(), QDate::currentDate()) << tur;
        b.cancel();
    }
    // an edited slip keeps its due date
    TZtAdQuery& h = c->CariHr_Ds;
    h.edit();
    // None of the terms above lead to 1 June, so finding it again after the save shows that it was
    // not worked out anew.
    f(h, "VADE").setValue(QDate(2026, 6, 1));
    h.post();
    EXPECT_EQ(f(h, "VADE").asDate(), QDate(2026, 6, 1));

    // a currency bank account for a local-money movement is refused
    bankaEkle(3, "Dolar", "USD", "1", "1", 0);
    mesajlar.clear();
    TZtAdQuery& r = yeni("0", 10, "Havale");
    f(r, "BANKA_ADI").setValue("Dolar");
    // Only the refusal and the presence of a message are checked here, not its wording.
    EXPECT_THROW(r.post(), db::SilentAbort);
    EXPECT_FALSE(mesajlar.isEmpty());
    r.cancel();
    // a bank without slip settings refuses a slip
    bankaEkle(4, "Slipsiz", "TL", "0", "1", 0);
    TZtAdQuery& s = yeni("0", 10, "Slip");
    f(s, "BANKA_ADI").setValue("Slipsiz");
    EXPECT_THROW(s.post(), db::SilentAbort);
    // The same text as for a missing bank: having no slip settings and having no account are
    // treated alike.
    EXPECT_EQ(mesajlar.last(), "Bu Banka için Slip ayarları yapılmamış.");
    s.cancel();
}

} // namespace

namespace {

// Works with the cheque form's flags on, so that the movement list loads cheque movements and a
// save also writes the document.
class CekSenet : public carifx::CariTest {
protected:
    void SetUp() override {
        CariTest::SetUp();
        kart("A", "Müşteri");
        // The flags come before the reopen, because the open decides which movements are loaded.
        CekSenHrkAcik = CekIslemi = true;
        c->Cari_Ds.close();
        c->Cari_Ds.open();
    }
    TZtAdQuery& yeni(const char* turu, const char* tip, const char* evrak) {
        TZtAdQuery& h = c->CariHr_Ds;
        h.append();
        f(h, "TUTAR_TURU").setValue(QString::fromLatin1(turu));
        f(h, "CEK_TIPI").setValue(QString::fromUtf8(tip));
        f(h, "TUTAR").setValue(300.0);
        f(h, "EVRAKNO").setValue(QString::fromUtf8(evrak));
        return h;
    }
};

TEST_F(CekSenet, AMovementWritesLinksUndoesAndRefusesItsDocument) {
    TZtAdQuery& h = yeni("0", "Müşteri Çeki", "Ç'1");
    // IS_TURU is filled in before the post, although the helper sets only the document type.
    EXPECT_EQ(f(h, "IS_TURU").asString(), "Çek");
    h.post();
    // The save writes the document and puts its key into the movement. A value above 0 is the link
    // that the later steps rely on.
    const double bag = f(h, "CEK_BAGNO").asFloat();
    ASSERT_GT(bag, 0);
    EXPECT_EQ(sql("SELECT GL_EVRAKNO FROM CEKSENET WHERE BLCSKODU=?", {bag}).toString(), "Ç'1");
    EXPECT_EQ(CekSenTuru, "MC");

    // a customer's cheque given on without its link writes nothing
    mesajlar.clear();
    TZtAdQuery& v = yeni("1", "Müşteri Çeki", "Ç2");
    // The movement is saved, but a cheque given on needs the link to one already received. Without
    // it only the message appears and the document count stays at 1.
    v.post();
    EXPECT_TRUE(mesajlar.contains("Çek/Senet Bağlantısını yapılmamış"));
    EXPECT_EQ(sql("SELECT COUNT(*) FROM CEKSENET").toInt(), 1);

    // endorsed: the movement that received it cannot go, the endorsement itself undoes it
    calistir("UPDATE CEKSENET SET EVRAK_DURUMU='Ciro Edildi', GD_CRKODU='B'");
    ASSERT_TRUE(h.locate("EVRAKNO", "Ç'1"));
    mesajlar.clear();
    EXPECT_THROW(h.remove(), db::SilentAbort);
    EXPECT_TRUE(mesajlar.last().startsWith("Bu Çek/Senet Hareketi önceden ciro edilmiş."));
    EXPECT_EQ(sql("SELECT COUNT(*) FROM CARIHR").toInt(), 2);
    // The endorsing movement is inserted by hand with the link and CS_CIROLANDI set, which makes
    // its delete an undo and not a removal of the document.
    hareket(f(c->Cari_Ds, "BLCRKODU").asFloat(), "1", 300,
            {{"IS_TURU", "Çek"}, {"CEK_TIPI", "Müşteri Çeki"}, {"CEK_BAGNO", bag}, {"CS_CIROLANDI", "1"}, {"EVRAKNO", "ciro"}});
    c->Cari_Ds.close();
    c->Cari_Ds.open();
    ASSERT_TRUE(h.locate("EVRAKNO", "ciro"));
    h.remove();
    // Undoing the endorsement puts the cheque back in the portfolio and clears the receiving
    // account, but the document itself stays.
    EXPECT_EQ(sql("SELECT EVRAK_DURUMU FROM CEKSENET WHERE BLCSKODU=?", {bag}).toString(), "Portföy");
    EXPECT_TRUE(sql("SELECT GD_CRKODU FROM CEKSENET WHERE BLCSKODU=?", {bag}).isNull());

    // a plain movement takes its document along
    ASSERT_TRUE(h.locate("EVRAKNO", "Ç'1"));
    // This was refused while the cheque was endorsed. It works now because the endorsement was
    // undone first, and this time the document goes too.
    h.remove();
    EXPECT_EQ(sql("SELECT COUNT(*) FROM CEKSENET").toInt(), 0);
}

TEST_F(CekSenet, AFailingDocumentLeavesNothingCommitted) {
    calistir("CREATE EXCEPTION T_CEK_HATA 'cek'");
    calistir("CREATE TRIGGER T_CEKSENET_HATA FOR CEKSENET BEFORE INSERT AS BEGIN EXCEPTION T_CEK_HATA; END");
    TZtAdQuery& h = yeni("0", "Müşteri Çeki", "Ç3");
    EXPECT_THROW(h.post(), db::Error);
    EXPECT_EQ(h.state(), db::DataSetState::Insert);
    h.cancel();
    // A second connection sees only committed data. The test's own connection could not tell a
    // committed row from one still pending in its transaction.
    db::Connection o;
    o.setParam("Database", yol);
    o.connect();
    EXPECT_EQ(o.scalar("SELECT COUNT(*) FROM CARIHR").toInt(), 0);
    EXPECT_EQ(o.scalar("SELECT COUNT(*) FROM CEKSENET").toInt(), 0);
}

} // namespace
