/*
 * Turns recorded pages into output: a PDF, a print job, a picture of one page or a modal preview.
 * Printing and PDF share paintAll, which sets the paper, starts the sheets and hands each page to
 * PaintPage; the preview widget and the picture call PaintPage on a painter of their own with a
 * scale of their own. Pages come out of the PageStore one at a time and by value, and reading one
 * can throw DamagedPages, which here the preview widget alone catches and shows as text. The store
 * is held by reference, so it must outlive the call.
 */
#include "platform/report/ReportOutput.h"

#include "platform/report/ReportPage.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>
#include <stdexcept>

namespace report {

namespace {
// The paper size is given in portrait form and the orientation carries the direction: a 297 x 210
// mm page becomes 210 x 297 with Landscape. A square page counts as portrait, since the comparison
// is strict.
QPageLayout layoutOf(const PageRecord& p) {
    const QSizeF mm = p.sizeMm;
    const bool land = mm.width() > mm.height();
    const QPageSize size(land ? mm.transposed() : mm, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    return QPageLayout(size, land ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

// Draws the pages on a paged device whose page layout follows each page.
// A paper of the page's size already set on the device (a named custom
// paper) stays; any other size follows the page.
void follow(QPagedPaintDevice& dev, const PageRecord& page) {
    // The full rect has the orientation applied, so width is compared with width for landscape
    // pages too. A device that reports 209.9 x 297 for a 210 x 297 page is 0.1 mm off and keeps
    // its layout together with its margins.
    const QSizeF now = dev.pageLayout().fullRect(QPageLayout::Millimeter).size();
    if (std::abs(now.width() - page.sizeMm.width()) < 0.6 && std::abs(now.height() - page.sizeMm.height()) < 0.6) return;
    dev.setPageLayout(layoutOf(page));
}

// Returns the sheets drawn, copies counted. Copies are the outer loop, so 3 pages in 2 copies come
// out as 1 2 3 1 2 3 and the result is 6. An empty store returns 0 before a painter is opened.
int paintAll(const PageStore& pages, QPagedPaintDevice& dev, int copies, double dpi) {
    if (pages.count() == 0) return 0;
    QPainter p;
    // The first sheet exists as soon as the painter begins, so its layout must be set before that;
    // the loop therefore skips newPage while sent is 0.
    follow(dev, pages.page(0));
    if (!p.begin(&dev)) throw std::runtime_error("Rapor çıktısı açılamadı.");
    int sent = 0;
    for (int c = 0; c < std::max(1, copies); ++c)
        for (int i = 0; i < pages.count(); ++i) {
            const PageRecord page = pages.page(i);
            if (sent > 0) {
                // The layout has to be in place before newPage, which starts the sheet with it.
                follow(dev, page);
                dev.newPage();
            }
            // the device's painter starts at the printable area
            const QPointF origin = -QPointF(dev.pageLayout().paintRectPixels(int(dpi)).topLeft());
            // dpi / 25.4 is pixels per millimetre, 11.81 at 300 dpi. With the printable area at
            // (50, 50) the origin is (-50, -50), which puts millimetre 0,0 on the corner of the
            // paper.
            PaintPage(p, page, dpi / 25.4, pages.count(), origin);
            ++sent;
        }
    p.end();
    return sent;
}

// Shows one page at a given width. After index changes fit() must be called, as it sets the
// widget's size and the error text for that page; paintEvent reads the page from the store again
// on each paint.
class PageView : public QWidget {
public:
    PageView(const PageStore& pages, QWidget* parent) : QWidget(parent), pages_(pages) {}
    int index = 0;
    void fit(int width) {
        try {
            size_ = pages_.page(index).sizeMm;
            error_.clear();
        } catch (const DamagedPages& e) {
            // A page that does not read back gets A4 proportions, so that its message has a sheet
            // to stand on.
            size_ = QSizeF(210, 297);
            error_ = e.message();
        }
        const int w = std::max(100, width);
        // An A4 page fitted to 800 pixels is 800 * 297 / 210 = 1131 high. The lower bound on the
        // divisor keeps a tiny page width from blowing up the height.
        setFixedSize(w, int(w * size_.height() / std::max(1.0, size_.width())));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), Qt::white);
        // An empty store leaves index at 0 with a count of 0: the sheet stays white, without the
        // message fit() stored for the failed read.
        if (index < 0 || index >= pages_.count()) return;
        if (!error_.isEmpty()) {
            p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, error_);
            return;
        }
        // The exception is caught here because it must not travel out of a Qt event handler.
        PageRecord page;
        try {
            page = pages_.page(index);
        } catch (const DamagedPages& e) {
            p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, e.message());
            return;
        }
        // fonts are in points: scale the painter so that they follow the page
        const double pxPerMm = width() / std::max(1.0, page.sizeMm.width());
        const double dpi = logicalDpiY();
        // For a 210 mm page on 840 pixels pxPerMm is 4; at 96 dpi s is 4 * 25.4 / 96 = 1.058.
        // PaintPage then draws at 96 / 25.4 pixels per mm, and the painter's scale brings that
        // back to 4.
        const double s = pxPerMm * 25.4 / dpi;
        p.scale(s, s);
        PaintPage(p, page, dpi / 25.4, pages_.count());
    }

private:
    const PageStore& pages_;
    QSizeF size_;
    QString error_;
};
} // namespace

int PaintPages(const PageStore& pages, QPagedPaintDevice& device, int copies) {
    return paintAll(pages, device, copies, device.logicalDpiY());
}

void SavePdf(const PageStore& pages, const QString& fileName, const QString& title) {
    QPdfWriter w(fileName);
    // Must equal the 300 passed to paintAll below, which turns millimetres into the writer's
    // pixels with it.
    w.setResolution(300);
    w.setCreator(QStringLiteral("Lumora"));
    if (!title.isEmpty()) w.setTitle(title);
    if (pages.count() == 0) {
        QPainter p(&w); // an empty document is still a valid file
        return;
    }
    paintAll(pages, w, 1, 300);
}

int PrintPages(const PageStore& pages, QPrinter& printer, int copies, const QString& title) {
    if (!title.isEmpty()) printer.setDocName(title);
    copies = std::max(1, copies);
    // The driver repeats the job only for native output on a printer that can do so; otherwise
    // paintAll draws each copy itself.
    if (copies > 1 && printer.supportsMultipleCopies() && printer.outputFormat() == QPrinter::NativeFormat) {
        printer.setCopyCount(copies);
        printer.setCollateCopies(true);
        // Three pages in four copies are drawn as 3 sheets, and the result is 12.
        return paintAll(pages, printer, 1, printer.resolution()) * copies;
    }
    // The print dialog may have left its own count in the printer. Without the reset, two copies
    // drawn by hand would each be printed twice.
    printer.setCopyCount(1);
    return paintAll(pages, printer, copies, printer.resolution());
}

// An index out of range gives a null image, while a damaged page or one too large to draw throws.
QImage PageImage(const PageStore& pages, int index, int dpi) {
    if (index < 0 || index >= pages.count()) return {};
    const PageRecord page = pages.page(index);
    // no picture beyond the largest paper, A0 (841 x 1189 mm) at 600 dpi
    const double w = page.sizeMm.width() / 25.4 * dpi, h = page.sizeMm.height() / 25.4 * dpi;
    // About 19866 by 28087 pixels. The longer side is compared with the longer and the shorter
    // with the shorter, so orientation does not matter, and the extra pixel absorbs rounding.
    const double shortSide = 841 / 25.4 * 600, longSide = 1189 / 25.4 * 600;
    if (dpi <= 0 || dpi > 600 || !(w >= 1 && h >= 1) || std::max(w, h) > longSide + 1 || std::min(w, h) > shortSide + 1)
        throw DamagedPages(QStringLiteral("%1. sayfanın resmi en büyük kâğıttan (A0, 600 dpi) büyük.").arg(index + 1));
    QImage img(int(w), int(h), QImage::Format_RGB32);
    if (img.isNull()) throw std::runtime_error("Sayfa resmi için bellek yetersiz.");
    // Set before the painter starts, so that fonts in points take the same scale as the
    // millimetres: 150 dpi is 5905 dots per metre.
    img.setDotsPerMeterX(int(dpi / 0.0254));
    img.setDotsPerMeterY(int(dpi / 0.0254));
    img.fill(Qt::white);
    QPainter p(&img);
    PaintPage(p, page, dpi / 25.4, pages.count());
    return img;
}

// Blocks until the dialog closes, which is why the handlers may capture pages by reference. With
// PreviewHook set, no dialog is built.
void Preview(const PageStore& pages, QWidget* parent, const QString& title, const QList<PreviewAction>& actions,
             std::function<void()> printTo) {
    if (PreviewHook) {
        PreviewHook(pages, title, actions);
        return;
    }
    QDialog dlg(parent);
    dlg.setObjectName(QStringLiteral("RaporOnizleme"));
    dlg.setWindowTitle(title);
    auto* lay = new QVBoxLayout(&dlg);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(&dlg);
    lay->addWidget(bar);
    auto* area = new QScrollArea(&dlg);
    area->setAlignment(Qt::AlignHCenter);
    area->setBackgroundRole(QPalette::Dark);
    lay->addWidget(area, 1);
    auto* view = new PageView(pages, area);
    area->setWidget(view);
    auto* spin = new QSpinBox(bar);
    spin->setObjectName(QStringLiteral("SayfaNo"));
    spin->setRange(1, std::max(1, pages.count()));
    auto* of = new QLabel(QStringLiteral(" / %1 ").arg(pages.count()), bar);
    auto fit = [=, &pages] { view->fit(area->viewport()->width() - 2); };
    auto go = [=, &pages](int i) {
        // Stepping back from the first page or on from the last stays there. The inner max keeps
        // the upper bound at 0 for an empty store, since std::clamp needs its low bound not above
        // the high one.
        view->index = std::clamp(i, 0, std::max(0, pages.count() - 1));
        // setValue would emit valueChanged, whose handler calls go again.
        spin->blockSignals(true);
        spin->setValue(view->index + 1);
        spin->blockSignals(false);
        fit();
        area->verticalScrollBar()->setValue(0);
    };
    bar->addAction(QStringLiteral("İlk"), &dlg, [=, &pages] { go(0); });
    bar->addAction(QStringLiteral("Önceki"), &dlg, [=, &pages] { go(view->index - 1); });
    bar->addWidget(spin);
    bar->addWidget(of);
    bar->addAction(QStringLiteral("Sonraki"), &dlg, [=, &pages] { go(view->index + 1); });
    bar->addAction(QStringLiteral("Son"), &dlg, [=, &pages] { go(pages.count() - 1); });
    QObject::connect(spin, &QSpinBox::valueChanged, &dlg, [=, &pages](int v) { go(v - 1); });
    bar->addSeparator();
    bar->addAction(QStringLiteral("Yazdır"), &dlg, [&] {
        if (printTo) {
            printTo();
            return;
        }
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog pd(&printer, &dlg);
        if (pd.exec() == QDialog::Accepted) PrintPages(pages, printer, printer.copyCount(), title);
    });
    for (const PreviewAction& a : actions) {
        QAction* act = bar->addAction(a.Text);
        // Run is copied into the handler, as a refers to the list element of this loop pass.
        QObject::connect(act, &QAction::triggered, &dlg, [&dlg, run = a.Run] { run(&dlg); });
    }
    bar->addSeparator();
    bar->addAction(QStringLiteral("Kapat"), &dlg, &QDialog::accept);
    dlg.setWindowState(Qt::WindowMaximized);
    // Queued, so it runs once exec has shown the dialog and spins the event loop; the page is then
    // fitted to the real viewport width. The direct call below gives the view a size before that.
    QMetaObject::invokeMethod(&dlg, [=, &pages] { go(0); }, Qt::QueuedConnection);
    go(0);
    dlg.exec();
}

} // namespace report
