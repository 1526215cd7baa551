#pragma once
// The price-change page of a document header: "Fiyatı Artır" / "Fiyatı
// Düşür" by a percent of at most two digits over every line ("İşlemi
// Uygula"), or by the account's due-date rate ("Cari Vade Oranını Aktar").
#include <QObject>
#include <functional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
namespace db { class DataSet; }

namespace belgef {

struct FiyatPaneliIslemleri {
    std::function<db::DataSet*()> Satirlar;  // the document's lines
    std::function<int()> Para;               // 0: local prices (KPB_FIYAT), 1: currency prices (DVZ_FIYAT)
    std::function<double()> CariKodu;        // the header's BLCRKODU
};

class TBelgeFiyatPaneli : public QObject {
    Q_OBJECT
public:
    TBelgeFiyatPaneli(QWidget* Sayfa, FiyatPaneliIslemleri Islemler);
    QGroupBox* RadioFIYATDEG = nullptr;
    QRadioButton *RadioFiyatArtir = nullptr, *RadioFiyatDusur = nullptr;
    QLineEdit* EditFIYATORAN = nullptr;
    QPushButton *BitBtn2 = nullptr, *IQGrap2 = nullptr;
    void BitBtn2Click();
    void IQGrap2Click();

private:
    void uygula(QString Yuzde);
    FiyatPaneliIslemleri is_;
};

} // namespace belgef
