#pragma once

#include <QWebEngineScript>

// The script that watches every document of a page for the WebBrowser: the
// web channel client followed by NavigationWatch.js, filled in with the
// client scheme, the channel object's name and a per-process secret.
// It runs at document creation, in the application world, in every frame.
QWebEngineScript NavigationWatchScript();
