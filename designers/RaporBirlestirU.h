#pragma once
// The merge dialog: names up to four report design files that the main
// program prints one after another, and writes them as a merged report file.
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tasarim {

class TRaporBirlestirF : public QDialog {
    Q_OBJECT
public:
    explicit TRaporBirlestirF(QWidget* parent = nullptr);

    QLineEdit* Dosya[4];
    QPushButton* Gozat[4];
    QPushButton *Kaydet, *Vazgec;

    // Asks for the file name and writes it; false when cancelled or not written.
    bool KaydetClick();
};

} // namespace tasarim
