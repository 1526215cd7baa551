/*
 * Prepares a settings row with DVZKUL set to 1 on top of the general database fixture and puts
 * back the globals that currency tests change. Tests add currencies through the dataset with
 * doviz() and check stored rates with alis(), which queries the table directly. Setup runs base
 * first, teardown runs base last.
 */
#pragma once
// The general fixture with a settings row that uses currencies.
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "tests/support/GenelDbTest.h"

namespace dovizfx {

class GenelTest : public testdb::GenelDbTest {
protected:
    void SetUp() override {
        GenelDbTest::SetUp();
        g->Ayar_Ds.append();
        g->Ayar_Ds.fieldByName(QStringLiteral("DVZKUL")).setValue(QStringLiteral("1"));
        g->Ayar_Ds.post();
    }
    void TearDown() override {
        // The form hooks often hold lambdas that capture a test's locals by reference, so they
        // must be gone before the next test runs.
        doviz::formlar() = {};
        DovizKartiAcik = KurGirisiAcik = KurIndirmeAcik = false;
        YeniKurSimgesi.clear();
        GenelDbTest::TearDown();
    }
    // A currency through Doviz_Ds.
    void doviz(const char* simge, const char* ad, double alis = 0, double satis = 0, int hassas = 3) {
        TZtAdQuery& d = g->Doviz_Ds;
        if (!d.active()) d.open();
        d.append();
        d.fieldByName(QStringLiteral("SIMGE")).setValue(QString::fromUtf8(simge));
        d.fieldByName(QStringLiteral("DOVIZ")).setValue(QString::fromUtf8(ad));
        // Rates of zero or less stay unset, so the default arguments give a currency without
        // positive rates.
        if (alis > 0) d.fieldByName(QStringLiteral("ALIS")).setValue(alis);
        if (satis > 0) d.fieldByName(QStringLiteral("SATIS")).setValue(satis);
        d.fieldByName(QStringLiteral("KUR_HASSASIYET")).setValue(hassas);
        d.post();
    }
    // ALIS of DOVIZ for a symbol, read from the database.
    double alis(const char* simge) {
        return sql(QStringLiteral("SELECT ALIS FROM DOVIZ WHERE SIMGE=?"), {QString::fromUtf8(simge)}).toDouble();
    }
};

} // namespace dovizfx
