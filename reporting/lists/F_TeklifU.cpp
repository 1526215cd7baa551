/*
 * Builds the criteria tabs, the list and the totals of a trade-document form from a
 * TBelgeDokumTanimi, then supplies that definition for quotations. The constructor lays out
 * controls and actions. FiltreUygula has ListeSql turn the criteria into a statement, opens the
 * list with it, and passes the same statement and parameters to toplamlar for the sums. GosterIlk
 * sets dokum_, which then governs the title, the totals and printing. The list query is held by
 * reference, so it must outlive the form, and D_Genel and D_Teklif must exist before a quotation
 * form is constructed.
 */
#include "reporting/lists/F_TeklifU.h"

#include "core/general/ZtGenel.h"
#include "documents/trade/D_TeklifU.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtColor.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>
#include <QToolButton>

TF_TeklifF* F_TeklifF = nullptr;

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }
// Falls back to the Turkish source text while ZtGenel1 is null, so captions can be built without
// it.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(U(s)) : U(s); }
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
// A TColor keeps blue in the high byte and red in the low one, so 0x008080 is blue 0, green 128,
// red 128: olive. Read as RGB it would be teal.
constexpr ztcolor::TColor kOlive = static_cast<ztcolor::TColor>(0x008080);
} // namespace

// Tanim is kept by reference and read again by the action lambdas, so it must outlive the form;
// teklifTanimi returns a static for this. ilk_ takes the first line of the query's SQL before
// FiltreUygula replaces the text. ListeSql puts that line back first, so a later form on the same
// query still finds it there.
TBelgeDokumF::TBelgeDokumF(const QString& Ad, const TBelgeDokumTanimi& Tanim, TZtAdQuery& Liste,
                           db::DataSource* Kaynak, QWidget* owner)
    : TListeFormF(Ad, Aile::SiralamaSekmesi, owner), Liste_Q(Liste), IBQuery1(D_Genel->Lumora_DB), Alt_S(&Alt_T),
      t_(Tanim), ilk_(Liste.sql().value(0)) {
    IBQuery1.name = QStringLiteral("IBQuery1");
    Alt_T.name = QStringLiteral("Alt_T");
    liste::YonToplamAlanlari(Alt_T);
    KayitBilgisiVar = true;
    ListeSorgusuAta(&Liste_Q);
    ToplamTablosu = &Alt_T;
    AnaTablolar = {QLatin1String(t_.Tablo)};
    AlanSql = QStringLiteral("SELECT * FROM %1").arg(QLatin1String(t_.Tablo));
    SayimTablosu = QLatin1String(t_.Tablo);
    SayimAnahtari = QLatin1String(t_.Anahtar);

    // the state and the direction stand above the tabs
    RadioTUR = Radyo(Panel1, t_.TurRadyo, t_.TurBaslik, {U("Tümü"), U("Verilen"), U("Alınan")}, 0);
    // Starts on index 4, "Tümü", for which ListeSql adds no state condition.
    RadioFAT = Radyo(Panel1, "RadioFAT", t_.DurumBaslik,
                     {U(t_.AcikDurum), U("Onaylandı"), U("Muh.lendi"), U("Arşivde"), U("Tümü")}, 4);
    if (auto* l = qobject_cast<QVBoxLayout*>(Panel1->layout())) {
        // Both go in at position 0, so the one inserted last, RadioTUR, ends up on top.
        l->insertWidget(0, RadioFAT);
        l->insertWidget(0, RadioTUR);
    }

    QWidget* f1 = Sekme("TabSheet1", "Filtre1");
    // The pair's object names are the base name plus a digit: "EditBLTEKKODU" gives
    // "EditBLTEKKODU1" and "EditBLTEKKODU2".
    const QByteArray kod = t_.AnahtarEdit;
    EditKOD1 = SayiEdit(f1, (kod + "1").constData());
    EditKOD2 = SayiEdit(f1, (kod + "2").constData());
    Satir(f1, t_.AnahtarEtiket, EditKOD1, EditKOD2);
    EditCARIKODU = MetinEdit(f1, "EditCARIKODU");
    Satir(f1, "Cari Kodu", EditCARIKODU);
    EditUNVAN = MetinEdit(f1, "EditUNVAN");
    Satir(f1, "Tic.Unvanı", EditUNVAN);
    ComboCRGR = ComboYap(f1, "ComboCRGR");
    Satir(f1, "Cari Grubu ", ComboCRGR);
    ComboCRALTGR = ComboYap(f1, "ComboCRALTGR");
    Satir(f1, "Cari Alt Gr. ", ComboCRALTGR);
    AltGrupBagla(ComboCRGR, ComboCRALTGR, false);
    EditIL = MetinEdit(f1, "EditIL");
    Satir(f1, "İli ", EditIL);
    EditILCE = MetinEdit(f1, "EditILCE");
    Satir(f1, "İlçesi ", EditILCE);
    ComboGRUBU = ComboYap(f1, "ComboGRUBU");
    Satir(f1, t_.GrupEtiket, ComboGRUBU);
    EditOZELKODU = MetinEdit(f1, "EditOZELKODU");
    Satir(f1, "Özel Kodu", EditOZELKODU);
    EditNO = MetinEdit(f1, t_.NoEdit);
    Satir(f1, t_.NoEtiket, EditNO);

    QWidget* f2 = Sekme("TabSheet2", "Filtre2");
    EditKDV = SayiEdit(f2, "EditKDV", 3);
    Satir(f2, "Kdv Oranı", EditKDV);
    ComboDOVIZ = ComboYap(f2, "ComboDOVIZ");
    auto* labelDoviz = new QLabel(T("Döviz Brm."), f2);
    labelDoviz->setObjectName(QStringLiteral("LabelDOVIZ"));
    // Added to the layout directly, because the label itself is needed for DovizKontrolleri below.
    if (auto* l = qobject_cast<QFormLayout*>(f2->layout())) l->addRow(labelDoviz, ComboDOVIZ);
    RadioKPBDVZ = Radyo(f2, "RadioKPBDVZ", " Hareketin Türü ",
                        {U("Tüm Hareketler"), U("KPB Hareketleri"), U("Döviz Hareketleri")}, 0);
    Satir(f2, "", RadioKPBDVZ);
    DovizKontrolleri << labelDoviz << ComboDOVIZ << RadioKPBDVZ;

    QWidget* ar = Sekme("TabSheet3", "Aralıklar");
    DateTARIHI1 = TarihEdit(ar, "DateTARIHI1");
    DateTARIHI2 = TarihEdit(ar, "DateTARIHI2");
    AralikKutusu(ar, "GroupBoxTARIH", t_.TarihBaslik, DateTARIHI1, DateTARIHI2);
    const QByteArray t2 = t_.Tarih2Edit;
    DateT2_1 = TarihEdit(ar, (t2 + "1").constData());
    DateT2_2 = TarihEdit(ar, (t2 + "2").constData());
    AralikKutusu(ar, "GroupBoxTARIH2", t_.Tarih2Baslik, DateT2_1, DateT2_2);
    RxCalcKPB1 = TutarEdit(ar, "RxCalcKPB1", false);
    RxCalcKPB2 = TutarEdit(ar, "RxCalcKPB2", false);
    AralikKutusu(ar, "GroupBoxKPB", t_.KpbBaslik, RxCalcKPB1, RxCalcKPB2);
    RxCalcDVZ1 = TutarEdit(ar, "RxCalcDVZ1", true);
    RxCalcDVZ2 = TutarEdit(ar, "RxCalcDVZ2", true);
    DovizKontrolleri << AralikKutusu(ar, "GroupBoxDVZ", t_.DvzBaslik, RxCalcDVZ1, RxCalcDVZ2);

    ZTRXDBGrid1->SetDataSource(Kaynak);
    Kolonlar(ZTRXDBGrid1, t_.Kolonlar);
    for (const char* a : {"TOPLAM_DOVIZ", "DVZ_TOPKDV", "DVZ_TOPARA", "DVZBRM", "DVZKUL2", "KPBDVZ2"})
        ZTRXDBGrid1->FieldStyle(QLatin1String(a)).TitleFontColor = kOlive;
    DovizGridleri = {ZTRXDBGrid1};
    // GELEN_GIDEN '1' is a received document; any other value, an empty one included, gets the
    // colour of a given one.
    SatirRenklendir(ZTRXDBGrid1, [](const TZtGridRow& s) {
        return s.AsString("GELEN_GIDEN") == QLatin1String("1") ? liste::RenkYesil : liste::RenkSari;
    });

    // the totals panel: the totals per money and the VAT box
    PanelTOPLAM = new QWidget(Splitter1);
    PanelTOPLAM->setObjectName(QStringLiteral("PanelTOPLAM"));
    auto* pl = new QHBoxLayout(PanelTOPLAM);
    ZTRXDBGrid2 = new TZTRXDBGrid(PanelTOPLAM);
    ZTRXDBGrid2->setObjectName(QStringLiteral("ZTRXDBGrid2"));
    ZTRXDBGrid2->SetReadOnly(true);
    ZTRXDBGrid2->SetDataSource(&Alt_S);
    Kolonlar(ZTRXDBGrid2, {{"HESAP", "Hesap"}, {"TPL_SATIS_STR", "Toplam Verilen"}, {"TPL_ALIS_STR", "Toplam Alınan"},
                           {"FARK_STR", "Fark"}});
    SatirRenklendir(ZTRXDBGrid2, [](const TZtGridRow& s) { return liste::IsaretRengi(s.AsFloat("FARK")); });
    pl->addWidget(ZTRXDBGrid2, 1);
    auto* kdv = new QGroupBox(T(" KDV Toplamları "), PanelTOPLAM);
    kdv->setObjectName(QStringLiteral("GroupBoxKDV"));
    auto* kl = new QFormLayout(kdv);
    const auto tutar = [&](const char* ad, const char* etiket) {
        auto* e = new TJvCalcEdit(kdv);
        e->setObjectName(QLatin1String(ad));
        e->setReadOnly(true);
        kl->addRow(T(etiket), e);
        return e;
    };
    CurrencyEditSAT = tutar("CurrencyEditSAT", "Verilen");
    CurrencyEditAL = tutar("CurrencyEditAL", "Alınan");
    CurrencyEditFARK = tutar("CurrencyEditFARK", "Fark");
    LabelALBR = new QLabel(kdv);
    LabelALBR->setObjectName(QStringLiteral("LabelALBR"));
    kl->addRow(QString(), LabelALBR);
    pl->addWidget(kdv);
    Splitter1->addWidget(PanelTOPLAM);
    PanelTOPLAM->hide();

    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("Arama"),
                  QStringLiteral("KartAc"), QStringLiteral("Yaz"), QStringLiteral("OzelRapor"), QStringLiteral("Onay"),
                  QStringLiteral("Faturalandir"), QStringLiteral("Irsaliyelendir"), QStringLiteral("Kapat")});
    KartAc->setText(T(t_.KartAcMetni));
    Irsaliyelendir->setToolTip(T(t_.IrsIpucu));
    const QString giris = QLatin1String(t_.GirisFormu), fat = QLatin1String(t_.FaturaFormu),
                  irs = QLatin1String(t_.IrsaliyeFormu);
    EylemKosullari[KartAc] = [giris] { return anamenu::Kayitli(giris); };
    // the conversion forms: off until they are registered
    EylemKosullari[Faturalandir] = [fat] { return anamenu::Kayitli(fat); };
    EylemKosullari[Irsaliyelendir] = [irs] { return anamenu::Kayitli(irs); };
    // SpeedFatura is read when the action fires, so it may still be null here; it is assigned
    // further down.
    connect(Faturalandir, &QAction::triggered, this, [this] { donustur(SpeedFatura, t_.FaturaFormu); });
    connect(Irsaliyelendir, &QAction::triggered, this, [this] { donustur(SpeedIrsaliye, t_.IrsaliyeFormu); });
    // their buttons stand before "Kapat"
    QAction* kapat = tusEylemi(SpeedKapat);
    // Returns the action the toolbar makes for the button, not the button's own action. Showing or
    // hiding a widget on a QToolBar has to go through that wrapper. Each call inserts before
    // "Kapat", which gives the order invoice, dispatch note, close.
    const auto tus = [&](const char* ad, QAction* a) {
        auto* b = new QToolButton(ToolBar1);
        b->setObjectName(QLatin1String(ad));
        b->setDefaultAction(a);
        return ToolBar1->insertWidget(kapat, b);
    };
    SpeedFatura = tus("SpeedFaturalandir", Faturalandir);
    SpeedIrsaliye = tus("SpeedIrsaliyelendir", Irsaliyelendir);
}

// Finds the toolbar's wrapper action for a widget by comparing widgetForAction; the result is null
// for a widget that is not on ToolBar1, so callers test it before use.
QAction* TBelgeDokumF::tusEylemi(QWidget* Tus) const {
    for (QAction* a : ToolBar1->actions())
        if (ToolBar1->widgetForAction(a) == Tus) return a;
    return nullptr;
}

// Alt_T and Alt_S are members and are destroyed before the QWidget base deletes the child grids,
// so GridleriBirak has to run first. The list query is not owned here: it is closed, not
// destroyed, and the open flag is cleared for the rest of the program.
TBelgeDokumF::~TBelgeDokumF() {
    GridleriBirak();
    Liste_Q.close();
    *t_.ListeAcik = false;
}

// The mode is read from the global the menu sets, so it must be set before the form is shown. A
// mode other than EskiModu counts as the normal list.
void TBelgeDokumF::GosterIlk() {
    *t_.ListeAcik = true;
    dokum_ = *t_.Mod != QLatin1String(t_.EskiModu);
    EskiBelgeModu = !dokum_;
    ZTFormHeader1->SetTitle(T(dokum_ ? t_.Baslik : t_.EskiBaslik));
    if (dokum_) ZTFormHeader1->SetImageIndex(t_.Resim);
    PanelTOPLAM->hide();
    // old documents: no totals, "Yazdır" and "Özel Rapor" hidden
    for (QToolButton* b : {SpeedYazdir, SpeedYazdirOzel})
        if (QAction* a = tusEylemi(b)) a->setVisible(dokum_);
    // the conversions by the staff member's rights
    SpeedFatura->setVisible(anamenu::ModulYetkisi(QStringLiteral("FATURA_GOR")));
    SpeedIrsaliye->setVisible(anamenu::ModulYetkisi(QStringLiteral("IRS_GOR")));
    if (t_.GrupAktar) t_.GrupAktar(*ComboGRUBU);
    TZtGenelCmp::JvCalcHassAyarla({CurrencyEditSAT, CurrencyEditAL, CurrencyEditFARK}, KpbHassasiyeti,
                                  KpbDisplayFormat);
    if (DovizKullan()) ComboDovizAktarBos(*ComboDOVIZ);
    EditKOD1->setFocus();
    // The query is shared through the data module, so rows left open by an earlier use are dropped
    // before the first filtering.
    Liste_Q.close();
}

// Puts the form's criteria into K as conditions and returns the statement line by line. The caller
// must bind the same K to the query that runs these lines, as FiltreUygula does.
QStringList TBelgeDokumF::ListeSql(liste::TKosullar& K) {
    K.KodAraligi(QLatin1String(t_.Anahtar), EditKOD1->text(), EditKOD2->text());
    K.Esit(QStringLiteral("CARIKODU"), EditCARIKODU->text());
    K.Icerir(QStringLiteral("UNVANI"), EditUNVAN->text());
    K.Combo(QStringLiteral("CRGRUBU"), ComboCRGR->currentText());
    K.Combo(QStringLiteral("CRALTGRUP"), ComboCRALTGR->currentText());
    K.BaslarIle(QStringLiteral("IL1"), EditIL->text());
    K.BaslarIle(QStringLiteral("ILCE1"), EditILCE->text());
    K.Combo(QStringLiteral("GRUBU"), ComboGRUBU->currentText());
    K.BaslarIle(QStringLiteral("OZEL_KODU"), EditOZELKODU->text());
    K.BaslarIle(QLatin1String(t_.NoKolon), EditNO->text());
    K.Sayi(QStringLiteral("KDV_ORAN"), EditKDV->text());
    K.Combo(QStringLiteral("DVZBRM"), ComboDOVIZ->currentText());
    // GELEN_GIDEN '0' is given and '1' is received; index 0, "Tümü", adds nothing.
    if (RadioTUR->ItemIndex() == 1) K.Sabit(QStringLiteral(" AND GELEN_GIDEN = '0'"));
    if (RadioTUR->ItemIndex() == 2) K.Sabit(QStringLiteral(" AND GELEN_GIDEN = '1'"));
    // Maps the radio's order to the stored state, and the two differ: index 1, "Onaylandı", is
    // stored as '2' and index 2, "Muh.lendi", as '1'. Index 4 lies outside the table and leaves
    // the state open.
    static const char* const kDurum[4] = {"0", "2", "1", "3"};
    if (const int d = RadioFAT->ItemIndex(); d >= 0 && d < 4)
        K.Sabit(QStringLiteral(" AND FATURALANDI = '%1'").arg(QLatin1String(kDurum[d])));
    K.TarihAraligi(QStringLiteral("TARIHI"), DateTARIHI1->Date(), DateTARIHI2->Date());
    K.TarihAraligi(QLatin1String(t_.Tarih2Kolon), DateT2_1->Date(), DateT2_2->Date());
    K.TutarAraligi(QStringLiteral("TOPLAM_GENEL"), RxCalcKPB1->Value(), RxCalcKPB2->Value());
    K.TutarAraligi(QStringLiteral("TOPLAM_DOVIZ"), RxCalcDVZ1->Value(), RxCalcDVZ2->Value());
    if (RadioKPBDVZ->ItemIndex() == 1) K.Sabit(QStringLiteral(" AND KPBDVZ = '1'"));
    if (RadioKPBDVZ->ItemIndex() == 2) K.Sabit(QStringLiteral(" AND KPBDVZ = '0'"));
    KayitBilgiKosullari(K);
    // the module's list columns, then the conditions and the sort
    QStringList sql{ilk_,
                    QStringLiteral("WHERE %1 > 0").arg(QLatin1String(t_.Anahtar))};
    // The fixed conditions begin with " AND", so they need the WHERE line above them; the sort has
    // to come last and is left out when empty.
    sql << K.Satirlar();
    const QString sira = SiralamaSatiri();
    if (!sira.isEmpty()) sql << sira;
    return sql;
}

// The text is set before the parameters are bound, since they belong to the new statement. Totals
// are computed in list mode only, from this same text and k.
void TBelgeDokumF::FiltreUygula() {
    liste::TKosullar k;
    const QStringList sql = ListeSql(k);
    Liste_Q.setSql(sql);
    k.Bagla(Liste_Q);
    if (!Liste_Q.transaction().active()) Liste_Q.transaction().start();
    Liste_Q.open();
    if (dokum_) toplamlar(sql, k);
}

// Runs up to three grouped queries over the listed documents: local money, foreign money per
// currency, and VAT. calistir swaps the statement's first line, adds the extra lines and binds K
// again, so the sums follow the list's criteria.
void TBelgeDokumF::toplamlar(const QStringList& Sql, const liste::TKosullar& K) {
    const QString tablo = QLatin1String(t_.Tablo);
    const auto calistir = [&](const QString& ilk, const QStringList& ekler, const std::function<void()>& satir) {
        IBQuery1.close();
        IBQuery1.setSql(liste::TuretilmisSql(Sql, ilk, ekler));
        K.Bagla(IBQuery1);
        if (!IBQuery1.transaction().active()) IBQuery1.transaction().start();
        IBQuery1.open();
        for (; !IBQuery1.eof(); IBQuery1.next()) satir();
        IBQuery1.close();
    };
    const bool dovizli = DovizKullan();
    const QString yerel = liste::AyarMetni("PARA_SIMGE");
    // local money: with currencies in use the foreign-money documents are summed apart
    calistir(QStringLiteral("SELECT GELEN_GIDEN, SUM(SAYIYUVARLA(TOPLAM_GENEL, %1, 0)) AS TUTAR FROM %2")
                 .arg(KpbHassasiyeti)
                 .arg(tablo),
             {dovizli ? QStringLiteral(" AND (COALESCE(DVZKUL, '') <> '1' OR COALESCE(KPBDVZ, '') <> '0')") : QString(),
              QStringLiteral("GROUP BY 1")},
             [&] {
                 liste::YonToplamiEkle(Alt_T, yerel, F(IBQuery1, "GELEN_GIDEN").asString() == QLatin1String("1"),
                                       F(IBQuery1, "TUTAR").asFloat(), KpbDisplayFormat);
             });
    // This condition is the exact opposite of the one used for local money, so a document is
    // counted in one sum or the other. The COALESCE calls above matter for that: a null DVZKUL
    // would otherwise fail both tests and drop out.
    if (dovizli)
        calistir(QStringLiteral("SELECT GELEN_GIDEN, DVZBRM, SUM(SAYIYUVARLA(TOPLAM_DOVIZ, %1, 0)) AS TUTAR FROM %2")
                     .arg(DvzHassasiyeti)
                     .arg(tablo),
                 {QStringLiteral(" AND DVZKUL = '1' AND KPBDVZ = '0'"), QStringLiteral("GROUP BY 1, 2")}, [&] {
                     liste::YonToplamiEkle(Alt_T, F(IBQuery1, "DVZBRM").asString(),
                                           F(IBQuery1, "GELEN_GIDEN").asString() == QLatin1String("1"),
                                           F(IBQuery1, "TUTAR").asFloat(), DvzDisplayFormat);
                 });
    // VAT of every listed document, given against received
    double verilen = 0, alinan = 0;
    calistir(QStringLiteral("SELECT GELEN_GIDEN, SUM(SAYIYUVARLA(TOPLAM_KDV, %1, 0)) AS TUTAR FROM %2")
                 .arg(KpbHassasiyeti)
                 .arg(tablo),
             {QStringLiteral("GROUP BY 1")}, [&] {
                 (F(IBQuery1, "GELEN_GIDEN").asString() == QLatin1String("1") ? alinan : verilen) +=
                     F(IBQuery1, "TUTAR").asFloat();
             });
    CurrencyEditSAT->SetValue(verilen);
    CurrencyEditAL->SetValue(alinan);
    // The difference is shown without a sign; the label below gets its text from the two totals
    // instead. With 300 given and 500 received the box shows 200.
    CurrencyEditFARK->SetValue(std::abs(verilen - alinan));
    LabelALBR->setText(ZtGenel1 ? ZtGenel1->BorcAlacakHesapla(verilen, alinan, KpbHassasiyeti) : QString());
    Alt_T.first();
}

void TBelgeDokumF::FiltreSonrasi() {
    TutarBicimleri(Liste_Q, {"TOPLAM_GENEL", "TOPLAM_KDV", "TOPLAM_ARA"}, {"TOPLAM_DOVIZ", "DVZ_TOPKDV", "DVZ_TOPARA"});
    if (dokum_) PanelTOPLAM->setVisible(KayitVar());
}

// Hands the chosen key and direction to the entry form through the globals of the definition. In
// selection mode the dialog just closes with accept, so these must be written before that test.
void TBelgeDokumF::KartAcIslem() {
    *t_.Acilacak = F(Liste_Q, t_.Anahtar).asFloat();
    *t_.Alinan = F(Liste_Q, "GELEN_GIDEN").asString() == QLatin1String("1");
    // opened by the entry form to pick a document: it shows the chosen one
    if (*t_.SecimModu) {
        accept();
        return;
    }
    if (AnaF) (AnaF->*t_.Giris)();
    YenidenFiltreleSor();
}

// Checks the right and the form's registration again at the moment of the click, then needs a
// current row. The account code is copied before the form opens, and the list is filtered anew
// afterwards because the conversion can change the documents' state.
void TBelgeDokumF::donustur(QAction* Tus, const char* Form) {
    // only while its button shows (the right) and its form is registered
    if (!Tus->isVisible() || !anamenu::Kayitli(QLatin1String(Form))) return;
    if (!KayitVar()) {
        KayitYok();
        return;
    }
    const QString cari = F(Liste_Q, "CARIKODU").asString();
    anamenu::FormuAc(QLatin1String(Form), [cari](QWidget* f) { anamenu::AlanAyarla(f, "CariKodu", cari); });
    FiltreleExecute();
}

// Old-documents mode has no layout and returns an empty name. For quotations the name is
// "DTeklif.lrb", which HazirDizaynlar lists as a combined file with the part dTeklifListe.lrd.
QString TBelgeDokumF::YazdirDosyasi() const { return dokum_ ? QLatin1String(t_.Dizayn) : QString(); }

// ---- the quotation list

namespace {
// The values fill TBelgeDokumTanimi by position, so their order must follow the struct; many
// neighbours are plain strings, and the compiler would not notice two of them swapped.
const TBelgeDokumTanimi& teklifTanimi() {
    static const TBelgeDokumTanimi t{
        "TEKLIF", "BLTKKODU", "ESKI_TEKLIF", "Teklif Dökümü", "Eski Teklifler", 192, "EditBLTEKKODU", "Bil.Tek.Kodu",
        "Tek.Grubu", "EditTEKNO", "Teklif No", "TEKLIF_NO", "RadioTEKTUR", " Teklif Türü ", " Teklif Durumu ", "Teklifte",
        " Teklif Tarihi ", "DateGTRH", " Geçerlilik Tarihi ", "GECER_TARIH", " KPB Teklif Tutarı ",
        " Döviz Teklif Tutarı ", "Teklifi Aç", "Teklif İrsaliyelendir", "DTeklif.lrb", "TK_TeklifF", "TK_TeklifFatF",
        "TK_TeklifIrsF", &TeklifListeTipi, &TeklifListesiAcik, &EskiTeklifSecimi, &AlinanTeklif, &AcilacakTeklifKodu,
        &ComboTeklifGrupAktar, &TAnaF::TeklifGiris,
        {{"GELEN_GIDEN2", "Verl./Aln."},   {"FATURALANDI_C", "Teklif Durumu"}, {"CARIKODU", "Cari Kodu"},
         {"UNVANI", "Ticari Ünvanı"},      {"ADISOYADI", "Yetkilisi"},         {"IL1", "İli"},
         {"ILCE1", "İlçesi"},              {"TEKLIF_NO", "Teklif No"},         {"TARIHI", "Teklif Tarihi"},
         {"GECER_TARIH", "Geçerlilik Tarihi"}, {"TOPLAM_GENEL", "Genel Toplam"}, {"ACIKLAMA", "Açıklama"},
         {"TOPLAM_KDV", "KDV Tutarı"},     {"TOPLAM_ARA", "KDV siz Toplam"},   {"TOPLAM_DOVIZ", "Döviz Tutarı"},
         {"DVZ_TOPKDV", "Dvz.Kdv Tutarı"}, {"DVZ_TOPARA", "Dvz.Kdv siz Top."}, {"DVZBRM", "Simge"},
         {"DVZKUL2", "Dvz.Kul."},          {"KPBDVZ2", "İşlem"},               {"GRUBU", "Grubu"},
         {"VERGI_DAIRE", "Vergi Daire"},   {"VERGI_NO", "Vergi No"},           {"OZEL_KODU", "Özel Kodu"},
         {"KAYDEDEN", "Kaydeden"},         {"DUZENLEYEN", "Düzenleyen"},       {"ONAY_KODU", "Onay Kodu"}}};
    return t;
}
} // namespace

// FormHazirla runs after the base constructor has created the controls and after the global points
// to this form.
TF_TeklifF::TF_TeklifF(QWidget* owner)
    : TBelgeDokumF(QStringLiteral("F_TeklifF"), teklifTanimi(), D_Teklif->Teklif_Ara_Ds, &D_Teklif->Teklif_Ara_S, owner) {
    F_TeklifF = this;
    FormHazirla();
}

// Clears the global only if it still points here, so a newer form's pointer survives.
TF_TeklifF::~TF_TeklifF() {
    if (F_TeklifF == this) F_TeklifF = nullptr;
}
