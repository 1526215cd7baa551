// Rules of the currencies (DOVIZ) and the dated rates (DOVIZHR), the
// currency pick lists and the foreign-currency columns of grids.
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"

#include "company/Oturum.h"
#include "company/BelgeAktarimi.h"
#include "core/general/ZtGenel.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QComboBox>
#include <QPointer>
#include <stdexcept>
#include <vector>

bool DovizKartiAcik = false, KurGirisiAcik = false, KurIndirmeAcik = false;
double KurAlis = 0, KurSatis = 0;
bool KurGirisYeniKayit = false, DovizSonrasiKontrol = true, KurSesCalindi = false, GunlukKurKontrolu = false;
QString YeniKurSimgesi, YeniDovizSimgesi;
int KurFormGecisi = 0;
bool FormGecisIstendi = false, KurListesiAcik = false;

namespace doviz {
Formlar& formlar() {
    static Formlar f;
    return f;
}
void DovizKartiAc() {
    if (!formlar().DovizKarti) throw std::logic_error(QStringLiteral("Döviz kartı bu kurulumda bulunmuyor.").toStdString());
    formlar().DovizKarti();
}
void KurGirisAc(const QDate& KurTarihi) {
    if (!formlar().KurGiris) throw std::logic_error(QStringLiteral("Kur girişi bu kurulumda bulunmuyor.").toStdString());
    formlar().KurGiris(KurTarihi);
}

bool FormGecisi(int Kendi, int Hedef, const std::function<void()>& Ac) {
    const bool acik = Hedef == 51 ? DovizKartiAcik : Hedef == 52 ? KurListesiAcik : KurGirisiAcik;
    if (acik) {
        FormGecisIstendi = true;
        KurFormGecisi = Hedef;
        return true;
    }
    KurFormGecisi = Kendi;
    Ac();
    if (KurFormGecisi == Kendi || !FormGecisIstendi) {
        FormGecisIstendi = false;
        return false;
    }
    return true;
}

namespace {
struct Yenileyici {
    QPointer<QObject> Form;
    std::function<void()> Yenile;
};
std::vector<Yenileyici>& yenileyiciler() {
    static std::vector<Yenileyici> v;
    return v;
}
} // namespace

void ListeYenileyiciEkle(QObject* Form, std::function<void()> Yenile) {
    ListeYenileyiciSil(Form);
    yenileyiciler().push_back({Form, std::move(Yenile)});
}

void ListeYenileyiciSil(QObject* Form) {
    auto& v = yenileyiciler();
    std::erase_if(v, [Form](const Yenileyici& y) { return y.Form.isNull() || y.Form == Form; });
}
} // namespace doviz

void Doviz_BirimleriYukle() {
    doviz::ListeYenileyiciSil(nullptr);  // drops the refreshers of forms gone
    const auto v = doviz::yenileyiciler();
    for (const auto& y : v)
        if (y.Form) y.Yenile();
}

namespace {

db::Field& f(db::DataSet& ds, const char* n) { return ds.fieldByName(QLatin1String(n)); }

QString tr_(const char* s) {
    const QString t = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(t) : t;
}

void bilgi(const QString& text) {
    if (ZtGenel1) ZtGenel1->MesajBilgi(text);
}

bool evet(const QString& text) { return ZtGenel1 && ZtGenel1->MesajYESNO(text) == mrYes; }
bool silmeOnayi() { return ZtGenel1 && ZtGenel1->MesajGosterONAY(mtKayitSil) == mrYes; }

void onayDegisti(db::DataSet& ds) {
    f(ds, "DUZENLEYEN").setValue(AktifKullanici);
    if (!f(ds, "ONAY_KODU").isNull()) f(ds, "ONAY_KODU").setValue(QString::fromUtf8("Değişti"));
}

const int kOlive = 0x008080;

void kolonlar(TZTRXDBGrid& g, bool goster) {
    for (int c = 0; c < g.ColumnCount(); ++c)
        if (g.ColumnStyle(c).TitleFontColor == kOlive) g.setColumnHidden(c, !goster);
}

void comboDoldur(QComboBox& combo, bool bos) {
    combo.clear();
    if (bos) combo.addItem(QStringLiteral(" "));
    combo.addItems(DovizSimgeleri());
}

} // namespace

QStringList DovizSimgeleri() {
    TZtAdQuery& ds = D_Genel->Doviz_Ds;
    ds.close();
    ds.setSql(QStringLiteral("SELECT * FROM DOVIZ"));
    ds.open();
    QStringList l;
    for (ds.first(); !ds.eof(); ds.next()) l << f(ds, "SIMGE").asString();
    return l;
}

void DovizKolonGizle(TZTRXDBGrid& Grid) { kolonlar(Grid, false); }
void DovizKolonGoster(TZTRXDBGrid& Grid) { kolonlar(Grid, true); }
void ComboDovizAktar(QComboBox& Combo) { comboDoldur(Combo, false); }
void ComboDovizAktarBos(QComboBox& Combo) { comboDoldur(Combo, true); }
void GridDovizAktar(TZtGridKolonlari& Grid, int Kolon) { Grid.KolonPickListYap(Kolon, DovizSimgeleri()); }

void TD_Genel::dovizKurallari() {
    // ---- DOVIZ
    auto simgeEtkin = [](db::DataSet& ds) {
        if (DovizKartiAcik && doviz::formlar().SimgeEtkin)
            doviz::formlar().SimgeEtkin(ds.state() == db::DataSetState::Insert);
    };
    Doviz_Ds.beforeInsert = [](db::DataSet&) {
        if (DovizKartiAcik && doviz::formlar().DovizAdiOdakla) doviz::formlar().DovizAdiOdakla();
    };
    Doviz_Ds.afterInsert = [simgeEtkin](db::DataSet& ds) {
        f(ds, "GUNLUKKUR").setValue(QStringLiteral("1"));
        f(ds, "KAYDEDEN").setValue(AktifKullanici);
        f(ds, "ORAN").setValue(QStringLiteral("2"));
        f(ds, "KUR_HASSASIYET").setValue(3);
        simgeEtkin(ds);
    };
    Doviz_Ds.afterEdit = [simgeEtkin](db::DataSet& ds) {
        onayDegisti(ds);
        simgeEtkin(ds);
    };
    Doviz_Ds.afterScroll = simgeEtkin;
    Doviz_Ds.beforePost = [this](db::DataSet& ds) {
        // The first currency becomes the settings' currency, once it is saved.
        ilkDoviz_ = ds.state() == db::DataSetState::Insert &&
                    Lumora_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM DOVIZ")).toInt() == 0;
        GenIdAta(NewKodu_SQL, f(ds, "BLDVKODU"), QStringLiteral("DOVIZ_GEN"));
    };
    Doviz_Ds.afterPost = [this, simgeEtkin](db::DataSet& ds) {
        VeriModuluCommit(Lumora_DB);
        simgeEtkin(ds);
        if (!ilkDoviz_) return;
        ilkDoviz_ = false;
        if (!Ayar_Ds.active()) Ayar_Ds.open();
        if (Ayar_Ds.isEmpty()) Ayar_Ds.append();
        else Ayar_Ds.edit();
        f(Ayar_Ds, "DVZBRM").setValue(f(ds, "SIMGE").asString());
        Ayar_Ds.post();
    };
    Doviz_Ds.afterDelete = [this](db::DataSet&) { VeriModuluCommit(Lumora_DB); };
    Doviz_Ds.afterCancel = [this, simgeEtkin](db::DataSet& ds) {
        ilkDoviz_ = false;
        VeriModuluRollback(Lumora_DB);
        simgeEtkin(ds);
    };
    Doviz_Ds.beforeRefresh = [](db::DataSet& ds) { TZtGenelCmp::DataSetYenile(ds); };
    Doviz_Ds.beforeDelete = [](db::DataSet& ds) {
        if (!silmeOnayi()) db::Abort();
        const QString q = QString::fromUtf8("Dikkat : ") + f(ds, "DOVIZ").asString() + QStringLiteral(" (") +
                          f(ds, "SIMGE").asString() + tr_(") döviz kaydını silmek üzeresiniz.") + QLatin1Char('\n') +
                          tr_("Döviz kaydını silerseniz, bu dövize ait yapılmış olan işlemlerde") +
                          QLatin1Char('\n') + tr_("sorun yaşayabilirsiniz. Devam etmek istiyor musunuz?");
        if (!evet(q)) db::Abort();
    };

    // ---- DOVIZHR
    DovizHr_Ds.afterInsert = [this](db::DataSet& ds) {
        if (!YeniKurSimgesi.isEmpty()) {
            if (!Doviz_Ds.active()) Doviz_Ds.open();
            if (Doviz_Ds.locate(QStringLiteral("SIMGE"), YeniKurSimgesi))
                for (const char* n : {"DOVIZ", "SIMGE", "ALIS", "SATIS"}) f(ds, n).setValue(f(Doviz_Ds, n).value());
        }
        const QDateTime now = platform::now();
        f(ds, "SAAT").setValue(now.time());
        f(ds, "TARIH").setValue(now.date());
        f(ds, "KAYDEDEN").setValue(AktifKullanici);
    };
    DovizHr_Ds.afterEdit = [](db::DataSet& ds) { onayDegisti(ds); };
    DovizHr_Ds.beforePost = [this](db::DataSet& ds) {
        if (KurGirisiAcik) {
            struct {
                const char* alan;
                const char* mesaj;
                bool metin;  // a text: refused when null; a rate: refused unless above 0
            } const kontroller[] = {{"SIMGE", "Döviz Birimini girmelisiniz...", true},
                                    {"ALIS", "Alış Fiyatını girmelisiniz...", false},
                                    {"SATIS", "Satış Fiyatını girmelisiniz...", false}};
            for (const auto& k : kontroller) {
                const db::Field& fl = f(ds, k.alan);
                const bool hata = k.metin ? fl.isNull() : !(fl.asFloat() > 0);
                if (!hata) continue;
                bilgi(tr_(k.mesaj));
                if (doviz::formlar().KurGirisOdakla) doviz::formlar().KurGirisOdakla(QString::fromLatin1(k.alan));
                db::Abort();
            }
        }
        // The currency's own key, found by the row's symbol (the current row
        // of Doviz_Ds may be another currency).
        if (f(ds, "BLDVKODU").isNull()) {
            const QVariant key = Lumora_DB.scalar(QStringLiteral("SELECT BLDVKODU FROM DOVIZ WHERE SIMGE=?"),
                                                  {f(ds, "SIMGE").asString()});
            if (key.isValid() && !key.isNull()) f(ds, "BLDVKODU").setValue(key.toDouble());
            else if (Doviz_Ds.active() && !Doviz_Ds.isEmpty()) f(ds, "BLDVKODU").setValue(f(Doviz_Ds, "BLDVKODU").value());
        }
        GenIdAta(NewKodu_SQL, f(ds, "BLDHKODU"), QStringLiteral("DOVIZHR_GEN"));
    };
    auto kopyala = [] {
        return (KurGirisiAcik && doviz::formlar().GecerliKurlaraAktar && doviz::formlar().GecerliKurlaraAktar()) ||
               KurIndirmeAcik;
    };
    DovizHr_Ds.afterPost = [this, kopyala](db::DataSet& ds) {
        VeriModuluCommit(Lumora_DB);
        if (!kopyala()) return;
        GecerliKuraYaz(f(ds, "SIMGE").asString(), f(ds, "ALIS").value(), f(ds, "SATIS").value(),
                       f(ds, "TARIH").value());
    };
    DovizHr_Ds.beforeDelete = [this](db::DataSet& ds) {
        if (ds.state() == db::DataSetState::Edit) {
            bilgi(tr_("Öncelikle Kur Girişini tamamlayınız..."));
            db::Abort();
        }
        if (!silmeOnayi()) db::Abort();
        silinenKurSimgesi_ = f(ds, "SIMGE").asString();
    };
    DovizHr_Ds.afterDelete = [this, kopyala](db::DataSet&) {
        VeriModuluCommit(Lumora_DB);
        const QString simge = silinenKurSimgesi_;
        silinenKurSimgesi_.clear();
        if (!kopyala()) return;
        // The deleted rate's currency takes its latest remaining rate; with
        // none left it keeps the rate it has.
        db::Transaction& tr = Lumora_DB.Transaction();
        if (!tr.active()) tr.start();
        TZtAdQuery son(Lumora_DB);
        son.setSql(QStringLiteral("SELECT FIRST 1 ALIS, SATIS, TARIH FROM DOVIZHR WHERE SIMGE=:S "
                                  "ORDER BY TARIH DESC, SAAT DESC, BLDHKODU DESC"));
        son.paramByName(QStringLiteral("S")).setValue(simge);
        son.open();
        if (son.isEmpty()) return;
        GecerliKuraYaz(simge, f(son, "ALIS").value(), f(son, "SATIS").value(), f(son, "TARIH").value());
    };
    DovizHr_Ds.afterCancel = [this](db::DataSet&) { VeriModuluRollback(Lumora_DB); };
    DovizHr_Ds.beforeRefresh = [](db::DataSet& ds) { TZtGenelCmp::DataSetYenile(ds); };
}

void TD_Genel::GecerliKuraYaz(const QString& Simge, const QVariant& Alis, const QVariant& Satis,
                              const QVariant& Tarih) {
    if (!Doviz_Ds.active()) Doviz_Ds.open();
    if (!Doviz_Ds.locate(QStringLiteral("SIMGE"), Simge)) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(tr_("Para birimi bulunamıyor. Silinmiş olabilir!"), 2);
        return;
    }
    Doviz_Ds.edit();
    f(Doviz_Ds, "ALIS").setValue(Alis);
    f(Doviz_Ds, "SATIS").setValue(Satis);
    f(Doviz_Ds, "TARIH").setValue(Tarih);
    Doviz_Ds.post();
}
