#include "accessories/MasaustuAksesuarlari.h"

#include "shell/menu/FormKayit.h"
#include "accessories/ParaSaymaU.h"
#include "accessories/ZTAbout.h"
#include "accessories/ZtAraclar.h"
#include "accessories/ZtCalc.h"
#include "accessories/ZtNot.h"
#include "accessories/ZtNotify.h"
#include "accessories/takvimu.h"
#include "documents/common/EFaturaMukellef.h"
#include "shell/generaldata/GenelRutinler.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/Klasor.h"

#include <QPointer>

static void initAksesuarKaynaklari() { Q_INIT_RESOURCE(accessories); }

namespace {

TAraclarItem sabit(const char* Baslik, const char* Ipucu, const QString& Dosya, const char* Kisayol) {
    TAraclarItem i;
    i.Caption = QString::fromUtf8(Baslik);
    i.Hint = QString::fromUtf8(Ipucu);
    i.FileName = Dosya;
    i.ShortCut = QString::fromLatin1(Kisayol);
    return i;
}

anaf::TAksesuarlar olustur(QWidget* Owner, TZtGenelCmp* Genel) {
    anaf::TAksesuarlar a;
    auto* n = new TZtNot(Owner);
    n->setObjectName(QStringLiteral("ZtNot1"));
    n->SetParentForm(Owner);
    n->ZtGenel = Genel;
    n->SesCal = [](const QString& d) {
        if (SesOynatici) SesOynatici(d);
    };
    a.ZtNot1 = n;

    auto* t = new TZtAraclar(Owner);
    t->setObjectName(QStringLiteral("ZtAraclar1"));
    t->ZtGenel = Genel;
    // the label designer of the program folder; the text tool and the clock
    // get their paths from the fixed-entries file
    t->Sabitler = {sabit("Etiket Tasarım Programı", "Barkod etiketi tasarla ve yazdır",
                         UygulamaDizini() + QStringLiteral("LumoraEtiket7"), "F9"),
                   sabit("Metin Aracı", "Metin dosyası düzenle", QString(), ""),
                   sabit("Saat", "Masaüstü saati", QString(), "F12")};
    a.ZtAraclar1 = t;

    auto* c = new TZtCalc(Owner);
    c->setObjectName(QStringLiteral("ZtCalc1"));
    c->CalcCaption = QStringLiteral("Lumora");
    c->ZtGenel = Genel;
    a.ZtCalc1 = c;

    auto* b = new TZtNotify(Owner);
    b->setObjectName(QStringLiteral("ZtNotify1"));
    b->NotifyWidth = 250;
    b->NotifyHeight = 150;
    b->MaxNotify = 3;
    b->SesCal = [](const QString& Ad) {
        if (SesOynatici) SesOynatici(QStringLiteral(":/sesler/") + Ad + QStringLiteral(".wav"));
    };
    a.ZtNotify1 = b;
    QPointer<TZtNotify> bp(b);
    EBelgeServisleri.Bildirim = [bp](const QString& Baslik, const QString& Metin, int Sure) {
        if (bp) bp->Notify(Baslik, Metin, QString(), Sure, 0, 0, false, QString());
    };
    QObject::connect(b, &QObject::destroyed, [] { EBelgeServisleri.Bildirim = nullptr; });

    auto* h = new TZTAbout(Owner);
    h->setObjectName(QStringLiteral("ZTAbout1"));
    h->WebAdresi1 = anamenu::WebAdresi(QStringLiteral("WEB_SITE"));
    h->WebAdresi2 = anamenu::WebAdresi(QStringLiteral("WEB_YARDIM"));
    a.ZTAbout1 = h;
    return a;
}

} // namespace

void MasaustuAksesuarlariniKaydet() {
    initAksesuarKaynaklari();
    anaf::AksesuarlarOlustur = olustur;
    anamenu::formKaydet<TTakvimF>("TTakvimF");
    anamenu::formKaydet<TParaSaymaF>("TParaSaymaF");
}
