/*
 * Exercises the adapter's e-archive calls against a scripted loopback SOAP server and checks both
 * the request on the wire and the result handed back. Apart from the stamp test, each test queues
 * session ids with Logins, connects, scripts an answer for one request element on the /ar path,
 * calls the adapter and then reads the request through server.last() or On(). The adapter a, its
 * component comp and the server live through the whole test, so events and requests pile up and
 * have to be cleared or counted before a further check. Answers must be scripted before the call
 * that consumes them.
 */
#include "core/util/ZipArsiv.h"
#include "edocument/integrators/common/ZtEGenelU.h"
#include "edocument/integrators/izibiz/ZtEArsiv_IZIBIZ.h"
#include "platform/Clock.h"
#include "tests/edocument/integrators/izibiz/IzibizFixture.h"

#include <QDir>
#include <QFile>

using namespace izitest;
using testdb::LoopbackSoap;

namespace {

// Nests the code and text two levels deep in the fault detail; just the outer RequestFault carries
// the archive namespace. The same text fills faultString and ERROR_SHORT_DES, so an empty text
// blanks both places at once. It is pasted into the XML unescaped and therefore must hold no
// markup characters.
LoopbackSoap::Answer ArsivFault(int code, const QByteArray& text) {
    LoopbackSoap::Answer a;
    a.fault = true;
    a.faultString = QString::fromUtf8(text);
    a.faultDetail = "<ns:RequestFault xmlns:ns=\"" + kArsivNs + "\"><RequestFaultResponse><INTL_TXN_ID>1</INTL_TXN_ID><ERROR_CODE>" +
                    QByteArray::number(code) + "</ERROR_CODE><ERROR_SHORT_DES>" + text +
                    "</ERROR_SHORT_DES></RequestFaultResponse></ns:RequestFault>";
    return a;
}

LoopbackSoap::Answer ArsivBody(const QByteArray& element, const QByteArray& inner) { return Body(element, inner, kArsivNs); }

} // namespace

TEST_F(Izibiz, AnEArchiveSendCarriesTheZippedUblAndTheBuyersAddressWhenAsked) {
    Logins({"S-AR"});
    ASSERT_TRUE(a->Connect(true));
    Script("/ar", "ArchiveInvoiceExtendedRequest",
           ArsivBody("ArchiveInvoiceExtendedResponse", ReturnCode(0) + "<INVOICE_ID>EAR2026000000001</INVOICE_ID>"));
    // The mail elements are expected when the flag is set and the postbox is not blank: row one
    // has the flag but just two spaces, row two an address without the flag, row three both.
    struct Case {
        bool internet, email;
        const char* postBox;
        const char* type;
        bool mailElements;
    } cases[] = {
        {false, true, "  ", "NORMAL", false},
        {false, false, "alici@example.com", "NORMAL", false},
        {true, true, "alici@example.com", "INTERNET", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ZtEF_SenderType s;
        s.SetUBLXML(QStringLiteral("<Invoice>e-arşiv</Invoice>"));
        s.InternetSatis = c.internet;
        s.EMail_Gonderimi = c.email;
        s.PostBox = c.postBox;
        s.TemplateCode = QStringLiteral("EAR");
        s.XSLT_Adi = QStringLiteral("genel.xslt");
        s.GUID = QStringLiteral("AAAA");
        // Events survive from one row to the next; without the clear the size check of 1 would
        // fail in the second row.
        comp->events.clear();
        const auto st = a->SendEArchive(s);
        ASSERT_NE(st, nullptr);
        EXPECT_EQ(st->ServiceResult, TProcessState::Successful);
        ASSERT_EQ(st->Invoices.size(), 1u);
        // The invoice number is the one from the scripted answer, while the UUID is the GUID given
        // by the caller, since the answer holds none.
        EXPECT_EQ(st->Invoices[0]->InvoiceId, "EAR2026000000001");
        EXPECT_EQ(st->Invoices[0]->UUID, "AAAA");
        ASSERT_EQ(comp->events.size(), 1u);
        EXPECT_EQ(comp->events[0].type, ET_SendEArchive);
        const LoopbackSoap::Request r = server.last();
        EXPECT_TRUE(LoopbackSoap::fitsWsdl(r, ProdWsdl("e-arsiv.wsdl"), "WriteToArchiveExtended"));
        EXPECT_EQ(ChildNames(r.bodyElement()), QStringList({"REQUEST_HEADER", "ArchiveInvoiceExtendedContent"}));
        EXPECT_EQ(X(r, "//REQUEST_HEADER/COMPRESSED"), QStringList{"Y"});
        EXPECT_EQ(X(r, "//REQUEST_HEADER/SESSION_ID"), QStringList{"S-AR"});
        const QString p = "//a:ArchiveInvoiceExtendedRequest/ArchiveInvoiceExtendedContent/INVOICE_PROPERTIES";
        EXPECT_EQ(X(r, "count(" + p + ")"), QStringList{"1"});
        EXPECT_EQ(X(r, p + "/EARSIV_FLAG"), QStringList{"Y"});
        QStringList props = {"EARSIV_TYPE"};
        if (c.mailElements) props << "EARSIV_EMAIL_FLAG" << "EARSIV_EMAIL";
        props << "SUB_STATUS" << "SERI" << "XSLT_NAME";
        // The count catches an element too many, the name() queries below one that is missing.
        // Rows one and two expect 4 elements, row three expects 6.
        EXPECT_EQ(X(r, p + "/EARSIV_PROPERTIES/*").size(), props.size());
        QStringList names;
        for (const QString& n : props) names << X(r, "name(" + p + "/EARSIV_PROPERTIES/" + n + ")");
        EXPECT_EQ(names, props);
        EXPECT_EQ(X(r, p + "/EARSIV_PROPERTIES/EARSIV_TYPE"), QStringList{c.type});
        EXPECT_EQ(X(r, p + "/EARSIV_PROPERTIES/SUB_STATUS"), QStringList{"NEW"});
        EXPECT_EQ(X(r, p + "/EARSIV_PROPERTIES/SERI"), QStringList{"EAR"});
        if (c.mailElements) {
            EXPECT_EQ(X(r, p + "/EARSIV_PROPERTIES/EARSIV_EMAIL"), QStringList{c.postBox});
        }
        // The content is the zipped UBL in base64, which is what COMPRESSED = Y announces; the
        // bytes are compared with the zip kept in the sender object.
        EXPECT_EQ(QByteArray::fromBase64(X(r, p + "/INVOICE_CONTENT").value(0).toLatin1()), s.UBLXMLZipByteValue);
    }
    // the e-invoice requests keep "N"
    Script("/ef", "GetInvoiceStatusRequest", Body("GetInvoiceStatusResponse", "<INVOICE_STATUS UUID=\"U\"/>"));
    // Runs on the adapter that has just made three archive sends, so a "Y" left behind in shared
    // state would show here.
    a->CheckInvoiceState("U");
    EXPECT_EQ(X(server.last(), "//REQUEST_HEADER/COMPRESSED"), QStringList{"N"});
    EXPECT_TRUE(testdb::NoSecret(temp(), {"S3cr3t-Parola", "S-AR"}));
    // Proves that a request copy was written at all; the secret check above would also pass on an
    // empty folder.
    EXPECT_TRUE(QFile::exists(temp() + QString::fromUtf8("EArşiv_Request.xml")));
}

TEST_F(Izibiz, TheEArchiveStateComesFromTheFirstInvoicesHeader) {
    Logins({"S1"});
    ASSERT_TRUE(a->Connect(true));
    // STATUS 105 must come out as 9987 and 100 as 25. The unknown 999 still gives a result object,
    // with state 0, whereas the answer without an INVOICE gives null.
    struct Case {
        QByteArray answer;
        bool none;
        int state;
    } cases[] = {
        {"<INVOICE><HEADER><INVOICE_ID>EAR1</INVOICE_ID><UUID>U1</UUID><STATUS>105</STATUS></HEADER></INVOICE>", false, 9987},
        {"<INVOICE><HEADER><INVOICE_ID>EAR1</INVOICE_ID><UUID>U1</UUID><STATUS>100</STATUS></HEADER></INVOICE>", false, 25},
        {"<INVOICE><HEADER><UUID>U1</UUID><STATUS>999</STATUS></HEADER></INVOICE>", false, 0},
        {"", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Script("/ar", "GetEArchiveInvoiceStatusRequest", ArsivBody("GetEArchiveInvoiceStatusResponse", c.answer));
        const auto st = a->CheckEArchiveState("U1");
        const LoopbackSoap::Request r = server.last();
        EXPECT_TRUE(LoopbackSoap::fitsWsdl(r, ProdWsdl("e-arsiv.wsdl"), "GetEArchiveInvoiceStatus"));
        EXPECT_EQ(X(r, "//a:GetEArchiveInvoiceStatusRequest/UUID"), QStringList{"U1"});
        // Looks at the bytes themselves: xmlns="" cancels the default namespace of the parent,
        // which keeps UUID unqualified.
        EXPECT_TRUE(r.body.contains("<UUID xmlns=\"\">U1</UUID>")) << r.body.toStdString();
        if (c.none) {
            EXPECT_EQ(st, nullptr);
            continue;
        }
        ASSERT_NE(st, nullptr);
        EXPECT_EQ(st->UUID, "U1");
        EXPECT_EQ(st->InvoiceStatusCode, c.state);
    }
}

TEST_F(Izibiz, TheStampOfAPdfDownloadHasMonthHourSecondDayMonthYear) {
    // Reads as 12 13 07 14 12 2026: month, hour, second, day, month, year. The minute 45 is
    // absent, so two downloads in the same hour can get the same stamp. The second date shows the
    // padding to two digits.
    EXPECT_EQ(izibiz::ArchiveStamp(QDateTime(QDate(2026, 12, 14), QTime(13, 45, 7))), "12130714122026");
    EXPECT_EQ(izibiz::ArchiveStamp(QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5))), "01030502012027");
}

TEST_F(Izibiz, AnEArchivePdfIsTakenFromItsZipInAFolderOfItsOwn) {
    Logins({"S1"});
    ASSERT_TRUE(a->Connect(true));
    // Fixes the stamp at 12130714122026, so that the stale folder below collides with the one the
    // download would choose.
    platform::setClock([] { return QDateTime(QDate(2026, 12, 14), QTime(13, 45, 7)); });
    // a folder of the same name from a failed earlier run, with another invoice's PDF
    const QString stale = temp() + "12130714122026";
    // The stamp is repeated as a folder inside the stale one, so a download reusing that place
    // could pick up baska.pdf instead of its own file.
    ASSERT_TRUE(QDir().mkpath(stale + "/12130714122026"));
    QFile other(stale + "/12130714122026/baska.pdf");
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("%PDF baska fatura");
    other.close();
    const QByteArray zip = ziparsiv::packBytes("EAR2026000000001.pdf", "%PDF-1.7 bu fatura");
    Script("/ar", "ArchiveInvoiceReadRequest", ArsivBody("ArchiveInvoiceReadResponse", "<INVOICE>" + zip.toBase64() + "</INVOICE>" + ReturnCode(0)));
    const QString pdf = home.filePath("arsiv.pdf");
    // The third argument, true, sends the request to the archive service; with false the e-invoice
    // service is asked. IyGiden goes out as OUT.
    const auto info = a->GetInvoicePDF("U1", pdf, true, TIslemYonu::IyGiden);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->UUID, "U1");
    EXPECT_EQ(ReadAll(pdf), "%PDF-1.7 bu fatura");
    const LoopbackSoap::Request r = server.last();
    EXPECT_TRUE(LoopbackSoap::fitsWsdl(r, ProdWsdl("e-arsiv.wsdl"), "ReadFromArchive"));
    EXPECT_EQ(ChildNames(r.bodyElement()), QStringList({"REQUEST_HEADER", "INVOICEID", "PORTAL_DIRECTION", "PROFILE"}));
    EXPECT_EQ(X(r, "//a:ArchiveInvoiceReadRequest/INVOICEID"), QStringList{"U1"});
    EXPECT_EQ(X(r, "//a:ArchiveInvoiceReadRequest/PORTAL_DIRECTION"), QStringList{"OUT"});
    EXPECT_EQ(X(r, "//a:ArchiveInvoiceReadRequest/PROFILE"), QStringList{"PDF"});
    // its own folder went, the stale one is left as it was
    EXPECT_EQ(QDir(temp()).entryList({"12130714122026*"}, QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"12130714122026"});
    EXPECT_EQ(ReadAll(stale + "/12130714122026/baska.pdf"), "%PDF baska fatura");
    // the target exists: nothing is sent
    const int n = server.requests().size();
    EXPECT_EQ(a->GetInvoicePDF("U1", pdf, true, TIslemYonu::IyGiden), nullptr);
    EXPECT_EQ(server.requests().size(), n);
    // a non-zero return code, or none: nothing written
    const QString pdf2 = home.filePath("arsiv2.pdf");
    for (const QByteArray& ret : {ReturnCode(5), QByteArray()}) {
        Script("/ar", "ArchiveInvoiceReadRequest", ArsivBody("ArchiveInvoiceReadResponse", "<INVOICE>" + zip.toBase64() + "</INVOICE>" + ret));
        EXPECT_EQ(a->GetInvoicePDF("U1", pdf2, true, TIslemYonu::IyGiden), nullptr);
        EXPECT_FALSE(QFile::exists(pdf2));
    }
}

TEST_F(Izibiz, TheArchiveFaultNestsItsErrorBlockAndPassesTheSessionRule) {
    Logins({"OLD"});
    ASSERT_TRUE(a->Connect(true));
    // Queued after the connect, so that "OLD" is the held session and "NEW" is what the repeated
    // login receives.
    Logins({"NEW"});
    // The two answers are served in order: the first call meets the expired session, the repeat
    // gets the status.
    Script("/ar", "GetEArchiveInvoiceStatusRequest",
           {ArsivFault(10002, "Oturum"), ArsivBody("GetEArchiveInvoiceStatusResponse", "<INVOICE><HEADER><UUID>U1</UUID><STATUS>130</STATUS></HEADER></INVOICE>")});
    const auto st = a->CheckEArchiveState("U1");
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->InvoiceStatusCode, 9987);
    const auto calls = On("/ar", "GetEArchiveInvoiceStatusRequest");
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(X(calls[0], "//REQUEST_HEADER/SESSION_ID"), QStringList{"OLD"});
    EXPECT_EQ(X(calls[1], "//REQUEST_HEADER/SESSION_ID"), QStringList{"NEW"});
    // a fault with a text is raised, one without gives nothing
    Script("/ar", "GetEArchiveInvoiceStatusRequest", ArsivFault(4, "Fatura bulunamadı"));
    try {
        a->CheckEArchiveState("U1");
        ADD_FAILURE();
    } catch (const soap::Error& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("Fatura bulunamadı"));
    }
    // With an empty text both the fault string and the short description are blank, and the call
    // returns null instead of raising.
    Script("/ar", "GetEArchiveInvoiceStatusRequest", ArsivFault(4, ""));
    EXPECT_EQ(a->CheckEArchiveState("U1"), nullptr);
    // a refusal of the send reports nothing
    comp->events.clear();
    Script("/ar", "ArchiveInvoiceExtendedRequest", ArsivBody("ArchiveInvoiceExtendedResponse", ErrorType(12, "Şema hatası")));
    ZtEF_SenderType s;
    s.SetUBLXML(QStringLiteral("<Invoice/>"));
    EXPECT_THROW(a->SendEArchive(s), soap::Error);
    EXPECT_TRUE(comp->events.empty());
}
