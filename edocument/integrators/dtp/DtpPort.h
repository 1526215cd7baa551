#pragma once
// What the three DTP service ports share: the ordered named values that an
// operation without typed parameters takes after its own, the answer of such
// an operation as its result element, and the call that writes them.
#include "platform/soap/Client.h"
#include "platform/soap/Registry.h"
#include "platform/xml/Dom.h"

#include <QList>
#include <QPair>
#include <QString>
#include <memory>
#include <vector>

namespace dtp {

// Further children of the operation element, in order: name and text.
using NamedValues = QList<QPair<QString, QString>>;

// The <Op>Result element of an answer (null when the answer had none),
// valid while the answer lives.
struct NodeAnswer {
    xml::Document document;
    xml::Node result;
};

// Registers an operation of a wrapped port: its parameters qualified in the
// port's namespace, the answer <Op>Response holding <Op>Result of the class
// (none: a text, or the element itself for a node answer).
struct ParamSpec {
    const char* name;
    soap::Type type = soap::Type::String;
    const soap::TypeInfo* record = nullptr;
};
soap::Operation WrappedOperation(const char* name, std::initializer_list<ParamSpec> params,
                                 const soap::TypeInfo* answer = nullptr);

// A class of the module's namespace role, its members qualified there.
template <class T>
void RegisterClass(const char* role) {
    soap::Registry::instance().registerClass<T>(QString::fromLatin1(role)).qualifiedMembers = true;
}
// An array of records, listed as "<module>.<name>" (the names of arrays and
// enumerations are shared by every service).
template <class T>
void RegisterArray(const char* module, const char* role, const char* name, const char* item) {
    soap::ArrayEntry a;
    a.name = QString::fromLatin1(module) + QLatin1Char('.') + QLatin1String(name);
    a.item = &T::staticType();
    a.itemType = soap::Type::Record;
    a.nsRole = QString::fromLatin1(role);
    a.xmlName = item;
    soap::Registry::instance().registerArray(a);
}
// The port of a module: SOAP 1.2, the action its namespace and the operation's name.
soap::Port WrappedPort(const char* name, const char* role);

// A port over a SOAP client: lent, or owned when made for it.
class PortBase {
public:
    PortBase(soap::Client& rio, std::unique_ptr<soap::Client> owned) : rio_(rio), owned_(std::move(owned)) {}
    virtual ~PortBase() = default;
    PortBase(const PortBase&) = delete;
    PortBase& operator=(const PortBase&) = delete;
    soap::Client& Rio() const { return rio_; }

    // Calls the operation with its own arguments, then the named values as
    // further qualified children; the answer's result element. A name that
    // is not an XML name is refused before anything is sent.
    NodeAnswer Call(const QString& operation, const std::vector<soap::Arg>& args, const NamedValues& more = {});

protected:
    // Typed calls: the result object of the answer (none when it had none).
    template <class R>
    std::unique_ptr<R> Typed(const QString& operation, const std::vector<soap::Arg>& args) {
        soap::Reply r = rio_.invoke(operation, args);
        if (r.results.empty() || !r.results[0].object) return nullptr;
        return std::unique_ptr<R>(static_cast<R*>(r.results[0].object.release()));
    }
    QString Text(const QString& operation, const std::vector<soap::Arg>& args);

private:
    soap::Client& rio_;
    std::unique_ptr<soap::Client> owned_;
};

} // namespace dtp
