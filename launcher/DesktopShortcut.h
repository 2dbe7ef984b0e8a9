#pragma once

#include "launcher/DesktopLink.h"

// The user's desktop folder ('/' as separator), whether or not it exists;
// empty when the system names none.
QString UserDesktopFolder();

// Puts a link to `shortcut.target` into `desktopFolder` when the plan wants
// one; returns the plan's decision. A failed save is not reported.
ShortcutDecision CreateDesktopShortcut(const DesktopShortcut& shortcut, const QString& desktopFolder);
