/*
 * Pins down how OpenOnFirstFreePort walks through ports. A fake opener throws for chosen ports and
 * records each attempt, and the tests check the returned error, the port left in the caller's
 * variable and the order of attempts.
 */
#include "server/PortRetry.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace server {
namespace {

// An opener that fails on the listed ports and records every attempt.
struct FakeOpener {
    std::set<std::uint16_t> failing;
    bool failEverywhere = false;
    std::vector<std::uint16_t> attempts;

    // The callable captures this, so the opener must outlive every call made through it. The only
    // way it reports a busy port is by throwing.
    std::function<void(std::uint16_t)> Open() {
        return [this](std::uint16_t port) {
            attempts.push_back(port);
            if (failEverywhere || failing.count(port))
                throw std::runtime_error("busy " + std::to_string(port));
        };
    }
};

TEST(PortRetryTest, MovesUpOnePortPerFailure) {
    FakeOpener opener{{3581, 3582}};
    std::uint16_t port = 3581;
    // nullopt means a port opened, and the variable is updated in place to the port that worked.
    EXPECT_EQ(OpenOnFirstFreePort(port, opener.Open()), std::nullopt);
    EXPECT_EQ(port, 3583);
    EXPECT_EQ(opener.attempts, (std::vector<std::uint16_t>{3581, 3582, 3583}));
}

TEST(PortRetryTest, WrapsFrom65535ToZero) {
    FakeOpener opener{{65535}};
    std::uint16_t port = 65535;
    EXPECT_EQ(OpenOnFirstFreePort(port, opener.Open()), std::nullopt);
    EXPECT_EQ(port, 0);
}

TEST(PortRetryTest, GivesUpAfterEveryPortFailedOnce) {
    FakeOpener opener;
    opener.failEverywhere = true;
    std::uint16_t port = 10803;
    // From 10803 the ports wrap past 65535, so the 65536th attempt is 10802, and its message is
    // the one returned.
    EXPECT_EQ(OpenOnFirstFreePort(port, opener.Open()), "busy 10802");
    EXPECT_EQ(opener.attempts.size(), 65536u);
    // Building a set from the attempts proves that no port was tried twice.
    EXPECT_EQ(std::set<std::uint16_t>(opener.attempts.begin(), opener.attempts.end()).size(),
              65536u);
    EXPECT_EQ(port, 10803);
}

}  // namespace
}  // namespace server
