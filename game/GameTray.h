#pragma once

#include "server/WindowActions.h"

#include <QObject>
#include <QString>
#include <QSystemTrayIcon>

// The game window's notification-area icon and its balloon. Title, text and
// icon persist between balloons: a balloon that sets no icon shows the last one.
class GameTray : public QObject {
    Q_OBJECT
public:
    explicit GameTray(QObject* parent = nullptr);

    // False on a desktop without a notification area; the game window then
    // minimises instead of hiding and balloons become desktop notifications.
    static bool Available();

    void SetVisible(bool visible);
    void SetBalloonTitle(const QString& title);
    void SetBalloonHint(const QString& text);
    void SetBalloonFlags(server::BalloonIcon icon);
    const QString& BalloonTitle() const { return m_title; }
    const QString& BalloonHint() const { return m_text; }
    server::BalloonIcon BalloonFlags() const { return m_icon; }
    void ShowBalloonHint();

signals:
    void DoubleClicked();

private:
    QSystemTrayIcon m_trayIcon;
    QString m_title;
    QString m_text;
    server::BalloonIcon m_icon = server::BalloonIcon::None;
};

QSystemTrayIcon::MessageIcon TrayMessageIcon(server::BalloonIcon icon);
