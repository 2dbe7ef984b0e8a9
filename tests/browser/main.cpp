#include "app/WebBrowser.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    // The engine's sandbox refuses to run as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Keeps the shared profile's cache and cookies out of the user's folders.
    QStandardPaths::setTestModeEnabled(true);
    WebBrowser::RegisterSchemes();
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
