// Start, stop, the connection limit and the log lines, over real loopback sockets.
#include "support/LoopbackClient.h"
#include "support/ServerHarness.h"

#include <gtest/gtest.h>

#include <memory>

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::Listening;
using testing::LoopbackClient;
using testing::ServerHarness;
using testing::Utf16Bytes;

// Listeners that hold `count` consecutive ports, with the port after them free.
class HeldPorts {
public:
    // Up to 50 attempts are made, since another process can take a port between probing and
    // binding; Held reports whether one of them succeeded.
    explicit HeldPorts(int count) {
        for (int attempt = 0; attempt < 50 && m_holders.empty(); ++attempt) TryHold(count);
    }
    std::uint16_t First() const { return m_first; }
    bool Held() const { return !m_holders.empty(); }

private:
    // The first port is chosen by the system through port 0, and the rest are bound in turn above
    // it. The port just past the run must bind too, which shows it is free. That probe acceptor is
    // destroyed at once, so the port is free again for the server.
    void TryHold(int count) {
        std::vector<std::unique_ptr<asio::ip::tcp::acceptor>> holders;
        auto first = Listen(0);
        if (!first) return;
        const std::uint16_t base = first->local_endpoint().port();
        // A run that would pass the highest port number is abandoned, and the next attempt starts
        // over.
        if (base + count > 65535) return;
        holders.push_back(std::move(first));
        for (int offset = 1; offset < count; ++offset) {
            auto holder = Listen(static_cast<std::uint16_t>(base + offset));
            // On any failure, the holders gathered so far close as the local vector goes out of
            // scope, leaving this object holding nothing.
            if (!holder) return;
            holders.push_back(std::move(holder));
        }
        if (!Listen(static_cast<std::uint16_t>(base + count))) return;
        m_first = base;
        m_holders = std::move(holders);
    }

    // Errors from open, bind or listen are collected in the error code rather than thrown, and any
    // of them gives null.
    std::unique_ptr<asio::ip::tcp::acceptor> Listen(std::uint16_t port) {
        auto acceptor = std::make_unique<asio::ip::tcp::acceptor>(m_context);
        asio::error_code error;
        acceptor->open(asio::ip::tcp::v4(), error);
        if (!error) acceptor->bind({asio::ip::make_address_v4("127.0.0.1"), port}, error);
        if (!error) acceptor->listen(15, error);
        if (error) return nullptr;
        return acceptor;
    }

    asio::io_context m_context;
    std::vector<std::unique_ptr<asio::ip::tcp::acceptor>> m_holders;
    std::uint16_t m_first = 0;
};

class HeldPortTest : public ::testing::TestWithParam<int> {};

// Start takes the port by reference. Given a held port, it moves past the held run to the first
// free port and writes that port back, here First() + held. Passing over held ports logs nothing.
TEST_P(HeldPortTest, StartMovesPastHeldPorts) {
    const int held = GetParam();
    HeldPorts ports(held);
    ASSERT_TRUE(ports.Held());
    ServerHarness harness(ServerRole::Launcher);
    std::uint16_t portVariable = ports.First();
    harness.server->Start(portVariable);
    const auto expected = static_cast<std::uint16_t>(ports.First() + held);
    EXPECT_EQ(portVariable, expected);
    EXPECT_EQ(harness.server->ListeningPort(), expected);
    LoopbackClient client(expected);
    client.Send(Utf16Bytes(u"check"));
    // The request goes out as UTF-16 bytes, while the reply is read as seven single-byte
    // characters giving the number of connected clients.
    EXPECT_EQ(client.Receive(7), "count:1");
    EXPECT_TRUE(harness.log.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(OneAndTwo, HeldPortTest, ::testing::Values(1, 2));

// A second Start while listening neither moves the server nor writes to the port variable it is
// given.
TEST(LifecycleTest, StartOnActiveServerChangesNothing) {
    ServerHarness harness(ServerRole::Game);
    const std::uint16_t port = harness.StartOnAnyPort();
    std::uint16_t otherVariable = 1;
    harness.server->Start(otherVariable);
    EXPECT_EQ(otherVariable, 1);
    EXPECT_EQ(harness.server->ListeningPort(), port);
    EXPECT_TRUE(Listening(port));
}

// The game server serves one client at a time. A second connection is closed without a log line,
// and the first keeps being served.
TEST(LifecycleTest, GameServerClosesASecondClientSilently) {
    ServerHarness harness(ServerRole::Game);
    const std::uint16_t port = harness.StartOnAnyPort();
    LoopbackClient first(port);
    first.Send(Utf16Bytes(u"check"));
    ASSERT_EQ(first.Receive(7), "count:1");

    LoopbackClient second(port);
    EXPECT_TRUE(second.ClosedByServer());
    first.Send(Utf16Bytes(u"check"));
    EXPECT_EQ(first.Receive(7), "count:1");
    EXPECT_EQ(harness.log.Lines(), (std::vector<std::u16string>{u"TCP连接成功：T"}));

    // Once the first has gone (it leaves the list just after its disconnect
    // line), a new client is served.
    first.Close();
    // Two lines means the disconnect line has been logged. The loop then tries fresh clients for
    // up to five seconds, each waiting 200 ms for a reply, until one is served.
    harness.log.WaitForLines(2);
    std::string reply;
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (reply.empty() && std::chrono::steady_clock::now() < deadline) {
        try {
            LoopbackClient third(port);
            third.Send(Utf16Bytes(u"check"));
            reply = third.Receive(7, 200ms);
        } catch (const std::system_error&) {
            // Still turned away: the reset reached the client before its request.
        }
    }
    EXPECT_EQ(reply, "count:1");
}

TEST(LifecycleTest, StopEndsEveryClientAndTheListener) {
    ServerHarness harness(ServerRole::Launcher);
    const std::uint16_t port = harness.StartOnAnyPort();
    std::vector<std::unique_ptr<LoopbackClient>> clients;
    // Each new client raises the count, so the launcher server keeps all three connections open at
    // once.
    for (int index = 0; index < 3; ++index) {
        clients.push_back(std::make_unique<LoopbackClient>(port));
        clients.back()->Send(Utf16Bytes(u"check"));
        ASSERT_EQ(clients.back()->Receive(7), "count:" + std::to_string(index + 1));
    }

    // Stop closes every client, logging one launcher-style disconnect line each, and frees the
    // port, after which ListeningPort reads 0.
    harness.server->Stop();
    EXPECT_FALSE(harness.server->Active());
    EXPECT_EQ(harness.server->ListeningPort(), 0);
    EXPECT_EQ(harness.log.Lines(), std::vector<std::u16string>(3, u"TCP Disconnected：T"));
    for (auto& client : clients) EXPECT_TRUE(client->ClosedByServer());
    EXPECT_FALSE(Listening(port));

    harness.server->Stop();  // a stop on an inactive server does nothing
    EXPECT_EQ(harness.log.Lines().size(), 3u);
}

TEST(LifecycleTest, GameServerLogsConnectAndDisconnect) {
    ServerHarness harness(ServerRole::Game);
    const std::uint16_t port = harness.StartOnAnyPort();
    {
        LoopbackClient client(port);
        client.Send(Utf16Bytes(u"check"));
        ASSERT_EQ(client.Receive(7), "count:1");
    }
    // The disconnect line follows the client's destruction at the closing brace, so the test waits
    // for it rather than reading the log at once.
    EXPECT_EQ(harness.log.WaitForLines(2),
              (std::vector<std::u16string>{u"TCP连接成功：T", u"TCP断开连接：T"}));
}

TEST(LifecycleTest, DestructionStopsARunningServer) {
    std::uint16_t port = 0;
    {
        ServerHarness harness(ServerRole::Launcher);
        port = harness.StartOnAnyPort();
        LoopbackClient client(port);
        client.Send(Utf16Bytes(u"check"));
        ASSERT_EQ(client.Receive(7), "count:1");
        // Destroying a running server must close its client and its listener, just as an explicit
        // Stop does.
        harness.server.reset();
        EXPECT_TRUE(client.ClosedByServer());
    }
    EXPECT_FALSE(Listening(port));
}

}  // namespace
}  // namespace server
