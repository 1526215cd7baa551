/*
 * Tests the formats in which the component exchanges data: base64, zip archives, HTTP, JSON,
 * datasets written to XML and read back, custom fields taken from definitions in the database, and
 * small text lookups. Most of it goes through static methods and needs no database; the XML export
 * and the custom fields use the component and connection of the database fixture and commit their
 * rows before reading them. HTTP runs against a server on the loopback interface, and archives
 * that the component would not write itself are built directly with libzip. Failures are reported
 * in different ways, as an exception, a libzip code, a false result or a marked text, and the
 * tests fix which one belongs to which method.
 */
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "core/general/ZtGenel.h"
#include "platform/db/DataSource.h"
#include "platform/db/Transaction.h"
#include "tests/core/general/GenelDb.h"
#include "tests/core/general/WriteFile.h"
#include "tests/support/LoopbackHttp.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

namespace {

// A file that cannot be opened gives an empty array, so a file missing after an extraction fails
// the comparison with its expected text.
QByteArray bytesOf(const QString& f) {
    QFile x(f);
    return x.open(QIODevice::ReadOnly) ? x.readAll() : QByteArray();
}

// Hidden and system files are included so that nothing stray is overlooked. The iterator promises
// no order, hence the sort. Folders are not listed, and a folder that does not exist gives an
// empty list.
QStringList filesBelow(const QString& dir) {
    QStringList out;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) out << QDir(dir).relativeFilePath(it.next());
    out.sort();
    return out;
}

// A port nothing listens on.
int closedPort() {
    // With no port given the system picks a free one. The server is destroyed on return, which
    // closes the port again.
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    return s.serverPort();
}

// ---- base64

TEST(GenelBase64, LinesOfSeventySixCharactersAndFillCharacters) {
    // 57 bytes fill one line of 76 characters, and a full line gets its line break even at the end
    // of the data: 76 + 2 = 78. 58 bytes give that line plus one group of four, 82. 5701 bytes are
    // 100 full lines and one byte, 7800 + 4 = 7804.
    struct Case {
        int bytes;
        int length;
        const char* ending;
    } cases[] = {{0, 0, ""}, {1, 4, "=="}, {2, 4, "="}, {3, 4, ""}, {57, 78, "\r\n"}, {58, 82, "=="}, {114, 156, "\r\n"},
                 {5701, 5701 / 57 * 78 + 4, "=="}};
    for (const Case& c : cases) {
        QByteArray data;
        // Steps of 7 pass through all 256 byte values in the longest case, zero and those above
        // 127 included.
        for (int i = 0; i < c.bytes; ++i) data += char(i * 7 + 1);
        QBuffer b(&data);
        b.open(QIODevice::ReadOnly);
        const QString text = TZtGenelCmp::StreamToBase64(b);
        EXPECT_EQ(text.size(), c.length) << c.bytes;
        EXPECT_TRUE(text.endsWith(QLatin1String(c.ending))) << c.bytes;
        // Only here does text follow the first line break; for 57 bytes the ending checked above
        // already covers it.
        if (c.bytes > 57) {
            EXPECT_EQ(text.indexOf("\r\n"), 76) << c.bytes;
        }
        // The encoded text is given back with its line breaks, so the decoder has to skip them.
        EXPECT_EQ(TZtGenelCmp::Base64ToDecodeStream(text.toLatin1())->readAll(), data) << c.bytes;
    }
}

TEST(GenelBase64, ReadsFromTheStreamsPositionAndDecodesToAFile) {
    QByteArray data("ilk kısım|ikinci");
    QBuffer b(&data);
    b.open(QIODevice::ReadOnly);
    // Searched in the bytes and not in characters, because the Turkish letters before the mark
    // take two bytes each in UTF-8. Only what follows the mark may be encoded.
    b.seek(data.indexOf('|') + 1);
    EXPECT_EQ(TZtGenelCmp::StreamToBase64(b), QString::fromLatin1(QByteArray("ikinci").toBase64()));

    // The line break falls between two groups: "aWtp" is "iki" and "bmNp" is "nci". The stream
    // must come back rewound, or a caller reading it at once would get nothing.
    auto s = TZtGenelCmp::Base64ToDecodeStream("aWtp\r\nbmNp");
    EXPECT_EQ(s->pos(), 0);
    EXPECT_EQ(s->readAll(), "ikinci");
    // Line breaks are skipped, but another character outside the alphabet raises instead of being
    // dropped.
    EXPECT_THROW(TZtGenelCmp::Base64ToDecodeStream("a*b"), std::invalid_argument);

    QTemporaryDir d;
    TZtGenelCmp::Base64ToDecodeFile("AAEC/w==", d.filePath("b.bin"));
    // The length is given because the data starts with a zero byte, which would otherwise end the
    // text at once.
    EXPECT_EQ(bytesOf(d.filePath("b.bin")), QByteArray("\x00\x01\x02\xff", 4));
}

// ---- zip

class GenelZip : public ::testing::Test {
protected:
    // Two folder levels, text outside ASCII, a second file type for the wildcard and one empty
    // folder, which survives only if folders get entries of their own.
    void SetUp() override {
        writeTestFile(src, "a.txt", "birinci");
        writeTestFile(src, "alt/b.txt", "ikinci ğüşiöç");
        writeTestFile(src, "alt/c.xml", "<x/>");
        QDir(src.path()).mkpath("bos");
    }
    QTemporaryDir src, work;
};

TEST_F(GenelZip, RoundTripWithFolders) {
    const QString zip = work.filePath("a.zip");
    // With the last argument true the pattern also takes in the subfolders. Zero means success
    // here; otherwise the result is a libzip error code.
    ASSERT_EQ(TZtGenelCmp::ZipFiles({src.filePath("*")}, zip, "", true), 0);
    const QString out = work.filePath("out");
    ASSERT_EQ(TZtGenelCmp::ZipFileExtr(zip, out, "", true), 0);
    EXPECT_EQ(filesBelow(out), (QStringList{"a.txt", "alt/b.txt", "alt/c.xml"}));
    EXPECT_TRUE(QDir(out + "/bos").exists()) << "empty folders are stored";
    EXPECT_EQ(bytesOf(out + "/alt/b.txt"), "ikinci ğüşiöç");
}

TEST_F(GenelZip, WithoutFoldersOnlyTheMatchingFilesByName) {
    const QString zip = work.filePath("a.zip");
    // The wildcard leaves out c.xml, and without folders b.txt is stored without its "alt/" part.
    ASSERT_EQ(TZtGenelCmp::ZipFiles({src.filePath("alt/*.txt"), src.filePath("a.txt")}, zip, " ", false), 0);
    const QString out = work.filePath("out");
    ASSERT_EQ(TZtGenelCmp::ZipFileExtr(zip, out, "", true), 0);
    EXPECT_EQ(filesBelow(out), (QStringList{"a.txt", "b.txt"}));
    // an archive with folders extracted without them: every file in the target itself
    ASSERT_EQ(TZtGenelCmp::ZipFiles({src.filePath("*")}, zip, "", true), 0);
    const QString flat = work.filePath("flat");
    ASSERT_EQ(TZtGenelCmp::ZipFileExtr(zip, flat, "", false), 0);
    // Only the last part of each name is kept, so alt/b.txt becomes b.txt. The list holds relative
    // paths, so a leftover subfolder would show.
    EXPECT_EQ(filesBelow(flat), (QStringList{"a.txt", "b.txt", "c.xml"}));
}

TEST_F(GenelZip, PasswordWritesAesAndReadingTakesBothMethods) {
    const QString zip = work.filePath("p.zip");
    ASSERT_EQ(TZtGenelCmp::ZipFiles({src.filePath("a.txt")}, zip, "gizli", false), 0);
    {
        // The method used for encryption does not show in the component's result, so the archive
        // is opened with libzip itself.
        zip_t* z = zip_open(QFile::encodeName(zip).constData(), ZIP_RDONLY, nullptr);
        ASSERT_TRUE(z);
        zip_stat_t st;
        ASSERT_EQ(zip_stat_index(z, 0, 0, &st), 0);
        EXPECT_EQ(st.encryption_method, ZIP_EM_AES_256);
        // Releases the archive without writing anything back to it.
        zip_discard(z);
    }
    // A wrong password and a missing one give different codes, so a caller can tell whether to ask
    // for one or to ask again.
    EXPECT_EQ(TZtGenelCmp::ZipFileExtr(zip, work.filePath("yanlis"), "hatali", true), ZIP_ER_WRONGPASSWD);
    EXPECT_EQ(TZtGenelCmp::ZipFileExtr(zip, work.filePath("sifresiz"), "", true), ZIP_ER_NOPASSWD);
    ASSERT_EQ(TZtGenelCmp::ZipFileExtr(zip, work.filePath("dogru"), "gizli", true), 0);
    EXPECT_EQ(bytesOf(work.filePath("dogru/a.txt")), "birinci");

    // the traditional method, as older archives have it
    const QString trad = work.filePath("t.zip");
    // Built by hand, because ZipFiles encrypts with AES, as checked above.
    zip_t* z = zip_open(QFile::encodeName(trad).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    // libzip reads the buffer only when the archive is closed, so it must live until then. The
    // last argument 0 in zip_source_buffer keeps libzip from freeing it.
    static const char text[] = "eski usul";
    const zip_int64_t i = zip_file_add(z, "t.txt", zip_source_buffer(z, text, sizeof text - 1, 0), 0);
    // Has to be set before zip_close, which is where the entry is compressed and encrypted.
    ASSERT_EQ(zip_file_set_encryption(z, zip_uint64_t(i), ZIP_EM_TRAD_PKWARE, "gizli"), 0);
    ASSERT_EQ(zip_close(z), 0);
    ASSERT_EQ(TZtGenelCmp::ZipFileExtr(trad, work.filePath("eski"), "gizli", true), 0);
    EXPECT_EQ(bytesOf(work.filePath("eski/t.txt")), "eski usul");
    // An archive that does not exist is reported through the code too, not by an exception.
    EXPECT_EQ(TZtGenelCmp::ZipFileExtr(work.filePath("yok.zip"), work.filePath("x"), "", true), ZIP_ER_NOENT);
}

TEST_F(GenelZip, ClimbingAbsoluteAndLinkEntriesRefuseTheWholeArchive) {
    // The second name starts harmlessly but goes down one level and up two, so looking only at the
    // beginning of a name would not catch it. The last entry has an ordinary name and is refused
    // for being a link.
    struct Bad {
        const char* name;
        bool link;
    } bads[] = {{"../kacak.txt", false}, {"alt/../../kacak.txt", false}, {"/tmp/kacak-i23.txt", false}, {"baglanti", true}};
    for (const Bad& b : bads) {
        const QString zip = work.filePath("kotu.zip");
        // ZIP_TRUNCATE empties the archive left by the previous round, which has the same file
        // name.
        zip_t* z = zip_open(QFile::encodeName(zip).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        static const char ok[] = "zararsiz";
        // The ordinary entry comes first. If entries were written while they are being checked, it
        // would already be in the target when the bad one is reached.
        zip_file_add(z, "once.txt", zip_source_buffer(z, ok, sizeof ok - 1, 0), 0);
        const char* target = b.link ? "/etc/passwd" : "kacak";
        const zip_int64_t i = zip_file_add(z, b.name, zip_source_buffer(z, target, strlen(target), 0), 0);
        // On Unix the file mode sits in the upper 16 bits of the external attributes. S_IFLNK
        // there makes the entry a link, and its content is then the path it points to.
        if (b.link) zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777) << 16);
        ASSERT_EQ(zip_close(z), 0) << b.name;
        // Two levels deep on purpose: "../kacak.txt" would land in "hedef", which is still inside
        // the work folder and is searched below.
        const QString out = work.filePath("hedef/ic");
        EXPECT_THROW(TZtGenelCmp::ZipFileExtr(zip, out, "", true), std::runtime_error) << b.name;
        // Refused even when folders are dropped and only the last part of each name would be used.
        EXPECT_THROW(TZtGenelCmp::ZipFileExtr(zip, out, "", false), std::runtime_error) << b.name;
        EXPECT_FALSE(QDir(out).exists()) << "nothing written: " << b.name;
        EXPECT_EQ(filesBelow(work.filePath("hedef")), QStringList()) << b.name;
        EXPECT_FALSE(QFile::exists("/tmp/kacak-i23.txt"));
        EXPECT_FALSE(QFile::exists(work.filePath("kacak.txt")));
    }
}

// ---- HTTP

TEST(GenelHttp, RedirectNoCacheHeadersAndUtf8Body) {
    testdb::LoopbackHttp http;
    // A route holds the status, the body and extra header lines. A fourth value of true, used
    // further down, makes the server keep the request without answering.
    http.route("/eski", {302, "", "Location: /yeni\r\n"});
    http.route("/yeni", {200, "varış ğ", "Content-Type: text/plain; charset=utf-8\r\n"});
    // The text has to be that of the second address, with its letters decoded as UTF-8.
    EXPECT_EQ(TZtGenelCmp::HTTPGetData(http.url("/eski"), false, 5000), QString::fromUtf8("varış ğ"));
    EXPECT_TRUE(http.requests().contains("GET /yeni")) << "redirect followed";
    EXPECT_TRUE(http.requests().contains("Pragma: no-cache"));
    EXPECT_TRUE(http.requests().contains("Cache-Control: no-cache"));

    http.route("/al", {200, "tamam", {}});
    EXPECT_EQ(TZtGenelCmp::HTTPPostData(http.url("/al"), QString::fromUtf8("şükür İĞ"), true, 5000), "tamam");
    EXPECT_EQ(http.lastBody(), QString::fromUtf8("şükür İĞ").toUtf8()) << "UTF-8 without a byte-order mark";
}

TEST(GenelHttp, ErrorStatusRefusedConnectionAndTimeOutRaise) {
    testdb::LoopbackHttp http;
    http.route("/bos", {500, "olmadi", {}});
    http.route("/asili", {200, "", {}, true});
    // An unknown path, a 500 answer and a refused connection all raise the same exception type, so
    // the body of an error page is never returned as if it were data.
    EXPECT_THROW(TZtGenelCmp::HTTPGetData(http.url("/yok"), false, 5000), std::runtime_error);
    EXPECT_THROW(TZtGenelCmp::HTTPPostData(http.url("/bos"), "x", false, 5000), std::runtime_error);
    EXPECT_THROW(TZtGenelCmp::HTTPGetData(QString("http://127.0.0.1:%1/").arg(closedPort()), false, 5000),
                 std::runtime_error);
    QElapsedTimer t;
    t.start();
    try {
        // The limit is 300 ms and the check below allows 3000, which leaves room for a slow
        // machine but still shows that the argument bounds the wait.
        TZtGenelCmp::HTTPGetData(http.url("/asili"), false, 300);
        ADD_FAILURE() << "a server that never answers must time out";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString(e.what()).contains("timed out", Qt::CaseInsensitive)) << e.what();
    }
    EXPECT_LT(t.elapsed(), 3000);
}

TEST(GenelHttp, MultipartFieldsAndFiles) {
    testdb::LoopbackHttp http;
    http.route("/form", {200, "satir1<br>satir2", {}});
    QTemporaryDir d;
    const QString file = writeTestFile(d, "ek.txt", "dosya içeriği");
    // Each entry is name=value. For file_1 the value is a path: the part carries the bare file
    // name and the content of the file.
    const QString answer = TZtGenelCmp::PostDataToServer(
        http.url("/form"), {"ad=Ayşe", "esit=a=b=c", "file_1=" + file, "file_2=" + d.filePath("yok.txt")}, false);
    // The <br> in the answer is turned into a line break.
    EXPECT_EQ(answer, "satir1\r\nsatir2");
    const QByteArray body = http.lastBody();
    EXPECT_TRUE(http.requests().contains("Content-Type: multipart/form-data; boundary="));
    // The blank line ends the part's headers, so this also checks that the value starts where a
    // server expects it.
    EXPECT_TRUE(body.contains("name=\"ad\"\r\n\r\nAyşe\r\n"));
    EXPECT_TRUE(body.contains("name=\"esit\"\r\n\r\na=b=c\r\n")) << "everything after the first =";
    EXPECT_TRUE(body.contains("name=\"file_1\"; filename=\"ek.txt\""));
    EXPECT_TRUE(body.contains("dosya içeriği"));
    EXPECT_FALSE(body.contains("file_2")) << "a missing file is left out";

    // Unlike HTTPGetData this does not raise when the connection fails. The caller has to look for
    // the marker at the start of the answer.
    const QString down = TZtGenelCmp::PostDataToServer(QString("http://127.0.0.1:%1/").arg(closedPort()), {"a=1"}, false);
    EXPECT_TRUE(down.startsWith("CONNECTIONERROR")) << down.toStdString();
    EXPECT_GT(down.size(), QString("CONNECTIONERROR").size()) << "the reason follows";
}

// ---- JSON

TEST(GenelJson, DottedPathsAndTheFlatReader) {
    const QString j = R"({"a":{"b":{"c":"derin"},"n":12,"f":1.5,"t":true,"z":null,"l":[1,{"x":"y"}]},"s":"düz"})";
    const struct {
        // A number in the path counts array elements from zero, so a.l.1.x is x in the second
        // element of l. A path that ends on an object gives its compact JSON. A null, an unknown
        // key and a step below a plain text all give an empty text.
        const char* path;
        const char* value;
    } cases[] = {{"s", "düz"}, {"a.b.c", "derin"}, {"a.n", "12"}, {"a.f", "1.5"}, {"a.t", "true"}, {"a.z", ""},
                 {"a.l.1.x", "y"}, {"a.yok", ""}, {"a.b.c.d", ""}, {"a.b", "{\"c\":\"derin\"}"}};
    for (const auto& c : cases) EXPECT_EQ(TZtGenelCmp::JsonValue(j, c.path), QString::fromUtf8(c.value)) << c.path;
    // Text that is not JSON gives the same empty result as an unknown key, so the two cannot be
    // told apart.
    EXPECT_EQ(TZtGenelCmp::JsonValue("{bozuk", "a"), "");
    EXPECT_EQ(TZtGenelCmp::JsonValue("", "a"), "");

    // The flat reader returns name=value lines in the order of the document and without the
    // quotes.
    EXPECT_EQ(TZtGenelCmp::ParseSimpleJson(R"({"uniqueId":"123","durum":"ok"})"), (QStringList{"uniqueId=123", "durum=ok"}));
    EXPECT_EQ(TZtGenelCmp::ParseSimpleJson(R"({"saat":"10:30"})"), (QStringList{"saat=10=30"})) << "a : in a value is cut";
}

// ---- datasets as XML and back

class GenelXml : public GenelDbTest {
protected:
    // The base set-up has to run first, as the connection is used right after it. The table has a
    // column for each kind of field that the export writes differently.
    void SetUp() override {
        GenelDbTest::SetUp();
        for (const char* sql :
             {"CREATE TABLE T_XML (ID INTEGER, AD VARCHAR(20), KISA SMALLINT, BUYUK BIGINT, ORAN DOUBLE PRECISION, "
              "TUTAR NUMERIC(15,2), TARIH DATE, SAAT TIME, ZAMAN TIMESTAMP, NOTU BLOB SUB_TYPE 1)"})
            c.execute(sql);
        // Firebird makes a new table usable only once the transaction that created it is
        // committed, so the inserts in the test depend on this.
        c.Transaction().commit();
    }
};

TEST_F(GenelXml, EveryFieldKindNullAndZeroDates) {
    // The name holds characters that XML must escape, and 9000000000 does not fit into 32 bits.
    c.execute("INSERT INTO T_XML VALUES (1, 'Ayşe & <Can>', 3, 9000000000, 2.5, 12.75, '2024-03-05', "
                       "'13:04:05', '2024-03-05 13:04:05', 'uzun not')");
    // Record 2 has real values that fall on day zero, and record 3 has only its key. Both must
    // come out as NULL.
    c.execute("INSERT INTO T_XML (ID, TARIH, ZAMAN) VALUES (2, '1899-12-30', '1899-12-30 00:00:00')");
    c.execute("INSERT INTO T_XML (ID) VALUES (3)");
    c.Transaction().commit();
    auto q = g.QueryCreate(c, "SELECT * FROM T_XML ORDER BY ID", false);
    // Starting on the last record shows that the export goes back to the first by itself.
    // Otherwise it would write one record instead of three.
    q->last();
    QStringList xml;
    ASSERT_TRUE(g.DataSetToXml(*q, xml, dbtSQLServer));
    EXPECT_EQ(q->recNo(), 1) << "back on the first record";
    EXPECT_FALSE(q->controlsDisabled());
    EXPECT_TRUE(xml.value(0).startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    EXPECT_TRUE(xml.value(2).startsWith("  <ITEM>")) << "indented";
    QDomDocument doc;
    // Reading the text back with a parser checks the escaping as well as the structure.
    ASSERT_TRUE(doc.setContent(xml.join("\n")));
    ASSERT_EQ(doc.documentElement().tagName(), "ITEMS");
    const QDomNodeList items = doc.documentElement().elementsByTagName("ITEM");
    ASSERT_EQ(items.size(), 3);
    auto v = [&](int row, const char* f) { return items.at(row).firstChildElement(f).text(); };
    EXPECT_EQ(v(0, "AD"), QString::fromUtf8("Ayşe & <Can>"));
    EXPECT_EQ(v(0, "KISA"), "3");
    EXPECT_EQ(v(0, "BUYUK"), "9000000000");
    // A floating-point value is written inside quotes, unlike the whole numbers above.
    EXPECT_EQ(v(0, "ORAN"), "'2.5'");
    // The month is an English abbreviation, and day, hour, minute and second have no leading
    // zeros.
    EXPECT_EQ(v(0, "TARIH"), "5.Mar.2024 0:0:0");
    EXPECT_EQ(v(0, "ZAMAN"), "5.Mar.2024 13:4:5") << "the SQL Server time separator";
    EXPECT_EQ(v(0, "NOTU"), "uzun not");
    EXPECT_EQ(v(0, "SAAT"), "30.Dec.1899 13:4:5") << "a time on day zero";
    EXPECT_EQ(v(1, "TARIH"), "NULL") << "day zero";
    EXPECT_EQ(v(1, "ZAMAN"), "NULL");
    EXPECT_EQ(v(2, "ORAN"), "NULL");
    EXPECT_EQ(v(2, "ID"), "3");
    // A null SMALLINT is written as 0, while a null DOUBLE or TIME becomes NULL, so a reader
    // cannot tell this one from a real zero.
    EXPECT_EQ(v(2, "KISA"), "0");
    EXPECT_EQ(v(2, "SAAT"), "NULL");

    ASSERT_TRUE(g.DataSetToXml(*q, xml, dbtFirebird));
    // This parses only if the second call replaced the lines of the first; two documents in one
    // text would not be valid XML.
    ASSERT_TRUE(doc.setContent(xml.join("\n")));
    // For Firebird the parts of the time are separated by dots: 13.4.5 instead of 13:4:5.
    EXPECT_EQ(doc.documentElement().firstChildElement("ITEM").firstChildElement("ZAMAN").text(), "5.Mar.2024 13.4.5");

    auto empty = g.QueryCreate(c, "SELECT * FROM T_XML WHERE 1=2", false);
    QStringList kept{"eski"};
    // No records and a closed dataset both give false and leave the caller's list as it was.
    EXPECT_FALSE(g.DataSetToXml(*empty, kept, dbtFirebird));
    empty->close();
    EXPECT_FALSE(g.DataSetToXml(*empty, kept, dbtFirebird));
    EXPECT_EQ(kept, QStringList{"eski"});
}

TEST(GenelXmlOku, UnionOfFieldsWideningAndTheLoadedListsName) {
    QTemporaryDir d;
    const QString file = writeTestFile(d, "liste.xml",
                                       "<KOK><BELGE><SATIRLAR>"
                                       "<S><KOD>A1</KOD><AD>kısa</AD></S>"
                                       "<S><AD>çok daha uzun bir ad</AD><FIYAT>12,5</FIYAT></S>"
                                       "</SATIRLAR></BELGE></KOK>");
    QDomDocument doc;
    TZtMemoryData t;
    QString last = "onceki";
    TZtGenelCmp::CreateXMLToDataSet(doc, file, t, "BELGE", "SATIRLAR", last);
    ASSERT_TRUE(t.active());
    // The fields are collected over all the records in the order they first appear, so FIYAT is
    // there although only the second record has it.
    EXPECT_EQ(t.fieldNames(), (QStringList{"KOD", "AD", "FIYAT"}));
    // The later text has 20 characters, the first only 4. In UTF-8 it would be 21 bytes, so the
    // size counts characters.
    EXPECT_EQ(t.fieldByName("AD").size(), 20) << "widened by the later record";
    EXPECT_EQ(t.recordCount(), 2);
    EXPECT_EQ(t.recNo(), 1);
    t.next();
    // The second record has no KOD, and the field stays empty instead of taking the value from the
    // first.
    EXPECT_TRUE(t.fieldByName("KOD").asString().isEmpty());
    EXPECT_EQ(t.fieldByName("FIYAT").asString(), "12,5");
    // Made of the file name without its folder, the parent and the list, joined by underscores.
    EXPECT_EQ(last, "liste.xml_BELGE_SATIRLAR");

    // the root itself as the parent
    TZtGenelCmp::CreateXMLToDataSet(doc, file, t, "KOK", "BELGE", last);
    EXPECT_EQ(last, "liste.xml_KOK_BELGE");
    // a wrong parent: the table stays closed and the name as it was
    TZtGenelCmp::CreateXMLToDataSet(doc, file, t, "YOK", "SATIRLAR", last);
    // The rows of the previous load are no longer open either, so a caller must check active()
    // before reading.
    EXPECT_FALSE(t.active());
    EXPECT_EQ(last, "liste.xml_KOK_BELGE");
    // a file that does not parse: swallowed, the table without fields stays closed
    const QString bad = writeTestFile(d, "bozuk.xml", "<KOK><BELGE>");
    EXPECT_NO_THROW(TZtGenelCmp::CreateXMLToDataSet(doc, bad, t, "BELGE", "SATIRLAR", last));
    EXPECT_EQ(t.fieldCount(), 0);
    // Unlike with a wrong parent, the name does move on here, so it is no proof that anything was
    // loaded.
    EXPECT_EQ(last, "bozuk.xml_BELGE_SATIRLAR");

    // Caught by hand because the exact text matters: a Turkish line, an English line, then the
    // quoted path.
    try {
        TZtGenelCmp::CreateXMLToDataSet(doc, d.filePath("yok.xml"), t, "BELGE", "SATIRLAR", last);
        ADD_FAILURE() << "a missing file raises";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "Gerekli XML dosyası bulunamadı.\r\nRequired XML file not found.\r\n\"" +
                                                   d.filePath("yok.xml") + "\"");
    }
    last = "x";
    // The same missing file raised just above. Here the node name is looked at first and the call
    // ends before it gets to the file.
    TZtGenelCmp::CreateXMLToDataSet(doc, d.filePath("yok.xml"), t, "BELGE", "", last);
    EXPECT_EQ(last, "x") << "no node name: nothing happens";
}

// ---- custom-field columns

using GenelOzelAlan = GenelDbTest;

TEST_F(GenelOzelAlan, DefinitionsBecomeFieldsAndGridColumns) {
    // Only the first group belongs to the module asked for, so definition 18 in the second group
    // must not turn up.
    c.execute("INSERT INTO OZELALANGRUP (BLKODU, BASLIK, AKTIF, MODUL, SIRALAMA) VALUES (1, 'Genel', 1, 'NAKLIYE', 1)");
    c.execute("INSERT INTO OZELALANGRUP (BLKODU, BASLIK, AKTIF, MODUL, SIRALAMA) VALUES (2, 'Baska', 1, 'CARI', 1)");
    // The sixth value is the data type: 1 gives a text with the length from the last column, 3 a
    // float, 4 a date, 5 a time, 6 a small integer and 7 a text with a list of choices. Type 0
    // gives no field, so 17 is left out.
    const char* defs[] = {
        "(10, 1, 'Plaka', 1, 1, 1, NULL, 12)", "(11, 1, 'Adet', 1, 2, 2, NULL, NULL)",
        "(12, 1, 'Oran', 1, 3, 3, NULL, NULL)", "(13, 1, 'Tarih', 1, 4, 4, NULL, NULL)",
        "(14, 1, 'Saat', 1, 5, 5, NULL, NULL)", "(15, 1, 'Evet', 1, 6, 6, NULL, NULL)",
        "(16, 1, 'Sehir', 1, 7, 7, 'KONYA' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'IZMIR', 10)",
        "(17, 1, 'Bozuk', 1, 8, 0, NULL, NULL)", "(18, 2, 'Baskasi', 1, 1, 1, NULL, 5)"};
    for (const char* d : defs)
        c.execute(QString("INSERT INTO OZELALANTANIM (BLKODU, BLGRUPKODU, BASLIK, AKTIF, SIRALAMA, VERITIPI, "
                                   "SECENEKLER, UZUNLUK) VALUES ") + d);
    c.Transaction().commit();

    TZtMemoryData mem;
    // Already there before the call. It must stay single and keep its place in front of the new
    // fields.
    mem.addField("OZELALANTANIM_11", db::FieldType::Integer);
    db::DataSource src;
    src.setDataSet(&mem);
    TZTRXDBGrid grid;
    grid.SetDataSource(&src);
    g.OzelAlanTanimCreate(c, mem, "NAKLIYE", &grid);
    EXPECT_EQ(mem.fieldNames(), (QStringList{"OZELALANTANIM_11", "OZELALANTANIM_10", "OZELALANTANIM_12",
                                             "OZELALANTANIM_13", "OZELALANTANIM_14", "OZELALANTANIM_15",
                                             "OZELALANTANIM_16"}));
    EXPECT_EQ(mem.fieldByName("OZELALANTANIM_10").dataType(), db::FieldType::String);
    EXPECT_EQ(mem.fieldByName("OZELALANTANIM_10").size(), 12);
    EXPECT_EQ(mem.fieldByName("OZELALANTANIM_10").displayLabel(), "Plaka");
    EXPECT_EQ(mem.fieldByName("OZELALANTANIM_12").dataType(), db::FieldType::Float);
    EXPECT_EQ(mem.fieldByName("OZELALANTANIM_13").dataType(), db::FieldType::Date);
    EXPECT_EQ(mem.fieldByName("OZELALANTANIM_14").dataType(), db::FieldType::Time);
    EXPECT_EQ(mem.fieldByName("OZELALANTANIM_15").dataType(), db::FieldType::SmallInt);
    mem.open();
    const int date = grid.ColumnByFieldName("OZELALANTANIM_13");
    const int time = grid.ColumnByFieldName("OZELALANTANIM_14");
    const int city = grid.ColumnByFieldName("OZELALANTANIM_16");
    // ColumnByFieldName gives -1 for an unknown field, which must not be used as a column index
    // below.
    ASSERT_GE(date, 0);
    ASSERT_GE(time, 0);
    ASSERT_GE(city, 0);
    EXPECT_EQ(grid.ColumnByFieldName("OZELALANTANIM_11"), -1) << "a field already there gets no column";
    EXPECT_EQ(grid.ColumnTitle(city), "Sehir");
    EXPECT_EQ(grid.columnWidth(date), 70);
    EXPECT_EQ(grid.columnWidth(time), 55);
    EXPECT_EQ(grid.ColumnStyle(time).DropDownRows, 99);
    // The choices are stored as one text with a line break between them, and each line becomes an
    // entry.
    EXPECT_EQ(grid.ColumnStyle(city).PickList, (QStringList{"KONYA", "IZMIR"}));

    // a query dataset: dates and times as timestamps, wide strings on a Unicode database
    g.SetDBIsUnicode(true);
    // This dataset is not a TZtMemoryData and gets other types for the same definitions. The null
    // grid shows that the fields are created without columns too.
    db::MemDataSet plain;
    g.OzelAlanTanimCreate(c, plain, "NAKLIYE", nullptr);
    EXPECT_EQ(plain.fieldByName("OZELALANTANIM_13").dataType(), db::FieldType::Timestamp);
    EXPECT_EQ(plain.fieldByName("OZELALANTANIM_14").dataType(), db::FieldType::Timestamp);
    EXPECT_EQ(plain.fieldByName("OZELALANTANIM_16").dataType(), db::FieldType::WideString);
    // The setting stays on the component, so it is switched back before the next dataset.
    g.SetDBIsUnicode(false);
    db::MemDataSet quoted;
    // Put into the SQL as it stands, this text would close the literal and make the condition true
    // for every group. Taken as one literal it names no module, so no field appears.
    g.OzelAlanTanimCreate(c, quoted, "NAKLIYE' OR ''='", nullptr);
    EXPECT_EQ(quoted.fieldCount(), 0) << "the module is a quoted literal";
}

TEST(GenelMetin, NthItemOfASeparatedText) {
    // Items count from 1; index 0 or one past the end gives an empty text. Blanks around an item
    // are cut, and two separators in a row enclose an empty item that still counts. The separator
    // is matched as a whole, so "a;b" split by ";;" is a single item.
    const struct {
        const char* text;
        int index;
        const char* sep;
        const char* item;
    } cases[] = {{"a;b;c", 2, ";", "b"}, {"a;b;c", 1, ";", "a"}, {"a;b;c", 3, ";", "c"}, {"a;b;c", 4, ";", ""},
                 {"a;b;c", 0, ";", ""}, {" a ; b ", 2, ";", "b"}, {"a;;c", 2, ";", ""}, {"a;b", 1, ";;", "a;b"},
                 {"a;b", 2, ";;", ""}, {"", 1, ";", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(TZtGenelCmp::GetValueItems(c.text, c.index, c.sep), c.item) << c.text << " " << c.index << " " << c.sep;
}

TEST(GenelMetin, IntegratorCodesByIndex) {
    // Only 1 to 5 have a code. An index on either side, negative ones included, gives an empty
    // text and does not raise.
    const struct {
        int index;
        const char* code;
    } cases[] = {{-1, ""}, {0, ""}, {1, "DTP"}, {2, "EDM"}, {3, "IZIBIZ"}, {4, "QNB"}, {5, "SUPER"}, {6, ""}, {99, ""}};
    for (const auto& c : cases) EXPECT_EQ(TZtGenelCmp::EDevletEntegratorStr(c.index), c.code) << c.index;
}

} // namespace
