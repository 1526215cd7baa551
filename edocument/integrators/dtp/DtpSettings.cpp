#include "edocument/integrators/dtp/DtpSettings.h"

#include "edocument/integrators/common/ZtEGenelU.h"
#include "platform/soap/Fault.h"

namespace dtp {

QString Setting(const QString& Key) { return EntegratorAyari(IT_DTP, Key); }

void ApplyNamespace(soap::Client& Rio, const QString& Role) {
    const QString uri = EntegratorNamespace(Role, Rio.namespaceUri(Role));
    if (uri.isEmpty())
        throw soap::Error(QStringLiteral("Entegratör servis ad alanı ayarlanmamış: DTP (NS_%1)").arg(Role.mid(Role.indexOf(QLatin1Char('.')) + 1)));
    Rio.setNamespace(Role, uri);
}

} // namespace dtp
