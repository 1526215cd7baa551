/*
 * Copies the e-invoice service's answer structs into the ZtEF_ types, so that code using those
 * types need not deal with SOAP optionals. Three small helpers settle how the result enum, missing
 * texts and missing amounts are translated, and the Dtp functions apply them field by field. List
 * converters call the converter of their item type and keep the order. The source is only read;
 * the caller receives a new object and owns it.
 */
#include "edocument/integrators/dtp/ZtEFaturaTypeConverter_DTPU.h"

#include "edocument/integrators/common/ZtEGenelU.h"

namespace dtp {

namespace {
// Only Error maps to Error; any other value counts as Successful, so a new enumerator in
// ws::Result would pass as success until it is handled here.
TProcessState state(ws::Result r) { return r == ws::Result::Error ? TProcessState::Error : TProcessState::Successful; }
// An unset text becomes an empty QString, so the distinction between missing and empty ends here.
QString text(const soap::Opt<QString>& v) { return v.value_or(QString()); }
double amount(const soap::Opt<soap::Decimal>& v) { return v.isSet() ? DotTextToFloat(v->text, 0) : 0; }
} // namespace

// Also used for the invoice lists of both the envelope and the e-archive state below, so a change
// here affects all three results.
std::unique_ptr<ZtEF_InvoiceState> DtpToInvoiceState(const ws::InvoiceStateResult& A) {
    auto r = std::make_unique<ZtEF_InvoiceState>();
    r->ServiceResult = state(A.ServiceResult);
    r->ServiceResultDescription = text(A.ServiceResultDescription);
    r->UUID = text(A.UUID);
    r->InvoiceId = text(A.InvoiceId);
    r->StatusCode = A.StatusCode;
    r->StatusDescription = text(A.StatusDescription);
    r->ErrorCode = A.ErrorCode;
    return r;
}

// The status fields are named InvoiceStatusCode and InvoiceStatusDescription here, not StatusCode
// and StatusDescription, which is why DtpToInvoiceState cannot be reused.
std::unique_ptr<ZtEF_EArchiveInvoiceState> DtpToEArchiveInvoiceState(const ws::EArchiveInvoiceStateResult& A) {
    auto r = std::make_unique<ZtEF_EArchiveInvoiceState>();
    r->ServiceResult = state(A.ServiceResult);
    r->ServiceResultDescription = text(A.ServiceResultDescription);
    r->UUID = text(A.UUID);
    r->InvoiceId = text(A.InvoiceId);
    r->InvoiceStatusCode = A.InvoiceStatusCode;
    r->InvoiceStatusDescription = text(A.InvoiceStatusDescription);
    r->ErrorCode = A.ErrorCode;
    return r;
}

std::unique_ptr<ZtEF_EnvelopeState> DtpToEnvelopeState(const ws::EnvelopeStateResult& A) {
    auto r = std::make_unique<ZtEF_EnvelopeState>();
    r->ErrorCode = A.ErrorCode;
    r->ServiceResult = state(A.ServiceResult);
    r->ServiceResultDescription = text(A.ServiceResultDescription);
    // Invoices are taken over only on success; with any other result the list stays empty even if
    // the answer holds entries. The condition governs the loop on the next line.
    if (A.ServiceResult == ws::Result::Successful)
        for (const auto& i : A.Invoices) r->Invoices.push_back(DtpToInvoiceState(*i));
    return r;
}

std::unique_ptr<ZtEF_EArchiveState> DtpToEArchiveState(const ws::EArchiveStateResult& A) {
    auto r = std::make_unique<ZtEF_EArchiveState>();
    r->ServiceResult = state(A.ServiceResult);
    r->ServiceResultDescription = text(A.ServiceResultDescription);
    r->InstanceIdentifier = text(A.InstanceIdentifier);
    r->Source = text(A.Source);
    r->ErrorCode = A.ErrorCode;
    // Unlike DtpToEnvelopeState, this copies the invoices whatever the ServiceResult, so callers
    // must check the result themselves. Entries must not be null, as they are dereferenced.
    for (const auto& i : A.Invoices) r->Invoices.push_back(DtpToInvoiceState(*i));
    return r;
}

std::unique_ptr<ZtEF_InvoiceInfo> DtpToInvoiceInfo(const ws::InvoiceInfoResult& A) {
    auto r = std::make_unique<ZtEF_InvoiceInfo>();
    r->UUID = text(A.UUID);
    r->StatusCode = A.StatusCode;
    r->ErrorCode = A.ErrorCode;
    r->ServiceResult = state(A.ServiceResult);
    r->ServiceResultDescription = text(A.ServiceResultDescription);
    r->InvoiceId = text(A.InvoiceId);
    r->Sendertaxid = text(A.Sendertaxid);
    r->Partyname = text(A.Partyname);
    r->Invoicetypecode = text(A.Invoicetypecode);
    r->Profileid = text(A.Profileid);
    r->StatusDescription = text(A.StatusDescription);
    r->DocumentCurrency = text(A.DocumentCurrency);
    r->Issuedate = XSDateTimeOrZero(A.Issuedate);
    // The service sends the time of day as a full date and time. Only the time is kept: a value at
    // 14:30:00 yields 14:30:00 and its date part is dropped. If the value is not valid, Issuetime
    // keeps the default it got on construction.
    const QDateTime t = XSDateTimeOrZero(A.Issuetime);
    if (t.isValid()) r->Issuetime = t.time();
    r->PaymentDueDate = XSDateTimeOrZero(A.PaymentDueDate);
    r->Createdate = XSDateTimeOrZero(A.Createdate);
    // This amount arrives as text, not as a decimal, so it goes through text() and the parser
    // directly; amount() accepts only decimals.
    r->Payableamount = DotTextToFloat(text(A.Payableamount), 0);
    r->TaxTotalAmount = amount(A.TaxTotalAmount);
    r->AllowanceTotalAmount = amount(A.AllowanceTotalAmount);
    return r;
}

// The invoices are converted regardless of the result, so a failed pack can still contain entries.
std::unique_ptr<ZtEF_InvoicePack> DtpToInvoicePack(const ws::InvoicePackResult& A) {
    auto r = std::make_unique<ZtEF_InvoicePack>();
    r->ServiceResult = state(A.ServiceResult);
    r->ServiceResultDescription = text(A.ServiceResultDescription);
    r->ErrorCode = A.ErrorCode;
    for (const auto& i : A.Invoices) r->Invoices.push_back(DtpToInvoiceInfo(*i));
    return r;
}

std::unique_ptr<ZtEF_EInvoiceCustomer> DtpToCustomer(const ws::EInvoiceCustomerResult& A) {
    auto r = std::make_unique<ZtEF_EInvoiceCustomer>();
    r->TaxIdOrPersonalId = text(A.TaxIdOrPersonalId);
    r->Alias = text(A.Alias);
    r->Type_ = text(A.Type_);
    r->Name_ = text(A.Name_);
    r->IsExist = A.IsExist;
    r->RegisterTime = XSDateTimeOrZero(A.RegisterTime);
    r->AliasCreateDate = XSDateTimeOrZero(A.AliasCreateDate);
    r->FirstCreationTime = XSDateTimeOrZero(A.FirstCreationTime);
    return r;
}

// Shared by the full list and the update lists. Output position equals input position and
// duplicates are kept; an empty input gives an empty vector. reserve avoids repeated reallocation
// for long customer lists.
std::vector<std::unique_ptr<ZtEF_EInvoiceCustomer>> DtpToCustomerArray(const ws::Array<ws::EInvoiceCustomerResult>& A) {
    std::vector<std::unique_ptr<ZtEF_EInvoiceCustomer>> out;
    out.reserve(A.size());
    for (const auto& c : A) out.push_back(DtpToCustomer(*c));
    return out;
}

std::unique_ptr<ZtEF_EInvoiceCustomerList> DtpToCustomerList(const ws::EInvoiceCustomerListResult& A) {
    auto r = std::make_unique<ZtEF_EInvoiceCustomerList>();
    r->ServiceResult = state(A.ServiceResult);
    r->ServiceResultDescription = text(A.ServiceResultDescription);
    r->ErrorCode = A.ErrorCode;
    // A missing CSV block becomes an empty QByteArray, so test for emptiness to find out whether
    // there is data.
    r->CSVFile = A.CSVFile.value_or(QByteArray());
    r->CustomerInfoList = DtpToCustomerArray(A.CustomerInfoList);
    return r;
}

std::unique_ptr<ZtEF_EInvoiceCustomerListUpdate> DtpToCustomerListUpdate(const ws::EInvoiceCustomerListUpdateResult& A) {
    auto r = std::make_unique<ZtEF_EInvoiceCustomerListUpdate>();
    r->ServiceResult = state(A.ServiceResult);
    r->ServiceResultDescription = text(A.ServiceResultDescription);
    r->ErrorCode = A.ErrorCode;
    // The two lists are converted independently and not compared, so a customer present in both,
    // for instance after a changed alias, appears in both results.
    r->DeletedList = DtpToCustomerArray(A.DeletedList);
    r->InsertedList = DtpToCustomerArray(A.InsertedList);
    return r;
}

} // namespace dtp
