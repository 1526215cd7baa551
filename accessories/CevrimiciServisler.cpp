#include "accessories/CevrimiciServisler.h"

#include "accessories/ZtAnalyzerClient2U.h"
#include "accessories/ZtAnalyzerServer2U.h"
#include "accessories/ZtNotifyClientU.h"
#include "accessories/ZtNotifyServerU.h"
#include "accessories/ZtServerSettingsU.h"

void CevrimiciServisleriKaydet() {
    anaf::NotifyClientOlustur = [](QObject* Owner, TZtGenelCmp*) -> TZtNotifyClientArayuz* {
        return new TZtNotifyClient(Owner);
    };
    anaf::CevrimiciServisler.AnalyzerClient = [](QObject* Owner) -> TZtAnalyzerClientArayuz* {
        return new TZtAnalyzerClient2(Owner);
    };
    anaf::CevrimiciServisler.AnalyzerServer = [](QObject* Owner) -> TZtAnalyzerServerArayuz* {
        return new TZtAnalyzerServer2(Owner);
    };
    anaf::CevrimiciServisler.NotifyServer = [](QObject* Owner) -> TZtNotifyServerArayuz* {
        return new TZtNotifyServer(Owner);
    };
    anaf::CevrimiciServisler.ServerSettingsIndir = [](TZtGenelCmp* Genel, const QString& AnaPrgKodu) {
        TZtServerSettings s;
        s.SetComponent(Genel);
        s.AnaPrgKodu = AnaPrgKodu;
        QString sonuc;
        s.Execute(sonuc);
    };
}
