/*
 * Checks that SiteLinkOpener builds each site-link address from SiteLinkHost, GameId and the page
 * type. Its ver parameter is taken from the shared cache-busting sequence, which a landing-page
 * load seeds from the current time.
 */
#include "launcher/SiteLinkOpener.h"

#include "app/CacheBustingNumber.h"
#include "app/Settings.h"

#include <gtest/gtest.h>

#include <ctime>
#include <vector>

namespace {

TEST(SiteLinkOpener, EachClickOpensItsPageTypeWithTheNextNumberOfTheLandingSequence)
{
    GameId = 19;
    std::vector<QString> opened;
    const SiteLinkOpener opener([&](const QString& address) { opened.push_back(address); });

    // Seed as a landing-page load does, within one second so the seed is known.
    std::time_t seed;
    do {
        seed = std::time(nullptr);
        SeedCacheBustingNumber();
        CacheBustingNumber();  // the landing address's number
    } while (std::time(nullptr) != seed);
    // A separate sequence, seeded with the same time and stepped once past the landing number,
    // yields the numbers the opener should use next, one per click, even when a page type repeats.
    CacheBustingSequence expected;
    expected.Seed(static_cast<std::uint32_t>(seed));
    expected.Next();

    const int pageTypes[] = {1, 2, 3, 4, 2, 2};
    for (const int pageType : pageTypes)
        opener.Open(pageType);

    ASSERT_EQ(opened.size(), std::size(pageTypes));
    for (std::size_t i = 0; i < opened.size(); ++i) {
        const int number = expected.Next();
        EXPECT_EQ(opened[i], QStringLiteral("http://") + SiteLinkHost()
                + QStringLiteral("/publish/hot_update/url_redirect/jump19.html?type=%1&ver=%2").arg(pageTypes[i]).arg(number));
    }
}

TEST(SiteLinkOpener, DebugModeCarriesIdentifierZero)
{
    // Identifier zero is still written into the page name rather than being left out.
    GameId = 0;
    QString opened;
    SiteLinkOpener([&](const QString& address) { opened = address; }).Open(3);
    EXPECT_TRUE(opened.contains(QStringLiteral("/jump0.html?type=3&ver="))) << opened.toStdString();
}

}  // namespace
