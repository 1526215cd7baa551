#pragma once
// The currency tab of a document header: "Döviz işlemi", the currency
// combo "Birimi" with the currency card button, the money of the account
// side and of the stock prices, the postings to the currency balances and
// the rate button, bound to the header's data source. The document's own
// routines (rate fill, payment conversion, totals, currency set-up) come in
// as Islemler; every handler acts only while the header is in edit or insert.
#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QGroupBox;
class QToolButton;
class QPushButton;
class TsDBCheckBox;
class TsDBRadioGroup;
namespace db {
class DataSet;
class DataSource;
} // namespace db

namespace belgef {

struct DovizPaneliIslemleri {
    std::function<bool()> KurAktar;            // fill the rate table for the document date
    std::function<void()> KurlaCarp;           // convert the payment at once
    std::function<void()> Topla;               // recalculate the totals
    std::function<void()> DovizObjAyar;        // the document's currency set-up
    std::function<QString()> CariDovizi;       // the account's currency, read again (unset: of BLCRKODU)
    std::function<void()> CariFiyatDegisti;    // after KPBDVZ_CR or KPBDVZ: the payment and discount edits
    std::function<void()> StokFiyatDegisti;    // after KPBDVZ_ST: the payment edits
    std::function<void()> KurGoster;           // the document's rate dialog; empty: the button is off
    // One money choice " İşlem Türü " (KPBDVZ) instead of the account and
    // stock sides and the postings (quotations, orders).
    bool IslemTuru = false;
    const char* IslemTuruBasligi = " İşlem Türü ";  // that choice's caption
};

class TBelgeDovizPaneli : public QWidget {
    Q_OBJECT
public:
    TBelgeDovizPaneli(QWidget* Ust, db::DataSource* Baslik, DovizPaneliIslemleri Islemler);
    ~TBelgeDovizPaneli() override;

    TsDBCheckBox *DBCheckDVZKUL = nullptr, *DBCheckDVZ_HSISLE_CR = nullptr, *DBCheckDVZ_HSISLE_ST = nullptr;
    QComboBox* ComboDOVIZ = nullptr;
    QToolButton* SpeedButton12 = nullptr;
    // the two sides and the postings, or (IslemTuru) the one choice
    TsDBRadioGroup *DBRadioKPBDVZ_CR = nullptr, *DBRadioKPBDVZ_ST = nullptr, *DBRadioKPBDVZ = nullptr;
    QGroupBox *GroupBox4 = nullptr, *GroupBoxDVZHS = nullptr;  // GroupBox4: all but "Döviz işlemi"
    QPushButton* BitBtnKur = nullptr;

    // The currency symbols into the combo, the header's currency chosen.
    void DovizleriYukle();
    // The combo shows the header's currency.
    void Goster();

    void DBCheckDVZKULClick();
    void ComboDOVIZChange();
    void DBRadioKPBDVZ_CRChange();
    void DBRadioKPBDVZ_STChange();
    void DBRadioKPBDVZChange();
    void DBCheckDVZ_HSISLE_CRClick();
    void DBCheckDVZ_HSISLE_STClick();
    void SpeedButton12Click();
    void BitBtnKurClick();

private:
    db::DataSet* duzenlenen();  // the header while it is in edit or insert
    void kutuYaz(TsDBCheckBox* Kutu, const char* Alan);  // a switch's column by its box, then the totals
    db::DataSource* kaynak_;
    DovizPaneliIslemleri is_;
    bool gosteriyor_ = false;
    struct Baglanti;
    std::unique_ptr<Baglanti> baglanti_;  // the combo follows the header's DVZBRM
};

} // namespace belgef
