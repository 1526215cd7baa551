// Word-processor template reports over an invoice of an embedded year
// database: templates written by our own writer and by LibreOffice (keys
// split across formatting runs), printed from a report list entry through
// the report component and read back by LibreOffice and by our reader; the
// key forms and their edge cases in both families, the progress window and
// its stop, the temporary files of a run, and the ".doc" refusal.
#include "reporting/office/ztWordUnit.h"

#include "core/general/ZtGenel.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/SqlQuery.h"
#include "platform/office/WordDocument.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/RaporListesi.h"
#include "reporting/engine/RaporSecU.h"
#include "tests/reporting/office/OfficeTestUtil.h"
#include "tests/support/Modal.h"
#include "tests/support/TestDb.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>
#include <gtest/gtest.h>

// Takes the files the desktop is asked to open.
class AcilanDosyalar : public QObject {
    Q_OBJECT
public:
    // Tests compare this whole list, so a file opened twice or a wrong extra one shows up as well.
    QStringList dosyalar;
public slots:
    // SetUp registers this slot by the text "ac", so its name and its place among the slots must
    // stay.
    void ac(const QUrl& u) { dosyalar << u.toLocalFile(); }
};

namespace {

using office::Block;
using office::Cell;
using office::Paragraph;
using office::Run;
using office::Table;

// The start of the check's full lines: character 7 three times and a blank. The line for a closed
// dataset and the short texts under cmVeriKont come without it.
const QString kMadde = QString(3, QChar(7)) + QLatin1Char(' ');

// One piece of text with one format. Giving a part of a key another format puts it in a run of its
// own, which is how the templates split keys.
Run run(const QString& t, bool kalin = false) {
    Run r;
    r.text = t;
    r.fmt.bold = kalin;
    return r;
}
Paragraph para(std::initializer_list<Run> runs) {
    Paragraph p;
    p.runs = runs;
    return p;
}
Paragraph para(const QString& t) { return para({run(t)}); }
// Replaces whatever the cell held by a single paragraph.
void hucre(Cell& c, std::initializer_list<Run> runs) { c.paras = {para(runs)}; }

// Writes a document of the blocks (a paragraph is added at the end).
QString yaz(const QString& file, std::vector<Block> blocks) {
    // The blocks come by value and are moved, so callers can pass a list in place. The closing
    // paragraph means that a document whose last block is a table still ends in text. The path is
    // returned for nested calls.
    office::Document d;
    d.body = std::move(blocks);
    d.body.push_back(Paragraph());
    d.write(file);
    return file;
}

QString oku(const QString& file) { return office::Document::read(file).text(); }

QString dosyaMetni(const QString& file) {
    // A file that cannot be opened reads as an empty text, which the checks on its content then
    // report.
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// The places of the texts in t, each after the one before; the first missing one's name.
QString sirayla(const QString& t, const QStringList& parcalar) {
    // The search goes on after each match, so repeated parts need repeated text: with {"A-1",
    // "A-1"} a text holding A-1 once gives back "A-1". An empty result means that every part was
    // found in order.
    qsizetype at = 0;
    for (const QString& p : parcalar) {
        const qsizetype i = t.indexOf(p, at);
        if (i < 0) return p;
        at = i + p.size();
    }
    return {};
}

// The data is a chain: the invoice is the master of its lines, and the lines are the master of
// their serial numbers. Moving in one set therefore changes the records of the next. bos and
// kapali stand beside the chain for the empty and the closed case.
class SablonRaporTest : public testdb::DbTest {
protected:
    // A data source points to its query and a detail points to the source, so TearDown releases
    // them from the end of the chain to its start.
    std::unique_ptr<db::SqlQuery> fatura, hareket, seri, bos, kapali;
    std::unique_ptr<db::DataSource> faturaKaynak, hareketKaynak;
    TZtGenelCmp genel;
    rapor::TZtRapor ZtRapor1;
    QStringList mesajlar;
    AcilanDosyalar acilan;

    void SetUp() override {
        DbTest::SetUp();
        // A fatal failure in the base SetUp leaves only that function; without this check the
        // lines below would go on without a usable connection.
        if (HasFatalFailure()) return;
        // The tests expect Turkish conventions whatever the machine is set to. The default is
        // global, so TearDown puts the C locale back.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        genel.LoginUserName = QStringLiteral("AYSE");
        // The one-letter values at the end are read again by the Writer test with the wide table,
        // which looks for them in the cells Z1, AA1 and AB1.
        DB_VERIFY(conn->execute("INSERT INTO FATURA (BLFTKODU, BLCRKODU, TARIHI, FATURA_NO, UNVANI, ACIKLAMA, "
                                "ALIS_SATIS, YENI, KDVDH) VALUES (1, 1, '2026-01-20', 'A-1', ?, ?, 'Z', 'A', 'B')",
                                {QStringLiteral("Çağrı Ticaret"), QStringLiteral("Bin iki yüz elli lira")}));
        // Three lines with rising codes, which is also the order of the query. The tests that
        // count rows or stop halfway rely on both.
        const struct {
            int kod;
            const char *stok, *ad;
        } kalemler[] = {{11, "KALEM", "Kurşun Kalem"}, {12, "SILGI", "Silgi"}, {13, "DEFTER", "Defter"}};
        for (const auto& k : kalemler)
            DB_VERIFY(conn->execute("INSERT INTO FATURAHR (BLFHKODU, BLFTKODU, STOKKODU, CINSI) VALUES (?, 1, ?, ?)",
                                    {k.kod, QString::fromUtf8(k.stok), QString::fromUtf8(k.ad)}));
        // The lines have two, one and no serial numbers: 11 has SN-1 and SN-2, 12 has SN-3, and 13
        // has none. So the detail form is tried with many, one and zero records.
        const struct {
            int kod, kalem;
            const char* seri;
        } seriler[] = {{101, 11, "SN-1"}, {102, 11, "SN-2"}, {103, 12, "SN-3"}};
        for (const auto& s : seriler)
            DB_VERIFY(conn->execute("INSERT INTO SERINO_FATURA (BLKODU, BLFHKODU, BLFTKODU, SERINO) VALUES (?, ?, 1, ?)",
                                    {s.kod, s.kalem, QString::fromUtf8(s.seri)}));
        // Committed so that the rows can be read whichever transaction the queries below use.
        conn->defaultTransaction().commit();
        fatura = sorgu("SELECT * FROM FATURA WHERE BLFTKODU = 1");
        faturaKaynak = std::make_unique<db::DataSource>(fatura.get());
        hareket = sorgu("SELECT * FROM FATURAHR WHERE BLFTKODU = :BLFTKODU ORDER BY BLFHKODU");
        hareket->setMasterSource(faturaKaynak.get());
        hareketKaynak = std::make_unique<db::DataSource>(hareket.get());
        seri = sorgu("SELECT * FROM SERINO_FATURA WHERE BLFHKODU = :BLFHKODU ORDER BY BLKODU");
        seri->setMasterSource(hareketKaynak.get());
        // The condition is never true, so the set opens with all its fields but without a record.
        bos = sorgu("SELECT * FROM FATURAHR WHERE 1 = 0");
        // Left closed on purpose: keys on KAPALI need a dataset that is found but not open.
        kapali = sorgu("SELECT * FROM FATURAHR");
        // Only the invoice and the empty set are opened here. Tests that fill line keys through
        // motor open hareket themselves, which also puts it on the first line.
        DB_VERIFY(fatura->open());
        DB_VERIFY(bos->open());
        ZtRapor1.ZtGenel = &genel;
        // The component asks for a dataset by the name in the key; veri answers, and null stands
        // for an unknown name.
        ZtRapor1.OnGetDataSet = [this](rapor::TZtRapor&, const QString& n, db::DataSet*& d) { d = veri(n); };
        // A static hook that holds this fixture, so TearDown must clear it before the fixture
        // goes.
        rapor::TZtRapor::MesajGoster = [this](const QString& m, const QString&) { mesajlar << m; };
        SablonRaporKaydet();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &acilan, "ac");
    }
    void TearDown() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        rapor::TZtRapor::MesajGoster = nullptr;
        // An empty registry takes back what SablonRaporKaydet entered, so that later tests start
        // without it.
        rapor::Kayit() = rapor::Kayitlar{};
        QLocale::setDefault(QLocale::c());
        // Details first, then their source, then the master. All of them go before the base class
        // ends the connection they were made on.
        seri.reset();
        hareketKaynak.reset();
        hareket.reset();
        faturaKaynak.reset();
        fatura.reset();
        bos.reset();
        kapali.reset();
        DbTest::TearDown();
    }
    // Only makes the query. It is not opened, so a master source can still be set first.
    std::unique_ptr<db::SqlQuery> sorgu(const char* sql) {
        auto q = std::make_unique<db::SqlQuery>(*conn);
        q->setSql(QString::fromLatin1(sql));
        return q;
    }
    // The names are those used in keys, not always those of the tables: FATURASERINO stands for
    // SERINO_FATURA. The comparison is case-sensitive and the fixture keeps ownership of what it
    // returns.
    db::DataSet* veri(const QString& n) {
        if (n == QLatin1String("FATURA")) return fatura.get();
        if (n == QLatin1String("FATURAHAREKET")) return hareket.get();
        if (n == QLatin1String("FATURASERINO")) return seri.get();
        if (n == QLatin1String("BOSHAREKET")) return bos.get();
        if (n == QLatin1String("KAPALI")) return kapali.get();
        return nullptr;
    }
    // An engine over the template with the fixture's datasets, keys read.
    std::unique_ptr<TztWordRapor> motor(const QString& sablon) {
        auto w = std::make_unique<TztWordRapor>(sablon);
        w->ZtGenel = &genel;
        w->OnGetDataSet = [this](TztWordRapor&, const QString& n, db::DataSet*& d) { d = veri(n); };
        // The keys are read at once because Compare and WordFileCreate throw without them. Any
        // suffix other than ".odt" counts as Word.
        w->ReadKeyFromFile(sablon, sablon.endsWith(QLatin1String(".odt")) ? wtOOWord : wtMSWord);
        return w;
    }
    // Fills the template without a check; the filled copy's text.
    QString doldur(const QString& sablon, bool* sonuc = nullptr) {
        auto w = motor(sablon);
        // The copy is named "dolu" with the template's extension and overwritten by the next call.
        // Tests that look at its tables open it again under that name, so they must do so before
        // filling another template.
        const QString out = dir.filePath(QStringLiteral("dolu.") + QFileInfo(sablon).suffix());
        const bool ok = w->WordFileCreate(out);
        if (sonuc) *sonuc = ok;
        return oku(out);
    }
    QString dosya(const QString& ad) { return dir.filePath(ad); }

    // The invoice template: the customer's key split across runs, the lines
    // repeated with their serial numbers, the totals as a last-page block.
    std::vector<Block> faturaSablonu(bool word) {
        Table t = Table::make(2, 4, 450);
        const char* basliklar[] = {"Kod", "Ad", "Seri", "Not"};
        for (int c = 0; c < 4; ++c) hucre(t.rows[0][size_t(c)], {run(QString::fromLatin1(basliklar[c]))});
        // The key is cut in the middle of its table name and the second half is bold, so it can
        // only be found by joining the runs of the cell.
        hucre(t.rows[1][0], {run("[@FATURA"), run("HAREKET.STOKKODU]", true)});
        hucre(t.rows[1][1], {run("[FATURAHAREKET.CINSI]", true)});
        hucre(t.rows[1][2], {run("[#FATURASERINO.SERINO]")});
        // A plain key inside the repeated row. It is filled again in each copy, so A-1 is expected
        // once for every line.
        hucre(t.rows[1][3], {run("[FATURA.FATURA_NO]")});
        // The fill and the bold name in the second cell are looked for again in each printed row;
        // they show that the row is copied with its formatting.
        for (Cell& c : t.rows[1]) c.fill = 0xDDEEFF;
        std::vector<Block> b{para({run("Sayın "), run("[FATU"), run("RA.UNV", true), run("ANI]")}),
                             para("Fatura No: [FATURA.FATURA_NO]"), t};
        // The two families mark a last-page block differently: Word by a table whose text starts
        // with "&", Writer by a pair of braces. Both are put between the invoice number and the
        // lines.
        if (word) {
            Table son = Table::make(1, 1, 450);
            hucre(son.rows[0][0], {run("&Toplam: [FATURA.ACIKLAMA]")});
            b.insert(b.begin() + 2, son); // before the lines: it still comes last
        } else b.insert(b.begin() + 2, para("{Toplam: [FATURA.ACIKLAMA]}"));
        return b;
    }
    // The same template as LibreOffice's flat XML, converted by LibreOffice.
    QString libreOfficeSablonu(bool word) {
        // The sign "&" has to be written as an entity in XML. The key inside the block is split by
        // a span as well, so blocks are tried with broken keys too.
        const QString blok = word ? QStringLiteral("<table:table table:name=\"Son\"><table:table-column/><table:table-row>"
                                                   "<table:table-cell office:value-type=\"string\"><text:p>&amp;Toplam: "
                                                   "[FATURA.<text:span text:style-name=\"K\">ACIKLAMA</text:span>]</text:p>"
                                                   "</table:table-cell></table:table-row></table:table>")
                                  : QStringLiteral("<text:p>{Toplam: [FATURA.<text:span text:style-name=\"K\">ACIK"
                                                   "</text:span>LAMA]}</text:p>");
        auto cell = [](const QString& x) {
            return QStringLiteral("<table:table-cell office:value-type=\"string\"><text:p>%1</text:p></table:table-cell>").arg(x);
        };
        // The places are filled by one arg call with nine values, which replaces them all in one
        // pass: %1 is the block, %2 to %5 the titles and %6 to %9 the key row.
        const QString xml =
            QStringLiteral(
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
                "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
                "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" office:version=\"1.2\" "
                "office:mimetype=\"application/vnd.oasis.opendocument.text\">"
                "<office:automatic-styles><style:style style:name=\"K\" style:family=\"text\">"
                "<style:text-properties fo:font-weight=\"bold\" fo:font-style=\"italic\"/></style:style></office:automatic-styles>"
                "<office:body><office:text>"
                "<text:p>Sayın [FATU<text:span text:style-name=\"K\">RA.UNV</text:span>ANI]</text:p>"
                "<text:p>Fatura No: [FATURA.<text:span text:style-name=\"K\">FATURA_NO]</text:span></text:p>%1"
                "<table:table table:name=\"Kalemler\"><table:table-column table:number-columns-repeated=\"4\"/>"
                "<table:table-row>%2%3%4%5</table:table-row><table:table-row>%6%7%8%9</table:table-row></table:table>"
                "</office:text></office:body></office:document>\n")
                .arg(blok, cell("Kod"), cell("Ad"), cell("Seri"), cell("Not"),
                     cell("[@FATURA<text:span text:style-name=\"K\">HAREKET.STOK</text:span>KODU]"),
                     cell("[FATURAHAREKET.<text:span text:style-name=\"K\">CINSI</text:span>]"), cell("[#FATURASERINO.SERINO]"),
                     cell("[FATURA.FATURA_NO]"));
        const QString ad = word ? QStringLiteral("lo-fatura-word") : QStringLiteral("lo-fatura-writer");
        QFile f(dosya(ad + QStringLiteral(".fodt")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml.toUtf8());
        f.close();
        // The flat XML is only a source; the template under test is the file LibreOffice saves
        // from it, in its own way of writing runs and tables.
        const QStringList made = officetest::convert({f.fileName()}, word ? QStringLiteral("docx:MS Word 2007 XML") : QStringLiteral("odt:writer8"),
                                                     dosya(QStringLiteral("lo")));
        EXPECT_EQ(made.size(), 1);
        // A failed conversion gives an empty path, which the test checks before it goes on.
        return made.value(0);
    }
    // A report list whose chooser offers the template; the entry picked by mouse.
    QString listedenSec(const QString& sablon) {
        const QString liste = dosya(QStringLiteral("Ini/faturasablon.ini"));
        QDir().mkpath(QFileInfo(liste).absolutePath());
        rapor::TRaporListesi l;
        // Each line of the list is a path and its title with a bar between them; the second line
        // is an option in the list's own notation.
        l.Satirlar = {sablon + QStringLiteral("|Fatura Şablonu"), QStringLiteral("[*]RAPORSECENEKLERINIGOSTER")};
        l.Kaydet(liste);
        // The reaction is set before DefRaporBul, which shows the chooser and returns only after
        // it is closed.
        testmodal::whenOpen<rapor::TRaporSecF>([](rapor::TRaporSecF* f) {
            QTreeWidget* list = f->ListViewRaporlar;
            // The template is the second item of the tree, hence index 1. The click goes to the
            // viewport because item rectangles are given in its coordinates.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(1)).center());
            QTest::mouseClick(f->ButtonRaporSec, Qt::LeftButton);
        });
        return ZtRapor1.DefRaporBul(liste, QStringLiteral("fatura.zrp"), false);
    }
};

} // namespace

// Each template, from the report list through the report component: the
// filled copy "tmpprint" with the template's extension opened by the
// desktop, read back alike by LibreOffice and by our reader; the lines
// repeated with their cells' formatting and their serial numbers; the totals
// block at the end; the template untouched; no file of the run left over.
TEST_F(SablonRaporTest, AnInvoiceTemplatePrintsFromTheReportListInBothFamilies) {
    struct Durum {
        const char* ad;
        bool word, libreOffice;
    } durumlar[] = {{"our docx", true, false}, {"our odt", false, false}, {"LibreOffice docx", true, true}, {"LibreOffice odt", false, true}};
    const QString temp = genel.TempDizini();
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString uzanti = d.word ? QStringLiteral("docx") : QStringLiteral("odt");
        const QString sablon = d.libreOffice ? libreOfficeSablonu(d.word)
                                             : yaz(dosya(QStringLiteral("fatura.") + uzanti), faturaSablonu(d.word));
        ASSERT_FALSE(sablon.isEmpty());
        // Taken before printing and compared afterwards: the filling must work on a copy, so the
        // template's text may not change.
        const QString once = oku(sablon);
        acilan.dosyalar.clear();
        mesajlar.clear();
        const QString secilen = listedenSec(sablon);
        ASSERT_EQ(secilen, sablon);
        ZtRapor1.Print(secilen);
        const QString cikti = temp + QStringLiteral("tmpprint.") + uzanti;
        // Opening is the last visible step of a print. If it did not happen, the messages gathered
        // on the way are shown as the likely reason.
        ASSERT_EQ(acilan.dosyalar, QStringList{cikti}) << mesajlar.join('|').toStdString();
        EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
        // Hidden files are listed as well, so a leftover working copy or a lock file starting with
        // a point would be noticed.
        EXPECT_EQ(QDir(temp).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("tmpprint.") + uzanti});
        EXPECT_EQ(oku(sablon), once) << "the template keeps its keys";

        // Every line is followed by the invoice number, and Defter has no serial number, so A-1
        // comes right after its name. The totals text has to come after all of them.
        const QStringList beklenen{"Sayın Çağrı Ticaret", "Fatura No: A-1", "Kod", "KALEM", "Kurşun Kalem", "SN-1", "SN-2",
                                   "A-1", "SILGI", "Silgi", "SN-3", "A-1", "DEFTER", "Defter", "A-1",
                                   "Toplam: Bin iki yüz elli lira"};
        const QString bizim = oku(cikti);
        EXPECT_EQ(sirayla(bizim, beklenen), QString()) << bizim.toStdString();
        const QStringList txt = officetest::convert({cikti}, QStringLiteral("txt:Text (encoded):UTF8"), dosya(QStringLiteral("txt-") + uzanti));
        ASSERT_EQ(txt.size(), 1);
        const QString lo = dosyaMetni(txt[0]);
        EXPECT_EQ(sirayla(lo, beklenen), QString()) << lo.toStdString();
        // No mark of a key or a block may survive in the output, whichever template it came from.
        for (const char* iz : {"[", "]", "&", "{", "}"}) EXPECT_FALSE(lo.contains(QLatin1String(iz))) << iz << lo.toStdString();

        const office::Document dolu = office::Document::read(cikti);
        const Table* kalemler = nullptr;
        // The Word totals block is a table too, but with a single row, so the number of rows tells
        // the two apart.
        for (const Block& b : dolu.body)
            if (const auto* t = std::get_if<Table>(&b); t && t->rowCount() > 1) kalemler = t;
        ASSERT_NE(kalemler, nullptr);
        // One title row and three lines make four; the key row itself must be gone.
        ASSERT_EQ(kalemler->rowCount(), 4) << "the title and one row per line";
        // The colour and the bold are set only by our own template, so they are not looked for in
        // the ones LibreOffice made.
        if (!d.libreOffice)
            for (int r = 1; r < 4; ++r) {
                EXPECT_EQ(kalemler->rows[size_t(r)][1].fill, 0xDDEEFF) << r;
                EXPECT_TRUE(kalemler->rows[size_t(r)][1].paras[0].runs.at(0).fmt.bold) << r;
            }
        EXPECT_TRUE(bizim.lastIndexOf(QStringLiteral("Toplam")) > bizim.lastIndexOf(QStringLiteral("Defter")));
        // Removed so that the folder is empty for the next round; a "tmpprint.docx" left here
        // would break the listing of the odt rounds.
        QFile::remove(cikti);
    }
    EXPECT_FALSE(QDir(TZtGenelCmp::ProgramDizini() + QStringLiteral("Temp")).exists()) << "nothing in the shared folder";
}

// A template whose keys do not match shows the report window and makes
// nothing; a ".doc" template is refused by name and left as it was.
TEST_F(SablonRaporTest, AMismatchShowsTheReportWindowAndADocIsRefused) {
    // Three brackets, two lines expected: an unknown table, an unknown field, and "[Not]", which
    // has no point and is therefore no key.
    const QString sablon = yaz(dosya("eksik.docx"), {para("[YOK.ALAN] [FATURA.OLMAYAN] [Not]")});
    QString baslik, metin;
    // Print shows the report window modally, so its texts are read and it is closed from here
    // while Print is still waiting.
    testmodal::whenOpen<QDialog>([&](QDialog* f) {
        baslik = f->windowTitle();
        metin = f->findChild<QPlainTextEdit*>()->toPlainText();
        QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("KapatBtn")), Qt::LeftButton);
    });
    ZtRapor1.Print(sablon);
    EXPECT_EQ(baslik, QStringLiteral("Geçerli Dosya Aktif Modülle Uyumsuz !!"));
    EXPECT_EQ(metin, kMadde + "[YOK.ALAN] »» YOK Tablosu Yok.\n" + kMadde + "[FATURA.OLMAYAN] »» OLMAYAN Alanı Yok.");
    EXPECT_TRUE(acilan.dosyalar.isEmpty());
    // After a mismatch the print ends before the fill, so there is no output and nothing for the
    // desktop to open.
    EXPECT_FALSE(QFile::exists(genel.TempDizini() + "tmpprint.docx"));

    QFile doc(dosya("Fatura.doc"));
    ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
    const QByteArray icerik("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1[FATURA.UNVANI]", 22);
    doc.write(icerik);
    doc.close();
    mesajlar.clear();
    ZtRapor1.Print(doc.fileName());
    // The message names the file without its folder and says what to do; being the only entry, it
    // also shows that no second error follows.
    EXPECT_EQ(mesajlar, QStringList{"Fatura.doc: .doc biçimi okunamıyor; belgeyi .docx olarak kaydedin."});
    EXPECT_TRUE(acilan.dosyalar.isEmpty());
    EXPECT_FALSE(QFile::exists(genel.TempDizini() + "tmpprint.doc"));
    // Read back byte for byte, because the refusal must come before anything is written to the
    // file.
    ASSERT_TRUE(doc.open(QIODevice::ReadOnly));
    EXPECT_EQ(doc.readAll(), icerik);
    EXPECT_TRUE(QDir(genel.TempDizini()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// The key forms and the edge cases, each in both families: the keys read,
// the check under cmNormal and cmDosyaKont, and the filled copy's text.
TEST_F(SablonRaporTest, KeyFormsAndEdgeCasesInBothFamilies) {
    // Opened once and closed again, so the closed case is also met by a set that has already been
    // in use.
    kapali->open();
    kapali->close();
    // The template is a function rather than a list of blocks, so each family gets newly built
    // ones.
    struct Durum {
        const char* ad;
        std::function<std::vector<Block>()> sablon;
        QStringList anahtarlar;      // the keys read
        QStringList normal, dosyaKont; // the check's lines
        QStringList dolu;            // texts of the filled copy, in order
        QStringList yok;             // texts the filled copy does not hold
    };
    // Blanks in the expected texts matter. "No:" has none after the colon, yet "No: A-1 Çağrı
    // Ticaret" is expected, because with several fields each value brings its own. In the same way
    // " 11 1 KALEM" is the line code, the invoice code and the stock code of the first line.
    const Durum durumlar[] = {
        {"a key typed twice: two entries, both filled",
         [] { return std::vector<Block>{para("[FATURA.UNVANI] ve [FATURA.UNVANI]")}; },
         {"[FATURA.UNVANI]", "[FATURA.UNVANI]"}, {}, {}, {"Çağrı Ticaret ve Çağrı Ticaret"}, {"["}},
        {"two fields: each value after a blank",
         [] { return std::vector<Block>{para("No:[FATURA.FATURA_NO, UNVANI]")}; },
         {"[FATURA.FATURA_NO, UNVANI]"}, {}, {}, {"No: A-1 Çağrı Ticaret"}, {}},
        {"a table of all records; an empty dataset gives one empty row",
         [] { return std::vector<Block>{para("[$FATURAHAREKET.STOKKODU,CINSI]"), para("[$BOSHAREKET.STOKKODU,CINSI]")}; },
         {"[$FATURAHAREKET.STOKKODU,CINSI]", "[$BOSHAREKET.STOKKODU,CINSI]"}, {}, {},
         {"KALEM", "Kurşun Kalem", "SILGI", "Silgi", "DEFTER", "Defter"}, {"["}},
        {"a missing dataset: its line, filled as the name and \" Yok\"",
         [] { return std::vector<Block>{para("Ad: [YOK.ALAN]")}; },
         {"[YOK.ALAN]"}, {kMadde + "[YOK.ALAN] »» YOK Tablosu Yok."}, {kMadde + "[YOK.ALAN] »» YOK Tablosu Yok."},
         {"Ad: YOK Yok"}, {}},
        {"a closed dataset: its line under cmNormal only",
         [] { return std::vector<Block>{para("[KAPALI.STOKKODU]")}; },
         {"[KAPALI.STOKKODU]"}, {"KAPALI Tablosu Kapalı"}, {}, {"KAPALI Tablosu Kapalı"}, {}},
        {"a comma list: every missing field has its line",
         [] { return std::vector<Block>{para("[FATURA.YOK1,UNVANI,YOK2]")}; },
         {"[FATURA.YOK1,UNVANI,YOK2]"},
         {kMadde + "[FATURA.YOK1,UNVANI,YOK2] »» YOK1 Alanı Yok.", kMadde + "[FATURA.YOK1,UNVANI,YOK2] »» YOK2 Alanı Yok."},
         {kMadde + "[FATURA.YOK1,UNVANI,YOK2] »» YOK1 Alanı Yok.", kMadde + "[FATURA.YOK1,UNVANI,YOK2] »» YOK2 Alanı Yok."},
         {"YOK1 Yok.  Çağrı Ticaret YOK2 Yok. "}, {}},
        {"a bracketed text without a point is no key and stays",
         [] { return std::vector<Block>{para("[Not] [FATURA.FATURA_NO]")}; },
         {"[FATURA.FATURA_NO]"}, {}, {}, {"[Not] A-1"}, {}},
        {"cell marks never end up in a key",
         [] {
             // A key opened in one cell and closed in the next is not joined: both halves stay as
             // text and only the third cell holds a key.
             Table t = Table::make(1, 3, 300);
             hucre(t.rows[0][0], {run("[FATURA")});
             hucre(t.rows[0][1], {run(".UNVANI]")});
             hucre(t.rows[0][2], {run("[FATURA.FATURA_NO]")});
             return std::vector<Block>{t};
         },
         {"[FATURA.FATURA_NO]"}, {}, {}, {"[FATURA", ".UNVANI]", "A-1"}, {}},
        {"a row repetition over no records leaves no row and no key",
         [] {
             // The title row has no row key and stays; the key row is removed because no record is
             // there to fill it.
             Table t = Table::make(2, 1, 300);
             hucre(t.rows[0][0], {run("Başlık")});
             hucre(t.rows[1][0], {run("[@BOSHAREKET.CINSI]")});
             return std::vector<Block>{t};
         },
         {"[@BOSHAREKET.CINSI]"}, {}, {}, {"Başlık"}, {"[", "BOSHAREKET"}},
        {"a key before the row key in its row takes each record's value",
         [] {
             // The plain key stands before the row key, so filling keys strictly from left to
             // right would give it the first record's value in every row. Expected are KALEM,
             // SILGI and DEFTER, each beside its own name.
             Table t = Table::make(1, 2, 300);
             hucre(t.rows[0][0], {run("[FATURAHAREKET.STOKKODU]")});
             hucre(t.rows[0][1], {run("[@FATURAHAREKET.CINSI]")});
             return std::vector<Block>{t};
         },
         {"[FATURAHAREKET.STOKKODU]", "[@FATURAHAREKET.CINSI]"}, {}, {},
         {"KALEM", "Kurşun Kalem", "SILGI", "Silgi", "DEFTER", "Defter"}, {"["}},
        {"all fields joined",
         [] { return std::vector<Block>{para("[FATURAHAREKET.*]")}; },
         {"[FATURAHAREKET.*]"}, {}, {}, {" 11 1 KALEM"}, {"["}},
    };
    for (const bool word : {true, false}) {
        for (const Durum& d : durumlar) {
            SCOPED_TRACE(std::string(d.ad) + (word ? " (Word)" : " (Writer)"));
            // Plain line keys take the current record, so every case starts again from the first
            // line, wherever the last one stopped.
            hareket->close();
            DB_VERIFY(hareket->open());
            const QString sablon = yaz(dosya(QStringLiteral("anahtar.") + (word ? "docx" : "odt")), d.sablon());
            auto w = motor(sablon);
            QStringList keys;
            for (const TAnahtarRec& e : w->AnahtarList()) {
                keys << e.Anahtar;
                // 7 and 13 are the marks that end cells and paragraphs in the text; inside a key
                // they would spoil the field name.
                EXPECT_FALSE(e.Anahtar.contains(QChar(7)) || e.Anahtar.contains(QChar(13)));
            }
            EXPECT_EQ(keys, d.anahtarlar);
            QStringList l;
            // Compare returns true exactly when it reports no line. The same list is used for both
            // calls, so it has to be emptied by Compare itself: the closed dataset gives a line
            // first and none in the second call.
            EXPECT_EQ(w->Compare(l, cmNormal), d.normal.isEmpty());
            EXPECT_EQ(l, d.normal);
            EXPECT_EQ(w->Compare(l, cmDosyaKont), d.dosyaKont.isEmpty());
            EXPECT_EQ(l, d.dosyaKont);
            const QString out = dosya(QStringLiteral("dolu.") + (word ? "docx" : "odt"));
            // The fill does not depend on the check. Even with missing tables or fields it
            // succeeds and puts a text such as "YOK Yok" in the key's place.
            EXPECT_TRUE(w->WordFileCreate(out));
            const QString t = oku(out);
            EXPECT_EQ(sirayla(t, d.dolu), QString()) << t.toStdString();
            for (const QString& y : d.yok) EXPECT_FALSE(t.contains(y)) << t.toStdString();
        }
    }
    // the empty dataset's table: one row of empty cells
    const QString s = yaz(dosya("bos.docx"), {para("[$BOSHAREKET.STOKKODU,CINSI]")});
    doldur(s);
    const office::Document b = office::Document::read(dosya("dolu.docx"));
    ASSERT_EQ(b.tableCount(), 1);
    // Two fields give two columns, and the one row stands although there is no record. Tables of
    // office::Document are counted from 1.
    EXPECT_EQ(b.table(1)->rowCount(), 1);
    EXPECT_EQ(b.table(1)->colCount(), 2);
}

// The check's short texts, the keys-unread and no-key failures, and the
// dataset failures of the table fill and the row repetition.
TEST_F(SablonRaporTest, FailuresOfTheCheckAndTheFill) {
    // No file of this name exists and no keys were read, so each call below must stop at its first
    // condition.
    TztWordRapor okunmamis(dosya("x.docx"));
    QStringList l;
    // Turns a thrown error into its text. An empty result means nothing was thrown, which fails
    // against each text expected here.
    auto mesaj = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    EXPECT_EQ(mesaj([&] { okunmamis.Compare(l, cmNormal); }), "Anahtar İfadeler Okunmadan Karşılaştırma Yapılamaz...");
    EXPECT_EQ(mesaj([&] { okunmamis.WordFileCreate(dosya("y.docx")); }), "Anahtar İfadeler Okunmadan Dosya Oluşturulamaz...");
    EXPECT_EQ(mesaj([&] { okunmamis.print(); }), "Anahtar İfadeler Okunmadan Dosya Oluşturulamaz...");
    EXPECT_EQ(mesaj([&] { okunmamis.ReadKeyFromFile(dosya("x.docx"), wtMSWord); }), dosya("x.docx") + " dosyası yok");
    EXPECT_EQ(okunmamis.IlerlemeFormu(), nullptr) << "the progress window goes with the failure";

    for (const char* uzanti : {"docx", "odt"}) {
        SCOPED_TRACE(uzanti);
        const QString yalin = yaz(dosya(QStringLiteral("yalin.") + uzanti), {para("Anahtarsız metin")});
        auto w = motor(yalin);
        // A template without keys passes the check, since there is nothing that could fail to
        // match. Only the fill refuses it, with the path in its message.
        EXPECT_TRUE(w->Compare(l, cmNormal));
        EXPECT_TRUE(l.isEmpty());
        EXPECT_EQ(mesaj([&] { w->WordFileCreate(dosya("z.docx")); }), yalin + " Dosyasında Tanımlı Anahtar İfade Bulunamadı");

        const QString kisa = yaz(dosya(QStringLiteral("kisa.") + uzanti), {para("[YOK.A] [FATURA.YOKALAN] [KAPALI.X]")});
        auto k = motor(kisa);
        // Under cmVeriKont the lines are short and name only the table or field, without the key.
        // "YOKALAN Yok. " ends in a blank that belongs to the text.
        EXPECT_FALSE(k->Compare(l, cmVeriKont));
        EXPECT_EQ(l, (QStringList{"YOK Yok", "YOKALAN Yok. ", "KAPALI Tablosu Kapalı"}));

        // Here the fill throws, unlike a plain key on the same datasets, which is filled with a
        // text. The forms for all records, for row repetition and for all fields joined need a
        // dataset that can be read.
        for (const char* anahtar : {"[$YOK.A]", "[$KAPALI.A]", "[@YOK.A]", "[@KAPALI.A]", "[FATURA.*] [YOK.*]"}) {
            const QString s = yaz(dosya(QStringLiteral("hata.") + uzanti), {para(QString::fromLatin1(anahtar))});
            auto h = motor(s);
            const QString m = mesaj([&] { h->WordFileCreate(dosya(QStringLiteral("hata-dolu.") + uzanti)); });
            // The order of the tests matters: "YOK.*" also contains "YOK", so the narrower text
            // has to be asked for first.
            const QString beklenen = QString::fromLatin1(anahtar).contains("YOK.*") ? "YOK Tablosu Bulunamıyor"
                                     : QString::fromLatin1(anahtar).contains("YOK") ? "YOK Tablosuna erişilemiyor!"
                                                                                    : "KAPALI Tablosu kapalı!";
            EXPECT_EQ(m, beklenen) << anahtar;
            // The progress window must go when the fill ends in an error too, or it would stay on
            // the screen.
            EXPECT_EQ(h->IlerlemeFormu(), nullptr);
        }
    }
}

// The decided open points and the last-page blocks: an "&" outside a table
// is text; a Word "&" table without a row repetition is kept at the end; a
// Writer block runs from "{" to "}" across paragraphs and a table; a "{"
// without "}" stays as text and the check reports it; Writer's cells past Z
// are AA, AB.
TEST_F(SablonRaporTest, LastPageBlocksAndTheDecidedOpenPoints) {
    {
        // The block stands first in the template but is expected behind the paragraph. The key is
        // in the second cell, so the whole row has to move with the mark.
        Table toplam = Table::make(1, 2, 300);
        hucre(toplam.rows[0][0], {run("&Toplam")});
        hucre(toplam.rows[0][1], {run("[FATURA.ACIKLAMA]")});
        const QString s = yaz(dosya("blok.docx"), {toplam, para("Ad & Soyad: [FATURA.UNVANI]")});
        bool ok = false;
        const QString t = doldur(s, &ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(sirayla(t, {"Ad & Soyad: Çağrı Ticaret", "Toplam", "Bin iki yüz elli lira"}), QString()) << t.toStdString();
        // Only the mark at the start of the table is dropped; the "&" in "Ad & Soyad" is still
        // expected in the text above.
        EXPECT_FALSE(t.contains(QStringLiteral("&Toplam")));
    }
    {
        // This table lies between the paragraphs with the opening and the closing brace, so it has
        // to move to the end with them.
        Table ara = Table::make(1, 1, 300);
        hucre(ara.rows[0][0], {run("[FATURA.FATURA_NO]")});
        const QString s =
            yaz(dosya("blok.odt"), {para("Başlık {Toplam"), ara, para("[FATURA.ACIKLAMA]} son"), para("[$FATURAHAREKET.CINSI]")});
        DB_VERIFY(hareket->open());
        bool ok = false;
        const QString t = doldur(s, &ok);
        EXPECT_TRUE(ok);
        // What stands outside the braces is joined where the block was: "Başlık " and " son" give
        // "Başlık  son" with two blanks. The table of all lines follows, then the block with its
        // parts in their old order.
        EXPECT_EQ(sirayla(t, {"Başlık  son", "Kurşun Kalem", "Defter", "Toplam", "A-1", "Bin iki yüz elli lira"}), QString())
            << t.toStdString();
        EXPECT_FALSE(t.contains('{') || t.contains('}'));
    }
    {
        const QString s = yaz(dosya("acik.odt"), {para("{ Toplam [FATURA.UNVANI]")});
        auto w = motor(s);
        QStringList l;
        // The check fails because of the open brace alone; the key itself matches. The fill
        // further down still runs and replaces the key after the brace.
        EXPECT_FALSE(w->Compare(l, cmNormal));
        EXPECT_EQ(l, QStringList{kMadde + "{ »» Sayfa Sonu Bloğunun Kapanışı (}) Yok; Blok Metin Olarak Kalır."});
        EXPECT_EQ(doldur(s).trimmed(), QStringLiteral("{ Toplam Çağrı Ticaret"));
    }
    {
        // FATURA's fields as a Writer table: cell AA1 holds the 27th
        const QString s = yaz(dosya("genis.odt"), {para("[$FATURA.*]")});
        doldur(s);
        TZtOOWordExport w;
        ASSERT_TRUE(w.Open(dosya("dolu.odt")));
        // The Writer class counts tables from 0, while the document behind it counts them from 1.
        const TWriterTable t = w.GetTable(0);
        ASSERT_EQ(w.GetTableColCount(t), fatura->fieldCount());
        // Makes sure the columns up to AB exist, since AB is the 28th: 26 single letters, then AA
        // and AB.
        ASSERT_GT(fatura->fieldCount(), 28);
        // SetUp stored Z, A and B in three fields of the invoice, and they are expected in the
        // 26th, 27th and 28th cell. A wrong step after Z would show another field's value or none.
        for (auto [ad, deger] : {std::pair{"Z1", "Z"}, std::pair{"AA1", "A"}, std::pair{"AB1", "B"}}) {
            const TCellAdresRec a = TZtOOWordExport::CellNameToCR(QString::fromLatin1(ad));
            // The cell's text carries its end marks, characters 13 and 7, which are removed before
            // the comparison.
            EXPECT_EQ(w.OfficeDocument()->cellText(1, a.Row, a.Col).remove(QChar(13)).remove(QChar(7)), QLatin1String(deger)) << ad;
        }
        EXPECT_EQ(w.OfficeDocument()->table(1)->name, QStringLiteral("FATURA"));
    }
}

// Outside a table Writer repeats the text from the row key's paragraph to
// the end, each detail a table of its own (with field titles when asked);
// Word fills such a key once with the first record.
TEST_F(SablonRaporTest, RowRepetitionOutsideATable) {
    // The first paragraph stands before the row key and appears once. The second and third form
    // the part that Writer repeats for each line.
    const std::vector<Block> sablon{para("Fatura [FATURA.FATURA_NO]"), para("[@FATURAHAREKET.CINSI] / [FATURA.UNVANI]"),
                                    para("[#FATURASERINO.SERINO]")};
    DB_VERIFY(hareket->open());
    auto w = motor(yaz(dosya("metin.odt"), sablon));
    // Adds a title row with the field name to each detail table, hence "SERINO" before SN-1.
    w->WriteFieldTitle = true;
    ASSERT_TRUE(w->WordFileCreate(dosya("metin-dolu.odt")));
    const office::Document d = office::Document::read(dosya("metin-dolu.odt"));
    EXPECT_EQ(sirayla(d.text(), {"Fatura A-1", "Kurşun Kalem / Çağrı Ticaret", "SERINO", "SN-1", "SN-2", "Silgi / Çağrı Ticaret",
                                 "SN-3", "Defter / Çağrı Ticaret"}),
              QString())
        << d.text().toStdString();
    // The third line has no serial number but still gets its table, so the count is that of the
    // lines, not of the lines with serials.
    ASSERT_EQ(d.tableCount(), 3) << "one detail table a line";
    EXPECT_EQ(d.table(1)->name, QStringLiteral("FATURASERINO"));
    EXPECT_EQ(d.table(1)->rowCount(), 3) << "the title and two serial numbers";
    EXPECT_FALSE(d.text().contains('['));

    // The Writer run went through the lines, so the set is opened again to stand on the first one
    // before the Word run.
    hareket->close();
    DB_VERIFY(hareket->open());
    const QString t = doldur(yaz(dosya("metin.docx"), sablon));
    EXPECT_EQ(sirayla(t, {"Fatura A-1", "Kurşun Kalem / Çağrı Ticaret", "SN-1", "SN-2"}), QString()) << t.toStdString();
    // A second record in the text would mean that Word had repeated the paragraph.
    EXPECT_FALSE(t.contains(QStringLiteral("Silgi")));
}

// The progress window while a repetition runs: its caption, button and
// label; Ctrl+End or the button stops after the current record, the button
// then says so, and the copy is saved.
TEST_F(SablonRaporTest, CtrlEndOrTheButtonStopsTheRepetitionAfterTheCurrentRecord) {
    for (const bool tus : {true, false})
        for (const char* uzanti : {"docx", "odt"}) {
            SCOPED_TRACE(std::string(uzanti) + (tus ? " Ctrl+End" : " button"));
            Table t = Table::make(1, 1, 300);
            hucre(t.rows[0][0], {run("[@FATURAHAREKET.CINSI]")});
            const QString s = yaz(dosya(QStringLiteral("uzun.") + uzanti), {t});
            hareket->close();
            DB_VERIFY(hareket->open());
            auto w = motor(s);
            QString baslik, dugme, durdu, etiket;
            QRect yer;
            // Called on every move to a record, so the test can act in the middle of the fill. It
            // holds local variables by reference and is therefore removed after the run.
            hareket->afterScroll = [&](db::DataSet& ds) {
                // The set can also move when no progress window exists; such moves are of no
                // interest here.
                if (!w->IlerlemeFormu()) return;
                // The first record is met twice: at the start, when nothing is stopped yet, and
                // again after the stop, when the engine puts the position back. Only the second
                // time does the button show its new text.
                if (ds.recNo() == 1 && w->IslemiDurdur()) durdu = w->BeniDurdurBtn()->text(); // the position put back
                if (ds.recNo() != 2) return;
                baslik = w->IlerlemeFormu()->windowTitle();
                dugme = w->BeniDurdurBtn()->text();
                yer = w->BeniDurdurBtn()->geometry();
                etiket = w->IlerlemeLabel()->text();
                // delivered while the record is filled
                if (tus) {
                    // Posted, not sent: the key waits in the queue until the engine lets events
                    // through, so it arrives while the second record is being filled. The queue
                    // takes over the event and deletes it.
                    QCoreApplication::postEvent(w->IlerlemeFormu(), new QKeyEvent(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier));
                } else {
                    QPushButton* b = w->BeniDurdurBtn();
                    const QPointF m = b->rect().center();
                    // A click needs both events at the same point. The release carries no pressed
                    // button in its state, as in a real one.
                    for (QEvent::Type e : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                        QCoreApplication::postEvent(b, new QMouseEvent(e, m, b->mapToGlobal(m), Qt::LeftButton,
                                                                       e == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                                       Qt::NoModifier));
                }
            };
            const QString out = dosya(QStringLiteral("yarim.") + uzanti);
            w->WordFileCreate(out);
            hareket->afterScroll = nullptr;
            // WordFileCreate still returns normally after a stop, and the flag stays set so that
            // the caller can tell a partial copy.
            EXPECT_TRUE(w->IslemiDurdur());
            EXPECT_EQ(baslik, QStringLiteral("uzun.") + uzanti + " Yazılıyor.");
            EXPECT_EQ(dugme, QStringLiteral("VAZGEÇ [Ctrl + End]"));
            EXPECT_EQ(durdu, QStringLiteral("İşlem Durduruldu"));
            EXPECT_EQ(yer, QRect(40, 10, 200, 75));
            EXPECT_TRUE(etiket.startsWith(QStringLiteral("Lütfen Bekleyiniz.")));
            EXPECT_EQ(w->IlerlemeFormu(), nullptr);
            const office::Document d = office::Document::read(out);
            ASSERT_EQ(d.tableCount(), 1);
            // The stop came during the second record, which is still finished: the rows for Kurşun
            // Kalem and Silgi are there and Defter was never begun.
            EXPECT_EQ(d.table(1)->rowCount(), 2) << d.text().toStdString();
            EXPECT_EQ(sirayla(d.text(), {"Kurşun Kalem", "Silgi"}), QString());
            EXPECT_FALSE(d.text().contains(QStringLiteral("Defter")));
            EXPECT_EQ(hareket->recNo(), 1) << "the master back where it was";
            // The controls are cut off from the set during the run; leaving them so after a stop
            // would freeze every grid bound to it.
            EXPECT_FALSE(hareket->controlsDisabled());
        }
}

// The working copy goes to the per-user temporary folder under a name of
// the run, two engines never share one, and each is removed with its engine;
// the documents of Open, Show, Hide and the key script files.
TEST_F(SablonRaporTest, WorkingCopiesDocumentsAndKeyFiles) {
    const QString s = yaz(dosya("Teklif.docx"), {para("[FATURA.UNVANI]")});
    // Both start with the template's path and are changed by SaveToTempFile to the path of the
    // copy.
    QString a = s, b = s;
    {
        // The inner block ends the life of the two engines, after which their copies must be gone.
        TztWordRapor w1(s), w2(s);
        w1.ZtGenel = w2.ZtGenel = &genel;
        w1.SaveToTempFile(a, wtMSWord);
        w2.SaveToTempFile(b, wtMSWord);
        EXPECT_NE(a, b);
        for (const QString& k : {a, b}) {
            EXPECT_EQ(QFileInfo(k).absolutePath() + '/', genel.TempDizini());
            // The template's base name stays at the front, with the part that differs between runs
            // after the "~".
            EXPECT_TRUE(QFileInfo(k).fileName().startsWith(QStringLiteral("Teklif~")));
            EXPECT_EQ(oku(k), oku(s));
        }
    }
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_FALSE(QFile::exists(b));

    const QString odt = yaz(dosya("Yeni.odt"), {para("x")});
    TztWordRapor w(odt);
    QStringList acilanlar, kapananlar;
    // An empty name means the file given to the constructor; its extension decides the type, so
    // WordTipi becomes Writer. With false the document is opened without being shown.
    w.Open(QString(), false);
    EXPECT_EQ(w.WordTipi, wtOOWord);
    ASSERT_NE(w.OOWord(), nullptr);
    EXPECT_FALSE(w.OOWord()->Visible());
    w.Show();
    EXPECT_TRUE(w.OOWord()->Visible());
    w.Hide();
    EXPECT_FALSE(w.OOWord()->Visible());

    // Writes a template that holds just these keys. It may be a Word file although the engine
    // itself works on a Writer document. Reading it back with motor shows that the keys can be
    // found.
    w.SablonFileCreateFromAnahtar(dosya("anahtarlar.docx"), wtMSWord, {"[FATURA.UNVANI]", "[@FATURAHAREKET.CINSI]"});
    auto m = motor(dosya("anahtarlar.docx"));
    ASSERT_EQ(m->AnahtarList().size(), 2u);
    // The second key starts with "@", which marks it as a row repetition.
    EXPECT_TRUE(m->AnahtarList()[1].SatirKopyasi);
    EXPECT_TRUE(m->AnahtarList().TabloVarmi("FATURAHAREKET"));
    // The key list compares table names case-sensitively.
    EXPECT_FALSE(m->AnahtarList().TabloVarmi("faturahareket"));

    w.CreateDataSetFieldNameScript(*fatura, QStringLiteral("FATURA"), dosya("alanlar.txt"));
    const QStringList satirlar = dosyaMetni(dosya("alanlar.txt")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // One key per field and line, with lines ended by carriage return and line feed; empty parts
    // after the last one are left out of the count.
    ASSERT_EQ(satirlar.size(), fatura->fieldCount());
    EXPECT_EQ(satirlar[0], QStringLiteral("[FATURA.BLFTKODU]"));

    // the Writer lock files beside the document and in the program's temporary folder
    const QString belge = yaz(dosya("Kilitli.odt"), {para("x")});
    const QString temp = TZtGenelCmp::ProgramDizini() + "Temp/";
    QDir().mkpath(temp);
    // The first three must go and the last must stay. The third has another document's name but
    // lies in the temporary folder, where it is removed too; beside the document only its own lock
    // is.
    const QStringList kilitler{dosya(".~lock.Kilitli.odt#"), temp + ".~lock.Kilitli.odt#", temp + ".~lock.Yeni.odt#",
                               dosya(".~lock.Baska.odt#")};
    // Keeping comes first, since the second round deletes the document itself. The lock files are
    // made again for each round.
    for (const bool kalsin : {true, false}) {
        for (const QString& k : kilitler) {
            QFile f(k);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        KilitDosyaSil(belge, kalsin);
        EXPECT_EQ(QFile::exists(belge), kalsin);
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(QFile::exists(kilitler[i])) << i;
        EXPECT_TRUE(QFile::exists(kilitler[3])) << "another document's lock stays";
    }
    // The folder belongs to the program and not to the test; the invoice test expects that it does
    // not exist.
    QDir(temp).removeRecursively();
    // Only the last point separates the extension, so "Fatura.Yeni" stays whole; the folder keeps
    // its slash at the end.
    const TFileInfoRec fi = DosyaBilgisiAl(QStringLiteral("/veri/Rapor/Fatura.Yeni.odt"));
    EXPECT_EQ(fi.Yol, QStringLiteral("/veri/Rapor/"));
    EXPECT_EQ(fi.Dosya, QStringLiteral("Fatura.Yeni"));
    EXPECT_EQ(fi.Uzanti, QStringLiteral(".odt"));

    // the engine's own lookup, without a handler: upper-cased names
    TztWordRapor kendi(dosya("anahtarlar.docx"));
    // The name is given in small letters and the key has FATURA, so the lookup has to raise the
    // names to capitals. No handler is set, which leaves this list as the only source.
    kendi.SetKullanilabilirDataSetListesi({"fatura"}, {fatura.get()});
    kendi.ReadKeyFromFile(dosya("anahtarlar.docx"), wtMSWord);
    QStringList l;
    EXPECT_FALSE(kendi.Compare(l, cmNormal));
    // The key on FATURA has no line, so it was found through the list; only FATURAHAREKET, which
    // was not given, is reported.
    EXPECT_EQ(l, QStringList{kMadde + "[@FATURAHAREKET.CINSI] »» FATURAHAREKET Tablosu Yok."});
}

#include "SablonRaporTest.moc"
