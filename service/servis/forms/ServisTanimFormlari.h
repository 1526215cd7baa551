#pragma once
// The service module's definition cards and searches in the menu's registry
// (labour, faults, slip states, products and brands, the labour and fault
// searches, the slip line's serial dialog) and the invoice's labour choice
// of "İşçilik Ekle".
void ServisTanimFormlariniKaydet();
