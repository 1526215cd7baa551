#pragma once
// The transport module's definition forms in the menu's registry: the
// driver card, the driver search and the lines and points.
void NakliyeTanimFormlariniKaydet();
