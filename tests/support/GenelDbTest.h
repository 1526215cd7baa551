#pragma once
// A fresh year database on the general data module with its settings open,
// the messages recorded and answered (cevaplar in order, then cevap), and
// the small helpers the module fixtures share. Derived fixtures fill the
// settings row and make their own modules after GenelDbTest::SetUp.
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "shell/settings/AyarVarsayilan.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "tests/support/TestDb.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace testdb {

class GenelDbTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZtGenel1 = &genel;
        genel.FOnMessageHook = [this](bool& accept, TMesajHookType, const QString& text, int& result) {
            mesajlar << text;
            accept = true;
            result = cevaplar.isEmpty() ? cevap : cevaplar.takeFirst();
        };
        g = std::make_unique<TD_Genel>();
        D_Genel = g.get();
        yol = freshDatabase(schema::DbKind::Year, dir.path());
        g->Lumora_DB.setParam(QStringLiteral("Database"), yol);
        g->Lumora_DB.connect();
        g->Ayar_Ds.open();
        AktifKullanici = QStringLiteral("ali");
    }
    void TearDown() override {
        if (gorenBaglanti.connected()) gorenBaglanti.disconnect();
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
    // The settings row the program writes for a new year, and its precisions.
    void varsayilanAyar() {
        DefaultAyariYukle(*g, QStringLiteral("/prg/"));
        hassasiyet::Oku(g->Ayar_Ds);
    }
    QVariant sql(const QString& s, const QVariantList& p = {}) { return g->Lumora_DB.scalar(s, p); }
    void calistir(const QString& s, const QVariantList& p = {}) {
        g->Lumora_DB.execute(s, p);
        g->Lumora_DB.Transaction().commitRetaining();
    }
    // A row written straight into the table: the columns with their values,
    // diger replacing a value or adding a column.
    void satirYaz(const QString& tablo, QStringList kolon, QVariantList deger, const std::map<QString, QVariant>& diger) {
        for (const auto& [k, v] : diger) {
            const qsizetype i = kolon.indexOf(k);
            if (i >= 0) deger[i] = v;
            else kolon << k, deger << v;
        }
        calistir(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(tablo, kolon.join(','), QStringList(kolon.size(), QStringLiteral("?")).join(',')),
                 deger);
    }
    int sayi(const QString& tablo, const QString& kosul = QStringLiteral("1=1")) {
        return sql(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tablo, kosul)).toInt();
    }
    static db::Field& f(db::DataSet& d, const char* n) { return d.fieldByName(QString::fromLatin1(n)); }

    // A second attachment, which sees only what was committed.
    void gorenBagla() {
        gorenBaglanti.setParam(QStringLiteral("Database"), yol);
        gorenBaglanti.connect();
    }
    QVariant kaliciDeger(const QString& s) {
        db::Transaction tr(gorenBaglanti);
        tr.start();
        const QVariant v = gorenBaglanti.scalar(s, {}, &tr);
        tr.commit();
        return v;
    }
    int kalici(const QString& tablo, const QString& kosul = QStringLiteral("1=1")) {
        return kaliciDeger(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tablo, kosul)).toInt();
    }

    // The next write into one of the tables fails in the engine while
    // T_ENJEKTE holds its row.
    void enjekteHazirla(const QStringList& tablolar) {
        calistir(QStringLiteral("CREATE TABLE T_ENJEKTE (TABLO VARCHAR(31))"));
        calistir(QStringLiteral("CREATE EXCEPTION T_ENJEKTE_HATA 'enjekte edilen hata'"));
        for (const QString& t : tablolar)
            calistir(QStringLiteral("CREATE TRIGGER T_ENJEKTE_%1 FOR %1 BEFORE INSERT OR UPDATE OR DELETE AS "
                                    "BEGIN IF (EXISTS(SELECT 1 FROM T_ENJEKTE WHERE TABLO = '%1')) THEN "
                                    "EXCEPTION T_ENJEKTE_HATA; END")
                         .arg(t));
    }
    void enjekte(const QString& tablo, bool acik) {
        if (acik) calistir(QStringLiteral("INSERT INTO T_ENJEKTE (TABLO) VALUES (?)"), {tablo});
        else calistir(QStringLiteral("DELETE FROM T_ENJEKTE"));
    }

    QTemporaryDir dir;
    TZtTessaroGenelCmp genel;
    std::unique_ptr<TD_Genel> g;
    db::Connection gorenBaglanti;
    QString yol;
    QStringList mesajlar;
    QList<int> cevaplar;  // answers in order, then cevap
    int cevap = mrYes;
};

} // namespace testdb
