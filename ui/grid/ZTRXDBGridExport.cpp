// Exports of the grid: tab-separated text for a spreadsheet, a workbook, an
// HTML page, HTML for mail and XML. Each walks all records of the dataset with
// its controls disabled and its scroll handler put aside (WalkGuard).
#include "core/general/ZtGenel.h"
#include "core/util/TUtils.h"
#include "spreadsheet/XLSFile.h"
#include "ui/forms/ZTProgress.h"
#include "ui/grid/GridExportFile.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QStatusBar>

namespace {

// The check word and marker of a pass-phrase header.
const QByteArray kCheckWord = QByteArrayLiteral("LUMORAXLS");
// It stands unencrypted as the last heading of an encrypted text export, right after the encrypted
// check word.
const QString kMarker = QStringLiteral("ZTXLSSIFRE");  // ten characters

// Leading zeros are guarded for these two types alone; in a numeric field a zero in front is just
// part of the number format.
bool isStringField(const db::Field& f) {
    return f.dataType() == db::FieldType::String || f.dataType() == db::FieldType::WideString;
}
// Blob counts as memo here. The exports read these fields with asString, not displayText, so the
// cell holds the content itself.
bool isMemoField(const db::Field& f) {
    return f.dataType() == db::FieldType::Memo || f.dataType() == db::FieldType::WideMemo ||
           f.dataType() == db::FieldType::Blob;
}
// A timestamp for which this is true takes two columns, date and time, in the text export. The
// heading loop and the record loop must both ask this same function, or headings and cells no
// longer line up.
bool isTimestampCol(const db::Field& f) {
    return f.dataType() == db::FieldType::Timestamp && !f.name().contains(QLatin1String("OZELALANTANIM_"));
}

// The pair CR LF goes first, so that it becomes one blank; replacing the single characters first
// would leave two.
QString oneLine(QString s) {
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

// The shared cell text; in text mode a timestamp becomes "date<TAB>time".
QString cellText(const db::Field& f, bool textMode) {
    QString t;
    if (isMemoField(f)) t = f.asString();
    else if (textMode && isTimestampCol(f)) {
        const QDateTime v = f.asDateTime();
        // A null, invalid or zero date (30 December 1899 or earlier) still returns the tab: two
        // empty cells, so the columns to the right keep their place.
        if (f.isNull() || !v.isValid() || v.date() <= QDate(1899, 12, 30)) return QStringLiteral("\t");
        const QLocale loc = QLocale::system();
        return loc.toString(v.date(), QLocale::ShortFormat) + QLatin1Char('\t') +
               loc.toString(v.time(), QLocale::ShortFormat);
    } else t = f.displayText();
    // A tab in the data would start a new column. The timestamp branch has already returned, so
    // its separating tab is not lost here.
    t.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return t;
}

QString escapeHtml(QString s) {
    // The ampersand must go first. Done last, it would turn the "&lt;" made from "<" into
    // "&amp;lt;", and the page would show the entity instead of the sign.
    s.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    s.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    s.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return s;
}

// Characters XML 1.0 allows.
QString xmlChars(const QString& s) {
    QString out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        // A character above U+FFFF is stored as two surrogates. A complete pair is copied whole
        // and the index skips its second half; half a pair falls through to the range test and is
        // dropped.
        if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            out += c;
            out += s[++i];
            continue;
        }
        const ushort u = c.unicode();
        const bool ok = u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u <= 0xD7FF) || (u >= 0xE000 && u <= 0xFFFD);
        if (ok) out += c;
    }
    return out;
}

QString xmlCData(const QString& s) {
    QString t = xmlChars(s);
    // "]]>" would end the section early, so it is split over two sections: "a]]>b" becomes
    // "a]]]]><![CDATA[>b", which a parser joins back to "a]]>b".
    t.replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>"));
    return QStringLiteral("<![CDATA[") + t + QStringLiteral("]]>");
}

// Replaces each character that is not accepted with an underscore, so the length stays the same:
// "AD SOYAD" gives "AD_SOYAD". A digit, hyphen or dot is accepted from the second place on, so
// "1KOD" gives "_KOD". An empty name gives "_".
QString xmlName(const QString& s) {
    QString out;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        const bool first = out.isEmpty();
        const bool ok = c == QLatin1Char('_') || (c.isLetter() && c.unicode() < 0x2000) ||
                        (!first && (c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.')));
        out += ok ? c : QLatin1Char('_');
    }
    return out.isEmpty() ? QStringLiteral("_") : out;
}

// Joins the lines with sep, ends the last one with it too, and puts the UTF-8 byte order mark in
// front. A file that can't be opened or flushed throws, so callers set lastExport_ after this
// call.
void writeUtf8Bom(const QString& name, const QStringList& lines, const QString& sep) {
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(QStringLiteral("\"%1\" dosyası yazılamadı.").arg(name).toStdString());
    f.write("\xEF\xBB\xBF");
    f.write(lines.join(sep).toUtf8());
    f.write(sep.toUtf8());
    if (!f.flush()) throw std::runtime_error(QStringLiteral("\"%1\" dosyası yazılamadı.").arg(name).toStdString());
}

// The base is a file name still without its ending; its folder is made together with any missing
// parents.
void makeFolder(const QString& base) { QDir().mkpath(QFileInfo(base).absolutePath()); }

} // namespace

// Controls, the scroll handler and the progress bar come back on every way out.
class TZTRXDBGrid::WalkGuard {
public:
    // Needs a dataset: the reference is taken without a test, so each export returns on a null or
    // inactive one before it makes the guard.
    WalkGuard(TZTRXDBGrid& g, const QString& text) : g_(g), ds_(*g.DataSet()) {
        // With the handler moved out, first() and next() don't run the form's scroll code for
        // every record.
        saved_ = std::move(ds_.afterScroll);
        ds_.afterScroll = nullptr;
        ds_.disableControls();
        if (QStatusBar* sb = g.StatusBar) {
            bar_ = new TZTProgress(sb);
            bar_->setGeometry(230, 2, sb->width() - 232, sb->height() - 2);
            bar_->SetForeColor(Qt::blue);
            bar_->SetStatement(g.Tr(text));
            TZtStatusPanels panels(sb);
            bool ok = false;
            // The record count is taken from the text of the second status panel: "250" gives a
            // maximum of 250. A text that is not a plain number, or a missing panel, gives 0.
            const int max = panels.Count() > 1 ? panels.Text(1).trimmed().toInt(&ok) : 0;
            bar_->SetMax(ok ? max : 0);
            bar_->SetPosition(0);
            bar_->show();
        }
    }
    ~WalkGuard() {
        delete bar_;
        if (QStatusBar* sb = g_.StatusBar) {
            TZtStatusPanels panels(sb);
            if (panels.Count() > 0) panels.SetText(0, panels.Text(0));
            else sb->clearMessage();
        }
        // Controls come on while the handler is still put aside, so enabling them can't call it.
        // It is then put back and runs once for the record the walk ended on, but not when an
        // exception cut the walk short before finished().
        ds_.enableControls();
        ds_.afterScroll = std::move(saved_);
        if (done_ && ds_.afterScroll) ds_.afterScroll(ds_);
    }
    // Call once per record. Pending events are handled here so that the bar repaints during a long
    // walk; without a status bar there is no bar to move.
    void step() {
        if (bar_) bar_->SetPosition(bar_->Position() + 1);
        QCoreApplication::processEvents();
    }
    void finished() { done_ = true; }
    TZTProgress* bar() const { return bar_; }

private:
    TZTRXDBGrid& g_;
    db::DataSet& ds_;
    db::DataSet::Event saved_;
    TZTProgress* bar_ = nullptr;
    bool done_ = false;
};

QString TZTRXDBGrid::Tr(const QString& s) const { return genel_ ? genel_->_(s) : s; }

// Columns without a field are left out, so the exports use ColumnField of these indices without a
// null test.
QList<int> TZTRXDBGrid::ExportColumns() const {
    QList<int> cols;
    for (int p = 0; p < ColumnCount(); ++p) {
        const int c = ColumnAtPosition(p);
        if (c >= 0 && !isColumnHidden(c) && ColumnField(c)) cols << c;
    }
    return cols;
}

void TZTRXDBGrid::OpenExported(const QString& fileName) {
    if (OpenFile) OpenFile(fileName);
    else if (genel_) genel_->ShellExec(fileName, {});
    else TUtils::ShellExecEx(fileName, {}, QStringLiteral("open"));
}

void TZTRXDBGrid::ExcelAktar(const QString& DosyaAdi, double MMSize, int DosyaDurum, const QString& ExcelSifreStr) {
    (void)MMSize;
    // Cleared before the first return, so an export that stops early or throws leaves no name of
    // an older file behind.
    lastExport_.clear();
    db::DataSet* ds = DataSet();
    if (!ds || !ds->active()) return;
    makeFolder(DosyaAdi);
    const QList<int> cols = ExportColumns();

    if (DosyaDurum != 1 && DosyaDurum != 3) {
        // The workbook: titles bold and centred, numbers in the column's decimals.
        using namespace xls;
        TXLSFile file;
        TSheet* sheet = file.workbook().sheets()[0];
        // One entry per exported column; -1 means that the column has no number format of its own.
        std::vector<int> fmt(static_cast<size_t>(cols.size()), -1);
        for (int k = 0; k < cols.size(); ++k) {
            db::Field* f = ColumnField(cols[k]);
            TCell* t = sheet->cell(0, k);
            t->setValue(XLSValue::fromString(ColumnTitle(cols[k])));
            t->setFontBold(true);
            t->setHAlign(xlHAlignCenter);
            if (f->isNumeric()) {
                // Decimals of "00" give the format "0.00"; a display format without decimals gives
                // "0".
                const QString dec = NumberFormatDecimals(f->displayFormat);
                if (!f->displayFormat.isEmpty())
                    fmt[static_cast<size_t>(k)] =
                        file.workbook().formatStrings().addFormat(dec.isEmpty() ? QStringLiteral("0") : "0." + dec);
            }
        }
        WalkGuard walk(*this, QStringLiteral("Excel e Aktarılıyor... "));
        // Row 0 holds the titles. The row number advances with the record, so a record whose cells
        // are all empty still takes its row.
        int row = 1;
        for (ds->first(); !ds->eof(); ds->next(), ++row) {
            for (int k = 0; k < cols.size(); ++k) {
                db::Field* f = ColumnField(cols[k]);
                if (f->isNumeric()) {
                    // Only zero (and null) leaves the cell empty.
                    if (f->isNull()) continue;
                    const double v = f->asFloat();
                    if (v == 0) continue;
                    TCell* c = sheet->cell(row, k);
                    c->setValue(XLSValue::fromDouble(v));
                    if (fmt[static_cast<size_t>(k)] >= 0) c->setFormatStringIndex(fmt[static_cast<size_t>(k)]);
                } else if (!f->isNull()) {
                    // Unlike the text export, the line breaks and tabs of the data stay, because
                    // here they can't be taken for separators.
                    sheet->cell(row, k)->setValue(
                        XLSValue::fromString(isMemoField(*f) ? f->asString() : f->displayText()));
                }
            }
            walk.step();
        }
        // Without columns the last index would be -1.
        if (!cols.isEmpty()) sheet->columns().autoFit(0, static_cast<int>(cols.size()) - 1);
        const QString name = DosyaAdi + QStringLiteral("0.XLS");
        QFile::remove(name);
        file.saveAs(name);
        // Comes after the save: if saving throws, the scroll handler is put back but not called.
        // The guard lives until the return, so the controls stay disabled while the file is
        // opened.
        walk.finished();
        lastExport_ = name;
        OpenExported(name);
        return;
    }

    // A pass phrase of blanks alone counts as none. Otherwise it is used untrimmed, so blanks
    // around it are part of the key.
    const bool sifreli = !ExcelSifreStr.trimmed().isEmpty();
    const QByteArray pass = TUtils::ToAnsi(ExcelSifreStr);
    // The encrypted bytes are read as Latin-1, which maps each byte to the character of the same
    // code, so a reader can get the exact bytes back from the UTF-16 file.
    auto sifrele = [&](const QString& s) { return QString::fromLatin1(TUtils::MadSifrele(TUtils::ToAnsi(s), pass)); };

    QStringList lines;
    QStringList head;
    for (int c : cols) {
        const QString title = oneLine(ColumnTitle(c));
        head << title;
        // The time half needs a heading of its own: "Fatura Tarihi" is followed by "Fatura Saati".
        // Both words go through Tr, so that they match a translated title.
        if (isTimestampCol(*ColumnField(c)))
            head << QString(title).replace(Tr(QStringLiteral("Tarihi")), Tr(QStringLiteral("Saati")));
    }
    // The titles stay readable. The marker tells a reader that the cells are encrypted, and the
    // check word lets it test a pass phrase before it decrypts them. The record lines have no
    // cells under these two headings.
    if (sifreli) head << QString::fromLatin1(TUtils::MadSifrele(kCheckWord, pass)) << kMarker;
    lines << head.join(QLatin1Char('\t'));

    {
        // The block ends the guard before the file is written and opened, so the grid is working
        // again by then.
        WalkGuard walk(*this, QStringLiteral("Excel e Aktarılıyor... "));
        for (ds->first(); !ds->eof(); ds->next()) {
            QString line;
            for (int c : cols) {
                // In a string field 00123 is written as ="00123", which a spreadsheet shows with
                // its zeros. A numeric field is not wrapped, so -5 stays a number.
                const db::Field& f = *ColumnField(c);
                // Quotes of the data go; a line break becomes one blank.
                QString t = oneLine(cellText(f, true)).remove(QLatin1Char('"'));
                // A leading zero is kept, and a leading formula sign stays text.
                if ((isStringField(f) && t.startsWith(QLatin1Char('0'))) ||
                    ((isStringField(f) || isMemoField(f)) && !t.isEmpty() &&
                     QStringLiteral("=+-@").contains(t[0])))
                    t = QStringLiteral("=\"") + t + QLatin1Char('"');
                // Encryption comes last, so the decrypted cell still has its ="..." wrapping. The
                // two halves of a timestamp are encrypted apart and the tab between them stays
                // plain; cellText gives that tab for an empty timestamp too.
                if (sifreli) {
                    if (isTimestampCol(f)) {
                        const int tab = t.indexOf(QLatin1Char('\t'));
                        t = sifrele(t.left(tab)) + QLatin1Char('\t') + sifrele(t.mid(tab + 1));
                    } else t = sifrele(t);
                }
                line += QLatin1Char('\t') + t;
            }
            // Each cell was added with a tab before it, so the first one is cut. An empty first
            // cell keeps its place: "" and "A" make two tabs and A, and one tab and A remain.
            lines << line.mid(1);
            walk.step();
        }
        walk.finished();
    }

    QString text = lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
    // Runs over the whole text, titles included. Encrypted cells hold characters up to U+00FF, so
    // this can't alter them.
    text.replace(QString::fromUtf8("₺"), QLatin1String("TL"));
    const QString name = GridExportFile(DosyaAdi, QStringLiteral(".txt"));
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(QStringLiteral("\"%1\" dosyası yazılamadı.").arg(name).toStdString());
    // The byte order mark of little-endian UTF-16. The text is written as it lies in memory, two
    // bytes per unit, which agrees with the mark on a little-endian machine.
    f.write("\xFF\xFE");
    f.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    f.close();
    lastExport_ = name;
    if (DosyaDurum == 1) {
        OpenExported(name);
    } else {
        // The arguments go as a list, not as a command line, so a blank in the file name doesn't
        // split it.
        const QStringList args{QStringLiteral("--calc"), QStringLiteral("-o"), name};
        if (RunProgram) RunProgram(QStringLiteral("libreoffice"), args);
        else QProcess::startDetached(QStringLiteral("libreoffice"), args);
    }
}

namespace {
// The column's alignment as the grid draws it: 1 right, 2 centre, 0 left.
int alignOf(const TZTRXDBGrid& g, int col) {
    const auto a = g.DataModel()->headerData(col, Qt::Horizontal, Qt::TextAlignmentRole).toInt();
    db::Field* f = g.ColumnField(col);
    // An alignment set in the model wins; without one (0) numbers go right and the rest left.
    const int al = a ? a : (f && f->isNumeric() ? int(Qt::AlignRight) : 0);
    if (al & Qt::AlignRight) return 1;
    if (al & Qt::AlignHCenter) return 2;
    return 0;
}
// Use it after escapeHtml; the other way round the ampersand of "&nbsp" would itself be escaped.
QString nbsp(QString s) { return s.replace(QLatin1Char(' '), QLatin1String("&nbsp")); }
} // namespace

void TZTRXDBGrid::HTMLAktar(const QString& DosyaAdi) {
    lastExport_.clear();
    db::DataSet* ds = DataSet();
    if (!ds || !ds->active()) return;
    makeFolder(DosyaAdi);
    const QList<int> cols = ExportColumns();
    QStringList lines{
        QStringLiteral("<HTML>"),
        QStringLiteral("<STYLE TYPE=\"TEXT/CSS\"> TD {HEIGHT:12PX;FONT-FAMILY:TAHOMA;FONT-SIZE:12PX;BORDER-RIGHT:#000000 "
                       "1px Solid;BORDER-BOTTOM:#000000 1px Solid}  .ALIGNRIGHT {TEXT-ALIGN : RIGHT} .ALIGNCENTER "
                       "{TEXT-ALIGN:CENTER} </STYLE>"),
        QStringLiteral("<title>Rapor</title>"), QStringLiteral("<BODY>"),
        QStringLiteral("<TABLE BORDER= \"0\" CELLSPACING=\"0\" CELLPADDING=\"3\" style=\"BORDER-LEFT:#000000 1px "
                       "Solid;BORDER-TOP:#000000 1px Solid\">")};
    QString head = QStringLiteral("<TR style=\"BACKGROUND=silver; color:black\">");
    for (int c : cols) head += QStringLiteral("<TD><strong>") + nbsp(escapeHtml(ColumnTitle(c))) + QStringLiteral("</strong></TD>");
    lines << head + QStringLiteral("</TR>");
    // Worked out once per column before the walk; entry k belongs to cols[k].
    std::vector<int> align;
    for (int c : cols) align.push_back(alignOf(*this, c));
    {
        WalkGuard walk(*this, QStringLiteral("HTML e Aktarılıyor..."));
        for (ds->first(); !ds->eof(); ds->next()) {
            QString line = QStringLiteral("<TR>");
            for (int k = 0; k < cols.size(); ++k) {
                const QString t = escapeHtml(cellText(*ColumnField(cols[k]), false));
                // A cell without text gets a blank of its own so that it isn't empty. Right and
                // centred texts have their blanks made non-breaking and stay on one line; left
                // ones can wrap.
                if (t.trimmed().isEmpty()) line += QStringLiteral("<TD>&nbsp</TD>");
                else if (align[size_t(k)] == 1) line += QStringLiteral("<TD class=ALIGNRIGHT>") + nbsp(t) + QStringLiteral("</TD>");
                else if (align[size_t(k)] == 2) line += QStringLiteral("<TD class=ALIGNCENTER>") + nbsp(t) + QStringLiteral("</TD>");
                else line += QStringLiteral("<TD>") + t + QStringLiteral("</TD>");
            }
            // Removes the quotes of the data. The row's own tags are written without any, as in
            // class=ALIGNRIGHT; a quoted attribute added to them would lose its quotes here.
            lines << line.remove(QLatin1Char('"')) + QStringLiteral("</TR>");
            walk.step();
        }
        walk.finished();
    }
    lines << QStringLiteral("</TABLE>") << QStringLiteral("</BODY> </HTML>");
    const QString name = DosyaAdi + QStringLiteral(".html");
    writeUtf8Bom(name, lines, QStringLiteral("\r\n"));
    lastExport_ = name;
    OpenExported(name);
}

// Returns the page as text, empty without an active dataset. No file is written, and
// LastExportFile keeps its earlier answer.
QString TZTRXDBGrid::MailHTMLAktar() {
    db::DataSet* ds = DataSet();
    if (!ds || !ds->active()) return {};
    // This piece starts inside a style attribute and closes both the attribute and the tag, so
    // each use must open the attribute first and may put a text-align before it. The styles sit on
    // the cells because many mail programs drop a style block.
    const QString cell = QStringLiteral(
        "height:12px;font-family:Tahoma;font-size:12px;border-right:#000000 1px solid;border-bottom:#000000 1px solid\">");
    const QList<int> cols = ExportColumns();
    QStringList lines{QStringLiteral("<html>"), QStringLiteral("<title>Rapor</title>"), QStringLiteral("<body>"),
                      QStringLiteral("<table border= \"0\" cellspacing=\"0\" cellpadding=\"3\" style=\"border-left:#000000 "
                                     "1px solid;border-top:#000000 1px solid\">")};
    QString head = QStringLiteral("<tr style=\"background: silver; color:black;font-weight: bold\">");
    for (int c : cols) head += QStringLiteral("<td style=\"") + cell + escapeHtml(ColumnTitle(c)) + QStringLiteral("</td>");
    lines << head + QStringLiteral("</tr>");
    std::vector<int> align;
    for (int c : cols) align.push_back(alignOf(*this, c));
    {
        WalkGuard walk(*this, QStringLiteral("HTML e Aktarılıyor..."));
        for (ds->first(); !ds->eof(); ds->next()) {
            QString line = QStringLiteral("<tr>");
            for (int k = 0; k < cols.size(); ++k) {
                const QString t = escapeHtml(cellText(*ColumnField(cols[k]), false));
                if (t.trimmed().isEmpty()) line += QStringLiteral("<td style=\"") + cell + QStringLiteral(" </td>");
                else if (align[size_t(k)] == 1)
                    line += QStringLiteral("<td style=\"text-align:right;") + cell + t + QStringLiteral(" </td>");
                else if (align[size_t(k)] == 2)
                    line += QStringLiteral("<td style=\"text-align:center;") + cell + t + QStringLiteral(" </td>");
                else line += QStringLiteral("<td style=\"") + cell + t + QStringLiteral(" </td>");
            }
            lines << line;
            walk.step();
        }
        walk.finished();
    }
    lines << QStringLiteral("</table></body> </html>");
    return lines.join(QLatin1String("\r\n"));
}

void TZTRXDBGrid::ExportToXML(const QString& DosyaAdi) {
    lastExport_.clear();
    db::DataSet* ds = DataSet();
    if (!ds || !ds->active()) return;
    makeFolder(DosyaAdi);
    const QList<int> cols = ExportColumns();
    QStringList names;
    // The tags come from the field names, not from the titles, so changing a caption leaves the
    // XML structure as it is.
    for (int c : cols) names << xmlName(ColumnField(c)->name());
    QStringList lines{QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"),
                      QStringLiteral("<ROWS>")};
    {
        WalkGuard walk(*this, QStringLiteral("XML e Aktarılıyor..."));
        for (ds->first(); !ds->eof(); ds->next()) {
            lines << QStringLiteral("<ROW>");
            // Both values go into one arg call, which fills the places in a single pass. With two
            // chained calls, a "%1" or "%2" inside the data could be taken for a place and
            // replaced.
            for (int k = 0; k < cols.size(); ++k)
                lines << QStringLiteral("<%1>%2</%1>").arg(names[k], xmlCData(cellText(*ColumnField(cols[k]), false)));
            lines << QStringLiteral("</ROW>");
            walk.step();
        }
        walk.finished();
    }
    lines << QStringLiteral("</ROWS>");
    const QString name = DosyaAdi + QStringLiteral(".xml");
    writeUtf8Bom(name, lines, QStringLiteral("\r\n"));
    lastExport_ = name;
    OpenExported(name);
}
