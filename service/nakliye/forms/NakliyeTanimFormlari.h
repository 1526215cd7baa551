#pragma once
// The transport module's definition forms in the menu's registry: the
// driver card, the driver search, the lines and points and the trip card.
void NakliyeTanimFormlariniKaydet();
