/*
 * Runs short Pascal-like scripts through the engine and compares what they print, or the error
 * they end in, with an expected text. A script prints through Out, a native procedure that Runner
 * adds to its engine; Runner::run compiles, executes and folds the result into one string, so
 * values, compile errors and run errors can share a table. Tests that need limits, host objects or
 * file routines set them up on a Runner's engine before they run a script that depends on them. An
 * engine is used for many scripts in a row, so the tables also show that one script, even a failed
 * one, does not spoil the next.
 */
#include "platform/script/ScriptEngine.h"

#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QTemporaryDir>
#include "tests/support/TestDb.h"
#include <gtest/gtest.h>

using namespace pscript;

namespace {

// Runs a program whose main block calls Out(...) and returns what it printed
// joined by "|", or the first compile message, or the run error.
struct Runner {
    Engine e;
    QStringList out;
    Runner() {
        registerDateUtils(e);
        // The lambda keeps this Runner's address, so a Runner must stay where it was built; a
        // copy's engine would still write to the first one's list.
        e.addFunction(QStringLiteral("procedure Out(const V: Variant);"), [this](Engine&, Value* const* a, int) {
            out << toStr(*a[0]);
            return Value();
        });
    }
    // The prefixes COMPILE and RUN tell the stage that failed. On a run error the lines printed
    // before it stay in out but are not returned. A script that prints nothing gives an empty
    // string.
    QString run(const QString& src) {
        out.clear();
        if (!e.compile(src)) return QStringLiteral("COMPILE ") + e.messages().first().full();
        if (!e.execute()) return QStringLiteral("RUN ") + e.lastErrorText();
        return out.join(QLatin1Char('|'));
    }
};

struct Case {
    const char* src;
    const char* expected;
};

// All cases of a table share one Runner. A failed case is reported with its source and the rest
// still run.
void runTable(std::initializer_list<Case> cases) {
    Runner r;
    for (const Case& c : cases) EXPECT_EQ(r.run(QString::fromUtf8(c.src)), QString::fromUtf8(c.expected)) << c.src;
}

} // namespace

// Pins the rules that are easy to break: div cuts toward zero and mod takes the sign of the left
// side (-7 div 2 is -3, -7 mod 3 is -1), Int64 wraps on overflow, Round goes to the even neighbour
// (2.5 to 2, 3.5 to 4), and strings count from 1. Numbers print with a decimal comma and dots
// between thousands. AnsiUpperCase follows Turkish and turns i into İ, while UpperCase gives a
// plain I.
TEST(ScriptEngine, ArithmeticAndTypes) {
    // The "||" in the Format case is one bar from the format string itself and one from the join
    // in run().
    runTable({
        {"begin Out(7 div 2); Out(7 mod 3); Out(-7 div 2); Out(-7 mod 3); Out(7 / 2); Out(6 / 3); end.", "3|1|-3|-1|3,5|2"},
        {"var i: Int64; begin i := 9223372036854775807; Out(i); i := i + 1; Out(i); end.",
         "9223372036854775807|-9223372036854775808"},
        {"var x: Int64; begin x := 3000000000 * 3; Out(x); end.", "9000000000"},
        {"begin Out(2 + 3 * 4); Out((2 + 3) * 4); Out(10 - (2 + 3)); Out(-2 * -3); Out(1 shl 10); Out($FF); end.",
         "14|20|5|6|1024|255"},
        {"begin Out(True and not False); Out(5 and 3); Out(5 or 3); Out(5 xor 3); Out(1 < 2); end.",
         "True|1|7|6|True"},
        {"var e: Extended; begin e := 1 / 3; Out(FloatToStr(e * 3)); Out(Round(2.5)); Out(Round(3.5)); Out(Trunc(-2.7)); end.",
         "1|2|4|-2"},
        {"begin Out('a' + 'b' + #65 + #$42); Out(Length('Çağrı')); Out(Copy('Merhaba', 2, 3)); Out(Pos('ha', 'Merhaba')); end.",
         "abAB|5|erh|4"},
        {"begin Out(AnsiUpperCase('istanbul ılık')); Out(UpperCase('istanbul')); Out(AnsiLowerCase('İSTANBUL IŞIK')); end.",
         "İSTANBUL ILIK|ISTANBUL|istanbul ışık"},
        {"var s: string; begin s := 'abc'; s[2] := 'X'; Out(s); Out(s[3]); Delete(s, 1, 1); Out(s); Insert('--', s, 2); Out(s); end.",
         "aXc|c|Xc|X--c"},
        {"begin Out(Format('%d-%s-%.2f-%5d|%-4s|', [42, 'ab', 3.14159, 7, 'x'])); Out(Format('%n', [1234567.891])); end.",
         "42-ab-3,14-    7|x   ||1.234.567,89"},
        {"begin Out(FormatFloat('#,##0.00', 1234.5)); Out(FormatFloat('0.##', 2.5)); Out(FormatFloat('000', 7)); end.",
         "1.234,50|2,5|007"},
        {"begin Out(IntToStr(12) + FloatToStr(2.5)); Out(StrToInt('42') + 1); Out(StrToFloat('2,5') * 2); Out(StrToIntDef('x', 9)); end.",
         "122,5|43|5|9"},
        {"begin Out(StringReplace('a-b-c', '-', '+', [rfReplaceAll])); Out(StringReplace('a-b-c', '-', '+', [])); end.",
         "a+b+c|a+b-c"},
        {"var v: Variant; begin v := 5; v := v + 2.5; Out(v); v := 'x'; Out(v + 'y'); v := Null; Out(VarIsNull(v)); end.",
         "7,5|xy|True"},
    });
}

// Records are copied on assignment, so b.X := 5 leaves a.X at 1. An open array parameter counts
// from 0 whatever is passed; for [] High is -1 and the loop does not run, so Topla gives 0. Exit
// keeps the Result set so far, which is why Ilk(9) is 0, and Exit(2) sets it. Assigning to the
// function's own name, as in Kare, works like Result.
TEST(ScriptEngine, DeclarationsAndRoutines) {
    // The loop case, traced: while adds the odd numbers 1, 3, 5, 7 to 16 and breaks at i = 9;
    // repeat takes i through 6, 3, 0 to -3, as 0 is not yet below 0; the downto loop takes 15 off,
    // leaving 1.
    runTable({
        {"type TRenk = (rKirmizi, rYesil, rMavi); TRenkler = set of TRenk;\n"
         "var r: TRenk; s: TRenkler;\n"
         "begin r := rMavi; Out(Ord(r)); s := [rKirmizi, rMavi]; Out(rYesil in s); Out(rMavi in s);\n"
         "Include(s, rYesil); Out(rYesil in s); Exclude(s, rKirmizi); Out(rKirmizi in s); Out(Ord(High(TRenk))); Out(Ord(Succ(rKirmizi))); end.",
         "2|False|True|True|False|2|1"},
        {"type TNokta = record X, Y: Integer; Ad: string; end;\n"
         "var a, b: TNokta;\n"
         "begin a.X := 1; a.Ad := 'a'; b := a; b.X := 5; Out(a.X); Out(b.X); Out(b.Ad); end.",
         "1|5|a"},
        {"var a: array[1..3] of Integer; d: array of string; i: Integer;\n"
         "begin for i := 1 to 3 do a[i] := i * i; Out(a[1] + a[2] + a[3]); Out(Low(a)); Out(High(a));\n"
         "SetLength(d, 2); d[0] := 'x'; d[1] := 'y'; Out(Length(d)); Out(d[0] + d[1]); Out(High(d)); end.",
         "14|1|3|2|xy|1"},
        {"function Fakt(n: Integer): Int64; begin if n <= 1 then Result := 1 else Result := n * Fakt(n - 1); end;\n"
         "begin Out(Fakt(20)); end.",
         "2432902008176640000"},
        {"procedure Takas(var a, b: Integer); var t: Integer; begin t := a; a := b; b := t; end;\n"
         "var x, y: Integer; begin x := 1; y := 2; Takas(x, y); Out(x); Out(y); end.",
         "2|1"},
        {"function Topla(const A: array of Integer): Integer; var i: Integer; begin Result := 0;\n"
         "for i := 0 to High(A) do Result := Result + A[i]; end;\n"
         "begin Out(Topla([1, 2, 3, 4])); Out(Topla([])); end.",
         "10|0"},
        {"function F(a: Integer): string; overload; begin Result := 'int'; end;\n"
         "function F(a: string): string; overload; begin Result := 'str'; end;\n"
         "begin Out(F(1)); Out(F('x')); end.",
         "int|str"},
        {"function Ilk(n: Integer): Integer; begin Result := 0; if n > 5 then Exit; Result := n; end;\n"
         "function Iki: Integer; begin Exit(2); end;\n"
         "begin Out(Ilk(3)); Out(Ilk(9)); Out(Iki); end.",
         "3|0|2"},
        {"function B(x: Integer): Integer; forward;\n"
         "function A(x: Integer): Integer; begin if x = 0 then Result := 0 else Result := B(x - 1) + 1; end;\n"
         "function B(x: Integer): Integer; begin Result := A(x); end;\n"
         "begin Out(A(5)); end.",
         "5"},
        {"function Kare(x: Integer): Integer; begin Kare := x * x; end; begin Out(Kare(7)); end.", "49"},
        {"const N = 10; Ad = 'Lumora'; Pi2 = 3.14 * 2; begin Out(N * 2); Out(Ad); Out(Pi2); end.", "20|Lumora|6,28"},
        {"var i, t: Integer; begin t := 0; i := 0; while i < 10 do begin Inc(i); if i mod 2 = 0 then Continue; if i > 7 then Break; t := t + i; end; Out(t);\n"
         "repeat Dec(i, 3) until i < 0; Out(i); for i := 5 downto 1 do t := t - i; Out(t); end.",
         "16|-3|1"},
        {"function Gun(s: string): Integer; begin case s of 'pzt': Result := 1; 'sal', 'çar': Result := 2; else Result := 0; end; end;\n"
         "var n: Integer; begin Out(Gun('pzt')); Out(Gun('çar')); Out(Gun('x'));\n"
         "n := 7; case n of 1..5: Out('az'); 6, 7: Out('çok'); end; end.",
         "1|2|0|çok"},
        {"{$DEFINE TEST}\nbegin {$IFDEF TEST} Out('evet'); {$ELSE} Out('hayır'); {$ENDIF}\n{$IFNDEF YOK} Out('yok'); {$ENDIF} end.",
         "evet|yok"},
        {"type TN = record A: Integer; end; var r: TN; begin with r do A := 9; Out(r.A); end.", "9"},
    });
}

// A date is a count of days from 30 December 1899, so that day prints as 0 and a time can be added
// to a date. IncMonth stops at the month's last day (31 January 2024 gives 29 February), DayOfWeek
// counts from Sunday as 1, and MonthsBetween drops the unfinished month. In format strings nn is
// minutes, since mm is the month.
TEST(ScriptEngine, DatesAndExceptions) {
    // Handlers are tried in order by class, so the EDivByZero branch is passed over for an
    // EConvertError. A bare raise sends the same exception on, and finally runs before the outer
    // except and also on Exit, without losing Result. The position is added only to an error that
    // leaves the script; E.Message does not carry it.
    runTable({
        {"begin Out(IsLeapYear(2024)); Out(IsLeapYear(1900)); Out(IsLeapYear(2000)); Out(DaysInAMonth(2024, 2));\n"
         "Out(DaysBetween(EncodeDate(2024, 3, 1), EncodeDate(2024, 2, 1))); Out(DaysBetween(EncodeDate(2023, 3, 1), EncodeDate(2023, 2, 1)));\n"
         "Out(FormatDateTime('dd.mm.yyyy hh:nn', EncodeDate(2024, 2, 29) + EncodeTime(13, 5, 0, 0))); Out(EncodeDate(1899, 12, 30)); end.",
         "True|False|True|29|29|28|29.02.2024 13:05|0"},
        {"var y, m, d: Word; begin DecodeDate(EncodeDate(2026, 12, 16), y, m, d); Out(y * 10000 + m * 100 + d); Out(DayOfWeek(EncodeDate(2026, 12, 16)));\n"
         "Out(DateToStr(IncMonth(EncodeDate(2024, 1, 31)))); Out(MonthsBetween(EncodeDate(2024, 5, 15), EncodeDate(2024, 1, 20))); end.",
         "20261216|4|29.02.2024|3"},
        {"begin try raise Exception.Create('hata!'); except on E: Exception do Out(E.Message); end; end.", "hata!"},
        {"var i: Integer; begin try i := 0; i := 10 div i; except on E: EDivByZero do Out('bölme: ' + E.Message); end; end.",
         "bölme: Sıfıra bölme"},
        {"begin try StrToInt('abc'); except on E: EDivByZero do Out('x'); on E: EConvertError do Out(E.ClassName); end; end.",
         "EConvertError"},
        {"begin try try raise Exception.Create('iç'); finally Out('finally'); end; except Out('dış'); end; end.", "finally|dış"},
        {"begin try try raise EConvertError.Create('a'); except Out('bir'); raise; end; except on E: Exception do Out(E.Message); end; end.",
         "bir|a"},
        {"function F: Integer; begin Result := 1; try Exit; finally Out('son'); end; end; begin Out(F); end.", "son|1"},
        {"begin raise Exception.Create('yakalanmadı'); end.", "RUN yakalanmadı (satır 1, sütun 7)"},
    });
}

// Positions are line:column, both from 1, and point at the token that shows the error: a lacking
// ';' at the start of the next statement (3:3), a bad sum at its operator (3:10), a lacking '.'
// one past the end of the text (1:18). Runner registers no file routines, so FileExists is an
// unknown name here.
TEST(ScriptEngine, CompileErrorsCarryTheirPosition) {
    runTable({
        {"begin\n  Out(Yok);\nend.", "COMPILE [Hata] (2:7): Bilinmeyen tanımlayıcı: 'Yok'"},
        {"begin\n  Out(1)\n  Out(2);\nend.", "COMPILE [Hata] (3:3): ';' bekleniyordu"},
        {"var i: Integer;\nbegin\n  i := 'metin';\nend.", "COMPILE [Hata] (3:8): Tür uyuşmazlığı"},
        {"var i: Integer;\nbegin\n  i := 1 + 'a';\nend.", "COMPILE [Hata] (3:10): Tür uyuşmazlığı"},
        {"begin\n  Out(Copy('a', 1));\nend.", "COMPILE [Hata] (2:7): Parametre sayısı hatalı: 'Copy'"},
        {"begin\n  Out('açık);\nend.", "COMPILE [Hata] (2:7): Metin sabiti kapanmamış"},
        {"procedure P; external 'libc.so';\nbegin end.", "COMPILE [Hata] (1:14): Dış kitaplık yordamlarına izin verilmiyor."},
        {"{$I dosya.inc}\nbegin end.", "COMPILE [Hata] (1:1): Betiklerde dosya ekleme yoktur."},
        {"begin\n  Out(CreateOleObject('Excel.Application'));\nend.", "COMPILE [Hata] (2:7): Bilinmeyen tanımlayıcı: 'CreateOleObject'"},
        {"begin Out(1); end", "COMPILE [Hata] (1:18): '.' bekleniyordu"},
        {"var i: Integer; begin i := 1.5; end.", "COMPILE [Hata] (1:28): Tür uyuşmazlığı"},
        {"begin if 1 then Out(1); end.", "COMPILE [Hata] (1:10): Mantıksal ifade bekleniyordu"},
        {"begin FileExists('/etc/passwd'); end.", "COMPILE [Hata] (1:7): Bilinmeyen tanımlayıcı: 'FileExists'"},
    });
    Runner r;
    // With 300 nested parentheses the nesting limit must answer with a message. The position is
    // not part of what is checked.
    QString deep = QStringLiteral("begin Out(") + QString(300, QLatin1Char('(')) + QStringLiteral("1") +
                   QString(300, QLatin1Char(')')) + QStringLiteral("); end.");
    EXPECT_TRUE(r.run(deep).contains(QStringLiteral("İç içe yapı çok derin"))) << r.run(deep).toStdString();
}

// The column is that of the operator, the index bracket, the called routine or the member name.
// Division of reals by zero is an error too, not infinity. After Free the variable still refers to
// the object, and using it is caught with the class name; FreeAndNil empties the variable, so
// Assigned is False.
TEST(ScriptEngine, RunErrorsCarryTheirPosition) {
    runTable({
        {"var i: Integer;\nbegin\n  i := 0;\n  Out(5 div i);\nend.", "RUN Sıfıra bölme (satır 4, sütun 9)"},
        {"var e: Extended;\nbegin\n  e := 0;\n  Out(1 / e);\nend.", "RUN Sıfıra bölme (satır 4, sütun 9)"},
        {"var a: array of Integer;\nbegin\n  SetLength(a, 2);\n  a[5] := 1;\nend.", "RUN Dizi sınırı aşıldı: 5 (satır 4, sütun 4)"},
        {"var s: string;\nbegin\n  s := 'ab';\n  Out(s[3]);\nend.", "RUN Metin sınırı aşıldı: 3 (satır 4, sütun 8)"},
        {"begin\n  Out(StrToInt('12a'));\nend.", "RUN '12a' geçerli bir tamsayı değil (satır 2, sütun 7)"},
        {"var o: TObject;\nbegin\n  o := nil;\n  Out(o.ClassName);\nend.", "RUN Nesne atanmamış (nil) (satır 4, sütun 9)"},
        {"var o: TObject;\nbegin\n  o := TObject.Create;\n  o.Free;\n  Out(o.ClassName);\nend.",
         "RUN Nesne serbest bırakılmış: TObject (satır 5, sütun 9)"},
        {"var o: TObject;\nbegin\n  o := TObject.Create;\n  FreeAndNil(o);\n  Out(Assigned(o));\nend.", "False"},
    });
}

// The time limit counts the script's own time: while a native routine runs an
// event loop that waits, the clock stands.
TEST(ScriptEngine, TheTimeLimitStandsWhileANativeRoutineWaitsInAnEventLoop) {
    Runner r;
    r.e.addFunction(QStringLiteral("procedure Bekle(Ms: Integer);"), [](Engine&, Value* const* a, int) {
        QEventLoop loop;
        // The timer is set before exec(), which then holds the script inside this native call
        // until the timer fires.
        QTimer::singleShot(int(toInt(*a[0])), &loop, &QEventLoop::quit);
        loop.exec();
        return Value();
    });
    // Shorter than the 800 ms and 400 ms waits below, so those scripts could not go on if waiting
    // were counted.
    r.e.maxMillis = 300;
    // the loops after the waits take the script past its next checks
    EXPECT_EQ(r.run(QStringLiteral("var i: Integer; begin Bekle(800); for i := 1 to 100000 do; Out('bir'); end.")), QStringLiteral("bir"));
    // No single wait reaches 300 ms here, but eight of 100 ms do together, so every wait has to be
    // left out of the sum.
    EXPECT_EQ(r.run(QStringLiteral("var i, j: Integer; begin for i := 1 to 8 do begin Bekle(100); for j := 1 to 20000 do; end; Out('sekiz'); end.")),
              QStringLiteral("sekiz"));
    // The wait must not switch the limit off: the endless loop after it still runs out of time.
    // Only the start is compared, as the position follows it.
    EXPECT_TRUE(r.run(QStringLiteral("begin\n  Bekle(400);\n  while True do;\nend."))
                    .startsWith(QStringLiteral("RUN Betik durduruldu: süre sınırı aşıldı.")));
    r.e.maxMillis = 30'000;
}

TEST(ScriptEngine, LimitsStopTheScriptAndTheEngineStaysUsable) {
    Runner r;
    // Each limit is met on its own: two million steps with the default time first, then so many
    // steps that 300 ms runs out before them.
    r.e.maxSteps = 2'000'000;
    EXPECT_TRUE(r.run(QStringLiteral("begin\n  while True do;\nend.")).startsWith(QStringLiteral("RUN Betik durduruldu: adım sınırı aşıldı.")));
    r.e.maxSteps = 500'000'000;
    r.e.maxMillis = 300;
    EXPECT_TRUE(r.run(QStringLiteral("begin\n  while True do;\nend.")).startsWith(QStringLiteral("RUN Betik durduruldu: süre sınırı aşıldı.")));
    r.e.maxMillis = 30'000;
    // a try/except of the script does not catch a limit
    EXPECT_TRUE(r.run(QStringLiteral("procedure P; begin P; end;\nbegin try P; except Out('yakalandı'); end; end."))
                    .startsWith(QStringLiteral("RUN Betik durduruldu: çağrı derinliği sınırı aşıldı.")));
    // The text doubles each round, so it passes a million characters after 20 rounds, long before
    // the step limit could end the loop.
    EXPECT_TRUE(r.run(QStringLiteral("var s: string;\nbegin s := 'x'; while True do s := s + s; end."))
                    .startsWith(QStringLiteral("RUN Betik durduruldu: metin boyu sınırı aşıldı.")));
    EXPECT_TRUE(r.run(QStringLiteral("var a: array of Integer;\nbegin SetLength(a, 2000000000); end."))
                    .startsWith(QStringLiteral("RUN Betik durduruldu: dizi boyu sınırı aşıldı.")));
    // The same engine has been stopped six times by now; no stop may carry over into the next
    // script.
    EXPECT_EQ(r.run(QStringLiteral("begin Out('hâlâ çalışıyor'); end.")), QStringLiteral("hâlâ çalışıyor"));
}

TEST(ScriptEngine, HostClassesRoutinesAndEvents) {
    Runner r;
    struct Etiket {
        QString caption;
        int size = 8;
    } label;
    ClassDesc* c = r.e.addClass(QStringLiteral("TEtiket"), QStringLiteral("TObject"));
    // The accessors cast h.ptr without a check, so class c may only be given to wrapped Etiket
    // objects, and label must outlive the runs. The setters read v.s or v.i directly, in line with
    // the declared type of each property.
    r.e.addProperty(
        c, QStringLiteral("property Caption: string"),
        [](Engine&, ObjectHandle& h, const QString&, Value* const*, int) { return Value::fromStr(static_cast<Etiket*>(h.ptr)->caption); },
        [](Engine&, ObjectHandle& h, const QString&, Value* const*, int, const Value& v) { static_cast<Etiket*>(h.ptr)->caption = v.s; });
    r.e.addProperty(
        c, QStringLiteral("property Size: Integer"),
        [](Engine&, ObjectHandle& h, const QString&, Value* const*, int) { return Value::fromInt(static_cast<Etiket*>(h.ptr)->size); },
        [](Engine&, ObjectHandle& h, const QString&, Value* const*, int, const Value& v) { static_cast<Etiket*>(h.ptr)->size = int(v.i); });
    // The compiler knows the name and its class from addVariable; setVariable then gives it the
    // object. Both come before the script that uses it.
    r.e.addVariable(QStringLiteral("Etiket1"), QStringLiteral("TEtiket"));
    r.e.setVariable(QStringLiteral("Etiket1"), r.e.wrap(&label, c));
    // Size goes from 8 to 8 + 4 = 12 in the C++ object itself. A cast to TObject changes only how
    // the script sees the object: ClassName is still TEtiket.
    EXPECT_EQ(r.run(QStringLiteral("begin Etiket1.Caption := 'Toplam'; Etiket1.Size := Etiket1.Size + 4; with Etiket1 do Caption := Caption + '!'; "
                                   "Out(Etiket1 is TEtiket); Out(TObject(Etiket1).ClassName); end.")),
              QStringLiteral("True|TEtiket"));
    EXPECT_EQ(label.caption, QStringLiteral("Toplam!"));
    EXPECT_EQ(label.size, 12);
    EXPECT_EQ(r.run(QStringLiteral("begin Etiket1.Renk := 1; end.")), QStringLiteral("COMPILE [Hata] (1:15): Bilinmeyen üye: TEtiket.Renk"));
    // Whether an object fits a cast to a derived class is known only when it runs, so this is a
    // run error, while the unknown member above already fails to compile.
    EXPECT_EQ(r.run(QStringLiteral("var o: TObject; begin o := TObject.Create; Out(TEtiket(o).Caption); end.")),
              QStringLiteral("RUN Geçersiz tür dönüşümü: TObject, TEtiket değil (satır 1, sütun 48)"));

    // a script routine as a value, called back by the host
    Value handler;
    ClassDesc* b = r.e.addClass(QStringLiteral("TDugme"), QStringLiteral("TObject"));
    // Both accessors ignore the object and use the local handler, so the test can call what the
    // script assigned.
    r.e.addProperty(
        b, QStringLiteral("property OnClick: TNotifyEvent"), [&](Engine&, ObjectHandle&, const QString&, Value* const*, int) { return handler; },
        [&](Engine&, ObjectHandle&, const QString&, Value* const*, int, const Value& v) { handler = v; });
    // Only an address is needed to wrap, since the accessors of TDugme never look at it.
    int dummy = 0;
    r.e.addVariable(QStringLiteral("Dugme1"), QStringLiteral("TDugme"));
    r.e.setVariable(QStringLiteral("Dugme1"), r.e.wrap(&dummy, b));
    // Naming Tik on the right of := stores the routine and does not call it, so nothing is
    // printed.
    EXPECT_EQ(r.run(QStringLiteral("var n: Integer; procedure Tik(Sender: TObject); begin Inc(n); Out(n); end;\n"
                                   "begin Dugme1.OnClick := Tik; end.")),
              QString());
    // callProc goes around run(), so the list is cleared by hand. The script's global n lives on
    // after its main block has ended, which is why the two calls print 1 and then 2.
    r.out.clear();
    ASSERT_TRUE(r.e.callProc(handler, {Value::nil()}));
    ASSERT_TRUE(r.e.callProc(handler, {Value::nil()}));
    EXPECT_EQ(r.out, QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    // Two Integer parameters do not fit TNotifyEvent. The first 20 characters end with the column,
    // 66, where Tik stands; the message text is left open.
    EXPECT_EQ(r.run(QStringLiteral("procedure Tik(a, b: Integer); begin end; begin Dugme1.OnClick := Tik; end.")).left(20),
              QStringLiteral("COMPILE [Hata] (1:66"));
}

TEST(ScriptEngine, FileRoutinesReachOnlyAllowedFolders) {
    QTemporaryDir dir;
    const QString allowed = dir.path() + QStringLiteral("/izinli");
    QDir().mkpath(allowed);
    QFile f(dir.path() + QStringLiteral("/disarida.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    Runner r;
    // The slash at the end keeps out a neighbour whose name merely begins the same, such as
    // izinli2. The lambda refers to allowed, which is declared before r and so outlives the
    // engine.
    registerFileRoutines(r.e, [&](const QString& p) { return QFileInfo(p).absoluteFilePath().startsWith(allowed + QLatin1Char('/')); });
    EXPECT_EQ(r.run(QStringLiteral("begin Out(ForceDirectories('%1/a/b')); Out(DirectoryExists('%1/a/b')); end.").arg(allowed)),
              QStringLiteral("True|True"));
    EXPECT_EQ(r.run(QStringLiteral("begin DeleteFile('%1/disarida.txt'); end.").arg(dir.path())),
              QStringLiteral("RUN Betik bu klasöre erişemez: %1/disarida.txt (satır 1, sütun 7)").arg(dir.path()));
    // The error text alone would not show it: the file must still be on disk, so the refusal came
    // before the deletion.
    EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/disarida.txt")));
}
