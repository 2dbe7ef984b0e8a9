#pragma once

#include "launcher/BrowserCachePurge.h"
#include "launcher/NavigationWatch.h"
#include "launcher/SiteLinkOpener.h"
#include "server/CommandServer.h"

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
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
    // gameId: the identifier the program was built with; 0 selects the debug mode.
    explicit TForm1(std::int32_t gameId, QWidget* parent = nullptr);
    ~TForm1() override;

    // The game window the hand-off shows; set once at start-up.
    void SetGameWindow(TForm2* gameWindow);

    void LoadLandingPage();
    void RunPageScript(const QString& script) override;
    void StartCommandServer();
    void StopCommandServer() override;
    bool AEMessage(QObject* target, QEvent* event);
    void InstallShortcuts();
    // Starts the purge of the browser caches; `finished` runs once it is done.
    void ClearBrowserCache(std::function<void()> finished);


protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void GraphicButton1Click();
    void GraphicButton5Click();
    void Button1Click();
    // The four site-link buttons; they differ only in the page type.
    void SiteLinkClick(int pageType);
    void GraphicButton6Click();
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
    SiteLinkOpener m_siteLinks;
    BrowserCachePurge m_cachePurge;
    QString m_shortcutName;
};
