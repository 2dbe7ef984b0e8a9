#pragma once

#include <QString>
#include <cstdint>

// Settings shared by several windows. Each exists once per process and is
// used on the GUI thread only.

// Assigned by the launcher window's constructor; 0 selects its debug mode.
extern std::int32_t GameId;
// Set by the launcher's constructor, cleared once by the navigation watch.
extern bool PageScriptsPending;


const QString& VersionText();
const QString& ProductName();
const QString& LandingHost();
const QString& SiteLinkHost();

// "http://<LandingHost>/hot_update/url_redirect/jump<gameId>.html?type=0&ver=<number>"
QString LandingAddress(std::int32_t gameId, int cacheBustingNumber);
// "http://<SiteLinkHost>/publish/hot_update/url_redirect/jump<gameId>.html?type=<k>&ver=<number>"
QString SiteLinkAddress(std::int32_t gameId, int pageType, int cacheBustingNumber);
