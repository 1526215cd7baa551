/*
 * Computes the figures of a cash report: the balance carried in from before a date, the totals per
 * currency and the running balance after each listed row. TablolariKur must define the memory
 * tables first. DevirTopla then fills Devir_T, which AltToplamAl and BakiyeHesapla can take as
 * their starting point or do without when it is null or closed. The first two share one grouped
 * query helper, while the running balance is worked out from the rows already in the list.
 */
#include "finance/forms/KasaRaporHesap.h"

#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "core/util/SayiYuvarla.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"

using finans::F;

namespace kasarapor {

namespace {

// Picks the number format of foreign or local money, so the text columns follow the right
// precision.
const QString& bicim(bool doviz) { return doviz ? DvzDisplayFormat : KpbDisplayFormat; }

// The grouped sums of income and expense per money of the statement's
// conditions with Ekler; Yaz gets the money, the kind and the sum.
void gruplaTopla(TZtAdQuery& Q, const QStringList& Sql, const liste::TKosullar& K, const QStringList& Ekler,
                 const QVariantList& EkDegerler, const std::function<void(const QString&, bool, const QString&, double)>& Yaz) {
    const QString yerel = finans::Ayar("PARA_SIMGE");
    // Runs one grouped query and hands each result row to Yaz. The ekler list is taken by value,
    // so adding GROUP BY leaves the caller's conditions alone.
    const auto topla = [&](const QString& ilk, QStringList ekler, bool doviz) {
        Q.close();
        ekler << (doviz ? QStringLiteral("GROUP BY 1,2") : QStringLiteral("GROUP BY 1"));
        Q.setSql(liste::TuretilmisSql(Sql, ilk, ekler));
        K.Bagla(Q);
        // Extra values are bound by position to E1, E2 and so on, so the texts in Ekler must use
        // those names in the same order.
        for (int i = 0; i < EkDegerler.size(); ++i)
            Q.paramByName(QStringLiteral("E%1").arg(i + 1)).setValue(EkDegerler[i]);
        if (!Q.transaction().active()) Q.transaction().start();
        Q.open();
        // The foreign query has the currency as an extra middle column, which moves the sum from
        // column 1 to column 2. Local rows carry no currency and are reported under the PARA_SIMGE
        // setting.
        for (; !Q.eof(); Q.next())
            Yaz(doviz ? Q.field(1).asString().trimmed() : yerel, doviz, Q.field(0).asString(),
                Q.field(doviz ? 2 : 1).asFloat());
        Q.close();
    };
    const bool dvz = DovizKullan();
    QStringList yerelEk = Ekler;
    // With foreign money in use, the local pass must leave foreign rows to the second pass. With
    // it switched off there is no second pass, so every row counts as local.
    if (dvz) yerelEk << QStringLiteral(" AND KPBDVZ='1'");
    // Each row is rounded before it is summed, as BakiyeHesapla does, so totals and running
    // balance agree. At two decimals, 10.004 twice gives 20.00, while rounding the finished sum
    // would give 20.01.
    topla(QStringLiteral("SELECT IS_TURU,SUM(SAYIYUVARLA(KPB_TUTAR,%1,0)) FROM KASAHR").arg(KpbHassasiyeti), yerelEk,
          false);
    if (dvz)
        topla(QStringLiteral("SELECT IS_TURU,DVZBRM,SUM(SAYIYUVARLA(DOVIZ_TUTAR,%1,0)) FROM KASAHR").arg(DvzHassasiyeti),
              Ekler + QStringList{QStringLiteral(" AND DVZKUL='1' AND KPBDVZ='0'")}, true);
}

// Gives new rows zeros in place of nulls, so a currency with only income or only expense still has
// a number on the other side.
void sifirla(db::DataSet& d, std::initializer_list<const char*> alanlar) {
    for (const char* a : alanlar) F(d, a).setValue(0.0);
}

} // namespace

// Only defines fields and the new-row defaults; the calculating functions open the tables when
// needed.
void TablolariKur(TZtMemoryData& Devir_T, TZtMemoryData& Toplam_T, TZtMemoryData& Bky_T) {
    Devir_T.name = QStringLiteral("Devir_T");
    Devir_T.addField(QStringLiteral("HESAP"), db::FieldType::String, 4);
    for (const char* a : {"TPL_GELIR", "TPL_GIDER", "TPL_BAKIYE"}) Devir_T.addField(QString::fromLatin1(a), db::FieldType::Float);
    for (const char* a : {"TPL_GELIR_STR", "TPL_GIDER_STR", "TPL_BAKIYE_STR"})
        Devir_T.addField(QString::fromLatin1(a), db::FieldType::String, 25);
    Devir_T.onNewRecord = [](db::DataSet& d) { sifirla(d, {"TPL_GELIR", "TPL_GIDER", "TPL_BAKIYE"}); };
    Toplam_T.name = QStringLiteral("Toplam_T");
    Toplam_T.addField(QStringLiteral("HESAP"), db::FieldType::String, 4);
    for (const char* a : {"TPL_GELIR", "TPL_GIDER", "TPL_DEVIR", "TPL_KALAN"})
        Toplam_T.addField(QString::fromLatin1(a), db::FieldType::Float);
    for (const char* a : {"TPL_GELIR_STR", "TPL_GIDER_STR", "TPL_DEVIR_STR", "TPL_KALAN_STR"})
        Toplam_T.addField(QString::fromLatin1(a), db::FieldType::String, 25);
    Toplam_T.onNewRecord = [](db::DataSet& d) { sifirla(d, {"TPL_GELIR", "TPL_GIDER", "TPL_DEVIR", "TPL_KALAN"}); };
    Bky_T.name = QStringLiteral("Bky_T");
    for (const char* a : {"BLKHKODU", "KPBBKY", "DVZBKY"}) Bky_T.addField(QString::fromLatin1(a), db::FieldType::Float);
}

// Sums everything strictly before Bas, so the day Bas itself belongs to the report. K must not
// also demand dates from Bas on, or no rows would be left.
void DevirTopla(TZtAdQuery& Q, const QStringList& Sql, const liste::TKosullar& K, const QDate& Bas,
                TZtMemoryData& Devir_T) {
    if (!Devir_T.active()) Devir_T.open();
    Devir_T.emptyDataSet();
    gruplaTopla(Q, Sql, K, {QStringLiteral(" AND TARIHI < :E1")}, {Bas},
                [&](const QString& hesap, bool doviz, const QString& tur, double tutar) {
                    // A currency arrives at most once per kind, so the sums are set and not added,
                    // and the balance is worked out again each time. Income 100 gives 100; a
                    // following expense of 30 on the same row gives 70.
                    finansform::hesapSatiri(Devir_T, hesap);
                    if (tur == QLatin1String("0")) F(Devir_T, "TPL_GELIR").setValue(tutar);
                    if (tur == QLatin1String("1")) F(Devir_T, "TPL_GIDER").setValue(tutar);
                    const double ge = F(Devir_T, "TPL_GELIR").asFloat(), gi = F(Devir_T, "TPL_GIDER").asFloat();
                    F(Devir_T, "TPL_BAKIYE").setValue(ge - gi);
                    F(Devir_T, "TPL_GELIR_STR").setValue(db::formatFloat(bicim(doviz), ge));
                    F(Devir_T, "TPL_GIDER_STR").setValue(db::formatFloat(bicim(doviz), gi));
                    F(Devir_T, "TPL_BAKIYE_STR").setValue(db::formatFloat(bicim(doviz), ge - gi));
                    Devir_T.post();
                });
    Devir_T.first();
}

void AltToplamAl(TZtAdQuery& Q, const QStringList& Sql, const liste::TKosullar& K, TZtMemoryData* Devir_T,
                 TZtMemoryData& Toplam_T) {
    if (!Toplam_T.active()) Toplam_T.open();
    Toplam_T.emptyDataSet();
    // Carried balances go in first, so a currency without movements in the period still gets its
    // total row.
    if (Devir_T && Devir_T->active())
        for (Devir_T->first(); !Devir_T->eof(); Devir_T->next()) {
            Toplam_T.append();
            F(Toplam_T, "HESAP").setValue(F(*Devir_T, "HESAP").value());
            F(Toplam_T, "TPL_DEVIR").setValue(F(*Devir_T, "TPL_BAKIYE").asFloat());
            Toplam_T.post();
        }
    gruplaTopla(Q, Sql, K, {}, {}, [&](const QString& hesap, bool, const QString& tur, double tutar) {
        finansform::hesapSatiri(Toplam_T, hesap);
        if (tur == QLatin1String("0")) F(Toplam_T, "TPL_GELIR").setValue(tutar);
        if (tur == QLatin1String("1")) F(Toplam_T, "TPL_GIDER").setValue(tutar);
        Toplam_T.post();
    });
    // The remainder waits for this second pass, when carry, income and expense are all in the row.
    // Carry 70, income 50 and expense 20 leave 100.
    const QString yerel = finans::Ayar("PARA_SIMGE");
    for (Toplam_T.first(); !Toplam_T.eof(); Toplam_T.next()) {
        Toplam_T.edit();
        const double ge = F(Toplam_T, "TPL_GELIR").asFloat(), gi = F(Toplam_T, "TPL_GIDER").asFloat(),
                     dv = F(Toplam_T, "TPL_DEVIR").asFloat();
        F(Toplam_T, "TPL_KALAN").setValue(ge + dv - gi);
        // A row is foreign when its HESAP differs from the local currency sign.
        const QString& b = bicim(F(Toplam_T, "HESAP").asString() != yerel);
        F(Toplam_T, "TPL_GELIR_STR").setValue(db::formatFloat(b, ge));
        F(Toplam_T, "TPL_GIDER_STR").setValue(db::formatFloat(b, gi));
        F(Toplam_T, "TPL_DEVIR_STR").setValue(db::formatFloat(b, dv));
        F(Toplam_T, "TPL_KALAN_STR").setValue(db::formatFloat(b, ge + dv - gi));
        Toplam_T.post();
    }
    Toplam_T.first();
}

// Walks the list in its present order and stores, for each row, the balances after it, both in
// Bky_T and in Harita under the BLKHKODU key. Reordering the list therefore calls for a new run.
void BakiyeHesapla(db::DataSet& Liste, bool Dvz, const QString& Doviz, TZtMemoryData* Devir_T,
                   TZtMemoryData& Bky_T, Bakiyeler& Harita) {
    if (!Bky_T.active()) Bky_T.open();
    Bky_T.emptyDataSet();
    Harita.clear();
    const int n = Liste.recordCount();
    // An empty list still leaves both results cleared, so no balances of an earlier list survive.
    if (n == 0) return;
    // The field positions are looked up once, before the loop reads the rows by index.
    const int bl = F(Liste, "BLKHKODU").index(), tur = F(Liste, "IS_TURU").index(), kpbdvz = F(Liste, "KPBDVZ").index(),
              kpb = F(Liste, "KPB_TUTAR").index(), dvz = F(Liste, "DOVIZ_TUTAR").index();
    const bool dovizKul = DovizKullan();
    long double l = 0, f = 0;
    if (Devir_T && Devir_T->active()) {
        // The running sums start from the carried balances; a currency without a carry row starts
        // at zero.
        if (Devir_T->locate(QStringLiteral("HESAP"), finans::Ayar("PARA_SIMGE"))) l += F(*Devir_T, "TPL_BAKIYE").asFloat();
        if (Dvz && Devir_T->locate(QStringLiteral("HESAP"), Doviz)) f += F(*Devir_T, "TPL_BAKIYE").asFloat();
    }
    Harita.reserve(n);
    db::Field &kbl = F(Bky_T, "BLKHKODU"), &kk = F(Bky_T, "KPBBKY"), &kd = F(Bky_T, "DVZBKY");
    Bky_T.disableControls();
    for (int i = 0; i < n; ++i) {
        // Kind "0" adds and any other kind subtracts. From a carry of 100, income 50 and then
        // expense 20 give 150 and 130.
        const long double yon = Liste.valueAt(i, tur).toString() == QLatin1String("0") ? 1 : -1;
        // A foreign row never touches the local balance, and without Dvz it changes neither sum
        // but still gets its entry. Its currency isn't compared with Doviz, so with Dvz set the
        // list must hold foreign rows of that one currency.
        if (!dovizKul || Liste.valueAt(i, kpbdvz).toString() != QLatin1String("0"))
            l += yon * SayiYuvarla(Liste.valueAt(i, kpb).toDouble(), KpbHassasiyeti);
        else if (Dvz)
            f += yon * SayiYuvarla(Liste.valueAt(i, dvz).toDouble(), DvzHassasiyeti);
        const double anahtar = Liste.valueAt(i, bl).toDouble();
        Bky_T.append();
        kbl.setValue(anahtar);
        kk.setValue(double(l));
        kd.setValue(double(f));
        Bky_T.post();
        Harita.insert(qint64(anahtar), {double(l), double(f)});
    }
    // Bound controls were held back during the appends and refresh once here.
    Bky_T.enableControls();
}

} // namespace kasarapor
