#pragma once
// The slip criteria the service lists share: the slip, customer and state
// edits, the device information under the captions of the service kind in
// use, and the date and amount ranges, each with the conditions it adds on
// the columns of one table prefix ("SERVIS.") in the order of its tab.
#include <QString>

class QComboBox;
class QLineEdit;
class QToolButton;
class QWidget;
class TJvCalcEdit;
class TListeFormF;
class TsDBDateEdit;
namespace liste { class TKosullar; }

struct TServisFisFiltresi {
    // slip and customer
    QLineEdit *EditBLSVKODU1 = nullptr, *EditBLSVKODU2 = nullptr, *EditCARIKODU = nullptr, *EditUNVAN = nullptr,
              *EditIL = nullptr, *EditILCE = nullptr, *EditSROZELKODU = nullptr, *EditFISNO = nullptr,
              *EditARIZAKODU = nullptr, *EditPERSONEL = nullptr;
    QComboBox *ComboCRGR = nullptr, *ComboCRALTGR = nullptr, *ComboSRGRUBU = nullptr, *ComboFISDURUM = nullptr;
    QToolButton *SpeedButtonAriza = nullptr, *SpeedButtonPersonel = nullptr;
    // device information; the product, brand and model combos start empty
    QComboBox *ComboBILGIS1 = nullptr, *ComboBILGIS2 = nullptr, *ComboBILGIS3 = nullptr;
    QLineEdit *EditBILGIS4 = nullptr, *EditBILGIS5 = nullptr;
    TsDBDateEdit* DateBILGITR1 = nullptr;
    TJvCalcEdit *RxCalcBILGID1 = nullptr, *RxCalcBILGID2 = nullptr;
    // ranges
    TsDBDateEdit *DateGEL1 = nullptr, *DateGEL2 = nullptr, *DateTES1 = nullptr, *DateTES2 = nullptr,
                 *DateGECER1 = nullptr, *DateGECER2 = nullptr;
    TJvCalcEdit *RxCalcKPB1 = nullptr, *RxCalcKPB2 = nullptr;

    void SlipKur(TListeFormF& Form, QWidget* Sekme);
    void CihazKur(TListeFormF& Form, QWidget* Sekme);
    void AralikKur(TListeFormF& Form, QWidget* Sekme);
    // Tab order: slip, device, ranges; Onek the table prefix of the columns.
    void Kosullar(liste::TKosullar& K, const QString& Onek = QStringLiteral("SERVIS.")) const;
    // Service groups, states, products and brands into their combos; the
    // device labels take the captions of the kind in use.
    void Doldur();
    // The device combos emptied (clearing).
    void Temizle();
};

// The models of the brand of exactly that name into the combo; a brand that
// does not exist leaves the combo as it is (false).
bool ComboModelAktar(QComboBox& Combo, const QString& Marka);
