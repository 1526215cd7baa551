/*
 * Lists stock cards with their quantities and amounts in and out over a period, and totals them
 * per money underneath. The figures come from two database procedures joined to STOK: STDNMHRKUST
 * for the list and STDNMHRKALT for the totals. FiltreUygula gets the common statement from
 * ListeSql, lets AltToplamAl derive the totals from it, and then adds the list's own balance and
 * activity conditions. Movement filters do not appear in the WHERE; Sart writes them as text,
 * which bagla hands to either procedure as a parameter.
 */
#include "stock/forms/F_StokHrDonemU.h"

#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "platform/db/Params.h"
#include "platform/db/Statement.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "stock/D_StokU.h"
#include "stock/forms/K_StokU.h"
#include "stock/forms/StokCombo.h"
#include "stock/forms/StokEnvanterCercevesi.h"
#include "stock/forms/StokRaporFiltre.h"
#include "stock/forms/StokFormOrtak.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSplitter>

namespace {
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
} // namespace

// Both queries belong to this form and run on Lumora_DB: Stok_Q stays open behind the list,
// IBQuery1 is opened just while the totals are read.
TF_StokHrDonemF::TF_StokHrDonemF(QWidget* owner)
    : TListeFormF(QStringLiteral("F_StokHrDonemF"), Aile::Sabit, owner), Stok_Q(D_Genel->Lumora_DB),
      IBQuery1(D_Genel->Lumora_DB), Stok_S(&Stok_Q), Alt_S(&Alt_T) {
    ZTFormHeader1->SetTitle(T("Dönemsel Stok Hareket Raporu"));
    Stok_Q.name = QStringLiteral("Stok_Q");
    IBQuery1.name = QStringLiteral("IBQuery1");
    Alt_T.name = QStringLiteral("Alt_T");
    Alt_T.addField(QStringLiteral("HESAP"), db::FieldType::String, 4);
    for (const char* a : {"TPL_GIREN", "TPL_CIKAN", "TPL_KALAN", "GIREN_TUTAR", "CIKAN_TUTAR"})
        Alt_T.addField(QLatin1String(a), db::FieldType::Float);
    // Amounts are shown as text because the local row and the currency rows use different formats
    // within one column.
    Alt_T.addField(QStringLiteral("GIREN_TUTAR_STR"), db::FieldType::String, 25);
    Alt_T.addField(QStringLiteral("CIKAN_TUTAR_STR"), db::FieldType::String, 25);
    Alt_T.addField(QStringLiteral("KPB"), db::FieldType::Boolean);
    ListeSorgusuAta(&Stok_Q);
    ToplamTablosu = &Alt_T;

    QWidget* f1 = Sekme("TabSheet1", "St. Hr. Bilgileri");
    EditSTOKKODU = MetinEdit(f1, "EditSTOKKODU");
    EditSTOKKODU->setMaxLength(30);
    Satir(f1, "Stok Kodu", EditSTOKKODU);
    ComboGRUBU = ComboYap(f1, "ComboGRUBU");
    Satir(f1, "Grup Adı", ComboGRUBU);
    ComboALTGRUP = ComboYap(f1, "ComboALTGRUP");
    Satir(f1, "Alt Grubu", ComboALTGRUP);
    AltGrupBagla(ComboGRUBU, ComboALTGRUP, true);
    // Index 0 stands for each card's own currency and a higher index for one currency used for all
    // cards. TemizleEk returns the combo to index 0.
    ComboDOVIZ = new QComboBox(f1);
    ComboDOVIZ->setObjectName(QStringLiteral("ComboDOVIZ"));
    Satir(f1, "Vars.Döviz", ComboDOVIZ);
    EditOZELKODU = MetinEdit(f1, "EditOZELKODU");
    EditOZELKODU->setMaxLength(15);
    Satir(f1, "Özel Kodu", EditOZELKODU);
    // GroupDVZ is passed to this call and used on the next line, so the two must stay in this
    // order.
    CheckKPBDVZ = AyirmaKutusu(f1, GroupDVZ);
    DovizKontrolleri << ComboDOVIZ << GroupDVZ;
    CheckBAKIYE = Kutu(f1, "CheckBAKIYE", "(-) Negatifleri ve Sıfırları toplamlara dahil et", false);
    Satir(f1, "", CheckBAKIYE);
    RadioISLEM = Radyo(f1, "RadioISLEM", " İşlem Görenler", {T("İşlem görenler"), T("İşlem görmeyenler"), T("Tümü")}, 2);
    // This takes out the last entry, the one Radyo has just added, so it has to follow that call
    // before another radio group is created.
    Radyolar.removeLast();  // the choice stays through clearing
    Satir(f1, "", RadioISLEM);
    // Asking for cards with or without activity also admits zero and negative balances. A card
    // with 5 in and 5 out has nothing left, and the positive balance condition would hide it
    // although it had movements. "Tümü" leaves the box as it is.
    connect(RadioISLEM, &TRadyoGrubu::IndexDegisti, this, [this](int i) {
        if (i < 2) CheckBAKIYE->setChecked(true);
    });
    QWidget* ar = Sekme("TabSheet2", "Aralıklar");
    DateTARIH1 = TarihEdit(ar, "DateTARIH1");
    DateTARIH2 = TarihEdit(ar, "DateTARIH2");
    AralikKutusu(ar, "GroupBoxTARIH", "Tarih Aralığı", DateTARIH1, DateTARIH2);

    ZTRXDBGrid1->SetDataSource(&Stok_S);
    Kolonlar(ZTRXDBGrid1, {{"STOKKODU", "Stok Kodu"}, {"CINSI", "Stok Adı"}, {"GIREN", "Giren Mkt."},
                           {"CIKAN", "Çıkan Mkt."}, {"KALAN", "Kalan Mkt."}, {"KPB_GIREN", "Giren Tutar"},
                           {"KPB_CIKAN", "Çıkan Tutar"}, {"DVZ_GIRENM", "Giren Mkt."}, {"DVZ_CIKANM", "Çıkan Mkt."},
                           {"DVZ_KALANM", "Kalan Mkt."}, {"DVZ_GIREN", "Giren Tutar"}, {"DVZ_CIKAN", "Çıkan Tutar"},
                           {"DVZBRM", "Döviz"}, {"BLSTKODU", "Bl.St.Kodu"}});
    for (const char* a : {"DVZ_GIRENM", "DVZ_CIKANM", "DVZ_KALANM", "DVZ_GIREN", "DVZ_CIKAN", "DVZBRM"})
        ZTRXDBGrid1->FieldStyle(QLatin1String(a)).TitleFontColor = static_cast<ztcolor::TColor>(0x008080);
    DovizGridleri << ZTRXDBGrid1;
    ZTRXDBGrid2 = new TZTRXDBGrid(Splitter1);
    ZTRXDBGrid2->setObjectName(QStringLiteral("ZTRXDBGrid2"));
    ZTRXDBGrid2->SetReadOnly(true);
    ZTRXDBGrid2->SetDataSource(&Alt_S);
    Kolonlar(ZTRXDBGrid2, {{"HESAP", "Hesap"}, {"TPL_GIREN", "Tpl.Gr.Miktar"}, {"TPL_CIKAN", "Tpl.Çk.Miktar"},
                           {"TPL_KALAN", "Kalan Miktar"}, {"GIREN_TUTAR_STR", "Tpl.Giren Tutar"},
                           {"CIKAN_TUTAR_STR", "Tpl.Çıkan Tutar"}});
    Splitter1->addWidget(ZTRXDBGrid2);
    KartAc->setText(T("St.Kart Aç"));
    KartAc->setToolTip(T("Stok kartını aç"));
    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("StokBul"),
                  QStringLiteral("KartAc"), QStringLiteral("Yaz"), QStringLiteral("OzelRapor"), QStringLiteral("Kapat")});
    FormHazirla();
}

// The grids are detached first so that they do not read from queries being closed.
TF_StokHrDonemF::~TF_StokHrDonemF() {
    GridleriBirak();
    IBQuery1.close();
    Stok_Q.close();
}

void TF_StokHrDonemF::GosterIlk() {
    StokGrupComboYukle(*ComboGRUBU);
    if (DovizKullan()) {
        ComboDovizAktarBos(*ComboDOVIZ);
        // The blank first entry gets a caption. ListeSql tests the index and not the text, so the
        // translated word never reaches the database as a currency.
        if (ComboDOVIZ->count() > 0) ComboDOVIZ->setItemText(0, T("Varsayılan"));
    }
    for (const char* a : {"TPL_GIREN", "TPL_CIKAN", "TPL_KALAN"}) F(Alt_T, a).displayFormat = MiktarDisplayFormat;
}

void TF_StokHrDonemF::TemizleEk() {
    if (ComboDOVIZ->count() > 0) ComboDOVIZ->setCurrentIndex(0);
    // The split returns to its configured default and stays off when currencies are not in use.
    CheckKPBDVZ->setChecked(DovizKullan() && liste::AyarMetni("STTOPKD") == QLatin1String("1"));
}

// The procedure receives these conditions as one string value, and a parameter marker inside it
// would not be bound, so values are written in as quoted literals. Both date bounds are inclusive,
// and an unset date adds none. With the special code "ab" and no dates the result is " AND
// BLSHKODU>0 AND UPPERTR(OZEL_KODU)='AB'"; both sides are upper-cased, so letter case does not
// matter.
QString TF_StokHrDonemF::Sart() const {
    QString s = QStringLiteral(" AND BLSHKODU>0");
    if (!EditOZELKODU->text().isEmpty())
        s += QStringLiteral(" AND UPPERTR(OZEL_KODU)=") + db::quoteLiteral(TZtGenelCmp::ZtUpperCase(EditOZELKODU->text()));
    if (DateTARIH1->Date().isValid())
        s += QStringLiteral(" AND TARIHI>=") + db::quoteLiteral(TStokEnvanterF::TarihMetni(DateTARIH1->Date()));
    if (DateTARIH2->Date().isValid())
        s += QStringLiteral(" AND TARIHI<=") + db::quoteLiteral(TStokEnvanterF::TarihMetni(DateTARIH2->Date()));
    return s;
}

// Card filters go into the WHERE through K; the movement filters travel in :DNMSART. The marker
// :DNMDVZ is in the text just when a currency is chosen, otherwise the card's own S.DVZBRM is
// passed. The column aliases are what the grid and the formats in FiltreUygula look up, so they
// have to change together.
QStringList TF_StokHrDonemF::ListeSql(liste::TKosullar& K) {
    const bool secili = ComboDOVIZ->currentIndex() > 0;
    QStringList sql{
        QStringLiteral("SELECT S.STOKKODU, S.CINSI, TPL.KMIKGIREN AS GIREN, TPL.KMIKCIKAN AS CIKAN, TPL.KMIKKALAN AS KALAN, "
                       "TPL.KTUTGIREN AS KPB_GIREN, TPL.KTUTCIKAN AS KPB_CIKAN, TPL.DMIKGIREN AS DVZ_GIRENM, "
                       "TPL.DMIKCIKAN AS DVZ_CIKANM, TPL.DMIKKALAN AS DVZ_KALANM, TPL.DTUTGIREN AS DVZ_GIREN, "
                       "TPL.DTUTCIKAN AS DVZ_CIKAN, TPL.DVZBRM, S.BLSTKODU FROM STOK S"),
        QStringLiteral("LEFT JOIN STDNMHRKUST(S.BLSTKODU, %1, %2, %3, %4, %5, :DNMSART) TPL ON (TPL.BLSTKODU=S.BLSTKODU)")
            .arg(CheckKPBDVZ->isChecked() ? 1 : 0)
            .arg(secili ? QStringLiteral(":DNMDVZ") : QStringLiteral("S.DVZBRM"))
            .arg(KpbHassasiyeti)
            .arg(DvzHassasiyeti)
            .arg(MiktarHassasiyeti),
        QStringLiteral("WHERE S.BLSTKODU > 0")};
    K.Esit(QStringLiteral("S.STOKKODU"), EditSTOKKODU->text());
    K.Combo(QStringLiteral("S.GRUP_ADI"), ComboGRUBU->currentText());
    K.Combo(QStringLiteral("S.ALTGRUP"), ComboALTGRUP->currentText());
    sql << K.Satirlar();
    return sql;
}

// Serves both statements and must come after setSql. DNMSART is in each of them, while DNMDVZ is
// looked up with find because it is missing when the default currency is used.
void TF_StokHrDonemF::bagla(TZtAdQuery& Q, const liste::TKosullar& K) const {
    K.Bagla(Q);
    Q.paramByName(QStringLiteral("DNMSART")).setValue(Sart());
    if (db::Param* p = Q.params().find(QStringLiteral("DNMDVZ")))
        p->setValue(TZtGenelCmp::ZtUpperCase(ComboDOVIZ->currentText()));
}

void TF_StokHrDonemF::FiltreUygula() {
    if (isVisible()) ZTRXDBGrid1->setFocus();
    liste::TKosullar kosul;
    QStringList sql = ListeSql(kosul);
    // The totals are taken before the lines below are added: those name columns such as
    // TPL.KMIKKALAN, while the totals statement uses TPL.MIKKALAN and appends its own versions.
    AltToplamAl(sql, kosul);
    // A card stays when either its local or its currency balance is positive. The join is a left
    // one, so a card without a procedure row has nulls here and drops out as well.
    if (!CheckBAKIYE->isChecked()) sql << QStringLiteral(" AND (TPL.KMIKKALAN > 0 OR TPL.DMIKKALAN > 0)");
    if (RadioISLEM->ItemIndex() == 0)
        sql << QStringLiteral(" AND (TPL.KMIKGIREN > 0 OR TPL.KMIKCIKAN > 0 OR TPL.DMIKGIREN > 0 OR TPL.DMIKCIKAN>0)");
    else if (RadioISLEM->ItemIndex() == 1)
        sql << QStringLiteral(" AND TPL.KMIKGIREN=0 AND TPL.KMIKCIKAN=0 AND TPL.DMIKGIREN=0 AND TPL.DMIKCIKAN=0");
    Stok_Q.setSql(sql);
    bagla(Stok_Q, kosul);
    if (!Stok_Q.transaction().active()) Stok_Q.transaction().start();
    Stok_Q.open();
    for (const char* a : {"GIREN", "CIKAN", "KALAN", "DVZ_GIRENM", "DVZ_CIKANM", "DVZ_KALANM"})
        F(Stok_Q, a).displayFormat = MiktarDisplayFormat;
    for (const char* a : {"KPB_GIREN", "KPB_CIKAN"}) F(Stok_Q, a).displayFormat = KpbDisplayFormat;
    for (const char* a : {"DVZ_GIREN", "DVZ_CIKAN"}) F(Stok_Q, a).displayFormat = DvzDisplayFormat;
}

// Reuses the list's join and filters with a summing SELECT and fills one Alt_T row per money. Any
// condition added to the list in FiltreUygula needs its counterpart here, or the totals stop
// matching the listed cards.
void TF_StokHrDonemF::AltToplamAl(const QStringList& Sql, const liste::TKosullar& K) {
    QStringList t = liste::TuretilmisSql(
        Sql, QStringLiteral("SELECT TPL.HESAP, SUM(TPL.MIKGIREN) AS MIKGIREN, SUM(TPL.MIKCIKAN) AS MIKCIKAN, "
                            "SUM(TPL.MIKKALAN) AS MIKKALAN, SUM(TPL.TUTGIREN) AS TUTGIREN, SUM(TPL.TUTCIKAN) AS TUTCIKAN, "
                            "COUNT(S.BLSTKODU) AS SAYI FROM STOK S"));
    // Only the procedure name changes; the arguments and parameter markers stay, which is why
    // bagla can bind this statement in the same way.
    for (QString& s : t) s.replace(QLatin1String("STDNMHRKUST"), QLatin1String("STDNMHRKALT"));
    // Here the test applies to each money row by itself. A card with 5 left in local money and -2
    // in a currency is listed, yet adds nothing to that currency's total.
    if (!CheckBAKIYE->isChecked()) t << QStringLiteral(" AND TPL.MIKKALAN>0");
    if (RadioISLEM->ItemIndex() == 0) t << QStringLiteral(" AND (TPL.MIKGIREN > 0 OR TPL.MIKCIKAN > 0)");
    else if (RadioISLEM->ItemIndex() == 1) t << QStringLiteral(" AND TPL.MIKGIREN=0 AND TPL.MIKCIKAN=0");
    // The 1 refers to the first selected column, TPL.HESAP, so that column has to stay first in
    // the SELECT.
    t << QStringLiteral("GROUP BY 1");
    IBQuery1.close();
    IBQuery1.setSql(t);
    bagla(IBQuery1, K);
    if (!IBQuery1.transaction().active()) IBQuery1.transaction().start();
    IBQuery1.open();
    // The card count comes from the local money row alone, as adding up the rows would count a
    // card once per money. It stays 0 when there is no local row.
    Sayi = 0;
    // ParaSirasiyla walks the result and says for each row whether it is local money; that answer
    // picks the amount format and marks the row in the KPB field.
    TStokEnvanterF::ParaSirasiyla(IBQuery1, [&](bool kpb) {
        const QString& bicim = kpb ? KpbDisplayFormat : DvzDisplayFormat;
        Alt_T.append();
        F(Alt_T, "HESAP").setValue(F(IBQuery1, "HESAP").value());
        F(Alt_T, "TPL_GIREN").setValue(F(IBQuery1, "MIKGIREN").asFloat());
        F(Alt_T, "TPL_CIKAN").setValue(F(IBQuery1, "MIKCIKAN").asFloat());
        F(Alt_T, "TPL_KALAN").setValue(F(IBQuery1, "MIKKALAN").asFloat());
        F(Alt_T, "GIREN_TUTAR_STR").setValue(db::formatFloat(bicim, F(IBQuery1, "TUTGIREN").asFloat()));
        F(Alt_T, "CIKAN_TUTAR_STR").setValue(db::formatFloat(bicim, F(IBQuery1, "TUTCIKAN").asFloat()));
        F(Alt_T, "KPB").setValue(kpb);
        if (kpb) Sayi = F(IBQuery1, "SAYI").asInteger();
        Alt_T.post();
    });
    IBQuery1.close();
    Alt_T.first();
}

void TF_StokHrDonemF::KayitYok() { stokform::Uyari(T("Listelenmiş kayıt bulunamadı.."), "Bilgi"); }

// The card form gets no key from here, so the chosen card is loaded into D_Stok->Stok_Ds before it
// opens. The key is written without exponent or decimals, because the default number format would
// shorten long keys.
void TF_StokHrDonemF::KartAcIslem() {
    ZtGenel1->SQLCalistir2(D_Stok->Stok_Ds, QStringLiteral("SELECT * FROM STOK WHERE BLSTKODU=") +
                                                 QString::number(F(Stok_Q, "BLSTKODU").asFloat(), 'f', 0));
    QWidget* w = nullptr;
    FormAc(ZtFormClassOf<TK_StokF>(), w);
}
