// The multi-column search condition, run against the list table.
#include "tests/ui/filter/FiltreFixture.h"
#include "ui/filter/ZtFiltre.h"

using ztfiltre::CokluAlanArama;
using ztfiltre::CokluAlanFiltreKodu;

namespace {

// Rows of F (FiltreFixture.h): 1 'ab ltd' ADET 5 DURUM 1, 2 'cd ve ab' 3/0,
// 3 "Ali'nin dükkanı" 10/1, 4 NULLs, 5 'x -- y' 1/1, 6 'GEN_ID(GEN_X, 1)' 2/0, 7 '' 4/1.
struct Case {
    const char* name;
    // What the search box would hold; the builder gets it together with a group name.
    CokluAlanArama edit;
    // Compared character for character, so the spaces and the upper case of the expected text
    // count.
    QString sql;
    // In ascending order, because the fixture's query sorts by the key.
    QList<int> keys;
};

// Fills the fields that the cases vary and leaves the others at their own defaults, such as the
// field separator and the filter group.
CokluAlanArama arama(const QString& text, const QString& fields, bool multi = false, TFilterType t = ftLike2,
                     const QStringList& templates = {}) {
    CokluAlanArama a;
    a.Text = text;
    a.Fields = fields;
    a.MultiLine = multi;
    a.FilterType = t;
    a.Templates = templates;
    return a;
}

} // namespace

using CokluAlanDb = FiltreDb;

TEST_F(CokluAlanDb, ColumnsAreAlternativesAndLinesMustAllMatch) {
    // %v marks where the column's own condition goes in. That condition brings its leading space
    // and AND along, so together with the space before %v the expected text has two spaces after
    // 'DURUM = 1'.
    const QString tpl = " and exists(select 1 from F g where g.BLKODU = F.BLKODU and g.DURUM = 1 %v)";
    CokluAlanArama semicolon = arama("1", "CARIADI;ADET", false, ftLike2, {"adet=" + tpl});
    // Without this line 'CARIADI;ADET' would not split, as the other cases use commas. For the
    // value 1, row 6 comes in through CARIADI, since its DURUM 0 fails the template, and rows 3
    // and 5 come in through ADET 10 and 1.
    semicolon.FieldSeparator = ";";
    const Case cases[] = {
        {"one line, two columns", arama("1", "CARIADI,ADET"),
         " AND (CARIADI LIKE '%1%' OR ADET LIKE '%1%')", {3, 5, 6}},
        {"one line, starts with", arama("ab", "CARIADI", false, ftLike1),
         " AND (CARIADI LIKE 'ab%'#004 #004)", {1}},
        {"one line split at the line separator", arama("ltd\r\nve", "CARIADI"),
         " AND ((CARIADI LIKE '%ltd%' OR CARIADI LIKE '%ve%'))", {1, 2}},
        {"apostrophe stays in the literal", arama("Ali'nin", "CARIADI"),
         " AND (CARIADI LIKE '%Ali''nin%')", {3}},
        {"injection text is a plain value", arama("x' OR 1=1 --", "CARIADI"),
         " AND (CARIADI LIKE '%x'' OR 1=1 --%')", {}},
        {"every line must match in some column", arama("ab\r\nltd", "CARIADI,ADET", true),
         " AND (CARIADI LIKE '%ab%' OR ADET LIKE '%ab%') AND (CARIADI LIKE '%ltd%' OR ADET LIKE '%ltd%')", {1}},
        {"blank lines are skipped", arama("\r\nab\r\n \r\n", "CARIADI", true),
         " AND (CARIADI LIKE '%ab%')", {1, 2}},
        {"a template takes the column's place, upper-cased", arama("5\r\nab", "CARIADI,ADET", true, ftLike2,
                                                                   {"ADET=" + tpl}),
         " AND (CARIADI LIKE '%5%' OR EXISTS(SELECT 1 FROM F G WHERE G.BLKODU = F.BLKODU AND G.DURUM = 1  AND "
         "ADET LIKE '%5%')) AND (CARIADI LIKE '%ab%' OR EXISTS(SELECT 1 FROM F G WHERE G.BLKODU = F.BLKODU AND "
         "G.DURUM = 1  AND ADET LIKE '%ab%'))",
         {1}},
        {"a template on one line, its name in any case", semicolon,
         " AND (CARIADI LIKE '%1%' OR EXISTS(SELECT 1 FROM F G WHERE G.BLKODU = F.BLKODU AND G.DURUM = 1  AND "
         "ADET LIKE '%1%'))",
         {3, 5, 6}},
        {"null test needs no value", arama("z", "CARIADI", false, ftIsNull), " AND (CARIADI IS NULL)", {4}},
    };
    // The text pins the exact form and the rows show how the database reads it. With the lines
    // 'ab' and 'ltd', rows 1 and 2 both hold 'ab' but just row 1 also holds 'ltd', so the key list
    // is {1}.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString sql = CokluAlanFiltreKodu(c.edit, {});
        EXPECT_EQ(sql, c.sql);
        EXPECT_EQ(keys(sql), c.keys);
    }
}

// Needs no database, as it compares text alone. An empty string means that the list query gets no
// extra condition.
TEST(CokluAlan, NoConditionWithoutGroupTextOrColumns) {
    CokluAlanArama a = arama("ab", "CARIADI");
    // The edit's group has to equal the group asked for: 'A' against an empty group gives nothing,
    // 'A' against 'A' gives the condition.
    a.ZT_FilterGroup = "A";
    EXPECT_EQ(CokluAlanFiltreKodu(a, {}), "") << "group A is not the empty group";
    EXPECT_EQ(CokluAlanFiltreKodu(a, "A"), " AND (CARIADI LIKE '%ab%')");
    EXPECT_EQ(CokluAlanFiltreKodu(arama("  ", "CARIADI"), {}), "");
    EXPECT_EQ(CokluAlanFiltreKodu(arama("ab", " "), {}), "");
    EXPECT_EQ(CokluAlanFiltreKodu(arama("ab", ",,"), {}), "") << "no column among the separators";
    EXPECT_EQ(CokluAlanFiltreKodu(arama("\r\n\r\n", "CARIADI", true), {}), "") << "only line breaks";
    // The value is quoted although ADET is an integer column of F. This line checks the text and
    // never runs it.
    EXPECT_EQ(CokluAlanFiltreKodu(arama("x", "ADET", false, ftEsit), {}), " AND (ADET='x')");
}
