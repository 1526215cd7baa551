// Memory-table files (records to and from a small INI text), splitting a
// text into records, and filling a text template from the current record.
#include "core/general/ZtGenel.h"

#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSet.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"

#include "platform/NumberRange.h"

#include <QFile>
#include <QLocale>
#include <QPair>
#include <cmath>

namespace {

// The largest memory-table file read (such files hold a few settings records).
constexpr qint64 kMemFileLimit = 64LL << 20;

// dayCount and fromDayCount both measure from this value, so moving it would shift the dates in
// files that are already saved.
const QDateTime kDayZero(QDate(1899, 12, 30), QTime(0, 0));

// These types are written as a plain decimal and read back through double, Currency and BCD
// included.
bool isFloat(db::FieldType t) {
    return t == db::FieldType::Float || t == db::FieldType::Currency || t == db::FieldType::BCD;
}
// These four types share one file form, a day count. setFromFile decides by the field type whether
// the date, the time or both are taken from it.
bool isDateTime(db::FieldType t) {
    return t == db::FieldType::Date || t == db::FieldType::Time || t == db::FieldType::DateTime ||
           t == db::FieldType::Timestamp;
}

// Date-times as day counts from 30.12.1899, the time as the fraction.
long double dayCount(const QVariant& v) {
    // A bare time has no date to measure from, so it becomes the fraction alone: 06:00 is 21600000
    // / 86400000 = 0.25.
    if (v.metaType().id() == QMetaType::QTime) return v.toTime().msecsSinceStartOfDay() / 86400000.0L;
    QDateTime t = v.metaType().id() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
    // A moment before the zero day gives a negative count, which is why fromDayCount rounds by
    // sign.
    return kDayZero.msecsTo(t) / 86400000.0L;
}
QDateTime fromDayCount(long double d) {
    // A count outside the calendar gives an invalid date-time instead of an overflowing
    // millisecond value in the cast below.
    if (!num::dayCountFits(double(d))) return QDateTime();
    // The cast cuts towards zero, so half a millisecond is added in the direction of the sign to
    // reach the nearest one. For 0.25 that is 21600000.5, cut to 21600000; for -0.25 it is
    // -21600000.5, cut to -21600000.
    return kDayZero.addMSecs(static_cast<qint64>(d * 86400000.0L + (d < 0 ? -0.5L : 0.5L)));
}

// Whether a file value can go into the field: numbers finite (and whole
// numbers within the field's range), day counts within the calendar.
bool fileValueFits(const db::Field& f, const QString& text) {
    const db::FieldType t = f.dataType();
    bool ok = false;
    if (isFloat(t) || isDateTime(t)) {
        const double d = QLocale::c().toDouble(text, &ok);
        // Text that is no number passes here, because setFromFile leaves the field alone for it.
        // What gets refused is text that parses but cannot be stored, such as "inf" or a day count
        // beyond the calendar.
        return !ok || (std::isfinite(d) && (!isDateTime(t) || num::dayCountFits(d)));
    }
    if (t == db::FieldType::SmallInt || t == db::FieldType::Integer || t == db::FieldType::LargeInt ||
        t == db::FieldType::AutoInc) {
        const double d = QLocale::c().toDouble(text.trimmed(), &ok);
        if (!ok) return true;  // not a number at all: skipped as before
        // The value is rounded to a whole number first; an empty result refuses it before any
        // range is compared.
        const std::optional<qint64> w = num::roundInt<qint64>(d);
        if (!w) return false;
        // roundInt has already produced a qint64, so a LargeInt field needs no narrower limit.
        if (t == db::FieldType::LargeInt) return true;
        const qint64 lim = t == db::FieldType::SmallInt ? 32767 : 2147483647;
        // The lower bound reaches one further than the upper: SmallInt takes -32768 to 32767, so
        // 40000 is refused.
        return *w <= lim && *w >= -lim - 1;
    }
    return true;
}

// Turns a field into the text after "=" in the file; setFromFile is its inverse, so an escape or
// number form changed here must change there too. Null becomes empty text, and the loader skips
// empty values, so a null field and an empty string look the same in the file.
QString fileValue(const db::Field& f) {
    if (f.isNull()) return QString();
    const db::FieldType t = f.dataType();
    if (isFloat(t)) return TZtGenelCmp::SQLSayiCevir(f.asFloat());
    if (t == db::FieldType::Boolean) return f.asBoolean() ? QStringLiteral("1") : QStringLiteral("0");
    if (isDateTime(t)) return TZtGenelCmp::SQLSayiCevir(dayCount(f.value()));
    // Line breaks and blanks are escaped; "&" is kept so the text reads back as saved.
    QString s = f.asString();
    // The pair has to be replaced before the single characters, otherwise one "\r\n" would turn
    // into two marks. Loading turns each mark into "\r\n", so a lone "\n" also comes back as the
    // pair.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("^M"));
    s.replace('\r', QStringLiteral("^M"));
    s.replace('\n', QStringLiteral("^M"));
    s.replace(' ', QStringLiteral("^B"));
    return s;
}

// Returns false only when a number or date field gets text that is no number; the field is then
// untouched. Other types can still fail inside setValue, and JvMemoryLoadFromFile catches the
// db::Error and goes on with the next key.
bool setFromFile(db::Field& f, const QString& text) {
    const db::FieldType t = f.dataType();
    if (isFloat(t) || isDateTime(t)) {
        bool ok = false;
        const double d = QLocale::c().toDouble(text, &ok);
        if (!ok) return false;
        if (!isDateTime(t)) {
            f.setValue(d);
        } else {
            // The check in fileValueFits has already run for the whole file, so a count arriving
            // from the loader lies within the calendar.
            const QDateTime dt = fromDayCount(d);
            if (t == db::FieldType::Date)
                f.setValue(dt.date());
            else if (t == db::FieldType::Time)
                f.setValue(dt.time());
            else
                f.setValue(dt);
        }
        return true;
    }
    if (t == db::FieldType::Boolean) {
        // Only the exact text "1" is true; any other text gives false.
        f.setValue(text == QLatin1String("1"));
        return true;
    }
    // Whole-number fields come this way too: they are handed over as text and the field does the
    // conversion.
    QString s = text;
    s.replace(QStringLiteral("^M"), QStringLiteral("\r\n"));
    s.replace(QStringLiteral("^B"), QStringLiteral(" "));
    f.setValue(s);
    return true;
}

using Section = QPair<QString, QList<QPair<QString, QString>>>;

// Sections and their keys in file order.
QList<Section> parseIni(const QString& text) {
    // Lists are used instead of maps, so order and duplicates survive. Two sections with the same
    // name become two records, and when a key is repeated within a section the later value is set
    // last.
    QList<Section> out;
    for (QString line : text.split('\n')) {
        // Splitting at "\n" leaves the "\r" of a Windows line end, which would otherwise become
        // part of the value.
        if (line.endsWith('\r')) line.chop(1);
        const QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith(';')) continue;
        if (t.startsWith('[') && t.endsWith(']')) {
            // The brackets are cut off: "[RecNo3]" has 8 characters, and the 6 after the first
            // give "RecNo3".
            out.append({t.mid(1, t.size() - 2), {}});
            continue;
        }
        const int eq = line.indexOf('=');
        // Drops lines without "=", lines with nothing before it, and keys that come before the
        // first section, as there is no record to hold them.
        if (eq <= 0 || out.isEmpty()) continue;
        // Only the first "=" separates, so "A=b=c" gives the key "A" and the value "b=c". The key
        // is trimmed, the value is kept as it stands.
        out.last().second.append({line.left(eq).trimmed(), line.mid(eq + 1)});
    }
    return out;
}

} // namespace

// Builds the text in memory and returns it in any case; a file is written only when FileName is
// not blank. An inactive dataset gives empty text, and with a file name an empty file.
QString TZtGenelCmp::JvMemorySaveToFile(db::DataSet& MemT, const QString& FileName, bool AllRecords) {
    if (!FileName.trimmed().isEmpty()) QFile::remove(FileName);
    QString ini;
    auto writeRecord = [&](int recNo) {
        // The record number only labels the section. Loading appends one record per section and
        // does not use the number for placing it.
        ini += QStringLiteral("[RecNo%1]\r\n").arg(recNo);
        for (int i = 0; i < MemT.fieldCount(); ++i) {
            const db::Field& f = MemT.field(i);
            ini += f.name() + '=' + fileValue(f) + QStringLiteral("\r\n");
        }
        ini += QStringLiteral("\r\n");
    };
    if (MemT.active()) {
        if (AllRecords) {
            // The walk below moves the cursor, so the place is noted first. Controls stay disabled
            // until the cursor is back, so bound controls do not follow the walk.
            const db::Bookmark here = MemT.bookmark();
            MemT.disableControls();
            try {
                for (MemT.first(); !MemT.eof(); MemT.next()) writeRecord(MemT.recNo());
            } catch (...) {
                // Each disableControls needs its enableControls, also when reading a record fails;
                // without this the controls would stay frozen.
                MemT.enableControls();
                throw;
            }
            if (MemT.bookmarkValid(here)) MemT.gotoBookmark(here);
            MemT.enableControls();
        } else if (!MemT.eof() && !MemT.isEmpty()) {
            writeRecord(MemT.recNo());
        }
    }
    if (!FileName.trimmed().isEmpty()) {
        QFile f(FileName);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw db::Error(QStringLiteral("Dosya yazılamadı: %1").arg(FileName));
        // The loader decodes with fromUtf8, so the two encodings have to stay the same.
        f.write(ini.toUtf8());
    }
    return ini;
}

// Runs in two passes: every value is checked against its field first, and only then is the table
// emptied and filled. Text in Value takes precedence over the file, even when the file exists.
void TZtGenelCmp::JvMemoryLoadFromFile(db::DataSet& MemT, const QString& FileName, const QString& Value,
                                       bool AEmptyTable) {
    if (!MemT.active()) MemT.open();
    const bool exists = QFile::exists(FileName);
    if (!exists && Value.trimmed().isEmpty()) {
        // With neither file nor text there is nothing to load, but the request to empty still
        // counts. Only a TZtMemoryData can be emptied this way; other datasets keep their records.
        if (AEmptyTable)
            if (auto* m = dynamic_cast<TZtMemoryData*>(&MemT)) m->emptyDataSet();
        return;
    }
    QString text;
    if (!Value.trimmed().isEmpty()) {
        text = Value;
    } else {
        QFile f(FileName);
        if (f.open(QIODevice::ReadOnly)) {
            // The size is tested before readAll so that an oversized file is not pulled into
            // memory. The limit is 64 shifted left by 20 bits, and shifting it back puts 64 into
            // the message.
            if (f.size() > kMemFileLimit)
                throw db::Error(QStringLiteral("Bellek tablosu dosyası çok büyük (en çok %1 MB): %2")
                                    .arg(kMemFileLimit >> 20)
                                    .arg(FileName));
            text = QString::fromUtf8(f.readAll());
        }
    }
    const QList<Section> sections = parseIni(text);
    // A number the field cannot hold refuses the whole file before anything changes.
    for (const Section& s : sections)
        for (const auto& kv : s.second) {
            // A key without a matching field is ignored in both passes, so a file may hold more
            // fields than the table.
            const db::Field* f = MemT.findField(kv.first);
            if (f && !kv.second.isEmpty() && !fileValueFits(*f, kv.second))
                throw db::Error(QStringLiteral("Bellek tablosu dosyası okunamadı: %1, kayıt [%2], alan %3: "
                                               "'%4' bu alan için geçerli bir değer değil.")
                                    .arg(FileName.isEmpty() ? QStringLiteral("(metin)") : FileName, s.first,
                                         kv.first, kv.second.left(40)));
        }
    if (AEmptyTable)
        if (auto* m = dynamic_cast<TZtMemoryData*>(&MemT)) m->emptyDataSet();
    MemT.disableControls();
    try {
        for (const Section& s : sections) {
            // Each section makes one record, even a section without keys.
            MemT.append();
            for (const auto& kv : s.second) {
                db::Field* f = MemT.findField(kv.first);
                if (!f || kv.second.isEmpty()) continue;
                try {
                    setFromFile(*f, kv.second);
                } catch (const db::Error&) {
                    // a value that does not convert is skipped
                }
            }
            MemT.post();
        }
        MemT.first();
    } catch (...) {
        // Drops the half-filled record so the dataset does not stay in edit state. Records posted
        // before the failure remain.
        if (MemT.editing()) MemT.cancel();
        MemT.enableControls();
        throw;
    }
    MemT.enableControls();
}

void TZtGenelCmp::StringToDataSet(db::DataSet& aDs, const QString& aFieldName, const QString& AValue,
                                  const QString& aBreakChar, int MaxSize) {
    db::Field& f = aDs.fieldByName(aFieldName);
    // MaxSize wins when positive, otherwise the field's own size applies. If both give 0, the
    // wrapping loop is skipped and lines stay whole.
    const int width = MaxSize > 0 ? MaxSize : f.size();
    QStringList lines;
    // Word wrap: break after the last break character that keeps the line
    // within width, else at width; existing line breaks are kept.
    for (const QString& para : QString(AValue).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split('\n')) {
        QString rest = para;
        while (width > 0 && rest.size() > width) {
            int cut = -1;
            // The search runs backwards, so the last break character within the width wins, and it
            // stays on the left part. With width 10 and a blank as break character, "one two
            // three" is cut after index 7 into "one two " and "three".
            for (int i = width - 1; i >= 0; --i)
                if (aBreakChar.contains(rest[i])) {
                    cut = i + 1;
                    break;
                }
            // Without a break character the cut falls at the full width. Each round therefore
            // removes at least one character, and the loop ends.
            if (cut <= 0) cut = width;
            lines << rest.left(cut);
            rest = rest.mid(cut);
        }
        // An empty paragraph also adds a line, so blank lines become records of their own.
        lines << rest;
    }
    for (const QString& l : lines) {
        aDs.append();
        f.setValue(l.trimmed());
        aDs.post();
    }
}

// Replaces "[FIELD]" and "[#format;FIELD]" marks from the end of the text towards its start.
// Working backwards keeps the positions still to be visited valid while values of other lengths
// are put in.
QString TZtGenelCmp::StringToDataSetReplace(const QString& AText, db::DataSet& ADataSet) {
    QString r = AText;
    int end = r.size();
    for (;;) {
        const int close = r.lastIndexOf(']', end - 1);
        if (close < 0) break;
        const int open = r.lastIndexOf('[', close);
        if (open < 0) break;
        const QString inner = r.mid(open + 1, close - open - 1);
        QString format, name = inner.trimmed();
        if (name.startsWith('#')) {
            const int semi = name.indexOf(';');
            if (semi > 0) {
                // The first ";" ends the format. "#0.00;TUTAR" gives the format "0.00" and the
                // name "TUTAR".
                format = name.mid(1, semi - 1).trimmed();
                name = name.mid(semi + 1).trimmed();
            }
        }
        // A name that matches no field leaves the mark in the text, brackets included.
        if (db::Field* f = ADataSet.findField(name)) {
            QString value;
            if (!format.isEmpty())
                value = db::formatFloat(format, f->asFloat());
            else if (f->isBlob())
                value = f->asString();
            else
                value = f->displayText();
            r.replace(open, close - open + 1, value);
        }
        // The search goes on left of the mark just handled, so brackets inside an inserted value
        // are not expanded again.
        end = open;
        // At 0 the next search would start from -1, which Qt takes as the last character, and the
        // loop would begin again at the end.
        if (end <= 0) break;
    }
    return r;
}
