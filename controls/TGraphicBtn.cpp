#include "controls/TGraphicBtn.h"

#include "controls/ClickArea.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <utility>

TGraphicButton::TGraphicButton(QWidget* parent)
    : QWidget(parent)
{
    setGeometry(0, 0, 50, 50);
}

// copy() makes a deep copy, so nothing the caller later does to its pixmap reaches the button.
void TGraphicButton::SetSkinNormal(const QPixmap& value)
{
    if (value.isNull())
        return;
    m_skinNormal = value.copy();
    GlyphChanged();
}

void TGraphicButton::SetSkinOver(const QPixmap& value)
{
    if (!value.isNull())
        m_skinOver = value.copy();
}

void TGraphicButton::SetSkinDown(const QPixmap& value)
{
    if (!value.isNull())
        m_skinDown = value.copy();
}

void TGraphicButton::SetOnClick(ClickHandler handler)
{
    m_onClick = std::move(handler);
}

void TGraphicButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_pictureDrawnNow)
        drawBmp(painter, *m_pictureDrawnNow);
    else
        Paint(painter);
}

void TGraphicButton::Paint(QPainter& painter)
{
    drawBmp(painter, m_skinNormal);
}

// The picture is stretched over the whole button; the painter's clip limits it to the area being
// painted, so a partial repaint draws the matching part of the picture.
void TGraphicButton::drawBmp(QPainter& painter, const QPixmap& picture)
{
    if (picture.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture);
}

void TGraphicButton::GlyphChanged()
{
    update();
}

// Qt can only draw inside a paint event, so the picture is drawn by a synchronous repaint that
// paintEvent() recognises by m_pictureDrawnNow. A null picture draws nothing and must leave what
// the screen shows, so it asks for no repaint at all (a repaint would show the parent instead).
void TGraphicButton::drawNow(const QPixmap& picture)
{
    if (picture.isNull())
        return;
    m_pictureDrawnNow = &picture;
    repaint();
    m_pictureDrawnNow = nullptr;
}

void TGraphicButton::enterEvent(QEnterEvent*)
{
    Button1MouseEnter();
}

void TGraphicButton::leaveEvent(QEvent*)
{
    Button1MouseLeave();
}

void TGraphicButton::mousePressEvent(QMouseEvent* event)
{
    Button1MouseDown(event->button());
}

// Qt reports the second press of a double click only as a double click, so it is a press here.
void TGraphicButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    Button1MouseDown(event->button());
}

void TGraphicButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Rounded down so that a point left of or above the button never reads as 0.
    const QPointF position = event->position();
    Button1MouseUp(event->button(), QPoint(qFloor(position.x()), qFloor(position.y())));
}

void TGraphicButton::Button1MouseEnter()
{
    drawNow(m_skinOver);
}

void TGraphicButton::Button1MouseLeave()
{
    drawNow(m_skinNormal);
}

void TGraphicButton::Button1MouseDown(Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
        drawNow(m_skinDown);
}

void TGraphicButton::Button1MouseUp(Qt::MouseButton button, QPoint position)
{
    drawNow(m_skinOver);
    if (IsAcceptedClick(button, static_cast<bool>(m_onClick), m_skinNormal.deviceIndependentSize().toSize(), position))
        Button1Click();
}

void TGraphicButton::Button1Click()
{
    if (!m_onClick)
        return;
    // A copy, because the handler may replace the stored one or destroy the button.
    const ClickHandler handler = m_onClick;
    handler(this);
}
