/*
 * Renders a text-mode report onto pages of characters and puts them out as printer bytes, as text
 * or as drawing records. MetinDegiskenleriKur ties labels to dataset fields or running totals;
 * MetinRaporuHazirla zeroes the totals and hands the map to Builder. Builder steps through the
 * datasets, writes each band's labels into the current page at the line counter, breaks pages and
 * adds to the totals after a row. A label shows the record its dataset stands on at that moment,
 * so the order of moving, printing and adding matters.
 */
#include "reporting/engine/MetinRaporu.h"

#include "core/util/TUtils.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "reporting/engine/DizaynPreviewU.h"
#include "reporting/engine/RaporNesnesi.h"

#include <QDateTime>
#include <QLocale>

namespace rapor {

// Builds the byte stream for a printer that takes ESC/P codes: each copy begins with a reset and
// the page length and then holds all pages, each ended by a form feed. Copies below 1 count as 1.
QByteArray MetinSayfalari::Raw(int Copies) const {
    const bool wide = Width > 150;
    QByteArray out;
    for (int c = 0; c < std::max(1, Copies); ++c) {
        out += "\x1b@";
        // The literal is split because C is a hex digit: in one piece it would be read as part of
        // the hex escape.
        out += "\x1b" "C";
        // The page length goes out as one byte, so 300 lines are sent as 255.
        out += char(std::clamp(Height, 1, 255));
        if (wide) out += '\x0f';
        out += "\r\n";
        for (int p = 0; p < Pages.size(); ++p) {
            for (const QString& l : Pages[p]) out += TUtils::ToAnsi(l) + "\r\n";
            // Condensed print, switched on for pages wider than 150 columns, is switched off after
            // the last line of each copy.
            if (wide && p + 1 == Pages.size()) out += '\x12';
            out += '\f';
        }
    }
    return out;
}

// Gives a three-line header and then the lines of all pages with no mark between pages. Builder
// makes each page Height lines long, so with a height of 66 the second page begins at the 67th
// line after the header.
QString MetinSayfalari::Txt() const {
    QString out = QStringLiteral("***WIDTH=%1\r\n***HEIGHT=%2\r\n***PAGECOUNT=%3\r\n").arg(Width).arg(Height).arg(Pages.size());
    QStringList lines;
    for (const QStringList& p : Pages)
        for (QString l : p) {
            l.remove(QStringLiteral("\x1bG")).remove(QStringLiteral("\x1bH")).remove(QStringLiteral("\\="));
            lines << l;
        }
    return out + lines.join(QStringLiteral("\r\n"));
}

void MetinSayfalari::Record(report::PageStore& Store) const {
    // 10 characters an inch, 6 lines an inch
    const double cw = 2.54, lh = 25.4 / 6;
    for (const QStringList& page : Pages) {
        report::PageRecord r;
        // 80 columns and 66 lines give 223.2 by 299.4 mm with the 10 mm margins; smaller pages are
        // brought up to 210 by 100 mm.
        r.sizeMm = QSizeF(std::max(210.0, Width * cw + 20), std::max(100.0, Height * lh + 20));
        for (int i = 0; i < page.size(); ++i) {
            // Blank lines draw nothing, but i still counts them, so the lines below keep their
            // place.
            if (page[i].trimmed().isEmpty()) continue;
            report::DrawOp o;
            o.kind = report::DrawOp::Text;
            o.font = QStringLiteral("Courier");
            o.pointSize = 10;
            o.rect = QRectF(10, 10 + i * lh, Width * cw, lh);
            o.flags = Qt::AlignLeft | Qt::AlignVCenter;
            o.text = page[i];
            r.ops << o;
        }
        Store.add(r);
    }
}

namespace {

// A value under a display mask of the text-mode engine: numbers by number
// masks, dates and times (and a time written as text) by date masks, other
// texts as they are.
QString maskeli(const db::Field& f, const QString& mask) {
    const QString text = f.displayText();
    if (mask.isEmpty() || f.isNull()) return text;
    if (f.isNumeric()) return db::formatFloat(mask, f.asFloat());
    switch (f.dataType()) {
    case db::FieldType::Date:
    case db::FieldType::Time:
    case db::FieldType::DateTime:
    case db::FieldType::Timestamp: return db::formatDateTime(mask, f.asDateTime());
    default: break;
    }
    // A text such as 14:5 is read as a time, and the mask hh:mm gives 14:05. Text that fits none
    // of the forms is returned as it is.
    for (const char* form : {"h:m:s", "h:m", "h:m:s.z"}) {
        const QTime t = QTime::fromString(text.trimmed(), QLatin1String(form));
        if (t.isValid()) return db::formatDateTime(mask, QDateTime(QDate(1899, 12, 30), t));
    }
    return text;
}

// The mask of a text-mode label's field: the field's own, a time mask for a
// time-of-day text in a field named for one, the hint's over both.
QString etiketMaskesi(const TRaporNesnesi& label, const db::Field& f) {
    QString mask = f.displayFormat;
    const QString text = f.displayText();
    const QString name = f.name().toUpper();
    // A text with a point in it may hold a date or a fraction, so only plain clock texts like
    // 14:05 get this mask.
    if (!text.contains(QLatin1Char('.')) && text.contains(QLatin1Char(':')) &&
        (name.contains(QLatin1String("SAAT")) || name.contains(QLatin1String("ZAMAN"))))
        mask = QStringLiteral("hh:mm:ss");
    const QString hint = label.HintDeger(QStringLiteral("DISPLAYFORMAT"));
    return hint.isEmpty() ? mask : hint;
}

// Gives no field unless the dataset is open and stands on a record; callers then use other text or
// skip the value.
db::Field* alanOf(const TZRVariable& v) {
    return v.DataSet && v.DataSet->active() && !v.DataSet->eof() ? v.DataSet->findField(v.DataField) : nullptr;
}

} // namespace

std::optional<QString> TZRVariable::Value() const {
    // A total without a mask is shown the Turkish way with two decimals: 1234.5 gives 1.234,50.
    if (Aggregator())
        return Format.isEmpty() ? QLocale(QLocale::Turkish).toString(Total, 'f', 2) : db::formatFloat(Format, Total);
    if (const db::Field* f = alanOf(*this)) return maskeli(*f, Format);
    // No value is not the same as an empty text: Builder prints the label's caption instead.
    return std::nullopt;
}

// A label gets a variable only if its hint names both dataset and field and Data finds the
// dataset; the others print their caption. The map is keyed by the label's address, so the
// report's objects must stay in place while it is used.
MetinDegiskenleri MetinDegiskenleriKur(TRaporNesnesi& Report, const std::function<db::DataSet*(const QString&)>& Data) {
    MetinDegiskenleri out;
    Report.Walk([&](TRaporNesnesi& c) {
        const QString cls = c.ClassName();
        const bool total = cls == QLatin1String("TZRTotalLabel");
        if ((cls != QLatin1String("TZRLabel") && !total) || c.Tag() == -100) return;
        const QString ds = c.HintDeger(QStringLiteral("DATASET")), df = c.HintDeger(QStringLiteral("DATAFIELD"));
        if (ds.isEmpty() || df.isEmpty()) return;
        db::DataSet* d = Data(ds);
        if (!d) return;
        auto v = std::make_shared<TZRVariable>();
        v->Name = QStringLiteral("gfield_") + c.Name;
        v->Master = c.Parent && c.Parent->ClassName() == QLatin1String("TZRSubDetail") ? c.Parent : &Report;
        v->DataSet = d;
        v->DataField = df;
        // the mask as the field reads now
        if (const db::Field* f = alanOf(*v)) v->Format = total ? f->displayFormat : etiketMaskesi(c, *f);
        else if (!total) v->Format = c.HintDeger(QStringLiteral("DISPLAYFORMAT"));
        if (!total) {
            out[&c] = v;
            return;
        }
        // A total label has two variables: v reads the field of the current record, and a, which
        // keeps v alive through the shared pointer, holds the sum. Only a goes into the map.
        auto a = std::make_shared<TZRVariable>();
        a->Name = QStringLiteral("gfield_Total") + c.Name;
        a->Master = &Report;
        a->Format = v->Format;
        a->Variable = v;
        out[&c] = a;
    });
    return out;
}

namespace {

// State of one run: line is where the next band goes on page, pageNo the page being filled, record
// the master rows done so far. rep and vars are references, so their objects must live until run
// has ended.
struct Builder {
    TRaporNesnesi& rep;
    std::function<db::DataSet*(const QString&)> data;
    std::function<void(TRaporNesnesi&, QString&)> label;
    const MetinDegiskenleri& vars;
    MetinSayfalari out;
    QStringList page;
    int line = 0, pageNo = 0, record = 0, rows = 0;

    TZRVariable* variable(const TRaporNesnesi& c) const {
        const auto it = vars.find(&c);
        return it == vars.end() ? nullptr : it->second.get();
    }

    TRaporNesnesi* band(const char* type) {
        for (const auto& b : rep.Children())
            if (b->ClassName() == QLatin1String("TZRBand") && b->Get(QStringLiteral("BandType")) == QLatin1String(type) &&
                b->Tag() != -100 && b->Get(QStringLiteral("Enabled")) != QLatin1String("False"))
                return b.get();
        return nullptr;
    }
    int footerLines() {
        TRaporNesnesi* f = band("zbtPageFooter");
        return f ? f->GetInt(QStringLiteral("Height")) : 0;
    }
    // Writes over the characters already in these columns. Text is cut to the width, then padded
    // on the left: 12,50 right-aligned in 8 columns gets 3 spaces. Text starting below or right of
    // the page is dropped.
    void put(int top, int left, int width, const QString& text, const QString& align) {
        const int row = line + top;
        if (row < 0 || row >= page.size() || left >= out.Width) return;
        QString t = text.left(std::max(0, width));
        if (align == QLatin1String("taRightJustify")) t = t.rightJustified(width);
        else if (align == QLatin1String("taCenter")) t = QString((width - t.size()) / 2, QLatin1Char(' ')) + t;
        QString& l = page[row];
        if (l.size() < left + t.size()) l = l.leftJustified(left + int(t.size()));
        l.replace(left, t.size(), t);
        if (l.size() > out.Width) l.truncate(out.Width);
    }
    void place(TRaporNesnesi& b) {
        for (const auto& c : b.Children()) {
            if (c->Tag() == -100 || c->Get(QStringLiteral("Enabled")) == QLatin1String("False")) continue;
            const QString cls = c->ClassName();
            QString text;
            if (cls == QLatin1String("TZRLabel") || cls == QLatin1String("TZRTotalLabel")) {
                const TZRVariable* v = variable(*c);
                text = v ? v->Value().value_or(c->Get(QStringLiteral("Caption"))) : c->Get(QStringLiteral("Caption"));
            } else if (cls == QLatin1String("TZRSystemLabel")) {
                const QString k = c->Get(QStringLiteral("DataKind"));
                const QDateTime now = QDateTime::currentDateTime();
                QString v = QString::number(pageNo);
                if (k == QLatin1String("zsdDate")) v = now.toString(QStringLiteral("dd.MM.yyyy"));
                else if (k == QLatin1String("zsdTime")) v = now.toString(QStringLiteral("hh:mm:ss"));
                else if (k == QLatin1String("zsdDateTime")) v = now.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
                else if (k == QLatin1String("zsdDetailNo")) v = QString::number(record + 1);
                else if (k == QLatin1String("zsdDetailCount")) v = QString::number(rows);
                else if (k == QLatin1String("zsdReportTitle")) v.clear(); // a text page has no title
                text = c->Get(QStringLiteral("Caption")) + v;
            } else {
                continue;
            }
            text = TDizaynPreviewF::DuzHarf(text);
            // print options by the page number and by the record number (the
            // rows done before the current one, 0 again once the rows have
            // ended): 0 only on page 1, 1 only at record 0, 2 not on page 1,
            // 3 not at record 0
            bool ok = false;
            const int option = c->HintDeger(QStringLiteral("PRINTOPTION")).trimmed().toInt(&ok);
            if (ok && ((option == 0 && pageNo != 1) || (option == 1 && record != 0) || (option == 2 && pageNo == 1) ||
                       (option == 3 && record == 0)))
                continue;
            // The caller's hook gets the finished text last and may replace it; labels left out
            // above do not reach it.
            if (label) label(*c, text);
            put(c->GetInt(QStringLiteral("Top")), c->GetInt(QStringLiteral("Left")), c->GetInt(QStringLiteral("Width")), text,
                c->Get(QStringLiteral("Alignment")));
        }
        // Moves on by the full band height even if labels were left out, so the layout below stays
        // put.
        line += b.GetInt(QStringLiteral("Height"));
    }
    void startPage() {
        ++pageNo;
        page = QStringList(out.Height, QString());
        line = 0;
        if (TRaporNesnesi* h = band("zbtPageHeader")) place(*h);
        if (TRaporNesnesi* t = band("zbtHeader"); t && pageNo == 1) place(*t); // the title, once
        if (TRaporNesnesi* h = band("zbtColumnHeader")) place(*h);
    }
    void endPage() {
        if (TRaporNesnesi* f = band("zbtPageFooter")) {
            line = out.Height - footerLines();
            place(*f);
        }
        for (QString& l : page)
            while (l.endsWith(QLatin1Char(' '))) l.chop(1);
        out.Pages << page;
    }
    void print(TRaporNesnesi& b) {
        if (b.GetBool(QStringLiteral("Enabled")) == false && b.Has(QStringLiteral("Enabled"))) return;
        if (line + b.GetInt(QStringLiteral("Height")) > out.Height - footerLines() && line > 0) {
            endPage();
            startPage();
        }
        place(b);
    }
    // Must run while the dataset still stands on the row just printed; a closed or ended dataset
    // adds nothing.
    void sums(TRaporNesnesi& scope) {
        for (const auto& c : scope.Children())
            if (TZRVariable* a = variable(*c); a && a->Aggregator())
                if (const db::Field* f = alanOf(*a->Variable)) a->Total += f->asFloat();
    }
    void run() {
        out.Width = std::max(1, rep.GetInt(QStringLiteral("Width")));
        out.Height = std::max(1, rep.GetInt(QStringLiteral("Height")));
        db::DataSet* master = data(rep.HintDeger(QStringLiteral("DATASET")));
        rows = master && master->active() ? master->recordCount() : 1;
        startPage();
        TRaporNesnesi* detail = band("zbtDetail");
        TRaporNesnesi* summary = band("zbtSummary");
        auto row = [&] {
            if (detail) {
                print(*detail);
                if (summary) sums(*summary);
            }
            ++record;
            // The subdetails follow each master row, and their datasets are read from the first
            // record again each time.
            for (const auto& s : rep.Children())
                if (s->ClassName() == QLatin1String("TZRSubDetail") && s->Tag() != -100)
                    if (db::DataSet* d = data(s->HintDeger(QStringLiteral("DATASET"))); d && d->active())
                        for (d->first(); !d->eof(); d->next()) {
                            print(*s);
                            if (summary) sums(*summary);
                        }
        };
        if (master && master->active()) {
            // An open but empty master prints no rows, yet the summary still follows.
            for (master->first(); !master->eof(); master->next()) row();
            master->last();
        } else {
            row();
        }
        // On the summary, print option 1 therefore prints and option 3 does not, even after 20
        // rows.
        record = 0; // the rows have ended
        if (summary) print(*summary);
        endPage();
    }
};

} // namespace

MetinSayfalari MetinRaporuHazirla(TRaporNesnesi& Report, const std::function<db::DataSet*(const QString&)>& Data,
                                  const std::function<void(TRaporNesnesi&, QString&)>& Label,
                                  const MetinDegiskenleri* Variables) {
    // own must stay in scope until run is done, since the builder refers to it. The totals of a
    // map passed in are zeroed too, and hold this run's sums afterwards.
    const MetinDegiskenleri own = Variables ? MetinDegiskenleri() : MetinDegiskenleriKur(Report, Data);
    const MetinDegiskenleri& vars = Variables ? *Variables : own;
    // aggregates start again
    for (const auto& [label, v] : vars)
        if (v->Aggregator()) v->Total = 0;
    Builder b{Report, Data, Label, vars, {}, {}, 0, 0, 0};
    b.run();
    return b.out;
}

} // namespace rapor
