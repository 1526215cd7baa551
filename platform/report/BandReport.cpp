/*
 * Lays out a report made of bands and records each finished page in a PageStore as drawing
 * operations in millimetres. run() drives it: startPage() places the headers, detailRows() steps
 * through Data and calls subDetails() for nested rows, and endPage() adds the footer and stores
 * the page. Body bands go through printBand(), which decides on page breaks, then placeBand() and
 * placeItems(), where itemText() and ItemOps() turn items into operations. These methods share the
 * position y_, the flag atTop_ and the open page cur_, so startPage() must come before any band is
 * placed.
 */
#include "platform/report/BandReport.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>
#include <zint.h>

namespace report {

// Past the last row, for an unknown field and for a row with fewer values than Fields, the result
// is an empty string, not an error.
QString RowsData::text(const QString& field) const {
    if (eof()) return {};
    const qsizetype i = Fields.indexOf(field);
    return i < 0 ? QString() : Rows[pos_].value(i);
}

ReportItem* Band::item(const QString& name) {
    for (ReportItem& it : Items)
        if (it.Name == name) return &it;
    return nullptr;
}

// Each band is allocated on its own, so the returned reference and the Header, Footer, Child and
// Master pointers between bands stay valid while bands_ grows.
Band& PageReport::addBand(BandKind kind, double height, const QString& name) {
    auto b = std::make_unique<Band>();
    b->Kind = kind;
    b->Height = height;
    b->Name = name;
    bands_.push_back(std::move(b));
    return *bands_.back();
}

Band* PageReport::band(const QString& name) {
    for (auto& b : bands_)
        if (b->Name == name) return b.get();
    return nullptr;
}

// Returns the first band of the kind in the order of adding; run() therefore prints one Title, one
// Detail and one Summary even if more were added.
Band* PageReport::band(BandKind kind) {
    for (auto& b : bands_)
        if (b->Kind == kind) return b.get();
    return nullptr;
}

QSizeF PageReport::pageSizeMm() const {
    const QSizeF s = PageSize.size(QPageSize::Millimeter);
    return Landscape ? s.transposed() : s;
}

namespace {
// The page footer's band, whose room stays free at the bottom of every page.
double footerHeight(PageReport& r) {
    Band* f = r.band(BandKind::PageFooter);
    return f && f->Enabled ? f->Height : 0;
}

// Tells whether a band is printed on behalf of another one. detailRows() uses it to keep a
// sub-detail's header from also being taken as a group of the main rows.
bool ownsHeader(const std::vector<std::unique_ptr<Band>>& bands, const Band* b) {
    for (const auto& s : bands)
        if (s->Header == b || s->Footer == b || s->GroupFooterBand == b) return true;
    return false;
}
} // namespace

double PageReport::FreeSpace() const {
    // On a 297 mm page with a 10 mm bottom margin and a 15 mm footer the limit is 272, so at y_ =
    // 200 there are 72 mm left. An enabled footer keeps its room even if its BeforePrint later
    // declines to print.
    const double bottom = pageSizeMm().height() - Margins.bottom() - footerHeight(const_cast<PageReport&>(*this));
    return bottom - y_;
}

void PageReport::startPage() {
    ++page_;
    cur_ = PageRecord{};
    cur_.sizeMm = pageSizeMm();
    open_ = true;
    y_ = Margins.top();
    if (StartPage) StartPage(*this);
    // The headers go straight to placeBand(): printBand() could find too little room and start
    // another page from within startPage().
    if (Band* h = band(BandKind::PageHeader); h && h->Enabled) {
        bool print = true;
        if (h->BeforePrint) h->BeforePrint(*h, print);
        if (print) placeBand(*h);
    }
    if (Band* c = band(BandKind::ColumnHeader); c && c->Enabled) {
        bool print = true;
        if (c->BeforePrint) c->BeforePrint(*c, print);
        if (print) placeBand(*c);
    }
    // Set after the headers, so a page holding only headers still counts as empty and the first
    // body band causes no further break.
    atTop_ = true;
}

void PageReport::endPage(bool) {
    if (!open_) return;
    if (EndPage) EndPage(*this);
    if (!PageItems.empty()) {
        // PageItems are placed from the paper's corner, not from the margins. The default Band
        // only serves as the context itemText() needs.
        const Band page;
        placeItems(PageItems, QPointF(0, 0), page);
    }
    if (Band* f = band(BandKind::PageFooter); f && f->Enabled) {
        bool print = true;
        if (f->BeforePrint) f->BeforePrint(*f, print);
        if (print) {
            // The footer has a fixed place above the bottom margin, wherever the body ended.
            y_ = pageSizeMm().height() - Margins.bottom() - f->Height;
            placeBand(*f);
        }
    }
    store_->add(cur_);
    open_ = false;
}

// Returns true only if this band itself was printed, which subDetails() relies on to skip the
// nested rows of a suppressed one. A suppressed band also leaves out its Child.
bool PageReport::printBand(Band& b, bool) {
    if (!b.Enabled) return false;
    if (Columns > 1 && b.Kind == BandKind::Detail) return printColumn(b);
    bool print = true;
    if (b.BeforePrint) b.BeforePrint(b, print);
    if (!print) {
        if (b.AfterPrint) b.AfterPrint(b, false);
        return false;
    }
    // Taken after BeforePrint, so a request raised there applies to this band, while a suppressed
    // band leaves the request for the next one. At the top of a page it is used up without a
    // break.
    const bool ask = newPageAsked_;
    newPageAsked_ = false;
    if ((ask || b.ForceNewPage) && !atTop_) {
        endPage(false);
        startPage();
    }
    // Without the atTop_ test, a band taller than the page would cause an extra page before it;
    // instead it is placed at the top and runs over.
    if (b.Height > FreeSpace() && !atTop_) {
        endPage(false);
        startPage();
    }
    placeBand(b);
    atTop_ = false;
    if (b.AfterPrint) b.AfterPrint(b, true);
    if (b.Child) printBand(*b.Child);
    return true;
}

bool PageReport::printColumn(Band& b) {
    bool print = true;
    if (b.BeforePrint) b.BeforePrint(b, print);
    if (!print) {
        if (b.AfterPrint) b.AfterPrint(b, false);
        return false;
    }
    // Only the first column may break the page, since the others must stand beside it at the same
    // height.
    if (column_ == 0) {
        const bool ask = newPageAsked_;
        newPageAsked_ = false;
        if (((ask || b.ForceNewPage) && !atTop_) || (b.Height > FreeSpace() && !atTop_)) {
            endPage(false);
            startPage();
        }
    }
    const double width = pageSizeMm().width() - Margins.left() - Margins.right();
    // With 190 mm between the margins, 3 columns and 5 mm spacing, a column is (190 - 10) / 3 = 60
    // mm wide and the columns start at 0, 65 and 130.
    const double columnWidth = (width - (Columns - 1) * ColumnSpacing) / Columns;
    const double y = y_;
    placeBand(b, column_ * (columnWidth + ColumnSpacing));
    // placeBand() moved y_ down; it is put back so the next column starts level, and endColumns()
    // adds the height once for the whole row.
    y_ = y;
    atTop_ = false;
    columnBand_ = &b;
    if (b.AfterPrint) b.AfterPrint(b, true);
    if (++column_ == Columns) endColumns();
    return true;
}

// Closes a row of detail columns: the row's height, then the detail's child.
void PageReport::endColumns() {
    if (!columnBand_) return;
    Band& b = *columnBand_;
    // The row's state is reset before the child prints, because printBand() may come back to
    // printColumn(), which must then find an empty row. With no open row the method does nothing.
    columnBand_ = nullptr;
    column_ = 0;
    y_ += b.Height;
    if (b.Child) printBand(*b.Child);
}

QString PageReport::itemText(ReportItem& it, const Band& b) {
    switch (it.Kind) {
    case ItemKind::Label:
        return it.Text;
    case ItemKind::DataText:
    case ItemKind::Barcode: {
        if (it.Kind == ItemKind::Barcode && it.Value) return it.Value();
        if (it.Kind == ItemKind::Barcode && it.DataField.isEmpty()) return it.Text;
        // The item's own Data goes first, then that of the sub-detail band it stands in, then the
        // report's.
        BandData* d = it.Data ? it.Data : (b.Kind == BandKind::SubDetail && b.Data ? b.Data : Data);
        return d ? d->text(it.DataField) : QString();
    }
    case ItemKind::Computed:
        return it.Value ? it.Value() : it.Text;
    case ItemKind::SysData:
        switch (it.Sys) {
        case SysKind::PageNumber: return it.Text + QString::number(page_);
        // The number of pages isn't known during layout, so "%1" stays in the text (page 3 gives
        // "3/%1" for PageOfCount) and ItemOps() marks the operation with PageTotal.
        case SysKind::PageCount: return it.Text + QStringLiteral("%1");
        case SysKind::PageOfCount: return it.Text + QString::number(page_) + QStringLiteral("/%1");
        case SysKind::Date: return it.Text + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
        case SysKind::Time: return it.Text + QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
        case SysKind::DateTime:
            return it.Text + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
        case SysKind::RecordNumber: return it.Text + QString::number(record_);
        case SysKind::DetailCount: {
            BandData* d = b.Kind == BandKind::SubDetail && b.Data ? b.Data : Data;
            // A negative count means the source can't tell its size, so the number of main rows
            // reached so far is used. Without any data it is 1.
            const int n = d ? d->count() : 1;
            return it.Text + QString::number(n < 0 ? record_ : n);
        }
        case SysKind::ReportTitle: return it.Text + Title;
        }
        return it.Text;
    case ItemKind::Shape:
    case ItemKind::Picture:
        return {};
    }
    return {};
}

void PageReport::placeBand(Band& b, double x) {
    const QPointF at(Margins.left() + x, y_);
    // The fill is recorded before the items so that they are drawn over it. In a multi-column
    // detail it covers one column only.
    if (b.Fill) {
        DrawOp o;
        o.kind = DrawOp::Rect;
        double w = pageSizeMm().width() - Margins.left() - Margins.right();
        if (Columns > 1 && b.Kind == BandKind::Detail) w = (w - (Columns - 1) * ColumnSpacing) / Columns;
        o.rect = QRectF(at, QSizeF(w, b.Height));
        o.fill = b.Fill;
        o.penMm = 0;
        cur_.ops << o;
    }
    placeItems(b.Items, at, b);
    y_ += b.Height;
}

void PageReport::placeItems(std::deque<ReportItem>& items, QPointF at, const Band& b) {
    for (ReportItem& it : items) {
        if (!it.Enabled) continue;
        // The text is worked out before BeforePrint, so the handler can replace it as well as
        // suppress the item.
        QString text = itemText(it, b);
        bool print = true;
        if (it.BeforePrint) it.BeforePrint(it, text, print);
        if (!print) continue;
        QPointF to = at;
        if (it.WholeMm) {
            const QPointF c = (it.Clip.isEmpty() ? it.Rect : it.Clip).topLeft() + at;
            // Moves the whole item so that its corner lands on a full millimetre, leaving its size
            // alone: a corner at (15.7, 22.2) is shifted by (0.3, -0.2) to (16, 22).
            to += QPointF(std::nearbyint(c.x()) - c.x(), std::nearbyint(c.y()) - c.y());
        }
        cur_.ops << ItemOps(it, text, to);
    }
}

QList<DrawOp> ItemOps(const ReportItem& it, const QString& text, QPointF at) {
    QList<DrawOp> out;
    DrawOp o;
    o.rect = it.Rect.translated(at);
    o.color = it.Color;
    o.fill = it.Fill;
    o.penMm = it.PenMm;
    bool draw = true;
    switch (it.Kind) {
    case ItemKind::Shape:
        switch (it.Shape) {
        case ShapeKind::Rectangle: o.kind = DrawOp::Rect; break;
        case ShapeKind::Circle: o.kind = DrawOp::Ellipse; break;
        case ShapeKind::HorLine:
            o.kind = DrawOp::Line;
            // A line runs through the middle of its box: a box from y 10 to 14 gives a line at 12.
            o.rect = QRectF(o.rect.left(), o.rect.center().y(), o.rect.width(), 0);
            break;
        case ShapeKind::VertLine:
            o.kind = DrawOp::Line;
            o.rect = QRectF(o.rect.center().x(), o.rect.top(), 0, o.rect.height());
            break;
        }
        break;
    case ItemKind::Picture:
        if (it.Image.isNull()) draw = false;
        o.kind = DrawOp::Image;
        o.image = it.Image;
        break;
    case ItemKind::Barcode: {
        o.kind = DrawOp::Image;
        // square symbols only for Data Matrix
        if (!text.isEmpty())
            o.image = BarcodeImage(it.Symbology, text, it.ShowText, 1.0, it.Symbology == BARCODE_DATAMATRIX ? DM_SQUARE : 0);
        if (o.image.isNull()) {
            draw = false;
            break;
        }
        if (it.Module > 0 && !it.Stretch) {
            // zint draws a module 2 pixels wide at scale 1; a symbol larger than its box is cut off
            const double w = o.image.width() / 2.0 * it.Module, h = o.image.height() / 2.0 * it.Module;
            const double bw = o.rect.width() > 0 ? std::min(w, o.rect.width()) : w;
            const double bh = o.rect.height() > 0 ? std::min(h, o.rect.height()) : h;
            if (bw < w || bh < h)
                o.image = o.image.copy(0, 0, int(o.image.width() * bw / w), int(o.image.height() * bh / h));
            o.rect.setSize(QSizeF(bw, bh));
        }
        break;
    }
    default:
        // Empty text is still recorded when the item has a fill, so that its background shows.
        if (text.isEmpty() && !it.Fill) draw = false;
        o.kind = DrawOp::Text;
        o.text = text;
        o.font = it.Font;
        o.pointSize = it.PointSize;
        o.style = quint8((it.Bold ? DrawOp::Bold : 0) | (it.Italic ? DrawOp::Italic : 0) |
                         (it.Underline ? DrawOp::Underline : 0) | (it.Elide ? DrawOp::Elide : 0));
        if (it.Kind == ItemKind::SysData && (it.Sys == SysKind::PageCount || it.Sys == SysKind::PageOfCount))
            o.style |= DrawOp::PageTotal;
        o.flags = it.Alignment | (it.WordWrap ? Qt::TextWordWrap : 0);
        o.angle = it.Angle;
        break;
    }
    if (!it.Clip.isEmpty()) {
        o.clip = it.Clip.translated(at);
        o.style |= DrawOp::Clipped;
    }
    // The frame below doesn't depend on draw, so an item with nothing to show still gets its
    // sides.
    if (draw) out << o;
    // the frame's sides around the control's box (a rotated text's box is its clip)
    if (it.FrameTop || it.FrameBottom || it.FrameLeft || it.FrameRight) {
        const QRectF r = (it.Clip.isEmpty() ? it.Rect : it.Clip).translated(at);
        auto side = [&](QPointF a, QPointF b) {
            DrawOp l;
            l.kind = DrawOp::Line;
            l.rect = QRectF(a, b);
            l.color = it.FrameColor;
            l.penMm = it.FrameMm;
            out << l;
        };
        if (it.FrameTop) side(r.topLeft(), r.topRight());
        if (it.FrameBottom) side(r.bottomLeft(), r.bottomRight());
        if (it.FrameLeft) side(r.topLeft(), r.bottomLeft());
        if (it.FrameRight) side(r.topRight(), r.bottomRight());
    }
    return out;
}

// Prints the sub-detail bands hanging on one master row, then calls itself for each row printed,
// so nesting can go to any depth. A sub-detail with no Master belongs to the Detail band, and one
// without Data prints once per master row.
void PageReport::subDetails(Band* master) {
    Band* detail = band(BandKind::Detail);
    for (auto& sp : bands_) {
        Band& s = *sp;
        if (s.Kind != BandKind::SubDetail || (s.Master ? s.Master : detail) != master || !s.Enabled) continue;
        if (!s.Data) {
            if (printBand(s)) subDetails(&s);
            continue;
        }
        s.Data->first();
        // Remembered here because eof() is true after the loop in either case, and the footer must
        // follow the same condition as the header.
        const bool rows = !s.Data->eof();
        if ((rows || s.PrintIfEmpty) && s.Header) printBand(*s.Header);
        for (; !s.Data->eof(); s.Data->next()) {
            if (RecordAdvance) RecordAdvance(*this, &s);
            if (printBand(s)) subDetails(&s);
        }
        if ((rows || s.PrintIfEmpty) && s.Footer) printBand(*s.Footer);
    }
}

void PageReport::detailRows(Band* detail) {
    std::vector<Band*> groups;
    for (auto& b : bands_)
        if (b->Kind == BandKind::GroupHeader && b->GroupValue && !ownsHeader(bands_, b.get())) groups.push_back(b.get());
    std::vector<QString> last(groups.size());
    bool started = false;
    auto closeGroups = [&](size_t from) {
        // Footers close from the innermost group outwards; the countdown form is needed because
        // size_t can't go below 0.
        for (size_t j = groups.size(); j-- > from;)
            if (groups[j]->GroupFooterBand) printBand(*groups[j]->GroupFooterBand);
    };
    auto row = [&] {
        for (size_t i = 0; i < groups.size(); ++i) {
            const QString v = groups[i]->GroupValue();
            // Groups are nested in the order of adding. If the outer value stays and the inner one
            // changes, only the inner group closes and reopens; if the outer changes, both footers
            // print, then both headers. The first row opens every group and closes none.
            if (!started || v != last[i]) {
                if (started) closeGroups(i);
                for (size_t j = i; j < groups.size(); ++j) {
                    last[j] = groups[j]->GroupValue();
                    printBand(*groups[j]);
                }
                break;
            }
        }
        started = true;
        // Raised before the handler and the bands run, so RecordNumber is 1 on the first row.
        ++record_;
        if (RecordAdvance) RecordAdvance(*this, nullptr);
        if (detail) printBand(*detail);
        subDetails(detail);
    };
    if (!Data) {
        row();
    } else {
        for (Data->first(); !Data->eof(); Data->next()) row();
    }
    // A last row with unfilled columns hasn't moved y_ yet; closing it here keeps the group
    // footers below it. started stays false when Data had no rows, so no footer prints without its
    // header.
    endColumns();
    if (started) closeGroups(0);
}

int PageReport::run(PageStore& store, int firstPage) {
    store_ = &store;
    // startPage() adds 1, so the first page gets the number firstPage.
    page_ = firstPage - 1;
    firstPage_ = firstPage;
    record_ = 0;
    newPageAsked_ = false;
    column_ = 0;
    columnBand_ = nullptr;
    bool go = true;
    if (BeforePrint) BeforePrint(*this, go);
    if (!go) return 0;
    if (RunStart) RunStart(*this);
    // Data is looked at only after RunStart, which can thus still prepare it. Leaving here with 0
    // means no page was started, so a composite report's numbering goes on unchanged.
    if (Data) Data->first();
    if (Data && Data->eof() && !PrintIfEmpty) return 0;
    startPage();
    if (Band* t = band(BandKind::Title)) printBand(*t);
    detailRows(band(BandKind::Detail));
    if (Band* s = band(BandKind::Summary)) printBand(*s);
    endPage(true);
    store_ = nullptr;
    return page_ - firstPage + 1;
}

int PageReport::Prepare(PageStore& store) {
    store.clear();
    return run(store, 1);
}

int CompositeReport::Prepare(PageStore& store) {
    store.clear();
    if (AddReports) {
        // Emptied first, so that preparing the same composite twice doesn't list its reports
        // twice.
        Reports.clear();
        AddReports(*this);
    }
    int pages = 0;
    // run() leaves the store's earlier pages in place and takes the next number: after a report of
    // 3 pages the second one starts at page 4.
    for (PageReport* r : Reports) pages += r->run(store, pages + 1);
    return pages;
}

// Returns a null image for empty data or when zint can't encode it, and ItemOps() then draws no
// symbol. Option goes into option_3 only if it isn't 0, which keeps zint's default otherwise.
QImage BarcodeImage(int Symbology, const QString& Data, bool ShowText, double Scale, int Option) {
    if (Data.isEmpty()) return {};
    zint_symbol* s = ZBarcode_Create();
    if (!s) return {};
    s->symbology = Symbology;
    s->input_mode = UNICODE_MODE;
    s->show_hrt = ShowText ? 1 : 0;
    s->scale = float(Scale);
    if (Option) s->option_3 = Option;
    const QByteArray utf8 = Data.toUtf8();
    const int err = ZBarcode_Encode_and_Buffer(s, reinterpret_cast<const unsigned char*>(utf8.constData()),
                                               int(utf8.size()), 0);
    QImage img;
    // Codes below ZINT_ERROR are warnings, for which zint still delivers a symbol.
    if (err < ZINT_ERROR && s->bitmap) {
        img = QImage(s->bitmap_width, s->bitmap_height, QImage::Format_RGB888);
        // Copied row by row because QImage pads each line to 4 bytes and zint doesn't: 101 pixels
        // take 303 bytes there and 304 here. The copy also outlives ZBarcode_Delete, which frees
        // the bitmap.
        for (int y = 0; y < s->bitmap_height; ++y)
            memcpy(img.scanLine(y), s->bitmap + size_t(y) * s->bitmap_width * 3, size_t(s->bitmap_width) * 3);
    }
    ZBarcode_Delete(s);
    return img;
}

} // namespace report
