/*
 * Checks the tables that describe classes to scripts: name hashes, lookups by name and the
 * grouping of overloaded methods. The name rule is common to them: letter case does not count, in
 * the hash as in the searches. Each test fills its objects by hand, so no database or script
 * engine takes part.
 */
#include "reporting/script/ZtPsClassesU.h"

#include "tests/support/TestDb.h"

#include <QObject>
#include <gtest/gtest.h>

using namespace zps;

// The expected values fit one rule: for each character, turn the 32-bit value left by 7 bits and
// add the upper-cased byte. Letters count as single Windows-1254 bytes: "Şİ" is 222 and 221, so
// 222 * 128 + 221 = 28637.
TEST(ZtPsClasses, HashIsTheEnginesIdentifierHash) {
    struct C {
        const char* name;
        quint32 hash;
    } cases[] = {{"", 0}, {"A", 65}, {"TStringList", 1312269682u}, {"tstringlist", 1312269682u}, {"Şİ", 28637}};
    for (const C& c : cases) EXPECT_EQ(MakeHash(QString::fromUtf8(c.name)), c.hash) << c.name;
    // only a to z change case: "ş" and "Ş" are other bytes
    EXPECT_NE(MakeHash(QString::fromUtf8("ş")), MakeHash(QString::fromUtf8("Ş")));
    TDataType d;
    d.SetName(QStringLiteral("TNotifyEvent"));
    EXPECT_EQ(d.Hash(), MakeHash(QStringLiteral("TNOTIFYEVENT")));
    TZtClass z;
    EXPECT_TRUE(z.GlobalClass);
    // The name, and with it the hash, comes from the Qt meta object.
    z.SetClassItem(&QObject::staticMetaObject);
    EXPECT_EQ(z.Hash(), MakeHash(QStringLiteral("QObject")));
}

TEST(ZtPsClasses, LookupsFindTheFirstEntryWithoutRegardToCase) {
    TClassInfo ci;
    EXPECT_TRUE(ci.GlobalClass);
    EXPECT_FALSE(ci.IsComponent);
    EXPECT_EQ(ci.Sira, 0);
    // Two entries share a name; the lookup below must return the earlier one, with one parameter.
    for (int n : {1, 2}) {
        auto m = std::make_unique<TMethods>();
        m->MethodName = QStringLiteral("Add");
        m->ParamsCount = n;
        ci.Methods.push_back(std::move(m));
    }
    auto p = std::make_unique<TProperty>();
    p->PropertyName = QStringLiteral("Caption");
    ci.Propertys.push_back(std::move(p));
    auto f = std::make_unique<TClassField>();
    f->FieldName = QStringLiteral("FCount");
    ci.Fields.push_back(std::move(f));
    auto e = std::make_unique<TEnumList>();
    e->EnumName = QStringLiteral("TAlignment");
    ci.Enums.push_back(std::move(e));
    ASSERT_TRUE(ci.FindMethod(QStringLiteral("add")));
    EXPECT_EQ(ci.FindMethod(QStringLiteral("add"))->ParamsCount, 1);
    EXPECT_TRUE(ci.FindPropertys(QStringLiteral("CAPTION")));
    EXPECT_TRUE(ci.FindFields(QStringLiteral("fcount")));
    EXPECT_TRUE(ci.FindEnum(QStringLiteral("talignment")));
    EXPECT_EQ(ci.FindMethod(QStringLiteral("Delete")), nullptr);
}

TEST(ZtPsClasses, OverloadsAreGroupedByParameterCount) {
    // The unique_ptrs keep the methods in place while this vector grows, so the raw pointers
    // returned by add stay usable.
    std::vector<std::unique_ptr<TMethods>> own;
    auto add = [&](const char* n, int count) {
        auto m = std::make_unique<TMethods>();
        m->MethodName = QLatin1String(n);
        m->ParamsCount = count;
        own.push_back(std::move(m));
        return own.back().get();
    };
    TMethods* a1 = add("Add", 1);
    add("Clear", 0);
    TMethods* a0 = add("Add", 0);
    TMethods* a2 = add("ADD", 2);
    TMethods* d10 = add("Delete", 10);
    TMethods* d2 = add("delete", 2);
    std::vector<TMethods*> list;
    for (auto& m : own) list.push_back(m.get());
    TMethodSimilars groups;
    MethodSimilars(list, groups);
    // "Clear" occurs once and forms no group.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0], (std::vector<TMethods*>{a0, a1, a2}));
    EXPECT_EQ(groups[1], (std::vector<TMethods*>{d10, d2})) << "counts sort as text: 10 before 2";
}
