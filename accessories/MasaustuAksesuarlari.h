#pragma once
// Registers the main window's desk accessories (notes, tools menu,
// calculator, notification popups, about box) and the desk tool forms.
void MasaustuAksesuarlariniKaydet();
