// The property inspector: the rows a selection shows, value texts and units,
// its editors, the hint keys its dialogs write, a rename, bands switched off
// and on; and the designer's three dialogs.
#include "reporting/designer/K_ScriptEditorU.h"
#include "reporting/designer/ParametreEditorU.h"
#include "reporting/designer/StringListEditorU.h"
#include "reporting/engine/FaturaAyarU.h"
#include "reporting/engine/PrintOptU.h"
#include "tests/reporting/designer/DizaynTest.h"
#include "ui/controls/JvCalcEdit.h"

#include <QAction>
#include <QButtonGroup>
#include <QFile>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace {

using namespace dizayntest;

// The helpers work on Satirlar(), the inspector rows for the current selection, so their answers
// change with SetTargets and with each object laid. A test therefore selects first and reads or
// clicks afterwards.
class DizaynInspectorTest : public DizaynTest {
protected:
    static QStringList captions(TDizaynAnaF& d) {
        QStringList l;
        for (const auto& r : d.Satirlar()) l << r.Baslik;
        return l;
    }
    static QString value(TDizaynAnaF& d, const QString& caption) {
        for (const auto& r : d.Satirlar())
            if (r.Baslik == caption) return r.Deger;
        // A missing row gives a text of its own, so it cannot be mistaken for a row whose value is
        // empty.
        return "(yok)";
    }
    // Opens the dialog of a row by mouse. The dialog is modal, so whatever answers it, a hook or a
    // whenOpen handler, must be in place before this call. The function returns void because
    // ASSERT macros need that, and a failing ASSERT ends just this helper, not the calling test.
    static void button(TDizaynAnaF& d, const QString& caption) {
        int i = 0;
        for (; i < d.Satirlar().size(); ++i)
            if (d.Satirlar()[i].Baslik == caption) break;
        ASSERT_LT(i, d.Satirlar().size()) << caption.toStdString();
        // Rows are 20 pixels high, so i * 20 + 10 is the middle of row i; row 3, for example, is
        // clicked at y = 70.
        QTest::mouseClick(d.PaintBox1, Qt::LeftButton, {}, QPoint(30, i * 20 + 10));
        // The click on the row only brings up its editor. This confirms that the row is edited
        // through the button before the next click presses it.
        ASSERT_EQ(d.AktifEditor(), d.BtnEdit);
        QTest::mouseClick(d.BtnEdit, Qt::LeftButton);
    }
};

// A dictionary editor that picks what it is told.
struct SozlukSecici : ISozlukEditoru {
    QString grup, tablo, alan;
    // A pointer, so that copies of this editor still write into the one list the test reads.
    QStringList* log;
    void Duzenle(TZtRapor&, QWidget*) override {}
    // The incoming table name is logged before it is overwritten, which shows what the inspector
    // passes as the current choice. A table request fills in the table, a field request the field,
    // and true means that the choice was confirmed.
    bool DizaynVerisiSec(TZtRapor&, IRaporDizayner&, bool SadeceAlan, QString& Grup, QString& Tablo,
                         QString& Alan) override {
        *log << QString("%1 %2").arg(SadeceAlan ? "alan" : "tablo", Tablo);
        Grup = grup;
        if (!SadeceAlan) Tablo = tablo;
        else Alan = alan;
        return true;
    }
};

// The selection decides which rows exist, and a typed value goes to the objects selected at that
// moment. The steps therefore change the selection before each group of checks.
TEST_F(DizaynInspectorTest, RowsValuesAndEditorsOfTheSelection) {
    tasarla(dir.filePath("i.zrp"), [&](TDizaynAnaF& d) {
        TDsnOge* label = lay(d, "Dpst_TQRLabel", QPoint(10, 5));
        TDsnOge* text = lay(d, "Dpst_TQRDbText", QPoint(200, 5));
        TDsnOge* turned = lay(d, "Dpst_TQRPDBText", QPoint(400, 2));
        ASSERT_TRUE(label && text && turned);
        // one label: its single rows too
        d.DsnStage1->SetTargets({label});
        EXPECT_TRUE(captions(d).contains("Nesne Adı"));
        EXPECT_EQ(value(d, "Genişlik"), "21,4312 mm");
        EXPECT_EQ(value(d, "Transparan"), "Var");
        // a label and a data text: only the rows both have, no single rows
        d.DsnStage1->SetTargets({label, text});
        // The name row is withheld from several objects at once: names have to be unique, as the
        // refused rename further down shows, so one value could not serve two.
        EXPECT_FALSE(captions(d).contains("Nesne Adı"));
        EXPECT_FALSE(captions(d).contains("Expression"));
        EXPECT_FALSE(captions(d).contains("Alan")) << "a label has no field";
        EXPECT_TRUE(captions(d).contains("Metin"));
        row(d, "Metin", "İkisi");
        EXPECT_EQ(label->Nesne->Get("Caption"), "İkisi");
        EXPECT_EQ(text->Nesne->Get("Caption"), "İkisi");
        // the angle in whole degrees
        d.DsnStage1->SetTargets({turned});
        EXPECT_EQ(value(d, "Yazdırma Açısı"), "90");
        row(d, "Yazdırma Açısı", "45");
        // The row shows whole degrees while the property holds tenths, so the 45 typed is stored
        // as 450, and the stored 900 was shown as 90 before.
        EXPECT_EQ(turned->Nesne->Get("Degree"), "450");
        // Up and Down move between rows
        QWidget* ed = d.AktifEditor();
        const int at = d.FItemIndex;
        QTest::keyClick(ed, Qt::Key_Up);
        EXPECT_EQ(d.FItemIndex, at - 1);
        // The editor is asked for again, since another row may use another editor widget and the
        // one held in ed need not be the active one any more.
        QTest::keyClick(d.AktifEditor(), Qt::Key_Down);
        EXPECT_EQ(d.FItemIndex, at);
        // a rename to another object's name: the message, the old name stays
        d.DsnStage1->SetTargets({text});
        row(d, "Nesne Adı", label->Nesne->Name);
        EXPECT_EQ(mesajlar, QStringList{"Bu komponent ismi daha önce verilmiş"});
        // The refused name must not have been written, even for a moment that lasts: two objects
        // with one name could not be told apart by lookups such as Oge.
        EXPECT_EQ(text->Nesne->Name, "QRDBText1");
        row(d, "Nesne Adı", "Tutar");
        EXPECT_EQ(text->Nesne->Name, "Tutar");
        // The object list has to learn the new name as well, or the renamed object could not be
        // chosen there.
        EXPECT_GE(d.ComboBox1->findText("Tutar"), 0);
        // the page turned landscape: the stage follows
        d.DsnStage1->SetTargets({d.Oge("Report1")});
        row(d, "Sayfa", "Yatay");
        EXPECT_EQ(d.ActiveReport->Get("Page.Orientation"), "poLandscape");
        // The stage is 20 pixels wider than the page, so it has to grow when turning the page
        // makes it wider; otherwise part of the page would lie outside the stage.
        EXPECT_EQ(d.DsnStage1->width(), d.Oge("Report1")->width() + 20);
        EXPECT_GT(d.Oge("Report1")->width(), d.Oge("Report1")->height());
        cevaplar = {QMessageBox::No};
    });
}

TEST_F(DizaynInspectorTest, ASubDetailsDynamicDatasetRowsWriteItsHint) {
    // Both connections are null, as the rows here need just the names and their order.
    r.SetAllDbConn({nullptr, nullptr}, {"Lumora_DB", "Resim_DB"});
    tasarla(dir.filePath("a.zrp"), [&](TDizaynAnaF& d) {
        TDsnOge* sub = lay(d, "Dpst_TQRSubDetail", QPoint(40, 10));
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(sub->parentWidget(), d.Oge("Report1")) << "a band goes onto the page";
        EXPECT_GT(sub->y(), band(d)->y()) << "stacked below the detail";
        row(d, "Veritabanı", "Resim_DB");
        row(d, "Dataset Adı", "Resimler");
        row(d, "SQL Sorgu", "SELECT * FROM DOSYA");
        // The hint keeps the connection's place in the list, counted from 1, and not its name:
        // Resim_DB is the second, so "2" is stored, and the row shows that number afterwards.
        EXPECT_EQ(sub->Nesne->HintDeger("DYNAMICDATASETDB"), "2");
        EXPECT_EQ(sub->Nesne->HintDeger("DYNAMICDATASETNAME"), "Resimler");
        EXPECT_EQ(sub->Nesne->HintDeger("DYNAMICDATASETSQL"), "SELECT * FROM DOSYA");
        EXPECT_EQ(value(d, "Veritabanı"), "2");
        cevaplar = {QMessageBox::No};
    });
}

TEST_F(DizaynInspectorTest, APictureFromItsFileAndABandLinkByName) {
    const QString png = dir.filePath("r.png");
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    img.save(png);
    QString picked;
    // The hook replaces the file dialog and reads picked by reference, so the test can change the
    // answer between two clicks.
    TDizaynAnaF::ResimSor = [&](QWidget*) { return picked; };
    tasarla(dir.filePath("p.zrp"), [&](TDizaynAnaF& d) {
        TDsnOge* pic = lay(d, "Dpst_TQRResim", QPoint(40, 2));
        ASSERT_NE(pic, nullptr);
        picked = dir.filePath("yok.png"); // a file that is not there is ignored
        button(d, "Resim");
        EXPECT_EQ(pic->Nesne->Get("Picture"), "");
        picked = png;
        button(d, "Resim");
        // Picture holds the image data as base64 text. Decoding it back to a valid image shows
        // that the content was stored, so the design does not depend on the file staying where it
        // was.
        EXPECT_FALSE(QImage::fromData(QByteArray::fromBase64(pic->Nesne->Get("Picture").toLatin1())).isNull());
        TDsnOge* sub = lay(d, "Dpst_TQRSubDetail", QPoint(40, 10));
        ASSERT_NE(sub, nullptr);
        row(d, "Master", "DetailBand1");
        EXPECT_EQ(sub->Nesne->Get("Master"), "DetailBand1");
        // An empty choice has to remove the link to the master band, not leave the old name
        // behind.
        row(d, "Master", "");
        EXPECT_EQ(sub->Nesne->Get("Master"), "");
        cevaplar = {QMessageBox::No};
    });
    // The hook is static and refers to a local of this test, so it must be cleared before that
    // local is gone.
    TDizaynAnaF::ResimSor = nullptr;
}

// The dialog rows are used in the order a user needs them: table, field, print option, parameter.
// The first two clicks are made without a dictionary editor on purpose, to see the messages.
TEST_F(DizaynInspectorTest, TheDialogRowsWriteTheirHintKeys) {
    QStringList log;
    tasarla(dir.filePath("h.zrp"), [&](TDizaynAnaF& d) {
        TDsnOge* text = lay(d, "Dpst_TQRDbText", QPoint(200, 5));
        ASSERT_NE(text, nullptr);
        // no dictionary editor: said, nothing changes
        button(d, "Tablo");
        EXPECT_EQ(mesajlar, QStringList{"Veri sözlüğü bu sürümde kullanılamıyor."});
        EXPECT_EQ(text->Nesne->Get("Hint"), "");
        mesajlar.clear();
        // a field before a table
        button(d, "Alan");
        // No dictionary editor is registered yet either, and still the message is about the table,
        // so the missing table is checked first.
        EXPECT_EQ(mesajlar, QStringList{"Önce veri tablosunu seçiniz."});
        // Shared between the test and the factory below, so that a later change to tablo is seen
        // by the next editor made.
        auto secici = std::make_shared<SozlukSecici>();
        secici->log = &log;
        secici->grup = "FAT";
        secici->tablo = "FATURA";
        secici->alan = "BELGENO";
        Kayit().SozlukEditoru = [secici] {
            // The caller receives ownership of what it asks for, so each request gets a fresh
            // copy; the log pointer in it still leads to the same list.
            auto e = std::make_unique<SozlukSecici>(*secici);
            return e;
        };
        button(d, "Tablo");
        button(d, "Alan");
        EXPECT_EQ(text->Nesne->HintDeger("DATASET"), "FATURA");
        EXPECT_EQ(text->Nesne->HintDeger("DATAFIELD"), "BELGENO");
        EXPECT_EQ(text->Nesne->HintDeger("GRUPADI"), "FAT");
        // DataField joins table and field with a dot, while the hint keeps them under separate
        // keys.
        EXPECT_EQ(text->Nesne->Get("DataField"), "FATURA.BELGENO");
        // another table clears the field
        secici->tablo = "CARI";
        button(d, "Tablo");
        // A field belongs to its table, so choosing CARI drops BELGENO and leaves the part after
        // the dot empty.
        EXPECT_EQ(text->Nesne->Get("DataField"), "CARI.");
        // The log shows what was passed in each time: no table at first, FATURA when the field was
        // asked for, and still FATURA as the current one when it was about to be replaced by CARI.
        EXPECT_EQ(log, (QStringList{"tablo ", "alan FATURA", "tablo FATURA"}));
        // The registry outlives this test, and the factory leads to the local log, so it has to be
        // taken out here.
        Kayit().SozlukEditoru = nullptr;
        // the print option opens on "Hiçbiri" and writes the choice
        int opened = -1;
        // Registered before the button is pressed, because the click does not return until the
        // dialog has closed. The starting -1 in opened would remain if the dialog never came.
        testmodal::whenOpen<TPrintOptF>([&](TPrintOptF* p) {
            opened = p->ItemIndex();
            p->SetItemIndex(1);
            QTest::mouseClick(p->Button1, Qt::LeftButton);
        });
        button(d, "Yazdırma");
        EXPECT_EQ(opened, 4);
        EXPECT_EQ(text->Nesne->HintDeger("PRINTOPTION"), "1");
        // a parameter picked in its editor goes to every selected object
        TDsnOge* label = lay(d, "Dpst_TQRLabel", QPoint(10, 5));
        TDsnOge* other = lay(d, "Dpst_TQRLabel", QPoint(100, 5));
        r.ParametreList = QStringList{"FIRMA|Firma adı", "MUSTERI|Müşteri", "TARIH|Tarih"};
        d.DsnStage1->SetTargets({label, other});
        testmodal::whenOpen<TParametreEditorF>([&](TParametreEditorF* p) {
            // Rows count from 0, so row 2 is the third entry, TARIH|Tarih. What reaches the hint
            // is the part before the bar; the rest is text for the user.
            p->RxParam->setCurrentCell(2, 0);
            QTest::mouseClick(p->Button2, Qt::LeftButton);
        });
        button(d, "Parametre");
        EXPECT_EQ(label->Nesne->HintDeger("PARAMETRE"), "TARIH");
        EXPECT_EQ(other->Nesne->HintDeger("PARAMETRE"), "TARIH");
        cevaplar = {QMessageBox::No};
    });
}

// A database editor that fills the designer's dictionary tables and walks them.
struct SozlukGezgini : ISozlukEditoru {
    QStringList* seen;
    void Duzenle(TZtRapor&, QWidget*) override {}
    // Plays the part of a dictionary editor: it fills the flat table RxT and the groups, turns the
    // linking on, moves the group row and then reads what the table and field lists have become.
    // The reference parameters stay untouched and false is returned, so the inspector sees a
    // cancelled choice.
    bool DizaynVerisiSec(TZtRapor&, IRaporDizayner& Host, bool, QString&, QString&, QString&) override {
        db::DataSet* t = Host.SozlukTablosu("RxT");
        db::DataSet* g = Host.SozlukTablosu("RxGrup");
        db::DataSet* tables = Host.SozlukTablosu("RxTable");
        db::DataSet* fields = Host.SozlukTablosu("RxField");
        // Columns are group and its text, table and its text, field and its text. FAT comes twice
        // to test that a table is listed once, and "fat" differs from it in case alone to test
        // that codes are kept apart. The texts mix upper and lower case so that a sort minding
        // case would give another order.
        const QList<QVariantList> rows{{"G1", "Bir", "CARI", "cari", "KOD", "Kod"},
                                       {"G2", "İki", "STOK", "stok", "AD", "Ad"},
                                       {"G2", "İki", "FAT", "Fatura", "NO", "No"},
                                       {"G2", "İki", "FAT", "Fatura", "ACIKLAMA", "açıklama"},
                                       {"G2", "İki", "fat", "Küçük", "X", "x"}};
        for (const auto& r : rows) t->appendRecord(r);
        g->appendRecord({"G1", "Bir"});
        g->appendRecord({"G2", "İki"});
        // Called once the rows are in, so the lists are built from complete data; the matching
        // call with false ends it before the editor returns.
        Host.SozlukEditoruHazir(true, true);
        // Going to the first group before the last makes the group row really change, whatever row
        // the appending left current.
        g->first();
        g->last(); // the second group
        auto texts = [](db::DataSet* d, const char* f) {
            QStringList l;
            // The walk leaves the data set at its end, so a caller that needs a current row
            // afterwards has to position it again.
            for (d->first(); !d->eof(); d->next()) l << d->fieldByName(QString::fromLatin1(f)).asString();
            return l;
        };
        *seen << texts(tables, "TABLEADIORG").join(",");
        // Back to the first table, FAT, because the field list follows the current table row and
        // reading the codes has run past the last one.
        tables->first();
        *seen << texts(fields, "FIELDADITEXT").join(",");
        Host.SozlukEditoruHazir(false, false);
        return false;
    }
};

TEST_F(DizaynInspectorTest, TheDictionaryTablesFollowTheGroupAndTableRows) {
    QStringList seen;
    Kayit().SozlukEditoru = [&] {
        auto e = std::make_unique<SozlukGezgini>();
        e->seen = &seen;
        return e;
    };
    tasarla(dir.filePath("s.zrp"), [&](TDizaynAnaF& d) {
        TDsnOge* text = lay(d, "Dpst_TQRDbText", QPoint(200, 5));
        ASSERT_NE(text, nullptr);
        button(d, "Tablo");
        EXPECT_EQ(text->Nesne->Get("Hint"), "") << "cancelled: nothing changes";
    });
    Kayit().SozlukEditoru = nullptr;
    // the second group's tables, each once, by text with case ignored; codes compare exactly
    ASSERT_EQ(seen.size(), 2);
    // By text the order is Fatura, Küçük, stok, which gives the codes FAT, fat, STOK. CARI belongs
    // to the first group and is absent.
    EXPECT_EQ(seen[0], "FAT,fat,STOK");
    // Just the two fields of FAT: the field X of "fat" would appear here if codes were compared
    // without case.
    EXPECT_EQ(seen[1], "açıklama,No");
}

// Switching a band off hides it and sets Enabled to False instead of deleting it, which is why its
// label can come back. The print at the end shows that the file carries the same state.
TEST_F(DizaynInspectorTest, ABandSwitchedOffKeepsItsObjectsAndDoesNotPrint) {
    const QString file = dir.filePath("b.zrp");
    tasarla(file, [&](TDizaynAnaF& d) {
        d.DsnStage1->SetTargets({d.Oge("Report1")});
        row(d, "Başlık", "Var");
        TDsnOge* title = d.Oge("TitleBand1");
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(title->isVisible());
        // a label on the title band
        QTest::mouseClick(d.findChild<QToolButton*>("BtnDpst_TQRLabel"), Qt::LeftButton);
        // The label is placed by hand, palette button first and then the title band, since its
        // place has to be on this band and not on the detail.
        QTest::mouseClick(title, Qt::LeftButton, {}, QPoint(20, 5));
        TDsnOge* label = d.Oge("QRLabel1");
        ASSERT_NE(label, nullptr);
        d.DsnStage1->SetTargets({label});
        row(d, "Metin", "Başlıkta");
        d.DsnStage1->SetTargets({d.Oge("Report1")});
        row(d, "Başlık", "Yok");
        EXPECT_FALSE(title->isVisible());
        EXPECT_EQ(title->Nesne->Get("Enabled"), "False");
        row(d, "Başlık", "Var");
        EXPECT_TRUE(title->isVisible());
        // The same widget is expected, not a new one of the same name, so pointers held from
        // before the switch stay usable.
        EXPECT_EQ(d.Oge(label->objectName()), label) << "its objects come back with it";
        row(d, "Başlık", "Yok");
        // the detail prints, the switched-off title does not
        lay(d, "Dpst_TQRLabel", QPoint(20, 5));
        row(d, "Metin", "Detayda");
        QTest::keyClick(&d, Qt::Key_S, Qt::ControlModifier);
    });
    r.Print(file, pp::Index("Lazer"));
    ASSERT_EQ(pp::StandInJobs().size(), 1);
    const QString text = run("pdftotext", {pp::StandInJobs()[0], "-"});
    EXPECT_TRUE(text.contains("Detayda")) << text.toStdString();
    // The detail's text was found just above, so the title's absence comes from the band being off
    // and not from an empty page.
    EXPECT_FALSE(text.contains("Başlıkta")) << text.toStdString();
}

TEST_F(DizaynInspectorTest, TheColourFontIntegerAndLinesEditorsWriteIntoTheSelectedObjects) {
    QColor renk;
    bool renkOk = true;
    QColor renkGelen;
    // The colour goes in and out through the reference, and the return value says whether the user
    // confirmed. The hooks read locals of this test, so the answers can be changed between clicks,
    // and both are cleared at the end.
    TDizaynAnaF::RenkSor = [&](QWidget*, QColor& c) {
        renkGelen = c;
        c = renk;
        return renkOk;
    };
    QFont yazi;
    QFont yaziGelen;
    bool yaziOk = true;
    TDizaynAnaF::FontSor = [&](QWidget*, QFont& f) {
        yaziGelen = f;
        f = yazi;
        return yaziOk;
    };
    tasarla(dir.filePath("e.zrp"), [&](TDizaynAnaF& d) {
        TDsnOge* label = lay(d, "Dpst_TQRLabel", QPoint(10, 5));
        TDsnOge* other = lay(d, "Dpst_TQRLabel", QPoint(120, 5));
        TDsnOge* shape = lay(d, "Dpst_TQRShape", QPoint(230, 5));
        TDsnOge* text = lay(d, "Dpst_TQRDbText", QPoint(330, 5));
        TDsnOge* memo = lay(d, "Dpst_TQRMemo", QPoint(450, 1));
        ASSERT_TRUE(label && other && shape && text && memo);
        TDsnOge* page = d.Oge("Report1");

        // colours: the dialog's choice as $BBGGRR into the row's property of every selected object
        renk = QColor(0x12, 0x34, 0x56);
        // Each entry names the selection, the row and the property it must reach. Four rows share
        // the one dialog, so a row wired to a neighbour's property would be caught here.
        const struct {
            QList<TDsnOge*> sel;
            const char* caption;
            const char* prop;
        } colours[] = {{{label, other}, "Renk", "Color"},
                       {{label}, "Çizgi Rengi", "Frame.Color"},
                       {{shape}, "Dolgu Rengi", "Brush.Color"},
                       {{shape}, "Kalem Rengi", "Pen.Color"}};
        for (const auto& c : colours) {
            SCOPED_TRACE(c.caption);
            d.DsnStage1->SetTargets(QList<QWidget*>(c.sel.begin(), c.sel.end()));
            d.Degisti = false;
            button(d, QString::fromUtf8(c.caption));
            // Red is the lowest byte in this notation, so red 12, green 34 and blue 56 are written
            // as $563412.
            for (TDsnOge* o : c.sel) EXPECT_EQ(o->Nesne->Get(c.prop), "$563412") << o->Nesne->Name.toStdString();
            EXPECT_TRUE(d.Degisti);
        }
        EXPECT_NE(shape->Nesne->Get("Color"), "$563412") << "only the selected objects";
        // the dialog cancelled: nothing changes
        renkOk = false;
        renk = Qt::green;
        d.DsnStage1->SetTargets({label});
        d.Degisti = false;
        button(d, "Renk");
        // The hook has already put green into the reference when it returns false, so the result
        // of the dialog must decide and not the colour it left behind.
        EXPECT_EQ(label->Nesne->Get("Color"), "$563412");
        EXPECT_FALSE(d.Degisti);

        // the font: the dialog opens on the first object's font and its choice goes to all
        yazi = QFont("DejaVu Sans");
        yazi.setPointSize(12);
        yazi.setBold(true);
        yazi.setItalic(true);
        d.DsnStage1->SetTargets({label, other});
        button(d, "Font");
        // These are the values a new label starts with; the dialog must be given them, or
        // confirming without a change would alter the font.
        EXPECT_EQ(yaziGelen.family(), "Tahoma");
        EXPECT_EQ(yaziGelen.pointSize(), 8);
        for (TDsnOge* o : {label, other}) {
            EXPECT_EQ(o->Nesne->Get("Font.Name"), "DejaVu Sans");
            EXPECT_EQ(o->Nesne->Get("Font.Size"), "12");
            // The style is stored as a list of set members separated by commas, here bold and
            // italic.
            EXPECT_EQ(o->Nesne->Get("Font.Style"), "fsBold,fsItalic");
        }
        yaziOk = false;
        yazi.setPointSize(20);
        button(d, "Font");
        EXPECT_EQ(label->Nesne->Get("Font.Size"), "12") << "cancelled";

        // whole numbers typed and entered; a text that is no number changes nothing
        const struct {
            TDsnOge* on;
            const char* caption;
            const char* typed;
            const char* prop;
            const char* want;
        } numbers[] = {{label, "Çizgi Genişliği", "3", "Frame.Width", "3"},
                       {label, "Çizgi Genişliği", "üç", "Frame.Width", "3"},
                       {shape, "Kalem Boyutu", "4", "Pen.Width", "4"},
                       {text, "Karakter", "7", "Tag", "7"},
                       {page, "Sütun Sayısı", "2", "Page.Columns", "2"}};
        for (const auto& n : numbers) {
            SCOPED_TRACE(std::string(n.caption) + " " + n.typed);
            d.DsnStage1->SetTargets({n.on});
            row(d, QString::fromUtf8(n.caption), QString::fromUtf8(n.typed));
            EXPECT_EQ(d.AktifEditor(), d.CeInteger);
            EXPECT_EQ(n.on->Nesne->Get(n.prop), n.want);
            EXPECT_EQ(value(d, QString::fromUtf8(n.caption)), n.want);
        }

        // the memo's lines: "Tamam" writes them, "Vazgeç" keeps them
        for (const char* b : {"Button2", "Button1"}) {
            SCOPED_TRACE(b);
            d.DsnStage1->SetTargets({memo});
            bool opened = false;
            testmodal::whenOpen<TStringListEditorF>([&](TStringListEditorF* e) {
                opened = true;
                EXPECT_EQ(e->Memo1->toPlainText(), QString(b) == "Button2" ? "Memo" : "Bir\nİki");
                e->Memo1->selectAll();
                yaz(e->Memo1, "Bir");
                QTest::keyClick(e->Memo1, Qt::Key_Return);
                yaz(e->Memo1, b == std::string("Button2") ? "İki" : "Üç");
                QTest::mouseClick(e->findChild<QPushButton*>(b), Qt::LeftButton);
            });
            button(d, "Yazı");
            // The checks inside the handler run only if the dialog opens, so without this flag a
            // dialog that never came would pass unnoticed.
            EXPECT_TRUE(opened);
            EXPECT_EQ(memo->Nesne->Get("Lines"), "Bir\nİki");
        }
        cevaplar = {QMessageBox::No};
    });
    TDizaynAnaF::RenkSor = nullptr;
    TDizaynAnaF::FontSor = nullptr;
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('\n').toStdString();
}

TEST_F(DizaynInspectorTest, TheInvoiceSettingsResultReplacesOnlyTheKeysThePageHolds) {
    tasarla(dir.filePath("fs.zrp"), [&](TDizaynAnaF& d) {
        using Deger = std::pair<TJvCalcEdit* TFaturaAyarF::*, const char*>;
        // Arranges the answer to the next settings dialog and returns at once, so it has to be
        // called before the action or button that opens it. Fields that are not listed keep what
        // the dialog put into them.
        auto ayarla = [&](std::initializer_list<Deger> list, bool ok) {
            // An initializer_list does not own its elements, and they are gone once the call to
            // ayarla ends. The handler runs later, so it takes a vector by copy.
            const std::vector<Deger> values(list);
            testmodal::whenOpen<TFaturaAyarF>([values, ok](TFaturaAyarF* f) {
                for (const auto& [e, v] : values) {
                    (f->*e)->selectAll();
                    QTest::keyClicks(f->*e, QString::fromLatin1(v));
                }
                QTest::mouseClick(ok ? f->Button2 : f->Button1, Qt::LeftButton);
                EXPECT_FALSE(f->isVisible());
                // If a button failed to close the dialog, its modal loop would keep the test
                // waiting for good; rejecting it lets the test go on with the failure reported.
                if (f->isVisible()) f->reject();
            });
        };
        // a new invoice opens them at once
        ayarla({{&TFaturaAyarF::ceBaslangic, "80"}, {&TFaturaAyarF::ceHareketAlani, "150"},
                {&TFaturaAyarF::CeHareketSayisi, "30"}},
               true);
        d.findChild<QAction*>("YeniFatura")->trigger();
        ASSERT_NE(d.ActiveReport, nullptr);
        EXPECT_EQ(d.ActiveReport->Get("Hint"), "HAREKETBASLANGIC=80\nHAREKETALANIYUKSEKLIK=150\nHAREKETSAYISI=30");
        EXPECT_TRUE(d.Degisti);
        TDsnOge* header = d.Oge("PageHeaderBand1");
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->height(), qRound(75 * PikselMm)) << "the stage follows the new heights";
        // The detail band takes the movement area of 150 mm directly, converted to pixels and
        // rounded like the other heights.
        EXPECT_EQ(d.Oge("DetailBand1")->height(), qRound(150 * PikselMm));
        // keys the page lacks are not added, other lines stay
        d.ActiveReport->Set("Hint", "DIGER=1\nHAREKETSAYISI=30");
        d.Degisti = false;
        ayarla({{&TFaturaAyarF::CeHareketSayisi, "25"}}, true);
        d.DsnStage1->SetTargets({d.Oge("Report1")});
        button(d, "Fatura Ayarları");
        // The dialog delivers three values, but the page holds one of these keys, so just the 30
        // becomes 25. The foreign line DIGER=1 keeps its place and its value.
        EXPECT_EQ(d.ActiveReport->Get("Hint"), "DIGER=1\nHAREKETSAYISI=25");
        EXPECT_TRUE(d.Degisti);
        // "Vazgeç": nothing changes
        d.Degisti = false;
        ayarla({{&TFaturaAyarF::CeHareketSayisi, "12"}}, false);
        button(d, "Fatura Ayarları");
        EXPECT_EQ(d.ActiveReport->Get("Hint"), "DIGER=1\nHAREKETSAYISI=25");
        EXPECT_FALSE(d.Degisti);
        // a text invoice counts lines
        ayarla({{&TFaturaAyarF::ceBaslangic, "20"}, {&TFaturaAyarF::ceHareketAlani, "30"}}, true);
        cevaplar = {QMessageBox::No};
        d.findChild<QAction*>("YeniTextFatura")->trigger();
        // A text invoice is a report of the other kind, so the form now holds it in ActiveZReport.
        ASSERT_NE(d.ActiveZReport, nullptr);
        EXPECT_EQ(d.ActiveZReport->Get("Hint"), "HAREKETBASLANGIC=20\nHAREKETALANIYUKSEKLIK=30\nHAREKETSAYISI=30");
        cevaplar = {QMessageBox::No};
    });
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('\n').toStdString();
}

// Closing a changed script offers three outcomes: Yes accepts, No rejects and Cancel keeps the
// window. The second half shows the way around the question, where Ctrl+S accepts directly.
TEST(DizaynDiyaloglari, TheScriptEditorAsksOnCloseAndSavesWithCtrlS) {
    const struct {
        int answer;
        bool stays;
        int result;
    } cases[] = {{QMessageBox::Yes, false, QDialog::Accepted},
                 {QMessageBox::No, false, QDialog::Rejected},
                 {QMessageBox::Cancel, true, QDialog::Rejected}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        TK_ScriptEditor e;
        QStringList asked;
        TK_ScriptEditor::Soru = [&](const QString& q, const QString&) {
            asked << q;
            return c.answer;
        };
        e.SetText("program Report;\r\nbegin\r\nend.");
        e.show();
        e.ed->moveCursor(QTextCursor::End);
        // Typing makes the text differ from what SetText gave, without which close would not ask.
        QTest::keyClicks(e.ed, " x");
        e.close();
        EXPECT_EQ(asked, QStringList{"Yaptığınız değişiklikleri kaydetmek istiyor musunuz ?"});
        EXPECT_EQ(e.isVisible(), c.stays);
        // With Cancel the dialog has not finished, so its result says nothing yet and is not
        // compared.
        if (!c.stays) {
            EXPECT_EQ(e.result(), c.result);
        }
        // The hook refers to asked and c of this pass, so it must not outlive the pass.
        TK_ScriptEditor::Soru = nullptr;
    }
    // unchanged: closes without a question; Ctrl+S hands over without one
    TK_ScriptEditor e;
    int asked = 0;
    // The comma expression counts the call and then answers Cancel. Should the question come up
    // after all, the count gives it away and the dialog would not be accepted.
    TK_ScriptEditor::Soru = [&](const QString&, const QString&) { return ++asked, int(QMessageBox::Cancel); };
    e.SetText("begin\r\nend.");
    e.show();
    // Qt delivers shortcuts to the active window, so the editor is made active here and once more
    // before Ctrl+S.
    QApplication::setActiveWindow(&e);
    e.ed->setFocus();
    e.ed->moveCursor(QTextCursor::End);
    QTest::keyClick(e.ed, Qt::Key_Return);
    QTest::keyClick(e.ed, Qt::Key_Tab);
    QTest::keyClicks(e.ed, "y;  ");
    QTest::keyClick(e.ed, Qt::Key_Return);
    QApplication::setActiveWindow(&e);
    QTest::keyClick(e.ed, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(e.result(), QDialog::Accepted);
    // Tab gives two blanks, the two typed after "y;" are dropped, and Return repeats the indent.
    // The last line is therefore nothing but its two blanks, which stay, and the lines are joined
    // by CR LF as in the text set.
    EXPECT_EQ(e.Text(), "begin\r\nend.\r\n  y;\r\n  ") << "a tab as blanks, trailing blanks trimmed, the indent kept";
    TK_ScriptEditor::Soru = nullptr;
}

TEST(DizaynDiyaloglari, TheParameterPickerAndTheTextEditor) {
    TParametreEditorF p;
    p.ParametreList = QStringList{"FIRMA|Firma adı", "MUSTERI|Müşteri"};
    p.FParametre = "MUSTERI";
    p.show();
    EXPECT_EQ(p.RxParam->currentRow(), 1) << "the bound parameter is current";
    EXPECT_EQ(p.RxParam->item(1, 1)->text(), "Müşteri");
    QTest::mouseClick(p.Button3, Qt::LeftButton);
    // Taking the parameter away is a confirmed choice too: FOK is true with an empty name. The
    // caller can thus tell "no parameter" from a cancelled dialog, where FOK is false.
    EXPECT_TRUE(p.FOK);
    EXPECT_EQ(p.FParametre, "");
    TParametreEditorF v;
    v.ParametreList = p.ParametreList;
    v.show();
    QTest::mouseClick(v.Button1, Qt::LeftButton);
    EXPECT_FALSE(v.FOK);

    // FText carries the text in and out. The typing goes into Memo1, so until the confirming
    // button is pressed FText must still hold the old text.
    for (bool ok : {false, true}) {
        TStringListEditorF t;
        t.FText = "eski";
        t.show();
        t.Memo1->selectAll();
        QTest::keyClicks(t.Memo1, "yeni");
        QTest::mouseClick(t.findChild<QPushButton*>(ok ? "Button2" : "Button1"), Qt::LeftButton);
        EXPECT_EQ(t.FText, ok ? "yeni" : "eski");
    }
}

} // namespace
