// Raw label printing: a template with label places filled a row at a time
// from the label dataset of the report list's settings, in plain letters,
// sent raw to the label printer through the raw-job seam.
#include "core/general/ZtGenel.h"
#include "platform/db/MemDataSet.h"
#include "platform/print/Printers.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/RaporListesi.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rapor;
namespace pp = platform::printers;

namespace {
struct Labels {
    QTemporaryDir dir;
    TZtGenelCmp genel;
    TZtRapor r;
    db::MemDataSet stock;
    QStringList messages;
    QString sent, sentTo, sentFile;
    QString prn, list;
    Labels() {
        r.ZtGenel = &genel;
        stock.addField(QStringLiteral("STOKKODU"), db::FieldType::String, 20);
        stock.addField(QStringLiteral("CINSI"), db::FieldType::String, 40);
        stock.addField(QStringLiteral("ADET"), db::FieldType::String, 10);
        stock.open();
        // Only the dataset name given in the settings entry below is answered; a request for
        // another name gets null.
        r.OnGetDataSet = [this](TZtRapor&, const QString& n, db::DataSet*& d) {
            d = n == QLatin1String("STOKETIKET") ? &stock : nullptr;
        };
        pp::InstallStandIns({{QStringLiteral("Zebra"), dir.filePath("z")}});
        // The job's content is read during the call, so the test does not depend on the file still
        // being there afterwards. Path and printer are kept for the checks.
        pp::RawJob = [this](const QString& f, const QString& p, const QString&) {
            QFile in(f);
            in.open(QIODevice::ReadOnly);
            sent = QString::fromUtf8(in.readAll());
            sentTo = p;
            sentFile = f;
            return 0;
        };
        TZtRapor::MesajGoster = [this](const QString& m, const QString&) { messages << m; };
        prn = dir.filePath(QStringLiteral("etiket.prn"));
        QFile t(prn);
        t.open(QIODevice::WriteOnly);
        // One copy of the template holds three places for the same field, so it takes three
        // labels. The line break at its end separates the copies in the output.
        t.write("^XA [STOKKODU] | [STOKKODU] | [STOKKODU] ^XZ\n");
        t.close();
        list = dir.filePath(QStringLiteral("stoketiketyeni.ini"));
        // The entry ties the template to its data: STOKETIKET is the name the callback above
        // answers, and ADET is the field that says how many labels a row gets.
        TRaporListesi::Yap({{prn, QStringLiteral("Raf etiketi"), true, {}, {}, QStringLiteral("ETIKET"),
                             QStringLiteral("STOKETIKET"), QStringLiteral("ADET")}},
                           false, {}, {})
            .Kaydet(list);
    }
    // The raw job and message handlers are static and point into this object, so they have to be
    // cleared before it goes away.
    ~Labels() {
        pp::RawJob = nullptr;
        pp::RemoveStandIns();
        TZtRapor::MesajGoster = nullptr;
    }
    // Looks the template up through the list file first, which also gives the report the settings
    // Print needs. A failed assertion here leaves just this helper, and the calling test goes on.
    void print() {
        const QString file = r.DefRaporBul(list, QString(), false);
        ASSERT_EQ(file, prn);
        r.Print(file);
    }
};
} // namespace

TEST(EtiketBasim, PlacesFilledARowAtATimeWithCounts) {
    struct Case {
        const char* name;
        QList<QPair<QString, QString>> rows; // code, count
        QString out;
    };
    // Labels run on across rows of data and fill the places from left to right. Seven labels give
    // 3 + 3 + 1, and the two places left over are emptied, not left with their field names. The
    // count 2.6 rounds to 3, and Ç is sent as C.
    const Case cases[] = {
        {"seven labels in rows of three: the last row's other places empty",
         {{"A1", "1"}, {"A2", "1"}, {"A3", "1"}, {"A4", "1"}, {"A5", "1"}, {"A6", "1"}, {"A7", "1"}},
         "^XA A1 | A2 | A3 ^XZ\n^XA A4 | A5 | A6 ^XZ\n^XA A7 |  |  ^XZ\n"},
        {"a count of 0 prints none, 2.6 prints three", {{"B1", "0"}, {"B2", "2.6"}}, "^XA B2 | B2 | B2 ^XZ\n"},
        {"a count that is no number prints one", {{"Ç1", "iki"}}, "^XA C1 |  |  ^XZ\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh set-up per case keeps records and messages of one case out of the next.
        Labels l;
        for (const auto& [code, n] : c.rows) l.stock.appendRecord({code, QStringLiteral("Ürün"), n});
        l.print();
        EXPECT_TRUE(l.messages.isEmpty()) << l.messages.join("; ").toStdString();
        EXPECT_EQ(l.sent, c.out);
        EXPECT_EQ(l.sentTo, QStringLiteral("Zebra"));
        EXPECT_TRUE(l.sentFile.startsWith(l.genel.TempDizini())) << "the user's own temporary folder: " << l.sentFile.toStdString();
        // Printing walks the dataset with its controls possibly disabled; they have to be enabled
        // again when it ends.
        EXPECT_FALSE(l.stock.controlsDisabled());
    }
}

TEST(EtiketBasim, MessagesWhenSomethingIsMissing) {
    {
        Labels l;
        l.r.Print(l.prn); // no list file was read
        EXPECT_EQ(l.messages, QStringList{"Etiket basımına uygun veri tablosu seçilmemiş."});
        EXPECT_TRUE(l.sent.isEmpty());
    }
    {
        Labels l;
        // The settings are read here, but nobody supplies the dataset, which leads to the same
        // message as having no settings at all.
        l.r.OnGetDataSet = nullptr;
        l.print();
        EXPECT_EQ(l.messages, QStringList{"Etiket basımına uygun veri tablosu seçilmemiş."});
    }
    {
        Labels l;
        QFile::remove(l.prn);
        // Naming the settings file directly gets past the dataset check, so the missing template
        // is what is reported.
        l.r.PrintingReportSettingFile = l.list;
        l.r.Print(l.prn);
        EXPECT_EQ(l.messages, QStringList{"PRN dosyası bulunamadı."});
    }
    {
        Labels l;
        l.r.PrintingReportSettingFile = l.list;
        // Template and settings both exist here, so the refusal comes from the file type alone.
        l.r.Preview(l.prn);
        EXPECT_EQ(l.messages, QStringList{"prn uzantılı dosyalar sadece yazdırma işlemi yapılabilir."});
    }
}

// A number field gives its count by its number, whatever its display text.
TEST(EtiketBasim, ANumberFieldCountsByItsNumber) {
    // The formats make text and number differ: 1000 is displayed with a grouping separator, and a
    // count taken from that text could come out wrong.
    const struct {
        db::FieldType type;
        const char* format;
        double count;
        int labels;
    } cases[] = {
        {db::FieldType::Float, "#,##0", 1000, 1000},
        {db::FieldType::BCD, "#,##0.00", 1234, 1234},
        {db::FieldType::Float, "0.00", 2.6, 3},
        {db::FieldType::Integer, "", 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        Labels l;
        // The set-up's ADET is a string field, so the dataset is closed and its fields are
        // replaced before it is opened again.
        l.stock.close();
        l.stock.clearFields();
        l.stock.addField(QStringLiteral("STOKKODU"), db::FieldType::String, 20);
        l.stock.addField(QStringLiteral("ADET"), c.type);
        l.stock.open();
        l.stock.findField(QStringLiteral("ADET"))->displayFormat = QString::fromLatin1(c.format);
        l.stock.appendRecord({QStringLiteral("K"), c.count});
        l.print();
        EXPECT_TRUE(l.messages.isEmpty()) << l.messages.join("; ").toStdString();
        // Nothing else in the filled template contains a K, so each one is a label. For 1000 that
        // means 333 full copies and one with a single place used.
        EXPECT_EQ(l.sent.count(QLatin1Char('K')), c.labels) << l.stock.findField(QStringLiteral("ADET"))->displayText().toStdString();
    }
}
