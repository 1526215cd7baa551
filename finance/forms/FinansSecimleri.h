#pragma once
// The pick lists of cash desks, cash-movement groups and bank accounts that
// the movement forms and the settings form fill. A plain combo box gets a
// blank first item; a data-aware one does not.
#include <QString>

class QComboBox;
class TZTRXDBGrid;

// KASA.KASA_ADI in name order.
void ComboKasaAktar(QComboBox& Combo);
// The desks into the pick list of a grid column (no blank, no order); Kasa_Ds stays open.
void GridKasaAktar(TZTRXDBGrid& Grid, int Kolon);
// KASAGRUP.GRUP_ADI.
void ComboKasaGrupAktar(QComboBox& Combo);
// The sub-groups of a group (compared in Turkish upper case).
void ComboKasaAltGrupAktar(QComboBox& Combo, const QString& GrupAdi);
// BANKA.BANKA_ADI in name order.
void ComboBankaAktar(QComboBox& Combo);
// The bank accounts into a grid column's pick list; Banka_Ara_Ds stays open.
void GridBankaAktar(TZTRXDBGrid& Grid, int Kolon);
// Registers the cash-desk and bank lists of the program settings form (at start-up).
void FinansListeleriniKaydet();
