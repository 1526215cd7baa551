// The serial-number report procedure over a fresh year database: the life
// of a serial per stock code from its SERINO rows, each filter letting a pair
// in by one of its rows while the columns describe all of them, long brands
// and long document lists, lower-case serials, and the update that brings
// the procedure into an older year.
#include "company/SemaGuncelle.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "tests/support/GenelDbTest.h"

#include <QMap>
#include <algorithm>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// One SERINO row; the key is given, the rest optional.
struct Hareket {
    // The key decides whether a row counts at all: a pair whose rows all have key 0 is not listed,
    // as D4 shows in the tests below.
    int Kod;
    const char* Seri;
    const char* Stok;
    const char* Tur;  // "1" in, "0" out
    // Has no default, unlike the fields after it. An invalid date would be stored as null.
    QDate Tarih;
    const char* Cari = nullptr;
    const char* Evrak = nullptr;
    QDate Garanti = {};
    const char* Marka = nullptr;
    const char* Model = nullptr;
    const char* Ana = nullptr;
    const char* Ozel = nullptr;
    const char* Servis = nullptr;
    // Goes into the row as a number even when the test leaves it out, so an unset conversion is
    // stored as 0, while the unset texts are stored as null.
    double Donusum = 0;
    const char* Aciklama = nullptr;
};

// The procedure's parameters by name; the missing ones empty.
using Suzgec = QMap<QString, QVariant>;

class SeriNoRaporu : public testdb::GenelDbTest {
protected:
    // The accounts and stock cards exist so that the report has names to look up. ADI and SOYADI
    // come back joined with a space, so account TED gives "Ayşe Kaya" as its contact.
    void SetUp() override {
        GenelDbTest::SetUp();
        calistir(U("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI) VALUES (1, 'TED', 'Tedarikçi AŞ', 'Ayşe', 'Kaya')"));
        calistir(U("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI) VALUES (2, 'MUS', 'Müşteri Ltd', 'Cem', 'Ak')"));
        calistir(U("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI) VALUES (3, 'MUS2', 'İkinci Müşteri', 'Ece', 'Su')"));
        calistir(U("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI) VALUES (1, 'TV', 'Televizyon')"));
        calistir(U("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI) VALUES (2, 'KB', 'Kablo')"));
    }
    void yaz(const Hareket& h) {
        // A null pointer becomes an invalid QVariant and so a database null, which keeps a field
        // left out different from one given as "". Inside yaz this lambda hides the static m of
        // the class.
        const auto m = [](const char* s) { return s ? QVariant(U(s)) : QVariant(); };
        // The values bind by position: fifteen placeholders for fifteen fields, with MODUL fixed
        // in the text. A column added here needs its value at the same place in the list.
        calistir(QStringLiteral("INSERT INTO SERINO (BLSRKODU, SERINO, STOKKODU, IS_TURU, TARIHI, CARIKODU, FATURA_NO, "
                                "GRN_TRH, MARKASI, MODELI, ANASERINO, OZEL_KODU, SERVIS_NO, DONUSUM, ACIKLAMA, MODUL) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'FAT')"),
                 {h.Kod, m(h.Seri), m(h.Stok), m(h.Tur), h.Tarih.isValid() ? QVariant(h.Tarih) : QVariant(), m(h.Cari),
                  m(h.Evrak), h.Garanti.isValid() ? QVariant(h.Garanti) : QVariant(), m(h.Marka), m(h.Model), m(h.Ana),
                  m(h.Ozel), m(h.Servis), h.Donusum, m(h.Aciklama)});
    }
    void yaz(std::initializer_list<Hareket> l) {
        for (const Hareket& h : l) yaz(h);
    }
    // The rows of the procedure, each a map of its columns, in the pass order.
    QList<QMap<QString, QVariant>> rapor(const Suzgec& s = {}) {
        // The order is that of the procedure's sixteen parameters, because the call binds by
        // position. Swapping two names would send a filter to the wrong parameter without an
        // error.
        static const char* adlar[] = {"GSERINO",   "GANASERINO", "GSTOKKODU", "GGRCRKODU", "GCKCRKODU", "GOZELKODU",
                                      "GEVRAKNO",  "GSERVISNO",  "GMARKASI",  "GMODELI",   "GGRSTRH1",  "GGRSTRH2",
                                      "GCKSTRH1",  "GCKSTRH2",   "GDONUSUM1", "GDONUSUM2"};
        QVariantList p;
        for (const char* a : adlar) {
            const QString n = QString::fromLatin1(a);
            // A missing conversion bound goes in as 0 and any other missing filter as empty text,
            // and both mean no condition. A key that is not among the names above is never looked
            // up, so a misspelt filter runs the report unfiltered.
            p << s.value(n, n.startsWith(QLatin1String("GDONUSUM")) ? QVariant(0.0) : QVariant(QString()));
        }
        db::Statement st(g->Lumora_DB, &g->Lumora_DB.Transaction());
        st.prepare(QStringLiteral("SELECT * FROM SERINORAPORU(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"), false);
        st.setParams(p);
        st.execute();
        QList<QMap<QString, QVariant>> r;
        while (st.fetch()) {
            QMap<QString, QVariant> satir;
            // Values are kept by column name, so the tests do not depend on the column order. A
            // name the procedure does not return reads as an invalid variant: empty text, 0, or
            // null.
            for (int i = 0; i < st.columnCount(); ++i) satir[st.column(i).name] = st.value(i);
            r << satir;
        }
        return r;
    }
    // The listed pairs as "SERINO/STOKKODU".
    QStringList ciftler(const Suzgec& s = {}) {
        // Keeps the order in which the procedure returns its rows, so comparing with a list checks
        // the sorting as well as the content.
        QStringList r;
        for (const auto& satir : rapor(s))
            r << satir.value(QStringLiteral("SERINO")).toString() + QLatin1Char('/') + satir.value(QStringLiteral("STOKKODU")).toString();
        return r;
    }
    // Null and empty text both come out as an empty string here. Where the difference matters, as
    // with MESAJ, the tests ask isNull on the value itself.
    static QString m(const QMap<QString, QVariant>& r, const char* n) { return r.value(QString::fromLatin1(n)).toString(); }

    const QDate d1{2026, 3, 1}, d2{2026, 4, 1}, d3{2026, 5, 1};
};

TEST_F(SeriNoRaporu, BoughtOnceAndSoldOnceFillsBothSidesWithoutAMessage) {
    // The purchase fills the GR columns and the sale the CK columns. Model and main serial differ
    // between the rows, to show which of them supplies a column that exists once.
    yaz({{1, "A1", "TV", "1", d1, "TED", "AF-1", {}, "Vestel", "M1", "ANA1", nullptr, nullptr, 0, "geldi"},
         {2, "A1", "TV", "0", d2, "MUS", "SF-1", QDate(2028, 4, 1), "Vestel", "M2", "ANA2", nullptr, "SV-9", 150, nullptr}});
    const auto r = rapor();
    ASSERT_EQ(r.size(), 1);
    const auto& s = r[0];
    EXPECT_EQ(m(s, "STOKKODU"), "TV");
    EXPECT_EQ(m(s, "STOK_ADI"), "Televizyon");
    EXPECT_EQ(m(s, "SERINO"), "A1");
    EXPECT_EQ(m(s, "ANASERINO"), "ANA2") << "the last row read";
    EXPECT_EQ(m(s, "MODELI"), "M2");
    EXPECT_EQ(m(s, "GRCARI"), "TED");
    EXPECT_EQ(m(s, "GRCARI_UNVANI"), U("Tedarikçi AŞ"));
    EXPECT_EQ(m(s, "GRCARI_YETKILISI"), U("Ayşe Kaya"));
    EXPECT_EQ(m(s, "CKCARI"), "MUS");
    EXPECT_EQ(m(s, "CKCARI_UNVANI"), U("Müşteri Ltd"));
    EXPECT_EQ(m(s, "CKCARI_YETKILISI"), U("Cem Ak"));
    EXPECT_EQ(s.value("GRTARIH").toDate(), d1);
    EXPECT_EQ(s.value("CKTARIH").toDate(), d2);
    EXPECT_EQ(s.value("GRN_TRH").toDate(), QDate(2028, 4, 1));
    // Each document number is followed by a comma, the last one too, so a single number reads
    // "AF-1,".
    EXPECT_EQ(m(s, "FTNO_ALIS"), "AF-1,");
    EXPECT_EQ(m(s, "FTNO_ST"), "SF-1,");
    EXPECT_EQ(m(s, "SERVIS_NO"), "SV-9");
    EXPECT_EQ(s.value("DONUSUM").toDouble(), 150);
    EXPECT_EQ(s.value("MIKTAR_GIREN").toDouble(), 1);
    EXPECT_EQ(s.value("MIKTAR_CIKAN").toDouble(), 1);
    EXPECT_EQ(s.value("MIKTAR_KALAN").toDouble(), 0);
    EXPECT_EQ(m(s, "ACIKLAMA"), "geldi") << "the last explanation that is not empty";
    // One in and one out is a normal life for a serial, so the message stays null rather than
    // empty.
    EXPECT_TRUE(s.value("MESAJ").isNull());
}

TEST_F(SeriNoRaporu, CountsGiveTheMessageOfASerialMovedTooOften) {
    // serial, its rows' kinds, in, out, remaining, message
    const struct {
        // The cases differ by counts alone: one in with at most one out gives no message, while
        // two in, two out, or an out without an in gives one. S-TAM shows that a remainder of 0 is
        // not enough to stay silent.
        const char* seri;
        QList<const char*> turler;
        int giren, cikan;
        const char* mesaj;
    } durumlar[] = {
        {"S-IKI", {"1", "0", "0"}, 1, 2, "Bu seri no dan 1 adet giriş 2 adet çıkış yapılmıştır."},
        {"S-STOK", {"1"}, 1, 0, nullptr},
        {"S-CIFT", {"1", "1", "0"}, 2, 1, "Bu seri no dan 2 adet giriş 1 adet çıkış yapılmıştır."},
        {"S-YOK", {"0"}, 0, 1, "Bu seri no dan 0 adet giriş 1 adet çıkış yapılmıştır."},
        {"S-TAM", {"1", "0", "1", "0"}, 2, 2, "Bu seri no dan 2 adet giriş 2 adet çıkış yapılmıştır."},
    };
    // Runs on across all the cases, so the twelve rows get the keys 1 to 12. It is also the day
    // offset: the braces evaluate left to right, so the raised value is used and the first row is
    // dated 2 March.
    int kod = 0;
    for (const auto& d : durumlar)
        for (const char* t : d.turler) yaz({++kod, d.seri, "TV", t, d1.addDays(kod)});
    const auto r = rapor();
    ASSERT_EQ(r.size(), 5);
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.seri);
        // Looks the row up by its serial, because the report sorts by serial and not in the order
        // of the cases.
        const auto it = std::find_if(r.begin(), r.end(), [&](const auto& s) { return m(s, "SERINO") == QLatin1String(d.seri); });
        // Stops the test before the iterator is used when the serial is not listed.
        ASSERT_NE(it, r.end());
        EXPECT_EQ(it->value("MIKTAR_GIREN").toInt(), d.giren);
        EXPECT_EQ(it->value("MIKTAR_CIKAN").toInt(), d.cikan);
        EXPECT_EQ(it->value("MIKTAR_KALAN").toInt(), d.giren - d.cikan);
        if (d.mesaj) EXPECT_EQ(m(*it, "MESAJ"), U(d.mesaj));
        else EXPECT_TRUE(it->value("MESAJ").isNull());
    }
}

TEST_F(SeriNoRaporu, PairsAreUpperCasedSerialsPerStockCodeInOrder) {
    // Rows 1 and 2 differ only in the case of the serial and must fall into one pair. Rows 3 and 4
    // share a serial after upper-casing but have different stock codes, so they stay two pairs.
    yaz({{1, "b2", "TV", "1", d1},
         {2, "B2", "TV", "0", d2, "MUS"},
         {3, "a1", "KB", "1", d1},
         {4, "A1", "TV", "1", d1},
         {5, "ıi", "TV", "1", d1},
         // no serial, no stock code, or a key of 0 alone: no pair
         {6, nullptr, "TV", "1", d1},
         {7, "C3", nullptr, "1", d1},
         {0, "D4", "TV", "1", d1}});
    EXPECT_EQ(ciftler(), (QStringList{"A1/KB", "A1/TV", "B2/TV", U("Iİ/TV")}));
    const auto r = rapor({{"GSERINO", QStringLiteral("b2")}});
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].value("MIKTAR_GIREN").toInt(), 1) << "the lower-case and the upper-case row are one serial";
    EXPECT_EQ(r[0].value("MIKTAR_CIKAN").toInt(), 1);
    // Here the stored serial is lower case and the filter upper case, the reverse of the b2 call
    // above.
    EXPECT_EQ(ciftler({{"GSERINO", U("Iİ")}}), QStringList{U("Iİ/TV")}) << "Turkish upper case on both sides";
}

TEST_F(SeriNoRaporu, AFilterLetsAPairInByOneRowAndTheColumnsDescribeAllItsRows) {
    // A1 is bought as Vestel and sold as Arçelik, with a different account, date and conversion on
    // each side, so a condition can hold for one of its rows and fail for the other.
    yaz({{1, "A1", "TV", "1", d1, "TED", "AF-1", {}, "Vestel", "V1", "ANA", "OZ1", nullptr, 10},
         {2, "A1", "TV", "0", d3, "MUS", "SF-1", {}, "Arçelik", "R1", "ANA", nullptr, "SV-1", 20},
         {3, "B2", "TV", "1", d2, "TED", "AF-2", {}, "Arçelik", "R2", "ANB", "OZ2", nullptr, 30},
         {4, "C3", "KB", "0", d2, "MUS2", "SF-2", {}, "Beko", "K1", "ANC", nullptr, "SV-2", 40},
         {0, "D4", "KB", "1", d1, "TED", "AF-9", {}, "Beko", "K2", "AND", nullptr, nullptr, 50}});
    const QDate bas = d2, son = d3;
    // The date filters are text parameters, so the dates are written as day, short month name and
    // year.
    const auto tarih = [](QDate t) { return t.toString(QStringLiteral("d.MMM.yyyy")); };
    // A filter must be met within a single row. Brand Arçelik with incoming account TED leaves out
    // A1, whose purchase has the account and whose sale has the brand, and keeps B2, whose one row
    // has both.
    const struct {
        const char* ad;
        // Conditions on the incoming and outgoing side are alternatives when both are given:
        // incoming from d2 lets in B2, outgoing from d3 lets in A1. Range ends are included:
        // conversion 15 to 30 takes A1 by its 20 and B2 by its 30.
        Suzgec suzgec;
        QStringList ciftler;
    } durumlar[] = {
        {"none: D4 has a row of key 0 alone", {}, {"A1/TV", "B2/TV", "C3/KB"}},
        {"blanks are no condition", {{"GMARKASI", " "}, {"GMODELI", " "}, {"GGRSTRH1", ""}}, {"A1/TV", "B2/TV", "C3/KB"}},
        {"brand in lower case", {{"GMARKASI", U("arçelik")}}, {"A1/TV", "B2/TV"}},
        {"model", {{"GMODELI", "k1"}}, {"C3/KB"}},
        {"a key of 0 lets nothing in", {{"GMODELI", "K2"}}, {}},
        {"main serial", {{"GANASERINO", "anb"}}, {"B2/TV"}},
        {"stock code", {{"GSTOKKODU", "kb"}}, {"C3/KB"}},
        {"special code", {{"GOZELKODU", "oz1"}}, {"A1/TV"}},
        {"document number", {{"GEVRAKNO", "sf-2"}}, {"C3/KB"}},
        {"service slip", {{"GSERVISNO", "SV-1"}}, {"A1/TV"}},
        {"incoming account", {{"GGRCRKODU", "ted"}}, {"A1/TV", "B2/TV"}},
        {"outgoing account", {{"GCKCRKODU", "MUS2"}}, {"C3/KB"}},
        {"delivered by the one or received by the other", {{"GGRCRKODU", "TED"}, {"GCKCRKODU", "MUS2"}}, {"A1/TV", "B2/TV", "C3/KB"}},
        {"the incoming account only counts on incoming rows", {{"GGRCRKODU", "MUS"}}, {}},
        {"incoming dates", {{"GGRSTRH1", tarih(bas)}}, {"B2/TV"}},
        {"incoming up to a date", {{"GGRSTRH2", tarih(d1)}}, {"A1/TV"}},
        {"outgoing dates", {{"GCKSTRH1", tarih(bas)}, {"GCKSTRH2", tarih(son)}}, {"A1/TV", "C3/KB"}},
        {"both ranges joined by or", {{"GGRSTRH1", tarih(bas)}, {"GCKSTRH1", tarih(son)}}, {"A1/TV", "B2/TV"}},
        {"conversion from", {{"GDONUSUM1", 25.0}}, {"B2/TV", "C3/KB"}},
        {"conversion range", {{"GDONUSUM1", 15.0}, {"GDONUSUM2", 30.0}}, {"A1/TV", "B2/TV"}},
        {"conditions together", {{"GMARKASI", U("ARÇELİK")}, {"GGRCRKODU", "TED"}}, {"B2/TV"}},
    };
    for (const auto& d : durumlar) {
        // Names the failing case in the output, since all of them share one expectation.
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(ciftler(d.suzgec), d.ciftler);
    }
    // the brand lets A1 in by its sale; the purchase still fills its side
    const auto r = rapor({{"GMARKASI", U("Arçelik")}});
    ASSERT_EQ(r.size(), 2);
    // r[0] is A1, as serials are sorted. Its purchase is a Vestel, so the account and number here
    // come from a row that the brand filter did not match.
    EXPECT_EQ(m(r[0], "GRCARI"), "TED");
    EXPECT_EQ(m(r[0], "FTNO_ALIS"), "AF-1,");
    EXPECT_EQ(r[0].value("MIKTAR_GIREN").toInt(), 1);
    EXPECT_EQ(r[0].value("MIKTAR_CIKAN").toInt(), 1);
}

TEST_F(SeriNoRaporu, ABrandOfFortyCharactersIsFilteredAndListedWhole) {
    const QByteArray marka(40, 'M');
    // Only the last character is lower case. A model cut to 39 characters would lose it, and a
    // column returned in upper case would change it, so both would show in the comparison.
    const QByteArray model = QByteArray(39, 'N') + 'x';
    // Hareket keeps bare pointers, so the two byte arrays must live at least until yaz has run.
    yaz({{1, "A1", "TV", "1", d1, nullptr, nullptr, {}, marka.constData(), model.constData()},
         {2, "B2", "TV", "1", d1, nullptr, nullptr, {}, "Kısa", "K"}});
    // The model filter is given in upper case while the row ends in a small x; the column must
    // still return the text as stored.
    const auto r = rapor({{"GMARKASI", QString::fromLatin1(marka)}, {"GMODELI", QString::fromLatin1(model).toUpper()}});
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(m(r[0], "MARKASI"), QString::fromLatin1(marka));
    EXPECT_EQ(m(r[0], "MODELI"), QString::fromLatin1(model));
}

TEST_F(SeriNoRaporu, TwelveMovementsOfLongNumbersStopTheListsBefore300Characters) {
    // twelve sales with 30-character numbers: nine fit (9 x 31 = 279), the tenth would pass 300
    QList<QByteArray> nolar;
    yaz({{1, "A1", "TV", "1", d1, "TED", "AF-KISA"}});
    for (int i = 0; i < 12; ++i) {
        // Three characters of prefix and 27 of padded number make 30, or 31 with the comma.
        nolar << QByteArray("SF-") + QByteArray::number(i).rightJustified(27, '0');
        // The sales get the keys 2 to 13 and the dates 1 to 12 March, after the purchase with key
        // 1.
        yaz({i + 2, "A1", "TV", "0", d1.addDays(i), "MUS", nolar.last().constData()});
    }
    const auto r = rapor();
    ASSERT_EQ(r.size(), 1);
    const QString st = m(r[0], "FTNO_ST");
    QString beklenen;
    // The list keeps the earliest numbers and stops; a tenth would make 310 characters.
    for (int i = 0; i < 9; ++i) beklenen += QString::fromLatin1(nolar[i]) + QLatin1Char(',');
    EXPECT_EQ(st, beklenen);
    EXPECT_LE(st.size(), 300);
    EXPECT_EQ(m(r[0], "FTNO_ALIS"), "AF-KISA,");
    EXPECT_EQ(r[0].value("MIKTAR_CIKAN").toInt(), 12) << "every movement still counts";
    EXPECT_EQ(m(r[0], "MESAJ"), U("Bu seri no dan 1 adet giriş 12 adet çıkış yapılmıştır."));
    // The last sale, on 12 March, is not in the number list, yet its date is the one reported:
    // reading goes on after the list is full.
    EXPECT_EQ(r[0].value("CKTARIH").toDate(), d1.addDays(11));
}

TEST_F(SeriNoRaporu, WarrantyIsTheLastOutgoingDateAfter1899AndAccountNamesOnlyForACode) {
    // Each row tests one rule for the warranty: the first has a usable date, the second is a later
    // sale with a date that is too old, the third has the latest date but is a purchase.
    yaz({{1, "A1", "TV", "0", d1, "MUS", "S1", QDate(2027, 1, 1)},
         {2, "A1", "TV", "0", d2, nullptr, "S2", QDate(1899, 12, 30)},
         {3, "A1", "TV", "1", d3, "TED", "A1", QDate(2030, 1, 1)}});
    const auto r = rapor();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].value("GRN_TRH").toDate(), QDate(2027, 1, 1)) << "an incoming row's warranty does not count";
    EXPECT_TRUE(m(r[0], "CKCARI").isEmpty()) << "the last outgoing row had no account";
    EXPECT_EQ(m(r[0], "CKCARI_UNVANI"), U("Müşteri Ltd")) << "an empty code leaves the names";
    // The sale without an account still adds its document number.
    EXPECT_EQ(m(r[0], "FTNO_ST"), "S1,S2,");
}

TEST_F(SeriNoRaporu, TheYearUpdateBringsTheProcedureIntoAnOlderYear) {
    // Brings the year up to date first, so that what the second call applies follows from the two
    // changes made in between.
    SemaGuncelle(genel, g->Lumora_DB, Str_Nurv(), Proc_Nurv(), g->Lumora_DB);
    calistir(QStringLiteral("DROP PROCEDURE SERINORAPORU"));
    // Sets the version counter back, so that the year counts as older and the update has steps to
    // apply.
    calistir(QStringLiteral("ALTER SEQUENCE VERSION_ID_GEN RESTART WITH 13"));
    const QString say = QStringLiteral("SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = 'SERINORAPORU'");
    // Shows that the drop took effect; otherwise the count of 1 further down would prove nothing.
    ASSERT_EQ(sql(say).toInt(), 0);
    const TSemaSonuc n = SemaGuncelle(genel, g->Lumora_DB, Str_Nurv(), Proc_Nurv(), g->Lumora_DB);
    EXPECT_TRUE(n.AdimUygulandi);
    EXPECT_TRUE(n.Hatalar.isEmpty()) << n.Hatalar.join('\n').toStdString();
    EXPECT_EQ(sql(say).toInt(), 1);
    // The catalogue entry alone does not show that the procedure runs, so it is also called on a
    // row.
    yaz({{1, "A1", "TV", "1", d1}});
    EXPECT_EQ(ciftler(), QStringList{"A1/TV"});
}

} // namespace
