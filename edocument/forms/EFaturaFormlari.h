#pragma once
// Registers the e-document forms with the main menu and the error reactions.
void EFaturaFormlariniKaydet();
