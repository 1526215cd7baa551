#pragma once
// Data-aware time and list edits. The time edit shows the time of day of a
// TIME or TIMESTAMP field and keeps a timestamp's date; "T" stores now. The
// list edit stores the chosen item's value.
#include "ui/controls/ZtComboEditBase.h"
#include "ui/controls/ZtDBKontrol.h"
#include "ui/controls/ZtTimeEdit.h"

#include <QDateTime>

class TZtDBTimeEdit : public TZtTimeEdit, public TZtDBKontrol {
    Q_OBJECT
    Q_PROPERTY(db::DataSource* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
public:
    explicit TZtDBTimeEdit(QWidget* parent = nullptr);
    bool ReadOnly() const { return FDataLink.readOnly(); }
    void SetReadOnly(bool on) { FDataLink.setReadOnly(on); }
    // The exit step: normalise, then update the record (the focus comes back on failure).
    virtual void DoExit();
    // The moment "T" stores; tests replace it.
    static std::function<QDateTime()> Simdi;

protected:
    void DataChange();
    void UpdateData();
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

class TZtDBComboEdit : public TZtComboEditBase, public TZtDBKontrol {
    Q_OBJECT
    Q_PROPERTY(db::DataSource* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
public:
    explicit TZtDBComboEdit(QWidget* parent = nullptr);
    void DoExit();

protected:
    void BeforeValueChange() override;
    void ValueChanged() override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void DataChange();
    bool writing_ = false;
};
