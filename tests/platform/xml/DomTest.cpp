/*
 * Tests the XML document tree: what parsed nodes report, how a tree is written out and read back,
 * which input is refused and how files are loaded. Documents come from Document::fromBytes or
 * fromFile, and xml::Limits can change the size bound or keep blank text. Nodes are reached from
 * documentElement() by position, qualified name or local name. A lookup without a match gives a
 * null node, whereas input that cannot be loaded raises xml::Error.
 */
#include "platform/xml/Dom.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using xml::Document;
using xml::Node;

namespace {

// Holds a default namespace and two prefixes, a value with blanks around it, an escaped ampersand
// beside non-ASCII letters, and an empty element; the tests below rely on each of them.
const char* kInvoice =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Invoice xmlns=\"urn:inv\" xmlns:cbc=\"urn:cbc\" xmlns:cac=\"urn:cac\">\n"
    "  <cbc:ID>ABC2024000000001</cbc:ID>\n"
    "  <cac:LegalMonetaryTotal>\n"
    "    <cbc:PayableAmount currencyID=\"TRY\"> 12.50 </cbc:PayableAmount>\n"
    "    <cbc:Note>Çiğdem &amp; Şükrü</cbc:Note>\n"
    "    <cbc:Empty/>\n"
    "  </cac:LegalMonetaryTotal>\n"
    "</Invoice>\n";

} // namespace

TEST(XmlDom, NamesValuesAttributesAndChildren) {
    const Document d = Document::fromBytes(kInvoice);
    const Node root = d.documentElement();
    EXPECT_EQ(root.name(), "Invoice");
    EXPECT_EQ(root.namespaceUri(), "urn:inv");
    EXPECT_TRUE(root.value().isNull()); // an element has no value
    // blank text between elements is dropped
    ASSERT_EQ(root.children().count(), 2);
    const Node id = root.children().at(0);
    EXPECT_EQ(id.name(), "cbc:ID");
    EXPECT_EQ(id.localName(), "ID");
    EXPECT_EQ(id.prefix(), "cbc");
    EXPECT_EQ(id.namespaceUri(), "urn:cbc");
    // The text sits in a child node of its own, since the element itself has a null value.
    EXPECT_EQ(id.children().first().value().toString(), "ABC2024000000001");
    EXPECT_EQ(id.parent(), root);

    const Node total = root.children().byName("cac:LegalMonetaryTotal");
    ASSERT_FALSE(total.isNull());
    EXPECT_TRUE(root.children().byName("LegalMonetaryTotal").isNull()); // qualified names only
    const Node amount = total.child("cbc:PayableAmount");
    EXPECT_EQ(amount.attribute("currencyID").toString(), "TRY");
    EXPECT_TRUE(amount.attribute("missing").isNull());
    EXPECT_EQ(amount.text(), " 12.50 "); // text with blanks around it is kept whole
    // The local name is enough here, whatever the prefix, and &amp; arrives decoded.
    EXPECT_EQ(total.childByLocalName("Note").text(), QString::fromUtf8("Çiğdem & Şükrü"));
    const Node empty = total.childByLocalName("Empty");
    EXPECT_EQ(empty.children().count(), 0);
    EXPECT_TRUE(empty.firstChild().isNull());
    // The prefix is declared on the root, two levels up, so the lookup has to climb through the
    // ancestors.
    EXPECT_EQ(amount.lookupNamespace("cac"), "urn:cac");
    EXPECT_EQ(amount.attributes().size(), 1);
    // an element copied out declares the namespaces it uses
    EXPECT_EQ(Document::fromBytes(amount.toBytes()).documentElement().namespaceUri(), "urn:cbc");
}

TEST(XmlDom, TextOutReadsBackTheSameTree) {
    const Document d = Document::fromBytes(kInvoice);
    const QByteArray out = d.toBytes();
    EXPECT_TRUE(out.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    // The output is parsed again and not compared with kInvoice byte for byte, because the blank
    // text between elements was dropped on loading.
    const Document again = Document::fromBytes(out);
    EXPECT_EQ(again.documentElement().children().byName("cac:LegalMonetaryTotal").childByLocalName("Note").text(),
              QString::fromUtf8("Çiğdem & Şükrü"));
    // With true, double quotes are escaped as well, which a quoted attribute value needs.
    EXPECT_EQ(xml::escape(QStringLiteral("a<b&\"c\""), true), "a&lt;b&amp;&quot;c&quot;");
}

TEST(XmlDom, RefusesWhatSafeLoadingForbids) {
    struct Case {
        const char* what;
        QByteArray doc;
        // Text that would show an entity had been expanded; null where the case has nothing to
        // reveal.
        const char* secretThatMustNotAppear;
    };
    // 300 levels exceed the 256 allowed; the 250 at the end of this test are read.
    const QByteArray deep = QByteArray("<a>").repeated(300) + QByteArray("</a>").repeated(300);
    QTemporaryDir dir;
    // The external entity points to a file that really exists, so resolving it would bring up
    // recognisable content.
    const QString secretFile = dir.filePath("secret.txt");
    {
        // The inner block closes the file, so its content is written before the documents are
        // parsed.
        QFile f(secretFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("TOPSECRET");
    }
    const Case cases[] = {
        {"internal entity", "<!DOCTYPE a [<!ENTITY e \"EXPANDED\">]><a>&e;</a>", "EXPANDED"},
        {"entity in an attribute", "<!DOCTYPE a [<!ENTITY e \"EXPANDED\">]><a b=\"&e;\"/>", "EXPANDED"},
        {"external entity", "<!DOCTYPE a [<!ENTITY e SYSTEM \"file://" + secretFile.toUtf8() + "\">]><a>&e;</a>",
         "TOPSECRET"},
        {"billion laughs",
         "<!DOCTYPE a [<!ENTITY l \"lol\"><!ENTITY l2 \"&l;&l;&l;&l;&l;&l;&l;&l;\">"
         "<!ENTITY l3 \"&l2;&l2;&l2;&l2;&l2;&l2;&l2;\">]><a>&l3;</a>",
         "lollol"},
        {"external DTD", "<!DOCTYPE a SYSTEM \"http://127.0.0.1:9/x.dtd\"><a/>", nullptr},
        {"undeclared entity", "<a>&nbsp;</a>", nullptr},
        {"malformed", "<a><b></a>", nullptr},
        {"undeclared prefix", "<p:a/>", nullptr},
        {"empty", "", nullptr},
        {"too deep", deep, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            const Document d = Document::fromBytes(c.doc);
            // Records the failure and goes on, so the remaining cases still run.
            ADD_FAILURE() << "loaded: " << d.toBytes().constData();
        } catch (const xml::Error& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("XML okunamadı: "))) << e.what();
            // The refusal itself must not quote the expanded entity or the file's content.
            if (c.secretThatMustNotAppear) {
                EXPECT_FALSE(e.message().contains(c.secretThatMustNotAppear));
            }
        }
    }
    // a bound of its own: size
    xml::Limits small;
    // The document has 3 + 10 + 4 = 17 bytes and is well formed, so only the size bound can reject
    // it.
    small.maxBytes = 10;
    EXPECT_THROW(Document::fromBytes("<a>0123456789</a>", small), xml::Error);
    // 256 levels are still read
    EXPECT_NO_THROW(Document::fromBytes(QByteArray("<a>").repeated(250) + QByteArray("</a>").repeated(250)));
}

TEST(XmlDom, FilesLoadAndMissingFilesSayWhich) {
    QTemporaryDir dir;
    const QString p = dir.filePath("x.xml");
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // These two bytes are not valid UTF-8, so the text comes out right only if the declared
    // encoding is followed.
    f.write("<?xml version=\"1.0\" encoding=\"windows-1254\"?><a>\xD0\xFE</a>"); // Ğş in CP1254
    // Closing flushes the bytes to disk before fromFile reads them.
    f.close();
    EXPECT_EQ(Document::fromFile(p).documentElement().text(), QString::fromUtf8("Ğş"));
    try {
        Document::fromFile(dir.filePath("none.xml"));
        ADD_FAILURE();
    } catch (const xml::Error& e) {
        EXPECT_TRUE(e.message().contains("none.xml"));
    }
    xml::Limits keep;
    // The blanks before and after <b/> now count as nodes, which makes three children; by default
    // only <b/> would remain.
    keep.keepBlankText = true;
    EXPECT_EQ(Document::fromBytes("<a> <b/> </a>", keep).documentElement().children().count(), 3);
}
