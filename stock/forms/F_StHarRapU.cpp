/*
 * Builds the stock movement list and the per-money totals beneath it. The constructor lays out the
 * filter tabs, both grids and the actions; GosterIlk then reads the mode and adapts the form to
 * it. On a filter run, FiltreUygula has ListeSql turn the edits into statement lines plus a set of
 * values, opens the list query with them, and passes the unsorted lines and the same values to
 * ToplamAl, so list and totals rest on the same conditions. The list query and the card and
 * movement data sets belong to D_Stok; KartAcIslem positions those two before handing over to the
 * entry form.
 */
#include "stock/forms/F_StHarRapU.h"

#include "accounts/D_CariU.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "stock/D_StokU.h"
#include "stock/forms/K_StokHrU.h"
#include "stock/forms/StokCombo.h"
#include "stock/forms/StokFormOrtak.h"
#include "stock/forms/StokRaporFiltre.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {
// Captions are Turkish source text read as UTF-8. They go through ZtGenel1's translation when that
// object exists and are used as written otherwise, so a caption can be built either way.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
// Returns a reference, so use it for columns that are known to be there. Where a column may be
// absent, FiltreUygula calls findField and tests the pointer instead.
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
constexpr ztcolor::TColor kOlive = static_cast<ztcolor::TColor>(0x008080);

} // namespace

// StokHr_Ara_Ds is a reference to the query in D_Stok, so D_Stok has to exist before this form is
// built and has to outlive it. Alt_T and Alt_S are the form's own.
TF_StHarRapF::TF_StHarRapF(QWidget* owner)
    : TListeFormF(QStringLiteral("F_StHarRapF"), Aile::SiralamaSekmesi, owner), StokHr_Ara_Ds(D_Stok->StokHr_Ara_Ds),
      Alt_S(&Alt_T) {
    ZTFormHeader1->SetTitle(T("Stok Hareket Raporu"));
    Alt_T.name = QStringLiteral("Alt_T");
    Alt_T.addField(QStringLiteral("HESAP"), db::FieldType::String, 4);
    for (const char* a : {"MIK_GIREN", "MIK_CIKAN", "MIK_KALAN", "TUTAR_GIREN", "TUTAR_CIKAN"})
        Alt_T.addField(QLatin1String(a), db::FieldType::Float);
    // The amounts are kept a second time as text because rows of one column need different
    // formats: the local row is written with KpbDisplayFormat, a currency row with
    // DvzDisplayFormat, and a numeric field has one display format for all its rows.
    Alt_T.addField(QStringLiteral("TUTAR_GIREN_STR"), db::FieldType::String, 25);
    Alt_T.addField(QStringLiteral("TUTAR_CIKAN_STR"), db::FieldType::String, 25);
    // The frame works on the list query and the totals table through these settings, so they are
    // made before FormHazirla runs.
    ListeSorgusuAta(&StokHr_Ara_Ds);
    ToplamTablosu = &Alt_T;
    AnaTablolar = {QStringLiteral("STOKHR")};
    AlanSql = QStringLiteral("SELECT * FROM STOKHR");
    SayimTablosu = QStringLiteral("STOKHR");
    SayimAnahtari = QStringLiteral("BLSHKODU");
    KayitBilgisiVar = true;
    AramaEkSart = QString();

    QWidget* f1 = Sekme("TabSheet1", "Filtre 1");
    EditBLSTKODU1 = SayiEdit(f1, "EditBLSTKODU1");
    EditBLSTKODU2 = SayiEdit(f1, "EditBLSTKODU2");
    Satir(f1, "Bil.St.Kodu", EditBLSTKODU1, EditBLSTKODU2);
    EditSTOKKODU1 = MetinEdit(f1, "EditSTOKKODU1");
    EditSTOKKODU2 = MetinEdit(f1, "EditSTOKKODU2");
    // The two search buttons differ by the number they pass: 1 fills both ends of the code range,
    // 2 the upper end alone.
    Satir(f1, "Stok Kodu", AramaliEdit(f1, EditSTOKKODU1, "SpeedButton1", "Stok bul (F6)", [this] { StokAraExecute(1); }),
          AramaliEdit(f1, EditSTOKKODU2, "SpeedButton2", "Stok bul (F6)", [this] { StokAraExecute(2); }), "arası");
    EditBARKODU = MetinEdit(f1, "EditBARKODU");
    EditBARKODU->setMaxLength(30);
    Satir(f1, "Barkodu", EditBARKODU);
    EditCINSI = MetinEdit(f1, "EditCINSI");
    Satir(f1, "Stok Adı", EditCINSI);
    ComboGRUBU = ComboYap(f1, "ComboGRUBU");
    Satir(f1, "Grup Adı", ComboGRUBU);
    ComboALTGRUP = ComboYap(f1, "ComboALTGRUP");
    Satir(f1, "Alt Grubu", ComboALTGRUP);
    AltGrupBagla(ComboGRUBU, ComboALTGRUP, true);
    EditSTOZELKOD = MetinEdit(f1, "EditSTOZELKOD");
    Satir(f1, "Özel Kodu", EditSTOZELKOD);
    EditBIRIMI = MetinEdit(f1, "EditBIRIMI");
    Satir(f1, "Birimi", EditBIRIMI);

    QWidget* f2 = Sekme("TabSheet2", "Filtre 2");
    CheckDEVIR = Kutu(f2, "CheckDEVIR", "Devir Hareketleri", false);
    Satir(f2, "", CheckDEVIR);
    // ListeSql reads this choice by index, so the order of the captions matters: 0 asks for
    // returns, 1 for non-returns, and 2, the starting value, adds no condition.
    RadioIADE = Radyo(f2, "RadioIADE", "İade", {T("Evet"), T("Hayır"), T("Tümü")}, 2);
    Satir(f2, "", RadioIADE);
    EditBLSHKODU1 = SayiEdit(f2, "EditBLSHKODU1");
    EditBLSHKODU2 = SayiEdit(f2, "EditBLSHKODU2");
    Satir(f2, "Bil.StH.Kodu", EditBLSHKODU1, EditBLSHKODU2);
    EditOZELKODU = MetinEdit(f2, "EditOZELKODU");
    Satir(f2, "Özel Kodu", EditOZELKODU);
    EditEVRAKNO = MetinEdit(f2, "EditEVRAKNO");
    EditEVRAKNO->setMaxLength(20);
    Satir(f2, "Evrak No", EditEVRAKNO);
    ComboISTURU = ComboYap(f2, "ComboISTURU");
    // ListeSql compares the chosen text with T("Giriş") and T("Çıkış"), not the index, so these
    // items must come from the same strings. The blank entry matches neither and leaves both
    // directions in.
    ComboISTURU->addItems({QStringLiteral(" "), T("Çıkış"), T("Giriş")});
    Satir(f2, "İşlemin Türü", ComboISTURU);
    ComboDOVIZ = ComboYap(f2, "ComboDOVIZ");
    Satir(f2, "Döviz Brm.", ComboDOVIZ);
    ComboDEPO = ComboYap(f2, "ComboDEPO");
    Satir(f2, "Depo Adı", ComboDEPO);
    EditCARIKODU = MetinEdit(f2, "EditCARIKODU");
    EditCARIKODU->setMaxLength(30);
    Satir(f2, "Cari Kodu", AramaliEdit(f2, EditCARIKODU, "SpeedButton3", "Cari kodu bul (F5)", [this] { AramaExecute(); }));
    EditUNVAN = MetinEdit(f2, "EditUNVAN");
    Satir(f2, "Ünvanı ", EditUNVAN);
    EditCROZELKODU = MetinEdit(f2, "EditCROZELKODU");
    Satir(f2, "Özel Kodu", EditCROZELKODU);

    QWidget* ar = Sekme("TabSheet3", "Aralıklar");
    RxCalcMIK1 = TutarEdit(ar, "RxCalcMIK1", false);
    RxCalcMIK2 = TutarEdit(ar, "RxCalcMIK2", false);
    RxCalcFIYAT1 = TutarEdit(ar, "RxCalcFIYAT1", false);
    RxCalcFIYAT2 = TutarEdit(ar, "RxCalcFIYAT2", false);
    RxCalcKPB1 = TutarEdit(ar, "RxCalcKPB1", false);
    RxCalcKPB2 = TutarEdit(ar, "RxCalcKPB2", false);
    RxCalcDVZ1 = TutarEdit(ar, "RxCalcDVZ1", true);
    RxCalcDVZ2 = TutarEdit(ar, "RxCalcDVZ2", true);
    // the quantity and price edits take their own precisions at show
    for (TJvCalcEdit* t : {RxCalcMIK1, RxCalcMIK2, RxCalcFIYAT1, RxCalcFIYAT2}) Tutarlar.removeAll(t);
    AralikKutusu(ar, "GroupBoxMIK", "Miktar", RxCalcMIK1, RxCalcMIK2);
    AralikKutusu(ar, "GroupBoxFIYAT", "KPB İşlem Fiyatı", RxCalcFIYAT1, RxCalcFIYAT2);
    AralikKutusu(ar, "GroupBoxKPB", "KPB İşlem Tutarı", RxCalcKPB1, RxCalcKPB2);
    // The box is kept in a variable because the whole currency range, frame and edits together,
    // joins the currency controls below.
    QWidget* dvz = AralikKutusu(ar, "GroupBoxDVZ", "Döviz İşlem Tutarı", RxCalcDVZ1, RxCalcDVZ2);
    DateTARIHI1 = TarihEdit(ar, "DateTARIHI1");
    DateTARIHI2 = TarihEdit(ar, "DateTARIHI2");
    AralikKutusu(ar, "GroupBoxTARIH", "İşlem Aralığı", DateTARIHI1, DateTARIHI2);
    CheckTOPLAM = new QCheckBox(T("KPB ve Döviz hareketleri toplamlarını ayır"), ar);
    CheckTOPLAM->setObjectName(QStringLiteral("CheckTOPLAM"));
    Satir(ar, "", CheckTOPLAM);

    QWidget* sr = Sekme("TabSheet4", "Sıralama");
    RadioKPBDVZ = new TRadyoGrubu(sr);
    RadioKPBDVZ->setObjectName(QStringLiteral("RadioKPBDVZ"));
    RadioKPBDVZ->setTitle(T("Hareketin Türüne Göre Seç"));
    RadioKPBDVZ->SetItems({T("Tüm Hareketler"), T("KPB Hareketleri"), T("Döviz Hareketleri")});
    RadioKPBDVZ->SetItemIndex(0);
    Satir(sr, "", RadioKPBDVZ);
    // Changing the movement kind filters at once. The starting index is set before this
    // connection, so building the form cannot start a run; code that sets the index later has to
    // block the signal if it does not want one.
    connect(RadioKPBDVZ, &TRadyoGrubu::IndexDegisti, this, [this](int) { Filtrele->trigger(); });
    // Controls that have a meaning only when currencies are in use are gathered in one list for
    // the frame. A new currency filter belongs here too.
    DovizKontrolleri << RadioKPBDVZ << dvz << CheckTOPLAM << ComboDOVIZ;

    ZTRXDBGrid1->SetDataSource(&D_Stok->StokHr_Ara_S);
    Kolonlar(ZTRXDBGrid1,
             {{"KAYDEDEN", "Kaydeden"},       {"DUZENLEYEN", "Düzenleyen"},     {"ONAY_KODU", "Onay Kodu"},
              {"STOKKODU", "Stok Kodu"},      {"BARKODU", "Barkodu"},           {"TARIHI", "İşlem Tarihi"},
              {"OZEL_KODU", "Özel Kod"},      {"CINSI", "Cinsi"},               {"MIKTAR_GIREN", "Giren Miktar"},
              {"MIKTAR_CIKAN", "Çıkan Miktar"}, {"IADE_2", "İade?"},            {"BIRIMI", "Birimi"},
              {"MIKTAR2", "Miktar2"},         {"BIRIM2", "Birim2"},             {"IS_TURU2", "İşl.Türü"},
              {"KPB_FIYAT", "KPB Fiyatı"},    {"KPB_TUTAR", "KPB Tutarı"},      {"ACIKLAMA", "Açıklama"},
              {"DOVIZ_FIYAT", "Döviz Fiyatı"}, {"DOVIZ_TUTAR", "Döviz Tutarı"}, {"DVZBRM", "Brm"},
              {"DVZKUL2", "Dvz.Kul."},        {"KPBDVZ2", "Kpb/Dvz"},           {"DVZ_HSISLE2", "İşlem"},
              {"DEPOKUL2", "Depo Kul."},      {"DEPOADI", "Depo Adı"},          {"GRUP_ADI", "Grup Adı"},
              {"ALTGRUP", "Alt Grubu"},       {"EVRAK_NO", "Evrak No"},         {"CARIKODU", "Cari Kodu"},
              {"CR_TICUNVANI", "Tic.Unvanı"}, {"CROZELKODU", "Cari Özel Kodu"}, {"BLSHKODU", "Bil.StH.Kodu"}});
    for (const char* a : {"DOVIZ_FIYAT", "DOVIZ_TUTAR", "DVZBRM", "DVZKUL2", "KPBDVZ2", "DVZ_HSISLE2"})
        ZTRXDBGrid1->FieldStyle(QLatin1String(a)).TitleFontColor = kOlive;
    DovizGridleri << ZTRXDBGrid1;
    // Incoming movements, IS_TURU 1, get one colour. Any other value, an empty one included, gets
    // the other.
    SatirRenklendir(ZTRXDBGrid1, [](const TZtGridRow& s) {
        return s.AsString("IS_TURU") == QLatin1String("1") ? liste::RenkSari : liste::RenkYesil;
    });
    // The totals grid sits in the same splitter and reads Alt_T through Alt_S. It shows the text
    // amounts, not the numeric ones, so that each row keeps the format of its own money.
    ZTRXDBGrid2 = new TZTRXDBGrid(Splitter1);
    ZTRXDBGrid2->setObjectName(QStringLiteral("ZTRXDBGrid2"));
    ZTRXDBGrid2->SetReadOnly(true);
    ZTRXDBGrid2->SetDataSource(&Alt_S);
    Kolonlar(ZTRXDBGrid2, {{"HESAP", "Hesap"}, {"MIK_GIREN", "Tpl.Giren Mik."}, {"MIK_CIKAN", "Tpl.Çıkan Mik."},
                           {"MIK_KALAN", "Kalan Miktar"}, {"TUTAR_GIREN_STR", "Tpl.Giren Tutar"},
                           {"TUTAR_CIKAN_STR", "Tpl.Çıkan Tutar"}});
    Splitter1->addWidget(ZTRXDBGrid2);

    Yaz2 = eylem("Yaz2", "Yazdır 2", QKeySequence(Qt::CTRL | Qt::Key_F4), [this] {
        // YazdirDosyasi looks at this flag to choose the report file, so it has to be set before
        // YazExecute and hold just for that one call.
        yazdir2_ = true;
        // The destructor puts the flag back however the block is left, by an exception as well. If
        // it stayed set, the ordinary print action would pick the second layout from then on.
        struct Geri {
            bool& b;
            ~Geri() { b = false; }
        } geri{yazdir2_};
        YazExecute();
    });
    StokAra = eylem("StokAra", "Stok bul", QKeySequence(Qt::Key_F6), [this] { StokAraExecute(1); });
    SpeedYazdir2 = new QToolButton(ToolBar1);
    SpeedYazdir2->setObjectName(QStringLiteral("SpeedYazdir2"));
    SpeedYazdir2->setDefaultAction(Yaz2);
    // The button goes in front of the third toolbar item. With fewer than three items value(2)
    // gives null, and Qt then appends the button at the end.
    ToolBar1->insertWidget(ToolBar1->actions().value(2), SpeedYazdir2);
    KartAc->setText(T("St.Hrk.Aç"));
    KartAc->setToolTip(T("Stok hareketini aç"));
    // "Hepsi": clear, the movement kind back to every movement, one filter run
    QObject::disconnect(Hepsi, &QAction::triggered, this, nullptr);
    // The handler connected before is removed first; with both in place one click would run the
    // clearing and the filter twice.
    connect(Hepsi, &QAction::triggered, this, [this] {
        platform::runAtBoundary([this] {
            ClearExecute();
            // Without the blocker, going back from index 2 to 0 would trigger Filtrele through the
            // radio's own handler, and FiltreleExecute below would then run the same query again.
            const QSignalBlocker b(RadioKPBDVZ);
            RadioKPBDVZ->SetItemIndex(0);
            FiltreleExecute();
            return true;
        });
    });
    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("Arama"),
                  QStringLiteral("StokAra"), QStringLiteral("KartAc"), QStringLiteral("Yaz"), QStringLiteral("Yaz2"),
                  QStringLiteral("OzelRapor"), QStringLiteral("Onay"), QStringLiteral("Kapat")});
    FormHazirla();
    // The second print action is enabled under the same condition as the first. The condition is
    // copied here, so a later change to the one for Yaz has to be repeated for Yaz2.
    EylemKosullari[Yaz2] = EylemKosullari[Yaz];
    // F6 is available while a stock picker is registered in secimler. The test runs when the
    // condition is asked, so a picker registered after this constructor still counts.
    EylemKosullari[StokAra] = [] { return bool(liste::secimler().StokAra); };
    // TabSheet4 above already bears the title "Sıralama", so the frame's own sort tab, if there is
    // one, is numbered to tell them apart.
    if (TabSheetSIRA) PageControl1->setTabText(PageControl1->indexOf(TabSheetSIRA), T("Sıralama 2"));
    EylemleriAyarla();
}

// The grids let go of their data before the query closes. The query lives on in D_Stok after this
// form, so it has to be closed explicitly.
TF_StHarRapF::~TF_StHarRapF() {
    GridleriBirak();
    StokHr_Ara_Ds.close();
}

// The old movements mode has no report, whatever the print flag says, and answers with an empty
// name. Otherwise yazdir2_ decides between the two layouts.
QString TF_StHarRapF::YazdirDosyasi() const {
    if (eskiHar_) return {};
    return yazdir2_ ? QStringLiteral("DStHar2.lrb") : QStringLiteral("DStHar.lrb");
}

// The mode is fixed here for the whole showing: eskiHar_ later decides whether totals are computed
// and which report is printed. A change of StokHarRapTipi while the form is open has no effect
// until the next show.
void TF_StHarRapF::GosterIlk() {
    eskiHar_ = StokHarRapTipi == QLatin1String("eskihar");
    EskiBelgeModu = eskiHar_;
    ZTFormHeader1->SetTitle(eskiHar_ ? T("Stok Eski Hareketleri") : T("Stok Hareket Raporu"));
    ZTRXDBGrid2->setVisible(!eskiHar_);
    for (QToolButton* b : {SpeedYazdir, SpeedYazdir2, SpeedYazdirOzel}) b->setVisible(!eskiHar_);
    StokHarRapAcik = true;
    FormZinciriKapat = false;
    // Precision and format come from settings that are read at show time, which is why these edits
    // were taken out of Tutarlar in the constructor.
    TZtGenelCmp::JvCalcHassAyarla({RxCalcFIYAT1, RxCalcFIYAT2}, FiyatHassasiyeti, FiyatDisplayFormat);
    TZtGenelCmp::JvCalcHassAyarla({RxCalcMIK1, RxCalcMIK2}, MiktarHassasiyeti, MiktarDisplayFormat);
    // The split must be off when currencies are not used. ToplamAl would otherwise drop currency
    // movements from the local row and, as its currency query does not run in that case, they
    // would appear in no total.
    if (DovizKullan()) ComboDovizAktarBos(*ComboDOVIZ);
    else CheckTOPLAM->setChecked(false);
    // Without depot tracking the combo is never loaded and both depot columns leave the grid.
    const bool depo = liste::AyarMetni("DEPOKUL") == QLatin1String("1");
    if (depo) DepoComboYukle(*ComboDEPO);
    else {
        ComboDEPO->setVisible(false);
        TZtGenelCmp::GriddeAlanSaklaA(ZTRXDBGrid1, {QStringLiteral("DEPOADI"), QStringLiteral("DEPOKUL2")}, false);
    }
    // Quantities share one format across all moneys, so unlike the amounts they can use the
    // field's display format.
    for (const char* a : {"MIK_GIREN", "MIK_CIKAN", "MIK_KALAN"}) F(Alt_T, a).displayFormat = MiktarDisplayFormat;
    EylemleriAyarla();
}

// Qt's accept and reject both end in done, so the open flag is cleared here for each of them, the
// reject calls in KartAcIslem included.
void TF_StHarRapF::done(int r) {
    StokHarRapAcik = false;
    TListeFormF::done(r);
}

void TF_StHarRapF::TemizleEk() {
    // Clearing returns the split to its configured default, not to unchecked, and again keeps it
    // off when currencies are not used.
    CheckTOPLAM->setChecked(DovizKullan() && liste::AyarMetni("STTOPKD") == QLatin1String("1"));
    // KarttanAcildi works once: the first clearing after the report is opened from a card presets
    // the range to that card's code, and resetting the flag lets later clearings leave the edits
    // empty. With no current card both ends become blank.
    if (KarttanAcildi) {
        KarttanAcildi = false;
        const QString kod = D_Stok->Stok_Ds.active() && !D_Stok->Stok_Ds.isEmpty()
                                ? F(D_Stok->Stok_Ds, "STOKKODU").asString()
                                : QString();
        EditSTOKKODU1->setText(kod);
        EditSTOKKODU2->setText(kod);
    }
}

// Adds one condition per filter to K and returns the statement lines. The lines hold the
// conditions and K holds their values, so a caller must bind the same K to whatever query it
// builds from these lines. The sort is left to FiltreUygula because the totals reuse the lines
// without it.
QStringList TF_StHarRapF::ListeSql(liste::TKosullar& K) const {
    K.KodAraligi(QStringLiteral("BLSTKODU"), EditBLSTKODU1->text(), EditBLSTKODU2->text());
    K.MetinAraligi(QStringLiteral("STOKKODU"), EditSTOKKODU1->text(), EditSTOKKODU2->text());
    K.Esit(QStringLiteral("BARKODU"), EditBARKODU->text());
    K.Icerir(QStringLiteral("CINSI"), EditCINSI->text());
    K.Combo(QStringLiteral("GRUP_ADI"), ComboGRUBU->currentText());
    K.Combo(QStringLiteral("ALTGRUP"), ComboALTGRUP->currentText());
    K.BaslarIle(QStringLiteral("STOZELKOD"), EditSTOZELKOD->text());
    K.BaslarIle(QStringLiteral("BIRIMI"), EditBIRIMI->text());
    // Ticking the box narrows the list to opening movements; leaving it unticked does not exclude
    // them.
    if (CheckDEVIR->isChecked()) K.Sabit(QStringLiteral(" AND DEVIR = '1'"));
    if (RadioIADE->ItemIndex() == 0) K.Sabit(QStringLiteral(" AND IADE = '1'"));
    // "Hayır" takes the movements whose flag is empty too
    else if (RadioIADE->ItemIndex() == 1) K.Sabit(QStringLiteral(" AND COALESCE(NULLIF(IADE, ''), '0') = '0'"));
    K.KodAraligi(QStringLiteral("BLSHKODU"), EditBLSHKODU1->text(), EditBLSHKODU2->text());
    K.BaslarIle(QStringLiteral("OZEL_KODU"), EditOZELKODU->text());
    K.BaslarIle(QStringLiteral("EVRAK_NO"), EditEVRAKNO->text());
    if (ComboISTURU->currentText() == T("Giriş")) K.Sabit(QStringLiteral(" AND IS_TURU = '1'"));
    else if (ComboISTURU->currentText() == T("Çıkış")) K.Sabit(QStringLiteral(" AND IS_TURU = '0'"));
    K.Combo(QStringLiteral("DVZBRM"), ComboDOVIZ->currentText());
    K.Combo(QStringLiteral("DEPOADI"), ComboDEPO->currentText());
    K.Esit(QStringLiteral("CARIKODU"), EditCARIKODU->text());
    K.Icerir(QStringLiteral("CR_TICUNVANI"), EditUNVAN->text());
    K.BaslarIle(QStringLiteral("CROZELKODU"), EditCROZELKODU->text());
    K.TutarAraligi(QStringLiteral("MIKTARI"), RxCalcMIK1->Value(), RxCalcMIK2->Value());
    K.TutarAraligi(QStringLiteral("KPB_FIYAT"), RxCalcFIYAT1->Value(), RxCalcFIYAT2->Value());
    K.TutarAraligi(QStringLiteral("KPB_TUTAR"), RxCalcKPB1->Value(), RxCalcKPB2->Value());
    K.TutarAraligi(QStringLiteral("DOVIZ_TUTAR"), RxCalcDVZ1->Value(), RxCalcDVZ2->Value());
    K.TarihAraligi(QStringLiteral("TARIHI"), DateTARIHI1->Date(), DateTARIHI2->Date());
    // A page behind another tab is hidden, and isVisibleTo then answers false even though the
    // choice still applies. DovizKullan() keeps the condition in that case. Index 1 selects KPBDVZ
    // '1', index 2 selects '0', and index 0 adds nothing.
    if (RadioKPBDVZ->isVisibleTo(const_cast<TF_StHarRapF*>(this)) || DovizKullan()) {
        if (RadioKPBDVZ->ItemIndex() == 1) K.Sabit(QStringLiteral(" AND KPBDVZ = '1'"));
        else if (RadioKPBDVZ->ItemIndex() == 2) K.Sabit(QStringLiteral(" AND KPBDVZ = '0'"));
    }
    KayitBilgiKosullari(K);
    // The fixed condition gives the statement its WHERE, so every further one can begin with AND,
    // and the statement stays valid when no filter is filled in.
    QStringList sql{QStringLiteral("SELECT * FROM STOKHR"), QStringLiteral("WHERE BLSTKODU > 0")};
    sql << K.Satirlar();
    return sql;
}

void TF_StHarRapF::FiltreUygula() {
    // Focus is moved just while the form is on screen, since a run may also come before it is
    // shown.
    if (isVisible()) ZTRXDBGrid1->setFocus();
    liste::TKosullar kosul;
    QStringList sql = ListeSql(kosul);
    // This copy is taken before the sort line is added. The totals are grouped, and an ORDER BY on
    // a plain movement column would not fit a grouped statement.
    const QStringList govde = sql;
    const QString sira = SiralamaSatiri();
    if (!sira.isEmpty()) sql << sira;
    StokHr_Ara_Ds.setSql(sql);
    // Binding follows setSql because the parameters come from the statement's text.
    kosul.Bagla(StokHr_Ara_Ds);
    if (!StokHr_Ara_Ds.transaction().active()) StokHr_Ara_Ds.transaction().start();
    StokHr_Ara_Ds.open();
    // Formats are applied after each open. findField lets a column be missing from the result
    // without stopping the run.
    for (const char* a : {"MIKTAR_GIREN", "MIKTAR_CIKAN", "MIKTARI"})
        if (db::Field* f = StokHr_Ara_Ds.findField(QLatin1String(a))) f->displayFormat = MiktarDisplayFormat;
    if (db::Field* f = StokHr_Ara_Ds.findField(QStringLiteral("KPB_FIYAT"))) f->displayFormat = FiyatDisplayFormat;
    if (db::Field* f = StokHr_Ara_Ds.findField(QStringLiteral("KPB_TUTAR"))) f->displayFormat = KpbDisplayFormat;
    for (const char* a : {"DOVIZ_FIYAT", "DOVIZ_TUTAR"})
        if (db::Field* f = StokHr_Ara_Ds.findField(QLatin1String(a))) f->displayFormat = DvzDisplayFormat;
    if (!eskiHar_) ToplamAl(govde, kosul);
}

// Runs the list's conditions again as grouped sums and writes them to Alt_T. It removes no rows
// itself, so it expects the table to be emptied beforehand.
void TF_StHarRapF::ToplamAl(const QStringList& Sql, const liste::TKosullar& K) {
    const QString yerel = liste::AyarMetni("PARA_SIMGE");
    // one row per money: the local one first, then the currencies as they come
    const auto satir = [this](const QString& Hesap, bool Giren, double Mik, double Tutar, const QString& Bicim) {
        bool var = false;
        // Leaving the loop by break keeps the cursor on the matching row, and edit() below works
        // on exactly that row.
        for (Alt_T.first(); !Alt_T.eof() && !var; Alt_T.next())
            if (F(Alt_T, "HESAP").asString() == Hesap) {
                var = true;
                break;
            }
        if (var) Alt_T.edit();
        else {
            Alt_T.append();
            F(Alt_T, "HESAP").setValue(Hesap);
            // Both sides start at zero, so a money with movements in one direction shows a
            // formatted zero on the other and the subtraction below has two numbers to work with.
            for (const char* a : {"MIK_GIREN", "MIK_CIKAN", "MIK_KALAN", "TUTAR_GIREN", "TUTAR_CIKAN"})
                F(Alt_T, a).setValue(0.0);
            F(Alt_T, "TUTAR_GIREN_STR").setValue(db::formatFloat(Bicim, 0));
            F(Alt_T, "TUTAR_CIKAN_STR").setValue(db::formatFloat(Bicim, 0));
        }
        F(Alt_T, Giren ? "MIK_GIREN" : "MIK_CIKAN").setValue(Mik);
        F(Alt_T, Giren ? "TUTAR_GIREN" : "TUTAR_CIKAN").setValue(Tutar);
        F(Alt_T, Giren ? "TUTAR_GIREN_STR" : "TUTAR_CIKAN_STR").setValue(db::formatFloat(Bicim, Tutar));
        F(Alt_T, "MIK_KALAN").setValue(F(Alt_T, "MIK_GIREN").asFloat() - F(Alt_T, "MIK_CIKAN").asFloat());
        Alt_T.post();
    };
    TZtAdQuery q(D_Genel->Lumora_DB);
    q.name = QStringLiteral("IBQuery1");
    // local money; with the split, movements kept in a currency count only there
    QStringList ek;
    // This is the exact opposite of the currency query's condition further down, with empty flags
    // read as '0', so each movement falls on one side. With both flags '1' it leaves the local
    // row; with '1' and '0' it stays. Without the split, a movement with both flags counts in the
    // local row and also in its currency row.
    if (CheckTOPLAM->isChecked())
        ek << QStringLiteral(" AND (COALESCE(DVZKUL, '0') <> '1' OR COALESCE(DVZ_HSISLE, '0') <> '1')");
    ek << QStringLiteral("GROUP BY IS_TURU");
    // SAYIYUVARLA is applied to each movement with the configured precision before SUM, so the
    // total adds up per-movement results and not the raw values.
    q.setSql(liste::TuretilmisSql(Sql,
                                  QStringLiteral("SELECT IS_TURU, SUM(SAYIYUVARLA(MIKTARI, %1, 0)) AS MIK, "
                                                 "SUM(SAYIYUVARLA(KPB_TUTAR, %2, 0)) AS TUTAR FROM STOKHR")
                                      .arg(MiktarHassasiyeti)
                                      .arg(KpbHassasiyeti),
                                  ek));
    K.Bagla(q);
    q.open();
    for (q.first(); !q.eof(); q.next())
        satir(yerel, F(q, "IS_TURU").asString() == QLatin1String("1"), F(q, "MIK").asFloat(), F(q, "TUTAR").asFloat(),
              KpbDisplayFormat);
    q.close();
    // The currency rows come second, which places them under the local row. Grouping by DVZBRM as
    // well gives each currency its own pair of directions.
    if (DovizKullan()) {
        q.setSql(liste::TuretilmisSql(Sql,
                                      QStringLiteral("SELECT IS_TURU, DVZBRM, SUM(SAYIYUVARLA(MIKTARI, %1, 0)) AS MIK, "
                                                     "SUM(SAYIYUVARLA(DOVIZ_TUTAR, %2, 0)) AS TUTAR FROM STOKHR")
                                          .arg(MiktarHassasiyeti)
                                          .arg(DvzHassasiyeti),
                                      {QStringLiteral(" AND DVZKUL = '1' AND DVZ_HSISLE = '1'"),
                                       QStringLiteral("GROUP BY IS_TURU, DVZBRM")}));
        // The new statement text brings new parameters, so the same values have to be bound once
        // more.
        K.Bagla(q);
        q.open();
        // the currency rows' amounts in the currency format
        for (q.first(); !q.eof(); q.next())
            satir(F(q, "DVZBRM").asString(), F(q, "IS_TURU").asString() == QLatin1String("1"), F(q, "MIK").asFloat(),
                  F(q, "TUTAR").asFloat(), DvzDisplayFormat);
        q.close();
    }
    Alt_T.first();
}

// Searching from the first edit sets both ends, giving a range of one code; searching from the
// second moves the upper end. Picking A10 first lists A10 to A10, then picking A20 in the second
// widens it to A10 to A20.
void TF_StHarRapF::StokAraExecute(int Hangi) {
    // The edit buttons call this directly and not through the action, so the enabled state is
    // checked here as well.
    if (!StokAra->isEnabled() || !liste::secimler().StokAra) return;
    const liste::Secim s = liste::secimler().StokAra();
    // A key of -1 means nothing was picked, and the filters stay as they were.
    if (s.Anahtar == -1) return;
    if (Hangi != 2) EditSTOKKODU1->setText(s.Kod);
    EditSTOKKODU2->setText(s.Kod);
    // The code edits are on the first tab, which has to be in front before one of them can take
    // the focus.
    PageControl1->setCurrentIndex(0);
    if (isVisible()) EditSTOKKODU1->setFocus();
    FiltreleExecute();
}

void TF_StHarRapF::KayitYok() { stokform::Uyari(T("Filtrelenmiş kayıt bulunamadı."), "Dikkat"); }

// Loads the movement's card and all movements of that card into D_Stok, positions on the chosen
// one, and then either returns to an entry form that is already open or opens it from here. A card
// or movement that is not found brings a warning, and the flow goes on.
void TF_StHarRapF::KartAcIslem() {
    const double stok = F(StokHr_Ara_Ds, "BLSTKODU").asFloat(), hr = F(StokHr_Ara_Ds, "BLSHKODU").asFloat();
    // The key is a double, so it is written with format 'f' and no decimals. Qt's default would
    // turn 1234567 into 1.23457e+06 and the statement would look for another number.
    if (!ZtGenel1->SQLCalistir2(D_Stok->Stok_Ds,
                                QStringLiteral("SELECT * FROM STOK WHERE BLSTKODU=") + QString::number(stok, 'f', 0)))
        stokform::Uyari(T("Stok kartı bulunamıyor."), "Dikkat");
    TZtAdQuery& h = D_Stok->StokHr_Ds;
    h.close();
    h.setSql(QStringLiteral("SELECT * FROM STOKHR WHERE BLSTKODU = ") + QString::number(stok, 'f', 0));
    if (!DsYenileKonumlan(h, QStringLiteral("BLSHKODU"), hr)) stokform::Uyari(T("Stok hareketi bulunamıyor."), "Dikkat");
    // the entry form's panel walks this list while the report shows
    auto* giris = qobject_cast<TK_StokHrF*>(anaf::GizliForm(QStringLiteral("TK_StokHrF")));
    if (giris) giris->SiraliErisim = KayitSayisi() > 0;
    // The entry form is already open, so this report closes and leaves it the positioned data. The
    // target and the chain flag are set before reject() so that they are in place when the dialog
    // ends.
    if (StokHrFormAcik) {
        FormZinciriKapat = true;
        StokFormHedef = 22;
        reject();
        return;
    }
    StokFormHedef = 26;
    StokHrkKarttan = true;  // the entry form shows the positioned card and movement
    StokHrGoster();
    // A changed target together with the chain flag means the entry form sent the user elsewhere,
    // so the report closes too. Otherwise it stays open, reloads the groups and offers to filter
    // again, since data may have been edited meanwhile.
    if (StokFormHedef != 26 && FormZinciriKapat) {
        reject();
        return;
    }
    StokGrupComboYukle(*ComboGRUBU);
    YenidenFiltreleSor();
    FormZinciriKapat = false;
}
