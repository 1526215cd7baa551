// Designs kept in the database's file store, over a fresh year database:
// opened from the report list, edited, saved into their row and printed from
// it with a data text bound to a field of the host's data; a name whose row
// is missing keeps the work.
#include "accessories/ZtDBDosya.h"
#include "core/data/ZtAdQuery.h"
#include "tests/reporting/designer/DizaynTest.h"
#include "tests/support/GenelDbTest.h"

#include <QFile>
#include <QRegularExpression>

namespace {

using namespace dizayntest;

// A dictionary editor that picks the table and field it is told.
struct Secici : ISozlukEditoru {
    void Duzenle(TZtRapor&, QWidget*) override {}
    // The inspector's button asks once for each half: with SadeceAlan false only Tablo is filled,
    // with true only Alan. The two answers "SATIR" and "KOD" end up joined as "SATIR.KOD" in the
    // data text's DataField.
    bool DizaynVerisiSec(TZtRapor&, IRaporDizayner&, bool SadeceAlan, QString& Grup, QString& Tablo,
                         QString& Alan) override {
        Grup = "GENEL";
        if (SadeceAlan) Alan = "KOD";
        else Tablo = "SATIR";
        return true;
    }
};

class DizaynVeritabaniTest : public testdb::GenelDbTest, public Eller {
protected:
    TZtRapor r;
    TZtDBResDosya depo;
    QStringList raporMesajlari;
    // The report gets this query as a bare pointer through OnGetDataSet, so it must stay alive for
    // as long as a test prints, and be freed before the base closes the database.
    std::unique_ptr<TZtAdQuery> satir;

    // The base runs first because it provides g->Lumora_DB, genel, yol and dir, which the store,
    // the query and the printer's output folder are built on.
    void SetUp() override {
        GenelDbTest::SetUp();
        RaporDizayneriKaydet();
        Kayit().SozlukEditoru = [] { return std::make_unique<Secici>(); };
        pp::InstallStandIns({{QStringLiteral("Lazer"), dir.filePath("lazer")}});
        TZtRapor::MesajGoster = [this](const QString& m, const QString&) { raporMesajlari << m; };
        // The default answer is No, so a design still marked changed when the helper closes it is
        // dropped without another save.
        TDizaynAnaF::Soru = [](const QString&, const QString&, int) { return int(QMessageBox::No); };
        depo.Open(g->Lumora_DB, genel, yol, true);
        depo.DoCropImage = false;
        r.ZtGenel = &genel;
        r.ZtDBDosya = &depo;
        // The tests add and look up rows under "LUMORA_1", so this name must stay in step with
        // that code.
        r.ZtDbDosyaProgramTanimi = "LUMORA";
        // the host's data: one row
        satir = std::make_unique<TZtAdQuery>(g->Lumora_DB);
        // RDB$DATABASE holds exactly one row in Firebird, which makes the constant a one-row
        // result. The tests look for ABC-123 as a word in the printed page.
        satir->setSql("SELECT CAST('ABC-123' AS VARCHAR(20)) AS KOD FROM RDB$DATABASE");
        satir->open();
        // A name other than SATIR leaves d as the caller set it.
        r.OnGetDataSet = [this](TZtRapor&, const QString& ad, db::DataSet*& d) {
            if (ad == "SATIR") d = satir.get();
        };
    }
    // The query and the store let go of the database before the base takes it down. The static
    // hooks hold lambdas over this fixture, so they are cleared to keep a later test from calling
    // into a destroyed object.
    void TearDown() override {
        satir.reset();
        depo.Close();
        TZtRapor::MesajGoster = nullptr;
        TDizaynAnaF::Soru = nullptr;
        Kayit().Dizayner = nullptr;
        Kayit().SozlukEditoru = nullptr;
        pp::RemoveStandIns();
        GenelDbTest::TearDown();
    }
    // Reads a design back out of the store by way of a file. "(yok)" stands for both no row under
    // the link code and a failed extraction, so comparisons fail visibly instead of meeting an
    // empty text. The earlier copy is removed first, or a repeated call could read old content.
    QString stored(const QString& name) {
        if (!depo.FiltreKonumlan("LUMORA_1")) return "(yok)";
        const QString back = dir.filePath("geri-" + name);
        QFile::remove(back);
        if (!depo.DosyaKaydet(name, back)) return "(yok)";
        QFile f(back);
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }
};

TEST_F(DizaynVeritabaniTest, AStoredDesignIsEditedSavedIntoItsRowAndPrintedFromIt) {
    // an empty design stored under the program's link code
    {
        const QString first = dir.filePath("fatura.zrp");
        Eller::tasarla(r, dir.filePath("liste.ini"), first, [&](TDizaynAnaF& d) {
            QTest::keyClick(&d, Qt::Key_S, Qt::ControlModifier);
        });
        ASSERT_TRUE(depo.DosyaEkle(first, "LUMORA_1"));
        // With the file gone, whatever the designer opens next can only come from the row.
        QFile::remove(first);
    }
    Eller::tasarla(r, dir.filePath("liste.ini"), "database:fatura.zrp", [&](TDizaynAnaF& d) {
        EXPECT_FALSE(d.FarkliKaydet->isVisible());
        EXPECT_EQ(d.Filename, "database:fatura.zrp");
        d.DsnStage1->SetTargets({band(d)});
        TDsnOge* text = lay(d, "Dpst_TQRDbText", QPoint(40, 10));
        ASSERT_NE(text, nullptr);
        int i = 0;
        // The inspector draws rows 20 pixels high, so row i is clicked at its middle: i = 3 gives
        // y = 70. The button then asks Secici for that row's value.
        for (; i < d.Satirlar().size() && d.Satirlar()[i].Baslik != "Tablo"; ++i) {
        }
        QTest::mouseClick(d.PaintBox1, Qt::LeftButton, {}, QPoint(30, i * 20 + 10));
        QTest::mouseClick(d.BtnEdit, Qt::LeftButton);
        for (i = 0; i < d.Satirlar().size() && d.Satirlar()[i].Baslik != "Alan"; ++i) {
        }
        QTest::mouseClick(d.PaintBox1, Qt::LeftButton, {}, QPoint(30, i * 20 + 10));
        QTest::mouseClick(d.BtnEdit, Qt::LeftButton);
        EXPECT_EQ(text->Nesne->Get("DataField"), "SATIR.KOD");
        QTest::keyClick(&d, Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(d.Degisti);
    });
    ASSERT_TRUE(raporMesajlari.isEmpty()) << raporMesajlari.join('\n').toStdString();
    const QString xml = stored("fatura.zrp");
    EXPECT_TRUE(xml.contains("DATASET=SATIR")) << xml.toStdString();
    // Still one row: the save updated the row that DosyaEkle made and did not add a second.
    EXPECT_EQ(depo.AdConnection().scalar("SELECT COUNT(*) FROM DOSYA WHERE BAGKODU='LUMORA_1'").toInt(), 1);
    // printed from the row: the field's value where the data text was drawn
    r.Print("database:fatura.zrp", pp::Index("Lazer"));
    ASSERT_EQ(pp::StandInJobs().size(), 1);
    const QString box = run("pdftotext", {"-bbox", pp::StandInJobs()[0], "-"});
    // The groups are xMin, yMin and yMax; xMax is matched but not captured.
    const QRegularExpression word("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">ABC-123</word>");
    const auto m = word.match(box);
    ASSERT_TRUE(m.hasMatch()) << box.toStdString();
    const Nesneler saved = ZrpOku(xml.toUtf8(), "fatura.zrp");
    const TRaporNesnesi* text = saved[0]->Find("QRDBText1");
    ASSERT_NE(text, nullptr);
    // Millimetres per PDF point, as 72 points make 25.4 mm. An xMin of 56.7 points is 20 mm, which
    // with the 10 mm page margin means a Left of 10.
    const double pt = 25.4 / 72;
    EXPECT_NEAR(m.captured(1).toDouble() * pt, 10 + text->GetDouble("Left"), 1.0);
    // Heights are compared at the middle, because the word's box follows the font and need not be
    // as tall as the object.
    EXPECT_NEAR((m.captured(2).toDouble() + m.captured(3).toDouble()) / 2 * pt,
                10 + text->GetDouble("Top") + text->GetDouble("Height") / 2, 1.0);
}

TEST_F(DizaynVeritabaniTest, ASaveWhoseRowIsMissingSaysSoAndKeepsTheWork) {
    Eller::tasarla(r, dir.filePath("liste.ini"), "database:yok.zrp", [&](TDizaynAnaF& d) {
        EXPECT_EQ(d.TabControl1->tabText(0), "Report1") << "the start page";
        lay(d, "Dpst_TQRLabel", QPoint(40, 10));
        QTest::keyClick(&d, Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(d.Degisti);
        EXPECT_TRUE(d.FarkliKaydet->isVisible());
        EXPECT_EQ(d.Filename, "database:yok.zrp");
    });
    // Opening the missing design and failing to save it give one message between them.
    EXPECT_EQ(raporMesajlari, QStringList{"Veritabanında kayıtlı dizayn bulunamadı: yok.zrp"});
    // Counted without a BAGKODU filter, so a row created under another code would show too.
    EXPECT_EQ(depo.AdConnection().scalar("SELECT COUNT(*) FROM DOSYA").toInt(), 0);
}

TEST_F(DizaynVeritabaniTest, AStoreWriteThatFailsMidwayLeavesTheOldRowAndKeepsTheWork) {
    {
        const QString first = dir.filePath("fatura.zrp");
        Eller::tasarla(r, dir.filePath("liste.ini"), first, [&](TDizaynAnaF& d) {
            QTest::keyClick(&d, Qt::Key_S, Qt::ControlModifier);
        });
        ASSERT_TRUE(depo.DosyaEkle(first, "LUMORA_1"));
        QFile::remove(first);
    }
    const QString eski = stored("fatura.zrp");
    ASSERT_TRUE(eski.contains("Report1")) << eski.toStdString();
    // the row's update fails at its end, after it ran, while the store's session says so
    depo.Close();
    calistir("CREATE EXCEPTION E_DOSYA_DOLU 'Dosya alanı dolu'");
    // The check reads a variable of the current session. Where it was never set it is NULL, the
    // condition is not true and updates pass, so only a session that switched DOLU on fails.
    calistir("CREATE TRIGGER DOSYA_DOLU FOR DOSYA AFTER UPDATE AS BEGIN "
             "IF (RDB$GET_CONTEXT('USER_SESSION', 'DOLU') = '1') THEN EXCEPTION E_DOSYA_DOLU; END");
    depo.Open(g->Lumora_DB, genel, yol, true);
    // USER_SESSION variables belong to one connection, so the switch has to go through the store's
    // own; set on another it would not reach the trigger.
    auto dolu = [&](bool on) {
        depo.AdConnection().scalar(
            QString("SELECT RDB$SET_CONTEXT('USER_SESSION', 'DOLU', '%1') FROM RDB$DATABASE").arg(on ? 1 : 0));
    };
    dolu(true);
    int sorular = 0;
    // Replaces the fixture's No with Yes and counts the questions, so that closing tries to save.
    TDizaynAnaF::Soru = [&](const QString&, const QString&, int) { return ++sorular, int(QMessageBox::Yes); };
    Eller::tasarla(r, dir.filePath("liste.ini"), "database:fatura.zrp", [&](TDizaynAnaF& d) {
        TDsnOge* label = lay(d, "Dpst_TQRLabel", QPoint(40, 10));
        ASSERT_NE(label, nullptr);
        QTest::keyClick(&d, Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(d.Degisti);
        EXPECT_EQ(d.Filename, "database:fatura.zrp");
        EXPECT_NE(d.Oge(label->objectName()), nullptr);
        EXPECT_EQ(stored("fatura.zrp"), eski) << "the old row stays";
        // the close prompt's Yes whose write fails keeps the form open
        d.close();
        EXPECT_TRUE(d.isVisible());
        // The one question came from closing; Ctrl+S had failed without asking.
        EXPECT_EQ(sorular, 1);
        EXPECT_EQ(stored("fatura.zrp"), eski);
        // the store writable again: the same save goes through
        dolu(false);
        QTest::keyClick(&d, Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(d.Degisti);
    });
    // One message from Ctrl+S and one from the close prompt's save; the last save, with the
    // trigger off, adds none.
    ASSERT_EQ(raporMesajlari.size(), 2) << raporMesajlari.join('\n').toStdString();
    EXPECT_EQ(raporMesajlari[0], raporMesajlari[1]);
    EXPECT_TRUE(raporMesajlari[0].startsWith("Dizayn veritabanına kaydedilemedi: fatura.zrp"))
        << raporMesajlari[0].toStdString();
    const QString yeni = stored("fatura.zrp");
    EXPECT_TRUE(yeni.contains("QRLabel1")) << yeni.toStdString();
    EXPECT_EQ(depo.AdConnection().scalar("SELECT COUNT(*) FROM DOSYA WHERE BAGKODU='LUMORA_1'").toInt(), 1);
}

} // namespace
