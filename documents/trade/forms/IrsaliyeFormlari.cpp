/*
 * Registers the dispatch-note forms by class name and installs the callback that opens the note
 * behind a current-account movement.
 */
#include "documents/trade/forms/IrsaliyeFormlari.h"

#include "accounts/D_CariU.h"
#include "documents/forms/BelgeFormKayit.h"
#include "documents/trade/D_IrsaliyeU.h"
#include "documents/trade/forms/K_IrsaliyeU.h"
#include "documents/trade/forms/K_SeriGirisU.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/AnaF.h"
#include "documents/trade/forms/K_IrsaliyeKopyalaU.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/menu/AnaMenu.h"

void IrsaliyeFormlariniKaydet() {
    anamenu::FormKaydet(QStringLiteral("TK_IrsaliyeF"), ZtFormClassOf<TK_IrsaliyeF>());
    SeriFormlariniKaydet();
    anamenu::FormKaydet(QStringLiteral("TK_IrsaliyeKopyalaF"), ZtFormClassOf<TK_IrsaliyeKopyalaF>());
    belgef::belgeFormuKaydet<TK_IrsaliyeF>(
        "TK_IrsaliyeF", K_IrsaliyeF, D_Irsaliye, &TD_Irsaliye::Irsaliye_Ds, IrsaliyeDurum,
        {{"IrsaliyeHr_T", &TD_Irsaliye::IrsaliyeHr_T}, {"IrsKur_T", &TD_Irsaliye::IrsKur_T}});
    // a current-account movement's dispatch note opens by its key, on its side
    CariBelgeAcicilari.Irsaliye = [](double Kod) {
        // False tells the caller that nothing was opened, here because the main window or the data
        // module does not exist.
        if (!AnaF || !D_Genel) return false;
        const QVariant yan =
            D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT COALESCE(GELEN_GIDEN, '1') FROM IRSALIYE WHERE BLIRKODU = ?"), {Kod});
        // COALESCE turns an empty side into '1', so a null here means that no note has this key.
        if (yan.isNull()) return false;
        // Only "0" gives false. Both globals are set before IrsaliyeGiris, which takes no
        // arguments.
        IrsGelenGiden = yan.toString() != QLatin1String("0");
        AcilacakIrsaliyeKodu = Kod;
        AnaF->IrsaliyeGiris();
        return true;
    };
}
