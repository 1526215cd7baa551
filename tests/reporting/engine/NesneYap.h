#pragma once
// A design object of a registered class with the given properties set.
#include "platform/report/ReportPage.h"
#include "reporting/engine/RaporNesnesi.h"

#include <QString>
#include <QStringList>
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

// A band of the report: its class, name, band type (when the class has one) and height.
inline rapor::TRaporNesnesi& band(rapor::TRaporNesnesi& qr, const char* cls, const QString& name, const QString& type,
                                  double h = 8, std::initializer_list<std::pair<const char*, QString>> props = {}) {
    auto b = obj(cls, name, props);
    if (b->Has(QStringLiteral("BandType"))) b->Set(QStringLiteral("BandType"), type);
    b->Set(QStringLiteral("Height"), QString::number(h));
    return qr.Add(std::move(b));
}

// A control on a band, 60 by 6 mm from the given left.
inline void put(rapor::TRaporNesnesi& b, const char* cls, const QString& name, double left,
                std::initializer_list<std::pair<const char*, QString>> props) {
    auto c = obj(cls, name, props);
    c->Set(QStringLiteral("Left"), QString::number(left));
    c->Set(QStringLiteral("Width"), QStringLiteral("60"));
    c->Set(QStringLiteral("Height"), QStringLiteral("6"));
    b.Add(std::move(c));
}

// The texts of prepared pages, one list per page.
inline QList<QStringList> pageTexts(const report::PageStore& pages) {
    QList<QStringList> out;
    for (int i = 0; i < pages.count(); ++i) {
        QStringList texts;
        for (const report::DrawOp& o : pages.page(i).ops)
            if (o.kind == report::DrawOp::Text) texts << o.text;
        out << texts;
    }
    return out;
}
} // namespace raportest
