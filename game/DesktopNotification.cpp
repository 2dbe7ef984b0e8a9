#include "game/DesktopNotification.h"

#include "app/Settings.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

namespace {

QString IconName(server::BalloonIcon icon)
{
    switch (icon) {
    case server::BalloonIcon::Info:
        return QStringLiteral("dialog-information");
    case server::BalloonIcon::Warning:
        return QStringLiteral("dialog-warning");
    case server::BalloonIcon::Error:
        return QStringLiteral("dialog-error");
    case server::BalloonIcon::None:
        break;
    }
    return QStringLiteral("lumivar");
}

} // namespace

void ShowDesktopNotification(const QString& title, const QString& text, server::BalloonIcon icon)
{
    const QString service = QStringLiteral("org.freedesktop.Notifications");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage notify = QDBusMessage::createMethodCall(
        service, QStringLiteral("/org/freedesktop/Notifications"), service, QStringLiteral("Notify"));
    notify << ProductName() << 0u << IconName(icon) << title << text << QStringList() << QVariantMap() << 10000;
    // Fire and forget: the GUI never waits on the notification service, and
    // where none runs the bus answers with an error nobody reads.
    bus.send(notify);
}
