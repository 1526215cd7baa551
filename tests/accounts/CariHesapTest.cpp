// Calculated fields of the movement datasets.
#include "tests/accounts/CariFixture.h"

namespace {

using carifx::CariTest;

// Checks the values that the movement datasets calculate for themselves: what is left of an
// instalment, its state as text, day counts and present values. Movements are inserted first, then
// a global form flag is raised and the dataset opened, and the calculated fields are read back.
// The tests raise the flag before the open, so the rows are calculated with it on.
class Hesap : public CariTest {};

struct Valor : ICSValorFormu {
    QString Opsiyon() const override { return opsiyon; }
    QString VadeOrani() const override { return QStringLiteral("3"); }
    int VadeSecimi() const override { return 0; }
    QDate Tarih() const override { return QDate(2026, 3, 1); }
    QString opsiyon = QStringLiteral("0");
};

TEST_F(Hesap, InstalmentRemaindersOnTheInstalmentCard) {
    const double a = kart("A", "Taksitli");
    struct Durum {
        double plan, odenen;
        const char* kpbdvz;
        double kalan;
        const char* durum;
    };
    // The remainder has no sign and the text tells the direction: 100 planned against 90 or 110
    // paid gives 10 both times.
    const Durum durumlar[] = {{100, 90, "1", 10, "Eksik Ödendi"},
                              {100, 110, "1", 10, "Fazla Ödendi"},
                              {100, 100, "1", 0, "Tam Ödendi"},
                              {50, 50, "0", 0, "Tam Ödendi"}};  // currency paid exactly, local amounts apart
    int i = 0;
    for (const Durum& x : durumlar) {
        const bool dvz = QString::fromLatin1(x.kpbdvz) == "0";
        // With KPBDVZ "0" the local pair is 1000 against 999, so a remainder taken from the wrong
        // pair would show 1 instead of 0.
        hareket(a, "1", dvz ? 999 : x.odenen,
                {{"TAKSIT", "1"}, {"ODEDI", "1"}, {"KPBDVZ", x.kpbdvz}, {"TK_TUTAR", dvz ? 1000.0 : x.plan},
                 {"TK_DOVIZ", x.plan}, {"DOVIZ", x.odenen}, {"EVRAKNO", QString::number(++i)}});
    }
    TaksitHrkKartAcik = true;
    c->Cari_Ds.close();
    c->Cari_Ds.open();
    TZtAdQuery& h = c->CariHr_Ds;
    ASSERT_EQ(h.recordCount(), 4);
    for (h.first(); !h.eof(); h.next()) {
        // EVRAKNO counts from 1, so the expected row is found whatever order the movements come
        // in.
        const Durum& x = durumlar[f(h, "EVRAKNO").asInteger() - 1];
        const bool dvz = QString::fromLatin1(x.kpbdvz) == "0";
        EXPECT_NEAR(f(h, dvz ? "TK_DVZKALAN" : "TK_KPBKALAN").asFloat(), x.kalan, 1e-9);
        EXPECT_EQ(f(h, dvz ? "TK_DVZKALAN_STR" : "TK_KPBKALAN_STR").asString(), QString::fromUtf8(x.durum));
        EXPECT_EQ(f(h, "TK_TUTAR2").asFloat(), f(h, "TUTAR").asFloat());
        EXPECT_EQ(f(h, "TUTAR_TURU2").displayText(), "Borç");
    }
}

TEST_F(Hesap, PresentValueOfTheValueDateForm) {
    const double a = kart("A", "Valörlü");
    hareket(a, "1", 1000, {{"VADE", QDate(2026, 3, 31)}, {"EVRAKNO", "sonra"}});
    hareket(a, "1", 1000, {{"VADE", QDate(2026, 1, 30)}, {"EVRAKNO", "once"}});
    hareket(a, "1", 1000, {{"VADE", QDate(2026, 3, 3)}, {"EVRAKNO", "tolerans"}});
    Valor v;
    v.opsiyon = QStringLiteral("2");
    CSValorFormu = &v;
    ValorFormAcik = true;
    TZtAdQuery& q = c->Valor_DS;
    q.setSql("SELECT * FROM CARIHR ORDER BY BLCHKODU");
    q.open();
    std::map<QString, std::pair<double, double>> sonuc;
    for (q.first(); !q.eof(); q.next())
        sonuc[f(q, "EVRAKNO").asString()] = {f(q, "VADEGUNU").asFloat(), f(q, "PESINDEGERI").asFloat()};
    // 31 March is 30 days after the form's 1 March. At a rate of 3 a later due date is divided,
    // 1000 / 1.03 = 970.87, and an earlier one multiplied, 1000 * 1.03 = 1030.
    EXPECT_EQ(sonuc["sonra"].first, 30);
    EXPECT_NEAR(sonuc["sonra"].second, 970.87, 0.005);
    EXPECT_EQ(sonuc["once"].first, -30);
    EXPECT_NEAR(sonuc["once"].second, 1030.0, 1e-9);
    // Two days off is within the option of 2, so the amount stays whole.
    EXPECT_EQ(sonuc["tolerans"].second, 1000.0);
}

TEST_F(Hesap, ListFieldsOfTheInstalmentList) {
    const double a = kart("A", "Liste");
    hareket(a, "1", 100, {{"TAKSIT", "1"}, {"ODEDI", "0"}, {"VADE", QDate::currentDate().addDays(5)}});
    hareket(a, "0", 100, {{"TAKSIT", "1"}, {"ODEDI", "1"}, {"VADE", QDate(2026, 1, 10)}, {"TAK_ODTRH", QDate(2026, 1, 4)},
                          {"TK_TUTAR", 100}, {"KPBDVZ", "1"}});
    TaksitListesiAcik = true;
    TZtAdQuery& q = c->CariHr_Ara_Ds;
    q.setSql("SELECT * FROM CARIHR ORDER BY BLCHKODU");
    q.open();
    EXPECT_EQ(f(q, "TAKSIT_GUN").asInteger(), 5);
    EXPECT_EQ(f(q, "ODEDI2").displayText(), "Hayır");
    q.next();
    // A paid instalment counts from its payment on 4 January to the due date on the 10th, not from
    // today.
    EXPECT_EQ(f(q, "TAKSIT_GUN").asInteger(), 6);
    EXPECT_EQ(f(q, "TK_KPBKALAN_STR").asString(), "Tam Ödendi");
    EXPECT_EQ(f(q, "TUTAR_TURU2").displayText(), "Alacak");
}

} // namespace
