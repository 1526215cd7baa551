#include "edocument/forms/EFaturaFormlari.h"

#include "edocument/forms/F_EFaturaLogU.h"
#include "edocument/forms/F_EFaturaU.h"
#include "edocument/forms/K_EFaturaAyarU.h"
#include "shell/menu/FormKayit.h"

void EFaturaFormlariniKaydet() {
    anamenu::formKaydet<TF_EFaturaF>("TF_EFaturaF");
    anamenu::formKaydet<TF_EFaturaLogF>("TF_EFaturaLogF");
    anamenu::formKaydet<TK_EFaturaAyarF>("TK_EFaturaAyarF");
}
