// What the service tables mean to the working years: the carry-over of
// slips, the code change of an account or a stock card, the update step
// that brings the tables into an older year, and the module's start-up
// registrations (the settings lists, the service kinds reopened when the
// year database connects again).
#include "tests/service/servis/ServisFixture.h"

#include "company/BelgeDevri.h"
#include "company/DevirAdimi.h"
#include "company/SemaGuncelle.h"
#include "dbupdate/GuncellemeAdimlari.h"
#include "documents/trade/ServisFisleri.h"
#include "shell/generaldata/GrupKaynaklari.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/settings/AyarListeleri.h"

#include <QComboBox>
#include <QScopeGuard>

using namespace srvfx;

namespace {

using ServisYil = ServisTest;

// Four slips go through the carry-over twice. Without an end date the accounted slips 1, 3 and 4
// go and 2 stays. With 31 December 2025 as the end date slip 3 stays as well, because it arrived
// on 5 January 2026. The accounted state is spelled in three ways, so the match has to hold across
// upper and lower case, the dotted capital İ included.
TEST_F(ServisYil, CarryOverKeepsOpenSlipsAndDropsAccountedOnesWithTheirRows) {
    // Pictures are kept in a database of their own, which has to be connected before RESIM rows
    // can be written and before the carry-over is handed both connections.
    const QString resim = testdb::freshDatabase(schema::DbKind::Picture, dir.path());
    g->Resim_DB.setParam(QStringLiteral("Database"), resim);
    g->Resim_DB.connect();
    // key, state, arrival date, picture
    const struct {
        int kod;
        const char* durum;
        QDate tarih;
    } fisler[] = {{1, "Muhasebelendi", QDate(2025, 6, 1)}, {2, "İşleme Girdi", QDate(2025, 6, 1)},
                  {3, "MUHASEBELENDİ", QDate(2026, 1, 5)}, {4, "muhasebelendi", QDate(2025, 2, 1)}};
    const struct {
        QDate son;
        const char* kalan;
    } durumlar[] = {{QDate(), "2"}, {QDate(2025, 12, 31), "2,3"}};
    // Both rounds work on the same two connections, so each empties the tables first and rolls
    // back at its end; the second round then meets the same four slips as the first.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.son.toString().toStdString());
        for (const char* t : {"SERVIS", "SERVISHR", "SERVISKUR", "SERINO_SERVIS"})
            calistir(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        g->Resim_DB.execute(QStringLiteral("DELETE FROM RESIM"));
        for (const auto& f : fisler) {
            // The other keys are derived from the slip key, so a leftover row points to its slip:
            // slip 3 has picture 300 and rows keyed 30 in SERVISHR, SERVISKUR and SERINO_SERVIS.
            calistir(QStringLiteral("INSERT INTO SERVIS (BLSVKODU, FIS_NO, BLCRKODU, FIS_DURUM, GEL_TARIHI, BLRSKODU) "
                                    "VALUES (?, ?, ?, ?, ?, ?)"),
                     {f.kod, QStringLiteral("F%1").arg(f.kod), c, QString::fromUtf8(f.durum), f.tarih, f.kod * 100});
            calistir(QStringLiteral("INSERT INTO SERVISHR (BLSHKODU, BLSRKODU, BLSNKODU) VALUES (?, ?, 1)"), {f.kod * 10, f.kod});
            calistir(QStringLiteral("INSERT INTO SERVISKUR (BLSKKODU, BLSRKODU, DVZBRM) VALUES (?, ?, 'USD')"), {f.kod * 10, f.kod});
            calistir(QStringLiteral("INSERT INTO SERINO_SERVIS (BLSSKODU, BLSVKODU, BLSHKODU, SERINO) VALUES (?, ?, 1, 'X')"),
                     {f.kod * 10, f.kod});
            g->Resim_DB.execute(QStringLiteral("INSERT INTO RESIM (BLRSKODU, ZIPLI_DOSYA) VALUES (?, 0)"), {f.kod * 100});
        }
        TDevirSecenekleri sc;
        sc.DateSON = d.son;
        TDevirOrtami o(g->Lumora_DB, g->Resim_DB, sc, 2025, QDate::currentDate());
        o.TablolariOku();
        DB_VERIFY(DServisFisAktar(o));
        // Joins the first column of a query with commas, in the form the expected lists are
        // written in. The queries cast the keys to INTEGER so that they read as plain whole
        // numbers, and they sort because the comparison is on the joined text.
        const auto kalan = [this](db::Connection& b, const QString& s) {
            db::Statement st(b);
            st.prepare(s);
            st.execute();
            QStringList l;
            while (st.fetch()) l << st.value(0).toString();
            return l.join(',');
        };
        EXPECT_EQ(kalan(g->Lumora_DB, QStringLiteral("SELECT CAST(BLSVKODU AS INTEGER) FROM SERVIS ORDER BY 1")),
                  QLatin1String(d.kalan));
        // With one row per slip in each of these tables, the slip keys left here must be the same
        // list as in SERVIS; an extra key would be an orphan of a dropped slip.
        for (const char* t : {"SERVISHR", "SERVISKUR"})
            EXPECT_EQ(kalan(g->Lumora_DB, QStringLiteral("SELECT CAST(BLSRKODU AS INTEGER) FROM %1 ORDER BY 1").arg(QLatin1String(t))),
                      QLatin1String(d.kalan))
                << t;
        EXPECT_EQ(kalan(g->Lumora_DB, QStringLiteral("SELECT CAST(BLSVKODU AS INTEGER) FROM SERINO_SERVIS ORDER BY 1")),
                  QLatin1String(d.kalan));
        // the pictures of the slips that went, and only those
        QStringList resimler;
        // Turns the expected slips into their pictures by the factor used on insert: "2,3" becomes
        // "200,300".
        for (const QString& k : QString::fromLatin1(d.kalan).split(',')) resimler << QString::number(k.toInt() * 100);
        EXPECT_EQ(kalan(g->Resim_DB, QStringLiteral("SELECT CAST(BLRSKODU AS INTEGER) FROM RESIM ORDER BY 1")),
                  resimler.join(','));
        // The surviving slips would be lost if these tables were still in ListTABLE, so the
        // transfer has to leave the four of them out of it.
        for (const char* t : {"SERVIS", "SERVISHR", "SERVISKUR", "SERINO_SERVIS"})
            EXPECT_FALSE(o.ListTABLE.contains(QLatin1String(t))) << t << " kept out of the emptying";
        // SERVISCAP is the counter-check: it is still listed, so the four names are missing
        // because they were taken out and not because the list is empty.
        EXPECT_TRUE(o.ListTABLE.contains(QStringLiteral("SERVISCAP")));
        g->Lumora_DB.Transaction().rollbackRetaining();
        g->Resim_DB.Transaction().rollbackRetaining();
    }
}

// Account and stock codes are stored on the serial rows as well as on the slip or its line. Each
// query joins both copies into one text, so a change that reached one place alone would read C9/C1
// or C1/C9.
TEST_F(ServisYil, CodeChangesReachSlipsLinesAndSerials) {
    yeni(c, QStringLiteral("K-1"));
    satir(s1, 1, 10);
    // The serials are given to the current line, so the line dataset is put on its row first.
    l().first();
    seriler({QStringLiteral("A1")});
    ASSERT_TRUE(kaydet()) << mesajlar.join('|').toStdString();
    const struct {
        bool cari;
        const char *eski, *yeni;
        double kod;
        const char* sorgu;
    } durumlar[] = {
        {true, "C1", "C9", c, "SELECT S.CARIKODU || '/' || R.CARIKODU FROM SERVIS S JOIN SERINO_SERVIS R ON R.BLSVKODU = S.BLSVKODU"},
        {false, "S1", "S9", s1, "SELECT H.STOKKODU || '/' || R.STOKKODU FROM SERVISHR H JOIN SERINO_SERVIS R ON R.BLSVKODU = H.BLSRKODU"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yeni);
        stok->KartKoduDegistir(d.cari, QString::fromLatin1(d.eski), QString::fromLatin1(d.yeni), d.kod);
        // QString::arg replaces each occurrence of %1, so one argument gives the expected "C9/C9"
        // or "S9/S9".
        EXPECT_EQ(kaliciDeger(QString::fromLatin1(d.sorgu)).toString(), QStringLiteral("%1/%1").arg(QLatin1String(d.yeni)));
    }
}

TEST_F(ServisYil, AnOlderYearGetsTheServiceTablesFromTheUpdateStep) {
    const TSemaAdimi* adim = nullptr;
    for (const TSemaAdimi& a : dbupd::YilAdimlari())
        if (a.Isaret == QLatin1String("UPDATE70224")) adim = &a;
    ASSERT_NE(adim, nullptr);
    // The step's mark must also be among the marks of the year database, not just on the step
    // itself.
    EXPECT_TRUE(dbupd::Isaretler(dbupd::vtYil).contains(QStringLiteral("UPDATE70224")));
    // the year before the service tables
    srv.reset();
    // The list serves both the dropping and the checks after the update. Each name also has a
    // sequence called after it with _GEN at the end.
    const char* const tablolar[] = {"SERVIS", "SERVISHR", "SERVISKUR", "SERINO_SERVIS", "SERVISGRUP", "SERPER",
                                    "SERVISIS", "SERVIS_ARIZA", "SERVIS_URUN", "SERVIS_MARKA", "SERVIS_MODEL",
                                    "SERVIS_FISDURUM", "SERVISCAP"};
    for (const char* t : tablolar) calistir(QStringLiteral("DROP TABLE %1").arg(QLatin1String(t)));
    for (const char* t : tablolar) calistir(QStringLiteral("DROP SEQUENCE %1_GEN").arg(QLatin1String(t)));
    // This sequence belongs to no table of the list, so the loop above does not reach it.
    calistir(QStringLiteral("DROP SEQUENCE SERVISNO_GEN"));
    // The mark column has to be absent for the step to count as not yet run. It is looked up first
    // because dropping a missing column is an error in Firebird.
    if (sql(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'TEMPUPDATE' AND "
                           "RDB$FIELD_NAME = 'UPDATE70224'"))
            .toInt() > 0)
        calistir(QStringLiteral("ALTER TABLE TEMPUPDATE DROP UPDATE70224"));
    TIsaretSutunuKaydi kayit;
    QString hata;
    // The same step is run twice with the same record: the first call has to do the work, the
    // second has to find it done and leave the existing tables alone.
    EXPECT_EQ(SemaAdimiUygula(genel, g->Lumora_DB, *adim, kayit, &hata), TAdimDurumu::Uygulandi) << hata.toStdString();
    EXPECT_EQ(SemaAdimiUygula(genel, g->Lumora_DB, *adim, kayit, &hata), TAdimDurumu::Uygulanmisti) << hata.toStdString();
    for (const char* t : tablolar) {
        EXPECT_EQ(sayi(QStringLiteral("RDB$RELATIONS"), QStringLiteral("RDB$RELATION_NAME = '%1'").arg(QLatin1String(t))), 1) << t;
        EXPECT_EQ(sayi(QStringLiteral("RDB$GENERATORS"), QStringLiteral("RDB$GENERATOR_NAME = '%1_GEN'").arg(QLatin1String(t))), 1) << t;
    }
    EXPECT_EQ(sayi(QStringLiteral("RDB$GENERATORS"), QStringLiteral("RDB$GENERATOR_NAME = 'SERVISNO_GEN'")), 1);
    for (const char* i : {"IDX_SERVISHR_BLSRKODU", "IDX_SERVISKUR_BLSRKODU", "IDX_SERINO_SERVIS_BLSVKODU",
                          "IDX_SERVIS_BLCRKODU", "IDX_SERVIS_MODEL_BLSMKKODU"})
        EXPECT_EQ(sayi(QStringLiteral("RDB$INDICES"), QStringLiteral("RDB$INDEX_NAME = '%1'").arg(QLatin1String(i))), 1) << i;
    // the updated year saves a slip
    srv = std::make_unique<TD_Servis>();
    yeni(c, QStringLiteral("E-1"));
    satir(s1, 1, 10);
    ASSERT_TRUE(kaydet()) << mesajlar.join('|').toStdString();
    EXPECT_EQ(kalici("SERVISHR"), 1);
}

TEST_F(ServisYil, StartUpRegistrationsFollowTheModuleAndTheYearConnection) {
    srv.reset();
    anaf::ModulKayitlariniTemizle();
    ServisModulKaydet();
    // The registrations are global and would reach later tests. The guard also runs when an ASSERT
    // leaves the test early.
    const auto temizle = qScopeGuard([] {
        ayarliste::Kaydet(ayarliste::Liste::ServisTuru, {});
        ayarliste::ServisCapKaydet({});
        TD_Genel::BaglantiSonrasiKaydet(QStringLiteral("D_Servis.ServisCap_Ds"), {});
        anaf::ModulKayitlariniTemizle();
    });
    // Registering alone offers nothing: as long as no TD_Servis exists, both lookups give null.
    EXPECT_EQ(ServisFisArayuzu(), nullptr);
    EXPECT_EQ(ayarliste::ServisCap(), nullptr);
    srv = std::make_unique<TD_Servis>();
    ASSERT_NE(ServisFisArayuzu(), nullptr);
    EXPECT_TRUE(ayarliste::Kayitli(ayarliste::Liste::ServisTuru));
    // the report captions and the group editor find the module's datasets
    for (auto [ad, ds] : {std::pair{"Servis_Ds", &srv->Servis_Ds}, std::pair{"ServisHr_Ds", &srv->ServisHr_Ds},
                          std::pair{"ServisCap_Ds", &srv->ServisCap_Ds}, std::pair{"Servis_Ara_Ds", &srv->Servis_Ara_Ds},
                          std::pair{"ServisDetayAra_Ds", &srv->ServisDetayAra_Ds}})
        EXPECT_EQ(hassasiyet::Kayitli(QStringLiteral("D_Servis"), QLatin1String(ad)), ds) << ad;
    const TGrupKaynagi* grup = grup::KaynakAdiyla(QStringLiteral("D_Servis.SerGrup_S"));
    ASSERT_NE(grup, nullptr);
    EXPECT_EQ(grup->Kaynak, &srv->SerGrup_S);
    EXPECT_EQ(grup->Tablo, QStringLiteral("SERVISGRUP"));
    // the settings grid: the kinds, the first one made on the way
    db::DataSource* s = ayarliste::ServisCap();
    ASSERT_EQ(s, &srv->ServisCap_S);
    EXPECT_TRUE(srv->ServisCap_Ds.active());
    EXPECT_EQ(f(srv->ServisCap_Ds, "SERVIS_TURU").asString(), QStringLiteral("Genel"));
    QComboBox combo;
    ASSERT_TRUE(ayarliste::Doldur(ayarliste::Liste::ServisTuru, combo));
    EXPECT_GE(combo.findText(QStringLiteral("Genel")), 0);
    // the year database connects again: the kinds are open on the kind in use
    srv->ServisCap_Ds.close();
    // The handler is called by hand, once the connection is back and Ayar_Ds is open again. The
    // kinds were closed before, so finding them active shows that the handler opened them.
    g->BaglantiKes(g->Lumora_DB);
    g->Lumora_DB.connect();
    g->Ayar_Ds.open();
    g->Lumora_DBAfterConnect();
    ASSERT_TRUE(srv->ServisCap_Ds.active());
    EXPECT_EQ(f(srv->ServisCap_Ds, "SERVIS_TURU").asString(), QStringLiteral("Genel"));
    // without the module nothing runs and nothing is offered
    srv.reset();
    // The registrations outlive the module, so the reconnect handler still runs with TD_Servis
    // gone and has to cope with that.
    EXPECT_NO_THROW(g->Lumora_DBAfterConnect());
    EXPECT_EQ(ayarliste::ServisCap(), nullptr);
    EXPECT_EQ(ServisFisArayuzu(), nullptr);
    EXPECT_EQ(grup::KaynakAdiyla(QStringLiteral("D_Servis.SerGrup_S")), nullptr);
}

} // namespace
