// Hostile JSON and XML given to the general component's readers.
#include "core/data/ZtMemoryData.h"
#include "core/general/ZtGenel.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

// Numbers past the 64-bit range come back as written in full, never cast.
TEST(GenelJsonHostile, NumbersPastTheIntegerRangeKeepTheirValue) {
    const struct {
        const char* json;
        const char* text;
    } cases[] = {
        {"{\"n\":9007199254740992}", "9.00719925474099e+15"}, {"{\"n\":999999999999999}", "999999999999999"},
        {"{\"n\":1e15}", "1e+15"},                        {"{\"n\":9.3e18}", "9.3e+18"},
        {"{\"n\":-9.3e18}", "-9.3e+18"},                  {"{\"n\":1e308}", "1e+308"},
        {"{\"n\":-1e308}", "-1e+308"},                    {"{\"n\":12}", "12"},
    };
    for (const auto& k : cases) EXPECT_EQ(TZtGenelCmp::JsonValue(k.json, "n"), QString::fromLatin1(k.text)) << k.json;
}

// An XML file nested past the limit is refused with a message before the
// table changes; one at the limit loads.
TEST(GenelXmlHostile, DeepNestingIsRefusedBeforeTheTableChanges) {
    QTemporaryDir d;
    auto belge = [](int derinlik) {  // root, list, record, field, then levels below the field
        QByteArray b = "<KOK><LISTE><KAYIT><AD>x";
        b += QByteArray("<a>").repeated(derinlik - 4) + QByteArray("</a>").repeated(derinlik - 4);
        return b + "</AD></KAYIT></LISTE></KOK>";
    };
    const struct {
        int derinlik;
        bool yuklenir;
    } cases[] = {{255, true}, {256, true}, {257, false}, {40000, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.derinlik);
        const QString file = d.filePath(QStringLiteral("d%1.xml").arg(k.derinlik));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(belge(k.derinlik));
        f.close();
        TZtMemoryData t;
        t.addField(QStringLiteral("ESKI"), db::FieldType::String, 10);
        t.open();
        t.appendRecord({QStringLiteral("eski")});
        QDomDocument doc;
        QString son;
        if (k.yuklenir) {
            TZtGenelCmp::CreateXMLToDataSet(doc, file, t, QStringLiteral("KOK"), QStringLiteral("LISTE"), son);
            EXPECT_EQ(t.recordCount(), 1);
            EXPECT_TRUE(t.findField(QStringLiteral("AD")));
            continue;
        }
        try {
            TZtGenelCmp::CreateXMLToDataSet(doc, file, t, QStringLiteral("KOK"), QStringLiteral("LISTE"), son);
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("derin"), std::string::npos) << e.what();
        }
        ASSERT_TRUE(t.findField(QStringLiteral("ESKI")));
        EXPECT_EQ(t.recordCount(), 1);
    }
}
