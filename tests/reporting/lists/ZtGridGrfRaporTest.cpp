/*
 * Writes a small report file, loads it through TZtGridGrfRapor and checks how names, fields and
 * defaults come out. SetComponent reads the list of reports, IniFileYukle then fills the group and
 * the values of one of them, and RaporSil removes one from the file. A second object reads the
 * file again to show that the deletion was stored.
 */
#include "core/general/ZtGenel.h"
#include "core/util/TextLines.h"
#include "platform/db/MemDataSet.h"
#include "reporting/lists/ZtGridGrfRapor.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ZtGridGrfRapor, ReadsNamesLoadsAndDeletesReports) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/F_StokF_ZTRXDBGrid1.ini";
    // A line holds the name, the group field, then column=operation=colour items and the analysis
    // kind. The unreadable colour "x" falls back to 255, the unreadable operation "bir" to 1, the
    // empty item is skipped and a missing kind gives -1.
    textlines::write(file, {"[]", "Zeta=Zeta=STOK.GRUP,TUTAR=1=16711680,MIKTAR=2=x,,[ANALIZGUN]=5",
                            "Alfa=Alfa=TARIH,FIYAT=bir=,[ANALIZGUN]=", "Bos="},
                     true);
    db::MemDataSet ds;
    ds.addField("GRUP", db::FieldType::String, 10).origin = "STOK.GRUP";
    ds.addField("TUTAR", db::FieldType::Float);
    ds.addField("MIKTAR", db::FieldType::Integer).origin = "STOKHR.MIKTAR";
    ds.addField("TARIH", db::FieldType::Date);
    ds.open();

    TZtGridGrfRapor r;
    EXPECT_EQ(r.AnalizTipi, -1);
    r.SetComponent(nullptr, &ds, nullptr, file);
    ASSERT_EQ(r.RaporlarList.size(), 2u) << "a blank value is no report";
    EXPECT_EQ(r.RaporlarList[0].RaporAdi, "Zeta");
    QStringList names;
    r.RaporStringsYukle(names);
    EXPECT_EQ(names, (QStringList{"Alfa", "Zeta"}));

    r.IniFileYukle("Zeta");
    EXPECT_EQ(r.RaporAdi, "Zeta");
    EXPECT_EQ(r.GroupField.GrupFieldName, "STOK.GRUP");
    EXPECT_EQ(r.GroupField.SourceField, ds.findField("GRUP")) << "by origin";
    EXPECT_EQ(r.AnalizTipi, 5);
    ASSERT_EQ(r.VerilerList.size(), 2u);
    EXPECT_EQ(r.VerilerList[0].Color, 16711680);
    EXPECT_EQ(r.VerilerList[0].SourceField, ds.findField("TUTAR")) << "by name";
    EXPECT_EQ(r.VerilerList[1].Islem_Turu, 2);
    EXPECT_EQ(r.VerilerList[1].Color, 255) << "colour default";

    r.IniFileYukle("Alfa");
    EXPECT_EQ(r.GroupField.SourceField, ds.findField("TARIH"));
    ASSERT_EQ(r.VerilerList.size(), 1u);
    EXPECT_EQ(r.VerilerList[0].Islem_Turu, 1) << "kind default";
    EXPECT_EQ(r.AnalizTipi, -1);
    EXPECT_EQ(TZtGridGrfRapor::ShortName("STOK.GRUP"), "GRUP");

    r.RaporSil("Zeta");
    TZtGridGrfRapor again;
    again.SetComponent(nullptr, &ds, nullptr, file);
    ASSERT_EQ(again.RaporlarList.size(), 1u);
    EXPECT_EQ(again.RaporlarList[0].RaporAdi, "Alfa");
    // Loading a deleted name leaves the values empty.
    again.IniFileYukle("Zeta");
    EXPECT_TRUE(again.VerilerList.empty());
}
