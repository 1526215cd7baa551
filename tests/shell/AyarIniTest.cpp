/*
 * Exercises the settings file behind a TZtStorage: how defaults are written, older values
 * converted and changes saved. Each test declares the entries with DegerleriTanimla before Baslat
 * ties the storage to a file in the test's own temporary directory. Results are checked from two
 * sides, through StoredValue1 for the value in memory and through dosyaDegeri for the text on
 * disk.
 */
#include "core/util/TextLines.h"
#include "core/util/ZtStorage.h"
#include "shell/settings/AyarIni.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString iniPath(const QTemporaryDir& d) { return d.filePath(QStringLiteral("Data/Ini/Ayar.Ini")); }

// Loads the file into a fresh TZtIniLines, so it sees what is on disk and not what a live storage
// holds. The marker "<yok>" keeps an absent key apart from one stored empty: PRINTERSTR10 must
// give "" where KOPYA10 gives "<yok>".
QString dosyaDegeri(const QString& file, const QString& key) {
    TZtIniLines ini;
    ini.Load(file);
    bool found = false;
    const QString v = ini.ReadString(QStringLiteral("ZtStored"), key, &found);
    return found ? v : QStringLiteral("<yok>");
}

TEST(AyarIni, MissingFileIsCreatedWithEveryDefault) {
    QTemporaryDir d;
    TZtStorage s;
    ayarini::DegerleriTanimla(s);
    ayarini::Baslat(s, iniPath(d));
    ASSERT_TRUE(QFile::exists(iniPath(d)));
    // The table probes the edges of the numbered keys: KOPYA9 and KOPYA19 exist but KOPYA10 does
    // not, and PRINTER14 is there without a PRINTER15.
    const struct { const char* key; const char* value; } cases[] = {
        {"MESAJ_TIPI", "1"}, {"SERVERCLIENT", "True"}, {"OTOYEDEK", "True"}, {"YEDEKLEMETIPI", "0"},
        {"YEDEKLEMEARALIK", "2"}, {"UZERINEYAZ", "False"}, {"AGENT_DURUMU", "2"}, {"PRINTER1", "-1"},
        {"PRINTER14", "-1"}, {"KOPYA9", "1"}, {"KOPYA19", "1"}, {"PRINTERSTR10", ""}, {"MDI_TURU", "0"},
        {"MENU_TIPI", "1"}, {"LOGINREMEMBER", "False"}, {"FT_HIZLIST_KONUM", "1"}, {"ARACLAR537DZNL", "False"},
        {"LOGINPASSWORD", ""}, {"KOPYA10", "<yok>"}, {"PRINTER15", "<yok>"}, {"YEDEKDOGRULA", "True"}};
    for (const auto& c : cases)
        EXPECT_EQ(dosyaDegeri(iniPath(d), QString::fromLatin1(c.key)), QString::fromLatin1(c.value)) << c.key;
    // The groups add up to 86 entries, so a setting added to or dropped from the defaults must
    // change this sum too.
    EXPECT_EQ(s.StoredValues.Count(), 32 + 14 + 15 + 15 + 10);
}

TEST(AyarIni, AdministratorPasswordIsNeverInTheClear) {
    QTemporaryDir d;
    {
        // The inner scope ends the first storage, so the value checked at the end can only have
        // come from the file.
        TZtStorage s;
        ayarini::DegerleriTanimla(s);
        ayarini::Baslat(s, iniPath(d));
        EXPECT_EQ(s.StoredValue1(QStringLiteral("ADPSW")).toString(), ayarini::VarsayilanADPSW);
        s.SetStoredValue(QStringLiteral("adpsw"), QStringLiteral("yeni-Parola1"));
        s.SaveValues();
    }
    const QString text = textlines::read(iniPath(d)).join(QLatin1Char('\n'));
    // The whole text is searched, not just the ADPSW line, so a plain copy under another key fails
    // as well.
    EXPECT_FALSE(text.contains(QStringLiteral("quillfern")));
    EXPECT_FALSE(text.contains(QStringLiteral("yeni-Parola1")));
    TZtStorage again;
    ayarini::DegerleriTanimla(again);
    ayarini::Baslat(again, iniPath(d));
    EXPECT_EQ(again.StoredValue1(QStringLiteral("ADPSW")).toString(), QStringLiteral("yeni-Parola1"));
}

TEST(AyarIni, OlderInvertedLoginPasswordIsRead) {
    QTemporaryDir d;
    TZtIniLines ini;
    // The EnDeCrypt form is written by hand, so Baslat meets an existing file and has to turn the
    // value back into plain text.
    ini.WriteString(QStringLiteral("ZtStored"), QStringLiteral("LOGINPASSWORD"),
                    TStoredValue::EnDeCrypt(QStringLiteral("gizli")));
    QDir().mkpath(d.filePath(QStringLiteral("Data/Ini")));
    ini.Save(iniPath(d));
    TZtStorage s;
    ayarini::DegerleriTanimla(s);
    ayarini::Baslat(s, iniPath(d));
    EXPECT_EQ(s.StoredValue1(QStringLiteral("LoginPassword")).toString(), QStringLiteral("gizli"));
}

TEST(AyarIni, GdbInDatabasePathBecomesFdbOnlyInExactCase) {
    // Each upper-case match is replaced, even in a folder name, as "/a.GDB" becoming "/a.FDB"
    // shows.
    const struct { const char* before; const char* after; } cases[] = {
        {"/veri/SIRKET.GDB", "/veri/SIRKET.FDB"},
        {"/a.GDB/SIRKET.GDB", "/a.FDB/SIRKET.FDB"},
        {"/veri/sirket.gdb", "/veri/sirket.gdb"},
    };
    for (const auto& c : cases) {
        QTemporaryDir d;
        TZtIniLines ini;
        ini.WriteString(QStringLiteral("ZtStored"), QStringLiteral("DBYOLU"), QString::fromLatin1(c.before));
        QDir().mkpath(d.filePath(QStringLiteral("Data/Ini")));
        ini.Save(iniPath(d));
        TZtStorage s;
        ayarini::DegerleriTanimla(s);
        ayarini::Baslat(s, iniPath(d));
        EXPECT_EQ(s.StoredValue1(QStringLiteral("DBYolu")).toString(), QString::fromLatin1(c.after));
        // No SaveValues call comes before this, so Baslat itself must have written the changed
        // path back.
        EXPECT_EQ(dosyaDegeri(iniPath(d), QStringLiteral("DBYOLU")), QString::fromLatin1(c.after));
    }
}

TEST(AyarIni, LowerCaseKeyUpdatesTheListedEntry) {
    QTemporaryDir d;
    TZtStorage s;
    ayarini::DegerleriTanimla(s);
    // Counted before Baslat, so neither loading nor the lower-case write may add an entry.
    const int count = s.StoredValues.Count();
    ayarini::Baslat(s, iniPath(d));
    s.SetStoredValue(QStringLiteral("serverclient"), QStringLiteral("False"));
    s.SaveValues();
    EXPECT_EQ(s.StoredValues.Count(), count);
    EXPECT_EQ(dosyaDegeri(iniPath(d), QStringLiteral("SERVERCLIENT")), QStringLiteral("False"));
    EXPECT_EQ(s.StoredValue1(QStringLiteral("YokBoyleBirAnahtar")).toString(), QString());
}

} // namespace
