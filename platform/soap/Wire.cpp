/*
 * Turns message objects into XML text and fills them again from a libxml2 tree, both driven by the
 * member layout the Registry gives for a type. Writing an object makes two passes over its members
 * and recurses through records and arrays, appending to one buffer while qname() hands out
 * namespace prefixes. declarations() lists only the prefixes used so far, so it belongs after the
 * body is written. Reading matches child elements to members in readNode(), and readValue() stores
 * each match, calling back for nested records.
 */
#include "platform/soap/Wire.h"

#include <libxml/tree.h>
#include <cstring>

namespace soap {

Writer::Writer(std::function<QString(const QString&)> nsUri) : nsUri_(std::move(nsUri)) {}

// The nearest registered ancestor decides, so an unregistered subclass writes in its base's
// namespace. An entry with an empty role ends the search too and means no namespace.
QString Writer::classUri(const TypeInfo& t) const {
    for (const TypeInfo* p = &t; p; p = p->base)
        if (const ClassEntry* e = Registry::instance().entry(p)) return e->nsRole.isEmpty() ? QString() : nsUri_(e->nsRole);
    return {};
}

QByteArray Writer::qname(const QByteArray& name, const QString& uri) {
    if (uri.isEmpty()) return name;
    auto it = prefixes_.find(uri);
    if (it == prefixes_.end()) {
        it = prefixes_.insert(uri, "ns" + QByteArray::number(prefixes_.size() + 1));
        order_ << uri;
    }
    return *it + ':' + name;
}

QByteArray Writer::declarations() const {
    QByteArray d;
    for (const QString& u : order_) d += " xmlns:" + prefixes_.value(u) + "=\"" + xml::escape(u, true) + '"';
    return d;
}

QByteArray Writer::take() { return std::exchange(out_, {}); }

void Writer::open(const QByteArray& name, const QString& uri, const QByteArray& extra) {
    out_ += '<' + qname(name, uri) + extra + '>';
}

void Writer::close(const QByteArray& name, const QString& uri) { out_ += "</" + qname(name, uri) + '>'; }

void Writer::scalar(const QByteArray& name, const QString& uri, const QString& text) {
    const QByteArray q = qname(name, uri);
    if (text.isEmpty()) out_ += '<' + q + "/>";
    else out_ += '<' + q + '>' + xml::escape(text) + "</" + q + '>';
}

void Writer::nil(const QByteArray& name, const QString& uri) { out_ += '<' + qname(name, uri) + " xsi:nil=\"true\"/>"; }

QString Writer::memberUri(const Member& m, const TypeInfo* declaredIn, const Remotable& o) const {
    if (m.flags & Unqualified) return {};
    bool qualified = m.flags & Qualified;
    const ClassEntry* e = Registry::instance().entry(declaredIn);
    if (!e) e = Registry::instance().entry(&o.soapType());
    if (!qualified && !(e && e->qualifiedMembers)) return {};
    return e && !e->nsRole.isEmpty() ? nsUri_(e->nsRole) : QString();
}

void Writer::object(const Remotable& o, const QByteArray& name, const QString& uri, const QByteArray& extra) {
    const TypeInfo& t = o.soapType();
    const QByteArray q = qname(name, uri);
    out_ += '<' + q + extra;
    // Attributes need a pass of their own because they must be out before the start tag is closed,
    // wherever they stand in the layout.
    members(o, t, true);
    const qsizetype mark = out_.size();
    out_ += '>';
    members(o, t, false);
    // Only the closing bracket was added after mark, so the object has no content: the bracket is
    // cut off again and the tag ends as an empty element.
    if (out_.size() == mark + 1) {
        out_.chop(1);
        out_ += "/>";
    } else {
        out_ += "</" + q + '>';
    }
}

void Writer::members(const Remotable& o, const TypeInfo& t, bool attributes) {
    for (const Registry::Resolved& r : Registry::instance().layout(t)) {
        const Member& m = *r.member;
        const Access& a = *m.access;
        if (attributes != (m.kind == Kind::Attribute)) continue;
        if (m.kind == Kind::Attribute) {
            if (!a.present(o)) continue;
            const QString u = (m.flags & Qualified) ? memberUri(m, r.declaredIn, o) : QString();
            out_ += ' ' + qname(r.xmlName, u) + "=\"" + xml::escape(a.text(o), true) + '"';
            continue;
        }
        if (m.kind == Kind::Text) {
            if (a.present(o)) out_ += xml::escape(a.text(o));
            continue;
        }
        const QString u = memberUri(m, r.declaredIn, o);
        switch (m.type) {
        case Type::Record:
            if (const Remotable* c = a.record(o)) object(*c, r.xmlName, u);
            else if (m.flags & Required) nil(r.xmlName, u);
            break;
        case Type::RecordArray:
        case Type::ScalarArray: {
            const int n = a.count(o);
            const bool wrapped = m.flags & Wrapped;
            // An empty array is left out, unless it is both Wrapped and Required, when its empty
            // wrapper element is written.
            if (n == 0 && !(wrapped && (m.flags & Required))) break;
            if (wrapped) open(r.xmlName, u);
            const QByteArray itemName = wrapped ? (m.itemName.isEmpty() ? QByteArray("item") : m.itemName) : r.xmlName;
            for (int i = 0; i < n; ++i) {
                if (m.type == Type::RecordArray) object(*a.item(o, i), itemName, u);
                else scalar(itemName, u, a.itemText(o, i));
            }
            if (wrapped) close(r.xmlName, u);
            break;
        }
        default:
            // A plain member is always present, so its default value is written too. An unset Opt
            // needs both Required and Nillable to appear as nil, whereas a null record needs
            // Required alone.
            if (a.present(o)) scalar(r.xmlName, u, a.text(o));
            else if ((m.flags & Required) && (m.flags & Nillable)) nil(r.xmlName, u);
        }
    }
}

// ---- reading ----

namespace {

// Matched by namespace URI, so the prefix the sender chose does not matter; the value must be
// exactly "true" or "1".
bool nilNode(const xmlNode* n) {
    for (const xmlAttr* a = n->properties; a; a = a->next)
        if (a->ns && a->ns->href && std::strcmp(reinterpret_cast<const char*>(a->name), "nil") == 0 &&
            std::strcmp(reinterpret_cast<const char*>(a->ns->href), kXsi) == 0) {
            const xmlNode* v = a->children;
            return v && v->content &&
                   (std::strcmp(reinterpret_cast<const char*>(v->content), "true") == 0 ||
                    std::strcmp(reinterpret_cast<const char*>(v->content), "1") == 0);
        }
    return false;
}

QString textOf(const xmlNode* n) {
    const xmlNode* c = n->children;
    if (!c) return QString();
    if (!c->next && (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE))
        return QString::fromUtf8(reinterpret_cast<const char*>(c->content));
    // A comment or child element splits the text into several nodes: "ab", a comment and "cd" read
    // as "abcd".
    QByteArray b;
    for (; c; c = c->next)
        if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) b += reinterpret_cast<const char*>(c->content);
    return QString::fromUtf8(b);
}

QString attributeOf(const xmlNode* n, const QByteArray& name, bool qualified) {
    for (const xmlAttr* a = n->properties; a; a = a->next) {
        if (std::strcmp(reinterpret_cast<const char*>(a->name), name.constData()) != 0) continue;
        if (!qualified && a->ns) continue;
        QByteArray b;
        for (const xmlNode* v = a->children; v; v = v->next)
            if (v->content) b += reinterpret_cast<const char*>(v->content);
        return QString::fromUtf8(b);
    }
    return QString();
}

bool hasAttribute(const xmlNode* n, const QByteArray& name, bool qualified) {
    for (const xmlAttr* a = n->properties; a; a = a->next)
        if (std::strcmp(reinterpret_cast<const char*>(a->name), name.constData()) == 0 && (qualified || !a->ns))
            return true;
    return false;
}

// The layout of the type read last: an answer's records are mostly of one type.
struct Layouts {
    const TypeInfo* type = nullptr;
    const std::vector<Registry::Resolved>* layout = nullptr;
    const std::vector<Registry::Resolved>& of(const TypeInfo& t) {
        if (type != &t) {
            layout = &Registry::instance().layout(t);
            type = &t;
        }
        return *layout;
    }
};

void readNode(const xmlNode* el, Remotable& o, Layouts& cache);

void readValue(const Registry::Resolved& r, const xmlNode* c, Remotable& o, Layouts& cache) {
    const Member& m = *r.member;
    const Access& a = *m.access;
    switch (m.type) {
    case Type::Record:
        // makeRecord replaces any record already there, so of repeated elements the last one
        // counts.
        readNode(c, *a.makeRecord(o), cache);
        break;
    case Type::RecordArray:
    case Type::ScalarArray:
        if (m.flags & Wrapped) {
            for (const xmlNode* i = c->children; i; i = i->next) {
                // Item names are not checked: each child element is an item. Nil ones are dropped,
                // so three items with a nil in the middle give an array of two.
                if (i->type != XML_ELEMENT_NODE || nilNode(i)) continue;
                if (m.type == Type::RecordArray) readNode(i, *a.appendItem(o), cache);
                else a.appendItemText(o, textOf(i));
            }
        } else if (m.type == Type::RecordArray) {
            readNode(c, *a.appendItem(o), cache);
        } else {
            a.appendItemText(o, textOf(c));
        }
        break;
    default:
        // An empty element gives an empty text: fine for a string, which an Opt then marks as set,
        // but a ValueError for a number.
        a.setText(o, textOf(c));
    }
}

void readNode(const xmlNode* el, Remotable& o, Layouts& cache) {
    // l refers to the registry's own vector, not to the cache slot, so nested reads that switch
    // the cache to another type leave this loop's layout alone.
    const std::vector<Registry::Resolved>& l = cache.of(o.soapType());
    for (const Registry::Resolved& r : l) {
        if (r.member->kind == Kind::Attribute) {
            const bool q = r.member->flags & Qualified;
            if (hasAttribute(el, r.xmlName, q)) r.member->access->setText(o, attributeOf(el, r.xmlName, q));
        } else if (r.member->kind == Kind::Text) {
            r.member->access->setText(o, textOf(el));
        }
    }
    // Children in schema order are found at the first comparison or soon after; the search wraps
    // round for those out of order. With members a, b (an array) and c, hint is 1 after a, stays 1
    // for every b and returns to 0 after c.
    size_t hint = 0;
    for (const xmlNode* c = el->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE) continue;
        const char* name = reinterpret_cast<const char*>(c->name);
        const Registry::Resolved* hit = nullptr;
        // Names are compared without their namespace. An empty layout never enters the loop, so
        // the modulo cannot divide by zero.
        for (size_t k = 0; k < l.size() && !hit; ++k) {
            const Registry::Resolved& r = l[(hint + k) % l.size()];
            if (r.member->kind == Kind::Element && std::strcmp(r.xmlName.constData(), name) == 0) {
                hit = &r;
                // an array's next item, else the next member
                hint = (hint + k + (r.member->type == Type::RecordArray || r.member->type == Type::ScalarArray ? 0 : 1)) % l.size();
            }
        }
        // Tested before readValue, which would otherwise create an empty record or fail on a
        // number's empty text.
        if (!hit || nilNode(c)) continue; // unknown skipped, nil left unset
        readValue(*hit, c, o, cache);
    }
}

} // namespace

void read(const xml::Node& element, Remotable& o) {
    Layouts cache;
    if (element.raw()) readNode(element.raw(), o, cache);
}

// t needs a create function, which describe() sets but the bare Remotable and Header descriptors
// lack. A null node still gives an object, with its defaults.
std::unique_ptr<Remotable> read(const xml::Node& element, const TypeInfo& t) {
    std::unique_ptr<Remotable> o = t.create();
    read(element, *o);
    return o;
}

bool isNil(const xml::Node& element) { return element.raw() && nilNode(element.raw()); }

// A missing element and an empty one both give an empty string.
QString elementText(const xml::Node& element) { return element.raw() ? textOf(element.raw()) : QString(); }

} // namespace soap
