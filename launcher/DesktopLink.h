#pragma once

#include "launcher/ShortcutPlan.h"

#include <QString>

// What a desktop link starts and how the desktop shows it.
struct DesktopShortcut {
    QString target;       // the program, '/' as separator
    QString description;
    QString name;
};

// The link files of this platform: Desktop Entry files on freedesktop
// desktops, shell links on Windows.
DesktopLinkRules ThisPlatformDesktopLinkRules();

// Writes a new link file at `linkPath`; an existing file there is never
// replaced. Returns false when nothing was written; no partial file is left.
bool SaveDesktopLink(const QString& linkPath, const DesktopShortcut& shortcut);
