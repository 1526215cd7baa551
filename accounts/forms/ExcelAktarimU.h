#pragma once
// What the card imports from a workbook sheet share: the file, sheet and
// header-row inputs, the fields as check box and column combo ("A" to
// "AZ"), the checks before a run, the run over the data rows with its
// progress bar (the form disabled meanwhile, a row's failure a line of the
// error list, shown in the message form afterwards) and the closing count.
#include "ui/forms/ZtFormBaseU.h"

#include <QList>
#include <QString>
#include <exception>
#include <functional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;
class ImportSheet;
class TZtAdQuery;

class TExcelAktarimF : public TZtFormBaseF {
    Q_OBJECT
public:
    // A field: its check box ("Check" + the stem) and column combo ("Combo" + the stem).
    struct Eslesme {
        QString Kok, Baslik;
        QCheckBox* Check = nullptr;
        QComboBox* Combo = nullptr;
    };
    QLineEdit* FilenameEdit1 = nullptr;
    QPushButton* DosyaSec = nullptr;
    QSpinBox* SpinCLSY = nullptr;
    QCheckBox* CheckBASLIK = nullptr;
    QComboBox* KodCombo = nullptr;  // the card code's column, always read
    QRadioButton *MevcutGuncelle = nullptr, *MevcutYok = nullptr, *YokEkle = nullptr, *YokYok = nullptr;
    QPushButton* ZtWinButton1 = nullptr;  // "Bilgileri Aktar"
    QProgressBar* Gosterge = nullptr;
    QList<Eslesme> Alanlar;  // in the order of the checks

    // The field of that stem.
    Eslesme& Alan(const char* Kok);
    // The run; false when a check stopped it.
    virtual bool ZtWinButton1Click() = 0;
    // The file dialog's filters.
    static QStringList DosyaFiltreleri();

protected:
    // Kart: "Cari" or "Stok" in the names (ComboCRKODU, RadioSTMEVCUT ...);
    // the captions of the code and of the two choices, as the form says them.
    struct Metinler {
        const char *Kart, *Baslik, *Kod, *Mevcut, *MevcutDegil, *Ekle;
    };
    TExcelAktarimF(QWidget* owner, const char* Ad, const Metinler& M);
    void showEvent(QShowEvent* e) override;
    // A field's box and combo in Duzen at (Satir, Sutun) and (Satir, Sutun + 1).
    Eslesme& AlanEkle(QWidget* Sahip, QGridLayout* Duzen, const QString& Kok, const QString& Baslik, int Satir, int Sutun);
    // The progress bar and the run button under the fields, the window settings.
    void Tamamla();
    QVBoxLayout* Ana = nullptr;

    bool secili(const char* Kok);
    int kolon(const Eslesme& e) const;
    // A ticked, usable box without a column: its message, its combo focused, true.
    bool eksik(const char* Kok);
    // The file and the code column: the file's path, or empty after the message.
    QString dosyaKontrol();
    // Each data row through Satir, the progress bar counting; false when the
    // file or the sheet cannot be read (after a message naming the file).
    bool aktar(const QString& Dosya, const std::function<void(ImportSheet&, int Satir, QStringList& Hatalar)>& Satir);
    // Kart reopened on the cards of Tablo whose Kolon, in Turkish capitals,
    // is Kod in capitals (none for an empty code); the card found or not is
    // counted; true when the choice for it is to write.
    bool kartBul(TZtAdQuery& Kart, const char* Tablo, const char* Kolon, const QString& Kod);
    // A new card's code: the next value of Generator, zero-padded to the
    // settings' <On>BASSAYI digits, between <On>BASEK and <On>SONEK.
    static QString yeniKod(const char* Generator, const char* On);
    // The closing message with the counts of found and of not found cards.
    void ozet(const char* MevcutGuncel, const char* MevcutDegismez, const char* YokEklendi, const char* YokYapilmadi);
    // The error list's lines: a failed field (row, tab, the field's column
    // letter, a blank, the error) and a failed row (row, tab, the error).
    QString alanHatasi(int Satir, const Eslesme& e, const std::exception& Hata) const;
    static QString satirHatasi(int Satir, const std::exception& Hata);
    int mevcut_ = 0, yok_ = 0;

private:
    QString kodBasligi_;
};
