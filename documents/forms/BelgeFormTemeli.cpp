/*
 * Runs the account and stock searches of the entry forms, reading each choice from a global key
 * where -1 means none, and sets the header band.
 */
#include "documents/forms/BelgeFormTemeli.h"

#include "accounts/forms/CariFormlari.h"
#include "accounts/D_CariU.h"
#include "core/general/ZtGenel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/menu/AnaMenu.h"
#include "stock/D_StokU.h"
#include "ui/forms/ZTFormHeader.h"

namespace belgef {

bool cariSec() {
    carif::CariAra();
    return SecilenCariBlKodu != -1 && carif::CariYukle(SecilenCariBlKodu);
}

bool satiraStokSec(bool CariVar, db::DataSet& Satirlar, bool YeniSatir) {
    if (!CariVar) cariYokReddet();
    // Cleared first, so that a key left by an earlier search cannot pass for a new choice.
    SecilenStokBlKodu = -1;
    anamenu::FormuAc(QStringLiteral("TA_StokAraF"));
    if (SecilenStokBlKodu == -1 || !D_Stok || !StokYukle(SecilenStokBlKodu)) return false;
    // Reached only with the stock loaded, so a search given up leaves the lines as they were; an
    // open line is posted before the new one.
    if (YeniSatir) {
        if (Satirlar.editing()) Satirlar.post();
        Satirlar.append();
    }
    return true;
}

void baslikYaz(TZTFormHeader* Bant, bool Alinan, const char* AlinanMetni, const char* VerilenMetni, int AlinanResmi,
               int VerilenResmi) {
    const QString m = QString::fromUtf8(Alinan ? AlinanMetni : VerilenMetni);
    Bant->SetTitle(ZtGenel1 ? ZtGenel1->_(m) : m);
    Bant->SetTitleColor(Alinan ? QColor(255, 0, 0) : QColor(128, 0, 0));
    Bant->SetImageIndex(Alinan ? AlinanResmi : VerilenResmi);
    if (AnaF) Bant->SetImageList(AnaF->ImageList4);
}

} // namespace belgef
