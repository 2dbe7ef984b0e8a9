/*
 * Each slot the watch script calls passes its arguments on unchanged as the matching signal, so
 * the application connects only to the signals.
 */
#include "app/WebBrowserChannel.h"

void WebBrowserChannel::ReportDocumentCreated(const QString& address, bool topLevel)
{
    emit DocumentCreated(address, topLevel);
}

void WebBrowserChannel::ReportClientSchemeNavigation(const QString& address)
{
    emit ClientSchemeNavigation(address);
}

void WebBrowserChannel::ReportDocumentComplete(const QString& topLevelTitle)
{
    emit DocumentComplete(topLevelTitle);
}
