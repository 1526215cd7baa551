// The fast sale on the invoice form, driven by keys: barcodes scanned into
// the line grid merging into the line that holds them or not, the quantity
// prefix, where Enter goes after a scan, Up back to the last scan, and the
// layout switch with its two layout files.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"

#include "shell/services/Klasor.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QFile>
#include <QToolBar>

namespace {

using namespace faturaformfx;

class FaturaHizliSatis : public FaturaFormTest {
protected:
    void SetUp() override {
        FaturaFormTest::SetUp();
        if (HasFatalFailure()) return;
        ayar("SF_HIZLI_SATIS", QStringLiteral("1"));
        ayar("FAT_HRK_INDEX", QStringLiteral("1"));
        ayar("ELKTERAZI_KUL", QStringLiteral("0"));
        calistir(QStringLiteral("UPDATE STOK SET BARKODU='869001' WHERE STOKKODU='KALEM'"));
    }
    static db::DataSet& l() { return D_Fatura->FaturaHr_T; }
    static TZTRXDBGrid* g(TK_FaturaF& f) { return f.ZTRXDBGrid1; }
    // A fast-sale invoice (F7) with a new line open in the barcode column.
    static void yeniFatura(TK_FaturaF& f) {
        QTest::keyClick(&f, Qt::Key_F7);
        g(f)->setFocus();
        gridTus(g(f), Qt::Key_Down);
    }
    static void tara(TK_FaturaF& f, const QString& Barkod) {
        gridYaz(g(f), Barkod);
        gridTus(g(f), Qt::Key_Return);
    }
    static QList<double> miktarlar() {
        if (l().state() == db::DataSetState::Insert) l().cancel();
        QList<double> m;
        for (l().first(); !l().eof(); l().next()) m << l().fieldByName(QStringLiteral("MIKTARI")).asFloat();
        return m;
    }
};

TEST_F(FaturaHizliSatis, ScansMergeIntoTheirLineOrNotAndThePrefixGivesTheQuantity) {
    struct Durum {
        const char* birlestir;
        QStringList taramalar;
        QList<double> miktarlar;
    };
    const Durum durumlar[] = {
        {"0", {"869001", "869001", "869001"}, {3}},
        {"1", {"869001", "869001", "869001"}, {1, 1, 1}},
        {"0", {"869001", "5*869001"}, {6}},
        {"0", {"869001", "x*869001"}, {2}},  // a prefix that is no number counts as 1
        {"1", {"3*869001"}, {3}},            // a new line takes the factor
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.taramalar.join(' ').toStdString() + " / " + d.birlestir);
        ayar("FT_HIZLIST_BIRLESTIR", QString::fromLatin1(d.birlestir));
        ayar("FT_HIZLIST_KONUM", QStringLiteral("0"));
        formda("YurtiSat1", [&](TK_FaturaF& f) {
            yeniFatura(f);
            ASSERT_EQ(g(f)->SelectedFieldName(), QStringLiteral("BARKODU"));
            for (const QString& t : d.taramalar) {
                tara(f, t);
                EXPECT_EQ(l().state(), db::DataSetState::Insert) << "Down opened the next line";
                EXPECT_EQ(g(f)->SelectedFieldName(), QStringLiteral("BARKODU"));
            }
            EXPECT_EQ(miktarlar(), d.miktarlar) << mesajlar.join('|').toStdString();
            for (l().first(); !l().eof(); l().next())
                EXPECT_EQ(l().fieldByName(QStringLiteral("BARKODU")).asString(), QStringLiteral("869001"));
        });
    }
}

TEST_F(FaturaHizliSatis, EnterGoesToTheQuantityByTheSettingAndUpReturnsToTheLastScan) {
    ayar("FT_HIZLIST_BIRLESTIR", QStringLiteral("1"));
    ayar("FT_HIZLIST_KONUM", QStringLiteral("1"));
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        yeniFatura(f);
        tara(f, QStringLiteral("869001"));
        EXPECT_EQ(l().state(), db::DataSetState::Browse);
        EXPECT_EQ(g(f)->SelectedFieldName(), QStringLiteral("MIKTARI"));
    });
    ayar("FT_HIZLIST_KONUM", QStringLiteral("0"));
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        yeniFatura(f);
        tara(f, QStringLiteral("869001"));
        tara(f, QStringLiteral("869001"));
        // a third line begun, then given up by Up: back on the last scan's quantity
        ASSERT_EQ(l().state(), db::DataSetState::Insert);
        gridTus(g(f), Qt::Key_Up);
        EXPECT_EQ(l().state(), db::DataSetState::Browse);
        EXPECT_EQ(l().recordCount(), 2);
        EXPECT_EQ(l().recNo(), 2) << "on the last line";
        EXPECT_EQ(g(f)->SelectedFieldName(), QStringLiteral("MIKTARI"));
    });
}

TEST_F(FaturaHizliSatis, TheLayoutButtonSwitchesAndSavesBothLayoutsAndDoesNothingOnPurchases) {
    // the grid keeps a layout named ".ini" in its ".agr" file
    const QString normal = VeriIniDizini() + QStringLiteral("K_Fatura_H.agr"),
                  hizli = VeriIniDizini() + QStringLiteral("K_HizliFatura_H.agr");
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        QTest::keyClick(&f, Qt::Key_F7);
        ASSERT_TRUE(f.HizliSatis->isVisible() && f.HizliSatis->isEnabled());
        QWidget* dugme = f.ToolBar1->widgetForAction(f.HizliSatis);
        TZTRXDBGrid& gr = *g(f);
        QTest::mouseClick(dugme, Qt::LeftButton);
        EXPECT_TRUE(f.PanelUst->isHidden());
        EXPECT_TRUE(gr.isColumnHidden(gr.ColumnByFieldName(QStringLiteral("MIKTARI2"))));
        EXPECT_EQ(gr.columnWidth(gr.ColumnByFieldName(QStringLiteral("BARKODU"))), 90);
        EXPECT_EQ(gr.font().pointSize(), 14);
        EXPECT_TRUE(QFile::exists(normal) && QFile::exists(hizli));
        QTest::mouseClick(dugme, Qt::LeftButton);
        EXPECT_FALSE(f.PanelUst->isHidden());
        EXPECT_EQ(gr.font().pointSize(), 8);
        EXPECT_FALSE(gr.isColumnHidden(gr.ColumnByFieldName(QStringLiteral("MIKTARI2")))) << "the normal layout again";
    });
    QFile::remove(normal);
    QFile::remove(hizli);
    formda("AlFaturas2", [&](TK_FaturaF& f) {
        f.HizliSatisExecute();
        EXPECT_FALSE(f.PanelUst->isHidden());
        EXPECT_FALSE(QFile::exists(hizli));
    });
}

} // namespace
