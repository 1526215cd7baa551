/*
 * Turns a finished year's cash, bank and cheque records into the opening state of the next. The
 * cash and bank steps read their totals first, delete the rows behind them and then post the
 * totals as "Devir" rows through the module's own dataset; the cheque step posts nothing and only
 * updates and deletes in place. TDevirOrtami carries what the three share: the connection, the
 * options, the dates and the progress display. The order inside each step is fixed, because the
 * deletes remove what the sums read. A step that cannot go on throws TDevirHatasi.
 */
#include "finance/FinansDevir.h"

#include "core/general/ZtGenel.h"
#include "finance/D_Banka.h"
#include "finance/D_CekSen.h"
#include "finance/D_Kasa.h"
#include "finance/FinansOrtak.h"
#include "platform/db/Field.h"
#include "platform/db/Statement.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"

#include <QMap>
#include <cmath>
#include <vector>

using namespace finans;

namespace {

// With a cut-off this also appends the date to p, so it has to be called at the moment when its
// placeholder is next in line among the statement's parameters. Without one the text is empty, p
// is unchanged and the statement covers all dates.
QString kesim(const TDevirOrtami& o, QVariantList& p, const char* kolon = "TARIHI") {
    if (!o.KesimVar()) return {};
    p << o.Secenek.DateSON;
    return QStringLiteral(" AND %1 <= ?").arg(QLatin1String(kolon));
}

// The status column is compared through UPPERTR, so the bound text has to be upper case too;
// "Bankada" as written would never equal it.
QString buyuk(const char* t) { return TZtGenelCmp::ZtUpperCase(QString::fromUtf8(t)); }

double yuvarla(double v) { return double(TZtGenelCmp::SayiYuvarla(v, KpbHassasiyeti, sydOtomatik)); }

// The in and out totals of one money of a desk.
struct Para {
    double Gelir = 0, Gider = 0;
};

// This list goes into the SQL as text, so it adds no placeholder to the statements that use it.
const QString kCekSenet = QStringLiteral("('%1', '%2')").arg(QString::fromUtf8("Çek"), QStringLiteral("Senet"));

} // namespace

void DKasaBkyAktar(TDevirOrtami& o) {
    if (!D_Kasa) throw TDevirHatasi(T("Kasa modülü açık değil."));
    TD_Kasa& k = *D_Kasa;
    TZtAdConnection& c = o.Baglanti;
    o.TableAndGenAyarla({QStringLiteral("KASAHR")});
    o.IlerlemeBasla(c.scalar(QStringLiteral("SELECT COUNT(BLKSKODU) FROM KASA")).toInt(), T("Kasa Bakiyeleri Aktarılıyor"));
    const bool dovizli = Ayar("DVZKUL") == QLatin1String("1");
    const QString yerel = Ayar("PARA_SIMGE");
    QStringList kasalar;
    {
        db::Statement s(c);
        s.prepare(QStringLiteral("SELECT KASA_ADI FROM KASA"));
        s.execute();
        while (s.fetch()) kasalar << s.value(0).toString();
    }
    TDevirKapat kapat{&k.KasaHr_Ds};
    // The set is only appended to, so it is opened without rows.
    Ac(k.KasaHr_Ds, QStringLiteral("SELECT * FROM KASAHR WHERE 1=0"));
    const QString aciklama = QString::number(o.AcikYil) + T(" yılından Devir");
    for (const QString& kasa : kasalar) {
        // the desk's movements, in and out per money
        QMap<QString, Para> paralar;
        QVariantList p{TZtGenelCmp::ZtUpperCase(kasa)};
        // The same condition and parameters serve the read and the delete below, so both pick
        // their rows by the same desk and dates.
        const QString w = QStringLiteral("UPPERTR(KASA_ADI) = ?") + kesim(o, p);
        {
            db::Statement s(c);
            s.prepare(QStringLiteral("SELECT IS_TURU, KPBDVZ, DVZKUL, DVZBRM, KPB_TUTAR, DOVIZ_TUTAR FROM KASAHR WHERE ") + w);
            s.setParams(p);
            s.execute();
            while (s.fetch()) {
                const bool cikis = s.value(0).toString() == QLatin1String("1");
                const QString kpbDvz = s.value(1).toString();
                double tutar = 0;
                QString hesap;
                // With currencies on, a row that is not local counts only if KPBDVZ is "0" and
                // DVZKUL is "1", and then under its own currency. With currencies off each row
                // counts as local money by its KPB_TUTAR.
                if (kpbDvz != QLatin1String("1") && dovizli) {
                    if (kpbDvz != QLatin1String("0") || s.value(2).toString() != QLatin1String("1")) continue;
                    hesap = s.value(3).toString();
                    tutar = s.value(5).toDouble();
                } else {
                    hesap = yerel;
                    tutar = s.value(4).toDouble();
                }
                (cikis ? paralar[hesap].Gider : paralar[hesap].Gelir) += tutar;
                o.Adim();
            }
        }
        // This has to come before the append: without a cut-off the condition covers the whole
        // desk and would take the new carry-over row as well.
        c.execute(QStringLiteral("DELETE FROM KASAHR WHERE ") + w, p);
        for (auto it = paralar.cbegin(); it != paralar.cend(); ++it) {
            const Para& m = it.value();
            // Only the net is carried, and the larger side gives the direction. In 1000 and out
            // 400 gives IS_TURU "0" with 600; in 400 and out 1000 gives "1" with 600. Equal totals
            // leave no row in that money.
            if (m.Gider == m.Gelir) continue;
            TZtAdQuery& h = k.KasaHr_Ds;
            h.append();
            F(h, "TARIHI").setValue(o.GetDevirTarihi());
            F(h, "IS_TURU").setValue(m.Gider >= m.Gelir ? QStringLiteral("1") : QStringLiteral("0"));
            F(h, "EVRAK_NO").setValue(QStringLiteral("Devir"));
            F(h, "KAYDEDEN").setValue(QStringLiteral("Yetkili"));
            F(h, "KASA_ADI").setValue(kasa);
            MetinYaz(F(h, "ACIKLAMA"), aciklama);
            const double fark = yuvarla(std::abs(m.Gelir - m.Gider));
            // The flags and the amount column match what the read loop above looks for, so a later
            // carry-over picks this row up in the same money.
            if (it.key() != yerel) {
                F(h, "KPBDVZ").setValue(QStringLiteral("0"));
                F(h, "DVZKUL").setValue(QStringLiteral("1"));
                F(h, "DVZBRM").setValue(it.key());
                F(h, "DOVIZ_TUTAR").setValue(fark);
            } else {
                F(h, "KPBDVZ").setValue(QStringLiteral("1"));
                F(h, "DVZKUL").setValue(QStringLiteral("0"));
                F(h, "DVZBRM").setValue(QVariant());
                F(h, "KPB_TUTAR").setValue(fark);
            }
            h.post();
        }
        o.Adim();
    }
}

// Works in three passes over all accounts: sum, delete, post. The deletes are not limited to one
// account, so the sums of every account must be finished before the first delete runs.
void DBankaBkyAktar(TDevirOrtami& o) {
    if (!D_Banka) throw TDevirHatasi(T("Banka modülü açık değil."));
    TD_Banka& b = *D_Banka;
    TZtAdConnection& c = o.Baglanti;
    o.TableAndGenAyarla({QStringLiteral("BANKAHR")});
    o.IlerlemeBasla(c.scalar(QStringLiteral("SELECT COUNT(BLBKKODU) FROM BANKA")).toInt(), T("Banka Bakiyeleri Aktarılıyor"));
    TDevirKapat kapat{&b.BankaHr_Ds, &b.Banka_Ds};
    Ac(b.Banka_Ds, QStringLiteral("SELECT * FROM BANKA"));
    // settled: not a cheque or note row, or one paid or collected
    const QString S = QStringLiteral("(COALESCE(IS_TURU, '') NOT IN %1 OR (TUTAR_TURU = '1' AND CS_DURUMU = ?) OR "
                                     "(TUTAR_TURU = '0' AND CS_DURUMU = ?))")
                          .arg(kCekSenet);
    struct Toplam {
        double Kod = 0, Borc = 0, Alacak = 0;
    };
    std::vector<Toplam> toplamlar;
    // each account's totals by its key: two accounts that share a name keep their own
    for (b.Banka_Ds.first(); !b.Banka_Ds.eof(); b.Banka_Ds.next()) {
        Toplam t;
        t.Kod = Kod(b.Banka_Ds, "BLBKKODU");
        for (const char* tur : {"1", "0"}) {
            QVariantList p{t.Kod, QLatin1String(tur), o.Bugun};
            const QString k = kesim(o, p);
            // These two are bound last because their placeholders stand in S, which follows the
            // cut-off clause in the statement.
            p << QString::fromUtf8("Ödendi") << QStringLiteral("Tahsil Edildi");
            const QString sql = QStringLiteral("SELECT SUM(TUTARI) FROM BANKAHR WHERE BLBKKODU = ? AND TUTAR_TURU = ? AND "
                                               "VADE <= ?") + k + QStringLiteral(" AND ") + S;
            (tur[0] == '1' ? t.Borc : t.Alacak) = c.scalar(sql, p).toDouble();
        }
        toplamlar.push_back(t);
        o.Adim();
    }
    {
        // Cheque and note rows still open at the bank stay: side "1" with "Banka İşlemli" and side
        // "0" with "Bankada". A row without a status counts as different and goes.
        QVariantList p{QString::fromUtf8("Banka İşlemli"), QStringLiteral("Bankada")};
        c.execute(QStringLiteral("DELETE FROM BANKAHR WHERE ((TUTAR_TURU = '1' AND IS_TURU IN %1 AND COALESCE(CS_DURUMU, '') <> ?) OR "
                                 "(TUTAR_TURU = '0' AND IS_TURU IN %1 AND COALESCE(CS_DURUMU, '') <> ?))")
                          .arg(kCekSenet) +
                      kesim(o, p),
                  p);
        // Other rows go only when due by today, the same limit the sums used. One due later was
        // not added up and stays as its own row, so it is not counted twice.
        QVariantList q{o.Bugun};
        c.execute(QStringLiteral("DELETE FROM BANKAHR WHERE VADE <= ? AND COALESCE(IS_TURU, '') NOT IN %1").arg(kCekSenet) +
                      kesim(o, q),
                  q);
    }
    // read again: an account that is gone by now would lose its balance
    Ac(b.Banka_Ds, QStringLiteral("SELECT * FROM BANKA"));
    const QString aciklama = QString::number(o.AcikYil) + T(" yılından devir");
    for (const Toplam& t : toplamlar) {
        if (!(t.Borc > 0) && !(t.Alacak > 0)) continue;
        if (!b.Banka_Ds.locate(QStringLiteral("BLBKKODU"), t.Kod))
            throw TDevirHatasi(T("Devir satırları yazılırken banka hesabı bulunamadı: ") + AnahtarMetni(t.Kod));
        // The two sides are not netted: Borc 500 and Alacak 200 give a "1" row of 500 and a "0"
        // row of 200. A side that is not above 0 gets no row.
        for (const auto& [tur, tutar] : {std::pair{"1", t.Borc}, std::pair{"0", t.Alacak}}) {
            if (!(tutar > 0)) continue;
            TZtAdQuery& h = b.BankaHr_Ds;
            if (!h.active()) Ac(h, QStringLiteral("SELECT * FROM BANKAHR WHERE 1=0"));
            h.append();
            F(h, "BLBKKODU").setValue(t.Kod);
            F(h, "EVRAK_NO").setValue(QStringLiteral("Devir"));
            F(h, "IS_TURU").setValue(QStringLiteral("Devir"));
            F(h, "TUTAR_TURU").setValue(QLatin1String(tur));
            MetinYaz(F(h, "ACIKLAMA"), aciklama);
            F(h, "TUTARI").setValue(tutar);
            F(h, "TARIHI").setValue(o.GetDevirTarihi());
            F(h, "VADE").setValue(o.GetDevirTarihi());
            h.post();
        }
    }
}

// Works on the tables directly, with no module open. The payments against guarantees must be added
// up before their current-account rows are deleted, since those rows are the only source of the
// sum here.
void DCekSenAktar(TDevirOrtami& o) {
    TZtAdConnection& c = o.Baglanti;
    const TDevirSecenekleri& s = o.Secenek;
    o.TableAndGenAyarla({QStringLiteral("CEKSENET")});
    // 2: the ordinary items that are not carried
    {
        // An item without TEMINAT_MI counts as ordinary. Each option that is on adds statuses to
        // spare, joined by AND, so with both on an item goes only if it has none of the four; with
        // both off all ordinary items go.
        QString sql = QStringLiteral("DELETE FROM CEKSENET WHERE COALESCE(TEMINAT_MI, '0') <> '1'");
        QVariantList p;
        if (s.CheckCSPR) {
            // An item without a status is turned into an empty text and so is deleted; left null,
            // the comparison would be unknown and the item would stay.
            sql += QStringLiteral(" AND COALESCE(UPPERTR(EVRAK_DURUMU), '') NOT IN (?, ?)");
            p << buyuk("Portföy") << buyuk("Bankada");
        }
        if (s.CheckCSODN) {
            sql += QStringLiteral(" AND COALESCE(UPPERTR(EVRAK_DURUMU), '') NOT IN (?, ?)");
            p << buyuk("Ödenmedi") << buyuk("Banka İşlemli");
        }
        c.execute(sql, p);
    }
    // 3: the payments booked against a kept guarantee go into the item
    if (s.RadioTEMINAT != 2) {
        QVariantList p;
        // The clause is placed inside the subselect, so the cut-off limits the payments added up
        // and not the guarantees updated.
        const QString k = kesim(o, p, "H.TARIHI");
        // The sum is added to what earlier carry-overs left: DEVIR_ODENEN 100 with local payments
        // of 150 and 50 becomes 300. The inner COALESCE makes a guarantee without payments add 0
        // instead of turning the field null.
        c.execute(QStringLiteral("UPDATE CEKSENET SET DEVIR_ODENEN = COALESCE(DEVIR_ODENEN, 0) + COALESCE((SELECT SUM(H.TUTAR) "
                                 "FROM CARIHR H WHERE H.TEMINAT_BLKODU = CEKSENET.BLCSKODU AND COALESCE(H.KPBDVZ, '0') = '1' "
                                 "AND COALESCE(H.TUTAR_TURU, '0') = '0'") +
                      k + QStringLiteral("), 0)"),
                  p);
        // Foreign payments count by their DOVIZ amount, and only in the guarantee's own currency,
        // since amounts of different currencies cannot be added. A payment without KPBDVZ is taken
        // as foreign.
        c.execute(QStringLiteral("UPDATE CEKSENET SET DEVIR_ODENEN = COALESCE(DEVIR_ODENEN, 0) + COALESCE((SELECT SUM(H.DOVIZ) "
                                 "FROM CARIHR H WHERE H.TEMINAT_BLKODU = CEKSENET.BLCSKODU AND COALESCE(H.KPBDVZ, '0') = '0' "
                                 "AND COALESCE(H.TUTAR_TURU, '0') = '0' AND COALESCE(H.DVZBRM, '') = COALESCE(CEKSENET.DVZBRM, '')") +
                      k + QStringLiteral("), 0)"),
                  p);
    }
    // 4: the guarantees that go
    if (s.RadioTEMINAT == 0)
        c.execute(QStringLiteral("DELETE FROM CEKSENET WHERE COALESCE(TEMINAT_MI, '0') = '1' AND UPPERTR(EVRAK_DURUMU) IN (?, ?)"),
                  {buyuk("İade Edildi"), buyuk("Geri Alındı")});
    else if (s.RadioTEMINAT == 2)
        c.execute(QStringLiteral("DELETE FROM CEKSENET WHERE COALESCE(TEMINAT_MI, '0') = '1'"));
    // 5: the current-account rows of guarantees
    {
        QVariantList p;
        // This runs for every guarantee option, even where the guarantee itself is kept; what was
        // paid then survives only in DEVIR_ODENEN.
        c.execute(QStringLiteral("DELETE FROM CARIHR WHERE TEMINAT_BLKODU IS NOT NULL") + kesim(o, p), p);
    }
    // 6, 7: items whose bank row says they left the bank
    auto bankadanCikan = [&](const char* durum, const char* bankaDurumu) {
        // One bank row with another status, or with none, is enough to remove the item. An item
        // without any bank row is left alone.
        c.execute(QStringLiteral("DELETE FROM CEKSENET WHERE UPPERTR(EVRAK_DURUMU) = ? AND EXISTS (SELECT 1 FROM BANKAHR B "
                                 "WHERE B.BLCSKODU = CEKSENET.BLCSKODU AND COALESCE(B.CS_DURUMU, '') <> ?)"),
                  {buyuk(durum), QString::fromUtf8(bankaDurumu)});
    };
    // Needed only when the option kept such items; otherwise the first delete has already taken
    // the ordinary ones.
    if (s.CheckCSPR) bankadanCikan("Bankada", "Bankada");
    if (s.CheckCSODN) bankadanCikan("Banka İşlemli", "Banka İşlemli");
}

void FinansDevirAdimlariKaydet() {
    DevirAdimiKaydet({QStringLiteral("DKasaBkyAktar"), DKasaBkyAktar});
    DevirAdimiKaydet({QStringLiteral("DBankaBkyAktar"), DBankaBkyAktar});
    DevirAdimiKaydet({QStringLiteral("DCekSenAktar"), DCekSenAktar});
}
