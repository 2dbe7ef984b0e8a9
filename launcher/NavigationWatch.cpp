/*
 * Decides what each completed browser navigation means and carries it out through the
 * NavigationWatchWindows interface. ClassifyCompletedAddress only decides.
 * WatchCompletedNavigation feeds it the shared PageScriptsPending flag and the landing host. It
 * then runs the scripts once, or performs the hand-off and updates the status line.
 */
#include "launcher/NavigationWatch.h"

#include "app/Settings.h"

NavigationDecision ClassifyCompletedAddress(const QString& address, bool pageScriptsPending, const QString& landingHost)
{
    if (pageScriptsPending && address == QLatin1String("about:blank"))
        return {NavigationDecision::Kind::RunPageScripts, {}};
    // The marker test comes first, so an address that is both is a marker address.
    if (address.contains(QStringView(HandOffMarker)))
        return {NavigationDecision::Kind::HandOff, AddressBehindHandOffLead(address)};
    if (address.contains(QStringLiteral("ttp://") + landingHost + QStringLiteral("/index")))
        return {NavigationDecision::Kind::HandOff, address};
    return {NavigationDecision::Kind::StatusOnly, {}};
}

QString AddressBehindHandOffLead(const QString& text)
{
    return text.mid(HandOffLeadLength);
}

const QStringList& OneTimePageScripts()
{
    static const QStringList scripts = {
        QStringLiteral("document.write('<p align=\"center\"><font color=\"#cccccc\">loading\u2026\u2026</font></p>')"),
        QStringLiteral("document.body.style.backgroundColor='#0e0905';"),
        QStringLiteral("document.body.scroll='no';"),
    };
    return scripts;
}

void WatchCompletedNavigation(const QString& address, NavigationWatchWindows& windows)
{
    const NavigationDecision decision = ClassifyCompletedAddress(address, PageScriptsPending, LandingHost());
    if (decision.kind == NavigationDecision::Kind::RunPageScripts) {
        for (const QString& script : OneTimePageScripts())
            windows.RunPageScript(script);
        // The flag is cleared after the scripts run, so later blank pages, including the one the
        // hand-off loads, only update the status line.
        PageScriptsPending = false;
        return;
    }
    if (decision.kind == NavigationDecision::Kind::HandOff) {
        windows.StopCommandServer();
        windows.NavigateBrowser(QStringLiteral("about:blank"));
        windows.StopBrowser();
        windows.HideLauncher();
        windows.ShowGameWindow();
        windows.StartGame(GameId, decision.gameAddress);
    }
    windows.SetStatusText(windows.BrowserLocation());
}
