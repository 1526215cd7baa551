#include "edocument/integrators/super/EMustahsilServis_SUPER.h"

#include "edocument/integrators/common/ZtEGenelU.h"
#include "edocument/integrators/super/ZtSuper_GenelU.h"

#include <mutex>

namespace EMustahsilServis_SUPER {

IEProducersReceipt::IEProducersReceipt(soap::Client* Rio) {
    if (!Rio) {
        Register();
        owned_ = std::make_unique<soap::Client>(QStringLiteral("IEProducersReceipt"));
        Rio = owned_.get();
    }
    rio_ = Rio;
}

std::unique_ptr<SendDocumentResponse> IEProducersReceipt::SendDocument(
    const QString& AuthToken, const SendDocumentRequest& Request) {
    return SuperInvoke<EMustahsilServis_SUPER::SendDocumentResponse>(*rio_, QStringLiteral("SendDocument"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<GetReportResponse> IEProducersReceipt::GetReport(
    const QString& AuthToken, const GetReportRequest& Request) {
    return SuperInvoke<EMustahsilServis_SUPER::GetReportResponse>(*rio_, QStringLiteral("GetReport"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<GetReportStatusResponse> IEProducersReceipt::GetReportStatus(
    const QString& AuthToken, const GetReportStatusRequest& Request) {
    return SuperInvoke<EMustahsilServis_SUPER::GetReportStatusResponse>(*rio_, QStringLiteral("GetReportStatus"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<GetDocumentListResponse> IEProducersReceipt::GetDocumentList(
    const QString& AuthToken, const GetDocumentListRequest& Request) {
    return SuperInvoke<EMustahsilServis_SUPER::GetDocumentListResponse>(*rio_, QStringLiteral("GetDocumentList"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<GetReportListResponse> IEProducersReceipt::GetReportList(
    const QString& AuthToken, const GetReportListRequest& Request) {
    return SuperInvoke<EMustahsilServis_SUPER::GetReportListResponse>(*rio_, QStringLiteral("GetReportList"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<GetDocumentResponse> IEProducersReceipt::GetDocument(
    const QString& AuthToken, const GetDocumentRequest& Request) {
    return SuperInvoke<EMustahsilServis_SUPER::GetDocumentResponse>(*rio_, QStringLiteral("GetDocument"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<CancelDocumentResponse> IEProducersReceipt::CancelDocument(
    const QString& AuthToken, const CancelDocumentRequest& Request) {
    return SuperInvoke<EMustahsilServis_SUPER::CancelDocumentResponse>(*rio_, QStringLiteral("CancelDocument"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

void Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        soap::Registry& r = soap::Registry::instance();
        r.registerNamespace(QStringLiteral("SUPER.EFatura"), QString());
        EFaturaServis_SUPER::RegisterEnum_FilterDocumentDateType();
        RegisterEnum_EProducersReceiptUuidType();
        RegisterEnum_DocumentReturnStatus();
        RegisterEnum_EProducersReceiptReportStatus();
        RegisterEnum_EProducersReceiptStatus();
        RegisterEnum_DocumentOutputType();
        r.registerClass<EProducersReceiptReportDTO>(QString(), "EProducersReceiptReportDTO", false);
        r.registerClass<EProducersReceiptDTO>(QString(), "EProducersReceiptDTO", false);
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
        r.registerClass<CancelDocumentReqType>(QString(), "CancelDocumentReqType", false);
        r.registerClass<CancelDocumentResType>(QString(), "CancelDocumentResType", true);
        r.registerFault<ServiceFaultType>(QString(), "ServiceFaultType");
        r.registerClass<ServiceFaultType2>(QStringLiteral("SUPER.EFatura"), "ServiceFaultType", false);
        r.registerClass<SendDocumentRequest>(QString(), "SendDocumentRequest", false);
        r.registerClass<SendDocumentResponse>(QString(), "SendDocumentResponse", false);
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
        r.registerClass<CancelDocumentRequest>(QString(), "CancelDocumentRequest", false);
        r.registerClass<CancelDocumentResponse>(QString(), "CancelDocumentResponse", false);
        r.registerArray({QStringLiteral("ArrayOfEProducersReceiptDTO"), &EProducersReceiptDTO::staticType(), soap::Type::Record,
                         QString(), "ArrayOfEProducersReceiptDTO"});
        r.registerArray({QStringLiteral("ArrayOfEProducersReceiptReportDTO"), &EProducersReceiptReportDTO::staticType(), soap::Type::Record,
                         QString(), "ArrayOfEProducersReceiptReportDTO"});
        soap::Port p;
        p.name = QStringLiteral("IEProducersReceipt");
        p.version = soap::Version::Soap12;
        p.actionPattern = QStringLiteral("%operationName%");
        const soap::Param token{"AuthToken", soap::ParamKind::Header, nullptr, soap::Type::String, false};
        const auto body = [](const char* name, const soap::TypeInfo& t) {
            return soap::Param{name, soap::ParamKind::Body, &t, soap::Type::Record, false};
        };
        const soap::TypeInfo* fault = &ServiceFaultType::staticType();
        p.operations.push_back(SuperOperation(QStringLiteral("SendDocument"), QString(),
                                              {token, body("SendDocumentRequest", SendDocumentRequest::staticType())},
                                              &SendDocumentResponse::staticType(), fault));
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
        p.operations.push_back(SuperOperation(QStringLiteral("CancelDocument"), QString(),
                                              {token, body("CancelDocumentRequest", CancelDocumentRequest::staticType())},
                                              &CancelDocumentResponse::staticType(), fault));
        r.registerPort(p);
    });
}

} // namespace EMustahsilServis_SUPER

namespace EMustahsilServis_SUPER {

void RegisterEnum_EProducersReceiptUuidType() {
    soap::Registry::instance().registerEnum<EProducersReceiptUuidType>(QStringLiteral("EProducersReceiptUuidType"), {QStringLiteral("DocumentUuid"), QStringLiteral("ReportUuid")});
}

void RegisterEnum_DocumentReturnStatus() {
    soap::Registry::instance().registerEnum<DocumentReturnStatus>(QStringLiteral("DocumentReturnStatus"), {QStringLiteral("Success"), QStringLiteral("NotExists"), QStringLiteral("ConfigurationError"), QStringLiteral("UnregisteredService"), QStringLiteral("InputValidationFailed"),
        QStringLiteral("Error")});
}

void RegisterEnum_EProducersReceiptReportStatus() {
    soap::Registry::instance().registerEnum<EProducersReceiptReportStatus>(QStringLiteral("EProducersReceiptReportStatus"), {QStringLiteral("NotCreated"), QStringLiteral("Created"), QStringLiteral("CreateError"), QStringLiteral("Signed"), QStringLiteral("Controlled"),
        QStringLiteral("Sended"), QStringLiteral("Failed"), QStringLiteral("Completed")});
}

void RegisterEnum_EProducersReceiptStatus() {
    soap::Registry::instance().registerEnum<EProducersReceiptStatus>(QStringLiteral("EProducersReceiptStatus"), {QStringLiteral("Draft"), QStringLiteral("InSignQueue"), QStringLiteral("SignError"), QStringLiteral("InValidationQueue"), QStringLiteral("ValidationError"),
        QStringLiteral("WaitingReport"), QStringLiteral("InReportQueue"), QStringLiteral("ReportCreated"), QStringLiteral("ReportCreateError"), QStringLiteral("WaitingCancelReportNotReported"),
        QStringLiteral("WaitingCancelReport"), QStringLiteral("InCancelReportQueue"), QStringLiteral("CancelReportCreated"), QStringLiteral("CancelReportCreateError"), QStringLiteral("FromArchive")});
}

void RegisterEnum_DocumentOutputType() {
    soap::Registry::instance().registerEnum<DocumentOutputType>(QStringLiteral("DocumentOutputType"), {QStringLiteral("Ubl"), QStringLiteral("Envelope"), QStringLiteral("Html"), QStringLiteral("Pdf")});
}

} // namespace EMustahsilServis_SUPER
