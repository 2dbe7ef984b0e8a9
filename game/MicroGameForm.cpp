#include "game/MicroGameForm.h"

#include "ui_MicroGameForm.h"

#include "app/ApplicationMessageHook.h"
#include "app/FrameSurface.h"
#include "app/PostToGui.h"
#include "app/Settings.h"
#include "app/SkinResources.h"
#include "app/WebBrowser.h"
#include "controls/TGraphicBtn.h"
#include "launcher/MicroEnterForm.h"
#include "platform/DebugOutput.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>

std::uint16_t GamePort = 10803;

namespace {

constexpr int TitleStripRightWidth = 422;
// The browser is larger than its panel so that its own border stays clipped.
constexpr int BrowserExtraAfterModeChange = 4;
constexpr int BrowserExtraAfterResize = 6;
// Long enough for the launcher's landing page to load first.
constexpr int PreparationDelayMs = 2500;

} // namespace

TForm2::TForm2(TForm1* launcher, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::TForm2>()), m_tray(this), m_launcher(launcher)
{
    LoadSkinResources();
    m_ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(ProductName());

    QFont titleFont;
    titleFont.setFamilies({QStringLiteral("Microsoft YaHei UI Light"), QStringLiteral("WenQuanYi Micro Hei"),
        QStringLiteral("Noto Sans CJK SC")});
    titleFont.setPixelSize(17);
    titleFont.setBold(true);
    m_ui->Label1->setFont(titleFont);
    m_ui->Label1->setStyleSheet(QStringLiteral("color: #a0a0a0; background: transparent;"));
    for (QWidget* strip : {static_cast<QWidget*>(m_ui->Image1), static_cast<QWidget*>(m_ui->Image2),
             static_cast<QWidget*>(m_ui->Label1)})
        strip->installEventFilter(this);
    // The 2-pixel frame around the panels: resize edges and the caption row while scaled.
    new FrameSurface(*this, [this](QPoint cursor, QRect frame) { return GameHitTest(cursor, frame, FullWorkArea); });
    ApplySkins();

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_workArea = screen->availableGeometry();
    WorkAreaWidth = m_workArea.width();
    WorkAreaHeight = m_workArea.height();
    resize(ScaledDimension(WorkAreaWidth), ScaledDimension(WorkAreaHeight));

    m_server = std::make_unique<server::CommandServer>(server::CommandServer::Options{
        .role = server::ServerRole::Game,
        .postToGui = PostToGuiThreadOf(this),
        .actions = {
            .setBalloonTitle = [this](std::u16string title) { m_tray.SetBalloonTitle(QString::fromStdU16String(title)); },
            .setBalloonText = [this](std::u16string text) { m_tray.SetBalloonHint(QString::fromStdU16String(text)); },
            .setBalloonIconAndShow =
                [this](std::optional<server::BalloonIcon> icon) {
                    if (icon)
                        m_tray.SetBalloonFlags(*icon);
                    m_tray.ShowBalloonHint();
                },
        },
    });

    connect(m_ui->WebBrowser1, &WebBrowser::OnDocumentComplete, this, &TForm2::WebBrowser1DocumentComplete);
    QTimer::singleShot(PreparationDelayMs, this, &TForm2::PrepareForFirstStart);
    connect(&m_tray, &GameTray::DoubleClicked, this, &TForm2::RestoreFromTray);
    m_ui->GraphicButton1->SetOnClick([this](TGraphicButton*) { GraphicButton1Click(); });
    m_ui->GraphicButton2->SetOnClick([this](TGraphicButton*) { GraphicButton2Click(); });
    m_ui->GraphicButton3->SetOnClick([this](TGraphicButton*) { GraphicButton3Click(); });
    m_ui->GraphicButton4->SetOnClick([this](TGraphicButton*) { GraphicButton4Click(); });
    m_ui->GraphicButton5->SetOnClick([this](TGraphicButton*) { GraphicButton5Click(); });
    m_ui->GraphicButton6->SetOnClick([this](TGraphicButton*) { GraphicButton6Click(); });
}

TForm2::~TForm2() = default;

void TForm2::PrepareForFirstStart()
{
    // The engine creates a page on its first navigation and a rendering
    // surface on the first show and at every resize of the browser; done here,
    // while the launcher idles, instead of inside the hand-off. The window is
    // laid out at the scaled size, the mode most games start in, but not mapped.
    if (GameStarted || isVisible())
        return;
    m_ui->WebBrowser1->Navigate(QStringLiteral("about:blank"));
    setAttribute(Qt::WA_DontShowOnScreen);
    show();
    hide();
    setAttribute(Qt::WA_DontShowOnScreen, false);
    ApplyWindowMode(gmScaled);
}

void TForm2::StartGame(std::int32_t gameId, const QString& address)
{
    ApplicationMessageHook::Instance().Install(
        [this](QObject* target, QEvent* event) { return AEMessage(target, event); });
    StartedGameId = gameId;
    m_ui->WebBrowser1->Navigate(address);
    GameStarted = true;
    ApplyWindowMode(StartModeForAddress(address));
    m_tray.SetVisible(true);
    StartCommandServer();
}

void TForm2::WebBrowser1DocumentComplete()
{
    if (!GameStarted)
        return;
    m_ui->WebBrowser1->setVisible(true);
    m_ui->WebBrowser1->setFocus();
    m_ui->WebBrowser1->ClearBodyBorderWidth();
    m_ui->Label1->setText(m_ui->WebBrowser1->DocumentTitle());
    m_ui->Label1->adjustSize();
}

void TForm2::RefreshGamePage()
{
    if (!m_ui->WebBrowser1->LocationURL().contains(QLatin1String("about:blank")))
        m_ui->WebBrowser1->Refresh();
}

void TForm2::GraphicButton5Click()
{
    m_ui->WebBrowser1->Refresh();
}

void TForm2::GraphicButton6Click()
{
    m_ui->WebBrowser1->Navigate(QStringLiteral("about:blank"));
    hide();
    m_tray.SetVisible(false);
    m_launcher->show();
    m_launcher->LoadLandingPage();
}

bool TForm2::ConfirmExit()
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("呜呜呜。。。"), QStringLiteral("亲，确定要退出游戏吗？"),
        QMessageBox::Yes | QMessageBox::No, this);
    return box.exec() == QMessageBox::Yes;
}

void TForm2::GraphicButton1Click()
{
    if (!ConfirmExit())
        return;
    m_ui->WebBrowser1->Stop();
    hide();
    m_ui->WebBrowser1->Navigate(QStringLiteral("about:blank"));
    m_tray.SetVisible(false);
    StopCommandServer();
    // Leave through the message loop rather than exit(): windows and the
    // browser profile are then torn down in order and cookies reach the disk.
    QCoreApplication::exit(0);
}

void TForm2::closeEvent(QCloseEvent* event)
{
    // A close from the window manager or the taskbar asks like the exit button.
    event->ignore();
    GraphicButton1Click();
}

void TForm2::ApplyWindowMode(std::int32_t mode)
{
    if (const std::optional<WindowModeGeometry> geometry = GeometryForMode(mode, FullWorkArea, m_workArea)) {
        FullWorkArea = geometry->fullWorkArea;
        setGeometry(geometry->frame);
        // Where clients cannot place their windows (Wayland) the compositor is asked to
        // maximise the window, which is how it gets the whole work area there.
        if (!m_windowSystemPlacesWindows)
            setWindowState(FullWorkArea ? (windowState() | Qt::WindowMaximized) : (windowState() & ~Qt::WindowMaximized));
        if (layout())
            layout()->activate();
    }
    FitBrowser(BrowserExtraAfterModeChange);
}

void TForm2::GraphicButton2Click()
{
    ApplyWindowMode(gmToggle);
}

void TForm2::GraphicButton3Click()
{
    showMinimized();
}

void TForm2::GraphicButton4Click()
{
    HideToTray();
}

void TForm2::HideToTray()
{
    if (!isVisible())
        return;
    // Without a notification area there is no icon to come back from: minimise instead.
    if (GameTray::Available())
        hide();
    else
        showMinimized();
    m_tray.SetBalloonTitle(QStringLiteral("游戏已经最小化"));
    m_tray.SetBalloonHint(QStringLiteral("恢复请双击右下角游戏图标。"));
    m_tray.ShowBalloonHint();
}

void TForm2::RestoreFromTray()
{
    if (!isVisible())
        show();
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    raise();
    activateWindow();
}

void TForm2::StartCommandServer()
{
    m_server->Start(GamePort);
}

void TForm2::StopCommandServer()
{
    m_server->Stop();
}

bool TForm2::AEMessage(QObject*, QEvent* event)
{
    // Only F5 and F9 are claimed. Every other key goes on to its target: keys
    // for the game page reach the browser, whose engine does the dialog-key and
    // accelerator handling of the page itself (focus moves, editing keys,
    // Backspace, arrows), so Enter and Escape are never swallowed. Ctrl+N and
    // right-clicks also reach the page: the engine opens no window for Ctrl+N,
    // and a game page may use the right button itself.
    if (event->type() != QEvent::KeyPress)
        return false;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_F5:
        RefreshGamePage();
        return true;
    case Qt::Key_F9:
        if (!GameStarted)
            return false;
        // A minimised window counts as visible; where it could only be
        // minimised (no notification area) F9 brings it back instead.
        if (isVisible() && (GameTray::Available() || !isMinimized()))
            HideToTray();
        else
            RestoreFromTray();
        return true;
    default:
        return false;
    }
}

void TForm2::changeEvent(QEvent* event)
{
    // A minimise, maximise or restore the window system asks for (the title-bar
    // menu, the taskbar, a shortcut of the desktop) is this window's system
    // command: trace it. Changes made by our own code are not spontaneous.
    if (event->type() == QEvent::WindowStateChange && event->spontaneous())
        platform::WriteDebugLine(u"调试");
    QWidget::changeEvent(event);
}

void TForm2::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TForm2::FormResize()
{
    LayOutTitleStrip();
    FitBrowser(BrowserExtraAfterResize);
}

void TForm2::LayOutTitleStrip()
{
    const int width = m_ui->Panel1->width();
    m_ui->Image1->setGeometry(0, 0, std::max(0, width - TitleStripRightWidth), m_ui->Panel1->height());
    m_ui->Panel3->setGeometry(width - TitleStripRightWidth, 0, TitleStripRightWidth, m_ui->Panel1->height());
}

void TForm2::FitBrowser(int extra)
{
    m_ui->WebBrowser1->resize(m_ui->Panel2->width() + extra, m_ui->Panel2->height() + extra);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    // The title strip's pictures and label: a left drag moves the scaled window,
    // a double click toggles the mode.
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && !FullWorkArea)
            m_titlePressPosition = mouse->globalPosition().toPoint();
        return false;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint position = mouse->globalPosition().toPoint();
        // The move starts once the pointer has really moved, so a double click stays one.
        if (m_titlePressPosition && (mouse->buttons() & Qt::LeftButton)
            && (position - *m_titlePressPosition).manhattanLength() >= QApplication::startDragDistance()) {
            // Measured from the press, so the window keeps its place under the pointer.
            m_mover.Press(*this, *m_titlePressPosition);
            m_titlePressPosition.reset();
        }
        m_mover.Move(*this, position);
        return false;
    }
    case QEvent::MouseButtonRelease:
        m_titlePressPosition.reset();
        m_mover.Release();
        return false;
    case QEvent::MouseButtonDblClick:
        m_titlePressPosition.reset();
        ApplyWindowMode(gmToggle);
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void TForm2::ApplySkins()
{
    m_ui->Image1->setPixmap(Skin(QStringLiteral("game_title_left.png")));
    m_ui->Image2->setPixmap(Skin(QStringLiteral("game_title_right.png")));
    m_ui->Image3->setPixmap(Skin(QStringLiteral("game_emblem.png")));
    m_ui->Image4->setPixmap(Skin(QStringLiteral("game_logo.png")));
    const std::pair<TGraphicButton*, QString> buttons[] = {
        {m_ui->GraphicButton1, QStringLiteral("game_exit")},
        {m_ui->GraphicButton2, QStringLiteral("game_toggle")},
        {m_ui->GraphicButton3, QStringLiteral("game_minimize")},
        {m_ui->GraphicButton4, QStringLiteral("game_tray")},
        {m_ui->GraphicButton5, QStringLiteral("game_refresh")},
        {m_ui->GraphicButton6, QStringLiteral("game_back")},
    };
    for (const auto& [button, name] : buttons) {
        button->SetSkinNormal(Skin(name + QStringLiteral("_normal.png")));
        button->SetSkinOver(Skin(name + QStringLiteral("_over.png")));
        button->SetSkinDown(Skin(name + QStringLiteral("_down.png")));
    }
}
