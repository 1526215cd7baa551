#pragma once
// The editors a data grid lays over its focused cell: a date edit, a time
// edit, a check box and a value combo, one of each per grid. The grid places
// and binds them; they hand the keys that leave them back to the grid.
#include "ui/controls/ZtDBComboBox.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBTimeEdit.h"

#include <QPointer>

class TZTRXDBGrid;

// Up/Down and Enter go back to the grid (Enter as Tab: the next cell); Tab commits and moves on.
bool ZtDGLeaveKey(QWidget* Editor, TZTRXDBGrid* Grid, QKeyEvent* e, bool arrows, bool enterTab);

class TZtDGDateEdit : public TsDBDateEdit {
    Q_OBJECT
public:
    explicit TZtDGDateEdit(TZTRXDBGrid* grid);
    QPointer<TZTRXDBGrid> Grid;
    // Writes only while the dataset is editing or inserting: a date, or null for none.
    void DoExit() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;
};

class TZtDGTimeEdit : public TZtDBTimeEdit {
    Q_OBJECT
public:
    explicit TZtDGTimeEdit(TZTRXDBGrid* grid);
    QPointer<TZTRXDBGrid> Grid;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;
};

class TZtDGCheckBox : public TsDBCheckBox {
    Q_OBJECT
    Q_PROPERTY(QString Caption2 MEMBER Caption2)
public:
    explicit TZtDGCheckBox(TZTRXDBGrid* grid);
    QPointer<TZTRXDBGrid> Grid;
    // The caption when checked, ";", the caption when unchecked.
    QString Caption2;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;
};

class TZtDGComboBox : public TZtDBComboBox {
    Q_OBJECT
public:
    explicit TZtDGComboBox(TZTRXDBGrid* grid);
    QPointer<TZTRXDBGrid> Grid;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;
};
