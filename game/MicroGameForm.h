#pragma once

#include "app/WindowMover.h"
#include "game/GameTray.h"
#include "game/WindowModes.h"
#include "server/CommandServer.h"

#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <memory>

namespace Ui {
class TForm2;
}
class TForm1;
class QEvent;

// Where the game window's command server tries to listen next.
extern std::uint16_t GamePort;

// The game window: hosts the game page once the launcher hands over.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(TForm1* launcher, QWidget* parent = nullptr);
    ~TForm2() override;

    void StartGame(std::int32_t gameId, const QString& address);
    void RefreshGamePage();
    void ApplyWindowMode(std::int32_t mode);
    void HideToTray();
    void RestoreFromTray();
    void StartCommandServer();
    void StopCommandServer();
    bool AEMessage(QObject* target, QEvent* event);

    bool GameStarted = false;
    bool FullWorkArea = false;
    std::int32_t WorkAreaWidth = 0;
    std::int32_t WorkAreaHeight = 0;
    std::int32_t StartedGameId = 0;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WebBrowser1DocumentComplete();
    void GraphicButton1Click();
    void GraphicButton2Click();
    void GraphicButton3Click();
    void GraphicButton4Click();
    void GraphicButton5Click();
    void GraphicButton6Click();
    void PrepareForFirstStart();
    void FormResize();
    void LayOutTitleStrip();
    void FitBrowser(int extra);
    void ApplySkins();
    bool ConfirmExit();

    std::unique_ptr<Ui::TForm2> m_ui;
    std::unique_ptr<server::CommandServer> m_server;
    GameTray m_tray;
    TForm1* m_launcher;
    QRect m_workArea;
    const bool m_windowSystemPlacesWindows = !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    // Where a left press on the title strip began; a drag from it moves the window.
    std::optional<QPoint> m_titlePressPosition;
    WindowMover m_mover;
};
