#pragma once
// Precisions: the decimal counts of the settings row and the display and
// edit masks built from them, applied to the numeric fields of the module
// data modules.
#include <QString>
#include <functional>

namespace db { class DataSet; }

// Globals of the main window's unit; valid for the company and year opened last.
extern int KpbHassasiyeti, DvzHassasiyeti, KurHassasiyeti, FiyatHassasiyeti, MiktarHassasiyeti,
    Birim2Hassasiyeti;
extern QString KpbDisplayFormat, KpbEditFormat, DvzDisplayFormat, DvzEditFormat, KurDisplayFormat,
    KurEditFormat, FiyatDisplayFormat, FiyatEditFormat, MiktarDisplayFormat, MiktarEditFormat,
    Birim2DisplayFormat, Birim2EditFormat;

namespace hassasiyet {

// ",0." + N zeros + ";-,0." + N zeros, and "0." + N zeros + ";-0." + N zeros.
QString DisplayMask(int n);
QString EditMask(int n);

// Reads the counts from the current row of the settings dataset (AYAR) and
// builds the masks.
void Oku(db::DataSet& ayar);

// Finds a dataset of a data module by the module's and the dataset's names;
// nullptr when that module or dataset does not exist (yet).
using DataSetBul = std::function<db::DataSet*(const QString& module, const QString& dataSet)>;
// Puts the masks into the fields of every dataset of the list that bul finds.
void Uygula(const DataSetBul& bul);
// The masks into the fields one line of the table names: kinds K money,
// D currency, R rate, F unit price, M quantity, B second quantity, each
// followed by ":" and the field names; a second letter d sets the display
// mask only, e the edit mask only, x the display mask for both.
void AlanlaraUygula(db::DataSet& ds, const QString& Tanim);

// The module data modules above the shell tell how their datasets are found
// by name while they exist; Kayitli finds them (nullptr for others).
void ModulKaydet(const QString& module, std::function<db::DataSet*(const QString& dataSet)> bul);
void ModulSil(const QString& module);
db::DataSet* Kayitli(const QString& module, const QString& dataSet);

} // namespace hassasiyet
