/*
 * Describes the e-despatch service to the shared SOAP registry and implements the methods of its
 * port. Constructing an IntegrationServiceSoap triggers Register, which runs doRegister once; that
 * enters the enums, message classes, arrays and operations under one namespace role. After that a
 * port method only hands its operation name and values to Call, inherited from PortBase, so the
 * registered operations and the method bodies must agree on names and parameter order.
 */
#include "edocument/integrators/dtp/EIrsaliyeServis_DTP.h"

#include <mutex>

namespace EIrsaliyeServis_DTP {

namespace {

constexpr const char* kModule = "EIrsaliyeServis_DTP";

// Puts the module name in front, so qn("Result") gives EIrsaliyeServis_DTP.Result and stays
// distinct from the Result enum of another service.
QString qn(const char* n) { return QLatin1String(kModule) + QLatin1Char('.') + QLatin1String(n); }

void doRegister() {
    soap::Registry& r = soap::Registry::instance();
    r.registerNamespace(QString::fromLatin1(kNamespaceRole), QString());
    // Texts pair with enumerators by position: Successful is 0, Error is 1. Reordering or
    // inserting in the header enum needs the same change here.
    r.registerEnum<Result>(qn("Result"), {"Successful", "Error"});
    r.registerEnum<Direction>(qn("Direction"), {"Incoming", "Outgoing", "AllDirection"});
    r.registerEnum<FileType>(qn("FileType"), {"None_", "Text", "Xml", "UBL", "Excel", "Pdf", "NewExcel", "Edi", "Envelope"});
    using dtp::RegisterClass;
    RegisterClass<EnvelopeStateResult>(kNamespaceRole);
    RegisterClass<DespatchStateResult>(kNamespaceRole);
    RegisterClass<ReceipmentEnvelopeStateResult>(kNamespaceRole);
    RegisterClass<ReceipmentStateResult>(kNamespaceRole);
    RegisterClass<DespatchPackResult>(kNamespaceRole);
    RegisterClass<DespatchInfoResult>(kNamespaceRole);
    RegisterClass<ReceiptAdvicePackResult>(kNamespaceRole);
    RegisterClass<ReceipmentInfoResult>(kNamespaceRole);
    RegisterClass<EDespatchCustomerListResult>(kNamespaceRole);
    RegisterClass<EDespatchCustomerResult>(kNamespaceRole);
    RegisterClass<EDespatchCustomerListUpdateResult>(kNamespaceRole);
    RegisterClass<EDespatchCustomerFullListResult>(kNamespaceRole);
    RegisterClass<AcceptOrRejectDespatchResponseResult>(kNamespaceRole);
    RegisterClass<GibStatusResult>(kNamespaceRole);
    // SOAP_TYPE records these two members under their C++ spelling, Type_ and Name_; these calls
    // give them the names without the underscore.
    r.registerMemberName(EDespatchCustomerResult::staticType(), "Type_", "Type");
    r.registerMemberName(EDespatchCustomerResult::staticType(), "Name_", "Name");
    dtp::RegisterArray<DespatchStateResult>(kModule, kNamespaceRole, "ArrayOfDespatchStateResult", "DespatchStateResult");
    dtp::RegisterArray<ReceipmentStateResult>(kModule, kNamespaceRole, "ArrayOfReceipmentStateResult", "ReceipmentStateResult");
    dtp::RegisterArray<DespatchInfoResult>(kModule, kNamespaceRole, "ArrayOfDespatchInfoResult", "DespatchInfoResult");
    dtp::RegisterArray<ReceipmentInfoResult>(kModule, kNamespaceRole, "ArrayOfReceipmentInfoResult", "ReceipmentInfoResult");
    dtp::RegisterArray<EDespatchCustomerResult>(kModule, kNamespaceRole, "ArrayOfEDespatchCustomerResult",
                                                "EDespatchCustomerResult");

    soap::Port p = dtp::WrappedPort(kPortName, kNamespaceRole);
    using dtp::WrappedOperation;
    p.operations.push_back(WrappedOperation("GetFormsAuthenticationTicket", {{"CorporateCode"}, {"LoginName"}, {"Password"}}));
    p.operations.push_back(WrappedOperation("AcceptDespatch", {{"Ticket"}, {"UUID"}, {"TemplateCode"}, {"Description"}}));
// Registers a listed operation with Ticket as its single named parameter; further values come
// through the method's More argument.
#define DTP_OPERATION(Name) p.operations.push_back(WrappedOperation(#Name, {{"Ticket"}}));
    DTP_DESPATCH_TICKET_OPERATIONS(DTP_OPERATION)
#undef DTP_OPERATION
    r.registerPort(p);
}

} // namespace

void Register() {
    // Concurrent first callers wait here until doRegister has finished. If it throws, the flag
    // stays unset and the next caller tries again.
    static std::once_flag once;
    std::call_once(once, doRegister);
}

// The PortBase constructor runs first, then Register, so types and operations are registered
// before a method can be called on the object.
IntegrationServiceSoap::IntegrationServiceSoap(soap::Client& rio) : PortBase(rio, nullptr) { Register(); }

dtp::NodeAnswer IntegrationServiceSoap::GetFormsAuthenticationTicket(const QString& CorporateCode, const QString& LoginName,
                                                                     const QString& Password, const dtp::NamedValues& More) {
    // The values carry no names here, so their order must match the parameter list given to
    // WrappedOperation in doRegister.
    return Call(QStringLiteral("GetFormsAuthenticationTicket"), {CorporateCode, LoginName, Password}, More);
}

dtp::NodeAnswer IntegrationServiceSoap::AcceptDespatch(const QString& Ticket, const QString& UUID, const QString& TemplateCode,
                                                       const QString& Description, const dtp::NamedValues& More) {
    return Call(QStringLiteral("AcceptDespatch"), {Ticket, UUID, TemplateCode, Description}, More);
}

// #Name turns the list entry into the operation text: X(GetDespatch) yields a method GetDespatch
// that calls "GetDespatch" with the ticket.
#define DTP_DEFINE(Name)                                                                                 \
    dtp::NodeAnswer IntegrationServiceSoap::Name(const QString& Ticket, const dtp::NamedValues& More) { \
        return Call(QStringLiteral(#Name), {Ticket}, More);                                             \
    }
DTP_DESPATCH_TICKET_OPERATIONS(DTP_DEFINE)
#undef DTP_DEFINE

} // namespace EIrsaliyeServis_DTP
