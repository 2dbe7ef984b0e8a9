#include "launcher/JumpAddress.h"

#include <gtest/gtest.h>

namespace {

TEST(JumpAddress, OnlyWebPagesBlankAndHandOffAddressesAreOpened)
{
    const std::pair<const char*, bool> cases[] = {
        {"http://127.0.0.1:18019/news.html?a=1", true},
        {"HTTPS://pub.example/x", true},
        {"about:blank", true},
        {"client://loadgame|http://g.example/game.html", true},
        {"Client://loadgame|x", true},
        {"javascript:alert(document.cookie)", false},
        {" javascript:alert(1)", false},
        {"JavaScript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"data:text/html,<script>alert(1)</script>", false},
        {"about:config", false},
        {"chrome://settings", false},
        {"", false},
        {"www.example.com", true},
        {"/etc/passwd", false},
    };
    for (const auto& [address, allowed] : cases)
        EXPECT_EQ(IsAllowedJumpAddress(QString::fromUtf8(address)), allowed) << address;
}

} // namespace
