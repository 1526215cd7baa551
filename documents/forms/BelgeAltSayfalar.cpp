/*
 * Builds the four lower tabs of a document form from one description and hands back pointers to
 * them. Totals pages show fields of the header source, while the VAT grid lists rows from its own
 * source. The tab widget owns the pages, so the returned pointers are valid only as long as it
 * lives.
 */
#include "documents/forms/BelgeAltSayfalar.h"

#include "core/general/ZtGenel.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace belgef {

namespace {
// Before the general module exists, the Turkish text itself is used. Literals are read as UTF-8 to
// keep letters such as "ö" and "İ".
QString ceviri(const char* Metin) {
    const QString t = QString::fromUtf8(Metin);
    return ZtGenel1 ? ZtGenel1->_(t) : t;
}
} // namespace

AltSayfalar altSayfalariKur(QTabWidget* Sayfalar, db::DataSource* Baslik, db::DataSource* Kdv, const AltSayfaTanimi& T) {
    AltSayfalar a;
    a.AltToplam = toplamPaneli(Sayfalar, "TabAltToplam", Baslik, T.AltToplam);
    Sayfalar->addTab(a.AltToplam, ceviri("Alt Toplamlar"));
    a.Doviz = toplamPaneli(Sayfalar, "TabDOVIZ", Baslik, T.Doviz);
    Sayfalar->addTab(a.Doviz, ceviri("Döviz Alt Toplam"));
    a.KdvDetay = adli(new QWidget, "TabKDVDetay");
    // These two columns lead in every kind; the kind's own are appended after them, so
    // T.KdvKolonlari must not repeat them.
    QList<std::pair<QString, QString>> kolonlar{{QStringLiteral("KDV_ORANI"), QStringLiteral("KDV Oranı")},
                                                {QStringLiteral("KDV_MATRAHI"), QStringLiteral("KDV Matrahı")}};
    kolonlar += T.KdvKolonlari;
    a.KdvGridi = satirGridi(a.KdvDetay, Kdv, kolonlar);
    a.KdvGridi->setObjectName(QStringLiteral("ZTRXDBGrid2"));
    a.KdvGridi->SetReadOnly(true);
    (new QVBoxLayout(a.KdvDetay))->addWidget(a.KdvGridi);
    Sayfalar->addTab(a.KdvDetay, ceviri("KDV Detayları"));
    QList<ToplamSatiri> iskonto{{"LabelIskST", "Kdv Öncesi İskonto Toplamları", "TOPLAM_ISK_ST"},
                                {"LabelIskAlt", "Kdv Sonrası İskonto Toplamları", "TOPLAM_IS_ALT"},
                                {"LabelIskTop", "Toplam İskonto Tutarı", "TOPLAM_ISKONTO"}};
    // The rate row comes last, giving four rows instead of three. A kind without it must leave the
    // flag off, so that TOPLAM_ISKYUZDESI is not asked of its header.
    if (T.IskontoYuzdesi)
        iskonto.append({"LabelIskYuzde", "Toplam İskonto Oranı (Kdv Öncesi) : %", "TOPLAM_ISKYUZDESI"});
    a.Iskonto = toplamPaneli(Sayfalar, "TabIskonto", Baslik, iskonto);
    Sayfalar->addTab(a.Iskonto, ceviri("İskontolar"));
    return a;
}

} // namespace belgef
