#include "app/LumivarApplication.h"

#include "app/ErrorReport.h"
#include "app/Settings.h"
#include "app/SkinResources.h"

#include <QIcon>

LumivarApplication::LumivarApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("lumivar"));
    setApplicationDisplayName(ProductName());
    setApplicationVersion(QStringLiteral("1.0.0.1"));
    setOrganizationName(QStringLiteral("Lumivar"));
    setDesktopFileName(QStringLiteral("lumivar"));
    LoadSkinResources();
    setWindowIcon(QIcon(QStringLiteral(":/skins/app_icon.png")));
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
