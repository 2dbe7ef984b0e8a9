#include "app/FrameHitTest.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    int dx; // cursor relative to the frame's left
    int dy; // and top
    FrameHit expected;
};

// Each table runs on a frame on the primary display and on frames left of and
// above it, where every coordinate is negative or the frame straddles zero.
const QPoint Origins[] = {{96, 52}, {-1800, -1000}, {-10, -20}};

TEST(FrameHitTest, LauncherRules)
{
    constexpr int W = 1127;
    constexpr int H = 621;
    const Case cases[] = {
        {W - 2, H - 2, FrameHit::BottomRight},
        {W, H, FrameHit::BottomRight},
        {W + 50, H + 50, FrameHit::BottomRight}, // the strips have no outer bound
        {W - 2, 100, FrameHit::Right},
        {W - 2, -5, FrameHit::Right},
        {500, H - 2, FrameHit::Bottom},
        {W - 3, H - 3, FrameHit::Caption},
        {500, 100, FrameHit::Caption},
        {0, 0, FrameHit::Caption}, // no left or top edge
        {0, H - 3, FrameHit::Caption},
        {-1, 100, FrameHit::Default},
        {500, -1, FrameHit::Default},
    };
    for (const QPoint origin : Origins) {
        const QRect frame(origin, QSize(W, H));
        for (const Case& c : cases)
            EXPECT_EQ(LauncherHitTest(origin + QPoint(c.dx, c.dy), frame), c.expected)
                << "origin " << origin.x() << "," << origin.y() << " point +" << c.dx << ",+" << c.dy;
    }
}

TEST(FrameHitTest, GameRulesWhileScaled)
{
    constexpr int W = 1727;
    constexpr int H = 935;
    const Case cases[] = {
        // Corners win over edges, in the table's order.
        {W - 2, H - 2, FrameHit::BottomRight},
        {2, H - 2, FrameHit::BottomLeft},
        {-5, H + 5, FrameHit::BottomLeft},
        {0, 0, FrameHit::TopLeft},
        {2, 2, FrameHit::TopLeft},
        {0, -1, FrameHit::TopLeft}, // corners have no outer bound
        {W - 2, 0, FrameHit::TopRight},
        {W - 2, 2, FrameHit::TopRight},
        // Edges.
        {W - 2, 500, FrameHit::Right},
        {W - 1, 3, FrameHit::Right},
        {500, H - 2, FrameHit::Bottom},
        {0, 500, FrameHit::Left},     // the leftmost column is a left edge
        {2, 500, FrameHit::Left},
        {-1, 500, FrameHit::Default}, // left of the window: neither edge nor caption
        {500, 0, FrameHit::Caption},  // the top row away from the corners is caption
        {500, 1, FrameHit::Top},
        {500, 2, FrameHit::Top},
        {500, -1, FrameHit::Default},
        // The 30-pixel caption band.
        {3, 3, FrameHit::Caption},
        {500, 30, FrameHit::Caption},
        {W - 3, 30, FrameHit::Caption},
        {500, 31, FrameHit::Default},
        {3, 500, FrameHit::Default},
    };
    for (const QPoint origin : Origins) {
        const QRect frame(origin, QSize(W, H));
        for (const Case& c : cases) {
            const QPoint cursor = origin + QPoint(c.dx, c.dy);
            EXPECT_EQ(GameHitTest(cursor, frame, false), c.expected)
                << "origin " << origin.x() << "," << origin.y() << " point +" << c.dx << ",+" << c.dy;
            // Filling the whole work area the window has no frame and no caption.
            EXPECT_EQ(GameHitTest(cursor, frame, true), FrameHit::Default);
        }
    }
}

TEST(FrameHitTest, EdgesAndCursorsOfEachAnswer)
{
    const struct {
        FrameHit hit;
        Qt::Edges edges;
        std::optional<Qt::CursorShape> cursor;
    } cases[] = {
        {FrameHit::Left, Qt::LeftEdge, Qt::SizeHorCursor},
        {FrameHit::Right, Qt::RightEdge, Qt::SizeHorCursor},
        {FrameHit::Top, Qt::TopEdge, Qt::SizeVerCursor},
        {FrameHit::Bottom, Qt::BottomEdge, Qt::SizeVerCursor},
        {FrameHit::TopLeft, Qt::TopEdge | Qt::LeftEdge, Qt::SizeFDiagCursor},
        {FrameHit::BottomRight, Qt::BottomEdge | Qt::RightEdge, Qt::SizeFDiagCursor},
        {FrameHit::TopRight, Qt::TopEdge | Qt::RightEdge, Qt::SizeBDiagCursor},
        {FrameHit::BottomLeft, Qt::BottomEdge | Qt::LeftEdge, Qt::SizeBDiagCursor},
        {FrameHit::Caption, {}, std::nullopt},
        {FrameHit::Default, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EdgesForHit(c.hit), c.edges) << static_cast<int>(c.hit);
        EXPECT_EQ(CursorForHit(c.hit), c.cursor) << static_cast<int>(c.hit);
    }
}

} // namespace
