#pragma once
// The filter controls as the list-form settings of the general component see
// them (their kinds and published values), and the custom filter boxes.
#include "core/general/ZtFiltreAyar.h"

class TZtFiltreAyarA : public IZtFiltreAyar {
public:
    TZtFiltreTuru Turu(const QObject* Control) const override;
    QVariant Oku(const QObject* Control, TZtFiltreDeger Deger) const override;
    bool Yaz(QObject* Control, TZtFiltreDeger Deger, const QVariant& Value) override;
    // A group box ("Tag" 1111) with the controls of the column's type, appended
    // to the scroll box's contents; the first control carries "Tag" 1112.
    void OzelFiltreCreate(TZtGenelCmp& Genel, const QString& GoruntuAdi, const QString& FieldName,
                          db::FieldType FieldTyp, QWidget* ParentC, const TKeyPressEvent& KeyPress,
                          const QString& FiltreGrubu) override;
};

// Makes the filter controls known to the general component (once, at start-up).
void RegisterFiltreAyar();
