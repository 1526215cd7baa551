// Scripts written to hurt: memory, widths, overflow, compile time. Each stops
// with its Turkish message (or wraps as + does) and the engine stays usable.
// Built under the sanitizers in make hostile too.
#include "platform/script/ScriptEngine.h"

#include <gtest/gtest.h>

using namespace pscript;

namespace {

// Wraps one engine whose single output routine is Out, and turns whatever a script does into one
// string. A test can then compare a result, a compile error and a run-time stop in the same way.
struct Runner {
    Engine e;
    QStringList out;
    // The callback keeps this, so a Runner has to stay at the address where it was built. The
    // tests hold it as a local and pass it by reference.
    Runner() {
        registerDateUtils(e);
        e.addFunction(QStringLiteral("procedure Out(const V: Variant);"), [this](Engine&, Value* const* a, int) {
            out << toStr(*a[0]);
            return Value();
        });
    }
    // The prefix tells which stage failed: COMPILE with the first message, or RUN with the error
    // text. Values printed before a run-time stop are dropped from the result. A script that calls
    // Out(1) and Out(2) gives "1|2", and one that prints nothing gives an empty string.
    QString run(const QString& src) {
        out.clear();
        if (!e.compile(src)) return QStringLiteral("COMPILE ") + e.messages().first().full();
        if (!e.execute()) return QStringLiteral("RUN ") + e.lastErrorText();
        return out.join(QLatin1Char('|'));
    }
};

struct Case {
    const char* src;
    const char* expected; // the whole result, or its start when it ends in "…"
};

// One Runner serves every row, so an engine left broken by one script would show in the rows after
// it.
void runTable(Runner& r, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        const QString got = r.run(QString::fromUtf8(c.src));
        QString want = QString::fromUtf8(c.expected);
        if (want.endsWith(QChar(0x2026))) {
            // U+2026 is one UTF-16 unit, so chopping one character leaves exactly the prefix to
            // look for. Rows use it where a position or a value follows the fixed text.
            want.chop(1);
            EXPECT_TRUE(got.startsWith(want)) << c.src << "\n  got: " << got.toStdString();
        } else {
            EXPECT_EQ(got, want) << c.src;
        }
    }
    // A last ordinary script on the same engine shows that it still compiles and runs, and that
    // non-ASCII text comes through unchanged.
    EXPECT_EQ(r.run(QStringLiteral("begin Out('hâlâ çalışıyor'); end.")), QStringLiteral("hâlâ çalışıyor"));
}

// UTF-8 bytes, so each use goes through fromUtf8. The stage prefix is not part of it.
const char* const kMemory = "Betik durduruldu: bellek sınırı aşıldı.";

} // namespace

// Each script multiplies pieces that are allowed singly. The first asks for 1000 x 15,000,000
// integers, the second for 2000 x 60,000,000 characters, the fourth for 1000 copies of a million
// integers. The third never ends by itself: its list grows to 16, 48, 112 and so on, so the
// expected message also shows that memory runs out before time does.
TEST(ScriptHostile, GrowingMemoryStopsAtTheBudget) {
    Runner r;
    const QString stop = QStringLiteral("RUN ") + QString::fromUtf8(kMemory);
    // nested arrays, each under the array cap
    EXPECT_TRUE(r.run(QStringLiteral("var a: array of array of Integer; i: Integer;\n"
                                     "begin SetLength(a, 1000); for i := 0 to 999 do SetLength(a[i], 15000000); end."))
                    .startsWith(stop));
    // texts under the text cap, kept in an array
    EXPECT_TRUE(r.run(QStringLiteral("var a: array of string; i: Integer;\n"
                                     "begin SetLength(a, 2000); for i := 0 to 1999 do a[i] := StringOfChar('x', 60000000); end."))
                    .startsWith(stop));
    // small growth, many steps: an array of records copied into a list
    EXPECT_TRUE(r.run(QStringLiteral("type R = record a, b, c, d: string; end;\n"
                                     "var l: array of R; x: R; i: Integer;\n"
                                     "begin x.a := StringOfChar('y', 100); i := 0;\n"
                                     "  while True do begin if i >= Length(l) then SetLength(l, 2 * i + 16);\n"
                                     "    l[i] := x; l[i].a := x.a + IntToStr(i); Inc(i); end;\n"
                                     "end."))
                    .startsWith(stop));
    // the copies a record assignment makes
    EXPECT_TRUE(r.run(QStringLiteral("type T = array[0..999999] of Integer;\n"
                                     "var a: array of T; x: T; i: Integer;\n"
                                     "begin SetLength(a, 1000); for i := 0 to 999 do a[i] := x; end."))
                    .startsWith(stop));
    // what one run held is gone with the program: the next one has the whole budget again
    EXPECT_EQ(r.run(QStringLiteral("var a: array of string; i: Integer;\n"
                                   "begin SetLength(a, 10); for i := 0 to 9 do a[i] := StringOfChar('x', 5000000); Out(Length(a[9])); end.")),
              QStringLiteral("5000000"));
}

// The declared array holds 100,001 x 100,001 integers, about ten thousand million, and no
// statement touches it. As a global it has to stop the compilation; as a local it has to stop the
// run.
TEST(ScriptHostile, TheBudgetCoversTheDefaultValuesOfTheCompilation) {
    Runner r;
    const QString got = r.run(QStringLiteral("type R = record x: array[0..100000] of Integer; end;\n"
                                             "var a: array[0..100000] of R;\nbegin end."));
    // Start and end are checked apart because the position in the middle is not part of what is
    // tested.
    EXPECT_TRUE(got.startsWith(QStringLiteral("COMPILE ")) && got.endsWith(QString::fromUtf8(kMemory))) << got.toStdString();
    // locals of the same size are counted when the routine is entered
    EXPECT_TRUE(r.run(QStringLiteral("type R = record x: array[0..100000] of Integer; end;\n"
                                     "procedure P; var a: array[0..100000] of R; begin end;\nbegin P; end."))
                    .startsWith(QStringLiteral("RUN ") + QString::fromUtf8(kMemory)));
}

TEST(ScriptHostile, TheBudgetIsASetting) {
    Runner r;
    // 16 MiB is 16,777,216 bytes, less than 20,000,000 characters need even at one byte each.
    r.e.maxMemory = 16 * 1024 * 1024;
    EXPECT_TRUE(r.run(QStringLiteral("var s: string; begin s := StringOfChar('x', 20000000); end."))
                    .startsWith(QStringLiteral("RUN ") + QString::fromUtf8(kMemory)));
    // At two bytes a character the same text takes 40,000,000 bytes, well inside 256 MiB. Changing
    // the field between two runs of one engine is enough for the new limit to count.
    r.e.maxMemory = qint64(256) * 1024 * 1024;
    EXPECT_EQ(r.run(QStringLiteral("var s: string; begin s := StringOfChar('x', 20000000); Out(Length(s)); end.")),
              QStringLiteral("20000000"));
}

TEST(ScriptHostile, WidthsAndCountsKeepToTheTextCap) {
    Runner r;
    // The counts have to be judged before anything is built. DupeString is given 2^62 copies of
    // two characters, and that product, 2^63, no longer fits a signed 64-bit integer.
    // StringReplace would turn 1,000,000 letters into 100,000,000. The precision of 1000 for an
    // exponent format is no error but is cut down, and the last row shows that ordinary widths
    // still pad.
    runTable(r, {
        {"begin Out(IntToHex(1, 1000000000)); end.", "RUN Betik durduruldu: metin boyu sınırı aşıldı.…"},
        {"begin Out(Format('%1000000000d', [1])); end.", "RUN Betik durduruldu: metin boyu sınırı aşıldı.…"},
        {"begin Out(Format('%.1000000000d', [1])); end.", "RUN Betik durduruldu: metin boyu sınırı aşıldı.…"},
        {"begin Out(Format('%*d', [2000000000, 1])); end.", "RUN Betik durduruldu: metin boyu sınırı aşıldı.…"},
        {"begin Out(Format('%99999999999999999999999d', [1])); end.", "RUN Betik durduruldu: metin boyu sınırı aşıldı.…"},
        {"begin Out(Format('%.1000000000e', [1.5])); end.", "RUN Betik durduruldu: metin boyu sınırı aşıldı.…"},
        {"begin Out(Format('%.1000e', [1.5])); end.", "1,50000000000000000E+00"},
        {"begin Out(DupeString('ab', 4611686018427387904)); end.", "RUN Betik durduruldu: metin boyu sınırı aşıldı.…"},
        {"begin Out(StringReplace(StringOfChar('a', 1000000), 'a', StringOfChar('b', 100), [rfReplaceAll])); end.",
         "RUN Betik durduruldu: metin boyu sınırı aşıldı.…"},
        {"begin Out(FloatToStrF(1.5, ffGeneral, 1000000000, 2)); end.", "RUN Betik durduruldu: metin boyu sınırı aşıldı.…"},
        {"begin Out(IntToHex(255, 4) + Format('|%5d|%.3d|%-3s|', [7, 7, 'x'])); end.", "00FF|    7|007|x  |"},
    });
}

TEST(ScriptHostile, OverflowWrapsOrStopsWithAMessage) {
    Runner r;
    // Low(Int64) has no positive counterpart, so Abs gives it back. High(Int64) is 2^63 - 1 and
    // its square is 1 modulo 2^64. Several rows repeat a case with a variable in place of a
    // constant, as both have to give the same answer. The last row is the ordinary path: one month
    // after 31 January 2024 is 29 February.
    runTable(r, {
        {"begin Out(Abs(Low(Int64))); end.", "-9223372036854775808"},
        {"var i: Int64; begin i := Low(Int64); Out(Abs(i)); Out(Abs(-5)); end.", "-9223372036854775808|5"},
        {"var i: Int64; begin i := High(Int64); Out(Sqr(i)); Out(Sqr(-3)); end.", "1|9"},
        {"var i: Int64; begin i := High(Int64); Out(Succ(i)); i := Low(Int64); Out(Pred(i)); end.",
         "-9223372036854775808|9223372036854775807"},
        {"begin Out(Succ(High(Int64))); Out(Pred(Low(Int64))); end.", "-9223372036854775808|9223372036854775807"},
        {"begin Out(Format('%d', [Low(Int64)])); end.", "-9223372036854775808"},
        {"begin Out(DateToStr(1e300)); end.", "RUN Geçersiz tarih değeri: …"},
        {"begin Out(DateToStr(-1e300)); end.", "RUN Geçersiz tarih değeri: …"},
        {"begin Out(FormatDateTime('yyyy', 1e20)); end.", "RUN Geçersiz tarih değeri: …"},
        {"var y, m, d: Word; begin DecodeDate(1e300, y, m, d); end.", "RUN Geçersiz tarih değeri: …"},
        {"var y, m, d: Word; begin DecodeDate(1e20, y, m, d); end.", "RUN Geçersiz tarih değeri: …"},
        {"begin Out(DayOfWeek(1e300)); end.", "RUN Geçersiz tarih değeri: …"},
        {"begin Out(IncMonth(Now, High(Integer))); end.", "RUN Geçersiz tarih: …"},
        {"begin Out(IncYear(Now, High(Int64))); end.", "RUN Geçersiz tarih: …"},
        {"begin Out(DaysBetween(1e300, 0)); end.", "RUN Geçersiz kayan noktalı işlem…"},
        {"begin Out(DateTimeToUnix(1e300)); end.", "RUN Geçersiz kayan noktalı işlem…"},
        {"var i: Integer; begin i := Trunc(1e300); end.", "RUN Geçersiz kayan noktalı işlem…"},
        {"var y, m, d: Word; begin DecodeDate(EncodeDate(2024, 2, 29), y, m, d); Out(y); Out(m); Out(d);"
         " Out(FormatDateTime('dd.mm.yyyy', IncMonth(EncodeDate(2024, 1, 31), 1))); end.",
         "2024|2|29|29.02.2024"},
    });
}

TEST(ScriptHostile, ConstantTextChainsCompileInLinearTimeUnderTheTimeLimit) {
    Runner r;
    // One 'a' here and 299,999 more from the loop make the expected length of 300,000.
    QString src = QStringLiteral("begin Out(Length('a'");
    for (int i = 1; i < 300000; ++i) src += QStringLiteral(" + 'a'");
    src += QStringLiteral(")); end.");
    EXPECT_EQ(r.run(src), QStringLiteral("300000"));
    // the compilation keeps to the run's time limit
    r.e.maxMillis = 1;
    // 200,000 statements take far longer than one millisecond to compile. The COMPILE prefix
    // expected below proves that the stop came before the program ran.
    QString many = QStringLiteral("var i: Integer; begin\n");
    for (int i = 0; i < 200000; ++i) many += QStringLiteral("i := i + 1;\n");
    many += QStringLiteral("end.");
    const QString got = r.run(many);
    EXPECT_TRUE(got.startsWith(QStringLiteral("COMPILE ")) && got.endsWith(QStringLiteral("Betik durduruldu: süre sınırı aşıldı.")))
        << got.left(200).toStdString();
    r.e.maxMillis = 30'000;
}

TEST(ScriptHostile, MessagesAreTurkishWithTheirPosition) {
    Runner r;
    runTable(r, {
        {"var i: Integer;\nbegin\n  i := 0;\n  Out(5 div i);\nend.", "RUN Sıfıra bölme (satır 4, sütun 9)"},
        {"{$I dosya.inc}\nbegin end.", "COMPILE [Hata] (1:1): Betiklerde dosya ekleme yoktur."},
        {"begin end.\n{$INCLUDE /etc/passwd}", "COMPILE [Hata] (2:1): Betiklerde dosya ekleme yoktur."},
    });
}
