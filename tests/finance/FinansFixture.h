#pragma once
// The cash, bank and cheque data modules on a fresh year database, with the
// default settings row, the messages answered and recorded, and a second
// connection that sees only what was committed.
#include "accounts/D_CariU.h"
#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "finance/D_Banka.h"
#include "finance/D_CekSen.h"
#include "finance/D_Kasa.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "shell/AyarVarsayilan.h"
#include "shell/D_Genel.h"
#include "shell/Hassasiyet.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/TestDb.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace finansfx {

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

class FinansTest : public ::testing::Test {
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
        DefaultAyariYukle(*g, QStringLiteral("/prg/"));
        hassasiyet::Oku(g->Ayar_Ds);
        AktifKullanici = QStringLiteral("ali");
        cari = std::make_unique<TD_Cari>();
        kasa = std::make_unique<TD_Kasa>();
        D_Kasa = kasa.get();
        banka = std::make_unique<TD_Banka>();
        D_Banka = banka.get();
        cek = std::make_unique<TD_CekSen>();
        D_CekSen = cek.get();
        gorenBaglanti.setParam(QStringLiteral("Database"), yol);
        gorenBaglanti.connect();
        platform::setClock([this] { return QDateTime(bugun, QTime(10, 0)); });
    }
    void TearDown() override {
        cek.reset();
        banka.reset();
        kasa.reset();
        cari.reset();
        D_Cari = nullptr;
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
        platform::setClock({});
        gorenBaglanti.disconnect();
        g.reset();
        D_Genel = nullptr;
        ZtGenel1 = nullptr;
        AktifKullanici.clear();
    }

    void ayar(const char* n, const QVariant& v) {
        g->Ayar_Ds.edit();
        g->Ayar_Ds.fieldByName(QString::fromLatin1(n)).setValue(v);
        g->Ayar_Ds.post();
    }
    QVariant sql(const QString& s, const QVariantList& p = {}) { return g->Lumora_DB.scalar(s, p); }
    void calistir(const QString& s, const QVariantList& p = {}) {
        g->Lumora_DB.execute(s, p);
        g->Lumora_DB.Transaction().commitRetaining();
    }
    // What a second attachment sees: only committed rows.
    int kalici(const QString& tablo, const QString& kosul = QStringLiteral("1=1")) {
        db::Transaction tr(gorenBaglanti);
        tr.start();
        const int n =
            gorenBaglanti.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tablo, kosul), {}, &tr).toInt();
        tr.commit();
        return n;
    }
    int sayi(const QString& tablo, const QString& kosul = QStringLiteral("1=1")) {
        return sql(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tablo, kosul)).toInt();
    }
    // A bank account written straight into the table.
    void bankaEkle(double kod, const QString& ad, const QString& hesap = QStringLiteral("TL")) {
        calistir(QStringLiteral("INSERT INTO BANKA (BLBKKODU, BANKA_ADI, HESAP_TURU, SUBESI, HESAP_NO) "
                                "VALUES (?, ?, ?, 'Merkez', '123')"),
                 {kod, ad, hesap});
    }
    // The next write into Tablo fails in the engine while T_ENJEKTE has its row.
    void enjekteHazirla(const QString& tablo) {
        g->Lumora_DB.execute(QStringLiteral("CREATE TABLE T_ENJEKTE (TABLO VARCHAR(31))"));
        g->Lumora_DB.Transaction().commitRetaining();
        g->Lumora_DB.execute(QStringLiteral("CREATE EXCEPTION T_ENJEKTE_HATA 'enjekte edilen hata'"));
        g->Lumora_DB.Transaction().commitRetaining();
        g->Lumora_DB.execute(QStringLiteral("CREATE TRIGGER T_ENJEKTE_%1 FOR %1 BEFORE INSERT OR UPDATE OR DELETE AS "
                                            "BEGIN IF (EXISTS(SELECT 1 FROM T_ENJEKTE WHERE TABLO = '%1')) THEN "
                                            "EXCEPTION T_ENJEKTE_HATA; END")
                                 .arg(tablo));
        g->Lumora_DB.Transaction().commitRetaining();
    }
    void enjekte(const QString& tablo, bool acik) {
        if (acik) calistir(QStringLiteral("INSERT INTO T_ENJEKTE (TABLO) VALUES (?)"), {tablo});
        else calistir(QStringLiteral("DELETE FROM T_ENJEKTE"));
    }
    db::Field& f(db::DataSet& ds, const char* n) { return ds.fieldByName(QString::fromLatin1(n)); }

    QTemporaryDir dir;
    TZtTessaroGenelCmp genel;
    std::unique_ptr<TD_Genel> g;
    std::unique_ptr<TD_Cari> cari;
    std::unique_ptr<TD_Kasa> kasa;
    std::unique_ptr<TD_Banka> banka;
    std::unique_ptr<TD_CekSen> cek;
    db::Connection gorenBaglanti;
    QString yol;
    QStringList mesajlar;
    int cevap = mrYes;
    QDate bugun{2026, 12, 16};
};

} // namespace finansfx
