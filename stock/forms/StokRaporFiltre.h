#pragma once
// The stock criteria the four stock reports share (inventory, valuation,
// in/out, profit and loss): the controls of tab "Filtre 1" and the
// conditions they add on STOK (alias S), in the order of their table, every
// typed value a bound parameter.
#include <QString>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;
class TListeFormF;
class TRadyoGrubu;
namespace liste { class TKosullar; }

struct TStokRaporFiltresi {
    QLineEdit *EditBLSTKODU1 = nullptr, *EditBLSTKODU2 = nullptr, *EditSTOKKODU = nullptr, *EditOZELKODU = nullptr,
              *EditCINSI = nullptr, *EditBIRIMI = nullptr, *EditURETICI = nullptr, *EditMARKA = nullptr,
              *EditMODEL = nullptr;
    QComboBox *ComboGRUBU = nullptr, *ComboALTGRUP = nullptr, *ComboDOVIZ = nullptr, *ComboDEPO = nullptr;
    QWidget *PanelDVZ = nullptr, *PanelDEPO = nullptr;
    // The currency combo is a pick list whose first item, "Varsayılan",
    // is no choice (set before Kur).
    bool VarsayilanDoviz = false;
    // The producer, brand and model edits; the warehouse as a condition of
    // its own (off: the list passes it another way). Set before Kur.
    bool UreticiMarkaModel = true, DepoKosulu = true;
    const char* GrupAdi = "ComboGRUBU";
    // The controls on the tab, in their order (the warehouse panel on
    // DepoSekme when given); the currency and warehouse panels follow the
    // settings.
    void Kur(TListeFormF& Form, QWidget* Sekme, QWidget* DepoSekme = nullptr);
    // Fills the currency and warehouse combos (or hides their panels).
    void Doldur();
    void Kosullar(liste::TKosullar& K) const;
};

// The box "KPB ve Döviz hareketleri toplamlarını ayır" in its group
// GroupDVZ, as one row of the tab.
QCheckBox* AyirmaKutusu(QWidget* Sekme, QWidget*& Grup);

// An edit with its search button (name Buton, hint Ipucu) as one widget of a
// row; the button runs Ara at the event boundary.
QWidget* AramaliEdit(QWidget* Sekme, QLineEdit* Edit, const char* Buton, const char* Ipucu, std::function<void()> Ara);

// The radio " Envanter Ürün Fiyatı " of the inventory reports: the four
// purchase prices and the five statistics of the year's purchases, the
// first chosen.
TRadyoGrubu* FiyatRadyosu(TListeFormF& Form, QWidget* Sekme);
