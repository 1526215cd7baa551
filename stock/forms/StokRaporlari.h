#pragma once
// Registers the stock reports with the main menu's registry and the error
// handler's form registry. Once at start-up.
void StokRaporlariKaydet();
