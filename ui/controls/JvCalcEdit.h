#pragma once
// A number edit with a drop-down calculator. The value is kept rounded to
// DecimalPlaces; away from the focus (and while focused with FormatOnEditing)
// the text is the value under DisplayFormat, and ZeroEmpty shows 0 as no text.
#include "core/util/SayiYazi.h"
#include "ui/controls/ZtDBKontrol.h"

#include <QLineEdit>

class TZtPopupForm;

class TJvCalcEdit : public QLineEdit, public yardim::HassasiyetAlici {
    Q_OBJECT
    Q_PROPERTY(double Value READ Value WRITE SetValue)
    Q_PROPERTY(int DecimalPlaces READ DecimalPlaces WRITE SetDecimalPlaces)
    Q_PROPERTY(QString DisplayFormat READ DisplayFormat WRITE SetDisplayFormat)
    Q_PROPERTY(bool ZeroEmpty READ ZeroEmpty WRITE SetZeroEmpty)
    Q_PROPERTY(bool DecimalPlacesAlwaysShown READ DecimalPlacesAlwaysShown WRITE SetDecimalPlacesAlwaysShown)
    Q_PROPERTY(bool FormatOnEditing READ FormatOnEditing WRITE SetFormatOnEditing)
    Q_PROPERTY(bool ShowButton READ ShowButton WRITE SetShowButton)
public:
    explicit TJvCalcEdit(QWidget* parent = nullptr);

    double Value() const { return value_; }
    void SetValue(double v);
    int DecimalPlaces() const { return decimals_; }
    void SetDecimalPlaces(int d);
    QString DisplayFormat() const { return format_; }
    void SetDisplayFormat(const QString& f);
    bool ZeroEmpty() const { return zeroEmpty_; }
    void SetZeroEmpty(bool on);
    bool DecimalPlacesAlwaysShown() const { return alwaysShown_; }
    void SetDecimalPlacesAlwaysShown(bool on);
    bool FormatOnEditing() const { return formatOnEditing_; }
    void SetFormatOnEditing(bool on);
    bool ShowButton() const;
    void SetShowButton(bool on);
    // The text is empty (no value typed).
    bool IsEmpty() const { return empty_; }

    // The text of a value under the edit's settings (display or editing).
    QString FormatValue(double v, bool display) const;
    // The typed text as a number; ok false when it is none.
    static double ParseText(const QString& t, bool* ok);
    void setHassasiyet(int decimalPlaces, const QString& displayFormat) override;

    void DropDown();
    TZtPopupForm* Calculator() const { return popup_; }
    // Reads the text into the value and formats it again; true when the value changed.
    bool Commit();

signals:
    void ValueChanged();
    // The user's entry is taken (the focus left, Enter, or the record was
    // written while the edit had it): Value() holds it, and a data-aware
    // edit's field too, so amounts derived from it may be computed now.
    void ValueEntered();

protected:
    virtual void UserEdited() {}
    // The entry is finished: the text becomes the value (and the field).
    virtual void Exit();
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void showText();
    double value_ = 0;
    bool empty_ = false;

private:
    void calcKey(const QString& k);
    int decimals_ = 2;
    QString format_ = QStringLiteral(",0.##");
    bool zeroEmpty_ = true, alwaysShown_ = false, formatOnEditing_ = false;
    QAction* button_;
    TZtPopupForm* popup_ = nullptr;
    QLineEdit* calcDisplay_ = nullptr;
    double acc_ = 0;
    QChar op_;
    bool fresh_ = true;
};

class TJvDBCalcEdit : public TJvCalcEdit, public TZtDBKontrol {
    Q_OBJECT
    Q_PROPERTY(db::DataSource* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
public:
    explicit TJvDBCalcEdit(QWidget* parent = nullptr);
    void DoExit();

protected:
    void UserEdited() override { FDataLink.modify(); }
    void Exit() override;
    void keyPressEvent(QKeyEvent* e) override;
};
