/*
 * Makes the finance forms known to the rest of the program, which reaches them through names and
 * function slots and not through their classes. One function fills the currency hooks, gives the
 * menu a class for each form name, and tells the exception handler how to see whether a form is
 * open and find its datasets. The entries are lambdas that read global flags and form pointers
 * each time they are called, so they can be set up before any form exists. They rely on those
 * globals being kept up to date as forms open and close.
 */
#include "finance/forms/FinansFormlari.h"

#include "finance/forms/F_BankaHrkU.h"
#include "finance/forms/F_CekSenAraU.h"
#include "finance/forms/A_BankaAraU.h"
#include "finance/forms/K_BankaCSPrU.h"
#include "finance/forms/K_BankaHrkU.h"
#include "finance/forms/K_BankaTrnsU.h"
#include "finance/forms/K_BankaU.h"
#include "finance/forms/K_CSBordroTkU.h"
#include "finance/forms/K_CSBordroU.h"
#include "finance/forms/K_CekSenHrkU.h"
#include "finance/forms/K_CekSenU.h"
#include "finance/forms/K_TemCekSenU.h"
#include "finance/forms/F_TemCekSenAraU.h"
#include "finance/forms/K_DovizU.h"
#include "finance/forms/K_KasaHrU.h"
#include "finance/forms/K_KasaTrU.h"
#include "finance/forms/K_KasaU.h"
#include "finance/forms/F_KasaU.h"
#include "finance/forms/F_BankaBkyU.h"
#include "finance/forms/F_KasaAnlzU.h"
#include "finance/forms/K_DvzBuro2U.h"
#include "finance/forms/K_DvzBuroU.h"
#include "finance/forms/F_DvzBuroKasaU.h"
#include "finance/forms/F_ValorU.h"
#include "finance/forms/K_ResmiTatilU.h"
#include "finance/forms/F_KurAraU.h"
#include "finance/forms/K_KurGirU.h"
#include "finance/forms/K_KurGosterU.h"
#include "finance/forms/K_TaksitHrkU.h"
#include "finance/forms/K_TaksitU.h"
#include "finance/forms/A_TaksitAra2U.h"
#include "finance/forms/A_TaksitAraU.h"
#include "finance/forms/K_SeriSenetU.h"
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
    // The flag is captured by reference and read later, so it must be a variable that lives as
    // long as the program. An expression such as Vmenuf != nullptr would bind to a temporary that
    // is soon gone, which is why forms known by their pointer are registered below with a lambda
    // of their own.
    hata::FormKaydet(QString::fromLatin1(sinif), {[&acik] { return acik; }, {}, {}, {}});
}

} // namespace

// A form name is written as text in both registries and must be spelled the same in each, or the
// handler would not match the form the menu opened.
void FinansFormlariniKaydet() {
    // Taken by reference, so the assignments below fill the shared table itself and not a copy.
    doviz::Formlar& d = doviz::formlar();
    d.DovizKarti = [] {
        // The pointer only serves this call; the hooks further down reach the open card through
        // the global K_DovizF.
        QWidget* w = nullptr;
        FormAc(ZtFormClassOf<TK_DovizF>(), w);
    };
    d.KurGiris = [](const QDate& KurTarihi) {
        QWidget* w = nullptr;
        // The date is copied into the callback, which receives the form as a plain QWidget. The
        // cast holds because the class asked for in the same call is TK_KurGirF.
        FormHazirlaGoster(ZtFormClassOf<TK_KurGirF>(), w,
                          [KurTarihi](QWidget* f) { qobject_cast<TK_KurGirF*>(f)->KurTarihi = KurTarihi; });
    };
    d.KurArama = [] {
        QWidget* w = nullptr;
        FormAc(ZtFormClassOf<TF_KurAraF>(), w);
    };
    // With the rate entry form closed the answer is false, the same as with the box unticked.
    d.GecerliKurlaraAktar = [] { return K_KurGirF && K_KurGirF->CheckGECERLI->isChecked(); };
    d.KurGirisOdakla = [](const QString& Alan) {
        if (K_KurGirF) K_KurGirF->Odakla(Alan);
    };
    // This hook and the next do nothing while the currency card is closed, so they can be called
    // without asking first.
    d.DovizAdiOdakla = [] {
        if (K_DovizF) K_DovizF->DBEdit1->setFocus();
    };
    d.SimgeEtkin = [](bool Etkin) {
        if (K_DovizF) K_DovizF->DBEditSIMGE->setEnabled(Etkin);
    };
    // the menu's items are arranged again by each registration below
    anamenu::FormKaydet(QStringLiteral("TK_KurGosterF"), ZtFormClassOf<TK_KurGosterF>());
    // The name is the key by which a form is later opened, in the way CariKartinaGec opens
    // "TK_CariF" through anamenu::FormuAc.
    anamenu::FormKaydet(QStringLiteral("TK_KasaHrF"), ZtFormClassOf<TK_KasaHrF>());
    anamenu::FormKaydet(QStringLiteral("TK_KasaTrF"), ZtFormClassOf<TK_KasaTrF>());
    anamenu::FormKaydet(QStringLiteral("TK_CekSenF"), ZtFormClassOf<TK_CekSenF>());
    anamenu::FormKaydet(QStringLiteral("TF_CekSenAraF"), ZtFormClassOf<TF_CekSenAraF>());
    anamenu::FormKaydet(QStringLiteral("TK_BankaF"), ZtFormClassOf<TK_BankaF>());
    anamenu::FormKaydet(QStringLiteral("TA_BankaAraF"), ZtFormClassOf<TA_BankaAraF>());
    anamenu::FormKaydet(QStringLiteral("TK_BankaTrnsF"), ZtFormClassOf<TK_BankaTrnsF>());
    anamenu::FormKaydet(QStringLiteral("TK_BankaHrkF"), ZtFormClassOf<TK_BankaHrkF>());
    anamenu::FormKaydet(QStringLiteral("TF_BankaHrkF"), ZtFormClassOf<TF_BankaHrkF>());
    anamenu::FormKaydet(QStringLiteral("TK_KasaF"), ZtFormClassOf<TK_KasaF>());
    // This form has a plain open flag and offers the handler no dataset, so the short helper is
    // enough.
    acikKaydet("TK_KasaF", KasaKartAcik);
    anamenu::FormKaydet(QStringLiteral("TF_KasaF"), ZtFormClassOf<TF_KasaF>());
    anamenu::FormKaydet(QStringLiteral("TF_BankaBkyF"), ZtFormClassOf<TF_BankaBkyF>());
    anamenu::FormKaydet(QStringLiteral("TF_KasaAnlzF"), ZtFormClassOf<TF_KasaAnlzF>());
    anamenu::FormKaydet(QStringLiteral("TK_DvzBuroF"), ZtFormClassOf<TK_DvzBuroF>());
    acikKaydet("TK_DvzBuroF", DvzBuroAcik);
    anamenu::FormKaydet(QStringLiteral("TK_DvzBuro2F"), ZtFormClassOf<TK_DvzBuro2F>());
    anamenu::FormKaydet(QStringLiteral("TF_DvzBuroKasaF"), ZtFormClassOf<TF_DvzBuroKasaF>());
    anamenu::FormKaydet(QStringLiteral("TK_ResmiTatilF"), ZtFormClassOf<TK_ResmiTatilF>());
    // The first slot answers whether the form is open and the last finds a dataset by component
    // name; the two between are left empty. The pointer is tested again in the last slot because
    // the flag and the pointer are separate variables. No menu name is given to this form here, as
    // it opens through the KurArama hook.
    hata::FormKaydet(QStringLiteral("TF_KurAraF"),
                     {[] { return KurListesiAcik; }, {}, {},
                      [](const QString& Bilesen) { return F_KurAraF ? F_KurAraF->VeriBul(Bilesen) : nullptr; }});
    anamenu::FormKaydet(QStringLiteral("TVmenuf"), ZtFormClassOf<TVmenuf>());
    // Here the pointer itself says whether the form is open. It must go back to null when the form
    // is destroyed, or the handler would call VeriBul on an object that no longer exists.
    hata::FormKaydet(QStringLiteral("TVmenuf"),
                     {[] { return Vmenuf != nullptr; }, {}, {},
                      [](const QString& Bilesen) { return Vmenuf ? Vmenuf->VeriBul(Bilesen) : nullptr; }});
    anamenu::FormKaydet(QStringLiteral("TK_CSValorF"), ZtFormClassOf<TK_CSValorF>());
    hata::FormKaydet(QStringLiteral("TK_CSValorF"),
                     {[] { return K_CSValorF != nullptr; }, {}, {},
                      [](const QString& Bilesen) { return K_CSValorF ? K_CSValorF->VeriBul(Bilesen) : nullptr; }});
    hata::FormKaydet(QStringLiteral("TK_DvzBuro2F"),
                     {[] { return K_DvzBuro2F != nullptr; }, {}, {},
                      [](const QString& Bilesen) -> db::DataSet* {
                          // Only one dataset is offered, so the name is compared directly; any
                          // other name gives null, which tells the handler there is no match.
                          return K_DvzBuro2F && Bilesen == K_DvzBuro2F->Buro_T.name ? &K_DvzBuro2F->Buro_T : nullptr;
                      }});
    // This form can exist while hidden, so it counts as open only when it is also visible. Its
    // datasets can still be looked up while it is hidden.
    hata::FormKaydet(QStringLiteral("TF_KasaAnlzF"),
                     {[] { return F_KasaAnlzF && F_KasaAnlzF->isVisible(); }, {}, {},
                      [](const QString& Bilesen) { return F_KasaAnlzF ? F_KasaAnlzF->Veri(Bilesen) : nullptr; }});
    // Open state comes from the flag and the datasets from the pointer, so a flag set while the
    // pointer is still null gives no dataset instead of a crash.
    hata::FormKaydet(QStringLiteral("TF_BankaBkyF"),
                     {[] { return BankaBkyListeAcik; }, {}, {},
                      [](const QString& Bilesen) { return F_BankaBkyF ? F_BankaBkyF->VeriBul(Bilesen) : nullptr; }});
    hata::FormKaydet(QStringLiteral("TF_KasaF"),
                     {[] { return KasaRaporuAcik; }, {}, {},
                      [](const QString& Bilesen) { return F_KasaF ? F_KasaF->VeriBul(Bilesen) : nullptr; }});
    anamenu::FormKaydet(QStringLiteral("TK_TaksitF"), ZtFormClassOf<TK_TaksitF>());
    acikKaydet("TK_TaksitF", TaksitPlanAcik);
    anamenu::FormKaydet(QStringLiteral("TK_TaksitHrkF"), ZtFormClassOf<TK_TaksitHrkF>());
    acikKaydet("TK_TaksitHrkF", TaksitHrkAcik);
    anamenu::FormKaydet(QStringLiteral("TA_TaksitAra2F"), ZtFormClassOf<TA_TaksitAra2F>());
    anamenu::FormKaydet(QStringLiteral("TA_TaksitAraF"), ZtFormClassOf<TA_TaksitAraF>());
    anamenu::FormKaydet(QStringLiteral("TK_SeriSenetF"), ZtFormClassOf<TK_SeriSenetF>());
    // The return type is written out because the body returns both nullptr and a db::DataSet
    // pointer, from which none could be deduced.
    hata::FormKaydet(QStringLiteral("TK_SeriSenetF"),
                     {[] { return SeriSenetAcik; }, {}, {}, [](const QString& Bilesen) -> db::DataSet* {
                          if (!K_SeriSenetF) return nullptr;
                          // The casts give the braced list a single element type. A further table
                          // of this form must be added to the list before the handler can find it
                          // by name.
                          for (db::DataSet* d : {static_cast<db::DataSet*>(&K_SeriSenetF->Senet_T),
                                                 static_cast<db::DataSet*>(&K_SeriSenetF->RxMData)})
                              if (d->name == Bilesen) return d;
                          return nullptr;
                      }});
    // after the commit of a collected cheque's bank row
    finans::ProvizyonFormu() = [](double Kod) {
        TK_BankaCSPrF f(Kod, ZtGenel1 ? ZtGenel1->MainForm : nullptr);
        f.exec();
    };
    // This card and the rate entry form below get an open flag but no menu name here; the currency
    // hooks set at the top are what open them.
    acikKaydet("TK_DovizF", DovizKartiAcik);
    acikKaydet("TK_KurGirF", KurGirisiAcik);
    acikKaydet("TK_KurGosterF", KurGosterAcik);
    acikKaydet("TK_KasaHrF", KasaHrFAcik);
    acikKaydet("TK_KasaTrF", KasaTrFAcik);
    acikKaydet("TK_CekSenF", CekSenKartAcik);
    hata::FormKaydet(QStringLiteral("TF_CekSenAraF"),
                     {[] { return CekSenListeAcik; }, {}, {},
                      [](const QString& Bilesen) { return F_CekSenAraF ? F_CekSenAraF->VeriBul(Bilesen) : nullptr; }});
    anamenu::FormKaydet(QStringLiteral("TK_TemCekSenF"), ZtFormClassOf<TK_TemCekSenF>());
    // The last slot is empty, so the handler can see that this card is open but gets no dataset
    // from it.
    hata::FormKaydet(QStringLiteral("TK_TemCekSenF"), {[] { return TemCekSenKarti != nullptr; }, {}, {}, {}});
    anamenu::FormKaydet(QStringLiteral("TF_TemCekSenAraF"), ZtFormClassOf<TF_TemCekSenAraF>());
    // Two different globals are used: TemCekSenListesi says whether the list is open, and
    // F_TemCekSenAraF gives its datasets. Both have to be kept in step by the form.
    hata::FormKaydet(QStringLiteral("TF_TemCekSenAraF"),
                     {[] { return TemCekSenListesi != nullptr; }, {}, {}, [](const QString& Bilesen) {
                          return F_TemCekSenAraF ? F_TemCekSenAraF->VeriBul(Bilesen) : nullptr;
                      }});
    acikKaydet("TK_BankaF", BankaKartAcik);
    acikKaydet("TK_BankaHrkF", BankaHrkKartAcik);
    anamenu::FormKaydet(QStringLiteral("TK_CekSenHrkF"), ZtFormClassOf<TK_CekSenHrkF>());
    acikKaydet("TK_CekSenHrkF", CekSenHrkAcik);
    anamenu::FormKaydet(QStringLiteral("TK_CSBordroF"), ZtFormClassOf<TK_CSBordroF>());
    // The same pattern as for TK_SeriSenetF: the pointer is tested before its members are touched,
    // then the three tables are compared by name in turn and the first match is returned.
    hata::FormKaydet(QStringLiteral("TK_CSBordroF"),
                     {[] { return K_CSBordroF != nullptr; }, {}, {}, [](const QString& Bilesen) -> db::DataSet* {
                          if (!K_CSBordroF) return nullptr;
                          for (db::DataSet* d : {static_cast<db::DataSet*>(&K_CSBordroF->CS_T),
                                                 static_cast<db::DataSet*>(&K_CSBordroF->Alt_T),
                                                 static_cast<db::DataSet*>(&K_CSBordroF->Ust_T)})
                              if (d->name == Bilesen) return d;
                          return nullptr;
                      }});
    anamenu::FormKaydet(QStringLiteral("TK_CSBordroTkF"), ZtFormClassOf<TK_CSBordroTkF>());
    hata::FormKaydet(QStringLiteral("TK_CSBordroTkF"), {[] { return K_CSBordroTkF != nullptr; }, {}, {}, {}});
    // The class was given to the menu further up; this adds only the handler's side, so the two
    // calls for one name need not stand together.
    hata::FormKaydet(QStringLiteral("TF_BankaHrkF"),
                     {[] { return BankaHrkListeAcik; }, {}, {},
                      [](const QString& Bilesen) { return F_BankaHrkF ? F_BankaHrkF->VeriBul(Bilesen) : nullptr; }});
}
