#pragma once
// The stock-to-order list over the open order: the filter, rows added as
// lines of the order (their list change waits for the order's save), the
// added state toggled, rows deleted.
#include "ui/forms/ZtFormBaseU.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QRadioButton;
class TZTRXDBGrid;
class QDateEdit;

class TK_SipStokF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_SipStokF(QWidget* owner = nullptr);
    ~TK_SipStokF() override;

    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;
    QLineEdit *EditSTOKKODU = nullptr, *EditCINSI = nullptr, *EditMIN = nullptr, *EditMAX = nullptr;
    QRadioButton *RadioTumu = nullptr, *RadioEklenen = nullptr, *RadioEklenmeyen = nullptr;
    QDateEdit *DateEK1 = nullptr, *DateEK2 = nullptr, *DateSIP1 = nullptr, *DateSIP2 = nullptr;
    QCheckBox* CheckSIL = nullptr;  // "Listeye eklenen Siparişi Sil"
    QAction *Filtrele = nullptr, *Hepsi = nullptr, *Temizle1 = nullptr, *stokbul = nullptr, *Ekle = nullptr,
            *EditButton = nullptr, *DataSetDelete1 = nullptr, *DataSetPrior1 = nullptr, *DataSetNext1 = nullptr,
            *Kapat = nullptr;

    void SpeedButton1Click();  // the filter
    void Temizle();
    void StokBulClick();
    void DFWEncartaButton1Click();  // the selected rows into the order
    void ZTRXDBGrid1EditButtonClick();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void kur();
    void eylemler();
    bool gosterildi_ = false;
};
