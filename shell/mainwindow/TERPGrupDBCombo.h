#pragma once
// The group combo: a data-aware combo that fills itself, when entered, from
// the hidden general form's group lists of its module, at its level (top,
// intermediate under its top combo, sub-group under both).
#include "ui/controls/ZtDBControls.h"

#include <QPointer>
#include <QString>

enum TTERPGrupType { gtUst, gtAra, gtAlt };

class TTERPGrupDBComboBase;

class TTERPGrupProp {
public:
    explicit TTERPGrupProp(TTERPGrupDBComboBase* Owner) : FOwner(Owner) {}

    QString ModulKodu() const { return FModulKodu; }
    void SetModulKodu(const QString& v);
    TTERPGrupType GrupTipi() const { return FGrupTipi; }
    void SetGrupTipi(TTERPGrupType v) { FGrupTipi = v; }
    TTERPGrupDBComboBase* UstGrup() const { return FUstGrup; }
    void SetUstGrup(TTERPGrupDBComboBase* v) { FUstGrup = v; }
    TTERPGrupDBComboBase* AraGrup() const { return FAraGrup; }
    void SetAraGrup(TTERPGrupDBComboBase* v);
    TTERPGrupDBComboBase* AltGrup() const { return FAltGrup; }
    void SetAltGrup(TTERPGrupDBComboBase* v);

private:
    // The linked combos take this one's module and their own levels.
    void baglantilar();
    TTERPGrupDBComboBase* FOwner;
    QString FModulKodu;
    TTERPGrupType FGrupTipi = gtUst;
    // a linked combo that goes away leaves its link empty
    QPointer<TTERPGrupDBComboBase> FUstGrup, FAraGrup, FAltGrup;
};

class TTERPGrupDBComboBase : public TsDBComboBox {
public:
    explicit TTERPGrupDBComboBase(QWidget* parent = nullptr) : TsDBComboBox(parent), FGrupOzellik(this) {}

protected:
    void focusInEvent(QFocusEvent* e) override;
    TTERPGrupProp FGrupOzellik;
    friend class TTERPGrupProp;
};

class TTERPGrupDBCombo : public TTERPGrupDBComboBase {
public:
    using TTERPGrupDBComboBase::TTERPGrupDBComboBase;
    TTERPGrupProp& GrupOzellik() { return FGrupOzellik; }
};
