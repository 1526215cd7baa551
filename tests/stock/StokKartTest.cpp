/*
 * Saves, edits and deletes stock cards through the datasets of the shared fixture and then checks
 * the dataset's state, the messages shown and the rows stored. A test first writes its settings
 * with ayar, then adds cards with kart, and for a refused step it expects db::SilentAbort with the
 * text collected in mesajlar. StokKartAcik turns on checks that belong to the open card form, and
 * cevap is the answer given to a question. Both have to be set before the post or delete they are
 * meant to influence.
 */
#include "tests/stock/StokFixture.h"

#include "documents/common/BelgeRutin.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"

using namespace stokfx;

namespace {

class StokKartTest : public StokTest {};

TEST_F(StokKartTest, AutomaticCodeOnlyForAnEmptyCode) {
    ayar("STOTONO", QStringLiteral("1"));
    ayar("STBASEK", QStringLiteral("ST"));
    ayar("STBASSAYI", QStringLiteral("5"));
    ayar("STSONEK", QString());
    // The generator stands at 41, so the next draw gives 42. Padded to the five digits of
    // STBASSAYI behind the prefix ST, the code becomes ST00042.
    g->Lumora_DB.execute(QStringLiteral("ALTER SEQUENCE STOKKODU_GEN RESTART WITH 41"));
    g->Lumora_Tr.commitRetaining();
    kart(nullptr, "Vida");
    EXPECT_EQ(f(s->Stok_Ds, "STOKKODU").asString(), QStringLiteral("ST00042"));
    kart("ELLE", "Somun");
    EXPECT_EQ(f(s->Stok_Ds, "STOKKODU").asString(), QStringLiteral("ELLE"));
    // GEN_ID with a step of 0 reads the generator without advancing it. Still 42 after the second
    // card means a typed code draws no number.
    EXPECT_EQ(sql(QStringLiteral("SELECT GEN_ID(STOKKODU_GEN, 0) FROM RDB$DATABASE")).toLongLong(), 42);
    // the new card's defaults
    EXPECT_EQ(f(s->Stok_Ds, "BIRIMI").asString(), QStringLiteral("Adet"));
    EXPECT_EQ(f(s->Stok_Ds, "MPOSTARTI").asString(), QStringLiteral("H"));
    EXPECT_EQ(f(s->Stok_Ds, "KAYDEDEN").asString(), QStringLiteral("ali"));
    EXPECT_EQ(f(s->Stok_Ds, "SONKUL_UYARI").asString(), QStringLiteral("0"));
}

TEST_F(StokKartTest, BarcodeUniqueInAnyTurkishCaseOnTheCardForm) {
    StokKartAcik = true;
    kart("A1", "Kırmızı kalem", {{"BARKODU", T("KIRMIZI")}});
    kart("A2", "Bilgi notu", {{"BARKODU", T("BİLGİ")}});
    struct {
        const char* barkod;
        bool red;
    } const durumlar[] = {{"kırmızı", true}, {"Kirmizi", false}, {"bilgi", true}, {"BILGI", false}};
    for (const auto& d : durumlar) {
        mesajlar.clear();
        TZtAdQuery& k = s->Stok_Ds;
        k.append();
        // Code and name differ from case to case, so the barcode is what decides between refusal
        // and save.
        f(k, "STOKKODU").setValue(T("B_") + T(d.barkod));
        f(k, "CINSI").setValue(T("Kart ") + T(d.barkod));
        f(k, "BARKODU").setValue(T(d.barkod));
        if (d.red) {
            EXPECT_THROW(k.post(), db::SilentAbort) << d.barkod;
            EXPECT_TRUE(mesajlar.contains(T("Bu Barkod kodu daha önce tanımlanmış.."))) << d.barkod;
            // A refused post leaves the new record pending. It is dropped here so that the next
            // case starts with a record of its own.
            k.cancel();
        } else {
            EXPECT_NO_THROW(k.post()) << d.barkod;
        }
    }
    // the card's own barcode is no duplicate of itself
    kartaGit(sql(QStringLiteral("SELECT BLSTKODU FROM STOK WHERE STOKKODU='A1'")).toDouble());
    s->Stok_Ds.edit();
    f(s->Stok_Ds, "ACIKLAMA1").setValue(T("yeni"));
    EXPECT_NO_THROW(s->Stok_Ds.post());
    // an import (card form closed) saves a duplicate
    StokKartAcik = false;
    EXPECT_NO_THROW(kart("C1", "İthal", {{"BARKODU", T("kırmızı")}}));
}

TEST_F(StokKartTest, AutomaticBarcodeBuiltFromItsGenerator) {
    StokKartAcik = true;
    for (auto [n, v] : {std::pair{"BARKOD_KUL", "1"}, {"BARKOD_OTONO", "1"}, {"BARKOD_TIPI", "1"},
                        {"BARKOD_EANULKE", "869"}, {"BARKOD_CHECKSUM", "1"}})
        ayar(n, T(v));
    // The next number is 123. Country code 869 and the number padded to nine digits give
    // 869000000123; the weighted EAN sum is 19 + 3 * 10 = 49, so the check digit is 1 and the
    // barcode 8690000001231.
    g->Lumora_DB.execute(QStringLiteral("ALTER SEQUENCE BARKODNO_GEN RESTART WITH 122"));
    g->Lumora_Tr.commitRetaining();
    kart("K1", "Çivi");
    EXPECT_EQ(f(s->Stok_Ds, "BARKODU").asString(), QStringLiteral("8690000001231"));
    // an edited card keeps its barcode; a refused build stops the save
    ayar("BARKOD_EANULKE", T("8X9"));
    // The country code now contains a letter, so no numeric barcode can be built for this card.
    s->Stok_Ds.append();
    f(s->Stok_Ds, "STOKKODU").setValue(T("K2"));
    f(s->Stok_Ds, "CINSI").setValue(T("Pul"));
    EXPECT_THROW(s->Stok_Ds.post(), db::SilentAbort);
    // The refusal comes before anything is written, and the entry stays open for correction.
    EXPECT_EQ(s->Stok_Ds.state(), db::DataSetState::Insert);
}

TEST_F(StokKartTest, DuplicateNameAskedOnceAndNotForAnUnchangedName) {
    StokKartAcik = true;
    kart("V1", "Vida");
    cevap = mrNo;
    mesajlar.clear();
    s->Stok_Ds.append();
    f(s->Stok_Ds, "STOKKODU").setValue(T("V2"));
    // The name differs from the stored Vida in case alone. The question quotes the typed spelling
    // first and then the existing card's code and spelling.
    f(s->Stok_Ds, "CINSI").setValue(T("vida"));
    EXPECT_THROW(s->Stok_Ds.post(), db::SilentAbort);
    const QString soru = T("Dikkat : \"vida\" isimli stok daha önceden\r\n\"V1 - Vida\" stok kodu ile kaydedilmiş...\r\n"
                           "Devam etmek istiyor musunuz?");
    EXPECT_EQ(mesajlar, QStringList{soru});
    cevap = mrYes;
    mesajlar.clear();
    // The same pending record is posted again. The earlier No is not remembered: the question
    // comes once more, and Yes lets the save through.
    EXPECT_NO_THROW(s->Stok_Ds.post());
    EXPECT_EQ(mesajlar, QStringList{soru});
    // an edit that keeps the name asks nothing
    mesajlar.clear();
    s->Stok_Ds.edit();
    f(s->Stok_Ds, "MARKA").setValue(T("X"));
    s->Stok_Ds.post();
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
}

TEST_F(StokKartTest, DeleteRefusedForAMovementTheLastScrollMissed) {
    const double k = kart("D1", "Silinecek");
    kartaGit(k);  // StokHr_Ds loaded now: no movements
    // a movement posted by another writer without a scroll
    LocateAktif = true;
    s->Stok_Ds.locate(QStringLiteral("BLSTKODU"), k);
    hareket(true, 1, 10);
    LocateAktif = false;
    // With the movement dataset closed, the refusal cannot rest on rows loaded there earlier; the
    // delete has to find the movement in the database.
    s->StokHr_Ds.close();
    mesajlar.clear();
    EXPECT_THROW(s->Stok_Ds.remove(), db::SilentAbort);
    EXPECT_EQ(mesajlar, QStringList{T("Bu Karta ait hareketler var önce onları siliniz...")});
    EXPECT_EQ(sayi(QStringLiteral("STOK")), 1);
}

TEST_F(StokKartTest, DeleteRemovesOnlyTheCardsOwnRowsWithOneLogRow) {
    ayar("DVZKUL", T("1"));
    ayar("DEPOKUL", T("1"));
    const double a = kart("A", "Birinci", {{"DVZKUL", T("1")}, {"DVZBRM", T("USD")}, {"DEPOKUL", T("1")}});
    const double b = kart("B", "İkinci", {{"DVZKUL", T("1")}, {"DVZBRM", T("USD")}, {"DEPOKUL", T("1")}});
    // Both cards get one currency row and one warehouse row, so a delete that reaches too far
    // shows up as a missing row of card B.
    for (double key : {a, b}) {
        g->Lumora_DB.execute(QStringLiteral("INSERT INTO STOKDVZ (BLSDKODU, BLSTKODU, SIMGE) VALUES (GEN_ID(STOKDV_GEN,1), ?, 'USD')"),
                             {key});
        g->Lumora_DB.execute(QStringLiteral("INSERT INTO STOKDEPO (BLSDKODU, BLSTKODU, DEPOADI) VALUES (GEN_ID(STOKDEPO_GEN,1), ?, 'Ana')"),
                             {key});
    }
    g->Lumora_Tr.commitRetaining();
    kartaGit(a);
    // the detail datasets show the other card's rows: the delete must not follow them
    s->StokDvz_Ds.close();
    s->StokDvz_Ds.setSql(QStringLiteral("SELECT * FROM STOKDVZ WHERE BLSTKODU = ") + QString::number(b, 'f', 0));
    s->StokDvz_Ds.open();
    // Counted just before the delete and compared as a difference, so log rows from earlier steps
    // do not matter. The card and its two detail rows together must add one.
    const qint64 log = sayi(QStringLiteral("DELETE_LOG"));
    s->Stok_Ds.remove();
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM STOKDVZ WHERE BLSTKODU=?"), {a}).toInt(), 0);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM STOKDEPO WHERE BLSTKODU=?"), {a}).toInt(), 0);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM STOKDVZ WHERE BLSTKODU=?"), {b}).toInt(), 1);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM STOKDEPO WHERE BLSTKODU=?"), {b}).toInt(), 1);
    EXPECT_EQ(sayi(QStringLiteral("DELETE_LOG")) - log, 1);
    EXPECT_EQ(sayi(QStringLiteral("STOK")), 1);
}

TEST_F(StokKartTest, FailedInsertLeavesNoPriceRow) {
    ayar("DVZKUL", T("1"));
    kart("X", "Var olan");
    TZtAdQuery& k = s->Stok_Ds;
    k.append();
    f(k, "STOKKODU").setValue(T("X"));  // the unique code fails the insert
    f(k, "CINSI").setValue(T("Yeni"));
    f(k, "DVZKUL").setValue(T("1"));
    f(k, "DVZBRM").setValue(T("EUR"));
    s->StokDvz_Ds.close();
    // The card being entered has no stored price rows yet. This condition opens the price dataset
    // empty but ready for an append.
    s->StokDvz_Ds.setSql(QStringLiteral("SELECT * FROM STOKDVZ WHERE BLSTKODU IS NULL"));
    s->StokDvz_Ds.open();
    s->StokDvz_Ds.append();
    // The new price row takes its currency from the card still being entered, before that card is
    // stored.
    EXPECT_EQ(f(s->StokDvz_Ds, "SIMGE").asString(), QStringLiteral("EUR"));
    f(s->StokDvz_Ds, "FIYAT_SATIS1").setValue(12.5);
    EXPECT_THROW(k.post(), db::Error);
    EXPECT_EQ(k.state(), db::DataSetState::Insert);
    EXPECT_EQ(f(k, "CINSI").asString(), T("Yeni"));
    EXPECT_EQ(sayi(QStringLiteral("STOKDVZ")), 0);
    // The price row is counted before and after a commit: it must neither be visible in the
    // transaction nor become permanent with it.
    g->Lumora_Tr.commitRetaining();
    EXPECT_EQ(sayi(QStringLiteral("STOKDVZ")), 0);
    // corrected, the card saves
    f(k, "STOKKODU").setValue(T("Y"));
    EXPECT_NO_THROW(k.post());
    EXPECT_EQ(sayi(QStringLiteral("STOK")), 2);
}

TEST_F(StokKartTest, PriceRowOfTheSameCurrencyRefusedOnTheCardForm) {
    ayar("DVZKUL", T("1"));
    const double k = kart("P", "Fiyatlı", {{"DVZKUL", T("1")}, {"DVZBRM", T("USD")}});
    kartaGit(k);
    s->StokDvz_Ds.append();
    s->StokDvz_Ds.post();
    s->Stok_Ds.post();
    EXPECT_EQ(sayi(QStringLiteral("STOKDVZ")), 1);
    StokKartAcik = true;
    mesajlar.clear();
    // No currency is set on the row. It comes from the card's DVZBRM, so this second append makes
    // a second USD row, which the open card form refuses.
    s->StokDvz_Ds.append();
    EXPECT_THROW(s->StokDvz_Ds.post(), db::SilentAbort);
    EXPECT_TRUE(mesajlar.contains(T("USD doviz birimine ait kayıt daha önce yapılmış.\nLütfen kontrol ediniz.")))
        << mesajlar.join('|').toStdString();
}

} // namespace
