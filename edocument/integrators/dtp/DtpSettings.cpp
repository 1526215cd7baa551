/*
 * Looks up DTP settings and puts a role's required namespace URI on a SOAP client.
 */
#include "edocument/integrators/dtp/DtpSettings.h"

#include "edocument/integrators/common/ZtEGenelU.h"

namespace dtp {

QString Setting(const QString& Key) { return EntegratorAyari(IT_DTP, Key); }

void ApplyNamespace(soap::Client& Rio, const QString& Role) {
    Rio.setNamespace(Role, RequiredNamespace(Role, Rio.namespaceUri(Role)));
}

} // namespace dtp
