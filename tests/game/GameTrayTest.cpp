/*
 * Checks that the tray cuts balloon titles to 63 characters and hints to 255, that a balloon icon
 * stays set across later title changes, and that each balloon icon value maps to one
 * QSystemTrayIcon message icon.
 */
#include "game/GameTray.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

TEST(GameTray, BalloonKeepsTitleAndTextWithinTheirLimits)
{
    // A QApplication must exist before the tray is built, and the argc and argv it is given must
    // stay valid for as long as it lives.
    int argc = 1;
    char name[] = "game_tray_test";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    GameTray tray;

    // Seventy copies of one non-ASCII character come back as 63, so the limit counts QString
    // characters, not encoded bytes.
    tray.SetBalloonTitle(QString(70, u'\u661f'));
    tray.SetBalloonHint(QString(300, u'x'));
    EXPECT_EQ(tray.BalloonTitle(), QString(63, u'\u661f'));
    EXPECT_EQ(tray.BalloonHint(), QString(255, u'x'));
    tray.SetBalloonTitle(QStringLiteral("游戏已经最小化"));
    EXPECT_EQ(tray.BalloonTitle(), QStringLiteral("游戏已经最小化"));

    // The icon stays until set again, so later balloons show it too.
    EXPECT_EQ(tray.BalloonFlags(), server::BalloonIcon::None);
    tray.SetBalloonFlags(server::BalloonIcon::Warning);
    tray.SetBalloonTitle(QStringLiteral("t"));
    EXPECT_EQ(tray.BalloonFlags(), server::BalloonIcon::Warning);
}

TEST(GameTray, BalloonIconsMapToTheTrayMessageIcons)
{
    EXPECT_EQ(TrayMessageIcon(server::BalloonIcon::None), QSystemTrayIcon::NoIcon);
    EXPECT_EQ(TrayMessageIcon(server::BalloonIcon::Info), QSystemTrayIcon::Information);
    EXPECT_EQ(TrayMessageIcon(server::BalloonIcon::Warning), QSystemTrayIcon::Warning);
    EXPECT_EQ(TrayMessageIcon(server::BalloonIcon::Error), QSystemTrayIcon::Critical);
}

} // namespace
