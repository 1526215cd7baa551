#pragma once
// The summary footer: a strip under the rows with one value box per numeric
// column showing its sum, average, count, maximum or minimum over all records.
#include "platform/db/DataSet.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QFrame>
#include <QLineEdit>
#include <vector>

class QToolButton;

class TZtFooterCalcEdit : public QLineEdit {
    Q_OBJECT
public:
    TZtFooterCalcEdit(TZTRXDBGrid& grid, QWidget* parent);
    ~TZtFooterCalcEdit() override;

    db::Field* Field() const { return field_; }
    const QString& FieldName() const { return fieldName_; }
    // Binds the box: display format, function file, design-time function, hint.
    void SetField(db::Field* f);
    TMathType MathType() const { return mathType_; }
    void SetMathType(TMathType m);
    TMathType DesignMathType() const { return designMathType_; }
    double Value() const { return value_; }
    void SetValue(double v);
    QString FunctionFile() const { return file_; }
    QToolButton* Button() const { return button_; }

    long double Toplam = 0, Sayisi = 0, Max = 0, Min = 0;
    bool MinSet = false;

private:
    TZTRXDBGrid& grid_;
    db::Field* field_ = nullptr;
    QString fieldName_;
    QString displayFormat_;
    QString file_;
    TMathType mathType_ = mtnone;
    TMathType designMathType_ = mtnone;
    double value_ = 0;
    QToolButton* button_ = nullptr;
};

class TZtSummaryFooter : public QFrame {
    Q_OBJECT
public:
    static constexpr int kHeight = 25;
    explicit TZtSummaryFooter(TZTRXDBGrid& grid);
    ~TZtSummaryFooter() override;

    void HookDataSet();
    void UnhookDataSet();
    // The dataset is being destroyed: its handlers are not restored.
    void ForgetDataSet();
    void Calc();
    // Frees every box; the stored record count becomes 0.
    void CloseDataSet();
    // Creates the missing boxes and places all of them.
    void SetPositionRefresh();
    // The data-change check of the grid.
    void DataChanged();
    void MarkNotCalculated() { calculated_ = false; }
    const std::vector<TZtFooterCalcEdit*>& CalcEditList() const { return boxes_; }
    int StoredRecordCount() const { return recordCount_; }
    bool ControlsWereDisabled() const { return controlsDisabled_; }

private:
    void show_();
    TZTRXDBGrid& grid_;
    db::DataSet* ds_ = nullptr;
    bool calculated_ = false;
    bool controlsDisabled_ = false;
    int recordCount_ = 0;
    db::DataSet::Event prevAfterOpen_, prevAfterPost_, prevAfterDelete_, prevAfterClose_, prevAfterRefresh_;
    std::vector<TZtFooterCalcEdit*> boxes_;
};
