#include "launcher/MicroEnterForm.h"

#include "ui_MicroEnterForm.h"

#include "app/ApplicationMessageHook.h"
#include "app/FrameSurface.h"
#include "app/PostToGui.h"
#include "app/CacheBustingNumber.h"
#include "app/ErrorReport.h"
#include "app/Settings.h"
#include "app/SkinResources.h"
#include "app/WebBrowser.h"
#include "controls/TGraphicBtn.h"
#include "game/MicroGameForm.h"
#include "launcher/JumpAddress.h"
#include "launcher/DesktopShortcut.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>

std::uint16_t LauncherPort = 3581;

namespace {

// A hand-off address to try out by hand in the debug box.
const QString DebugStartAddress = QStringLiteral("client://loadgame|http://www.example.com/");

// The window's background picture, which also gives the window its shape.
const QString LauncherBackground = QStringLiteral("launcher_background.png");

bool IsWidgetOrDescendant(QObject* target, const QWidget* ancestor)
{
    for (QObject* object = target; object; object = object->parent()) {
        if (object == ancestor)
            return true;
    }
    return false;
}

} // namespace

TForm1::TForm1(std::int32_t gameId, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::TForm1>()), m_cachePurge(WebBrowser::SharedProfile())
{
    LoadSkinResources();
    m_ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(ProductName());
    setFixedSize(1127, 621);
    // The window's own surface (background, pictures, version label) is its title bar.
    new FrameSurface(*this, &LauncherHitTest);
    // Tahoma where it exists; elsewhere Liberation Sans, whose metrics fit the version label
    // (font configuration would otherwise stand a wider face in for Tahoma).
    const QString tahoma = QStringLiteral("Tahoma");
    QFont windowFont(QFontDatabase::hasFamily(tahoma) ? tahoma : QStringLiteral("Liberation Sans"));
    windowFont.setPixelSize(11);
    setFont(windowFont);
    m_ui->Label1->setFont(windowFont);
    // The window's shape comes from the background's alpha (ApplyWindowShape); the
    // half-transparent pixels along the outline blend with this dark ground.
    QPalette ground = palette();
    ground.setColor(QPalette::Window, QColor(14, 9, 5));
    setPalette(ground);
    // The pictures act as the window's own surface: presses on them drag the window.
    for (QWidget* picture : {static_cast<QWidget*>(m_ui->Image1), static_cast<QWidget*>(m_ui->Image2),
             static_cast<QWidget*>(m_ui->Label1)})
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ui->Edit1->setText(DebugStartAddress);
    ApplySkins();
    ApplyWindowShape();

    m_server = std::make_unique<server::CommandServer>(server::CommandServer::Options{
        .role = server::ServerRole::Launcher,
        .postToGui = PostToGuiThreadOf(this),
        .actions = {.navigate = [this](std::u16string text) {
            const QString address = QString::fromStdU16String(text);
            if (IsAllowedJumpAddress(address))
                m_ui->WebBrowser1->Navigate(address);
        }},
    });
    Timer1.setInterval(60000);
    connect(&Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer1.start();

    connect(m_ui->WebBrowser1, &WebBrowser::OnNavigateComplete2, this, &TForm1::WebBrowser1NavigateComplete2);
    m_ui->GraphicButton1->SetOnClick([this](TGraphicButton*) { GraphicButton1Click(); });
    m_ui->GraphicButton5->SetOnClick([this](TGraphicButton*) { GraphicButton5Click(); });
    m_ui->GraphicButton6->SetOnClick([this](TGraphicButton*) { GraphicButton6Click(); });
    const std::pair<TGraphicButton*, int> siteLinkButtons[] = {
        {m_ui->GraphicButton0, 1}, {m_ui->GraphicButton2, 2}, {m_ui->GraphicButton3, 3}, {m_ui->GraphicButton4, 4}};
    for (const auto& [button, pageType] : siteLinkButtons)
        button->SetOnClick([this, pageType = pageType](TGraphicButton*) { SiteLinkClick(pageType); });
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

    GameId = gameId;
    PageScriptsPending = true;
    try {
        FormCreate();
    } catch (...) {
        ShowException(CurrentExceptionMessage(std::current_exception()), this);
    }
}

TForm1::~TForm1() = default;

void TForm1::SetGameWindow(TForm2* gameWindow)
{
    m_gameWindow = gameWindow;
}

void TForm1::FormCreate()
{
    ApplicationMessageHook::Instance().Install(
        [this](QObject* target, QEvent* event) { return AEMessage(target, event); });
    m_ui->WebBrowser1->Navigate(QStringLiteral("about:blank"));
    m_ui->Edit1->hide();
    m_ui->Button1->hide();
    m_ui->Label1->setText(VersionText());
    LoadLandingPage();
    InstallShortcuts();
    StartCommandServer();
}

void TForm1::LoadLandingPage()
{
    if (GameId == 0) {
        m_ui->WebBrowser1->Navigate(QStringLiteral("about:blank"));
        m_ui->Edit1->show();
        m_ui->Button1->show();
        return;
    }
    SeedCacheBustingNumber();
    m_ui->WebBrowser1->Navigate(LandingAddress(GameId, CacheBustingNumber()));
}

void TForm1::RunPageScript(const QString& script)
{
    m_ui->WebBrowser1->RunPageScript(script);
}

void TForm1::StartCommandServer()
{
    m_server->Start(LauncherPort);
    m_ui->Edit1->setText(QStringLiteral("TCPServer Start\uFF1A"));
}

void TForm1::StopCommandServer()
{
    m_server->Stop();
}

void TForm1::Timer1Timer()
{
    StopCommandServer();
    Timer1.stop();
}

void TForm1::GraphicButton1Click()
{
    showMinimized();
}

void TForm1::GraphicButton5Click()
{
    if (Timer1.isActive())
        Timer1.stop();
    StopCommandServer();
    close();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The launcher is the main window: closing it, by any means, ends the program.
    event->accept();
    QCoreApplication::exit(0);
}

void TForm1::Button1Click()
{
    m_ui->WebBrowser1->Navigate(m_ui->Edit1->text());
}

void TForm1::SiteLinkClick(int pageType)
{
    m_siteLinks.Open(pageType);
}

void TForm1::GraphicButton6Click()
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("确认"), QStringLiteral("确定要清除浏览器缓存？"),
        QMessageBox::Yes | QMessageBox::No, this);
    if (box.exec() != QMessageBox::Yes)
        return;
    // The window takes no input until the purge is done, so nothing the user
    // does can start a navigation through the cache being emptied.
    setCursor(Qt::WaitCursor);
    setEnabled(false);
    ClearBrowserCache([this] {
        setEnabled(true);
        setCursor(Qt::ArrowCursor);
    });
}

void TForm1::ClearBrowserCache(std::function<void()> finished)
{
    m_cachePurge.Start(std::move(finished));
}

void TForm1::InstallShortcuts()
{
    m_shortcutName = ProductName();
    const DesktopShortcut shortcut{
        .target = QCoreApplication::applicationFilePath(),
        .description = m_shortcutName + QStringLiteral(" game micro client"),
        .name = m_shortcutName,
    };
    CreateDesktopShortcut(shortcut, UserDesktopFolder());
}

bool TForm1::AEMessage(QObject* target, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        return key->key() == Qt::Key_N && (key->modifiers() & Qt::ControlModifier);
    }
    // Right-button presses, double clicks and context menus never reach the landing page.
    if (event->type() == QEvent::ContextMenu
        || static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        return IsWidgetOrDescendant(target, m_ui->WebBrowser1);
    return false;
}

void TForm1::WebBrowser1NavigateComplete2(const QString& address)
{
    WatchCompletedNavigation(address, *this);
}

void TForm1::NavigateBrowser(const QString& address)
{
    m_ui->WebBrowser1->Navigate(address);
}

void TForm1::StopBrowser()
{
    m_ui->WebBrowser1->Stop();
}

void TForm1::HideLauncher()
{
    hide();
}

void TForm1::ShowGameWindow()
{
    m_gameWindow->show();
}

void TForm1::StartGame(std::int32_t gameId, const QString& address)
{
    m_gameWindow->StartGame(gameId, address);
}

QString TForm1::BrowserLocation()
{
    return m_ui->WebBrowser1->LocationURL();
}

void TForm1::SetStatusText(const QString& text)
{
    m_ui->Edit1->setText(text);
}

void TForm1::ApplySkins()
{
    m_ui->Image1->setPixmap(Skin(LauncherBackground));
    m_ui->Image2->setPixmap(Skin(QStringLiteral("launcher_decoration.png")));
    const auto setSkins = [](TGraphicButton* button, const QPixmap& normal, const QPixmap& over, const QPixmap& down) {
        button->SetSkinNormal(normal);
        button->SetSkinOver(over);
        button->SetSkinDown(down);
    };
    const QPixmap minimize = Skin(QStringLiteral("launcher_minimize.png"));
    const QPixmap close = Skin(QStringLiteral("launcher_close.png"));
    const QPixmap purge = Skin(QStringLiteral("launcher_purge.png"));
    setSkins(m_ui->GraphicButton1, minimize, minimize, minimize);
    setSkins(m_ui->GraphicButton5, close, close, close);
    setSkins(m_ui->GraphicButton6, purge, purge, purge);
    TGraphicButton* siteLinks[] = {m_ui->GraphicButton0, m_ui->GraphicButton2, m_ui->GraphicButton3, m_ui->GraphicButton4};
    for (int k = 1; k <= 4; ++k) {
        const QPixmap normal = Skin(QStringLiteral("sitelink%1_normal.png").arg(k));
        setSkins(siteLinks[k - 1], normal, normal, Skin(QStringLiteral("sitelink%1_down.png").arg(k)));
    }
}

void TForm1::ApplyWindowShape()
{
    // Where the background picture is transparent the window has no surface,
    // so clicks there reach whatever lies beneath.
    // The shape is in logical pixels, so it comes from the plain picture whatever the screen's ratio.
    const QImage background(QStringLiteral(":/skins/") + LauncherBackground);
    if (!background.isNull() && background.hasAlphaChannel())
        setMask(QBitmap::fromImage(background.createAlphaMask()));
}
