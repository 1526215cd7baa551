#pragma once
// The invoice page generator: lays out the page and bands of a pre-printed
// invoice form from a few measures in millimetres.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tasarim {

class TRaporF;

class TFaturaAyarF : public QDialog {
    Q_OBJECT
public:
    explicit TFaturaAyarF(TRaporF* Rapor, QWidget* parent = nullptr);

    QLineEdit *Edit1, *Edit2, *Edit9, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8;
    QCheckBox* CheckBox1;
    QPushButton *Olustur, *Vazgec;

    // Applies the fields to the design; false (with the message) when they do not make a page.
    bool OlusturClick();

private:
    TRaporF* FF;
};

} // namespace tasarim
