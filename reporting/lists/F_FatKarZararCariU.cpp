/*
 * Builds a profit and loss list with one row per sales invoice line, and a small totals table
 * under it. The constructor ties the datasets to their grids and puts the filter controls on tabs.
 * FiltreUygula drives a run: ListeSql turns the controls into SQL lines and bound values, IBQuery1
 * fetches the totals, and Fatura_Q then opens the same statement with the sort added. The profit
 * figures and the invoice type text are filled in by onCalcFields, not by the SQL. The line
 * columns are read from the database on the first run and then kept.
 */
#include "reporting/lists/F_FatKarZararCariU.h"

#include "core/general/ZtGenel.h"
#include "platform/db/Connection.h"
#include "platform/db/Field.h"
#include "platform/db/Statement.h"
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
// The line columns of the list: every FATURAHR column, those that FATURA has
// too under "FH_" (a result may not hold one name twice).
QString satirKolonlari(db::Connection& c) {
    // The statement is prepared and its column descriptions are read; no row is fetched just to
    // learn the names.
    const auto kolonlar = [&c](const char* tablo) {
        db::Statement s(c, nullptr);
        s.prepare(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(tablo)), false);
        QStringList l;
        for (int i = 0; i < s.columnCount(); ++i) l << s.column(i).name;
        return l;
    };
    const QStringList ust = kolonlar("FATURA");
    QStringList r;
    // BLFTKODU, for example, is in both tables and becomes "FH.BLFTKODU AS FH_BLFTKODU", while a
    // column FATURA lacks keeps its plain name.
    for (const QString& k : kolonlar("FATURAHR"))
        r << (ust.contains(k) ? QStringLiteral("FH.%1 AS FH_%1").arg(k) : QStringLiteral("FH.") + k);
    return r.join(QStringLiteral(", "));
}
} // namespace

TF_FatKarZararCariF::TF_FatKarZararCariF(QWidget* owner)
    : TListeFormF(QStringLiteral("F_FatKarZararCariF"), Aile::SiralamaSekmesi, owner), Fatura_Q(D_Genel->Lumora_DB),
      IBQuery1(D_Genel->Lumora_DB), Fatura_S(&Fatura_Q), Alt_S(&Alt_T) {
    ZTFormHeader1->SetTitle(T("Cari ve Stok Bazlı Kar/Zarar Raporu"));
    Fatura_Q.name = QStringLiteral("Fatura_Q");
    karzarar::AlanlariEkle(Fatura_Q, true);
    // Works from the line's own amount and its joined cost. A null FATDURUM gives an empty type
    // text instead of being read as the number 0.
    Fatura_Q.onCalcFields = [](db::DataSet& d) {
        karzarar::AlanlariYaz(d, F(d, "KPB_TOPTUTAR").asFloat(), F(d, "MALIYET_TUTARI").asFloat(), false,
                              KpbHassasiyeti);
        F(d, "FATDURUM2").setValue(F(d, "FATDURUM").isNull() ? QString() : FatDurumMetni(F(d, "FATDURUM").asInteger()));
    };
    karzarar::ToplamAlanlari(Alt_T);
    ListeSorgusuAta(&Fatura_Q);
    ToplamTablosu = &Alt_T;
    AnaTablolar = {QStringLiteral("FATURA")};
    AlanSql = QStringLiteral("SELECT F.*, FH.* FROM FATURA F JOIN FATURAHR FH ON FH.BLFTKODU = F.BLFTKODU");
    SayimTablosu = QStringLiteral("FATURA F");
    // A row here is an invoice line, so the key is that of FATURAHR; the invoice key repeats on
    // the lines of one invoice.
    SayimAnahtari = QStringLiteral("FH.BLFHKODU");
    // the account search offers only the marketing staff
    AramaEkSart = QStringLiteral("AND COALESCE(PAZ_KULLAN, '0') = '1'");

    QWidget* f1 = Sekme("TabSheet1", "Fatura/Cari");
    Baslik.Kur(*this, f1);
    karzarar::IslenenKutulari(*this, f1, CheckCHISLE, CheckSHISLE);
    QWidget* ar = Sekme("TabSheet2", "Aralıklar");
    Aralik.Kur(*this, ar);
    QWidget* hr = Sekme("TabHRK", "Hareketler");
    Satirlar.Kur(*this, hr, false);
    RadioGroupHESAP = karzarar::MaliyetSekmesi(*this);

    ZTRXDBGrid1->SetDataSource(&Fatura_S);
    Kolonlar(ZTRXDBGrid1, {{"TARIHI", "Fatura Tarihi"}, {"FATURA_NO", "Fatura No"}, {"FATDURUM2", "Fatura Türü"},
                           {"CARIKODU", "Cari Kodu"}, {"UNVANI", "Ticari Ünvanı"}, {"ADISOYADI", "Adı Soyadı"},
                           {"STOKKODU", "Stok Kodu"}, {"CINSI", "Stok Adı"}, {"MIKTARI", "Miktarı"},
                           {"KPB_TOPTUTAR", "Tutar Toplamı"}, {"MALIYET_TUTARI", "Maliyet Tutarı"},
                           {"KAR_ZARAR", "Kar / Zarar"}, {"KAR_ZARAR_TURU", "K/Z/S"}, {"KAR_ORANI", "Kar Oranı"}});
    auto* alt = new QGroupBox(T(" Alt Toplamlar "), Splitter1);
    auto* l = new QVBoxLayout(alt);
    ZTRXDBGrid3 = new TZTRXDBGrid(alt);
    ZTRXDBGrid3->setObjectName(QStringLiteral("ZTRXDBGrid3"));
    ZTRXDBGrid3->SetReadOnly(true);
    ZTRXDBGrid3->SetDataSource(&Alt_S);
    l->addWidget(ZTRXDBGrid3);
    Kolonlar(ZTRXDBGrid3, {{"TUTAR_TOPLAMI", "Tutar Toplamı"}, {"MALIYET_TUTARI", "Maliyet Tutarı"},
                           {"KAR_ZARAR", "Kar / Zarar"}, {"KAR_ZARAR_TURU", "K/Z/S"}, {"KAR_ORANI", "Kar Oranı"}});
    Splitter1->addWidget(alt);
    for (TZTRXDBGrid* g : {ZTRXDBGrid1, ZTRXDBGrid3}) SatirRenklendir(g, karzarar::Renk);

    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("Arama"),
                  QStringLiteral("StokBul"), QStringLiteral("KartAc"), QStringLiteral("Yaz"), QStringLiteral("OzelRapor"),
                  QStringLiteral("Kapat")});
    KartAc->setText(T("Faturayı Aç"));
    // F8 needs the invoice entry form
    EylemKosullari[KartAc] = [] { return anamenu::Kayitli(QStringLiteral("TK_FaturaF")); };
    FormHazirla();
}

// The grids let go before the query closes. The datasets are members, so they still exist while
// this body runs.
TF_FatKarZararCariF::~TF_FatKarZararCariF() {
    GridleriBirak();
    Fatura_Q.close();
}

void TF_FatKarZararCariF::GosterIlk() { Baslik.Doldur(); }

// Fills K as a side effect: the returned text holds parameter names whose values are in K, so the
// caller must bind the same K to the query that runs it.
QStringList TF_FatKarZararCariF::ListeSql(liste::TKosullar& K) {
    // The radio items count from 0 and the statistic from 1: the first item gives 1.
    const int k = KpbHassasiyeti, s = RadioGroupHESAP->ItemIndex() + 1;
    Baslik.Kosullar(K);
    karzarar::IslenenKosullari(CheckCHISLE, CheckSHISLE, K);
    Aralik.TarihKosulu(K);
    Aralik.TutarKosullari(K);
    Satirlar.Kosullar(K);
    // Filled once per form, so a column added to FATURAHR while the form lives is not picked up by
    // it.
    if (hrKolonlari_.isEmpty()) hrKolonlari_ = satirKolonlari(Fatura_Q.connection());
    // SELECT and FROM stay together in the first element, because a derived statement drops
    // exactly that line and puts its own there. The LEFT JOIN keeps an invoice line for which the
    // cost routine returns no row; its MALIYET_TUTARI is then null. With the first statistic and a
    // precision of 2 the call reads FATKARZARARCARI(FH.BLFHKODU, 1, 2).
    QStringList sql{QStringLiteral("SELECT F.*, %1, MLY.MALIYET AS MALIYET_TUTARI FROM FATURA F").arg(hrKolonlari_),
                    QStringLiteral("JOIN FATURAHR FH ON (FH.BLFTKODU = F.BLFTKODU)"),
                    QStringLiteral("LEFT JOIN FATKARZARARCARI(FH.BLFHKODU, %1, %2) MLY ON MLY.BLFHKODU = FH.BLFHKODU")
                        .arg(s)
                        .arg(k),
                    // not cancelled: IPTAL 0 or empty, as the invoice list counts it
                    QStringLiteral("WHERE F.ALIS_SATIS = '0' AND (F.IPTAL IS NULL OR F.IPTAL = '0')")};
    // These lines start with " AND ", so they must follow the WHERE line directly; with no filter
    // set nothing is added.
    sql << K.Satirlar();
    return sql;
}

// The totals are taken before the sort line is appended, over the same conditions and values as
// the list. SAYIYUVARLA is applied to each amount inside SUM, so the total adds the per-line
// results. One arg(k) fills both places marked %1.
void TF_FatKarZararCariF::FiltreUygula() {
    const int k = KpbHassasiyeti;
    liste::TKosullar kosul;
    QStringList sql = ListeSql(kosul);
    karzarar::ToplamAl(IBQuery1, sql,
                       QStringLiteral("SELECT SUM(SAYIYUVARLA(FH.KPB_TOPTUTAR, %1, 0)) AS TUTAR_TOPLAMI, "
                                      "SUM(SAYIYUVARLA(MLY.MALIYET, %1, 0)) AS MALIYET_TUTARI FROM FATURA F")
                           .arg(k),
                       kosul, Alt_T, k);
    // The statement names its tables by alias, so a sort on "FATURAHR.STOKKODU" has to become
    // "FH.STOKKODU". The two lists are matched by position and must keep the same order.
    const QString sira = liste::SiralamaAlias(
        SiralamaSatiri(), {QStringLiteral("FATURA"), QStringLiteral("FATURAHR"), QStringLiteral("FATKARZARARCARI")},
        {QStringLiteral("F"), QStringLiteral("FH"), QStringLiteral("MLY")});
    if (!sira.isEmpty()) sql << sira;
    // The SQL goes in first, then the values for its named parameters, then the open.
    Fatura_Q.setSql(sql);
    kosul.Bagla(Fatura_Q);
    Fatura_Q.open();
    // A column missing from the result is skipped, as findField may return null.
    for (const char* a : {"KPB_TOPTUTAR", "MALIYET_TUTARI", "KAR_ZARAR"})
        if (db::Field* f = Fatura_Q.findField(QLatin1String(a))) f->displayFormat = KpbDisplayFormat;
    if (db::Field* f = Fatura_Q.findField(QStringLiteral("MIKTARI"))) f->displayFormat = MiktarDisplayFormat;
}

void TF_FatKarZararCariF::KartAcIslem() { karzarar::FaturaAc(*this, Fatura_Q); }
