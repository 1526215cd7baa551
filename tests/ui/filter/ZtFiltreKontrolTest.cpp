/*
 * Checks the SQL condition that filter controls build and, for many of them, the rows it then
 * selects in a real database. Small builder functions create a configured control under a form; a
 * table pairs such builders with the expected text and keys, and one loop runs them through the
 * common member interface. Further tests cover the structured criteria, links between controls,
 * the check list and the wildcard lists. Those wildcard lists are shared by the whole process, so
 * the tests that fill them also clear them before ending.
 */
#include "tests/ui/filter/FiltreFixture.h"
#include "ui/filter/ZtFiltreKontrol.h"

#include <QLocale>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace {

using Maker = std::function<IZtFiltreUye*(QWidget* form)>;

// One control and its two expectations. The text is compared exactly, including leading and
// trailing spaces, so a change of spacing in a control fails here even if the SQL means the same.
struct Case {
    const char* name;
    Maker make;
    QString sql;      // the condition for the empty group
    QList<int> rows;  // the keys the list query then selects
};

TZtFiltreEdit* edit(QWidget* f, const QString& col, TFilterType t, const QString& text,
                    TZtFFieldType ft = FtString) {
    return filterEdit(f, col, t, text, ft);
}

// Builds an edit that filters by its own SQL text. In it %c becomes the COLLATE clause made from
// F_Collate and %v or %V the typed text, so "CARIADI%c" turns into "CARIADI COLLATE PXW_TURK".
TZtFiltreEdit* templ(QWidget* f, const QString& sqlCode, const QString& text) {
    auto* e = edit(f, QStringLiteral("CARIADI"), ftEsit, text);
    e->F_SQLCode = sqlCode;
    e->F_Collate = QStringLiteral("PXW_TURK");
    return e;
}

TZtFiltreDateEdit* date(QWidget* f, TDateFilterType t, const QDate& d, const QTime& tm = {},
                        TFiltreDateType dt = dtTimeStamp) {
    auto* e = new TZtFiltreDateEdit(f);
    e->F_FieldName = QStringLiteral("TARIH");
    e->F_FilterType = t;
    e->F_FieldType = dt;
    e->SetDate(d);
    // The default QTime is invalid, so no time edit is linked and a timestamp column is compared
    // by its day. Midnight given explicitly is valid and would create the link.
    if (tm.isValid()) {
        auto* te = new TZtFiltreTimeEdit(f);
        te->SetTimeOfDay(tm);
        e->F_ZtFltTimeEdit = te;
    }
    return e;
}

// Zero counts as no input: an ordinary comparison with 0 gives no condition, and only dftEmpty
// still produces one.
TZtFiltreCalcEdit* calc(QWidget* f, TDateFilterType t, double v) {
    auto* e = new TZtFiltreCalcEdit(f);
    e->F_FieldName = QStringLiteral("TUTAR");
    e->F_FilterType = t;
    e->setValue(v);
    return e;
}

TZtFiltreLangCombo* langCombo(QWidget* f, TDateFilterType t, const QString& value) {
    auto* c = new TZtFiltreLangCombo(f);
    c->F_FieldName = QStringLiteral("BLKODU");
    c->F_FilterType = t;
    c->addItems({QStringLiteral("Hepsi"), QStringLiteral("Seçili")});
    // Values runs parallel to the items: "Hepsi" has an empty value, and the selected second entry
    // carries the one under test. A value with a comma, such as "1,2", becomes IN(1,2).
    c->Values = {QString(), value};
    c->setCurrentIndex(1);
    return c;
}

// The keys of the whole fixture table, expected wherever a control gives no condition.
const QList<int> all{1, 2, 3, 4, 5, 6, 7};

// Two typed values are joined by OR when they should match and by AND when they should not, since
// excluding "ab" or "cd" means both must fail. Row 4 has a NULL name, for which NOT LIKE is
// neither true nor false; the added IS NULL keeps it in the negative filters.
const Case cases[] = {
    {"like2 two values are alternatives", [](QWidget* f) { return edit(f, "CARIADI", ftLike2, "ab, cd"); },
     " AND (CARIADI LIKE '%ab%'  OR CARIADI LIKE '%cd%' )", {1, 2}},
    {"notlike2 two values must both fail", [](QWidget* f) { return edit(f, "CARIADI", ftNotLike2, "ab, cd"); },
     " AND ((CARIADI NOT LIKE '%ab%'  OR CARIADI IS NULL) AND (CARIADI NOT LIKE '%cd%'  OR CARIADI IS NULL))",
     {3, 4, 5, 6, 7}},
    {"like1 carries the dialect marker", [](QWidget* f) { return edit(f, "CARIADI", ftLike1, "ab"); },
     " AND CARIADI LIKE 'ab%'#004 #004 ", {1}},
    {"notlike1 keeps nulls", [](QWidget* f) { return edit(f, "CARIADI", ftNotLike1, "ab"); },
     " AND (CARIADI NOT STARTING WITH 'ab'#004 #004  OR CARIADI IS NULL)", {2, 3, 4, 5, 6, 7}},
    {"is null on an empty edit", [](QWidget* f) { return edit(f, "CARIADI", ftIsNull, ""); },
     " AND CARIADI IS NULL", {4}},
    {"empty is null or blank", [](QWidget* f) { return edit(f, "CARIADI", ftEmpty, ""); },
     " AND COALESCE(CARIADI,'') = ''", {4, 7}},
    {"integer greater or equal", [](QWidget* f) { return edit(f, "ADET", ftBuyukEsit, "5", ftInteger); },
     " AND ADET>=5", {1, 3}},
    {"integer like1", [](QWidget* f) { return edit(f, "ADET", ftLike1, "1", ftInteger); },
     " AND ADET LIKE '1%'", {3, 5}},
    {"integer equal to a non-number gives nothing", [](QWidget* f) { return edit(f, "ADET", ftEsit, "x", ftInteger); },
     "", all},
    {"typed apostrophe stays inside the literal", [](QWidget* f) { return edit(f, "CARIADI", ftEsit, "Ali'nin dükkanı"); },
     " AND CARIADI='Ali''nin dükkanı' ", {3}},
    {"typed comment dashes are plain text", [](QWidget* f) { return edit(f, "CARIADI", ftLike2, "--"); },
     " AND CARIADI LIKE '%--%' ", {5}},
    {"typed generator call is plain text", [](QWidget* f) { return edit(f, "CARIADI", ftLike2, "GEN_ID(GEN_X"); },
     " AND CARIADI LIKE '%GEN_ID(GEN_X%' ", {6}},
    {"template gets the text with its apostrophes doubled",
     [](QWidget* f) { return templ(f, " AND CARIADI%c = '%v'", "Ali'nin dükkanı"); },
     "  AND CARIADI COLLATE PXW_TURK = 'Ali''nin dükkanı'", {3}},
    {"template text cannot end the literal",
     [](QWidget* f) { return templ(f, " AND CARIADI = '%V'", "x' OR 1=1 --"); },
     "  AND CARIADI = 'x'' OR 1=1 --'", {}},
    {"combo with SQL values", [](QWidget* f) {
         // With F_SQLCode set, the selected entry of Values is itself the condition; without it,
         // as in the next combo, the item's text is compared with the field.
         auto* c = new TZtFiltreComboBox(f);
         c->F_SQLCode = true;
         c->addItems({"Hepsi", "Aktif"});
         c->Values = {"", "DURUM=1"};
         c->setCurrentIndex(1);
         return c;
     }, " AND DURUM=1", {1, 3, 5, 7}},
    {"combo text compared", [](QWidget* f) {
         auto* c = new TZtFiltreComboBox(f);
         c->F_FieldName = "CARIADI";
         c->addItems({"ab ltd", "cd ve ab"});
         c->setCurrentIndex(0);
         return c;
     }, " AND CARIADI='ab ltd' ", {1}},
    {"value combo IN list", [](QWidget* f) { return langCombo(f, dftEsit, "1,2"); }, " AND BLKODU IN(1,2)", {1, 2}},
    {"value combo greater", [](QWidget* f) { return langCombo(f, dftBuyuk, "5"); }, " AND BLKODU>5", {6, 7}},
    {"radio group chosen entry", [](QWidget* f) {
         auto* r = new TZtFiltreRadioGroup(f);
         r->SetItems({"Aktif", "Hepsi"});
         r->F_SQLValues = {"DURUM=1"};
         r->SetItemIndex(0);
         return r;
     }, " AND DURUM=1", {1, 3, 5, 7}},
    {"radio button without entry gives nothing", [](QWidget* f) {
         // F_SQLValues is shorter than the item list, and the chosen index 1 lies past its end.
         // That must mean no condition, not an error.
         auto* r = new TZtFiltreRadioGroup(f);
         r->SetItems({"Aktif", "Hepsi"});
         r->F_SQLValues = {"DURUM=1"};
         r->SetItemIndex(1);
         return r;
     }, "", all},
    {"check box checked", [](QWidget* f) {
         auto* c = new TZtFiltreCheckBox(f);
         c->F_CheckedSQL = "DURUM=0";
         c->setChecked(true);
         return c;
     }, " AND DURUM=0", {2, 4, 6}},
    {"check box unchecked without SQL", [](QWidget* f) {
         auto* c = new TZtFiltreCheckBox(f);
         c->F_CheckedSQL = "DURUM=0";
         return c;
     }, "", all},
    {"date on its day", [](QWidget* f) { return date(f, dftBuyukEsit, QDate(2024, 3, 5)); },
     " AND CAST(CAST(TARIH AS DATE) AS TIMESTAMP)>='5.Mar.2024'", {1, 3, 5, 7}},
    {"date with a linked time", [](QWidget* f) { return date(f, dftBuyukEsit, QDate(2024, 3, 5), QTime(9, 5)); },
     " AND TARIH >='5.Mar.2024 9.5.0'", {1, 3, 7}},
    {"date only column", [](QWidget* f) { return date(f, dftKucuk, QDate(2024, 3, 5), {}, dtDateOrTime); },
     " AND TARIH<'5.Mar.2024'", {2, 6}},
    {"no date gives nothing", [](QWidget* f) { return date(f, dftEsit, {}); }, "", all},
    {"number equal", [](QWidget* f) { return calc(f, dftEsit, 1.5); }, " AND TUTAR=1.5", {1}},
    {"number zero gives nothing", [](QWidget* f) { return calc(f, dftBuyuk, 0); }, "", all},
    {"number empty is null or zero", [](QWidget* f) { return calc(f, dftEmpty, 0); },
     " AND COALESCE(TUTAR,0)=0", {2, 4}},
    {"time of a timestamp column", [](QWidget* f) {
         // Hours, minutes and seconds are written without leading zeros and separated by points.
         // The #005 marks around the column belong to the control's text and are left for the
         // query to deal with.
         auto* t = new TZtFiltreTimeEdit(f);
         t->F_FieldName = "TARIH";
         t->F_FilterType = dftBuyukEsit;
         t->SetTimeOfDay(QTime(10, 0));
         return t;
     }, " AND #005TARIH#005>='10.0.0'", {2, 6, 7}},
    {"custom member", [](QWidget* f) {
         // The event gets the requested group and writes its condition into the second argument;
         // leaving that untouched means no condition.
         auto* c = new TZtFiltreCustom(f);
         c->FilterEvent = [](const QString& g, QString& r) { if (g.isEmpty()) r = " AND BLKODU=7"; };
         return c;
     }, " AND BLKODU=7", {7}},
    {"another group gives nothing", [](QWidget* f) {
         // ftIsNull gives a condition even for an empty edit, so the empty result here can only be
         // due to the differing group.
         auto* e = edit(f, "CARIADI", ftIsNull, "");
         e->F_FiltreGrubu = "A";
         return e;
     }, "", all},
};

} // namespace

TEST_F(FiltreDb, EachControlGivesItsConditionAndTheListSelectsItsRows) {
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        QWidget form;
        IZtFiltreUye* m = k.make(&form);
        // The empty string asks for the group to which controls belong unless F_FiltreGrubu is
        // set. Each case has a fresh form, which also deletes its control.
        const QString sql = m->UyeFiltreKodu(QString());
        EXPECT_EQ(sql, k.sql);
        EXPECT_EQ(keys(sql), k.rows);
    }
}

TEST_F(FiltreDb, SubstitutionListTurnsAnApostropheIntoAWildcard) {
    ztfiltre::SubstitutionList() = QStringList{QStringLiteral("'")};
    QWidget f;
    const QString sql = edit(&f, "CARIADI", ftLike2, "Ali'nin")->GetFilterCode({}, {});
    // Cleared as soon as the condition is built, so the list cannot affect the tests that follow.
    ztfiltre::SubstitutionList().clear();
    EXPECT_EQ(sql, " AND CARIADI LIKE '%Ali_nin%' ");
    EXPECT_EQ(keys(sql), QList<int>{3});
}

TEST(ZtFiltreKontrol, LargeSubstitutionListReplacesWhatItHolds) {
    QStringList list;
    // Fills the list with "~0~" to "~19999~", so that replacement is tried with many entries and
    // not just one or two.
    for (int i = 0; i < 20000; ++i) list << QStringLiteral("~%1~").arg(i);
    list << QStringLiteral("'");
    ztfiltre::SubstitutionList() = list;
    const ztfiltre::FilterCondition s{"AD", {}, FtString, ftLike2, sutYok, 0};
    // "~17~" and the apostrophe are listed and each becomes the one-character wildcard "_"; "~x~"
    // is not listed and stays as typed.
    EXPECT_EQ(ztfiltre::ApplyFilterTemplate(s, "a~17~b'c~x~"), "AD LIKE '%a_b_c~x~%'");
    // The list is changed in place through its reference, with no call to announce it. With its
    // entry gone the apostrophe is doubled again, so anything prepared from the old list must not
    // be used.
    ztfiltre::SubstitutionList().removeLast();
    EXPECT_EQ(ztfiltre::ApplyFilterTemplate(s, "a~19999~'"), "AD LIKE '%a_''%'") << "a changed list is taken";
    ztfiltre::SubstitutionList().clear();
    EXPECT_EQ(ztfiltre::ApplyFilterTemplate(s, "a~1~"), "AD LIKE '%a~1~%'");
}

TEST(ZtFiltreKontrol, WildCardListsAreSavedAndLoadedPerLine) {
    QTemporaryDir d;
    ztfiltre::SubstitutionList() = {"'", "\""};
    ztfiltre::BracketList() = {"%", "_,*"};
    ztfiltre::SaveWildCardLists(d.path());
    QFile f(d.filePath("SQLWildCard2.Ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Each entry takes one line ended by CR LF. "_,*" must stay on one line despite its comma.
    EXPECT_EQ(f.readAll(), QByteArray("%\r\n_,*\r\n"));
    // Both lists are emptied so that the comparison below shows what was read from disk.
    ztfiltre::SubstitutionList().clear();
    ztfiltre::BracketList().clear();
    ztfiltre::LoadWildCardLists(d.path());
    EXPECT_EQ(ztfiltre::SubstitutionList(), (QStringList{"'", "\""}));
    EXPECT_EQ(ztfiltre::BracketList(), (QStringList{"%", "_,*"}));
    // On SQL Server the bracket lines make the listed texts plain characters.
    ztfiltre::FilterCondition s{"AD", {}, FtString, ftLike2, sutYok, 1};
    ztfiltre::SubstitutionList().clear();
    // A character found in a bracket line is replaced by that whole line in brackets: "%" gives
    // [%], while "_" and "*" both give [_,*]. The outer percent signs come from ftLike2 and stay
    // wildcards.
    EXPECT_EQ(ztfiltre::ApplyFilterTemplate(s, "5%_a*"), "AD LIKE '%5[%][_,*]a[_,*]%'");
    ztfiltre::BracketList().clear();
}

TEST(ZtFiltreKontrol, CriteriaOfTheFilterService) {
    QWidget f;
    auto* e = edit(&f, "CARIADI", ftNotLike2, "ab, cd");
    auto c = e->GetFilterCodeEx({}, {});
    ASSERT_TRUE(c);
    EXPECT_EQ(c->CompOperator, afcoNotLike2);
    EXPECT_EQ(c->FieldName, "CARIADI");
    // The criteria keep the space typed after the comma, while the SQL condition for the same text
    // has it trimmed to '%cd%'.
    EXPECT_EQ(c->Values, (QStringList{"ab", " cd"}));
    e->F_FilterType = ftIsNull;
    e->clear();
    c = e->GetFilterCodeEx({}, {});
    ASSERT_TRUE(c);
    EXPECT_EQ(c->CompOperator, afcoIsNull);
    EXPECT_TRUE(c->Values.isEmpty());
    EXPECT_FALSE(e->GetFilterCodeEx({}, "A")) << "another group";
    auto* t = templ(&f, " AND CARIADI = '%v'", "Ali'NIN");
    c = t->GetFilterCodeEx({}, {});
    ASSERT_TRUE(c);
    EXPECT_EQ(c->CompOperator, afcoSQLCode);
    // In the criteria the template's text arrives in lower case, so "Ali'NIN" becomes 'ali''nin',
    // with its apostrophe doubled as in the SQL route.
    EXPECT_EQ(c->Values, QStringList{" AND CARIADI = 'ali''nin'"});
    auto d = date(&f, dftEsit, QDate(2024, 3, 5), {}, dtDateOrTime)->GetFilterCodeEx({}, {});
    ASSERT_TRUE(d);
    // The date criterion is a finished comparison without the leading AND that GetFilterCode puts
    // in front.
    EXPECT_EQ(d->Values, QStringList{" TARIH='5.Mar.2024'"});
    auto lc = langCombo(&f, dftKucukEsit, "3")->GetFilterCodeEx({}, {});
    ASSERT_TRUE(lc);
    EXPECT_EQ(lc->CompOperator, afcoLessAndEqual);
    EXPECT_EQ(lc->Values, QStringList{"3"});
}

TEST(ZtFiltreKontrol, EditInputAndLinks) {
    QWidget f;
    auto* a = edit(&f, "CARIADI", ftEsit, "");
    auto* b = edit(&f, "CARIADI", ftEsit, "");
    a->SyncEdit = b;
    a->setText("abc");
    EXPECT_EQ(b->text(), "abc") << "the synced edit mirrors the text";
    // Deleting the target must clear the link by itself, so the next setText() has no dead control
    // to write to.
    delete b;
    a->setText("x");
    EXPECT_TRUE(a->SyncEdit.isNull()) << "a removed link is cleared";
    // A number edit reads a comma decimal typed under a Turkish locale.
    auto* n = calc(&f, dftEsit, 0);
    n->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    n->findChild<QLineEdit*>()->setText("1,5");
    // Text set directly in the inner line edit becomes the value only when it is interpreted. The
    // comma is read by the edit's locale, but the SQL must still carry a decimal point.
    n->interpretText();
    EXPECT_EQ(n->GetFilterCode({}, {}), " AND TUTAR=1.5");
    // A time edit linked to a date edit leaves the time to the date's condition.
    auto* de = date(&f, dftEsit, QDate(2024, 3, 5), QTime(9, 5));
    de->F_ZtFltTimeEdit->F_FieldName = "TARIH";
    // The field name alone would let the time edit build its own condition; the link back to the
    // date edit silences it, so the time is not filtered twice.
    de->F_ZtFltTimeEdit->F_ZtFltDateEdit = de;
    EXPECT_EQ(de->F_ZtFltTimeEdit->GetFilterCode({}, {}), "");
    // An invalid time empties the linked edit, and the date's condition falls back to comparing
    // whole days.
    de->F_ZtFltTimeEdit->SetTimeOfDay({});
    EXPECT_EQ(de->GetFilterCode({}, {}), " AND CAST(CAST(TARIH AS DATE) AS TIMESTAMP)='5.Mar.2024'");
    auto* lc = langCombo(&f, dftEsit, "1");
    // The second argument is the index to use when the value is not found: "zz" is unknown and
    // selects 0, while "1" is found below and its -1 is not used.
    lc->SetValue("zz", 0);
    EXPECT_EQ(lc->currentIndex(), 0);
    lc->SetValue("1", -1);
    EXPECT_EQ(lc->GetValue(), "1");
}

namespace {
// Builds a check list whose captions and values are the same. The field type decides the quoting:
// integers appear bare in the condition, strings in apostrophes.
TZtFiltreLangEdit* langEdit(QWidget* f, const QString& col, TZtFFieldType ft, const QStringList& values) {
    auto* e = new TZtFiltreLangEdit(f);
    e->ZT_FieldName = col;
    e->ZT_FieldType = ft;
    e->SetZT_Items(values);
    e->SetZT_Values(values);
    return e;
}
} // namespace

TEST_F(FiltreDb, CheckListEditGivesItsListConditions) {
    QWidget f;
    auto* n = langEdit(&f, "BLKODU", ftInteger, {"1", "2", "3"});
    n->ZT_SetCheckedValue("1,3");
    EXPECT_EQ(n->GetFilterCode({}, {}), " AND BLKODU IN(1,3) ");
    EXPECT_EQ(keys(n->GetFilterCode({}, {})), (QList<int>{1, 3}));
    n->SetZT_SQLOperator(soprEqual);
    EXPECT_EQ(n->GetFilterCode({}, {}), " AND (BLKODU=1 OR BLKODU=3)");
    EXPECT_EQ(keys(n->GetFilterCode({}, {})), (QList<int>{1, 3}));

    auto* t = langEdit(&f, "CARIADI", FtString, {"ab", "cd", "Ali'nin"});
    t->SetZT_SQLOperator(soprLIKE);
    t->ZT_SetCheckedValue("'ab','cd'");
    EXPECT_EQ(t->GetFilterCode({}, {}), " AND (CARIADI LIKE '%ab%' OR CARIADI LIKE '%cd%')");
    EXPECT_EQ(keys(t->GetFilterCode({}, {})), (QList<int>{1, 2}));
    // With AND a name must contain both texts, which leaves row 2, "cd ve ab"; with OR row 1
    // matched as well.
    t->SetZT_SQLCompare(lngEdCmpAND);
    EXPECT_EQ(keys(t->GetFilterCode({}, {})), QList<int>{2});
    t->SetZT_SQLOperator(soprIN);
    t->SetZT_SQLCompare(lngEdCmpOR);
    t->ZT_SetCheckedValue("'Ali''nin'");
    EXPECT_EQ(t->GetFilterCode({}, {}), " AND CARIADI IN('Ali''nin') ");
    EXPECT_EQ(keys(t->GetFilterCode({}, {})), QList<int>{}) << "runs; no name equals it exactly";
    try {
        t->SetZT_SQLCompare(lngEdCmpAND);
        ADD_FAILURE() << "AND with IN accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "AND operatörü IN ile birlikte kullanılamaz!");
    }
    // The refused call must leave the earlier setting in place, so the control can still build its
    // condition.
    EXPECT_EQ(t->ZT_SQLCompare(), lngEdCmpOR);
    EXPECT_EQ(t->GetFilterCode({}, "A"), "") << "another group";

    // Nothing checked: all items, or the not-null fallback for long lists.
    auto* a = langEdit(&f, "BLKODU", ftInteger, {"6", "7"});
    EXPECT_EQ(a->GetFilterCode({}, {}), "");
    a->ZT_FilterAllItems = true;
    EXPECT_EQ(a->GetFilterCode({}, {}), " AND BLKODU IN(6,7) ");
    QStringList many;
    // With 1500 items the control no longer lists them and asks only for a non-null column. Row 4
    // has no ADET value, so it drops out.
    for (int i = 1; i <= 1500; ++i) many << QString::number(i);
    auto* big = langEdit(&f, "ADET", ftInteger, many);
    big->ZT_FilterAllItems = true;
    EXPECT_EQ(big->GetFilterCode({}, {}), " AND ADET IS NOT NULL ");
    EXPECT_EQ(keys(big->GetFilterCode({}, {})), (QList<int>{1, 2, 3, 5, 6, 7}));
    // Clearing re-checks the defaults.
    n->ZT_FilterDefaultVal = "2";
    n->UyeTemizle();
    EXPECT_EQ(n->ZT_GetCheckedValue(), "2");
}
