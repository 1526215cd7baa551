#pragma once
// The discount controls of a document header: the before-VAT group (the
// current-account, three general, stock and special discounts with their
// rates, totals and the "v" pushes of a header rate to every line) and the
// after-VAT group (the rate, the typed amount in either money and the
// computed amounts), bound to the header's data source, and the rule that
// shows the line grid's discount columns by the switches.
#include <QWidget>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class TJvDBCalcEdit;
class TsDBCheckBox;
class TsDBEdit;
class TsDBText;
class TZTRXDBGrid;
namespace db {
class DataSet;
class DataSource;
} // namespace db

namespace belgef {

struct IskontoPaneliIslemleri {
    std::function<void()> Topla;          // recalculate the totals
    std::function<bool()> DovizKullan;    // a currency document in the full sense
    std::function<bool()> Bekle;          // a conversion is pending: no recalculation now
    std::function<void()> GridAyarla;     // the line grid's discount columns again
    int Sayi = 6;                                    // the first Sayi discounts of Iskontolar (5: no special one)
    const char* AltIskonto = "Fatura Altı İskonto %";  // the after-VAT switch's caption
    const char* ParaAlani = "KPBDVZ_CR";             // "1": the after-VAT amount is typed in local money
};

// The before-VAT discounts in the order of the line calculation.
struct Iskonto {
    const char *Kutu, *Anahtar, *Baslik;  // check box, header switch, caption
    const char *Oran, *SatirOrani;        // header rate, the line's rate column (null: none)
    const char *Toplam, *DvzToplam;       // header totals
    const char *Dugme, *DugmeAdi;         // "v" button and the discount's name in its question
};
extern const Iskonto Iskontolar[6];

class TBelgeIskontoPaneli : public QObject {
    Q_OBJECT
public:
    // The before-VAT group goes into Once, the after-VAT group into Sonra.
    TBelgeIskontoPaneli(QWidget* Once, QWidget* Sonra, db::DataSource* Baslik, db::DataSet* Satirlar,
                        IskontoPaneliIslemleri Islemler);

    QGroupBox *GroupBoxKDVONC = nullptr, *GroupBoxKDVSON = nullptr;
    TsDBCheckBox* Kutular[6] = {};  // null beyond Sayi
    TsDBEdit* Oranlar[4] = {};
    TsDBText *Toplamlar[6] = {}, *DvzToplamlar[6] = {};
    QLabel *LabelSimge[6] = {}, *LabelDvzSimge[6] = {};
    QPushButton* Dugmeler[4] = {};
    QLabel *LabelIskontolar = nullptr, *LabelOranlar = nullptr, *LabelToplamlar = nullptr;
    TsDBCheckBox* DBCheckFAISK = nullptr;
    TsDBEdit* DBEditISKO1 = nullptr;
    QLabel *LabelIskTutari = nullptr, *LabelFaSimge = nullptr, *LabelFaDvzSimge = nullptr;
    TJvDBCalcEdit *RxDBCalcISK = nullptr, *RxDBCalcISKDVZ = nullptr;
    TsDBText *DBTextISKYZ = nullptr, *DBTextISKYZDVZ = nullptr;

    // Arranges the before-VAT group; Tiklanan (0..5, -1 none) is the box
    // whose switch is stored while the header is in edit or insert.
    void DBCheckCRISKClick(int Tiklanan = -1);
    void DBCheckFAISKClick(bool Tiklandi = false);
    // Pushes the header rate of discount i (0..3) to every line.
    void BtnCRISKClick(int i);
    void DBEditISKO1Exit();
    void RxDBCalcISKExit();

private:
    db::DataSet* baslik() const;
    db::DataSet* duzenlenen() const;
    db::DataSource* kaynak_;
    db::DataSet* satirlar_;
    IskontoPaneliIslemleri is_;
};

// The discount columns of a line grid shown by the header's switches, the
// currency ones on a currency document only; a column the user hid stays hidden.
void IskontoGridAyarla(TZTRXDBGrid& Grid, db::DataSet& Baslik, bool Doviz);
// A grid column shown or hidden; shown only when the user has not hidden it.
void kolonGoster(TZTRXDBGrid& Grid, const QString& Alan, bool Goster);

} // namespace belgef
