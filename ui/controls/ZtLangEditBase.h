#pragma once
// A button edit whose button drops down a check list; the checked items'
// texts are shown joined by commas and their values kept as an SQL IN list.
#include "ui/controls/ZtBtnEdit.h"

#include <QStringList>
#include <functional>

class QListWidget;
class QListWidgetItem;
class QTimer;

class TZtLangEditBase : public TZtBtnEdit {
    Q_OBJECT
public:
    explicit TZtLangEditBase(QWidget* parent = nullptr);
    ~TZtLangEditBase() override;

    QListWidget* CheckList() const { return checkList_; }
    TZtPopupForm* PopupForm() const { return popup_; }
    QStringList ZT_Items() const { return items_; }
    QStringList ZT_Values() const { return values_; }
    // A new item list hides the drop-down; new values clear every check and text.
    void SetZT_Items(const QStringList& Items);
    void SetZT_Values(const QStringList& Values);
    bool ZT_AutoWidth = true, ZT_AutoHeight = true;
    int ZT_PopupMaxWidth = 0, ZT_PopupMaxHeight = 0;
    TZtFFieldType ZT_FieldType = FtString;
    std::function<void(QObject* Sender)> OnZT_ValuesChange;
    // Scrolls a checked text wider than the edit, every 100 ms; switched off,
    // the timer goes.
    bool ZT_AnimationActive() const { return animTimer_ != nullptr; }
    void SetZT_AnimationActive(bool on);
    QTimer* AnimTimer() const { return animTimer_; }

    void AssignItems();
    // Checks the items whose value is in Values ("," separated; "|" stands for a comma in a value).
    virtual void ZT_SetCheckedValue(const QString& Values);
    QString ZT_GetCheckedValue() const { return valuesText_; }
    QString ItemsText() const { return itemsText_; }
    void ZT_CheckClearSelection();
    QString GetValueText(const QString& aValue) const;
    void DropDown();
    // Items and values from every record of Query; nothing stays checked.
    virtual void ZT_ItemsYukle(db::DataSet& Query, const QString& ItemsField, const QString& ValuesField);

protected:
    // One step of the scrolling text.
    void AnimTimerTimer();
    virtual void RestoreDefaultChecks() = 0;
    virtual void AfterCheckChange() = 0;
    virtual void BeforeCheckChange() {}
private:
    void fillList();
    void rebuild(bool fromList);
    QString quoted(const QString& v) const;
    int animWidth() const;
    int textWidth(const QString& t) const;
    TZtPopupForm* popup_;
    QListWidget* checkList_;
    QStringList items_, values_;
    QString itemsText_, valuesText_;
    QTimer* animTimer_ = nullptr;
    bool animDesc_ = false;
    int animOffset_ = 1, animOffsetOld_ = 1;  // 1-based character positions
};
