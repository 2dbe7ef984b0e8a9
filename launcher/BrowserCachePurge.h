#pragma once

#include <QObject>

#include <chrono>
#include <functional>

class QWebEngineProfile;

// Empties the web caches the launcher's pages are loaded through, cookies
// excepted: the system-wide URL cache where the system has one, and the HTTP
// cache of the browser engine's profile.
class BrowserCachePurge : public QObject {
    Q_OBJECT
public:
    // How long the engine is given to finish emptying its cache.
    static constexpr std::chrono::milliseconds SettleTime{1000};

    BrowserCachePurge(QWebEngineProfile* profile, QObject* parent = nullptr);

    // Starts the purge and returns at once; `finished` runs on this object's
    // thread once the purge may be taken as done. The event loop keeps running
    // meanwhile.
    void Start(std::function<void()> finished);

private:
    QWebEngineProfile* m_profile;
};
