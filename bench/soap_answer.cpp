// A SOAP answer of 100,000 registered users read into message objects by the
// SOAP runtime, against the same file read by a bare libxml2 text reader into
// plain structs; in alternating rounds. Goal: at most twice the reader's time.
#include "bench/BenchRounds.h"
#include "platform/soap/Client.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <libxml/xmlreader.h>
#include <string>

namespace {

constexpr int kUsers = 100000;

// The mapping ties each member to an element name, and these names must match the ones answerFile
// writes. The register time and the unit are converted from text to typed values as they are read.
struct User : soap::Remotable {
    QString identifier, alias, title, type;
    soap::Opt<QDateTime> registerTime;
    int unit = 0;
    SOAP_TYPE(User, soap::Remotable, soap::m(&User::identifier, "IDENTIFIER"), soap::m(&User::alias, "ALIAS"),
              soap::m(&User::title, "TITLE"), soap::m(&User::type, "TYPE"), soap::m(&User::registerTime, "REGISTER_TIME"),
              soap::m(&User::unit, "UNIT"))
};
// Repeated lets USER occur many times, each occurrence becoming its own object owned by the
// vector.
struct UserListResponse : soap::Remotable {
    std::vector<std::unique_ptr<User>> users;
    SOAP_TYPE(UserListResponse, soap::Remotable, soap::m(&UserListResponse::users, "USER", soap::Repeated))
};

// The plain side: what a hand-written reader keeps.
struct PlainUser {
    // The time stays text here, while User turns it into a QDateTime, so that conversion weighs on
    // the SOAP side alone.
    std::string identifier, alias, title, type, registerTime;
    int unit = 0;
};

// The initializer of the static runs once, so the types are registered a single time however often
// port is called.
const soap::Port& port() {
    static const soap::Port& p = [] () -> const soap::Port& {
        soap::Registry& r = soap::Registry::instance();
        r.registerNamespace("bench.ns", "urn:bench");
        r.registerClass<User>("bench.ns", "USER");
        r.registerClass<UserListResponse>("bench.ns", "GetUserListResponse", true);
        soap::Operation op;
        op.name = "GetUserList";
        // Links the operation to the class of its answer; the cast in readOurs depends on it.
        op.response = &UserListResponse::staticType();
        soap::Port p;
        p.name = "BenchPort";
        p.nsRole = "bench.ns";
        p.operations = {op};
        // Returns the reference handed back by the registry, as the local Port ends with the
        // lambda.
        return r.registerPort(p);
    }();
    return p;
}

// The answer is written on the first call and only its path is returned later. The directory is
// declared before the path because the initializer of the path uses it.
QString answerFile() {
    static QTemporaryDir dir;
    static const QString path = [] {
        QByteArray b = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                       "<soap:Body><ns:GetUserListResponse xmlns:ns=\"urn:bench\">";
        // The unit repeats every 50 records, so record 57 has identifier 1000000057 and unit 7.
        for (int i = 0; i < kUsers; ++i)
            b += "<USER><IDENTIFIER>" + QByteArray::number(1000000000 + i) + "</IDENTIFIER><ALIAS>urn:mail:defaultpk" +
                 QByteArray::number(i) + "@firma.com.tr</ALIAS><TITLE>Firma " + QByteArray::number(i) +
                 " Ticaret A.\xC5\x9E.</TITLE><TYPE>OZEL</TYPE><REGISTER_TIME>2024-05-01T10:20:30.123+03:00</REGISTER_TIME><UNIT>" +
                 QByteArray::number(i % 50) + "</UNIT></USER>\n";
        b += "</ns:GetUserListResponse></soap:Body></soap:Envelope>";
        const QString p = dir.filePath("answer.xml");
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        // The file is flushed and closed when f goes out of scope at the return, before a reader
        // opens it.
        f.write(b);
        return p;
    }();
    return path;
}

// Both sides read the file again on each call, so this cost is the same in both times.
QByteArray readFile() {
    QFile f(answerFile());
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

size_t readOurs() {
    soap::Client c(port());
    const QByteArray b = readFile();
    soap::Reply r = c.readResponse(*port().operation("GetUserList"), b, 200);
    return static_cast<UserListResponse&>(*r.object).users.size();
}

// A small state machine: an element's start chooses where its text goes, the text node fills that
// place, and the end clears it.
size_t readPlain() {
    const QByteArray b = readFile();
    // The buffer has to stay alive until the reader is freed, as the reader works on its memory.
    xmlTextReaderPtr rd = xmlReaderForMemory(b.constData(), int(b.size()), nullptr, nullptr, XML_PARSE_NONET);
    std::vector<PlainUser> users;
    std::string* into = nullptr;
    bool unit = false;
    // The result is 1 for each node, 0 at the end and negative on an error. An error thus ends the
    // loop early and shows up as a low user count.
    while (xmlTextReaderRead(rd) == 1) {
        const int t = xmlTextReaderNodeType(rd);
        if (t == XML_READER_TYPE_ELEMENT) {
            const char* n = reinterpret_cast<const char*>(xmlTextReaderConstLocalName(rd));
            // Cleared before a user is added, because growing the vector may move the earlier
            // records and leave the pointer dangling.
            into = nullptr;
            unit = false;
            // The envelope, body and response elements arrive while the vector is still empty and
            // are passed over by the next test.
            if (std::strcmp(n, "USER") == 0) users.emplace_back();
            else if (users.empty()) continue;
            else if (std::strcmp(n, "IDENTIFIER") == 0) into = &users.back().identifier;
            else if (std::strcmp(n, "ALIAS") == 0) into = &users.back().alias;
            else if (std::strcmp(n, "TITLE") == 0) into = &users.back().title;
            else if (std::strcmp(n, "TYPE") == 0) into = &users.back().type;
            else if (std::strcmp(n, "REGISTER_TIME") == 0) into = &users.back().registerTime;
            else if (std::strcmp(n, "UNIT") == 0) unit = true;
        } else if (t == XML_READER_TYPE_TEXT) {
            const char* v = reinterpret_cast<const char*>(xmlTextReaderConstValue(rd));
            if (into) *into = v;
            else if (unit) users.back().unit = std::atoi(v);
        } else if (t == XML_READER_TYPE_END_ELEMENT) {
            // Without this, text between the elements could overwrite the field that was read
            // last.
            into = nullptr;
            unit = false;
        }
    }
    xmlFreeTextReader(rd);
    return users.size();
}

void BM_UserListAnswer(benchmark::State& state) {
    // Besides comparing the counts, this first pass creates the file and registers the types, so
    // neither falls into the timed rounds.
    if (readOurs() != size_t(kUsers) || readPlain() != size_t(kUsers)) {
        state.SkipWithError("wrong record count");
        return;
    }
    for (auto _ : state)
        bench::report(state, "soap_answer", bench::compare([] { benchmark::DoNotOptimize(readPlain()); },
                                                           [] { benchmark::DoNotOptimize(readOurs()); }, bench::roundCount(7)));
}

} // namespace

BENCHMARK(BM_UserListAnswer)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) { return bench::runMain(argc, argv); }
