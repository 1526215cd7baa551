/*
 * Client side of a SOAP 1.2 e-invoice service: typed wrappers for fourteen remote operations, plus
 * the metadata that describes them to the soap registry. Register() fills that registry once per
 * process with enums, classes, arrays and one port. GetIEInvoiceServicePortType registers, builds
 * the port object and binds its client to an endpoint. From then on each wrapper hands its
 * operation name and two arguments to SuperInvoke, which works on the client held in rio_. The
 * operation names and argument orders occur both in the wrappers and in Register(), so the two
 * places have to be edited together.
 */
#include "edocument/integrators/super/EFaturaServis_SUPER.h"

#include "edocument/integrators/common/ZtEGenelU.h"
#include "edocument/integrators/super/ZtSuper_GenelU.h"

#include <mutex>

namespace EFaturaServis_SUPER {

// Accepts a client from the caller or creates its own when Rio is null. Either way rio_ ends up
// non-null, which is why the operation methods dereference it without a check. Nothing is bound to
// an address here; GetIEInvoiceServicePortType does that afterwards through BindSuperPort.
IEInvoiceServicePortType::IEInvoiceServicePortType(soap::Client* Rio) {
    if (!Rio) {
        // Only the null branch registers, ahead of creating the client. Code that constructs this
        // object directly with its own client has to call Register() itself, as the factory below
        // does.
        Register();
        // The client is given the same name that Register() assigns to the port description, so
        // renaming one means renaming the other.
        owned_ = std::make_unique<soap::Client>(QStringLiteral("IEInvoiceServicePortType"));
        // From here Rio is just an alias of owned_, so the assignment below serves both cases.
        Rio = owned_.get();
    }
    // rio_ does not own its target. A client supplied by the caller stays the caller's property
    // and must outlive this object, whereas a self-made one is released together with owned_.
    rio_ = Rio;
}

// Shows the pattern the other wrappers follow: the template argument picks the response type, the
// string picks the operation registered under that name, and the braces list the arguments in the
// order of that operation's parameters, here the token first and then the request. The response
// belongs to the caller.
std::unique_ptr<SendInvoiceResponse> IEInvoiceServicePortType::SendInvoice(
    const QString& AuthToken, const SendInvoiceRequest& Request) {
    // The namespace qualifier matters. Inside a member function the plain name SendInvoiceResponse
    // finds the method of that name declared in this class, which hides the response class. The
    // return type in the signature above is looked up at namespace scope and so needs no
    // qualifier.
    return SuperInvoke<EFaturaServis_SUPER::SendInvoiceResponse>(*rio_, QStringLiteral("SendInvoice"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<SendAppResponseResponse> IEInvoiceServicePortType::SendAppResponse(
    const QString& AuthToken, const SendAppResponseRequest& Request) {
    return SuperInvoke<EFaturaServis_SUPER::SendAppResponseResponse>(*rio_, QStringLiteral("SendAppResponse"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

// An operation in its own right, not the result of SendInvoice, although it shares its name with
// that method's response class. Its own result type therefore carries the word Response twice.
std::unique_ptr<SendInvoiceResponseResponse> IEInvoiceServicePortType::SendInvoiceResponse(
    const QString& AuthToken, const SendInvoiceResponseRequest& Request) {
    return SuperInvoke<EFaturaServis_SUPER::SendInvoiceResponseResponse>(*rio_, QStringLiteral("SendInvoiceResponse"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<GetInvoiceListResponse> IEInvoiceServicePortType::GetInvoiceList(
    const QString& AuthToken, const GetInvoiceListRequest& Request) {
    return SuperInvoke<EFaturaServis_SUPER::GetInvoiceListResponse>(*rio_, QStringLiteral("GetInvoiceList"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

// The operation string has to keep this exact capitalisation, because the same text is used for
// the registration in Register().
std::unique_ptr<GetUnReceivedIncomingInvoiceResponse> IEInvoiceServicePortType::GetUnReceivedIncomingInvoice(
    const QString& AuthToken, const GetUnReceivedIncomingInvoiceRequest& Request) {
    return SuperInvoke<EFaturaServis_SUPER::GetUnReceivedIncomingInvoiceResponse>(*rio_, QStringLiteral("GetUnReceivedIncomingInvoice"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<GetInvoiceResponse> IEInvoiceServicePortType::GetInvoice(
    const QString& AuthToken, const GetInvoiceRequest& Request) {
    return SuperInvoke<EFaturaServis_SUPER::GetInvoiceResponse>(*rio_, QStringLiteral("GetInvoice"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<GetInvoiceStatusResponse> IEInvoiceServicePortType::GetInvoiceStatus(
    const QString& AuthToken, const GetInvoiceStatusRequest& Request) {
    return SuperInvoke<EFaturaServis_SUPER::GetInvoiceStatusResponse>(*rio_, QStringLiteral("GetInvoiceStatus"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

// Differs from GetInvoiceStatus in its request and response classes as well as in its operation
// name, so the two calls cannot share objects.
std::unique_ptr<GetInvoiceListStatusResponse> IEInvoiceServicePortType::GetInvoiceListStatus(
    const QString& AuthToken, const GetInvoiceListStatusRequest& Request) {
    return SuperInvoke<EFaturaServis_SUPER::GetInvoiceListStatusResponse>(*rio_, QStringLiteral("GetInvoiceListStatus"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<GetInvoiceAppResponseResponse> IEInvoiceServicePortType::GetInvoiceAppResponse(
    const QString& AuthToken, const GetInvoiceAppResponseRequest& Request) {
    return SuperInvoke<EFaturaServis_SUPER::GetInvoiceAppResponseResponse>(*rio_, QStringLiteral("GetInvoiceAppResponse"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

// The response class used here is registered under the SUPER.EFatura namespace, unlike the one
// returned by GetInvoiceAppResponse.
std::unique_ptr<GetInvoiceAppResponseListResponse> IEInvoiceServicePortType::GetInvoiceAppResponseList(
    const QString& AuthToken, const GetInvoiceAppResponseListRequest& Request) {
    return SuperInvoke<EFaturaServis_SUPER::GetInvoiceAppResponseListResponse>(*rio_, QStringLiteral("GetInvoiceAppResponseList"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<GetInvoiceSystemResponseResponse> IEInvoiceServicePortType::GetInvoiceSystemResponse(
    const QString& AuthToken, const GetInvoiceSystemResponseRequest& Request) {
    return SuperInvoke<EFaturaServis_SUPER::GetInvoiceSystemResponseResponse>(*rio_, QStringLiteral("GetInvoiceSystemResponse"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<SetStatusResponse> IEInvoiceServicePortType::SetStatus(
    const QString& AuthToken, const SetStatusRequest& Request) {
    return SuperInvoke<EFaturaServis_SUPER::SetStatusResponse>(*rio_, QStringLiteral("SetStatus"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

// Takes the class with the suffix 2, which is the outer request. The class without the suffix is a
// separate type that Register() enters under the same registered name.
std::unique_ptr<CancelDraftInvoiceResponse> IEInvoiceServicePortType::CancelDraftInvoice(
    const QString& AuthToken, const CancelDraftInvoiceWsReqType2& Request) {
    return SuperInvoke<EFaturaServis_SUPER::CancelDraftInvoiceResponse>(*rio_, QStringLiteral("CancelDraftInvoice"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

// The argument order is the reverse of the other wrappers: the request comes first and the token
// second. The registered parameter list for this operation is reversed in the same way, so
// changing the order here alone would leave the call and its description out of step.
std::unique_ptr<ApproveDraftInvoiceResType2> IEInvoiceServicePortType::ApproveDraftInvoice(
    const ApproveDraftInvoiceReqType2& ApproveDraftInvoiceReqType, const QString& AuthToken) {
    return SuperInvoke<EFaturaServis_SUPER::ApproveDraftInvoiceResType2>(*rio_, QStringLiteral("ApproveDraftInvoice"),
                           {soap::Arg(ApproveDraftInvoiceReqType), soap::Arg(AuthToken)});
}

// Normal way to get a usable port: register, construct, bind, return. The caller owns the returned
// object. Passing a null HTTPRIO makes the port create and own a client; a non-null one is
// borrowed and has to live at least as long as the port.
std::unique_ptr<IEInvoiceServicePortType> GetIEInvoiceServicePortType(bool UseWSDL, const QString& Addr, soap::Client* HTTPRIO) {
    // Needed here because the constructor skips registration when it receives a client. With a
    // null HTTPRIO the constructor calls it a second time, which does nothing thanks to the once
    // flag.
    Register();
    auto port = std::make_unique<IEInvoiceServicePortType>(HTTPRIO);
    // Binding goes through port->Rio(), so it reaches the client actually in use, whether borrowed
    // or owned. A borrowed client is thus configured by this call as well. The HttpSoap12 port
    // name agrees with the Soap12 version set in Register(); moving to another SOAP version would
    // touch both.
    BindSuperPort(port->Rio(), UseWSDL, Addr, ST_EFatura, QStringLiteral("/EInvoiceNoNS.svc"), QStringLiteral("EInvoiceService"), QStringLiteral("HttpSoap12"));
    return port;
}

// Fills the shared registry exactly once, however many ports are created and from however many
// threads. Concurrent callers wait in call_once until the first run has finished, so they return
// to a complete registry. If the lambda throws, the flag stays unset and the next call runs it
// again from the top. Nothing called from within the lambda may call Register(), since re-entering
// the same flag would deadlock.
void Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        soap::Registry& r = soap::Registry::instance();
        // This literal comes back in several class registrations and in one array registration
        // below, and all of them must change together.
        r.registerNamespace(QStringLiteral("SUPER.EFatura"), QString());
        // These functions are defined at the end of the file and fetch the registry singleton
        // themselves, so they write to the same object as r. A new enum needs both a function
        // there and a call here, since nothing else in this file invokes them.
        RegisterEnum_AppResponseType();
        RegisterEnum_FilterDocumentDateType();
        RegisterEnum_OutgoingInvoiceStatus();
        RegisterEnum_IncomingInvoiceStatus();
        RegisterEnum_DocumentDirection();
        RegisterEnum_ErpRecievedAllStatus();
        RegisterEnum_ErpAllStatus();
        RegisterEnum_ErpStatus();
        RegisterEnum_DocumentOutputType();
        RegisterEnum_ErpRecievedStatus();
        RegisterEnum_UUIDType();
        RegisterEnum_OutgoingAppResponseStatus();
        RegisterEnum_IncomingAppResponseStatus();
        RegisterEnum_HttpStatusCode();
        // Each entry ties a C++ class to a namespace and a registered name. The final flag cannot
        // be deduced from a request or response role: in this first group it is true for the
        // ResType classes and also for ApproveDraftInvoiceReqType, while the other ReqType classes
        // have false.
        r.registerClass<InvoiceInfoDTO>(QString(), "InvoiceInfoDTO", false);
        r.registerClass<SendInvoiceReqType>(QString(), "SendInvoiceReqType", false);
        r.registerClass<SendInvoiceResType>(QString(), "SendInvoiceResType", true);
        r.registerClass<SendAppResponseReqType>(QString(), "SendAppResponseReqType", false);
        r.registerClass<SendAppResponseResType>(QString(), "SendAppResponseResType", true);
        r.registerClass<SendInvoiceResponseReqType>(QString(), "SendInvoiceResponseReqType", false);
        r.registerClass<SendInvoiceResponseResType>(QString(), "SendInvoiceResponseResType", true);
        r.registerClass<GetInvoiceListReqType>(QString(), "GetInvoiceListReqType", false);
        r.registerClass<GetInvoiceListResType>(QString(), "GetInvoiceListResType", true);
        r.registerClass<GetUnReceivedIncomingInvoiceReqType>(QString(), "GetUnReceivedIncomingInvoiceReqType", false);
        r.registerClass<GetUnReceivedIncomingInvoiceResType>(QString(), "GetUnReceivedIncomingInvoiceResType", true);
        r.registerClass<GetInvoiceReqType>(QString(), "GetInvoiceReqType", false);
        r.registerClass<GetInvoiceResType>(QString(), "GetInvoiceResType", true);
        r.registerClass<InvoiceStatus>(QString(), "InvoiceStatus", false);
        r.registerClass<GetInvoiceStatusReqType>(QString(), "GetInvoiceStatusReqType", false);
        r.registerClass<GetInvoiceStatusResType>(QString(), "GetInvoiceStatusResType", true);
        r.registerClass<GetInvoiceListStatusReqType>(QString(), "GetInvoiceListStatusReqType", false);
        r.registerClass<GetInvoiceListStatusResType>(QString(), "GetInvoiceListStatusResType", true);
        r.registerClass<GetInvoiceAppResponseInfo>(QString(), "GetInvoiceAppResponseInfo", false);
        r.registerClass<GetInvoiceAppResponseReqType>(QString(), "GetInvoiceAppResponseReqType", false);
        r.registerClass<GetInvoiceAppResponseResType>(QString(), "GetInvoiceAppResponseResType", true);
        // Registered with the explicit namespace, not the QString() used by its neighbours. The
        // list response classes further down and the array of this element type use the same
        // namespace.
        r.registerClass<AppResponseDTO>(QStringLiteral("SUPER.EFatura"), "AppResponseDTO", false);
        r.registerClass<GetInvoiceAppResponseListReqType>(QString(), "GetInvoiceAppResponseListReqType", false);
        r.registerClass<GetInvoiceAppResponseListResType>(QStringLiteral("SUPER.EFatura"), "GetInvoiceAppResponseListResType", true);
        r.registerClass<GetInvoiceSystemResponseReqType>(QString(), "GetInvoiceSystemResponseReqType", false);
        r.registerClass<GetInvoiceSystemResponseResType>(QString(), "GetInvoiceSystemResponseResType", true);
        r.registerClass<SetStatusReqType>(QString(), "SetStatusReqType", false);
        r.registerClass<SetStatusResType>(QString(), "SetStatusResType", true);
        r.registerClass<CancelDraftInvoiceWsReqType>(QString(), "CancelDraftInvoiceWsReqType", false);
        r.registerClass<CancelDraftInvoiceWsResType>(QString(), "CancelDraftInvoiceWsResType", true);
        r.registerClass<ApproveInvoiceResult>(QString(), "ApproveInvoiceResult", false);
        r.registerClass<ApproveDraftInvoiceReqType>(QString(), "ApproveDraftInvoiceReqType", true);
        r.registerClass<ApproveDraftInvoiceResType>(QString(), "ApproveDraftInvoiceResType", true);
        // Registered through registerFault instead of registerClass, because this is the type each
        // operation below names as its fault.
        r.registerFault<ServiceFaultType>(QString(), "ServiceFaultType");
        // Shares the registered name ServiceFaultType with the entry above but sits under another
        // namespace and is an ordinary class. The suffix exists only on the C++ side, where one
        // namespace cannot hold two classes of the same name.
        r.registerClass<ServiceFaultType2>(QStringLiteral("SUPER.EFatura"), "ServiceFaultType", false);
        // From here on come the outer classes that the wrapper methods take and return. All of
        // them pass false as the flag.
        r.registerClass<SendInvoiceRequest>(QString(), "SendInvoiceRequest", false);
        r.registerClass<SendInvoiceResponse>(QString(), "SendInvoiceResponse", false);
        r.registerClass<SendAppResponseRequest>(QString(), "SendAppResponseRequest", false);
        r.registerClass<SendAppResponseResponse>(QString(), "SendAppResponseResponse", false);
        r.registerClass<SendInvoiceResponseRequest>(QString(), "SendInvoiceResponseRequest", false);
        r.registerClass<SendInvoiceResponseResponse>(QString(), "SendInvoiceResponseResponse", false);
        r.registerClass<GetInvoiceListRequest>(QString(), "GetInvoiceListRequest", false);
        r.registerClass<GetInvoiceListResponse>(QString(), "GetInvoiceListResponse", false);
        r.registerClass<GetUnReceivedIncomingInvoiceRequest>(QString(), "GetUnReceivedIncomingInvoiceRequest", false);
        r.registerClass<GetUnReceivedIncomingInvoiceResponse>(QString(), "GetUnReceivedIncomingInvoiceResponse", false);
        r.registerClass<GetInvoiceRequest>(QString(), "GetInvoiceRequest", false);
        r.registerClass<GetInvoiceResponse>(QString(), "GetInvoiceResponse", false);
        r.registerClass<GetInvoiceStatusRequest>(QString(), "GetInvoiceStatusRequest", false);
        r.registerClass<GetInvoiceStatusResponse>(QString(), "GetInvoiceStatusResponse", false);
        r.registerClass<GetInvoiceListStatusRequest>(QString(), "GetInvoiceListStatusRequest", false);
        r.registerClass<GetInvoiceListStatusResponse>(QString(), "GetInvoiceListStatusResponse", false);
        r.registerClass<GetInvoiceAppResponseRequest>(QString(), "GetInvoiceAppResponseRequest", false);
        r.registerClass<GetInvoiceAppResponseResponse>(QString(), "GetInvoiceAppResponseResponse", false);
        r.registerClass<GetInvoiceAppResponseListRequest>(QString(), "GetInvoiceAppResponseListRequest", false);
        r.registerClass<GetInvoiceAppResponseListResponse>(QStringLiteral("SUPER.EFatura"), "GetInvoiceAppResponseListResponse", false);
        r.registerClass<GetInvoiceSystemResponseRequest>(QString(), "GetInvoiceSystemResponseRequest", false);
        r.registerClass<GetInvoiceSystemResponseResponse>(QString(), "GetInvoiceSystemResponseResponse", false);
        r.registerClass<SetStatusRequest>(QString(), "SetStatusRequest", false);
        r.registerClass<SetStatusResponse>(QString(), "SetStatusResponse", false);
        // The registered name drops the suffix 2, so it equals the name already given to
        // CancelDraftInvoiceWsReqType above. The C++ type is what tells the two entries apart. The
        // two ApproveDraftInvoice classes with the suffix below follow the same scheme.
        r.registerClass<CancelDraftInvoiceWsReqType2>(QString(), "CancelDraftInvoiceWsReqType", false);
        r.registerClass<CancelDraftInvoiceResponse>(QString(), "CancelDraftInvoiceResponse", false);
        r.registerClass<ApproveDraftInvoiceReqType2>(QString(), "ApproveDraftInvoiceReqType", false);
        r.registerClass<ApproveDraftInvoiceResType2>(QString(), "ApproveDraftInvoiceResType", false);
        // Arrays of records pass the type information of their element class, so the description
        // leads on to the element's own fields.
        r.registerArray({QStringLiteral("ArrayOfInvoiceInfoDTO"), &InvoiceInfoDTO::staticType(), soap::Type::Record,
                         QString(), "ArrayOfInvoiceInfoDTO"});
        // Bytes and strings are built-in kinds without a class description, hence the null element
        // type; the kind alone identifies the element.
        r.registerArray({QStringLiteral("ArrayOfBase64Binary"), nullptr, soap::Type::Bytes, QString(), "ArrayOfBase64Binary"});
        r.registerArray({QStringLiteral("ArrayOfInvoiceStatus"), &InvoiceStatus::staticType(), soap::Type::Record,
                         QString(), "ArrayOfInvoiceStatus"});
        r.registerArray({QStringLiteral("ArrayOfString"), nullptr, soap::Type::String, QString(), "ArrayOfString"});
        r.registerArray({QStringLiteral("ArrayOfApproveInvoiceResult"), &ApproveInvoiceResult::staticType(), soap::Type::Record,
                         QString(), "ArrayOfApproveInvoiceResult"});
        // Carries the same namespace as its element class AppResponseDTO, unlike the other arrays.
        r.registerArray({QStringLiteral("ArrayOfAppResponseDTO"), &AppResponseDTO::staticType(), soap::Type::Record,
                         QStringLiteral("SUPER.EFatura"), "ArrayOfAppResponseDTO"});
        // Describes the service interface as a whole. It is assembled locally and handed to the
        // registry only at the end.
        soap::Port p;
        p.name = QStringLiteral("IEInvoiceServicePortType");
        p.version = soap::Version::Soap12;
        // The pattern is nothing but the operation name placeholder, with no prefix or service
        // path around it.
        p.actionPattern = QStringLiteral("%operationName%");
        // One description reused by all operations. The token is a header parameter, separate from
        // the request in the body, and being a plain string it has no type information to point
        // to.
        const soap::Param token{"AuthToken", soap::ParamKind::Header, nullptr, soap::Type::String, false};
        // Builds the description of a record sent in the body. It keeps the address of t, not a
        // copy, so the argument must outlive the registered port; a temporary TypeInfo would leave
        // a dangling pointer.
        const auto body = [](const char* name, const soap::TypeInfo& t) {
            return soap::Param{name, soap::ParamKind::Body, &t, soap::Type::Record, false};
        };
        // Every operation shares this one fault type.
        const soap::TypeInfo* fault = &ServiceFaultType::staticType();
        // The name and the parameter order repeat what the SendInvoice wrapper passes to
        // SuperInvoke. For example, the token is first in both lists and the request second.
        // Adding an operation takes a wrapper, an entry like this and registration of its request
        // and response classes.
        p.operations.push_back(SuperOperation(QStringLiteral("SendInvoice"), QString(),
                                              {token, body("SendInvoiceRequest", SendInvoiceRequest::staticType())},
                                              &SendInvoiceResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("SendAppResponse"), QString(),
                                              {token, body("SendAppResponseRequest", SendAppResponseRequest::staticType())},
                                              &SendAppResponseResponse::staticType(), fault));
        // The result here is SendInvoiceResponseResponse. The similarly named SendInvoiceResponse
        // class belongs to the SendInvoice entry above, so the two are easy to swap by mistake.
        p.operations.push_back(SuperOperation(QStringLiteral("SendInvoiceResponse"), QString(),
                                              {token, body("SendInvoiceResponseRequest", SendInvoiceResponseRequest::staticType())},
                                              &SendInvoiceResponseResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("GetInvoiceList"), QString(),
                                              {token, body("GetInvoiceListRequest", GetInvoiceListRequest::staticType())},
                                              &GetInvoiceListResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("GetUnReceivedIncomingInvoice"), QString(),
                                              {token, body("GetUnReceivedIncomingInvoiceRequest", GetUnReceivedIncomingInvoiceRequest::staticType())},
                                              &GetUnReceivedIncomingInvoiceResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("GetInvoice"), QString(),
                                              {token, body("GetInvoiceRequest", GetInvoiceRequest::staticType())},
                                              &GetInvoiceResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("GetInvoiceStatus"), QString(),
                                              {token, body("GetInvoiceStatusRequest", GetInvoiceStatusRequest::staticType())},
                                              &GetInvoiceStatusResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("GetInvoiceListStatus"), QString(),
                                              {token, body("GetInvoiceListStatusRequest", GetInvoiceListStatusRequest::staticType())},
                                              &GetInvoiceListStatusResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("GetInvoiceAppResponse"), QString(),
                                              {token, body("GetInvoiceAppResponseRequest", GetInvoiceAppResponseRequest::staticType())},
                                              &GetInvoiceAppResponseResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("GetInvoiceAppResponseList"), QString(),
                                              {token, body("GetInvoiceAppResponseListRequest", GetInvoiceAppResponseListRequest::staticType())},
                                              &GetInvoiceAppResponseListResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("GetInvoiceSystemResponse"), QString(),
                                              {token, body("GetInvoiceSystemResponseRequest", GetInvoiceSystemResponseRequest::staticType())},
                                              &GetInvoiceSystemResponseResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("SetStatus"), QString(),
                                              {token, body("SetStatusRequest", SetStatusRequest::staticType())},
                                              &SetStatusResponse::staticType(), fault));
        // The body parameter uses the registered name without the suffix, while the type
        // information comes from the class with the suffix 2. In the entries above, parameter name
        // and class name are identical.
        p.operations.push_back(SuperOperation(QStringLiteral("CancelDraftInvoice"), QString(),
                                              {token, body("CancelDraftInvoiceWsReqType", CancelDraftInvoiceWsReqType2::staticType())},
                                              &CancelDraftInvoiceResponse::staticType(), fault));
        // The only entry with the body ahead of the token, mirroring the argument order of the
        // ApproveDraftInvoice wrapper.
        p.operations.push_back(SuperOperation(QStringLiteral("ApproveDraftInvoice"), QString(),
                                              {body("ApproveDraftInvoiceReqType", ApproveDraftInvoiceReqType2::staticType()), token},
                                              &ApproveDraftInvoiceResType2::staticType(), fault));
        // Comes last so that the registry receives the port with its full list of operations.
        r.registerPort(p);
    });
}

} // namespace EFaturaServis_SUPER

namespace EFaturaServis_SUPER {

// As in all the enum functions here, only names are passed, without enumerator values. The order
// of the list is thus the only thing in the call that can pair a name with an enumerator, so it
// must follow the enum's declaration: Accept at position 0, Reject at position 1. Insert new names
// where the enumerator stands, not simply at the end.
void RegisterEnum_AppResponseType() {
    soap::Registry::instance().registerEnum<AppResponseType>(QStringLiteral("AppResponseType"), {QStringLiteral("Accept"), QStringLiteral("Reject")});
}

void RegisterEnum_FilterDocumentDateType() {
    soap::Registry::instance().registerEnum<FilterDocumentDateType>(QStringLiteral("FilterDocumentDateType"), {QStringLiteral("CreateDate"), QStringLiteral("DocumentDate")});
}

// Thirteen names at positions 0 to 12. The answer states come after Completed, which is at
// position 8, so a larger position does not simply mean further along towards completion.
void RegisterEnum_OutgoingInvoiceStatus() {
    soap::Registry::instance().registerEnum<OutgoingInvoiceStatus>(QStringLiteral("OutgoingInvoiceStatus"), {QStringLiteral("Draft"), QStringLiteral("CancelledBeforeSend"), QStringLiteral("WaitingForConfirmation"), QStringLiteral("InSignQueue"), QStringLiteral("InEnvelopeQueue"),
        QStringLiteral("InSendToGibQueue"), QStringLiteral("SentToGib"), QStringLiteral("SendInvoiceFailed"), QStringLiteral("Completed"), QStringLiteral("PendingAnswer"),
        QStringLiteral("AcceptAnswered"), QStringLiteral("RejectAnswered"), QStringLiteral("AutomaticallyAccepted")});
}

// Several names also occur in OutgoingInvoiceStatus but at other positions: PendingAnswer is 1
// here and 9 there. Values of the two enums must not be converted into each other by number.
void RegisterEnum_IncomingInvoiceStatus() {
    soap::Registry::instance().registerEnum<IncomingInvoiceStatus>(QStringLiteral("IncomingInvoiceStatus"), {QStringLiteral("Received"), QStringLiteral("PendingAnswer"), QStringLiteral("AcceptAnswered"), QStringLiteral("AcceptAnswerCompleted"), QStringLiteral("RejectAnswered"),
        QStringLiteral("RejectAnswerCompleted"), QStringLiteral("AutomaticallyAccepted")});
}

void RegisterEnum_DocumentDirection() {
    soap::Registry::instance().registerEnum<DocumentDirection>(QStringLiteral("DocumentDirection"), {QStringLiteral("Outgoing"), QStringLiteral("Incoming")});
}

// Holds the two names of ErpRecievedStatus in the same order and adds All at the end.
void RegisterEnum_ErpRecievedAllStatus() {
    soap::Registry::instance().registerEnum<ErpRecievedAllStatus>(QStringLiteral("ErpRecievedAllStatus"), {QStringLiteral("Received"), QStringLiteral("Unreceived"), QStringLiteral("All")});
}

// The first six names match ErpStatus position by position, with All added as the seventh. A
// status inserted into one list should go to the same place in the other to keep that match.
void RegisterEnum_ErpAllStatus() {
    soap::Registry::instance().registerEnum<ErpAllStatus>(QStringLiteral("ErpAllStatus"), {QStringLiteral("New"), QStringLiteral("Processing"), QStringLiteral("Completed"), QStringLiteral("Cancelled"), QStringLiteral("Error"),
        QStringLiteral("Booked"), QStringLiteral("All")});
}

void RegisterEnum_ErpStatus() {
    soap::Registry::instance().registerEnum<ErpStatus>(QStringLiteral("ErpStatus"), {QStringLiteral("New"), QStringLiteral("Processing"), QStringLiteral("Completed"), QStringLiteral("Cancelled"), QStringLiteral("Error"),
        QStringLiteral("Booked")});
}

void RegisterEnum_DocumentOutputType() {
    soap::Registry::instance().registerEnum<DocumentOutputType>(QStringLiteral("DocumentOutputType"), {QStringLiteral("Ubl"), QStringLiteral("Envelope"), QStringLiteral("Html"), QStringLiteral("Pdf"), QStringLiteral("Xml")});
}

void RegisterEnum_ErpRecievedStatus() {
    soap::Registry::instance().registerEnum<ErpRecievedStatus>(QStringLiteral("ErpRecievedStatus"), {QStringLiteral("Received"), QStringLiteral("Unreceived")});
}

void RegisterEnum_UUIDType() {
    soap::Registry::instance().registerEnum<UUIDType>(QStringLiteral("UUIDType"), {QStringLiteral("DocumentUUID"), QStringLiteral("EnvelopeUUID")});
}

// Resembles the outgoing invoice list but has no WaitingForConfirmation, so later names shift:
// InSignQueue is at position 2 here and 3 there. The failure name differs too, SendFailed against
// SendInvoiceFailed.
void RegisterEnum_OutgoingAppResponseStatus() {
    soap::Registry::instance().registerEnum<OutgoingAppResponseStatus>(QStringLiteral("OutgoingAppResponseStatus"), {QStringLiteral("Draft"), QStringLiteral("CancelledBeforeSend"), QStringLiteral("InSignQueue"), QStringLiteral("InEnvelopeQueue"), QStringLiteral("InSendToGibQueue"),
        QStringLiteral("SentToGib"), QStringLiteral("SendFailed"), QStringLiteral("Completed")});
}

// Failed stands before Success, so position 1 is the failure and position 2 the success.
void RegisterEnum_IncomingAppResponseStatus() {
    soap::Registry::instance().registerEnum<IncomingAppResponseStatus>(QStringLiteral("IncomingAppResponseStatus"), {QStringLiteral("Received"), QStringLiteral("Failed"), QStringLiteral("Success")});
}

// Positions in this list are not HTTP codes: OK is at position 2 although its code is 200, and
// NotFound is at 26 although its code is 404. Some neighbouring names denote the same code, such
// as MultipleChoices and Ambiguous for 300, or MovedPermanently and Moved for 301. Each still
// takes a place of its own, so removing a seeming duplicate would shift all names after it.
void RegisterEnum_HttpStatusCode() {
    soap::Registry::instance().registerEnum<HttpStatusCode>(QStringLiteral("HttpStatusCode"), {QStringLiteral("Continue"), QStringLiteral("SwitchingProtocols"), QStringLiteral("OK"), QStringLiteral("Created"), QStringLiteral("Accepted"),
        QStringLiteral("NonAuthoritativeInformation"), QStringLiteral("NoContent"), QStringLiteral("ResetContent"), QStringLiteral("PartialContent"), QStringLiteral("MultipleChoices"),
        QStringLiteral("Ambiguous"), QStringLiteral("MovedPermanently"), QStringLiteral("Moved"), QStringLiteral("Found"), QStringLiteral("Redirect"),
        QStringLiteral("SeeOther"), QStringLiteral("RedirectMethod"), QStringLiteral("NotModified"), QStringLiteral("UseProxy"), QStringLiteral("Unused"),
        QStringLiteral("TemporaryRedirect"), QStringLiteral("RedirectKeepVerb"), QStringLiteral("BadRequest"), QStringLiteral("Unauthorized"), QStringLiteral("PaymentRequired"),
        QStringLiteral("Forbidden"), QStringLiteral("NotFound"), QStringLiteral("MethodNotAllowed"), QStringLiteral("NotAcceptable"), QStringLiteral("ProxyAuthenticationRequired"),
        QStringLiteral("RequestTimeout"), QStringLiteral("Conflict"), QStringLiteral("Gone"), QStringLiteral("LengthRequired"), QStringLiteral("PreconditionFailed"),
        QStringLiteral("RequestEntityTooLarge"), QStringLiteral("RequestUriTooLong"), QStringLiteral("UnsupportedMediaType"), QStringLiteral("RequestedRangeNotSatisfiable"), QStringLiteral("ExpectationFailed"),
        QStringLiteral("UpgradeRequired"), QStringLiteral("InternalServerError"), QStringLiteral("NotImplemented"), QStringLiteral("BadGateway"), QStringLiteral("ServiceUnavailable"),
        QStringLiteral("GatewayTimeout"), QStringLiteral("HttpVersionNotSupported")});
}

} // namespace EFaturaServis_SUPER
