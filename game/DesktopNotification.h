#pragma once

#include "server/WindowActions.h"

#include <QString>

// Shows a text through the desktop's notification service (freedesktop.org
// Notifications over D-Bus), for desktops without a notification area.
// Does nothing where no such service runs.
void ShowDesktopNotification(const QString& title, const QString& text, server::BalloonIcon icon);
