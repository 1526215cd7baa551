/*
 * Builds the blocks that document cards share: captioned rows, the information fields, the VAT
 * choice, the currency tab, the rate window and the lower tabs. Bound controls take their values
 * from the data source passed in. KartIzgarasi carries the current row from call to call, so the
 * order of the calls is the order on the page.
 */
#include "documents/forms/BelgeKartDuzeni.h"

#include "core/general/ZtGenel.h"
#include "documents/forms/K_FatKurGosU.h"
#include "platform/db/DataSource.h"
#include "ui/controls/ZtDBControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace belgef {

namespace {
QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
QToolButton* dugme(QWidget* Ust, const char* Ad, const char* Metin, const char* Ipucu) {
    auto* b = adli(new QToolButton(Ust), Ad);
    b->setText(QString::fromLatin1(Metin));
    b->setToolTip(T(Ipucu));
    return b;
}
} // namespace

// The layout is installed on the page at once, so the page must not have another layout already.
KartIzgarasi::KartIzgarasi(QWidget* Sayfa) : Sayfa(Sayfa), Izgara(new QGridLayout(Sayfa)) {}

// A row takes up to three columns from Sutun on: with 3, the caption is in 3, the control in 4 and
// Yan, if given, in 5. Satir then moves on even when Yan is null.
void KartIzgarasi::ekle(const char* Baslik, QWidget* Kontrol, QWidget* Yan, int Sutun) {
    Izgara->addWidget(new QLabel(T(Baslik), Sayfa), Satir, Sutun);
    Izgara->addWidget(Kontrol, Satir, Sutun + 1);
    if (Yan) Izgara->addWidget(Yan, Satir, Sutun + 2);
    ++Satir;
}

void BilgiKontrolleri::kur(KartIzgarasi& Izgara, db::DataSource* Kaynak, const char* AciklamaDugmesiAdi,
                           int Sutun) const {
    QWidget* p = Izgara.Sayfa;
    Aciklama = bagli(new TsDBEdit(p), "DBEditACIKLAMA", Kaynak, "ACIKLAMA");
    AciklamaDugmesi = dugme(p, AciklamaDugmesiAdi, "A", "Stok isimlerinden açıklama düzenle.");
    Grubu = bagli(new TsDBComboBox(p), "DBComboGRUBU", Kaynak, "GRUBU");
    Grubu->setEditable(true);
    GrupDugmesi = dugme(p, "SpeedButton6", "...", "Grup kaydı yap");
    OzelKodu = bagli(new TsDBEdit(p), "DBEditOZEL_KODU", Kaynak, "OZEL_KODU");
    // Starts again at the top row, so this block can stand beside rows already placed under
    // another Sutun; with the same Sutun it would land on them.
    Izgara.Satir = 0;
    Izgara.satir("Açıklama", Aciklama, AciklamaDugmesi, Sutun);
    Izgara.satir("Grubu", Grubu, GrupDugmesi, Sutun);
    Izgara.satir("Özel Kodu", OzelKodu, nullptr, Sutun);
}

TsDBRadioGroup* kdvDurumu(QWidget* Ust, db::DataSource* Kaynak) {
    auto* r = bagli(new TsDBRadioGroup(Ust), "DBRadioGroup1", Kaynak, "KDVDH");
    r->setTitle(T(" KDV Durumu "));
    r->SetItems({T("Dahil"), T("Hariç")});
    // Paired with the items by position: "Dahil" stores "1" and "Hariç" stores "0", so both lists
    // must be reordered together.
    r->Values = {QStringLiteral("1"), QStringLiteral("0")};
    return r;
}

TBelgeDovizPaneli* dovizSekmesi(QWidget* Sayfa, db::DataSource* Baslik, DovizPaneliIslemleri Is) {
    auto* p = new TBelgeDovizPaneli(Sayfa, Baslik, std::move(Is));
    auto* l = new QVBoxLayout(Sayfa);
    l->setContentsMargins(2, 2, 2, 2);
    l->addWidget(p);
    return p;
}

// Returns an action to be run later. The two callbacks are copied out of Is, which need not live
// on, but the sources and the Baslik2 text are held as pointers and must outlast the action.
// Is.Topla is called without a test, so it must be set.
std::function<void()> kurPenceresi(db::DataSource* Baslik, db::DataSource* Kurlar, const char* Baslik2,
                                   const DovizPaneliIslemleri& Is) {
    return [Baslik, Kurlar, Baslik2, kur = Is.KurAktar, topla = Is.Topla] {
        BelgeKurlariGoster(*Baslik, *Kurlar, kur, Baslik2, [Baslik, topla] {
            // The data set is asked for when the callback runs, not when it is made, and totals
            // are recalculated only while that header is being edited.
            db::DataSet* h = Baslik->dataSet();
            if (h && h->active() && h->editing()) topla();
        });
    };
}

AltSayfaTanimi ikiliToplamlar(std::initializer_list<ToplamCifti> Satirlar) {
    AltSayfaTanimi t;
    // Each pair feeds both lists under the same caption, so the local and currency tabs keep the
    // same rows in the same order.
    for (const ToplamCifti& s : Satirlar) {
        t.AltToplam.append({s.Etiket, s.Baslik, s.Alan});
        t.Doviz.append({s.DovizEtiketi, s.Baslik, s.DovizAlani});
    }
    return t;
}

void altSayfalariKur(QTabWidget* Sayfalar, db::DataSource* Baslik, db::DataSource* Kdv, const AltSayfaTanimi& T,
                     const AltSayfaYerleri& Yerler) {
    // The four arguments select the overload that builds the tabs and returns them, so this is not
    // a call to itself. T is the tab description here and hides the translating function of that
    // name.
    const AltSayfalar a = altSayfalariKur(Sayfalar, Baslik, Kdv, T);
    Yerler.AltToplam = a.AltToplam;
    Yerler.Doviz = a.Doviz;
    Yerler.KdvDetay = a.KdvDetay;
    Yerler.KdvGridi = a.KdvGridi;
    Yerler.Iskonto = a.Iskonto;
}

} // namespace belgef
