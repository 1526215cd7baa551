/*
 * Forwards the rate display's reads and writes straight to the edits of one page, keeping no copy
 * of its own, so each call sees what the edits hold at that moment.
 */
#include "finance/forms/BuroKurlari.h"

#include "finance/forms/FinansFormOrtak.h"
#include "ui/controls/JvCalcEdit.h"

#include <QDateEdit>

// The widgets are borrowed and must outlive this object.
TBuroKurlari::TBuroKurlari(QDateEdit* Tarih, TJvCalcEdit* Alis, TJvCalcEdit* Satis, std::function<QString()> Simge,
                           std::function<void()> Yenile)
    : tarih_(Tarih), alis_(Alis), satis_(Satis), simge_(std::move(Simge)), yenile_(std::move(Yenile)) {}

QDate TBuroKurlari::Tarih() const { return finansform::tarih(tarih_); }
double TBuroKurlari::Alis() const { return alis_->Value(); }
double TBuroKurlari::Satis() const { return satis_->Value(); }
void TBuroKurlari::TarihYaz(const QDate& Tarih) { finansform::tarihYaz(tarih_, Tarih); }
void TBuroKurlari::AlisYaz(double Kur) { alis_->SetValue(Kur); }
void TBuroKurlari::SatisYaz(double Kur) { satis_->SetValue(Kur); }
