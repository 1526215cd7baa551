// The general script host over a real year database: compiling with its
// directives and variables, calls by name, events of real widgets, posted
// calls, timers and messages between hosts, the global store, the log window,
// the function library (forwarders, the host's own routines, issued handles
// instead of addresses, the folder guard) and the reflection helpers.
#include "reporting/script/ZtPascalScriptU.h"

#include "platform/db/MemDataSet.h"
#include "platform/script/ScriptEngine.h"
#include "reporting/script/F_LogScrU.h"
#include "reporting/script/ZtPSClassRecorderU.h"
#include "reporting/script/ZtPsClassesU.h"
#include "tests/support/GenelDbTest.h"
#include "ui/forms/AcikFormlar.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace zps;
using pscript::Value;

// A class described by its meta-object: an enumeration from 1, one from 0, two overloads.
class BetikOrnek : public QObject {
    Q_OBJECT
    Q_PROPERTY(Birli Kayik MEMBER kayik)
    Q_PROPERTY(Renk Tonu MEMBER ton)
    Q_PROPERTY(int Sayi MEMBER sayi)
public:
    // Starting at 1 is what keeps the property Kayik out of the class description, so a script
    // that reads it does not compile.
    enum Birli { Bir = 1, Iki = 2 };
    Q_ENUM(Birli)
    enum Renk { Kirmizi, Yesil };
    // Starts at 0, so the type is declared to scripts and its values can be used there by their
    // bare names, Yesil and Kirmizi.
    Q_ENUM(Renk)
    Birli kayik = Bir;
    // Differs from the zero value, so a script that reads Yesil has read the real member; the
    // script then writes Kirmizi back.
    Renk ton = Yesil;
    int sayi = 0;
    // Both overloads change the same total. Add(2) followed by the two-argument form with 3 and 4
    // gives 2 + 12 = 14, which shows that each name reached its own overload.
    Q_INVOKABLE int Add(int a) { return sayi += a; }
    Q_INVOKABLE int Add(int a, int b) { return sayi += a * b; }
};

// Registered with the flag false, as the counterpart of BetikOrnek: its hash is listed in the host
// as well, yet scripts must not see its members.
class BetikGizli : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Deger MEMBER deger)
public:
    int deger = 5;
};


namespace {

// Gives each test a fresh host on its own year database, with a temporary program folder. Script
// output gathers in out and run errors in istisnalar, so a test compiles, calls and then compares
// these two lists.
class BetikHost : public testdb::GenelDbTest {
protected:
    void SetUp() override {
        GenelDbTest::SetUp();
        // The previous value is kept for TearDown, since the environment belongs to the whole
        // process and would otherwise carry this test's folder into the next one.
        eskiHome = qgetenv("LUMORA_HOME");
        // Makes the temporary directory the program folder: {$FilePath} expands to it,
        // notcompile.txt is looked for in it, and the file routines may write there.
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        calistir(QStringLiteral("CREATE TABLE T_URUN (KOD INTEGER NOT NULL PRIMARY KEY, ADI VARCHAR(40))"));
        calistir(QStringLiteral("INSERT INTO T_URUN VALUES (1, 'Çay')"));
        // The doubled quote is SQL's escape, so the stored name is O'Neil. Tests that read it back
        // notice a quote lost or doubled on the way to the script.
        calistir(QStringLiteral("INSERT INTO T_URUN VALUES (2, 'O''Neil')"));
        host = std::make_unique<TZtPascalScript>();
        host->SetComponent(&genel, nullptr);
        host->OnException = [this](const QString& t) { istisnalar << t; };
        // Runs as part of a compile, so what it adds is known to the script being compiled. Out
        // turns its argument into text, which is why the expected results below are strings even
        // for numbers and Booleans.
        host->OnScriptCompImport = [this](TZtPascalScript&, pscript::Engine& e) {
            e.addFunction(QStringLiteral("procedure Out(const V: Variant);"), [this](pscript::Engine&, Value* const* a, int) {
                out << pscript::toStr(*a[0]);
                return Value();
            });
            // The variable is declared with its class first and given its value second; the
            // wrapped connection carries the same class, so scripts can pass Lumora_DB to the
            // query routines.
            e.addVariable(QStringLiteral("Lumora_DB"), QStringLiteral("TAdCustomConnection"));
            e.setVariable(QStringLiteral("Lumora_DB"), e.wrap(&g->Lumora_DB, e.findClass(QStringLiteral("TAdCustomConnection"))));
        };
    }
    void TearDown() override {
        // The host goes first, while the database and the general component it was given still
        // exist.
        host.reset();
        // The store is static and shared by the hosts, so destroying this one does not empty it;
        // keys left here would shift the indexes the next test expects.
        TZtPascalScript::GlobalStoreClear();
        // Passing false asks for an existing window without making one. Most tests log nothing,
        // and then there is nothing to delete.
        if (TF_LogScrF* f = TF_LogScrF::Instance(false)) delete f;
        qputenv("LUMORA_HOME", eskiHome);
        GenelDbTest::TearDown();
    }
    TCompileResult derle(const QString& s) {
        // Emptied at each compile, so out holds what ran since the last one. istisnalar is not
        // emptied here; tests that count errors in a loop clear it themselves before the call.
        out.clear();
        return host->Compile(s);
    }
    // Compiles a procedure Run and calls it; the Out lines.
    QStringList calistirBetik(const QString& govde, const QString& bildirim = {}) {
        // The body may open with its own var section, because it is placed directly after the
        // header of Run. Global declarations go in bildirim, which comes before that header.
        const TCompileResult r = derle(bildirim + QStringLiteral("\nprocedure Run;\n") + govde + QStringLiteral("\n"));
        // EXPECT and not ASSERT, because ASSERT leaves with a bare return, which does not compile
        // in a function that returns a value.
        EXPECT_TRUE(r.Compile) << r.HataMsg.toStdString();
        EXPECT_TRUE(host->CallProc(QStringLiteral("Run"), {})) << host->PSScript().lastErrorText().toStdString();
        return out;
    }
    // Several passes, so that work posted by a handler during one pass gets its turn in a later
    // one.
    static void bekle() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    std::unique_ptr<TZtPascalScript> host;
    QStringList out, istisnalar;
    QByteArray eskiHome;
};

} // namespace

TEST_F(BetikHost, DeclarationsCompileAndTheirProceduresAreCalledByNameWithTheDirectivesApplied) {
    // An empty file is enough, since {$FileExists} asks for presence and not for content. yok.txt
    // is left out on purpose to give the False case.
    QFile var(dir.filePath(QStringLiteral("var.txt")));
    ASSERT_TRUE(var.open(QIODevice::WriteOnly));
    var.close();
    // {$FilePath} also works inside the argument of {$FileExists} and inside a string literal, so
    // the directives are replaced in the text before the script is read as Pascal.
    const TCompileResult r = derle(QStringLiteral(
        "var Sayac: Integer;\n"
        "function Kare(X: Integer): Integer; begin Result := X * X; end;\n"
        "procedure Yaz; begin Inc(Sayac); Out(Kare(Sayac + 2)); Out({$FileExists({$FilePath}var.txt)}); "
        "Out({$fileexists({$FilePath}yok.txt)}); Out('{$FilePath}'); end;\n"));
    ASSERT_TRUE(r.Compile) << r.HataMsg.toStdString();
    // Looked up as yaz although it is declared as Yaz: procedure names are found whatever their
    // case.
    EXPECT_TRUE(host->HasProc(QStringLiteral("yaz")));
    ASSERT_TRUE(host->CallProc(QStringLiteral("Yaz"), {}));
    ASSERT_TRUE(host->CallProc(QStringLiteral("Yaz"), {}));
    // Sayac is global and keeps its value between calls: the first call squares 1 + 2 to give 9,
    // the second squares 2 + 2 to give 16. The folder text ends in a slash, so a file name can
    // follow it directly.
    EXPECT_EQ(out, (QStringList{"9", "True", "False", QDir(dir.path()).absolutePath() + "/", "16", "True", "False",
                                QDir(dir.path()).absolutePath() + "/"}));
    // An unknown name is reported by the return value; it does not throw.
    EXPECT_FALSE(host->CallProc(QStringLiteral("YokBoyle"), {}));

    // with notcompile.txt in the program folder nothing is compiled
    QFile nc(dir.filePath(QStringLiteral("notcompile.txt")));
    // The presence of the file is what counts, so it stays empty. It is made after the first
    // compile, which had to succeed.
    ASSERT_TRUE(nc.open(QIODevice::WriteOnly));
    nc.close();
    const TCompileResult n = derle(QStringLiteral("procedure Baska; begin end;"));
    EXPECT_FALSE(n.Compile);
    // The refusal carries a message too, so a caller that shows HataMsg has something to show.
    EXPECT_FALSE(n.HataMsg.isEmpty());
    EXPECT_FALSE(host->HasProc(QStringLiteral("Baska")));
}

TEST_F(BetikHost, VariablesOfEveryKindAreDeclaredSetAndPointersWrittenBack) {
    host->AddVariable(QStringLiteral("Ad"), VtString, QString::fromUtf8("Şule"));
    host->AddVariable(QStringLiteral("Adet"), VtInteger, 7);
    // Too large for 32 bits, so a value that passed through Integer on its way would come out
    // different from 5000000001.
    host->AddVariable(QStringLiteral("Buyuk"), VtInt64, Q_INT64_C(5000000000));
    host->AddVariable(QStringLiteral("Oran"), VtExtended, 2.5);
    // A name that the engine already uses for a dataset state. The value 1 differs from the
    // state's ordinal 2, so the later check can tell which of the two the script sees.
    host->AddVariable(QStringLiteral("DSEdit"), VtInteger, 1);
    QLabel etiket(QStringLiteral("ilk"));
    host->AddVariableObject(QStringLiteral("Etiket"), QStringLiteral("TLabel"), &etiket);
    // The object is valid and only the class name is unknown, so the compile failure at the end
    // comes from the missing class and nothing else.
    host->AddVariableObject(QStringLiteral("Bilinmez"), QStringLiteral("TYokSinif"), &etiket);
    double kdv = 18;
    QString not_ = QStringLiteral("a");
    // Unlike the variables above, these are bound to memory of the caller: the script starts from
    // the current value and its result is written back. kdv and not_ must therefore outlive the
    // call.
    host->AddVariablePointer(QStringLiteral("Kdv"), &kdv, 8);
    host->AddVariablePointer(QStringLiteral("Notu"), &not_, 10);
    // The length of Şule is 4, since characters are counted and not the five bytes of its UTF-8
    // form. 2.5 * 2 prints as 5, with no decimals.
    EXPECT_EQ(calistirBetik(QStringLiteral("begin Out(Ad + IntToStr(Length(Ad))); Out(Adet * 2); Out(Buyuk + 1); Out(Oran * 2);"
                                           " Etiket.Caption := Etiket.Caption + '!'; Kdv := Kdv + 2; Notu := Notu + 'b'; end;")),
              (QStringList{QString::fromUtf8("Şule4"), "14", "5000000001", "5"}));
    EXPECT_EQ(etiket.text(), QStringLiteral("ilk!"));
    // An exact comparison is fine for this double, as 18, 2 and 20 are whole numbers without
    // rounding.
    EXPECT_EQ(kdv, 20);
    EXPECT_EQ(not_, QStringLiteral("ab"));
    // DSEdit is neither declared nor set: the name stays the dataset state's
    EXPECT_EQ(calistirBetik(QStringLiteral("begin Out(Ord(DSEdit)); end;")), QStringList({"2"}));
    // a class the engine lacks declares nothing
    const TCompileResult r = derle(QStringLiteral("procedure P; begin Out(Bilinmez.Caption); end;"));
    EXPECT_FALSE(r.Compile);
    EXPECT_TRUE(r.HataMsg.startsWith(QStringLiteral("[Hata] (1:"))) << r.HataMsg.toStdString();
}

TEST_F(BetikHost, CompileAndRunErrorsComeBackWithTheirPositionsAndRunErrorsReachOnException) {
    struct Durum {
        const char* betik;
        // Row and column both count from 1 and refer to the script's own text.
        quint32 satir, sutun;
        const char* parca;
    };
    for (const Durum& d : {Durum{"procedure P;\nbegin\n  Yok(1);\nend;", 3, 3, "Yok"},
                           Durum{"procedure P;\nvar s: string;\nbegin\n  s := 1 +\nend;", 5, 1, ""},
                           Durum{"var X: Integer;\nprocedure P; begin X := 'a'; end;", 2, 25, ""},
                           Durum{"procedure P;\nbegin\n  Out('kapanmayan);\nend;", 3, 7, ""}}) {
        const TCompileResult r = derle(QString::fromLatin1(d.betik));
        EXPECT_FALSE(r.Compile) << d.betik;
        EXPECT_EQ(r.Row, d.satir) << d.betik << " " << r.HataMsg.toStdString();
        EXPECT_EQ(r.Col, d.sutun) << d.betik << " " << r.HataMsg.toStdString();
        EXPECT_TRUE(r.HataMsg.startsWith(QStringLiteral("[Hata] (%1:%2): ").arg(d.satir).arg(d.sutun)))
            << r.HataMsg.toStdString();
        // An empty part is contained in any text, so the rows without one check just the position
        // and the prefix.
        EXPECT_TRUE(r.HataMsg.contains(QLatin1String(d.parca)));
    }
    // a failing initial run: the global initialisation divides by zero
    const TCompileResult r = derle(QStringLiteral("var A: Integer = 0; B: Integer;\nprocedure P; begin B := 10 div A; end;"));
    // Compiling succeeds because A is a variable whose zero is not looked at; the division fails
    // when P runs.
    ASSERT_TRUE(r.Compile) << r.HataMsg.toStdString();
    EXPECT_FALSE(host->CallProc(QStringLiteral("P"), {}));
    // Exactly one entry: the four failed compiles above reported through their result and did not
    // reach OnException.
    ASSERT_EQ(istisnalar.size(), 1);
    EXPECT_TRUE(istisnalar.first().endsWith(QStringLiteral(" (satır 2, sütun 28)"))) << istisnalar.first().toStdString();
}

TEST_F(BetikHost, EventsOfRealWidgetsRunTheProgramsProcedures) {
    QWidget form;
    form.setObjectName(QStringLiteral("F_Deneme"));
    auto* btn = new QPushButton(QStringLiteral("Tıkla"), &form);
    // The object name is what FindComponent searches. The script asks for lbl1 and finds Lbl1, so
    // case does not matter there either.
    btn->setObjectName(QStringLiteral("Btn1"));
    auto* lbl = new QLabel(QStringLiteral("0"), &form);
    lbl->setObjectName(QStringLiteral("Lbl1"));
    QFont f = lbl->font();
    // A known point size to start from: each run of Tikla adds one, so two clicks lead from 11 to
    // 13.
    f.setPointSize(11);
    lbl->setFont(f);
    form.show();
    host->AddVariableObject(QStringLiteral("Form"), QStringLiteral("TForm"), &form);
    QMenu menu;
    QAction* ac = menu.addAction(QStringLiteral("Aç"));
    QAction* kapat = menu.addAction(QStringLiteral("Kapat"));
    host->AddVariableObject(QStringLiteral("Menu"), QStringLiteral("TPopupMenu"), &menu);
    const TCompileResult c = derle(QStringLiteral(
                          "var Sayi: Integer;\n"
                          "procedure Tikla(Sender: TObject);\n"
                          "var l: TLabel;\n"
                          "begin Inc(Sayi); l := TLabel(Form.FindComponent('lbl1')); l.Caption := IntToStr(Sayi);"
                          " l.Font.Size := l.Font.Size + 1; Out(TButton(Sender).Caption); end;\n"
                          "procedure Bagla; begin Form.FindComponent('Btn1').Tag := 5; end;\n"
                          "procedure MenuTik(Sender: TObject); begin Out(TMenuItem(Sender).Caption); end;\n"
                          "procedure MenuBagla; begin Menu.Items[1].OnClick := MenuTik; Menu[0].Caption := 'Açık'; Out(Menu.Count); end;\n"));
    ASSERT_TRUE(c.Compile) << c.HataMsg.toStdString();
    // Binds by name, and after the compile, because the procedure has to exist in the current
    // program.
    host->SetEventMethod(btn, QStringLiteral("OnClick"), QStringLiteral("Tikla"));
    QTest::mouseClick(btn, Qt::LeftButton);
    QTest::mouseClick(btn, Qt::LeftButton);
    EXPECT_EQ(lbl->text(), QStringLiteral("2"));
    EXPECT_EQ(lbl->font().pointSize(), 13);
    EXPECT_EQ(out, (QStringList{QString::fromUtf8("Tıkla"), QString::fromUtf8("Tıkla")}));
    // ExecNotifyEvent calls the assigned handler with the host as sender
    out.clear();
    // Runs the same handler without a click, so the counter goes on from 2 to 3. An event name the
    // widget lacks gives False.
    EXPECT_TRUE(host->ExecNotifyEvent(btn, QStringLiteral("OnClick")));
    EXPECT_EQ(lbl->text(), QStringLiteral("3"));
    EXPECT_FALSE(host->ExecNotifyEvent(btn, QStringLiteral("OnYok")));
    // a missing procedure or event changes nothing
    host->SetEventMethod(btn, QStringLiteral("OnClick"), QStringLiteral("YokBoyle"));
    // Neither of these calls may remove or replace the working binding, so the next click still
    // raises the counter to 4.
    host->SetEventMethod(lbl, QStringLiteral("OnYok"), QStringLiteral("Tikla"));
    QTest::mouseClick(btn, Qt::LeftButton);
    EXPECT_EQ(lbl->text(), QStringLiteral("4"));
    // menu items: their captions and OnClick
    out.clear();
    // MenuBagla runs first because it attaches MenuTik to the second item; before that, triggering
    // the item would write nothing. Items[1] and the default form Menu[0] both count from 0.
    ASSERT_TRUE(host->CallProc(QStringLiteral("MenuBagla"), {}));
    kapat->trigger();
    // The 2 is the item count that MenuBagla wrote, and Kapat comes from the trigger. Renaming the
    // first item left the second alone.
    EXPECT_EQ(out, (QStringList{"2", "Kapat"}));
    EXPECT_EQ(ac->text(), QString::fromUtf8("Açık"));
    // a new program: the old handler's script is gone, the click is harmless
    ASSERT_TRUE(derle(QStringLiteral("procedure Baska; begin end;")).Compile);
    // The button is still connected, but the procedure it named belongs to a replaced program. The
    // label staying at 4 shows that the old code no longer runs.
    QTest::mouseClick(btn, Qt::LeftButton);
    EXPECT_EQ(lbl->text(), QStringLiteral("4"));
}

TEST_F(BetikHost, PostedCallsTimersAndTheBaseComponentGoThroughTheEventLoop) {
    // Has no parent, so its deletion can come just from the host's message; the QPointer turns
    // null when that happens.
    auto* taban = new QObject;
    QPointer<QObject> tabanP(taban);
    host->SetComponent(&genel, taban);
    // Baslat queues its work and writes the handle last. The posted call to YokBoyle names no
    // procedure and must pass without output or error.
    ASSERT_TRUE(derle(QStringLiteral(
                          "procedure Gec(Sender: TObject); begin Out('gec'); end;\n"
                          "procedure Zaman; begin Out('zaman'); end;\n"
                          "procedure Baslat; begin PostMessageCalcEvent('Gec', nil); ExecTimerEvent(0, 'Zaman');"
                          " PostMessageCalcEvent('YokBoyle', nil); FreeMessageBaseComponent; Out(IntToStr(Handle)); end;\n"))
                    .Compile);
    ASSERT_TRUE(host->CallProc(QStringLiteral("Baslat"), {}));
    // One line so far: the posted call and the timer wait for the event loop even though the
    // timer's delay is 0.
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out.first().toInt(), host->Handle());
    EXPECT_TRUE(tabanP);
    bekle();
    // The posted call runs before the timer, and the handle written directly stands before both.
    EXPECT_EQ(out, (QStringList{QString::number(host->Handle()), "gec", "zaman"}));
    EXPECT_FALSE(tabanP) << "the base component is freed when the message arrives";
    // message 5142 with parameter 3 reaches WMessage; other handles and messages reach nothing
    int gelen = 0;
    host->WMessage = [&](int v) { gelen = v; };
    // Sending is immediate: the result 0 comes back after WMessage has run, so gelen can be
    // checked at once. The last argument, 42, is the value WMessage gets.
    EXPECT_EQ(TZtPascalScript::SendMessageTo(host->Handle(), 5142, 3, 42), 0);
    EXPECT_EQ(gelen, 42);
    // The handle belongs to no host, so nothing is queued and the result is 0. Had the 7 gone
    // anywhere, the value after the next wait would depend on the order.
    EXPECT_EQ(TZtPascalScript::PostMessageTo(host->Handle() + 1000, 5142, 3, 7), 0);
    // Posting reports 1 for a queued message and delivers it in the loop, so the value is read
    // after bekle.
    EXPECT_EQ(TZtPascalScript::PostMessageTo(host->Handle(), 5142, 3, 9), 1);
    bekle();
    EXPECT_EQ(gelen, 9);
    // a timer and a posted call whose host is gone never run
    ASSERT_TRUE(host->CallProc(QStringLiteral("Baslat"), {}));
    // Destroyed between queuing and delivery. A callback that still held the host would run into a
    // deleted object during the wait.
    host.reset();
    bekle();
}

TEST_F(BetikHost, ScriptMessagesReachEveryOtherHostAndTheStoreIsShared) {
    // Two listeners besides the fixture's host, so a message to everyone can be told apart from
    // one with a single target.
    TZtPascalScript ikinci, ucuncu;
    QStringList gelen;
    for (TZtPascalScript* h : {&ikinci, &ucuncu}) {
        h->OnScriptCompImport = [&gelen](TZtPascalScript& s, pscript::Engine& e) {
            // The host is captured to put its own identifier before each line, so the shared list
            // shows who received what. The reference holds because the function lives in that
            // host's engine.
            e.addFunction(QStringLiteral("procedure Yaz(const V: string);"), [&gelen, &s](pscript::Engine&, Value* const* a, int) {
                gelen << s.UniqueID() + QLatin1Char(':') + pscript::toStr(*a[0]);
                return Value();
            });
        };
        // A script receives messages by declaring a procedure with this name and four parameters.
        // The host finds it by name; nothing has to be registered.
        ASSERT_TRUE(h->Compile(QStringLiteral("procedure ScriptMessage(ASenderClassName, AMessage: string; AParam: Int64; AObject: TObject);"
                                              " begin Yaz(ASenderClassName + '/' + AMessage + '/' + IntToStr(AParam)); end;"))
                        .Compile);
    }
    ikinci.SetUniqueID(QStringLiteral("ikinci"));
    ucuncu.SetUniqueID(QStringLiteral("Ucuncu"));
    host->SetUniqueID(QStringLiteral("ana"));
    // Identifiers are stored in capitals, which is why the script can address ucuncu while the
    // host was named Ucuncu, and why the sender arrives as ANA.
    EXPECT_EQ(ikinci.UniqueID(), QStringLiteral("IKINCI"));
    ASSERT_TRUE(derle(QStringLiteral("procedure ScriptMessage(A, B: string; C: Int64; D: TObject); begin Out('kendine'); end;\n"
                                     "procedure Gonder; begin Out(SendScriptMessage('', 'selam', 5, nil));"
                                     " Out(SendScriptMessage('ucuncu', 'yalniz', 6, nil)); end;"))
                    .Compile);
    ASSERT_TRUE(host->CallProc(QStringLiteral("Gonder"), {}));
    // The result is the number of hosts reached. An empty target means the two others; the sender
    // leaves itself out, as kendine does not appear although its script has a handler too.
    EXPECT_EQ(out, (QStringList{"2", "1"}));
    // The calls have already run when Gonder returns: no pass of the event loop is needed before
    // this check.
    EXPECT_EQ(gelen, (QStringList{"IKINCI:ANA/selam/5", "UCUNCU:ANA/selam/5", "UCUNCU:ANA/yalniz/6"}));

    // the store: an existing key keeps one item and its index
    const QStringList r = calistirBetik(QStringLiteral(
        "begin Out(GlobalStoreAdd('k', 1, nil)); Out(GlobalStoreAdd(7, 'yedi', nil)); Out(GlobalStoreAdd('k', 2, nil));"
        " Out(GlobalStoreGetValue('k')); Out(GlobalStoreExists(7)); Out(GlobalStoreDelete(7)); Out(GlobalStoreDelete(7));"
        " Out(VarIsEmpty(GlobalStoreGetValue('yok'))); Out(GlobalStoreGetObject('k') = nil); end;"));
    // Key k takes index 0 and key 7 index 1; adding k again returns 0 and replaces its value with
    // 2. The second delete of 7 finds nothing and gives False, and a missing key reads as an empty
    // variant rather than raising an error.
    EXPECT_EQ(r, (QStringList{"0", "1", "0", "2", "True", "True", "False", "True", "True"}));
    EXPECT_EQ(TZtPascalScript::GlobalStoreCount(), 1);
    // Read from C++ without a host, since the store is static. The value is the second one given
    // to k.
    EXPECT_EQ(TZtPascalScript::GlobalStoreGetValue(QStringLiteral("k")).toInt(), 2);
}

TEST_F(BetikHost, TheLogWindowKeepsTheRowTheUserLooksAtAndClearsByItsButton) {
    ASSERT_TRUE(derle(QStringLiteral("procedure L(T, M: string); begin AddLogScr(T, M); end;")).Compile);
    // Arguments are passed by position as script values, so T becomes the type and M the message
    // of the row.
    for (int i = 1; i <= 3; ++i) ASSERT_TRUE(host->CallProc(QStringLiteral("L"), {Value::fromStr(QStringLiteral("Bilgi")), Value::fromStr(QStringLiteral("m%1").arg(i))}));
    TF_LogScrF* f = TF_LogScrF::Instance(false);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Script Log"));
    // The tests move and read the window's own dataset, so its cursor is the same one that the
    // grid and the memo follow.
    db::MemDataSet& m = *f->Log_M;
    EXPECT_EQ(m.recordCount(), 3);
    EXPECT_EQ(m.recNo(), 3) << "the cursor follows the last row";
    EXPECT_EQ(f->DBMemo1->toPlainText(), QStringLiteral("m3"));
    // the user goes up to the first row: two more entries leave it there
    f->ZTRXDBGrid1->setFocus();
    // Goes through the grid as a user would: Ctrl+Home moves to the first row, so the dataset's
    // cursor leaves the last one.
    QTest::keyClick(f->ZTRXDBGrid1, Qt::Key_Home, Qt::ControlModifier);
    ASSERT_EQ(m.recNo(), 1);
    ASSERT_TRUE(host->CallProc(QStringLiteral("L"), {Value::fromStr(QStringLiteral("Uyarı")), Value::fromStr(QStringLiteral("m4"))}));
    ASSERT_TRUE(host->CallProc(QStringLiteral("L"), {Value::fromStr(QStringLiteral("Uyarı")), Value::fromStr(QStringLiteral("m5"))}));
    // The cursor follows new rows while it stands on the last one. Here it stood on row 1 of 3, so
    // two further entries must not move it, nor change the message being read.
    EXPECT_EQ(m.recNo(), 1);
    EXPECT_EQ(f->DBMemo1->toPlainText(), QStringLiteral("m1"));
    EXPECT_TRUE(f->DBMemo1->isReadOnly());
    m.last();
    // BLKODU numbers the rows in the order they came, so the fifth entry carries 5.
    EXPECT_EQ(m.fieldByName(QStringLiteral("BLKODU")).asInteger(), 5);
    EXPECT_EQ(m.fieldByName(QStringLiteral("LOG_TYPE")).asString(), QString::fromUtf8("Uyarı"));
    QTest::mouseClick(f->BtnTemizle, Qt::LeftButton);
    EXPECT_EQ(m.recordCount(), 0);
    // closing frees it; the next entry makes a new, empty window
    QPointer<TF_LogScrF> eski(f);
    // Closing deletes the window later, not at once; the QPointer tells when it is really gone.
    f->close();
    bekle();
    // processEvents called outside a running event loop leaves deferred deletions waiting, so they
    // are delivered here explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(eski);
    ASSERT_TRUE(host->CallProc(QStringLiteral("L"), {Value::fromStr(QStringLiteral("x")), Value::fromStr(QStringLiteral("y"))}));
    ASSERT_TRUE(TF_LogScrF::Instance(false));
    // One row, not six: the new window starts with an empty dataset and takes over nothing from
    // the closed one.
    EXPECT_EQ(TF_LogScrF::Instance(false)->Log_M->recordCount(), 1);
}

TEST_F(BetikHost, TheLibraryForwardsToTheGeneralComponentAndTheDatabase) {
    struct Durum {
        const char* ifade;
        QString beklenen;
    };
    // Decimal results are written with a comma. The spans 1 to 5 and 3 to 8 share 3 to 5, so 2;
    // the times 10:00 to 12:00 and 11:30 to 13:00 share 30 minutes. Ctrl+S is 16384 for Ctrl plus
    // 83 for S. Base64 works on UTF-8, where ğ is the two bytes C4 9F. SayiYuvarla rounds 2.345 up
    // with mode 0 and cuts 2.349 off with mode 1.
    const QList<Durum> tablo = {
        {"KesisenSureExt(1, 5, 3, 8)", "2"},
        {"KesisenSureInt(EncodeDate(2024,1,1) + EncodeTime(10,0,0,0), EncodeDate(2024,1,1) + EncodeTime(12,0,0,0),"
         " EncodeDate(2024,1,1) + EncodeTime(11,30,0,0), EncodeDate(2024,1,1) + EncodeTime(13,0,0,0))", "30"},
        {"TextToShortCut('Ctrl+S')", "16467"},
        {"TextToShortCut('Bilinmez')", "0"},
        {"StringToLineText(Bos)", ""},
        {"StringToLineText(['tek'])", "tek"},
        {"StringToLineText(['a', 'b'])", "a\r\nb"},
        {"Base64Decode(Base64Encode('Çığ Şölen'))", QString::fromUtf8("Çığ Şölen")},
        {"Base64Encode('ğ')", "xJ8="},
        {"Base64Decode('xJ8=' + #13#10)", QString::fromUtf8("ğ")},
        {"SayiYuvarla(2.345, 2, 0)", "2,35"},
        {"SayiYuvarla(2.349, 2, 1)", "2,34"},
        {"NumaraUret(42, 5)", "00042"},
        {"IsNumeric('123')", "True"},
        {"IsNumeric('12a')", "False"},
        {"CheckTCNoA('10000000146')", "True"},
        {"CheckTCNoA('10000000147')", "False"},
        {"GetValueItems('a;b;c', 2, ';')", "b"},
        {"ZtIn('b', ['a', 'b'])", "True"},
        {"FUPEng('çağ')", "CAG"},
        {"IfThenStr(False, 'e', 'h')", "h"},
        {"IfThen(True, 3, 4)", "3"},
        {"Min(2.5, 1)", "1"},
        {"YearOf(EncodeDate(2024, 2, 29))", "2024"},
        {"DayOf(EncodeDate(2024, 2, 29))", "29"},
        {"OrdToChar(65)", "A"},
        {"Point(3, 4).Y", "4"},
        {"PathGetDepth('/a/b/c')", "3"},
        {"PathExtractPathDepth('/a/b/c', 2)", "/a/b"},
        {"SQLCalistir1(Lumora_DB, 'SELECT ADI FROM T_URUN WHERE KOD = 2', 'yok')", "O'Neil"},
        {"SQLCalistir1(Lumora_DB, 'SELECT ADI FROM T_URUN WHERE KOD = 9', 'yok')", "yok"},
        {"YetkilimiFunc", "False"},
        {"_('Kaydet')", "Kaydet"},
        {"MadSifreCoz(MadSifrele('gizli metin', 'anahtar'), 'anahtar')", "gizli metin"},
    };
    QString govde = QStringLiteral("begin\n");
    // Each row becomes one Out line in a single procedure, so result i belongs to row i. That
    // holds as long as an expression writes exactly one line.
    for (const Durum& d : tablo) govde += QStringLiteral("  Out(%1);\n").arg(QString::fromUtf8(d.ifade));
    govde += QStringLiteral("end;");
    // Declared and left without elements, to give StringToLineText an empty array that still has a
    // type.
    const QStringList r = calistirBetik(govde, QStringLiteral("var Bos: array of string;"));
    // Must stop the test on a mismatch: an expression that raises ends the procedure early, and
    // the loop would then index past the end of r.
    ASSERT_EQ(r.size(), tablo.size());
    for (qsizetype i = 0; i < tablo.size(); ++i) EXPECT_EQ(r[i], tablo[i].beklenen) << tablo[i].ifade;

    // MesajYESNO with 0, 0: the question icon and the second button
    int ikon = -1, konum = -1;
    // Answers in place of the message box, which would otherwise wait for a user. Setting accept
    // takes the message over, and result is what the script gets back, here 6.
    genel.FOnMessageHook = [&](bool& accept, TMesajHookType, const QString& t, int& result) {
        mesajlar << t;
        accept = true;
        result = 6;
    };
    (void)ikon;
    (void)konum;
    EXPECT_EQ(calistirBetik(QStringLiteral("begin Out(MesajYESNO('Silinsin mi?', 0, 0)); MesajBilgi('Bitti', nil); end;")),
              (QStringList{"6"}));
    EXPECT_TRUE(mesajlar.contains(QStringLiteral("Silinsin mi?")));
    EXPECT_TRUE(mesajlar.contains(QStringLiteral("Bitti")));

    // queries: QueryCreate, StringsVeriAktar, NewKodu, ExecSQL, DataSetClone with a nil target
    EXPECT_EQ(calistirBetik(QStringLiteral(
                  "var q, k: TDataSet; l: TStringList;\n"
                  "begin q := QueryCreate(Lumora_DB, 'SELECT KOD, ADI FROM T_URUN ORDER BY KOD');\n"
                  "  while not q.Eof do begin Out(q.FieldByName('ADI').AsString); q.Next; end;\n"
                  "  k := DataSetClone(q, nil, True, True, ['ADI']); Out(k.RecordCount); Out(k.FindField('ADI') = nil); k.Free; q.Free;\n"
                  "  l := TStringList.Create; l.Add('eski'); StringsVeriAktar(Lumora_DB, 'SELECT ADI FROM T_URUN ORDER BY KOD', l, True);"
                  "  Out(l.Count); Out(l[1]); l.Free;\n"
                  "  ExecSQL(Lumora_DB, 'INSERT INTO T_URUN VALUES (3, ''Su'')');\n"
                  "end;")),
              (QStringList{QString::fromUtf8("Çay"), "O'Neil", "2", "True", "3", QString::fromUtf8("Çay")}));
    // Reading the row back shows that ExecSQL really wrote it. In the output above, the clone has
    // both rows although the query stood at its end, and lacks ADI, so the name list leaves fields
    // out. The string list counts 3 because eski was kept and the two names were appended after
    // it.
    EXPECT_EQ(sql(QStringLiteral("SELECT ADI FROM T_URUN WHERE KOD = 3")).toString(), QStringLiteral("Su"));

    // open forms by class name and, from 0 on, by their state code
    QDialog dlg;
    // The state code is an ordinary dynamic property, so it works on a plain QDialog.
    dlg.setProperty("FormDurumKodu", 2);
    // GetFindForm searches the registered forms, so the dialog has to be entered first. With -1
    // the state is ignored; with 2 it must match, and 3 finds nothing.
    acikform::Kaydet(&dlg);
    EXPECT_EQ(calistirBetik(QStringLiteral("begin Out(GetFindForm('qdialog', -1) <> nil); Out(GetFindForm('QDialog', 2) <> nil);"
                                           " Out(GetFindForm('QDialog', 3) = nil); Out(GetFindForm('TYok', -1) = nil); end;")),
              (QStringList{"True", "True", "True", "True"}));
}

TEST_F(BetikHost, HandlesStandForAddressesAndUnissuedOnesReachNothing) {
    QLabel etiket(QStringLiteral("e"));
    host->AddVariableObject(QStringLiteral("Etiket"), QStringLiteral("TLabel"), &etiket);
    // a listed program that cannot be started gives False at once
    const QString calismaz = dir.filePath(QStringLiteral("calismaz"));
    QFile c(calismaz);
    ASSERT_TRUE(c.open(QIODevice::WriteOnly));
    c.close();
    // A static list shared by the hosts, which is why it is emptied again right after the run.
    TZtPascalScript::IzinliProgramlar = {calismaz};
    // _Pobject issues a handle that _PobjectFree withdraws, after which it leads to nil. _Integer
    // gives the same number for the same object each time, equal to the helper's ToInteger.
    // StrToPString with 0 issues a new string handle; with an issued one it replaces the text and
    // returns the same handle; with an unknown one it returns 0. Disposing of an unknown handle
    // does nothing.
    const QStringList r = calistirBetik(QStringLiteral(
        "var b, n, p: Integer; l: TStringList;\n"
        "begin\n"
        "  b := _Pobject(Etiket); Out(TLabel(_PobjectToObj(b)).Caption); _PobjectFree(b); Out(_PobjectToObj(b) = nil);\n"
        "  Out(_IntegerToObject(12345) = nil); Out(_PobjectToObj(12345) = nil);\n"
        "  n := _Integer(Etiket); Out(n = _Integer(Etiket)); Out(TLabel(_IntegerToObject(n)).Caption);\n"
        "  Out(n = Helper(Etiket).ToInteger);\n"
        "  p := StrToPString(0, 'metin'); Out(PStringToStr(p)); Out(StrToPString(p, 'yeni') = p); Out(PCharToStr(p));\n"
        "  Out(PStringToStrAndDispose(p)); Out(PStringToStr(p) = ''); Out(StrToPString(99999, 'x')); Out(PCharToStr(4096) = '');\n"
        "  PDispose(77777);\n"
        "  l := TStringList.Create; n := _Integer(l); l.Free;\n"
        "  try Out(TStringList(_IntegerToObject(n)).Count); except on E: Exception do Out('serbest: ' + E.Message); end;\n"
        "  l := TStringList.Create; FreeAndNil(l); Out(l = nil);\n"
        "  Out(SendMessage(424242, 5142, 3, 1)); Out(PostMessage(424242, 16, 0, 0)); Out(FindWindowMessage('Olmayan Pencere', 16));\n"
        "  Out(ShellExecAndWait('%1', '-x'));\n"
        "end;").arg(calismaz));
    TZtPascalScript::IzinliProgramlar.clear();
    // Two kinds of dead handle differ: a number that was never issued gives nil or an empty text,
    // while the number of a freed list still leads to an object whose use raises an error naming
    // its class.
    EXPECT_EQ(r, (QStringList{"e", "True", "True", "True", "True", "e", "True", "metin", "True", "yeni", "yeni", "True", "0",
                              "True", QString::fromUtf8("serbest: Nesne serbest bırakılmış: TStringList"), "True", "0", "0",
                              "False", "False"}));
    // _PobjectFree gave up the handle and not the object behind it, so the label is intact.
    EXPECT_EQ(etiket.text(), QStringLiteral("e"));
}

TEST_F(BetikHost, FileRoutinesReachOnlyTheProgramDataAndTemporaryFolders) {
    // This directory also lies below the system's temporary directory, yet scripts may not reach
    // it: being somewhere under that directory is not enough.
    QTemporaryDir disari;
    ASSERT_TRUE(disari.isValid());
    const QString dis = disari.filePath(QStringLiteral("kalsin.txt"));
    QFile f(dis);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A known content, so the end of the test can tell that the file was neither overwritten nor
    // deleted.
    f.write("icerik");
    f.close();
    const QString ic = dir.filePath(QStringLiteral("ic.txt"));
    struct Durum {
        QString cagri;
        bool izinli;
    };
    // One permitted call, then five refusals. The third path begins with the program folder and
    // climbs out with "..", so comparing the beginning of the raw text would let it through. In
    // FileCopy the target is permitted and the source is not, so both ends are checked.
    for (const Durum& d : {Durum{QStringLiteral("StringSaveToFileUTF8('ğ', '%1')").arg(ic), true},
                           Durum{QStringLiteral("StringSaveToFileUTF8('x', '%1')").arg(dis), false},
                           Durum{QStringLiteral("StringSaveToFile('x', '%1/../%2/kalsin.txt')").arg(dir.path(), QDir(disari.path()).absolutePath().mid(1)), false},
                           Durum{QStringLiteral("DeleteFile('%1')").arg(dis), false},
                           Durum{QStringLiteral("FileCopy('%1', '%2', True)").arg(dis, ic), false},
                           Durum{QStringLiteral("DeleteDirectory('%1', False)").arg(disari.path()), false}}) {
        // The calls compile in each case; the folder is judged when they run, as a path may be
        // known just then.
        ASSERT_TRUE(derle(QStringLiteral("procedure P; begin %1; end;").arg(d.cagri)).Compile) << d.cagri.toStdString();
        // Cleared for each call, so the count of one below belongs to this call.
        istisnalar.clear();
        EXPECT_EQ(host->CallProc(QStringLiteral("P"), {}), d.izinli) << d.cagri.toStdString();
        if (!d.izinli) {
            ASSERT_EQ(istisnalar.size(), 1) << d.cagri.toStdString();
            EXPECT_TRUE(istisnalar.first().startsWith(QStringLiteral("Betik bu klasöre erişemez: "))) << istisnalar.first().toStdString();
        }
    }
    QFile k(dis);
    ASSERT_TRUE(k.open(QIODevice::ReadOnly));
    EXPECT_EQ(k.readAll(), QByteArray("icerik"));
    QFile u(ic);
    ASSERT_TRUE(u.open(QIODevice::ReadOnly));
    // The first three bytes are the UTF-8 byte order mark, C4 9F is ğ, and the line end is added
    // by the routine, since the script passed a single letter.
    EXPECT_EQ(u.readAll(), QByteArray("\xEF\xBB\xBF\xC4\x9F\r\n"));
    // outside libraries stay refused in the host too
    const TCompileResult r = derle(QStringLiteral("function Dis(X: Integer): Integer; external 'libc.so';"));
    // Refused while compiling, so a script with an external declaration has no procedure that
    // could be called.
    EXPECT_FALSE(r.Compile);
    EXPECT_TRUE(r.HataMsg.contains(QStringLiteral("Dış kitaplık yordamlarına izin verilmiyor."))) << r.HataMsg.toStdString();
}

TEST_F(BetikHost, TheHelperReachesMembersByNameAndEvaluatesPaths) {
    QLabel etiket(QStringLiteral("ilk"));
    // Sets the size explicitly, as the default font differs between systems and the script expects
    // 9.
    QFont f = etiket.font();
    f.setPointSize(9);
    etiket.setFont(f);
    QPlainTextEdit memo;
    QCheckBox kutu;
    kutu.setObjectName(QStringLiteral("Kutu1"));
    host->AddVariableObject(QStringLiteral("Etiket"), QStringLiteral("TLabel"), &etiket);
    host->AddVariableObject(QStringLiteral("Memo"), QStringLiteral("TMemo"), &memo);
    host->AddVariableObject(QStringLiteral("Kutu"), QStringLiteral("TCheckBox"), &kutu);
    // CallcPascal evaluates a text against the object: a path such as Font.Size, an assignment, or
    // a call. What it cannot evaluate gives an empty value and no error. Lines.Clear() with
    // brackets leaves both lines in place, so Lines[1] is still y; without brackets it empties the
    // memo.
    const QStringList r = calistirBetik(QStringLiteral(
        "var h: THelper; v: THelperValue;\n"
        "begin\n"
        "  h := Etiket.ZtHelper;\n"
        "  Out(h.CallcPascal('Caption')); Out(h.CallcPascal('Font.Size')); h.CallcPascal('Caption := ''Abc''');\n"
        "  Out(Etiket.Caption); Out(h.ClassName); Out(h.ClassNameIs('tlabel'));\n"
        "  Out(VarIsEmpty(Helper(Kutu).CallcPascal('Checked')));\n"
        "  Out(Helper(Kutu).CallcPascal('Name'));\n"
        "  Out(Helper(Etiket).CallcPascal('1.2.3'));\n"
        "  Helper(Memo).CallcPascal('Lines.Add(''x'')'); Helper(Memo).CallcPascal('Lines.Add(''y'')'); Out(Memo.Lines.Count);\n"
        "  Helper(Memo).CallcPascal('Lines.Clear()'); Out(Memo.Lines[1]); Helper(Memo).CallcPascal('Lines.Clear'); Out(Memo.Lines.Count);\n"
        "  Out(Helper(Etiket).Propertys('Caption').AsString); Out(Helper(Etiket).Propertys('Yok').Exists);\n"
        "  Out(Helper(Etiket).Propertys('Caption').Exists); Out(Helper(Etiket).Propertys('wordWrap').AsBoolean);\n"
        "  Helper(Etiket).Propertys('Caption').AsString := 'Yeni'; Out(Etiket.Caption);\n"
        "  v := Helper(Etiket).Propertys('Caption'); Out(v.AsString);\n"
        "  try Out(v.AsString); except Out('tek erisim'); end;\n"
        "  try Out(Helper(Etiket).Propertys('Caption').AsInteger); except on E: Exception do Out(E.ClassName); end;\n"
        "  Out(Helper(Kutu).Methods('toggle').Exists);\n"
        "  Helper(Kutu).Methods('toggle').Exec([]); Out(Kutu.Checked);\n"
        "end;"));
    // A THelperValue can be read once: the second AsString of v raises, which gives "tek erisim".
    // Asking AsInteger of the caption Yeni raises EInvalidCast, while a missing property is asked
    // about with Exists and raises nothing.
    EXPECT_EQ(r, (QStringList{"ilk", "9", "Abc", "TLabel", "True", "True", "Kutu1", "", "2", "y", "0", "Abc", "False", "True",
                              "False", "Yeni", "Yeni", "tek erisim", "EInvalidCast", "True", "True"}));
    EXPECT_EQ(memo.toPlainText(), QString());
}

TEST_F(BetikHost, TheRecorderDescribesMetaObjectClassesOnceAndRegistersTheSelected) {
    TClassInfo* a = RecorderDescribeClass(&QCheckBox::staticMetaObject, true);
    // The same pointer comes back although the flag differs, so the first description is kept and
    // later calls share it.
    EXPECT_EQ(RecorderDescribeClass(&QCheckBox::staticMetaObject, false), a) << "described once";
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->FindPropertys(QStringLiteral("tristate")));
    EXPECT_TRUE(a->IsComponent);
    // Basic types come back in lower case; a type that is not basic, like TColor, gives an empty
    // name, which callers can test for.
    EXPECT_EQ(RecorderBasicTypeName(QStringLiteral("Integer")), QStringLiteral("integer"));
    EXPECT_EQ(RecorderBasicTypeName(QStringLiteral("TColor")), QString());
    // the grid's class registered by its hash: its meta-object properties reach scripts
    RecorderAddZtClasses({&TZTRXDBGrid::staticMetaObject}, true);
    // The hash is taken from the class name in capitals; a lookup with another spelling of the
    // name would have to be capitalised first.
    const quint32 h = MakeHash(QStringLiteral("TZTRXDBGRID"));
    ASSERT_TRUE(RecorderFindZtClassByHash(h));
    host->RegisterAllClass = true;
    // The list holds hashes as decimal text. It is read during the compile, so it has to be filled
    // before calistirBetik.
    host->AllClassListHash = QStringList{QString::number(h)};
    TZTRXDBGrid grid;
    // Set by its property name, so the script reads a value that came through the same meta-object
    // it uses itself.
    grid.setProperty("F_FilterGroup", QStringLiteral("G1"));
    host->AddVariableObject(QStringLiteral("Izgara"), QStringLiteral("TZTRXDBGrid"), &grid);
    // F_FilterGroup reaches the script through the recorded class alone. The other outputs check
    // constants: crSize is another name for crSizeAll, and IDNO and ID_NO are both 7, which makes
    // 14.
    EXPECT_EQ(calistirBetik(QStringLiteral("begin Out(Izgara.F_FilterGroup); Izgara.F_FilterGroup := 'G2';"
                                           " Out(crSize = crSizeAll); Out(MB_DEFBUTTON2); Out(IDNO + ID_NO); end;")),
              (QStringList{"G1", "True", "256", "14"}));
    EXPECT_EQ(grid.F_FilterGroup, QStringLiteral("G2"));
    // debug mode turns the used class names into their hashes, unknown ones go
    host->DebugMode = true;
    host->AllClassListHash = QStringList{QStringLiteral("tztrxdbgrid"), QStringLiteral("TYokBoyle")};
    ASSERT_TRUE(derle(QStringLiteral("procedure P; begin end;")).Compile);
    // The compile rewrites the list in place: the known class is replaced by its hash although it
    // was written in lower case, and the unknown name is dropped.
    EXPECT_EQ(host->AllClassListHash, QStringList{QString::number(h)});
    // Stays false both when the function is not in the list and when its result type is wrong, so
    // one check covers the two.
    bool var = false;
    for (const auto& op : host->OperationList())
        if (op->OpType == opFunction && op->MethodName == QLatin1String("GlobalStoreExists")) var = op->ResultType == QLatin1String("Boolean");
    EXPECT_TRUE(var);
}

TEST_F(BetikHost, RecordedClassesSkipEnumerationsNotFromZeroAndNumberTheirOverloads) {
    // The flag decides whether scripts may see the class. The two classes differ in it and are
    // otherwise treated alike below.
    RecorderAddZtClasses({&BetikOrnek::staticMetaObject}, true);
    RecorderAddZtClasses({&BetikGizli::staticMetaObject}, false);
    TClassInfo* info = RecorderDescribeClass(&BetikOrnek::staticMetaObject, true);
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->FindPropertys(QStringLiteral("Kayik")));
    EXPECT_TRUE(info->FindPropertys(QStringLiteral("Tonu")));
    ASSERT_TRUE(info->FindMethod(QStringLiteral("Add1")));
    // The first overload keeps its name and the next gets the number 1, as a script calls them by
    // different names. The parameters are named A1 and A2 by their position.
    EXPECT_EQ(info->FindMethod(QStringLiteral("Add1"))->MethodFullName, QStringLiteral("function Add1(A1: Integer; A2: Integer): Integer;"));
    host->RegisterAllClass = true;
    // Both hashes are listed, so when G.Deger fails to compile the reason is the flag given at
    // registration and not a missing entry here.
    host->AllClassListHash = QStringList{QString::number(MakeHash(QStringLiteral("BETIKORNEK"))), QString::number(MakeHash(QStringLiteral("BETIKGIZLI")))};
    BetikOrnek o;
    BetikGizli g;
    host->AddVariableObject(QStringLiteral("O"), QStringLiteral("BetikOrnek"), &o);
    host->AddVariableObject(QStringLiteral("G"), QStringLiteral("BetikGizli"), &g);
    // Add brings the total from 0 to 2 and Add1 adds 3 * 4, which gives 14. Tonu is compared
    // before it is changed, so the first value is the one set in C++.
    EXPECT_EQ(calistirBetik(QStringLiteral("begin O.Add(2); O.Add1(3, 4); Out(O.Sayi); Out(O.Tonu = Yesil); O.Tonu := Kirmizi; end;")),
              (QStringList{"14", "True"}));
    EXPECT_EQ(o.sayi, 14);
    EXPECT_EQ(o.ton, BetikOrnek::Kirmizi);
    // the enumeration from 1 is not declared; the class that is not global is not exposed
    for (const char* b : {"procedure P; begin Out(O.Kayik); end;", "procedure P; begin Out(G.Deger); end;"})
        EXPECT_FALSE(derle(QString::fromLatin1(b)).Compile) << b;
}

#include "ZtPascalScriptTest.moc"

TEST_F(BetikHost, BitmapsPaintThroughTheirCanvasAndGoToFilesStreamsAndPictures) {
    const QString bmp = dir.filePath(QStringLiteral("resim.bmp"));
    // FillRect leaves out the right and lower edges, and LineTo its end point, so the line covers
    // columns 10 to 19. Pixels outside the bitmap read as -1. The stream is set back to 0 before
    // loading, since saving left it at its end. Stretching to twice the size turns the lime pixel
    // at 19, 9 into the block that ends at 39, 19.
    const QStringList o = calistirBetik(
        QStringLiteral(
            "var b, c: TBitmap; p: TPicture; s: TMemoryStream; f: TFont;\n"
            "begin\n"
            "  b := TBitmap.Create; b.Width := 20; b.Height := 10;\n"
            "  b.Canvas.Brush.Color := clRed; b.Canvas.FillRect(Rect(0, 0, 10, 10));\n"
            "  b.Canvas.Pen.Color := clBlue; b.Canvas.MoveTo(10, 5); b.Canvas.LineTo(20, 5);\n"
            "  b.Canvas.Pixels[19, 9] := clLime;\n"
            "  Out(b.Canvas.Pixels[2, 2] = clRed); Out(b.Canvas.Pixels[15, 5] = clBlue); Out(b.Canvas.Pixels[15, 0] = clWhite);\n"
            "  Out(b.Canvas.Pixels[25, 0]);\n"
            "  b.SaveToFile('%1');\n"
            "  s := TMemoryStream.Create; b.SaveToStream(s); s.Position := 0;\n"
            "  p := TPicture.Create; p.Bitmap.LoadFromStream(s);\n"
            "  Out(p.Width); Out(p.Height); Out(p.Bitmap.Canvas.Pixels[19, 9] = clLime);\n"
            "  c := TBitmap.Create; c.Width := 40; c.Height := 20; c.Canvas.StretchDraw(Rect(0, 0, 40, 20), p.Graphic);\n"
            "  Out(c.Canvas.Pixels[4, 4] = clRed); Out(c.Canvas.Pixels[39, 19] = clLime);\n"
            "  f := TFont.Create; f.Size := 14; f.Style := [fsBold]; f.Color := clNavy; c.Canvas.Font.Assign(f);\n"
            "  Out(c.Canvas.Font.Size); Out(fsBold in c.Canvas.Font.Style); Out(c.Canvas.Font.Color = clNavy);\n"
            "  Out(c.Canvas.TextWidth('WWWW') > c.Canvas.TextWidth('i'));\n"
            "  p.Free; s.Free; f.Free; c.Free; b.Free;\n"
            "end;")
            .arg(bmp));
    EXPECT_EQ(o, QStringList({"True", "True", "True", "-1", "20", "10", "True", "True", "True", "14", "True", "True", "True"}));
    // the file holds what the canvas painted
    const QImage i(bmp);
    // A file that could not be read gives an image of size 0, and the pixel checks below need a
    // real one.
    ASSERT_EQ(i.size(), QSize(20, 10));
    EXPECT_EQ(i.pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(i.pixelColor(15, 5), QColor(Qt::blue));
    // clLime is full green, the same colour as Qt::green.
    EXPECT_EQ(i.pixelColor(19, 9), QColor(Qt::green));

    // a canvas goes with its bitmap; files outside the three folders are refused; a bad file is an error
    QTemporaryDir disari;
    // Not created beforehand: the refused save must not leave a file there, which the last line of
    // the test checks.
    const QString dis = disari.filePath(QStringLiteral("dis.bmp"));
    QFile bozuk(dir.filePath(QStringLiteral("bozuk.bmp")));
    ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
    // The name ends in .bmp but the content is plain text, so the loading fails on what the file
    // holds.
    bozuk.write("resim değil");
    bozuk.close();
    struct Durum {
        QString govde;
        QString hata;
    };
    // In the first row the script keeps the canvas after freeing its bitmap. The canvas belongs to
    // the bitmap and is gone with it, and the next use raises an error instead of drawing.
    for (const Durum& d : {Durum{"var b: TBitmap; k: TCanvas; begin b := TBitmap.Create; k := b.Canvas; b.Free; k.MoveTo(1, 1); end;",
                                "Nesne serbest bırakılmış: TCanvas"},
                           Durum{QStringLiteral("var b: TBitmap; begin b := TBitmap.Create; b.Width := 2; b.Height := 2; b.SaveToFile('%1'); end;").arg(dis),
                                 QStringLiteral("Betik bu klasöre erişemez: ") + dis},
                           Durum{QStringLiteral("var p: TPicture; begin p := TPicture.Create; p.LoadFromFile('%1'); end;").arg(bozuk.fileName()),
                                 QStringLiteral("Resim okunamadı: ") + bozuk.fileName()}}) {
        ASSERT_TRUE(derle(QStringLiteral("procedure P;\n") + d.govde).Compile) << d.govde.toStdString();
        istisnalar.clear();
        EXPECT_FALSE(host->CallProc(QStringLiteral("P"), {})) << d.govde.toStdString();
        ASSERT_EQ(istisnalar.size(), 1) << d.govde.toStdString();
        // Compared by its beginning, because the position in the script follows the message.
        EXPECT_TRUE(istisnalar[0].startsWith(d.hata)) << istisnalar[0].toStdString();
    }
    EXPECT_FALSE(QFile::exists(dis));
}

TEST_F(BetikHost, JsonDocumentsParseWriteAndTheirDroppedChildrenReadAsFreed) {
    const QString dosya = dir.filePath(QStringLiteral("belge.json"));
    // Keys are stored in lower case, so FIYAT finds Fiyat. Reading j['yok'] adds that member,
    // which is why isNull is False and yok is in the text at the end. An array turned into an
    // object gets its indexes as keys. Setting Value[3] of an empty array grows it to 4 and fills
    // the gap with empty texts; setArray(2) does not shorten it.
    const QStringList o = calistirBetik(
        QStringLiteral(
            "var j, k, a: TJSON;\n"
            "begin\n"
            "  j := TJSON.Create;\n"
            "  j.Code := '{\"Ad\": \"Çay\", \"Fiyat\": 12.5, \"Etiket\": [1, 2, 3], \"Var\": true}';\n"
            "  Out(j.Count); Out(j['ad'].getStr('')); Out(j.Item['FIYAT'].getNum(0)); Out(j['etiket'].Value[2].getInt(0));\n"
            "  Out(j.Key[0]); Out(j['var'].getBool(False)); Out(j['yok'].isNull);\n"
            "  a := j['etiket']; a.setType(dtObject); Out(a.Key[2]);\n"
            "  k := TJSON.Create; k.setType(dtArray); k.Value[3].setInt(7); Out(k.Count); k.setArray(2); Out(k.getJSON);\n"
            "  j['Yeni'].setStr('x'); j.Remove(0); Out(j.Code);\n"
            "  j.SaveToFile('%1'); k.LoadFromFile('%1', True); Out(k['fiyat'].getNum(0));\n"
            "  k.Free; j.Free;\n"
            "end;")
            .arg(dosya));
    EXPECT_EQ(o, QStringList({"4", QString::fromUtf8("Çay"), "12,5", "3", "ad", "True", "False", "2", "4", R"(["","","",7])",
                              R"({"fiyat":12.5,"etiket":{"0":1,"1":2,"2":3},"var":true,"yok":"","yeni":"x"})", "12,5"}));
    QStringList hatalar;
    struct Durum {
        const char* govde;
        const char* hata;
    };
    // The first three rows lose a child in different ways: by clearing the parent, by giving the
    // parent a text in place of its array, and by freeing the root. A variable that still holds
    // the child then raises an error. The parse error quotes the rest of the text from the point
    // where reading stopped.
    for (const Durum& d : {Durum{"var j, k: TJSON; begin j := TJSON.Create; j.Code := '{\"a\": {\"b\": 1}}'; k := j['a']; j.Clear; Out(k.Count); end;",
                                "Nesne serbest bırakılmış: TJSON"},
                           Durum{"var j, k: TJSON; begin j := TJSON.Create; j.Code := '[[1], 2]'; k := j.Value[0]; j.setStr('d'); Out(k.Count); end;",
                                "Nesne serbest bırakılmış: TJSON"},
                           Durum{"var j, k: TJSON; begin j := TJSON.Create; j.Code := '[1]'; k := j.Value[0]; j.Free; Out(k.getStr('')); end;",
                                "Nesne serbest bırakılmış: TJSON"},
                           Durum{"var j: TJSON; begin j := TJSON.Create; j.Code := '{\"a\": x}'; end;", "JSON parsing error \"x}\""},
                           Durum{"var j: TJSON; begin j := TJSON.Create; j.SaveToFile('/etc/lumora.json'); end;",
                                "Betik bu klasöre erişemez: /etc/lumora.json"}}) {
        // The text of the rows is UTF-8, unlike in tests that use plain Latin letters, hence
        // fromUtf8.
        ASSERT_TRUE(derle(QStringLiteral("procedure P;\n") + QString::fromUtf8(d.govde)).Compile) << d.govde;
        istisnalar.clear();
        EXPECT_FALSE(host->CallProc(QStringLiteral("P"), {})) << d.govde;
        ASSERT_EQ(istisnalar.size(), 1) << d.govde;
        EXPECT_TRUE(istisnalar[0].startsWith(QString::fromUtf8(d.hata))) << istisnalar[0].toStdString();
    }
    // a child still held after its sibling went stays alive
    EXPECT_EQ(calistirBetik(QStringLiteral("var j, k: TJSON; begin j := TJSON.Create; j.Code := '[1, 2]'; k := j.Value[1]; j.Remove(0); Out(k.getInt(0)); j.Free; end;")),
              QStringList({"2"}));
}

TEST_F(BetikHost, BitsGrowAsABitPastTheirEndIsSet) {
    // Setting bit 3 of an empty set makes the size 4, with bits 0 to 2 False. OpenBit is the first
    // False bit: 0 at first, then 2 once bits 0 and 1 are set. Cut to size 2 no False bit is left,
    // and OpenBit returns the size itself.
    EXPECT_EQ(calistirBetik(QStringLiteral("var b: TBits; begin b := TBits.Create; Out(b.Size); b[3] := True; Out(b.Size); Out(b.OpenBit);\n"
                                           "b[0] := True; b[1] := True; Out(b.OpenBit); Out(b[2]); Out(b[3]); b.Size := 2; Out(b.OpenBit); b.Free; end;")),
              QStringList({"0", "4", "0", "2", "False", "True", "2"}));
    // Growth comes from writing at or past the end. Reading bit 0 of an empty set raises an error,
    // and so does writing a negative index.
    for (const char* g : {"var b: TBits; begin b := TBits.Create; Out(b[0]); end;", "var b: TBits; begin b := TBits.Create; b[-1] := True; end;"}) {
        ASSERT_TRUE(derle(QStringLiteral("procedure P;\n") + QString::fromLatin1(g)).Compile) << g;
        istisnalar.clear();
        EXPECT_FALSE(host->CallProc(QStringLiteral("P"), {})) << g;
        ASSERT_EQ(istisnalar.size(), 1) << g;
        EXPECT_TRUE(istisnalar[0].startsWith(QStringLiteral("Bit sırası sınır dışı: "))) << istisnalar[0].toStdString();
    }
}

TEST_F(BetikHost, CollectionsOwnTheirItemsAndDeletedOnesReadAsFreed) {
    // IDs follow the order of creation and places do not: a, b and x get 0, 1 and 2, while
    // inserting x at 0 gives the order x, a, b. Moving b to 0 gives b, x, a, so Delete(1) removes
    // x. Changing b.Collection takes it out of c and puts it into d, where the next item gets ID
    // 1. Freeing d frees its items; freeing c leaves o alive with a nil owner.
    EXPECT_EQ(calistirBetik(QStringLiteral(
                  "var c, d: TCollection; o: TOwnedCollection; a, b, x: TCollectionItem;\n"
                  "begin\n"
                  "  c := TCollection.Create(''); a := c.Add; b := c.Add; x := c.Insert(0); x.DisplayName := 'ilk';\n"
                  "  Out(c.Count); Out(c[0].DisplayName); Out(a.DisplayName); Out(a.Index); Out(x.ID); Out(c.FindItemID(1) = b);\n"
                  "  b.Index := 0; Out(c[0] = b); Out(TCollectionItem(CollItem(c, 2)) = a); Out(c.ItemClassName);\n"
                  "  c.Delete(1);\n"
                  "  try Out(x.DisplayName); except on E: Exception do Out(E.Message); end;\n"
                  "  a.Free; Out(c.Count); Out(c.FindItemID(0) = nil);\n"
                  "  d := TCollection.Create('TCollectionItem'); b.Collection := d; Out(c.Count); Out(d.Count); Out(b.Collection = d);\n"
                  "  x := TCollectionItem.Create(d); Out(x.Index); Out(x.ID);\n"
                  "  o := TOwnedCollection.Create(c, ''); Out(o.Owner = c); o.Add; o.Add; o.Clear; Out(o.Count);\n"
                  "  d.Free;\n"
                  "  try Out(x.Index); except on E: Exception do Out(E.Message); end;\n"
                  "  c.Free; Out(o.Owner = nil); o.Free;\n"
                  "end;")),
              (QStringList{"3", "ilk", "TCollectionItem", "1", "2", "True", "True", "True", "TCollectionItem",
                           QString::fromUtf8("Nesne serbest bırakılmış: TCollectionItem"), "1", "True", "0", "1", "True", "1", "1",
                           "True", "0", QString::fromUtf8("Nesne serbest bırakılmış: TCollectionItem"), "True"}));
    struct Durum {
        const char* govde;
        const char* mesaj;
    };
    for (const Durum& d : {Durum{"var c: TCollection; begin c := TCollection.Create(''); c.Add;\n  c.Delete(1); end;", "Liste sırası geçersiz: 1 (satır 3, sütun 5)"},
                           Durum{"var c: TCollection; begin c := TCollection.Create(''); c.Add;\n  Out(c[-1].ID); end;", "Liste sırası geçersiz: -1 (satır 3, sütun 8)"},
                           Durum{"var c: TCollection; begin\n  c := TCollection.Create('TStringList'); end;", "Koleksiyon öğesi sınıfı değil: TStringList (satır 3, sütun 20)"},
                           Durum{"var c: TCollection; begin\n  TCollectionItem.Create(c); end;", "Koleksiyonsuz öğe oluşturulamaz. (satır 3, sütun 19)"}}) {
        ASSERT_TRUE(derle(QStringLiteral("procedure P;\n") + QString::fromLatin1(d.govde)).Compile) << d.govde;
        istisnalar.clear();
        EXPECT_FALSE(host->CallProc(QStringLiteral("P"), {})) << d.govde;
        ASSERT_EQ(istisnalar.size(), 1) << d.govde;
        // Compared in full, position included, unlike the tests that look just at the beginning.
        EXPECT_EQ(istisnalar[0], QString::fromUtf8(d.mesaj));
    }
}

TEST_F(BetikHost, TheParserReadsTheTokensOfAStreamWithTheirPositions) {
    // every token of a text: its kind, its text and its position in the stream
    const QStringList r = calistirBetik(QStringLiteral(
        "var s: TStringStream; p: TParser; t: Char;\n"
        "begin\n"
        "  s := TStringStream.Create('xx' + #10 + 'object Form1: TForm' + #10 + '  Left = -12' + #10 +\n"
        "    '  Caption = ''O''''Neil''#13#$0130' + #10 + '  Scale = 1.5e2' + #10 + '  Tag = $1F' + #10 + 'end');\n"
        "  s.Position := 2;\n"
        "  p := TParser.Create(s);\n"
        "  while p.Token <> toEOF do begin\n"
        "    t := p.Token;\n"
        "    if t = toSymbol then Out('S ' + p.TokenString + ' ' + IntToStr(p.SourcePos) + ' ' + IntToStr(p.SourceLine))\n"
        "    else if (t = toString) or (t = toWString) then Out('T ' + IntToStr(Ord(t)) + ' ' + IntToStr(Length(p.TokenString)) + ' ' + Copy(p.TokenString, 1, 6))\n"
        "    else if t = toInteger then Out('I ' + IntToStr(p.TokenInt))\n"
        "    else if t = toFloat then Out('F ' + FloatToStr(p.TokenFloat))\n"
        "    else Out('C ' + t);\n"
        "    p.NextToken;\n"
        "  end;\n"
        "  Out(p.TokenSymbolIs('end')); p.Free; s.Free;\n"
        "end;"));
    // The caption is one token of 8 characters: O'Neil has 6, and #13 and #$0130 are joined to it.
    // $1F is read as the integer 31 and 1.5e2 as 150. The last line is False because the parser
    // has moved past end to the end of the text.
    EXPECT_EQ(r, (QStringList{"S object 3 2", "S Form1 10 2", "C :", "S TForm 17 2", "S Left 25 3", "C =", "I -12", "S Caption 38 4",
                              "C =", "T 5 8 O'Neil", "S Scale 69 5", "C =", "F 150", "S Tag 85 6", "C =", "I 31", "S end 95 7",
                              "False"}));
    // a token other than the one asked for: the parser's message with its line, at the script's position
    struct Durum {
        // Written as the parser should see it; the loop turns it into a Pascal literal.
        const char* metin;
        const char* cagri;
        const char* mesaj;
    };
    // Two positions are involved. The line in the message is that of the parsed text, such as 3
    // for the 5 after two line breaks; the script's own position comes after it. In the first row
    // NextToken moves from a to =, which is not the colon asked for.
    for (const Durum& d : {Durum{"a = 1", "p.NextToken; p.CheckToken(':')", "':' bekleniyor (satır 1)"},
                           Durum{"\n\n5", "p.CheckToken(toSymbol)", "Tanımlayıcı bekleniyor (satır 3)"},
                           Durum{"ad", "Out(p.TokenInt)", "Sayı bekleniyor (satır 1)"},
                           Durum{"ad", "p.CheckTokenSymbol('object')", "object bekleniyor (satır 1)"},
                           Durum{"x", "p.ErrorStr('Bozuk dosya')", "Bozuk dosya (satır 1)"},
                           Durum{"'acik", "Out(p.TokenString)", "Metin bitmemiş (satır 1)"}}) {
        // Quotes are doubled before the line breaks are replaced. The other way round, the quotes
        // that the replacement brings in would be doubled as well and the script would not
        // compile.
        ASSERT_TRUE(derle(QStringLiteral("procedure P;\nvar s: TStringStream; p: TParser;\nbegin s := TStringStream.Create('%1');\n  p := TParser.Create(s); %2; end;")
                              .arg(QString::fromUtf8(d.metin).replace("'", "''").replace("\n", "' + #10 + '"), QString::fromUtf8(d.cagri)))
                        .Compile)
            << d.cagri;
        istisnalar.clear();
        EXPECT_FALSE(host->CallProc(QStringLiteral("P"), {})) << d.cagri;
        ASSERT_EQ(istisnalar.size(), 1) << d.cagri;
        EXPECT_TRUE(istisnalar[0].startsWith(QString::fromUtf8(d.mesaj) + QStringLiteral(" (satır 4, sütun "))) << istisnalar[0].toStdString();
    }
}
