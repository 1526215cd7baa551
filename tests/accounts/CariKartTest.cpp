// Card rules, credit limits, groups and the account reload on a fresh year database.
#include "accounts/forms/CariGrupCombo.h"
#include "company/BelgeAktarimi.h"
#include "company/YetkiliSifre.h"
#include "platform/db/Abort.h"
#include "tests/accounts/CariFixture.h"
#include "ui/controls/ZtDBControls.h"

#include <QComboBox>

namespace {

using carifx::CariTest;

// Drives the account card dataset and its group, limit and movement datasets through real saves
// and deletes, then reads the tables back with separate SQL. Settings and global form flags are
// put in place before a save, because they decide which defaults and checks apply. Questions are
// answered by cevap and every text shown is expected in mesajlar, so the tests clear that list
// before the step they judge. A refused save raises SilentAbort and leaves the record open, which
// lets a test correct a field or the answer and post the same record again.
class Kart : public CariTest {};

TEST_F(Kart, NewCardDefaultsAndTheAutomaticCode) {
    ayar("CROTONO", "1");
    ayar("CRBASEK", "CR");
    ayar("CRBASSAYI", "5");
    // The next draw gives 42, which CRBASSAYI 5 pads to 00042 behind the prefix CR.
    calistir("ALTER SEQUENCE CARIKODU_GEN RESTART WITH 41");
    // The settings row asks for 2 three times. Scenario and sending type reach the card as 2, but
    // the account arrives as 1.
    calistir("INSERT INTO EFATURA_AYAR (BLKODU, CARI_SENARYO, CARI_GOND_TIPI, CARI_HESAP) VALUES (1, 2, 2, 2)");
    EFaturaKullan = EArsivKullan = true;
    kart({}, "Acme");
    db::DataSet& d = c->Cari_Ds;
    EXPECT_EQ(f(d, "CARIKODU").asString(), "CR00042");
    EXPECT_EQ(f(d, "KAYDEDEN").asString(), "ali");
    EXPECT_EQ(f(d, "KAYIT_TARIHI").asDate(), QDate::currentDate());
    for (const char* n : {"PAZ_KULLAN", "KLIM_CEKSEN", "VADE_KUL", "RISKLI_MUSTERI", "ISKONTO", "KPB_KLIMUYAR", "DVZKUL"})
        EXPECT_EQ(f(d, n).asString(), "0") << n;
    EXPECT_EQ(f(d, "YASLANDIRMA_ALST").asString(), "1");
    EXPECT_EQ(f(d, "STOK_FIYATI").asInteger(), 1);
    EXPECT_EQ(f(d, "EFATURA_KULLAN").asInteger(), 2);
    EXPECT_EQ(f(d, "EFATURA_SENARYO").asInteger(), 2);
    EXPECT_EQ(f(d, "EFATURA_GONDTIPI").asInteger(), 2);
    EXPECT_EQ(f(d, "EFATURA_HESAP").asInteger(), 1);    // currency use off
    // First name and surname are joined with a space even when both are empty, so an empty name is
    // not an empty string.
    EXPECT_EQ(f(d, "ADISOYADI").asString(), " ");

    kart("ELLE-1", "Typed");
    EXPECT_EQ(f(d, "CARIKODU").asString(), "ELLE-1");
    // GEN_ID with step 0 reads the generator without moving it: a typed code uses up no number.
    EXPECT_EQ(sql("SELECT GEN_ID(CARIKODU_GEN, 0) FROM RDB$DATABASE").toInt(), 42);

    d.edit();
    // The editor is stamped when the edit begins, before any post.
    EXPECT_EQ(f(d, "DUZENLEYEN").asString(), "ali");
    d.cancel();
}

TEST_F(Kart, AFailedCodeDrawRefusesThePost) {
    ayar("CROTONO", "1");
    ayar("CRBASEK", "CR");
    ayar("CRBASSAYI", "5");
    uretecBoz("CARIKODU_GEN");
    TZtAdQuery& d = c->Cari_Ds;
    d.open();
    d.append();
    f(d, "UNVANI").setValue("Acme");
    EXPECT_THROW(d.post(), db::SilentAbort);
    // The record stays in insert state, so nothing typed is lost and the save can be tried again
    // once the code can be drawn.
    EXPECT_EQ(d.state(), db::DataSetState::Insert);
    ASSERT_FALSE(mesajlar.isEmpty());
    EXPECT_TRUE(mesajlar.last().startsWith("Otomatik cari kodu alınamadı"));
    d.cancel();
    EXPECT_EQ(sql("SELECT COUNT(*) FROM CARI").toInt(), 0);
}

TEST_F(Kart, NameAndDuplicateChecksOfTheCardForm) {
    CariKartAcik = true;
    TZtAdQuery& d = c->Cari_Ds;
    d.open();
    d.append();
    f(d, "CARIKODU").setValue("C1");
    EXPECT_THROW(d.post(), db::SilentAbort);
    EXPECT_EQ(mesajlar.takeLast(), "Ticari Unvanı veya Adı/Soyadını girmelisiniz...");
    EXPECT_EQ(d.state(), db::DataSetState::Insert);
    f(d, "ADI").setValue("Ali");  // "Ali " is a name
    d.post();

    kart("C2", "ışık ticaret");
    mesajlar.clear();
    cevap = mrNo;
    d.append();
    f(d, "CARIKODU").setValue("C3");
    f(d, "UNVANI").setValue("IŞIK TİCARET");
    EXPECT_THROW(d.post(), db::SilentAbort);
    ASSERT_EQ(mesajlar.size(), 1);
    // The question quotes the title as typed and the stored card in its own spelling, so both
    // forms have to survive the comparison.
    EXPECT_EQ(mesajlar[0], "Dikkat : \"IŞIK TİCARET\" ticari unvanlı cari daha önceden\r\n\"C2 - ışık ticaret\" cari kodu "
                           "ile kaydedilmiş...\r\nDevam etmek istiyor musunuz?");
    cevap = mrYes;
    // This posts the record that was refused above; only the answer has changed.
    d.post();
    EXPECT_EQ(sql("SELECT COUNT(*) FROM CARI WHERE CARIKODU='C3'").toInt(), 1);

    // an unchanged title asks nothing again
    mesajlar.clear();
    d.edit();
    // C3 still shares its title with C2, so a duplicate check that ran on every save would ask
    // again here.
    f(d, "NOT1").setValue("x");
    d.post();
    EXPECT_TRUE(mesajlar.isEmpty());

    // This card has no title and is matched by its person name. The apostrophe would end an SQL
    // literal early if the lookup pasted the name in unescaped.
    kart("C4", {}, {{"ADI", "Ayşe"}, {"SOYADI", "O'Brien"}});
    mesajlar.clear();
    cevap = mrNo;
    d.append();
    f(d, "ADI").setValue("AYŞE");
    f(d, "SOYADI").setValue("o'brien");
    EXPECT_THROW(d.post(), db::SilentAbort);
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar[0].startsWith("Dikkat : \"AYŞE o'brien\" isimli cari daha önceden\r\n\"C4 - Ayşe O'Brien\""));
    d.cancel();

    d.append();
    f(d, "CARIKODU").setValue("C5");
    f(d, "UNVANI").setValue("Posta");
    f(d, "EMAIL").setValue("bozuk@");
    EXPECT_THROW(d.post(), db::SilentAbort);
    EXPECT_EQ(mesajlar.last(), "Geçersiz E-Mail adresi");
    // The address is corrected in the record still being inserted, and the next post goes through.
    f(d, "EMAIL").setValue("a@b.com");
    d.post();
}

TEST_F(Kart, TaxIdentityPublicBodyAndEArchiveChecks) {
    TCariKartFormu form;
    K_CariF = &form;
    EFaturaKullan = EArsivKullan = true;
    calistir("INSERT INTO EFATURA_AYAR (BLKODU, CARIKYT_MAILKNT, CARIKYT_VERGINOKNT) VALUES (1, 1, 1)");
    // This registers the tax number that card T1 uses below; the numbers of the other cards are
    // not in the list.
    calistir("INSERT INTO EFATURA_FIRMA (BLKODU, VERGI_NO, POSTA_KUTUSU) VALUES (1, '1234567890', 'urn:mail:x')");
    TZtAdQuery& d = c->Cari_Ds;
    d.open();
    struct Durum {
        int kullan, senaryo, gonderim;
        const char *vergi, *tc, *mail, *mesaj;
    };
    // Each row is refused for the message at its end. The mail row has a valid tax number and
    // lacks only the address; "123456789" is one digit short, "12345678AB" has the length but not
    // the digits, and the identity number has 10 digits instead of 11.
    const Durum durumlar[] = {
        {0, 1, 1, "5555555555", "10000000146", "", "e-Fatura kullanılırken \"Vergi No\" ve \"T.C. Kimlik No\" aynı anda girilemez."},
        {2, 1, 2, "5555555555", "", "", "Dikkat : Elektronik e-Arşiv gönderimi için mail adresi girilmelidir!"},
        {1, 1, 1, "", "", "", "Vergi No veya TC Kimlik No girilmelidir!"},
        {1, 2, 1, "123456789", "", "", "Vergi No 10 karakter ve numerik olmalıdır!"},
        {1, 1, 1, "12345678AB", "", "", "Vergi No 10 karakter ve numerik olmalıdır!"},
        {1, 1, 1, "", "1000000014", "", "TC Kimlik No 11 karakter ve numeric olmalıdır!"},
    };
    for (const Durum& x : durumlar) {
        mesajlar.clear();
        d.append();
        f(d, "UNVANI").setValue("Kurum");
        f(d, "EFATURA_KULLAN").setValue(x.kullan);
        f(d, "EFATURA_SENARYO").setValue(x.senaryo);
        f(d, "EFATURA_GONDTIPI").setValue(x.gonderim);
        // An empty string in the table leaves the field unset, as if the user had never touched
        // it.
        if (*x.vergi) f(d, "VERGI_NO").setValue(QString::fromLatin1(x.vergi));
        if (*x.tc) f(d, "TC_KIMLIK_NO").setValue(QString::fromLatin1(x.tc));
        EXPECT_THROW(d.post(), db::SilentAbort) << x.mesaj;
        ASSERT_FALSE(mesajlar.isEmpty()) << x.mesaj;
        EXPECT_EQ(mesajlar.last(), QString::fromUtf8(x.mesaj));
        // The refused record is dropped, so the next row starts from a new card with its defaults.
        d.cancel();
    }

    // a registered taxpayer is marked as an e-invoice user
    mesajlar.clear();
    kart("T1", "Mükellef", {{"VERGI_NO", "1234567890"}, {"EFATURA_KULLAN", 0}, {"EFATURA_SENARYO", 2}});
    // The card was entered with 0; finding its tax number among the registered firms turned that
    // into 1 during the save.
    EXPECT_EQ(f(d, "EFATURA_KULLAN").asInteger(), 1);
    EXPECT_TRUE(mesajlar.contains("Dikkat : Bu cari e-Fatura kullanıcısıdır ve otomatik olarak e-Fatura kullanıcısı olarak ayarlandı."));

    // the public system's mailbox makes a public body on the basic scenario
    mesajlar.clear();
    // The mailbox is given in capitals, so the comparison has to ignore case. The scenario goes
    // from 2 to 1, and the two changes bring two messages.
    kart("K1", "Belediye", {{"VERGI_NO", "1111111111"}, {"EFATURA_KULLAN", 1}, {"EFATURA_SENARYO", 2},
                            {"EFATURA_POSTA_KUTUSU", VarsayilanPostaKutusu.toUpper()}});
    EXPECT_EQ(f(d, "KAMU_KURUMU").asInteger(), 1);
    EXPECT_EQ(f(d, "EFATURA_SENARYO").asInteger(), 1);
    EXPECT_EQ(mesajlar.size(), 2);
    mesajlar.clear();
    // The reverse case, a public body with a mailbox of its own, only brings a warning; no refusal
    // is expected.
    kart("K2", "Bakanlık", {{"VERGI_NO", "2222222222"}, {"EFATURA_KULLAN", 1}, {"EFATURA_SENARYO", 1}, {"KAMU_KURUMU", 1},
                            {"EFATURA_POSTA_KUTUSU", "urn:mail:ozel"}});
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_EQ(mesajlar[0], "Dikkat : Bu cariye ait e-Fatura posta kutusu kamu kurumu için uygun değildir.");
}

TEST_F(Kart, HandheldPasswordIsStoredAsASaltedHash) {
    kart("P1", "Pda", {{"PDASIFRE", "gizli'1"}});
    const QString ozet = sql("SELECT PDASIFRE FROM CARI WHERE CARIKODU='P1'").toString();
    EXPECT_NE(ozet, "gizli'1");
    // A salted hash can't be compared as text, so the stored value goes through the verifier
    // together with the plain password.
    EXPECT_TRUE(SifreOzetiDogrula(ozet, "gizli'1"));
    EXPECT_FALSE(SifreOzetiDogrula(ozet, "gizli"));
    db::DataSet& d = c->Cari_Ds;
    d.edit();
    f(d, "NOT1").setValue("başka");
    d.post();
    // Saving another field must leave the hash as it is. Hashing the stored hash again would lock
    // the old password out.
    EXPECT_EQ(sql("SELECT PDASIFRE FROM CARI WHERE CARIKODU='P1'").toString(), ozet);
    d.edit();
    f(d, "PDASIFRE").setValue("yeni");
    d.post();
    const QString yeni = sql("SELECT PDASIFRE FROM CARI WHERE CARIKODU='P1'").toString();
    EXPECT_TRUE(SifreOzetiDogrula(yeni, "yeni"));
    // a refused save keeps what was typed, so the next try hashes it once
    CariKartAcik = true;
    d.edit();
    f(d, "PDASIFRE").setValue("ucuncu");
    f(d, "EMAIL").setValue("bozuk");
    // If the refused post left a hash in the field, the second post would hash that hash and
    // "ucuncu" would no longer verify.
    EXPECT_THROW(d.post(), db::SilentAbort);
    f(d, "EMAIL").setValue("a@b.co");
    d.post();
    EXPECT_TRUE(SifreOzetiDogrula(sql("SELECT PDASIFRE FROM CARI WHERE CARIKODU='P1'").toString(), "ucuncu"));
}

// Card B has a movement and card A has none, and each has one limit row, so one delete must fail
// and the other must leave B's limit alone.
TEST_F(Kart, DeleteIsRefusedWithMovementsAndRemovesOnlyItsOwnLimits) {
    ayar("DVZKUL", "1");
    ayar("DVZBRM", "USD");
    const double a = kart("A", "Birinci"), b = kart("B", "İkinci");
    calistir("INSERT INTO CARIBK (BLBKKODU, BLCRKODU, KR_LIMITI, DOVIZ_SIMGE) VALUES (1, ?, 10, 'USD')", {a});
    calistir("INSERT INTO CARIBK (BLBKKODU, BLCRKODU, KR_LIMITI, DOVIZ_SIMGE) VALUES (2, ?, 20, 'USD')", {b});
    hareket(b, "1", 5);
    TZtAdQuery& d = c->Cari_Ds;
    d.close();
    // Both cards have to be in the dataset, since the test moves between them with locate.
    d.setSql("SELECT * FROM CARI ORDER BY CARIKODU");
    d.open();
    ASSERT_TRUE(d.locate("CARIKODU", "B"));
    mesajlar.clear();
    EXPECT_THROW(d.remove(), db::SilentAbort);
    ASSERT_EQ(mesajlar.size(), 1);  // refused before the confirmation
    EXPECT_EQ(mesajlar[0], "Bu Karta ait hareketler var önce onları siliniz.");

    // B's limits are loaded while A is deleted
    ASSERT_TRUE(c->CariBk_Ds.active());
    EXPECT_EQ(c->CariBk_Ds.recordCount(), 1);
    // With LocateAktif on, the move to A does not reload the details, so the limit dataset still
    // holds B's row. A delete that emptied the open dataset would remove the wrong limit; it has
    // to go by A's key.
    LocateAktif = true;
    ASSERT_TRUE(d.locate("CARIKODU", "A"));
    LocateAktif = false;
    d.remove();
    EXPECT_EQ(sql("SELECT COUNT(*) FROM CARIBK WHERE BLCRKODU=?", {a}).toInt(), 0);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM CARIBK WHERE BLCRKODU=?", {b}).toInt(), 1);
    // One entry for two attempts: the refused delete of B left no trace in the log.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM DELETE_LOG").toInt(), 1);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM CARI").toInt(), 1);
}

TEST_F(Kart, GroupRenameReachesSubGroupsNotCards) {
    TZtAdQuery& gr = c->CariGrup_Ds;
    gr.open();
    gr.append();
    f(gr, "GRUP_ADI").setValue("O'Toptan");
    gr.post();
    TZtAdQuery& alt = c->CariGrup2_Ds;
    ASSERT_TRUE(alt.active());
    // The sub-groups are added while the saved group is current and take its name into GRUP_ADI2,
    // which the rename check counts later.
    for (const char* n : {"Bölge 1", "Bölge 2"}) {
        alt.append();
        f(alt, "GRUP_ADI").setValue(QString::fromUtf8(n));
        alt.post();
    }
    kart("G1", "Gruplu", {{"GRUBU", "O'Toptan"}, {"ALTGRUP", "Bölge 1"}});

    QComboBox duz;
    TsDBComboBox bagli;
    // The group name is matched without regard to case. The plain combo gets a blank entry before
    // the two sub-groups, hence 3, while the data-bound one below gets no blank.
    CariAltGrupComboYukle(duz, "o'toptan");
    EXPECT_EQ(duz.count(), 3);
    EXPECT_EQ(duz.itemText(0), " ");
    CariGrupComboYukle(bagli);
    ASSERT_EQ(bagli.count(), 1);
    EXPECT_EQ(bagli.itemText(0), "O'Toptan");

    gr.open();
    ASSERT_TRUE(c->CariGrupLocate("GRUP_ADI", "O'Toptan"));
    EXPECT_TRUE(c->CariGrupKontrol());
    cevap = mrNo;
    // With card G1 in the group the edit asks first. No stops it before anything can be typed, and
    // Yes lets the same call through.
    EXPECT_THROW(gr.edit(), db::SilentAbort);
    cevap = mrYes;
    gr.edit();
    f(gr, "GRUP_ADI").setValue("Perakende");
    gr.post();
    EXPECT_EQ(sql("SELECT COUNT(*) FROM CARIGRUP2 WHERE GRUP_ADI2='Perakende'").toInt(), 2);
    // The card keeps the old group name; only the sub-group rows follow the rename.
    EXPECT_EQ(sql("SELECT GRUBU FROM CARI WHERE CARIKODU='G1'").toString(), "O'Toptan");

    // deleting the group asks about its sub-groups and takes them along
    mesajlar.clear();
    gr.remove();
    EXPECT_EQ(sql("SELECT COUNT(*) FROM CARIGRUP2").toInt(), 0);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM CARIGRUP").toInt(), 0);
    EXPECT_GE(mesajlar.size(), 2);
}

TEST_F(Kart, TheReloadFollowsTheOpenForms) {
    ayar("DVZKUL", "1");
    const double a = kart("A", "Hesap");
    hareket(a, "1", 10);
    // Each amount marks one kind of movement: 10 has no instalment mark, 20 is tied to a cheque,
    // 30 is an unpaid instalment, 40 a paid one and 50 is marked as none. The lists below can then
    // be read as kinds.
    hareket(a, "1", 20, {{"CEK_BAGNO", 7}, {"IS_TURU", "Çek"}, {"CEK_TIPI", "Müşteri Çeki"}, {"TAKSIT", "0"}});
    hareket(a, "1", 30, {{"TAKSIT", "1"}, {"ODEDI", "0"}});
    hareket(a, "1", 40, {{"TAKSIT", "1"}, {"ODEDI", "1"}});
    hareket(a, "1", 50, {{"TAKSIT", "0"}});
    calistir("INSERT INTO CARIBK (BLBKKODU, BLCRKODU, KR_LIMITI, DOVIZ_SIMGE) VALUES (1, ?, 10, 'USD')", {a});
    TZtAdQuery& d = c->Cari_Ds;
    // Sorted, because the test is about which movements are loaded and not about their order.
    auto tutarlar = [this] {
        QList<int> l;
        TZtAdQuery& h = c->CariHr_Ds;
        for (h.first(); !h.eof(); h.next()) l << int(f(h, "TUTAR").asFloat());
        std::sort(l.begin(), l.end());
        return l;
    };
    struct Durum {
        bool* bayrak;
        QList<int> beklenen;
    };
    // Stands in for "no form open": setting it changes nothing outside this test, so the first row
    // goes through the same loop as the others.
    bool yok = false;
    // The invoice form sees everything, the instalment list adds the unpaid 30 to the plain set,
    // and the cheque form shows the cheque movement alone.
    const Durum durumlar[] = {{&yok, {10, 40, 50}},              // plain movements and paid instalments
                              {&FaturaFormuAktif, {10, 20, 30, 40, 50}},
                              {&TaksitListesiAcik, {10, 30, 40, 50}},
                              {&CekSenHrkAcik, {20}}};
    for (const Durum& x : durumlar) {
        *x.bayrak = true;
        // Set on every pass, so the plain row also proves that this flag alone does not bring in
        // the cheque movement.
        CekIslemi = true;
        d.close();
        d.open();
        EXPECT_EQ(tutarlar(), x.beklenen);
        *x.bayrak = false;
    }
    EXPECT_EQ(c->CariBk_Ds.recordCount(), 1);
    d.append();
    // A card being added has no movements or limits yet, and those of the card left behind must
    // not stay on view.
    EXPECT_EQ(c->CariHr_Ds.recordCount(), 0);
    EXPECT_EQ(c->CariBk_Ds.recordCount(), 0);
    d.cancel();

    // a document save keeps the movements it posts into but reloads the limits
    {
        TBelgeAktarimi belge(g->Lumora_DB, true);
        // Both are closed by hand, so whichever is active after the scroll handler was opened by
        // it. The transfer object is alive during the call and makes the difference.
        c->CariHr_Ds.close();
        c->CariBk_Ds.close();
        c->Cari_DsAfterScroll(d);
        EXPECT_FALSE(c->CariHr_Ds.active());
        EXPECT_TRUE(c->CariBk_Ds.active());
        belge.Commit();
    }
}

} // namespace
