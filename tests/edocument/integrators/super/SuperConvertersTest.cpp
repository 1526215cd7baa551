/*
 * Checks the converters that turn answers of the SUPER services into the program's own envelope,
 * invoice and customer records. Each test fills service objects by hand, calls the converters and
 * compares the results field by field, so no service is contacted. The alias helper builds the
 * entries shared by the customer checks, and LocaleScope changes the default locale while amounts
 * and type names are converted. The expected values also settle what absent, empty or unreadable
 * input gives, which differs between the converters.
 */
#include "edocument/integrators/super/ZtAuth_SUPERU.h"
#include "edocument/integrators/super/ZtEFaturaTypeConverter_SUPERU.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace EFaturaServis_SUPER;

namespace {

// The two dates differ in each part, so a converter that mixed up first creation and alias
// creation would be noticed. Title is derived from the id: alias("222", ...) gets "Unvan 222". The
// caller owns the entry and moves it into an array.
std::unique_ptr<GibUserListServis_SUPER::UserAlias> alias(const QString& id, const QString& name) {
    auto a = std::make_unique<GibUserListServis_SUPER::UserAlias>();
    a->Identifier = id;
    a->Alias = name;
    a->Title = QStringLiteral("Unvan ") + id;
    a->Type_ = QStringLiteral("Ozel");
    a->FirstCreateDate = QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5));
    a->AliasCreateDate = QDateTime(QDate(2021, 6, 7), QTime(8, 9, 10));
    return a;
}

// The locale of a test, put back afterwards.
struct LocaleScope {
    // Takes effect for the whole process, so the object has to stay in scope until the last
    // conversion. At its end the C locale becomes the default, whatever was set before.
    explicit LocaleScope(const QLocale& l) { QLocale::setDefault(l); }
    ~LocaleScope() { QLocale::setDefault(QLocale::c()); }
};

} // namespace

// Numbers 0 and 1 and an absent number count as success, 2 as an error; an empty UUID is an error
// even with 0. Details are appended after " - " without trimming, so " ayrıntı " leaves two blanks
// before the word, while details made of blanks alone add nothing.
TEST(SuperConverters, SendAnswerBecomesAnEnvelopeState) {
    struct Case {
        const char* uuid;
        int statusEnum; // -1: not sent
        const char* details;
        TProcessState result;
        const char* description;
    } cases[] = {
        {"U-1", 1, nullptr, TProcessState::Successful, "Kabul"},
        {"U-1", 0, nullptr, TProcessState::Successful, "Kabul"},
        {"U-1", -1, nullptr, TProcessState::Successful, "Kabul"},
        {"U-1", 2, nullptr, TProcessState::Error, "Kabul"},
        {"", 0, nullptr, TProcessState::Error, "Kabul"},
        {"U-1", 1, " ayrıntı ", TProcessState::Successful, "Kabul -  ayrıntı "},
        {"U-1", 1, "   ", TProcessState::Successful, "Kabul"},
    };
    for (const Case& c : cases) {
        SendInvoiceResponse a;
        a.InvoiceUUID = QString::fromUtf8(c.uuid);
        a.InvoiceId = QStringLiteral("ABC2024000000001");
        a.StatusDescription = QStringLiteral("Kabul");
        a.Status = QStringLiteral("Accepted"); // not read: the number tells
        // Below zero the member is left unset instead of being set to -1, which is how the third
        // row checks an absent number.
        if (c.statusEnum >= 0) a.StatusEnumValue = qint64(c.statusEnum);
        if (c.details) a.StatusDetails = QString::fromUtf8(c.details);
        const auto e = SendInvoiceResponseToEnvelopeState(a);
        EXPECT_EQ(e->ServiceResult, c.result) << c.uuid << c.statusEnum;
        EXPECT_EQ(e->ErrorCode, 0);
        EXPECT_EQ(e->ServiceResultDescription, QString::fromUtf8(c.description));
        // Stops the test before Invoices[0] is read from an empty list. The envelope holds exactly
        // one invoice; result and text are repeated on it, while its own StatusDescription stays
        // empty.
        ASSERT_EQ(e->Invoices.size(), 1u);
        EXPECT_EQ(e->Invoices[0]->ServiceResult, c.result);
        EXPECT_EQ(e->Invoices[0]->ServiceResultDescription, QString::fromUtf8(c.description));
        EXPECT_EQ(e->Invoices[0]->UUID, QString::fromUtf8(c.uuid));
        EXPECT_EQ(e->Invoices[0]->InvoiceId, "ABC2024000000001");
        EXPECT_TRUE(e->Invoices[0]->StatusDescription.isEmpty());
    }
}

TEST(SuperConverters, InvoiceInfoDaysTimesAmountsAndTypes) {
    const LocaleScope tr(QLocale(QLocale::Turkish, QLocale::Turkey)); // "," separates decimals here
    struct Case {
        const char* documentType;
        const char* payable;
        const char* expectedType;
        double expectedPayable;
    } cases[] = {
        {"SATIŞ", "1234.50", "SATIS", 1234.5},
        {"İade", "12", "IADE", 12},
        {"tevkifat", "bozuk", "TEVKIFAT", 0},
    };
    for (const Case& c : cases) {
        InvoiceInfoDTO d;
        d.InvoiceUUID = QStringLiteral("G");
        d.DocumentId = QStringLiteral("ABC1");
        d.SupplierId = QStringLiteral("1234567890");
        d.SupplierTitle = QStringLiteral("Satıcı");
        d.IssueDate = QDateTime(QDate(2024, 3, 2), QTime(14, 30));
        d.IssueTime = QDateTime(QDate(2024, 1, 1), QTime(9, 15, 20));
        d.PayableAmount = soap::Decimal{QString::fromUtf8(c.payable)};
        d.TaxTotal = soap::Decimal{QStringLiteral("18.75")};
        d.DocumentType = QString::fromUtf8(c.documentType);
        d.ProfileId = QStringLiteral("TICARIFATURA");
        d.Status = QStringLiteral("1300");
        d.StatusDescription = QStringLiteral("Tamam");
        d.CreateAt = QDateTime(QDate(2024, 3, 3), QTime(1, 2, 3));
        d.DocumentCurrencyCode = QStringLiteral("TRY");
        const auto i = InvoiceInfoDTOToInvoiceInfo(d);
        // The day comes from IssueDate with its 14:30 dropped, the time of day from IssueTime with
        // its own date dropped.
        EXPECT_EQ(i->Issuedate, QDateTime(QDate(2024, 3, 2), QTime(0, 0)));
        EXPECT_EQ(i->Issuetime, QTime(9, 15, 20));
        EXPECT_DOUBLE_EQ(i->Payableamount, c.expectedPayable) << c.payable;
        EXPECT_DOUBLE_EQ(i->TaxTotalAmount, 18.75);
        EXPECT_EQ(i->Invoicetypecode, QString::fromUtf8(c.expectedType));
        // The status text "1300" is not carried over as the code; 9987 is expected instead.
        EXPECT_EQ(i->StatusCode, 9987);
        EXPECT_EQ(i->UUID, "G");
        EXPECT_EQ(i->InvoiceId, "ABC1");
        EXPECT_EQ(i->Sendertaxid, "1234567890");
        EXPECT_EQ(i->Partyname, "Satıcı");
        EXPECT_EQ(i->Profileid, "TICARIFATURA");
        EXPECT_EQ(i->ServiceResultDescription, "Tamam");
        EXPECT_EQ(i->StatusDescription, "Tamam");
        EXPECT_EQ(i->Createdate, QDateTime(QDate(2024, 3, 3), QTime(1, 2, 3)));
        EXPECT_EQ(i->DocumentCurrency, "TRY");
        EXPECT_FALSE(i->PaymentDueDate.isValid());
    }
    // absent elements give zeros
    const auto empty = InvoiceInfoDTOToInvoiceInfo(InvoiceInfoDTO());
    EXPECT_FALSE(empty->Issuedate.isValid());
    EXPECT_FALSE(empty->Issuetime.isValid());
    EXPECT_EQ(empty->Payableamount, 0);
}

TEST(SuperConverters, PacksAndEArchiveInvoices) {
    TInvoiceInfoDTOArray three;
    for (const char* g : {"A", "B", "C"}) {
        three.push_back(std::make_unique<InvoiceInfoDTO>());
        three.back()->InvoiceUUID = QString::fromLatin1(g);
    }
    const auto pack = InvoiceInfoDTOsToInvoicePack(three);
    ASSERT_EQ(pack->Invoices.size(), 3u);
    EXPECT_EQ(pack->Invoices[2]->UUID, "C");
    // An empty list is a success here, unlike in the alias list converters, which report an error
    // for it.
    const auto none = InvoiceInfoDTOsToInvoicePack({});
    EXPECT_EQ(none->ServiceResult, TProcessState::Successful);
    EXPECT_TRUE(none->Invoices.empty());

    EArsivServis_SUPER::EarchiveInvoiceDTO e;
    e.InvoiceUUID = QStringLiteral("EA");
    e.DocumentId = QStringLiteral("EAR2024");
    e.SupplierTitle = QStringLiteral("Biz");
    e.PayableAmount = soap::Decimal{QStringLiteral("10.5")};
    e.Status = EArsivServis_SUPER::EArchiveStatus::ReportCreated;
    e.StatusDescription = QStringLiteral("Raporlandı");
    const auto i = EarchiveInvoiceDTOToInvoiceInfo(e);
    EXPECT_EQ(i->UUID, "EA");
    EXPECT_EQ(i->InvoiceId, "EAR2024");
    EXPECT_EQ(i->Partyname, "Biz");
    EXPECT_DOUBLE_EQ(i->Payableamount, 10.5);
    EXPECT_EQ(i->StatusDescription, "Raporlandı");
    EXPECT_EQ(i->StatusCode, 0); // the sender reads the state itself
    EXPECT_TRUE(i->Invoicetypecode.isEmpty());
}

TEST(SuperConverters, AliasesForInvoicesAndDespatches) {
    TUserAliasArray two;
    two.push_back(alias("111", "urn:mail:a"));
    two.push_back(alias("222", "urn:mail:b"));
    const auto inv = UserAliasesToInvoiceCustomerList(two);
    const auto desp = UserAliasesToDespatchCustomerList(two);
    for (const auto* l : {static_cast<const ZtEF_CustomerListOf<ZtEF_EInvoiceCustomer>*>(inv.get())}) {
        EXPECT_EQ(l->ServiceResult, TProcessState::Successful);
        ASSERT_EQ(l->CustomerInfoList.size(), 2u);
        const ZtEF_EInvoiceCustomer& c = *l->CustomerInfoList[1];
        EXPECT_EQ(c.TaxIdOrPersonalId, "222");
        EXPECT_EQ(c.Alias, "urn:mail:b");
        EXPECT_EQ(c.Name_, "Unvan 222");
        EXPECT_EQ(c.Type_, "Ozel");
        // One source date, AliasCreateDate, fills both RegisterTime and AliasCreateDate;
        // FirstCreateDate goes to FirstCreationTime.
        EXPECT_EQ(c.RegisterTime, QDateTime(QDate(2021, 6, 7), QTime(8, 9, 10)));
        EXPECT_EQ(c.AliasCreateDate, QDateTime(QDate(2021, 6, 7), QTime(8, 9, 10)));
        EXPECT_EQ(c.FirstCreationTime, QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
        EXPECT_TRUE(c.IsExist);
    }
    ASSERT_EQ(desp->CustomerInfoList.size(), 2u);
    EXPECT_EQ(desp->CustomerInfoList[0]->Alias, "urn:mail:a");
    EXPECT_EQ(UserAliasesToDespatchCustomers(two).size(), 2u);

    // Kind 0 takes the invoice converter, 1 the despatch one. An empty alias list gives Error with
    // the count 0 at the head of the text, where two aliases gave Successful.
    for (int kind = 0; kind < 2; ++kind) {
        const TUserAliasArray empty;
        const TProcessState s = kind ? UserAliasesToDespatchCustomerList(empty)->ServiceResult
                                     : UserAliasesToInvoiceCustomerList(empty)->ServiceResult;
        const QString d = kind ? UserAliasesToDespatchCustomerList(empty)->ServiceResultDescription
                               : UserAliasesToInvoiceCustomerList(empty)->ServiceResultDescription;
        EXPECT_EQ(s, TProcessState::Error);
        EXPECT_EQ(d, "0 Adet Posta Etkiketi Alındı");
    }

    // a deleted entry still exists as a customer: the list it goes to tells
    GibUserListServis_SUPER::ChangedUserAlias ch;
    ch.ChangeType = GibUserListServis_SUPER::DocumentModelChangeType::Delete;
    ch.Identifier = QStringLiteral("333");
    ch.Alias = QStringLiteral("urn:mail:c");
    ch.Title = QStringLiteral("Üç");
    ch.AliasCreateDate = QDateTime(QDate(2022, 2, 2), QTime(2, 2));
    ch.AliasDeleteDate = QDateTime(QDate(2023, 3, 3), QTime(3, 3));
    ch.IsDeleted = true;
    // Both results are held as base pointers, so one set of checks serves the two types. Neither
    // IsDeleted nor AliasDeleteDate clears IsExist, and FirstCreationTime stays invalid.
    for (const auto& c : {std::unique_ptr<ZtEF_EInvoiceCustomer>(ChangedUserAliasToInvoiceCustomer(ch)),
                          std::unique_ptr<ZtEF_EInvoiceCustomer>(ChangedUserAliasToDespatchCustomer(ch))}) {
        EXPECT_EQ(c->TaxIdOrPersonalId, "333");
        EXPECT_EQ(c->Name_, "Üç");
        EXPECT_EQ(c->RegisterTime, QDateTime(QDate(2022, 2, 2), QTime(2, 2)));
        EXPECT_FALSE(c->FirstCreationTime.isValid());
        EXPECT_TRUE(c->IsExist);
    }
    // The base pointers above hide the real type, so it is checked apart. The temporary owner
    // lives to the end of the full expression, which keeps get() valid for the cast.
    EXPECT_NE(dynamic_cast<ZtEI_EDespatchCustomer*>(ChangedUserAliasToDespatchCustomer(ch).get()), nullptr);
}
