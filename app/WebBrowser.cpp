/*
 * Builds each browser on the shared profile, with its own page, a web channel that exposes the
 * WebBrowserChannel object, and the navigation watch script. The channel's reports become the
 * widget's signals. Document creation and client-scheme requests both emit OnNavigateComplete2,
 * and document completion stores the title and emits OnDocumentComplete. The busy flag follows the
 * page's loadStarted and loadFinished signals.
 */
#include "app/WebBrowser.h"

#include "app/ClientScheme.h"
#include "app/NavigationWatchScript.h"
#include "app/WebBrowserChannel.h"
#include "app/WebBrowserPage.h"

#include <QCoreApplication>
#include <QLatin1StringView>
#include <QStandardPaths>
#include <QTimer>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>
#include <QWebEngineUrlScheme>

WebBrowser::WebBrowser(QWidget* parent)
    : QWebEngineView(parent)
    , m_channel(new WebBrowserChannel(this))
{
    // The page is parented to the view and the web channel to the page, so both are destroyed with
    // the view.
    auto* page = new WebBrowserPage(SharedProfile(), this);
    auto* webChannel = new QWebChannel(page);
    webChannel->registerObject(QLatin1StringView(WebBrowserChannel::ObjectName), m_channel);
    // Bound to the application world, so the channel object is out of reach of the page's own
    // scripts.
    page->setWebChannel(webChannel, QWebEngineScript::ApplicationWorld);
    page->scripts().insert(NavigationWatchScript());
    setPage(page);

    connect(m_channel, &WebBrowserChannel::DocumentCreated, this, &WebBrowser::ReportDocumentCreated);
    // A page's client-scheme request arrives on the same signal that Navigate uses for such
    // addresses.
    connect(m_channel, &WebBrowserChannel::ClientSchemeNavigation, this, &WebBrowser::OnNavigateComplete2);
    connect(m_channel, &WebBrowserChannel::DocumentComplete, this, &WebBrowser::ReportDocumentComplete);
    connect(page, &QWebEnginePage::loadStarted, this, [this] { m_busy = true; });
    // Busy holds from the latest loadStarted until the next loadFinished, whether the load
    // succeeded or not.
    connect(page, &QWebEnginePage::loadFinished, this, [this] { m_busy = false; });
}

void WebBrowser::RegisterSchemes()
{
    QWebEngineUrlScheme client(ClientSchemeName);
    // Path syntax: addresses of this scheme carry no host or port.
    client.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    QWebEngineUrlScheme::registerScheme(client);
}

QWebEngineProfile* WebBrowser::SharedProfile()
{
    // The lambda runs on the first call only; every later call returns the same profile.
    static QWebEngineProfile* const profile = [] {
        // Owned by the application, so it outlives every page of every window.
        auto* shared = new QWebEngineProfile(QStringLiteral("lumivar"), QCoreApplication::instance());
        // AppDataLocation is built from the application and organisation names, so these must be
        // set before the first call.
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
            + QStringLiteral("/browser");
        shared->setPersistentStoragePath(folder);
        shared->setCachePath(folder + QStringLiteral("/cache"));
        shared->setHttpCacheType(QWebEngineProfile::DiskHttpCache);
        shared->setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);
        return shared;
    }();
    return profile;
}

void WebBrowser::Navigate(const QString& address)
{
    // Tested on the raw text, before any QUrl parsing.
    if (IsClientSchemeAddress(address)) {
        // Queued: the caller may be inside an OnNavigateComplete2 handler.
        QTimer::singleShot(0, this, [this, address] { emit OnNavigateComplete2(address); });
        return;
    }
    // fromUserInput turns a bare host name into an http address; text it cannot read gives an
    // invalid URL, and nothing loads.
    const QUrl url = QUrl::fromUserInput(address);
    if (url.isValid())
        load(url);
}

void WebBrowser::Stop()
{
    stop();
}

void WebBrowser::Refresh()
{
    reload();
}

QString WebBrowser::LocationURL() const
{
    return url().toString(QUrl::FullyEncoded);
}

bool WebBrowser::Busy() const
{
    return m_busy;
}

void WebBrowser::RunPageScript(const QString& script)
{
    // The main world is the page's own script world, so the script sees the page's variables and
    // functions.
    page()->runJavaScript(script, QWebEngineScript::MainWorld);
}

void WebBrowser::ClearBodyBorderWidth()
{
    // The application world, so page scripts cannot redefine what it touches.
    page()->runJavaScript(QStringLiteral("if (document.body) document.body.style.borderWidth = '';"),
        QWebEngineScript::ApplicationWorld);
}

QString WebBrowser::DocumentTitle() const
{
    return m_documentTitle;
}

void WebBrowser::ReportDocumentCreated(const QString& address, bool topLevel)
{
    // A failed top-level load shows the engine's error document; like the page
    // itself, the report names the address that failed, not that document.
    const bool errorDocument = address.startsWith(QLatin1StringView("chrome-error:"));
    emit OnNavigateComplete2(topLevel && errorDocument ? LocationURL() : address);
}

void WebBrowser::ReportDocumentComplete(const QString& topLevelTitle)
{
    // Stored before the signal, so handlers can read DocumentTitle straight away.
    m_documentTitle = topLevelTitle;
    emit OnDocumentComplete();
}
