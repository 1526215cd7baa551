#pragma once
// The import of current-account cards from one sheet of a workbook file
// (.xls, .xlsx, .ods): for each row the card is created or updated, its
// missing group and sub-group made, and its opening balances posted as
// "Devir" movements, all through the data module's rules. A row's card,
// groups and balances are written together or not at all; a failed row is
// named in the error list and the next row follows.
#include "accounts/forms/ExcelAktarimU.h"

class QGroupBox;

class TK_ExcelCariF : public TExcelAktarimF {
    Q_OBJECT
public:
    explicit TK_ExcelCariF(QWidget* owner = nullptr);
    ~TK_ExcelCariF() override;

    QComboBox*& ComboCRKODU = KodCombo;
    QRadioButton *&RadioCRMEVCUTGuncelle = MevcutGuncelle, *&RadioCRMEVCUTYok = MevcutYok, *&RadioCRYOKEkle = YokEkle,
                 *&RadioCRYOKYok = YokYok;
    QGroupBox* PanelDVZ = nullptr;

    // The column choices complete; false after the message.
    bool AlanKontrol();
    bool ZtWinButton1Click() override;
    // A balance cell's number: a number cell as its number, a text through
    // ImportSheet::DigitsAndCommas; the sign is dropped; 0 when nothing reads.
    static double BakiyeDegeri(const QVariant& Hucre);

private:
    void satirAktar(ImportSheet& Sayfa, int Satir, QStringList& Hatalar);
};
