#pragma once
// The rate display "Bu Harekete Ait Kurlar": the date, the currency and the
// buying and selling rate of the movement being entered, edited in place and
// fetched again for the date ("v"). In movement mode its edits are bound to
// the opener's data source and "v" runs the opener's own rate fetch; in
// exchange-office mode its edits are unbound and write through to the open
// exchange form's visible page.
#include "ui/controls/ZtDBKontrol.h"
#include "ui/forms/ZtFormBaseU.h"

#include <QDate>
#include <functional>

class QAction;
class QDateEdit;
class QLabel;
class QToolButton;
class QWidget;
class TJvCalcEdit;
class TJvDBCalcEdit;
class TsDBDateEdit;
class TsDBText;
class TZTFormHeader;

// What the open exchange form offers the rate display for its visible page.
struct IDovizBurosuKurlari {
    virtual ~IDovizBurosuKurlari() = default;
    virtual QDate Tarih() const = 0;
    virtual double Alis() const = 0;
    virtual double Satis() const = 0;
    virtual QString Simge() const = 0;
    virtual void TarihYaz(const QDate& Tarih) = 0;
    virtual void AlisYaz(double Kur) = 0;
    virtual void SatisYaz(double Kur) = 0;
    // Both rates 0, fetched again for its date, its amounts recomputed.
    virtual void KurlariYenile() = 0;
};

extern bool KurGosterAcik;

class TK_KurGosterF : public TZtFormBaseF {
    Q_OBJECT
    // The opener's movement (TARIHI, DVZBRM, DVZ_ALIS, DVZ_SATIS); KaynakVeri is the same.
    Q_PROPERTY(db::DataSource* Kaynak READ Kaynak WRITE SetKaynak)
    Q_PROPERTY(db::DataSource* KaynakVeri READ Kaynak WRITE SetKaynak)
public:
    explicit TK_KurGosterF(QWidget* owner = nullptr);
    ~TK_KurGosterF() override;

    db::DataSource* Kaynak() const { return kaynak_; }
    void SetKaynak(db::DataSource* Kaynak);
    // The opener's rate fetch of its row ("v" in movement mode).
    std::function<void()> KurAktarici;
    // Exchange-office mode: the open exchange form.
    void SetBuro(IDovizBurosuKurlari* Buro);

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QWidget *Panel1 = nullptr, *Panel2 = nullptr;
    TsDBDateEdit* DBDateEdit1 = nullptr;
    TsDBText* DBTextSIMGE = nullptr;
    TJvDBCalcEdit *RxDBALIS = nullptr, *RxDBSATIS = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr;
    QDateEdit* RxDateEditTARIH = nullptr;
    QLabel* LabelSIMGE = nullptr;
    TJvCalcEdit *CurrencyEditALIS = nullptr, *CurrencyEditSATIS = nullptr;
    QAction *Aktar = nullptr, *KurGir = nullptr, *KurAra = nullptr, *Kapat = nullptr, *UcSifir = nullptr;

    void SpeedButton1Click();
    void SpeedButton2Click();
    void KurGirExecute();
    void KurAraExecute();
    void KapatExecute();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void buroOku();
    db::DataSource* kaynak_ = nullptr;
    IDovizBurosuKurlari* buro_ = nullptr;
    bool okunuyor_ = false;  // the exchange form's values are being shown
    bool gosterildi_ = false;
};

// Opens the rate display on a movement's row with the opener's rate fetch.
void KurGoster(db::DataSource& Kaynak, std::function<void()> KurAktar);
// Opens it in exchange-office mode on the exchange form's page.
void KurGoster(IDovizBurosuKurlari& Buro);
