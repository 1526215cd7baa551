/*
 * Gives the invoice tests a ready engine and short helpers for building, saving and reloading an
 * invoice. A typical path is yeni for the header, satir for its lines and kaydet to total and
 * post; yukle opens a stored invoice instead. The helpers work on the engine's own datasets, so
 * its field and post handlers run as they do for a form. The engine also depends on global flags,
 * pointers and service hooks, which outlive a test object and are therefore put back in TearDown.
 */
#pragma once
// The invoice data module on the general fixture with the real
// current-account, stock, cash, bank and cheque modules, the default
// settings row, the engine's "today" from the test's clock and the second
// connection.
#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "documents/common/EFaturaMukellef.h"
#include "documents/invoice/D_FaturaU.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/GrupKaynaklari.h"
#include "shell/mainwindow/ModGlobal.h"
#include "stock/D_StokU.h"
#include "tests/support/FinansModulleri.h"
#include "tests/support/GenelDbTest.h"

#include <map>
#include <memory>

namespace faturafx {

// Needed for literals with Turkish letters, which take two bytes in UTF-8; a Latin-1 conversion
// would make two wrong characters of each.
inline QString U(const char* s) { return QString::fromUtf8(s); }

// A form that records what the engine asks of it.
struct KayitliForm : IFaturaFormu {
    // Calls in the order they came, as a name with its argument, such as Aciklamaduzenle:1.
    QStringList cagrilar;
    bool gorunur = true;
    QString kolon;  // the line grid's selected column
    bool BaslikGorunur() const override { return gorunur; }
    QString SeciliKolon() const override { return kolon; }
    void Odakla(const QString& k) override { cagrilar << QStringLiteral("Odakla:") + k; }
    void DBComboGRUBUExit() override { cagrilar << QStringLiteral("DBComboGRUBUExit"); }
    void Aciklamaduzenle(int d) override { cagrilar << QStringLiteral("Aciklamaduzenle:%1").arg(d); }
    void FatButonayarla(int d) override { cagrilar << QStringLiteral("FatButonayarla:%1").arg(d); }
    void FatDuzenle() override { cagrilar << QStringLiteral("FatDuzenle"); }
    // The flag is written as a number, so hiding a tab reads Gorunur:TabEFat_SGK=0.
    void KontrolGorunur(const QString& k, bool g) override { cagrilar << QStringLiteral("Gorunur:%1=%2").arg(k).arg(int(g)); }
};

class FaturaTest : public testdb::GenelDbTest, protected testdb::FinansModulleri {
protected:
    // The order counts: the database first, then settings and clock, then the modules that may
    // read them. The invoice module is created after the finance and stock modules.
    void SetUp() override {
        GenelDbTest::SetUp();
        varsayilanAyar();
        ayar("DVZKUL", QStringLiteral("0"));
        ayar("PARA_SIMGE", QStringLiteral("TL"));
        // The lambda reads bugun at each call, so a test can change the day midway. It holds this,
        // which is why TearDown must remove it.
        platform::setClock([this] { return QDateTime(bugun, QTime(10, 0)); });
        modulleriKur();
        stok = std::make_unique<TD_Stok>();
        fatura = std::make_unique<TD_Fatura>();
        gorenBagla();
    }
    // Undoes SetUp backwards: the invoice module goes before the stock and finance modules, and
    // the base comes last.
    void TearDown() override {
        fatura.reset();
        stok.reset();
        modulleriBirak();
        for (bool* b : {&FaturaFormuAktif, &IrsaliyeFormAcik, &CariHrFormAcik, &EFaturaKullan, &LocateAktif,
                        &HareketlerYaziliyor, &SeriGirisAktif, &KopyaFisVar, &NakliyeFaturalama, &DuzenlemeKaydedildi,
                        &AlisTarafi, &FaturaYaziliyor, &YetkiliGiris})
            *b = false;
        // The resting value here is true, unlike the flags in the loop above.
        SilmeOnayiSor = true;
        K_FaturaF = nullptr;
        FaturaEBelge = {};
        FaturaBaglari = {};
        FatDurum = 0;
        KopyaKaynak.clear();
        AcilacakFaturaKodu = 0;
        FaturaYuklu = 0;
        SatirSayaci = 0;
        EskiFaturaDegerleri = {};
        PazUrunMatrahi = PazIscilikMatrahi = 0;
        CekSenTuru.clear();
        platform::setClock({});
        GenelDbTest::TearDown();
    }

    db::DataSet& h() { return fatura->Fatura_Ds; }

    // Writes an account and returns its key. The counter is static, so keys start at 501 and go on
    // rising across the tests of one run; do not rely on a fixed key. Extra columns can be handed
    // over in diger.
    double hesap(const QString& kod, const QString& unvan, const std::map<QString, QVariant>& diger = {}) {
        static int n = 500;
        QStringList kolon{"BLCRKODU", "CARIKODU", "UNVANI", "ADI", "SOYADI", "GRUBU", "DVZKUL"};
        QVariantList deger{++n, kod, unvan, QStringLiteral("Ali"), QStringLiteral("Veli"), QStringLiteral("G1"),
                           QStringLiteral("0")};
        satirYaz(QStringLiteral("CARI"), kolon, deger, diger);
        return n;
    }
    // Counts on its own from 701, also across tests.
    double stokKarti(const QString& kod, const QString& ad) {
        static int n = 700;
        calistir(QStringLiteral("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI, BIRIMI, DVZKUL, DEPOKUL) "
                                "VALUES (?, ?, ?, 'Adet', '0', '0')"),
                 {++n, kod, ad});
        return n;
    }
    void kasaEkle(const QString& ad) {
        calistir(QStringLiteral("INSERT INTO KASA (BLKSKODU, KASA_ADI, YETKILISI) VALUES (GEN_ID(KASA_GEN, 1), ?, 'X')"),
                 {ad});
    }
    // The header dataset opened on no invoice, then a new invoice of the kind.
    void yeni(int durum, double cariKodu = 0) {
        // Both globals are set before the insert, so handlers that run during it already see the
        // kind. Kinds 1, 3 and 4 count as the purchase side.
        FatDurum = durum;
        AlisTarafi = durum == 1 || durum == 3 || durum == 4;
        if (!h().active()) {
            h().close();
            // No invoice is meant to have key -1, so the header opens empty. A header already open
            // is kept and simply gets another insert.
            fatura->Fatura_Ds.setSql(QStringLiteral("SELECT * FROM FATURA WHERE BLFTKODU=-1"));
            h().open();
        }
        h().insert();
        if (cariKodu > 0) hesabaBagla(cariKodu);
    }
    // The key must belong to a stored account, since its code and title are read back from CARI.
    void hesabaBagla(double cariKodu) {
        f(h(), "BLCRKODU").setValue(cariKodu);
        f(h(), "CARIKODU").setValue(sql(QStringLiteral("SELECT CARIKODU FROM CARI WHERE BLCRKODU=?"), {cariKodu}));
        f(h(), "UNVANI").setValue(sql(QStringLiteral("SELECT UNVANI FROM CARI WHERE BLCRKODU=?"), {cariKodu}));
        f(h(), "CRDVZKUL").setValue(QStringLiteral("0"));
        f(h(), "DVZKUL").setValue(QStringLiteral("0"));
        f(h(), "KPBDVZ_CR").setValue(QStringLiteral("1"));
        f(h(), "KPBDVZ_ST").setValue(QStringLiteral("1"));
    }
    // A line of the working set (the engine gives it the next sequence key).
    void satir(double stokKodu, double miktar, double fiyat, double kdv = 20, const QString& cinsi = {}) {
        db::DataSet& l = fatura->FaturaHr_T;
        l.append();
        // A key of 0 or less is stored as -1, which marks a line without a stock card.
        f(l, "BLSTKODU").setValue(stokKodu > 0 ? stokKodu : -1.0);
        if (stokKodu > 0) {
            f(l, "STOKKODU").setValue(sql(QStringLiteral("SELECT STOKKODU FROM STOK WHERE BLSTKODU=?"), {stokKodu}));
            f(l, "CINSI").setValue(sql(QStringLiteral("SELECT CINSI FROM STOK WHERE BLSTKODU=?"), {stokKodu}));
        }
        // The default argument is a null string and keeps the card's name; an empty but non-null
        // string would overwrite it.
        if (!cinsi.isNull()) f(l, "CINSI").setValue(cinsi);
        f(l, "MIKTARI").setValue(miktar);
        f(l, "KPB_FIYAT").setValue(fiyat);
        f(l, "KDV_ORANI").setValue(kdv);
        f(l, "BIRIMI").setValue(QStringLiteral("Adet"));
        l.post();
    }
    // Recalculates and posts; false when the save was refused silently.
    bool kaydet() {
        fatura->FaturaHareketTopla();
        return kaydetHesapsiz();
    }
    // Only a silent refusal becomes false. Other exceptions, such as an injected write failure,
    // pass through to the test.
    bool kaydetHesapsiz() {
        try {
            h().post();
            return true;
        } catch (const db::SilentAbort&) {
            return false;
        }
    }
    // Reopens the header on a stored invoice.
    void yukle(double kod) {
        h().close();
        // Format 'f' with 0 decimals writes the key as a plain whole number, without an exponent.
        fatura->Fatura_Ds.setSql(QStringLiteral("SELECT * FROM FATURA WHERE BLFTKODU=%1").arg(kod, 0, 'f', 0));
        h().open();
    }

    std::unique_ptr<TD_Stok> stok;
    std::unique_ptr<TD_Fatura> fatura;
    // The engine's today; a test that needs another day sets it before the step that reads the
    // date.
    QDate bugun{2026, 12, 16};
};

} // namespace faturafx
