#pragma once
// The barcode exchange file "BARKOD.BRC" for an outside label program: one
// line per listed stock, "barcode|name|" or "barcode|name|price|symbol|",
// Windows-1254, CR LF. Widget-free.
#include <QString>
#include <QStringList>
#include <functional>

namespace db { class DataSet; }

namespace stok {

// The price columns of the export's choice, in the dialog's order:
// "Satış Fiyatı -1" .. "-4", "Alış Fiyatı -1" .. "-4".
extern const char* const BarkodFiyatAlanlari[8];

// The line of the current row. KontrolNo: the stored barcode ends in a check
// digit, which is left out. Fiyat: index into BarkodFiyatAlanlari, -1 for
// none; the price is the field's display text. A "|" or line break in a
// text would split the record: it becomes a blank.
QString BarkodSatiri(db::DataSet& Liste, bool KontrolNo, int Fiyat, const QString& ParaSimge);

// Every row from the first; Adim is told the rows done.
QStringList BarkodSatirlari(db::DataSet& Liste, bool KontrolNo, int Fiyat, const QString& ParaSimge,
                            const std::function<void(int)>& Adim = {});

// Replaces the file with the lines as a whole (the old one stays when the
// write fails); "" on success, else the reason.
QString BarkodDosyasiYaz(const QString& Yol, const QStringList& Satirlar);

} // namespace stok
