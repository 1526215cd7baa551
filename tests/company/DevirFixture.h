/*
 * Builds real database files in a temporary folder and points the program's globals at them, so
 * that a carry-over can run against a whole company. SetUp goes from the company to its year, then
 * to the general module on that year's files, and last to the modules and steps that work on them.
 * Tests write source rows with satir or calistir and change settings with ayar, then read the
 * target year through yeni. Messages land in mesajlar and take their answers from cevaplar.
 */
#pragma once
// A company "ACME" with its working year 2025 (fresh year and picture
// databases in Data/ACME/2025), the general data module on that year as
// the login leaves it, the account, cash, bank and cheque modules, and the
// carry-over steps registered: the ground of a new working year run.
#include "accounts/CariDevir.h"
#include "accounts/D_CariU.h"
#include "finance/FinansDevir.h"
#include "stock/D_StokU.h"
#include "stock/StokDevir.h"
#include "company/D_Sirket.h"
#include "company/K_CalismaYilDvU.h"
#include "company/K_PasswordU.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/settings/AyarVarsayilan.h"
#include "tests/support/FinansModulleri.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/TestDb.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace devirfx {

inline QString U(const char* t) { return QString::fromUtf8(t); }

class DevirTest : public ::testing::Test, protected testdb::FinansModulleri {
protected:
    void SetUp() override {
        ZtGenel1 = &genel;
        // Each message takes the next queued answer, and mrYes once the queue is empty. With a
        // single mrNo in cevaplar the first message gets mrNo and the second mrYes.
        genel.FOnMessageHook = [this](bool& accept, TMesajHookType, const QString& text, int& result) {
            mesajlar << text;
            accept = true;
            result = cevaplar.isEmpty() ? mrYes : cevaplar.takeFirst();
        };
        s = std::make_unique<TD_Sirket>();
        D_Sirket = s.get();
        s->VeriDizini = dir.filePath(QStringLiteral("Data/"));
        QDir().mkpath(s->VeriDizini);
        s->Sirket_DB.setParam(QStringLiteral("Database"),
                              testdb::freshDatabase(schema::DbKind::Company, s->VeriDizini, QStringLiteral("SIRKET.FDB")));
        s->Sirket_DB.connect();
        s->Sirket_Ds.setSql(QStringLiteral("SELECT * FROM SIRKET ORDER BY BLSIRKETKODU"));
        s->Sirket_Ds.open();
        auto& d = s->Sirket_Ds;
        d.append();
        for (const char* n : {"KISAAD", "TICARIUNVAN", "ILI", "ILCESI", "TEL1"}) d.fieldByName(QString::fromLatin1(n)).setValue(QStringLiteral("ACME"));
        d.fieldByName(QStringLiteral("SIRKETKODU")).setValue(QStringLiteral("ACME"));
        d.post();
        // Creates the files that the general module connects to below, so it has to come before
        // those connects.
        yilEkle(2025);
        kaynak = s->VeriDizini + QStringLiteral("ACME/2025");

        g = std::make_unique<TD_Genel>();
        D_Genel = g.get();
        g->Lumora_DB.setParam(QStringLiteral("Database"), kaynak + QStringLiteral("/LUMORA.FDB"));
        g->Resim_DB.setParam(QStringLiteral("Database"), kaynak + QStringLiteral("/RESIM.FDB"));
        g->Lumora_DB.connect();
        g->Resim_DB.connect();
        g->Ayar_Ds.open();
        // The defaults go in before the currency symbol, so that they cannot overwrite it, and the
        // precision settings are read only when both are in place.
        DefaultAyariYukle(*g, QStringLiteral("/prg/"));
        ayar("PARA_SIMGE", QStringLiteral("TL"));
        hassasiyet::Oku(g->Ayar_Ds);
        AktifKullanici = QStringLiteral("Yetkili");
        SeciliCalismaYili = 2025;
        SirketVeriYolu = kaynak;

        TGirisOrtami& o = GirisOrtami;
        o.Genel = ZtGenel1;
        o.Lumora_DB = &g->Lumora_DB;
        o.Resim_DB = &g->Resim_DB;
        // The hooks look up D_Genel when they are called, so it must stay set while GirisOrtami is
        // in use.
        o.BaglantiKes = [](TZtAdConnection& c) { D_Genel->BaglantiKes(c); };
        o.AyarlariAc = [] {
            D_Genel->Ayar_Ds.close();
            D_Genel->Ayar_Ds.open();
            return !D_Genel->Ayar_Ds.isEmpty();
        };
        o.HassasiyetAyarla = [] { hassasiyet::Oku(D_Genel->Ayar_Ds); };
        modulleriKur();
        stok = std::make_unique<TD_Stok>();
        CariDevirAdimlariKaydet();
        StokDevirAdimlariKaydet();
        FinansDevirAdimlariKaydet();
    }
    void TearDown() override {
        DevirAdimArasi = nullptr;
        // The modules go before g, which owns the year's connections. The globals are cleared as
        // well, so that the next test does not start with a pointer to a destroyed module.
        stok.reset();
        modulleriBirak();
        g.reset();
        D_Genel = nullptr;
        s.reset();
        D_Sirket = nullptr;
        GirisOrtami = TGirisOrtami{};
        ZtGenel1 = nullptr;
        AktifKullanici.clear();
        SeciliCalismaYili = 0;
        SirketVeriYolu.clear();
    }

    // A year row and its two fresh databases.
    void yilEkle(int yil) {
        const QString k = s->VeriDizini + QStringLiteral("ACME/") + QString::number(yil);
        QDir().mkpath(k);
        testdb::freshDatabase(schema::DbKind::Year, k, QStringLiteral("LUMORA.FDB"));
        testdb::freshDatabase(schema::DbKind::Picture, k, QStringLiteral("RESIM.FDB"));
        auto& y = s->SYil_Ds;
        y.append();
        y.fieldByName(QStringLiteral("CYILI")).setValue(yil);
        y.post();
    }

    // Needs Ayar_Ds open on its row. The commit makes the value visible to other connections,
    // while the retaining form keeps the transaction's context for datasets already open.
    void ayar(const char* n, const QVariant& v) {
        g->Ayar_Ds.edit();
        g->Ayar_Ds.fieldByName(QString::fromLatin1(n)).setValue(v);
        g->Ayar_Ds.post();
        g->Lumora_DB.Transaction().commitRetaining();
    }
    void calistir(const QString& sql, const QVariantList& p = {}) {
        g->Lumora_DB.execute(sql, p);
        g->Lumora_DB.Transaction().commitRetaining();
    }
    QVariant sql(const QString& q, const QVariantList& p = {}) { return g->Lumora_DB.scalar(q, p); }

    // A row written straight into a table of the source year.
    void satir(const QString& tablo, const std::map<QString, QVariant>& alanlar) {
        // Names and values are collected in one pass, so each column keeps its own parameter. {B:
        // 2, A: 1} comes out in key order as (A,B) VALUES (?,?) with 1 and 2. Only the values are
        // bound; the names go into the text as given.
        QStringList k;
        QVariantList v;
        for (const auto& [a, d] : alanlar) k << a, v << d;
        calistir(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(tablo, k.join(','), QStringList(k.size(), QStringLiteral("?")).join(',')),
                 v);
    }

    // The new year's database, opened apart (after the run).
    struct Yeni {
        db::Connection c;
        QVariant operator()(const QString& q, const QVariantList& p = {}) { return c.scalar(q, p); }
        int sayi(const QString& t, const QString& w = QStringLiteral("1=1")) {
            return c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(t, w)).toInt();
        }
    };
    // The file must exist already: SetUp makes 2025 only, so 2026 can be opened only once
    // something has created it. Being a separate connection, it sees committed rows only.
    std::unique_ptr<Yeni> yeni(int yil = 2026, const char* dosya = "LUMORA.FDB") {
        auto y = std::make_unique<Yeni>();
        y->c.setParam(QStringLiteral("Database"),
                      s->VeriDizini + QStringLiteral("ACME/") + QString::number(yil) + QLatin1Char('/') + QLatin1String(dosya));
        y->c.connect();
        return y;
    }
    int yilSayisi() { return s->Sirket_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM SIRKET_YIL")).toInt(); }

    // Declared ahead of the module pointers and so destroyed after them; its destructor deletes
    // the database files.
    QTemporaryDir dir;
    TZtTessaroGenelCmp genel;
    std::unique_ptr<TD_Sirket> s;
    std::unique_ptr<TD_Genel> g;
    std::unique_ptr<TD_Stok> stok;
    QString kaynak;
    QStringList mesajlar;
    QList<int> cevaplar;
};

} // namespace devirfx
