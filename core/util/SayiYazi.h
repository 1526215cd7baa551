#pragma once
// Numeric services on top of SayiYuvarla and amounts in words (Turkish,
// Azerbaijani, English). All arithmetic in 80-bit extended.
#include "core/util/SayiYuvarla.h"
#include "core/util/YardimFn.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <stdexcept>

namespace yardim {

// Raised where the original conversion would fail (a text that is no number,
// an amount whose whole part has no plain digit form).
struct DonusumHatasi : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

long double KDVTutariHesapla(long double Matrah, long double KDVOrani, int Ondalik);
long double TevkifatHesaplaAlis(long double KDVTutari, int Tev1, int Tev2, int Ondalik);
long double TevkifatHesaplaSatis(long double KDVTutari, int Tev1, int Tev2, int Ondalik);
void StringToTevkifat(const QString& Str, int& Tev1, int& Tev2);
QString BorcAlacakHesapla(long double Deg1, long double Deg2, int Ondalik, const QString& BorcStr,
                          const QString& AlacakStr, const QString& SifirStr, const Ceviri& tr = {});
long double ZtABS(long double Value, int Ondalik);
long double ZtMin(long double Value1, long double Value2, bool ZeroCnt);
long double ZtFrac(long double Value);
QVariant ZtIfThenV(bool AValue, const QVariant& ATrue, const QVariant& AFalse);
bool ZtIn(const QString& Value, const QStringList& Values);

long double VarToFloat(const QVariant& Value, long double Default);
int VarToInteger(const QVariant& Value, int Default);          // raises DonusumHatasi
qint64 VarToLargeint(const QVariant& Value, qint64 Default);   // raises DonusumHatasi

// Display and edit masks of a numeric field with BasamakSayisi decimals
// (at most ten): ",0.00;-,0.00" and "0.00;-0.00" for 2.
void HassasiyetBul(QString& DispVar, QString& EditVar, qint16& DecimalVar, int BasamakSayisi);

// What a calculator edit offers so that forms can match it to the quantity
// and amount precisions.
struct HassasiyetAlici {
    virtual ~HassasiyetAlici() = default;
    virtual void setHassasiyet(int decimalPlaces, const QString& displayFormat) = 0;
};

// Shortest text of a value, at most 15 significant digits, with "." as the
// decimal point ("1.25", "1e+20").
QString kisaMetin(long double v);

// Amounts in words. ParaOran is the number of sub-unit digits.
QString SayiyiYaziyaCevir(long double Sayi, int ParaOran, const QString& ParaSimge, const QString& KurusSimge,
                          const Ceviri& tr = {});
QString SayiyiYaziyaCevirAzr(long double Sayi, int ParaOran, const QString& ParaSimge, const QString& KurusSimge);
QString SayiyiYaziyaCevirEng(long double Sayi, int ParaOran, const QString& ParaSimge, const QString& KurusSimge);
QString SureyiYaziyaCevir(int aSaniye, const Ceviri& tr = {});

} // namespace yardim
