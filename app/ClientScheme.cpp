#include "app/ClientScheme.h"

#include <QLatin1StringView>

bool IsClientSchemeAddress(const QString& address)
{
    const QLatin1StringView scheme(ClientSchemeName);
    return address.size() > scheme.size() && address.startsWith(scheme, Qt::CaseInsensitive)
        && address.at(scheme.size()) == u':';
}
