// Report scripts on the report component over a real year database: the
// kept procedures, GetDataSet and Query (read-only, refusals), the messages
// of failing scripts, the folder guard of file routines and the dynamic
// datasets of sub-detail bands.
#include "reporting/script/ZtRaporBetik.h"

#include "core/data/ZtAdQuery.h"
#include "platform/db/Error.h"
#include "platform/db/MemDataSet.h"
#include "platform/print/Printers.h"
#include "platform/report/BandReport.h"
#include "platform/report/ReportOutput.h"
#include "platform/script/ScriptEngine.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/DizaynPreviewU.h"
#include "reporting/engine/ZrpDosya.h"
#include "tests/platform/report/PdfText.h"
#include "tests/reporting/engine/NesneYap.h"
#include "tests/support/GenelDbTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace rapor;

namespace {

// Fixture for the script tests. A script hands results to the test through Out, which fills out,
// and its error messages land in gosterilen. The product table always starts with three rows, so a
// test can prove that nothing was deleted by counting them again. betik is driven directly
// together with rapor; tests that need a whole report run make their own component with
// calisanRapor.
class RaporBetik : public testdb::GenelDbTest {
protected:
    void SetUp() override {
        GenelDbTest::SetUp();
        calistir(QStringLiteral("CREATE TABLE T_URUN (KOD INTEGER NOT NULL PRIMARY KEY, ADI VARCHAR(40), MIKTAR DOUBLE PRECISION)"));
        // Two ways to delete through a procedure. T_SIL returns nothing and needs EXECUTE
        // PROCEDURE. T_SECSIL hands back a row with SUSPEND, so it can stand in the FROM of a
        // plain SELECT, where the wording of the statement gives no hint of the delete.
        calistir(QStringLiteral("CREATE PROCEDURE T_SIL AS BEGIN DELETE FROM T_URUN; END"));
        calistir(QStringLiteral("CREATE PROCEDURE T_SECSIL RETURNS (N INTEGER) AS BEGIN DELETE FROM T_URUN; N = 1; SUSPEND; END"));
        satirYaz(QStringLiteral("T_URUN"), {"KOD", "ADI", "MIKTAR"}, {1, QString::fromUtf8("Çay"), 2.5}, {});
        // The apostrophe in this name is needed later, where a field value is put between quotes
        // in an SQL text.
        satirYaz(QStringLiteral("T_URUN"), {"KOD", "ADI", "MIKTAR"}, {2, QStringLiteral("O'Neil Kahve"), 4}, {});
        satirYaz(QStringLiteral("T_URUN"), {"KOD", "ADI", "MIKTAR"}, {3, QStringLiteral("Su"), 10}, {});
        rapor.ZtGenel = &genel;
        // This hook and the next are static and hold this fixture's address. TearDown sets both to
        // null, otherwise a later message or connection lookup would call into a fixture that is
        // gone.
        TZtRapor::MesajGoster = [this](const QString& m, const QString&) { gosterilen << m; };
        // One connection name is known. For another name the lookup gives null, and Query then
        // returns nil to the script instead of raising an error.
        TZtRaporBetik::BaglantiBul = [this](const QString& n) -> TZtAdConnection* {
            return n == QLatin1String("Lumora_DB") ? &g->Lumora_DB : nullptr;
        };
        // Out stores the text that the script engine makes of a value, so expectations follow its
        // formatting: 16.5 is compared as "16,5" and a Boolean as "True" or "False".
        betik.PSScript().addFunction(QStringLiteral("procedure Out(const V: Variant);"), [this](pscript::Engine&, pscript::Value* const* a, int) {
            out << pscript::toStr(*a[0]);
            return pscript::Value();
        });
        // The list is opened without rows; a test appends what it needs before its script or
        // report runs.
        liste.addField("KOD", db::FieldType::Integer);
        liste.addField("ADI", db::FieldType::String, 40);
        liste.open();
        // For an unknown name d is left as it came in, which is how GetDataSet('YOK') ends up as
        // nil in a script.
        rapor.OnGetDataSet = [this](TZtRapor&, const QString& n, db::DataSet*& d) {
            if (n == QLatin1String("LISTE")) d = &liste;
        };
    }
    void TearDown() override {
        // The dynamic datasets work on the connection of the base fixture, so they are dropped
        // before the base TearDown runs.
        betik.DynamicDatasetListClear();
        TZtRapor::MesajGoster = nullptr;
        TZtRaporBetik::BaglantiBul = nullptr;
        GenelDbTest::TearDown();
    }
    // True as soon as one of the three procedures is kept; the tests use it negated, to show that
    // a script left none of them behind.
    bool HasProcAny() const {
        return betik.HasProc(QStringLiteral("StartScript")) || betik.HasProc(QStringLiteral("ReportBeforePrint")) ||
               betik.HasProc(QStringLiteral("EndScript"));
    }
    // Compiles the script and also runs its main block, so false can mean a compile error or a run
    // error. Both lists are emptied first, so what a test reads afterwards belongs to this script.
    // A test that calls a kept procedure later has to clear them itself.
    bool derle(const QString& s) {
        out.clear();
        gosterilen.clear();
        return betik.CompileScript(rapor, s);
    }
    // A component with the registered engine, as the program makes it; Out writes into Son.
    std::unique_ptr<TZtRapor> calisanRapor(QStringList& Son) {
        // The registration is global, and the component picks up its engine while it is
        // constructed. It is therefore set just before make_unique and cleared right after, so
        // that a component made later in the process does not get a script engine unasked.
        Kayit().Betik = nullptr;
        RaporBetikKaydet();
        auto r = std::make_unique<TZtRapor>();
        Kayit().Betik = nullptr;
        r->ZtGenel = &genel;
        // Takes the handler that rapor has at this moment. A test with its own datasets must set
        // rapor.OnGetDataSet before it calls this function.
        r->OnGetDataSet = rapor.OnGetDataSet;
        // The cast relies on the registration above, which makes the engine a TZtRaporBetik. The
        // lambda keeps a reference to Son, so the caller's list must live as long as the returned
        // component; the tests declare it first for that reason.
        if (auto* b = static_cast<TZtRaporBetik*>(r->PSScript()))
            b->PSScript().addFunction(QStringLiteral("procedure Out(const V: Variant);"), [&Son](pscript::Engine&, pscript::Value* const* a, int) {
                Son << pscript::toStr(*a[0]);
                return pscript::Value();
            });
        return r;
    }
    TZtRapor rapor;
    TZtRaporBetik betik;
    db::MemDataSet liste;
    QStringList out, gosterilen;
};

} // namespace

// Reads the same kind of loop over an SQL query and over a dataset of the program. The query is at
// its first row when it is returned, while the program's dataset is moved there with First because
// its position is whatever was left.
TEST_F(RaporBetik, QueryAndGetDataSetRowsInALoop) {
    liste.appendRecord({7, QStringLiteral("yedi")});
    liste.appendRecord({8, QStringLiteral("sekiz")});
    ASSERT_TRUE(derle(QStringLiteral(
        "var q: TDataSet; t: Extended;\n"
        "begin\n"
        "  q := Query('SELECT KOD, ADI, MIKTAR FROM T_URUN ORDER BY KOD', 'Lumora_DB');\n"
        "  t := 0;\n"
        "  while not q.Eof do begin Out(q.FieldByName('ADI').AsString); t := t + q.FieldByName('MIKTAR').AsFloat; q.Next; end;\n"
        "  Out(t); Out(q.RecordCount); q.Free;\n"
        "  q := GetDataSet('LISTE'); q.First;\n"
        "  while not q.Eof do begin Out(q.FieldByName('KOD').AsInteger * 2); q.Next; end;\n"
        "  Out(Assigned(GetDataSet('YOK')));\n"
        "end.")))
        << gosterilen.join('\n').toStdString();
    // The total is 2.5 + 4 + 10 = 16.5, followed by the row count 3. The list gives 7 * 2 = 14 and
    // 8 * 2 = 16, and the unknown name gives False.
    EXPECT_EQ(out, QStringList({QString::fromUtf8("Çay"), QStringLiteral("O'Neil Kahve"), QStringLiteral("Su"), QStringLiteral("16,5"),
                                QStringLiteral("3"), QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("False")}));
}

// There are two ways to be turned down. A statement with an upper-case DELETE or UPDATE in its
// text gives nil and the script goes on, and this holds for UPDATED_AT in a SELECT too. What gets
// past that check fails while it runs, with a message. The row count is tested after both.
TEST_F(RaporBetik, QueryRefusesWritesAndRunsReadOnly) {
    struct C {
        const char* sql;
        const char* expect; // "nil", or the start of the run error
    } cases[] = {
        {"DELETE FROM T_URUN", "nil"},
        {"SELECT 1 AS UPDATED_AT FROM RDB$DATABASE", "nil"},
        {"SELECT N FROM T_SECSIL", "RUN"},
        {"delete from T_URUN", "RUN"},
        {"update T_URUN set MIKTAR = 0", "RUN"},
        {"EXECUTE PROCEDURE T_SIL", "RUN"},
        {"drop table T_URUN", "RUN"},
    };
    for (const C& c : cases) {
        // The script is kept on one line so that the position in the message is known: "var q:
        // TDataSet; " takes 17 characters and "begin q := " another 11, which puts the call of
        // Query at column 29.
        const bool ok = derle(QStringLiteral("var q: TDataSet; begin q := Query('%1', 'Lumora_DB'); Out(Assigned(q)); end.")
                                  .arg(QString::fromLatin1(c.sql)));
        if (QLatin1String(c.expect) == QLatin1String("nil")) {
            EXPECT_TRUE(ok) << c.sql;
            EXPECT_EQ(out, QStringList({QStringLiteral("False")})) << c.sql;
        } else {
            EXPECT_FALSE(ok) << c.sql;
            // Stops the test before gosterilen[0] is read from an empty list, and shows that one
            // failing statement gives one message.
            ASSERT_EQ(gosterilen.size(), 1) << c.sql;
            EXPECT_TRUE(gosterilen[0].endsWith(QStringLiteral(" (satır 1, sütun 29)"))) << gosterilen[0].toStdString();
        }
        // Holds for either outcome: the lower-case delete, the two procedures and the drop must
        // leave the three rows in the table.
        EXPECT_EQ(sayi(QStringLiteral("T_URUN")), 3) << c.sql;
    }
    // a field of a freed query reads as freed
    EXPECT_FALSE(derle(QStringLiteral("var q: TDataSet; f: TField;\nbegin\n  q := Query('SELECT ADI FROM T_URUN', 'Lumora_DB');\n"
                                      "  f := q.FieldByName('ADI'); q.Free;\n  Out(f.AsString);\nend.")));
    EXPECT_EQ(gosterilen, QStringList({QString::fromUtf8("Nesne serbest bırakılmış: TStringField (satır 5, sütun 9)")}));
    // Names that BaglantiBul does not resolve give nil without an error, so the script can test
    // with Assigned.
    EXPECT_TRUE(derle(QStringLiteral("begin Out(Assigned(Query('SELECT 1 FROM RDB$DATABASE', 'Bilinmeyen_DB'))); Out(Assigned(Query('SELECT 1 FROM RDB$DATABASE', ''))); end.")));
    EXPECT_EQ(out, QStringList({QStringLiteral("False"), QStringLiteral("False")}));
}

// Compile errors and run errors look different. The first carry a prefix and a position as
// (line:column), the second end with the position in words. Several checks below rely on this to
// tell at which stage a script failed.
TEST_F(RaporBetik, CompileAndRunFailuresShowTheirMessage) {
    EXPECT_FALSE(derle(QStringLiteral("begin\n  Out(Yok);\nend.")));
    EXPECT_EQ(gosterilen, QStringList({QString::fromUtf8("\nDerlenen : [Hata] (2:7): Bilinmeyen tanımlayıcı: 'Yok'")}));
    EXPECT_FALSE(HasProcAny());
    EXPECT_FALSE(derle(QStringLiteral("var i: Integer;\nbegin\n  i := 0;\n  Out(1 div i);\nend.")));
    // The position is that of the operator: in "  Out(1 div i);" the word div starts at column 9.
    EXPECT_EQ(gosterilen, QStringList({QString::fromUtf8("Sıfıra bölme (satır 4, sütun 9)")}));
    // FindComponent is unknown without a run-time form; COM objects are not offered
    EXPECT_FALSE(derle(QStringLiteral("begin FindComponent('QRLabel1'); end.")));
    EXPECT_FALSE(derle(QStringLiteral("var v: Variant; begin v := CreateOleObject('Word.Application'); end.")));
    EXPECT_TRUE(gosterilen.value(0).contains(QStringLiteral("'CreateOleObject'")));
    // Self is the report component: what it lacks is an error naming it
    EXPECT_FALSE(derle(QStringLiteral("begin Out(Self.Caption); end.")));
    // In "begin Out(Self.Caption)" the member starts at column 16. Self itself is known to the
    // script, so the message speaks of the missing member and not of an unknown name.
    EXPECT_TRUE(gosterilen.value(0).contains(QStringLiteral("Self bu üyeye sahip değil: Caption (satır 1, sütun 16)")))
        << gosterilen.value(0).toStdString();
    EXPECT_FALSE(derle(QStringLiteral("begin Out(Self.Name); end.")));
    EXPECT_TRUE(gosterilen.value(0).startsWith(QStringLiteral("Self bu üyeye sahip değil: Name"))) << gosterilen.value(0).toStdString();
}

// Follows the life of the kept procedures. The main block runs once during CompileScript;
// StartScript, ReportBeforePrint and EndScript wait until they are called and share the script's
// global variables, here n. A later compile replaces them, even with an empty text, but not while
// compiling is switched off.
TEST_F(RaporBetik, KeptProceduresAndTheStopFlag) {
    ASSERT_TRUE(derle(QStringLiteral("var n: Integer;\n"
                                     "procedure StartScript; begin n := 10; Out('start'); end;\n"
                                     "procedure ReportBeforePrint(Sender: TCustomQuickRep; var PrintReport: Boolean);\n"
                                     "begin Out(Sender.ReportTitle); PrintReport := n > 10; Inc(n); end;\n"
                                     "procedure EndScript; begin Out('end'); end;\n"
                                     "begin Out('main'); end.")));
    EXPECT_TRUE(betik.HasProc(QStringLiteral("StartScript")) && betik.HasProc(QStringLiteral("ReportBeforePrint")) &&
                betik.HasProc(QStringLiteral("EndScript")));
    report::PageReport r;
    r.Title = QStringLiteral("Liste");
    // StartScript sets n to 10. The first ReportBeforePrint compares 10 > 10 and answers False,
    // then raises n to 11; the second compares 11 > 10 and answers True.
    betik.StartScript();
    // The flag is given the opposite of the expected answer before each call, so a script value
    // that did not come back through the var parameter would be noticed.
    bool go = true;
    betik.ReportBeforePrint(&r, go);
    EXPECT_FALSE(go);
    go = true;
    betik.ReportBeforePrint(&r, go);
    EXPECT_TRUE(go);
    betik.EndScript();
    // "Liste" comes twice because the Sender of both calls is r, whose Title the script reads as
    // ReportTitle.
    EXPECT_EQ(out, QStringList({QStringLiteral("main"), QStringLiteral("start"), QStringLiteral("Liste"), QStringLiteral("Liste"),
                                QStringLiteral("end")}));
    // a main block only: nothing kept; no text: nothing kept either
    ASSERT_TRUE(derle(QStringLiteral("begin Out(1); end.")));
    EXPECT_FALSE(HasProcAny());
    // Keeps a StartScript first, so that the empty text after it has something to remove.
    ASSERT_TRUE(derle(QStringLiteral("procedure StartScript; begin end; begin end.")));
    ASSERT_TRUE(derle(QString()));
    EXPECT_FALSE(HasProcAny());
    // switched off: compiles nothing and keeps what it had
    ASSERT_TRUE(derle(QStringLiteral("procedure StartScript; begin end; begin end.")));
    rapor.ScriptCompile = false;
    // The text is no script at all. True is returned because it is not looked at, and the
    // procedure of the compile before is still there.
    EXPECT_TRUE(derle(QStringLiteral("bozuk")));
    EXPECT_TRUE(betik.HasProc(QStringLiteral("StartScript")));
}

// A script may touch files in the allowed folders, and the temporary folder of genel is one of
// them. The file to be deleted lies in a folder of its own outside them and must exist after each
// attempt.
TEST_F(RaporBetik, FileRoutinesReachOnlyTheThreeFolders) {
    QTemporaryDir disari;
    const QString kurban = disari.filePath(QStringLiteral("kurban.txt"));
    QFile f(kurban);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    const QString temp = genel.TempDizini();
    QDir().mkpath(temp);
    // through "..": from the temporary folder up and out
    QString updots = temp;
    // Adds one ".." more than the path has slashes: "/tmp/a" has two and gets three. Going up from
    // the root stays at the root, so the result followed by the full path of the file leads to
    // that file, although the text begins with the allowed folder.
    for (int i = 0; i < temp.count(QLatin1Char('/')) + 1; ++i) updots += QStringLiteral("/..");
    for (const QString& p : {kurban, updots + kurban}) {
        EXPECT_FALSE(derle(QStringLiteral("begin DeleteFile('%1'); end.").arg(p)));
        EXPECT_TRUE(gosterilen.value(0).startsWith(QStringLiteral("Betik bu klasöre erişemez: "))) << gosterilen.value(0).toStdString();
        // The message alone would not prove that the file was spared, so its existence is checked
        // as well.
        EXPECT_TRUE(QFile::exists(kurban));
    }
    EXPECT_FALSE(derle(QStringLiteral("begin ShellExec('rm', '-rf /'); end.")));
    const QString ici = QDir(temp).filePath(QStringLiteral("betik.txt"));
    // Inside the folder the routines do their work and give true answers: the directory exists,
    // hence True, and betik.txt was never written, hence False.
    ASSERT_TRUE(derle(QStringLiteral("begin Out(ForceDirectories('%1')); Out(FileExists('%2')); end.").arg(temp, ici)))
        << gosterilen.join('\n').toStdString();
    EXPECT_EQ(out, QStringList({QStringLiteral("True"), QStringLiteral("False")}));
}

// Runs the stream classes, the input dialogs and the refusals in one test. A string stream is
// written to a file and the file is read back, so the bytes are compared in the script and once
// more from outside through QFile.
TEST_F(RaporBetik, StreamsInputDialogsAndTheMembersSelfLacks) {
    QTemporaryDir disari;
    const QString temp = genel.TempDizini();
    QDir().mkpath(temp);
    const QString ici = QDir(temp).filePath(QStringLiteral("akis.txt"));
    QStringList sorulan;
    // Plays the user. It records title, question and preset value, then answers "girilen". The
    // preset value "iptal" stands for a cancelled dialog: false is returned and the value stays as
    // it was.
    genel.OnInputQuery = [&](const QString& baslik, const QString& soru, QString& deger) {
        sorulan << baslik + QLatin1Char('/') + soru + QLatin1Char('/') + deger;
        if (deger == QLatin1String("iptal")) return false;
        deger = QStringLiteral("girilen");
        return true;
    };
    // Position is moved to the end before WriteString, otherwise the second text would overwrite
    // the first. CopyFrom with count 0 copies the whole stream from its start, although the
    // position is at the end by then; the file content further down confirms it.
    ASSERT_TRUE(derle(QStringLiteral(
        "var s: TStringStream; f: TFileStream; m: TMemoryStream; v: string;\n"
        "begin\n"
        "  s := TStringStream.Create('Çay '); s.Position := s.Size; s.WriteString('şeker'); Out(s.DataString); Out(s.Size);\n"
        "  f := TFileStream.Create('%1', fmCreate); f.CopyFrom(s, 0); f.Free; s.Free;\n"
        "  m := TMemoryStream.Create; m.LoadFromFile('%1'); Out(m.ReadString(4)); Out(m.Position); m.Free;\n"
        "  Out(InputBox('Başlık', 'Adı?', 'ilk')); Out(InputBox('B', 'S', 'iptal'));\n"
        "  v := 'eski'; Out(InputQuery('B', 'S', v)); Out(v);\n"
        "  v := 'iptal'; Out(InputQuery('B', 'S', v)); Out(v);\n"
        "end.").arg(ici)))
        << gosterilen.join('\n').toStdString();
    // sizes and counts are bytes (UTF-8): "Ç" takes two
    EXPECT_EQ(out, (QStringList{QString::fromUtf8("Çay şeker"), "11", QString::fromUtf8("Çay"), "4", "girilen", "iptal",
                                "True", "girilen", "False", "iptal"}));
    EXPECT_EQ(sorulan.first(), QString::fromUtf8("Başlık/Adı?/ilk"));
    QFile yazilan(ici);
    ASSERT_TRUE(yazilan.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(yazilan.readAll()), QString::fromUtf8("Çay şeker"));
    // a file stream outside the three folders is refused and the file stays
    const QString dis = disari.filePath(QStringLiteral("dis.txt"));
    QFile d(dis);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    d.write("kalsin");
    d.close();
    // fmCreate would empty an existing file on opening. That the old content is still read below
    // shows that the path was checked before the file was touched.
    EXPECT_FALSE(derle(QStringLiteral("var f: TFileStream; begin f := TFileStream.Create('%1', fmCreate); f.Free; end.").arg(dis)));
    EXPECT_TRUE(gosterilen.value(0).startsWith(QStringLiteral("Betik bu klasöre erişemez: "))) << gosterilen.value(0).toStdString();
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    EXPECT_EQ(d.readAll(), QByteArray("kalsin"));
    // Self is the report component: a form's member is an error naming it
    EXPECT_FALSE(derle(QStringLiteral("begin Self.Caption := 'x'; end.")));
    EXPECT_TRUE(gosterilen.value(0).contains(QStringLiteral("Self bu üyeye sahip değil: Caption"))) << gosterilen.value(0).toStdString();
    // the resource stream and COM objects are not there at all
    for (const char* b : {"var r: TResourceStream; begin end.", "var v: Variant; begin v := CreateOleObject('Excel.Application'); end."}) {
        EXPECT_FALSE(derle(QString::fromLatin1(b))) << b;
        EXPECT_TRUE(gosterilen.value(0).contains(QStringLiteral("[Hata] (1:"))) << gosterilen.value(0).toStdString();
    }
}

// A dynamic dataset is found by its name and belongs to a connection given by number, as text.
// Adding makes it, and opens it if its master has a row; opening puts the field values of the
// master into the SQL where GETVALUE stands. The test keeps one dataset and opens it again with
// different texts.
TEST_F(RaporBetik, DynamicDatasetsOnANumberedConnection) {
    // The position in this list gives the number, counted from 1. With a single entry "1" is
    // valid, and the four texts tried below give null.
    rapor.SetAllDbConn({&g->Lumora_DB}, {QStringLiteral("Lumora_DB")});
    // a master without rows: made, not opened
    db::DataSet* d = betik.DynamicDatasetAdd(rapor, QStringLiteral("1"), QString::fromUtf8("Ürünler"),
                                             QStringLiteral("SELECT * FROM T_URUN WHERE KOD = GETVALUE(LISTE.KOD)"), QStringLiteral("LISTE"));
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->active());
    // The search ignores case for Turkish letters too. The component name in the next line is a
    // separate form of the title, in plain upper-case letters: "Ürünler" becomes "URUNLER".
    EXPECT_EQ(betik.DynamicDatasetFind(QString::fromUtf8("ürünler")), d);
    EXPECT_EQ(d->name, QStringLiteral("URUNLER"));
    for (const char* bad : {"0", "2", "x", "-1"})
        EXPECT_EQ(betik.DynamicDatasetAdd(rapor, QString::fromLatin1(bad), QStringLiteral("B"), QStringLiteral("SELECT 1 FROM RDB$DATABASE"), {}), nullptr) << bad;

    // The number 2 goes in without quotes and finds one row. Between quotes a value stays text:
    // the apostrophe in O'Neil matches the stored name, and the value with OR in it matches no
    // name, so 0 rows. Text in a place without quotes is refused. An unknown dataset gives the
    // same replacement on both sides of the comparison, so the condition holds for the three rows.
    struct C {
        QVariant kod;
        QString ad;
        const char* sql;
        int rows; // -1: refused
    } cases[] = {
        {2, QString(), "SELECT * FROM T_URUN WHERE KOD = GETVALUE(LISTE.KOD)", 1},
        {2, QStringLiteral("O'Neil Kahve"), "SELECT * FROM T_URUN WHERE ADI = 'GETVALUE(LISTE.ADI)'", 1},
        {2, QStringLiteral("x' OR '1'='1"), "SELECT * FROM T_URUN WHERE ADI = 'GETVALUE(LISTE.ADI)'", 0},
        {2, QStringLiteral("1 OR 1=1"), "SELECT * FROM T_URUN WHERE KOD = GETVALUE(LISTE.ADI)", -1},
        {2, QString(), "SELECT * FROM T_URUN WHERE 'GETVALUE(YOK.KOD)' = 'GETVALUE(YOK.KOD)'", 3},
    };
    for (const C& c : cases) {
        // Leaves exactly one row, which is then the current one that GETVALUE reads.
        liste.emptyDataSet();
        liste.appendRecord({c.kod, c.ad});
        if (c.rows < 0) {
            // The refusal reaches the C++ caller as an exception, not as a message box text. The
            // case after this one opens the same dataset again, so a refused text does not spoil
            // it.
            EXPECT_THROW(betik.DynamicDatasetOpen(rapor, QStringLiteral("1"), QString::fromUtf8("Ürünler"), QString::fromLatin1(c.sql), {}),
                         db::Error)
                << c.sql;
            continue;
        }
        db::DataSet* q = betik.DynamicDatasetOpen(rapor, QStringLiteral("1"), QString::fromUtf8("Ürünler"), QString::fromLatin1(c.sql), {});
        // Opening reuses the object made by DynamicDatasetAdd. Whoever holds the pointer, such as
        // a band, sees the new rows without being told.
        ASSERT_EQ(q, d);
        EXPECT_EQ(q->recordCount(), c.rows) << c.sql;
    }
    // Opening does not create: a name that was not added gives null.
    EXPECT_EQ(betik.DynamicDatasetOpen(rapor, QStringLiteral("1"), QStringLiteral("Yok"), QStringLiteral("SELECT 1 FROM RDB$DATABASE"), {}), nullptr);
    // a write through a dynamic dataset fails with the server's message; the rows stay
    EXPECT_ANY_THROW(betik.DynamicDatasetOpen(rapor, QStringLiteral("1"), QString::fromUtf8("Ürünler"),
                                              QStringLiteral("EXECUTE PROCEDURE T_SIL"), {}));
    EXPECT_EQ(sayi(QStringLiteral("T_URUN")), 3);
    betik.DynamicDatasetListClear();
    // After the clear d points to a deleted dataset, so the check goes by name and count and does
    // not use the pointer.
    EXPECT_EQ(betik.DynamicDatasetFind(QString::fromUtf8("Ürünler")), nullptr);
    EXPECT_EQ(betik.DynamicDatasetCount(), 0);
}

namespace {

// A list design over LISTE: a title label, a detail band with the name and a
// number label, a summary label, and the report script.
// ikinci: a second report, "Rapor2", with one title label "İkinci rapor".
QString listeTasarimi(const QString& dosya, const QString& betik, bool ikinci = false) {
    using raportest::band;
    using raportest::put;
    // Builds the design in memory and writes it to dosya as a report file, then returns the path
    // so that a call can stand directly where a file name is expected. The component names given
    // here are those the scripts pass to FindComponent.
    Nesneler d;
    auto qr = raportest::obj("TQuickRep", QStringLiteral("Rapor1"), {{"Hint", "DATASET=LISTE"}, {"ReportTitle", "Liste"}});
    // The captions "?", "-" and "yok" are fillers. A test sees by them whether a script changed a
    // label or left it alone.
    put(band(*qr, "TQRBand", QStringLiteral("Baslik"), QStringLiteral("rbTitle")), "TQRLabel", QStringLiteral("Etiket"), 0,
        {{"Caption", "?"}});
    TRaporNesnesi& det = band(*qr, "TQRBand", QStringLiteral("Detay"), QStringLiteral("rbDetail"));
    // A component is bound to data through its Hint: one line names the dataset that OnGetDataSet
    // must supply, the other the field.
    put(det, "TQRDBText", QStringLiteral("Ad"), 0, {{"Hint", "DATASET=LISTE\nDATAFIELD=ADI"}});
    put(det, "TQRLabel", QStringLiteral("Sira"), 80, {{"Caption", "-"}});
    put(band(*qr, "TQRBand", QStringLiteral("Ozet"), QStringLiteral("rbSummary")), "TQRLabel", QStringLiteral("Toplam"), 0,
        {{"Caption", "yok"}});
    d.push_back(std::move(qr));
    if (ikinci) {
        auto r2 = raportest::obj("TQuickRep", QStringLiteral("Rapor2"), {{"ReportTitle", "Ikinci"}});
        put(band(*r2, "TQRBand", QStringLiteral("Baslik2"), QStringLiteral("rbTitle")), "TQRLabel", QStringLiteral("Etiket2"), 0,
            {{"Caption", QString::fromUtf8("İkinci rapor")}});
        d.push_back(std::move(r2));
    }
    // The script travels inside the design, as the lines of a memo named ReportScript. It is
    // stored beside the report and not in it, so one script serves both reports when ikinci is
    // set.
    d.push_back(raportest::obj("TMemo", QStringLiteral("ReportScript"), {{"Lines", betik}}));
    ZrpKaydet(d, dosya);
    return dosya;
}

} // namespace

// The scripts here work on the design objects of an open form and not on a finished report.
// Changes made by a script are read back from the design, and after the form is gone the
// references it kept must fail with a message.
TEST_F(RaporBetik, FindComponentReachesTheDesignOfTheRunTimeFormWhileItExists) {
    // no run-time form: the name is unknown
    EXPECT_FALSE(derle(QStringLiteral("begin FindComponent('Etiket'); end.")));
    EXPECT_TRUE(gosterilen.value(0).contains(QStringLiteral("FindComponent"))) << gosterilen.value(0).toStdString();
    const QString dosya = listeTasarimi(dir.filePath(QStringLiteral("liste.zrp")), QStringLiteral("begin end."));
    {
        // The inner block limits the life of the form. While it exists FindComponent is known to
        // the compiler, so the scripts have to be compiled inside the block.
        TDizaynPreviewF form(&rapor);
        form.LoadReportFile(dosya);
        ASSERT_TRUE(derle(QStringLiteral(
            "var L: TQRLabel;\n"
            "procedure StartScript; begin Out(L.Caption); end;\n"
            "begin\n"
            "  L := TQRLabel(FindComponent('etiket'));\n"
            "  Out(L.Name); Out(L.Caption); L.Caption := 'Yeni'; L.Font.Size := 14; L.Font.Style := [fsBold, fsItalic];\n"
            "  L.Font.Color := clRed; L.Left := 12.5; Out(L.Font.Size); Out(fsItalic in L.Font.Style); Out(L.Width);\n"
            "  Out(Assigned(FindComponent('Yok'))); Out(Assigned(FindComponent('ReportScript')));\n"
            "  Out(TQRBand(FindComponent('Detay')).Height); Out(TQRBand(FindComponent('Detay')).BandType = rbDetail);\n"
            "  Out(TQuickRep(FindComponent('Rapor1')).ReportTitle); Out(FindComponent('Ozet') is TQRCustomBand);\n"
            "  Out(FindComponent('Ad') is TQRCustomLabel); Out(FindComponent('Ad') is TQRCustomBand);\n"
            "end.")))
            << gosterilen.join('\n').toStdString();
        // The name is found without regard to case and printed as the design spells it. The second
        // False shows that the script memo is not offered as a component. The last three values
        // test inheritance: a band is a custom band, and a data text is a custom label but no
        // band.
        EXPECT_EQ(out, QStringList({"Etiket", "?", "14", "True", "60", "False", "False", "8", "True", "Liste", "True", "True", "False"}));
        TRaporNesnesi* e = form.NesneBul(QStringLiteral("Etiket"));
        ASSERT_TRUE(e);
        // The design keeps its properties as text, so the set is stored as "[fsBold,fsItalic]" and
        // clRed as "255", the value of red in the lowest byte.
        EXPECT_EQ(e->Get(QStringLiteral("Caption")), QStringLiteral("Yeni"));
        EXPECT_EQ(e->Get(QStringLiteral("Font.Size")), QStringLiteral("14"));
        EXPECT_EQ(e->Get(QStringLiteral("Font.Style")), QStringLiteral("[fsBold,fsItalic]"));
        EXPECT_EQ(e->Get(QStringLiteral("Font.Color")), QStringLiteral("255"));
        EXPECT_EQ(e->GetDouble(QStringLiteral("Left")), 12.5);
        // what the run has not built yet, and members a report object lacks, are errors naming them
        for (const char* s : {"begin TQuickRep(FindComponent('Rapor1')).Copies := 2; end.|Rapor henüz hazırlanmadı: Copies",
                              "begin TQRLabel(FindComponent('Etiket')).Visible := False; end.|TQRLabel bu üyeye sahip değil: Visible"}) {
            // Each entry holds the script and the expected start of its message, divided by a bar.
            // Copies belongs to a report that has been built, so a main block cannot set it yet;
            // Visible is no member of a label here at all.
            const QStringList p = QString::fromUtf8(s).split('|');
            EXPECT_FALSE(derle(p[0])) << s;
            EXPECT_TRUE(gosterilen.value(0).startsWith(p[1])) << gosterilen.value(0).toStdString();
        }
        // Stores the label in a global variable and keeps StartScript, which needs it. This must
        // be the last compile in the block, because another one would replace the variable and the
        // procedure.
        ASSERT_TRUE(derle(QStringLiteral("var L: TQRLabel;\nprocedure StartScript; begin Out(L.Caption); end;\n"
                                         "begin L := TQRLabel(FindComponent('Etiket')); end.")));
    }
    // the form went: the objects a script kept read as freed
    gosterilen.clear();
    // Called without the form. The kept reference is recognised as freed and gives the class name
    // and the position instead of reading a deleted object.
    betik.StartScript();
    ASSERT_EQ(gosterilen.size(), 1);
    EXPECT_TRUE(gosterilen[0].startsWith(QStringLiteral("Nesne serbest bırakılmış: TQRLabel (satır 2, sütun "))) << gosterilen[0].toStdString();
}

// A complete run through ExportReport. The main block ties procedures to the events of the design;
// during the run StartScript comes first, then ReportBeforePrint, then the page and band events,
// and EndScript last. The same file is exported twice, once stopped and once through to the end.
TEST_F(RaporBetik, BandLabelAndPageEventsRunWithTheReportAndItsStopFlag) {
    QStringList son;
    const std::unique_ptr<TZtRapor> c = calisanRapor(son);
    ASSERT_TRUE(c->PSScript());
    TZtRapor& calisan = *c;
    liste.appendRecord({1, QStringLiteral("Bir")});
    liste.appendRecord({2, QString::fromUtf8("İki")});
    liste.appendRecord({3, QString::fromUtf8("Üç")});
    QDir().mkpath(genel.TempDizini());
    // The presence of this file decides the stop flag: ReportBeforePrint allows printing only if
    // it does not exist. In this way the test controls the script from outside without changing
    // the design. It lies in the temporary folder because FileExists is bound to the allowed
    // folders.
    const QString dur = QDir(genel.TempDizini()).filePath(QStringLiteral("dur"));
    const QString dosya = listeTasarimi(
        dir.filePath(QStringLiteral("olaylar.zrp")),
        QStringLiteral(
            "var n, sayfa: Integer;\n"
            "procedure DetayOnce(Sender: TQRCustomBand; var PrintBand: Boolean);\n"
            "begin PrintBand := GetDataSet('LISTE').FieldByName('KOD').AsInteger <> 2; end;\n"
            "procedure DetaySonra(Sender: TQRCustomBand; BandPrinted: Boolean);\n"
            "begin if BandPrinted then Inc(n); TQRLabel(FindComponent('Toplam')).Caption := 'Satır: ' + IntToStr(n); end;\n"
            "procedure SiraYaz(Sender: TObject; var Value: string); begin Value := '#' + IntToStr(n + 1); end;\n"
            "procedure SayfaBasi(Sender: TCustomQuickRep); begin Inc(sayfa); end;\n"
            "procedure StartScript;\n"
            "begin TQRLabel(FindComponent('Etiket')).Caption := 'Kayıt ' + IntToStr(GetDataSet('LISTE').RecordCount); end;\n"
            "procedure ReportBeforePrint(Sender: TCustomQuickRep; var PrintReport: Boolean);\n"
            "begin PrintReport := not FileExists('%1'); Out(Sender.ReportTitle); end;\n"
            "procedure EndScript; begin Out(sayfa); Out(n); end;\n"
            "begin\n"
            "  TQRBand(FindComponent('Detay')).BeforePrint := DetayOnce;\n"
            "  TQRBand(FindComponent('Detay')).AfterPrint := DetaySonra;\n"
            "  TQRLabel(FindComponent('Sira')).OnPrint := SiraYaz;\n"
            "  TQuickRep(FindComponent('Rapor1')).OnStartPage := SayfaBasi;\n"
            "end.")
            .arg(dur));
    QFile isaret(dur);
    ASSERT_TRUE(isaret.open(QIODevice::WriteOnly));
    isaret.close();
    const QString pdf = dir.filePath(QStringLiteral("olaylar.pdf"));
    calisan.ExportReport(dosya, pdf, QStringLiteral("PDF"));
    // The stopped run leaves no PDF. "Liste" shows that ReportBeforePrint did run, and the missing
    // numbers show that EndScript was not called.
    EXPECT_FALSE(QFile::exists(pdf)) << "the script stopped the run";
    EXPECT_EQ(son, QStringList({"Liste"})) << "no EndScript";
    ASSERT_TRUE(QFile::remove(dur));
    son.clear();
    calisan.ExportReport(dosya, pdf, QStringLiteral("PDF"));
    EXPECT_TRUE(gosterilen.isEmpty()) << gosterilen.join('\n').toStdString();
    // DetayOnce leaves out the row with KOD 2. At the first row n is 0 and SiraYaz writes "#1";
    // the hidden row does not count, so the third row gets "#2". DetaySonra ends with n = 2, which
    // the summary shows as "Satır: 2".
    const QString t = pdftest::pages(pdf).join('\f');
    EXPECT_TRUE(t.contains(QString::fromUtf8("Kayıt 3"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("#1")) && t.contains(QStringLiteral("#2")) && !t.contains(QStringLiteral("#3"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QString::fromUtf8("İki"))) << "the band event left the row out";
    EXPECT_TRUE(t.indexOf(QStringLiteral("Bir")) < t.indexOf(QString::fromUtf8("Üç"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromUtf8("Satır: 2"))) << t.toStdString();
    // After the title come the values of EndScript: one page started and two rows printed.
    EXPECT_EQ(son, QStringList({"Liste", "1", "2"}));

    // a failing event shows its message once; the run goes on
    const QString bozuk = listeTasarimi(dir.filePath(QStringLiteral("bozuk.zrp")), QStringLiteral(
        "procedure DetayOnce(Sender: TQRCustomBand; var PrintBand: Boolean); var z: Integer;\n"
        "begin z := 0; PrintBand := 10 div z = 1; end;\n"
        "begin TQRBand(FindComponent('Detay')).BeforePrint := DetayOnce; end."));
    const QString pdf2 = dir.filePath(QStringLiteral("bozuk.pdf"));
    calisan.ExportReport(bozuk, pdf2, QStringLiteral("PDF"));
    // The event fails for three rows but the message appears once. Column 31 of the second line is
    // the div operator. The rows are printed although the event never managed to set PrintBand.
    ASSERT_EQ(gosterilen.size(), 1) << gosterilen.join('\n').toStdString();
    EXPECT_TRUE(gosterilen[0].endsWith(QStringLiteral(" (satır 2, sütun 31)"))) << gosterilen[0].toStdString();
    EXPECT_TRUE(pdftest::pages(pdf2).join('\f').contains(QString::fromUtf8("İki")));
}

// Page from a script: the main block changes the design, StartScript what the
// run built from it; the PDF's pages follow both.
TEST_F(RaporBetik, PageSettingsFromAScriptReachTheDesignAndTheBuiltReport) {
    // The same property is set at two stages. In the main block R.Page is the page of the design,
    // from which the report is built; in StartScript it is the page of the built report. The
    // landscape setting of the first stage is taken back in the second, and the PDF shows which
    // one counted.
    QStringList son;
    const std::unique_ptr<TZtRapor> c = calisanRapor(son);
    ASSERT_TRUE(c->PSScript());
    TZtRapor& calisan = *c;
    liste.appendRecord({1, QStringLiteral("Bir")});
    const QString dosya = listeTasarimi(
        dir.filePath(QStringLiteral("sayfa.zrp")),
        QStringLiteral("var R: TQuickRep; P: TQRPage;\n"
                       "procedure StartScript; begin R.Page.Orientation := poPortrait; Out(R.Page.Orientation = poPortrait); end;\n"
                       "procedure Sonra; begin Out(P.Width); end;\n"
                       "begin\n"
                       "  R := TQuickRep(FindComponent('Rapor1')); P := R.Page;\n"
                       "  Out(R.Page.PaperSize = A4); Out(R.Page.Width); Out(R.Page.Columns);\n"
                       "  with R.Page do begin PaperSize := A5; Orientation := poLandscape; LeftMargin := 22.5; Columns := 0; end;\n"
                       "  Out(R.Page.LeftMargin); Out(R.Page.Columns); Out(R.Page.Orientation = poLandscape);\n"
                       "end."));
    const QString pdf = dir.filePath(QStringLiteral("sayfa.pdf"));
    calisan.ExportReport(dosya, pdf, QStringLiteral("PDF"));
    EXPECT_TRUE(gosterilen.isEmpty()) << gosterilen.join('\n').toStdString();
    // A4 is 210 mm wide with one column. The margin 22.5 is printed with a comma, and Columns set
    // to 0 reads as 1, the smallest number of columns. The last two values are landscape in the
    // design and portrait in StartScript.
    EXPECT_EQ(son, QStringList({"True", "210", "1", "22,5", "1", "True", "True"}));
    // A5 upright: 148 x 210 mm
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)"))
                                          .match(pdftest::run(QStringLiteral("pdfinfo"), {pdf}));
    ASSERT_TRUE(m.hasMatch());
    // Millimetres become points by dividing by 25.4 and multiplying by 72: 148 mm gives about
    // 419.5 and 210 mm about 595.3. One point of tolerance covers rounding when the PDF is
    // written.
    EXPECT_NEAR(m.captured(1).toDouble(), 148 / 25.4 * 72, 1);
    EXPECT_NEAR(m.captured(2).toDouble(), 210 / 25.4 * 72, 1);
    // the run's form went: the page the script kept reads as freed
    pscript::Engine& e = static_cast<TZtRaporBetik*>(calisan.PSScript())->PSScript();
    // Calling the engine directly returns false and leaves the text in lastErrorText, whereas
    // betik's own StartScript passes its error to the message hook. That is why this check does
    // not look at gosterilen.
    EXPECT_FALSE(e.call(QStringLiteral("Sonra"), {}));
    EXPECT_TRUE(e.lastErrorText().startsWith(QString::fromUtf8("Nesne serbest bırakılmış: "))) << e.lastErrorText().toStdString();
}

// The data helpers over a real query and a memory dataset: column and order
// definitions, parameters, a data source and a link; each goes with its dataset.
TEST_F(RaporBetik, DataHelpersDescribeBindAndLinkTheDatasets) {
    // One script goes through the helper objects in turn and prints a value after each step. The
    // query is opened without a value for ALT at first, and comparing with NULL finds no row; with
    // ALT = 1 the rows 2 and 3 remain.
    ASSERT_TRUE(derle(QStringLiteral(
        "var q, l: TDataSet; d: TFieldDefs; ps: TParams; s: TDataSource; k: TDataLink;\n"
        "begin\n"
        "  q := Query('SELECT KOD, ADI, MIKTAR FROM T_URUN WHERE KOD > :ALT ORDER BY KOD', 'Lumora_DB');\n"
        "  Out(q.RecordCount); q.Close; Out(q.Params.Count); Out(q.Params[0].Name);\n"
        "  q.Params.ParamByName('alt').AsInteger := 1; q.Open; Out(q.RecordCount); Out(q.Params.FindParam('YOK') = nil);\n"
        "  d := q.FieldDefs; Out(d.Count); Out(d[1].Name); Out(d[1].Size); Out(d.Find('miktar').DataType = ftFloat);\n"
        "  Out(d[0].DataType = ftInteger); Out(d.IndexOf('YOK')); Out(d.Find('ADI').FieldNo); Out(d.DataSet = q);\n"
        "  l := GetDataSet('LISTE'); l.IndexDefs.Add('AdSira', 'ADI', [ixDescending]); Out(l.IndexDefs.Count);\n"
        "  Out(l.IndexDefs[0].Fields); Out(ixDescending in l.IndexDefs.Find('adsira').Options); Out(l.IndexDefs.IndexOf('Yok'));\n"
        "  ps := TParams.Create; ps.CreateParam(ftString, 'AD', ptInput).AsString := 'Çay'; ps.CreateParam(ftInteger, 'N', ptInput);\n"
        "  Out(ps.Count); Out(ps.ParamByName('ad').AsString); Out(ps[1].IsNull); Out(ps[1].DataType = ftInteger); ps.Clear;\n"
        "  Out(ps.Count); ps.Free;\n"
        "  s := TDataSource.Create(nil); s.DataSet := q; k := TDataLink.Create; k.DataSource := s;\n"
        "  Out(k.Active); Out(k.RecordCount); Out(s.State = dsBrowse); Out(k.DataSet = q); q.Close; Out(k.Active);\n"
        "  Out(s.State = dsInactive); s.Free; Out(k.DataSource = nil); k.Free;\n"
        "  q.Free;\n"
        "  try Out(d.Count); except on E: Exception do Out(E.Message); end;\n"
        "end.")))
        << gosterilen.join('\n').toStdString();
    // Positions in the definition lists start at 0 while FieldNo starts at 1, so ADI is d[1] but
    // has number 2. A search by IndexOf gives -1 if nothing is found. The link follows its source:
    // active with 2 rows, inactive when the query closes, and without a source once that is freed.
    // Reading d after q.Free raises the last text, caught by the script.
    EXPECT_EQ(out, (QStringList{"0", "1", "ALT", "2", "True", "3", "ADI", "40", "True", "True", "-1", "2", "True", "1", "ADI", "True", "-1",
                                "2", QString::fromUtf8("Çay"), "True", "True", "0", "True", "2", "True", "True", "False", "True", "True",
                                QString::fromUtf8("Nesne serbest bırakılmış: TFieldDefs")}));
    // The definition added by the script became an index of the real dataset, not just an entry in
    // a list for the script.
    EXPECT_EQ(liste.indexes().size(), 1u);
    struct Durum {
        const char* betik;
        const char* mesaj;
    };
    // Each mistake gives its own message with the offending name or position, raised at the second
    // line of the script. The third one differs in kind: a memory dataset has no parameters at
    // all, so even asking for their count is an error.
    for (const Durum& d : {Durum{"begin\n  Out(GetDataSet('LISTE').FieldDefs[5].Name); end.", "Alan sırası geçersiz: 5 (satır 2, sütun "},
                           Durum{"begin\n  Out(GetDataSet('LISTE').FieldDefs.Find('YOK').Size); end.", "Alan bulunamadı: YOK (satır 2, sütun "},
                           Durum{"begin\n  Out(GetDataSet('LISTE').Params.Count); end.", "Bu veri kümesinin parametresi yok: "},
                           Durum{"begin\n  Out(TParams.Create.ParamByName('YOK').Name); end.", "Parametre bulunamadı: YOK (satır 2, sütun "},
                           Durum{"begin\n  TParams.Create.CreateParam(ftString, '', ptInput); end.", "Parametre adı boş olamaz. (satır 2, sütun "}}) {
        EXPECT_FALSE(derle(QString::fromUtf8(d.betik))) << d.betik;
        EXPECT_TRUE(gosterilen.value(0).startsWith(QString::fromUtf8(d.mesaj))) << gosterilen.value(0).toStdString();
    }
}

// QRPrinter reads and sets what the run built; a composite of the built
// reports prepares them one after the other, also through OnAddReports, and
// the run still prints every row afterwards.
TEST_F(RaporBetik, ThePrinterAndACompositeWorkOnTheBuiltReports) {
    // The printer and composite are used in StartScript, because they need the report that the run
    // has built. The composite prepares that report several times before the run itself prints it,
    // which moves through the rows of LISTE each time.
    QStringList son;
    const std::unique_ptr<TZtRapor> c = calisanRapor(son);
    ASSERT_TRUE(c->PSScript());
    liste.appendRecord({1, QStringLiteral("Bir")});
    liste.appendRecord({2, QString::fromUtf8("İki")});
    const QString dosya = listeTasarimi(
        dir.filePath(QStringLiteral("birlesik.zrp")),
        QStringLiteral("var c: TQRCompositeReport; R: TQuickRep; n: Integer;\n"
                       "procedure Ekle(Sender: TObject); begin Inc(n); c.Reports.Add(R); end;\n"
                       "procedure StartScript;\n"
                       "begin\n"
                       "  R := TQuickRep(FindComponent('Rapor1'));\n"
                       "  Out(R.QRPrinter.Copies); R.QRPrinter.Title := 'Başlık'; Out(R.QRPrinter.Title); Out(R.QRPrinter.PaperWidth);\n"
                       "  Out(R.QRPrinter.Orientation = poPortrait);\n"
                       "  c := TQRCompositeReport.Create(nil); c.Reports.Add(R); c.Reports.Add(R); Out(c.Reports.Count);\n"
                       "  c.Prepare; Out(c.PageCount);\n"
                       "  c.OnAddReports := Ekle; c.Prepare; Out(n); Out(c.Reports.Count); Out(c.PageCount); Out(c.Reports[0] = R);\n"
                       "  c.Free;\n"
                       "end;\n"
                       "procedure EndScript; begin Out(R.QRPrinter.PageCount); end;\n"
                       "begin end."));
    const QString pdf = dir.filePath(QStringLiteral("birlesik.pdf"));
    c->ExportReport(dosya, pdf, QStringLiteral("PDF"));
    EXPECT_TRUE(gosterilen.isEmpty()) << gosterilen.join('\n').toStdString();
    // The same report added twice counts as 2 and gives 2 pages. With OnAddReports set, Prepare
    // empties the list and lets the handler fill it, so after one call of Ekle there is 1 report
    // with 1 page and not 3. The final "1" is the page count of the run's own output.
    EXPECT_EQ(son, QStringList({"1", QString::fromUtf8("Başlık"), "210", "True", "2", "2", "1", "1", "1", "True", "1"}));
    const QString t = pdftest::pages(pdf).join('\f');
    // Both rows must be there: the earlier passes left the dataset at its end, and the run has to
    // start again from the first row.
    EXPECT_TRUE(t.contains(QStringLiteral("Bir")) && t.contains(QString::fromUtf8("İki"))) << t.toStdString();
    // The title set through QRPrinter reaches the document information of the PDF.
    EXPECT_TRUE(pdftest::run(QStringLiteral("pdfinfo"), {pdf}).contains(QString::fromUtf8("Başlık")));
    // before the run built it, the printer is an error naming the member
    son.clear();
    // The main block runs while there is only the design, so the printer cannot answer yet.
    c->ExportReport(listeTasarimi(dir.filePath(QStringLiteral("erken.zrp")),
                                  QStringLiteral("begin Out(TQuickRep(FindComponent('Rapor1')).QRPrinter.PageNumber); end.")),
                    pdf, QStringLiteral("PDF"));
    ASSERT_FALSE(gosterilen.isEmpty());
    EXPECT_TRUE(gosterilen[0].startsWith(QString::fromUtf8("Rapor henüz hazırlanmadı: PageNumber (satır 1, sütun "))) << gosterilen[0].toStdString();
}

// A data source's handlers hear a query scroll and a list's edit; one that
// frees its own data source or its dataset leaves it freed for the script at
// once and deleted only after the notification.
TEST_F(RaporBetik, DataSourceEventsRunAndTheirHandlersMayFreeTheSourceOrItsDataset) {
    // The edit in the script needs a current row, so one is added before it starts.
    liste.appendRecord({1, QStringLiteral("Bir")});
    // Handlers are set after the dataset, so attaching it is not counted for s and s2. A handler
    // that frees the sender runs in the middle of the dataset's own notification; the object is
    // marked as freed for the script at once, while its memory has to stay until the dataset has
    // finished with its list of sources.
    ASSERT_TRUE(derle(QStringLiteral(
        "var q, l: TDataSet; s, s2, s3: TDataSource; k: TDataLink; n, n2, st, gd: Integer;\n"
        "procedure Degisti(Sender: TObject; Field: TField); begin Inc(n); if Field <> nil then Out(Field.FieldName); end;\n"
        "procedure Durum(Sender: TObject); begin Inc(st); end;\n"
        "procedure Guncelle(Sender: TObject); begin Inc(gd); end;\n"
        "procedure Birak(Sender: TObject; Field: TField); begin Inc(n2); Sender.Free; end;\n"
        "procedure VeriBirak(Sender: TObject; Field: TField);\n"
        "begin if TDataSource(Sender).DataSet <> nil then TDataSource(Sender).DataSet.Free; end;\n"
        "procedure Sonra; begin Out(k.DataSource = nil); end;\n"
        "begin\n"
        "  q := Query('SELECT KOD FROM T_URUN ORDER BY KOD', 'Lumora_DB');\n"
        "  s := TDataSource.Create(nil); s.DataSet := q; s.OnDataChange := Degisti;\n"
        "  while not q.Eof do q.Next;\n"
        "  Out(n); q.First; Out(n);\n"
        "  l := GetDataSet('LISTE'); s.DataSet := l; s.OnStateChange := Durum; s.OnUpdateData := Guncelle; n := 0;\n"
        "  l.Edit; l.FieldByName('ADI').AsString := 'x'; l.Post; Out(st); Out(gd); Out(n);\n"
        "  s2 := TDataSource.Create(nil); s2.DataSet := q; s2.OnDataChange := Birak; k := TDataLink.Create; k.DataSource := s2;\n"
        "  q.Next; q.Next; Out(n2);\n"
        "  try Out(s2.Enabled); except on E: Exception do Out(E.Message); end;\n"
        "  Out(k.DataSource = nil);\n"
        "  s3 := TDataSource.Create(nil); s3.DataSet := q; s3.OnDataChange := VeriBirak; q.Prior;\n"
        "  try Out(q.Eof); except on E: Exception do Out(E.Message); end;\n"
        "end.")))
        << gosterilen.join('\n').toStdString();
    EXPECT_TRUE(gosterilen.isEmpty()) << gosterilen.join('\n').toStdString();
    // Two moves reach another row and the third only meets the end, so n is 2, and First makes it
    // 3. The edit changes the state twice, asks for data once and reports three changes, of which
    // one names a field. Birak runs once although the query moves twice. The link still says False
    // to being without a source, since s2 is not yet deleted.
    EXPECT_EQ(out, (QStringList{"2", "3", "ADI", "2", "1", "3", "1", QString::fromUtf8("Nesne serbest bırakılmış: TDataSource"), "False",
                                QString::fromUtf8("Nesne serbest bırakılmış: TDataSet")}));
    // the freed source goes on the event loop's next turn
    out.clear();
    // Sonra must be called after this line. Run before it, the link would still have its source
    // and the answer would be False, as in the main block.
    QCoreApplication::processEvents();
    ASSERT_TRUE(betik.PSScript().call(QStringLiteral("Sonra"), {})) << betik.PSScript().lastErrorText().toStdString();
    EXPECT_EQ(out, QStringList({"True"}));
    EXPECT_TRUE(gosterilen.isEmpty()) << gosterilen.join('\n').toStdString();
}

// A composite's Print and Preview give one output of the run with its
// reports one after the other, in the order they were added; not while the
// run prepares a report.
TEST_F(RaporBetik, ACompositePrintsAndPreviewsItsReportsInOneOutput) {
    namespace pp = platform::printers;
    // Replaces the system's printers with one that writes its jobs as files, so the test needs no
    // printer and can read what was printed.
    pp::InstallStandIns({{QStringLiteral("Lazer"), dir.filePath(QStringLiteral("lazer"))}});
    // Takes back both global changes when the test ends, also when an ASSERT leaves it early. The
    // preview hook refers to local variables of this test and must not outlive it.
    struct Kaldir {
        ~Kaldir() {
            pp::RemoveStandIns();
            report::PreviewHook = nullptr;
        }
    } kaldir;
    QStringList onizleme;
    // Saves the previewed pages as a PDF so that their text can be read with the same helper as
    // the print job. One entry in onizleme stands for one call of the preview.
    report::PreviewHook = [&](const report::PageStore& p, const QString& baslik, const QList<report::PreviewAction>&) {
        const QString f = dir.filePath(QStringLiteral("onizleme.pdf"));
        report::SavePdf(p, f, baslik);
        onizleme << pdftest::pages(f).join('\f');
    };
    QStringList son;
    const std::unique_ptr<TZtRapor> c = calisanRapor(son);
    liste.appendRecord({1, QStringLiteral("Bir")});
    liste.appendRecord({2, QString::fromUtf8("İki")});
    const QString dosya = listeTasarimi(
        dir.filePath(QStringLiteral("birlesik2.zrp")),
        QStringLiteral("var c: TQRCompositeReport;\n"
                       "procedure Bant(Sender: TQRCustomBand; BandPrinted: Boolean); begin c.Print; end;\n"
                       "procedure StartScript;\n"
                       "begin\n"
                       "  c := TQRCompositeReport.Create(nil);\n"
                       "  c.Reports.Add(TQuickRep(FindComponent('Rapor2'))); c.Reports.Add(TQuickRep(FindComponent('Rapor1')));\n"
                       "  c.Print; Out(c.PageCount); c.Preview; c.Reports.Clear; c.Print;\n"
                       "  c.Reports.Add(TQuickRep(FindComponent('Rapor1'))); TQRBand(FindComponent('Detay')).AfterPrint := Bant;\n"
                       "end;\n"
                       "begin end."),
        true);
    c->ExportReport(dosya, dir.filePath(QStringLiteral("kendi.pdf")), QStringLiteral("PDF"));
    // from a band event, while the report is being prepared, it is refused
    ASSERT_EQ(gosterilen.size(), 1) << gosterilen.join('\n').toStdString();
    // The detail band prints two rows, yet the message comes once. Column 70 is the word Print in
    // the handler.
    EXPECT_EQ(gosterilen[0], QString::fromUtf8("Rapor hazırlanırken birleşik rapor çalıştırılamaz. (satır 2, sütun 70)"));
    // Two reports of one page each, counted after the first Print.
    EXPECT_EQ(son, QStringList({"2"}));
    ASSERT_EQ(pp::StandInJobs().size(), 1) << "an empty composite prints nothing";
    ASSERT_EQ(onizleme.size(), 1);
    // Print and preview are held to the same order. Rapor2 was added first, so its title must come
    // before the rows of Rapor1, although Rapor1 comes first in the design file.
    for (const QString& t : {pdftest::pages(pp::StandInJobs()[0]).join('\f'), onizleme[0]}) {
        // The blank after "İki" is needed: without it the search would find the beginning of
        // "İkinci rapor" and the order would seem wrong.
        const qsizetype ikinci = t.indexOf(QString::fromUtf8("İkinci rapor")), bir = t.indexOf(QStringLiteral("Bir")),
                        iki = t.indexOf(QString::fromUtf8("İki "));
        EXPECT_GE(ikinci, 0) << t.toStdString();
        EXPECT_GT(bir, ikinci) << t.toStdString();
        EXPECT_GT(iki, bir) << t.toStdString();
    }
    // the run's own output is still its own
    const QString kendi = pdftest::pages(dir.filePath(QStringLiteral("kendi.pdf"))).join('\f');
    EXPECT_TRUE(kendi.contains(QStringLiteral("Bir"))) << kendi.toStdString();
}

// A sub-detail's Controller reads the built band that drives its rows; its
// PrintIfEmpty set by the script prints the header of a sub-detail without rows.
TEST_F(RaporBetik, ASubDetailsControllerDrivesItsRowsAndHeader) {
    using raportest::band;
    using raportest::put;
    // This dataset stays empty on purpose. The sub-detail has no row to print, so its header can
    // appear only through PrintIfEmpty.
    db::MemDataSet alt;
    alt.addField("AD", db::FieldType::String, 20);
    alt.open();
    liste.appendRecord({1, QStringLiteral("Bir")});
    // Set before calisanRapor is called, which passes this handler on to the new component. With
    // the fixture's handler the name ALT would stay unknown.
    rapor.OnGetDataSet = [&](TZtRapor&, const QString& n, db::DataSet*& d) {
        if (n == QLatin1String("LISTE")) d = &liste;
        if (n == QLatin1String("ALT")) d = &alt;
    };
    QStringList son;
    const std::unique_ptr<TZtRapor> c = calisanRapor(son);
    Nesneler d;
    auto qr = raportest::obj("TQuickRep", QStringLiteral("Rapor1"), {{"Hint", "DATASET=LISTE"}});
    put(band(*qr, "TQRBand", QStringLiteral("Detay"), QStringLiteral("rbDetail")), "TQRDBText", QStringLiteral("Ad"), 0,
        {{"Hint", "DATASET=LISTE\nDATAFIELD=ADI"}});
    put(band(*qr, "TQRBand", QStringLiteral("AltBaslik"), QStringLiteral("rbGroupHeader")), "TQRLabel", QStringLiteral("AltEtiket"), 0,
        {{"Caption", QString::fromUtf8("Alt başlık")}});
    // Master names the report and HeaderBand the band above it. Both are names in the design,
    // turned into links to built objects when the run prepares the report.
    put(band(*qr, "TQRSubDetail", QStringLiteral("Alt"), {}, 7, {{"Hint", "DATASET=ALT"}, {"Master", "Rapor1"}, {"HeaderBand", "AltBaslik"}}),
        "TQRDBText", QStringLiteral("AltAd"), 20, {{"Hint", "DATASET=ALT\nDATAFIELD=AD"}});
    d.push_back(std::move(qr));
    // Controller is asked for twice. The main block comes before the report is built and catches
    // the error; StartScript comes after and gets the real object.
    d.push_back(raportest::obj(
        "TMemo", QStringLiteral("ReportScript"),
        {{"Lines", QStringLiteral("var K: TQRController;\n"
                                  "procedure StartScript;\n"
                                  "begin\n"
                                  "  K := TQRSubDetail(FindComponent('Alt')).Controller;\n"
                                  "  Out(K.DataSet = GetDataSet('ALT')); Out(K.Master.Name); Out(K.Header.Name); Out(K.Footer = nil);\n"
                                  "  Out(K.PrintIfEmpty); K.PrintIfEmpty := True;\n"
                                  "end;\n"
                                  "begin\n"
                                  "  try Out(TQRSubDetail(FindComponent('Alt')).Controller.PrintIfEmpty);\n"
                                  "  except on E: Exception do Out(E.Message); end;\n"
                                  "end.")}}));
    const QString dosya = dir.filePath(QStringLiteral("denetci.zrp"));
    ZrpKaydet(d, dosya);
    const QString pdf = dir.filePath(QStringLiteral("denetci.pdf"));
    c->ExportReport(dosya, pdf, QStringLiteral("PDF"));
    EXPECT_TRUE(gosterilen.isEmpty()) << gosterilen.join('\n').toStdString();
    // The first text is from the main block. The master then reads as "Detay", the detail band
    // that drives the rows, although the design names the report there. PrintIfEmpty is False
    // until the script sets it.
    EXPECT_EQ(son, QStringList({QString::fromUtf8("Rapor henüz hazırlanmadı: PrintIfEmpty"), "True", "Detay", "AltBaslik", "True", "False"}));
    const QString t = pdftest::pages(pdf).join('\f');
    // "Alt başlık" on the page is the proof that the value set in StartScript still took effect on
    // this run.
    EXPECT_TRUE(t.contains(QStringLiteral("Bir")) && t.contains(QString::fromUtf8("Alt başlık"))) << t.toStdString();
}

// A value written into a dynamic dataset's SQL outside quotes is the field's
// own number: an exact decimal at its scale, a floating-point number in its
// shortest form, a whole number as it is.
TEST_F(RaporBetik, GetValueWritesANumberAtTheFieldsOwnScale) {
    // The test writes a value of the master into a comparison with its own column and expects to
    // find the same row again. A literal that is off in the last digit finds nothing, which makes
    // equality a strict check of how the number was written.
    calistir(QStringLiteral("CREATE TABLE T_SAYI (ID INTEGER, N2 NUMERIC(15,2), N4 NUMERIC(15,4), D DOUBLE PRECISION, I INTEGER)"));
    satirYaz(QStringLiteral("T_SAYI"), {"ID", "N2", "N4", "D", "I"}, {1, 0.10, 0.1234, 0.1, 7}, {});
    // 1.0 / 3.0 has no exact decimal form and needs enough digits to be read back as the same
    // number. In the next row 1e-20 would become 0 if it were written with a fixed number of
    // decimals.
    satirYaz(QStringLiteral("T_SAYI"), {"ID", "N2", "N4", "D", "I"}, {2, 1234567.89, -12.3456, 1.0 / 3.0, -3}, {});
    satirYaz(QStringLiteral("T_SAYI"), {"ID", "N2", "N4", "D", "I"}, {3, 0.07, 0.0001, 1e-20, 0}, {});
    TZtAdQuery master(g->Lumora_DB);
    master.setSql(QStringLiteral("SELECT * FROM T_SAYI ORDER BY ID"));
    master.open();
    rapor.OnGetDataSet = [&](TZtRapor&, const QString& n, db::DataSet*& d) {
        if (n == QLatin1String("M")) d = &master;
    };
    rapor.SetAllDbConn({&g->Lumora_DB}, {QStringLiteral("Lumora_DB")});
    // One dataset is enough: each pass opens it with a new text.
    ASSERT_TRUE(betik.DynamicDatasetAdd(rapor, QStringLiteral("1"), QStringLiteral("Esit"), QStringLiteral("SELECT ID FROM T_SAYI"), {}));
    for (const char* column : {"N2", "N4", "D", "I"}) {
        // The column name goes into both places of %1, so for N2 the text ends in N2 =
        // GETVALUE(M.N2).
        const QString sql = QStringLiteral("SELECT ID FROM T_SAYI WHERE %1 = GETVALUE(M.%1)").arg(QLatin1String(column));
        // GETVALUE reads the current row of master, so moving master is what changes the SQL. Four
        // columns and three rows give twelve comparisons.
        for (master.first(); !master.eof(); master.next()) {
            db::DataSet* q = betik.DynamicDatasetOpen(rapor, QStringLiteral("1"), QStringLiteral("Esit"), sql, {});
            ASSERT_TRUE(q);
            ASSERT_EQ(q->recordCount(), 1) << column << " of row " << master.fieldByName("ID").asInteger();
            EXPECT_EQ(q->fieldByName("ID").asInteger(), master.fieldByName("ID").asInteger()) << column;
        }
    }
}

namespace {
// Every generator of the database and its value.
std::map<QString, qint64> generators(TZtAdConnection& c) {
    // Leaves out the generators that belong to the database system; an empty flag counts as 0 and
    // so as one of the program's own. The result is a map so that two states can be compared as a
    // whole.
    std::map<QString, qint64> out;
    TZtAdQuery q(c);
    q.setSql(QStringLiteral("SELECT TRIM(RDB$GENERATOR_NAME) AS AD FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    q.open();
    for (; !q.eof(); q.next()) {
        const QString name = q.fieldByName(QStringLiteral("AD")).asString();
        // Adding 0 returns the current value without changing it. The name stands in double quotes
        // so that it is taken exactly as it is stored.
        out[name] = c.scalar(QStringLiteral("SELECT GEN_ID(\"%1\", 0) FROM RDB$DATABASE").arg(name)).toLongLong();
    }
    return out;
}
} // namespace

// A script's statement may not move a generator: GEN_ID, NEXT VALUE FOR, the
// program's generator procedure and an EXECUTE BLOCK are refused with a
// message; the same words in a text or a comment are none of them.
TEST_F(RaporBetik, QueryAndDynamicDatasetsLeaveEveryGeneratorAsItWas) {
    // A generator does not go back when a transaction is undone, so a read-only or rolled-back
    // query is no protection by itself. The test therefore compares the values before and after
    // each statement.
    calistir(QStringLiteral("CREATE SEQUENCE G_BELGE"));
    calistir(QStringLiteral("ALTER SEQUENCE G_BELGE RESTART WITH 500"));
    const std::map<QString, qint64> before = generators(g->Lumora_DB);
    // Makes sure that the comparison below starts from a known value and that the list of
    // generators is not empty.
    ASSERT_EQ(before.at(QStringLiteral("G_BELGE")), 500);
    // The quotes inside the SQL are doubled because the text is placed in a string of the script,
    // where two quotes stand for one. The variants with small letters, extra blanks and a comment
    // show that words are recognised and not a fixed spelling. GEN_ID as a quoted column name, in
    // a text or as part of no call must pass.
    const struct {
        const char* sql;
        const char* refused; // the word of the refusal, or empty: the query runs
    } cases[] = {
        {"SELECT GEN_ID(G_BELGE, 1000) FROM RDB$DATABASE", "GEN_ID"},
        {"select gen_id (G_BELGE, -500) from rdb$database", "GEN_ID"},
        {"SELECT /* bir */ Gen_Id(G_BELGE,1) FROM RDB$DATABASE", "GEN_ID"},
        {"SELECT NEXT VALUE FOR G_BELGE FROM RDB$DATABASE", "NEXT VALUE FOR"},
        {"SELECT next   value  for G_BELGE FROM RDB$DATABASE", "NEXT VALUE FOR"},
        {"SELECT GEN_VALUE FROM SP_GEN_ID(''G_BELGE'', 10)", "SP_GEN_ID"},
        {"EXECUTE BLOCK RETURNS (N BIGINT) AS BEGIN EXECUTE STATEMENT ''SELECT GEN_ID(G_BELGE, 1) FROM RDB$DATABASE'' INTO :N; "
         "SUSPEND; END",
         "EXECUTE BLOCK"},
        {"SELECT ''GEN_ID(G_BELGE, 1)'' AS T FROM RDB$DATABASE", ""},
        {"SELECT 1 AS T FROM RDB$DATABASE /* NEXT VALUE FOR G_BELGE */", ""},
        {"SELECT 1 AS \"GEN_ID\" FROM RDB$DATABASE", ""},
        {"SELECT RDB$GENERATOR_NAME AS T FROM RDB$GENERATORS", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        const bool ok = derle(QStringLiteral("var q: TDataSet; begin q := Query('%1', 'Lumora_DB'); Out(Assigned(q)); end.")
                                  .arg(QString::fromUtf8(c.sql)));
        // An empty word means that the query has to run, which guards against a check that refuses
        // too much.
        if (*c.refused) {
            EXPECT_FALSE(ok);
            ASSERT_EQ(gosterilen.size(), 1);
            EXPECT_TRUE(gosterilen[0].startsWith(QString::fromUtf8("Betik sorgusu üreteç değerlerini değiştiremez: ") +
                                                 QLatin1String(c.refused)))
                << gosterilen[0].toStdString();
        } else {
            EXPECT_TRUE(ok) << gosterilen.join('\n').toStdString();
            EXPECT_EQ(out, QStringList{QStringLiteral("True")});
        }
        // Compares the whole map, so a change to a generator other than G_BELGE would be noticed
        // too.
        EXPECT_EQ(generators(g->Lumora_DB), before);
    }
    // a dynamic dataset the same
    rapor.SetAllDbConn({&g->Lumora_DB}, {QStringLiteral("Lumora_DB")});
    ASSERT_TRUE(betik.DynamicDatasetAdd(rapor, QStringLiteral("1"), QStringLiteral("Sayac"), QStringLiteral("SELECT 1 FROM RDB$DATABASE"), {}));
    // Here the refusal arrives as an exception, because the caller is C++ code; in a script the
    // same refusal ends as a message.
    EXPECT_THROW(betik.DynamicDatasetOpen(rapor, QStringLiteral("1"), QStringLiteral("Sayac"),
                                          QStringLiteral("SELECT GEN_ID(G_BELGE, 1) AS N FROM RDB$DATABASE"), {}),
                 db::Error);
    EXPECT_EQ(generators(g->Lumora_DB), before);
}
