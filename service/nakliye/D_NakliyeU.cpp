#include "service/nakliye/D_NakliyeU.h"

#include "company/BelgeAktarimi.h"
#include "finance/FinansOrtak.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/GrupKaynaklari.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"

#include <QComboBox>

double AcilacakNakliyeKodu = 0;
bool NakliyeListesiAcik = false, NakSoforSecildi = false;
QString YeniGrupAdi;
INakliyeKarti* K_NakliyeF = nullptr;
INakSevkKarti* K_NakSevkF = nullptr;
INakHarcamaKarti* K_NakHarcamaF = nullptr;
INakSofKarti* K_NakSofF = nullptr;
INakliyeListesi* F_NakliyeF = nullptr;
INakGrupEditoru* NakGrupEditoru = nullptr;
TD_Nakliye* D_Nakliye = nullptr;

namespace {
void sorgu(TZtAdQuery& q, db::DataSource* s, const char* ad, const char* sql) {
    finans::Sorgu(q, ad, sql);
    if (s) s->setDataSet(&q);
}
} // namespace

TD_Nakliye::TD_Nakliye()
    : Nakliye_Ds(D_Genel->Lumora_DB), NakHr_Ds(D_Genel->Lumora_DB), NakAra_Ds(D_Genel->Lumora_DB),
      Sevk_Ds(D_Genel->Lumora_DB), NakHarcama_Ds(D_Genel->Lumora_DB), Sofor_Ds(D_Genel->Lumora_DB),
      Hatlar_Ds(D_Genel->Lumora_DB), Nokta_Ds(D_Genel->Lumora_DB), Grup_Ds(D_Genel->Lumora_DB),
      Irsaliye_Ds(D_Genel->Lumora_DB), OzelAlan_Q(D_Genel->Lumora_DB), OzelGrup_Q(D_Genel->Lumora_DB),
      Fis_SQL(D_Genel->Lumora_DB), Genel_Q(D_Genel->Lumora_DB), Nakliye_SQL(D_Genel->Lumora_DB) {
    D_Nakliye = this;
    veriKumeleri();
}

TD_Nakliye::~TD_Nakliye() {
    if (D_Nakliye == this) D_Nakliye = nullptr;
}

void TD_Nakliye::veriKumeleri() {
    sorgu(Nakliye_Ds, &Nakliye_S, "Nakliye_Ds", "SELECT * FROM NAKLIYE");
    sorgu(NakHr_Ds, &NakHr_S, "NakHr_Ds", "SELECT * FROM NAK_HR");
    sorgu(NakAra_Ds, &NakAra_S, "NakAra_Ds", "SELECT * FROM NAKLIYE");
    sorgu(Sevk_Ds, &Sevk_S, "Sevk_Ds", "select * from NAK_SEVK");
    sorgu(NakHarcama_Ds, &NakHarcama_S, "NakHarcama_Ds", "select * from NAK_HARCAMA");
    sorgu(Sofor_Ds, &Sofor_S, "Sofor_Ds", "SELECT * FROM NAK_SOFOR");
    sorgu(Hatlar_Ds, &Hatlar_S, "Hatlar_Ds", "SELECT * FROM NAK_HAT");
    sorgu(Nokta_Ds, &Nokta_S, "Nokta_Ds", "SELECT * FROM NAK_NOKTA");
    sorgu(Grup_Ds, &Grup_S, "Grup_Ds", "SELECT * FROM NAK_GRUP");
    sorgu(Irsaliye_Ds, &Irsaliye_S, "Irsaliye_Ds", "select * from NAK_TOPLUTASIMA");
    sorgu(OzelAlan_Q, nullptr, "OzelAlan_Q", "SELECT * FROM OZELALANTANIM ORDER BY SIRALAMA");
    sorgu(OzelGrup_Q, nullptr, "OzelGrup_Q", "SELECT * FROM OZELALANGRUP ORDER BY SIRALAMA");
    sorgu(Fis_SQL, nullptr, "Fis_SQL", nullptr);
    sorgu(Genel_Q, nullptr, "Genel_Q", nullptr);
    sorgu(Nakliye_SQL, nullptr, "Nakliye_SQL", nullptr);
}

db::DataSet* TD_Nakliye::DataSetBul(const QString&) { return nullptr; }
void TD_Nakliye::NakliyeAc(double) {}
void TD_Nakliye::YeniNakliye() {}
void TD_Nakliye::DBdenHareketAktar() {}
void TD_Nakliye::AciklamaOlustur() {}
void TD_Nakliye::CariHareketAyarla() {}
void TD_Nakliye::MemorydenDByeAktar() {}
void TD_Nakliye::NakliyeBagla(double, const QList<double>&) {}
void TD_Nakliye::NakliyeCoz(double) {}
void ComboNakliyeGrupAktar(QComboBox&) {}
void ComboHatAktar(QComboBox&) {}
void ComboNoktaAktar(const QString&, QComboBox&) {}
void NakliyeModulKaydet() {}
