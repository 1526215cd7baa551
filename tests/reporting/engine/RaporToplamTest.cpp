// Row numbers, aggregate expressions in group footers and the summary, memos
// filled by the host and the design's texts in the interface's language: zrp
// designs run through the report component, read back from the prepared
// pages and from the PDF.
#include "core/general/FileSearch.h"
#include "core/general/ZtGenel.h"
#include "platform/db/MemDataSet.h"
#include "platform/report/ReportPage.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/DizaynPreviewU.h"
#include "reporting/engine/RaporIfade.h"
#include "reporting/engine/ZrpDosya.h"
#include "tests/platform/report/PdfText.h"
#include "tests/reporting/engine/NesneYap.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rapor;

namespace {

using raportest::band;
using raportest::obj;
using raportest::put;

// Holds what a report run needs: the component, its general object and two in-memory tables,
// opened empty for the tests to fill. The component keeps a plain pointer to genel, which is
// declared first and so is destroyed after it.
struct ToplamRun {
    QTemporaryDir dir;
    TZtGenelCmp genel;
    TZtRapor comp;
    db::MemDataSet hareket, kalem;
    QStringList messages;
    ToplamRun() {
        comp.ZtGenel = &genel;
        hareket.addField(QStringLiteral("ANA"), db::FieldType::String, 10);
        hareket.addField(QStringLiteral("HESAP"), db::FieldType::String, 10);
        hareket.addField(QStringLiteral("TUTAR"), db::FieldType::Float);
        hareket.open();
        kalem.addField(QStringLiteral("MAL"), db::FieldType::String, 10);
        kalem.open();
        // Designs name their tables in hints such as DATASET=HAREKET, and this is where the names
        // are resolved. An unknown name gives null.
        comp.OnGetDataSet = [this](TZtRapor&, const QString& n, db::DataSet*& d) {
            d = n == QLatin1String("HAREKET") ? &hareket : n == QLatin1String("KALEM") ? &kalem : nullptr;
        };
        TZtRapor::MesajGoster = [this](const QString& m, const QString&) { messages << m; };
    }
    // The static handler captures this object, so it has to be cleared before the object goes.
    ~ToplamRun() { TZtRapor::MesajGoster = nullptr; }
    void row(const QString& ana, const QString& hesap, const QVariant& tutar) { hareket.appendRecord({ana, hesap, tutar}); }
    // The texts of the prepared pages, page by page, and of the PDF of the same design.
    QList<QStringList> pages(Nesneler& design, QStringList* pdf = nullptr) {
        const QString file = dir.filePath(QStringLiteral("d.zrp"));
        ZrpKaydet(design, file);
        TDizaynPreviewF f(&comp);
        f.Filename = file;
        f.FProcess = QStringLiteral("TXT");
        f.Button1Click();
        QList<QStringList> out = raportest::pageTexts(f.Pages());
        if (pdf) {
            const QString p = dir.filePath(QStringLiteral("d.pdf"));
            comp.ExportReport(file, p, QStringLiteral("PDF"));
            *pdf = pdftest::pages(p);
        }
        return out;
    }
};

// The texts that contain any of the words, in print order.
QStringList only(const QList<QStringList>& pages, const QStringList& words) {
    // A text is taken once however many of the words it contains. The match is on any part of the
    // text, so the callers add a trailing space, as in "No ", to narrow it.
    QStringList out;
    for (const QStringList& p : pages)
        for (const QString& t : p)
            if (std::any_of(words.begin(), words.end(), [&](const QString& w) { return t.contains(w); })) out << t;
    return out;
}

} // namespace

TEST(RaporToplam, RowNumbersFromOneAndTheRowCountOfTheBandsRows) {
    ToplamRun run;
    for (const char* h : {"A", "B", "C"}) run.row(QStringLiteral("1"), QString::fromLatin1(h), 1);
    run.kalem.appendRecord({QStringLiteral("vida")});
    run.kalem.appendRecord({QStringLiteral("somun")});
    Nesneler d;
    // The hint ties the report to HAREKET, so the detail band prints three times, once for each
    // account row.
    auto qr = obj("TQuickRep", QStringLiteral("Rapor1"), {{"Hint", "DATASET=HAREKET"}});
    TRaporNesnesi& det = band(*qr, "TQRBand", QStringLiteral("Detay"), QStringLiteral("rbDetail"));
    put(det, "TQRSysData", QStringLiteral("No"), 0, {{"Data", "qrsDetailNo"}, {"Text", "No "}});
    put(det, "TQRSysData", QStringLiteral("Adet"), 80, {{"Data", "qrsDetailCount"}, {"Text", "Adet "}});
    // With the report as its master, the band goes through both KALEM rows again for each HAREKET
    // row, which gives 3 x 2 = 6 lines.
    TRaporNesnesi& sub = band(*qr, "TQRSubDetail", QStringLiteral("Kalemler"), {}, 8, {{"Hint", "DATASET=KALEM"}, {"Master", "Rapor1"}});
    put(sub, "TQRSysData", QStringLiteral("KalemAdet"), 0, {{"Data", "qrsDetailCount"}, {"Text", "Kalem "}});
    // Inside a sub-detail the row number is still that of the main row, while the row count is
    // that of the band itself. So both lines under the second account print "Ust 2" and "Kalem 2".
    put(sub, "TQRSysData", QStringLiteral("KalemNo"), 80, {{"Data", "qrsDetailNo"}, {"Text", "Ust "}});
    d.push_back(std::move(qr));
    QStringList pdf;
    const QList<QStringList> pages = run.pages(d, &pdf);
    EXPECT_EQ(only(pages, {"No ", "Adet "}), (QStringList{"No 1", "Adet 3", "No 2", "Adet 3", "No 3", "Adet 3"}));
    EXPECT_EQ(only(pages, {"Kalem "}), QStringList(6, QStringLiteral("Kalem 2"))) << "a sub-detail counts its own rows";
    EXPECT_EQ(only(pages, {"Ust "}), (QStringList{"Ust 1", "Ust 1", "Ust 2", "Ust 2", "Ust 3", "Ust 3"}));
    // Stops here on a wrong page count, since the lines below index the first page.
    ASSERT_EQ(pdf.size(), 1);
    for (const char* t : {"No 1", "No 3", "Adet 3"}) EXPECT_TRUE(pdf[0].contains(t)) << t;
    EXPECT_FALSE(pdf[0].contains("No 0"));
}

namespace {
// Grouped by main account and account: each group footer totals its group
// and starts again; a running total in the account footer does not; the
// summary has the grand total, the largest and smallest amount and the count.
std::unique_ptr<TRaporNesnesi> groupedDesign(bool pageOption = false) {
    auto qr = obj("TQuickRep", QStringLiteral("Rapor1"), {{"Hint", "DATASET=HAREKET"}});
    // The footer is tied to its group by name, so the footer bands can be added further down. The
    // groups go from outer to inner: main account first, then account.
    put(band(*qr, "TQRGroup", QStringLiteral("AnaGrup"), {}, 8, {{"Expression", "HAREKET.ANA"}, {"FooterBand", "AnaAlt"}}),
        "TQRExpr", QStringLiteral("AnaBaslik"), 0, {{"Expression", "'Ana '+HAREKET.ANA"}});
    put(band(*qr, "TQRGroup", QStringLiteral("HesapGrup"), {}, 8, {{"Expression", "HAREKET.HESAP"}, {"FooterBand", "HesapAlt"}}),
        "TQRExpr", QStringLiteral("HesapBaslik"), 0, {{"Expression", "'Hesap '+HAREKET.HESAP"}});
    put(band(*qr, "TQRBand", QStringLiteral("Detay"), QStringLiteral("rbDetail")), "TQRDBText", QStringLiteral("Tutar"), 0,
        {{"Hint", "DATASET=HAREKET\nDATAFIELD=TUTAR"}});
    // All three expressions in this footer see the same rows; only ResetAfterPrint sets them
    // apart. After accounts of 60 and 100 the resetting sum prints 60 and 100, the running one 60
    // and 160. Each expression must therefore keep a total of its own.
    TRaporNesnesi& hesapAlt = band(*qr, "TQRBand", QStringLiteral("HesapAlt"), QStringLiteral("rbGroupFooter"));
    put(hesapAlt, "TQRExpr", QStringLiteral("HesapToplam"), 0,
        {{"Expression", QString::fromUtf8("'Hesap toplamı '+SUM(HAREKET.TUTAR)")}, {"ResetAfterPrint", "True"}});
    put(hesapAlt, "TQRExpr", QStringLiteral("HesapAdet"), 65, {{"Expression", QString::fromUtf8("'Satır '+COUNT")}, {"ResetAfterPrint", "True"}});
    put(hesapAlt, "TQRExpr", QStringLiteral("Yuruyen"), 130, {{"Expression", QString::fromUtf8("'Yürüyen '+SUM(HAREKET.TUTAR)")}});
    // Resets only when this outer footer prints, so it adds up all accounts of a main account: 60
    // + 100 = 160.
    put(band(*qr, "TQRBand", QStringLiteral("AnaAlt"), QStringLiteral("rbGroupFooter")), "TQRExpr", QStringLiteral("AnaToplam"), 0,
        {{"Expression", QString::fromUtf8("'Ana toplamı '+SUM(HAREKET.TUTAR)")}, {"ResetAfterPrint", "True"}});
    TRaporNesnesi& ozet = band(*qr, "TQRBand", QStringLiteral("Ozet"), QStringLiteral("rbSummary"), 20);
    put(ozet, "TQRExpr", QStringLiteral("Genel"), 0, {{"Expression", "'Genel toplam '+SUM(HAREKET.TUTAR)"}});
    // Three aggregates joined with text in one expression, each needing its own state. COUNT is
    // written with brackets here and without them in the account footer; both forms must work.
    put(ozet, "TQRExpr", QStringLiteral("Uclar"), 65,
        {{"Expression", QString::fromUtf8("'En büyük '+MAX(HAREKET.TUTAR)+' en küçük '+MIN(HAREKET.TUTAR)+' adet '+COUNT()")}});
    if (pageOption) // a label printed by page: the report is prepared twice
        put(ozet, "TQRLabel", QStringLiteral("Son"), 130, {{"Caption", "son sayfa"}, {"Hint", "PRINTOPTION=1"}});
    return qr;
}
} // namespace

TEST(RaporToplam, GroupFootersAndTheSummaryAddUpTheirRows) {
    // Preparing the report twice goes over the rows twice. The expected totals are the same for
    // both, so the second pass has to start from zero; otherwise the grand total of 167 would
    // double.
    for (bool twice : {false, true}) {
        SCOPED_TRACE(twice ? "prepared twice" : "prepared once");
        ToplamRun run;
        // Three rows give 60 and the next forty give 40 x 2.5 = 100, so main account 120 comes to
        // 160.
        for (int v : {10, 20, 30}) run.row("120", "120.01", v);
        for (int i = 0; i < 40; ++i) run.row("120", "120.02", 2.5); // crosses a page
        // The two rows without an amount add 0 to the sum but still count. They make the smallest
        // amount 0 and bring the count to 3 + 40 + 2 + 1 = 46.
        run.row("320", "", QVariant()); // an account without code and amounts
        run.row("320", "", QVariant());
        run.row("320", "320.01", 7);
        Nesneler d;
        d.push_back(groupedDesign(twice));
        QStringList pdf;
        const QList<QStringList> pages = run.pages(d, &pdf);
        ASSERT_TRUE(run.messages.isEmpty()) << run.messages.join('\n').toStdString();
        ASSERT_EQ(pages.size(), 2);
        // In print order: an account footer comes before the footer of its main account. The
        // running total goes 60, 160, 160, 167 and passes the main account's end without a reset,
        // while that footer starts again and prints 160, then 7.
        const QStringList totals{QString::fromUtf8("Hesap toplamı 60"),  QString::fromUtf8("Satır 3"),  QString::fromUtf8("Yürüyen 60"),
                                 QString::fromUtf8("Hesap toplamı 100"), QString::fromUtf8("Satır 40"), QString::fromUtf8("Yürüyen 160"),
                                 QString::fromUtf8("Ana toplamı 160"),   QString::fromUtf8("Hesap toplamı 0"),
                                 QString::fromUtf8("Satır 2"),           QString::fromUtf8("Yürüyen 160"),
                                 QString::fromUtf8("Hesap toplamı 7"),   QString::fromUtf8("Satır 1"),
                                 QString::fromUtf8("Yürüyen 167"),       QString::fromUtf8("Ana toplamı 7"),
                                 QStringLiteral("Genel toplam 167"),     QString::fromUtf8("En büyük 30 en küçük 0 adet 46")};
        EXPECT_EQ(only(pages, {"toplam", "Satır ", "Yürüyen", "En büyük"}), totals);
        EXPECT_TRUE(pages[0].contains(QStringLiteral("Hesap 120.02")));
        // The header of account 120.02 is on the first page and its footer on the second, so the
        // total must carry over the page break.
        EXPECT_TRUE(pages[1].contains(QString::fromUtf8("Hesap toplamı 100"))) << "the group's rows of both pages";
        ASSERT_EQ(pdf.size(), 2);
        const QString all = pdf.join('\n');
        // Each search starts after the text found before, so the order is checked too. "Yürüyen
        // 160" appears twice, and a search from the start would find the first one both times.
        qsizetype at = 0;
        for (const QString& t : totals) {
            const qsizetype next = all.indexOf(t, at);
            EXPECT_GE(next, 0) << t.toStdString() << " in order in the PDF";
            if (next >= 0) at = next + t.size();
        }
    }
}

TEST(RaporToplam, AggregateFunctionsOfAnExpression) {
    db::MemDataSet d;
    d.addField(QStringLiteral("N"), db::FieldType::Integer);
    d.addField(QStringLiteral("F"), db::FieldType::Float);
    d.open();
    TQREvEnvironment env;
    // Only table D is known; any other name gives no field.
    env.FieldOf = [&](const QString& ds, const QString& f) { return ds == QLatin1String("D") ? d.findField(f) : nullptr; };
    const struct {
        const char* expr;
        const char* before; // before any row
        // The rows are N = 1, 3, 5 and F = 0.5, 1.5, 2.5, so SUM(D.N)*2 + MAX(D.F) is 9 x 2 + 2.5
        // = 20.5. SUM(D.N) + SUM(D.N) must give 18: if both calls fed one shared total, each row
        // would be added twice and the result would be 36.
        const char* want;
    } cases[] = {
        {"SUM(D.N)", "0", "9"},          {"SUM(D.F)", "0", "4.5"},  {"COUNT", "0", "3"},
        {"count()", "0", "3"},           {"MAX(D.N)", "0", "5"},    {"MIN(D.N)", "0", "1"},
        {"AVERAGE(D.N)", "0", "3"},      {"SUM(D.N)*2 + MAX(D.F)", "0", "20.5"},
        {"'n='+SUM(D.N)", "n=0", "n=9"}, {"SUM(D.N) + SUM(D.N)", "0", "18"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expr);
        EXPECT_TRUE(HasAggregate(QString::fromLatin1(c.expr)));
        // New state for each case, or the totals of the expression before would carry on into this
        // one.
        TQRAggregates a;
        env.Aggregates = &a;
        // Empties the table so that the first evaluation sees no rows; each aggregate must then
        // give 0 and not an error.
        d.emptyDataSet();
        EXPECT_EQ(EvaluateExpression(QString::fromLatin1(c.expr), env).Text(), QLatin1String(c.before));
        for (const auto& [n, f] : {std::pair{1, 0.5}, std::pair{3, 1.5}, std::pair{5, 2.5}}) {
            d.appendRecord({n, f});
            // Rows are added only while this flag is on. The last evaluation runs with it off and
            // just reads the totals; with it on, the third row would count again and SUM(D.N)
            // would be 14, not 9.
            env.Accumulate = true;
            EvaluateExpression(QString::fromLatin1(c.expr), env);
            env.Accumulate = false;
        }
        EXPECT_EQ(EvaluateExpression(QString::fromLatin1(c.expr), env).Text(), QLatin1String(c.want));
    }
    // None of these is an aggregate call: the word stands inside quotes, is a field of a table, or
    // only begins a longer name.
    for (const char* plain : {"'SUM(D.N)'", "D.COUNT", "SUMMA(1)", "1+2"}) EXPECT_FALSE(HasAggregate(QString::fromLatin1(plain))) << plain;
    // The pointer still refers to the state of the last case, which is gone since the loop ended.
    // Null also sets up the next check: an aggregate without state must give an error text.
    env.Aggregates = nullptr;
    EXPECT_TRUE(EvaluateExpression(QStringLiteral("SUM(1)"), env).Text().startsWith(QStringLiteral("ERROR"))) << "none without aggregates";
}

// Memos go to the host, which may give their content; a memo may ask for a
// property of the active form's control.
TEST(RaporToplam, MemosPrintWhatTheHostGives) {
    ToplamRun run;
    QDialog form;
    auto* edit = new QLineEdit(QStringLiteral("Ankara Cad. 5"), &form);
    // The memo command finds the control by its object name, so the name here has to match the one
    // in the command.
    edit->setObjectName(QStringLiteral("EditAdres"));
    TZtRapor::Formlar = [&] { return QList<QWidget*>{&form}; };
    // Called for each memo, with the host telling them apart by name. It replaces the lines of one
    // outright and has the component look up the form's value for another.
    run.comp.OnGetSQLContent = [](TZtRapor& r, TRaporNesnesi& memo) {
        if (memo.Name == QLatin1String("Not")) memo.Set(QStringLiteral("Lines"), QString::fromUtf8("Hostun notu"));
        if (memo.Name == QLatin1String("Adres")) r.GetFormPropValue(memo);
    };
    Nesneler d;
    auto qr = obj("TQuickRep", QStringLiteral("Rapor1"));
    TRaporNesnesi& title = band(*qr, "TQRBand", QStringLiteral("Baslik"), QStringLiteral("rbTitle"), 40);
    put(title, "TQRMemo", QStringLiteral("Not"), 0, {{"Lines", QString::fromUtf8("tasarım metni")}});
    // The command names the form's class, the control and the property, in that order and
    // separated by dots.
    put(title, "TQRMemo", QStringLiteral("Adres"), 70, {{"Lines", "Command=getpropvalue.QDialog.EditAdres.text"}});
    put(title, "TQRMemo", QStringLiteral("Baska"), 140, {{"Lines", "Command=getpropvalue.TBaskaForm.EditAdres.text"}});
    d.push_back(std::move(qr));
    QStringList pdf;
    const QList<QStringList> pages = run.pages(d, &pdf);
    // The static hook refers to the local form, so it is cleared as soon as the pages are ready.
    TZtRapor::Formlar = nullptr;
    ASSERT_EQ(pages.size(), 1);
    const QString all = pages[0].join('|');
    EXPECT_TRUE(all.contains(QString::fromUtf8("Hostun notu")));
    EXPECT_FALSE(all.contains(QString::fromUtf8("tasarım metni")));
    // The value is added on a new line below the command, which itself stays in the printed text.
    EXPECT_TRUE(all.contains(QStringLiteral("Command=getpropvalue.QDialog.EditAdres.text\nAnkara Cad. 5"))) << all.toStdString();
    EXPECT_EQ(all.count(QStringLiteral("Ankara")), 1) << "another form's class adds nothing";
    ASSERT_EQ(pdf.size(), 1);
    EXPECT_TRUE(pdf[0].contains(QString::fromUtf8("Hostun notu")));
    EXPECT_TRUE(pdf[0].contains(QStringLiteral("Ankara Cad. 5")));
}

TEST(RaporToplam, TheDesignsTextsInTheInterfacesLanguage) {
    ToplamRun run;
    QFile lng(run.dir.filePath(QStringLiteral("English.lng")));
    ASSERT_TRUE(lng.open(QIODevice::WriteOnly));
    // The file starts with a UTF-8 byte order mark and a line that begins with a semicolon; the
    // entry after them must still be found. Entries have the form text=translation.
    lng.write("\xEF\xBB\xBF;English\r\nFATURA=INVOICE\r\n");
    // Closing flushes the text to disk, so that TFileSearch can read it below.
    lng.close();
    Nesneler d;
    auto qr = obj("TQuickRep", QStringLiteral("Rapor1"));
    put(band(*qr, "TQRBand", QStringLiteral("Baslik"), QStringLiteral("rbTitle")), "TQRLabel", QStringLiteral("Yazi"), 0,
        {{"Caption", "FATURA"}});
    d.push_back(std::move(qr));
    // The first run has no language file set, so the caption prints as designed. value(0) gives an
    // empty list if there are no pages, which fails the check instead of crashing.
    EXPECT_TRUE(run.pages(d).value(0).contains(QStringLiteral("FATURA"))) << "a Turkish interface keeps them";
    TFileSearch fs;
    fs.SetFilename(lng.fileName());
    // Only this pointer changes between the two runs, so the translation comes from it and not
    // from the design. It is cleared after the run because fs is a local object.
    run.genel.FileSearch = &fs;
    const QStringList texts = run.pages(d).value(0);
    run.genel.FileSearch = nullptr;
    EXPECT_TRUE(texts.contains(QStringLiteral("INVOICE"))) << texts.join('|').toStdString();
}

// An aggregate whose master is a sub-detail adds up that band's rows; its
// footer prints each master row's total and starts again.
TEST(RaporToplam, ASubDetailsAggregateAddsItsOwnRows) {
    ToplamRun run;
    for (const char* h : {"A", "B"}) run.row(QStringLiteral("1"), QString::fromLatin1(h), 1);
    for (const char* m : {"vida", "somun", "pul"}) run.kalem.appendRecord({QString::fromLatin1(m)});
    Nesneler d;
    auto qr = obj("TQuickRep", QStringLiteral("Rapor1"), {{"Hint", "DATASET=HAREKET"}});
    put(band(*qr, "TQRBand", QStringLiteral("Detay"), QStringLiteral("rbDetail")), "TQRDBText", QStringLiteral("Hesap"), 0,
        {{"Hint", "DATASET=HAREKET\nDATAFIELD=HESAP"}});
    // Has no texts of its own; it goes through the three KALEM rows for each account and names the
    // footer that prints after them.
    band(*qr, "TQRSubDetail", QStringLiteral("Kalemler"), {}, 8,
         {{"Hint", "DATASET=KALEM"}, {"Master", "Rapor1"}, {"FooterBand", "KalemAlt"}});
    TRaporNesnesi& alt = band(*qr, "TQRBand", QStringLiteral("KalemAlt"), QStringLiteral("rbGroupFooter"));
    // Master ties the count to the rows of the sub-detail, three for each account. Without
    // ResetAfterPrint the second footer would go on from the first and print 6.
    put(alt, "TQRExpr", QStringLiteral("KalemSay"), 0,
        {{"Expression", "'Kalem '+COUNT"}, {"Master", "Kalemler"}, {"ResetAfterPrint", "True"}});
    // The same COUNT without a Master counts the rows of the report itself, so it prints 2 and not
    // the 6 sub-detail rows.
    put(band(*qr, "TQRBand", QStringLiteral("Ozet"), QStringLiteral("rbSummary")), "TQRExpr", QStringLiteral("Satir"), 0,
        {{"Expression", QString::fromUtf8("'Satır '+COUNT")}});
    d.push_back(std::move(qr));
    EXPECT_EQ(only(run.pages(d), {"Kalem ", "Satır "}),
              (QStringList{"Kalem 3", "Kalem 3", QString::fromUtf8("Satır 2")}));
}
