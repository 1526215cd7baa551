#pragma once
// A staff member signed in: staff 5 of a fresh company database in Klasor,
// with the rights given ("1" or empty per column of PERSONEL_YETKI), as
// Kullanici. For fixtures whose binary links the company module.
#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "tests/support/TestDb.h"

#include <QStringList>
#include <initializer_list>
#include <utility>

namespace testdb {

inline void personelOturumu(const QString& Klasor, const QString& Kullanici,
                            std::initializer_list<std::pair<const char*, const char*>> Yetkiler) {
    TZtAdConnection& s = D_Sirket->Sirket_DB;
    s.setParam(QStringLiteral("Database"), freshDatabase(schema::DbKind::Company, Klasor));
    s.connect();
    QStringList kolonlar{QStringLiteral("BLPYKODU"), QStringLiteral("BLPRKODU")};
    QVariantList degerler{1, 5};
    for (const auto& [k, v] : Yetkiler) {
        kolonlar << QString::fromLatin1(k);
        degerler << QString::fromLatin1(v);
    }
    s.execute(QStringLiteral("INSERT INTO PERSONEL_YETKI (%1) VALUES (%2)")
                  .arg(kolonlar.join(QLatin1Char(',')), QStringList(kolonlar.size(), QStringLiteral("?")).join(QLatin1Char(','))),
              degerler);
    s.Transaction().commitRetaining();
    D_Sirket->PerYetki_DS.paramByName(QStringLiteral("BLPRKODU")).setValue(5);
    D_Sirket->PerYetki_DS.open();
    AktifKullanici = Kullanici;
}

} // namespace testdb
