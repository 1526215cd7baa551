// A registered-user file of 200,000 entries read into the update object by
// the IZIBIZ login component's streaming reader, against the same file read
// by a bare libxml2 text reader into plain structs; in alternating rounds.
// Goal: at most twice the reader's time. Peak memory of both sides, for the
// whole file and a quarter of it: what a side keeps per entry, never the
// file itself.
#include "bench/BenchRounds.h"
#include "edocument/integrators/izibiz/ZtAuth_IZIBIZ.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <libxml/xmlreader.h>
#include <string>

namespace {

// The full size; the memory figures are also taken at a quarter of it, 50,000.
constexpr int kUsers = 200000;

// Writes the file for a count on the first request and returns the same path afterwards, so a call
// made before the timing keeps the writing out of it. The directory is static and lasts until the
// program ends.
QString usersFile(int n) {
    static QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("users%1").arg(n));
    if (QFile::exists(p)) return p;
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><USERS>\n");
    // Every tenth entry is a deletion: i = 20 gets identifier 1000000020 and DELETED Y, i = 21
    // gets N. The two escaped bytes are the UTF-8 form of Ş.
    for (int i = 0; i < n; ++i)
        f.write("<USER><IDENTIFIER>" + QByteArray::number(1000000000 + i) + "</IDENTIFIER><ALIAS>urn:mail:defaultpk" +
                QByteArray::number(i) + "@firma.com.tr</ALIAS><TITLE>Firma " + QByteArray::number(i) +
                " Ticaret A.\xC5\x9E.</TITLE><TYPE>OZEL</TYPE><REGISTER_TIME>2024-05-01T10:20:30</REGISTER_TIME><UNIT>B</UNIT>"
                "<ALIAS_CREATION_TIME>2024-05-02T11:21:31</ALIAS_CREATION_TIME><DELETED>" +
                QByteArray(i % 10 ? "N" : "Y") + "</DELETED></USER>\n");
    f.write("</USERS>\n");
    return p;
}

// Deleted entries are kept in a list of their own, so the two sizes must be added to reach n. The
// cast is unchecked and relies on mtFatura yielding this update type.
size_t readOurs(int n) {
    const auto r = izibiz::ReadGibUsersFile(usersFile(n), izibiz::TMukellefType::mtFatura);
    const auto& u = static_cast<const ZtEF_EInvoiceCustomerListUpdate&>(*r);
    return u.InsertedList.size() + u.DeletedList.size();
}

// Holds six of the eight fields in an entry; TYPE and UNIT are parsed but not kept.
struct PlainUser {
    std::string identifier, alias, title, registerTime, aliasCreation, deleted;
};

// USERS is at depth 0, USER at 1 and the fields at 2, so an element at depth 1 starts a new record
// and the others fill the last one.
size_t readPlain(int n) {
    const QByteArray name = QFile::encodeName(usersFile(n));
    xmlTextReaderPtr rd = xmlReaderForFile(name.constData(), nullptr, XML_PARSE_NONET);
    std::vector<PlainUser> users;
    // Points at the string that the next text node fills. It is reset before emplace_back, which
    // may move the records and leave it dangling. The text is copied, because the reader's buffer
    // lasts only until the next read.
    std::string* into = nullptr;
    while (xmlTextReaderRead(rd) == 1) {
        const int t = xmlTextReaderNodeType(rd);
        if (t == XML_READER_TYPE_ELEMENT) {
            const char* e = reinterpret_cast<const char*>(xmlTextReaderConstLocalName(rd));
            into = nullptr;
            if (xmlTextReaderDepth(rd) == 1) users.emplace_back();
            else if (users.empty()) continue;
            else if (std::strcmp(e, "IDENTIFIER") == 0) into = &users.back().identifier;
            else if (std::strcmp(e, "ALIAS") == 0) into = &users.back().alias;
            else if (std::strcmp(e, "TITLE") == 0) into = &users.back().title;
            else if (std::strcmp(e, "REGISTER_TIME") == 0) into = &users.back().registerTime;
            else if (std::strcmp(e, "ALIAS_CREATION_TIME") == 0) into = &users.back().aliasCreation;
            else if (std::strcmp(e, "DELETED") == 0) into = &users.back().deleted;
        } else if (t == XML_READER_TYPE_TEXT && into) {
            *into = reinterpret_cast<const char*>(xmlTextReaderConstValue(rd));
        } else if (t == XML_READER_TYPE_END_ELEMENT) {
            // Text after a closing tag belongs to no field and must not overwrite the one just
            // filled.
            into = nullptr;
        }
    }
    xmlFreeTextReader(rd);
    return users.size();
}

// Runs before main, so the works are in the map when runMain starts. Each pairs a function that
// makes sure the file exists with the one that reads it. The keys, such as "ours200000" and
// "plain50000", must match those passed to peakOverMb.
const bool registered = [] {
    for (int n : {kUsers, kUsers / 4}) {
        const std::string s = std::to_string(n);
        bench::peakWorks()["ours" + s] = {[n] { usersFile(n); }, [n] { benchmark::DoNotOptimize(readOurs(n)); }};
        bench::peakWorks()["plain" + s] = {[n] { usersFile(n); }, [n] { benchmark::DoNotOptimize(readPlain(n)); }};
    }
    return true;
}();

// The count check comes first: a reader that stopped early would otherwise look fast. It also
// writes the file before the rounds start.
void BM_IzibizUsersFile(benchmark::State& state) {
    if (readOurs(kUsers) != size_t(kUsers) || readPlain(kUsers) != size_t(kUsers)) {
        state.SkipWithError("wrong record count");
        return;
    }
    for (auto _ : state) {
        bench::report(state, "izibiz_users", bench::compare([] { benchmark::DoNotOptimize(readPlain(kUsers)); },
                                                            [] { benchmark::DoNotOptimize(readOurs(kUsers)); }, bench::roundCount(7)));
        const std::string all = std::to_string(kUsers), quarter = std::to_string(kUsers / 4);
        bench::peakOverMb(state, "ours" + all, "plain" + all, kUsers, "user");
        bench::peakOverMb(state, "ours" + quarter, "plain" + quarter, kUsers / 4.0, "user");
    }
}

} // namespace

BENCHMARK(BM_IzibizUsersFile)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) { return bench::runMain(argc, argv); }
