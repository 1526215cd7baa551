// The formatted workbook export: what the grid shows (title colours and fonts,
// cell colours with the alternating row colour and the form's own colouring,
// bold cells, number decimals) written on the binary spreadsheet writer.
#include "core/general/ZtGenel.h"
#include "spreadsheet/XLSFile.h"
#include "ui/controls/ZtColor.h"
#include "ui/grid/GridExportFile.h"
#include "ui/grid/K_ZtRxDBGridGenelU.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QDir>

namespace {

// Goes through QColor so that the grid's colour constants, such as clBtnFace or clWindow, reach
// the workbook as plain red, green and blue parts.
xls::TColor rgbOf(ztcolor::TColor c) {
    const QColor q = ztcolor::toQColor(c);
    return xls::rgbColor(q.red(), q.green(), q.blue());
}

bool isInteger(const db::Field& f) {
    using T = db::FieldType;
    return f.dataType() == T::SmallInt || f.dataType() == T::Integer || f.dataType() == T::LargeInt ||
           f.dataType() == T::AutoInc;
}
bool isFloat(const db::Field& f) {
    using T = db::FieldType;
    return f.dataType() == T::Float || f.dataType() == T::Currency || f.dataType() == T::BCD;
}

// Writes the detail grids of one kind, in list order, and skips entries without a grid. Calls back
// into GridXLSYaz with details on, so details of details come out too; row is shared by reference,
// so each grid starts where the one before it stopped.
void writeDetails(xls::TSheet& sheet, TZTRXDBGrid& grid, TZTDBGridDGType type, int a, int& row) {
    for (const TDetailGrid& d : grid.ZT_DetailGrid)
        if (d.GridType == type && d.Grid) GridXLSYaz(sheet, *d.Grid, a, row, true);
}

} // namespace

void GridXLSFormatlariEkle(xls::TWorkbook& wb) {
    // The order matters: GridXLSFormatIndex finds a format by position alone, so i decimals must
    // land at kGridXLSFirstDecimalFormat + i - 1.
    for (int i = 1; i <= 9; ++i) wb.formatStrings().addFormat(QStringLiteral("0.") + QString(i, QLatin1Char('0')));
}

int GridXLSFormatIndex(const QString& displayFormat) {
    const int dot = displayFormat.indexOf(QLatin1Char('.')), semi = displayFormat.indexOf(QLatin1Char(';'));
    if (dot < 0 || semi < 0 || semi < dot) return -1;
    // For "#,##0.00;-#,##0.00" the dot is at 5 and the semicolon at 8, which gives 2 decimals and
    // index 36 + 2 - 1 = 37, the added "0.00". Ten or more decimals are held at nine, index 44.
    const int decimals = semi - dot - 1;
    if (decimals == 0) return 1;  // "0": a number, never the text format "@"
    return kGridXLSFirstDecimalFormat + std::min(decimals, 9) - 1;
}

// On return row is the next free row. Without details, three records from row 0 put titles in row
// 0 and records in rows 1 to 3, leave row 4 blank and return 5. An empty or closed dataset returns
// before anything is written, its detail grids included, and row stays as it was.
void GridXLSYaz(xls::TSheet& sheet, TZTRXDBGrid& grid, int a, int& row, bool detayli) {
    using namespace xls;
    db::DataSet* ds = grid.DataSet();
    if (!ds || !ds->active() || ds->isEmpty()) return;
    if (detayli) writeDetails(sheet, grid, dgtHeader, a, row);
    const QList<int> cols = grid.ExportColumns();
    for (int k = 0; k < cols.size(); ++k) {
        const TZtColumnStyle& st = grid.ColumnStyle(cols[k]);
        TCell* c = sheet.cell(row, a + k);
        c->setValue(XLSValue::fromString(grid.ColumnTitle(cols[k])));
        c->setFontColorRGB(rgbOf(st.TitleFontColor));
        if (st.TitleColor != ztcolor::clBtnFace) {
            c->setFillPattern(xlPatternSolid);
            c->setFillPatternBGColorRGB(rgbOf(st.TitleColor));
        }
        if (st.TitleFont.bold()) c->setFontBold(true);
        c->setFontName(st.TitleFont.family());
    }
    ++row;
    bool hasDetail = false;
    for (const TDetailGrid& d : grid.ZT_DetailGrid) hasDetail |= detayli && d.GridType == dgtDetail && d.Grid;
    // Worked out once per column, parallel to cols; -1 leaves the cell's number format alone.
    std::vector<int> fmt;
    for (int c : cols) fmt.push_back(isFloat(*grid.ColumnField(c)) ? GridXLSFormatIndex(grid.ColumnField(c)->displayFormat) : -1);

    // The destructor turns the controls back on even when a write throws.
    struct Controls {
        db::DataSet& ds;
        explicit Controls(db::DataSet& d) : ds(d) { ds.disableControls(); }
        ~Controls() { ds.enableControls(); }
    } controls(*ds);
    for (ds->first(); !ds->eof(); ds->next()) {
        const int recNo = ds->recNo();
        for (int k = 0; k < cols.size(); ++k) {
            db::Field& f = *grid.ColumnField(cols[k]);
            const TZtCellParams p = grid.CellParamsAt(cols[k], recNo, false);
            TCell* c = sheet.cell(row, a + k);
            if (isFloat(f)) {
                // A null number leaves the cell without a value, not 0, yet it still gets its
                // format, colours and font.
                if (!f.isNull()) c->setValue(XLSValue::fromDouble(f.asFloat()));
                if (fmt[size_t(k)] >= 0) c->setFormatStringIndex(fmt[size_t(k)]);
            } else if (isInteger(f) && !f.onGetText) {
                // An integer column with an onGetText handler doesn't come here: its display text
                // is written below, since the handler may show something other than the number.
                if (!f.isNull()) c->setValue(XLSValue::fromInt64(f.asLargeInt()));
                c->setFormatStringIndex(1);
            } else if (f.dataType() == db::FieldType::Memo || f.dataType() == db::FieldType::WideMemo) {
                c->setValue(XLSValue::fromString(f.asString()));
            } else {
                c->setValue(XLSValue::fromString(f.displayText()));
            }
            c->setFontColorRGB(rgbOf(p.FontColor));
            // White cells get no fill, because a solid one would hide the sheet's gridlines.
            if (p.Background != ztcolor::clWhite && p.Background != ztcolor::clWindow) {
                c->setFillPattern(xlPatternSolid);
                c->setFillPatternBGColorRGB(rgbOf(p.Background));
            }
            if (p.Font.bold()) c->setFontBold(true);
            c->setFontName(p.Font.family());
        }
        ++row;
        if (hasDetail) {
            // A detail query follows its master only while the master's controls
            // are on: let the scroll through, then go on with them off.
            ds->enableControls();
            ds->disableControls();
            // Details start one column to the right of their master record, directly under it.
            writeDetails(sheet, grid, dgtDetail, a + 1, row);
        }
    }
    ++row;
    if (detayli) writeDetails(sheet, grid, dgtSubTotal, a, row);
}

QString GridExcelFormatliAktar(TZTRXDBGrid& grid, bool detayli) {
    // The grid's own component comes first, then the program's default; with neither, the export
    // runs without the begin and end calls.
    TZtGenelCmp* genel = grid.ZtGenel1() ? grid.ZtGenel1() : VarsayilanGenelCmp;
    QWidget* form = grid.OwnerForm();
    if (genel) genel->FFormFiltreBasla(form, nullptr);
    // Pairs FFormFiltreBitir with the call above on every way out, an exception included.
    struct End {
        TZtGenelCmp* g;
        QWidget* f;
        ~End() {
            if (g) g->FFormFiltreBitir(f, nullptr);
        }
    } end{genel, form};
    xls::TXLSFile file;
    // Must come before the grid is written, as the cells refer to these formats by index.
    GridXLSFormatlariEkle(file.workbook());
    xls::TSheet& sheet = *file.workbook().sheets()[0];
    int row = 0;
    GridXLSYaz(sheet, grid, 0, row, detayli);
    // Runs after the writing, since the widths depend on the cell contents.
    sheet.columns().autoFit();
    const QString base = TZtGenelCmp::ProgramDizini() + QStringLiteral("TEMP/Temp");
    QDir().mkpath(TZtGenelCmp::ProgramDizini() + QStringLiteral("TEMP"));
    const QString name = GridExportFile(base, QStringLiteral(".XLS"));
    file.saveAs(name);
    grid.OpenExported(name);
    return name;
}
