#include "core/util/ZipArsiv.h"
#include "edocument/integrators/common/ZtEFaturaU.h"
#include "edocument/integrators/common/ZtEGenelU.h"
#include "tests/support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A stand-in adapter: answers sends with a new state and reports it.
class StandIn : public TZtEFaturaAdapter {
public:
    using TZtEFaturaAdapter::TZtEFaturaAdapter;
    // Error, because a fresh result such as ZtEF_InvoiceInfo starts as Successful and a state that
    // was never passed on could go unnoticed.
    TProcessState answer = TProcessState::Error;
    // Only SendInvoice does any work here; the other overrides return false, zero or null, or do
    // nothing.
    bool GetActive() override { return false; }
    bool Connect(bool) override { return false; }
    void DisConnect() override {}
    bool CheckCustomer(const QString&, std::unique_ptr<ZtEF_EInvoiceCustomerList>&) override { return false; }
    bool CheckCustomerB(const QString&) override { return false; }
    std::unique_ptr<ZtEF_EInvoiceCustomerList> GetCustomerList(const QDate&) override { return nullptr; }
    std::unique_ptr<ZtEF_EInvoiceCustomerListUpdate> GetCustomerList2(const QDate&, const QDate&) override { return nullptr; }
    std::unique_ptr<ZtEF_EnvelopeState> SendInvoice(ZtEF_SenderType&) override {
        auto r = std::make_unique<ZtEF_EnvelopeState>();
        r->ServiceResult = answer;
        // The event gets a plain pointer while r still owns the object, and the same object is
        // then returned, so the caller can compare the addresses.
        ProcessEvents(ET_SendInvoice, r->ServiceResult, r.get());
        return r;
    }
    std::unique_ptr<ZtEF_EArchiveState> SendEArchive(ZtEF_SenderType&) override { return nullptr; }
    std::unique_ptr<ZtEF_InvoiceState> CheckInvoiceState(const QString&) override { return nullptr; }
    std::unique_ptr<ZtEF_EArchiveInvoiceState> CheckEArchiveState(const QString&) override { return nullptr; }
    bool CheckUserInfo() override { return false; }
    std::unique_ptr<ZtEF_InvoicePack> GetAvaliableInvoice() override { return nullptr; }
    int GetAvaliableInvoiceCount() override { return 0; }
    std::unique_ptr<ZtEF_InvoiceInfo> GetInvoice(bool, const QString&) override { return nullptr; }
    std::unique_ptr<ZtEF_InvoiceInfo> GetInvoicePDF(const QString&, const QString&, bool, TIslemYonu) override { return nullptr; }
    void GetInvoiceXML(const QString&, const QString&) override {}
    void GetInvoiceUBL(const QString&, const QString&) override {}
    bool AcceptInvoice(const QString&) override { return false; }
    bool RejectInvoice(const QString&, const QString&) override { return false; }
    void InvoiceToArchive(const QString&) override {}
};

// The program's component: records what reached it.
class Recording : public TZtEFatura {
public:
    struct Seen {
        TEventType event;
        TProcessState state;
        // Borrowed: the caller of the send owns the result, so the pointer is good only as long as
        // that result is kept.
        ZtEF_Result* object;
    };
    QList<Seen> seen;
    void ProcessEvents(TEventType e, TProcessState s, ZtEF_Result* r) override {
        // The base handling runs first, then the event is recorded.
        TZtEFatura::ProcessEvents(e, s, r);
        seen.append({e, s, r});
    }
};

class Component : public ::testing::Test {
protected:
    // The maker is static and may refer to a finished test's variables, so it is emptied after
    // each test.
    void TearDown() override { TZtEFatura::SetAdapterMakerForTests({}); }
};

} // namespace

TEST_F(Component, StartsWithoutAdapterAndNoneOrUnlandedTypesMakeNone) {
    TZtEFatura c;
    EXPECT_EQ(c.IntegratorType(), IT_None);
    EXPECT_EQ(c.Integrator, nullptr);
    c.SetIntegratorType(IT_None);
    EXPECT_EQ(c.Integrator, nullptr);
    EXPECT_TRUE(c.findChildren<QObject*>().isEmpty());
    // no adapter of this type: the interface stays empty
    const auto unknown = TEF_IntegratorType(99);
    // The type is remembered although no adapter comes of it, so a set type does not guarantee a
    // usable Integrator.
    c.SetIntegratorType(unknown);
    EXPECT_EQ(c.IntegratorType(), unknown);
    EXPECT_EQ(c.Integrator, nullptr);
}

TEST_F(Component, SendsReachTheDerivedComponentWithTheReturnedObject) {
    // QPointers turn null when their object is deleted, which lets the end of the test see who was
    // freed. Declared before the component, the list also outlives it.
    QList<QPointer<StandIn>> made;
    TZtEFatura::SetAdapterMakerForTests([&](TEF_IntegratorType, TZtEFatura&) {
        auto* a = new StandIn;
        made << a;
        return a;
    });
    auto c = std::make_unique<Recording>();
    c->SetIntegratorType(IT_EDM);
    ASSERT_NE(c->Integrator, nullptr);
    ZtEF_SenderType req;
    // The result is held until the checks are over, since the recorded pointer refers to it.
    const std::unique_ptr<ZtEF_EnvelopeState> r = c->Integrator->SendInvoice(req);
    ASSERT_EQ(c->seen.size(), 1);
    EXPECT_EQ(c->seen[0].event, ET_SendInvoice);
    EXPECT_EQ(c->seen[0].state, TProcessState::Error);
    EXPECT_EQ(c->seen[0].object, r.get());
    // a second type: a further adapter; IT_None keeps it
    c->SetIntegratorType(IT_DTP);
    IZtEFATURA* second = c->Integrator;
    // Going back to IT_None makes no adapter and removes none: the count below stays at two.
    c->SetIntegratorType(IT_None);
    EXPECT_EQ(c->Integrator, second);
    ASSERT_EQ(made.size(), 2);
    // Destroying the component has to free both adapters, though Integrator pointed only to the
    // second.
    c.reset();
    EXPECT_TRUE(made[0].isNull()); // the replaced one is freed with the component too
    EXPECT_TRUE(made[1].isNull());
}

TEST(SenderType, UblTextDerivesBytesBase64ZipAndFileCopy) {
    // The 300 extra letters make the base64 text far longer than the usual 76 characters a line,
    // so the check for line breaks has something to find.
    const QString text = QString::fromUtf8("<Invoice>Çiğ şüphe İı</Invoice>") + QString(300, QLatin1Char('x'));
    ZtEF_SenderType s;
    s.SetUBLXML(text);
    EXPECT_EQ(s.UBLXMLByteValue, text.toUtf8());
    EXPECT_EQ(s.UBLXMLBASE64, QString::fromLatin1(text.toUtf8().toBase64()));
    EXPECT_FALSE(s.UBLXMLBASE64.contains(QLatin1Char('\n')));
    // "<Invoice>" takes bytes 0 to 8, so the first letter of the content starts at byte 9.
    EXPECT_EQ(QByteArray::fromBase64(s.UBLXMLBASE64.toLatin1()).mid(9, 2), QByteArray("\xC3\x87")); // Ç in two bytes
    QFile f(GetETempFolder() + QStringLiteral("EStateUbl.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray file = f.readAll();
    // The file copy has a byte order mark in front and a CR LF at the end; UBLXMLByteValue has
    // neither.
    EXPECT_EQ(file, "\xEF\xBB\xBF" + text.toUtf8() + "\r\n");
    // the zip holds that file under its bare name
    QTemporaryDir dir;
    const QString zip = dir.filePath("u.zip");
    QFile z(zip);
    ASSERT_TRUE(z.open(QIODevice::WriteOnly));
    z.write(s.UBLXMLZipByteValue);
    // Closed before reading, so that buffered bytes reach the disk and the archive is whole.
    z.close();
    EXPECT_EQ(ziparsiv::entryNames(zip), QStringList{"EStateUbl.xml"});
    ASSERT_EQ(ziparsiv::extract(zip, dir.filePath("out")), 0);
    QFile back(dir.filePath("out/EStateUbl.xml"));
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), file);
    EXPECT_EQ(s.UBLMD5(), s.UBLMD5().toUpper());
    EXPECT_EQ(s.UBLMD5().size(), 32);
    // lines of any break come out with CR LF
    s.SetUBLXML(QStringLiteral("a\nb\r\nc\r"));
    QFile f2(GetETempFolder() + QStringLiteral("EStateUbl.xml"));
    ASSERT_TRUE(f2.open(QIODevice::ReadOnly));
    // The literal is split after \xBF because a hex escape would otherwise take the following a as
    // another digit.
    EXPECT_EQ(f2.readAll(), "\xEF\xBB\xBF" "a\r\nb\r\nc\r\n");
}

TEST(SenderType, MobileNumberIsNormalised) {
    // Blanks, a leading 0 or +90 all lead to 90 and ten digits: 532 123 45 67 becomes
    // 905321234567. A number too short for that stays as it is, and blanks alone become empty.
    const std::pair<const char*, const char*> cases[] = {
        {"532 123 45 67", "905321234567"}, {"05321234567", "905321234567"}, {"+905321234567", "905321234567"},
        {"12345", "12345"},                {"   ", ""},                     {"", ""},
    };
    // One object serves all the cases, so each call must replace the number set before it.
    ZtEF_SenderType s;
    for (const auto& [in, out] : cases) {
        s.SetMobil(QString::fromLatin1(in));
        EXPECT_EQ(s.Mobil(), QString::fromLatin1(out)) << in;
    }
    EXPECT_FALSE(s.InternetSatis);
    ASSERT_TRUE(s.InternetSatisDetay);
    EXPECT_EQ(s.GonderimTipi, 0);
}

TEST(Results, ListsFreeTheirEntries) {
    // Static because a local class cannot use the function's ordinary local variables.
    static int freed = 0;
    struct Counted : ZtEF_InvoiceState {
        ~Counted() override { ++freed; }
    };
    {
        auto r = std::make_unique<ZtEF_EnvelopeState>();
        r->Invoices.push_back(std::make_unique<Counted>());
        r->Invoices.push_back(std::make_unique<Counted>());
        // Ownership moves to a pointer of the base type, so both entries are freed only if the
        // base destructor is virtual.
        std::unique_ptr<ZtEF_Result> base = std::move(r); // freed through the common base
    }
    EXPECT_EQ(freed, 2);
    { ZtEF_EnvelopeState empty; }
    // An empty list frees nothing, so the count stays at two.
    EXPECT_EQ(freed, 2);
    const ZtEF_InvoiceInfo i;
    EXPECT_EQ(i.ServiceResult, TProcessState::Successful);
    EXPECT_TRUE(i.Issuedate.isNull());
    EXPECT_TRUE(i.Issuetime.isNull());
}
