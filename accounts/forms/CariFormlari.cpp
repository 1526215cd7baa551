#include "accounts/forms/CariFormlari.h"

#include "accounts/CariRaporDeger.h"
#include "accounts/D_CariU.h"
#include "accounts/forms/A_CariAraU.h"
#include "accounts/forms/A_HizliCariU.h"
#include "accounts/forms/K_CariHrkU.h"
#include "accounts/forms/K_CariU.h"
#include "accounts/forms/K_CariVirmanU.h"
#include "accounts/forms/F_CarHarRapU.h"
#include "accounts/forms/F_TaksitHrkU.h"
#include "accounts/forms/K_CariVadeFarkiU.h"
#include "accounts/forms/K_TaksitOdemeU.h"
#include "finance/D_CekSen.h"
#include "accounts/forms/K_TopluCrGrU.h"
#include "accounts/forms/F_CariKartlarU.h"
#include "accounts/forms/F_CekSenHrkU.h"
#include "accounts/forms/K_PalvorAktarU.h"
#include "accounts/forms/K_ExcelCariU.h"
#include "accounts/forms/F_YaslandirmaU.h"
#include "accounts/forms/F_BakiyeU.h"
#include "accounts/forms/K_ITEU.h"
#include "accounts/forms/F_CarHarAnlzU.h"
#include "accounts/forms/F_DonemBkyU.h"
#include "shell/generaldata/D_Genel.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/AcikFormlar.h"
#include "shell/services/HataYakala.h"
#include <QApplication>
#include "shell/mainwindow/AnaF.h"
#include "shell/settings/AyarListeleri.h"
#include "shell/menu/AnaMenu.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/mainwindow/RaporSecim.h"

#include <QComboBox>

namespace carif {

void CariAra() {
    SecilenCariBlKodu = -1;
    SecilenCariKodu.clear();
    QWidget* w = nullptr;
    FormAc(ZtFormClassOf<TA_CariAraF>(), w);
}

bool CariYukle(double BlCrKodu) {
    if (!D_Cari || BlCrKodu < 0) return false;
    TZtAdQuery& d = D_Cari->Cari_Ds;
    if (!d.transaction().active()) d.transaction().start();
    d.close();
    d.setSql(QStringLiteral("SELECT * FROM CARI WHERE  BLCRKODU=:BLCRKODU"));
    d.paramByName(QStringLiteral("BLCRKODU")).setAsLargeInt(qint64(BlCrKodu));
    d.open();
    return !d.isEmpty();
}

bool CariKartiAc(bool YeniKayit) {
    if (!anamenu::KartYetkisi(QStringLiteral("CARI_GOR"))) return false;
    QWidget* w = nullptr;
    FormHazirlaGoster(ZtFormClassOf<TK_CariF>(), w, [YeniKayit](QWidget* f) {
        if (auto* k = qobject_cast<TK_CariF*>(f)) k->YeniKayit = YeniKayit;
    });
    return true;
}

template <class R>
void RaporKaydet(const char* Sinif) {
    const QString ad = QString::fromLatin1(Sinif);
    anamenu::FormKaydet(ad, ZtFormClassOf<R>());
    const auto acik = []() -> R* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* r = qobject_cast<R*>(w); r && r->isVisible()) return r;
        return nullptr;
    };
    // open while shown; its tables by name for the layout printer
    hata::FormKaydet(ad, {[acik] { return acik() != nullptr; },
                          {},
                          {},
                          [acik](const QString& Bilesen) -> db::DataSet* {
                              R* r = acik();
                              return r ? r->Veri(Bilesen) : nullptr;
                          }});
}

void CariHrkGoster() {
    if (!anaf::GizliFormGoster(QStringLiteral("TK_CariHrkF")))
        throw std::runtime_error("TK_CariHrkF bu kurulumda bulunmuyor.");
}

} // namespace carif

namespace {
TF_CariKartlarF* acikCariListesi() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TF_CariKartlarF*>(w); f && f->isVisible()) return f;
    return nullptr;
}
} // namespace

namespace {
// The dates of the period-balance list and the balance list into the report
// values, while the list lives: an empty date edit leaves its field as it was.
void BakiyeListesiRaporDegerleriniKaydet() {
    rapordeger::Kaydet(5, QStringLiteral("DonemBakiye"), [](db::DataSet& Rx) {
        auto* f = qobject_cast<TF_DonemBkyF*>(acikform::Bul(QStringLiteral("TF_DonemBkyF")));
        if (!f) return;
        const std::pair<TsDBDateEdit*, const char*> tarihler[] = {
            {f->DateTARIH1, "CRDNBKY_BATARIH1"},   {f->DateTARIH2, "CRDNBKY_BATARIH2"},
            {f->DateVADE1, "CRDNBKY_VADETARIH1"},  {f->DateVADE2, "CRDNBKY_VADETARIH2"},
            {f->DateBRC1, "CRDNBKY_BORCTRH1"},     {f->DateBRC2, "CRDNBKY_BORCTRH2"},
            {f->DateALC1, "CRDNBKY_ALCTRH1"},      {f->DateALC2, "CRDNBKY_ALCTRH2"}};
        for (const auto& [edit, alan] : tarihler)
            if (edit && edit->Date().isValid()) Rx.fieldByName(QLatin1String(alan)).setValue(edit->Date());
    });
    rapordeger::Kaydet(6, QStringLiteral("BakiyeListesi"), [](db::DataSet& Rx) {
        auto* f = qobject_cast<TF_BakiyeF*>(acikform::Bul(QStringLiteral("TF_BakiyeF")));
        if (!f) return;
        const QDate son = f->DateSONTRH ? f->DateSONTRH->Date() : QDate();
        Rx.fieldByName(QStringLiteral("BKY_LST_SON_TARIH")).setValue(son.isValid() ? son : QDate::currentDate());
    });
}
} // namespace

void CariFormlariniKaydet() {
    cari::CariRaporDegerleriniKaydet();
    anamenu::FormKaydet(QStringLiteral("TA_CariAraF"), ZtFormClassOf<TA_CariAraF>());
    anamenu::FormKaydet(QStringLiteral("TK_CariF"), ZtFormClassOf<TK_CariF>());
    anamenu::FormKaydet(QStringLiteral("TA_HizliCariF"), ZtFormClassOf<TA_HizliCariF>());
    anamenu::FormKaydet(QStringLiteral("TK_CariVirmanF"), ZtFormClassOf<TK_CariVirmanF>());
    carif::RaporKaydet<TF_CarHarRapF>("TF_CarHarRapF");
    anamenu::FormKaydet(QStringLiteral("TK_TopluCrGr"), ZtFormClassOf<TK_TopluCrGr>());
    anamenu::FormKaydet(QStringLiteral("TF_CariKartlarF"), ZtFormClassOf<TF_CariKartlarF>());
    // open while shown: the report choice then hands it the label designs
    hata::FormKaydet(QStringLiteral("TF_CariKartlarF"), {[] { return CariKartlarAcik; }, {}, {}, [](const QString& Bilesen) {
                         TF_CariKartlarF* f = acikCariListesi();
                         return f && Bilesen == QLatin1String("Etiket_T") ? &f->Etiket_T : nullptr;
                     }});
    ozelrapor::EtiketListeleri()[QStringLiteral("TF_CariKartlarF")] = {
        [](const QString& Dosya, bool Yazdir) {
            if (auto* f = acikCariListesi()) f->DBEtiketYukle(Dosya, Yazdir);
        },
        [](const QString& Dosya, bool Yazdir) {
            if (auto* f = acikCariListesi()) f->SeriEtiketYukle(Dosya, Yazdir);
        }};
    anamenu::FormKaydet(QStringLiteral("TF_CekSenHrkF"), ZtFormClassOf<TF_CekSenHrkF>());
    anamenu::FormKaydet(QStringLiteral("TK_PalvorAktarF"), ZtFormClassOf<TK_PalvorAktarF>());
    anamenu::FormKaydet(QStringLiteral("TK_ExcelCariF"), ZtFormClassOf<TK_ExcelCariF>());
    carif::RaporKaydet<TF_YaslandirmaF>("TF_YaslandirmaF");
    carif::RaporKaydet<TF_BakiyeF>("TF_BakiyeF");
    carif::RaporKaydet<TF_BakiyeHrkF>("TF_BakiyeHrkF");
    carif::RaporKaydet<TK_ITEF>("TK_ITEF");
    carif::RaporKaydet<TF_DonemBkyF>("TF_DonemBkyF");
    BakiyeListesiRaporDegerleriniKaydet();
    carif::RaporKaydet<TF_CarHarAnlzF>("TF_CarHarAnlzF");
    carif::RaporKaydet<TF_TaksitHrkF>("TF_TaksitHrkF");
    anamenu::FormKaydet(QStringLiteral("TK_CariVadeFarkiF"), ZtFormClassOf<TK_CariVadeFarkiF>());
    anamenu::FormKaydet(QStringLiteral("TK_TaksitOdemeF"), ZtFormClassOf<TK_TaksitOdemeF>());
    CariHrDiyaloglari.TaksitOdeme = [] { TaksitOdemeGoster(); };
    TD_CekSen::VarsayilanGecikmeCezasi = [](const ceksen::Gecikme& g) {
        VadeFarkiGoster(g.CariKodu, g.Doviz, g.TutarTuru, g.Aciklama, g.KasaAdi, g.Tutar, g.Gun);
    };
    CariHrDiyaloglari.VadeFarki = [](const TCariVadeFarki& v) {
        VadeFarkiGoster(v.BLCRKODU, v.Doviz, v.TutarTuru, v.Aciklama, v.KasaAdi, v.Tutar, v.Gun);
    };
    anamenu::KartVeriKaydet(QStringLiteral("CARI"), [] { return D_Cari ? &D_Cari->Cari_Ds : nullptr; });
    anaf::GizliFormKaydet(QStringLiteral("TK_CariHrkF"), [] {
        QWidget* w = nullptr;
        FormAc(ZtFormClassOf<TK_CariHrkF>(), w, false);
        return w;
    });
    // the settings form's movement kinds come from the hidden movement form's lists
    const auto turler = [](QComboBox* TK_CariHrkF::*Liste, const QStringList& Sabit) {
        return [Liste, Sabit](QComboBox& c) {
            c.clear();
            QComboBox* kaynak = K_CariHrkFormu ? K_CariHrkFormu->*Liste : nullptr;
            if (!kaynak) return c.addItems(Sabit);
            for (int i = 0; i < kaynak->count(); ++i) c.addItem(kaynak->itemText(i));
        };
    };
    ayarliste::Kaydet(ayarliste::Liste::CariBorcTurleri, turler(&TK_CariHrkF::ComboKK, CariBorcIslemTurleri()));
    ayarliste::Kaydet(ayarliste::Liste::CariAlacakTurleri, turler(&TK_CariHrkF::ComboSLIP, CariAlacakIslemTurleri()));
}
