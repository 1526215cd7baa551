/*
 * Turns a design record into report items: OgeBicimle fills the box and text look of one item, and
 * CerceveEkle appends a line shape for each frame side the record asks for. Both divide pixels by
 * f to get millimetres, so f must not be zero.
 */
#include "reporting/engine/KayitOgesi.h"

namespace dizayn {

namespace {
constexpr quint32 kSiyah = 0xff000000;
quint32 argb(quint32 Deger) { return Renk(Deger).rgba(); }
} // namespace

void OgeBicimle(report::ReportItem& it, const TRaporKaydi& k, bool zemin, double f, bool metin) {
    // At 4 pixels per millimetre a left of 40 becomes 10 mm; a negative width or height counts as
    // 0.
    it.Rect = QRectF(k.Sol / f, k.Ust / f, qMax(0, k.Genislik) / f, qMax(0, k.Yukseklik) / f);
    if (!metin) return;
    it.Font = k.FontAdi.isEmpty() ? QStringLiteral("Sans Serif") : k.FontAdi;
    it.PointSize = k.FontBoyut > 0 ? k.FontBoyut : 8;
    // FontStili is a set of bits, so 5 is bold and underlined.
    it.Bold = k.FontStili & 1;
    it.Italic = k.FontStili & 2;
    it.Underline = k.FontStili & 4;
    it.Color = zemin ? argb(k.FontRengi) : kSiyah;
    const quint32 fill = zemin ? argb(k.Renk) : 0;
    it.Fill = fill == 0xffffffff ? 0 : fill;  // white: no fill
    const int h = k.Hizalama == 1 ? Qt::AlignRight : k.Hizalama == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    it.Alignment = h | Qt::AlignTop;
    it.WordWrap = k.WWrap;
}

void CerceveEkle(std::deque<report::ReportItem>& into, QRectF r, const TRaporKaydi& k, bool zemin, double f) {
    // A line is at least one pixel thick: a width of 0 at 4 pixels per millimetre gives 0.25 mm.
    const double pen = qMax(1, k.CizgiGenisligi) / f;
    const quint32 col = zemin ? argb(k.CizgiRengi) : kSiyah;
    auto line = [&](report::ShapeKind kind, QRectF at) {
        report::ReportItem l;
        l.Kind = report::ItemKind::Shape;
        l.Shape = kind;
        l.Rect = at;
        l.PenMm = pen;
        l.Color = col;
        into.push_back(l);
    };
    using report::ShapeKind;
    if (k.Cizgiler[SolCizgi]) line(ShapeKind::VertLine, QRectF(r.left(), r.top(), 0, r.height()));
    if (k.Cizgiler[SagCizgi]) line(ShapeKind::VertLine, QRectF(r.right(), r.top(), 0, r.height()));
    if (k.Cizgiler[UstCizgi]) line(ShapeKind::HorLine, QRectF(r.left(), r.top(), r.width(), 0));
    if (k.Cizgiler[AltCizgi]) line(ShapeKind::HorLine, QRectF(r.left(), r.bottom(), r.width(), 0));
}

} // namespace dizayn
