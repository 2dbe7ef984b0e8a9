/*
 * Drives FrameSurface on a real frameless window with QTest mouse events. Hovering over a frame
 * part should set the window's cursor from GameHitTest's answer, and a left drag from an edge
 * should resize the window. A fixed-size window shows the cursor but keeps its geometry. Each test
 * builds a FramedWindow, waits for it to be exposed, then probes it with CursorAt and Drag.
 */
#include "app/FrameSurface.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace {

// A frameless window with a 2-pixel frame around one child panel, like the game window.
struct FramedWindow {
    // Without a system frame, the window's own outer pixels make up the frame; the panel is a Qt
    // child and is deleted with the window.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    QWidget* panel = new QWidget(window.get());

    FramedWindow(QSize size, bool fixedSize)
    {
        window->setGeometry(QRect(QPoint(100, 100), size));
        if (fixedSize)
            window->setFixedSize(size);
        // For 300 x 200 the panel covers (2,2) to (297,197), leaving a 2-pixel border of the
        // window itself on every side.
        panel->setGeometry(2, 2, size.width() - 4, size.height() - 4);
        // The third argument is always false, so the window is treated as not filling the work
        // area and the edge and caption rules stay active.
        new FrameSurface(*window, [](QPoint cursor, QRect frame) { return GameHitTest(cursor, frame, false); });
        window->show();
    }

    Qt::CursorShape CursorAt(QPoint local)
    {
        QTest::mouseMove(window.get(), local);
        return window->windowHandle()->cursor().shape();
    }

    void Drag(Qt::MouseButton button, QPoint from, QPoint to)
    {
        QTest::mousePress(window.get(), button, {}, from);
        QTest::mouseMove(window.get(), to);
        QTest::mouseRelease(window.get(), button, {}, to);
    }
};

} // namespace

class FrameSurfaceTest : public QObject {
    Q_OBJECT
private slots:
    void hoverShowsTheCursorOfTheFramePart();
    void leftDragOnAnEdgeResizes();
    void fixedSizeWindowShowsTheCursorButKeepsItsSize();
};

void FrameSurfaceTest::hoverShowsTheCursorOfTheFramePart()
{
    FramedWindow framed(QSize(300, 200), false);
    QVERIFY(QTest::qWaitForWindowExposed(framed.window.get()));
    QCOMPARE(framed.CursorAt({299, 100}), Qt::SizeHorCursor);
    QCOMPARE(framed.CursorAt({150, 199}), Qt::SizeVerCursor);
    // (1,1) lies in the top-left corner zone, while (150,0) further along the same top row is
    // caption.
    QCOMPARE(framed.CursorAt({1, 1}), Qt::SizeFDiagCursor);
    QCOMPARE(framed.CursorAt({299, 0}), Qt::SizeBDiagCursor);
    // The caption row and points over the child keep the window's own cursor.
    QCOMPARE(framed.CursorAt({150, 0}), Qt::ArrowCursor);
    // (1,150) is in the border left of the panel, so it reads as a left edge.
    QCOMPARE(framed.CursorAt({1, 150}), Qt::SizeHorCursor);
    QCOMPARE(framed.CursorAt({150, 100}), Qt::ArrowCursor);
}

void FrameSurfaceTest::leftDragOnAnEdgeResizes()
{
    FramedWindow framed(QSize(300, 200), false);
    QVERIFY(QTest::qWaitForWindowExposed(framed.window.get()));
    const QRect start = framed.window->geometry();

    // No window system here runs the resize, so the window follows the pointer itself.
    framed.Drag(Qt::LeftButton, {299, 199}, {339, 219});
    // The press at (299,199) hits the bottom-right corner, and the pointer moves by (40,20), so
    // 300 x 200 grows to 340 x 220 with the top-left held.
    QCOMPARE(framed.window->geometry(), QRect(start.topLeft(), QSize(340, 220)));

    // Other buttons and points over the child do nothing.
    framed.Drag(Qt::RightButton, {339, 100}, {400, 100});
    // The window is now 340 wide, so x = 339 is its right edge. The right-button drag there and
    // the left-button drag over the panel must both leave the geometry alone.
    framed.Drag(Qt::LeftButton, {150, 100}, {200, 150});
    QCOMPARE(framed.window->geometry(), QRect(start.topLeft(), QSize(340, 220)));
}

void FrameSurfaceTest::fixedSizeWindowShowsTheCursorButKeepsItsSize()
{
    FramedWindow framed(QSize(300, 200), true);
    QVERIFY(QTest::qWaitForWindowExposed(framed.window.get()));
    const QRect start = framed.window->geometry();
    QCOMPARE(framed.CursorAt({299, 199}), Qt::SizeFDiagCursor);
    framed.Drag(Qt::LeftButton, {299, 199}, {339, 219});
    // setFixedSize makes the minimum and maximum equal, so the same corner drag that grows a
    // resizable window leaves this one as it started.
    QCOMPARE(framed.window->geometry(), start);
}

QTEST_MAIN(FrameSurfaceTest)
#include "FrameSurfaceTest.moc"
