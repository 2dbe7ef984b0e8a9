#pragma once

#include "app/FrameHitTest.h"
#include "app/WindowMover.h"

#include <QObject>

class QWidget;

// Gives a frameless window's own surface (where no child widget takes the
// mouse) the behaviour of a system frame, by the window's hit-test function:
// hovering shows the resize cursor of the edge under the pointer, a left press
// on an edge resizes the window and one on the caption moves it. On Windows the
// system asks the same function through its hit-test message instead.
//
// Attach with `new FrameSurface(window, hitTest)`; the window owns it.
class FrameSurface : public QObject {
public:
    FrameSurface(QWidget& window, HitTestFunction hitTest);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The answer for a point of the window, Default where a child widget lies.
    FrameHit HitAt(QPoint localPosition, QPoint globalPosition) const;
    void ShowCursorFor(FrameHit hit);

    QWidget& m_window;
    HitTestFunction m_hitTest;
    WindowMover m_mover;
};
