#pragma once
// The quick stock window: for a code or barcode the stock's name, unit,
// remaining quantity, its eight local prices and its currency prices; it
// can open the stock card.
#include "ui/forms/ZtFormBaseU.h"

class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;
class TJvCalcEdit;
class TZTRXDBGrid;

class TA_HizliStokF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TA_HizliStokF(QWidget* owner = nullptr);
    ~TA_HizliStokF() override;

    QLineEdit* EditSTOKKODU() const { return EditSTOKKODU_; }
    QLineEdit* EditBARKODU = nullptr;
    QLabel *LabelCINSI = nullptr, *LabelBIRIMI = nullptr, *LabelKALAN = nullptr, *LabelSTOKYOK = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr;  // "Stok", "KPB Ayrıntı", "Döviz Ayrıntı"
    QList<TJvCalcEdit*> Fiyatlar;  // FIYAT_ALIS .. FIYAT_ALIS4, FIYAT_SATIS1 .. FIYAT_SATIS4
    TZTRXDBGrid* DBGrid1 = nullptr;
    QToolButton *BtnBul = nullptr, *BtnKartAc = nullptr, *BtnKapat = nullptr;

    // Enter in the code or barcode edit; true when the stock was found.
    bool KodAra();
    bool BarkodAra();
    void StokBul();    // F6
    void KartiniAc();  // F8
    // The shown page: 0 "Stok", 1 "KPB Ayrıntı", 2 "Döviz Ayrıntı"; whether a page is shown.
    bool SayfaGorunur(int i) const;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool ara(const char* kolon, const QString& deger);
    void goster();
    void temizle();
    QLineEdit* EditSTOKKODU_ = nullptr;
};
