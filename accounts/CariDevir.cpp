#include "accounts/CariDevir.h"

#include "accounts/D_CariIc.h"
#include "accounts/D_CariU.h"
#include "core/util/SayiYuvarla.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"

#include <cmath>
#include <vector>

using namespace cari;

namespace {

// One carry-over row of an account.
struct Satir {
    QString DVZKUL, KPBDVZ, DVZBRM, DVZ_HSISLE, TUTAR_TURU;
    double DVZ_ALIS = 0, DVZ_SATIS = 0, DOVIZ = 0, TUTAR = 0;
    QDate TARIHI, VADE;
};

// Rows that are not unpaid instalments.
const QString kU = QStringLiteral("(COALESCE(TAKSIT,'0') <> '1' OR (TAKSIT = '1' AND ODEDI = '1'))");
// Rows kept in a foreign currency.
const QString kDvz = QStringLiteral("(COALESCE(DVZKUL,'0') = '1' AND COALESCE(DVZ_HSISLE,'0') = '1')");

QString kesim(const TDevirOrtami& o, QVariantList& p) {
    if (!o.KesimVar()) return {};
    p << o.Secenek.DateSON;
    return QStringLiteral(" AND TARIHI <= ?");
}

double yuvarla2(double v) { return double(TZtGenelCmp::SayiYuvarla(v, 2, sydOtomatik)); }

// A valor offset in days to whole days, halves to even.
int gun(double v) { return int(std::nearbyint(v)); }

// The day's rates of a currency; a carry-over row would post through a rate
// of 0 without them, so the run is refused.
void gununKuru(const QString& simge, const QDate& bugun, double& alis, double& satis) {
    Doviz_KurKontrol(simge, bugun);
    alis = KurAlis;
    satis = KurSatis;
}

void kurDenetle(const Satir& r, const QDate& bugun) {
    if (DovizIslemKuru(4, r.DVZ_ALIS, r.DVZ_SATIS) != 0) return;
    throw TDevirHatasi(r.DVZBRM + T(" para biriminin ") + bugun.toString(QStringLiteral("dd.MM.yyyy")) +
                       T(" tarihli kuru bulunamadı; devir satırı 0 kurla kaydedilemez."));
}

// Opens a sum query with its parameters, bound in the order of its "?" marks.
void topla(TZtAdQuery& q, QString sql, const QVariantList& p) {
    q.close();
    for (int i = 0, at = 0; (at = int(sql.indexOf(QLatin1Char('?'), at))) >= 0; ++i)
        sql.replace(at, 1, QStringLiteral(":P%1").arg(i));
    q.setSql(sql);
    for (int i = 0; i < int(p.size()); ++i) q.params()[i].setValue(p[i]);
    q.open();
}

double sayi(db::DataSet& q, const char* n) { return q.fieldByName(QLatin1String(n)).asFloat(); }

} // namespace

void DCariBkyAktar(TDevirOrtami& o) {
    if (!D_Cari) throw TDevirHatasi(T("Cari modülü açık değil."));
    TD_Cari& c = *D_Cari;
    TZtAdConnection& baglanti = o.Baglanti;
    const TDevirSecenekleri& sc = o.Secenek;
    const QDate D = o.GetDevirTarihi(), bugun = o.Bugun;
    const int kpbOnd = KpbHassasiyeti, dvzOnd = DvzHassasiyeti;
    const bool programDovizli = D_Genel->Ayar_Ds.active() &&
                                D_Genel->Ayar_Ds.fieldByName(QStringLiteral("DVZKUL")).asString() == QLatin1String("1");
    o.IlerlemeBasla(baglanti.scalar(QStringLiteral("SELECT COUNT(BLCRKODU) FROM CARI")).toInt(), T("Cari Bakiyeleri Aktarılıyor..."));
    o.TableAndGenAyarla({QStringLiteral("CARIHR")});
    TDevirKapat kapat{&c.CariHr_Ds, &c.Cari_Topla, &c.Cari_Ds};
    c.Cari_Ds.close();
    c.Cari_Ds.setSql(QStringLiteral("SELECT * FROM CARI"));
    c.Cari_Ds.open();
    c.CariHr_Ds.close();
    c.CariHr_Ds.setSql(QStringLiteral("SELECT * FROM CARIHR WHERE 1=0"));
    c.CariHr_Ds.open();
    const QString valorKolon = QLatin1String(sc.RadioVAL == 0 ? "TARIHI" : "VADE");
    for (c.Cari_Ds.first(); !c.Cari_Ds.eof(); c.Cari_Ds.next()) {
        const QVariant kod = f(c.Cari_Ds, "BLCRKODU").value();
        const bool dovizli = programDovizli && bir(c.Cari_Ds, "DVZKUL");
        std::vector<Satir> satirlar;
        auto tarihler = [&](Satir& r, double V) {
            if (sc.RadioCRBKY == 1) {
                r.TARIHI = r.VADE = D;
            } else if (sc.RadioVAL == 0) {
                r.TARIHI = r.VADE = D.addDays(gun(V));
            } else {
                r.TARIHI = D;
                r.VADE = D.addDays(gun(V));
            }
        };
        // local money: without the currency sums the currency rows count here
        // by their local amounts, so no balance is lost with their deletion
        {
            QVariantList p{kpbOnd, kpbOnd, bugun, bugun, kod};
            const QString sql = QStringLiteral("SELECT SUM(SAYIYUVARLA(KPB_BTUT, ?, 0)) AS B, SUM(SAYIYUVARLA(KPB_ATUT, ?, 0)) AS A, "
                                               "SUM(KPB_BTUT * (%1 - CAST(? AS DATE))) AS BVALOR, "
                                               "SUM(KPB_ATUT * (%1 - CAST(? AS DATE))) AS AVALOR "
                                               "FROM CARIHR WHERE BLCRKODU = ? AND ")
                                    .arg(valorKolon) +
                                kU + (dovizli ? QStringLiteral(" AND NOT ") + kDvz : QString()) + kesim(o, p);
            topla(c.Cari_Topla, sql, p);
            const double B = sayi(c.Cari_Topla, "B"), A = sayi(c.Cari_Topla, "A");
            if (!(sc.CalcKPB > std::abs(B - A))) {
                const double VB = B > 0 ? yuvarla2(sayi(c.Cari_Topla, "BVALOR") / B) : 0;
                const double VA = A > 0 ? yuvarla2(sayi(c.Cari_Topla, "AVALOR") / A) : 0;
                auto yerel = [&](const char* tur, double tutar, double V) {
                    Satir r;
                    r.DVZKUL = QStringLiteral("0");
                    r.KPBDVZ = QStringLiteral("1");
                    r.DVZ_HSISLE = QStringLiteral("0");
                    r.TUTAR_TURU = QLatin1String(tur);
                    r.TUTAR = tutar;
                    tarihler(r, V);
                    satirlar.push_back(r);
                };
                if (sc.RadioCRBKY == 1) {
                    if (std::abs(B - A) > 0) yerel(A >= B ? "0" : "1", std::abs(B - A), 0);
                } else {
                    if (B > 0) yerel("1", B, VB);
                    if (A > 0) yerel("0", A, VA);
                }
            }
        }
        // each currency
        if (dovizli) {
            QVariantList p{dvzOnd, dvzOnd, bugun, bugun, kpbOnd, kpbOnd, kod};
            const QString sql = QStringLiteral("SELECT DVZBRM, SUM(SAYIYUVARLA(DVZ_BTUT, ?, 0)) AS FB, SUM(SAYIYUVARLA(DVZ_ATUT, ?, 0)) AS FA, "
                                               "SUM(DVZ_BTUT * (%1 - CAST(? AS DATE))) AS BVALOR, "
                                               "SUM(DVZ_ATUT * (%1 - CAST(? AS DATE))) AS AVALOR, "
                                               "SUM(SAYIYUVARLA(KPB_BTUT, ?, 0)) AS KB, SUM(SAYIYUVARLA(KPB_ATUT, ?, 0)) AS KA "
                                               "FROM CARIHR WHERE BLCRKODU = ? AND ")
                                    .arg(valorKolon) +
                                kU + QStringLiteral(" AND ") + kDvz + kesim(o, p) + QStringLiteral(" GROUP BY DVZBRM");
            topla(c.Cari_Topla, sql, p);
            for (c.Cari_Topla.first(); !c.Cari_Topla.eof(); c.Cari_Topla.next()) {
                db::DataSet& t = c.Cari_Topla;
                const QString simge = s(t, "DVZBRM");
                const double FB = sayi(t, "FB"), FA = sayi(t, "FA"), KB = sayi(t, "KB"), KA = sayi(t, "KA");
                if (sc.CalcDVZ > std::abs(FB - FA)) continue;
                const double VB = FB > 0 ? yuvarla2(sayi(t, "BVALOR") / FB) : 0;
                const double VA = FA > 0 ? yuvarla2(sayi(t, "AVALOR") / FA) : 0;
                auto doviz = [&](const char* tur, double tutar, double V, double kpb, bool onceKur) {
                    Satir r;
                    r.DVZKUL = QStringLiteral("1");
                    r.KPBDVZ = QStringLiteral("0");
                    r.DVZ_HSISLE = QStringLiteral("1");
                    r.DVZBRM = simge;
                    r.TUTAR_TURU = QLatin1String(tur);
                    r.DOVIZ = tutar;
                    tarihler(r, V);
                    double alis = 0, satis = 0;
                    if (onceKur) gununKuru(simge, bugun, alis, satis);
                    if (kpb > 0) {
                        r.DVZ_ALIS = r.DVZ_SATIS = kpb / tutar;
                    } else {
                        if (!onceKur) gununKuru(simge, bugun, alis, satis);
                        r.DVZ_ALIS = alis;
                        r.DVZ_SATIS = satis;
                    }
                    kurDenetle(r, bugun);
                    satirlar.push_back(r);
                };
                if (sc.RadioCRBKY == 1) {
                    if (std::abs(FB - FA) > 0) doviz(FA >= FB ? "0" : "1", std::abs(FB - FA), 0, std::abs(KB - KA), false);
                } else {
                    if (FB > 0) doviz("1", FB, VB, KB, false);
                    if (FA > 0) doviz("0", FA, VA, KA, true);
                }
            }
        }
        c.Cari_Topla.close();
        // the replaced movements
        {
            QVariantList p{kod};
            QString sql = QStringLiteral("DELETE FROM CARIHR WHERE BLCRKODU = ? AND ") + kU + kesim(o, p);
            if (sc.RadioTEMINAT != 2) sql += QStringLiteral(" AND TEMINAT_BLKODU IS NULL");
            baglanti.execute(sql, p);
        }
        // the carry-over rows, through the movement rules
        for (const Satir& r : satirlar) {
            TZtAdQuery& h = c.CariHr_Ds;
            h.append();
            f(h, "IS_TURU").setValue(QStringLiteral("Devir"));
            f(h, "DVZKUL").setValue(r.DVZKUL);
            f(h, "KPBDVZ").setValue(r.KPBDVZ);
            f(h, "DVZ_HSISLE").setValue(r.DVZ_HSISLE);
            f(h, "DVZBRM").setValue(r.DVZBRM.isEmpty() ? QVariant() : QVariant(r.DVZBRM));
            f(h, "DVZ_ALIS").setValue(r.DVZ_ALIS);
            f(h, "DVZ_SATIS").setValue(r.DVZ_SATIS);
            f(h, "DOVIZ").setValue(r.DOVIZ);
            f(h, "TUTAR").setValue(r.TUTAR);
            f(h, "TUTAR_TURU").setValue(r.TUTAR_TURU);
            f(h, "TARIHI").setValue(r.TARIHI);
            f(h, "VADE").setValue(r.VADE);
            f(h, "BLCRKODU").setValue(kod);
            c.KurlaCarp();
            h.post();
        }
        o.Adim();
    }
}

void DTaksitAktar(TDevirOrtami& o) {
    const TDevirSecenekleri& sc = o.Secenek;
    if (!o.TabloVar(QStringLiteral("CARIHR"))) return;
    QVariantList p;
    const QString c = kesim(o, p);
    if (sc.CheckCBKY && !sc.CheckTAKSIT) {
        o.Baglanti.execute(QStringLiteral("DELETE FROM CARIHR WHERE TAKSIT = '1' AND COALESCE(ODEDI,'0') = '0'") + c, p);
    } else if (!sc.CheckCBKY && sc.CheckTAKSIT) {
        o.Baglanti.execute(QStringLiteral("DELETE FROM CARIHR WHERE ") + kU + c, p);
        o.TableAndGenAyarla({QStringLiteral("CARIHR")});
    }
}

void CariDevirAdimlariKaydet() {
    DevirAdimiKaydet({QStringLiteral("DCariBkyAktar"), DCariBkyAktar});
    DevirAdimiKaydet({QStringLiteral("DTaksitAktar"), DTaksitAktar});
}
