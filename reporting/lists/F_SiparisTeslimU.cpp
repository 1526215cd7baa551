/*
 * Compares ordered with delivered quantities per stock code, and supplies the frame that the
 * movement list builds on. The frame owns two queries, the row table RxMData and the one-row table
 * ToplamT, each table shown in its own grid. A derived constructor adds its fields to RxMData and
 * calls KodlariKur before placing further criteria on the tab. Its FiltreUygula fills RxMData from
 * the queries and finishes with ToplamlariAl. Orders and deliveries meet only through the stock
 * code, so the remainder is a difference of sums and not a balance per order.
 */
#include "reporting/lists/F_SiparisTeslimU.h"

#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/menu/AnaMenu.h"
#include "stock/D_StokU.h"
#include "stock/forms/K_StokU.h"
#include "stock/forms/StokCombo.h"
#include "stock/forms/StokFormOrtak.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSplitter>

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(U(s)) : U(s); }
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
} // namespace

// Teslim is kept as a bare pointer in teslim_ and read again whenever the order type changes, so
// it must outlive the form; the derived classes pass string literals. RxMData gets no fields here,
// since these differ by list.
TSiparisTeslimCercevesi::TSiparisTeslimCercevesi(const QString& Ad, const char* Teslim, const char* Toplam,
                                                 QWidget* owner)
    : TListeFormF(Ad, Aile::Sabit, owner), SipSQL(D_Genel->Lumora_DB), StokSQL(D_Genel->Lumora_DB), RxM_S(&RxMData),
      Toplam_S(&ToplamT), teslim_(Teslim) {
    ZTFormHeader1->SetTitle(T("Sipariş Teslim Raporu"));
    SipSQL.name = QStringLiteral("SipSQL");
    StokSQL.name = QStringLiteral("StokSQL");
    RxMData.name = QStringLiteral("RxMData");
    ToplamT.name = QLatin1String(Toplam);
    for (const char* a : {"SIP_TOPLAMI", "TES_TOPLAMI", "KALAN"}) ToplamT.addField(QLatin1String(a), db::FieldType::Float);
    ToplamT.onNewRecord = [](db::DataSet& d) {
        for (const char* a : {"SIP_TOPLAMI", "TES_TOPLAMI", "KALAN"}) F(d, a).setValue(0.0);
    };
    ListeTablosuAta(&RxMData);
    ToplamTablosu = &ToplamT;
    ZTRXDBGrid1->SetDataSource(&RxM_S);
    ZTRXDBGrid2 = new TZTRXDBGrid(Splitter1);
    ZTRXDBGrid2->setObjectName(QStringLiteral("ZTRXDBGrid2"));
    ZTRXDBGrid2->SetReadOnly(true);
    ZTRXDBGrid2->SetDataSource(&Toplam_S);
    Kolonlar(ZTRXDBGrid2, {{"SIP_TOPLAMI", "Sipariş Toplamları"}, {"TES_TOPLAMI", "Teslim Toplamları"}, {"KALAN", "Kalan"}});
    SatirRenklendir(ZTRXDBGrid2, [](const TZtGridRow& s) { return liste::IsaretRengi(s.AsFloat("KALAN")); });
    Splitter1->addWidget(ZTRXDBGrid2);
}

TSiparisTeslimCercevesi::~TSiparisTeslimCercevesi() {
    // The grids are child widgets, destroyed by the Qt base class only after the tables and
    // sources of this class are gone, so they have to let go of them first.
    GridleriBirak();
    SipSQL.close();
    StokSQL.close();
}

// Alinan(), GosterIlk and the filters use the controls made here without a null check, so every
// derived constructor must call this.
void TSiparisTeslimCercevesi::KodlariKur() {
    Filtreleme = Sekme("TabSheet1", "Filtreleme");
    EditSTOKKODU = MetinEdit(Filtreleme, "EditSTOKKODU");
    Satir(Filtreleme, "Stok Kodu", EditSTOKKODU);
    EditCARIKODU = MetinEdit(Filtreleme, "EditCARIKODU");
    Satir(Filtreleme, "Cari Kodu", EditCARIKODU);
    RadioSIPTIPI = Radyo(Filtreleme, "RadioSIPTIPI", " Sipariş Tipi ", {U("Alınan"), U("Verilen")}, 0);
    Satir(Filtreleme, "", RadioSIPTIPI);
    DateTARIH1 = TarihEdit(Filtreleme, "DateTARIH1");
    DateTARIH2 = TarihEdit(Filtreleme, "DateTARIH2");
    AralikKutusu(Filtreleme, "GroupBoxTARIH", " Tarih Aralığı ", DateTARIH1, DateTARIH2);
    // the delivered column says which way the goods went; the list stays as it is
    const auto baslik = [this] {
        // teslim_ names the column to retitle, TESTOPLAM in one list and TESLIMTOPLAM in the
        // other.
        ZTRXDBGrid1->FieldStyle(QLatin1String(teslim_)).TitleCaption =
            T(Alinan() ? "Teslim Edilen Miktar" : "Teslim Alınan Miktar");
        // Repaints the header so that the new caption shows at once.
        ZTRXDBGrid1->horizontalHeader()->viewport()->update();
    };
    // The signal only reports changes. The start index 0 is "Alınan", which matches the "Teslim
    // Edilen Miktar" title the lists give the column at first.
    connect(RadioSIPTIPI, &TRadyoGrubu::IndexDegisti, this, baslik);
}

void TSiparisTeslimCercevesi::GosterIlk() {
    EditSTOKKODU->setFocus();
    // Goes by field type and not by name, so the Float columns a derived list has added get the
    // quantity format too.
    for (db::DataSet* d : {static_cast<db::DataSet*>(&RxMData), static_cast<db::DataSet*>(&ToplamT)})
        for (int i = 0; i < d->fieldCount(); ++i)
            if (d->field(i).dataType() == db::FieldType::Float) d->field(i).displayFormat = MiktarDisplayFormat;
}

// Walks all rows of RxMData and replaces the previous totals row. The field names are parameters
// because the two lists name their delivered column differently. The walk moves the cursor, which
// is put back on the first row at the end.
void TSiparisTeslimCercevesi::ToplamlariAl(const char* Siparis, const char* Teslim) {
    if (!ToplamT.active()) ToplamT.open();
    ToplamT.emptyDataSet();
    ToplamT.append();
    double sip = 0, tes = 0;
    for (RxMData.first(); !RxMData.eof(); RxMData.next()) {
        sip += F(RxMData, Siparis).asFloat();
        tes += F(RxMData, Teslim).asFloat();
    }
    F(ToplamT, "SIP_TOPLAMI").setValue(sip);
    F(ToplamT, "TES_TOPLAMI").setValue(tes);
    // Goes negative when more was delivered than ordered: 10 ordered and 12 delivered leave -2.
    F(ToplamT, "KALAN").setValue(sip - tes);
    ToplamT.post();
    RxMData.first();
}

// ---- per stock code

TF_SiparisTeslimF::TF_SiparisTeslimF(QWidget* owner)
    : TSiparisTeslimCercevesi(QStringLiteral("F_SiparisTeslimF"), "TESLIMTOPLAM", "RxMemoryData1", owner) {
    RxMData.addField(QStringLiteral("STOKKODU"), db::FieldType::String, 30);
    RxMData.addField(QStringLiteral("CINSI"), db::FieldType::String, 50);
    for (const char* a : {"SIPTOPLAM", "TESLIMTOPLAM", "KALAN"}) RxMData.addField(QLatin1String(a), db::FieldType::Float);
    // A code may occur in one source only. Starting from zero keeps its other column at 0, and
    // gives FiltreUygula a value to add to.
    RxMData.onNewRecord = [](db::DataSet& d) {
        for (const char* a : {"SIPTOPLAM", "TESLIMTOPLAM", "KALAN"}) F(d, a).setValue(0.0);
    };
    // Has to come before the combos, which are placed on the Filtreleme tab it creates.
    KodlariKur();
    ComboSTGRUBU = ComboYap(Filtreleme, "ComboSTGRUBU");
    ComboSTGRUPALT = ComboYap(Filtreleme, "ComboSTGRUPALT");
    AltGrupBagla(ComboSTGRUBU, ComboSTGRUPALT, true);
    // the groups stand after the codes, as on the form
    Satir(Filtreleme, "St.Grubu", ComboSTGRUBU);
    Satir(Filtreleme, "St.Alt Grb.", ComboSTGRUPALT);
    Kolonlar(ZTRXDBGrid1, {{"STOKKODU", "Stok Kodu"}, {"CINSI", "Stok Adı"}, {"SIPTOPLAM", "Siparişler Toplamı"},
                           {"TESLIMTOPLAM", "Teslim Edilen Miktar"}, {"KALAN", "Kalan Miktar"}});
    SatirRenklendir(ZTRXDBGrid1, [](const TZtGridRow& s) { return liste::IsaretRengi(s.AsFloat("KALAN")); });
    KartAc->setText(T("St.Krt.Aç"));
    KartAc->setToolTip(T("Stok Kartını Aç"));
    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("Arama"),
                  QStringLiteral("StokBul"), QStringLiteral("KartAc"), QStringLiteral("Yaz"), QStringLiteral("OzelRapor"),
                  QStringLiteral("Kapat")});
    // the stock card by the right to see stock
    EylemKosullari[KartAc] = [] { return anamenu::ModulYetkisi(QStringLiteral("STOK_GOR")); };
    FormHazirla();
}

// Reads the orders and then the stock movements, merging both into one row per stock code, and
// works out the remainder once both are in.
void TF_SiparisTeslimF::FiltreUygula() {
    if (isVisible()) ZTRXDBGrid1->setFocus();
    if (ComboSTGRUBU->currentText().isEmpty()) ComboSTGRUBU->setEditText(QStringLiteral(" "));
    if (ComboSTGRUPALT->currentText().isEmpty()) ComboSTGRUPALT->setEditText(QStringLiteral(" "));
    const bool alinan = Alinan();
    // one source: its statement's head, the columns of its criteria, its direction, the field it adds to
    struct Kaynak {
        // A reference to the form's own query; a Kaynak lives only for the one call of oku.
        TZtAdQuery& Q;
        QStringList Bas;
        const char *Grup, *Alt, *Cari, *Tarih;
        QString Yon;
        const char* Alan;
    };
    // Builds the same criteria for either source, with the column names taken from y, and adds
    // each sum to the field y.Alan.
    const auto oku = [&](const Kaynak& y) {
        liste::TKosullar k;
        k.Esit(QStringLiteral("SH.STOKKODU"), EditSTOKKODU->text());
        k.Combo(QLatin1String(y.Grup), ComboSTGRUBU->currentText());
        k.Combo(QLatin1String(y.Alt), ComboSTGRUPALT->currentText());
        k.Esit(QLatin1String(y.Cari), EditCARIKODU->text());
        k.TarihAraligi(QLatin1String(y.Tarih), DateTARIH1->Date(), DateTARIH2->Date());
        k.Sabit(y.Yon);
        TZtAdQuery& q = y.Q;
        q.close();
        // Grouping by name as well as code means that a code stored under two names comes back as
        // two records, which the loop below joins.
        q.setSql(y.Bas + k.Satirlar() +
                 QStringList{QStringLiteral("GROUP BY SH.STOKKODU, SH.CINSI"), QStringLiteral("ORDER BY SH.STOKKODU")});
        k.Bagla(q);
        if (!q.transaction().active()) q.transaction().start();
        q.open();
        // one row per code, in the order codes first appear; the last name read stays
        for (; !q.eof(); q.next()) {
            const QString kod = F(q, "STOKKODU").asString();
            // Finds the row left by an earlier record or by the other source; only an unknown code
            // gets a new one.
            if (RxMData.locate(QStringLiteral("STOKKODU"), kod)) RxMData.edit();
            else RxMData.append();
            F(RxMData, "STOKKODU").setValue(kod);
            F(RxMData, "CINSI").setValue(F(q, "CINSI").value());
            // Adds instead of overwriting. Two records of 6 and 4 for the same code take the field
            // from 0 to 6 and then to 10.
            F(RxMData, y.Alan).setValue(F(RxMData, y.Alan).asFloat() + F(q, "MIKTOPLAM").asFloat());
            RxMData.post();
        }
        q.close();
    };
    if (!RxMData.active()) RxMData.open();
    // Emptied once, ahead of both reads and not inside oku, because the second read adds to the
    // rows of the first.
    RxMData.emptyDataSet();
    // Orders are read first, so their codes lead the list; a code that only has movements is
    // appended after them.
    oku({SipSQL,
         {QStringLiteral("SELECT SH.STOKKODU, SH.CINSI, SUM(SH.MIKTARI) MIKTOPLAM FROM SIPARIS SP, SIPARISHR SH"),
          QStringLiteral("WHERE SH.BLSPKODU = SP.BLSPKODU")},
         "SH.GRUBU", "SH.ALTGRUBU", "SP.CARIKODU", "SP.TARIHI",
         alinan ? QStringLiteral(" AND SP.GELEN_GIDEN = '1'") : QStringLiteral(" AND SP.GELEN_GIDEN = '0'"), "SIPTOPLAM"});
    // IS_TURU runs opposite to the order's GELEN_GIDEN: '1' for a received order pairs with '0'
    // here. The join with STOK supplies no column, but drops movements that have no matching stock
    // card.
    oku({StokSQL,
         {QStringLiteral("SELECT SH.STOKKODU, SH.CINSI, SUM(SH.MIKTARI) MIKTOPLAM FROM STOK ST, STOKHR SH"),
          QStringLiteral("WHERE SH.BLSTKODU = ST.BLSTKODU")},
         "SH.GRUP_ADI", "SH.ALTGRUP", "SH.CARIKODU", "SH.TARIHI",
         alinan ? QStringLiteral(" AND SH.IS_TURU = '0'") : QStringLiteral(" AND SH.IS_TURU = '1'"), "TESLIMTOPLAM"});
    // KALAN needs both sums, so it waits for the second read. 10 ordered and 4 delivered leave 6,
    // and a code without orders gets minus its delivered quantity.
    for (RxMData.first(); !RxMData.eof(); RxMData.next()) {
        RxMData.edit();
        F(RxMData, "KALAN").setValue(F(RxMData, "SIPTOPLAM").asFloat() - F(RxMData, "TESLIMTOPLAM").asFloat());
        RxMData.post();
    }
    ToplamlariAl("SIPTOPLAM", "TESLIMTOPLAM");
}

void TF_SiparisTeslimF::KayitYok() {
    if (ZtGenel1) ZtGenel1->MesajBilgi(T("Listelenmiş kayıt bulunamadı!.."));
}

// Loads the card of the current row into Stok_Ds, the dataset of the D_Stok module, before opening
// the card form.
void TF_SiparisTeslimF::KartAcIslem() {
    if (!D_Stok) return;
    TZtAdQuery& k = D_Stok->Stok_Ds;
    k.close();
    k.setSql(QStringLiteral("SELECT * FROM STOK WHERE STOKKODU = :KOD"));
    k.paramByName(QStringLiteral("KOD")).setValue(F(RxMData, "STOKKODU").asString());
    if (!k.transaction().active()) k.transaction().start();
    k.open();
    // The code was copied from order lines and movements, so a card with that code need not exist.
    // In that case the user is told and no form opens.
    if (k.isEmpty()) {
        stokform::Uyari(T("Stok kartı bulunamıyor. Silinmiş olabilir!.."), "Dikkat");
        return;
    }
    QWidget* w = nullptr;
    FormAc(ZtFormClassOf<TK_StokF>(), w);
}
