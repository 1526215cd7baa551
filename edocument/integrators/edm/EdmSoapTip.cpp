#include "edocument/integrators/edm/EdmSoapTip.h"

#include <QSet>

namespace edmkayit {

namespace {
QSet<QString>& literalArrays() {
    static QSet<QString> s;
    return s;
}
std::mutex& literalLock() {
    static std::mutex m;
    return m;
}
} // namespace

QString Role(const char* Name) { return QStringLiteral("EDM.") + QLatin1String(Name); }

void RegisterNamespaces(::soap::Registry& Reg) {
    static const std::pair<const char*, const char*> roles[] = {
        {"Mesaj", ""},
        {"Ortak", "http://schemas.i2i.com/ei/common"},
        {"GIB", "http://gib.gov.tr/vedop3/eFatura"},
        {"udt", "urn:oasis:names:specification:ubl:schema:xsd:UnqualifiedDataTypes-2"},
        {"udt2", "urn:un:unece:uncefact:data:specification:UnqualifiedDataTypesSchemaModule:2"},
        {"cct", "urn:un:unece:uncefact:data:specification:CoreComponentTypeSchemaModule:2"},
        {"doviz", "urn:un:unece:uncefact:codelist:specification:54217:2001"},
        {"xsd", "http://www.w3.org/2001/XMLSchema"},
        {"xmime", "http://www.w3.org/2005/05/xmlmime"},
    };
    for (const auto& [r, uri] : roles)
        if (Reg.defaultNamespace(Role(r)).isEmpty()) Reg.registerNamespace(Role(r), QString::fromLatin1(uri));
}

void RegisterClass(::soap::Registry& Reg, const ClassRow& Row) {
    ::soap::ClassEntry& e = Reg.registerClass(*Row.type, Role(Row.role), Row.xmlName, Row.literal);
    e.qualifiedMembers = Row.qualifiedMembers;
}

void RegisterName(::soap::Registry& Reg, const NameRow& Row) { Reg.registerMemberName(*Row.type, Row.member, Row.xmlName); }

void RegisterArray(::soap::Registry& Reg, const ArrayRow& Row) {
    Reg.registerArray({QString::fromLatin1(Row.name), Row.item, Row.item ? ::soap::Type::Record : Row.itemType, Role(Row.role),
                       Row.xmlName});
    if (Row.literal) {
        std::lock_guard<std::mutex> g(literalLock());
        literalArrays().insert(QString::fromLatin1(Row.name));
    }
}

bool IsLiteralArray(const QString& Name) {
    std::lock_guard<std::mutex> g(literalLock());
    return literalArrays().contains(Name);
}

} // namespace edmkayit
