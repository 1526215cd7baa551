#pragma once
// Registers the EDM services with the SOAP runtime at program start: the
// e-invoice service the adapter calls, and the e-despatch and
// e-producer-receipt services that are described but never called.
void EdmServisleriniKaydet();
