#include "edocument/forms/EFaturaFormlari.h"

#include "edocument/forms/F_EFaturaLogU.h"
#include "shell/menu/FormKayit.h"

void EFaturaFormlariniKaydet() { anamenu::formKaydet<TF_EFaturaLogF>("TF_EFaturaLogF"); }
