#pragma once
// Registers the cash, currency and cheque forms with the main menu's
// registry, the currency forms' openers and the open-form registry of the
// exception handler (at start-up).
void FinansFormlariniKaydet();
