#pragma once
// The [DTP] section of the integrators' settings: the namespaces of the three
// services (NS_Servis, NS_Irsaliye, NS_Mustahsil), the host and the WSDL file
// of the e-invoice service. Nothing ships filled in.
#include "platform/soap/Client.h"

#include <QString>

namespace dtp {

QString Setting(const QString& Key);
// Sets the role's URI on the client from NS_<name> (RequiredNamespace).
void ApplyNamespace(soap::Client& Rio, const QString& Role);

} // namespace dtp
