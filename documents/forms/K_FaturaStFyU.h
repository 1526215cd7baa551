#pragma once
// The stock card's prices and price statistics of a line's stock, in local
// money and in the line's currency; a click on a price or a statistic
// chooses it.
#include "ui/forms/ZtFormBaseU.h"

#include <QList>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TJvCalcEdit;
class TZTFormHeader;
namespace db { class DataSet; }

class TK_FaturaStFyF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_FaturaStFyF(QWidget* owner = nullptr);

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabKPB = nullptr, *TabDVZ = nullptr;
    QList<TJvCalcEdit*> KpbFiyatlar, DvzFiyatlar;        // "Alış - 1" … "Satış - 4"
    QList<TJvCalcEdit*> KpbIstatistik, DvzIstatistik;    // five purchase, five sales
    QGroupBox *GroupKpbAlis = nullptr, *GroupKpbSatis = nullptr, *GroupDvzAlis = nullptr, *GroupDvzSatis = nullptr;
    QPushButton *BtnKpbIstatistik = nullptr, *BtnDvzIstatistik = nullptr;
    QCheckBox *CheckAYIR = nullptr, *DvzKul = nullptr;
    QLabel* DvzBrm = nullptr;

    // The chosen price (-1: none) and whether it is a foreign one.
    double Secilen = -1;
    bool DovizSecildi = false;

    void FormShow();
    void KpbIstatistikClick();
    void DvzIstatistikClick();
    // A click on an edit: tag 2 a foreign price, else a local one; closes.
    void Sec(TJvCalcEdit* Edit);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool gosterildi_ = false;
};

// Stock prices for the current line of Satirlar (BLSTKODU, DVZBRM): refused
// without lines or a stock card; a chosen price goes into KPB_FIYAT or
// DVZ_FIYAT of the line in edit. True when a price was written.
bool StokFiyatiAl(db::DataSet& Satirlar, bool DovizKullan);

namespace belgef {
// Ctrl+F7 of a document's line grid: a chosen stock price into the current
// line, posted, then Topla.
void stokFiyatiSatir(db::DataSet& Satirlar, bool DovizKullan, const std::function<void()>& Topla);
} // namespace belgef
