#pragma once
// The IZIBIZ adapter of a component of its own against three loopback
// services (e-invoice, authentication, e-archive) reached in WSDL mode
// through the three override files, in a program folder of the test's own.
#include "edocument/integrators/common/ZtEFaturaU.h"
#include "edocument/integrators/izibiz/ZtEFatura_IZIBIZ.h"
#include "platform/ProgramFolder.h"
#include "tests/support/LoopbackSoap.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace izitest {

inline const QByteArray kWsdlNs = "http://schemas.i2i.com/ei/wsdl";
inline const QByteArray kArsivNs = "http://schemas.i2i.com/ei/wsdl/archive";

// The component: what its adapters report.
class Comp : public TZtEFatura {
public:
    struct Event {
        TEventType type;
        TProcessState state;
    };
    std::vector<Event> events;
    void ProcessEvents(TEventType e, TProcessState s, ZtEF_Result*) override { events.push_back({e, s}); }
};

// A body element of the service namespace (archive: its own) with the content.
testdb::LoopbackSoap::Answer Body(const QByteArray& element, const QByteArray& inner, const QByteArray& ns = kWsdlNs);
QByteArray ErrorType(int code, const QByteArray& text);
QByteArray ReturnCode(int code);
// A fault with a RequestFault detail of the e-invoice shape.
testdb::LoopbackSoap::Answer Fault(int code, const QByteArray& text);
// A file's bytes, none when it cannot be read.
QByteArray ReadAll(const QString& Path);
// The published service description of izibiz-prod.
QString ProdWsdl(const char* file);
// The local names of an element's child elements; none may carry a namespace.
QStringList ChildNames(const xml::Node& n);

class Izibiz : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    QString prg() const { return platform::programFolder(); }
    QString temp() const;
    // Login answers in order (the last repeats); an empty id answers none.
    void Logins(const QList<QByteArray>& sessions);
    // The answers of an operation from now on, in order; the last repeats.
    void Script(const QByteArray& path, const QByteArray& operation, const QList<testdb::LoopbackSoap::Answer>& answers);
    void Script(const QByteArray& path, const QByteArray& operation, const testdb::LoopbackSoap::Answer& answer) {
        Script(path, operation, QList<testdb::LoopbackSoap::Answer>{answer});
    }
    QList<testdb::LoopbackSoap::Request> On(const QByteArray& path, const QString& bodyElement) const;
    QStringList X(const testdb::LoopbackSoap::Request& r, const QString& expr) const;

    QTemporaryDir home;
    testdb::LoopbackSoap server;
    std::unique_ptr<Comp> comp;
    TZtEFatura_IZIBIZ* a = nullptr;
    QString wsdlDir;
};

} // namespace izitest
