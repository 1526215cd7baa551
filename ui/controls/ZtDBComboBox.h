#pragma once
// A data-aware combo that can store a value other than the shown text
// (Values parallel to the items), shows a field value that is in neither list
// in a warning colour and reports each write.
#include "ui/controls/ZtDBControls.h"

#include <QColor>
#include <functional>

class TZtDBComboBox : public TsDBComboBox {
    Q_OBJECT
    Q_PROPERTY(QStringList Values READ Values WRITE SetValues)
    Q_PROPERTY(bool EnableValues READ EnableValues WRITE SetEnableValues)
public:
    explicit TZtDBComboBox(QWidget* parent = nullptr);
    static QString About() { return QStringLiteral("s1.02"); }

    QStringList Values() const { return FValues; }
    // A new list shows the field again.
    void SetValues(const QStringList& v);
    bool EnableValues() const { return FEnableValues; }
    // On: the Values entries are stored, and the combo becomes a drop-down list.
    void SetEnableValues(bool on);
    QColor OutItemColor = QColor(255, 0, 0);
    bool OutItemControl = false;
    // Lets the form adjust the shown value and its colour.
    std::function<void(QString& AValue, QColor& AColor)> OutValueControl;
    // After the combo wrote a value to the field.
    std::function<void(QObject* Sender)> OnDataChange;

    // An item is chosen and the value is not blank.
    bool ItemState() const;
    void RefreshData() { DataChange(); }
    // Ignored while the combo's updates (redraw) are switched off.
    void SetItemIndex(int i);
    bool FSetChange() const { return updatesEnabled(); }
    // The value and colour last shown.
    QString FValue() const { return value_; }
    QColor FColor() const { return color_; }
    // The value to store: the text, or in list style the searched list's entry.
    QString CurrentValue() const;

protected:
    void DataChange() override;
    void UpdateData() override;
    void UserChange() override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QStringList searched() const;
    void showValue(const QString& v);
    void writeStep();
    QStringList FValues;
    bool FEnableValues = false;
    QString value_;
    QColor color_ = QColor(255, 0, 0);
};
