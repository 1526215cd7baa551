/*
 * Sets up the labour search by handing its dataset, three grid columns, key and card to
 * TServisTanimAraF, which does the searching. FIYATI is shown but not searched, since the two
 * radio choices cover ADI and ACIKLAMA; -1 lies outside the listed keys.
 */
#include "service/servis/forms/A_SerIsAraU.h"

#include "finance/FinansOrtak.h"
#include "service/servis/D_ServisU.h"
#include "service/servis/forms/ServisSecimleri.h"

using finans::T;

TA_SerIsAraF::TA_SerIsAraF(QWidget* owner)
    : TServisTanimAraF(owner, D_Servis->Servisis_Ds, D_Servis->Servisis_S,
                       {"A_SerIsAraF",
                        "İşçilik Arama",
                        "İşçilik Adı",
                        "ADI",
                        "Açıklama",
                        "ACIKLAMA",
                        {{QStringLiteral("ADI"), T("İşçilik Adı")},
                         {QStringLiteral("FIYATI"), T("Fiyatı")},
                         {QStringLiteral("ACIKLAMA"), T("Açıklama")}},
                        "SERVISIS",
                        "BLISKODU",
                        "TK_ServisIsF",
                        &SerIsAraSonuc,
                        -1}) {}
