/*
 * Tests PlanDesktopShortcut, which decides whether a desktop link may be written and where,
 * without touching the file system. Existence is asked through a callback, and DesktopLinkRules
 * supply the link's extension and its longest allowed path. The cases cover a program on the
 * desktop, a missing desktop folder, an existing link, and path limits under both Unix-style and
 * Windows rules.
 */
#include "launcher/ShortcutPlan.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct PlanCase {
    const char* what;
    QString programPath;
    QString desktopFolder;
    std::set<QString> existing;
    qsizetype maxPathLength;
    ShortcutDecision decision;
    QString linkPath;
};

TEST(ShortcutPlan, DecisionTable)
{
    // Every case swaps in its own maximum path length, so the zero here is always overwritten.
    const DesktopLinkRules rules{QStringLiteral(".desktop"), 0};
    const QString desktop = QStringLiteral("/home/u/Desktop");
    const QString link = QStringLiteral("/home/u/Desktop/Lumivar.desktop");
    // A program counts as lying on the desktop only when its folder equals the desktop path
    // exactly, so a case difference or a subfolder still writes. The link path is reported for
    // Write, LinkExists and LinkPathTooLong, and left empty when there is no desktop folder or the
    // program lies on it. A limit equal to the link's length fits; one less does not.
    const PlanCase cases[] = {
        {"program elsewhere", "/opt/lumivar/lumivar", desktop, {desktop}, 4095, ShortcutDecision::Write, link},
        {"program on the desktop", "/home/u/Desktop/lumivar", desktop, {desktop}, 4095,
            ShortcutDecision::ProgramLiesOnDesktop, {}},
        {"comparison is exact: case differs", "/home/u/desktop/lumivar", desktop, {desktop}, 4095,
            ShortcutDecision::Write, link},
        {"comparison is exact: a subfolder of the desktop", "/home/u/Desktop/games/lumivar", desktop, {desktop},
            4095, ShortcutDecision::Write, link},
        {"desktop folder missing, not created", "/opt/lumivar/lumivar", desktop, {}, 4095,
            ShortcutDecision::NoDesktopFolder, {}},
        {"no desktop folder named", "/opt/lumivar/lumivar", {}, {}, 4095, ShortcutDecision::NoDesktopFolder, {}},
        {"link exists", "/opt/lumivar/lumivar", desktop, {desktop, link}, 4095, ShortcutDecision::LinkExists, link},
        {"link path just fits", "/opt/lumivar/lumivar", desktop, {desktop}, link.size(), ShortcutDecision::Write, link},
        {"link path one too long", "/opt/lumivar/lumivar", desktop, {desktop}, link.size() - 1,
            ShortcutDecision::LinkPathTooLong, link},
    };
    for (const PlanCase& c : cases) {
        DesktopLinkRules caseRules = rules;
        caseRules.maxPathLength = c.maxPathLength;
        const ShortcutPlan plan = PlanDesktopShortcut(c.programPath, c.desktopFolder, QStringLiteral("Lumivar"),
            caseRules, [&](const QString& path) { return c.existing.contains(path); });
        EXPECT_EQ(plan.decision, c.decision) << c.what;
        EXPECT_EQ(plan.linkPath, c.linkPath) << c.what;
    }
}

TEST(ShortcutPlan, WindowsLinkPathMustFit256CharactersWithItsTerminatingZero)
{
    // 255 is the longest usable link path under these rules: 256 characters less the terminating
    // zero.
    const DesktopLinkRules windows{QStringLiteral(".lnk"), 255};
    const auto exists = [](const QString&) { return false; };
    const auto planFor = [&](qsizetype desktopLength) {
        // "C:/" + padding; the link adds "/Lumivar.lnk" (12 characters).
        const QString desktop = QStringLiteral("C:/") + QString(desktopLength - 3, QLatin1Char('d'));
        return PlanDesktopShortcut(QStringLiteral("C:/Games/lumivar.exe"), desktop, QStringLiteral("Lumivar"),
            windows, [&](const QString& path) { return path == desktop || exists(path); });
    };
    // 243 characters of desktop plus the 12 of "/Lumivar.lnk" make 255, which fits; 244 gives 256,
    // one too many.
    EXPECT_EQ(planFor(243).decision, ShortcutDecision::Write);
    EXPECT_EQ(planFor(243).linkPath.size(), 255);
    EXPECT_EQ(planFor(244).decision, ShortcutDecision::LinkPathTooLong);
}

}  // namespace
