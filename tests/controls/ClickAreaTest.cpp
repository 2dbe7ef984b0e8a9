/*
 * Checks IsAcceptedClick, the decision behind a button click, over a table of releases. A release
 * counts only for the left button, with a handler assigned, at a point inside the normal picture's
 * size. The far edges count as inside, so a 30 x 20 picture accepts (30, 20) but rejects (31, 5),
 * and an empty picture accepts only the origin.
 */
#include "controls/ClickArea.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: the four inputs passed to IsAcceptedClick in order and the answer
// expected, with name labelling a failing row.
struct ReleaseCase
{
    const char* name;
    Qt::MouseButton button;
    bool handlerAssigned;
    QSize normalPictureSize;
    QPoint releasePoint;
    bool accepted;
};

// The normal picture is 30 x 20 unless a case says otherwise.
const ReleaseCase releaseCases[] = {
    {"inside", Qt::LeftButton, true, {30, 20}, {10, 10}, true},
    {"top left corner", Qt::LeftButton, true, {30, 20}, {0, 0}, true},
    {"far corner is inside", Qt::LeftButton, true, {30, 20}, {30, 20}, true},
    {"x equal to width", Qt::LeftButton, true, {30, 20}, {30, 5}, true},
    {"y equal to height", Qt::LeftButton, true, {30, 20}, {5, 20}, true},
    {"x one past width", Qt::LeftButton, true, {30, 20}, {31, 5}, false},
    {"y one past height", Qt::LeftButton, true, {30, 20}, {5, 21}, false},
    {"negative x", Qt::LeftButton, true, {30, 20}, {-1, 5}, false},
    {"negative y", Qt::LeftButton, true, {30, 20}, {5, -1}, false},
    {"right button", Qt::RightButton, true, {30, 20}, {10, 10}, false},
    {"middle button", Qt::MiddleButton, true, {30, 20}, {10, 10}, false},
    {"no handler", Qt::LeftButton, false, {30, 20}, {10, 10}, false},
    {"empty picture at origin", Qt::LeftButton, true, {0, 0}, {0, 0}, true},
    {"empty picture one right", Qt::LeftButton, true, {0, 0}, {1, 0}, false},
    {"empty picture one down", Qt::LeftButton, true, {0, 0}, {0, 1}, false},
};

TEST(ClickArea, DecidesByButtonHandlerAndNormalPictureSize)
{
    for (const ReleaseCase& releaseCase : releaseCases) {
        // EXPECT_EQ carries on after a mismatch, so every row runs and each failure is reported
        // with its case name.
        EXPECT_EQ(IsAcceptedClick(releaseCase.button, releaseCase.handlerAssigned,
                                  releaseCase.normalPictureSize, releaseCase.releasePoint),
                  releaseCase.accepted)
            << releaseCase.name;
    }
}

} // namespace
