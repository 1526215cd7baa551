/*
 * Checks when a backup is due by running one table of stamps through anaf::YedekZamani with a
 * fixed current time. Each row writes its stamp file, compares the decision and, where a date is
 * given, reads the file again, since the call also writes to it.
 */
#include "core/util/TextLines.h"
#include "shell/mainwindow/AnaF.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The decision reads only the stamp and the moment it is given.
TEST(YedekZamani, DueByTheStampAndTheIntervalType) {
    // All times depend on this moment; 21.04 is 29 days before it and 20.04 is 30, the monthly
    // limit.
    const QDateTime simdi(QDate(2024, 5, 20), QTime(9, 30));
    struct Durum {
        const char* ad;
        QStringList damga;  // empty: no stamp file
        int tip, aralik;
        bool gerekli;
        const char* sonTarih;  // the stamp's date afterwards ("" to skip)
    };
    // Type 0 is daily, 1 weekly, 2 every 30 days and 3 every aralik days. A missing file is
    // created with date 0, and a zero date becomes the day before simdi.
    const Durum durumlar[] = {
        {"no stamp", {}, 0, 0, true, "0"},
        {"both zero", {"SonYedekTarihi=0", "SonYedekSaati=0"}, 1, 0, true, "19.05.2024"},
        {"date zero", {"SonYedekTarihi=0", "SonYedekSaati=08:00:00"}, 2, 0, true, "19.05.2024"},
        {"daily, today", {"SonYedekTarihi=20.05.2024", "SonYedekSaati=08:00:00"}, 0, 0, false, ""},
        {"daily, yesterday", {"SonYedekTarihi=19.05.2024", "SonYedekSaati=08:00:00"}, 0, 0, true, ""},
        {"weekly, 6 days", {"SonYedekTarihi=14.05.2024", "SonYedekSaati=08:00:00"}, 1, 0, false, ""},
        {"weekly, 7 days", {"SonYedekTarihi=13.05.2024", "SonYedekSaati=08:00:00"}, 1, 0, true, ""},
        {"monthly, 29 days", {"SonYedekTarihi=21.04.2024", "SonYedekSaati=08:00:00"}, 2, 0, false, ""},
        {"monthly, 30 days", {"SonYedekTarihi=20.04.2024", "SonYedekSaati=08:00:00"}, 2, 0, true, ""},
        {"every 3 days, 2", {"SonYedekTarihi=18.05.2024", "SonYedekSaati=08:00:00"}, 3, 3, false, ""},
        {"every 3 days, 3", {"SonYedekTarihi=17.05.2024", "SonYedekSaati=08:00:00"}, 3, 3, true, ""},
        {"unreadable date", {"SonYedekTarihi=abc", "SonYedekSaati=08:00:00"}, 1, 0, true, ""},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // A new folder for each row keeps one row's stamp from reaching the next.
        QTemporaryDir dir;
        const QString f = dir.filePath("Yedek.ZTK");
        if (!d.damga.isEmpty()) textlines::write(f, d.damga);
        EXPECT_EQ(anaf::YedekZamani(f, d.tip, d.aralik, simdi), d.gerekli);
        if (*d.sonTarih) {
            EXPECT_TRUE(textlines::read(f).contains(QStringLiteral("SonYedekTarihi=") + QLatin1String(d.sonTarih)));
        }
    }
}

} // namespace
