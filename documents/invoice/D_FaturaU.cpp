// The invoice data module: its datasets, the working set and the copy
// buffers, the rules of the detail datasets, the calculated fields, the
// calculation entry points and the loading of the working set.
#include "documents/invoice/D_FaturaU.h"
#include "documents/invoice/FaturaIc.h"

#include "accounts/D_CariU.h"
#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"
#include "company/GenId.h"
#include "documents/common/BelgeHesapU.h"
#include "documents/common/BelgeCalisma.h"
#include "documents/common/DataSetTablo.h"
#include "platform/db/Abort.h"
#include "shell/mainwindow/AnaF.h"
#include "stock/D_StokU.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/GrupKaynaklari.h"
#include "shell/services/HataYakala.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/generaldata/K_GrupU.h"
#include "shell/mainwindow/ModGlobal.h"

#include <QComboBox>
#include <cmath>
#include <optional>

bool HareketlerYaziliyor = false, SeriGirisAktif = false, FaturaListesiAcik = false, EskiFaturaSecimi = false, KopyaFisVar = false,
     NakliyeFaturalama = false, DuzenlemeKaydedildi = false;
QString KopyaKaynak;
double AcilacakFaturaKodu = 0;
qint16 FaturaYuklu = 0;
int SatirSayaci = 0;
TEskiFaturaDegerleri EskiFaturaDegerleri;
long double PazUrunMatrahi = 0, PazIscilikMatrahi = 0;
IFaturaFormu* K_FaturaF = nullptr;
QWidget* K_FatHrAciklamaF = nullptr;
double KopyaPazarlamaciKodu = 0;
QString KopyaServisNolari, KopyaServisTarihleri, ServisKopyaNotu;
QDate KopyaServisTarihi;
IFaturalarF* F_FaturalarF = nullptr;
IIrsaliyeFatF* K_IrsaliyeFatF = nullptr;
bool KopyalamaDialoguAcik = false;
TFaturaEBelgeTarafi FaturaEBelge;
TFaturaBaglari FaturaBaglari;
TD_Fatura* D_Fatura = nullptr;

namespace fatura {

QString ayar(const char* Ad) {
    if (!D_Genel || !D_Genel->Ayar_Ds.active() || D_Genel->Ayar_Ds.isEmpty()) return {};
    const db::Field* f = D_Genel->Ayar_Ds.findField(QLatin1String(Ad));
    return f ? f->asString() : QString();
}

int ayarSayi(const char* Ad) { return ayar(Ad).trimmed().toInt(); }

double yuvarla(double v, int Ondalik) { return double(TZtGenelCmp::SayiYuvarla(v, Ondalik)); }

bool evet(const QString& Metin, bool HayirVarsayilan) {
    return kutu(Metin, "Soru", 0x24 | (HayirVarsayilan ? 0x100 : 0)) == mrYes;
}

void reddet(const QString& Metin, const char* Kontrol, const char* Baslik, int Ikon) {
    kutu(Metin, Baslik, Ikon);
    if (Kontrol)
        if (IFaturaFormu* k = form()) k->Odakla(QString::fromLatin1(Kontrol));
    db::Abort();
}

QString anahtarMetni(double v) { return QString::number(v, 'f', 0); }

SormadanSil::SormadanSil() : onceki(SilmeOnayiSor) { SilmeOnayiSor = false; }
SormadanSil::~SormadanSil() { SilmeOnayiSor = onceki; }

} // namespace fatura

using namespace fatura;

namespace {

using db::FieldKind;
using db::FieldType;

void sorgu(TZtAdQuery& q, db::DataSource* s, const char* ad, const char* sql) {
    finans::Sorgu(q, ad, sql);
    if (s) s->setDataSet(&q);
}

struct Alan {
    const char* ad;
    FieldType tur;
    int boy = 0;
};

void alanlar(TZtMemoryData& t, const char* ad, std::initializer_list<Alan> liste) {
    t.name = QString::fromLatin1(ad);
    for (const Alan& a : liste) t.addField(QString::fromLatin1(a.ad), a.tur, a.boy);
}

// Float columns by a blank-separated list.
void sayilar(TZtMemoryData& t, const char* liste, FieldKind k = FieldKind::Data) {
    for (const QString& n : QString::fromLatin1(liste).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        t.addField(n, FieldType::Float, 0, k);
}
void metinler(TZtMemoryData& t, int boy, const char* liste) {
    for (const QString& n : QString::fromLatin1(liste).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        t.addField(n, FieldType::String, boy);
}

const char* const kSatirSayilari =
    "BLFHKODU BLFTKODU BLSTKODU BLSHKODU MIKTARI MIKTARI2 KPB_FIYAT KPB_ARATUTAR KPB_TOPTUTAR DVZ_FIYAT "
    "DVZ_ARATUTAR DVZ_TOPTUTAR ISK_ARATUTAR KDV_ORANI KDV_TUTAR SERI_NO_BSL SERI_NO_BTS BIRIM_CARPAN CARI_ISK_ORAN "
    "CARI_ISK_TUTAR ISK_ORAN_1 ISK_TUTAR1 ISK_ORAN_2 ISK_TUTAR2 ISK_ORAN_3 ISK_TUTAR3 STOK_ISK_ORAN STOK_ISK_TUTAR "
    "MAX_STOK MIN_STOK SIP_MIN SIP_MAX BLSRKODU OTV_ORAN OTV_TUTARI ISKONTO_OZEL OTVLI_TOP KDVHR_FIYAT KDVDH_TOPLAM "
    "DVZ_ISK_ARATUTAR DVZ_CARI_ISK_TUTAR DVZ_ISK_TUTAR1 DVZ_ISK_TUTAR2 DVZ_ISK_TUTAR3 DVZ_STOK_ISK_TUTAR "
    "DVZ_OTV_TUTARI DVZ_ISKONTO_OZEL DVZ_OTVLI_TOP DVZ_KDVHR_FIYAT DVZ_KDVDH_TOPLAM";

const char* const kSeriAlanlari =
    "BLFHKODU BLFTKODU IS_TURU SERINO CARIKODU TARIHI OZEL_KODU KONTROL DONUSUM ACIKLAMA GRN_TRH STOKKODU SERVIS_NO "
    "ANASERINO MARKASI MODELI STOK_ADI";

void seriAlanlari(TZtMemoryData& t, const char* ad) {
    alanlar(t, ad, {{"BLFHKODU", FieldType::Float}, {"BLFTKODU", FieldType::Float}, {"IS_TURU", FieldType::String, 1},
                    {"SERINO", FieldType::String, 40}, {"CARIKODU", FieldType::String, 30}, {"TARIHI", FieldType::Date},
                    {"OZEL_KODU", FieldType::String, 30}, {"KONTROL", FieldType::String, 1}, {"DONUSUM", FieldType::Float},
                    {"ACIKLAMA", FieldType::String, 60}, {"GRN_TRH", FieldType::Date}, {"STOKKODU", FieldType::String, 30},
                    {"SERVIS_NO", FieldType::String, 30}, {"ANASERINO", FieldType::String, 40},
                    {"MARKASI", FieldType::String, 40}, {"MODELI", FieldType::String, 40},
                    {"STOK_ADI", FieldType::String, 50}});
}

QString fatTipi(int d) {
    switch (d) {
    case 0: case 2: return QStringLiteral("Satış Fat.");
    case 1: case 3: return QStringLiteral("Satış İade");
    case 4: return QStringLiteral("Alış Fat.");
    case 5: return QStringLiteral("Alış İade");
    default: return {};
    }
}

QString fatDurumAdi(int d) {
    switch (d) {
    case 0: case 2: return T("Satış Faturası");
    case 1: case 3: return T("Satıştan İadeler");
    case 4: return T("Alış Faturası");
    case 5: return T("Alıştan İadeler");
    default: return {};
    }
}

} // namespace


TD_Fatura::TD_Fatura()
    : belge::BelgeModulu(belge::Fatura, IBSQL1), Fatura_Ds(D_Genel->Lumora_DB), FaturaHr_Ds(D_Genel->Lumora_DB), FatKur_Ds(D_Genel->Lumora_DB),
      FatKDV_Ds(D_Genel->Lumora_DB), ETevkifatIade_Ds(D_Genel->Lumora_DB), FatSeri_Ds(D_Genel->Lumora_DB),
      Aciklama_Ds(D_Genel->Lumora_DB), FGrup_Ds(D_Genel->Lumora_DB), Fatura_Ara_Ds(D_Genel->Lumora_DB),
      Tevkifat_Q(D_Genel->Lumora_DB), FatNo_SQL(D_Genel->Lumora_DB), KdvSQL(D_Genel->Lumora_DB),
      IBSQL1(D_Genel->Lumora_DB), Genel_Q(D_Genel->Lumora_DB), Birim_Q(D_Genel->Lumora_DB) {
    D_Fatura = this;
    tablolar_ = std::make_unique<Tablolar>(*this);
    adliVeriler({&Fatura_Ds, &FaturaHr_Ds, &FatKur_Ds, &FatKDV_Ds, &ETevkifatIade_Ds, &FatSeri_Ds, &Aciklama_Ds, &FGrup_Ds,
                 &Fatura_Ara_Ds, &Tevkifat_Q, &FaturaHr_T, &FatKur_T, &KDV_T, &ETevkifatIade_T, &Seri_T, &SeriHr_T,
                 &Aciklama_T, &CFat_T, &CFatHr_T, &CFatKur_T, &CFatSeri_T, &CFatAck_T});
    veriKumeleri();
    calismaSeti();
    kopyaTamponlari();
    hesapAlanlari();
    detayKurallari();
    baslikKurallari();
    calismaSetiKurallari();
    satirKurallari();
    kurKurallari();
    belge::modulKaydet(*this, belge::Fatura, FGrup_S);
    // what the account module reads of invoices (the movement report's own layouts)
    CariFaturaOkuma.FaturaDurumu = [this] {
        return Fatura_Ds.active() && !Fatura_Ds.isEmpty() ? F(Fatura_Ds, "FATDURUM").asInteger() : -1;
    };
    CariFaturaOkuma.SatirlariKapat = [this] { FaturaHr_Ds.close(); };
    // the header of the invoice the form shows, for the payment forms it opens
    CariFaturaOkuma.AcikFatura = [this]() -> db::DataSet* { return FaturaFormuAktif ? &Fatura_Ds : nullptr; };
    // the invoice of a movement's document number with its stored lines; none found, no lines
    CariFaturaOkuma.FaturaYukle = [this](const QString& No) {
        ac(Fatura_Ds, QStringLiteral("SELECT * FROM FATURA WHERE UPPER(FATURA_NO)=:N"), {TZtGenelCmp::ZtUpperCase(No)});
        if (Fatura_Ds.isEmpty()) FaturaHr_Ds.close();
        else
            ac(FaturaHr_Ds, QStringLiteral("SELECT * FROM FATURAHR WHERE BLFTKODU=:K ORDER BY BLFHKODU"),
               {F(Fatura_Ds, "BLFTKODU").value()});
    };
}

TD_Fatura::~TD_Fatura() {
    belge::modulSil(belge::Fatura);
    CariFaturaOkuma = {};
    kayit_.reset();
    silme_.birak();
    anahtarlar_.clear();
    belge::veriKumeleriniKapat({&Fatura_Ds, &FaturaHr_Ds, &FatKur_Ds, &FatKDV_Ds, &ETevkifatIade_Ds, &FatSeri_Ds,
                                &Aciklama_Ds, &FGrup_Ds, &Fatura_Ara_Ds, &Tevkifat_Q, &FatNo_SQL, &KdvSQL, &IBSQL1,
                                &Genel_Q, &Birim_Q});
    if (D_Fatura == this) D_Fatura = nullptr;
}

void TD_Fatura::veriKumeleri() {
    sorgu(Fatura_Ds, &Fatura_S, "Fatura_Ds", "SELECT * FROM FATURA");
    sorgu(FaturaHr_Ds, &FaturaHr_s, "FaturaHr_Ds", "SELECT * FROM FATURAHR");
    sorgu(FatKur_Ds, &FatKur_S, "FatKur_Ds", "SELECT * FROM FATURAKUR");
    sorgu(FatKDV_Ds, &FatKDV_S, "FatKDV_Ds", "SELECT * FROM FATURA_KDV");
    sorgu(ETevkifatIade_Ds, &ETevkifatIade_S, "ETevkifatIade_Ds", "SELECT * FROM FATURA_TEVKIFAT_IADE");
    sorgu(FatSeri_Ds, &FatSeri_S, "FatSeri_Ds", "SELECT * FROM SERINO_FATURA");
    sorgu(Aciklama_Ds, nullptr, "Aciklama_Ds", "SELECT * FROM HRK_ACIKLAMA");
    sorgu(FGrup_Ds, &FGrup_S, "FGrup_Ds", "SELECT * FROM FATURAGRUP");
    sorgu(Fatura_Ara_Ds, &Fatura_Ara_S, "Fatura_Ara_Ds", "SELECT * FROM FATURA");
    sorgu(Tevkifat_Q, &Tevkifat_S, "Tevkifat_Q", nullptr);
    for (auto [q, ad] : {std::pair{&FatNo_SQL, "FatNo_SQL"}, std::pair{&KdvSQL, "KdvSQL"}, std::pair{&IBSQL1, "IBSQL1"},
                         std::pair{&Genel_Q, "Genel_Q"}, std::pair{&Birim_Q, "Birim_Q"}})
        sorgu(*q, nullptr, ad, nullptr);
}

void TD_Fatura::calismaSeti() {
    FaturaHr_T.name = QStringLiteral("FaturaHr_T");
    sayilar(FaturaHr_T, kSatirSayilari);
    for (auto [n, b] : {std::pair{"STOKKODU", 30}, std::pair{"CINSI", 50}, std::pair{"BIRIMI", 15}, std::pair{"BIRIM2", 15},
                        std::pair{"DVZBRM", 4}, std::pair{"GRUBU", 15}, std::pair{"DEPOADI", 30}, std::pair{"DVZKUL", 1},
                        std::pair{"DEPOKUL", 1}, std::pair{"UYARI", 1}, std::pair{"SONKUL_UYARI", 1},
                        std::pair{"SIP_EKLE", 1}, std::pair{"ALTGRUBU", 15}, std::pair{"BARKODU", 30},
                        std::pair{"OZEL_KODU", 15}, std::pair{"EKBILGI_1", 30}, std::pair{"EKBILGI_2", 30},
                        std::pair{"EKBILGI_3", 30}, std::pair{"EKBILGI_4", 30}, std::pair{"ISTISNA_KODU", 4},
                        std::pair{"EFATURA_SATIR_KODU", 11}, std::pair{"MIKTAR_BRM", 25}})
        FaturaHr_T.addField(QString::fromLatin1(n), FieldType::String, b);
    FaturaHr_T.addField(QStringLiteral("SONKUL_TARIHI"), FieldType::Date);
    FaturaHr_T.addField(QStringLiteral("KPB_KDVLI_TUTAR"), FieldType::Float);
    sayilar(FaturaHr_T,
            "KPB_IND_FIYAT KPB_IND_TUTAR DVZ_IND_FIYAT DVZ_IND_TUTAR ISK_SNTT_CR ISK_SNTT_ISK1 ISK_SNTT_ISK2 "
            "ISK_SNTT_ISK3 ISK_SNTT_ST DVZ_ISK_SNTT_CR DVZ_ISK_SNTT_ISK1 DVZ_ISK_SNTT_ISK2 DVZ_ISK_SNTT_ISK3 "
            "DVZ_ISK_SNTT_ST",
            FieldKind::Calculated);
    FaturaHr_T.addField(QStringLiteral("DEPOKUL2"), FieldType::Boolean, 0, FieldKind::Calculated);
    // the save copies neither the key nor the calculated yes/no field
    FaturaHr_T.fieldByName(QStringLiteral("BLFHKODU")).tag = 610;
    FaturaHr_T.fieldByName(QStringLiteral("DEPOKUL2")).tag = 610;
    FaturaHr_S.setDataSet(&FaturaHr_T);

    alanlar(FatKur_T, "FatKur_T",
            {{"BLFKKODU", FieldType::Float}, {"BLFTKODU", FieldType::Float}, {"DVZBRM", FieldType::String, 4},
             {"DVZ_ALIS", FieldType::Float}, {"DVZ_SATIS", FieldType::Float}});
    FatKur_TS.setDataSet(&FatKur_T);
    KDV_T.name = QStringLiteral("KDV_T");
    sayilar(KDV_T, "BLKDVKODU BLFTKODU KDV_ORANI KDV_MATRAHI KDV_TUTARI TEVKIFAT_TUTARI SON_KDV");
    KDV_S.setDataSet(&KDV_T);
    alanlar(ETevkifatIade_T, "ETevkifatIade_T",
            {{"BLKODU", FieldType::LargeInt}, {"BLFTKODU", FieldType::LargeInt}, {"TARIHI", FieldType::Date},
             {"EVRAK_NO", FieldType::String, 30}});
    ETevkifatIade_TS.setDataSet(&ETevkifatIade_T);
    seriAlanlari(Seri_T, "Seri_T");
    seriAlanlari(SeriHr_T, "SeriHr_T");
    SeriHr_T.addField(QStringLiteral("FATURA_NO"), FieldType::String, 30);
    SeriHr_S.setDataSet(&SeriHr_T);
    alanlar(Aciklama_T, "Aciklama_T", {{"BLHRKODU", FieldType::Float}, {"ACIKLAMA", FieldType::String, 100}});
    Aciklama_S.setDataSet(&Aciklama_T);
}

void TD_Fatura::kopyaTamponlari() {
    CFat_T.name = QStringLiteral("CFat_T");
    sayilar(CFat_T,
            "BLCRKODU KDV_ORAN TOPLAM_ISK_YZ ISK_ORANI CARI_ISK_ORAN ISK_ORAN1 ISK_ORAN2 ISK_ORAN3 ISKONTO_OZEL "
            "TOPLAM_ISK_OZ");
    CFat_T.addField(QStringLiteral("VADE"), FieldType::Date);
    CFat_T.addField(QStringLiteral("STOK_FIYAT"), FieldType::Integer);
    for (auto [n, b] : {std::pair{"ADISOYADI", 30}, std::pair{"UNVANI", 75}, std::pair{"VERGI_NO", 20},
                        std::pair{"VERGI_DAIRE", 20}, std::pair{"OZEL_KODU", 15}, std::pair{"CARIKODU", 30},
                        std::pair{"CROZELKODU", 15}, std::pair{"DVZBRM", 4}, std::pair{"CRGRUBU", 15},
                        std::pair{"NOT1", 30}, std::pair{"NOT2", 100}, std::pair{"ADRES1", 120}, std::pair{"IL1", 15},
                        std::pair{"ILCE1", 15}, std::pair{"TEL1", 20}, std::pair{"FAX", 20},
                        std::pair{"SEVK_ADRESI", 120}, std::pair{"SEVK_ILI", 15}, std::pair{"SEVK_ILCESI", 15},
                        std::pair{"CRALTGRUP", 15}})
        CFat_T.addField(QString::fromLatin1(n), FieldType::String, b);
    metinler(CFat_T, 1,
             "ISK_KUL KDVDH DVZKUL CRDVZKUL CARIHR_ISLE STOKHR_ISLE CARI_ISK_KUL STOK_ISK_KUL ISK_KUL1 ISK_KUL2 "
             "ISK_KUL3 DVZ_HSISLE_ST DVZ_HSISLE_CR KPBDVZ_CR KPBDVZ_ST ISKONTO_OZELKUL");

    CFatHr_T.name = QStringLiteral("CFatHr_T");
    sayilar(CFatHr_T,
            "BLSTKODU MIKTARI MIKTARI2 KPB_FIYAT KPB_ARATUTAR KPB_TOPTUTAR DVZ_FIYAT DVZ_ARATUTAR DVZ_TOPTUTAR "
            "ISK_ARATUTAR KDV_ORANI KDV_TUTAR SERI_NO_BSL SERI_NO_BTS BIRIM_CARPAN CARI_ISK_ORAN CARI_ISK_TUTAR "
            "ISK_ORAN_1 ISK_TUTAR1 ISK_ORAN_2 ISK_TUTAR2 ISK_ORAN_3 ISK_TUTAR3 STOK_ISK_ORAN STOK_ISK_TUTAR MAX_STOK "
            "MIN_STOK SIP_MIN SIP_MAX BLSSNKODU");
    for (auto [n, b] : {std::pair{"STOKKODU", 30}, std::pair{"CINSI", 50}, std::pair{"BIRIMI", 15}, std::pair{"BIRIM2", 15},
                        std::pair{"DVZBRM", 4}, std::pair{"GRUBU", 15}, std::pair{"DEPOADI", 30}, std::pair{"DVZKUL", 1},
                        std::pair{"DEPOKUL", 1}, std::pair{"UYARI", 1}, std::pair{"SONKUL_UYARI", 1},
                        std::pair{"SIP_EKLE", 1}, std::pair{"ALTGRUBU", 15}, std::pair{"BARKODU", 30},
                        std::pair{"OZEL_KODU", 15}, std::pair{"EKBILGI_1", 30}, std::pair{"EKBILGI_2", 30},
                        std::pair{"EKBILGI_3", 30}, std::pair{"EKBILGI_4", 30}})
        CFatHr_T.addField(QString::fromLatin1(n), FieldType::String, b);
    CFatHr_T.addField(QStringLiteral("SONKUL_TARIHI"), FieldType::Date);

    alanlar(CFatKur_T, "CFatKur_T",
            {{"DVZBRM", FieldType::String, 4}, {"DVZ_ALIS", FieldType::Float}, {"DVZ_SATIS", FieldType::Float}});
    alanlar(CFatSeri_T, "CFatSeri_T",
            {{"BLSHKODU", FieldType::Float}, {"IS_TURU", FieldType::String, 1}, {"SERINO", FieldType::String, 40},
             {"CARIKODU", FieldType::String, 30}, {"TARIHI", FieldType::Date}, {"OZEL_KODU", FieldType::String, 30},
             {"KONTROL", FieldType::String, 1}, {"DONUSUM", FieldType::Float}, {"ACIKLAMA", FieldType::String, 60},
             {"GRN_TRH", FieldType::Date}, {"STOKKODU", FieldType::String, 30}, {"ANASERINO", FieldType::String, 40},
             {"MARKASI", FieldType::String, 40}, {"MODELI", FieldType::String, 40}, {"BLSSNKODU", FieldType::Float}});
    alanlar(CFatAck_T, "CFatAck_T", {{"BLHRKODU", FieldType::Float}, {"ACIKLAMA", FieldType::String, 100}});
}

// ---- calculated fields

void TD_Fatura::hesapAlanlari() {
    db::DataSet& h = Fatura_Ds;
    for (int i = 1; i <= 5; ++i)
        h.addField(QStringLiteral("DIPNOT%1").arg(i), FieldType::String, 100, FieldKind::Calculated);
    h.addField(QStringLiteral("IADE_FAT"), FieldType::Boolean, 0, FieldKind::Calculated);
    h.addField(QStringLiteral("KONSINYE_FAT2"), FieldType::Boolean, 0, FieldKind::Calculated);
    h.addField(QStringLiteral("FATURA_TIPI"), FieldType::String, 20, FieldKind::Calculated);
    h.addField(QStringLiteral("TEVKIFATSIZ_GENTOP_KPB"), FieldType::Float, 0, FieldKind::Calculated);
    h.addField(QStringLiteral("TEVKIFATSIZ_GENTOP_DVZ"), FieldType::Float, 0, FieldKind::Calculated);
    h.onCalcFields = [](db::DataSet& d) {
        F(d, "FATURA_TIPI").setValue(fatTipi(F(d, "FATDURUM").asInteger()));
        F(d, "IADE_FAT").setValue(bir(d, "IADE_FATURASI"));
        F(d, "KONSINYE_FAT2").setValue(bir(d, "KONSINYE_FAT"));
        const bool dipnot = bir(d, "DIPNOP_KUL");
        const bool alis = Metin(d, "ALIS_SATIS") != QLatin1String("0");
        for (int i = 1; i <= 5; ++i) {
            const QByteArray kolon = QByteArray(alis ? "AF_DIPNOT" : "SF_DIPNOT") + QByteArray::number(i);
            d.fieldByName(QStringLiteral("DIPNOT%1").arg(i)).setValue(dipnot ? ayar(kolon.constData()) : QVariant());
        }
        F(d, "TEVKIFATSIZ_GENTOP_KPB").setValue(sayi(d, "TOPLAM_GENEL") + sayi(d, "TEVKIFAT_TUTARI_KPB"));
        F(d, "TEVKIFATSIZ_GENTOP_DVZ").setValue(sayi(d, "TOPLAM_DOVIZ") + sayi(d, "TEVKIFAT_TUTARI_DVZ"));
    };

    for (const char* n : {"KPB_IND_FIYAT", "KPB_IND_TUTAR", "DVZ_IND_FIYAT", "DVZ_IND_TUTAR"})
        FaturaHr_Ds.addField(QString::fromLatin1(n), FieldType::Float, 0, FieldKind::Calculated);
    FaturaHr_Ds.onCalcFields = [this](db::DataSet&) {
        Tablolar& t = *tablolar_;
        if (!Fatura_Ds.active() || Fatura_Ds.isEmpty() || !t.indirimVar()) return;
        BelgeHrHesaplananAlanlar(t.baslik, t.kayitliSatir, t.kayitliKur,
                                 FatKur_Ds.active() && bir(Fatura_Ds, "DVZKUL") && ayarBir("DVZKUL"));
    };
    FaturaHr_Ds.beforeOpen = [this](db::DataSet&) {
        auto f = [this](const char* n) { return &F(FaturaHr_Ds, n); };
        AlanFormatAyarla({f("KPB_IND_FIYAT")}, FiyatDisplayFormat, FiyatEditFormat);
        AlanFormatAyarla({f("KPB_IND_TUTAR")}, KpbDisplayFormat, KpbEditFormat);
        AlanFormatAyarla({f("DVZ_IND_FIYAT"), f("DVZ_IND_TUTAR")}, DvzDisplayFormat, DvzEditFormat);
    };

    db::DataSet& a = Fatura_Ara_Ds;
    a.addField(QStringLiteral("ALIS_SATIS2"), FieldType::String, 10, FieldKind::Calculated);
    for (const char* n : {"DVZKUL2", "KPBDVZ2", "KAP_FATURA2", "IADE_FATURASI2"})
        a.addField(QString::fromLatin1(n), FieldType::Boolean, 0, FieldKind::Calculated);
    a.addField(QStringLiteral("FATDURUM2"), FieldType::String, 20, FieldKind::Calculated);
    a.onCalcFields = [](db::DataSet& d) {
        if (!FaturaListesiAcik) return;
        F(d, "ALIS_SATIS2").setValue(bir(d, "ALIS_SATIS") ? T("Alış") : T("Satış"));
        F(d, "DVZKUL2").setValue(bir(d, "DVZKUL"));
        F(d, "KPBDVZ2").setValue(bir(d, "KPBDVZ_CR"));
        F(d, "KAP_FATURA2").setValue(bir(d, "KAP_FATURA"));
        F(d, "IADE_FATURASI2").setValue(bir(d, "IADE_FATURASI"));
        F(d, "FATDURUM2").setValue(fatDurumAdi(F(d, "FATDURUM").asInteger()));
    };

    Tevkifat_Q.addField(QStringLiteral("TEVKIFAT_ORANI"), FieldType::String, 15, FieldKind::Calculated);
    Tevkifat_Q.onCalcFields = [](db::DataSet& d) {
        if (!F_FaturalarF || !F_FaturalarF->TevkifatOranliGrupla()) return;
        F(d, "TEVKIFAT_ORANI").setValue(Metin(d, "TEVKIFAT_ORANI_1") + QLatin1Char('/') + Metin(d, "TEVKIFAT_ORANI_2"));
    };
    Tevkifat_Q.afterOpen = [](db::DataSet& d) {
        if (db::Field* f = d.findField(QStringLiteral("FATDURUM")))
            f->onGetText = [](db::Field& fl, QString& text, bool) {
                const int v = fl.asInteger();
                text = v < 0 ? QString::number(v) : fatDurumAdi(v);
            };
    };
}

// ---- rules of the detail datasets

void TD_Fatura::detayKurallari() {
    auto commit = [](db::DataSet&) { VeriModuluCommit(D_Genel->Lumora_DB); };
    auto rollback = [](db::DataSet&) { VeriModuluRollback(D_Genel->Lumora_DB); };
    auto anahtar = [this](db::DataSet& d, const char* kolon, const char* gen) { AnahtarAta(F(d, kolon), gen); };
    auto faturaAnahtari = [this, anahtar](db::DataSet& d) {
        if (Fatura_Ds.editing()) anahtar(Fatura_Ds, "BLFTKODU", "FATURA_GEN");
        if (F(d, "BLFTKODU").isNull() && Fatura_Ds.active()) F(d, "BLFTKODU").setValue(F(Fatura_Ds, "BLFTKODU").value());
    };
    FaturaHr_Ds.beforePost = [anahtar, faturaAnahtari](db::DataSet& d) {
        faturaAnahtari(d);
        anahtar(d, "BLFHKODU", "FATURAHR_GEN");
    };
    FaturaHr_Ds.afterPost = commit;
    FaturaHr_Ds.afterDelete = commit;
    FaturaHr_Ds.afterCancel = rollback;
    FatKur_Ds.beforePost = [anahtar, faturaAnahtari](db::DataSet& d) {
        anahtar(d, "BLFKKODU", "FATKUR_GEN");
        faturaAnahtari(d);
    };
    // while a save holds the transaction the rates wait for its commit
    FatKur_Ds.afterPost = commit;
    FatKur_Ds.afterDelete = commit;
    FatKur_Ds.afterCancel = rollback;
    FatKDV_Ds.beforePost = [anahtar, faturaAnahtari](db::DataSet& d) {
        anahtar(d, "BLKDVKODU", "FATURA_KDV_GEN");
        faturaAnahtari(d);
    };
    FatSeri_Ds.beforePost = [anahtar](db::DataSet& d) { anahtar(d, "BLKODU", "SERINO_FATURA_GEN"); };
    Aciklama_Ds.beforePost = [anahtar](db::DataSet& d) { anahtar(d, "BLKODU", "HRK_ACIKLAMA_GEN"); };
    FGrup_Ds.beforeInsert = [](db::DataSet& d) {
        // the name edit of the group editor that shows the groups
        if ((GrupKartiAcik || GrupAraKartiAcik) && ZtGenel1) ZtGenel1->SetFocus(GrupAdiKutusu(d));
    };
    FGrup_Ds.beforePost = [anahtar](db::DataSet& d) { anahtar(d, "BLFTKODU", "FATURAGRUP_GEN"); };
    FGrup_Ds.afterPost = commit;
    FGrup_Ds.afterDelete = commit;
    FGrup_Ds.afterCancel = rollback;
    FGrup_Ds.beforeDelete = [](db::DataSet&) {
        if (ZtGenel1 && ZtGenel1->MesajGosterONAY(mtKayitSil) != mrYes) db::Abort();
    };
    FGrup_Ds.beforeRefresh = [](db::DataSet& d) { TZtGenelCmp::DataSetYenile(d); };
    Fatura_Ara_Ds.afterPost = commit;
}

TZtAdQuery& TD_Fatura::AnahtarSorgusu(const QString& Generator) {
    std::unique_ptr<TZtAdQuery>& q = anahtarlar_[Generator];
    if (!q) {
        q = std::make_unique<TZtAdQuery>(D_Genel->Lumora_DB, &D_Genel->NewKodu_Tr);
        q->name = QStringLiteral("Anahtar_") + Generator;
    }
    // in a save, the save's transaction; else the key transaction
    db::Transaction* t = anahtar_ ? &anahtar_->tr : &D_Genel->NewKodu_Tr;
    if (&q->transaction() != t && !q->active()) q->setTransaction(t);
    return *q;
}

void TD_Fatura::AnahtarAta(db::Field& Field, const char* Generator) {
    if (!Field.isNull()) return;
    const QString g = QString::fromLatin1(Generator);
    GenIdAta(AnahtarSorgusu(g), Field, g);
}

void TD_Fatura::FaturaGrupComboYukle(QComboBox& Combo) {
    Combo.clear();
    if (!Combo.inherits("TsDBComboBox")) Combo.addItem(QStringLiteral(" "));
    Combo.addItems(FaturaGrupAdlari());
}

QStringList FaturaGrupAdlari() {
    QStringList r;
    if (!D_Fatura) return r;
    TZtAdQuery& q = D_Fatura->FGrup_Ds;
    ac(q, QStringLiteral("SELECT * FROM FATURAGRUP"));
    for (q.first(); !q.eof(); q.next()) r << Metin(q, "GRUP_ADI");
    q.close();
    return r;
}

// ---- calculation

bool TD_Fatura::FaturaDovizKullan() {
    return ayarBir("DVZKUL") && Fatura_Ds.active() && bir(Fatura_Ds, "DVZKUL") && D_Cari && D_Cari->Cari_Ds.active() &&
           !D_Cari->Cari_Ds.isEmpty() && bir(D_Cari->Cari_Ds, "DVZKUL");
}

void TD_Fatura::FaturaHareketTopla(const QString& Kolon) {
    const BelgeAyarlari a = belgeAyarlari();
    DataSetTablo baslik(Fatura_Ds), satir(FaturaHr_T), kur(FatKur_T), kdv(KDV_T), dvz(D_Genel->DvzTop_T);
    if (!FatKur_T.active()) FatKur_T.open();
    if (!KDV_T.active()) KDV_T.open();
    static bool pazarlamaYaziliyor = false;
    BelgeHareketTopla(a, baslik, satir, kur, kdv, dvz, PazUrunMatrahi, PazIscilikMatrahi, HareketlerYaziliyor,
                      pazarlamaYaziliyor, FaturaDovizKullan(), btFatura, [this, &Kolon] { FHrkIslemleri(Kolon); },
                      bir(Fatura_Ds, "KPBDVZ_CR"), bir(Fatura_Ds, "DVZ_HSISLE_CR"));
    db::DataSet& h = Fatura_Ds;
    if (!h.editing()) h.edit();
    if (!bir(h, "KPBDVZ_CR"))
        F(h, "KAPFAT_TUT_D").setValue(yuvarla(sayi(h, "TOPLAM_DOVIZ"), DvzHassasiyeti));
    else
        F(h, "KAPFAT_TUT_K").setValue(yuvarla(sayi(h, "TOPLAM_GENEL"), KpbHassasiyeti));
}

void TD_Fatura::FHrkIslemleri(const QString& Kolon) {
    const BelgeAyarlari a = belgeAyarlari();
    DataSetTablo baslik(Fatura_Ds), satir(FaturaHr_T), kur(FatKur_T), kdv(KDV_T);
    const bool doviz = FaturaDovizKullan();
    const bool stDvz = bir(Fatura_Ds, "DVZ_HSISLE_ST"), stKpb = bir(Fatura_Ds, "KPBDVZ_ST");
    BelgeHrKurAktar(a, baslik, satir, kur, doviz, stKpb, stDvz);
    db::DataSet& l = FaturaHr_T;
    if (!l.editing()) l.edit();
    const int mikHas = ayarSayi("MIKTAR_HAS");
    if (!AlisTarafi && Kolon == QLatin1String("KPB_ARATUTAR") && ayarBir("SF_PETROLSIS")) {
        // a price of 0 leaves the quantity as it is
        const double tutar = sayi(l, "KPB_ARATUTAR"), fiyat = sayi(l, "KPB_FIYAT");
        if (tutar <= 0) F(l, "MIKTARI").setValue(0.0);
        else if (fiyat != 0) F(l, "MIKTARI").setValue(yuvarla(tutar / fiyat, mikHas));
    } else {
        belge::ikinciBirimMiktari(l, Kolon);
    }
    BelgeHrkIslemleri(a, baslik, satir, kur, kdv, doviz, stKpb, stDvz, btFatura);
}

// ---- the working set's own rules

void TD_Fatura::calismaSetiKurallari() {
    FaturaHr_T.onCalcFields = [this](db::DataSet& d) {
        F(d, "DEPOKUL2").setValue(bir(d, "DEPOKUL"));
        Tablolar& t = *tablolar_;
        if (!Fatura_Ds.active() || Fatura_Ds.isEmpty() || !t.indirimVar()) return;
        BelgeHrHesaplananAlanlar(t.baslik, t.satir, t.kur, FatKur_T.active() && FaturaDovizKullan());
    };
    // each move of the line table shows that line's serial numbers and explanations
    FaturaHr_T.afterScroll = [this](db::DataSet& d) {
        if (FaturaFormuAktif) OncekiStokKodu = d.isEmpty() ? QString() : Metin(d, "STOKKODU");
        if (AcilacakFaturaKodu != 0 || yukleniyor_) return;
        seriHrDoldur();
        aciklamaSuz();
        RaporSatirStoku();
    };
    Aciklama_T.onFilterRecord = [this](db::DataSet& d, bool& kabul) {
        kabul = FaturaHr_T.active() && !FaturaHr_T.isEmpty() &&
                F(d, "BLHRKODU").asFloat() == F(FaturaHr_T, "BLSRKODU").asFloat();
    };
    Aciklama_T.afterInsert = [this](db::DataSet& d) {
        if (FaturaHr_T.active() && !FaturaHr_T.isEmpty())
            F(d, "BLHRKODU").setValue(F(FaturaHr_T, "BLSRKODU").value());
    };
    auto baslikDuzenle = [this](db::DataSet&) {
        if (AcilacakFaturaKodu == 0 && !yukleniyor_ && Fatura_Ds.active() && !Fatura_Ds.editing()) Fatura_Ds.edit();
    };
    Aciklama_T.beforeInsert = baslikDuzenle;
    Aciklama_T.beforeEdit = baslikDuzenle;
    Aciklama_T.beforePost = [](db::DataSet& d) {
        if (K_FatHrAciklamaF && Metin(d, "ACIKLAMA").isEmpty()) {
            if (ZtGenel1) ZtGenel1->MesajBilgi(T("Açıklamayı giriniz."));
            db::Abort();
        }
    };
    Aciklama_T.beforeDelete = [this](db::DataSet&) {
        if (!SilmeOnayiSor) return;
        if (ZtGenel1 && ZtGenel1->MesajGosterONAY(mtKayitSil) != mrYes) db::Abort();
        if (Fatura_Ds.active() && !Fatura_Ds.editing()) Fatura_Ds.edit();
    };

    // the invoices whose withheld VAT this one returns: kept in the working
    // set; the save writes them and deletes the stored rows it no longer holds
    ETevkifatIade_T.beforeInsert = baslikDuzenle;
    ETevkifatIade_T.beforeEdit = baslikDuzenle;
    ETevkifatIade_T.beforePost = [this](db::DataSet& d) {
        if (yukleniyor_) return;
        const QString eksik = T("Eksik/Geçersiz bilgi girişi : ");
        if (Metin(d, "EVRAK_NO").trimmed().isEmpty()) reddet(eksik + T("Evrak No"), "ZTRXDBGridETevkifatIade");
        const QDate t = F(d, "TARIHI").asDate();
        if (!t.isValid() || t <= QDate(1899, 12, 30)) reddet(eksik + T("Tarihi"), "ZTRXDBGridETevkifatIade");
        AnahtarAta(F(d, "BLKODU"), "FATURA_TEVKIFAT_IADE_GEN");
    };
    ETevkifatIade_T.beforeDelete = [this](db::DataSet&) {
        if (yukleniyor_ || !SilmeOnayiSor) return;
        if (ZtGenel1 && ZtGenel1->MesajGosterONAY(mtKayitSil) != mrYes) db::Abort();
        if (Fatura_Ds.active() && !Fatura_Ds.editing()) Fatura_Ds.edit();
    };

    // a sale's serial numbers carry the warranty
    belge::seriKurallari({Seri_T, SeriHr_T, FaturaHr_T, "BLSRKODU", "BLFHKODU", yukleniyor_, SeriGirisAktif},
                         KopyaFisVar,
                         [](const char* Mesaj) {
                             kutu(T(Mesaj), "Bilgi", 0x40);
                             db::Abort();
                         },
                         Fatura_Ds, "ALIS_SATIS", {"BLFTKODU", "CARIKODU", "TARIHI", "OZEL_KODU", "ACIKLAMA"});
}

void TD_Fatura::aciklamaSuz() { belge::aciklamalariSuz(Aciklama_T); }

void TD_Fatura::seriHrDoldur() {
    belge::seriSatirlariniGoster({Seri_T, SeriHr_T, FaturaHr_T, "BLSRKODU", "BLFHKODU", yukleniyor_, SeriGirisAktif});
}

void TD_Fatura::SeriHrKaydet() {
    // an open entry is posted even without a line
    if (SeriHr_T.editing()) SeriHr_T.post();
    belge::seriSatirlariniSakla({Seri_T, SeriHr_T, FaturaHr_T, "BLSRKODU", "BLFHKODU", yukleniyor_, SeriGirisAktif});
    if (Fatura_Ds.active() && !Fatura_Ds.isEmpty() && !Fatura_Ds.editing()) Fatura_Ds.edit();
}

// ---- loading the working set from the stored rows

namespace fatura {

void satirlariKopyala(db::DataSet& Source, db::DataSet& Target, const QStringList& Haric) {
    if (!Target.active()) Target.open();
    Target.disableControls();
    struct Ac {
        db::DataSet& t;
        ~Ac() { t.enableControls(); }
    } ac{Target};
    static_cast<db::MemDataSet&>(Target).emptyDataSet();
    if (!Source.active()) return;
    std::vector<std::pair<db::Field*, const db::Field*>> alanlar;
    for (int i = 0; i < Target.fieldCount(); ++i) {
        db::Field& t = Target.field(i);
        if (!t.isData() || Haric.contains(t.name())) continue;
        if (const db::Field* s = Source.findField(t.name())) alanlar.emplace_back(&t, s);
    }
    for (Source.first(); !Source.eof(); Source.next()) {
        // a browsed row is read where it is stored
        const int sira = Source.unidirectional || Source.editing() ? -1 : Source.recNo() - 1;
        // the calculated fields are worked out once, as the post stores the row
        Target.writeFields([&] {
            Target.append();
            if (sira >= 0) {
                Target.writeRow(Source, sira, alanlar);
            } else {
                for (const auto& [t, s] : alanlar) {
                    const QVariant v = s->value();
                    // an empty value into an empty field without handlers changes nothing
                    if (v.isNull() && !t->onChange && !t->onValidate && t->isNull()) continue;
                    t->setValue(v);
                }
            }
            Target.post();
        });
    }
    Target.first();
}

void tabloyaYukle(db::DataSet& Kaynak, db::DataSet& Hedef, bool& Yukleniyor) {
    Bayrak b(Yukleniyor, true);
    const bool suzgec = Hedef.filtered();
    Hedef.setFiltered(false);
    satirlariKopyala(Kaynak, Hedef);
    Hedef.setFiltered(suzgec);
}

} // namespace fatura

void TD_Fatura::FaturaHrAktar() {
    Bayrak b(yukleniyor_, true);
    if (IFaturaFormu* k = form()) k->SatirlarAyrik(true);
    {
        Tablolar& t = *tablolar_;
        Tablolar::IndirimSabit indirim(t);
        t.yuklemeBirimleri.emplace(Birim_Q);
        struct Birak {
            Tablolar& t;
            ~Birak() { t.yuklemeBirimleri.reset(); }
        } birak{t};
        satirlariKopyala(FaturaHr_Ds, FaturaHr_T);
    }
    if (IFaturaFormu* k = form()) k->SatirlarAyrik(false);
}

void TD_Fatura::FaturaKDVAktar() { tabloyaYukle(FatKDV_Ds, KDV_T, yukleniyor_); }
void TD_Fatura::FaturaAciklamaAktar() { tabloyaYukle(Aciklama_Ds, Aciklama_T, yukleniyor_); }
void TD_Fatura::FaturaKurYukle() { tabloyaYukle(FatKur_Ds, FatKur_T, yukleniyor_); }

void TD_Fatura::calismaSetiniBosalt() {
    Bayrak b(yukleniyor_, true);
    for (TZtMemoryData* t : {&FaturaHr_T, &FatKur_T, &KDV_T, &ETevkifatIade_T, &Seri_T, &SeriHr_T, &Aciklama_T}) {
        if (t->editing()) t->cancel();
        if (!t->active()) t->open();
        t->emptyDataSet();
    }
}

// ---- registration

void FaturaModulKaydet() {
    anaf::ModulKaydet(QStringLiteral("D_Fatura"),
                      [] { return std::static_pointer_cast<void>(std::make_shared<TD_Fatura>()); });
}

void TD_Fatura::RaporSatirStoku() {
    db::DataSet& l = FaturaHr_T;
    if (!FaturaFormuAktif || !K_FaturaF || K_FaturaF->RaporDosyasi().isEmpty() || !l.active() || l.isEmpty() ||
        !D_Stok || !AnaF || !AnaF->FSAyar.StoredValue1(QStringLiteral("FT_STOK")).toBool())
        return;
    TZtAdQuery& q = D_Stok->StokAktif_Q;
    q.close();
    q.paramByName(QStringLiteral("PARAM1")).setValue(F(l, "BLSTKODU").value());
    q.open();
}
