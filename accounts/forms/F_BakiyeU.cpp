/*
 * Shows the debit, credit and balance of the accounts in local and foreign currency, with general
 * totals per currency and the current card's currency details. FiltreUygula has ListeSql turn the
 * filters into SQL lines, fills the totals from the same lines through altToplamAyarla and then
 * opens Bky_Q; scrolling Bky_Q refills RxDVZ through dovizAyrintisi. ListeSql also leaves
 * tplBaglanti_, dovizFiltre_ and bakiyeDegerleri_ behind, so it has to run before altToplamAyarla.
 * In SMS mode SMSListeAktar copies list and details into RxSave. With hareketli_ set the list has
 * no valor and shows the card's latest movements instead.
 */
#include "accounts/forms/F_BakiyeU.h"

#include "accounts/D_CariU.h"
#include "accounts/forms/CariListeOrtak.h"
#include "accounts/forms/CariFormlari.h"
#include "accounts/forms/CariGrupCombo.h"
#include "accounts/forms/K_TopluCrGrU.h"
#include "platform/AppException.h"
#include "company/D_Sirket.h"
#include "core/general/ZtGenel.h"
#include "finance/FinansOrtak.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "platform/db/Params.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>
#include <tuple>

namespace {
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
// A text as an SQL literal.
QString lit(QString s) { return QLatin1Char('\'') + s.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); }
// The ISO form, as in '2024-03-05', keeps the literal independent of the machine's regional date
// format.
QString tarihLit(const QDate& d) { return lit(d.toString(Qt::ISODate)); }
// The movement conditions, the columns of CARIHR under the alias H ("" unqualified).
QString taksit(const QString& H = {}) {
    // A row with TAKSIT '1' counts once ODEDI is '1'; other rows count at once. The COALESCE
    // matters: NULL <> '1' is unknown in SQL and would drop rows whose TAKSIT was not filled in.
    return QStringLiteral(" AND (COALESCE(%1TAKSIT,'')<>'1' OR (%1TAKSIT='1' AND %1ODEDI='1'))").arg(H);
}
QString dovizHesabi(const QString& H = {}) { return QStringLiteral(" AND %1DVZKUL='1' AND %1DVZ_HSISLE='1'").arg(H); }
QString dovizHesabiDegil(const QString& H = {}) {
    // The exact complement of dovizHesabi, with NULL counted as not '1'. A movement therefore
    // meets one of the two conditions and not both, which lets CheckKPBDVZ split the movements
    // without overlap or gap.
    return QStringLiteral(" AND (COALESCE(%1DVZKUL,'')<>'1' OR COALESCE(%1DVZ_HSISLE,'')<>'1')").arg(H);
}
// The unqualified forms, for statements that read CARIHR alone: the condition texts of the
// procedures and the query of dovizAyrintisi.
const QString kTaksit = taksit();
const QString kDovizHesabi = dovizHesabi();
// One unit of the last decimal of the precision setting (its first character).
double birim(const char* Ayar) {
    // A setting starting with "2" gives 0.01. An empty one, or one that does not start with a
    // digit, counts as 0 decimals and gives 1.
    const QString h = liste::AyarMetni(Ayar);
    const int d = !h.isEmpty() && h.at(0).isDigit() ? h.at(0).digitValue() : 0;
    return 1.0 / std::pow(10.0, d);
}
// The valor of a balance from the debit and credit sums and their day-weighted sums.
double valor(double B, double A, double WB, double WA) {
    // b and a are the average days of each side; a side whose sum is not above 0 gets 0. With
    // debit 100 at 10 days on average (WB 1000) and credit 40 at 5 days (WA 200), the debit side
    // is greater and the result is 40 * 5 / 100 - 10 = -8; with the sides exchanged it is 8. Equal
    // sums are decided by the greater absolute average, and equal averages give 0. grup::valor
    // repeats these branches in SQL, so change both together.
    const double b = B > 0 ? WB / B : 0, a = A > 0 ? WA / A : 0;
    if (B > A || (B == A && std::fabs(b) > std::fabs(a))) return A * a / B - b;
    if (B < A || std::fabs(b) < std::fabs(a)) return a - B * b / A;
    return 0;
}
// The grouped route: each card's sums in derived tables grouped by card over
// CARI K LEFT JOIN CARIHR H, so every card has its row (zero sums without
// movements) and the join on C.BLCRKODU reaches its movements by index.
namespace grup {
// The rounded movements' sum, itself rounded when Yuvarla.
QString toplam(const QString& Kolon, int d, bool Yuvarla = true) {
    // Each movement is rounded before it is summed: two rows of 1.004 at 2 decimals give 2.00,
    // while rounding their sum would give 2.01. The outer rounding then removes what adding
    // floating-point values leaves behind. COALESCE turns the NULL sum of a card without movements
    // into 0.
    const QString t = QStringLiteral("COALESCE(SUM(SAYIYUVARLA(H.%1, %2, 0)), 0)").arg(Kolon).arg(d);
    return Yuvarla ? QStringLiteral("SAYIYUVARLA(%1, %2, 0)").arg(t).arg(d) : t;
}
// The side of a debit and a credit sum.
QString yan(const QString& B, const QString& A) {
    // The VARCHAR casts keep the shorter words from being padded with blanks to the length of the
    // longest, since bkyRenk and the grid's colours compare these texts exactly.
    return QStringLiteral("CASE WHEN %1 > %2 THEN CAST('Borç' AS VARCHAR(6)) WHEN %2 > %1 THEN CAST('Alacak' AS VARCHAR(6)) "
                          "ELSE CAST('Sıfır' AS VARCHAR(6)) END")
        .arg(B, A);
}
// The valor's sums (VB, VA, WB, WA) of the local ("KPB") or currency ("DVZ")
// amounts, the days counted from :BODEME to the column X.
QString valorToplamlari(const char* P, const QString& X) {
    // The weight is the column's date minus :BODEME in days, so a movement dated 10 days before
    // the payment date weighs -10. The cast gives the parameter a type, which the server cannot
    // derive from a bare subtraction.
    const QString g = QStringLiteral("(H.%1 - CAST(:BODEME AS DATE))").arg(X);
    QString s;
    for (const auto& [ad, ifade] : {std::pair{"VB", QStringLiteral("H.%1_BTUT")}, {"VA", QStringLiteral("H.%1_ATUT")},
                                    {"WB", QStringLiteral("H.%1_BTUT * ") + g}, {"WA", QStringLiteral("H.%1_ATUT * ") + g}})
        s += QStringLiteral(", COALESCE(CAST(SUM(%1) AS DOUBLE PRECISION), 0) AS %2").arg(ifade.arg(QLatin1String(P)), QLatin1String(ad));
    return s;
}
// The valor from those sums, rounded to Ond decimals.
QString valor(int Ond) {
    // S is the derived table holding valorToplamlari's columns. When both sums are 0 both averages
    // are 0 as well, so the CASE ends in ELSE 0 before it reaches a division. The final
    // NUMERIC(15, 2) holds two decimals even when Ond is larger.
    const QString gb = QStringLiteral("IIF(S.VB > 0, S.WB / S.VB, 0)"), ga = QStringLiteral("IIF(S.VA > 0, S.WA / S.VA, 0)");
    const QString borc = QStringLiteral("(S.VA * %1) / S.VB - %2").arg(ga, gb), alacak = QStringLiteral("%1 - (S.VB * %2) / S.VA").arg(ga, gb);
    return QStringLiteral("CAST(SAYIYUVARLA(CASE WHEN S.VB > S.VA THEN %1 WHEN S.VB < S.VA THEN %2 WHEN ABS(%3) > ABS(%4) "
                          "THEN %1 WHEN ABS(%3) < ABS(%4) THEN %2 ELSE 0 END, %5, 0) AS NUMERIC(15, 2))")
        .arg(borc, alacak, gb, ga)
        .arg(Ond);
}
// Tested within the statement itself: with currency use off in AYAR the currency subqueries return
// no rows. The LEFT JOIN in bakiye then leaves the currency columns NULL and keeps the card in the
// list.
const QString kDovizAcik = QStringLiteral("(SELECT FIRST 1 DVZKUL FROM AYAR) = '1'");
// One balance table: BLCRKODU[, DVZBRM], BORC, ALACAK, BAKIYE, BTR[, VALOR]
// per card over the rows of Kosul; Brm the currency over K, X the valor's
// date column (none when empty).
QString bakiye(const QString& Alias, const char* P, int d, const QString& Kosul, const QString& Brm, const QString& X, int Ond) {
    // Builds two levels: the inner SELECT sums per card, the outer one, S, derives balance, side
    // and valor from those sums by name. Debit 100 and credit 40 become BAKIYE 60 with BTR 'Borç'.
    // Kosul is appended to the ON clause and not to a WHERE; as a WHERE it would remove cards that
    // have no matching movement, which must stay with zero sums. K.DVZBRM is in the currency
    // table's GROUP BY because Brm may be an expression over it.
    const QString p = QLatin1String(P);
    const bool dvz = !Brm.isEmpty(), vl = !X.isEmpty();
    return QStringLiteral("LEFT JOIN (SELECT S.BLCRKODU") + (dvz ? QStringLiteral(", S.DVZBRM") : QString()) +
           QStringLiteral(", S.BORC, S.ALACAK, ABS(S.BORC - S.ALACAK) AS BAKIYE, ") +
           yan(QStringLiteral("S.BORC"), QStringLiteral("S.ALACAK")) + QStringLiteral(" AS BTR") +
           (vl ? QStringLiteral(", ") + valor(Ond) + QStringLiteral(" AS VALOR") : QString()) +
           QStringLiteral(" FROM (SELECT K.BLCRKODU") +
           (dvz ? QStringLiteral(", CAST(%1 AS VARCHAR(4)) AS DVZBRM").arg(Brm) : QString()) + QStringLiteral(", ") +
           toplam(p + QStringLiteral("_BTUT"), d) + QStringLiteral(" AS BORC, ") + toplam(p + QStringLiteral("_ATUT"), d) +
           QStringLiteral(" AS ALACAK") + (vl ? valorToplamlari(P, X) : QString()) +
           QStringLiteral(" FROM CARI K LEFT JOIN CARIHR H ON H.BLCRKODU = K.BLCRKODU") + Kosul +
           (dvz ? QStringLiteral(" AND H.DVZBRM = %1 WHERE %2 GROUP BY K.BLCRKODU, K.DVZBRM").arg(Brm, kDovizAcik)
                : QStringLiteral(" GROUP BY K.BLCRKODU")) +
           QStringLiteral(") S) %1 ON (%1.BLCRKODU=C.BLCRKODU)").arg(Alias);
}
// The general totals of every card: its local row and, with currency use
// on, one row per currency, as CRBKYALTTOPLAM gives them. The currency rows'
// local balance (a second pass over the card's movements) only when a
// balance condition asks for it (KpbBakiye). Listing every card (Hepsi),
// each kind's sums come from one grouped pass over all movements instead
// of a walk through each card's index entries: grouped by an expression, so
// the engine sorts a natural scan; each card's zero row, added to its sum,
// keeps the local row of a card without movements.
QString altToplam(const QString& Yerel, const QString& YerelL, const QString& Doviz, int ko, int dov, bool KpbBakiye, bool Hepsi) {
    // The sums are left without the outer rounding here; altToplamAyarla adds them up over the
    // cards and rounds the balance totals at the end.
    const QString yerelB = toplam(QStringLiteral("KPB_BTUT"), ko, false), yerelA = toplam(QStringLiteral("KPB_ATUT"), ko, false);
    // This arg fills %1 alone. The %2 that remains is the row's local balance, which the dis.arg
    // calls below set differently for the local and for the currency rows.
    const QString dis = QStringLiteral("SELECT S.BLCRKODU, S.HESAP, S.CARIBRC, S.CARIALC, "
                                       "IIF(S.CARIBRC > S.CARIALC, S.CARIBRC - S.CARIALC, 0) AS BKYBRC, "
                                       "IIF(S.CARIALC > S.CARIBRC, S.CARIALC - S.CARIBRC, 0) AS BKYALC, %1 AS BTR, %2 AS KPBBAKIYE FROM ")
                            .arg(yan(QStringLiteral("S.CARIBRC"), QStringLiteral("S.CARIALC")));
    // The local row is named by the currency symbol from AYAR, and altToplamAyarla recognises it
    // by comparing HESAP with the same PARA_SIMGE setting.
    const QString simge = QStringLiteral("CAST((SELECT FIRST 1 PARA_SIMGE FROM AYAR) AS VARCHAR(4))");
    const QString dovizB = toplam(QStringLiteral("DVZ_BTUT"), dov, false), dovizA = toplam(QStringLiteral("DVZ_ATUT"), dov, false);
    // The same sums under the alias L, since H already belongs to the enclosing query. In the
    // subquery below %1 and %2 are filled at once, and %3, the outer alias, stays open until it is
    // known to be S or K.
    QString yerelL = yerelB + QStringLiteral(" - ") + yerelA;
    yerelL.replace(QLatin1String("H."), QLatin1String("L."));
    const QString kpbBakiye = QStringLiteral("(SELECT ABS(%1) FROM CARIHR L WHERE L.BLCRKODU = %3.BLCRKODU%2)").arg(yerelL, YerelL);
    // A plain JOIN is enough in this branch because the zero rows of CARI give each card a local
    // row. Movements without a card key are gathered under 0, and the "C.BLCRKODU > 0" condition
    // of the statement leaves those out.
    if (Hepsi) {
        return QStringLiteral("JOIN (") + dis.arg(QStringLiteral("ABS(S.CARIBRC - S.CARIALC)")) +
               QStringLiteral("(SELECT Y.BLCRKODU, %1 AS HESAP, SUM(Y.B) AS CARIBRC, SUM(Y.A) AS CARIALC FROM "
                              "(SELECT K.BLCRKODU, CAST(0 AS DOUBLE PRECISION) AS B, CAST(0 AS DOUBLE PRECISION) AS A FROM CARI K "
                              "UNION ALL SELECT COALESCE(H.BLCRKODU, 0), %2, %3 FROM CARIHR H WHERE 1=1%4 GROUP BY 1) Y "
                              "GROUP BY Y.BLCRKODU) S UNION ALL ")
                   .arg(simge, yerelB, yerelA, Yerel) +
               dis.arg(KpbBakiye ? kpbBakiye.arg(QStringLiteral("S")) : QStringLiteral("CAST(NULL AS DOUBLE PRECISION)")) +
               QStringLiteral("(SELECT COALESCE(H.BLCRKODU, 0) AS BLCRKODU, CAST(H.DVZBRM AS VARCHAR(4)) AS HESAP, %1 AS CARIBRC, "
                              "%2 AS CARIALC FROM CARIHR H WHERE %3%4 GROUP BY 1, H.DVZBRM) S) TPL ON (TPL.BLCRKODU=C.BLCRKODU)")
                   .arg(dovizB, dovizA, kDovizAcik, Doviz);
    }
    // For a filtered list the sums start from CARI and reach the movements through the card key.
    // The local part uses a LEFT JOIN to keep cards without movements; the currency part uses an
    // inner join, as a card without currency movements has no currency to show.
    return QStringLiteral("LEFT JOIN (") + dis.arg(QStringLiteral("ABS(S.CARIBRC - S.CARIALC)")) +
           QStringLiteral("(SELECT K.BLCRKODU, %4 AS HESAP, %1 AS CARIBRC, "
                          "%2 AS CARIALC FROM CARI K LEFT JOIN CARIHR H ON H.BLCRKODU = K.BLCRKODU%3 GROUP BY K.BLCRKODU) S "
                          "UNION ALL ")
               .arg(yerelB, yerelA, Yerel, simge) +
           dis.arg(QStringLiteral("S.KPBBAKIYE")) +
           QStringLiteral("(SELECT K.BLCRKODU, CAST(H.DVZBRM AS VARCHAR(4)) AS HESAP, %1 AS CARIBRC, %2 AS CARIALC, "
                          "%3 AS KPBBAKIYE "
                          "FROM CARI K JOIN CARIHR H ON H.BLCRKODU = K.BLCRKODU%4 WHERE %5 GROUP BY K.BLCRKODU, H.DVZBRM) S"
                          ") TPL ON (TPL.BLCRKODU=C.BLCRKODU)")
               .arg(dovizB, dovizA, KpbBakiye ? kpbBakiye.arg(QStringLiteral("K")) : QStringLiteral("CAST(NULL AS DOUBLE PRECISION)"),
                    Doviz, kDovizAcik);
}
// "1" for a card when one of its currencies' balances lies within
// :BDMIN/:BDMAX (each above 0) on the side :BDBTR (any when blank).
QString dovizFiltresi(const QString& Doviz, int dov) {
    // The HAVING is checked per currency, so the limits and the side must be met by one and the
    // same currency. With :BDMIN 100 a card holding 60 in one currency and 120 in another passes
    // through the second; 60 in both fails, as currencies are not added together. A limit of 0
    // switches its comparison off.
    const QString b = toplam(QStringLiteral("DVZ_BTUT"), dov, false), a = toplam(QStringLiteral("DVZ_ATUT"), dov, false);
    const QString k = QStringLiteral("ABS(%1 - %2)").arg(b, a);
    return QStringLiteral("EXISTS (SELECT 1 FROM CARIHR H WHERE H.BLCRKODU = C.BLCRKODU%1 GROUP BY H.DVZBRM HAVING "
                          "(CAST(:BDMIN AS DOUBLE PRECISION) <= 0 OR %2 >= :BDMIN) AND "
                          "(CAST(:BDMAX AS DOUBLE PRECISION) <= 0 OR %2 <= :BDMAX) AND "
                          "(TRIM(CAST(:BDBTR AS VARCHAR(6))) = '' OR %3 = :BDBTR))")
        .arg(Doviz, k, yan(b, a));
}
} // namespace grup
QString taraf(double b, double a, int d) {
    return ZtGenel1 ? ZtGenel1->BorcAlacakHesapla(b, a, d)
                    : (b > a ? QStringLiteral("Borç") : a > b ? QStringLiteral("Alacak") : QStringLiteral("Sıfır"));
}
// Shared by the totals and the currency details; an empty side gets the same colour as a zero
// balance.
QColor bkyRenk(const TZtGridRow& s, const char* Alan) {
    const QString t = s.AsString(Alan);
    if (t == QStringLiteral("Borç")) return QColor(0xDA, 0xDE, 0xFE);
    if (t == QStringLiteral("Alacak")) return QColor(0xCE, 0xFF, 0xE8);
    return QColor(0xFF, 0xF3, 0xCE);
}
} // namespace

// A hook that stays empty until some other module assigns it; the mail button tests it before it
// is enabled and again before the call.
std::function<void(db::DataSet&, const QString&, const QString&)> BakiyeTopluMail;

TF_BakiyeF::TF_BakiyeF(QWidget* owner) : TF_BakiyeF(QStringLiteral("F_BakiyeF"), false, owner) {}

// SmsModu is read from the global BakiyeListeSMS once, here, so the caller has to set it before
// creating the form. The list with movements does not take part in SMS mode, whatever the global
// says.
TF_BakiyeF::TF_BakiyeF(const QString& Ad, bool Hareketli, QWidget* owner)
    : TListeFormF(Ad, Aile::SiralamaSekmesi, owner), Bky_Q(D_Genel->Lumora_DB), Toplam_Q(D_Genel->Lumora_DB),
      Bky_S(&Bky_Q), Alt_S(&Alt_T), RxDVZ_S(&RxDVZ), SmsModu(BakiyeListeSMS && !Hareketli), hareketli_(Hareketli) {
    ZTFormHeader1->SetTitle(hareketli_ ? T("Bakiyeler Listesi (Hareketli)") : T("Cari Bakiyeler Listesi"));
    Bky_Q.name = QStringLiteral("Bky_Q");
    Bky_Q.setSql(QStringLiteral("SELECT * from cari"));
    Alt_T.name = QStringLiteral("Alt_T");
    RxDVZ.name = QStringLiteral("RxDVZ");
    Alt_T.addField(QStringLiteral("HESAP_TURU"), db::FieldType::String, 4);
    // Each amount has a text twin ending in _STR. A field's display format applies to the whole
    // column, while the local and the currency rows need different ones, so altToplamAyarla stores
    // each row's formatted text and the grid shows that.
    for (const char* a : {"CARI_BORC", "CARI_ALACAK", "TPL_BRC", "TPL_ALC", "TPL_BKY"}) {
        Alt_T.addField(QLatin1String(a), db::FieldType::Float);
        Alt_T.addField(QLatin1String(a) + QStringLiteral("_STR"), db::FieldType::String, 25);
    }
    Alt_T.addField(QStringLiteral("TPL_BTR"), db::FieldType::String, 6);
    Alt_T.addField(QStringLiteral("KPB"), db::FieldType::Boolean);
    Alt_T.addIndex(QStringLiteral("KPB"), QStringLiteral("KPB"), true);
    Alt_T.setIndexName(QStringLiteral("KPB"));
    RxDVZ.addField(QStringLiteral("SIMGE"), db::FieldType::String, 4);
    for (const char* a : {"TPL_BRC", "TPL_ALC", "TPL_BKY"}) RxDVZ.addField(QLatin1String(a), db::FieldType::Float);
    RxDVZ.addField(QStringLiteral("TPL_BTR"), db::FieldType::String, 6);
    RxDVZ.addField(QStringLiteral("VALOR"), db::FieldType::Float).displayFormat = QStringLiteral(",0.00;-,0.00");
    ListeSorgusuAta(&Bky_Q);
    ToplamTablosu = &Alt_T;
    AnaTablolar = {QStringLiteral("CARI")};
    AlanSql = QStringLiteral("SELECT * FROM CARI");
    // Runs on each move to another row, including moves made by loops over Bky_Q. SMSListeAktar
    // depends on this, and DisariBesle switches it off through LocateAktif.
    Bky_Q.afterScroll = [this](db::DataSet&) { dovizAyrintisi(); };
    // The details belong to a row of this list, so they are closed with it and do not outlive the
    // card they describe.
    Bky_Q.afterClose = [this](db::DataSet&) {
        RxDVZ.close();
        if (hareketli_ && D_Cari) D_Cari->CariHr_Ara_Ds.close();
    };

    QWidget* f = Sekme("TabSheet1", "Filtreleme");
    EditBLCRKODU1 = SayiEdit(f, "EditBLCRKODU1");
    EditBLCRKODU2 = SayiEdit(f, "EditBLCRKODU2");
    Satir(f, "Bil.Cr.Kodu", EditBLCRKODU1, EditBLCRKODU2);
    EditCARIKODU = MetinEdit(f, "EditCARIKODU");
    Satir(f, "Cari Kodu", EditCARIKODU);
    ComboGRUBU = ComboYap(f, "ComboGRUBU");
    Satir(f, "Grubu", ComboGRUBU);
    ComboGRUPALT = ComboYap(f, "ComboGRUPALT");
    Satir(f, "Alt Grubu", ComboGRUPALT);
    AltGrupBagla(ComboGRUBU, ComboGRUPALT, false);
    for (const auto& [e, ad, etiket] :
         {std::tuple{&EditOZEL_KOD, "EditOZEL_KOD", "Özel Kodu"}, {&EditOZEL_KOD2, "EditOZEL_KOD2", "Özel Kodu 2"},
          {&EditOZEL_KOD3, "EditOZEL_KOD3", "Özel Kodu 3"}, {&EditUNVANI, "EditUNVANI", "Ticari Unvanı"},
          {&EditADI, "EditADI", "Adı"}, {&EditSOYADI, "EditSOYADI", "Soyadı"}, {&EditIL, "EditIL", "İli "},
          {&EditILCE, "EditILCE", "İlçesi "}}) {
        *e = MetinEdit(f, ad);
        Satir(f, etiket, *e);
    }
    CheckPAZ = Kutu(f, "CheckPAZ", "Pazarlamacılar", false);
    Satir(f, "", CheckPAZ);
    // RxCalcHRK exists in the list with movements and the controls of "Aralıklar 2" in the other
    // one. Code shared by both forms has to test these pointers before using them.
    if (hareketli_) {
        RxCalcHRK = new TJvCalcEdit(f);
        RxCalcHRK->setObjectName(QStringLiteral("RxCalcHRK"));
        RxCalcHRK->installEventFilter(this);
        Satir(f, "Son ", RxCalcHRK);
    }
    ComboDVBKY = new QComboBox(f);
    ComboDVBKY->setObjectName(QStringLiteral("ComboDVBKY"));
    ComboDVBKY->installEventFilter(this);
    Satir(f, "Gösterilecek Dvz.Bky.si", ComboDVBKY);

    QWidget* ar = Sekme("TabSheet2", "Aralıklar");
    ComboBox2 = new QComboBox(ar);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // The blank first entry means either side. ListeSql trims the text and binds it, so the blank
    // becomes an empty side and adds no condition.
    ComboBox2->addItems({QStringLiteral(" "), T("Alacak"), T("Borç")});
    ComboBox2->installEventFilter(this);
    Satir(ar, "Bakiye Türü", ComboBox2);
    RxCalcEditKPB1 = TutarEdit(ar, "RxCalcEditKPB1", false);
    RxCalcEditKPB2 = TutarEdit(ar, "RxCalcEditKPB2", false);
    GroupBoxKPB = AralikKutusu(ar, "GroupBoxKPB", " KPB Bakiyesi ", RxCalcEditKPB1, RxCalcEditKPB2);
    CBHasKPB = Kutu(ar, "CBHasKPB", "Hassasiyet sınırının altındaki bakiyeleri göster ", true);
    Satir(ar, "", CBHasKPB);
    RxCalcEditDVZ1 = TutarEdit(ar, "RxCalcEditDVZ1", true);
    RxCalcEditDVZ2 = TutarEdit(ar, "RxCalcEditDVZ2", true);
    GroupBoxDV = AralikKutusu(ar, "GroupBoxDV", " Döviz Bakiyesi ", RxCalcEditDVZ1, RxCalcEditDVZ2);
    CBHasDVZ = Kutu(ar, "CBHasDVZ", "Hassasiyet sınırının altındaki bakiyeleri göster ", true);
    Satir(ar, "", CBHasDVZ);
    DateSONTRH = TarihEdit(ar, "DateSONTRH");
    Satir(ar, " Son Bakiye Tarihi", DateSONTRH);
    CheckKPBDVZ = Kutu(ar, "CheckKPBDVZ", "KPB ve Döviz hareketleri toplamlarını ayır", false);
    Satir(ar, "", CheckKPBDVZ);
    if (!hareketli_) {
        QWidget* ar2 = Sekme("TabSheet3", "Aralıklar 2");
        DateBUGUN = TarihEdit(ar2, "DateBUGUN");
        Satir(ar2, "Bakiye Ödeme Tarihi", DateBUGUN);
        RadioVAL = Radyo(ar2, "RadioVAL", " Valör Tarihi ", {QStringLiteral("İşlem Tarihi Esaslı"), QStringLiteral("Vade Tarihi Esaslı")}, 1);
        Satir(ar2, "", RadioVAL);
        CheckMAIL = Kutu(ar2, "CheckMAIL", "Mail Adresi Olanlar", false);
        Satir(ar2, "", CheckMAIL);
        CheckBoxCep = Kutu(ar2, "CheckBoxCep", "Sadece Cep Telefonu Olanlar", false);
        Satir(ar2, "", CheckBoxCep);
        ZtWinButton1 = new QPushButton(T("Toplu Mail Gönder"), ar2);
        ZtWinButton1->setObjectName(QStringLiteral("ZtWinButton1"));
        ZtWinButton1->setAutoDefault(false);
        // on after a listing with "Mail Adresi Olanlar" ticked and rows found
        ZtWinButton1->setEnabled(false);
        if (!BakiyeTopluMail) ZtWinButton1->setToolTip(T("Bu işlem bu kurulumda bulunmuyor."));
        connect(ZtWinButton1, &QPushButton::clicked, this, [this] {
            if (BakiyeTopluMail && Bky_Q.active())
                BakiyeTopluMail(Bky_Q, QStringLiteral("EMAIL"), QStringLiteral("CARIKODU"));
        });
        Satir(ar2, "", ZtWinButton1);
    }
    for (QCheckBox* k : {CheckPAZ, CBHasKPB, CBHasDVZ, CheckKPBDVZ, CheckMAIL, CheckBoxCep})
        if (k) k->installEventFilter(this);
    connect(CBHasKPB, &QCheckBox::toggled, this, [this] { hassasiyetKutusu(CBHasKPB, RxCalcEditKPB1, false); });
    connect(CBHasDVZ, &QCheckBox::toggled, this, [this] { hassasiyetKutusu(CBHasDVZ, RxCalcEditDVZ1, true); });
    // a side chosen clears both precision checks, the blank ticks them
    connect(ComboBox2, &QComboBox::activated, this, [this](int i) {
        // Setting the box fires hassasiyetKutusu when its state changes. Choosing a side thus
        // raises both lower limits to one unit of the precision, and balances smaller than that
        // drop out; the blank sets the limits back to 0.
        CBHasKPB->setChecked(i == 0);
        CBHasDVZ->setChecked(i == 0);
    });

    ZTRXDBGrid1->SetDataSource(&Bky_S);
    QList<std::pair<const char*, const char*>> kolonlar =
             {{"CARIKODU", "Cr.Kodu"}, {"UNVANI", "Ticari Ünvanı"}, {"ADI", "Adı"}, {"SOYADI", "Soyadı"},
              {"TPL_BRC", "Toplam Borç"}, {"TPL_ALC", "Toplam Alacak"}, {"TPL_BKY", "KPB Bakiyesi"}, {"TPL_BTR", "B/A/S"},
              {"KPB_VALOR", "Valör"}, {"DVZ_TPLBRC", "Dvz.Tpl.Brç."}, {"DVZ_TPLALC", "Dvz.Tpl.Alc."},
              {"DVZ_BAKIYE", "Dvz.Bakiyesi"}, {"DVZBRM1", "Simge"}, {"DVZ_BTR", "B/A/S"}, {"DVZ_VALOR", "Valör"},
              {"KAYIT_TARIHI", "Kayıt Tarihi"}, {"GRUBU", "Grubu"}, {"ALTGRUP", "Alt Grubu"},
              {"BLCRKODU", "Bil.Cr.Kodu"}, {"OZEL_KOD", "Özel Kodu 1"}, {"OZEL_KODU2", "Özel Kodu 2"},
              {"OZEL_KODU3", "Özel Kodu 3"}, {"TEL1", "İş Telefonu"}, {"CEPTEL", "Cep Telefonu"}, {"IL1", "İli"},
              {"ILCE1", "İlçesi"}, {"ADRES1", "Adresi"}, {"VERGI_DR", "Vergi Dairesi"}, {"VERGI_NO", "Vergi No"}};
    // The SQL of the list with movements has no valor columns, so KPB_VALOR and DVZ_VALOR are
    // taken out of the grid too.
    if (hareketli_)
        kolonlar.removeIf([](const auto& k) { return QByteArray(k.first).endsWith("_VALOR"); });
    Kolonlar(ZTRXDBGrid1, kolonlar);
    for (const char* a : {"DVZ_TPLBRC", "DVZ_TPLALC", "DVZ_BAKIYE", "DVZBRM1", "DVZ_BTR", "DVZ_VALOR"})
        ZTRXDBGrid1->FieldStyle(QLatin1String(a)).TitleFontColor = 0x008080;
    DovizGridleri << ZTRXDBGrid1;
    SatirRenklendir(ZTRXDBGrid1, [](const TZtGridRow& s) {
        return s.AsString("TPL_BTR") == QStringLiteral("Alacak") ? liste::RenkSari : liste::RenkYesil;
    });
    // the B/A/S cell's text by side, over the row colour
    ZTRXDBGrid1->OnGetCellParams = [satir = ZTRXDBGrid1->OnGetCellParams](TZTRXDBGrid& g, db::Field* alan,
                                                                          TZtCellParams& p, bool secili) {
        // The handler installed by SatirRenklendir was captured above and is called first, because
        // assigning OnGetCellParams replaces it. SatirRenklendir therefore has to be called before
        // this assignment, or the row colours are lost.
        satir(g, alan, p, secili);
        if (secili || !alan || alan->name() != QLatin1String("TPL_BTR")) return;
        const std::optional<TZtGridRow> s = TZtGridRow::Painted(g);
        if (!s) return;
        const QString t = s->AsString("TPL_BTR");
        if (t == QStringLiteral("Alacak")) p.FontColor = ztcolor::fromQColor(QColor(0x00, 0x80, 0x00));
        else if (t == QStringLiteral("Borç")) p.FontColor = ztcolor::fromQColor(QColor(0xFF, 0x00, 0x00));
        else if (t == QStringLiteral("Sıfır")) p.FontColor = ztcolor::fromQColor(QColor(0x00, 0x00, 0xFF));
    };

    auto* alt = new QWidget(Splitter1);
    auto* l = new QHBoxLayout(alt);
    l->setContentsMargins(0, 0, 0, 0);
    auto* top = new QWidget(alt);
    auto* tl = new QVBoxLayout(top);
    tl->addWidget(new QLabel(T("  Genel Toplamlar"), top));
    ZTRXDBGrid3 = new TZTRXDBGrid(top);
    ZTRXDBGrid3->setObjectName(QStringLiteral("ZTRXDBGrid3"));
    ZTRXDBGrid3->SetReadOnly(true);
    ZTRXDBGrid3->SetDataSource(&Alt_S);
    Kolonlar(ZTRXDBGrid3, {{"HESAP_TURU", "Hesap"}, {"CARI_BORC_STR", "Cari Tpl.Borç"}, {"CARI_ALACAK_STR", "Cari Tpl.Alacak"},
                           {"TPL_BRC_STR", "Bakiye Tpl.Borç"}, {"TPL_ALC_STR", "Bakiye Tpl.Alacak"},
                           {"TPL_BKY_STR", "Toplam Bakiye"}, {"TPL_BTR", "B/A/S"}});
    SatirRenklendir(ZTRXDBGrid3, [](const TZtGridRow& s) { return bkyRenk(s, "TPL_BTR"); });
    tl->addWidget(ZTRXDBGrid3);
    l->addWidget(top, 1);
    PanelDVZ = new QWidget(alt);
    PanelDVZ->setObjectName(QStringLiteral("PanelDVZ"));
    auto* dl = new QVBoxLayout(PanelDVZ);
    LabelSTATE = new QLabel(T("  Döviz Hesap Ayrıntıları"), PanelDVZ);
    LabelSTATE->setObjectName(QStringLiteral("LabelSTATE"));
    dl->addWidget(LabelSTATE);
    ZTRXDBGrid2 = new TZTRXDBGrid(PanelDVZ);
    ZTRXDBGrid2->setObjectName(QStringLiteral("ZTRXDBGrid2"));
    ZTRXDBGrid2->SetReadOnly(true);
    ZTRXDBGrid2->SetDataSource(&RxDVZ_S);
    Kolonlar(ZTRXDBGrid2, {{"SIMGE", "Simge"}, {"TPL_BRC", "Tpl.Brç."}, {"TPL_ALC", "Tpl.Alc."}, {"TPL_BKY", "Tpl.Bky."},
                           {"TPL_BTR", "B/A/S"}, {"VALOR", "Valör"}});
    SatirRenklendir(ZTRXDBGrid2, [](const TZtGridRow& s) { return bkyRenk(s, "TPL_BTR"); });
    dl->addWidget(ZTRXDBGrid2);
    l->addWidget(PanelDVZ, 1);
    Splitter1->addWidget(alt);
    // Creates PanelSMS, which is shown or hidden a few lines below, so it cannot be moved after
    // them.
    smsPaneli();
    // the SMS list covers the list and its totals
    ZTRXDBGrid1->setVisible(!SmsModu);
    alt->setVisible(!SmsModu);
    PanelSMS->setVisible(SmsModu);
    DovizKontrolleri << ComboDVBKY << PanelDVZ << GroupBoxDV << CBHasDVZ << CheckKPBDVZ;

    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("Arama"),
                  QStringLiteral("KartAc"), QStringLiteral("Yaz"), QStringLiteral("OzelRapor"), QStringLiteral("Kapat")});
    Arama->setText(T("Cari bul (F5)"));
    Clear->setText(T("Temizle (Alt+T)"));
    CrHarRapor = new QAction(T("Cr.Hr.Rap"), ActionList1);
    CrHarRapor->setObjectName(QStringLiteral("CrHarRapor"));
    addAction(CrHarRapor);
    connect(CrHarRapor, &QAction::triggered, this, [] {
        // With the report window already open a message takes the place of a second one, and
        // CariHarRapTipi keeps the value the open window was started with.
        if (CarHarRapAcik) {
            finans::Kutu(T("Cari Hareket Raporu penceresi arka planda açık.."), "Bilgi", 0x40);
            return;
        }
        CariHarRapTipi = QStringLiteral("harrap");
        anamenu::FormuAc(QStringLiteral("TF_CarHarRapF"));
    });
    ToolBar1->addAction(CrHarRapor);
    TopluHar = new QAction(T("Toplu Cr.Hr."), ActionList1);
    TopluHar->setObjectName(QStringLiteral("TopluHar"));
    TopluHar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    TopluHar->setShortcutContext(Qt::WindowShortcut);
    addAction(TopluHar);
    connect(TopluHar, &QAction::triggered, this, [this] { platform::runAtBoundary([this] { topluHareket(); return true; }); });
    ToolBar1->addAction(TopluHar);
    HepsiniIsaretle = eylem("HepsiniIsaretle", "Hepsini İşaretle", {}, [this] { carif::SmsIsaretle(RxSave, true); });
    Hepsinikaldir = eylem("Hepsinikaldir", "Heps. Kaldır", {}, [this] { carif::SmsIsaretle(RxSave, false); });
    Sablon = eylem("Sablon", "Mesaj şablonları", {}, [] { anamenu::FormuAc(QStringLiteral("TK_MesajSablonF")); });
    // The three actions work on the SMS list or its message templates, so they are created in both
    // modes but shown in SMS mode alone.
    for (QAction* a : {HepsiniIsaretle, Hepsinikaldir, Sablon}) {
        a->setVisible(SmsModu);
        ToolBar1->addAction(a);
    }
    EylemKosullari[Sablon] = [] { return anamenu::Kayitli(QStringLiteral("TK_MesajSablonF")); };
    FormHazirla();
}

// The grids let go of the data sets first. The handlers are then removed before the close, since
// afterClose would otherwise work on RxDVZ and D_Cari from a form being torn down. Last, the
// globals that point to this form or its query are cleared, but not when they already point to
// another instance.
TF_BakiyeF::~TF_BakiyeF() {
    GridleriBirak();
    Bky_Q.afterScroll = nullptr;
    Bky_Q.afterClose = nullptr;
    Bky_Q.close();
    if (BakiyeListeSonucu == &Bky_Q) BakiyeListeSonucu = nullptr;
    if (F_BakiyeF == this) F_BakiyeF = nullptr;
}

db::DataSet* TF_BakiyeF::Veri(const QString& Ad) {
    return carif::AdliVeri({&Bky_Q, &Alt_T, &RxDVZ, &RxSave}, Ad);
}

void TF_BakiyeF::smsPaneli() {
    // The headings tell the user which placeholder stands for which column, #1 to #4. The 4 given
    // to the SMS helpers here, in OzelMesajOlustur and in SMSListeAktar goes with these four
    // columns, so a further placeholder means changing all of them.
    sms_ = carif::smsPaneli(Splitter1, "ZTRXDBGrid4", RxSave, RxSave_S,
                            {{QStringLiteral("ADISOYADI"), T("Adı Soyadı (#1)")},
                             {QStringLiteral("TICARIUNVANI"), T("Ticari Ünvanı (#2)")},
                             {QStringLiteral("ACIKLAMA1"), T("KPB Bakiyesi (#3)")},
                             {QStringLiteral("ACIKLAMA2"), T("Döviz Bakiyesi (#4)")},
                             {QStringLiteral("GSM"), T("Cep Telefonu")},
                             {QStringLiteral("DUZGUNCEPTEL"), T("Düzeltilmiş Cep Telefonu")}});
    PanelSMS = sms_.Panel;
    ZTRXDBGrid4 = sms_.Grid;
    MemoMesajMetni = sms_.Mesaj;
    MemoOrnekMesaj = sms_.Ornek;
    LabelMesajUzunlugu = sms_.Sayac;
    LabelMesajUzunlugu2 = sms_.Sayac2;
    Gonder = sms_.Gonder;
    Gonder->setAutoDefault(false);
    Splitter1->addWidget(PanelSMS);
    carif::SmsPaneliBagla(sms_, RxSave, 4, [this] { KartAc->trigger(); });
    connect(Gonder, &QPushButton::clicked, this, [this] {
        platform::runAtBoundary([this] {
            carif::SmsListesiGonder(RxSave, MemoMesajMetni->toPlainText(), [](db::DataSet& r) {
                // The phone number passed on is the corrected DUZGUNCEPTEL and not GSM, the number
                // as it stands on the card. The order of the list is fixed by the receiver: phone,
                // full name with title, name, title, local balance, currency balance.
                const QString ad = F(r, "ADISOYADI").asString(), unvan = F(r, "TICARIUNVANI").asString();
                return QStringList{F(r, "DUZGUNCEPTEL").asString(), ad + QLatin1Char(' ') + unvan, ad, unvan,
                                   F(r, "ACIKLAMA1").asString(), F(r, "ACIKLAMA2").asString()};
            });
            return true;
        });
    });
}

QString TF_BakiyeF::OzelMesajOlustur(const QString& Mesaj) { return carif::SmsKisiselMesaj(RxSave, Mesaj, 4); }

// Rebuilds RxSave from the listed cards, with a row per card already marked for sending. Without
// an open list, or with more than 3000 cards, RxSave stays empty. Bky_Q is walked to its end and
// then returned to the first row.
void TF_BakiyeF::SMSListeAktar() {
    if (!RxSave.active()) RxSave.open();
    RxSave.emptyDataSet();
    if (!Bky_Q.active()) return;
    const int n = KayitSayisi();
    StatusPanel[1]->setText(QString::number(n));
    if (n > 3000) {
        finans::Kutu(T("SMS Bakiyeler listesinde bir kere maximum 3000 cari listelenebilir.."), "Bilgi", 0x40);
        return;
    }
    // A local object placed in the status bar: it disappears from there by itself when the method
    // returns, also after an exception.
    QProgressBar bar;
    bar.setFormat(T("SMS Listesine Aktarılıyor... ") + QStringLiteral("%p%"));
    bar.setMaximum(std::max(n, 1));
    StatusBar1->addWidget(&bar, 1);
    bar.show();
    const QString yerel = liste::AyarMetni("PARA_SIMGE");
    // Both sets are cut off from their grids during the loop, since RxSave grows and RxDVZ is
    // refilled at each step. The guard connects them again on the way out, whether or not a step
    // throws.
    RxSave.disableControls();
    RxDVZ.disableControls();
    const struct Ac {
        TZtMemoryData &a, &b;
        ~Ac() {
            a.enableControls();
            b.enableControls();
        }
    } ac{RxSave, RxDVZ};
    // each step rebuilds the card's currency balances (after-scroll)
    for (Bky_Q.first(); !Bky_Q.eof(); Bky_Q.next()) {
        const QString tel = F(Bky_Q, "CEPTEL").asString();
        RxSave.append();
        F(RxSave, "ADISOYADI").setValue(F(Bky_Q, "ADI").asString() + QLatin1Char(' ') + F(Bky_Q, "SOYADI").asString());
        F(RxSave, "TICARIUNVANI").setValue(F(Bky_Q, "UNVANI").asString());
        F(RxSave, "GSM").setValue(tel);
        F(RxSave, "DUZGUNCEPTEL").setValue(ZtGenel1 ? ZtGenel1->CepTelKontrol(tel) : QString());
        F(RxSave, "BLCRKODU").setValue(F(Bky_Q, "BLCRKODU").asInteger());
        F(RxSave, "SMSGONDER").setValue(true);
        // The text that #3 stands for: amount, blank, local symbol and the side in brackets, as in
        // "60,00 TL(Borç)".
        F(RxSave, "ACIKLAMA1").setValue(F(Bky_Q, "TPL_BKY").displayText() + QLatin1Char(' ') + yerel + QLatin1Char('(') +
                                        F(Bky_Q, "TPL_BTR").asString() + QLatin1Char(')'));
        // RxDVZ holds the currencies of the row just reached, and the one looked up is the list's
        // own currency column. ACIKLAMA2 is left unset for a card without currency use or without
        // movements in that currency.
        if (F(Bky_Q, "DVZKUL").asString() == QLatin1String("1") && RxDVZ.active() &&
            RxDVZ.locate(QStringLiteral("SIMGE"), F(Bky_Q, "DVZBRM1").asString()))
            F(RxSave, "ACIKLAMA2").setValue(F(RxDVZ, "TPL_BKY").displayText() + QLatin1Char(' ') + F(RxDVZ, "SIMGE").asString() +
                                            QLatin1Char('(') + F(RxDVZ, "TPL_BTR").asString() + QLatin1Char(')'));
        RxSave.post();
        bar.setValue(bar.value() + 1);
        // Repaints the progress bar but holds back keys and mouse clicks, which could otherwise
        // start another action in the middle of the walk over Bky_Q.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    RxSave.first();
    Bky_Q.first();
    carif::SmsOrnekGoster(sms_, RxSave, 4);
}

void TF_BakiyeF::GosterIlk() {
    (hareketli_ ? BakiyeHrkAcik : BakiyeAcik) = true;
    ZincirKapat = false;
    BakiyeListeSonucu = &Bky_Q;
    if (DovizKullan()) {
        // The first entry becomes "Varsayılan", and ListeSql reads index 0 as the card's own
        // currency instead of a currency name.
        ComboDovizAktarBos(*ComboDVBKY);
        ComboDVBKY->setItemText(0, T("Varsayılan"));
    }
    // The box is shown for the "PazBakiye" list type; TemizleEk ticks it when it is shown, and
    // ListeSql then limits the list to cards with PAZ_KULLAN '1'.
    const bool paz = !hareketli_ && BakiyeListeTipi == QStringLiteral("PazBakiye");
    CheckPAZ->setVisible(paz);
    if (CheckBoxCep) CheckBoxCep->setVisible(SmsModu);
    for (const char* a : {"TPL_BRC", "TPL_ALC", "TPL_BKY"}) F(RxDVZ, a).displayFormat = DvzDisplayFormat;
    if (D_Cari) D_Cari->CariBk_Ds.close();
    // The list with movements stops here: it is not entered as F_BakiyeF and does not feed the
    // export.
    if (hareketli_) return;
    F_BakiyeF = this;
    // the dealer export's feed, once the list is up
    QTimer::singleShot(0, this, [this] { DisariBesle(); });
}

// Does nothing unless K_PalvorAktarF is there with a target table. Otherwise it lists the cards,
// of the group given there if one is, appends a row per card to that table and closes this form,
// so the list serves as a data source. The target is opened when needed but not emptied.
void TF_BakiyeF::DisariBesle() {
    if (!K_PalvorAktarF || !K_PalvorAktarF->Quorin_T) return;
    db::DataSet& hedef = *K_PalvorAktarF->Quorin_T;
    const QString grup = K_PalvorAktarF->Grubu ? K_PalvorAktarF->Grubu().trimmed() : QString();
    if (!grup.isEmpty()) ComboGRUBU->setEditText(grup);
    FiltreleExecute();
    if (!hedef.active()) hedef.open();
    if (Bky_Q.active()) {
        const struct Locate {
            // While LocateAktif is set dovizAyrintisi returns at once, which saves a query per
            // card; the copied fields come from Bky_Q alone. The destructor clears the flag even
            // when a post fails.
            Locate() { LocateAktif = true; }
            ~Locate() { LocateAktif = false; }
        } locate;
        for (Bky_Q.first(); !Bky_Q.eof(); Bky_Q.next()) {
            hedef.append();
            F(hedef, "CARIKODU").setValue(F(Bky_Q, "CARIKODU").asString());
            F(hedef, "BAYI_KODU").setValue(F(Bky_Q, "OZEL_KODU3").asString());
            F(hedef, "VALOR").setValue(F(Bky_Q, "KPB_VALOR").asFloat());
            F(hedef, "OZEL_KODU2").setValue(F(Bky_Q, "OZEL_KODU2").asString());
            if (!F(Bky_Q, "TARIH_1").isNull()) F(hedef, "BBAKTIFLIK_TARIHI").setValue(F(Bky_Q, "TARIH_1").asDate());
            hedef.post();
        }
    }
    reject();
}

// Both accepting and rejecting the dialog pass through here, so the open flag and the global
// pointers are reset whichever way the form is closed.
void TF_BakiyeF::done(int r) {
    (hareketli_ ? BakiyeHrkAcik : BakiyeAcik) = false;
    if (F_BakiyeF == this) F_BakiyeF = nullptr;
    if (BakiyeListeSonucu == &Bky_Q) BakiyeListeSonucu = nullptr;
    TListeFormF::done(r);
}

void TF_BakiyeF::TemizleEk() {
    ComboGRUBU->setEditText(QStringLiteral(" "));
    ComboGRUPALT->setEditText(QStringLiteral(" "));
    // The payment date starts 60 days after today; it is the day from which the valor's days are
    // counted.
    if (DateBUGUN) DateBUGUN->SetDate(QDate::currentDate().addDays(60));
    if (RxCalcHRK) RxCalcHRK->SetValue(5);
    DateSONTRH->SetDate(QDate());
    ComboDVBKY->setCurrentIndex(0);
    // isHidden reports what GosterIlk set on the box itself. isVisible would also be false while
    // the form or the box's tab is not on screen, and the tick would be missing.
    CheckPAZ->setChecked(!CheckPAZ->isHidden());
    ComboBox2->setCurrentIndex(0);
    CBHasKPB->setChecked(true);
    CBHasDVZ->setChecked(true);
    // Set explicitly, because ticking a box that is already ticked sends no toggled signal and a
    // limit typed by hand would remain.
    RxCalcEditKPB1->SetValue(0);
    RxCalcEditDVZ1->SetValue(0);
    CheckKPBDVZ->setChecked(DovizKullan() && liste::AyarMetni("CRTOPKD") == QLatin1String("1"));
}

// Works through the lower limit: ticked sets 0, which adds no condition, and unticked sets one
// unit of the precision, for example 0.01 at 2 decimals, so that ListeSql asks for a balance of at
// least that.
void TF_BakiyeF::hassasiyetKutusu(QCheckBox* Kutu, TJvCalcEdit* Min, bool Doviz) {
    Min->SetValue(Kutu->isChecked() ? 0 : birim(Doviz ? "DVZHASSAS" : "PRBRHASSAS"));
}

// Returns the statement as separate lines, and the division matters: altToplamAyarla takes over
// the lines from the one beginning with "WHERE" and skips those beginning with "ORDER" or " DESC".
// The filters on the card go into K, whose values the caller binds through K; the balance
// conditions take theirs from bakiyeDegerleri_. The SQL comes in two forms, grouped subqueries
// when GrupluYol is set and stored procedures otherwise, with the same column names.
QStringList TF_BakiyeF::ListeSql(liste::TKosullar& K) {
    const bool dvz = DovizKullan();
    const QString ayir = dvz && CheckKPBDVZ->isChecked() ? dovizHesabiDegil() : QString();
    const QString kadar = DateSONTRH->Date().isValid() ? QStringLiteral(" AND TARIHI <= ") + tarihLit(DateSONTRH->Date())
                                                       : QString();
    // the card's rows: an SQL expression evaluated for every card C
    const auto kart = [](const QString& Kalan) {
        // Yields an SQL expression that builds a condition text on the server for the procedures.
        // Since Kalan becomes a literal, lit doubles the quotes within it: TAKSIT='1' is written
        // as TAKSIT=''1'' and reaches the procedure with single quotes again.
        return QStringLiteral("'WHERE BLCRKODU=' || CAST(C.BLCRKODU AS BIGINT) || ") + lit(Kalan);
    };
    yerelKosul_ = kart(kTaksit + ayir + kadar);
    dovizKosul_ = kart(kTaksit + kDovizHesabi + kadar);
    // An SQL expression in either case: the card's own currency, with NULL as an empty text, or
    // the chosen currency as a literal.
    VrsDvz = ComboDVBKY->currentIndex() <= 0 ? QStringLiteral("COALESCE(C.DVZBRM,'')") : lit(ComboDVBKY->currentText());
    // The choice of "İşlem Tarihi" counts days from TARIHI; the other choice, and the list with
    // movements, which has no such choice, use VADE.
    const QString x = RadioVAL && RadioVAL->ItemIndex() == 0 ? QStringLiteral("TARIHI") : QStringLiteral("VADE");
    const QString r = QStringLiteral("CAST(%1 AS DATE)").arg(tarihLit(DateBUGUN ? DateBUGUN->Date() : QDate::currentDate()));
    const auto valorSql = [&](const char* p) {
        return lit(QStringLiteral("SELECT SUM(%1_BTUT), SUM(%1_ATUT), SUM(%1_BTUT * (%2 - %3)), SUM(%1_ATUT * (%2 - %3)) "
                                  "FROM CARIHR ")
                       .arg(QLatin1String(p), x, r));
    };
    const QString kpbValor = valorSql("KPB") + QStringLiteral(" || ") + yerelKosul_;
    // The currency ends up inside quotes in a text that the procedure receives, and it can come
    // from a column, so its quotes are doubled by REPLACE on the server and not by lit.
    const QString dvzValor = valorSql("DVZ") + QStringLiteral(" || ") + dovizKosul_ +
                             QStringLiteral(" || ' AND DVZBRM=''' || REPLACE(%1, '''', '''''') || ''''").arg(VrsDvz);
    const int ko = KpbHassasiyeti, dov = DvzHassasiyeti;
    const QString secim = QStringLiteral(
        "SELECT C.*,KPB.BORC AS TPL_BRC,KPB.ALACAK AS TPL_ALC,KPB.BAKIYE AS TPL_BKY, KPB.BTR AS TPL_BTR, "
        "DVZ.BORC AS DVZ_TPLBRC, DVZ.ALACAK AS DVZ_TPLALC, DVZ.BAKIYE AS DVZ_BAKIYE, DVZ.BTR AS DVZ_BTR, "
        "DVZ.DVZBRM AS DVZBRM1");
    QStringList sql, tplKosul;
    bakiyeDegerleri_.clear();
    if (GrupluYol) {
        // the same sums per card in grouped statements, the dates and the currency bound
        const auto kosul = [&](const QString& H, bool Doviz) {
            // The same conditions as yerelKosul_ and dovizKosul_ above, but for a given alias and
            // with the date bound as :BSONTRH. A change to one form has to be made in the other,
            // or the two routes give different sums.
            return taksit(H) + (Doviz ? dovizHesabi(H) : dvz && CheckKPBDVZ->isChecked() ? dovizHesabiDegil(H) : QString()) +
                   (DateSONTRH->Date().isValid() ? QStringLiteral(" AND %1TARIHI <= CAST(:BSONTRH AS DATE)").arg(H) : QString());
        };
        // An empty date column makes grup::bakiye leave out the valor, which the list with
        // movements does not select.
        const QString h = QStringLiteral("H."), vx = hareketli_ ? QString() : x;
        const QString brm = ComboDVBKY->currentIndex() <= 0 ? QStringLiteral("COALESCE(K.DVZBRM,'')") : QStringLiteral("CAST(:BDVZBRM AS VARCHAR(4))");
        const QString has = liste::AyarMetni("PRBRHASSAS");
        const int ond = !has.isEmpty() && has.at(0).isDigit() ? has.at(0).digitValue() : 0;
        sql << secim + (hareketli_ ? QString() : QStringLiteral(", KPB.VALOR AS KPB_VALOR, DVZ.VALOR AS DVZ_VALOR")) << QStringLiteral("FROM CARI C")
            << grup::bakiye(QStringLiteral("KPB"), "KPB", ko, kosul(h, false), QString(), vx, ond)
            << grup::bakiye(QStringLiteral("DVZ"), "DVZ", dov, kosul(h, true), brm, vx, ond);
        // Kept for altToplam, which is called further down: the local condition under H, the same
        // under L for the correlated local balance, and the currency condition under H.
        tplKosul = {kosul(h, false), kosul(QStringLiteral("L."), false), kosul(h, true)};
        dovizFiltre_ = grup::dovizFiltresi(kosul(h, true), dov);
        // Values are given for parameters that this statement may not contain, such as :BSONTRH
        // without an end date; those who bind the map look up each name and pass over the missing
        // ones.
        bakiyeDegerleri_ = {{QStringLiteral("BSONTRH"), DateSONTRH->Date()},
                            {QStringLiteral("BODEME"), DateBUGUN ? DateBUGUN->Date() : QDate::currentDate()},
                            {QStringLiteral("BDVZBRM"), ComboDVBKY->currentText()}};
    } else {
        sql << secim + (hareketli_ ? QString() : QStringLiteral(","))
            << (hareketli_ ? QStringLiteral("FROM CARI C")
                           : QStringLiteral("KPBVL.VALOR AS KPB_VALOR,(SELECT VALOR FROM CRBKYVALOR(C.BLCRKODU,'0',%1)) AS DVZ_VALOR FROM CARI C")
                                 .arg(dvzValor))
            << QStringLiteral("LEFT JOIN CRBKYKPBUST(C.BLCRKODU,%1,%2) KPB ON (KPB.BLCRKODU=C.BLCRKODU)").arg(yerelKosul_).arg(ko)
            << QStringLiteral("LEFT JOIN CRBKYDVZUST(C.BLCRKODU,%1,%2,%3) DVZ ON (DVZ.BLCRKODU=C.BLCRKODU)")
                   .arg(VrsDvz, dovizKosul_)
                   .arg(dov);
        if (!hareketli_)
            sql << QStringLiteral("LEFT JOIN CRBKYVALOR(C.BLCRKODU,'1',%1) KPBVL ON (KPBVL.BLCRKODU=C.BLCRKODU)").arg(kpbValor);
        tplBaglanti_ = QStringLiteral("LEFT JOIN CRBKYALTTOPLAM(C.BLCRKODU,%1, %2,%3,%4) TPL ON (TPL.BLCRKODU=C.BLCRKODU)")
                           .arg(yerelKosul_, dovizKosul_)
                           .arg(ko)
                           .arg(dov);
        dovizFiltre_ = QStringLiteral("(SELECT SONUC FROM CRBKYDVZFILTER(C.BLCRKODU,%1,:BDMIN,:BDMAX,:BDBTR,%2)) = '1'")
                           .arg(dovizKosul_)
                           .arg(dov);
    }
    // Holds for every card meant to be listed, and so provides the fixed WHERE line to which the
    // later conditions are added with AND.
    sql << QStringLiteral("WHERE C.BLCRKODU > 0");
    K.KodAraligi(QStringLiteral("C.BLCRKODU"), EditBLCRKODU1->text(), EditBLCRKODU2->text());
    K.Esit(QStringLiteral("C.CARIKODU"), EditCARIKODU->text());
    K.Combo(QStringLiteral("C.GRUBU"), ComboGRUBU->currentText());
    K.Combo(QStringLiteral("C.ALTGRUP"), ComboGRUPALT->currentText());
    K.BaslarIle(QStringLiteral("C.OZEL_KOD"), EditOZEL_KOD->text());
    K.BaslarIle(QStringLiteral("C.OZEL_KODU2"), EditOZEL_KOD2->text());
    K.BaslarIle(QStringLiteral("C.OZEL_KODU3"), EditOZEL_KOD3->text());
    K.Icerir(QStringLiteral("C.UNVANI"), EditUNVANI->text());
    K.Icerir(QStringLiteral("C.ADI"), EditADI->text());
    K.Icerir(QStringLiteral("C.SOYADI"), EditSOYADI->text());
    K.BaslarIle(QStringLiteral("C.IL1"), EditIL->text());
    K.BaslarIle(QStringLiteral("C.ILCE1"), EditILCE->text());
    if (CheckPAZ->isChecked()) K.Sabit(QStringLiteral(" AND C.PAZ_KULLAN = '1'"));
    if (SmsModu && CheckBoxCep->isChecked()) K.Sabit(QStringLiteral(" AND C.CEPTEL IS NOT NULL"));
    if (CheckMAIL && CheckMAIL->isChecked()) K.Sabit(QStringLiteral(" AND C.EMAIL IS NOT NULL"));

    // every card listed: the totals in one grouped pass over the movements
    if (GrupluYol)
        tplBaglanti_ = grup::altToplam(tplKosul[0], tplKosul[1], tplKosul[2], ko, dov,
                                       RxCalcEditKPB1->Value() > 0 || RxCalcEditKPB2->Value() > 0, K.Satirlar().isEmpty());
    // the balance conditions, their bounds and side bound as parameters
    liste::TKosullar b(QStringLiteral("B"));
    const double k1 = RxCalcEditKPB1->Value(), k2 = RxCalcEditKPB2->Value();
    // With currency use off the currency limits count as 0, whatever their hidden boxes hold.
    const double d1 = dvz ? RxCalcEditDVZ1->Value() : 0, d2 = dvz ? RxCalcEditDVZ2->Value() : 0;
    const QString yan = ComboBox2->currentText().trimmed();
    const bool kk = k1 > 0 || k2 > 0, vv = d1 > 0 || d2 > 0, ss = !yan.isEmpty();
    const QString& filtre = dovizFiltre_;
    QStringList kpb;
    if (ss) kpb << QStringLiteral("KPB.BTR = :BBTR");
    if (k1 > 0) kpb << QStringLiteral("KPB.BAKIYE >= :BKMIN");
    if (k2 > 0) kpb << QStringLiteral("KPB.BAKIYE <= :BKMAX");
    QStringList satirlar = K.Satirlar();
    // With a side chosen, or limits given for both kinds, a card is listed when its local balance
    // fits or one of its currency balances does. Limits of 100 local and 50 foreign thus list a
    // card with 20 local and 70 in a currency. Without currency use the second half is 1=0, so the
    // local half decides alone. In the other branch at most one kind of limit is set, and it is
    // simply added with AND.
    if ((kk && vv) || ss) {
        satirlar << QStringLiteral(" AND ((1=1") + (kpb.isEmpty() ? QString() : QStringLiteral(" AND ") + kpb.join(QStringLiteral(" AND "))) +
                        QStringLiteral(") OR (") + (dvz ? filtre : QStringLiteral("1=0")) + QStringLiteral("))");
    } else {
        for (const QString& s : kpb) satirlar << QStringLiteral(" AND ") + s;
        if (vv && dvz) satirlar << QStringLiteral(" AND ") + filtre;
    }
    sql << satirlar;
    // The balance values join those set for the grouped route. Without a chosen side :BDBTR is a
    // blank, which the currency filter reads as either side.
    bakiyeDegerleri_.insert(QVariantMap{{QStringLiteral("BBTR"), yan},    {QStringLiteral("BKMIN"), k1}, {QStringLiteral("BKMAX"), k2},
                             {QStringLiteral("BDMIN"), d1},    {QStringLiteral("BDMAX"), d2},
                             {QStringLiteral("BDBTR"), ss ? yan : QStringLiteral(" ")}});
    // The order setting names the columns by table, and they are changed to the alias C used in
    // this statement.
    const QString sira = liste::SiralamaAlias(SiralamaSatiri(), {QStringLiteral("CARI")}, {QStringLiteral("C")});
    if (!sira.isEmpty()) sql << sira;
    return sql;
}

void TF_BakiyeF::FiltreUygula() {
    // The valor's days are counted from this date, so the list with valor cannot be calculated
    // without it. Its tab is brought to the front before the abort, as the focus would otherwise
    // go to a control that is not on screen.
    if (DateBUGUN && !DateBUGUN->Date().isValid()) {
        finans::Kutu(T("Bakiye ödeme tarihini giriniz"), "Bilgi", 0x40);
        PageControl1->setCurrentWidget(DateBUGUN->parentWidget());
        DateBUGUN->setFocus();
        db::Abort();
    }
    // names, phones and balances for messages: only with the right to see the cards
    if (SmsModu) {
        // The old rows are removed before the right is checked, so a refusal does not leave names,
        // phones and balances of an earlier listing on the form.
        if (RxSave.active()) RxSave.emptyDataSet();
        if (!anamenu::KartYetkisi(QStringLiteral("CARI_GOR"))) db::Abort();
    }
    ZTRXDBGrid1->setFocus();
    // Keeps the form from taking input while the queries run. The guard enables it again on
    // leaving, including when a query fails.
    setEnabled(false);
    const struct Etkin {
        QWidget* w;
        ~Etkin() { w->setEnabled(true); }
    } etkin{this};
    liste::TKosullar k;
    // The call fills k and the members that altToplamAyarla reads, and the same k is bound to both
    // statements, so list and totals follow the same filters.
    const QStringList sql = ListeSql(k);
    Bky_Q.setSql(sql);
    k.Bagla(Bky_Q);
    for (const auto& [ad, deger] : bakiyeDegerleri_.asKeyValueRange())
        if (db::Param* p = Bky_Q.params().find(ad)) p->setValue(deger);
    altToplamAyarla(sql, k);
    Bky_Q.open();
    // The formats are set after the open, when the fields of the new statement exist. The valor
    // columns are looked up with findField because the list with movements lacks them.
    for (const char* a : {"TPL_BRC", "TPL_ALC", "TPL_BKY"}) F(Bky_Q, a).displayFormat = KpbDisplayFormat;
    for (const char* a : {"DVZ_TPLBRC", "DVZ_TPLALC", "DVZ_BAKIYE"}) F(Bky_Q, a).displayFormat = DvzDisplayFormat;
    for (const char* a : {"KPB_VALOR", "DVZ_VALOR"})
        if (db::Field* v = Bky_Q.findField(QLatin1String(a))) v->displayFormat = QStringLiteral(",0.00;-,0.00");
    // Called directly so that the details also match when no card was found: they are then closed
    // and the caption is cleared.
    dovizAyrintisi();
    if (SmsModu) SMSListeAktar();
    if (ZtWinButton1)
        ZtWinButton1->setEnabled(BakiyeTopluMail && CheckMAIL && CheckMAIL->isChecked() && !Bky_Q.isEmpty());
}

// Builds the totals from the conditions of the list, so that they cover the same cards. The list's
// SELECT and joins are replaced by tplBaglanti_, which gives one row per card and currency, and
// these rows are then summed per currency into Alt_T.
void TF_BakiyeF::altToplamAyarla(const QStringList& Sql, const liste::TKosullar& K) {
    QStringList t{QStringLiteral("SELECT TPL.HESAP, SUM(TPL.CARIBRC) AS CARIBRC,SUM(TPL.CARIALC) AS CARIALC, "
                                 "SUM(TPL.BKYBRC) AS BKYBRC,SUM(TPL.BKYALC) AS BKYALC,COUNT(C.BLCRKODU) AS SAYI FROM CARI C "),
                  tplBaglanti_};
    bool where = false;
    for (QString s : Sql) {
        where = where || s.startsWith(QLatin1String("WHERE"));
        const QString bas = s.left(5).toUpper();
        // Lines before WHERE belong to the list's own columns and joins. The sort lines are
        // dropped because they name card columns that do not exist after grouping by currency.
        if (!where || bas == QLatin1String("ORDER") || bas == QLatin1String(" DESC")) continue;
        // the values are parameters, so the names are replaced in program text only
        s.replace(QLatin1String("KPB.BTR"), QLatin1String("TPL.BTR"));
        // KPB is not joined in this statement. TPL carries the side of its own row's currency and,
        // in the currency rows as well, the card's local balance, so a local limit selects the
        // same cards in each currency.
        s.replace(QLatin1String("KPB.BAKIYE"), QLatin1String("TPL.KPBBAKIYE"));
        t << s;
    }
    // Removes rows without a currency, among them those of cards for which the LEFT JOIN found
    // nothing. "GROUP BY 1" groups by HESAP, the first column.
    t << QStringLiteral(" AND COALESCE(TPL.HESAP,'') <> ''") << QStringLiteral("GROUP BY 1");
    Toplam_Q.close();
    Toplam_Q.setSql(t);
    K.Bagla(Toplam_Q);
    for (const auto& [ad, deger] : bakiyeDegerleri_.asKeyValueRange())
        if (db::Param* p = Toplam_Q.params().find(ad)) p->setValue(deger);
    Toplam_Q.open();
    const QString yerel = liste::AyarMetni("PARA_SIMGE");
    for (; !Toplam_Q.eof(); Toplam_Q.next()) {
        const QString h = Toplam_Q.field(0).asString();
        // The row whose account name is the local symbol uses the local precision and format; the
        // others use those for foreign currency.
        const bool kpb = h == yerel;
        const int d = kpb ? KpbHassasiyeti : DvzHassasiyeti;
        const QString bicim = kpb ? KpbDisplayFormat : DvzDisplayFormat;
        // Columns 3 and 4 add the balances of debtor and creditor cards separately, while 1 and 2
        // add their turnovers. One card at 60 'Borç' and another at 20 'Alacak' give 60 and 20
        // here, and a total balance of 40 on the side of 'Borç'.
        const double brc = TZtGenelCmp::SayiYuvarla(Toplam_Q.field(3).asFloat(), d);
        const double alc = TZtGenelCmp::SayiYuvarla(Toplam_Q.field(4).asFloat(), d);
        Alt_T.append();
        F(Alt_T, "HESAP_TURU").setValue(h);
        F(Alt_T, "CARI_BORC").setValue(Toplam_Q.field(1).asFloat());
        F(Alt_T, "CARI_ALACAK").setValue(Toplam_Q.field(2).asFloat());
        F(Alt_T, "TPL_BRC").setValue(brc);
        F(Alt_T, "TPL_ALC").setValue(alc);
        F(Alt_T, "TPL_BKY").setValue(std::fabs(brc - alc));
        F(Alt_T, "TPL_BTR").setValue(taraf(brc, alc, d));
        F(Alt_T, "KPB").setValue(kpb);
        for (const char* a : {"CARI_BORC", "CARI_ALACAK", "TPL_BRC", "TPL_ALC", "TPL_BKY"}) {
            // The format is set for the current row just before its text is taken and is changed
            // again by the next row, so the _STR fields keep what the amount fields cannot.
            F(Alt_T, a).displayFormat = bicim;
            Alt_T.fieldByName(QLatin1String(a) + QStringLiteral("_STR")).setValue(F(Alt_T, a).displayText());
        }
        Alt_T.post();
    }
    Toplam_Q.close();
    Alt_T.first();
}

// Recalculates the currency balances of the current card straight from CARIHR. It runs after each
// scroll of Bky_Q, so it costs one query per row passed, and with movements up to two more.
// Without currency use or without a listed card it closes RxDVZ and blanks the caption.
void TF_BakiyeF::dovizAyrintisi() {
    if (LocateAktif) return;
    if (hareketli_) sonHareketler();
    if (!DovizKullan() || !Bky_Q.active() || Bky_Q.isEmpty()) {
        RxDVZ.close();
        LabelSTATE->setText(QStringLiteral("  "));
        return;
    }
    if (!RxDVZ.active()) RxDVZ.open();
    RxDVZ.emptyDataSet();
    // This query belongs to D_Cari and is not the form's own. It is closed before its SQL is
    // replaced and again after reading.
    TZtAdQuery& q = D_Cari->Cari_Topla;
    q.close();
    const QString x = RadioVAL && RadioVAL->ItemIndex() == 0 ? QStringLiteral("TARIHI") : QStringLiteral("VADE");
    // the list with movements rounds each movement and has no valor
    q.sql() = {hareketli_ ? QStringLiteral("SELECT DVZBRM,SUM(SAYIYUVARLA(DVZ_BTUT, %1, 0)) DVZ_BTUT, "
                                           "SUM(SAYIYUVARLA(DVZ_ATUT, %1, 0)) DVZ_ATUT, 0 BVALOR, 0 AVALOR FROM CARIHR")
                                .arg(DvzHassasiyeti)
                          : QStringLiteral("SELECT DVZBRM,SUM(DVZ_BTUT) DVZ_BTUT, SUM(DVZ_ATUT) DVZ_ATUT, "
                                           "SUM(DVZ_BTUT * (%1 - CAST(:ODEME AS DATE))) BVALOR, "
                                           "SUM(DVZ_ATUT * (%1 - CAST(:ODEME AS DATE))) AVALOR FROM CARIHR")
                                .arg(x),
               QStringLiteral("WHERE BLCRKODU=:BLCRKODU") + kTaksit + kDovizHesabi};
    if (DateSONTRH->Date().isValid()) q.sql() << QStringLiteral(" AND TARIHI <= :SONTRH");
    q.sql() << QStringLiteral("GROUP BY DVZBRM");
    // :ODEME occurs in the statement with valor alone, and DateBUGUN exists in that list alone, so
    // both depend on the same flag.
    if (!hareketli_) q.paramByName(QStringLiteral("ODEME")).setValue(DateBUGUN->Date());
    q.paramByName(QStringLiteral("BLCRKODU")).setValue(F(Bky_Q, "BLCRKODU").asFloat());
    if (DateSONTRH->Date().isValid()) q.paramByName(QStringLiteral("SONTRH")).setValue(DateSONTRH->Date());
    q.open();
    for (; !q.eof(); q.next()) {
        const double b = F(q, "DVZ_BTUT").asFloat(), a = F(q, "DVZ_ATUT").asFloat();
        RxDVZ.append();
        F(RxDVZ, "SIMGE").setValue(F(q, "DVZBRM").asString());
        F(RxDVZ, "TPL_BRC").setValue(b);
        F(RxDVZ, "TPL_ALC").setValue(a);
        F(RxDVZ, "TPL_BKY").setValue(std::fabs(b - a));
        F(RxDVZ, "TPL_BTR").setValue(taraf(b, a, KpbHassasiyeti));
        // In the list with movements both weighted sums are the constant 0, so the averages and
        // with them the valor come out as 0.
        F(RxDVZ, "VALOR").setValue(
            double(TZtGenelCmp::SayiYuvarla(valor(b, a, F(q, "BVALOR").asFloat(), F(q, "AVALOR").asFloat()), 2)));
        RxDVZ.post();
    }
    q.close();
    RxDVZ.first();
    LabelSTATE->setText(QStringLiteral("  ") + F(Bky_Q, "UNVANI").asString() + QStringLiteral("  ") +
                        F(Bky_Q, "ADI").asString() + QLatin1Char(' ') + F(Bky_Q, "SOYADI").asString() +
                        T(" Carisine ait Döviz Hesap Ayrıntıları"));
}

// Shows the latest movements of the current card through D_Cari's CariHr_Ara_Ds. The first query
// picks the keys of the newest n, the second reads those rows in ascending date order, which a
// single FIRST with one ORDER BY could not do.
void TF_BakiyeF::sonHareketler() {
    const int n = RxCalcHRK ? int(RxCalcHRK->Value()) : 0;
    if (n <= 0 || !D_Cari || !Bky_Q.active() || Bky_Q.isEmpty()) return;
    const QVariant bl = F(Bky_Q, "BLCRKODU").value();
    // the N newest keys first, the date bound after them
    TZtAdQuery k(D_Genel->Lumora_DB);
    k.setSql(QStringLiteral("SELECT FIRST %1 TARIHI, BLCHKODU FROM CARIHR WHERE BLCRKODU=:BLCRKODU "
                            "ORDER BY TARIHI DESC, BLCHKODU DESC")
                 .arg(n));
    k.paramByName(QStringLiteral("BLCRKODU")).setValue(bl);
    k.open();
    QStringList anahtar;
    for (; !k.eof(); k.next()) anahtar << QString::number(F(k, "BLCHKODU").asLargeInt());
    TZtAdQuery& h = D_Cari->CariHr_Ara_Ds;
    h.close();
    // A card without movements ends here with the set closed; an empty IN list would not be valid
    // SQL.
    if (anahtar.isEmpty()) return;
    QStringList sql{QStringLiteral("SELECT * FROM CARIHR WHERE BLCRKODU=:BLCRKODU"),
                    QStringLiteral(" AND BLCHKODU IN (%1)").arg(anahtar.join(QLatin1Char(',')))};
    // The end date is applied to the rows already picked, so fewer than n may be shown: with 5
    // asked for and 2 of them after the date, 3 remain, and older ones do not take their place.
    if (DateSONTRH->Date().isValid()) sql << QStringLiteral(" AND TARIHI <= :SONTRH");
    sql << QStringLiteral("ORDER BY TARIHI, BLCHKODU");
    h.setSql(sql);
    h.paramByName(QStringLiteral("BLCRKODU")).setValue(bl);
    if (DateSONTRH->Date().isValid()) h.paramByName(QStringLiteral("SONTRH")).setValue(DateSONTRH->Date());
    h.open();
}

void TF_BakiyeF::topluHareket() {
    if (!KayitVar()) {
        finans::Kutu(T("Listelenmiş kayıt bulunamadı."), "Dikkat", 0x40);
        return;
    }
    TK_TopluCrGr t(this);
    // The number of cards is read back from the status panel's text; a text that is not a number
    // counts as 0.
    t.FiltreAktar(Bky_Q, StatusBar1, StatusPanel[1]->text().toInt());
    t.exec();
}

void TF_BakiyeF::KartAcIslem() {
    // In SMS mode the marked row is that of RxSave, whose BLCRKODU was copied from the list, and
    // Bky_Q may stand on a different card. Without SMS rows the list's current row is used.
    const bool smsSatiri = SmsModu && RxSave.active() && !RxSave.isEmpty();
    if (!carif::CariYukle(smsSatiri ? F(RxSave, "BLCRKODU").asFloat() : F(Bky_Q, "BLCRKODU").asFloat())) return;
    if (CariKartAcik) {
        // the card is open beneath: back to it
        ZincirKapat = true;
        // The card has been loaded by now, so this form only has to close; FormDonusKodu and
        // ZincirKapat tell the forms beneath how it ended.
        FormDonusKodu = 11;
        reject();
        return;
    }
    // Set before the card opens so that a change can be noticed afterwards. If the code is no
    // longer 14 and ZincirKapat was set meanwhile, a form further up asked for the chain to close,
    // and this list closes too.
    FormDonusKodu = 14;
    if (!carif::CariKartiAc()) return;
    if (ZincirKapat && FormDonusKodu != 14) {
        reject();
        return;
    }
    ZincirKapat = false;
    // The groups are read again because they may have been changed while the card was open.
    if (D_Cari) CariGrupComboYukle(*ComboGRUBU);
    // The key is kept before a recalculation, which reopens Bky_Q and, in SMS mode, refills
    // RxSave. Both are left on their first row by that, and the key is used to return to the card.
    const QVariant bl = smsSatiri ? F(RxSave, "BLCRKODU").value() : F(Bky_Q, "BLCRKODU").value();
    if (finans::Kutu(T("Bakiyeler Listesi yeniden hesaplansın mı?"), "Dikkat", 0x124) == mrYes) FiltreleExecute();
    if (Bky_Q.active()) Bky_Q.locate(QStringLiteral("BLCRKODU"), bl);
    if (smsSatiri && RxSave.active()) RxSave.locate(QStringLiteral("BLCRKODU"), bl);
}
