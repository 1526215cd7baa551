/*
 * Analyses cash movements over time: income, expense and their difference per period label, with a
 * line of grand totals and a chart. FiltreUygula has Sql turn the filters into a grouped
 * statement, runs it and hands the result to AnalizDoldur, which folds it into Analiz_T and
 * Toplam_T. The two grids show these tables, and GrafikExecute draws the chart from Analiz_T, so
 * it needs a filter run first. Whether local or foreign amounts are analysed is decided once per
 * run and governs the statement as well as the display formats.
 */
#include "finance/forms/F_KasaAnlzU.h"

#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "finance/D_Kasa.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "finance/forms/F_KasaU.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/menu/AnaMenu.h"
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
#include <cmath>

using finans::F;
using finans::T;

// Points to the most recently constructed form, and is null once that one is destroyed.
TF_KasaAnlzF* F_KasaAnlzF = nullptr;

namespace {
// The amount fields that both tables share; the constructor creates them from this list and
// FiltreUygula sets their display formats through it.
const char* const kAlanlar[] = {"TPL_GELIR", "TPL_GIDER", "TPL_KASA"};

// The difference is rounded to a whole number first, so small remainders count as zero: -0.4 gets
// the middle colour, while -0.5 rounds to -1 and gets the negative one.
QColor kasaRengi(const TZtGridRow& s) {
    const double k = std::round(s.AsFloat("TPL_KASA"));
    return k < 0 ? QColor(218, 222, 254) : k == 0 ? QColor(255, 243, 206) : QColor(206, 255, 232);
}
} // namespace

// Reads Q by position: 0 the direction, 1 the period label, 2 its sort number, 3 the sum. The
// column order in TF_KasaAnlzF::Sql must therefore stay as it is.
void kasarapor::AnalizDoldur(db::DataSet& Q, TZtMemoryData& Analiz_T, TZtMemoryData& Toplam_T) {
    for (TZtMemoryData* t : {&Analiz_T, &Toplam_T})
        if (!t->active()) t->open();
    Analiz_T.disableControls();
    // The SIRA index is taken off while records are added and edited, and set again at the end. It
    // is needed for display because the query delivers its rows ordered by label, not by sort
    // number.
    Analiz_T.setIndexName({});
    Analiz_T.emptyDataSet();
    for (Q.first(); !Q.eof(); Q.next()) {
        const QString etiket = Q.field(1).asString();
        // Income and expense of one period arrive as separate rows, so the second one edits the
        // record the first one made. For one label, 800 with direction '0' and 300 with '1' become
        // a single record with a difference of 500.
        if (Analiz_T.locate(QStringLiteral("ANALIZ"), etiket)) Analiz_T.edit();
        else Analiz_T.append();
        F(Analiz_T, "ANALIZ").setValue(etiket);
        F(Analiz_T, "SIRA").setValue(Q.field(2).asInteger());
        // The sum is assigned, not added, so Q should hold at most one row per direction and
        // label. Anything other than '1' counts as income.
        F(Analiz_T, Q.field(0).asString() == QLatin1String("1") ? "TPL_GIDER" : "TPL_GELIR").setValue(Q.field(3).asFloat());
        // Recalculated after each row; the side that has not arrived, or never does, is the zero
        // set by onNewRecord.
        F(Analiz_T, "TPL_KASA").setValue(F(Analiz_T, "TPL_GELIR").asFloat() - F(Analiz_T, "TPL_GIDER").asFloat());
        Analiz_T.post();
    }
    Toplam_T.emptyDataSet();
    // Toplam_T holds exactly one record, which stays open for editing during the loop and is
    // posted after it. With an empty result it is still written, with zeros.
    Toplam_T.append();
    for (Analiz_T.first(); !Analiz_T.eof(); Analiz_T.next())
        for (const char* a : {"TPL_GELIR", "TPL_GIDER"})
            F(Toplam_T, a).setValue(F(Toplam_T, a).asFloat() + F(Analiz_T, a).asFloat());
    F(Toplam_T, "TPL_KASA").setValue(F(Toplam_T, "TPL_GELIR").asFloat() - F(Toplam_T, "TPL_GIDER").asFloat());
    Toplam_T.post();
    Analiz_T.setIndexName(QStringLiteral("SIRA"));
    Analiz_T.first();
    Analiz_T.enableControls();
}

// Gorunen is read by position, in the order income, expense, difference. A list that is too short
// is harmless, since QList::value gives false for a missing entry and the series is passed as not
// visible.
TF_KasaGrapF::TF_KasaGrapF(db::DataSet& Analiz_T, const QList<bool>& Gorunen, QWidget* owner)
    : TDonemGrafikF(QStringLiteral("F_KasaGrapF"), T("Kasa Hareket Analizi"), Analiz_T,
                    {{T("Toplam Gelir"), QStringLiteral("TPL_GELIR"), QColor(), Gorunen.value(0)},
                     {T("Toplam Gider"), QStringLiteral("TPL_GIDER"), QColor(), Gorunen.value(1)},
                     {T("Kasa Toplamı"), QStringLiteral("TPL_KASA"), QColor(), Gorunen.value(2)}},
                    owner) {}

// The fields, defaults and index of the tables are defined before they are handed to the base
// class and the grids.
TF_KasaAnlzF::TF_KasaAnlzF(QWidget* owner)
    : TDonemAnalizF(QStringLiteral("F_KasaAnlzF"), Aile::Sabit, owner), Analiz_S(&Analiz_T), Toplam_S(&Toplam_T) {
    F_KasaAnlzF = this;
    ZTFormHeader1->SetTitle(T("Kasa Hareket Analizi"));
    Analiz_T.name = QStringLiteral("Analiz_T");
    Toplam_T.name = QStringLiteral("Toplam_T");
    Analiz_T.addField(QStringLiteral("ANALIZ"), db::FieldType::String, 30);
    for (const char* a : kAlanlar) {
        Analiz_T.addField(QLatin1String(a), db::FieldType::Float);
        Toplam_T.addField(QLatin1String(a), db::FieldType::Float);
    }
    Analiz_T.addField(QStringLiteral("SIRA"), db::FieldType::Integer);
    // TPL_KASA is left out here because AnalizDoldur calculates it before each post. Toplam_T
    // below zeroes its fields because the totals are built by adding to them.
    Analiz_T.onNewRecord = [](db::DataSet& d) {
        F(d, "TPL_GELIR").setValue(0.0);
        F(d, "TPL_GIDER").setValue(0.0);
    };
    Toplam_T.onNewRecord = [](db::DataSet& d) {
        for (const char* a : kAlanlar) F(d, a).setValue(0.0);
    };
    Analiz_T.addIndex(QStringLiteral("SIRA"), QStringLiteral("SIRA"));
    ListeTablosuAta(&Analiz_T);
    ToplamTablosu = &Toplam_T;

    QWidget* f1 = Sekme("TabSheet1", "Filtreleme");
    // The controls come back in a struct and are copied to members, through which GosterIlk fills
    // them and Sql reads them.
    const TKasaSuzgeci k = KasaSuzgeciKur(*this, f1);
    EditKHKODU1 = k.Kod1;
    EditKHKODU2 = k.Kod2;
    ComboKASA = k.Kasa;
    ComboGRUBU = k.Grup;
    ComboALTGRUBU = k.AltGrup;
    EditOZELKOD = k.OzelKod;
    EditEVRAKNO = k.EvrakNo;

    QWidget* f2 = Sekme("TabSheet2", "Aralıklar");
    DateEdit1 = TarihEdit(f2, "DateEdit1");
    DateEdit2 = TarihEdit(f2, "DateEdit2");
    AralikKutusu(f2, "GroupTARIH", " Kayıt Tarihi ", DateEdit1, DateEdit2);
    RxCalcKPB1 = TutarEdit(f2, "RxCalcKPB1", false);
    RxCalcKPB2 = TutarEdit(f2, "RxCalcKPB2", false);
    AralikKutusu(f2, "GroupKPB", " KPB İşlem Tutarı ", RxCalcKPB1, RxCalcKPB2);
    RxCalcDVZ1 = TutarEdit(f2, "RxCalcDVZ1", true);
    RxCalcDVZ2 = TutarEdit(f2, "RxCalcDVZ2", true);
    DovizKontrolleri << AralikKutusu(f2, "GroupDVZ", " Döviz İşlem Tutarı ", RxCalcDVZ1, RxCalcDVZ2);

    // The order of these three boxes matters: they are picked up by index just below, and the
    // series in TF_KasaGrapF follow the same order.
    AnalizSekmesiKur("Analiz", {{"CheckGELIR", "Gelir", false}, {"CheckGIDER", "Gider", false},
                                {"CheckKASA", "Kasa Toplamı", true}});
    CheckGELIR = GrafikKolonlari[0];
    CheckGIDER = GrafikKolonlari[1];
    CheckKASA = GrafikKolonlari[2];

    ZTRXDBGrid1->SetDataSource(&Analiz_S);
    Kolonlar(ZTRXDBGrid1, {{"ANALIZ", "Hareket Zamanı"}, {"TPL_GELIR", "Gelir Toplamı"}, {"TPL_GIDER", "Gider Toplamı"},
                           {"TPL_KASA", "Kasa Toplamı"}});
    SatirRenklendir(ZTRXDBGrid1, kasaRengi);
    ZTRXDBGrid2 = finansform::adli(new TZTRXDBGrid(Splitter1), "ZTRXDBGrid2");
    ZTRXDBGrid2->SetReadOnly(true);
    ZTRXDBGrid2->SetDataSource(&Toplam_S);
    Kolonlar(ZTRXDBGrid2, {{"TPL_GELIR", "Gelir Toplamı"}, {"TPL_GIDER", "Gider Toplamı"}, {"TPL_KASA", "Kasa Toplamı"}});
    SatirRenklendir(ZTRXDBGrid2, kasaRengi);
    Splitter1->addWidget(ZTRXDBGrid2);

    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("Yaz"),
                  QStringLiteral("Kapat")});
    EylemKosullari[Yaz] = [] { return anamenu::Kayitli(QStringLiteral("TOzelRaporF")); };
    Grafik = eylem("Grafik", "Grafiği Göster", QKeySequence(Qt::CTRL | Qt::Key_F4), [this] { GrafikExecute(); });
    FormHazirla();
}

// GridleriBirak is called while the sources and tables still exist, as the members are destroyed
// right after this body. The global pointer is cleared only if it still refers to this form, so a
// newer instance keeps its own.
TF_KasaAnlzF::~TF_KasaAnlzF() {
    GridleriBirak();
    if (F_KasaAnlzF == this) F_KasaAnlzF = nullptr;
}

// Finds a table by the name given in the constructor; an unknown name yields null, which the
// caller has to expect.
db::DataSet* TF_KasaAnlzF::Veri(const QString& Ad) {
    if (Ad == Analiz_T.name) return &Analiz_T;
    if (Ad == Toplam_T.name) return &Toplam_T;
    return nullptr;
}

// Closes the movement list of D_Kasa, if that module exists, and done closes it again on leaving.
// The currency box is emptied before it is filled, so repeated calls do not double its entries;
// without currencies it stays empty.
void TF_KasaAnlzF::GosterIlk() {
    if (D_Kasa) D_Kasa->KasaHr_Ara_Ds.close();
    KasaSuzgeciDoldur({EditKHKODU1, EditKHKODU2, EditOZELKOD, EditEVRAKNO, ComboKASA, ComboGRUBU, ComboALTGRUBU});
    ComboDVZ->clear();
    if (DovizKullan()) ComboDovizAktarBos(*ComboDVZ);
    CheckKPBDVZ->hide();
}

void TF_KasaAnlzF::showEvent(QShowEvent* e) {
    TDonemAnalizF::showEvent(e);
    // Hidden again after the base class has handled the event, in addition to GosterIlk.
    CheckKPBDVZ->hide();  // no split box here
    PageControl1->setCurrentIndex(0);
    EditKHKODU1->setFocus();
}

void TF_KasaAnlzF::done(int r) {
    if (D_Kasa) D_Kasa->KasaHr_Ara_Ds.close();
    TDonemAnalizF::done(r);
}

// Returns the statement and collects the conditions in K, which the caller must then bind to the
// query holding this text. The fixed BLKHKODU condition gives the WHERE clause a first term to
// which the others can be joined. Both %1 marks take the analysis type, so type 2 gives
// ANALIZGUNBUL(2,TARIHI) and ANALIZGUNBULSIRA(2,TARIHI).
QStringList TF_KasaAnlzF::Sql(liste::TKosullar& K, bool Doviz) const {
    const int t = AnalizTipi();
    QStringList sql{QStringLiteral("SELECT IS_TURU,ANALIZGUNBUL(%1,TARIHI),ANALIZGUNBULSIRA(%1,TARIHI),"
                                   "SUM(SAYIYUVARLA(%2,%3,0)) FROM KASAHR")
                        .arg(t)
                        .arg(Doviz ? QStringLiteral("DOVIZ_TUTAR") : QStringLiteral("KPB_TUTAR"))
                        .arg(Doviz ? DvzHassasiyeti : KpbHassasiyeti),
                    QStringLiteral("WHERE BLKHKODU > 0")};
    K.KodAraligi(QStringLiteral("BLKHKODU"), EditKHKODU1->text(), EditKHKODU2->text());
    K.Combo(QStringLiteral("KASA_ADI"), ComboKASA->currentText().trimmed());
    K.Combo(QStringLiteral("GRUBU"), ComboGRUBU->currentText().trimmed());
    K.Combo(QStringLiteral("ALTGRUBU"), ComboALTGRUBU->currentText().trimmed());
    K.BaslarIle(QStringLiteral("OZEL_KODU"), EditOZELKOD->text());
    K.Esit(QStringLiteral("EVRAK_NO"), EditEVRAKNO->text().trimmed());
    // The amount ranges test single movements, not the period sums, because they stand in the
    // WHERE clause: with a lower limit of 100, two movements of 60 on one day do not appear as
    // 120.
    K.TutarAraligi(QStringLiteral("KPB_TUTAR"), RxCalcKPB1->Value(), RxCalcKPB2->Value());
    if (DovizKullan()) K.TutarAraligi(QStringLiteral("DOVIZ_TUTAR"), RxCalcDVZ1->Value(), RxCalcDVZ2->Value());
    if (Doviz) K.Esit(QStringLiteral("DVZBRM"), ComboDVZ->currentText().trimmed());
    K.TarihAraligi(QStringLiteral("TARIHI"), DateEdit1->Date(), DateEdit2->Date());
    // Foreign analysis takes rows with KPBDVZ='0' and DVZKUL='1'. Local analysis takes KPBDVZ='1'
    // when currencies are on, and sets no condition on these marks when they are off.
    if (Doviz) K.Sabit(QStringLiteral(" AND KPBDVZ='0' AND DVZKUL='1'"));
    else if (DovizKullan()) K.Sabit(QStringLiteral(" AND KPBDVZ='1'"));
    // The lines of K are taken here, so any new condition has to be added above. Grouping by
    // direction, label and sort number is what AnalizDoldur relies on.
    sql << K.Satirlar() << QStringLiteral("GROUP BY 1,2,3 ORDER BY 2");
    return sql;
}

// One reading of DovizHesap serves both the formats and the statement, so the amounts cannot
// appear in the format of the other kind. The same k must go through Sql and Bagla, as it carries
// the values for the conditions in the text.
void TF_KasaAnlzF::FiltreUygula() {
    const bool dvz = DovizHesap();
    const QString& bicim = dvz ? DvzDisplayFormat : KpbDisplayFormat;
    for (const char* a : kAlanlar) {
        F(Analiz_T, a).displayFormat = bicim;
        F(Toplam_T, a).displayFormat = bicim;
    }
    liste::TKosullar k;
    TZtAdQuery q(D_Genel->Lumora_DB);
    q.setSql(Sql(k, dvz));
    k.Bagla(q);
    q.open();
    kasarapor::AnalizDoldur(q, Analiz_T, Toplam_T);
}

void TF_KasaAnlzF::GrafikExecute() {
    // The table is opened by the first filter run; until then there is nothing to draw and the
    // user gets the message instead.
    if (!Analiz_T.active()) {
        KayitYok();
        return;
    }
    // The chart works on the live table by reference. That holds because exec blocks until it is
    // closed, and the form owning the table outlasts it.
    TF_KasaGrapF g(Analiz_T, GosterilenKolonlar(), this);
    g.exec();
}
