/*
 * Runs a report over invoices in three linked grids: the matching invoices, the lines of the
 * current one, and totals over the matching lines. A filter run collects the criteria into two
 * condition sets, one for the header and one for the lines, and puts the same sets into the list
 * statement and the totals statement, so both cover the same invoices. The line set is kept in
 * sonHr_ so that the lines grid can be narrowed by it later. Each move in the list reloads the
 * lines, and the discount flags of the invoice must be read before its lines open, because the
 * calculated line fields depend on them.
 */
#include "reporting/lists/F_FaturalarHrU.h"

#include "core/general/ZtGenel.h"
#include "documents/invoice/D_FaturaU.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/ZtColor.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }
// Translates through ZtGenel1 when that object exists and falls back to the source text otherwise,
// so titles can be built without it.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(U(s)) : U(s); }
// Returns a reference, so it is for fields the dataset must have. A field that may be absent goes
// through findField and a null test instead.
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
// The number is olive only when read as blue, green, red; in red, green, blue order the same
// digits would be teal.
constexpr ztcolor::TColor kOlive = static_cast<ztcolor::TColor>(0x008080);

// The olive titles of the foreign-money columns.
void dovizKolonlari(TZTRXDBGrid* g, const QStringList& doviz) {
    for (const QString& d : doviz) g->FieldStyle(d).TitleFontColor = kOlive;
}

// The discount arrays run in parallel: index 0 to 4 stands for the cari, 1, 2, 3 and stock steps,
// in the order they are applied. Adding or moving a step means changing every array and the loop
// bounds together.
const char* const kIskAlan[5] = {"ISK_SNTT_CR", "ISK_SNTT_ISK1", "ISK_SNTT_ISK2", "ISK_SNTT_ISK3", "ISK_SNTT_ST"};
const char* const kIskOran[5] = {"CARI_ISK_ORAN", "ISK_ORAN_1", "ISK_ORAN_2", "ISK_ORAN_3", "STOK_ISK_ORAN"};
// One entry more than the two arrays above: index 5 is the special discount, which is an amount
// and so has no rate field.
const char* const kIskBayrak[6] = {"CARI_ISK_KUL", "ISK_KUL1", "ISK_KUL2", "ISK_KUL3", "STOK_ISK_KUL", "ISKONTO_OZELKUL"};
// The line columns that belong to each flag, indexed like kIskBayrak, so that the columns of a
// step can be switched together.
const QStringList kIskKolon[6] = {{"CARI_ISK_ORAN", "CARI_ISK_TUTAR", "ISK_SNTT_CR"},
                                  {"ISK_ORAN_1", "ISK_TUTAR1", "ISK_SNTT_ISK1"},
                                  {"ISK_ORAN_2", "ISK_TUTAR2", "ISK_SNTT_ISK2"},
                                  {"ISK_ORAN_3", "ISK_TUTAR3", "ISK_SNTT_ISK3"},
                                  {"STOK_ISK_ORAN", "STOK_ISK_TUTAR", "ISK_SNTT_ST"},
                                  {"ISKONTO_OZEL", "ISK_SNTT_ST"}};
} // namespace

// D_Genel is dereferenced in the initialiser list, so it must exist before this form is made. The
// calculated fields and the fields of Alt_T are declared before the grids get their columns, and
// FormHazirla runs last, when tabs, grids, actions and handlers are in place.
TF_FaturalarHrF::TF_FaturalarHrF(QWidget* owner)
    : TListeFormF(QStringLiteral("F_FaturalarHrF"), Aile::SiralamaSekmesi, owner), Fatura_Q(D_Genel->Lumora_DB),
      Hr_Q(D_Genel->Lumora_DB), IBQuery1(D_Genel->Lumora_DB), Fatura_S(&Fatura_Q), Hr_S(&Hr_Q), Alt_S(&Alt_T) {
    ZTFormHeader1->SetTitle(T("Hareketli Fatura Raporu"));
    Fatura_Q.name = QStringLiteral("Fatura_Q");
    Hr_Q.name = QStringLiteral("Hr_Q");
    // These texts replace the stored codes in the list. The grid columns below name these fields,
    // so a renamed field has to be changed in both places and in the handler.
    for (const char* a : {"ALIS_SATIS2", "DVZKUL2", "KPBDVZ2", "KAP_FATURA2", "FATDURUM2"})
        Fatura_Q.addField(QLatin1String(a), db::FieldType::String, 25, db::FieldKind::Calculated);
    // A flag other than "1" takes the second text. KPBDVZ_CR reads the other way round from
    // DVZKUL: there "1" means local money.
    Fatura_Q.onCalcFields = [](db::DataSet& d) {
        const auto bir = [&](const char* a) { return F(d, a).asString() == QLatin1String("1"); };
        F(d, "ALIS_SATIS2").setValue(bir("ALIS_SATIS") ? T("Alış") : T("Satış"));
        F(d, "DVZKUL2").setValue(bir("DVZKUL") ? T("Evet") : T("Hayır"));
        F(d, "KPBDVZ2").setValue(bir("KPBDVZ_CR") ? T("KPB") : T("Döviz"));
        F(d, "KAP_FATURA2").setValue(bir("KAP_FATURA") ? T("Evet") : T("Hayır"));
        // Null is tested first, so an invoice without a type shows an empty cell rather than the
        // text belonging to some number.
        F(d, "FATDURUM2").setValue(F(d, "FATDURUM").isNull() ? QString() : FatDurumMetni(F(d, "FATDURUM").asInteger()));
    };
    // Not columns of FATURAHR: IndirimHesapla works them out for each line as it is read.
    for (const char* a : {"ISK_SNTT_CR", "ISK_SNTT_ISK1", "ISK_SNTT_ISK2", "ISK_SNTT_ISK3", "ISK_SNTT_ST",
                          "KPB_IND_TUTAR", "KPB_IND_FIYAT"})
        Hr_Q.addField(QLatin1String(a), db::FieldType::Float, 0, db::FieldKind::Calculated);
    // The handler reads bayrak_ at the moment a line is calculated, not a copy taken here.
    // Changing the flags while Hr_Q is open would mix lines worked out under different flags.
    Hr_Q.onCalcFields = [this](db::DataSet& d) { IndirimHesapla(d, bayrak_); };
    ToplamAlanlari(Alt_T);
    ListeSorgusuAta(&Fatura_Q);
    ToplamTablosu = &Alt_T;
    AnaTablolar = {QStringLiteral("FATURA"), QStringLiteral("FATURAHR")};
    AlanSql = QStringLiteral("SELECT F.* FROM FATURA F");

    QWidget* f1 = Sekme("TabSheet1", "Filtre1");
    Baslik.Kur(*this, f1);
    auto* not1 = new QLabel(T(" Not : Ara Tutarlar Net fiyatlardan alınmaktadır. İskontolu kalemler gözönüne alınmaz."), f1);
    not1->setWordWrap(true);
    Satir(f1, "", not1);
    QWidget* f2 = Sekme("TabSheet2", "Filtre2");
    // With two items and no third for both, a run lists either sales or purchases. ListeSql tests
    // the index, so the order of the items matters.
    RadioFATTUR = Radyo(f2, "RadioFATTUR", " Alış/Satış ", {U("Satış"), U("Alış")}, 0);
    Satir(f2, "", RadioFATTUR);
    // Starts on index 2, for which ListeSql adds no condition.
    RadioKAPFAT = Radyo(f2, "RadioKAPFAT", " Kapalı Fatura ", {U("Açık"), U("Kapalı"), U("Hepsi")}, 2);
    Satir(f2, "", RadioKAPFAT);
    CheckIADE = Kutu(f2, "CheckIADE", "İade Faturası", false);
    Satir(f2, "", CheckIADE);
    Aralik.Kur(*this, f2);
    RadioKPBDVZ = Radyo(f2, "RadioKPBDVZ", " Hareketin Türü ",
                        {U("Tüm Hareketler"), U("KPB Hareketleri"), U("Döviz Hareketleri")}, 0);
    Satir(f2, "", RadioKPBDVZ);
    DovizKontrolleri << RadioKPBDVZ;
    QWidget* hr = Sekme("TabHRK", "Hareketler");
    Satirlar.Kur(*this, hr, true);
    CheckHRKFLT = Kutu(hr, "CheckHRKFLT", "Hareket kriteri girildiğinde, Fatura Hareketlerini de filtrele", false);
    Satir(hr, "", CheckHRKFLT);

    ZTRXDBGrid1->SetDataSource(&Fatura_S);
    Kolonlar(ZTRXDBGrid1,
             {{"KAYDEDEN", "Kaydeden"},         {"DUZENLEYEN", "Düzenleyen"}, {"ONAY_KODU", "Onay Kodu"},
              {"ALIS_SATIS2", "Alış/Satış"},    {"FATDURUM2", "Fatura Türü"}, {"CARIKODU", "Cari Kodu"},
              {"UNVANI", "Ticari Ünvanı"},       {"ADISOYADI", "Yetkilisi"},  {"IL1", "İli"},
              {"ILCE1", "İlçesi"},               {"FATURA_NO", "Fatura No"},  {"TARIHI", "Fatura Tarihi"},
              {"TOPLAM_GENEL", "Genel Toplam"},  {"TOPLAM_DOVIZ", "Döviz Toplamı"}, {"ACIKLAMA", "Açıklama"},
              {"DVZBRM", "Simge"},               {"DVZKUL2", "Dvz.Kul."},     {"KPBDVZ2", "İşlem"},
              {"KAP_FATURA2", "Aç/Kap"},         {"KAP_FATTUR", "Kap.Fat.Türü"}, {"GRUBU", "Grubu"},
              {"VERGI_DAIRE", "Vergi Daire"},    {"VERGI_NO", "Vergi No"},    {"OZEL_KODU", "Özel Kodu"},
              {"CRGRUBU", "Cari Grubu"},         {"CRALTGRUP", "Cr.Alt Grb."}});
    dovizKolonlari(ZTRXDBGrid1, {"TOPLAM_DOVIZ", "DVZBRM", "DVZKUL2", "KPBDVZ2"});
    auto* hrKutu = new QGroupBox(T(" Fatura Hareketleri"), Splitter1);
    auto* hrl = new QVBoxLayout(hrKutu);
    ZTRXDBGrid3 = new TZTRXDBGrid(hrKutu);
    ZTRXDBGrid3->setObjectName(QStringLiteral("ZTRXDBGrid3"));
    ZTRXDBGrid3->SetReadOnly(true);
    hrl->addWidget(ZTRXDBGrid3);
    ZTRXDBGrid3->SetDataSource(&Hr_S);
    Kolonlar(ZTRXDBGrid3,
             {{"STOKKODU", "Stok Kodu"},        {"CINSI", "Cinsi"},          {"BIRIMI", "Birimi"},
              {"MIKTARI", "Miktarı"},           {"KPB_IND_FIYAT", "İnd. Fiyatı"}, {"KPB_FIYAT", "KPB Fiyat"},
              {"KPB_ARATUTAR", "KPB Ara Tutar"}, {"KPB_IND_TUTAR", "İnd. Ara toplam"}, {"DVZBRM", "Dvz.Brm."},
              {"DVZ_FIYAT", "Dvz Fiyat"},       {"DVZ_ARATUTAR", "Dvz.Ara Tutar"}, {"CARI_ISK_ORAN", "Cr.Isk.%"},
              {"CARI_ISK_TUTAR", "Cr.İsk.Tutarı"}, {"ISK_SNTT_CR", "İsk.Sonrası Tutar"}, {"ISK_ORAN_1", "İsk.1 %"},
              {"ISK_TUTAR1", "İsk.Tutarı 1"},   {"ISK_SNTT_ISK1", "İsk.Sonrası Tutar"}, {"ISK_ORAN_2", "İsk.2 %"},
              {"ISK_TUTAR2", "İsk.Tutarı 2"},   {"ISK_SNTT_ISK2", "İsk.Sonrası Tutar"}, {"ISK_ORAN_3", "İsk.3 %"},
              {"ISK_TUTAR3", "İsk.Tutarı 3"},   {"ISK_SNTT_ISK3", "İsk.Sonrası Tutar"}, {"STOK_ISK_ORAN", "St.Isk.Oran %"},
              {"STOK_ISK_TUTAR", "St.İsk.Tutarı"}, {"ISK_SNTT_ST", "İsk.Sonrası Tutar"}, {"ISKONTO_OZEL", "Özel İskonto"}});
    dovizKolonlari(ZTRXDBGrid3, {"DVZBRM", "DVZ_FIYAT", "DVZ_ARATUTAR"});
    auto* altKutu = new QGroupBox(T(" Hareket Toplamları (Hareket kriteri girilmişse o harekete ait toplamlar)"), Splitter1);
    auto* altl = new QVBoxLayout(altKutu);
    ZTRXDBGrid2 = new TZTRXDBGrid(altKutu);
    ZTRXDBGrid2->setObjectName(QStringLiteral("ZTRXDBGrid2"));
    ZTRXDBGrid2->SetReadOnly(true);
    altl->addWidget(ZTRXDBGrid2);
    ZTRXDBGrid2->SetDataSource(&Alt_S);
    Kolonlar(ZTRXDBGrid2, {{"HESAP", "Hesap"}, {"MIKTAR", "Toplam Miktar"}, {"TOPLAM_STR", "Toplam Tutar"}});
    ZTRXDBGrid2->FieldStyle(QStringLiteral("TOPLAM_STR")).Font.setBold(false);
    Splitter1->addWidget(hrKutu);
    Splitter1->addWidget(altKutu);
    // Both grids hold foreign-money columns; the totals grid has none of its own and is left out.
    DovizGridleri = {ZTRXDBGrid1, ZTRXDBGrid3};
    // A row without a type gets an invalid QColor, which means no colour of its own.
    SatirRenklendir(ZTRXDBGrid1, [](const TZtGridRow& s) {
        return s.IsNull("FATDURUM") ? QColor() : FatDurumRengi(s.AsInteger("FATDURUM"));
    });
    // Keeps the lines grid on the current invoice. The handler captures the form, so the
    // destructor has to detach it before the list closes.
    Fatura_Q.afterScroll = [this](db::DataSet&) { satirlariYukle(); };

    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("Arama"),
                  QStringLiteral("StokBul"), QStringLiteral("KartAc"), QStringLiteral("Yaz"), QStringLiteral("OzelRapor"),
                  QStringLiteral("Kapat"), QStringLiteral("Onay")});
    EylemKosullari[Onay] = [] { return false; };  // no approval on this report: the action has no effect
    KartAc->setText(T("Faturayı Aç"));
    // F8 needs the invoice entry form
    EylemKosullari[KartAc] = [] { return anamenu::Kayitli(QStringLiteral("TK_FaturaF")); };
    FormHazirla();
}

// The order matters: the grids let go first, then the scroll handler is removed so that closing
// the list cannot call satirlariYukle and open Hr_Q again, and the lines close before the invoices
// they hang on.
TF_FaturalarHrF::~TF_FaturalarHrF() {
    GridleriBirak();
    Fatura_Q.afterScroll = nullptr;
    Hr_Q.close();
    Fatura_Q.close();
}

void TF_FaturalarHrF::GosterIlk() {
    Baslik.Doldur();
    // The field may not exist before the list has been opened, hence findField and the test.
    // FiltreSonrasi sets the format again after each run.
    for (db::Field* f : {Fatura_Q.findField(QStringLiteral("TOPLAM_GENEL"))})
        if (f) f->displayFormat = KpbDisplayFormat;
}

void TF_FaturalarHrF::TemizleEk() {}

// Fills both condition sets from the form and returns the statement built from them. The sets are
// outputs: the caller must pass them in empty and bind them to the query afterwards, since the
// statement holds only their text.
QStringList TF_FaturalarHrF::ListeSql(liste::TKosullar& Ust, liste::TKosullar& Hr) {
    Baslik.Kosullar(Ust);
    // One of the two conditions is added whatever is chosen, so the list is never free of this
    // criterion.
    Ust.Sabit(RadioFATTUR->ItemIndex() == 1 ? QStringLiteral(" AND F.ALIS_SATIS = '1'")
                                            : QStringLiteral(" AND F.ALIS_SATIS = '0'"));
    if (RadioKAPFAT->ItemIndex() == 0) Ust.Sabit(QStringLiteral(" AND F.KAP_FATURA = '0'"));
    if (RadioKAPFAT->ItemIndex() == 1) Ust.Sabit(QStringLiteral(" AND F.KAP_FATURA = '1'"));
    // Unticked does not mean "without returns": no condition is added, and returns are listed
    // among the other invoices.
    if (CheckIADE->isChecked()) Ust.Sabit(QStringLiteral(" AND F.IADE_FATURASI = '1'"));
    Aralik.TarihKosulu(Ust);
    Aralik.TutarKosullari(Ust);
    // The filter tests DVZ_HSISLE_CR, while the totals group by DVZ_HSISLE_ST. They are separate
    // columns, so one choice here can still give more than one kind of totals row.
    if (RadioKPBDVZ->ItemIndex() == 1) Ust.Sabit(QStringLiteral(" AND F.DVZ_HSISLE_CR = '0'"));
    if (RadioKPBDVZ->ItemIndex() == 2) Ust.Sabit(QStringLiteral(" AND F.DVZ_HSISLE_CR = '1'"));
    Satirlar.Kosullar(Hr);
    return ListeSqlKur(Ust, Hr, SiralamaSatiri());
}

// Header conditions must use the alias F and line conditions FH, because the texts are pasted in
// as they are. The line conditions go inside the EXISTS brackets, the only place where FH is
// known.
QStringList TF_FaturalarHrF::ListeSqlKur(const liste::TKosullar& Ust, const liste::TKosullar& Hr,
                                         const QString& Siralama) {
    // not cancelled: IPTAL 0 or empty, as the invoice list counts it; each
    // invoice once, by EXISTS over its matching lines
    QStringList sql{QStringLiteral("SELECT F.* FROM FATURA F"),
                    QStringLiteral("WHERE F.BLFTKODU > 0 AND (F.IPTAL IS NULL OR F.IPTAL = '0')")};
    sql << Ust.Satirlar();
    // Even without line criteria an invoice needs at least one line to be listed. The join in
    // ToplamSqlKur leaves out invoices without lines as well, so list and totals agree.
    sql << QStringLiteral(" AND EXISTS (SELECT 1 FROM FATURAHR FH WHERE FH.BLFTKODU = F.BLFTKODU");
    sql << Hr.Satirlar();
    sql << QStringLiteral(" )");
    // The sort text is given the aliases of this statement in place of the table names. An empty
    // one adds nothing, and the rows then come in whatever order the database picks.
    const QString sira = liste::SiralamaAlias(Siralama, {QStringLiteral("FATURA"), QStringLiteral("FATURAHR")},
                                              {QStringLiteral("F"), QStringLiteral("FH")});
    if (!sira.isEmpty()) sql << sira;
    return sql;
}

// Joins the lines instead of testing EXISTS, because here each matching line has to count: an
// invoice with three matching lines adds three rows to the sums. SAYIYUVARLA is applied to each
// line value before SUM, with the precision set for quantity, local and foreign money.
QStringList TF_FaturalarHrF::ToplamSqlKur(const liste::TKosullar& Ust, const liste::TKosullar& Hr) {
    QStringList sql{QStringLiteral("SELECT F.DVZ_HSISLE_ST, COALESCE(FH.DVZBRM, '') AS DVZBRM, "
                                   "SUM(SAYIYUVARLA(FH.MIKTARI, %1, 0)) AS MIKTAR, "
                                   "SUM(SAYIYUVARLA(FH.KPB_ARATUTAR, %2, 0)) AS KPB, "
                                   "SUM(SAYIYUVARLA(FH.DVZ_ARATUTAR, %3, 0)) AS DVZ "
                                   "FROM FATURA F JOIN FATURAHR FH ON FH.BLFTKODU = F.BLFTKODU")
                        .arg(MiktarHassasiyeti)
                        .arg(KpbHassasiyeti)
                        .arg(DvzHassasiyeti),
                    // "+ 0": the key bound is no index bound, else the optimizer walks
                    // every line of the year through the line table's key index
                    QStringLiteral("WHERE F.BLFTKODU + 0 > 0 AND (F.IPTAL IS NULL OR F.IPTAL = '0')")};
    // Both aliases are in reach of the one WHERE, so the two condition sets simply follow each
    // other.
    sql << Ust.Satirlar() << Hr.Satirlar() << QStringLiteral("GROUP BY F.DVZ_HSISLE_ST, FH.DVZBRM");
    return sql;
}

// ListeSql fills the sets while the statement is being built, and only then can they be bound.
// Both sets are bound to the same query, so their parameters must not clash; the line set is made
// with its own mark "H", as sonHr_ is.
void TF_FaturalarHrF::FiltreUygula() {
    liste::TKosullar ust, hr(QStringLiteral("H"));
    Fatura_Q.setSql(ListeSql(ust, hr));
    ust.Bagla(Fatura_Q);
    hr.Bagla(Fatura_Q);
    // Stored before the list opens, so that lines loaded by a scroll of the new list already
    // follow the new criteria.
    sonHr_ = hr;
    toplamlar(ust, hr);
    if (!Fatura_Q.transaction().active()) Fatura_Q.transaction().start();
    Fatura_Q.open();
}

// IBQuery1 is only a carrier: its rows are turned into Alt_T, which the totals grid shows, and it
// is closed again at once. It must be bound with the same sets as the list, or the two would
// disagree.
void TF_FaturalarHrF::toplamlar(const liste::TKosullar& Ust, const liste::TKosullar& Hr) {
    IBQuery1.close();
    IBQuery1.setSql(ToplamSqlKur(Ust, Hr));
    Ust.Bagla(IBQuery1);
    Hr.Bagla(IBQuery1);
    if (!IBQuery1.transaction().active()) IBQuery1.transaction().start();
    IBQuery1.open();
    HareketToplamlari(IBQuery1, Alt_T);
    IBQuery1.close();
}

void TF_FaturalarHrF::FiltreSonrasi() {
    ToplamMetinleri(Alt_T);
    if (db::Field* f = Fatura_Q.findField(QStringLiteral("TOPLAM_GENEL"))) f->displayFormat = KpbDisplayFormat;
    if (db::Field* f = Fatura_Q.findField(QStringLiteral("TOPLAM_DOVIZ"))) f->displayFormat = DvzDisplayFormat;
    // the account groups stay hidden until the user shows them
    if (!property("ztCariGrupGizlendi").toBool()) {
        // The mark sits on the form as a dynamic property, so the hiding happens on the first run
        // only. Repeating it would hide columns the user has since brought back.
        setProperty("ztCariGrupGizlendi", true);
        TZtGenelCmp::GriddeAlanSaklaA(ZTRXDBGrid1, {QStringLiteral("CRGRUBU"), QStringLiteral("CRALTGRUP")}, false);
    }
    // Called here as well as on scrolling, so that an empty result also empties the lines grid.
    satirlariYukle();
}

// Takes the steps in a fixed order, each on what the previous one left. With KPB_ARATUTAR 200,
// MIKTARI 4, the cari rate 10, the stock rate 5 and a special discount of 11, all three flags on:
// 200 becomes 180, then 171, then 160, so KPB_IND_TUTAR is 160 and KPB_IND_FIYAT is 40.
void TF_FaturalarHrF::IndirimHesapla(db::DataSet& d, const bool Bayrak[6]) {
    bool herhangi = false;
    for (int i = 0; i < 6; ++i) herhangi = herhangi || Bayrak[i];
    // Cleared before anything else, so a step that is off leaves its field empty rather than zero.
    for (const char* a : {"ISK_SNTT_CR", "ISK_SNTT_ISK1", "ISK_SNTT_ISK2", "ISK_SNTT_ISK3", "ISK_SNTT_ST",
                          "KPB_IND_TUTAR", "KPB_IND_FIYAT"})
        F(d, a).clear();
    if (!herhangi) return;
    double tutar = F(d, "KPB_ARATUTAR").asFloat();
    for (int i = 0; i < 5; ++i) {
        if (!Bayrak[i]) continue;
        // The rate applies to the remaining amount, not the first one: 10 and 10 percent off 100
        // leave 81, not 80.
        tutar -= F(d, kIskOran[i]).asFloat() * tutar / 100;
        F(d, kIskAlan[i]).setValue(tutar);
    }
    // An amount, not a percentage. It comes after the rates and overwrites the result the stock
    // step put in ISK_SNTT_ST.
    if (Bayrak[5]) {
        tutar -= F(d, "ISKONTO_OZEL").asFloat();
        F(d, "ISK_SNTT_ST").setValue(tutar);
    }
    F(d, "KPB_IND_TUTAR").setValue(tutar);
    // a quantity of 0 gives the unit price 0, whatever the amount
    const double miktar = F(d, "MIKTARI").asFloat();
    F(d, "KPB_IND_FIYAT").setValue(tutar > 0 && miktar != 0 ? tutar / miktar : 0.0);
}

// Closes the old lines before any test, so with no current invoice the grid stays empty. The tests
// run from left to right, and BLFTKODU is read only once the list is known to be open and to have
// a row.
void TF_FaturalarHrF::satirlariYukle() {
    Hr_Q.close();
    if (!Fatura_Q.active() || Fatura_Q.isEmpty() || F(Fatura_Q, "BLFTKODU").asFloat() <= 0) return;
    // Must come before Hr_Q opens, because the calculated fields use these flags.
    for (int i = 0; i < 6; ++i) bayrak_[i] = F(Fatura_Q, kIskBayrak[i]).asString() == QLatin1String("1");
    QStringList sql{QStringLiteral("SELECT FH.* FROM FATURAHR FH"), QStringLiteral("WHERE FH.BLFTKODU = :BLFTKODU")};
    // The box is read at each load, but the conditions are those of the last filter run, not what
    // now stands on the form.
    if (CheckHRKFLT->isChecked()) sql << sonHr_.Satirlar();
    sql << QStringLiteral("ORDER BY FH.BLFHKODU");
    Hr_Q.setSql(sql);
    Hr_Q.paramByName(QStringLiteral("BLFTKODU")).setValue(F(Fatura_Q, "BLFTKODU").asFloat());
    // Has to follow the same test as above: without the condition text in the statement there are
    // no parameters to bind.
    if (CheckHRKFLT->isChecked()) sonHr_.Bagla(Hr_Q);
    Hr_Q.open();
    // Runs after opening, when the fields are there; a name the query does not return is skipped.
    const auto bicim = [this](const char* a, const QString& b) {
        if (db::Field* f = Hr_Q.findField(QLatin1String(a))) f->displayFormat = b;
    };
    bicim("MIKTARI", MiktarDisplayFormat);
    bicim("KPB_FIYAT", FiyatDisplayFormat);
    for (const char* a : {"DVZ_FIYAT", "DVZ_ARATUTAR"}) bicim(a, DvzDisplayFormat);
    for (const char* a : {"KPB_ARATUTAR", "ISK_TUTAR1", "ISK_TUTAR2", "ISK_TUTAR3", "STOK_ISK_TUTAR", "ISK_ARATUTAR",
                          "ISKONTO_OZEL", "CARI_ISK_TUTAR", "ISK_SNTT_CR", "ISK_SNTT_ISK1", "ISK_SNTT_ISK2",
                          "ISK_SNTT_ISK3", "ISK_SNTT_ST", "KPB_IND_FIYAT", "KPB_IND_TUTAR"})
        bicim(a, KpbDisplayFormat);
    bool herhangi = false;
    for (int i = 0; i < 6; ++i) {
        herhangi = herhangi || bayrak_[i];
        // The last argument is the visible state, so false hides. It is set again for each
        // invoice, since the flags differ from one to the next.
        TZtGenelCmp::GriddeAlanSaklaA(ZTRXDBGrid3, kIskKolon[i], bayrak_[i]);
    }
    // Shown under the same condition as IndirimHesapla fills them, when at least one flag is on.
    TZtGenelCmp::GriddeAlanSaklaA(ZTRXDBGrid3, {QStringLiteral("KPB_IND_FIYAT"), QStringLiteral("KPB_IND_TUTAR")},
                                  herhangi);
    if (!DovizKullan()) DovizKolonGizle(*ZTRXDBGrid3);
}

// Hands the current invoice to the entry form through the globals set below, which must be in
// place before FaturaGiris is called. The key is kept in a local because the new filter run
// replaces the rows it was read from.
void TF_FaturalarHrF::KartAcIslem() {
    if (!AnaF) return;
    const double kod = F(Fatura_Q, "BLFTKODU").asFloat();
    AcilacakFaturaKodu = kod;
    AlisTarafi = F(Fatura_Q, "ALIS_SATIS").asString() == QLatin1String("1");
    FatDurum = F(Fatura_Q, "FATDURUM").asInteger();
    AnaF->FaturaGiris();
    // filtered again without asking, on the same invoice
    FiltreleExecute();
    // The list may not be open after the run, hence the test. The result of locate is not used: an
    // invoice that no longer meets the criteria is simply not found.
    if (Fatura_Q.active()) Fatura_Q.locate(QStringLiteral("BLFTKODU"), kod);
}
