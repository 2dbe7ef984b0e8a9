/*
 * Watches the window's own events through an event filter. Hover with no button held sets the
 * native cursor from the hit test. A left press on a frame answer starts a move or an edge resize
 * through the WindowMover. Moves with a button held go to the mover, and any release goes to it
 * too. Presses over child widgets or on Default answers pass through untouched. On Windows the
 * same hit-test function also answers the system's native hit-test message.
 */
#include "app/FrameSurface.h"

#include "app/NativeHitTest.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <utility>

FrameSurface::FrameSurface(QWidget& window, HitTestFunction hitTest)
    : QObject(&window), m_window(window), m_hitTest(std::move(hitTest))
{
    // Hover over the surface reaches the window only with tracking on.
    m_window.setMouseTracking(true);
    m_window.installEventFilter(this);
#ifdef Q_OS_WIN
    AnswerNativeHitTests(m_window, m_hitTest);
#endif
}

FrameHit FrameSurface::HitAt(QPoint localPosition, QPoint globalPosition) const
{
    // A child widget under the point handles the mouse itself, so the frame answers nothing there.
    if (m_window.childAt(localPosition))
        return FrameHit::Default;
    return m_hitTest(globalPosition, m_window.geometry());
}

void FrameSurface::ShowCursorFor(FrameHit hit)
{
    // Set on the native window rather than the widget: child widgets would
    // inherit a widget cursor, while entering one restores the window's own.
    QWindow* handle = m_window.windowHandle();
    if (!handle)
        return;
    if (const std::optional<Qt::CursorShape> shape = CursorForHit(hit))
        handle->setCursor(*shape);
    else
        handle->setCursor(m_window.cursor());
}

bool FrameSurface::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint globalPosition = mouse->globalPosition().toPoint();
        // With no button held this is a hover; otherwise the position goes to the mover, which a
        // press may have started.
        if (mouse->buttons() == Qt::NoButton)
            ShowCursorFor(HitAt(mouse->position().toPoint(), globalPosition));
        else
            m_mover.Move(m_window, globalPosition);
        return false;
    }
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const QPoint globalPosition = mouse->globalPosition().toPoint();
        const FrameHit hit = HitAt(mouse->position().toPoint(), globalPosition);
        if (hit == FrameHit::Default)
            return false;
        if (hit == FrameHit::Caption)
            m_mover.Press(m_window, globalPosition);
        else
            m_mover.PressOnEdges(m_window, EdgesForHit(hit), globalPosition);
        // Consumed, so the window itself never sees a press that starts a move or a resize.
        return true;
    }
    case QEvent::MouseButtonRelease:
        // Every release goes to the mover, whichever button it was.
        m_mover.Release();
        return false;
    case QEvent::Leave:
        // Leaving the window puts the window's own cursor back on the native window.
        ShowCursorFor(FrameHit::Default);
        return false;
    default:
        return false;
    }
}
