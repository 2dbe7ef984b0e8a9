#include "launcher/DesktopShortcut.h"

#include <QFileInfo>
#include <QStandardPaths>

QString UserDesktopFolder()
{
    // Freedesktop: XDG_DESKTOP_DIR of user-dirs.dirs, else ~/Desktop, the
    // lookup of xdg-user-dir; Windows: the shell's desktop folder.
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

ShortcutDecision CreateDesktopShortcut(const DesktopShortcut& shortcut, const QString& desktopFolder)
{
    const ShortcutPlan plan = PlanDesktopShortcut(shortcut.target, desktopFolder, shortcut.name,
        ThisPlatformDesktopLinkRules(), [](const QString& path) {
            // A dangling symbolic link is a file of that name too.
            const QFileInfo file(path);
            return file.exists() || file.isSymLink();
        });
    if (plan.decision == ShortcutDecision::Write)
        SaveDesktopLink(plan.linkPath, shortcut);
    return plan.decision;
}
