#include "accessories/ZtPdfGorunum.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <memory>
#include <poppler-qt6.h>

TZtPdfGorunum::TZtPdfGorunum(QWidget* parent) : QScrollArea(parent), label_(new QLabel) {
    label_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setWidget(label_);
    setWidgetResizable(true);
}

bool TZtPdfGorunum::LoadFile(const QString& FileName) {
    label_->clear();
    sayfa_ = 0;
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(FileName);
    if (!doc || doc->isLocked()) return false;
    doc->setRenderHint(Poppler::Document::Antialiasing);
    QList<QImage> pages;
    int w = 0, h = 0;
    for (int i = 0; i < doc->numPages() && i < 20; ++i) {
        std::unique_ptr<Poppler::Page> p = doc->page(i);
        if (!p) continue;
        QImage img = p->renderToImage(72.0, 72.0);
        if (img.isNull()) continue;
        w = std::max(w, img.width());
        h += img.height() + 8;
        pages << img;
    }
    sayfa_ = static_cast<int>(pages.size());
    if (pages.isEmpty()) return false;
    QPixmap all(w, h);
    all.fill(Qt::gray);
    QPainter painter(&all);
    int y = 0;
    for (const QImage& img : pages) {
        painter.drawImage((w - img.width()) / 2, y, img);
        y += img.height() + 8;
    }
    painter.end();
    label_->setPixmap(all);
    return true;
}
