#include "accessories/AksesuarFormlari.h"

#include "accounts/forms/F_BakiyeU.h"
#include "reporting/lists/OzelRapU.h"

#include "accessories/D_RehberU.h"
#include "accessories/F_DelLogU.h"
#include "accessories/F_PerLogU.h"
#include "shell/menu/FormKayit.h"
#include "accessories/K_MailLogU.h"
#include "accessories/K_MailU.h"
#include "accessories/K_MesajSablonU.h"
#include "accessories/K_SifreDegU.h"
#include "accessories/K_UpgradeU.h"
#include "accessories/K_VeriBakimU.h"
#include "accessories/OtoYedekU.h"
#include "accessories/OzelAlanAyarU.h"
#include "accessories/ZtDBDosya.h"
#include "accessories/ZtDBDosyaKayitU.h"
#include "accessories/ZtMailer.h"
#include "core/general/ZtGenel.h"
#include "accessories/Yedekleme.h"
#include "shell/mainwindow/AnaF.h"
#include "reporting/engine/DizaynAnaU.h"
#include "shell/generaldata/D_Genel.h"

using anamenu::formKaydet;

namespace {

// A form the error reactions may close; no menu item opens it.
template <class T>
void hataKaydet(const char* Sinif) {
    hata::FormKaydet(QString::fromLatin1(Sinif), {[] { return anamenu::acikForm<T>() != nullptr; },
                                                  {},
                                                  [] {
                                                      if (T* f = anamenu::acikForm<T>()) f->close();
                                                  },
                                                  {}});
}

} // namespace

TZtDBResDosya& AnaDosyaDeposu() {
    static TZtDBResDosya depo;
    return depo;
}

void AksesuarFormlariniKaydet() {
    formKaydet<TF_PerLogF>("TF_PerLogF");
    formKaydet<TF_DelLogF>("TF_DelLogF");
    formKaydet<TK_MailLogF>("TK_MailLogF");
    formKaydet<TK_MailF>("TK_MailF");
    formKaydet<TK_MesajSablonF>("TK_MesajSablonF");
    RehberKaydet();
    // a layout's "E-Mail": its page pictures go along
    OzelRaporMailKaydi().Gonder = [](const QStringList& Resimler) {
        TK_MailF f(AnaF);
        f.Ekler = Resimler;
        f.exec();
    };
    // a report's mail through the bulk mailer when the server system is chosen
    ZtMailerKaydet();
    BakiyeTopluMail = [](db::DataSet& Veri, const QString& MailAlani, const QString& KodAlani) {
        TK_MailF f(AnaF);
        f.TopluMail = true;
        f.MailData = &Veri;
        f.MailField = MailAlani;
        f.KodField = KodAlani;
        f.exec();
    };
    hataKaydet<TOzelAlanAyarF>("TOzelAlanAyarF");
    hataKaydet<TZtDBDosyaKayitF>("TZtDBDosyaKayitF");
    // the main window's one store follows the year database of the session
    anaf::DosyaDeposunuBagla = [](bool Bagli) {
        TZtDBResDosya& depo = AnaDosyaDeposu();
        if (!Bagli) {
            depo.Close();
            return;
        }
        if (!D_Genel || !ZtGenel1 || !D_Genel->Lumora_DB.Connected()) return;
        depo.Open(D_Genel->Lumora_DB, *ZtGenel1, D_Genel->Lumora_DB.param(QStringLiteral("Database")), true);
        if (AnaF && AnaF->ZtRapor1) AnaF->ZtRapor1->ZtDBDosya = &depo;
    };
    formKaydet<TYedekF>("TYedekF");
    formKaydet<TK_VeriBakimF>("TK_VeriBakimF");
    formKaydet<TK_SifreDegF>("TK_SifreDegF");
    formKaydet<TK_UpgradeF>("TK_UpgradeF");
    hata::FormKaydet(QStringLiteral("TOtoYedekF"), {[] { return anamenu::acikForm<TOtoYedekF>() != nullptr; }, {}, {}, {}});
    anaf::OtoYedekFormuAc = [] {
        TOtoYedekF f(AnaF);
        f.exec();
    };
}
