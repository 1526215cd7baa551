/*
 * Checks the lookup helpers for UBL documents and the loader that turns an XML code list into a
 * memory table. The node tests share one small document, parsed afresh for each test, and ask it
 * for children, values, attributes and dates, including ones that are absent or malformed. The
 * code list test passes the same document and table through successive loads, so each load must
 * replace what the one before left. Damage inside a file is swallowed, while a file that does not
 * exist raises an error.
 */
#include "core/data/ZtMemoryData.h"
#include "edocument/integrators/common/ZtEGenelU.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Built to tell the lookups apart: an ID with and without prefix, an amount with blanks around it,
// an element without text, two equal lines, an impossible date, and a prefix x that is not a UBL
// one.
const char* kDoc =
    "<Invoice xmlns:cbc=\"urn:cbc\" xmlns:cac=\"urn:cac\" xmlns:x=\"urn:x\">"
    "<cbc:ID>INV1</cbc:ID><ID>plain</ID>"
    "<cac:Total><cbc:Amount currencyID=\"TRY\"> 12.50 </cbc:Amount><cbc:Empty/></cac:Total>"
    "<cac:Line><cbc:Note>a</cbc:Note></cac:Line><cac:Line><cbc:Note>b</cbc:Note></cac:Line>"
    "<cbc:IssueDate>2024-05-01</cbc:IssueDate><cbc:At>2024-05-01T10:20:30</cbc:At><cbc:Tm>10:20:30+03:00</cbc:Tm>"
    "<cbc:Bad>2024-99-99</cbc:Bad>"
    "<x:Party><x:Name>P</x:Name></x:Party>"
    "</Invoice>";

struct Nodes : ::testing::Test {
    // Declared before top, because members are initialised in this order and top is taken from d.
    xml::Document d = xml::Document::fromBytes(kDoc);
    xml::NodeList top = d.documentElement().children();
};

} // namespace

TEST_F(Nodes, FindsChildrenByUblPrefixOrWholeName) {
    EXPECT_TRUE(UblNameMatches("cbc:ID", "id"));
    EXPECT_TRUE(UblNameMatches("EXT:UBLExtensions", "UBLExtensions"));
    // The UBL match wants a known prefix: a bare name fails, and so does the foreign x, while
    // letter case is ignored.
    EXPECT_FALSE(UblNameMatches("ID", "ID"));
    EXPECT_FALSE(UblNameMatches("x:Party", "Party"));
    EXPECT_EQ(FindChildNodes(top, "id").first().value().toString(), "INV1");
    // By whole name, "id" skips cbc:ID and finds the element without prefix; the UBL lookup one
    // line up does the reverse.
    EXPECT_EQ(FindChildNodesByName(top, "id").first().value().toString(), "plain");
    EXPECT_TRUE(FindChildNodes(top, "Party").isNull());
    EXPECT_TRUE(FindChildNodes(xml::NodeList(), "ID").isNull());
    EXPECT_EQ(GetChildNodeLists(top, "Line").size(), 2);
    const TNodeList1 lines = GetChildNodesByName(top, "line");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1].text(), "b");
    EXPECT_EQ(NodeByPath(d.documentElement(), {"Party", "Name"}).text(), "P"); // local names
    // A step that is not found ends the path with a null node; it is not skipped to try the next
    // name.
    EXPECT_TRUE(NodeByPath(d.documentElement(), {"Party", "Nope", "Name"}).isNull());
}

TEST_F(Nodes, ValuesAttributesAndDates) {
    const xml::NodeList total = FindChildNodes(top, "Total");
    // The text in the document is " 12.50 ", so the blanks are trimmed even when no number is
    // asked for.
    EXPECT_EQ(GetNodeValue(total, "Amount", "d", false), QVariant("12.50"));
    EXPECT_EQ(GetNodeValue(total, "Missing", "d", false), QVariant("d"));
    EXPECT_EQ(GetNodeValue(total, "Empty", "d", false), QVariant("d")); // no text node
    EXPECT_EQ(GetNodeValue(xml::NodeList(), "Amount", "d", false), QVariant("d"));
    // the element's own children may stand for it
    const xml::NodeList amount = FindChildNodes(total, "Amount");
    EXPECT_EQ(GetNodeValue(amount, "Amount", "d", false), QVariant("12.50"));
    EXPECT_EQ(GetNodeAttribute(total, "Amount", "currencyID", "-"), QVariant("TRY"));
    EXPECT_EQ(GetNodeAttribute(total, "Amount", "nope", "-"), QVariant("-"));
    const QLocale before;
    // Turkish writes the decimal sign as a comma, so this default would spoil the parsing if the
    // helpers followed the locale.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const QVariant n = GetNodeValue(total, "Amount", 0, true);
    EXPECT_EQ(n.typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(n.toDouble(), 12.5);
    // The whole-name variant takes the prefix as part of the name, still ignoring case.
    EXPECT_DOUBLE_EQ(GetNodeValueByName(FindChildNodes(top, "Total"), "cbc:amount", 0).toDouble(), 12.5);
    // a "." is no thousands separator here
    const xml::Document t = xml::Document::fromBytes("<r><cbc:V xmlns:cbc=\"urn:cbc\">1.250</cbc:V></r>");
    // Read the Turkish way, 1.250 would be 1250.
    EXPECT_DOUBLE_EQ(GetNodeValue(t.documentElement().children(), "V", 0, true).toDouble(), 1.25);
    // The default locale belongs to the whole process, so later tests need the old one back.
    QLocale::setDefault(before);
    EXPECT_EQ(GetNodeDateTime(top, "IssueDate", {}), QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
    EXPECT_EQ(GetNodeDateTime(top, "At", {}), QDateTime(QDate(2024, 5, 1), QTime(10, 20, 30)));
    // The offset +03:00 does not shift the time: 10:20:30 stays as written.
    EXPECT_EQ(GetNodeDateTime(top, "Tm", {}).time(), QTime(10, 20, 30));
    EXPECT_TRUE(GetNodeDateTime(top, "Bad", {}).isNull());
    // The fallback given here is the current time, yet a missing element still gives null.
    EXPECT_TRUE(GetNodeDateTime(top, "Missing", QDateTime::currentDateTime()).isNull());
}

TEST(CodeLists, LoadsTheInstalledUnitListAndSurvivesDamage) {
    const QString units = QStringLiteral(LUMORA_SOURCE_DIR "/shell/generaldata/CommonData/INT_UNIT_CODE.XML");
    xml::Document d;
    TZtMemoryData m;
    // The returned key joins the file's bare name, the group and the list with underscores.
    EXPECT_EQ(LoadCodeListFromXML(d, units, m, "kodlar", "evrenselBirimKodlari"), "INT_UNIT_CODE.XML_kodlar_evrenselBirimKodlari");
    ASSERT_TRUE(m.active());
    EXPECT_EQ(m.fieldCount(), 2);
    EXPECT_GT(m.recordCount(), 10);
    m.first();
    EXPECT_EQ(m.fieldByName("birimi").asString(), "C62");
    EXPECT_EQ(m.fieldByName("aciklama").asString(), "Adet");
    // a group differing in case: closed and without fields
    EXPECT_EQ(LoadCodeListFromXML(d, units, m, "Kodlar", "evrenselBirimKodlari"), "");
    EXPECT_FALSE(m.active());
    EXPECT_EQ(m.fieldCount(), 0);
    EXPECT_EQ(LoadCodeListFromXML(d, units, m, "kodlar", ""), "");

    QTemporaryDir dir;
    // Returns the full path; the file is closed when f goes out of scope, so the loader finds it
    // complete.
    auto file = [&](const char* name, const QByteArray& content) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::WriteOnly)) f.write(content);
        return f.fileName();
    };
    // Cut off inside the second entry. The first is whole, yet it is not kept as a row either.
    const QString broken = file("BROKEN.XML", "<k><g><l><e><a>1</a></e><e><a>");
    // swallowed; a table without fields cannot be opened, so it stays closed
    EXPECT_EQ(LoadCodeListFromXML(d, broken, m, "g", "l"), "BROKEN.XML_g_l");
    EXPECT_FALSE(m.active());
    // an entry without text is a row here
    const QString blanks = file("B.XML", "<k><g><l><e><a>1</a><b>xy</b></e><e><a></a></e></l></g></k>");
    EXPECT_EQ(LoadCodeListFromXML(d, blanks, m, "g", "l"), "B.XML_g_l");
    // The second entry has an empty a and no b at all and still counts.
    EXPECT_EQ(m.recordCount(), 2);
    // The width matches the only value of b, "xy".
    EXPECT_EQ(m.fieldByName("b").size(), 2);
    try {
        LoadCodeListFromXML(d, dir.filePath("NONE.XML"), m, "g", "l");
        // Reached only if the load returns, which would mean the missing file went unnoticed.
        ADD_FAILURE();
    } catch (const db::Error& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("Gerekli XML dosyası bulunamadı.\r\nRequired XML file not found.\r\n\"") +
                                                   dir.filePath("NONE.XML") + "\"");
    }
}
