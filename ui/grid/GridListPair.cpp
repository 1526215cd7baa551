#include "ui/grid/GridListPair.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TGridListPair GridListPairKur(QWidget* parent, QGridLayout* g, const QString& srcTitle, const QString& srcName,
                              const QString& dstTitle, const QString& dstName) {
    TGridListPair p;
    g->addWidget(new QLabel(srcTitle, parent), 0, 0);
    g->addWidget(new QLabel(dstTitle, parent), 0, 2);
    p.Src = new QListWidget(parent);
    p.Src->setObjectName(srcName);
    p.Dst = new QListWidget(parent);
    p.Dst->setObjectName(dstName);
    for (QListWidget* l : {p.Src, p.Dst}) l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    g->addWidget(p.Src, 1, 0);
    g->addWidget(p.Dst, 1, 2);
    auto* mid = new QVBoxLayout;
    auto button = [&](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromLatin1(text), parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        mid->addWidget(b);
        return b;
    };
    p.Ekle = button("BtnEkle", ">");
    p.HepsiniEkle = button("BtnHepsiniEkle", ">>");
    p.Cikar = button("BtnCikar", "<");
    p.HepsiniCikar = button("BtnHepsiniCikar", "<<");
    mid->addStretch();
    g->addLayout(mid, 1, 1);
    return p;
}

void GridListTasi(QListWidget* from, QListWidget* to, bool all) {
    int first = -1;
    for (int i = 0; i < from->count();) {
        if (all || from->item(i)->isSelected()) {
            if (first < 0) first = i;
            to->addItem(from->takeItem(i)->text());
        } else ++i;
    }
    from->clearSelection();
    if (from->count() > 0 && first >= 0) {
        const int sel = std::min(first, from->count() - 1);
        from->setCurrentRow(sel);
        from->item(sel)->setSelected(true);
    }
}
