#include "launcher/JumpAddress.h"

#include "app/ClientScheme.h"

#include <QUrl>

bool IsAllowedJumpAddress(const QString& address)
{
    if (IsClientSchemeAddress(address))
        return true;
    // Read as the browser's Navigate reads it, so a bare host name is a web page.
    const QUrl url = QUrl::fromUserInput(address);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("about"))
        return url.path() == QLatin1String("blank");
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}
