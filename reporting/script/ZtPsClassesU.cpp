#include "reporting/script/ZtPsClassesU.h"

#include "core/util/TUtils.h"

#include <QMetaObject>
#include <algorithm>

namespace zps {

const QString BaseTypeNames[10] = {QStringLiteral("integer"),  QStringLiteral("char"),       QStringLiteral("extended"),
                                   QStringLiteral("string"),   QStringLiteral("WideChar"),   QStringLiteral("AnsiString"),
                                   QStringLiteral("WideString"), QStringLiteral("variant"),  QStringLiteral("int64"),
                                   QStringLiteral("UnicodeString")};

quint32 MakeHash(const QString& Name) {
    const QByteArray b = TUtils::ToAnsi(Name);
    quint32 h = 0;
    for (char ch : b) {
        quint8 c = static_cast<quint8>(ch);
        if (c >= 'a' && c <= 'z') c = static_cast<quint8>(c - 32);
        h = ((h << 7) | (h >> 25)) + c;
    }
    return h;
}

namespace {
template <class T, class Name>
T* findIn(const std::vector<std::unique_ptr<T>>& list, const QString& AName, Name name) {
    const QString up = AName.toUpper();
    for (const auto& x : list)
        if (name(*x).toUpper() == up) return x.get();
    return nullptr;
}
} // namespace

TMethods* TClassInfo::FindMethod(const QString& AName) const {
    return findIn(Methods, AName, [](const TMethods& m) { return m.MethodName; });
}
TClassField* TClassInfo::FindFields(const QString& AName) const {
    return findIn(Fields, AName, [](const TClassField& f) { return f.FieldName; });
}
TProperty* TClassInfo::FindPropertys(const QString& AName) const {
    return findIn(Propertys, AName, [](const TProperty& p) { return p.PropertyName; });
}
TEnumList* TClassInfo::FindEnum(const QString& AName) const {
    return findIn(Enums, AName, [](const TEnumList& e) { return e.EnumName; });
}

void TZtClass::SetClassItem(TClass c) {
    FClass = c;
    FName = c ? QString::fromLatin1(c->className()) : QString();
    FHash = MakeHash(FName);
}

void TZtClass::SetClassName(const QString& n) {
    FClass = nullptr;
    FName = n;
    FHash = MakeHash(n);
}

void MethodSimilars(const std::vector<TMethods*>& Methods, TMethodSimilars& Similars) {
    QStringList handled;
    for (size_t i = 0; i < Methods.size(); ++i) {
        const QString up = Methods[i]->MethodName.toUpper();
        if (handled.contains(up)) continue;
        std::vector<std::pair<QString, TMethods*>> work;
        for (size_t j = i + 1; j < Methods.size(); ++j)
            if (Methods[j]->MethodName.toUpper() == up) work.push_back({QString::number(Methods[j]->ParamsCount), Methods[j]});
        if (!work.empty()) {
            work.push_back({QString::number(Methods[i]->ParamsCount), Methods[i]});
            std::stable_sort(work.begin(), work.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            std::vector<TMethods*> group;
            for (auto& w : work) group.push_back(w.second);
            Similars.push_back(std::move(group));
        }
        handled << up;
    }
}

} // namespace zps
