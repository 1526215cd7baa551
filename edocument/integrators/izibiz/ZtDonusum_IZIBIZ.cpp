/*
 * Copies IZIBIZ answers field by field into the shared result classes, without calling a service.
 * Registered users pass through three stacked templates: one user, a vector of users, then a list
 * that also carries an outcome; the public e-invoice and e-despatch functions just choose the
 * customer class. Invoices are built the same way, a pack from single invoices.
 * InvoiceInfoToEnvelopeState differs in that it reshapes a result already in shared form, wrapping
 * one invoice in an envelope.
 */
#include "edocument/integrators/izibiz/ZtDonusum_IZIBIZ.h"

namespace izibiz {

namespace {

// One body fills both customer classes, so a field used here has to exist under the same name in
// each of them.
template <class Customer>
std::unique_ptr<Customer> customerOf(const auth::GIBUSER& u) {
    auto c = std::make_unique<Customer>();
    c->TaxIdOrPersonalId = u.IDENTIFIER.get();
    c->Alias = u.ALIAS.get();
    c->Type_ = u.TYPE_.get();
    c->Name_ = u.TITLE.get();
    // RegisterTime has to be set before AliasCreateDate, which copies it when the two texts are
    // equal instead of parsing again.
    c->RegisterTime = TextToDateTimeOrZero(u.REGISTER_TIME.get());
    // the same text is read once (a list's two times often are)
    c->AliasCreateDate = u.ALIAS_CREATION_TIME.get() == u.REGISTER_TIME.get() ? c->RegisterTime
                                                                             : TextToDateTimeOrZero(u.ALIAS_CREATION_TIME.get());
    // the alias creation time, not the register time
    c->FirstCreationTime = c->AliasCreateDate;
    // Being in the service's answer is what makes a user registered, so the flag needs no test.
    c->IsExist = true;
    return c;
}

// Order and duplicates are kept: a tax id with three aliases, sent as three users, gives three
// customers. The elements are dereferenced unchecked, so none may be null.
template <class Customer>
std::vector<std::unique_ptr<Customer>> customersOf(const TGibUsers& users) {
    std::vector<std::unique_ptr<Customer>> out;
    out.reserve(users.size());
    for (const auto& u : users) out.push_back(customerOf<Customer>(*u));
    return out;
}

// No users still gives a list object, never null, but marked Error with a text saying that 0
// aliases came. A caller therefore has to look at ServiceResult or at the vector, not at the
// pointer.
template <class Customer>
std::unique_ptr<ZtEF_CustomerListOf<Customer>> listOf(const TGibUsers& users) {
    auto l = std::make_unique<ZtEF_CustomerListOf<Customer>>();
    l->CustomerInfoList = customersOf<Customer>(users);
    if (l->CustomerInfoList.empty()) {
        l->ServiceResultDescription = QStringLiteral("0 Adet Posta Etkiketi Alındı");
        l->ServiceResult = TProcessState::Error;
    } else {
        l->ServiceResult = TProcessState::Successful;
    }
    return l;
}

} // namespace

std::unique_ptr<ZtEF_EInvoiceCustomer> GibUserToInvoiceCustomer(const auth::GIBUSER& User) {
    return customerOf<ZtEF_EInvoiceCustomer>(User);
}
std::vector<std::unique_ptr<ZtEF_EInvoiceCustomer>> GibUsersToInvoiceCustomers(const TGibUsers& Users) {
    return customersOf<ZtEF_EInvoiceCustomer>(Users);
}
std::unique_ptr<ZtEF_EInvoiceCustomerList> GibUsersToInvoiceCustomerList(const TGibUsers& Users) {
    return listOf<ZtEF_EInvoiceCustomer>(Users);
}
std::unique_ptr<ZtEI_EDespatchCustomer> GibUserToDespatchCustomer(const auth::GIBUSER& User) {
    return customerOf<ZtEI_EDespatchCustomer>(User);
}
std::vector<std::unique_ptr<ZtEI_EDespatchCustomer>> GibUsersToDespatchCustomers(const TGibUsers& Users) {
    return customersOf<ZtEI_EDespatchCustomer>(Users);
}
std::unique_ptr<ZtEI_EDespatchCustomerList> GibUsersToDespatchCustomerList(const TGibUsers& Users) {
    return listOf<ZtEI_EDespatchCustomer>(Users);
}

// The result is marked successful because an answer arrived, whatever the invoice's own state.
// Without a status block, UUID, number, code and description keep their defaults.
std::unique_ptr<ZtEF_InvoiceState> InvoiceStatusToInvoiceState(const efatura::GetInvoiceStatusResponse& Response) {
    auto s = std::make_unique<ZtEF_InvoiceState>();
    s->ServiceResult = TProcessState::Successful;
    if (const efatura::INVOICE_STATUS* st = Response.INVOICE_STATUS_.get()) {
        s->UUID = st->UUID.get();
        s->InvoiceId = st->ID.get();
        s->StatusCode = StatusKeyToStateCode(st->STATUS_DESCRIPTION);
        s->StatusDescription = st->STATUS;
    }
    s->ErrorCode = 0;
    return s;
}

// The outcome is written twice, on the envelope and on its single invoice, so callers may read
// either level. The invoice's status code stays on the invoice.
std::unique_ptr<ZtEF_EnvelopeState> InvoiceInfoToEnvelopeState(const ZtEF_InvoiceInfo& Info) {
    auto e = std::make_unique<ZtEF_EnvelopeState>();
    e->ErrorCode = Info.ErrorCode;
    e->ServiceResult = Info.ServiceResult;
    e->ServiceResultDescription = Info.ServiceResultDescription;
    auto s = std::make_unique<ZtEF_InvoiceState>();
    s->ServiceResult = Info.ServiceResult;
    s->ServiceResultDescription = Info.ServiceResultDescription;
    s->UUID = Info.UUID;
    s->InvoiceId = Info.InvoiceId;
    s->StatusCode = Info.StatusCode;
    s->StatusDescription = Info.StatusDescription;
    s->ErrorCode = Info.ErrorCode;
    e->Invoices.push_back(std::move(s));
    return e;
}

std::unique_ptr<ZtEF_InvoiceInfo> IzibizInvoiceToInvoiceInfo(const efatura::INVOICE& Invoice) {
    auto i = std::make_unique<ZtEF_InvoiceInfo>();
    i->UUID = Invoice.UUID.get();
    i->InvoiceId = Invoice.ID.get();
    // A shared, empty, constant header stands in for a missing one, so the reads below need no
    // null test and yield the fields' default values.
    static const efatura::HEADER none;
    const efatura::HEADER& h = Invoice.HEADER_ ? *Invoice.HEADER_ : none;
    i->StatusCode = StatusKeyToStateCode(h.STATUS_DESCRIPTION.get());
    i->ServiceResultDescription = h.STATUS_DESCRIPTION.get();
    i->StatusDescription = h.STATUS_DESCRIPTION.get();
    i->ServiceResult = TProcessState::Successful;
    i->ErrorCode = 0;
    i->Sendertaxid = h.SENDER.get();
    i->Partyname = h.SUPPLIER.get();
    // A missing or invalid date leaves both Issuedate and Issuetime at their defaults.
    if (h.ISSUE_DATE.isSet() && h.ISSUE_DATE->isValid()) {
        i->Issuedate = QDateTime(*h.ISSUE_DATE, QTime(0, 0));
        i->Issuetime = QTime(0, 0); // a plain date: no time of day
    }
    // The currency is an attribute of the amount element, so without that element neither field is
    // set.
    if (h.PAYABLE_AMOUNT) {
        i->Payableamount = DotTextToFloat(h.PAYABLE_AMOUNT->Text.text, 0);
        i->DocumentCurrency = h.PAYABLE_AMOUNT->currencyID.get();
    }
    i->Invoicetypecode = FoldTurkishUpper(h.INVOICE_TYPE_CODE.get());
    i->Profileid = h.PROFILEID.get();
    i->Createdate = XSDateTimeOrZero(h.CDATE);
    return i;
}

// No invoices gives an empty pack marked successful, unlike the registered-user list, where empty
// means Error. Elements may not be null.
std::unique_ptr<ZtEF_InvoicePack> IzibizInvoicesToInvoicePack(const std::vector<std::unique_ptr<efatura::INVOICE>>& Invoices) {
    auto p = std::make_unique<ZtEF_InvoicePack>();
    p->ServiceResult = TProcessState::Successful;
    for (const auto& inv : Invoices) p->Invoices.push_back(IzibizInvoiceToInvoiceInfo(*inv));
    return p;
}

} // namespace izibiz
