#pragma once
// The IZIBIZ e-archive sender: sends e-archive invoices, asks their state
// and downloads their PDF through the e-archive service. Its adapter gives
// it a fresh header before each call (the request owns it) and lends it
// its Connect and DisConnect for the session rule.
#include "edocument/integrators/izibiz/EFaturaServis_IZIBIZ.h"
#include "edocument/integrators/izibiz/IzibizOrtak.h"

#include <QDateTime>
#include <QObject>
#include <memory>

namespace izibiz::arsiv {
class EFaturaArchivePort;
}

class TZtEArsiv_IZIBIZ : public QObject {
public:
    explicit TZtEArsiv_IZIBIZ(QObject* AOwner = nullptr);
    ~TZtEArsiv_IZIBIZ() override;

    std::unique_ptr<ZtEF_EArchiveState> SendEArchive(ZtEF_SenderType& AZtEF_Sender);
    std::unique_ptr<ZtEF_EArchiveInvoiceState> GetEArchive(const QString& aGUID);
    std::unique_ptr<ZtEF_InvoiceInfo> GetArchivePDF(const QString& aGUID, const QString& aPDFFileName);

    std::unique_ptr<izibiz::efatura::REQUEST_HEADERType> REQUEST_HEADER;
    izibiz::TConEvent Connect;
    izibiz::TDisEvent DisConnect;
    TProcessEvents ProcessEvents;
    QString FRioRequest, FRioResponse;

    soap::Client& Rio() { return *HttpRio1; }

private:
    std::unique_ptr<ZtEF_EArchiveState> SendTry(ZtEF_SenderType& S, int Attempt);
    std::unique_ptr<ZtEF_EArchiveInvoiceState> GetTry(const QString& aGUID, int Attempt);
    std::unique_ptr<ZtEF_InvoiceInfo> PdfTry(const QString& aGUID, const QString& aPDFFileName, int Attempt);
    std::unique_ptr<izibiz::efatura::REQUEST_HEADERType> TakeHeader();

    std::unique_ptr<soap::Client> HttpRio1;
    std::unique_ptr<izibiz::arsiv::EFaturaArchivePort> FService;
};

namespace izibiz {
// The name of a PDF download's working folder: "mmhhssddmmyyyy" (month,
// hour, second, day, month, year; "mm" after no hour is the month).
QString ArchiveStamp(const QDateTime& At);
// The XML text with "<UUID>" (and "<UUID/>") out of any default namespace
// and EARSIV_EMAIL start tags without the archive namespace's declaration.
void FixArchiveRequest(QByteArray& Request, const QString& ArchiveUri);
} // namespace izibiz
