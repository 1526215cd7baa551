// Stock movements (STOKHR): defaults from the card, keys and numbers, the
// bucket columns every balance sums, the protection of document rows, the
// stock checks after a post and the card's purchase price.
#include "stock/D_StokU.h"
#include "stock/StokOrtak.h"

#include "accounts/D_CariU.h"
#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/GenelRutinler.h"
#include "shell/mainwindow/MesajF.h"

#include <QElapsedTimer>
#include <ibase.h>
#include <cmath>
#include <map>
#include <stdexcept>

using namespace stok::detail;
using stok::formlar;

namespace stok {
SiparisListesi* kayitliSiparisListesi();
}

namespace {

const QString kCRLF = QStringLiteral("\r\n");

void calistir(const std::function<void()>& h) {
    if (h) h();
}

void hrOdakla(const char* kontrol) {
    if (formlar().HrOdakla) formlar().HrOdakla(QString::fromLatin1(kontrol));
}

// The shortest decimal form of a number.
QString sayi(double v) { return QString::number(v, 'g', 15); }

bool limitKapali() { return K_StokDevirF || K_CalismaYilDvF || K_StFyYnlF || K_ExcelStokF; }

// Today's date: read from the clock once per save's hold (the clock costs a
// row's movement more than its other defaults), at every call without one.
QDate bugun() {
    static quint64 kayit = 0;
    static QDate tarih;
    const quint64 k = TBelgeAktarimi::Kimlik();
    if (k == 0) return platform::now().date();
    if (k != kayit) {
        tarih = platform::now().date();
        kayit = k;
    }
    return tarih;
}

// The latest purchase's price of a stock: KPB_FIYAT (Doviz empty) or the
// DOVIZ_FIYAT of currency-account purchases in Doviz; 0 when none.
double sonAlis(double stok, const QString& doviz, bool yerelDovizHaric) {
    QString sql = QStringLiteral("SELECT FIRST 1 %1 FROM STOKHR WHERE BLSTKODU = ? AND IS_TURU = '1' AND IADE = '0'")
                      .arg(doviz.isNull() ? QStringLiteral("KPB_FIYAT") : QStringLiteral("DOVIZ_FIYAT"));
    QVariantList p{stok};
    if (!doviz.isNull()) {
        sql += QStringLiteral(" AND DVZKUL = '1' AND DVZ_HSISLE = '1' AND DVZBRM = ?");
        p << doviz;
    } else if (yerelDovizHaric) {
        sql += QStringLiteral(" AND (DVZKUL <> '1' OR DVZ_HSISLE <> '1')");
    }
    sql += QStringLiteral(" ORDER BY TARIHI DESC, BLSHKODU DESC");
    const QVariant v = D_Genel->Lumora_DB.scalar(sql, p);
    return v.isNull() ? 0.0 : v.toDouble();
}

} // namespace

TD_Stok::HareketKarti TD_Stok::hareketKarti() {
    const QVariant satir = f(StokHr_Ds, "BLSTKODU").value();
    const bool kartta = Stok_Ds.active() && !Stok_Ds.isEmpty() &&
                        (satir.isNull() || f(Stok_Ds, "BLSTKODU").value().toDouble() == satir.toDouble());
    if (kartta || satir.isNull())
        return {s(Stok_Ds, "BIRIM_2"), s(Stok_Ds, "DVZKUL"), f(Stok_Ds, "BIRIM_CARPAN").value()};
    StokHr_Topla.close();
    StokHr_Topla.setSql(QStringLiteral("SELECT BIRIM_2, BIRIM_CARPAN, DVZKUL FROM STOK WHERE BLSTKODU = :BLSTKODU"));
    StokHr_Topla.paramByName(QStringLiteral("BLSTKODU")).setValue(satir);
    StokHr_Topla.open();
    HareketKarti k;
    if (!StokHr_Topla.isEmpty())
        k = {s(StokHr_Topla, "BIRIM_2"), s(StokHr_Topla, "DVZKUL"), f(StokHr_Topla, "BIRIM_CARPAN").value()};
    StokHr_Topla.close();
    return k;
}

void TD_Stok::hareketMesaji(const QString& Satir) {
    // During a save's hold the line waits for its commit (and goes with a rollback).
    if (TBelgeAktarimi::Tutuluyor()) TBelgeAktarimi::MesajEkle(Satir);
    else MesajSatirEkle(Satir);
}

QVariant TD_Stok::hrVarsayilanFiyat(bool Giris) {
    db::DataSet& k = Stok_Ds;
    const char* alan = Giris ? "FIYAT_ALIS" : "FIYAT_SATIS1";
    if (bir(StokHr_Ds, "KPBDVZ")) return f(k, alan).value();
    if (StokDvz_Ds.active() && StokDvz_Ds.locate(QStringLiteral("SIMGE"), f(k, "DVZBRM").value()))
        return f(StokDvz_Ds, alan).value();
    return {};
}

void TD_Stok::HrYonDegisti() {
    db::DataSet& ds = StokHr_Ds;
    if (ds.state() != db::DataSetState::Insert) return;
    const bool giris = bir(ds, "IS_TURU");
    const QVariant eski = hrVarsayilanFiyat(!giris), yeni = hrVarsayilanFiyat(giris);
    db::Field& fiyat = f(ds, bir(ds, "KPBDVZ") ? "KPB_FIYAT" : "DOVIZ_FIYAT");
    // a price the user typed stays
    if (!yeni.isValid() || (fiyat.asFloat() != 0 && !(eski.isValid() && fiyat.asFloat() == eski.toDouble()))) return;
    fiyat.setValue(yeni);
}

void TD_Stok::hareketKurallari() {
    StokHr_Ds.afterInsert = [this](db::DataSet& ds) {
        db::DataSet& k = Stok_Ds;
        // the card's values, calculated once when all are in
        ds.writeFields([&] {
            for (const char* n : {"BLSTKODU", "STOKKODU", "BARKODU", "CINSI", "BIRIMI", "GRUP_ADI", "ALTGRUP"})
                f(ds, n).setValue(f(k, n).value());
            f(ds, "TARIHI").setValue(bugun());
            f(ds, "DVZBRM").setValue(f(k, "DVZBRM").value());
            f(ds, "STOZELKOD").setValue(f(k, "OZEL_KODU").value());
            f(ds, "IS_TURU").setValue(ayar("SH_TUTAR_TURU"));
            f(ds, "DEVIR").setValue(QStringLiteral("0"));
            f(ds, "IADE").setValue(QStringLiteral("0"));
            for (const char* n : {"UYARI", "MIN_STOK", "MAX_STOK", "SONKUL_TARIHI", "SONKUL_UYARI", "SIP_EKLE"})
                f(ds, n).setValue(f(k, n).value());
            f(ds, "SIP_MIN").setValue(f(k, "SIP_MIN_ADET").value());
            f(ds, "SIP_MAX").setValue(f(k, "SIP_EKLE_ADET").value());
            f(ds, "BIRIM2").setValue(f(k, "BIRIM_2").value());
            f(ds, "BIRIM_CARPAN").setValue(f(k, "BIRIM_CARPAN").value());
            f(ds, "FATURA_STOK").setValue(QStringLiteral("0"));
            f(ds, "IRSSTOK").setValue(QStringLiteral("0"));
            const QString sifir = QStringLiteral("0"), bir_ = QStringLiteral("1");
            if (!ayarBir("DVZKUL") || !bir(k, "DVZKUL")) {
                f(ds, "DVZKUL").setValue(sifir);
                f(ds, "KPBDVZ").setValue(bir_);
                f(ds, "DVZ_HSISLE").setValue(sifir);
            } else {
                f(ds, "DVZKUL").setValue(ayar("SHDVZKUL"));
                if (!ayarBir("SHDVZKUL")) {
                    f(ds, "KPBDVZ").setValue(bir_);
                    f(ds, "DVZ_HSISLE").setValue(sifir);
                } else {
                    f(ds, "KPBDVZ").setValue(ayar("SHKPBDVZ"));
                    f(ds, "DVZ_HSISLE").setValue(ayar("SHDVZ_HSISLE"));
                }
            }
            if (!ayarBir("DEPOKUL") || !bir(k, "DEPOKUL")) {
                f(ds, "DEPOADI").clear();
                f(ds, "DEPOKUL").setValue(sifir);
            } else {
                f(ds, "DEPOADI").setValue(f(k, "DEPOADI").value());
                f(ds, "DEPOKUL").setValue(ayar("SHDEPOKUL"));
            }
        });
        calistir(formlar().SHDovizObjAyar);
        calistir(formlar().SHDepoObjAyar);
        ds.writeFields([&] {
            kaydeden(ds);
            const QVariant fiyat = hrVarsayilanFiyat(bir(ds, "IS_TURU"));
            if (fiyat.isValid()) f(ds, bir(ds, "KPBDVZ") ? "KPB_FIYAT" : "DOVIZ_FIYAT").setValue(fiyat);
        });
        StokHr_S.setEnabled(true);
    };
    StokHr_Ds.beforeEdit = [this](db::DataSet& ds) {
        if (!StFatIrsBagKontrol()) db::Abort();
        oncekiDoviz_ = s(ds, "DVZBRM");
    };
    StokHr_Ds.afterEdit = [](db::DataSet& ds) { duzenleyen(ds); };

    // the calculated fields once, when the checks and the buckets are in
    StokHr_Ds.beforePost = [this](db::DataSet& ds) {
        ds.writeFields([&] {
            // a. the entry form's checks
            if (StokHrFormAcik) {
                auto red = [](const char* mesaj, const char* baslik, const char* kontrol) {
                    kutu(tr_(mesaj), baslik);
                    hrOdakla("TabSheet1");
                    if (kontrol) hrOdakla(kontrol);
                    db::Abort();
                };
                if (ayarBir("DEPOKUL") && Stok_Ds.active() && bir(Stok_Ds, "DEPOKUL") && bir(ds, "DEPOKUL") &&
                    f(ds, "DEPOADI").isNull())
                    red("Depo bölümü kullanılacaksa Depo Adı belirtilmelidir.", "Dikkat", "DBComboDEPO");
                if (!(f(ds, "MIKTARI").asFloat() > 0)) red("Miktarını giriniz", "Dikkat", "RxDBMik");
                if (!(f(ds, "KPB_TUTAR").asFloat() > 0)) red("Birim Fiyatını giriniz.", "Dikkat", nullptr);
                if (f(ds, "TARIHI").isNull()) red("İşlem tarihini giriniz", "Uyarı", "DBDateEdit1");
                // a rate of 0 would leave a stale local price or a currency value of 0
                if (const QString kur = stok::SifirKurHatasi(); !kur.isEmpty()) {
                    kutu(kur, "Dikkat");
                    hrOdakla("TabSheet1");
                    db::Abort();
                }
                f(ds, "FATURA_STOK").setValue(QStringLiteral("0"));
            }
            // b. the second unit of the movement's own card
            const HareketKarti kart = hareketKarti();
            f(ds, "BIRIM2").setValue(kart.Birim2.isEmpty() ? QVariant() : QVariant(kart.Birim2));
            f(ds, "BIRIM_CARPAN").setValue(kart.Carpan);
            // c. keys and flags
            anahtar(ds, "BLSHKODU", "STOKHR_GEN");
            if (f(ds, "BLSTKODU").isNull() && Stok_Ds.active())
                f(ds, "BLSTKODU").setValue(f(Stok_Ds, "BLSTKODU").value());
            if (f(ds, "DVZKUL").isNull()) f(ds, "DVZKUL").setValue(QStringLiteral("0"));
            if (f(ds, "DVZ_HSISLE").isNull()) f(ds, "DVZ_HSISLE").setValue(QStringLiteral("0"));
            // d. automatic document number, only for a new movement
            if (ayarBir("SHOTONO") && ds.state() == db::DataSetState::Insert && f(ds, "EVRAK_NO").isNull())
                f(ds, "EVRAK_NO").setValue(
                    ayar("SHBASEK") +
                    NumaraSifirDoldur(QString::number(sonraki("STOKHRKODU_GEN")), ayar("SHBASSAYI")) +
                    ayar("SHSONEK"));
            // e. buckets
            const bool doviz = ayarBir("DVZKUL") && kart.DvzKul == QLatin1String("1") && bir(ds, "DVZKUL") &&
                               bir(ds, "DVZ_HSISLE");
            const bool giris = bir(ds, "IS_TURU");
            const double mik = f(ds, "MIKTARI").asFloat();
            const double tutar = doviz ? f(ds, "DOVIZ_TUTAR").asFloat() : f(ds, "KPB_TUTAR").asFloat();
            static const char* const kpb[] = {"KPB_GMIK", "KPB_CMIK", "KPB_GTUT", "KPB_CTUT"};
            static const char* const dvz[] = {"DVZ_GMIK", "DVZ_CMIK", "DVZ_GTUT", "DVZ_CTUT"};
            const char* const* pre = doviz ? dvz : kpb;
            const char* const* other = doviz ? kpb : dvz;
            f(ds, pre[0]).setValue(giris ? mik : 0.0);
            f(ds, pre[1]).setValue(giris ? 0.0 : mik);
            f(ds, pre[2]).setValue(giris ? tutar : 0.0);
            f(ds, pre[3]).setValue(giris ? 0.0 : tutar);
            for (int i = 0; i < 4; ++i) f(ds, other[i]).setValue(0.0);
        });
    };
    // One save, one transaction: the movement and the card's purchase price
    // commit together or not at all; the limit warnings come after the commit.
    StokHr_Ds.afterPost = [this](db::DataSet& ds) {
        const bool fiyat = bir(ds, "IS_TURU") && ayarBir("STOKHR_ALISFYDEG") && !K_CalismaYilDvF;
        const double stok = f(ds, "BLSTKODU").asFloat();
        kaydiBitir([&] {
            if (fiyat) StokAlisFiyatiDegistir(stok, s(ds, "DVZBRM"));
        });
        if (!limitKapali()) limitUyarisi();
        if (!BelgeAktariliyor) MesajFGoster();
        if (fiyat) kartFiyatiniGoster(stok, f(ds, "BLSHKODU").value());
    };
    StokHr_Ds.beforeDelete = [this](db::DataSet& ds) {
        if (ds.editing()) {
            kutu(tr_("Lütfen Stok Hareket kaydını tamamlayınız!.."), "Soru");
            db::Abort();
        }
        if (!StFatIrsBagKontrol()) db::Abort();
        if (SilmeOnayiSor && !silmeOnayi()) db::Abort();
        SilmeLoguYaz(QStringLiteral("SH"), ds);
        oncekiDoviz_ = s(ds, "DVZBRM");
        YedekBlSTKodu = f(ds, "BLSTKODU").asFloat();
    };
    StokHr_Ds.afterDelete = [this](db::DataSet& ds) {
        const bool fiyat = ayarBir("STOKHR_ALISFYDEG") && !K_CalismaYilDvF;
        try {
            kaydiBitir([&] {
                if (fiyat) StokAlisFiyatiDegistir(YedekBlSTKodu, oncekiDoviz_);
            });
        } catch (...) {
            // the row was not deleted: it shows again
            if (!TBelgeAktarimi::Tutuluyor() && ds.active()) ds.refresh();
            throw;
        }
        if (fiyat) kartFiyatiniGoster(YedekBlSTKodu, QVariant());
    };
    StokHr_Ds.afterCancel = [](db::DataSet&) { rollback(); };
    StokHr_Ds.beforeRefresh = [](db::DataSet& d) { TZtGenelCmp::DataSetYenile(d); };
    StokHr_Ds.afterScroll = [](db::DataSet& ds) {
        if (LocateAktif || !StokHrFormAcik) return;
        if (formlar().Birim2Gorunur) formlar().Birim2Gorunur(ds.active() && f(ds, "BIRIM_CARPAN").asFloat() > 0);
        calistir(formlar().SHDovizObjAyar);
        calistir(formlar().SHDepoObjAyar);
    };
    StokHr_Ds.onCalcFields = [](db::DataSet& ds) {
        f(ds, "IS_TURU2").setValue(bir(ds, "IS_TURU"));
        f(ds, "FATIRSSTR").setValue(bir(ds, "FATURA_STOK") ? QStringLiteral("Fatura Hareketi")
                                    : bir(ds, "IRSSTOK")    ? QString::fromUtf8("İrsaliye Hareketi")
                                                            : QString());
    };
}

bool TD_Stok::StFatIrsBagKontrol() {
    db::DataSet& ds = StokHr_Ds;
    const bool mudahale = ayarBir("FATIRS_MUDAHALE");
    if (!FaturaFormuAktif && !FaturaYaziliyor && bir(ds, "FATURA_STOK")) {
        if (!mudahale) {
            kutu(tr_("Bu Hareket Fatura Hareketidir!\rDüzenleme/Silme işlemleri için fatura bölümünü kullanınız.\rYada "
                     "Ayarlar bölümünden\rFatura hareketlerine mudahale edilsin seçeneğini seçiniz"),
                 "Uyarı");
            return false;
        }
        if (!kutu(tr_("Bu Hareket Fatura Hareketidir!\rDüzenleme/Silme işlemleri için fatura bölümünü kullanınız.\rAksi "
                      "taktirde hesaplarda problem olabilir devam etmek istiyor musunuz?"),
                  "Dikkat", true))
            return false;
    }
    if (!IrsaliyeFormAcik && !IrsaliyeYaziliyor && bir(ds, "IRSSTOK")) {
        if (!mudahale) {
            kutu(tr_("Bu Hareket İrsaliye Hareketidir!\rDüzenleme/Silme işlemleri için irsaliye bölümünü kullanınız.\rYada "
                     "Ayarlar bölümünden\rİrsaliye hareketlerine mudahale edilsin seçeneğini seçiniz"),
                 "Uyarı");
            db::Abort();
        }
        if (!kutu(tr_("Bu Hareket İrsaliye Hareketidir!\rDüzenleme/Silme işlemleri için irsaliye bölümünü kullanınız.\rAksi "
                      "taktirde hesaplarda problem olabilir devam etmek istiyor musunuz?"),
                  "Dikkat", true))
            return false;
    }
    return true;
}

void TD_Stok::LimitKontrol() {
    db::DataSet& ds = StokHr_Ds;
    const QString cinsi = s(ds, "CINSI");
    // a. expiry (an empty date counts as long past)
    if (bir(ds, "SONKUL_UYARI") &&
        (f(ds, "SONKUL_TARIHI").isNull() || platform::now().date() > f(ds, "SONKUL_TARIHI").asDate()))
        hareketMesaji(tr_("Dikkat: ") + s(ds, "STOKKODU") + QLatin1Char('-') + cinsi +
                      tr_(" ürünün Son Kullanma Tarihi geçmiştir."));
    // b.
    const QString uyari = s(ds, "UYARI");
    const bool siparis = ayarBir("ST_OTOSIP") && bir(ds, "SIP_EKLE");
    if (uyari == QLatin1String("0") && !siparis) return;
    // c. the balance, the posted row included
    const int q = miktarOnd();
    const QVariant v = D_Genel->Lumora_DB.scalar(
        QStringLiteral("SELECT COALESCE(SUM(SAYIYUVARLA(KPB_GMIK, ?, 0)), 0) + COALESCE(SUM(SAYIYUVARLA(DVZ_GMIK, ?, 0)), 0)"
                       " - COALESCE(SUM(SAYIYUVARLA(KPB_CMIK, ?, 0)), 0) - COALESCE(SUM(SAYIYUVARLA(DVZ_CMIK, ?, 0)), 0)"
                       " FROM STOKHR WHERE BLSTKODU = ?"),
        {q, q, q, q, f(ds, "BLSTKODU").value()});
    const double bakiye = v.isNull() ? 0.0 : v.toDouble();
    // d. negative
    if (uyari == QLatin1String("1") && bakiye < 0) {
        SesCal(ayar("SES_STLIMIT2"), ayar("SES_YOLSTLIMIT2"));
        hareketMesaji(cinsi + tr_(" Stoğunuz (-) eksiye düştü. Stoktaki Miktar : ") + sayi(bakiye));
    }
    // e. minimum and maximum
    if (uyari == QLatin1String("2")) {
        const double mn = f(ds, "MIN_STOK").asFloat(), mx = f(ds, "MAX_STOK").asFloat();
        if (mn != 0 && bakiye < mn) {
            SesCal(ayar("SES_STLIMIT"), ayar("SES_YOLSTLIMIT"));
            hareketMesaji(cinsi + tr_(" stoğunuz belirlenen Minimum limitin altına indi.") + kCRLF +
                          tr_("Stoktaki Miktar    : ") + sayi(bakiye) + kCRLF + tr_("Min Olması Gereken : ") + sayi(mn));
        }
        if (mx != 0 && bakiye > mx) {
            SesCal(ayar("SES_STLIMIT"), ayar("SES_YOLSTLIMIT"));
            hareketMesaji(cinsi + tr_(" stoğunuz belirlenen Maximum limitin üzerine çıktı.") + kCRLF +
                          tr_("Stoktaki Miktar    : ") + sayi(bakiye) + kCRLF + tr_("Max Olması Gereken : ") + sayi(mx));
        }
    }
    // f. the order list
    if (siparis) siparisListesi(bakiye);
}

void TD_Stok::siparisListesi(double bakiye) {
    db::DataSet& ds = StokHr_Ds;
    const double mn = f(ds, "MIN_STOK").asFloat(), smin = f(ds, "SIP_MIN").asFloat(), smax = f(ds, "SIP_MAX").asFloat();
    if (!((bakiye + smin < mn && mn > 0) || (bakiye < smin && smax > 0))) return;
    stok::SiparisListesi* liste = stok::kayitliSiparisListesi();
    if (!liste) return;  // without the order module there is no list to fill
    const double key = f(ds, "BLSTKODU").asFloat();
    if (liste->StokVar(key)) return;
    const double m = bakiye + smax >= mn ? smax : mn > 0 ? std::fabs(mn - bakiye) : smax;
    liste->Ekle(key, s(ds, "STOKKODU"), s(ds, "CINSI"), m);
    hareketMesaji(s(ds, "CINSI") + tr_(" stok miktarı minum sipariş adedinin altına düştüğü için") + kCRLF + sayi(m) +
                  QLatin1Char(' ') + s(ds, "BIRIMI") + tr_(" sipariş listesine eklendi.."));
}

namespace {

// A conflict over a card: a row another workstation changed, or still
// holds past the lock timeout (the engine reports both alike).
bool kartCakismasi(const db::Error& e) {
    return e.engineCode() == isc_deadlock || e.engineCode() == isc_update_conflict ||
           e.engineCode() == isc_lock_conflict || e.engineCode() == isc_lock_timeout;
}

// How long one save's card writes may go on meeting conflicts, all told:
// with the lock timeout of a second no save waits much more than two.
constexpr qint64 kCakismaSuresiMs = 900;

// One write of the card prices. The failed statement is undone and this
// transaction holds up nobody on that row: written again while the save's
// time lasts (a change committed meanwhile lets it through), otherwise the
// save rolls back at once with the message.
void kartaYaz(const QString& Sql, const QVariantList& P, const QElapsedTimer& Sure) {
    for (int deneme = 1;; ++deneme) {
        try {
            D_Genel->Lumora_DB.execute(Sql, P);
            return;
        } catch (const db::Error& e) {
            if (!kartCakismasi(e)) throw;
            if (Sure.elapsed() < kCakismaSuresiMs && deneme < TD_Stok::CakismaDenemesi) continue;
            rollback();
            kutu(tr_("Stok kartı başka bir kullanıcı tarafından değiştirildiği için hareket kaydedilmedi.\r"
                     "Lütfen kaydı tekrar deneyiniz."),
                 "Dikkat");
            db::Abort();
        }
    }
}

// The purchase prices the movements of one save change, written at that
// save's commit: by stock key (ascending, the order every save writes its
// cards in), each currency with whether its missing row may be made. Kayit
// is the hold they belong to.
struct BekleyenFiyatlar {
    quint64 Kayit = 0;
    std::map<double, std::map<QString, bool>> Kartlar;
};
BekleyenFiyatlar& bekleyenFiyatlar() {
    static BekleyenFiyatlar b;
    return b;
}

// The card's prices from its latest purchases: the local one, and those of
// the currencies given.
void kartFiyatlari(double BlStKodu, const std::map<QString, bool>& Dovizler, const QElapsedTimer& Sure) {
    const double p = sonAlis(BlStKodu, QString(), ayarBir("STTOPKD"));
    kartaYaz(QStringLiteral("UPDATE STOK SET FIYAT_ALIS = ? WHERE BLSTKODU = ?"), {p, BlStKodu}, Sure);
    for (const auto& [doviz, yap] : Dovizler) {
        const double d = sonAlis(BlStKodu, doviz, false);
        if (say(QStringLiteral("SELECT COUNT(*) FROM STOKDVZ WHERE BLSTKODU = ? AND SIMGE = ?"), {BlStKodu, doviz}) > 0)
            kartaYaz(QStringLiteral("UPDATE STOKDVZ SET FIYAT_ALIS = ? WHERE BLSTKODU = ? AND SIMGE = ?"),
                     {d, BlStKodu, doviz}, Sure);
        else if (yap)
            kartaYaz(QStringLiteral("INSERT INTO STOKDVZ (BLSDKODU, BLSTKODU, SIMGE, FIYAT_ALIS) VALUES (?, ?, ?, ?)"),
                     {double(sonraki("STOKDV_GEN")), BlStKodu, doviz, d}, Sure);
    }
}

// Every card the save changed, once each, in key order: two saves wait for
// each other on a card, never for each other in a circle.
void bekleyenFiyatlariYaz() {
    BekleyenFiyatlar& b = bekleyenFiyatlar();
    const auto kartlar = std::move(b.Kartlar);
    b.Kartlar.clear();
    b.Kayit = 0;
    QElapsedTimer sure;
    sure.start();
    for (const auto& [kod, dovizler] : kartlar) kartFiyatlari(kod, dovizler, sure);
}

} // namespace

void TD_Stok::StokAlisFiyatiDegistir(double BlStKodu, const QString& DvzBrm) {
    // the currencies: the movement's own (its row made when missing and the
    // movement the stock dataset stands on is tracked in its currency) and
    // the one it had before an edit or delete
    std::map<QString, bool> dovizler;
    if (ayarBir("DVZKUL")) {
        const QString doviz = DvzBrm.isNull() ? QStringLiteral("") : DvzBrm;
        dovizler[doviz] = StokHr_Ds.active() && !StokHr_Ds.isEmpty() && bir(StokHr_Ds, "DVZKUL") &&
                          bir(StokHr_Ds, "DVZ_HSISLE");
        if (!oncekiDoviz_.isEmpty() && oncekiDoviz_ != doviz) dovizler.try_emplace(oncekiDoviz_, false);
    }
    const quint64 kayit = TBelgeAktarimi::Kimlik();
    if (kayit == 0) {
        QElapsedTimer sure;
        sure.start();
        return kartFiyatlari(BlStKodu, dovizler, sure);
    }
    // a document's save (or a run) writes every card once, at its commit
    BekleyenFiyatlar& b = bekleyenFiyatlar();
    if (b.Kayit != kayit) {
        // what a rolled-back save left goes
        b.Kartlar.clear();
        b.Kayit = kayit;
        TBelgeAktarimi::CommitOncesi(bekleyenFiyatlariYaz);
    }
    std::map<QString, bool>& k = b.Kartlar[BlStKodu];
    for (const auto& [doviz, yap] : dovizler) k[doviz] = k[doviz] || yap;
}

void TD_Stok::kaydiBitir(const std::function<void()>& Yaz) {
    try {
        Yaz();
        commit();
    } catch (const db::SilentAbort&) {
        throw;
    } catch (...) {
        rollback();
        throw;
    }
}

void TD_Stok::limitUyarisi() {
    try {
        LimitKontrol();
    } catch (const db::Error& e) {
        // the movement is stored: the check only warns
        hareketMesaji(tr_("Stok limit kontrolü yapılamadı: ") + e.message());
    }
}

void TD_Stok::kartFiyatiniGoster(double BlStKodu, const QVariant& Hareket) {
    // the new price shows on the card (not during a document save, whose
    // module keeps Stok_Ds on all its stocks)
    if (BelgeAktariliyor || !Stok_Ds.active() || Stok_Ds.editing()) return;
    const QVariant kart = Stok_Ds.isEmpty() ? QVariant() : f(Stok_Ds, "BLSTKODU").value();
    if (!StokKartAcik && (kart.isNull() || kart.toDouble() != BlStKodu)) return;
    if (kart.isNull()) return;
    Stok_Ds.close();
    Stok_Ds.setSql(QStringLiteral("SELECT * FROM STOK WHERE BLSTKODU=") + QString::number(kart.toDouble(), 'f', 0));
    Stok_Ds.open();
    // the card's scroll reloads its movements: back on the one just saved
    if (!Hareket.isNull() && StokHr_Ds.active() && !StokHr_Ds.editing())
        StokHr_Ds.locate(QStringLiteral("BLSHKODU"), Hareket);
}
