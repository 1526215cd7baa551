#include "service/servis/forms/ServisTanimFormlari.h"

#include "documents/invoice/D_FaturaU.h"
#include "platform/db/Field.h"
#include "service/servis/D_ServisU.h"
#include "service/servis/forms/A_SerArAraU.h"
#include "service/servis/forms/A_SerIsAraU.h"
#include "service/servis/forms/K_SUMMU.h"
#include "service/servis/forms/K_SerArizaU.h"
#include "service/servis/forms/K_SerFDurumU.h"
#include "service/servis/forms/K_ServSeriU.h"
#include "service/servis/forms/K_ServisIsU.h"
#include "service/servis/forms/ServisSecimleri.h"
#include "shell/menu/AnaMenu.h"
#include "shell/menu/FormKayit.h"

void ServisTanimFormlariniKaydet() {
    anamenu::formKaydet<TK_ServisIsF>("TK_ServisIsF");
    anamenu::formKaydet<TK_SerArizaF>("TK_SerArizaF");
    anamenu::formKaydet<TK_SerFDurumF>("TK_SerFDurumF");
    anamenu::formKaydet<TK_SUMMF>("TK_SUMMF");
    anamenu::formKaydet<TA_SerIsAraF>("TA_SerIsAraF");
    anamenu::formKaydet<TA_SerArAraF>("TA_SerArAraF");
    anamenu::formKaydet<TK_ServSeriF>("TK_ServSeriF");
    // the labour search of the invoice: the chosen row's name and price, the dataset closed
    FaturaBaglari.IscilikSec = [](QString& Adi, double& Fiyati) {
        if (!D_Servis) return false;
        SerIsAraSonuc = -1;
        anamenu::FormuAc(QStringLiteral("TA_SerIsAraF"));
        TZtAdQuery& i = D_Servis->Servisis_Ds;
        const bool secildi = SerIsAraSonuc != -1 && i.active() && !i.isEmpty();
        if (secildi) {
            Adi = i.fieldByName(QStringLiteral("ADI")).asString();
            Fiyati = i.fieldByName(QStringLiteral("FIYATI")).asFloat();
        }
        i.close();
        return secildi;
    };
}
