/*
 * Turns the decimal counts of a settings row into number masks and puts those masks on the fields
 * of the modules' datasets. Oku reads the row into global counts and masks; Uygula then asks a
 * callback for each dataset by module and name and sets the masks of the fields it knows. Uygula
 * is not given the row, so Oku has to run first. The tests check the masks alone, then the reading
 * with its limits, and last the whole path, repeated with changed settings.
 */
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "shell/generaldata/Hassasiyet.h"

#include <gtest/gtest.h>

namespace {

// A settings row with the precision columns.
struct Ayar {
    db::MemDataSet ds;
    Ayar() {
        // The two text columns are parsed by Oku, while the four counts below are plain integers.
        ds.addField(QStringLiteral("PRBRHASSAS"), db::FieldType::String, 10);
        ds.addField(QStringLiteral("DVZHASSAS"), db::FieldType::String, 10);
        for (const char* n : {"KUR_HASS", "STOKFIYAT_HAS", "MIKTAR_HAS", "BIRIM2_HAS"})
            ds.addField(QString::fromLatin1(n), db::FieldType::Integer);
        ds.open();
        // The row stays in insert state without a post, so set can write to it and Oku reads the
        // pending values.
        ds.append();
    }
    void set(const char* name, const QVariant& v) { ds.fieldByName(QString::fromLatin1(name)).setValue(v); }
};

TEST(Hassasiyet, MasksFollowTheDecimalCount) {
    // The part after the semicolon is for negative numbers, and the leading comma, absent from the
    // edit mask, asks for thousands separators.
    EXPECT_EQ(hassasiyet::DisplayMask(2), QStringLiteral(",0.00;-,0.00"));
    EXPECT_EQ(hassasiyet::EditMask(2), QStringLiteral("0.00;-0.00"));
    // With no decimals the point stays in the mask.
    EXPECT_EQ(hassasiyet::DisplayMask(0), QStringLiteral(",0.;-,0."));
    EXPECT_EQ(hassasiyet::EditMask(0), QStringLiteral("0.;-0."));
}

TEST(Hassasiyet, CountsAreReadAndCapped) {
    // Only the first character of the text column counts: "12" gives 1, "9" is capped at 5, and
    // "x2" or an empty text gives 0. The rate is held between 0 and 7, so 9 becomes 7 and -3
    // becomes 0. Null reads as 0.
    const struct {
        QVariant prbr, kur, miktar;
        int kpb, kurN, miktarN;
        const char* kurMask;
        const char* miktarMask;
    } cases[] = {
        {QStringLiteral("12"), 9, QVariant(), 1, 7, 0, ",0.0000000;-,0.0000000", ",0.;-,0."},
        {QStringLiteral("9"), 4, 8, 5, 4, 8, ",0.0000;-,0.0000", ",0.00000;-,0.00000"},
        {QStringLiteral(""), QVariant(), 3, 0, 0, 3, ",0.;-,0.", ",0.000;-,0.000"},
        {QStringLiteral("x2"), -3, 2, 0, 0, 2, ",0.;-,0.", ",0.00;-,0.00"},
    };
    for (const auto& c : cases) {
        Ayar a;
        a.set("PRBRHASSAS", c.prbr);
        a.set("KUR_HASS", c.kur);
        a.set("MIKTAR_HAS", c.miktar);
        hassasiyet::Oku(a.ds);
        EXPECT_EQ(KpbHassasiyeti, c.kpb) << c.prbr.toString().toStdString();
        EXPECT_EQ(KurHassasiyeti, c.kurN);
        // The quantity keeps its count of 8 while its mask stops at five decimals, so the two can
        // differ.
        EXPECT_EQ(MiktarHassasiyeti, c.miktarN);
        EXPECT_EQ(KurDisplayFormat, QString::fromLatin1(c.kurMask));
        EXPECT_EQ(MiktarDisplayFormat, QString::fromLatin1(c.miktarMask));
    }
}

TEST(Hassasiyet, FieldsOfTheModulesGetTheirClassAndMode) {
    Ayar a;
    a.set("PRBRHASSAS", QStringLiteral("2"));
    a.set("DVZHASSAS", QStringLiteral("3"));
    a.set("KUR_HASS", 4);
    a.set("STOKFIYAT_HAS", 1);
    a.set("MIKTAR_HAS", 0);
    hassasiyet::Oku(a.ds);

    db::MemDataSet cariHr, kasaHr, stokHr;
    // The old mask is a marker: where it survives, Uygula did not touch that mask of the field.
    for (const char* n : {"TUTAR", "TK_KPBKALAN", "DOVIZ", "BASKA"})
        cariHr.addField(QString::fromLatin1(n), db::FieldType::Float).editFormat = QStringLiteral("eski");
    for (const char* n : {"KPB_TUTAR", "DVZ_ALIS"}) kasaHr.addField(QString::fromLatin1(n), db::FieldType::Float);
    for (const char* n : {"DVZ_SATIS", "KPB_FIYAT"})
        stokHr.addField(QString::fromLatin1(n), db::FieldType::Float).displayFormat = QStringLiteral("eski");
    QStringList asked;
    // Most requests get null, which Uygula has to skip. The names asked for are collected to check
    // where its walk begins and ends.
    hassasiyet::Uygula([&](const QString& m, const QString& d) -> db::DataSet* {
        asked << m + QLatin1Char('.') + d;
        if (m == QLatin1String("D_Cari") && d == QLatin1String("CariHr_Ds")) return &cariHr;
        if (m == QLatin1String("D_Kasa") && d == QLatin1String("KasaHr_Ds")) return &kasaHr;
        if (m == QLatin1String("D_Stok") && d == QLatin1String("StokHr_Ds")) return &stokHr;
        return nullptr;
    });
    auto f = [](db::DataSet& ds, const char* n) -> db::Field& { return ds.fieldByName(QString::fromLatin1(n)); };
    EXPECT_EQ(f(cariHr, "TUTAR").displayFormat, QStringLiteral(",0.00;-,0.00"));
    EXPECT_EQ(f(cariHr, "TUTAR").editFormat, QStringLiteral("0.00;-0.00"));
    EXPECT_EQ(f(cariHr, "TK_KPBKALAN").displayFormat, QStringLiteral(",0.00;-,0.00"));
    EXPECT_EQ(f(cariHr, "TK_KPBKALAN").editFormat, QStringLiteral("eski"));  // display mask only
    // Each class follows its own column: DOVIZ has the 3 decimals of DVZHASSAS, DVZ_ALIS the 4 of
    // KUR_HASS and KPB_FIYAT the 1 of STOKFIYAT_HAS.
    EXPECT_EQ(f(cariHr, "DOVIZ").displayFormat, QStringLiteral(",0.000;-,0.000"));
    EXPECT_EQ(f(cariHr, "BASKA").editFormat, QStringLiteral("eski"));
    EXPECT_EQ(f(kasaHr, "KPB_TUTAR").editFormat, QStringLiteral(",0.00;-,0.00"));  // display mask for both
    EXPECT_EQ(f(kasaHr, "DVZ_ALIS").editFormat, QStringLiteral(",0.0000;-,0.0000"));
    EXPECT_EQ(f(stokHr, "DVZ_SATIS").displayFormat, QStringLiteral("eski"));  // edit mask only
    EXPECT_EQ(f(stokHr, "DVZ_SATIS").editFormat, QStringLiteral("0.0000;-0.0000"));
    EXPECT_EQ(f(stokHr, "KPB_FIYAT").displayFormat, QStringLiteral(",0.0;-,0.0"));
    EXPECT_EQ(asked.first(), QStringLiteral("D_Stok.Stok_Ds"));
    EXPECT_EQ(asked.last(), QStringLiteral("D_Uretim.UrRapor_Ds"));

    // another year with other precisions: the same fields follow
    a.set("PRBRHASSAS", QStringLiteral("0"));
    hassasiyet::Oku(a.ds);
    // This callback ignores the dataset name, so cariHr answers for every dataset asked of D_Cari.
    hassasiyet::Uygula([&](const QString& m, const QString&) -> db::DataSet* {
        return m == QLatin1String("D_Cari") ? &cariHr : nullptr;
    });
    EXPECT_EQ(f(cariHr, "TUTAR").displayFormat, QStringLiteral(",0.;-,0."));
    // Masks could be set on the closed dataset, but a value needs an open one with a row.
    cariHr.open();
    cariHr.append();
    f(cariHr, "TUTAR").setValue(1234.5);
    // With no decimals 1234.5 rounds up to 1235, and the point is the Turkish thousands separator.
    EXPECT_EQ(f(cariHr, "TUTAR").displayText(), QStringLiteral("1.235"));
}

} // namespace
