#pragma once
// The main program's registrations: the module data modules, the forms the
// menu opens, the lists of the selections and the filter form.
void LumoraKayitlari();
