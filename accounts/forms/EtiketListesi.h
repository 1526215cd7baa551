#pragma once
// What the label lists of the card lists share: rows copied from the list
// into the label table, their removal, and printing through a barcode
// printer's PRN template ("[FIELD]" or, with a split length, "[FIELD-1]" to
// "[FIELD-9]"), saved as "TEMP/temp.prn" and sent to the printer as it is.
#include <QString>
#include <functional>

namespace db { class DataSet; class MemDataSet; }

namespace etiket {

// ">" and ">>": asks "Kaç Adet" and appends that many copies of the current
// row (Hepsi: of every row) of Liste; false when cancelled or refused.
bool Ekle(const QString& Baslik, db::DataSet& Liste, db::DataSet& Etiketler, bool Hepsi);
// "<" the current label; "<<" every label once Sor says yes.
void Cikar(db::MemDataSet& Etiketler, bool Hepsi, const std::function<bool()>& Sor);
// The template filled with the labels: each label fills the first open
// placeholder of each field in the last copy; a new copy begins when that
// copy has none left. Values are never searched for placeholders.
QString PrnMetni(const QString& Sablon, db::DataSet& Etiketler, int Bolme);
// Checks the printer, the template and the labels (each with its message),
// then writes and sends the file; false after a message or a spooler error.
bool PrnYazdir(const QString& Yazici, const QString& SablonDosyasi, db::DataSet& Etiketler, int Bolme);

} // namespace etiket
