#pragma once
// The rates and conversions of the cash and cheque movements: the one rule
// by which a movement finds the rates of its currency and date, the
// rounding of a converted amount, and the cash movement's (KASAHR) own
// routines, which take the value being typed rather than a widget.
#include <QDate>
#include <QString>
#include <optional>

namespace db { class DataSet; }

namespace finans {

// The rates of a currency for a date: for a day other than today the rates
// recorded for that day (the rate check asks to enter them when missing),
// for today, or when the check fails, the currency's current rates. False
// when the currency fails its check (the caller keeps its positive rates).
bool GununKurlari(const QString& Simge, const QDate& Tarih, double& Alis, double& Satis);
// A converted amount: foreign × rate (Yerele) or local ÷ rate, a positive
// result rounded half up to AYAR.PRBRHASSAS or AYAR.DVZHASSAS decimals;
// 0 for a zero amount or a zero rate.
double KurluTutar(double Tutar, double Kur, bool Yerele);
// The refusal of a save converted at rate 0, naming currency and date.
QString SifirKurMesaji(const QString& Simge, const QDate& Tarih);

} // namespace finans

namespace kasahr {

// The rates of the movement's currency (DVZBRM) and date (TARIHI) into
// DVZ_ALIS and DVZ_SATIS of the current KASAHR row; without a date the
// message is shown, both amounts become 0 and false is returned.
bool KurAktar(db::DataSet& Hr);
// One amount from the other while the row is edited: KPBDVZ "0" gives
// KPB_TUTAR from DOVIZ_TUTAR at the rate of DVZ_ISLEM3, "1" DOVIZ_TUTAR
// from KPB_TUTAR at the rate of DVZ_ISLEM1; Girilen is the value being
// typed into the source edit. A row without currency is local money.
void KurlaCarp(db::DataSet& Hr, std::optional<double> Girilen = {});
// The guard: a conversion runs only while none is running.
extern bool KurlaCarpSerbest;
// Whether a currency row's converted amount is 0 because its rate is 0.
bool SifirKurla(db::DataSet& Hr);

} // namespace kasahr

namespace cekkart {

// The rates of the document's currency for its transaction date (TARIHI)
// into DVZ_ALIS and DVZ_SATIS of the current CEKSENET row; without a date the
// message is shown, both amounts become 0 and false is returned.
bool KurAktar(db::DataSet& Cs);
// One amount from the other while the row is edited: a foreign document
// (KPBDVZ not "1") gives KPB_TUTAR from DVZ_TUTAR at the rate of
// DVZ_ISLEM4, a local one DVZ_TUTAR from KPB_TUTAR at the rate of
// DVZ_ISLEM2. Without currencies, or with the currency radio hidden
// (Dovizli false), the document is local money.
void KurlaCarp(db::DataSet& Cs, bool Dovizli, std::optional<double> Girilen = {});
extern bool KurlaCarpSerbest;
// A foreign document whose local amount is 0 because its rate is 0.
bool SifirKurla(db::DataSet& Cs);

} // namespace cekkart
