#pragma once
// What the main window keeps of the e-documents: the integrator identity,
// the program's one e-document component (made by the e-document wave once
// it registers its maker), and the settings they share.
#include <QString>
#include <functional>
#include <memory>

class QObject;
class QUrl;

enum TIntegratorType { IT_None = 0, IT_DTP = 1, IT_EDM = 2, IT_IZIBIZ = 3, IT_QNB = 4, IT_SUPER = 5 };
// The integrator interface's name of the same type.
using TEF_IntegratorType = TIntegratorType;

struct TIntegrator {
    int IntegratorType = IT_None;
    QString IntegratorName, CompanyCode, UserName, UserPass, IdNumber;
};
extern TIntegrator GlobalIntegrator;

// The identity handed to the e-document component.
struct TZtOtherInformations {
    QString CompanyName, ServerName_IPAdress, ApplicationName_Version;
};

// The currency and precision settings the e-document component formats with.
struct TEFaturaHassasiyet {
    bool DovizKullan = false;
    int KPBOndalik = 2, DVZOndalik = 2, StBrFyOndalik = 2;
    QString KPBHASds, KPBSimge;
};

class TZtEFaturaBileseni {
public:
    virtual ~TZtEFaturaBileseni() = default;
    // 1 DTP, 2 EDM, 3 IZIBIZ.
    virtual int Integrator() const = 0;
    virtual void HassasiyetAyarla(const TEFaturaHassasiyet& H) = 0;
    virtual void LoadUserInfo() = 0;
};

namespace efatura {

// Makes the e-document component on the year database; empty until registered.
extern std::function<std::unique_ptr<TZtEFaturaBileseni>(QObject* Owner, const TZtOtherInformations& Bilgi)>
    BilesenYap;
// The program's component (null without a maker or an e-invoice company).
TZtEFaturaBileseni* GlobalEFatura();
void GlobalEFaturaBirak();
// Told whenever the active company's e-invoice and e-archive switches are read.
extern std::function<void(bool EFatura, bool EArsiv)> DurumDegisti;
// Opens an address in the system browser; tests replace it.
extern std::function<bool(const QUrl& Adres)> TarayiciAc;
// Opens the portal page in the program's own browser form; false when that
// browser cannot start here (the system browser opens it then). Empty until
// the e-document forms register it.
extern std::function<bool(const QString& Adres)> PortalAc;
// The taxpayer query's start (with the program code) and end, called as the
// main window is made and goes; empty until the e-document wave registers them.
extern std::function<void(const QString& ProgramKodu)> MukellefSorguBaslat;
extern std::function<void()> MukellefSorguBitir;
// The integrator's portal login page: production, or the test portal.
QString PortalAdresi(int Entegrator, bool Test);

} // namespace efatura
