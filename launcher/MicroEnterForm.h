#pragma once

#include "app/WindowMover.h"
#include "launcher/NavigationWatch.h"
#include "server/CommandServer.h"

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>

namespace Ui {
class TForm1;
}
class TForm2;
class TGraphicButton;
class QEvent;

// Where the launcher's command server tries to listen next; a failed start
// moves it up for the rest of the process.
extern std::uint16_t LauncherPort;

// The launcher window: the skinned main window with the publisher's landing page.
class TForm1 : public QWidget, private NavigationWatchWindows {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The game window the hand-off shows; set once at start-up.
    void SetGameWindow(TForm2* gameWindow);

    void LoadLandingPage();
    void RunPageScript(const QString& script) override;
    void StartCommandServer();
    void StopCommandServer() override;
    bool AEMessage(QObject* target, QEvent* event);

    Ui::TForm1& Components() { return *m_ui; }
    const server::CommandServer& IdTCPServer0() const { return *m_server; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FormCreate();
    void GraphicButton1Click();
    void GraphicButton5Click();
    void Button1Click();
    void WebBrowser1NavigateComplete2(const QString& address);
    void Timer1Timer();
    void ApplySkins();
    void ApplyWindowShape();

    // The navigation watch's window operations.
    void NavigateBrowser(const QString& address) override;
    void StopBrowser() override;
    void HideLauncher() override;
    void ShowGameWindow() override;
    void StartGame(std::int32_t gameId, const QString& address) override;
    QString BrowserLocation() override;
    void SetStatusText(const QString& text) override;

    std::unique_ptr<Ui::TForm1> m_ui;
    std::unique_ptr<server::CommandServer> m_server;
    QTimer Timer1;
    TForm2* m_gameWindow = nullptr;
    WindowMover m_mover;
};
