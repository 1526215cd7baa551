#pragma once
// The program's folders, each with a trailing "/". The program folder is the
// folder of the program file, or the folder named by LUMORA_HOME.
#include <QString>

QString UygulamaDizini();   // program folder; created when missing
QString VeriDizini();       // UygulamaDizini + "Data/"; created when missing
QString VeriIniDizini();    // UygulamaDizini + "Data/Ini/"; created when missing
QString OrtakVeriDizini();  // program folder + "CommonData/"; not created

#include "core/util/DosyaBul.h"
