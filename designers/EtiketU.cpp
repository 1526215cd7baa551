/*
 * Holds a label sheet design and converts it to and from the engine's records, where the page
 * comes first and the items follow. Reading goes through Coz, writing and preview both through
 * Kayitlar, so both get the items fitted into the label. OnizlemeKur then sets up the report form
 * and fills the caller's data with blank rows.
 */
#include "designers/EtiketU.h"

#include "designers/Olcu.h"
#include "platform/report/BandReport.h"
#include "reporting/engine/prn_etiketU.h"

#include <algorithm>
#include <cmath>

namespace tasarim {

int TEtiketSayfasi::EtiketGenisligi() const {
    // Keeps the division valid for zero columns. Example: width 2100, margins 70 each, gaps 30 and
    // three columns give 1900 / 3 = 633, the remainder dropped.
    const int c = std::max(1, SutunSayisi);
    return (Genislik - SolBosluk - SagBosluk - (c - 1) * EYatayAralik) / c;
}

bool TEtiketSayfasi::Gecerli() const {
    // The column count needs its own test, because EtiketGenisligi treats 0 as 1.
    return SutunSayisi >= 1 && EtiketSayi >= 0 && EYatayAralik >= 0 && EDikeyAralik >= 0 && EYukseklik >= 0 &&
           SolBosluk >= 0 && SagBosluk >= 0 && UstBosluk >= 0 && AltBosluk >= 0 && EtiketGenisligi() > 0;
}

TEtiketSayfasi TEtiketSayfasi::Varsayilan() {
    TEtiketSayfasi s;
    s.SolBosluk = s.SagBosluk = int(std::lround(7 * F));
    s.UstBosluk = s.AltBosluk = int(std::lround(15 * F));
    s.EYatayAralik = int(std::lround(3 * F));
    s.EDikeyAralik = 0;
    s.EYukseklik = int(std::lround(38 * F));
    s.SutunSayisi = 3;
    s.EtiketSayi = 21;
    return s;
}

dizayn::TRaporKaydi TEtiketSayfasi::Kayit() const {
    dizayn::TRaporKaydi k;
    k.Genislik = Genislik;
    k.Yukseklik = Yukseklik;
    k.Sol = SolBosluk;
    k.Sag = SagBosluk;
    k.Ust = UstBosluk;
    k.Alt = AltBosluk;
    k.EYatayAralik = EYatayAralik;
    k.EDikeyAralik = EDikeyAralik;
    k.EYukseklik = EYukseklik;
    k.SutunSayisi = SutunSayisi;
    k.EtiketSayi = EtiketSayi;
    k.CizgiRengi = CizgiRengi;
    k.CizgiGenisligi = CizgiGenisligi;
    k.InfoGroup = Dataset;
    k.WWrap = NakliYekun;
    return k;
}

TEtiketSayfasi TEtiketSayfasi::Coz(const dizayn::TRaporKaydi& k) {
    TEtiketSayfasi s;
    s.Genislik = k.Genislik;
    s.Yukseklik = k.Yukseklik;
    s.SolBosluk = k.Sol;
    s.SagBosluk = k.Sag;
    s.UstBosluk = k.Ust;
    s.AltBosluk = k.Alt;
    s.EYatayAralik = k.EYatayAralik;
    s.EDikeyAralik = k.EDikeyAralik;
    s.EYukseklik = k.EYukseklik;
    s.SutunSayisi = k.SutunSayisi;
    s.EtiketSayi = k.EtiketSayi;
    s.CizgiRengi = k.CizgiRengi;
    s.CizgiGenisligi = k.CizgiGenisligi;
    s.Dataset = k.InfoGroup;
    s.NakliYekun = k.WWrap;
    return s;
}

void EtiketeSigdir(dizayn::TRaporKaydi& o, int w, int h) {
    o.Genislik = std::max(o.Genislik, EnAzOgeGenisligi);
    // The inner max keeps the upper limit from falling below 0, which std::clamp does not allow.
    // An item wider than the label lands at 0; a label without width leaves Sol alone.
    if (w > 0) o.Sol = std::clamp(o.Sol, 0, std::max(0, w - o.Genislik));
    if (h > 0) o.Ust = std::clamp(o.Ust, 0, std::max(0, h - o.Yukseklik));
}

QList<dizayn::TRaporKaydi> TEtiketTasarimi::Kayitlar() const {
    QList<dizayn::TRaporKaydi> l{Sayfa.Kayit()};
    // Works on a copy, so fitting does not alter the design itself.
    for (dizayn::TRaporKaydi o : Ogeler) {
        EtiketeSigdir(o, Sayfa.EtiketGenisligi(), Sayfa.EYukseklik);
        o.Sahip = 0;
        l << o;
    }
    return l;
}

TEtiketTasarimi EtiketTasarimiOku(const QString& Dosya) {
    const QList<dizayn::TRaporKaydi> l = dizayn::EtiketDosyasiOku(Dosya);
    TEtiketTasarimi t;
    t.Sayfa = TEtiketSayfasi::Coz(l.first());
    t.Ogeler = l.mid(1);
    return t;
}

void EtiketTasarimiYaz(const QString& Dosya, const TEtiketTasarimi& t) { dizayn::EtiketDosyasiYaz(Dosya, t.Kayitlar()); }

void OnizlemeKur(const TEtiketTasarimi& t, rapor::Tprn_etiketF& s, report::RowsData& Veri, bool AralikYuvarla) {
    QList<dizayn::TRaporKaydi> l = t.Kayitlar();
    // Starts at 1 because record 0 is the page.
    for (qsizetype i = 1; i < l.size(); ++i) l[i].Tag = 1;  // the caption as it stands on the label
    s.Kur(l, true);
    if (AralikYuvarla) s.QuickRep1.ColumnSpacing = std::round(s.QuickRep1.ColumnSpacing);
    s.EtiketBaslangic = 1;
    report::ReportItem f;
    f.Name = QStringLiteral("QRLabel3");
    f.Kind = report::ItemKind::Label;
    f.Text = Filigran;
    f.Font = QStringLiteral("Arial");
    f.PointSize = 20;
    f.Bold = true;
    f.Color = 0xffc0c0c0;  // silver
    f.Alignment = Qt::AlignCenter;
    // Dividing by Faktor brings the label width to the scale of the band, whose height is used as
    // it is.
    f.Rect = QRectF(0, 0, t.Sayfa.EtiketGenisligi() / s.Faktor, s.DetailBand1->Height);
    s.DetailBand1->Items.push_back(f);  // last: in front of the label's items
    Veri.Fields = {QStringLiteral("DEFAULT")};
    Veri.Rows.clear();
    // One blank row per label, so the preview needs no real data.
    for (int i = 0; i < std::max(0, t.Sayfa.EtiketSayi); ++i) Veri.Rows << QStringList{QString()};
}

} // namespace tasarim
