#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

// Moves or resizes a frameless window by a drag on its own surface. The window
// system runs the drag where it can (Wayland, X11 window managers); where it
// cannot (a bare X server) the window follows the pointer itself.
class WindowMover {
public:
    // A left press at a global position that moves the window; returns once the
    // move has started or the window has been set to follow the pointer.
    void Press(QWidget& window, QPoint globalPosition);
    // A left press on the given edges that resizes the window, as Press does.
    // A window of fixed size has nothing to resize and ignores it.
    void PressOnEdges(QWidget& window, Qt::Edges edges, QPoint globalPosition);
    void Move(QWidget& window, QPoint globalPosition);
    void Release();

private:
    // A drag the window follows itself: where it began and the window's frame then.
    struct PointerDrag {
        QPoint start;
        QRect frame;
        Qt::Edges edges;
    };
    void Start(QWidget& window, Qt::Edges edges, QPoint globalPosition, bool startedBySystem);

    std::optional<PointerDrag> m_drag;
};

// The frame after the pointer has moved by delta while dragging the given
// edges of startFrame; all four edges move the whole frame. The size stays
// within minimum and maximum, the edges not dragged stay in place.
QRect DraggedFrame(QRect startFrame, Qt::Edges edges, QPoint delta, QSize minimum, QSize maximum);
