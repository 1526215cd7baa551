#pragma once
// Registers the invoice entry form with the main menu's form registry and
// with the exception handler's open-form registry (a deadlock cancels the
// open invoice and closes the form).
void FaturaFormlariniKaydet();
