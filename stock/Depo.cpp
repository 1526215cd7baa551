// Warehouses (DEPO), a stock's warehouse rows (STOKDEPO) and the transfers
// between warehouses (DEPOHR).
#include "stock/D_StokU.h"
#include "stock/StokOrtak.h"

#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "shell/generaldata/D_Genel.h"

using namespace stok::detail;
using stok::formlar;

namespace {

void calistir(const std::function<void()>& h) {
    if (h) h();
}

void depoRed(const char* mesaj, const char* kontrol) {
    kutu(tr_(mesaj), "Dikkat");
    if (DepoKartAcik && formlar().DepoKartOdakla) formlar().DepoKartOdakla(QString::fromLatin1(kontrol));
    db::Abort();
}

void transferRed(const char* mesaj, const char* kontrol) {
    kutu(tr_(mesaj), "Dikkat");
    if (formlar().DepoHrOdakla) formlar().DepoHrOdakla(QString::fromLatin1(kontrol));
    db::Abort();
}

} // namespace

void TD_Stok::depoKurallari() {
    // ---- warehouses; the first one saved becomes the program's default,
    // written in the same transaction as the warehouse.
    gelenekler(Depo_Ds, nullptr, nullptr);
    Depo_Ds.beforePost = [this](db::DataSet& ds) {
        if (s(ds, "DEPOKODU").isEmpty()) depoRed("Depo kodunu girmelisiniz!..", "DBEdit1");
        if (s(ds, "DEPOADI").isEmpty()) depoRed("Depo adını girmelisiniz!..", "DBEdit2");
        depoKaydi_->Calistir([&] {
            if (ZtGenel1 && ZtGenel1->KayitSayisiAl1(Depo_Ds, QStringLiteral("DEPO"), QStringLiteral("BLDPKODU")) == 0) {
                TZtAdQuery& a = D_Genel->Ayar_Ds;
                if (!a.active()) a.open();
                if (a.isEmpty()) a.append();
                else a.edit();
                f(a, "ST_DEPO").setValue(s(ds, "DEPOADI"));
                a.post();
            }
            anahtar(ds, "BLDPKODU", "DEPO_GEN");
        });
    };
    Depo_Ds.afterPost = [this](db::DataSet&) { depoKaydi_->Sonuc(); };
    Depo_Ds.afterEdit = [](db::DataSet& ds) { f(ds, "DUZENLEYEN").setValue(AktifKullanici); };
    Depo_Ds.beforeDelete = [](db::DataSet& ds) {
        const QString ad = TZtGenelCmp::ZtUpperCase(s(ds, "DEPOADI"));
        if (say(QStringLiteral("SELECT COUNT(*) FROM STOKHR WHERE UPPERTR(DEPOADI) = ?"), {ad}) > 0) {
            bilgi(tr_("Bu depoya ait Stok Hareketleri var. Öncelikle onları silmelisiniz..."));
            db::Abort();
        }
        if (say(QStringLiteral("SELECT COUNT(*) FROM DEPOHR WHERE UPPERTR(DEPOADI_GIREN) = ? OR UPPERTR(DEPOADI_CIKAN) = ?"),
                {ad, ad}) > 0) {
            bilgi(tr_("Bu depoya ait Depo Transfer Hareketleri var. Öncelikle onları silmelisiniz..."));
            db::Abort();
        }
        if (!SilmeOnayiSor) return;
        if (ds.state() == db::DataSetState::Edit) {
            kutu(tr_("Öncelikle Depo kaydını tamamlayınız..."), "Bilgi");
            db::Abort();
        }
        if (!silmeOnayi()) db::Abort();
    };

    // ---- a stock's warehouse rows: saved and cancelled with the card
    gelenekler(StokDepo_Ds, nullptr, nullptr);
    StokDepo_Ds.afterEdit = nullptr;
    auto kartDuzenle = [this](db::DataSet&) {
        if (Stok_Ds.active() && !Stok_Ds.editing()) Stok_Ds.edit();
    };
    StokDepo_Ds.beforeInsert = kartDuzenle;
    StokDepo_Ds.beforeEdit = kartDuzenle;
    StokDepo_Ds.afterInsert = [](db::DataSet& ds) {
        f(ds, "MIKTAR_TRGIREN").setValue(0.0);
        f(ds, "MIKTAR_TRCIKAN").setValue(0.0);
    };
    StokDepo_Ds.beforePost = [this](db::DataSet& ds) {
        anahtar(ds, "BLSDKODU", "STOKDEPO_GEN");
        if (f(ds, "BLSTKODU").isNull() && Stok_Ds.active()) f(ds, "BLSTKODU").setValue(f(Stok_Ds, "BLSTKODU").value());
    };
    StokDepo_Ds.afterCancel = [this](db::DataSet&) {
        if (!Stok_Ds.active() || !Stok_Ds.editing()) rollback();
    };
    StokDepo_Ds.beforeDelete = [](db::DataSet&) {
        if (SilmeOnayiSor && !silmeOnayi()) db::Abort();
    };

    // ---- transfers
    gelenekler(DepoHr_Ds, nullptr, nullptr);
    DepoHr_Ds.beforeInsert = [](db::DataSet&) {
        YeniDepoTransferi = true;
        EskiTransferMiktari = 0;
    };
    DepoHr_Ds.afterInsert = [this](db::DataSet& ds) {
        f(ds, "BLSTKODU").setValue(f(Stok_Ds, "BLSTKODU").value());
        f(ds, "STCINSI").setValue(f(Stok_Ds, "CINSI").value());
        f(ds, "STKODU").setValue(f(Stok_Ds, "STOKKODU").value());
        kaydeden(ds);
        f(ds, "KAYIT_TARIHI").setValue(platform::now().date());
        DepoHr_S.enabled = true;
        if (DepoHrkFormAcik) calistir(formlar().DepoBakiyeAyarla);
    };
    DepoHr_Ds.beforeEdit = [](db::DataSet& ds) {
        DepoHrDuzenleniyor = true;
        EskiCikanDepo = s(ds, "DEPOADI_CIKAN");
        EskiGirenDepo = s(ds, "DEPOADI_GIREN");
        EskiTransferMiktari = f(ds, "MIKTARI").asFloat();
    };
    DepoHr_Ds.afterEdit = [this](db::DataSet& ds) {
        duzenleyen(ds);
        if (!DepoHrkFormAcik) return;
        Stok_Ds.close();
        Stok_Ds.setSql(QStringLiteral("SELECT * FROM STOK WHERE BLSTKODU=") +
                       QString::number(f(ds, "BLSTKODU").asFloat(), 'f', 0));
        Stok_Ds.open();
        calistir(formlar().DBComboBox1Change);
        calistir(formlar().DBComboBox2Change);
    };
    DepoHr_Ds.beforePost = [](db::DataSet& ds) {
        if (DepoHrkFormAcik) {
            if (f(ds, "KAYIT_TARIHI").isNull()) transferRed("Transfer Tarihini girmelisiniz!..", "DBDateEdit1");
            if (!(f(ds, "MIKTARI").asFloat() > 0)) transferRed("Miktarı girmelisiniz!..", "RxDBMik");
            if (s(ds, "DEPOADI_CIKAN").isEmpty()) transferRed("Ürünün bulunduğu depoyu seçiniz!..", "DBComboBox1");
            if (s(ds, "DEPOADI_GIREN").isEmpty()) transferRed("Transfer yapılacak depoyu seçiniz!..", "DBComboBox2");
            if (s(ds, "DEPOADI_CIKAN") == s(ds, "DEPOADI_GIREN"))
                transferRed("Transfer yapılacak depolar aynı olamaz!..", "DBComboBox2");
            db::DataSet* t = formlar().Depo_T ? formlar().Depo_T() : nullptr;
            if (t && t->active() && t->locate(QStringLiteral("DEPOKODU"), f(ds, "DEPOKODU_CIKAN").value()) &&
                f(ds, "MIKTARI").asFloat() > f(*t, "MIK_KALAN").asFloat() + EskiTransferMiktari &&
                !evet(tr_("Ürünün bulunduğu depodaki stok miktarı eksiye (-) düşecektir.\r\nDevam etmek istiyor musunuz?")))
                db::Abort();
        }
        anahtar(ds, "BLDHKODU", "DEPOHR_GEN");
        YeniDepoTransferi = false;
        if (DepoHrkFormAcik && formlar().DepoHrBilgi) formlar().DepoHrBilgi(QStringLiteral("..."));
    };
    DepoHr_Ds.afterPost = [this](db::DataSet& ds) {
        commit();
        if (formlar().DepoHareketTopla)
            formlar().DepoHareketTopla(s(ds, "DEPOADI_CIKAN"), s(ds, "DEPOADI_GIREN"),
                                       QString::number(f(ds, "BLSTKODU").asFloat(), 'f', 0));
        if (DepoHr_Ds.afterScroll) DepoHr_Ds.afterScroll(ds);
    };
    DepoHr_Ds.beforeDelete = [](db::DataSet& ds) {
        if (ds.editing()) {
            kutu(tr_("Lütfen Depo Hareket kaydını tamamlayınız!.."), "Soru");
            db::Abort();
        }
        if (SilmeOnayiSor && !silmeOnayi()) db::Abort();
        SilinenTransferStok = QString::number(f(ds, "BLSTKODU").asFloat(), 'f', 0);
        EskiCikanDepo = s(ds, "DEPOADI_CIKAN");
        EskiGirenDepo = s(ds, "DEPOADI_GIREN");
    };
    DepoHr_Ds.afterDelete = [](db::DataSet&) {
        commit();
        if (formlar().DepoHareketTopla) formlar().DepoHareketTopla(EskiCikanDepo, EskiGirenDepo, SilinenTransferStok);
    };
    DepoHr_Ds.afterScroll = [](db::DataSet&) {
        if (!LocateAktif && DepoHrkFormAcik) calistir(formlar().DepoBakiyeAyarla);
    };
    DepoHr_S.onStateChange = [](db::DataSource& src) {
        if (DepoHrkFormAcik && formlar().PanelBilgiGorunur && src.dataSet())
            formlar().PanelBilgiGorunur(src.dataSet()->editing());
    };
}
