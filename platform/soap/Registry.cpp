/*
 * Keeps what the service modules declare about message classes, enumerations, arrays, namespaces
 * and ports, and answers lookups on it. The data sits in one static block reached through d(), and
 * the Registry methods that read or change it hold its mutex. Classes, enumerations and ports live
 * in deques and are overwritten in place when registered again, so pointers handed out stay valid.
 * layout() works out a type's members from its base chain and the renamings and caches the list.
 */
#include "platform/soap/Registry.h"

#include <QMap>
#include <deque>
#include <map>
#include <mutex>
#include <unordered_map>

namespace soap {

struct Registry::Data {
    mutable std::recursive_mutex m;
    std::deque<ClassEntry> classes;
    // Keyed by the address of the TypeInfo, so a class must always be registered and looked up
    // through the same object.
    std::unordered_map<const TypeInfo*, ClassEntry*> byType;
    std::deque<EnumInfo> enums;
    // Keyed by a slot that exists once per C++ enumeration, which keeps two enumerations of the
    // same name apart.
    std::map<const void*, EnumInfo*> enumBySlot;
    QList<ArrayEntry> arrays;
    std::deque<Port> ports;
    QMap<QString, QString> namespaces;
    std::map<std::pair<const TypeInfo*, QByteArray>, QByteArray> memberNames;
    mutable std::map<const TypeInfo*, std::unique_ptr<std::vector<Resolved>>> layouts;
};

Registry::Data& Registry::d() const {
    // Built at first use, so a module can register before this file's own statics would be ready.
    static Data data;
    return data;
}

Registry& Registry::instance() {
    static Registry r;
    return r;
}

// Registering a type again resets its names, role and literal flag but leaves qualifiedMembers and
// raise as they were. The returned entry lets the caller set those two, as registerFault() does.
ClassEntry& Registry::registerClass(const TypeInfo& t, const QString& nsRole, const QByteArray& xmlName, bool literal) {
    std::lock_guard<std::recursive_mutex> g(d().m);
    ClassEntry*& e = d().byType[&t];
    if (!e) e = &d().classes.emplace_back();
    e->type = &t;
    e->nsRole = nsRole;
    e->xmlName = xmlName.isEmpty() ? QByteArray(t.className) : xmlName;
    e->externalName = QString::fromLatin1(t.className);
    e->literal = literal;
    return *e;
}

void Registry::registerMemberName(const TypeInfo& t, const char* member, const QByteArray& xmlName) {
    std::lock_guard<std::recursive_mutex> g(d().m);
    d().memberNames[{&t, QByteArray(member)}] = xmlName;
    // Derived classes inherit a renaming, so any cached layout may be affected and all are
    // dropped. References obtained from layout() end here; register names before using them.
    d().layouts.clear();
}

const EnumInfo& Registry::addEnum(const QString& name, const QStringList& values,
                                  const QList<QPair<QString, QString>>& renamed, const void* slot) {
    std::lock_guard<std::recursive_mutex> g(d().m);
    EnumInfo e;
    e.name = name;
    for (const QString& v : values) {
        QString w = v;
        for (const auto& r : renamed)
            if (r.first == v) w = r.second;
        // "TRY_" becomes "TRY", while a lone "_" stays. A value that was renamed to something else
        // keeps its ending.
        if (w == v && w.size() > 1 && w.endsWith(QLatin1Char('_'))) w.chop(1);
        e.values.append(w.toUtf8());
    }
    EnumInfo*& known = d().enumBySlot[slot];
    // Overwritten in place because enumSlot and earlier callers hold this address.
    if (known) {
        *known = e;
        return *known;
    }
    known = &d().enums.emplace_back(std::move(e));
    return *known;
}

void Registry::registerArray(const ArrayEntry& a) {
    std::lock_guard<std::recursive_mutex> g(d().m);
    for (ArrayEntry& x : d().arrays)
        if (x.name == a.name) {
            x = a;
            return;
        }
    d().arrays.append(a);
}

void Registry::registerNamespace(const QString& role, const QString& defaultUri) {
    std::lock_guard<std::recursive_mutex> g(d().m);
    d().namespaces[role] = defaultUri;
}

Port& Registry::registerPort(const Port& p) {
    std::lock_guard<std::recursive_mutex> g(d().m);
    for (Port& x : d().ports)
        if (x.name == p.name) {
            // Clients holding this port see the new contents, but Operation pointers taken from it
            // before must not be used any more.
            x = p;
            return x;
        }
    return d().ports.emplace_back(p);
}

const ClassEntry* Registry::entry(const TypeInfo* t) const {
    std::lock_guard<std::recursive_mutex> g(d().m);
    const auto it = d().byType.find(t);
    return it == d().byType.end() ? nullptr : it->second;
}

// An empty role matches any namespace. Several classes may share an XML name, and the one
// registered first is returned.
const ClassEntry* Registry::entryByXmlName(const QByteArray& xmlName, const QString& nsRole) const {
    std::lock_guard<std::recursive_mutex> g(d().m);
    for (const ClassEntry& c : d().classes)
        if (c.xmlName == xmlName && (nsRole.isEmpty() || c.nsRole == nsRole)) return &c;
    return nullptr;
}

const Port* Registry::port(const QString& name) const {
    std::lock_guard<std::recursive_mutex> g(d().m);
    for (const Port& p : d().ports)
        if (p.name == name) return &p;
    return nullptr;
}

QString Registry::defaultNamespace(const QString& role) const {
    std::lock_guard<std::recursive_mutex> g(d().m);
    // An unknown role gives an empty URI, not an error.
    return d().namespaces.value(role);
}

QList<const ClassEntry*> Registry::classes() const {
    std::lock_guard<std::recursive_mutex> g(d().m);
    QList<const ClassEntry*> out;
    for (const ClassEntry& c : d().classes) out << &c;
    return out;
}

QList<const EnumInfo*> Registry::enums() const {
    std::lock_guard<std::recursive_mutex> g(d().m);
    QList<const EnumInfo*> out;
    for (const EnumInfo& e : d().enums) out << &e;
    return out;
}

QList<ArrayEntry> Registry::arrays() const {
    std::lock_guard<std::recursive_mutex> g(d().m);
    return d().arrays;
}

QList<const Port*> Registry::ports() const {
    std::lock_guard<std::recursive_mutex> g(d().m);
    QList<const Port*> out;
    for (const Port& p : d().ports) out << &p;
    return out;
}

// The list is built on the first request for a type; the reference is good until the next
// registerMemberName().
const std::vector<Registry::Resolved>& Registry::layout(const TypeInfo& t) const {
    std::lock_guard<std::recursive_mutex> g(d().m);
    auto& slot = d().layouts[&t];
    if (slot) return *slot;
    auto v = std::make_unique<std::vector<Resolved>>();
    std::vector<const TypeInfo*> chain;
    // Inserting at the front puts the root first: for C derived from B derived from A the order is
    // A, B, C.
    for (const TypeInfo* p = &t; p; p = p->base) chain.insert(chain.begin(), p);
    for (const TypeInfo* owner : chain)
        for (const Member& m : owner->members) {
            QByteArray name = m.xmlName;
            // a renaming on the class itself or on the nearest class above it
            for (const TypeInfo* p = &t; p; p = p->base) {
                // If A declares x and B renames it to y, the layout of C finds nothing on C and
                // takes y from B, while the layout of A keeps the member's own name.
                auto it = d().memberNames.find({p, QByteArray(m.name)});
                if (it != d().memberNames.end()) {
                    name = it->second;
                    break;
                }
                // Classes above the declaring one don't have this member, so the search stops
                // there.
                if (p == owner) break;
            }
            v->push_back({&m, name, owner});
        }
    slot = std::move(v);
    return *slot;
}

// The pointer goes into the operations vector, so changing that vector invalidates it.
const Operation* Port::operation(const QString& n) const {
    for (const Operation& o : operations)
        if (o.name == n) return &o;
    return nullptr;
}

// The operation's own action wins over the pattern: "urn:%operationName%" gives "urn:Send" for
// Send. A %namespace% is left in place for Client::invoke() to fill.
QString Port::actionOf(const Operation& op) const {
    if (!op.action.isEmpty()) return op.action;
    if (actionPattern.isEmpty()) return {};
    QString a = actionPattern;
    return a.replace(QStringLiteral("%operationName%"), op.name);
}

} // namespace soap
