/*
 * Sets up the finance modules on a test database and puts the global state back after each test.
 * FinansTest builds the database first, then the default settings, then the modules, and fixes the
 * clock; TearDown undoes this in reverse, with the database last. The two card structs log the
 * calls the rules make, so that a test can check what the screen was asked to do.
 */
#pragma once
// The cash, bank and cheque data modules on the general fixture, with the
// default settings row and the second connection.
#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "tests/support/FinansModulleri.h"
#include "tests/support/GenelDbTest.h"

#include <memory>

namespace finansfx {

// Needed for texts with Turkish letters, which QString::fromLatin1 would garble.
inline QString U(const char* s) { return QString::fromUtf8(s); }

// A card that records what the rules ask of it.
struct SahteKasaHrKarti : IKasaHrKarti {
    QStringList cagrilar;
    bool dovizBos = false, bankaGorunur = false;
    void KHDovizAyar() override { cagrilar << QStringLiteral("KHDovizAyar"); }
    void BankaObjAyar() override { cagrilar << QStringLiteral("BankaObjAyar"); }
    void TransferObjAyar() override { cagrilar << QStringLiteral("TransferObjAyar"); }
    void Odakla(const QString& a) override { cagrilar << QStringLiteral("Odakla:") + a; }
    bool DovizKutusuBos() const override { return dovizBos; }
    bool BankaGrubuGorunur() const override { return bankaGorunur; }
};

struct SahteCekSenKarti : ICekSenKarti {
    QStringList cagrilar;
    void IlkSayfa() override { cagrilar << QStringLiteral("IlkSayfa"); }
    void Odakla(const QString& a) override { cagrilar << QStringLiteral("Odakla:") + a; }
    void DurumDegisti() override { cagrilar << QStringLiteral("DurumDegisti"); }
    void BankaKartiAc() override { cagrilar << QStringLiteral("BankaKartiAc"); }
};

class FinansTest : public testdb::GenelDbTest, protected testdb::FinansModulleri {
protected:
    void SetUp() override {
        GenelDbTest::SetUp();
        varsayilanAyar();
        modulleriKur();
        gorenBagla();
        // The lambda reads bugun at each call, so a test that changes the date moves the clock as
        // well.
        platform::setClock([this] { return QDateTime(bugun, QTime(10, 0)); });
    }
    void TearDown() override {
        modulleriBirak();
        D_Cari = nullptr;
        // These flags are globals and outlive the test object; one left true would change how the
        // rules behave in the next test. The card and form pointers below are cleared for the same
        // reason.
        for (bool* b : {&KasaKartAcik, &KasaHrFAcik, &KasaBankaGirisi, &KasaRaporuAcik, &BankaKartAcik, &BankaHrkKartAcik,
                        &BankaHrkListeAcik, &CekSenKartAcik, &CekSenListeAcik, &CekSenHrkAcik, &CekSenHrkListeAcik,
                        &CiroCozuluyor, &TaksitPlanAcik, &TaksitHrkAcik, &TaksitListesiAcik, &NakliyeKartAcik,
                        &CariHrFormAcik, &FaturaFormuAktif, &CekIslemi, &KasaHrSahipYaziyor, &LocateAktif})
            *b = false;
        SilmeOnayiSor = true;
        KasaKarti = nullptr;
        KasaHrKarti = nullptr;
        BankaKarti = nullptr;
        BankaHrKarti = nullptr;
        CekSenKarti = nullptr;
        TemCekSenKarti = nullptr;
        TemCekSenListesi = nullptr;
        CSValorFormu = nullptr;
        CSBordro = nullptr;
        KasaRaporuBky_T = nullptr;
        CekSenTuru.clear();
        // The installed clock holds a pointer to this fixture, so it must go before the object
        // does.
        platform::setClock({});
        GenelDbTest::TearDown();
    }

    // A bank account written straight into the table.
    void bankaEkle(double kod, const QString& ad, const QString& hesap = QStringLiteral("TL")) {
        calistir(QStringLiteral("INSERT INTO BANKA (BLBKKODU, BANKA_ADI, HESAP_TURU, SUBESI, HESAP_NO) "
                                "VALUES (?, ?, ?, 'Merkez', '123')"),
                 {kod, ad, hesap});
    }
    // Hides the base version that takes a list; a test that needs the list must call it by its
    // qualified name.
    void enjekteHazirla(const QString& tablo) { GenelDbTest::enjekteHazirla({tablo}); }

    QDate bugun{2026, 12, 16};
};

} // namespace finansfx
