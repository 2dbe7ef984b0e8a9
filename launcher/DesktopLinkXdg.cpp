#include "launcher/DesktopLink.h"

#include "app/SkinResources.h"
#include "launcher/DesktopEntry.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <climits>

namespace {

// The program's icon in the user's icon theme folder, written from the
// compiled-in picture; the link names it by its absolute path.
QString InstallIcon()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/icons/hicolor/256x256/apps");
    const QString path = folder + QStringLiteral("/lumivar.png");
    if (!QFile::exists(path)) {
        LoadSkinResources();
        QDir().mkpath(folder);
        QFile::copy(QStringLiteral(":/skins/app_icon.png"), path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    return path;
}

} // namespace

DesktopLinkRules ThisPlatformDesktopLinkRules()
{
    return {QStringLiteral(".desktop"), PATH_MAX - 1};
}

bool SaveDesktopLink(const QString& linkPath, const DesktopShortcut& shortcut)
{
    QFile link(linkPath);
    // NewOnly creates the file exclusively, so a file that appeared since the
    // plan was made is still left alone.
    if (!link.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const QByteArray text = DesktopEntryText(shortcut.target, shortcut.name, shortcut.description, InstallIcon());
    // Desktops trust a launcher file only when it is executable.
    const bool saved = link.write(text) == text.size() && link.flush()
        && link.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
            | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    link.close();
    if (!saved)
        link.remove();
    return saved;
}
