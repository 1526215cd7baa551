#pragma once
// The account group and sub-group names in a combo's items, for the group
// filters of the card, the search and the lists.
#include <QString>

class QComboBox;

// Every group name in table order; a plain (not data-aware) combo gets a
// blank item " " first.
void CariGrupComboYukle(QComboBox& Combo);
// The sub-group names of Grup (compared in Turkish upper case).
void CariAltGrupComboYukle(QComboBox& Combo, const QString& Grup);
