/*
 * Nets serial entries against exits in memory: one query shape reads either direction, and the
 * listing subtracts the exits from the entries. Taking over a chosen serial is a separate lookup
 * that copies details of its first entry into the caller's table. Both read through the
 * connection's default transaction.
 */
#include "documents/trade/SeriNoBakiye.h"

#include "core/general/ZtGenel.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Statement.h"

namespace {

// The serials of one direction, in the order of their dates when Sirali,
// else grouped with their counts.
QList<TSeriNoBakiyesi> hareketler(db::Connection& c, const QString& StokKodu, bool Sirali, const char* Tur) {
    const QString kosul = QStringLiteral(" WHERE IS_TURU = '%1'").arg(QLatin1String(Tur)) +
                          (StokKodu.isEmpty() ? QString() : QStringLiteral(" AND STOKKODU = ?"));
    db::Statement st(c, &c.defaultTransaction());
    st.prepare(Sirali ? QStringLiteral("SELECT UPPER(SERINO), 1 FROM SERINO") + kosul +
                            QStringLiteral(" ORDER BY TARIHI, BLSRKODU")
                      : QStringLiteral("SELECT UPPER(SERINO), COUNT(*) FROM SERINO") + kosul +
                            QStringLiteral(" GROUP BY 1"));
    // The placeholder exists only when a stock code is given, so the binding follows the same
    // condition.
    if (!StokKodu.isEmpty()) st.setParams({StokKodu});
    st.execute();
    QList<TSeriNoBakiyesi> r;
    while (st.fetch()) r.append({st.value(0).toString(), st.value(1).toInt()});
    return r;
}

} // namespace

QList<TSeriNoBakiyesi> SeriNoListele(db::Connection& Baglanti, const QString& StokKodu, bool AlisSirali) {
    QList<TSeriNoBakiyesi> r = hareketler(Baglanti, StokKodu, AlisSirali, "1");
    for (const TSeriNoBakiyesi& cikis : hareketler(Baglanti, StokKodu, AlisSirali, "0")) {
        for (TSeriNoBakiyesi& giris : r) {
            // In date order each row counts 1, so a used-up entry is passed over: two entries and
            // one exit of a serial leave 0 and 1, keeping the later entry. Grouped, 3 entries and
            // 5 exits give -2, dropped below. An exit without a matching entry changes nothing.
            if (giris.SERINO != cikis.SERINO || (AlisSirali && giris.MIKTAR <= 0)) continue;
            giris.MIKTAR -= cikis.MIKTAR;
            break;
        }
    }
    r.removeIf([](const TSeriNoBakiyesi& b) { return b.MIKTAR <= 0; });
    return r;
}

void SeriNoAktar(db::Connection& Baglanti, db::DataSet& Hedef, const QString& SeriNo) {
    db::Statement st(Baglanti, &Baglanti.defaultTransaction());
    st.prepare(QStringLiteral("SELECT FIRST 1 ANASERINO, MARKASI, MODELI FROM SERINO WHERE IS_TURU = '1' AND "
                              "UPPER(SERINO) = ? ORDER BY BLSRKODU"));
    // Capitals serve the comparison only; the new row keeps the serial as passed in.
    st.setParams({TZtGenelCmp::ZtUpperCase(SeriNo)});
    st.execute();
    const bool var = st.fetch();
    Hedef.append();
    Hedef.fieldByName(QStringLiteral("SERINO")).setValue(SeriNo);
    const char* alanlar[] = {"ANASERINO", "MARKASI", "MODELI"};
    for (int i = 0; i < 3; ++i)
        if (var) Hedef.fieldByName(QString::fromLatin1(alanlar[i])).setValue(st.value(i));
    Hedef.post();
}
