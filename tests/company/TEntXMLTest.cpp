#include "company/TEntXML.h"
#include "company/TessaroSirketGenel.h"
#include "core/general/ZtGenel.h"
#include "core/util/TUtils.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

QString U(const char* t) { return QString::fromUtf8(t); }

QByteArray readAll(const QString& f) {
    QFile file(f);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString text(const QDomDocument& d, const QString& tag) { return d.elementsByTagName(tag).at(0).toElement().text(); }

class TEntXMLTest : public ::testing::Test {
protected:
    void SetUp() override {
        genel.DBServer = "127.0.0.1";
        genel.DBUserName = "SYSDBA";
        genel.DBPassword = U("gizli şifre");
        genel.DBCharSet = "WIN1254";
        genel.DBCollate = "PXW_TURK";
        genel.DBOSAuthent = true;
        genel.OffLineMode = true;
        genel.LoginUserName = "AHMET";
        sunucu.OMYuklu = true;
        sunucu.IKYuklu = true;
    }
    void TearDown() override {
        QFile::remove(QDir(qEnvironmentVariable("LUMORA_HOME")).filePath("Data/Ini/Kurulum.Ini"));
    }
    QTemporaryDir dir;
    TZtTessaroGenelCmp genel;
    TTSGSunucuDurumu sunucu;
};

TEST_F(TEntXMLTest, AnInvoiceDocumentIsWellFormedWithItsHeaderRecordsAndSections) {
    const QString file = dir.filePath("fatura.xml");
    {
        TTEntXML x;
        x.FZtGenel = &genel;
        x.FSunucu = &sunucu;
        x.FSource_App = "Lumora";
        x.StartXML(TTXType::Fatura, file, "/veri/ABC/2024/OM.FDB", "MERKEZ", " ", 3);
        x.AddFatura({"FATURA_NO", "ACIKLAMA"}, {"A-1", U("içinde ]]> işareti & <etiket>")});
        x.StartFaturaHrk();
        x.AddValues({"STOKKODU", "MIKTARI"}, {"ST1", "2"});
        x.AEnd();
        x.StartFaturaKur();
        x.AddValues("DOVIZ", "EUR");
        x.AEnd();
        x.AddString("   ");
        x.AddValues("  ");
        x.EndXML();
    } // destruction writes the file
    const QByteArray raw = readAll(file);
    ASSERT_TRUE(raw.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<TFT>\r\n<AYAR>\r\n  <TRSVER>"));
    QDomDocument d;
    QString err;
    int errLine = 0;
    ASSERT_TRUE(d.setContent(raw.mid(3), &err, &errLine)) << err.toStdString() << " line " << errLine;
    EXPECT_EQ(d.documentElement().tagName(), "TFT");
    EXPECT_EQ(text(d, "TRSVER"), "ZTTFT1.02.03");
    EXPECT_EQ(text(d, "DATABASETYPE"), "0");
    EXPECT_EQ(text(d, "SERVERNAME"), "127.0.0.1");
    EXPECT_EQ(text(d, "DBFILENAME"), "/veri/ABC/2024/OM.FDB");
    EXPECT_EQ(text(d, "OSAUTHENT"), "1");
    EXPECT_EQ(text(d, "DBISUNICODE"), "0");
    EXPECT_EQ(text(d, "PERSUSER"), "AHMET") << "a blank user gives the login user";
    EXPECT_EQ(text(d, "SUBE_KODU"), "MERKEZ");
    EXPECT_EQ(text(d, "SERVER_OMYUKLU"), "-1");
    EXPECT_EQ(text(d, "SERVER_GMYUKLU"), "0");
    EXPECT_EQ(text(d, "SERVER_IKYUKLU"), "-1");
    EXPECT_EQ(text(d, "SERVER_OFFLINE"), "-1");
    EXPECT_EQ(text(d, "STOKBILGIAKTAROZELDRM"), "3");
    EXPECT_EQ(text(d, "SOURCE_APP"), "Lumora");
    EXPECT_EQ(text(d, "ACIKLAMA"), U("içinde ]]> işareti & <etiket>")) << "the CDATA end marker is split";
    EXPECT_EQ(d.elementsByTagName("FATURAHAREKET").at(0).toElement().elementsByTagName("STOKKODU").size(), 1);
    EXPECT_EQ(text(d, "DOVIZ"), "EUR");
    const QString password = text(d, "PASSWORD");
    EXPECT_FALSE(password.contains(U("gizli")));
    EXPECT_EQ(TUtils::FromAnsi(TUtils::MadSifreCoz(password.toLatin1(), "7B9C4E20-5D31-4F86-A7E2-C1D3409B8E65")),
              U("gizli şifre"));
    const QStringList lines = QString::fromUtf8(raw.mid(3)).split("\r\n");
    EXPECT_EQ(lines.count("  "), 1) << "a blank AddValues line, no AddString line";
}

TEST_F(TEntXMLTest, KindsAndTheirElements) {
    struct Case {
        TTXType t;
        const char *root, *tag, *record, *line;
        const char* firstSection; // opened by StartXML
    };
    const Case cases[] = {
        {TTXType::CariHr, "TCH", "ZTTCH1.02.03", "CARIHAREKET", "", "<CARIHAREKET>"},
        {TTXType::StokHr, "TSH", "ZTTSH1.02.03", "STOKHAREKET", "", "<STOKHAREKET>"},
        {TTXType::Teklif, "TTK", "ZTTTEK1.02.01", "TEKLIF", "TEKLIFHAREKET", ""},
        {TTXType::depoenvanter, "TDE", "", "", "", ""},
        {TTXType::AdisyonGM, "TADGM", "ZTTADGM1.02.03", "", "", ""},
        {TTXType::SevkiyatPlanYukle, "TSVKPLNYKL", "ZTTSVKPLNYKL1.02.01", "", "", ""},
    };
    for (const Case& c : cases) {
        TTEntXML x;
        x.StartXML(c.t, {}, {}, {}, "U", 0);
        x.AddFatura({"A"}, {"1"});
        x.AEnd();
        x.EndXML();
        const QStringList& l = *x.Lines();
        ASSERT_GE(l.size(), 2);
        EXPECT_TRUE(l[1].startsWith(QStringLiteral("<%1>\r\n<AYAR>").arg(c.root))) << c.root;
        EXPECT_TRUE(l[1].contains(QStringLiteral("<TRSVER><![CDATA[%1]]></TRSVER>").arg(c.tag))) << c.root;
        EXPECT_FALSE(l[1].contains("SOURCE_APP"));
        int at = 2;
        if (*c.firstSection) {
            EXPECT_EQ(l[at++], c.firstSection);
        }
        EXPECT_EQ(l[at], QStringLiteral("<%1>").arg(c.record)) << c.root;
        EXPECT_EQ(l[at + 2], QStringLiteral("</%1>").arg(c.record));
        EXPECT_EQ(l[at + 3], *c.firstSection ? QString(c.firstSection).insert(1, '/') : QString("</>"));
        EXPECT_EQ(l.last(), QStringLiteral("</%1>").arg(c.root));
        EXPECT_EQ(TTEntXML::LineElement(c.t), c.line);
    }
}

TEST_F(TEntXMLTest, SaveErrorsAndThePassPhraseSetting) {
    TTEntXML x;
    auto message = [&x](const QString& f) {
        try {
            x.SaveToFile(f);
        } catch (const std::runtime_error& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    EXPECT_EQ(message({}), U("Kaydetmek için bir dosya adı girin."));
    EXPECT_EQ(message(dir.filePath("a.xml")), U("XML Nesnesi oluşturulmamış"));
    EXPECT_FALSE(QFile::exists(dir.filePath("a.xml")));

    // A file already there stays until the document replaces it.
    const QString target = dir.filePath("b.xml");
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("eski");
    old.close();
    const QDir home(qEnvironmentVariable("LUMORA_HOME"));
    QDir().mkpath(home.filePath("Data/Ini"));
    QFile ini(home.filePath("Data/Ini/Kurulum.Ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Kurulum]\r\nDisAktarimParolasi=kurulumun-parolasi\r\n");
    ini.close();
    x.FZtGenel = &genel;
    x.StartXML(TTXType::Cari, target, {}, {}, {}, 0);
    EXPECT_EQ(readAll(target), "eski");
    x.EndXML();
    EXPECT_EQ(message({}), QString());
    QDomDocument d;
    ASSERT_TRUE(bool(d.setContent(readAll(target).mid(3))));
    EXPECT_EQ(TUtils::FromAnsi(TUtils::MadSifreCoz(text(d, "PASSWORD").toLatin1(), "kurulumun-parolasi")),
              U("gizli şifre"));
    EXPECT_EQ(message(dir.filePath("yok/olmayan/c.xml")).isEmpty(), false) << "an unwritable place is reported";
}

} // namespace
