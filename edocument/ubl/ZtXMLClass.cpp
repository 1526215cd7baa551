/*
 * Reads XML into a tree of QObject nodes that can be searched and extended, and writes that tree
 * back as text. File and string input meet in load, which parses with libxml2, keeps the parsed
 * document in XMLDoc and copies it through fillNode and readChildren into the tree under
 * FRootNode. XMLText writes the tree through writeNode, while SaveToFile writes XMLDoc, so changes
 * made to nodes show in XMLText and not in the saved file. Each successful load replaces the whole
 * tree, so node pointers taken earlier are no longer valid.
 */
#include "edocument/ubl/ZtXMLClass.h"

#include <QFile>
#include <QRegularExpression>
#include <libxml/tree.h>
#include <stdexcept>

namespace {

// libxml2 keeps its strings in UTF-8. A null pointer, as for a missing prefix, becomes an empty
// string.
QString fromXml(const xmlChar* s) { return s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QString(); }

// Empty after trimming blanks and control characters.
bool blank(const QString& s) {
    // Anything above U+0020 is content. A no-break space therefore counts as content, and an empty
    // string as blank.
    for (const QChar c : s)
        if (c.unicode() > 0x20) return false;
    return true;
}

// Letters a to z are folded by hand, free of any locale: "id" equals "ID", while the Turkish
// dotted capital İ and dotless ı match neither.
bool sameName(const QString& a, const QString& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= 'a' && x <= 'z') x -= 32;
        if (y >= 'a' && y <= 'z') y -= 32;
        if (x != y) return false;
    }
    return true;
}

// The five escapes, and the characters a parser would not give back as they
// stand: a carriage return anywhere, line breaks and tabs in attributes.
QString esc(const QString& v, bool attribute = false) {
    // The result is built in one pass over the input, so the ampersands that the escapes bring in
    // are not escaped again.
    QString r;
    r.reserve(v.size());
    for (const QChar c : v) {
        switch (c.unicode()) {
        case '&': r += QLatin1String("&amp;"); break;
        case '<': r += QLatin1String("&lt;"); break;
        case '>': r += QLatin1String("&gt;"); break;
        case '"': r += QLatin1String("&quot;"); break;
        case '\'': r += QLatin1String("&apos;"); break;
        case '\r': r += QLatin1String("&#13;"); break;
        case '\n': r += attribute ? QLatin1String("&#10;") : QLatin1String("\n"); break;
        case '\t': r += attribute ? QLatin1String("&#9;") : QLatin1String("\t"); break;
        default: r += c;
        }
    }
    return r;
}

// A value holding "]]>" goes over two sections, so the first never ends early.
QString cdata(const QString& v) {
    QString t = v;
    // The value a]]>b becomes a first section holding a]] and a second holding >b, which a parser
    // joins to the old text.
    t.replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>"));
    return QLatin1String("<![CDATA[") + t + QLatin1String("]]>");
}

QString content(const xmlNode* n) {
    // xmlNodeGetContent returns a copy that the caller owns, so it is freed once the QString is
    // made.
    xmlChar* s = xmlNodeGetContent(n);
    QString t = fromXml(s);
    xmlFree(s);
    return t;
}

// Blank text and comments count too: an element with one child on a line of its own has three, the
// child and the line breaks around it.
int childCount(const xmlNode* n) {
    int c = 0;
    for (const xmlNode* k = n->children; k; k = k->next) ++c;
    return c;
}

bool isTextLike(const xmlNode* n) { return n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE; }

// Copies one libxml2 node, without its child elements, into a fresh node; attributes are appended,
// so a second call on the same node would double them. Text, sections and comments keep an empty
// NodeName, which is how writeNode knows them.
void fillNode(TZtXMLNode* node, const xmlNode* n) {
    node->NodeType = int(n->type);
    if (n->type == XML_ELEMENT_NODE) {
        node->NodeName = fromXml(n->name);
        node->NodePrefix = n->ns ? fromXml(n->ns->prefix) : QString();
    } else {
        if (n->type == XML_PI_NODE) node->NodeName = fromXml(n->name);
        node->NodeValue = content(n);
    }
    // A single text or section child is folded into the element's own value, so an element around
    // 5 becomes one node with NodeValue 5 and no children. readChildren skips the same case, or
    // the text would appear twice.
    if (blank(node->NodeValue) && n->type == XML_ELEMENT_NODE && childCount(n) == 1) {
        const xmlNode* k = n->children;
        if (k->type == XML_TEXT_NODE) {
            node->NodeValue = fromXml(k->content);
        } else if (k->type == XML_CDATA_SECTION_NODE) {
            node->NodeValue = fromXml(k->content);
            node->NodeType = TZtXMLNode::ntCData;
        }
    }
    if (n->type != XML_ELEMENT_NODE) return;
    // namespace declarations are attributes like any other
    for (const xmlNs* ns = n->nsDef; ns; ns = ns->next) {
        // A prefixed declaration is stored with the prefix as its name: for cbc the name is cbc
        // and the prefix xmlns, which QualifiedName joins to xmlns:cbc. The default declaration is
        // named xmlns with no prefix.
        TZtXMLNode* a = ns->prefix ? node->AddAttributes(fromXml(ns->prefix), fromXml(ns->href))
                                   : node->AddAttributes(QStringLiteral("xmlns"), fromXml(ns->href));
        if (ns->prefix) a->NodePrefix = QStringLiteral("xmlns");
    }
    for (const xmlAttr* p = n->properties; p; p = p->next) {
        // The value may be spread over several text and entity nodes; this call joins them into a
        // new string, which must be freed here.
        xmlChar* v = xmlNodeListGetString(n->doc, p->children, 1);
        TZtXMLNode* a = node->AddAttributes(fromXml(p->name), fromXml(v));
        xmlFree(v);
        if (p->ns) a->NodePrefix = fromXml(p->ns->prefix);
    }
}

void readChildren(TZtXMLNode* node, const xmlNode* n) {
    if (childCount(n) == 1 && isTextLike(n->children)) return;
    for (const xmlNode* k = n->children; k; k = k->next) {
        // blank text between elements is not kept
        if (k->type == XML_TEXT_NODE && blank(fromXml(k->content))) continue;
        // Other node types, such as entity references, are left out of the tree.
        if (k->type != XML_ELEMENT_NODE && k->type != XML_TEXT_NODE && k->type != XML_CDATA_SECTION_NODE &&
            k->type != XML_COMMENT_NODE && k->type != XML_PI_NODE)
            continue;
        // The child is added unnamed and fillNode then sets its name, type and value.
        TZtXMLNode* c = node->AddChild(QString(), QString(), QString(), int(k->type));
        fillNode(c, k);
        if (k->type == XML_ELEMENT_NODE && k->children) readChildren(c, k);
    }
}

// Adds one list entry for each output line. An invisible node drops out with its whole subtree.
void writeNode(const TZtXMLNode* n, bool cdataDoc, QStringList& out) {
    if (!n->FVisible) return;
    // content beside elements: text, sections, comments, instructions
    if (n->NodeName.isEmpty() && !n->RootNode) {
        switch (n->NodeType) {
        case TZtXMLNode::ntText: out << esc(n->NodeValue); return;
        case TZtXMLNode::ntCData: out << cdata(n->NodeValue); return;
        case TZtXMLNode::ntComment: out << QLatin1String("<!--") + n->NodeValue + QLatin1String("-->"); return;
        default: break;
        }
    }
    if (n->NodeType == TZtXMLNode::ntProcessingInstruction) {
        out << QLatin1String("<?") + n->NodeName + (n->NodeValue.isEmpty() ? QString() : QLatin1String(" ") + n->NodeValue) +
                   QLatin1String("?>");
        return;
    }
    const QString q = n->QualifiedName();
    QString a;
    for (const TZtXMLNode* at : n->Attributes)
        a += QLatin1Char(' ') + at->QualifiedName() + QLatin1String("=\"") + esc(at->NodeValue, true) + QLatin1Char('"');
    const bool v = !blank(n->NodeValue);
    // A leaf stays on one line, so no line break gets into its value. In a CDATA document even an
    // empty leaf is written with a section; otherwise a blank value gives a self-closing tag.
    if (n->ChildNodes.isEmpty()) {
        if (cdataDoc)
            out << QLatin1Char('<') + q + a + QLatin1Char('>') + cdata(n->NodeValue) + QLatin1String("</") + q + QLatin1Char('>');
        else if (!v)
            out << QLatin1Char('<') + q + a + QLatin1String("/>");
        else
            out << QLatin1Char('<') + q + a + QLatin1Char('>') + esc(n->NodeValue) + QLatin1String("</") + q + QLatin1Char('>');
        return;
    }
    out << QLatin1Char('<') + q + a + QLatin1Char('>');
    // Beside child nodes the value is written as escaped text on its own line, in a CDATA document
    // as well.
    if (v) out << esc(n->NodeValue);
    for (const TZtXMLNode* c : n->ChildNodes) writeNode(c, cdataDoc, out);
    out << QLatin1String("</") + q + QLatin1Char('>');
}

} // namespace

// ---- TZtXMLNode ----

TZtXMLNode::TZtXMLNode(QObject* AOwner) : QObject(AOwner) {}

// The nodes are also QObject children of this one. Deleting them here takes them off that list, so
// the QObject destructor does not delete them a second time.
TZtXMLNode::~TZtXMLNode() {
    while (!ChildNodes.isEmpty()) delete ChildNodes.takeLast();
    while (!Attributes.isEmpty()) delete Attributes.takeLast();
}

// The new node belongs to this one and must not be deleted while it is still in ChildNodes. Index
// is its position when added.
TZtXMLNode* TZtXMLNode::AddChild(const QString& ANodeName, const QString& ANodeValue, const QString& ANodePrefix, int ANodeType) {
    auto* n = new TZtXMLNode(this);
    n->NodeName = ANodeName;
    n->NodeValue = ANodeValue;
    n->NodePrefix = ANodePrefix;
    n->NodeType = ANodeType;
    n->ZtXMLClass = ZtXMLClass;
    n->Index = int(ChildNodes.size());
    ChildNodes.append(n);
    return n;
}

// Takes prefix and CDATA mode from the document object; a node without one gets no prefix and the
// plain element type.
TZtXMLNode* TZtXMLNode::AddChild1(const QString& ANodeName, const QString& ANodeValue) {
    const bool c = ZtXMLClass && ZtXMLClass->FCData;
    return AddChild(ANodeName, ANodeValue, ZtXMLClass ? ZtXMLClass->FPrefix : QString(), c ? ntCData : ntElement);
}

// No search is made first, so a name added twice is stored and written twice.
TZtXMLNode* TZtXMLNode::AddAttributes(const QString& ANodeName, const QString& ANodeValue) {
    auto* n = new TZtXMLNode(this);
    n->NodeName = ANodeName;
    n->NodeValue = ANodeValue;
    n->NodeType = ntAttribute;
    n->ZtXMLClass = ZtXMLClass;
    n->Index = int(Attributes.size());
    Attributes.append(n);
    return n;
}

// A node without a parent node returns itself and not null, so a loop climbing upwards must stop
// at the root by another test.
TZtXMLNode* TZtXMLNode::ParentNode() {
    auto* p = qobject_cast<TZtXMLNode*>(parent());
    return p ? p : this;
}

// Looks at direct children alone and compares names without their prefix; the first match wins.
TZtXMLNode* TZtXMLNode::FindNode(const QString& ANodeName) const {
    for (TZtXMLNode* c : ChildNodes)
        if (sameName(c->NodeName, ANodeName)) return c;
    return nullptr;
}

TZtXMLNode* TZtXMLNode::FindNodeAttributes(const QString& ANodeName) const {
    for (TZtXMLNode* c : Attributes)
        if (sameName(c->NodeName, ANodeName)) return c;
    return nullptr;
}

// Searches depth first, starting with this node itself, so a match deep in the first child comes
// before one in the second.
TZtXMLNode* TZtXMLNode::FindNodeAll(const QString& ANodeName) {
    if (sameName(NodeName, ANodeName)) return this;
    for (TZtXMLNode* c : ChildNodes)
        if (TZtXMLNode* f = c->FindNodeAll(ANodeName)) return f;
    return nullptr;
}

// Follows a path of names downwards, taking the first match at each step without trying later
// siblings. An empty list returns this node.
TZtXMLNode* TZtXMLNode::FindNodeParent(const QStringList& ANodeName) {
    TZtXMLNode* n = this;
    for (const QString& s : ANodeName) {
        n = n->FindNode(s);
        if (!n) return nullptr;
    }
    return n;
}

TZtXMLNode* TZtXMLNode::GetChildNode(int AIndex) const {
    if (AIndex < 0 || AIndex >= ChildNodes.size()) throw std::out_of_range("Argument out of range");
    return ChildNodes[AIndex];
}

TZtXMLNode* TZtXMLNode::GetAttribute(int AIndex) const {
    if (AIndex < 0 || AIndex >= Attributes.size()) throw std::out_of_range("Argument out of range");
    return Attributes[AIndex];
}

QString TZtXMLNode::QualifiedName() const { return blank(NodePrefix) ? NodeName : NodePrefix + QLatin1Char(':') + NodeName; }

// ---- TZtXMLClass ----

TZtXMLClass::TZtXMLClass(QObject* AOwner) : QObject(AOwner) { Clear(); }

// The root is created without a QObject parent, so it has to be deleted here.
TZtXMLClass::~TZtXMLClass() { delete FRootNode; }

// Leaves a new empty root, so FRootNode is not null after construction. XMLDoc, version and
// encoding are untouched.
void TZtXMLClass::Clear() {
    delete FRootNode;
    FRootNode = new TZtXMLNode(nullptr);
    FRootNode->RootNode = true;
    FRootNode->ZtXMLClass = this;
}

void TZtXMLClass::load(const QByteArray& source, bool fromText) {
    QByteArray bytes = source;
    int skip = 0;
    if (bytes.startsWith("\xEF\xBB\xBF")) skip = 3;
    else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) skip = 2;
    // UTF-16 without its zero bytes shows its declaration as well
    const bool declared = bytes.mid(skip, 12).replace('\0', QByteArray()).startsWith("<?xml");
    QString declaredEncoding;
    if (fromText) {
        // a string is already decoded: what its declaration names is kept as
        // the document's encoding, and the parser reads UTF-8
        static const QRegularExpression re(QStringLiteral("^(<\\?xml[^>]*?encoding\\s*=\\s*[\"'])([^\"']*)([\"'])"));
        // The pattern is tied to the start of the text, so the first 200 bytes are enough to look
        // at.
        const QString head = QString::fromUtf8(bytes.left(200));
        const QRegularExpressionMatch m = re.match(head);
        if (m.hasMatch()) {
            declaredEncoding = m.captured(2);
            const QByteArray oldHead = m.captured(0).toUtf8();
            // A string declaring ISO-8859-9 is parsed as UTF-8, while ISO-8859-9 is kept for
            // FEncoding. The old head is measured in bytes, since it is cut from a byte array.
            bytes = (m.captured(1) + QStringLiteral("UTF-8") + m.captured(3)).toUtf8() + bytes.mid(oldHead.size());
        }
    }
    xml::Document doc;
    try {
        doc = xml::Document::fromBytes(bytes);
    } catch (...) {
        // On a parse error the old tree stays, as Clear has not run yet, but XMLDoc is emptied and
        // SaveToFile then refuses to write.
        XMLDoc = xml::Document();
        throw;
    }
    XMLDoc = doc;
    Clear();
    const xmlNode* e = xmlDocGetRootElement(doc.raw());
    if (e) {
        fillNode(FRootNode, e);
        readChildren(FRootNode, e);
    }
    if (declared) {
        FVersion = fromXml(doc.raw()->version);
        FEncoding = fromText ? declaredEncoding : fromXml(doc.raw()->encoding);
    } else {
        // without a declaration the document is written as what it was read as
        FVersion = QStringLiteral("1.0");
        FEncoding = QStringLiteral("UTF-8");
    }
}

void TZtXMLClass::NewXML(const QString& AMainRootName) {
    // The root name goes in unescaped, so it must be a valid XML name. Version and encoding are
    // the ones currently set.
    const QString t = QStringLiteral("<?xml version=\"%1\" encoding=\"%2\"?>\r\n<%3>\r\n</%3>").arg(FVersion, FEncoding, AMainRootName);
    load(t.toUtf8(), true);
}

void TZtXMLClass::LoadFromFile(const QString& AFileName) {
    QFile f(AFileName);
    if (!f.open(QIODevice::ReadOnly)) throw xml::Error(QStringLiteral("XML dosyası açılamadı: ") + AFileName);
    // The raw bytes go to the parser, which works out the encoding itself.
    load(f.readAll(), false);
}

void TZtXMLClass::LoadFromText(const QString& AText) { load(AText.toUtf8(), true); }

void TZtXMLClass::SaveToFile(const QString& AFileName) {
    if (XMLDoc.isNull()) throw xml::Error(QStringLiteral("Kaydedilecek XML belgesi yok."));
    QFile f(AFileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(XMLDoc.toBytes()) < 0)
        throw xml::Error(QStringLiteral("XML dosyası yazılamadı: ") + AFileName);
}

QString TZtXMLClass::XMLText() const {
    QStringList out;
    // FEncoding is just the name written in the declaration; the result is a QString, so whoever
    // stores it must encode it to match.
    out << QStringLiteral("<?xml version=\"%1\" encoding=\"%2\"?>").arg(FVersion, FEncoding);
    writeNode(FRootNode, FCData, out);
    return out.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
}
