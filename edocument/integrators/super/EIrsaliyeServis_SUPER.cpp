#include "edocument/integrators/super/EIrsaliyeServis_SUPER.h"

#include "edocument/integrators/common/ZtEGenelU.h"
#include "edocument/integrators/super/ZtSuper_GenelU.h"

#include <mutex>

namespace EIrsaliyeServis_SUPER {

IEDespatchServicePortType::IEDespatchServicePortType(soap::Client* Rio) {
    if (!Rio) {
        Register();
        owned_ = std::make_unique<soap::Client>(QStringLiteral("IEDespatchServicePortType"));
        Rio = owned_.get();
    }
    rio_ = Rio;
}

std::unique_ptr<SendDespatchAdviceResponse> IEDespatchServicePortType::SendDespatchAdvice(
    const QString& AuthToken, const SendDespatchAdviceRequest& Request) {
    return SuperInvoke<EIrsaliyeServis_SUPER::SendDespatchAdviceResponse>(*rio_, QStringLiteral("SendDespatchAdvice"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<GetInvoiceListResponse> IEDespatchServicePortType::GetDespatchAdviceList(
    const QString& AuthToken, const GetDespatchAdviceListRequest& Request) {
    return SuperInvoke<EIrsaliyeServis_SUPER::GetInvoiceListResponse>(*rio_, QStringLiteral("GetDespatchAdviceList"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<GetUnReceivedIncomingDespatchAdviceResponse> IEDespatchServicePortType::GetUnReceivedIncomingDespatchAdvice(
    const QString& AuthToken, const GetUnReceivedIncomingDespatchAdviceRequest& Request) {
    return SuperInvoke<EIrsaliyeServis_SUPER::GetUnReceivedIncomingDespatchAdviceResponse>(*rio_, QStringLiteral("GetUnReceivedIncomingDespatchAdvice"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<GetDespatchAdviceResponse> IEDespatchServicePortType::GetDespatchAdvice(
    const QString& AuthToken, const GetDespatchAdviceRequest& Request) {
    return SuperInvoke<EIrsaliyeServis_SUPER::GetDespatchAdviceResponse>(*rio_, QStringLiteral("GetDespatchAdvice"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<GetDespatchAdviceStatusResponse> IEDespatchServicePortType::GetDespatchAdviceStatus(
    const QString& AuthToken, const GetDespatchAdviceStatusRequest& Request) {
    return SuperInvoke<EIrsaliyeServis_SUPER::GetDespatchAdviceStatusResponse>(*rio_, QStringLiteral("GetDespatchAdviceStatus"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<GetDespatchAdviceListStatusResponse> IEDespatchServicePortType::GetDespatchAdviceListStatus(
    const QString& AuthToken, const GetDespatchAdviceListStatusRequest& Request) {
    return SuperInvoke<EIrsaliyeServis_SUPER::GetDespatchAdviceListStatusResponse>(*rio_, QStringLiteral("GetDespatchAdviceListStatus"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<GetDespatchAdviceSystemResponseResponse> IEDespatchServicePortType::GetDespatchAdviceSystemResponse(
    const QString& AuthToken, const GetDespatchAdviceSystemResponseRequest& Request) {
    return SuperInvoke<EIrsaliyeServis_SUPER::GetDespatchAdviceSystemResponseResponse>(*rio_, QStringLiteral("GetDespatchAdviceSystemResponse"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<SetStatusResponse> IEDespatchServicePortType::SetStatus(
    const QString& AuthToken, const SetStatusRequest& Request) {
    return SuperInvoke<EIrsaliyeServis_SUPER::SetStatusResponse>(*rio_, QStringLiteral("SetStatus"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<SendReceiptAdviceResponse> IEDespatchServicePortType::SendReceiptAdvice(
    const QString& AuthToken, const SendReceiptAdviceRequest& Request) {
    return SuperInvoke<EIrsaliyeServis_SUPER::SendReceiptAdviceResponse>(*rio_, QStringLiteral("SendReceiptAdvice"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<SendReceiptAdviceResponse> IEDespatchServicePortType::AcceptDespatchAdvice(
    const AcceptDespatchAdviceRequest& Request, const QString& AuthToken) {
    return SuperInvoke<EIrsaliyeServis_SUPER::SendReceiptAdviceResponse>(*rio_, QStringLiteral("AcceptDespatchAdvice"),
                           {soap::Arg(Request), soap::Arg(AuthToken)});
}

std::unique_ptr<SendReceiptAdviceResponse> IEDespatchServicePortType::RejectDespatchAdvice(
    const QString& AuthToken, const RejectDespatchAdviceRequest& Request) {
    return SuperInvoke<EIrsaliyeServis_SUPER::SendReceiptAdviceResponse>(*rio_, QStringLiteral("RejectDespatchAdvice"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<GetReceiptAdviceDetailsResponse> IEDespatchServicePortType::GetReceiptAdviceDetails(
    const QString& AuthToken, const GetReceiptAdviceDetailsRequest& Request) {
    return SuperInvoke<EIrsaliyeServis_SUPER::GetReceiptAdviceDetailsResponse>(*rio_, QStringLiteral("GetReceiptAdviceDetails"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<GetReceiptAdviceResponse> IEDespatchServicePortType::GetReceiptAdvice(
    const QString& AuthToken, const GetReceiptAdviceRequest& Request) {
    return SuperInvoke<EIrsaliyeServis_SUPER::GetReceiptAdviceResponse>(*rio_, QStringLiteral("GetReceiptAdvice"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<GetReceiptAdviceListResponse> IEDespatchServicePortType::GetReceiptAdviceList(
    const QString& AuthToken, const GetReceiptAdviceListRequest& Request) {
    return SuperInvoke<EIrsaliyeServis_SUPER::GetReceiptAdviceListResponse>(*rio_, QStringLiteral("GetReceiptAdviceList"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<ApproveDespatchAdviceResType2> IEDespatchServicePortType::ApproveDespatchAdviceInvoice(
    const ApproveDraftDespatchAdviceReqType& ApproveDraftDespatchAdviceReqType, const QString& AuthToken) {
    return SuperInvoke<EIrsaliyeServis_SUPER::ApproveDespatchAdviceResType2>(*rio_, QStringLiteral("ApproveDespatchAdviceInvoice"),
                           {soap::Arg(ApproveDraftDespatchAdviceReqType), soap::Arg(AuthToken)});
}

std::unique_ptr<CancelDraftDespatchAdviceResponse> IEDespatchServicePortType::CancelDraftDespatchAdvice(
    const QString& AuthToken, const CancelDraftDespatchAdviceWsReqType2& Request) {
    return SuperInvoke<EIrsaliyeServis_SUPER::CancelDraftDespatchAdviceResponse>(*rio_, QStringLiteral("CancelDraftDespatchAdvice"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

void Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        soap::Registry& r = soap::Registry::instance();
        r.registerNamespace(QStringLiteral("SUPER.EFatura"), QString());
        EFaturaServis_SUPER::RegisterEnum_FilterDocumentDateType();
        EFaturaServis_SUPER::RegisterEnum_DocumentDirection();
        EFaturaServis_SUPER::RegisterEnum_ErpRecievedAllStatus();
        EFaturaServis_SUPER::RegisterEnum_ErpAllStatus();
        EFaturaServis_SUPER::RegisterEnum_ErpStatus();
        EFaturaServis_SUPER::RegisterEnum_DocumentOutputType();
        EFaturaServis_SUPER::RegisterEnum_ErpRecievedStatus();
        EFaturaServis_SUPER::RegisterEnum_UUIDType();
        EFaturaServis_SUPER::RegisterEnum_HttpStatusCode();
        RegisterEnum_OutgoingDespatchAdviceStatus();
        RegisterEnum_IncomingDespatchAdviceStatus();
        RegisterEnum_GetReceiptAdviceUUIDType();
        RegisterEnum_OutgoingReceiptAdviceStatus();
        RegisterEnum_IncomingReceiptAdviceStatus();
        r.registerClass<DespatchAdviceInfoDTO>(QString(), "DespatchAdviceInfoDTO", false);
        r.registerClass<DespatchAdviceStatus>(QString(), "DespatchAdviceStatus", false);
        r.registerClass<ReceiptAdviceInfo>(QString(), "ReceiptAdviceInfo", false);
        r.registerClass<GetReceiptAdviceInfo>(QString(), "GetReceiptAdviceInfo", false);
        r.registerClass<ApproveDespatchAdviceResult>(QString(), "ApproveDespatchAdviceResult", false);
        r.registerClass<SendDespatchAdviceReqType>(QString(), "SendDespatchAdviceReqType", false);
        r.registerClass<SendDespatchAdviceResType>(QString(), "SendDespatchAdviceResType", true);
        r.registerClass<GetDespatchAdviceListReqType>(QString(), "GetDespatchAdviceListReqType", false);
        r.registerClass<GetInvoiceListResType>(QString(), "GetInvoiceListResType", true);
        r.registerClass<GetUnReceivedIncomingDespatchAdviceReqType>(QString(), "GetUnReceivedIncomingDespatchAdviceReqType", false);
        r.registerClass<GetUnReceivedIncomingDespatchAdviceResType>(QString(), "GetUnReceivedIncomingDespatchAdviceResType", true);
        r.registerClass<GetDespatchAdviceReqType>(QString(), "GetDespatchAdviceReqType", false);
        r.registerClass<GetDespatchAdviceResType>(QString(), "GetDespatchAdviceResType", true);
        r.registerClass<GetDespatchAdviceStatusReqType>(QString(), "GetDespatchAdviceStatusReqType", false);
        r.registerClass<GetDespatchAdviceStatusResType>(QString(), "GetDespatchAdviceStatusResType", true);
        r.registerClass<GetDespatchAdviceListStatusReqType>(QString(), "GetDespatchAdviceListStatusReqType", false);
        r.registerClass<GetDespatchAdviceListStatusResType>(QString(), "GetDespatchAdviceListStatusResType", true);
        r.registerClass<GetDespatchAdviceSystemResponseReqType>(QString(), "GetDespatchAdviceSystemResponseReqType", false);
        r.registerClass<GetDespatchAdviceSystemResponseResType>(QString(), "GetDespatchAdviceSystemResponseResType", true);
        r.registerClass<SetStatusReqType>(QString(), "SetStatusReqType", false);
        r.registerClass<SetStatusResType>(QString(), "SetStatusResType", true);
        r.registerClass<SendReceiptAdviceReqType>(QString(), "SendReceiptAdviceReqType", false);
        r.registerClass<SendReceiptAdviceResType>(QString(), "SendReceiptAdviceResType", true);
        r.registerClass<AcceptDespatchAdviceReqType>(QString(), "AcceptDespatchAdviceReqType", true);
        r.registerClass<RejectDespatchAdviceReqType>(QString(), "RejectDespatchAdviceReqType", false);
        r.registerClass<GetReceiptAdviceDetailsReqType>(QString(), "GetReceiptAdviceDetailsReqType", false);
        r.registerClass<GetReceiptAdviceDetailsResType>(QString(), "GetReceiptAdviceDetailsResType", true);
        r.registerClass<GetReceiptAdviceReqType>(QString(), "GetReceiptAdviceReqType", false);
        r.registerClass<GetReceiptAdviceResType>(QString(), "GetReceiptAdviceResType", true);
        r.registerClass<GetReceiptAdviceListReqType>(QString(), "GetReceiptAdviceListReqType", false);
        r.registerClass<GetReceiptAdviceListResType>(QString(), "GetReceiptAdviceListResType", true);
        r.registerClass<ApproveDespatchAdviceReqType>(QString(), "ApproveDespatchAdviceReqType", true);
        r.registerClass<ApproveDespatchAdviceResType>(QString(), "ApproveDespatchAdviceResType", true);
        r.registerClass<CancelDraftDespatchAdviceWsReqType>(QString(), "CancelDraftDespatchAdviceWsReqType", false);
        r.registerClass<CancelDraftDespatchAdviceWsResType>(QString(), "CancelDraftDespatchAdviceWsResType", true);
        r.registerFault<ServiceFaultType>(QString(), "ServiceFaultType");
        r.registerClass<ServiceFaultType2>(QStringLiteral("SUPER.EFatura"), "ServiceFaultType", false);
        r.registerClass<SendDespatchAdviceRequest>(QString(), "SendDespatchAdviceRequest", false);
        r.registerClass<SendDespatchAdviceResponse>(QString(), "SendDespatchAdviceResponse", false);
        r.registerClass<GetDespatchAdviceListRequest>(QString(), "GetDespatchAdviceListRequest", false);
        r.registerClass<GetInvoiceListResponse>(QString(), "GetInvoiceListResponse", false);
        r.registerClass<GetUnReceivedIncomingDespatchAdviceRequest>(QString(), "GetUnReceivedIncomingDespatchAdviceRequest", false);
        r.registerClass<GetUnReceivedIncomingDespatchAdviceResponse>(QString(), "GetUnReceivedIncomingDespatchAdviceResponse", false);
        r.registerClass<GetDespatchAdviceRequest>(QString(), "GetDespatchAdviceRequest", false);
        r.registerClass<GetDespatchAdviceResponse>(QString(), "GetDespatchAdviceResponse", false);
        r.registerClass<GetDespatchAdviceStatusRequest>(QString(), "GetDespatchAdviceStatusRequest", false);
        r.registerClass<GetDespatchAdviceStatusResponse>(QString(), "GetDespatchAdviceStatusResponse", false);
        r.registerClass<GetDespatchAdviceListStatusRequest>(QString(), "GetDespatchAdviceListStatusRequest", false);
        r.registerClass<GetDespatchAdviceListStatusResponse>(QString(), "GetDespatchAdviceListStatusResponse", false);
        r.registerClass<GetDespatchAdviceSystemResponseRequest>(QString(), "GetDespatchAdviceSystemResponseRequest", false);
        r.registerClass<GetDespatchAdviceSystemResponseResponse>(QString(), "GetDespatchAdviceSystemResponseResponse", false);
        r.registerClass<SetStatusRequest>(QString(), "SetStatusRequest", false);
        r.registerClass<SetStatusResponse>(QString(), "SetStatusResponse", false);
        r.registerClass<SendReceiptAdviceRequest>(QString(), "SendReceiptAdviceRequest", false);
        r.registerClass<SendReceiptAdviceResponse>(QString(), "SendReceiptAdviceResponse", false);
        r.registerClass<AcceptDespatchAdviceRequest>(QString(), "AcceptDespatchAdviceRequest", false);
        r.registerClass<RejectDespatchAdviceRequest>(QString(), "RejectDespatchAdviceRequest", false);
        r.registerClass<GetReceiptAdviceDetailsRequest>(QString(), "GetReceiptAdviceDetailsRequest", false);
        r.registerClass<GetReceiptAdviceDetailsResponse>(QString(), "GetReceiptAdviceDetailsResponse", false);
        r.registerClass<GetReceiptAdviceRequest>(QString(), "GetReceiptAdviceRequest", false);
        r.registerClass<GetReceiptAdviceResponse>(QString(), "GetReceiptAdviceResponse", false);
        r.registerClass<GetReceiptAdviceListRequest>(QString(), "GetReceiptAdviceListRequest", false);
        r.registerClass<GetReceiptAdviceListResponse>(QString(), "GetReceiptAdviceListResponse", false);
        r.registerClass<ApproveDraftDespatchAdviceReqType>(QString(), "ApproveDraftDespatchAdviceReqType", false);
        r.registerClass<ApproveDespatchAdviceResType2>(QString(), "ApproveDespatchAdviceResType", false);
        r.registerClass<CancelDraftDespatchAdviceWsReqType2>(QString(), "CancelDraftDespatchAdviceWsReqType", false);
        r.registerClass<CancelDraftDespatchAdviceResponse>(QString(), "CancelDraftDespatchAdviceResponse", false);
        r.registerArray({QStringLiteral("ArrayOfDespatchAdviceInfoDTO"), &DespatchAdviceInfoDTO::staticType(), soap::Type::Record,
                         QString(), "ArrayOfDespatchAdviceInfoDTO"});
        r.registerArray({QStringLiteral("ArrayOfBase64Binary"), nullptr, soap::Type::Bytes, QString(), "ArrayOfBase64Binary"});
        r.registerArray({QStringLiteral("ArrayOfDespatchAdviceStatus"), &DespatchAdviceStatus::staticType(), soap::Type::Record,
                         QString(), "ArrayOfDespatchAdviceStatus"});
        r.registerArray({QStringLiteral("ArrayOfString"), nullptr, soap::Type::String, QString(), "ArrayOfString"});
        r.registerArray({QStringLiteral("ArrayOfReceiptAdviceInfo"), &ReceiptAdviceInfo::staticType(), soap::Type::Record,
                         QString(), "ArrayOfReceiptAdviceInfo"});
        r.registerArray({QStringLiteral("ArrayOfApproveDespatchAdviceResult"), &ApproveDespatchAdviceResult::staticType(), soap::Type::Record,
                         QString(), "ArrayOfApproveDespatchAdviceResult"});
        soap::Port p;
        p.name = QStringLiteral("IEDespatchServicePortType");
        p.version = soap::Version::Soap12;
        const soap::Param token{"AuthToken", soap::ParamKind::Header, nullptr, soap::Type::String, false};
        const auto body = [](const char* name, const soap::TypeInfo& t) {
            return soap::Param{name, soap::ParamKind::Body, &t, soap::Type::Record, false};
        };
        const soap::TypeInfo* fault = &ServiceFaultType::staticType();
        p.operations.push_back(SuperOperation(QStringLiteral("SendDespatchAdvice"), QStringLiteral("SendDespatchAdvice"),
                                              {token, body("SendDespatchAdviceRequest", SendDespatchAdviceRequest::staticType())},
                                              &SendDespatchAdviceResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("GetDespatchAdviceList"), QStringLiteral("GetDespatchAdviceList"),
                                              {token, body("GetDespatchAdviceListRequest", GetDespatchAdviceListRequest::staticType())},
                                              &GetInvoiceListResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("GetUnReceivedIncomingDespatchAdvice"), QStringLiteral("GetUnReceivedIncomingDespatchAdvice"),
                                              {token, body("GetUnReceivedIncomingDespatchAdviceRequest", GetUnReceivedIncomingDespatchAdviceRequest::staticType())},
                                              &GetUnReceivedIncomingDespatchAdviceResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("GetDespatchAdvice"), QStringLiteral("GetDespatchAdvice"),
                                              {token, body("GetDespatchAdviceRequest", GetDespatchAdviceRequest::staticType())},
                                              &GetDespatchAdviceResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("GetDespatchAdviceStatus"), QStringLiteral("GetDespatchAdviceStatus"),
                                              {token, body("GetDespatchAdviceStatusRequest", GetDespatchAdviceStatusRequest::staticType())},
                                              &GetDespatchAdviceStatusResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("GetDespatchAdviceListStatus"), QStringLiteral("GetDespatchAdviceListStatus"),
                                              {token, body("GetDespatchAdviceListStatusRequest", GetDespatchAdviceListStatusRequest::staticType())},
                                              &GetDespatchAdviceListStatusResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("GetDespatchAdviceSystemResponse"), QStringLiteral("GetInvoiceSystemResponse"),
                                              {token, body("GetDespatchAdviceSystemResponseRequest", GetDespatchAdviceSystemResponseRequest::staticType())},
                                              &GetDespatchAdviceSystemResponseResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("SetStatus"), QStringLiteral("SetStatus"),
                                              {token, body("SetStatusRequest", SetStatusRequest::staticType())},
                                              &SetStatusResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("SendReceiptAdvice"), QStringLiteral("SendReceiptAdvice"),
                                              {token, body("SendReceiptAdviceRequest", SendReceiptAdviceRequest::staticType())},
                                              &SendReceiptAdviceResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("AcceptDespatchAdvice"), QStringLiteral("AcceptDespatchAdvice"),
                                              {body("AcceptDespatchAdviceRequest", AcceptDespatchAdviceRequest::staticType()), token},
                                              &SendReceiptAdviceResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("RejectDespatchAdvice"), QStringLiteral("RejectDespatchAdvice"),
                                              {token, body("RejectDespatchAdviceRequest", RejectDespatchAdviceRequest::staticType())},
                                              &SendReceiptAdviceResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("GetReceiptAdviceDetails"), QStringLiteral("GetReceiptAdviceDetails"),
                                              {token, body("GetReceiptAdviceDetailsRequest", GetReceiptAdviceDetailsRequest::staticType())},
                                              &GetReceiptAdviceDetailsResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("GetReceiptAdvice"), QStringLiteral("GetReceiptAdvice"),
                                              {token, body("GetReceiptAdviceRequest", GetReceiptAdviceRequest::staticType())},
                                              &GetReceiptAdviceResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("GetReceiptAdviceList"), QStringLiteral("GetReceiptAdviceList"),
                                              {token, body("GetReceiptAdviceListRequest", GetReceiptAdviceListRequest::staticType())},
                                              &GetReceiptAdviceListResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("ApproveDespatchAdviceInvoice"), QStringLiteral("ApproveDespatchAdviceInvoice"),
                                              {body("ApproveDraftDespatchAdviceReqType", ApproveDraftDespatchAdviceReqType::staticType()), token},
                                              &ApproveDespatchAdviceResType2::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("CancelDraftDespatchAdvice"), QStringLiteral("CancelDraftDespatchAdvice"),
                                              {token, body("CancelDraftDespatchAdviceWsReqType", CancelDraftDespatchAdviceWsReqType2::staticType())},
                                              &CancelDraftDespatchAdviceResponse::staticType(), fault));
        r.registerPort(p);
    });
}

} // namespace EIrsaliyeServis_SUPER

namespace EIrsaliyeServis_SUPER {

void RegisterEnum_OutgoingDespatchAdviceStatus() {
    soap::Registry::instance().registerEnum<OutgoingDespatchAdviceStatus>(QStringLiteral("OutgoingDespatchAdviceStatus"), {QStringLiteral("Draft"), QStringLiteral("CancelledBeforeSend"), QStringLiteral("WaitingForConfirmation"), QStringLiteral("InSignQueue"), QStringLiteral("InEnvelopeQueue"),
        QStringLiteral("InSendToGibQueue"), QStringLiteral("SentToGib"), QStringLiteral("SendDespatchAdviceFailed"), QStringLiteral("Completed"), QStringLiteral("PendingAnswer"),
        QStringLiteral("AcceptAnswered"), QStringLiteral("RejectAnswered"), QStringLiteral("AutomaticallyAccepted")});
}

void RegisterEnum_IncomingDespatchAdviceStatus() {
    soap::Registry::instance().registerEnum<IncomingDespatchAdviceStatus>(QStringLiteral("IncomingDespatchAdviceStatus"), {QStringLiteral("Received"), QStringLiteral("PendingAnswer"), QStringLiteral("AcceptAnswered"), QStringLiteral("AcceptAnswerCompleted"), QStringLiteral("RejectAnswered"),
        QStringLiteral("RejectAnswerCompleted"), QStringLiteral("AutomaticallyAccepted")});
}

void RegisterEnum_GetReceiptAdviceUUIDType() {
    soap::Registry::instance().registerEnum<GetReceiptAdviceUUIDType>(QStringLiteral("GetReceiptAdviceUUIDType"), {QStringLiteral("DespacthAdviceUUID"), QStringLiteral("ReceiptAdviceUUID")});
}

void RegisterEnum_OutgoingReceiptAdviceStatus() {
    soap::Registry::instance().registerEnum<OutgoingReceiptAdviceStatus>(QStringLiteral("OutgoingReceiptAdviceStatus"), {QStringLiteral("Draft"), QStringLiteral("CancelledBeforeSend"), QStringLiteral("WaitingForConfirmation"), QStringLiteral("InSignQueue"), QStringLiteral("SignError"),
        QStringLiteral("InValidationQueue"), QStringLiteral("ValidationError"), QStringLiteral("InEnvelopeQueue"), QStringLiteral("EnvelopeError"), QStringLiteral("InSendToGibQueue"),
        QStringLiteral("SentToGib"), QStringLiteral("SendFailed"), QStringLiteral("Completed"), QStringLiteral("FromArchive")});
}

void RegisterEnum_IncomingReceiptAdviceStatus() {
    soap::Registry::instance().registerEnum<IncomingReceiptAdviceStatus>(QStringLiteral("IncomingReceiptAdviceStatus"), {QStringLiteral("Draft"), QStringLiteral("Failed"), QStringLiteral("Success"), QStringLiteral("FromArchive")});
}

} // namespace EIrsaliyeServis_SUPER
