/*
 * Defines the shared globals and builds the publisher addresses. The host names come from
 * BuildConfig.h macros, and each text is a function-local static built once, on first use.
 */
#include "app/Settings.h"

#include "BuildConfig.h"

std::int32_t GameId = 0;
bool PageScriptsPending = true;

const QString& VersionText()
{
    static const QString text = QStringLiteral("v20.08.28.01");
    return text;
}

const QString& ProductName()
{
    static const QString text = QStringLiteral("Lumivar");
    return text;
}

const QString& LandingHost()
{
    static const QString host = QStringLiteral(LUMIVAR_LANDING_HOST);
    return host;
}

const QString& SiteLinkHost()
{
    static const QString host = QStringLiteral(LUMIVAR_SITE_LINK_HOST);
    return host;
}

QString LandingAddress(std::int32_t gameId, int cacheBustingNumber)
{
    return QStringLiteral("http://") + LandingHost() + QStringLiteral("/hot_update/url_redirect/jump")
        + QString::number(gameId) + QStringLiteral(".html?type=0&ver=") + QString::number(cacheBustingNumber);
}

QString SiteLinkAddress(std::int32_t gameId, int pageType, int cacheBustingNumber)
{
    // This differs from LandingAddress in its host, the extra "/publish" path segment and the
    // caller's page type in place of 0.
    return QStringLiteral("http://") + SiteLinkHost() + QStringLiteral("/publish/hot_update/url_redirect/jump")
        + QString::number(gameId) + QStringLiteral(".html?type=") + QString::number(pageType)
        + QStringLiteral("&ver=") + QString::number(cacheBustingNumber);
}
