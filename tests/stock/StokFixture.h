/*
 * Gives the stock tests a ready database: one settings row with the listed switches at 0, fixed
 * precisions, and the stock and order modules built on top. A test saves a card with kart, puts
 * Stok_Ds on it with kartaGit and then posts movements with hareket, which relies on that position
 * unless the row names its own card. All three go through the modules' datasets rather than plain
 * SQL, so what the datasets do on post is part of what is tested. The form flags and precisions
 * are globals shared with the code under test.
 */
#pragma once
// The stock and order data modules on the general fixture, with a settings
// row and the precisions.
#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "documents/trade/D_SiparisU.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "stock/D_StokU.h"
#include "tests/support/GenelDbTest.h"

#include <QDate>
#include <memory>
#include <vector>

namespace stokfx {

inline QString T(const char* s) { return QString::fromUtf8(s); }

class StokTest : public testdb::GenelDbTest {
protected:
    void SetUp() override {
        GenelDbTest::SetUp();
        g->Ayar_Ds.append();
        for (const char* n : {"DVZKUL", "DEPOKUL", "ST_OTOSIP", "STOTONO", "SHOTONO", "BARKOD_KUL", "FATIRS_MUDAHALE",
                              "STOKHR_ALISFYDEG", "STTOPKD"})
            g->Ayar_Ds.fieldByName(QString::fromLatin1(n)).setValue(QStringLiteral("0"));
        g->Ayar_Ds.fieldByName(QStringLiteral("SH_TUTAR_TURU")).setValue(QStringLiteral("1"));
        g->Ayar_Ds.post();
        MiktarHassasiyeti = 3;
        KpbHassasiyeti = 2;
        DvzHassasiyeti = 2;
        FiyatHassasiyeti = 2;
        s = std::make_unique<TD_Stok>();
        sip = std::make_unique<TD_Siparis>();
    }
    void TearDown() override {
        // Both modules go before the base TearDown, in the reverse order of their creation.
        sip.reset();
        s.reset();
        // These globals outlive the fixture, so a flag left on by one test would change how the
        // next one saves.
        stok::formlar() = {};
        StokKartAcik = StokHrFormAcik = false;
        FaturaFormuAktif = IrsaliyeFormAcik = false;
        GenelDbTest::TearDown();
    }

    // A saved card through Stok_Ds; the values are (column, value) pairs.
    using Degerler = std::vector<std::pair<const char*, QVariant>>;
    // Returns the new key, read back after the post. A null kod leaves STOKKODU unset, so v can
    // supply it; v is written last and overrides kod and ad.
    double kart(const char* kod, const char* ad, const Degerler& v = {}) {
        TZtAdQuery& k = s->Stok_Ds;
        if (!k.active()) k.open();
        k.append();
        if (kod) f(k, "STOKKODU").setValue(T(kod));
        f(k, "CINSI").setValue(T(ad));
        for (const auto& [n, x] : v) f(k, n).setValue(x);
        k.post();
        return f(k, "BLSTKODU").asFloat();
    }
    // Stok_Ds on one card.
    void kartaGit(double key) {
        s->Stok_Ds.close();
        // Format 'f' with 0 decimals writes the key as a whole number. The default format would
        // turn 1234567 into 1.23457e+06 and miss the card.
        s->Stok_Ds.setSql(QStringLiteral("SELECT * FROM STOK WHERE BLSTKODU=") + QString::number(key, 'f', 0));
        s->Stok_Ds.open();
    }
    // A posted movement of the card Stok_Ds stands on.
    void hareket(bool giris, double mik, double fiyat, const QDate& tarih = QDate(2026, 1, 10), const Degerler& v = {}) {
        TZtAdQuery& h = s->StokHr_Ds;
        // Opened once and then left open, so later calls add rows to the same set and the dataset
        // stays on the newest one.
        if (!h.active()) {
            h.setSql(QStringLiteral("SELECT * FROM STOKHR WHERE BLSHKODU IS NULL"));
            h.open();
        }
        h.append();
        f(h, "IS_TURU").setValue(giris ? QStringLiteral("1") : QStringLiteral("0"));
        f(h, "TARIHI").setValue(tarih);
        f(h, "MIKTARI").setValue(mik);
        f(h, "KPB_FIYAT").setValue(fiyat);
        f(h, "KPB_TUTAR").setValue(mik * fiyat);
        // Written after the defaults, so a pair may replace any of them, even the amount computed
        // from quantity and price.
        for (const auto& [n, x] : v) f(h, n).setValue(x);
        h.post();
    }

    std::unique_ptr<TD_Stok> s;
    std::unique_ptr<TD_Siparis> sip;
};

} // namespace stokfx
