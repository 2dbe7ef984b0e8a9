#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// What the launcher does with one completed navigation of its browser.
struct NavigationDecision {
    enum class Kind {
        RunPageScripts, // the first blank page: style it, nothing else
        HandOff,        // hand the game over to the game window, then update the status line
        StatusOnly,     // only update the status line
    };
    Kind kind = Kind::StatusOnly;
    QString gameAddress; // for HandOff
};

// The hand-off marker; the scheme's first letter is deliberately outside it.
inline constexpr char16_t HandOffMarker[] = u"lient://loadgame|";
// Length of "client://loadgame|", the lead dropped from a hand-off address.
inline constexpr int HandOffLeadLength = 18;

NavigationDecision ClassifyCompletedAddress(const QString& address, bool pageScriptsPending, const QString& landingHost);

// Drops the first HandOffLeadLength characters, whatever they are.
QString AddressBehindHandOffLead(const QString& text);

// The three one-time scripts run on the first blank page, in order.
const QStringList& OneTimePageScripts();

// The window operations a navigation can call, in the order the watch calls them.
class NavigationWatchWindows {
public:
    virtual ~NavigationWatchWindows() = default;
    virtual void RunPageScript(const QString& script) = 0;
    virtual void StopCommandServer() = 0;
    virtual void NavigateBrowser(const QString& address) = 0;
    virtual void StopBrowser() = 0;
    virtual void HideLauncher() = 0;
    virtual void ShowGameWindow() = 0;
    virtual void StartGame(std::int32_t gameId, const QString& address) = 0;
    virtual QString BrowserLocation() = 0;
    virtual void SetStatusText(const QString& text) = 0;
};

// Handles one completed navigation: scripts, hand-off and status line.
void WatchCompletedNavigation(const QString& address, NavigationWatchWindows& windows);
