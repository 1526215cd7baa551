// Filling a Word template whose table row repeats over 2,000 records ("@"),
// each row holding a detail table of three records ("#"), against writing
// the same rows as one table directly through the document model; both save
// the document. The sides run interleaved in rounds after a warm-up; the
// last line is the median ratio.
#include "bench/BenchRounds.h"

#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "platform/office/WordDocument.h"
#include "reporting/office/OfisBelge.h"
#include "reporting/office/ztWordUnit.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

constexpr int kKayit = 2000;
constexpr int kDetay = 3;

// Master and detail sets for both sides. The scroll handler captures this, so the object must stay
// where it was built.
struct Veri {
    db::MemDataSet ana, detay;
    Veri() {
        ana.addField("STOKKODU", db::FieldType::String, 20);
        ana.addField("CINSI", db::FieldType::String, 40);
        ana.addField("MIKTAR", db::FieldType::Integer);
        detay.addField("SERINO", db::FieldType::String, 20);
        // The records are appended before the scroll handler is attached, so these 2,000 appends
        // do not refill the detail each time.
        ana.open();
        for (int i = 0; i < kKayit; ++i)
            ana.appendRecord({QStringLiteral("STK-%1").arg(i), QStringLiteral("Ürün adı %1").arg(i), i % 17});
        detay.open();
        // the host keeps the detail on the current master record
        ana.afterScroll = [this](db::DataSet& ds) { doldur(ds.recNo()); };
        ana.first();
        // Fills the detail for record 1 explicitly, without relying on first() having fired the
        // handler.
        doldur(1);
    }
    // Replaces the detail rows with those of one master record: record 2 gets SN-2-0, SN-2-1 and
    // SN-2-2. The cursor ends on the first row, ready for a reader.
    void doldur(int kayit) {
        detay.emptyDataSet();
        for (int k = 0; k < kDetay; ++k) detay.appendRecord({QStringLiteral("SN-%1-%2").arg(kayit).arg(k)});
        detay.first();
    }
};

office::Run yazi(const QString& t) {
    office::Run r;
    r.text = t;
    return r;
}

QString sablon(const QString& dir) {
    office::Document d;
    office::Table t = office::Table::make(2, 4, 450);
    const char* baslik[] = {"Kod", "Ad", "Miktar", "Seri"};
    // URUN and SERI must match the names answered in OnGetDataSet below. One "@" key marks the row
    // as repeating; the other URUN keys in it go without the mark.
    const char* anahtar[] = {"[@URUN.STOKKODU]", "[URUN.CINSI]", "[URUN.MIKTAR]", "[#SERI.SERINO]"};
    for (int c = 0; c < 4; ++c) {
        t.rows[0][size_t(c)].paras[0].runs = {yazi(QString::fromLatin1(baslik[c]))};
        t.rows[1][size_t(c)].paras[0].runs = {yazi(QString::fromLatin1(anahtar[c]))};
        t.rows[1][size_t(c)].fill = 0xDDEEFF;
    }
    // The table stands between two empty paragraphs here and in dogrudan, so both documents have
    // the same outline.
    d.body = {office::Paragraph(), t, office::Paragraph()};
    const QString f = dir + QStringLiteral("/sablon.docx");
    d.write(f);
    return f;
}

// The same rows written as one table straight into a document.
void dogrudan(Veri& v, const QString& out) {
    office::Document d;
    office::Table t = office::Table::make(1, 4, 450);
    const char* baslik[] = {"Kod", "Ad", "Miktar", "Seri"};
    for (int c = 0; c < 4; ++c) t.rows[0][size_t(c)].paras[0].runs = {yazi(QString::fromLatin1(baslik[c]))};
    // first() rewinds what the previous round left at the end. Each move of the master refills the
    // detail through afterScroll, so the inner loop reads the serials of the current record.
    for (v.ana.first(); !v.ana.eof(); v.ana.next()) {
        std::vector<office::Cell> row(4);
        for (int c = 0; c < 3; ++c) row[size_t(c)].paras[0].runs = {yazi(v.ana.field(c).displayText())};
        // A new cell already has a paragraph, as the loop above relies on. It is removed so that
        // the cell holds just the three serials.
        row[3].paras.clear();
        for (v.detay.first(); !v.detay.eof(); v.detay.next()) {
            office::Paragraph p;
            p.runs = {yazi(v.detay.field(0).displayText())};
            row[3].paras.push_back(p);
        }
        for (office::Cell& c : row) c.fill = 0xDDEEFF;
        t.rows.push_back(row);
    }
    d.body = {office::Paragraph(), t, office::Paragraph()};
    d.write(out);
}

void BM_TemplateFillAgainstDirectTable(benchmark::State& state) {
    QTemporaryDir dir;
    Veri v;
    const QString sb = sablon(dir.path());
    std::unique_ptr<TztWordRapor> motor;
    // Each side has a name, a preparation and the work. Loading the template and reading its keys
    // sit in the preparation, so the work of the second side is WordFileCreate alone.
    std::vector<bench::Taraf> taraflar{
        {"dogrudan", {}, [&] { dogrudan(v, dir.filePath("dogrudan.docx")); }},
        {"sablon",
         [&] {
             // Held outside the lambdas because one creates it and the next uses it; a new
             // preparation replaces the old engine.
             motor = std::make_unique<TztWordRapor>(sb);
             // A name other than the two known ones gets a null data set.
             motor->OnGetDataSet = [&v](TztWordRapor&, const QString& n, db::DataSet*& d) {
                 d = n == QLatin1String("URUN") ? static_cast<db::DataSet*>(&v.ana)
                     : n == QLatin1String("SERI") ? static_cast<db::DataSet*>(&v.detay)
                                                  : nullptr;
             };
             motor->ReadKeyFromFile(sb, wtMSWord);
         },
         [&] { motor->WordFileCreate(dir.filePath("dolu.docx")); }},
    };
    for (auto _ : state) {
        const auto r = bench::donusluTurlar(taraflar, bench::roundCount(5));
        // The indexes follow the order of taraflar: 1 is the template, 0 the direct table it is
        // measured against.
        bench::oranYaz(state, "word_template_fill", r[1], r[0]);
    }
    const office::Document d = office::Document::read(dir.filePath("dolu.docx"));
    // Read back from the saved file as a check on the fill. A document without a table reports 0
    // instead of asking for table 1.
    state.counters["rows"] = d.tableCount() ? d.table(1)->rowCount() : 0;
}

} // namespace

BENCHMARK(BM_TemplateFillAgainstDirectTable)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    // A platform chosen in the environment is kept; otherwise no display is needed. It has to be
    // set before QApplication is built.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runMain(argc, argv);
}
