/*
 * Sends e-archive invoices, asks for their state and fetches their documents over one SOAP client.
 * The public calls run through withSession, which lends WithSuperSession the adapter's Connect and
 * DisConnect, and reach the server through service(). The object never logs in by itself: the
 * adapter binds the callbacks and writes Ticket, and both have to be in place before a call. The
 * client's hooks work on the raw messages and keep the last request and answer in FRioRequest and
 * FRioResponse.
 */
#include "edocument/integrators/super/ZtEArsiv_SUPERU.h"

#include "edocument/integrators/common/ZtEGenelU.h"
#include "edocument/integrators/super/ZtEFaturaTypeConverter_SUPERU.h"

using namespace EArsivServis_SUPER;

TZtEArsiv_SUPER::TZtEArsiv_SUPER(QObject* AOwner) : QObject(AOwner) {
    RegisterSuperServices();
    HttpRio1 = NewHTTPRIO(QStringLiteral("IEArchiveInvoice"));
    // The message comes by reference, so the token fix changes what is sent; it runs before the
    // copy so that the copy shows the message in its final form. The catch keeps a failing fix or
    // copy from stopping the call itself.
    HttpRio1->beforeExecute = [this](const QString&, QByteArray& m) {
        try {
            FixSuperAuthTokenRequest(m);
            SaveSuperCopy(QStringLiteral("EArşiv_Request.xml"), m, &FRioRequest);
        } catch (...) {
        }
    };
    HttpRio1->afterExecute = [this](const QString&, QByteArray& m) {
        SaveSuperCopy(QStringLiteral("EArşiv_Response.xml"), m, &FRioResponse);
    };
    try {
        FService = GetIEArchiveInvoice(true, GetIntegratorServerUrl(IT_SUPER, ST_EArsiv), HttpRio1.get());
    } catch (const std::exception&) {
        // no address yet: the first call says why
    }
}

TZtEArsiv_SUPER::~TZtEArsiv_SUPER() = default;

// Builds the proxy on demand when the constructor could not. Here the exception is not caught, so
// the caller learns the reason.
IEArchiveInvoice& TZtEArsiv_SUPER::service() {
    if (!FService) FService = GetIEArchiveInvoice(true, GetIntegratorServerUrl(IT_SUPER, ST_EArsiv), HttpRio1.get());
    return *FService;
}

// The callables passed in capture by reference and read Ticket when they run, so a ticket renewed
// by Connect is the one they send.
template <class Call>
auto TZtEArsiv_SUPER::withSession(Call&& c) {
    return WithSuperSession<ServiceFault>(DisConnect, Connect, std::forward<Call>(c));
}

std::unique_ptr<ZtEF_EArchiveState> TZtEArsiv_SUPER::SendEArchive(ZtEF_SenderType& AZtEF_Sender) {
    return withSession([&]() -> std::unique_ptr<ZtEF_EArchiveState> {
        SendEArchiveInvoiceRequest request;
        // Only 1 selects paper (KAGIT); any other value goes out as ELEKTRONIK.
        request.SendingType = AZtEF_Sender.GonderimTipi == 1 ? SendingType::KAGIT : SendingType::ELEKTRONIK;
        request.ErpReferenceId = AZtEF_Sender.FATURANO;
        request.MappingCode = AZtEF_Sender.MapCode;
        request.XsltCode = AZtEF_Sender.XSLT_Adi;
        request.InvoiceIdPrefix = AZtEF_Sender.TemplateCode;
        request.InvoiceData = AZtEF_Sender.UBLXMLByteValue;
        const std::unique_ptr<SendInvoiceResponse> answer = service().SendDocument(Ticket, request);
        auto result = std::make_unique<ZtEF_EArchiveState>();
        const QString invoiceId = answer ? answer->InvoiceId.value_or(QString()) : QString();
        // Success needs both a non-blank invoice number and one of the two accepted states; an
        // accepted answer without a number takes the error branch.
        const bool accepted = answer && (answer->Status == SendInvoiceMethodReturnStatus::Accepted ||
                                         answer->Status == SendInvoiceMethodReturnStatus::AcceptedAsDraft);
        if (!invoiceId.trimmed().isEmpty() && accepted) {
            auto state = std::make_unique<ZtEF_InvoiceState>();
            state->InvoiceId = invoiceId;
            // The UUID is the sender's own GUID; only the number is taken from the answer.
            state->UUID = AZtEF_Sender.GUID;
            result->Invoices.push_back(std::move(state));
            // The event is raised for accepted invoices only, and ProcessEvents may be unbound.
            // The pointer is lent: result still belongs to this call.
            if (ProcessEvents) ProcessEvents(ET_SendEArchive, result->ServiceResult, result.get());
        } else {
            result->ServiceResult = TProcessState::Error;
            if (answer) {
                result->ServiceResultDescription = answer->StatusDescription.value_or(QString());
                const QString details = answer->StatusDetails.value_or(QString());
                // Description "Rejected" with details "Bad date" gives "Rejected - Bad date";
                // blank details add no dash. Without an answer the result is Error with no text
                // from the server.
                if (!details.trimmed().isEmpty()) result->ServiceResultDescription += QStringLiteral(" - ") + details;
            }
        }
        return result;
    });
}

std::unique_ptr<ZtEF_EArchiveInvoiceState> TZtEArsiv_SUPER::GetEArchive(const QString& aGUID) {
    return withSession([&]() -> std::unique_ptr<ZtEF_EArchiveInvoiceState> {
        GetDocumentRequest request;
        request.IncludeInvoiceBinaryData = false;
        request.InvoiceUUID = aGUID;
        const std::unique_ptr<GetDocumentResponse> answer = service().GetDocument(Ticket, request);
        auto result = std::make_unique<ZtEF_EArchiveInvoiceState>();
        if (answer) result->ServiceResultDescription = answer->StatusDescription.value_or(QString());
        // Successful means that the call came back, not that the invoice exists: ErrorCode tells
        // that, 0 for found and 1 for not found.
        result->ServiceResult = TProcessState::Successful;
        if (answer && answer->EarchiveInvoice) {
            const EarchiveInvoiceDTO& e = *answer->EarchiveInvoice;
            result->UUID = e.InvoiceUUID.value_or(QString());
            result->InvoiceId = e.DocumentId.value_or(QString());
            result->InvoiceStatusCode = ArchiveStateToStateCode(int(e.Status));
            result->ErrorCode = 0;
        } else {
            result->ErrorCode = 1;
        }
        return result;
    });
}

std::unique_ptr<ZtEF_InvoiceInfo> TZtEArsiv_SUPER::GetInvoiceWithType(const QString& aGUID, const QString& aPDFFileName,
                                                                      const QString& AType) {
    return withSession([&]() -> std::unique_ptr<ZtEF_InvoiceInfo> {
        GetDocumentRequest request;
        request.InvoiceUUID = aGUID;
        // Both a file name and a type are needed to ask for the content. The comparison is
        // case-sensitive and has no error branch: "PDF" gives Pdf, while "pdf" falls through to
        // Ubl.
        if (!aPDFFileName.trimmed().isEmpty() && !AType.trimmed().isEmpty()) {
            if (AType == QLatin1String("PDF")) request.OutputType = DocumentOutputType::Pdf;
            else if (AType == QLatin1String("XML")) request.OutputType = DocumentOutputType::Xml;
            else request.OutputType = DocumentOutputType::Ubl;
            request.CompressedBinaryData = false;
            request.IncludeInvoiceBinaryData = true;
        }
        const std::unique_ptr<GetDocumentResponse> answer = service().GetDocument(Ticket, request);
        // Null tells the caller that no invoice came; the file is then left untouched.
        if (!answer || !answer->EarchiveInvoice) return nullptr;
        std::unique_ptr<ZtEF_InvoiceInfo> result = EarchiveInvoiceDTOToInvoiceInfo(*answer->EarchiveInvoice);
        if (!aPDFFileName.trimmed().isEmpty() && answer->Status == EArchiveReturnStatus::Success)
            WriteSuperDocument(answer->Data.value_or(QByteArray()), aPDFFileName);
        return result;
    });
}
