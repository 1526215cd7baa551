// The stock road through the registry (new card with its barcode, quick
// lookup, movement entry with a picked price, balances) and the movement
// entry kept hidden between its showings.
#include "tests/stock/forms/StokFormFixture.h"

#include "stock/forms/A_HizliStokU.h"
#include "stock/forms/A_StokAraU.h"
#include "stock/forms/K_StFiyatU.h"
#include "stock/forms/K_StokU.h"
#include "platform/db/Format.h"
#include "shell/generaldata/Hassasiyet.h"
#include "tests/support/GridMetni.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace stokfx;

namespace {
class K_StokHrTest : public StokFormTest {};
} // namespace

TEST_F(K_StokHrTest, TheStockRoadFromANewCardToTenLeft) {
    ayar("BARKOD_TIPI", 1);
    ayar("BARKOD_CHECKSUM", QStringLiteral("1"));
    ayar("SH_TUTAR_TURU", QStringLiteral("1"));
    // "Yeni Stok Kaydı": a new card, its EAN barcode built
    QString barkod;
    modalda<TK_StokF>([&](TK_StokF& k) {
        k.DBEdit2->setFocus();
        s->Stok_Ds.append();
        f(s->Stok_Ds, "STOKKODU").setValue(T("YOL1"));
        f(s->Stok_Ds, "CINSI").setValue(T("Yol Ürünü"));
        f(s->Stok_Ds, "FIYAT_ALIS").setValue(4.5);
        f(s->Stok_Ds, "FIYAT_ALIS2").setValue(5.0);
        s->Stok_Ds.post();
        k.BarkodOlusturClick();
        barkod = f(s->Stok_Ds, "BARKODU").asString();
        k.close();
    });
    anamenu::FormuAc(QStringLiteral("TK_StokF"), [](QWidget* f) { anamenu::AlanAyarla(f, "YeniKayit", true); });
    ASSERT_EQ(barkod.size(), 12);
    // "Hızlı Stok Arama": found by its barcode
    QString bulunan;
    modalda<TA_HizliStokF>([&](TA_HizliStokF& h) {
        h.EditBARKODU->setText(barkod);
        QTest::keyClick(h.EditBARKODU, Qt::Key_Return);
        bulunan = h.LabelCINSI->text();
        h.close();
    });
    anamenu::FormuAc(QStringLiteral("TA_HizliStokF"));
    EXPECT_EQ(bulunan, T("Yol Ürünü"));
    // "Stok Hareket Girişi": F6, a picked price, quantity 10, saved
    bool bos = false;
    modalda<TK_StokHrF>([&](TK_StokHrF& h) {
        bos = !D_Stok->StokHr_S.enabled;
        modalda<TA_StokAraF>([](TA_StokAraF& a) {
            a.Edit2->setText(T("yol"));
            QTest::keyClick(a.Edit2, Qt::Key_Return);
        });
        h.Bul->trigger();
        modalda<TK_StFiyatF>([](TK_StFiyatF& p) { QTest::mouseClick(p.AlisFiyatlari[1], Qt::LeftButton); });
        h.FiyatListesi(false);
        h.RxDBMik->SetValue(10);
        h.RxDBMikChange(h.RxDBMik);
        s->StokHr_Ds.post();
        h.close();
    });
    anamenu::FormuAc(QStringLiteral("TK_StokHrF"));
    EXPECT_TRUE(bos) << "from the menu the form starts without a stock";
    EXPECT_FALSE(StokHrFormAcik);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM STOKHR WHERE MIKTARI = 10 AND KPB_FIYAT = 5 AND KPB_TUTAR = 50")).toInt(),
              1);
    // the quick window and the card's balances: 10 left
    TA_HizliStokF h;
    h.EditSTOKKODU()->setText(T("YOL1"));
    h.show();
    EXPECT_EQ(h.LabelKALAN->text(), db::formatFloat(MiktarDisplayFormat, 10));
    h.close();
    kartaGit(sql(QStringLiteral("SELECT BLSTKODU FROM STOK")).toDouble());
    TK_StokF k;
    k.show();
    k.StokBakiyeGoster();
    EXPECT_EQ(k.Bakiye("LblGENKALAN")->text(), db::formatFloat(MiktarDisplayFormat, 10));
    k.close();
}

TEST_F(K_StokHrTest, TheMovementGridShowsTitlesInOutTextsAndPrecisionForEveryCard) {
    hassasiyet::Uygula(&hassasiyet::Kayitli);
    const double a = kart("GA1", "Giren Ürün"), b = kart("GB1", "Çıkan Ürün");
    kartaGit(a);
    hareket(true, 100, 15.5);
    kartaGit(b);
    hareket(false, 2.5, 10);
    TK_StokHrF* h = StokHrFormu();
    TZTRXDBGrid& grid = *h->DBGrid1;
    StokHrkKarttan = true;
    h->show();
    // the currency and warehouse columns are off without them, the rest under their titles
    EXPECT_EQ(gridfx::basliklar(grid), T("İşlem Tarihi|Miktarı|KPB Fiyatı|KPB Tutarı|G/Ç|Evrak No|Özel Kodu|"
                                         "Açıklama|Bl.St.Hr.Kodu")
                                           .split('|'));
    h->close();
    // each card's scroll reopens the movements on new default fields
    const struct { double kart; const char* mik; const char* fiyat; const char* tutar; const char* gc; } kartlar[] = {
        {a, "100,000", "15,50", "1.550,00", "Giriş"}, {b, "2,500", "10,00", "25,00", "Çıkış"},
        {a, "100,000", "15,50", "1.550,00", "Giriş"}};
    for (const auto& k : kartlar) {
        SCOPED_TRACE(k.gc);
        kartaGit(k.kart);
        const QMap<QString, QString> r = gridfx::satir(grid, 0);
        EXPECT_EQ(r.value(T("Miktarı")), T(k.mik));
        EXPECT_EQ(r.value(T("KPB Fiyatı")), T(k.fiyat));
        EXPECT_EQ(r.value(T("KPB Tutarı")), T(k.tutar));
        EXPECT_EQ(r.value(T("G/Ç")), T(k.gc));
    }
    anaf::GizliFormlariBirak();
}

TEST_F(K_StokHrTest, TheOneHiddenInstanceConvertsWhileHiddenAndKeepsItsEditsOnCancel) {
    TK_StokHrF* h = StokHrFormu();
    EXPECT_EQ(StokHrFormu(), h);
    EXPECT_FALSE(h->isVisible());
    // the menu's empty form: F5 asks for a stock first
    h->show();
    EXPECT_TRUE(StokHrFormAcik);
    h->CariBulClick();
    EXPECT_EQ(mesajlar, QStringList{T("Öncelikle stok kartı seçmelisiniz.")});
    h->close();
    EXPECT_FALSE(StokHrFormAcik);
    EXPECT_TRUE(D_Stok->StokHr_S.enabled) << "closing enables both sources again";
    // the conversions while hidden, on the dataset alone
    ayar("DVZKUL", QStringLiteral("1"));
    kartaGit(kart("H1", "Gizli", {{"DVZKUL", T("1")}, {"DVZBRM", T("USD")}}));
    s->StokHr_Ds.open();
    s->StokHr_Ds.append();
    f(s->StokHr_Ds, "DVZKUL").setValue(T("1"));
    f(s->StokHr_Ds, "KPBDVZ").setValue(T("0"));
    f(s->StokHr_Ds, "DVZ_SATIS").setValue(30.0);
    f(s->StokHr_Ds, "DOVIZ_FIYAT").setValue(2.0);
    f(s->StokHr_Ds, "MIKTARI").setValue(3.0);
    h->Kurlacarp();
    EXPECT_DOUBLE_EQ(f(s->StokHr_Ds, "KPB_FIYAT").asFloat(), 60);
    EXPECT_DOUBLE_EQ(f(s->StokHr_Ds, "KPB_TUTAR").asFloat(), 180);
    h->RxDBMikChange(nullptr);
    EXPECT_DOUBLE_EQ(f(s->StokHr_Ds, "DOVIZ_TUTAR").asFloat(), 6);
    // shown from the card: its stock, a Cancel on close keeps the edits
    StokHrkKarttan = true;
    h->show();
    EXPECT_TRUE(D_Stok->StokHr_S.enabled);
    f(s->StokHr_Ds, "ACIKLAMA").setValue(T("bekleyen"));
    cevap = mrCancel;
    h->close();
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(f(s->StokHr_Ds, "ACIKLAMA").asString(), T("bekleyen"));
    cevap = mrNo;
    h->close();
    EXPECT_FALSE(h->isVisible());
    EXPECT_FALSE(StokHrkKarttan);
    EXPECT_EQ(sayi(QStringLiteral("STOKHR")), 0);
    anaf::GizliFormlariBirak();
    EXPECT_EQ(K_StokHrF, nullptr) << "freed at shutdown";
}
