/*
 * Makes seven dialogs of the document forms reachable by class name: the menu registry gets each
 * one's form class, and the exception handler gets a pair of functions that find and close its
 * shown window.
 */
#include "documents/forms/BelgeDiyaloglari.h"

#include "core/general/ZtFormClass.h"
#include "documents/forms/EditBuyutecU.h"
#include "documents/forms/K_FatHrAciklamaU.h"
#include "documents/forms/K_FatKdvU.h"
#include "documents/forms/K_FatKurGosU.h"
#include "documents/forms/K_FatStSonFyU.h"
#include "documents/forms/K_FaturaStFyU.h"
#include "documents/forms/K_FaturaTevIstU.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/HataYakala.h"


namespace {

using belgef::gorunen;

template <class T>
void kaydet(const char* Sinif) {
    const QString ad = QString::fromLatin1(Sinif);
    anamenu::FormKaydet(ad, ZtFormClassOf<T>());
    hata::FormKaydet(ad, {[] { return gorunen<T>() != nullptr; },
                          {},
                          [] {
                              // The dialog is looked up again when the handler asks, since one
                              // open at an earlier moment may be gone by then; nothing shown means
                              // nothing to close.
                              if (T* f = gorunen<T>()) f->reject();
                          },
                          {}});
}

} // namespace

void BelgeDiyaloglariniKaydet() {
    kaydet<TK_FatKdvF>("TK_FatKdvF");
    kaydet<TK_FatKurGosF>("TK_FatKurGosF");
    kaydet<TK_FaturaTevIstF>("TK_FaturaTevIstF");
    kaydet<TK_FatHrAciklamaF>("TK_FatHrAciklamaF");
    kaydet<TEditBuyutecF>("TEditBuyutecF");
    kaydet<TK_FaturaStFyF>("TK_FaturaStFyF");
    kaydet<TK_FatStSonFyF>("TK_FatStSonFyF");
}
