// The datasets other transport forms bind to: trips and their expenses (with
// the cash movement kept in step), drivers, lines and points, slip groups,
// bulk-carriage documents and the combo fillers.
#include "tests/service/nakliye/NakliyeFixture.h"

#include "documents/invoice/D_FaturaU.h"
#include "shell/generaldata/GrupKaynaklari.h"
#include "shell/generaldata/Hassasiyet.h"

#include <QComboBox>

namespace {

using nakfx::NakliyeTest;
using nakfx::U;

// Helpers that fill rows through the module's own datasets, so that a post runs the same checks
// and linked writes the forms rely on. The order matters: sevk() leaves its new trip as the
// current row, and harcama() adds its expense to that trip.
class NakliyeTanim : public NakliyeTest {
protected:
    // Gives name, surname and plate because a driver is refused without any one of them. The key
    // is read after the post. The dataset is opened just once, so a second call adds another
    // driver to the open set.
    double sofor() {
        db::DataSet& s = nak->Sofor_Ds;
        if (!s.active()) s.open();
        s.append();
        f(s, "ADI").setValue("Veli");
        f(s, "SOYADI").setValue(U("Yıldız"));
        f(s, "PLAKA").setValue("35 AB 12");
        s.post();
        return f(s, "BLNK_SFKODU").asFloat();
    }
    // Makes a new driver for each trip, since a trip without BLNK_SFKODU is refused. The date is
    // left to the value the append gives.
    double sevk(const QString& no) {
        db::DataSet& s = nak->Sevk_Ds;
        if (!s.active()) s.open();
        s.append();
        f(s, "SEVK_NO").setValue(no);
        f(s, "BLNK_SFKODU").setValue(sofor());
        s.post();
        return f(s, "BLNK_SVKODU").asFloat();
    }
    // Posts without catching, so a refusal ends the test instead of going unnoticed. Pass an empty
    // QVariant as kasa for an expense without a cash desk.
    void harcama(double tutar, const QVariant& kasa = "KASA1") {
        db::DataSet& h = nak->NakHarcama_Ds;
        if (!h.active()) h.open();
        h.append();
        f(h, "TARIHI").setValue(bugun);
        f(h, "DURAK_YERI").setValue("Bolu");
        f(h, "HARCAMA_ADI").setValue("Mazot");
        f(h, "ACIKLAMA1").setValue("depo");
        f(h, "TUTAR").setValue(tutar);
        f(h, "KASA_ADI").setValue(kasa);
        h.post();
    }
    // A refused save arrives as SilentAbort and becomes false. Another kind of exception, such as
    // a database error, passes through, so it can't be taken for a refusal.
    bool post(db::DataSet& d) {
        try {
            d.post();
            return true;
        } catch (const db::SilentAbort&) {
            return false;
        }
    }
};

TEST_F(NakliyeTanim, AnExpenseKeepsItsCashMovementInStep) {
    sevk("S-1");
    db::DataSet& h = nak->NakHarcama_Ds;
    harcama(250);
    EXPECT_EQ(f(h, "GURUBU").asString(), "Genel");
    const double kh = f(h, "BLKHKODU").asFloat();
    ASSERT_GT(kh, 0);
    // The movement's description is built from stop, expense name and first note joined with " -
    // ": Bolu, Mazot and depo give "Bolu - Mazot - depo". The key is printed with 'f' and no
    // decimals, because the default format would turn 1234567 into 1.23457e+06.
    EXPECT_EQ(kalici("KASAHR", QStringLiteral("BLKHKODU=%1 AND KPB_TUTAR=250 AND IS_TURU='1' AND EVRAK_NO='Nakliye "
                                              "Hareketi' AND ACIKLAMA='Bolu - Mazot - depo'")
                                   .arg(kh, 0, 'f', 0)),
              1);
    // The cases run in order on one and the same expense: 300 updates the movement, 0 removes it,
    // 120 makes a new one, and the empty cash desk removes it again. Changing the order changes
    // which transitions are tested.
    const struct {
        double Tutar;
        QVariant Kasa;
        int Hareket;
    } durumlar[] = {{300, "KASA1", 1}, {0, "KASA1", 0}, {120, "KASA1", 1}, {120, QVariant(), 0}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Tutar);
        h.edit();
        f(h, "TUTAR").setValue(d.Tutar);
        f(h, "KASA_ADI").setValue(d.Kasa);
        // The last case posts with an empty cash desk and is accepted, as no expense card is
        // registered in K_NakHarcamaF here. With a card registered the same gap is refused, as a
        // later test shows.
        ASSERT_TRUE(post(h));
        EXPECT_EQ(kalici("KASAHR"), d.Hareket);
        // The link must be null exactly when there is no movement; a key left behind would point
        // at a deleted KASAHR row.
        EXPECT_EQ(f(h, "BLKHKODU").isNull(), d.Hareket == 0);
        if (d.Hareket) {
            EXPECT_EQ(kalici("KASAHR", QStringLiteral("KPB_TUTAR=%1").arg(d.Tutar)), 1);
        }
    }
    // the amount change of a linked expense moves the same row
    h.edit();
    // The loop left the row at 120 with no desk, so giving the desk back creates a movement, and
    // its key is the one to compare with.
    f(h, "KASA_ADI").setValue("KASA1");
    ASSERT_TRUE(post(h));
    const double ilk = f(h, "BLKHKODU").asFloat();
    h.edit();
    f(h, "TUTAR").setValue(90.0);
    ASSERT_TRUE(post(h));
    // An equal key shows that the movement was updated in place, not deleted and inserted again
    // under a new one.
    EXPECT_EQ(f(h, "BLKHKODU").asFloat(), ilk);
    EXPECT_EQ(kalici("KASAHR", "KPB_TUTAR=90"), 1);
}

TEST_F(NakliyeTanim, AFailedExpenseSaveLeavesNoCashMovementAndARetrySavesOnce) {
    sevk("S-1");
    enjekteHazirla({"NAK_HARCAMA", "KASAHR"});
    db::DataSet& h = nak->NakHarcama_Ds;
    h.open();
    // The failure is placed once on the expense's own table and once on the cash table. Whichever
    // is written first, the other write must not survive it.
    for (const char* tablo : {"NAK_HARCAMA", "KASAHR"}) {
        SCOPED_TRACE(tablo);
        h.append();
        for (auto [a, v] : {std::pair{"DURAK_YERI", "Bolu"}, std::pair{"HARCAMA_ADI", "Mazot"}, std::pair{"KASA_ADI", "KASA1"}})
            f(h, a).setValue(v);
        f(h, "TARIHI").setValue(bugun);
        f(h, "TUTAR").setValue(80.0);
        // Switched on just before the post and off right after it, so that the counts and the next
        // round run without the failure.
        enjekte(QString::fromLatin1(tablo), true);
        EXPECT_ANY_THROW(h.post());
        enjekte({}, false);
        EXPECT_EQ(kalici("KASAHR"), 0);
        EXPECT_EQ(kalici("NAK_HARCAMA"), 0);
        // After the failed post the row is still being edited and carries no movement key, so it
        // doesn't refer to a cash row that was rolled back.
        ASSERT_TRUE(h.editing());
        EXPECT_TRUE(f(h, "BLKHKODU").isNull());
        h.cancel();
    }
    // The retry is a fresh row with the same amount. One movement in all, linked from the one
    // expense, shows that the two failed rounds left nothing behind.
    harcama(80);
    EXPECT_EQ(kalici("KASAHR"), 1);
    EXPECT_EQ(kalici("NAK_HARCAMA", "BLKHKODU=" + QString::number(f(h, "BLKHKODU").asFloat(), 'f', 0)), 1);
}

TEST_F(NakliyeTanim, TheOpenExpenseCardsChecksRefuseWithTheirMessageAndFocus) {
    // A card without a window: it notes which field was asked to take the focus and counts how
    // often the totals were recalculated.
    struct Kart : INakHarcamaKarti {
        QStringList odaklar;
        int toplamlar = 0;
        void Odakla(const QString& Alan) override { odaklar << Alan; }
        void AlttoplamHesapla() override { ++toplamlar; }
    } kart;
    K_NakHarcamaF = &kart;
    // Clears the global pointer however the test ends, also after a failed ASSERT. It is declared
    // after kart and so destroyed before it, which means the pointer never outlives the card.
    struct Geri {
        ~Geri() { K_NakHarcamaF = nullptr; }
    } geri;
    sevk("S-1");
    const struct {
        const char* Alan;
        const char* Mesaj;
    } durumlar[] = {{"TARIHI", "Detay veya Harcama Tarihini Girmelisiniz..."},
                    {"DURAK_YERI", "Duraklama Yerini Girmelisiniz..."},
                    {"HARCAMA_ADI", "Detay veya Harcama Adını Girmelisiniz..."},
                    {"KASA_ADI", "Kasa Adını Girmelisiniz..."}};
    db::DataSet& h = nak->NakHarcama_Ds;
    h.open();
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Alan);
        // Every value is filled first and then the one under test is cleared, so just one check
        // can fail and just one message is expected.
        h.append();
        f(h, "TARIHI").setValue(bugun);
        // The comparison goes through std::string because == on two char pointers would compare
        // addresses, not text.
        for (const char* a : {"DURAK_YERI", "HARCAMA_ADI", "KASA_ADI"}) f(h, a).setValue(a == std::string("KASA_ADI") ? "KASA1" : "x");
        f(h, "TUTAR").setValue(10.0);
        f(h, d.Alan).clear();
        mesajlar.clear();
        kart.odaklar.clear();
        EXPECT_FALSE(post(h));
        EXPECT_EQ(mesajlar, QStringList{U(d.Mesaj)});
        EXPECT_EQ(kart.odaklar, QStringList{d.Alan});
        h.cancel();
    }
    EXPECT_EQ(kalici("NAK_HARCAMA") + kalici("KASAHR"), 0);
    harcama(10);
    // The count runs over the whole test: the four refused saves must add nothing and the one good
    // save adds one.
    EXPECT_EQ(kart.toplamlar, 1);
}

TEST_F(NakliyeTanim, TheModuleRegistersItsDatasetsGroupSourceAndInvoiceLinks) {
    EXPECT_EQ(hassasiyet::Kayitli("D_Nakliye", "Nakliye_Ds"), &nak->Nakliye_Ds);
    EXPECT_EQ(hassasiyet::Kayitli("D_Nakliye", "NakHarcama_Ds"), &nak->NakHarcama_Ds);
    const TGrupKaynagi* g = grup::KaynakAdiyla("D_Nakliye.Grup_S");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Kaynak, &nak->Grup_S);
    EXPECT_EQ(g->Tablo, "NAK_GRUP");
    EXPECT_TRUE(bool(D_Genel->NakliyeAlanlariYenile));
    ASSERT_TRUE(FaturaBaglari.NakliyeFisleri && FaturaBaglari.NakliyeBagla && FaturaBaglari.NakliyeCoz);
    // the card's slip and its lines only while the card is open
    EXPECT_EQ(FaturaBaglari.NakliyeFisleri().Fisler, nullptr);
    // The slip is handed to the invoice side once both the card pointer and the open flag are set;
    // before that the same call gave no dataset.
    nakfx::KartKancasi kart;
    K_NakliyeF = &kart;
    NakliyeKartAcik = true;
    const TNakliyeFisleri f = FaturaBaglari.NakliyeFisleri();
    EXPECT_EQ(f.Fisler, &nak->Nakliye_Ds);
    EXPECT_TRUE(f.Kart);
    EXPECT_EQ(f.Kalemler, &nak->NakHr_T);
    // The registrations hold pointers to members of the module, so destroying it has to withdraw
    // them; otherwise a later lookup would reach freed datasets.
    nak.reset();
    EXPECT_FALSE(FaturaBaglari.NakliyeFisleri);
    EXPECT_EQ(hassasiyet::Kayitli("D_Nakliye", "Nakliye_Ds"), nullptr);
    EXPECT_EQ(grup::KaynakAdiyla("D_Nakliye.Grup_S"), nullptr);
}

TEST_F(NakliyeTanim, ATripDeleteTakesItsExpensesAndTheirCashInOneGo) {
    // The first trip's key is kept because the second trip becomes the current row. Trip S-1 gets
    // the expenses 100 and 50, S-2 gets 10, which makes three movements.
    const double s1 = sevk("S-1");
    harcama(100);
    harcama(50);
    sevk("S-2");
    harcama(10);
    ASSERT_EQ(kalici("KASAHR"), 3);
    db::DataSet& s = nak->Sevk_Ds;
    ASSERT_TRUE(s.locate("BLNK_SVKODU", s1));
    enjekteHazirla({"NAK_SEVK"});
    // The failure hits the trip's own row. The expenses and movements must all still be there
    // afterwards, so their removal has to share one transaction with the trip's.
    enjekte("NAK_SEVK", true);
    // Answers the delete question in advance; without a queued mrYes the removal would not be
    // confirmed.
    cevaplar = {mrYes};
    EXPECT_ANY_THROW(s.remove());
    enjekte({}, false);
    EXPECT_EQ(kalici("NAK_HARCAMA"), 3);
    EXPECT_EQ(kalici("KASAHR"), 3);
    mesajlar.clear();
    cevaplar = {mrYes};
    ASSERT_TRUE(s.locate("BLNK_SVKODU", s1));
    s.remove();
    EXPECT_EQ(mesajlar.size(), 1) << "one confirmation";
    // What remains is S-2 with its expense of 10 and that expense's movement.
    EXPECT_EQ(kalici("NAK_SEVK"), 1);
    EXPECT_EQ(kalici("NAK_HARCAMA"), 1);
    EXPECT_EQ(kalici("KASAHR"), 1);
}

TEST_F(NakliyeTanim, MissingValuesAreRefusedWithTheirMessage) {
    // Each row leaves one value missing or lets an earlier check win: a driver with just ADI lacks
    // surname and plate, but only the surname is reported. A date is set to null explicitly where
    // its check is meant, because an append fills it in. The document number of two spaces shows
    // that blanks count as empty.
    const struct {
        // A pointer to member, so the table can name datasets of the module and (*nak).*d.Ds picks
        // the real one in the loop.
        TZtAdQuery TD_Nakliye::*Ds;
        std::map<QString, QVariant> Alanlar;
        const char* Mesaj;
    } durumlar[] = {
        {&TD_Nakliye::Sevk_Ds, {{"TARIH", QVariant()}, {"SEVK_NO", "S"}, {"BLNK_SFKODU", 1.0}}, "İşlem Tarihini boş geçemezsiniz !"},
        {&TD_Nakliye::Sevk_Ds, {{"BLNK_SFKODU", 1.0}}, "Sevk Numarasını boş geçemezsiniz !"},
        {&TD_Nakliye::Sevk_Ds, {{"SEVK_NO", "S"}}, "Şoför bilgisini boş geçemezsiniz !"},
        {&TD_Nakliye::Sofor_Ds, {{"PLAKA", "P"}, {"SOYADI", "S"}}, "Şoförün Adını girmelisiniz..."},
        {&TD_Nakliye::Sofor_Ds, {{"ADI", "A"}}, "Şoförün Soyadını girmelisiniz..."},
        {&TD_Nakliye::Sofor_Ds, {{"ADI", "A"}, {"SOYADI", "S"}}, "Plakayı girmelisiniz..."},
        {&TD_Nakliye::Hatlar_Ds, {}, "Hat adını girmelisiniz..."},
        {&TD_Nakliye::Nokta_Ds, {}, "Nokta Adını girmelisiniz..."},
        {&TD_Nakliye::Irsaliye_Ds, {{"DUZENLEME_TAR", QVariant()}, {"IRSALIYE_NO", "I"}}, "Düzenleme Tarihini boş geçemezsiniz !"},
        {&TD_Nakliye::Irsaliye_Ds, {{"SEVK_TARIHI", QVariant()}, {"IRSALIYE_NO", "I"}}, "Sevk Tarihini boş geçemezsiniz !"},
        {&TD_Nakliye::Irsaliye_Ds, {{"IRSALIYE_NO", "  "}}, "İrsaliye Numarasını boş geçemezsiniz !"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Mesaj);
        db::DataSet& ds = (*nak).*d.Ds;
        if (!ds.active()) ds.open();
        ds.append();
        for (const auto& [a, v] : d.Alanlar) ds.fieldByName(a).setValue(v);
        mesajlar.clear();
        EXPECT_FALSE(post(ds));
        EXPECT_EQ(mesajlar, QStringList{U(d.Mesaj)});
        ds.cancel();
    }
    for (const char* t : {"NAK_SEVK", "NAK_SOFOR", "NAK_HAT", "NAK_NOKTA", "NAK_TOPLUTASIMA"}) EXPECT_EQ(kalici(t), 0) << t;
}

TEST_F(NakliyeTanim, ALineDeleteTakesItsPointsInOneGoAndAPointAsksOnce) {
    db::DataSet &h = nak->Hatlar_Ds, &p = nak->Nokta_Ds;
    h.open();
    h.append();
    f(h, "HAT").setValue("Ege");
    h.post();
    // The test never opens the points itself: opening the lines has to do it.
    ASSERT_TRUE(p.active());
    for (const char* ad : {U("İzmir").toUtf8().constData(), "Manisa", "Aydın"}) {
        p.append();
        f(p, "NOKTA").setValue(QString::fromUtf8(ad));
        p.post();
    }
    // No point was given a line key above; each one takes it from the current line.
    EXPECT_EQ(kalici("NAK_NOKTA", "BLNK_HTKODU=" + QString::number(f(h, "BLNK_HTKODU").asFloat(), 'f', 0)), 3);
    mesajlar.clear();
    cevaplar = {mrYes};
    p.last();
    p.remove();
    EXPECT_EQ(mesajlar.size(), 1);
    EXPECT_EQ(kalici("NAK_NOKTA"), 2);
    enjekteHazirla({"NAK_HAT"});
    // The line's own delete fails here, so the two points left after the single delete must come
    // back with it.
    enjekte("NAK_HAT", true);
    cevaplar = {mrYes};
    EXPECT_ANY_THROW(h.remove());
    enjekte({}, false);
    EXPECT_EQ(kalici("NAK_NOKTA"), 2);
    mesajlar.clear();
    cevaplar = {mrYes};
    h.first();
    h.remove();
    EXPECT_EQ(mesajlar.size(), 1) << "no question for the points";
    EXPECT_EQ(kalici("NAK_HAT"), 0);
    EXPECT_EQ(kalici("NAK_NOKTA"), 0);
}

TEST_F(NakliyeTanim, TheFillersListGroupsLinesAndTheLinesPoints) {
    calistir(U("INSERT INTO NAK_GRUP (BLNGKODU, GRUP_ADI) VALUES (1, 'Yurtiçi')"));
    calistir(U("INSERT INTO NAK_HAT (BLNK_HTKODU, HAT) VALUES (1, 'iç anadolu')"));
    calistir(U("INSERT INTO NAK_HAT (BLNK_HTKODU, HAT) VALUES (2, 'Ege')"));
    calistir(U("INSERT INTO NAK_NOKTA (BLNK_NKKODU, BLNK_HTKODU, NOKTA) VALUES (1, 1, 'Kırşehir')"));
    calistir(U("INSERT INTO NAK_NOKTA (BLNK_NKKODU, BLNK_HTKODU, NOKTA) VALUES (2, 2, 'İzmir')"));
    QComboBox c;
    ComboNakliyeGrupAktar(c);
    // One group gives two items: the group stands at index 1, after a leading entry. Two lines
    // give three in the same way.
    EXPECT_EQ(c.count(), 2);
    EXPECT_EQ(c.itemText(1), U("Yurtiçi"));
    ComboHatAktar(c);
    EXPECT_EQ(c.count(), 3);
    // The stored name is 'iç anadolu', so the match has to follow Turkish case rules, where İ
    // pairs with i. Only the point of that line is listed, not İzmir of the other.
    ComboNoktaAktar(U("İÇ ANADOLU"), c);
    ASSERT_EQ(c.count(), 2);
    EXPECT_EQ(c.itemText(1), U("Kırşehir"));
    ComboNoktaAktar({}, c);
    EXPECT_EQ(c.count(), 2) << "an empty line leaves the items";
    // The fillers must not open the module's datasets as a side effect.
    EXPECT_FALSE(nak->Hatlar_Ds.active());
    EXPECT_FALSE(nak->Grup_Ds.active());
}

TEST_F(NakliyeTanim, ABulkDocumentDeleteFreesItsSlips) {
    db::DataSet& i = nak->Irsaliye_Ds;
    i.open();
    i.append();
    EXPECT_EQ(f(i, "SEVK_TARIHI").asDate(), bugun);
    f(i, "IRSALIYE_NO").setValue("T-1");
    i.post();
    const double k = f(i, "BLKODU").asFloat();
    // Ties a saved slip to the bulk document through BLIRSKODU, the link the delete has to
    // release.
    yeniFis({{"BLIRSKODU", k}});
    ASSERT_TRUE(kaydet());
    enjekteHazirla({"NAK_TOPLUTASIMA"});
    enjekte("NAK_TOPLUTASIMA", true);
    cevaplar = {mrYes};
    EXPECT_ANY_THROW(i.remove());
    enjekte({}, false);
    EXPECT_EQ(kalici("NAKLIYE", "BLIRSKODU IS NOT NULL"), 1);
    cevaplar = {mrYes};
    i.remove();
    EXPECT_EQ(kalici("NAK_TOPLUTASIMA"), 0);
    // The slip itself stays; just its link is emptied, and only when the document's delete
    // succeeds.
    EXPECT_EQ(kalici("NAKLIYE", "BLIRSKODU IS NULL"), 1);
}

TEST_F(NakliyeTanim, AGroupTakesItsKeyAndNeedsAName) {
    db::DataSet& g = nak->Grup_Ds;
    g.open();
    g.append();
    mesajlar.clear();
    EXPECT_FALSE(post(g));
    // The refused row is still in insert state, so the name can be added and the same row posted
    // again.
    f(g, "GRUP_ADI").setValue("Yurtiçi");
    ASSERT_TRUE(post(g));
    EXPECT_GT(f(g, "BLNGKODU").asFloat(), 0);
    EXPECT_EQ(kalici("NAK_GRUP"), 1);
    cevaplar = {mrYes};
    g.remove();
    EXPECT_EQ(kalici("NAK_GRUP"), 0);
}

} // namespace
