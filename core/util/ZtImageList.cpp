#include "core/util/ZtImageList.h"

int TZtImageList::Add(const QPixmap& p) {
    images_ << p;
    emit Changed();
    return Count() - 1;
}

void TZtImageList::Clear() {
    images_.clear();
    emit Changed();
}
