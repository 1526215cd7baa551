// Price statistics of one stock over the year's movements: last, average,
// weighted average, lowest and highest price of purchases and sales.
#include "stock/D_StokU.h"
#include "stock/StokOrtak.h"

#include "core/general/ZtGenel.h"

using namespace stok::detail;

namespace {

// Ortalama and SatisOrtalama are both plain averages reached differently: Ortalama fetches sum and
// count and divides in istatistik, while SatisOrtalama takes AVG from the database and returns it
// without rounding the result.
enum class Deger { Son, Ortalama, SatisOrtalama, Agirlikli, EnDusuk, EnYuksek };

// The rows that count and how they are priced.
struct Satirlar {
    double Stok = 0;
    bool Alis = true;       // purchases (IS_TURU 1) or sales
    QString Doviz;          // null: local money
    bool DovizHaric = false; // local money without the currency-account rows
};

long double yuvarla(long double v, int ond) { return TZtGenelCmp::SayiYuvarla(v, ond); }

} // namespace

// One statement on StokHr_Topla for one value; 0 where nothing counts.
static double istatistik(TZtAdQuery& q, const Satirlar& r, Deger d, bool OrtTestsiz = false) {
    // The test is on null, not on empty: a Doviz that is "" still selects the currency columns and
    // the currency filter. That is why both callers turn a null symbol into "" before they get
    // here.
    const bool doviz = !r.Doviz.isNull();
    const QString p = doviz ? QStringLiteral("DOVIZ_FIYAT") : QStringLiteral("KPB_FIYAT");
    const QString t = doviz ? QStringLiteral("DOVIZ_TUTAR") : QStringLiteral("KPB_TUTAR");
    const int fiyatOndalik = doviz ? dvzOnd() : fiyatOnd();
    // Serves twice: as the :A precision of the summed amounts, and as the precision to which both
    // averages divided below are rounded. An average price therefore carries the amount decimals,
    // not the price decimals.
    const int tutarOndalik = doviz ? dvzOnd() : kpbOnd();
    QString sec;
    switch (d) {
    case Deger::Son: sec = QStringLiteral("FIRST 1 ") + p; break;
    case Deger::Ortalama: sec = QStringLiteral("SUM(SAYIYUVARLA(%1, :R, 0)) AS S1, COUNT(*) AS S2").arg(p); break;
    case Deger::SatisOrtalama: sec = QStringLiteral("AVG(SAYIYUVARLA(%1, :R, 0))").arg(p); break;
    case Deger::Agirlikli: sec = QStringLiteral("SUM(SAYIYUVARLA(%1, :A, 0)) AS S1, SUM(SAYIYUVARLA(MIKTARI, :Q, 0)) AS S2").arg(t); break;
    case Deger::EnDusuk: sec = QStringLiteral("MIN(%1)").arg(p); break;
    case Deger::EnYuksek: sec = QStringLiteral("MAX(%1)").arg(p); break;
    }
    QString sql = QStringLiteral("SELECT ") + sec +
                  QStringLiteral(" FROM STOKHR WHERE BLSTKODU = :STOK AND IADE = '0' AND IS_TURU = :TUR");
    if (doviz) sql += QStringLiteral(" AND DVZKUL = '1' AND DVZ_HSISLE = '1' AND DVZBRM = :DVZ");
    else if (r.DovizHaric) sql += QStringLiteral(" AND (DVZKUL <> '1' OR DVZ_HSISLE <> '1')");
    // Several movements can share a date, so the highest BLSHKODU decides which of them is the
    // last one.
    if (d == Deger::Son) sql += QStringLiteral(" ORDER BY TARIHI DESC, BLSHKODU DESC");
    q.close();
    q.setSql(sql);
    q.paramByName(QStringLiteral("STOK")).setValue(r.Stok);
    q.paramByName(QStringLiteral("TUR")).setValue(r.Alis ? QStringLiteral("1") : QStringLiteral("0"));
    // From here on a parameter is bound under the same condition that put it into the statement; a
    // new placeholder needs its own matching line.
    if (doviz) q.paramByName(QStringLiteral("DVZ")).setValue(r.Doviz);
    if (d == Deger::Ortalama || d == Deger::SatisOrtalama) q.paramByName(QStringLiteral("R")).setValue(fiyatOndalik);
    if (d == Deger::Agirlikli) {
        q.paramByName(QStringLiteral("A")).setValue(tutarOndalik);
        q.paramByName(QStringLiteral("Q")).setValue(miktarOnd());
    }
    q.open();
    // An aggregate without GROUP BY returns one row even when no movement matches, so this exit
    // serves the FIRST 1 query. The two averages test their count or quantity themselves below.
    if (q.isEmpty()) return 0;
    const double a = q.field(0).asFloat();
    switch (d) {
    case Deger::Ortalama: {
        const double n = q.field(1).asFloat();
        // OrtTestsiz drops the test on the sum: three rows adding up to -30 give -10 with it and 0
        // without it. A count of zero gives 0 in both cases.
        if (n <= 0 || (!OrtTestsiz && !(a > 0))) return 0;
        return double(yuvarla((long double)a / n, tutarOndalik));
    }
    case Deger::Agirlikli: {
        const double m = q.field(1).asFloat();
        // Amount over quantity: 10 pieces for 100 and 30 pieces for 240 give 340 / 40 = 8.5, where
        // the plain average of the prices 10 and 8 is 9.
        if (q.field(1).isNull() || m == 0) return 0;
        return double(yuvarla((long double)a / m, tutarOndalik));
    }
    default: return a;
    }
}

// Clears the previous results first, so the early return for a card without currency pricing
// leaves no figures of another card behind. The currency flag is read from the card Stok_Ds stands
// on, which is therefore expected to be the card of BlStKodu.
void TD_Stok::IstatistikAyarla(double BlStKodu, bool KPBDVZ, const QString& DvzSimge, bool KPBDvzAyir) {
    StokIstatistik = {};
    Satirlar r;
    r.Stok = BlStKodu;
    if (KPBDVZ) {
        r.DovizHaric = KPBDvzAyir && ayarBir("DVZKUL");
    } else {
        // Currency statistics only for a card priced in a currency.
        if (!ayarBir("DVZKUL") || !Stok_Ds.active() || !bir(Stok_Ds, "DVZKUL")) return;
        r.Doviz = DvzSimge.isNull() ? QStringLiteral("") : DvzSimge;
    }
    // The order of the targets here and in satis must match sira below, since the three are paired
    // by index alone.
    long double* alis[] = {&StokIstatistik.SonAlisFiyati, &StokIstatistik.OrtAlisFiyati,
                           &StokIstatistik.AgirlikliOrtAlisFiyati, &StokIstatistik.EnUcuzAlisFiyati,
                           &StokIstatistik.EnPahaliAlisFiyati};
    long double* satis[] = {&StokIstatistik.SonSatisFiyati, &StokIstatistik.OrtSatisFiyati,
                            &StokIstatistik.AgirlikliOrtSatisFiyati, &StokIstatistik.EnUcuzSatisFiyati,
                            &StokIstatistik.EnPahaliSatisFiyati};
    for (int yon = 0; yon < 2; ++yon) {
        r.Alis = yon == 0;
        long double** hedef = r.Alis ? alis : satis;
        const Deger sira[] = {Deger::Son, r.Alis ? Deger::Ortalama : Deger::SatisOrtalama, Deger::Agirlikli,
                              Deger::EnDusuk, Deger::EnYuksek};
        // Each value is a statement of its own on StokHr_Topla, ten per call, so whatever that
        // query held before is lost.
        for (int i = 0; i < 5; ++i) *hedef[i] = istatistik(StokHr_Topla, r, sira[i]);
    }
}

// Returns a single purchase value chosen by DURUM, since r.Alis keeps its default of true; a DURUM
// outside 1 to 5 gives 0. With Envanter set the currency-account rows stay in the local figures
// whatever STTOPKD says. StokIstatistik is not touched.
double TD_Stok::IstatistikAyarla2(double BlStKodu, bool KPBDVZ, quint16 DURUM, const QString& DvzSimge,
                                  bool Envanter) {
    Satirlar r;
    r.Stok = BlStKodu;
    if (KPBDVZ) r.DovizHaric = !Envanter && ayarBir("STTOPKD");
    else r.Doviz = DvzSimge.isNull() ? QStringLiteral("") : DvzSimge;
    switch (DURUM) {
    case 1: {
        const double v = istatistik(StokHr_Topla, r, Deger::Son);
        // In local money a last price below zero is returned as 0; in a currency it is passed on
        // as found.
        return KPBDVZ && !(v > 0) ? 0 : v;
    }
    case 2: return istatistik(StokHr_Topla, r, Deger::Ortalama, true);
    case 3: return istatistik(StokHr_Topla, r, Deger::Agirlikli);
    case 4: return istatistik(StokHr_Topla, r, Deger::EnDusuk);
    case 5: return istatistik(StokHr_Topla, r, Deger::EnYuksek);
    default: return 0;
    }
}
