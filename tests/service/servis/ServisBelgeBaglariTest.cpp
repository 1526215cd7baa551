// What the service module registers for the document side, over the year
// schema's service tables: the serial dialogs of invoice, dispatch-note and
// order lines offer every brand and every model, and a slip's copy reaches
// the invoice form opened from the menu, which closes the line, rate and
// serial copy tables once it has read them.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"

#include "documents/trade/D_IrsaliyeU.h"
#include "documents/trade/D_SiparisU.h"
#include "documents/trade/MarkaModel.h"
#include "documents/trade/forms/K_SeriGirisU.h"
#include "service/servis/D_ServisU.h"
#include "service/servis/ServisBelgeBaglari.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/grid/ZTRXDBGrid.h"

namespace {

using namespace faturaformfx;

// Builds the service, dispatch-note and order modules on top of the invoice fixture and registers
// the links between them. The tests then go through the real forms, so they cover both the
// registration and its use.
class ServisBelgeBaglariTest : public FaturaFormTest {
protected:
    void SetUp() override {
        FaturaFormTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function. Without this check the
        // modules would be built on a fixture that is half ready.
        if (HasFatalFailure()) return;
        srv = std::make_unique<TD_Servis>();
        irs = std::make_unique<TD_Irsaliye>();
        sip = std::make_unique<TD_Siparis>();
        ServisBelgeBaglariniKaydet();
        FaturaSeriFormuKaydet();
        SeriFormlariniKaydet();
        for (auto [k, marka] : {std::pair{1, "Arçelik"}, std::pair{2, "Vestel"}})
            calistir(QStringLiteral("INSERT INTO SERVIS_MARKA (BLSMKODU, MARKASI) VALUES (?, ?)"), {k, U(marka)});
        // models of both brands, listed whatever their brand
        for (auto [k, marka, model] : {std::tuple{1, 2, "V-20"}, std::tuple{2, 1, "A-10"}, std::tuple{3, 1, "A-30"}})
            calistir(QStringLiteral("INSERT INTO SERVIS_MODEL (BLSMDKODU, BLSMKKODU, MODELI) VALUES (?, ?, ?)"),
                     {k, marka, QString::fromLatin1(model)});
    }
    // An open dialog goes first, then the registered links, then the modules in the reverse order
    // of their creation, and the base fixture last. Links left in place would outlive the modules
    // of this test.
    void TearDown() override {
        testmodal::closeActive();
        FaturaBaglari = {};
        MarkaModelDoldurucuKaydet({});
        sip.reset();
        irs.reset();
        srv.reset();
        // The copy values are globals, so a test that stops halfway would otherwise hand its
        // account, note and salesperson to the next one.
        KopyaCariKodu.clear();
        ServisKopyaNotu.clear();
        KopyaPazarlamaciKodu = 0;
        FaturaFormTest::TearDown();
    }
    // Reads the list from the column's style, without opening the drop-down.
    static QStringList listesi(TZTRXDBGrid& g, const char* Alan) {
        return g.FieldStyle(QString::fromLatin1(Alan)).PickList;
    }
    // TearDown resets the three modules itself, because the destructors of these members run only
    // after the base TearDown has finished.
    std::unique_ptr<TD_Servis> srv;
    std::unique_ptr<TD_Irsaliye> irs;
    std::unique_ptr<TD_Siparis> sip;
};

TEST_F(ServisBelgeBaglariTest, TheSerialDialogsOfTheThreeDocumentsOfferEveryBrandAndEveryModel) {
    // The models are expected in the order of their keys 1, 2, 3. V-20 belongs to brand 2 and
    // still comes first, so a list sorted by name or by brand would fail.
    const QStringList markalar{U("Arçelik"), QStringLiteral("Vestel")},
        modeller{QStringLiteral("V-20"), QStringLiteral("A-10"), QStringLiteral("A-30")};
    // the invoice's, by Ctrl+S on a line: Alt+Down in the brand column opens its list
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        TZTRXDBGrid* g = f.ZTRXDBGrid1;
        g->setFocus();
        gridTus(g, Qt::Key_Down);
        g->SelectField(QStringLiteral("STOKKODU"));
        // The line needs a stock code before its serials can be entered; Tab leaves the cell so
        // that the typed code is taken.
        gridYaz(g, QStringLiteral("KALEM"));
        gridTus(g, Qt::Key_Tab);
        // The callback returns early when no dialog is there, and its checks are then skipped.
        // This flag turns that case into a failure.
        bool acildi = false;
        // Must be set up before Ctrl+S is sent: the dialog is modal, so the key press does not
        // return until the callback has closed it.
        sonra([&] {
            auto* s = testmodal::active<TK_FatSeriF>();
            if (!s) return;
            acildi = true;
            QApplication::setActiveWindow(s);
            QTest::mouseClick(s->DBNavigator1->Button(nbInsert), Qt::LeftButton);
            TZTRXDBGrid* sg = s->ZTRXDBGrid1;
            sg->setFocus();
            sg->SelectField(QStringLiteral("MARKASI"));
            gridTus(sg, Qt::Key_Down, Qt::AltModifier);
            QStringList acilan;
            // The grid may hold more than one pick-list box, so only the visible one is read. Its
            // popup is closed before the dialog goes.
            for (QComboBox* c : sg->viewport()->findChildren<QComboBox*>(QStringLiteral("ZtPickList")))
                if (c->isVisible()) {
                    for (int i = 0; i < c->count(); ++i) acilan << c->itemText(i);
                    c->hidePopup();
                }
            // The brands are read from the list as the user opens it, the models from the column's
            // style.
            EXPECT_EQ(acilan, markalar);
            EXPECT_EQ(listesi(*sg, "MODELI"), modeller);
            s->reject();
        });
        g->setFocus();
        gridTus(g, Qt::Key_S, Qt::ControlModifier);
        // Gives the invoice form the window focus back after the dialog had it.
        QApplication::setActiveWindow(&f);
        EXPECT_TRUE(acildi) << mesajlar.join('|').toStdString();
    });
    // the dispatch note's and the order's
    const struct {
        // Both forms share the class TK_SeriGirisF and differ in the name they are opened by and
        // in the serial table behind them.
        const char* form;
        db::DataSet* seriler;
    } diyaloglar[] = {{"TK_IrsSeriF", &D_Irsaliye->SeriHr_T}, {"TK_SipSeriF", &D_Siparis->SeriHr_T}};
    for (const auto& d : diyaloglar) {
        SCOPED_TRACE(d.form);
        // The form is opened directly by name here, not from a document line, so the test opens
        // its table itself.
        d.seriler->open();
        bool acildi = false;
        sonra([&] {
            auto* s = testmodal::active<TK_SeriGirisF>();
            if (!s) return;
            acildi = true;
            EXPECT_EQ(listesi(*s->ZTRXDBGrid1, "MARKASI"), markalar);
            EXPECT_EQ(listesi(*s->ZTRXDBGrid1, "MODELI"), modeller);
            s->reject();
        });
        anamenu::FormuAc(QString::fromLatin1(d.form));
        EXPECT_TRUE(acildi) << mesajlar.join('|').toStdString();
    }
}

// A stored slip of three lines (serials on the first and the third) and a
// rate, copied by the module as the card's conversion copies it: the
// invoice takes it with the slip's note and salesperson and is saved; the
// copy tables of the lines, rates and serials are closed after.
TEST_F(ServisBelgeBaglariTest, ASlipsCopyReachesTheInvoiceWhichClosesTheCopyTablesItRead) {
    // A second stock card beside the fixture's KALEM, so the serials of two lines can be told
    // apart by stock code after the copy.
    stok("SILGI", "Silgi", {{"FIYAT_SATIS1", 3.0}, {"KDV", 20.0}});
    const double silgi = sql(QStringLiteral("SELECT BLSTKODU FROM STOK WHERE STOKKODU = 'SILGI'")).toDouble();
    // The salesperson is an account row marked with PAZ_KULLAN; its key is what the invoice must
    // carry in PAZ_PERSONELK.
    const double paz = cari("PAZ1", "Satis Temsilcisi", {{"PAZ_KULLAN", "1"}});
    calistir(QStringLiteral("INSERT INTO SERVIS (BLSVKODU, FIS_NO, BLCRKODU, CARIKODU, UNVANI, GEL_TARIHI, PERSONEL2K, "
                            "FIS_DURUM, KPBDVZ, DVZKUL, CRDVZKUL) VALUES (1, 'SV-1', ?, 'ALICI', ?, '2026-03-01', ?, "
                            "?, '1', '0', '0')"),
             {ilkCari, U("Alıcı Ticaret"), paz, U("İşleme Girdi")});
    // The second number is the link by which serials find their line, separate from the row key.
    // The labour line has stock key 0, which is stored as null, and an empty code.
    for (auto [k, bag, stokKodu, kod, ad, miktar, fiyat] :
         {std::tuple{11, 1, ilkStok, "KALEM", "Kalem", 2.0, 10.0}, std::tuple{12, 2, 0.0, "", "İşçilik", 1.0, 40.0},
          std::tuple{13, 3, silgi, "SILGI", "Silgi", 1.0, 3.0}})
        calistir(QStringLiteral("INSERT INTO SERVISHR (BLSHKODU, BLSRKODU, BLSNKODU, BLSTKODU, STOKKODU, CINSI, MIKTARI, "
                                "KPB_FIYAT, KDV_ORANI) VALUES (?, 1, ?, ?, ?, ?, ?, ?, 20)"),
                 {k, bag, stokKodu > 0 ? QVariant(stokKodu) : QVariant(), QString::fromLatin1(kod), U(ad), miktar, fiyat});
    calistir(QStringLiteral("INSERT INTO SERVISKUR (BLSKKODU, BLSRKODU, DVZBRM, DVZ_ALIS, DVZ_SATIS) "
                            "VALUES (21, 1, 'USD', 30, 31)"));
    // BLSHKODU takes the line's link number, 1 or 3, and not its row key 11 or 13. A1 and A2
    // therefore belong to Kalem and B1 to Silgi.
    for (auto [k, bag, no] : {std::tuple{31, 1, "A1"}, std::tuple{32, 1, "A2"}, std::tuple{33, 3, "B1"}})
        calistir(QStringLiteral("INSERT INTO SERINO_SERVIS (BLSSKODU, BLSVKODU, BLSHKODU, SERINO, MARKASI) "
                                "VALUES (?, 1, ?, ?, 'Vestel')"),
                 {k, bag, QString::fromLatin1(no)});
    // The copy is made from the slip that is open in the module, so the slip is loaded before the
    // call.
    srv->Servis_Ds.setSql(QStringLiteral("SELECT * FROM SERVIS WHERE BLSVKODU=1"));
    srv->Servis_Ds.open();
    // The call fills the copy tables and returns the note text. The note has to be in the global
    // before the form opens, as the invoice reads it from there.
    ServisKopyaNotu = srv->FaturaKopyasiHazirla();
    ASSERT_EQ(srv->CopySrvHr_T.recordCount(), 3);
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        // The form starts in insert state with the three lines present, before any key is pressed:
        // the copy is taken while it opens.
        ASSERT_EQ(h().state(), db::DataSetState::Insert) << mesajlar.join('|').toStdString();
        EXPECT_EQ(D_Fatura->FaturaHr_T.recordCount(), 3);
        for (TZtMemoryData* t : {&srv->CopySrvHr_T, &srv->CopyKur_T, &srv->CopySeri_T})
            EXPECT_FALSE(t->active()) << t->name.toStdString();
        EXPECT_TRUE(srv->CopySrv_T.active()) << "the slip's header stays";
        f.DBEditFATURA_NO->setFocus();
        QTest::keyClicks(f.DBEditFATURA_NO, QStringLiteral("SF-1"));
        QApplication::setActiveWindow(&f);
        // Alt+F2 saves; the change from insert to browse shows that the save was not refused.
        tus(f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    // Both are used up by the copy, so the next invoice opened does not take the slip again.
    EXPECT_FALSE(KopyaFisVar);
    EXPECT_TRUE(ServisKopyaNotu.isEmpty());
    // The three values are joined into one text so that one comparison covers account, note and
    // salesperson. The note has the slip's date as 01.03.2026.
    EXPECT_EQ(sql(QStringLiteral("SELECT CARIKODU || '|' || NOT2 || '|' || CAST(PAZ_PERSONELK AS INTEGER) FROM FATURA "
                                 "WHERE FATURA_NO = 'SF-1'"))
                  .toString(),
              U("ALICI|Servis Fiş No : SV-1; Geliş Tarihi : 01.03.2026|") + QString::number(int(paz)));
    // The inner query sorts by key before LIST joins the texts, so the lines are compared in their
    // copied order.
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(K, ',') FROM (SELECT H.CINSI || ':' || CAST(H.MIKTARI AS INTEGER) AS K "
                                 "FROM FATURAHR H ORDER BY H.BLSRKODU)"))
                  .toString(),
              U("Kalem:2,İşçilik:1,Silgi:1"));
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(DVZBRM || ':' || CAST(DVZ_ALIS AS INTEGER), ',') FROM FATURAKUR")).toString(),
              QStringLiteral("USD:30"));
    // Shows that the serials followed their lines: two under KALEM, one under SILGI and none for
    // the labour line.
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(K, ',') FROM (SELECT STOKKODU || ':' || SERINO || ':' || MARKASI AS K "
                                 "FROM SERINO_FATURA ORDER BY SERINO)"))
                  .toString(),
              QStringLiteral("KALEM:A1:Vestel,KALEM:A2:Vestel,SILGI:B1:Vestel"));
}

} // namespace
