/*
 * Lists stock cards with the quantity and amount received and issued in a date range, with two
 * smaller tables beside the list. FiltreUygula drives a run: ListeSql composes the statement and
 * collects its conditions, bagla sets the parameters, Stok_Q opens, then DovizDokumu and
 * AltToplamAl fill Dvz_T and RxMData. AltToplamAl reuses the WHERE lines of the list, so both
 * statements select stocks by the same filters. Scrolling Stok_Q runs DovizDokumu again, and
 * closing it closes Dvz_T. The date and depot filters reach the procedures as a condition text
 * which the database puts together from the expression of SartIfadesi.
 */
#include "stock/forms/F_StGCrapU.h"

#include "accounts/D_CariU.h"
#include "core/general/ZtGenel.h"
#include "company/D_Sirket.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "platform/db/Params.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "stock/D_StokU.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QVBoxLayout>

namespace {
// Gives the text untranslated while ZtGenel1 is null.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
// A bound text as an SQL literal inside the condition text, its quotes doubled.
QString literal(const char* Param, int Uzunluk) {
    // The result is SQL code, not a value: from the bound text O'Neil the database makes 'O''Neil'
    // with its outer quotes. The doubling keeps a quote inside the text from ending the literal
    // early. CAST gives the parameter a type and a maximum length, so Uzunluk has to fit the
    // longest text bound to it.
    return QStringLiteral("'''' || REPLACE(CAST(:%1 AS VARCHAR(%2)), '''', '''''') || ''''")
        .arg(QLatin1String(Param))
        .arg(Uzunluk);
}
} // namespace

TF_StGCrapF::TF_StGCrapF(QWidget* owner)
    : TStokEnvanterF(QStringLiteral("F_StGCrapF"), "Giriş Çıkış Raporu", &StGCrapAcik, 24, owner), Dvz_S(&Dvz_T) {
    setMinimumSize(750, 550);
    TopluSinirMesaji = QStringLiteral("Toplu Stok Hareketine maximum 3000 stok aktarabilirsiniz.");
    YenidenSoru = QStringLiteral("Yeniden hesaplama yapılsın mı?");
    RxMData.name = QStringLiteral("Alt_T");
    Dvz_T.name = QStringLiteral("Dvz_T");
    IkinciBirimAlanlari({QStringLiteral("MIKTAR_GIREN"), QStringLiteral("MIKTAR_CIKAN")});
    Stok_Q.addField(QStringLiteral("MIKTAR_KALAN"), db::FieldType::Float, 0, db::FieldKind::Calculated);
    // The handler present at this point is copied and run first, because assigning onCalcFields
    // replaces it and its work would be lost. It is called without a test, so one must be set by
    // now. After it, 12 received and 5 issued give a MIKTAR_KALAN of 7; more issued than received
    // gives a negative rest.
    auto ikinci = Stok_Q.onCalcFields;
    Stok_Q.onCalcFields = [ikinci](db::DataSet& d) {
        ikinci(d);
        F(d, "MIKTAR_KALAN").setValue(F(d, "MIKTAR_GIREN").asFloat() - F(d, "MIKTAR_CIKAN").asFloat());
    };
    Stok_Q.afterScroll = [this](db::DataSet&) { DovizDokumu(); };
    // Without this the split of the last stock would stay on display after its list is gone.
    Stok_Q.afterClose = [this](db::DataSet&) {
        if (Dvz_T.active()) Dvz_T.close();
    };
    RxMData.addField(QStringLiteral("HESAP"), db::FieldType::String, 4);
    for (const char* a : {"MIK_GIREN", "MIK_CIKAN", "TUTAR_GIREN", "TUTAR_CIKAN"})
        RxMData.addField(QLatin1String(a), db::FieldType::Float);
    // The amounts are kept as formatted text too, because the rows hold different moneys and one
    // displayFormat per column could not give each row its own decimals.
    RxMData.addField(QStringLiteral("TUTAR_GIREN_STR"), db::FieldType::String, 25);
    RxMData.addField(QStringLiteral("TUTAR_CIKAN_STR"), db::FieldType::String, 25);
    RxMData.addField(QStringLiteral("KPB"), db::FieldType::Boolean);
    Dvz_T.addField(QStringLiteral("SIMGE"), db::FieldType::String, 4);
    for (const char* a : {"MIKTAR_GIREN", "MIKTAR_CIKAN", "GIRIS_TUTARI", "CIKIS_TUTARI"})
        Dvz_T.addField(QLatin1String(a), db::FieldType::Float);
    Dvz_T.addField(QStringLiteral("GIRIS_TUTARI_STR"), db::FieldType::String, 25);
    Dvz_T.addField(QStringLiteral("CIKIS_TUTARI_STR"), db::FieldType::String, 25);
    // Carries the same select list as ListeSql, so a column added or renamed in one belongs in the
    // other as well.
    AlanSql = QStringLiteral("SELECT S.*, BKY.GRMIKTAR AS MIKTAR_GIREN, BKY.CKMIKTAR AS MIKTAR_CIKAN, BKY.GRTUTAR AS "
                             "TUTAR_GIREN, BKY.CKTUTAR AS TUTAR_CIKAN FROM STOK S LEFT JOIN STGRCKRPUST(S.BLSTKODU, '', 0, "
                             "0) BKY ON S.BLSTKODU = BKY.BLSTKODU");

    QWidget* f1 = Sekme("TabSheet1", "Filtreleme");
    Ortak.UreticiMarkaModel = false;
    // The depot is a property of the movements here: SartIfadesi puts it into the condition for
    // the procedures, so it must not also become a condition on the stock cards.
    Ortak.DepoKosulu = false;
    Ortak.GrupAdi = "ComboGRUP";
    Ortak.Kur(*this, f1);
    CheckBAKIYE = Kutu(f1, "CheckBAKIYE", "(-) Negatifleri ve Sıfırları toplamlara dahil et", true);
    Satir(f1, "", CheckBAKIYE);
    RadioISLEM = Radyo(f1, "RadioISLEM", " İşlem Görenler ", {T("İşlem görenler"), T("İşlem görmeyenler"), T("Tümü")}, 2);
    Satir(f1, "", RadioISLEM);
    // Choices 0 and 1 tick CheckBAKIYE, because unticked it adds GRMIKTAR>CKMIKTAR. Choice 1 asks
    // for both quantities to be 0, and as 0>0 is false the two conditions together would leave the
    // list empty.
    connect(RadioISLEM, &TRadyoGrubu::IndexDegisti, this, [this](int i) {
        if (i < 2) CheckBAKIYE->setChecked(true);
    });
    QWidget* ar = Sekme("TabSheet2", "Aralıklar");
    RxCalcKPB1 = TutarEdit(ar, "RxCalcKPB1", false);
    RxCalcKPB2 = TutarEdit(ar, "RxCalcKPB2", false);
    // These boxes hold unit prices, so they leave the common list of amount boxes and get the
    // price decimals in GosterEk.
    Tutarlar.removeAll(RxCalcKPB1);
    Tutarlar.removeAll(RxCalcKPB2);
    AralikKutusu(ar, "GroupBoxKPB", " KPB Satış Fiyatı ", RxCalcKPB1, RxCalcKPB2);
    EditMIKTAR1 = SayiEdit(ar, "EditMIKTAR1", 18);
    EditMIKTAR2 = SayiEdit(ar, "EditMIKTAR2", 18);
    AralikKutusu(ar, "GroupBoxMIKTAR", " Kalan Miktar ", EditMIKTAR1, EditMIKTAR2)->setVisible(false);
    DateEdit1 = TarihEdit(ar, "DateEdit1");
    DateEdit2 = TarihEdit(ar, "DateEdit2");
    AralikKutusu(ar, "GroupBoxTARIH", " İşlem Aralığı ", DateEdit1, DateEdit2);

    Kolonlar(ZTRXDBGrid1,
             {{"KAYDEDEN", "Kaydeden"},         {"DUZENLEYEN", "Düzenleyen"},     {"ONAY_KODU", "Onay Kodu"},
              {"STOKKODU", "Stok Kodu"},        {"CINSI", "Cinsi"},               {"GRUP_ADI", "Grup Adı"},
              {"ALTGRUP", "Alt Grubu"},         {"BIRIMI", "Birimi"},             {"MIKTAR_GIREN", "Gir.Miktar"},
              {"MIKTAR_CIKAN", "Çık.Miktar"},   {"TUTAR_GIREN", "Giriş Tutarı"},  {"TUTAR_CIKAN", "Çıkış Tutarı"},
              {"DEPOADI", "Depo Adı"},          {"KAYIT_TARIHI", "Kayıt Tarihi"}, {"DVZBRM", "Simge"},
              {"BLSTKODU", "Bil.St.Kodu"},      {"OZEL_KODU", "Özel Kodu"},       {"MIKTAR_GIREN2", "Giren (Birim2 ye göre)"},
              {"MIKTAR_CIKAN2", "Çıkan (Birim2 ye göre)"}, {"BIRIM_2", "Birim2"}});
    ZTRXDBGrid1->FieldStyle(QStringLiteral("DVZBRM")).TitleFontColor = static_cast<ztcolor::TColor>(0x008080);
    // the split of the current stock above the overall totals
    auto* panel = new QWidget(Splitter1);
    panel->setObjectName(QStringLiteral("PanelDVZHR"));
    auto* l = new QVBoxLayout(panel);
    l->setContentsMargins(0, 0, 0, 0);
    LabelST2 = new QLabel(QStringLiteral("  "), panel);
    LabelST2->setObjectName(QStringLiteral("LabelST2"));
    l->addWidget(LabelST2);
    ZTRXDBGrid2->setParent(panel);
    l->addWidget(ZTRXDBGrid2);
    ZTRXDBGrid2->SetDataSource(&Dvz_S);
    Kolonlar(ZTRXDBGrid2, {{"SIMGE", "Hesap"}, {"MIKTAR_GIREN", "Giren Mik."}, {"MIKTAR_CIKAN", "Çıkan Mik."},
                           {"GIRIS_TUTARI_STR", "Giriş Tutarı"}, {"CIKIS_TUTARI_STR", "Çıkış Tutarı"}});
    // A widget created with the splitter as its parent is added at the end; this moves the panel
    // to position 1, behind the first widget. The totals panel is added last and so stays below
    // it.
    Splitter1->insertWidget(1, panel);
    DovizKontrolleri << panel;
    auto* alt = new QWidget(Splitter1);
    auto* la = new QVBoxLayout(alt);
    la->setContentsMargins(0, 0, 0, 0);
    la->addWidget(new QLabel(T("  Genel Bakiyeler"), alt));
    ZTRXDBGrid3 = new TZTRXDBGrid(alt);
    ZTRXDBGrid3->setObjectName(QStringLiteral("ZTRXDBGrid3"));
    ZTRXDBGrid3->SetReadOnly(true);
    ZTRXDBGrid3->SetDataSource(&RxM_S);
    la->addWidget(ZTRXDBGrid3);
    Kolonlar(ZTRXDBGrid3, {{"HESAP", "Hesap"}, {"MIK_GIREN", "Giren Miktar"}, {"MIK_CIKAN", "Çıkan Miktar"},
                           {"TUTAR_GIREN_STR", "Giren Tutar Tpl."}, {"TUTAR_CIKAN_STR", "Çıkan Tutar Tpl."}});
    Splitter1->addWidget(alt);
    // Comes last, once the tabs, grids and data sources above are in place.
    FormHazirla();
}

TF_StGCrapF::~TF_StGCrapF() {
    // Stok_Q belongs to the base class and outlives Dvz_T. If it closed or scrolled during the
    // base destructor, these handlers would reach a destroyed table.
    Stok_Q.afterScroll = nullptr;
    Stok_Q.afterClose = nullptr;
    // Has to run in this body, while Dvz_T and Dvz_S still exist; members are destroyed right
    // after it.
    GridleriBirak();
}

void TF_StGCrapF::GosterEk() {
    TZtGenelCmp::JvCalcHassAyarla({RxCalcKPB1, RxCalcKPB2}, FiyatHassasiyeti, FiyatDisplayFormat);
    // Only the quantities need a format here, since the grid shows the amounts through the text
    // fields that AltToplamAl fills.
    for (const char* a : {"MIK_GIREN", "MIK_CIKAN"}) F(RxMData, a).displayFormat = MiktarDisplayFormat;
}

void TF_StGCrapF::TemizleEk() {
    if (KarttanAcildi) {
        // The flag works once: the first clearing after it was set puts in the code of the current
        // stock card, later ones leave the box alone. With no open or filled Stok_Ds the flag is
        // still used up.
        KarttanAcildi = false;
        if (D_Stok->Stok_Ds.active() && !D_Stok->Stok_Ds.isEmpty())
            Ortak.EditSTOKKODU->setText(F(D_Stok->Stok_Ds, "STOKKODU").asString());
    }
}

QString TF_StGCrapF::SartIfadesi(bool Dovizli) const {
    // For stock 15 without further filters the database yields WHERE BLSTKODU=15 AND DEVIR='0'.
    // The BIGINT cast keeps decimals out of the number text. Each optional part begins with || and
    // its own AND, so the parts can be combined freely. Quotes are doubled because this is an SQL
    // string inside SQL.
    QString s = QStringLiteral("'WHERE BLSTKODU=' || CAST(CAST(S.BLSTKODU AS BIGINT) AS VARCHAR(20)) || ' AND DEVIR=''0'''");
    if (DateEdit1->Date().isValid()) s += QStringLiteral(" || ' AND TARIHI>=' || ") + literal("GCT1", 11);
    if (DateEdit2->Date().isValid()) s += QStringLiteral(" || ' AND TARIHI<=' || ") + literal("GCT2", 11);
    if (!Ortak.ComboDEPO->currentText().trimmed().isEmpty())
        s += QStringLiteral(" || ' AND DEPOADI=' || ") + literal("GCDEPO", 30);
    // Narrows the movements to those with both currency flags set; AltToplamAl passes this version
    // next to the plain one.
    if (Dovizli) s += QStringLiteral(" || ' AND DVZKUL=''1'' AND DVZ_HSISLE=''1'''");
    return s;
}

QStringList TF_StGCrapF::ListeSql(liste::TKosullar& K) {
    // The WHERE has to begin an entry of its own, since AltToplamAl looks for it to drop the
    // entries before it. BLSTKODU > 0 gives the conditions that follow, which start with AND,
    // something to attach to.
    QStringList sql{QStringLiteral("SELECT S.*, BKY.GRMIKTAR AS MIKTAR_GIREN, BKY.CKMIKTAR AS MIKTAR_CIKAN, BKY.GRTUTAR AS "
                                   "TUTAR_GIREN, BKY.CKTUTAR AS TUTAR_CIKAN FROM STOK S"),
                    QStringLiteral("LEFT JOIN STGRCKRPUST(S.BLSTKODU, %1, %2, %3) BKY ON S.BLSTKODU = BKY.BLSTKODU")
                        .arg(SartIfadesi(false))
                        .arg(MiktarHassasiyeti)
                        .arg(KpbHassasiyeti),
                    QStringLiteral("WHERE S.BLSTKODU > 0")};
    Ortak.Kosullar(K);
    K.TutarAraligi(QStringLiteral("S.FIYAT_SATIS1"), RxCalcKPB1->Value(), RxCalcKPB2->Value());
    // Unticked, a stock with 12 received and 5 issued stays, while 5 and 5 or 3 and 5 drop out.
    // The BKY prefix matters: AltToplamAl rewrites it to its own alias.
    if (!CheckBAKIYE->isChecked()) K.Sabit(QStringLiteral(" AND BKY.GRMIKTAR>BKY.CKMIKTAR"));
    // Index 2 adds no condition, so stocks with and without movements are listed.
    if (RadioISLEM->ItemIndex() == 0) K.Sabit(QStringLiteral(" AND (BKY.GRMIKTAR > 0 OR BKY.CKMIKTAR > 0)"));
    else if (RadioISLEM->ItemIndex() == 1) K.Sabit(QStringLiteral(" AND BKY.GRMIKTAR =0 AND BKY.CKMIKTAR =0"));
    KayitBilgiKosullari(K);
    sql << K.Satirlar();
    return sql;
}

void TF_StGCrapF::bagla(TZtAdQuery& Q, const liste::TKosullar& K) const {
    K.Bagla(Q);
    db::Params& p = Q.params();
    // SartIfadesi leaves out the parameter of an unset date or depot, so each one is looked up and
    // bound only if found. The dates go in as text because they become part of a condition text.
    if (db::Param* x = p.find(QStringLiteral("GCT1"))) x->setValue(TarihMetni(DateEdit1->Date()));
    if (db::Param* x = p.find(QStringLiteral("GCT2"))) x->setValue(TarihMetni(DateEdit2->Date()));
    if (db::Param* x = p.find(QStringLiteral("GCDEPO"))) x->setValue(Ortak.ComboDEPO->currentText());
}

void TF_StGCrapF::FiltreUygula() {
    if (isVisible()) ZTRXDBGrid1->setFocus();
    liste::TKosullar kosul;
    QStringList sql = ListeSql(kosul);
    // Copied before the sort line is added: the totals are grouped by money, and sorting by a
    // stock column would not fit that statement.
    const QStringList govde = sql;
    const QString sira = liste::SiralamaAlias(SiralamaSatiri(), {QStringLiteral("STOK"), QStringLiteral("STGRCKRPUST")},
                                              {QStringLiteral("S"), QStringLiteral("BKY")});
    if (!sira.isEmpty()) sql << sira;
    Stok_Q.setSql(sql);
    // The parameters belong to the statement just set, so binding comes after setSql and before
    // open.
    bagla(Stok_Q, kosul);
    if (!Stok_Q.transaction().active()) Stok_Q.transaction().start();
    Stok_Q.open();
    BicimleriAyarla({QStringLiteral("MIKTAR_GIREN"), QStringLiteral("MIKTAR_CIKAN"), QStringLiteral("MIKTAR_KALAN")});
    for (const char* a : {"TUTAR_GIREN", "TUTAR_CIKAN"}) F(Stok_Q, a).displayFormat = KpbDisplayFormat;
    // Called directly so that an empty result also clears the split left from the former list.
    DovizDokumu();
    AltToplamAl(govde, kosul);
}

// Joins the selected stocks to STGRCKRPALT, sums its rows by HESAP and writes one RxMData row per
// money. Sql must be the list statement without its sort line, and K the conditions that ListeSql
// filled for it.
void TF_StGCrapF::AltToplamAl(const QStringList& Sql, const liste::TKosullar& K) {
    // the select and join lines go; the quantity conditions apply per money
    QStringList t{QStringLiteral("SELECT TPL.HESAP, SUM(TPL.GRMIKTAR) AS GRMIKTAR, SUM(TPL.CKMIKTAR) AS CKMIKTAR, "
                                 "SUM(TPL.GRTUTAR) AS GRTUTAR, SUM(TPL.CKTUTAR) AS CKTUTAR, COUNT(S.BLSTKODU) AS SAYI "
                                 "FROM STOK S"),
                  QStringLiteral("LEFT JOIN STGRCKRPALT(S.BLSTKODU, %1, %2, %3, %4, %5) TPL ON TPL.BLSTKODU = S.BLSTKODU")
                      .arg(SartIfadesi(false), SartIfadesi(true))
                      .arg(MiktarHassasiyeti)
                      .arg(KpbHassasiyeti)
                      .arg(DvzHassasiyeti)};
    // Stays true from the WHERE entry on, so the condition entries behind it are copied too.
    bool where = false;
    for (const QString& s : Sql) {
        where = where || s.left(5).toUpper() == QLatin1String("WHERE");
        if (!where) continue;
        QString x = s;
        // BKY.GRMIKTAR>BKY.CKMIKTAR becomes TPL.GRMIKTAR>TPL.CKMIKTAR; the alias BKY does not
        // exist in this statement.
        t << x.replace(QLatin1String("BKY."), QLatin1String("TPL."));
    }
    t << QStringLiteral("GROUP BY 1");
    IBQuery1.close();
    IBQuery1.setSql(t);
    bagla(IBQuery1, K);
    IBQuery1.open();
    Sayi = 0;
    ParaSirasiyla(IBQuery1, [&](bool kpb) {
            const QString& bicim = kpb ? KpbDisplayFormat : DvzDisplayFormat;
            RxMData.append();
            F(RxMData, "HESAP").setValue(F(IBQuery1, "HESAP").value());
            F(RxMData, "MIK_GIREN").setValue(F(IBQuery1, "GRMIKTAR").asFloat());
            F(RxMData, "MIK_CIKAN").setValue(F(IBQuery1, "CKMIKTAR").asFloat());
            F(RxMData, "TUTAR_GIREN").setValue(F(IBQuery1, "GRTUTAR").asFloat());
            F(RxMData, "TUTAR_CIKAN").setValue(F(IBQuery1, "CKTUTAR").asFloat());
            F(RxMData, "TUTAR_GIREN_STR").setValue(db::formatFloat(bicim, F(IBQuery1, "GRTUTAR").asFloat()));
            F(RxMData, "TUTAR_CIKAN_STR").setValue(db::formatFloat(bicim, F(IBQuery1, "CKTUTAR").asFloat()));
            F(RxMData, "KPB").setValue(kpb);
            // The stock count is taken from the local money row alone. Adding the rows up would
            // count a stock with local and currency totals twice. Without a local row Sayi stays
            // 0.
            if (kpb) Sayi = F(IBQuery1, "SAYI").asInteger();
            RxMData.post();
    });
    IBQuery1.close();
    RxMData.first();
}

void TF_StGCrapF::DovizDokumu() {
    // While either flag is set nothing is recomputed, which spares two queries for each record the
    // cursor passes.
    if (LocateAktif || Aktariliyor) return;
    if (!DovizKullan() || !Stok_Q.active() || Stok_Q.isEmpty()) {
        if (Dvz_T.active()) Dvz_T.close();
        LabelST2->setText(QStringLiteral("  "));
        return;
    }
    if (!Dvz_T.active()) Dvz_T.open();
    Dvz_T.emptyDataSet();
    Dvz_T.disableControls();
    const double stok = F(Stok_Q, "BLSTKODU").asFloat();
    const QString yerel = liste::AyarMetni("PARA_SIMGE");
    TZtAdQuery& q = D_Stok->StokHr_Topla;
    // Copies the current row of q into Dvz_T. It serves both queries below because they name their
    // sums alike: GMIK, CMIK, GTUT and CTUT.
    const auto ekle = [&](const QString& Simge) {
        Dvz_T.append();
        F(Dvz_T, "SIMGE").setValue(Simge);
        const char* const al[4][2] = {{"MIKTAR_GIREN", "GMIK"}, {"MIKTAR_CIKAN", "CMIK"}, {"GIRIS_TUTARI", "GTUT"},
                                      {"CIKIS_TUTARI", "CTUT"}};
        for (const auto& a : al) F(Dvz_T, a[0]).setValue(F(q, a[1]).asFloat());
        const QString& bicim = Simge == yerel ? KpbDisplayFormat : DvzDisplayFormat;
        F(Dvz_T, "GIRIS_TUTARI_STR").setValue(db::formatFloat(bicim, F(q, "GTUT").asFloat()));
        F(Dvz_T, "CIKIS_TUTARI_STR").setValue(db::formatFloat(bicim, F(q, "CTUT").asFloat()));
        Dvz_T.post();
    };
    // The date conditions and the parameters set in tarihler hang on the same validity tests; they
    // must stay in step, or a parameter would be missing or left unbound.
    const QString tarih = QStringLiteral("%1%2").arg(
        DateEdit1->Date().isValid() ? QStringLiteral(" AND TARIHI >= :T1") : QString(),
        DateEdit2->Date().isValid() ? QStringLiteral(" AND TARIHI <= :T2") : QString());
    const auto tarihler = [&] {
        if (DateEdit1->Date().isValid()) q.paramByName(QStringLiteral("T1")).setValue(DateEdit1->Date());
        if (DateEdit2->Date().isValid()) q.paramByName(QStringLiteral("T2")).setValue(DateEdit2->Date());
    };
    // StokHr_Topla is shared through D_Stok, so it is closed before its statement is replaced and
    // closed again after each use.
    q.close();
    // Sums without GROUP BY return exactly one row, even for a stock without movements, so the
    // local money row is added without testing for the end.
    q.setSql(QStringLiteral("SELECT SUM(SAYIYUVARLA(KPB_GMIK, %1, 0)) AS GMIK, SUM(SAYIYUVARLA(KPB_CMIK, %1, 0)) AS CMIK, "
                            "SUM(SAYIYUVARLA(KPB_GTUT, %2, 0)) AS GTUT, SUM(SAYIYUVARLA(KPB_CTUT, %2, 0)) AS CTUT FROM "
                            "STOKHR WHERE BLSTKODU = :K AND DEVIR = '0'%3")
                 .arg(MiktarHassasiyeti)
                 .arg(KpbHassasiyeti)
                 .arg(tarih));
    q.paramByName(QStringLiteral("K")).setValue(stok);
    tarihler();
    q.open();
    ekle(yerel);
    q.close();
    const QString dvz = Ortak.ComboDOVIZ->currentText().trimmed();
    // A chosen currency narrows only these rows; the local money row is already written. The dates
    // have to be bound again, as this is a new statement.
    q.setSql(QStringLiteral("SELECT DVZBRM, SUM(SAYIYUVARLA(DVZ_GMIK, %1, 0)) AS GMIK, SUM(SAYIYUVARLA(DVZ_CMIK, %1, 0)) AS "
                            "CMIK, SUM(SAYIYUVARLA(DVZ_GTUT, %2, 0)) AS GTUT, SUM(SAYIYUVARLA(DVZ_CTUT, %2, 0)) AS CTUT "
                            "FROM STOKHR WHERE BLSTKODU = :K AND DVZKUL = '1' AND DVZ_HSISLE = '1' AND DEVIR = '0'%3%4 "
                            "GROUP BY DVZBRM")
                 .arg(MiktarHassasiyeti)
                 .arg(DvzHassasiyeti)
                 .arg(tarih, dvz.isEmpty() ? QString() : QStringLiteral(" AND DVZBRM = :D")));
    q.paramByName(QStringLiteral("K")).setValue(stok);
    tarihler();
    if (!dvz.isEmpty()) q.paramByName(QStringLiteral("D")).setValue(dvz);
    q.open();
    for (q.first(); !q.eof(); q.next()) ekle(F(q, "DVZBRM").asString());
    q.close();
    Dvz_T.first();
    Dvz_T.enableControls();
    LabelST2->setText(QStringLiteral("  ") + F(Stok_Q, "CINSI").asString() + T(" stoğuna ait Döviz Giriş Çıkışları"));
}
