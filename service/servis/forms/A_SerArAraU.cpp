/*
 * Sets up the fault search by handing its dataset, columns, key and card to TServisTanimAraF,
 * which does the searching. The shared filter lists keys above 0, so the nothing-chosen value 0
 * cannot be mistaken for a listed fault.
 */
#include "service/servis/forms/A_SerArAraU.h"

#include "finance/FinansOrtak.h"
#include "service/servis/D_ServisU.h"
#include "service/servis/forms/ServisSecimleri.h"

using finans::T;

TA_SerArAraF::TA_SerArAraF(QWidget* owner)
    : TServisTanimAraF(owner, D_Servis->SerAriza_Ara, D_Servis->SerAriza_AraS,
                       {"A_SerArAraF",
                        "Arıza Arama",
                        "Arıza Kodu",
                        "ARIZA_KODU",
                        "Arıza",
                        "ARIZA",
                        {{QStringLiteral("ARIZA_KODU"), T("Arıza Kodu")}, {QStringLiteral("ARIZA"), T("Arıza")}},
                        "SERVIS_ARIZA",
                        "BLSAKODU",
                        "TK_SerArizaF",
                        &SerArAraSonuc,
                        0}) {}
