// "Hareketli İrsaliye Raporu" on a fresh year database: header and line
// criteria, each note once, the totals per money, the lines grid, clearing,
// and the note opened by F8 with the list filtered again on it.
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "reporting/lists/F_IrsaliyeHrkU.h"
#include "reporting/lists/RaporListeleri.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/mainwindow/Program.h"
#include "shell/menu/AnaMenu.h"
#include "documents/trade/D_IrsaliyeU.h"
#include "tests/reporting/lists/RaporDbTest.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/Modal.h"
#include "tests/support/ProgramYilTest.h"
#include "tests/support/TestHome.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

QString s(db::DataSet& d, const char* a) { return d.fieldByName(QLatin1String(a)).asString(); }

// Seeds five delivery notes that differ in direction, flags, dates and lines, so that the criteria
// tried below pick out different sets of them. Changing a seeded value shifts the expected note
// lists and totals of both tests.
class HareketliIrsaliye : public testdb::RaporDbTest {
protected:
    void SetUp() override {
        RaporDbTest::SetUp();
        // 1: outgoing, invoiced, two lines of S1 and a foreign-money line
        irsaliye(1, {{"FATURALANDI", "1"}, {"DVZ_HSISLE_ST", "1"}, {"UNVANI", "Kar'a Ltd"}});
        satir(1, 1, 1, 4, 200);
        // The foreign-money line keeps a local value of 50 beside its 5 USD. Which of the two is
        // totalled depends on the currency setting.
        satir(2, 1, 1, 1, 50, {{"DVZBRM", "USD"}, {"DVZ_ARATUTAR", 5.0}});
        satir(3, 1, 2, 2, 30);
        // 2: outgoing, not invoiced ("0"); 3: outgoing, empty flag; 4: no lines
        irsaliye(2, {{"FATURALANDI", "0"}, {"IRSALIYE_KESILDI", "1"}});
        satir(4, 2, 2, 3, 60);
        irsaliye(3, {{"FATURALANDI", QVariant()}, {"IADE_IRSALIYESI", "1"}, {"SEVK_TARIHI", QDate(2026, 4, 2)}});
        satir(5, 3, 2, 1, 10);
        // A header without lines. Its absence from the unfiltered result shows that such notes are
        // left out.
        irsaliye(4);
        // 5: incoming
        irsaliye(5, {{"GELEN_GIDEN", "1"}});
        satir(6, 5, 1, 7, 70);
    }
    // Defaults follow the key: note 2 is dated 2 March 2026, is numbered I2 and totals 200.
    // Entries in diger replace a default or fill a further column.
    void irsaliye(int kod, std::map<QString, QVariant> diger = {}) {
        satirYaz("IRSALIYE", {"BLIRKODU", "BLCRKODU", "TARIHI", "IRSALIYE_NO", "CARIKODU", "GELEN_GIDEN", "FATURALANDI",
                              "IRSALIYE_KESILDI", "IADE_IRSALIYESI", "TOPLAM_GENEL"},
                 {kod, 1, QDate(2026, 3, kod), QStringLiteral("I%1").arg(kod), "C1", "0", "0", "0", "0", 100.0 * kod},
                 diger);
    }
    // The foreign amount defaults to 0, so a line counts in local money unless diger gives it a
    // currency and an amount.
    void satir(int kod, int irs, int stok, double miktar, double tutar, std::map<QString, QVariant> diger = {}) {
        satirYaz("IRSALIYEHR", {"BLIHKODU", "BLIRKODU", "BLSTKODU", "STOKKODU", "CINSI", "MIKTARI", "KPB_ARATUTAR",
                                "DVZ_ARATUTAR"},
                 {kod, irs, stok, QStringLiteral("S%1").arg(stok), QStringLiteral("Stok %1").arg(stok), miktar, tutar, 0.0},
                 diger);
    }
    // Sorted, so the expected text does not depend on the query's order. The walk leaves the
    // dataset at its end, not on the row it stood on before.
    static QString anahtarlar(TF_IrsaliyeHrkF& f) {
        QStringList l;
        for (f.Irsaliye_Q.first(); !f.Irsaliye_Q.eof(); f.Irsaliye_Q.next()) l << s(f.Irsaliye_Q, "IRSALIYE_NO");
        l.sort();
        return l.join(',');
    }
    // Rows stay in dataset order, because the order of the currencies is itself checked. One row
    // reads as currency, quantity and formatted total, such as "TL 5 250,00".
    static QStringList hesaplar(TF_IrsaliyeHrkF& f) {
        QStringList r;
        for (f.Alt_T.first(); !f.Alt_T.eof(); f.Alt_T.next())
            r << QStringLiteral("%1 %2 %3")
                     .arg(s(f.Alt_T, "HESAP"))
                     .arg(f.Alt_T.fieldByName(QStringLiteral("MIKTAR")).asFloat())
                     .arg(s(f.Alt_T, "TOPLAM_STR"));
        return r;
    }
};

TEST_F(HareketliIrsaliye, TheRadioGroupsAndBoxesPickTheirNotes) {
    TF_IrsaliyeHrkF f;
    goster(f);
    // The expected lists assume that each case starts from the cleared form: "incoming" gives I5,
    // yet the next case gives I1. An amount from 150 drops I1 (100) and keeps I2 (200) and I3
    // (300). The stock code "s1" matches S1 in either case; note 5 also has S1 but is incoming, so
    // it stays out.
    filtreDurumlari(f, {
        {"cleared: outgoing only, never without lines", [] {}, "I1,I2,I3"},
        {"incoming", [&] { f.RadioIRSTUR->SetItemIndex(1); }, "I5"},
        {"invoiced", [&] { f.RadioFAT->SetItemIndex(1); }, "I1"},
        {"not invoiced, empty flag included", [&] { f.RadioFAT->SetItemIndex(2); }, "I2,I3"},
        {"issued", [&] { f.RadioIRSKES->SetItemIndex(0); }, "I2"},
        {"not issued", [&] { f.RadioIRSKES->SetItemIndex(1); }, "I1,I3"},
        {"returns", [&] { f.CheckIADE->setChecked(true); }, "I3"},
        {"dispatch date", [&] { f.DateSVTRH1->SetDate(QDate(2026, 4, 1)); }, "I3"},
        {"an apostrophe", [&] { f.EditUNVAN->setText("kar'a"); }, "I1"},
        {"amount from", [&] { f.RxCalcKPB1->SetValue(150); }, "I2,I3"},
        {"key range", [&] { f.EditBLIRSKODU1->setText("2"); f.EditBLIRSKODU2->setText("2"); }, "I2"},
        {"a line criterion", [&] { f.Satirlar.EditSTOKKODU->setText("s1"); }, "I1"},
    }, [&] { return anahtarlar(f); });
    // Taken after the cases above, so that the comparison below shows whether Alt+T alone ran the
    // filter.
    const int filtreler = f.FiltreSayisi;
    QTest::keyClick(&f, Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(f.FiltreSayisi, filtreler) << "Alt+T clears without filtering";
    EXPECT_EQ(f.RadioIRSTUR->ItemIndex(), 0);
    EXPECT_EQ(f.RadioFAT->ItemIndex(), 0);
    // The neutral position here is 2, since 0 and 1 pick issued and not issued notes. Resetting
    // this group to 0 would leave a criterion on.
    EXPECT_EQ(f.RadioIRSKES->ItemIndex(), 2);
    EXPECT_FALSE(f.CheckIADE->isChecked());
    EXPECT_TRUE(f.Satirlar.EditSTOKKODU->text().isEmpty());
    f.reject();
}

TEST_F(HareketliIrsaliye, TheTotalsSumTheMatchingLinesPerMoneyAndTheLinesFollowTheNote) {
    TF_IrsaliyeHrkF f;
    goster(f);
    QTest::keyClick(&f, Qt::Key_F3);
    // The outgoing lines give 4+1+2+3+1 = 11 pieces and 200+50+30+60+10 = 350. The incoming line
    // of 7 pieces and 70 is not in them.
    EXPECT_EQ(hesaplar(f), (QStringList{"TL 11 350,00"})) << "currencies off: one local-money row";
    EXPECT_FALSE(f.ZTRXDBGrid3->isColumnHidden(f.ZTRXDBGrid3->ColumnByFieldName("DVZ_ARATUTAR")))
        << "the lines grid keeps its foreign-money columns";
    f.Satirlar.EditSTOKKODU->setText("s1");
    QTest::keyClick(f.Satirlar.EditSTOKKODU, Qt::Key_Return);
    ASSERT_EQ(f.Irsaliye_Q.recordCount(), 1) << "a note once however many lines match";
    // Two lines of note 1 match S1: 4+1 = 5 pieces and 200+50 = 250. The third line is left out of
    // the totals although the lines grid still shows it.
    EXPECT_EQ(hesaplar(f), (QStringList{"TL 5 250,00"}));
    EXPECT_EQ(f.Hr_Q.recordCount(), 3) << "every line of the note";
    // With this box on, the stock code also narrows the lines query, so the S2 line of the note
    // drops out and two remain.
    f.CheckHRKFLT->setChecked(true);
    f.Filtrele->trigger();
    EXPECT_EQ(f.Hr_Q.recordCount(), 2) << "the line criteria filter the lines too";
    // The setting is changed while the form is open and takes effect at the next filter run. The
    // 50 of the USD line then leaves the TL row, and its 5 USD gets a row of its own.
    ayar("DVZKUL", "1");
    f.Filtrele->trigger();
    EXPECT_EQ(hesaplar(f), (QStringList{"TL 4 200,00", "USD 1 5,00"})) << "the local-money row first";
    f.Satirlar.EditSTOKKODU->setText("yok");
    f.Filtrele->trigger();
    EXPECT_EQ(f.Irsaliye_Q.recordCount(), 0);
    EXPECT_TRUE(f.Alt_T.isEmpty()) << "no matching line, no totals row";
    EXPECT_FALSE(f.KartAc->isEnabled()) << "without the dispatch-note form F8 stays off";
    f.reject();
}

// Runs the report inside the program with its main window, for the route through the menu. Two
// outgoing notes with a line each are enough, as the report leaves out notes without lines.
class IrsaliyeRaporYolu : public testdb::ProgramYilTest {
protected:
    void SetUp() override {
        ProgramYilTest::SetUp();
        Calistir({"INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI) VALUES (1, 'C1', 'Alıcı')",
                  "INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI) VALUES (1, 'S1', 'x')",
                  "INSERT INTO IRSALIYE (BLIRKODU, BLCRKODU, TARIHI, IRSALIYE_NO, GELEN_GIDEN) VALUES "
                  "(1, 1, '2026-03-01', 'I1', '0')",
                  "INSERT INTO IRSALIYE (BLIRKODU, BLCRKODU, TARIHI, IRSALIYE_NO, GELEN_GIDEN) VALUES "
                  "(2, 1, '2026-03-02', 'I2', '0')",
                  "INSERT INTO IRSALIYEHR (BLIHKODU, BLIRKODU, BLSTKODU, STOKKODU, MIKTARI) VALUES (1, 1, 1, 'S1', 1)",
                  "INSERT INTO IRSALIYEHR (BLIHKODU, BLIRKODU, BLSTKODU, STOKKODU, MIKTARI) VALUES (2, 2, 1, 'S1', 1)"});
        // The report lists are registered before the menu state is refreshed, so the refresh can
        // take them into account.
        RaporListeleriniKaydet();
        p->Ana->MenuDurumYenile();
    }
};

// A stand-in entry form: records what the report handed it and changes the note.
class AcilanIrsaliye : public QDialog {
public:
    // Static, because the dialog is gone by the time the test reads them. The starting values
    // differ from the expected 2 and false, so a form that was never opened fails the test.
    static inline double Kod = 0;
    static inline bool Gelen = true;
    explicit AcilanIrsaliye(QWidget* owner = nullptr) : QDialog(owner) {
        // The report passes the note through these globals, so they are read while the form is
        // being built.
        Kod = AcilacakIrsaliyeKodu;
        Gelen = IrsGelenGiden;
        D_Genel->Lumora_DB.execute(QStringLiteral("UPDATE IRSALIYE SET ACIKLAMA = 'değişti' WHERE BLIRKODU = ?"), {Kod});
        // Commits the change while keeping the transaction context open, so the report's next
        // query can pick it up.
        D_Genel->Lumora_DB.Transaction().commitRetaining();
        // A zero timer fires once the dialog's event loop runs. Calling accept() directly in the
        // constructor would come before the dialog is executed and would not close it.
        QTimer::singleShot(0, this, &QDialog::accept);
    }
};

TEST_F(IrsaliyeRaporYolu, TheMenuOpensItAndF8OpensTheNoteThenFiltersAgainOnIt) {
    // Registered before the report opens, since F8 is enabled only when the dispatch-note form is
    // known.
    anamenu::FormKaydet(QStringLiteral("TK_IrsaliyeF"), ZtFormClassOf<AcilanIrsaliye>());
    int filtreler = -1;
    QString aciklama, konum;
    // Queued before the menu call, because that call opens a modal form and does not return until
    // the form closes. The steps run inside its event loop.
    sonra([&] {
        auto* f = testmodal::active<TF_IrsaliyeHrkF>();
        ASSERT_TRUE(f);
        // Qt delivers keyboard shortcuts to the active window, so the form is made active before
        // F3 and F8 are sent.
        QApplication::setActiveWindow(f);
        QTest::keyClick(f, Qt::Key_F3);
        ASSERT_EQ(f->Irsaliye_Q.recordCount(), 2);
        // Moves to note 2, so that coming back to the same note can be told from starting again at
        // note 1.
        ASSERT_TRUE(f->Irsaliye_Q.locate(QStringLiteral("BLIRKODU"), 2.0));
        ASSERT_TRUE(f->KartAc->isEnabled());
        const int once = f->FiltreSayisi;
        QTest::keyClick(f, Qt::Key_F8);
        // keyClick returns after the entry form has closed and the report has filtered again, so
        // the difference is the number of runs caused by F8.
        filtreler = f->FiltreSayisi - once;
        aciklama = s(f->Irsaliye_Q, "ACIKLAMA");
        konum = s(f->Irsaliye_Q, "IRSALIYE_NO");
        f->reject();
    });
    ASSERT_TRUE(p->Ana->MenuCalistir(QStringLiteral("HareketlirsaliyeRaporu1")));
    EXPECT_EQ(AcilanIrsaliye::Kod, 2);
    EXPECT_FALSE(AcilanIrsaliye::Gelen) << "an outgoing note";
    EXPECT_EQ(filtreler, 1) << "filtered again without asking";
    EXPECT_EQ(konum, "I2") << "on the same note";
    EXPECT_EQ(aciklama, QString::fromUtf8("değişti"));
}

} // namespace
