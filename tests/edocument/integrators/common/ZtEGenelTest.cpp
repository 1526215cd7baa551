/*
 * Tests the free functions behind the e-document integrators: finding a service address, turning
 * status texts into state codes, converting dates, amounts and text, handling files and zips,
 * looking up postboxes and saving masked message copies. Tests that need files run on a fixture
 * that points LUMORA_HOME at a temporary folder, so the override and ini files a test writes are
 * the ones the functions read. A second fixture adds a database for the postbox lookup and the
 * per-user copies. The remaining tests pass plain values in and need neither fixture.
 */
#include "core/util/ZipArsiv.h"
#include "edocument/integrators/common/ZtEGenelU.h"
#include "platform/ProgramFolder.h"
#include "tests/support/GenelDbTest.h"
#include "tests/support/LoopbackSoap.h"
#include "tests/support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

using testdb::LoopbackSoap;

namespace {

// A file that can't be opened reads as empty, so a missing file and an empty one look the same to
// the caller.
QByteArray readAll(const QString& p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The program folder and the data folder of a test of its own.
class Home : public ::testing::Test {
protected:
    void SetUp() override { qputenv("LUMORA_HOME", dir.path().toUtf8()); }
    // Runs before the member dir is destroyed, so later tests aren't left with a home that no
    // longer exists.
    void TearDown() override { testdb::restoreHome(); }
    // File names are appended to this path directly, so it has to end with a separator.
    QString prg() const { return platform::programFolder(); }
    QTemporaryDir dir;
};

} // namespace

// The service kind picks the file and the integrator picks the key in it: the line "dtp" answers
// IT_DTP for e-invoice.
TEST_F(Home, OverrideFilesAnswerByKeyWithoutCase) {
    // No override file exists yet, and that is not an error: kinds 0 to 6 answer an empty address.
    for (int k = 0; k <= 6; ++k) EXPECT_EQ(GetIntegratorServerUrl(IT_DTP, k), "");
    LoopbackSoap::writeOverride(prg(), "efatura_server.txt", {{"dtp", "https://dtp.example/ws"}, {"QNB", "https://q/x=y"}});
    EXPECT_EQ(GetIntegratorServerUrl(IT_DTP, ST_EFatura), "https://dtp.example/ws");
    EXPECT_EQ(GetIntegratorServerUrl(IT_QNB, ST_EFatura), "https://q/x=y"); // after the first "="
    EXPECT_EQ(GetIntegratorServerUrl(IT_EDM, ST_EFatura), "");
    EXPECT_EQ(GetIntegratorServerUrl(IT_None, ST_EFatura), "");
    // The DTP line stands in the e-invoice file only, so the archive kind must not find it.
    EXPECT_EQ(GetIntegratorServerUrl(IT_DTP, ST_EArsiv), "");
    // without a byte-order mark the file is Windows-1254
    QFile f(prg() + "earsiv_server.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 0xFE is ş in Windows-1254 but invalid as UTF-8, so the expected address only comes out when
    // the code page is used.
    f.write("IZIBIZ=https://\xFE.example/a\r\n");
    // Closing flushes the bytes to disk before the lookup opens the file by itself.
    f.close();
    EXPECT_EQ(GetIntegratorServerUrl(IT_IZIBIZ, ST_EArsiv), QString::fromUtf8("https://ş.example/a"));
    QString key = "unchanged";
    // An integrator without a key leaves the out parameter as it was, so callers have to
    // initialise it.
    GetIntegratorTypeToStr(IT_None, key);
    EXPECT_EQ(key, "unchanged");
    GetIntegratorTypeToStr(IT_SUPER, key);
    EXPECT_EQ(key, "SUPER");
}

// The steps build on each other: later lookups see the ini and override files written earlier in
// the test.
TEST_F(Home, EndpointsComeFromOverridesSettingsOrPublishedDefaults) {
    const QString ini = prg() + "Settings/Ini";
    // IZIBIZ: its published production address, or its test system
    EXPECT_EQ(EndpointAddress(IT_IZIBIZ, ST_EFatura, "/EInvoiceWS"), "https://efaturaws.izibiz.com.tr:443/EInvoiceWS");
    // Test=1 swaps the host and keeps the path handling: /AuthenticationWS is appended to the test
    // host just as /EInvoiceWS was to the production one.
    LoopbackSoap::writeEntegratorIni(ini, "IZIBIZ", {{"Test", "1"}});
    EXPECT_EQ(EndpointAddress(IT_IZIBIZ, ST_EAuth, "/AuthenticationWS"), "https://efaturatest.izibiz.com.tr/AuthenticationWS");
    // no published default: a setting is needed
    try {
        EndpointAddress(IT_EDM, ST_EFatura, "/EFaturaEDM21ea/EFaturaEDM.svc");
        // Reached only when the call returns instead of raising, which would otherwise pass
        // unnoticed.
        ADD_FAILURE();
    } catch (const soap::Error& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("Entegratör servis adresi ayarlanmamış: EDM"));
    }
    LoopbackSoap::writeEntegratorIni(ini, "EDM", {{"Host_efatura", "https://edm.example/"}, {"NS_common", "urn:edm:common"}});
    EXPECT_EQ(EndpointAddress(IT_EDM, ST_EFatura, "/svc"), "https://edm.example/svc");
    // The part before the dot names the integrator and the part after it the setting: "EDM.common"
    // reads NS_common of EDM.
    EXPECT_EQ(EntegratorNamespace("EDM.common", "urn:default"), "urn:edm:common");
    EXPECT_EQ(EntegratorNamespace("EDM.other", "urn:default"), "urn:default");
    // No NS_common is set for IZIBIZ and the caller's default is empty, so this value is built in.
    EXPECT_EQ(EntegratorNamespace("IZIBIZ.common", ""), "http://schemas.i2i.com/ei/common");
    // A namespace from the settings wins over the built-in one.
    LoopbackSoap::writeEntegratorIni(ini, "IZIBIZ", {{"NS_common", "urn:own"}});
    EXPECT_EQ(EntegratorNamespace("IZIBIZ.common", ""), "urn:own");
    // an override line replaces the whole address, and is checked
    LoopbackSoap::writeOverride(prg(), "efatura_server.txt", {{"EDM", "http://127.0.0.1:9/edm"}, {"DTP", "http://dtp.example/ws"}});
    EXPECT_EQ(EndpointAddress(IT_EDM, ST_EFatura, "/svc"), "http://127.0.0.1:9/edm");
    try {
        // Plain http to another host raises; the message quotes the override as written, without
        // "/x".
        EndpointAddress(IT_DTP, ST_EFatura, "/x");
        ADD_FAILURE();
    } catch (const soap::Error& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("Güvensiz servis adresi: http://dtp.example/ws"));
    }
}

// Ties the built-in addresses to the WSDL files in the source tree, so changing one without the
// other fails here.
TEST_F(Home, IzibizDefaultsAreTheAddressesItsWsdlsPublish) {
    // A row pairs a service kind with the WSDL's service and port names and with the path a caller
    // passes in.
    const struct {
        int kind;
        const char* file;
        const char* service;
        const char* port;
        const char* path;
    } cases[] = {
        {ST_EFatura, "e-fatura.wsdl", "EInvoiceWS", "EInvoiceWSPort", "/EInvoiceWS"},
        {ST_EArsiv, "e-arsiv.wsdl", "EFaturaArchive", "EFaturaArchivePort", "/EIArchiveWS/EFaturaArchive"},
        {ST_EAuth, "auth.wsdl", "AuthenticationWS", "AuthenticationPort", "/AuthenticationWS"},
    };
    // The name serves twice: as the WSDL folder, and by its ending as the Test setting
    // ("izibiz-test" gives 1, "izibiz-prod" gives 0).
    for (const char* system : {"izibiz-prod", "izibiz-test"}) {
        LoopbackSoap::writeEntegratorIni(prg() + "Settings/Ini", "IZIBIZ", {{"Test", QString::fromLatin1(system).endsWith("test") ? "1" : "0"}});
        for (const auto& k : cases) {
            QString address;
            soap::Version v;
            // Stops the test when the WSDL yields no address, as the comparison below would then
            // have nothing to compare with.
            ASSERT_TRUE(soap::wsdlAddress(xml::Document::fromFile(QStringLiteral(LUMORA_SOURCE_DIR "/tests/data/ubl-tr/wsdl/") +
                                                                  system + "/" + k.file),
                                          k.service, k.port, &address, &v));
            EXPECT_EQ(EndpointAddress(IT_IZIBIZ, k.kind, k.path), address) << system << " " << k.file;
        }
    }
}

// The connect time-out is the largest 32-bit int in all rows; only send and receive change, with 0
// at the login, 60000 in mode 1 and 300000 in modes 2 and 3.
TEST(Rio, TimeoutsByLoginAndMode) {
    soap::Port p;
    p.name = "RioPort";
    soap::Client c(p);
    const struct {
        bool login;
        int mode, expected;
    } cases[] = {{true, 1, 0}, {false, 1, 60000}, {false, 2, 300000}, {false, 3, 300000}};
    for (const auto& k : cases) {
        // One client serves all rows, so a call must overwrite what the row before it left: 0
        // becomes 60000, then 300000.
        SetRioTimeouts(k.login, c, k.mode);
        EXPECT_EQ(c.connectTimeout, 2147483647);
        EXPECT_EQ(c.sendTimeout, k.expected);
        EXPECT_EQ(c.receiveTimeout, k.expected);
    }
}

TEST(Values, RoundingStateCodesAndTexts) {
    // The first argument chooses the rule: 0 rounds to the nearest with halves away from zero, 1
    // cuts off, 2 rounds up.
    EXPECT_DOUBLE_EQ(RoundValue(0, 2.345, 2), 2.35);
    // As a double, 1.005 lies slightly below 1.005, so simple binary rounding would give 1.00; the
    // decimal value as written has to decide.
    EXPECT_DOUBLE_EQ(RoundValue(0, 1.005, 2), 1.01);
    EXPECT_DOUBLE_EQ(RoundValue(0, 2.344, 2), 2.34);
    EXPECT_DOUBLE_EQ(RoundValue(1, 2.349, 2), 2.34);
    EXPECT_DOUBLE_EQ(RoundValue(2, 2.341, 2), 2.35);
    // Rounding up must leave a value that already has two places alone, so a binary remainder must
    // not push 2.34 to 2.35.
    EXPECT_DOUBLE_EQ(RoundValue(2, 2.34, 2), 2.34);
    // Halves move away from zero on the negative side too, so -2.345 doesn't become -2.34.
    EXPECT_DOUBLE_EQ(RoundValue(0, -2.345, 2), -2.35);
    EXPECT_DOUBLE_EQ(RoundValue(0, 0, 2), 0);

    EXPECT_EQ(StatusTextToStateCode("SEND - SUCCEED"), 33);
    // The match is case-sensitive, and a text it doesn't know gives 0.
    EXPECT_EQ(StatusTextToStateCode("send - succeed"), 0);
    EXPECT_EQ(StatusTextToStateCode("LOAD - SUCCEED"), -100);
    EXPECT_EQ(StatusTextToStateCode("REJECT - FAILED"), 9988);
    EXPECT_EQ(StatusKeyToStateCode("SEND - SUCCEED"), 33);
    EXPECT_EQ(StatusKeyToStateCode("RECEIVE-SUCCEED"), 9987);
    EXPECT_EQ(ArchiveStatusCodeToStateCode("115"), 25);
    EXPECT_EQ(ArchiveStatusCodeToStateCode("130"), 9987);
    EXPECT_EQ(ArchiveStatusCodeToStateCode("999"), 0);
    // Only the first entry spells out std::pair; the others take their type from it. The number
    // 1200 gives 9987 here but 33 in the mixed reader below, so the two functions can't stand in
    // for each other.
    for (const auto& [t, c] : {std::pair{"1150", 9988}, {"1215", 9988}, {"1200", 9987}, {"1300", 9987}, {"1000", -100}, {"1100", 25}, {"1205", 0}})
        EXPECT_EQ(StatusNumberToStateCode(t), c) << t;
    // This reader takes both numbers and words. 1235 is still an error code while its neighbour
    // 1236 is unknown and gives 0.
    for (const auto& [t, c] : {std::pair{"1200", 33}, {"1235", 9988}, {"1236", 0}, {"Pending Answer", 25}, {"received", 25}, {"0", 0}, {"1150", 9988}})
        EXPECT_EQ(MixedStatusToStateCode(t), c) << t;
    // Here 0 is a known state with a code of its own, whereas the mixed reader answers 0 for "0".
    EXPECT_EQ(ArchiveStateToStateCode(0), 9987);
    EXPECT_EQ(ArchiveStateToStateCode(4), 25);
    EXPECT_EQ(ArchiveStateToStateCode(2), 0);

    EXPECT_TRUE(IsSessionNotFoundText("x", "Aktif Session bulunamadi"));
    // The phrase has to stand within one argument; split over both it doesn't count.
    EXPECT_FALSE(IsSessionNotFoundText("aktif session", "bulunamadi"));
    EXPECT_TRUE(StrInList("b", {"a", "b"}));
    EXPECT_FALSE(StrInList("B", {"a", "b"}));
    // The digest comes in upper-case hex, so comparing it with a lower-case one needs care.
    EXPECT_EQ(Md5HexUtf8("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // One byte gives "/g=="; as UTF-8 the letter would be two bytes and give "xZ8=".
    EXPECT_EQ(Base64EncodeStr(QString::fromUtf8("ş")), "/g=="); // 0xFE in code page 1254
    // 100 bytes make 136 Base64 characters: a line of 76, a break, then 60 with no break after
    // them.
    const QString b = Base64EncodeStr(QString(100, 'a'));
    EXPECT_EQ(b.indexOf("\r\n"), 76);
    EXPECT_FALSE(b.endsWith("\r\n"));
    const QString guid = NewGUIDStr();
    // 32 hex digits and 4 hyphens, so no braces around it.
    EXPECT_EQ(guid.size(), 36);
    EXPECT_EQ(guid, guid.toUpper());
    EXPECT_NE(guid, NewGUIDStr());
    EXPECT_EQ(XMLDateStr(QDateTime()), "");
    EXPECT_EQ(XMLDateStr(QDateTime(QDate(2024, 2, 9), QTime(13, 4, 5))), "2024-02-09");
    EXPECT_EQ(XMLTimeStr(QDateTime(QDate(2024, 2, 9), QTime(13, 4, 5))), "13:04:05");
    // With true the milliseconds follow, padded to three digits: 7 becomes 007.
    EXPECT_EQ(DateTimeStamp(QDateTime(QDate(2024, 2, 9), QTime(13, 4, 5, 7)), true), "20240209130405007");
    // Eight digits without a time give a null value, not midnight of that day.
    EXPECT_TRUE(CompactTextToDateTime("20240209").isNull());
    EXPECT_EQ(CompactTextToDateTime("20240209130405"), QDateTime(QDate(2024, 2, 9), QTime(13, 4, 5)));
    EXPECT_EQ(VarToStrOrEmpty(QVariant()), "");
    const QString sig = BuildSignatureBlock("1234567890");
    // Counting the breaks pins the number of lines without repeating the whole block here.
    EXPECT_EQ(sig.count("\r\n"), 26);
    EXPECT_TRUE(sig.startsWith("<cac:Signature>\r\n<cbc:ID schemeID=\"VKN_TCKN\">1234567890</cbc:ID>\r\n"));
}

// Turkish writes decimals with a comma, while these functions must read and write a dot whatever
// the default locale is.
TEST(Values, ReadersOnACommaLocale) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    EXPECT_DOUBLE_EQ(DotTextToFloat("12.50", -1), 12.5);
    EXPECT_DOUBLE_EQ(DotTextToFloat("abc", -1), -1);
    EXPECT_EQ(XMLFloatStr(1234.5), "1234.5");
    // The default locale belongs to the whole process and would otherwise leak into later tests.
    QLocale::setDefault(before);

    QString c = "x";
    CurrencyCodeToStr(141, c);
    EXPECT_EQ(c, "TRY");
    CurrencyCodeToStr(147, c);
    EXPECT_EQ(c, "USD");
    // Two numbers, 44 and 169, lead to EUR, so the mapping can't be turned round.
    CurrencyCodeToStr(44, c);
    EXPECT_EQ(c, "EUR");
    CurrencyCodeToStr(169, c);
    EXPECT_EQ(c, "EUR");
    // Folding replaces character by character, so nine stay nine. The apostrophe becomes a zero
    // character, which has to be appended as a QChar because it would end a C string literal.
    const QString folded = FoldTurkishUpper(QString::fromUtf8("Çiğdem'in"));
    EXPECT_EQ(folded.size(), 9);
    EXPECT_EQ(folded, QString::fromUtf8("CIGDEM") + QChar(0) + "IN");
}

TEST(Values, DateAndTimeTextsReadFractionsAndZones) {
    const QDate d(2024, 5, 1);
    // The fraction is part of a second: ".5" is 500 ms and ".123456" is cut to 123. A zone shifts
    // nothing, so +03:00 and -05:00 both leave 10:20:30. A time alone falls on 1899-12-30, day
    // zero of OLE dates.
    const struct {
        const char* text;
        QDateTime expected;
    } cases[] = {
        {"2024-05-01T10:20:30.5", QDateTime(d, QTime(10, 20, 30, 500))},   // a fraction, not 5 ms
        {"2024-05-01T10:20:30.123456", QDateTime(d, QTime(10, 20, 30, 123))},
        {"2024-05-01T10:20:30+03:00", QDateTime(d, QTime(10, 20, 30))},     // the zone is skipped
        {"2024-05-01T10:20:30.25Z", QDateTime(d, QTime(10, 20, 30, 250))},
        {"2024-05-01T10:20:30-05:00", QDateTime(d, QTime(10, 20, 30))},
        {"2024-05-01", QDateTime(d, QTime(0, 0))},
        {"10:20:30", QDateTime(QDate(1899, 12, 30), QTime(10, 20, 30))},
    };
    for (const auto& k : cases) EXPECT_EQ(DateTimeTextToDateTime(k.text), k.expected) << k.text;
    EXPECT_TRUE(TimeTextToTime("  ").isNull());
    // Malformed text raises, unlike blank text, which gives a null value: month 13, a letter in
    // the hour, missing seconds, hour 25 and a trailing letter.
    for (const char* bad : {"2024-13-01", "1a:00:00", "10:20", "25:00:00", "10:20:3x"})
        EXPECT_THROW(DateTimeTextToDateTime(bad), soap::ValueError) << bad;
    EXPECT_TRUE(TextToDateTimeOrZero("  ").isNull());
    EXPECT_EQ(XSDateTimeToDateTime("2024-05-01T10:20:30"), QDateTime(d, QTime(10, 20, 30)));
    EXPECT_EQ(XSDateToDate("2024-05-01"), d);
    EXPECT_THROW(XSDateToDate("01.05.2024"), soap::ValueError);
    soap::Opt<QDateTime> o;
    EXPECT_TRUE(XSDateTimeOrZero(o).isNull());
    o = QDateTime(d, QTime(1, 2));
    EXPECT_EQ(XSDateTimeOrZero(o), QDateTime(d, QTime(1, 2)));
}

TEST(Files, SmallFileRoutines) {
    QTemporaryDir dir;
    const QString p = dir.filePath("a.bin");
    // Puts an old file in place, so the next step can show that it gets removed.
    BytesToFile("old", p);
    Base64TextToFile("  base64 ", p);
    EXPECT_FALSE(QFile::exists(p));
    Base64TextToFile(QString::fromLatin1(QByteArray("hello").toBase64()), p);
    EXPECT_EQ(readAll(p), "hello");
    // The answer is the bare file name, without the folder.
    EXPECT_EQ(FirstFileInFolder(dir.path()), "a.bin");
    // A subfolder doesn't count as a file, so this folder answers empty, yet it still has to be
    // removed with its content.
    QDir().mkpath(dir.filePath("empty/sub"));
    EXPECT_EQ(FirstFileInFolder(dir.filePath("empty")), "");
    EXPECT_TRUE(RemoveFolder(dir.filePath("empty")));
    EXPECT_FALSE(QDir(dir.filePath("empty")).exists());

    // Input with a byte-order mark, a bare line feed and no final break. The result loses the
    // mark, gets CRLF line ends and gains one after the last line. "x>" matches in both the
    // opening and the closing tag.
    QByteArray s = "\xEF\xBB\xBF<UUID>1</UUID>\n<x><UUID>2</UUID></x>";
    ReplaceInUtf8Stream(s, {"<UUID>", "x>"}, {"<UUID xmlns=\"\">", "y>"});
    EXPECT_EQ(s, "<UUID xmlns=\"\">1</UUID>\r\n<y><UUID xmlns=\"\">2</UUID></y>\r\n");
}

TEST(Files, UnzipListsEntriesAndRefusesOnesLeavingTheTarget) {
    QTemporaryDir dir;
    auto makeZip = [&](const QString& name, const QList<QPair<const char*, QByteArray>>& entries) {
        const QString path = dir.filePath(name);
        int err = 0;
        zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        for (const auto& [n, data] : entries) {
            // The source refers to data without copying it, and the 0 tells libzip not to free it,
            // so the bytes must live until zip_close.
            zip_source_t* src = zip_source_buffer(z, data.constData(), zip_uint64_t(data.size()), 0);
            zip_file_add(z, n, src, ZIP_FL_OVERWRITE);
        }
        // The archive is written here, while entries is still alive.
        zip_close(z);
        return path;
    };
    const QByteArray one = "1", two = "2", evil = "evil";
    const QString good = makeZip("good.zip", {{"a.xml", one}, {"sub/b.pdf", two}});
    QStringList list;
    // Nothing has created out/deep, so unzipping has to make the target and its subfolders.
    UnzipFile(good, dir.filePath("out/deep"), &list);
    EXPECT_EQ(readAll(dir.filePath("out/deep/sub/b.pdf")), "2");
    // The listed paths start at the folder that holds the zip, not at out/deep, so they don't lead
    // to the extracted files.
    EXPECT_EQ(list, (QStringList{dir.path() + "/a.xml", dir.path() + "/sub/b.pdf"}));
    // The good entry comes first on purpose: a check made while writing would already have left
    // ok.xml behind. From t/x the second name climbs to the folder of the zip.
    const QString bad = makeZip("bad.zip", {{"ok.xml", one}, {"../../escaped.txt", evil}});
    EXPECT_THROW(UnzipFile(bad, dir.filePath("t/x"), nullptr), std::runtime_error);
    EXPECT_FALSE(QFile::exists(dir.filePath("escaped.txt")));
    EXPECT_FALSE(QFile::exists(dir.filePath("t/escaped.txt")));
    EXPECT_FALSE(QFile::exists(dir.filePath("t/x/ok.xml"))); // nothing written
}

// ---- on the program's general component and a year database ----

class Genel : public testdb::GenelDbTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, so that whatever it starts already sees this home.
        qputenv("LUMORA_HOME", home.path().toUtf8());
        GenelDbTest::SetUp();
    }
    void TearDown() override {
        // The base is taken down first, while the home it was started with is still set.
        GenelDbTest::TearDown();
        testdb::restoreHome();
    }
    void firma(int blkodu, const char* vkn, const char* alias) {
        calistir("INSERT INTO EFATURA_FIRMA (BLKODU, VERGI_NO, POSTA_KUTUSU) VALUES (?, ?, ?)",
                 {blkodu, QString::fromLatin1(vkn), QString::fromLatin1(alias)});
    }
    QString alias(const QString& vkn) {
        // Starting from a text shows that an empty answer was really written and not just left
        // over.
        QString a = "before";
        GetPostBoxAlias(0, genel, g->Lumora_DB, a, vkn);
        return a;
    }
    QTemporaryDir home;
};

// 111 takes its defaultpk row although it was added last, 222 its pk row, and 333 gets nothing
// because gb addresses are not receivers.
TEST_F(Genel, PostBoxAliasPrefersDefaultThenReceiverAndBindsTheTaxNumber) {
    firma(1, "111", "urn:mail:gb@firma.com");
    firma(2, "111", "urn:mail:pk@firma.com");
    firma(3, "111", "urn:mail:defaultpk@firma.com");
    firma(4, "222", "urn:mail:gb@iki.com");
    firma(5, "222", "urn:mail:pk@iki.com");
    firma(6, "333", "urn:mail:defaultgb@uc.com");
    EXPECT_EQ(alias("111"), "urn:mail:defaultpk@firma.com");
    EXPECT_EQ(alias("222"), "urn:mail:pk@iki.com");
    EXPECT_EQ(alias("333"), "");
    EXPECT_EQ(alias("999"), "");
    // quoted into the text this would match every row and answer the default one
    EXPECT_EQ(alias("'OR''='"), "");
    // The quote is part of the value: it neither breaks the statement nor finds 111.
    EXPECT_EQ(alias("1'11"), "");
    // e-despatch postboxes come from their own table only
    QString a = "before";
    // The first argument chooses the table. 111 has three e-invoice rows by now, and none of them
    // may show up here.
    GetPostBoxAlias(1, genel, g->Lumora_DB, a, "111");
    EXPECT_EQ(a, "");
    calistir("INSERT INTO EIRSALIYE_FIRMA (BLKODU, VERGI_NO, POSTA_KUTUSU) VALUES (?, ?, ?)",
             {1, QStringLiteral("111"), QStringLiteral("urn:mail:irsaliyepk@firma.com")});
    GetPostBoxAlias(1, genel, g->Lumora_DB, a, "111");
    EXPECT_EQ(a, "urn:mail:irsaliyepk@firma.com");
    EXPECT_EQ(alias("111"), "urn:mail:defaultpk@firma.com");
}

TEST_F(Genel, CopiesArePerUserPrivateAndMasked) {
    genel.LoginUserName = "ali";
    const QString ali = GetETempFolder();
    // The folder follows LoginUserName at the time of the call. It stays "veli" from here on, so
    // the copies below land in that folder.
    genel.LoginUserName = "veli";
    const QString veli = GetETempFolder();
    EXPECT_NE(ali, veli);
    EXPECT_EQ(QFileInfo(veli).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup | QFileDevice::ExeOther), 0);
    // Holds the awkward forms of a secret: a prefix with an attribute, an entity, an empty element
    // and a CDATA section.
    const QByteArray req = "<s:Envelope><s:Body><Login><USER_NAME>ali</USER_NAME><ns1:PASSWORD a=\"1\">gizli&amp;1</ns1:PASSWORD>"
                           "<SESSION_ID>S-99</SESSION_ID><SESSION_ID/><USER>u</USER><SESSION_ID><![CDATA[C-77]]></SESSION_ID>"
                           "</Login></s:Body></s:Envelope>";
    // The names are given without a prefix, yet ns1:PASSWORD has to match too.
    SaveTempCopy("Request.xml", req, {"PASSWORD", "SESSION_ID"});
    const QByteArray copy = readAll(veli + "Request.xml");
    EXPECT_TRUE(copy.contains("<ns1:PASSWORD a=\"1\">*****</ns1:PASSWORD>"));
    EXPECT_TRUE(copy.contains("<SESSION_ID>*****</SESSION_ID>"));
    EXPECT_TRUE(copy.contains("<USER_NAME>ali</USER_NAME>"));
    EXPECT_TRUE(copy.contains("<SESSION_ID/><USER>u</USER>")); // an empty element leaves the next one alone
    EXPECT_TRUE(testdb::NoSecret(veli, {"gizli", "S-99", "C-77"}));
    // Any permission beyond reading and writing by the owner leaves a bit standing and fails.
    EXPECT_EQ(QFileInfo(veli + "Request.xml").permissions() & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser), 0);
    // the same name again replaces it whole
    SaveTempCopy("Request.xml", "<x/>");
    // The new text is much shorter than the old one, so leftover bytes would show.
    EXPECT_EQ(readAll(veli + "Request.xml"), "<x/>");
    // a copy that cannot be written stops nothing
    QDir().mkpath(veli + "Blocked.xml");
    // A folder already has this name, so the file can't be created, and the call must swallow
    // that.
    EXPECT_NO_THROW(SaveTempCopy("Blocked.xml", "<x/>"));
}
