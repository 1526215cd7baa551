/*
 * Checks how TJSON parses text, changes types, writes itself back and deals with files and extreme
 * input. SetCode builds a tree, Item and Value walk it and Code() writes it out. Parsing and file
 * errors arrive as std::runtime_error, whereas a value of the wrong kind gives the caller's
 * default. Asking an object for a missing key through Item creates it, which is how the tests
 * build objects from nothing.
 */
#include "core/util/TJSON.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(TJSON, ParsesAndWritesBackAsWritten) {
    TJSON j;
    // Parsing ends with the outermost value, so the word after the last brace is ignored.
    j.SetCode(" {\"Ad\" : \"a\\\"b\", \"Sayi\":-12.50,\r\n \"Dizi\":[1, true ,null,{\"X\":FALSE}], \"bos\":{}} sonrasi");
    EXPECT_EQ(j.Item("AD").getStr(), "a\\\"b") << "escapes kept, key found in any case";
    EXPECT_EQ(j.Item("sayi").getNum(), -12.5);
    EXPECT_EQ(j.Item("dizi").Count(), 4);
    EXPECT_TRUE(j.Item("dizi").Value(2)->isNull());
    // The default is the opposite of the expected answer, so false can come only from the text.
    EXPECT_FALSE(j.Item("dizi").Value(3)->Item("x").getBool(true));
    EXPECT_EQ(j.Code(), "{\"ad\":\"a\\\"b\",\"sayi\":-12.50,\"dizi\":[1,true,null,{\"x\":false}],\"bos\":{}}")
        << "keys in small letters, numbers as written, no blanks";
    TJSON k;
    k.SetCode("1.5e3");
    EXPECT_EQ(k.getStr(), "1.5") << "no exponent part";
}

TEST(TJSON, TruncatedOrWrongTextsRaise) {
    for (const char* t : {"", "{\"a\":1", "[1,2", "\"abc", "{\"a\"", "tru", "nul", "{a:1}", "@"}) {
        TJSON j;
        EXPECT_THROW(j.SetCode(QString::fromLatin1(t)), std::runtime_error) << t;
    }
    TJSON j;
    try {
        j.SetCode("[1,2,x]");
    } catch (const std::runtime_error& e) {
        // The message quotes the text from the point where parsing stopped, not the whole input.
        EXPECT_STREQ(e.what(), "JSON parsing error \"x]\" is a bullshit");
    }
    // The third element is already in the array when reading its value fails, so the count is 3
    // and not 2.
    EXPECT_EQ(j.Count(), 3) << "what was parsed before the error stays";
    EXPECT_EQ(j.Value(1)->getInt(), 2);
}

TEST(TJSON, GettersSettersAndTypeChanges) {
    TJSON j;
    j.Item("a").setNum(2.9);
    j.Item("b").setNum(-2.9);
    j.Item("c").setStr("xyz");
    j.Item("d").setBool(true);
    j.Item("e").setInt64(1234567890123);
    // Whole numbers are cut toward zero: 2.9 gives 2 and -2.9 gives -2.
    EXPECT_EQ(j.Item("a").getInt(), 2);
    EXPECT_EQ(j.Item("b").getInt(), -2);
    EXPECT_EQ(j.Item("c").getInt(7), 7);
    EXPECT_EQ(j.Item("d").getInt(), 1);
    EXPECT_EQ(j.Item("e").getInt64(), 1234567890123);
    EXPECT_TRUE(j.Item("a").getBool());
    // A negative number is false even when the default is true; 2.9 above is true.
    EXPECT_FALSE(j.Item("b").getBool(true));
    EXPECT_TRUE(j.Item("c").getBool(true)) << "not a number: the default";
    EXPECT_EQ(j.getStr("def"), "def") << "containers give the default";
    EXPECT_EQ(j.Key(1), "b");
    EXPECT_EQ(j.Key(9), "");
    // An object returns null for an index past its end, while the array below creates the elements
    // it lacks.
    EXPECT_EQ(j.Value(9), nullptr);
    TJSON arr;
    arr.setArray(0);
    EXPECT_NE(arr.Value(3), nullptr);
    EXPECT_EQ(arr.Count(), 4) << "Value[3] grows an empty array to four";
    arr.Value(0)->setStr("x");
    // Positions become the keys "0" to "3", and elements never set are written as empty text.
    // Changing back to an array drops the keys again.
    arr.setType(dtObject);
    EXPECT_EQ(arr.Code(), "{\"0\":\"x\",\"1\":\"\",\"2\":\"\",\"3\":\"\"}");
    arr.setType(dtArray);
    EXPECT_EQ(arr.Key(0), "");
    arr.Remove(0);
    // An index past the end is ignored, so four elements become three and not two.
    arr.Remove(99);
    EXPECT_EQ(arr.Count(), 3);
    // A plain value has no children, so the elements are lost and an empty text remains.
    arr.setType(dtValue);
    EXPECT_EQ(arr.Count(), 0);
    EXPECT_EQ(arr.Code(), "\"\"");
}

TEST(TJSON, Files) {
    QTemporaryDir d;
    const QString f = d.filePath("j.json");
    TJSON j;
    j.Item("şehir").setStr("İzmir");
    j.SaveToFile(f);
    TJSON k;
    k.LoadFromFile(f, false);
    EXPECT_EQ(k.Item("şehir").getStr(), "İzmir");
    QFile u(d.filePath("u.json"));
    ASSERT_TRUE(u.open(QIODevice::WriteOnly));
    // Line breaks stand between members and inside the array, so the load has to cope with both.
    u.write("{\n  \"a\": \"ğ\",\n  \"b\": [1,\n 2]\n}\n");
    u.close();
    k.LoadFromFile(d.filePath("u.json"), true);
    EXPECT_EQ(k.Item("a").getStr(), "ğ");
    EXPECT_EQ(k.Item("b").Count(), 2);
    EXPECT_THROW(k.LoadFromFile(d.filePath("yok.json"), true), std::runtime_error);
    // Missing folders are not created on saving; the call raises instead.
    EXPECT_THROW(k.SaveToFile(d.filePath("yok/yok/x.json")), std::runtime_error);
}

// Hostile texts: nesting past the limit is refused with a message instead of
// overflowing the stack; wide objects load in one pass; numbers past the
// integer range give the default.
TEST(TJSON, HostileTextsAreRefusedOrBounded) {
    // Puts all opening signs before the closing ones: a count of 3 gives "[[[]]]".
    auto nested = [](int n, char open, char close) {
        return QString(n, QLatin1Char(open)) + QString(n, QLatin1Char(close));
    };
    // The limit itself is accepted and one level more is refused, for arrays and objects alike.
    // The 70000 brackets without an end must fail for their depth, which shows that the check is
    // made on the way down and not at the end of the text.
    const struct {
        QString metin;
        bool kabul;
    } cases[] = {
        {nested(TJSON::MaxDepth - 1, '[', ']'), true}, {nested(TJSON::MaxDepth, '[', ']'), true},
        {nested(TJSON::MaxDepth + 1, '[', ']'), false}, {nested(70000, '[', ']'), false},
        {QString(70000, QLatin1Char('[')), false},
        {QString("{\"a\":").repeated(TJSON::MaxDepth) + "1" + QString(TJSON::MaxDepth, QLatin1Char('}')), true},
        {QString("{\"a\":").repeated(TJSON::MaxDepth + 1) + "1" + QString(TJSON::MaxDepth + 1, QLatin1Char('}')),
         false},
    };
    for (const auto& k : cases) {
        // Names the failing case by its length, as the texts are too long to print.
        SCOPED_TRACE(k.metin.size());
        TJSON j;
        if (k.kabul) {
            EXPECT_NO_THROW(j.SetCode(k.metin));
        } else {
            try {
                j.SetCode(k.metin);
                ADD_FAILURE() << "accepted";
            } catch (const std::runtime_error& e) {
                EXPECT_NE(std::string(e.what()).find("derin"), std::string::npos) << e.what();
            }
        }
    }
    QString wide = "{";
    // The first pair gets no comma, and %2 fills both the key and its value, as in "k5":5.
    for (int i = 0; i < 40000; ++i) wide += QString("%1\"k%2\":%2").arg(i ? "," : "").arg(i);
    TJSON w;
    // "K7" becomes k7, so it replaces the value 7 and adds no member.
    w.SetCode(wide + ",\"K7\":\"son\"}");
    EXPECT_EQ(w.Count(), 40000) << "a repeated key in another case is the same key";
    EXPECT_EQ(w.Item("k39999").getInt(), 39999);
    EXPECT_EQ(w.Item("k7").getStr(), "son");

    // 9223372036854774784 is the largest double below 2^63 and still passes; 9300000000000000000
    // is beyond it and gives the default. 2147483648 is one too many for 32 bits but fits 64.
    // 1e308 reads as 1 because the exponent is dropped.
    const struct {
        const char* sayi;
        qint64 int64;
        qint32 int32;
    } sayilar[] = {
        {"9223372036854774784", 9223372036854774784LL, -1}, {"9300000000000000000", -1, -1},
        {"-9300000000000000000", -1, -1},                   {"2147483647", 2147483647, 2147483647},
        {"2147483648", 2147483648LL, -1},                    {"1e308", 1, 1},
    };
    for (const auto& s : sayilar) {
        TJSON n;
        n.SetCode(QString::fromLatin1(s.sayi));
        EXPECT_EQ(n.getInt64(-1), s.int64) << s.sayi;
        EXPECT_EQ(n.getInt(-1), s.int32) << s.sayi;
    }
}
