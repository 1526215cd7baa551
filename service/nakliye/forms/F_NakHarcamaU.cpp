/*
 * Lists the expense and income rows of transport trips under a set of filters, with subtotals per
 * group and currency below. The constructor builds the filter tabs, both grids and the in-memory
 * totals table; GosterIlk later fills the combos and sets the number formats. FiltreUygula drives
 * a search: ListeSql turns the controls into SQL and conditions, the list opens with them, and
 * toplamAl reuses the same SQL and conditions for a grouped query. Its rows are folded into
 * Toplam_T, which feeds the lower grid. List and subtotals therefore rest on one set of filters.
 */
#include "service/nakliye/forms/F_NakHarcamaU.h"

#include "accessories/ZTOzelAlan.h"
#include "core/general/ZtGenel.h"
#include "finance/FinansOrtak.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeSorgu.h"
#include "service/nakliye/D_NakliyeU.h"
#include "service/nakliye/forms/NakliyeOzelAlan.h"
#include "service/nakliye/forms/SevkListeOrtak.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaFHizmetleri.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtBtnEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

using finans::T;

namespace {

db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
constexpr ztcolor::TColor kOlive = static_cast<ztcolor::TColor>(0x008080);

} // namespace

TF_NakHarcamaF::TF_NakHarcamaF(QWidget* owner)
    : TListeFormF(QStringLiteral("F_NakHarcamaF"), Aile::RadyoSiralama, owner), HarcamaAra_Q(D_Genel->Lumora_DB),
      IBQuery1(D_Genel->Lumora_DB), HarcamaAra_S(&HarcamaAra_Q), Toplam_S(&Toplam_T) {
    ZTFormHeader1->SetTitle(T("Eski Sevk Güzergah Detay ve Harcamaları"));
    HarcamaAra_Q.name = QStringLiteral("HarcamaAra_Q");
    IBQuery1.name = QStringLiteral("IBQuery1");
    HarcamaAra_Q.addField(QStringLiteral("SOFOR_ADSOYAD_STR"), db::FieldType::String, 70, db::FieldKind::Calculated);
    HarcamaAra_Q.addField(QStringLiteral("TUTAR_TURU_STR"), db::FieldType::String, 10, db::FieldKind::Calculated);
    // These two columns exist in the dataset but not in the SELECT. A TUTAR_TURU of "1" reads as
    // expense; any other value, an empty one included, reads as income. toplamAl and the row
    // colours make the same split.
    HarcamaAra_Q.onCalcFields = [](db::DataSet& d) {
        F(d, "SOFOR_ADSOYAD_STR").setValue(finans::Metin(d, "ADI") + QLatin1Char(' ') + finans::Metin(d, "SOYADI"));
        F(d, "TUTAR_TURU_STR").setValue(finans::Metin(d, "TUTAR_TURU") == QLatin1String("1") ? T("Gider") : T("Gelir"));
    };
    // One row stands for one pair of GURUBU and DVZBRM. The table has no key that enforces this;
    // toplamAl keeps it by looking for the pair before it appends.
    Toplam_T.addField(QStringLiteral("GURUBU"), db::FieldType::String, 150);
    Toplam_T.addField(QStringLiteral("DVZBRM"), db::FieldType::String, 10);
    Toplam_T.addField(QStringLiteral("COUNT"), db::FieldType::Integer);
    for (const char* a : {"DVZ_TUTARI", "GELIR_TUTAR", "GIDER_TUTAR", "BAKIYE"})
        Toplam_T.addField(QLatin1String(a), db::FieldType::Float);
    Toplam_T.addField(QStringLiteral("BTR"), db::FieldType::String, 10);
    // A new row starts from zeros because toplamAl adds to the stored values, and because a group
    // with movements on one side should still show 0 on the other.
    Toplam_T.onNewRecord = [](db::DataSet& d) {
        F(d, "COUNT").setValue(0);
        for (const char* a : {"DVZ_TUTARI", "GELIR_TUTAR", "GIDER_TUTAR", "BAKIYE"}) F(d, a).setValue(0.0);
    };
    ListeSorgusuAta(&HarcamaAra_Q);
    ToplamTablosu = &Toplam_T;
    SayimTablosu = QStringLiteral("NAK_HARCAMA");
    SayimAnahtari = QStringLiteral("NAK_HARCAMA.BLHARKODU");

    QWidget* f1 = Sekme("TabSheet1", "Filtre");
    EditBlHarHodu1 = SayiEdit(f1, "EditBlHarHodu1");
    EditBlHarHodu2 = SayiEdit(f1, "EditBlHarHodu2");
    Satir(f1, "Bil.Harc.Kd.", EditBlHarHodu1, EditBlHarHodu2);
    EditEVR_NO = MetinEdit(f1, "EditEVR_NO");
    Satir(f1, "Evrak No", EditEVR_NO);
    EditOZEL_KOD1 = MetinEdit(f1, "EditOZEL_KOD1");
    Satir(f1, "Özel Kod-1", EditOZEL_KOD1);
    EditOZEL_KOD2 = MetinEdit(f1, "EditOZEL_KOD2");
    Satir(f1, "Özel Kod-2", EditOZEL_KOD2);
    EditDURAKYERI = MetinEdit(f1, "EditDURAKYERI");
    Satir(f1, "Durak Yeri", EditDURAKYERI);
    EditHARCAMA = MetinEdit(f1, "EditHARCAMA");
    Satir(f1, "Harcama Adı", EditHARCAMA);
    ComboGRUBU = ComboYap(f1, "ComboGRUBU");
    Satir(f1, "Grubu", ComboGRUBU);
    // Label and combo share one panel, so a single entry in DovizKontrolleri covers both.
    PanelDOVIZ = new QWidget(f1);
    PanelDOVIZ->setObjectName(QStringLiteral("PanelDOVIZ"));
    auto* pd = new QHBoxLayout(PanelDOVIZ);
    pd->setContentsMargins(0, 0, 0, 0);
    pd->addWidget(new QLabel(T("Döviz Brm."), PanelDOVIZ));
    ComboDOVIZ = ComboYap(PanelDOVIZ, "ComboDOVIZ");
    pd->addWidget(ComboDOVIZ, 1);
    Satir(f1, "", PanelDOVIZ);
    // ListeSql reads this group by index: 0 adds no condition, 1 asks for KPBDVZ '1' and 2 for
    // '0'. Reordering the captions would change the filter without any error.
    RadioGroupKPBDVZ = Radyo(f1, "RadioGroupKPBDVZ", " Hareketin Türü ",
                             {QString::fromUtf8("Tüm Hareketler"), QStringLiteral("KPB Hareketleri"),
                              QString::fromUtf8("Döviz Hareketleri")},
                             0);
    Satir(f1, "", RadioGroupKPBDVZ);
    // Here the choice without a condition comes last, at index 2, unlike the group above. Index 0
    // filters TUTAR_TURU '1' and index 1 filters '0'.
    RadioTUTARTURU = Radyo(f1, "RadioTUTARTURU", "Tutar Türü",
                           {QStringLiteral("Gider"), QStringLiteral("Gelir"), QString::fromUtf8("Tümü")}, 2);
    Satir(f1, "", RadioTUTARTURU);
    DovizKontrolleri << PanelDOVIZ << RadioGroupKPBDVZ;

    QWidget* f2 = Sekme("TabSheet2", "Sevk Bilgileri");
    QWidget* f3 = Sekme("TabSheet3", "Sevk Bilgileri-2");
    // The trip filters are built by a shared helper and add their own conditions through
    // Sevk.Kosullar in ListeSql. The four members below point to the same controls and are not
    // further filters.
    Sevk = nakliyef::sevkFiltreleri(*this, f2, f3, false);
    EditSOFOR = Sevk.SOFOR;
    EditADI = Sevk.ADI;
    EditSOYADI = Sevk.SOYADI;
    EditPLAKA = Sevk.PLAKA;

    QWidget* ar = Sekme("TabSheet4", "Aralıklar");
    RxDateSEVK1 = TarihEdit(ar, "RxDateSEVK1");
    RxDateSEVK2 = TarihEdit(ar, "RxDateSEVK2");
    AralikKutusu(ar, "GroupBoxSEVK", " Sevk Tarihi ", RxDateSEVK1, RxDateSEVK2);
    FISTRH1 = TarihEdit(ar, "FISTRH1");
    FISTRH2 = TarihEdit(ar, "FISTRH2");
    AralikKutusu(ar, "GroupBoxISLEM", " İşlem Tarihi ", FISTRH1, FISTRH2);
    RxCalcNak1 = TutarEdit(ar, "RxCalcNak1", false);
    RxCalcNak2 = TutarEdit(ar, "RxCalcNak2", false);
    AralikKutusu(ar, "GroupBoxNAK", " Nakliye Ücreti ", RxCalcNak1, RxCalcNak2);
    RxCalcHv1 = TutarEdit(ar, "RxCalcHv1", false);
    RxCalcHv2 = TutarEdit(ar, "RxCalcHv2", false);
    AralikKutusu(ar, "GroupBoxTON", " Nakliye Tonajı", RxCalcHv1, RxCalcHv2);
    RxCalcTUT1 = TutarEdit(ar, "RxCalcTUT1", false);
    RxCalcTUT2 = TutarEdit(ar, "RxCalcTUT2", false);
    AralikKutusu(ar, "GroupBoxTUT", " İşlem Tutarı", RxCalcTUT1, RxCalcTUT2);
    RxCalcKM1 = TutarEdit(ar, "RxCalcKM1", false);
    RxCalcKM2 = TutarEdit(ar, "RxCalcKM2", false);
    AralikKutusu(ar, "GroupBoxKM", " Aktif Km", RxCalcKM1, RxCalcKM2);

    QWidget* oz = Sekme("TabSheetOZEL", "Sevk Özel T.");
    ZTOzelAlan1 = new TZTOzelAlan(oz);
    ZTOzelAlan1->setObjectName(QStringLiteral("ZTOzelAlan1"));
    ZTOzelAlan1->OzelAlanTipi = aotFiltre;
    // A Qt widget holds one layout and refuses a second, so the page's existing one has to go
    // before the new one is set. Deleting a layout does not delete the widgets in it.
    delete oz->layout();
    (new QVBoxLayout(oz))->addWidget(ZTOzelAlan1);

    ZTRXDBGrid1->SetDataSource(&HarcamaAra_S);
    Kolonlar(ZTRXDBGrid1, {{"TARIHI", "Tarih"}, {"SAATI", "Saati"}, {"SEVK_NO", "Sevk No"},
                           {"SOFOR_ADSOYAD_STR", "Şoför Adı Soyadı"}, {"PLAKA", "Araç Plaka"}, {"EVRAK_NO", "Evrak No"},
                           {"GURUBU", "Gurubu"}, {"DURAK_YERI", "Durak Yeri"}, {"HARCAMA_ADI", "Harcama Adı"},
                           {"TUTAR", "Tutarı"}, {"DVZ_TUTAR", "Dvz.Tutarı"}, {"DVZBRM", "Para Birimi"},
                           {"TUTAR_TURU_STR", "Tutar Türü"}, {"AKTIF_KM", "Aktif Km"}, {"TESLIM_ALAN", "Teslim Alan"},
                           {"TESLIM_EDEN", "Teslim Eden"}});
    for (const char* a : {"DVZ_TUTAR", "DVZBRM"}) ZTRXDBGrid1->FieldStyle(QLatin1String(a)).TitleFontColor = kOlive;
    // The colour tests the raw TUTAR_TURU in the same way as the calculated text column, so yellow
    // goes with expense and green with income.
    SatirRenklendir(ZTRXDBGrid1, [](const TZtGridRow& s) {
        return s.AsString("TUTAR_TURU") == QLatin1String("1") ? liste::RenkSari : liste::RenkYesil;
    });
    // The signal passes the logical index of the section, which stays the same when the user drags
    // columns into another order.
    connect(ZTRXDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int k) {
        platform::runAtBoundary([this, k] {
            nakliyef::baslikSiralama(*this, k);
            return true;
        });
    });
    auto* alt = new QGroupBox(T(" Alt Toplamlar "), Splitter1);
    auto* l = new QVBoxLayout(alt);
    ZTRXDBGrid2 = new TZTRXDBGrid(alt);
    ZTRXDBGrid2->setObjectName(QStringLiteral("ZTRXDBGrid2"));
    ZTRXDBGrid2->SetReadOnly(true);
    ZTRXDBGrid2->SetDataSource(&Toplam_S);
    l->addWidget(ZTRXDBGrid2);
    // DVZ_TUTARI is kept in Toplam_T but has no column here. A foreign currency row shows its
    // amounts in the income and expense columns, and DVZBRM tells which currency they are in.
    Kolonlar(ZTRXDBGrid2, {{"GURUBU", "Grubu"}, {"DVZBRM", "Para Birimi"}, {"COUNT", "Kayıt Sayısı"},
                           {"GELIR_TUTAR", "Gelir Tutarı"}, {"GIDER_TUTAR", "Gider Tutarı"}, {"BAKIYE", "Bakiye"},
                           {"BTR", "B/A/S"}});
    ZTRXDBGrid2->FieldStyle(QStringLiteral("DVZBRM")).TitleFontColor = kOlive;
    Splitter1->addWidget(alt);
    DovizGridleri << ZTRXDBGrid1 << ZTRXDBGrid2;

    actYazdir = eylem("actYazdir", "Yazdır", QKeySequence(Qt::Key_F4), [this] { ListeYazdir(1); });
    auto* yazdir = new QToolButton(ToolBar1);
    yazdir->setObjectName(QStringLiteral("SpeedNakHarListe"));
    yazdir->setDefaultAction(actYazdir);
    // The button goes in front of the toolbar's second action. With fewer than two actions
    // value(1) yields null, and Qt then appends the button at the end.
    ToolBar1->insertWidget(ToolBar1->actions().value(1), yazdir);
    KartAc->setText(T("Sevki Aç"));
    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("Kartac"),
                  QStringLiteral("Kapat"), QStringLiteral("actYazdir")});
    FormHazirla();
    nakliyef::siralariKur(*this);
    // Opened once, after its fields and onNewRecord are set; toplamAl appends to it without
    // opening it.
    Toplam_T.open();
}

// The grids are released before the queries close, and before the data source members die, since
// the child widgets are deleted later by the base class.
TF_NakHarcamaF::~TF_NakHarcamaF() {
    GridleriBirak();
    HarcamaAra_Q.close();
    IBQuery1.close();
}

void TF_NakHarcamaF::GosterIlk() {
    nakliyef::ozelAlanKur(*ZTOzelAlan1, &HarcamaAra_S, QStringLiteral("NAK_SEVK"),
                          {QStringLiteral("NAKHARCAMA"), QStringLiteral("NAKSEVK")}, false);
    F(Toplam_T, "BAKIYE").displayFormat = KpbDisplayFormat;
    for (const char* a : {"GELIR_TUTAR", "GIDER_TUTAR"}) F(Toplam_T, a).displayFormat = KpbDisplayFormat;
    QStringList gruplar;
    anaf::NakHarComboGrup(gruplar);
    ComboGRUBU->clear();
    // The blank entry stands for no group chosen. Empty names from the list are skipped below so
    // that they do not add a second such entry.
    ComboGRUBU->addItem(QStringLiteral(" "));
    for (const QString& g : gruplar)
        if (!g.isEmpty()) ComboGRUBU->addItem(g);
    // With currency use off the combo is not filled here, and ListeSql then passes on whatever
    // text it holds, normally none.
    if (DovizKullan()) ComboDovizAktarBos(*ComboDOVIZ);
}

// Conditions gather in K while the SQL text is built separately, so the caller must open the query
// with the same K it passed in. Fixed conditions begin with AND because they follow the WHERE line
// below.
QStringList TF_NakHarcamaF::ListeSql(liste::TKosullar& K) {
    K.KodAraligi(QStringLiteral("NAK_HARCAMA.BLHARKODU"), EditBlHarHodu1->text(), EditBlHarHodu2->text());
    K.Esit(QStringLiteral("EVRAK_NO"), EditEVR_NO->text());
    K.Esit(QStringLiteral("OZELKOD1"), EditOZEL_KOD1->text());
    K.Esit(QStringLiteral("OZELKOD2"), EditOZEL_KOD2->text());
    K.Esit(QStringLiteral("DURAK_YERI"), EditDURAKYERI->text());
    K.Esit(QStringLiteral("HARCAMA_ADI"), EditHARCAMA->text());
    K.Combo(QStringLiteral("GURUBU"), ComboGRUBU->currentText());
    Sevk.Kosullar(K);
    K.Combo(QStringLiteral("DVZBRM"), ComboDOVIZ->currentText());
    if (RadioGroupKPBDVZ->ItemIndex() == 1) K.Sabit(QStringLiteral(" AND KPBDVZ = '1'"));
    if (RadioGroupKPBDVZ->ItemIndex() == 2) K.Sabit(QStringLiteral(" AND KPBDVZ = '0'"));
    if (RadioTUTARTURU->ItemIndex() == 0) K.Sabit(QStringLiteral(" AND TUTAR_TURU = '1'"));
    if (RadioTUTARTURU->ItemIndex() == 1) K.Sabit(QStringLiteral(" AND TUTAR_TURU = '0'"));
    // The two names differ by one letter: TARIH is filtered by the trip date box and TARIHI by the
    // transaction date box.
    K.TarihAraligi(QStringLiteral("TARIH"), RxDateSEVK1->Date(), RxDateSEVK2->Date());
    K.TarihAraligi(QStringLiteral("TARIHI"), FISTRH1->Date(), FISTRH2->Date());
    K.TutarAraligi(QStringLiteral("NAKLIYE_UCRET"), RxCalcNak1->Value(), RxCalcNak2->Value());
    K.TutarAraligi(QStringLiteral("TONAJ"), RxCalcHv1->Value(), RxCalcHv2->Value());
    K.TutarAraligi(QStringLiteral("TUTAR"), RxCalcTUT1->Value(), RxCalcTUT2->Value());
    K.TutarAraligi(QStringLiteral("AKTIF_KM"), RxCalcKM1->Value(), RxCalcKM2->Value());
    if (ZtGenel1) K.Sabit(ZtGenel1->FFormSQLKodAktar(nullptr, this, {}));
    // The driver is reached through the trip. Because that join is a left one, an expense whose
    // trip has no driver is still listed, with empty driver columns, unless a filter asks for a
    // driver.
    QStringList sql{QStringLiteral("select NAK_SEVK.*,NAK_SOFOR.*,NAK_HARCAMA.* from NAK_HARCAMA"),
                    QStringLiteral("LEFT JOIN NAK_SEVK ON (NAK_SEVK.BLNK_SVKODU=NAK_HARCAMA.BLNK_SVKODU)"),
                    QStringLiteral("LEFT JOIN NAK_SOFOR ON (NAK_SOFOR.BLNK_SFKODU=NAK_SEVK.BLNK_SFKODU)"),
                    // an expense row without a trip is never listed
                    QStringLiteral("WHERE NAK_SEVK.BLNK_SVKODU > 0")};
    // K.Satirlar() has to come after the last condition is added, and the sort lines have to close
    // the statement.
    sql << K.Satirlar() << nakliyef::siraSatirlari(*this);
    return sql;
}

// The conditions start from a fresh object on each run, so nothing is carried over from the
// previous search. The formats are set after the list opens because they apply to the fields of
// the opened query.
void TF_NakHarcamaF::FiltreUygula() {
    liste::TKosullar kosul;
    const QStringList sql = ListeSql(kosul);
    nakliyef::listeAc(HarcamaAra_Q, sql, kosul);
    TutarBicimleri(HarcamaAra_Q, {"TUTAR", "NAKLIYE_UCRET", "DVZ_ALIS", "DVZ_SATIS"}, {"DVZ_TUTAR"});
    toplamAl(sql, kosul);
}

// Adds to whatever Toplam_T already holds and does not empty it, so the table must be empty on
// entry for the subtotals to match the list. The new first line ends in the same FROM as the
// list's, which lets the joins and conditions follow it unchanged. Amounts are rounded row by row
// before they are summed: at a precision of 2, two rows of 1.004 give 2.00, while rounding the sum
// would give 2.01.
void TF_NakHarcamaF::toplamAl(const QStringList& Sql, const liste::TKosullar& K) {
    const QString ilk = QStringLiteral("SELECT GURUBU,COUNT(BLHARKODU) SAYI,SUM(SAYIYUVARLA(TUTAR,%1,0)) TUTAR,"
                                       "SUM(SAYIYUVARLA(DVZ_TUTAR,%2,0)) DVZ_TUTAR,DVZBRM,TUTAR_TURU FROM NAK_HARCAMA")
                            .arg(KpbHassasiyeti)
                            .arg(DvzHassasiyeti);
    // Rows without a group are left out here though the list shows them, so the counts below can
    // add up to less than the number of listed rows.
    liste::SorguAc(IBQuery1,
                   liste::TuretilmisSql(Sql, ilk,
                                        {QStringLiteral("AND GURUBU IS NOT NULL"),
                                         QStringLiteral("GROUP BY GURUBU,DVZBRM,TUTAR_TURU"),
                                         QStringLiteral("ORDER BY GURUBU,DVZBRM,TUTAR_TURU")}),
                   K);
    const bool doviz = DovizKullan();
    const QString yerel = liste::AyarMetni("PARA_SIMGE");
    for (; !IBQuery1.eof(); IBQuery1.next()) {
        const QString grup = F(IBQuery1, "GURUBU").asString(), simge = F(IBQuery1, "DVZBRM").asString();
        // local money: a row without a symbol, or every row while currency use is off
        const bool yerelSatir = !doviz || simge.isEmpty();
        // With currency use on, a EUR row is totalled under EUR from DVZ_TUTAR. With it off, the
        // same row joins the local symbol and counts with TUTAR, so several query rows of a group
        // can meet in one total.
        const QString brm = yerelSatir ? yerel : simge;
        const double tutar = F(IBQuery1, yerelSatir ? "TUTAR" : "DVZ_TUTAR").asFloat();
        bool var = false;
        // Leaving the loop at a match keeps the cursor on that row, and edit() below depends on
        // it.
        for (Toplam_T.first(); !Toplam_T.eof(); Toplam_T.next())
            if ((var = F(Toplam_T, "GURUBU").asString() == grup && F(Toplam_T, "DVZBRM").asString() == brm)) break;
        if (var) Toplam_T.edit();
        else {
            Toplam_T.append();
            F(Toplam_T, "GURUBU").setValue(grup);
            F(Toplam_T, "DVZBRM").setValue(brm);
        }
        // The query gives income and expense of a pair as separate rows, and both land in one
        // total. Income of 300 from 2 records followed by expense of 120 from 3 leaves GELIR_TUTAR
        // 300, GIDER_TUTAR 120, COUNT 5 and BAKIYE 180.
        db::Field& yan = F(Toplam_T, F(IBQuery1, "TUTAR_TURU").asString() == QLatin1String("1") ? "GIDER_TUTAR" : "GELIR_TUTAR");
        yan.setValue(yan.asFloat() + tutar);
        // Both directions are added without a sign, so the example above would give 420 here for a
        // foreign currency.
        if (!yerelSatir) F(Toplam_T, "DVZ_TUTARI").setValue(F(Toplam_T, "DVZ_TUTARI").asFloat() + tutar);
        F(Toplam_T, "COUNT").setValue(F(Toplam_T, "COUNT").asInteger() + F(IBQuery1, "SAYI").asInteger());
        const double gelir = F(Toplam_T, "GELIR_TUTAR").asFloat(), gider = F(Toplam_T, "GIDER_TUTAR").asFloat();
        // The balance carries no sign; its direction is in BTR, worked out from income and expense
        // in that argument order. Both are computed again on each pass, so the last query row of a
        // pair leaves the final values.
        F(Toplam_T, "BAKIYE").setValue(std::fabs(gelir - gider));
        if (ZtGenel1)
            F(Toplam_T, "BTR").setValue(ZtGenel1->BorcAlacakHesapla(TZtGenelCmp::SayiYuvarla(gelir, KpbHassasiyeti),
                                                                    TZtGenelCmp::SayiYuvarla(gider, KpbHassasiyeti),
                                                                    KpbHassasiyeti));
        Toplam_T.post();
    }
    IBQuery1.close();
    // The search loop and the appends leave the cursor anywhere, so the grid is put back on its
    // first row.
    Toplam_T.first();
}

// Goes through ZtGenel1, the object that also supplies the special field conditions in ListeSql;
// without it there is nothing to do here.
void TF_NakHarcamaF::TemizleEk() {
    if (ZtGenel1) ZtGenel1->FFormTemizle(this, {});
}

// Opens the trip and not the expense record, which is why the constructor relabels the action. The
// list query is passed because its current row carries the trip's columns.
void TF_NakHarcamaF::KartAcIslem() { nakliyef::sevkAc(*this, HarcamaAra_Q); }

// Oge is handed on unchanged; the print action, shared by F4 and the toolbar button, passes 1.
void TF_NakHarcamaF::ListeYazdir(int Oge) {
    nakliyef::zrpYazdir(QStringLiteral("NakHarListe.ini"), QStringLiteral("NakHarListe.zrp"), Oge);
}
