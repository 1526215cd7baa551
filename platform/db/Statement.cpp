/*
 * Prepares and runs Firebird statements and converts between QVariants and the engine's message
 * buffers; the SQL text helpers at the top also serve other database code. prepare() replaces
 * :NAME markers with "?" and reads the metadata of both messages. execute() gives each parameter a
 * shape, rebuilds the input message when the shapes no longer fit, then opens a cursor or runs the
 * command. fetch() overwrites the single output buffer, and value() or pack() decode from it, so a
 * row must be read before the next fetch.
 */
#include "platform/db/Statement.h"
#include "platform/db/Connection.h"
#include "platform/db/FbApi.h"
#include "platform/db/PackedRecord.h"
#include "platform/db/LocalDateTime.h"
#include "platform/db/Transaction.h"
#include "platform/db/Utf8.h"

#include <ibase.h>
#include <QDateTime>
#include <QHash>
#include <atomic>
#include <cstring>

using namespace Firebird;

namespace db {

namespace {
// Raised when a DDL command is executed through a Statement, so code that remembers an earlier
// number can tell that the schema may have changed. It is shared by the whole process, hence
// atomic.
std::atomic<quint64> ddlKusagi{0};  // Statement::ddlGeneration
} // namespace

// Copies the text while replacing each :NAME with "?", leaving quoted text and comments alone: "A
// = :ad AND B = ':x'" becomes "A = ? AND B = ':x'" with the single name AD. A repeated name is
// listed once per marker, so names[i] belongs to marker i.
ParsedSql parseParams(const QString& sql) {
    ParsedSql r;
    r.sql.reserve(sql.size());
    const int n = sql.size();
    for (int i = 0; i < n;) {
        QChar c = sql[i];
        if (c == '\'' || c == '"') {
            int j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    // A doubled quote stands for one quote inside the text and doesn't end it, so
                    // the colon in 'it''s :x' is not taken for a parameter.
                    if (j + 1 < n && sql[j + 1] == c) { j += 2; continue; }
                    break;
                }
                ++j;
            }
            // Without a closing quote j has reached n; mid() stops at the end of the text, and the
            // loop ends.
            r.sql += sql.mid(i, j - i + 1);
            i = j + 1;
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            // The line break itself isn't consumed here; the next turn copies it as an ordinary
            // character.
            int j = sql.indexOf('\n', i);
            if (j < 0) j = n;
            r.sql += sql.mid(i, j - i);
            i = j;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            int j = sql.indexOf("*/", i + 2);
            j = j < 0 ? n : j + 2;
            r.sql += sql.mid(i, j - i);
            i = j;
        } else if (c == ':' && i + 1 < n && (sql[i + 1].isLetter() || sql[i + 1] == '_')) {
            // A marker has to start with a letter or underscore, so a colon before a digit, as in
            // an array slice [1:5], is copied as it is. Digits and $ may follow later in the name.
            int j = i + 1;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == '_' || sql[j] == '$')) ++j;
            r.names << sql.mid(i + 1, j - i - 1).toUpper();
            r.sql += '?';
            i = j;
        } else {
            r.sql += c;
            ++i;
        }
    }
    return r;
}

// Lists each name once, in order of first appearance, unlike parseParams, which needs one entry
// per marker.
QStringList distinctParamNames(const QString& sql) {
    QStringList names;
    for (const QString& n : parseParams(sql).names)
        if (!names.contains(n, Qt::CaseInsensitive)) names << n;
    return names;
}

// Gives a literal for use inside SQL text by doubling the single quotes: it's becomes 'it''s'.
QString quoteLiteral(const QString& text) {
    QString t = text;
    t.replace('\'', QStringLiteral("''"));
    return '\'' + t + '\'';
}

// In Firebird a quoted name is case-sensitive, so the name must be given in its stored case.
QString quoteIdentifier(const QString& name) {
    QString t = name;
    t.replace('"', QStringLiteral("\"\""));
    return '"' + t + '"';
}

bool sameValue(const QVariant& a, const QVariant& b) {
    // Nulls are settled before the comparison: two nulls are the same, and a null differs from a
    // value.
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
    return a == b;
}

namespace {

// Firebird's numbers for these character sets. This 4 is an identifier; the 4 in the length
// calculations is the number of bytes per UTF-8 character.
constexpr int kUtf8 = 4;
constexpr int kOctets = 1;

// One message (input or output) with its metadata and buffer.
struct Message {
    // Owned reference, given back in reset().
    IMessageMetadata* meta = nullptr;
    std::vector<unsigned char> buf;
    // Copy of the item's metadata, so reading or writing a value takes no engine call. The offsets
    // count bytes from the start of buf.
    struct Item {
        unsigned type, subType, length, offset, nullOffset, charSet;
        int scale;
    };
    std::vector<Item> items;

    ~Message() { reset(); }
    void reset() {
        if (meta) meta->release();
        meta = nullptr;
        items.clear();
        buf.clear();
    }
    // Takes over the caller's reference without adding one. A caller that also keeps the pointer
    // must call addRef itself, as prepare() does.
    void adopt(IMessageMetadata* m) {
        reset();
        meta = m;
        fb::Status st;
        unsigned cnt = m->getCount(&st);
        items.resize(cnt);
        for (unsigned i = 0; i < cnt; ++i) {
            Item& s = items[i];
            // The lowest bit of a Firebird type code only says whether the item may be null.
            // Without it the code can be compared directly with SQL_VARYING and the others.
            s.type = m->getType(&st, i) & ~1u;
            s.subType = static_cast<unsigned>(m->getSubType(&st, i));
            s.length = m->getLength(&st, i);
            s.offset = m->getOffset(&st, i);
            s.nullOffset = m->getNullOffset(&st, i);
            s.charSet = m->getCharSet(&st, i);
            s.scale = m->getScale(&st, i);
        }
        buf.assign(m->getMessageLength(&st), 0);
        st.check();
    }
    // The null indicator is a 16-bit number kept apart from the data: nonzero means null, and
    // setNull writes -1 or 0.
    bool null(unsigned i) const {
        return *reinterpret_cast<const short*>(&buf[items[i].nullOffset]) != 0;
    }
    void setNull(unsigned i, bool n) { *reinterpret_cast<short*>(&buf[items[i].nullOffset]) = n ? -1 : 0; }
    unsigned char* data(unsigned i) { return &buf[items[i].offset]; }
    const unsigned char* data(unsigned i) const { return &buf[items[i].offset]; }
};

// Scales are negative for decimals: -2 gives 100, while zero or a positive scale gives 1.
qint64 scaleFactor(int scale) {
    qint64 f = 1;
    for (int i = 0; i < -scale; ++i) f *= 10;
    return f;
}

// An engine date counts days from 1858-11-17 (Julian day 2400001); a time counts
// ten-thousandths of a second from midnight. Plain arithmetic: no calendar or
// time-zone lookup per value.
constexpr qint64 kEngineDayZero = 2400001;

// Years 1 to 9999 by arithmetic (the engine's calendar is Qt's there); others
// as the engine encodes them.
ISC_DATE encodeDate(const QDate& d) {
    // By this subtraction 1858-11-17 becomes 0 and the day after it 1.
    if (d.isValid() && d.year() >= 1 && d.year() <= 9999) return static_cast<ISC_DATE>(d.toJulianDay() - kEngineDayZero);
    return fb::util()->encodeDate(static_cast<unsigned>(d.year()), static_cast<unsigned>(d.month()),
                                  static_cast<unsigned>(d.day()));
}
ISC_TIME encodeTime(const QTime& t) {
    // A millisecond is ten engine units: 01:00 is 3,600,000 ms and becomes 36,000,000.
    if (t.isValid()) return static_cast<ISC_TIME>(t.msecsSinceStartOfDay()) * 10;
    return fb::util()->encodeTime(static_cast<unsigned>(t.hour()), static_cast<unsigned>(t.minute()),
                                  static_cast<unsigned>(t.second()), static_cast<unsigned>(t.msec() * 10));
}
qint64 julianDayOf(ISC_DATE d) { return kEngineDayZero + d; }
// The engine's last digit is finer than a millisecond and is dropped: 12345 gives 1234.
int msecsOf(ISC_TIME t) { return static_cast<int>(t / 10); }
QDate decodeDate(ISC_DATE d) { return QDate::fromJulianDay(julianDayOf(d)); }
QTime decodeTime(ISC_TIME t) { return QTime::fromMSecsSinceStartOfDay(msecsOf(t)); }

// A text column's bytes: CHAR without its padding.
qsizetype textLength(const unsigned char* p, unsigned type, unsigned length, unsigned& offset) {
    // A VARCHAR starts with its length in two bytes, and offset tells the caller to skip them.
    // memcpy is used because p need not be aligned for a short.
    if (type == SQL_VARYING) {
        unsigned short len;
        std::memcpy(&len, p, sizeof len);
        offset = 2;
        return len;
    }
    offset = 0;
    // A CHAR fills its declared length with spaces, so those at the end are removed; a value made
    // up of spaces comes back empty.
    qsizetype n = length;
    while (n > 0 && p[n - 1] == ' ') --n;
    return n;
}

// How one input value travels: the parameter's own type when the value goes
// into it as it is (nothing for the engine to convert), else the type that
// carries it without loss (the engine converts it to the column) and, for
// text, its length in bytes.
struct Shape {
    unsigned type = 0;
    unsigned charSet = 0;
    unsigned length = 0;
    bool declared = false;  // the parameter's own type, length and character set
    bool null = false;
    bool operator==(const Shape&) const = default;
};

} // namespace

// Owns the engine's handles and the buffers of one prepared statement. free() returns it to the
// unprepared state and is used both by prepare() and on destruction.
struct Statement::Impl {
    IStatement* stmt = nullptr;
    quint64 serial = 0;  // the attachment it was prepared on
    IResultSet* rs = nullptr;
    Message in, out;
    IMessageMetadata* declared = nullptr;  // the statement's own input metadata
    // The items as they were at prepare. in.items can't serve for this, because buildInput may
    // replace them with the types of the values last sent.
    std::vector<Message::Item> declaredItems;
    std::vector<Shape> shapes;             // what `in` was built for
    std::vector<QByteArray> texts;         // the last run's texts and shapes, their room kept
    std::vector<Shape> want;
    std::vector<QVariant> params;
    std::vector<ColumnInfo> columns;
    // the first column of each case-folded alias, made on the first look-up
    QHash<QString, int> byAlias;
    unsigned type = 0;
    fb::Status st;  // reused by execute and fetch

    ~Impl() { free(); }
    // A successful close() also gives up the interface, so release() is called only when closing
    // failed; calling both would release it twice. The local status keeps this from overwriting
    // the one used by execute and fetch.
    void closeCursor() {
        if (rs) {
            fb::Status st;
            rs->close(&st);
            if (st.failed()) rs->release();
            rs = nullptr;
        }
    }
    // The cursor belongs to the statement and is closed first. As with the cursor, release() is
    // left for a failed free().
    void free() {
        closeCursor();
        if (stmt) {
            fb::Status st;
            stmt->free(&st);
            if (st.failed()) stmt->release();
            stmt = nullptr;
        }
        in.reset();
        out.reset();
        if (declared) declared->release();
        declared = nullptr;
        declaredItems.clear();
        shapes.clear();
        columns.clear();
        byAlias.clear();
        params.clear();
    }
};

Statement::Statement(Connection& c, Transaction* tr) : conn_(c), tr_(tr), d_(std::make_unique<Impl>()) {}
Statement::~Statement() = default;

void Statement::setTransaction(Transaction* tr) { tr_ = tr; }
// Looked up on each call, so a statement without its own transaction follows the connection's
// default one.
Transaction& Statement::transaction() const { return tr_ ? *tr_ : conn_.defaultTransaction(); }

QString Statement::plan() const {
    if (!d_->stmt) throw Error(QStringLiteral("Hazırlanmamış komutun planı yok."), 0, {}, sql_);
    // The false asks for the plain plan, not the detailed one.
    const char* p = fb::call([&](fb::Status* s) { return d_->stmt->getPlan(s, false); }, sql_);
    return p ? QString::fromUtf8(p).trimmed() : QString();
}

quint64 Statement::ddlGeneration() { return ddlKusagi.load(); }

bool Statement::prepared() const {
    // After a reconnect the serial differs, and a statement prepared on the earlier attachment no
    // longer counts as prepared.
    return d_->stmt != nullptr && conn_.connected() && d_->serial == conn_.serial();
}
int Statement::paramCount() const { return static_cast<int>(d_->params.size()); }
int Statement::columnCount() const { return static_cast<int>(d_->columns.size()); }
const ColumnInfo& Statement::column(int i) const { return d_->columns.at(static_cast<size_t>(i)); }
bool Statement::cursorOpen() const { return d_->rs != nullptr; }
bool Statement::isSelect() const {
    return d_->type == isc_info_sql_stmt_select || d_->type == isc_info_sql_stmt_select_for_upd;
}

int Statement::columnIndex(const QString& name) const {
    const std::vector<ColumnInfo>& cs = d_->columns;
    // For few columns a plain scan will do. Both ways ignore case, return the first of several
    // equal aliases and give -1 when there is none.
    if (cs.size() <= 8) {
        for (size_t i = 0; i < cs.size(); ++i)
            if (cs[i].alias.compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
        return -1;
    }
    // a dataset opening over many columns asks for each of them
    QHash<QString, int>& by = d_->byAlias;
    // An empty map means it hasn't been built since the last prepare; free() clears it. Walking
    // backwards lets an earlier column overwrite a later one with the same alias.
    if (by.isEmpty())
        for (size_t i = cs.size(); i-- > 0;) by.insert(cs[i].alias.toCaseFolded(), static_cast<int>(i));  // the first stays
    return by.value(name.toCaseFolded(), -1);
}

void Statement::prepare(const QString& sql, bool parseNames) {
    // The old statement goes first, so if this prepare fails early the object is left unprepared
    // instead of holding a statement that doesn't match sql_.
    d_->free();
    sql_ = sql;
    // With parseNames false the text goes to the engine as written. Procedural code such as
    // EXECUTE BLOCK needs this, since there :NAME refers to a variable.
    parsed_ = parseNames ? parseParams(sql) : ParsedSql{sql, {}};
    if (!conn_.connected()) throw Error(QStringLiteral("Veritabanı bağlantısı açık değil."), 0, {}, sql);
    QByteArray text = parsed_.sql.toUtf8();
    ITransaction* tra = transaction().handle();
    d_->stmt = fb::call([&](fb::Status* s) {
        return conn_.handle()->prepare(s, tra, 0, text.constData(), SQL_DIALECT_V6,
                                       IStatement::PREPARE_PREFETCH_METADATA);
    }, sql);
    d_->serial = conn_.serial();
    fb::Status st;
    d_->type = d_->stmt->getType(&st);
    IMessageMetadata* im = d_->stmt->getInputMetadata(&st);
    IMessageMetadata* om = d_->stmt->getOutputMetadata(&st);
    st.check(sql);
    d_->in.adopt(im);
    // adopt() has taken the first reference and this one is for declared. in.meta and declared are
    // released separately, so each needs its own.
    im->addRef();
    d_->declared = im;
    d_->declaredItems = d_->in.items;
    d_->out.adopt(om);
    // Each parameter is null until it is set.
    d_->params.assign(d_->in.items.size(), QVariant());
    for (unsigned i = 0; i < d_->out.items.size(); ++i) {
        const auto& s = d_->out.items[i];
        ColumnInfo c;
        c.name = QString::fromUtf8(om->getField(&st, i)).trimmed();
        c.alias = QString::fromUtf8(om->getAlias(&st, i)).trimmed();
        c.relation = QString::fromUtf8(om->getRelation(&st, i)).trimmed();
        c.type = static_cast<SqlType>(s.type);
        c.subType = static_cast<int>(s.subType);
        c.charSet = static_cast<int>(s.charSet);
        c.scale = s.scale;
        c.nullable = om->isNullable(&st, i);
        c.length = static_cast<int>(s.length);
        // The engine reports bytes and allows four per UTF-8 character: a VARCHAR(40) arrives as
        // 160 and is given as 40. Other character sets keep the byte length.
        if ((s.type == SQL_TEXT || s.type == SQL_VARYING) && s.charSet == kUtf8) c.length /= 4;
        // Look-ups go by alias, so a column without one is found by its name.
        if (c.alias.isEmpty()) c.alias = c.name;
        d_->columns.push_back(c);
    }
    st.check(sql);
}

// Indexes start at 0 in marker order, so a :NAME used twice takes two of them. Values stay set
// over repeated runs until they are changed, cleared or the statement is prepared again.
void Statement::setParam(int index, const QVariant& v) {
    if (index < 0 || index >= paramCount())
        throw Error(QStringLiteral("Parametre sırası geçersiz: %1").arg(index), 0, {}, sql_);
    d_->params[static_cast<size_t>(index)] = v;
}

void Statement::setParams(const QVariantList& values) {
    // Too many values are refused before one is stored. Fewer are allowed, and the remaining
    // parameters keep what they had.
    if (values.size() > paramCount())
        throw Error(QStringLiteral("Fazla parametre: %1 yerine %2").arg(paramCount()).arg(values.size()), 0,
                    {}, sql_);
    for (int i = 0; i < values.size(); ++i) setParam(i, values[i]);
}

void Statement::clearParams() {
    for (auto& p : d_->params) p = QVariant();
}

namespace {

// The whole number of a value; ints and long longs read in place.
qint64 wholeOf(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::Int: return *static_cast<const int*>(v.constData());
    case QMetaType::LongLong: return *static_cast<const qlonglong*>(v.constData());
    default: return v.toLongLong();
    }
}

// A text's UTF-8 into a buffer kept from run to run (its room is reused).
void putUtf8(QByteArray& out, const QString& s) {
    // One UTF-16 unit needs at most three bytes in UTF-8 (a surrogate pair takes four for its two
    // units), so this room is enough.
    out.resize(s.size() * 3);
    const qsizetype n = utf8Of(s, out.data());
    // A negative result means the direct conversion didn't apply, and Qt's own takes over.
    if (n < 0) out = s.toUtf8();
    else out.resize(n);
}

// Picks the type in which a value is sent; text and bytes are also converted into the text
// argument, which buildInput later copies into the message.
Shape shapeOf(const QVariant& v, const Message::Item& d, QByteArray& text) {
    const unsigned dtype = d.type;
    // A null keeps the declared type and needs no room, because only its indicator is sent.
    if (v.isNull()) return {dtype, 0, 0, false, true};
    if (dtype == SQL_BLOB) return {dtype, 0, 0};
    switch (v.metaType().id()) {
    case QMetaType::Int: case QMetaType::LongLong:
        // With a scale the stored number isn't the value itself, so the direct route is for
        // whole-number columns only.
        if (d.scale == 0 && (dtype == SQL_LONG || dtype == SQL_SHORT)) {
            const qint64 x = wholeOf(v);
            const qint64 top = dtype == SQL_LONG ? 2147483647 : 32767;
            // For a SMALLINT, 32767 and -32768 go in directly, while 40000 is sent as a 64-bit
            // number and left for the engine to convert or refuse.
            if (x >= -top - 1 && x <= top) return {dtype, 0, d.length, true};
        }
        return {SQL_INT64, 0, 0};
    case QMetaType::Bool:
        // For a parameter that isn't BOOLEAN the value falls through and is sent as the number 0
        // or 1.
        if (dtype == SQL_BOOLEAN) return {SQL_BOOLEAN, 0, 0};
        [[fallthrough]];
    case QMetaType::UInt: case QMetaType::ULongLong: case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long:
        return {SQL_INT64, 0, 0};
    case QMetaType::Double: case QMetaType::Float: return {SQL_DOUBLE, 0, 0};
    case QMetaType::QDate: return {SQL_TYPE_DATE, 0, 0};
    case QMetaType::QTime: return {SQL_TYPE_TIME, 0, 0};
    case QMetaType::QDateTime: return {SQL_TIMESTAMP, 0, 0};
    case QMetaType::QByteArray:
        text = v.toByteArray();
        // The length is at least 1 even for an empty value; the real size is written with the
        // data.
        return {SQL_VARYING, static_cast<unsigned>(kOctets), static_cast<unsigned>(std::max<qsizetype>(1, text.size()))};
    case QMetaType::QString: {
        const QString& s = *static_cast<const QString*>(v.constData());
        putUtf8(text, s);
        // Only a text within the parameter's characters (four bytes each) goes
        // in its own type: a longer one is refused by the engine as it was.
        if (dtype == SQL_VARYING && d.charSet == kUtf8 && s.size() * 4 <= qsizetype(d.length))
            return {SQL_VARYING, static_cast<unsigned>(kUtf8), d.length, true};
        return {SQL_VARYING, static_cast<unsigned>(kUtf8), static_cast<unsigned>(std::max<qsizetype>(1, text.size()))};
    }
    default:
        text = v.toString().toUtf8();
        return {SQL_VARYING, static_cast<unsigned>(kUtf8), static_cast<unsigned>(std::max<qsizetype>(1, text.size()))};
    }
}

// The current input metadata carries these shapes when types match and each
// text fits the room it was given.
bool fits(const std::vector<Shape>& built, const std::vector<Shape>& want) {
    // After prepare() built is empty, so the first run with parameters builds its metadata. A
    // statement without parameters matches at once and uses the metadata it was prepared with.
    if (built.size() != want.size()) return false;
    for (size_t i = 0; i < want.size(); ++i) {
        if (built[i].type != want[i].type || built[i].charSet != want[i].charSet) return false;
        // Less text than the room given is fine, since each value carries its own length.
        if (want[i].length > built[i].length) return false;
        // a value beyond the parameter's own type is not put in it
        if (built[i].declared && !want[i].declared && !want[i].null) return false;
    }
    return true;
}

// Builds the input message for the current values. The metadata is rebuilt
// only when the values' shapes no longer fit the last one.
// texts and want are the caller's, kept from run to run so that a statement
// run in a loop does not allocate them each time.
void buildInput(fb::Status& st, Message& in, std::vector<Shape>& built, IMessageMetadata* declared,
                const std::vector<Message::Item>& declaredItems, const std::vector<QVariant>& values, IAttachment* att,
                ITransaction* tra, const QString& sql, std::vector<QByteArray>& texts, std::vector<Shape>& want) {
    const unsigned n = static_cast<unsigned>(values.size());
    texts.resize(n);
    want.resize(n);
    // Besides giving the shape, this fills texts[i], which has to be refreshed on each run even
    // when the metadata is kept.
    for (unsigned i = 0; i < n; ++i) want[i] = shapeOf(values[i], declaredItems[i], texts[i]);
    if (!in.meta || !fits(built, want)) {
        // The builder starts from the statement's own metadata and not from in.meta, so changes
        // made for an earlier run don't pile up.
        IMetadataBuilder* b = declared->getBuilder(&st);
        st.check(sql);
        for (unsigned i = 0; i < n; ++i) {
            Shape& w = want[i];
            // The added bit lets the item be null, so a value and a later null of the same shape
            // can share the metadata.
            b->setType(&st, i, w.type | 1);
            // The builder starts from the declared items: a declared shape only adds null.
            if (w.declared) {
                if (st.failed()) break;
                continue;
            }
            // The value is sent unscaled. With the declared scale of a NUMERIC(9,2), a plain 5
            // would be read as 0.05.
            if (w.type == SQL_INT64 || w.type == SQL_DOUBLE) b->setScale(&st, i, 0);
            // The builder keeps the declared length; a changed type needs its own.
            switch (w.type) {
            case SQL_INT64: case SQL_DOUBLE: case SQL_TIMESTAMP: b->setLength(&st, i, 8); break;
            case SQL_TYPE_DATE: case SQL_TYPE_TIME: b->setLength(&st, i, 4); break;
            case SQL_BOOLEAN: b->setLength(&st, i, 1); break;
            default: break;
            }
            if (w.type == SQL_VARYING) {
                // Room to spare, so the next values of a loop fit too.
                w.length = std::min(32765u, std::max(w.length * 2, 64u));
                b->setCharSet(&st, i, w.charSet);
                b->setLength(&st, i, w.length);
            }
            if (st.failed()) break;
        }
        if (st.failed()) {
            b->release();
            st.check(sql);
        }
        IMessageMetadata* m = b->getMetadata(&st);
        b->release();
        st.check(sql);
        in.adopt(m);
        // Records the widened lengths as well, which is what fits() compares with next time.
        built = want;
    }
    // Clears what the previous run left, including the data of items that are null this time.
    std::fill(in.buf.begin(), in.buf.end(), 0);
    for (unsigned i = 0; i < n; ++i) {
        const QVariant& v = values[i];
        const auto& s = in.items[i];
        if (want[i].null) { in.setNull(i, true); continue; }
        in.setNull(i, false);
        unsigned char* p = in.data(i);
        // Goes by the type in the message, which follows the value's shape and may differ from the
        // column's type.
        switch (s.type) {
        // The contents are written to a new blob in the same transaction, and the message carries
        // just its id. 70,000 bytes go as segments of 32,768, 32,768 and 4,464.
        case SQL_BLOB: {
            QByteArray data = (v.metaType().id() == QMetaType::QByteArray) ? v.toByteArray() : v.toString().toUtf8();
            ISC_QUAD id;
            IBlob* blob = fb::call([&](fb::Status* x) { return att->createBlob(x, tra, &id, 0, nullptr); }, sql);
            fb::Status bs;
            for (qsizetype off = 0; off < data.size() && !bs.failed(); off += 32768) {
                auto len = static_cast<unsigned>(std::min<qsizetype>(32768, data.size() - off));
                blob->putSegment(&bs, len, data.constData() + off);
            }
            if (bs.failed()) {
                // The error is taken from bs before the half-written blob is cancelled; cancelling
                // has its own status so that it can't hide the first failure.
                Error e = fb::errorFromStatus(&bs, sql);
                fb::Status cs;
                blob->cancel(&cs);
                throw e;
            }
            blob->close(&bs);
            bs.check(sql);
            std::memcpy(p, &id, sizeof id);
            break;
        }
        case SQL_BOOLEAN: *p = v.toBool() ? 1 : 0; break;
        case SQL_INT64: {
            const qint64 x = wholeOf(v);
            std::memcpy(p, &x, sizeof x);
            break;
        }
        case SQL_LONG: {
            // The cast loses nothing: shapeOf picks this type only after checking the value
            // against its range, and the same holds for SQL_SHORT.
            const auto x = static_cast<ISC_LONG>(wholeOf(v));
            std::memcpy(p, &x, sizeof x);
            break;
        }
        case SQL_SHORT: {
            const auto x = static_cast<short>(wholeOf(v));
            std::memcpy(p, &x, sizeof x);
            break;
        }
        case SQL_DOUBLE: {
            const double x = v.metaType().id() == QMetaType::Double ? *static_cast<const double*>(v.constData())
                                                                    : v.toDouble();
            std::memcpy(p, &x, sizeof x);
            break;
        }
        case SQL_TYPE_DATE: {
            ISC_DATE x = encodeDate(v.toDate());
            std::memcpy(p, &x, sizeof x);
            break;
        }
        case SQL_TYPE_TIME: {
            ISC_TIME x = encodeTime(v.toTime());
            std::memcpy(p, &x, sizeof x);
            break;
        }
        case SQL_TIMESTAMP: {
            // The date and time are sent as the QDateTime shows them, without a time-zone
            // conversion. Milliseconds are kept.
            const QDateTime dt = v.toDateTime();
            ISC_TIMESTAMP x{encodeDate(dt.date()), encodeTime(dt.time())};
            std::memcpy(p, &x, sizeof x);
            break;
        }
        case SQL_VARYING: {
            const QByteArray& t = texts[i];
            auto len = static_cast<unsigned short>(t.size());
            std::memcpy(p, &len, sizeof len);
            std::memcpy(p + sizeof len, t.constData(), static_cast<size_t>(t.size()));
            break;
        }
        default: break;
        }
    }
}

// Reads the whole blob into memory. The id is only a reference, so a transaction that can see the
// blob is needed.
QVariant readBlob(IAttachment* att, ITransaction* tra, ISC_QUAD id, bool text, const QString& sql) {
    IBlob* blob = fb::call([&](fb::Status* s) { return att->openBlob(s, tra, &id, 0, nullptr); }, sql);
    QByteArray data;
    char seg[32768];
    fb::Status st;
    for (;;) {
        unsigned got = 0;
        int r = blob->getSegment(&st, sizeof seg, seg, &got);
        // RESULT_SEGMENT means the segment was larger than the buffer and the rest comes with the
        // next call, so both results add their bytes. The end of the data and an error both leave
        // the loop; the status check below tells them apart.
        if (r == IStatus::RESULT_OK || r == IStatus::RESULT_SEGMENT) {
            data.append(seg, static_cast<qsizetype>(got));
            continue;
        }
        break;
    }
    if (st.failed()) {
        Error e = fb::errorFromStatus(&st, sql);
        // close() gives up the interface when it succeeds; on this path it isn't called, so the
        // blob is released by hand.
        blob->release();
        throw e;
    }
    blob->close(&st);
    st.check(sql);
    // Decoded only after the pieces are joined, so a UTF-8 character split between two reads stays
    // whole.
    if (text) return QString::fromUtf8(data);
    return data;
}

} // namespace

// Needs a successful prepare(). An earlier cursor is closed first, so a statement has at most one
// open. After a SELECT no row has been read yet, and fetch() must be called before value().
void Statement::execute() {
    if (!d_->stmt) throw Error(QStringLiteral("Komut hazırlanmadı."), 0, {}, sql_);
    d_->closeCursor();
    Transaction& t = transaction();
    ITransaction* tra = t.handle();
    buildInput(d_->st, d_->in, d_->shapes, d_->declared, d_->declaredItems, d_->params, conn_.handle(), tra, sql_,
               d_->texts, d_->want);
    void* inBuf = d_->in.buf.empty() ? nullptr : d_->in.buf.data();
    // For a SELECT this 0 stands as the known count; for other commands rowsKnown_ is cleared
    // below once the run has succeeded.
    rowsAffected_ = 0;
    rowsKnown_ = true;
    fb::Status& st = d_->st;
    if (isSelect()) {
        IResultSet* rs = d_->stmt->openCursor(&st, tra, d_->in.meta, inBuf, d_->out.meta, 0);
        st.check(sql_);
        // Stored after the check, so a failed open leaves cursorOpen() false.
        d_->rs = rs;
    } else {
        // A command that returns a single row, such as INSERT ... RETURNING, puts it straight into
        // the output buffer, where value() can read it without a fetch.
        void* outBuf = d_->out.buf.empty() ? nullptr : d_->out.buf.data();
        d_->stmt->execute(&st, tra, d_->in.meta, inBuf, d_->out.meta, outBuf);
        // Counted before the status check, so a DDL command that fails raises the number too.
        if (d_->type == isc_info_sql_stmt_ddl) ++ddlKusagi;
        st.check(sql_);
        rowsKnown_ = false;
    }
}

// The engine is asked for the count only when somebody wants it, and the answer is kept until the
// next execute(), so commands run in a loop are spared the extra call.
qint64 Statement::rowsAffected() const {
    if (!rowsKnown_ && d_->stmt) {
        rowsAffected_ = static_cast<qint64>(d_->stmt->getAffectedRecords(&d_->st));
        if (d_->st.failed()) d_->st.check(sql_);
        rowsKnown_ = true;
    }
    return rowsAffected_;
}

// Puts the next row in the output buffer over the previous one. At the end the cursor is closed,
// and further calls return false. On an error it throws with the cursor still open; close() or the
// next execute() closes it.
bool Statement::fetch() {
    if (!d_->rs) return false;
    int r = d_->rs->fetchNext(&d_->st, d_->out.buf.data());
    if (d_->st.failed()) d_->st.check(sql_);
    if (r == IStatus::RESULT_OK) return true;
    d_->closeCursor();
    return false;
}

void Statement::close() { d_->closeCursor(); }

// Expects a row in the buffer and an index from 0 up to columnCount() - 1.
bool Statement::isNull(int i) const { return d_->out.null(static_cast<unsigned>(i)); }

// Decodes a column of the current row into the QVariant type that suits it. pack() gives the same
// types, so a change to one has to be made in the other.
QVariant Statement::value(int i) const {
    const Message& m = d_->out;
    const auto ui = static_cast<unsigned>(i);
    if (ui >= m.items.size()) throw Error(QStringLiteral("Alan sırası geçersiz: %1").arg(i), 0, {}, sql_);
    if (m.null(ui)) return {};
    const auto& s = m.items[ui];
    const unsigned char* p = m.data(ui);
    auto num = [&](qint64 x) -> QVariant {
        // Decimals are stored as whole numbers: 12345 with scale -2 becomes 123.45, as a double.
        // Without a scale the number stays whole.
        if (s.scale < 0) return static_cast<double>(x) / static_cast<double>(scaleFactor(s.scale));
        return x;
    };
    switch (s.type) {
    case SQL_TEXT:
        // In a binary CHAR a trailing byte 32 may be data, so the full declared length is
        // returned; only text has its spaces removed.
        if (s.charSet == kOctets) return QByteArray(reinterpret_cast<const char*>(p), s.length);
        [[fallthrough]];
    case SQL_VARYING: {
        unsigned at;
        const qsizetype len = textLength(p, s.type, s.length, at);
        if (s.charSet == kOctets) return QByteArray(reinterpret_cast<const char*>(p + at), len);
        return QString::fromUtf8(reinterpret_cast<const char*>(p + at), len);
    }
    // Unscaled SMALLINT and INTEGER come back as int, while BIGINT stays 64-bit; pack() relies on
    // this difference when it compares types.
    case SQL_SHORT: { short x; std::memcpy(&x, p, sizeof x); return s.scale < 0 ? num(x) : QVariant(int(x)); }
    case SQL_LONG: { ISC_LONG x; std::memcpy(&x, p, sizeof x); return s.scale < 0 ? num(x) : QVariant(int(x)); }
    case SQL_INT64: { qint64 x; std::memcpy(&x, p, sizeof x); return num(x); }
    case SQL_FLOAT: { float x; std::memcpy(&x, p, sizeof x); return double(x); }
    case SQL_DOUBLE: case SQL_D_FLOAT: { double x; std::memcpy(&x, p, sizeof x); return x; }
    case SQL_BOOLEAN: return *p != 0;
    case SQL_TYPE_DATE: { ISC_DATE x; std::memcpy(&x, p, sizeof x); return decodeDate(x); }
    case SQL_TYPE_TIME: { ISC_TIME x; std::memcpy(&x, p, sizeof x); return decodeTime(x); }
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP x;
        std::memcpy(&x, p, sizeof x);
        return localDateTime(julianDayOf(x.timestamp_date), msecsOf(x.timestamp_time));
    }
    case SQL_BLOB: {
        ISC_QUAD id;
        std::memcpy(&id, p, sizeof id);
        // This goes to the server on each call, so reading the same blob column twice loads it
        // twice. Subtype 1 is text and gives a string; other subtypes give bytes.
        return readBlob(conn_.handle(), transaction().handle(), id, s.subType == 1, sql_);
    }
    default: return {};
    }
}

// Writes a column straight into a packed record without making a QVariant. It returns false, with
// the slot untouched, when the column's natural type isn't exactly metaType; the caller can then
// convert what value() returns.
bool Statement::pack(int i, int metaType, RecordPacker& r, int slot) const {
    const Message& m = d_->out;
    const auto ui = static_cast<unsigned>(i);
    if (ui >= m.items.size()) return false;
    if (m.null(ui)) {
        r.setNull(slot);
        return true;
    }
    const auto& s = m.items[ui];
    const unsigned char* p = m.data(ui);
    // A scaled number is a double in value() as well, so it goes into no other kind of slot.
    auto scaled = [&](qint64 x) {
        if (metaType != QMetaType::Double) return false;
        r.setDouble(slot, static_cast<double>(x) / static_cast<double>(scaleFactor(s.scale)));
        return true;
    };
    switch (s.type) {
    case SQL_TEXT: case SQL_VARYING: {
        const bool bytes = s.charSet == kOctets;
        // Binary columns go only into byte slots and text only into string slots; nothing is
        // converted between them here.
        if (metaType != (bytes ? QMetaType::QByteArray : QMetaType::QString)) return false;
        unsigned at = 0;
        qsizetype len = s.length;  // CHAR of octets keeps its padding, as in value()
        if (!(bytes && s.type == SQL_TEXT)) len = textLength(p, s.type, s.length, at);
        const char* text = reinterpret_cast<const char*>(p + at);
        if (bytes) r.setBytes(slot, text, len);
        else r.setUtf8(slot, text, len);
        return true;
    }
    case SQL_SHORT: case SQL_LONG: {
        qint64 x;
        // Both sizes are widened to 64 bits so that the scaling below has one path. Without a
        // scale the number came from at most 32 bits, so narrowing it again is exact.
        if (s.type == SQL_SHORT) { short v; std::memcpy(&v, p, sizeof v); x = v; }
        else { ISC_LONG v; std::memcpy(&v, p, sizeof v); x = v; }
        if (s.scale < 0) return scaled(x);
        if (metaType != QMetaType::Int) return false;
        r.setInt(slot, static_cast<qint32>(x));
        return true;
    }
    case SQL_INT64: {
        qint64 x;
        std::memcpy(&x, p, sizeof x);
        if (s.scale < 0) return scaled(x);
        if (metaType != QMetaType::LongLong) return false;
        r.setLongLong(slot, x);
        return true;
    }
    case SQL_FLOAT: case SQL_DOUBLE: case SQL_D_FLOAT: {
        if (metaType != QMetaType::Double) return false;
        double x;
        if (s.type == SQL_FLOAT) { float f; std::memcpy(&f, p, sizeof f); x = double(f); }
        else std::memcpy(&x, p, sizeof x);
        r.setDouble(slot, x);
        return true;
    }
    case SQL_BOOLEAN:
        if (metaType != QMetaType::Bool) return false;
        r.setBool(slot, *p != 0);
        return true;
    case SQL_TYPE_DATE: {
        if (metaType != QMetaType::QDate) return false;
        ISC_DATE x;
        std::memcpy(&x, p, sizeof x);
        // Passes the day number on without building a QDate; the time and timestamp cases below do
        // likewise with milliseconds.
        r.setDate(slot, julianDayOf(x));
        return true;
    }
    case SQL_TYPE_TIME: {
        if (metaType != QMetaType::QTime) return false;
        ISC_TIME x;
        std::memcpy(&x, p, sizeof x);
        r.setTime(slot, msecsOf(x));
        return true;
    }
    case SQL_TIMESTAMP: {
        if (metaType != QMetaType::QDateTime) return false;
        ISC_TIMESTAMP x;
        std::memcpy(&x, p, sizeof x);
        r.setLocalDateTime(slot, julianDayOf(x.timestamp_date), msecsOf(x.timestamp_time));
        return true;
    }
    default: return false;  // blobs are read through value()
    }
}

} // namespace db
