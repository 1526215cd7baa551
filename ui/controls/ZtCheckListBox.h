#pragma once
// Check lists that keep a hidden value beside each item and give the checked
// values as one text; the data-aware one stores them in a text field between
// separators («|C|S|»).
#include "ui/controls/ZtDBKontrol.h"

#include <QListWidget>

class TZtCheckListBox : public QListWidget {
    Q_OBJECT
    Q_PROPERTY(QStringList Values READ Values WRITE SetValues)
    Q_PROPERTY(QString Zt_CheckedValues READ Zt_CheckedValues WRITE SetZt_CheckedValues)
public:
    explicit TZtCheckListBox(QWidget* parent = nullptr);
    // Items are checkable.
    void AddItems(const QStringList& items);
    QStringList Values() const { return FValues; }
    void SetValues(const QStringList& v) { FValues = v; }
    bool Checked(int i) const;
    void SetCheckedItem(int i, bool on);

    // The checked items' values joined by AAyrac ("," when blank), without a final one.
    QString GetChecked(const QString& AAyrac) const;
    // Checks exactly the items whose values are among the parts (letter case ignored).
    void SetChecked(const QString& AValues, const QString& AAyrac);
    int GetCheckedCount() const;
    // Each checked value (or text, without Values) followed by ",".
    QString Zt_CheckedValues() const;
    void SetZt_CheckedValues(const QString& v);

protected:
    QStringList FValues;
};

class TZtDbCheckListBox : public TZtCheckListBox, public TZtDBKontrol {
    Q_OBJECT
    Q_PROPERTY(db::DataSource* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
public:
    explicit TZtDbCheckListBox(QWidget* parent = nullptr);
    QChar Ayrac = QLatin1Char('|');
    void CheckItems(Qt::CheckState AState);
    void RefreshData();
    // The values held by the current record (AValue false) or, one per record
    // holding it, by every record (AValue true; the dataset ends at its end).
    // Empty while the dataset is being edited or inserted.
    QStringList GetCheckValue(bool AValue);

private:
    void writeField();
    QStringList valuesIn(const QString& text) const;
    bool onCheck_ = false;
};
