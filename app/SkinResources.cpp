/*
 * Registers the compiled-in skin pictures once and loads them by name, preferring an @2x file on
 * high-density screens.
 */
#include "app/SkinResources.h"

#include <QFile>
#include <QGuiApplication>
#include <QtCore/qglobal.h>

#include <mutex>

static void InitialiseSkinResources()
{
    // Q_INIT_RESOURCE must be used outside any namespace.
    Q_INIT_RESOURCE(resources);
}

void LoadSkinResources()
{
    static std::once_flag once;
    // call_once runs the registration a single time, even when several threads call this at once.
    std::call_once(once, InitialiseSkinResources);
}

QPixmap Skin(const QString& fileName)
{
    LoadSkinResources();
    const QString path = QStringLiteral(":/skins/") + fileName;
    const QString extension = QStringLiteral(".png");
    if (qGuiApp->devicePixelRatio() > 1.0 && path.endsWith(extension)) {
        const QString doublePath = path.chopped(extension.size()) + QStringLiteral("@2x") + extension;
        if (QFile::exists(doublePath)) {
            QPixmap picture(doublePath);
            picture.setDevicePixelRatio(2.0);
            return picture;
        }
    }
    // With no @2x match the plain path is loaded; a missing file gives a null pixmap.
    return QPixmap(path);
}
