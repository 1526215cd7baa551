#include "tests/support/TestHome.h"
#include "core/util/TUtils.h"
#include "core/util/ZipArsiv.h"
#include "core/util/ZtKurulum.h"
#include "platform/db/MemDataSet.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include <zip.h>

namespace {

QDateTime dt(int y, int m, int d, int h = 0, int mi = 0) { return QDateTime(QDate(y, m, d), QTime(h, mi)); }

// A zip with the named entries (each holding its own name).
void makeZip(const QString& path, const QStringList& names) {
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_TRUE(z);
    for (const QString& n : names) {
        QByteArray* data = new QByteArray(n.toUtf8());
        zip_source_t* s = zip_source_buffer(z, data->constData(), zip_uint64_t(data->size()), 0);
        ASSERT_GE(zip_file_add(z, n.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE), 0) << n.toStdString();
    }
    ASSERT_EQ(zip_close(z), 0);
}

} // namespace

TEST(TUtils, RangesOfDaysTimesAndInstants) {
    struct { QTime t, s, e; bool incl, in; } times[] = {
        {QTime(23, 30), QTime(22, 0), QTime(2, 0), true, true},   // over midnight
        {QTime(1, 0), QTime(22, 0), QTime(2, 0), true, true},
        {QTime(12, 0), QTime(22, 0), QTime(2, 0), true, false},
        {QTime(22, 0), QTime(22, 0), QTime(2, 0), false, false},
        {QTime(9, 0), QTime(9, 0), QTime(17, 0), true, true},
        {QTime(9, 0), QTime(9, 0), QTime(17, 0), false, false},
    };
    for (const auto& c : times)
        EXPECT_EQ(TUtils::TimeInRange(c.t, c.s, c.e, c.incl), c.in) << c.t.toString().toStdString();
    EXPECT_TRUE(TUtils::DateInRange(dt(2024, 1, 1, 18), dt(2024, 1, 1, 20), dt(2024, 1, 5), true)) << "whole days";
    EXPECT_FALSE(TUtils::DateInRange(dt(2024, 1, 1), dt(2024, 1, 1), dt(2024, 1, 5), false));
    EXPECT_TRUE(TUtils::DateTimeInRange(dt(2024, 1, 1, 10), dt(2024, 1, 1, 9), dt(2024, 1, 1, 11)));
    EXPECT_FALSE(TUtils::DateTimeInRange(dt(2024, 1, 1, 8), dt(2024, 1, 1, 9), dt(2024, 1, 1, 11)));
    EXPECT_EQ(TUtils::DateTimeToMilliseconds(dt(1899, 12, 31, 0, 1)), 86400000 + 60000);
    EXPECT_EQ(TUtils::DateToStr(QDate(2024, 1, 1)), "45292");
    EXPECT_EQ(TUtils::StrToDateTime(TUtils::DateTimeToStr(dt(2024, 3, 5, 13, 45))), dt(2024, 3, 5, 13, 45));
    EXPECT_FALSE(TUtils::StrToDateTime("x").isValid());
}

TEST(TUtils, TextsNumbersAndHex) {
    EXPECT_EQ(TUtils::StrRemoveNonNumber("a1b2-3"), "123");
    EXPECT_EQ(TUtils::StrRemoveNumber("a1b2-3"), "ab-");
    EXPECT_EQ(TUtils::StrToNumber("TR 0042", -1), 42);
    EXPECT_EQ(TUtils::StrToNumber("yok", -1), -1);
    EXPECT_EQ(TUtils::StrToNumber("12345678901234567890", -1), -1) << "too many digits";
    EXPECT_EQ(TUtils::StringToHex("Aş"), "4115F");
    for (const QString& t : {QString("abc"), QString("Çü é"), QString()})
        EXPECT_EQ(TUtils::HexToString(TUtils::StringToHex(t)), t);
    EXPECT_THROW(TUtils::HexToString("4G"), std::invalid_argument);
    EXPECT_EQ(TUtils::ExtractLast("a/b\\c.txt", "/\\"), "c.txt");
    EXPECT_EQ(TUtils::ExtractLast("abc", "/"), "abc");
    EXPECT_EQ(TUtils::EncodeLineBreak("a\r\nb\rc\n&d", "^M"), "a^Mb^Mc^Md");
    EXPECT_EQ(TUtils::DecodeLineBreak("a^Mb", "^M"), "a\r\nb");
    EXPECT_EQ(TUtils::MD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(TUtils::ProgresCalc(0, 5), 0);
    EXPECT_EQ(TUtils::ProgresCalc(3, 2), 67);
    EXPECT_EQ(StrToArray(" a ; b;;c ", ";"), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(StrToArray(" a ; b;;c ", ";", true), (QStringList{"a", "b", "", "c"}));
    EXPECT_EQ(StrToDateTimeDef("5.3.2024 10:30"), dt(2024, 3, 5, 10, 30));
    EXPECT_EQ(StrToDateTimeDef("2024-03-05", "yyyy-MM-dd", '-'), dt(2024, 3, 5));
    EXPECT_FALSE(StrToDateTimeDef("bugün").isValid());
}

TEST(TUtils, FormatBytes) {
    QLocale::setDefault(QLocale::c());
    struct { qint64 n; bool spaced; const char* text; } cases[] = {
        {1000, true, "1000 Byte(s)"}, {1024, false, "1024Byte(s)"}, {2048, true, "2 KB"},
        {5 * 1024 * 1024, true, "5.00 MB"}, {qint64(3) << 30, false, "3.00GB"}};
    for (const auto& c : cases) EXPECT_EQ(TUtils::FormatBytes(c.n, c.spaced), c.text);
}

TEST(TUtils, FixedKeyCipherRoundTripsAndTheKeyIsASetting) {
    QTemporaryDir home;
    qputenv("LUMORA_HOME", home.path().toUtf8());
    for (const QString& t : {QString("Gizli şifre 123"), QString("a|^13|b")}) {
        for (bool b64 : {true, false}) {
            const QString c = TUtils::StrCipher1(t, true, b64);
            EXPECT_NE(c, t);
            EXPECT_EQ(TUtils::StrCipher1(c, false, b64), QString(t).replace("|^13|", "\r"));
        }
    }
    const QString before = TUtils::StrCipher1("metin", true, true);
    QDir().mkpath(home.filePath("Data/Ini"));
    QFile f(home.filePath("Data/Ini/Kurulum.Ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Kurulum]\r\nSifreAnahtari=baskaAnahtar\r\n");
    f.close();
    EXPECT_NE(TUtils::StrCipher1("metin", true, true), before) << "the installation's own key";
    EXPECT_EQ(TUtils::StrCipher1("###", false, true), "") << "no base64: empty";
    // a list through the cipher
    const QString file = home.filePath("x/liste.txt");
    TUtils::StrToFile(file, "bir\r\niki", true);
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_FALSE(raw.readAll().contains("bir"));
    EXPECT_EQ(TUtils::FileToStr(file, true), "bir\r\niki");
    EXPECT_NE(TUtils::FileToStr(file, false), "bir\r\niki");
    EXPECT_EQ(TUtils::FileToStr(home.filePath("yok.txt"), true), "");
    testdb::restoreHome();
}

TEST(TUtils, PassPhraseCipherRoundTripAndRefusal) {
    const QByteArray data = QString::fromUtf8("gizli veri: çğış").toUtf8();
    const QByteArray c1 = TUtils::MadSifrele(data, "anahtar");
    const QByteArray c2 = TUtils::MadSifrele(data, "anahtar");
    EXPECT_NE(c1, c2) << "a fresh salt and nonce each time";
    EXPECT_EQ(TUtils::MadSifreCoz(c1, "anahtar"), data);
    EXPECT_EQ(TUtils::MadSifreCoz(c1, "Anahtar"), "") << "wrong pass phrase";
    QByteArray bad = QByteArray::fromBase64(c1);
    bad[bad.size() - 1] = static_cast<char>(bad[bad.size() - 1] ^ 1);
    EXPECT_EQ(TUtils::MadSifreCoz(bad.toBase64(), "anahtar"), "") << "damaged text";
    EXPECT_EQ(TUtils::MadSifreCoz("not base64 !!", "anahtar"), "");
    EXPECT_EQ(TUtils::MadSifrele("", "anahtar"), "");
}

TEST(TUtils, StringsCipherSavesOnlyWhatItLoaded) {
    QTemporaryDir d;
    TStringsCipher s(false);
    EXPECT_FALSE(s.Save(true)) << "nothing loaded";
    EXPECT_FALSE(s.LoadFile(d.filePath("yok")));
    const QString f = d.filePath("l.txt");
    TUtils::StrToFile(f, "a", false);
    ASSERT_TRUE(s.LoadFile(f));
    s << "b";
    EXPECT_TRUE(s.Save(false));
    EXPECT_EQ(TUtils::FileToStr(f, false), "a\r\nb");
    s.clear();
    s << "  ";
    EXPECT_FALSE(s.Save(false)) << "a blank text is not written over the file";
}

TEST(TUtils, XmlPathsAndEveryFollowingElement) {
    QDomDocument doc;
    // no white space between the elements: each one is visited
    ASSERT_TRUE(doc.setContent(QStringLiteral("<a><b><c>1</c><c>2</c><c>3</c></b></a>")));
    QDomNode n;
    EXPECT_TRUE(TUtils::XmlFindNode(doc, "a\\b\\c", n));
    EXPECT_EQ(n.toElement().text(), "1");
    EXPECT_FALSE(TUtils::XmlFindNode(doc, "a\\b\\x", n));
    EXPECT_TRUE(n.isNull());
    QStringList seen;
    EXPECT_TRUE(TUtils::XmlForEach(doc, "a\\b\\c", [&](const QDomNode& x) { seen << x.toElement().text(); }));
    EXPECT_EQ(seen, (QStringList{"1", "2", "3"}));
    QTemporaryDir d;
    QFile f(d.filePath("x.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<a>\n  <c>1</c>\n  <!-- x -->\n  <c>2</c>\n</a>");
    f.close();
    seen.clear();
    EXPECT_TRUE(TUtils::XmlForEach(d.filePath("x.xml"), "a/c", [&](const QDomNode& x) { seen << x.toElement().text(); }));
    EXPECT_EQ(seen, (QStringList{"1", "2"})) << "white space and comments between elements are stepped over";
}

TEST(TUtils, ZipUnpackRefusesEntriesLeavingTheFolder) {
    QTemporaryDir d;
    const QString out = d.filePath("out");
    EXPECT_FALSE(TUtils::ZipUnpack(d.filePath("yok.zip"), out));
    const QString good = d.filePath("good.zip");
    makeZip(good, {"a.txt", "alt/b.xml", "c.txt"});
    EXPECT_TRUE(TUtils::ZipUnpack(good, out, "*.xml, a.txt"));
    EXPECT_TRUE(QFile::exists(out + "/a.txt"));
    EXPECT_TRUE(QFile::exists(out + "/alt/b.xml"));
    EXPECT_FALSE(QFile::exists(out + "/c.txt")) << "not asked for";
    for (const QString& bad : {QString("../kacak.txt"), QString("alt/../../kacak.txt"), QString("/tmp/kacak-i22.txt")}) {
        const QString zip = d.filePath("bad.zip");
        makeZip(zip, {"once.txt", bad});
        const QString target = d.filePath("bad");
        EXPECT_THROW(TUtils::ZipUnpack(zip, target), std::runtime_error) << bad.toStdString();
        EXPECT_FALSE(QFile::exists(target + "/once.txt")) << "refused before anything is written";
        EXPECT_FALSE(QFile::exists(d.filePath("kacak.txt")));
    }
    EXPECT_FALSE(QFile::exists("/tmp/kacak-i22.txt"));
}

namespace {
// An archive of the entries, each deflated, made from its bytes.
void makeZipOf(const QString& path, const QList<QPair<QString, QByteArray>>& entries) {
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_TRUE(z);
    std::vector<std::unique_ptr<QByteArray>> keep;
    for (const auto& [n, bytes] : entries) {
        keep.push_back(std::make_unique<QByteArray>(bytes));
        zip_source_t* s = zip_source_buffer(z, keep.back()->constData(), zip_uint64_t(keep.back()->size()), 0);
        const zip_int64_t i = zip_file_add(z, n.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(i, 0);
        zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_DEFLATE, 9);
    }
    ASSERT_EQ(zip_close(z), 0);
}
zip_uint64_t packedSize(const QString& path, const char* entry) {
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
    zip_stat_t st;
    zip_stat(z, entry, 0, &st);
    zip_discard(z);
    return st.comp_size;
}
} // namespace

// Archives that unpack past the total or the ratio bound are refused before
// any file is written; their neighbours unpack.
TEST(TUtils, HostileZipBombsAreRefusedBeforeAnythingIsWritten) {
    QTemporaryDir d;
    const QByteArray zeros(32 << 20, '\0');
    const QString bomb = d.filePath("bomb.zip");
    makeZipOf(bomb, {{"once.txt", "ilk"}, {"sifir.bin", zeros}});
    const quint64 packed = packedSize(bomb, "sifir.bin");
    const quint64 ratio = quint64(zeros.size()) / packed;
    ASSERT_GT(ratio, 200u) << "deflated zeros";
    QByteArray random(1000, '\0');
    for (int i = 0; i < random.size(); ++i) random[i] = char((i * 7919 + i / 3) & 0xff);
    const QString total = d.filePath("toplam.zip");
    makeZipOf(total, {{"a.bin", random.left(400)}, {"b.bin", random.left(600)}});
    ziparsiv::CikarmaAyari varsayilan;
    auto ayar = [](quint64 toplam, quint64 oran, quint64 den) {
        ziparsiv::CikarmaAyari h;
        h.maxTotal = toplam;
        h.maxRatio = oran;
        h.ratioFrom = den;
        return h;
    };
    const struct {
        const char* ad;
        QString zip;
        ziparsiv::CikarmaAyari how;
        bool acilir;
    } durumlar[] = {
        {"default bounds", bomb, varsayilan, false},
        {"ratio - 1", bomb, ayar(1ULL << 40, ratio - 1, 1 << 20), false},
        {"ratio + 1", bomb, ayar(1ULL << 40, ratio + 1, 1 << 20), true},
        {"at the ratio threshold", bomb, ayar(1ULL << 40, 2, zeros.size()), true},
        {"total - 1", total, ayar(999, 200, 1 << 20), false},
        {"total", total, ayar(1000, 200, 1 << 20), true},
        {"total + 1", total, ayar(1001, 200, 1 << 20), true},
        {"total of the bomb", bomb, ayar(zeros.size() + 2, 1ULL << 20, 1 << 20), false},
    };
    for (const auto& k : durumlar) {
        SCOPED_TRACE(k.ad);
        const QString out = d.filePath(QString("out-%1").arg(k.ad));
        if (k.acilir) {
            EXPECT_EQ(ziparsiv::extract(k.zip, out, k.how), 0);
            EXPECT_FALSE(QDir(out).isEmpty());
            continue;
        }
        EXPECT_THROW(ziparsiv::extract(k.zip, out, k.how), std::runtime_error);
        EXPECT_FALSE(QDir(out).exists() && !QDir(out).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot))
            << "nothing written";
    }
    EXPECT_THROW(TUtils::ZipUnpack(bomb, d.filePath("unpack")), std::runtime_error);
    EXPECT_FALSE(QFile::exists(d.filePath("unpack/once.txt")));
}

// The progress call counts the bytes written against the declared size of the
// chosen entries only, and ends at that size; a kept file counts as done.
TEST(TUtils, ZipProgressCountsTheChosenEntriesToTheirTotal) {
    QTemporaryDir d;
    QByteArray a(150000, '\0'), b(70000, '\0');
    for (int i = 0; i < a.size(); ++i) a[i] = char((i * 31 + i / 7) & 0xff);
    for (int i = 0; i < b.size(); ++i) b[i] = char((i * 17 + i / 3) & 0xff);
    const QString zip = d.filePath("iki.zip");
    makeZipOf(zip, {{"a.bin", a}, {"alt/b.txt", b}});
    const struct {
        const char* ad;
        QStringList patterns;
        bool onceB;  // b.txt already there and kept
        quint64 toplam;
    } durumlar[] = {{"all", {}, false, 220000}, {"only the text", {"*.txt"}, false, 70000}, {"b kept", {}, true, 220000}};
    for (const auto& k : durumlar) {
        SCOPED_TRACE(k.ad);
        const QString out = d.filePath(QString("out-%1").arg(k.ad));
        ziparsiv::CikarmaAyari how;
        how.patterns = k.patterns;
        if (k.onceB) {
            QDir().mkpath(out + "/alt");
            QFile f(out + "/alt/b.txt");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("eski");
            how.keepExisting = true;
        }
        QList<QPair<quint64, quint64>> adimlar;
        how.progress = [&](quint64 done, quint64 total) { adimlar.append({done, total}); };
        ASSERT_EQ(ziparsiv::extract(zip, out, how), 0);
        ASSERT_GE(adimlar.size(), 2) << "a call per block";
        for (int i = 0; i < adimlar.size(); ++i) {
            EXPECT_EQ(adimlar[i].second, k.toplam);
            if (i) {
                EXPECT_GT(adimlar[i].first, adimlar[i - 1].first);
            }
        }
        EXPECT_EQ(adimlar.last().first, k.toplam);
    }
}

TEST(TUtils, DataSetListRunsFromTheLastRecord) {
    db::MemDataSet m;
    m.addField("AD", db::FieldType::String, 10);
    m.open();
    for (const char* v : {"A", "B", "C"}) m.appendRecord({QString(v)});
    EXPECT_EQ(DataSetList(m, "AD", ";"), "C;B;A");
    EXPECT_EQ(DataSetList(m, "AD", ",", [](const QString& v) { return "'" + v + "'"; }), "'C','B','A'");
    EXPECT_FALSE(m.controlsDisabled());
    QStringList l;
    AddNameValue(l, "a", "1");
    EXPECT_EQ(l, QStringList{"a=1"});
}
