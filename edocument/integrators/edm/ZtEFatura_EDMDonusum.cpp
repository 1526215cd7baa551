#include "edocument/integrators/edm/ZtEFatura_EDMDonusum.h"

#include "edocument/integrators/common/ZtEGenelU.h"

using namespace EFaturaServis_EDM;

namespace {

QString joined(const REQUEST_RETURNType* r) { return r ? r->WARNINGS.join(QString()) : QString(); }
int returnCode(const REQUEST_RETURNType* r) { return r ? r->RETURN_CODE : 0; }

template <class State, class Answer>
std::unique_ptr<State> envelope(const Answer& a) {
    auto r = std::make_unique<State>();
    const REQUEST_RETURNType* rr = a.REQUEST_RETURN.get();
    r->ErrorCode = returnCode(rr);
    r->ServiceResult = r->ErrorCode == 0 ? TProcessState::Successful : TProcessState::Error;
    r->ServiceResultDescription = joined(rr);
    for (const auto& inv : a.INVOICE)
        if (inv) r->Invoices.push_back(EdmToInvoiceState(rr, *inv));
    return r;
}

} // namespace

std::unique_ptr<ZtEF_InvoiceState> EdmToInvoiceState(const REQUEST_RETURNType* Return, const INVOICE& Invoice) {
    auto r = std::make_unique<ZtEF_InvoiceState>();
    r->ServiceResult = returnCode(Return) == 0 ? TProcessState::Successful : TProcessState::Error;
    r->ServiceResultDescription = joined(Return);
    r->UUID = Invoice.UUID.value_or(QString());
    r->InvoiceId = Invoice.ID.value_or(QString());
    if (const HEADER2* h = Invoice.HEADER.get()) {
        r->StatusCode = StatusTextToStateCode(h->STATUS.value_or(QString()));
        r->StatusDescription = h->STATUS_DESCRIPTION.value_or(QString());
    }
    r->ErrorCode = 0;
    return r;
}

std::unique_ptr<ZtEF_EnvelopeState> EdmToEnvelopeState(const SendInvoiceResponse& Answer) { return envelope<ZtEF_EnvelopeState>(Answer); }
std::unique_ptr<ZtEF_EnvelopeState> EdmToEnvelopeState(const LoadInvoiceResponse& Answer) { return envelope<ZtEF_EnvelopeState>(Answer); }
std::unique_ptr<ZtEF_EArchiveState> EdmToEArchiveState(const SendInvoiceResponse& Answer) { return envelope<ZtEF_EArchiveState>(Answer); }
std::unique_ptr<ZtEF_EArchiveState> EdmToEArchiveState(const LoadInvoiceResponse& Answer) { return envelope<ZtEF_EArchiveState>(Answer); }

std::unique_ptr<ZtEF_InvoiceState> EdmStatusToInvoiceState(const GetInvoiceStatusResponse& Answer) {
    auto r = std::make_unique<ZtEF_InvoiceState>();
    r->ServiceResult = TProcessState::Successful;
    if (const INVOICE_STATUS2* s = Answer.INVOICE_STATUS.get()) {
        r->UUID = s->UUID.value_or(QString());
        r->InvoiceId = s->ID.value_or(QString());
        r->StatusDescription = s->STATUS.value_or(QString());
        r->StatusCode = StatusTextToStateCode(r->StatusDescription);
    }
    return r;
}

std::unique_ptr<ZtEF_EArchiveInvoiceState> EdmStatusToEArchiveInvoiceState(const GetInvoiceStatusResponse& Answer) {
    auto r = std::make_unique<ZtEF_EArchiveInvoiceState>();
    r->ServiceResult = TProcessState::Successful;
    if (const INVOICE_STATUS2* s = Answer.INVOICE_STATUS.get()) {
        r->UUID = s->UUID.value_or(QString());
        r->InvoiceId = s->ID.value_or(QString());
        r->InvoiceStatusDescription = s->STATUS.value_or(QString());
        r->InvoiceStatusCode = StatusTextToStateCode(r->InvoiceStatusDescription);
    }
    return r;
}

std::unique_ptr<ZtEF_EInvoiceCustomer> EdmToCustomer(const GIBUSER& User) {
    auto r = std::make_unique<ZtEF_EInvoiceCustomer>();
    r->TaxIdOrPersonalId = User.IDENTIFIER.value_or(QString());
    r->Alias = User.ALIAS.value_or(QString());
    r->Type_ = User.TYPE_.value_or(QString());
    r->Name_ = User.TITLE.value_or(QString());
    r->RegisterTime = TextToDateTimeOrZero(User.REGISTER_TIME.value_or(QString()));
    r->AliasCreateDate = TextToDateTimeOrZero(User.ALIAS_CREATION_TIME.value_or(QString()));
    r->FirstCreationTime = r->AliasCreateDate;
    r->IsExist = true;
    return r;
}

std::unique_ptr<ZtEF_InvoiceInfo> EdmToInvoiceInfo(const INVOICE& Invoice) {
    auto r = std::make_unique<ZtEF_InvoiceInfo>();
    r->UUID = Invoice.UUID.value_or(QString());
    r->InvoiceId = Invoice.ID.value_or(QString());
    if (const HEADER2* h = Invoice.HEADER.get()) {
        r->StatusCode = StatusTextToStateCode(h->STATUS.value_or(QString()));
        r->StatusDescription = h->STATUS_DESCRIPTION.value_or(QString());
        r->ServiceResultDescription = r->StatusDescription;
        r->Sendertaxid = h->SENDER.value_or(QString());
        r->Partyname = h->SUPPLIER.value_or(QString());
        if (h->ISSUE_DATE.isSet() && h->ISSUE_DATE->isValid()) {
            // a date carries no time of day
            r->Issuedate = QDateTime(*h->ISSUE_DATE, QTime(0, 0));
            r->Issuetime = QTime(0, 0);
        }
        if (const AmountType* a = h->PAYABLE_AMOUNT.get()) {
            r->Payableamount = DotTextToFloat(a->Text.text, 0);
            CurrencyCodeToStr(int(a->currencyID), r->DocumentCurrency);
        }
        r->Invoicetypecode = FoldTurkishUpper(h->INVOICE_TYPE.value_or(QString()));
        r->Profileid = h->PROFILEID.value_or(QString());
        r->Createdate = XSDateTimeOrZero(h->CDATE);
    }
    r->ErrorCode = 0;
    r->ServiceResult = TProcessState::Successful;
    return r;
}

std::unique_ptr<ZtEF_InvoicePack> EdmToInvoicePack(const EdmList<INVOICE>& Invoices) {
    auto r = std::make_unique<ZtEF_InvoicePack>();
    r->ServiceResult = TProcessState::Successful;
    for (const auto& inv : Invoices)
        if (inv) r->Invoices.push_back(EdmToInvoiceInfo(*inv));
    return r;
}
