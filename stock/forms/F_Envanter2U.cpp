/*
 * Values the stock by LIFO or FIFO by joining STOK with the procedure STENV2UST, which is called
 * per stock. ListeSql builds the statement without its sort; FiltreUygula adds the sort, opens the
 * list in Stok_Q and passes the unsorted lines to AltToplamAl, which derives the totals from them
 * and writes them to RxMData. Both paths bind through bagla with the same TKosullar, so list and
 * totals rest on the same values. The filters shared with the base form come from Ortak.
 */
#include "stock/forms/F_Envanter2U.h"

#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "platform/db/Params.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "stock/D_StokU.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace {
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
// These names are the fields of RxMData and also the aliases in the total statements; AltToplamAl
// copies by name, so the two have to stay equal.
const char* const kToplamlar[5] = {"DEVIR_MIK", "GIREN_MIKTAR", "CIKAN_MIKTAR", "KALAN_MIKTAR", "TUTAR_KALAN"};
} // namespace

TF_Envanter2F::TF_Envanter2F(QWidget* owner)
    : TStokEnvanterF(QStringLiteral("F_Envanter2F"), "Stok Envanter (LIFO - FIFO)", &Envanter2Acik, 25, owner) {
    TopluSinirMesaji = QStringLiteral("Toplu Stok Hareketine maximum 3000 Stok aktarılabilir.");
    // The four quantities that the grid also shows in a second unit, for example MIKTAR_KALAN
    // beside MIKTAR_KALAN2.
    IkinciBirimAlanlari({QStringLiteral("MIKTAR_DEVIR"), QStringLiteral("MIKTAR_GIREN"), QStringLiteral("MIKTAR_CIKAN"),
                         QStringLiteral("MIKTAR_KALAN")});
    for (const char* a : kToplamlar) RxMData.addField(QLatin1String(a), db::FieldType::Float);
    RxMData.addField(QStringLiteral("HESAP"), db::FieldType::String, 4);
    // a currency row's value in the currency format
    F(RxMData, "TUTAR_KALAN").onGetText = [this](db::Field& f, QString& t, bool) {
        // The row is recognised by HESAP, where AltToplamAl writes the PARA_SIMGE setting for the
        // local-money row and the currency for the others. A null sum shows as an empty text and
        // not as zero.
        const bool kpb = F(RxMData, "HESAP").asString() == liste::AyarMetni("PARA_SIMGE");
        t = f.isNull() ? QString() : db::formatFloat(kpb ? KpbDisplayFormat : DvzDisplayFormat, f.asFloat());
    };
    // Repeats the columns and aliases of ListeSql with fixed arguments, so a column added or
    // renamed there has to be changed here too.
    AlanSql = QStringLiteral("SELECT S.*, E.MIKDEVIR AS MIKTAR_DEVIR, E.MIKGIREN AS MIKTAR_GIREN, E.MIKCIKAN AS "
                             "MIKTAR_CIKAN, E.MIKKALAN AS MIKTAR_KALAN, E.ENVTUTARI AS SON_TUTAR, E.ENVTUTARI_DVZ AS "
                             "SON_TUTAR_DVZ, E.EDVZBRM FROM STOK S LEFT JOIN STENV2UST(S.BLSTKODU, 0, 0, 0, '', '', 1, 0, "
                             "'', 0) E ON E.BLSTKODU = S.BLSTKODU");

    QWidget* f1 = Sekme("TabSheet1", "Filtre 1");
    QWidget* lf = Sekme("TabSheet2", "LIFO-FIFO");
    QWidget* ar = Sekme("TabSheet3", "Aralıklar");
    // Set before Kur, which builds the shared controls.
    Ortak.VarsayilanDoviz = true;
    Ortak.Kur(*this, f1, ar);
    CheckDVZ = Kutu(f1, "CheckDVZ", "Sadece döviz kullanan stokları göster", false);
    auto* not1 = new QLabel(T("Not : Döviz envanterinin doğru sonucu verebilmesi için tüm hareketlerin döviz hesabına "
                              "işlenmiş olması gerekmektedir."),
                            f1);
    not1->setWordWrap(true);
    Satir(f1, "", CheckDVZ);
    Satir(f1, "", not1);
    DovizKontrolleri << CheckDVZ << not1;
    RadioGroupHESAP = Radyo(lf, "RadioGroupHESAP", " Envanter Ürün Fiyatı ",
                            {T("LIFO (Son Giren, İlk Çıkar)"), T("FIFO (İlk Giren, İlk Çıkar)")}, 0);
    // Has to follow the Radyo call for RadioGroupHESAP directly, because it removes whichever
    // group was added last; RadioBKY comes later and stays in the list.
    Radyolar.removeLast();  // the valuation kind stays through clearing
    Satir(lf, "", RadioGroupHESAP);
    RadioBKY = Radyo(lf, "RadioBKY", "Bakiye",
                     {T("Sıfır ve negatifleri gösterme"), T("Sıfırları göster, neg.leri gst.me"),
                      T("Sıfırları gst.me, neg.leri göster"), T("Tümünü göster")},
                     0);
    Satir(lf, "", RadioBKY);
    EditMIK1 = TutarEdit(ar, "EditMIK1", false);
    EditMIK2 = TutarEdit(ar, "EditMIK2", false);
    // These two boxes hold quantities and not money, so they leave the amount list and get the
    // quantity precision in GosterEk.
    Tutarlar.removeAll(EditMIK1);
    Tutarlar.removeAll(EditMIK2);
    AralikKutusu(ar, "GroupBoxMIK", " Kalan Miktar ", EditMIK1, EditMIK2);
    DateTARIH1 = TarihEdit(ar, "DateTARIH1");
    DateTARIH2 = TarihEdit(ar, "DateTARIH2");
    AralikKutusu(ar, "GroupBoxTARIH", " Env.Tarih Aralığı ", DateTARIH1, DateTARIH2);
    auto* not2 = new QLabel(T(" Not : 1. Tarih aralığı belirtildiğinde tarihten önceki hareketler devirlere alınır."), ar);
    not2->setWordWrap(true);
    Satir(ar, "", not2);

    Kolonlar(ZTRXDBGrid1,
             {{"KAYDEDEN", "Kaydeden"},           {"DUZENLEYEN", "Düzenleyen"},       {"ONAY_KODU", "Onay Kodu"},
              {"STOKKODU", "Stok Kodu"},          {"CINSI", "Cinsi"},                 {"GRUP_ADI", "Grup Adı"},
              {"ALTGRUP", "Alt Grubu"},           {"BIRIMI", "Birimi"},               {"MIKTAR_DEVIR", "Devir Miktarı"},
              {"MIKTAR_GIREN", "Giren Miktar"},   {"MIKTAR_CIKAN", "Çıkan Miktar"},   {"MIKTAR_KALAN", "Kalan Miktar"},
              {"BIRIM_2", "Birim 2"},             {"MIKTAR_DEVIR2", "Devir Miktarı 2"}, {"MIKTAR_GIREN2", "Giren Miktar2"},
              {"MIKTAR_CIKAN2", "Çıkan Miktar 2"}, {"MIKTAR_KALAN2", "Kalan Miktar 2"}, {"SON_TUTAR", "Envanter Tutarı"},
              {"SON_TUTAR_DVZ", "Env.Tutarı Dvz"}, {"EDVZBRM", "Döviz"},              {"FIYAT_ALIS", "Alış Fiyatı 1"},
              {"FIYAT_SATIS1", "Satış Fiyatı 1"}, {"DEPOADI", "Depo Adı"},            {"OZEL_KODU", "Özel Kodu"},
              {"BLSTKODU", "Bl.St.Kodu"},         {"MARKA", "Marka"},                 {"MODEL", "Model"}});
    for (const char* a : {"SON_TUTAR_DVZ", "EDVZBRM"})
        ZTRXDBGrid1->FieldStyle(QLatin1String(a)).TitleFontColor = static_cast<ztcolor::TColor>(0x008080);
    Kolonlar(ZTRXDBGrid2, {{"HESAP", "Hesap"}, {"DEVIR_MIK", "Devir Miktarı"}, {"GIREN_MIKTAR", "Toplam Giren"},
                           {"CIKAN_MIKTAR", "Toplam Çıkan"}, {"KALAN_MIKTAR", "Toplam Kalan"},
                           {"TUTAR_KALAN", "Stok Tutarı"}});
    FormHazirla();
}

db::DataSet& TF_Envanter2F::AktarimKaynagi() { return D_Stok->Stok_Ds; }

// TUTAR_KALAN is left out because its format changes from row to row and is chosen in its
// onGetText handler.
void TF_Envanter2F::GosterEk() {
    TZtGenelCmp::JvCalcHassAyarla({EditMIK1, EditMIK2}, MiktarHassasiyeti, MiktarDisplayFormat);
    for (const char* a : {"DEVIR_MIK", "GIREN_MIKTAR", "CIKAN_MIKTAR", "KALAN_MIKTAR"})
        F(RxMData, a).displayFormat = MiktarDisplayFormat;
}

// Index 0 stands for no currency chosen, as ListeSql tests for an index above 0. An empty combo
// has no such entry and is left alone.
void TF_Envanter2F::TemizleEk() {
    if (Ortak.ComboDOVIZ->count() > 0) Ortak.ComboDOVIZ->setCurrentIndex(0);
}

// Returns the statement without sort and fills K with the values of its conditions. The first line
// has to end with "FROM STOK S", because AltToplamAl supplies heads that end the same way for the
// join and conditions after it.
QStringList TF_Envanter2F::ListeSql(liste::TKosullar& K) {
    const bool dvzSecili = Ortak.ComboDOVIZ->currentIndex() > 0;
    // Precisions and switches are written into the text, while the dates stay parameters. The
    // valuation kind is the button index plus 1: LIFO sends 1, FIFO sends 2, and no button (-1) is
    // raised to 0 and counts as LIFO. With a currency chosen each stock is valued in :ENVDVZ,
    // otherwise in its own DVZBRM.
    QStringList sql{
        QStringLiteral("SELECT S.*, E.MIKDEVIR AS MIKTAR_DEVIR, E.MIKGIREN AS MIKTAR_GIREN, E.MIKCIKAN AS MIKTAR_CIKAN, "
                       "E.MIKKALAN AS MIKTAR_KALAN, E.ENVTUTARI AS SON_TUTAR, E.ENVTUTARI_DVZ AS SON_TUTAR_DVZ, "
                       "E.EDVZBRM FROM STOK S"),
        QStringLiteral("LEFT JOIN STENV2UST(S.BLSTKODU, %1, %2, %3, :ENVT1, :ENVT2, %4, %5, %6, %7) E ON "
                       "E.BLSTKODU = S.BLSTKODU")
            .arg(KpbHassasiyeti)
            .arg(MiktarHassasiyeti)
            .arg(FiyatHassasiyeti)
            .arg(qMax(0, RadioGroupHESAP->ItemIndex()) + 1)
            .arg(DovizKullan() ? 1 : 0)
            .arg(dvzSecili ? QStringLiteral(":ENVDVZ") : QStringLiteral("COALESCE(S.DVZBRM, '')"))
            .arg(DvzHassasiyeti),
        QStringLiteral("WHERE S.BLSTKODU > 0")};
    Ortak.Kosullar(K);
    if (CheckDVZ->isChecked()) K.Sabit(QStringLiteral(" AND S.DVZKUL = '1' AND COALESCE(S.DVZBRM, '') <> ''"));
    // A stock without a row from the procedure has a null E.MIKKALAN after the left join, and no
    // comparison holds for null. The first three choices therefore drop it, and only the last,
    // which adds no condition, lets it through.
    switch (RadioBKY->ItemIndex()) {
    case 0: K.Sabit(QStringLiteral(" AND E.MIKKALAN > 0")); break;
    case 1: K.Sabit(QStringLiteral(" AND E.MIKKALAN >= 0")); break;
    case 2: K.Sabit(QStringLiteral(" AND (E.MIKKALAN > 0 OR E.MIKKALAN<0)")); break;
    default: break;
    }
    // Applies on top of the balance choice, so a range below zero finds nothing while negatives
    // are excluded.
    K.TutarAraligi(QStringLiteral("E.MIKKALAN"), EditMIK1->Value(), EditMIK2->Value());
    KayitBilgiKosullari(K);
    sql << K.Satirlar();
    return sql;
}

// Fills a statement made from ListeSql, be it the list or a total; it has to run after setSql,
// when the parameters exist.
void TF_Envanter2F::bagla(TZtAdQuery& Q, const liste::TKosullar& K) const {
    K.Bagla(Q);
    Q.paramByName(QStringLiteral("ENVT1")).setValue(TarihMetni(DateTARIH1->Date()));
    Q.paramByName(QStringLiteral("ENVT2")).setValue(TarihMetni(DateTARIH2->Date()));
    // ENVDVZ is in the text only when a currency is chosen, so it is looked up with find and
    // skipped when absent.
    if (db::Param* p = Q.params().find(QStringLiteral("ENVDVZ"))) p->setValue(Ortak.ComboDOVIZ->currentText());
}

void TF_Envanter2F::FiltreUygula() {
    // Focus is moved only on a visible form, as the filter may also run before the form is shown.
    if (isVisible()) ZTRXDBGrid1->setFocus();
    liste::TKosullar kosul;
    QStringList sql = ListeSql(kosul);
    // Copied before the sort is added: the total statements aggregate the rows, and a sort by
    // single stock columns would not fit them.
    const QStringList govde = sql;
    // The statement names its tables S and E, so a sort on STOK.CINSI has to become S.CINSI.
    const QString sira = liste::SiralamaAlias(SiralamaSatiri(), {QStringLiteral("STOK"), QStringLiteral("STENV2UST")},
                                              {QStringLiteral("S"), QStringLiteral("E")});
    if (!sira.isEmpty()) sql << sira;
    Stok_Q.setSql(sql);
    bagla(Stok_Q, kosul);
    if (!Stok_Q.transaction().active()) Stok_Q.transaction().start();
    Stok_Q.open();
    BicimleriAyarla({QStringLiteral("MIKTAR_DEVIR"), QStringLiteral("MIKTAR_GIREN"), QStringLiteral("MIKTAR_CIKAN"),
                     QStringLiteral("MIKTAR_KALAN")});
    F(Stok_Q, "SON_TUTAR").displayFormat = KpbDisplayFormat;
    F(Stok_Q, "SON_TUTAR_DVZ").displayFormat = DvzDisplayFormat;
    AltToplamAl(govde, kosul);
}

// Runs the list's own joins and conditions under new heads, so the totals cover exactly the
// filtered stocks. It only appends, so RxMData has to be empty on entry.
void TF_Envanter2F::AltToplamAl(const QStringList& Sql, const liste::TKosullar& K) {
    // the local-money row, then one row per valuation currency
    const QString toplamlar = QStringLiteral(
        "SUM(E.MIKDEVIR) AS DEVIR_MIK, SUM(E.MIKGIREN) AS GIREN_MIKTAR, SUM(E.MIKCIKAN) AS CIKAN_MIKTAR, "
        "SUM(E.MIKKALAN) AS KALAN_MIKTAR, ");
    // ilk is the head that takes the place of the list's first line, and ek holds the lines put
    // after the conditions.
    struct Adim {
        QString ilk;
        QStringList ek;
    };
    QList<Adim> adimlar{{QStringLiteral("SELECT ") + toplamlar +
                             QStringLiteral("SUM(E.ENVTUTARI) AS TUTAR_KALAN, COUNT(S.BLSTKODU) AS SAYI FROM STOK S"),
                         {}}};
    // The second step exists only with currency use on. It groups by the valuation currency and
    // leaves out stocks without one, so its counts can add up to less than Sayi.
    if (DovizKullan())
        adimlar.append({QStringLiteral("SELECT E.EDVZBRM AS HESAP, ") + toplamlar +
                            QStringLiteral("SUM(E.ENVTUTARI_DVZ) AS TUTAR_KALAN, COUNT(S.BLSTKODU) AS SAYI FROM STOK S"),
                        {QStringLiteral("GROUP BY 1"), QStringLiteral("HAVING COALESCE(E.EDVZBRM, '') <> ''")}});
    // Stays 0 when the list is empty; otherwise it takes the stock count of the first step, which
    // is not split by currency.
    Sayi = 0;
    bool ilk = true;
    for (const Adim& a : adimlar) {
        IBQuery1.close();
        IBQuery1.setSql(liste::TuretilmisSql(Sql, a.ilk, a.ek));
        bagla(IBQuery1, K);
        IBQuery1.open();
        for (IBQuery1.first(); !IBQuery1.eof(); IBQuery1.next()) {
            // the local row of an empty list is no row
            if (ilk && F(IBQuery1, "SAYI").asInteger() == 0) break;
            if (ilk) Sayi = F(IBQuery1, "SAYI").asInteger();
            RxMData.append();
            // The first statement has no HESAP column, so the field may be read only in the
            // currency step.
            F(RxMData, "HESAP").setValue(ilk ? liste::AyarMetni("PARA_SIMGE") : F(IBQuery1, "HESAP").asString());
            // Copies the raw value and not asFloat, so a null sum stays null and is shown empty.
            for (const char* x : kToplamlar) F(RxMData, x).setValue(F(IBQuery1, x).value());
            RxMData.post();
            if (ilk) break;
        }
        // Set after the inner loop, so an empty local row also ends the first step and the
        // currency step is still run.
        ilk = false;
        IBQuery1.close();
    }
    RxMData.first();
}
