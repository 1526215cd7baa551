/*
 * Exercises the in-memory data set and the parts around it: state changes and their events,
 * navigation, search, filters, indexes, calculated and lookup fields, value conversion, text
 * formatting, change notices to links and cached updates. Many of the tests start from the same
 * three open rows with the cursor on the first, and the rest build their own sets. The usual path
 * is append or edit, writes into the record buffer, then post or cancel, with handlers able to
 * stop a step by throwing. After a refused step the tests check both the state and the values that
 * were left.
 */
#include "platform/db/Abort.h"
#include "platform/db/DataSource.h"
#include "platform/db/Error.h"
#include "platform/db/Format.h"
#include "platform/db/MemDataSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using namespace db;

namespace {

// A small table of stock items with a log of the events it fires.
class MemTest : public ::testing::Test {
protected:
    // Leaves the cursor on record 1 in browse state; tests count on that when they edit, remove or
    // step without moving first. No handler is set yet, so these appends stay out of the log.
    void SetUp() override {
        ds.addField("KOD", FieldType::Integer);
        ds.addField("ADI", FieldType::String, 40);
        ds.addField("FIYAT", FieldType::Float);
        ds.open();
        ds.appendRecord({1, "Elma", 2.5});
        ds.appendRecord({2, QString::fromUtf8("ıspanak"), 4.0});
        ds.appendRecord({3, QString::fromUtf8("İncir"), 10.0});
        // The appends leave the cursor on a later row, so it is taken back to the start.
        ds.first();
    }
    // Puts one logging handler on each event, replacing what was there. A test that needs its own
    // handler must set it after this call. The names are string literals, so keeping the bare
    // pointer in the handler is fine.
    void logEvents() {
        auto add = [this](DataSet::Event& e, const char* n) { e = [this, n](DataSet&) { log << n; }; };
        add(ds.beforeInsert, "beforeInsert");
        add(ds.afterInsert, "afterInsert");
        add(ds.beforeEdit, "beforeEdit");
        add(ds.afterEdit, "afterEdit");
        add(ds.beforePost, "beforePost");
        add(ds.afterPost, "afterPost");
        add(ds.beforeCancel, "beforeCancel");
        add(ds.afterCancel, "afterCancel");
        add(ds.beforeDelete, "beforeDelete");
        add(ds.afterDelete, "afterDelete");
        add(ds.beforeScroll, "beforeScroll");
        add(ds.afterScroll, "afterScroll");
        add(ds.onNewRecord, "onNewRecord");
    }
    MemDataSet ds;
    QStringList log;
};

TEST_F(MemTest, EventOrderOfInsertEditPostCancelDelete) {
    logEvents();
    // The scroll is nested in the insert: beforeScroll comes before the new record gets its
    // defaults, and afterScroll comes last of all.
    ds.append();
    EXPECT_EQ(ds.state(), DataSetState::Insert);
    ds.fieldByName("KOD").setValue(4);
    ds.post();
    EXPECT_EQ(ds.state(), DataSetState::Browse);
    EXPECT_EQ(log.join(','), "beforeInsert,beforeScroll,onNewRecord,afterInsert,afterScroll,beforePost,afterPost");
    log.clear();
    ds.edit();
    EXPECT_EQ(ds.state(), DataSetState::Edit);
    // The current record is the one just posted with only KOD filled, so ADI goes back to null on
    // cancel and not to one of the fixture's names.
    ds.fieldByName("ADI").setValue("Nar");
    ds.cancel();
    EXPECT_EQ(log.join(','), "beforeEdit,afterEdit,beforeCancel,afterCancel");
    EXPECT_TRUE(ds.fieldByName("ADI").isNull()) << "cancel drops the typed value";
    log.clear();
    // Takes away the appended record, so the count returns from 4 to 3. A delete also scrolls,
    // because the cursor has to land on another record.
    ds.remove();
    EXPECT_EQ(log.join(','), "beforeDelete,beforeScroll,afterDelete,afterScroll");
    EXPECT_EQ(ds.recordCount(), 3);
}

TEST_F(MemTest, AbortInBeforePostKeepsTheEdit) {
    // Abort throws SilentAbort, which post lets through to its caller. The handler reads the new
    // price from the edit buffer, before anything is stored.
    ds.beforePost = [](DataSet& d) {
        if (d.fieldByName("FIYAT").asFloat() < 0) Abort();
    };
    ds.edit();
    ds.fieldByName("FIYAT").setValue(-1.0);
    ds.fieldByName("ADI").setValue("Armut");
    EXPECT_THROW(ds.post(), SilentAbort);
    EXPECT_EQ(ds.state(), DataSetState::Edit);
    EXPECT_EQ(ds.fieldByName("ADI").asString(), "Armut");
    // During an edit the stored value stays readable next to the typed one.
    EXPECT_EQ(ds.fieldByName("ADI").oldValue().toString(), "Elma");
    // The insert path behaves the same.
    ds.cancel();
    ds.append();
    // An int goes into a Float field here and is read back as the double -3.
    ds.fieldByName("FIYAT").setValue(-3);
    EXPECT_THROW(ds.post(), SilentAbort);
    EXPECT_EQ(ds.state(), DataSetState::Insert);
    EXPECT_DOUBLE_EQ(ds.fieldByName("FIYAT").asFloat(), -3);
    // The handler is still in place; the same buffer passes once the price is no longer negative,
    // so the refused record need not be typed again.
    ds.fieldByName("FIYAT").setValue(3);
    ds.post();
    EXPECT_EQ(ds.recordCount(), 4);
}

TEST_F(MemTest, AbortInBeforeDeleteOrInsertChangesNothing) {
    // The before events run ahead of any change, so a throw there leaves the rows, and for the
    // insert the browse state too, as they were.
    ds.beforeDelete = [](DataSet&) { Abort(); };
    EXPECT_THROW(ds.remove(), SilentAbort);
    EXPECT_EQ(ds.recordCount(), 3);
    ds.beforeInsert = [](DataSet&) { Abort(); };
    EXPECT_THROW(ds.append(), SilentAbort);
    EXPECT_EQ(ds.state(), DataSetState::Browse);
}

TEST_F(MemTest, RequiredFieldsAreCheckedAfterBeforePost) {
    ds.fieldByName("KOD").required = true;
    ds.append();
    // With no handler set, KOD is still null when the required check runs. The record stays in
    // insert state, and the post further down retries that same record.
    EXPECT_THROW(ds.post(), Error);
    EXPECT_EQ(ds.state(), DataSetState::Insert);
    // A before-post handler may fill the key (as a generator would).
    ds.beforePost = [](DataSet& d) {
        // Works only because the required check comes after beforePost; in the other order the
        // post would fail before the key is filled. The null test keeps a key the user typed.
        if (d.fieldByName("KOD").isNull()) d.fieldByName("KOD").setValue(99);
    };
    ds.post();
    EXPECT_TRUE(ds.locate("KOD", 99));
}

TEST_F(MemTest, NavigationEofBofAndRecNo) {
    EXPECT_TRUE(ds.bof());
    EXPECT_EQ(ds.recNo(), 1);
    ds.next();
    ds.next();
    EXPECT_EQ(ds.recNo(), 3);
    // Standing on the last record is not yet the end; it takes one more next, which sets eof
    // without moving.
    EXPECT_FALSE(ds.eof());
    ds.next();
    EXPECT_TRUE(ds.eof());
    EXPECT_EQ(ds.recNo(), 3) << "stays on the last record";
    ds.prior();
    EXPECT_EQ(ds.recNo(), 2);
    int n = 0;
    // The usual loop over all records. It relies on eof turning true only after a next from the
    // last record, otherwise record 3 would be skipped and n would be 2.
    for (ds.first(); !ds.eof(); ds.next()) ++n;
    EXPECT_EQ(n, 3);
    // The loop above ended on the last record, so this bookmark holds KOD 3.
    Bookmark b = ds.bookmark();
    ds.first();
    ds.gotoBookmark(b);
    EXPECT_EQ(ds.fieldByName("KOD").asInteger(), 3);
    ds.setRecNo(2);
    EXPECT_EQ(ds.fieldByName("KOD").asInteger(), 2);
}

TEST_F(MemTest, NavigationPostsAModifiedEdit) {
    ds.edit();
    ds.fieldByName("ADI").setValue("Ayva");
    // Leaving a modified record posts it first, which is why the state is Browse without a post
    // call and the new name is found on return.
    ds.next();
    EXPECT_EQ(ds.state(), DataSetState::Browse);
    ds.first();
    EXPECT_EQ(ds.fieldByName("ADI").asString(), "Ayva");
}

TEST_F(MemTest, LocateExactAndTurkishCaseInsensitive) {
    EXPECT_FALSE(ds.locate("ADI", QString::fromUtf8("ISPANAK")));
    EXPECT_TRUE(ds.locate("ADI", QString::fromUtf8("ISPANAK"), {true, false}));
    EXPECT_EQ(ds.fieldByName("KOD").asInteger(), 2);
    EXPECT_TRUE(ds.locate("adi", QString::fromUtf8("inc"), {true, true}));
    EXPECT_EQ(ds.fieldByName("KOD").asInteger(), 3);
    EXPECT_FALSE(ds.locate("ADI", QString::fromUtf8("INCIR"), {true, false})) << "dotted İ is not I";
    // Several key fields are separated by semicolons and take their values from a list in the same
    // order; every one of them must match.
    EXPECT_TRUE(ds.locate("KOD;ADI", QVariantList{1, "Elma"}));
    EXPECT_FALSE(ds.locate("KOD;ADI", QVariantList{1, "elma"}));
    EXPECT_EQ(ds.lookup("KOD", {3}, "ADI").toString(), QString::fromUtf8("İncir"));
    // Several result fields come back as a list in the order asked for, so item 1 is FIYAT.
    EXPECT_EQ(ds.lookup("KOD", {3}, "ADI;FIYAT").toList().value(1).toDouble(), 10.0);
    EXPECT_TRUE(ds.lookup("KOD", {7}, "ADI").isNull());
    // Record 1 was reached by the locate on both keys; the failed locate and the lookups after it
    // left the cursor there.
    EXPECT_EQ(ds.fieldByName("KOD").asInteger(), 1) << "lookup does not move";
}

TEST_F(MemTest, FilterExpressionAndEvent) {
    struct Case { const char* expr; int count; };
    // Each expression is paired with the number of the three rows it keeps. FIYAT > 3 keeps 4.0
    // and 10.0; a trailing * in an equality matches any ending, so 'e*' finds Elma and also shows
    // that case is ignored; UPPER turns ıspanak into ISPANAK by Turkish rules.
    const Case cases[] = {
        {"FIYAT > 3", 2},
        {"FIYAT >= 2.5 AND FIYAT < 10", 2},
        {"ADI = 'Elma' OR KOD = 3", 2},
        {"NOT (KOD = 1)", 2},
        {"ADI LIKE '%a%'", 2},
        {"ADI = 'e*'", 1},
        {"KOD IN (1, 3)", 2},
        {"ADI IS NULL", 0},
        {"UPPER(ADI) = 'ISPANAK'", 1},
    };
    for (const Case& c : cases) {
        ds.setFilter(c.expr);
        ds.setFiltered(true);
        EXPECT_EQ(ds.recordCount(), c.count) << c.expr;
        // Switching the filter off brings all rows back, so each case starts from the full three.
        ds.setFiltered(false);
        EXPECT_EQ(ds.recordCount(), 3);
    }
    ds.setFilter("");
    // Accepts odd keys only, that is records 1 and 3. The handler is asked per record and answers
    // through the reference.
    ds.onFilterRecord = [](DataSet& d, bool& accept) { accept = d.fieldByName("KOD").asInteger() % 2 == 1; };
    ds.setFiltered(true);
    EXPECT_EQ(ds.recordCount(), 2);
    // A posted record that fails the filter leaves the view.
    ds.first();
    ds.edit();
    // The key becomes even, so the record fails the test it passed before and only KOD 3 is left
    // in view.
    ds.fieldByName("KOD").setValue(10);
    ds.post();
    EXPECT_EQ(ds.recordCount(), 1);
    // An expression is checked when it is set, not when rows are first read: both bad syntax and
    // an unknown field are refused here.
    EXPECT_THROW(ds.setFilter("KOD = = 1"), Error);
    EXPECT_THROW(ds.setFilter("YOK = 1"), Error);
}

TEST_F(MemTest, IndexSortsWithTurkishOrder) {
    ds.appendRecord({4, QString::fromUtf8("çilek"), 1.0});
    ds.appendRecord({5, "Ceviz", 1.0});
    // Adding an index only defines it; the order changes when setIndexName picks one.
    ds.addIndex("ADI_IX", "ADI", false);
    ds.indexes();
    // The third value asks for descending order and the fourth ignores case. Without the latter,
    // lower-case çilek need not fall between Ceviz and Elma.
    IndexDef d{"ADI_CI", "ADI", false, true, {}};
    ds.addIndex(d);
    ds.setIndexName("ADI_CI");
    QStringList names;
    for (ds.first(); !ds.eof(); ds.next()) names << ds.fieldByName("ADI").asString();
    // Turkish alphabet order: ç follows c, and ı comes before i. By plain character codes çilek
    // would come after Elma.
    EXPECT_EQ(names.join(','), QString::fromUtf8("Ceviz,çilek,Elma,ıspanak,İncir"));
    // Sorts by a list of fields without a named index; naming an index afterwards takes over from
    // it.
    ds.setIndexFieldNames("FIYAT;KOD");
    ds.addIndex({"FIYAT_DESC", "FIYAT", true, false, {}});
    ds.setIndexName("FIYAT_DESC");
    ds.first();
    // Descending by price, so the 10.0 of record 3 comes first.
    EXPECT_EQ(ds.fieldByName("KOD").asInteger(), 3);
    // A new record takes its place in the order.
    ds.appendRecord({6, "Kavun", 50.0});
    ds.first();
    EXPECT_EQ(ds.fieldByName("KOD").asInteger(), 6);
    EXPECT_THROW(ds.setIndexName("YOK"), Error);
}

TEST_F(MemTest, CalculatedAndLookupFields) {
    // Declared before the set that points to it, so it is destroyed after that set.
    MemDataSet units;
    units.addField("KOD", FieldType::Integer);
    units.addField("BIRIM", FieldType::String, 10);
    units.open();
    units.appendRecord({1, "KG"});
    units.appendRecord({2, "ADET"});

    MemDataSet lines;
    lines.addField("MIKTAR", FieldType::Float);
    lines.addField("FIYAT", FieldType::Float);
    lines.addField("BIRIMK", FieldType::Integer);
    lines.addField("TUTAR", FieldType::Float, 0, FieldKind::Calculated);
    Field& b = lines.addField("BIRIM", FieldType::String, 10, FieldKind::Lookup);
    // These four settings form the lookup: the value of BIRIMK in the line is searched in KOD of
    // units, and BIRIM of the row found is the field's value. Key 2 gives ADET.
    b.lookupDataSet = &units;
    b.keyFields = "BIRIMK";
    b.lookupKeyFields = "KOD";
    b.lookupResultField = "BIRIM";
    int calcs = 0;
    lines.onCalcFields = [&](DataSet& d) {
        ++calcs;
        // This state exists only while the handler runs and is what lets it write a calculated
        // field; the same write in edit state is refused at the end of the test.
        EXPECT_EQ(d.state(), DataSetState::CalcFields);
        d.fieldByName("TUTAR").setValue(d.fieldByName("MIKTAR").asFloat() * d.fieldByName("FIYAT").asFloat());
    };
    lines.open();
    lines.append();
    lines.fieldByName("MIKTAR").setValue(3);
    lines.fieldByName("FIYAT").setValue(2.5);
    // 3 * 2.5, read before any post: the calculation uses the values being typed.
    EXPECT_DOUBLE_EQ(lines.fieldByName("TUTAR").asFloat(), 7.5) << "follows the edit buffer";
    lines.fieldByName("BIRIMK").setValue(2);
    EXPECT_EQ(lines.fieldByName("BIRIM").asString(), "ADET");
    lines.post();
    EXPECT_EQ(lines.state(), DataSetState::Browse);
    EXPECT_DOUBLE_EQ(lines.fieldByName("TUTAR").asFloat(), 7.5);
    EXPECT_GT(calcs, 0);
    lines.edit();
    EXPECT_THROW(lines.fieldByName("TUTAR").setValue(1), Error) << "calculated fields are not typed into";
}

TEST_F(MemTest, FieldsReplacedAtRunTimeKeepTheirPosition) {
    // The field list can be changed only while the set is closed; addField on the open set throws
    // further down.
    ds.close();
    // The new field takes over the place of the old one, index 2, instead of going to the end.
    Field& f = ds.replaceField("FIYAT", FieldType::Currency);
    EXPECT_EQ(f.index(), 2);
    EXPECT_EQ(ds.field(2).dataType(), FieldType::Currency);
    // The last argument is the position: 1 puts the field after KOD and moves the others up by
    // one.
    ds.addField("NOT", FieldType::Memo, 0, FieldKind::Data, 1);
    EXPECT_EQ(ds.fieldNames().join(','), "KOD,NOT,ADI,FIYAT");
    ds.removeField("not");
    EXPECT_EQ(ds.fieldNames().join(','), "KOD,ADI,FIYAT");
    ds.open();
    EXPECT_THROW(ds.addField("X", FieldType::Integer), Error);
    ds.appendRecord({1, "a", 12.5});
    // With no display format of its own, a Currency field shows two decimals and a decimal comma.
    EXPECT_EQ(ds.fieldByName("fiyat").displayText(), "12,50");
}

// Field names are found without regard to case through every spelling of a
// name, Turkish letters included, and the index follows removed, replaced and
// added fields, many of them too.
TEST(DataSetFields, FoundByNameInAnyCaseAsTheListChanges) {
    MemDataSet d;
    // The numbers 0 to 199 equal the field indexes, so the two fields added next get 200 and 201.
    for (int i = 0; i < 200; ++i) d.addField(QStringLiteral("ALAN_%1").arg(i), FieldType::Integer);
    d.addField(QString::fromUtf8("ŞUBE_ADI"), FieldType::String, 10);
    d.addField(QString::fromUtf8("Kelvin"), FieldType::Integer);
    struct Durum {
        QString ad;
        int index;  // -1: none
    };
    const std::vector<Durum> durumlar{
        {"ALAN_0", 0},   {"alan_0", 0},     {"Alan_199", 199},  {"ALAN_200", -1},
        {"ALAN_", -1},   {"", -1},          {QString::fromUtf8("şube_adı"), -1},  // dotless ı is not i
        {QString::fromUtf8("şUBE_ADI"), 200}, {QString::fromUtf8("Kelvin"), 201},  // the Kelvin sign folds to k
        {"KELVIN", 201},
    };
    for (const Durum& c : durumlar) {
        const Field* f = d.findField(c.ad);
        EXPECT_EQ(f ? f->index() : -1, c.index) << c.ad.toStdString();
        // Letters such as ş and ı do not exist in Latin-1, so only plain ASCII names go through
        // the second overload. It must give the same answer as the first.
        if (std::all_of(c.ad.begin(), c.ad.end(), [](QChar ch) { return ch.unicode() < 0x80; })) {
            // Kept in a variable because the view below only points into its bytes.
            const QByteArray l = c.ad.toLatin1();
            const Field* g = d.findField(QLatin1StringView(l));
            EXPECT_EQ(g ? g->index() : -1, c.index) << "latin1 " << c.ad.toStdString();
        }
    }
    EXPECT_THROW(d.fieldByName(QLatin1StringView("YOK")), Error);

    d.removeField("alan_5");
    EXPECT_EQ(d.findField("ALAN_5"), nullptr);
    // All fields behind the removed one move down by one, and the name search must report the new
    // index, not a remembered one.
    EXPECT_EQ(d.findField("ALAN_6")->index(), 5);
    Field& yeni = d.replaceField("ALAN_7", FieldType::String, 5);
    // The search must return the new field object; the old one is gone and a pointer to it would
    // dangle.
    EXPECT_EQ(d.findField("alan_7"), &yeni);
    // The name is free again after the removal, and position 0 pushes every other field up by one.
    d.addField("ALAN_5", FieldType::Float, 0, FieldKind::Data, 0);
    EXPECT_EQ(d.findField("ALAN_5")->index(), 0);
    EXPECT_THROW(d.addField("alan_5", FieldType::Float), Error) << "a name alike in another case";
    d.clearFields();
    EXPECT_EQ(d.findField("ALAN_6"), nullptr);
    d.addField("A", FieldType::Integer);
    // Numbering starts again from 0 once the list is cleared.
    EXPECT_EQ(d.findField("a")->index(), 0);
}

// A row copied with writeRow lands in the buffer as setValue would write
// each value: converted to the field's type, a handler's field through its
// handlers, a read-only field refused, a null into a null field left out,
// a null over a value clearing it; the calculation runs once.
TEST(DataSetFields, WriteRowWritesEachValueAsSetValueWould) {
    MemDataSet src;
    src.addField("KOD", FieldType::Integer);
    src.addField("ADI", FieldType::String, 20);
    src.addField("MIKTAR", FieldType::Float);
    src.addField("BOS", FieldType::String, 5);
    src.open();
    src.appendRecord({7, QString::fromUtf8("Çay"), 2.5, QVariant()});
    // The name "12" is text that reads as a whole number, so it can be copied into the Integer
    // field ADET, where "Çay" cannot.
    src.appendRecord({8, "12", 4.0, QVariant()});
    MemDataSet d;
    // Float here but Integer in the source, so a value copied without conversion would show in its
    // type.
    d.addField("KOD", FieldType::Float);
    d.addField("ADI", FieldType::String, 20);
    d.addField("ADET", FieldType::Integer);
    d.addField("MIKTAR", FieldType::Float);
    d.addField("BOS", FieldType::String, 5);
    d.addField("TUTAR", FieldType::Float, 0, FieldKind::Calculated);
    int calcs = 0;
    QStringList changes;
    d.onCalcFields = [&](DataSet& x) {
        ++calcs;
        x.fieldByName("TUTAR").setValue(x.fieldByName("KOD").asFloat() * x.fieldByName("MIKTAR").asFloat());
    };
    d.fieldByName("MIKTAR").onChange = [&](Field& f) { changes << f.asString(); };
    d.open();
    // Builds target and source field pairs by name. They are bare pointers, valid only while the
    // field lists of both sets stay unchanged.
    auto pairs = [&](std::initializer_list<std::pair<const char*, const char*>> names) {
        std::vector<std::pair<Field*, const Field*>> r;
        for (auto [t, s] : names) r.emplace_back(&d.fieldByName(t), &src.fieldByName(s));
        return r;
    };
    // The order matters for the failure case: KOD and ADI are written before ADET refuses, while
    // MIKTAR and BOS are never reached.
    const auto all = pairs({{"KOD", "KOD"}, {"ADI", "ADI"}, {"ADET", "ADI"}, {"MIKTAR", "MIKTAR"}, {"BOS", "BOS"}});
    // row 1: "Çay" is no whole number, refused as setValue refuses it; what came before stands
    d.append();
    // Starting a record may calculate too, so the count is reset to cover writeRow alone.
    calcs = 0;
    EXPECT_THROW(d.writeRow(src, 0, all), Error);
    EXPECT_DOUBLE_EQ(d.fieldByName("KOD").asFloat(), 7);
    EXPECT_EQ(d.fieldByName("ADI").asString(), QString::fromUtf8("Çay"));
    // The calculation runs even though writeRow threw, so calculated fields match the values that
    // did arrive.
    EXPECT_EQ(calcs, 1);
    d.cancel();
    // row 2: every value converted, the handler heard, one calculation
    d.append();
    calcs = 0;
    d.writeRow(src, 1, all);
    EXPECT_EQ(calcs, 1);
    EXPECT_EQ(d.fieldByName("KOD").value().metaType().id(), QMetaType::Double);
    EXPECT_EQ(d.fieldByName("ADET").value(), QVariant(12));
    // One entry only: the refused attempt stopped before MIKTAR, so its handler was first called
    // by this row, with 4.0 shown as 4.
    EXPECT_EQ(changes, QStringList{"4"});
    EXPECT_TRUE(d.fieldByName("BOS").isNull());
    // KOD 8 * MIKTAR 4.
    EXPECT_DOUBLE_EQ(d.fieldByName("TUTAR").asFloat(), 32);
    EXPECT_TRUE(d.modified());
    d.post();
    EXPECT_EQ(d.recordCount(), 1);
    EXPECT_EQ(d.fieldByName("ADET").asInteger(), 12);
    // a null over a value clears it; a row beyond the source writes nothing
    d.edit();
    d.fieldByName("BOS").setValue(QStringLiteral("x"));
    d.writeRow(src, 1, pairs({{"BOS", "BOS"}}));
    EXPECT_TRUE(d.fieldByName("BOS").isNull());
    // Source rows count from 0 and there are two, so 5 lies past the end.
    d.writeRow(src, 5, all);
    EXPECT_EQ(d.fieldByName("ADET").asInteger(), 12);
    d.cancel();
    // a read-only field is refused as setValue refuses it; an empty value into it, empty too, is left out
    d.fieldByName("ADI").readOnly = true;
    d.append();
    // Both sides are null, so there is nothing to write and the read-only check does not come into
    // play.
    EXPECT_NO_THROW(d.writeRow(src, 1, pairs({{"ADI", "BOS"}})));
    EXPECT_THROW(d.writeRow(src, 1, pairs({{"ADI", "ADI"}})), Error);
    d.cancel();
}

// A record copied over inside writeFields is calculated once, when the
// writes are done; each field's change handler still runs, and a failing
// write leaves the buffer calculated from what was written before it.
TEST(DataSetFields, WriteFieldsCalculatesOnceAtTheEnd) {
    MemDataSet d;
    d.addField("MIKTAR", FieldType::Float);
    d.addField("FIYAT", FieldType::Float);
    d.addField("TUTAR", FieldType::Float, 0, FieldKind::Calculated);
    int calcs = 0, changes = 0;
    d.onCalcFields = [&](DataSet& x) {
        ++calcs;
        x.fieldByName("TUTAR").setValue(x.fieldByName("MIKTAR").asFloat() * x.fieldByName("FIYAT").asFloat());
    };
    d.fieldByName("FIYAT").onChange = [&](Field&) { ++changes; };
    d.open();
    d.append();
    calcs = 0;
    d.writeFields([&] {
        d.fieldByName("MIKTAR").setValue(3);
        d.fieldByName("FIYAT").setValue(2.5);
        // Still inside the block: both values are set but the calculation is held back until the
        // block ends.
        EXPECT_EQ(calcs, 0);
    });
    EXPECT_EQ(calcs, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_DOUBLE_EQ(d.fieldByName("TUTAR").asFloat(), 7.5);
    // nested: the outer one calculates
    calcs = 0;
    d.writeFields([&] {
        // The end of the inner block must not calculate, as the outer one may still have writes to
        // come.
        d.writeFields([&] { d.fieldByName("MIKTAR").setValue(4); });
        EXPECT_EQ(calcs, 0);
    });
    EXPECT_EQ(calcs, 1);
    // 4 * 2.5, with the price kept from the first block.
    EXPECT_DOUBLE_EQ(d.fieldByName("TUTAR").asFloat(), 10);
    // a failing write: the earlier ones stand, calculated
    d.fieldByName("FIYAT").onValidate = [](Field& f) {
        // The handler sees the new value through the field although it is not accepted yet;
        // throwing puts the old one back.
        if (f.asFloat() < 0) throw Error("eksi fiyat");
    };
    EXPECT_THROW(d.writeFields([&] {
        d.fieldByName("MIKTAR").setValue(2);
        d.fieldByName("FIYAT").setValue(-1);
    }),
                 Error);
    // MIKTAR 2 was taken and the price -1 refused, so the price is still 2.5 and the result is 5.
    EXPECT_DOUBLE_EQ(d.fieldByName("TUTAR").asFloat(), 5);
    calcs = 0;
    // Shows that the hold on calculation is released even when a block is left by an exception. If
    // it were not, this count would stay 0.
    d.fieldByName("MIKTAR").setValue(1);
    EXPECT_EQ(calcs, 1) << "single writes calculate again";
    d.post();
    EXPECT_DOUBLE_EQ(d.fieldByName("TUTAR").asFloat(), 2.5);
}

TEST_F(MemTest, TypedValuesConvertOrRefuse) {
    ds.edit();
    Field& kod = ds.fieldByName("KOD");
    kod.setText("42");
    // The text is stored as an int, so later readers never meet a string in an Integer field.
    EXPECT_EQ(kod.value().metaType().id(), QMetaType::Int);
    EXPECT_THROW(kod.setText("abc"), Error);
    EXPECT_EQ(kod.asInteger(), 42) << "a refused value leaves the old one";
    // Typed numbers follow Turkish notation: the dot groups thousands and the comma marks
    // decimals.
    ds.fieldByName("FIYAT").setText("1.234,5");
    EXPECT_DOUBLE_EQ(ds.fieldByName("FIYAT").asFloat(), 1234.5);
    kod.setText("");
    EXPECT_TRUE(kod.isNull());
    // Called with the new value already readable through f. After the throw the field holds what
    // it had before, here null.
    kod.onValidate = [](Field& f) {
        if (f.asInteger() < 0) throw Error("negatif olamaz");
    };
    EXPECT_THROW(kod.setValue(-5), Error);
    EXPECT_TRUE(kod.isNull());
    int changes = 0;
    kod.onChange = [&](Field&) { ++changes; };
    kod.setValue(5);
    EXPECT_EQ(changes, 1);
    // Asked once for display and once for editing. It changes the text only for display, so text()
    // keeps the plain 5 and the # never gets into what the user edits.
    kod.onGetText = [](Field& f, QString& t, bool display) { if (display) t = "#" + f.asString(); };
    EXPECT_EQ(kod.displayText(), "#5");
    EXPECT_EQ(kod.text(), "5");
    // Ends the edit, and with it the right to write: a field takes values only while its record is
    // being edited or inserted.
    ds.cancel();
    EXPECT_THROW(kod.setValue(1), Error) << "browse state refuses writes";
}

// Numbers that an integer field cannot hold are refused, never cast.
TEST(FieldConvert, HostileIntegersOutOfRangeAreRefused) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    // Pairs a field type and a value with whether the write must succeed. A 64-bit integer ends
    // near 9.223e18, so 9.2e18 fits and 9.3e18 does not; the 32-bit and 16-bit types are tried at
    // their exact limits and one past them. Infinity and NaN are refused by Float too when they
    // come as text.
    const struct {
        FieldType tip;
        QVariant deger;
        bool kabul;
    } cases[] = {
        {FieldType::LargeInt, -9.3e18, false},       {FieldType::LargeInt, 9.2e18, true},
        {FieldType::LargeInt, 9.3e18, false},        {FieldType::LargeInt, nan, false},
        {FieldType::LargeInt, inf, false},           {FieldType::LargeInt, -inf, false},
        {FieldType::LargeInt, QString("-9.3e18"), false}, {FieldType::LargeInt, QString("1e300"), false},
        {FieldType::LargeInt, QString("9.2e18"), true},
        {FieldType::Integer, 2147483647.0, true},    {FieldType::Integer, 2147483648.0, false},
        {FieldType::Integer, -2147483648.0, true},   {FieldType::Integer, -2147483649.0, false},
        {FieldType::Integer, QString("nan"), false}, {FieldType::SmallInt, 32767.0, true},
        {FieldType::SmallInt, 32768.0, false},       {FieldType::Float, QString("inf"), false},
        {FieldType::Float, QString("nan"), false},   {FieldType::Float, QString("1e308"), true},
    };
    for (const auto& k : cases) {
        // Names the value in any failure message, since all cases share the same checks.
        SCOPED_TRACE(k.deger.toString().toStdString());
        MemDataSet m;
        m.addField("X", k.tip);
        m.open();
        m.append();
        if (k.kabul) {
            EXPECT_NO_THROW(m.fieldByName("X").setValue(k.deger));
            EXPECT_FALSE(m.fieldByName("X").isNull());
        } else {
            EXPECT_THROW(m.fieldByName("X").setValue(k.deger), Error);
            // A refused value must not leave a clipped or wrapped number behind.
            EXPECT_TRUE(m.fieldByName("X").isNull());
        }
        m.cancel();
    }
}

TEST(FormatFloat, MasksRenderAsWritten) {
    struct Case { const char* mask; double v; const char* out; };
    // A mask has up to three parts split by semicolons, for positive, negative and zero values. A
    // leading comma groups thousands, 0 always prints a digit, # drops one that is not needed, and
    // quoted text is copied. With a negative part, the sign comes from that part, so -5 under
    // (,0.00) is (5,00). A value that rounds to zero, such as -0.001, loses its minus.
    const Case cases[] = {
        {",0.00;-,0.00", 1234567.891, "1.234.567,89"},
        {",0.00;-,0.00", -1234.5, "-1.234,50"},
        {",0.00;-,0.00", 0, "0,00"},
        {",0.00;(,0.00);'Sıfır'", 0, "Sıfır"},
        {",0.00;(,0.00)", -5, "(5,00)"},
        {"0.##", 2.5, "2,5"},
        {"0.##", 2, "2"},
        {"#,##0", 999, "999"},
        {"#,##0", 1000, "1.000"},
        {"000", 7, "007"},
        {",0.####", 0.12345, "0,1235"},
        {"0 'TL'", 5, "5 TL"},
        {",0.00", -0.001, "0,00"},
        {"", 1.5, "1,5"},
    };
    // The masks and results hold Turkish letters, so both are handled as UTF-8.
    for (const Case& c : cases)
        EXPECT_EQ(formatFloat(QString::fromUtf8(c.mask), c.v).toStdString(), c.out) << c.mask << " " << c.v;
}

TEST(FormatDateTime, DelphiStyleMasks) {
    QDateTime dt(QDate(2024, 3, 7), QTime(9, 5, 2));
    EXPECT_EQ(formatDateTime("dd.mm.yyyy", dt), "07.03.2024");
    // nn is minutes in any place, while mm is the month unless it follows the hours.
    EXPECT_EQ(formatDateTime("dd.mm.yyyy hh:nn:ss", dt), "07.03.2024 09:05:02");
    EXPECT_EQ(formatDateTime("hh:mm", dt), "09:05") << "mm after hh is minutes";
    EXPECT_EQ(formatDateTime("yyyymmdd", dt), "20240307");
    // A short form for full date and time, giving the same text as the long mask above.
    EXPECT_EQ(formatDateTime("c", dt), "07.03.2024 09:05:02");
    // Turkish pairs again: i becomes İ and ı becomes I, unlike the usual upper-casing.
    EXPECT_EQ(upperTr(QString::fromUtf8("istanbul ığdır")), QString::fromUtf8("İSTANBUL IĞDIR"));
}

TEST_F(MemTest, DataSourceNotifiesLinksAndDisableControlsBatches) {
    // Counts each kind of notice separately, so a test can tell a move from a full refresh or a
    // state change.
    struct Probe : DataLink {
        int changed = 0, scrolled = 0, state = 0, record = 0;
        void dataSetChanged() override { ++changed; }
        void dataSetScrolled() override { ++scrolled; }
        void stateChanged() override { ++state; }
        void recordChanged(Field*) override { ++record; }
        void reset() { changed = scrolled = state = record = 0; }
    } probe;
    // Declared after the probe, so the source that was given the probe's address is destroyed
    // first.
    DataSource src(&ds);
    src.addLink(&probe);
    ds.next();
    EXPECT_EQ(probe.scrolled, 1);
    ds.edit();
    ds.fieldByName("ADI").setValue("x");
    EXPECT_EQ(probe.state, 1);
    // At least one, because how many record notices a single write sends is not part of what is
    // checked here.
    EXPECT_GE(probe.record, 1);
    ds.post();
    // The second state notice is the return to browse.
    EXPECT_EQ(probe.state, 2);
    probe.reset();
    // Called twice on purpose: the calls are counted, and notices resume only after as many
    // enableControls.
    ds.disableControls();
    ds.disableControls();
    for (ds.first(); !ds.eof(); ds.next()) {
    }
    ds.enableControls();
    EXPECT_EQ(probe.scrolled + probe.changed, 0) << "nested disable";
    ds.enableControls();
    // All the moves made while disabled are folded into one change notice, with no scroll notices
    // sent afterwards.
    EXPECT_EQ(probe.changed, 1);
    EXPECT_EQ(probe.scrolled, 0);
}

TEST_F(MemTest, DisabledControlsHearStateChangesOnceWhenEnabled) {
    struct Probe : DataLink {
        int changed = 0, state = 0, active = 0;
        void dataSetChanged() override { ++changed; }
        void stateChanged() override { ++state; }
        void activeChanged() override { ++active; }
    } probe;
    DataSource src(&ds);
    src.addLink(&probe);
    int heard = 0;
    src.onStateChange = [&](DataSource&) { ++heard; };
    // rows appended and posted while disabled: the state once, one change
    ds.disableControls();
    // Each append passes through insert and back to browse, six state changes in all. The links
    // hear one, even though the set ends in the state it began with.
    for (int i = 0; i < 3; ++i) ds.appendRecord({20 + i, "Yeni", 1.0});
    EXPECT_EQ(probe.state + probe.changed, 0);
    ds.enableControls();
    EXPECT_EQ(probe.state, 1);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(probe.changed, 1);
    // left in insert: the links hear the new state when they come back
    ds.disableControls();
    ds.append();
    // Still the old count: the insert has happened but the links have not been told.
    EXPECT_EQ(probe.state, 1);
    ds.enableControls();
    EXPECT_EQ(probe.state, 2);
    EXPECT_EQ(heard, 2);
    ds.cancel();
    EXPECT_EQ(probe.state, 3);
    // closing is heard at once
    ds.disableControls();
    ds.close();
    // The one notice here that does not wait for enableControls, so links learn at once that the
    // set is closed.
    EXPECT_EQ(probe.active, 1);
    ds.enableControls();
    // The close was already reported, so enabling adds no state notice.
    EXPECT_EQ(probe.state, 3);
}

TEST_F(MemTest, CopyStructureAndRecords) {
    ds.fieldByName("FIYAT").displayFormat = ",0.00";
    MemDataSet copy;
    copy.copyStructure(ds);
    EXPECT_EQ(copy.fieldNames(), ds.fieldNames());
    EXPECT_EQ(copy.fieldByName("FIYAT").displayFormat, ",0.00");
    // The copy was given its fields but never opened by the test; it must still take the rows.
    copy.copyRecords(ds);
    EXPECT_EQ(copy.recordCount(), 3);
    copy.last();
    EXPECT_EQ(copy.fieldByName("ADI").asString(), QString::fromUtf8("İncir"));
    // Drops the rows only: the set stays open with its fields.
    copy.emptyDataSet();
    EXPECT_TRUE(copy.isEmpty());
    EXPECT_TRUE(copy.active());
}

TEST_F(MemTest, CachedUpdatesLogAndCancel) {
    // From here on posts and deletes are also logged, so they can be taken back together.
    ds.setCachedUpdates(true);
    ds.edit();
    ds.fieldByName("ADI").setValue("Değişti");
    ds.post();
    ds.appendRecord({9, "Yeni", 1.0});
    ds.first();
    ds.next();
    // Removes KOD 2, giving one change of each kind. One row added and one removed leave the count
    // at 3.
    ds.remove();
    EXPECT_TRUE(ds.updatesPending());
    EXPECT_EQ(ds.recordCount(), 3);
    ds.cancelUpdates();
    EXPECT_FALSE(ds.updatesPending());
    EXPECT_EQ(ds.recordCount(), 3);
    // The count was 3 before the cancel as well and proves little, so each change is checked by
    // itself: the old name is back, KOD 2 is back and KOD 9 is gone.
    ds.first();
    EXPECT_EQ(ds.fieldByName("ADI").asString(), "Elma");
    EXPECT_TRUE(ds.locate("KOD", 2));
    EXPECT_FALSE(ds.locate("KOD", 9));
}

} // namespace

namespace {

TEST_F(MemTest, InsertPlacesBeforeTheCurrentRecordAndMoveByStopsAtTheEnds) {
    ds.setRecNo(2);
    ds.insert();
    // The new record takes number 2 and pushes the old second record to 3.
    EXPECT_EQ(ds.recNo(), 2);
    ds.fieldByName("KOD").setValue(15);
    ds.post();
    QStringList kods;
    for (ds.first(); !ds.eof(); ds.next()) kods << ds.fieldByName("KOD").asString();
    EXPECT_EQ(kods.join(','), "1,15,2,3");
    ds.last();
    // moveBy returns the steps really taken, with their sign: from record 4 back to record 2.
    EXPECT_EQ(ds.moveBy(-2), -2);
    EXPECT_EQ(ds.fieldByName("KOD").asInteger(), 15);
    // Only one step is left before the start. Being cut short sets bof, just as the long jump
    // below sets eof.
    EXPECT_EQ(ds.moveBy(-5), -1);
    EXPECT_TRUE(ds.bof());
    ds.prior();
    EXPECT_EQ(ds.recNo(), 1);
    // Four records and the cursor on the first, so three of the ten steps can be made.
    EXPECT_EQ(ds.moveBy(10), 3);
    EXPECT_TRUE(ds.eof());
    // An empty dataset: both ends at once, edit turns into insert.
    MemDataSet e;
    e.addField("A", FieldType::Integer);
    e.open();
    EXPECT_TRUE(e.eof() && e.bof() && e.isEmpty());
    EXPECT_EQ(e.recNo(), 0);
    e.edit();
    EXPECT_EQ(e.state(), DataSetState::Insert);
    e.cancel();
    // With no record to delete, remove raises an error instead of doing nothing.
    EXPECT_THROW(e.remove(), Error);
    e.close();
    EXPECT_THROW(e.first(), Error) << "closed";
}

} // namespace

namespace {

// The mark of a new record the user changed: the defaults of onNewRecord,
// afterInsert and the scroll after them do not set it; any later write does;
// post and cancel clear it, a failed afterPost gives it back.
TEST_F(MemTest, ANewRecordIsChangedOnlyByWritesAfterItsDefaults) {
    ds.onNewRecord = [](DataSet& d) { d.fieldByName("FIYAT").setValue(1.0); };
    ds.afterInsert = [](DataSet& d) { d.fieldByName("ADI").setValue("Yeni"); };
    ds.afterScroll = [](DataSet& d) {
        // The state test is needed because other moves scroll as well, and a write in browse state
        // would be refused.
        if (d.state() == DataSetState::Insert) d.fieldByName("KOD").setValue(9);
    };
    ds.append();
    EXPECT_TRUE(ds.modified()) << "the defaults are in the buffer";
    // All three handlers have written by now, and none of those writes counts as a change by the
    // user.
    EXPECT_FALSE(ds.changedSinceInsert());
    EXPECT_FALSE(ds.hasUserChanges());
    ds.fieldByName("ADI").setValue("Armut");
    EXPECT_TRUE(ds.changedSinceInsert());
    EXPECT_TRUE(ds.hasUserChanges());
    ds.cancel();
    EXPECT_FALSE(ds.changedSinceInsert());
    // Without this the handler would fill KOD during the append; now the 4 below is plainly the
    // user's own write.
    ds.afterScroll = nullptr;
    ds.append();
    ds.fieldByName("KOD").setValue(4);
    bool hata = true;
    // Fails the first post after the record has been stored and lets the second through, as hata
    // is held by reference and cleared in between.
    ds.afterPost = [&hata](DataSet&) {
        if (hata) throw Error("yazılamadı");
    };
    EXPECT_THROW(ds.post(), Error);
    // The set goes back to insert with the full buffer, the typed KOD and the default ADI alike,
    // so the user can simply post again.
    EXPECT_EQ(ds.state(), DataSetState::Insert);
    EXPECT_TRUE(ds.changedSinceInsert()) << "the typed record is back";
    EXPECT_EQ(ds.fieldByName("KOD").asInteger(), 4);
    EXPECT_EQ(ds.fieldByName("ADI").asString(), "Yeni");
    hata = false;
    ds.post();
    EXPECT_FALSE(ds.changedSinceInsert());
    ds.edit();
    // True at once, before any field is written. The other mark concerns new records only and
    // stays off.
    EXPECT_TRUE(ds.hasUserChanges()) << "an edit is the user's";
    EXPECT_FALSE(ds.changedSinceInsert());
    ds.cancel();
}

} // namespace
