#pragma once
// The taxpayer query: whether a tax number receives e-invoices and under
// which postbox aliases. Asks a cache of earlier answers, then the public
// registered-user list, then (when that fails, or always in developer mode)
// the integrator's customer check. Errors go to the error report service.
//
// Settings, "EEntegrator.ini" section "EBelge" (all empty by default):
//   UserListHost     the public list's address ("https://host"; a bare host gets https)
//   UserListKey      its service key
//   ErrorReportHost  the error report service's address
#include "documents/common/EFaturaMukellef.h"
#include "shell/mainwindow/EFaturaArayuz.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TZtGenelCmp;

// Document kinds: 0 the e-invoice, the only one.
enum : quint8 { EST_EFatura = 0, EST_Bilinmiyor = 255 };
// "efatura" and "e-Fatura" for kind 0; any other kind leaves Text as it was.
void GetEStateTypeKey(quint8 Kind, QString& Text);
void GetEStateTypeCaption(quint8 Kind, QString& Text);
// "efatura" in any case gives 0, any other key EST_Bilinmiyor.
quint8 EStateTypeFromKey(const QString& Key);

struct TCustomer {
    QString IdentityName; // registered title
    QString PK;           // postbox alias
};

// The answer of one query.
class TCustomerList {
public:
    bool Success = false;
    bool Registered = false;
    QString IdentityNo;
    QString ErrorMessage;
    std::vector<TCustomer> Customers;

    void AddCustomer(const QString& Title, const QString& Alias);
    TCustomerListRec ToRec() const;
    // Each given list cleared, an empty item first with AddEmpty, then the
    // customers' aliases and titles in the order received.
    void FillStrings(QStringList* Aliases, QStringList* Titles, bool AddEmpty) const;
};

// The integrator of these names; IT_None with empty fields when the trimmed
// name, user name or password is empty or the name is none of "DTP", "EDM",
// "IZIBIZ", "SUPER".
TIntegrator CreateIntegrator(const QString& Name, const QString& CompanyCode, const QString& IdNumber,
                             const QString& UserName, const QString& UserPass);

// The cache and the developer mode live from Init to Done (the main window's
// life); ProgramCode goes with every error report.
void InitCustomerQuery(const QString& ProgramCode);
void DoneCustomerQuery();

// Shows "Mükellef sorgulama işleminde bazı hatalar meydana geldi." with the
// error of an answer that carries one.
std::unique_ptr<TCustomerList> QueryCustomer(TZtGenelCmp& Genel, quint8 Kind, const QString& TaxNo,
                                             const TIntegrator& Integrator, bool ShowWait);
bool QueryCustomerAliases(TZtGenelCmp& Genel, quint8 Kind, const QString& TaxNo, const TIntegrator& Integrator,
                          QStringList* Aliases, QStringList* Titles, bool AddEmpty, bool ShowWait);
void QueryCustomerRec(TZtGenelCmp& Genel, quint8 Kind, const QString& TaxNo, const TIntegrator& Integrator,
                      bool ShowWait, TCustomerListRec& Rec);

// The answer as JSON and back (Success, Registered, ErrorMessage, IdentityNo,
// Items of IdentityName and PK when there is a customer).
QString WriteQueryResultJSON(const TCustomerList& List);
std::unique_ptr<TCustomerList> CustomerListFromJSON(const QString& Json);

// The integrator's customer check with its credentials: the customers of a
// successful answer; raises with the integrator's description on an Error
// answer and when the integrator is not installed or cannot log in.
std::unique_ptr<TCustomerList> QueryIntegratorCustomerList(TZtGenelCmp& Genel, const QString& TaxNo,
                                                           const TIntegrator& Integrator);

// Reports an error to the error report service (https, text fields only);
// nothing without a customer number, an address or an error text. Never raises.
void SendEStateError(quint8 Kind, const QString& Error, const QString& IntegratorName, int Version);

namespace mukellefsorgu {
// The clock of the cache; tests replace it.
extern std::function<QDateTime()> Saat;
// Connect and read time-out of the public list (60 s) and of the error
// report (10 s); tests shorten them.
extern int ListeZamanAsimiMs;
extern int RaporZamanAsimiMs;
// Minutes an answer stays fresh.
inline constexpr int kTazelikDakika = 120;
// The developers' marker file in the folder above the program folder.
inline constexpr const char* kGelistiriciDosyasi = "ZtGelistirici.txt";
bool GelistiriciModu();
} // namespace mukellefsorgu

// Registers the query with the document routines, the invoice module and
// the main window.
void MukellefSorguKaydet();
