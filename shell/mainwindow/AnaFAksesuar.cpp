// The main window's handlers over its desk accessories.
#include "core/general/ZtGenel.h"
#include "platform/AppException.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/GenelRutinler.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/services/Klasor.h"

#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

// Connects the main window to a set of optional desk accessories that a registered factory builds.
// At creation the window stores the set in Aksesuarlar, wires its callbacks and refreshes the
// menu; the notes are loaded separately, at the deferred start-up. The menu handlers then forward
// to the stored pointers, and each does nothing when its accessory is null. Without a factory the
// whole set stays empty.
std::function<anaf::TAksesuarlar(QWidget*, TZtGenelCmp*)> anaf::AksesuarlarOlustur;

// Notes count as absent while IkinciKopya is set, even if the object was built, so the four note
// handlers ask here instead of testing the pointer. An unknown name gives false.
bool TAnaF::AksesuarVar(const QString& Ad) const {
    const anaf::TAksesuarlar& a = Aksesuarlar;
    if (Ad == QLatin1String("ZtNot1")) return a.ZtNot1 && !IkinciKopya;
    if (Ad == QLatin1String("ZtAraclar1")) return a.ZtAraclar1;
    if (Ad == QLatin1String("ZtCalc1")) return a.ZtCalc1;
    if (Ad == QLatin1String("ZtNotify1")) return a.ZtNotify1;
    if (Ad == QLatin1String("ZTAbout1")) return a.ZTAbout1;
    return false;
}

void TAnaF::aksesuarlariKur() {
    if (!anaf::AksesuarlarOlustur) return;
    Aksesuarlar = anaf::AksesuarlarOlustur(this, genel_.get());
    // The notes learn that the session is closed from the text of the user label, so this literal
    // must match what is written there. A null label counts as not closed.
    if (auto* n = Aksesuarlar.ZtNot1)
        n->OturumKapali = [this] { return BtnKullanici && BtnKullanici->text() == QStringLiteral("Oturum Kapalı"); };
    if (auto* t = Aksesuarlar.ZtAraclar1) {
        // Files, menu and both click handlers are in place before AraclarYukle runs.
        t->SetDosyalar(VeriIniDizini() + QStringLiteral("AraclarSabit.Ini"),
                       VeriIniDizini() + QStringLiteral("AraclarTanim.Ini"));
        t->SetMenuItem(MainMenu1->findChild<QMenu*>(QStringLiteral("Aralar1")));
        t->OnSbtClick = [this](int i) { ZtAraclar1SbtClick(i); };
        t->OnTnmClick = [this](int i) { ZtAraclar1TnmClick(i); };
        t->AraclarYukle();
    }
    // Comes last, once Aksesuarlar is filled, and is skipped when no factory is registered.
    MenuDurumYenile();
}

void TAnaF::notlariBaslat() {
    auto* n = Aksesuarlar.ZtNot1;
    if (!n || IkinciKopya) return;
    platform::runAtBoundary([n] {
        n->SetNotDizini(VeriDizini() + QStringLiteral("Notlar/"));
        n->EskiNotKaydet(UygulamaDizini() + QStringLiteral("not.dat"));
        n->NotlariYukle();
        n->SetActive(true);
        return true;
    });
}

void TAnaF::HesapMakinesi1Click() {
    if (Aksesuarlar.ZtCalc1) Aksesuarlar.ZtCalc1->Execute();
}

void TAnaF::AralarMenusnDzenle1Click() {
    if (Aksesuarlar.ZtAraclar1) Aksesuarlar.ZtAraclar1->MenuDuzenle(nullptr);
}

void TAnaF::ZtAraclar1SbtClick(int ItemNo) {
    // Items 0 to 3 pass; -1 or 4 returns before SabitDosya is asked.
    if (!Aksesuarlar.ZtAraclar1 || ItemNo < 0 || ItemNo > 3) return;
    const QString dosya = Aksesuarlar.ZtAraclar1->SabitDosya(ItemNo);
    // A folder fails isFile as a missing file does, so both end in the message.
    if (!dosya.isEmpty() && QFileInfo(dosya).isFile())
        ZtGenel1->ShellExec(dosya, QString());
    else
        ZtGenel1->MesajBilgi(dosya + ZtGenel1->_(QStringLiteral(" dosyası bulunamadı.")) + QStringLiteral("\r\n") +
                             ZtGenel1->_(QStringLiteral("Bu programı internet sitemizdeki Araçlar bölümünden veya")) +
                             QStringLiteral("\r\n") +
                             ZtGenel1->_(QStringLiteral("DRAVOSEN CD sindeki ZT_ARAC klasoründen kurabilirsiniz.")));
}

void TAnaF::ZtAraclar1TnmClick(int ItemNo) {
    if (!Aksesuarlar.ZtAraclar1) return;
    const QString dosya = Aksesuarlar.ZtAraclar1->TanimDosya(ItemNo);
    if (!dosya.isEmpty() && QFileInfo(dosya).isFile())
        ZtGenel1->ShellExec(dosya, QString());
    else
        ZtGenel1->MesajBilgi(dosya + ZtGenel1->_(QStringLiteral(" dosyası bulunamadı.")));
}

void TAnaF::YeniNotEkle1Click() {
    if (AksesuarVar(QStringLiteral("ZtNot1"))) Aksesuarlar.ZtNot1->YeniNotEkle(nullptr);
}

void TAnaF::NotlarSakla1Click() {
    if (AksesuarVar(QStringLiteral("ZtNot1"))) Aksesuarlar.ZtNot1->NotlariGizle();
}

void TAnaF::Notlargster1Click() {
    if (AksesuarVar(QStringLiteral("ZtNot1"))) Aksesuarlar.ZtNot1->NotlariGoster();
}

void TAnaF::NotlarListele1Click() {
    if (AksesuarVar(QStringLiteral("ZtNot1"))) Aksesuarlar.ZtNot1->NotlariListele(nullptr);
}

void TAnaF::Hakknda1Click() {
    if (!Aksesuarlar.ZTAbout1) return;
    // With no data module or a closed Ayar_Ds the path stays empty, and the about window still
    // opens.
    const db::Field* f = D_Genel && D_Genel->Ayar_Ds.active()
                             ? D_Genel->Ayar_Ds.findField(QStringLiteral("SES_YOLACILIS"))
                             : nullptr;
    QString yol = f ? f->asString() : QString();
    // Keeps only the folder: "/ses/acilis.wav" becomes "/ses/", giving "/ses/About.Wav". An empty
    // setting skips this, leaving plain "About.Wav".
    if (!yol.isEmpty()) yol = QFileInfo(yol).absolutePath() + QStringLiteral("/");
    SesCal(QStringLiteral("1"), yol + QStringLiteral("About.Wav"));
    Aksesuarlar.ZTAbout1->Goster(windowTitle(), QStringLiteral("Lumora ") + ProgramSurumu, genel_.get());
}
