#include "company/BelgeDevri.h"

#include "core/data/ZtAdConnection.h"
#include "platform/db/Statement.h"

#include <QVariantList>
#include <array>

namespace {

// A document kind: its header, key, the detail tables cleaned by that key,
// the selection columns and the prefix of its line descriptions.
struct Belge {
    const char* Baslik;
    const char* Anahtar;
    std::array<const char*, 4> Detaylar;
    const char* Aciklama;  // HRK_ACIKLAMA module prefix, or null
};

// The cut-off condition on a date column, with its bound value.
QString kesim(const TDevirOrtami& o, const char* Kolon, QVariantList& p) {
    if (!o.KesimVar()) return {};
    p << o.Secenek.DateSON;
    return QStringLiteral(" AND %1 <= ?").arg(QLatin1String(Kolon));
}

// Detail rows whose document is gone, and line descriptions of the kind.
void yetimleriSil(TDevirOrtami& o, const Belge& b) {
    const QString baslik = QLatin1String(b.Baslik), anahtar = QLatin1String(b.Anahtar);
    for (const char* d : b.Detaylar) {
        if (!o.TabloVar(QLatin1String(d))) continue;
        o.Baglanti.execute(QStringLiteral("DELETE FROM %1 D WHERE NOT EXISTS (SELECT 1 FROM %2 H WHERE H.%3 = D.%3)")
                               .arg(QLatin1String(d), baslik, anahtar));
    }
    if (b.Aciklama && o.TabloVar(QStringLiteral("HRK_ACIKLAMA")))
        o.Baglanti.execute(QStringLiteral("DELETE FROM HRK_ACIKLAMA A WHERE A.BLMDKODU STARTING WITH ? AND NOT EXISTS "
                                          "(SELECT 1 FROM %1 H WHERE CAST(CAST(H.%2 AS BIGINT) AS VARCHAR(30)) = "
                                          "SUBSTRING(A.BLMDKODU FROM 5 FOR 30))")
                               .arg(baslik, anahtar),
                           {QLatin1String(b.Aciklama)});
}

QStringList tablolar(const Belge& b, bool aciklama) {
    QStringList l{QLatin1String(b.Baslik)};
    for (const char* d : b.Detaylar) l << QLatin1String(d);
    if (aciklama) l << QStringLiteral("HRK_ACIKLAMA");
    return l;
}

const Belge fatura{"FATURA", "BLFTKODU", {{"FATURAHR", "FATURAKUR", "FATURA_KDV", "SERINO_FATURA"}}, "FAT"};
const Belge irsaliye{"IRSALIYE", "BLIRKODU", {{"IRSALIYEHR", "IRSALIYEKUR", "IRSALIYE_KDV", "SERINO_IRSALIYE"}}, "IRS"};
const Belge teklif{"TEKLIF", "BLTKKODU", {{"TEKLIFHR", "TEKLIFKUR", "TEKLIF_KDV", "TEKLIF_ODEME"}}, nullptr};
const Belge siparis{"SIPARIS", "BLSPKODU", {{"SIPARISHR", "SIPARISKUR", "SIPARIS_KDV", "SERINO_SIPARIS"}}, nullptr};

// Quotations and orders alike: the closed and archived ones up to the
// cut-off date go, open ones stay while the state box is checked.
void teklifSiparis(TDevirOrtami& o, const Belge& b, bool durum) {
    if (!o.TabloVar(QLatin1String(b.Baslik))) return;
    o.TableAndGenAyarla(tablolar(b, false));
    QVariantList p;
    QString kosul = QStringLiteral("1=1") + kesim(o, "TARIHI", p);
    if (durum) kosul += QStringLiteral(" AND COALESCE(FATURALANDI, 0) NOT IN (0, 2)");
    o.Baglanti.execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(QLatin1String(b.Baslik), kosul), p);
    yetimleriSil(o, b);
}

} // namespace

void DFaturaAktar(TDevirOrtami& o) {
    // without a cut-off date every invoice goes with the emptying
    if (!o.KesimVar() || !o.TabloVar(QStringLiteral("FATURA"))) return;
    o.TableAndGenAyarla(tablolar(fatura, true));
    o.Baglanti.execute(QStringLiteral("DELETE FROM FATURA WHERE TARIHI <= ?"), {o.Secenek.DateSON});
    yetimleriSil(o, fatura);
}

void DIrsaliyeAktar(TDevirOrtami& o) {
    if (!o.TabloVar(QStringLiteral("IRSALIYE"))) return;
    o.TableAndGenAyarla(tablolar(irsaliye, true));
    QVariantList p;
    const QString c = kesim(o, "TARIHI", p);
    o.Baglanti.execute(QStringLiteral("DELETE FROM IRSALIYE WHERE COALESCE(FATURALANDI, '0') <> '0'") + c, p);
    yetimleriSil(o, irsaliye);
}

void DTeklifAktar(TDevirOrtami& o) { teklifSiparis(o, teklif, o.Secenek.CheckTEKLIF_DURUMU); }

void DSiparisAktar(TDevirOrtami& o) { teklifSiparis(o, siparis, o.Secenek.CheckSIPARIS_DURUMU); }

void DServisFisAktar(TDevirOrtami& o) {
    if (!o.TabloVar(QStringLiteral("SERVIS"))) return;
    o.TableAndGenAyarla({QStringLiteral("SERVIS"), QStringLiteral("SERVISHR"), QStringLiteral("SERVISKUR"),
                         QStringLiteral("SERINO_SERVIS")});
    QVariantList p{QString::fromUtf8("MUHASEBELENDİ")};
    const QString w = QStringLiteral("UPPERTR(FIS_DURUM) = ?") + kesim(o, "GEL_TARIHI", p);
    // the pictures of the slips that go, on the picture copy
    QVariantList resimler;
    {
        TZtAdConnection& c = o.Baglanti;
        const QVariant n = c.scalar(QStringLiteral("SELECT COUNT(*) FROM SERVIS WHERE BLRSKODU > 0 AND ") + w, p);
        if (n.toInt() > 0 && o.ResimBaglanti.Connected()) {
            // one statement per picture: the picture database is another file
            db::Statement s(c);
            s.prepare(QStringLiteral("SELECT BLRSKODU FROM SERVIS WHERE BLRSKODU > 0 AND ") + w);
            s.setParams(p);
            s.execute();
            while (s.fetch()) resimler << s.value(0);
        }
    }
    for (const QVariant& r : resimler)
        o.ResimBaglanti.execute(QStringLiteral("DELETE FROM RESIM WHERE BLRSKODU = ?"), {r});
    o.Baglanti.execute(QStringLiteral("DELETE FROM SERVIS WHERE ") + w, p);
    for (const char* d : {"SERVISHR", "SERVISKUR"})
        if (o.TabloVar(QLatin1String(d)))
            o.Baglanti.execute(QStringLiteral("DELETE FROM %1 D WHERE NOT EXISTS (SELECT 1 FROM SERVIS H WHERE "
                                              "H.BLSVKODU = D.BLSRKODU)")
                                   .arg(QLatin1String(d)));
    if (o.TabloVar(QStringLiteral("SERINO_SERVIS")))
        o.Baglanti.execute(QStringLiteral("DELETE FROM SERINO_SERVIS D WHERE NOT EXISTS (SELECT 1 FROM SERVIS H WHERE "
                                          "H.BLSVKODU = D.BLSVKODU)"));
}
