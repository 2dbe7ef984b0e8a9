#include "app/FrameHitTest.h"

namespace {

// Width of the resize strips, counted inwards from the window's last pixel
// column or row, and outwards from its first.
constexpr int EdgeReach = 2;
constexpr int GameCaptionHeight = 30;

// The rules both windows share. The launcher has only the right and bottom
// strips; the game window adds the left and top ones and their corners.
struct FrameRules {
    bool leftAndTopEdges = false;
    int captionHeight = 0;
};

// Rules are tried in order and the first that holds answers. All comparisons
// are signed: frames left of or above the primary display behave alike.
FrameHit HitTestFrame(QPoint cursor, QRect frame, FrameRules rules)
{
    const int x = cursor.x();
    const int y = cursor.y();
    const int left = frame.x();
    const int top = frame.y();
    const int right = left + frame.width();
    const int bottom = top + frame.height();

    const bool nearRight = x >= right - EdgeReach;
    const bool nearBottom = y >= bottom - EdgeReach;
    const bool nearLeft = x <= left + EdgeReach;
    const bool nearTop = y <= top + EdgeReach;

    if (nearRight && nearBottom)
        return FrameHit::BottomRight;
    if (rules.leftAndTopEdges) {
        if (nearLeft && nearBottom)
            return FrameHit::BottomLeft;
        if (nearLeft && nearTop)
            return FrameHit::TopLeft;
        if (nearRight && nearTop)
            return FrameHit::TopRight;
    }
    if (nearRight)
        return FrameHit::Right;
    if (nearBottom)
        return FrameHit::Bottom;
    if (rules.leftAndTopEdges) {
        if (x >= left && nearLeft)
            return FrameHit::Left;
        // The top row itself belongs to the caption.
        if (y > top && nearTop)
            return FrameHit::Top;
    }
    if (left <= x && x <= right && top <= y && y <= top + rules.captionHeight)
        return FrameHit::Caption;
    return FrameHit::Default;
}

} // namespace

FrameHit LauncherHitTest(QPoint cursor, QRect frame)
{
    return HitTestFrame(cursor, frame, {.leftAndTopEdges = false, .captionHeight = frame.height()});
}

FrameHit GameHitTest(QPoint cursor, QRect frame, bool fullWorkArea)
{
    if (fullWorkArea)
        return FrameHit::Default;
    return HitTestFrame(cursor, frame, {.leftAndTopEdges = true, .captionHeight = GameCaptionHeight});
}

Qt::Edges EdgesForHit(FrameHit hit)
{
    switch (hit) {
    case FrameHit::Left:
        return Qt::LeftEdge;
    case FrameHit::Right:
        return Qt::RightEdge;
    case FrameHit::Top:
        return Qt::TopEdge;
    case FrameHit::Bottom:
        return Qt::BottomEdge;
    case FrameHit::TopLeft:
        return Qt::TopEdge | Qt::LeftEdge;
    case FrameHit::TopRight:
        return Qt::TopEdge | Qt::RightEdge;
    case FrameHit::BottomLeft:
        return Qt::BottomEdge | Qt::LeftEdge;
    case FrameHit::BottomRight:
        return Qt::BottomEdge | Qt::RightEdge;
    case FrameHit::Caption:
    case FrameHit::Default:
        break;
    }
    return {};
}

std::optional<Qt::CursorShape> CursorForHit(FrameHit hit)
{
    switch (hit) {
    case FrameHit::Left:
    case FrameHit::Right:
        return Qt::SizeHorCursor;
    case FrameHit::Top:
    case FrameHit::Bottom:
        return Qt::SizeVerCursor;
    case FrameHit::TopLeft:
    case FrameHit::BottomRight:
        return Qt::SizeFDiagCursor;
    case FrameHit::TopRight:
    case FrameHit::BottomLeft:
        return Qt::SizeBDiagCursor;
    case FrameHit::Caption:
    case FrameHit::Default:
        break;
    }
    return std::nullopt;
}
