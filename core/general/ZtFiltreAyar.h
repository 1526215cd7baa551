#pragma once
// What the list-form settings need of the filter controls, which this folder
// cannot see: a control's kind, its published values by name, and the making
// of a custom filter box. The filter library registers the one implementation
// at start-up (SetZtFiltreAyar); without it no control is a filter control.
#include "core/general/ZtGenel.h"

#include <QVariant>

enum class TZtFiltreTuru {
    Yok, Edit, BtnEdit, LangEdit, ComboBox, LangCombo, RadioGroup, CheckBox, DateEdit, CalcEdit, TimeEdit
};

// Published values; Oku gives an invalid QVariant when the control has none.
enum class TZtFiltreDeger {
    F_Customized,   // bool
    F_FieldName,    // QString
    F_FilterType,   // int: the position in the control's filter-type enumeration
    F_Ayirac,       // QChar, null for none
    ItemIndex,      // int: the chosen button of a radio group
    F_DefaultIndex, // int: a radio group's cleared button
    F_ItemIndex,    // int: a value combo's cleared item
    CheckedValue,   // QString: a check-list edit's checked values
    CheckValues,    // QStringList: a check-list edit's values
    Date,           // QDate: a date edit's date, null for none
};

class IZtFiltreAyar {
public:
    virtual ~IZtFiltreAyar() = default;
    virtual TZtFiltreTuru Turu(const QObject* Control) const = 0;
    virtual QVariant Oku(const QObject* Control, TZtFiltreDeger Deger) const = 0;
    // False when the control has no such value.
    virtual bool Yaz(QObject* Control, TZtFiltreDeger Deger, const QVariant& Value) = 0;
    // The controls of one custom filter box (see TZtGenelCmp::FFormOzelFiltreCreate).
    virtual void OzelFiltreCreate(TZtGenelCmp& Genel, const QString& GoruntuAdi, const QString& FieldName,
                                  db::FieldType FieldTyp, QWidget* ParentC, const TKeyPressEvent& KeyPress,
                                  const QString& FiltreGrubu) = 0;
};

IZtFiltreAyar* ZtFiltreAyar();
void SetZtFiltreAyar(IZtFiltreAyar* Impl);
