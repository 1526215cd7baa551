// The "gfield_" variables of a text-mode report found by its script: their
// names, fields and masks, a mask a script sets printing in the text export,
// the aggregator's sum, and a variable kept after the form reading as freed.
#include "reporting/script/ZtRaporBetik.h"

#include "platform/db/MemDataSet.h"
#include "platform/script/ScriptEngine.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/ZrpDosya.h"
#include "tests/reporting/engine/NesneYap.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rapor;
using raportest::obj;

// Builds a small text report in memory, saves it, exports it as text and checks three things: what
// the script saw, what was printed, and what a variable gives once the export is over.
TEST(MetinDegisken, ScriptsFindTheVariablesOfTextLabelsAndChangeHowTheyPrint) {
    QTemporaryDir dir;
    db::MemDataSet liste;
    liste.addField(QStringLiteral("ADI"), db::FieldType::String, 20);
    liste.addField(QStringLiteral("MIKTAR"), db::FieldType::Float);
    liste.open();
    // The amounts add up to 2.5 + 4 + 10 = 16.5, the sum expected from the aggregator and on the
    // summary line.
    liste.appendRecord({QString::fromUtf8("Çay"), 2.5});
    liste.appendRecord({QStringLiteral("Kahve"), 4.0});
    liste.appendRecord({QStringLiteral("Su"), 10.0});
    QStringList gosterilen, out;
    TZtRapor::MesajGoster = [&](const QString& m, const QString&) { gosterilen << m; };
    Kayit().Betik = nullptr;
    // The registration is needed only while rapor is built. It is cleared again right after, and
    // the assert on PSScript() below shows that the report keeps its script regardless.
    RaporBetikKaydet();
    TZtRapor rapor;
    Kayit().Betik = nullptr;
    rapor.OnGetDataSet = [&](TZtRapor&, const QString& n, db::DataSet*& d) {
        // For other names d is left as it came. The name asked for is the one in the DATASET= line
        // of the hints below.
        if (n == QLatin1String("LISTE")) d = &liste;
    };
    ASSERT_TRUE(rapor.PSScript());
    IRaporBetik* betik = rapor.PSScript();
    // The cast is not checked at run time, so the report's script must really be a TZtRaporBetik.
    // Out is added before the export because the script calls it.
    static_cast<TZtRaporBetik*>(betik)->PSScript().addFunction(
        QStringLiteral("procedure Out(const V: Variant);"), [&](pscript::Engine&, pscript::Value* const* a, int) {
            out << pscript::toStr(*a[0]);
            return pscript::Value();
        });

    Nesneler d;
    auto zr = obj("TZReport", QStringLiteral("ZReport1"), {{"Hint", "DATASET=LISTE"}, {"Width", "40"}, {"Height", "20"}});
    auto det = obj("TZRBand", QStringLiteral("Detay"), {{"BandType", "zbtDetail"}, {"Height", "1"}});
    det->Add(obj("TZRLabel", QStringLiteral("Ad"), {{"Hint", "DATASET=LISTE\nDATAFIELD=ADI"}, {"Width", "10"}}));
    // Left counts columns from 0: in the expected line "2,500" starts at column 12 and the "*" of
    // Sabit at column 24.
    det->Add(obj("TZRLabel", QStringLiteral("Miktar"), {{"Hint", "DATASET=LISTE\nDATAFIELD=MIKTAR"}, {"Left", "12"}, {"Width", "10"}}));
    // This label has a caption but no DATAFIELD, so no variable is made for it and the script's
    // search for gfield_Sabit must fail.
    det->Add(obj("TZRLabel", QStringLiteral("Sabit"), {{"Caption", "*"}, {"Left", "24"}, {"Width", "1"}}));
    zr->Add(std::move(det));
    auto sum = obj("TZRBand", QStringLiteral("Ozet"), {{"BandType", "zbtSummary"}, {"Height", "1"}});
    // One total label gives two variables: the field gfield_Top and the aggregator
    // gfield_TotalTop. The script looks for the latter in capitals, so the search must ignore
    // case.
    sum->Add(obj("TZRTotalLabel", QStringLiteral("Top"), {{"Hint", "DATASET=LISTE\nDATAFIELD=MIKTAR"}, {"Left", "12"}, {"Width", "10"}}));
    zr->Add(std::move(sum));
    d.push_back(std::move(zr));
    // F and T are globals of the script, so T set in StartScript is still there in EndScript. The
    // order of the Out calls is the order checked below: main part, StartScript, EndScript.
    d.push_back(obj("TMemo", QStringLiteral("ReportScript"),
                    {{"Lines", "var F: TZRField; T: TZRAggregator;\n"
                               "procedure StartScript;\n"
                               "begin\n"
                               "  F := TZRField(FindComponent('gfield_Miktar'));\n"
                               "  Out(F.Name); Out(F.DataField); Out(F is TZRVariable); F.Format := '0.000';\n"
                               "  T := TZRAggregator(FindComponent('GFIELD_TOTALTOP'));\n"
                               "  Out(T.Name); Out(T.Variable.DataField); T.Format := '#,##0.0';\n"
                               "  Out(TZRField(FindComponent('gfield_Top')).DataField);\n"
                               "  Out(Assigned(FindComponent('gfield_Sabit'))); Out(Assigned(FindComponent('gfield_Yok')));\n"
                               "end;\n"
                               "procedure EndScript; begin Out(T.Value); end;\n"
                               "begin Out(Assigned(FindComponent('gfield_Ad'))); end."}}));
    const QString zrp = dir.filePath(QStringLiteral("metin.zrp"));
    ZrpKaydet(d, zrp);
    const QString txt = dir.filePath(QStringLiteral("metin.txt"));
    rapor.ExportReport(zrp, txt, QStringLiteral("TXT"));
    EXPECT_TRUE(gosterilen.isEmpty()) << gosterilen.join('\n').toStdString();
    // the script's main part runs before the binding makes the variables
    EXPECT_EQ(out, QStringList({"False", "gfield_Miktar", "MIKTAR", "True", "gfield_TotalTop", "MIKTAR", "MIKTAR", "False",
                                "False", "16,5"}));
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(f.readAll());
    // The masks print with a decimal comma, so "10,000" is ten with three decimals from '0.000'
    // and not ten thousand. Çay comes out as Cay in the text file.
    for (const char* s : {"Cay         2,500       *", "Kahve       4,000", "Su          10,000", "            16,5"})
        EXPECT_TRUE(text.contains(QLatin1String(s))) << s << "\n" << text.toStdString();
    // the form went with its variables: a kept one reads as freed
    out.clear();
    // T still refers to the aggregator of the finished export. Reading T.Value must raise a
    // message instead of touching freed memory, and it fails before Out prints anything.
    betik->EndScript();
    ASSERT_EQ(gosterilen.size(), 1);
    EXPECT_TRUE(gosterilen[0].startsWith(QStringLiteral("Nesne serbest bırakılmış: TZRAggregator"))) << gosterilen[0].toStdString();
    EXPECT_TRUE(out.isEmpty());
    // The handler captures locals of this test by reference, so it must not outlive them.
    TZtRapor::MesajGoster = nullptr;
}
