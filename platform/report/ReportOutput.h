#pragma once
// The outputs of prepared pages: PDF, a printer job (copies the device cannot
// make are collated by hand), the modal preview (maximised, fitting the page
// width) and pictures of single pages.
#include <QImage>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace report {

class PageStore;

// Draws the pages on a paged device (a page of its own for each); the pages drawn.
int PaintPages(const PageStore& pages, QPagedPaintDevice& device, int copies = 1);
void SavePdf(const PageStore& pages, const QString& fileName, const QString& title = {});
// Prints every page Copies times; the number of pages sent (copies counted).
int PrintPages(const PageStore& pages, QPrinter& printer, int copies = 1, const QString& title = {});
// One page as a picture at Dpi (for previews of a page and for tests).
QImage PageImage(const PageStore& pages, int index, int dpi = 150);

struct PreviewAction {
    QString Text;
    std::function<void(QWidget* dialog)> Run;
};
// The modal preview; Actions become buttons of its tool bar beside printing.
// PrintTo, when set, prints instead of the preview's own printer dialog.
void Preview(const PageStore& pages, QWidget* parent, const QString& title,
             const QList<PreviewAction>& actions = {}, std::function<void()> printTo = {});
// Tests replace the window: called with the pages instead of showing it.
inline std::function<void(const PageStore& pages, const QString& title, const QList<PreviewAction>& actions)>
    PreviewHook;

} // namespace report
