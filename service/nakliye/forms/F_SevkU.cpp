/*
 * Lists the trips of NAK_SEVK that match the filter tabs and shows their totals below the grid. A
 * filter run goes through FiltreUygula: ListeSql turns the controls into statement text plus a
 * condition set, the list query opens with them, and altToplamAl derives its grouped statement
 * from the same pair, so list and totals cover the same trips. Toplam_T first collects one row per
 * tonnage unit; genelToplam then appends the general row by summing what is already there, so the
 * order matters. The constructor builds the controls, columns and actions that the other methods
 * read.
 */
#include "service/nakliye/forms/F_SevkU.h"

#include "accessories/ZTOzelAlan.h"
#include "core/general/ZtGenel.h"
#include "finance/FinansOrtak.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeSorgu.h"
#include "service/nakliye/D_NakliyeU.h"
#include "service/nakliye/forms/NakliyeOzelAlan.h"
#include "service/nakliye/forms/SevkListeOrtak.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtBtnEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using finans::T;

namespace {

db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }

// The per-trip sums over its expense rows.
const QString kYakit = QStringLiteral("(SELECT COALESCE(SUM(NAK_HARCAMA.ALINAN_YAKIT),0) ALINAN_YAKIT FROM NAK_HARCAMA "
                                      "WHERE NAK_HARCAMA.BLNK_SVKODU=NAK_SEVK.BLNK_SVKODU)");
// TUTAR_TURU '1' marks an expense row and '0' an income row. These subselects refer to
// NAK_SEVK.BLNK_SVKODU of the outer statement, so they work only inside a select from NAK_SEVK
// under that name. COALESCE makes a trip without matching rows count as 0 instead of NULL.
const QString kGider = QStringLiteral("(SELECT COALESCE(SUM(NAK_HARCAMA.TUTAR),0) GIDER FROM NAK_HARCAMA WHERE "
                                      "NAK_HARCAMA.TUTAR_TURU='1' AND NAK_HARCAMA.BLNK_SVKODU=NAK_SEVK.BLNK_SVKODU)");
const QString kGelir = QStringLiteral("(SELECT COALESCE(SUM(NAK_HARCAMA.TUTAR),0) GELIR FROM NAK_HARCAMA WHERE "
                                      "NAK_HARCAMA.TUTAR_TURU='0' AND NAK_HARCAMA.BLNK_SVKODU=NAK_SEVK.BLNK_SVKODU)");
// Litres per 100 km; NULL for a trip without kilometres driven.
const QString kMazot = QStringLiteral("(%1 / NULLIF(NAK_SEVK.DONUS_KM-NAK_SEVK.CIKIS_KM,0)*100)").arg(kYakit);

// Adds Deger to a ", " separated text unless it already occurs in it.
QString virgulleAyir(const QString& Metin, const QString& Deger) {
    // A driver name built from two empty parts is just the joining space. The trim drops it, so a
    // trip without a driver leaves no blank entry or stray comma.
    if (Deger.trimmed().isEmpty() || Metin.contains(Deger)) return Metin;
    return Metin.isEmpty() ? Deger : Metin + QStringLiteral(", ") + Deger;
}

// Litres per 100 km of a totals row from its own sums (kept when either is not above 0).
void mazotYaz(db::DataSet& d) {
    // Uses the summed litres and kilometres, not an average of the trips' own percentages: 120
    // litres over 400 km gives 30. Without kilometres the field is left alone, which also avoids a
    // division by zero.
    const double yakit = F(d, "ALINAN_YAKIT").asFloat(), km = F(d, "YAPILAN_KM").asFloat();
    if (yakit > 0 && km > 0) F(d, "MAZOT_YUZDESI").setValue(double(TZtGenelCmp::SayiYuvarla(yakit / km * 100, 2)));
}

// The columns that altToplamAl and genelToplam add up. Each name must exist both in Toplam_T and
// in the grouped statement. MAZOT_YUZDESI is absent because a ratio cannot be summed; mazotYaz
// derives it afterwards.
const char* const kToplamlar[] = {"TONAJ", "NAKLIYE_UCRET", "ALINAN_YAKIT", "GELIR", "GIDER", "YAPILAN_KM"};

} // namespace

TF_SevkF::TF_SevkF(QWidget* owner)
    : TListeFormF(QStringLiteral("F_SevkF"), Aile::RadyoSiralama, owner), SevkAra_Q(D_Genel->Lumora_DB),
      IBQuery1(D_Genel->Lumora_DB), SevkAra_S(&SevkAra_Q), Toplam_S(&Toplam_T) {
    ZTFormHeader1->SetTitle(T("Eski Sevk Kayıtları"));
    SevkAra_Q.name = QStringLiteral("SevkAra_Q");
    IBQuery1.name = QStringLiteral("IBQuery1");
    // The placeholders take litres, expense, income and consumption in that order. ListeSql
    // appends its own WHERE and sort lines to a copy, so this text must contain neither.
    SevkAra_Q_SQL = {QStringLiteral("select %1 ALINAN_YAKIT, %2 GIDER, %3 GELIR, (NAK_SEVK.DONUS_KM-NAK_SEVK.CIKIS_KM) "
                                    "YAPILAN_KM, %4 MAZOT_YUZDESI, NAK_SEVK.*,NAK_SOFOR.* from NAK_SEVK")
                         .arg(kYakit, kGider, kGelir, kMazot),
                     QStringLiteral("LEFT JOIN NAK_SOFOR ON (NAK_SOFOR.BLNK_SFKODU=NAK_SEVK.BLNK_SFKODU)")};
    // Calculated on the client from the joined driver's ADI and SOYADI; it is no database column,
    // so SQL conditions and sorting cannot name it.
    SevkAra_Q.addField(QStringLiteral("SOFOR_ADSOYAD_STR"), db::FieldType::String, 70, db::FieldKind::Calculated);
    SevkAra_Q.onCalcFields = [](db::DataSet& d) {
        F(d, "SOFOR_ADSOYAD_STR").setValue(finans::Metin(d, "ADI") + QLatin1Char(' ') + finans::Metin(d, "SOYADI"));
    };
    Toplam_T.addField(QStringLiteral("TONAJ_BIRIM"), db::FieldType::String, 20);
    for (const char* a : {"TONAJ", "NAKLIYE_UCRET", "ALINAN_YAKIT", "GELIR", "GIDER", "YAPILAN_KM", "MAZOT_YUZDESI"})
        Toplam_T.addField(QLatin1String(a), db::FieldType::Float);
    Toplam_T.addField(QStringLiteral("SOFOR"), db::FieldType::String, 500);
    Toplam_T.addField(QStringLiteral("PLAKA"), db::FieldType::String, 200);
    Toplam_T.onNewRecord = [](db::DataSet& d) {
        F(d, "NAKLIYE_UCRET").setValue(0.0);
        F(d, "TONAJ").setValue(0.0);
    };
    ListeSorgusuAta(&SevkAra_Q);
    ToplamTablosu = &Toplam_T;
    SayimTablosu = QStringLiteral("NAK_SEVK");
    SayimAnahtari = QStringLiteral("BLNK_SVKODU");
    KayitBilgisiVar = true;

    QWidget* f1 = Sekme("TabSheet1", "Filtre 1");
    QWidget* f2 = Sekme("TabSheet2", "Filtre 2");
    // The helper creates the controls on both tabs and keeps them in Sevk, which also supplies
    // their conditions and clears them. The members assigned below are only second pointers to the
    // same widgets.
    Sevk = nakliyef::sevkFiltreleri(*this, f1, f2, true);
    EditSVKODU1 = Sevk.SVKODU1;
    EditSVKODU2 = Sevk.SVKODU2;
    EditSEVKNO = Sevk.SEVKNO;
    EditSOFOR = Sevk.SOFOR;
    EditADI = Sevk.ADI;
    EditSOYADI = Sevk.SOYADI;
    EditPLAKA = Sevk.PLAKA;
    EditSILI = Sevk.SILI;
    MemoSADRES = qobject_cast<QPlainTextEdit*>(Sevk.SADRES);

    QWidget* ar = Sekme("TabSheet3", "Aralıklar");
    RxDateSEVK1 = TarihEdit(ar, "RxDateSEVK1");
    RxDateSEVK2 = TarihEdit(ar, "RxDateSEVK2");
    AralikKutusu(ar, "GroupBoxTARIH", " İşlem Tarihi ", RxDateSEVK1, RxDateSEVK2);
    RxDateCIKIS1 = TarihEdit(ar, "RxDateCIKIS1");
    RxDateCIKIS2 = TarihEdit(ar, "RxDateCIKIS2");
    AralikKutusu(ar, "GroupBoxCIKIS", " Çıkış Tarihi ", RxDateCIKIS1, RxDateCIKIS2);
    RxDateDONUS1 = TarihEdit(ar, "RxDateDONUS1");
    RxDateDONUS2 = TarihEdit(ar, "RxDateDONUS2");
    AralikKutusu(ar, "GroupBoxDONUS", " Dönüş Tarihi ", RxDateDONUS1, RxDateDONUS2);
    RxCalcNak1 = TutarEdit(ar, "RxCalcNak1", false);
    RxCalcNak2 = TutarEdit(ar, "RxCalcNak2", false);
    AralikKutusu(ar, "GroupBoxNAK", " Nakliye Ücreti ", RxCalcNak1, RxCalcNak2);
    RxCalcTon1 = TutarEdit(ar, "RxCalcTon1", false);
    RxCalcTon2 = TutarEdit(ar, "RxCalcTon2", false);
    AralikKutusu(ar, "GroupBoxTON", " Nakliye Tonajı", RxCalcTon1, RxCalcTon2);
    RxCalcMazot1 = TutarEdit(ar, "RxCalcMazot1", false);
    RxCalcMazot2 = TutarEdit(ar, "RxCalcMazot2", false);
    AralikKutusu(ar, "GroupBoxMAZOT", "Mazot Yüzdesi (%)", RxCalcMazot1, RxCalcMazot2)
        ->setToolTip(T("Alınan yakıt / yapılan km * 100"));
    // Affects only the totals grid: when it is off, FiltreUygula removes the unit rows and keeps
    // the general one.
    CheckGRUPLA = Kutu(ar, "CheckGRUPLA", "Alt toplamı tonaj birimine göre grupla", true);
    Satir(ar, "", CheckGRUPLA);

    QWidget* oz = Sekme("TabSheetOZEL", "Sevk Özel T.");
    ZTOzelAlan1 = new TZTOzelAlan(oz);
    ZTOzelAlan1->setObjectName(QStringLiteral("ZTOzelAlan1"));
    ZTOzelAlan1->OzelAlanTipi = aotFiltre;
    // A QWidget accepts only one layout, so the one the tab came with must go before the new one
    // is set.
    delete oz->layout();
    (new QVBoxLayout(oz))->addWidget(ZTOzelAlan1);

    ZTRXDBGrid1->SetDataSource(&SevkAra_S);
    Kolonlar(ZTRXDBGrid1,
             {{"TARIH", "Tarih"}, {"SEVK_NO", "Sevk No"}, {"TONAJ", "Tonaj"}, {"TONAJ_BIRIM", "Birim"},
              {"NAKLIYE_UCRET", "Nakl.Ücreti"}, {"SOFOR_ADSOYAD_STR", "Şoför Adı Soyadı"}, {"PLAKA", "Araç Plaka"},
              {"ALINAN_YAKIT", "Alınan Yakıt"}, {"GELIR", "Gelir Toplamı"}, {"GIDER", "Gider Toplamı"},
              {"CIKIS_TAR", "Çıkış Tarihi"}, {"CIKIS_KM", "Çıkış Km"}, {"DONUS_TAR", "Dönüş Tarihi"},
              {"DONUS_KM", "Dönüş Km"}, {"YAPILAN_KM", "Yapılan Km"}, {"MAZOT_YUZDESI", "Mazot Yüzdesi"},
              {"TESLIM_ALAN", "Teslim Alan"}, {"SEVK_ADR", "Sevk Adresi"}, {"SEVK_IL", "Sevk İli"},
              {"SEVK_ILCE", "Sevk İlçesi"}, {"SEVK_TEL", "Sevk Yeri Tel."}, {"TESLIM_EDEN", "Teslim Eden"},
              {"YUKLEME_ADR", "Yükleme Adresi"}, {"YUKLEME_IL", "Yükleme İli"}, {"YUKLEME_ILCE", "Yükleme İlçesi"},
              {"YUKLEME_TEL", "Yükleme Yer Tel."}, {"ACIKLAMA_1", "Açıklama-1"}, {"ACIKLAMA_2", "Açıklama-2"},
              {"ACIKLAMA_3", "Açıklama-3"}, {"BLNK_SVKODU", "Bil.Kodu"}, {"KAYDEDEN", "Kaydeden"},
              {"DUZENLEYEN", "Düzenleyen"}});
    ZTRXDBGrid1->installEventFilter(this);
    // A click on a column header sorts the list by that column; the call runs inside runAtBoundary
    // because it starts from a Qt signal.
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
    Kolonlar(ZTRXDBGrid2, {{"TONAJ_BIRIM", "Tonaj Birimi"}, {"TONAJ", "Tonaj"}, {"NAKLIYE_UCRET", "Nakliye Ücreti"},
                           {"ALINAN_YAKIT", "Alınan Yakıt"}, {"YAPILAN_KM", "Yapılan Km"},
                           {"MAZOT_YUZDESI", "Mazot Yüzdesi (%)"}, {"GIDER", "Gider Toplamı"},
                           {"GELIR", "Gelir Toplamı"}, {"SOFOR", "Şoför"}, {"PLAKA", "Plaka"}});
    Splitter1->addWidget(alt);

    actYazdir = eylem("actYazdir", "Yazdır", QKeySequence(Qt::Key_F4), [this] { SevkListeYazdir(1); });
    auto* yazdir = new QToolButton(ToolBar1);
    yazdir->setObjectName(QStringLiteral("SpeedSevkListe"));
    yazdir->setDefaultAction(actYazdir);
    // Inserted before the second action, so the button takes the second place. With fewer actions
    // value(1) is null and the button goes to the end.
    ToolBar1->insertWidget(ToolBar1->actions().value(1), yazdir);
    KartAc->setText(T("Sevki Aç"));
    OzelRapor->setText(T("Sevk Raporu"));
    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("Kartac"),
                  QStringLiteral("OzelRapor"), QStringLiteral("Kapat"), QStringLiteral("actYazdir")});
    FormHazirla();
    // the recorded-by tab without approval
    if (auto* fl = qobject_cast<QFormLayout*>(TabSheetYetkili->layout())) {
        fl->setRowVisible(ComboONAY, false);
        fl->setRowVisible(CheckBoxONAY, false);
    }
    // The group comes from the frame, so its pointer is cleared as well; otherwise it would dangle
    // after the delete.
    delete IQGrap6;
    IQGrap6 = nullptr;
    nakliyef::siralariKur(*this);
    // Opened last, after its fields have been defined above.
    Toplam_T.open();
}

// The grids are child widgets, which the QWidget base destroys only after this class's queries and
// data sources are gone. They are therefore released first, and the queries closed after that.
TF_SevkF::~TF_SevkF() {
    GridleriBirak();
    SevkAra_Q.close();
    IBQuery1.close();
}

void TF_SevkF::GosterIlk() {
    nakliyef::ozelAlanKur(*ZTOzelAlan1, &SevkAra_S, QStringLiteral("NAK_SEVK"),
                          {QStringLiteral("NAKSEVKLIST"), QStringLiteral("NAKSEVK")}, false);
    for (const char* a : {"NAKLIYE_UCRET", "GELIR", "GIDER"}) F(Toplam_T, a).displayFormat = KpbDisplayFormat;
    PageControl1->setCurrentIndex(0);
}

// Fills K and returns the text that belongs to it; the two must be used together. Each condition
// has to be in K before K.Satirlar() is read, and the sort lines come last as SQL requires.
QStringList TF_SevkF::ListeSql(liste::TKosullar& K) {
    Sevk.Kosullar(K);
    K.TarihAraligi(QStringLiteral("TARIH"), RxDateSEVK1->Date(), RxDateSEVK2->Date());
    K.TarihAraligi(QStringLiteral("CIKIS_TAR"), RxDateCIKIS1->Date(), RxDateCIKIS2->Date());
    K.TarihAraligi(QStringLiteral("DONUS_TAR"), RxDateDONUS1->Date(), RxDateDONUS2->Date());
    K.TutarAraligi(QStringLiteral("NAKLIYE_UCRET"), RxCalcNak1->Value(), RxCalcNak2->Value());
    K.TutarAraligi(QStringLiteral("TONAJ"), RxCalcTon1->Value(), RxCalcTon2->Value());
    // The whole expression is passed because a WHERE clause cannot name the select alias
    // MAZOT_YUZDESI. A trip without kilometres yields NULL, fails the comparison and so drops out
    // once a range is set.
    K.TutarAraligi(kMazot, RxCalcMazot1->Value(), RxCalcMazot2->Value());
    KayitBilgiKosullari(K);
    if (ZtGenel1) K.Sabit(ZtGenel1->FFormSQLKodAktar(nullptr, this, {}));
    QStringList sql = SevkAra_Q_SQL;
    // The fixed condition gives the statement its WHERE even when no filter is filled in, so the
    // lines from K can simply follow it.
    sql << QStringLiteral("WHERE NAK_SEVK.BLNK_SVKODU > 0") << K.Satirlar();
    sql << nakliyef::siraSatirlari(*this);
    return sql;
}

// Opens the list, then rebuilds the totals from the same statement and conditions. Changing the
// controls between the two steps has no effect, since both use the pair taken at the start.
void TF_SevkF::FiltreUygula() {
    liste::TKosullar kosul;
    const QStringList sql = ListeSql(kosul);
    nakliyef::listeAc(SevkAra_Q, sql, kosul);
    TutarBicimleri(SevkAra_Q, {"NAKLIYE_UCRET", "GIDER", "GELIR"}, {});
    altToplamAl(sql, kosul);
    genelToplam();
    // The general row was appended last, so deleting from the top until one row remains leaves
    // exactly that row. With units TON and KG there are three rows, and two are removed.
    if (!CheckGRUPLA->isChecked()) {
        Toplam_T.first();
        while (Toplam_T.recordCount() > 1) Toplam_T.remove();
    }
    Toplam_T.first();
}

// The statement groups by unit, driver and plate, so one unit can come back in several rows; the
// loop merges them into one row per unit. For TON with 10 from one driver and 15 from another, the
// row ends with 25 and both names. Values are added to what Toplam_T holds, so it has to be empty
// on entry.
void TF_SevkF::altToplamAl(const QStringList& Sql, const liste::TKosullar& K) {
    const QString ilk = QStringLiteral("SELECT TONAJ_BIRIM,SUM(TONAJ) TONAJ,SUM(SAYIYUVARLA(NAKLIYE_UCRET,%1,0)) "
                                       "NAKLIYE_UCRET,SUM(%2) ALINAN_YAKIT,SUM(%3) GIDER,SUM(%4) GELIR, "
                                       "NAK_SOFOR.ADI,NAK_SOFOR.SOYADI,NAK_SOFOR.PLAKA, SUM(DONUS_KM-CIKIS_KM) "
                                       "YAPILAN_KM  FROM NAK_SEVK")
                            .arg(KpbHassasiyeti)
                            .arg(kYakit, kGider, kGelir);
    liste::SorguAc(IBQuery1, liste::TuretilmisSql(Sql, ilk,
                                                  {QStringLiteral("GROUP BY TONAJ_BIRIM,NAK_SOFOR.ADI,NAK_SOFOR.SOYADI,"
                                                                  "NAK_SOFOR.PLAKA")}),
                   K);
    for (; !IBQuery1.eof(); IBQuery1.next()) {
        const QString birim = F(IBQuery1, "TONAJ_BIRIM").asString();
        bool var = false;
        // The break leaves the cursor on the matching unit, which is the row that edit() below
        // then opens.
        for (Toplam_T.first(); !Toplam_T.eof(); Toplam_T.next())
            if ((var = F(Toplam_T, "TONAJ_BIRIM").asString() == birim)) break;
        if (var) Toplam_T.edit();
        else {
            Toplam_T.append();
            F(Toplam_T, "TONAJ_BIRIM").setValue(birim);
        }
        for (const char* a : kToplamlar)
            F(Toplam_T, a).setValue(F(Toplam_T, a).asFloat() + F(IBQuery1, a).asFloat());
        const QString sofor = finans::Metin(IBQuery1, "ADI") + QLatin1Char(' ') + finans::Metin(IBQuery1, "SOYADI");
        F(Toplam_T, "SOFOR").setValue(virgulleAyir(F(Toplam_T, "SOFOR").asString(), sofor));
        F(Toplam_T, "PLAKA").setValue(virgulleAyir(F(Toplam_T, "PLAKA").asString(), finans::Metin(IBQuery1, "PLAKA")));
        // Recomputed after each merged row from the sums so far, so the last pass leaves the
        // figure for the whole unit.
        mazotYaz(Toplam_T);
        Toplam_T.post();
    }
    IBQuery1.close();
}

// Must run after altToplamAl and only once per filter run, because a general row already present
// would be summed as if it were a unit. With no unit rows it still appends one, with zero sums.
void TF_SevkF::genelToplam() {
    double toplam[std::size(kToplamlar)] = {};
    QString sofor, plaka;
    for (Toplam_T.first(); !Toplam_T.eof(); Toplam_T.next()) {
        for (size_t i = 0; i < std::size(kToplamlar); ++i) toplam[i] += F(Toplam_T, kToplamlar[i]).asFloat();
        // each unit's names one by one, so a driver of two units is named once
        for (const QString& a : F(Toplam_T, "SOFOR").asString().split(QStringLiteral(", "))) sofor = virgulleAyir(sofor, a);
        for (const QString& a : F(Toplam_T, "PLAKA").asString().split(QStringLiteral(", "))) plaka = virgulleAyir(plaka, a);
    }
    // Appended only after the loop has finished, so the new row does not enter its own sums.
    Toplam_T.append();
    F(Toplam_T, "TONAJ_BIRIM").setValue(QStringLiteral("Genel Toplam "));
    for (size_t i = 0; i < std::size(kToplamlar); ++i) F(Toplam_T, kToplamlar[i]).setValue(toplam[i]);
    F(Toplam_T, "SOFOR").setValue(sofor);
    F(Toplam_T, "PLAKA").setValue(plaka);
    mazotYaz(Toplam_T);
    Toplam_T.post();
}

void TF_SevkF::TemizleEk() {
    Sevk.Temizle();
    if (ZtGenel1) ZtGenel1->FFormTemizle(this, {});
}

void TF_SevkF::KartAcIslem() { nakliyef::sevkAc(*this, SevkAra_Q); }

void TF_SevkF::SevkListeYazdir(int Oge) {
    nakliyef::zrpYazdir(QStringLiteral("SevkListe.ini"), QStringLiteral("SevkListe.zrp"), Oge);
}

bool TF_SevkF::eventFilter(QObject* o, QEvent* e) {
    // Enter in the grid opens the trip; in a filter control it filters (the frame)
    if (o == ZTRXDBGrid1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Handled here and reported as consumed, so the grid does not also react to the key. Enter
        // with a modifier goes on to the frame.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
            KartAc->trigger();
            return true;
        }
    }
    return TListeFormF::eventFilter(o, e);
}
