#pragma once
// The SUPER e-archive sender: sends e-archive invoices, asks their state and
// fetches their documents with the token its adapter lends it.
#include "edocument/integrators/common/ZtEFaturaU.h"
#include "edocument/integrators/super/EArsivServis_SUPER.h"
#include "edocument/integrators/super/ZtSuper_GenelU.h"

#include <QObject>
#include <QString>
#include <memory>

class TZtEArsiv_SUPER : public QObject {
public:
    explicit TZtEArsiv_SUPER(QObject* AOwner = nullptr);
    ~TZtEArsiv_SUPER() override;

    std::unique_ptr<ZtEF_EArchiveState> SendEArchive(ZtEF_SenderType& AZtEF_Sender);
    std::unique_ptr<ZtEF_EArchiveInvoiceState> GetEArchive(const QString& aGUID);
    // With a file name and a type ("PDF", "XML", "UBL") the document is asked
    // for and written over the file.
    std::unique_ptr<ZtEF_InvoiceInfo> GetInvoiceWithType(const QString& aGUID, const QString& aPDFFileName, const QString& AType);

    std::unique_ptr<soap::Client> HttpRio1;
    std::unique_ptr<EArsivServis_SUPER::IEArchiveInvoice> FService;
    QString FRioRequest, FRioResponse;
    QString Ticket;
    // Bound by the adapter to its own.
    TConEvent Connect;
    TDisEvent DisConnect;
    TProcessEvents ProcessEvents;

private:
    EArsivServis_SUPER::IEArchiveInvoice& service();
    template <class Call>
    auto withSession(Call&& c);
};
