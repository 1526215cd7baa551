#pragma once
// What the EDM service modules share: the message-class macro whose member
// table is defined out of line (the classes refer to each other in cycles),
// the rows of their registration tables and the namespace roles.
#include "platform/soap/Client.h"
#include "platform/soap/Registry.h"
#include "platform/soap/Types.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <mutex>

// In the class: the type's table and its virtual accessor.
#define EDM_TYPE(Name)                          \
    static const ::soap::TypeInfo& staticType(); \
    const ::soap::TypeInfo& soapType() const override { return staticType(); }

// The table itself is defined in the sources, once every class is complete:
// one statement per member, so that no function holds thousands of live
// temporaries.

namespace edmkayit {

// A class under its XML name, in a namespace given by role ("Mesaj", "Ortak", …).
struct ClassRow {
    const ::soap::TypeInfo* type;
    const char* role;
    const char* xmlName;
    bool literal;
    bool qualifiedMembers;
    bool fault;
};
// A member written under another name.
struct NameRow {
    const ::soap::TypeInfo* type;
    const char* member;
    const char* xmlName;
};
// An array type: items of a class, or of a scalar type when item is null.
struct ArrayRow {
    const char* name;
    const ::soap::TypeInfo* item;
    ::soap::Type itemType;
    const char* role;
    const char* xmlName;
    bool literal;
};

// "EDM." and the role: the settings key NS_<role> of the integrator's section.
QString Role(const char* Name);
// The roles and their default URIs: Mesaj (empty until set), Ortak (the
// common namespace shared with IZIBIZ), GIB (the revenue administration's
// e-invoice namespace) and the fixed ones of the schemas.
void RegisterNamespaces(::soap::Registry& Reg);

template <size_t NC, size_t NN, size_t NA>
void RegisterTables(::soap::Registry& Reg, const ClassRow (&Classes)[NC], const NameRow (&Names)[NN],
                    const ArrayRow (&Arrays)[NA]);

void RegisterClass(::soap::Registry& Reg, const ClassRow& Row);
void RegisterName(::soap::Registry& Reg, const NameRow& Row);
void RegisterArray(::soap::Registry& Reg, const ArrayRow& Row);
// The literal arrays, by name (the registry keeps no option for arrays).
bool IsLiteralArray(const QString& Name);

template <size_t NC, size_t NN, size_t NA>
void RegisterTables(::soap::Registry& Reg, const ClassRow (&Classes)[NC], const NameRow (&Names)[NN],
                    const ArrayRow (&Arrays)[NA]) {
    for (const ClassRow& c : Classes) {
        RegisterClass(Reg, c);
        for (const NameRow& n : Names)
            if (n.type == c.type) RegisterName(Reg, n);
    }
    for (const ArrayRow& a : Arrays) RegisterArray(Reg, a);
}

} // namespace edmkayit
