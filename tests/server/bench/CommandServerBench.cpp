// Run by hand: "check" round trips per second and latency with 1, 8 and 64
// clients, and the time a stop takes with 1000 clients connected; the command
// server beside a minimal blocking echo server measured in the same run.
//   lumivar_server_bench [seconds per measurement, default 3]
#include "BaselineEchoServer.h"
#include "server/CommandServer.h"
#include "support/LoopbackClient.h"

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using server::testing::LoopbackClient;

// Latency percentiles over every round trip of every client, in microseconds.
struct LoadFigures {
    double roundTripsPerSecond;
    double p50Microseconds;
    double p99Microseconds;
};

// Each client connects before the shared start flag is raised, so connection setup is not timed.
// Each then sends check and waits for one byte until its time is up. Latencies go into a vector
// per client, so no lock is needed, and are merged and sorted afterwards.
LoadFigures MeasureLoad(std::uint16_t port, int clientCount, std::chrono::duration<double> length) {
    const std::string request = server::testing::Utf16Bytes(u"check");
    std::vector<std::vector<double>> latencies(static_cast<std::size_t>(clientCount));
    std::atomic<bool> go{false};
    std::vector<std::thread> clients;
    for (int index = 0; index < clientCount; ++index) {
        clients.emplace_back([&, index] {
            LoopbackClient client(port);
            auto& mine = latencies[static_cast<std::size_t>(index)];
            while (!go.load()) std::this_thread::yield();
            const auto end = Clock::now() + length;
            while (Clock::now() < end) {
                const auto start = Clock::now();
                client.Send(request);
                // Either reply ("count:N" or the echo) is short and comes in one piece.
                if (client.Receive(1).empty()) return;
                mine.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
            }
        });
    }
    go.store(true);
    for (auto& client : clients) client.join();

    std::vector<double> all;
    for (const auto& mine : latencies) all.insert(all.end(), mine.begin(), mine.end());
    std::sort(all.begin(), all.end());
    // The percentile is picked by truncating the index: with 1000 samples, 0.99 picks index 989 of
    // 0 to 999. With no samples it gives 0.
    const auto at = [&](double fraction) {
        return all.empty() ? 0.0 : all[static_cast<std::size_t>(fraction * (all.size() - 1))];
    };
    // Throughput divides all round trips by the set length, not by each client's actual time.
    return {all.size() / length.count(), at(0.50), at(0.99)};
}

// Connects `count` clients and has each one's request answered, so every
// connection thread is running; then times `stop`.
template <typename Stop>
double MeasureStopMilliseconds(std::uint16_t port, int count, Stop stop) {
    // The clients stay connected until the function returns, so all of them are still open when
    // stop runs.
    std::vector<std::unique_ptr<LoopbackClient>> clients;
    const std::string request = server::testing::Utf16Bytes(u"check");
    for (int index = 0; index < count; ++index) {
        clients.push_back(std::make_unique<LoopbackClient>(port));
        clients.back()->Send(request);
        // Waiting for one byte of reply ensures each connection has been accepted and served
        // before the next one starts.
        clients.back()->Receive(1);
    }
    const auto start = Clock::now();
    stop();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Raises the soft limit on open descriptors to the hard limit. Both servers run in this process,
// so 1000 clients also mean 1000 server-side sockets.
void RaiseDescriptorLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

// GUI postings are dropped and log lines are only counted, so lines must outlive the server. Start
// is given port 0, and the real port is read later from ListeningPort.
std::unique_ptr<server::CommandServer> StartCommandServer(std::atomic<int>& lines) {
    server::CommandServer::Options options{};
    options.role = server::ServerRole::Launcher;
    options.postToGui = [](server::GuiTask) {};
    options.log = [&lines](std::u16string_view) { ++lines; };
    auto commandServer = std::make_unique<server::CommandServer>(std::move(options));
    std::uint16_t port = 0;
    commandServer->Start(port);
    return commandServer;
}

}  // namespace

int main(int argumentCount, char** arguments) {
    RaiseDescriptorLimit();
    // An argument that is not a number yields 0 seconds.
    const double seconds = argumentCount > 1 ? std::atof(arguments[1]) : 3.0;
    const std::chrono::duration<double> length(seconds);

    std::printf("%-8s %-9s %14s %10s %10s\n", "clients", "server", "round trips/s", "p50 us",
                "p99 us");
    // The command server and the baseline run one after the other on fresh ports, so they never
    // compete with each other.
    for (const int clientCount : {1, 8, 64}) {
        std::atomic<int> lines{0};
        auto commandServer = StartCommandServer(lines);
        const LoadFigures ours = MeasureLoad(commandServer->ListeningPort(), clientCount, length);
        commandServer->Stop();
        BaselineEchoServer baseline;
        const LoadFigures base = MeasureLoad(baseline.Port(), clientCount, length);
        baseline.Stop();
        std::printf("%-8d %-9s %14.0f %10.1f %10.1f\n", clientCount, "command",
                    ours.roundTripsPerSecond, ours.p50Microseconds, ours.p99Microseconds);
        std::printf("%-8d %-9s %14.0f %10.1f %10.1f\n", clientCount, "baseline",
                    base.roundTripsPerSecond, base.p50Microseconds, base.p99Microseconds);
        // A ratio above 1 means the command server completed more round trips per second than the
        // baseline.
        std::printf("%-8d ratio     %14.2f\n", clientCount,
                    ours.roundTripsPerSecond / base.roundTripsPerSecond);
    }

    // Stop is timed on a fresh server once all 1000 connections have been served. The counter
    // shows how many log lines the command server wrote.
    constexpr int kStopClients = 1000;
    std::atomic<int> lines{0};
    auto commandServer = StartCommandServer(lines);
    const double ourStop = MeasureStopMilliseconds(commandServer->ListeningPort(), kStopClients,
                                                   [&] { commandServer->Stop(); });
    BaselineEchoServer baseline;
    const double baseStop =
        MeasureStopMilliseconds(baseline.Port(), kStopClients, [&] { baseline.Stop(); });
    std::printf("stop with %d clients: command %.1f ms (%d disconnect lines), baseline %.1f ms\n",
                kStopClients, ourStop, lines.load(), baseStop);
    return 0;
}
