#pragma once
// A scratch year database for the benchmarks that fill it with many rows:
// no forced writes while it is filled and read, the general module on it
// and a settings row with currencies off and the local money's symbol
// (ParaSimge; left unset when empty).
#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "platform/db/ServiceManager.h"
#include "shell/generaldata/D_Genel.h"
#include "tests/support/TestDb.h"

#include <QTemporaryDir>
#include <memory>

namespace bench {

struct YilOrtami {
    QTemporaryDir dir;
    TZtTessaroGenelCmp genel;
    std::unique_ptr<TD_Genel> g;
    explicit YilOrtami(const QString& ParaSimge = QStringLiteral("TL")) {
        ZtGenel1 = &genel;
        g = std::make_unique<TD_Genel>();
        D_Genel = g.get();
        const QString yol = testdb::freshDatabase(schema::DbKind::Year, dir.path());
        {
            db::ServiceManager sm;
            sm.attach();
            sm.setForcedWrites(yol, false);
        }
        g->Lumora_DB.setParam(QStringLiteral("Database"), yol);
        g->Lumora_DB.connect();
        g->Ayar_Ds.open();
        g->Ayar_Ds.append();
        g->Ayar_Ds.fieldByName(QStringLiteral("DVZKUL")).setValue(QStringLiteral("0"));
        if (!ParaSimge.isEmpty()) g->Ayar_Ds.fieldByName(QStringLiteral("PARA_SIMGE")).setValue(ParaSimge);
        g->Ayar_Ds.post();
    }
    ~YilOrtami() {
        g.reset();
        D_Genel = nullptr;
        if (ZtGenel1 == &genel) ZtGenel1 = nullptr;
    }
    YilOrtami(const YilOrtami&) = delete;
    YilOrtami& operator=(const YilOrtami&) = delete;
};

} // namespace bench
