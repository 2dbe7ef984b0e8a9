/*
 * Tests how a finished browser navigation is classified and acted on. ClassifyCompletedAddress
 * maps an address, the pending-scripts flag and the publishing host to one of three results: run
 * the one-time page scripts, hand off a game address, or only update the status.
 * WatchCompletedNavigation carries out that result through NavigationWatchWindows, which
 * RecordingWindows replaces with a log of calls. The process-wide GameId and PageScriptsPending
 * from Settings feed these steps, so the fixture resets them around each test.
 */
#include "launcher/NavigationWatch.h"

#include "app/Settings.h"

#include <gtest/gtest.h>

namespace {

using Kind = NavigationDecision::Kind;
// The host includes its port, and a landing address must match it exactly in case.
const QString Host = QStringLiteral("pub.example:8080");

struct AddressCase {
    const char16_t* address;
    bool pending;
    Kind kind;
    const char16_t* gameAddress;
};

TEST(NavigationWatch, ClassifiesCompletedAddresses)
{
    const AddressCase cases[] = {
        {u"about:blank", true, Kind::RunPageScripts, u""},
        {u"about:blank", false, Kind::StatusOnly, u""},
        {u"about:blank#top", true, Kind::StatusOnly, u""},
        {u"About:Blank", true, Kind::StatusOnly, u""},
        {u"http://pub.example:8080/hot_update/url_redirect/jump19.html?type=0&ver=1", true, Kind::StatusOnly, u""},
        {u"client://loadgame|http://g.example/game.html?a=1", false, Kind::HandOff, u"http://g.example/game.html?a=1"},
        {u"Client://loadgame|x", false, Kind::HandOff, u"x"},
        {u"CLIENT://LOADGAME|x", false, Kind::StatusOnly, u""},
        {u"xclient://loadgame|y", false, Kind::HandOff, u"|y"},
        {u"client://loadgame|", false, Kind::HandOff, u""},
        {u"lient://loadgame|", false, Kind::HandOff, u""},
        {u"client://loadgame|\u661f\u591c", false, Kind::HandOff, u"\u661f\u591c"},
        {u"http://pub.example:8080/index.html?x=1&y=2", false, Kind::HandOff,
            u"http://pub.example:8080/index.html?x=1&y=2"},
        {u"https://pub.example:8080/index", false, Kind::StatusOnly, u""},
        {u"http://PUB.example:8080/index", false, Kind::StatusOnly, u""},
        {u"http://pub.example:8080/Index", false, Kind::StatusOnly, u""},
        // Both tests hold: the marker wins and drops the 18-character lead.
        {u"client://loadgame|http://pub.example:8080/index", false, Kind::HandOff, u"http://pub.example:8080/index"},
    };
    for (const AddressCase& c : cases) {
        const QString address = QString::fromUtf16(c.address);
        const NavigationDecision decision = ClassifyCompletedAddress(address, c.pending, Host);
        EXPECT_EQ(decision.kind, c.kind) << address.toStdString();
        EXPECT_EQ(decision.gameAddress, QString::fromUtf16(c.gameAddress)) << address.toStdString();
    }
}

TEST(NavigationWatch, OneTimeScriptsAreExactTexts)
{
    // The three scripts must match to the character. RecordingWindows logs only their first 15
    // characters, which is why the step tests see "document.write(" once and "document.body.s"
    // twice.
    const QStringList& scripts = OneTimePageScripts();
    ASSERT_EQ(scripts.size(), 3);
    EXPECT_EQ(scripts[0],
        QString::fromUtf16(u"document.write('<p align=\"center\"><font color=\"#cccccc\">loading\u2026\u2026</font></p>')"));
    EXPECT_EQ(scripts[1], QStringLiteral("document.body.style.backgroundColor='#0e0905';"));
    EXPECT_EQ(scripts[2], QStringLiteral("document.body.scroll='no';"));
}

// Records every window operation in call order.
class RecordingWindows : public NavigationWatchWindows {
public:
    // Each interface call appends one tag with its argument, in the order the calls are made.
    QStringList calls;
    // This is what BrowserLocation reports. The hand-off test shows that the status line is read
    // back from here, not taken from the completed address.
    QString location = QStringLiteral("about:blank");

    void RunPageScript(const QString& script) override { calls << QStringLiteral("script:") + script.left(15); }
    void StopCommandServer() override { calls << QStringLiteral("stopServer"); }
    void NavigateBrowser(const QString& address) override { calls << QStringLiteral("navigate:") + address; }
    void StopBrowser() override { calls << QStringLiteral("stopBrowser"); }
    void HideLauncher() override { calls << QStringLiteral("hideLauncher"); }
    void ShowGameWindow() override { calls << QStringLiteral("showGame"); }
    void StartGame(std::int32_t gameId, const QString& address) override
    {
        calls << QStringLiteral("startGame:%1:").arg(gameId) + address;
    }
    QString BrowserLocation() override { return location; }
    void SetStatusText(const QString& text) override { calls << QStringLiteral("status:") + text; }
};

class NavigationWatchSteps : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GameId and PageScriptsPending are process-wide, so each test sets them, and TearDown
        // puts the flag back to pending for any later test in the run.
        GameId = 19;
        PageScriptsPending = true;
    }
    void TearDown() override { PageScriptsPending = true; }
    RecordingWindows windows;
};

TEST_F(NavigationWatchSteps, FirstBlankPageRunsScriptsOnceWithoutStatus)
{
    WatchCompletedNavigation(QStringLiteral("about:blank"), windows);
    EXPECT_EQ(windows.calls,
        QStringList({QStringLiteral("script:document.write("), QStringLiteral("script:document.body.s"),
            QStringLiteral("script:document.body.s")}));
    // The first blank page clears the flag, so the scripts cannot run a second time.
    EXPECT_FALSE(PageScriptsPending);

    windows.calls.clear();
    WatchCompletedNavigation(QStringLiteral("about:blank"), windows);
    // With the flag cleared, the same address now gives only a status update.
    EXPECT_EQ(windows.calls, QStringList({QStringLiteral("status:about:blank")}));
}

TEST_F(NavigationWatchSteps, LandingPageFirstLeavesScriptsPending)
{
    // A first page that is not blank leaves the flag set, so the scripts still wait for a later
    // blank page.
    windows.location = QStringLiteral("http://h/landing");
    WatchCompletedNavigation(QStringLiteral("http://h/landing"), windows);
    EXPECT_EQ(windows.calls, QStringList({QStringLiteral("status:http://h/landing")}));
    EXPECT_TRUE(PageScriptsPending);
}

TEST_F(NavigationWatchSteps, HandOffRunsItsStepsInOrderThenUpdatesStatus)
{
    // The flag is cleared first, to show that the hand-off does not depend on it.
    PageScriptsPending = false;
    // The expected list fixes the order. The command server is stopped and the browser sent to
    // about:blank and stopped. Then the launcher is hidden, the game window shown and the game
    // started with GameId, and the windowsize parameter passes through untouched.
    WatchCompletedNavigation(QStringLiteral("client://loadgame|http://g/game.html?windowsize=max"), windows);
    EXPECT_EQ(windows.calls,
        QStringList({
            QStringLiteral("stopServer"),
            QStringLiteral("navigate:about:blank"),
            QStringLiteral("stopBrowser"),
            QStringLiteral("hideLauncher"),
            QStringLiteral("showGame"),
            QStringLiteral("startGame:19:http://g/game.html?windowsize=max"),
            QStringLiteral("status:about:blank"),
        }));
}

} // namespace
