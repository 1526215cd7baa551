#include "finance/forms/FinansFormlari.h"

#include "finance/forms/F_BankaHrkU.h"
#include "finance/forms/F_CekSenAraU.h"
#include "finance/forms/A_BankaAraU.h"
#include "finance/forms/K_BankaCSPrU.h"
#include "finance/forms/K_BankaHrkU.h"
#include "finance/forms/K_BankaTrnsU.h"
#include "finance/forms/K_BankaU.h"
#include "finance/forms/K_CekSenU.h"
#include "finance/forms/K_DovizU.h"
#include "finance/forms/K_KasaHrU.h"
#include "finance/forms/K_KasaTrU.h"
#include "finance/forms/K_KurGirU.h"
#include "finance/forms/K_KurGosterU.h"
#include "finance/forms/K_TaksitHrkU.h"
#include "finance/forms/K_TaksitU.h"
#include "core/general/ZtGenel.h"
#include "finance/BankaProvizyon.h"
#include "finance/FinansOrtak.h"
#include "shell/generaldata/Doviz.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/HataYakala.h"
#include "ui/controls/ZtDBControls.h"

#include <QCheckBox>

namespace {

// The exception handler finds the form by its open flag.
void acikKaydet(const char* sinif, const bool& acik) {
    hata::FormKaydet(QString::fromLatin1(sinif), {[&acik] { return acik; }, {}, {}, {}});
}

} // namespace

void FinansFormlariniKaydet() {
    doviz::Formlar& d = doviz::formlar();
    d.DovizKarti = [] {
        QWidget* w = nullptr;
        FormAc(ZtFormClassOf<TK_DovizF>(), w);
    };
    d.KurGiris = [](const QDate& KurTarihi) {
        QWidget* w = nullptr;
        FormHazirlaGoster(ZtFormClassOf<TK_KurGirF>(), w,
                          [KurTarihi](QWidget* f) { qobject_cast<TK_KurGirF*>(f)->KurTarihi = KurTarihi; });
    };
    d.GecerliKurlaraAktar = [] { return K_KurGirF && K_KurGirF->CheckGECERLI->isChecked(); };
    d.KurGirisOdakla = [](const QString& Alan) {
        if (K_KurGirF) K_KurGirF->Odakla(Alan);
    };
    d.DovizAdiOdakla = [] {
        if (K_DovizF) K_DovizF->DBEdit1->setFocus();
    };
    d.SimgeEtkin = [](bool Etkin) {
        if (K_DovizF) K_DovizF->DBEditSIMGE->setEnabled(Etkin);
    };
    // the menu's items are arranged again by each registration below
    anamenu::FormKaydet(QStringLiteral("TK_KurGosterF"), ZtFormClassOf<TK_KurGosterF>());
    anamenu::FormKaydet(QStringLiteral("TK_KasaHrF"), ZtFormClassOf<TK_KasaHrF>());
    anamenu::FormKaydet(QStringLiteral("TK_KasaTrF"), ZtFormClassOf<TK_KasaTrF>());
    anamenu::FormKaydet(QStringLiteral("TK_CekSenF"), ZtFormClassOf<TK_CekSenF>());
    anamenu::FormKaydet(QStringLiteral("TF_CekSenAraF"), ZtFormClassOf<TF_CekSenAraF>());
    anamenu::FormKaydet(QStringLiteral("TK_BankaF"), ZtFormClassOf<TK_BankaF>());
    anamenu::FormKaydet(QStringLiteral("TA_BankaAraF"), ZtFormClassOf<TA_BankaAraF>());
    anamenu::FormKaydet(QStringLiteral("TK_BankaTrnsF"), ZtFormClassOf<TK_BankaTrnsF>());
    anamenu::FormKaydet(QStringLiteral("TK_BankaHrkF"), ZtFormClassOf<TK_BankaHrkF>());
    anamenu::FormKaydet(QStringLiteral("TF_BankaHrkF"), ZtFormClassOf<TF_BankaHrkF>());
    anamenu::FormKaydet(QStringLiteral("TK_TaksitF"), ZtFormClassOf<TK_TaksitF>());
    acikKaydet("TK_TaksitF", TaksitPlanAcik);
    anamenu::FormKaydet(QStringLiteral("TK_TaksitHrkF"), ZtFormClassOf<TK_TaksitHrkF>());
    acikKaydet("TK_TaksitHrkF", TaksitHrkAcik);
    // after the commit of a collected cheque's bank row
    finans::ProvizyonFormu() = [](double Kod) {
        TK_BankaCSPrF f(Kod, ZtGenel1 ? ZtGenel1->MainForm : nullptr);
        f.exec();
    };
    acikKaydet("TK_DovizF", DovizKartiAcik);
    acikKaydet("TK_KurGirF", KurGirisiAcik);
    acikKaydet("TK_KurGosterF", KurGosterAcik);
    acikKaydet("TK_KasaHrF", KasaHrFAcik);
    acikKaydet("TK_KasaTrF", KasaTrFAcik);
    acikKaydet("TK_CekSenF", CekSenKartAcik);
    hata::FormKaydet(QStringLiteral("TF_CekSenAraF"),
                     {[] { return CekSenListeAcik; }, {}, {},
                      [](const QString& Bilesen) { return F_CekSenAraF ? F_CekSenAraF->VeriBul(Bilesen) : nullptr; }});
    acikKaydet("TK_BankaF", BankaKartAcik);
    acikKaydet("TK_BankaHrkF", BankaHrkKartAcik);
    hata::FormKaydet(QStringLiteral("TF_BankaHrkF"),
                     {[] { return BankaHrkListeAcik; }, {}, {},
                      [](const QString& Bilesen) { return F_BankaHrkF ? F_BankaHrkF->VeriBul(Bilesen) : nullptr; }});
}
