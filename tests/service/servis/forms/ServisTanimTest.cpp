// The service definition cards and the two searches from the main menu:
// the refusals of each card, an apostrophe dropped, the closing question,
// the searches' bound contains-pattern and their nothing-chosen values,
// the product and brand card in both modes, "İşçilik Ekle" of the invoice
// appending the chosen labour that its save writes, and the slip line's
// serial dialog.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"

#include "documents/trade/D_IrsaliyeU.h"
#include "service/servis/D_ServisU.h"
#include "service/servis/forms/A_SerArAraU.h"
#include "service/servis/forms/A_SerIsAraU.h"
#include "service/servis/forms/K_SUMMU.h"
#include "service/servis/forms/K_ServSeriU.h"
#include "service/servis/forms/K_ServisU.h"
#include "service/servis/forms/ServisSecimleri.h"
#include "service/servis/forms/ServisTanimFormlari.h"
#include "stock/forms/K_SeriNoOtoU.h"
#include "ui/controls/ZtBtnEdit.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace faturaformfx;

class ServisTanimTest : public FaturaFormTest {
protected:
    void SetUp() override {
        FaturaFormTest::SetUp();
        if (HasFatalFailure()) return;
        srv = std::make_unique<TD_Servis>();
        ServisTanimFormlariniKaydet();
        anamenu::DurumYenile(p->Ana->menuBar());
    }
    void TearDown() override {
        testmodal::closeActive();
        srv.reset();
        ServisIsKartAcik = SerArizaKartAcik = false;
        SerIsAraSonuc = -1;
        SerArAraSonuc = 0;
        FaturaBaglari.IscilikSec = nullptr;
        FaturaFormTest::TearDown();
    }
    double iscilik(const QString& Adi, double Fiyati, const QString& Aciklama) {
        const double n = ++anahtar;
        calistir(QStringLiteral("INSERT INTO SERVISIS (BLISKODU, ADI, FIYATI, ACIKLAMA) VALUES (?, ?, ?, ?)"),
                 {n, Adi, Fiyati, Aciklama});
        return n;
    }
    double ariza(const QString& Kod, const QString& Ariza) {
        const double n = ++anahtar;
        calistir(QStringLiteral("INSERT INTO SERVIS_ARIZA (BLSAKODU, ARIZA_KODU, ARIZA) VALUES (?, ?, ?)"), {n, Kod, Ariza});
        return n;
    }
    // Opens the form of the menu item and runs Adim on it; the form is then
    // closed, pending changes given up.
    void menudenAc(const char* Oge, std::function<void(QWidget&)> Adim) {
        bool calisti = false;
        sonra([&] {
            QWidget* f = QApplication::activeModalWidget();
            if (!f) {
                ADD_FAILURE() << "nothing open for " << Oge;
                return;
            }
            calisti = true;
            QApplication::setActiveWindow(f);
            Adim(*f);
            if (!f->isVisible()) return;
            cevaplar = {mrNo};
            f->close();
            if (f->isVisible()) f->hide();
        });
        ASSERT_TRUE(p->Ana->MenuCalistir(QString::fromLatin1(Oge))) << Oge;
        EXPECT_TRUE(calisti) << Oge;
    }
    // The search of that class opened as its callers open it; Adim runs on it once it shows.
    template <class Arama> void aramada(const char* Sinif, std::function<void(Arama&)> Adim) {
        bool calisti = false;
        testmodal::whenOpen<Arama>([&](Arama* a) {
            calisti = true;
            QApplication::setActiveWindow(a);
            Adim(*a);
            if (a->isVisible()) a->reject();
        });
        anamenu::FormuAc(QString::fromLatin1(Sinif));
        EXPECT_TRUE(calisti) << Sinif;
    }
    // A key where the focus is on the form.
    static void bas(QWidget& f, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* w = QApplication::focusWidget();
        QTest::keyClick(w && f.isAncestorOf(w) ? w : &f, k, m);
        QApplication::setActiveWindow(&f);
    }
    static void yaz(QWidget& f, const char* Kutu, const QString& Metin) {
        auto* w = f.findChild<QWidget*>(QString::fromLatin1(Kutu));
        ASSERT_NE(w, nullptr) << Kutu;
        w->setFocus();
        gridYaz(w, Metin);
    }
    static QString odak() {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }
    static QStringList liste(db::DataSet& d, const char* Alan) {
        QStringList r;
        if (!d.active()) return r;
        for (d.first(); !d.eof(); d.next()) r << m(d, Alan);
        return r;
    }
    static void tikla(TZtDBNavigator* n, TNavigateBtn b) { QTest::mouseClick(n->Button(b), Qt::LeftButton); }
    // A new slip in memory, arrived on 31.08.2024, on that account (empty:
    // none) with one line of KALEM of that quantity, the line current.
    void fis(const QString& Cari, double Miktar) {
        TZtAdQuery& h = D_Servis->Servis_Ds;
        if (!h.active()) {
            h.setSql(QStringLiteral("SELECT * FROM SERVIS WHERE BLSVKODU=-1"));
            h.open();
        }
        h.insert();
        if (!Cari.isEmpty()) {
            h.fieldByName(QStringLiteral("BLCRKODU")).setValue(ilkCari);
            h.fieldByName(QStringLiteral("CARIKODU")).setValue(Cari);
        }
        for (const char* n : {"CRDVZKUL", "DVZKUL"}) h.fieldByName(QString::fromLatin1(n)).setValue(QStringLiteral("0"));
        h.fieldByName(QStringLiteral("KPBDVZ")).setValue(QStringLiteral("1"));
        h.fieldByName(QStringLiteral("GEL_TARIHI")).setValue(QDate(2024, 8, 31));
        db::DataSet& l = D_Servis->ServisHr_T;
        l.append();
        l.fieldByName(QStringLiteral("BLSTKODU")).setValue(ilkStok);
        l.fieldByName(QStringLiteral("STOKKODU")).setValue(QStringLiteral("KALEM"));
        l.fieldByName(QStringLiteral("CINSI")).setValue(QStringLiteral("Kalem"));
        l.fieldByName(QStringLiteral("MIKTARI")).setValue(Miktar);
        l.fieldByName(QStringLiteral("KPB_FIYAT")).setValue(10.0);
        l.post();
        D_Servis->SeriHrDoldur();
    }
    // The slip line's serial dialog as the card opens it; Adim runs on it.
    void seride(std::function<void(TK_ServSeriF&)> Adim) { aramada<TK_ServSeriF>("TK_ServSeriF", std::move(Adim)); }
    static QStringList seriler(db::DataSet& d) {
        QStringList r;
        if (!d.active()) return r;
        for (d.first(); !d.eof(); d.next()) r << m(d, "SERINO");
        return r;
    }

    std::unique_ptr<TD_Servis> srv;
};

// Each card refuses a row without its required fields with the module's
// message, keeps the row and focuses the edit; the row typed then saves,
// an apostrophe typed into the name edit left out.
TEST_F(ServisTanimTest, EachCardRefusesMissingFieldsAndSavesTheTypedRowWithoutApostrophes) {
    struct Red {
        const char *kutu, *metin, *mesaj, *odak;
    };
    struct Kart {
        const char* oge;
        QList<Red> redler;
        QList<std::pair<const char*, const char*>> yazilan;
        const char* kontrol;  // one row when the save wrote what was typed
    };
    const Kart kartlar[] = {
        {"f1",
         {{nullptr, nullptr, "İşçilik adını girmelisiniz...", "DBEditADI"}},
         {{"DBEditADI", "Ön pa'nel"}, {"DBEditFIYATI", "150"}, {"DBEditACIKLAMA", "Genel"}},
         "SELECT COUNT(*) FROM SERVISIS WHERE ADI='Ön panel' AND FIYATI=150 AND ACIKLAMA='Genel'"},
        {"ServisArzaKayd1",
         {{nullptr, nullptr, "Arıza kodunu giriniz...", "DBEditARIZA_KODU"},
          {"DBEditARIZA_KODU", "A'01", "Tespit Edilen Arızayı giriniz", "DBMemoARIZA"}},
         {{"DBMemoARIZA", "Ekran yanmıyor"}},
         "SELECT COUNT(*) FROM SERVIS_ARIZA WHERE ARIZA_KODU='A01' AND ARIZA='Ekran yanmıyor'"},
        {"FiDurumKayd1",
         {{nullptr, nullptr, "Fiş Durumunu boş geçemezsiniz !", nullptr}},
         {{"DBEditFIS_DURUMU", "Bekl'iyor"}, {"DBMemoACIKLAMA", "Parça bekleniyor"}},
         "SELECT COUNT(*) FROM SERVIS_FISDURUM WHERE FIS_DURUMU='Bekliyor' AND ACIKLAMA='Parça bekleniyor'"},
    };
    for (const Kart& k : kartlar) {
        SCOPED_TRACE(k.oge);
        menudenAc(k.oge, [&](QWidget& f) {
            bas(f, Qt::Key_F2, Qt::ControlModifier);
            for (const Red& r : k.redler) {
                if (r.kutu) yaz(f, r.kutu, U(r.metin));
                mesajlar.clear();
                bas(f, Qt::Key_F2, Qt::AltModifier);
                EXPECT_EQ(mesajlar, QStringList{U(r.mesaj)});
                EXPECT_TRUE(f.isVisible());
                if (r.odak) {
                    EXPECT_EQ(odak(), QString::fromLatin1(r.odak));
                }
            }
            for (const auto& [kutu, metin] : k.yazilan) yaz(f, kutu, U(metin));
            mesajlar.clear();
            bas(f, Qt::Key_F2, Qt::AltModifier);
            EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
        });
        EXPECT_EQ(sql(U(k.kontrol)).toInt(), 1);
    }
}

// Closing a card with unsaved changes: Cancel keeps it open and editing,
// No drops the row, Yes saves it; the labour card leaves its dataset open
// for the search, the fault card closes its own.
TEST_F(ServisTanimTest, ClosingACardWithChangesAsksAndCancelKeepsItOpen) {
    struct Durum {
        const char *oge, *kutu, *metin, *sayim;
        int cevap;
        int kalan;  // rows of that text afterwards
    };
    for (const Durum& d : {Durum{"f1", "DBEditADI", "Sökme", "SELECT COUNT(*) FROM SERVISIS WHERE ADI='Sökme'", mrNo, 0},
                           Durum{"f1", "DBEditADI", "Takma", "SELECT COUNT(*) FROM SERVISIS WHERE ADI='Takma'", mrYes, 1},
                           Durum{"ServisArzaKayd1", "DBEditARIZA_KODU", "B2",
                                 "SELECT COUNT(*) FROM SERVIS_ARIZA WHERE ARIZA_KODU='B2'", mrNo, 0}}) {
        SCOPED_TRACE(std::string(d.oge) + " " + std::to_string(d.cevap));
        menudenAc(d.oge, [&](QWidget& f) {
            bas(f, Qt::Key_F2, Qt::ControlModifier);
            yaz(f, d.kutu, U(d.metin));
            if (QByteArray(d.oge) == "ServisArzaKayd1") yaz(f, "DBMemoARIZA", QStringLiteral("Isınma"));
            cevaplar = {mrCancel};
            mesajlar.clear();
            bas(f, Qt::Key_Escape);
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(mesajlar.size(), 1) << mesajlar.join('|').toStdString();
            EXPECT_TRUE(D_Servis->Servisis_Ds.state() == db::DataSetState::Insert ||
                        D_Servis->SerAriza_Ds.state() == db::DataSetState::Insert);
            cevaplar = {d.cevap};
            bas(f, Qt::Key_Escape);
            EXPECT_FALSE(f.isVisible());
        });
        EXPECT_EQ(sql(U(d.sayim)).toInt(), d.kalan);
        EXPECT_FALSE(ServisIsKartAcik || SerArizaKartAcik);
    }
    EXPECT_TRUE(D_Servis->Servisis_Ds.active());
    EXPECT_FALSE(D_Servis->SerAriza_Ds.active());
}

// The searches list the rows whose chosen column contains the typed text
// in Turkish capitals, the text bound ("%" and an apostrophe are plain
// characters), ordered by that column.
TEST_F(ServisTanimTest, SearchesListRowsContainingTheBoundTextOrderedByTheChosenColumn) {
    iscilik(QStringLiteral("Motor Bakımı"), 100, QStringLiteral("Zeta"));
    iscilik(U("Ön Panel Değişimi"), 50, QStringLiteral("Alfa"));
    iscilik(U("Boya % İşi"), 70, QStringLiteral("Beta'lı"));
    ariza(QStringLiteral("E02"), U("Ekran kırık"));
    ariza(QStringLiteral("A01"), U("Açılmıyor"));
    struct Durum {
        const char* sinif;
        bool ikinci;  // the second radio button
        const char* metin;
        QStringList sira;
    };
    const Durum durumlar[] = {
        {"TA_SerIsAraF", false, "", {U("Boya % İşi"), QStringLiteral("Motor Bakımı"), U("Ön Panel Değişimi")}},
        {"TA_SerIsAraF", true, "", {U("Ön Panel Değişimi"), U("Boya % İşi"), QStringLiteral("Motor Bakımı")}},
        {"TA_SerIsAraF", false, "akı", {QStringLiteral("Motor Bakımı")}},
        {"TA_SerIsAraF", false, "%", {U("Boya % İşi")}},
        {"TA_SerIsAraF", true, "a'l", {U("Boya % İşi")}},
        {"TA_SerIsAraF", false, "xyz", {}},
        {"TA_SerArAraF", false, "", {QStringLiteral("A01"), QStringLiteral("E02")}},
        {"TA_SerArAraF", true, "kırı", {QStringLiteral("E02")}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.sinif) + " " + d.metin);
        const bool is = QByteArray(d.sinif) == "TA_SerIsAraF";
        db::DataSet& q = is ? static_cast<db::DataSet&>(D_Servis->Servisis_Ds) : D_Servis->SerAriza_Ara;
        const auto adim = [&](auto& a) {
            EXPECT_EQ(odak(), QStringLiteral("Edit1"));
            // the choice of the search before is kept: each case clicks its own
            QRadioButton* r = d.ikinci ? a.RadioButton2 : a.RadioButton1;
            QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(4, r->height() / 2));
            EXPECT_TRUE(r->isChecked());
            gridYaz(a.Edit1, U(d.metin));
            QTest::keyClick(a.Edit1, Qt::Key_F2);
            EXPECT_EQ(liste(q, is ? "ADI" : "ARIZA_KODU"), d.sira);
        };
        if (is) aramada<TA_SerIsAraF>(d.sinif, adim);
        else aramada<TA_SerArAraF>(d.sinif, adim);
    }
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
}

// Enter takes the current row's key; Esc, and Enter on an empty list,
// leave -1 for labour and 0 for faults; a fault search never touches the
// labour result.
TEST_F(ServisTanimTest, TamamTakesTheRowAndEscOrAnEmptyListLeaveTheNothingValue) {
    iscilik(QStringLiteral("Motor Bakımı"), 100, QStringLiteral("Zeta"));
    const double ikinci = iscilik(U("Ön Panel Değişimi"), 50, QStringLiteral("Alfa"));
    const double hata = ariza(QStringLiteral("A01"), U("Açılmıyor"));
    struct Durum {
        const char* sinif;
        const char* metin;
        bool asagi;
        Qt::Key tus;
        double is, ar;  // the two results afterwards
    };
    const Durum durumlar[] = {
        {"TA_SerIsAraF", "", true, Qt::Key_Return, ikinci, 0},
        {"TA_SerArAraF", "", false, Qt::Key_Escape, ikinci, 0},
        {"TA_SerArAraF", "", false, Qt::Key_Return, ikinci, hata},
        {"TA_SerArAraF", "yok", false, Qt::Key_Return, ikinci, 0},
        {"TA_SerIsAraF", "", true, Qt::Key_Escape, -1, 0},
        {"TA_SerIsAraF", "yok", false, Qt::Key_Return, -1, 0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.sinif) + " " + d.metin + " " + std::to_string(int(d.tus)));
        // a result left from before is not the search's
        if (QByteArray(d.sinif) == "TA_SerArAraF") SerArAraSonuc = 99;
        else SerIsAraSonuc = 99;
        const auto adim = [&](auto& a) {
            if (*d.metin) {
                gridYaz(a.Edit1, U(d.metin));
                QTest::keyClick(a.Edit1, Qt::Key_F2);
            }
            if (d.asagi) QTest::keyClick(a.Edit1, Qt::Key_Down);
            QTest::keyClick(a.Edit1, d.tus);
            EXPECT_FALSE(a.isVisible());
        };
        if (QByteArray(d.sinif) == "TA_SerIsAraF") aramada<TA_SerIsAraF>(d.sinif, adim);
        else aramada<TA_SerArAraF>(d.sinif, adim);
        EXPECT_EQ(SerIsAraSonuc, d.is);
        EXPECT_EQ(SerArAraSonuc, d.ar);
    }
    // the chosen labour is the row the dataset stands on
    aramada<TA_SerIsAraF>("TA_SerIsAraF", [](TA_SerIsAraF& a) {
        QTest::keyClick(a.Edit1, Qt::Key_Down);
        QTest::keyClick(a.Edit1, Qt::Key_Return);
    });
    EXPECT_EQ(m(D_Servis->Servisis_Ds, "ADI"), U("Ön Panel Değişimi"));
}

// "Kayıt" of the labour search opens the labour card on the same rows: a
// labour added there is listed at once; the fault search lists a new fault after F2.
TEST_F(ServisTanimTest, KayitOfASearchAddsARowTheLabourListShowsAtOnceAndTheFaultListAfterF2) {
    iscilik(QStringLiteral("Motor Bakımı"), 100, QStringLiteral("Zeta"));
    ariza(QStringLiteral("A01"), U("Açılmıyor"));
    const auto kartta = [this](const char* Kutu, const char* Metin, const char* Memo) {
        sonra([=] {
            QWidget* k = QApplication::activeModalWidget();
            if (!k) {
                ADD_FAILURE() << "no card";
                return;
            }
            QApplication::setActiveWindow(k);
            bas(*k, Qt::Key_F2, Qt::ControlModifier);
            yaz(*k, Kutu, U(Metin));
            if (Memo) yaz(*k, "DBMemoARIZA", U(Memo));
            bas(*k, Qt::Key_F2, Qt::AltModifier);
            bas(*k, Qt::Key_Escape);
            if (k->isVisible()) k->hide();
        });
    };
    aramada<TA_SerIsAraF>("TA_SerIsAraF", [&](TA_SerIsAraF& a) {
        kartta("DBEditADI", "Yağlama", nullptr);
        QTest::mouseClick(a.BtnKayit, Qt::LeftButton);
        EXPECT_EQ(QApplication::activeModalWidget(), &a);
        EXPECT_TRUE(liste(D_Servis->Servisis_Ds, "ADI").contains(U("Yağlama")));
    });
    aramada<TA_SerArAraF>("TA_SerArAraF", [&](TA_SerArAraF& a) {
        kartta("DBEditARIZA_KODU", "C03", "Ses yok");
        QTest::mouseClick(a.BtnKayit, Qt::LeftButton);
        QApplication::setActiveWindow(&a);
        EXPECT_EQ(liste(D_Servis->SerAriza_Ara, "ARIZA_KODU"), QStringList{QStringLiteral("A01")})
            << mesajlar.join('|').toStdString();
        QTest::keyClick(a.Edit1, Qt::Key_F2);
        EXPECT_EQ(liste(D_Servis->SerAriza_Ara, "ARIZA_KODU"), (QStringList{QStringLiteral("A01"), QStringLiteral("C03")}));
    });
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
}

// The product menu item edits SERVIS_URUN with no model box; the brand item
// SERVIS_MARKA with the models of the brand on the list, none for a brand
// without models, a new model linked to the brand; each refuses an empty name.
TEST_F(ServisTanimTest, ProductAndBrandCardFollowsTheMenuAndModelsFollowTheBrand) {
    menudenAc("rnKayd1", [&](QWidget& w) {
        auto& f = static_cast<TK_SUMMF&>(w);
        EXPECT_FALSE(f.GroupBox2->isVisible());
        EXPECT_EQ(f.ZTFormHeader1->Title(), U("Ürün Kayıtları"));
        EXPECT_EQ(f.GroupBox1->title(), U(" Ürün Bilgileri "));
        tikla(f.DBNavigator1, nbInsert);
        tikla(f.DBNavigator1, nbPost);
        EXPECT_EQ(mesajlar, QStringList{U("Ürün adını giriniz...")});
        yaz(f, "DBEdit1", QStringLiteral("Televizyon"));
        tikla(f.DBNavigator1, nbPost);
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM SERVIS_URUN WHERE URUN_ADI='Televizyon'")).toInt(), 1);

    calistir(QStringLiteral("INSERT INTO SERVIS_MARKA (BLSMKODU, MARKASI) VALUES (501, 'ARCELIK')"));
    calistir(QStringLiteral("INSERT INTO SERVIS_MARKA (BLSMKODU, MARKASI) VALUES (502, 'VESTEL')"));
    calistir(QStringLiteral("INSERT INTO SERVIS_MODEL (BLSMDKODU, BLSMKKODU, MODELI) VALUES (501, 501, 'A1')"));
    calistir(QStringLiteral("INSERT INTO SERVIS_MODEL (BLSMDKODU, BLSMKKODU, MODELI) VALUES (502, 501, 'A2')"));
    mesajlar.clear();
    menudenAc("MarkaModelKayd1", [&](QWidget& w) {
        auto& f = static_cast<TK_SUMMF&>(w);
        EXPECT_TRUE(f.GroupBox2->isVisible());
        EXPECT_EQ(f.ZTFormHeader1->Title(), U("Marka/Model Kayıtları"));
        EXPECT_EQ(f.GroupBox1->title(), U(" Marka Bilgileri "));
        TZtAdQuery& mk = D_Servis->Marka_Ds;
        ASSERT_EQ(m(mk, "MARKASI"), QStringLiteral("ARCELIK"));
        EXPECT_EQ(liste(D_Servis->Model_Ds, "MODELI"), (QStringList{QStringLiteral("A1"), QStringLiteral("A2")}));
        tikla(f.DBNavigator1, nbNext);
        ASSERT_EQ(m(mk, "MARKASI"), QStringLiteral("VESTEL"));
        EXPECT_EQ(liste(D_Servis->Model_Ds, "MODELI"), QStringList{});
        tikla(f.DBNavigator2, nbInsert);
        tikla(f.DBNavigator2, nbPost);
        EXPECT_EQ(mesajlar, QStringList{U("Modelini giriniz...")});
        yaz(f, "DBEdit2", QStringLiteral("V1"));
        tikla(f.DBNavigator2, nbPost);
        tikla(f.DBNavigator1, nbInsert);
        tikla(f.DBNavigator1, nbPost);
        EXPECT_EQ(mesajlar.last(), U("Markasını giriniz..."));
        tikla(f.DBNavigator1, nbCancel);
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT BLSMKKODU FROM SERVIS_MODEL WHERE MODELI='V1'")).toInt(), 502)
        << mesajlar.join('|').toStdString();
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM SERVIS_MARKA")).toInt(), 2);
}

// Ctrl+I of the sales invoice: the labour chosen in the search becomes a
// line without a stock card, quantity 1 at the labour's price, written by
// the save; a cancelled search adds nothing.
TEST_F(ServisTanimTest, IscilikEkleOnTheInvoiceAppendsTheChosenLabourThatTheSaveWrites) {
    iscilik(QStringLiteral("Motor Bakımı"), 100, QStringLiteral("Zeta"));
    iscilik(U("Ön Panel Değişimi"), 50, QStringLiteral("Alfa"));
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        ASSERT_TRUE(f.IscilikEkle->isEnabled());
        db::DataSet& l = D_Fatura->FaturaHr_T;
        testmodal::whenOpen<TA_SerIsAraF>([](TA_SerIsAraF* a) {
            QApplication::setActiveWindow(a);
            QTest::keyClick(a->Edit1, Qt::Key_Escape);
            if (a->isVisible()) a->reject();
        });
        tus(f, Qt::Key_I, Qt::ControlModifier);
        QApplication::setActiveWindow(&f);
        EXPECT_TRUE(!l.active() || l.isEmpty());
        testmodal::whenOpen<TA_SerIsAraF>([](TA_SerIsAraF* a) {
            QApplication::setActiveWindow(a);
            gridYaz(a->Edit1, QStringLiteral("motor"));
            QTest::keyClick(a->Edit1, Qt::Key_F2);
            QTest::keyClick(a->Edit1, Qt::Key_Return);
            if (a->isVisible()) a->reject();
        });
        tus(f, Qt::Key_I, Qt::ControlModifier);
        QApplication::setActiveWindow(&f);
        ASSERT_EQ(l.recordCount(), 1) << mesajlar.join('|').toStdString();
        EXPECT_EQ(m(l, "CINSI"), QStringLiteral("Motor Bakımı"));
        EXPECT_EQ(l.fieldByName(QStringLiteral("BLSTKODU")).asFloat(), 0.0);
        EXPECT_EQ(l.fieldByName(QStringLiteral("MIKTARI")).asFloat(), 1.0);
        EXPECT_EQ(l.fieldByName(QStringLiteral("KPB_FIYAT")).asFloat(), 100.0);
        EXPECT_FALSE(D_Servis->Servisis_Ds.active());
        gridYaz(f.DBEditFATURA_NO, QStringLiteral("IS-1"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM FATURAHR")).toInt(), 1);
    EXPECT_EQ(sql(QStringLiteral("SELECT CINSI FROM FATURAHR")).toString(), QStringLiteral("Motor Bakımı"));
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT BLSTKODU FROM FATURAHR")).toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT MIKTARI FROM FATURAHR")).toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT KPB_FIYAT FROM FATURAHR")).toDouble(), 100.0);
}

// The slip line's serials: with the barcode setting Enter in the serial
// column goes on to a new row, a row beyond the line's quantity is refused,
// each row takes the kind "0" and the warranty from the slip's arrival
// date; "Değişiklikleri Uygula" gives the rows to the line.
TEST_F(ServisTanimTest, SlipSerialsStopAtTheQuantityTakeTheArrivalWarrantyAndApplyToTheLine) {
    for (auto [n, v] : {std::pair{"SERI_YIL", 1}, std::pair{"SERI_AY", 6}, std::pair{"SERI_GUN", 10}}) ayar(n, v);
    ayar("BARKOD_KUL", QStringLiteral("1"));
    fis(QStringLiteral("ALICI"), 3);
    db::DataSet& sh = D_Servis->SeriHr_T;
    seride([&](TK_ServSeriF& s) {
        EXPECT_EQ(s.LabelSTOKKODU->text(), QStringLiteral("KALEM"));
        EXPECT_EQ(s.BitBtnOto->text(), U("Otomatik Seri No Girişi"));
        EXPECT_TRUE(ServSeriAcik);
        tikla(s.DBNavigator1, nbInsert);
        s.ZTRXDBGrid1->setFocus();
        s.ZTRXDBGrid1->SelectField(QStringLiteral("SERINO"));
        for (const char* n : {"S1", "S2", "S3"}) {
            gridYaz(s.ZTRXDBGrid1, QString::fromLatin1(n));
            mesajlar.clear();
            gridTus(s.ZTRXDBGrid1, Qt::Key_Return);
        }
        EXPECT_EQ(mesajlar, QStringList{U("Stok hareket miktarından daha fazla Seri No hareketi girilemez...")});
        EXPECT_EQ(seriler(sh), (QStringList{QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3")}));
        QTest::mouseClick(s.BitBtnUygula, Qt::LeftButton);
        EXPECT_FALSE(s.isVisible());
    });
    EXPECT_FALSE(ServSeriAcik);
    db::DataSet& st = D_Servis->Seri_T;
    ASSERT_EQ(seriler(st), (QStringList{QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3")}));
    for (st.first(); !st.eof(); st.next()) {
        EXPECT_EQ(st.fieldByName(QStringLiteral("GRN_TRH")).asDate(), QDate(2026, 3, 10));
        EXPECT_EQ(st.fieldByName(QStringLiteral("TARIHI")).asDate(), QDate(2024, 8, 31));
        EXPECT_EQ(m(st, "IS_TURU"), QStringLiteral("0"));
        EXPECT_EQ(m(st, "CARIKODU"), QStringLiteral("ALICI"));
    }
}

// Without the barcode setting Enter moves to the next column; F9 offers the
// line's stock balances; Esc drops what was typed; the bulk entry opens
// preset with the slip's account, the line's stock, quantity 0 and kind
// "0", and a slip without an account is refused it.
TEST_F(ServisTanimTest, SlipSerialEscKeepsTheLineAndTheBulkEntryNeedsTheSlipsAccount) {
    ayar("BARKOD_KUL", QStringLiteral("0"));
    fis(QStringLiteral("ALICI"), 2);
    seride([&](TK_ServSeriF& s) {
        tikla(s.DBNavigator1, nbInsert);
        s.ZTRXDBGrid1->setFocus();
        s.ZTRXDBGrid1->SelectField(QStringLiteral("SERINO"));
        gridYaz(s.ZTRXDBGrid1, QStringLiteral("X1"));
        // without the barcode setting Enter goes on to the next column
        gridTus(s.ZTRXDBGrid1, Qt::Key_Return);
        EXPECT_EQ(s.ZTRXDBGrid1->SelectedFieldName(), QStringLiteral("ANASERINO"));
        EXPECT_TRUE(D_Servis->SeriHr_T.editing());
        // F9: the balances of the line's stock, for this dialog's rows
        bool bakiye = false;
        testmodal::whenOpen<TK_SeriNoBkyF>([&](TK_SeriNoBkyF* b) {
            bakiye = true;
            EXPECT_EQ(b->StokKodu, QStringLiteral("KALEM"));
            EXPECT_EQ(b->Hedef, &D_Servis->SeriHr_T);
            b->reject();
        });
        QApplication::setActiveWindow(&s);
        QTest::keyClick(&s, Qt::Key_F9);
        EXPECT_TRUE(bakiye);
        QApplication::setActiveWindow(&s);
        bool acildi = false;
        testmodal::whenOpen<TK_SeriNoOtoF>([&](TK_SeriNoOtoF* o) {
            acildi = true;
            EXPECT_EQ(o->EditCariKodu->text(), QStringLiteral("ALICI"));
            EXPECT_FALSE(o->EditCariKodu->isEnabled());
            EXPECT_EQ(o->EditStokKodu->text(), QStringLiteral("KALEM"));
            EXPECT_TRUE(o->EditMiktar->isEnabled());
            EXPECT_EQ(o->ComboIslemTuru->currentData().toString(), QStringLiteral("0"));
            o->reject();
        });
        QTest::mouseClick(s.BitBtnOto, Qt::LeftButton);
        EXPECT_TRUE(acildi);
        QApplication::setActiveWindow(&s);
        QTest::keyClick(&s, Qt::Key_Escape);
        EXPECT_FALSE(s.isVisible());
    });
    EXPECT_TRUE(seriler(D_Servis->Seri_T).isEmpty());
    D_Servis->Servis_Ds.cancel();

    fis(QString(), 2);
    mesajlar.clear();
    seride([&](TK_ServSeriF& s) {
        // a bulk entry that opened would be closed and noted
        auto acildi = std::make_shared<bool>(false);
        sonra([acildi] {
            if (auto* o = qobject_cast<TK_SeriNoOtoF*>(QApplication::activeModalWidget())) {
                *acildi = true;
                o->reject();
            }
        });
        QTest::mouseClick(s.BitBtnOto, Qt::LeftButton);
        EXPECT_EQ(mesajlar, QStringList{U("Öncelikle cari seçimi yapınız...")});
        EXPECT_EQ(QApplication::activeModalWidget(), &s);
        QApplication::processEvents();
        EXPECT_FALSE(*acildi);
        s.reject();
    });
}

// Ctrl+I of the slip card: the labour chosen in the search becomes a line
// without a stock card, quantity 1 at the labour's price; a cancelled
// search adds nothing.
TEST_F(ServisTanimTest, IscilikBulOnTheSlipCardAppendsTheChosenLabour) {
    TD_Irsaliye irs;
    ServisFormlariniKaydet();
    anamenu::DurumYenile(p->Ana->menuBar());
    for (auto [n, v] : {std::pair{"SROTONO", "0"}, std::pair{"SERVIS_CRSORU", "3"}, std::pair{"SR_SERVISADI", "Genel"}})
        ayar(n, QString::fromLatin1(v));
    iscilik(QStringLiteral("Motor Bakımı"), 100, QStringLiteral("Zeta"));
    formdaAc<TK_ServisF>("YeniFi1", [] () -> db::DataSet& { return D_Servis->Servis_Ds; }, [&](TK_ServisF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        ASSERT_TRUE(f.IscilikBul->isEnabled());
        db::DataSet& l = D_Servis->ServisHr_T;
        int acilan = 0;
        for (bool sec : {false, true}) {
            testmodal::whenOpen<TA_SerIsAraF>([sec, &acilan](TA_SerIsAraF* a) {
                ++acilan;
                QApplication::setActiveWindow(a);
                QTest::keyClick(a->Edit1, sec ? Qt::Key_Return : Qt::Key_Escape);
                if (a->isVisible()) a->reject();
            });
            bas(f, Qt::Key_I, Qt::ControlModifier);
        }
        EXPECT_EQ(acilan, 2);
        ASSERT_EQ(l.recordCount(), 1) << mesajlar.join('|').toStdString();
        l.first();
        EXPECT_EQ(m(l, "CINSI"), QStringLiteral("Motor Bakımı"));
        EXPECT_EQ(l.fieldByName(QStringLiteral("BLSTKODU")).asFloat(), 0.0);
        EXPECT_EQ(l.fieldByName(QStringLiteral("MIKTARI")).asFloat(), 1.0);
        EXPECT_EQ(l.fieldByName(QStringLiteral("KPB_FIYAT")).asFloat(), 100.0);
        EXPECT_FALSE(D_Servis->Servisis_Ds.active());
    });
}

} // namespace
