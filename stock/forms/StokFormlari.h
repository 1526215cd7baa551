#pragma once
// Registers the stock forms with the main menu's registry by class name
// (search, quick lookup, card, movement entry, price picker) and the stock
// card dataset of the existing-card path. Once at start-up.
void StokFormlariKaydet();
