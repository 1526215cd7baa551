/*
 * Sums stock movements by period and shows received and issued quantities and amounts side by
 * side, with a totals row and a chart. FiltreUygula is the centre: Sql turns the filter controls
 * into a grouped statement, whose rows are merged by period label into Analiz_T and then added up
 * in Toplam_T. The amounts are in local money or in one currency, depending on DovizHesap.
 * GrafikExecute hands the filled Analiz_T to the chart form, so a filter run has to come first.
 */
#include "stock/forms/F_StHarAnlzU.h"

#include "accounts/D_CariU.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "stock/D_StokU.h"
#include "stock/forms/StokCombo.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>

namespace {
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
// Trimming makes an entry of blanks count as no choice.
QString metin(const QComboBox* c) { return c->currentText().trimmed(); }
// The two lists run in parallel: entry i of kToplamAlan holds the total of entry i of kAnalizAlan.
// The summing loop and the constructor both rely on four entries in each.
const char* const kAnalizAlan[] = {"GIREN_MIK", "CIKAN_MIK", "GIREN_TUTAR", "CIKAN_TUTAR"};
const char* const kToplamAlan[] = {"MIK_GIREN", "MIK_CIKAN", "TUTAR_GIREN", "TUTAR_CIKAN"};
} // namespace

// Gorunen is read by position: received quantity, issued quantity, received amount, issued amount.
// A list that is too short gives false for the missing places.
TF_StHarGrapF::TF_StHarGrapF(db::DataSet& Analiz_T, const QList<bool>& Gorunen, QWidget* owner)
    : TDonemGrafikF(QStringLiteral("F_StHarGrapF"), T("Stok Hareket Analizi"), Analiz_T,
                    {{T("Giren Miktar"), QStringLiteral("GIREN_MIK"), QColor(), Gorunen.value(0)},
                     {T("Çıkan Miktar"), QStringLiteral("CIKAN_MIK"), QColor(), Gorunen.value(1)},
                     {T("Giren Tutar"), QStringLiteral("GIREN_TUTAR"), QColor(), Gorunen.value(2)},
                     {T("Çıkan Tutar"), QStringLiteral("CIKAN_TUTAR"), QColor(), Gorunen.value(3)}},
                    owner) {}

TF_StHarAnlzF::TF_StHarAnlzF(QWidget* owner)
    : TDonemAnalizF(QStringLiteral("F_StHarAnlzF"), Aile::Sabit, owner), Analiz_S(&Analiz_T), Toplam_S(&Toplam_T) {
    ZTFormHeader1->SetTitle(T("Stok Hareket Analizi"));
    Analiz_T.name = QStringLiteral("Analiz_T");
    Toplam_T.name = QStringLiteral("Toplam_T");
    Analiz_T.addField(QStringLiteral("ANALIZ"), db::FieldType::String, 30);
    Analiz_T.addField(QStringLiteral("SIRA"), db::FieldType::Integer);
    for (const char* a : kAnalizAlan) Analiz_T.addField(QLatin1String(a), db::FieldType::Float);
    for (const char* a : kToplamAlan) Toplam_T.addField(QLatin1String(a), db::FieldType::Float);
    // New records start with zeros instead of nulls. A period with receipts only thus shows 0
    // issued, and the totals row has a value to add to. The handlers keep a reference to the
    // array, so it has to be one that lasts, like the two constants above.
    const auto sifirla = [](const char* const (&Alanlar)[4]) {
        return [&Alanlar](db::DataSet& d) {
            for (const char* a : Alanlar) F(d, a).setValue(0.0);
        };
    };
    Analiz_T.onNewRecord = sifirla(kAnalizAlan);
    Toplam_T.onNewRecord = sifirla(kToplamAlan);
    // Sorting by SIRA gives the order that the database computes for the periods; sorting by the
    // label would be alphabetical.
    Analiz_T.addIndex(QStringLiteral("SIRA"), QStringLiteral("SIRA"));
    ListeTablosuAta(&Analiz_T);
    ToplamTablosu = &Toplam_T;

    QWidget* f1 = Sekme("TabSheet1", "Filtre 1");
    EditBLSTKODU1 = SayiEdit(f1, "EditBLSTKODU1");
    EditBLSTKODU2 = SayiEdit(f1, "EditBLSTKODU2");
    Satir(f1, "Bil.St.Kodu", EditBLSTKODU1, EditBLSTKODU2);
    EditSTOKKODU = MetinEdit(f1, "EditSTOKKODU");
    EditSTOKKODU->setMaxLength(30);
    Satir(f1, "Stok Kodu", EditSTOKKODU);
    EditCINSI = MetinEdit(f1, "EditCINSI");
    Satir(f1, "Stok Adı", EditCINSI);
    ComboGRUP = ComboYap(f1, "ComboGRUP");
    Satir(f1, "Grup Adı", ComboGRUP);
    ComboALTGRUP = ComboYap(f1, "ComboALTGRUP");
    Satir(f1, "Alt Grubu", ComboALTGRUP);
    AltGrupBagla(ComboGRUP, ComboALTGRUP, true);
    EditSTOZELKOD = MetinEdit(f1, "EditSTOZELKOD");
    Satir(f1, "Özel Kodu", EditSTOZELKOD);
    EditBIRIMI = MetinEdit(f1, "EditBIRIMI");
    Satir(f1, "Birimi", EditBIRIMI);

    QWidget* f2 = Sekme("TabSheet2", "Filtre 2");
    EditBLSHKODU1 = SayiEdit(f2, "EditBLSHKODU1");
    EditBLSHKODU2 = SayiEdit(f2, "EditBLSHKODU2");
    Satir(f2, "Bil.St.Kodu", EditBLSHKODU1, EditBLSHKODU2);
    EditOZEL_KODU = MetinEdit(f2, "EditOZEL_KODU");
    Satir(f2, "Özel Kodu", EditOZEL_KODU);
    EditEVRAK_NO = MetinEdit(f2, "EditEVRAK_NO");
    Satir(f2, "Evrak No", EditEVRAK_NO);
    ComboIS_TURU = new QComboBox(f2);
    ComboIS_TURU->setObjectName(QStringLiteral("ComboIS_TURU"));
    // Sql tests the position and not the translated text: 0 is no choice, 1 issued, 2 received. A
    // changed order here needs the same change there.
    ComboIS_TURU->addItems({QStringLiteral(" "), T("Çıkış"), T("Giriş")});
    ComboIS_TURU->installEventFilter(this);
    Satir(f2, "İşlemin Türü", ComboIS_TURU);
    ComboDEPO = ComboYap(f2, "ComboDEPO");
    Satir(f2, "Depo Adı", ComboDEPO);
    EditCARIKODU = MetinEdit(f2, "EditCARIKODU");
    EditCARIKODU->setMaxLength(30);
    Satir(f2, "Cari Kodu", EditCARIKODU);
    EditCROZELKOD = MetinEdit(f2, "EditCROZELKOD");
    Satir(f2, "Özel Kodu", EditCROZELKOD);

    QWidget* ar = Sekme("TabSheet3", "Aralıklar");
    EditMIKTAR1 = SayiEdit(ar, "EditMIKTAR1", 18);
    EditMIKTAR2 = SayiEdit(ar, "EditMIKTAR2", 18);
    AralikKutusu(ar, "GroupBoxMIKTAR", " Miktar ", EditMIKTAR1, EditMIKTAR2);
    CalcTUTAR1 = TutarEdit(ar, "CalcTUTAR1", false);
    CalcTUTAR2 = TutarEdit(ar, "CalcTUTAR2", false);
    AralikKutusu(ar, "GroupBoxTUTAR", " KPB İşlem Tutarı ", CalcTUTAR1, CalcTUTAR2);
    CalcDOVIZ1 = TutarEdit(ar, "CalcDOVIZ1", true);
    CalcDOVIZ2 = TutarEdit(ar, "CalcDOVIZ2", true);
    DovizKontrolleri << AralikKutusu(ar, "GroupBoxDOVIZ", " Döviz İşlem Tutarı ", CalcDOVIZ1, CalcDOVIZ2);
    DateTARIH1 = TarihEdit(ar, "DateTARIH1");
    DateTARIH2 = TarihEdit(ar, "DateTARIH2");
    AralikKutusu(ar, "GroupBoxTARIH", " İşlem Aralığı ", DateTARIH1, DateTARIH2);

    AnalizSekmesiKur("Analiz", {{"CheckGMIK", "Giren Miktar", false},
                                {"CheckCMIK", "Çıkan Miktar", false},
                                {"CheckGTUT", "Giren Tutar", false},
                                {"CheckCTUT", "Çıkan Tutar", true}});
    AyirmaAyari = "STTOPKD";
    // The boxes are read back by position, in the order they are declared for AnalizSekmesiKur
    // above. That is also the order of the columns in the chart form.
    CheckGMIK = GrafikKolonlari[0];
    CheckCMIK = GrafikKolonlari[1];
    CheckGTUT = GrafikKolonlari[2];
    CheckCTUT = GrafikKolonlari[3];

    ZTRXDBGrid1->SetDataSource(&Analiz_S);
    Kolonlar(ZTRXDBGrid1, {{"ANALIZ", "Hareket Zamanı"}, {"GIREN_MIK", "Giren Miktar"}, {"CIKAN_MIK", "Çıkan Miktar"},
                           {"GIREN_TUTAR", "Giren Tutar"}, {"CIKAN_TUTAR", "Çıkan Tutar"}});
    ZTRXDBGrid2 = new TZTRXDBGrid(Splitter1);
    ZTRXDBGrid2->setObjectName(QStringLiteral("ZTRXDBGrid2"));
    ZTRXDBGrid2->SetReadOnly(true);
    ZTRXDBGrid2->SetDataSource(&Toplam_S);
    Kolonlar(ZTRXDBGrid2, {{"MIK_GIREN", "Tpl.Giren Mik."}, {"MIK_CIKAN", "Tpl.Çıkan Mik."},
                           {"TUTAR_GIREN", "Girenler Tutar Toplamı"}, {"TUTAR_CIKAN", "Çıkanlar Tutar Toplamı"}});
    Splitter1->addWidget(ZTRXDBGrid2);

    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("Arama"),
                  QStringLiteral("StokBul"), QStringLiteral("Yaz"), QStringLiteral("Kapat")});
    StokBul->setText(T("Stok bul (F6)"));
    Arama->setText(T("Cari kodu bul (F5)"));
    Grafik = eylem("Grafik", "Grafiği Göster", QKeySequence(Qt::CTRL | Qt::Key_F4), [this] { GrafikExecute(); });
    FormHazirla();
}

// Runs while the tables and data sources of this class still exist, as members are destroyed after
// this body.
TF_StHarAnlzF::~TF_StHarAnlzF() { GridleriBirak(); }

// The names are those given to the tables in the constructor; for other names the caller gets null
// and has to test for it.
db::DataSet* TF_StHarAnlzF::Veri(const QString& Ad) {
    if (Ad == QLatin1String("Analiz_T")) return &Analiz_T;
    if (Ad == QLatin1String("Toplam_T")) return &Toplam_T;
    return nullptr;
}

void TF_StHarAnlzF::GosterIlk() {
    if (D_Stok) D_Stok->StokHr_Ara_Ds.close();
    StokGrupComboYukle(*ComboGRUP);
    ComboDVZ->clear();
    if (DovizKullan()) ComboDovizAktarBos(*ComboDVZ);
    if (liste::AyarMetni("DEPOKUL") == QLatin1String("1")) {
        DepoComboYukle(*ComboDEPO);
    } else {
        ComboDEPO->setVisible(false);
        // The caption is a separate widget that would stay behind alone. It can be found only if
        // the page uses a form layout; otherwise the cast gives null and nothing is hidden.
        if (auto* l = qobject_cast<QFormLayout*>(ComboDEPO->parentWidget()->layout()))
            if (QWidget* e = l->labelForField(ComboDEPO)) e->setVisible(false);
    }
}

void TF_StHarAnlzF::showEvent(QShowEvent* e) {
    TDonemAnalizF::showEvent(e);
    FormZinciriKapat = false;
    // The page is switched before the focus is set, because EditBLSTKODU1 lies on the first filter
    // tab.
    PageControl1->setCurrentIndex(0);
    EditBLSTKODU1->setFocus();
}

void TF_StHarAnlzF::done(int r) {
    // Done before the base class closes the form. The test allows for a D_Stok that is null.
    if (D_Stok) D_Stok->StokHr_Ara_Ds.close();
    TDonemAnalizF::done(r);
}

void TF_StHarAnlzF::TemizleEk() {
    TDonemAnalizF::TemizleEk();
    // Entry 0 of ComboIS_TURU is the blank one, so the direction filter is lifted. In an empty
    // ComboDEPO index 0 selects nothing.
    for (QComboBox* c : {ComboIS_TURU, ComboDEPO}) c->setCurrentIndex(0);
}

QStringList TF_StHarAnlzF::Sql(liste::TKosullar& K, bool Doviz) const {
    // The statement groups by label, sort number and direction, so a period with receipts and
    // issues comes back as two rows. SAYIYUVARLA is applied to each movement before SUM, with the
    // decimals of the chosen money for amounts. K is filled on the way, so the caller can bind it
    // only after this method has run.
    const int t = AnalizTipi();
    const QString tutar = Doviz ? QStringLiteral("DOVIZ_TUTAR") : QStringLiteral("KPB_TUTAR");
    QStringList sql{QStringLiteral("SELECT ANALIZGUNBUL(%1,TARIHI) AS ANALIZ, ANALIZGUNBULSIRA(%1,TARIHI) AS SIRA, IS_TURU, "
                                   "SUM(SAYIYUVARLA(MIKTARI,%2,0)) AS MIK, SUM(SAYIYUVARLA(%3,%4,0)) AS TUTAR FROM STOKHR")
                        .arg(t)
                        .arg(MiktarHassasiyeti)
                        .arg(tutar)
                        .arg(Doviz ? DvzHassasiyeti : KpbHassasiyeti),
                    QStringLiteral("WHERE BLSTKODU > 0")};
    K.KodAraligi(QStringLiteral("BLSTKODU"), EditBLSTKODU1->text(), EditBLSTKODU2->text());
    K.Esit(QStringLiteral("STOKKODU"), EditSTOKKODU->text());
    K.Icerir(QStringLiteral("CINSI"), EditCINSI->text());
    K.Combo(QStringLiteral("GRUP_ADI"), ComboGRUP->currentText());
    K.Combo(QStringLiteral("ALTGRUP"), ComboALTGRUP->currentText());
    K.BaslarIle(QStringLiteral("STOZELKOD"), EditSTOZELKOD->text());
    K.BaslarIle(QStringLiteral("BIRIMI"), EditBIRIMI->text());
    K.KodAraligi(QStringLiteral("BLSHKODU"), EditBLSHKODU1->text(), EditBLSHKODU2->text());
    K.BaslarIle(QStringLiteral("OZEL_KODU"), EditOZEL_KODU->text());
    K.BaslarIle(QStringLiteral("EVRAK_NO"), EditEVRAK_NO->text());
    if (ComboIS_TURU->currentIndex() == 2) K.Sabit(QStringLiteral(" AND IS_TURU='1'"));
    else if (ComboIS_TURU->currentIndex() == 1) K.Sabit(QStringLiteral(" AND IS_TURU='0'"));
    if (!metin(ComboDEPO).isEmpty()) K.BaslarIle(QStringLiteral("DEPOADI"), metin(ComboDEPO));
    K.Esit(QStringLiteral("CARIKODU"), EditCARIKODU->text());
    K.BaslarIle(QStringLiteral("CROZELKODU"), EditCROZELKOD->text());
    K.KodAraligi(QStringLiteral("MIKTARI"), EditMIKTAR1->text(), EditMIKTAR2->text());
    K.TutarAraligi(QStringLiteral("KPB_TUTAR"), double(CalcTUTAR1->Value()), double(CalcTUTAR2->Value()));
    // Without currency use this range is left out, whatever its boxes hold.
    if (DovizKullan())
        K.TutarAraligi(QStringLiteral("DOVIZ_TUTAR"), double(CalcDOVIZ1->Value()), double(CalcDOVIZ2->Value()));
    K.TarihAraligi(QStringLiteral("TARIHI"), DateTARIH1->Date(), DateTARIH2->Date());
    // Amounts of different currencies cannot be added up, so the unit is matched against the
    // chosen one, and only movements with both currency flags set are counted.
    if (Doviz) {
        K.Esit(QStringLiteral("DVZBRM"), metin(ComboDVZ));
        K.Sabit(QStringLiteral(" AND DVZKUL='1' AND DVZ_HSISLE='1'"));
    } else if (DovizKullan() && CheckKPBDVZ->isChecked()) {
        // The exact opposite of the currency condition: a movement stays if at least one flag is
        // not '1'. COALESCE is needed for null flags, since null<>'1' is not true in SQL and such
        // rows would drop out.
        K.Sabit(QStringLiteral(" AND (COALESCE(DVZKUL,'')<>'1' OR COALESCE(DVZ_HSISLE,'')<>'1')"));
    }
    // The numbers stand for the first three columns of the select list, so a column put in front
    // of them changes the grouping.
    sql << K.Satirlar() << QStringLiteral("GROUP BY 1,2,3");
    return sql;
}

void TF_StHarAnlzF::FiltreUygula() {
    // Read once, so that the statement and the amount formats of both tables agree on the money.
    const bool dvz = DovizHesap();
    const QString bicim = dvz ? DvzDisplayFormat : KpbDisplayFormat;
    for (const char* a : {"GIREN_MIK", "CIKAN_MIK"}) F(Analiz_T, a).displayFormat = MiktarDisplayFormat;
    for (const char* a : {"GIREN_TUTAR", "CIKAN_TUTAR"}) F(Analiz_T, a).displayFormat = bicim;
    for (const char* a : {"MIK_GIREN", "MIK_CIKAN"}) F(Toplam_T, a).displayFormat = MiktarDisplayFormat;
    for (const char* a : {"TUTAR_GIREN", "TUTAR_CIKAN"}) F(Toplam_T, a).displayFormat = bicim;

    // Comes before the form is disabled, since a disabled widget cannot take the focus.
    ZTRXDBGrid1->setFocus();
    setEnabled(false);
    // Enables the form again on leaving the method, also when an exception from the query ends it
    // early.
    const struct Etkin {
        QWidget* w;
        ~Etkin() { w->setEnabled(true); }
    } etkin{this};
    liste::TKosullar k;
    TZtAdQuery q(D_Genel->Lumora_DB);
    // Sql fills k while it composes the text, so Bagla has to come after this line.
    q.setSql(Sql(k, dvz));
    k.Bagla(q);
    q.open();  // a refused statement leaves the tables as they were
    if (!Analiz_T.active()) Analiz_T.open();
    if (!Toplam_T.active()) Toplam_T.open();
    Analiz_T.disableControls();
    // The sort is off during the fill, as a posted record could otherwise move to another place.
    // It is set again after the totals loop, which does not depend on the order.
    Analiz_T.setIndexName({});
    Analiz_T.emptyDataSet();
    for (q.first(); !q.eof(); q.next()) {
        const QString etiket = F(q, "ANALIZ").asString();
        // Brings both directions of a period into one record. A row with IS_TURU 1 and quantity 10
        // creates it with 10 received and 0 issued; a second row with the same label and quantity
        // 4 is then found and sets issued to 4. Values are assigned and not added, so each label
        // and direction is expected once.
        if (Analiz_T.locate(QStringLiteral("ANALIZ"), etiket)) Analiz_T.edit();
        else Analiz_T.append();
        F(Analiz_T, "ANALIZ").setValue(etiket);
        F(Analiz_T, "SIRA").setValue(F(q, "SIRA").asInteger());
        // Whatever is not '1' counts as issued.
        const bool giren = F(q, "IS_TURU").asString() == QLatin1String("1");
        F(Analiz_T, giren ? "GIREN_MIK" : "CIKAN_MIK").setValue(F(q, "MIK").asFloat());
        F(Analiz_T, giren ? "GIREN_TUTAR" : "CIKAN_TUTAR").setValue(F(q, "TUTAR").asFloat());
        Analiz_T.post();
    }
    Toplam_T.emptyDataSet();
    // The single totals record stays in insert state during the loop and is posted once at the
    // end. With no periods the zeros from onNewRecord remain, so the grid shows a row of zeros.
    Toplam_T.append();
    for (Analiz_T.first(); !Analiz_T.eof(); Analiz_T.next())
        for (int i = 0; i < 4; ++i)
            F(Toplam_T, kToplamAlan[i]).setValue(F(Toplam_T, kToplamAlan[i]).asFloat() + F(Analiz_T, kAnalizAlan[i]).asFloat());
    Toplam_T.post();
    Analiz_T.setIndexName(QStringLiteral("SIRA"));
    // The summing loop left the cursor at the end, so it goes back to the first period before the
    // grid is updated again.
    Analiz_T.first();
    Analiz_T.enableControls();
}

void TF_StHarAnlzF::GrafikExecute() {
    // Analiz_T is opened by the first successful filter run; until then there is nothing to draw.
    if (!Analiz_T.active()) {
        KayitYok();
        return;
    }
    // The chart works on the same table by reference, and exec holds this method until the chart
    // is closed. GosterilenKolonlar has to deliver its flags in the column order that the chart
    // form reads.
    TF_StHarGrapF g(Analiz_T, GosterilenKolonlar(), this);
    g.exec();
}
