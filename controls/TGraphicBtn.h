#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

class QPainter;

// A windowless button that shows one of three pictures: SkinNormal at rest, SkinOver while
// hovered and after a release, SkinDown while the left button is held. A left release within the
// normal picture's size raises OnClick.
//
// The mouse handlers draw their picture at once and no state is kept: the screen shows whatever
// was drawn last, and any other repaint (exposure, a new SkinNormal) shows SkinNormal again.
// The button fills no background, so transparent parts of a picture show the parent beneath.
class TGraphicButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPixmap SkinNormal READ SkinNormal WRITE SetSkinNormal)
    Q_PROPERTY(QPixmap SkinOver READ SkinOver WRITE SetSkinOver)
    Q_PROPERTY(QPixmap SkinDown READ SkinDown WRITE SetSkinDown)

public:
    using ClickHandler = std::function<void(TGraphicButton* sender)>;

    explicit TGraphicButton(QWidget* parent = nullptr);

    const QPixmap& SkinNormal() const { return m_skinNormal; }
    const QPixmap& SkinOver() const { return m_skinOver; }
    const QPixmap& SkinDown() const { return m_skinDown; }
    const ClickHandler& OnClick() const { return m_onClick; }

    // A null picture is ignored. Otherwise the button keeps its own copy of the picture.
    void SetSkinNormal(const QPixmap& value);
    void SetSkinOver(const QPixmap& value);
    void SetSkinDown(const QPixmap& value);
    void SetOnClick(ClickHandler handler);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    void Paint(QPainter& painter);
    void drawBmp(QPainter& painter, const QPixmap& picture);

private:
    void GlyphChanged();
    void Button1MouseEnter();
    void Button1MouseLeave();
    void Button1MouseDown(Qt::MouseButton button);
    void Button1MouseUp(Qt::MouseButton button, QPoint position);
    void Button1Click();
    void drawNow(const QPixmap& picture);

    QPixmap m_skinNormal;
    QPixmap m_skinOver;
    QPixmap m_skinDown;
    ClickHandler m_onClick;
    // Set only while drawNow() repaints: tells that paint apart from every other repaint.
    const QPixmap* m_pictureDrawnNow = nullptr;
};
