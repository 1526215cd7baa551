#pragma once
// The plain objects in which the class recorder describes an application
// class for the script engine: properties, fields, methods with their
// overloads, the enumerations and sets its members use and further types;
// the engine's identifier hash that matches class names; the grouping of
// overloaded methods; the table of base type names.
#include "platform/script/ScriptValue.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

struct QMetaObject;

namespace zps {

// A class reference: the meta-object of a QObject or gadget class; classes
// without one are described by name only.
using TClass = const QMetaObject*;

// Type kinds of the class library.
enum TTypeKind {
    tkUnknown, tkInteger, tkChar, tkEnumeration, tkFloat, tkString, tkSet, tkClass, tkMethod, tkWChar, tkLString,
    tkWString, tkVariant, tkArray, tkRecord, tkInterface, tkInt64, tkDynArray, tkUString, tkClassRef, tkPointer,
    tkProcedure
};
enum TMemberVisibility { mvPrivate, mvProtected, mvPublic, mvPublished };
enum TMethodKind { mkProcedure, mkFunction, mkConstructor, mkDestructor, mkClassProcedure, mkClassFunction,
                   mkClassConstructor, mkClassDestructor, mkOperatorOverload, mkSafeProcedure, mkSafeFunction };
enum TDType { dtEvent, dtVaraible };

// The engine's identifier hash: the name's bytes in the system code page
// (Windows-1254) with a to z upper-cased; h := rotl(h, 7) + b from 0.
quint32 MakeHash(const QString& Name);

// Engine type names of the type kinds integer, character, floating, short
// string, wide character, 8-bit string, wide string, variant, 64-bit integer
// and Unicode string.
extern const QString BaseTypeNames[10];

struct TProperty {
    TClass PropertyClass = nullptr;
    QString PropertyName, PropertyTypeStr, PropertyTypeOrj;
    TTypeKind TypeKind = tkUnknown;
    bool IsReadable = false, IsWritable = false;
    QString EnumerationStr, SetOfClassName, SetOfEnumerationStr;
    TMemberVisibility Visibility = mvPublic;
};

struct TClassField {
    QString FieldName;
    TMemberVisibility Visibility = mvPublic;
    QString TypeStr;
    TTypeKind TypeKind = tkUnknown;
    TClass FieldClass = nullptr;
};

struct TMethods {
    bool Default = false; // added by the recorder itself
    TMethodKind MethodKind = mkProcedure;
    QString MethodFullName, MethodName, ResultName;
    bool IsConstructor = false, IsDestructor = false, IsClassMethod = false;
    pscript::MethodFn CodeAddress; // the entry point
    TClass ReturnClass = nullptr;
    QList<TClass> ParamsList; // the classes of class-typed parameters (not owned)
    int ParamsCount = 0;
};

struct TEnumList {
    QString EnumName, EnumList;
    bool Recorded = false;
};

struct TSetofList {
    QString SetOfClassName, SetOfBaseClassName;
    bool Recorded = false;
};

class TDataType {
public:
    const QString& Name() const { return FName; }
    void SetName(const QString& n) {
        FName = n;
        FHash = MakeHash(n);
    }
    quint32 Hash() const { return FHash; }
    QString Params;
    TDType DType = dtVaraible;

private:
    QString FName;
    quint32 FHash = 0;
};

class TClassInfo {
public:
    TClass FClass = nullptr;
    std::vector<std::unique_ptr<TProperty>> Propertys;
    std::vector<std::unique_ptr<TClassField>> Fields;
    std::vector<std::unique_ptr<TMethods>> Methods;
    std::vector<std::unique_ptr<TEnumList>> Enums;
    std::vector<std::unique_ptr<TSetofList>> SetOfs;
    std::vector<std::unique_ptr<TDataType>> DataTypes;
    void* PSCompileTimeClass = nullptr; // the engine's class made from this description
    int Sira = 0;
    bool GlobalClass = true;
    bool IsComponent = false;

    TMethods* FindMethod(const QString& AName) const;
    TClassField* FindFields(const QString& AName) const;
    TProperty* FindPropertys(const QString& AName) const;
    TEnumList* FindEnum(const QString& AName) const;
};

// One recorded class of the recorder's list.
class TZtClass {
public:
    TZtClass() = default;
    TClass ClassItem() const { return FClass; }
    void SetClassItem(TClass c);
    // For a class known by name only.
    void SetClassName(const QString& n);
    const QString& ClassName() const { return FName; }
    quint32 Hash() const { return FHash; }
    bool GlobalClass = true;

private:
    TClass FClass = nullptr;
    QString FName;
    quint32 FHash = 0;
};

// An empty class the recorder always registers first.
struct TGenelClass {};

using TMethodSimilars = std::vector<std::vector<TMethods*>>;

// Appends one group per overloaded name of Methods (names met once give none),
// each ordered by the parameter count as text.
void MethodSimilars(const std::vector<TMethods*>& Methods, TMethodSimilars& Similars);

} // namespace zps
