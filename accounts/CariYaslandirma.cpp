/*
 * Ages the open debts of customers or suppliers by setting payments against debts in memory.
 * Calistir first reads all matching movements in one ordered statement and splits them into debts
 * and payments by account, then goes through the accounts, settles each one's debts from the
 * oldest on and writes what stays open to Detay_T. Accounts whose open sum passes the bounds also
 * get a row in Cari_T, a total row in Detay_T and a share in AltTop_T. Tablolar must define the
 * fields before the tables open, and HareketleriGoster later copies one account's rows from
 * Detay_T for display.
 */
#include "accounts/CariYaslandirma.h"

#include "accounts/CariTaraf.h"
#include "accounts/CariToplamlari.h"
#include "accounts/D_CariIc.h"
#include "accounts/D_CariU.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Statement.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"

#include <QHash>
#include <QVector>
#include <tuple>

namespace cariyas {

namespace {

db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
double yuvarla(double v, int d) { return double(TZtGenelCmp::SayiYuvarla(v, d)); }
QString tarafMetni(double b, double a) { return cari::BakiyeTarafi(b, a, KpbHassasiyeti); }

// One debt while it is being settled. Toplam is the original amount, Odenen the part paid so far
// and Tutari what is still open, so a debt of 80 with 30 paid has a Tutari of 50. The total row of
// an account is built from the same type.
struct Hr {
    QDate Tarihi, Vadesi;
    QString IslemTuru, ParaBrm, Eksik;
    double Toplam = 0, Odenen = 0, Tutari = 0;
    int Valor = 0;
};

// Detay_T and Hr_T get the same columns because HareketleriGoster copies rows between them by
// field name. Only Hr_T has SATIR_BAKIYE, the running balance worked out during that copy.
void kolonlar(db::DataSet& d, bool satirBakiye) {
    d.addField(QStringLiteral("TARIHI"), db::FieldType::Date);
    d.addField(QStringLiteral("ISLEM_TURU"), db::FieldType::String, 20);
    d.addField(QStringLiteral("VADESI"), db::FieldType::Date);
    for (const char* a : {"TOPLAM", "ODENEN", "TUTARI"}) d.addField(QLatin1String(a), db::FieldType::Float);
    d.addField(QStringLiteral("VALOR"), db::FieldType::Integer);
    d.addField(QStringLiteral("EKSIK_ODM"), db::FieldType::String, 25);
    d.addField(QStringLiteral("BLCRKODU"), db::FieldType::Float);
    d.addField(QStringLiteral("PARABRM"), db::FieldType::String, 4);
    d.addField(QStringLiteral("ALTTOP"), db::FieldType::Boolean);
    d.addField(QStringLiteral("BTR"), db::FieldType::String, 6);
    if (satirBakiye) d.addField(QStringLiteral("SATIR_BAKIYE"), db::FieldType::Float);
}

void ac(db::MemDataSet& d) {
    if (!d.active()) d.open();
    d.emptyDataSet();
}

// The account conditions on CARI C, every typed value a parameter.
void cariKosullari(const Secim& S, liste::TKosullar& K) {
    K.Esit(QStringLiteral("C.CARIKODU"), S.CariKodu);
    K.Combo(QStringLiteral("C.GRUBU"), S.Grubu);
    K.Combo(QStringLiteral("C.ALTGRUP"), S.AltGrup);
    K.Esit(QStringLiteral("C.OZEL_KOD"), S.OzelKod1);
    K.Esit(QStringLiteral("C.OZEL_KODU2"), S.OzelKod2);
    K.Esit(QStringLiteral("C.OZEL_KODU3"), S.OzelKod3);
    K.Icerir(QStringLiteral("C.UNVANI"), S.Unvan);
    K.Icerir(QStringLiteral("C.ADI"), S.Adi);
    K.Icerir(QStringLiteral("C.SOYADI"), S.Soyadi);
    K.BaslarIle(QStringLiteral("C.IL1"), S.Il);
    K.BaslarIle(QStringLiteral("C.ILCE1"), S.Ilce);
    K.Combo(QStringLiteral("C.DVZBRM"), S.Doviz);
    // An account whose YASLANDIRMA_ALST is empty or null matches neither value and is not aged on
    // either side.
    K.Sabit(S.Satici ? QStringLiteral(" AND C.YASLANDIRMA_ALST = '2'") : QStringLiteral(" AND C.YASLANDIRMA_ALST = '1'"));
}

// The debts and the payments of every listed account in one read, by
// account, date and key; BORC tells a debt (the side the account owes on).
QStringList hareketSql(const Secim& S, liste::TKosullar& K) {
    // The same account conditions are used again for the account list in Calistir, so that
    // movements are read for the accounts that are listed there.
    cariKosullari(S, K);
    K.Esit(QStringLiteral("H.OZEL_KOD"), S.HrOzelKod);
    K.TarihAraligi(QStringLiteral("H.TARIHI"), S.Isl1, S.Isl2);
    K.TarihAraligi(QStringLiteral("H.VADE"), S.Vade1, S.Vade2);
    // customers' debts and suppliers' payments are debits
    const QString borc = S.Satici ? QStringLiteral("COALESCE(H.TUTAR_TURU, '') <> '1'") : QStringLiteral("H.TUTAR_TURU = '1'");
    // The restriction is meant for debts alone: a row that is not a debt passes through the NOT,
    // so payments of every kind still settle. The value of :DEVIR is bound by Calistir.
    if (S.FaturaIrsDevir)
        K.Sabit(QStringLiteral(" AND (NOT (%1) OR H.FATCARI = '1' OR H.IRSCARI = '1' OR UPPERTR(H.IS_TURU) = :DEVIR)").arg(borc));
    // Both flags must be "1" for a movement to be held on the currency balance. COALESCE turns a
    // null flag into a plain "no"; without it the NOT further down would give null and drop such
    // rows.
    const QString dvz = QStringLiteral("(COALESCE(H.DVZKUL, '') = '1' AND COALESCE(H.DVZ_HSISLE, '') = '1')");
    if (S.DovizModu) {
        K.Sabit(QStringLiteral(" AND ") + dvz);
        // With no currency chosen, only movements in the account's own currency are taken, as
        // amounts of different currencies cannot be set against each other.
        if (S.HrDoviz.trimmed().isEmpty()) K.Sabit(QStringLiteral(" AND UPPERTR(H.DVZBRM) = UPPERTR(C.DVZBRM)"));
        else K.Combo(QStringLiteral("H.DVZBRM"), S.HrDoviz);
    } else if (S.Ayir) {
        K.Sabit(QStringLiteral(" AND NOT ") + dvz);
    }
    // Calistir reads these columns by position: 4 is the local amount, 5 the currency amount, 6
    // the currency and 7 the debt flag. A change in the order has to be made there too.
    QStringList sql{QStringLiteral("SELECT H.BLCRKODU, H.TARIHI, H.VADE, H.IS_TURU, H.TUTAR, H.DOVIZ, H.DVZBRM, "
                                   "IIF(%1, 1, 0) AS BORC FROM CARIHR H JOIN CARI C ON (C.BLCRKODU = H.BLCRKODU)")
                        .arg(borc),
                    QStringLiteral("WHERE H.BLCHKODU > 0 AND C.BLCRKODU > 0")};
    // The settlement relies on this order, because the first debt read is the first one paid. The
    // movement key decides between movements of the same day.
    sql << K.Satirlar() << QStringLiteral("ORDER BY H.BLCRKODU, H.TARIHI, H.BLCHKODU");
    return sql;
}

} // namespace

void Tablolar(db::DataSet& Cari_T, db::DataSet& Hr_T, db::DataSet& Detay_T, db::DataSet& AltTop_T) {
    Cari_T.addField(QStringLiteral("CARIKODU"), db::FieldType::String, 20);
    Cari_T.addField(QStringLiteral("UNVANI"), db::FieldType::String, 75);
    Cari_T.addField(QStringLiteral("YETKILISI"), db::FieldType::String, 40);
    // Gives eight columns, KPB_BKY1 and KPB_BTR1 up to DVZ_BKY2 and DVZ_BTR2. Number 1 is the
    // ageing balance and 2 the current balance, each followed by its side.
    for (const char* p : {"KPB", "DVZ"})
        for (const char* n : {"1", "2"}) {
            Cari_T.addField(QStringLiteral("%1_BKY%2").arg(QLatin1String(p), QLatin1String(n)), db::FieldType::Float);
            Cari_T.addField(QStringLiteral("%1_BTR%2").arg(QLatin1String(p), QLatin1String(n)), db::FieldType::String, 6);
        }
    Cari_T.addField(QStringLiteral("DVZBRM"), db::FieldType::String, 4);
    Cari_T.addField(QStringLiteral("BLCRKODU"), db::FieldType::Float);
    Cari_T.addField(QStringLiteral("OZEL_KOD"), db::FieldType::String, 20);
    Cari_T.addField(QStringLiteral("TEL1"), db::FieldType::String, 25);
    kolonlar(Hr_T, true);
    kolonlar(Detay_T, false);
    AltTop_T.addField(QStringLiteral("HESAP"), db::FieldType::String, 4);
    AltTop_T.addField(QStringLiteral("BAKIYE"), db::FieldType::Float);
    AltTop_T.addField(QStringLiteral("BTR"), db::FieldType::String, 6);
}

void Calistir(TZtAdConnection& Baglanti, const Secim& S, db::MemDataSet& Cari_T, db::MemDataSet& Detay_T,
              db::MemDataSet& AltTop_T, const std::function<void()>& Adim) {
    for (db::MemDataSet* d : {&Cari_T, &Detay_T, &AltTop_T}) ac(*d);
    // Drops the sort order of an earlier run while rows are added; the index is set again once the
    // table is filled.
    Cari_T.setIndexName({});
    const int ond = S.DovizModu ? DvzHassasiyeti : KpbHassasiyeti;
    const QString yerel = D_Genel && D_Genel->Ayar_Ds.active() ? F(D_Genel->Ayar_Ds, "PARA_SIMGE").asString() : QString();
    const QString taraf = S.Satici ? T("Alacak") : T("Borç");

    // the debts and the payments of all accounts in one ordered read
    QHash<qint64, QVector<Hr>> borclar;
    QHash<qint64, QVector<double>> odemeler;
    {
        liste::TKosullar k(QStringLiteral("H"));
        const QStringList sql = hareketSql(S, k);
        QList<QPair<QString, QVariant>> degerler = k.Degerler();
        // Added on every run, although the statement names :DEVIR only under FaturaIrsDevir.
        // SatirlariOku passes over values whose name the statement does not use.
        degerler.append({QStringLiteral("DEVIR"), QStringLiteral("DEVİR")});
        const int tutarKolonu = S.DovizModu ? 5 : 4;
        SatirlariOku(Baglanti, sql.join(QLatin1Char('\n')), degerler, [&](const db::Statement& q) {
            const qint64 bl = q.value(0).toLongLong();
            const double tutar = yuvarla(q.value(tutarKolonu).toDouble(), ond);
            // Of a payment only the amount is kept. Its date has done its work in the ORDER BY,
            // and the settlement does not compare dates, so a payment can also settle a debt dated
            // after it.
            if (q.value(7).toInt() == 0) {
                odemeler[bl].append(tutar);
                return;
            }
            Hr h;
            h.Tarihi = q.value(1).toDate();
            h.Vadesi = q.value(2).toDate();
            h.IslemTuru = q.value(3).toString();
            h.Toplam = h.Tutari = tutar;
            // A debt without a due date is aged from its movement date even when ages go by due
            // date. With 31 March as Bugun, a due date of 1 March gives 30 days and one of 15
            // April gives -15, meaning not yet due.
            const QDate esas = S.VadeEsasli && h.Vadesi.isValid() ? h.Vadesi : h.Tarihi;
            h.Valor = esas.isValid() && S.Bugun.isValid() ? int(esas.daysTo(S.Bugun)) : 0;
            h.ParaBrm = S.DovizModu ? q.value(6).toString() : yerel;
            borclar[bl].append(h);
        });
    }

    const QString ayir = S.Ayir ? QStringLiteral("1") : QStringLiteral("0");
    // Without GrupluBakiye the map stays empty and each listed account is summed by its own query
    // further down.
    const auto bakiyeler = S.GrupluBakiye ? CariBakiyeleri(Baglanti, !S.DovizModu, ayir)
                                          : QHash<QPair<qint64, QString>, std::pair<double, double>>();

    liste::TKosullar k(QStringLiteral("C"));
    cariKosullari(S, k);
    const QStringList cariSql = QStringList{QStringLiteral("SELECT C.CARIKODU, C.UNVANI, C.ADI, C.SOYADI, C.BLCRKODU, "
                                                           "C.OZEL_KOD, C.TEL1, C.DVZBRM FROM CARI C"),
                                            QStringLiteral("WHERE C.BLCRKODU > 0")}
                                << k.Satirlar();
    // the open debts' fields, looked up once for all rows
    const struct {
        // These are references into Detay_T, so its fields must not be rebuilt while the rows are
        // being written.
        db::Field &Bl, &Tur, &Tutari, &Brm, &Eksik, &AltTop, &Btr, &Tarihi, &Vadesi, &Toplam, &Odenen, &Valor;
    } d{F(Detay_T, "BLCRKODU"), F(Detay_T, "ISLEM_TURU"), F(Detay_T, "TUTARI"), F(Detay_T, "PARABRM"),
        F(Detay_T, "EKSIK_ODM"), F(Detay_T, "ALTTOP"), F(Detay_T, "BTR"), F(Detay_T, "TARIHI"),
        F(Detay_T, "VADESI"), F(Detay_T, "TOPLAM"), F(Detay_T, "ODENEN"), F(Detay_T, "VALOR")};
    SatirlariOku(Baglanti, cariSql.join(QLatin1Char('\n')), k.Degerler(), [&](const db::Statement& cari) {
        const qint64 bl = cari.value(4).toLongLong();
        // take removes the entry from the map, so the memory of an account is released once it is
        // done. An account without debts gets an empty list.
        QVector<Hr> hr = borclar.take(bl);
        // payments against debts, oldest debt first, by order alone
        int imlec = 0;
        // With debts of 100, 50 and 80 and payments of 120 and 60, the first payment clears the
        // 100 and leaves 30 open on the 50. The second clears those 30 and pays 30 of the 80. One
        // debt remains, with Toplam 80, Odenen 30 and Tutari 50. A payment left over after the
        // last debt is not carried anywhere.
        for (double tutar : odemeler.value(bl)) {
            if (imlec >= hr.size()) break;
            while (tutar > 0 && imlec < hr.size()) {
                Hr& h = hr[imlec];
                if (h.Tutari <= tutar) {
                    tutar = yuvarla(tutar - h.Tutari, ond);
                    // The next debt moves into the freed place, so the index stays as it is.
                    hr.remove(imlec);
                } else {
                    h.Odenen += tutar;
                    // Worked out from the original amount and rounded each time, so that binary
                    // fractions do not pile up over several part payments and spoil the comparison
                    // with the next one.
                    h.Tutari = yuvarla(h.Toplam - h.Odenen, ond);
                    h.Eksik = T("Kısmi Ödeme");
                    tutar = 0;
                }
            }
        }
        double bakiye = 0;
        for (const Hr& h : hr) bakiye += h.Tutari;
        bakiye = yuvarla(bakiye, ond);
        // An account with nothing open is not listed, whatever the bounds are. A bound of 0 or
        // less does not apply: with Min 100 and Max 0, a balance of 250 is listed and one of 80 is
        // not.
        const bool listele = bakiye > 0 && (S.Min <= 0 || bakiye >= S.Min) && (S.Max <= 0 || bakiye <= S.Max);
        // In currency mode the currency comes from the first open debt. It is empty when none is
        // left, but then the balance is 0 and the account is not listed.
        const QString hesap = S.DovizModu ? (hr.isEmpty() ? QString() : hr.first().ParaBrm) : yerel;
        // Writes an open debt or the account's total row. The total row leaves dates, amounts paid
        // and age null, so they stay empty in the display instead of showing zeros.
        const auto detay = [&](const Hr& h, bool toplam) {
            Detay_T.append();
            d.Bl.setValue(double(bl));
            d.Tur.setValue(h.IslemTuru);
            d.Tutari.setValue(h.Tutari);
            d.Brm.setValue(h.ParaBrm);
            d.Eksik.setValue(h.Eksik);
            d.AltTop.setValue(toplam);
            if (toplam) {
                d.Btr.setValue(taraf);
            } else {
                d.Tarihi.setValue(h.Tarihi);
                if (h.Vadesi.isValid()) d.Vadesi.setValue(h.Vadesi);
                d.Toplam.setValue(h.Toplam);
                d.Odenen.setValue(h.Odenen);
                d.Valor.setValue(h.Valor);
            }
            Detay_T.post();
        };
        // These rows are written before the bounds are looked at, so Detay_T can hold debts of
        // accounts that have no row in Cari_T. The total row is added for listed accounts only.
        for (const Hr& h : hr) detay(h, false);
        if (listele) {
            Cari_T.append();
            F(Cari_T, "CARIKODU").setValue(cari.value(0).toString());
            F(Cari_T, "UNVANI").setValue(cari.value(1).toString());
            F(Cari_T, "YETKILISI").setValue(cari.value(2).toString() + QLatin1Char(' ') + cari.value(3).toString());
            // The mode fills just one of the two pairs; the zeros keep the other from being null.
            for (const char* a : {"KPB_BKY1", "KPB_BKY2", "DVZ_BKY1", "DVZ_BKY2"}) F(Cari_T, a).setValue(0.0);
            const char* p = S.DovizModu ? "DVZ" : "KPB";
            F(Cari_T, QStringLiteral("%1_BKY1").arg(QLatin1String(p)).toLatin1()).setValue(bakiye);
            F(Cari_T, QStringLiteral("%1_BTR1").arg(QLatin1String(p)).toLatin1()).setValue(taraf);
            // the current balance over all movements, carry-overs included
            double b = 0, a = 0;
            if (S.GrupluBakiye) {
                // The currency is upper-cased because CariBakiyeleri builds its keys that way. A
                // key that is not found gives 0 for both sides.
                std::tie(b, a) = bakiyeler.value({bl, S.DovizModu ? cari::buyuk(hesap) : QString()});
            } else {
                // The sum lands in the shared Cari_Topla, which is read and closed here before the
                // next account uses it. The 0 for DevirDrm sets no condition on carry-overs.
                D_Cari->CariHareketTopla(!S.DovizModu, double(bl), S.DovizModu ? hesap : QString(), 0, ayir);
                db::DataSet& t = D_Cari->Cari_Topla;
                b = t.isEmpty() ? 0 : F(t, S.DovizModu ? "DVZ_BTUT" : "KPB_BTUT").asFloat();
                a = t.isEmpty() ? 0 : F(t, S.DovizModu ? "DVZ_ATUT" : "KPB_ATUT").asFloat();
                t.close();
            }
            // The amount is stored without a sign and the side goes into the BTR2 column. Debits
            // of 300 and credits of 450 are stored as 150.
            F(Cari_T, QStringLiteral("%1_BKY2").arg(QLatin1String(p)).toLatin1()).setValue(yuvarla(qAbs(b - a), ond));
            F(Cari_T, QStringLiteral("%1_BTR2").arg(QLatin1String(p)).toLatin1()).setValue(tarafMetni(b, a));
            F(Cari_T, "BLCRKODU").setValue(double(bl));
            F(Cari_T, "OZEL_KOD").setValue(cari.value(5).toString());
            F(Cari_T, "TEL1").setValue(cari.value(6).toString());
            F(Cari_T, "DVZBRM").setValue(hesap);
            Cari_T.post();
            // one general total row per currency
            if (AltTop_T.locate(QStringLiteral("HESAP"), hesap)) {
                AltTop_T.edit();
            } else {
                AltTop_T.append();
                F(AltTop_T, "HESAP").setValue(hesap);
                F(AltTop_T, "BAKIYE").setValue(0.0);
            }
            F(AltTop_T, "BAKIYE").setValue(yuvarla(F(AltTop_T, "BAKIYE").asFloat() + bakiye, ond));
            F(AltTop_T, "BTR").setValue(taraf);
            AltTop_T.post();
            Hr top;
            top.IslemTuru = T("TOPLAM : ");
            top.Tutari = bakiye;
            top.ParaBrm = hesap;
            // The column that says "Kısmi Ödeme" on a part-paid debt carries the number of open
            // debts on the total row.
            top.Eksik = T("Hareket Sayısı : ") + QString::number(hr.size());
            detay(top, true);
        }
        // Runs for accounts that were not listed as well, so the caller stays responsive through
        // long stretches without a result.
        if (Adim) Adim();
    });

    static const char* const kSira[] = {"BLCRKODU", "CARIKODU", "UNVANI", "YETKILISI", "_BKY1", "_BKY2"};
    // An index outside 0 to 5 is moved to the nearest end. The two names that begin with an
    // underscore need the prefix of the mode: 4 in currency mode becomes DVZ_BKY1.
    QString alan = QLatin1String(kSira[qBound(0, S.Sira, 5)]);
    if (alan.startsWith(QLatin1Char('_'))) alan.prepend(S.DovizModu ? QStringLiteral("DVZ") : QStringLiteral("KPB"));
    db::IndexDef ix;
    ix.name = QStringLiteral("SIRA");
    ix.fields = alan;
    ix.descending = S.Ters;
    ix.caseInsensitive = true;
    Cari_T.addIndex(ix);
    Cari_T.setIndexName(ix.name);
    Cari_T.first();
}

// Walks through Detay_T from first to last row, so its cursor ends up behind the last row. When
// Detay_T is closed, Hr_T is left open and empty.
void HareketleriGoster(db::DataSet& Detay_T, db::MemDataSet& Hr_T, double BlCrKodu) {
    if (!Hr_T.active()) Hr_T.open();
    Hr_T.emptyDataSet();
    if (!Detay_T.active()) return;
    double toplam = 0;
    for (Detay_T.first(); !Detay_T.eof(); Detay_T.next()) {
        // The keys are whole numbers held as doubles, written from the same integer for each row,
        // so an exact comparison works.
        if (F(Detay_T, "BLCRKODU").asFloat() != BlCrKodu) continue;
        Hr_T.append();
        // Null fields are skipped and stay null in the copy.
        for (int i = 0; i < Detay_T.fieldCount(); ++i)
            if (const db::Field& f = Detay_T.field(i); !f.isNull()) Hr_T.fieldByName(f.name()).setValue(f.value());
        // The total row already holds the sum of the rows before it, so adding it would count them
        // twice. Open debts of 50 and 30 show running balances of 50 and 80.
        if (!F(Detay_T, "ALTTOP").asBoolean()) {
            toplam += F(Detay_T, "TUTARI").asFloat();
            F(Hr_T, "SATIR_BAKIYE").setValue(toplam);
        }
        Hr_T.post();
    }
    Hr_T.first();
}

} // namespace cariyas
