/*
 * Runs the general data module against a real Firebird year database: default settings, the check
 * on posting them, price log triggers, key drawing, the deletion log and the step after
 * connecting. The settings tests load defaults with DefaultAyariYukle, change Ayar_Ds through edit
 * and post, and look at the outcome with SQL on the same connection. ZtGenel1 and PrgAyarAcik are
 * globals that the module's code reads, so they must be put back after each test that sets them.
 */
#include "company/BelgeAktarimi.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "shell/settings/AyarVarsayilan.h"
#include "shell/generaldata/D_Genel.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/TestDb.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A general data module on a fresh year database, with the program's
// general component answering messages through a hook.
class DGenelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The component and its hook are in place before the module is built, so a message raised
        // while building or connecting also lands in messages. The database must be created before
        // connect, and connect must come before Ayar_Ds opens.
        ZtGenel1 = &genel;
        genel.FOnMessageHook = testdb::mesajKaydi(messages);
        g = std::make_unique<TD_Genel>();
        g->Lumora_DB.setParam(QStringLiteral("Database"), testdb::freshDatabase(schema::DbKind::Year, dir.path()));
        g->Lumora_DB.connect();
        g->Ayar_Ds.open();
    }
    void TearDown() override {
        // The module goes first, while ZtGenel1 still points at a live component. PrgAyarAcik is
        // cleared because a test that leaves it true would switch on the posting check for the
        // next one.
        g.reset();
        ZtGenel1 = nullptr;
        PrgAyarAcik = false;
    }
    QVariant scalar(const QString& sql) { return g->Lumora_DB.scalar(sql); }
    QString ayar(const char* col) { return g->Ayar_Ds.fieldByName(QString::fromLatin1(col)).asString(); }
    int tetikleyiciSayisi() {
        // RDB$TRIGGERS is Firebird's own trigger list. The tests expect 0 or 2; a result of 1
        // would mean that only one table of the pair is logged.
        return scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME IN "
                                     "('STOK_SFD_TRG', 'STOKDVZ_SFD_TRG')"))
            .toInt();
    }
    QTemporaryDir dir;
    TZtTessaroGenelCmp genel;
    std::unique_ptr<TD_Genel> g;
    QStringList messages;
};

TEST_F(DGenelTest, DefaultsFillTheEmptySettingsRowAndTheDefaultCashDesk) {
    bool menu = false;
    DefaultAyariYukle(*g, QStringLiteral("/prg/"), [&] { menu = true; });
    EXPECT_TRUE(menu);
    // Reopening makes the checks read the row from the database and not from the dataset's edit
    // buffer.
    g->Ayar_Ds.close();
    g->Ayar_Ds.open();
    ASSERT_EQ(g->Ayar_Ds.recordCount(), 1);
    const struct { const char* col; const char* value; } cases[] = {
        {"BLAYKODU", "1"}, {"PARA_BIRIMI", "Türk Lirası"}, {"PARA_SIMGE", "TL"}, {"PRBRHASSAS", "2"},
        {"KUR_HASS", "4"}, {"BIRIM2_HAS", "3"}, {"CRBASEK", "CR"}, {"CRBASSAYI", "5 Basamağa tamamla"},
        {"NKBASEK", "TF"}, {"NKSONEK", ""}, {"SF_KDV_ORAN", "20"}, {"VSP_SIPKALT_ISK_K", "0"},
        {"GDI_DVZ_HSISLE_CR", "0"}, {"SF_KAP_FATTUR", "Nakit"}, {"GDI_HIZLI_SATIS", "0"}, {"ASP_KPBDVZ", "1"},
        {"FAT_STHRK_ISLE", "1"}, {"BARKOD_EANULKE", "869"}, {"SERI_YIL", "1"}, {"STOK_FIYAT_LOG_TURU", "3"},
        {"KASA_ADI", "KASA1"}, {"SR_SERVISADI", "Bilgisayar"}, {"UCSIFIR_HOTKEY", "16469"}, {"MAIL_PORT", "25"},
        {"SES_YOLSORUEXIT", "/prg/Ses/Question4.Wav"}, {"FORM_STATE1", "1"}, {"ANAFORM_STATE", "0"},
        {"DVZBRM", ""}, {"ST_DEPO", ""}};
    for (const auto& c : cases) EXPECT_EQ(ayar(c.col), QString::fromUtf8(c.value)) << c.col;
    // The table above compares text, where a null and an empty string may look alike, so null is
    // checked on its own.
    EXPECT_TRUE(g->Ayar_Ds.fieldByName(QStringLiteral("NKSONEK")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM KASA WHERE KASA_ADI = 'KASA1' AND YETKILISI = 'Yetkili'")).toInt(), 1);
}

TEST_F(DGenelTest, AnExistingDeskInAnyCaseIsNotRecordedAgain) {
    // The desk differs from the default KASA1 only in case. The count must stay at 1, while the
    // setting still gets the upper-case name.
    g->Lumora_DB.execute(QStringLiteral("INSERT INTO KASA (BLKSKODU, YETKILISI, KASA_ADI) VALUES (7, 'x', 'kasa1')"));
    DefaultAyariYukle(*g, QStringLiteral("/prg/"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM KASA")).toInt(), 1);
    EXPECT_EQ(ayar("KASA_ADI"), QStringLiteral("KASA1"));
}

TEST_F(DGenelTest, EanCountryCodeIsCheckedOnlyWhileTheSettingsFormIsOpen) {
    DefaultAyariYukle(*g, QStringLiteral("/prg/"));
    // Starts true so that a call passing false can be seen. It must still be true after the first
    // post and turn false only after the last one.
    bool dovizBurosu = true;
    g->DovizBurosuMenuAyarla = [&](bool on) { dovizBurosu = on; };
    g->Ayar_Ds.edit();
    g->Ayar_Ds.fieldByName(QStringLiteral("BARKOD_EANULKE")).setValue(QStringLiteral("8a9"));
    g->Ayar_Ds.post();  // settings form closed: no check
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(dovizBurosu);

    PrgAyarAcik = true;
    g->Ayar_Ds.edit();
    g->Ayar_Ds.fieldByName(QStringLiteral("BARKOD_EANULKE")).setValue(QStringLiteral("86x"));
    // The user has already been told through the message hook, so the exception only stops the
    // post. The dataset stays in edit mode, which lets the next lines correct the field and post
    // again without a new edit().
    EXPECT_THROW(g->Ayar_Ds.post(), db::SilentAbort);
    EXPECT_TRUE(g->Ayar_Ds.editing());
    EXPECT_EQ(messages, QStringList{QStringLiteral("EAN Ülke kodu sadece nümerik olabilir...")});
    g->Ayar_Ds.fieldByName(QStringLiteral("BARKOD_EANULKE")).clear();
    g->Ayar_Ds.post();  // empty passes
    EXPECT_FALSE(dovizBurosu);
}

TEST_F(DGenelTest, PriceLogTriggersFollowTheSettingsAndRunTwiceCleanly) {
    DefaultAyariYukle(*g, QStringLiteral("/prg/"));
    // The rows run in order on one database. The repeated {30, 3} proves that setting up triggers
    // that already exist does not fail, a zero in either column removes both, and {5, 1} creates
    // them again after a removal.
    const struct { int gun, tur, expected; } cases[] = {{30, 3, 2}, {30, 3, 2}, {0, 3, 0}, {30, 0, 0}, {5, 1, 2}};
    for (const auto& c : cases) {
        g->Ayar_Ds.edit();
        g->Ayar_Ds.fieldByName(QStringLiteral("STOK_FIYAT_LOG_ARALIGI")).setValue(c.gun);
        g->Ayar_Ds.fieldByName(QStringLiteral("STOK_FIYAT_LOG_TURU")).setValue(c.tur);
        g->Ayar_Ds.post();
        g->StokFiyatLogTetikleyiciAyarla();
        EXPECT_EQ(tetikleyiciSayisi(), c.expected) << c.gun << "/" << c.tur;
    }
}

TEST_F(DGenelTest, PriceLogTriggersLogOldPricesAndPruneOldRows) {
    DefaultAyariYukle(*g, QStringLiteral("/prg/"));  // 30 days, all prices
    g->StokFiyatLogTetikleyiciAyarla();
    auto& c = g->Lumora_DB;
    DB_VERIFY(c.execute(QStringLiteral("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI, FIYAT_SATIS1, FIYAT_SATIS2, "
                                       "FIYAT_SATIS3, FIYAT_SATIS4, FIYAT_ALIS, FIYAT_ALIS2, FIYAT_ALIS3, FIYAT_ALIS4) "
                                       "VALUES (1, 'A', 'a', 10, 0, 0, 0, 5, 0, 0, 0)")));
    // A currency price row for the same stock card, so both triggers have something to log.
    DB_VERIFY(c.execute(QStringLiteral("INSERT INTO STOKDVZ (BLSDKODU, BLSTKODU, SIMGE, FIYAT_SATIS1, FIYAT_SATIS2, "
                                       "FIYAT_SATIS3, FIYAT_SATIS4, FIYAT_ALIS, FIYAT_ALIS2, FIYAT_ALIS3, FIYAT_ALIS4) "
                                       "VALUES (1, 1, 'USD', 2, 0, 0, 0, 1, 0, 0, 0)")));
    // The price goes from 10 to 12, and the log must hold the old 10.
    DB_VERIFY(c.execute(QStringLiteral("UPDATE STOK SET FIYAT_SATIS1 = 12")));
    // A purchase price this time, after a sales price above, so type 3 has to cover both kinds.
    DB_VERIFY(c.execute(QStringLiteral("UPDATE STOKDVZ SET FIYAT_ALIS = 3")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM STOK_FIYAT_DEGISIM_LOG")).toInt(), 2);
    // DVZKUL tells the two sources apart: '0' for the STOK row, logged as TL, and '1' for the
    // STOKDVZ row, logged under its currency. The trailing zeros follow the column's scale, so a
    // change of scale breaks this text.
    EXPECT_EQ(scalar(QStringLiteral("SELECT HESAP || ':' || FIYAT_SATIS1 || ':' || DVZKUL FROM STOK_FIYAT_DEGISIM_LOG "
                                    "WHERE DVZKUL = '0'")).toString(),
              QStringLiteral("TL:10.00000000000000:0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT HESAP FROM STOK_FIYAT_DEGISIM_LOG WHERE DVZKUL = '1'")).toString(),
              QStringLiteral("USD"));
    // a row older than the day count goes at the next update, even one that changes no price
    DB_VERIFY(c.execute(QStringLiteral("UPDATE STOK_FIYAT_DEGISIM_LOG SET KAYIT_TARIHI = DATEADD(-31 DAY TO CURRENT_TIMESTAMP) "
                                       "WHERE DVZKUL = '0'")));
    DB_VERIFY(c.execute(QStringLiteral("UPDATE STOK SET CINSI = 'b'")));
    // Two rows less the one aged 31 days, past the limit of 30, leaves one. The changed CINSI must
    // not add a row of its own.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM STOK_FIYAT_DEGISIM_LOG")).toInt(), 1);
}

TEST_F(DGenelTest, KeysAreDrawnApartFromTheYearTransaction) {
    // Opened by hand so that the rollback below has a transaction to undo.
    g->Lumora_Tr.start();
    TZtAdQuery q(g->Lumora_DB);
    q.setSql(QStringLiteral("SELECT * FROM KASA"));
    q.open();
    q.append();
    db::Field& key = q.fieldByName(QStringLiteral("BLKSKODU"));
    GenIdAta(g->NewKodu_SQL, key, QStringLiteral("KASA_GEN"));
    const double first = key.asFloat();
    q.cancel();
    q.close();
    // The rollback must not give the drawn key back. The next row has to get a larger one, so
    // numbers may be skipped but are not handed out twice.
    g->Lumora_Tr.rollback();
    q.open();
    q.append();
    GenIdAta(g->NewKodu_SQL, q.fieldByName(QStringLiteral("BLKSKODU")), QStringLiteral("KASA_GEN"));
    EXPECT_GT(q.fieldByName(QStringLiteral("BLKSKODU")).asFloat(), first);
    // A key that is already set is kept: GenIdAta fills only an empty field, so 99 survives the
    // call.
    q.fieldByName(QStringLiteral("BLKSKODU")).setValue(99.0);
    GenIdAta(g->NewKodu_SQL, q.fieldByName(QStringLiteral("BLKSKODU")), QStringLiteral("KASA_GEN"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("BLKSKODU")).asFloat(), 99.0);
    q.cancel();
    // An unknown generator is reported as -1 and not as an exception, so callers have to test the
    // result.
    EXPECT_EQ(GenIdAl(g->NewKodu_SQL, QStringLiteral("NO SUCH GEN"), 1), -1);
}

// The deletion log commits its row at once, except inside a save, whose
// rollback takes the row back with the rest.
TEST_F(DGenelTest, DeletionLogCommitsUnlessASaveHoldsTheTransaction) {
    TZtAdQuery& d = g->DelLog_Ds;
    auto yaz = [&](const char* kodu) {
        d.open();
        d.append();
        d.fieldByName(QStringLiteral("KODU")).setValue(QString::fromLatin1(kodu));
        d.post();
        d.close();
    };
    yaz("A");
    {
        // While belge lives it holds the transaction, so "B" is posted but not committed, and
        // Rollback removes it.
        TBelgeAktarimi belge(g->Lumora_DB, true);
        yaz("B");
        belge.Rollback();
    }
    yaz("C");
    // Throws away whatever is still uncommitted. "A" and "C" remain only if each was committed
    // when it was written, hence the expected "AC".
    g->Lumora_DB.Transaction().rollbackRetaining();
    EXPECT_EQ(scalar(QStringLiteral("SELECT LIST(KODU, '') FROM (SELECT KODU FROM DELETE_LOG ORDER BY BLDLKODU)"))
                  .toString(),
              QStringLiteral("AC"));
    // Two rows with two different keys, so the key is drawn anew for each entry.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(DISTINCT BLDLKODU) FROM DELETE_LOG")).toInt(), 2);
}

TEST(DGenel, AfterConnectDoesNothingBeforeTheTransportModuleExistsAndTellsARefreshsFailure) {
    QTemporaryDir home;
    // Set before the module is built, so that the error file is written below the temporary
    // directory.
    qputenv("LUMORA_HOME", home.path().toUtf8());
    TZtTessaroGenelCmp genel;
    QStringList mesajlar;
    genel.FOnMessageHook = testdb::mesajKaydi(mesajlar);
    // This test has no fixture to tidy up, so the earlier pointer is kept and put back at the end,
    // before genel goes out of scope.
    TZtTessaroGenelCmp* onceki = ZtGenel1;
    ZtGenel1 = &genel;
    TD_Genel g;
    // NakliyeAlanlariYenile is still unset here, and that must count as nothing to do, not as an
    // error.
    EXPECT_NO_THROW(g.Lumora_DBAfterConnect());
    EXPECT_TRUE(mesajlar.isEmpty());
    // The exception must not leave the connect step. Its text is added to the message, which is
    // both shown and written to the error file.
    g.NakliyeAlanlariYenile = [] { throw std::runtime_error("alan listesi"); };
    EXPECT_NO_THROW(g.Lumora_DBAfterConnect());
    const QString beklenen = QString::fromUtf8("Nakliye özel alan listeleri yenilenemedi:\r\nalan listesi");
    EXPECT_EQ(mesajlar, QStringList{beklenen});
    QFile hata(home.filePath(QStringLiteral("Data/Ini/Hata.Ini")));
    ASSERT_TRUE(hata.open(QIODevice::ReadOnly));
    // Only the end is compared, which leaves room for other text before the message.
    EXPECT_TRUE(QString::fromUtf8(hata.readAll()).endsWith(beklenen));
    EXPECT_TRUE(g.RxOzelDeger.active());
    EXPECT_TRUE(g.Lumora_DB.ConnSupply);
    EXPECT_FALSE(g.Resim_DB.ConnSupply);
    ZtGenel1 = onceki;
    qunsetenv("LUMORA_HOME");
}

} // namespace
