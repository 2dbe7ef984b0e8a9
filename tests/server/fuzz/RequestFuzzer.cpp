// libFuzzer entry for the request handler and the item splitter. Also linked
// into the corpus test, which replays the committed inputs without libFuzzer.
#include "platform/NarrowCodec.h"
#include "server/ItemSplitter.h"
#include "server/RequestHandler.h"
#include "server/RequestReadings.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Uses abort rather than assert, so the check still runs with NDEBUG and libFuzzer records the
// input as a crash.
void Require(bool condition) {
    if (!condition) std::abort();
}

// One counting callback for each of the four window actions. Each lambda holds a reference, so
// calls must outlive the returned actions.
server::WindowActions CountingActions(std::size_t& calls) {
    return {
        [&calls](std::u16string) { ++calls; },
        [&calls](std::u16string) { ++calls; },
        [&calls](std::u16string) { ++calls; },
        [&calls](std::optional<server::BalloonIcon>) { ++calls; },
    };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Created once for the whole process and dereferenced below, so code page 936 must be known.
    static const auto codec = platform::NarrowCodec::ForCodePage(936);
    const std::string_view request(reinterpret_cast<const char*>(data), size);

    const std::u16string command = server::CommandReading(request);
    // Every two bytes make one UTF-16 unit, and an odd last byte is dropped: 5 bytes give 2 units.
    Require(command.size() == size / 2);
    std::size_t itemLength = 0;
    for (const auto& item : server::SplitItems(command)) itemLength += item.size();
    // Items are pieces of the command, so together they can never be longer than it.
    Require(itemLength <= command.size());

    for (const auto role : {server::ServerRole::Launcher, server::ServerRole::Game}) {
        std::size_t calls = 0;
        const server::RequestHandler handler(role, CountingActions(calls), *codec);
        server::RequestResult result = handler.Handle(request, [] { return std::size_t{2}; });
        // No request hands over more than three actions, which is what showTip's title, text and
        // icon need.
        Require(result.handOvers.size() <= 3);
        for (auto& task : result.handOvers) task();
        Require(calls == result.handOvers.size());
        // A closed connection means the policy reply was sent, and a failure means no reply. Any
        // other non-empty request must reply or hand something over.
        if (result.closeConnection) Require(result.reply == server::PolicyText());
        if (result.failure) Require(result.reply.empty());
        if (size > 0 && !result.failure && !result.closeConnection)
            Require(!result.reply.empty() || !result.handOvers.empty());
    }
    return 0;
}
