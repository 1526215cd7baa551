/*
 * Lets the user edit a working copy of the grid's columns in a dialog and writes it back only on
 * "Tamam". Row i of the list, Columns[i] and FieldNameList[i] describe the same column, and this
 * must hold after every move. Buttons and dragging both move a row in the list's model, whose
 * rowsMoved signal brings the other two into step. Apply then carries order, style, visibility and
 * width over to the grid; leaving by "Vazgeç" changes nothing there.
 */
#include "ui/grid/DBGCustomize.h"
#include "core/general/ZtGenel.h"
#include "ui/controls/JvCalcEdit.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TCustomizeForm::TCustomizeForm(TZTRXDBGrid& grid, TZtGenelCmp* genel, QWidget* parent)
    : QDialog(parent), Grid(grid), ZtGenel(genel) {
    setObjectName(QStringLiteral("CustomizeForm"));
    setWindowTitle(grid.Tr(QStringLiteral("Tablo Özelleştirme")));
    auto* lay = new QGridLayout(this);
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    CheckListBox1->setDragDropMode(QAbstractItemView::InternalMove);
    CheckListBox1->setDefaultDropAction(Qt::MoveAction);
    lay->addWidget(CheckListBox1, 0, 0, 8, 1);
    auto button = [&](const char* name, const QString& text, int row) {
        auto* b = new QPushButton(grid.Tr(text), this);
        b->setObjectName(QString::fromLatin1(name));
        lay->addWidget(b, row, 1);
        return b;
    };
    BtnTamam = button("BtnTamam", QStringLiteral("Tamam"), 0);
    BtnTamam->setDefault(true);
    BtnVazgec = button("BtnVazgec", QStringLiteral("Vazgeç"), 1);
    BtnYukari = button("BtnYukari", QStringLiteral("Yukarı"), 2);
    BtnAsagi = button("BtnAsagi", QStringLiteral("Aşağı"), 3);
    BtnFont = button("BtnFont", QStringLiteral("Font"), 4);
    BtnRenk = button("BtnRenk", QStringLiteral("Renk"), 5);
    for (QPushButton* b : {BtnYukari, BtnAsagi, BtnFont, BtnRenk}) b->setEnabled(false);
    CheckBox1 = new QCheckBox(grid.Tr(QStringLiteral("Hepsini Kaldır")), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    // Set before toggled is connected further down, so the box starts checked without ticking the
    // rows of hidden columns.
    CheckBox1->setChecked(true);
    lay->addWidget(CheckBox1, 8, 0);
    auto* edits = new QGridLayout;
    edits->addWidget(new QLabel(grid.Tr(QStringLiteral("Sabit Sütun Sayısı")), this), 0, 0);
    RxCalcEdit1 = new TJvCalcEdit(this);
    RxCalcEdit1->setObjectName(QStringLiteral("RxCalcEdit1"));
    RxCalcEdit1->SetDecimalPlaces(0);
    edits->addWidget(RxCalcEdit1, 0, 1);
    edits->addWidget(new QLabel(grid.Tr(QStringLiteral("Satır Yüksekliği")), this), 1, 0);
    CalcEditSYukseklik = new TJvCalcEdit(this);
    CalcEditSYukseklik->setObjectName(QStringLiteral("CalcEditSYukseklik"));
    CalcEditSYukseklik->SetDecimalPlaces(0);
    edits->addWidget(CalcEditSYukseklik, 1, 1);
    lay->addLayout(edits, 9, 0, 1, 2);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->addWidget(new QLabel(grid.Tr(QStringLiteral("Toplam Sütun Sayısı : ")), StatusBar1));
    auto* count = new QLabel(StatusBar1);
    StatusBar1->addWidget(count);
    lay->addWidget(StatusBar1, 10, 0, 1, 2);
    TimerMOVE = new QTimer(this);
    TimerMOVE->setInterval(50);

    // The working copy of the grid's columns.
    int current = 0;
    const int selected = grid.currentIndex().isValid() ? grid.currentIndex().column() : -1;
    // p is the place on screen and c the grid's own column index; the two differ once columns have
    // been moved. If the current cell is in column 2 and that column is shown first, p is 0 and
    // the list starts on row 0.
    for (int p = 0; p < grid.ColumnCount(); ++p) {
        const int c = grid.ColumnAtPosition(p);
        const QString f = grid.ColumnFieldName(c);
        Columns.push_back({f, grid.columnWidth(c), grid.ColumnStyle(c)});
        FieldNameList << f;
        auto* it = new QListWidgetItem(grid.ColumnTitle(c) + QStringLiteral(" - ") + f, CheckListBox1);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled);
        // Rows refuse drops onto themselves, so a dragged row lands between others and cannot
        // replace one.
        it->setFlags(it->flags() & ~Qt::ItemIsDropEnabled);
        it->setCheckState(grid.isColumnHidden(c) ? Qt::Unchecked : Qt::Checked);
        if (c == selected) current = p;
    }
    if (CheckListBox1->count()) CheckListBox1->setCurrentRow(current);
    count->setText(QString::number(CheckListBox1->count()));
    RxCalcEdit1->SetValue(grid.FixedCols);
    CalcEditSYukseklik->SetValue(grid.RowsHeight());

    connect(CheckListBox1, &QListWidget::currentRowChanged, this, [this](int r) {
        for (QPushButton* b : {BtnYukari, BtnAsagi, BtnFont, BtnRenk}) b->setEnabled(r >= 0);
    });
    // setCurrentRow ran before the connection above, so the first button states are set by hand;
    // in an empty list the row is -1 and they stay disabled.
    for (QPushButton* b : {BtnYukari, BtnAsagi, BtnFont, BtnRenk}) b->setEnabled(CheckListBox1->currentRow() >= 0);
    connect(BtnYukari, &QPushButton::clicked, this, [this] {
        const int r = CheckListBox1->currentRow();
        // On the first row the target is -1, which MoveItem refuses, so no check is needed here;
        // the same holds below the last row.
        MoveItem(r, r - 1);
    });
    connect(BtnAsagi, &QPushButton::clicked, this, [this] {
        const int r = CheckListBox1->currentRow();
        MoveItem(r, r + 1);
    });
    // A drag within the list moves the field name and the working column too.
    connect(CheckListBox1->model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int start, int, const QModelIndex&, int row) {
                // The signal gives the target as the row it goes before, counted while the moved
                // row is still in place. With A B C D, moving A behind C reports start 0 and row
                // 3, so its final place is 2; moving D before B reports row 1, which is already
                // final.
                const int to = row > start ? row - 1 : row;
                FieldNameList.move(start, to);
                // The entry is copied out before the erase, and `to` counts places after the
                // removal, so erase and insert give the same order as FieldNameList.move. The
                // list's single selection means that one row moves at a time.
                Column c = Columns[size_t(start)];
                Columns.erase(Columns.begin() + start);
                Columns.insert(Columns.begin() + to, c);
            });
    connect(BtnFont, &QPushButton::clicked, this, [this] {
        const int r = CheckListBox1->currentRow();
        if (r < 0) return;
        // The dialog works on a copy, so cancelling leaves the column's font as it was.
        QFont f = Columns[size_t(r)].Style.Font;
        bool ok = false;
        if (FontDialog) ok = FontDialog(f);
        else f = QFontDialog::getFont(&ok, f, this);
        if (ok) Columns[size_t(r)].Style.Font = f;
    });
    connect(BtnRenk, &QPushButton::clicked, this, [this] {
        const int r = CheckListBox1->currentRow();
        if (r < 0) return;
        QColor c = ztcolor::toQColor(Columns[size_t(r)].Style.Color);
        bool ok = false;
        if (ColorDialog) ok = ColorDialog(c);
        else {
            c = QColorDialog::getColor(c, this);
            // QColorDialog reports a cancel by returning an invalid colour, while a replacement
            // dialog reports it by its result.
            ok = c.isValid();
        }
        if (ok) Columns[size_t(r)].Style.Color = ztcolor::fromQColor(c);
    });
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        // Ticking changes only the list; the grid's columns are shown or hidden in Apply. The
        // caption names what the next click will do.
        for (int i = 0; i < CheckListBox1->count(); ++i) CheckListBox1->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        CheckBox1->setText(Grid.Tr(on ? QStringLiteral("Hepsini Kaldır") : QStringLiteral("Hepsini İşaretle")));
    });
    connect(BtnTamam, &QPushButton::clicked, this, [this] {
        // When Apply refuses, the dialog stays open with all edits kept.
        if (Apply()) accept();
    });
    connect(BtnVazgec, &QPushButton::clicked, this, &QDialog::reject);
    if (ZtGenel) ZtGenel->ControlDilYukle(this);
}

void TCustomizeForm::MoveItem(int from, int to) {
    const int n = CheckListBox1->count();
    if (from < 0 || from >= n || to < 0 || to >= n || from == to) return;
    // moveRow wants the row to insert before, counted before the removal, hence the extra 1 when
    // moving down: from 0 to 1 passes 2, as passing 1 would mean no move. The rowsMoved handler
    // turns the 2 back into 1 and moves the field name and the working column, so they must not be
    // moved here as well.
    CheckListBox1->model()->moveRow(QModelIndex(), from, QModelIndex(), to > from ? to + 1 : to);
    CheckListBox1->setCurrentRow(to);
}

bool TCustomizeForm::Apply() {
    bool any = false;
    // This check comes before any write, so a refused Apply leaves the grid untouched.
    for (int i = 0; i < CheckListBox1->count(); ++i) any |= CheckListBox1->item(i)->checkState() == Qt::Checked;
    if (!any) {
        const QString m = Grid.Tr(QStringLiteral("En az bir tane alan seçmelisiniz"));
        if (ZtGenel) ZtGenel->MesajBilgi(m, 1, CheckListBox1);
        else QMessageBox::information(this, Grid.Tr(QStringLiteral("Bilgi")), m);
        return false;
    }
    for (int i = 0; i < int(Columns.size()); ++i) {
        // The column is looked up by field name on each pass, not by an index remembered from the
        // constructor, as the moves in this loop rearrange the grid. A field the grid does not
        // find is skipped.
        const int c = Grid.ColumnByFieldName(FieldNameList[i]);
        if (c < 0) continue;
        Grid.MoveColumn(c, i);
        Grid.ColumnStyle(c) = Columns[size_t(i)].Style;
        Grid.setColumnHidden(c, CheckListBox1->item(i)->checkState() != Qt::Checked);
        // The width is written after the visibility is settled, and only for shown columns.
        if (!Grid.isColumnHidden(c)) Grid.setColumnWidth(c, Columns[size_t(i)].Width);
    }
    Grid.viewport()->update();
    // Both numbers are compared as integers and written only when they differ, so an unchanged row
    // height does not call SetRowsHeight.
    if (int(RxCalcEdit1->Value()) != Grid.FixedCols) Grid.FixedCols = int(RxCalcEdit1->Value());
    if (int(CalcEditSYukseklik->Value()) != Grid.RowsHeight()) Grid.SetRowsHeight(int(CalcEditSYukseklik->Value()));
    return true;
}

// The grid's own ZtGenel1 comes before the shared default. The form holds a reference to the grid,
// which must therefore outlive this modal call. True means that Apply has succeeded, since "Tamam"
// accepts only then.
bool TCustomizeForm::Execute(TZTRXDBGrid& grid) {
    TCustomizeForm f(grid, grid.ZtGenel1() ? grid.ZtGenel1() : VarsayilanGenelCmp, grid.window());
    f.setStyleSheet(QString());
    return f.exec() == QDialog::Accepted;
}
