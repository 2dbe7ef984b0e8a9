/*
 * Drives a shown browser widget against a loopback site and checks the navigation reports,
 * completions and script hooks it produces. The fixture records each reported address and the
 * document title at each completion. Load waits on the completion count, WaitForReports waits on
 * the report count plus a settling pause, and Evaluate runs a script and waits for its result.
 */
#include "LoopbackSite.h"

#include "app/WebBrowser.h"

#include <QStringList>
#include <QTest>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

constexpr int WaitMilliseconds = 15000;

// Each test builds a fresh site and browser. The site is declared first, so it is destroyed after
// the browser.
class WebBrowserTest : public testing::Test {
protected:
    WebBrowserTest()
    {
        // "/frame" embeds "/page", so loading it completes two documents.
        m_site.AddPage(u"/page"_qs, "<html><head><title>Page One</title></head><body>hello</body></html>");
        m_site.AddPage(u"/frame"_qs,
            "<html><head><title>Framed</title></head><body><iframe src='/page'></iframe></body></html>");
        m_site.AddPage(u"/border"_qs, "<html><body style='border: 5px solid red'>b</body></html>");
        m_browser.resize(400, 300);
        m_browser.show();
        QObject::connect(&m_browser, &WebBrowser::OnNavigateComplete2, &m_browser,
            [this](const QString& address) { m_reports.append(address); });
        // The title is read when the completion is signalled, so it shows what the browser holds
        // at that moment.
        QObject::connect(&m_browser, &WebBrowser::OnDocumentComplete, &m_browser,
            [this] { m_titlesAtCompletion.append(m_browser.DocumentTitle()); });
    }

    // Navigates and waits until the given number of documents have completed.
    void Load(const QString& address, int documents = 1)
    {
        // The target is relative to the completions seen so far, so earlier loads do not satisfy
        // it.
        const qsizetype target = m_titlesAtCompletion.size() + documents;
        m_browser.Navigate(address);
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_titlesAtCompletion.size() >= target; }, WaitMilliseconds))
            << address.toStdString();
    }

    bool WaitForReports(qsizetype count)
    {
        // Returns whether the count was reached, but pauses either way.
        const bool reached = QTest::qWaitFor([&] { return m_reports.size() >= count; }, WaitMilliseconds);
        // Time for a duplicate or stray report to show up.
        QTest::qWait(400);
        return reached;
    }

    // On timeout the test is marked failed and an invalid QVariant is returned.
    QVariant Evaluate(const QString& script)
    {
        QVariant result;
        bool done = false;
        m_browser.page()->runJavaScript(script, [&](const QVariant& value) {
            result = value;
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, WaitMilliseconds)) << script.toStdString();
        return result;
    }

    QString HandOffAddress() const { return u"client://loadgame|"_qs + m_site.Address(u"/game.html?a=1&windowsize=max"_qs); }

    LoopbackSite m_site;
    WebBrowser m_browser;
    QStringList m_reports;
    QStringList m_titlesAtCompletion;
};

TEST_F(WebBrowserTest, ReportsPagesRefreshAndBlankOnceEach)
{
    const QString page = m_site.Address(u"/page"_qs);
    Load(page);
    // A refresh reports the same address again, so the page appears twice.
    m_browser.Refresh();
    ASSERT_TRUE(WaitForReports(2));
    Load(u"about:blank"_qs);
    ASSERT_TRUE(WaitForReports(3));

    EXPECT_EQ(m_reports, QStringList({ page, page, u"about:blank"_qs }));
    EXPECT_EQ(m_browser.LocationURL(), u"about:blank"_qs);
    EXPECT_EQ(m_titlesAtCompletion.first(), u"Page One"_qs);
    EXPECT_EQ(m_titlesAtCompletion.last(), QString()); // the blank page has no title
    EXPECT_FALSE(m_browser.Busy());
}

TEST_F(WebBrowserTest, PageMovingToHandOffAddressIsReportedExactlyAndStays)
{
    // Two ways for a page to move itself: assigning location and clicking a link, each after 50
    // ms.
    const struct {
        const char* name;
        QByteArray body;
    } moves[] = {
        { "location", "<script>setTimeout(function () { location.href = '@'; }, 50);</script>" },
        { "link", "<a id='go' href='@'>go</a><script>setTimeout(function () { document.getElementById('go').click(); }, 50);</script>" },
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.name);
        m_reports.clear();
        const QString path = u"/move-"_qs + QLatin1StringView(move.name);
        // Each '@' in the page body becomes the hand-off address in UTF-8.
        m_site.AddPage(path, QByteArray(move.body).replace('@', HandOffAddress().toUtf8()));
        Load(m_site.Address(path));
        // Two reports are expected: the page itself, then its move to the hand-off address.
        ASSERT_TRUE(WaitForReports(2));

        EXPECT_EQ(m_reports, QStringList({ m_site.Address(path), HandOffAddress() }));
        EXPECT_EQ(m_browser.LocationURL(), m_site.Address(path)); // no error or "blocked" page
    }
}

TEST_F(WebBrowserTest, FramesReportTheirNavigationsAndCompletions)
{
    const QString handOff = u"client://loadgame|http://host/g?x=1"_qs;
    m_site.AddPage(u"/frame-link"_qs,
        "<html><body><a id='go' href='" + handOff.toUtf8()
            + "'>go</a><script>setTimeout(function () { document.getElementById('go').click(); }, 50);</script></body></html>");
    m_site.AddPage(u"/frame-hand-off"_qs, "<html><body><iframe src='/frame-link'></iframe></body></html>");

    // Two documents complete: the frame and the page holding it.
    Load(m_site.Address(u"/frame"_qs), 2);
    EXPECT_EQ(m_reports, QStringList({ m_site.Address(u"/frame"_qs), m_site.Address(u"/page"_qs) }));
    // The frame completes first; both completions show the top-level title.
    EXPECT_EQ(m_titlesAtCompletion, QStringList({ u"Framed"_qs, u"Framed"_qs }));

    m_reports.clear();
    Load(m_site.Address(u"/frame-hand-off"_qs), 2);
    // Three reports are expected: the outer page, the framed page and the hand-off from inside the
    // frame.
    ASSERT_TRUE(WaitForReports(3));
    EXPECT_EQ(m_reports,
        QStringList({ m_site.Address(u"/frame-hand-off"_qs), m_site.Address(u"/frame-link"_qs), handOff }));
    // The frame stays on its page after the hand-off.
    EXPECT_EQ(Evaluate(u"frames[0].location.href"_qs).toString(), m_site.Address(u"/frame-link"_qs));
}

TEST_F(WebBrowserTest, NavigateToHandOffAddressReportsItLaterAndKeepsThePage)
{
    const QString page = m_site.Address(u"/page"_qs);
    Load(page);
    m_reports.clear();

    m_browser.Navigate(HandOffAddress());
    // Checked straight after the call, so a report raised synchronously inside Navigate would fail
    // here.
    EXPECT_TRUE(m_reports.isEmpty()); // not from inside the call
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_EQ(m_reports, QStringList({ HandOffAddress() }));
    // The hand-off leaves the loaded page in place.
    EXPECT_EQ(m_browser.LocationURL(), page);
}

TEST_F(WebBrowserTest, ScriptRunFromBlankPageReportActsOnTheBlankDocument)
{
    Load(m_site.Address(u"/page"_qs));
    // Connected after the first load, so only the blank page's report runs the script.
    QObject::connect(&m_browser, &WebBrowser::OnNavigateComplete2, &m_browser, [this](const QString& address) {
        if (address == u"about:blank"_qs)
            m_browser.RunPageScript(u"document.write('<p id=\"written\">loading\u2026\u2026</p>')"_qs);
    });
    m_browser.Navigate(u"about:blank"_qs);
    ASSERT_TRUE(WaitForReports(2));

    // The written text must be in the blank document, not in the page that came before it.
    EXPECT_EQ(Evaluate(u"location.href + ' ' + document.getElementById('written').textContent"_qs).toString(),
        u"about:blank loading\u2026\u2026"_qs);
}

TEST_F(WebBrowserTest, ClearBodyBorderWidthEmptiesTheStyle)
{
    Load(m_site.Address(u"/border"_qs));
    ASSERT_EQ(Evaluate(u"document.body.style.borderWidth"_qs).toString(), u"5px"_qs);
    // The inline 5px border must be cleared to an empty style value.
    m_browser.ClearBodyBorderWidth();
    EXPECT_EQ(Evaluate(u"document.body.style.borderWidth"_qs).toString(), QString());
}

TEST_F(WebBrowserTest, PageScriptsCannotSeeOrImitateTheWatch)
{
    // The page shows in its title whether it can see the channel, then posts
    // imitations of a frame's report with a guessed secret.
    m_site.AddPage(u"/imitate"_qs,
        "<html><head><title>?</title></head><body><script>"
        "document.title = typeof qt;"
        "var fake = { secret: '', kind: 'client', address: 'client://loadgame|http://fake/' };"
        "window.postMessage(fake, '*');"
        "fake.secret = '@SECRET@'; window.postMessage(fake, '*');"
        "</script></body></html>");
    Load(m_site.Address(u"/imitate"_qs));
    ASSERT_TRUE(WaitForReports(1));

    // Only the page's own load is reported; neither posted imitation adds a report.
    EXPECT_EQ(m_reports, QStringList({ m_site.Address(u"/imitate"_qs) }));
    // "undefined" means the page script found no global named qt.
    EXPECT_EQ(m_browser.DocumentTitle(), u"undefined"_qs);
}

TEST_F(WebBrowserTest, UnreachablePageIsReportedByItsAddress)
{
    const QString unreachable = u"http://127.0.0.1:1/nothing"_qs; // port 1: nobody listens
    Load(unreachable);
    ASSERT_TRUE(WaitForReports(1));
    // The failed load is reported by the address that was asked for.
    EXPECT_EQ(m_reports, QStringList({ unreachable }));
}

} // namespace
