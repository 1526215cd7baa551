/*
 * Declares the converters between the SUPER service records and the common types. The
 * authentication side needs the alias functions, the invoice and e-archive senders the rest.
 * Single records, arrays and whole lists have their own functions, and only the list and pack
 * forms carry a result for the answer as a whole.
 */
#pragma once
// The SUPER answers turned into the integrator-independent results; every
// result is new and the caller's, the input stays unchanged.
#include "edocument/integrators/common/ZtEFaturaU.h"
#include "edocument/integrators/common/ZtEIrsaliyeU.h"
#include "edocument/integrators/super/EArsivServis_SUPER.h"
#include "edocument/integrators/super/EFaturaServis_SUPER.h"
#include "edocument/integrators/super/GibUserListServis_SUPER.h"

#include <memory>
#include <vector>

using TUserAliasArray = std::vector<std::unique_ptr<GibUserListServis_SUPER::UserAlias>>;
using TInvoiceInfoDTOArray = std::vector<std::unique_ptr<EFaturaServis_SUPER::InvoiceInfoDTO>>;

std::unique_ptr<ZtEF_EInvoiceCustomer> UserAliasToInvoiceCustomer(const GibUserListServis_SUPER::UserAlias& A);
std::unique_ptr<ZtEF_EInvoiceCustomer> ChangedUserAliasToInvoiceCustomer(const GibUserListServis_SUPER::ChangedUserAlias& A);
std::vector<std::unique_ptr<ZtEF_EInvoiceCustomer>> UserAliasesToInvoiceCustomers(const TUserAliasArray& A);
// No alias: ServiceResult Error, "0 Adet Posta Etkiketi Alındı".
std::unique_ptr<ZtEF_EInvoiceCustomerList> UserAliasesToInvoiceCustomerList(const TUserAliasArray& A);
// Error when the UUID is empty or the status is neither 0 nor 1; the envelope holds one invoice
// state either way.
std::unique_ptr<ZtEF_EnvelopeState> SendInvoiceResponseToEnvelopeState(const EFaturaServis_SUPER::SendInvoiceResponse& A);
std::unique_ptr<ZtEF_InvoiceInfo> InvoiceInfoDTOToInvoiceInfo(const EFaturaServis_SUPER::InvoiceInfoDTO& A);
// Leaves the state code unset; the e-archive state is mapped by the sender.
std::unique_ptr<ZtEF_InvoiceInfo> EarchiveInvoiceDTOToInvoiceInfo(const EArsivServis_SUPER::EarchiveInvoiceDTO& A);
// No invoices is still Successful here.
std::unique_ptr<ZtEF_InvoicePack> InvoiceInfoDTOsToInvoicePack(const TInvoiceInfoDTOArray& A);

// The e-despatch counterparts of the registered-user records.
std::unique_ptr<ZtEI_EDespatchCustomer> UserAliasToDespatchCustomer(const GibUserListServis_SUPER::UserAlias& A);
// Like its e-invoice twin it returns bare records, so an empty input is not reported as an error.
std::vector<std::unique_ptr<ZtEI_EDespatchCustomer>> UserAliasesToDespatchCustomers(const TUserAliasArray& A);
std::unique_ptr<ZtEI_EDespatchCustomerList> UserAliasesToDespatchCustomerList(const TUserAliasArray& A);
std::unique_ptr<ZtEI_EDespatchCustomer> ChangedUserAliasToDespatchCustomer(const GibUserListServis_SUPER::ChangedUserAlias& A);
