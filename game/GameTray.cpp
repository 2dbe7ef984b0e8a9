/*
 * Wraps a tray icon that uses the application's window icon and stores the balloon's title, text
 * and icon, cutting title and text to their limits. A balloon shows in the tray, or through
 * ShowDesktopNotification where no notification area exists. Only double clicks on the icon reach
 * the outside, as DoubleClicked.
 */
#include "game/GameTray.h"

#include "game/DesktopNotification.h"

#include <QApplication>

namespace {
// The balloon keeps at most this much of a title and a text.
constexpr int BalloonTitleLimit = 63;
constexpr int BalloonTextLimit = 255;
constexpr int BalloonTimeoutMs = 10000;
} // namespace

QSystemTrayIcon::MessageIcon TrayMessageIcon(server::BalloonIcon icon)
{
    switch (icon) {
    case server::BalloonIcon::Info:
        return QSystemTrayIcon::Information;
    case server::BalloonIcon::Warning:
        return QSystemTrayIcon::Warning;
    case server::BalloonIcon::Error:
        return QSystemTrayIcon::Critical;
    case server::BalloonIcon::None:
        break;
    }
    // None, and any value outside the listed cases, shows no icon.
    return QSystemTrayIcon::NoIcon;
}

GameTray::GameTray(QObject* parent) : QObject(parent), m_trayIcon(QApplication::windowIcon())
{
    connect(&m_trayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick)
            emit DoubleClicked();
    });
}

bool GameTray::Available()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void GameTray::SetVisible(bool visible)
{
    m_trayIcon.setVisible(visible);
}

void GameTray::SetBalloonTitle(const QString& title)
{
    // left() keeps the first 63 characters, so a 70-character title loses its last 7.
    m_title = title.left(BalloonTitleLimit);
}

void GameTray::SetBalloonHint(const QString& text)
{
    m_text = text.left(BalloonTextLimit);
}

void GameTray::SetBalloonFlags(server::BalloonIcon icon)
{
    m_icon = icon;
}

void GameTray::ShowBalloonHint()
{
    // Without a tray the balloon goes to the desktop notification service, whether or not the icon
    // was set visible.
    if (!Available()) {
        ShowDesktopNotification(m_title, m_text, m_icon);
        return;
    }
    // A balloon needs the icon in the notification area; without it nothing shows.
    if (m_trayIcon.isVisible())
        m_trayIcon.showMessage(m_title, m_text, TrayMessageIcon(m_icon), BalloonTimeoutMs);
}
