#pragma once
// The base of the trade document entry forms. What the data module asks of
// the form alike for every kind is answered here on the parts the form holds:
// a tab, a line grid column or a control shown or hidden by name, the
// currency columns of its grids, the line grid's updates while the working
// set is refilled, its selected column, the discount switches arranged again.
// It keeps the form's global and open flag (both cleared when the form
// goes), runs the kind's first-show steps once, asks the close question over
// a pending document before the kind closes its datasets, and holds the
// header's commands and the line grid's kit.
//
// The kind gives: baslik() (its header query, null without the data
// module), formShow() (the first show) and veriKumeleriniKapat() (the close).
#include "documents/forms/BaslikAnahtari.h"
#include "documents/forms/BelgeFormKit.h"
#include "documents/forms/BelgeIskontoPaneli.h"
#include "documents/forms/BelgeKartAkisi.h"
#include "documents/forms/BelgeSatirGridi.h"
#include "platform/db/SqlQuery.h"
#include "ui/forms/ZtFormBaseU.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QList>
#include <QString>

class QTabWidget;

namespace belgef {

// The account search of a new document: true when an account was picked
// and its card loaded.
bool cariSec();
// The stock search of a line command, refused without an account (CariVar
// off): true when a stock was picked and loaded, a new line of Satirlar
// opened for it when YeniSatir.
bool satiraStokSec(bool CariVar, db::DataSet& Satirlar, bool YeniSatir);
// The title of the header band: a received document's (Alinan) in red
// with picture AlinanResmi, a given one's in maroon with VerilenResmi.
void baslikYaz(TZTFormHeader* Bant, bool Alinan, const char* AlinanMetni, const char* VerilenMetni, int AlinanResmi,
               int VerilenResmi);

template <class I>
class TBelgeFormu : public TZtFormBaseF, public I, public BelgeFormParcalari {
public:
    // Global: the interface global the module reaches the form by; Acik: the
    // flag under which the module's rules talk to the form.
    TBelgeFormu(QWidget* owner, I*& Global, bool& Acik) : TZtFormBaseF(owner), global_(Global), acik_(Acik) {}
    ~TBelgeFormu() override {
        if (global_ == this) global_ = nullptr;
        acik_ = false;
    }

    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;  // the line grid
    // The tab widgets searched by name and the grids with currency columns.
    QList<QTabWidget*> Sayfalar;
    QList<TZTRXDBGrid*> DovizGridleri;
    // The header's commands (baslikKomutlari) and the line toolbar's stock
    // commands (satirKomutlari).
    QAction *Ekle = nullptr, *Post = nullptr, *Cancel = nullptr, *Delete1 = nullptr;
    QAction *YeniSatirStok = nullptr, *YeniStokEkle = nullptr, *StokHarSil = nullptr, *StokKartAc = nullptr;

    // "Kaydet": the focused control's pending text reaches its field first.
    void Post1Click() {
        odaktakiniYaz();
        if (db::DataSet* b = baslik(); b && b->editing()) b->post();
    }
    void Cancel1Click() {
        if (db::DataSet* b = baslik(); b && b->editing()) b->cancel();
    }

    void KontrolGorunur(const QString& Kontrol, bool Gorunur) override {
        kontrolGorunur(this, Sayfalar, *ZTRXDBGrid1, Kontrol, Gorunur);
    }
    void DovizKolonlari(bool Goster) override {
        for (TZTRXDBGrid* g : DovizGridleri) dovizKolonlari(*g, Goster);
    }
    void SatirlarAyrik(bool Ayrik) override { ZTRXDBGrid1->viewport()->setUpdatesEnabled(!Ayrik); }
    QString SeciliKolon() const override { return ZTRXDBGrid1 ? ZTRXDBGrid1->SelectedFieldName() : QString(); }
    void IskontoKutulari() override {
        IskontoPaneli->DBCheckCRISKClick();
        IskontoPaneli->DBCheckFAISKClick();
    }

protected:
    virtual db::SqlQuery* baslik() = 0;
    virtual void formShow() = 0;
    virtual void veriKumeleriniKapat() = 0;

    void showEvent(QShowEvent* e) override {
        TZtFormBaseF::showEvent(e);
        ilkGosterim(this, gosterildi_, [this] { formShow(); });
    }
    void done(int r) override {
        if (db::DataSet* b = baslik(); b && !kapanisOnayi(*b, kapaniyor_)) return;
        veriKumeleriniKapat();
        TZtFormBaseF::done(r);
    }

    // The opening (belgeFormuAc) of the form named Ad on the header source
    // Kaynak: Kur builds it, then the global names it, before the header of
    // kind Tur is keyed.
    void belgeAc(const char* Ad, const QString& Baslik, db::DataSource* Kaynak, const belge::Tanim& Tur,
                 const std::function<void()>& Kur) {
        kaynak_ = Kaynak;
        tur_ = &Tur;
        belgeFormuAc(this, Ad, Baslik, [this, &Kur] { Kur(); global_ = this; }, baslik(), Tur);
    }
    // The header (the data module is there).
    db::DataSet& h() { return *baslik(); }
    // A control named Ad bound to Alan of the header.
    template <class K>
    K* bagla(K* Kontrol, const char* Ad, const char* Alan) {
        return bagli(Kontrol, Ad, kaynak_, Alan);
    }

    // The document the form is to show: the stored one of key Acilacak
    // (cleared before the header opens on it; Durum 1 when it is there), the
    // copy Kopya brings in when KopyaVar (Durum 1), or none (Durum 0). Ayarla
    // turns the form's parts on first.
    void belgeSec(int& Durum, double& Acilacak, bool KopyaVar, const std::function<void(int)>& Ayarla,
                  const std::function<void()>& Kopya) {
        if (Acilacak != 0) {
            struct Sifirla {
                double& k;
                ~Sifirla() { k = 0; }
            } sifirla{Acilacak};
            const double kod = Acilacak;
            Ayarla(1);
            h().close();
            Acilacak = 0;
            belgeYukle(*baslik(), *tur_, kod);
            Durum = h().isEmpty() ? 0 : 1;
        } else if (KopyaVar) {
            Ayarla(1);
            Durum = 1;
            Kopya();
        } else {
            Durum = 0;
        }
    }

    // "Yeni ..." (Ctrl+F2) running Yeni, "Kaydet" (Alt+F2), "İptal" (F3)
    // and "Sil" (Ctrl+F3) running Sil.
    void baslikKomutlari(const char* YeniBaslik, const char* YeniIpucu, std::function<void()> Yeni,
                         std::function<void()> Sil) {
        const auto K = [](QKeyCombination k) { return QKeySequence(k); };
        Ekle = eylem(this, "Ekle", YeniBaslik, K(Qt::CTRL | Qt::Key_F2), YeniIpucu, std::move(Yeni));
        Post = eylem(this, "Post", "Kaydet", K(Qt::ALT | Qt::Key_F2), "Kaydet (Alt+F2)", [this] { Post1Click(); });
        Cancel = eylem(this, "Cancel", "İptal", K(Qt::Key_F3), "Değişiklikleri iptal et (F3)", [this] { Cancel1Click(); });
        Delete1 = eylem(this, "Delete1", "Sil", K(Qt::CTRL | Qt::Key_F3), "Kaydı sil (Ctrl+F3)", std::move(Sil));
    }
    // "Yeni Satır" (F6) and "Stok Ekle" (Ctrl+F6, hint EkleIpucu) running
    // Ekle for a new or the current line, "Satır Sil" (Shift+F3, hint
    // SilIpucu) running Sil and "Stok Kartı" (Ctrl+F8) running Kart.
    void satirKomutlari(const char* EkleIpucu, const char* SilIpucu, std::function<void(bool)> Ekle,
                        std::function<void()> Sil, std::function<void()> Kart) {
        const auto K = [](QKeyCombination k) { return QKeySequence(k); };
        YeniSatirStok = eylem(this, "YeniSatirStok", "Yeni Satır", K(Qt::Key_F6), "Yeni satıra Stok ekle (F6)",
                              [Ekle] { Ekle(true); });
        YeniStokEkle =
            eylem(this, "YeniStokEkle", "Stok Ekle", K(Qt::CTRL | Qt::Key_F6), EkleIpucu, [Ekle] { Ekle(false); });
        StokHarSil = eylem(this, "StokHarSil", "Satır Sil", K(Qt::SHIFT | Qt::Key_F3), SilIpucu, std::move(Sil));
        StokKartAc = eylem(this, "StokKartAc", "Stok Kartı", K(Qt::CTRL | Qt::Key_F8), "Stok kartını aç (Ctrl + F8)",
                           std::move(Kart));
    }
    // The line grid's kit on ZTRXDBGrid1 over Ayar's lines: the form's
    // handlers off while a card is open over it, a line deleted unasked.
    void satirGridiKur(TBelgeSatirAyari Ayar) {
        Ayar.FormAktif = [&acik = acik_](bool Aktif) { acik = Aktif; };
        Ayar.SormadanSil = [l = Ayar.Satirlar] { sormadanSil(*l); };
        SatirGridi = new TBelgeSatirGridi(ZTRXDBGrid1, std::move(Ayar));
    }

    // The close question is being asked (the group check waits).
    bool kapaniyor_ = false;

private:
    db::DataSource* kaynak_ = nullptr;
    const belge::Tanim* tur_ = nullptr;
    I*& global_;
    bool& acik_;
    bool gosterildi_ = false;
};

} // namespace belgef
