/*
 * Sets up the browser engine and its schemes before constructing the application, then runs it
 * with the build's game id.
 */
#include "app/LumivarApplication.h"
#include "app/Startup.h"
#include "app/WebBrowser.h"

#include "BuildConfig.h"

int main(int argc, char** argv)
{
    PrepareBrowserEngineEnvironment();
    WebBrowser::RegisterSchemes();
    LumivarApplication application(argc, argv);
    return RunApplication(application, LUMIVAR_GAME_ID);
}
