#include "controls/TGraphicBtn.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

const QColor background(Qt::gray);
const QColor normalColour(Qt::red);
const QColor overColour(Qt::green);
const QColor downColour(Qt::blue);

// The button is bigger than its pictures, so the pictures are stretched and the click area (the
// normal picture's size) is smaller than the button.
const QRect buttonPlace(40, 30, 60, 40);
const QSize pictureSize(30, 20);

QPixmap solidPicture(const QColor& colour)
{
    QPixmap picture(pictureSize);
    picture.fill(colour);
    return picture;
}

// The button's parent; counts the presses that reach it, which the button must keep to itself
// (a window would take them for the start of a drag).
class Surface : public QWidget
{
public:
    int pressesReceived = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++pressesReceived; }
};

} // namespace

class TGraphicButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pressAndReleaseDrawAndClickOnce();
    void releasePointDecidesClick_data();
    void releasePointDecidesClick();
    void highResolutionPictureBoundsClicksByItsLogicalSize();
    void otherButtonsDrawNoPressedPictureAndNeverClick_data();
    void otherButtonsDrawNoPressedPictureAndNeverClick();
    void repaintShowsNormalUntilNextMouseEvent();
    void partialRepaintDrawsMatchingPartOfPicture();
    void nullPictureLeavesScreenAsItWas();
    void transparentPartsShowParent();
    void emptyButtonDrawsNothingAndClicksOnlyAtOrigin();
    void settersIgnoreNullAndKeepOwnCopy();
    void newNormalRepaintsAtOnceNewOverWaitsForMouse();
    void doubleClickClicksTwice();

private:
    QWindow* window() const { return m_window->windowHandle(); }
    // Window coordinates of a point given relative to the button.
    static QPoint onButton(QPoint point) { return buttonPlace.topLeft() + point; }
    QImage screen() const;
    QColor shownColour() const;
    void repaintFromOutside();
    TGraphicButton* replaceButton();

    std::unique_ptr<Surface> m_window;
    TGraphicButton* m_button = nullptr;
    QList<TGraphicButton*> m_clickSenders;
};

void TGraphicButtonTest::init()
{
    m_window = std::make_unique<Surface>();
    m_window->setFixedSize(160, 120);
    QPalette palette = m_window->palette();
    palette.setColor(QPalette::Window, background);
    m_window->setPalette(palette);
    m_window->setAutoFillBackground(true);

    m_button = new TGraphicButton(m_window.get());
    m_button->setGeometry(buttonPlace);
    m_button->SetSkinNormal(solidPicture(normalColour));
    m_button->SetSkinOver(solidPicture(overColour));
    m_button->SetSkinDown(solidPicture(downColour));
    m_clickSenders.clear();
    m_button->SetOnClick([this](TGraphicButton* sender) { m_clickSenders.append(sender); });

    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Qt drops a move to where the pointer already is, and the last test may have left it on the
    // button; two moves put it off the button for real.
    QTest::mouseMove(window(), {6, 6});
    QTest::mouseMove(window(), {5, 5});
    QCOMPARE(shownColour(), normalColour);
}

void TGraphicButtonTest::cleanup()
{
    m_window.reset();
}

// What the window shows, read back from its backing store rather than painted afresh (grab()
// would run a repaint and so always show the normal picture).
QImage TGraphicButtonTest::screen() const
{
    return m_window->screen()->grabWindow(m_window->winId()).toImage();
}

// The one colour that covers the whole button, or an invalid colour when the button's area is
// not a single colour or the area around it is not the window's background.
QColor TGraphicButtonTest::shownColour() const
{
    const QImage image = screen();
    const QRect inside = buttonPlace;
    const QColor colour = image.pixelColor(inside.center());
    for (const QPoint corner : {inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight()}) {
        if (image.pixelColor(corner) != colour)
            return {};
    }
    const QRect around = inside.adjusted(-1, -1, 1, 1);
    for (const QPoint corner : {around.topLeft(), around.topRight(), around.bottomLeft(), around.bottomRight()}) {
        if (image.pixelColor(corner) != background)
            return {};
    }
    return colour;
}

void TGraphicButtonTest::repaintFromOutside()
{
    m_button->update();
    QCoreApplication::processEvents();
}

// A button without pictures or handler in the place of the prepared one, already painted.
TGraphicButton* TGraphicButtonTest::replaceButton()
{
    auto button = new TGraphicButton(m_window.get());
    button->setGeometry(buttonPlace);
    m_button->hide();
    button->show();
    QCoreApplication::processEvents();
    return button;
}

void TGraphicButtonTest::pressAndReleaseDrawAndClickOnce()
{
    QTest::mouseMove(window(), onButton({10, 10}));
    QCOMPARE(shownColour(), overColour);

    QTest::mousePress(window(), Qt::LeftButton, {}, onButton({10, 10}));
    QCOMPARE(shownColour(), downColour);

    QTest::mouseRelease(window(), Qt::LeftButton, {}, onButton({10, 10}));
    QCOMPARE(shownColour(), overColour);
    QCOMPARE(m_clickSenders, QList<TGraphicButton*>{m_button});

    QTest::mouseMove(window(), {5, 5});
    QCOMPARE(shownColour(), normalColour);
    QCOMPARE(m_clickSenders.size(), 1);
    QCOMPARE(m_window->pressesReceived, 0);
}

void TGraphicButtonTest::releasePointDecidesClick_data()
{
    QTest::addColumn<QPoint>("releasePoint");
    QTest::addColumn<bool>("clicks");
    QTest::addColumn<QColor>("shownAfterwards");

    // Releases on the button but past the normal picture still draw the hover picture.
    QTest::newRow("far corner of the normal picture") << QPoint(30, 20) << true << overColour;
    QTest::newRow("one past the picture's width") << QPoint(31, 10) << false << overColour;
    QTest::newRow("one past the picture's height") << QPoint(10, 21) << false << overColour;
    // Releases off the button arrive through the press's mouse grab; the pointer has left, so
    // the normal picture follows the hover one.
    QTest::newRow("left of the button") << QPoint(-1, 10) << false << normalColour;
    QTest::newRow("above the button") << QPoint(10, -5) << false << normalColour;
}

void TGraphicButtonTest::releasePointDecidesClick()
{
    QFETCH(QPoint, releasePoint);
    QFETCH(bool, clicks);
    QFETCH(QColor, shownAfterwards);

    QTest::mouseMove(window(), onButton({10, 10}));
    QTest::mousePress(window(), Qt::LeftButton, {}, onButton({10, 10}));
    QTest::mouseMove(window(), onButton(releasePoint));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, onButton(releasePoint));

    QCOMPARE(m_clickSenders.size(), clicks ? 1 : 0);
    QCOMPARE(shownColour(), shownAfterwards);
}

void TGraphicButtonTest::highResolutionPictureBoundsClicksByItsLogicalSize()
{
    // A picture for a screen of twice the density: twice the pixels, the same logical size.
    QPixmap sharp(pictureSize * 2);
    sharp.fill(normalColour);
    sharp.setDevicePixelRatio(2);
    m_button->SetSkinNormal(sharp);

    for (const auto& [releasePoint, clicks] : {std::pair{QPoint(30, 20), 1}, std::pair{QPoint(31, 10), 0}}) {
        m_clickSenders.clear();
        QTest::mouseMove(window(), onButton({10, 10}));
        QTest::mousePress(window(), Qt::LeftButton, {}, onButton({10, 10}));
        QTest::mouseMove(window(), onButton(releasePoint));
        QTest::mouseRelease(window(), Qt::LeftButton, {}, onButton(releasePoint));
        QCOMPARE(m_clickSenders.size(), clicks);
    }
}

void TGraphicButtonTest::otherButtonsDrawNoPressedPictureAndNeverClick_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TGraphicButtonTest::otherButtonsDrawNoPressedPictureAndNeverClick()
{
    QFETCH(Qt::MouseButton, button);

    QTest::mouseMove(window(), onButton({10, 10}));
    QTest::mousePress(window(), button, {}, onButton({10, 10}));
    QCOMPARE(shownColour(), overColour);

    // The release draws the hover picture even over a repainted normal one.
    repaintFromOutside();
    QCOMPARE(shownColour(), normalColour);
    QTest::mouseRelease(window(), button, {}, onButton({10, 10}));
    QCOMPARE(shownColour(), overColour);
    QVERIFY(m_clickSenders.isEmpty());
    QCOMPARE(m_window->pressesReceived, 0);
}

void TGraphicButtonTest::repaintShowsNormalUntilNextMouseEvent()
{
    QTest::mouseMove(window(), onButton({10, 10}));
    repaintFromOutside();
    QCOMPARE(shownColour(), normalColour);

    QTest::mousePress(window(), Qt::LeftButton, {}, onButton({10, 10}));
    QCOMPARE(shownColour(), downColour);
    repaintFromOutside();
    QCOMPARE(shownColour(), normalColour);

    QTest::mouseRelease(window(), Qt::LeftButton, {}, onButton({10, 10}));
    QCOMPARE(shownColour(), overColour);
    QCOMPARE(m_clickSenders.size(), 1);
}

void TGraphicButtonTest::partialRepaintDrawsMatchingPartOfPicture()
{
    QPixmap halves(pictureSize);
    halves.fill(normalColour);
    QPainter(&halves).fillRect(QRect(QPoint(15, 0), QSize(15, 20)), downColour);
    m_button->SetSkinNormal(halves);
    QTest::mouseMove(window(), onButton({10, 10}));
    QCOMPARE(shownColour(), overColour);

    // Only the right half is repainted; it gets the right half of the picture, stretched as it
    // is over the whole button, not the whole picture squeezed into it.
    m_button->update(QRect(30, 0, 30, 40));
    QCoreApplication::processEvents();
    const QImage image = screen();
    QCOMPARE(image.pixelColor(onButton({10, 20})), overColour);
    QCOMPARE(image.pixelColor(onButton({32, 20})), downColour);
    QCOMPARE(image.pixelColor(onButton({58, 20})), downColour);
}

void TGraphicButtonTest::nullPictureLeavesScreenAsItWas()
{
    TGraphicButton* button = replaceButton();
    button->SetSkinOver(solidPicture(overColour));

    // Only SkinOver is set: pressing and leaving draw nothing, so hover stays on screen.
    QTest::mouseMove(window(), onButton({10, 10}));
    QCOMPARE(shownColour(), overColour);
    QTest::mousePress(window(), Qt::LeftButton, {}, onButton({10, 10}));
    QCOMPARE(shownColour(), overColour);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, onButton({10, 10}));
    QTest::mouseMove(window(), {5, 5});
    QCOMPARE(shownColour(), overColour);
}

void TGraphicButtonTest::transparentPartsShowParent()
{
    QPixmap halfTransparent(pictureSize);
    halfTransparent.fill(Qt::transparent);
    QPainter(&halfTransparent).fillRect(QRect(QPoint(15, 0), QSize(15, 20)), overColour);
    m_button->SetSkinOver(halfTransparent);

    // The hover picture is drawn over the parent, not over the normal picture shown before.
    QTest::mouseMove(window(), onButton({50, 30}));
    const QImage image = screen();
    QCOMPARE(image.pixelColor(onButton({5, 20})), background);
    QCOMPARE(image.pixelColor(onButton({55, 20})), overColour);
}

void TGraphicButtonTest::emptyButtonDrawsNothingAndClicksOnlyAtOrigin()
{
    TGraphicButton* button = replaceButton();
    int clicks = 0;
    button->SetOnClick([&clicks](TGraphicButton*) { ++clicks; });
    QCOMPARE(shownColour(), background);

    QTest::mouseClick(window(), Qt::LeftButton, {}, onButton({1, 0}));
    QCOMPARE(clicks, 0);
    QTest::mouseClick(window(), Qt::LeftButton, {}, onButton({0, 0}));
    QCOMPARE(clicks, 1);
}

void TGraphicButtonTest::settersIgnoreNullAndKeepOwnCopy()
{
    m_button->SetSkinNormal(QPixmap());
    m_button->SetSkinOver(QPixmap());
    m_button->SetSkinDown(QPixmap());
    QCOMPARE(m_button->SkinNormal().toImage().pixelColor(0, 0), normalColour);
    QCOMPARE(m_button->SkinOver().toImage().pixelColor(0, 0), overColour);
    QCOMPARE(m_button->SkinDown().toImage().pixelColor(0, 0), downColour);

    QPixmap callers = solidPicture(Qt::yellow);
    m_button->SetSkinOver(callers);
    callers.fill(Qt::magenta);
    QPainter(&callers).fillRect(callers.rect(), Qt::cyan);
    QCOMPARE(m_button->SkinOver().toImage().pixelColor(0, 0), QColor(Qt::yellow));
}

void TGraphicButtonTest::newNormalRepaintsAtOnceNewOverWaitsForMouse()
{
    QTest::mouseMove(window(), onButton({10, 10}));
    QCOMPARE(shownColour(), overColour);

    m_button->SetSkinOver(solidPicture(Qt::yellow));
    QCoreApplication::processEvents();
    QCOMPARE(shownColour(), overColour);

    m_button->SetSkinNormal(solidPicture(Qt::magenta));
    QCoreApplication::processEvents();
    QCOMPARE(shownColour(), QColor(Qt::magenta));

    QTest::mouseClick(window(), Qt::RightButton, {}, onButton({10, 10}));
    QCOMPARE(shownColour(), QColor(Qt::yellow));
}

void TGraphicButtonTest::doubleClickClicksTwice()
{
    QTest::mouseMove(window(), onButton({10, 10}));
    QTest::mouseDClick(window(), Qt::LeftButton, {}, onButton({10, 10}));
    QCOMPARE(m_clickSenders, (QList<TGraphicButton*>{m_button, m_button}));
    QCOMPARE(shownColour(), overColour);

    // The second press arrives only as a double click and draws the pressed picture.
    const QPoint local(10, 10);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, local, m_button->mapToGlobal(local),
                            Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(m_button, &doubleClick);
    QCOMPARE(shownColour(), downColour);
}

QTEST_MAIN(TGraphicButtonTest)
#include "TGraphicButtonTest.moc"
