#pragma once

#include <QPoint>
#include <QRect>

#include <functional>
#include <optional>

// What a point of a frameless window's own surface stands for, as a system
// frame would answer it.
enum class FrameHit {
    Default, // not part of the frame: the window's usual handling applies
    Caption, // a left drag moves the window
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
};

// Answers for a cursor position and the window's frame, both in screen coordinates.
using HitTestFunction = std::function<FrameHit(QPoint cursor, QRect frame)>;

// The launcher: a 2-pixel resize strip along the right and bottom edges; the
// rest of the window is caption.
FrameHit LauncherHitTest(QPoint cursor, QRect frame);

// The game window: 2-pixel resize strips and corners on all four sides and a
// 30-pixel caption band at the top, while the window is scaled; nothing while
// it fills the whole work area.
FrameHit GameHitTest(QPoint cursor, QRect frame, bool fullWorkArea);

// The window edges a resize from this answer moves; none for Caption and Default.
Qt::Edges EdgesForHit(FrameHit hit);

// The pointer shape over this answer; nothing where the window's own cursor applies.
std::optional<Qt::CursorShape> CursorForHit(FrameHit hit);
