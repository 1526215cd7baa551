#include "edocument/ZtEFatura_LumoraU.h"

#include "core/data/ZtAdConnection.h"
#include "core/general/ZtGenel.h"
#include "documents/invoice/D_FaturaU.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/services/Klasor.h"

#include <QDomDocument>

const char* const kIskontoKullan[5] = {"CARI_ISK_KUL", "ISK_KUL1", "ISK_KUL2", "ISK_KUL3", "STOK_ISK_KUL"};
const char* const kIskontoOran[5] = {"CARI_ISK_ORAN", "ISK_ORAN_1", "ISK_ORAN_2", "ISK_ORAN_3", "STOK_ISK_ORAN"};
const char* const kIskontoTutar[5] = {"CARI_ISK_TUTAR", "ISK_TUTAR1", "ISK_TUTAR2", "ISK_TUTAR3", "STOK_ISK_TUTAR"};
const char* const kIskontoDvzTutar[5] = {"DVZ_CARI_ISK_TUTAR", "DVZ_ISK_TUTAR1", "DVZ_ISK_TUTAR2", "DVZ_ISK_TUTAR3",
                                         "DVZ_STOK_ISK_TUTAR"};

TZtEFatura_Lumora::TZtEFatura_Lumora(QObject* AOwner) : TZtEFatura(AOwner), ZtUBL(std::make_unique<TZtUBL>()) {
    FIstisnaT.name = QStringLiteral("FIstisnaT");
    FTevkifatT.name = QStringLiteral("FTevkifatT");
}

TZtEFatura_Lumora::~TZtEFatura_Lumora() = default;

void TZtEFatura_Lumora::SetComponent(TZtGenelCmp& AZtGenel, TZtAdConnection& ALumora_DB,
                                     const TZtOtherInformations& AOtherInformations, bool AGMEntegrasyonYap) {
    ZtGenel = &AZtGenel;
    FLumora_DB = &ALumora_DB;
    FGMEntegrasyonYap = AGMEntegrasyonYap;
    SetIntegratorType(GetEntegrator());
    AssignedCompanyInfo(AOtherInformations);
}

TEF_IntegratorType TZtEFatura_Lumora::GetEntegrator() {
    int v = 1;
    try {
        const QVariant r = FLumora_DB->scalar(QStringLiteral("SELECT ENTEGRATOR FROM EFATURA_AYAR"));
        if (r.isValid() && !r.isNull()) v = r.toInt();
    } catch (const std::exception&) {
        v = 1;
    }
    switch (v) {
    case 1: return IT_DTP;
    case 2: return IT_EDM;
    case 3: return IT_IZIBIZ;
    default: return IT_None;
    }
}

QString TZtEFatura_Lumora::GetUBLXML() { return ZtUBL ? ZtUBL->GetXML() : QString(); }

QString TZtEFatura_Lumora::KodListesi() const {
    return KodListesiDosyasi.isEmpty() ? OrtakVeriDizini() + QStringLiteral("INT_UNIT_CODE.XML") : KodListesiDosyasi;
}

QString TZtEFatura_Lumora::XMLDosyasi() const {
    TZtGenelCmp* g = ZtGenel ? ZtGenel : ZtGenel1;
    return (g ? g->TempDizini() : QString()) + QStringLiteral("EFatura.XML");
}

QString TZtEFatura_Lumora::OndalikFormat(int n) {
    const QString z = QStringLiteral("0000000000").left(qMax(0, n));
    return QStringLiteral("0.") + z + QStringLiteral(";-0.") + z;
}

TEFaturaTipi TZtEFatura_Lumora::EFaturaTipiBul(const QString& ATip) {
    static const std::pair<const char*, TEFaturaTipi> tipler[] = {
        {"SATIS", EFT_Satis},         {"TEVKIFAT", EFT_Tevkifat}, {"ISTISNA", EFT_Istisna},
        {"IHRACKAYITLI", EFT_IhracKayitli}, {"SGK", EFT_SGK}, {"IADE", EFT_Iade},
        {"OZELMATRAH", EFT_Ozel_Matrah}, {"TEVKIFATIADE", EFT_Tevkifat_Iade}};
    for (const auto& [t, v] : tipler)
        if (ATip == QLatin1String(t)) return v;
    return EFT_Satis;
}

void TZtEFatura_Lumora::TevkifatEkle(const QString& ACode, const QString& AName, long double APercent,
                                     long double ATaxable, long double AAmount) {
    TEFaturaTev* t = nullptr;
    for (TEFaturaTev& e : FTevkifatList)
        if (e.FCode == ACode) t = &e;
    if (!t) {
        FTevkifatList.push_back({});
        t = &FTevkifatList.back();
    }
    t->FCode = ACode;
    t->FName = AName;
    t->FPercent = APercent;
    t->FTaxableAmount += ATaxable;
    t->FTaxAmount += AAmount;
}

// ---- the check of the invoice save ----

void EFaturaKontrolKaydet() {
    FaturaEBelge.Kontrol = [](const TFaturaEBelgeKontrolu& k) -> QStringList {
        if (!D_Genel || !ZtGenel1)
            return {QString::fromUtf8("e-Belge denetimi için veritabanı bağlantısı yok.")};
        TZtEFatura_Lumora c;
        c.SetComponent(*ZtGenel1, D_Genel->Lumora_DB, {}, false);
        c.ExportXML(k.Sirket, k.Fatura, k.Satirlar, k.KDV, k.Cari, nullptr, nullptr, k.Kurlar, nullptr, efxmlCheck);
        return c.ErrorList();
    };
}
