#pragma once
// What the two exchange forms share without a widget: the cash rows of one
// exchange, written through D_Kasa->KasaHr_Ds in one transaction (a failure
// leaves none of them), the counter's rounding to the smallest coin, and the
// rates of a currency for a date that keep the rates already typed.
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace dvzburo {

struct Satir {
    QString Kasa, IsTuru, DvzKul, Dvzbrm, KpbDvz;
    double Kpb = 0;
    std::optional<double> Dvz;
    double Alis = 0, Satis = 0;
    QString Aciklama;
};

// The two rows of an exchange against local money: Bozdur the currency is
// given up ("Döviz Bozdur", the counter's "Satış" is not that: see
// BuroSatirlari), else bought.
QList<Satir> NormalSatirlar(bool Bozdur, const QString& Cikan, const QString& Giren, const QString& Simge, double Kpb,
                            double Dvz, double Alis, double Satis);
// A cross exchange: currency 1 given up at its buying rate, currency 2
// taken at its selling rate, the local remainder (when above 0) into the
// incoming desk.
struct Capraz {
    QString Simge1, Simge2;
    double Tutar1 = 0, Alis1 = 0, Satis1 = 0, Tutar2 = 0, Alis2 = 0, Satis2 = 0, ParaUstu = 0;
};
QList<Satir> CaprazSatirlar(const QString& Cikan, const QString& Giren, const Capraz& C);
// The counter: Satis the office sells the currency; the local amount is the
// sum collected.
QList<Satir> BuroSatirlari(bool Satis, const QString& Cikan, const QString& Giren, const QString& Simge,
                           double Alinacak, double Dvz, double Alis, double Satis2);

// Posts the rows on Tarih as one transaction: all of them or, on any
// failure (a refusal, the engine's error), none; the error goes on.
void Yaz(const QDate& Tarih, const QList<Satir>& Satirlar);

// The sum to collect rounded to a multiple of the smallest coin (Tur 0 half
// up, 1 down, 2 up), the absolute rounding and its sign label.
struct Yuvarlama {
    double Alinacak = 0, Fark = 0;
    QString Isaret;
};
Yuvarlama Yuvarla(double Kpb, double EnKucuk, int Tur);

// The rates of Simge on Tarih into the ones not positive (both positive:
// unchanged). False with a message when there is no date; the currency's
// refusal zeroes the rates not positive, with its message.
bool KurlariAl(const QString& Simge, const QDate& Tarih, double& Alis, double& Satis);

} // namespace dvzburo
