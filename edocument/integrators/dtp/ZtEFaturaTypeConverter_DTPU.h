#pragma once
// The DTP answers turned into the program's result classes: each converter
// makes a new result and only reads the answer; an absent array gives an
// empty list, absent amounts and date-times 0.
#include "edocument/integrators/common/ZtEFaturaU.h"
#include "edocument/integrators/dtp/EFaturaServis_DTP.h"

#include <memory>

namespace dtp {

namespace ws = EFaturaServis_DTP;

std::unique_ptr<ZtEF_InvoiceState> DtpToInvoiceState(const ws::InvoiceStateResult& A);
std::unique_ptr<ZtEF_EArchiveInvoiceState> DtpToEArchiveInvoiceState(const ws::EArchiveInvoiceStateResult& A);
// Invoice entries only for a Successful answer.
std::unique_ptr<ZtEF_EnvelopeState> DtpToEnvelopeState(const ws::EnvelopeStateResult& A);
// Invoice entries whatever the answer.
std::unique_ptr<ZtEF_EArchiveState> DtpToEArchiveState(const ws::EArchiveStateResult& A);
std::unique_ptr<ZtEF_InvoiceInfo> DtpToInvoiceInfo(const ws::InvoiceInfoResult& A);
std::unique_ptr<ZtEF_InvoicePack> DtpToInvoicePack(const ws::InvoicePackResult& A);
std::unique_ptr<ZtEF_EInvoiceCustomer> DtpToCustomer(const ws::EInvoiceCustomerResult& A);
std::vector<std::unique_ptr<ZtEF_EInvoiceCustomer>> DtpToCustomerArray(const ws::Array<ws::EInvoiceCustomerResult>& A);
std::unique_ptr<ZtEF_EInvoiceCustomerList> DtpToCustomerList(const ws::EInvoiceCustomerListResult& A);
std::unique_ptr<ZtEF_EInvoiceCustomerListUpdate> DtpToCustomerListUpdate(const ws::EInvoiceCustomerListUpdateResult& A);

} // namespace dtp
