#pragma once
// Registers the usage counters, their upload, the settings download and the
// news components with the main window.
void CevrimiciServisleriKaydet();
