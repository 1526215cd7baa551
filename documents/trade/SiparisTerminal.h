#pragma once
// Orders written by handheld terminals: the order files ("*.Txt", one order
// each, tab-separated) and the export file form.dat (comma-separated, one
// line per order line) in the exchange folder, turned into received orders
// through the order data module. The files are an interface shared with the
// terminal software: CR LF lines, Windows-1254 unless a byte-order mark says
// UTF-8, numbers in the system locale.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace terminal {

// "El_Terminali/Siparis" below the data folder.
QString SiparisDizini();

// The tab-separated reading: the text up to the next tab, the tab consumed;
// with no tab after it the field is empty and one character is skipped.
QString Alan(const QString& Satir, int& Konum);
// A lenient number: digits stay, "," and "." become the decimal point, the
// rest goes; 0 when that is no number (empty, two separators).
double StrToNumeric(const QString& Metin);
// A number in the system locale; none for an empty text; throws db::Error
// naming Ne and the text when it is no number.
std::optional<double> Sayi(const QString& Metin, const QString& Ne);

// form.dat into "Terminal_<n>.txt" order files, n its line number from 0
// (replaced); form.dat stays. Nothing without form.dat.
void FormDatCevir(const QString& Dizin);

struct SiparisDosyasi {
    QString Yol, CariKodu, Unvani, PazKodu, PazAdi;
    double PazBlKodu = 0;
    std::optional<double> IskYuzde;
    bool CariIndirim = false, KdvDahil = false;
};
// The order files of the folder and its subfolders (form.dat converted
// first), sorted by path, whose customer exists; a missing salesperson is
// asked about. A line-1 percent that is no number stops the listing with a
// message naming file and value (empty list).
QList<SiparisDosyasi> ListeAl(const QString& Dizin);

// The file saved as a new received order in one transaction; then the file
// is removed (a file that cannot be removed is named, the order kept). The
// lines whose stock is missing are skipped and returned as "file, line, code"
// texts. Throws on any failure, with the half-built order given up.
QStringList SiparisAktar(const SiparisDosyasi& Dosya);

} // namespace terminal
