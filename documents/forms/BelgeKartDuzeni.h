#pragma once
// The layout parts the document forms' tabs share: captioned rows on a tab's
// grid, the description, group and special-code rows of the first header
// tab, the VAT-inclusion choice, the currency tab, and the lower tabs built
// from totals rows given once for the local money and the currency.
#include "documents/forms/BelgeAltSayfalar.h"
#include "documents/forms/BelgeDovizPaneli.h"

#include <initializer_list>

class QGridLayout;
class QToolButton;
class TsDBComboBox;
class TsDBEdit;
class TsDBRadioGroup;

namespace belgef {

// Rows on the grid of a tab: the caption in column Sutun, the control after
// it, a side control after that; Satir is the next row.
class KartIzgarasi {
public:
    explicit KartIzgarasi(QWidget* Sayfa);
    QWidget* const Sayfa;
    QGridLayout* const Izgara;
    int Satir = 0;
    template <class K>
    K* satir(const char* Baslik, K* Kontrol, QWidget* Yan = nullptr, int Sutun = 0) {
        ekle(Baslik, Kontrol, Yan, Sutun);
        return Kontrol;
    }

private:
    void ekle(const char* Baslik, QWidget* Kontrol, QWidget* Yan, int Sutun);
};

// The form's members of the first header tab's "Açıklama" (its button "A"
// makes the description from the stock names), "Grubu" (typed or picked, its
// button "..." the group editor) and "Özel Kodu" rows.
struct BilgiKontrolleri {
    TsDBEdit*& Aciklama;
    QToolButton*& AciklamaDugmesi;
    TsDBComboBox*& Grubu;
    QToolButton*& GrupDugmesi;
    TsDBEdit*& OzelKodu;
    // The controls on Izgara's tab, bound to ACIKLAMA, GRUBU and OZEL_KODU of
    // Kaynak, their three rows from the top of column Sutun.
    void kur(KartIzgarasi& Izgara, db::DataSource* Kaynak, const char* AciklamaDugmesiAdi, int Sutun) const;
};

// " KDV Durumu " on KDVDH: "Dahil" ("1") or "Hariç" ("0").
TsDBRadioGroup* kdvDurumu(QWidget* Ust, db::DataSource* Kaynak);

// The currency pane on its tab Sayfa, filling it.
TBelgeDovizPaneli* dovizSekmesi(QWidget* Sayfa, db::DataSource* Baslik, DovizPaneliIslemleri Is);
// The rate button's dialog: the document's rates (Kurlar) titled Baslik2,
// filled by Is.KurAktar; Is.Topla afterwards while the header is edited.
std::function<void()> kurPenceresi(db::DataSource* Baslik, db::DataSource* Kurlar, const char* Baslik2,
                                   const DovizPaneliIslemleri& Is);

// A row of the totals tab and its twin on the currency totals tab: one
// caption, a label and a field on each.
struct ToplamCifti {
    const char* Etiket;
    const char* DovizEtiketi;
    const char* Baslik;
    const char* Alan;
    const char* DovizAlani;
};
AltSayfaTanimi ikiliToplamlar(std::initializer_list<ToplamCifti> Satirlar);

// The form's members of the lower tabs.
struct AltSayfaYerleri {
    QWidget*& AltToplam;
    QWidget*& Doviz;
    QWidget*& KdvDetay;
    TZTRXDBGrid*& KdvGridi;
    QWidget*& Iskonto;
};
// The lower tabs of T on Sayfalar, into the form's members.
void altSayfalariKur(QTabWidget* Sayfalar, db::DataSource* Baslik, db::DataSource* Kdv, const AltSayfaTanimi& T,
                     const AltSayfaYerleri& Yerler);

} // namespace belgef
