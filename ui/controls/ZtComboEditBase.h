#pragma once
// A button edit whose button drops down a plain list; choosing an item sets
// a value kept apart from the shown text.
#include "ui/controls/ZtBtnEdit.h"

#include <QStringList>
#include <functional>

class QListWidget;

class TZtComboEditBase : public TZtBtnEdit {
    Q_OBJECT
public:
    explicit TZtComboEditBase(QWidget* parent = nullptr);

    QListWidget* PopupList() const { return list_; }
    TZtPopupForm* PopupForm() const { return popup_; }
    QStringList ZT_Items() const { return items_; }
    QStringList ZT_Values() const { return values_; }
    // A new item list closes the drop-down and fills the list.
    void SetZT_Items(const QStringList& Items);
    void SetZT_Values(const QStringList& Values) { values_ = Values; }
    bool ZT_AutoWidth = true, ZT_AutoHeight = true;
    int ZT_PopupMaxWidth = 0, ZT_PopupMaxHeight = 0;
    std::function<void(QObject* Sender)> OnZT_ValueChange;

    void ZT_SetValue(const QString& Value);
    QString ZT_GetValue() const { return value_; }
    void DropDown();
    // Items and values from every record of Query; the chosen value stays.
    void ZT_ItemsYukle(db::DataSet& Query, const QString& ItemsField, const QString& ValuesField);

protected:
    // Shows a value without a change: the text of the item that has it, else the value itself.
    void ShowValue(const QString& Value);
    virtual void BeforeValueChange() {}
    virtual void ValueChanged();
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
private:
    void choose(int index);
    TZtPopupForm* popup_;
    QListWidget* list_;
    QStringList items_, values_;
    QString value_;
    bool listKeyPressed_ = false;
    bool opening_ = false;
};
