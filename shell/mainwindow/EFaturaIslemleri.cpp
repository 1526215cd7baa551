// The main window's e-document services: the company's switches, the
// integrator identity and component, the e-invoice menu and the
// taxpayer-list update's start and guard.
#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "company/PersonelYetki.h"
#include "core/data/UThreadStringList.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "platform/db/Statement.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/EFaturaArayuz.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/mainwindow/GibGuncelleme.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/Klasor.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>
#include <QUrlQuery>

TIntegrator GlobalIntegrator;

namespace efatura {

std::function<std::unique_ptr<TZtEFaturaBileseni>(QObject*, const TZtOtherInformations&)> BilesenYap;
std::function<void(bool, bool)> DurumDegisti;
std::function<void(const QString&)> MukellefSorguBaslat;
std::function<void()> MukellefSorguBitir;
std::function<bool(const QUrl&)> TarayiciAc = [](const QUrl& u) { return QDesktopServices::openUrl(u); };
std::function<bool(const QString&)> PortalAc;

namespace {
std::unique_ptr<TZtEFaturaBileseni>& bilesen() {
    static std::unique_ptr<TZtEFaturaBileseni> b;
    return b;
}
} // namespace

TZtEFaturaBileseni* GlobalEFatura() { return bilesen().get(); }
void GlobalEFaturaBirak() { bilesen().reset(); }

QString PortalAdresi(int Entegrator, bool Test) {
    // the hosts are settings of the data folder ("https://host" each)
    QSettings ayar(VeriIniDizini() + QStringLiteral("EFaturaPortal.ini"), QSettings::IniFormat);
    static const char* const adlar[] = {"DTP", "EDM", "IZIBIZ"};
    if (Entegrator < 1 || Entegrator > 3) Entegrator = 1;
    QString host = ayar.value(QStringLiteral("Portal/") + QLatin1String(adlar[Entegrator - 1]) +
                              (Test ? QStringLiteral("_TEST") : QString()))
                       .toString()
                       .trimmed();
    if (host.isEmpty()) return {};
    while (host.endsWith(QLatin1Char('/'))) host.chop(1);
    QUrl u(host);
    switch (Entegrator) {
    case IT_DTP:
        if (Test) {
            u.setPath(QStringLiteral("/login/index.html"));
            QUrlQuery q;
            q.addQueryItem(QStringLiteral("returnUrl"), QStringLiteral("/layouts/login.aspx"));
            u.setQuery(q);
        } else {
            u.setPath(QStringLiteral("/"));
        }
        break;
    case IT_EDM: u.setPath(Test ? QStringLiteral("/EFaturaUI21ea/Login.aspx") : QStringLiteral("/EFaturaUI/Login.aspx")); break;
    default: u.setPath(QStringLiteral("/auth/login"));
    }
    return u.toString();
}

} // namespace efatura

namespace {

bool programDosyasi(const char* Ad) { return QFileInfo::exists(UygulamaDizini() + QLatin1String(Ad)); }

db::DataSet* aktifSirket() {
    // the company chosen for the session; none before the first login
    if (!D_Sirket || SirketVeriYolu.isEmpty()) return nullptr;
    db::DataSet& s = D_Sirket->Sirket_Ds;
    return s.active() && !s.isEmpty() ? &s : nullptr;
}

} // namespace

bool TAnaF::EFaturaKullan() const {
    db::DataSet* s = aktifSirket();
    return s && s->fieldByName(QStringLiteral("EFATURA_KULLAN")).asInteger() == 1;
}

bool TAnaF::EArsivKullan() const {
    db::DataSet* s = aktifSirket();
    return EFaturaKullan() && s->fieldByName(QStringLiteral("EARSIV_KULLAN")).asInteger() == 1;
}

bool TAnaF::EIrsaliyeKullan() const { return false; }

bool TAnaF::AutoCariEFaturaGIBKontrol() const {
    return EFaturaKullan() && (!programDosyasi("NotEStateCustomerQuery.txt") || OtoMukellefSorgu);
}

void TAnaF::SetEntegratorType() {
    SeciliEntegrator = 0;
    OtoMukellefSorgu = false;
    if (!D_Genel || !D_Genel->Lumora_DB.Connected()) return;
    db::Statement st(D_Genel->Lumora_DB);
    st.prepare(QStringLiteral("SELECT ENTEGRATOR, AUTO_GIB_MUKELLEF_SORGULAMA FROM EFATURA_AYAR"));
    st.execute();
    if (st.fetch()) {
        SeciliEntegrator = quint8(st.value(0).toInt());
        OtoMukellefSorgu = st.value(1).toInt() == 1;
    }
    st.close();
}

TZtOtherInformations TAnaF::GetZtOtherInformations() const {
    return {QStringLiteral("DRAVOSEN"), QStringLiteral("127.0.0.1"), windowTitle()};
}

void TAnaF::EFHassaiyetAyarla() {
    TZtEFaturaBileseni* b = efatura::GlobalEFatura();
    if (!b || !D_Genel) return;
    TEFaturaHassasiyet h;
    db::DataSet& a = D_Genel->Ayar_Ds;
    const bool ayarVar = a.active() && !a.isEmpty();
    h.DovizKullan = ayarVar && a.fieldByName(QStringLiteral("DVZKUL")).asString() == QLatin1String("1");
    h.KPBOndalik = KpbHassasiyeti;
    h.DVZOndalik = DvzHassasiyeti;
    h.KPBHASds = KpbDisplayFormat;
    h.StBrFyOndalik = FiyatHassasiyeti;
    h.KPBSimge = ayarVar ? a.fieldByName(QStringLiteral("PARA_SIMGE")).asString() : QString();
    b->HassasiyetAyarla(h);
}

void TAnaF::EFCompAyarla() {
    if (!EFaturaKullan() || SeciliEntegrator == 0) return;
    efatura::GlobalEFaturaBirak();
    if (efatura::BilesenYap) {
        efatura::bilesen() = efatura::BilesenYap(this, GetZtOtherInformations());
        EFHassaiyetAyarla();
        if (efatura::GlobalEFatura()) efatura::GlobalEFatura()->LoadUserInfo();
    }
    GlobalIntegrator = {};
    try {
        db::Statement st(D_Genel->Lumora_DB);
        st.prepare(QStringLiteral("SELECT ENTEGRATOR, FIRMA_KODU, WS_USER, WS_PWD FROM EFATURA_AYAR"));
        st.execute();
        if (st.fetch()) {
            GlobalIntegrator.IntegratorType = st.value(0).toInt();
            GlobalIntegrator.CompanyCode = st.value(1).toString();
            GlobalIntegrator.UserName = st.value(2).toString();
            // sealed as staff passwords are; one that does not open counts as none
            const QString muhurlu = st.value(3).toString();
            if (!muhurlu.isEmpty()) {
                try {
                    GlobalIntegrator.UserPass =
                        SifreAc(muhurlu, PersonelAnahtarDosyasi(D_Sirket->Sirket_DB.param(QStringLiteral("Database"))));
                } catch (const std::runtime_error&) {
                    GlobalIntegrator.UserPass.clear();
                }
            }
        }
        st.close();
        GlobalIntegrator.IdNumber = aktifSirket()->fieldByName(QStringLiteral("VERGINUMARASI")).asString();
    } catch (const std::exception&) {
        GlobalIntegrator.IntegratorType = IT_None;
    }
    if (programDosyasi("NotEStateCustomerQuery.txt")) JvThreadGIB_Execute(false, false);
}

bool TAnaF::JvThreadGIB_Execute(bool AAktifFormKontrolu, bool AForceUpdate) {
    if (!JvThreadGIB || !JvThreadGIB->Terminated()) return false;
    if (AAktifFormKontrolu && QApplication::activeWindow() && QApplication::activeWindow() != this) return false;
    gib::TThGibParams p;
    p.ForceUpdate = AForceUpdate || programDosyasi("gibforceupdate.txt");
    p.ProgramDizini = UygulamaDizini();
    p.SirketDB = D_Sirket ? D_Sirket->Sirket_DB.param(QStringLiteral("Database")) : QString();
    p.VeriDizini = D_Sirket ? D_Sirket->VeriDizini : VeriDizini();
    p.EDevletDizini = ZtGenel1->IniDizini() + QStringLiteral("EDevlet/");
    return JvThreadGIB->Execute(std::move(p));
}

void TAnaF::GIBThreadStateControl() {
    if (!JvThreadGIB || JvThreadGIB->Terminated()) return;
    ZtGenel1->MesajBilgi(ZtGenel1->_(QString::fromUtf8("e-Fatura Güncelleme işlemi devam etmektedir.")));
    db::Abort();
}

void TAnaF::EFaturaListesiAc(int DurumKodu) {
    const TZtFormClass* c = anamenu::FormSinifi(QStringLiteral("TF_EFaturaF"));
    if (!c) return;
    QWidget* f = nullptr;
    FormHazirla(*c, f, true, true, qint16(DurumKodu), true);
    if (f) f->show();
}

void TAnaF::EFaturaPortal1Click() {
    const int entegrator = efatura::GlobalEFatura() ? efatura::GlobalEFatura()->Integrator() : 1;
    const bool test = programDosyasi("efatura_server.txt") || programDosyasi("eirsaliye_server.txt");
    const QString adres = efatura::PortalAdresi(entegrator, test);
    if (adres.isEmpty()) {
        ZtGenel1->MesajBilgi(ZtGenel1->_(QString::fromUtf8("e-Fatura portal adresi ayarlanmamış.")));
        return;
    }
    if (efatura::PortalAc && efatura::PortalAc(adres)) return;
    efatura::TarayiciAc(QUrl(adres));
}
