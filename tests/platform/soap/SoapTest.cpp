/*
 * Runs a SOAP client against a loopback server inside the test process and checks both the
 * envelope that leaves and the objects that come back. The test types describe their members with
 * SOAP_TYPE, registerTestService enters them with their operations and ports in one process-wide
 * registry, and a client then finds its port there by name. That registration has to come before
 * the fixture's tests, and what a test adds to the registry stays for the later ones. The server
 * answers by path and body element, either from a queue served in order or through a handler that
 * builds its answer from the request. The tests of addresses and of date and time texts need
 * neither server nor registration.
 */
#include "platform/soap/Client.h"
#include "platform/soap/Wire.h"
#include "platform/soap/XsValues.h"
#include "tests/support/LoopbackSoap.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using soap::m;
using testdb::LoopbackSoap;

namespace {

// The order matters: an enumerator's number is its index in the list of names given to
// registerEnum. TRY_ is 1 and travels as TRY.
enum class Currency { TRL, TRY_, USD };

// Covers a record that is an attribute plus text, as in <amount currencyID="TRY">12.50</amount>.
// The decimal is held as text, which keeps the trailing zero.
struct Amount : soap::Remotable {
    QString currencyID;
    soap::Decimal value;
    SOAP_TYPE(Amount, soap::Remotable, m(&Amount::currencyID, "currencyID").attribute(), m(&Amount::value, "value").text())
};

// The trailing underscore of name_ is left off on the wire, where the element is called name.
struct Line : soap::Remotable {
    QString name_;
    int qty = 0;
    SOAP_TYPE(Line, soap::Remotable, m(&Line::name_, "name_"), m(&Line::qty, "qty"))
};

// Shows the two kinds of member side by side. The plain user is written even when empty, while the
// Opt note is left out until something, be it an empty string, is set.
struct BaseRequest : soap::Remotable {
    QString user;
    soap::Opt<QString> note;
    SOAP_TYPE(BaseRequest, soap::Remotable, m(&BaseRequest::user, "user", soap::Required), m(&BaseRequest::note, "note"))
};

// Carries a member for each value type and mark under test. It is also the base of the response
// types, so a request sent back under another element name can be read in full.
struct SendRequest : BaseRequest {
    soap::Opt<int> count;
    soap::Opt<bool> flag;
    soap::Opt<QDate> day;
    soap::Opt<QDateTime> at;
    soap::Opt<QTime> tm;
    soap::Opt<qint64> big;
    soap::Opt<double> rate;
    soap::Opt<QByteArray> data;
    soap::Opt<Currency> currency;
    soap::Opt<QString> qualifiedNote;
    // A null pointer leaves the element out. must differs only by its Required mark, which turns
    // null into an element with xsi:nil.
    std::unique_ptr<Amount> amount;
    std::unique_ptr<Line> must;
    // Same type, two shapes: lines becomes one <lines> element per item, whereas wrapped becomes a
    // single <wrapped> with a <Line> for each item.
    std::vector<std::unique_ptr<Line>> lines;
    std::vector<std::unique_ptr<Line>> wrapped;
    QStringList tags;
    QList<int> codes;
    // The order here is the order of the layout, after the base's own members. The registry test
    // relies on codes being last.
    SOAP_TYPE(SendRequest, BaseRequest, m(&SendRequest::count, "count"), m(&SendRequest::flag, "flag"),
              m(&SendRequest::day, "day"), m(&SendRequest::at, "at"), m(&SendRequest::tm, "tm"),
              m(&SendRequest::big, "big"), m(&SendRequest::rate, "rate"), m(&SendRequest::data, "data"),
              m(&SendRequest::currency, "currency"), m(&SendRequest::qualifiedNote, "qualifiedNote", soap::Qualified),
              m(&SendRequest::amount, "amount"), m(&SendRequest::must, "must", soap::Required),
              m(&SendRequest::lines, "lines", soap::Repeated), m(&SendRequest::wrapped, "wrapped", soap::Wrapped, "Line"),
              m(&SendRequest::tags, "tags", soap::Wrapped, "tag"), m(&SendRequest::codes, "codes"))
};
// Adds no members. It is registered under its parent's XML name, so the tests can check that the
// class name never reaches the wire.
struct SendRequest2 : SendRequest { SOAP_TYPE(SendRequest2, SendRequest) };
struct SendResponse : SendRequest { SOAP_TYPE(SendResponse, SendRequest) };
struct SendResponse2 : SendResponse { SOAP_TYPE(SendResponse2, SendResponse) };

// A record that travels in the envelope's header. The mustUnderstand flag set on it later comes
// from soap::Header.
struct Session : soap::Header {
    QString id;
    SOAP_TYPE(Session, soap::Header, m(&Session::id, "id"))
};

// Registered as a fault, so a fault whose detail holds this element arrives as FaultOf<BadInput>,
// with the fields filled in.
struct BadInput : soap::Remotable {
    QString field;
    int code = 0;
    SOAP_TYPE(BadInput, soap::Remotable, m(&BadInput::field, "field"), m(&BadInput::code, "code"))
};

// The handwritten answers repeat this namespace as a literal, so a change here has to be made in
// them as well.
const QString kMsg = QStringLiteral("urn:test:msg");

// Fills the registry the fixture's tests share. Ports name operations and operations point at the
// static types of the records.
void registerTestService() {
    soap::Registry& r = soap::Registry::instance();
    r.registerNamespace(QStringLiteral("test.msg"), kMsg);
    // Listed in enumerator order, since the position is the value: USD is at index 2 and has to
    // read back as 2.
    r.registerEnum<Currency>(QStringLiteral("Currency"), {QStringLiteral("TRL"), QStringLiteral("TRY_"), QStringLiteral("USD")});
    r.registerClass<Amount>(QStringLiteral("test.msg"));
    r.registerClass<Line>(QStringLiteral("test.msg"));
    r.registerClass<BaseRequest>(QStringLiteral("test.msg"));
    // This class and SendRequest2 take the same XML name on purpose. The operation points at the
    // type it wants, so the name alone does not have to decide.
    r.registerClass<SendRequest>(QStringLiteral("test.msg"), "SendRequest", true);
    r.registerClass<SendRequest2>(QStringLiteral("test.msg"), "SendRequest", true);
    r.registerClass<SendResponse>(QStringLiteral("test.msg"), "SendResponse", true);
    r.registerClass<SendResponse2>(QStringLiteral("test.msg"), "SendResponse", true);
    r.registerClass<Session>(QStringLiteral("test.msg"), "Session");
    r.registerFault<BadInput>(QStringLiteral("test.msg"), "BadInput");
    // The rename is made on the base class, after the derived ones are registered, and still has
    // to show in their layouts.
    r.registerMemberName(BaseRequest::staticType(), "user", "USER_NAME");
    r.registerArray({QStringLiteral("ArrayOfLine"), &Line::staticType(), soap::Type::Record, QStringLiteral("test.msg"), "ArrayOfLine"});

    // A literal operation: its one unnamed parameter is itself the body element. It sets no
    // action, so the port's pattern supplies "urn:test#Send".
    soap::Operation send;
    send.name = QStringLiteral("Send");
    send.params = {{"", soap::ParamKind::Body, &SendRequest2::staticType()}};
    send.response = &SendResponse2::staticType();
    send.faults = {&BadInput::staticType()};
    send.headers = {&Session::staticType()};
    // The wrapped style: the parameters become children of an <Echo> element and the results are
    // picked out of the answer by name. Its own action takes the place of the port's pattern. A
    // result without a type, such as "return", is read as text.
    soap::Operation echo;
    echo.name = QStringLiteral("Echo");
    echo.action = QStringLiteral("urn:echo");
    echo.literal = false;
    echo.params = {{"text", soap::ParamKind::Wrapped}, {"line", soap::ParamKind::Wrapped, &Line::staticType()}};
    echo.results = {{"return", nullptr}, {"line", &Line::staticType()}};
    // Mixes a header and a body parameter, and the caller passes its arguments in this same order.
    soap::Operation ping;
    ping.name = QStringLiteral("Ping");
    ping.params = {{"Session", soap::ParamKind::Header, &Session::staticType()}, {"", soap::ParamKind::Body, &Line::staticType()}};
    ping.response = &Line::staticType();
    soap::Port p;
    p.name = QStringLiteral("TestPort");
    p.nsRole = QStringLiteral("test.msg");
    p.actionPattern = QStringLiteral("urn:test#%operationName%");
    p.operations = {send, echo, ping};
    r.registerPort(p);
    // The same port is registered a second time with another name and version, so the two differ
    // in the envelope and not in their operations.
    p.name = QStringLiteral("TestPort12");
    p.version = soap::Version::Soap12;
    r.registerPort(p);
}

// Lets the server's XPath helpers look at an envelope that was built but not sent.
LoopbackSoap::Request asRequest(const QByteArray& bytes) {
    LoopbackSoap::Request r;
    r.body = bytes;
    r.envelope = xml::Document::fromBytes(bytes);
    return r;
}

const QMap<QString, QString> kNs{{QStringLiteral("m"), kMsg}};

// Sets every member except must, which stays null so that its nil form can be checked. The values
// are picked to show losses: false must not look unset, the time has milliseconds, and the text
// holds characters that XML has to escape.
std::unique_ptr<SendRequest2> fullRequest() {
    auto q = std::make_unique<SendRequest2>();
    q->user = QStringLiteral("ali");
    q->note.set(QString()); // set empty: written
    q->count = 7;
    q->flag = false;
    q->day = QDate(2024, 5, 1);
    q->at = QDateTime(QDate(2024, 5, 1), QTime(10, 20, 30, 500));
    q->tm = QTime(8, 9, 10);
    q->big = 1234567890123LL;
    q->rate = 0.1;
    // 200 bytes give 268 base64 characters, long enough for an encoder that breaks its lines to
    // show it.
    q->data = QByteArray(200, '\xAB');
    q->currency = Currency::TRY_;
    q->qualifiedNote = QString::fromUtf8("Şişli & <Ç>");
    q->amount = std::make_unique<Amount>();
    q->amount->currencyID = QStringLiteral("TRY");
    q->amount->value.text = QStringLiteral("12.50");
    // lines gets only names and wrapped only quantities, so items that ended up in the wrong list
    // would be noticed.
    for (int i = 0; i < 2; ++i) {
        q->lines.push_back(std::make_unique<Line>());
        q->lines.back()->name_ = QStringLiteral("r%1").arg(i);
        q->wrapped.push_back(std::make_unique<Line>());
        q->wrapped.back()->qty = i + 1;
    }
    q->tags = {QStringLiteral("a"), QStringLiteral("b")};
    q->codes = {3, 4};
    return q;
}

// Each test has a server and a temporary directory of its own, while the registry is shared by
// them all.
class Soap : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerTestService(); }
    LoopbackSoap server;
    QTemporaryDir dir;
    // The answer to Send: the request's body element renamed.
    void echoSend(const QByteArray& path = "/svc") {
        // The answer is the request's own body element with each "SendRequest" in its text
        // replaced, opening and closing tag alike. This works as long as no value contains that
        // word.
        server.handle(path, "SendRequest", [](const LoopbackSoap::Request& r) {
            LoopbackSoap::Answer a;
            a.body = r.bodyElement().toBytes().replace("SendRequest", "SendResponse");
            // S-42 differs from the id a test sends, so reading it proves that the header came
            // from the answer. The second header has no registered class.
            a.header = "<h:Session xmlns:h=\"urn:test:msg\"><id>S-42</id></h:Session><h:Other xmlns:h=\"urn:x\"/>";
            return a;
        });
    }
};

} // namespace

// Builds the envelope without sending it, then looks up each member by path. A failure here
// therefore lies in the writing, not in the transport or the reading.
TEST_F(Soap, EveryMarkShowsOnTheWire) {
    soap::Client c(QStringLiteral("TestPort"));
    const auto q = fullRequest();
    const LoopbackSoap::Request r = asRequest(c.buildRequest(*c.port().operation("Send"), {*q}));
    const QByteArray& w = r.body;
    EXPECT_TRUE(w.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_FALSE(w.contains("xsi:type"));
    EXPECT_FALSE(w.contains("xmlns=\"")); // never a default namespace
    // the "2" class goes under its parent's name, qualified
    EXPECT_TRUE(LoopbackSoap::bodyIs(r, "SendRequest", kMsg));
    // A path below the body element and the texts of its matches in document order. An empty list
    // means that nothing may match.
    struct Case {
        const char* path;
        QStringList values;
    };
    // Steps without a prefix match elements in no namespace, which is how unqualified members are
    // written. That is why the same name with and without "m:" gives different results in the
    // table.
    const QString b = QStringLiteral("/s:Envelope/s:Body/m:SendRequest/");
    const Case cases[] = {
        {"USER_NAME", {"ali"}},                  // renamed in the base class, inherited
        {"note", {""}},                          // set empty: written
        {"count", {"7"}},
        {"flag", {"false"}},
        {"day", {"2024-05-01"}},
        {"tm", {"08:09:10"}},
        {"big", {"1234567890123"}},
        {"rate", {"0.1"}},
        {"data", {QString::fromLatin1(QByteArray(200, '\xAB').toBase64())}}, // one line
        {"currency", {"TRY"}},                   // TRY_ without its underscore
        {"m:qualifiedNote", {QString::fromUtf8("Şişli & <Ç>")}},
        {"qualifiedNote", {}},                   // not without its namespace
        {"amount/@currencyID", {"TRY"}},         // attribute
        {"amount", {"12.50"}},                   // text content, decimal exact
        {"must/@xsi:nil", {"true"}},             // a required record never set
        {"lines/name", {"r0", "r1"}},            // repeated, name_ without the underscore
        {"wrapped/Line/qty", {"1", "2"}},        // wrapped with its item name
        {"tags/tag", {"a", "b"}},
        {"codes", {"3", "4"}},
    };
    // A copy, as the shared map is constant and the xsi prefix is needed for this table alone.
    QMap<QString, QString> ns = kNs;
    ns.insert(QStringLiteral("xsi"), QString::fromLatin1(soap::kXsi));
    for (const Case& k : cases)
        EXPECT_EQ(r.xpath(b + QString::fromLatin1(k.path), ns), k.values) << k.path;
    // The offset depends on the time zone of the machine, so its form is checked and not its
    // value.
    const QString at = r.xpath(b + QStringLiteral("at"), kNs).value(0);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^2024-05-01T10:20:30\\.500[+-]\\d\\d:\\d\\d$")).match(at).hasMatch()) << at.toStdString();
    EXPECT_FALSE(w.mid(w.indexOf("<data>")).contains("\n")); // base64 in one line

    // never set: absent
    SendRequest2 bare;
    // user and must are not in the list below: a plain member is written even when empty, and a
    // required record is written as nil.
    const LoopbackSoap::Request e = asRequest(c.buildRequest(*c.port().operation("Send"), {bare}));
    for (const char* absent : {"note", "count", "amount", "lines", "wrapped", "tags", "codes"})
        EXPECT_TRUE(e.xpath(b + QString::fromLatin1(absent), kNs).isEmpty()) << absent;
    // A list holding one empty text means the element is there and empty. An empty list would mean
    // it is missing.
    EXPECT_EQ(e.xpath(b + QStringLiteral("USER_NAME"), kNs), QStringList{QString()}); // a plain member always goes
}

TEST_F(Soap, AHeaderParameterGoesIntoTheHeader) {
    soap::Client c(QStringLiteral("TestPort12"));
    Session s;
    s.id = QStringLiteral("T-7");
    Line l;
    l.qty = 3;
    // Arguments are matched to the operation's parameters by position: the session is declared as
    // a header, the line as the body.
    const LoopbackSoap::Request r = asRequest(c.buildRequest(*c.port().operation("Ping"), {s, l}));
    EXPECT_EQ(r.envelope.documentElement().namespaceUri(), QString::fromLatin1(soap::kSoap12Env));
    EXPECT_EQ(r.xpath(QStringLiteral("/s:Envelope/s:Header/m:Session/id"), kNs), QStringList{"T-7"});
    EXPECT_EQ(r.xpath(QStringLiteral("/s:Envelope/s:Body/m:Line/qty"), kNs), QStringList{"3"});
    // Guards against the session being written twice, once in each place.
    EXPECT_TRUE(r.xpath(QStringLiteral("/s:Envelope/s:Body/m:Session"), kNs).isEmpty());
}

// Sends the full request to the echoing handler and reads the answer into the response type.
// Writer and reader have to agree on every mark for the values to survive.
TEST_F(Soap, LiteralCallRoundTripsEveryMarkAndReadsHeaders) {
    echoSend();
    soap::Client c(QStringLiteral("TestPort"));
    c.setUrl(server.url("/svc"));
    Session s;
    s.id = QStringLiteral("S-1");
    s.mustUnderstand = true;
    // The header is handed over by address, and s stays alive until after the second call.
    c.addHeader(&s);
    const auto q = fullRequest();
    soap::Reply rep = c.invoke(QStringLiteral("Send"), {*q});
    // Kept by value, so the second call below cannot change what is checked here.
    const LoopbackSoap::Request sent = server.last();
    EXPECT_TRUE(LoopbackSoap::isVersion(sent, soap::Version::Soap11));
    EXPECT_EQ(sent.action(), "urn:test#Send");
    EXPECT_EQ(sent.xpath(QStringLiteral("/s:Envelope/s:Header/m:Session/id"), kNs), QStringList{"S-1"});
    EXPECT_EQ(sent.xpath(QStringLiteral("/s:Envelope/s:Header/m:Session/@s:mustUnderstand"), kNs), QStringList{"1"});
    ASSERT_TRUE(rep.object);
    // The cast shows that the object has the type the operation names as its response and not the
    // parent class, which shares the XML name.
    auto* a = dynamic_cast<SendResponse2*>(rep.object.get());
    ASSERT_TRUE(a);
    EXPECT_EQ(a->user, "ali");
    EXPECT_TRUE(a->note.isSet());
    EXPECT_EQ(*a->note, "");
    EXPECT_EQ(*a->count, 7);
    // Whether it is set and what it holds are checked apart, because a flag that was lost would
    // also look false.
    EXPECT_TRUE(a->flag.isSet());
    EXPECT_FALSE(*a->flag);
    EXPECT_EQ(*a->day, QDate(2024, 5, 1));
    EXPECT_EQ(*a->at, QDateTime(QDate(2024, 5, 1), QTime(10, 20, 30, 500)));
    EXPECT_EQ(*a->tm, QTime(8, 9, 10));
    EXPECT_EQ(*a->big, 1234567890123LL);
    EXPECT_DOUBLE_EQ(*a->rate, 0.1);
    EXPECT_EQ(*a->data, QByteArray(200, '\xAB'));
    EXPECT_EQ(*a->currency, Currency::TRY_);
    EXPECT_EQ(*a->qualifiedNote, QString::fromUtf8("Şişli & <Ç>"));
    ASSERT_TRUE(a->amount);
    EXPECT_EQ(a->amount->currencyID, "TRY");
    EXPECT_EQ(a->amount->value.text, "12.50");
    EXPECT_FALSE(a->must); // nil: unset
    ASSERT_EQ(a->lines.size(), 2u);
    EXPECT_EQ(a->lines[1]->name_, "r1");
    ASSERT_EQ(a->wrapped.size(), 2u);
    EXPECT_EQ(a->wrapped[1]->qty, 2);
    EXPECT_EQ(a->tags, (QStringList{"a", "b"}));
    EXPECT_EQ(a->codes, (QList<int>{3, 4}));
    ASSERT_EQ(rep.headers.size(), 1u); // the unregistered header is skipped
    EXPECT_EQ(static_cast<Session&>(*rep.headers[0]).id, "S-42");
    EXPECT_EQ(c.lastRequest(), sent.body);

    // never set stays unset when read back
    SendRequest2 bare;
    // call returns the body object with its type already resolved, where invoke returns the whole
    // reply. In contrast to the echo above, note was never set, so it has to come back unset and
    // not as an empty text.
    auto b = c.call<SendResponse2>(QStringLiteral("Send"), bare);
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->note.isSet());
    EXPECT_FALSE(b->count.isSet());
    EXPECT_FALSE(b->amount);
    EXPECT_TRUE(b->lines.empty());
}

// The answer is written by hand so that it can break the declared order. The two <lines> items
// stand apart with an unknown element between them and still have to land in one list, and the
// flag uses "1", the other spelling of true in XML Schema.
TEST_F(Soap, ReadingTakesAnyOrderSkipsUnknownAndNil) {
    LoopbackSoap::Answer shuffled;
    shuffled.body = "<m:SendResponse xmlns:m=\"urn:test:msg\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
                                          "<unknown><deep>x</deep></unknown><count>5</count><USER_NAME>veli</USER_NAME>"
                                          "<note xsi:nil=\"true\"/><lines><name>b</name></lines><extra/>"
                                          "<lines><name>c</name></lines><flag>1</flag></m:SendResponse>";
    server.answer("/svc", "SendRequest", shuffled);
    soap::Client c(QStringLiteral("TestPort"));
    c.setUrl(server.url("/svc"));
    auto a = c.call<SendResponse2>(QStringLiteral("Send"), SendRequest2());
    ASSERT_TRUE(a);
    EXPECT_EQ(a->user, "veli");
    EXPECT_EQ(*a->count, 5);
    EXPECT_FALSE(a->note.isSet());
    EXPECT_TRUE(*a->flag);
    ASSERT_EQ(a->lines.size(), 2u);
    EXPECT_EQ(a->lines[1]->name_, "c");
}

TEST_F(Soap, WrappedCallsAndSoap12) {
    // The added "!" shows that the result was made from the text that was sent, so "hi" has to
    // return as "hi!".
    server.handle("/w", "Echo", [](const LoopbackSoap::Request& r) {
        LoopbackSoap::Answer a;
        a.body = "<m:EchoResponse xmlns:m=\"urn:test:msg\"><return>" + r.xpath(QStringLiteral("//text")).value(0).toUtf8() +
                 "!</return><line><name>back</name><qty>9</qty></line></m:EchoResponse>";
        return a;
    });
    // Both versions share the path and the handler, and the expectations change only where the
    // protocols do.
    for (const QString& port : {QStringLiteral("TestPort"), QStringLiteral("TestPort12")}) {
        SCOPED_TRACE(port.toStdString());
        soap::Client c(port);
        c.setUrl(server.url("/w"));
        Line l;
        l.name_ = QStringLiteral("x");
        const soap::Reply rep = c.invoke(QStringLiteral("Echo"), {QStringLiteral("hi"), l});
        const LoopbackSoap::Request r = server.last();
        const soap::Version v = port.endsWith("12") ? soap::Version::Soap12 : soap::Version::Soap11;
        EXPECT_TRUE(LoopbackSoap::isVersion(r, v));
        EXPECT_EQ(r.action(), "urn:echo");
        // SOAP 1.2 carries the action as a parameter of the Content-Type, where 1.1 has a header
        // of its own for it.
        if (v == soap::Version::Soap12) {
            EXPECT_EQ(r.header("Content-Type"), "application/soap+xml; charset=utf-8; action=\"urn:echo\"");
        }
        EXPECT_TRUE(LoopbackSoap::bodyIs(r, "Echo", kMsg));
        EXPECT_EQ(r.xpath(QStringLiteral("/s:Envelope/s:Body/m:Echo/text"), kNs), QStringList{"hi"}); // unqualified child
        EXPECT_EQ(r.xpath(QStringLiteral("/s:Envelope/s:Body/m:Echo/line/name"), kNs), QStringList{"x"});
        ASSERT_EQ(rep.results.size(), 2u);
        EXPECT_EQ(rep.result("return")->text, "hi!");
        // The result's declared type decides which class is built, which is what allows the static
        // cast.
        EXPECT_EQ(static_cast<const Line&>(*rep.result("line")->object).qty, 9);
    }
}

// Separates a fault the service reports from a failure to get a SOAP answer at all: the first
// arrives as Fault or FaultOf, the second as TransportError.
TEST_F(Soap, FaultsAndTransportFailures) {
    soap::Client c(QStringLiteral("TestPort"));
    c.setUrl(server.url("/f"));
    LoopbackSoap::Answer typed;
    typed.fault = true;
    typed.faultString = QString::fromUtf8("Geçersiz alan");
    // The element and its namespace are those registered for BadInput, and that match is what
    // makes the fault typed.
    typed.faultDetail = "<m:BadInput xmlns:m=\"urn:test:msg\"><field>VKN</field><code>17</code></m:BadInput>";
    LoopbackSoap::Answer plain;
    plain.fault = true;
    plain.faultCode = "soap:Client";
    plain.faultString = QStringLiteral("no");
    plain.faultDetail = "<other>x</other>";
    LoopbackSoap::Answer http500;
    http500.status = 500;
    http500.raw = "Internal error";
    LoopbackSoap::Answer http404;
    http404.status = 404;
    http404.raw = "<html/>";
    LoopbackSoap::Answer dropped;
    dropped.drop = true;
    // Queued in this order, one answer to a call. The invocations below depend on it, so a new
    // case needs its answer and its call at the same place in the sequence.
    for (const auto& a : {typed, plain, http500, http404, dropped}) server.answer("/f", "SendRequest", a);

    try {
        c.invoke(QStringLiteral("Send"), {SendRequest2()});
        ADD_FAILURE();
    } catch (const soap::FaultOf<BadInput>& f) {
        EXPECT_EQ(f.object().field, "VKN");
        EXPECT_EQ(f.object().code, 17);
        EXPECT_EQ(f.message(), QString::fromUtf8("Geçersiz alan"));
        // The typed answer sets no code of its own, so this is the one the test server fills in.
        EXPECT_EQ(f.code(), "soap:Server");
    }
    try {
        c.invoke(QStringLiteral("Send"), {SendRequest2()});
        ADD_FAILURE();
    } catch (const soap::FaultOf<BadInput>&) {
        ADD_FAILURE() << "an unregistered detail is a plain fault";
    } catch (const soap::Fault& f) {
        EXPECT_EQ(f.code(), "soap:Client");
        EXPECT_EQ(f.string(), "no");
        EXPECT_EQ(f.detail(), "<other>x</other>");
    }
    // These two answers have no envelope in them, so the HTTP status is what the caller gets to
    // see.
    for (int status : {500, 404}) {
        try {
            c.invoke(QStringLiteral("Send"), {SendRequest2()});
            ADD_FAILURE();
        } catch (const soap::TransportError& e) {
            EXPECT_EQ(e.status(), status);
            EXPECT_FALSE(e.timedOut());
        }
    }
    try {
        c.invoke(QStringLiteral("Send"), {SendRequest2()});
        ADD_FAILURE();
    } catch (const soap::TransportError& e) {
        // The connection was dropped before any status line arrived, which is reported as 0.
        EXPECT_EQ(e.status(), 0);
    }
    // SOAP 1.2 faults
    soap::Client c12(QStringLiteral("TestPort12"));
    // A path of its own keeps this queue apart from the one above.
    c12.setUrl(server.url("/f12"));
    plain.faultDetail.clear();
    for (const auto& a : {typed, plain}) server.answer("/f12", "SendRequest", a);
    EXPECT_THROW(c12.invoke(QStringLiteral("Send"), {SendRequest2()}), soap::FaultOf<BadInput>);
    try {
        c12.invoke(QStringLiteral("Send"), {SendRequest2()});
        ADD_FAILURE();
    } catch (const soap::Fault& f) {
        EXPECT_EQ(f.code(), "soap:Client");
        EXPECT_EQ(f.string(), "no");
    }
}

// The first answer comes after 300 ms, inside the limit of 1000 ms, and the second never comes.
// Together they show that the limit lets a slow service through and still ends a silent one.
TEST_F(Soap, AHeldConnectionEndsAtTheReceiveTimeout) {
    LoopbackSoap::Answer slow;
    slow.delayMs = 300;
    slow.body = "<m:SendResponse xmlns:m=\"urn:test:msg\"><USER_NAME>late</USER_NAME></m:SendResponse>";
    LoopbackSoap::Answer held;
    held.hold = true;
    server.answer("/h", "SendRequest", slow);
    server.answer("/h", "SendRequest", held);
    soap::Client c(QStringLiteral("TestPort"));
    c.setUrl(server.url("/h"));
    c.receiveTimeout = 1000;
    EXPECT_EQ(c.call<SendResponse2>(QStringLiteral("Send"), SendRequest2())->user, "late"); // slow, inside the time-out
    try {
        c.invoke(QStringLiteral("Send"), {SendRequest2()});
        ADD_FAILURE();
    } catch (const soap::TransportError& e) {
        EXPECT_TRUE(e.timedOut());
    }
}

TEST_F(Soap, HooksRewriteRequestAndAnswer) {
    echoSend();
    soap::Client c(QStringLiteral("TestPort"));
    c.setUrl(server.url("/svc"));
    QStringList seen;
    // The hook gets the serialized bytes by reference and edits them in place. The search text has
    // to match the written element exactly, or nothing is replaced.
    c.beforeExecute = [&](const QString& op, QByteArray& req) {
        seen << op;
        req.replace("<USER_NAME>ali</USER_NAME>", "<USER_NAME>veli</USER_NAME>");
    };
    // Only the answer is touched here: the request still carries 7, so an 8 in the object can come
    // from nowhere but this hook.
    c.afterExecute = [&](const QString&, QByteArray& ans) { ans.replace("<count>7</count>", "<count>8</count>"); };
    auto q = fullRequest();
    auto a = c.call<SendResponse2>(QStringLiteral("Send"), *q);
    EXPECT_EQ(seen, QStringList{"Send"});
    EXPECT_EQ(server.last().xpath(QStringLiteral("//USER_NAME")), QStringList{"veli"});
    EXPECT_EQ(a->user, "veli");
    EXPECT_EQ(*a->count, 8); // the replaced answer is the one read
    EXPECT_TRUE(c.lastResponse().contains("<count>8</count>"));
    // The bytes kept for inspection are those left by the hooks, not those first built or
    // received.
    EXPECT_TRUE(c.lastRequest().contains("veli"));
}

TEST_F(Soap, WsdlModeTakesAddressAndVersionFromTheWsdl) {
    echoSend("/w12");
    const QString file = server.writeWsdl(dir.path(), QStringLiteral("TestService"), QStringLiteral("TestPortSoap12"), "/w12",
                                          soap::Version::Soap12, {{QStringLiteral("Send"), QStringLiteral("urn:test#Send")}});
    // The first round reads the description from disk, the other two from the server. Two clients
    // using one address are what makes the fetch count below meaningful.
    for (const QString& loc : {file, server.wsdlUrl("/w12"), server.wsdlUrl("/w12")}) {
        soap::Client c(QStringLiteral("TestPort")); // registered as 1.1; the WSDL's binding is 1.2
        c.setWsdl(loc, QStringLiteral("TestService"), QStringLiteral("TestPortSoap12"));
        auto a = c.call<SendResponse2>(QStringLiteral("Send"), *fullRequest());
        ASSERT_TRUE(a);
        EXPECT_EQ(c.url(), server.url("/w12"));
        EXPECT_TRUE(LoopbackSoap::isVersion(server.last(), soap::Version::Soap12));
        EXPECT_TRUE(LoopbackSoap::fitsWsdl(server.last(), file, QStringLiteral("Send")));
    }
    EXPECT_EQ(server.wsdlFetches(), 1); // read once for the process, not per client
    soap::Client bad(QStringLiteral("TestPort"));
    // This stands outside the try block: setting a location does not read it yet, and a missing
    // file shows at the first call.
    bad.setWsdl(dir.filePath("none.wsdl"), QStringLiteral("TestService"), QStringLiteral("TestPortSoap12"));
    try {
        bad.invoke(QStringLiteral("Send"), {SendRequest2()});
        ADD_FAILURE();
    } catch (const soap::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Servis tanımı okunamadı: ") + dir.filePath("none.wsdl"));
    }
    // The file is readable here, but it has no port of that name, which has to be an error too and
    // must not fall back to another port.
    soap::Client wrongPort(QStringLiteral("TestPort"));
    wrongPort.setWsdl(file, QStringLiteral("TestService"), QStringLiteral("Other"));
    EXPECT_THROW(wrongPort.invoke(QStringLiteral("Send"), {SendRequest2()}), soap::Error);
    // Remembered so that the end of the test can show that the refused call sent nothing to the
    // server.
    const int before = server.requests().size();
    // a WSDL naming a plain http address elsewhere is not called
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray w = f.readAll();
    f.close();
    // The file stays a valid description and differs only in its address, so the refusal can have
    // no other cause. It is closed before the client opens it.
    w.replace(server.url("/w12").toUtf8(), "http://example.com/svc");
    QFile elsewhere(dir.filePath("elsewhere.wsdl"));
    ASSERT_TRUE(elsewhere.open(QIODevice::WriteOnly));
    elsewhere.write(w);
    elsewhere.close();
    soap::Client unsafe(QStringLiteral("TestPort"));
    unsafe.setWsdl(elsewhere.fileName(), QStringLiteral("TestService"), QStringLiteral("TestPortSoap12"));
    try {
        unsafe.invoke(QStringLiteral("Send"), {SendRequest2()});
        ADD_FAILURE();
    } catch (const soap::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Güvensiz servis adresi: http://example.com/svc"));
    }
    EXPECT_EQ(server.requests().size(), before);
}

TEST(SoapAddress, OnlyHttpsOrLoopbackHttp) {
    const std::pair<const char*, bool> cases[] = {
        {"https://efaturaws.izibiz.com.tr:443/EInvoiceWS", true},
        {"http://127.0.0.1:8080/x", true},
        {"http://127.1.2.3/x", true},
        {"http://localhost/x", true},
        {"http://[::1]:81/x", true},
        {"http://efaturaws.izibiz.com.tr/EInvoiceWS", false},
        {"http://127.0.0.1.evil.com/x", false},
        {"http://10.0.0.1/x", false},
        {"ftp://127.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const auto& [url, safe] : cases) EXPECT_EQ(soap::isSafeAddress(QString::fromLatin1(url)), safe) << url;
}

TEST_F(Soap, AnAnswerWithADoctypeIsRefusedUnexpanded) {
    LoopbackSoap::Answer a;
    // raw stands for the complete answer, since the declaration has to come before the envelope.
    // The entity would put EXPANDED into the user's name if it were resolved.
    a.raw = "<?xml version=\"1.0\"?><!DOCTYPE e [<!ENTITY x \"EXPANDED\">]><soap:Envelope "
            "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><m:SendResponse xmlns:m=\"urn:test:msg\">"
            "<USER_NAME>&x;</USER_NAME></m:SendResponse></soap:Body></soap:Envelope>";
    server.answer("/d", "SendRequest", a);
    soap::Client c(QStringLiteral("TestPort"));
    c.setUrl(server.url("/d"));
    try {
        c.invoke(QStringLiteral("Send"), {SendRequest2()});
        ADD_FAILURE();
    } catch (const soap::Error& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Servisin yanıtı okunamadı")));
        // The error may describe the answer, but the entity's replacement text must not turn up in
        // it.
        EXPECT_FALSE(e.message().contains("EXPANDED"));
    }
}

TEST_F(Soap, RegistryListsWhatAModuleDeclared) {
    const soap::Registry& r = soap::Registry::instance();
    const soap::ClassEntry* e = r.entry(&SendRequest2::staticType());
    ASSERT_TRUE(e);
    // The entry is looked up by type and gives the shared XML name, which belongs to the parent
    // class as well.
    EXPECT_EQ(e->xmlName, "SendRequest");
    EXPECT_TRUE(e->literal);
    EXPECT_EQ(r.entryByXmlName("BadInput")->type, &BadInput::staticType());
    bool found = false;
    // The stored values are the wire texts, so TRY is expected without its underscore.
    for (const soap::EnumInfo* en : r.enums())
        if (en->name == "Currency") found = en->values == QList<QByteArray>{"TRL", "TRY", "USD"};
    EXPECT_TRUE(found);
    ASSERT_TRUE(r.port(QStringLiteral("TestPort12")));
    EXPECT_EQ(r.port(QStringLiteral("TestPort12"))->version, soap::Version::Soap12);
    // the inherited layout: base members first, renamed as the base says
    const auto& l = r.layout(SendResponse2::staticType());
    // user is declared in the base of the base, yet it comes first and under its new name.
    EXPECT_EQ(l.front().xmlName, "USER_NAME");
    EXPECT_EQ(l.back().xmlName, "codes");
    EXPECT_EQ(r.arrays().size() >= 1, true);
}

TEST(XsValues, DatesTimesAndDateTimes) {
    const QDateTime local(QDate(2024, 3, 1), QTime(10, 20, 30, 500));
    EXPECT_EQ(soap::parseXsDateTime(u"2024-03-01T10:20:30.5"), local);
    EXPECT_EQ(soap::parseXsDateTime(u"2024-03-01T10:20:30.500000"), local);
    // A time with a zone is converted to local time, while one without is taken as local already.
    // Building the expected value from UTC keeps the test independent of the machine's zone.
    EXPECT_EQ(soap::parseXsDateTime(u"2024-03-01T07:20:30.5Z"), QDateTime(QDate(2024, 3, 1), QTime(7, 20, 30, 500), Qt::UTC).toLocalTime());
    // 10:20:30 at +03:00 is 07:20:30 in UTC.
    EXPECT_EQ(soap::parseXsDateTime(u"2024-03-01T10:20:30+03:00"),
              QDateTime(QDate(2024, 3, 1), QTime(7, 20, 30), Qt::UTC).toLocalTime());
    // Without a date the offset is not applied and the clock time stays as written. The fraction
    // is cut to milliseconds, .123456 giving 123.
    EXPECT_EQ(soap::parseXsTime(u"10:20:30.123456+03:00"), QTime(10, 20, 30, 123));
    EXPECT_EQ(soap::parseXsDate(u"2024-03-01+03:00"), QDate(2024, 3, 1));
    // In turn: a month that does not exist, a space in place of the T, a time alone, an incomplete
    // offset, an empty text and no date at all. Each has to throw and not give an invalid date.
    for (const char16_t* bad : {u"2024-13-01", u"2024-03-01 10:20:30", u"10:20", u"2024-03-01T10:20:30+3", u"", u"abc"}) {
        EXPECT_THROW(soap::parseXsDateTime(bad), soap::ValueError);
    }
    EXPECT_EQ(soap::xsDateText(QDate(2024, 1, 2)), "2024-01-02");
    // written and read back, the same instant
    const QDateTime now = QDateTime::currentDateTime();
    // The current time usually has milliseconds, so this also fails if the writer drops them.
    EXPECT_EQ(soap::parseXsDateTime(soap::xsDateTimeText(now)), now);
}

namespace {
// Here the wire name is given directly in SOAP_TYPE, so no later rename is needed.
struct LoginProbe : soap::Remotable {
    QString userName;
    SOAP_TYPE(LoginProbe, soap::Remotable, m(&LoginProbe::userName, "USER_NAME"))
};
} // namespace

// Checks a request against a service description stored with the test data, which the test types
// had no part in. It registers a small port of its own and leaves the others alone.
TEST_F(Soap, ARequestIsCheckedAgainstAPublishedWsdl) {
    // The source directory macro has to be a string literal, because it is joined to the path at
    // compile time.
    const QString wsdl = QStringLiteral(LUMORA_SOURCE_DIR "/tests/data/ubl-tr/wsdl/izibiz-prod/auth.wsdl");
    soap::Registry& reg = soap::Registry::instance();
    // Has to equal the namespace the description uses for its elements, or the request would not
    // fit it.
    reg.registerNamespace("probe.wsdl", "http://schemas.i2i.com/ei/wsdl");
    reg.registerClass<LoginProbe>("probe.wsdl", "LoginRequest", true);
    soap::Operation op;
    op.name = "Login";
    op.params = {{"", soap::ParamKind::Body, &LoginProbe::staticType()}};
    soap::Port p;
    p.name = "AuthProbe";
    p.nsRole = "probe.wsdl";
    p.operations = {op};
    reg.registerPort(p);
    LoopbackSoap::Answer a;
    a.body = "<ns:LoginResponse xmlns:ns=\"http://schemas.i2i.com/ei/wsdl\"/>";
    server.answer("/auth", "LoginRequest", a);
    soap::Client c(QStringLiteral("AuthProbe"));
    c.setUrl(server.url("/auth"));
    LoginProbe l;
    l.userName = "u";
    c.invoke("Login", {l});
    // The same request is held against three operations and has to fit just one, so the check
    // cannot be passing everything.
    EXPECT_TRUE(LoopbackSoap::fitsWsdl(server.last(), wsdl, "Login"));
    EXPECT_FALSE(LoopbackSoap::fitsWsdl(server.last(), wsdl, "Logout")); // another input element
    EXPECT_FALSE(LoopbackSoap::fitsWsdl(server.last(), wsdl, "NoSuchOperation"));
    // the address and version a published WSDL names
    QString address;
    // Starts at the other version, so that Soap11 afterwards proves the function wrote it.
    soap::Version v = soap::Version::Soap12;
    ASSERT_TRUE(soap::wsdlAddress(xml::Document::fromFile(wsdl), "AuthenticationWS", "AuthenticationPort", &address, &v));
    EXPECT_EQ(address, "https://authenticationws.izibiz.com.tr/AuthenticationWS");
    EXPECT_EQ(v, soap::Version::Soap11);
}

namespace {
// Shares its registered name and the TRY_ enumerator with Currency but has other values, so a
// mix-up of the two shows at index 0.
enum class OtherCurrency { EUR, TRY_ };
}

// Values are kept per C++ type, through enumSlot, and not per registered name. Index 0 is
// therefore EUR for one type and TRL for the other.
TEST_F(Soap, EnumerationsOfOneNameInTwoModulesStayApart) {
    soap::Registry& r = soap::Registry::instance();
    r.registerEnum<OtherCurrency>(QStringLiteral("Currency"), {QStringLiteral("EUR"), QStringLiteral("TRY_")});
    EXPECT_EQ(soap::enumText(soap::enumSlot<OtherCurrency>(), 0), "EUR");
    EXPECT_EQ(soap::enumText(soap::enumSlot<Currency>(), 0), "TRL");
    EXPECT_EQ(soap::enumOrdinal(soap::enumSlot<Currency>(), QStringLiteral("USD")), 2);
    // the same one again replaces its own values only
    r.registerEnum<OtherCurrency>(QStringLiteral("Currency"), {QStringLiteral("GBP"), QStringLiteral("TRY_")});
    // Registering again changed EUR to GBP for this type, and the other list still has its own
    // values.
    EXPECT_EQ(soap::enumText(soap::enumSlot<OtherCurrency>(), 0), "GBP");
    EXPECT_EQ(soap::enumText(soap::enumSlot<Currency>(), 1), "TRY");
}
