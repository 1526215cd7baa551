#include "service/nakliye/forms/NakliyeTanimFormlari.h"

#include "service/nakliye/forms/A_NakliyeSoforAraU.h"
#include "service/nakliye/forms/K_NakHarcamaU.h"
#include "service/nakliye/forms/K_NakHtNkU.h"
#include "service/nakliye/forms/K_NakSevkU.h"
#include "service/nakliye/forms/K_NakSofU.h"
#include "shell/menu/FormKayit.h"

void NakliyeTanimFormlariniKaydet() {
    anamenu::formKaydet<TK_NakSofF>("TK_NakSofF");
    anamenu::formKaydet<TA_NakliyeSoforAraF>("TA_NakliyeSoforAraF");
    anamenu::formKaydet<TK_NakHtNkF>("TK_NakHtNkF");
    anamenu::formKaydet<TK_NakSevkF>("TK_NakSevkF");
    anamenu::formKaydet<TK_NakHarcamaF>("TK_NakHarcamaF");
}
