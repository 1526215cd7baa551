/*
 * Lists invoices by filter, either to open or pick an old one or, when FaturaListeTipi is
 * "faturadokum", as a listing with three tables of totals under it. FiltreUygula is the centre: it
 * gathers the conditions, opens the list query held by D_Fatura and, in listing mode, hands the
 * same conditions to the turnover, VAT and withholding sums. Turnover and VAT are added up in
 * Alt_T and KDV_T through one shared query, IBQuery1, so each pass closes it before the next. The
 * last conditions stay in son_, which lets the withholding sums be regrouped without reopening the
 * list. The chosen invoice is passed on through globals set in KartAcIslem.
 */
#include "documents/invoice/forms/F_FaturalarU.h"

#include "core/general/ZtGenel.h"
#include "documents/forms/BelgeFormListesi.h"
#include "finance/D_Kasa.h"
#include "finance/forms/FinansSecimleri.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/ZtColor.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <map>

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }
// Falls back to the untranslated text while ZtGenel1 does not exist, so captions never depend on
// it being there.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(U(s)) : U(s); }
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }

// The discount sums of one side, local and foreign, with the texts they fill.
const char* const kIskKpb[9] = {"TPL_CR_ISK", "TPL_ISK1",      "TPL_ISK2",      "TPL_ISK3",      "TPL_ST_ISK",
                                "ISKONTO_OZEL", "TOPLAM_ISK_YZ", "TOPLAM_ISK_OZ", "TOPLAM_ISKONTO"};
// The three arrays run in parallel: index 5, for example, is ISKONTO_OZEL, ISKONTO_OZEL_DVZ and
// OZEL_ISK_STR. AltToplamAl selects by the first two and writes by the third using the same index,
// so reordering one alone would put sums under the wrong heading.
const char* const kIskDvz[9] = {"TPL_CR_ISK_DVZ",   "TPL_ISK1_DVZ",      "TPL_ISK2_DVZ",
                                "TPL_ISK3_DVZ",     "TPL_ST_ISK_DVZ",    "ISKONTO_OZEL_DVZ",
                                "TOPLAM_ISK_YZ_DVZ", "TOPLAM_ISK_OZ_DVZ", "DVZ_TOPISK"};
const char* const kIskStr[9] = {"CR_ISK_STR",   "ISK_1_STR",   "ISK_2_STR",   "ISK_3_STR",  "ISK_STOK_STR",
                                "OZEL_ISK_STR", "KDVSN_1_STR", "KDVSN_2_STR", "ISK_TOP_STR"};

// A rounded sum under the column's own name.
QString toplam(const char* Kolon, int Ondalik) {
    // The rounding function is applied to each invoice before the SUM, not to the finished sum.
    // The leading comma lets the pieces be appended to a started SELECT list: TPL_ISK1 with 2
    // decimals gives ", SUM(SAYIYUVARLA(F.TPL_ISK1, 2, 0)) AS TPL_ISK1".
    return QStringLiteral(", SUM(SAYIYUVARLA(F.%1, %2, 0)) AS %1").arg(QLatin1String(Kolon)).arg(Ondalik);
}

// Installs the page's layout as well as the grid. The withholding tab relies on that layout later
// to place its check box below the grid.
TZTRXDBGrid* altGrid(QWidget* Sayfa, const char* Ad, db::DataSource* Kaynak) {
    auto* l = new QVBoxLayout(Sayfa);
    l->setContentsMargins(0, 0, 0, 0);
    auto* g = new TZTRXDBGrid(Sayfa);
    g->setObjectName(QLatin1String(Ad));
    g->SetReadOnly(true);
    g->SetDataSource(Kaynak);
    l->addWidget(g);
    return g;
}
} // namespace

TF_FaturalarF::TF_FaturalarF(QWidget* owner)
    : TListeFormF(QStringLiteral("F_FaturalarF"), Aile::SiralamaSekmesi, owner), IBQuery1(D_Genel->Lumora_DB),
      Alt_S(&Alt_T), KDV_S(&KDV_T) {
    F_FaturalarF = this;
    // Read once, here: FaturaListeTipi must be set before the form is created, and changing it
    // afterwards does not switch the mode of an open form.
    dokum_ = FaturaListeTipi == QLatin1String("faturadokum");
    IBQuery1.name = QStringLiteral("IBQuery1");
    Alt_T.name = QStringLiteral("Alt_T");
    Alt_T.addField(QStringLiteral("HESAP"), db::FieldType::String, 4);
    Alt_T.addField(QStringLiteral("ALIS"), db::FieldType::Float);
    Alt_T.addField(QStringLiteral("SATIS"), db::FieldType::Float);
    for (const char* a : {"TPL_ALIS_STR", "TPL_SATIS_STR", "FARK_STR"})
        Alt_T.addField(QLatin1String(a), db::FieldType::String, 25);
    for (const char* a : kIskStr) Alt_T.addField(QLatin1String(a), db::FieldType::String, 25);
    // AltToplamAl adds to ALIS and SATIS and subtracts them, so both start at zero. A currency
    // with sales but no purchases then still gives a proper difference.
    Alt_T.onNewRecord = [](db::DataSet& d) {
        F(d, "ALIS").setValue(0.0);
        F(d, "SATIS").setValue(0.0);
    };
    KDV_T.name = QStringLiteral("KDV_T");
    for (const char* a : {"ORAN", "KDV_MATRAHI", "HESKDV", "INDKDV", "FARK"})
        KDV_T.addField(QLatin1String(a), db::FieldType::Float);
    KDV_T.addField(QStringLiteral("FARKSTR"), db::FieldType::String, 15);
    KDV_T.onNewRecord = [](db::DataSet& d) {
        for (const char* a : {"HESKDV", "INDKDV", "FARK"}) F(d, a).setValue(0.0);
    };

    KayitBilgisiVar = true;
    ListeSorgusuAta(&D_Fatura->Fatura_Ara_Ds);
    ToplamTablosu = &Alt_T;
    AnaTablolar = {QStringLiteral("FATURA")};
    AlanSql = QStringLiteral("SELECT * FROM FATURA");
    // The alias F has to stay: the filter conditions are written against it, as in F.IPTAL, and
    // would not resolve against a bare FATURA.
    SayimTablosu = QStringLiteral("FATURA F");
    SayimAnahtari = QStringLiteral("F.BLFTKODU");

    QWidget* f1 = Sekme("TabSheet1", "Filtre1");
    Baslik.Kur(*this, f1, true);
    QWidget* f2 = Sekme("TabSheet2", "Filtre2");
    // The order of the choices is a contract with FiltreKosullari, which tests positions, not
    // captions. Here 0 means no restriction, 1 sales and 2 purchases, and AltToplamAl also takes
    // any position but 0 as one side chosen. The groups below that end in "Hepsi" have their
    // unrestricted choice at 2, which is why they start there.
    RadioFATTUR = Radyo(f2, "RadioFATTUR", " Alış/Satış ", {U("Tümü"), U("Satış"), U("Alış")}, 0);
    Satir(f2, "", RadioFATTUR);
    RadioFATLANDI = Radyo(f2, "RadioFATLANDI", " Faturası Kesildi ", {U("Kesildi"), U("Kesilmedi"), U("Hepsi")}, 2);
    Satir(f2, "", RadioFATLANDI);
    RadioKAPFAT = Radyo(f2, "RadioKAPFAT", " Kapalı Fatura ", {U("Açık"), U("Kapalı"), U("Hepsi")}, 2);
    Satir(f2, "", RadioKAPFAT);
    ComboKAPFATTUR = ComboYap(f2, "ComboKAPFATTUR");
    ComboKAPFATTUR->addItems({QStringLiteral(" "), U("Çek"), U("Dekont"), U("Evrak"), U("Kredi Kartı"), U("Mahsup"),
                              U("Nakit"), U("Senet"), U("Slip")});
    Satir(f2, "Kap.Ft.Türü", ComboKAPFATTUR);
    ComboKASA = ComboYap(f2, "ComboKASA");
    LabelKASA = new QLabel(T("Kasa Adı"), f2);
    LabelKASA->setObjectName(QStringLiteral("LabelKASA"));
    Satir(f2, "", LabelKASA);
    Satir(f2, "", ComboKASA);
    // A closing type only makes sense for a closed invoice, so typing or choosing one moves
    // RadioKAPFAT to "Kapalı". Going back to the blank entry leaves that choice as it is and just
    // updates the cash desk field.
    connect(ComboKAPFATTUR, &QComboBox::editTextChanged, this, [this](const QString& t) {
        if (!t.trimmed().isEmpty()) RadioKAPFAT->SetItemIndex(1);
        kasaGoster();
    });
    RadioTEVKIFATLI = Radyo(f2, "RadioTEVKIFATLI", "Tevkifatlı Fatura", {U("Evet"), U("Hayır"), U("Hepsi")}, 2);
    Satir(f2, "", RadioTEVKIFATLI);
    CheckIADE = Kutu(f2, "CheckIADE", "İade Faturaları", false);
    CheckKONSINYE = Kutu(f2, "CheckKONSINYE", "Konsinye Fatura", false);
    CheckPAZL = Kutu(f2, "CheckPAZL", "Pazarlamacı Kullan", false);
    CheckIPTAL = Kutu(f2, "CheckIPTAL", "İptal Edilen Faturalar", false);
    for (QCheckBox* k : {CheckIADE, CheckKONSINYE, CheckPAZL, CheckIPTAL}) Satir(f2, "", k);
    QWidget* f3 = Sekme("TabSheet3", "Aralıklar");
    Aralik.Kur(*this, f3);
    RadioKPBDVZ = belgef::hareketTuru(*this);
    belgef::belgeListesi(
        *this, D_Fatura->Fatura_Ara_S,
        {{{"ALIS_SATIS2", "Alış/Satış"}, {"FATDURUM2", "Fatura Türü"}},
         {{"FATURA_NO", "Fatura No"}, {"TARIHI", "Fatura Tarihi"}},
         {{"KAP_FATURA2", "Aç/Kap"}, {"KAP_FATTUR", "Kap.Fat.Türü"}, {"KASA_ADI", "Kasa Adı"}},
         {{"CRGRUBU", "Cari Grubu"},     {"CRALTGRUP", "Cr.Alt Grb."},     {"TPL_CR_ISK", "Cari İsk."},
          {"TPL_ISK1", "İskonto 1"},      {"TPL_ISK2", "İskonto 2"},        {"TPL_ISK3", "İskonto 3"},
          {"TPL_ST_ISK", "Stok İsk."},    {"ISKONTO_OZEL", "Özel İsk."},    {"TOPLAM_ISK_YZ", "KDV Sn.İsk.1"},
          {"TOPLAM_ISK_OZ", "KDV Sn.İsk.2"}, {"TOPLAM_ISKONTO", "Toplam İskonto"}}},
        [](const TZtGridRow& s) {
            // An invalid QColor stands for no colour of its own, so a missing FATDURUM is not
            // coloured as if it were status 0.
            return s.IsNull("FATDURUM") ? QColor() : FatDurumRengi(s.AsInteger("FATDURUM"));
        });

    PageControl2 = new QTabWidget(Splitter1);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    TabAltToplam = new QWidget(PageControl2);
    TabAltToplam->setObjectName(QStringLiteral("TabAltToplam"));
    PageControl2->addTab(TabAltToplam, T("Alt Toplamlar"));
    ZTRXDBGrid2 = altGrid(TabAltToplam, "ZTRXDBGrid2", &Alt_S);
    Kolonlar(ZTRXDBGrid2, {{"HESAP", "Hesap"},          {"TPL_ALIS_STR", "Toplam Alış"}, {"TPL_SATIS_STR", "Toplam Satış"},
                           {"FARK_STR", "Fark"},         {"CR_ISK_STR", "Cari İsk."},    {"ISK_1_STR", "İskonto 1"},
                           {"ISK_2_STR", "İskonto 2"},   {"ISK_3_STR", "İskonto 3"},     {"ISK_STOK_STR", "Stok İsk."},
                           {"OZEL_ISK_STR", "Özel İsk."}, {"KDVSN_1_STR", "Kdv.Son.1"},   {"KDVSN_2_STR", "Kdv.Son.2"},
                           {"ISK_TOP_STR", "Toplam İsk."}});
    // The row colour follows the sign of sales minus purchases, the same difference that FARK_STR
    // shows as text. It is taken from the numeric columns because the texts are already formatted.
    SatirRenklendir(ZTRXDBGrid2, [](const TZtGridRow& s) {
        return liste::IsaretRengi(s.AsFloat("SATIS") - s.AsFloat("ALIS"));
    });
    TabKDV = new QWidget(PageControl2);
    TabKDV->setObjectName(QStringLiteral("TabKDV"));
    PageControl2->addTab(TabKDV, T("KDV Toplamları"));
    ZTRXDBGrid3 = altGrid(TabKDV, "ZTRXDBGrid3", &KDV_S);
    Kolonlar(ZTRXDBGrid3, {{"ORAN", "KDV Oranı"},
                           {"KDV_MATRAHI", "KDV Matrahı"},
                           {"HESKDV", "Hesaplanan KDV"},
                           {"INDKDV", "İndirilecek KDV"},
                           {"FARK", "Fark"},
                           {"FARKSTR", "Fark Türü"}});
    TabTevkifat = new QWidget(PageControl2);
    TabTevkifat->setObjectName(QStringLiteral("TabTevkifat"));
    PageControl2->addTab(TabTevkifat, T("Tevkifat Toplamları"));
    ZTRXDBGrid4 = altGrid(TabTevkifat, "ZTRXDBGrid4", &D_Fatura->Tevkifat_S);
    CheckTEVKIFAT = new QCheckBox(T("Tevkifat Oranlarına Göre Grupla"), TabTevkifat);
    CheckTEVKIFAT->setObjectName(QStringLiteral("CheckTEVKIFAT"));
    // Set before the signal is connected, so building the form does not start a withholding query.
    CheckTEVKIFAT->setChecked(true);
    TabTevkifat->layout()->addWidget(CheckTEVKIFAT);
    Kolonlar(ZTRXDBGrid4,
             {{"FATDURUM", "Fatura Türü"}, {"TEVKIFAT_ORANI", "n/d"}, {"TEVKIFAT_TUTARI", "Tevkifat Tutarı"}});
    connect(CheckTEVKIFAT, &QCheckBox::toggled, this, [this] {
        platform::runAtBoundary([this] {
            TevkifatToplamAl();
            return true;
        });
    });
    Splitter1->addWidget(PageControl2);
    // Stays hidden until FiltreSonrasi shows it, and that happens in listing mode only.
    PageControl2->setVisible(false);

    KartAc->setText(T("Faturayı Aç"));
    QStringList eylemler{QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"),
                         QStringLiteral("Arama"),    QStringLiteral("KartAc"), QStringLiteral("Onay"),
                         QStringLiteral("Kapat")};
    // picking an old invoice: no totals, no prints
    if (dokum_) eylemler << QStringLiteral("Yaz") << QStringLiteral("OzelRapor");
    EskiBelgeModu = !dokum_;
    EylemleriSec(eylemler);
    // While an old invoice is being picked, the button works even if Kayitli does not accept
    // TK_FaturaF, since picking just hands the code back and opens no card from here.
    EylemKosullari[KartAc] = [] { return anamenu::Kayitli(QStringLiteral("TK_FaturaF")) || EskiFaturaSecimi; };
    FormHazirla();
}

// The grids are let go before the queries they show are closed. The global pointer is cleared only
// if it still names this form, so destroying an older instance does not wipe out a newer one.
// D_Fatura is tested because it may already be gone at this point.
TF_FaturalarF::~TF_FaturalarF() {
    GridleriBirak();
    if (F_FaturalarF == this) F_FaturalarF = nullptr;
    FaturaListesiAcik = false;
    if (D_Fatura) {
        D_Fatura->Tevkifat_Q.close();
        D_Fatura->Fatura_Ara_Ds.close();
    }
}

bool TF_FaturalarF::TevkifatOranliGrupla() const { return CheckTEVKIFAT && CheckTEVKIFAT->isChecked(); }

// Raises the open flag that done and the destructor lower again, and fills what depends on other
// modules. The blank cash desk is inserted after ComboKasaAktar so that it ends up first; without
// D_Kasa it is the sole entry.
void TF_FaturalarF::GosterIlk() {
    FaturaListesiAcik = true;
    ZTFormHeader1->SetTitle(dokum_ ? T("Fatura Dökümü") : T("Eski Faturalar"));
    Baslik.Doldur();
    ComboKASA->clear();
    if (D_Kasa) ComboKasaAktar(*ComboKASA);
    ComboKASA->insertItem(0, QStringLiteral(" "));
}

// Keeps the cash desk field tied to the cash closing type. Hiding it also blanks its text, so a
// desk chosen earlier does not come back when the field is shown again.
void TF_FaturalarF::kasaGoster() {
    const bool nakit = ComboKAPFATTUR->currentText() == T("Nakit");
    ComboKASA->setVisible(nakit);
    LabelKASA->setVisible(nakit);
    if (!nakit) ComboKASA->setEditText(QStringLiteral(" "));
}

void TF_FaturalarF::TemizleEk() { kasaGoster(); }

// Adds one fragment for each restricting choice; an unrestricted choice adds nothing. The fixed
// fragments start with " AND", so they need a WHERE already in place, which the queries here
// supply with BLFTKODU > 0.
void TF_FaturalarF::FiltreKosullari(liste::TKosullar& K) const {
    Baslik.Kosullar(K);
    if (RadioFATTUR->ItemIndex() == 1) K.Sabit(QStringLiteral(" AND F.ALIS_SATIS = '0'"));
    if (RadioFATTUR->ItemIndex() == 2) K.Sabit(QStringLiteral(" AND F.ALIS_SATIS = '1'"));
    if (RadioFATLANDI->ItemIndex() == 0) K.Sabit(QStringLiteral(" AND F.FATURA_KESILDI = '1'"));
    if (RadioFATLANDI->ItemIndex() == 1) K.Sabit(QStringLiteral(" AND F.FATURA_KESILDI = '0'"));
    if (RadioKAPFAT->ItemIndex() == 0) K.Sabit(QStringLiteral(" AND F.KAP_FATURA = '0'"));
    if (RadioKAPFAT->ItemIndex() == 1) K.Sabit(QStringLiteral(" AND F.KAP_FATURA = '1'"));
    K.BaslarIle(QStringLiteral("F.KAP_FATTUR"), ComboKAPFATTUR->currentText().trimmed());
    // isVisibleTo asks whether the field would show if its parent were shown. Plain isVisible
    // would be false whenever another filter tab is in front, and the cash desk condition would
    // silently drop out.
    if (ComboKASA->isVisibleTo(ComboKASA->parentWidget()))
        K.BaslarIle(QStringLiteral("F.KASA_ADI"), ComboKASA->currentText().trimmed());
    if (RadioTEVKIFATLI->ItemIndex() == 0) K.Sabit(QStringLiteral(" AND F.TEVKIFAT_ORANI_1 > 0"));
    // A NULL rate counts as no withholding; comparing with 0 alone would lose those rows, because
    // NULL = 0 is not true in SQL.
    if (RadioTEVKIFATLI->ItemIndex() == 1)
        K.Sabit(QStringLiteral(" AND (F.TEVKIFAT_ORANI_1 = 0 OR F.TEVKIFAT_ORANI_1 IS NULL)"));
    if (CheckIADE->isChecked()) K.Sabit(QStringLiteral(" AND F.IADE_FATURASI = '1'"));
    if (CheckKONSINYE->isChecked()) K.Sabit(QStringLiteral(" AND F.KONSINYE_FAT = '1'"));
    if (CheckPAZL->isChecked()) K.Sabit(QStringLiteral(" AND F.PAZ_KULLAN = '1'"));
    // This box switches between two sets instead of widening one: ticked lists cancelled invoices
    // alone, unticked leaves them out. A NULL flag counts as not cancelled.
    K.Sabit(CheckIPTAL->isChecked() ? QStringLiteral(" AND F.IPTAL = '1'")
                                    : QStringLiteral(" AND (F.IPTAL IS NULL OR F.IPTAL = '0')"));
    Aralik.TarihKosulu(K);
    Aralik.TutarKosullari(K);
    if (RadioKPBDVZ->ItemIndex() == 1) K.Sabit(QStringLiteral(" AND F.DVZ_HSISLE_CR = '0'"));
    if (RadioKPBDVZ->ItemIndex() == 2) K.Sabit(QStringLiteral(" AND F.DVZ_HSISLE_CR = '1'"));
}

// The constant BLFTKODU > 0 gives the AND fragments something to attach to even when no filter is
// set. Blank record conditions and a blank ordering are skipped so that no empty lines enter the
// statement.
QStringList TF_FaturalarF::ListeSqlKur(const liste::TKosullar& K, const QString& KayitBilgisi,
                                       const QString& Siralama) {
    QStringList sql{QStringLiteral("SELECT F.* FROM FATURA F"), QStringLiteral("WHERE F.BLFTKODU > 0")};
    sql << K.Satirlar();
    if (!KayitBilgisi.trimmed().isEmpty()) sql << KayitBilgisi.trimmed();
    // Once FATURA is aliased as F, an ordering that names FATURA has to be rewritten to the alias.
    const QString sira = liste::SiralamaAlias(Siralama, {QStringLiteral("FATURA")}, {QStringLiteral("F")});
    if (!sira.isEmpty()) sql << sira;
    return sql;
}

// The order matters. son_ must be stored and the list opened before TevkifatToplamAl, which reads
// the first and returns early without the second. The old VAT and withholding results are closed
// up front, so in picking mode, which stops after the list, no earlier totals remain open.
void TF_FaturalarF::FiltreUygula() {
    liste::TKosullar k;
    FiltreKosullari(k);
    liste::TKosullar y;
    KayitBilgiKosullari(y);
    son_ = k;
    sonKayitBilgisi_ = y.Satirlar().join(QLatin1Char('\n'));
    KDV_T.close();
    D_Fatura->Tevkifat_Q.close();
    TZtAdQuery& q = D_Fatura->Fatura_Ara_Ds;
    liste::SorguAc(q, ListeSqlKur(k, sonKayitBilgisi_, SiralamaSatiri()), k, false);
    if (!dokum_) return;
    AltToplamAl(k, sonKayitBilgisi_);
    KDVTopla(k, sonKayitBilgisi_);
    TevkifatToplamAl();
}

// Sums turnover per currency, one row per HESAP with sales and purchases side by side. The local
// pass groups by side; the foreign pass, run only when currencies are in use, groups by side and
// currency. With 1000 in sales and 400 in purchases, two query rows meet in one table row with a
// difference of 600.
void TF_FaturalarF::AltToplamAl(const liste::TKosullar& K, const QString& KayitBilgisi) {
    const bool dovizli = DovizKullan();
    // A row has room for one text per discount, so discounts are selected only when a single side
    // is chosen. With both sides, the second group would overwrite the discounts of the first.
    const bool tekYan = RadioFATTUR->ItemIndex() != 0;
    const QString yerel = liste::AyarMetni("PARA_SIMGE");
    if (!Alt_T.active()) Alt_T.open();
    const auto calistir = [&](bool Doviz) {
        QString sec = Doviz ? QStringLiteral("SELECT F.ALIS_SATIS, F.DVZBRM") : QStringLiteral("SELECT F.ALIS_SATIS");
        sec += toplam(Doviz ? "TOPLAM_DOVIZ" : "TOPLAM_GENEL", Doviz ? DvzHassasiyeti : KpbHassasiyeti);
        if (tekYan)
            for (int i = 0; i < 9; ++i) sec += toplam(Doviz ? kIskDvz[i] : kIskKpb[i], Doviz ? DvzHassasiyeti : KpbHassasiyeti);
        QStringList sql{sec + QStringLiteral(" FROM FATURA F"), QStringLiteral("WHERE F.BLFTKODU > 0")};
        sql << K.Satirlar();
        if (!KayitBilgisi.isEmpty()) sql << KayitBilgisi;
        // a currency-posted invoice counts in its currency's row only
        if (Doviz) sql << QStringLiteral(" AND F.DVZKUL = '1' AND F.DVZ_HSISLE_CR = '1'");
        else if (dovizli)
            sql << QStringLiteral(" AND (COALESCE(F.DVZKUL, '0') <> '1' OR COALESCE(F.DVZ_HSISLE_CR, '0') <> '1')");
        sql << (Doviz ? QStringLiteral("GROUP BY F.ALIS_SATIS, F.DVZBRM") : QStringLiteral("GROUP BY F.ALIS_SATIS"));
        liste::SorguAc(IBQuery1, sql, K);
        // Position of the turnover column, after the grouping columns. The discounts follow it in
        // array order: in the foreign pass turnover is field 2 and the discounts are fields 3 to
        // 11, in the local pass 1 and 2 to 10.
        const int ilk = Doviz ? 2 : 1;
        for (; !IBQuery1.eof(); IBQuery1.next()) {
            const QString hesap = Doviz ? IBQuery1.field(1).asString().trimmed() : yerel;
            // The first side to arrive creates the row and the other side finds it by HESAP and
            // edits it, so either may be missing.
            if (Alt_T.locate(QStringLiteral("HESAP"), hesap)) Alt_T.edit();
            else {
                Alt_T.append();
                F(Alt_T, "HESAP").setValue(hesap);
            }
            const bool alis = IBQuery1.field(0).asString() == QLatin1String("1");
            db::Field& hedef = F(Alt_T, alis ? "ALIS" : "SATIS");
            hedef.setValue(hedef.asFloat() + IBQuery1.field(ilk).asFloat());
            const QString& bicim = Doviz ? DvzDisplayFormat : KpbDisplayFormat;
            // All three texts are rebuilt for each query row, since the difference is final only
            // after the second side has been added.
            F(Alt_T, "TPL_ALIS_STR").setValue(db::formatFloat(bicim, F(Alt_T, "ALIS").asFloat()));
            F(Alt_T, "TPL_SATIS_STR").setValue(db::formatFloat(bicim, F(Alt_T, "SATIS").asFloat()));
            F(Alt_T, "FARK_STR").setValue(
                db::formatFloat(bicim, F(Alt_T, "SATIS").asFloat() - F(Alt_T, "ALIS").asFloat()));
            if (tekYan)
                for (int i = 0; i < 9; ++i)
                    F(Alt_T, kIskStr[i]).setValue(db::formatFloat(bicim, IBQuery1.field(ilk + 1 + i).asFloat()));
            Alt_T.post();
        }
        IBQuery1.close();
    };
    calistir(false);
    if (dovizli) calistir(true);
    Alt_T.first();
}

// Builds one row per VAT rate from two queries, one per side, merged in a map that also sorts the
// rates upwards. For example, purchases with base 500 and tax 100 and sales with base 800 and tax
// 160 at the same rate give base 800, HESKDV 160, INDKDV 100 and FARK 60.
void TF_FaturalarF::KDVTopla(const liste::TKosullar& K, const QString& KayitBilgisi) {
    struct Oran {
        double matrah = 0, hes = 0, ind = 0;
    };
    std::map<double, Oran> oranlar;
    // Purchases ('1') must run first: both passes write matrah, and the later sales pass is meant
    // to win. If the user filtered for one side, the other query carries two contradicting side
    // conditions and returns nothing, leaving its tax at 0.
    for (const char* yan : {"1", "0"}) {
        QStringList sql{QStringLiteral("SELECT FK.KDV_ORANI, SUM(SAYIYUVARLA(FK.KDV_TUTARI, %1, 0)) AS KDV_TUTARI, "
                                       "SUM(SAYIYUVARLA(FK.KDV_MATRAHI, %1, 0)) AS KDV_MATRAHI "
                                       "FROM FATURA_KDV FK JOIN FATURA F ON F.BLFTKODU = FK.BLFTKODU")
                            .arg(KpbHassasiyeti),
                        QStringLiteral("WHERE F.BLFTKODU > 0")};
        sql << K.Satirlar();
        if (!KayitBilgisi.isEmpty()) sql << KayitBilgisi;
        sql << QStringLiteral(" AND F.ALIS_SATIS = '%1'").arg(QLatin1String(yan)) << QStringLiteral("GROUP BY FK.KDV_ORANI");
        liste::SorguAc(IBQuery1, sql, K);
        const bool alis = yan[0] == '1';
        for (; !IBQuery1.eof(); IBQuery1.next()) {
            // Indexing the map creates a missing rate with zeros, so a rate seen on one side only
            // still gets a complete row.
            Oran& o = oranlar[IBQuery1.field(0).asFloat()];
            (alis ? o.ind : o.hes) = IBQuery1.field(1).asFloat();
            // a rate with sales shows the sales base
            o.matrah = IBQuery1.field(2).asFloat();
        }
        IBQuery1.close();
    }
    if (!KDV_T.active()) KDV_T.open();
    // The table may still hold the rates of an earlier run; without emptying it the new rows would
    // be appended to them.
    KDV_T.emptyDataSet();
    for (const auto& [oran, o] : oranlar) {
        KDV_T.append();
        F(KDV_T, "ORAN").setValue(oran);
        F(KDV_T, "KDV_MATRAHI").setValue(o.matrah);
        F(KDV_T, "HESKDV").setValue(o.hes);
        F(KDV_T, "INDKDV").setValue(o.ind);
        // Stored without sign: 160 against 100 and 100 against 160 both give 60. FARKSTR is
        // computed from the two signed-in amounts to tell the cases apart.
        F(KDV_T, "FARK").setValue(std::fabs(o.hes - o.ind));
        F(KDV_T, "FARKSTR").setValue(ZtGenel1 ? ZtGenel1->BorcAlacakHesapla(o.hes, o.ind, KpbHassasiyeti, T("Ödenecek"),
                                                                           T("Devreden"))
                                              : QString());
        KDV_T.post();
    }
    for (const char* a : {"KDV_MATRAHI", "HESKDV", "INDKDV", "FARK"}) F(KDV_T, a).displayFormat = KpbDisplayFormat;
    KDV_T.first();
}

// Reached from FiltreUygula and from the grouping check box. It works from son_, the conditions of
// the last run, so filter fields edited since then do not affect the sums. Before the first
// filtering the list is not active and the query simply stays closed.
void TF_FaturalarF::TevkifatToplamAl() {
    TZtAdQuery& q = D_Fatura->Tevkifat_Q;
    q.close();
    if (!dokum_ || !ListeSorgusu()->active()) return;
    const bool grupla = TevkifatOranliGrupla();
    const QString tutar = QStringLiteral("SUM(SAYIYUVARLA(F.TEVKIFAT_TUTARI_KPB, %1, 0)) AS TEVKIFAT_TUTARI")
                              .arg(KpbHassasiyeti);
    // Both forms return the same columns, with 0 standing in for the rates when not grouping by
    // them. If one FATDURUM has 100 at one rate and 50 at another, grouping gives two rows and no
    // grouping gives one row of 150.
    QStringList sql{grupla ? QStringLiteral("SELECT F.FATDURUM, F.TEVKIFAT_ORANI_1, F.TEVKIFAT_ORANI_2, ") + tutar
                           : QStringLiteral("SELECT F.FATDURUM, 0 AS TEVKIFAT_ORANI_1, 0 AS TEVKIFAT_ORANI_2, ") + tutar,
                    QStringLiteral("FROM FATURA F"),
                    QStringLiteral("WHERE F.BLFTKODU > 0 AND F.TEVKIFAT_ORANI_1 > 0 AND F.TEVKIFAT_ORANI_2 > 0")};
    sql << son_.Satirlar();
    sql << (grupla ? QStringLiteral("GROUP BY F.FATDURUM, F.TEVKIFAT_ORANI_1, F.TEVKIFAT_ORANI_2")
                   : QStringLiteral("GROUP BY F.FATDURUM"));
    liste::SorguAc(q, sql, son_, false);
    if (db::Field* f = q.findField(QStringLiteral("TEVKIFAT_TUTARI"))) f->displayFormat = KpbDisplayFormat;
}

// Local and foreign amounts go in separate lists because they are formatted differently.
void TF_FaturalarF::FiltreSonrasi() {
    TutarBicimleri(D_Fatura->Fatura_Ara_Ds,
                   {"TOPLAM_GENEL", "TOPLAM_KDV", "TOPLAM_ARA", "TPL_CR_ISK", "TPL_ISK1", "TPL_ISK2", "TPL_ISK3",
                    "TPL_ST_ISK", "ISKONTO_OZEL", "TOPLAM_ISK_YZ", "TOPLAM_ISK_OZ", "TOPLAM_ISKONTO"},
                   {"TOPLAM_DOVIZ", "DVZ_TOPKDV", "DVZ_TOPARA"});
    if (dokum_) PageControl2->setVisible(true);
}

// The code, side and status are copied into globals before anything opens. When picking, the form
// closes with them still set, because the waiting invoice form loads from them. Otherwise the card
// is opened from here, and the code is reset to 0 once FaturaGiris returns.
void TF_FaturalarF::KartAcIslem() {
    db::DataSet& q = D_Fatura->Fatura_Ara_Ds;
    const double kod = F(q, "BLFTKODU").asFloat();
    AcilacakFaturaKodu = kod;
    AlisTarafi = F(q, "ALIS_SATIS").asString() == QLatin1String("1");
    FatDurum = F(q, "FATDURUM").asInteger();
    if (EskiFaturaSecimi) {
        // the invoice form below loads it
        accept();
        return;
    }
    if (!AnaF) return;
    AnaF->FaturaGiris();
    AcilacakFaturaKodu = 0;
    YenidenFiltreleSor();
}

// Lowers the open flag and closes the withholding query before the base class ends the form. The
// destructor repeats both, which covers a form destroyed without passing through here.
void TF_FaturalarF::done(int r) {
    FaturaListesiAcik = false;
    D_Fatura->Tevkifat_Q.close();
    TListeFormF::done(r);
}
