#pragma once
// What the label lists of the card lists share: rows copied from the list
// into the label table, their removal, printing through a barcode printer's
// PRN template ("[FIELD]" or, with a split length, "[FIELD-1]" to
// "[FIELD-9]"), saved as "TEMP/temp.prn" and sent to the printer as it is,
// and labels of a label design printed on the report engine's label sheet.
#include <QString>
#include <functional>

class QMenu;
class QToolButton;
class QWidget;
namespace db { class DataSet; class MemDataSet; }
namespace rapor { class Tprn_etiketF; }

namespace etiket {

// ">" and ">>": asks "Kaç Adet" and appends that many copies of the current
// row (Hepsi: of every row) of Liste, each followed by Kopyalaninca when
// given (the copy current); false when cancelled or refused.
bool Ekle(const QString& Baslik, db::DataSet& Liste, db::DataSet& Etiketler, bool Hepsi,
          const std::function<void()>& Kopyalaninca = {});
// "<" the current label; "<<" every label once Sor says yes.
void Cikar(db::MemDataSet& Etiketler, bool Hepsi, const std::function<bool()>& Sor);
// The template filled with the labels: each label fills the first open
// placeholder of each field in the last copy; a new copy begins when that
// copy has none left. Values are never searched for placeholders.
QString PrnMetni(const QString& Sablon, db::DataSet& Etiketler, int Bolme);
// Checks the printer, the template and the labels (each with its message),
// then writes and sends the file; false after a message or a spooler error.
bool PrnYazdir(const QString& Yazici, const QString& SablonDosyasi, db::DataSet& Etiketler, int Bolme);

// The drop-down of a list's label button: "Yazdır", "Önizleme Yap", "Listeden
// Seç", "Ayarlar", each the report choice on the settings folder's
// <Ad>OZR.ini with labels of Kaynak ("DB" or "SERI"); the list's custom-print
// flag OzelYazdirma is cleared first and Kaynak after the call.
QMenu* SecimMenusu(QWidget* Sahip, const QString& Ad, const QString& Kaynak, bool& OzelYazdirma);

// Labels of a design on the label sheet the report choice holds for the run
// (one of its own when called without it): reads the design (nothing more when it cannot), runs Kontrol
// (false stops), asks "Kaçıncı etiketten başlanacak?", then empties Etiketler,
// appends one blank row (BAS true) per skipped position and the labels: every
// row of Liste, or (Seri) the current row as many times as the design asks;
// prints or previews them. False when nothing was printed.
bool ListeEtiketleri(const QString& Dosya, bool Yazdir, const QString& Baslik, db::DataSet& Liste,
                     db::MemDataSet& Etiketler, bool Seri, const std::function<bool()>& Kontrol = {});
// The label panel's report button: its drop-down "Yazdır", "Önizleme Yap",
// "Listeden Seç", "Ayarlar" works through the main window's report component
// on the report list file Liste of the settings folder (by default the
// program's "DefDizayn/" Varsayilan), the report's data VeriAdi being
// Etiketler meanwhile. Off without the report component.
void RaporDugmesiKur(QToolButton* Dugme, const QString& Liste, const QString& Varsayilan, const QString& VeriAdi,
                     db::MemDataSet& Etiketler);
// One item of that drop-down (0 print, 1 preview, 2 and 3 the list editor).
// Print and preview ask "Kaçıncı etiketten başlanacak": an answer n of at
// least 1 puts n - 1 blank labels (BAS true) before the first in place of
// those there were; any other answer is refused with a message and leaves
// the labels; then, also when cancelled, the design is printed or previewed.
void RaporEtiketleri(int Secim, const QString& Baslik, const QString& Liste, const QString& Varsayilan,
                     const QString& VeriAdi, db::MemDataSet& Etiketler);
// The start position asked with Soru: 0 when cancelled or not a number (after
// Hata's message), else the answer.
int BaslangicSor(const QString& Baslik, const char* Soru, const char* Hata);

} // namespace etiket
