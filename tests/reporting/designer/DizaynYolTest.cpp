// The whole road in the running program over a fresh year database: a report
// of a document's report list designed through "Ayarlar" and "Tasarla" of the
// main window's report component, a text and a data text bound to a field
// drawn with the mouse, saved, then printed with "Yazdır" to a stand-in PDF
// printer where both texts stand where they were drawn.
#include "documents/forms/BelgeYazdir.h"
#include "shell/services/Klasor.h"
#include "tests/reporting/designer/DizaynTest.h"
#include "tests/support/ProgramYilTest.h"

#include <QAction>
#include <QFile>
#include <QRegularExpression>

namespace {

using namespace dizayntest;

// The dictionary's choice: the document's report values, the money symbol.
struct ParaSecici : ISozlukEditoru {
    void Duzenle(TZtRapor&, QWidget*) override {}
    // Answers the "Tablo" button with FATURAOZEL and the "Alan" button with PARABIRIM, leaving the
    // other argument untouched each time.
    bool DizaynVerisiSec(TZtRapor&, IRaporDizayner&, bool SadeceAlan, QString& Grup, QString& Tablo,
                         QString& Alan) override {
        Grup = "FATURA";
        if (SadeceAlan) Alan = "PARABIRIM";
        else Tablo = "FATURAOZEL";
        return true;
    }
};

class DizaynYolTest : public testdb::ProgramYilTest, public Eller {
protected:
    // Kept apart from the base's mesajlar: this list takes what the report engine says, and the
    // test checks both.
    QStringList raporMesajlari;
    QTemporaryDir cikti;

    void SetUp() override {
        ProgramYilTest::SetUp();
        RaporDizayneriKaydet();
        Kayit().SozlukEditoru = [] { return std::make_unique<ParaSecici>(); };
        TZtRapor::MesajGoster = [this](const QString& m, const QString&) { raporMesajlari << m; };
        TDizaynAnaF::Soru = [](const QString&, const QString&, int) { return int(QMessageBox::No); };
        db::DataSet& a = D_Genel->Ayar_Ds;
        a.edit();
        a.fieldByName(QStringLiteral("GELISMISRAPOR")).setValue(QStringLiteral("1"));
        a.post();
        pp::InstallStandIns({{QStringLiteral("Lazer"), cikti.filePath("lazer")}});
        pp::SetCurrentIndex(0);
    }
    void TearDown() override {
        pp::RemoveStandIns();
        TZtRapor::MesajGoster = nullptr;
        TDizaynAnaF::Soru = nullptr;
        Kayit().Dizayner = nullptr;
        Kayit().SozlukEditoru = nullptr;
        ProgramYilTest::TearDown();
    }
    // Presses the edit button of the inspector row with this caption; the value comes from
    // ParaSecici, not from typing. A missing caption ends only this helper, and the test runs on
    // to its later checks.
    static void dugme(TDizaynAnaF& d, const QString& caption) {
        int i = 0;
        for (; i < d.Satirlar().size() && d.Satirlar()[i].Baslik != caption; ++i) {
        }
        ASSERT_LT(i, d.Satirlar().size()) << caption.toStdString();
        QTest::mouseClick(d.PaintBox1, Qt::LeftButton, {}, QPoint(30, i * 20 + 10));
        QTest::mouseClick(d.BtnEdit, Qt::LeftButton);
    }
};

TEST_F(DizaynYolTest, AReportOfTheListDrawnWithTheMousePrintsBothTextsWhereTheyWereDrawn) {
    const QString tasarim = dir.filePath("yol.zrp"); // not there yet: "Kaydet" writes it without asking
    {
        TRaporListesi l;
        // The part before the bar is the design's path, with "[def]" in front. The list shows the
        // path without that mark, which is why the row search below compares with tasarim alone.
        l.Satirlar = {"[def]" + tasarim + "|Yol raporu"};
        l.Kaydet(VeriIniDizini() + "faturayeni.ini");
    }
    QToolButton yazdir;
    belgef::TBelgeYazdirma y(&yazdir, {"K_FaturaF", "faturayeni.ini", "DefDizayn/fatura.zrp", {}, {}});
    // The checks inside the callbacks count for nothing if a window never opens, so each callback
    // leaves a flag that is asserted afterwards.
    bool listede = false, tasarladi = false;
    // Registered before the action is triggered, because the dialog holds the call until it is
    // closed. The designer's callback is nested inside for the same reason.
    testmodal::whenOpen<TRaporSecF>([&](TRaporSecF* f) {
        listede = true;
        QTreeWidgetItem* satir = nullptr;
        for (int i = 0; i < f->ListViewRaporlar->topLevelItemCount(); ++i)
            if (f->ListViewRaporlar->topLevelItem(i)->text(TRaporSecF::KolonDosya) == tasarim)
                satir = f->ListViewRaporlar->topLevelItem(i);
        // Without the row there is nothing to design; rejecting lets the trigger return, and the
        // unset tasarladi then fails the test.
        if (!satir) return f->reject();
        f->ListViewRaporlar->setCurrentItem(satir);
        testmodal::whenOpen<TDizaynAnaF>([&](TDizaynAnaF* d) {
            tasarladi = true;
            QApplication::setActiveWindow(d);
            d->DsnStage1->setFocus();
            EXPECT_EQ(d->Filename, tasarim);
            TDsnOge* label = lay(*d, "Dpst_TQRLabel", QPoint(40, 6));
            if (label) {
                row(*d, "Metin", "Merhaba");
                const QPoint was = label->pos();
                drag(label, QPoint(5, 5), QPoint(37, 9));
                // The distance is cut to whole steps of 8, not rounded: 37 becomes 32 where the
                // nearest step would be 40, and 9 becomes 8.
                EXPECT_EQ(label->pos() - was, QPoint(32, 8)) << "8-pixel steps";
            }
            TDsnOge* text = lay(*d, "Dpst_TQRDbText", QPoint(300, 6));
            if (text) {
                dugme(*d, "Tablo");
                dugme(*d, "Alan");
                EXPECT_EQ(text->Nesne->Get("DataField"), "FATURAOZEL.PARABIRIM");
                const QPoint was = text->pos();
                drag(text, QPoint(5, 5), QPoint(-20, 16));
                // Cutting goes toward zero for negative moves as well: -20 becomes -16, while 16
                // is already a whole number of steps.
                EXPECT_EQ(text->pos() - was, QPoint(-16, 16));
            }
            QTest::keyClick(d, Qt::Key_S, Qt::ControlModifier);
            EXPECT_FALSE(d->Degisti);
            // what was saved is where the mouse left them
            for (TDsnOge* o : {label, text})
                if (o) {
                    // PikselMm is pixels per millimetre, so the object's stored millimetres must
                    // match the control's position after the drag.
                    EXPECT_NEAR(o->Nesne->GetDouble("Left"), o->x() / PikselMm, 0.01);
                    EXPECT_NEAR(o->Nesne->GetDouble("Top"), o->y() / PikselMm, 0.01);
                }
            if (d->isVisible()) d->close();
            if (d->isVisible()) d->reject();
        });
        QTest::mouseClick(f->ButtonTasarla, Qt::LeftButton);
        // The designer had been made the active window, so the list is activated again before its
        // button is clicked.
        QApplication::setActiveWindow(f);
        QTest::mouseClick(f->Button6, Qt::LeftButton);
        if (f->isVisible()) f->reject();
    });
    y.Ogeler[belgef::TBelgeYazdirma::Ayarlar]->trigger();
    ASSERT_TRUE(listede);
    ASSERT_TRUE(tasarladi);
    ASSERT_TRUE(raporMesajlari.isEmpty()) << raporMesajlari.join('\n').toStdString();
    ASSERT_TRUE(QFile::exists(tasarim));
    // Read again from disk, so the positions compared with the print are those of the saved file
    // and not of the closed form. The two object pointers below point into saved, which has to
    // outlive them.
    const Nesneler saved = ZrpYukle(tasarim);
    const TRaporNesnesi* label = saved[0]->Find("QRLabel1");
    const TRaporNesnesi* text = saved[0]->Find("QRDBText1");
    ASSERT_TRUE(label && text);
    EXPECT_EQ(text->HintDeger("DATASET"), "FATURAOZEL");

    y.Ogeler[belgef::TBelgeYazdirma::Yazdir]->trigger();
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('\n').toStdString();
    EXPECT_TRUE(raporMesajlari.isEmpty()) << raporMesajlari.join('\n').toStdString();
    const QStringList jobs = pp::StandInJobs();
    ASSERT_EQ(jobs.size(), 1);
    // pdftotext -bbox: each word's box in points from the page's top left; the
    // page's margins are 10 mm, the band starts at the page's top margin
    const QString xml = run("pdftotext", {"-bbox", jobs[0], "-"});
    const double pt = 25.4 / 72;
    // Each printed word is paired with the object that drew it; "TL" is the value the bound
    // PARABIRIM field gives on paper.
    const struct {
        QString word;
        const TRaporNesnesi* object;
    } placed[] = {{"Merhaba", label}, {"TL", text}};
    for (const auto& p : placed) {
        SCOPED_TRACE(p.word.toStdString());
        const QRegularExpression re(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" "
                                                   "yMax=\"([\\d.]+)\">%1</word>")
                                        .arg(p.word));
        const auto m = re.match(xml);
        ASSERT_TRUE(m.hasMatch()) << xml.toStdString();
        // The left edge in points is turned into millimetres and set against the 10 mm margin plus
        // Left, within 1 mm. For a Left of 20 the word should start near 85 points.
        EXPECT_NEAR(m.captured(1).toDouble() * pt, 10 + p.object->GetDouble("Left"), 1.0);
        // The middle of the word's box is compared with the middle of the object, so the font's
        // height does not matter.
        EXPECT_NEAR((m.captured(2).toDouble() + m.captured(3).toDouble()) / 2 * pt,
                    10 + p.object->GetDouble("Top") + p.object->GetDouble("Height") / 2, 1.0);
    }
}

} // namespace
