/*
 * Answers WM_NCHITTEST for one widget's native window through an application-wide native event
 * filter that the widget owns. The filter turns the message's screen position into widget
 * coordinates and skips points over child widgets. Otherwise it asks the hit-test function with
 * the window rectangle and maps the answer to a Windows hit-test code. A Default answer, a failed
 * rectangle query or any other message is left to the usual processing.
 */
#include "app/NativeHitTest.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QWidget>

#include <windows.h>
#include <windowsx.h>

#include <utility>

namespace {

// Default has no code, so the system's own answer applies there.
std::optional<LRESULT> NativeHitTestCode(FrameHit hit)
{
    switch (hit) {
    case FrameHit::Caption:
        return HTCAPTION;
    case FrameHit::Left:
        return HTLEFT;
    case FrameHit::Right:
        return HTRIGHT;
    case FrameHit::Top:
        return HTTOP;
    case FrameHit::Bottom:
        return HTBOTTOM;
    case FrameHit::TopLeft:
        return HTTOPLEFT;
    case FrameHit::TopRight:
        return HTTOPRIGHT;
    case FrameHit::BottomLeft:
        return HTBOTTOMLEFT;
    case FrameHit::BottomRight:
        return HTBOTTOMRIGHT;
    case FrameHit::Default:
        break;
    }
    return std::nullopt;
}

// Child widgets share their window's native window, so the filter itself
// leaves points over them to the usual processing.
class NativeHitTestFilter : public QObject, public QAbstractNativeEventFilter {
public:
    NativeHitTestFilter(QWidget& window, HitTestFunction hitTest)
        : QObject(&window), m_window(window), m_hitTest(std::move(hitTest))
    {
        // Removed again by the filter's own destructor, which runs with the window's.
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override
    {
        const auto* msg = static_cast<const MSG*>(message);
        // The filter sees every native message of the application; it answers only hit tests sent
        // to this widget's own handle.
        if (eventType != "windows_generic_MSG" || msg->message != WM_NCHITTEST
            || msg->hwnd != reinterpret_cast<HWND>(m_window.internalWinId()))
            return false;
        RECT frame;
        if (!GetWindowRect(msg->hwnd, &frame))
            return false;
        // Screen position as signed 16-bit halves: displays left of or above the primary one are negative.
        const QPoint cursor(GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam));
        const qreal ratio = m_window.devicePixelRatioF();
        // The rectangle and cursor are in device pixels, while childAt takes logical ones. With
        // ratio 1.5, a cursor 150 pixels right of the frame's left edge gives local x 100.
        const QPoint local(qRound((cursor.x() - frame.left) / ratio), qRound((cursor.y() - frame.top) / ratio));
        if (m_window.childAt(local))
            return false;
        // RECT's right and bottom are exclusive, so their differences are the width and height.
        const QRect frameRect(frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top);
        const std::optional<LRESULT> code = NativeHitTestCode(m_hitTest(cursor, frameRect));
        if (!code)
            return false;
        *result = *code;
        // Returning true makes the stored code the message's result instead of the system's.
        return true;
    }

private:
    QWidget& m_window;
    HitTestFunction m_hitTest;
};

} // namespace

void AnswerNativeHitTests(QWidget& window, HitTestFunction hitTest)
{
    // The returned pointer is not kept: the window is the filter's parent and deletes it along
    // with itself.
    new NativeHitTestFilter(window, std::move(hitTest));
}
