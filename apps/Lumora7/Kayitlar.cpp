/*
 * Joins the modules to the shell: one function runs the registration routines of the accounting,
 * stock, finance, document, service and reporting modules, then fills hooks that the shell, script
 * and e-document code call later. main runs it once, before LumoraMain, so the hooks are in place
 * when the program proper starts. The hooks are lambdas that read the globals D_Genel, D_Sirket
 * and AnaF when they are called, not when they are stored, which lets them be set before those
 * objects exist. The last hook runs the other way, copying the e-document switches into two global
 * flags.
 */
#include "apps/Lumora7/Kayitlar.h"

#include "accessories/AksesuarFormlari.h"
#include "accessories/K_FiltreFormU.h"
#include "accessories/CevrimiciServisler.h"
#include "accessories/MasaustuAksesuarlari.h"
#include "accessories/OzelAlanTanim.h"
#include "accessories/ZTFBUtil.h"
#include "shell/mainwindow/AnaFHizmetleri.h"
#include "accounts/CariDevir.h"
#include "accounts/D_CariU.h"
#include "accounts/forms/CariFormlari.h"
#include "company/D_Sirket.h"
#include "core/general/ZtGenel.h"
#include "edocument/ZtEFatura_LumoraU.h"
#include "edocument/forms/EFaturaFormlari.h"
#include "edocument/ZtEStateCustomerQueryLumoraU.h"
#include "edocument/integrators/super/ZtSuper_GenelU.h"
#include "edocument/integrators/edm/EdmServisleri.h"
#include "edocument/integrators/izibiz/ZtEFatura_IZIBIZ.h"
#include "documents/invoice/D_FaturaU.h"
#include "documents/invoice/forms/FaturaFormlari.h"
#include "documents/trade/forms/K_TeklifU.h"
#include "documents/trade/D_IrsaliyeU.h"
#include "documents/trade/D_TeklifU.h"
#include "documents/trade/D_SiparisU.h"
#include "documents/trade/D_UretimU.h"
#include "documents/trade/forms/IrsaliyeFormlari.h"
#include "documents/trade/forms/K_SeriGirisU.h"
#include "documents/trade/forms/K_SiparisU.h"
#include "documents/trade/forms/K_UretimU.h"
#include "finance/FinansDevir.h"
#include "finance/FinansModulleri.h"
#include "finance/forms/FinansFormlari.h"
#include "finance/forms/FinansSecimleri.h"
#include "reporting/designer/DizaynAnaF.h"
#include "reporting/lists/K_RAPORSECU.h"
#include "reporting/lists/OzelRapU.h"
#include "reporting/lists/RaporListeleri.h"
#include "reporting/lists/dayend/K_GunlukMizanU.h"
#include "reporting/script/ZtPascalScriptU.h"
#include "reporting/script/ZtRaporBetik.h"
#include "service/nakliye/D_NakliyeU.h"
#include "service/nakliye/forms/K_NakliyeU.h"
#include "service/servis/D_ServisU.h"
#include "service/servis/ServisBelgeBaglari.h"
#include "service/servis/forms/K_ServisU.h"
#include "service/servis/forms/ServisTanimFormlari.h"
#include "service/nakliye/forms/NakliyeTanimFormlari.h"
#include "reporting/office/ztWordUnit.h"
#include "reporting/office/DatabaseEditorU.h"
#include "reporting/office/ExZtRaporDesignUnit.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ZTSurumKontrol.h"
#include "shell/menu/AnaMenu.h"
#include "shell/mainwindow/EFaturaArayuz.h"
#include "documents/common/EFaturaMukellef.h"
#include "stock/D_StokU.h"
#include "stock/StokDevir.h"
#include "stock/forms/StokCombo.h"
#include "stock/forms/StokFormlari.h"
#include "stock/forms/StokRaporlari.h"

// The hooks assigned directly in this body are plain assignments: a later assignment to the same
// hook replaces the earlier one.
void LumoraKayitlari() {
    RegisterSuperServices();
    EdmServisleriniKaydet();
    AksesuarFormlariniKaydet();
    MasaustuAksesuarlariniKaydet();
    OzelAlanRaporlariKaydet();
    CevrimiciServisleriKaydet();
    CariModulKaydet();
    CariDevirAdimlariKaydet();
    CariFormlariniKaydet();
    FinansModulleriniKaydet();
    FinansDevirAdimlariKaydet();
    StokFormlariKaydet();
    StokRaporlariKaydet();
    FinansListeleriniKaydet();
    FinansFormlariniKaydet();
    StokListeleriniKaydet();
    // Each call makes a new form and returns a bare pointer; nothing here keeps or deletes it, and
    // its only tie is the Owner given to the constructor.
    anaf::FiltreFormuOlustur = [](QWidget* Owner) -> QWidget* { return new TK_FiltreFormF(Owner); };
    // Only the factory is stored here; the TD_Stok constructor runs when the factory is called,
    // and the result is shared with whoever asked for it.
    anaf::ModulKaydet(QStringLiteral("D_Stok"), [] { return std::make_shared<TD_Stok>(); });
    StokDevirAdimlariKaydet();
    FaturaModulKaydet();
    EFaturaKontrolKaydet();
    EFaturaBileseniKaydet(); // the main window's component, the invoice module's settings, the worker's source
    EFaturaFormlariniKaydet();
    MukellefSorguKaydet(); // the taxpayer query and its cache
    IzibizServisleriniKaydet(); // the integrator's service descriptions
    IrsaliyeModulKaydet();
    TeklifModulKaydet();
    FaturaFormlariniKaydet();
    IrsaliyeFormlariniKaydet();
    TeklifFormlariniKaydet();
    RaporListeleriniKaydet();
    GunSonuFormuKaydet();
    SiparisModulKaydet();
    SiparisFormlariniKaydet();
    UretimModulKaydet();
    UretimFormlariniKaydet();
    NakliyeModulKaydet();
    NakliyeFormlariniKaydet();
    // the service data module, its settings lists and the dispatch note's slip reader
    ServisModulKaydet();
    // the service module's copy tables and brand lists, and the invoice line serials it brings
    ServisBelgeBaglariniKaydet();
    // the slip card and the staff card
    ServisFormlariniKaydet();
    FaturaSeriFormuKaydet();
    NakliyeTanimFormlariniKaydet();
    ServisTanimFormlariniKaydet();
    // report scripts: the engine, and the connections Query finds by name
    rapor::RaporBetikKaydet();
    SablonRaporKaydet();
    rapor::SablonDizaynerKaydet();
    rapor::SozlukEditoruKaydet();
    rapor::RaporDizayneriKaydet();
    // The name must match exactly, case included. The pointer returned is to a member of a living
    // data module, so it is borrowed and must not be deleted or used after that module is gone.
    rapor::TZtRaporBetik::BaglantiBul = [](const QString& Name) -> TZtAdConnection* {
        if (D_Genel && Name == QLatin1String("Lumora_DB")) return &D_Genel->Lumora_DB;
        if (D_Genel && Name == QLatin1String("Resim_DB")) return &D_Genel->Resim_DB;
        if (D_Sirket && Name == QLatin1String("Sirket_DB")) return &D_Sirket->Sirket_DB;
        // Reached for an unknown name and also for a known one whose module is not there yet:
        // "Resim_DB" with D_Genel still null fails the first two tests, does not match the third
        // and ends here.
        return nullptr;
    };
    // the programs scripts may start: the company's list, taken at each session
    anaf::BetikProgramlariniAyarla = [](const QStringList& Programlar) { zps::TZtPascalScript::IzinliProgramlar = Programlar; };
    OzelRaporKaydet();
    RaporSecKaydet();
    // the main window's database utility and its maintenance requests
    anaf::VeritabaniAraciKur = [](QObject* Ana, std::function<void()> Sunucu, std::function<void()> Istemci) {
        // The returned function captures u as a bare pointer, so it may be called only while this
        // component lives; Ana is given as its owner.
        auto* u = new TZTFBUtil(Ana);
        u->setObjectName(QStringLiteral("ZTFBUtil1"));
        u->OnODSServer = std::move(Sunucu);
        u->OnODSClient = std::move(Istemci);
        // The callback takes the files first, while DBBackupRestore takes folder and log first and
        // the file list last, by address; that address is good only as long as the caller's list.
        return anaf::TBackupRestore([u](const QStringList& Dosyalar, const QString& Klasor, const QString& Log) {
            u->DBBackupRestore(Klasor, Log, {}, true, &Dosyalar);
        });
    };
    // the general component's silent version check, owned by the main window
    TZtGenelCmp::SurumKontrolKaydi = [](TZtGenelCmp&, const QString& Damga, const QString& ProgKodu,
                                        const QString& ProgAdi, const QString& Versiyon) {
        // A local object, built anew for each check and destroyed on return, so no state passes
        // from one check to the next through it.
        TZTSurumKontrol k(AnaF);
        // Runs before the four assignments below, so the values handed in by the component win
        // over anything set here for the same fields.
        anamenu::SurumKontrolAyarla(k, AnaF);
        k.SaveFileName = Damga;
        // The hook receives the code before the name, and both are strings, so a swap of these two
        // would compile without complaint.
        k.ProgName = ProgAdi;
        k.ProgKod = ProgKodu;
        k.ProgVers = Versiyon;
        return k.Execute(true);
    };
    // the document routines follow the active company's e-document switches
    efatura::DurumDegisti = [](bool EFatura, bool EArsiv) {
        ::EFaturaKullan = EFatura;
        ::EArsivKullan = EArsiv;
    };
}
