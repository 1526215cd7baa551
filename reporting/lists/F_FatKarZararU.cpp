/*
 * Lists sales invoices with their amount, cost and profit, a totals table, and in the "Hrk" mode
 * the lines of the current invoice. FiltreUygula runs the totals through IBQuery1 and then the
 * list through Fatura_Q, both from the text and values ListeSql produces. Moving in the list fires
 * afterScroll, which makes satirlariYukle reload Hr_Q for the invoice now current. The mode in
 * KZDurum is set after construction, so the constructor builds the controls for both modes and
 * GosterIlk adapts them when the form is first shown.
 */
#include "reporting/lists/F_FatKarZararU.h"

#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeSorgu.h"
#include "reporting/lists/KarZarar.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

namespace {
// Gives the text untranslated while ZtGenel1 is null.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
// Ebeveyn must already have a layout, since the grid is added to it without a check. The parent
// also owns the grid.
TZTRXDBGrid* altGrid(QWidget* Ebeveyn, const char* Ad, db::DataSource* Kaynak) {
    auto* g = new TZTRXDBGrid(Ebeveyn);
    g->setObjectName(QLatin1String(Ad));
    g->SetReadOnly(true);
    g->SetDataSource(Kaynak);
    Ebeveyn->layout()->addWidget(g);
    return g;
}
const QList<std::pair<const char*, const char*>> kToplamKolonlari = {
    {"TUTAR_TOPLAMI", "Tutar Toplamı"}, {"MALIYET_TUTARI", "Maliyet Tutarı"}, {"KAR_ZARAR", "Kar / Zarar"},
    {"KAR_ZARAR_TURU", "K/Z/S"}, {"KAR_ORANI", "Kar Oranı"}};
} // namespace

TF_FatKarZararF::TF_FatKarZararF(QWidget* owner)
    : TListeFormF(QStringLiteral("F_FatKarZararF"), Aile::SiralamaSekmesi, owner), Fatura_Q(D_Genel->Lumora_DB),
      Hr_Q(D_Genel->Lumora_DB), IBQuery1(D_Genel->Lumora_DB), Fatura_S(&Fatura_Q), Hr_S(&Hr_Q), Alt_S(&Alt_T) {
    ZTFormHeader1->SetTitle(T("Fatura ve Cari Bazlı Kar/Zarar Raporu"));
    Fatura_Q.name = QStringLiteral("Fatura_Q");
    Hr_Q.name = QStringLiteral("Hr_Q");
    karzarar::AlanlariEkle(Fatura_Q, true);
    // The invoice amount comes from the summed column TUTAR_TOPLAMI; the line query below has no
    // such column and uses KPB_TOPTUTAR. A null FATDURUM gives an empty type text.
    Fatura_Q.onCalcFields = [](db::DataSet& d) {
        karzarar::AlanlariYaz(d, F(d, "TUTAR_TOPLAMI").asFloat(), F(d, "MALIYET_TUTARI").asFloat(), false,
                              KpbHassasiyeti);
        F(d, "FATDURUM2").setValue(F(d, "FATDURUM").isNull() ? QString() : FatDurumMetni(F(d, "FATDURUM").asInteger()));
    };
    karzarar::AlanlariEkle(Hr_Q, false);
    Hr_Q.onCalcFields = [](db::DataSet& d) {
        karzarar::AlanlariYaz(d, F(d, "KPB_TOPTUTAR").asFloat(), F(d, "MALIYET_TUTARI").asFloat(), false,
                              KpbHassasiyeti);
    };
    karzarar::ToplamAlanlari(Alt_T);
    ListeSorgusuAta(&Fatura_Q);
    ToplamTablosu = &Alt_T;
    AnaTablolar = {QStringLiteral("FATURA")};
    AlanSql = QStringLiteral("SELECT F.* FROM FATURA F");
    SayimTablosu = QStringLiteral("FATURA F");
    // A row here is an invoice, so the count goes by the invoice key and not by the line key.
    SayimAnahtari = QStringLiteral("F.BLFTKODU");

    QWidget* f1 = Sekme("TabSheet1", "Filtre1");
    Baslik.Kur(*this, f1);
    karzarar::IslenenKutulari(*this, f1, CheckCHISLE, CheckSHISLE);
    QWidget* ar = Sekme("TabSheet2", "Aralıklar");
    Aralik.Kur(*this, ar);
    RadioGroupHESAP = karzarar::MaliyetSekmesi(*this);

    ZTRXDBGrid1->SetDataSource(&Fatura_S);
    Kolonlar(ZTRXDBGrid1, {{"TARIHI", "Fatura Tarihi"}, {"FATURA_NO", "Fatura No"}, {"FATDURUM2", "Fatura Türü"},
                           {"CARIKODU", "Cari Kodu"}, {"UNVANI", "Ticari Ünvanı"}, {"ADISOYADI", "Yetkilisi"},
                           {"TUTAR_TOPLAMI", "Tutar Toplamı"}, {"MALIYET_TUTARI", "Maliyet Tutarı"},
                           {"KAR_ZARAR", "Kar / Zarar"}, {"KAR_ZARAR_TURU", "K/Z/S"}, {"KAR_ORANI", "Kar Oranı"}});
    GroupBoxHR = new QGroupBox(T(" Fatura Hareketleri "), Splitter1);
    GroupBoxHR->setObjectName(QStringLiteral("GroupBoxHR"));
    // A layout built with a widget as its parent installs itself there, so no pointer is kept;
    // altGrid finds it through layout().
    new QVBoxLayout(GroupBoxHR);
    ZTRXDBGrid2 = altGrid(GroupBoxHR, "ZTRXDBGrid2", &Hr_S);
    Kolonlar(ZTRXDBGrid2, {{"STOKKODU", "Stok Kodu"}, {"CINSI", "Cinsi"}, {"MIKTARI", "Miktarı"},
                           {"KPB_FIYAT", "KPB Fiyat"}, {"KPB_TOPTUTAR", "Toplam Tutar"},
                           {"MALIYET_TUTARI", "Maliyet Tutarı"}, {"KAR_ZARAR", "Kar / Zarar"},
                           {"KAR_ZARAR_TURU", "K/Z/S"}, {"KAR_ORANI", "Kar Oranı"}});
    auto* alt = new QGroupBox(T(" Alt Toplamlar "), Splitter1);
    new QVBoxLayout(alt);
    ZTRXDBGrid3 = altGrid(alt, "ZTRXDBGrid3", &Alt_S);
    Kolonlar(ZTRXDBGrid3, kToplamKolonlari);
    // The order of these two calls puts the invoice lines before the totals in the splitter.
    Splitter1->addWidget(GroupBoxHR);
    Splitter1->addWidget(alt);
    for (TZTRXDBGrid* g : {ZTRXDBGrid1, ZTRXDBGrid2, ZTRXDBGrid3}) SatirRenklendir(g, karzarar::Renk);
    // Keeps the lines in step with the current invoice. The handler captures this, so the
    // destructor clears it before the queries close.
    Fatura_Q.afterScroll = [this](db::DataSet&) { satirlariYukle(); };

    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("Arama"),
                  QStringLiteral("KartAc"), QStringLiteral("Yaz"), QStringLiteral("OzelRapor"), QStringLiteral("Kapat"),
                  QStringLiteral("Onay")});
    EylemKosullari[Onay] = [] { return false; };  // no approval on this report
    KartAc->setText(T("Faturayı Aç"));
    // F8 needs the invoice entry form
    EylemKosullari[KartAc] = [] { return anamenu::Kayitli(QStringLiteral("TK_FaturaF")); };
    FormHazirla();
}

// afterScroll is cleared before the closes, so that a scroll event raised by closing cannot start
// satirlariYukle on a form that is going away. The line query closes before the invoice query it
// depends on.
TF_FatKarZararF::~TF_FatKarZararF() {
    GridleriBirak();
    Fatura_Q.afterScroll = nullptr;
    Hr_Q.close();
    Fatura_Q.close();
}

// Asks for the mode at each call, because KZDurum may still change after the constructor has run.
QString TF_FatKarZararF::YazdirDosyasi() const {
    return HrkModu() ? QStringLiteral("DFaturaKarZararHrk.lrb") : QStringLiteral("DFaturaKarZarar.lrb");
}

// The first point at which the mode is known. The lines box already exists in both modes and is
// merely hidden in "Normal"; any other value of KZDurum counts as the mode with lines.
void TF_FatKarZararF::GosterIlk() {
    if (HrkModu()) ZTFormHeader1->SetTitle(T("Fatura ve Cari Bazlı Kar/Zarar Raporu (Hareketli)"));
    else GroupBoxHR->setVisible(false);
    Baslik.Doldur();
    EylemleriAyarla();  // the mode came after creation: the print road follows it
}

// The radio items count from 0 and the statistic from 1, so the third item gives 3. The list and
// the line query both take it from here.
int TF_FatKarZararF::istatistik() const { return RadioGroupHESAP->ItemIndex() + 1; }

// Adds the conditions to K and returns the text that names their parameters, so the text must be
// run with the same K bound. The sort is left to the caller, which needs the text without it for
// the totals.
QStringList TF_FatKarZararF::ListeSql(liste::TKosullar& K) {
    const int k = KpbHassasiyeti, s = istatistik();
    Baslik.Kosullar(K);
    karzarar::IslenenKosullari(CheckCHISLE, CheckSHISLE, K);
    Aralik.TarihKosulu(K);
    Aralik.TutarKosullari(K);
    // The amount is summed by a subquery, so an invoice stays one row however many lines it has;
    // without lines the sum is null. FATKARZARAR gets 0 as its second argument here and is joined
    // by invoice key, whereas satirlariYukle passes a line key and joins by that. The LEFT JOIN
    // keeps invoices without a cost row. SELECT and FROM form a single element because derived
    // statements replace the first line.
    QStringList sql{QStringLiteral("SELECT F.*, (SELECT SUM(SAYIYUVARLA(FH.KPB_TOPTUTAR, %1, 0)) FROM FATURAHR FH "
                                   "WHERE FH.BLFTKODU = F.BLFTKODU) AS TUTAR_TOPLAMI, MLY.MALIYET AS MALIYET_TUTARI "
                                   "FROM FATURA F")
                        .arg(k),
                    QStringLiteral("LEFT JOIN FATKARZARAR(F.BLFTKODU, 0, %1, %2) MLY ON MLY.BLFTKODU = F.BLFTKODU")
                        .arg(s)
                        .arg(k),
                    // not cancelled: IPTAL 0 or empty, as the invoice list counts it
                    QStringLiteral("WHERE F.BLFTKODU > 0 AND F.ALIS_SATIS = '0' AND (F.IPTAL IS NULL OR F.IPTAL = '0')")};
    // Each condition starts with " AND " and so continues the WHERE line above.
    sql << K.Satirlar();
    return sql;
}

// Runs the totals first, while the statement has no sort, and then the list. The totals statement
// repeats the list's subquery for the amount and applies SAYIYUVARLA again to each invoice's sum
// before adding the invoices together, so it works on per-invoice figures.
void TF_FatKarZararF::FiltreUygula() {
    const int k = KpbHassasiyeti;
    liste::TKosullar kosul;
    QStringList sql = ListeSql(kosul);
    // the totals over the same lines and values, the sort left out
    karzarar::ToplamAl(IBQuery1, sql,
                       QStringLiteral("SELECT SUM(SAYIYUVARLA((SELECT SUM(SAYIYUVARLA(FH.KPB_TOPTUTAR, %1, 0)) FROM "
                                      "FATURAHR FH WHERE FH.BLFTKODU = F.BLFTKODU), %1, 0)) AS TUTAR_TOPLAMI, "
                                      "SUM(SAYIYUVARLA(MLY.MALIYET, %1, 0)) AS MALIYET_TUTARI FROM FATURA F")
                           .arg(k),
                       kosul, Alt_T, k);
    // Sort columns arrive with full table names, but the statement knows its tables by alias:
    // "FATURA.TARIHI" becomes "F.TARIHI". Names and aliases are paired by position.
    const QString sira = liste::SiralamaAlias(SiralamaSatiri(),
                                              {QStringLiteral("FATURA"), QStringLiteral("FATURAHR"), QStringLiteral("FATKARZARAR")},
                                              {QStringLiteral("F"), QStringLiteral("FH"), QStringLiteral("MLY")});
    if (!sira.isEmpty()) sql << sira;
    // The parameters belong to the SQL text, so the values are bound after it is set and before
    // the open.
    Fatura_Q.setSql(sql);
    kosul.Bagla(Fatura_Q);
    Fatura_Q.open();
    // Columns the result does not have are passed over, as findField may return null.
    for (const char* a : {"TUTAR_TOPLAMI", "MALIYET_TUTARI", "KAR_ZARAR", "TOPLAM_GENEL"})
        if (db::Field* f = Fatura_Q.findField(QLatin1String(a))) f->displayFormat = KpbDisplayFormat;
    if (db::Field* f = Fatura_Q.findField(QStringLiteral("TOPLAM_DOVIZ"))) f->displayFormat = DvzDisplayFormat;
    // Called directly as well as from afterScroll: with an empty result it closes Hr_Q, so the
    // lines of an earlier run do not stay on the screen.
    satirlariYukle();
}

// Closes the old lines before any test, so in "Normal" mode, with the list closed or with no
// invoice found, Hr_Q stays closed and its grid has nothing to show.
void TF_FatKarZararF::satirlariYukle() {
    Hr_Q.close();
    if (!HrkModu() || !Fatura_Q.active() || Fatura_Q.isEmpty()) return;
    // FTKODU stands in the text twice, in the cost call and in the WHERE, and is bound once by
    // name. With the first statistic and a precision of 2 the call reads FATKARZARAR(:FTKODU,
    // FH.BLFHKODU, 1, 2). A line without a cost row is kept with a null cost. Sorting by the line
    // key gives the same order at each reload.
    Hr_Q.setSql(QStringList{
        QStringLiteral("SELECT FH.*, MLY.MALIYET AS MALIYET_TUTARI FROM FATURAHR FH"),
        QStringLiteral("LEFT JOIN FATKARZARAR(:FTKODU, FH.BLFHKODU, %1, %2) MLY ON MLY.BLFHKODU = FH.BLFHKODU")
            .arg(istatistik())
            .arg(KpbHassasiyeti),
        QStringLiteral("WHERE FH.BLFTKODU = :FTKODU"), QStringLiteral("ORDER BY FH.BLFHKODU")});
    // The key is passed as a double, which holds whole numbers exactly up to 2 to the power of 53.
    Hr_Q.paramByName(QStringLiteral("FTKODU")).setValue(F(Fatura_Q, "BLFTKODU").asFloat());
    Hr_Q.open();
    // The formats are set again after each open, and a field that is not found is skipped.
    for (const char* a : {"KPB_TOPTUTAR", "MALIYET_TUTARI", "KAR_ZARAR"})
        if (db::Field* f = Hr_Q.findField(QLatin1String(a))) f->displayFormat = KpbDisplayFormat;
    if (db::Field* f = Hr_Q.findField(QStringLiteral("MIKTARI"))) f->displayFormat = MiktarDisplayFormat;
    if (db::Field* f = Hr_Q.findField(QStringLiteral("KPB_FIYAT"))) f->displayFormat = FiyatDisplayFormat;
}

void TF_FatKarZararF::KartAcIslem() { karzarar::FaturaAc(*this, Fatura_Q); }
