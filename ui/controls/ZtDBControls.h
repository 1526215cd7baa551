#pragma once
// The plain data-aware controls of the cards: edit, memo, combo box, radio
// group, data text, check box and date edit, each bound to one field.
#include "ui/controls/ZtDBKontrol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

class QButtonGroup;
class QCalendarWidget;
class TZtPopupForm;

// Typing puts the dataset into edit; the text is written when the focus leaves.
class TsDBEdit : public QLineEdit, public TZtDBKontrol {
    Q_OBJECT
    Q_PROPERTY(db::DataSource* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
    Q_PROPERTY(bool ReadOnly READ isReadOnly WRITE SetReadOnly)
public:
    explicit TsDBEdit(QWidget* parent = nullptr);
    void SetReadOnly(bool on);
    // The exit step: the record is updated (see TZtDBKontrol::KayitGuncelle).
    virtual void DoExit();

protected:
    // Shows the field: the edit text while focused, else the display text.
    virtual void DataChange();
    virtual void UpdateData();
    // True when the key may change the text (the dataset is then editing).
    bool EditKey(QKeyEvent* e);
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

class TsDBMemo : public QPlainTextEdit, public TZtDBKontrol {
    Q_OBJECT
    Q_PROPERTY(db::DataSource* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
public:
    explicit TsDBMemo(QWidget* parent = nullptr);
    void DoExit();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
};

// Editable: the typed text is the value; drop-down list: the chosen item's text.
class TsDBComboBox : public QComboBox, public TZtDBKontrol {
    Q_OBJECT
    Q_PROPERTY(db::DataSource* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
public:
    explicit TsDBComboBox(QWidget* parent = nullptr);
    void DoExit();

protected:
    virtual void DataChange();
    virtual void UpdateData();
    // The user chose an item or typed: the dataset goes into edit first.
    virtual void UserChange();
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool showing_ = false;  // the control itself is setting its text
};

// One radio button per item; the field holds the item's value (or its text).
class TsDBRadioGroup : public QGroupBox, public TZtDBKontrol {
    Q_OBJECT
    Q_PROPERTY(db::DataSource* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
public:
    explicit TsDBRadioGroup(QWidget* parent = nullptr);
    void SetItems(const QStringList& items);
    QStringList Items() const { return items_; }
    QStringList Values;
    int ItemIndex() const;
    void SetItemIndex(int i);
    QString Value() const;
    void DoExit();

signals:
    // The checked option changed (by the user or from the field).
    void IndexDegisti(int Index);
    // The user chose an option; the dataset is editing.
    void Secildi(int Index);

private:
    void DataChange();
    QButtonGroup* group_;
    QStringList items_;
};

// The field's display text; empty while its dataset is closed.
class TsDBText : public QLabel, public TZtDBKontrol {
    Q_OBJECT
    Q_PROPERTY(db::DataSource* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
public:
    explicit TsDBText(QWidget* parent = nullptr);
};

// Checked when the field is true (Boolean) or its text is one of ValueChecked ("a;b").
class TsDBCheckBox : public QCheckBox, public TZtDBKontrol {
    Q_OBJECT
    Q_PROPERTY(db::DataSource* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
    Q_PROPERTY(QString ValueChecked MEMBER ValueChecked)
    Q_PROPERTY(QString ValueUnchecked MEMBER ValueUnchecked)
public:
    explicit TsDBCheckBox(QWidget* parent = nullptr);
    QString ValueChecked = QStringLiteral("True");
    QString ValueUnchecked = QStringLiteral("False");
    void DoExit();
    // The value shown again from the field.
    void DataChange();

protected:
    void nextCheckState() override;
    void focusOutEvent(QFocusEvent* e) override;
};

// A date "dd.mm.yyyy" with a calendar drop-down. A partly typed date is
// completed from today (day only: this month and year; day and month: this
// year; a two-digit year in 1950..2049) when the focus leaves; an impossible
// date keeps the focus.
class TsDBDateEdit : public QLineEdit, public TZtDBKontrol {
    Q_OBJECT
    Q_PROPERTY(db::DataSource* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
public:
    explicit TsDBDateEdit(QWidget* parent = nullptr);
    bool ReadOnly() const { return FDataLink.readOnly(); }
    void SetReadOnly(bool on) { FDataLink.setReadOnly(on); }
    // Null when the text holds no date.
    QDate Date() const;
    void SetDate(const QDate& d);
    // Completes a partial date; false when the text is no possible date (it stays).
    bool TarihTamamla();
    bool CalendarOpen() const;
    void DropDown();
    TZtPopupForm* Calendar() const { return popup_; }
    // Completion, then the record update; an impossible date raises db::Error.
    virtual void DoExit();
    // Today, for the completion; tests replace it.
    static std::function<QDate()> Bugun;

protected:
    virtual void DataChange();
    virtual void UpdateData();
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    TZtPopupForm* popup_ = nullptr;
    QCalendarWidget* calendar_ = nullptr;
};
