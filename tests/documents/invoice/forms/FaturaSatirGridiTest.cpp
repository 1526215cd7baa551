// The invoice's line grid driven by keys: codes, barcodes and scale barcodes
// with the Enter table, the unknown-code questions and the new card, the
// grid left, the pick-list columns, the warehouse button and the default
// warehouse, the price page, the special consumption tax columns against
// the user's layout and Ctrl+S with a quantity still being typed.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"

#include "company/D_Sirket.h"
#include "core/general/ZtFormClass.h"
#include "platform/db/Statement.h"
#include "documents/forms/BelgeSatirGridi.h"
#include "shell/services/Klasor.h"
#include "stock/forms/K_StokU.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QStringEncoder>
#include <QToolButton>

namespace {

using namespace faturaformfx;

// Most tests open a real form, send keys to its line grid and compare three things: the line
// dataset l(), the column the grid stands on and the messages collected on the way. yeniSatir
// starts a line, yaz and tusla feed it, and formda closes the form again between cases. Questions
// take their answers from cevaplar in order and fall back on cevap when the list is empty.
// Anything that must act inside a modal window, such as kartta, has to be queued before the key
// that opens that window. Two tests call the belgef helpers directly, without a form.
class FaturaSatirGridiTest : public FaturaFormTest {
protected:
    db::DataSet& l() { return D_Fatura->FaturaHr_T; }
    double sayi(const char* n) { return l().fieldByName(QString::fromLatin1(n)).asFloat(); }
    QString metin(const char* n) { return l().fieldByName(QString::fromLatin1(n)).asString(); }
    static TZTRXDBGrid* g(TK_FaturaF& f) { return f.ZTRXDBGrid1; }
    static QString kolon(TK_FaturaF& f) { return g(f)->SelectedFieldName(); }
    static QWidget* odak(TK_FaturaF& f) { return gridOdak(g(f)); }
    // Characters typed where the grid's focus is (its cell editor once it opens).
    static void yaz(TK_FaturaF& f, const QString& t) { gridYaz(g(f), t); }
    static void tusla(TK_FaturaF& f, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { gridTus(g(f), k, m); }
    // A new invoice on ALICI and a new line in the grid (Down on the empty grid).
    void yeniSatir(TK_FaturaF& f) {
        // The account is picked only while the header is not yet being edited, so a test can call
        // this again to add a second line to the same invoice.
        if (!h().editing()) cariSec(f, QStringLiteral("ALICI"));
        g(f)->setFocus();
        tusla(f, Qt::Key_Down);
    }
    // The stock card opened over the form: named and saved (Kaydet) or closed unsaved.
    void kartta(bool Kaydet, const char* Ad = "Yeni Urun") {
        // Kaydet and Ad are captured by value, because the handler runs after kartta has returned,
        // once the card is up.
        sonra([this, Kaydet, Ad] {
            auto* k = testmodal::active<TK_StokF>();
            // With no card open nothing is typed or closed, and kartAcildi keeps its value for the
            // test to compare.
            if (!k) return (void)++kartYok;
            ++kartAcildi;
            QApplication::setActiveWindow(k);
            if (Kaydet) {
                k->DBEdit2->setFocus();
                QTest::keyClicks(k->DBEdit2, U(Ad));
                // The save shortcut is found by its key and activated through its signal, so it
                // does not depend on which widget holds the focus.
                for (QShortcut* s : k->findChildren<QShortcut*>())
                    if (s->key() == QKeySequence(Qt::ALT | Qt::Key_F2)) emit s->activated();
            }
            // Put ahead of the answers still waiting: with {mrYes, mrNo}, mrYes has already opened
            // the card, and the remaining mrNo must stay for the code question that comes back
            // afterwards.
            cevaplar.prepend(mrNo);  // the card's close question: not saved
            k->close();
            // A card that refuses to close would keep its modal loop running and hang the test, so
            // it is rejected outright.
            if (k->isVisible()) k->reject();
        });
    }
    int kartAcildi = 0, kartYok = 0;
};

TEST(BelgeSatirGridi, AScaleBarcodeSplitsIntoTheProductPartAndItsGramsAsKilograms) {
    // The first 7 characters are the product and the next 5 the grams: 2712345 | 01250 | 3 gives
    // 1250 g, which is 1.25 kg, and the last digit is not part of either. In the second case the
    // grams read "0A250", which is no number, so the weight is 0 while the product part is still
    // returned. The third code ends after the product part and also weighs 0. The last one is the
    // largest weight five digits can hold, 99999 g.
    const struct {
        const char* metin;
        int urun, gramaj;
        const char* barkod;
        double miktar;
    } durumlar[] = {
        {"2712345012503", 7, 5, "2712345", 1.25},
        {"27123450A2503", 7, 5, "2712345", 0.0},
        {"2712345", 7, 5, "2712345", 0.0},
        {"2800001999995", 7, 5, "2800001", 99.999},
    };
    for (const auto& d : durumlar) {
        const belgef::TTeraziBarkodu t = belgef::TeraziBarkoduCoz(QString::fromLatin1(d.metin), d.urun, d.gramaj);
        EXPECT_EQ(t.Barkod, QString::fromLatin1(d.barkod)) << d.metin;
        EXPECT_DOUBLE_EQ(t.Miktar, d.miktar) << d.metin;
    }
}

TEST_F(FaturaSatirGridiTest, TheLookUpOfATypedCodeOrBarcodeReadsItsCapitalsIndex) {
    // The statement is only prepared, not run, since the plan is already known then. A lookup that
    // upper-cases the column cannot use a plain index on it, so each of the two columns needs its
    // own index on the capitals, or every typed code would read the whole table.
    for (const char* k : {"STOKKODU", "BARKODU"}) {
        db::Statement st(D_Genel->Lumora_DB, &D_Genel->Lumora_DB.Transaction());
        st.prepare(belgef::StokBulSQL(k));
        const QString plan = st.plan();
        EXPECT_TRUE(plan.contains(QStringLiteral("INDEX (IDX_STOK_UPPER_%1)").arg(QLatin1String(k)))) << plan.toStdString();
    }
}

TEST_F(FaturaSatirGridiTest, CodesAndBarcodesTypedInLowerCaseFillTheLineAndEnterFollowsItsTable) {
    // The code has letters whose capitals depend on Turkish rules: "iğne" must become "İĞNE" with
    // a dotted capital, where plain upper-casing would give "IĞNE" and miss the card.
    stok(U("İĞNE"), U("İğne"), {{"FIYAT_SATIS1", 4.0}, {"KDV", 10.0}, {"BARKODU", U("869ABC")}});
    // Scales are off, so a typed barcode is looked up as it stands.
    ayar("ELKTERAZI_KUL", QStringLiteral("0"));
    const struct {
        const char* giris;  // FAT_HRK_INDEX
        const char* yazilan;
        const char* kod;
        double fiyat;
    } durumlar[] = {{"2", "kalem", "KALEM", 10.0}, {"2", "iğne", "İĞNE", 4.0}, {"1", "869abc", "İĞNE", 4.0}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yazilan);
        // The setting decides the column a new line starts in, "1" for BARKODU and "2" for
        // STOKKODU, and is written before the form opens.
        ayar("FAT_HRK_INDEX", QString::fromLatin1(d.giris));
        formda("YurtiSat1", [&](TK_FaturaF& f) {
            yeniSatir(f);
            ASSERT_EQ(l().state(), db::DataSetState::Insert);
            EXPECT_EQ(kolon(f), QString::fromLatin1(d.giris[0] == '1' ? "BARKODU" : "STOKKODU"));
            yaz(f, U(d.yazilan));
            tusla(f, Qt::Key_Return);
            EXPECT_EQ(metin("STOKKODU"), U(d.kod)) << mesajlar.join('|').toStdString();
            EXPECT_EQ(sayi("KPB_FIYAT"), d.fiyat);
            // The fill itself sets a quantity of 1, and Enter then skips the columns between the
            // code and the quantity.
            EXPECT_EQ(sayi("MIKTARI"), 1.0);
            EXPECT_EQ(kolon(f), QStringLiteral("MIKTARI"));
            yaz(f, QStringLiteral("3"));
            tusla(f, Qt::Key_Return);
            EXPECT_EQ(kolon(f), QStringLiteral("KPB_FIYAT"));
            EXPECT_EQ(sayi("MIKTARI"), 3.0);
            // the currency columns are hidden: the price goes on to the VAT rate, then the total
            tusla(f, Qt::Key_Return);
            EXPECT_EQ(kolon(f), QStringLiteral("KDV_ORANI"));
            tusla(f, Qt::Key_Return);
            EXPECT_EQ(kolon(f), QStringLiteral("KPB_TOPTUTAR"));
            // the same code again leaves a price typed by hand
            g(f)->SelectField(QStringLiteral("KPB_FIYAT"));
            // The price is changed to 7 and the line's own code entered once more. A fill that ran
            // again in full would bring back the card's price, 10 or 4.
            yaz(f, QStringLiteral("7"));
            tusla(f, Qt::Key_Tab);
            g(f)->SelectField(QStringLiteral("STOKKODU"));
            yaz(f, U(d.kod));
            tusla(f, Qt::Key_Tab);
            EXPECT_EQ(sayi("KPB_FIYAT"), 7.0);
            // The line was stored along the way, and entering the code twice did not add a second
            // line.
            EXPECT_EQ(l().state(), db::DataSetState::Browse);
            EXPECT_EQ(l().recordCount(), 1);
        });
    }
}

TEST_F(FaturaSatirGridiTest, ScaleBarcodesGiveTheirWeightAndWithScalesOffTheWholeCodeIsLookedUp) {
    // The card carries only the 7-digit product part as its barcode, so a full 13-digit label
    // finds it only after being split.
    stok(QStringLiteral("PEYNIR"), U("Peynir"), {{"FIYAT_SATIS1", 200.0}, {"BARKODU", QStringLiteral("2712345")}});
    // Describes labels starting with 27: 7 characters of product code followed by 5 of weight.
    calistir(QStringLiteral("INSERT INTO BARKOD_TIPI (BLKODU, TIPI, STKODU_UZNL, GRAMAJ_UZNL) VALUES (1, '27', 7, 5)"));
    ayar("FAT_HRK_INDEX", QStringLiteral("1"));
    // With scales on, the first label gives 01250 g = 1.25. The second has the unreadable weight
    // "0AB50", which counts as 0 and then becomes 1 in the fill. With scales off, all 13 digits
    // are searched for, no card has them, and the question comes.
    const struct {
        const char* terazi;
        const char* yazilan;
        double miktar;       // after the fill: a weight of 0 becomes 1
        const char* soru;    // the unknown-barcode question, answered No
    } durumlar[] = {{"1", "2712345012503", 1.25, nullptr},
                    {"1", "27123450AB503", 1.0, nullptr},
                    {"0", "2712345012503", 0.0, "Barkod kodunda"}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yazilan);
        ayar("ELKTERAZI_KUL", QString::fromLatin1(d.terazi));
        formda("YurtiSat1", [&](TK_FaturaF& f) {
            yeniSatir(f);
            // Clears what opening the form and starting the line may have reported, so the counts
            // below concern the typed barcode alone.
            mesajlar.clear();
            cevaplar = {mrNo};
            yaz(f, QString::fromLatin1(d.yazilan));
            tusla(f, Qt::Key_Return);
            if (d.soru) {
                ASSERT_EQ(mesajlar.size(), 1);
                EXPECT_TRUE(mesajlar[0].contains(U(d.soru))) << mesajlar[0].toStdString();
                EXPECT_EQ(metin("BARKODU"), QString()) << "No clears the barcode";
                EXPECT_EQ(metin("STOKKODU"), QString());
                // Leaves only this form's function; the loop goes on with the next case.
                return;
            }
            EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
            EXPECT_EQ(metin("STOKKODU"), QStringLiteral("PEYNIR"));
            // The line keeps the product part, not the whole label that was typed.
            EXPECT_EQ(metin("BARKODU"), QStringLiteral("2712345"));
            EXPECT_EQ(sayi("MIKTARI"), d.miktar);
        });
    }
}

TEST_F(FaturaSatirGridiTest, AnUnknownCodeAsksAndNoRestoresNoRightDeletesASavedCardFillsAnUnsavedOneAsksAgain) {
    ayar("FAT_HRK_INDEX", QStringLiteral("2"));
    // In the last case mrYes opens the card, closing it unsaved leaves the code unknown, so the
    // same question returns and mrNo ends it with an empty code. In the second case mrYes meets a
    // user without the stock right, so no card opens and the line itself goes.
    const struct {
        const char* ad;
        QList<int> cevap;   // the questions' answers in order
        int kart;           // -1: no card; 0: closed unsaved; 1: saved
        bool yetkisiz;
        int soru;           // how many times the question came
        const char* kod;    // the line's code after it; nullptr: the line is gone
    } durumlar[] = {
        {"No restores", {mrNo}, -1, false, 1, ""},
        {"no right deletes the line", {mrYes}, -1, true, 1, nullptr},
        {"a saved card fills", {mrYes}, 1, false, 1, "YENI3"},
        {"an unsaved card asks again", {mrYes, mrNo}, 0, false, 2, ""},
    };
    int sira = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString kod = QStringLiteral("YENI%1").arg(++sira);  // a code of its own: a card saved before is no unknown
        if (d.yetkisiz) {
            TZtAdConnection& s = D_Sirket->Sirket_DB;
            s.setParam(QStringLiteral("Database"), testdb::freshDatabase(schema::DbKind::Company, dir.path()));
            s.connect();
            // STOK_GOR is the one right left empty. The account and invoice rights are given, so
            // the form still opens and the refusal comes from the stock card alone.
            s.execute(QStringLiteral("INSERT INTO PERSONEL_YETKI (BLPYKODU, BLPRKODU, CARI_GOR, STOK_GOR, FATURA_GOR) "
                                     "VALUES (1, 5, '1', '', '1')"));
            s.Transaction().commitRetaining();
            // The rights are read after the commit, for the same BLPRKODU 5 that the row was
            // written with.
            D_Sirket->PerYetki_DS.paramByName(QStringLiteral("BLPRKODU")).setValue(5);
            D_Sirket->PerYetki_DS.open();
            AktifKullanici = QStringLiteral("AHMET");
        }
        kartAcildi = 0;
        formda("YurtiSat1", [&](TK_FaturaF& f) {
            yeniSatir(f);
            mesajlar.clear();
            cevaplar = d.cevap;
            // Queued before Enter is sent, because the question and the card both run inside that
            // key press. Where no card is expected nothing is queued.
            if (d.kart >= 0) kartta(d.kart == 1);
            yaz(f, kod);
            tusla(f, Qt::Key_Return);
            EXPECT_EQ(mesajlar.count(U("Dikkat: Bu Kodda bir Stok Kartı bulunamadı. Tanımlamak ister misiniz?")), d.soru)
                << mesajlar.join('|').toStdString();
            EXPECT_EQ(kartAcildi, d.kart >= 0 ? 1 : 0);
            if (!d.kod) {
                EXPECT_TRUE(mesajlar.contains(U("Stok Modülü Yetkiniz olmadığı için Stok Kartı tanımlayamazsınız...")));
                EXPECT_EQ(l().recordCount(), 0);
                // Apart from the record count, the dataset must have left insert state, or a
                // half-entered line would still be open.
                EXPECT_NE(l().state(), db::DataSetState::Insert);
                return;
            }
            EXPECT_EQ(metin("STOKKODU"), QString::fromLatin1(d.kod));
            if (d.kart == 1) {
                EXPECT_EQ(metin("CINSI"), U("Yeni Urun"));
                // A key above 0 shows that the line is tied to the newly saved card and did not
                // merely take over its name.
                EXPECT_GT(sayi("BLSTKODU"), 0);
            }
        });
        // The user is a global, so it is put back for the cases after this one, which need the
        // stock right again.
        AktifKullanici = QStringLiteral("Yetkili");
    }
}

TEST_F(FaturaSatirGridiTest, LeavingTheGridWithAnUnknownCodeAsksAgainAfterAnUnsavedCardAndNeverTakesAnotherStock) {
    ayar("FAT_HRK_INDEX", QStringLiteral("2"));
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        yeniSatir(f);
        // Tab leaves only the column and not the grid, and one No is enough to empty the code.
        cevaplar = {mrNo};  // the question comes at the column's exit already
        yaz(f, QStringLiteral("YOK1"));
        tusla(f, Qt::Key_Tab);
        EXPECT_EQ(metin("STOKKODU"), QString());
        mesajlar.clear();
        // the code typed again, then the focus goes to a header edit
        g(f)->SelectField(QStringLiteral("STOKKODU"));
        // The list holds a single Yes for the first question; when the question returns after the
        // unsaved card, the fallback No answers it. Without this the fallback could keep agreeing
        // to new cards.
        cevap = mrNo;
        cevaplar = {mrYes};
        kartta(false);
        yaz(f, QStringLiteral("YOK2"));
        // the stock dataset stands on a real card before: the unsaved card must not fill from it
        ASSERT_TRUE(belgef::StokYukle(ilkStok));
        f.DBEditACIKLAMA->setFocus();
        // Work queued by the change of focus has to run before the messages are counted.
        QApplication::processEvents();
        // Once on leaving the grid and once more after the card was closed without saving.
        EXPECT_EQ(mesajlar.count(U("Dikkat: Bu Kodda bir Stok Kartı bulunamadı. Tanımlamak ister misiniz?")), 2)
            << mesajlar.join('|').toStdString();
        EXPECT_EQ(kartAcildi, 1);
        // KALEM is the card loaded just above. Finding its code or a product name here would mean
        // the line was filled from whatever record the stock dataset happened to stand on.
        EXPECT_NE(metin("STOKKODU"), QStringLiteral("KALEM"));
        EXPECT_EQ(metin("CINSI"), QString());
        // Puts the fallback answer back to Yes for what follows, such as closing the form.
        cevap = mrYes;
    });
}

TEST_F(FaturaSatirGridiTest, LeavingTheGridCancelsAnUntouchedNewLineAndPickListColumnsSwallowTyping) {
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        yeniSatir(f);
        ASSERT_EQ(l().state(), db::DataSetState::Insert);
        f.DBEditACIKLAMA->setFocus();
        QApplication::processEvents();
        // Nothing was typed into the new line, so leaving the grid drops it instead of storing an
        // empty record.
        EXPECT_EQ(l().state(), db::DataSetState::Browse);
        EXPECT_EQ(l().recordCount(), 0);
        // a line, then letters typed into the currency and warehouse columns change nothing
        g(f)->setFocus();
        tusla(f, Qt::Key_Down);
        ASSERT_TRUE(g(f)->SelectField(QStringLiteral("STOKKODU")));
        yaz(f, QStringLiteral("KALEM"));
        tusla(f, Qt::Key_Return);
        ASSERT_EQ(metin("STOKKODU"), QStringLiteral("KALEM"));
        for (const char* k : {"DVZBRM", "DEPOADI"}) {
            const int c = g(f)->ColumnByFieldName(QString::fromLatin1(k));
            // The column is shown first, so that the grid can be moved onto it whatever the layout
            // hides.
            g(f)->setColumnHidden(c, false);
            ASSERT_TRUE(g(f)->SelectField(QString::fromLatin1(k)));
            const QString once = metin(k);
            yaz(f, QStringLiteral("AB"));
            EXPECT_EQ(metin(k), once) << k;
            // No editor text may be left behind either, since it could still be written to the
            // field when the cell is left.
            EXPECT_EQ(g(f)->GridText(), QString()) << k;
        }
    });
}

TEST_F(FaturaSatirGridiTest, WarehouseButtonAndDefaultWarehouseChangeOnlyLinesWhoseCardUsesWarehouses) {
    ayar("DEPOKUL", QStringLiteral("1"));
    calistir(QStringLiteral("INSERT INTO DEPO (BLDPKODU, DEPOKODU, DEPOADI) VALUES (1, 'M', 'MERKEZ')"));
    calistir(QStringLiteral("INSERT INTO DEPO (BLDPKODU, DEPOKODU, DEPOADI) VALUES (2, 'S', 'SUBE')"));
    // Only this card uses warehouses. KALEM has no such mark and serves as the line that must not
    // change.
    stok(QStringLiteral("DEPOLU"), U("Depolu"), {{"DEPOKUL", "1"}, {"DEPOADI", "MERKEZ"}, {"FIYAT_SATIS1", 1.0}});
    ayar("FAT_HRK_INDEX", QStringLiteral("2"));
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        for (const char* k : {"DEPOLU", "KALEM"}) {
            yeniSatir(f);
            g(f)->SelectField(QStringLiteral("STOKKODU"));
            yaz(f, QString::fromLatin1(k));
            tusla(f, Qt::Key_Return);
            // Each line is stored before the next one is started, giving two records in a known
            // order: DEPOLU, then KALEM.
            if (l().editing()) l().post();
        }
        ASSERT_EQ(l().recordCount(), 2) << mesajlar.join('|').toStdString();
        l().first();
        ASSERT_EQ(metin("DEPOKUL"), QStringLiteral("1"));
        // the button on each line: the warehouse line toggles off and on, the other stays
        for (int satir : {1, 2}) {
            l().setRecNo(satir);
            // Remembered because on the second line the click must leave the mark exactly as it
            // was, whatever that value is.
            const QString once = metin("DEPOKUL");
            ASSERT_TRUE(g(f)->SelectField(QStringLiteral("DEPOKUL2")));
            // Pending events run first, so that the grid can show the button for the newly
            // selected cell.
            QApplication::processEvents();
            ASSERT_TRUE(g(f)->EditButton()->isVisible());
            g(f)->EditButton()->click();
            EXPECT_EQ(metin("DEPOKUL"), satir == 1 ? QStringLiteral("0") : once) << satir;
            EXPECT_EQ(metin("DEPOADI"), QString()) << satir;
            if (satir == 1) {
                g(f)->EditButton()->click();
                EXPECT_EQ(metin("DEPOADI"), QStringLiteral("MERKEZ"));
            }
            l().post();
        }
        // the user picks another default warehouse: only the warehouse line takes it
        const int i = f.ComboSTDEPO->findText(QStringLiteral("SUBE"));
        ASSERT_GE(i, 0);
        f.ComboSTDEPO->setCurrentIndex(i);
        // Qt sends textActivated only when a user picks an entry, not for setCurrentIndex, so the
        // signal is emitted by hand.
        emit f.ComboSTDEPO->textActivated(QStringLiteral("SUBE"));
        l().first();
        EXPECT_EQ(metin("DEPOADI"), QStringLiteral("SUBE"));
        l().next();
        // The KALEM line stays without a warehouse even though the default changed for the whole
        // invoice.
        EXPECT_EQ(metin("DEPOADI"), QString());
    });
}

TEST_F(FaturaSatirGridiTest, PricePageRaisesByPercentAndTransfersAPriceListLeavingFreeLines) {
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        D_Stok->Stok_Ds.close();
        // The line fill copies from the record the stock dataset stands on, so the card must be
        // loaded first.
        ASSERT_TRUE(belgef::StokYukle(ilkStok));
        l().append();
        D_Fatura->StokBilgiFatAktar();
        l().append();
        // A free line has a name and a price but no stock card behind it, so there is no price
        // list it could take a price from.
        l().fieldByName(QStringLiteral("CINSI")).setValue(U("Serbest"));
        l().fieldByName(QStringLiteral("KPB_FIYAT")).setValue(5.0);
        l().post();
        // The list price changes only after the line was filled, so 12.5 can reach the line only
        // if the transfer reads the card's current price.
        calistir(QStringLiteral("UPDATE STOK SET FIYAT_SATIS2 = 12.5 WHERE BLSTKODU = ?"), {ilkStok});
        mesajlar.clear();
        // With no list selected the button only reports that and transfers nothing.
        f.ZtWinButton2->click();
        EXPECT_EQ(mesajlar, QStringList{U("Aktarılacak Stok Fiyatını Seçiniz..")});
        // The four purchase prices come first, at 0 to 3, so the sales prices start at 4 and index
        // 5 is the second of them.
        f.ComboSTFY->setCurrentIndex(5);  // "Satış Fiyatı -2"
        f.ZtWinButton2->click();
        l().first();
        EXPECT_EQ(sayi("KPB_FIYAT"), 12.5);
        l().next();
        EXPECT_EQ(sayi("KPB_FIYAT"), 5.0) << "a free line keeps its price";
        // 10 percent up: letters are not taken by the edit
        f.EditFIYATORAN->setFocus();
        QTest::keyClicks(f.EditFIYATORAN, QStringLiteral("1x0"));
        EXPECT_EQ(f.EditFIYATORAN->text(), QStringLiteral("10"));
        // The raise, unlike the transfer, also reaches the free line: 12.5 × 1.10 = 13.75 and 5 ×
        // 1.10 = 5.5.
        f.BitBtn2->click();
        l().first();
        EXPECT_DOUBLE_EQ(sayi("KPB_FIYAT"), 13.75);
        l().next();
        EXPECT_DOUBLE_EQ(sayi("KPB_FIYAT"), 5.5);
    });
}

TEST_F(FaturaSatirGridiTest, PricePageShowsTheCompanysPriceListNamesFromItsFileInAnyCase) {
    // written by another program: upper-case name, Windows-1254, two lists renamed, one left empty
    QFile dosya(VeriIniDizini() + QStringLiteral("STKARTOZEL.INI"));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    // The captions hold Turkish letters, which come out wrong if the reader takes the bytes for
    // UTF-8.
    QStringEncoder ansi("windows-1254");
    // The keys differ in case on purpose. The empty caption for the third sales price must fall
    // back to the built-in name, not leave a blank entry.
    dosya.write(ansi(U("[Etiketler]\r\nLabelALIS1_Caption=Üretici Alış\r\nlabelsat2_caption=Toptan Satış\r\n"
                       "LabelSAT3_Caption=\r\n")));
    dosya.close();
    // Removes the file even if an assertion ends the test early; left behind, it would rename the
    // lists for the tests that follow.
    const auto sil = qScopeGuard([&] { dosya.remove(); });
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        QStringList adlar;
        for (int i = 0; i < f.ComboSTFY->count(); ++i) adlar << f.ComboSTFY->itemText(i);
        // The order is fixed, purchase prices 1 to 4 and then sales prices 1 to 4. Only the first
        // and the sixth names change.
        EXPECT_EQ(adlar, (QStringList{U("Üretici Alış"), U("Alış Fiyatı -2"), U("Alış Fiyatı -3"), U("Alış Fiyatı -4"),
                                      U("Satış Fiyatı -1"), U("Toptan Satış"), U("Satış Fiyatı -3"),
                                      U("Satış Fiyatı -4")}));
        // the renamed list is still the second sales price
        cariSec(f, QStringLiteral("ALICI"));
        D_Stok->Stok_Ds.close();
        ASSERT_TRUE(belgef::StokYukle(ilkStok));
        l().append();
        D_Fatura->StokBilgiFatAktar();
        l().post();
        calistir(QStringLiteral("UPDATE STOK SET FIYAT_SATIS2 = 12.5 WHERE BLSTKODU = ?"), {ilkStok});
        // Found by its new caption, the entry must still stand for FIYAT_SATIS2; a match on the
        // built-in text would fail here.
        f.ComboSTFY->setCurrentIndex(f.ComboSTFY->findText(U("Toptan Satış")));
        f.ZtWinButton2->click();
        l().first();
        EXPECT_EQ(sayi("KPB_FIYAT"), 12.5);
    });
    // the file gone, the next showing has the built-in names again
    dosya.remove();
    // The form is opened a second time because the names must be read afresh, not kept from the
    // showing before.
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        EXPECT_EQ(f.ComboSTFY->itemText(0), U("Alış Fiyatı -1"));
        EXPECT_EQ(f.ComboSTFY->itemText(5), U("Satış Fiyatı -2"));
    });
}

TEST_F(FaturaSatirGridiTest, SpecialTaxColumnsFollowTheSwitchButAColumnTheUserHidStaysHidden) {
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        auto gizli = [&](const char* k) { return g(f)->isColumnHidden(g(f)->ColumnByFieldName(QString::fromLatin1(k))); };
        EXPECT_TRUE(gizli("OTV_ORAN"));
        // The first click turns the tax on, which shows the three columns together.
        f.DBCheckOTV->click();
        EXPECT_EQ(m(h(), "OTV_KULLAN"), QStringLiteral("1"));
        for (const char* k : {"OTV_ORAN", "OTV_TUTARI", "OTVLI_TOP"}) EXPECT_FALSE(gizli(k)) << k;
        // the user hides one of them in the saved layout (the grid's general component as the form walk gives it)
        if (!g(f)->ZtGenel1()) g(f)->SetZtGenel1(ZtGenel1);
        g(f)->setColumnHidden(g(f)->ColumnByFieldName(QStringLiteral("OTV_TUTARI")), true);
        // Saving the layout needs a file name, and without one the user's choice checked below
        // would have nowhere to be kept.
        ASSERT_FALSE(g(f)->GetIniFileNameUser().isEmpty());
        g(f)->Save(g(f)->GetIniFileNameUser());
        // The saved layout must tell the two columns apart: this one was hidden by the user, the
        // other was left showing.
        EXPECT_FALSE(g(f)->GetUserColVisible(QStringLiteral("OTV_TUTARI")));
        EXPECT_TRUE(g(f)->GetUserColVisible(QStringLiteral("OTV_ORAN")));
        // Switching the tax off hides all three whatever the layout says. Switching it on again
        // consults the layout, so only the two columns the user left showing return.
        f.DBCheckOTV->click();
        for (const char* k : {"OTV_ORAN", "OTV_TUTARI", "OTVLI_TOP"}) EXPECT_TRUE(gizli(k)) << k;
        f.DBCheckOTV->click();
        EXPECT_FALSE(gizli("OTV_ORAN"));
        EXPECT_FALSE(gizli("OTVLI_TOP"));
        EXPECT_TRUE(gizli("OTV_TUTARI")) << "hidden by the user";
    });
}

// The serial form as the test registers it: it notes the quantity it sees.
class SeriFormu : public TZtFormBaseF {
public:
    // The quantity is read in the constructor, at the moment the invoice opens the form, so a
    // later write cannot mask a late one. The zero timer closes the form as soon as its event loop
    // runs, which lets the key press return to the test.
    explicit SeriFormu(QWidget* o = nullptr) : TZtFormBaseF(o) {
        miktar = D_Fatura->FaturaHr_T.fieldByName(QStringLiteral("MIKTARI")).asFloat();
        QTimer::singleShot(0, this, [this] { reject(); });
    }
    // Static, because the form is gone by the time the test looks. A value of -1 means that no
    // serial form was opened.
    static inline double miktar = -1;
};

TEST_F(FaturaSatirGridiTest, CtrlSInAnOpenQuantityCellWritesTheQuantityBeforeTheSerialForm) {
    // Registered under the name the invoice uses to open its serial form, so Ctrl+S creates the
    // class above.
    anamenu::FormKaydet(QStringLiteral("TK_FatSeriF"), ZtFormClassOf<SeriFormu>());
    ayar("FAT_HRK_INDEX", QStringLiteral("2"));
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        EXPECT_TRUE(f.SeriNo->isEnabled());
        yeniSatir(f);
        mesajlar.clear();
        // On a line without a stock item the key gives only the message and no form opens.
        tusla(f, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(mesajlar, QStringList{U("Bu hareket geçerli bir stok hareketi değil...")});
        yaz(f, QStringLiteral("KALEM"));
        tusla(f, Qt::Key_Return);
        ASSERT_EQ(kolon(f), QStringLiteral("MIKTARI"));
        yaz(f, QStringLiteral("4"));
        // The 4 exists only as text in the open cell at this point; the dataset still holds the
        // quantity of 1 from the fill.
        ASSERT_EQ(g(f)->GridText(), QStringLiteral("4"));
        SeriFormu::miktar = -1;
        tusla(f, Qt::Key_S, Qt::ControlModifier);
        // 4 proves the cell was written before the form was created. A 1 would mean the form saw
        // the old quantity, and -1 that it never opened.
        EXPECT_EQ(SeriFormu::miktar, 4.0);
    });
}

} // namespace
