// The cheque or note of a closed invoice that the form links: a customer's
// document endorsed by the invoice, the endorsement undone, a document
// deleted. The form's step changes the header at once; the document's own
// change waits in bekleyenCekSen_ and is written by the save in its one
// transaction (bekleyenCekSenYaz from kayitOncesi), so the two sides are
// stored together or not at all. A cancel drops the waiting changes.
#include "documents/invoice/D_FaturaU.h"
#include "documents/invoice/FaturaIc.h"

#include "finance/D_CekSen.h"
#include "platform/db/Error.h"
#include "shell/generaldata/D_Genel.h"

#include <algorithm>

using namespace fatura;

namespace {

const char* const kBulunamadi = "Çek/Senet Kaydı bulunamıyor. Silinmiş olabilir!..";

// The document of that key into D_CekSen->CekSen_Ds; false when it is gone.
bool belgeAc(double Kod) {
    TZtAdQuery& cs = D_CekSen->CekSen_Ds;
    ac(cs, QStringLiteral("SELECT * FROM CEKSENET WHERE BLCSKODU=:K"), {Kod});
    return !cs.isEmpty();
}

struct Kapat {
    ~Kapat() {
        if (D_CekSen) D_CekSen->CekSen_Ds.close();
    }
};

} // namespace

bool TD_Fatura::CekSenCirola(double Kod) {
    if (!D_CekSen) return false;
    db::DataSet& h = Fatura_Ds;
    Kapat kapat;
    if (!belgeAc(Kod)) {
        kutu(T(kBulunamadi), "Dikkat", 0x30);
        return false;
    }
    TZtAdQuery& cs = D_CekSen->CekSen_Ds;
    if (!h.editing()) h.edit();
    F(h, "BLCSKODU").setValue(F(cs, "BLCSKODU").value());
    F(h, "VADE").setValue(F(cs, "ODEME_GUNU").value());
    F(h, "KAPFAT_TUT_K").setValue(F(cs, "KPB_TUTAR").value());
    F(h, "CS_CIROLANDI").setValue(QStringLiteral("1"));
    if (ayarBir("DVZKUL") && bir(h, "DVZKUL") && Metin(cs, "KPBDVZ") == QLatin1String("0")) {
        F(h, "KPBDVZ_CR").setValue(QStringLiteral("0"));
        F(h, "KPBDVZ_ST").setValue(QStringLiteral("0"));
        F(h, "DVZKUL").setValue(QStringLiteral("1"));
        F(h, "KAPFAT_TUT_D").setValue(F(cs, "DVZ_TUTAR").value());
    } else {
        F(h, "KPBDVZ_CR").setValue(QStringLiteral("1"));
        F(h, "KPBDVZ_ST").setValue(QStringLiteral("1"));
    }
    cs.close();
    bekleyenCirolamaBirak(Kod);
    bekleyenCekSen_.push_back({TCekSenIslemi::Cirola, Kod});
    h.post();
    return true;
}

bool TD_Fatura::CekSenBagiCoz() {
    db::DataSet& h = Fatura_Ds;
    if (!D_CekSen || !h.active() || !(sayi(h, "BLCSKODU") > 0)) return false;
    const double kod = sayi(h, "BLCSKODU");
    Kapat kapat;
    auto coz = [&](TCekSenIslemi islem, bool var) {
        if (!h.editing()) h.edit();
        F(h, "BLCSKODU").clear();
        // the invoice no longer pays by endorsing: a later delete must not undo another's endorsement
        F(h, "CS_CIROLANDI").setValue(QStringLiteral("0"));
        if (var) bekleyenCekSen_.push_back({islem, kod});
        return true;
    };
    // an endorsement not saved yet: the document never left the portfolio
    if (bekleyenCirolamaVar(kod)) {
        if (!evet(T("Çek/Senet bağlantısı koparılacak emin misiniz?"), true)) return false;
        bekleyenCirolamaBirak(kod);
        return coz(TCekSenIslemi::Sil, false);
    }
    if (!belgeAc(kod)) return coz(TCekSenIslemi::Sil, false);
    TZtAdQuery& cs = D_CekSen->CekSen_Ds;
    const QString tur = Metin(cs, "EVRAK_TURU");
    const bool musteri = tur.contains(U("Müşteri"));
    const bool ciro = Metin(cs, "EVRAK_DURUMU") == QLatin1String("Ciro Edildi");
    if (musteri && ciro && bir(h, "CS_CIROLANDI")) {
        if (!evet(T("Çek/Senet bağlantısı koparılacak emin misiniz?"), true)) return false;
        return coz(TCekSenIslemi::CiroCoz, true);
    }
    if ((musteri && !ciro) || tur.contains(QStringLiteral("Kendi"))) {
        if (!evet(T("Çek Senet Kayıdı silinecek Emin misiniz?"), true)) return false;
        return coz(TCekSenIslemi::Sil, true);
    }
    kutu(T("Bu Çek/Senet Kaydı cirolanmış. Öncelikle Bu Çek/Senet in Ciro bağını koparmanız gerekmektedir."), "Bilgi",
         0x40);
    return false;
}

bool TD_Fatura::bekleyenCirolamaVar(double Kod) const {
    return std::any_of(bekleyenCekSen_.begin(), bekleyenCekSen_.end(),
                       [Kod](const TBekleyenCekSen& b) { return b.Islem == TCekSenIslemi::Cirola && b.BLCSKODU == Kod; });
}

void TD_Fatura::bekleyenCirolamaBirak(double Kod) {
    std::erase_if(bekleyenCekSen_,
                  [Kod](const TBekleyenCekSen& b) { return b.Islem == TCekSenIslemi::Cirola && b.BLCSKODU == Kod; });
}

void TD_Fatura::bekleyenCekSenYaz() {
    if (bekleyenCekSen_.empty()) return;
    if (!D_CekSen) throw db::Error(T("Çek/Senet modülü yüklenmemiş; çek/senet değişikliği yazılamadı."));
    db::DataSet& h = Fatura_Ds;
    TZtAdQuery& cs = D_CekSen->CekSen_Ds;
    Kapat kapat;
    for (const TBekleyenCekSen& b : bekleyenCekSen_) {
        const bool var = belgeAc(b.BLCSKODU);
        switch (b.Islem) {
        case TCekSenIslemi::Cirola: {
            if (!var) reddet(T(kBulunamadi));
            // another user may have passed it on since it was picked
            const QString durum = Metin(cs, "EVRAK_DURUMU");
            if (durum != U("Portföy"))
                reddet(T("Seçilen evrağın durumu \"") + durum + T("\" olmuş; ciro edilemez. Hiçbir kayıt değiştirilmedi."));
            TZtAdQuery cari(D_Genel->Lumora_DB);
            ac(cari, QStringLiteral("SELECT ADI, SOYADI FROM CARI WHERE BLCRKODU=:K"), {F(h, "BLCRKODU").value()});
            cs.edit();
            finans::MetinYaz(F(cs, "GD_CRKODU"), Metin(h, "CARIKODU"));
            finans::MetinYaz(F(cs, "GD_EVRAKNO"), Metin(h, "FATURA_NO"));
            finans::MetinYaz(F(cs, "GD_UNVANI"), Metin(h, "UNVANI"));
            finans::MetinYaz(F(cs, "GD_ADI"), cari.isEmpty() ? QString() : Metin(cari, "ADI"));
            finans::MetinYaz(F(cs, "GD_SOYADI"), cari.isEmpty() ? QString() : Metin(cari, "SOYADI"));
            F(cs, "EVRAK_DURUMU").setValue(QStringLiteral("Ciro Edildi"));
            F(cs, "ODEME_TARIHI").setValue(F(h, "TARIHI").value());
            cs.post();
            break;
        }
        case TCekSenIslemi::CiroCoz:
            if (var && Metin(cs, "EVRAK_DURUMU") == QLatin1String("Ciro Edildi")) CiroCoz();
            break;
        case TCekSenIslemi::Sil:
            if (var) {
                SormadanSil s;
                cs.remove();
            }
            break;
        }
    }
}
