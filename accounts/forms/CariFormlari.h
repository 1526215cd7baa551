#pragma once
// What the current-account forms share: the search pick, the load of an
// account by key, the card opened under the card right, the hidden movement
// entry shown again, and their registration with the main window.

namespace carif {

// Shows the account search modally (freed afterwards); the pick is in
// SecilenCariBlKodu / SecilenCariKodu.
void CariAra();
// Loads the account into D_Cari->Cari_Ds by its key (a 64-bit parameter);
// false when there is none.
bool CariYukle(double BlCrKodu);
// Opens the card of the account current in Cari_Ds, whoever opens it: the
// menu's one card-right check first (refused: its message and no card).
// False when refused.
bool CariKartiAc(bool YeniKayit = false);
// Shows the movement entry form the start-up keeps hidden (made now when
// it is not made yet).
void CariHrkGoster();

} // namespace carif

// Registers the account forms by class name with the main menu, the hidden
// movement entry with the deferred start-up, and the kind-list fillers.
void CariFormlariniKaydet();
