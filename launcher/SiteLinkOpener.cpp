/*
 * Builds the site-link address for the current game, the given page type and a cache-busting
 * number, and hands it to an opener that defaults to the desktop's URL handler.
 */
#include "launcher/SiteLinkOpener.h"

#include "app/CacheBustingNumber.h"
#include "app/Settings.h"

#include <QDesktopServices>
#include <QUrl>

SiteLinkOpener::SiteLinkOpener()
    : SiteLinkOpener([](const QString& address) { QDesktopServices::openUrl(QUrl(address)); })
{
}

SiteLinkOpener::SiteLinkOpener(OpenAddress open) : m_open(std::move(open)) {}

void SiteLinkOpener::Open(int pageType) const
{
    m_open(SiteLinkAddress(GameId, pageType, CacheBustingNumber()));
}
