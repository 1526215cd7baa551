#pragma once
// Warehouse, group and sub-group names into combo boxes and grid pick
// lists, for the forms of every module (the program settings' warehouse
// list among them). Each clears its target first; a plain combo gets a
// single blank first, so that a filter can be left empty; a data-aware
// combo gets none.
#include <QString>

class QComboBox;
class TZTRXDBGrid;

void DepoComboYukle(QComboBox& Combo);
void DepoPickListYukle(TZTRXDBGrid& Grid, int Kolon);
void StokGrupComboYukle(QComboBox& Combo);
void StokAltGrupComboYukle(QComboBox& Combo, const QString& GrupAdi);
// Registers the warehouse list of the program settings form (at start-up).
void StokListeleriniKaydet();
