/*
 * Gives the custom field tests a definition object bound to the year database and short ways to
 * add categories and fields through its datasets. A test calls ayar first, then kategori, then
 * alan, which adds to the category that is current. Posting a field also alters the tables, so
 * kolon can ask the database whether the column is there.
 */
#pragma once
// A year database with custom fields on GRUP, GRUP_ALT carrying the same
// columns; the definitions driven through their datasets as the form does.
#include "accessories/OzelAlanTanim.h"
#include "tests/support/GenelDbTest.h"

namespace testoa {

// The names are bound as values and compared with the system table as they stand, so they must be
// given in the upper case in which unquoted names are stored.
inline bool kolonVar(TD_Genel& g, const QString& tablo, const QString& kolon) {
    return g.Lumora_DB
               .scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME=? "
                                      "AND RDB$FIELD_NAME=?"),
                       {tablo, kolon})
               .toInt() > 0;
}

class OzelAlanDb : public testdb::GenelDbTest {
protected:
    void SetUp() override {
        GenelDbTest::SetUp();
        genel.DBCollate.clear();
    }
    // The definition rules bound as the settings button binds them.
    std::unique_ptr<TOzelAlanAyarVeri> ayar(bool ozel = true) {
        auto a = std::make_unique<TOzelAlanAyarVeri>();
        a->Bagla(g->Lumora_DB);
        a->ZtGenel = &genel;
        a->ModulKodu = QStringLiteral("GRUP");
        a->OtherTable = {QStringLiteral("GRUP_ALT")};
        a->OzelIslem = ozel;
        a->KategorileriAc();
        return a;
    }
    qint64 kategori(TOzelAlanAyarVeri& a, const QString& baslik, int sira = 1) {
        auto& gr = *a.OzelAlanGrup_Ds;
        gr.append();
        f(gr, "BASLIK").setAsString(baslik);
        f(gr, "SIRALAMA").setAsInteger(sira);
        gr.post();
        return f(gr, "BLKODU").asLargeInt();
    }
    qint64 alan(TOzelAlanAyarVeri& a, const QString& baslik, int tip, int uzunluk = 30, const QString& secenek = {}) {
        auto& t = *a.OzelAlanTanim_Ds;
        t.append();
        f(t, "BASLIK").setAsString(baslik);
        f(t, "VERITIPI").setAsInteger(tip);
        f(t, "UZUNLUK").setAsInteger(uzunluk);
        f(t, "SIRALAMA").setAsInteger(t.recordCount() + 1);
        if (!secenek.isEmpty()) f(t, "SECENEKLER").setAsString(secenek);
        t.post();
        const qint64 k = f(t, "BLKODU").asLargeInt();
        // The field is posted first and its category after it; tests that edit a field themselves
        // keep this order. The key is read while the new field is still the current row.
        a.OzelAlanGrup_Ds->post();
        return k;
    }
    bool kolon(const QString& tablo, qint64 key) { return testoa::kolonVar(*g, tablo, ozelalan::KolonAdi(key)); }
};

} // namespace testoa
