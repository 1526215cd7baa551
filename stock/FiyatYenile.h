#pragma once
// The bulk price update of the stocks the stock list shows
// (D_Stok->Stok_Ara2_Ds, first to last): five operations, widget-free.
//
// A run is one transaction: the rules' own commits wait for its end; a
// refused post, or a rate of 0 a conversion would divide or multiply by,
// rolls every stock of the run back and raises an error that names the
// stock. Prices are stored as the operations compute them; only the
// conversions and the carry-over prices are rounded.
#include <QDate>
#include <QString>
#include <functional>

namespace stok {

// The field of price No (1 to 4): FIYAT_ALIS, FIYAT_ALIS2.. or FIYAT_SATIS1..
QString FiyatAlani(bool Alis, int No);

// One price row of the price change: ticked, by amount (else by percent), its value.
struct FiyatAdimi {
    bool Secili = false;
    bool Tutar = false;
    double Deger = 0;
};
struct FiyatArtirma {
    bool KpbAlis = false, DvzAlis = false;  // the two groups' price type: purchase, else sale
    FiyatAdimi Kpb[4], Dvz[4];
    QString Doviz;                          // blank: every currency row
    bool Dusur = false;                     // "Fiyatları Düşür"
};
struct FiyatCevirme {
    bool DovizeCevir = true;                // local to currency, else currency to local
    QString Doviz;                          // blank: the stock's rows
    QDate Tarih;
    bool Alis[4] = {}, Satis[4] = {};
};

// Told after each stock (stocks done).
using FiyatIlerleme = std::function<void(int Yapilan)>;

// "Fiyat Artırma": each stock through the card (Stok_Ds) and its currency rows.
void FiyatArtir(const FiyatArtirma& A, const FiyatIlerleme& Adim = {});
// "Fiyat Çevirme" at the selling rates of the date; the rates are checked
// (Doviz_KurKontrol) before the run.
void FiyatCevir(const FiyatCevirme& C, const FiyatIlerleme& Adim = {});
// "Alış Fiyatı Değiştirme": the newest in-movement's price into purchase
// price AlisNo; with a currency symbol also its currency row.
void AlisFiyatiAktar(int AlisNo, const QString& Doviz, const FiyatIlerleme& Adim = {});
// "Alış Fiyatından Satış Fiyatı Oluşturma": sale price n = purchase price
// AlisNo × (1 + Oran[n] / 100) for the ticked n; Doviz: the currency rows too.
void SatisFiyatiOlustur(int AlisNo, const bool Satis[4], const double Oran[4], bool Doviz,
                        const FiyatIlerleme& Adim = {});
// "Devir Fiyatlarını Değiştir": the carry-over movements' prices by Oran
// percent. DovizDevirleri: a carry-over tracked in its currency is re-priced
// in it; without, it is left alone.
void DevirFiyatiDegistir(double Oran, bool Dusur, bool DovizDevirleri, const FiyatIlerleme& Adim = {});

} // namespace stok
