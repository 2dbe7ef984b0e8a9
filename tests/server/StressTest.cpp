// Many clients with mixed traffic and a stop in the middle; meant to run
// under ThreadSanitizer too (scripts/sanitizers.sh).
#include "support/LoopbackClient.h"
#include "support/ServerHarness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::LoopbackClient;
using testing::ServerHarness;
using testing::Utf16Bytes;

// One client's traffic: connects again and again until nothing listens.
void Hammer(std::uint16_t port, int seed, std::atomic<int>& exchanges) {
    const std::string requests[] = {
        Utf16Bytes(u"check"),
        Utf16Bytes(u"echo#\"quoted \"\" text\"#x"),
        Utf16Bytes(u"jumpto#client://loadgame|http://h/"),
        "<policy-file-request/>",
        "x",
        std::string(40000, '#'),
        Utf16Bytes(u"jumpto"),
    };
    for (int round = 0;; ++round) {
        std::unique_ptr<LoopbackClient> client;
        try {
            client = std::make_unique<LoopbackClient>(port);
        } catch (const std::system_error&) {
            return;  // refused: the server has stopped
        }
        try {
            for (int step = 0; step < 20; ++step) {
                client->Send(requests[(seed + round + step) % std::size(requests)]);
                if (client->Receive(1, 200ms).empty()) break;  // closed or silent: reconnect
                ++exchanges;
            }
            // Half the time leave with a request in flight.
            if ((seed + round) % 2) client->Send(Utf16Bytes(u"check"));
        } catch (const std::system_error&) {
            // The server closed the connection under the client: connect again.
        }
    }
}

TEST(StressTest, ManyClientsAndAStopInTheMiddle) {
    ServerHarness harness(ServerRole::Launcher);
    const std::uint16_t port = harness.StartOnAnyPort();
    std::atomic<int> exchanges{0};
    std::vector<std::thread> clients;
    for (int seed = 0; seed < 24; ++seed)
        clients.emplace_back([&, seed] { Hammer(port, seed, exchanges); });

    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (exchanges.load() < 500 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    EXPECT_GE(exchanges.load(), 500);
    harness.server->Stop();
    EXPECT_FALSE(harness.server->Active());
    for (auto& client : clients) client.join();

    // Every hand-over that was posted can still be carried out.
    harness.gui.RunWhenPosted(harness.gui.Posted());
    for (const auto& call : harness.actions.calls) EXPECT_EQ(call, u"navigate:http://h/");
    for (const auto& line : harness.log.Lines()) EXPECT_EQ(line, u"TCP Disconnected：T");
}

}  // namespace
}  // namespace server
