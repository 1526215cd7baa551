#include "shell/mainwindow/Program.h"

#include "ui/controls/Simgeler.h"
#include "company/D_Sirket.h"
#include "company/DevirAdimi.h"
#include "company/K_PasswordU.h"
#include "company/K_PersonelU.h"
#include "company/K_SirketSecU.h"
#include "core/general/ZtGenel.h"
#include "platform/SingleInstance.h"
#include "platform/Signals.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/services/HataYakala.h"
#include "shell/services/Klasor.h"
#include "shell/mainwindow/MesajF.h"
#include "ui/controls/Simgeler.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/controls/ZtDBKontrol.h"
#include "ui/forms/F_CCMenuU.h"
#include "ui/forms/K_DSA_MesajU.h"
#include "ui/forms/K_PanelPopupFormU.h"
#include "ui/forms/MessageForm.h"
#include "ui/forms/SplashU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/forms/ZtApplication.h"
#include "ui/filter/ZtOzelFiltre.h"
#include "ui/grid/K_AdminUserStoreListU.h"
#include "ui/grid/ZTRXDBGrid.h"
#include "ui/grid/ZtDualListU.h"
#include "ui/designer/ZTRTDesigner.h"
#include "ui/tabs/TabMenuKayit.h"

#include <QMessageBox>
#include <QWidget>

std::function<std::shared_ptr<void>()> RehberModulu;

TProgram::TProgram() = default;

TProgram::~TProgram() {
    Ana.reset();
    if (MesajF == Mesaj.get()) MesajF = nullptr;
    Mesaj.reset();
    if (Rehber) {
        Rehber.reset();
        anaf::Kaydet(QStringLiteral("-D_Rehber"));
    }
    Genel.reset();
    anaf::Kaydet(QStringLiteral("-D_Genel"));
    Sirket.reset();
    anaf::Kaydet(QStringLiteral("-D_Sirket"));
}

namespace {

std::unique_ptr<QWidget> splash() { return std::make_unique<TSplashF>(QStringLiteral("Lumora"), ProgramSurumu); }

} // namespace

void ProgramOlustur(TProgram& P, const QStringList& Args) {
    P.SplashF = splash();
    if (Args.isEmpty() || Args.first().toLower() != QLatin1String("-sp")) {
        P.SplashF->show();
        P.SplashF->repaint();
        anaf::Kaydet(QStringLiteral("+SplashF"));
    }
    P.Genel = std::make_unique<TD_Genel>();
    D_Genel = P.Genel.get();
    anaf::Kaydet(QStringLiteral("+D_Genel"));
    P.Sirket = std::make_unique<TD_Sirket>();
    D_Sirket = P.Sirket.get();
    D_Sirket->VeriDizini = VeriDizini();
    anaf::Kaydet(QStringLiteral("+D_Sirket"));
    if (RehberModulu && (P.Rehber = RehberModulu())) anaf::Kaydet(QStringLiteral("+D_Rehber"));
    P.Ana = std::make_unique<TAnaF>(Args);
    P.Mesaj = std::make_unique<TMesajF>();
    MesajF = P.Mesaj.get();
    D_Sirket->YedekDizin = P.Ana->FSAyar.StoredValue1(QStringLiteral("YEDEKDIZIN")).toString();
    P.SplashF->close();
    P.SplashF.reset();
    anaf::Kaydet(QStringLiteral("-SplashF"));
}

void OturumLoguKaydet() { anaf::OturumLoguYaz = [](int Giris) { OturumLoguYaz(Giris != 0); }; }

void OturumParcalariniKaydet() {
    OturumLoguKaydet();
    anaf::SirketSecimFormuAc = [] { return AnaF && SirketSecimiYap(AnaF->FSAyar); };
    GirisOrtami.YetkiKontrol = [] { return PersonelYetkiKontrol(D_Genel->Lumora_DB, D_Genel->Resim_DB); };
    // the carry-over form, opened by the company card
    hata::FormKaydi devir;
    devir.Acik = [] { return K_CalismaYilDvF != nullptr; };
    devir.Odakla = [](const QString& Alan) {
        if (QWidget* w = K_CalismaYilDvF ? K_CalismaYilDvF->findChild<QWidget*>(Alan) : nullptr) w->setFocus();
    };
    devir.Kapat = [] {
        if (K_CalismaYilDvF) K_CalismaYilDvF->close();
    };
    hata::FormKaydet(QStringLiteral("TK_CalismaYilDvF"), devir);
}

void SonlandirmaSinyalleriniKur() {
    platform::onTermination([](int) {
        if (AnaF) AnaF->SinyalleKapat();
        QCoreApplication::exit(0);
    });
}

void ArayuzKaydet() {
    simge::TemaKur();  // every picture comes from the icon theme
    RegisterMessageForm();
    RegisterInputStyle();
    RegisterDSAMesaj();
    RegisterFormHeader();
    RegisterPanelPopupForm();
    RegisterGridFormRule();
    RegisterNavigatorFormRule();
    RegisterAdminUserForms();
    RegisterGridForms();
    RegisterDBControlRules();
    RegisterFiltreAyar();
    RegisterTabMenu();
    RegisterRTDesigner();
}

int LumoraMain(int argc, char** argv) {
    platform::SingleInstance lock(QStringLiteral("ZTLUMORA"));
    // a second copy runs with the notes switched off
    IkinciKopya = lock.heldElsewhere();
    TZtApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("DRAVOSEN Lumora"));
    QtCevirileriniYukle();
    ArayuzKaydet();
    anaf::GirisKaydet();
    MesajFormuKaydet();
    OturumParcalariniKaydet();
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    SonlandirmaSinyalleriniKur();
    TProgram p;
    try {
        ProgramOlustur(p, args);
    } catch (const std::exception& e) {
        // Nothing to go on with: say why and end, instead of an abort without a word.
        QMessageBox::critical(nullptr, QStringLiteral("DRAVOSEN Lumora"),
                              QStringLiteral("Program başlatılamadı:\n") + QString::fromLocal8Bit(e.what()));
        return 1;
    }
    p.Ana->show();
    return app.exec();
}
