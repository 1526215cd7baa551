#include "platform/office/OfficeSheet.h"
#include "platform/NumberRange.h"

#include <QDate>
#include <algorithm>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <stdexcept>
#include <zip.h>

namespace office {

namespace {

[[noreturn]] void fail(const QString& msg) { throw std::runtime_error(msg.toStdString()); }

class Zip {
public:
    explicit Zip(const QString& name) : name_(name) {
        int err = 0;
        z_ = zip_open(QFileInfo(name).absoluteFilePath().toLocal8Bit().constData(), ZIP_RDONLY, &err);
        if (!z_) fail(QStringLiteral("\"%1\" bir çalışma kitabı olarak açılamadı.").arg(name));
    }
    ~Zip() {
        if (z_) zip_discard(z_);
    }
    bool has(const char* entry) const { return zip_name_locate(z_, entry, 0) >= 0; }
    QByteArray read(const QString& entry) const {
        const QByteArray e = entry.toUtf8();
        zip_stat_t st;
        if (zip_stat(z_, e.constData(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            fail(QStringLiteral("\"%1\" içinde \"%2\" yok.").arg(name_, entry));
        if (st.size > zip_uint64_t(Sheet::MaxPartSize))
            fail(QStringLiteral("\"%1\" içindeki \"%2\" çok büyük (en çok %3 MB açılır).")
                     .arg(name_, entry)
                     .arg(Sheet::MaxPartSize >> 20));
        zip_file_t* f = zip_fopen(z_, e.constData(), 0);
        if (!f) fail(QStringLiteral("\"%1\" içinde \"%2\" okunamadı.").arg(name_, entry));
        QByteArray out(qsizetype(st.size), Qt::Uninitialized);
        const zip_int64_t n = zip_fread(f, out.data(), st.size);
        zip_fclose(f);
        if (n != zip_int64_t(st.size)) fail(QStringLiteral("\"%1\" içinde \"%2\" okunamadı.").arg(name_, entry));
        return out;
    }

private:
    QString name_;
    zip_t* z_ = nullptr;
};

// "BC12" -> column 55 (1-based), row 12.
// Columns past XFD or rows past 1048576 are no cell of a sheet.
bool cellRef(QStringView r, int& row, int& col) {
    col = 0;
    int i = 0;
    for (; i < r.size() && r[i].isLetter(); ++i) {
        const char16_t c = r[i].toUpper().unicode();
        if (c < 'A' || c > 'Z' || i >= 3) return false;
        col = col * 26 + (c - 'A' + 1);
    }
    bool ok = false;
    row = r.mid(i).toInt(&ok);
    return ok && col > 0 && col <= 16384 && row > 0 && row <= 1048576;
}

constexpr int kLastRow = 1048576, kLastCol = 16384;

// A cell holds at most this many characters.
constexpr qsizetype kMaxCellText = 32767;

QString readText(QXmlStreamReader& x) {
    // The text of an element and of its runs.
    QString out;
    auto tooLong = [&] {
        if (out.size() > kMaxCellText)
            fail(QStringLiteral("Bir hücrenin metni %1 karakterden uzun.").arg(kMaxCellText));
    };
    const auto end = x.qualifiedName().toString();
    int depth = 1;
    while (depth > 0 && !x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            ++depth;
            if (x.name() == QLatin1String("s")) {  // ods: repeated blanks
                const int c = x.attributes().value(QLatin1String("text:c")).toInt();
                if (c > kMaxCellText) fail(QStringLiteral("Bir hücrenin metni %1 karakterden uzun.").arg(kMaxCellText));
                out += QString(std::max(c, 1), QLatin1Char(' '));
                tooLong();
            } else if (x.name() == QLatin1String("tab")) out += QLatin1Char('\t');
            else if (x.name() == QLatin1String("line-break")) out += QLatin1Char('\n');
            else if (x.name() == QLatin1String("rPh")) {  // xlsx: phonetic runs are no text
                x.skipCurrentElement();
                --depth;
            }
        } else if (x.isEndElement()) --depth;
        else if (x.isCharacters()) {
            out += x.text();
            tooLong();
        }
    }
    (void)end;
    return out;
}

} // namespace

void Sheet::open(const QString& fileName, int sheet) {
    rows_.clear();
    rowCount_ = 0;
    cells_ = 0;
    fileName_ = fileName;
    if (!QFileInfo::exists(fileName)) fail(QStringLiteral("\"%1\" dosyası bulunamadı.").arg(fileName));
    try {
        if (fileName.endsWith(QLatin1String(".ods"), Qt::CaseInsensitive)) readOds(fileName, sheet);
        else readXlsx(fileName, sheet);
    } catch (const std::runtime_error& e) {
        rows_.clear();
        rowCount_ = 0;
        cells_ = 0;
        const QString why = QString::fromUtf8(e.what());
        if (!why.contains(fileName)) fail(QStringLiteral("\"%1\" okunamadı: %2").arg(fileName, why));
        throw;
    }
    finish();
}

void Sheet::put(int row, int col, const QVariant& v) {
    if (row < 1 || col < 1 || row > kLastRow || col > kLastCol) return;
    if (++cells_ > MaxCells)
        fail(QStringLiteral("\"%1\" çok fazla dolu hücre içeriyor (en çok %2).").arg(fileName_).arg(MaxCells));
    rows_[row].emplace_back(col, v);
    rowCount_ = std::max(rowCount_, row);
}

// Each row's cells in column order; a cell written twice keeps its last value.
void Sheet::finish() {
    for (auto& [r, cells] : rows_) {
        std::stable_sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        auto out = cells.begin();
        for (auto it = cells.begin(); it != cells.end(); ++it) {
            if (out != cells.begin() && std::prev(out)->first == it->first) *std::prev(out) = std::move(*it);
            else *out++ = std::move(*it);
        }
        cells.erase(out, cells.end());
    }
}

void Sheet::readXlsx(const QString& fileName, int sheet) {
    Zip z(fileName);
    // The sheet's part: the workbook's n-th sheet through its relationship.
    QString rid;
    {
        QXmlStreamReader x(z.read(QStringLiteral("xl/workbook.xml")));
        int n = 0;
        while (!x.atEnd() && rid.isEmpty()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("sheet") && n++ == sheet)
                for (const auto& at : x.attributes())
                    if (at.name() == QLatin1String("id")) rid = at.value().toString();
        }
    }
    if (rid.isEmpty()) fail(QStringLiteral("\"%1\" içinde %2. sayfa yok.").arg(fileName).arg(sheet + 1));
    QString target;
    {
        QXmlStreamReader x(z.read(QStringLiteral("xl/_rels/workbook.xml.rels")));
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("Relationship") &&
                x.attributes().value(QLatin1String("Id")) == rid)
                target = x.attributes().value(QLatin1String("Target")).toString();
        }
    }
    if (target.isEmpty()) fail(QStringLiteral("\"%1\" içinde %2. sayfa yok.").arg(fileName).arg(sheet + 1));
    target = target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("xl/") + target;

    QStringList shared;
    if (z.has("xl/sharedStrings.xml")) {
        QXmlStreamReader x(z.read(QStringLiteral("xl/sharedStrings.xml")));
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("si")) shared << readText(x);
        }
    }
    // Dates: cells whose style uses a date number format.
    std::vector<bool> dateStyle;
    if (z.has("xl/styles.xml")) {
        QXmlStreamReader x(z.read(QStringLiteral("xl/styles.xml")));
        QHash<int, bool> customDate;
        bool inXfs = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("numFmt")) {
                const QString code = x.attributes().value(QLatin1String("formatCode")).toString().toLower();
                QString bare;
                bool quoted = false;
                for (QChar c : code) {
                    if (c == QLatin1Char('"')) quoted = !quoted;
                    else if (!quoted) bare += c;
                }
                customDate[x.attributes().value(QLatin1String("numFmtId")).toInt()] =
                    bare.contains(QLatin1Char('y')) || bare.contains(QLatin1Char('d')) ||
                    bare.contains(QLatin1String("h:")) ;
            } else if (x.isStartElement() && x.name() == QLatin1String("cellXfs")) inXfs = true;
            else if (x.isEndElement() && x.name() == QLatin1String("cellXfs")) inXfs = false;
            else if (inXfs && x.isStartElement() && x.name() == QLatin1String("xf")) {
                const int id = x.attributes().value(QLatin1String("numFmtId")).toInt();
                dateStyle.push_back((id >= 14 && id <= 22) || (id >= 45 && id <= 47) || customDate.value(id));
            }
        }
    }
    QXmlStreamReader x(z.read(target));
    int row = 0, nextCol = 1;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        if (x.name() == QLatin1String("row")) {
            const int r = x.attributes().value(QLatin1String("r")).toInt();
            row = r > 0 ? r : row + 1;
            nextCol = 1;
        } else if (x.name() == QLatin1String("c")) {
            int r = row, c = nextCol;
            const QString ref = x.attributes().value(QLatin1String("r")).toString();  // a copy: the attributes are a temporary
            if (!ref.isEmpty() && !cellRef(ref, r, c)) continue;
            nextCol = c + 1;
            const QString t = x.attributes().value(QLatin1String("t")).toString();
            const int s = x.attributes().value(QLatin1String("s")).toInt();
            QString v;
            bool haveV = false;
            QString inl;
            while (x.readNextStartElement()) {
                if (x.name() == QLatin1String("v")) {
                    v = x.readElementText();
                    haveV = true;
                } else if (x.name() == QLatin1String("is")) inl = readText(x);
                else x.skipCurrentElement();
            }
            QVariant val;
            if (t == QLatin1String("s")) {
                const int i = v.toInt();
                if (i >= 0 && i < shared.size()) val = shared[i];
            } else if (t == QLatin1String("inlineStr")) val = inl;
            else if (t == QLatin1String("str") || t == QLatin1String("e")) val = v;
            else if (t == QLatin1String("b")) val = v == QLatin1String("1");
            else if (haveV) {
                bool ok = false;
                const double d = v.toDouble(&ok);
                if (!ok) val = v;
                else if (s >= 0 && s < int(dateStyle.size()) && dateStyle[size_t(s)]) {
                    if (!num::dayCountFits(d))
                        fail(QStringLiteral("\"%1\" okunamadı: %2 hücresindeki tarih geçerli değil.")
                                 .arg(fileName, ref));
                    const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
                    const QDateTime dt = base.addMSecs(qint64(d * 86400000.0 + (d >= 0 ? 0.5 : -0.5)));
                    val = d < 1 ? QVariant(dt.time()) : dt.time() == QTime(0, 0) ? QVariant(dt.date()) : QVariant(dt);
                } else val = d;
            }
            if (val.isValid()) put(r, c, val);
        }
    }
    if (x.hasError()) fail(QStringLiteral("\"%1\" okunamadı: %2").arg(fileName, x.errorString()));
}

namespace {
// One table:table-cell: its value (null when empty) and how often it repeats.
QVariant odsCell(QXmlStreamReader& x, int& rep) {
    const auto a = x.attributes();
    rep = std::max(1, a.value(QLatin1String("table:number-columns-repeated")).toInt());
    const QString type = a.value(QLatin1String("office:value-type")).toString();
    QVariant val;
    if (type == QLatin1String("float") || type == QLatin1String("percentage") || type == QLatin1String("currency"))
        val = a.value(QLatin1String("office:value")).toDouble();
    else if (type == QLatin1String("date")) {
        const QString d = a.value(QLatin1String("office:date-value")).toString();
        val = d.contains(QLatin1Char('T')) ? QVariant(QDateTime::fromString(d, Qt::ISODate))
                                           : QVariant(QDate::fromString(d, Qt::ISODate));
    } else if (type == QLatin1String("time")) {
        static const QRegularExpression re(QStringLiteral("PT(\\d+)H(\\d+)M(\\d+)"));
        const auto m = re.match(a.value(QLatin1String("office:time-value")).toString());
        if (m.hasMatch()) val = QTime(m.captured(1).toInt() % 24, m.captured(2).toInt(), m.captured(3).toInt());
    } else if (type == QLatin1String("boolean"))
        val = a.value(QLatin1String("office:boolean-value")) == QLatin1String("true");
    QString text;
    bool firstP = true;
    while (x.readNextStartElement()) {
        if (x.qualifiedName() == QLatin1String("text:p")) {
            if (!firstP) text += QLatin1Char('\n');
            text += readText(x);
            firstP = false;
        } else x.skipCurrentElement();
    }
    if (type == QLatin1String("string")) val = text;
    return val;
}
} // namespace

void Sheet::readOds(const QString& fileName, int sheet) {
    Zip z(fileName);
    QXmlStreamReader x(z.read(QStringLiteral("content.xml")));
    int table = -1, row = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        if (x.qualifiedName() != QLatin1String("table:table")) continue;
        if (++table != sheet) {
            x.skipCurrentElement();
            continue;
        }
        // The rows of the sheet; header-row groups hold rows as well.
        int depth = 1;
        while (depth > 0 && !x.atEnd()) {
            x.readNext();
            if (x.isEndElement()) {
                --depth;
                continue;
            }
            if (!x.isStartElement()) continue;
            if (x.qualifiedName() != QLatin1String("table:table-row")) {
                const auto q = x.qualifiedName();
                if (q == QLatin1String("table:table-header-rows") || q == QLatin1String("table:table-rows") ||
                    q == QLatin1String("table:table-row-group"))
                    ++depth;
                else x.skipCurrentElement();
                continue;
            }
            const int rep = std::max(1, x.attributes().value(QLatin1String("table:number-rows-repeated")).toInt());
            std::vector<std::pair<int, QVariant>> cells;
            int col = 0;
            while (x.readNextStartElement()) {
                const auto q = x.qualifiedName();
                if (q != QLatin1String("table:table-cell") && q != QLatin1String("table:covered-table-cell")) {
                    x.skipCurrentElement();
                    continue;
                }
                int crep = 1;
                const QVariant v = odsCell(x, crep);
                // A repeated filled cell counts each time; past the sheet's edge it is no cell.
                if (v.isValid())
                    for (int i = 0; i < crep && col + i < kLastCol; ++i) cells.emplace_back(col + i + 1, v);
                col = int(std::min<qint64>(qint64(col) + crep, kLastCol + 1));
            }
            if (cells.empty()) {
                row = int(std::min<qint64>(qint64(row) + rep, kLastRow));
                continue;
            }
            // Refused before anything is copied when the repeats would pass the limit.
            const qint64 rows = std::min<qint64>(rep, kLastRow - row);
            if (cells_ + rows * qint64(cells.size()) > MaxCells)
                fail(QStringLiteral("\"%1\" çok fazla dolu hücre içeriyor (en çok %2).").arg(fileName).arg(MaxCells));
            for (qint64 i = 0; i < rows; ++i) {
                ++row;
                for (const auto& [c, v] : cells) put(row, c, v);
            }
        }
        break;
    }
    if (x.hasError()) fail(QStringLiteral("\"%1\" okunamadı: %2").arg(fileName, x.errorString()));
    if (table < sheet) fail(QStringLiteral("\"%1\" içinde %2. sayfa yok.").arg(fileName).arg(sheet + 1));
}

QVariant Sheet::value(int row, int col) const {
    const auto r = rows_.find(row);
    if (r == rows_.end()) return {};
    const auto& cells = r->second;
    const auto c = std::lower_bound(cells.begin(), cells.end(), col, [](const auto& a, int k) { return a.first < k; });
    return c != cells.end() && c->first == col ? c->second : QVariant();
}

QString Sheet::text(int row, int col) const {
    const QVariant v = value(row, col);
    switch (v.typeId()) {
    case QMetaType::Double: return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::QDate: return v.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime: return v.toDateTime().toString(Qt::ISODate);
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    default: return v.toString();
    }
}

} // namespace office
