#include "shell/generaldata/GrupKaynaklari.h"

#include <algorithm>
#include <vector>

namespace {

const char* const kSira[] = {"D_Cari.CariGrup_S",   "D_Stok.StokGrup_S",    "D_Kasa.KasaGrup_S",
                             "D_Fatura.FGrup_S",    "D_Irsaliye.IrsGrup_S", "D_Teklif.TekGrup_S",
                             "D_Siparis.SipGrup_S", "D_Servis.SerGrup_S",   "D_Nakliye.Grup_S",
                             "D_Genel.Grup_S",      "D_Genel.GrupAra_S"};

int sira(const QString& ad) {
    const auto* it = std::find_if(std::begin(kSira), std::end(kSira),
                                  [&ad](const char* s) { return ad == QLatin1String(s); });
    return it == std::end(kSira) ? int(std::size(kSira)) : int(it - std::begin(kSira));
}

std::vector<TGrupKaynagi>& satirlar() {
    static std::vector<TGrupKaynagi> s;
    return s;
}

} // namespace

namespace grup {

void KaynakKaydet(const TGrupKaynagi& Satir) {
    auto& s = satirlar();
    std::erase_if(s, [&Satir](const TGrupKaynagi& k) { return k.Ad == Satir.Ad; });
    const auto at = std::upper_bound(s.begin(), s.end(), Satir, [](const TGrupKaynagi& a, const TGrupKaynagi& b) {
        return sira(a.Ad) < sira(b.Ad);
    });
    s.insert(at, Satir);
}

void KaynakSil(const QString& Ad) {
    std::erase_if(satirlar(), [&Ad](const TGrupKaynagi& k) { return k.Ad == Ad; });
}

const TGrupKaynagi* KaynakBul(const db::DataSource* Kaynak) {
    if (!Kaynak) return nullptr;
    for (const TGrupKaynagi& k : satirlar())
        if (k.Kaynak == Kaynak) return &k;
    return nullptr;
}

const TGrupKaynagi* KaynakAdiyla(const QString& Ad) {
    for (const TGrupKaynagi& k : satirlar())
        if (k.Ad == Ad) return &k;
    return nullptr;
}

QList<TGrupKaynagi> Kaynaklar() { return QList<TGrupKaynagi>(satirlar().begin(), satirlar().end()); }

} // namespace grup
