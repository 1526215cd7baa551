/*
 * Packs rows of QVariants into a PackedRecord and checks that every slot comes back with its type,
 * nullness and value. The first test reads a record both ways, unpack for the whole row and value
 * for one slot, and compares them through expectSame. The second changes the process's TZ variable
 * between packs, so it has to put the variable back before other tests run. The third fills a
 * record through RecordPacker instead, in the order begin, setters, finish, and does it twice with
 * the same packer.
 */
#include "platform/db/PackedRecord.h"

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <cmath>
#include <ctime>
#include <limits>

using namespace db;

namespace {

// Same type, same nullness, same value (NaN equal to NaN).
void expectSame(const QVariant& got, const QVariant& want, int slot) {
    // The type is compared on its own because QVariant's == converts between numeric types, so an
    // int 1 would pass for a double 1.0.
    EXPECT_EQ(got.metaType(), want.metaType()) << "slot " << slot << " " << want.typeName();
    EXPECT_EQ(got.isNull(), want.isNull()) << "slot " << slot;
    // NaN is unequal even to itself, so the general comparison below would fail; it is checked
    // here and the function returns.
    if (want.metaType().id() == QMetaType::Double && std::isnan(want.toDouble())) {
        EXPECT_TRUE(std::isnan(got.toDouble())) << "slot " << slot;
        return;
    }
    EXPECT_EQ(got, want) << "slot " << slot << " " << got.toString().toStdString() << " / "
                         << want.toString().toStdString();
    // Qt treats a null string and an empty one as equal, and in Qt 6 QVariant::isNull does not
    // look inside the string. Without this check QString() could come back as QString("")
    // unnoticed.
    if (want.metaType().id() == QMetaType::QString) {
        EXPECT_EQ(got.toString().isNull(), want.toString().isNull()) << "slot " << slot;
    }
    if (want.metaType().id() == QMetaType::QByteArray) {
        EXPECT_EQ(got.toByteArray().isNull(), want.toByteArray().isNull()) << "slot " << slot;
    }
    // QDateTime's == compares instants, so 08:30 UTC equals 11:30 at +03:00. The time spec and the
    // ISO text show whether the kind of time was kept too.
    if (want.metaType().id() == QMetaType::QDateTime) {
        EXPECT_EQ(got.toDateTime().timeSpec(), want.toDateTime().timeSpec()) << "slot " << slot;
        EXPECT_EQ(got.toDateTime().toString(Qt::ISODateWithMs), want.toDateTime().toString(Qt::ISODateWithMs));
    }
}

TEST(PackedRecord, GivesBackEveryValueAsItWasStored) {
    const QString lone = QString(QChar(0xD800)) + "x";  // a lone surrogate does not survive UTF-8
    const std::vector<QVariant> values = {
        QVariant(), QVariant(true), QVariant(false), QVariant(-7), QVariant(std::numeric_limits<int>::min()),
        QVariant(qint64(1) << 53), QVariant(-1.25), QVariant(std::nan("")), QVariant(0.1 + 0.2),
        QVariant(QDate(2024, 2, 29)), QVariant(QDate()), QVariant(QDate(1, 1, 1)), QVariant(QTime(23, 59, 59, 999)),
        QVariant(QTime(0, 0)), QVariant(QTime()), QVariant(QDateTime(QDate(2026, 12, 16), QTime(8, 30, 15, 120))),
        QVariant(QDateTime(QDate(2026, 12, 16), QTime(8, 30), QTimeZone::utc())),
        QVariant(QDateTime(QDate(2026, 12, 16), QTime(8, 30), Qt::OffsetFromUTC, 3 * 3600)), QVariant(QDateTime()),
        QVariant(QString::fromUtf8("Şişli İğdır ılık ÇÖÜ")), QVariant(QString("")), QVariant(QString()),
        QVariant(lone), QVariant(QByteArray("\0\1\2", 3)), QVariant(QByteArray("")), QVariant(QByteArray()),
        QVariant(QVariantList{1, "a"}), QVariant(uint(4000000000u)), QVariant(QStringList{"x"}),
    };
    PackedRecord r;
    r.pack(values);
    ASSERT_EQ(r.size(), int(values.size()));
    std::vector<QVariant> back;
    r.unpack(back);
    // The loop indexes both vectors with the same i, so a size mismatch has to end the test here.
    ASSERT_EQ(back.size(), values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        expectSame(back[i], values[i], int(i));
        // Reads the slot straight from the record, so unpack and value are held to the same
        // answer.
        expectSame(r.value(int(i)), values[i], int(i));
        EXPECT_EQ(r.isNull(int(i)), values[i].isNull()) << "slot " << i;
    }
    // Indexes outside the record are answered, not refused: -1 reads as null, and one past the
    // last slot gives an invalid variant.
    EXPECT_TRUE(r.isNull(-1));
    EXPECT_FALSE(r.value(int(values.size())).isValid());

    // Packed again with other values, moved: the new values, nothing of the old.
    PackedRecord moved = std::move(r);
    // Goes from 29 slots down to 2, so leftovers of the longer row would show in the size.
    moved.pack({QVariant(1), QVariant(QString("b"))});
    ASSERT_EQ(moved.size(), 2);
    EXPECT_EQ(moved.value(1), QVariant(QString("b")));
    EXPECT_EQ(r.size(), 0);
}

// In a zone with daylight saving the later one of an hour that comes twice
// keeps its instant, also after the same day was packed in another zone and
// when a value of that day was packed just before.
TEST(PackedRecord, LocalTimesKeepTheirInstantAcrossZonesAndClockChanges) {
    // Kept apart from the value, since qgetenv gives an empty array both for an unset variable and
    // for an empty one.
    const bool hadTz = qEnvironmentVariableIsSet("TZ");
    const QByteArray keepTz = qgetenv("TZ");
    auto zone = [](const char* z) {
        qputenv("TZ", z);
        // The C library picks up the changed TZ here.
        tzset();
    };
    // In Berlin the clock goes back from 03:00 to 02:00 on this day, so 02:30 comes once at +02:00
    // and once at +01:00.
    const QDate gun(2024, 10, 27);
    zone("UTC");
    PackedRecord r;
    r.pack({QVariant(QDateTime(gun, QTime(2, 30))), QVariant(QDateTime(gun, QTime(9, 0)))});
    EXPECT_EQ(r.value(0).toDateTime().offsetFromUtc(), 0);
    zone("Europe/Berlin");
    const QDateTime ilk(gun, QTime(2, 30));
    // the other 02:30 of that day, an hour before or after the one made from the date and time
    QDateTime ikinci = QDateTime::fromMSecsSinceEpoch(ilk.toMSecsSinceEpoch() - 3600 * 1000);
    // Does not assume which 02:30 Qt chose. If it was the one at +02:00 (00:30 UTC), an hour
    // earlier reads 01:30, so the other one lies an hour later, at 01:30 UTC.
    if (ikinci.time() != QTime(2, 30)) ikinci = QDateTime::fromMSecsSinceEpoch(ilk.toMSecsSinceEpoch() + 3600 * 1000);
    ASSERT_EQ(ikinci.time(), QTime(2, 30));
    ASSERT_NE(ikinci.toMSecsSinceEpoch(), ilk.toMSecsSinceEpoch());
    struct Case {
        const char* ad;
        QDateTime dt;
    };
    for (const Case& c : {Case{"before", QDateTime(gun, QTime(1, 0))}, Case{"first", ilk}, Case{"second", ikinci},
                          Case{"after", QDateTime(gun, QTime(9, 0))}, Case{"winter", QDateTime(QDate(2024, 12, 1), QTime(9, 0))},
                          Case{"summer", QDateTime(QDate(2024, 7, 1), QTime(9, 0))}}) {
        SCOPED_TRACE(c.ad);
        r.pack({QVariant(c.dt)});
        const QDateTime back = r.value(0).toDateTime();
        EXPECT_EQ(back.toMSecsSinceEpoch(), c.dt.toMSecsSinceEpoch());
        EXPECT_EQ(back.offsetFromUtc(), c.dt.offsetFromUtc());
        EXPECT_EQ(back.timeSpec(), Qt::LocalTime);
    }
    // An unset variable is removed again, not left behind as an empty one.
    if (hadTz) qputenv("TZ", keepTz);
    else qunsetenv("TZ");
    tzset();
}

TEST(PackedRecord, PackerSetsValuesAsAFetchReadsThem) {
    RecordPacker p;
    PackedRecord r;
    for (int round = 0; round < 2; ++round) {  // the packer is reused record after record
        p.begin(6);
        // The length is in bytes: Ç takes two in UTF-8, so four characters make 5, the trailing
        // blank included.
        p.setUtf8(0, "Çay ", 5);
        // A day number and the milliseconds since midnight: 02:30 is 9,000 seconds, so 9,000,000.
        p.setLocalDateTime(1, QDate(2024, 3, 31).toJulianDay(), (2 * 3600 + 30 * 60) * 1000);
        p.setDate(2, QDate(2024, 10, 27).toJulianDay());
        p.setTime(3, 1234);
        // Length 0 means empty, not null; the isNull check below tells the two apart.
        p.setBytes(4, "", 0);
        // slot 5 left null
        p.finish(r);
        EXPECT_EQ(r.value(0), QVariant(QString::fromUtf8("Çay ")));
        EXPECT_EQ(r.value(1), QVariant(QDateTime(QDate(2024, 3, 31), QTime(2, 30))));
        EXPECT_EQ(r.value(1).toDateTime().timeSpec(), Qt::LocalTime);
        EXPECT_EQ(r.value(2), QVariant(QDate(2024, 10, 27)));
        EXPECT_EQ(r.value(3), QVariant(QTime(0, 0, 1, 234)));
        EXPECT_EQ(r.value(4), QVariant(QByteArray("")));
        EXPECT_FALSE(r.value(4).toByteArray().isNull());
        EXPECT_TRUE(r.isNull(5));
        EXPECT_FALSE(r.value(5).isValid());
    }
}

} // namespace
