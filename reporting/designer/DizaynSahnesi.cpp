/*
 * Builds a tree of Qt widgets over the tree of report objects and keeps the two in step. Loaded,
 * pasted and template-made objects all pass through ekle, which first hands the object to the
 * design, then builds its widgets with Kur, then lays out the page they lie on with
 * SayfaYerlestir. GeriYaz carries geometry the other way but moves no widget, so a changed band
 * height shifts the bands below it only at the next SayfaYerlestir. Widgets hold bare pointers to
 * their objects, which is why Sil detaches a widget before it removes the object.
 */
#include "reporting/designer/DizaynSahnesi.h"

#include "platform/report/BandReport.h"
#include "reporting/engine/DizaynPreviewU.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace rapor {

namespace {

// Rounds to the nearest pixel: 10 mm is 37.795 pixels and becomes 38. Layout and GeriYaz must
// share this rounding, since GeriYaz detects a change by comparing its results.
int px(double mm) { return int(std::lround(mm * PikselMm)); }

// Keeps at most four decimals and strips the padding: 12.5000 becomes 12.5 and 10.0000 becomes 10.
// The loop ends once the point itself is gone, so the zeros of 100 survive.
QString mmMetni(double v) {
    QString s = QString::number(v, 'f', 4);
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.')))) s.chop(1);
    return s;
}

TDsnOge::Tur turOf(const TRaporNesnesi& n) {
    const QString c = n.ClassName();
    if (c == QLatin1String("TQuickRep")) return TDsnOge::Sayfa;
    if (c == QLatin1String("TZReport")) return TDsnOge::MetinSayfa;
    if (c == QLatin1String("TQRBand") || c == QLatin1String("TQRSubDetail") || c == QLatin1String("TQRGroup") ||
        c == QLatin1String("TQRChildBand") || c == QLatin1String("TZRBand") || c == QLatin1String("TZRSubDetail"))
        return TDsnOge::Bant;
    if (c == QLatin1String("TMemo")) return TDsnOge::Betik;
    // The text bands share this prefix, so they have to be matched above; otherwise they would be
    // taken for text controls and never be stacked. A class no test knows ends up as a graphical
    // control.
    if (c.startsWith(QLatin1String("TZR"))) return TDsnOge::MetinKontrol;
    return TDsnOge::Kontrol;
}

// Climbs the object tree, starting with the object itself. Needed because bands of both page kinds
// have the same Tur, while their heights are in different units.
bool metinSayfasinda(const TRaporNesnesi& n) {
    for (const TRaporNesnesi* p = &n; p; p = p->Parent)
        if (p->ClassName() == QLatin1String("TZReport")) return true;
    return false;
}

} // namespace

// Uses the same font and pixel size as the text controls in paintEvent, so a caption's characters
// line up with the cells; change both together. The floor of 1 keeps the division in GeriYaz away
// from zero.
QSize KarakterHucresi() {
    QFont f(QStringLiteral("Courier New"));
    f.setPixelSize(13);
    const QFontMetrics m(f);
    return {std::max(1, m.horizontalAdvance(QLatin1Char('W'))), std::max(1, m.height())};
}

QSize SayfaBoyu(const TRaporNesnesi& s) {
    if (s.ClassName() == QLatin1String("TZReport")) {
        const QSize c = KarakterHucresi();
        return {s.GetInt(QStringLiteral("Width")) * c.width(), s.GetInt(QStringLiteral("Height")) * c.height()};
    }
    // A throwaway report takes on the page settings, so the paper size comes from the preview's
    // own page setup and is not worked out a second time here.
    report::PageReport r;
    TDizaynPreviewF::SayfaAyarla(r, s);
    const QSizeF mm = r.pageSizeMm();
    return {px(mm.width()), px(mm.height())};
}

// Returns a sort key, not a unique position: bands with equal keys keep their child order through
// the stable sort in SayfaYerlestir.
int BantSirasi(const TRaporNesnesi& b) {
    static const QStringList order{"rbTitle",       "rbPageHeader",  "rbColumnHeader", "rbGroupHeader",
                                   "rbDetail",      "rbSubDetail",   "rbGroupFooter",  "rbSummary",
                                   "rbPageFooter",  "zbtPageHeader", "zbtHeader",      "zbtColumnHeader",
                                   "zbtDetail",     "zbtFooter",     "zbtPageFooter"};
    const QString c = b.ClassName();
    if (c == QLatin1String("TQRSubDetail") || c == QLatin1String("TZRSubDetail")) return 5;
    if (c == QLatin1String("TQRGroup")) return 3;
    if (b.Get(QStringLiteral("BandType")) == QLatin1String("zbtSummary")) return 8; // a text page's footer
    const qsizetype i = order.indexOf(b.Get(QStringLiteral("BandType")));
    // A band type not in the list sorts level with rbDetail.
    if (i < 0) return 4;
    // Text page types start at index 9 and are spread two apart: zbtDetail at 12 gives (12 - 9) *
    // 2 = 6, and zbtFooter at 13 gives 8, the same key as zbtSummary above. Inserting a name
    // before them shifts the 9.
    return i >= 9 ? int(i - 9) * 2 : int(i);
}

// The object must not be null, as its class is read at once to fix the widget's kind. The widget
// does not own it.
TDsnOge::TDsnOge(TRaporNesnesi* n, QWidget* Parent) : QWidget(Parent), Nesne(n), tur_(turOf(*n)) {
    setObjectName(n->Name);
    setAttribute(Qt::WA_NoMousePropagation, false);
    if (tur_ == Betik) {
        // The explicit hide keeps Qt from showing the script along with its parent when the page
        // is shown.
        setGeometry(0, 0, 100, 17);
        hide();
    }
}

// Null when no page lies above, for instance once the widget has been detached from its parent.
TDsnOge* TDsnOge::SayfaOgesi() {
    for (QWidget* w = this; w; w = w->parentWidget())
        if (auto* o = qobject_cast<TDsnOge*>(w); o && o->Sayfami()) return o;
    return nullptr;
}

void TDsnOge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    switch (tur_) {
    case Sayfa:
    case MetinSayfa: {
        p.fillRect(rect(), Qt::white);
        p.setPen(QPen(Qt::lightGray, 1, Qt::DashLine));
        if (tur_ == Sayfa) {
            const QRect in(px(Nesne->GetDouble(QStringLiteral("Page.LeftMargin"))),
                           px(Nesne->GetDouble(QStringLiteral("Page.TopMargin"))),
                           width() - px(Nesne->GetDouble(QStringLiteral("Page.LeftMargin"))) -
                               px(Nesne->GetDouble(QStringLiteral("Page.RightMargin"))),
                           height() - px(Nesne->GetDouble(QStringLiteral("Page.TopMargin"))) -
                               px(Nesne->GetDouble(QStringLiteral("Page.BottomMargin"))));
            // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's
            // size, so it is shrunk by one to stay inside. The other frames here do the same.
            p.drawRect(in.adjusted(0, 0, -1, -1));
            if (Cetvel) {
                // a tick every millimetre along the top and left edges, longer each centimetre
                p.setPen(Qt::gray);
                // Each tick is rounded from its own millimetre value, so errors do not add up
                // along the ruler: 10 mm lands on 38, not on ten times a rounded 4.
                for (int mm = 0; mm * PikselMm < width(); ++mm) p.drawLine(px(mm), 0, px(mm), mm % 10 ? 3 : 8);
                for (int mm = 0; mm * PikselMm < height(); ++mm) p.drawLine(0, px(mm), mm % 10 ? 3 : 8, px(mm));
            }
        }
        p.setPen(Qt::darkGray);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        break;
    }
    case Bant: {
        report::ReportItem back;
        if (TDizaynPreviewF::BantArkaPlani(*Nesne, back)) {
            // The fill goes under the image, and a fill of 0 means none. The colour keeps its
            // alpha, so a translucent band lets the page show through.
            if (back.Fill) p.fillRect(rect(), QColor::fromRgba(back.Fill));
            if (!back.Image.isNull()) p.drawImage(rect(), back.Image);
        }
        p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
        p.drawLine(0, height() - 1, width(), height() - 1);
        QFont f = font();
        f.setPixelSize(9);
        p.setFont(f);
        p.setPen(Qt::lightGray);
        p.drawText(rect().adjusted(2, 0, -2, -1), Qt::AlignLeft | Qt::AlignBottom, Nesne->Name);
        break;
    }
    case Kontrol: {
        report::ReportItem it;
        if (TDizaynPreviewF::TasarimOgesi(*Nesne, it)) {
            // The item is moved to the origin and takes the widget's present size, not the
            // object's stored one, so a resize shows before GeriYaz has stored it. A width of 96
            // pixels gives 25.4 mm.
            it.Rect = QRectF(0, 0, width() / PikselMm, height() / PikselMm);
            if (!it.Clip.isEmpty()) it.Clip = it.Rect;
            QString text = it.Text;
            if (it.Kind == report::ItemKind::DataText) text = it.DataField.isEmpty() ? Nesne->Name : it.DataField;
            if (it.Kind == report::ItemKind::SysData) text = it.Text + QLatin1Char('(') + Nesne->Get(QStringLiteral("Data")) + QLatin1Char(')');
            if (it.Kind == report::ItemKind::Barcode && text.isEmpty())
                text = it.Symbology == 58 || it.Symbology == 71 ? Nesne->Name : QStringLiteral("123456789012");
            report::PageRecord rec;
            rec.sizeMm = it.Rect.size();
            rec.ops = report::ItemOps(it, text, QPointF(0, 0));
            report::PaintPage(p, rec, PikselMm, 1);
        }
        p.setPen(QPen(Qt::lightGray, 1, Qt::DotLine));
        // Without this the frame would be filled with whatever brush is current and could cover
        // the item just painted.
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        break;
    }
    case MetinKontrol: {
        QFont f(QStringLiteral("Courier New"));
        f.setPixelSize(13);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, Nesne->Get(QStringLiteral("Caption")));
        p.setPen(QPen(Qt::lightGray, 1, Qt::DotLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        break;
    }
    case Betik:
        break;
    }
}

// Graphical pages are measured in millimetres and text pages in cells. Bands are stacked from the
// top margin by adding up rounded pixel heights: a 10 mm margin puts the first band at 38, and if
// that band is 20 mm (76 pixels) the next one starts at 114.
void SayfaYerlestir(TDsnOge& s) {
    const QSize size = SayfaBoyu(*s.Nesne);
    s.resize(size);
    const bool text = s.tur() == TDsnOge::MetinSayfa;
    const QSize cell = KarakterHucresi();
    const int left = text ? s.Nesne->GetInt(QStringLiteral("Margins.Left")) * cell.width()
                          : px(s.Nesne->GetDouble(QStringLiteral("Page.LeftMargin")));
    const int right = text ? s.Nesne->GetInt(QStringLiteral("Margins.Right")) * cell.width()
                           : px(s.Nesne->GetDouble(QStringLiteral("Page.RightMargin")));
    int y = text ? s.Nesne->GetInt(QStringLiteral("Margins.Top")) * cell.height()
                 : px(s.Nesne->GetDouble(QStringLiteral("Page.TopMargin")));
    QList<TDsnOge*> bands;
    for (QObject* c : s.children())
        if (auto* b = qobject_cast<TDsnOge*>(c); b && b->tur() == TDsnOge::Bant) bands << b;
    std::stable_sort(bands.begin(), bands.end(),
                     [](TDsnOge* a, TDsnOge* b) { return BantSirasi(*a->Nesne) < BantSirasi(*b->Nesne); });
    for (TDsnOge* b : bands) {
        // Only the exact text False switches a band off. It then takes no height, so the bands
        // below close up, and its controls are not placed until it is on again.
        const bool on = b->Nesne->Get(QStringLiteral("Enabled")) != QLatin1String("False");
        b->setVisible(on);
        if (!on) continue;
        const int h = text ? b->Nesne->GetInt(QStringLiteral("Height")) * cell.height()
                           : px(b->Nesne->GetDouble(QStringLiteral("Height")));
        const double own = b->Nesne->GetDouble(QStringLiteral("Width")); // 0: across the page
        // A band's own width counts on graphical pages only; text bands always fill the space
        // between the margins. The floor of 1 pixel keeps an empty band from vanishing.
        b->setGeometry(left, y, !text && own > 0 ? std::max(1, px(own)) : size.width() - left - right, std::max(1, h));
        y += std::max(1, h);
        // Positions are relative to the band, so controls follow it when it moves. Only the band's
        // direct children are placed here.
        for (QObject* c : b->children()) {
            auto* k = qobject_cast<TDsnOge*>(c);
            if (!k) continue;
            const TRaporNesnesi& n = *k->Nesne;
            // A text control is always one cell high, whatever its object says, which is why
            // GeriYaz writes no Height for it.
            if (k->tur() == TDsnOge::MetinKontrol)
                k->setGeometry(n.GetInt(QStringLiteral("Left")) * cell.width(), n.GetInt(QStringLiteral("Top")) * cell.height(),
                               std::max(1, n.GetInt(QStringLiteral("Width"))) * cell.width(), cell.height());
            else
                k->setGeometry(px(n.GetDouble(QStringLiteral("Left"))), px(n.GetDouble(QStringLiteral("Top"))),
                               std::max(1, px(n.GetDouble(QStringLiteral("Width")))),
                               std::max(1, px(n.GetDouble(QStringLiteral("Height")))));
            k->setVisible(n.Get(QStringLiteral("Visible")) != QLatin1String("False"));
            k->update();
        }
        b->update();
    }
    s.update();
}

void GeriYaz(TDsnOge& o) {
    TRaporNesnesi& n = *o.Nesne;
    const QSize cell = KarakterHucresi();
    auto set = [&](const char* prop, int pixels, bool cells, int cellSize) {
        const QString p = QString::fromLatin1(prop);
        if (cells) {
            // Snaps to the nearest cell: with cells 8 pixels wide, a left edge at 19 is 2.375
            // cells and is stored as 2. The widget itself stays at 19 until the next layout.
            const int v = int(std::lround(double(pixels) / cellSize));
            if (n.GetInt(p) != v) n.Set(p, QString::number(v));
        } else if (px(n.GetDouble(p)) != pixels) {
            // Written only when the stored value would show at another pixel, so merely touching a
            // control does not wear down its exact measure: 10 mm shows as 38 pixels, and writing
            // that back would store 10.0542.
            n.Set(p, mmMetni(pixels / PikselMm));
        }
    };
    switch (o.tur()) {
    case TDsnOge::Kontrol:
        set("Left", o.x(), false, 1);
        set("Top", o.y(), false, 1);
        set("Width", o.width(), false, 1);
        set("Height", o.height(), false, 1);
        break;
    case TDsnOge::MetinKontrol:
        set("Left", o.x(), true, cell.width());
        set("Top", o.y(), true, cell.height());
        set("Width", o.width(), true, cell.width());
        break;
    // A band's place follows from the stacking and its width from the page or its own setting, so
    // the height is all that is taken from the stage.
    case TDsnOge::Bant:
        set("Height", o.height(), metinSayfasinda(n), cell.height());
        break;
    default:
        break;
    }
}

// ---- the streamer

bool TZrpAkisi::AdVar(const QString& Ad) const {
    if (AdKullaniliyor && AdKullaniliyor(Ad)) return true;
    for (const auto& n : tasarim_)
        if (n->Find(Ad)) return true;
    return false;
}

// Counts up from 1 and so fills gaps. The name is not reserved; it counts as taken only once an
// object that AdVar can find carries it.
QString TZrpAkisi::YeniAd(const QString& Onek) const {
    for (int i = 1;; ++i)
        if (!AdVar(Onek + QString::number(i))) return Onek + QString::number(i);
}

QByteArray TZrpAkisi::Save(const QList<QWidget*>& Controls) {
    std::vector<const TRaporNesnesi*> l;
    for (QWidget* w : Controls)
        if (auto* o = qobject_cast<TDsnOge*>(w)) {
            o->Nesne->Walk([](TRaporNesnesi&) {});
            l.push_back(o->Nesne);
        }
    return ZrpMetni(l);
}

// Creates parents before children so that the widget nesting copies the object nesting. Nothing is
// placed here; the caller has to run SayfaYerlestir afterwards.
TDsnOge* TZrpAkisi::Kur(TRaporNesnesi& n, QWidget* Parent) {
    auto* w = new TDsnOge(&n, Parent);
    for (const auto& c : n.Children()) Kur(*c, w);
    return w;
}

// Takes ownership of the object. With a design widget as parent it becomes a child of that
// widget's object; with any other parent, or none, it becomes a top-level object of the design.
TDsnOge* TZrpAkisi::ekle(std::unique_ptr<TRaporNesnesi> n, QWidget* Parent, bool FreshNames) {
    if (FreshNames)
        n->Walk([&](TRaporNesnesi& o) {
            if (!o.Name.isEmpty() && AdVar(o.Name)) {
                QString prefix = o.Name;
                while (!prefix.isEmpty() && prefix.back().isDigit()) prefix.chop(1);
                // Numbering restarts from the bare prefix, so a taken Label12 looks for a free
                // name from Label1 on. A name made of digits alone leaves no prefix and falls back
                // to the class name without its first letter.
                o.Name = YeniAd(prefix.isEmpty() ? o.ClassName().mid(1) : prefix);
            }
        });
    TRaporNesnesi* placed = nullptr;
    auto* parentOge = qobject_cast<TDsnOge*>(Parent);
    if (parentOge) placed = &parentOge->Nesne->Add(std::move(n));
    else {
        tasarim_.push_back(std::move(n));
        placed = tasarim_.back().get();
    }
    // Widgets are built from the object at its final owner, since the local pointer is empty after
    // the move.
    TDsnOge* w = Kur(*placed, Parent);
    if (TDsnOge* page = w->SayfaOgesi()) SayfaYerlestir(*page);
    return w;
}

QList<QWidget*> TZrpAkisi::Load(const QByteArray& Data, QWidget* Parent, bool FreshNames) {
    Nesneler read = ZrpOku(Data, QStringLiteral("Pano")); // throws before anything changed
    QList<QWidget*> out;
    for (auto& n : read) out << ekle(std::move(n), Parent, FreshNames);
    return out;
}

// Returns null and changes nothing when the template is not a design widget or when a control
// finds no visible band to land on.
QWidget* TZrpAkisi::CreateFrom(QWidget* Template, QWidget* Parent) {
    auto* t = qobject_cast<TDsnOge*>(Template);
    if (!t) return nullptr;
    // a band goes onto the page of the band it was laid into
    if (auto* p = qobject_cast<TDsnOge*>(Parent); t->tur() == TDsnOge::Bant && p && !p->Sayfami()) Parent = p->SayfaOgesi();
    // a control laid on a page lands on its first band
    if (auto* p = qobject_cast<TDsnOge*>(Parent); t->tur() != TDsnOge::Bant && p && p->Sayfami()) {
        TDsnOge* first = nullptr;
        // First means first in child order, not topmost on the page. Since isVisible also requires
        // every ancestor to be shown, no band qualifies while the page itself is hidden.
        for (QObject* c : p->children())
            if (auto* b = qobject_cast<TDsnOge*>(c); b && b->tur() == TDsnOge::Bant && b->isVisible()) {
                first = b;
                break;
            }
        if (!first) return nullptr;
        Parent = first;
    }
    std::unique_ptr<TRaporNesnesi> n = t->Nesne->Kopya();
    // a data text keeps its character index in its tag
    n->Set(QStringLiteral("Tag"), QStringLiteral("0"));
    // The new name comes from the class, not from the template's name: a TQRLabel becomes QRLabel1
    // if that is free.
    n->Name = YeniAd(n->ClassName().mid(1));
    return ekle(std::move(n), Parent, false);
}

void TZrpAkisi::Sil(TDsnOge& o) {
    TRaporNesnesi* n = o.Nesne;
    // Must be looked up before the widget is detached, because the search climbs the widget's
    // parents. A page being deleted leaves nothing to lay out again.
    TDsnOge* page = o.Sayfami() ? nullptr : o.SayfaOgesi();
    o.hide();
    // Leaving the parent takes the widget out of the page's children, so the layout at the end
    // does not reach for an object already removed. Deletion waits for the event loop, as the call
    // may come from one of the widget's own events; until then its Nesne must not be used.
    o.setParent(nullptr);
    o.deleteLater();
    if (n->Parent) {
        n->Parent->Remove(n);
    } else {
        // An object without a parent is held by the design list itself, and erasing its entry
        // destroys it with everything below it.
        for (auto it = tasarim_.begin(); it != tasarim_.end(); ++it)
            if (it->get() == n) {
                tasarim_.erase(it);
                break;
            }
    }
    // Closes the gap that a removed band leaves in the stack.
    if (page) SayfaYerlestir(*page);
}

} // namespace rapor
