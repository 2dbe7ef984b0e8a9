#include "app/WebBrowserChannel.h"

void WebBrowserChannel::ReportDocumentCreated(const QString& address)
{
    emit DocumentCreated(address);
}

void WebBrowserChannel::ReportClientSchemeNavigation(const QString& address)
{
    emit ClientSchemeNavigation(address);
}

void WebBrowserChannel::ReportDocumentComplete(const QString& topLevelTitle)
{
    emit DocumentComplete(topLevelTitle);
}
