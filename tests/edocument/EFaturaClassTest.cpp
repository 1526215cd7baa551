// The older DTP client against a service stand-in on 127.0.0.1: its
// settings row, the address file, the login and its ticket, every operation
// as it goes out, the answers it checks and the copies it leaves.
#include "company/D_Sirket.h"
#include "company/PersonelYetki.h"
#include "edocument/EFaturaClassU.h"
#include "edocument/integrators/common/ZtEGenelU.h"
#include "platform/ProgramFolder.h"
#include "platform/soap/XsValues.h"
#include "tests/support/GenelDbTest.h"
#include "tests/support/LoopbackSoap.h"

#include <QFile>
#include <functional>

using testdb::LoopbackSoap;

namespace {

// Written to the settings as NS_Servis in SetUp. The action of a request is this text directly
// followed by the operation name, with no separator.
const QString kNs = QStringLiteral("urn:dtp:eski");
const QByteArray kPath = "/IntegrationService.asmx";
const QString kSifre = QStringLiteral("Gizli-Parola-9");
// Ticket and password are distinctive texts, so that a search through files and copies can tell
// whether either has leaked.
const QByteArray kBilet = "BILET-5678-EFGH";
const QString kGuid = QStringLiteral("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9");
const QString kNotOpen = QString::fromUtf8("Entegratör oturumu açık değil.");

// Wraps a result in the answer envelope of an operation: for CheckInvoiceState that is
// CheckInvoiceStateResponse around CheckInvoiceStateResult. The result is spliced in as it is, so
// it has to be well-formed XML or plain text without markup.
LoopbackSoap::Answer Ok(const QByteArray& op, const QByteArray& result) {
    LoopbackSoap::Answer a;
    a.body = '<' + op + "Response xmlns=\"urn:dtp:eski\"><" + op + "Result>" + result + "</" + op + "Result></" + op +
             "Response>";
    return a;
}

// "Name=text" of each child of the request's body element, in the service namespace.
QStringList Children(const LoopbackSoap::Request& r) {
    // The order of the elements is kept, so comparing this list also checks their sequence. A
    // child outside the service namespace gets a mark after its text and therefore fails the
    // comparison.
    QStringList out;
    for (xml::Node c = r.bodyElement().firstChildElement(); c; c = c.nextSiblingElement())
        out << c.localName() + QLatin1Char('=') + c.text() + (c.namespaceUri() == kNs ? QString() : QStringLiteral(" (unqualified)"));
    return out;
}

// Runs a call and gives the text of the exception it raised, or an empty string when it raised
// none. Comparing with QString() therefore asserts a quiet call. Exceptions not derived from
// std::exception pass through and fail the test.
template <class F>
QString Raised(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// A file that is missing or cannot be opened gives empty bytes, so a check for content fails on it
// instead of passing.
QByteArray readAll(const QString& p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& p, const QByteArray& b) {
    QFile f(p);
    // A fatal assertion can stand here because the function returns void; it leaves this helper
    // and not the test that called it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

} // namespace

// Runs the client against the loopback service. SetUp puts the settings row, the address file and
// the settings file in place before a client exists, since the client reads its credentials when
// constructed. A test then scripts answers with answer or set, logs in with login and inspects the
// received requests through kit. Changing the row later needs a new client.
class EFaturaDTP : public testdb::GenelDbTest {
protected:
    void SetUp() override {
        GenelDbTest::SetUp();
        sirket = std::make_unique<TD_Sirket>();
        D_Sirket = sirket.get();
        // The company database is named but not connected: its path is enough to find the key file
        // that opens the stored password.
        sirket->Sirket_DB.setParam(QStringLiteral("Database"), dir.filePath(QStringLiteral("SIRKET.FDB")));
        ayarSatiri(SifreSakla(kSifre, anahtar()));
        adres(kit.url(kPath).toUtf8());
        LoopbackSoap::writeEntegratorIni(genel.DataDizini() + "Ini", "DTP", {{"NS_Servis", kNs}});
    }
    void TearDown() override {
        // The address file lies in the program folder, outside the test's temporary directory, so
        // it has to be removed by hand or a later test would read this address.
        QFile::remove(platform::programFolder() + "efatura_server.txt");
        QFile::remove(EntegratorAyarDosyasi());
        sirket.reset();
        GenelDbTest::TearDown();
    }
    QString anahtar() const { return PersonelAnahtarDosyasi(dir.filePath(QStringLiteral("SIRKET.FDB"))); }
    // Clears the table first because BLKODU is fixed at 1. The password is stored exactly as
    // given; sealing it is up to the caller, which lets a test store a broken one.
    void ayarSatiri(const QString& sifre) {
        calistir(QStringLiteral("DELETE FROM EFATURA_AYAR"));
        calistir(QStringLiteral("INSERT INTO EFATURA_AYAR (BLKODU, FIRMA_KODU, WS_USER, WS_PWD) VALUES (1, ?, ?, ?)"),
                 {QStringLiteral("KURUM1"), QStringLiteral("kullanici"), sifre});
    }
    // The whole text of the address file.
    void adres(const QByteArray& text) { writeFile(platform::programFolder() + "efatura_server.txt", text); }
    // The answer is copied into the handler, so the caller's object may go away. Setting the same
    // operation again replaces the earlier answer, which the tests with changing answers rely on.
    void set(const QByteArray& op, const LoopbackSoap::Answer& a) {
        kit.handle(kPath, op, [a](const LoopbackSoap::Request&) { return a; });
    }
    void answer(const QByteArray& op, const QByteArray& result) { set(op, Ok(op, result)); }
    // Counts the requests of the whole test, the login included, so after one login the count is
    // already 1.
    int sent() const { return int(kit.requests().size()); }
    // The client must not be active when this is called: Connect on an active client returns true
    // without sending, and the scripted ticket would not be fetched.
    void login(TEFaturaDTP& c, const QByteArray& ticket = kBilet) {
        answer("GetFormsAuthenticationTicket", ticket);
        ASSERT_TRUE(c.Connect(true));
    }

    LoopbackSoap kit;
    std::unique_ptr<TD_Sirket> sirket;
};

TEST_F(EFaturaDTP, SealedSettingsLogInAndTheCopiesHoldNoSecret) {
    TEFaturaDTP c(nullptr, g->Lumora_DB);
    EXPECT_EQ(c.CorpCode, "KURUM1");
    EXPECT_EQ(c.UserName, "kullanici");
    // The row holds the sealed form, so a match with the clear password shows that the constructor
    // has opened it with the company's key file.
    EXPECT_EQ(c.Password, kSifre);
    EXPECT_TRUE(c.CheckUserInfo());
    login(c);
    EXPECT_EQ(c.Ticket, QString::fromLatin1(kBilet));
    const LoopbackSoap::Request r = kit.last();
    EXPECT_EQ(r.path, kPath);
    EXPECT_TRUE(LoopbackSoap::isVersion(r, soap::Version::Soap12));
    EXPECT_EQ(r.action(), kNs + "GetFormsAuthenticationTicket");
    EXPECT_TRUE(LoopbackSoap::bodyIs(r, "GetFormsAuthenticationTicket", kNs));
    // The login is the one request that carries the password; later calls send the ticket instead.
    EXPECT_EQ(Children(r), (QStringList{"CorporateCode=KURUM1", "LoginName=kullanici", "Password=" + kSifre}));
    EXPECT_TRUE(c.Connect(true)); // active: nothing sent
    EXPECT_EQ(sent(), 1);

    // a call with the ticket: the copies in the settings folder are masked
    answer("CheckInvoiceState", "<ServiceResult>Successful</ServiceResult><UUID>x</UUID>");
    c.CheckInvoiceState(kGuid);
    EXPECT_EQ(Children(kit.last()).value(0), "Ticket=" + QString::fromLatin1(kBilet));
    const QString ini = genel.IniDizini();
    // The service did get the real ticket, as the line above the folder lookup shows; masking
    // applies to the copies.
    EXPECT_TRUE(readAll(ini + "EFatura_Request.xml").contains("Ticket>*****</"));
    // A value that is no secret stays readable, so the copy is masked and not simply emptied.
    EXPECT_TRUE(readAll(ini + "EFatura_Response.xml").contains("<UUID>x</UUID>"));
    EXPECT_TRUE(c.RioRequest().join('\n').contains("Ticket>*****</"));
    // Looks through the program folder for both secrets in any file, not just the two copies
    // checked by name.
    EXPECT_TRUE(testdb::NoSecret(platform::programFolder(), {kSifre, QString::fromLatin1(kBilet)}));
    EXPECT_FALSE(c.RioRequest().join('\n').contains(QString::fromLatin1(kBilet)));
    EXPECT_FALSE(c.RioResponse().join('\n').contains(QString::fromLatin1(kBilet)));

    // the login's own copies: its password and the ticket it answered
    c.DisConnect();
    EXPECT_FALSE(c.Active());
    // Ending the session leaves the ticket text in place. A failed login, in contrast, clears it.
    EXPECT_EQ(c.Ticket, QString::fromLatin1(kBilet)); // kept
    login(c);
    // The copies hold the latest exchange, so the login has to be repeated before its own request
    // and answer can be read here.
    EXPECT_TRUE(readAll(ini + "EFatura_Request.xml").contains("Password>*****</"));
    EXPECT_TRUE(readAll(ini + "EFatura_Response.xml").contains("GetFormsAuthenticationTicketResult>*****</"));
    EXPECT_TRUE(testdb::NoSecret(platform::programFolder(), {kSifre, QString::fromLatin1(kBilet)}));
}

// A stored password that does not open reads as empty; no settings row gives empty values.
TEST_F(EFaturaDTP, PasswordsThatDoNotOpenReadEmpty) {
    // Another folder leads to another key file, which gives a properly sealed password that this
    // company's key does not open.
    QTemporaryDir baska;
    // The altered case swaps the last four characters of a good sealed value for AAAA, so the
    // damaged text must be rejected as a whole and not opened in part.
    const struct {
        const char* ad;
        QString deger;
    } cases[] = {
        {"clear text", kSifre},
        {"another key", SifreSakla(kSifre, PersonelAnahtarDosyasi(baska.filePath("SIRKET.FDB")))},
        {"altered", SifreSakla(kSifre, anahtar()).chopped(4) + "AAAA"},
        {"empty", QString()},
    };
    for (const auto& k : cases) {
        ayarSatiri(k.deger);
        TEFaturaDTP c(nullptr, g->Lumora_DB);
        EXPECT_EQ(c.Password, QString()) << k.ad;
        EXPECT_EQ(c.UserName, "kullanici") << k.ad;
        // The corporate code and the user name are still there; the empty password alone makes the
        // credentials incomplete.
        EXPECT_FALSE(c.CheckUserInfo()) << k.ad;
    }
    calistir(QStringLiteral("DELETE FROM EFATURA_AYAR"));
    TEFaturaDTP c(nullptr, g->Lumora_DB);
    EXPECT_TRUE(c.CorpCode.isEmpty() && c.UserName.isEmpty() && c.Password.isEmpty());
}

// Where the credentials may go: the file's whole text is the address.
TEST_F(EFaturaDTP, TheAddressFileDecidesWhereTheCredentialsGo) {
    // The login is scripted in advance, so a count of zero below means that the client refused the
    // address and not that nobody would have answered.
    answer("GetFormsAuthenticationTicket", kBilet);
    const QByteArray refused[] = {
        "http://efatura.example.com/IntegrationService.asmx",
        "http://10.1.2.3/IntegrationService.asmx",
        "ftp://127.0.0.1/IntegrationService.asmx",
        "DTP=" + kit.url(kPath).toUtf8(), // key=value lines are no address
    };
    for (const QByteArray& text : refused) {
        adres(text);
        TEFaturaDTP c(nullptr, g->Lumora_DB);
        // The refusal comes from Connect, not from the constructor, and quotes the address text in
        // full.
        EXPECT_EQ(Raised([&] { c.Connect(true); }), QString::fromUtf8("Güvensiz servis adresi: " + text));
        EXPECT_FALSE(c.Active());
        EXPECT_EQ(sent(), 0) << text.constData();
    }
    // https is called (nothing listens there: a failed login, no message)
    adres("https://127.0.0.1:1/IntegrationService.asmx");
    {
        TEFaturaDTP c(nullptr, g->Lumora_DB);
        // An address that may be called but does not answer is an ordinary failed login: Connect
        // returns false and raises nothing, unlike a refused address.
        EXPECT_EQ(Raised([&] { EXPECT_FALSE(c.Connect(false)); }), QString());
        EXPECT_TRUE(mesajlar.isEmpty());
    }
    // a byte-order mark and blanks around the loopback address
    adres("\xEF\xBB\xBF  " + kit.url(kPath).toUtf8() + "\r\n");
    {
        TEFaturaDTP c(nullptr, g->Lumora_DB);
        EXPECT_TRUE(c.Connect(false));
        EXPECT_EQ(sent(), 1);
    }
    // no file: the host of the settings and the service's path
    QFile::remove(platform::programFolder() + "efatura_server.txt");
    LoopbackSoap::writeEntegratorIni(genel.DataDizini() + "Ini", "DTP",
                                     {{"NS_Servis", kNs}, {"Host_efatura", "http://efatura.example.com"}});
    {
        TEFaturaDTP c(nullptr, g->Lumora_DB);
        // The host from the settings goes through the same check as the file's address, after the
        // service path has been appended.
        EXPECT_EQ(Raised([&] { c.Connect(false); }),
                  QString::fromUtf8("Güvensiz servis adresi: http://efatura.example.com/IntegrationService.asmx"));
    }
    LoopbackSoap::writeEntegratorIni(genel.DataDizini() + "Ini", "DTP", {{"NS_Servis", kNs}, {"Host_efatura", kit.url("")}});
    TEFaturaDTP c(nullptr, g->Lumora_DB);
    EXPECT_TRUE(c.Connect(false));
    EXPECT_EQ(kit.last().path, kPath);
    // The two requests are the login with the trimmed address and this one; the refused and the
    // unreachable addresses added none.
    EXPECT_EQ(sent(), 2);
}

TEST_F(EFaturaDTP, AFailedLoginDropsTheTicket) {
    TEFaturaDTP c(nullptr, g->Lumora_DB);
    // A good login comes first, so that there is a ticket which the failing logins can drop.
    login(c);
    c.DisConnect();
    LoopbackSoap::Answer fault;
    fault.fault = true;
    fault.faultString = QString::fromUtf8("sunucu hatası");
    // Three ways for a login to fail. Wrong credentials arrive as a normal answer whose text
    // stands in the ticket's place, so it has to be recognised and not stored as a ticket.
    const struct {
        const char* ad;
        LoopbackSoap::Answer a;
    } cases[] = {
        {"wrong credentials", Ok("GetFormsAuthenticationTicket", "Invalid parameter values")},
        {"empty ticket", Ok("GetFormsAuthenticationTicket", "")},
        {"fault", fault},
    };
    for (const auto& k : cases) {
        // Each case starts again from a valid ticket. Disconnecting afterwards makes the next
        // Connect really send, and the failing answer then replaces the good one.
        login(c);
        c.DisConnect();
        set("GetFormsAuthenticationTicket", k.a);
        mesajlar.clear();
        const int before = sent();
        EXPECT_FALSE(c.Connect(true)) << k.ad;
        // The user gets the same message for all three failures; the text of the fault is not
        // shown.
        EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8("E-Fatura sunucusuna bağlanılamadı yada kullanıcı bilgileri "
                                                          "hatalıdır.\r\nLütfen kontrol ediniz.")})
            << k.ad;
        EXPECT_TRUE(c.Ticket.isEmpty()) << k.ad;
        EXPECT_FALSE(c.Active()) << k.ad;
        // nothing goes out with the old ticket
        EXPECT_EQ(Raised([&] { c.CheckCustomerB("1234567890"); }), kNotOpen) << k.ad;
        // The single new request is the failed login itself; the customer query was stopped before
        // anything went out.
        EXPECT_EQ(sent(), before + 1) << k.ad;
        // a second Connect tries again, quietly without aShowError
        EXPECT_FALSE(c.Connect(false)) << k.ad;
        EXPECT_EQ(sent(), before + 2) << k.ad;
        // Still the one message from the first attempt, because the second passed false for
        // aShowError.
        EXPECT_EQ(mesajlar.size(), 1) << k.ad;
    }
}

// Every operation of the client, as it goes out.
TEST_F(EFaturaDTP, EachOperationOnTheWire) {
    TEFaturaDTP c(nullptr, g->Lumora_DB);
    login(c);
    // Holds a character outside ASCII, so the expected base64 is that of the UTF-8 bytes and a
    // change of encoding on the way would show.
    const QByteArray fatura = "<Invoices>Ç</Invoices>";
    const QString b64 = QString::fromLatin1(fatura.toBase64());
    const QString T = "Ticket=" + QString::fromLatin1(kBilet);
    const QString G = "UUID=" + kGuid;
    // The small document that InvoiceToArchive builds around the GUID. It is compared as base64,
    // so its line breaks and declaration have to match byte for byte.
    const QString arsiv = QString::fromLatin1(("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Invoices>\r\n<UUID>" +
                                               kGuid.toLatin1() + "</UUID>\r\n</Invoices>\r\n")
                                                  .toBase64());
    QTemporaryDir hedef;
    // An operation name, the client call that should lead to it and the exact children of the
    // request.
    struct Case {
        const char* op;
        std::function<void()> call;
        QStringList children;
    };
    // A template code that is empty or blank selects the plain operation; any other selects the
    // variant with TemplateCode, where it is sent untrimmed, as " SABLON" shows. A blank postbox
    // becomes defaultpk. GetInvoicePDF goes to GetInvoicePDF or, with true as its last argument,
    // to GetEArchiveInvoice, which names its fields differently.
    const Case cases[] = {
        {"SendInvoiceData", [&] { c.SendInvoice(fatura, "", "HARITA", "urn:mail:pk@x"); },
         {T, "FileType=Xml", "InvoiceRawData=" + b64, "CorporateCode=KURUM1", "MapCode=HARITA", "ReceiverPostboxName=urn:mail:pk@x"}},
        {"SendInvoiceData", [&] { c.SendInvoice(fatura, "  ", "M2", ""); },
         {T, "FileType=Xml", "InvoiceRawData=" + b64, "CorporateCode=KURUM1", "MapCode=M2", "ReceiverPostboxName=defaultpk"}},
        {"SendInvoiceDataWithTemplateCode", [&] { c.SendInvoice(fatura, " SABLON", "M3", "   "); },
         {T, "FileType=Xml", "InvoiceRawData=" + b64, "CorporateCode=KURUM1", "MapCode=M3", "ReceiverPostboxName=defaultpk",
          "TemplateCode= SABLON"}},
        {"SendEArchiveData", [&] { c.SendEArchive(fatura, " ", "M4"); },
         {T, "FileType=Xml", "InvoiceRawData=" + b64, "CorporateCode=KURUM1", "MapCode=M4"}},
        {"SendEArchiveDataWithTemplateCode", [&] { c.SendEArchive(fatura, "SABLON", "M5"); },
         {T, "FileType=Xml", "InvoiceRawData=" + b64, "CorporateCode=KURUM1", "MapCode=M5", "TemplateCode=SABLON"}},
        {"CheckInvoiceState", [&] { c.CheckInvoiceState(kGuid); }, {T, G}},
        {"CheckEArchiveInvoiceState", [&] { c.CheckEArchiveState(kGuid); },
         {T, "InvoiceNumber=" + kGuid, "InvoiceNumberType=UUID"}},
        {"CheckCustomerTaxId", [&] { c.CheckCustomerB("1234567890"); }, {T, "TaxIdOrPersonalId=1234567890"}},
        {"GetAvailableInvoices", [&] { c.GetAvaliableInvoiceCount(); }, {T, "CorporateCode=KURUM1"}},
        {"GetInvoice", [&] { c.GetInvoice(kGuid); }, {T, G}},
        {"GetInvoicePDF", [&] { c.GetInvoicePDF(kGuid, hedef.filePath("a.pdf"), false); }, {T, G}},
        {"GetEArchiveInvoice", [&] { c.GetInvoicePDF(kGuid, hedef.filePath("b.pdf"), true); },
         {T, "Value=" + kGuid, "ValueType=UUID", "FileType=PDF"}},
        {"GetInvoiceXML", [&] { c.GetInvoiceXML(kGuid, hedef.filePath("c.xml")); }, {T, G}},
        {"AcceptInvoice", [&] { c.AcceptInvoice(kGuid); }, {T, G}},
        {"RejectInvoice", [&] { c.RejectInvoice(kGuid, "Eksik & hatalı"); }, {T, G, "Description=Eksik & hatalı"}},
        {"ProcessDataWithCode", [&] { c.InvoiceToArchive(kGuid); },
         {T, "fileContent=" + arsiv, "fileType=XML", "code=FlagInvoiceAsProcessed", "direction=Incoming"}},
    };
    const QByteArray ok = "<ServiceResult>Successful</ServiceResult>";
    for (const char* op : {"SendInvoiceData", "SendInvoiceDataWithTemplateCode", "SendEArchiveData",
                           "SendEArchiveDataWithTemplateCode", "CheckInvoiceState", "CheckEArchiveInvoiceState",
                           "CheckCustomerTaxId", "GetAvailableInvoices", "ProcessDataWithCode"})
        answer(op, ok);
    // The fetches need content besides the success mark: the value is base64 and the files
    // compared further down hold its decoded bytes.
    for (const char* op : {"GetInvoice", "GetInvoicePDF", "GetEArchiveInvoice", "GetInvoiceXML"})
        answer(op, ok + "<ReturnValue>JVBERi0=</ReturnValue>");
    for (const char* op : {"AcceptInvoice", "RejectInvoice"}) answer(op, ok + "<AcceptOrRejectInvoice>true</AcceptOrRejectInvoice>");
    for (const Case& k : cases) {
        const int before = sent();
        k.call();
        // One call gives exactly one request, so kit.last() below is certain to belong to this
        // case.
        ASSERT_EQ(sent(), before + 1) << k.op;
        const LoopbackSoap::Request r = kit.last();
        EXPECT_TRUE(LoopbackSoap::isVersion(r, soap::Version::Soap12)) << k.op;
        EXPECT_EQ(r.action(), kNs + k.op);
        EXPECT_TRUE(LoopbackSoap::bodyIs(r, k.op, kNs)) << k.op;
        EXPECT_EQ(Children(r), k.children) << k.op;
    }
    EXPECT_EQ(readAll(hedef.filePath("a.pdf")), "%PDF-");
    // The XML fetch writes the decoded bytes as they come and does not check that they are XML.
    EXPECT_EQ(readAll(hedef.filePath("c.xml")), "%PDF-");

    // the list dates: two days before the start day, the end day itself
    answer("GetTaxIdListbyDate", ok);
    answer("GetEInvoiceReceiverListUpdates", ok);
    // Child 0 is the ticket, so the dates start at index 1. The part after the equals sign is
    // parsed as a date and compared by value, not by its spelling.
    auto dateAt = [&](int i) { return soap::parseXsDateTime(Children(kit.last()).value(i).section('=', 1)); };
    c.GetCustomerList(QDate(2024, 3, 1));
    EXPECT_TRUE(LoopbackSoap::bodyIs(kit.last(), "GetTaxIdListbyDate", kNs));
    // Two days before 1 March 2024 is 28 February, as that year has a 29 February.
    EXPECT_EQ(dateAt(1), QDateTime(QDate(2024, 2, 28), QTime(0, 0)));
    c.GetCustomerList2(QDate(2025, 1, 1), QDate(2025, 1, 20));
    EXPECT_TRUE(LoopbackSoap::bodyIs(kit.last(), "GetEInvoiceReceiverListUpdates", kNs));
    EXPECT_EQ(Children(kit.last()).value(0), T);
    // 1 January 2025 goes back across the year's end to 30 December 2024, while the end date below
    // stays as passed.
    EXPECT_EQ(dateAt(1), QDateTime(QDate(2024, 12, 30), QTime(0, 0)));
    EXPECT_EQ(dateAt(2), QDateTime(QDate(2025, 1, 20), QTime(0, 0)));
}

TEST_F(EFaturaDTP, AnswersTheClientReads) {
    TEFaturaDTP c(nullptr, g->Lumora_DB);
    login(c);
    // a registered tax number gives its postbox; an unknown one clears it
    answer("CheckCustomerTaxId", "<ServiceResult>Successful</ServiceResult><CustomerInfoList><EInvoiceCustomerResult>"
                                 "<Alias>urn:mail:defaultpk@alici</Alias><IsExist>true</IsExist></EInvoiceCustomerResult>"
                                 "</CustomerInfoList>");
    // CheckCustomer hands the full answer to the caller, who then owns it; CheckCustomerB gives
    // the yes or no alone.
    std::unique_ptr<EFaturaServis_DTP::EInvoiceCustomerListResult> liste;
    EXPECT_TRUE(c.CheckCustomer("1234567890", liste));
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->CustomerInfoList.size(), 1u);
    EXPECT_EQ(c.LastPostBox, "urn:mail:defaultpk@alici");
    answer("CheckCustomerTaxId", "<ServiceResult>Successful</ServiceResult><CustomerInfoList/>");
    EXPECT_FALSE(c.CheckCustomerB("1111111111"));
    // LastPostBox is state left by the latest query. If it were not cleared, the postbox of the
    // customer asked before would be used for this one.
    EXPECT_TRUE(c.LastPostBox.isEmpty());
    answer("CheckCustomerTaxId", "<ServiceResult>Successful</ServiceResult><CustomerInfoList><EInvoiceCustomerResult>"
                                 "<Alias>urn:mail:eski@x</Alias><IsExist>false</IsExist></EInvoiceCustomerResult>"
                                 "</CustomerInfoList>");
    // The answer has an entry with an alias, but IsExist is false, so neither the count of entries
    // nor the alias may decide.
    EXPECT_FALSE(c.CheckCustomerB("2222222222"));
    EXPECT_TRUE(c.LastPostBox.isEmpty());

    answer("GetAvailableInvoices", "<ServiceResult>Successful</ServiceResult><Invoices><InvoiceInfoResult><UUID>a</UUID>"
                                   "</InvoiceInfoResult><InvoiceInfoResult><UUID>b</UUID></InvoiceInfoResult></Invoices>");
    EXPECT_EQ(c.GetAvaliableInvoiceCount(), 2);
    // the send results come back unchecked
    answer("SendInvoiceData", "<ServiceResult>Error</ServiceResult><ServiceResultDescription>red</ServiceResultDescription>");
    // Sending does not raise on an error answer; the caller has to look at ServiceResult itself.
    auto zarf = c.SendInvoice("<x/>", "", "", "");
    ASSERT_TRUE(zarf);
    EXPECT_EQ(zarf->ServiceResult, EFaturaServis_DTP::Result::Error);
    EXPECT_EQ(zarf->ServiceResultDescription.value_or(QString()), "red");
    // an answer without its result element
    LoopbackSoap::Answer bos;
    bos.body = "<CheckInvoiceStateResponse xmlns=\"urn:dtp:eski\"/>";
    set("CheckInvoiceState", bos);
    // The envelope is valid but has no result element. That is raised with the operation's name,
    // so the caller never gets an empty result to read from.
    EXPECT_EQ(Raised([&] { c.CheckInvoiceState(kGuid); }), "Servisin yanıtında sonuç yok: CheckInvoiceState");

    // the document fetches: an existing file is left as it is, nothing asked
    QTemporaryDir hedef;
    const QString pdf = hedef.filePath("f.pdf");
    // The old content differs from what a fetch would write, so an overwrite would be noticed.
    writeFile(pdf, "eski");
    const int before = sent();
    c.GetInvoicePDF(kGuid, pdf, false);
    c.GetInvoicePDF(kGuid, pdf, true);
    c.GetInvoiceXML(kGuid, pdf);
    EXPECT_EQ(sent(), before);
    EXPECT_EQ(readAll(pdf), "eski");

    // Error answers raise their texts and write no file
    const QByteArray hata = "<ServiceResult>Error</ServiceResult><ServiceResultDescription>Kayıt yok</ServiceResultDescription>";
    for (const char* op : {"GetInvoice", "GetInvoicePDF", "GetEArchiveInvoice", "GetInvoiceXML", "AcceptInvoice", "RejectInvoice",
                           "ProcessDataWithCode"})
        answer(op, hata);
    const QString yeni = hedef.filePath("yeni.pdf");
    // The fetches raise the service's description alone; accepting, rejecting and archiving put a
    // sentence of their own and a code label before it.
    const std::pair<std::function<void()>, QString> hatalar[] = {
        {[&] { c.GetInvoice(kGuid); }, QString::fromUtf8("Kayıt yok")},
        {[&] { c.GetInvoicePDF(kGuid, yeni, false); }, QString::fromUtf8("Kayıt yok")},
        {[&] { c.GetInvoicePDF(kGuid, yeni, true); }, QString::fromUtf8("Kayıt yok")},
        {[&] { c.GetInvoiceXML(kGuid, yeni); }, QString::fromUtf8("Kayıt yok")},
        {[&] { c.AcceptInvoice(kGuid); }, QString::fromUtf8("Fatura kabul etme işleminde hata meydana geldi!\r\nHata Kodu : Kayıt yok")},
        {[&] { c.RejectInvoice(kGuid, "x"); }, QString::fromUtf8("Fatura ret etme işleminde hata meydana geldi!\r\nHata Kodu : Kayıt yok")},
        {[&] { c.InvoiceToArchive(kGuid); },
         QString::fromUtf8("Fatura arşivleme işlemi sırasında hata meydana geldi!\r\nHata Kodu : Kayıt yok")},
    };
    for (const auto& [call, mesaj] : hatalar) EXPECT_EQ(Raised(call), mesaj);
    // The error is found before the target file is created, so no empty file is left that would
    // make a later fetch skip its work.
    EXPECT_FALSE(QFile::exists(yeni));
    answer("AcceptInvoice", "<ServiceResult>Successful</ServiceResult><AcceptOrRejectInvoice>false</AcceptOrRejectInvoice>");
    // The service worked but answered false: that comes back as the return value and is not
    // raised.
    EXPECT_FALSE(c.AcceptInvoice(kGuid));
}

// A GUID that is not one never reaches the service or a file.
TEST_F(EFaturaDTP, ABadGuidIsRefused) {
    TEFaturaDTP c(nullptr, g->Lumora_DB);
    login(c);
    QTemporaryDir hedef;
    const QString pdf = hedef.filePath("f.pdf");
    // Besides wrong lengths and a letter beyond f, the list holds text that would change an SQL
    // statement and text that would close the UUID element of a request. The empty string is
    // refused as well.
    const QString bad[] = {
        QStringLiteral("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f"),     // 35
        QStringLiteral("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f90"),   // 37
        QStringLiteral("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8g9"),    // not hex
        QStringLiteral("x'); DELETE FROM FATURA; --............"),
        QStringLiteral("</UUID><UUID>0a1b2c3d-4e5f-6071-8293-a4b5"),
        QString(),
    };
    for (const QString& guid : bad) {
        // The nine calls taking a GUID, with both forms of GetInvoicePDF, since each has to make
        // the check itself.
        const std::function<void()> calls[] = {
            [&] { c.CheckInvoiceState(guid); },      [&] { c.CheckEArchiveState(guid); },
            [&] { c.GetInvoice(guid); },             [&] { c.GetInvoicePDF(guid, pdf, false); },
            [&] { c.GetInvoicePDF(guid, pdf, true); }, [&] { c.GetInvoiceXML(guid, pdf); },
            [&] { c.AcceptInvoice(guid); },          [&] { c.RejectInvoice(guid, "x"); },
            [&] { c.InvoiceToArchive(guid); },
        };
        for (const auto& call : calls)
            EXPECT_EQ(Raised(call), QString::fromUtf8("Geçersiz e-belge GUID değeri: ") + guid) << guid.toStdString();
    }
    // The one request is the login; none of the refused calls reached the service.
    EXPECT_EQ(sent(), 1);
    EXPECT_FALSE(QFile::exists(pdf));
}
