#include "accounts/CariDonem.h"

#include "accounts/CariTaraf.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Params.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"

#include <cmath>

namespace caridonem {

namespace {

db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
QString ayarMetni(const char* n) {
    return D_Genel && D_Genel->Ayar_Ds.active() ? F(D_Genel->Ayar_Ds, n).asString() : QString();
}
QString taraf(double b, double a, int d) { return cari::BakiyeTarafi(b, a, d); }
// A text as a literal of the procedure's statement.
QString lit(QString s) { return QLatin1Char('\'') + s.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); }
QString tarihLit(const QDate& d) { return lit(d.toString(Qt::ISODate)); }
void tarihler(QString& k, const char* Kolon, const QDate& Ilk, const QDate& Son) {
    if (Ilk.isValid()) k += QStringLiteral(" AND %1 >= %2").arg(QLatin1String(Kolon), tarihLit(Ilk));
    if (Son.isValid()) k += QStringLiteral(" AND %1 <= %2").arg(QLatin1String(Kolon), tarihLit(Son));
}

const QString kTaksit = QStringLiteral(" AND (COALESCE(TAKSIT,'')<>'1' OR (TAKSIT='1' AND ODEDI='1'))");
// The account statement's line the totals leave out.
const QString kBakiyeli = QStringLiteral(" AND (KPB.BAKIYE > 0 OR DVZ.BAKIYE > 0)");
// A condition text after the card's key, bound as a parameter.
QString kart(const char* Param) {
    return QStringLiteral("'WHERE BLCRKODU=' || CAST(C.BLCRKODU AS BIGINT) || CAST(:%1 AS VARCHAR(980))")
        .arg(QLatin1String(Param));
}
// The chosen currency bound, or each card's own.
QString dovizArg(bool Secili) {
    return Secili ? QStringLiteral("CAST(:DVZ AS VARCHAR(4))") : QStringLiteral("COALESCE(C.DVZBRM,'')");
}

} // namespace

Kosullar KosulMetinleri(const Secim& S) {
    QString ortak;
    if (!S.IsTuru.trimmed().isEmpty())
        ortak += QStringLiteral(" AND UPPERTR(IS_TURU)=") + lit(TZtGenelCmp::ZtUpperCase(S.IsTuru));
    if (!S.OzelKod.trimmed().isEmpty())
        ortak += QStringLiteral(" AND UPPERTR(OZEL_KOD)=") + lit(TZtGenelCmp::ZtUpperCase(S.OzelKod));
    if (S.TutarTuru == Tutar::Borc) ortak += QStringLiteral(" AND TUTAR_TURU='1'");
    if (S.TutarTuru == Tutar::Alacak) ortak += QStringLiteral(" AND TUTAR_TURU='0'");
    tarihler(ortak, "TARIHI", S.Tarih1, S.Tarih2);
    tarihler(ortak, "VADE", S.Vade1, S.Vade2);
    const auto yanlar = [&](const QString& Taban, QString& Borc, QString& Alacak) {
        Borc = Taban;
        tarihler(Borc, "TARIHI", S.Borc1, S.Borc2);
        Borc += QStringLiteral(" AND TUTAR_TURU='1'");
        Alacak = Taban;
        tarihler(Alacak, "TARIHI", S.Alacak1, S.Alacak2);
        Alacak += QStringLiteral(" AND TUTAR_TURU='0'");
    };
    Kosullar k;
    const QString ayir = S.Ayir ? QStringLiteral(" AND (COALESCE(DVZKUL,'')<>'1' OR COALESCE(DVZ_HSISLE,'')<>'1')") : QString();
    yanlar(kTaksit + ayir + ortak, k.KpbBorc, k.KpbAlacak);
    yanlar(kTaksit + QStringLiteral("\nAND DVZKUL='1' AND DVZ_HSISLE='1'") + ortak, k.DvzBorc, k.DvzAlacak);
    return k;
}

QStringList ListeSql(const Secim& S, liste::TKosullar& K, QVariantMap& Degerler) {
    const Kosullar k = KosulMetinleri(S);
    Degerler = {{QStringLiteral("KBRC"), k.KpbBorc},
                {QStringLiteral("KALC"), k.KpbAlacak},
                {QStringLiteral("DBRC"), k.DvzBorc},
                {QStringLiteral("DALC"), k.DvzAlacak}};
    if (!S.Doviz.trimmed().isEmpty()) Degerler.insert(QStringLiteral("DVZ"), S.Doviz.trimmed());
    QStringList sql{
        QStringLiteral("SELECT C.*,KPB.BORC AS KPB_BRC,KPB.ALACAK AS KPB_ALC,KPB.BAKIYE AS KPB_BKY, KPB.BTR AS KPB_BTR,"
                       "DVZ.DVZBRM AS DVZBRM1,DVZ.BORC AS DVZ_BRC,DVZ.ALACAK AS DVZ_ALC,DVZ.BAKIYE AS DVZ_BKY,"
                       "DVZ.BTR AS DVZ_BTR FROM CARI C"),
        QStringLiteral("LEFT JOIN CRDONEMKPB(C.BLCRKODU,%1,%2,%3) KPB ON (KPB.BLCRKODU=C.BLCRKODU)")
            .arg(kart("KBRC"), kart("KALC"))
            .arg(KpbHassasiyeti),
        QStringLiteral("LEFT JOIN CRDONEMDVZ(C.BLCRKODU,%1,%2,%3,%4) DVZ ON (DVZ.BLCRKODU=C.BLCRKODU)")
            .arg(dovizArg(!S.Doviz.trimmed().isEmpty()), kart("DBRC"), kart("DALC"))
            .arg(DvzHassasiyeti),
        QStringLiteral("WHERE C.BLCRKODU > 0")};
    K.Esit(QStringLiteral("C.CARIKODU"), S.CariKodu);
    K.Combo(QStringLiteral("C.GRUBU"), S.Grubu);
    K.Combo(QStringLiteral("C.ALTGRUP"), S.AltGrup);
    sql << K.Satirlar();
    if (!S.Bakiyesiz) sql << kBakiyeli;
    return sql;
}

void Bagla(db::SqlQuery& Sorgu, const liste::TKosullar& K, const QVariantMap& Degerler) {
    K.Bagla(Sorgu);
    for (const auto& [ad, deger] : Degerler.asKeyValueRange())
        if (db::Param* p = Sorgu.params().find(ad)) p->setValue(deger);
}

void AltTablosu(db::MemDataSet& Alt_T) {
    Alt_T.addField(QStringLiteral("HESAP"), db::FieldType::String, 4);
    for (const char* a : {"TPL_BRC", "TPL_ALC", "TPL_BKY"}) Alt_T.addField(QLatin1String(a), db::FieldType::Float);
    Alt_T.addField(QStringLiteral("TPL_BTR"), db::FieldType::String, 6);
    for (const char* a : {"TPL_BRC_STR", "TPL_ALC_STR", "TPL_BKY_STR"})
        Alt_T.addField(QLatin1String(a), db::FieldType::String, 25);
    Alt_T.addField(QStringLiteral("KPB"), db::FieldType::Boolean);
    Alt_T.addIndex(QStringLiteral("KPB"), QStringLiteral("KPB"), true);
    Alt_T.setIndexName(QStringLiteral("KPB"));
}

int AltToplamAl(TZtAdConnection& Baglanti, const QStringList& ListeSql, const liste::TKosullar& K,
                const QVariantMap& Degerler, db::MemDataSet& Alt_T) {
    QStringList sql{QStringLiteral("SELECT TPL.HESAP,SUM(TPL.BORC) AS BORC,SUM(TPL.ALACAK) AS ALACAK,COUNT(C.BLCRKODU) AS SAYI FROM CARI C"),
                    QStringLiteral("LEFT JOIN CRDONEMALT(C.BLCRKODU,%1,%2,%3,%4,%5,%6,%7) TPL ON (TPL.BLCRKODU=C.BLCRKODU)")
                        .arg(kart("KBRC"), kart("KALC"), dovizArg(Degerler.contains(QStringLiteral("DVZ"))),
                             kart("DBRC"), kart("DALC"))
                        .arg(KpbHassasiyeti)
                        .arg(DvzHassasiyeti)};
    bool where = false;
    for (const QString& s : ListeSql) {
        where = where || s.left(5).toUpper() == QLatin1String("WHERE");
        // a line of the program's own: the values are parameters
        if (where && s != kBakiyeli) sql << s;
    }
    sql << QStringLiteral(" AND COALESCE(TPL.HESAP,'') <> ''") << QStringLiteral("GROUP BY 1");
    TZtAdQuery q(Baglanti);
    q.setSql(sql);
    Bagla(q, K, Degerler);
    if (!Alt_T.active()) Alt_T.open();
    Alt_T.emptyDataSet();
    q.open();
    const QString yerel = ayarMetni("PARA_SIMGE");
    int sayi = 0;
    for (; !q.eof(); q.next()) {
        const QString h = q.field(0).asString();
        const bool kpb = h == yerel;
        const double b = q.field(1).asFloat(), a = q.field(2).asFloat();
        Alt_T.append();
        F(Alt_T, "HESAP").setValue(h);
        F(Alt_T, "TPL_BRC").setValue(b);
        F(Alt_T, "TPL_ALC").setValue(a);
        F(Alt_T, "TPL_BKY").setValue(std::fabs(b - a));
        F(Alt_T, "TPL_BTR").setValue(taraf(b, a, kpb ? KpbHassasiyeti : DvzHassasiyeti));
        F(Alt_T, "KPB").setValue(kpb);
        for (const char* n : {"TPL_BRC", "TPL_ALC", "TPL_BKY"}) {
            db::Field& f = F(Alt_T, n);
            f.displayFormat = kpb ? KpbDisplayFormat : DvzDisplayFormat;
            Alt_T.fieldByName(QLatin1String(n) + QStringLiteral("_STR")).setValue(f.displayText());
        }
        Alt_T.post();
        if (kpb) sayi = q.field(3).asInteger();
    }
    Alt_T.first();
    return sayi;
}

} // namespace caridonem
