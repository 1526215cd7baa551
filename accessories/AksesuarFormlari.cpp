#include "accessories/AksesuarFormlari.h"

#include "accessories/K_SifreDegU.h"
#include "accessories/K_UpgradeU.h"
#include "accessories/K_VeriBakimU.h"
#include "accessories/OtoYedekU.h"
#include "accessories/Yedekleme.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/HataYakala.h"

#include <QApplication>

namespace {

template <class T>
T* acik() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<T*>(w); f && f->isVisible()) return f;
    return nullptr;
}

template <class T>
void kaydet(const char* Sinif) {
    const QString ad = QString::fromLatin1(Sinif);
    anamenu::FormKaydet(ad, ZtFormClassOf<T>());
    hata::FormKaydet(ad, {[] { return acik<T>() != nullptr; },
                          {},
                          [] {
                              if (T* f = acik<T>()) f->close();
                          },
                          {}});
}

} // namespace

void AksesuarFormlariniKaydet() {
    kaydet<TYedekF>("TYedekF");
    kaydet<TK_VeriBakimF>("TK_VeriBakimF");
    kaydet<TK_SifreDegF>("TK_SifreDegF");
    kaydet<TK_UpgradeF>("TK_UpgradeF");
    hata::FormKaydet(QStringLiteral("TOtoYedekF"), {[] { return acik<TOtoYedekF>() != nullptr; }, {}, {}, {}});
    anaf::OtoYedekFormuAc = [] {
        TOtoYedekF f(AnaF);
        f.exec();
    };
}
