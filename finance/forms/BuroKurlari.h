#pragma once
// The rate display's view of one page of an exchange form: its date edit,
// its two rate edits, the currency shown and the page's own fetch again.
#include "finance/forms/K_KurGosterU.h"

#include <functional>

class QDateEdit;
class TJvCalcEdit;

class TBuroKurlari : public IDovizBurosuKurlari {
public:
    TBuroKurlari(QDateEdit* Tarih, TJvCalcEdit* Alis, TJvCalcEdit* Satis, std::function<QString()> Simge,
                 std::function<void()> Yenile);
    QDate Tarih() const override;
    double Alis() const override;
    double Satis() const override;
    QString Simge() const override { return simge_(); }
    void TarihYaz(const QDate& Tarih) override;
    void AlisYaz(double Kur) override;
    void SatisYaz(double Kur) override;
    void KurlariYenile() override { yenile_(); }

private:
    QDateEdit* tarih_;
    TJvCalcEdit *alis_, *satis_;
    std::function<QString()> simge_;
    std::function<void()> yenile_;
};
