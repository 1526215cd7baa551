/*
 * Parses XML through libxml2 under fixed limits and gives out the tree as small handles. The bytes
 * go through a parser context whose callbacks stop on a DOCTYPE or on excessive nesting, and the
 * finished tree goes into a shared pointer. A handle got from another takes a copy of that pointer
 * along, so a node stays usable after the Document it came from is gone. The accessors read
 * libxml2's structures directly and answer a null handle with an empty result. Text is UTF-8
 * inside the tree and becomes QString on the way out.
 */
#include "platform/xml/Dom.h"

#include <QFile>
#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>
#include <mutex>

namespace xml {

namespace {

// A null pointer gives a null QString, while an empty XML string gives an empty one that is not
// null.
QString fromXml(const xmlChar* s) { return s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QString(); }

// Carries the reason for a stop from the callbacks back to fromBytes, which keeps it on its stack
// and hangs it on the context's _private.
struct ParseState {
    bool dtd = false;
    bool tooDeep = false;
    int maxDepth = 256;
};

// A document type declaration stops the parse before anything in it is used.
void onSubset(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) {
    auto* c = static_cast<xmlParserCtxtPtr>(ctx);
    // Set before the stop, because fromBytes can tell a refused DOCTYPE from broken XML only by
    // this flag.
    static_cast<ParseState*>(c->_private)->dtd = true;
    xmlStopParser(c);
}

// Replaces libxml2's default handlers, which print to stderr. The context still records the last
// error, and fromBytes takes line and column from there.
void silent(void*, const char*, ...) {}

// The deleter of the shared tree, run once the last handle on it is gone.
void freeDoc(xmlDoc* d) { xmlFreeDoc(d); }

// Element nesting is counted as the parser goes; past the bound it stops.
void onStart(void* ctx, const xmlChar* localname, const xmlChar* prefix, const xmlChar* uri, int nbNs,
             const xmlChar** namespaces, int nbAttributes, int nbDefaulted, const xmlChar** attributes) {
    auto* c = static_cast<xmlParserCtxtPtr>(ctx);
    auto* st = static_cast<ParseState*>(c->_private);
    if (c->nameNr > st->maxDepth) {
        st->tooDeep = true;
        xmlStopParser(c);
        // Returning before the default handler keeps the element that is too deep out of the tree.
        return;
    }
    // The default handler is what builds the tree; without this call the document would have no
    // elements.
    xmlSAX2StartElementNs(ctx, localname, prefix, uri, nbNs, namespaces, nbAttributes, nbDefaulted, attributes);
}

} // namespace

Document Document::fromBytes(const QByteArray& bytes, const Limits& limits) {
    static std::once_flag once;
    // Concurrent first callers wait here until the parser library is initialised.
    std::call_once(once, [] { xmlInitParser(); });
    // Checked before the parser allocates anything. The default bound, 256 << 20 = 268435456
    // bytes, fits the int that the length is cast to below, and a raised limit has to fit it too.
    if (bytes.size() > limits.maxBytes)
        throw Error(QStringLiteral("XML belgesi çok büyük (%1 bayt, en çok %2).").arg(bytes.size()).arg(limits.maxBytes));
    xmlParserCtxtPtr c = xmlNewParserCtxt();
    if (!c) throw Error(QStringLiteral("XML okuyucu başlatılamadı."));
    ParseState st;
    st.maxDepth = limits.maxDepth;
    // Must be set before the parse starts, since both callbacks dereference it without a check.
    c->_private = &st;
    c->sax->startElementNs = onStart;
    c->sax->internalSubset = onSubset;
    c->sax->externalSubset = onSubset;
    c->sax->warning = silent;
    c->sax->error = silent;
    c->vctxt.error = silent;
    c->vctxt.warning = silent;
    // No network, no entity substitution, no DTD loading; huge texts (a
    // document's base64) allowed since depth and size are bounded here.
    const int opts = XML_PARSE_NONET | XML_PARSE_HUGE | XML_PARSE_NOWARNING | XML_PARSE_NOERROR | XML_PARSE_COMPACT |
                     (limits.keepBlankText ? 0 : XML_PARSE_NOBLANKS);
    xmlDoc* d = xmlCtxtReadMemory(c, bytes.constData(), int(bytes.size()), nullptr, nullptr, opts);
    QString why;
    // The flags are tested first: a parse stopped by a callback may also look malformed, and the
    // user should get the real reason.
    if (st.dtd) {
        why = QStringLiteral("belge tür tanımı (DOCTYPE) kabul edilmez");
    } else if (st.tooDeep) {
        why = QStringLiteral("iç içe öğe sayısı %1 sınırını aşıyor").arg(limits.maxDepth);
    } else if (!d || !c->wellFormed || !c->nsWellFormed) {
        // The error belongs to the context, so its line and column are put into the message before
        // the context is freed.
        const xmlError* e = xmlCtxtGetLastError(c);
        why = e && e->line > 0 ? QStringLiteral("biçim bozuk (satır %1, sütun %2)").arg(e->line).arg(e->int2)
                               : QStringLiteral("biçim bozuk");
    }
    xmlFreeParserCtxt(c);
    if (!why.isEmpty()) {
        // No shared pointer owns the tree yet, so it is freed by hand before the throw.
        if (d) xmlFreeDoc(d);
        throw Error(QStringLiteral("XML okunamadı: ") + why);
    }
    return Document(std::shared_ptr<xmlDoc>(d, freeDoc));
}

Document Document::fromFile(const QString& path, const Limits& limits) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw Error(QStringLiteral("XML dosyası açılamadı: ") + path);
    // Checked ahead of readAll so that an oversized file is not loaded into memory; fromBytes
    // checks again on the bytes really read.
    if (f.size() > limits.maxBytes)
        throw Error(QStringLiteral("XML belgesi çok büyük (%1 bayt, en çok %2).").arg(f.size()).arg(limits.maxBytes));
    const QByteArray b = f.readAll();
    try {
        return fromBytes(b, limits);
    } catch (const Error& e) {
        // Parse errors know nothing of the file, so the path is added here.
        throw Error(e.message() + QStringLiteral(": ") + path);
    }
}

Node Document::documentElement() const {
    return d_ ? Node(xmlDocGetRootElement(d_.get()), d_) : Node();
}

// The cast works because libxml2's document and node structures begin with the same fields. Fields
// of elements only, such as ns and properties, do not exist there, so accessors must test the node
// type before reading them.
Node Document::root() const { return d_ ? Node(reinterpret_cast<xmlNode*>(d_.get()), d_) : Node(); }

QByteArray Document::toBytes(bool indent) const {
    if (!d_) return {};
    xmlChar* mem = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(d_.get(), &mem, &size, "UTF-8", indent ? 1 : 0);
    // A copy is taken because libxml2 owns the dumped text and it has to go back through xmlFree.
    QByteArray out(reinterpret_cast<const char*>(mem), size);
    xmlFree(mem);
    return out;
}

// ---- Node ----

Node::Type Node::type() const {
    if (!n_) return None;
    switch (n_->type) {
    case XML_ELEMENT_NODE: return Element;
    case XML_TEXT_NODE: return Text;
    case XML_CDATA_SECTION_NODE: return CData;
    case XML_COMMENT_NODE: return Comment;
    case XML_PI_NODE: return ProcessingInstruction;
    default: return Other;
    }
}

QString Node::name() const {
    if (!n_) return {};
    if (n_->type == XML_TEXT_NODE) return QStringLiteral("#text");
    if (n_->type == XML_CDATA_SECTION_NODE) return QStringLiteral("#cdata-section");
    if (n_->type == XML_COMMENT_NODE) return QStringLiteral("#comment");
    if (n_->type == XML_DOCUMENT_NODE) return QStringLiteral("#document");
    // An element in a default namespace has an ns without a prefix, so it falls through to the
    // bare name.
    if (n_->type == XML_ELEMENT_NODE && n_->ns && n_->ns->prefix)
        return fromXml(n_->ns->prefix) + QLatin1Char(':') + fromXml(n_->name);
    return fromXml(n_->name);
}

QString Node::localName() const {
    if (!n_ || n_->type != XML_ELEMENT_NODE) return name();
    return fromXml(n_->name);
}

QString Node::prefix() const { return n_ && n_->type == XML_ELEMENT_NODE && n_->ns ? fromXml(n_->ns->prefix) : QString(); }

QString Node::namespaceUri() const { return n_ && n_->type == XML_ELEMENT_NODE && n_->ns ? fromXml(n_->ns->href) : QString(); }

QByteArrayView Node::localNameView() const {
    // For a non-element this is libxml2's own name: a text node gives "text" here but "#text" from
    // localName().
    return n_ && n_->name ? QByteArrayView(reinterpret_cast<const char*>(n_->name)) : QByteArrayView();
}

QByteArrayView Node::namespaceView() const {
    return n_ && n_->type == XML_ELEMENT_NODE && n_->ns && n_->ns->href
               ? QByteArrayView(reinterpret_cast<const char*>(n_->ns->href))
               : QByteArrayView();
}

QVariant Node::value() const {
    if (!n_) return {};
    if (n_->type == XML_TEXT_NODE || n_->type == XML_CDATA_SECTION_NODE || n_->type == XML_COMMENT_NODE)
        return fromXml(n_->content);
    return {};
}

QString Node::text() const {
    if (!n_) return {};
    xmlChar* s = xmlNodeGetContent(n_);
    QString t = fromXml(s);
    xmlFree(s);
    return t;
}

QVariant Node::attribute(const QString& name) const {
    if (!n_ || n_->type != XML_ELEMENT_NODE) return {};
    const QByteArray q = name.toUtf8();
    const qsizetype colon = q.indexOf(':');
    for (xmlAttr* a = n_->properties; a; a = a->next) {
        // The prefix is compared as written, not by its URI: "xsi:nil" splits into "xsi" and
        // "nil", and the same attribute under another prefix is missed. A name without a colon
        // matches only attributes without a prefix. attributeNs() is independent of prefixes.
        const bool match = colon < 0 ? (!a->ns || !a->ns->prefix) && q == reinterpret_cast<const char*>(a->name)
                                     : a->ns && a->ns->prefix && q.left(colon) == reinterpret_cast<const char*>(a->ns->prefix) &&
                                           q.mid(colon + 1) == reinterpret_cast<const char*>(a->name);
        if (match) {
            xmlChar* v = xmlNodeListGetString(n_->doc, a->children, 1);
            // A present but empty attribute gives an empty string that is not null, unlike the
            // invalid QVariant returned for a missing one.
            QString s = v ? fromXml(v) : QStringLiteral("");
            xmlFree(v);
            return s;
        }
    }
    return {};
}

QVariant Node::attributeNs(const QString& localName, const QString& namespaceUri) const {
    if (!n_ || n_->type != XML_ELEMENT_NODE) return {};
    const QByteArray l = localName.toUtf8(), u = namespaceUri.toUtf8();
    // An empty URI asks for an attribute in no namespace, which libxml2 looks up with a separate
    // call.
    xmlChar* v = u.isEmpty() ? xmlGetNoNsProp(n_, reinterpret_cast<const xmlChar*>(l.constData()))
                             : xmlGetNsProp(n_, reinterpret_cast<const xmlChar*>(l.constData()),
                                            reinterpret_cast<const xmlChar*>(u.constData()));
    if (!v) return {};
    QString s = fromXml(v);
    xmlFree(v);
    return s;
}

QList<QPair<QString, QString>> Node::attributes() const {
    QList<QPair<QString, QString>> out;
    if (!n_ || n_->type != XML_ELEMENT_NODE) return out;
    // Namespace declarations do not appear in the result, as libxml2 keeps them apart from the
    // properties.
    for (xmlAttr* a = n_->properties; a; a = a->next) {
        QString name = fromXml(a->name);
        if (a->ns && a->ns->prefix) name = fromXml(a->ns->prefix) + QLatin1Char(':') + name;
        xmlChar* v = xmlNodeListGetString(n_->doc, a->children, 1);
        out.append({name, fromXml(v)});
        xmlFree(v);
    }
    return out;
}

Node Node::parent() const {
    if (!n_ || !n_->parent) return {};
    // The parent of the outermost element is the document node, not a null node, so a walk upwards
    // has to expect a last step of type Other.
    return Node(n_->parent, doc_);
}

// The null test is required here, as the NodeList constructor dereferences the node.
NodeList Node::children() const { return n_ ? NodeList(*this) : NodeList(); }

Node Node::firstChild() const { return n_ && n_->children ? Node(n_->children, doc_) : Node(); }

Node Node::nextSibling() const { return n_ && n_->next ? Node(n_->next, doc_) : Node(); }

Node Node::firstChildElement() const {
    if (!n_) return {};
    for (xmlNode* c = n_->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) return Node(c, doc_);
    return {};
}

Node Node::nextSiblingElement() const {
    if (!n_) return {};
    for (xmlNode* c = n_->next; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) return Node(c, doc_);
    return {};
}

Node Node::child(const QString& name) const {
    for (Node c = firstChildElement(); c; c = c.nextSiblingElement())
        if (c.name() == name) return c;
    return {};
}

Node Node::childByLocalName(const QString& localName) const {
    const QByteArray l = localName.toUtf8();
    for (Node c = firstChildElement(); c; c = c.nextSiblingElement())
        if (c.localNameView() == l) return c;
    return {};
}

QString Node::lookupNamespace(const QString& prefix) const {
    if (!n_) return {};
    const QByteArray p = prefix.toUtf8();
    // libxml2 looks for the default namespace only when given a null prefix, so an empty one is
    // turned into null.
    xmlNs* ns = xmlSearchNs(n_->doc, n_, p.isEmpty() ? nullptr : reinterpret_cast<const xmlChar*>(p.constData()));
    return ns ? fromXml(ns->href) : QString();
}

Document Node::document() const { return Document(doc_); }

QByteArray Node::toBytes() const {
    if (!n_) return {};
    // An element is copied out on its own, so that the namespaces it uses
    // from its ancestors are declared on it.
    xmlDoc* tmp = n_->type == XML_ELEMENT_NODE ? xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")) : nullptr;
    xmlNode* node = tmp ? xmlDocCopyNode(n_, tmp, 1) : n_;
    // From here the temporary document owns the copy, so freeing it below frees both and leaves
    // the original tree untouched.
    if (tmp) xmlDocSetRootElement(tmp, node);
    xmlBufferPtr b = xmlBufferCreate();
    xmlNodeDump(b, tmp ? tmp : n_->doc, node, 0, 0);
    QByteArray out(reinterpret_cast<const char*>(xmlBufferContent(b)), xmlBufferLength(b));
    xmlBufferFree(b);
    if (tmp) xmlFreeDoc(tmp);
    return out;
}

// ---- NodeList ----

NodeList::NodeList(const Node& owner) : owner_(owner), nodes_(std::make_shared<QList<_xmlNode*>>()) {
    // The pointers are collected once, so at() goes by index instead of walking siblings, and
    // copies of the list share them. Children added to the tree later do not show up.
    for (xmlNode* c = owner.n_->children; c; c = c->next)
        if (c->type != XML_ATTRIBUTE_NODE) nodes_->append(c);
}

int NodeList::count() const { return nodes_ ? int(nodes_->size()) : 0; }

Node NodeList::at(int i) const {
    if (!nodes_ || i < 0 || i >= nodes_->size()) return {};
    // The node takes the owner's document pointer, so it may outlive the list.
    return Node(nodes_->at(i), owner_.doc_);
}

Node NodeList::byName(const QString& name) const {
    for (int i = 0; i < count(); ++i) {
        Node n = at(i);
        // Only elements count, so asking for "#text" finds nothing even when a text node is
        // present.
        if (n.isElement() && n.name() == name) return n;
    }
    return {};
}

// ---- escaping ----

QByteArray escape(QByteArrayView s, bool attribute) {
    QByteArray out;
    out.reserve(s.size() + 8);
    for (char ch : s) {
        // Going byte by byte is correct for UTF-8, because every byte of a multi-byte character is
        // 0x80 or above and cannot equal one of these cases.
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        // Apostrophes are left alone, so an attribute value escaped here must be put in double
        // quotes.
        case '"': out += attribute ? "&quot;" : "\""; break;
        // Escaped in content too, since a parser turns a literal carriage return into a line feed.
        case '\r': out += "&#13;"; break;
        // In an attribute a parser would turn a literal line feed or tab into a space, so both are
        // written as character references there.
        case '\n': out += attribute ? "&#10;" : "\n"; break;
        case '\t': out += attribute ? "&#9;" : "\t"; break;
        default: out += ch;
        }
    }
    return out;
}

// The temporary UTF-8 array lives until the full expression ends, so the view stays valid
// throughout the call.
QByteArray escape(const QString& text, bool attribute) { return escape(QByteArrayView(text.toUtf8()), attribute); }

} // namespace xml
