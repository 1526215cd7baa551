#pragma once
// The e-despatch registered-user results, shaped as the e-invoice ones.
#include "edocument/integrators/common/ZtEFaturaU.h"

class ZtEI_EDespatchCustomer : public ZtEF_EInvoiceCustomer {};
using ZtEI_EDespatchCustomerList = ZtEF_CustomerListOf<ZtEI_EDespatchCustomer>;
using ZtEI_EDespatchCustomerListUpdate = ZtEF_CustomerListUpdateOf<ZtEI_EDespatchCustomer>;
