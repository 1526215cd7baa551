/*
 * Turns each call on the e-archive port into one SOAP invocation, and tells the SOAP runtime about
 * the port, its messages and its enumerations. A port normally starts in GetIEArchiveInvoice,
 * which registers, builds the port on a given or an own client and then binds the address. Each
 * call method hands its operation name, token and request to SuperInvoke and returns a response
 * object the caller owns. Names and argument order there have to agree with the operations listed
 * in Register(), because strings and positions link the two, not the compiler.
 */
#include "edocument/integrators/super/EArsivServis_SUPER.h"

#include "edocument/integrators/common/ZtEGenelU.h"
#include "edocument/integrators/super/ZtSuper_GenelU.h"

#include <mutex>

namespace EArsivServis_SUPER {

// With a null Rio the port creates and owns a client. A given client is only borrowed, so the
// caller has to keep it alive for as long as the port is used. No address is set here;
// GetIEArchiveInvoice does that once the port exists.
IEArchiveInvoice::IEArchiveInvoice(soap::Client* Rio) {
    if (!Rio) {
        // The client made next is created by port name, so the port has to be in the registry
        // before it. If registration has already run, the once flag makes this return at once.
        Register();
        owned_ = std::make_unique<soap::Client>(QStringLiteral("IEArchiveInvoice"));
        Rio = owned_.get();
    }
    // By now Rio is not null in either case, which is why Rio() and the call methods can
    // dereference rio_ without a check.
    rio_ = Rio;
}

// The template argument is the response type to build; the braces hold the arguments by position,
// token first and request second, just as the SendDocument entry in Register() lists them. A
// refused invoice can come back as an ordinary response with a Status such as InvalidReceiver, so
// a caller has to read Status as well as handle ServiceFault.
std::unique_ptr<SendInvoiceResponse> IEArchiveInvoice::SendDocument(
    const QString& AuthToken, const SendEArchiveInvoiceRequest& Request) {
    return SuperInvoke<EArsivServis_SUPER::SendInvoiceResponse>(*rio_, QStringLiteral("SendDocument"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

// Takes and returns the same types as SendDocument, so the operation name is all that tells the
// two apart. Swapping the strings would still compile and would send the document to the other
// operation.
std::unique_ptr<SendInvoiceResponse> IEArchiveInvoice::SendEReceipt(
    const QString& AuthToken, const SendEArchiveInvoiceRequest& Request) {
    return SuperInvoke<EArsivServis_SUPER::SendInvoiceResponse>(*rio_, QStringLiteral("SendEReceipt"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

// A returned response does not prove that there is a report in it: EarchiveReport is a pointer
// that may be null and Data is optional, so test both after looking at Status.
std::unique_ptr<GetReportResponse> IEArchiveInvoice::GetReport(
    const QString& AuthToken, const GetReportRequest& Request) {
    return SuperInvoke<EArsivServis_SUPER::GetReportResponse>(*rio_, QStringLiteral("GetReport"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

// UUIDType in the request says what kind of UUID is given and starts as DocumentUUID, so set it to
// ReportUUID when asking by report. In the response, Status is about the query and ReportStatus
// about the report.
std::unique_ptr<GetReportStatusResponse> IEArchiveInvoice::GetReportStatus(
    const QString& AuthToken, const GetReportStatusRequest& Request) {
    return SuperInvoke<EArsivServis_SUPER::GetReportStatusResponse>(*rio_, QStringLiteral("GetReportStatus"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

// The response owns the invoice records through unique_ptr, so they go away with it. Move a record
// out of EarchiveInvoices if it has to live longer.
std::unique_ptr<GetDocumentListResponse> IEArchiveInvoice::GetDocumentList(
    const QString& AuthToken, const GetDocumentListRequest& Request) {
    return SuperInvoke<EArsivServis_SUPER::GetDocumentListResponse>(*rio_, QStringLiteral("GetDocumentList"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

// The request has the same shape as that of GetDocumentList, but its state filter is an
// EArchiveReportStatus, not an EArchiveStatus.
std::unique_ptr<GetReportListResponse> IEArchiveInvoice::GetReportList(
    const QString& AuthToken, const GetReportListRequest& Request) {
    return SuperInvoke<EArsivServis_SUPER::GetReportListResponse>(*rio_, QStringLiteral("GetReportList"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

// Fetches one invoice. The form of the document follows OutputType, which starts as Ubl, so a
// caller who wants a PDF has to set Pdf.
std::unique_ptr<GetDocumentResponse> IEArchiveInvoice::GetDocument(
    const QString& AuthToken, const GetDocumentRequest& Request) {
    return SuperInvoke<EArsivServis_SUPER::GetDocumentResponse>(*rio_, QStringLiteral("GetDocument"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

// Status in this response is text, not an enumeration. The state of the invoice itself is one
// level down, in InvoiceStatus->Status, and InvoiceStatus has to be checked for null first.
std::unique_ptr<GetInvoiceStatusResponse> IEArchiveInvoice::GetInvoiceStatus(
    const QString& AuthToken, const GetInvoiceStatusRequest& Request) {
    return SuperInvoke<EArsivServis_SUPER::GetInvoiceStatusResponse>(*rio_, QStringLiteral("GetInvoiceStatus"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

// Asks about several invoices in one call. Match the results by their InvoiceUUID, not by index,
// since nothing in these types promises one result per UUID or the same order.
std::unique_ptr<GetInvoiceListStatusResponse> IEArchiveInvoice::GetInvoiceListStatus(
    const QString& AuthToken, const GetInvoiceListStatusRequest& Request) {
    return SuperInvoke<EArsivServis_SUPER::GetInvoiceListStatusResponse>(*rio_, QStringLiteral("GetInvoiceListStatus"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

// The result uses its own status enumeration, which has no NotExists. Error is therefore 4 here
// but 5 in EArchiveReturnStatus, so numbers from one must not be read as the other.
std::unique_ptr<CancelInvoiceResponse> IEArchiveInvoice::CancelInvoice(
    const QString& AuthToken, const CancelInvoiceRequest& Request) {
    return SuperInvoke<EArsivServis_SUPER::CancelInvoiceResponse>(*rio_, QStringLiteral("CancelInvoice"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

// The request comes first and the token second, the reverse of the other methods. The argument
// list below and the entry in Register() keep that same order, so all three have to change
// together.
std::unique_ptr<ApproveEArchiveInvoiceResType2> IEArchiveInvoice::ApproveEArchiveInvoice(
    const ApproveEArchiveInvoiceReqType2& ApproveEArchiveInvoiceReqType, const QString& AuthToken) {
    return SuperInvoke<EArsivServis_SUPER::ApproveEArchiveInvoiceResType2>(*rio_, QStringLiteral("ApproveEArchiveInvoice"),
                           {soap::Arg(ApproveEArchiveInvoiceReqType), soap::Arg(AuthToken)});
}

// UseWSDL and Addr go unchanged to BindSuperPort. A given HTTPRIO stays the caller's property, but
// it is the object that gets bound, so its address set-up changes for other users of that client
// too.
std::unique_ptr<IEArchiveInvoice> GetIEArchiveInvoice(bool UseWSDL, const QString& Addr, soap::Client* HTTPRIO) {
    // The constructor registers only when it makes its own client, so with a caller's client this
    // is the call that puts the port into the registry. With a null HTTPRIO both calls happen, and
    // the second does nothing.
    Register();
    auto port = std::make_unique<IEArchiveInvoice>(HTTPRIO);
    // Going through port->Rio() reaches the own and the given client alike. The path is passed
    // bare, without the ?singleWsdl that the default description address ends in.
    BindSuperPort(port->Rio(), UseWSDL, Addr, ST_EArsiv, QStringLiteral("/EArchiveInvoiceNoNS.svc"), QStringLiteral("EArchiveInvoice"), QStringLiteral("HttpSoap12"));
    return port;
}

// The once flag makes threads that arrive together wait until the first has finished. If the body
// throws, the flag stays unset and the next call runs it again from the start. The body must not
// reach Register() again, for instance by building a port with a null client, because that call
// would wait for itself.
void Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        soap::Registry& r = soap::Registry::instance();
        // SUPER.EArsiv is used below for EArchiveInvoiceStatus and its array, SUPER.EFatura for
        // ServiceFaultType2.
        r.registerNamespace(QStringLiteral("SUPER.EFatura"), QString());
        r.registerNamespace(QStringLiteral("SUPER.EArsiv"), QString());
        // One call for each enum class in the header. A new enumeration needs its own function and
        // a line here, ahead of the classes whose fields use it.
        RegisterEnum_SendingType();
        RegisterEnum_SendInvoiceMethodReturnStatus();
        RegisterEnum_EArchiveReturnStatus();
        RegisterEnum_EArchiveReportStatus();
        RegisterEnum_EarchiveUUIDType();
        RegisterEnum_FilterDocumentDateType();
        RegisterEnum_EArchiveStatus();
        RegisterEnum_ProfileIdEArchive();
        RegisterEnum_InvoiceTypeCode();
        RegisterEnum_CurrencyCode();
        RegisterEnum_DocumentStoreType();
        RegisterEnum_EMailStatus();
        RegisterEnum_DocumentOutputType();
        RegisterEnum_CancelEArchiveInvoiceMethodReturnStatus();
        // Each entry ties a C++ type to its name in the messages. The closing flag is true for the
        // ResType bases and for ApproveEArchiveInvoiceReqType and false for the rest, so take a
        // line of the same kind as the pattern when adding one.
        r.registerClass<EarchiveInvoiceDTO>(QString(), "EarchiveInvoiceDTO", false);
        r.registerClass<EarchiveReportDTO>(QString(), "EarchiveReportDTO", false);
        r.registerClass<EArchiveInvoiceStatus>(QStringLiteral("SUPER.EArsiv"), "EArchiveInvoiceStatus", false);
        r.registerClass<ApproveEArchiveInvoiceResult>(QString(), "ApproveEArchiveInvoiceResult", false);
        r.registerClass<SendDocumentReqType>(QString(), "SendDocumentReqType", false);
        r.registerClass<SendDocumentResType>(QString(), "SendDocumentResType", true);
        r.registerClass<GetReportReqType>(QString(), "GetReportReqType", false);
        r.registerClass<GetReportResType>(QString(), "GetReportResType", true);
        r.registerClass<GetReportStatusReqType>(QString(), "GetReportStatusReqType", false);
        r.registerClass<GetReportStatusResType>(QString(), "GetReportStatusResType", true);
        r.registerClass<GetDocumentListReqType>(QString(), "GetDocumentListReqType", false);
        r.registerClass<GetDocumentListResType>(QString(), "GetDocumentListResType", true);
        r.registerClass<GetReportListReqType>(QString(), "GetReportListReqType", false);
        r.registerClass<GetReportListResType>(QString(), "GetReportListResType", true);
        r.registerClass<GetDocumentReqType>(QString(), "GetDocumentReqType", false);
        r.registerClass<GetDocumentResType>(QString(), "GetDocumentResType", true);
        r.registerClass<GetInvoiceStatusReqType>(QString(), "GetInvoiceStatusReqType", false);
        r.registerClass<GetInvoiceStatusResType>(QString(), "GetInvoiceStatusResType", true);
        r.registerClass<GetInvoiceListStatusReqType>(QString(), "GetInvoiceListStatusReqType", false);
        r.registerClass<GetInvoiceListStatusResType>(QString(), "GetInvoiceListStatusResType", true);
        r.registerClass<CancelInvoiceReqType>(QString(), "CancelInvoiceReqType", false);
        r.registerClass<CancelInvoiceResType>(QString(), "CancelInvoiceResType", true);
        r.registerClass<ApproveEArchiveInvoiceReqType>(QString(), "ApproveEArchiveInvoiceReqType", true);
        r.registerClass<ApproveEArchiveInvoiceResType>(QString(), "ApproveEArchiveInvoiceResType", true);
        // The operations below point to this type as their fault detail, and the header builds
        // ServiceFault on it, so it goes in through registerFault. ServiceFaultType2 on the next
        // line is an ordinary class that shares the registered name but sits in the namespace
        // SUPER.EFatura.
        r.registerFault<ServiceFaultType>(QString(), "ServiceFaultType");
        r.registerClass<ServiceFaultType2>(QStringLiteral("SUPER.EFatura"), "ServiceFaultType", false);
        // These are the types the port methods take and return. They add no fields to the bases
        // above, but the operations refer to them directly, so each has its own entry.
        r.registerClass<SendEArchiveInvoiceRequest>(QString(), "SendEArchiveInvoiceRequest", false);
        r.registerClass<SendInvoiceResponse>(QString(), "SendInvoiceResponse", false);
        r.registerClass<GetReportRequest>(QString(), "GetReportRequest", false);
        r.registerClass<GetReportResponse>(QString(), "GetReportResponse", false);
        r.registerClass<GetReportStatusRequest>(QString(), "GetReportStatusRequest", false);
        r.registerClass<GetReportStatusResponse>(QString(), "GetReportStatusResponse", false);
        r.registerClass<GetDocumentListRequest>(QString(), "GetDocumentListRequest", false);
        r.registerClass<GetDocumentListResponse>(QString(), "GetDocumentListResponse", false);
        r.registerClass<GetReportListRequest>(QString(), "GetReportListRequest", false);
        r.registerClass<GetReportListResponse>(QString(), "GetReportListResponse", false);
        r.registerClass<GetDocumentRequest>(QString(), "GetDocumentRequest", false);
        r.registerClass<GetDocumentResponse>(QString(), "GetDocumentResponse", false);
        r.registerClass<GetInvoiceStatusRequest>(QString(), "GetInvoiceStatusRequest", false);
        r.registerClass<GetInvoiceStatusResponse>(QString(), "GetInvoiceStatusResponse", false);
        r.registerClass<GetInvoiceListStatusRequest>(QString(), "GetInvoiceListStatusRequest", false);
        r.registerClass<GetInvoiceListStatusResponse>(QString(), "GetInvoiceListStatusResponse", false);
        r.registerClass<CancelInvoiceRequest>(QString(), "CancelInvoiceRequest", false);
        r.registerClass<CancelInvoiceResponse>(QString(), "CancelInvoiceResponse", false);
        // The 2 exists only in C++, to keep this type apart from its base. The registered name has
        // no 2, and the same goes for the response on the next line.
        r.registerClass<ApproveEArchiveInvoiceReqType2>(QString(), "ApproveEArchiveInvoiceReqType", false);
        r.registerClass<ApproveEArchiveInvoiceResType2>(QString(), "ApproveEArchiveInvoiceResType", false);
        // An array entry gives the list's name, the type information of its items and their kind.
        // It keeps a pointer to that type information, which therefore has to outlive the registry
        // entry.
        r.registerArray({QStringLiteral("ArrayOfEarchiveInvoiceDTO"), &EarchiveInvoiceDTO::staticType(), soap::Type::Record,
                         QString(), "ArrayOfEarchiveInvoiceDTO"});
        r.registerArray({QStringLiteral("ArrayOfEarchiveReportDTO"), &EarchiveReportDTO::staticType(), soap::Type::Record,
                         QString(), "ArrayOfEarchiveReportDTO"});
        // String items have no type information, hence the null pointer; soap::Type::String alone
        // says what they are. This is the list form of fields such as UUIDList and
        // InvoiceUUIDList.
        r.registerArray({QStringLiteral("ArrayOfString"), nullptr, soap::Type::String, QString(), "ArrayOfString"});
        r.registerArray({QStringLiteral("ArrayOfApproveEArchiveInvoiceResult"), &ApproveEArchiveInvoiceResult::staticType(), soap::Type::Record,
                         QString(), "ArrayOfApproveEArchiveInvoiceResult"});
        // Uses the namespace EArchiveInvoiceStatus was registered with above. Change the two
        // together, or the list and its items end up in different namespaces.
        r.registerArray({QStringLiteral("ArrayOfEArchiveInvoiceStatus"), &EArchiveInvoiceStatus::staticType(), soap::Type::Record,
                         QStringLiteral("SUPER.EArsiv"), "ArrayOfEArchiveInvoiceStatus"});
        soap::Port p;
        // The constructor creates its own client under exactly this name, so the two strings have
        // to stay equal.
        p.name = QStringLiteral("IEArchiveInvoice");
        // Goes with the HttpSoap12 port name that GetIEArchiveInvoice passes to BindSuperPort.
        p.version = soap::Version::Soap12;
        p.actionPattern = QStringLiteral("%operationName%");
        // The token travels in the SOAP header, apart from the request in the body. This one
        // description is shared by all eleven operations.
        const soap::Param token{"AuthToken", soap::ParamKind::Header, nullptr, soap::Type::String, false};
        // Makes a body parameter out of a record type. It stores the address of t, so pass only
        // type information that outlives the port, as the staticType() objects do.
        const auto body = [](const char* name, const soap::TypeInfo& t) {
            return soap::Param{name, soap::ParamKind::Body, &t, soap::Type::Record, false};
        };
        // All operations share this fault detail, so a caller can handle ServiceFault in one way
        // whichever method was called.
        const soap::TypeInfo* fault = &ServiceFaultType::staticType();
        // An entry holds the operation name, the parameters in call order, the response type and
        // the fault. For SendDocument the first argument from SuperInvoke meets token and the
        // second meets the request. Keep the entries in the order of the methods in the class.
        p.operations.push_back(SuperOperation(QStringLiteral("SendDocument"), QString(),
                                              {token, body("SendEArchiveInvoiceRequest", SendEArchiveInvoiceRequest::staticType())},
                                              &SendInvoiceResponse::staticType(), fault));
        // The body parameter is the same as that of SendDocument, so the body does not show which
        // of the two is meant; the operation name has to.
        p.operations.push_back(SuperOperation(QStringLiteral("SendEReceipt"), QString(),
                                              {token, body("SendEArchiveInvoiceRequest", SendEArchiveInvoiceRequest::staticType())},
                                              &SendInvoiceResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("GetReport"), QString(),
                                              {token, body("GetReportRequest", GetReportRequest::staticType())},
                                              &GetReportResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("GetReportStatus"), QString(),
                                              {token, body("GetReportStatusRequest", GetReportStatusRequest::staticType())},
                                              &GetReportStatusResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("GetDocumentList"), QString(),
                                              {token, body("GetDocumentListRequest", GetDocumentListRequest::staticType())},
                                              &GetDocumentListResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("GetReportList"), QString(),
                                              {token, body("GetReportListRequest", GetReportListRequest::staticType())},
                                              &GetReportListResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("GetDocument"), QString(),
                                              {token, body("GetDocumentRequest", GetDocumentRequest::staticType())},
                                              &GetDocumentResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("GetInvoiceStatus"), QString(),
                                              {token, body("GetInvoiceStatusRequest", GetInvoiceStatusRequest::staticType())},
                                              &GetInvoiceStatusResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("GetInvoiceListStatus"), QString(),
                                              {token, body("GetInvoiceListStatusRequest", GetInvoiceListStatusRequest::staticType())},
                                              &GetInvoiceListStatusResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("CancelInvoice"), QString(),
                                              {token, body("CancelInvoiceRequest", CancelInvoiceRequest::staticType())},
                                              &CancelInvoiceResponse::staticType(), fault));
        // Body first, then token, to fit the argument order in ApproveEArchiveInvoice. The
        // parameter name has no 2, although the type behind it is ApproveEArchiveInvoiceReqType2.
        p.operations.push_back(SuperOperation(QStringLiteral("ApproveEArchiveInvoice"), QString(),
                                              {body("ApproveEArchiveInvoiceReqType", ApproveEArchiveInvoiceReqType2::staticType()), token},
                                              &ApproveEArchiveInvoiceResType2::staticType(), fault));
        // Comes last so that the registry receives the port with its full list of operations; an
        // entry pushed to p after this line could come too late.
        r.registerPort(p);
    });
}

} // namespace EArsivServis_SUPER

namespace EArsivServis_SUPER {

// Names are matched to enumerators by position, since the enumerators carry no numbers of their
// own: ELEKTRONIK is 0 and takes the first name, KAGIT is 1 and takes the second. A new value has
// to go to the same place in both lists.
void RegisterEnum_SendingType() {
    soap::Registry::instance().registerEnum<SendingType>(QStringLiteral("SendingType"), {QStringLiteral("ELEKTRONIK"), QStringLiteral("KAGIT")});
}

// Fourteen names for fourteen enumerators. DuplicateUUID, for example, is value 11 and therefore
// the twelfth name; a name dropped before it would make it read as DuplicateID.
void RegisterEnum_SendInvoiceMethodReturnStatus() {
    soap::Registry::instance().registerEnum<SendInvoiceMethodReturnStatus>(QStringLiteral("SendInvoiceMethodReturnStatus"), {QStringLiteral("Accepted"), QStringLiteral("AcceptedAsDraft"), QStringLiteral("ConfigurationError"), QStringLiteral("UnregisteredService"), QStringLiteral("InputValidationFailed"),
        QStringLiteral("MappingFailed"), QStringLiteral("InvalidReceiver"), QStringLiteral("InvalidSender"), QStringLiteral("SchemaSchematronValidationFailed"), QStringLiteral("SignatureValidationFailed"),
        QStringLiteral("IdNumberError"), QStringLiteral("DuplicateUUID"), QStringLiteral("DuplicateID"), QStringLiteral("SendingError")});
}

// NotExists in second place shifts the rest by one against the cancel enumeration, so the two
// lists are not interchangeable.
void RegisterEnum_EArchiveReturnStatus() {
    soap::Registry::instance().registerEnum<EArchiveReturnStatus>(QStringLiteral("EArchiveReturnStatus"), {QStringLiteral("Success"), QStringLiteral("NotExists"), QStringLiteral("ConfigurationError"), QStringLiteral("UnregisteredService"), QStringLiteral("InputValidationFailed"),
        QStringLiteral("Error")});
}

// Sended is spelled the same in the enum and in the list. The string is the name the runtime knows
// the value by, so do not correct it on its own.
void RegisterEnum_EArchiveReportStatus() {
    soap::Registry::instance().registerEnum<EArchiveReportStatus>(QStringLiteral("EArchiveReportStatus"), {QStringLiteral("NotCreated"), QStringLiteral("Created"), QStringLiteral("CreateError"), QStringLiteral("Signed"), QStringLiteral("Controlled"),
        QStringLiteral("Sended"), QStringLiteral("Failed"), QStringLiteral("Completed")});
}

// With these two names swapped, a query by document UUID would go out marked as one by report
// UUID.
void RegisterEnum_EarchiveUUIDType() {
    soap::Registry::instance().registerEnum<EarchiveUUIDType>(QStringLiteral("EarchiveUUIDType"), {QStringLiteral("DocumentUUID"), QStringLiteral("ReportUUID")});
}

void RegisterEnum_FilterDocumentDateType() {
    soap::Registry::instance().registerEnum<FilterDocumentDateType>(QStringLiteral("FilterDocumentDateType"), {QStringLiteral("CreateDate"), QStringLiteral("DocumentDate")});
}

// WaitingCancelReportNotReported (7) and WaitingCancelReport (8) are neighbours with similar
// names, so take care to keep them in this order.
void RegisterEnum_EArchiveStatus() {
    soap::Registry::instance().registerEnum<EArchiveStatus>(QStringLiteral("EArchiveStatus"), {QStringLiteral("Draft"), QStringLiteral("InSignQueue"), QStringLiteral("SignError"), QStringLiteral("WaitingReport"), QStringLiteral("InReportQueue"),
        QStringLiteral("ReportCreated"), QStringLiteral("ReportCreateError"), QStringLiteral("WaitingCancelReportNotReported"), QStringLiteral("WaitingCancelReport"), QStringLiteral("InCancelReportQueue"),
        QStringLiteral("CancelReportCreated"), QStringLiteral("CancelReportCreateError")});
}

void RegisterEnum_ProfileIdEArchive() {
    soap::Registry::instance().registerEnum<ProfileIdEArchive>(QStringLiteral("ProfileIdEArchive"), {QStringLiteral("EARSIVFATURA"), QStringLiteral("TICARIFATURA"), QStringLiteral("TEMELFATURA"), QStringLiteral("YOLCUBERABERFATURA"), QStringLiteral("IHRACAT"),
        QStringLiteral("OZELFATURA"), QStringLiteral("KAMU"), QStringLiteral("HKS")});
}

// HKSSATIS (9) and HKSKOMISYONCU (10) are invoice types, while plain HKS is a value of
// ProfileIdEArchive.
void RegisterEnum_InvoiceTypeCode() {
    soap::Registry::instance().registerEnum<InvoiceTypeCode>(QStringLiteral("InvoiceTypeCode"), {QStringLiteral("SATIS"), QStringLiteral("IADE"), QStringLiteral("TEVKIFAT"), QStringLiteral("TEVKIFATIADE"), QStringLiteral("ISTISNA"),
        QStringLiteral("OZELMATRAH"), QStringLiteral("IHRACKAYITLI"), QStringLiteral("SGK"), QStringLiteral("KOMISYONCU"), QStringLiteral("HKSSATIS"),
        QStringLiteral("HKSKOMISYONCU")});
}

// The names stand five to a row, which helps when checking positions: EUR closes the tenth row, so
// it is value 49, as in the enum. A code inserted in one list only would shift every later
// currency.
void RegisterEnum_CurrencyCode() {
    soap::Registry::instance().registerEnum<CurrencyCode>(QStringLiteral("CurrencyCode"), {QStringLiteral("AED"), QStringLiteral("AFN"), QStringLiteral("ALL"), QStringLiteral("AMD"), QStringLiteral("ANG"),
        QStringLiteral("AOA"), QStringLiteral("ARS"), QStringLiteral("AUD"), QStringLiteral("AWG"), QStringLiteral("AZN"),
        QStringLiteral("BAM"), QStringLiteral("BBD"), QStringLiteral("BDT"), QStringLiteral("BGN"), QStringLiteral("BHD"),
        QStringLiteral("BIF"), QStringLiteral("BMD"), QStringLiteral("BND"), QStringLiteral("BOB"), QStringLiteral("BOV"),
        QStringLiteral("BRL"), QStringLiteral("BSD"), QStringLiteral("BTN"), QStringLiteral("BWP"), QStringLiteral("BYN"),
        QStringLiteral("BZD"), QStringLiteral("CAD"), QStringLiteral("CDF"), QStringLiteral("CHE"), QStringLiteral("CHF"),
        QStringLiteral("CHW"), QStringLiteral("CLF"), QStringLiteral("CLP"), QStringLiteral("CNY"), QStringLiteral("COP"),
        QStringLiteral("COU"), QStringLiteral("CRC"), QStringLiteral("CUC"), QStringLiteral("CUP"), QStringLiteral("CVE"),
        QStringLiteral("CZK"), QStringLiteral("DJF"), QStringLiteral("DKK"), QStringLiteral("DOP"), QStringLiteral("DZD"),
        QStringLiteral("EEK"), QStringLiteral("EGP"), QStringLiteral("ERN"), QStringLiteral("ETB"), QStringLiteral("EUR"),
        QStringLiteral("FJD"), QStringLiteral("FKP"), QStringLiteral("GBP"), QStringLiteral("GEL"), QStringLiteral("GHS"),
        QStringLiteral("GIP"), QStringLiteral("GMD"), QStringLiteral("GNF"), QStringLiteral("GTQ"), QStringLiteral("GWP"),
        QStringLiteral("GYD"), QStringLiteral("HKD"), QStringLiteral("HNL"), QStringLiteral("HRK"), QStringLiteral("HTG"),
        QStringLiteral("HUF"), QStringLiteral("IDR"), QStringLiteral("ILS"), QStringLiteral("INR"), QStringLiteral("IQD"),
        QStringLiteral("IRR"), QStringLiteral("ISK"), QStringLiteral("JMD"), QStringLiteral("JOD"), QStringLiteral("JPY"),
        QStringLiteral("KES"), QStringLiteral("KGS"), QStringLiteral("KHR"), QStringLiteral("KMF"), QStringLiteral("KPW"),
        QStringLiteral("KRW"), QStringLiteral("KWD"), QStringLiteral("KYD"), QStringLiteral("KZT"), QStringLiteral("LAK"),
        QStringLiteral("LBP"), QStringLiteral("LKR"), QStringLiteral("LRD"), QStringLiteral("LSL"), QStringLiteral("LTL"),
        QStringLiteral("LVL"), QStringLiteral("LYD"), QStringLiteral("MAD"), QStringLiteral("MDL"), QStringLiteral("MGA"),
        QStringLiteral("MKD"), QStringLiteral("MMK"), QStringLiteral("MNT"), QStringLiteral("MOP"), QStringLiteral("MRO"),
        QStringLiteral("MUR"), QStringLiteral("MVR"), QStringLiteral("MWK"), QStringLiteral("MXN"), QStringLiteral("MXV"),
        QStringLiteral("MYR"), QStringLiteral("MZN"), QStringLiteral("NAD"), QStringLiteral("NGN"), QStringLiteral("NIO"),
        QStringLiteral("NOK"), QStringLiteral("NPR"), QStringLiteral("NZD"), QStringLiteral("OMR"), QStringLiteral("PAB"),
        QStringLiteral("PEN"), QStringLiteral("PGK"), QStringLiteral("PHP"), QStringLiteral("PKR"), QStringLiteral("PLN"),
        QStringLiteral("PYG"), QStringLiteral("QAR"), QStringLiteral("RON"), QStringLiteral("RSD"), QStringLiteral("RUB"),
        QStringLiteral("RWF"), QStringLiteral("SAR"), QStringLiteral("SBD"), QStringLiteral("SCR"), QStringLiteral("SDG"),
        QStringLiteral("SEK"), QStringLiteral("SGD"), QStringLiteral("SHP"), QStringLiteral("SLL"), QStringLiteral("SOS"),
        QStringLiteral("SRD"), QStringLiteral("STD"), QStringLiteral("SVC"), QStringLiteral("SYP"), QStringLiteral("SZL"),
        QStringLiteral("THB"), QStringLiteral("TJS"), QStringLiteral("TMT"), QStringLiteral("TND"), QStringLiteral("TOP"),
        QStringLiteral("TRY_"), QStringLiteral("TTD"), QStringLiteral("TWD"), QStringLiteral("TZS"), QStringLiteral("UAH"),
        QStringLiteral("UGX"), QStringLiteral("USD"), QStringLiteral("USN"), QStringLiteral("USS"), QStringLiteral("UYI"),
        QStringLiteral("UYU"), QStringLiteral("UZS"), QStringLiteral("VEF"), QStringLiteral("VND"), QStringLiteral("VUV"),
        QStringLiteral("WST"), QStringLiteral("XAF"), QStringLiteral("XAG"), QStringLiteral("XAU"), QStringLiteral("XBA"),
        QStringLiteral("XBB"), QStringLiteral("XBC"), QStringLiteral("XBD"), QStringLiteral("XCD"), QStringLiteral("XDR"),
        QStringLiteral("XFU"), QStringLiteral("XOF"), QStringLiteral("XPD"), QStringLiteral("XPF"), QStringLiteral("XPT"),
        QStringLiteral("XTS"), QStringLiteral("XXX"), QStringLiteral("YER"), QStringLiteral("ZAR"), QStringLiteral("ZMK"),
        QStringLiteral("ZWL")});
}

void RegisterEnum_DocumentStoreType() {
    soap::Registry::instance().registerEnum<DocumentStoreType>(QStringLiteral("DocumentStoreType"), {QStringLiteral("Db")});
}

void RegisterEnum_EMailStatus() {
    soap::Registry::instance().registerEnum<EMailStatus>(QStringLiteral("EMailStatus"), {QStringLiteral("Waiting"), QStringLiteral("Sended"), QStringLiteral("Failed")});
}

// Pdf is the fourth name and value 3; GetDocument relies on this match to ask for the right form.
void RegisterEnum_DocumentOutputType() {
    soap::Registry::instance().registerEnum<DocumentOutputType>(QStringLiteral("DocumentOutputType"), {QStringLiteral("Ubl"), QStringLiteral("Envelope"), QStringLiteral("Html"), QStringLiteral("Pdf"), QStringLiteral("Xml")});
}

// Five names, without the NotExists that EArchiveReturnStatus has in second place.
void RegisterEnum_CancelEArchiveInvoiceMethodReturnStatus() {
    soap::Registry::instance().registerEnum<CancelEArchiveInvoiceMethodReturnStatus>(QStringLiteral("CancelEArchiveInvoiceMethodReturnStatus"), {QStringLiteral("Success"), QStringLiteral("ConfigurationError"), QStringLiteral("UnregisteredService"), QStringLiteral("InputValidationFailed"), QStringLiteral("Error")});
}

} // namespace EArsivServis_SUPER
