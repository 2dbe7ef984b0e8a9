#pragma once

#include <QWebEnginePage>

// The page of a WebBrowser. It refuses navigations the engine could only end on
// an error or "blocked" page: client-scheme addresses that the watch script
// could not cancel, and addresses QUrl cannot hold, which is what a hand-off
// address such as "client://loadgame|http://..." becomes on this side.
class WebBrowserPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit WebBrowserPage(QWebEngineProfile* profile, QObject* parent = nullptr);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};
