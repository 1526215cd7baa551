/*
 * Reprices the listed stocks in bulk by writing price fields on the list, the card, the currency
 * rows or the carry-over movements. Each public operation prepares its settings, then hands
 * calistir a function that runs once per stock; calistir owns the walk, the commit and the
 * rollback, so those functions just edit, post or throw. The helpers share the datasets of D_Stok.
 * StokDvz_Ara_Ds matters most: dovizSatirlari and dovizSatiri each replace its query, so the rows
 * of one are gone once the other is called.
 */
#include "stock/FiyatYenile.h"

#include "stock/StokOrtak.h"

#include "company/BelgeAktarimi.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"

#include <QCoreApplication>

namespace stok {

using namespace detail;

// Purchase price 1 has no digit in its field name, while sale prices carry theirs from 1 on:
// (true, 1) gives FIYAT_ALIS, (true, 2) FIYAT_ALIS2 and (false, 1) FIYAT_SATIS1. No counts from 1,
// so loops over zero-based arrays pass n + 1.
QString FiyatAlani(bool Alis, int No) {
    if (Alis) return No <= 1 ? QStringLiteral("FIYAT_ALIS") : QStringLiteral("FIYAT_ALIS%1").arg(No);
    return QStringLiteral("FIYAT_SATIS%1").arg(No);
}

namespace {

double yuvarla(double v, int Ond) { return double(TZtGenelCmp::SayiYuvarla(v, Ond, sydOtomatik)); }
db::Field& alanF(db::DataSet& d, const QString& Ad) { return d.fieldByName(Ad); }
bool bos(const QString& s) { return s.trimmed().isEmpty(); }

// The ticked rows of a group applied to the prices of the dataset's current row.
void degistir(db::DataSet& d, bool Alis, const FiyatAdimi (&Adim)[4], double Yon) {
    // The dataset must already be in edit mode, and the caller posts.
    for (int n = 0; n < 4; ++n) {
        if (!Adim[n].Secili) continue;
        db::Field& f = alanF(d, FiyatAlani(Alis, n + 1));
        const double eski = f.asFloat();
        // Yon is 1 or -1 and turns both kinds of change. From 200 with Deger 10 and Yon -1, an
        // amount gives 190 and a percentage gives 200 * (1 - 0.10) = 180.
        f.setValue(Adim[n].Tutar ? eski + Yon * Adim[n].Deger : eski * (1 + Yon * Adim[n].Deger / 100));
    }
}

// The selling rate of the currency on the date; a rate of 0 refuses the run.
double satisKuru(const QString& Simge, const QDate& Tarih) {
    // The check has to run before KurSatis is read, as the rate is taken from that shared variable
    // and not from a return value.
    Doviz_KurKontrol(Simge, Tarih);
    // Written as a negated comparison so that a negative rate or a NaN is refused along with 0.
    // The throw ends up in calistir, which undoes the whole run.
    if (!(KurSatis > 0)) throw db::Error(SifirKurMesaji(Simge, Tarih));
    return KurSatis;
}

// The stock's currency rows in StokDvz_Ara_Ds, as the list shows them: with
// the list's currency choice only that currency's row.
void dovizSatirlari(double BlStKodu) {
    TZtAdQuery& q = D_Stok->StokDvz_Ara_Ds;
    q.close();
    const QString secim = formlar().ListeDovizSecimi ? formlar().ListeDovizSecimi() : QString();
    // The symbol condition and its parameter depend on the same test, so :SIMGE is bound only when
    // the statement contains it. Both sides are upper-cased, which makes the match independent of
    // case.
    q.setSql(QStringLiteral("SELECT * FROM STOKDVZ\nWHERE BLSTKODU = :BLSTKODU") +
             (bos(secim) ? QString() : QStringLiteral(" AND UPPERTR(SIMGE) = :SIMGE")));
    q.paramByName(QStringLiteral("BLSTKODU")).setValue(BlStKodu);
    if (!bos(secim)) q.paramByName(QStringLiteral("SIMGE")).setValue(TZtGenelCmp::ZtUpperCase(secim));
    q.open();
}

// The stock's row of one currency, found in the table by key and symbol (not
// in the filtered list of rows), in StokDvz_Ara_Ds; made when missing and
// Yap, so no stock gets two rows of one currency. False when there is none.
bool dovizSatiri(double BlStKodu, const QString& Simge, bool Yap) {
    TZtAdQuery& q = D_Stok->StokDvz_Ara_Ds;
    q.close();
    q.setSql(QStringLiteral("SELECT * FROM STOKDVZ\nWHERE BLSTKODU = :BLSTKODU AND SIMGE = :SIMGE"));
    q.paramByName(QStringLiteral("BLSTKODU")).setValue(BlStKodu);
    q.paramByName(QStringLiteral("SIMGE")).setValue(Simge);
    q.open();
    // On true the dataset stands on the row found or just added, so callers can edit it at once
    // without moving the cursor.
    if (!q.isEmpty()) return true;
    if (!Yap) return false;
    q.append();
    f(q, "BLSDKODU").setValue(sonraki("STOKDV_GEN"));
    f(q, "BLSTKODU").setValue(BlStKodu);
    f(q, "SIMGE").setValue(Simge);
    // Posted before returning, so the new row exists even if the caller changes no price in it; it
    // still belongs to the run's transaction.
    q.post();
    return true;
}

// The newest in-movement's price of the stock by the statement's condition.
double sonAlis(double BlStKodu, const QString& Kosul, const QString& Fiyat, const QString& Simge = {}) {
    TZtAdQuery& q = D_Stok->Alis_Q;
    q.close();
    // Fiyat and Kosul become part of the statement text, and the callers pass literals for them;
    // the symbol goes in as a parameter. BLSHKODU breaks ties between movements of the same date,
    // the highest key winning.
    q.setSql(QStringLiteral("SELECT FIRST 1 %1 FROM STOKHR WHERE BLSTKODU = :BLSTKODU AND IS_TURU = '1' AND %2 "
                            "ORDER BY TARIHI DESC, BLSHKODU DESC")
                 .arg(Fiyat, Kosul));
    q.paramByName(QStringLiteral("BLSTKODU")).setValue(BlStKodu);
    if (!Simge.isEmpty()) q.paramByName(QStringLiteral("SIMGE")).setValue(TZtGenelCmp::ZtUpperCase(Simge));
    if (!q.transaction().active()) q.transaction().start();
    q.open();
    // No matching movement gives 0, which the callers take as "leave the price as it is". The
    // value is copied out before the query is closed.
    const double v = q.isEmpty() ? 0 : q.fieldByName(Fiyat).asFloat();
    q.close();
    return v;
}

// The walk over the listed stocks in one transaction.
void calistir(const FiyatIlerleme& Adim, const std::function<void(db::DataSet& Liste, double BlStKodu)>& HerStok) {
    TZtAdQuery& l = D_Stok->Stok_Ara2_Ds;
    if (!l.active() || l.isEmpty()) return;
    TBelgeAktarimi tutus(D_Genel->Lumora_DB);
    // what the operations edit: the list, the card, their currency rows, the carry-over movements
    tutus.Toplu({&l, &D_Stok->Stok_Ds, &D_Stok->StokDvz_Ds, &D_Stok->StokDvz_Ara_Ds, &D_Stok->StokHr_Ds});
    l.disableControls();
    // The destructor turns the list's controls back on however the function is left, including by
    // the exceptions thrown below.
    const struct Ac {
        TZtAdQuery& l;
        ~Ac() { l.enableControls(); }
    } ac{l};
    QString kod;
    int n = 0;
    const auto durdu = [&](const QString& Neden) {
        return db::Error(tr_("Fiyatlar değiştirilmedi: \"%1\" kodlu stokta işlem durdu.").arg(kod) +
                         (Neden.isEmpty() ? QString() : QStringLiteral("\r\n") + Neden));
    };
    try {
        for (l.first(); !l.eof(); l.next()) {
            // Remembered before any work on the stock, so that durdu can name the one that failed.
            kod = s(l, "STOKKODU");
            HerStok(l, f(l, "BLSTKODU").asFloat());
            if (Adim) Adim(++n);
            // Lets the window repaint during a long run, while mouse and keyboard input stays out,
            // so the user cannot start something else on the same datasets.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        // Inside the try block, so a failing commit is rolled back and reported too, with the code
        // of the last stock walked.
        tutus.Commit();
    } catch (const db::SilentAbort&) {
        // This kind of abort passes on no reason, so the message holds just the stock code.
        tutus.Rollback();
        throw durdu({});
    } catch (const std::exception& e) {
        tutus.Rollback();
        throw durdu(QString::fromUtf8(e.what()));
    }
}

} // namespace

void FiyatArtir(const FiyatArtirma& A, const FiyatIlerleme& Adim) {
    const double yon = A.Dusur ? -1 : 1;
    const bool dvzKul = ayarBir("DVZKUL");
    calistir(Adim, [&](db::DataSet&, double Kod) {
        // The card must be loaded first, as the edits below go to Stok_Ds and StokDvz_Ds and not
        // to the list row.
        KartYukle(Kod);
        TZtAdQuery& k = D_Stok->Stok_Ds;
        k.edit();
        degistir(k, A.KpbAlis, A.Kpb, yon);
        if (dvzKul && bir(k, "DVZKUL")) {
            TZtAdQuery& d = D_Stok->StokDvz_Ds;
            if (d.active())
                for (d.first(); !d.eof(); d.next()) {
                    // A named currency limits the change to rows with exactly that symbol.
                    if (!bos(A.Doviz) && s(d, "SIMGE") != A.Doviz) continue;
                    d.edit();
                    degistir(d, A.DvzAlis, A.Dvz, yon);
                    d.post();
                }
        }
        k.post();
    });
}

void FiyatCevir(const FiyatCevirme& C, const FiyatIlerleme& Adim) {
    const int dvzOnd = ayar("DVZHASSAS").toInt(), kpbOnd = ayar("PRBRHASSAS").toInt();
    // One index covers both price types: 0 to 3 are purchase prices 1 to 4, and 4 to 7 are sale
    // prices 1 to 4. Index 5 reads Satis[1] and maps to FIYAT_SATIS2.
    const auto secili = [&](int i) { return i < 4 ? C.Alis[i] : C.Satis[i - 4]; };
    const auto alan = [](int i) { return i < 4 ? FiyatAlani(true, i + 1) : FiyatAlani(false, i - 3); };
    // the currency row's prices from the card's local ones
    const auto dovize = [&](db::DataSet& Kart, TZtAdQuery& d, double Kur) {
        d.edit();
        for (int i = 0; i < 8; ++i) {
            const double kpb = alanF(Kart, alan(i)).asFloat();
            // A local price of 0 or less leaves the currency price untouched. Otherwise 100 at a
            // rate of 40 becomes 2.5, rounded to the currency precision.
            if (secili(i) && kpb > 0) alanF(d, alan(i)).setValue(yuvarla(kpb / Kur, dvzOnd));
        }
        d.post();
    };
    calistir(Adim, [&](db::DataSet& l, double Kod) {
        // Returning skips this stock but not the run; calistir still counts it as done.
        if (!bir(l, "DVZKUL")) return;
        TZtAdQuery& d = D_Stok->StokDvz_Ara_Ds;
        if (C.DovizeCevir) {
            // If the stock has a row in the chosen currency, only that row is converted. With no
            // choice, or no such row, the code goes on to the stock's listed currency rows.
            if (!bos(C.Doviz) && dovizSatiri(Kod, C.Doviz, false)) {
                dovize(l, d, satisKuru(C.Doviz, C.Tarih));
                return;
            }
            const QString kendi = s(l, "DVZBRM");
            // Makes sure the card's own currency has a row to receive prices. This comes before
            // dovizSatirlari, which reopens the same dataset and so picks up the new row.
            if (!bos(kendi)) dovizSatiri(Kod, kendi, true);
            dovizSatirlari(Kod);
            for (d.first(); !d.eof(); d.next()) dovize(l, d, satisKuru(s(d, "SIMGE"), C.Tarih));
            return;
        }
        // Tested before the rate is fetched, so a missing rate stops the run only when a stock
        // needs it.
        if (!dovizSatiri(Kod, C.Doviz, false)) return;
        const double kur = satisKuru(C.Doviz, C.Tarih);
        l.edit();
        for (int i = 0; i < 8; ++i)
            if (secili(i)) alanF(l, alan(i)).setValue(yuvarla(alanF(d, alan(i)).asFloat() * kur, kpbOnd));
        l.post();
    });
}

void AlisFiyatiAktar(int AlisNo, const QString& Doviz, const FiyatIlerleme& Adim) {
    const QString hedef = FiyatAlani(true, AlisNo);
    calistir(Adim, [&](db::DataSet& l, double Kod) {
        // The brackets keep the OR inside the AND chain that sonAlis builds. COALESCE makes an
        // empty flag count as not set, so a movement is left out here only when both flags are
        // '1'.
        const double kpb =
            sonAlis(Kod, QStringLiteral("(COALESCE(DVZKUL, '0') <> '1' OR COALESCE(DVZ_HSISLE, '0') <> '1')"),
                    QStringLiteral("KPB_FIYAT"));
        if (kpb > 0) {
            l.edit();
            alanF(l, hedef).setValue(kpb);
            l.post();
        }
        if (bos(Doviz) || !bir(l, "DVZKUL")) return;
        const double dvz = sonAlis(Kod,
                                   QStringLiteral("UPPERTR(DVZBRM) = :SIMGE AND DVZKUL = '1' AND DVZ_HSISLE = '1'"),
                                   QStringLiteral("DOVIZ_FIYAT"), Doviz);
        if (!(dvz > 0)) return;
        // Reached only with a price in hand, so a stock without such a purchase gets no new
        // currency row.
        dovizSatiri(Kod, Doviz, true);
        TZtAdQuery& d = D_Stok->StokDvz_Ara_Ds;
        d.edit();
        alanF(d, hedef).setValue(dvz);
        d.post();
    });
}

void SatisFiyatiOlustur(int AlisNo, const bool Satis[4], const double Oran[4], bool Doviz, const FiyatIlerleme& Adim) {
    const QString baz = FiyatAlani(true, AlisNo);
    const bool herhangi = Satis[0] || Satis[1] || Satis[2] || Satis[3];
    // Serves the list row and the currency rows alike, since both use the same price field names.
    // A base of 80 with Oran 25 gives 80 * 1.25 = 100.
    const auto uygula = [&](db::DataSet& d) {
        d.edit();
        const double b = alanF(d, baz).asFloat();
        for (int n = 0; n < 4; ++n)
            if (Satis[n]) alanF(d, FiyatAlani(false, n + 1)).setValue(b * (1 + Oran[n] / 100));
        d.post();
    };
    const bool dvzKul = ayarBir("DVZKUL");
    calistir(Adim, [&](db::DataSet& l, double Kod) {
        if (herhangi) uygula(l);
        if (!Doviz || !dvzKul || !bir(l, "DVZKUL")) return;
        dovizSatirlari(Kod);
        TZtAdQuery& d = D_Stok->StokDvz_Ara_Ds;
        for (d.first(); !d.eof(); d.next()) uygula(d);
    });
}

void DevirFiyatiDegistir(double Oran, bool Dusur, bool DovizDevirleri, const FiyatIlerleme& Adim) {
    // Oran 10 gives 1.1, or 0.9 with Dusur.
    const double carpan = 1 + (Dusur ? -1 : 1) * Oran / 100;
    const bool dvzKul = ayarBir("DVZKUL");
    TZtAdQuery& h = D_Stok->StokHr_Ds;
    calistir(Adim, [&](db::DataSet&, double Kod) {
        h.close();
        h.setSql(QStringLiteral("SELECT * FROM STOKHR WHERE BLSTKODU = :BLSTKODU AND DEVIR = '1'"));
        h.paramByName(QStringLiteral("BLSTKODU")).setValue(Kod);
        h.open();
        for (h.first(); !h.eof(); h.next()) {
            if (!(f(h, "KPB_FIYAT").asFloat() > 0)) continue;
            // A movement counts as a currency one only if the general setting and both of its own
            // flags are on; the rest are repriced in local money.
            const bool doviz = dvzKul && bir(h, "DVZKUL") && bir(h, "DVZ_HSISLE");
            if (doviz && !DovizDevirleri) continue;
            h.edit();
            if (doviz) {
                // The total is computed from the rounded price, so it agrees with the price stored
                // beside it.
                const double fiyat = yuvarla(f(h, "DOVIZ_FIYAT").asFloat() * carpan, DvzHassasiyeti);
                f(h, "DOVIZ_FIYAT").setValue(fiyat);
                f(h, "DOVIZ_TUTAR").setValue(fiyat * f(h, "MIKTARI").asFloat());
            } else {
                const double fiyat = yuvarla(f(h, "KPB_FIYAT").asFloat() * carpan, FiyatHassasiyeti);
                f(h, "KPB_FIYAT").setValue(fiyat);
                f(h, "KPB_TUTAR").setValue(fiyat * f(h, "MIKTARI").asFloat());
            }
            h.post();
        }
    });
    h.close();
}

} // namespace stok
