/*
 * Declares Qt input widgets that also act as members of a form's filter. Through IZtFiltreUye a
 * form gets SQL text from UyeFiltreKodu and resets the input with UyeTemizle, while
 * IZtFilterService hands out the same condition as criteria. The settings are public fields read
 * at each request, so a change counts from the next request on. Controls with a group field
 * compare it exactly with the requested group, and a mismatch means no condition. The radio group
 * and the check box carry complete conditions and ignore the field name they are given.
 */
#pragma once
// The filter controls of list and report forms. Each knows one column (or a
// fixed condition) and turns its input into " AND ..." conditions for the
// filter group a request names.
#include "core/general/ZtFiltreUye.h"
#include "core/general/ZtGenel.h" // TFiltreDateType
#include "ui/controls/ZtLangEditBase.h"
#include "ui/controls/ZtTimeEdit.h"
#include "ui/filter/ZtFiltre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QPointer>
#include <functional>

class QButtonGroup;
class QLabel;


// A text edit whose input is cut at F_Ayirac and compared with one column, or put into an SQL
// template when F_SQLCode is set. The Qt class must stay first among the bases, because moc needs
// the QObject base there; this holds for the other controls as well.
class TZtFiltreEdit : public TZtBtnEdit, public IZtFilterService, public IZtFiltreUye {
    Q_OBJECT
    Q_PROPERTY(QString F_FiltreGrubu MEMBER F_FiltreGrubu)
    Q_PROPERTY(QString F_Collate MEMBER F_Collate)
public:
    explicit TZtFiltreEdit(QWidget* parent = nullptr);
    QString F_FieldName;
    // ftInteger also limits typing to digits in keyPressEvent.
    TZtFFieldType F_FieldType = FtString;
    TFilterType F_FilterType = ftEsit;
    // Cuts the text into several values; the null character keeps it whole.
    QChar F_Ayirac = QLatin1Char(',');
    bool F_Customized = false;
    // Its caption names the control in refusal messages. The label is not owned, and this plain
    // pointer is not cleared when the label is deleted, so the label must outlive the requests for
    // a condition.
    QLabel* F_Label = nullptr;
    QString F_Collate;
    // When not blank, this template replaces the built comparison, and F_FieldName, F_FilterType
    // and F_UpperType no longer shape the SQL.
    QString F_SQLCode;
    TZTFSQLUpperType F_UpperType = sutVTSART;
    QString F_FiltreGrubu;
    QPointer<TZtFiltreEdit> SyncEdit; // mirrors this edit's text; cleared when it goes
    qint16 DatabaseType = 0;
    static QString About() { return QStringLiteral("s1.03"); }
    QString GetTanim() const override;

    // Throws std::invalid_argument when the typed text is refused. An empty FieldName selects
    // F_FieldName.
    QString GetFilterCode(const QString& FieldName, const QString& FiltreGrubu) const;
    TZtFilterCriteriaPtr GetFilterCodeEx(const QString& FieldName, const QString& FilterGroup) override;
    // The empty name makes GetFilterCode fall back to the control's own column.
    QString UyeFiltreKodu(const QString& g) override { return GetFilterCode({}, g); }
    void UyeTemizle() override { clear(); }

protected:
    // Filters keystrokes only; text set by the program or through SyncEdit does not pass here.
    void keyPressEvent(QKeyEvent* e) override;
private:
    // The template with "%c" and "%v" filled; the typed text has its apostrophes doubled.
    QString templateCode(bool lower) const;
    // The condition's parameters; refuses text the engine would refuse.
    ztfiltre::FilterCondition condition(const QString& FieldName) const;
};

// The text filter edit with its button shown.
class TZtFiltreBtnEdit : public TZtFiltreEdit {
    Q_OBJECT
public:
    explicit TZtFiltreBtnEdit(QWidget* parent = nullptr);
};

// A check-list filter edit: the checked values as an IN, LIKE or equality list.
class TZtFiltreLangEdit : public TZtLangEditBase, public IZtFilterService, public IZtFiltreUye {
    Q_OBJECT
    Q_PROPERTY(QString ZT_FilterGroup MEMBER ZT_FilterGroup)
public:
    explicit TZtFiltreLangEdit(QWidget* parent = nullptr);
    QString ZT_FieldName, ZT_FilterGroup;
    // With nothing checked, filters by all listed values instead of giving no condition.
    bool ZT_FilterAllItems = false;
    QString ZT_FilterDefaultVal; // values checked by default, as ZT_SetCheckedValue takes them
    TZtFiltreLangEditSQLOperator ZT_SQLOperator() const { return op_; }
    TZtFiltreLangEditSQLCompare ZT_SQLCompare() const { return cmp_; }
    void SetZT_SQLOperator(TZtFiltreLangEditSQLOperator v) { op_ = v; }
    // AND together with IN throws std::invalid_argument and keeps the value.
    void SetZT_SQLCompare(TZtFiltreLangEditSQLCompare v);
    QString GetTanim() const override;

    // Throws std::invalid_argument when a checked value is refused. An empty result means a
    // different group, no column or nothing to filter by.
    QString GetFilterCode(const QString& FieldName, const QString& FilterGroup) const;
    TZtFilterCriteriaPtr GetFilterCodeEx(const QString& FieldName, const QString& FilterGroup) override;
    QString UyeFiltreKodu(const QString& g) override { return GetFilterCode({}, g); }
    void UyeTemizle() override { ZT_CheckClearSelection(); }

protected:
    void RestoreDefaultChecks() override;
    void AfterCheckChange() override {}
private:
    // Expects a nonblank column and a comma list of SQL literals, with integers unquoted, and
    // returns a text that begins with " AND ".
    QString fromList(const QString& column, const QString& list) const;
    TZtFiltreLangEditSQLOperator op_ = soprIN;
    TZtFiltreLangEditSQLCompare cmp_ = lngEdCmpOR;
};

class TZtFiltreComboBox : public QComboBox, public IZtFilterService, public IZtFiltreUye {
    Q_OBJECT
    Q_PROPERTY(QString F_FiltreGrubu MEMBER F_FiltreGrubu)
    Q_PROPERTY(QStringList Values MEMBER Values)
    Q_PROPERTY(QString F_Collate MEMBER F_Collate)
public:
    explicit TZtFiltreComboBox(QWidget* parent = nullptr);
    QString F_FieldName;
    TFilterType F_FilterType = ftEsit;
    // Applies to the shown text only; with F_SQLCode set nothing is split.
    QChar F_Ayirac = QLatin1Char(',');
    bool F_Customized = false;
    QLabel* F_Label = nullptr;
    QString F_Collate;
    bool F_SQLCode = false; // the chosen item's value is itself the condition
    // Parallel to the items and read only when F_SQLCode is set; otherwise the item's text is what
    // gets compared.
    QStringList Values;
    TZTFSQLUpperType F_UpperType = sutVTSART;
    QString F_FiltreGrubu;
    static QString About() { return QStringLiteral("s1.03"); }
    static QString GetTanim();

    QString GetFilterCode(const QString& FieldName, const QString& FiltreGrubu) const;
    TZtFilterCriteriaPtr GetFilterCodeEx(const QString& FieldName, const QString& FilterGroup) override;
    QString UyeFiltreKodu(const QString& g) override { return GetFilterCode({}, g); }
    void UyeTemizle() override;
private:
    QString chosenValue() const;
    // Gathers the settings and throws when the current text is refused.
    ztfiltre::FilterCondition condition(const QString& FieldName) const;
};

// A combo box that shows captions and filters by the SQL value behind each one. The values enter
// the condition unquoted and unchecked, so text values must bring their own apostrophes.
class TZtFiltreLangCombo : public QComboBox, public IZtFilterService, public IZtFiltreUye {
    Q_OBJECT
    Q_PROPERTY(QString F_FiltreGrubu MEMBER F_FiltreGrubu)
public:
    explicit TZtFiltreLangCombo(QWidget* parent = nullptr);
    QString F_FieldName;
    TDateFilterType F_FilterType = dftEsit;
    QStringList Values; // SQL literals or comma lists of them, parallel to the items
    QLabel* F_Label = nullptr;
    // The item a reset returns to; a negative number counts as 0.
    int F_ItemIndex = 0;
    QString F_FiltreGrubu;
    static QString About() { return QStringLiteral("s1.02"); }
    static QString GetTanim();

    QString GetValue() const;
    // Selects the item whose entry in Values equals Value exactly, else the one at DefIndex.
    void SetValue(const QString& Value, int DefIndex);
    QString GetFilterCode(const QString& FieldName, const QString& FiltreGrubu) const;
    TZtFilterCriteriaPtr GetFilterCodeEx(const QString& FieldName, const QString& FilterGroup) override;
    QString UyeFiltreKodu(const QString& g) override { return GetFilterCode({}, g); }
    void UyeTemizle() override { setCurrentIndex(F_ItemIndex > 0 ? F_ItemIndex : 0); }
};

// A group of radio buttons, one condition per button.
class TZtFiltreRadioGroup : public QGroupBox, public IZtFilterService, public IZtFiltreUye {
    Q_OBJECT
    Q_PROPERTY(QString F_FiltreGrubu MEMBER F_FiltreGrubu)
public:
    explicit TZtFiltreRadioGroup(QWidget* parent = nullptr);
    // The button a reset selects: -1 clears the selection, and a smaller number leaves it
    // untouched.
    int F_DefaultIndex = -1;
    // One condition per button in caption order, written without a leading AND, which
    // GetFilterCode adds.
    QStringList F_SQLValues;
    QString F_FiltreGrubu;
    static QString About() { return QStringLiteral("s1.01"); }
    static QString GetTanim();

    // Replaces the existing buttons, so the selection is lost and has to be set again afterwards.
    void SetItems(const QStringList& Captions);
    int ItemIndex() const;
    // An index without a button clears the selection.
    void SetItemIndex(int Index);
    QString GetFilterCode(const QString& FiltreGrubu) const;
    TZtFilterCriteriaPtr GetFilterCodeEx(const QString& FieldName, const QString& FilterGroup) override;
    QString UyeFiltreKodu(const QString& g) override { return GetFilterCode(g); }
    void UyeTemizle() override {
        if (F_DefaultIndex >= -1) SetItemIndex(F_DefaultIndex);
    }
private:
    // Child of this widget, which deletes it. It holds the ids that link buttons to F_SQLValues.
    QButtonGroup* group_;
};

// A check box with one condition for each of its two states.
class TZtFiltreCheckBox : public QCheckBox, public IZtFilterService, public IZtFiltreUye {
    Q_OBJECT
    Q_PROPERTY(QString F_FiltreGrubu MEMBER F_FiltreGrubu)
public:
    explicit TZtFiltreCheckBox(QWidget* parent = nullptr);
    bool F_DefaultState = false;
    // The conditions are written without a leading AND; a blank one means that state does not
    // filter.
    QString F_CheckedSQL, F_UnCheckedSQL, F_FiltreGrubu;
    static QString About() { return QStringLiteral("s1.01"); }
    static QString GetTanim();

    QString GetFilterCode(const QString& FiltreGrubu) const;
    TZtFilterCriteriaPtr GetFilterCodeEx(const QString& FieldName, const QString& FilterGroup) override;
    QString UyeFiltreKodu(const QString& g) override { return GetFilterCode(g); }
    void UyeTemizle() override { setChecked(F_DefaultState); }
};

// Declared ahead because the date edit and the time edit point to each other.
class TZtFiltreTimeEdit;

// A date edit; the earliest date stands for "no date".
class TZtFiltreDateEdit : public QDateEdit, public IZtFilterService, public IZtFiltreUye {
    Q_OBJECT
    Q_PROPERTY(QString F_FiltreGrubu MEMBER F_FiltreGrubu)
    Q_PROPERTY(QString F_ZtRaporText MEMBER F_ZtRaporText)
public:
    explicit TZtFiltreDateEdit(QWidget* parent = nullptr);
    QString F_FieldName;
    TDateFilterType F_FilterType = dftEsit;
    bool F_Customized = false;
    // The time joined to the date in one condition. Set F_ZtFltDateEdit of that time edit as well,
    // or it will add a second condition of its own.
    QPointer<TZtFiltreTimeEdit> F_ZtFltTimeEdit;
    QString F_FiltreGrubu;
    // With dtTimeStamp and no time entered, the column is cut to its day before comparing; other
    // types leave the column as it is.
    TFiltreDateType F_FieldType = dtTimeStamp;
    QString F_ZtRaporText; // caption of the value as a report parameter
    // Chooses the day-cutting expression and the separator in the time text.
    qint16 DatabaseType = 0;
    static QString About() { return QStringLiteral("s1.02"); }
    static QString GetTanim();

    // Null when no date is entered.
    QDate Date() const;
    // An invalid date blanks the edit.
    void SetDate(const QDate& d);
    QString GetFilterCode(const QString& FieldName, const QString& FiltreGrubu) const;
    TZtFilterCriteriaPtr GetFilterCodeEx(const QString& FieldName, const QString& FilterGroup) override;
    QString UyeFiltreKodu(const QString& g) override { return GetFilterCode({}, g); }
    void UyeTemizle() override { SetDate({}); }
};

// A time filter edit; the value 1.0 (blank hour) is no time.
class TZtFiltreTimeEdit : public TZtTimeEdit, public IZtFilterService, public IZtFiltreUye {
    Q_OBJECT
    Q_PROPERTY(QString F_FiltreGrubu MEMBER F_FiltreGrubu)
public:
    explicit TZtFiltreTimeEdit(QWidget* parent = nullptr) : TZtTimeEdit(parent) {}
    QString F_FieldName;
    TDateFilterType F_FilterType = dftEsit;
    bool F_Customized = false;
    // While set, this edit gives no condition itself. QPointer turns null when the date edit is
    // destroyed, and the time then filters on its own again.
    QPointer<TZtFiltreDateEdit> F_ZtFltDateEdit;
    QString F_FiltreGrubu;
    TFiltreDateType F_FieldType = dtTimeStamp;
    qint16 DatabaseType = 0;
    static QString About() { return QStringLiteral("s1.02"); }
    static QString GetTanim();

    // The time of day; null when the edit holds no time.
    QTime TimeOfDay() const;
    // Stores the time as a fraction of a day; an invalid time blanks the edit.
    void SetTimeOfDay(const QTime& t);
    QString GetFilterCode(const QString& FieldName, const QString& FiltreGrubu) const;
    TZtFilterCriteriaPtr GetFilterCodeEx(const QString& FieldName, const QString& FilterGroup) override;
    QString UyeFiltreKodu(const QString& g) override { return GetFilterCode({}, g); }
    void UyeTemizle() override { SetTime(1.0); }
};

// A number edit; 0 gives no condition.
class TZtFiltreCalcEdit : public QDoubleSpinBox, public IZtFilterService, public IZtFiltreUye {
    Q_OBJECT
    Q_PROPERTY(QString F_FiltreGrubu MEMBER F_FiltreGrubu)
public:
    explicit TZtFiltreCalcEdit(QWidget* parent = nullptr);
    QString F_FieldName;
    TDateFilterType F_FilterType = dftEsit;
    bool F_Customized = false;
    QString F_FiltreGrubu;
    static QString About() { return QStringLiteral("s1.02"); }
    static QString GetTanim();

    // The null tests work whatever number is entered; the comparisons need one other than 0.
    QString GetFilterCode(const QString& FieldName, const QString& FiltreGrubu) const;
    TZtFilterCriteriaPtr GetFilterCodeEx(const QString& FieldName, const QString& FilterGroup) override;
    QString UyeFiltreKodu(const QString& g) override { return GetFilterCode({}, g); }
    void UyeTemizle() override { setValue(0); }
};

// A member whose condition the form's handler gives.
class TZtFiltreCustom : public QObject, public IZtFiltreUye {
    Q_OBJECT
public:
    explicit TZtFiltreCustom(QObject* parent = nullptr) : QObject(parent) {}
    // Receives the requested group and an empty result to fill. No group is compared beforehand,
    // so the handler has to do that itself, and its text is passed on unchanged, including the
    // leading " AND ".
    std::function<void(const QString& AFiltreGrubu, QString& AResult)> FilterEvent;
    static QString GetTanim();
    QString GetFilterCode(const QString& AFiltreGrubu) const;
    QString UyeFiltreKodu(const QString& g) override { return GetFilterCode(g); }
    // There is no input here to reset; what the handler reads belongs to the form.
    void UyeTemizle() override {}
};

namespace ztfiltre {
// "5.Mar.2024": day, English month abbreviation, year, no leading zeros.
QString DateText(const QDate& d);
// "9.5.0" (DatabaseType 0) or "9:5:0" (1).
QString TimeText(const QTime& t, int DatabaseType);
} // namespace ztfiltre
