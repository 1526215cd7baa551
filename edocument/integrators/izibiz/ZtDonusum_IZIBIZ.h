#pragma once
// The IZIBIZ answers turned into the shared result classes. Every function
// makes new objects for the caller and keeps nothing.
#include "edocument/integrators/common/ZtEIrsaliyeU.h"
#include "edocument/integrators/izibiz/AutServis_IZIBIZ.h"
#include "edocument/integrators/izibiz/EFaturaServis_IZIBIZ.h"

#include <memory>
#include <vector>

namespace izibiz {

using TGibUsers = std::vector<std::unique_ptr<auth::GIBUSER>>;

// ---- registered users ----
std::unique_ptr<ZtEF_EInvoiceCustomer> GibUserToInvoiceCustomer(const auth::GIBUSER& User);
std::vector<std::unique_ptr<ZtEF_EInvoiceCustomer>> GibUsersToInvoiceCustomers(const TGibUsers& Users);
std::unique_ptr<ZtEF_EInvoiceCustomerList> GibUsersToInvoiceCustomerList(const TGibUsers& Users);
std::unique_ptr<ZtEI_EDespatchCustomer> GibUserToDespatchCustomer(const auth::GIBUSER& User);
std::vector<std::unique_ptr<ZtEI_EDespatchCustomer>> GibUsersToDespatchCustomers(const TGibUsers& Users);
std::unique_ptr<ZtEI_EDespatchCustomerList> GibUsersToDespatchCustomerList(const TGibUsers& Users);

// ---- invoices ----
std::unique_ptr<ZtEF_InvoiceState> InvoiceStatusToInvoiceState(const efatura::GetInvoiceStatusResponse& Response);
std::unique_ptr<ZtEF_EnvelopeState> InvoiceInfoToEnvelopeState(const ZtEF_InvoiceInfo& Info);
std::unique_ptr<ZtEF_InvoiceInfo> IzibizInvoiceToInvoiceInfo(const efatura::INVOICE& Invoice);
// GetInvoiceResponse and GetInvoiceWithTypeResponse alike.
std::unique_ptr<ZtEF_InvoicePack> IzibizInvoicesToInvoicePack(const std::vector<std::unique_ptr<efatura::INVOICE>>& Invoices);

} // namespace izibiz
