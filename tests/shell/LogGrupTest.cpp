#include "tests/shell/DovizFixture.h"

#include "company/D_Sirket.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "shell/services/HataYakala.h"

#include <QComboBox>
#include <thread>

namespace {

using dovizfx::GenelTest;

// A small memory table with the given text columns, one row.
std::unique_ptr<TZtMemoryData> satir(std::initializer_list<std::pair<const char*, QVariant>> alanlar) {
    auto t = std::make_unique<TZtMemoryData>();
    for (const auto& [n, v] : alanlar)
        t->addField(QString::fromLatin1(n), v.typeId() == QMetaType::Double ? db::FieldType::Float : db::FieldType::String,
                    v.typeId() == QMetaType::Double ? 0 : 400);
    t->open();
    t->append();
    for (const auto& [n, v] : alanlar) t->fieldByName(QString::fromLatin1(n)).setValue(v);
    t->post();
    return t;
}

class SilmeLoguTest : public GenelTest {
protected:
    QStringList son() {
        TZtAdQuery q(g->Lumora_DB);
        q.setSql(QStringLiteral("SELECT KODU, MODULU, ACIKLAMA, ADI FROM DELETE_LOG ORDER BY BLDLKODU DESC"));
        q.open();
        return {q.field(0).asString(), q.field(1).asString(), q.field(2).asString(), q.field(3).asString()};
    }
};

TEST_F(SilmeLoguTest, ARowPerCodeWithItsTexts) {
    AktifKullaniciAdi = QStringLiteral("Ali");
    ayar("PARA_SIMGE", QStringLiteral("TL"));
    struct {
        const char* kod;
        std::unique_ptr<TZtMemoryData> ds;
        const char* modul;
        const char* kodu;
        const char* aciklama;
    } durumlar[] = {
        {"CR", satir({{"CARIKODU", "C1"}, {"UNVANI", "Acme"}}), "Cari", "C1", "Acme Ticari unvanlı  Cari Kartı"},
        {"ST", satir({{"STOKKODU", "S1"}, {"CINSI", "Vida"}}), "Stok", "S1", "Vida Adında Stok Kartı "},
        {"KASA", satir({{"KASA_ADI", "Merkez"}, {"YETKILISI", "Ayşe"}}), "Kasa", "",
         "Merkez İsimli, Ayşe Yetkilisine ait Kasa Kartı"},
        {"CH", satir({{"EVRAKNO", "E1"}, {"ADSOYAD", "Veli"}, {"IS_TURU", "Tahsilat"}, {"TARIHI", "01.12.2026"},
                      {"KPBDVZ", "1"}, {"TUTAR", "100"}, {"TUTAR_TURU", "1"}}),
         "Cari Hareket", "E1", "Veli, Tahsilat İşlem Türünde, 01.12.2026 Tarihli 100 TL tutarında  Borç Türünde, Cari Hareketi"},
        {"SIP", satir({{"SIPARIS_NO", "P1"}, {"UNVANI", "Acme"}, {"TARIHI", "02.12.2026"}, {"TOPLAM_GENEL", "50"},
                       {"GELEN_GIDEN", "1"}}),
         "Sipariş", "P1", "Acme Carisine ait, 02.12.2026 Tarihli, 50 TL tutarında,  Alınan Sipariş Kaydı"},
        {"XX", satir({{"A", "b"}}), "", "", ""},
    };
    for (auto& d : durumlar) {
        SilmeLoguYaz(QString::fromLatin1(d.kod), *d.ds);
        const QStringList r = son();
        EXPECT_EQ(r[1], QString::fromUtf8(d.modul)) << d.kod;
        EXPECT_EQ(r[0], QString::fromUtf8(d.kodu)) << d.kod;
        EXPECT_EQ(r[2], QString::fromUtf8(d.aciklama)) << d.kod;
        EXPECT_EQ(r[3], QStringLiteral("Ali"));
    }
    AktifKullaniciAdi.clear();
}

TEST_F(SilmeLoguTest, LongTextsAreCutToTheColumns) {
    auto ds = satir({{"STOKKODU", QString(40, QLatin1Char('K'))}, {"CINSI", QString(200, QLatin1Char('c'))}});
    SilmeLoguYaz(QStringLiteral("ST"), *ds);
    const QStringList r = son();
    EXPECT_EQ(r[0].size(), 30);
    EXPECT_EQ(r[2].size(), 150);
}

TEST(EFaturaLogu, CutTo100FromAWorkerAndTheUserInterfaceThreadAtOnce) {
    QTemporaryDir dir;
    const QString yol = testdb::freshDatabase(schema::DbKind::Company, dir.path());
    db::Connection ui, isci;
    for (db::Connection* c : {&ui, &isci}) {
        c->setParam(QStringLiteral("Database"), yol);
        c->connect();
    }
    std::thread t([&isci] {
        for (int i = 0; i < 20; ++i) EXPECT_TRUE(EFaturaLogYaz(QString(120, QLatin1Char('w')), 3, &isci));
    });
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(EFaturaLogYaz(QStringLiteral("u%1").arg(i), 1, &ui));
    t.join();
    EXPECT_EQ(ui.scalar(QStringLiteral("SELECT COUNT(*) FROM EFATURA_LOG")).toInt(), 40);
    EXPECT_EQ(ui.scalar(QStringLiteral("SELECT MAX(CHAR_LENGTH(MESAJ)) FROM EFATURA_LOG WHERE LOG_TIPI=3")).toInt(), 100);
    EXPECT_EQ(ui.scalar(QStringLiteral("SELECT COUNT(DISTINCT BLKODU) FROM EFATURA_LOG")).toInt(), 40);
    EXPECT_EQ(ui.scalar(QStringLiteral("SELECT MIN(MODUL) FROM EFATURA_LOG")).toInt(), 4);
    // no connection: false, no box
    db::Connection kapali;
    EXPECT_FALSE(EFaturaLogYaz(QStringLiteral("x"), 3, &kapali));
}

// ---- groups

class GrupTest : public GenelTest {
protected:
    void ekle(TZtAdQuery& ds, const char* ad) {
        ds.append();
        ds.fieldByName(QStringLiteral("GRUP_ADI")).setValue(QString::fromUtf8(ad));
        ds.post();
    }
    void ulkeAc() {
        g->Grup_Ds.close();
        g->Grup_Ds.setSql(QStringLiteral("SELECT * FROM GRUP WHERE MODUL='ULKE' ORDER BY SIRA_NO, GRUP_ADI"));
        g->Grup_Ds.open();
    }
    void sehirAc() {
        g->GrupAra_Ds.close();
        g->GrupAra_Ds.paramByName(QStringLiteral("P1")).setValue(g->Grup_Ds.fieldByName(QStringLiteral("GRUP_ADI")).asString());
        g->GrupAra_Ds.paramByName(QStringLiteral("P2")).setValue(QStringLiteral("ULKE"));
        g->GrupAra_Ds.open();
    }
    void ilceAc() {
        g->GrupAlt_Ds.close();
        g->GrupAlt_Ds.paramByName(QStringLiteral("P1")).setValue(g->GrupAra_Ds.fieldByName(QStringLiteral("UST_GRUP_ADI")).asString());
        g->GrupAlt_Ds.paramByName(QStringLiteral("P2")).setValue(g->GrupAra_Ds.fieldByName(QStringLiteral("GRUP_ADI")).asString());
        g->GrupAlt_Ds.paramByName(QStringLiteral("P3")).setValue(QStringLiteral("ULKE"));
        g->GrupAlt_Ds.open();
    }
    // Two countries, each with a city "Merkez" of two districts.
    void agac() {
        ulkeAc();
        for (const char* u : {"Türkiye", "Kıbrıs"}) {
            ekle(g->Grup_Ds, u);
            sehirAc();
            ekle(g->GrupAra_Ds, "Merkez");
            ilceAc();
            ekle(g->GrupAlt_Ds, "A");
            ekle(g->GrupAlt_Ds, "B");
        }
        ASSERT_TRUE(g->Grup_Ds.locate(QStringLiteral("GRUP_ADI"), QString::fromUtf8("Türkiye")));
        sehirAc();
    }
    int ilce(const char* sehir, const char* ulke) {
        return sql(QStringLiteral("SELECT COUNT(*) FROM GRUP_ALT WHERE UST_GRUP_ADI=? AND UST_GRUP_ADI2=?"),
                   {QString::fromUtf8(sehir), QString::fromUtf8(ulke)}).toInt();
    }
};

TEST_F(GrupTest, RenamesCascadeWithinTheirCountry) {
    agac();
    g->Grup_Ds.edit();
    g->Grup_Ds.fieldByName(QStringLiteral("GRUP_ADI")).setValue(QStringLiteral("TR"));
    g->Grup_Ds.post();
    EXPECT_EQ(ilce("Merkez", "TR"), 2);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM GRUP_ARA WHERE UST_GRUP_ADI='TR'")).toInt(), 1);
    sehirAc();
    g->GrupAra_Ds.edit();
    g->GrupAra_Ds.fieldByName(QStringLiteral("GRUP_ADI")).setValue(QStringLiteral("Lefkoşa"));
    g->GrupAra_Ds.post();
    EXPECT_EQ(ilce("Lefkoşa", "TR"), 2);
    EXPECT_EQ(ilce("Merkez", "Kıbrıs"), 2) << "the same-named city of another country keeps its districts";
    // deleting the city deletes only its own districts
    g->GrupAra_Ds.remove();
    EXPECT_EQ(ilce("Lefkoşa", "TR"), 0);
    EXPECT_EQ(ilce("Merkez", "Kıbrıs"), 2);
}

TEST_F(GrupTest, ACountryDeleteAsksTwiceAndNoDeletesNothing) {
    agac();
    cevap = mrNo;
    mesajlar.clear();
    EXPECT_THROW(g->Grup_Ds.remove(), db::SilentAbort);
    EXPECT_EQ(mesajlar.size(), 1);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM GRUP")).toInt(), 2);
    cevap = mrYes;
    mesajlar.clear();
    g->Grup_Ds.remove();
    EXPECT_EQ(mesajlar.size(), 2);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM GRUP_ARA")).toInt(), 1);
    EXPECT_EQ(ilce("Merkez", "Türkiye"), 0);
    EXPECT_EQ(ilce("Merkez", "Kıbrıs"), 2);
}

TEST_F(GrupTest, AFailingCascadeRollsTheRenameBack) {
    agac();
    // a trigger refuses the districts' update
    g->Lumora_DB.execute(QStringLiteral("CREATE EXCEPTION E_RED 'red'"));
    g->Lumora_DB.execute(QStringLiteral("CREATE TRIGGER T_RED FOR GRUP_ALT BEFORE UPDATE AS BEGIN EXCEPTION E_RED; END"));
    g->Lumora_DB.Transaction().commitRetaining();
    g->Grup_Ds.edit();
    g->Grup_Ds.fieldByName(QStringLiteral("GRUP_ADI")).setValue(QStringLiteral("TR"));
    EXPECT_THROW(g->Grup_Ds.post(), db::Error);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM GRUP WHERE GRUP_ADI='TR'")).toInt(), 0);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM GRUP_ARA WHERE UST_GRUP_ADI='TR'")).toInt(), 0);
    EXPECT_EQ(ilce("Merkez", "Türkiye"), 2);
}

TEST_F(GrupTest, AnEmptyNameIsRefusedOnlyWithItsEditorOpenAndCombosFill) {
    ulkeAc();
    GrupKartiAcik = true;
    EXPECT_THROW(ekle(g->Grup_Ds, "  "), db::SilentAbort);
    g->Grup_Ds.cancel();
    GrupKartiAcik = false;
    agac();
    QComboBox c;
    ComboUlkeAktar(c);
    EXPECT_EQ(c.count(), 2);
    ComboSehirAktar(c, QString::fromUtf8("TÜRKİYE"));
    EXPECT_EQ(c.count(), 1);
    ComboIlceAktar(c, QStringLiteral("merkez"), QString::fromUtf8("kıbrıs"));
    EXPECT_EQ(c.count(), 2);
    EXPECT_FALSE(g->Grup_Ds.active());
}

} // namespace
