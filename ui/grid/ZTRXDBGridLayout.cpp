// Layout files of the grid: the user and design layouts (".agr"), the old
// binary layout (".ini", converted once), the custom Enter order.
#include "core/general/ZtGenel.h"
#include "core/util/TextLines.h"
#include "ui/grid/GridIni.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHeaderView>
#include <QtEndian>

using ztcolor::TColor;

namespace {

// Size of one column's record in the old binary file. Five columns make 2460 bytes.
constexpr int kRecordSize = 492;
// Section for the values of the whole grid. It sits in the same file as the column sections, which
// are named after their fields.
const QString kSelfGrid = QStringLiteral("SELFGRID");

// Maps an old layout name to its text layout: "X_o.INI" gives "X_o.agr". A name with another
// ending passes unchanged.
QString agrName(const QString& name) {
    if (name.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive)) return name.left(name.size() - 4) + ".agr";
    return name;
}

// The first byte holds the length, the text follows. Bytes 3, 'A', 'B', 'C' give "ABC". The length
// is read as unsigned, so one above 127 doesn't turn negative, and it is capped at maxLen so that
// a damaged length can't run into the next value of the record.
QString shortString(const char* p, int maxLen) {
    const int n = std::min<int>(static_cast<unsigned char>(p[0]), maxLen);
    return TZtGenelCmp::BytesToString(QByteArray(p + 1, n));
}

// Sets or clears all four styles, so nothing of the former font style remains: 5 gives bold and
// underline, without italic and strikeout. The old records and loadAgr use the same bits.
void applyStyleBits(QFont& f, int bits) {
    f.setBold(bits & 1);
    f.setItalic(bits & 2);
    f.setUnderline(bits & 4);
    f.setStrikeOut(bits & 8);
}

// The default is handed over as text, so a missing key parses back to it. Text that isn't a colour
// also gives the default, whatever the failed parse left in c.
TColor readColor(const TGridIniFile& ini, const QString& sec, const QString& key, TColor def) {
    TColor c = def;
    if (!ztcolor::StringToColor(ini.ReadString(sec, key, ztcolor::ColorToString(def)), c)) c = def;
    return c;
}

} // namespace

QWidget* TZTRXDBGrid::OwnerForm() const {
    // The base form that holds the grid (it has a form state code), else the window.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (w->metaObject()->indexOfProperty("FormDurumKodu") >= 0) return w;
    // window() returns the widget itself when it is top level. Such a grid has no owner, and
    // OwnerClassName then gives an empty string.
    QWidget* w = window();
    return w != this ? w : nullptr;
}

QString TZTRXDBGrid::OwnerClassName() const {
    const QWidget* w = OwnerForm();
    return w ? QString::fromLatin1(w->metaObject()->className()) : QString();
}

// Save and Load take this ".ini" name and turn it into ".agr" themselves. The folder is joined
// without a separator, so GridDizini() must end with one. All parts are filled in by one arg()
// call, so a "%1" inside a name is not expanded.
QString TZTRXDBGrid::GetIniFileNameUser() const {
    if (!genel_) return {};
    return QStringLiteral("%1%2_%3%4.ini").arg(genel_->GridDizini(), OwnerClassName(), objectName(), iniEkParam_);
}

// Differs from the user's name just by "_o", so both layouts lie side by side.
QString TZTRXDBGrid::GetIniFileNameOrj() const {
    if (!genel_) return {};
    return QStringLiteral("%1%2_%3%4_o.ini").arg(genel_->GridDizini(), OwnerClassName(), objectName(), iniEkParam_);
}

// This file really is stored as ".ini": it is plain text lines and doesn't pass through agrName.
QString TZTRXDBGrid::GetTabOrderFileName() const {
    if (!genel_) return {};
    return QStringLiteral("%1%2_%3%4_TabOrder.ini")
        .arg(genel_->GridDizini(), OwnerClassName(), objectName(), iniEkParam_);
}

// Digest of the field names in display order, hidden columns included, as 32 upper case hex
// digits. Moving a column changes it, so the name must be built before a layout is applied, as
// LoadMD5 does.
QString TZTRXDBGrid::GetColumnsMD5() const {
    QString all;
    for (int p = 0; p < ColumnCount(); ++p) all += ColumnFieldName(ColumnAtPosition(p));
    return QString::fromLatin1(
        QCryptographicHash::hash(all.toLatin1(), QCryptographicHash::Md5).toHex().toUpper());
}

// With the digest in the name, different column sets of one grid get different layout files.
// OnCustomize runs after the load, found or not, so its changes win over the stored ones.
void TZTRXDBGrid::LoadMD5() {
    if (!genel_) return;
    Load(genel_->GridDizini() +
         QStringLiteral("%1_%2_%3%4.ini").arg(OwnerClassName(), GetColumnsMD5(), objectName(), iniEkParam_));
    if (OnCustomize) OnCustomize(*this);
}

// The order matters: the current layout is stored as the design layout before the user's is
// applied. The other way round, the "_o" file would take over the user's changes.
void TZTRXDBGrid::RaporGridSakla2() {
    if (!genel_) return;
    Save(GetIniFileNameOrj());
    Load(GetIniFileNameUser());
    if (OnCustomize) OnCustomize(*this);
}

void TZTRXDBGrid::Save(const QString& FileName) {
    if (FileName.trimmed().isEmpty()) return;
    // An old binary file left here would be converted again by the next Load and overwrite the
    // newer ".agr".
    if (FileName.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive)) QFile::remove(FileName);
    const QString name = agrName(FileName);
    TGridIniFile ini;
    try {
        // The existing file is read first, so sections of fields the grid doesn't have at the
        // moment survive the rewrite.
        ini.Load(name);
        for (int p = 0; p < ColumnCount(); ++p) {
            const int c = ColumnAtPosition(p);
            const QString field = ColumnFieldName(c);
            if (field.trimmed().isEmpty()) continue;
            const TZtColumnStyle& st = ColumnStyle(c);
            const bool shown = !isColumnHidden(c);
            ini.EraseSection(field);
            ini.WriteInteger(field, QStringLiteral("INDEX"), p);
            ini.WriteString(field, QStringLiteral("COLOR"), ztcolor::ColorToString(st.Color));
            ini.WriteBool(field, QStringLiteral("VISIBLE"), shown);
            // loadAgr skips a negative width, so a column stored as hidden keeps the width it has
            // in the grid.
            ini.WriteInteger(field, QStringLiteral("WIDTH"), shown ? columnWidth(c) : -1);
            ini.WriteString(field, QStringLiteral("FONT_NAME"), st.Font.family());
            ini.WriteString(field, QStringLiteral("FONT_COLOR"), ztcolor::ColorToString(st.FontColor));
            ini.WriteInteger(field, QStringLiteral("FONT_SIZE"), st.Font.pointSize());
            ini.WriteBool(field, QStringLiteral("FONT_BOLD"), st.Font.bold());
            ini.WriteBool(field, QStringLiteral("FONT_ITALIC"), st.Font.italic());
            ini.WriteBool(field, QStringLiteral("FONT_UNDERLINE"), st.Font.underline());
            ini.WriteBool(field, QStringLiteral("FONT_STRIKEOUT"), st.Font.strikeOut());
        }
        ini.EraseSection(kSelfGrid);
        ini.WriteInteger(kSelfGrid, QStringLiteral("FIXEDCOLS"), FixedCols);
        ini.WriteInteger(kSelfGrid, QStringLiteral("ROWSHEIGHT"), RowsHeight());
    } catch (...) {
        // what was built so far is written
    }
    // A write error is dropped without notice: the caller goes on, and the layout isn't kept.
    try {
        ini.Save(name);
    } catch (const std::exception&) {
    }
}

// A blank name stands for the user layout. An existing ".ini" is converted first, which writes the
// ".agr" that loadAgr then reads. If neither file exists, the grid stays as it is.
void TZTRXDBGrid::Load(const QString& FileName) {
    const QString name = FileName.trimmed().isEmpty() ? GetIniFileNameUser() : FileName;
    if (name.isEmpty()) return;
    if (name.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive) && QFile::exists(name)) convertOldLayout(name);
    loadAgr(agrName(name));
}

// Puts the old records straight into the grid, then lets Save write the ".agr" and remove the
// ".ini", so the conversion happens once. When the file doesn't fit the grid, the grid's current
// state is saved instead.
void TZTRXDBGrid::convertOldLayout(const QString& iniName) {
    QFile f(iniName);
    if (f.open(QIODevice::ReadOnly)) {
        const qint64 count = f.size() / kRecordSize;
        // Positions come from the order of the records, so the file must hold exactly one per
        // column. Three columns need 1476 bytes; a file of 1500 bytes or of four records is
        // dropped.
        if (f.size() % kRecordSize != 0 || count != ColumnCount()) {
            f.close();
            QFile::remove(iniName);
        } else {
            for (int pos = 0; pos < count; ++pos) {
                const QByteArray rec = f.read(kRecordSize);
                if (rec.size() != kRecordSize) break;  // a read error ends the conversion
                const char* r = rec.constData();
                const QString fieldName = shortString(r + 185, 50);
                int c = ColumnByFieldName(fieldName);
                // A known field's column moves to the record's position. For an unknown name the
                // record goes to the column that already stands there.
                if (c < 0) c = ColumnAtPosition(pos);
                else MoveColumn(c, pos);
                if (c < 0) continue;
                TZtColumnStyle& st = ColumnStyle(c);
                st.TitleFont.setFamily(shortString(r + 0, 50));
                // Qt wants a point size above zero, so a stored 0 keeps the present size. The same
                // holds for the cell font below.
                if (const int sz = qFromLittleEndian<quint16>(r + 52)) st.TitleFont.setPointSize(sz);
                applyStyleBits(st.TitleFont, static_cast<unsigned char>(r[54]));
                st.TitleFontColor = qFromLittleEndian<qint32>(r + 56);
                st.TitleColor = qFromLittleEndian<qint32>(r + 60);
                st.TitleCaption = shortString(r + 64, 50);
                st.Font.setFamily(shortString(r + 115, 50));
                if (const int sz = qFromLittleEndian<quint16>(r + 166)) st.Font.setPointSize(sz);
                st.FontColor = qFromLittleEndian<qint32>(r + 168);
                applyStyleBits(st.Font, static_cast<unsigned char>(r[172]));
                st.Color = qFromLittleEndian<qint32>(r + 176);
                // A black background becomes the window colour, here and in loadAgr, so black
                // can't be kept as a column's colour.
                if (st.Color == ztcolor::clBlack) st.Color = ztcolor::clWindow;
                setColumnWidth(c, qFromLittleEndian<qint32>(r + 180));
                setColumnHidden(c, r[184] == 0);
                st.ReadOnly = r[236] != 0;
                st.ButtonStyle = static_cast<unsigned char>(r[237]);
            }
            f.close();
        }
        viewport()->update();
        horizontalHeader()->viewport()->update();
    }
    Save(iniName);
}

// Matches sections to columns by field name. Unknown sections are skipped and columns without a
// section stay as they are, so a layout can still be used after fields were added or removed.
void TZTRXDBGrid::loadAgr(const QString& agr) {
    if (!QFile::exists(agr)) return;
    TGridIniFile ini;
    if (!ini.Load(agr)) return;
    // Stops repainting while columns move. It is switched on again after the catch block, so an
    // error can't leave the grid frozen.
    setUpdatesEnabled(false);
    try {
        // Counts skipped sections too and serves as the default for a missing INDEX: the third
        // section without one asks for position 2.
        int pos = -1;
        for (const TGridIniFile::Section& s : ini.Sections()) {
            ++pos;
            if (s.name.trimmed().isEmpty()) continue;
            const int c = ColumnByFieldName(s.name);
            if (c < 0) continue;
            const int index = ini.ReadInteger(s.name, QStringLiteral("INDEX"), pos);
            // The position is read afresh because earlier moves shift the others. With A, B, C and
            // C stored first at 0, the order becomes C, A, B, and A at 1 needs no move.
            if (index != ColumnPosition(c)) MoveColumn(c, index);
            TZtColumnStyle& st = ColumnStyle(c);
            st.Color = readColor(ini, s.name, QStringLiteral("COLOR"), ztcolor::clWindow);
            if (st.Color == ztcolor::clBlack) st.Color = ztcolor::clWindow;
            setColumnHidden(c, !ini.ReadBool(s.name, QStringLiteral("VISIBLE"), true));
            const int w = ini.ReadInteger(s.name, QStringLiteral("WIDTH"), columnWidth(c));
            if (w >= 0) setColumnWidth(c, w);
            st.Font.setFamily(ini.ReadString(s.name, QStringLiteral("FONT_NAME"), QStringLiteral("MS Sans Serif")));
            // A missing font colour gives the window's text colour, so the text stays readable.
            st.FontColor = readColor(ini, s.name, QStringLiteral("FONT_COLOR"), ztcolor::clWindowText);
            const int size = ini.ReadInteger(s.name, QStringLiteral("FONT_SIZE"), 8);
            if (size > 0) st.Font.setPointSize(size);
            // Only the number 1 switches a style on; a missing key switches it off.
            applyStyleBits(st.Font, (ini.ReadInteger(s.name, QStringLiteral("FONT_BOLD"), 0) == 1 ? 1 : 0) |
                                        (ini.ReadInteger(s.name, QStringLiteral("FONT_ITALIC"), 0) == 1 ? 2 : 0) |
                                        (ini.ReadInteger(s.name, QStringLiteral("FONT_UNDERLINE"), 0) == 1 ? 4 : 0) |
                                        (ini.ReadInteger(s.name, QStringLiteral("FONT_STRIKEOUT"), 0) == 1 ? 8 : 0));
        }
        // Without this section the fixed columns and the row height stay unchanged. If it exists
        // but lacks FIXEDCOLS, the count becomes 0.
        if (ini.SectionExists(kSelfGrid)) {
            FixedCols = ini.ReadInteger(kSelfGrid, QStringLiteral("FIXEDCOLS"), 0);
            const int h = ini.ReadInteger(kSelfGrid, QStringLiteral("ROWSHEIGHT"), 0);
            if (h > 0 && h != RowsHeight()) SetRowsHeight(h);
        }
    } catch (...) {
        // an error while applying values ends the load silently
    }
    setUpdatesEnabled(true);
    viewport()->update();
}

// Answers from the stored file, not from the grid, so it doesn't depend on the layout being
// loaded. Whatever is absent or unreadable counts as visible.
bool TZTRXDBGrid::GetUserColVisible(const QString& FieldName) const {
    const QString user = GetIniFileNameUser();
    if (user.isEmpty()) return true;
    const QString agr = agrName(user);
    if (!QFile::exists(agr)) return true;
    TGridIniFile ini;
    if (!ini.Load(agr) || !ini.SectionExists(FieldName)) return true;
    return ini.ReadBool(FieldName, QStringLiteral("VISIBLE"), true);
}

// The first line is the switch, the rest are field names: "1", "CODE", "NAME" gives an active
// order of two fields. Empty lines at the end are cut so they don't become fields. Without a file
// the order is just switched off.
void TZTRXDBGrid::TabOrderYukle() {
    tabOrderOn_ = false;
    const QString name = GetTabOrderFileName();
    if (name.isEmpty() || !QFile::exists(name)) return;
    QStringList lines = textlines::read(name);
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    tabOrderOn_ = !lines.isEmpty() && lines.first() == QLatin1String("1");
    if (!lines.isEmpty()) lines.removeFirst();
    tabOrder_ = lines;
}

// Reads the file back after writing, so the order in use matches the stored one. If writing fails,
// the former order stays in use.
void TZTRXDBGrid::TabOrderKaydet(bool on, const QStringList& fields) {
    const QString name = GetTabOrderFileName();
    if (name.isEmpty()) return;
    QStringList lines{on ? QStringLiteral("1") : QStringLiteral("0")};
    lines += fields;
    try {
        textlines::write(name, lines);
    } catch (const std::exception&) {
        return;
    }
    TabOrderYukle();
}
