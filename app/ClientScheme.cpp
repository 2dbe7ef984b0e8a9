/*
 * Matches the scheme name in any letter case and then needs a colon right after it, so a bare
 * "client" fails.
 */
#include "app/ClientScheme.h"

#include <QLatin1StringView>

bool IsClientSchemeAddress(const QString& address)
{
    const QLatin1StringView scheme(ClientSchemeName);
    return address.startsWith(scheme, Qt::CaseInsensitive) && address.mid(scheme.size(), 1) == u":";
}
