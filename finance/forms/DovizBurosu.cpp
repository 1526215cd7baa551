/*
 * Turns one currency exchange into cash rows and stores them. The row builders only fill Satir
 * values and touch no data, so a form can prepare the amounts with Yuvarla and KurlariAl, build
 * the rows and hand them to Yaz. Yaz alone writes to KasaHr_Ds.
 */
#include "finance/forms/DovizBurosu.h"

#include "company/BelgeAktarimi.h"
#include "core/util/SayiYuvarla.h"
#include "finance/D_Kasa.h"
#include "finance/FinansKur.h"
#include "finance/FinansOrtak.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"

#include <cmath>

using finans::F;
using finans::T;

namespace dvzburo {

namespace {

// Each fixed piece is translated by itself and the currency and desk names go in as they are, for
// example "Döviz (USD) Alımı - (Merkez isimli kasaya çıkış)".
QString aciklama(const char* Ilk, const QString& Simge, const char* Islem, const QString& Kasa, const char* Yon) {
    return T(Ilk) + Simge + T(Islem) + Kasa + T(Yon);
}

} // namespace

// The outgoing desk comes first with IsTuru "1", the incoming one second with "0". Both rows carry
// the same amounts and rates; only KpbDvz tells which side moves local money ("1") and which the
// currency ("0"), and it swaps between purchase and sale. Each text names the opposite desk.
QList<Satir> NormalSatirlar(bool Bozdur, const QString& Cikan, const QString& Giren, const QString& Simge, double Kpb,
                            double Dvz, double Alis, double Satis) {
    const QString e = QStringLiteral("1"), h = QStringLiteral("0");
    if (!Bozdur)
        return {{Cikan, e, e, Simge, e, Kpb, Dvz, Alis, Satis,
                 aciklama("Döviz (", Simge, ") Alımı - (", Giren, " isimli kasaya çıkış)")},
                {Giren, h, e, Simge, h, Kpb, Dvz, Alis, Satis,
                 aciklama("Döviz (", Simge, ") Alımı - (", Cikan, " isimli kasadan giriş)")}};
    return {{Cikan, e, e, Simge, h, Kpb, Dvz, Alis, Satis,
             aciklama("Döviz (", Simge, ") Satışı - (", Giren, " isimli kasadan çıkış)")},
            {Giren, h, e, Simge, e, Kpb, Dvz, Alis, Satis,
             aciklama("Döviz (", Simge, ") Satışı - (", Cikan, " isimli kasaya giriş)")}};
}

QList<Satir> CaprazSatirlar(const QString& Cikan, const QString& Giren, const Capraz& C) {
    const QString e = QStringLiteral("1"), h = QStringLiteral("0");
    // Both rows are currency rows, each with its own local value: 100 of currency 1 at Alis1 30
    // gives 3000, and 80 of currency 2 at Satis2 37 gives 2960. ParaUstu is supplied by the caller
    // and not worked out from these.
    QList<Satir> l{{Cikan, e, e, C.Simge1, h, C.Tutar1 * C.Alis1, C.Tutar1, C.Alis1, C.Satis1,
                    aciklama("Döviz (", C.Simge1, ") Satışı - (", Giren, " isimli kasaya çıkış)")},
                   {Giren, h, e, C.Simge2, h, C.Tutar2 * C.Satis2, C.Tutar2, C.Alis2, C.Satis2,
                    aciklama("Döviz (", C.Simge2, ") Alışı - (", Cikan, " isimli kasadan giriş)")}};
    // The remainder is plain local money: the empty currency makes Yaz clear DVZBRM, and the
    // missing Dvz leaves DOVIZ_TUTAR unwritten.
    if (C.ParaUstu > 0)
        l.append({Giren, h, h, QString(), e, C.ParaUstu, std::nullopt, 0, 0,
                  T("Çapraz Kur Para Üstü - (") + Cikan + T(" isimli kasadan giriş)")});
    return l;
}

QList<Satir> BuroSatirlari(bool Satis, const QString& Cikan, const QString& Giren, const QString& Simge,
                           double Alinacak, double Dvz, double Alis, double Satis2) {
    // the counter's sale is the exchange office's "Döviz Bozdur" rows, its purchase the "Döviz Al" ones
    return NormalSatirlar(Satis, Cikan, Giren, Simge, Alinacak, Dvz, Alis, Satis2);
}

void Yaz(const QDate& Tarih, const QList<Satir>& Satirlar) {
    TZtAdQuery& h = D_Kasa->KasaHr_Ds;
    TBelgeAktarimi tutma(D_Genel->Lumora_DB);
    try {
        if (!h.active()) finans::Ac(h, QStringLiteral("SELECT * FROM KASAHR WHERE BLKHKODU IS NULL"));
        for (const Satir& s : Satirlar) {
            h.insert();
            F(h, "TARIHI").setValue(Tarih);
            F(h, "KASA_ADI").setValue(s.Kasa);
            F(h, "IS_TURU").setValue(s.IsTuru);
            F(h, "DVZKUL").setValue(s.DvzKul);
            if (s.Dvzbrm.isEmpty()) F(h, "DVZBRM").clear();
            else F(h, "DVZBRM").setValue(s.Dvzbrm);
            F(h, "KPBDVZ").setValue(s.KpbDvz);
            F(h, "KPB_TUTAR").setValue(s.Kpb);
            if (s.Dvz) F(h, "DOVIZ_TUTAR").setValue(*s.Dvz);
            F(h, "DVZ_ALIS").setValue(s.Alis);
            F(h, "DVZ_SATIS").setValue(s.Satis);
            finans::MetinYaz(F(h, "ACIKLAMA"), s.Aciklama);
            // the module numbers the row when automatic numbers are on
            if (!finans::AyarAcik("KHOTONO")) F(h, "EVRAK_NO").setValue(T("Döviz Bürosu"));
            h.post();
        }
        tutma.Commit();
    } catch (...) {
        // A row that failed midway is cancelled before the rollback. The dataset is then closed,
        // so rows posted before the failure do not linger in it, and the error goes on to the
        // caller.
        if (h.editing()) h.cancel();
        tutma.Rollback();
        h.close();
        throw;
    }
    h.close();
}

// 12.37 with a smallest coin of 0.25 is 49.48 coins: Tur 1 takes 49 and gives 12.25, Fark 0.12 and
// a minus label; Tur 2 takes 50 and gives 12.50, Fark 0.13 and a plus label. A coin of 0 or less
// skips the rounding, which also avoids dividing by zero.
Yuvarlama Yuvarla(double Kpb, double EnKucuk, int Tur) {
    Yuvarlama y;
    y.Alinacak = Kpb;
    if (EnKucuk > 0) {
        const TSayiYuvarlaDrmA t = Tur == 1 ? sydAsagi : Tur == 2 ? sydYukari : sydOtomatik;
        y.Alinacak = EnKucuk * double(SayiYuvarla(Kpb / EnKucuk, 0, t));
    }
    y.Fark = std::fabs(Kpb - y.Alinacak);
    y.Isaret = y.Alinacak < Kpb ? QStringLiteral(" (-) ") : y.Alinacak > Kpb ? QStringLiteral(" (+) ") : QStringLiteral("   ");
    return y;
}

// Alis and Satis are both input and output. With 30 typed for Alis, 0 for Satis and stored rates
// of 29 and 31, the result is 30 and 31.
bool KurlariAl(const QString& Simge, const QDate& Tarih, double& Alis, double& Satis) {
    if (!Tarih.isValid()) {
        finans::Kutu(T("Öncelikle İşlem Tarihini Girmelisiniz"), "Dikkat", finans::mbUyari);
        return false;
    }
    double a = 0, s = 0;
    if (!finans::GununKurlari(Simge, Tarih, a, s)) {
        // An unknown currency is only a warning: typed rates stay, the others become 0 and the
        // result is still true, so callers must not take true as proof of usable rates.
        if (!(Alis > 0)) Alis = 0;
        if (!(Satis > 0)) Satis = 0;
        finans::Kutu(T("Bu hareket için gerekli olan para birimi bulunamadı.\rİşlem problemlerine yolaçabilir."), "Dikkat",
                     finans::mbUyari);
        return true;
    }
    if (Alis > 0 && Satis > 0) return true;
    if (!(Alis > 0)) Alis = a;
    if (!(Satis > 0)) Satis = s;
    return true;
}

} // namespace dvzburo
