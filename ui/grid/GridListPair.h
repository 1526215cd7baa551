#pragma once
// Two lists side by side with ">", ">>", "<" and "<<" between them, as the grid's
// Enter-order and selected-columns dialogs use them.
#include <QString>

class QGridLayout;
class QListWidget;
class QPushButton;
class QWidget;

struct TGridListPair {
    QListWidget *Src = nullptr, *Dst = nullptr;
    QPushButton *Ekle = nullptr, *HepsiniEkle = nullptr, *Cikar = nullptr, *HepsiniCikar = nullptr;
};

// Lays the titled lists (multi-select, named srcName and dstName) into columns 0 and
// 2 and the four buttons (BtnEkle … BtnHepsiniCikar) into column 1 of g.
TGridListPair GridListPairKur(QWidget* parent, QGridLayout* g, const QString& srcTitle, const QString& srcName,
                              const QString& dstTitle, const QString& dstName);
// Moves the selected items (every item with all) to the end of the other list in
// their order; the source keeps a selection at the first moved place (or its last item).
void GridListTasi(QListWidget* from, QListWidget* to, bool all);
