#include "launcher/BrowserCachePurge.h"

#include "platform/SystemUrlCache.h"
#include "platform/UrlCacheWalk.h"

#include <QTimer>
#include <QWebEngineProfile>

BrowserCachePurge::BrowserCachePurge(QWebEngineProfile* profile, QObject* parent)
    : QObject(parent), m_profile(profile)
{
}

void BrowserCachePurge::Start(std::function<void()> finished)
{
    if (const auto systemCache = platform::OpenSystemUrlCache())
        platform::ClearUrlCache(*systemCache);
    // The engine offers no walk over its cache entries, only this clear of the
    // whole HTTP cache; cookies are kept elsewhere and survive it. It runs on
    // the engine's own threads, and Qt 6.4 has no signal for its end (one came
    // in 6.7), so the end cannot be observed: the purge counts as finished
    // after a fixed settle time, long enough for a cache of the size the
    // landing pages leave. The caller keeps navigations off the profile until then.
    m_profile->clearHttpCache();
    QTimer::singleShot(SettleTime, this, std::move(finished));
}
