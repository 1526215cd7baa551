#include "tests/support/TestHome.h"
#include "core/data/ZtAdConnection.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "core/util/ZtImageList.h"
#include "core/util/ZtKurulum.h"
#include "platform/db/Transaction.h"
#include "tests/core/general/WriteFile.h"
#include "tests/support/AdDbTest.h"
#include "tests/support/MesajKaydi.h"

#include <QAction>
#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUrl>
#include <zlib.h>

namespace {

// The picture database and a second table carrying every stored-file column.
class StoredFiles : public testdb::AdDbTest {
protected:
    schema::DbKind kind() const override { return schema::DbKind::Picture; }
    void SetUp() override {
        AdDbTest::SetUp();
        qputenv("LUMORA_HOME", home.path().toUtf8());
        DB_VERIFY(c.execute("CREATE TABLE DOSYA_T (BLKODU INTEGER NOT NULL PRIMARY KEY, DOSYA BLOB SUB_TYPE 0, "
                            "ZIPLI_DOSYA SMALLINT, DOSYAADI VARCHAR(75), BAGKODU VARCHAR(30), "
                            "DOSYA_KAPASITE INTEGER, OZELKODU VARCHAR(30))"));
        c.Transaction().commitRetaining();
        g.FOnMessageHook = testdb::mesajKaydi(shown);
    }
    void TearDown() override {
        testdb::restoreHome();
        AdDbTest::TearDown();
    }
    std::unique_ptr<TZtAdQuery> query(const QString& sql) {
        auto q = g.QueryCreate(c, sql, false);
        return q;
    }
    // A new row of DOSYA_T with its key set before the file is stored.
    std::unique_ptr<TZtAdQuery> dosyaQuery() {
        auto q = query("SELECT * FROM DOSYA_T ORDER BY BLKODU");
        q->onNewRecord = [this](db::DataSet& d) { d.fieldByName("BLKODU").setAsInteger(++key); };
        return q;
    }
    QStringList tempFiles() const {
        return QDir(g.TempFileDizini()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    }
    QTemporaryDir home;
    TZtGenelCmp g;
    QStringList shown;
    int key = 0;
};

QByteArray randomBytes(int n, quint32 seed = 7) {
    QByteArray b(n, '\0');
    QRandomGenerator r(seed);
    for (char& c : b) c = char(r.bounded(256));
    return b;
}

QByteArray readAll(const QString& f) {
    QFile x(f);
    return x.open(QIODevice::ReadOnly) ? x.readAll() : QByteArray();
}

// A 1 x 1 GIF (Qt reads GIF but does not write it).
const QByteArray kGif = QByteArray::fromHex(
    "47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b");

QString picture(const QTemporaryDir& d, const QString& name, int w, int h, const char* fmt) {
    if (QByteArray(fmt) == "GIF") return writeTestFile(d, name, kGif);
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(200, 40, 90));
    const QString p = d.filePath(name);
    EXPECT_TRUE(img.save(p, fmt)) << name.toStdString();
    return p;
}

// Records what the desktop is asked to open, per scheme.
class UrlKaydi : public QObject {
    Q_OBJECT
public:
    explicit UrlKaydi(const QStringList& schemes) : schemes_(schemes) {
        for (const QString& s : schemes_) QDesktopServices::setUrlHandler(s, this, "ac");
    }
    ~UrlKaydi() override {
        for (const QString& s : schemes_) QDesktopServices::unsetUrlHandler(s);
    }
    QStringList acilan;
public slots:
    void ac(const QUrl& u) { acilan << u.toString(); }

private:
    QStringList schemes_;
};

} // namespace

TEST_F(StoredFiles, CompressedRawAndUnzippedRowsRoundTrip) {
    QTemporaryDir d;
    const QByteArray data = randomBytes(70000) + QByteArray(30000, 'a');
    const QString src = writeTestFile(d, "kaynak.bin", data);
    // the picture table: compressed and raw
    auto resim = query("SELECT * FROM RESIM ORDER BY BLRSKODU");
    resim->onNewRecord = [this](db::DataSet& ds) { ds.fieldByName("BLRSKODU").setAsFloat(++key); };
    g.GDBAddEditFile(src, "", resim->fieldByName("RESIM"), true, 0, true, "", 0, true);
    g.GDBAddEditFile(src, "", resim->fieldByName("RESIM"), true, 0, false, "", 0, true);
    c.Transaction().commitRetaining();
    auto r = query("SELECT * FROM RESIM ORDER BY BLRSKODU");
    ASSERT_EQ(r->recordCount(), 2);
    EXPECT_EQ(r->fieldByName("ZIPLI_DOSYA").asInteger(), 1);
    EXPECT_LT(r->fieldByName("RESIM").asBytes().size(), data.size());
    EXPECT_EQ(r->fieldByName("DOSYAADI").asString(), "kaynak.bin");
    for (int row = 0; row < 2; ++row) {
        const QString out = d.filePath(QString("cikti%1.bin").arg(row));
        g.GDBFileSaveAs("kaynak.bin", r->fieldByName("RESIM"), out);
        EXPECT_EQ(readAll(out), data) << "row " << row;
        g.GDBFileLoad("kaynak.bin", nullptr, r->fieldByName("RESIM"), false, true, "yokfiil");
        EXPECT_EQ(readAll(g.TempFileDizini() + "kaynak.bin"), data);
        r->next();
    }
    // the attachment table: a raw blob marked "UNZIPPED" although ZIPLI_DOSYA says 1
    auto q = dosyaQuery();
    g.GDBAddEditFile(src, "CARI-7", q->fieldByName("DOSYA"), true, 0, false, "", 0, true);
    q->edit();
    q->fieldByName("ZIPLI_DOSYA").setAsInteger(1);
    q->fieldByName("OZELKODU").setAsString("UNZIPPED");
    q->post();
    EXPECT_EQ(q->fieldByName("BAGKODU").asString(), "CARI-7");
    EXPECT_EQ(q->fieldByName("DOSYA_KAPASITE").asInteger(), data.size());
    const QString out = d.filePath("unzipped.bin");
    g.GDBFileSaveAs("kaynak.bin", q->fieldByName("DOSYA"), out);
    EXPECT_EQ(readAll(out), data) << "save-as reads the row as load does";
    // a row marked compressed that holds no zlib stream
    q->edit();
    q->fieldByName("OZELKODU").clear();
    q->post();
    EXPECT_THROW(g.GDBFileSaveAs("kaynak.bin", q->fieldByName("DOSYA"), d.filePath("bozuk.bin")), std::runtime_error);
    EXPECT_FALSE(QFile::exists(d.filePath("bozuk.bin"))) << "nothing half-written";
}

TEST_F(StoredFiles, NamesSizeLimitAndBitmaps) {
    QTemporaryDir d;
    const QString longName = QString(76, 'u') + ".pdf"; // 80 characters
    const QString pdf = writeTestFile(d, longName, "%PDF-1.4 deneme");
    auto q = dosyaQuery();
    g.GDBAddEditFile(pdf, "", q->fieldByName("DOSYA"), true, 0, true, "", 0, true);
    EXPECT_EQ(q->fieldByName("DOSYAADI").asString(), QString(71, 'u') + ".pdf");
    // the limit: 100 KB rounded down, for new rows only
    const QString ok = writeTestFile(d, "ok.bin", randomBytes(103423));
    const QString big = writeTestFile(d, "big.bin", randomBytes(103424, 9));
    g.GDBAddEditFile(ok, "", q->fieldByName("DOSYA"), true, 100, false, "", 0, true);
    EXPECT_TRUE(shown.isEmpty());
    const int rows = q->recordCount();
    g.GDBAddEditFile(big, "", q->fieldByName("DOSYA"), true, 100, false, "", 0, true);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], "Maksimum 100 KB boyutunda dosya ekleyebilirsiniz.");
    EXPECT_EQ(q->recordCount(), rows);
    EXPECT_FALSE(q->editing()) << "not put into insert";
    g.GDBAddEditFile(big, "", q->fieldByName("DOSYA"), false, 100, false, "", 0, true);
    EXPECT_EQ(q->fieldByName("DOSYA").asBytes().size(), 103424) << "editing ignores the limit";
    // a bitmap is stored as JPEG; no temporary file is left, nothing beside the source
    const QString bmp = picture(d, "foto.bmp", 120, 80, "BMP");
    const QStringList before = QDir(d.path()).entryList(QDir::Files);
    g.GDBAddEditFile(bmp, "", q->fieldByName("DOSYA"), true, 0, true, "", 0, true);
    EXPECT_EQ(q->fieldByName("DOSYAADI").asString(), "foto.jpg");
    const QByteArray jpg = TZtGenelCmp::GDBFileContent(q->fieldByName("DOSYA"));
    EXPECT_TRUE(jpg.startsWith("\xFF\xD8")) << "JPEG content";
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files), before);
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(",").toStdString();
    // scaled on the way in
    const QString png = picture(d, "buyuk.png", 1000, 500, "PNG");
    g.GDBAddEditFile(png, "", q->fieldByName("DOSYA"), true, 0, false, "", 200, true);
    QImage stored = QImage::fromData(q->fieldByName("DOSYA").asBytes());
    EXPECT_EQ(stored.size(), QSize(200, 100));
    EXPECT_TRUE(tempFiles().isEmpty());
}

TEST_F(StoredFiles, LoadKeepsTheStoredNameInsideTheTemporaryFolder) {
    QTemporaryDir d;
    const QString src = writeTestFile(d, "x", "icerik");
    auto q = dosyaQuery();
    g.GDBAddEditFile(src, "", q->fieldByName("DOSYA"), true, 0, true, "", 0, true);
    const QString outside = QDir(g.TempFileDizini() + "..").absolutePath() + "/x";
    QFile::remove(outside);
    for (const QString& stored : {QString("../x"), QString("../../../x"), QString("/tmp/x"), QString("..\\x")}) {
        g.GDBFileLoad(stored, nullptr, q->fieldByName("DOSYA"), false, true, "yokfiil");
        EXPECT_EQ(readAll(g.TempFileDizini() + "x"), "icerik") << stored.toStdString();
    }
    EXPECT_FALSE(QFile::exists(outside));
    // a picture into a label and into a blob field
    const QString jpg = picture(d, "r.jpg", 64, 48, "JPEG");
    g.GDBAddEditFile(jpg, "", q->fieldByName("DOSYA"), true, 0, true, "", 0, true);
    QLabel label;
    auto hedef = dosyaQuery();
    hedef->append();
    g.GDBFileLoad("r.jpg", &label, q->fieldByName("DOSYA"), false, false, "", &hedef->fieldByName("DOSYA"));
    EXPECT_EQ(label.pixmap().size(), QSize(64, 48));
    EXPECT_EQ(hedef->fieldByName("DOSYA").asBytes(), readAll(jpg));
}

TEST_F(StoredFiles, OpenedForEditingIsStoredBackAfterTheProgram) {
    QTemporaryDir xdg;
    // a stand-in program as the desktop's default for text files
    const QString prog = writeTestFile(xdg, "bin/duzenle.sh", "#!/bin/sh\nprintf ' degisti' >> \"$1\"\n");
    QFile::setPermissions(prog, QFile::permissions(prog) | QFileDevice::ExeOwner);
    writeTestFile(xdg, "data/applications/duzenle.desktop",
                  ("[Desktop Entry]\nType=Application\nName=Duzenle\nExec=" + prog + " %f\nMimeType=text/plain;\n").toUtf8());
    writeTestFile(xdg, "config/mimeapps.list", "[Default Applications]\ntext/plain=duzenle.desktop\n");
    qputenv("XDG_DATA_HOME", xdg.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", xdg.filePath("config").toUtf8());
    EXPECT_EQ(TZtGenelCmp::GetFileDefaultApp(".txt"), prog);
    EXPECT_EQ(TZtGenelCmp::GetFileDefaultApp(".bilinmeyenuzanti"), "");
    QTemporaryDir d;
    const QString src = writeTestFile(d, "not.txt", "ilk");
    auto q = dosyaQuery();
    g.GDBAddEditFile(src, "", q->fieldByName("DOSYA"), true, 0, true, "", 0, true);
    g.GDBFileLoad("not.txt", nullptr, q->fieldByName("DOSYA"), true, true, "");
    ASSERT_EQ(shown.size(), 1) << "a program that hands off at once: the box stands for the wait";
    EXPECT_EQ(TZtGenelCmp::GDBFileContent(q->fieldByName("DOSYA")), "ilk degisti");
    c.Transaction().commitRetaining();
    auto r = dosyaQuery();
    EXPECT_EQ(TZtGenelCmp::GDBFileContent(r->fieldByName("DOSYA")), "ilk degisti") << "posted";
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
}

TEST(Resimler, ScalingHeadersAndStreams) {
    QTemporaryDir d;
    struct { int w, h; const char* ext; int max; bool ok; QSize size; } cases[] = {
        {4000, 3000, "jpg", 800, true, {800, 600}}, {3000, 4000, "jpg", 800, true, {600, 800}},
        {10, 2000, "png", 800, true, {50, 800}},    {20, 10, "bmp", 200, true, {200, 100}},
        {40, 40, "gif", 200, false, {}},            {40, 40, "png", 0, false, {}}};
    for (const auto& c : cases) {
        const QString in = picture(d, QString("in%1x%2.%3").arg(c.w).arg(c.h).arg(c.ext), c.w, c.h,
                                   QByteArray(c.ext).toUpper() == "JPG" ? "JPEG" : QByteArray(c.ext).toUpper().constData());
        const QString out = d.filePath(QString("out.%1").arg(c.ext));
        QFile::remove(out);
        EXPECT_EQ(TZtGenelCmp::SaveScaledImage(c.max, c.max, in, out, nullptr, false), c.ok) << in.toStdString();
        if (c.ok) {
            EXPECT_EQ(QImageReader(out).size(), c.size) << in.toStdString();
        }
    }
    EXPECT_FALSE(TZtGenelCmp::SaveScaledImage(10, 10, d.filePath("yok.jpg"), d.filePath("o.jpg"), nullptr, false));
    EXPECT_THROW(TZtGenelCmp::SaveScaledImage(10, 10, d.filePath("yok.jpg"), d.filePath("o.jpg"), nullptr, true),
                 std::runtime_error);
    struct { QByteArray head; TZtGenelCmp::TZtFileHeader kind; } heads[] = {
        {QByteArray("\xEF\xBB\xBF" "abc"), TZtGenelCmp::fhUTF8}, {QByteArray("\xFF\xFE" "a", 3), TZtGenelCmp::fhUTF8_LI},
        {QByteArray("\xFE\xFF" "a", 3), TZtGenelCmp::fhUTF8_BI}, {"abc", TZtGenelCmp::fhAscii}, {"", TZtGenelCmp::fhAscii}};
    for (const auto& h : heads) EXPECT_EQ(TZtGenelCmp::GetFileHeader(writeTestFile(d, "h.txt", h.head)), h.kind);
    EXPECT_THROW(TZtGenelCmp::GetFileHeader(d.filePath("yok.txt")), std::runtime_error);
    // pictures of unknown kind; a damaged metafile is no picture and no crash
    QByteArray wmf;
    {
        QDataStream s(&wmf, QIODevice::WriteOnly);
        s.setByteOrder(QDataStream::LittleEndian);
        // standard header: type 1, header 9 words, version 0x300, size, 1 object, max record 5, no params
        s << quint16(1) << quint16(9) << quint16(0x300) << quint32(9 + 7 + 5 + 3) << quint16(1) << quint32(7) << quint16(0);
        s << quint32(5) << quint16(0x020C) << qint16(100) << qint16(100);                 // window extent
        s << quint32(7) << quint16(0x041B) << qint16(90) << qint16(90) << qint16(10) << qint16(10); // rectangle
        s << quint32(3) << quint16(0);                                                      // end
    }
    struct { QByteArray bytes; bool picture; } streams[] = {
        {readAll(picture(d, "s.jpg", 30, 20, "JPEG")), true}, {readAll(picture(d, "s.png", 30, 20, "PNG")), true},
        {readAll(picture(d, "s.bmp", 30, 20, "BMP")), true},  {readAll(picture(d, "s.gif", 30, 20, "GIF")), true},
        {wmf, true}, {wmf.left(30), false}, {QByteArray("bu bir resim değil"), false}, {QByteArray(), false}};
    for (auto& s : streams) {
        QBuffer b(&s.bytes);
        EXPECT_EQ(!TZtGenelCmp::GraphicFromStream(b).isNull(), s.picture) << s.bytes.left(8).toHex().toStdString();
    }
}

TEST(Kabuk, WebAddressesAndMail) {
    UrlKaydi kayit({"http", "https", "mailto", "file", "ftp", "javascript"});
    TZtGenelCmp g;
    QTemporaryDir d;
    const QString local = writeTestFile(d, "yerel.html", "<p>x</p>");
    struct { QString in; bool ok; QString opened; } cases[] = {
        {"www.ornek.com.tr", true, "http://www.ornek.com.tr"},
        {"https://ornek.com/a?b=1", true, "https://ornek.com/a?b=1"},
        {"HTTP://ornek.com", true, "http://ornek.com"},
        {"mailto:ali@ornek.com", true, "mailto:ali@ornek.com"},
        {"ornek.com:8080/x", true, "http://ornek.com:8080/x"},
        {local, true, QUrl::fromLocalFile(local).toString()},
        {d.filePath("yok.html"), false, {}},
        {"javascript:alert(1)", false, {}},
        {"ftp://ornek.com/x", false, {}},
        {"file:///etc/yok-boyle-dosya", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        kayit.acilan.clear();
        EXPECT_EQ(g.WebTo(c.in), c.ok) << c.in.toStdString();
        EXPECT_EQ(kayit.acilan, c.ok ? QStringList{c.opened} : QStringList{}) << c.in.toStdString();
    }
    kayit.acilan.clear();
    g.MailTo("veli@ornek.com");
    EXPECT_EQ(kayit.acilan, QStringList{"mailto:veli@ornek.com"});
    EXPECT_EQ(TZtGenelCmp::FileLoadToString(writeTestFile(d, "a.ini", "Bir=1\r\nANAHTAR=deger=x\r\n"), "anahtar"), "deger=x");
    EXPECT_EQ(TZtGenelCmp::FileLoadToString(d.filePath("yok.ini"), "a"), "");
    EXPECT_NE(TZtGenelCmp::SpoolFile(d.filePath("yok.prn"), "yazici"), 0);
    QDir().mkpath(d.filePath("sil/alt"));
    writeTestFile(d, "sil/alt/f.txt", "x");
    TZtGenelCmp::DeleteFolder(d.filePath("sil"));
    EXPECT_FALSE(QDir(d.filePath("sil")).exists());
}

TEST_F(StoredFiles, NamedBlocksInABlob) {
    auto q = dosyaQuery();
    q->append();
    db::Field& blob = q->fieldByName("DOSYA");
    TZtGenelCmp::BlobSetPart(blob, "SECILI", "A\r\nB");
    TZtGenelCmp::BlobSetPart(blob, "DIGER", "x");
    q->post();
    c.Transaction().commitRetaining();
    auto r = dosyaQuery();
    EXPECT_EQ(TZtGenelCmp::BlobGetPart(r->fieldByName("DOSYA"), "SECILI"), "A\r\nB");
    EXPECT_EQ(TZtGenelCmp::BlobGetPart(r->fieldByName("DOSYA"), "DIGER"), "x");
    EXPECT_EQ(TZtGenelCmp::BlobGetPart(r->fieldByName("DOSYA"), "YOK"), "");
    TZtGenelCmp::BlobSetPart(r->fieldByName("DOSYA"), "SECILI", "C");
    EXPECT_TRUE(r->editing()) << "the caller posts";
    EXPECT_EQ(TZtGenelCmp::BlobGetPart(r->fieldByName("DOSYA"), "SECILI"), "C");
    EXPECT_EQ(TZtGenelCmp::BlobGetPart(r->fieldByName("DOSYA"), "DIGER"), "x");
}

TEST(Kurulum, DefaultsAndTheInstallationFile) {
    QTemporaryDir home;
    qputenv("LUMORA_HOME", home.path().toUtf8());
    EXPECT_EQ(kurulum::sqlMonitorKelimesi(), "pelvimora");
    EXPECT_EQ(kurulum::soketParolasi().size(), 38);
    EXPECT_EQ(kurulum::sifreAnahtari().size(), 18);
    EXPECT_EQ(kurulum::sifreAnahtari().back(), char(26));
    EXPECT_EQ(kurulum::saatSunuculari().size(), 6);
    writeTestFile(home, "Data/Ini/Kurulum.Ini",
                  "[Kurulum]\r\nSQLMonitorKelimesi=baska\r\nSoketParolasi=  \r\nSaatSunuculari=a.example, b.example\r\n");
    EXPECT_EQ(kurulum::sqlMonitorKelimesi(), "baska");
    EXPECT_EQ(kurulum::soketParolasi().size(), 38) << "a blank value keeps the default";
    EXPECT_EQ(kurulum::saatSunuculari(), (QStringList{"a.example", "b.example"}));
    testdb::restoreHome();
}

TEST(Rozet, CountBadgesAreDrawnOncePerCount) {
    TZtGenelCmp g;
    TZtImageList list(nullptr, 32, 32);
    QPixmap base(32, 32);
    base.fill(Qt::blue);
    list.Add(base);
    QAction a(nullptr);
    g.MakeFileImageIcon(nullptr, "K1", &a, &list, 0, 0);
    EXPECT_EQ(a.property("ImageIndex").toInt(), 0) << "no files: the default image";
    EXPECT_EQ(list.Count(), 1);
    g.MakeFileImageIcon(nullptr, "K1", &a, &list, 0, 3);
    EXPECT_EQ(a.property("ImageIndex").toInt(), 1);
    g.MakeFileImageIcon([](const QString& k) { return k == "K2" ? 3 : 0; }, "K2", &a, &list, 0, 0);
    EXPECT_EQ(a.property("ImageIndex").toInt(), 1) << "the same count: the cached badge";
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(g.FileImageIconList, QStringList{"3=1"});
    const QImage badge = list.Image(1).toImage();
    EXPECT_EQ(QColor(badge.pixel(25, 2)).red(), 255) << "red at the top right";
    EXPECT_EQ(QColor(badge.pixel(4, 28)), QColor(Qt::blue)) << "the default image below";
    g.MakeFileImageIcon(nullptr, "", &a, &list, 0, 125);
    EXPECT_EQ(a.property("ImageIndex").toInt(), 2);
    EXPECT_EQ(list.Count(), 3);
}

#include "ZtGenelDosyaTest.moc"
