// The company's price-list names over the built-in ones.
#include "shell/services/FiyatListesiAdlari.h"
#include "shell/services/Klasor.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// Each case puts at most one settings file into the folder and compares the full list of eight
// names, so a name changed by mistake shows as well as one left unchanged.
TEST(FiyatListesiAdlari, TheFileInAnyCaseAndEitherEncodingRenamesOnlyTheListsItNames) {
    const QStringList varsayilan{U("A1"), U("A2"), U("A3"), U("A4"), U("S1"), U("S2"), U("S3"), U("S4")};
    struct Durum {
        const char* ad;
        const char* dosya;  // "" for no file
        QByteArray icerik;
        QStringList beklenen;
    };
    // The number in a key picks the place within its group: LABELALIS2 replaces A2 and LabelSAT4
    // replaces S4, whatever the case of the key or its section.
    const Durum durumlar[] = {
        {"no file", "", {}, varsayilan},
        {"UTF-8 with a byte-order mark, keys in two sections",
         "StKartOzel.ini",
         "\xEF\xBB\xBF[A]\r\nLabelSAT4_Caption=Perakende \xC5\x9E" "ube\r\n[B]\nLABELALIS2_CAPTION = \xC4\xB0thal\n",
         {U("A1"), U("İthal"), U("A3"), U("A4"), U("S1"), U("S2"), U("S3"), U("Perakende Şube")}},
        {"Windows-1254, the first of a key named twice", "stkartozel.ini",
         "[X]\r\nLabelSAT1_Caption=Da\xF0\xFDt\xFDm\r\n[Y]\r\nLabelSAT1_Caption=Sonra\r\n",
         {U("A1"), U("A2"), U("A3"), U("A4"), U("Dağıtım"), U("S2"), U("S3"), U("S4")}},
        {"no section, nothing read", "stkartozel.ini", "LabelSAT1_Caption=X\r\n", varsayilan},
    };
    const QString klasor = VeriIniDizini();
    for (const Durum& d : durumlar) {
        // The last case's file must go, since two spellings of the name can exist side by side on
        // a case-sensitive file system.
        for (const QString& f : QDir(klasor).entryList({QStringLiteral("*.ini")}, QDir::Files)) QFile::remove(klasor + f);
        if (*d.dosya) {
            // Closed at the end of this block, so the bytes are on disk before the names are read.
            QFile f(klasor + QString::fromLatin1(d.dosya));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(d.icerik);
        }
        EXPECT_EQ(FiyatListesiAdlari(varsayilan), d.beklenen) << d.ad;
    }
    // a folder in the file's place is no file
    for (const QString& f : QDir(klasor).entryList({QStringLiteral("*.ini")}, QDir::Files)) QFile::remove(klasor + f);
    // Possible only once no file of that name is left.
    ASSERT_TRUE(QDir(klasor).mkdir(QStringLiteral("stkartozel.ini")));
    EXPECT_EQ(FiyatListesiAdlari(varsayilan), varsayilan);
    // Removed again, so that the folder is not left for later tests.
    QDir(klasor).rmdir(QStringLiteral("stkartozel.ini"));
}

} // namespace
