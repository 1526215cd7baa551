/*
 * Sets up the data modules over the test database with one settings row and gives the derived
 * tests two ways to make data. Cards go through Cari_Ds and so through its rules, while movements
 * are inserted by SQL and bypass the rules of CariHr_Ds. The settings row is posted before the
 * modules are built, and the modules go before the global state is reset and the database is torn
 * down.
 */
#pragma once
// The current-account, cash, bank and cheque data modules on the general
// fixture, with a settings row.
#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "documents/common/EFaturaMukellef.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/MesajF.h"
#include "tests/support/FinansModulleri.h"
#include "tests/support/GenelDbTest.h"

#include <map>
#include <memory>

namespace carifx {

class CariTest : public testdb::GenelDbTest, protected testdb::FinansModulleri {
protected:
    void SetUp() override {
        GenelDbTest::SetUp();
        g->Ayar_Ds.append();
        g->Ayar_Ds.fieldByName(QStringLiteral("DVZKUL")).setValue(QStringLiteral("0"));
        g->Ayar_Ds.fieldByName(QStringLiteral("PARA_SIMGE")).setValue(QStringLiteral("TL"));
        g->Ayar_Ds.post();
        // The rounding in the tests counts on two decimals, as when 100.004 is summed as 100.
        KpbHassasiyeti = DvzHassasiyeti = 2;
        modulleriKur();
    }
    void TearDown() override {
        modulleriBirak();
        // These flags, and the pointers and handlers below, are global and outlive a test, so a
        // value left set would change the rules the next test meets.
        for (bool* b : {&CariKartAcik, &CekIslemi, &TopluCariHrAcik, &BakiyeAcik, &CarHarRapAcik, &BakiyeHrkAcik,
                        &OzelRaporBasiliyor, &ValorFormAcik, &CekSenHrkAcik,
                        &CekSenKartAcik, &TaksitHrkAcik, &TaksitListesiAcik, &TaksitPlanAcik, &BankaHrkAcik,
                        &FaturaFormuAktif, &IrsaliyeFormAcik, &NakliyeKartAcik, &CariHrFormAcik, &EFaturaKullan, &EArsivKullan})
            *b = false;
        K_CariF = nullptr;
        K_CariHrkF = nullptr;
        K_CalismaYilDvF = K_ExcelCariF = nullptr;
        CSValorFormu = nullptr;
        EskiOdenenTaksit = -1;
        SilinenHrKodu = 0;
        // The tests' handlers capture their local variables by reference and must not outlive
        // them.
        CariHrDiyaloglari = {};
        TD_CekSen::VarsayilanGecikmeCezasi = nullptr;
        GenelDbTest::TearDown();
    }
    // Every draw from the generator fails from now on; the others still work.
    void uretecBoz(const char* ad) {
        calistir(QStringLiteral(
                     "CREATE OR ALTER PROCEDURE SP_GEN_ID (GEN_NAME VARCHAR(32), \"INCREMENT\" INTEGER = 1, DONGU INTEGER = 1) "
                     "RETURNS (GEN_VALUE BIGINT) AS BEGIN IF (UPPER(TRIM(GEN_NAME)) = '%1') THEN EXCEPTION E_GEN_NAME; "
                     "EXECUTE STATEMENT 'SELECT GEN_ID(' || TRIM(GEN_NAME) || ', ' || COALESCE(\"INCREMENT\", 1) || ') FROM "
                     "RDB$DATABASE' INTO :GEN_VALUE; SUSPEND; END")
                     .arg(QString::fromLatin1(ad)));
    }
    // A card through Cari_Ds, posted; its key.
    double kart(const QString& kod, const QString& unvan, const std::map<QString, QVariant>& diger = {}) {
        TZtAdQuery& d = c->Cari_Ds;
        if (!d.active()) d.open();
        d.append();
        // An empty code or title leaves the field as append() set it.
        if (!kod.isEmpty()) f(d, "CARIKODU").setValue(kod);
        if (!unvan.isEmpty()) f(d, "UNVANI").setValue(unvan);
        for (const auto& [n, v] : diger) d.fieldByName(n).setValue(v);
        d.post();
        return f(d, "BLCRKODU").asFloat();
    }
    // A movement written straight into the table.
    void hareket(double cari, const char* turu, double tutar, const std::map<QString, QVariant>& diger = {}) {
        // Static, so keys keep rising across the tests of one run. The first is 1001, above the
        // 501 and 502 that a test sets by hand.
        static int n = 1000;
        QStringList kolon = {"BLCHKODU", "BLCRKODU", "TUTAR_TURU", "TUTAR", "IS_TURU", "TARIHI", "KPB_BTUT", "KPB_ATUT",
                             "TAKSIT", "ODEDI"};
        const bool borc = QString::fromLatin1(turu) == "1";
        // Same order as kolon. The tests rely on diger replacing these defaults, for example
        // TAKSIT or the key itself.
        QVariantList deger = {++n, cari, QString::fromLatin1(turu), tutar, QStringLiteral("Evrak"), QDate(2026, 1, 1),
                              borc ? tutar : 0.0, borc ? 0.0 : tutar, QStringLiteral("0"), QStringLiteral("1")};
        satirYaz(QStringLiteral("CARIHR"), kolon, deger, diger);
    }

    // A reference to the pointer, not to the module, so it is already valid before modulleriKur()
    // fills it.
    std::unique_ptr<TD_Cari>& c = cari;
    std::unique_ptr<TD_CekSen>& cekSen = cek;
};

} // namespace carifx
