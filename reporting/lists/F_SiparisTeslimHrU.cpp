/*
 * Reads the order lines and the deliveries of one stock and one account into the single memory
 * table RxMData, then totals both. The codes, order type and dates come from the filter tab built
 * by the base class, and RadioTES picks the delivery source. FiltreOnKontrol turns down a run with
 * a code missing; FiltreUygula loads the rows, sorts them by date and leaves the sums to
 * ToplamlariAl. On the first show the form can fill its own criteria, from OncedenDoldur or from
 * an open document, and start the filter itself.
 */
#include "reporting/lists/F_SiparisTeslimHrU.h"

#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "documents/invoice/D_FaturaU.h"
#include "documents/trade/D_IrsaliyeU.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/ModGlobal.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(U(s)) : U(s); }
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
} // namespace

// TESTOPLAM goes to the base class as the delivered column, so its title follows the order type. A
// row fills either SIPTOPLAM or TESTOPLAM, never both, which is how order rows and delivery rows
// are told apart.
TF_SiparisTeslimHrF::TF_SiparisTeslimHrF(QWidget* owner)
    : TSiparisTeslimCercevesi(QStringLiteral("F_SiparisTeslimHrF"), "TESTOPLAM", "Alt_T", owner) {
    RxMData.addField(QStringLiteral("TARIHI"), db::FieldType::Date);
    RxMData.addField(QStringLiteral("EVRAK_NO"), db::FieldType::String, 30);
    RxMData.addField(QStringLiteral("SIPTOPLAM"), db::FieldType::Float);
    RxMData.addField(QStringLiteral("TESTOPLAM"), db::FieldType::Float);
    RxMData.addField(QStringLiteral("STOKKODU"), db::FieldType::String, 30);
    RxMData.addField(QStringLiteral("CINSI"), db::FieldType::String, 60);
    RxMData.addField(QStringLiteral("CARIKODU"), db::FieldType::String, 30);
    RxMData.addField(QStringLiteral("UNVANI"), db::FieldType::String, 75);
    // every row carries the stock and account of the filter, for the printed layout
    RxMData.onNewRecord = [this](db::DataSet& d) {
        F(d, "STOKKODU").setValue(EditSTOKKODU->text());
        F(d, "CINSI").setValue(LabelSTOKCINSI->text());
        F(d, "CARIKODU").setValue(EditCARIKODU->text());
        F(d, "UNVANI").setValue(LabelCARIUNVANI->text());
    };
    // Creates the Filtreleme tab, the parent of the radio group and labels below, so it has to run
    // before them.
    KodlariKur();
    RadioTES = Radyo(Filtreleme, "RadioTES", " Teslimatlar ", {U("Stok Hareketten"), U("İrsaliyeden")}, 0);
    Satir(Filtreleme, "", RadioTES);
    // The two hidden labels only hold text: FiltreUygula writes them and onNewRecord copies them
    // into each row.
    LabelSTOKCINSI = new QLabel(Filtreleme);
    LabelSTOKCINSI->setObjectName(QStringLiteral("LabelSTOKCINSI"));
    LabelSTOKCINSI->hide();
    LabelCARIUNVANI = new QLabel(Filtreleme);
    LabelCARIUNVANI->setObjectName(QStringLiteral("LabelCARIUNVANI"));
    LabelCARIUNVANI->hide();
    Kolonlar(ZTRXDBGrid1, {{"TARIHI", "İşl.Tarihi"}, {"EVRAK_NO", "Evrak No"}, {"SIPTOPLAM", "Siparişler Toplamı"},
                           {"TESTOPLAM", "Teslim Edilen Miktar"}});
    // An order row of 10 turns light blue and a delivery row of 4 light green. A quantity of zero
    // or less matches neither test and gets the empty QColor.
    SatirRenklendir(ZTRXDBGrid1, [](const TZtGridRow& s) {
        if (s.AsFloat("SIPTOPLAM") > 0) return QColor(0xDA, 0xDE, 0xFE);
        if (s.AsFloat("TESTOPLAM") > 0) return QColor(0xCE, 0xFF, 0xE8);
        return QColor();
    });
    // no card opens from this report
    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("Arama"),
                  QStringLiteral("StokBul"), QStringLiteral("Yaz"), QStringLiteral("OzelRapor"), QStringLiteral("Kapat")});
    FormHazirla();
}

void TF_SiparisTeslimHrF::OncedenDoldur(const Onceden& O) { onceden_ = O; }

// Opened from an entry form: the current line's stock, the header's account,
// the direction of the document (and notes as the deliveries of a note).
std::optional<TF_SiparisTeslimHrF::Onceden> TF_SiparisTeslimHrF::AcikBelgeden() {
    // A closed or empty dataset gives an empty code, which FiltreOnKontrol then asks the user for.
    const auto kod = [](db::DataSet& d, const char* a) {
        return d.active() && !d.isEmpty() ? d.fieldByName(QLatin1String(a)).asString() : QString();
    };
    // With both an invoice and a dispatch note open, the invoice wins.
    if (FaturaFormuAktif && D_Fatura)
        return Onceden{kod(D_Fatura->FaturaHr_T, "STOKKODU"), kod(D_Fatura->Fatura_Ds, "CARIKODU"), AlisTarafi, false};
    if (IrsaliyeFormAcik && D_Irsaliye)
        return Onceden{kod(D_Irsaliye->IrsaliyeHr_T, "STOKKODU"), kod(D_Irsaliye->Irsaliye_Ds, "CARIKODU"),
                       IrsGelenGiden, true};
    return std::nullopt;
}

void TF_SiparisTeslimHrF::showEvent(QShowEvent* e) {
    TSiparisTeslimCercevesi::showEvent(e);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window, and must not use up the first show.
    if (e->spontaneous()) return;
    if (!ilk_) return;
    ilk_ = false;
    // Values handed over by OncedenDoldur take precedence over those of an open document.
    if (!onceden_) onceden_ = AcikBelgeden();
    if (!onceden_) return;
    // The timer's lambda runs after this method has returned, so it carries its own copy while the
    // member is cleared.
    const Onceden o = *onceden_;
    onceden_.reset();
    // after the frame's first show, which clears the filters
    QTimer::singleShot(0, this, [this, o] {
        EditSTOKKODU->setText(o.StokKodu);
        EditCARIKODU->setText(o.CariKodu);
        // Index 1 is "Verilen" here and "İrsaliyeden" on the next line, the same indexes Alinan()
        // and FiltreUygula test.
        RadioSIPTIPI->SetItemIndex(o.Verilen ? 1 : 0);
        RadioTES->SetItemIndex(o.Irsaliyeden ? 1 : 0);
        FiltreleExecute();
    });
}

bool TF_SiparisTeslimHrF::FiltreOnKontrol() {
    // both codes are needed; the missing one's search opens (a choice there filters)
    if (EditSTOKKODU->text().trimmed().isEmpty()) {
        ZtGenel1->MesajBilgi(T("Stok Kodunu giriniz..."));
        StokBulExecute();
        return false;
    }
    if (EditCARIKODU->text().trimmed().isEmpty()) {
        ZtGenel1->MesajBilgi(T("Cari Kodunu Giriniz..."));
        AramaExecute();
        return false;
    }
    return true;
}

void TF_SiparisTeslimHrF::FiltreUygula() {
    if (isVisible()) ZTRXDBGrid1->setFocus();
    // the name and title by the codes as typed, empty when there is no such card
    const auto ad = [](const char* sql, const QString& kod) {
        // The code is upper-cased here and the column by UPPERTR, so the match ignores case.
        return D_Genel->Lumora_DB.scalar(QLatin1String(sql), {TZtGenelCmp::ZtUpperCase(kod.trimmed())}).toString();
    };
    // Both labels must be set before the first append below, or the rows would carry the name and
    // title of the previous run.
    LabelSTOKCINSI->setText(ad("SELECT FIRST 1 CINSI FROM STOK WHERE UPPERTR(STOKKODU) = ?", EditSTOKKODU->text()));
    LabelCARIUNVANI->setText(ad("SELECT FIRST 1 UNVANI FROM CARI WHERE UPPERTR(CARIKODU) = ?", EditCARIKODU->text()));
    if (!RxMData.active()) RxMData.open();
    RxMData.emptyDataSet();
    const bool alinan = Alinan();
    // Runs one statement and appends a row per record, putting the quantity into the column named
    // by alan. The head in bas already ends in a WHERE condition, because the direction text in
    // yon starts with AND.
    const auto oku = [&](TZtAdQuery& q, const QStringList& bas, const char* stok, const char* cari, const char* tarih,
                         const QString& yon, const char* no, const char* alan) {
        liste::TKosullar k;
        k.Esit(QLatin1String(stok), EditSTOKKODU->text());
        k.Esit(QLatin1String(cari), EditCARIKODU->text());
        k.TarihAraligi(QLatin1String(tarih), DateTARIH1->Date(), DateTARIH2->Date());
        k.Sabit(yon);
        q.close();
        // The statement is set before Bagla, which fills the parameters its conditions contain.
        q.setSql(bas + k.Satirlar());
        k.Bagla(q);
        if (!q.transaction().active()) q.transaction().start();
        q.open();
        for (; !q.eof(); q.next()) {
            RxMData.append();
            // The date is read by position, so it has to stay the first column of all three
            // SELECTs; the document number differs in name and is passed in as no.
            F(RxMData, "TARIHI").setValue(q.field(0).value());
            F(RxMData, "EVRAK_NO").setValue(F(q, no).value());
            F(RxMData, alan).setValue(F(q, "MIKTARI").asFloat());
            RxMData.post();
        }
        q.close();
    };
    oku(SipSQL,
        {QStringLiteral("SELECT SP.TARIHI, SP.SIPARIS_NO, SH.MIKTARI FROM SIPARIS SP, SIPARISHR SH"),
         QStringLiteral("WHERE SH.BLSPKODU = SP.BLSPKODU")},
        "SH.STOKKODU", "SP.CARIKODU", "SP.TARIHI",
        alinan ? QStringLiteral(" AND SP.GELEN_GIDEN = '1'") : QStringLiteral(" AND SP.GELEN_GIDEN = '0'"), "SIPARIS_NO",
        "SIPTOPLAM");
    // Deliveries carry the opposite flag to orders: a received order has GELEN_GIDEN '1', while
    // its goods leave on notes with '0' or on stock movements with IS_TURU '0'.
    if (RadioTES->ItemIndex() == 1)
        oku(StokSQL,
            {QStringLiteral("SELECT IR.TARIHI, IR.IRSALIYE_NO, IH.MIKTARI FROM IRSALIYE IR, IRSALIYEHR IH"),
             QStringLiteral("WHERE IR.BLIRKODU = IH.BLIRKODU")},
            "IH.STOKKODU", "IR.CARIKODU", "IR.TARIHI",
            alinan ? QStringLiteral(" AND IR.GELEN_GIDEN = '0'") : QStringLiteral(" AND IR.GELEN_GIDEN = '1'"),
            "IRSALIYE_NO", "TESTOPLAM");
    else
        oku(StokSQL,
            {QStringLiteral("SELECT TARIHI, EVRAK_NO, MIKTARI FROM STOKHR"), QStringLiteral("WHERE BLSHKODU > 0")},
            "STOKKODU", "CARIKODU", "TARIHI",
            alinan ? QStringLiteral(" AND IS_TURU = '0'") : QStringLiteral(" AND IS_TURU = '1'"), "EVRAK_NO",
            "TESTOPLAM");
    // Orders were appended first and deliveries after them; the index on the date mixes the two.
    RxMData.setIndexFieldNames(QStringLiteral("TARIHI"));
    // Order lines of 10 and 5 with deliveries of 4 and 6 give 15 ordered, 10 delivered and 5
    // remaining.
    ToplamlariAl("SIPTOPLAM", "TESTOPLAM");
}
