#pragma once
// Registers the dispatch-note forms (entry form, line serials, serial balances) with the main menu and the exception handler.
void IrsaliyeFormlariniKaydet();
