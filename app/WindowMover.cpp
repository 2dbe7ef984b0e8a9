#include "app/WindowMover.h"

#include <QWidget>
#include <QWindow>

void WindowMover::Press(QWidget& window, QPoint globalPosition)
{
    m_grabOffset.reset();
    if (window.windowHandle() && window.windowHandle()->startSystemMove())
        return;
    m_grabOffset = globalPosition - window.pos();
}

void WindowMover::Move(QWidget& window, QPoint globalPosition)
{
    if (m_grabOffset)
        window.move(globalPosition - *m_grabOffset);
}

void WindowMover::Release()
{
    m_grabOffset.reset();
}
