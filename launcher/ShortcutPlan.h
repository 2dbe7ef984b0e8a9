#pragma once

#include <QString>

#include <functional>

// Why a desktop link is or is not written.
enum class ShortcutDecision {
    Write,
    ProgramLiesOnDesktop,
    NoDesktopFolder,
    LinkExists,
    LinkPathTooLong,
};

// The form of this platform's link files.
struct DesktopLinkRules {
    QString fileSuffix;           // ".desktop", ".lnk"
    qsizetype maxPathLength = 0;  // in UTF-16 units, terminating zero not counted
};

struct ShortcutPlan {
    ShortcutDecision decision = ShortcutDecision::Write;
    QString linkPath;  // set unless there is no desktop folder or the program lies in it
};

// Decides whether the desktop gets a link named `shortcutName` to the program
// at `programPath`. Paths use '/' as separator. No link when the program's
// folder is the desktop folder (compared exactly), when the desktop folder is
// unknown or missing (it is never created), when a file of the link's name
// exists (it is left as it is), or when the link path is longer than the
// platform can save. `exists` tells whether a file or folder exists.
ShortcutPlan PlanDesktopShortcut(const QString& programPath, const QString& desktopFolder,
    const QString& shortcutName, const DesktopLinkRules& rules, const std::function<bool(const QString&)>& exists);
