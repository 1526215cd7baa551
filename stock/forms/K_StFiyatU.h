#pragma once
// The price picker: the four card prices of the current stock (purchase or
// sale, local money or one currency); a click or Enter hands one back
// through SecilenFiyat.
#include "ui/forms/ZtFormBaseU.h"

class QGroupBox;
class QLabel;
class TJvDBCalcEdit;
namespace db { class DataSource; }

class TK_StFiyatF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_StFiyatF(QWidget* owner = nullptr);

    QGroupBox *GroupAlis = nullptr, *GroupSatis = nullptr;  // " Alış ", " Satış "
    QList<TJvDBCalcEdit*> AlisFiyatlari, SatisFiyatlari;
    QList<QLabel*> AlisSimgeleri, SatisSimgeleri;

    // Local prices of Stok_Ds: the sale box when GIRCIK is not 0, else the purchase box.
    void DataSetAyarlaKPB(int GIRCIK);
    // The prices of the StokDvz_Ds row of DvzSimge (the current row when it has none).
    void DataSetAyarlaDVZ(int GIRCIK, const QString& DvzSimge);
    // A click on a price edit: its value when it shows text; closes in any case.
    void FiyatSec(TJvDBCalcEdit* Edit);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void bagla(int GIRCIK, db::DataSource* Kaynak, const QString& Simge);
};
