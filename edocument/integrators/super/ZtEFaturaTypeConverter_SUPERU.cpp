/*
 * Maps the records of the SUPER services field by field to the common result types. Optional
 * fields pass through small helpers that replace a missing value with an empty text, zero or a
 * null date, so the converters need no checks of their own. The registered-user functions for
 * e-invoice and e-despatch are thin instances of the same three templates, so a change in a
 * template reaches both. Nothing here calls a server or keeps state.
 */
#include "edocument/integrators/super/ZtEFaturaTypeConverter_SUPERU.h"

#include "edocument/integrators/common/ZtEGenelU.h"

namespace {

QString text(const soap::Opt<QString>& v) { return v.value_or(QString()); }

// The decimal arrives as text and becomes a double here; an unset value counts as 0.
double amount(const soap::Opt<soap::Decimal>& v) { return v.isSet() ? DotTextToFloat(v->text, 0) : 0; }

// The whole days of a date-time: midnight of its day.
QDateTime dayOf(const soap::Opt<QDateTime>& v) {
    // 2024-03-05 14:30 becomes 2024-03-05 00:00, built as local time from the date part alone. An
    // unset or invalid value gives a null QDateTime.
    return v.isSet() && v->isValid() ? QDateTime(v->date(), QTime(0, 0)) : QDateTime();
}

// Counterpart of dayOf: keeps the clock time and drops the day. An unset or invalid value gives a
// null QTime, which is not the same as midnight.
QTime timeOf(const soap::Opt<QDateTime>& v) { return v.isSet() && v->isValid() ? v->time() : QTime(); }

// Identifier, alias, type, title and dates of one alias (plain or changed).
template <class Customer, class Alias>
std::unique_ptr<Customer> aliasToCustomer(const Alias& A) {
    // Plain and changed aliases share no base type here; the template relies on both having
    // members of the same names. RegisterTime and AliasCreateDate are both filled from the alias
    // date, FirstCreationTime from the date of first creation.
    auto c = std::make_unique<Customer>();
    c->TaxIdOrPersonalId = text(A.Identifier);
    c->Alias = text(A.Alias);
    c->Type_ = text(A.Type_);
    c->Name_ = text(A.Title);
    c->RegisterTime = XSDateTimeOrZero(A.AliasCreateDate);
    c->AliasCreateDate = XSDateTimeOrZero(A.AliasCreateDate);
    c->FirstCreationTime = XSDateTimeOrZero(A.FirstCreateDate);
    c->IsExist = true;
    return c;
}

template <class Customer>
std::vector<std::unique_ptr<Customer>> aliasesToCustomers(const TUserAliasArray& A) {
    std::vector<std::unique_ptr<Customer>> out;
    out.reserve(A.size());
    // Keeps the order of the input. Entries are dereferenced unchecked, so the array must not hold
    // null pointers.
    for (const auto& a : A) out.push_back(aliasToCustomer<Customer>(*a));
    return out;
}

template <class Customer>
std::unique_ptr<ZtEF_CustomerListOf<Customer>> aliasesToList(const TUserAliasArray& A) {
    auto l = std::make_unique<ZtEF_CustomerListOf<Customer>>();
    l->CustomerInfoList = aliasesToCustomers<Customer>(A);
    // With at least one alias ServiceResult keeps the value it was constructed with; only the
    // empty list sets it.
    if (l->CustomerInfoList.empty()) {
        l->ServiceResult = TProcessState::Error;
        l->ServiceResultDescription = QStringLiteral("0 Adet Posta Etkiketi Alındı");
    }
    return l;
}

} // namespace

std::unique_ptr<ZtEF_EInvoiceCustomer> UserAliasToInvoiceCustomer(const GibUserListServis_SUPER::UserAlias& A) {
    return aliasToCustomer<ZtEF_EInvoiceCustomer>(A);
}

std::unique_ptr<ZtEF_EInvoiceCustomer> ChangedUserAliasToInvoiceCustomer(const GibUserListServis_SUPER::ChangedUserAlias& A) {
    return aliasToCustomer<ZtEF_EInvoiceCustomer>(A);
}

std::vector<std::unique_ptr<ZtEF_EInvoiceCustomer>> UserAliasesToInvoiceCustomers(const TUserAliasArray& A) {
    return aliasesToCustomers<ZtEF_EInvoiceCustomer>(A);
}

std::unique_ptr<ZtEF_EInvoiceCustomerList> UserAliasesToInvoiceCustomerList(const TUserAliasArray& A) {
    return aliasesToList<ZtEF_EInvoiceCustomer>(A);
}

std::unique_ptr<ZtEF_EnvelopeState> SendInvoiceResponseToEnvelopeState(const EFaturaServis_SUPER::SendInvoiceResponse& A) {
    auto e = std::make_unique<ZtEF_EnvelopeState>();
    e->ServiceResult = TProcessState::Successful;
    e->ServiceResultDescription = text(A.StatusDescription);
    if (!text(A.StatusDetails).trimmed().isEmpty()) e->ServiceResultDescription += QStringLiteral(" - ") + text(A.StatusDetails);
    // A missing status counts as 0, and 0 and 1 are the accepted values. With a UUID, status 1 or
    // no status is a success and status 2 an error; without a UUID even status 0 is an error.
    const qint64 status = A.StatusEnumValue.value_or(0);
    if (text(A.InvoiceUUID).isEmpty() || (status != 0 && status != 1)) {
        e->ServiceResult = TProcessState::Error;
        e->ErrorCode = 0;
    }
    // The envelope carries one invoice state also after an error, so the caller can read the
    // outcome at either level. It is filled last because it copies the result, text and error code
    // settled above.
    auto s = std::make_unique<ZtEF_InvoiceState>();
    s->ServiceResult = e->ServiceResult;
    s->ServiceResultDescription = e->ServiceResultDescription;
    s->UUID = text(A.InvoiceUUID);
    s->InvoiceId = text(A.InvoiceId);
    s->ErrorCode = e->ErrorCode;
    e->Invoices.push_back(std::move(s));
    return e;
}

std::unique_ptr<ZtEF_InvoiceInfo> InvoiceInfoDTOToInvoiceInfo(const EFaturaServis_SUPER::InvoiceInfoDTO& A) {
    auto i = std::make_unique<ZtEF_InvoiceInfo>();
    i->UUID = text(A.InvoiceUUID);
    i->StatusCode = MixedStatusToStateCode(text(A.Status));
    i->ErrorCode = 0;
    // Says that the record was converted, not how the invoice stands; that is in StatusCode and
    // StatusDescription.
    i->ServiceResult = TProcessState::Successful;
    i->ServiceResultDescription = text(A.StatusDescription);
    i->InvoiceId = text(A.DocumentId);
    i->Sendertaxid = text(A.SupplierId);
    i->Partyname = text(A.SupplierTitle);
    // Day and time come from two separate fields of the answer, so each is cut down to the part it
    // stands for.
    i->Issuedate = dayOf(A.IssueDate);
    i->Issuetime = timeOf(A.IssueTime);
    i->Payableamount = amount(A.PayableAmount);
    i->TaxTotalAmount = amount(A.TaxTotal);
    i->Invoicetypecode = FoldTurkishUpper(text(A.DocumentType));
    i->Profileid = text(A.ProfileId);
    i->StatusDescription = text(A.StatusDescription);
    i->Createdate = XSDateTimeOrZero(A.CreateAt);
    i->DocumentCurrency = text(A.DocumentCurrencyCode);
    return i;
}

// Fills fewer fields than the e-invoice converter: StatusCode, Invoicetypecode, Profileid,
// Createdate and DocumentCurrency keep their defaults. A caller that needs the state code gets it
// through GetEArchive of the e-archive sender.
std::unique_ptr<ZtEF_InvoiceInfo> EarchiveInvoiceDTOToInvoiceInfo(const EArsivServis_SUPER::EarchiveInvoiceDTO& A) {
    auto i = std::make_unique<ZtEF_InvoiceInfo>();
    i->UUID = text(A.InvoiceUUID);
    i->ErrorCode = 0;
    i->ServiceResult = TProcessState::Successful;
    i->ServiceResultDescription = text(A.StatusDescription);
    i->InvoiceId = text(A.DocumentId);
    i->Sendertaxid = text(A.SupplierId);
    i->Partyname = text(A.SupplierTitle);
    i->Issuedate = dayOf(A.IssueDate);
    i->Issuetime = timeOf(A.IssueTime);
    i->Payableamount = amount(A.PayableAmount);
    i->TaxTotalAmount = amount(A.TaxTotal);
    i->StatusDescription = text(A.StatusDescription);
    return i;
}

// An empty array gives a Successful pack without invoices, unlike the alias lists, where empty is
// an error. Entries must not be null.
std::unique_ptr<ZtEF_InvoicePack> InvoiceInfoDTOsToInvoicePack(const TInvoiceInfoDTOArray& A) {
    auto p = std::make_unique<ZtEF_InvoicePack>();
    p->ServiceResult = TProcessState::Successful;
    for (const auto& d : A) p->Invoices.push_back(InvoiceInfoDTOToInvoiceInfo(*d));
    return p;
}

std::unique_ptr<ZtEI_EDespatchCustomer> UserAliasToDespatchCustomer(const GibUserListServis_SUPER::UserAlias& A) {
    return aliasToCustomer<ZtEI_EDespatchCustomer>(A);
}

std::vector<std::unique_ptr<ZtEI_EDespatchCustomer>> UserAliasesToDespatchCustomers(const TUserAliasArray& A) {
    return aliasesToCustomers<ZtEI_EDespatchCustomer>(A);
}

std::unique_ptr<ZtEI_EDespatchCustomerList> UserAliasesToDespatchCustomerList(const TUserAliasArray& A) {
    return aliasesToList<ZtEI_EDespatchCustomer>(A);
}

std::unique_ptr<ZtEI_EDespatchCustomer> ChangedUserAliasToDespatchCustomer(const GibUserListServis_SUPER::ChangedUserAlias& A) {
    return aliasToCustomer<ZtEI_EDespatchCustomer>(A);
}
