/*
 * Lists the exchange rates of DOVIZHR under the chosen filters, with lowest, highest and average
 * rates per currency, and can draw one currency as a chart. FiltreUygula runs the same conditions
 * twice, first grouped into Alt_T and then as the list itself in D_Genel->DovizHr_Ds. That query
 * is shared with other currency forms, so done puts back the unfiltered statement when the list
 * closes. GrafikExecute filters again first, then hands the open query to TgrafikF, which copies
 * the points it needs.
 */
#include "finance/forms/F_KurAraU.h"

#include "core/general/ZtGenel.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"
#include "platform/AppException.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>

using finans::F;
using finans::T;

TF_KurAraF* F_KurAraF = nullptr;

namespace {
// The order is binding: FiltreUygula stores result column i + 1 in the field at index i, so this
// list and the SELECT there must change together.
const char* const kAlanlar[] = {"ALIS_UCUZ", "ALIS_PAHALI", "SATIS_UCUZ", "SATIS_PAHALI", "ORT_ALIS", "ORT_SATIS"};
}

// Walks Kurlar from its first row to its end and keeps only copied values, so the cursor stands
// past the last row afterwards. The rows are expected to be of one currency, since only one buying
// and one selling line are drawn.
TgrafikF::TgrafikF(db::DataSet& Kurlar, const QString& Baslik, QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("grafikF"));
    if (ZtGenel1 && ZtGenel1->MainForm) setWindowTitle(ZtGenel1->MainForm->windowTitle());
    resize(800, 500);
    auto* chart = new QChart;
    chart->setTitle(Baslik);
    auto* alis = new QLineSeries(chart);
    alis->setName(T("Alış"));
    alis->setColor(Qt::red);
    auto* satis = new QLineSeries(chart);
    satis->setName(T("Satış"));
    satis->setColor(Qt::green);
    // in ascending date order
    std::vector<std::tuple<QDate, double, double>> noktalar;
    for (Kurlar.first(); !Kurlar.eof(); Kurlar.next())
        noktalar.emplace_back(F(Kurlar, "TARIH").asDate(), F(Kurlar, "ALIS").asFloat(), F(Kurlar, "SATIS").asFloat());
    // The list may be sorted by anything, while the lines need rising dates. The stable sort
    // leaves several rates of one day in their list order.
    std::stable_sort(noktalar.begin(), noktalar.end(),
                     [](const auto& a, const auto& b) { return std::get<0>(a) < std::get<0>(b); });
    for (const auto& [t, a, s] : noktalar) {
        // QDateTimeAxis counts in milliseconds since the epoch. The start of the day is used, so
        // the time of a rate is not shown and rates of one day share the same x.
        const qreal x = qreal(t.startOfDay().toMSecsSinceEpoch());
        alis->append(x, a);
        satis->append(x, s);
    }
    // Series and axes must both belong to the chart before attachAxis can link them; the chart
    // then owns them, and the view created below owns the chart.
    chart->addSeries(alis);
    chart->addSeries(satis);
    auto* x = new QDateTimeAxis(chart);
    x->setFormat(QStringLiteral("dd.MM.yyyy"));
    auto* y = new QValueAxis(chart);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QLineSeries* s : {alis, satis}) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    chart->legend()->setReverseMarkers(true);
    Chart1 = finansform::adli(new QChartView(chart, this), "Chart1");
    auto* l = new QVBoxLayout(this);
    l->addWidget(Chart1);
    Kapat = finansform::eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    FormKonumAyarla(this);
}

// D_Genel must exist already, as its database and its rate query are bound in the initialiser
// list. FormHazirla comes after the controls, grids and actions have been set up.
TF_KurAraF::TF_KurAraF(QWidget* owner)
    : TListeFormF(QStringLiteral("F_KurAraF"), Aile::SiralamaSekmesi, owner), IBQuery1(D_Genel->Lumora_DB),
      Alt_S(&Alt_T), DovizHr_S(&D_Genel->DovizHr_Ds) {
    F_KurAraF = this;
    ZTFormHeader1->SetTitle(T("Döviz Kurları"));
    IBQuery1.name = QStringLiteral("IBQuery1");
    Alt_T.name = QStringLiteral("Alt_T");
    Alt_T.addField(QStringLiteral("HESAP"), db::FieldType::String, 4);
    // One Float column per name in kAlanlar; GosterIlk later gives these columns the display
    // format for rates.
    for (const char* a : kAlanlar) Alt_T.addField(QString::fromLatin1(a), db::FieldType::Float);
    KayitBilgisiVar = true;
    ListeSorgusuAta(&D_Genel->DovizHr_Ds);
    ToplamTablosu = &Alt_T;
    AnaTablolar = {QStringLiteral("DOVIZHR")};
    AlanSql = QStringLiteral("SELECT * FROM DOVIZHR");
    SayimTablosu = QStringLiteral("DOVIZHR");
    SayimAnahtari = QStringLiteral("BLDHKODU");

    QWidget* f1 = Sekme("TabSheet1", "Filtreleme");
    EditBDHKODU1 = SayiEdit(f1, "EditBDHKODU1", 10);
    EditBDHKODU2 = SayiEdit(f1, "EditBDHKODU2", 10);
    Satir(f1, "B.D.H.Kodu", EditBDHKODU1, EditBDHKODU2);
    ComboDOVIZ = ComboYap(f1, "ComboDOVIZ");
    Satir(f1, "Döviz Birimi", ComboDOVIZ);
    EditOZELKOD = MetinEdit(f1, "EditOZELKOD");
    Satir(f1, "Özel Kod", EditOZELKOD);
    QWidget* f2 = Sekme("TabSheet2", "Aralıklar");
    DateEdit1 = TarihEdit(f2, "DateEdit1");
    DateEdit2 = TarihEdit(f2, "DateEdit2");
    AralikKutusu(f2, "GroupTARIH", " İşlem Tarihi ", DateEdit1, DateEdit2);
    RxCalcALIS1 = TutarEdit(f2, "RxCalcALIS1", false);
    RxCalcALIS2 = TutarEdit(f2, "RxCalcALIS2", false);
    AralikKutusu(f2, "GroupALIS", " Alış Kuru ", RxCalcALIS1, RxCalcALIS2);
    RxCalcSATIS1 = TutarEdit(f2, "RxCalcSATIS1", false);
    RxCalcSATIS2 = TutarEdit(f2, "RxCalcSATIS2", false);
    AralikKutusu(f2, "GroupSATIS", " Satış Kuru ", RxCalcSATIS1, RxCalcSATIS2);

    ZTRXDBGrid1->SetDataSource(&DovizHr_S);
    Kolonlar(ZTRXDBGrid1, {{"KAYDEDEN", "Kaydeden"}, {"DUZENLEYEN", "Düzenleyen"}, {"ONAY_KODU", "Onay Kodu"},
                           {"SIMGE", "Döviz"},       {"TARIH", "İşlem Tarihi"},  {"SAAT", "Saati"},
                           {"ALIS", "Alış Kuru"},    {"SATIS", "Satış Kuru"},    {"OZEL_KODU", "Özel Kodu"},
                           {"ACIKLAMA", "Açıklama"}, {"BLDHKODU", "BDH.Kodu"}});
    ZTRXDBGrid2 = finansform::adli(new TZTRXDBGrid(Splitter1), "ZTRXDBGrid2");
    ZTRXDBGrid2->SetReadOnly(true);
    ZTRXDBGrid2->SetDataSource(&Alt_S);
    Kolonlar(ZTRXDBGrid2, {{"HESAP", "Hesap"},           {"ALIS_UCUZ", "En Ucuz Alış"},   {"ALIS_PAHALI", "En Pahalı Alış"},
                           {"SATIS_UCUZ", "En Ucuz Satış"}, {"SATIS_PAHALI", "En Pahalı Satış"},
                           {"ORT_ALIS", "Ortalama Alış"},  {"ORT_SATIS", "Ortalama Satış"}});
    Splitter1->addWidget(ZTRXDBGrid2);

    KartAc->setVisible(false);
    HarAc = eylem("HarAc", "Dvz.Hrk.Aç", QKeySequence(Qt::Key_F8), [this] { HarAcExecute(); });
    Grafik = eylem("Grafik", "Kurları grafiksel olarak göster", QKeySequence(Qt::CTRL | Qt::Key_G),
                   [this] { GrafikExecute(); });
    // This list opens the rate entry instead of the usual card, so the double click is moved from
    // KartAc to HarAc; without the disconnect it would trigger both.
    disconnect(ZTRXDBGrid1, &QAbstractItemView::doubleClicked, KartAc, &QAction::trigger);
    connect(ZTRXDBGrid1, &QAbstractItemView::doubleClicked, HarAc, &QAction::trigger);
    SpeedKrtAc->setDefaultAction(HarAc);
    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("HarAc"),
                  QStringLiteral("Grafik"), QStringLiteral("Yaz"), QStringLiteral("OzelRapor"), QStringLiteral("Onay"),
                  QStringLiteral("Kapat")});
    // The action depends on whether a rate entry function has been registered in doviz::formlar(),
    // checked when the condition is evaluated.
    EylemKosullari[HarAc] = [] { return bool(doviz::formlar().KurGiris); };
    EylemKosullari[Yaz] = [] { return anamenu::Kayitli(QStringLiteral("TOzelRaporF")); };
    // the main window's shared layout menu on this list's choice file
    finansform::yazdirmaDugmesi(SpeedYazdirOzel, nullptr);
    FormHazirla();
    finansform::ozelRaporKosulu(*this);
}

TF_KurAraF::~TF_KurAraF() {
    // Comes before the members die: Alt_T and the data sources go right after this body, the child
    // grids only with the QWidget base.
    GridleriBirak();
    if (F_KurAraF == this) F_KurAraF = nullptr;
    KurListesiAcik = false;
}

void TF_KurAraF::GosterIlk() {
    KurListesiAcik = true;
    FormGecisIstendi = false;
    // Rates have a precision of their own, so the four range boxes take KurHassasiyeti and its
    // format instead of that for amounts.
    TZtGenelCmp::JvCalcHassAyarla({RxCalcALIS1, RxCalcALIS2, RxCalcSATIS1, RxCalcSATIS2}, KurHassasiyeti,
                                  KurDisplayFormat);
    for (const char* a : kAlanlar) F(Alt_T, a).displayFormat = KurDisplayFormat;
    ComboDovizAktarBos(*ComboDOVIZ);
    // Closes the rows that other forms may have left in the shared query, so the list starts empty
    // until a filter runs.
    D_Genel->DovizHr_Ds.close();
    EylemleriAyarla();
}

void TF_KurAraF::TemizleEk() {
    // The box can be missing, hence the null check; where it exists, clearing the form ticks it.
    if (CheckBoxONAY) CheckBoxONAY->setChecked(true);
}

// Puts the conditions into K and returns the statement unsorted, because FiltreUygula derives the
// grouped query from it before adding a sort. The WHERE on the key lets each condition line begin
// with AND.
QStringList TF_KurAraF::ListeSql(liste::TKosullar& K) {
    K.KodAraligi(QStringLiteral("BLDHKODU"), EditBDHKODU1->text(), EditBDHKODU2->text());
    K.BaslarIle(QStringLiteral("OZEL_KODU"), EditOZELKOD->text());
    K.Combo(QStringLiteral("SIMGE"), ComboDOVIZ->currentText().trimmed());
    K.TarihAraligi(QStringLiteral("TARIH"), DateEdit1->Date(), DateEdit2->Date());
    K.TutarAraligi(QStringLiteral("ALIS"), RxCalcALIS1->Value(), RxCalcALIS2->Value());
    K.TutarAraligi(QStringLiteral("SATIS"), RxCalcSATIS1->Value(), RxCalcSATIS2->Value());
    KayitBilgiKosullari(K);
    QStringList sql{QStringLiteral("SELECT * FROM DOVIZHR"), QStringLiteral("WHERE BLDHKODU >0")};
    sql << K.Satirlar();
    return sql;
}

void TF_KurAraF::FiltreUygula() {
    liste::TKosullar k;
    QStringList sql = ListeSql(k);
    // the statistics over the same statement, before its sort
    IBQuery1.close();
    // Groups by the first column, SIMGE, for one row per currency; rates pass through SAYIYUVARLA
    // with KurHassasiyeti before averaging. Buying rates of 30, 31 and 35 give 30 as lowest, 35 as
    // highest and 32 as average. The single arg call fills both %1 marks.
    IBQuery1.setSql(liste::TuretilmisSql(
        sql,
        QStringLiteral("SELECT SIMGE,MIN(ALIS) A1,MAX(ALIS) A2,MIN(SATIS) S1,MAX(SATIS) S2,"
                       "AVG(SAYIYUVARLA(ALIS,%1,0)) OA,AVG(SAYIYUVARLA(SATIS,%1,0)) OS FROM DOVIZHR")
            .arg(KurHassasiyeti),
        {QStringLiteral("GROUP BY 1")}));
    // The grouped statement carries the same conditions as the list, so the same k supplies the
    // values of both.
    k.Bagla(IBQuery1);
    if (!IBQuery1.transaction().active()) IBQuery1.transaction().start();
    IBQuery1.open();
    if (!Alt_T.active()) Alt_T.open();
    Alt_T.emptyDataSet();
    for (; !IBQuery1.eof(); IBQuery1.next()) {
        Alt_T.append();
        F(Alt_T, "HESAP").setValue(IBQuery1.field(0).asString().trimmed());
        // Column 0 is the currency, so the six figures start at column 1.
        for (int i = 0; i < 6; ++i) F(Alt_T, kAlanlar[i]).setValue(IBQuery1.field(i + 1).asFloat());
        Alt_T.post();
    }
    IBQuery1.close();
    Alt_T.first();
    // Added only now, since a sort by list columns would not fit the grouped query above.
    const QString sira = SiralamaSatiri();
    if (!sira.isEmpty()) sql << sira;
    TZtAdQuery& q = D_Genel->DovizHr_Ds;
    q.setSql(sql);
    k.Bagla(q);
    q.open();
}

// Opens the rate entry for the current row. When FormGecisi returns true, this list closes and the
// entry form carries on; otherwise the list stays and asks whether to filter again, as rates may
// have changed.
void TF_KurAraF::HarAcExecute() {
    if (!HarAc->isEnabled()) return;
    if (!KayitVar()) {
        finans::Kutu(T("Listelenmiş kayıt bulunamadı."), "Dikkat", finans::mbUyari);
        return;
    }
    KurGirisYeniKayit = false;
    // the rate entry beneath this list goes on with the current row
    if (doviz::FormGecisi(52, 53, [] {
            KurGirisYeniKayit = false;
            doviz::KurGirisAc({});
        })) {
        close();
        return;
    }
    YenidenFiltreleSor();
}

// Insists on a currency because rates of several would run together in one line. Filtering again
// makes the chart follow the boxes as they are now, not as they were at the last run.
void TF_KurAraF::GrafikExecute() {
    if (ComboDOVIZ->currentText().trimmed().isEmpty()) {
        // The box lies on the first page, which has to be in front before the box can take the
        // focus.
        PageControl1->setCurrentIndex(0);
        ComboDOVIZ->setFocus();
        finans::Kutu(T("Döviz birimini belirlemelisiniz."), "Dikkat", finans::mbUyari);
        return;
    }
    FiltreleExecute();
    if (!KayitVar()) {
        finans::Kutu(T("Hiç hareket yok. Grafik çizilemez."), "Dikkat", finans::mbUyari);
        return;
    }
    TZtAdQuery& q = D_Genel->DovizHr_Ds;
    q.first();
    // Reads the currency name from the first row, which exists because KayitVar was checked above.
    const QString baslik = F(q, "DOVIZ").asString() + T(" Kur Grafiği");
    TgrafikF g(q, baslik, this);
    g.exec();
}

// The base class finishes closing first; only then is the shared query replaced, so the other
// currency forms do not go on with this list's filtered rows.
void TF_KurAraF::done(int r) {
    KurListesiAcik = false;
    TListeFormF::done(r);
    // every rate again for the other currency forms
    TZtAdQuery& q = D_Genel->DovizHr_Ds;
    q.close();
    q.setSql(QStringLiteral("SELECT * FROM DOVIZHR"));
    platform::runAtBoundary([&q] {
        q.open();
        return true;
    });
}

// Offers the statistics table and the shared rate query by name, and null for any other name.
db::DataSet* TF_KurAraF::VeriBul(const QString& Bilesen) {
    if (Bilesen == Alt_T.name) return &Alt_T;
    if (Bilesen == QLatin1String("DovizHr_Ds")) return &D_Genel->DovizHr_Ds;
    return nullptr;
}
