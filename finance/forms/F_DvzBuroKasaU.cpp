/*
 * Computes cash desk balances from the movements in KASAHR and shows them as a grid of moneys by
 * desks, with a second grid holding the total of each money. The kasatoplam functions do the work
 * without widgets: TablolariKur defines two memory tables, Kasalar picks the desks and Hesapla
 * fills both tables. The form calls TablolariKur once in its constructor, and Filtrele then runs
 * the other two on the first show and on F5. The position of a name in the desk list is what ties
 * a desk to its TUTARn field, so titles and sums have to come from the same list.
 */
#include "finance/forms/F_DvzBuroKasaU.h"

#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"
#include "platform/AppException.h"

#include <QAction>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

using namespace finansform;
using finans::F;
using finans::T;

namespace kasatoplam {

namespace {
QString tutar(int n) { return QStringLiteral("TUTAR%1").arg(n); }
} // namespace

// Each amount exists twice: TUTARn as a number to calculate with and TUTARn_STR as the text the
// grid shows. The text is needed because the display format changes from row to row, local money
// against currencies, which one format per field could not express.
void TablolariKur(TZtMemoryData& Kasa_T, TZtMemoryData& Alt_T) {
    Kasa_T.name = QStringLiteral("Kasa_T");
    Kasa_T.addField(QStringLiteral("HESAP"), db::FieldType::String, 20);
    for (int i = 1; i <= kKolon; ++i) Kasa_T.addField(tutar(i), db::FieldType::Float);
    for (int i = 1; i <= kKolon; ++i) Kasa_T.addField(tutar(i) + QStringLiteral("_STR"), db::FieldType::String, 25);
    // New rows start at zero so that Hesapla can add to a field without testing for null, and a
    // desk without movements in a money still shows a formatted zero.
    Kasa_T.onNewRecord = [](db::DataSet& d) {
        for (int i = 1; i <= kKolon; ++i) d.fieldByName(tutar(i)).setValue(0.0);
    };
    Alt_T.name = QStringLiteral("Alt_T");
    Alt_T.addField(QStringLiteral("HESAP"), db::FieldType::String, 4);
    Alt_T.addField(QStringLiteral("TUTAR"), db::FieldType::Float);
    Alt_T.addField(QStringLiteral("TUTAR_STR"), db::FieldType::String, 25);
}

// The 20 in the statement equals kKolon, the number of TUTARn fields; change both together. The
// order by name decides which desk gets which column.
QStringList Kasalar() {
    QStringList l;
    TZtAdQuery q(D_Genel->Lumora_DB);
    q.setSql(QStringLiteral("SELECT FIRST 20 * FROM KASA\nORDER BY KASA_ADI"));
    q.open();
    for (; !q.eof(); q.next()) l << F(q, "KASA_ADI").asString();
    return l;
}

// Works in two passes: first the rows are created and the sums added desk by desk, then the texts
// and totals are derived from the finished numbers. Both tables are emptied at the start, so a
// refresh replaces the old balances instead of adding to them.
void Hesapla(const QStringList& Kasalar, TZtMemoryData& Kasa_T, TZtMemoryData& Alt_T) {
    for (TZtMemoryData* t : {&Kasa_T, &Alt_T}) {
        if (!t->active()) t->open();
        t->emptyDataSet();
    }
    const QString yerel = finans::Ayar("PARA_SIMGE");
    const bool dvz = DovizKullan();
    // The local money is appended first and therefore stays the top row. All rows must exist
    // before the sums are read, because ekle only adds to rows it can find.
    Kasa_T.append();
    F(Kasa_T, "HESAP").setValue(yerel);
    Kasa_T.post();
    TZtAdQuery q(D_Genel->Lumora_DB);
    if (dvz) {
        q.setSql(QStringLiteral("SELECT * FROM DOVIZ\nORDER BY SIMGE"));
        q.open();
        for (; !q.eof(); q.next()) {
            Kasa_T.append();
            F(Kasa_T, "HESAP").setValue(F(q, "SIMGE").asString());
            Kasa_T.post();
        }
        q.close();
    }
    // Adds a signed amount to one cell. It accumulates, since a cell receives separate sums for
    // the two directions: +500 and then -200 leave 300.
    const auto ekle = [&Kasa_T](const QString& hesap, int kolon, double deger) {
        if (!Kasa_T.locate(QStringLiteral("HESAP"), hesap)) return;  // a currency without its DOVIZ row
        Kasa_T.edit();
        db::Field& f = Kasa_T.fieldByName(tutar(kolon));
        f.setValue(f.asFloat() + deger);
        Kasa_T.post();
    };
    // Stops at the shorter of the desk list and the column count, so a longer list passed by a
    // caller cannot address a TUTARn field that was not defined.
    for (int n = 1; n <= std::min<int>(kKolon, Kasalar.size()); ++n) {
        const QString& kasa = Kasalar[n - 1];
        // With currencies on, only rows marked KPBDVZ='1' count as local money, as the rows marked
        // '0' are summed under their own currency below. With currencies off the mark is ignored
        // and all rows with a positive BLKHKODU count.
        q.setSql(QStringLiteral("SELECT IS_TURU, SUM(SAYIYUVARLA(KPB_TUTAR,%1,0)) FROM KASAHR\nWHERE BLKHKODU > 0%2 "
                                "AND KASA_ADI=:KASA\nGROUP BY IS_TURU")
                     .arg(KpbHassasiyeti)
                     .arg(dvz ? QStringLiteral(" AND KPBDVZ='1'") : QString()));
        q.paramByName(QStringLiteral("KASA")).setValue(kasa);
        q.open();
        // IS_TURU '1' is subtracted and any other value added.
        for (; !q.eof(); q.next())
            ekle(yerel, n, q.field(0).asString() == QLatin1String("1") ? -q.field(1).asFloat() : q.field(1).asFloat());
        q.close();
        // Without currencies the table holds just the local row, so there is nothing more to add
        // for this desk.
        if (!dvz) continue;
        // One statement per direction; the sign comes from tur, so the result needs only the
        // currency and its sum. The currency is trimmed because it has to match the HESAP text of
        // a row.
        for (const char* tur : {"0", "1"}) {
            q.setSql(QStringLiteral("SELECT DVZBRM, SUM(SAYIYUVARLA(DOVIZ_TUTAR,%1,0)) FROM KASAHR\nWHERE KPBDVZ='0' AND "
                                    "KASA_ADI=:KASA AND IS_TURU=:TUR\nGROUP BY DVZBRM\nORDER BY DVZBRM")
                         .arg(DvzHassasiyeti));
            q.paramByName(QStringLiteral("KASA")).setValue(kasa);
            q.paramByName(QStringLiteral("TUR")).setValue(QString::fromLatin1(tur));
            q.open();
            for (; !q.eof(); q.next())
                ekle(q.field(0).asString().trimmed(), n, *tur == '1' ? -q.field(1).asFloat() : q.field(1).asFloat());
            q.close();
        }
    }
    // Runs only after all desks are added, since it formats final values. The total is the sum
    // across the columns, for example 100 and -30 give 70, so desks beyond the listed ones are not
    // part of it.
    for (Kasa_T.first(); !Kasa_T.eof(); Kasa_T.next()) {
        const QString hesap = F(Kasa_T, "HESAP").asString();
        const QString& bicim = hesap == yerel ? KpbDisplayFormat : DvzDisplayFormat;
        Kasa_T.edit();
        double toplam = 0;
        for (int i = 1; i <= kKolon; ++i) {
            const double v = Kasa_T.fieldByName(tutar(i)).asFloat();
            toplam += v;
            Kasa_T.fieldByName(tutar(i) + QStringLiteral("_STR")).setValue(db::formatFloat(bicim, v));
        }
        Kasa_T.post();
        Alt_T.append();
        F(Alt_T, "HESAP").setValue(hesap);
        F(Alt_T, "TUTAR").setValue(toplam);
        F(Alt_T, "TUTAR_STR").setValue(db::formatFloat(bicim, toplam));
        Alt_T.post();
    }
    // Leaves both tables on their first row, as the loops above end past the last one.
    Kasa_T.first();
    Alt_T.first();
}

} // namespace kasatoplam

// The tables get their fields before the grids are attached to them. The upper grid receives no
// columns here because their titles are the desk names, which Filtrele reads.
TF_DvzBuroKasaF::TF_DvzBuroKasaF(QWidget* owner) : TZtFormBaseF(owner), Kasa_S(&Kasa_T), Alt_S(&Alt_T) {
    setObjectName(QStringLiteral("F_DvzBuroKasaF"));
    kasatoplam::TablolariKur(Kasa_T, Alt_T);
    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QToolBar(this), "ToolBar1");
    Yenile = eylem(this, "Yenile", "Yenile", QKeySequence(Qt::Key_F5), [this] { Filtrele(); });
    Kapat = eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    arac->addAction(Yenile);
    arac->addAction(Kapat);
    ana->addWidget(arac);
    ZTFormHeader1 = adli(new TZTFormHeader(this), "ZTFormHeader1");
    ZTFormHeader1->SetTitle(T("Kasa Toplamları"));
    ana->addWidget(ZTFormHeader1);
    auto* bol = adli(new QSplitter(Qt::Vertical, this), "Splitter1");
    ZTRXDBGrid1 = adli(new TZTRXDBGrid(bol), "ZTRXDBGrid1");
    ZTRXDBGrid1->SetReadOnly(true);
    ZTRXDBGrid1->SetDataSource(&Kasa_S);
    bol->addWidget(ZTRXDBGrid1);
    ZTRXDBGrid2 = adli(new TZTRXDBGrid(bol), "ZTRXDBGrid2");
    ZTRXDBGrid2->SetReadOnly(true);
    ZTRXDBGrid2->SetDataSource(&Alt_S);
    ZTRXDBGrid2->SetColumns({{QStringLiteral("HESAP"), QString()}, {QStringLiteral("TUTAR_STR"), T("Toplam")}});
    bol->addWidget(ZTRXDBGrid2);
    ana->addWidget(bol, 1);
    FormKonumAyarla(this);
    FormRenkAyarla(this);
    setWindowState(windowState() | Qt::WindowMaximized);
}

// The grids are child widgets and outlive the members: Qt deletes them in the base destructor,
// after Kasa_S and Alt_S are gone. Detaching them here keeps them from holding pointers to
// destroyed sources.
TF_DvzBuroKasaF::~TF_DvzBuroKasaF() {
    ZTRXDBGrid1->SetDataSource(nullptr);
    ZTRXDBGrid2->SetDataSource(nullptr);
}

void TF_DvzBuroKasaF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // Later shows keep the loaded figures. The flag is set before loading, so the first load is
    // attempted once even if it fails.
    if (gosterildi_) return;
    gosterildi_ = true;
    baslikAl(this);
    platform::runAtBoundary([this] {
        Filtrele();
        return true;
    });
}

// Reads the desks anew each time, so added or renamed desks appear after a refresh.
void TF_DvzBuroKasaF::Filtrele() {
    const QStringList kasalar = kasatoplam::Kasalar();
    // desk n owns column n, titled with its name; the others stay hidden
    QList<std::pair<QString, QString>> kolonlar{{QStringLiteral("HESAP"), QString()}};
    for (int i = 1; i <= kasatoplam::kKolon; ++i)
        kolonlar.append({QStringLiteral("TUTAR%1_STR").arg(i), i <= kasalar.size() ? kasalar[i - 1]
                                                                                   : T("Kasa ") + QString::number(i)});
    ZTRXDBGrid1->SetColumns(kolonlar);
    // The hidden state is set in both directions, because a column hidden earlier may now belong
    // to a new desk. With 3 desks, TUTAR1_STR to TUTAR3_STR are shown and 4 to 20 hidden.
    for (int i = 1; i <= kasatoplam::kKolon; ++i) {
        const int c = ZTRXDBGrid1->ColumnByFieldName(QStringLiteral("TUTAR%1_STR").arg(i));
        ZTRXDBGrid1->setColumnHidden(c, i > kasalar.size());
        if (i <= kasalar.size()) ZTRXDBGrid1->setColumnWidth(c, 100);
    }
    kasatoplam::Hesapla(kasalar, Kasa_T, Alt_T);
}
