/*
 * Checks what posting, editing and deleting a stock movement does to the row itself, to the card's
 * prices, to the order list and to the messages shown. A test sets its switches with ayar, saves a
 * card, stands Stok_Ds on it and posts movements, then reads the current row or counts with SQL.
 * Answers and messages travel through the shared cevap and mesajlar, so these are set or cleared
 * just before the step being measured. Case tables run inside one test body, so rows of earlier
 * cases stay in the database unless the loop deletes them.
 */
#include "tests/stock/StokFixture.h"

#include "company/BelgeAktarimi.h"
#include "documents/common/BelgeRutin.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"

using namespace stokfx;

namespace {

class StokHareketTest : public StokTest {
protected:
    // Reads the row the dataset stands on, so call it right after the post.
    double bucket(const char* n) { return f(s->StokHr_Ds, n).asFloat(); }
};

// A movement fills one quantity and one amount column out of eight and leaves the other six at 0.
// The currency pair is expected only when the settings, the card and the row all allow currencies
// and DVZ_HSISLE is 1; a 0 in one of them sends the values to the local pair. The direction picks
// between the G and C columns.
TEST_F(StokHareketTest, BucketColumnsByDirectionAndMoney) {
    struct {
        const char *ayarDvz, *kartDvz, *satirDvz, *hsisle;
        bool giris;
        const char* dolu[2];  // the quantity and amount columns that hold the values
    } const durumlar[] = {
        {"1", "1", "1", "1", true, {"DVZ_GMIK", "DVZ_GTUT"}},  {"1", "1", "1", "1", false, {"DVZ_CMIK", "DVZ_CTUT"}},
        {"1", "1", "1", "0", false, {"KPB_CMIK", "KPB_CTUT"}}, {"1", "0", "1", "1", true, {"KPB_GMIK", "KPB_GTUT"}},
        // currencies switched off: always local, whatever the row says
        {"0", "1", "1", "1", false, {"KPB_CMIK", "KPB_CTUT"}}, {"0", "1", "1", "1", true, {"KPB_GMIK", "KPB_GTUT"}},
    };
    for (const auto& d : durumlar) {
        ayar("DVZKUL", T(d.ayarDvz));
        // No case deletes its card, so the row count grows with each pass and gives every card its
        // own code.
        const double k = kart(nullptr, "B", {{"STOKKODU", T("K") + QString::number(sayi(QStringLiteral("STOK")))}, {"DVZKUL", T(d.kartDvz)}, {"DVZBRM", T("USD")}});
        kartaGit(k);
        hareket(d.giris, 5, 10, QDate(2026, 1, 10),
                {{"DVZKUL", T(d.satirDvz)}, {"DVZ_HSISLE", T(d.hsisle)}, {"DOVIZ_TUTAR", 1.25}});
        for (const char* n : {"KPB_GMIK", "KPB_CMIK", "KPB_GTUT", "KPB_CTUT", "DVZ_GMIK", "DVZ_CMIK", "DVZ_GTUT", "DVZ_CTUT"}) {
            const bool mik = QByteArray(n).endsWith("MIK");
            const bool dolu = qstrcmp(n, d.dolu[0]) == 0 || qstrcmp(n, d.dolu[1]) == 0;
            // The quantity is 5 in either pair. The amount is the row's DOVIZ_TUTAR of 1.25 in the
            // currency pair and 5 * 10 = 50 in the local one.
            const double beklenen = !dolu ? 0.0 : mik ? 5.0 : (QByteArray(n).startsWith("DVZ") ? 1.25 : 50.0);
            EXPECT_DOUBLE_EQ(bucket(n), beklenen) << n << " ayar " << d.ayarDvz << " kart " << d.kartDvz
                                                 << " satir " << d.satirDvz << d.hsisle << " giris " << d.giris;
        }
    }
}

TEST_F(StokHareketTest, SecondUnitFromTheRowsOwnCard) {
    const double a = kart("A", "Koli malı", {{"BIRIM_2", T("Koli")}, {"BIRIM_CARPAN", 12.0}, {"OZEL_KODU", T("OA")}});
    const double b = kart("B", "Paket malı", {{"BIRIM_2", T("Paket")}, {"BIRIM_CARPAN", 6.0}});
    kartaGit(b);
    // Stok_Ds stands on B while the row names A, so A's unit and multiplier must win, both over
    // B's and over the typed "yazan" and 99.
    hareket(true, 1, 1, QDate(2026, 1, 1), {{"BLSTKODU", a}, {"BIRIM2", T("yazan")}, {"BIRIM_CARPAN", 99.0}});
    EXPECT_EQ(f(s->StokHr_Ds, "BIRIM2").asString(), T("Koli"));
    EXPECT_DOUBLE_EQ(f(s->StokHr_Ds, "BIRIM_CARPAN").asFloat(), 12.0);
    // standing on the row's card: the card's own values
    hareket(true, 1, 1, QDate(2026, 1, 1), {{"BIRIM2", T("yazan")}});
    EXPECT_EQ(f(s->StokHr_Ds, "BIRIM2").asString(), T("Paket"));
    EXPECT_DOUBLE_EQ(f(s->StokHr_Ds, "BIRIM_CARPAN").asFloat(), 6.0);
    // B has no OZEL_KODU. A value of OA here would mean that card A's data was carried over from
    // the previous row.
    EXPECT_EQ(f(s->StokHr_Ds, "STOZELKOD").asString(), QString());
}

// The number is SHBASEK, then the counter padded with zeros to SHBASSAYI digits, then SHSONEK: the
// first one is SH, 0001 and -X.
TEST_F(StokHareketTest, AutomaticNumberOnlyOnInsert) {
    ayar("SHOTONO", T("1"));
    ayar("SHBASEK", T("SH"));
    ayar("SHBASSAYI", T("4"));
    ayar("SHSONEK", T("-X"));
    kartaGit(kart("N", "Numaralı"));
    hareket(true, 1, 1);
    EXPECT_EQ(f(s->StokHr_Ds, "EVRAK_NO").asString(), T("SH0001-X"));
    // A number that is already filled in is kept.
    hareket(true, 1, 1, QDate(2026, 1, 1), {{"EVRAK_NO", T("ELLE")}});
    EXPECT_EQ(f(s->StokHr_Ds, "EVRAK_NO").asString(), T("ELLE"));
    // Saving an existing row must not number it again, so a cleared EVRAK_NO stays null.
    s->StokHr_Ds.edit();
    f(s->StokHr_Ds, "EVRAK_NO").clear();
    s->StokHr_Ds.post();
    EXPECT_TRUE(f(s->StokHr_Ds, "EVRAK_NO").isNull());
}

// Outside its own form a marked row asks once, and the change goes through only when
// FATIRS_MUDAHALE is 1 and the answer is yes. With the form open there is no question, and neither
// the setting nor the answer matters.
TEST_F(StokHareketTest, DocumentRowsProtectedOutsideTheirForm) {
    kartaGit(kart("F", "Faturalı"));
    struct {
        const char* kolon;  // the source mark
        const char* mudahale;
        int cevap_;
        bool formAcik;
        bool izin;
        int soru;  // messages shown
    } const durumlar[] = {
        {"FATURA_STOK", "0", mrYes, false, false, 1}, {"FATURA_STOK", "1", mrYes, false, true, 1},
        {"FATURA_STOK", "1", mrNo, false, false, 1},  {"FATURA_STOK", "0", mrNo, true, true, 0},
        {"IRSSTOK", "0", mrYes, false, false, 1},     {"IRSSTOK", "1", mrYes, false, true, 1},
        {"IRSSTOK", "1", mrNo, false, false, 1},      {"IRSSTOK", "0", mrNo, true, true, 0},
    };
    for (const auto& d : durumlar) {
        hareket(true, 1, 1, QDate(2026, 1, 1), {{d.kolon, T("1")}});
        ayar("FATIRS_MUDAHALE", T(d.mudahale));
        // Only the flag of the form that belongs to the mark is raised; the other stays false.
        FaturaFormuAktif = d.formAcik && QByteArray(d.kolon) == "FATURA_STOK";
        IrsaliyeFormAcik = d.formAcik && QByteArray(d.kolon) == "IRSSTOK";
        cevap = d.cevap_;
        mesajlar.clear();
        bool izin = true;
        try {
            // A refusal arrives as SilentAbort out of edit(), before the dataset enters edit
            // state, which is why the cancel below is conditional.
            s->StokHr_Ds.edit();
        } catch (const db::SilentAbort&) {
            izin = false;
        }
        EXPECT_EQ(izin, d.izin) << d.kolon << d.mudahale << d.cevap_ << d.formAcik;
        EXPECT_EQ(mesajlar.size(), d.soru) << d.kolon << d.mudahale << d.cevap_ << d.formAcik;
        if (s->StokHr_Ds.editing()) s->StokHr_Ds.cancel();
        // a delete passes the same protection
        cevap = d.cevap_;
        // Refused deletes leave their rows behind for later cases, so the count is compared with
        // the one taken just before, not with a fixed number.
        const qint64 once = sayi(QStringLiteral("STOKHR"));
        SilmeOnayiSor = false;  // only the protection asks
        try {
            s->StokHr_Ds.remove();
        } catch (const db::SilentAbort&) {
        }
        SilmeOnayiSor = true;
        EXPECT_EQ(sayi(QStringLiteral("STOKHR")) < once, d.izin) << d.kolon << d.mudahale << d.cevap_ << d.formAcik;
        // Back to yes, so that a no from this case does not answer a question raised by the next
        // insert.
        cevap = mrYes;
    }
    FaturaFormuAktif = IrsaliyeFormAcik = false;
}

// The balance is giris minus cikis. UYARI 1 warns below zero; UYARI 2 compares with MIN_STOK and
// MAX_STOK, where a limit of 0 or one left unset counts as no limit, so -1 against a minimum of 0
// is silent. With SONKUL_UYARI on, a card without an expiry date is reported as expired.
TEST_F(StokHareketTest, StockCheckLines) {
    struct {
        Degerler kart_;
        double giris, cikis;
        const char* satir;  // the line expected, empty: none
    } const durumlar[] = {
        {{{"UYARI", T("1")}}, 2, 3, "Eksi Stoğunuz (-) eksiye düştü. Stoktaki Miktar : -1"},
        {{{"UYARI", T("1")}}, 3, 3, ""},  // a balance of exactly 0 is not below zero
        {{{"UYARI", T("2")}, {"MIN_STOK", 0.0}}, 2, 3, ""},
        {{{"UYARI", T("2")}, {"MIN_STOK", 5.0}}, 6, 3,
         "Eksi stoğunuz belirlenen Minimum limitin altına indi.\r\nStoktaki Miktar    : 3\r\nMin Olması Gereken : 5"},
        {{{"UYARI", T("2")}, {"MAX_STOK", 4.0}}, 6, 1,
         "Eksi stoğunuz belirlenen Maximum limitin üzerine çıktı.\r\nStoktaki Miktar    : 5\r\nMax Olması Gereken : 4"},
        {{{"SONKUL_UYARI", T("1")}}, 2, 1, "Dikkat: E-Eksi ürünün Son Kullanma Tarihi geçmiştir."},
        {{{"SONKUL_UYARI", T("1")}, {"SONKUL_TARIHI", QDate(2999, 1, 1)}}, 2, 1, ""},
    };
    for (const auto& d : durumlar) {
        // Each case reuses card code E and needs a balance that starts from nothing. Movements are
        // deleted before the cards they refer to.
        g->Lumora_DB.execute(QStringLiteral("DELETE FROM STOKHR"));
        g->Lumora_DB.execute(QStringLiteral("DELETE FROM STOK"));
        kartaGit(kart("E", "Eksi", d.kart_));
        hareket(true, d.giris, 1);
        // Drops whatever the incoming movement reported: in the maximum case 6 is already above 4,
        // but the line expected is the one for the final balance of 5.
        mesajlar.clear();
        hareket(false, d.cikis, 1);
        // the message form's memo keeps its lines with plain line breaks
        const QString beklenen = T(d.satir).remove(QLatin1Char('\r'));
        if (beklenen.isEmpty()) EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
        else EXPECT_EQ(mesajlar, QStringList{beklenen});
    }
}

// A stock of 7 against a minimum of 10 is 3 short. With SIP_EKLE_ADET 20 the list entry is 20;
// with 2, which would not cover the shortage, it is 3.
TEST_F(StokHareketTest, OrderListEntries) {
    ayar("ST_OTOSIP", T("1"));
    struct {
        double sipMax;
        double miktar;
    } const durumlar[] = {{20, 20}, {2, 3}};
    for (const auto& d : durumlar) {
        const QString kod = QStringLiteral("S%1").arg(d.sipMax);
        // The temporary byte array lives until the end of this full statement, so the pointer
        // stays valid throughout the call.
        const double k = kart(kod.toUtf8().constData(), "Sipariş",
                              {{"SIP_EKLE", T("1")}, {"MIN_STOK", 10.0}, {"SIP_MIN_ADET", 2}, {"SIP_EKLE_ADET", d.sipMax},
                               {"BIRIMI", T("Adet")}});
        kartaGit(k);
        mesajlar.clear();
        hareket(true, 7, 1);
        EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT MIKTARI FROM STOKSIP WHERE BLSTKODU=?"), {k}).toDouble(), d.miktar);
        EXPECT_EQ(mesajlar, QStringList{T("Sipariş stok miktarı minum sipariş adedinin altına düştüğü için\n") +
                                        QString::number(d.miktar) + T(" Adet sipariş listesine eklendi..")});
        mesajlar.clear();
        // The stock falls further to 6, but the card is already on the list: no second entry and
        // no second message.
        hareket(false, 1, 1);
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM STOKSIP WHERE BLSTKODU=?"), {k}).toInt(), 1);
        EXPECT_TRUE(mesajlar.isEmpty());
    }
    EXPECT_EQ(sql(QStringLiteral("SELECT EKLENDI FROM STOKSIP ROWS 1")).toString(), T("0"));
}

// The latest purchase is the one with the highest date and, within a day, the highest key. Returns
// do not count.
TEST_F(StokHareketTest, PurchasePriceFollowsTheLatestPurchase) {
    ayar("STOKHR_ALISFYDEG", T("1"));
    ayar("DVZKUL", T("1"));
    const double k = kart("P", "Alınan", {{"DVZKUL", T("1")}, {"DVZBRM", T("USD")}});
    kartaGit(k);
    // Prices are read from the tables with SQL, not from the record Stok_Ds loaded before the
    // movements.
    auto fiyat = [&] { return sql(QStringLiteral("SELECT FIYAT_ALIS FROM STOK WHERE BLSTKODU=?"), {k}).toDouble(); };
    auto dvz = [&](const char* simge) {
        return sql(QStringLiteral("SELECT FIYAT_ALIS FROM STOKDVZ WHERE BLSTKODU=? AND SIMGE=?"), {k, T(simge)});
    };
    hareket(true, 1, 7, QDate(2026, 3, 1));
    // Posted after the March purchase but dated earlier, so the price stays 7.
    hareket(true, 1, 5, QDate(2026, 2, 1));  // older
    EXPECT_DOUBLE_EQ(fiyat(), 7);
    hareket(true, 1, 8, QDate(2026, 3, 1));  // same day, later key
    EXPECT_DOUBLE_EQ(fiyat(), 8);
    hareket(true, 1, 99, QDate(2026, 4, 1), {{"IADE", T("1")}});  // a return counts not
    EXPECT_DOUBLE_EQ(fiyat(), 8);
    // a currency purchase inserts the currency row
    hareket(true, 1, 30, QDate(2026, 5, 1),
            {{"DVZKUL", T("1")}, {"DVZ_HSISLE", T("1")}, {"DVZBRM", T("USD")}, {"DOVIZ_FIYAT", 3.5}, {"DOVIZ_TUTAR", 3.5}});
    EXPECT_DOUBLE_EQ(dvz("USD").toDouble(), 3.5);
    // moved to EUR: both currencies re-derived
    g->Lumora_DB.execute(QStringLiteral("INSERT INTO STOKDVZ (BLSDKODU, BLSTKODU, SIMGE, FIYAT_ALIS) VALUES (GEN_ID(STOKDV_GEN,1), ?, 'EUR', 0)"), {k});
    // 30 is the local price of the currency purchase alone. The assertion stops the test before
    // the edit could hit another row.
    ASSERT_TRUE(s->StokHr_Ds.locate(QStringLiteral("KPB_FIYAT"), 30.0));
    s->StokHr_Ds.edit();
    f(s->StokHr_Ds, "DVZBRM").setValue(T("EUR"));
    s->StokHr_Ds.post();
    EXPECT_DOUBLE_EQ(dvz("EUR").toDouble(), 3.5);
    // The only USD purchase has become an EUR one, so nothing is left to derive a USD price from.
    EXPECT_DOUBLE_EQ(dvz("USD").toDouble(), 0);
    // deleting every purchase leaves 0
    g->Lumora_DB.execute(QStringLiteral("DELETE FROM STOKHR WHERE KPB_FIYAT <> 30"));
    // The loaded rows no longer match the table, so the dataset is opened anew before the removal.
    s->StokHr_Ds.close();
    s->StokHr_Ds.setSql(QStringLiteral("SELECT * FROM STOKHR"));
    s->StokHr_Ds.open();
    s->StokHr_Ds.remove();
    EXPECT_DOUBLE_EQ(fiyat(), 0);
}

// The third movement of a document fails after two have already been posted. Neither their rows
// nor their side effects may survive: order list entry, purchase price and warning.
TEST_F(StokHareketTest, FailedDocumentSaveLeavesNothing) {
    ayar("STOKHR_ALISFYDEG", T("1"));
    ayar("ST_OTOSIP", T("1"));
    g->Lumora_DB.execute(QStringLiteral("CREATE EXCEPTION T_BOZUK 'bozuk satır'"));
    // Definitions take effect at the commit: the exception must exist before the trigger names it,
    // and the trigger before a movement is posted.
    g->Lumora_Tr.commitRetaining();
    g->Lumora_DB.execute(QStringLiteral(
        "CREATE TRIGGER T_STOKHR_BOZUK FOR STOKHR BEFORE INSERT AS BEGIN IF (NEW.EVRAK_NO = 'BOZUK') THEN EXCEPTION T_BOZUK; END"));
    g->Lumora_Tr.commitRetaining();
    // The card has the negative stock warning and the order list switched on, so the first two
    // movements have something to leave behind.
    const double k = kart("D", "Belgeli",
                          {{"UYARI", T("1")}, {"SIP_EKLE", T("1")}, {"MIN_STOK", 10.0}, {"SIP_MIN_ADET", 2}, {"SIP_EKLE_ADET", 5}});
    mesajlar.clear();
    {
        TBelgeAktarimi belge(g->Lumora_DB, true);
        try {
            kartaGit(k);
            hareket(true, 2, 4);
            hareket(false, 5, 6);  // negative: a line that must not show
            // The trigger raises on this number, so control jumps to the handler and Commit is not
            // reached.
            hareket(true, 1, 9, QDate(2026, 1, 10), {{"EVRAK_NO", T("BOZUK")}});
            belge.Commit();
        } catch (const db::Error&) {
            belge.Rollback();
        }
    }
    // The failed post leaves the row in insert state; cancel drops it. The commit that follows
    // would make permanent anything the rollback had missed.
    s->StokHr_Ds.cancel();
    g->Lumora_Tr.commitRetaining();
    EXPECT_EQ(sayi(QStringLiteral("STOKHR")), 0);
    EXPECT_EQ(sayi(QStringLiteral("STOKSIP")), 0);
    // A price that was never written is null and is read as 0.
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT COALESCE(FIYAT_ALIS, 0) FROM STOK WHERE BLSTKODU=?"), {k}).toDouble(), 0);
    // The negative stock line of the second movement must be held back while the document is open
    // and dropped with it.
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
}

} // namespace
