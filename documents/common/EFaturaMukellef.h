#pragma once
// Whether a tax number receives e-documents: through the taxpayer query of
// the e-document subsystem when it runs, otherwise through the integrator's
// customer check and the local list EFATURA_FIRMA.
#include <QList>
#include <QString>
#include <functional>

class TZtGenelCmp;
namespace db { class Connection; }

// The answer of the taxpayer query.
struct TCustomerListRec {
    bool Success = false;
    bool Registered = false;
    QString IdentityNo;
    QString ErrorMessage;
};

// One registered mailbox the integrator reports for a tax number.
struct TMukellefPostaKutusu {
    QString Unvan;  // registered title
    QString Alias;  // mailbox alias
};

// What the e-document subsystem registers at start-up. While a member is
// unset its feature counts as off.
struct TEBelgeServisleri {
    // The public taxpayer query (Kind, tax number, show its progress message).
    std::function<TCustomerListRec(int Kind, const QString& VergiNo, bool Ilerleme)> MukellefSorgula;
    // The registered title of a number in the taxpayer registry (the first
    // customer's); empty when it is not registered. Unset: no registry title.
    std::function<QString(int Kind, const QString& VergiNo)> MukellefUnvani;
    // The integrator's customer check: connects when needed; false when the
    // number is not registered. Unset: no integrator.
    std::function<bool(const QString& VergiNo, QList<TMukellefPostaKutusu>& Kutular)> EntegratorMukellefKontrol;
    // A popup notification of the main window (title, text, milliseconds).
    std::function<void(const QString& Baslik, const QString& Metin, int Sure)> Bildirim;
    // A please-wait message around an operation.
    std::function<void(const QString& Mesaj, const std::function<void()>& Is)> Bekleterek;
};
extern TEBelgeServisleri EBelgeServisleri;

// The active company issues e-invoices (kept by the main window).
extern bool EFaturaKullan;
// The company issues e-archive invoices (kept by the main window).
extern bool EArsivKullan;
// The receiving mailbox alias of the public e-invoice system; a setting.
extern QString VarsayilanPostaKutusu;

// The marker file "NotEStateCustomerQuery.txt" is absent from the program
// folder and a taxpayer query is registered.
bool MukellefSorguAktif();
// Alias is the public system's default receiving mailbox (case ignored).
bool VarsayilanPKMi(const QString& Alias);
// The caption of a kind: 0 "e-Fatura", others empty.
QString MukellefTuruAdi(int Kind);

// Whether VergiNo can receive e-documents of Kind.
bool EFaturaMukellefKontrol(TZtGenelCmp& Genel, db::Connection& Connection, int Kind, const QString& VergiNo,
                            bool VeritabaninaDon, bool Bildir);
// Queries VergiNo and, with Guncelle, marks the account and refreshes its
// mailboxes; returns whether the number is registered.
bool CariMukellefSorgula(TZtGenelCmp& Genel, db::Connection& Connection, int Kind, const QString& VergiNo,
                         bool Guncelle, qint64 CariKodu);
