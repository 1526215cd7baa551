#pragma once
// A design object of a registered class with the given properties set.
#include "reporting/engine/RaporNesnesi.h"

#include <QString>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>

namespace raportest {
inline std::unique_ptr<rapor::TRaporNesnesi> obj(const char* cls, const QString& name,
                                                 std::initializer_list<std::pair<const char*, QString>> props = {}) {
    rapor::RaporSiniflariniKaydet();
    auto o = rapor::SinifKaydi::Genel().Yap(QString::fromLatin1(cls));
    o->Name = name;
    for (const auto& [k, v] : props) EXPECT_TRUE(o->Set(QString::fromLatin1(k), v)) << cls << " " << k;
    return o;
}
} // namespace raportest
