#include "app/WindowMover.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

constexpr QSize NoMinimum(0, 0);
constexpr QSize NoMaximum(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

TEST(DraggedFrame, EdgesFollowThePointerAndTheOthersHold)
{
    const QRect start(100, 50, 800, 600);
    const QPoint delta(-30, 20);
    const struct {
        Qt::Edges edges;
        QRect expected;
    } cases[] = {
        {Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge, QRect(70, 70, 800, 600)}, // a move
        {Qt::LeftEdge, QRect(70, 50, 830, 600)},
        {Qt::RightEdge, QRect(100, 50, 770, 600)},
        {Qt::TopEdge, QRect(100, 70, 800, 580)},
        {Qt::BottomEdge, QRect(100, 50, 800, 620)},
        {Qt::TopEdge | Qt::LeftEdge, QRect(70, 70, 830, 580)},
        {Qt::BottomEdge | Qt::RightEdge, QRect(100, 50, 770, 620)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DraggedFrame(start, c.edges, delta, NoMinimum, NoMaximum), c.expected) << c.edges.toInt();
}

TEST(DraggedFrame, SizeStaysWithinLimitsWithTheOppositeEdgeHeld)
{
    const QRect start(100, 50, 800, 600);
    // Dragging the left edge past the right one stops at the minimum width, right edge fixed.
    EXPECT_EQ(DraggedFrame(start, Qt::LeftEdge, QPoint(900, 0), QSize(200, 100), NoMaximum), QRect(700, 50, 200, 600));
    EXPECT_EQ(DraggedFrame(start, Qt::TopEdge, QPoint(0, -500), NoMinimum, QSize(2000, 700)), QRect(100, -50, 800, 700));
    // Without a minimum the window still keeps a pixel.
    EXPECT_EQ(DraggedFrame(start, Qt::RightEdge, QPoint(-2000, 0), NoMinimum, NoMaximum), QRect(100, 50, 1, 600));
    // A fixed-size window does not change.
    EXPECT_EQ(DraggedFrame(start, Qt::BottomEdge | Qt::RightEdge, QPoint(40, 40), start.size(), start.size()), start);
}

} // namespace
