/*
 * Runs window drags. Press and PressOnEdges first ask the window system to run the move or resize.
 * Only when it refuses does Start record a PointerDrag, which Move turns into geometry through
 * DraggedFrame until Release or the next press clears it. DraggedFrame handles each axis
 * separately through DraggedSpan, clamping the length between the window's minimum and maximum.
 */
#include "app/WindowMover.h"

#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {

// Press drags all four edges, which DraggedSpan treats as shifting both ends: a plain move.
constexpr Qt::Edges AllEdges = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;

// The new start and length of one dimension after dragging its start edge, its end edge or both.
std::pair<int, int> DraggedSpan(int start, int length, bool startDragged, bool endDragged, int delta,
    int minimum, int maximum)
{
    const int newStart = startDragged ? start + delta : start;
    const int newEnd = endDragged ? start + length + delta : start + length;
    // The upper bound is raised to the minimum because std::clamp needs hi not below lo. Example:
    // start 100, length 300, only the start dragged by +250 with minimum 200 gives length 50,
    // clamped to 200. The branch below returns {200, 200}, so the end stays at 400.
    const int newLength = std::clamp(newEnd - newStart, minimum, std::max(minimum, maximum));
    // The edge that was not dragged holds; a whole-frame move keeps the length anyway.
    if (startDragged && !endDragged)
        return {newEnd - newLength, newLength};
    return {newStart, newLength};
}

} // namespace

void WindowMover::Press(QWidget& window, QPoint globalPosition)
{
    QWindow* handle = window.windowHandle();
    // With no native window handle yet, the window follows the pointer itself.
    Start(window, AllEdges, globalPosition, handle && handle->startSystemMove());
}

void WindowMover::PressOnEdges(QWidget& window, Qt::Edges edges, QPoint globalPosition)
{
    // Empty edges or a fixed size cancel any earlier pointer drag and start nothing.
    if (!edges || window.minimumSize() == window.maximumSize()) {
        Release();
        return;
    }
    QWindow* handle = window.windowHandle();
    Start(window, edges, globalPosition, handle && handle->startSystemResize(edges));
}

void WindowMover::Start(QWidget& window, Qt::Edges edges, QPoint globalPosition, bool startedBySystem)
{
    // Cleared first, so after a system-run drag Move does nothing.
    m_drag.reset();
    if (!startedBySystem)
        m_drag = PointerDrag{globalPosition, window.geometry(), edges};
}

void WindowMover::Move(QWidget& window, QPoint globalPosition)
{
    if (m_drag)
        window.setGeometry(DraggedFrame(m_drag->frame, m_drag->edges, globalPosition - m_drag->start,
            window.minimumSize(), window.maximumSize()));
}

void WindowMover::Release()
{
    m_drag.reset();
}

QRect DraggedFrame(QRect startFrame, Qt::Edges edges, QPoint delta, QSize minimum, QSize maximum)
{
    // A window keeps at least one pixel in each dimension.
    minimum = minimum.expandedTo(QSize(1, 1));
    const auto [left, width] = DraggedSpan(startFrame.x(), startFrame.width(), edges.testFlag(Qt::LeftEdge),
        edges.testFlag(Qt::RightEdge), delta.x(), minimum.width(), maximum.width());
    const auto [top, height] = DraggedSpan(startFrame.y(), startFrame.height(), edges.testFlag(Qt::TopEdge),
        edges.testFlag(Qt::BottomEdge), delta.y(), minimum.height(), maximum.height());
    return QRect(left, top, width, height);
}
