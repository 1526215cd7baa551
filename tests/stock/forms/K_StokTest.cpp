// The stock card: new card with a built barcode, lookups, copy, photo,
// balances, sequential access, jumps, the right to open it and the close
// question.
#include "tests/stock/forms/StokFormFixture.h"

#include "stock/forms/K_StokU.h"
#include "shell/settings/AyarVarsayilan.h"
#include "shell/generaldata/Hassasiyet.h"
#include "tests/support/GridMetni.h"
#include "tests/support/Sablonlar.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"

#include <QGroupBox>
#include "stock/Barkod.h"
#include "platform/db/Format.h"
#include "platform/db/Transaction.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QLineEdit>
#include <QShortcut>
#include <QTest>
#include <QTabWidget>

using namespace stokfx;

namespace {

// Exercises the stock card against a test database, from creating and copying a card to its
// balances, jumps and closing. A test usually seeds rows with the fixture's helpers, moves the
// shared dataset s->Stok_Ds to a card with kartaGit and shows the form with kartFormu; others open
// it modally through the registry and work inside a modalda callback. Results are read from
// labels, datasets and fresh SQL. Messages gather in mesajlar and questions are answered from
// cevap, so a test clears the one and sets the other before the action it wants to observe.
// Several globals, such as StokListeAcik and StokHrFormAcik, outlive the form and are put back by
// the test that sets them.
class K_StokTest : public StokFormTest {
protected:
    QString etiket(TK_StokF& k, const char* ad) { return k.Bakiye(ad)->text(); }
    // The card shown (not modally) on Stok_Ds's row, or empty for a new card.
    std::unique_ptr<TK_StokF> kartFormu(bool yeni) {
        auto k = std::make_unique<TK_StokF>();
        // Must be set before show(), because by the time the card is visible it has already either
        // kept the dataset's row or emptied the dataset.
        k->YeniKayit = yeni;
        k->show();
        return k;
    }
};

} // namespace

TEST_F(K_StokTest, ANewCardGetsAnEanBarcodeBuiltAndSaved) {
    ayar("BARKOD_TIPI", 1);
    ayar("BARKOD_EANULKE", QString());
    ayar("BARKOD_CHECKSUM", QStringLiteral("1"));
    auto k = kartFormu(true);
    EXPECT_TRUE(StokKartAcik);
    EXPECT_TRUE(s->Stok_Ds.isEmpty());
    // the jumps answer until a card is saved
    k->Atla(k->StHrk);
    // No card has been saved yet, so the jump has no stock to carry along and ends in this
    // message.
    EXPECT_EQ(mesajlar, QStringList{T("Öncelikle Stok kart kaydetmelisiniz.")});
    s->Stok_Ds.append();
    f(s->Stok_Ds, "STOKKODU").setValue(T("YENİ1"));
    f(s->Stok_Ds, "CINSI").setValue(T("Yeni Ürün"));
    s->Stok_Ds.post();
    k->BarkodOlusturClick();
    const QString barkod = sql(QStringLiteral("SELECT BARKODU FROM STOK WHERE STOKKODU = 'YENİ1'")).toString();
    QString beklenen = T("1");  // the generator's first value
    // The third argument goes in as the number and comes back as the barcode. Here 1 becomes
    // 000000000001, loses its first 0 to leave 11 digits, and gains a check digit, giving the 12
    // characters expected below.
    ASSERT_TRUE(BarkodOlustur(1, QString(), beklenen, true));
    EXPECT_EQ(barkod, beklenen);
    EXPECT_EQ(barkod.size(), 12) << "padded to 12, the leading 0 dropped, the check digit appended";
    EXPECT_FALSE(s->Stok_Ds.editing());
    k->close();
    EXPECT_FALSE(StokKartAcik);
}

TEST_F(K_StokTest, TheFirstCardOfAFreshDemoFolderSavesWithTheDefaultSettings) {
    const QString veri = dir.filePath(QStringLiteral("Demo"));
    ASSERT_TRUE(DemoVerisiKur(veri, testdb::sablonKlasoru(dir.path()), 2026));
    // The settings dataset is closed before its connection is dropped and opened again after the
    // new one is up, so that the card reads the demo folder's settings and not those of the
    // fixture's database.
    g->Ayar_Ds.close();
    g->Lumora_DB.disconnect();
    g->Lumora_DB.setParam(QStringLiteral("Database"), veri + QStringLiteral("/DEMO/2026/LUMORA.FDB"));
    g->Lumora_DB.connect();
    g->Ayar_Ds.open();
    auto k = kartFormu(true);
    s->Stok_Ds.append();
    EXPECT_TRUE(k->DBCheckDVZKUL->isChecked()) << "the currency system is on, the card starts priced in currency";
    k->DBEdit1->setFocus();
    // Typed into the edits instead of set on the fields, so the save also depends on the form
    // passing the text of its boxes to the record.
    QTest::keyClicks(k->DBEdit1, QStringLiteral("STK001"));
    k->DBEdit2->setFocus();
    QTest::keyClicks(k->DBEdit2, QStringLiteral("Ilk Urun"));
    mesajlar.clear();
    for (QShortcut* kisa : k->findChildren<QShortcut*>())
        if (kisa->key() == QKeySequence(Qt::ALT | Qt::Key_F2)) emit kisa->activated();  // Alt+F2
    EXPECT_EQ(mesajlar, QStringList()) << "nothing refused";
    EXPECT_FALSE(s->Stok_Ds.editing());
    // The test never enters a currency, so the '1' and 'USD' found here can only come from the
    // defaults applied to a new record.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM STOK WHERE STOKKODU = 'STK001' AND DVZKUL = '1' AND DVZBRM = 'USD'"))
                  .toInt(),
              1);
    k->close();
}

TEST_F(K_StokTest, AnUnknownGroupIsOfferedOrEmptiedAndAForeignSubGroupBlanked) {
    g->Lumora_DB.execute(QStringLiteral("INSERT INTO STOKGRUP (BLSGKODU, GRUP_ADI) VALUES (1, 'VAR')"));
    // In this table GRUP_ADI holds the sub-group and GRUP_ADI2 the group it belongs to, so ALT1 is
    // a sub-group of VAR.
    g->Lumora_DB.execute(QStringLiteral("INSERT INTO STOKGRUP2 (BLSGKODU, BLS2KODU, GRUP_ADI, GRUP_ADI2) "
                                        "VALUES (1, 1, 'ALT1', 'VAR')"));
    kartaGit(kart("G1", "Gruplu"));
    auto k = kartFormu(false);
    s->Stok_Ds.edit();
    f(s->Stok_Ds, "GRUP_ADI").setValue(T("YOK"));
    // Declines the offer to add the group. The unknown name is then emptied to null, so the card
    // cannot be saved with a group that does not exist.
    cevap = mrNo;
    k->DBComboBox1Exit();
    EXPECT_EQ(mesajlar, QStringList{T("Böyle bir grup mevcut değil. Şimdi eklemek ister misiniz?")});
    EXPECT_TRUE(f(s->Stok_Ds, "GRUP_ADI").isNull());
    EXPECT_EQ(k->PageControl1->currentWidget(), k->TabSheet1);
    mesajlar.clear();
    // Lower case on purpose: "var" has to be accepted as the existing VAR without a question,
    // which leaves only the sub-group to be judged.
    f(s->Stok_Ds, "GRUP_ADI").setValue(T("var"));
    f(s->Stok_Ds, "ALTGRUP").setValue(T("BAŞKA"));
    k->DBComboBox1Exit();
    EXPECT_TRUE(mesajlar.isEmpty());
    // A sub-group that does not belong to the group is replaced by a single space, not by null, so
    // code testing it with isNull() would not see it as empty.
    EXPECT_EQ(f(s->Stok_Ds, "ALTGRUP").asString(), T(" "));
    f(s->Stok_Ds, "ALTGRUP").setValue(T("ALT1"));
    k->DBComboBox1Exit();
    EXPECT_EQ(f(s->Stok_Ds, "ALTGRUP").asString(), T("ALT1"));
    s->Stok_Ds.cancel();
}

TEST_F(K_StokTest, ACopyLeavesOutTheRecordFieldsAndItsBarcodeIsRefusedUntilChanged) {
    const double key = kart("K1", "Kaynak", {{"BARKODU", T("123")}, {"FIYAT_SATIS1", 9.0}, {"BLRSKODU", 5.0}});
    // Fills the record fields with values the copy must not take over; were they empty in the
    // source, finding them null in the copy would prove nothing. It runs before kartaGit so that
    // the dataset loads the changed row.
    g->Lumora_DB.execute(QStringLiteral("UPDATE STOK SET DUZENLEYEN = 'VELİ', ONAY_KODU = 'ONAY', KAYDEDEN = 'VELİ'"));
    kartaGit(key);
    auto k = kartFormu(false);
    k->KopyalaClick();
    ASSERT_EQ(s->Stok_Ds.state(), db::DataSetState::Insert);
    EXPECT_EQ(f(s->Stok_Ds, "CINSI").asString(), T("Kaynak"));
    EXPECT_DOUBLE_EQ(f(s->Stok_Ds, "FIYAT_SATIS1").asFloat(), 9);
    for (const char* n : {"BLSTKODU", "STOKKODU", "DUZENLEYEN", "ONAY_KODU"}) EXPECT_TRUE(f(s->Stok_Ds, n).isNull()) << n;
    // The picture key 5 must not travel with the copy. Saving a card whose photo was removed
    // deletes the picture row, so two cards sharing a key would lose the picture together.
    EXPECT_FALSE(f(s->Stok_Ds, "BLRSKODU").asFloat() > 0);
    EXPECT_EQ(f(s->Stok_Ds, "KAYDEDEN").asString(), T("Yetkili")) << "the copy is made by whoever copies";
    ASSERT_FALSE(mesajlar.isEmpty());
    EXPECT_TRUE(mesajlar.last().startsWith(T("K1 Stok kaydı yeni bir kayıt olarak kopyalandı.")));
    f(s->Stok_Ds, "STOKKODU").setValue(T("K2"));
    mesajlar.clear();
    // The refusal has already been shown as a message, and the exception only stops the post. The
    // record stays in insert state, which is why the barcode can be corrected and the same record
    // posted again below.
    EXPECT_THROW(s->Stok_Ds.post(), db::SilentAbort);
    EXPECT_EQ(mesajlar, QStringList{T("Bu Barkod kodu daha önce tanımlanmış..")});
    f(s->Stok_Ds, "BARKODU").setValue(T("124"));
    cevap = mrYes;  // the same name asked about
    s->Stok_Ds.post();
    EXPECT_EQ(sayi(QStringLiteral("STOK")), 2);
    // a copy while editing, and of no card, is refused
    mesajlar.clear();
    s->Stok_Ds.edit();
    k->KopyalaClick();
    s->Stok_Ds.cancel();
    s->Stok_Ds.close();
    // No saved card has a null key, so this query opens an empty dataset and KopyalaClick meets
    // the case of having no card at all. The two refusals are compared in order, the unfinished
    // edit first.
    s->Stok_Ds.setSql(QStringLiteral("SELECT * FROM STOK WHERE BLSTKODU IS NULL"));
    s->Stok_Ds.open();
    k->KopyalaClick();
    EXPECT_EQ(mesajlar, (QStringList{T("Öncelikle Stok kaydını tamamlayınız..."), T("Öncelikle Stok kaydı yapmalısınız...")}));
}

TEST_F(K_StokTest, RemovingThePhotoDeletesItsRowOnlyWhenTheCardIsSaved) {
    {
        db::Transaction tr(g->Resim_DB);
        db::TransactionGuard t(tr);
        // The row has to be committed before the card works on it, because other transactions
        // cannot see uncommitted rows.
        g->Resim_DB.execute(QStringLiteral("INSERT INTO RESIM (BLRSKODU, DOSYAADI) VALUES (7, 'a.jpg')"), {}, &tr);
        t.commit();
    }
    const double key = kart("F1", "Fotolu", {{"BLRSKODU", 7.0}});
    kartaGit(key);
    auto k = kartFormu(false);
    // counted in a transaction of its own, which sees every commit
    auto resimler = [this] {
        db::Transaction tr(g->Resim_DB);
        return g->Resim_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM RESIM"), {}, &tr).toInt();
    };
    k->FotoKaldir();
    EXPECT_TRUE(s->Stok_Ds.editing());
    EXPECT_DOUBLE_EQ(f(s->Stok_Ds, "BLRSKODU").asFloat(), 0);
    // Pictures sit in a database of their own, where cancelling the card's edit could not bring a
    // deleted row back. That is why the removal only sets the key to 0 at first and leaves the row
    // alone until the post.
    s->Stok_Ds.cancel();
    EXPECT_EQ(resimler(), 1) << "a cancelled removal keeps the picture";
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT BLRSKODU FROM STOK")).toDouble(), 7);
    k->FotoKaldir();
    s->Stok_Ds.post();
    EXPECT_EQ(resimler(), 0);
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT BLRSKODU FROM STOK")).toDouble(), 0);
    mesajlar.clear();
    k->FotoKaldir();
    k->FotoGoster();
    // Exactly two messages are expected, one from FotoKaldir and one from FotoGoster, as neither
    // has a picture to work on once the key is 0.
    EXPECT_EQ(mesajlar, QStringList(2, T("Resim eklenmemiş")));
}

TEST_F(K_StokTest, StockBalancesWithCurrenciesOffAndTheSecondUnit) {
    struct Durum {
        double carpan;
    } const durumlar[] = {{0}, {4}};
    // The database is kept between the two rounds, so the counter gives each card its own code, B1
    // and then B2.
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.carpan);
        const QByteArray kod = "B" + QByteArray::number(++n);
        kartaGit(kart(kod.constData(), "Bakiyeli", {{"FIYAT_ALIS", 2.0}, {"BIRIM_CARPAN", d.carpan}}));
        hareket(true, 4, 1, QDate(2026, 1, 1), {{"DEVIR", T("1")}});
        hareket(true, 10, 3);
        hareket(false, 2, 5);
        // The formats are globals, set here before the card is shown so that the labels and the
        // expected texts are built from the same patterns.
        Birim2Hassasiyeti = 2;
        Birim2DisplayFormat = T(",0.00;-,0.00");
        MiktarDisplayFormat = T(",0.###;-,0.###");
        KpbDisplayFormat = T(",0.00;-,0.00");
        auto k = kartFormu(false);
        k->StokBakiyeGoster();
        auto mik = [](double v) { return db::formatFloat(MiktarDisplayFormat, v); };
        auto tut = [](double v) { return db::formatFloat(KpbDisplayFormat, v); };
        EXPECT_EQ(etiket(*k, "LblKPBMIKDEVIR"), mik(4));
        EXPECT_EQ(etiket(*k, "LblKPBMIKGIREN"), mik(10));
        EXPECT_EQ(etiket(*k, "LblKPBMIKCIKAN"), mik(2));
        // The carry-over 4 plus 10 in minus 2 out leaves 12. The incoming total below is 10 times
        // 3, or 30, while the remaining total uses the card's own purchase price: 12 times 2.0 is
        // 24.
        EXPECT_EQ(etiket(*k, "LblKPBMIKKALAN"), mik(12));
        EXPECT_EQ(etiket(*k, "LblKPBTUTGIREN"), tut(30));
        EXPECT_EQ(etiket(*k, "LblKPBTUTKALAN"), tut(24)) << "purchase price times what is left";
        EXPECT_EQ(etiket(*k, "LblGENKALAN"), mik(16)) << "all rows, the carry-over added again";
        EXPECT_EQ(etiket(*k, "LblDEVIRDVZ"), T("0")) << "currencies off: the label keeps its text";
        EXPECT_EQ(etiket(*k, "LblDEVIRTOPLAM"), T("0"));
        // With a multiplier of 4 the carry-over of 4 shows as 1 second unit and the 16 as 4. With
        // 0 there is no second unit and nothing may be divided, so the labels keep their "0".
        EXPECT_EQ(etiket(*k, "LblGEN2DEVIR"),
                  d.carpan > 0 ? db::formatFloat(Birim2DisplayFormat, 4 / d.carpan) : T("0"));
        EXPECT_EQ(etiket(*k, "LblGEN2KALAN"),
                  d.carpan > 0 ? db::formatFloat(Birim2DisplayFormat, 16 / d.carpan) : T("0"));
        // moving to another card clears every balance
        k->BakiyeTemizle();
        EXPECT_EQ(etiket(*k, "LblKPBMIKKALAN"), T("0"));
        EXPECT_FALSE(k->StDvz_T.active());
        k->close();
    }
}

TEST_F(K_StokTest, WarehouseBalancesListAWarehouseWithoutItsRowByTheWarehouseName) {
    ayar("DEPOKUL", QStringLiteral("1"));
    g->Lumora_DB.execute(QStringLiteral("INSERT INTO DEPO (BLDPKODU, DEPOKODU, DEPOADI) VALUES (1, 'D1', 'MERKEZ')"));
    g->Lumora_DB.execute(QStringLiteral("INSERT INTO DEPO (BLDPKODU, DEPOKODU, DEPOADI) VALUES (2, 'D2', 'ŞUBE')"));
    const double key = kart("W1", "Depolu", {{"DEPOKUL", T("1")}, {"DEPOADI", T("MERKEZ")}});
    kartaGit(key);
    // Starts from an empty table so that the row inserted next, for MERKEZ alone, is the only one.
    // ŞUBE is then known solely through its movement.
    g->Lumora_DB.execute(QStringLiteral("DELETE FROM STOKDEPO"));
    g->Lumora_DB.execute(QStringLiteral("INSERT INTO STOKDEPO (BLSDKODU, BLSTKODU, DEPOKODU, DEPOADI, DEVIR_MIKTAR, "
                                        "MIKTAR_TRGIREN, MIKTAR_TRCIKAN) VALUES (1, ?, 'D1', 'MERKEZ', 5, 2, 1)"),
                         {key});
    hareket(true, 10, 1, QDate(2026, 1, 10), {{"DEPOKUL", T("1")}, {"DEPOADI", T("MERKEZ")}});
    hareket(true, 3, 1, QDate(2026, 1, 10), {{"DEPOKUL", T("1")}, {"DEPOADI", T("ŞUBE")}});
    // Loads the card again after the rows written behind the dataset's back, before the form is
    // built on it.
    kartaGit(key);
    auto k = kartFormu(false);
    k->DepoBakiyeGoster();
    db::MemDataSet& t = k->StDepo_T;
    ASSERT_TRUE(t.locate(QStringLiteral("DEPOADI"), T("MERKEZ")));
    // Carry-over, transfers in and movements in, less transfers out: 5 + 2 + 10 - 1 gives 16.
    EXPECT_DOUBLE_EQ(f(t, "MIK_KL").asFloat(), 5 + 2 + 10 - 1);
    ASSERT_TRUE(t.locate(QStringLiteral("DEPOADI"), T("ŞUBE")));
    // The movement was given only the warehouse's name, so the code D2 has to be looked up in DEPO
    // by that name.
    EXPECT_EQ(f(t, "DEPOKODU").asString(), T("D2"));
    EXPECT_DOUBLE_EQ(f(t, "MIK_GR").asFloat(), 3);
    EXPECT_DOUBLE_EQ(f(t, "MIK_KL").asFloat(), 3);
    k->close();
}

TEST_F(K_StokTest, SequentialAccessStepsThroughTheListBelowTheCard) {
    const double a = kart("S1", "Bir"), b = kart("S2", "İki");
    TZtAdQuery& l = s->Stok_Ara2_Ds;
    // The order is fixed here so that the neighbours are known: S1 first, S2 second. In the calls
    // below 1 steps back and 2 steps forward.
    l.close();
    l.setSql(QStringLiteral("SELECT * FROM STOK ORDER BY STOKKODU"));
    l.open();
    // Tells the card that a list is open below it, which is the condition for its sequential
    // access panel to appear.
    StokListeAcik = true;
    kartaGit(a);
    auto k = kartFormu(false);
    EXPECT_TRUE(k->PanelSrErisim->isVisible());
    k->SiraliErisim(1);
    EXPECT_EQ(mesajlar, QStringList{T("Şu an ilk kayıttasınız...")});
    k->SiraliErisim(2);
    EXPECT_DOUBLE_EQ(f(s->Stok_Ds, "BLSTKODU").asFloat(), b);
    k->SiraliErisim(1);
    EXPECT_DOUBLE_EQ(f(s->Stok_Ds, "BLSTKODU").asFloat(), a);
    mesajlar.clear();
    // On the freshly opened list the first press back reported the limit at once, but after a step
    // back onto the same row one press passes silently. The message therefore does not follow from
    // the row's position alone.
    k->SiraliErisim(1);
    EXPECT_TRUE(mesajlar.isEmpty()) << "back on the first row one further press is needed";
    k->SiraliErisim(1);
    EXPECT_EQ(mesajlar, QStringList{T("Şu an ilk kayıttasınız...")});
    k->SiraliErisim(3);
    k->SiraliErisim(2);
    EXPECT_EQ(mesajlar.last(), T("Şu an son kayıttasınız..."));
    k->close();
    // The flag is global and would otherwise show the panel on cards opened by later tests.
    StokListeAcik = false;
}

TEST_F(K_StokTest, AJumpToAFormShowingBelowClosesTheCardAndAnUnsavedEditStopsIt) {
    kartaGit(kart("J1", "Zincir"));
    auto k = kartFormu(false);
    // Set by hand to stand for a movement form showing below, so none has to be created.
    StokHrFormAcik = true;
    s->Stok_Ds.edit();
    k->Atla(k->StHrk);
    EXPECT_EQ(mesajlar, QStringList{T("Lütfen Stok kart kaydını tamamlayınız")});
    EXPECT_TRUE(k->isVisible());
    s->Stok_Ds.cancel();
    k->Atla(k->StHrk);
    EXPECT_FALSE(k->isVisible());
    EXPECT_TRUE(FormZinciriKapat);
    // The card does not open the target itself: it closes and leaves the request in these two
    // globals. Nothing picks them up in this test, so the flags are reset by hand afterwards.
    EXPECT_EQ(StokFormHedef, 22);
    StokHrFormAcik = false;
    FormZinciriKapat = false;
    // a target is enabled exactly while its form is registered
    EXPECT_TRUE(k->StKartlari->isEnabled());
    // Compared with the registry instead of a fixed value, so the check holds whether or not that
    // form is registered in the test program.
    EXPECT_EQ(k->StGCRp->isEnabled(), anamenu::Kayitli(QStringLiteral("TF_StGCrapF")));
    EXPECT_TRUE(k->StHrk->isEnabled());
}

TEST_F(K_StokTest, ClosingWithPendingEditsAsksAndCancelKeepsTheForm) {
    kartaGit(kart("C1", "Kapanış"));
    auto k = kartFormu(false);
    s->Stok_Ds.edit();
    f(s->Stok_Ds, "CINSI").setValue(T("Değişti"));
    // The answer must be in place before close(), which asks its question before it returns.
    // Cancel keeps both the form and the pending edit, so the same edit can be saved by the second
    // close with Yes.
    cevap = mrCancel;
    k->close();
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(f(s->Stok_Ds, "CINSI").asString(), T("Değişti"));
    cevap = mrYes;
    k->close();
    EXPECT_FALSE(k->isVisible());
    EXPECT_EQ(sql(QStringLiteral("SELECT CINSI FROM STOK")).toString(), T("Değişti"));
}

TEST_F(K_StokTest, NoCardIsReachedWithoutTheRightButTheAdministratorAlwaysHasIt) {
    kartaGit(kart("R1", "Yetki"));
    personel("0");
    EXPECT_FALSE(StokKartiGoster(false));
    EXPECT_EQ(mesajlar, QStringList{T("Stok Modülü Yetkiniz olmadığı için Stok Kartı tanımlayamazsınız...")});
    EXPECT_FALSE(StokKartAcik);
    // the movement entry's card action is off too
    TK_StokHrF* h = StokHrFormu();
    h->show();
    EXPECT_FALSE(h->StokKarti->isEnabled());
    h->close();
    // with the right, the registry's card opens
    personel("1");
    bool acildi = false;
    modalda<TK_StokF>([&](TK_StokF& k) {
        // Read inside the callback, because the flag is already false again by the time
        // StokKartiGoster returns.
        acildi = StokKartAcik;
        k.close();
    });
    EXPECT_TRUE(StokKartiGoster(false));
    EXPECT_TRUE(acildi);
    EXPECT_FALSE(StokKartAcik);
}

TEST_F(K_StokTest, PriceCaptionsChangedByTheUserPersist) {
    {
        // The block destroys the first card before the second is built, so the captions found
        // afterwards must have been stored outside the form.
        auto k = kartFormu(true);
        k->FiyatBasligiDegistir(4, T("Perakende"));
        // An empty caption does not blank the label; it brings back the default, which for index 5
        // is "Satış - 2".
        k->FiyatBasligiDegistir(5, QString());
        k->close();
    }
    auto k = kartFormu(true);
    EXPECT_EQ(k->FiyatEtiketleri[4]->text(), T("Perakende"));
    EXPECT_EQ(k->FiyatEtiketleri[5]->text(), T("Satış - 2"));
    k->close();
}

TEST_F(K_StokTest, CurrencyBalancesPerSymbolAndTheCurrencyCarryOver) {
    ayar("DVZKUL", QStringLiteral("1"));
    const double key = kart("D1", "Dövizli", {{"DVZKUL", T("1")}, {"DVZBRM", T("USD")}});
    g->Lumora_DB.execute(QStringLiteral("INSERT INTO STOKDVZ (BLSDKODU, BLSTKODU, SIMGE, FIYAT_ALIS) VALUES (9, ?, 'USD', 2)"),
                         {key});
    kartaGit(key);
    // What every currency movement here has in common. The ile helper copies it and appends the
    // values of one row, leaving the shared list unchanged for the next call.
    const Degerler dvz{{"DVZKUL", T("1")}, {"DVZ_HSISLE", T("1")}, {"DVZBRM", T("USD")}};
    auto ile = [&dvz](std::initializer_list<std::pair<const char*, QVariant>> ek) {
        Degerler d = dvz;
        d.insert(d.end(), ek.begin(), ek.end());
        return d;
    };
    hareket(true, 3, 1, QDate(2026, 1, 1), ile({{"DEVIR", T("1")}, {"DOVIZ_TUTAR", 6.0}}));
    hareket(true, 5, 1, QDate(2026, 1, 10), ile({{"DOVIZ_TUTAR", 10.0}}));
    hareket(false, 2, 1, QDate(2026, 1, 11), ile({{"DOVIZ_TUTAR", 5.0}}));
    kartaGit(key);
    auto k = kartFormu(false);
    k->DovizBakiyeGoster();
    db::MemDataSet& t = k->StDvz_T;
    ASSERT_TRUE(t.locate(QStringLiteral("SIMGE"), T("USD")));
    // The remaining quantity is 3 + 5 - 2, or 6. The remaining amount is that quantity at the
    // currency purchase price, 6 times 2 giving 12, and not the sum of the amounts, which would be
    // 6 + 10 - 5, or 11.
    const std::pair<const char*, double> beklenen[] = {{"MIK_DEVIR", 3}, {"MIK_GIREN", 5}, {"MIK_CIKAN", 2},
                                                       {"MIK_KALAN", 6}, {"TUT_DEVIR", 6}, {"TUT_GIREN", 10},
                                                       {"TUT_CIKAN", 5}, {"FIYAT_ALIS", 2}, {"TUT_KALAN", 12}};
    for (const auto& [n, v] : beklenen) EXPECT_DOUBLE_EQ(f(t, n).asFloat(), v) << n;
    k->StokBakiyeGoster();
    EXPECT_EQ(etiket(*k, "LblDEVIRDVZ"), db::formatFloat(MiktarDisplayFormat, 3));
    EXPECT_EQ(etiket(*k, "LblDEVIRTOPLAM"), db::formatFloat(MiktarDisplayFormat, 3));
    // the statistics box shows and a clearing hides it again
    k->KpbIstatistikGoster();
    // isHidden() asks about the box's own state; isVisible() would also be false whenever the page
    // holding the box is not the current one.
    EXPECT_FALSE(k->GroupKPBIST->isHidden());
    EXPECT_DOUBLE_EQ(k->KpbIstatistik[0]->Value(), double(StokIstatistik.SonAlisFiyati));
    k->BakiyeTemizle();
    EXPECT_TRUE(k->GroupKPBIST->isHidden());
    EXPECT_FALSE(k->StDvz_T.active());
    k->close();
}

namespace {

TEST_F(K_StokTest, ANewCardKeepsEveryTypedCharacterAndShowsItsNavigator) {
    QString kod, ad;
    bool kayitAcik = false;
    modalda<TK_StokF>([&](TK_StokF& k) {
        auto* nav = k.findChild<TZtDBNavigator*>(QStringLiteral("DBNavigator1"));
        ASSERT_TRUE(nav);
        EXPECT_GE(nav->height(), 20);
        EXPECT_TRUE(nav->Button(nbInsert)->isVisible());
        // There is no record to post yet. The typing below starts one, and the same button is read
        // again to see that the navigator noticed.
        EXPECT_FALSE(nav->Button(nbPost)->isEnabled());
        QTest::mouseClick(k.DBEdit1, Qt::LeftButton);
        QTest::keyClicks(k.DBEdit1, "STK002");
        // Both boxes are read before the Tab. Starting a record in the middle of typing could
        // refresh the edits or move the focus, which would show as lost characters in the code or
        // stray ones in the name.
        kod = k.DBEdit1->text();
        ad = k.DBEdit2->text();
        kayitAcik = nav->Button(nbPost)->isEnabled();
        QTest::keyClick(k.DBEdit1, Qt::Key_Tab);
        QTest::mouseClick(k.DBEdit2, Qt::LeftButton);
        QTest::keyClicks(k.DBEdit2, "Kalem");
        // Sent as a real key press to the focused edit, so the shortcut itself is covered, and the
        // name still being typed has to reach the record before the save.
        QTest::keyClick(k.DBEdit2, Qt::Key_F2, Qt::AltModifier);
        k.close();
    });
    anamenu::FormuAc(QStringLiteral("TK_StokF"), [](QWidget* f) { anamenu::AlanAyarla(f, "YeniKayit", true); });
    EXPECT_EQ(kod, QStringLiteral("STK002"));
    EXPECT_EQ(ad, QString()) << "nothing typed lands in the name";
    EXPECT_TRUE(kayitAcik) << "the navigator follows the new record";
    EXPECT_EQ(sql(QStringLiteral("SELECT CINSI FROM STOK WHERE STOKKODU = 'STK002'")).toString(), QStringLiteral("Kalem"));
}

} // namespace

namespace {

// Closing a new card: a question only when something was typed into it.
TEST_F(K_StokTest, ANewCardAsksToSaveOnCloseOnlyWhenSomethingWasTyped) {
    const QString soru = T("Kart üzerindeki değişiklikleri kaydetmek ister misiniz?");
    const struct {
        const char* ad;
        const char* yazilan;
        bool soru;
    } durumlar[] = {{"nothing typed, fields passed with Tab", "", false}, {"a name typed", "Kalem", true}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        mesajlar.clear();
        cevap = mrNo;
        // The starting values are the failing ones, so a callback that never runs or stops early
        // cannot pass the checks after FormuAc.
        bool eklemede = false, acik = true;
        modalda<TK_StokF>([&](TK_StokF& k) {
            k.activateWindow();
            // The keys below go to QApplication::focusWidget(), which is null as long as no window
            // of the application is active.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&k));
            auto* nav = k.findChild<TZtDBNavigator*>(QStringLiteral("DBNavigator1"));
            ASSERT_TRUE(nav);
            QTest::mouseClick(nav->Button(nbInsert), Qt::LeftButton);
            eklemede = s->Stok_Ds.state() == db::DataSetState::Insert;
            QTest::mouseClick(k.DBEdit1, Qt::LeftButton);
            // Passing through fields without typing must not count as a change, even though the
            // record is already in insert state.
            for (int i = 0; i < 4; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (*d.yazilan) {
                QTest::mouseClick(k.DBEdit2, Qt::LeftButton);
                QTest::keyClicks(k.DBEdit2, d.yazilan);
                QTest::keyClick(k.DBEdit2, Qt::Key_Tab);  // the name goes into its field
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            acik = k.isVisible();
            // If the card refused to close, hiding it ends the modal run so that the test fails on
            // acik instead of hanging; another close() could ask the question again.
            if (acik) k.hide();
        });
        anamenu::FormuAc(QStringLiteral("TK_StokF"), [](QWidget* f) { anamenu::AlanAyarla(f, "YeniKayit", true); });
        EXPECT_TRUE(eklemede);
        EXPECT_FALSE(acik);
        EXPECT_EQ(mesajlar.contains(soru), d.soru) << mesajlar.join('\n').toStdString();
        EXPECT_FALSE(s->Stok_Ds.editing());
        // No row may exist in either case: the first has nothing to save and the second is
        // answered with No.
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM STOK")).toInt(), 0);
    }
}

// The currency and warehouse pages: their rows and balances under titles,
// without the keys, numbers in the precision formats.
TEST_F(K_StokTest, TheCurrencyAndWarehouseGridsShowTitlesWithoutKeysInThePrecisionFormats) {
    // Applied before the amounts are formatted, because the grids and the expected texts both
    // depend on the display formats it sets.
    hassasiyet::Uygula(&hassasiyet::Kayitli);
    ayar("DVZKUL", QStringLiteral("1"));
    ayar("DEPOKUL", QStringLiteral("1"));
    g->Lumora_DB.execute(QStringLiteral("INSERT INTO DEPO (BLDPKODU, DEPOKODU, DEPOADI) VALUES (1, 'D1', 'MERKEZ')"));
    const double key = kart("GR1", "Gridli", {{"DVZKUL", T("1")}, {"DVZBRM", T("USD")}, {"DEPOKUL", T("1")},
                                              {"DEPOADI", T("MERKEZ")}});
    g->Lumora_DB.execute(QStringLiteral("DELETE FROM STOKDEPO"));
    g->Lumora_DB.execute(QStringLiteral("INSERT INTO STOKDVZ (BLSDKODU, BLSTKODU, SIMGE, FIYAT_ALIS, FIYAT_SATIS1) "
                                        "VALUES (9, ?, 'USD', 1234.5, 2)"),
                         {key});
    g->Lumora_DB.execute(QStringLiteral("INSERT INTO STOKDEPO (BLSDKODU, BLSTKODU, DEPOKODU, DEPOADI, DEVIR_MIKTAR, "
                                        "MIKTAR_TRGIREN, MIKTAR_TRCIKAN) VALUES (1, ?, 'D1', 'MERKEZ', 1500, 2, 1)"),
                         {key});
    hareket(true, 10, 1, QDate(2026, 1, 10),
            {{"DEPOKUL", T("1")}, {"DEPOADI", T("MERKEZ")}, {"DVZKUL", T("1")}, {"DVZ_HSISLE", T("1")},
             {"DVZBRM", T("USD")}, {"DOVIZ_TUTAR", 20.0}});
    kartaGit(key);
    auto k = kartFormu(false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(k.get()));
    // Clicks the middle of the tab as a user would, so the page must also be reachable from the
    // tab bar. Inside this lambda s is the page and hides the fixture's s.
    auto sayfa = [&](QWidget* s) {
        QTabBar* bar = k->PageControl1->tabBar();
        const int i = k->PageControl1->indexOf(s);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        EXPECT_EQ(k->PageControl1->currentWidget(), s);
    };
    auto tikla = [&](const char* ad) {
        auto* b = k->findChild<QPushButton*>(QString::fromLatin1(ad));
        ASSERT_TRUE(b);
        QTest::mouseClick(b, Qt::LeftButton);
    };
    // Both values are above a thousand and the price has a fraction, so a grid that ignored the
    // precision formats would show a different text.
    const QString dvz = db::formatFloat(DvzDisplayFormat, 1234.5), mik = db::formatFloat(MiktarDisplayFormat, 1500);
    sayfa(k->findChild<QWidget*>(QStringLiteral("TabSheet6")));
    EXPECT_EQ(gridfx::basliklar(*k->GridStokDvz),
              T("Simge|Alış - 1|Alış - 2|Alış - 3|Alış - 4|Satış - 1|Satış - 2|Satış - 3|Satış - 4").split('|'));
    EXPECT_EQ(gridfx::satir(*k->GridStokDvz, 0).value(T("Alış - 1")), dvz);
    // The balance grid is filled by this button, so its titles and row are read only after the
    // click.
    tikla("BtnDvzBky");
    EXPECT_EQ(gridfx::basliklar(*k->GridStDvz), T("Simge|Devir Miktar|Giren Miktar|Çıkan Miktar|Kalan Miktar|"
                                                   "Devir Tutar|Giren Tutar|Çıkan Tutar|Kalan Tutar|Alış Fiyatı")
                                                     .split('|'));
    EXPECT_EQ(gridfx::satir(*k->GridStDvz, 0).value(T("Alış Fiyatı")), dvz);
    sayfa(k->findChild<QWidget*>(QStringLiteral("TabSheetDepo")));
    EXPECT_EQ(gridfx::basliklar(*k->GridStokDepo),
              T("Depo Kodu|Depo Adı|Koridor No|Raf No|Yer No|Devir Miktar|Transfer Giren|Transfer Çıkan").split('|'));
    EXPECT_EQ(gridfx::satir(*k->GridStokDepo, 0).value(T("Devir Miktar")), mik);
    tikla("BtnDepoBky");
    EXPECT_EQ(gridfx::basliklar(*k->GridStDepo),
              T("Depo Kodu|Depo Adı|Devir|Transfer Giren|Transfer Çıkan|Giren|Çıkan|Kalan").split('|'));
    const QMap<QString, QString> r = gridfx::satir(*k->GridStDepo, 0);
    EXPECT_EQ(r.value(T("Devir")), mik);
    // The carry-over 1500 plus 2 transferred in, less 1 out, plus the movement of 10 gives 1511.
    EXPECT_EQ(r.value(T("Kalan")), db::formatFloat(MiktarDisplayFormat, 1500 + 2 - 1 + 10));
    k->close();
}

} // namespace
