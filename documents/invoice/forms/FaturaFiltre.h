#pragma once
// The filter controls the invoice reports share (movements, profit per
// invoice, profit per line): the header criteria of tab "Filtre1", the date
// and amount ranges, and the line criteria of tab "Hareketler", each with
// the conditions it adds in the order of its table.
#include <QColor>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;
class TJvCalcEdit;
class TListeFormF;
class TZtMemoryData;
class TsDBDateEdit;
namespace db { class DataSet; }
namespace liste { class TKosullar; }

// Header criteria on FATURA (alias F).
struct TFaturaBaslikFiltresi {
    QLineEdit *EditBLFTKODU1 = nullptr, *EditBLFTKODU2 = nullptr, *EditCARIKODU = nullptr, *EditCARIKODU2 = nullptr,
              *EditUNVAN = nullptr,
              *EditIL = nullptr, *EditILCE = nullptr, *EditOZELKODU = nullptr, *EditFATNO1 = nullptr,
              *EditFATNO2 = nullptr, *EditKDV = nullptr;
    QComboBox *ComboGRUBU = nullptr, *ComboCRGR = nullptr, *ComboCRALTGR = nullptr, *ComboDOVIZ = nullptr;
    QLabel* LabelDOVIZ = nullptr;
    QToolButton* SpeedButtonCARI2 = nullptr;  // the account search for the upper bound
    // CariAraligi: the account code is a range ("ile" ... "arası"); what
    // comes into the first edit is copied into the second, and a search
    // button beside the second fills it (off without the account search).
    void Kur(TListeFormF& Form, QWidget* Sekme, bool CariAraligi = false);
    void Kosullar(liste::TKosullar& K) const;
    // Fills the invoice groups, and the currencies when currency use is on.
    void Doldur();
};

// Date range and the amount ranges of FATURA.
struct TFaturaAralik {
    TsDBDateEdit *DateTARIHI1 = nullptr, *DateTARIHI2 = nullptr;
    TJvCalcEdit *RxCalcKPB1 = nullptr, *RxCalcKPB2 = nullptr, *RxCalcDVZ1 = nullptr, *RxCalcDVZ2 = nullptr;
    QWidget* GroupBoxDVZ = nullptr;
    void Kur(TListeFormF& Form, QWidget* Sekme);
    void TarihKosulu(liste::TKosullar& K) const;
    void TutarKosullari(liste::TKosullar& K) const;
};

// Line criteria on FATURAHR (alias FH); OzelKodu adds "Özel Kodu" of the line.
struct TFaturaSatirFiltresi {
    QLineEdit *EditBLSTKODU1 = nullptr, *EditBLSTKODU2 = nullptr, *EditSTOKKODU = nullptr, *EditBARKOD = nullptr,
              *EditCINSI = nullptr, *EditHROZKODU = nullptr;
    QComboBox *ComboGRUP = nullptr, *ComboALTGRUP = nullptr;
    void Kur(TListeFormF& Form, QWidget* Sekme, bool OzelKodu);
    void Kosullar(liste::TKosullar& K, const QString& Alias = QStringLiteral("FH")) const;
};

// The movements reports' sums of the matching lines per money: each row of
// Q (DVZ_HSISLE_ST, DVZBRM, MIKTAR, KPB, DVZ) goes, while currency use is
// on, to its currency's row when kept in a currency with a line currency,
// else to the local-money row (AYAR.PARA_SIMGE), which stands first; Alt
// holds HESAP, MIKTAR, TOPLAM and TOPLAM_STR. Q is read to its end.
void HareketToplamlari(db::DataSet& Q, TZtMemoryData& Alt);
// TOPLAM_STR of every totals row in the local-money or foreign-money format.
void ToplamMetinleri(TZtMemoryData& Alt);
// Adds the four fields of the movements reports' totals table.
void ToplamAlanlari(TZtMemoryData& Alt);

// "Satış Faturası" ... for FATDURUM 0..5; empty for any other value.
QString FatDurumMetni(int FatDurum);
// The row colour of an invoice of that kind in the lists (invalid: none).
QColor FatDurumRengi(int FatDurum);
