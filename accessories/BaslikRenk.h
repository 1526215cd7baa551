#pragma once
// The title font colour and the two gradient colours of the caller's form
// header, handed to an accessory window's header.
#include "ui/forms/ZTFormHeader.h"

inline void BaslikRenkAktar(TZTFormHeader* Hedef, const TZTFormHeader* Kaynak) {
    if (!Hedef || !Kaynak) return;
    Hedef->SetTitleColor(Kaynak->TitleColor());
    Hedef->SetStartColor(Kaynak->StartColor());
    Hedef->SetEndColor(Kaynak->EndColor());
}
