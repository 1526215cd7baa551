#pragma once
#include <QByteArray>
#include <QVariant>
#include <memory>
#include <vector>

namespace db {

// The stored values of one record in one block: a kind byte and an 8-byte cell
// per value, then the texts (UTF-8) and bytes the cells point into. A value
// comes back as the QVariant it was stored as; a value without a packed form
// (other types, invalid dates, date-times that are not plain local times) is
// kept beside the block as it is.
class PackedRecord {
public:
    PackedRecord() = default;
    ~PackedRecord();
    PackedRecord(PackedRecord&& o) noexcept;
    PackedRecord& operator=(PackedRecord&& o) noexcept;
    PackedRecord(const PackedRecord&) = delete;
    PackedRecord& operator=(const PackedRecord&) = delete;

    int size() const;
    QVariant value(int slot) const;
    bool isNull(int slot) const;
    void unpack(std::vector<QVariant>& out) const;
    void pack(const std::vector<QVariant>& values);

private:
    friend class RecordPacker;
    unsigned char* d_ = nullptr;
    std::unique_ptr<std::vector<QVariant>> extra_;
};

// Builds packed records value by value, as a fetch decodes them; reused from
// record to record so that its buffers stay warm.
class RecordPacker {
public:
    void begin(int count);
    void setNull(int slot);
    void setBool(int slot, bool b);
    void setInt(int slot, qint32 x);
    void setLongLong(int slot, qint64 x);
    void setDouble(int slot, double x);
    void setDate(int slot, qint64 julianDay);
    void setTime(int slot, int msecsOfDay);
    // A local date and time as read from a column (no time-zone lookup here).
    void setLocalDateTime(int slot, qint64 julianDay, int msecsOfDay);
    void setUtf8(int slot, const char* text, qsizetype bytes);   // a text value
    void setBytes(int slot, const char* data, qsizetype bytes);  // a byte array value
    void setVariant(int slot, const QVariant& v);
    void finish(PackedRecord& into);

private:
    void setCell(int slot, unsigned char kind, quint64 cell);
    void setTail(int slot, unsigned char kind, const char* data, qsizetype bytes);
    std::vector<unsigned char> kinds_;
    std::vector<quint64> cells_;
    std::vector<char> tail_;
    std::vector<std::pair<int, QVariant>> extra_;
};

} // namespace db
