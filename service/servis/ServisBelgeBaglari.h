#pragma once
// What the service module gives the document side: the copy tables of a
// slip conversion to the new invoice, and the brand and model lists to the
// serial dialogs of invoice, dispatch-note and order lines.
void ServisBelgeBaglariniKaydet();
