/*
 * Builds the movement-type choice and the grid columns of the document list forms. Its two
 * functions are separate steps on one form, and each leaves what it set up in the form's currency
 * lists, DovizKontrolleri and DovizGridleri.
 */
#include "documents/forms/BelgeFormListesi.h"

#include "reporting/frame/ListeFormu.h"
#include "ui/controls/ZtColor.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QVBoxLayout>

namespace belgef {

TRadyoGrubu* hareketTuru(TListeFormF& Form) {
    const auto U = [](const char* s) { return QString::fromUtf8(s); };
    TRadyoGrubu* r = Form.Radyo(Form.Panel1, "RadioKPBDVZ", " Hareketin Türü ",
                                {U("Tüm Hareketler"), U("KPB Hareketleri"), U("Döviz Hareketleri")}, 0);
    // Index 1 makes the group the second item of the panel; with a layout other than a QVBoxLayout
    // this step is skipped.
    if (auto* l = qobject_cast<QVBoxLayout*>(Form.Panel1->layout())) l->insertWidget(1, r);
    Form.DovizKontrolleri << r;
    return r;
}

void belgeListesi(TListeFormF& Form, db::DataSource& Kaynak, const ListeKolonlari& Kolonlar,
                  std::function<QColor(const TZtGridRow&)> Renk) {
    // the title colour of the money columns (red 128, green 128, blue 0)
    constexpr ztcolor::TColor kOlive = static_cast<ztcolor::TColor>(0x008080);
    const QList<ListeKolonu> kayit{{"KAYDEDEN", "Kaydeden"}, {"DUZENLEYEN", "Düzenleyen"}, {"ONAY_KODU", "Onay Kodu"}};
    const QList<ListeKolonu> cari{
        {"CARIKODU", "Cari Kodu"}, {"UNVANI", "Ticari Ünvanı"}, {"ADISOYADI", "Yetkilisi"}, {"IL1", "İli"}, {"ILCE1", "İlçesi"}};
    const QList<ListeKolonu> toplam{{"TOPLAM_GENEL", "Genel Toplam"},    {"ACIKLAMA", "Açıklama"},
                                    {"TOPLAM_KDV", "KDV Tutarı"},       {"TOPLAM_ARA", "KDV siz Toplam"},
                                    {"TOPLAM_DOVIZ", "Döviz Tutarı"},   {"DVZ_TOPKDV", "Dvz.Kdv Tutarı"},
                                    {"DVZ_TOPARA", "Dvz.Kdvsiz.Tut."}, {"DVZBRM", "Simge"},
                                    {"DVZKUL2", "Dvz.Kul."},            {"KPBDVZ2", "İşlem"}};
    const QList<ListeKolonu> grup{
        {"GRUBU", "Grubu"}, {"VERGI_DAIRE", "Vergi Daire"}, {"VERGI_NO", "Vergi No"}, {"OZEL_KODU", "Özel Kodu"}};
    TZTRXDBGrid* g = Form.ZTRXDBGrid1;
    g->SetDataSource(&Kaynak);
    // The order of this sum is the column order, and an empty part adds nothing: with one column
    // in Yan and two in Belge, the account starts at column 5 and the totals at column 12.
    TListeFormF::Kolonlar(g, kayit + Kolonlar.Yan + cari + Kolonlar.Belge + toplam + Kolonlar.Odeme + grup + Kolonlar.Ek);
    // These names repeat the currency fields of toplam, so a field renamed there must be renamed
    // here too.
    for (const char* d : {"TOPLAM_DOVIZ", "DVZ_TOPKDV", "DVZ_TOPARA", "DVZBRM", "DVZKUL2", "KPBDVZ2"})
        g->FieldStyle(QLatin1String(d)).TitleFontColor = kOlive;
    TListeFormF::SatirRenklendir(g, std::move(Renk));
    // Assigned, not appended: grids listed earlier are dropped.
    Form.DovizGridleri = {g};
}

} // namespace belgef
