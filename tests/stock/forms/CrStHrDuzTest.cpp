// The bulk correction of the card fields copied into movements, from the
// settings form's buttons, over a fresh year database.
#include "tests/stock/forms/StokFormFixture.h"

#include "platform/db/Statement.h"
#include "stock/HareketKopyaDuzelt.h"
#include "stock/forms/K_CrStHrDuzU.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace stokfx;

namespace {

// A box ticked by a click on its indicator.
void tikla(QCheckBox* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2)); }

class CrStHrDuzTest : public StokFormTest {
protected:
    void SetUp() override {
        StokFormTest::SetUp();
        // two accounts; account 1 renamed since its movements and its invoice were saved
        sql("INSERT INTO CARI (BLCRKODU, CARIKODU, GRUBU, ALTGRUP, OZEL_KOD, UNVANI, ADI, SOYADI) "
            "VALUES (1, 'C1-YENI', 'G2', 'A2', 'O2', 'Ali''nin Dükkanı', 'Ali', 'Veli')");
        sql("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI) VALUES (2, 'C2', 'İkinci')");
        for (auto [n, cari] : {std::pair{1, 1}, {2, 1}, {3, 2}, {4, 99}})
            g->Lumora_DB.execute(QStringLiteral("INSERT INTO CARIHR (BLCHKODU, BLCRKODU, IS_TURU, CARIKODU, GRUBU, UNVANI, "
                                                "ADSOYAD) VALUES (?, ?, 'X', 'ESKI', 'G1', 'Eski', 'Eski Kisi')"),
                                 {n, cari});
        sql("INSERT INTO FATURA (BLFTKODU, BLCRKODU, TARIHI, FATURA_NO, CARIKODU, CRGRUBU, CROZELKODU) "
            "VALUES (1, 1, '2026-01-01', 'F1', 'ESKI', 'G1', 'O1')");
        // stock: a card with an empty second unit
        sql("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI, BIRIMI, BIRIM_2) VALUES (1, 'S1', 'Vida ''M8''', 'Adet', NULL)");
        sql("INSERT INTO STOKHR (BLSHKODU, BLSTKODU, IS_TURU, TARIHI, MIKTARI, KPB_FIYAT, KPB_TUTAR, STOKKODU, CINSI, "
            "BIRIMI, BIRIM2) VALUES (1, 1, '1', '2026-01-01', 1, 1, 1, 'ESKI', 'Eski', 'Kg', 'Kutu')");
    }
    void sql(const char* s) {
        g->Lumora_DB.execute(T(s));
        g->Lumora_Tr.commitRetaining();
    }
    QString satir(const QString& Sql) {
        db::Statement st(g->Lumora_DB);
        st.prepare(Sql);
        st.execute();
        QStringList r;
        while (st.fetch()) {
            QStringList s;
            for (int i = 0; i < st.columnCount(); ++i) s << (st.isNull(i) ? QStringLiteral("null") : st.value(i).toString());
            r << s.join(QLatin1Char('|'));
        }
        return r.join(QLatin1Char(';'));
    }
    // The form opened from the settings form's button, as the user runs it.
    void formdan(bool Stok, const std::function<void(TK_CrStHrDuzF&)>& f) {
        modalda<TK_CrStHrDuzF>([f](TK_CrStHrDuzF& k) {
            QApplication::setActiveWindow(&k);
            f(k);
            k.close();
        });
        anamenu::FormuAc(QStringLiteral("TK_CrStHrDuzF"), [Stok](QWidget* w) { w->setProperty("StokModu", Stok); });
    }
};

// Only the linked-table box: nothing to do, said; the title with the linked
// tables: the movements get the name, the invoice keeps its copies; a
// movement without a card keeps its copies.
TEST_F(CrStHrDuzTest, AccountRunsByTheirBoxes) {
    formdan(false, [&](TK_CrStHrDuzF& k) {
        EXPECT_TRUE(k.PanelCari->isVisible());
        EXPECT_FALSE(k.PanelStok->isVisible());
        tikla(k.CheckBoxFATURA);
        QTest::mouseClick(k.IQGrap2, Qt::LeftButton);
        EXPECT_EQ(mesajlar, QStringList{T("En az bir seçeneği işaretlemelisiniz...")});
        tikla(k.CheckCTUNVANI);
        tikla(k.CheckCYETKILI);
        mesajlar.clear();
        cevap = mrYes;
        QTest::mouseClick(k.IQGrap2, Qt::LeftButton);
        ASSERT_EQ(mesajlar.size(), 2) << mesajlar.join(QLatin1Char('/')).toStdString();
        EXPECT_EQ(mesajlar[1], T("Cari Hareket düzenleme işlemi tamamlandı..."));
        EXPECT_TRUE(k.IQGrap2->isEnabled());
        EXPECT_FALSE(k.ZTProgressCR->isVisible());
    });
    EXPECT_EQ(satir(QStringLiteral("SELECT BLCHKODU, CARIKODU, UNVANI, ADSOYAD FROM CARIHR ORDER BY BLCHKODU")),
              T("1|ESKI|Ali'nin Dükkanı|Ali Veli;2|ESKI|Ali'nin Dükkanı|Ali Veli;3|ESKI|İkinci| ;4|ESKI|Eski|Eski Kisi"));
    EXPECT_EQ(satir(QStringLiteral("SELECT CARIKODU, CRGRUBU, CROZELKODU FROM FATURA")), QStringLiteral("ESKI|G1|O1"));

    // code, groups and special code into the movements and the linked tables
    hrkkopya::CariAlanlar a;
    a.Kodu = a.Grubu = a.OzelKod = a.BagliTablolar = true;
    hrkkopya::CariHareketleri(g->Lumora_DB, a);
    EXPECT_EQ(satir(QStringLiteral("SELECT CARIKODU, GRUBU, CROZELKODU FROM CARIHR WHERE BLCRKODU = 1 ROWS 1")),
              QStringLiteral("C1-YENI|G2|O2"));
    EXPECT_EQ(satir(QStringLiteral("SELECT CARIKODU, CRGRUBU, CROZELKODU FROM FATURA")), QStringLiteral("C1-YENI|G2|O2"));
    EXPECT_EQ(satir(QStringLiteral("SELECT CARIKODU FROM CARIHR WHERE BLCRKODU = 99")), QStringLiteral("ESKI"));
}

// A failure rolls the whole run back and names where it failed; success is
// shown only after the commit.
TEST_F(CrStHrDuzTest, FailureRollsBackAndNamesTheCard) {
    sql("CREATE EXCEPTION E_HR 'hareket reddedildi'");
    sql("CREATE TRIGGER T_HR FOR CARIHR BEFORE UPDATE AS BEGIN IF (NEW.BLCRKODU = 2) THEN EXCEPTION E_HR; END");
    formdan(false, [&](TK_CrStHrDuzF& k) {
        tikla(k.CheckCKODU);
        cevap = mrYes;
        QTest::mouseClick(k.IQGrap2, Qt::LeftButton);
    });
    ASSERT_EQ(mesajlar.size(), 2);
    EXPECT_TRUE(mesajlar[1].startsWith(T("Cari Hareket düzenleme işlemi yapılamadı; hiçbir değişiklik kaydedilmedi.")));
    EXPECT_TRUE(mesajlar[1].contains(QStringLiteral("Cari Kodu C2"))) << mesajlar[1].toStdString();
    EXPECT_TRUE(mesajlar[1].contains(QStringLiteral("hareket reddedildi")));
    EXPECT_EQ(satir(QStringLiteral("SELECT LIST(DISTINCT CARIKODU) FROM CARIHR")), QStringLiteral("ESKI"));
}

// The stock run: a quote in a name is copied unchanged; an empty second
// unit empties the movements' copy; No at the question changes nothing.
TEST_F(CrStHrDuzTest, StockRun) {
    formdan(true, [&](TK_CrStHrDuzF& k) {
        EXPECT_TRUE(k.PanelStok->isVisible());
        for (QCheckBox* c : {k.CheckSKODU, k.CheckSADI, k.CheckBIRIM2}) tikla(c);
        cevap = mrNo;
        QTest::mouseClick(k.IQGrap1, Qt::LeftButton);
        EXPECT_EQ(satir(QStringLiteral("SELECT STOKKODU FROM STOKHR")), QStringLiteral("ESKI"));
        cevap = mrYes;
        mesajlar.clear();
        QTest::mouseClick(k.IQGrap1, Qt::LeftButton);
        EXPECT_EQ(mesajlar.value(1), T("Stok Hareket düzenleme işlemi tamamlandı..."));
    });
    EXPECT_EQ(satir(QStringLiteral("SELECT STOKKODU, CINSI, BIRIMI, BIRIM2 FROM STOKHR")), T("S1|Vida 'M8'|Kg|"));
}

} // namespace
