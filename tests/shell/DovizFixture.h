#pragma once
// A fresh year database on the general data module, with a settings row
// and the messages answered and recorded.
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "shell/D_Genel.h"
#include "shell/Doviz.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/TestDb.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace dovizfx {

class GenelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZtGenel1 = &genel;
        genel.FOnMessageHook = testdb::mesajKaydi(mesajlar, &cevap);
        g = std::make_unique<TD_Genel>();
        D_Genel = g.get();
        yol = testdb::freshDatabase(schema::DbKind::Year, dir.path());
        g->Lumora_DB.setParam(QStringLiteral("Database"), yol);
        g->Lumora_DB.connect();
        g->Ayar_Ds.open();
        g->Ayar_Ds.append();
        g->Ayar_Ds.fieldByName(QStringLiteral("DVZKUL")).setValue(QStringLiteral("1"));
        g->Ayar_Ds.post();
        AktifKullanici = QStringLiteral("ali");
    }
    void TearDown() override {
        doviz::formlar() = {};
        DovizKartiAcik = KurGirisiAcik = KurIndirmeAcik = false;
        YeniKurSimgesi.clear();
        g.reset();
        ZtGenel1 = nullptr;
        AktifKullanici.clear();
    }
    void ayar(const char* n, const QVariant& v) {
        g->Ayar_Ds.edit();
        g->Ayar_Ds.fieldByName(QString::fromLatin1(n)).setValue(v);
        g->Ayar_Ds.post();
    }
    // A currency through Doviz_Ds.
    void doviz(const char* simge, const char* ad, double alis = 0, double satis = 0, int hassas = 3) {
        TZtAdQuery& d = g->Doviz_Ds;
        if (!d.active()) d.open();
        d.append();
        d.fieldByName(QStringLiteral("SIMGE")).setValue(QString::fromUtf8(simge));
        d.fieldByName(QStringLiteral("DOVIZ")).setValue(QString::fromUtf8(ad));
        if (alis > 0) d.fieldByName(QStringLiteral("ALIS")).setValue(alis);
        if (satis > 0) d.fieldByName(QStringLiteral("SATIS")).setValue(satis);
        d.fieldByName(QStringLiteral("KUR_HASSASIYET")).setValue(hassas);
        d.post();
    }
    QVariant sql(const QString& s, const QVariantList& p = {}) { return g->Lumora_DB.scalar(s, p); }
    // ALIS of DOVIZ for a symbol, read from the database.
    double alis(const char* simge) {
        return sql(QStringLiteral("SELECT ALIS FROM DOVIZ WHERE SIMGE=?"), {QString::fromUtf8(simge)}).toDouble();
    }
    QTemporaryDir dir;
    TZtTessaroGenelCmp genel;
    std::unique_ptr<TD_Genel> g;
    QString yol;
    QStringList mesajlar;
    int cevap = mrYes;
};

} // namespace dovizfx
