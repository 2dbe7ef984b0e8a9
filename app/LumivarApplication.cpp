#include "app/LumivarApplication.h"

#include "app/ErrorReport.h"
#include "app/Settings.h"
#include "app/SkinResources.h"

#include <QIcon>

namespace {

// Every drawn size, so the window system picks a sharp one for title bars, task bars and trays.
QIcon ApplicationIcon()
{
    QIcon icon;
    for (const QString& size : {QStringLiteral("_16"), QStringLiteral("_32"), QStringLiteral("_48"), QString()})
        icon.addPixmap(Skin(QStringLiteral("app_icon%1.png").arg(size)));
    return icon;
}

} // namespace

LumivarApplication::LumivarApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("lumivar"));
    setApplicationDisplayName(ProductName());
    setApplicationVersion(QStringLiteral("1.0.0.1"));
    setOrganizationName(QStringLiteral("Lumivar"));
    setDesktopFileName(QStringLiteral("lumivar"));
    setWindowIcon(ApplicationIcon());
    // The launcher's own close ends the program; hiding windows never does.
    setQuitOnLastWindowClosed(false);
}

bool LumivarApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowException(CurrentExceptionMessage(std::current_exception()));
        return false;
    }
}
