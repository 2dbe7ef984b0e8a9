#include "app/Startup.h"

#include "app/ErrorReport.h"
#include "app/LumivarApplication.h"
#include "game/MicroGameForm.h"
#include "launcher/MicroEnterForm.h"
#include "notice/MicroShowCloseTipForm.h"

#include <QLoggingCategory>
#include <QScreen>

#ifndef _WIN32
#include <unistd.h>
#endif

void PrepareBrowserEngineEnvironment()
{
    // The engine reports its graphics set-up at every start; users have no use for it.
    // QT_LOGGING_RULES still takes precedence for whoever wants to see it.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
#ifndef _WIN32
    // Chromium refuses its sandbox to root; only then run without it.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
}

namespace {

void CentreOnScreen(QWidget& window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
    }
}

} // namespace

int RunApplication(LumivarApplication& application, std::int32_t gameId)
{
    try {
        TForm1 launcher(gameId);
        TForm2 game(&launcher);
        launcher.SetGameWindow(&game);
        TForm3 notice;
        CentreOnScreen(launcher);
        launcher.show();
        application.exec();
    } catch (...) {
        ShowException(CurrentExceptionMessage(std::current_exception()));
    }
    return 0;
}
