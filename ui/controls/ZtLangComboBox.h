#pragma once
#include <QComboBox>
#include <QStringList>
#include <functional>

// A combo whose FieldList holds one value per shown item (the sort-field
// combo of list forms keeps the ORDER BY expressions there).
class TZtLangComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QStringList FieldList MEMBER FieldList)
public:
    explicit TZtLangComboBox(QWidget* parent = nullptr);

    QStringList FieldList;
    static QString About() { return QStringLiteral("s1.01"); }
    void SetFieldList(const QStringList& values) { FieldList = values; }
    // The FieldList entry of the chosen item; empty when none is chosen.
    QString GetValue() const;
    // Runs just before the list drops down, however it is opened.
    std::function<void(QObject* Sender)> OnDropDown;
    void showPopup() override;
};
