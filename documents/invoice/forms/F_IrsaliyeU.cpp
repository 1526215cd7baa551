/*
 * Builds the list of dispatch notes and, in the listing mode, totals the same notes below the
 * grid. The constructor lays out the filter tabs, the grids and the actions. A filter run turns
 * the controls into conditions, opens the shared query D_Irsaliye->Irsaliye_Ara_Ds with them and,
 * in the listing mode, passes the same conditions on to the totals statements, so list and totals
 * agree. The mode comes from the global IrsaliyeListeTipi, which has to be set before the form is
 * created. The chosen note leaves the form through the globals AcilacakIrsaliyeKodu and
 * IrsGelenGiden.
 */
#include "documents/invoice/forms/F_IrsaliyeU.h"

#include "core/general/ZtGenel.h"
#include "documents/forms/BelgeFormListesi.h"
#include "documents/trade/D_IrsaliyeU.h"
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

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QVBoxLayout>
#include <cmath>

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(U(s)) : U(s); }
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }

// An hour edit ("hh:mm"); its bound is the hour with ":00" seconds.
QLineEdit* saatEdit(TListeFormF& L, QWidget* S, const char* Ad) {
    QLineEdit* e = L.MetinEdit(S, Ad);
    // The validator accepts 00:00 to 23:59, but a half-typed hour such as "08:" can still stand in
    // the edit, so readers of the text must cope with it.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("([01][0-9]|2[0-3]):[0-5][0-9]")), e));
    e->setMaximumWidth(60);
    return e;
}
// Adds a bound on SAATI only when the text makes a valid time: "08:30" becomes 08:30:00, while an
// empty edit gives ":00", fails to parse and adds no condition.
void saatKosulu(liste::TKosullar& K, const QString& Metin, const char* Islec) {
    const QTime t = QTime::fromString(Metin + QStringLiteral(":00"), QStringLiteral("HH:mm:ss"));
    if (t.isValid()) K.Karsilastir(QStringLiteral("SAATI"), Islec, t);
}
} // namespace

TF_IrsaliyeF::TF_IrsaliyeF(QWidget* owner)
    : TListeFormF(QStringLiteral("F_IrsaliyeF"), Aile::SiralamaSekmesi, owner), IBQuery1(D_Genel->Lumora_DB),
      Alt_S(&Alt_T) {
    // Read once here: title, actions, totals and panel all go by dokum_, so a later change of the
    // global does not touch an open form.
    dokum_ = IrsaliyeListeTipi == QLatin1String("IRSALIYE_DOKUM");
    IBQuery1.name = QStringLiteral("IBQuery1");
    Alt_T.name = QStringLiteral("Alt_T");
    liste::YonToplamAlanlari(Alt_T);

    KayitBilgisiVar = true;
    ListeSorgusuAta(&D_Irsaliye->Irsaliye_Ara_Ds);
    ToplamTablosu = &Alt_T;
    AnaTablolar = {QStringLiteral("IRSALIYE")};
    AlanSql = QStringLiteral("SELECT * FROM IRSALIYE");
    SayimTablosu = QStringLiteral("IRSALIYE");
    SayimAnahtari = QStringLiteral("BLIRKODU");

    QWidget* f1 = Sekme("TabSheet1", "Filtre1");
    EditBLIRKODU1 = SayiEdit(f1, "EditBLIRKODU1");
    EditBLIRKODU2 = SayiEdit(f1, "EditBLIRKODU2");
    Satir(f1, "Bil.Irs.Kodu", EditBLIRKODU1, EditBLIRKODU2);
    EditCARIKODU = MetinEdit(f1, "EditCARIKODU");
    EditCARIKODU->setMaxLength(30);
    Satir(f1, "Cari Kodu", EditCARIKODU);
    EditUNVAN = MetinEdit(f1, "EditUNVAN");
    Satir(f1, "Tic.Unvanı", EditUNVAN);
    ComboCRGR = ComboYap(f1, "ComboCRGR");
    Satir(f1, "Cari Grubu", ComboCRGR);
    ComboCRALTGR = ComboYap(f1, "ComboCRALTGR");
    Satir(f1, "Cari Alt Gr.", ComboCRALTGR);
    AltGrupBagla(ComboCRGR, ComboCRALTGR, false);
    EditIL = MetinEdit(f1, "EditIL");
    Satir(f1, "İli", EditIL);
    EditILCE = MetinEdit(f1, "EditILCE");
    Satir(f1, "İlçesi", EditILCE);
    ComboGRUBU = ComboYap(f1, "ComboGRUBU");
    Satir(f1, "İrs.Grubu", ComboGRUBU);
    EditOZELKODU = MetinEdit(f1, "EditOZELKODU");
    EditOZELKODU->setMaxLength(15);
    Satir(f1, "Özel Kodu", EditOZELKODU);
    EditIRSNO = MetinEdit(f1, "EditIRSNO");
    EditIRSNO->setMaxLength(30);
    Satir(f1, "İrsaliye No", EditIRSNO);
    EditKDV = SayiEdit(f1, "EditKDV", 3);
    Satir(f1, "Kdv Oranı", EditKDV);
    ComboDOVIZ = ComboYap(f1, "ComboDOVIZ");
    // The row gets its own label object because DovizKontrolleri takes the label as well as the
    // combo.
    LabelDOVIZ = new QLabel(T("Döviz Brm."), f1);
    LabelDOVIZ->setObjectName(QStringLiteral("LabelDOVIZ"));
    if (auto* l = qobject_cast<QFormLayout*>(f1->layout())) l->addRow(LabelDOVIZ, ComboDOVIZ);
    DovizKontrolleri << LabelDOVIZ << ComboDOVIZ;

    QWidget* f2 = Sekme("TabSheet2", "Filtre2");
    RadioIRSTUR = Radyo(f2, "RadioIRSTUR", " İrsaliye Türü ", {U("Tümü"), U("Giden"), U("Gelen")}, 0);
    Satir(f2, "", RadioIRSTUR);
    CheckIADE = Kutu(f2, "CheckIADE", "İade İrsaliyeleri", false);
    Satir(f2, "", CheckIADE);
    RadioFATLANDI = Radyo(f2, "RadioFATLANDI", " Faturalandı ", {U("Tümü"), U("Faturalananlar"), U("Faturalanmayanlar")}, 0);
    Satir(f2, "", RadioFATLANDI);
    // Here "Tümü" stands last, so the start index is 2 and FiltreKosullari tests 0 and 1; in the
    // other groups index 0 is the one without a condition.
    RadioKESILDI = Radyo(f2, "RadioKESILDI", " İrsaliyesi Kesildi ", {U("Kesildi"), U("Kesilmedi"), U("Tümü")}, 2);
    Satir(f2, "", RadioKESILDI);

    QWidget* f3 = Sekme("TabSheet3", "Aralıklar");
    DateTARIHI1 = TarihEdit(f3, "DateTARIHI1");
    DateTARIHI2 = TarihEdit(f3, "DateTARIHI2");
    EditSAAT1 = saatEdit(*this, f3, "EditSAAT1");
    EditSAAT2 = saatEdit(*this, f3, "EditSAAT2");
    {
        // The date and hour edits were created on the tab; adding them to this layout makes the
        // group box their parent.
        auto* g = new QGroupBox(T(" İrsaliye Tarihi "), f3);
        g->setObjectName(QStringLiteral("GroupBoxTARIH"));
        auto* l = new QGridLayout(g);
        l->addWidget(DateTARIHI1, 0, 0);
        l->addWidget(EditSAAT1, 0, 1);
        l->addWidget(DateTARIHI2, 1, 0);
        l->addWidget(EditSAAT2, 1, 1);
        Satir(f3, "", g);
    }
    DateSEVK1 = TarihEdit(f3, "DateSEVK1");
    DateSEVK2 = TarihEdit(f3, "DateSEVK2");
    AralikKutusu(f3, "GroupBoxSEVK", " Sevk Tarihi ", DateSEVK1, DateSEVK2);
    RxCalcKPB1 = TutarEdit(f3, "RxCalcKPB1", false);
    RxCalcKPB2 = TutarEdit(f3, "RxCalcKPB2", false);
    AralikKutusu(f3, "GroupBoxKPB", " KPB İrsaliye Tutarı ", RxCalcKPB1, RxCalcKPB2);
    RxCalcDVZ1 = TutarEdit(f3, "RxCalcDVZ1", true);
    RxCalcDVZ2 = TutarEdit(f3, "RxCalcDVZ2", true);
    DovizKontrolleri << AralikKutusu(f3, "GroupBoxDVZ", " Döviz İrsaliye Tutarı ", RxCalcDVZ1, RxCalcDVZ2);
    RadioKPBDVZ = belgef::hareketTuru(*this);
    belgef::belgeListesi(
        *this, D_Irsaliye->Irsaliye_Ara_S,
        {{{"GELEN_GIDEN2", "Gelen/Giden"}},
         {{"IRSALIYE_NO", "İrsaliye No"}, {"TARIHI", "İrsaliye Tarihi"}, {"SAATI", "Saati"},
          {"SEVK_TARIHI", "Sevk Tarihi"}, {"FAT_NO", "Fatura No"}, {"FAT_TARIHI", "Fatura Tarihi"}},
         {},
         {}},
        [](const TZtGridRow& s) {
            // '1' is an incoming note, the same coding that FiltreKosullari uses for "Gelen"; any
            // other value gets the outgoing colour.
            return s.AsString("GELEN_GIDEN") == QLatin1String("1") ? liste::RenkYesil : liste::RenkSari;
        });

    // The panel is built in both modes but starts hidden; FiltreSonrasi shows it only in the
    // listing mode.
    PanelAlt = new QWidget(Splitter1);
    PanelAlt->setObjectName(QStringLiteral("PanelAlt"));
    auto* alt = new QHBoxLayout(PanelAlt);
    alt->setContentsMargins(0, 0, 0, 0);
    ZTRXDBGrid2 = new TZTRXDBGrid(PanelAlt);
    ZTRXDBGrid2->setObjectName(QStringLiteral("ZTRXDBGrid2"));
    ZTRXDBGrid2->SetReadOnly(true);
    ZTRXDBGrid2->SetDataSource(&Alt_S);
    Kolonlar(ZTRXDBGrid2, {{"HESAP", "Hesap"},
                           {"TPL_SATIS_STR", "Toplam Giden"},
                           {"TPL_ALIS_STR", "Toplam Gelen"},
                           {"FARK_STR", "Fark"}});
    SatirRenklendir(ZTRXDBGrid2, [](const TZtGridRow& s) {
        // The colour follows the sign of the numeric FARK, while the column itself shows the ready
        // text FARK_STR.
        return liste::IsaretRengi(s.AsFloat("FARK"));
    });
    alt->addWidget(ZTRXDBGrid2, 1);
    GroupBoxKDV = new QGroupBox(T(" KDV Toplamları "), PanelAlt);
    GroupBoxKDV->setObjectName(QStringLiteral("GroupBoxKDV"));
    auto* kdv = new QFormLayout(GroupBoxKDV);
    const auto etiket = [&](const char* Ad) {
        auto* l = new QLabel(GroupBoxKDV);
        l->setObjectName(QLatin1String(Ad));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    LabelGIDEN = etiket("LabelGIDEN");
    LabelGELEN = etiket("LabelGELEN");
    LabelFARK = etiket("LabelFARK");
    LabelTARAF = etiket("LabelTARAF");
    kdv->addRow(T("Giden  "), LabelGIDEN);
    kdv->addRow(T("Gelen  "), LabelGELEN);
    kdv->addRow(T("  Fark  "), LabelFARK);
    kdv->addRow(QString(), LabelTARAF);
    alt->addWidget(GroupBoxKDV);
    Splitter1->addWidget(PanelAlt);
    PanelAlt->setVisible(false);

    KartAc->setText(T("İrsaliyeyi Aç"));
    // The direct link from the double click to KartAc is cut before the new one is made; with both
    // in place one double click would trigger the action twice.
    disconnect(ZTRXDBGrid1, &QAbstractItemView::doubleClicked, KartAc, &QAction::trigger);
    connect(ZTRXDBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        // trigger() runs the directly connected handlers before it returns, so the flag is set
        // exactly while KartAcIslem can ask how it was called.
        ciftTik_ = true;
        KartAc->trigger();
        ciftTik_ = false;
    });
    connect(Faturalandir, &QAction::triggered, this, [this] {
        platform::runAtBoundary([this] {
            FaturalandirExecute();
            return true;
        });
    });
    QStringList eylemler{QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"),
                         QStringLiteral("Arama"),    QStringLiteral("KartAc"), QStringLiteral("Onay"),
                         QStringLiteral("Kapat")};
    if (dokum_) eylemler << QStringLiteral("Yaz") << QStringLiteral("OzelRapor");
    // invoicing needs the invoice right
    if (anamenu::ModulYetkisi(QStringLiteral("FATURA_GOR"))) eylemler << QStringLiteral("Faturalandir");
    EskiBelgeModu = !dokum_;
    EylemleriSec(eylemler);
    // Picking a note for the form below needs no entry form, since KartAcIslem then only accepts
    // the dialog; otherwise TK_IrsaliyeF must be registered.
    EylemKosullari[KartAc] = [] { return anamenu::Kayitli(QStringLiteral("TK_IrsaliyeF")) || EskiIrsaliyeSecimi; };
    // FaturalandirExecute opens this form by name, so the action depends on its registration.
    EylemKosullari[Faturalandir] = [] { return anamenu::Kayitli(QStringLiteral("TK_IrsaliyeFatF")); };
    FormHazirla();
}

// The grids are child widgets and live on until the base class is destroyed, while Alt_T and Alt_S
// go as soon as this body ends; that is why GridleriBirak stands first. The list query belongs to
// D_Irsaliye and not to the form, so it has to be closed explicitly, and only while D_Irsaliye is
// set.
TF_IrsaliyeF::~TF_IrsaliyeF() {
    GridleriBirak();
    IrsaliyeListesiAcik = false;
    if (D_Irsaliye) D_Irsaliye->Irsaliye_Ara_Ds.close();
}

// Raises IrsaliyeListesiAcik, which done() and the destructor lower again. The currency combo is
// filled only when currencies are in use.
void TF_IrsaliyeF::GosterIlk() {
    IrsaliyeListesiAcik = true;
    ZTFormHeader1->SetTitle(dokum_ ? T("İrsaliye Dökümü") : T("Eski İrsaliyeler"));
    ComboGRUBU->clear();
    ComboIrsaliyeGrupAktar(*ComboGRUBU);
    if (DovizKullan()) ComboDovizAktarBos(*ComboDOVIZ);
}

// Collects the conditions as lines that start with AND, to stand behind an existing WHERE. The
// columns carry no alias, so the result fits only statements that read IRSALIYE alone, as the list
// and the three totals statements do.
void TF_IrsaliyeF::FiltreKosullari(liste::TKosullar& K) const {
    K.KodAraligi(QStringLiteral("BLIRKODU"), EditBLIRKODU1->text(), EditBLIRKODU2->text());
    K.Esit(QStringLiteral("CARIKODU"), EditCARIKODU->text());
    K.Icerir(QStringLiteral("UNVANI"), EditUNVAN->text());
    K.Combo(QStringLiteral("CRGRUBU"), ComboCRGR->currentText());
    K.Combo(QStringLiteral("CRALTGRUP"), ComboCRALTGR->currentText());
    K.BaslarIle(QStringLiteral("IL1"), EditIL->text());
    K.BaslarIle(QStringLiteral("ILCE1"), EditILCE->text());
    K.Combo(QStringLiteral("GRUBU"), ComboGRUBU->currentText());
    K.BaslarIle(QStringLiteral("OZEL_KODU"), EditOZELKODU->text());
    K.BaslarIle(QStringLiteral("IRSALIYE_NO"), EditIRSNO->text());
    K.Sayi(QStringLiteral("KDV_ORAN"), EditKDV->text());
    K.Combo(QStringLiteral("DVZBRM"), ComboDOVIZ->currentText());
    if (RadioIRSTUR->ItemIndex() == 1) K.Sabit(QStringLiteral(" AND GELEN_GIDEN = '0'"));
    if (RadioIRSTUR->ItemIndex() == 2) K.Sabit(QStringLiteral(" AND GELEN_GIDEN = '1'"));
    if (CheckIADE->isChecked()) K.Sabit(QStringLiteral(" AND IADE_IRSALIYESI = '1'"));
    if (RadioFATLANDI->ItemIndex() == 1) K.Sabit(QStringLiteral(" AND FATURALANDI = '1'"));
    // a note never invoiced has no mark at all
    if (RadioFATLANDI->ItemIndex() == 2) K.Sabit(QStringLiteral(" AND COALESCE(FATURALANDI, '0') <> '1'"));
    if (RadioKESILDI->ItemIndex() == 0) K.Sabit(QStringLiteral(" AND IRSALIYE_KESILDI = '1'"));
    if (RadioKESILDI->ItemIndex() == 1) K.Sabit(QStringLiteral(" AND IRSALIYE_KESILDI = '0'"));
    K.TarihAraligi(QStringLiteral("TARIHI"), DateTARIHI1->Date(), DateTARIHI2->Date());
    // The hours apply to each day by themselves and not to the ends of the date range: 1 to 3 May
    // with 08:00 to 12:00 gives the mornings of three days.
    saatKosulu(K, EditSAAT1->text(), ">=");
    saatKosulu(K, EditSAAT2->text(), "<=");
    K.TarihAraligi(QStringLiteral("SEVK_TARIHI"), DateSEVK1->Date(), DateSEVK2->Date());
    K.TutarAraligi(QStringLiteral("TOPLAM_GENEL"), RxCalcKPB1->Value(), RxCalcKPB2->Value());
    K.TutarAraligi(QStringLiteral("TOPLAM_DOVIZ"), RxCalcDVZ1->Value(), RxCalcDVZ2->Value());
    if (RadioKPBDVZ->ItemIndex() == 1) K.Sabit(QStringLiteral(" AND DVZ_HSISLE_CR = '0'"));
    if (RadioKPBDVZ->ItemIndex() == 2) K.Sabit(QStringLiteral(" AND DVZ_HSISLE_CR = '1'"));
}

// Builds the list statement, opens it and, in the listing mode, computes the totals from the same
// conditions. The recorded-by conditions are kept apart as one text because AltToplamAl takes them
// that way.
void TF_IrsaliyeF::FiltreUygula() {
    liste::TKosullar k;
    FiltreKosullari(k);
    liste::TKosullar y;
    KayitBilgiKosullari(y);
    const QString kayit = y.Satirlar().join(QLatin1Char('\n'));
    // The condition on BLIRKODU gives the statement a WHERE even with no filter set, so every
    // further line can begin with AND. The sort line has to come last, behind all conditions.
    QStringList sql{QStringLiteral("SELECT * FROM IRSALIYE"), QStringLiteral("WHERE BLIRKODU > 0")};
    sql << k.Satirlar();
    if (!kayit.isEmpty()) sql << kayit;
    if (const QString sira = SiralamaSatiri(); !sira.isEmpty()) sql << sira;
    TZtAdQuery& q = D_Irsaliye->Irsaliye_Ara_Ds;
    liste::SorguAc(q, sql, k, false);
    if (dokum_) AltToplamAl(k, kayit);
}

// Runs up to three grouped statements over the listed notes: local money, currencies and VAT. They
// share IBQuery1, so each result must be read to its end before the next call of ac replaces it.
// The first two fill Alt_T, the last one only the labels.
void TF_IrsaliyeF::AltToplamAl(const liste::TKosullar& K, const QString& KayitBilgisi) {
    const QString yerel = liste::AyarMetni("PARA_SIMGE");
    const QString dvzkul = liste::AyarMetni("DVZKUL");
    // Puts a statement together in the order SQL needs: selection, common conditions, the extra
    // condition, then the grouping.
    const auto ac = [&](const QString& Secim, const QString& Ek, const QString& Grup) {
        QStringList sql{Secim + QStringLiteral(" FROM IRSALIYE"), QStringLiteral("WHERE BLIRKODU > 0")};
        sql << K.Satirlar();
        if (!KayitBilgisi.isEmpty()) sql << KayitBilgisi;
        if (!Ek.isEmpty()) sql << Ek;
        sql << Grup;
        // K is constant and serves all the statements, so the parameter is added to a copy, and
        // only when the extra condition mentions it.
        liste::TKosullar k = K;
        if (Ek.contains(QLatin1String(":DVZKULAYAR"))) k.Deger(QStringLiteral("DVZKULAYAR"), dvzkul);
        liste::SorguAc(IBQuery1, sql, k);
    };
    const auto satira = [this](const QString& Hesap, bool Gelen, double Tutar, const QString& Bicim) {
        liste::YonToplamiEkle(Alt_T, Hesap, Gelen, Tutar, Bicim);
    };
    // Only opens the table; rows already in an open table are left as they are.
    if (!Alt_T.active()) Alt_T.open();
    // local money: with currencies off every note, else those not posted in currency
    ac(QStringLiteral("SELECT GELEN_GIDEN, SUM(SAYIYUVARLA(TOPLAM_GENEL, %1, 0)) AS TUTAR").arg(KpbHassasiyeti),
       QStringLiteral(" AND (COALESCE(DVZKUL, '0') <> '1' OR COALESCE(DVZ_HSISLE_CR, '0') <> '1'"
                      " OR CAST(:DVZKULAYAR AS VARCHAR(1)) <> '1')"),
       QStringLiteral("GROUP BY 1"));
    // Grouping by GELEN_GIDEN leaves one row per side; '1' goes to the incoming side and any other
    // value to the outgoing one.
    for (; !IBQuery1.eof(); IBQuery1.next())
        satira(yerel, IBQuery1.field(0).asString() == QLatin1String("1"), IBQuery1.field(1).asFloat(), KpbDisplayFormat);
    // The counterpart of the OR condition above. With the setting at '1', a note with DVZKUL '1'
    // and DVZ_HSISLE_CR '1' fails all three parts there and is counted here under its own
    // currency. With the setting at '0' the third part holds for every note and this block is
    // skipped. Either way a note enters just one of the two sums, so the two conditions must be
    // changed together.
    if (dvzkul == QLatin1String("1")) {
        // SAYIYUVARLA is applied to each note's amount inside SUM, not to the finished sum.
        ac(QStringLiteral("SELECT GELEN_GIDEN, DVZBRM, SUM(SAYIYUVARLA(TOPLAM_DOVIZ, %1, 0)) AS TUTAR").arg(DvzHassasiyeti),
           QStringLiteral(" AND DVZKUL = '1' AND DVZ_HSISLE_CR = '1'"), QStringLiteral("GROUP BY 1, 2"));
        for (; !IBQuery1.eof(); IBQuery1.next())
            satira(IBQuery1.field(1).asString().trimmed(), IBQuery1.field(0).asString() == QLatin1String("1"),
                   IBQuery1.field(2).asFloat(), DvzDisplayFormat);
    }
    // VAT of the notes in and out
    ac(QStringLiteral("SELECT GELEN_GIDEN, SUM(SAYIYUVARLA(TOPLAM_KDV, %1, 0)) AS TUTAR").arg(KpbHassasiyeti), {},
       QStringLiteral("GROUP BY 1"));
    // The VAT statement has no extra condition, so notes posted in currency count here too, with
    // their TOPLAM_KDV.
    double giden = 0, gelen = 0;
    for (; !IBQuery1.eof(); IBQuery1.next()) {
        const QString yon = IBQuery1.field(0).asString();
        if (yon == QLatin1String("0")) giden += IBQuery1.field(1).asFloat();
        if (yon == QLatin1String("1")) gelen += IBQuery1.field(1).asFloat();
    }
    IBQuery1.close();
    LabelGIDEN->setText(db::formatFloat(KpbDisplayFormat, giden));
    LabelGELEN->setText(db::formatFloat(KpbDisplayFormat, gelen));
    // The difference is shown without a sign: 180 out and 50 in give 130, and so do 50 out and 180
    // in. The label below is worked out from both amounts in their order.
    LabelFARK->setText(db::formatFloat(KpbDisplayFormat, std::fabs(giden - gelen)));
    LabelTARAF->setText(ZtGenel1 ? ZtGenel1->BorcAlacakHesapla(giden, gelen, KpbHassasiyeti) : QString());
    Alt_T.first();
}

void TF_IrsaliyeF::FiltreSonrasi() {
    TutarBicimleri(D_Irsaliye->Irsaliye_Ara_Ds, {"TOPLAM_GENEL", "TOPLAM_KDV", "TOPLAM_ARA"},
                   {"TOPLAM_DOVIZ", "DVZ_TOPKDV", "DVZ_TOPARA"});
    // An empty list hides the totals panel again.
    if (dokum_) PanelAlt->setVisible(KayitVar());
}

// Hands the selected note over in one of two ways: in selection mode the dialog closes and the
// form below takes the code, otherwise the entry form opens from here and the list is filtered
// again afterwards.
void TF_IrsaliyeF::KartAcIslem() {
    db::DataSet& q = D_Irsaliye->Irsaliye_Ara_Ds;
    const double kod = F(q, "BLIRKODU").asFloat();
    // IrsaliyeGiris takes no arguments, so code and direction travel in globals and must be set
    // before it is called or the dialog is accepted.
    AcilacakIrsaliyeKodu = kod;
    IrsGelenGiden = F(q, "GELEN_GIDEN").asString() == QLatin1String("1");
    if (EskiIrsaliyeSecimi) {
        // the dispatch form below loads it
        accept();
        return;
    }
    if (!AnaF) return;
    AnaF->IrsaliyeGiris();
    // Cleared once the entry form has returned, so the code does not linger for a later opening.
    // The selection branch above leaves it set because it is still to be read.
    AcilacakIrsaliyeKodu = 0;
    if (!ciftTik_) return YenidenFiltreleSor();
    // a double click filters again without asking and comes back to the note
    FiltreleExecute();
    // The new filter run moves the cursor, and the global is already 0, so the note is found again
    // by the local copy of its code.
    if (KayitVar()) q.locate(QStringLiteral("BLIRKODU"), kod);
}

// This method is public and can be called without the action, so it checks the action's state
// itself; the invoice right and the form's registration act through that state. The list is
// filtered again afterwards to pick up changes made in the invoicing form.
void TF_IrsaliyeF::FaturalandirExecute() {
    if (!Faturalandir->isVisible() || !Faturalandir->isEnabled()) return;
    anamenu::FormuAc(QStringLiteral("TK_IrsaliyeFatF"));
    FiltreleExecute();
}

// Accepting and rejecting the dialog both end here. The destructor clears the flag as well, for a
// form destroyed without passing through done().
void TF_IrsaliyeF::done(int r) {
    IrsaliyeListesiAcik = false;
    TListeFormF::done(r);
}
