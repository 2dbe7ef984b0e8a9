#pragma once

#include <QPoint>

#include <optional>

class QWidget;

// Moves a frameless window by a drag on its own surface. The window system
// runs the move where it can (Wayland, X11 window managers); where it cannot
// (a bare X server) the window follows the pointer itself.
class WindowMover {
public:
    // A left press at a global position; returns once the move has started or
    // the window has been set to follow the pointer.
    void Press(QWidget& window, QPoint globalPosition);
    void Move(QWidget& window, QPoint globalPosition);
    void Release();

private:
    // The pointer's offset from the window's origin while the window follows it.
    std::optional<QPoint> m_grabOffset;
};
