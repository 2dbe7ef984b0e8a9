/*
 * Pins down how window modes become geometry. ScaledDimension takes ninety percent of a size, and
 * GeometryForMode either centres that scaled frame in the work area or returns the whole area.
 * gmToggle picks whichever mode is not the current one, and StartModeForAddress chooses the full
 * work area only when the address holds a literal "windowsize=max".
 */
#include "game/WindowModes.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowModes, ScaledDimensionUsesSinglePrecisionNinetyPercent)
{
    // Results are truncated from a float product: 1920 * 0.9f falls just short of 1728 and gives
    // 1727, 10 gives 8, and 1 gives 0.
    const std::pair<int, int> cases[] = {
        {1920, 1727}, {1040, 935}, {1366, 1229}, {728, 655}, {10, 8}, {0, 0}, {1, 0}, {3840, 3455}};
    for (auto [n, scaled] : cases)
        EXPECT_EQ(ScaledDimension(n), scaled) << n;
}

TEST(WindowModes, GeometryOfEachMode)
{
    const QRect workArea(0, 0, 1920, 1040);
    // The centring offsets are half the leftover space, rounded down: (1920 - 1727) / 2 = 193 / 2
    // gives 96, and (1040 - 935) / 2 = 105 / 2 gives 52.
    EXPECT_EQ(GeometryForMode(gmScaled, true, workArea)->frame, QRect(96, 52, 1727, 935));
    EXPECT_FALSE(GeometryForMode(gmScaled, true, workArea)->fullWorkArea);
    EXPECT_EQ(GeometryForMode(gmWorkArea, false, workArea)->frame, workArea);
    EXPECT_TRUE(GeometryForMode(gmWorkArea, false, workArea)->fullWorkArea);
    // Toggle goes to the other mode; toggling back recentres the scaled window.
    EXPECT_TRUE(GeometryForMode(gmToggle, false, workArea)->fullWorkArea);
    EXPECT_EQ(GeometryForMode(gmToggle, true, workArea)->frame, QRect(96, 52, 1727, 935));
    // Mode numbers outside the known ones, here 3 and -1, give no geometry at all.
    EXPECT_FALSE(GeometryForMode(3, false, workArea).has_value());
    EXPECT_FALSE(GeometryForMode(-1, false, workArea).has_value());
}

TEST(WindowModes, WorkAreaOffsetByATaskbarIsRespected)
{
    // A taskbar on the top or left of the screen or a primary screen right of another one.
    const QRect workArea(-1366, 40, 1366, 728);
    // The offsets are added to the work area's own origin: (1366 - 1229) / 2 = 68 and (728 - 655)
    // / 2 = 36.
    EXPECT_EQ(GeometryForMode(gmScaled, false, workArea)->frame, QRect(-1366 + 68, 40 + 36, 1229, 655));
    EXPECT_EQ(GeometryForMode(gmWorkArea, false, workArea)->frame, workArea);
}

TEST(WindowModes, StartModeIsACaseSensitiveSearch)
{
    EXPECT_EQ(StartModeForAddress(QStringLiteral("http://g/x.html?a=1&windowsize=max")), gmWorkArea);
    // Any address containing the substring counts, wherever it sits and whatever follows it, such
    // as "maximal" inside a path.
    EXPECT_EQ(StartModeForAddress(QStringLiteral("http://g/windowsize=maximal/")), gmWorkArea);
    // A different case in either the name or the value falls back to the scaled mode, as an empty
    // address does.
    EXPECT_EQ(StartModeForAddress(QStringLiteral("http://g/x.html?windowsize=MAX")), gmScaled);
    EXPECT_EQ(StartModeForAddress(QStringLiteral("http://g/x.html?WindowSize=max")), gmScaled);
    EXPECT_EQ(StartModeForAddress(QString()), gmScaled);
}

} // namespace
