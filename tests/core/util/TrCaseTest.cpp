#include "core/util/TrCase.h"

#include <QLocale>
#include <clocale>
#include <gtest/gtest.h>

namespace {

class TrCaseTest : public ::testing::Test {
protected:
    // The machine's locale is C: the Turkish rules must not come from it.
    void SetUp() override {
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(QLocale::c());
    }
};

struct CaseRow {
    const char16_t* in;
    const char16_t* upper;
    const char16_t* lower;
};

TEST_F(TrCaseTest, FollowsTurkishRulesWhateverTheLocale) {
    const CaseRow rows[] = {
        {u"iIıİ", u"İIIİ", u"iııi"},
        {u"çÇğĞöÖşŞüÜ", u"ÇÇĞĞÖÖŞŞÜÜ", u"ççğğööşşüü"},
        {u"istanbul", u"İSTANBUL", u"istanbul"},
        {u"IRMAK", u"IRMAK", u"ırmak"},
        {u"Iğdır İzmir", u"IĞDIR İZMİR", u"ığdır izmir"},
        {u"ß µ 1-2", u"ß Μ 1-2", u"ß µ 1-2"}, // one to one: the length never changes
        {u"", u"", u""},
    };
    for (const CaseRow& r : rows) {
        const QString in = QString::fromUtf16(r.in);
        EXPECT_EQ(trcase::upper(in), QString::fromUtf16(r.upper)) << in.toStdString();
        EXPECT_EQ(trcase::lower(in), QString::fromUtf16(r.lower)) << in.toStdString();
        EXPECT_EQ(trcase::upper(in).size(), in.size());
    }
}

TEST_F(TrCaseTest, CompareIsCaseBlindByTurkishRules) {
    EXPECT_EQ(trcase::compare(QStringLiteral("kitap"), QStringLiteral("KİTAP")), 0);
    EXPECT_NE(trcase::compare(QStringLiteral("kitap"), QStringLiteral("KITAP")), 0);
    EXPECT_EQ(trcase::compare(QStringLiteral("ışık"), QStringLiteral("IŞIK")), 0);
}

TEST_F(TrCaseTest, FoldPlainUpperKeepsLengthAndNullsApostrophe) {
    const QString in = QStringLiteral("Çağrı'nın İşü");
    const QString out = trcase::foldPlainUpper(in);
    ASSERT_EQ(out.size(), in.size());
    EXPECT_EQ(out, QStringLiteral("CAGRI") + QChar(char16_t(0)) + QStringLiteral("NIN ISU"));
    EXPECT_EQ(trcase::foldPlainUpper(QChar(u'x')), QChar(u'X'));
    EXPECT_EQ(trcase::foldPlainUpper(QChar(u'é')), QChar(u'é'));
}

} // namespace

TEST(TrCaseKey, PlainCapitalKeyMapsLettersAndDropsTheRest) {
    const struct {
        char16_t in, out;
    } cases[] = {{u'a', u'A'}, {u'z', u'Z'}, {u'Q', u'Q'}, {u'7', u'7'}, {u'_', u'_'}, {8, 8},
                 {u'ş', u'S'}, {u'ğ', u'G'}, {u'İ', u'I'}, {u'ı', u'I'}, {u'Ç', u'C'}, {u'ü', u'U'},
                 {u'-', 0},    {u' ', 0},    {u'\'', 0},  {u'é', 0},   {u'.', 0}};
    for (const auto& c : cases)
        EXPECT_EQ(trcase::plainCapitalKey(QChar(c.in)).unicode(), c.out) << int(c.in);
}
