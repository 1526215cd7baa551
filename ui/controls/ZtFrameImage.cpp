/*
 * Composes a label's pixmap from a background and a list of picture and text items. Loading,
 * resizing and activation all lead to RefreshImage, which gives text items a placeholder picture
 * of their measured size and then calls GetBitmap. That method positions the items, hides
 * overlapping ones and paints the rest, writing Left, Top and Visible back into the shared items
 * as it goes.
 */
#include "ui/controls/ZtFrameImage.h"

#include "core/general/ZtGenel.h"

#include <QPainter>
#include <cmath>

namespace {

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int roundEven(double v) { return int(std::nearbyint(v)); }

enum class H { Left, Centre, Right };
enum class V { Top, Middle, Bottom };

bool place(TZtImageAlign a, H& h, V& v) {
    switch (a) {
    case aiaSolAsagi: h = H::Left, v = V::Bottom; return true;
    case aiaSolOrta: h = H::Left, v = V::Middle; return true;
    case aiaSolYukari: h = H::Left, v = V::Top; return true;
    case aiaOrta: h = H::Centre, v = V::Middle; return true;
    case aiaOrtaYukari: h = H::Centre, v = V::Top; return true;
    case aiaOrtaAsagi: h = H::Centre, v = V::Bottom; return true;
    case aiaSagAsagi: h = H::Right, v = V::Bottom; return true;
    case aiaSagOrta: h = H::Right, v = V::Middle; return true;
    case aiaSagYukari: h = H::Right, v = V::Top; return true;
    // h and v stay unset here, so the caller may use them only after true; a custom item keeps its
    // own Left and Top.
    case aiaCustom: return false;
    }
    return false;
}

bool hasText(const TPictureItem& it) { return !it.Text().trimmed().isEmpty(); }

} // namespace

QString ImageAlignName(TZtImageAlign a) {
    // Indexed by TZtImageAlign, so the order must match the enum.
    static const char* const names[] = {"Sol Aşağı",   "Sol Orta",   "Sol Yukarı", "Orta",       "Orta Yukarı",
                                        "Orta Aşağı", "Sağ Aşağı", "Sağ Orta",  "Sağ Yukarı", "Custom"};
    return QString::fromUtf8(names[a]);
}

// ---- item ----

QString TPictureItem::Text() const { return VarsayilanGenelCmp ? VarsayilanGenelCmp->_(FText) : FText; }

QSize TPictureItem::MeasuredSize() const {
    if (!hasText(*this)) return Picture.size();
    QSize s = QFontMetrics(Font).size(Qt::TextSingleLine, Text());
    // The shadow widens the box: a 40x12 text with Distance 2 measures 42x14.
    if (Shadow.Active) s += QSize(Shadow.Distance, Shadow.Distance);
    return s;
}

QString TPictureItem::Size() const {
    const QSize s = MeasuredSize();
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

QString TPictureItem::DisplayName() const {
    // An item named "logo" with centre alignment and a text reads "Orta - (logo)  - (Text)".
    QString r = Name.trimmed().isEmpty() ? ImageAlignName(Align)
                                         : QStringLiteral("%1 - (%2)").arg(ImageAlignName(Align), Name);
    if (!FText.trimmed().isEmpty()) r += QStringLiteral("  - (Text)");
    return r;
}

// ---- collection ----

TPictureItem& TPictureItems::Add() {
    // Items are held by pointer, so the returned reference stays valid while the list grows, until
    // the item is removed by Clear or Assign.
    items_ << std::make_shared<TPictureItem>();
    return *items_.last();
}

TPictureItem& TPictureItems::Insert(int Index) {
    auto it = std::make_shared<TPictureItem>();
    // An index out of range is clamped: -1 inserts at the front, 99 in a list of three appends.
    items_.insert(qBound(0, Index, int(items_.size())), it);
    return *it;
}

TPictureItem* TPictureItems::FindItem(const QString& AName) const {
    TPictureItem* hit = nullptr;
    for (const auto& it : items_)
        if (it->Name == AName) hit = it.get();
    return hit;
}

void TPictureItems::Assign(const TPictureItems& Other) {
    items_.clear();
    // Copies each item, so changes to one collection do not show in the other.
    for (const auto& it : Other.items_) items_ << std::make_shared<TPictureItem>(*it);
}

// ---- frame image ----

TZtFrameImage::TZtFrameImage(QWidget* parent) : QLabel(parent) {}

void TZtFrameImage::SetZt_Active(bool Value) {
    FAktif = Value;
    RefreshImage();
}

void TZtFrameImage::Loaded() {
    CompLoaded = true;
    RefreshImage();
}

void TZtFrameImage::showEvent(QShowEvent* e) {
    QLabel::showEvent(e);
    // Later shows do not compose again; resizes before this point are ignored by RefreshImage.
    if (!CompLoaded) Loaded();
}

void TZtFrameImage::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    RefreshImage();
}

void TZtFrameImage::RefreshImage() {
    if (!CompLoaded || !FAktif) return;
    // a text item is laid out like a picture of its measured size
    for (int i = 0; i < Zt_Pictures.Count(); ++i) {
        TPictureItem& it = Zt_Pictures[i];
        if (!hasText(it)) continue;
        // Replaces any picture the item held. GetBitmap takes sizes from Picture alone, so this
        // has to come before it.
        it.Picture = QImage(it.MeasuredSize(), QImage::Format_ARGB32);
        it.Picture.fill(Qt::transparent);
    }
    setPixmap(QPixmap::fromImage(GetBitmap(width(), height())));
}

QImage TZtFrameImage::GetBitmap(int AWidth, int AHeight) {
    QImage bmp(qMax(AWidth, 0), qMax(AHeight, 0), QImage::Format_ARGB32);
    bmp.fill(Qt::transparent);
    QPainter p(&bmp);
    if (!Zt_Background.isNull()) p.drawImage(QRect(0, 0, AWidth, AHeight), Zt_Background);
    const int n = Zt_Pictures.Count();
    for (int i = 0; i < n; ++i) {
        TPictureItem& it = Zt_Pictures[i];
        const int w = it.Picture.width(), h = it.Picture.height();
        H hz;
        V vt;
        if (place(it.Align, hz, vt)) {
            // In a frame 200 wide, a picture 50 wide lands at 100 - 25 = 75 when centred, and at
            // 200 - 50 - 10 = 140 when right-aligned with a margin of 10. Margins do not shift
            // centred items.
            it.Left = hz == H::Left ? it.Margin.left() : hz == H::Centre ? roundEven(AWidth / 2.0 - w / 2.0)
                                                                         : AWidth - w - it.Margin.right();
            it.Top = vt == V::Top ? it.Margin.top() : vt == V::Middle ? roundEven(AHeight / 2.0 - h / 2.0)
                                                                     : AHeight - h - it.Margin.bottom();
        }
        // Reset on every composition, so a value set from outside does not last.
        it.Visible = true;
    }
    // of two overlapping items (touching edges count) the earlier stays
    for (int i = n - 1; i >= 0; --i) {
        // Runs from the last item to the first against those still visible. If item 1 overlaps
        // both 0 and 2, item 2 is hidden by 1 first, then 1 by 0, and only 0 remains.
        TPictureItem& a = Zt_Pictures[i];
        for (int j = n - 1; j >= 0; --j) {
            if (j == i) continue;
            const TPictureItem& b = Zt_Pictures[j];
            if (!b.Visible) continue;
            const bool x = a.Left <= b.Left + b.Picture.width() && b.Left <= a.Left + a.Picture.width();
            const bool y = a.Top <= b.Top + b.Picture.height() && b.Top <= a.Top + a.Picture.height();
            if (x && y) {
                a.Visible = false;
                break;
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        const TPictureItem& it = Zt_Pictures[i];
        if (!it.Visible) continue;
        const QRect r(it.Left, it.Top, it.Picture.width(), it.Picture.height());
        if (hasText(it)) {
            p.setFont(it.Font);
            // Takes the shadow's share off the measured box again: 42x14 gives a 40x12 face, and
            // the shadow shifted by 2 ends exactly at the box edge. The shadow is drawn first so
            // the face lies over it.
            const QRect face = it.Shadow.Active ? r.adjusted(0, 0, -it.Shadow.Distance, -it.Shadow.Distance) : r;
            if (it.Shadow.Active) {
                p.setPen(it.Shadow.Color);
                p.drawText(face.translated(it.Shadow.Distance, it.Shadow.Distance), Qt::AlignLeft | Qt::AlignTop,
                           it.Text());
            }
            p.setPen(it.FontColor);
            p.drawText(face, Qt::AlignLeft | Qt::AlignTop, it.Text());
        } else if (!it.Picture.isNull()) {
            p.drawImage(r, it.Picture);
        }
    }
    // The painter must be finished before the callback, which may open its own on the same image.
    p.end();
    if (OnAfterPaint) OnAfterPaint(bmp);
    return bmp;
}
