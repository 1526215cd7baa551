// Application responses: validated, their text and Base64 form.
#include "UblDogrulama.h"

#include "edocument/ubl/ZtUBLCevap.h"

#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

using namespace ubltest;

namespace {

// The ampersand in the sender's name makes escaping visible, and both parties start with ten-digit
// numbers.
void doldur(TZtUBLCevap& c, bool kabul, const QString& aciklama) {
    c.KabulEdildi = kabul;
    c.Aciklama = aciklama;
    c.FaturaUUID = QStringLiteral("6be7cd25-94de-44f9-9f30-1a0d346b7035");
    c.FaturaTarihi = 45000;  // 15.03.2023
    *c.Gonderici = {QStringLiteral("1234567801"), QStringLiteral("Ak & Co"), QStringLiteral("İstanbul"), QString::fromUtf8("Kadıköy")};
    *c.Alici = {QStringLiteral("9876543210"), QStringLiteral("Ayşe Yılmaz"), QStringLiteral("Ankara"), QString::fromUtf8("Çankaya")};
}

// The first group of the first match, also across line breaks. Without a match it is empty, so
// comparing with a non-empty text also proves that the element exists.
QString bul(const QString& x, const char* re) {
    return QRegularExpression(QString::fromLatin1(re), QRegularExpression::DotMatchesEverythingOption).match(x).captured(1);
}

} // namespace

// Runs both answers through the schema one by one, then through the rules together, because each
// rule run starts an external process.
TEST(ZtUBLCevap, AcceptanceAndRejectionValidate) {
    QMap<QString, QByteArray> belgeler;
    // The acceptance has a note of blanks only, which must produce no Note element; the rejection
    // has one with markup characters, which must arrive escaped.
    for (const auto& [kabul, aciklama] : {std::pair{true, QStringLiteral("  ")}, std::pair{false, QStringLiteral("Fiyat <yanlış>")}}) {
        SCOPED_TRACE(kabul);
        TZtUBLCevap c;
        doldur(c, kabul, aciklama);
        c.Hazirla();
        EXPECT_TRUE(c.XML.startsWith(QStringLiteral(" <ApplicationResponse ")));
        EXPECT_FALSE(c.XML.contains(QLatin1String("<?xml")));
        // Line breaks are tolerated only in a text that contains "Signature".
        EXPECT_FALSE(c.XML.contains(QLatin1Char('\n')) && !c.XML.contains(QLatin1String("Signature")));
        EXPECT_EQ(QByteArray::fromBase64(c.XMLBase64.toLatin1()), c.XML.toUtf8());
        const QByteArray x = c.XML.toUtf8();
        EXPECT_EQ(SemaHatalari(ImzaYeriDolu(x), QStringLiteral("UBL-ApplicationResponse-2.1.xsd")), QStringList());
        EXPECT_EQ(bul(c.XML, "<cbc:ResponseCode>([^<]*)<"), kabul ? QStringLiteral("KABUL") : QStringLiteral("RED"));
        EXPECT_EQ(bul(c.XML, "<cbc:Description>([^<]*)<"), QString::fromUtf8(kabul ? "Belge kabul edilmiştir." : "Belge red edilmiştir."));
        EXPECT_EQ(bul(c.XML, "<cac:DocumentReference>.*?<cbc:IssueDate>([^<]*)<"), QStringLiteral("2023-03-15"));
        // Ten digits give VKN; the next test has the eleven-digit counterpart.
        EXPECT_EQ(bul(c.XML, "<cac:SenderParty>.*?schemeID=\"([A-Z]+)\""), QStringLiteral("VKN"));
        EXPECT_TRUE(c.XML.contains(QLatin1String("<cbc:Name>Ak &amp; Co</cbc:Name>")));
        if (kabul) EXPECT_FALSE(c.XML.contains(QLatin1String("<cbc:Note>")));
        else
            EXPECT_TRUE(c.XML.contains(QStringLiteral("</cbc:IssueTime> <cbc:Note>Fiyat &lt;yanlış&gt;</cbc:Note>")));
        belgeler.insert(QStringLiteral("cevap%1.xml").arg(int(kabul)), x);
    }
    const QMap<QString, QStringList> k = KuralHatalari(belgeler, QStringLiteral("efatura"));
    for (auto it = k.cbegin(); it != k.cend(); ++it)
        EXPECT_TRUE(it.value().isEmpty()) << it.key().toStdString() << ": " << it.value().join(" | ").toStdString();
}

// Calling Hazirla twice on one object must renew the identifiers and the time, not repeat the
// first document.
TEST(ZtUBLCevap, EachCallIsANewDocument) {
    TZtUBLCevap c;
    doldur(c, true, {});
    // A zero date is written as an empty IssueDate element, not as a day counted from zero.
    c.FaturaTarihi = 0;
    c.Alici->VKnTCKn = QStringLiteral("12345678901");
    c.Hazirla();
    EXPECT_EQ(bul(c.XML, "<cac:ReceiverParty>.*?schemeID=\"([A-Z]+)\""), QStringLiteral("TCKN"));
    const QString ilk = c.XML;
    EXPECT_TRUE(ilk.contains(QLatin1String("<cbc:IssueDate></cbc:IssueDate> <cbc:DocumentTypeCode>")));
    // Longer than a second, so an issue time written to the second has to change.
    QThread::msleep(1100);
    c.Hazirla();
    for (const char* re : {"<cbc:UUID>([^<]*)<", "<cbc:IssueTime>([^<]*)<", "<cbc:ReferenceID>([^<]*)<"})
        EXPECT_NE(bul(ilk, re), bul(c.XML, re)) << re;
    // The surrounding elements are part of the pattern because a bare cbc:ID could match another
    // element of the document.
    EXPECT_NE(bul(ilk, "</cbc:CustomizationID> <cbc:ProfileID>TICARIFATURA</cbc:ProfileID> <cbc:ID>([^<]*)<"),
              bul(c.XML, "</cbc:CustomizationID> <cbc:ProfileID>TICARIFATURA</cbc:ProfileID> <cbc:ID>([^<]*)<"));
}
