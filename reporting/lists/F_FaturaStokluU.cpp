/*
 * Sums invoice lines by stock item and shows quantity, amount and VAT, with a totals row below.
 * Unlike a list whose grid reads its query, the grid here reads the memory table Hr_T:
 * FiltreUygula runs the grouped statement in Fatura_Q, copies its rows into Hr_T and adds them up
 * in Alt_T on the way. Both memory tables are defined and opened in the constructor, and GosterIlk
 * sets their display formats. The sort is part of ListeSql itself, taken from the radio group and
 * the check box.
 */
#include "reporting/lists/F_FaturaStokluU.h"

#include "core/general/ZtGenel.h"
#include "documents/invoice/D_FaturaU.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "ui/controls/ZtBtnEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QVBoxLayout>

namespace {
// Gives the text untranslated while ZtGenel1 is null.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
} // namespace

TF_FaturaStokluF::TF_FaturaStokluF(QWidget* owner)
    : TListeFormF(QStringLiteral("F_FaturaStokluF"), Aile::RadyoSiralama, owner), Fatura_Q(D_Genel->Lumora_DB),
      Hr_S(&Hr_T), Alt_S(&Alt_T) {
    ZTFormHeader1->SetTitle(T("Stok Bazlı Fatura Raporu"));
    Fatura_Q.name = QStringLiteral("Fatura_Q");
    // The field names equal the column aliases in ListeSql, which the copy loop relies on.
    // KDV_DAHILTUTAR is the exception: the statement has no such column and the loop computes it.
    Hr_T.addField(QStringLiteral("STOKKODU"), db::FieldType::String, 30);
    Hr_T.addField(QStringLiteral("CINSI"), db::FieldType::String, 50);
    Hr_T.addField(QStringLiteral("BIRIMI"), db::FieldType::String, 10);
    Hr_T.addField(QStringLiteral("MIKTARI"), db::FieldType::Float);
    for (const char* a : {"TUTARI", "KDV_TUTARI", "KDV_DAHILTUTAR"}) Hr_T.addField(QLatin1String(a), db::FieldType::Float);
    Alt_T.addField(QStringLiteral("MIKTAR"), db::FieldType::Float);
    Alt_T.addField(QStringLiteral("TOPLAM"), db::FieldType::Float);
    // The grid shows this formatted text for the total, while TOPLAM keeps the number that the
    // additions need.
    Alt_T.addField(QStringLiteral("TOPLAM_STR"), db::FieldType::String, 25);
    Alt_T.addField(QStringLiteral("KDV_TUTARI"), db::FieldType::Float);
    Alt_T.addField(QStringLiteral("KDV_DAHILTUTAR"), db::FieldType::Float);
    // A new totals row starts from 0.0 in its number fields, so the first addition in FiltreUygula
    // has a value to build on.
    Alt_T.onNewRecord = [](db::DataSet& d) {
        for (const char* a : {"MIKTAR", "TOPLAM", "KDV_TUTARI", "KDV_DAHILTUTAR"}) F(d, a).setValue(0.0);
    };
    ListeSorgusuAta(&Fatura_Q);
    ToplamTablosu = &Alt_T;

    QWidget* f1 = Sekme("TabSheet1", "Filtre1");
    ComboGRUBU = ComboYap(f1, "ComboGRUBU");
    Satir(f1, "Fat.Grubu", ComboGRUBU);
    EditOZELKODU = MetinEdit(f1, "EditOZELKODU");
    Satir(f1, "Özel Kodu", EditOZELKODU);
    DateTARIHI1 = TarihEdit(f1, "DateTARIHI1");
    DateTARIHI2 = TarihEdit(f1, "DateTARIHI2");
    AralikKutusu(f1, "GroupBoxTARIH", " Fatura Tarihi ", DateTARIHI1, DateTARIHI2);
    // Index 1 makes sales the starting choice. ListeSql tests for index 0, so the order of the two
    // items matters.
    RadioFAT = Radyo(f1, "RadioFAT", " Fatura Türü ", {QString::fromUtf8("Alış"), QString::fromUtf8("Satış")}, 1);
    Satir(f1, "", RadioFAT);
    // This edit is created by hand and not by one of the helpers used above, so its name, event
    // filter and entry in Editler are set here.
    EditPZCR = new TZtBtnEdit(f1);
    EditPZCR->setObjectName(QStringLiteral("EditPZCR"));
    // Accepts up to 15 digits or nothing, which suits the digits-only text that the Sayi condition
    // expects.
    EditPZCR->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,15}")), EditPZCR));
    EditPZCR->installEventFilter(this);
    Editler << EditPZCR;
    Satir(f1, "Pazarlamacı", EditPZCR);
    connect(EditPZCR, &TZtBtnEdit::ButtonClick, this, [this] {
        platform::runAtBoundary([this] {
            EditPZCRButtonClick();
            return true;
        });
    });

    ZTRXDBGrid1->SetDataSource(&Hr_S);
    Kolonlar(ZTRXDBGrid1, {{"STOKKODU", "Stok Kodu"}, {"CINSI", "Stok Adı"}, {"BIRIMI", "Birimi"},
                           {"MIKTARI", "Miktarı"}, {"TUTARI", "Tutarı"}, {"KDV_TUTARI", "KDV Tutarı"},
                           {"KDV_DAHILTUTAR", "KDV Dahil Tutarı"}});
    auto* alt = new QGroupBox(T(" Alt Toplamlar "), Splitter1);
    auto* l = new QVBoxLayout(alt);
    ZTRXDBGrid2 = new TZTRXDBGrid(alt);
    ZTRXDBGrid2->setObjectName(QStringLiteral("ZTRXDBGrid2"));
    ZTRXDBGrid2->SetReadOnly(true);
    ZTRXDBGrid2->SetDataSource(&Alt_S);
    l->addWidget(ZTRXDBGrid2);
    Kolonlar(ZTRXDBGrid2, {{"MIKTAR", "Toplam Miktar"}, {"TOPLAM_STR", "Toplam Tutar"},
                           {"KDV_TUTARI", "Toplam KDV Tutarı"}, {"KDV_DAHILTUTAR", "Toplam KDV Dahil Tutarı"}});
    Splitter1->addWidget(alt);

    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("Yaz"),
                  QStringLiteral("OzelRapor"), QStringLiteral("Kapat")});
    FormHazirla();
    // The shared sort group gets this report's own two choices. Their order is fixed by ListeSql,
    // where index 1 sorts by CINSI and any other index by STOKKODU.
    RadioGroupSIRA->setObjectName(QStringLiteral("RadioSIRA"));
    RadioGroupSIRA->SetItems({T("Stok Kodu"), T("Stok Adı")});
    RadioGroupSIRA->SetItemIndex(0);
    // Opened once and kept open; a run empties and refills Hr_T without closing it.
    Hr_T.open();
    Alt_T.open();
}

// The grids let go first; the memory tables are members and outlive this body.
TF_FaturaStokluF::~TF_FaturaStokluF() {
    GridleriBirak();
    Fatura_Q.close();
}

// Without D_Fatura the group combo is simply left unfilled. The formats sit on the fields of the
// memory tables, so they are set here once and not after each query.
void TF_FaturaStokluF::GosterIlk() {
    if (D_Fatura) D_Fatura->FaturaGrupComboYukle(*ComboGRUBU);
    F(Hr_T, "MIKTARI").displayFormat = MiktarDisplayFormat;
    F(Alt_T, "MIKTAR").displayFormat = MiktarDisplayFormat;
    for (const char* a : {"TUTARI", "KDV_TUTARI", "KDV_DAHILTUTAR"}) F(Hr_T, a).displayFormat = KpbDisplayFormat;
    for (const char* a : {"TOPLAM", "KDV_TUTARI", "KDV_DAHILTUTAR"}) F(Alt_T, a).displayFormat = KpbDisplayFormat;
}

// Puts the conditions into K and returns the full statement, sort included. The caller must bind
// the same K, as the text holds just the parameter names.
QStringList TF_FaturaStokluF::ListeSql(liste::TKosullar& K) {
    K.Combo(QStringLiteral("F.GRUBU"), ComboGRUBU->currentText());
    K.BaslarIle(QStringLiteral("F.OZEL_KODU"), EditOZELKODU->text());
    K.TarihAraligi(QStringLiteral("F.TARIHI"), DateTARIHI1->Date(), DateTARIHI2->Date());
    // The radio index and the stored value run in opposite directions: index 0 (purchase) selects
    // '1' and index 1 (sales) selects '0'.
    K.Sabit(RadioFAT->ItemIndex() == 0 ? QStringLiteral(" AND F.ALIS_SATIS = '1'") : QStringLiteral(" AND F.ALIS_SATIS = '0'"));
    K.Sayi(QStringLiteral("F.PAZ_PERSONELK"), EditPZCR->text());
    const int m = MiktarHassasiyeti, k = KpbHassasiyeti;
    // %1 takes the quantity precision and %2 the amount precision. VAT is worked out per line
    // before it is summed: an amount of 50 at a rate of 20 gives 50 * 20 / 100 = 10. The tables
    // are joined in the WHERE line, so an invoice without lines adds nothing.
    QStringList sql{QStringLiteral("SELECT FH.STOKKODU, FH.CINSI, FH.BIRIMI, SUM(SAYIYUVARLA(FH.MIKTARI, %1, 0)) AS MIKTARI, "
                                   "SUM(SAYIYUVARLA(FH.KPB_TOPTUTAR, %2, 0)) AS TUTARI, "
                                   "SUM(SAYIYUVARLA(FH.KPB_TOPTUTAR * FH.KDV_ORANI / 100, %2, 0)) AS KDV_TUTARI "
                                   "FROM FATURA F, FATURAHR FH")
                        .arg(m)
                        .arg(k),
                    // not cancelled: IPTAL 0 or empty, as the invoice list counts it
                    QStringLiteral("WHERE F.BLFTKODU = FH.BLFTKODU AND F.BLFTKODU > 0 AND (F.IPTAL IS NULL OR F.IPTAL = '0')")};
    // The conditions have to stand between WHERE and GROUP BY, since they filter invoice lines and
    // not groups.
    sql << K.Satirlar();
    // Name and unit are part of the group, so one stock code sold in two units, or under two
    // names, gives two rows.
    sql << QStringLiteral("GROUP BY FH.STOKKODU, FH.CINSI, FH.BIRIMI");
    sql << (RadioGroupSIRA->ItemIndex() == 1 ? QStringLiteral("ORDER BY FH.CINSI") : QStringLiteral("ORDER BY FH.STOKKODU"));
    // Kept as a line of its own with the leading blank, because TuretilmisSql recognises it by its
    // first five characters, " DESC", when it strips the sort.
    if (CheckSIRA->isChecked()) sql << QStringLiteral(" DESC");
    return sql;
}

// Runs the statement, then copies and totals its rows in one pass. The values are bound after the
// SQL is set and before the open, and a transaction is started if none is active.
void TF_FaturaStokluF::FiltreUygula() {
    Hr_T.emptyDataSet();  // a refused statement leaves no stale rows
    liste::TKosullar kosul;
    Fatura_Q.setSql(ListeSql(kosul));
    kosul.Bagla(Fatura_Q);
    if (!Fatura_Q.transaction().active()) Fatura_Q.transaction().start();
    Fatura_Q.open();
    // Stops the grid from redrawing on each append. The local guard turns the controls back on
    // when the method ends, also when an exception leaves the loop.
    Hr_T.disableControls();
    struct Ac {
        TZtMemoryData& t;
        ~Ac() { t.enableControls(); }
    } ac{Hr_T};
    // Alt_T keeps one row: it is appended when the table is empty and edited after that. Rows of
    // 100 + 20 and 50 + 10 leave TOPLAM 150, KDV_TUTARI 30 and KDV_DAHILTUTAR 180. The event call
    // at the end leaves out user input, so a click or key press cannot start a second run while
    // this one is filling the tables.
    for (; !Fatura_Q.eof(); Fatura_Q.next()) {
        const double tutar = F(Fatura_Q, "TUTARI").asFloat(), kdv = F(Fatura_Q, "KDV_TUTARI").asFloat();
        Hr_T.append();
        for (const char* a : {"STOKKODU", "CINSI", "BIRIMI"}) F(Hr_T, a).setValue(F(Fatura_Q, a).value());
        F(Hr_T, "MIKTARI").setValue(F(Fatura_Q, "MIKTARI").asFloat());
        F(Hr_T, "TUTARI").setValue(tutar);
        F(Hr_T, "KDV_TUTARI").setValue(kdv);
        F(Hr_T, "KDV_DAHILTUTAR").setValue(tutar + kdv);
        Hr_T.post();
        if (Alt_T.isEmpty()) Alt_T.append();
        else Alt_T.edit();
        F(Alt_T, "MIKTAR").setValue(F(Alt_T, "MIKTAR").asFloat() + F(Fatura_Q, "MIKTARI").asFloat());
        F(Alt_T, "TOPLAM").setValue(F(Alt_T, "TOPLAM").asFloat() + tutar);
        F(Alt_T, "KDV_TUTARI").setValue(F(Alt_T, "KDV_TUTARI").asFloat() + kdv);
        F(Alt_T, "KDV_DAHILTUTAR").setValue(F(Alt_T, "KDV_DAHILTUTAR").asFloat() + tutar + kdv);
        // Rebuilt from the running total on each row, so text and number agree whenever the window
        // repaints.
        F(Alt_T, "TOPLAM_STR").setValue(db::formatFloat(KpbDisplayFormat, F(Alt_T, "TOPLAM").asFloat()));
        Alt_T.post();
        // the window repaints during long reports
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // Appending leaves the cursor on the last row; this returns it to the top while the controls
    // are still disabled.
    Hr_T.first();
}

// Counts the grouped rows in memory, so the number matches what the grid shows; a closed table
// gives 0.
int TF_FaturaStokluF::KayitSayisi() { return Hr_T.active() ? Hr_T.recordCount() : 0; }

// Does nothing when no account search is registered, and a key of -1 means nothing was chosen, so
// the edit keeps its text. A choice is written into the edit and the filter runs at once.
void TF_FaturaStokluF::EditPZCRButtonClick() {
    if (!liste::secimler().CariAra) return;
    const liste::Secim s = liste::secimler().CariAra(QStringLiteral("AND COALESCE(PAZ_KULLAN, '0') = '1'"));
    if (s.Anahtar == -1) return;
    // The cast makes QString::number write plain digits; its version for doubles would turn
    // 1250000 into "1.25e+06", which is not a digits-only text.
    EditPZCR->setText(QString::number(qint64(s.Anahtar)));
    TZtGenelCmp::SetFocus(EditPZCR);
    FiltreleExecute();
}
