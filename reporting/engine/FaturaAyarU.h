#pragma once
// The movement area of an invoice design: paper height, where the movement
// rows start, how high their area is and how many rows it holds. The page
// and bands of the designer's active report take the values; the three
// invoice keys come back in FSonuc for the report's hint.
#include "reporting/engine/AyarDiyalogu.h"

class QLabel;
class QPushButton;
class TJvCalcEdit;

namespace rapor {

class TFaturaAyarF : public TAyarDiyalogu {
    Q_OBJECT
public:
    explicit TFaturaAyarF(IRaporDizayner* Dizayner, TZtRapor* Component = nullptr, QWidget* Parent = nullptr);

    QLabel* Image1; // the picture explaining the layout
    TJvCalcEdit *ceYukseklik, *ceBaslangic, *ceHareketAlani, *CeHareketSayisi;
    QLabel *Label1, *Label2, *Label3, *Label4;     // captions
    QLabel *LabelBr1, *LabelBr2, *LabelBr3, *LabelBr4; // units
    QPushButton* Button2; // "&Tamam"
    QPushButton* Button1; // "&Vazgeç"
    // "name=value" lines for the active report's hint; empty until "&Tamam".
    QString FSonuc;

    void FormCreate();
    void FormShow();
    void Button2Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    TRaporNesnesi* sayfaRaporu() const;
    TRaporNesnesi* metinRaporu() const;
    IRaporDizayner* FDizayner;
};

} // namespace rapor
