#pragma once
// The import of current-account cards from one sheet of a workbook file
// (.xls, .xlsx, .ods): for each row the card is created or updated, its
// missing group and sub-group made, and its opening balances posted as
// "Devir" movements, all through the data module's rules. A row's card,
// groups and balances are written together or not at all; a failed row is
// named in the error list and the next row follows.
#include "ui/forms/ZtFormBaseU.h"

#include <QList>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class ImportSheet;

class TK_ExcelCariF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_ExcelCariF(QWidget* owner = nullptr);
    ~TK_ExcelCariF() override;

    // A field: its check box and column combo (Kolon combo named "Combo" + the stem).
    struct Eslesme {
        QString Kok, Baslik;
        QCheckBox* Check = nullptr;
        QComboBox* Combo = nullptr;
    };
    QLineEdit* FilenameEdit1 = nullptr;
    QPushButton* DosyaSec = nullptr;
    QSpinBox* SpinCLSY = nullptr;
    QCheckBox* CheckBASLIK = nullptr;
    QComboBox* ComboCRKODU = nullptr;
    QRadioButton *RadioCRMEVCUTGuncelle = nullptr, *RadioCRMEVCUTYok = nullptr, *RadioCRYOKEkle = nullptr,
                 *RadioCRYOKYok = nullptr;
    QGroupBox* PanelDVZ = nullptr;
    QPushButton* ZtWinButton1 = nullptr;  // "Bilgileri Aktar"
    QProgressBar* Gosterge = nullptr;
    QList<Eslesme> Alanlar;  // in the order of the checks

    // The field of that stem ("UNVAN", "DEVBRC", "D1ALC" ...).
    Eslesme& Alan(const char* Kok);
    // The column choices complete; false after the message.
    bool AlanKontrol();
    // The run; false when a check stopped it.
    bool ZtWinButton1Click();
    // A balance cell's number: a number cell as its number, a text reduced
    // to its digits and commas and read with the comma as decimal separator;
    // the sign is dropped; 0 when nothing reads.
    static double StringConvertFloat(const QString& Value);
    static double BakiyeDegeri(const QVariant& Hucre);
    // The file dialog's filters.
    static QStringList DosyaFiltreleri();

private:
    void satirAktar(ImportSheet& Sayfa, int Satir, QStringList& Hatalar);
    int kolon(const Eslesme& e) const;
    bool secili(const char* Kok);
    int mevcut_ = 0, yok_ = 0;
};
