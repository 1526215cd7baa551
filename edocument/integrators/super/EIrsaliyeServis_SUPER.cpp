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

std::unique_ptr<EIrsaliyeServis_SUPER::SendDespatchAdviceResponse> IEDespatchServicePortType::SendDespatchAdvice(const QString& AuthToken, const EIrsaliyeServis_SUPER::SendDespatchAdviceRequest& Request) {
    return SuperInvoke<EIrsaliyeServis_SUPER::SendDespatchAdviceResponse>(*rio_, QStringLiteral("SendDespatchAdvice"), {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<EIrsaliyeServis_SUPER::GetInvoiceListResponse> IEDespatchServicePortType::GetDespatchAdviceList(const QString& AuthToken, const EIrsaliyeServis_SUPER::GetDespatchAdviceListRequest& Request) {
    return SuperInvoke<EIrsaliyeServis_SUPER::GetInvoiceListResponse>(*rio_, QStringLiteral("GetDespatchAdviceList"), {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<EIrsaliyeServis_SUPER::GetUnReceivedIncomingDespatchAdviceResponse> IEDespatchServicePortType::GetUnReceivedIncomingDespatchAdvice(const QString& AuthToken, const EIrsaliyeServis_SUPER::GetUnReceivedIncomingDespatchAdviceRequest& Request) {
    return SuperInvoke<EIrsaliyeServis_SUPER::GetUnReceivedIncomingDespatchAdviceResponse>(*rio_, QStringLiteral("GetUnReceivedIncomingDespatchAdvice"), {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<EIrsaliyeServis_SUPER::GetDespatchAdviceResponse> IEDespatchServicePortType::GetDespatchAdvice(const QString& AuthToken, const EIrsaliyeServis_SUPER::GetDespatchAdviceRequest& Request) {
    return SuperInvoke<EIrsaliyeServis_SUPER::GetDespatchAdviceResponse>(*rio_, QStringLiteral("GetDespatchAdvice"), {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<EIrsaliyeServis_SUPER::GetDespatchAdviceStatusResponse> IEDespatchServicePortType::GetDespatchAdviceStatus(const QString& AuthToken, const EIrsaliyeServis_SUPER::GetDespatchAdviceStatusRequest& Request) {
    return SuperInvoke<EIrsaliyeServis_SUPER::GetDespatchAdviceStatusResponse>(*rio_, QStringLiteral("GetDespatchAdviceStatus"), {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<EIrsaliyeServis_SUPER::GetDespatchAdviceListStatusResponse> IEDespatchServicePortType::GetDespatchAdviceListStatus(const QString& AuthToken, const EIrsaliyeServis_SUPER::GetDespatchAdviceListStatusRequest& Request) {
    return SuperInvoke<EIrsaliyeServis_SUPER::GetDespatchAdviceListStatusResponse>(*rio_, QStringLiteral("GetDespatchAdviceListStatus"), {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<EIrsaliyeServis_SUPER::GetDespatchAdviceSystemResponseResponse> IEDespatchServicePortType::GetDespatchAdviceSystemResponse(const QString& AuthToken, const EIrsaliyeServis_SUPER::GetDespatchAdviceSystemResponseRequest& Request) {
    return SuperInvoke<EIrsaliyeServis_SUPER::GetDespatchAdviceSystemResponseResponse>(*rio_, QStringLiteral("GetDespatchAdviceSystemResponse"), {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<EIrsaliyeServis_SUPER::SetStatusResponse> IEDespatchServicePortType::SetStatus(const QString& AuthToken, const EIrsaliyeServis_SUPER::SetStatusRequest& Request) {
    return SuperInvoke<EIrsaliyeServis_SUPER::SetStatusResponse>(*rio_, QStringLiteral("SetStatus"), {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<EIrsaliyeServis_SUPER::SendReceiptAdviceResponse> IEDespatchServicePortType::SendReceiptAdvice(const QString& AuthToken, const EIrsaliyeServis_SUPER::SendReceiptAdviceRequest& Request) {
    return SuperInvoke<EIrsaliyeServis_SUPER::SendReceiptAdviceResponse>(*rio_, QStringLiteral("SendReceiptAdvice"), {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<EIrsaliyeServis_SUPER::SendReceiptAdviceResponse> IEDespatchServicePortType::AcceptDespatchAdvice(const EIrsaliyeServis_SUPER::AcceptDespatchAdviceRequest& Request, const QString& AuthToken) {
    return SuperInvoke<EIrsaliyeServis_SUPER::SendReceiptAdviceResponse>(*rio_, QStringLiteral("AcceptDespatchAdvice"), {soap::Arg(Request), soap::Arg(AuthToken)});
}

std::unique_ptr<EIrsaliyeServis_SUPER::SendReceiptAdviceResponse> IEDespatchServicePortType::RejectDespatchAdvice(const QString& AuthToken, const EIrsaliyeServis_SUPER::RejectDespatchAdviceRequest& Request) {
    return SuperInvoke<EIrsaliyeServis_SUPER::SendReceiptAdviceResponse>(*rio_, QStringLiteral("RejectDespatchAdvice"), {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<EIrsaliyeServis_SUPER::GetReceiptAdviceDetailsResponse> IEDespatchServicePortType::GetReceiptAdviceDetails(const QString& AuthToken, const EIrsaliyeServis_SUPER::GetReceiptAdviceDetailsRequest& Request) {
    return SuperInvoke<EIrsaliyeServis_SUPER::GetReceiptAdviceDetailsResponse>(*rio_, QStringLiteral("GetReceiptAdviceDetails"), {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<EIrsaliyeServis_SUPER::GetReceiptAdviceResponse> IEDespatchServicePortType::GetReceiptAdvice(const QString& AuthToken, const EIrsaliyeServis_SUPER::GetReceiptAdviceRequest& Request) {
    return SuperInvoke<EIrsaliyeServis_SUPER::GetReceiptAdviceResponse>(*rio_, QStringLiteral("GetReceiptAdvice"), {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<EIrsaliyeServis_SUPER::GetReceiptAdviceListResponse> IEDespatchServicePortType::GetReceiptAdviceList(const QString& AuthToken, const EIrsaliyeServis_SUPER::GetReceiptAdviceListRequest& Request) {
    return SuperInvoke<EIrsaliyeServis_SUPER::GetReceiptAdviceListResponse>(*rio_, QStringLiteral("GetReceiptAdviceList"), {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<EIrsaliyeServis_SUPER::ApproveDespatchAdviceResType2> IEDespatchServicePortType::ApproveDespatchAdviceInvoice(const EIrsaliyeServis_SUPER::ApproveDraftDespatchAdviceReqType& ApproveDraftDespatchAdviceReqType, const QString& AuthToken) {
    return SuperInvoke<EIrsaliyeServis_SUPER::ApproveDespatchAdviceResType2>(*rio_, QStringLiteral("ApproveDespatchAdviceInvoice"), {soap::Arg(ApproveDraftDespatchAdviceReqType), soap::Arg(AuthToken)});
}

std::unique_ptr<EIrsaliyeServis_SUPER::CancelDraftDespatchAdviceResponse> IEDespatchServicePortType::CancelDraftDespatchAdvice(const QString& AuthToken, const EIrsaliyeServis_SUPER::CancelDraftDespatchAdviceWsReqType2& Request) {
    return SuperInvoke<EIrsaliyeServis_SUPER::CancelDraftDespatchAdviceResponse>(*rio_, QStringLiteral("CancelDraftDespatchAdvice"), {soap::Arg(AuthToken), soap::Arg(Request)});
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
        r.registerArray({QStringLiteral("ArrayOfDespatchAdviceInfoDTO"), &DespatchAdviceInfoDTO::staticType(), soap::Type::Record, QString(), "ArrayOfDespatchAdviceInfoDTO"});
        r.registerArray({QStringLiteral("ArrayOfBase64Binary"), nullptr, soap::Type::Bytes, QString(), "ArrayOfBase64Binary"});
        r.registerArray({QStringLiteral("ArrayOfDespatchAdviceStatus"), &DespatchAdviceStatus::staticType(), soap::Type::Record, QString(), "ArrayOfDespatchAdviceStatus"});
        r.registerArray({QStringLiteral("ArrayOfString"), nullptr, soap::Type::String, QString(), "ArrayOfString"});
        r.registerArray({QStringLiteral("ArrayOfReceiptAdviceInfo"), &ReceiptAdviceInfo::staticType(), soap::Type::Record, QString(), "ArrayOfReceiptAdviceInfo"});
        r.registerArray({QStringLiteral("ArrayOfApproveDespatchAdviceResult"), &ApproveDespatchAdviceResult::staticType(), soap::Type::Record, QString(), "ArrayOfApproveDespatchAdviceResult"});
        soap::Port p;
        p.name = QStringLiteral("IEDespatchServicePortType");
        p.version = soap::Version::Soap12;
        p.operations.push_back(SuperOperation(QStringLiteral("SendDespatchAdvice"), QStringLiteral("SendDespatchAdvice"), {soap::Param{"AuthToken", soap::ParamKind::Header, nullptr, soap::Type::String, false}, soap::Param{"SendDespatchAdviceRequest", soap::ParamKind::Body, &SendDespatchAdviceRequest::staticType(), soap::Type::Record, false}},
                                              &SendDespatchAdviceResponse::staticType(), &ServiceFaultType::staticType()));
        p.operations.push_back(SuperOperation(QStringLiteral("GetDespatchAdviceList"), QStringLiteral("GetDespatchAdviceList"), {soap::Param{"AuthToken", soap::ParamKind::Header, nullptr, soap::Type::String, false}, soap::Param{"GetDespatchAdviceListRequest", soap::ParamKind::Body, &GetDespatchAdviceListRequest::staticType(), soap::Type::Record, false}},
                                              &GetInvoiceListResponse::staticType(), &ServiceFaultType::staticType()));
        p.operations.push_back(SuperOperation(QStringLiteral("GetUnReceivedIncomingDespatchAdvice"), QStringLiteral("GetUnReceivedIncomingDespatchAdvice"), {soap::Param{"AuthToken", soap::ParamKind::Header, nullptr, soap::Type::String, false}, soap::Param{"GetUnReceivedIncomingDespatchAdviceRequest", soap::ParamKind::Body, &GetUnReceivedIncomingDespatchAdviceRequest::staticType(), soap::Type::Record, false}},
                                              &GetUnReceivedIncomingDespatchAdviceResponse::staticType(), &ServiceFaultType::staticType()));
        p.operations.push_back(SuperOperation(QStringLiteral("GetDespatchAdvice"), QStringLiteral("GetDespatchAdvice"), {soap::Param{"AuthToken", soap::ParamKind::Header, nullptr, soap::Type::String, false}, soap::Param{"GetDespatchAdviceRequest", soap::ParamKind::Body, &GetDespatchAdviceRequest::staticType(), soap::Type::Record, false}},
                                              &GetDespatchAdviceResponse::staticType(), &ServiceFaultType::staticType()));
        p.operations.push_back(SuperOperation(QStringLiteral("GetDespatchAdviceStatus"), QStringLiteral("GetDespatchAdviceStatus"), {soap::Param{"AuthToken", soap::ParamKind::Header, nullptr, soap::Type::String, false}, soap::Param{"GetDespatchAdviceStatusRequest", soap::ParamKind::Body, &GetDespatchAdviceStatusRequest::staticType(), soap::Type::Record, false}},
                                              &GetDespatchAdviceStatusResponse::staticType(), &ServiceFaultType::staticType()));
        p.operations.push_back(SuperOperation(QStringLiteral("GetDespatchAdviceListStatus"), QStringLiteral("GetDespatchAdviceListStatus"), {soap::Param{"AuthToken", soap::ParamKind::Header, nullptr, soap::Type::String, false}, soap::Param{"GetDespatchAdviceListStatusRequest", soap::ParamKind::Body, &GetDespatchAdviceListStatusRequest::staticType(), soap::Type::Record, false}},
                                              &GetDespatchAdviceListStatusResponse::staticType(), &ServiceFaultType::staticType()));
        p.operations.push_back(SuperOperation(QStringLiteral("GetDespatchAdviceSystemResponse"), QStringLiteral("GetInvoiceSystemResponse"), {soap::Param{"AuthToken", soap::ParamKind::Header, nullptr, soap::Type::String, false}, soap::Param{"GetDespatchAdviceSystemResponseRequest", soap::ParamKind::Body, &GetDespatchAdviceSystemResponseRequest::staticType(), soap::Type::Record, false}},
                                              &GetDespatchAdviceSystemResponseResponse::staticType(), &ServiceFaultType::staticType()));
        p.operations.push_back(SuperOperation(QStringLiteral("SetStatus"), QStringLiteral("SetStatus"), {soap::Param{"AuthToken", soap::ParamKind::Header, nullptr, soap::Type::String, false}, soap::Param{"SetStatusRequest", soap::ParamKind::Body, &SetStatusRequest::staticType(), soap::Type::Record, false}},
                                              &SetStatusResponse::staticType(), &ServiceFaultType::staticType()));
        p.operations.push_back(SuperOperation(QStringLiteral("SendReceiptAdvice"), QStringLiteral("SendReceiptAdvice"), {soap::Param{"AuthToken", soap::ParamKind::Header, nullptr, soap::Type::String, false}, soap::Param{"SendReceiptAdviceRequest", soap::ParamKind::Body, &SendReceiptAdviceRequest::staticType(), soap::Type::Record, false}},
                                              &SendReceiptAdviceResponse::staticType(), &ServiceFaultType::staticType()));
        p.operations.push_back(SuperOperation(QStringLiteral("AcceptDespatchAdvice"), QStringLiteral("AcceptDespatchAdvice"), {soap::Param{"AcceptDespatchAdviceRequest", soap::ParamKind::Body, &AcceptDespatchAdviceRequest::staticType(), soap::Type::Record, false}, soap::Param{"AuthToken", soap::ParamKind::Header, nullptr, soap::Type::String, false}},
                                              &SendReceiptAdviceResponse::staticType(), &ServiceFaultType::staticType()));
        p.operations.push_back(SuperOperation(QStringLiteral("RejectDespatchAdvice"), QStringLiteral("RejectDespatchAdvice"), {soap::Param{"AuthToken", soap::ParamKind::Header, nullptr, soap::Type::String, false}, soap::Param{"RejectDespatchAdviceRequest", soap::ParamKind::Body, &RejectDespatchAdviceRequest::staticType(), soap::Type::Record, false}},
                                              &SendReceiptAdviceResponse::staticType(), &ServiceFaultType::staticType()));
        p.operations.push_back(SuperOperation(QStringLiteral("GetReceiptAdviceDetails"), QStringLiteral("GetReceiptAdviceDetails"), {soap::Param{"AuthToken", soap::ParamKind::Header, nullptr, soap::Type::String, false}, soap::Param{"GetReceiptAdviceDetailsRequest", soap::ParamKind::Body, &GetReceiptAdviceDetailsRequest::staticType(), soap::Type::Record, false}},
                                              &GetReceiptAdviceDetailsResponse::staticType(), &ServiceFaultType::staticType()));
        p.operations.push_back(SuperOperation(QStringLiteral("GetReceiptAdvice"), QStringLiteral("GetReceiptAdvice"), {soap::Param{"AuthToken", soap::ParamKind::Header, nullptr, soap::Type::String, false}, soap::Param{"GetReceiptAdviceRequest", soap::ParamKind::Body, &GetReceiptAdviceRequest::staticType(), soap::Type::Record, false}},
                                              &GetReceiptAdviceResponse::staticType(), &ServiceFaultType::staticType()));
        p.operations.push_back(SuperOperation(QStringLiteral("GetReceiptAdviceList"), QStringLiteral("GetReceiptAdviceList"), {soap::Param{"AuthToken", soap::ParamKind::Header, nullptr, soap::Type::String, false}, soap::Param{"GetReceiptAdviceListRequest", soap::ParamKind::Body, &GetReceiptAdviceListRequest::staticType(), soap::Type::Record, false}},
                                              &GetReceiptAdviceListResponse::staticType(), &ServiceFaultType::staticType()));
        p.operations.push_back(SuperOperation(QStringLiteral("ApproveDespatchAdviceInvoice"), QStringLiteral("ApproveDespatchAdviceInvoice"), {soap::Param{"ApproveDraftDespatchAdviceReqType", soap::ParamKind::Body, &ApproveDraftDespatchAdviceReqType::staticType(), soap::Type::Record, false}, soap::Param{"AuthToken", soap::ParamKind::Header, nullptr, soap::Type::String, false}},
                                              &ApproveDespatchAdviceResType2::staticType(), &ServiceFaultType::staticType()));
        p.operations.push_back(SuperOperation(QStringLiteral("CancelDraftDespatchAdvice"), QStringLiteral("CancelDraftDespatchAdvice"), {soap::Param{"AuthToken", soap::ParamKind::Header, nullptr, soap::Type::String, false}, soap::Param{"CancelDraftDespatchAdviceWsReqType", soap::ParamKind::Body, &CancelDraftDespatchAdviceWsReqType2::staticType(), soap::Type::Record, false}},
                                              &CancelDraftDespatchAdviceResponse::staticType(), &ServiceFaultType::staticType()));
        r.registerPort(p);
    });
}

} // namespace EIrsaliyeServis_SUPER

namespace EIrsaliyeServis_SUPER {

void RegisterEnum_OutgoingDespatchAdviceStatus() {
    soap::Registry::instance().registerEnum<OutgoingDespatchAdviceStatus>(QStringLiteral("OutgoingDespatchAdviceStatus"), {QStringLiteral("Draft"), QStringLiteral("CancelledBeforeSend"), QStringLiteral("WaitingForConfirmation"), QStringLiteral("InSignQueue"), QStringLiteral("InEnvelopeQueue"), QStringLiteral("InSendToGibQueue"), QStringLiteral("SentToGib"), QStringLiteral("SendDespatchAdviceFailed"), QStringLiteral("Completed"), QStringLiteral("PendingAnswer"),
        QStringLiteral("AcceptAnswered"), QStringLiteral("RejectAnswered"), QStringLiteral("AutomaticallyAccepted")});
}

void RegisterEnum_IncomingDespatchAdviceStatus() {
    soap::Registry::instance().registerEnum<IncomingDespatchAdviceStatus>(QStringLiteral("IncomingDespatchAdviceStatus"), {QStringLiteral("Received"), QStringLiteral("PendingAnswer"), QStringLiteral("AcceptAnswered"), QStringLiteral("AcceptAnswerCompleted"), QStringLiteral("RejectAnswered"), QStringLiteral("RejectAnswerCompleted"), QStringLiteral("AutomaticallyAccepted")});
}

void RegisterEnum_GetReceiptAdviceUUIDType() {
    soap::Registry::instance().registerEnum<GetReceiptAdviceUUIDType>(QStringLiteral("GetReceiptAdviceUUIDType"), {QStringLiteral("DespacthAdviceUUID"), QStringLiteral("ReceiptAdviceUUID")});
}

void RegisterEnum_OutgoingReceiptAdviceStatus() {
    soap::Registry::instance().registerEnum<OutgoingReceiptAdviceStatus>(QStringLiteral("OutgoingReceiptAdviceStatus"), {QStringLiteral("Draft"), QStringLiteral("CancelledBeforeSend"), QStringLiteral("WaitingForConfirmation"), QStringLiteral("InSignQueue"), QStringLiteral("SignError"), QStringLiteral("InValidationQueue"), QStringLiteral("ValidationError"), QStringLiteral("InEnvelopeQueue"), QStringLiteral("EnvelopeError"), QStringLiteral("InSendToGibQueue"),
        QStringLiteral("SentToGib"), QStringLiteral("SendFailed"), QStringLiteral("Completed"), QStringLiteral("FromArchive")});
}

void RegisterEnum_IncomingReceiptAdviceStatus() {
    soap::Registry::instance().registerEnum<IncomingReceiptAdviceStatus>(QStringLiteral("IncomingReceiptAdviceStatus"), {QStringLiteral("Draft"), QStringLiteral("Failed"), QStringLiteral("Success"), QStringLiteral("FromArchive")});
}

} // namespace EIrsaliyeServis_SUPER
