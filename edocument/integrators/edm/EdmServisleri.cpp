#include "edocument/integrators/edm/EdmServisleri.h"

#include "edocument/integrators/edm/EFaturaServis_EDM.h"
#include "edocument/integrators/edm/EIrsaliyeServis_EDM.h"
#include "edocument/integrators/edm/EMustahsilServis_EDM.h"

void EdmServisleriniKaydet() {
    EFaturaServis_EDM::Register();
    EIrsaliyeServis_EDM::Register();
    EMustahsilServis_EDM::Register();
}
