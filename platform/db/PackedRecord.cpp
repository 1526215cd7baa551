/*
 * Packs a row of QVariants into one malloc'd block and reads single values back out of it. A
 * packer gathers kinds, cells and tail bytes in vectors, and finish() lays them out in an
 * allocation that the record then owns; readers work out the section offsets from the slot count
 * in the header. A value with no packed form goes to a side vector, and its cell holds the index
 * there. Making a local QDateTime asks the time zone, so small per-thread caches serve both
 * packing and reading, and a change of TZ empties them.
 */
#include "platform/db/PackedRecord.h"
#include "platform/db/LocalDateTime.h"
#include "platform/db/Utf8.h"
#include "platform/db/VariantInfo.h"

#include <QDateTime>
#include <QStringView>
#include <cstdlib>
#include <cstring>
#include <string>

namespace db {

namespace {

// Block: [count u32][tail bytes u32][kinds, padded to 8][cells, 8 bytes each][tail].
enum Kind : unsigned char { kNull, kBool, kInt, kLongLong, kDouble, kDate, kTime, kLocalDateTime, kText, kBytes, kExtra };

constexpr size_t kHeader = 8;
// Rounds the kind bytes up to a multiple of 8, so that the cells start at an 8-byte offset: 5
// slots take 8 bytes, 9 slots take 16.
size_t kindsRoom(size_t n) { return (n + 7) & ~size_t(7); }

quint32 slotsOf(const unsigned char* d) {
    quint32 n;
    std::memcpy(&n, d, 4);
    return n;
}
const unsigned char* kindsOf(const unsigned char* d) { return d + kHeader; }
const unsigned char* cellsOf(const unsigned char* d) { return d + kHeader + kindsRoom(slotsOf(d)); }
// With 3 slots the kinds fill bytes 8 to 15, the cells 16 to 39, and the tail begins at 40.
const char* tailOf(const unsigned char* d) {
    return reinterpret_cast<const char*>(cellsOf(d) + 8 * size_t(slotsOf(d)));
}
quint64 cellAt(const unsigned char* d, int slot) {
    quint64 c;
    std::memcpy(&c, cellsOf(d) + 8 * size_t(slot), 8);
    return c;
}

QDate dateOf(qint64 jd) { return QDate::fromJulianDay(jd); }
QTime timeOf(quint64 ms) { return QTime::fromMSecsSinceStartOfDay(int(ms)); }

// A few recent answers of this thread: the same days and times come again
// and again in a document's rows. They hold for the zone they were made in:
// a change of TZ lets them go.
constexpr int kKept = 8;

// The set flag keeps an unset TZ apart from one set to an empty text, which tz alone could not do.
struct ZoneMark {
    std::string tz;
    bool set = false;
    unsigned serial = 0;
};
// Grows whenever TZ reads otherwise than on the last call.
unsigned zoneSerial() {
    thread_local ZoneMark m;
    const char* tz = std::getenv("TZ");
    // With TZ unset, the first call matches the fresh mark and the serial stays 0, the same number
    // a new cache starts with.
    if (bool(tz) != m.set || (tz && m.tz != tz)) {
        m.set = tz != nullptr;
        m.tz = tz ? tz : "";
        ++m.serial;
    }
    return m.serial;
}

// A ring: next is the entry to overwrite, so the oldest goes first. The used flags keep a zeroed
// key from passing for a stored one.
struct MadeTimes {
    unsigned zone = 0;
    qint64 key[kKept] = {};
    QDateTime made[kKept];
    bool used[kKept] = {};
    int next = 0;
};
struct SteadyDays {
    unsigned zone = 0;
    qint64 day[kKept] = {};
    bool steady[kKept] = {};
    bool used[kKept] = {};
    int next = 0;
};

// No UTC offset change within the day: its start and the next day's start
// have one offset.
bool steadyDay(qint64 jd) {
    thread_local SteadyDays c;
    if (const unsigned z = zoneSerial(); z != c.zone) c = SteadyDays{z, {}, {}, {}, 0};
    for (int i = 0; i < kKept; ++i)
        if (c.used[i] && c.day[i] == jd) return c.steady[i];
    const QDateTime a(dateOf(jd), QTime(0, 0)), b(dateOf(jd + 1), QTime(0, 0));
    // If either midnight is not a valid local time the day counts as unsteady, and plainLocal()
    // falls back to comparing the full value.
    const bool steady = a.isValid() && b.isValid() && a.offsetFromUtc() == b.offsetFromUtc();
    const int i = c.next;
    c.next = (c.next + 1) % kKept;
    c.day[i] = jd;
    c.steady[i] = steady;
    c.used[i] = true;
    return steady;
}

} // namespace

QDateTime localDateTime(qint64 julianDay, int msecsOfDay) {
    thread_local MadeTimes c;
    if (const unsigned z = zoneSerial(); z != c.zone) {
        c.zone = z;
        // Clearing the flags is enough; the old keys and times are overwritten as the ring comes
        // round.
        for (bool& u : c.used) u = false;
    }
    // Day in the upper 32 bits, milliseconds in the lower: a day has at most 86,400,000 of them,
    // so the halves do not overlap. The kLocalDateTime cell has the same layout.
    const qint64 key = (julianDay << 32) | quint32(msecsOfDay);
    for (int i = 0; i < kKept; ++i)
        if (c.used[i] && c.key[i] == key) return c.made[i];
    QDateTime dt(dateOf(julianDay), timeOf(quint64(quint32(msecsOfDay))));
    const int i = c.next;
    c.next = (c.next + 1) % kKept;
    c.key[i] = key;
    c.made[i] = dt;
    c.used[i] = true;
    return dt;
}

namespace {
// isPlainLocalDateTime() of a valid local time with its day and milliseconds.
bool plainLocal(const QDateTime& dt, qint64 jd, int msecs) { return steadyDay(jd) || localDateTime(jd, msecs) == dt; }
} // namespace

bool isPlainLocalDateTime(const QDateTime& dt) {
    // Must come before plainLocal(), which on a steady day answers true without looking at dt
    // itself.
    if (!dt.isValid() || dt.timeSpec() != Qt::LocalTime) return false;
    return plainLocal(dt, dt.date().toJulianDay(), dt.time().msecsSinceStartOfDay());
}

PackedRecord::~PackedRecord() { std::free(d_); }

// The source's pointer is cleared, so that its destructor frees nothing and its size() becomes 0.
PackedRecord::PackedRecord(PackedRecord&& o) noexcept : d_(o.d_), extra_(std::move(o.extra_)) { o.d_ = nullptr; }

PackedRecord& PackedRecord::operator=(PackedRecord&& o) noexcept {
    // Without this test, moving a record onto itself would free its own block.
    if (this != &o) {
        std::free(d_);
        d_ = o.d_;
        o.d_ = nullptr;
        extra_ = std::move(o.extra_);
    }
    return *this;
}

// A record without a block has size 0; the range checks in value() and isNull() rely on this to
// stay off a null d_.
int PackedRecord::size() const { return d_ ? int(slotsOf(d_)) : 0; }

bool PackedRecord::isNull(int slot) const {
    if (slot < 0 || slot >= size()) return true;
    const unsigned char k = kindsOf(d_)[slot];
    // A value kept beside the block can be null itself (the packer puts a null QString there), so
    // the kind alone does not decide.
    if (k == kExtra) return isNullValue((*extra_)[size_t(cellAt(d_, slot))]);
    return k == kNull;
}

QVariant PackedRecord::value(int slot) const {
    if (slot < 0 || slot >= size()) return {};
    const quint64 c = cellAt(d_, slot);
    switch (kindsOf(d_)[slot]) {
    case kNull: return {};
    case kBool: return c != 0;
    // Narrowing through quint32 gives the sign back: -1 is stored as 4294967295 and returns as -1.
    case kInt: return qint32(quint32(c));
    case kLongLong: return qint64(c);
    case kDouble: {
        double x;
        std::memcpy(&x, &c, 8);
        return x;
    }
    case kDate: return dateOf(qint64(c));
    case kTime: return timeOf(c);
    case kLocalDateTime: return localDateTime(qint64(c >> 32), int(c & 0xFFFFFFFFu));
    // The upper half is the offset in the tail, the lower half the length: a 5-byte text at offset
    // 12 has the cell (12 << 32) | 5.
    case kText: return QString::fromUtf8(tailOf(d_) + (c >> 32), qsizetype(c & 0xFFFFFFFFu));
    case kBytes: return QByteArray(tailOf(d_) + (c >> 32), qsizetype(c & 0xFFFFFFFFu));
    case kExtra: return (*extra_)[size_t(c)];
    default: return {};
    }
}

void PackedRecord::unpack(std::vector<QVariant>& out) const {
    const int n = size();
    out.resize(size_t(n));
    for (int i = 0; i < n; ++i) out[size_t(i)] = value(i);
}

void PackedRecord::pack(const std::vector<QVariant>& values) {
    // one packer per thread keeps its buffers from record to record
    thread_local RecordPacker p;
    p.begin(int(values.size()));
    for (size_t i = 0; i < values.size(); ++i) p.setVariant(int(i), values[i]);
    p.finish(*this);
}

// ---------------------------------------------------------------- packer

void RecordPacker::begin(int count) {
    // Each slot starts as null, so one that is not set reads back as an empty QVariant. Clearing
    // keeps the vectors' memory for the next record.
    kinds_.assign(size_t(count), kNull);
    cells_.assign(size_t(count), 0);
    tail_.clear();
    extra_.clear();
}

// No range check here: slot must lie below the count given to begin().
void RecordPacker::setCell(int slot, unsigned char kind, quint64 cell) {
    kinds_[size_t(slot)] = kind;
    cells_[size_t(slot)] = cell;
}

void RecordPacker::setTail(int slot, unsigned char kind, const char* data, qsizetype bytes) {
    // The offset is taken before the insert, while the tail's size still marks where the new bytes
    // will start.
    const quint64 at = tail_.size();
    tail_.insert(tail_.end(), data, data + bytes);
    setCell(slot, kind, (at << 32) | quint64(bytes));
}

void RecordPacker::setNull(int slot) { setCell(slot, kNull, 0); }
void RecordPacker::setBool(int slot, bool b) { setCell(slot, kBool, b ? 1 : 0); }
// Widening through quint32 leaves the upper half of the cell zero instead of filling it with the
// sign.
void RecordPacker::setInt(int slot, qint32 x) { setCell(slot, kInt, quint32(x)); }
void RecordPacker::setLongLong(int slot, qint64 x) { setCell(slot, kLongLong, quint64(x)); }
void RecordPacker::setDouble(int slot, double x) {
    quint64 c;
    std::memcpy(&c, &x, 8);
    setCell(slot, kDouble, c);
}
void RecordPacker::setDate(int slot, qint64 julianDay) { setCell(slot, kDate, quint64(julianDay)); }
void RecordPacker::setTime(int slot, int msecsOfDay) { setCell(slot, kTime, quint64(msecsOfDay)); }
void RecordPacker::setLocalDateTime(int slot, qint64 julianDay, int msecsOfDay) {
    setCell(slot, kLocalDateTime, (quint64(julianDay) << 32) | quint32(msecsOfDay));
}
void RecordPacker::setUtf8(int slot, const char* text, qsizetype bytes) { setTail(slot, kText, text, bytes); }
void RecordPacker::setBytes(int slot, const char* data, qsizetype bytes) { setTail(slot, kBytes, data, bytes); }

// Chooses the packed form by type id. A case that returns has stored its value; one that breaks
// has a value its form would not give back exactly, and this falls through to the side vector at
// the end.
void RecordPacker::setVariant(int slot, const QVariant& v) {
    const int id = typeIdOf(v);
    if (!id) {
        setNull(slot);
        return;
    }
    switch (id) {
    case QMetaType::Bool: setBool(slot, v.toBool()); return;
    // The id has settled the stored type, so the value is read in place without a conversion.
    case QMetaType::Int: setInt(slot, *static_cast<const int*>(v.constData())); return;
    case QMetaType::LongLong: setLongLong(slot, *static_cast<const qlonglong*>(v.constData())); return;
    case QMetaType::Double: setDouble(slot, *static_cast<const double*>(v.constData())); return;
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        const qint64 jd = d.toJulianDay();
        if (d.isValid() && jd > 0 && jd < 0x7FFFFFFF) {
            setDate(slot, jd);
            return;
        }
        break;
    }
    case QMetaType::QTime: {
        const QTime t = v.toTime();
        if (t.isValid()) {
            setTime(slot, t.msecsSinceStartOfDay());
            return;
        }
        break;
    }
    case QMetaType::QDateTime: {
        // Only a local time that its own date and time give back exactly.
        const QDateTime& dt = *static_cast<const QDateTime*>(v.constData());
        if (!dt.isValid() || dt.timeSpec() != Qt::LocalTime) break;
        const qint64 jd = dt.date().toJulianDay();
        const int msecs = dt.time().msecsSinceStartOfDay();
        // The day has to fit the upper half of the cell. The range is tested first, so that
        // plainLocal() is asked only about a day that can be packed.
        if (jd > 0 && jd < 0x7FFFFFFF && plainLocal(dt, jd, msecs)) {
            setLocalDateTime(slot, jd, msecs);
            return;
        }
        break;
    }
    case QMetaType::QString: {
        const QString& s = *static_cast<const QString*>(v.constData());
        // Zero bytes would come back as an empty text, not a null one, so a null text is kept as a
        // variant.
        if (s.isNull()) break;
        // straight into the tail; a text with surrogates goes the long way
        const size_t at = tail_.size();
        // A UTF-16 unit outside the surrogates needs at most 3 bytes of UTF-8, so 4 letters
        // reserve 12; the tail is then cut to the length really written.
        tail_.resize(at + 3 * size_t(s.size()));
        const qsizetype n = utf8Of(s, tail_.data() + at);
        if (n >= 0) {
            tail_.resize(at + size_t(n));
            setCell(slot, kText, (quint64(at) << 32) | quint64(n));
            return;
        }
        // Gives the reserved room back before setUtf8() appends the text again.
        tail_.resize(at);
        // An unpaired surrogate has no UTF-8 form and toUtf8() would replace it, so such a text
        // stays a variant.
        if (QStringView(s).isValidUtf16()) {
            const QByteArray u = s.toUtf8();
            setUtf8(slot, u.constData(), u.size());
            return;
        }
        break;
    }
    case QMetaType::QByteArray: {
        const QByteArray& b = *static_cast<const QByteArray*>(v.constData());
        if (!b.isNull()) {
            setBytes(slot, b.constData(), b.size());
            return;
        }
        break;
    }
    default: break;
    }
    // The index in the cell holds because finish() moves the variants over in this same order.
    extra_.emplace_back(slot, v);
    setCell(slot, kExtra, extra_.size() - 1);
}

void RecordPacker::finish(PackedRecord& into) {
    const size_t n = kinds_.size();
    // For 2 slots and 5 tail bytes: 8 + 8 + 16 + 5 = 37.
    const size_t bytes = kHeader + kindsRoom(n) + 8 * n + tail_.size();
    auto* d = static_cast<unsigned char*>(std::malloc(bytes));
    if (!d) throw std::bad_alloc();
    const quint32 count = quint32(n), tailBytes = quint32(tail_.size());
    std::memcpy(d, &count, 4);
    std::memcpy(d + 4, &tailBytes, 4);
    // Zeroes the padding too, since the copy below fills just the first n bytes.
    std::memset(d + kHeader, 0, kindsRoom(n));
    if (n) std::memcpy(d + kHeader, kinds_.data(), n);
    if (n) std::memcpy(d + kHeader + kindsRoom(n), cells_.data(), 8 * n);
    if (!tail_.empty()) std::memcpy(d + kHeader + kindsRoom(n) + 8 * n, tail_.data(), tail_.size());
    // The old block goes once the new one is filled, so a failed malloc leaves the record as it
    // was.
    std::free(into.d_);
    into.d_ = d;
    into.extra_.reset();
    if (!extra_.empty()) {
        into.extra_ = std::make_unique<std::vector<QVariant>>();
        into.extra_->reserve(extra_.size());
        for (auto& [slot, v] : extra_) into.extra_->push_back(std::move(v));
        // The variants have been moved out, so each finish() needs a begin() of its own.
        extra_.clear();
    }
}

} // namespace db
