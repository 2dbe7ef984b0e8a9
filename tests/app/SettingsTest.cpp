/*
 * Checks the address templates built from a host, a number, a type and a version, and the fixed
 * version and product texts.
 */
#include "app/Settings.h"

#include <gtest/gtest.h>

namespace {

TEST(Settings, AddressTemplates)
{
    EXPECT_EQ(LandingAddress(19, 815),
        QStringLiteral("http://") + LandingHost() + QStringLiteral("/hot_update/url_redirect/jump19.html?type=0&ver=815"));
    EXPECT_EQ(SiteLinkAddress(19, 3, 0),
        QStringLiteral("http://") + SiteLinkHost()
            + QStringLiteral("/publish/hot_update/url_redirect/jump19.html?type=3&ver=0"));
    // Numbers are inserted as they are, with no clamping: -5 gives "jump-5".
    EXPECT_TRUE(LandingAddress(-5, 32767).endsWith(QStringLiteral("/jump-5.html?type=0&ver=32767")));
}

TEST(Settings, FixedTexts)
{
    EXPECT_EQ(VersionText(), QStringLiteral("v20.08.28.01"));
    EXPECT_EQ(ProductName(), QStringLiteral("Lumivar"));
}

} // namespace
