#pragma once
// The value-date computations of the movement and cheque/note reports,
// without a widget: the present value of one row at a monthly rate with
// option days, and per side the nominal and present-value totals, the
// amount-weighted average days and the value date, and the balance's
// average day difference.
#include <QDate>
#include <QList>
#include <QString>

namespace valor {

// The present value of an amount Gun days from its base (negative: before
// it): nominal within the option days, else discounted (future) or
// compounded (past) by |Gun| × Oran / 100 / 30 + 1.
double PesinDeger(double Tutar, double Gun, double Opsiyon, double Oran);

struct Satir {
    double Tutar = 0;
    double Gun = 0;    // signed days from the base date
    double Pesin = 0;  // present value
};

struct Taraf {
    double Vadesiz = 0, Vadeli = 0, Ortalama = 0, Yuvarlak = 0;
    double Agirlik = 0;  // Σ amount × days
    QDate Valor;         // empty when the side has no amount
};

struct Sonuc {
    Taraf Borc, Alacak;
    double BkyVadesiz = 0, BkyVadeli = 0, BkyFark = 0, BkyFarkYv = 0;
    QString BtrVadesiz, BtrVadeli;
};

// A side's totals and averages; the value date is Referans + the rounded
// average (none when Referans is empty). VadeliYuvarla rounds the running
// present-value sum after each row to the amount precision.
Taraf TarafHesapla(const QList<Satir>& Satirlar, const QDate& Referans, bool VadeliYuvarla);
// Side texts of two totals ("Borç", "Alacak" or the zero text).
QString TarafMetni(double Borc, double Alacak);
// Both sides and the balance. Movements: BakiyeGunu the days from the
// reference date to the balance payment date (the open balance counts as
// settled then); cheques and notes: BakiyeGunu unused (the rule of papers).
enum class Tur { Cari, CekSenet };
Sonuc Hesapla(const QList<Satir>& Borc, const QList<Satir>& Alacak, const QDate& Referans, Tur T, double BakiyeGunu);

} // namespace valor
