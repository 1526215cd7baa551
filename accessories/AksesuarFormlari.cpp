#include "accessories/AksesuarFormlari.h"

#include "accessories/FormKayit.h"
#include "accessories/K_SifreDegU.h"
#include "accessories/K_UpgradeU.h"
#include "accessories/K_VeriBakimU.h"
#include "accessories/OtoYedekU.h"
#include "accessories/Yedekleme.h"
#include "shell/mainwindow/AnaF.h"

using aksesuar::formKaydet;

void AksesuarFormlariniKaydet() {
    formKaydet<TYedekF>("TYedekF");
    formKaydet<TK_VeriBakimF>("TK_VeriBakimF");
    formKaydet<TK_SifreDegF>("TK_SifreDegF");
    formKaydet<TK_UpgradeF>("TK_UpgradeF");
    hata::FormKaydet(QStringLiteral("TOtoYedekF"), {[] { return aksesuar::acikForm<TOtoYedekF>() != nullptr; }, {}, {}, {}});
    anaf::OtoYedekFormuAc = [] {
        TOtoYedekF f(AnaF);
        f.exec();
    };
}
