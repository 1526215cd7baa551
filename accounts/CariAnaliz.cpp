/*
 * Builds the statement that sums the debit and credit of CARIHR by date group, and prepares the
 * datasets that show the result. Sql picks the amount columns and passes the filters to K;
 * AnalizAlanlari adds calculated balances to the result; ToplamAlanlari lays out a total set that
 * Topla fills with one row. ToplamAlanlari must run before Topla, which writes to the fields it
 * defines. Ondalik should be the same throughout, as it goes both into the SQL and into the choice
 * of the balance side.
 */
#include "accounts/CariAnaliz.h"

#include "accounts/CariTaraf.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/SqlQuery.h"
#include "reporting/frame/ListeSorgu.h"

#include <cmath>

namespace carianaliz {

namespace {
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
} // namespace

QStringList Sql(const Secim& S, int Ondalik, liste::TKosullar& K) {
    const bool dvz = !S.DovizBirimi.isEmpty();
    const QString b = dvz ? QStringLiteral("DVZ_BTUT") : QStringLiteral("KPB_BTUT");
    const QString a = dvz ? QStringLiteral("DVZ_ATUT") : QStringLiteral("KPB_ATUT");
    QStringList sql;
    // The order of the arg calls matters: the first fills both %1 places, the pair takes %2 and
    // %3, and Ondalik lands in %4. SAYIYUVARLA is applied to each row before the sum, not to the
    // total.
    sql << QStringLiteral("SELECT ANALIZGUNBUL(%1,TARIHI) AS ANALIZ,ANALIZGUNBULSIRA(%1,TARIHI) AS SIRA,"
                          "SUM(SAYIYUVARLA(%2,%4,0)) AS BORC,SUM(SAYIYUVARLA(%3,%4,0)) AS ALACAK FROM CARIHR")
               .arg(S.Analiz)
               .arg(b, a)
               .arg(Ondalik);
    // This condition is always present, so the ones after it can begin with AND.
    sql << QStringLiteral("WHERE BLCHKODU >0");
    // paid instalments and the other movements
    sql << QStringLiteral(" AND (COALESCE(TAKSIT,'')<>'1' OR (TAKSIT='1' AND ODEDI='1'))");
    K.KodAraligi(QStringLiteral("BLCRKODU"), S.BlCrKodu1, S.BlCrKodu2);
    K.Esit(QStringLiteral("CARIKODU"), S.CariKodu);
    K.BaslarIle(QStringLiteral("CROZELKODU"), S.CariOzelKod);
    K.Combo(QStringLiteral("GRUBU"), S.Grubu);
    K.Combo(QStringLiteral("ALTGRUP"), S.AltGrup);
    K.Icerir(QStringLiteral("UNVANI"), S.Unvani);
    K.Icerir(QStringLiteral("ADSOYAD"), S.Yetkili);
    K.Combo(QStringLiteral("BANKA_ADI"), S.Banka);
    K.Combo(QStringLiteral("KASA_ADI"), S.Kasa);
    // 2 selects '1' and 1 selects '0'; other values add no condition.
    if (S.TutarTuru == 2) K.Sabit(QStringLiteral(" AND TUTAR_TURU='1'"));
    else if (S.TutarTuru == 1) K.Sabit(QStringLiteral(" AND TUTAR_TURU='0'"));
    K.Combo(QStringLiteral("IS_TURU"), S.IsTuru);
    K.BaslarIle(QStringLiteral("EVRAKNO"), S.EvrakNo);
    K.BaslarIle(QStringLiteral("OZEL_KOD"), S.OzelKod);
    K.KodAraligi(QStringLiteral("CEK_BAGNO"), S.CekBagNo1, S.CekBagNo2);
    K.KodAraligi(QStringLiteral("BLCHKODU"), S.BlChKodu1, S.BlChKodu2);
    K.TarihAraligi(QStringLiteral("TARIHI"), S.Tarih1, S.Tarih2);
    K.TarihAraligi(QStringLiteral("VADE"), S.Vade1, S.Vade2);
    K.TutarAraligi(QStringLiteral("TUTAR"), S.Tutar1, S.Tutar2);
    K.TutarAraligi(QStringLiteral("DOVIZ"), S.Doviz1, S.Doviz2);
    if (S.Tur == Hareket::Kpb) K.Sabit(QStringLiteral(" AND KPBDVZ='1'"));
    else if (S.Tur == Hareket::Doviz) K.Sabit(QStringLiteral(" AND KPBDVZ='0'"));
    // The two branches split the rows without overlap: a chosen currency takes rows with both
    // flags '1', and Ayir takes the rest. COALESCE counts a null flag as not set; a plain <> on
    // null would drop the row.
    if (dvz) {
        K.Esit(QStringLiteral("DVZBRM"), S.DovizBirimi);
        K.Sabit(QStringLiteral(" AND DVZKUL='1' AND DVZ_HSISLE='1'"));
    } else if (S.Ayir) {
        K.Sabit(QStringLiteral(" AND (COALESCE(DVZKUL,'')<>'1' OR COALESCE(DVZ_HSISLE,'')<>'1')"));
    }
    sql << K.Satirlar();
    // The numbers are positions in the select list, so reordering its columns changes the
    // grouping. Sorting goes by SIRA, not by the label.
    sql << QStringLiteral("GROUP BY 1,2 ORDER BY 2");
    return sql;
}

void AnalizAlanlari(db::DataSet& Analiz_Q, int Ondalik) {
    // Removing the fields first lets this run again on the same dataset without duplicates.
    for (const char* n : {"BAKIYE", "BTR", "BAKIYE2"})
        if (Analiz_Q.findField(QLatin1String(n))) Analiz_Q.removeField(QLatin1String(n));
    Analiz_Q.addField(QStringLiteral("BAKIYE"), db::FieldType::Float, 0, db::FieldKind::Calculated);
    Analiz_Q.addField(QStringLiteral("BTR"), db::FieldType::String, 6, db::FieldKind::Calculated);
    Analiz_Q.addField(QStringLiteral("BAKIYE2"), db::FieldType::Float, 0, db::FieldKind::Calculated);
    // Ondalik is captured by value because the handler runs after this function has returned. A
    // debit of 100 and a credit of 150 give BAKIYE 50 and BAKIYE2 -50; BTR carries the side that
    // BAKIYE loses.
    Analiz_Q.onCalcFields = [Ondalik](db::DataSet& d) {
        const double b = F(d, "BORC").asFloat(), a = F(d, "ALACAK").asFloat();
        F(d, "BAKIYE").setValue(std::fabs(b - a));
        F(d, "BTR").setValue(cari::BakiyeTarafi(b, a, Ondalik));
        F(d, "BAKIYE2").setValue(b - a);
    };
}

void ToplamAlanlari(db::MemDataSet& Toplam_T) {
    Toplam_T.close();
    Toplam_T.clearFields();
    Toplam_T.addField(QStringLiteral("BORC"), db::FieldType::Float);
    Toplam_T.addField(QStringLiteral("ALACAK"), db::FieldType::Float);
    Toplam_T.addField(QStringLiteral("BAKIYE"), db::FieldType::Float);
    Toplam_T.addField(QStringLiteral("BTR"), db::FieldType::String, 6);
    // A new row starts with zeros in the two sums instead of nulls.
    Toplam_T.onNewRecord = [](db::DataSet& d) {
        F(d, "BORC").setValue(0.0);
        F(d, "ALACAK").setValue(0.0);
    };
}

void Topla(db::DataSet& Analiz_Q, db::MemDataSet& Toplam_T, int Ondalik) {
    if (!Toplam_T.active()) Toplam_T.open();
    // Emptied on each call, so a repeated call still leaves one row.
    Toplam_T.emptyDataSet();
    Toplam_T.append();
    double b = 0, a = 0;
    for (Analiz_Q.first(); !Analiz_Q.eof(); Analiz_Q.next()) {
        b += F(Analiz_Q, "BORC").asFloat();
        a += F(Analiz_Q, "ALACAK").asFloat();
    }
    F(Toplam_T, "BORC").setValue(b);
    F(Toplam_T, "ALACAK").setValue(a);
    // Taken from the two sums, not by adding row balances: rows of 100/0 and 0/40 show 100 and 40,
    // but the total is 60. An empty analysis gives a row of zeros.
    F(Toplam_T, "BAKIYE").setValue(std::fabs(b - a));
    F(Toplam_T, "BTR").setValue(cari::BakiyeTarafi(b, a, Ondalik));
    Toplam_T.post();
    // The loop left the cursor at the end; this puts it back on the first row.
    Analiz_Q.first();
}

} // namespace carianaliz
