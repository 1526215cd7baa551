#pragma once
// The line grid of a document form: what leaving a column or the grid does
// with a typed stock code or barcode (an electronic-scale barcode too), the
// questions and the new card of an unknown code, the Enter table, the keys
// of the pick-list columns, the ellipsis buttons, the warehouse toggle and
// the default warehouse. The document gives its lines and its own steps.
#include <QObject>
#include <QString>
#include <functional>

class QKeyEvent;
class TZTRXDBGrid;
namespace db { class DataSet; }

namespace belgef {

// An electronic-scale barcode: the product part and the weight in kilograms.
struct TTeraziBarkodu {
    QString Barkod;
    double Miktar = 0;
};
// Splits Metin after its first StKoduUzunlugu positions; the GramajUzunlugu
// positions that follow are grams (a part that is no whole number weighs 0).
TTeraziBarkodu TeraziBarkoduCoz(const QString& Metin, int StKoduUzunlugu, int GramajUzunlugu);

// A key that types into a cell (not Tab, Esc or a Ctrl chord): what the
// pick-list columns swallow.
bool HucreyeYazar(const QKeyEvent& e);
// Enter without modifiers (the keypad's too).
bool DuzEnter(const QKeyEvent& e);

// The pick lists of a line grid: the currency symbols in DVZBRM while
// currencies are used, the warehouse names in DEPOADI while warehouses are;
// such a column takes its value from the list only.
void SecimListeleriniDoldur(TZTRXDBGrid& Grid);

// Positions D_Stok->Stok_Ds on the card whose Kolon ("STOKKODU" or
// "BARKODU") is Metin in Turkish capitals, the text a bound value; false
// when there is none.
bool StokBul(const char* Kolon, const QString& Metin);
// The statement StokBul runs (its parameter K).
QString StokBulSQL(const char* Kolon);
// Positions D_Stok->Stok_Ds on the card of that key; false when there is none.
bool StokYukle(double BLSTKODU);

struct TBelgeSatirAyari {
    db::DataSet* Satirlar = nullptr;
    // The current line's code as it was when the line or the code column became current.
    QString* EskiStokKodu = nullptr;
    // Fills the current line from the card D_Stok->Stok_Ds stands on.
    std::function<void()> StokDoldur;
    // The document's totals.
    std::function<void()> Topla;
    // The document form's handlers react (cleared while a card is open over it).
    std::function<void(bool)> FormAktif;
    // Deletes the current line without the delete question.
    std::function<void()> SormadanSil;
    // The merge of a stock into a line that holds it (barcode, quantity, merge
    // on); true when it merged. Unset: nothing merges.
    std::function<bool(const QString& Barkod, double Miktar, bool Birlestir)> Birlestir;
    // The field Enter moves to from that one; empty: the column's exit step, then Tab.
    std::function<QString(const QString& Kolon)> EnterHedefi;
    // Quick barcode entry on Enter in that column: the exit step, then, with
    // the line posted and a barcode on it, Down opens the next line. Unset: off.
    std::function<bool(const QString& Kolon)> HizliGiris;
    // The column quick entry selects instead of opening the next line; empty: Down.
    std::function<QString()> HizliHedef;
    // The quantity prefix of a scanned barcode ("5*869..."): takes it off the
    // barcode and gives the factor (1 without one). Unset: none.
    std::function<double(QString& Barkod)> Carpan;
    // Up in that column gives up the line being typed and selects the last
    // line's quantity (to correct the last scan). Unset: off.
    std::function<bool(const QString& Kolon)> SonSatiraDon;
    // The current line keeps a code without a card, unasked. Unset: none does.
    std::function<bool()> KartsizKod;
    // The ellipsis button of a column other than DEPOKUL2; the line is in edit.
    std::function<void(const QString& Kolon)> Dugme;
};

class TBelgeSatirGridi : public QObject {
public:
    // Takes the grid's entry events; the grid adds rows by Down and Insert.
    TBelgeSatirGridi(TZTRXDBGrid* Grid, TBelgeSatirAyari Ayar);

    // ColEnter: entering STOKKODU remembers the line's code.
    void KolonGiris();
    // ColExit: the warehouse text, the barcode and the code of the line being typed.
    void KolonCikis();
    // Exit: the same for the code, without the barcode and the merge.
    void GridCikis();
    // KeyPress: the Enter table and the pick-list columns; true when handled.
    bool TusBasildi(QKeyEvent& e);
    // The ellipsis button: DEPOKUL2 toggles the line's warehouse, others go to Dugme.
    void DugmeTiklandi();
    // A typed barcode (Barkod) or code with no card: the question, the rights,
    // the new card; false when the line was given up or the user declined.
    bool HrStokKontrol(bool Barkod, const QString& Kod);
    // The default warehouse to every line that uses a warehouse.
    void VarsayilanDepoAktar(const QString& Depo);

    TZTRXDBGrid* Grid() const { return grid_; }

private:
    db::DataSet& l() const { return *ayar_.Satirlar; }
    bool duzenleniyor() const;
    // The line from the card found, through the merge when Birlestirme is set.
    void doldur(bool Birlestirme, const QString& Barkod, double Miktar);
    // Yes to a new card: the rights, the card with the typed text, then the
    // card looked up again; false when the line was given up.
    bool kartTanimla(const char* Kolon, const QString& Metin, bool& Bulundu);
    // The code of the line changed: looked up, or the unknown-code question.
    void kodDegisti(bool Birlestirme, const QString& Barkod, double Miktar, const std::function<void()>& Tekrar);
    TZTRXDBGrid* grid_;
    TBelgeSatirAyari ayar_;
};

} // namespace belgef
