/*
 * Checks that colours, the global grid options, the memo panel size and chart definitions survive
 * the trip to text and back. The colour test stays in memory, while the others write ini files and
 * then read them again. Each chart step works on the file left by the step before it, so the order
 * of writes, rename and delete matters.
 */
#include "GridFixture.h"
#include "core/util/TextLines.h"
#include "ui/grid/GridIni.h"
#include "ui/grid/GridSettings.h"

#include <QFile>

namespace {

TEST(GridSettings, ColoursAsTextBothWays) {
    // A value that has a name is written by name, so 0x0000FF comes back as clRed. One without a
    // name becomes a dollar sign and eight hex digits.
    struct Case {
        ztcolor::TColor c;
        const char* text;
    } cases[] = {{ztcolor::clWindow, "clWindow"}, {ztcolor::clBlack, "clBlack"}, {0x00D2E9FF, "$00D2E9FF"},
                 {ztcolor::clNone, "clNone"}, {0x0000FF, "clRed"}};
    for (const Case& k : cases) {
        EXPECT_EQ(ztcolor::ColorToString(k.c), k.text);
        // Starts at a value that no case expects, so a parser that returns true without storing a
        // result fails the comparison.
        ztcolor::TColor back = 1;
        ASSERT_TRUE(ztcolor::StringToColor(k.text, back)) << k.text;
        EXPECT_EQ(back, k.c);
    }
    ztcolor::TColor c = 0;
    // Plain decimal is accepted too: 16777215 is 0xFFFFFF, which is white.
    EXPECT_TRUE(ztcolor::StringToColor("16777215", c));
    EXPECT_EQ(c, ztcolor::clWhite);
    EXPECT_FALSE(ztcolor::StringToColor("kırmızı", c));
}

TEST(GridSettings, GlobalGridSettingsAndMemoPanelSize) {
    GridHome home;
    const QString name = TGlbGridSettings::FileName(*home.genel);
    EXPECT_EQ(name, home.genel->IniDizini() + "GlbGridSettings.ini");
    TGlbGridSettings s;
    s.Read(name);
    // Nothing has been written to this file yet, so these two values are the defaults.
    EXPECT_EQ(s.ExceldenAktarimTuru, 0);
    EXPECT_TRUE(s.ExceldenAktarimBaslik);
    s.ExceldenAktarimTuru = 1;
    s.ExceldenAktarimBaslik = false;
    s.Write(name);
    // Only the first three lines are compared. The section name is empty and false is stored as 0.
    EXPECT_EQ(textlines::read(name).mid(0, 3),
              (QStringList{"[]", "EXCELDEN_AKTARIM_TURU=1", "EXCELDEN_AKTARIM_BASLIK_DURUMU=0"}));
    TGlbGridSettings t;
    t.Read(name);
    EXPECT_EQ(t.ExceldenAktarimTuru, 1);
    EXPECT_FALSE(t.ExceldenAktarimBaslik);

    const QString memo = home.dir.path() + "/memo.ini";
    textlines::write(memo, {"PANELBLOB_W=abc", "PANELBLOB_H=250"});
    // The width in the file is not a number, so 400 comes from the fallback size, while the height
    // 250 is taken from the file.
    EXPECT_EQ(MemoPanelSizeRead(memo, QSize(400, 300)), QSize(400, 250));
    MemoPanelSizeWrite(memo, QSize(10, 20));
    EXPECT_EQ(MemoPanelSizeRead(memo, QSize()), QSize(10, 20));
}

TEST(GridSettings, ChartDefinitionsRoundTrip) {
    GridHome home;
    const QString file = GrfRaporFileName(*home.genel, "F_CariF", "ZTRXDBGrid1");
    EXPECT_EQ(file, home.genel->IniDizini() + "Graphics/F_CariF_ZTRXDBGrid1.ini");
    TGrfRaporTanim t{"Satışlar", "CARI.GRUBU", {{"TUTAR", 1, 255}, {"ADET", 2, 65280}}, 2};
    EXPECT_EQ(GrfRaporValue(t), QString::fromUtf8("Satışlar=CARI.GRUBU,TUTAR=1=255,ADET=2=65280,,[ANALIZGUN]=2"));
    GrfRaporWrite(file, t);
    t.RaporAdi = "Yeni";
    t.AnalizTipi = -1;
    GrfRaporWrite(file, t);
    EXPECT_EQ(GrfRaporNames(file), (QStringList{QString::fromUtf8("Satışlar"), "Yeni"}));
    t.RaporAdi = "Son";
    // The last argument names the entry to replace: Yeni gives way to Son and the list stays at
    // two names.
    GrfRaporWrite(file, t, "Yeni");
    EXPECT_EQ(GrfRaporNames(file), (QStringList{QString::fromUtf8("Satışlar"), "Son"})) << "renamed";
    const TGrfRaporTanim back = GrfRaporParse(GrfRaporRead(file, QString::fromUtf8("Satışlar")));
    EXPECT_EQ(back.GrupFieldName, "CARI.GRUBU");
    ASSERT_EQ(back.Veriler.size(), 2u);
    EXPECT_EQ(back.Veriler[1].FieldName, "ADET");
    EXPECT_EQ(back.Veriler[1].Islem_Turu, 2);
    EXPECT_EQ(back.Veriler[1].Color, 65280);
    EXPECT_EQ(back.AnalizTipi, 2);
    // Defaults for what is not a number.
    const TGrfRaporTanim d = GrfRaporParse("R=G,A=x=y,B,[ANALIZGUN]=yok");
    // B has neither type nor colour but still counts as a data entry. In A the texts x and y fall
    // back to 1 and 255.
    ASSERT_EQ(d.Veriler.size(), 2u);
    EXPECT_EQ(d.Veriler[0].Islem_Turu, 1);
    EXPECT_EQ(d.Veriler[0].Color, 255);
    EXPECT_EQ(d.AnalizTipi, -1);
    GrfRaporDelete(file, "Son");
    EXPECT_EQ(GrfRaporNames(file), (QStringList{QString::fromUtf8("Satışlar")}));
}

} // namespace
