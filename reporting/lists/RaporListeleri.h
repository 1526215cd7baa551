#pragma once
// Registers the document lists and reports by class name with the main
// menu's registry and the open-form registry, and gives the list frame the
// account and stock searches and group fillers of their forms. Once at start-up.
void RaporListeleriniKaydet();
