/*
 * Registers the e-producer-receipt service with the SOAP registry and implements its port. The
 * constructor calls Register, which lets doRegister run once to enter enums, classes, arrays and
 * operations; the port methods then forward to PortBase's Call by operation name. The operation
 * texts come from the same macro list as the methods, so the two cannot drift apart.
 */
#include "edocument/integrators/dtp/EMustahsilServis_DTP.h"

#include <mutex>

namespace EMustahsilServis_DTP {

namespace {

constexpr const char* kModule = "EMustahsilServis_DTP";

// Gives for example EMustahsilServis_DTP.File, a name that cannot collide with the e-despatch
// types.
QString qn(const char* n) { return QLatin1String(kModule) + QLatin1Char('.') + QLatin1String(n); }

void doRegister() {
    soap::Registry& r = soap::Registry::instance();
    r.registerNamespace(QString::fromLatin1(kNamespaceRole), QString());
    r.registerEnum<Result>(qn("Result"), {"Successful", "Error"});
    // The C++ enum is File_ but it is registered as File. The ten texts follow the enumerators by
    // position, from Text at 0 to RenaultStatus at 9.
    r.registerEnum<File_>(qn("File"), {"Text", "Xml", "UBL", "Excel", "Pdf", "NewExcel", "Edi", "Envelope", "RenaultUserList",
                                       "RenaultStatus"});
    using dtp::RegisterClass;
    RegisterClass<ReceiptPackResult>(kNamespaceRole);
    RegisterClass<ReceiptInfoResult>(kNamespaceRole);
    RegisterClass<InvoiceOption>(kNamespaceRole);
    RegisterClass<CheckReceiptStateResult>(kNamespaceRole);
    RegisterClass<CheckReceiptReportStateResult>(kNamespaceRole);
    RegisterClass<GetEReceiptReportListResult>(kNamespaceRole);
    RegisterClass<ReceiptReportResult>(kNamespaceRole);
    // Without this the member would be known by its C++ spelling, index_.
    r.registerMemberName(InvoiceOption::staticType(), "index_", "index");
    // The item names must equal those given to DTP_A in the header.
    dtp::RegisterArray<ReceiptInfoResult>(kModule, kNamespaceRole, "ArrayOfReceiptInfoResult", "ReceiptInfoResult");
    dtp::RegisterArray<InvoiceOption>(kModule, kNamespaceRole, "ArrayOfInvoiceOption", "InvoiceOption");
    dtp::RegisterArray<ReceiptReportResult>(kModule, kNamespaceRole, "ArrayOfReceiptReportResult", "ReceiptReportResult");

    soap::Port p = dtp::WrappedPort(kPortName, kNamespaceRole);
    using dtp::WrappedOperation;
    // Operations here are the login, with three named parameters, plus the 13 ticket operations
    // expanded below.
    p.operations.push_back(WrappedOperation("GetFormsAuthenticationToken", {{"CorporateCode"}, {"LoginName"}, {"Password"}}));
#define DTP_OPERATION(Name) p.operations.push_back(WrappedOperation(#Name, {{"Ticket"}}));
    DTP_RECEIPT_TICKET_OPERATIONS(DTP_OPERATION)
#undef DTP_OPERATION
    r.registerPort(p);
}

} // namespace

void Register() {
    static std::once_flag once;
    // A second port object finds the flag set and skips the registration.
    std::call_once(once, doRegister);
}

IntegrationServiceSoap::IntegrationServiceSoap(soap::Client& rio) : PortBase(rio, nullptr) { Register(); }

dtp::NodeAnswer IntegrationServiceSoap::GetFormsAuthenticationToken(const QString& CorporateCode, const QString& LoginName,
                                                                    const QString& Password, const dtp::NamedValues& More) {
    // Positional values: the order CorporateCode, LoginName, Password must stay as registered in
    // doRegister.
    return Call(QStringLiteral("GetFormsAuthenticationToken"), {CorporateCode, LoginName, Password}, More);
}

// Generates one forwarding method per list entry, so CancelReceipt(ticket, more) becomes
// Call("CancelReceipt", {ticket}, more).
#define DTP_DEFINE(Name)                                                                                 \
    dtp::NodeAnswer IntegrationServiceSoap::Name(const QString& Ticket, const dtp::NamedValues& More) { \
        return Call(QStringLiteral(#Name), {Ticket}, More);                                             \
    }
DTP_RECEIPT_TICKET_OPERATIONS(DTP_DEFINE)
#undef DTP_DEFINE

} // namespace EMustahsilServis_DTP
