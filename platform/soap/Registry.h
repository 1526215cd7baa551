#pragma once
// The registry of message classes, enumerations, arrays and ports. Each
// service module fills it once at start-up through one function of its own;
// nothing is taken back. Listable, so tests can check what a module declares.
#include "platform/soap/Types.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace soap {

class Fault;

struct ClassEntry {
    const TypeInfo* type = nullptr;
    QString nsRole;         // the namespace by role ("izibiz.common"); empty: none
    QByteArray xmlName;     // the type's and its body element's name
    QString externalName;   // the name it is listed under (default: the class's)
    bool literal = false;   // a request or response written as the body element itself
    bool qualifiedMembers = false; // its members' elements are in its namespace
    // A fault detail class: raises the typed exception FaultOf<T>.
    void (*raise)(const Fault&, std::unique_ptr<Remotable>) = nullptr;
};

struct ArrayEntry {
    QString name;           // the array type's name
    const TypeInfo* item = nullptr; // null for scalars
    Type itemType = Type::Record;
    QString nsRole;
    QByteArray xmlName;
};

enum class Version { Soap11, Soap12 };
enum class ParamKind { Body, Wrapped, Header };

struct Param {
    QByteArray name;                // a wrapped child's or a header element's name
    ParamKind kind = ParamKind::Body;
    const TypeInfo* type = nullptr; // null: a scalar
    Type scalarType = Type::String;
    bool qualified = false;         // a wrapped child in the port's namespace
};

struct Result {
    QByteArray name;                // a wrapped answer's child
    const TypeInfo* type = nullptr; // null: a scalar, read as text
};

struct Operation {
    QString name;
    QString action;                 // empty: from the port's list or pattern
    std::vector<Param> params;      // in order
    bool literal = true;            // the body parameter itself; else wrapped in <name>
    const TypeInfo* response = nullptr; // a literal answer's class
    QByteArray responseWrapper;     // a wrapped answer's element ("nameResponse" when empty)
    std::vector<Result> results;
    std::vector<const TypeInfo*> faults;  // detail classes
    std::vector<const TypeInfo*> headers; // answer header classes
};

struct Port {
    QString name;
    QString nsRole;
    Version version = Version::Soap11;
    QString actionPattern;          // "urn:%operationName%", "%namespace%" the port's URI; empty: none
    std::vector<Operation> operations;
    const Operation* operation(const QString& n) const;
    QString actionOf(const Operation& op) const;
};

class Registry {
public:
    static Registry& instance();

    // A class under an XML name; a "2" subclass passes its parent's name.
    ClassEntry& registerClass(const TypeInfo& t, const QString& nsRole, const QByteArray& xmlName = {},
                              bool literal = false);
    template <class T>
    ClassEntry& registerClass(const QString& nsRole, const QByteArray& xmlName = {}, bool literal = false) {
        return registerClass(T::staticType(), nsRole, xmlName, literal);
    }
    // A fault detail class: a fault naming it raises FaultOf<T>.
    template <class T>
    ClassEntry& registerFault(const QString& nsRole, const QByteArray& xmlName = {});
    // A member written under another name; derived classes inherit it.
    void registerMemberName(const TypeInfo& t, const char* member, const QByteArray& xmlName);
    // An enumeration's values in order, as the C++ names ("TRY_"); a
    // trailing "_" is dropped on the wire, renamed lets any other differ.
    template <class E>
    const EnumInfo& registerEnum(const QString& name, const QStringList& values,
                                 const QList<QPair<QString, QString>>& renamed = {}) {
        const EnumInfo& e = addEnum(name, values, renamed, &enumSlot<E>());
        enumSlot<E>() = &e;
        return e;
    }
    void registerArray(const ArrayEntry& a);
    void registerNamespace(const QString& role, const QString& defaultUri);
    Port& registerPort(const Port& p);

    const ClassEntry* entry(const TypeInfo* t) const;
    const ClassEntry* entryByXmlName(const QByteArray& xmlName, const QString& nsRole = {}) const;
    const Port* port(const QString& name) const;
    QString defaultNamespace(const QString& role) const;
    QList<const ClassEntry*> classes() const;
    QList<const EnumInfo*> enums() const;
    QList<ArrayEntry> arrays() const;
    QList<const Port*> ports() const;

    // A type's members with inherited ones first, under their wire names.
    struct Resolved {
        const Member* member;
        QByteArray xmlName;
        const TypeInfo* declaredIn;
    };
    const std::vector<Resolved>& layout(const TypeInfo& t) const;

private:
    Registry() = default;
    // Two enumerations of one name (modules of different services) stay apart;
    // registering the same one again replaces its values.
    const EnumInfo& addEnum(const QString& name, const QStringList& values, const QList<QPair<QString, QString>>& renamed,
                            const void* slot);
    struct Data;
    Data& d() const;
};

} // namespace soap

#include "platform/soap/Fault.h"

template <class T>
soap::ClassEntry& soap::Registry::registerFault(const QString& nsRole, const QByteArray& xmlName) {
    ClassEntry& e = registerClass(T::staticType(), nsRole, xmlName, false);
    e.raise = [](const Fault& f, std::unique_ptr<Remotable> o) {
        throw FaultOf<T>(f, std::shared_ptr<T>(static_cast<T*>(o.release())));
    };
    return e;
}
