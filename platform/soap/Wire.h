#pragma once
// The one serializer of message objects: UTF-8, qualified elements prefixed,
// unqualified ones without prefix (no default namespace is ever declared),
// no xsi:type; reading goes by local name in any order, skips what it does
// not know and leaves an xsi:nil element unset.
#include "platform/soap/Registry.h"
#include "platform/xml/Dom.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <functional>

namespace soap {

inline constexpr const char* kSoap11Env = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr const char* kSoap12Env = "http://www.w3.org/2003/05/soap-envelope";
inline constexpr const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";

class Writer {
public:
    // The URI of a namespace role (the client's settings).
    explicit Writer(std::function<QString(const QString& role)> nsUri);
    // An object as the element name in uri (empty: unqualified).
    void object(const Remotable& o, const QByteArray& name, const QString& uri, const QByteArray& extraAttributes = {});
    void scalar(const QByteArray& name, const QString& uri, const QString& text);
    void nil(const QByteArray& name, const QString& uri);
    // Opens and closes an element of its own (a wrapper).
    void open(const QByteArray& name, const QString& uri, const QByteArray& extraAttributes = {});
    void close(const QByteArray& name, const QString& uri);
    // The element's namespace of a class (its role's URI), empty for none.
    QString classUri(const TypeInfo& t) const;
    QByteArray take();
    // xmlns declarations of every namespace used, for the outermost element.
    QByteArray declarations() const;

private:
    QByteArray qname(const QByteArray& name, const QString& uri);
    void members(const Remotable& o, const TypeInfo& t, bool attributes);
    QString memberUri(const Member& m, const TypeInfo* declaredIn, const Remotable& o) const;
    std::function<QString(const QString&)> nsUri_;
    QByteArray out_;
    QHash<QString, QByteArray> prefixes_;
    QList<QString> order_;
};

// Reads an element into o (its attributes, text and child elements).
void read(const xml::Node& element, Remotable& o);
std::unique_ptr<Remotable> read(const xml::Node& element, const TypeInfo& t);
// Whether an element carries xsi:nil="true".
bool isNil(const xml::Node& element);
// The element's own text (its text children joined).
QString elementText(const xml::Node& element);

} // namespace soap
