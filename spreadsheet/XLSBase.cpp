/*
 * Ground layer of the workbook code: error texts, conversion between ANSI bytes and UTF-16, tagged
 * records inside a byte string, a hashed string list and little-endian reading and writing. The
 * conversions share one process-wide code page, read anew at each call, so bytes made under one
 * page must be read back under the same one. Multi-byte numbers are taken apart and assembled by
 * shifts, which keeps their byte order independent of the host. The stream reads and writes at one
 * shared position, which the patch methods leave alone.
 */
#include "spreadsheet/XLSBase.h"

#include <QLocale>
#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace xls {

// ---------------------------------------------------------------- errors
QString EXLSError::messageOf(TXLSErrorCode code) {
    switch (code) {
    case EXLS_NOERROR: return {};
    case EXLS_NOTENOUGHBUFFER: return "Buffer size is too small.";
    case EXLS_STREAMNOTFOUND: return "Stream not found: %s. File format is not Excel 97 or higher.";
    case EXLS_BADCELLVALUE: return "Invalid cell value or type.";
    case EXLS_BADCELLPROPERTY: return "Invalid cell property value.";
    case EXLS_BADROWCOL: return "Invalid row or column number.";
    case EXLS_BADSHEETNAME: return "Invalid or duplicated sheet name.";
    case EXLS_BADSHEETNAMELENGTH: return "Sheet name must have a length 1..255.";
    case EXLS_BADFORMULA: return "Invalid formula.";
    case EXLS_BADFORMULAFUNCTION: return "Invalid function in formula: %s.";
    case EXLS_FMLASTRINGTOOLONG: return "String constants in formula must have a length 0..255.";
    case EXLS_INVALIDNAME: return "Invalid range name: %s.";
    case EXLS_NOSHEETS: return "There are no sheets in the workbook.";
    case EXLS_UNKNOWNFORMULA: return "Formula not recognized.";
    case EXLS_INVALIDLINKTABLE: return "Invalid data. Error in link table.";
    case EXLS_INVALIDDRAWING: return "Invalid data. Error in drawing stream.";
    case EXLS_INVALIDHLINK: return "Invalid data. Error in hyperlink.";
    case EXLS_ROWLIMIT: return "A sheet can hold at most 65536 rows (row %s is beyond it).";
    case EXLS_DAMAGEDFILE: return "Invalid data. The file %s is damaged.";
    }
    return {};
}

EXLSError::EXLSError(TXLSErrorCode code, const QString& message)
    : std::runtime_error(message.toStdString()), code_(code) {}
// Takes the text as it stands, so a code whose text holds %s needs fmt to fill it in.
EXLSError::EXLSError(TXLSErrorCode code) : EXLSError(code, messageOf(code)) {}
EXLSError EXLSError::fmt(TXLSErrorCode code, const QString& arg) {
    QString m = messageOf(code);
    m.replace("%s", arg);
    return EXLSError(code, m);
}
// Builds a new error with the same code and leaves this one unchanged, so a handler can add where
// it happened and throw the result.
EXLSError EXLSError::withContext(const QString& context) const {
    return EXLSError(code_, QString::fromStdString(what()) + ' ' + context);
}
EXLSError EXLSError::withText(TXLSErrorCode code, const QString& text) {
    return EXLSError(code, messageOf(code) + ' ' + text);
}

// Throws on every path, so callers need no return after it.
void listIndexError(int index, bool withSpace) {
    throw std::out_of_range(
        QString("List index (%1) out of bounds%2").arg(index).arg(withSpace ? " !" : "").toStdString());
}

// ---------------------------------------------------------------- settings
namespace {
int g_codePage = 1254;
char g_listSeparator = ',';

// Code points 0x80..0x9F of Windows-1252 (0 = undefined, mapped to itself).
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Maps one byte to one UTF-16 unit. 1254 shares the high table with 1252 and then differs in six
// letters: 0xD0 gives U+011E under 1254 but stays U+00D0 under 1252. Bytes without a character,
// such as 0x81, map to themselves, so they survive a round trip.
char16_t singleByteToUnicode(int cp, unsigned char c) {
    if (c < 0x80) return c;
    if (cp == 1252 || cp == 1254) {
        if (c < 0xA0) {
            char16_t u = kCp1252High[c - 0x80];
            if (cp == 1254 && (c == 0x8A || c == 0x8E || c == 0x9A || c == 0x9E)) {
                if (c == 0x8A) return 0x0160;
                if (c == 0x9A) return 0x0161;
                return c; // 0x8E, 0x9E are undefined in 1254
            }
            return u ? u : c;
        }
        if (cp == 1254) {
            switch (c) {
            case 0xD0: return 0x011E;
            case 0xDD: return 0x0130;
            case 0xDE: return 0x015E;
            case 0xF0: return 0x011F;
            case 0xFD: return 0x0131;
            case 0xFE: return 0x015F;
            default: break;
            }
        }
        return c;
    }
    return c; // Latin-1 for code pages without a table of their own
}

// Inverse of singleByteToUnicode for the bytes from 0x80 up, filled on first use and kept for the
// life of the process. Pages other than 1252 and 1254 share the Latin-1 table.
const std::unordered_map<char16_t, unsigned char>& reverseTable(int cp) {
    static std::unordered_map<char16_t, unsigned char> t1252, t1254, latin;
    auto& t = cp == 1252 ? t1252 : cp == 1254 ? t1254 : latin;
    if (t.empty())
        for (int c = 0x80; c < 0x100; ++c) t.emplace(singleByteToUnicode(cp, uchar(c)), uchar(c));
    return t;
}

bool tableCodePage(int cp) { return cp == 1252 || cp == 1254 || cp == 28591; }
QByteArray encodingName(int cp) { return "windows-" + QByteArray::number(cp); }
} // namespace

int codePage() { return g_codePage; }
void setCodePage(int cp) { g_codePage = cp; }
char listSeparator() { return g_listSeparator; }
void setListSeparator(char sep) { g_listSeparator = sep; }

int systemAnsiCodePage() {
    // The program runs with a Turkish interface; its ANSI texts are Windows-1254.
    return 1254;
}

char localeListSeparator() {
    // Locales whose decimal separator is the comma separate lists with ";".
    QLocale loc;
    return loc.decimalPoint() == QStringLiteral(",") ? ';' : ',';
}

// Pages without a table here go through Qt's decoder; if Qt does not know the page either, the
// loop below reads the bytes as Latin-1.
QString ansiToWide(const QByteArray& ansi) {
    const int cp = g_codePage;
    if (!tableCodePage(cp)) {
        QStringDecoder dec(encodingName(cp).constData());
        if (dec.isValid()) return dec.decode(ansi);
    }
    QString out;
    out.resize(ansi.size());
    for (qsizetype i = 0; i < ansi.size(); ++i) out[i] = QChar(singleByteToUnicode(cp, uchar(ansi[i])));
    return out;
}

QByteArray wideToAnsi(const QString& wide) {
    const int cp = g_codePage;
    if (!tableCodePage(cp)) {
        QStringEncoder enc(encodingName(cp).constData());
        if (enc.isValid()) return enc.encode(wide);
    }
    const auto& rev = reverseTable(cp);
    QByteArray out;
    out.reserve(wide.size());
    for (QChar ch : wide) {
        char16_t u = ch.unicode();
        if (u < 0x80) {
            out.append(char(u));
            continue;
        }
        auto it = rev.find(u);
        // A character the page lacks becomes '?'. The loop runs over UTF-16 units, so one outside
        // the basic plane yields two of them.
        out.append(it != rev.end() ? char(it->second) : '?');
    }
    return out;
}

QByteArray wideToBytes(const QString& wide) {
    QByteArray b;
    b.resize(wide.size() * 2);
    char* p = b.data();
    const ushort* u = wide.utf16();
    for (qsizetype i = 0; i < wide.size(); ++i) {
        p[2 * i] = char(u[i] & 0xFF);
        p[2 * i + 1] = char(u[i] >> 8);
    }
    return b;
}

// Reads pairs with the low byte first, so 30 01 becomes U+0130. An odd last byte is dropped: 5
// bytes give 2 characters.
QString bytesToWide(const QByteArray& bytes) {
    QString s;
    s.resize(bytes.size() / 2);
    for (qsizetype i = 0; i < s.size(); ++i)
        s[i] = QChar(char16_t(uchar(bytes[2 * i]) | (uchar(bytes[2 * i + 1]) << 8)));
    return s;
}

// Puts a zero after each byte, which equals UTF-16 little-endian for Latin-1 text: 41 becomes 41
// 00. The code page plays no part.
QByteArray widenBytes(const QByteArray& bytes8) {
    QByteArray b;
    b.reserve(bytes8.size() * 2);
    for (char c : bytes8) {
        b.append(c);
        b.append('\0');
    }
    return b;
}

bool fitsIn8Bits(const QString& s) {
    for (QChar c : s)
        if (c.unicode() > 0xFF) return false;
    return true;
}

// A flag byte, then the characters: 0 for one byte each, 1 for two. The choice rests on the
// Unicode values, not on the ANSI bytes, and one wide character makes the whole text wide. Under
// 1254 the byte 0xE7 stays narrow, while 0xDD turns into U+0130 and needs the wide form. No length
// is written.
QByteArray biffStringBody(const QByteArray& ansi) {
    QString w = ansiToWide(ansi);
    QByteArray b;
    if (fitsIn8Bits(w)) {
        b.append('\0');
        for (QChar c : w) b.append(char(c.unicode()));
    } else {
        b.append('\1');
        b.append(wideToBytes(w));
    }
    return b;
}

QString biffStringBodyToWide(const QByteArray& body) {
    if (!body.isEmpty() && body[0] == '\1') return bytesToWide(body.mid(1));
    return {};
}

// The detour over Unicode lets letters above 0x7F change case by the current code page. Qt's
// mapping ignores the locale, so "i" becomes a plain "I" even under Turkish settings.
QByteArray ansiUpper(const QByteArray& s) { return wideToAnsi(ansiToWide(s).toUpper()); }
QByteArray ansiLower(const QByteArray& s) { return wideToAnsi(ansiToWide(s).toLower()); }

QString replaceAll(const QString& source, const QString& search, const QString& repl) {
    if (source.isEmpty()) return {};
    if (search.isEmpty()) return source;
    QString out;
    qsizetype from = 0;
    for (;;) {
        qsizetype at = source.indexOf(search, from);
        if (at < 0) break;
        out += source.mid(from, at - from);
        out += repl;
        // Searching goes on behind the match in the source, so inserted text is not searched again
        // and the loop ends even when repl contains search: "aa" with "a" replaced by "aa" gives
        // "aaaa".
        from = at + search.size();
    }
    out += source.mid(from);
    return out;
}

// Strips the codes 0 to 32 from both ends; a text made of nothing else becomes empty. A no-break
// space (U+00A0) stays.
QString trimControl(const QString& s) {
    qsizetype a = 0, b = s.size();
    while (a < b && s[a].unicode() <= 32) ++a;
    while (b > a && s[b - 1].unicode() <= 32) --b;
    return s.mid(a, b - a);
}

QByteArray trimControl(const QByteArray& s) {
    qsizetype a = 0, b = s.size();
    while (a < b && uchar(s[a]) <= 32) ++a;
    while (b > a && uchar(s[b - 1]) <= 32) --b;
    return s.mid(a, b - a);
}

// ---------------------------------------------------------------- tagged strings
const QByteArray kTagSeparator("\xFF\x00\xFF\x63", 4);

// A record is separator, key, separator, value, separator, and records follow one another
// directly. An existing record is replaced in place, a new one is appended, and an empty value
// removes the record. Neither key nor value may contain the separator, since the first one found
// after the head ends the value.
QByteArray taggedSet(const QByteArray& data, const QByteArray& key, const QByteArray& value) {
    const QByteArray head = kTagSeparator + key + kTagSeparator;
    qsizetype at = data.indexOf(head);
    if (at >= 0) {
        qsizetype end = data.indexOf(kTagSeparator, at + head.size());
        if (end < 0) return {};
        QByteArray out = data.left(at);
        if (!value.isEmpty()) out += head + value + kTagSeparator;
        out += data.mid(end + kTagSeparator.size());
        return out;
    }
    if (value.isEmpty()) return data;
    return data + head + value + kTagSeparator;
}

// A missing key and an empty value both give an empty result. A last record without its closing
// separator is read to the end of the data.
QByteArray taggedGet(const QByteArray& data, const QByteArray& key) {
    if (data.isEmpty()) return {};
    const QByteArray head = kTagSeparator + key + kTagSeparator;
    qsizetype at = data.indexOf(head);
    if (at < 0) return {};
    qsizetype from = at + head.size();
    qsizetype end = data.indexOf(kTagSeparator, from);
    return end < 0 ? data.mid(from) : data.mid(from, end - from);
}

// ---------------------------------------------------------------- hashing
quint32 hashKey(const QByteArray& key) { return hashKey(key.constData(), key.size()); }

// Table-driven CRC with the reflected CRC-32 polynomial, but starting from 0x0FFFFFFF and without
// the final inversion, so its results differ from the standard CRC-32. An empty key gives the
// start value.
quint32 hashKey(const char* key, qsizetype size) {
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 crc = 0x0FFFFFFF;
    for (qsizetype i = 0; i < size; ++i) crc = table[(crc ^ uchar(key[i])) & 0xFF] ^ (crc >> 8);
    return crc;
}

// The bucket count serves as a modulus and so must be above zero. Adding does not enlarge it, so
// chains grow longer as the list fills.
HashedStringList::HashedStringList(int tableSize) {
    if (tableSize <= 0) throw XLSPlainError("Bad hash table size !");
    buckets_.resize(size_t(tableSize));
}

// Duplicates are accepted. Positions enter a bucket in rising order, so indexByKey finds the
// earliest of equal strings.
int HashedStringList::add(const QByteArray& s) {
    int pos = count();
    buckets_[hashKey(s) % buckets_.size()].push_back(pos);
    items_.push_back(s);
    return pos;
}

int HashedStringList::indexByKey(const QByteArray& key) const {
    for (int p : buckets_[hashKey(key) % buckets_.size()])
        if (items_[size_t(p)] == key) return p;
    return -1;
}

// An empty result can mean a missing key or a stored empty string; indexByKey tells them apart.
QByteArray HashedStringList::itemByKey(const QByteArray& key) const {
    int p = indexByKey(key);
    return p < 0 ? QByteArray() : items_[size_t(p)];
}

const QByteArray& HashedStringList::at(int i) const {
    if (i < 0 || i >= count()) listIndexError(i);
    return items_[size_t(i)];
}

// Buckets hold positions into items_, so both must be emptied together. The number of buckets
// stays.
void HashedStringList::clear() {
    items_.clear();
    for (auto& b : buckets_) b.clear();
}

// ---------------------------------------------------------------- byte stream
void EasyStream::put(const char* p, qint64 n) {
    // Appends at the end, otherwise overwrites and grows the data as needed. With 10 bytes held
    // and the position at 8, writing 4 replaces the last two and leaves 12.
    if (pos_ == data_.size()) data_.append(p, n);
    else {
        if (pos_ + n > data_.size()) data_.resize(pos_ + n);
        std::memcpy(data_.data() + pos_, p, size_t(n));
    }
    pos_ += n;
}
void EasyStream::writeByte(quint8 v) { put(reinterpret_cast<const char*>(&v), 1); }
void EasyStream::writeWord(quint16 v) {
    char b[2] = {char(v & 0xFF), char(v >> 8)};
    put(b, 2);
}
void EasyStream::writeDWord(quint32 v) {
    char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
    put(b, 4);
}
void EasyStream::writeDouble(double v) {
    QByteArray b;
    putDouble(b, v);
    put(b.constData(), 8);
}
void EasyStream::writeBytes(const QByteArray& b) { put(b.constData(), b.size()); }
void EasyStream::writeBytes(const char* p, qint64 n) { put(p, n); }
// Overwrites a value written earlier, such as a length known only afterwards; both bytes must
// already exist.
void EasyStream::patchWord(qint64 at, quint16 v) {
    data_[at] = char(v & 0xFF);
    data_[at + 1] = char(v >> 8);
}
void EasyStream::patchDWord(qint64 at, quint32 v) {
    for (int i = 0; i < 4; ++i) data_[at + i] = char((v >> (8 * i)) & 0xFF);
}
// The reads return false when too few bytes remain, leaving the position and the output as they
// were.
bool EasyStream::readByte(quint8& v) {
    if (readableSize() < 1) return false;
    v = uchar(data_[pos_++]);
    return true;
}
bool EasyStream::readWord(quint16& v) {
    if (readableSize() < 2) return false;
    v = getWord(data_, int(pos_));
    pos_ += 2;
    return true;
}
bool EasyStream::readDWord(quint32& v) {
    if (readableSize() < 4) return false;
    v = getDWord(data_, int(pos_));
    pos_ += 4;
    return true;
}
bool EasyStream::readInt(qint32& v) {
    quint32 u;
    if (!readDWord(u)) return false;
    v = qint32(u);
    return true;
}
bool EasyStream::readBytes(QByteArray& out, qint64 n) {
    if (readableSize() < n) return false;
    out = data_.mid(pos_, n);
    pos_ += n;
    return true;
}
bool EasyStream::skipBytes(qint64 n) {
    pos_ += n;
    return pos_ <= data_.size();
}

void putWord(QByteArray& b, quint16 v) {
    const char x[2] = {char(v & 0xFF), char(v >> 8)};
    b.append(x, 2);
}
void putDWord(QByteArray& b, quint32 v) {
    char x[4];
    for (int i = 0; i < 4; ++i) x[i] = char((v >> (8 * i)) & 0xFF);
    b.append(x, 4);
}
void putDouble(QByteArray& b, double v) {
    quint64 u;
    // Copying the bits into an integer lets the shifts fix the byte order; 1.0 is stored as six
    // zero bytes, then F0 3F.
    std::memcpy(&u, &v, 8);
    char x[8];
    for (int i = 0; i < 8; ++i) x[i] = char((u >> (8 * i)) & 0xFF);
    b.append(x, 8);
}
// Does not check the size: the caller must ensure that at + 1 lies inside the data, as the stream
// reads do through readableSize.
quint16 getWord(const QByteArray& b, int at) { return quint16(uchar(b[at]) | (uchar(b[at + 1]) << 8)); }
quint32 getDWord(const QByteArray& b, int at) {
    return quint32(uchar(b[at])) | (quint32(uchar(b[at + 1])) << 8) | (quint32(uchar(b[at + 2])) << 16) |
           (quint32(uchar(b[at + 3])) << 24);
}

// Four bytes, row then column, low byte first: row 258, column 3 gives 02 01 03 00. Only the low
// 16 bits of each count, so keys are distinct for values from 0 to 65535.
QByteArray cellPlaceKey(int row, int col) {
    QByteArray k(4, '\0');
    k[0] = char(row & 0xFF);
    k[1] = char((row >> 8) & 0xFF);
    k[2] = char(col & 0xFF);
    k[3] = char((col >> 8) & 0xFF);
    return k;
}

// Under the default rounding mode ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
long roundEven(double v) { return long(std::nearbyint(v)); }

} // namespace xls
