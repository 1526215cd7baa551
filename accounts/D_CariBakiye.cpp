// An account's balance summed by the database, and the credit-limit
// warning after a saved movement.
#include "accounts/D_CariIc.h"
#include "accounts/D_CariU.h"
#include "accounts/CariToplamlari.h"

#include "company/BelgeAktarimi.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/MesajF.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <cmath>

using namespace cari;

namespace {

// Each movement is rounded before it is added, so the sum agrees with the rounded amounts of the
// single movements. At two decimals, 1.004 and 1.004 add up to 2.00, while rounding the sum would
// give 2.01. The result keeps the name of its column, by which callers read it.
QString yuvarlaToplam(const char* kolon, int hassas) {
    return QStringLiteral("SUM(SAYIYUVARLA(%1,%2,0)) %1").arg(QString::fromLatin1(kolon)).arg(hassas);
}

// Ends after the table name so that each caller can add its own conditions. The leading "SELECT "
// is also the place where CariToplamlari and CariBakiyeleri insert the account key.
QString kpbSecimi() {
    return QStringLiteral("SELECT ") + yuvarlaToplam("KPB_BTUT", KpbHassasiyeti) + QStringLiteral(", ") +
           yuvarlaToplam("KPB_ATUT", KpbHassasiyeti) + QStringLiteral(" FROM CARIHR");
}

// With birimli the currency stands before the two sums, which moves them one position to the right
// and makes a GROUP BY on DVZBRM necessary. Without it the caller has to narrow the currency
// itself.
QString dvzSecimi(bool birimli) {
    return QStringLiteral("SELECT ") + (birimli ? QStringLiteral("DVZBRM,") : QString()) +
           yuvarlaToplam("DVZ_BTUT", DvzHassasiyeti) + QStringLiteral(", ") + yuvarlaToplam("DVZ_ATUT", DvzHassasiyeti) +
           QStringLiteral(" FROM CARIHR");
}

// Open instalments never count.
const QString kTaksitSatiri = QStringLiteral(" AND (COALESCE(TAKSIT,'')<>'1' OR (TAKSIT='1' AND ODEDI='1'))");
// A movement held on the currency balance counts in local money only when the split setting is not "1".
const QString kAyirSatiri = QStringLiteral(
    " AND (COALESCE(DVZKUL,'')<>'1' OR COALESCE(DVZ_HSISLE,'')<>'1' OR COALESCE(CAST(:AYIR AS VARCHAR(1)),'')<>'1')");
// The currency sums take exactly the movements that the split setting keeps out of the local sums.
const QString kDovizSatiri = QStringLiteral(" AND DVZKUL='1' AND DVZ_HSISLE='1'");
// Cheques and notes whose document is still in the portfolio are left out.
const QStringList kPortfoySatirlari = {
    QStringLiteral(" AND ((UPPERTR(IS_TURU) NOT IN (:CEK1, :SENET1)) OR "),
    QStringLiteral(" (UPPERTR(IS_TURU) IN (:CEK2, :SENET2)"),
    QStringLiteral(" AND (SELECT COUNT(*) FROM CEKSENET WHERE BLCSKODU=CARIHR.CEK_BAGNO AND EVRAK_DURUMU='Portföy') < 1))")};

// Call this only after kPortfoySatirlari has been added to the statement, since that text is what
// brings in these four parameters.
void portfoyParametreleri(TZtAdQuery& q) {
    for (const char* n : {"CEK1", "CEK2"}) q.paramByName(QString::fromLatin1(n)).setValue(QStringLiteral("ÇEK"));
    for (const char* n : {"SENET1", "SENET2"}) q.paramByName(QString::fromLatin1(n)).setValue(QStringLiteral("SENET"));
}

// Balance above the limit, compared in the given decimals.
bool asildi(double limit, double borc, double alacak, int hassas) {
    // Both sides become whole numbers first, so tiny binary differences raise no warning. With a
    // limit of 1000 and two decimals, a balance of 999.996 compares as 100000 against 100000 and
    // passes, and 1000.01 exceeds it. Reaching the limit exactly is not exceeding it.
    const double k = std::pow(10.0, hassas);
    return std::round(limit * k) < std::round((borc - alacak) * k);
}

// The line joins the message window once the save holding the transaction
// commits (now when none does); a rollback drops it.
void uyar(const QString& line) {
    // The text is captured by value because the call may run long after this function has
    // returned.
    TBelgeAktarimi::Sonra([line] { MesajSatirEkle(line); });
}

} // namespace

QString TD_Cari::kpbDvzAyir(const QString& Verilen) const {
    // Without currencies in use the answer is "0" even when the caller gave another flag.
    // Otherwise the given flag wins, and an empty one falls back to the setting.
    if (!dovizKullan()) return QStringLiteral("0");
    return Verilen.isEmpty() ? ayar("CRTOPKD") : Verilen;
}

void TD_Cari::CariHareketTopla(bool KPBDVZ, double BLCRKODU, const QString& DVZBRM, int DevirDrm,
                               const QString& KPBDvzAyir) {
    // The result stays open in the member query for the caller to read. DevirDrm 2 takes
    // carry-overs only, 3 takes everything else, and other values set no such condition. Local
    // money gives a single row, whereas currency mode gives one row per currency and none when the
    // account has no matching movement.
    TZtAdQuery& q = Cari_Topla;
    q.close();
    q.sql() = {KPBDVZ ? kpbSecimi() : dvzSecimi(true), QStringLiteral("WHERE BLCRKODU=:BLCRKODU")};
    if (DevirDrm == 2) q.sql() << QStringLiteral(" AND UPPERTR(IS_TURU)=:DEVIR");
    else if (DevirDrm == 3) q.sql() << QStringLiteral(" AND UPPERTR(IS_TURU)<>:DEVIR");
    q.sql() << kTaksitSatiri;
    // A single blank counts as no currency, just like an empty text.
    const bool tekBirim = !DVZBRM.isEmpty() && DVZBRM != QLatin1String(" ");
    if (KPBDVZ) {
        q.sql() << kAyirSatiri;
    } else {
        q.sql() << kDovizSatiri << QStringLiteral("GROUP BY DVZBRM");
        if (tekBirim) q.sql() << QStringLiteral("HAVING UPPERTR(DVZBRM)=:DVZBRM");
    }
    // A parameter exists only if the text that names it was added above, so the conditions here
    // must match those used while building the statement.
    q.paramByName(QStringLiteral("BLCRKODU")).setValue(BLCRKODU);
    if (DevirDrm == 2 || DevirDrm == 3) q.paramByName(QStringLiteral("DEVIR")).setValue(QStringLiteral("DEVİR"));
    if (KPBDVZ) q.paramByName(QStringLiteral("AYIR")).setValue(kpbDvzAyir(KPBDvzAyir));
    else if (tekBirim) q.paramByName(QStringLiteral("DVZBRM")).setValue(buyuk(DVZBRM));
    q.open();
}

QMap<double, std::pair<double, double>> CariToplamlari(TZtAdConnection& Baglanti, bool KPBDVZ, const QString& DVZBRM) {
    TZtAdQuery q(Baglanti);
    QString secim = KPBDVZ ? kpbSecimi() : dvzSecimi(false);
    // Inserting the key in front fixes the positions read at the end: 0 is the account, 1 the
    // debit and 2 the credit. The EXISTS leaves out movements whose account card no longer exists.
    q.sql() = {secim.replace(QStringLiteral("SELECT "), QStringLiteral("SELECT BLCRKODU, ")),
               QStringLiteral("WHERE EXISTS (SELECT 1 FROM CARI C WHERE C.BLCRKODU = CARIHR.BLCRKODU)"), kTaksitSatiri};
    const bool tekBirim = !DVZBRM.isEmpty() && DVZBRM != QLatin1String(" ");
    if (KPBDVZ) q.sql() << kAyirSatiri;
    else {
        q.sql() << kDovizSatiri;
        if (tekBirim) q.sql() << QStringLiteral(" AND UPPERTR(DVZBRM)=:DVZBRM");
    }
    q.sql() << QStringLiteral("GROUP BY BLCRKODU");
    if (KPBDVZ) {
        // the separation flag CariHareketTopla takes when none is given
        const auto ayar = [](const char* n) {
            const db::Field* f = D_Genel->Ayar_Ds.active() ? D_Genel->Ayar_Ds.findField(QLatin1String(n)) : nullptr;
            return f ? f->asString() : QString();
        };
        q.paramByName(QStringLiteral("AYIR")).setValue(ayar("DVZKUL") == QLatin1String("1") ? ayar("CRTOPKD")
                                                                                             : QStringLiteral("0"));
    } else if (tekBirim) {
        q.paramByName(QStringLiteral("DVZBRM")).setValue(buyuk(DVZBRM));
    }
    // A transaction started here is not ended here; it stays open for whoever owns the connection.
    if (!q.transaction().active()) q.transaction().start();
    q.open();
    QMap<double, std::pair<double, double>> r;
    for (q.first(); !q.eof(); q.next()) r.insert(q.field(0).asFloat(), {q.field(1).asFloat(), q.field(2).asFloat()});
    return r;
}

void SatirlariOku(TZtAdConnection& Baglanti, const QString& Sql, const QList<QPair<QString, QVariant>>& Degerler,
                  const std::function<void(const db::Statement&)>& Satir) {
    db::Transaction& tr = Baglanti.defaultTransaction();
    if (!tr.active()) tr.start();
    db::Statement st(Baglanti, &tr);
    st.prepare(Sql);
    const QStringList& adlar = st.paramNames();
    // Values are matched to the statement's parameters by name, regardless of case, and the first
    // match wins. A value that the statement does not name is ignored, which lets callers pass the
    // same list for differing statements.
    for (int i = 0; i < adlar.size(); ++i)
        for (const auto& [ad, deger] : Degerler)
            if (ad.compare(adlar[i], Qt::CaseInsensitive) == 0) {
                st.setParam(i, deger);
                break;
            }
    st.execute();
    while (st.fetch()) Satir(st);
}

QHash<QPair<qint64, QString>, std::pair<double, double>> CariBakiyeleri(TZtAdConnection& Baglanti, bool KPBDVZ,
                                                                       const QString& Ayir) {
    QString secim = KPBDVZ ? kpbSecimi() : dvzSecimi(true);
    // The condition 1 = 1 is there because each of the following pieces begins with AND. In
    // currency mode the statement has no :AYIR, and the value passed for it below goes unused.
    const QStringList sql{secim.replace(QStringLiteral("SELECT "), QStringLiteral("SELECT BLCRKODU, ")),
                          QStringLiteral("WHERE 1 = 1"),
                          kTaksitSatiri, KPBDVZ ? kAyirSatiri : kDovizSatiri,
                          KPBDVZ ? QStringLiteral("GROUP BY BLCRKODU") : QStringLiteral("GROUP BY BLCRKODU, DVZBRM")};
    QHash<QPair<qint64, QString>, std::pair<double, double>> r;
    // In currency mode DVZBRM sits between the account key and the sums, so the debit moves from
    // position 1 to 2.
    const int b = KPBDVZ ? 1 : 2;
    SatirlariOku(Baglanti, sql.join(QLatin1Char('\n')), {{QStringLiteral("AYIR"), Ayir}}, [&](const db::Statement& q) {
        // the first of two spellings of one currency, as the HAVING of one account's sums finds it
        const QPair<qint64, QString> k{q.value(0).toLongLong(), KPBDVZ ? QString() : buyuk(q.value(1).toString())};
        if (!r.contains(k)) r.insert(k, {q.value(b).toDouble(), q.value(b + 1).toDouble()});
    });
    return r;
}

void TD_Cari::OncekiBakiyeTopla(const QVariant& BLCRKODU, const QVariantList& Haric, bool Kpb, const QString& DVZBRM) {
    // Sums all movements of the account except the listed ones, whatever their date: the balance
    // "before" a receipt is the balance without it. The result replaces the contents of
    // Cari_Topla.
    TZtAdQuery& q = Cari_Topla;
    q.close();
    const bool kpb = Kpb;
    q.sql() = {kpb ? kpbSecimi() : dvzSecimi(false), QStringLiteral("WHERE BLCRKODU=:BLCRKODU"), kTaksitSatiri};
    QVariantList haric;
    // Null keys, as on a movement not saved yet, are left out. A comparison with null is never
    // true in SQL, so a single one would remove every row from the sum.
    for (const QVariant& h : Haric)
        if (!h.isNull()) haric << h;
    for (qsizetype i = 0; i < haric.size(); ++i) q.sql() << QStringLiteral(" AND BLCHKODU<>:HARIC%1").arg(i);
    // The same split as in kAyirSatiri, but decided here from the setting, so the statement needs
    // no :AYIR parameter.
    if (kpb && dovizKullan() && ayar("CRTOPKD") == QLatin1String("1"))
        q.sql() << QStringLiteral(" AND (COALESCE(DVZKUL,'')<>'1' OR COALESCE(DVZ_HSISLE,'')<>'1')");
    if (!kpb) q.sql() << kDovizSatiri << QStringLiteral(" AND DVZBRM=:DVZBRM");
    q.paramByName(QStringLiteral("BLCRKODU")).setValue(BLCRKODU);
    for (qsizetype i = 0; i < haric.size(); ++i) q.paramByName(QStringLiteral("HARIC%1").arg(i)).setValue(haric[i]);
    if (!kpb) q.paramByName(QStringLiteral("DVZBRM")).setValue(DVZBRM);
    q.open();
}

// Checks one limit at most. The local limit comes first and ends the method whether or not it was
// exceeded; the currency limit is looked at only when the local check does not apply. It sums into
// Cari_Topla and so replaces any totals held there.
void TD_Cari::CariLimitKontrol() {
    db::DataSet &kart = Cari_Ds, &hr = CariHr_Ds;
    if (!kart.active() || kart.isEmpty() || !hr.active()) return;
    const QString ayir = kpbDvzAyir(QString());
    const bool portfoy = bir(kart, "KLIM_CEKSEN");
    const QVariant key = f(kart, "BLCRKODU").value();
    TZtAdQuery& q = Cari_Topla;
    // With currencies in use, a movement held on the currency balance is left to the currency
    // limit below.
    if (bir(kart, "KPB_KLIMUYAR") && !(bir(hr, "DVZ_HSISLE") && dovizKullan())) {
        q.close();
        q.sql() = {kpbSecimi(), QStringLiteral("WHERE BLCRKODU=:BLCRKODU"), kTaksitSatiri, kAyirSatiri};
        // With this option a cheque still in the portfolio does not reduce the debt: debits of
        // 1000 and such a cheque credited with 400 count as 1000 against the limit, not as 600.
        if (portfoy) q.sql() << kPortfoySatirlari;
        q.paramByName(QStringLiteral("BLCRKODU")).setValue(key);
        q.paramByName(QStringLiteral("AYIR")).setValue(ayir);
        if (portfoy) portfoyParametreleri(q);
        q.open();
        if (asildi(f(kart, "KPB_KLIM").asFloat(), f(q, "KPB_BTUT").asFloat(), f(q, "KPB_ATUT").asFloat(), KpbHassasiyeti))
            uyar(T("Dikkat: Bu cari kart için belirlenen KPB Kredi limitini aştınız."));
        return;
    }
    if (!dovizKullan() || !bir(kart, "DVZKUL") || !CariBk_Ds.active()) return;
    const QString birim = s(hr, "DVZBRM");
    // The values come back in the order asked for: warning switch, limit, currency symbol. If no
    // row fits the movement's currency there is no list of three, and the check ends without a
    // warning.
    const QVariant satir = CariBk_Ds.lookup(QStringLiteral("DOVIZ_SIMGE"), {birim},
                                            QStringLiteral("KR_LIMUYAR;KR_LIMITI;DOVIZ_SIMGE"));
    const QVariantList l = satir.toList();
    if (l.size() != 3 || l[0].toString() != QLatin1String("1")) return;
    q.close();
    q.sql() = {dvzSecimi(false), QStringLiteral("WHERE BLCRKODU=:BLCRKODU"), kTaksitSatiri, kDovizSatiri,
               QStringLiteral(" AND DVZBRM=:DVZBRM")};
    if (portfoy) q.sql() << kPortfoySatirlari;
    q.paramByName(QStringLiteral("BLCRKODU")).setValue(key);
    q.paramByName(QStringLiteral("DVZBRM")).setValue(birim);
    if (portfoy) portfoyParametreleri(q);
    q.open();
    if (asildi(l[1].toDouble(), f(q, "DVZ_BTUT").asFloat(), f(q, "DVZ_ATUT").asFloat(), DvzHassasiyeti))
        uyar(T("Dikkat: Bu cari kart için belirlenen ") + l[2].toString() + T(" Kredi limitini aştınız."));
}
