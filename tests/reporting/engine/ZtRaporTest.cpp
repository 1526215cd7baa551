// The report component: its list-file lookups over stand-in printers, the
// designers a file goes to (registered or off), form parameters.
#include "platform/db/MemDataSet.h"
#include "platform/print/Printers.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/RaporListesi.h"
#include "reporting/engine/RaporSecU.h"
#include "ui/filter/ZtFiltreKontrol.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace rapor;
namespace pp = platform::printers;

namespace {
struct Fixture {
    QTemporaryDir dir;
    TZtRapor r;
    QStringList messages;
    Fixture() {
        // The order gives the printer indexes the cases use: Lazer 0, Nokta 1, Etiket 2.
        pp::InstallStandIns({{QStringLiteral("Lazer"), dir.filePath("l")},
                             {QStringLiteral("Nokta"), dir.filePath("n")},
                             {QStringLiteral("Etiket"), dir.filePath("e")}});
        // Messages are kept as "title:text", which is why an expected entry starts with "Bilgi:".
        // The hook holds this object's address and so must not outlive it.
        TZtRapor::MesajGoster = [this](const QString& m, const QString& b) { messages << b + QLatin1Char(':') + m; };
    }
    ~Fixture() {
        pp::RemoveStandIns();
        TZtRapor::MesajGoster = nullptr;
        // Empties the whole register of designers and script engines, so what one test registers
        // does not reach the next.
        Kayit() = Kayitlar{};
    }
    // Writes the lines as a list file and returns its path. The name is fixed, so a second call in
    // the same fixture overwrites the first list.
    QString list(const QStringList& lines) {
        TRaporListesi l;
        l.Satirlar = lines;
        const QString f = dir.filePath(QStringLiteral("faturayeni.ini"));
        l.Kaydet(f);
        return f;
    }
};
} // namespace

TEST(ZtRapor, DefRaporBul) {
    struct Case {
        const char* name;
        QStringList lines;
        bool design;
        QString result;
        bool chooser;
    };
    const QString def = QStringLiteral("/p/DefDizayn/fatura.zrp");
    const Case cases[] = {
        {"no [def] line gives the default", {"/r/a.zrp|A"}, false, def, false},
        {"[def] line", {"/r/a.zrp|A", "[def]/r/b.zrp|B"}, false, "/r/b.zrp", false},
        {"chooser when printing", {"[def]/r/b.zrp|B", "[*]RAPORSECENEKLERINIGOSTER"}, false, {}, true},
        {"no chooser for design", {"[def]/r/b.zrp|B", "[*]RAPORSECENEKLERINIGOSTER"}, true, "/r/b.zrp", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        bool shown = false;
        // Runs inside the chooser's own event loop when that opens, since DefRaporBul does not
        // return before the dialog closes. When no chooser opens, it waits for the processEvents
        // call below and finds no modal window.
        QTimer::singleShot(0, [&shown] {
            if (auto* form = qobject_cast<TRaporSecF*>(QApplication::activeModalWidget())) {
                // Set from the dialog, so "shown" also requires that it was opened for choosing a
                // report.
                shown = form->Secim();
                // Rejecting ends the modal loop, and a chooser closed without a choice gives the
                // empty result the case expects.
                form->reject(); // closed without a choice
            }
        });
        EXPECT_EQ(f.r.DefRaporBul(f.list(c.lines), def, c.design), c.result);
        // Lets a timer that has not fired yet run now, while the variable it refers to still
        // exists.
        QCoreApplication::processEvents();
        EXPECT_EQ(shown, c.chooser) << "the chooser opens only when printing";
        EXPECT_TRUE(f.messages.isEmpty());
        if (c.chooser) {
            // Opening the chooser leaves the list file's path on the component.
            EXPECT_EQ(f.r.PrintingReportSettingFile, f.dir.filePath("faturayeni.ini"));
        }
    }
    Fixture f;
    EXPECT_EQ(f.r.DefRaporBul(f.dir.filePath("yok.ini"), def, false), def) << "a missing list file";
}

TEST(ZtRapor, DefPrinterBulAndDefKopyaBul) {
    const QString rep = QStringLiteral("/r/b.zrp"), other = QStringLiteral("/r/c.zrp");
    // A report's own keys end in a hash of its path, so two reports in one list can each have a
    // printer and a copy count.
    const QString h = RaporHash(rep), ho = RaporHash(other);
    struct Case {
        const char* name;
        QStringList lines;
        int current;
        int printer;
        int copies;
    };
    // The report's own key comes first, then the list's, then the current printer or one copy.
    // With PRINTER=Etiket and Nokta under the report's own key the result is index 1; COPY=3
    // likewise gives way to 2. Names match without regard to case, so "etiket" finds index 2.
    const Case cases[] = {
        {"empty values are ignored", {"[*]PRINTER=", "[*]COPY="}, 1, 1, 1},
        {"the list's printer", {"[*]PRINTER=etiket", "[*]COPY=3"}, -1, 2, 3},
        {"the report's own keys win", {"[*]PRINTER=Etiket", "[*]PRINTER_" + h + "=Nokta", "[*]COPY=3",
                                       "[*]COPY_" + h + "=2"}, -1, 1, 2},
        {"another report's keys do nothing", {"[*]PRINTER_" + ho + "=Nokta", "[*]COPY_" + ho + "=5"}, 0, 0, 1},
        {"a printer not installed falls back", {"[*]PRINTER=Yok"}, 2, 2, 1},
        {"copies that are no number give 1", {"[*]COPY=iki"}, -1, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // Set after the fixture has installed the printers the index refers to. -1 stands for no
        // current printer and comes back unchanged when the list names none.
        pp::SetCurrentIndex(c.current);
        // The lookups take the report from this field, not from an argument, so it has to be set
        // before them.
        f.r.PrintingReportFile = rep;
        const QString file = f.list(c.lines);
        EXPECT_EQ(f.r.DefPrinterBul(file), c.printer);
        EXPECT_EQ(f.r.DefKopyaBul(file), c.copies);
    }
    // A missing list file behaves like an empty one: the current printer and one copy.
    Fixture f;
    pp::SetCurrentIndex(2);
    EXPECT_EQ(f.r.DefPrinterBul(f.dir.filePath("yok.ini")), 2);
    EXPECT_EQ(f.r.DefKopyaBul(f.dir.filePath("yok.ini")), 1);
}

namespace {
// Logs two entries per call, the file and the parameters joined with semicolons. It also checks
// that the component names it as the open designer while the call runs.
struct FakeDesigner : IRaporDizayner {
    QStringList* log;
    explicit FakeDesigner(QStringList* l) : log(l) {}
    void Dizayn(TZtRapor& r, const QString& d) override {
        *log << d << r.ParametreList.join(QLatin1Char(';'));
        EXPECT_EQ(r.DizaynForm(), this);
    }
    QString AktifDosya() const override { return {}; }
};
// Logs one entry per call, the file. Tests that count the log depend on this difference from the
// other designer.
struct FakeTemplateDesigner : ISablonDizayner {
    QStringList* log;
    explicit FakeTemplateDesigner(QStringList* l) : log(l) {}
    void Goster(TZtRapor&, const QString& d) override { *log << d; }
};

// A form with three kinds of field: a plain edit, a password and an empty date. The Q_OBJECT macro
// in a source file is the reason for the moc include further down.
class OrderForm : public QDialog {
    Q_OBJECT
public:
    OrderForm() {
        setObjectName(QStringLiteral("OrderForm"));
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("Musteri"));
        e->setText(QStringLiteral("Ayşe"));
        // The dynamic property carries the caption shown to the designer. Of the three fields this
        // one alone has it, and it alone appears in the parameter list.
        e->setProperty("F_ZtRaporText", QStringLiteral("Müşteri"));
        auto* p = new QLineEdit(this);
        p->setObjectName(QStringLiteral("Sifre"));
        p->setEchoMode(QLineEdit::Password);
        p->setText(QStringLiteral("gizli"));
        auto* d = new TZtFiltreDateEdit(this);
        d->setObjectName(QStringLiteral("Tarih"));
        d->SetDate({});
    }
};
} // namespace

TEST(ZtRapor, DizaynGoesToTheRightDesigner) {
    Fixture f;
    QStringList log;
    // Nothing is registered yet, so each of the three calls ends in a message instead of a
    // designer.
    f.r.Dizayn(QStringLiteral("/r/etiket.prn"));
    f.r.Dizayn(QStringLiteral("/r/mektup.doc"));
    f.r.Dizayn(QStringLiteral("/r/fatura"));
    ASSERT_EQ(f.messages.size(), 3);
    EXPECT_EQ(f.messages[0], QStringLiteral("Bilgi:prn uzantılı dosyalar için tasarım özelliği yoktur."));
    int templates = 0;
    Kayit().SablonDizayner = [&] {
        ++templates;
        return std::make_unique<FakeTemplateDesigner>(&log);
    };
    Kayit().Dizayner = [&] { return std::make_unique<FakeDesigner>(&log); };
    f.r.Dizayn(QStringLiteral("/r/mektup.doc"));
    f.r.Dizayn(QStringLiteral("/r/yazi.odt"));
    // The factory is called for the first document and its designer kept, so the .odt file goes to
    // the same object. The counter would be 2 if each call made a new one.
    EXPECT_EQ(templates, 1) << "one template designer per run of the program";
    OrderForm form;
    TZtRapor::Formlar = [&] { return QList<QWidget*>{&form}; };
    f.r.ParametreList = {QStringLiteral("PAKETTOPLAMI|Paket Toplamı")};
    f.r.Dizayn(QStringLiteral("/r/fatura"));
    // The fixture does not clear this hook, and it refers to a form that lives only as long as
    // this test.
    TZtRapor::Formlar = nullptr;
    // Two template calls with one entry each, then one report call with two.
    ASSERT_EQ(log.size(), 4);
    EXPECT_EQ(log[2], QStringLiteral("/r/fatura"));
    // Form fields are added after the caller's own parameters, as #Form.Field|Caption.
    EXPECT_EQ(log[3], QStringLiteral("PAKETTOPLAMI|Paket Toplamı;#OrderForm.Musteri|Müşteri"));
    // The form fields were added for the duration of the call; the caller's list is back as it
    // was, and no designer is named as open any more.
    EXPECT_EQ(f.r.ParametreList, QStringList{QStringLiteral("PAKETTOPLAMI|Paket Toplamı")});
    EXPECT_EQ(f.r.DizaynForm(), nullptr);
}

TEST(ZtRapor, FormParameters) {
    Fixture f;
    OrderForm form;
    TZtRapor::Formlar = [&] { return QList<QWidget*>{&form}; };
    // Answers parameters that are not form fields. It leaves the value alone for a name it does
    // not know, so BILINMEYEN stays empty.
    f.r.OnGetParam = [](TZtRapor&, QObject*&, const QString& p, QString& v) {
        if (p == QLatin1String("MUSTERI")) v = QStringLiteral("Paket");
    };
    struct Case {
        QString param, value;
    };
    // A name with # that gives no usable text becomes a single space, not an empty string: a
    // password is never handed out, and an empty date, a missing field and a missing form are
    // treated the same way.
    for (const Case& c : {Case{"#OrderForm.Musteri", "Ayşe"}, Case{"#OrderForm.Sifre", " "},
                          Case{"#OrderForm.Tarih", " "}, Case{"#OrderForm.Yok", " "}, Case{"#BaskaForm.Musteri", " "},
                          Case{"MUSTERI", "Paket"}, Case{"BILINMEYEN", ""}}) {
        QObject* comp = nullptr;
        QString v;
        f.r.DoGetParam(comp, c.param, v);
        EXPECT_EQ(v, c.value) << c.param.toStdString();
    }
    auto* d = form.findChild<TZtFiltreDateEdit*>(QStringLiteral("Tarih"));
    d->SetDate(QDate(2024, 3, 5));
    QObject* comp = nullptr;
    QString v;
    f.r.DoGetParam(comp, QStringLiteral("#OrderForm.Tarih"), v);
    // With a date set, the parameter is the text as the edit shows it, so the test does not fix a
    // date format.
    EXPECT_EQ(v, d->text());
    EXPECT_NE(v, QStringLiteral(" "));
    TZtRapor::Formlar = nullptr;
}

// The designer's form parameters come from the form under the report list
// when the list's "Tasarla" starts it, from the first form otherwise.
TEST(ZtRapor, TheDesignersFormParametersComeFromTheFormUnderTheReportList) {
    Fixture f;
    QStringList log;
    Kayit().Dizayner = [&] { return std::make_unique<FakeDesigner>(&log); };
    OrderForm form;
    QWidget other;
    // Constructed but not shown; its place in the list of forms is what the cases vary.
    TRaporSecF chooser(&f.r, false);
    // A report list in first place is skipped and the next form used. Another form in first place
    // is taken as it is: it has no captioned field, so the result is empty although the order form
    // follows.
    const struct {
        const char* name;
        QList<QWidget*> forms;
        QString params;
    } cases[] = {
        {"the list first: the second form", {&chooser, &form}, QStringLiteral("#OrderForm.Musteri|Müşteri")},
        {"the order form first", {&form, &chooser}, QStringLiteral("#OrderForm.Musteri|Müşteri")},
        {"another form first", {&other, &form}, QString()},
    };
    for (const auto& c : cases) {
        log.clear();
        TZtRapor::Formlar = [&] { return c.forms; };
        f.r.Dizayn(QStringLiteral("/r/fatura.zrp"));
        ASSERT_EQ(log.size(), 2) << c.name;
        EXPECT_EQ(log[1], c.params) << c.name;
    }
    // With the hook gone the component has to find the open forms by itself, which is why the
    // order form is really shown and activated below.
    TZtRapor::Formlar = nullptr;

    // as a user starts it: the order form open, the report list over it, "Tasarla"
    log.clear();
    const QString list = f.list({QStringLiteral("[def]/r/fatura.zrp|Fatura")});
    form.show();
    form.activateWindow();
    QApplication::processEvents();
    // Queued before Ayarla, which blocks in the report list until the dialog is closed. The click
    // runs the designer at once, so the log is complete before reject ends the dialog.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TRaporSecF*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->ListViewRaporlar->setCurrentItem(d->ListViewRaporlar->topLevelItem(0));
        d->ButtonTasarla->click();
        d->reject();
    });
    f.r.Ayarla(list, QString(), true);
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[1], QStringLiteral("#OrderForm.Musteri|Müşteri"));
    // The parameters taken from the form do not stay on the component.
    EXPECT_TRUE(f.r.ParametreList.isEmpty());
}

#include "ZtRaporTest.moc"

namespace {
// A script engine that logs what reaches it and answers with a marker dataset.
struct LoggingScript : IRaporBetik {
    // Log and marker belong to the test. The marker's address is what the checks compare, so a
    // result equal to it shows that the call reached the engine and its answer came back
    // unchanged.
    QStringList* log;
    db::DataSet* marker;
    LoggingScript(QStringList* l, db::DataSet* m) : log(l), marker(m) {}
    bool CompileScript(TZtRapor&, const QString& s) override {
        *log << "compile " + s;
        // The source "bozuk" stands for one that does not compile.
        return s != "bozuk";
    }
    bool HasProc(const QString&) const override { return false; }
    void StartScript() override {}
    void EndScript() override {}
    void ReportBeforePrint(report::PageReport*, bool&) override {}
    db::DataSet* DynamicDatasetAdd(TZtRapor&, const QString& a, const QString& n, const QString& s,
                                   const QString& m) override {
        *log << QStringList{"add", a, n, s, m}.join(' ');
        return marker;
    }
    db::DataSet* DynamicDatasetOpen(TZtRapor&, const QString& a, const QString& n, const QString& s,
                                    const QString& m) override {
        *log << QStringList{"open", a, n, s, m}.join(' ');
        return marker;
    }
    db::DataSet* DynamicDatasetFind(const QString& n) override {
        *log << "find " + n;
        return marker;
    }
    void DynamicDatasetListClear() override { *log << "clear"; }
    db::DataSet* InternalGetDataSet(const QString& n) override {
        *log << "get " + n;
        return marker;
    }
    db::DataSet* InternalQuery(const QString& s, const QString& c) override {
        *log << "query " + s + " " + c;
        return marker;
    }
    void PSScriptCompImport() override { *log << "compimport"; }
    void PSScriptExecImport() override { *log << "execimport"; }
    void PSScriptCompile() override { *log << "oncompile"; }
    void PSScriptExecute() override { *log << "onexecute"; }
};
} // namespace

// The component's script and dynamic-dataset members reach the registered
// engine; without one no script runs and no dynamic dataset exists.
TEST(ZtRapor, ScriptMembersGoThroughTheRegisteredEngine) {
    // Declared before the components, so it is destroyed after them.
    db::MemDataSet marker;
    {
        // No engine is registered in this block: compiling fails, the dataset calls give null, and
        // the calls without a result must simply return.
        TZtRapor bare;
        EXPECT_FALSE(bare.CompileScript("begin end."));
        bare.ScriptCompile = false;
        EXPECT_TRUE(bare.CompileScript("begin end.")) << "compiling switched off counts as done";
        EXPECT_EQ(bare.DynamicDatasetAdd("1", "A", "SELECT 1", ""), nullptr);
        EXPECT_EQ(bare.DynamicDatasetOpen("1", "A", "SELECT 1", ""), nullptr);
        EXPECT_EQ(bare.DynamicDatasetFind("A"), nullptr);
        EXPECT_EQ(bare.InternalGetDataSet("A"), nullptr);
        EXPECT_EQ(bare.InternalQuery("SELECT 1", "Lumora_DB"), nullptr);
        bare.DynamicDatasetListClear();
        bare.PSScriptCompImport();
    }
    QStringList log;
    // Registered before the component is created, because creation may already talk to the engine.
    Kayit().Betik = [&] { return std::make_unique<LoggingScript>(&log, &marker); };
    {
        TZtRapor r;
        log.clear(); // what the component does on its own at creation
        EXPECT_TRUE(r.CompileScript("begin end."));
        EXPECT_FALSE(r.CompileScript("bozuk"));
        EXPECT_EQ(r.DynamicDatasetAdd("1", "Alt", "SELECT 1", "SIPARIS"), &marker);
        EXPECT_EQ(r.DynamicDatasetOpen("2", "Alt", "SELECT 2", "SIPARIS"), &marker);
        EXPECT_EQ(r.DynamicDatasetFind("Alt"), &marker);
        EXPECT_EQ(r.InternalGetDataSet("CARI"), &marker);
        EXPECT_EQ(r.InternalQuery("SELECT 3", "Lumora_DB"), &marker);
        r.PSScriptCompImport();
        r.PSScriptExecImport();
        r.PSScriptCompile();
        r.PSScriptExecute();
        r.DynamicDatasetListClear();
        // With compiling switched off even the source that does not compile counts as done, and
        // the expected log shows that the engine was not asked: nothing follows "clear".
        r.ScriptCompile = false;
        EXPECT_TRUE(r.CompileScript("bozuk"));
        EXPECT_EQ(log, (QStringList{"compile begin end.", "compile bozuk", "add 1 Alt SELECT 1 SIPARIS",
                                    "open 2 Alt SELECT 2 SIPARIS", "find Alt", "get CARI", "query SELECT 3 Lumora_DB",
                                    "compimport", "execimport", "oncompile", "onexecute", "clear"}));
    }
    // There is no fixture here, so the register, whose factory refers to locals of this test, is
    // emptied by hand.
    Kayit() = Kayitlar{};
}
