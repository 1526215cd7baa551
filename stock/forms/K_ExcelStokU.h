#pragma once
// The import of stock cards from one sheet of a workbook file (.xls, .xlsx,
// .ods): for each row the card is found by its code, updated or created,
// its missing group and sub-group made, up to two currency price rows and
// an opening carry-over movement written, all through the data module's
// rules. A row's card, groups, prices and carry-over are written together
// or not at all; a failed row is named in the error list and the next row
// follows.
#include "accounts/forms/ExcelAktarimU.h"

class TK_ExcelStokF : public TExcelAktarimF {
    Q_OBJECT
public:
    explicit TK_ExcelStokF(QWidget* owner = nullptr);
    ~TK_ExcelStokF() override;

    QComboBox*& ComboSTKODU = KodCombo;
    QRadioButton *&RadioSTMEVCUTGuncelle = MevcutGuncelle, *&RadioSTMEVCUTYok = MevcutYok, *&RadioSTYOKEkle = YokEkle,
                 *&RadioSTYOKYok = YokYok;
    QGroupBox* PanelDVZ = nullptr;
    QCheckBox* CheckDEPODEVIR = nullptr;  // "Devirleri depoya aktar"

    // The column choices complete; false after the message.
    bool AlanKontrol();
    bool ZtWinButton1Click() override;
    // A number cell as its number, a text through ImportSheet::DigitsAndCommas,
    // rounded to Ondalik decimals; the sign is dropped unless Isaretli (then
    // a text starting with "-" is negative as well).
    static double SayiDegeri(const QVariant& Hucre, int Ondalik, bool Isaretli = false);

private:
    void satirAktar(ImportSheet& Sayfa, int Satir, QStringList& Hatalar);
    void devirDurumu();
};
