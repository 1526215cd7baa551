#pragma once
// The EDM answers as the program's result classes: every converter makes a
// new result the caller owns and leaves the answer as it was. An absent
// element reads as empty, 0 or false; a malformed user date raises.
#include "edocument/integrators/common/ZtEFaturaU.h"
#include "edocument/integrators/edm/EFaturaServis_EDM.h"

#include <memory>
#include <vector>

template <class T>
using EdmList = std::vector<std::unique_ptr<T>>;

std::unique_ptr<ZtEF_InvoiceState> EdmToInvoiceState(const EFaturaServis_EDM::REQUEST_RETURNType* Return,
                                                     const EFaturaServis_EDM::INVOICE& Invoice);
std::unique_ptr<ZtEF_EnvelopeState> EdmToEnvelopeState(const EFaturaServis_EDM::SendInvoiceResponse& Answer);
std::unique_ptr<ZtEF_EnvelopeState> EdmToEnvelopeState(const EFaturaServis_EDM::LoadInvoiceResponse& Answer);
std::unique_ptr<ZtEF_EArchiveState> EdmToEArchiveState(const EFaturaServis_EDM::SendInvoiceResponse& Answer);
std::unique_ptr<ZtEF_EArchiveState> EdmToEArchiveState(const EFaturaServis_EDM::LoadInvoiceResponse& Answer);
std::unique_ptr<ZtEF_InvoiceState> EdmStatusToInvoiceState(const EFaturaServis_EDM::GetInvoiceStatusResponse& Answer);
std::unique_ptr<ZtEF_EArchiveInvoiceState> EdmStatusToEArchiveInvoiceState(const EFaturaServis_EDM::GetInvoiceStatusResponse& Answer);
std::unique_ptr<ZtEF_EInvoiceCustomer> EdmToCustomer(const EFaturaServis_EDM::GIBUSER& User);
std::unique_ptr<ZtEF_InvoiceInfo> EdmToInvoiceInfo(const EFaturaServis_EDM::INVOICE& Invoice);
std::unique_ptr<ZtEF_InvoicePack> EdmToInvoicePack(const EdmList<EFaturaServis_EDM::INVOICE>& Invoices);

template <class User>
EdmList<ZtEF_EInvoiceCustomer> EdmToCustomerArray(const EdmList<User>& Users) {
    EdmList<ZtEF_EInvoiceCustomer> out;
    for (const auto& u : Users)
        if (u) out.push_back(EdmToCustomer(*u));
    return out;
}

// The users of a CheckUser answer: an error without any.
template <class User>
std::unique_ptr<ZtEF_EInvoiceCustomerList> EdmToCustomerList(const EdmList<User>& Users) {
    auto r = std::make_unique<ZtEF_EInvoiceCustomerList>();
    r->CustomerInfoList = EdmToCustomerArray(Users);
    if (r->CustomerInfoList.empty()) {
        r->ServiceResultDescription = QStringLiteral("0 Adet Posta Etkiketi Alındı");
        r->ServiceResult = TProcessState::Error;
    }
    return r;
}

// The users of a GetUserList answer: removed ones apart, in answer order.
template <class User>
std::unique_ptr<ZtEF_EInvoiceCustomerListUpdate> EdmToCustomerListUpdate(const EdmList<User>& Users) {
    auto r = std::make_unique<ZtEF_EInvoiceCustomerListUpdate>();
    for (const auto& u : Users) {
        if (!u) continue;
        if (u->ALIAS_REMOVAL_TIME.value_or(QString()).isEmpty()) r->InsertedList.push_back(EdmToCustomer(*u));
        else r->DeletedList.push_back(EdmToCustomer(*u));
    }
    return r;
}
