#pragma once
// Message classes of the SOAP runtime. A message is a struct per XML type
// deriving from Remotable (or another message) with one table of member
// descriptors in schema order, given by SOAP_TYPE:
//
//   struct Login : soap::Remotable {
//       QString userName;
//       soap::Opt<QString> password;          // optional: written only once set
//       std::unique_ptr<Session> session;     // owned record
//       std::vector<std::unique_ptr<Item>> items;
//       SOAP_TYPE(Login, soap::Remotable,
//                 soap::m(&Login::userName, "userName", soap::Required),
//                 soap::m(&Login::password, "password"),
//                 soap::m(&Login::session, "session"),
//                 soap::m(&Login::items, "items", soap::Wrapped, "item"))
//   };
//   struct Login2 : Login { SOAP_TYPE(Login2, Login) };
//
// Inherited members come first; a member whose name ends in "_" is written
// without it. The one generic serializer is in Wire.h.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace soap {

// An optional value: set() stores it and marks it set, and nothing clears the
// mark. A value set empty is written (<x/>), one never set is left out; a
// message read back marks what came.
template <class T>
class Opt {
public:
    Opt() = default;
    Opt(const T& v) : v_(v), set_(true) {} // NOLINT: assignment from a value sets
    Opt& operator=(const T& v) {
        set(v);
        return *this;
    }
    void set(T v) {
        v_ = std::move(v);
        set_ = true;
    }
    bool isSet() const { return set_; }
    const T& get() const { return v_; }
    const T& operator*() const { return v_; }
    const T* operator->() const { return &v_; }
    // The value, or fallback when it was never set.
    T value_or(const T& fallback) const { return set_ ? v_ : fallback; }

private:
    T v_{};
    bool set_ = false;
};

// xsd:decimal kept as its exact text.
struct Decimal {
    QString text;
    bool operator==(const Decimal& o) const { return text == o.text; }
};

enum class Kind { Element, Attribute, Text };
enum class Type { String, Int, Long, Bool, Double, Date, Time, DateTime, Decimal, Bytes, Enum, Record, RecordArray, ScalarArray };

enum Flag : unsigned {
    Optional = 1,     // may be absent (every Opt, record pointer and array is)
    Required = 2,     // a record never set is written <NAME xsi:nil="true"/>
    Nillable = 4,     // xsi:nil is a value
    Repeated = 8,     // an array as repeated elements of the member's name (the default)
    Wrapped = 16,     // an array inside one element, its items under the item name
    Qualified = 32,   // in the namespace of the class that declares the member
    Unqualified = 64, // without a namespace, whatever the class's option
};

class Remotable;
struct TypeInfo;
struct EnumInfo;

// How the serializer reaches one member of an object.
struct Access {
    virtual ~Access() = default;
    virtual bool present(const Remotable&) const = 0;
    // scalars, with Opt marking
    virtual QString text(const Remotable&) const { return {}; }
    virtual void setText(Remotable&, const QString&) const {}
    // records
    virtual const Remotable* record(const Remotable&) const { return nullptr; }
    virtual Remotable* makeRecord(Remotable&) const { return nullptr; }
    // arrays of records or scalars
    virtual int count(const Remotable&) const { return 0; }
    virtual const Remotable* item(const Remotable&, int) const { return nullptr; }
    virtual Remotable* appendItem(Remotable&) const { return nullptr; }
    virtual QString itemText(const Remotable&, int) const { return {}; }
    virtual void appendItemText(Remotable&, const QString&) const {}
};

struct Member {
    const char* name = "";  // the C++ member's name
    QByteArray xmlName;     // written under this name
    Kind kind = Kind::Element;
    Type type = Type::String;
    Type itemType = Type::String; // a scalar array's items
    unsigned flags = 0;
    QByteArray itemName;    // a wrapped array's items
    const TypeInfo* (*recordType)() = nullptr;
    const EnumInfo* const* enumSlot = nullptr; // filled when the enumeration is registered
    std::shared_ptr<const Access> access;

    Member&& attribute() && {
        kind = Kind::Attribute;
        return std::move(*this);
    }
    Member&& text() && {
        kind = Kind::Text;
        return std::move(*this);
    }
    Member&& as(const char* xml) && {
        xmlName = xml;
        return std::move(*this);
    }
};

struct TypeInfo {
    const char* className = "";
    const TypeInfo* base = nullptr;
    std::vector<Member> members; // its own, in schema order
    std::unique_ptr<Remotable> (*create)() = nullptr;
    bool derivesFrom(const TypeInfo* t) const {
        for (const TypeInfo* p = this; p; p = p->base)
            if (p == t) return true;
        return false;
    }
};

class Remotable {
public:
    Remotable() = default;
    Remotable(const Remotable&) = delete;
    Remotable& operator=(const Remotable&) = delete;
    virtual ~Remotable() = default;
    static const TypeInfo& staticType();
    virtual const TypeInfo& soapType() const { return staticType(); }
};

// A SOAP header block.
class Header : public Remotable {
public:
    bool mustUnderstand = false;
    static const TypeInfo& staticType();
    const TypeInfo& soapType() const override { return staticType(); }
};

struct EnumInfo {
    QString name;
    QList<QByteArray> values; // external names, in the enumeration's order
};

template <class E>
const EnumInfo*& enumSlot() {
    static const EnumInfo* info = nullptr;
    return info;
}

// ---- value texts (the schema types) ----
QString toText(const QString& v);
QString toText(int v);
QString toText(qint64 v);
QString toText(bool v);
QString toText(double v);
QString toText(const QDate& v);
QString toText(const QTime& v);
QString toText(const QDateTime& v);
QString toText(const Decimal& v);
QString toText(const QByteArray& v);
// Raise ValueError for a text the type cannot read.
void fromText(const QString& t, QString& v);
void fromText(const QString& t, int& v);
void fromText(const QString& t, qint64& v);
void fromText(const QString& t, bool& v);
void fromText(const QString& t, double& v);
void fromText(const QString& t, QDate& v);
void fromText(const QString& t, QTime& v);
void fromText(const QString& t, QDateTime& v);
void fromText(const QString& t, Decimal& v);
void fromText(const QString& t, QByteArray& v);
QString enumText(const EnumInfo* info, int ordinal);
int enumOrdinal(const EnumInfo* info, const QString& text);

namespace detail {

template <class T> struct IsOpt : std::false_type {};
template <class T> struct IsOpt<Opt<T>> : std::true_type { using type = T; };
template <class T> struct IsPtr : std::false_type {};
template <class T> struct IsPtr<std::unique_ptr<T>> : std::true_type { using type = T; };
template <class T> struct IsPtrVec : std::false_type {};
template <class T> struct IsPtrVec<std::vector<std::unique_ptr<T>>> : std::true_type { using type = T; };
template <class T> struct IsList : std::false_type {};
template <class T> struct IsList<QList<T>> : std::true_type { using type = T; };

template <class T>
constexpr Type scalarType() {
    if constexpr (std::is_enum_v<T>) return Type::Enum;
    else if constexpr (std::is_same_v<T, QString>) return Type::String;
    else if constexpr (std::is_same_v<T, int>) return Type::Int;
    else if constexpr (std::is_same_v<T, qint64>) return Type::Long;
    else if constexpr (std::is_same_v<T, bool>) return Type::Bool;
    else if constexpr (std::is_same_v<T, double>) return Type::Double;
    else if constexpr (std::is_same_v<T, QDate>) return Type::Date;
    else if constexpr (std::is_same_v<T, QTime>) return Type::Time;
    else if constexpr (std::is_same_v<T, QDateTime>) return Type::DateTime;
    else if constexpr (std::is_same_v<T, Decimal>) return Type::Decimal;
    else if constexpr (std::is_same_v<T, QByteArray>) return Type::Bytes;
    else static_assert(sizeof(T) == 0, "not a schema type");
}

template <class T>
QString scalarToText(const T& v) {
    if constexpr (std::is_enum_v<T>) return enumText(enumSlot<T>(), int(v));
    else return toText(v);
}
template <class T>
void scalarFromText(const QString& t, T& v) {
    if constexpr (std::is_enum_v<T>) v = T(enumOrdinal(enumSlot<T>(), t));
    else fromText(t, v);
}

template <class C, class T>
struct ScalarAccess : Access {
    T C::*p;
    explicit ScalarAccess(T C::*q) : p(q) {}
    bool present(const Remotable&) const override { return true; }
    QString text(const Remotable& o) const override { return scalarToText(static_cast<const C&>(o).*p); }
    void setText(Remotable& o, const QString& t) const override { scalarFromText(t, static_cast<C&>(o).*p); }
};
template <class C, class T>
struct OptAccess : Access {
    Opt<T> C::*p;
    explicit OptAccess(Opt<T> C::*q) : p(q) {}
    bool present(const Remotable& o) const override { return (static_cast<const C&>(o).*p).isSet(); }
    QString text(const Remotable& o) const override { return scalarToText((static_cast<const C&>(o).*p).get()); }
    void setText(Remotable& o, const QString& t) const override {
        T v{};
        scalarFromText(t, v);
        (static_cast<C&>(o).*p).set(std::move(v));
    }
};
template <class C, class R>
struct RecordAccess : Access {
    std::unique_ptr<R> C::*p;
    explicit RecordAccess(std::unique_ptr<R> C::*q) : p(q) {}
    bool present(const Remotable& o) const override { return bool(static_cast<const C&>(o).*p); }
    const Remotable* record(const Remotable& o) const override { return (static_cast<const C&>(o).*p).get(); }
    Remotable* makeRecord(Remotable& o) const override {
        auto& slot = static_cast<C&>(o).*p;
        slot = std::make_unique<R>();
        return slot.get();
    }
};
template <class C, class R>
struct RecordArrayAccess : Access {
    std::vector<std::unique_ptr<R>> C::*p;
    explicit RecordArrayAccess(std::vector<std::unique_ptr<R>> C::*q) : p(q) {}
    bool present(const Remotable& o) const override { return !(static_cast<const C&>(o).*p).empty(); }
    int count(const Remotable& o) const override { return int((static_cast<const C&>(o).*p).size()); }
    const Remotable* item(const Remotable& o, int i) const override { return (static_cast<const C&>(o).*p)[size_t(i)].get(); }
    Remotable* appendItem(Remotable& o) const override {
        auto& v = static_cast<C&>(o).*p;
        v.push_back(std::make_unique<R>());
        return v.back().get();
    }
};
template <class C, class T>
struct ScalarArrayAccess : Access {
    QList<T> C::*p;
    explicit ScalarArrayAccess(QList<T> C::*q) : p(q) {}
    bool present(const Remotable& o) const override { return !(static_cast<const C&>(o).*p).isEmpty(); }
    int count(const Remotable& o) const override { return int((static_cast<const C&>(o).*p).size()); }
    QString itemText(const Remotable& o, int i) const override { return scalarToText((static_cast<const C&>(o).*p).at(i)); }
    void appendItemText(Remotable& o, const QString& t) const override {
        T v{};
        scalarFromText(t, v);
        (static_cast<C&>(o).*p).append(std::move(v));
    }
};

QByteArray defaultXmlName(const char* name);

} // namespace detail

// One member descriptor: its type follows from the C++ member's type.
template <class C, class M>
Member m(M C::*p, const char* name, unsigned flags = 0, const char* itemName = nullptr) {
    Member d;
    d.name = name;
    d.xmlName = detail::defaultXmlName(name);
    d.flags = flags;
    if (itemName) d.itemName = itemName;
    if constexpr (detail::IsOpt<M>::value) {
        using T = typename detail::IsOpt<M>::type;
        d.type = detail::scalarType<T>();
        d.flags |= Optional;
        if constexpr (std::is_enum_v<T>) d.enumSlot = &enumSlot<T>();
        d.access = std::make_shared<detail::OptAccess<C, T>>(p);
    } else if constexpr (detail::IsPtr<M>::value) {
        using R = typename detail::IsPtr<M>::type;
        d.type = Type::Record;
        d.recordType = [] { return &R::staticType(); };
        d.access = std::make_shared<detail::RecordAccess<C, R>>(p);
    } else if constexpr (detail::IsPtrVec<M>::value) {
        using R = typename detail::IsPtrVec<M>::type;
        d.type = Type::RecordArray;
        d.recordType = [] { return &R::staticType(); };
        d.access = std::make_shared<detail::RecordArrayAccess<C, R>>(p);
    } else if constexpr (detail::IsList<M>::value) {
        using T = typename detail::IsList<M>::type;
        d.type = Type::ScalarArray;
        d.itemType = detail::scalarType<T>();
        if constexpr (std::is_enum_v<T>) d.enumSlot = &enumSlot<T>();
        d.access = std::make_shared<detail::ScalarArrayAccess<C, T>>(p);
    } else {
        d.type = detail::scalarType<M>();
        if constexpr (std::is_enum_v<M>) d.enumSlot = &enumSlot<M>();
        d.access = std::make_shared<detail::ScalarAccess<C, M>>(p);
    }
    return d;
}

template <class C>
TypeInfo describe(const char* className, const TypeInfo* base, std::vector<Member> members) {
    TypeInfo t;
    t.className = className;
    t.base = base;
    t.members = std::move(members);
    t.create = []() -> std::unique_ptr<Remotable> { return std::make_unique<C>(); };
    return t;
}

} // namespace soap

#define SOAP_TYPE(Name, Base, ...)                                                                      \
    static const ::soap::TypeInfo& staticType() {                                                      \
        static const ::soap::TypeInfo t = ::soap::describe<Name>(#Name, &Base::staticType(), {__VA_ARGS__}); \
        return t;                                                                                       \
    }                                                                                                   \
    const ::soap::TypeInfo& soapType() const override { return staticType(); }
