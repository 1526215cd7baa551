#include "edocument/forms/EFaturaFormlari.h"

#include "accessories/web/ZtChromium2U.h"
#include "edocument/forms/EFaturaOnizleme.h"
#include "edocument/forms/F_EFaturaLogU.h"
#include "edocument/forms/F_EFaturaU.h"
#include "edocument/forms/K_EFaturaAyarU.h"
#include "edocument/forms/K_WebBrowserU.h"
#include "platform/db/Statement.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/EFaturaArayuz.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/menu/FormKayit.h"
#include "ui/forms/ZTFormHeader.h"

#include <QPointer>

namespace {

// The login form's boxes of each integrator's portal: company code, user.
struct PortalKutulari {
    const char *FirmaKodu, *Kullanici;
};
PortalKutulari portalKutulari(int Entegrator) {
    switch (Entegrator) {
    case IT_EDM: return {nullptr, "loginUserName"};
    case IT_IZIBIZ: return {nullptr, "username"};
    default: return {"txtCorporateCode", "txtLoginName"};
    }
}

// The portal in the browser form: its login page loaded and the company code
// and user name filled in. The password is not put into the page: the user
// types it there.
bool portalAc(const QString& Adres) {
    if (!TZtChromium2::Usable()) return false;
    QWidget* w = nullptr;
    FormHazirla(ZtFormClassOf<TK_WebBrowserF>(), w, false);
    QPointer<TK_WebBrowserF> f = qobject_cast<TK_WebBrowserF*>(w);
    if (!f) {
        delete w;
        return false;
    }
    f->ZTFormHeader1->SetTitle(QString::fromUtf8("e-Fatura Portal"));
    if (!f->ZtChromium1->Initialized()) {
        delete f.data();
        return false;
    }
    try {
        f->ZtChromium1->LoadURLWait(Adres, 30000);
        if (f && D_Genel && D_Genel->Lumora_DB.connected()) {
            const int entegrator = efatura::GlobalEFatura() ? efatura::GlobalEFatura()->Integrator() : IT_DTP;
            QString firma, kullanici;
            db::Statement st(D_Genel->Lumora_DB);
            st.prepare(QStringLiteral("SELECT FIRMA_KODU, PORTAL_USER FROM EFATURA_AYAR"));
            st.execute();
            if (st.fetch()) {
                firma = st.value(0).toString();
                kullanici = st.value(1).toString();
            }
            st.close();
            const PortalKutulari k = portalKutulari(entegrator);
            if (k.FirmaKodu) f->ZtChromium1->FillFormInput(QString::fromLatin1(k.FirmaKodu), firma);
            f->ZtChromium1->FillFormInput(QString::fromLatin1(k.Kullanici), kullanici);
        }
    } catch (const std::exception&) {
        // the page is shown as far as it came
    }
    if (f) f->show();
    return true;
}

} // namespace

void EFaturaFormlariniKaydet() {
    anamenu::formKaydet<TF_EFaturaF>("TF_EFaturaF");
    anamenu::formKaydet<TF_EFaturaLogF>("TF_EFaturaLogF");
    anamenu::formKaydet<TK_EFaturaAyarF>("TK_EFaturaAyarF");
    anamenu::formKaydet<TK_WebBrowserF>("TK_WebBrowserF");
    efatura::PortalAc = portalAc;
    EFaturaOnizlemeKaydet();
}
