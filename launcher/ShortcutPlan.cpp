/*
 * Decides whether and where a desktop link should be written. The checks run in order: program
 * already on the desktop, missing desktop folder, existing link, then an over-long path, and the
 * first that holds wins.
 */
#include "launcher/ShortcutPlan.h"

ShortcutPlan PlanDesktopShortcut(const QString& programPath, const QString& desktopFolder,
    const QString& shortcutName, const DesktopLinkRules& rules, const std::function<bool(const QString&)>& exists)
{
    const QString programFolder = programPath.left(programPath.lastIndexOf(QLatin1Char('/')));
    if (programFolder == desktopFolder)
        return {ShortcutDecision::ProgramLiesOnDesktop, {}};
    if (desktopFolder.isEmpty() || !exists(desktopFolder))
        return {ShortcutDecision::NoDesktopFolder, {}};
    // For example, "/home/u/Desktop", "Game" and ".desktop" give "/home/u/Desktop/Game.desktop".
    const QString linkPath = desktopFolder + QLatin1Char('/') + shortcutName + rules.fileSuffix;
    if (exists(linkPath))
        return {ShortcutDecision::LinkExists, linkPath};
    if (linkPath.size() > rules.maxPathLength)
        return {ShortcutDecision::LinkPathTooLong, linkPath};
    return {ShortcutDecision::Write, linkPath};
}
