/*
 * Refuses navigations to addresses QUrl holds as invalid and to the client scheme; it accepts
 * everything else, whatever the navigation type or frame.
 */
#include "app/WebBrowserPage.h"

#include "app/ClientScheme.h"

#include <QLatin1StringView>

WebBrowserPage::WebBrowserPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent)
{
}

bool WebBrowserPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool)
{
    // The scheme compares case-insensitively, so an upper-case spelling is refused too.
    return url.isValid() && url.scheme().compare(QLatin1StringView(ClientSchemeName), Qt::CaseInsensitive) != 0;
}
