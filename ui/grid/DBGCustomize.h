#pragma once
// The grid's column chooser: which columns show, their order, font and colour,
// the number of fixed columns and the row height.
#include "ui/grid/ZTRXDBGrid.h"

#include <QDialog>
#include <QStatusBar>
#include <QStringList>
#include <vector>

class QCheckBox;
class QListWidget;
class QPushButton;
class QTimer;
class TJvCalcEdit;

class TCustomizeForm : public QDialog {
    Q_OBJECT
public:
    TCustomizeForm(TZTRXDBGrid& grid, TZtGenelCmp* genel, QWidget* parent = nullptr);
    TZTRXDBGrid& Grid;
    TZtGenelCmp* ZtGenel;
    // The working columns, in the list's order.
    struct Column {
        QString Field;
        int Width = 64;
        TZtColumnStyle Style;
    };
    std::vector<Column> Columns;
    QStringList FieldNameList;
    int MovingIndex = -1;
    QListWidget* CheckListBox1;
    TJvCalcEdit* RxCalcEdit1;
    TJvCalcEdit* CalcEditSYukseklik;
    QCheckBox* CheckBox1;
    QStatusBar* StatusBar1;
    QTimer* TimerMOVE;
    QPushButton *BtnTamam, *BtnVazgec, *BtnYukari, *BtnAsagi, *BtnFont, *BtnRenk;
    // Moves the item (with its field name and working column) to place `to`.
    void MoveItem(int from, int to);
    // "Tamam": false (and the message) when no column stays shown.
    bool Apply();
    // Font and colour dialogs; tests replace them.
    static inline std::function<bool(QFont&)> FontDialog;
    static inline std::function<bool(QColor&)> ColorDialog;
    // The grid's registered dialog.
    static bool Execute(TZTRXDBGrid& grid);
};
