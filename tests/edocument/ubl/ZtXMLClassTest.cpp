/*
 * Exercises an XML document class from loading or building a node tree, through searching and
 * editing it, to writing it back as text. Most cases load a string or file, then compare XMLText()
 * with expected CRLF lines or inspect the nodes reached from RootNode(). Two helpers carry the
 * comparisons: metin builds expected output and agac flattens a tree into a string, so that two
 * trees, or one tree before and after a failed load, can be compared as text. The last case drives
 * the same nodes from a compiled script and checks its effect from C++.
 */
#include "edocument/ubl/ZtXMLClass.h"
#include "platform/script/ScriptEngine.h"
#include "reporting/script/ZtPSClassRecorderU.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The last line gets a CRLF too, because XMLText() ends its output with one.
QString metin(const QStringList& satirlar) { return satirlar.join(QLatin1String("\r\n")) + QLatin1String("\r\n"); }
const QString kBildirim = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

// The tree written as one line per node: name, prefix, type, value, attributes.
QString agac(const TZtXMLNode* n, int d = 0) {
    // The depth d becomes leading spaces, so a child and a sibling with equal content give
    // different strings.
    QString s = QString(d, QLatin1Char(' ')) + n->NodePrefix + QLatin1Char(':') + n->NodeName + QLatin1Char('#') +
                QString::number(n->NodeType) + QLatin1Char('=') + n->NodeValue;
    // Attributes are taken in stored order, so a reordering counts as a difference. The
    // three-argument arg() substitutes in one pass, which keeps a value containing "%1" intact.
    for (const TZtXMLNode* a : n->Attributes) s += QStringLiteral(" @%1:%2=%3").arg(a->NodePrefix, a->NodeName, a->NodeValue);
    s += QLatin1Char('\n');
    for (const TZtXMLNode* c : n->ChildNodes) s += agac(c, d + 1);
    return s;
}

} // namespace

TEST(ZtXMLClass, WritesLoadedTextLineForLine) {
    struct Durum {
        const char* girdi;
        bool cdata;
        QStringList satirlar;
    };
    // Expected lines omit the declaration, which the loop prepends. Whitespace-only text is
    // dropped, so "<x>   </x>" comes back as "<x/>", and an apostrophe in text is written as
    // &apos;. With cdata set, leaf elements get a section, even the empty c, while the parent a
    // does not.
    const Durum durumlar[] = {
        {"<a x=\"1\"><b>t</b><c/></a>", false, {"<a x=\"1\">", "<b>t</b>", "<c/>", "</a>"}},
        {"<a x=\"1\"><b>t</b><c/></a>", true, {"<a x=\"1\">", "<b><![CDATA[t]]></b>", "<c><![CDATA[]]></c>", "</a>"}},
        {"<x>   </x>", false, {"<x/>"}},
        {"<r xmlns:cbc=\"urn:c\"><cbc:Amount currencyID=\"TRY\"/></r>", false,
         {"<r xmlns:cbc=\"urn:c\">", "<cbc:Amount currencyID=\"TRY\"/>", "</r>"}},
        {"<r><v>A &amp; B</v></r>", false, {"<r>", "<v>A &amp; B</v>", "</r>"}},
        {"<r a=\"x&quot;&amp;y\">q&lt;'</r>", false, {"<r a=\"x&quot;&amp;y\">q&lt;&apos;</r>"}},
        // text and comments beside elements are kept
        {"<r>lead<e/><!-- not &amp; --><e/>tail &amp;</r>", false, {"<r>", "lead", "<e/>", "<!-- not &amp; -->", "<e/>", "tail &amp;", "</r>"}},
        {"<r xmlns=\"urn:d\"><e>1</e></r>", false, {"<r xmlns=\"urn:d\">", "<e>1</e>", "</r>"}},
    };
    for (const Durum& d : durumlar) {
        TZtXMLClass x;
        x.LoadFromText(QString::fromUtf8(d.girdi));
        // The flag is set after parsing, so these rows show its effect on writing alone.
        x.FCData = d.cdata;
        EXPECT_EQ(x.XMLText().toStdString(), metin(QStringList{kBildirim} + d.satirlar).toStdString()) << d.girdi;
    }
}

TEST(ZtXMLClass, NewXmlAndDeclarations) {
    TZtXMLClass x;
    x.NewXML(QStringLiteral("Invoice"));
    EXPECT_EQ(x.XMLText(), kBildirim + QStringLiteral("\r\n<Invoice/>\r\n"));
    EXPECT_EQ(x.RootNode()->NodeName, QStringLiteral("Invoice"));
    // a document without declaration writes 1.0 and UTF-8; a declared one keeps its own
    x.LoadFromText(QStringLiteral("<a/>"));
    EXPECT_EQ(x.XMLText(), kBildirim + QStringLiteral("\r\n<a/>\r\n"));
    // The input is already Unicode, so the declared encoding is recorded but must not be used to
    // decode the text again; ğ has to survive.
    x.LoadFromText(QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1254\"?><a>ğ</a>"));
    EXPECT_EQ(x.FEncoding, QStringLiteral("windows-1254"));
    EXPECT_EQ(x.RootNode()->NodeValue, QStringLiteral("ğ"));
}

TEST(ZtXMLClass, ReadsFilesByMarkOrDeclaration) {
    QTemporaryDir dir;
    struct Durum {
        const char* ad;
        QByteArray bayt;
    };
    const QString ad = QStringLiteral("Çiğdem");
    QByteArray utf16 = QByteArray("\xFF\xFE");
    const QString t16 = QStringLiteral("<a>") + ad + QStringLiteral("</a>");
    // Each UTF-16 unit takes two bytes: the 13 units of t16 add 26 bytes to the 2-byte mark, 28 in
    // all.
    utf16.append(reinterpret_cast<const char*>(t16.utf16()), t16.size() * 2);
    // The literal is split after \xF0 because a hex escape takes as many hex digits as follow, and
    // the d and e of "dem" would be swallowed. In windows-1254, C7 is Ç and F0 is ğ.
    const Durum durumlar[] = {
        {"bom8", QByteArray("\xEF\xBB\xBF<a>") + ad.toUtf8() + "</a>"},
        {"bom16", utf16},
        {"bildirim", QByteArray("<?xml version=\"1.0\" encoding=\"windows-1254\"?><a>\xC7i\xF0" "dem</a>")},
        {"yalin", QByteArray("<a>") + ad.toUtf8() + "</a>"},
    };
    for (const Durum& d : durumlar) {
        const QString yol = dir.filePath(QLatin1String(d.ad));
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(d.bayt);
        // Closing flushes the buffered bytes before the loader opens the same path.
        f.close();
        TZtXMLClass x;
        x.LoadFromFile(yol);
        EXPECT_EQ(x.RootNode()->NodeValue, ad) << d.ad;
    }
}

TEST(ZtXMLClass, LoadFailureLeavesTheTree) {
    TZtXMLClass x;
    x.LoadFromText(QStringLiteral("<keep><me/></keep>"));
    const QString once = agac(x.RootNode());
    const QString girdiler[] = {
        QStringLiteral("<a><b></a>"),
        // a document type's entity is never expanded
        QStringLiteral("<!DOCTYPE a [<!ENTITY e \"EXPANDED\">]><a>&e;</a>"),
        QStringLiteral("<!DOCTYPE a SYSTEM \"file:///etc/passwd\"><a/>"),
    };
    // One object takes the bad inputs in turn, so damage left by an earlier failure would also
    // show in later rounds.
    for (const QString& g : girdiler) {
        EXPECT_THROW(x.LoadFromText(g), xml::Error) << g.toStdString();
        EXPECT_EQ(agac(x.RootNode()), once);
        EXPECT_FALSE(x.XMLText().contains(QLatin1String("EXPANDED")));
    }
    EXPECT_THROW(x.LoadFromFile(QStringLiteral("/nonexistent/none.xml")), xml::Error);
    EXPECT_EQ(agac(x.RootNode()), once);
}

TEST(ZtXMLClass, NodesAndSearches) {
    TZtXMLClass x;
    x.LoadFromText(QStringLiteral("<r xmlns:cac=\"urn:a\" xmlns:cbc=\"urn:b\"><cac:X><cbc:Y><![CDATA[c<d]]></cbc:Y></cac:X>"
                                  "<cac:x><r>inner</r></cac:x></r>"));
    TZtXMLNode* r = x.RootNode();
    // Matching ignores case and takes the first hit in document order: "x" yields cac:X, although
    // cac:x further on has the exact spelling.
    TZtXMLNode* X = r->FindNode(QStringLiteral("x"));
    ASSERT_TRUE(X);
    EXPECT_EQ(X->NodeName, QStringLiteral("X"));
    // Names are compared without their prefix, so a qualified name finds nothing.
    EXPECT_EQ(r->FindNode(QStringLiteral("cac:X")), nullptr);
    TZtXMLNode* y = r->FindNodeParent({QStringLiteral("X"), QStringLiteral("Y")});
    ASSERT_TRUE(y);
    // An element whose content is a CDATA section takes the type and the raw value itself; no
    // separate child holds them.
    EXPECT_EQ(y->NodeType, TZtXMLNode::ntCData);
    EXPECT_EQ(y->NodeValue, QStringLiteral("c<d"));
    EXPECT_EQ(r->FindNodeParent({}), r);
    EXPECT_EQ(r->FindNodeParent({QStringLiteral("Z"), QStringLiteral("Y")}), nullptr);
    // The deep search tests the starting node first, so "R" gives the root and not the inner r.
    EXPECT_EQ(r->FindNodeAll(QStringLiteral("R")), r);
    EXPECT_EQ(r->FindNodeAll(QStringLiteral("y")), y);
    EXPECT_EQ(y->ParentNode(), X);
    // The root is its own parent, so code climbing the tree must stop when a node equals its
    // parent; waiting for null would loop forever.
    EXPECT_EQ(r->ParentNode(), r);
    ASSERT_TRUE(r->FindNodeAttributes(QStringLiteral("CAC")));
    EXPECT_EQ(r->FindNodeAttributes(QStringLiteral("cac"))->NodePrefix, QStringLiteral("xmlns"));
    EXPECT_THROW(r->GetChildNode(2), std::out_of_range);
    EXPECT_THROW(r->GetAttribute(-1), std::out_of_range);
    EXPECT_EQ(r->GetChildNode(1)->Index, 1);

    // hidden elements leave the text, attributes do not
    X->FVisible = false;
    r->Attributes[0]->FVisible = false;
    const QString t = x.XMLText();
    EXPECT_FALSE(t.contains(QLatin1String("cac:X>")));
    EXPECT_TRUE(t.contains(QLatin1String("xmlns:cac")));
    // Hiding affects writing only; searches still return the node.
    EXPECT_TRUE(r->FindNode(QStringLiteral("X")));
}

TEST(ZtXMLClass, BuiltNodesAndCDataSections) {
    TZtXMLClass x;
    x.NewXML(QStringLiteral("kok"));
    // Set after NewXML, the prefix leaves kok bare but is picked up by the AddChild1 call below.
    x.FPrefix = QStringLiteral("cbc");
    x.RootNode()->AddAttributes(QStringLiteral("cbc"), QStringLiteral("urn:c"))->NodePrefix = QStringLiteral("xmlns");
    TZtXMLNode* n = x.RootNode()->AddChild1(QStringLiteral("Note"), QStringLiteral("a]]>b"));
    EXPECT_EQ(n->NodePrefix, QStringLiteral("cbc"));
    EXPECT_EQ(n->NodeType, TZtXMLNode::ntElement);
    // a value beside children is written as text before them
    TZtXMLNode* v = x.RootNode()->AddChild(QStringLiteral("v"), QStringLiteral("x&y"), QString(), 1);
    v->AddChild(QStringLiteral("k"), QString(), QString(), 1);
    v->AddAttributes(QStringLiteral("a"), QStringLiteral("\"q\""));
    // The > of "]]>" is escaped because XML forbids that sequence in plain character data.
    EXPECT_EQ(x.XMLText().toStdString(), metin({kBildirim, "<kok xmlns:cbc=\"urn:c\">", "<cbc:Note>a]]&gt;b</cbc:Note>", "<v a=\"&quot;q&quot;\">", "x&amp;y", "<k/>", "</v>",
                                  "</kok>"}).toStdString());
    x.FCData = true;
    // The flag also decides the type of nodes at creation: Note, added earlier, got ntElement.
    EXPECT_EQ(x.RootNode()->AddChild1(QStringLiteral("c"), QString())->NodeType, TZtXMLNode::ntCData);
    const QString t = x.XMLText();
    // A section ends at the first "]]>", so the value is cut inside it: "a]]" closes one section
    // and ">b" opens the next. Reading must join both again.
    EXPECT_TRUE(t.contains(QLatin1String("<cbc:Note><![CDATA[a]]]]><![CDATA[>b]]></cbc:Note>")));
    // the written text parses back to the same value
    TZtXMLClass y;
    y.LoadFromText(t);
    EXPECT_EQ(y.RootNode()->FindNode(QStringLiteral("Note"))->NodeValue, QStringLiteral("a]]>b"));
}

TEST(ZtXMLClass, SampleRoundTripsToTheSameTree) {
    const QDir d(QStringLiteral(LUMORA_SOURCE_DIR "/tests/data/ubl-tr/samples"));
    for (const QString& ad : {QStringLiteral("FATURA_1.xml"), QStringLiteral("FATURA_14.xml"), QStringLiteral("HAL-SATIS.xml")}) {
        TZtXMLClass a, b;
        a.LoadFromFile(d.filePath(ad));
        // Guards against a vacuous pass, since two nearly empty trees would also compare equal.
        ASSERT_GT(a.RootNode()->ChildNodes.size(), 5) << ad.toStdString();
        b.LoadFromText(a.XMLText());
        EXPECT_EQ(agac(a.RootNode()).toStdString(), agac(b.RootNode()).toStdString()) << ad.toStdString();
        // Compares the declaration as well, which agac does not cover.
        EXPECT_EQ(a.XMLText().toStdString(), b.XMLText().toStdString());
    }
}

// Scripts see the tree through its properties and invokables, FindNodeParent
// with an open array of names among them.
TEST(ZtXMLClass, ScriptReachesFindNodeParent) {
    TZtXMLClass x;
    x.LoadFromText(QStringLiteral("<r><a><b>değer</b></a></r>"));
    pscript::Engine e;
    QStringList out;
    e.addFunction(QStringLiteral("procedure Out(const V: Variant);"), [&](pscript::Engine&, pscript::Value* const* a, int) {
        out << pscript::toStr(*a[0]);
        return pscript::Value();
    });
    // The class must be known to the engine before a variable of its type is declared and the
    // script compiled.
    const pscript::ClassDesc* c = zps::RecorderCompileClass(e, &TZtXMLNode::staticMetaObject, true);
    ASSERT_TRUE(c);
    e.addVariable(QStringLiteral("Kok"), QStringLiteral("TZtXMLNode"));
    e.setVariable(QStringLiteral("Kok"), e.wrapQObject(x.RootNode(), c));
    ASSERT_TRUE(e.compile(QStringLiteral(
        "var n: TZtXMLNode;\n"
        "begin\n"
        "  n := Kok.FindNodeParent(['A', 'b']);\n"
        "  Out(n.NodeValue);\n"
        "  n.NodeValue := 'betikten';\n"
        "  Out(Kok.FindNodeParent(['a', 'c']) = nil);\n"
        "  Out(Kok.FindNodeParent([]).NodeName);\n"
        "  Out(Kok.FindNodeAll('b').ParentNode.NodeName);\n"
        "end.")))
        << (e.messages().isEmpty() ? std::string() : e.messages().first().full().toStdString());
    ASSERT_TRUE(e.execute()) << e.lastErrorText().toStdString();
    // The first entry was read before the script assigned the new value, hence the old text.
    // "True" is the nil comparison for the missing path a, c.
    EXPECT_EQ(out, (QStringList{QStringLiteral("değer"), QStringLiteral("True"), QStringLiteral("r"), QStringLiteral("a")}));
    // Reading from C++ shows that the script changed the live node, not a copy.
    EXPECT_EQ(x.RootNode()->FindNodeParent({QStringLiteral("a"), QStringLiteral("b")})->NodeValue, QStringLiteral("betikten"));
}
