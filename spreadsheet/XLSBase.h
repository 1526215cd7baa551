#pragma once
// Base services of the spreadsheet library: its exception, the two process-wide
// text settings with the conversions that use them, the tagged-attribute string,
// the CRC hash behind the deduplicating tables, and a small byte stream.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace xls {

enum TXLSErrorCode {
    EXLS_NOERROR = 0,
    EXLS_NOTENOUGHBUFFER,
    EXLS_STREAMNOTFOUND,
    EXLS_BADCELLVALUE,
    EXLS_BADCELLPROPERTY,
    EXLS_BADROWCOL,
    EXLS_BADSHEETNAME,
    EXLS_BADSHEETNAMELENGTH,
    EXLS_BADFORMULA,
    EXLS_BADFORMULAFUNCTION,
    EXLS_FMLASTRINGTOOLONG,
    EXLS_INVALIDNAME,
    EXLS_NOSHEETS,
    EXLS_UNKNOWNFORMULA,
    EXLS_INVALIDLINKTABLE,
    EXLS_INVALIDDRAWING,
    EXLS_INVALIDHLINK,
    EXLS_ROWLIMIT, // a sheet holds more rows than the file format can address
    EXLS_DAMAGEDFILE, // a file being read is cut off or malformed
};

// The library's exception: a code and its fixed English message.
class EXLSError : public std::runtime_error {
public:
    explicit EXLSError(TXLSErrorCode code);
    static EXLSError fmt(TXLSErrorCode code, const QString& arg);
    static EXLSError withText(TXLSErrorCode code, const QString& text);
    TXLSErrorCode code() const { return code_; }
    static QString messageOf(TXLSErrorCode code);
    // The same error with a text (where it happened) after its message.
    EXLSError withContext(const QString& context) const;

private:
    EXLSError(TXLSErrorCode code, const QString& message);
    TXLSErrorCode code_;
};

// A plain failure of the library that carries no code (password lengths,
// picture formats, list positions).
class XLSPlainError : public std::runtime_error {
public:
    explicit XLSPlainError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

[[noreturn]] void listIndexError(int index, bool withSpace = false);

enum class TXLSProcessingState { psNothing, psReading, psDataFromFile };
enum class TTXTFileType { txtCSV, txtTab };
struct TReaderOptions {
    bool ReadEmptyCells = true, ReadRowFormats = true, ReadColumnFormats = true, ReadFormulas = true,
         RaiseErrorOnReadUnknownFormula = false, ReadDrawings = true;
};
using TProgressEvent = std::function<void(double)>;

// Rows 0..65535, columns 0..255.
inline bool validRow(long r) { return r >= 0 && r <= 65535; }
inline bool validCol(long c) { return c >= 0 && c <= 255; }

// ---- process-wide text settings
int codePage();
void setCodePage(int cp);
char listSeparator();
void setListSeparator(char sep);
int systemAnsiCodePage();
char localeListSeparator();

// ---- conversions with the process code page
QString ansiToWide(const QByteArray& ansi);
QByteArray wideToAnsi(const QString& wide);
QByteArray wideToBytes(const QString& wide);   // UTF-16LE
QString bytesToWide(const QByteArray& bytes);  // UTF-16LE
QByteArray widenBytes(const QByteArray& bytes8);
// Body of a file-format string: 00 + 8-bit chars, or 01 + UTF-16LE.
QByteArray biffStringBody(const QByteArray& ansi);
QString biffStringBodyToWide(const QByteArray& body);
// True when every character fits in 8 bits (the compressed form of the format).
bool fitsIn8Bits(const QString& s);
QByteArray ansiUpper(const QByteArray& s);
QByteArray ansiLower(const QByteArray& s);
QString replaceAll(const QString& source, const QString& search, const QString& repl);
QString trimControl(const QString& s); // drops characters up to the blank at both ends
QByteArray trimControl(const QByteArray& s);

// ---- tagged-attribute string
extern const QByteArray kTagSeparator;
QByteArray taggedSet(const QByteArray& data, const QByteArray& key, const QByteArray& value);
QByteArray taggedGet(const QByteArray& data, const QByteArray& key);

// ---- hashing
quint32 hashKey(const QByteArray& key); // CRC-32 from 0x0FFFFFFF, no final inversion
quint32 hashKey(const char* key, qsizetype size);

// Items in insertion order, found by key through a bucket table of positions.
template <class T>
class HashedList {
public:
    using KeyFn = std::function<QByteArray(const T&)>;
    HashedList(int tableSize, KeyFn key) : key_(std::move(key)) {
        if (tableSize <= 0) throw XLSPlainError("Bad hash table size !");
        buckets_.resize(size_t(tableSize));
    }
    int count() const { return int(items_.size()); }
    T* at(int i) const {
        if (i < 0 || i >= count()) listIndexError(i);
        return items_[size_t(i)].get();
    }
    int add(std::unique_ptr<T> item) {
        const quint32 h = hashKey(key_(*item));
        return add(std::move(item), h);
    }
    // As add(item); h is the hash of the item's key, found by the caller.
    int add(std::unique_ptr<T> item, quint32 h) {
        int pos = count();
        buckets_[h % buckets_.size()].push_back(pos);
        keys_.push_back(h);
        items_.push_back(std::move(item));
        return pos;
    }
    int indexByKey(const QByteArray& key) const {
        const quint32 h = hashKey(key);
        for (int p : buckets_[h % buckets_.size()])
            if (keys_[size_t(p)] == h && key_(*items_[size_t(p)]) == key) return p;
        return -1;
    }
    T* itemByKey(const QByteArray& key) const {
        int p = indexByKey(key);
        return p < 0 ? nullptr : items_[size_t(p)].get();
    }
    // The item of a key hash that `match` accepts, without building item keys.
    template <class Match>
    T* itemByHash(quint32 h, Match match) const {
        for (int p : buckets_[h % buckets_.size()])
            if (keys_[size_t(p)] == h && match(*items_[size_t(p)])) return items_[size_t(p)].get();
        return nullptr;
    }
    // Takes the item out without freeing it.
    std::unique_ptr<T> takeAt(int pos) {
        std::erase(buckets_[keys_[size_t(pos)] % buckets_.size()], pos);
        for (auto& bucket : buckets_)
            for (int& p : bucket)
                if (p > pos) --p;
        auto item = std::move(items_[size_t(pos)]);
        items_.erase(items_.begin() + pos);
        keys_.erase(keys_.begin() + pos);
        return item;
    }
    void removeItemByKey(const QByteArray& key) {
        int p = indexByKey(key);
        if (p >= 0) takeAt(p);
    }
    void itemKeyChanged(int pos, const QByteArray& oldKey) {
        std::erase(bucketOf(oldKey), pos);
        keys_[size_t(pos)] = hashKey(key_(*items_[size_t(pos)]));
        buckets_[keys_[size_t(pos)] % buckets_.size()].push_back(pos);
    }
    void clear() {
        items_.clear();
        keys_.clear();
        for (auto& b : buckets_) b.clear();
    }
    const std::vector<std::unique_ptr<T>>& items() const { return items_; }

private:
    std::vector<int>& bucketOf(const QByteArray& key) { return buckets_[hashKey(key) % buckets_.size()]; }
    KeyFn key_;
    std::vector<std::vector<int>> buckets_;
    std::vector<std::unique_ptr<T>> items_;
    std::vector<quint32> keys_; // the key hash of each item, as it was stored
};

// Byte strings in insertion order (duplicates kept), found by exact value.
class HashedStringList {
public:
    explicit HashedStringList(int tableSize);
    int add(const QByteArray& s);
    int indexByKey(const QByteArray& key) const;
    QByteArray itemByKey(const QByteArray& key) const;
    int count() const { return int(items_.size()); }
    const QByteArray& at(int i) const;
    void clear();

private:
    std::vector<std::vector<int>> buckets_;
    std::vector<QByteArray> items_;
};

// Growable in-memory byte stream with little-endian typed access.
class EasyStream {
public:
    EasyStream() = default;
    explicit EasyStream(QByteArray data) : data_(std::move(data)) {}
    const QByteArray& data() const { return data_; }
    QByteArray& data() { return data_; }
    qint64 size() const { return data_.size(); }
    qint64 position() const { return pos_; }
    void setPosition(qint64 p) { pos_ = p; }
    qint64 readableSize() const { return data_.size() - pos_; }
    void clear() { data_.clear(); pos_ = 0; }

    void writeByte(quint8 v);
    void writeWord(quint16 v);
    void writeDWord(quint32 v);
    void writeDouble(double v);
    void writeBytes(const QByteArray& b);
    void writeBytes(const char* p, qint64 n);
    void patchWord(qint64 at, quint16 v);
    void patchDWord(qint64 at, quint32 v);

    bool readByte(quint8& v);
    bool readWord(quint16& v);
    bool readDWord(quint32& v);
    bool readInt(qint32& v);
    bool readBytes(QByteArray& out, qint64 n);
    bool readString(QByteArray& out, qint64 n) { return readBytes(out, n); }
    bool skipBytes(qint64 n);

private:
    void put(const char* p, qint64 n);
    QByteArray data_;
    qint64 pos_ = 0;
};

// Little-endian helpers on byte arrays.
void putWord(QByteArray& b, quint16 v);
void putDWord(QByteArray& b, quint32 v);
void putDouble(QByteArray& b, double v);
quint16 getWord(const QByteArray& b, int at);
quint32 getDWord(const QByteArray& b, int at);

// Hash key of a cell place: row and column as two little-endian words.
QByteArray cellPlaceKey(int row, int col);

// Rounding to nearest with halves to even, as the file units use.
long roundEven(double v);

} // namespace xls
