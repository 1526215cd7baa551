#pragma once
// A read-mostly XML document model over libxml2. Loading is safe for outside
// input: no network, no DTD (a document type declaration is refused), no
// entity substitution, bounded depth and size. Nodes and node lists are small
// handles that keep their document alive.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <stdexcept>

struct _xmlNode;
struct _xmlDoc;

namespace xml {

// A document that cannot be loaded; the message is the user's (Turkish).
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

struct Limits {
    qint64 maxBytes = 256LL << 20; // the document's bytes (a file's size)
    int maxDepth = 256;            // element nesting
    // Blank text between elements (an indented document's) is dropped;
    // kept with this set.
    bool keepBlankText = false;
};

class Document;
class NodeList;

class Node {
public:
    enum Type { None, Element, Text, CData, Comment, ProcessingInstruction, Other };
    Node() = default;
    bool isNull() const { return n_ == nullptr; }
    explicit operator bool() const { return n_ != nullptr; }
    Type type() const;
    bool isElement() const { return type() == Element; }
    // "cbc:ID" for an element, "#text" for a text node.
    QString name() const;
    QString localName() const;
    QString prefix() const;
    QString namespaceUri() const;
    // The same without conversion (UTF-8; valid while the document lives).
    QByteArrayView localNameView() const;
    QByteArrayView namespaceView() const;
    // A text node's text; Null for an element or none.
    QVariant value() const;
    // The text of the node and everything below it.
    QString text() const;
    // The attribute's value, Null when missing; by qualified name
    // ("currencyID", "xsi:nil"), or by local name and namespace.
    QVariant attribute(const QString& name) const;
    QVariant attributeNs(const QString& localName, const QString& namespaceUri) const;
    bool hasAttribute(const QString& name) const { return !attribute(name).isNull(); }
    // Every attribute as (qualified name, value), in document order.
    QList<QPair<QString, QString>> attributes() const;
    Node parent() const;
    NodeList children() const;
    Node firstChild() const;
    Node nextSibling() const;
    Node firstChildElement() const;
    Node nextSiblingElement() const;
    // The first child element whose qualified name is name, ignoring nothing.
    Node child(const QString& name) const;
    // The first child element with this local name, whatever its namespace.
    Node childByLocalName(const QString& localName) const;
    // The namespace URI bound to a prefix in scope ("" for the default).
    QString lookupNamespace(const QString& prefix) const;
    Document document() const;
    // The node with everything below it as XML text (UTF-8).
    QByteArray toBytes() const;
    bool operator==(const Node& o) const { return n_ == o.n_; }
    _xmlNode* raw() const { return n_; }

private:
    friend class Document;
    friend class NodeList;
    Node(_xmlNode* n, std::shared_ptr<_xmlDoc> d) : n_(n), doc_(std::move(d)) {}
    _xmlNode* n_ = nullptr;
    std::shared_ptr<_xmlDoc> doc_;
};

// The children of a node, in order. A default list is none.
class NodeList {
public:
    NodeList() = default;
    bool isNull() const { return !owner_; }
    int count() const;
    Node at(int i) const;
    Node first() const { return count() ? at(0) : Node(); }
    // The first node whose qualified name is name; none when missing.
    Node byName(const QString& name) const;
    // The node whose children these are.
    Node owner() const { return owner_; }

private:
    friend class Node;
    explicit NodeList(const Node& owner);
    Node owner_;
    std::shared_ptr<QList<_xmlNode*>> nodes_;
};

class Document {
public:
    Document() = default;
    // Both raise Error (Turkish message) for a malformed, too large or too
    // deep document, a document type declaration, or an unreadable file.
    static Document fromBytes(const QByteArray& bytes, const Limits& limits = {});
    static Document fromFile(const QString& path, const Limits& limits = {});
    bool isNull() const { return !d_; }
    Node documentElement() const;
    Node root() const; // the document node itself (its children: the element, comments)
    // The document as UTF-8 text with its XML declaration.
    QByteArray toBytes(bool indent = false) const;
    _xmlDoc* raw() const { return d_.get(); }

private:
    friend class Node;
    explicit Document(std::shared_ptr<_xmlDoc> d) : d_(std::move(d)) {}
    std::shared_ptr<_xmlDoc> d_;
};

// Text escaped for an element's content or an attribute value.
QByteArray escape(QByteArrayView utf8, bool attribute = false);
QByteArray escape(const QString& text, bool attribute = false);

} // namespace xml
