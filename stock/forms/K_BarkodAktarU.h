#pragma once
// "Barkod Dosyası Oluşturma": writes the stock list's rows into the barcode
// exchange file "BARKOD.BRC" of the program folder, with or without a price.
#include "ui/forms/ZtFormBaseU.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QStatusBar;
class TZTFormHeader;

class TK_BarkodAktarF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_BarkodAktarF(QWidget* owner = nullptr);
    ~TK_BarkodAktarF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QCheckBox *CheckKONTROL = nullptr, *CheckFIYAT = nullptr;
    QGroupBox* GroupFIYAT = nullptr;
    QComboBox* ComboFIYAT = nullptr;
    QPushButton* BtnAktar = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    // "Aktar": the file of the list's rows; false (after its message) when
    // it could not be written.
    bool Aktar();
    // The file's full name.
    static QString DosyaAdi();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void fiyatGrubu();
};
