// The invoice form's "Kopyala": the stored invoice shown becomes a new,
// unsaved invoice of the kind chosen in the copy dialog, with the source's
// account, header values, lines (numbered afresh), rates and explanations,
// and none of its serial numbers nor its salesperson key.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"

#include "documents/common/BelgeRutin.h"
#include "documents/invoice/forms/K_FatKopyalaU.h"
#include "reporting/frame/ListeFormu.h"
#include "ui/forms/ZTFormHeader.h"

#include <QRadioButton>
#include <QToolBar>

namespace {

using namespace faturaformfx;

// Fixture for copying. kaynak stores one sales invoice with everything that hangs on it, and
// kaynaktaAc opens that invoice in the form and runs a test step there. Values that must be
// copied, renumbered or dropped are all present in the source, so a wrong treatment shows up in
// the copy.
class FaturaKopyala : public FaturaFormTest {
protected:
    void kaynak() {
        // PAZ_PERSONEL and PAZ_PERSONELK are both filled, because the copy must keep the name and
        // drop the key. TOPLAM_GENEL is 36 although the lines come to 60 before VAT, so correct
        // totals in the copy can't simply have been carried over.
        satirYaz(QStringLiteral("FATURA"),
                 {"BLFTKODU", "BLCRKODU", "CARIKODU", "UNVANI", "FATURA_NO", "TARIHI", "ALIS_SATIS", "FATDURUM",
                  "IADE_FATURASI", "NOT1", "PAZ_PERSONEL", "PAZ_PERSONELK", "DVZKUL", "KDVDH", "TOPLAM_GENEL"},
                 {50, ilkCari, QStringLiteral("ALICI"), U("Alıcı Ticaret"), QStringLiteral("S-1"), QDate(2026, 1, 5),
                  "0", 0, "0", QStringLiteral("kaynak notu"), U("Ayşe"), 77, "0", "0", 36.0},
                 {});
        // The lines get keys 101 to 103, order numbers 10, 20 and 30, and quantities 1 to 3 at a
        // price of 10. The gaps in the order numbers make the renumbering to 1, 2, 3 visible.
        for (int i = 1; i <= 3; ++i)
            satirYaz(QStringLiteral("FATURAHR"),
                     {"BLFHKODU", "BLFTKODU", "BLSRKODU", "BLSTKODU", "STOKKODU", "CINSI", "BIRIMI", "MIKTARI",
                      "KPB_FIYAT", "KDV_ORANI", "DVZKUL", "DEPOKUL"},
                     {100 + i, 50, 10 * i, ilkStok, QStringLiteral("KALEM"), QStringLiteral("Kalem %1").arg(i),
                      QStringLiteral("Adet"), double(i), 10.0, 20.0, "0", "0"},
                     {});
        satirYaz(QStringLiteral("FATURAKUR"), {"BLFKKODU", "BLFTKODU", "DVZBRM", "DVZ_ALIS", "DVZ_SATIS"},
                 {1, 50, QStringLiteral("USD"), 30.0, 31.0}, {});
        // An explanation is tied to its invoice by the text FAT_ plus the invoice key, and to its
        // line by the order number, here 30, not by the line key 103. Renumbering the lines must
        // therefore move the explanation as well.
        satirYaz(QStringLiteral("HRK_ACIKLAMA"), {"BLKODU", "BLMDKODU", "BLHRKODU", "ACIKLAMA"},
                 {1, QStringLiteral("FAT_50"), 30, QStringLiteral("ucuncu satir")}, {});
        satirYaz(QStringLiteral("SERINO_FATURA"), {"BLKODU", "BLFHKODU", "BLFTKODU", "SERINO"},
                 {1, 10, 50, QStringLiteral("SN-1")}, {});
    }
    // The source opened in the invoice form; Adim runs there.
    void kaynaktaAc(std::function<void(TK_FaturaF&)> Adim) {
        // Shows that the step really ran; without it a form that never opened would let the test
        // pass in silence.
        bool acildi = false;
        acilinca<TK_FaturaF>([&](TK_FaturaF* f) {
            if (!f) {
                // Some other window may be waiting instead. It is closed so that the opening call
                // below can return.
                testmodal::closeActive();
                ADD_FAILURE() << "no invoice form";
                return;
            }
            acildi = true;
            QApplication::setActiveWindow(f);
            Adim(*f);
            // The step may have closed the form already.
            if (!f->isVisible()) return;
            // A copy that is still unsaved raises questions on closing. No and then Yes are queued
            // in that order, so the form closes without storing it.
            if (h().active() && h().editing()) cevaplar = {mrNo, mrYes};
            f->close();
        });
        // The call returns after the form has closed, so the handler has to be in place before it.
        ASSERT_TRUE(CariBelgeAcicilari.Fatura(50));
        EXPECT_TRUE(acildi);
    }
    static QWidget* dugme(TK_FaturaF& f, QAction* a) { return f.ToolBar1->widgetForAction(a); }
};

// Copies the same stored invoice four times, once for each choice in the dialog. A copy is never
// saved, so the source is unchanged for the next round.
TEST_F(FaturaKopyala, EachChoiceGivesItsKindWithTheSourcesValuesLinesRatesAndExplanations) {
    kaynak();
    struct Durum {
        int secim;
        const char *alisSatis, *iade;
        int fatDurum;
        const char* baslik;
    };
    // A return sits on the opposite side from its origin: a sales return has ALIS_SATIS 1 and a
    // purchase return 0, both with IADE_FATURASI 1. The flags alone don't name the kind on screen;
    // FATDURUM and the title are checked with them.
    const Durum durumlar[] = {{0, "0", "0", 0, "Satış Faturası"},
                              {1, "1", "1", 1, "Satıştan İadeler"},
                              {2, "1", "0", 4, "Alış Faturası"},
                              {3, "0", "1", 5, "Alıştan İadeler"}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.secim);
        mesajlar.clear();
        kaynaktaAc([&](TK_FaturaF& f) {
            // Read before copying, because the message names the old kind and the title may have
            // changed by then.
            const QString eski = f.ZTFormHeader1->Title();
            bool dialog = false;
            acilinca<TK_FatKopyalaF>([&](TK_FatKopyalaF* k) {
                if (!k) {
                    testmodal::closeActive();
                    ADD_FAILURE() << "no copy dialog";
                    return;
                }
                dialog = true;
                EXPECT_TRUE(KopyalamaDialoguAcik);
                QApplication::setActiveWindow(k);
                // The index of the radio button is the choice. F8 then confirms the dialog.
                k->RadioFAT->findChildren<QRadioButton*>().at(d.secim)->click();
                QTest::keyClick(k, Qt::Key_F8);
            });
            QTest::mouseClick(dugme(f, f.Kopyala), Qt::LeftButton);
            ASSERT_TRUE(dialog);
            // The flag must fall again when the dialog closes, not stay on for the copy.
            EXPECT_FALSE(KopyalamaDialoguAcik);
            EXPECT_EQ(h().state(), db::DataSetState::Insert);
            // The two flags are compared as one text, for example "11" for a sales return.
            EXPECT_EQ(m(h(), "ALIS_SATIS") + m(h(), "IADE_FATURASI"), QString::fromLatin1(d.alisSatis) + d.iade);
            EXPECT_EQ(h().fieldByName(QStringLiteral("FATDURUM")).asInteger(), d.fatDurum);
            EXPECT_EQ(h().fieldByName(QStringLiteral("TARIHI")).asDate(), QDate(2026, 1, 31)) << "today's date";
            // The number stays empty so that the copy can't be saved under the source's number
            // unnoticed.
            EXPECT_TRUE(m(h(), "FATURA_NO").isEmpty());
            EXPECT_EQ(m(h(), "CARIKODU") + m(h(), "NOT1"), QStringLiteral("ALICIkaynak notu"));
            EXPECT_EQ(m(h(), "PAZ_PERSONEL"), U("Ayşe"));
            EXPECT_TRUE(h().fieldByName(QStringLiteral("PAZ_PERSONELK")).isNull());
            db::DataSet& l = D_Fatura->FaturaHr_T;
            ASSERT_EQ(l.recordCount(), 3);
            QList<int> sira;
            for (l.first(); !l.eof(); l.next()) sira << l.fieldByName(QStringLiteral("BLSRKODU")).asInteger();
            EXPECT_EQ(sira, (QList<int>{1, 2, 3})) << "numbered afresh";
            db::DataSet& a = D_Fatura->Aciklama_T;
            // The filter is taken off so that the count covers all explanations, not just those it
            // lets through.
            a.setFiltered(false);
            ASSERT_EQ(a.recordCount(), 1);
            // The third line went from order number 30 to 3, and its explanation has to follow or
            // it would belong to no line.
            EXPECT_EQ(a.fieldByName(QStringLiteral("BLHRKODU")).asInteger(), 3) << "on the copy of the third line";
            EXPECT_EQ(D_Fatura->Seri_T.recordCount(), 0);
            ASSERT_EQ(D_Fatura->FatKur_T.recordCount(), 1);
            EXPECT_EQ(D_Fatura->FatKur_T.fieldByName(QStringLiteral("DVZ_SATIS")).asFloat(), 31.0);
            // 1 × 10 + 2 × 10 + 3 × 10 = 60, worked out from the copied lines.
            EXPECT_DOUBLE_EQ(h().fieldByName(QStringLiteral("TOPLAM_ARA")).asFloat(), 60.0) << "totals afresh";
            EXPECT_TRUE(mesajlar.contains(QStringLiteral("S-1") + U(" Nolu ") + eski + U(" Kaydı ") +
                                          f.ZTFormHeader1->Title() + U(" olarak kopyalandı.") + QStringLiteral("\r") +
                                          U("Şu anda kopya kayıt üzerindesiniz, düzenlemeleri yapıp kaydediniz.")))
                << mesajlar.join('|').toStdString();
            EXPECT_EQ(f.ZTFormHeader1->Title(), U(d.baslik));
        });
        // Counted after the form has closed: still the one source invoice, and below it the three
        // source lines.
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM FATURA")).toInt(), 1) << "nothing written, the source kept";
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM FATURAHR")).toInt(), 3);
    }
}

TEST_F(FaturaKopyala, WithoutAShownInvoiceKopyalaSaysToChooseOne) {
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        // the button may be on while no invoice is shown (the form's empty state)
        f.Kopyala->setEnabled(true);
        f.KopyalaExecute();
        EXPECT_TRUE(mesajlar.contains(U("Kopyalanacak Kaydı seçmelisiniz!..")));
        EXPECT_EQ(QApplication::activeModalWidget(), &f);
    });
}

} // namespace
