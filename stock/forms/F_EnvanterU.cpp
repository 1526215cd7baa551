/*
 * Lists stock cards with their quantities and the value of what remains, then runs the same joins
 * and conditions a second time as a grouped statement for the totals grid. The constructor builds
 * the filter tabs, the grid columns and the in-memory totals fields. FiltreUygula takes the
 * statement from ListeSql, adds the sort, binds, opens and formats, and then hands the unsorted
 * lines to AltToplamAl. Both queries get their values from one TKosullar through bagla, so a
 * filter added in ListeSql reaches the list and the totals together.
 */
#include "stock/forms/F_EnvanterU.h"

#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "platform/db/Statement.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "stock/D_StokU.h"
#include "stock/forms/StokRaporFiltre.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QLabel>

namespace {
// Without ZtGenel1 the source text is returned untranslated, so captions can still be built.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
// Indexed by the choice in RadioGroupHESAP. Only choices 0 to 3 have a card column, so a higher
// one must not be used as an index here.
const char* const kFiyatlar[4] = {"FIYAT_ALIS", "FIYAT_ALIS2", "FIYAT_ALIS3", "FIYAT_ALIS4"};
} // namespace

TF_EnvanterF::TF_EnvanterF(QWidget* owner)
    : TStokEnvanterF(QStringLiteral("F_EnvanterF"), "Stok Envanter", &EnvanterAcik, 25, owner) {
    IkinciBirimAlanlari({QStringLiteral("MIKTAR_DEVIR"), QStringLiteral("MIKTAR_GIREN"), QStringLiteral("MIKTAR_CIKAN"),
                         QStringLiteral("MIKTAR_KALAN")});
    // The names equal the aliases of the totals statement, because AltToplamAl copies the values
    // by name. A rename has to be made in both places.
    for (const char* a : {"DEVIR_MIK", "GIREN_MIKTAR", "CIKAN_MIKTAR", "KALAN_MIKTAR", "TUTAR_KALAN"})
        RxMData.addField(QLatin1String(a), db::FieldType::Float);
    RxMData.addField(QStringLiteral("HESAP"), db::FieldType::String, 4);
    // The amount is also kept as text because the rows of this one column are in different moneys,
    // while a display format belongs to the whole field.
    RxMData.addField(QStringLiteral("TUTAR_KALAN_STR"), db::FieldType::String, 25);
    RxMData.addField(QStringLiteral("KPB"), db::FieldType::Boolean);
    // Uses the same aliases as ListeSql, but the procedures get constants, so this statement has
    // no parameters to bind.
    AlanSql = QStringLiteral("SELECT S.*, MK.MKDEVIR AS MIKTAR_DEVIR, MK.MKGIREN AS MIKTAR_GIREN, MK.MKCIKAN AS "
                             "MIKTAR_CIKAN, MK.MKKALAN AS MIKTAR_KALAN, IST.KPBBRFIYAT AS KPB_CARPAN, IST.KPBTPTUTAR AS "
                             "KPB_KALAN, IST.DVZBRFIYAT AS DVZ_CARPAN, IST.DVZTPTUTAR AS DVZ_KALAN FROM STOK S "
                             "LEFT JOIN STENV1MIKTAR(S.BLSTKODU, '', 0, '') MK ON MK.BLSTKODU = S.BLSTKODU "
                             "LEFT JOIN STENV1ISTS(S.BLSTKODU, 0, 0, 0, S.DVZBRM, 0, 0, MK.MKKALAN) IST ON "
                             "IST.BLSTKODU = S.BLSTKODU");

    QWidget* f1 = Sekme("TabSheet1", "Filtre 1");
    Ortak.Kur(*this, f1);
    // The order of the captions is the order of the cases in ListeSql. The last one has no case
    // and adds no condition.
    RadioBKY = Radyo(f1, "RadioBKY", "Bakiye",
                     {T("Sıfır ve negatifleri gösterme"), T("Sıfırları göster, neg.leri gst.me"),
                      T("Sıfırları gst.me, neg.leri göster"), T("Tümünü göster")},
                     0);
    Satir(f1, "", RadioBKY);
    QWidget* fy = Sekme("TabSheet2", "Fiyatlar");
    // The chosen index is used twice in ListeSql: as an index into kFiyatlar and as a number
    // passed to STENV1ISTS. Reordering the choices would change both.
    RadioGroupHESAP = FiyatRadyosu(*this, fy);
    Satir(fy, "", RadioGroupHESAP);
    QWidget* ar = Sekme("TabSheet3", "Aralıklar");
    EditMIK1 = TutarEdit(ar, "EditMIK1", false);
    EditMIK2 = TutarEdit(ar, "EditMIK2", false);
    Tutarlar.removeAll(EditMIK1);  // quantity edits: their format is the quantity's, set at show
    Tutarlar.removeAll(EditMIK2);
    AralikKutusu(ar, "GroupBoxMIK", " Kalan Miktar ", EditMIK1, EditMIK2);
    DateTARIH1 = TarihEdit(ar, "DateTARIH1");
    DateTARIH2 = TarihEdit(ar, "DateTARIH2");
    AralikKutusu(ar, "GroupBoxTARIH", " Env.Tarih Aralığı ", DateTARIH1, DateTARIH2);
    auto* not1 = new QLabel(T(" Not : 1. Tarih aralığı belirtildiğinde tarihten önceki hareketler devirlere alınır."), ar);
    not1->setWordWrap(true);
    Satir(ar, "", not1);
    CheckBoxLIMIT = Kutu(ar, "CheckBoxLIMIT", "Stok Limitleri dışına çıkanları göster", false);
    Satir(ar, "", CheckBoxLIMIT);

    Kolonlar(ZTRXDBGrid1,
             {{"KAYDEDEN", "Kaydeden"},           {"DUZENLEYEN", "Düzenleyen"},       {"ONAY_KODU", "Onay Kodu"},
              {"BARKODU", "Barkodu"},             {"STOKKODU", "Stok Kodu"},          {"CINSI", "Cinsi"},
              {"GRUP_ADI", "Grup Adı"},           {"ALTGRUP", "Alt Grubu"},           {"BIRIMI", "Birimi"},
              {"MIKTAR_DEVIR", "Devir Miktarı"},  {"MIKTAR_GIREN", "Giren Miktar"},   {"MIKTAR_CIKAN", "Çıkan Miktar"},
              {"MIKTAR_KALAN", "Kalan Miktar"},   {"BIRIM_2", "Birim 2"},             {"MIKTAR_DEVIR2", "Devir Miktarı 2"},
              {"MIKTAR_GIREN2", "Giren Miktar2"}, {"MIKTAR_CIKAN2", "Çıkan Miktar 2"}, {"MIKTAR_KALAN2", "Kalan Miktar 2"},
              {"KPB_CARPAN", "Env.Birim Fiyatı"}, {"KPB_KALAN", "KPB Kalan Toplam"},  {"FIYAT_ALIS", "Alış Fiyatı"},
              {"DVZBRM", "Döviz"},                {"DVZ_CARPAN", "Env.Birim Fiyat"},  {"DVZ_KALAN", "Döviz Kalan Toplam"},
              {"DEPOADI", "Depo Adı"},            {"OZEL_KODU", "Özel Kodu"},         {"BLSTKODU", "Bl.St.Kodu"},
              {"MARKA", "Marka"},                 {"MODEL", "Model"}});
    // olive titles: the currency columns DovizKolonGizle hides
    for (const char* a : {"DVZBRM", "DVZ_CARPAN", "DVZ_KALAN"})
        ZTRXDBGrid1->FieldStyle(QLatin1String(a)).TitleFontColor = static_cast<ztcolor::TColor>(0x008080);
    Kolonlar(ZTRXDBGrid2, {{"HESAP", "Hesap"}, {"DEVIR_MIK", "Devir Miktarı"}, {"GIREN_MIKTAR", "Toplam Giren"},
                           {"CIKAN_MIKTAR", "Toplam Çıkan"}, {"KALAN_MIKTAR", "Toplam Kalan"},
                           {"TUTAR_KALAN_STR", "Stok Tutarı"}});
    FormHazirla();
}

// The condition travels as the value of the ENVSART parameter, so it cannot hold parameters itself
// and the dates are written in as quoted literals. Both ends are inclusive. With only the second
// date set the text is " AND TARIHI<=" and that date; with neither set it is empty.
QString TF_EnvanterF::TarihSarti() const {
    QString s;
    const auto lit = [](const QDate& d) { return db::quoteLiteral(TarihMetni(d)); };
    if (DateTARIH1->Date().isValid()) s += QStringLiteral(" AND TARIHI>=") + lit(DateTARIH1->Date());
    if (DateTARIH2->Date().isValid()) s += QStringLiteral(" AND TARIHI<=") + lit(DateTARIH2->Date());
    return s;
}

QString TF_EnvanterF::DevirTarihi() const { return TarihMetni(DateTARIH1->Date()); }

// Returns the statement line by line and fills K with the conditions and their values. ENVSART and
// ENVDEVIR stay as named parameters, so whoever runs the lines has to call bagla before opening.
QStringList TF_EnvanterF::ListeSql(liste::TKosullar& K) {
    // A group with no choice reports a negative index, which is treated as the first price.
    const int envdrm = qMax(0, RadioGroupHESAP->ItemIndex());
    const bool kartFiyati = envdrm <= 3;
    // Choice 2, for example, gives S.FIYAT_ALIS3 here and SD.FIYAT_ALIS3 below. Choice 5 gives 0
    // for both, and the procedure gets only the kind number to work from.
    const QString fiyat = kartFiyati ? QStringLiteral("S.") + QLatin1String(kFiyatlar[envdrm]) : QStringLiteral("0");
    const QString dvzFiyat = kartFiyati ? QStringLiteral("SD.") + QLatin1String(kFiyatlar[envdrm]) : QStringLiteral("0");
    QStringList sql{
        QStringLiteral("SELECT S.*, MK.MKDEVIR AS MIKTAR_DEVIR, MK.MKGIREN AS MIKTAR_GIREN, MK.MKCIKAN AS MIKTAR_CIKAN, "
                       "MK.MKKALAN AS MIKTAR_KALAN, IST.KPBBRFIYAT AS KPB_CARPAN, IST.KPBTPTUTAR AS KPB_KALAN, "
                       "IST.DVZBRFIYAT AS DVZ_CARPAN, IST.DVZTPTUTAR AS DVZ_KALAN FROM STOK S"),
        QStringLiteral("LEFT JOIN STENV1MIKTAR(S.BLSTKODU, :ENVSART, %1, :ENVDEVIR) MK ON MK.BLSTKODU = S.BLSTKODU")
            .arg(MiktarHassasiyeti)};
    // the currency prices of the card's currency row, for the card price kinds
    if (kartFiyati)
        sql << QStringLiteral("LEFT JOIN STOKDVZ SD ON SD.BLSTKODU = S.BLSTKODU AND SD.SIMGE = S.DVZBRM");
    // This join has to follow the other two, since its arguments read MK.MKKALAN and, for card
    // prices, a column of SD. SD is joined under the same test that puts its name in dvzFiyat.
    sql << QStringLiteral("LEFT JOIN STENV1ISTS(S.BLSTKODU, %1, %2, %3, S.DVZBRM, %4, %5, MK.MKKALAN) IST ON "
                          "IST.BLSTKODU = S.BLSTKODU")
               .arg(envdrm)
               .arg(fiyat)
               .arg(KpbHassasiyeti)
               .arg(dvzFiyat)
               .arg(DvzHassasiyeti)
        << QStringLiteral("WHERE S.BLSTKODU > 0");
    // Each condition from here on starts with AND, which works because the WHERE line above is
    // added unconditionally.
    Ortak.Kosullar(K);
    // A card with 0 left is listed by choices 1 and 3, one with -2 left by choices 2 and 3. A card
    // without an MK row has a NULL quantity and passes only choice 3.
    switch (RadioBKY->ItemIndex()) {
    case 0: K.Sabit(QStringLiteral(" AND MK.MKKALAN > 0")); break;
    case 1: K.Sabit(QStringLiteral(" AND MK.MKKALAN >= 0")); break;
    case 2: K.Sabit(QStringLiteral(" AND (MK.MKKALAN > 0 OR MK.MKKALAN<0)")); break;
    default: break;
    }
    // With MIN_STOK 10 and MAX_STOK 50, a card with UYARI 2 is listed at 9 or 51 but not at 10 or
    // 50. The test is joined to the balance choice by AND, so under choice 0 the UYARI 1 half can
    // match nothing.
    if (CheckBoxLIMIT->isChecked())
        K.Sabit(QStringLiteral(" AND ((S.UYARI=1 AND MK.MKKALAN < 0) OR (S.UYARI=2 AND (MK.MKKALAN<S.MIN_STOK OR "
                               "MK.MKKALAN>S.MAX_STOK)))"));
    K.TutarAraligi(QStringLiteral("MK.MKKALAN"), EditMIK1->Value(), EditMIK2->Value());
    KayitBilgiKosullari(K);
    sql << K.Satirlar();
    return sql;
}

// Serves the list and the totals query alike, as both statements carry the same parameters. Call
// it after setSql and before open.
void TF_EnvanterF::bagla(TZtAdQuery& Q, const liste::TKosullar& K) const {
    K.Bagla(Q);
    Q.paramByName(QStringLiteral("ENVSART")).setValue(TarihSarti());
    Q.paramByName(QStringLiteral("ENVDEVIR")).setValue(DevirTarihi());
}

void TF_EnvanterF::FiltreUygula() {
    // The form can be run without being shown, and then there is no grid to focus.
    if (isVisible()) ZTRXDBGrid1->setFocus();
    liste::TKosullar kosul;
    QStringList sql = ListeSql(kosul);
    // Copied before the sort is added, because the grouped totals statement has its own ending and
    // cannot sort by card columns.
    const QStringList govde = sql;
    // Once a table has an alias, SQL accepts only the alias, so the table names in the sort line
    // are replaced pairwise: STOK by S, STENV1MIKTAR by MK, STENV1ISTS by IST.
    const QString sira = liste::SiralamaAlias(SiralamaSatiri(),
                                              {QStringLiteral("STOK"), QStringLiteral("STENV1MIKTAR"), QStringLiteral("STENV1ISTS")},
                                              {QStringLiteral("S"), QStringLiteral("MK"), QStringLiteral("IST")});
    if (!sira.isEmpty()) sql << sira;
    Stok_Q.setSql(sql);
    bagla(Stok_Q, kosul);
    // A transaction that is already running is used as it is.
    if (!Stok_Q.transaction().active()) Stok_Q.transaction().start();
    Stok_Q.open();
    BicimleriAyarla({QStringLiteral("MIKTAR_DEVIR"), QStringLiteral("MIKTAR_GIREN"), QStringLiteral("MIKTAR_CIKAN"),
                     QStringLiteral("MIKTAR_KALAN")});
    F(Stok_Q, "KPB_KALAN").displayFormat = KpbDisplayFormat;
    F(Stok_Q, "KPB_CARPAN").displayFormat = FiyatDisplayFormat;
    for (const char* a : {"DVZ_KALAN", "DVZ_CARPAN"}) F(Stok_Q, a).displayFormat = DvzDisplayFormat;
    AltToplamAl(govde, kosul);
}

void TF_EnvanterF::AltToplamAl(const QStringList& Sql, const liste::TKosullar& K) {
    IBQuery1.close();
    // Keeps the joins and conditions of the list under a new select list. Cards for which the
    // procedure gives no HESAP are left out, and GROUP BY 1 means the first column, HESAP.
    QStringList t = liste::TuretilmisSql(
        Sql,
        QStringLiteral("SELECT IST.HESAP, SUM(MK.MKDEVIR) AS DEVIR_MIK, SUM(MK.MKGIREN) AS GIREN_MIKTAR, SUM(MK.MKCIKAN) "
                       "AS CIKAN_MIKTAR, SUM(MK.MKKALAN) AS KALAN_MIKTAR, SUM(SAYIYUVARLA(IST.TOPLAM, %1, 0)) AS "
                       "TUTAR_KALAN, COUNT(S.BLSTKODU) AS SAYI FROM STOK S")
            .arg(KpbHassasiyeti),
        {QStringLiteral(" AND IST.HESAP <> ''"), QStringLiteral("GROUP BY 1")});
    // The join text came along from the list and still names STENV1ISTS. Only the procedure name
    // changes; the arguments and the alias IST stay, and the new select list reads HESAP and
    // TOPLAM from it.
    for (QString& s : t) s.replace(QLatin1String("STENV1ISTS"), QLatin1String("STENV1ALTTPL"));
    IBQuery1.setSql(t);
    bagla(IBQuery1, K);
    IBQuery1.open();
    Sayi = 0;
    ParaSirasiyla(IBQuery1, [&](bool kpb) {
            RxMData.append();
            for (const char* a : {"HESAP", "DEVIR_MIK", "GIREN_MIKTAR", "CIKAN_MIKTAR", "KALAN_MIKTAR", "TUTAR_KALAN"})
                F(RxMData, a).setValue(F(IBQuery1, a).value());
            const double tutar = F(IBQuery1, "TUTAR_KALAN").asFloat();
            F(RxMData, "KPB").setValue(kpb);
            F(RxMData, "TUTAR_KALAN_STR").setValue(db::formatFloat(kpb ? KpbDisplayFormat : DvzDisplayFormat, tutar));
            // SAYI is counted per HESAP group, and only the local money's count is kept. It stays
            // 0 when there is no local row.
            if (kpb) Sayi = F(IBQuery1, "SAYI").asInteger();
            RxMData.post();
    });
    IBQuery1.close();
    // Appending leaves the cursor on the last row, so it is moved back to the top.
    RxMData.first();
}

// Precision and formats are shared settings, applied when the form is shown instead of being fixed
// at construction.
void TF_EnvanterF::GosterEk() {
    TZtGenelCmp::JvCalcHassAyarla({EditMIK1, EditMIK2}, MiktarHassasiyeti, MiktarDisplayFormat);
    for (const char* a : {"DEVIR_MIK", "GIREN_MIKTAR", "CIKAN_MIKTAR", "KALAN_MIKTAR"})
        F(RxMData, a).displayFormat = MiktarDisplayFormat;
}
