#pragma once

#include "server/WindowActions.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class NarrowCodec;
}

namespace server {

// A loopback TCP command server: one listener thread and one thread per
// connection. Start, Stop and the destructor belong to the GUI thread.
class CommandServer {
public:
    struct Options {
        ServerRole role;
        PostToGui postToGui;  // required
        WindowActions actions;
        std::function<void(std::u16string_view line)> log;  // default: platform debug output
        const platform::NarrowCodec* codec;                   // default: platform::NarrowCodec::System()
        std::function<std::u16string()> timeText;             // default: platform::LocalDateTimeText()
    };

    explicit CommandServer(Options options);
    ~CommandServer();  // stops
    CommandServer(const CommandServer&) = delete;
    CommandServer& operator=(const CommandServer&) = delete;

    // Listens on 127.0.0.1 from portVariable upward, adding one to it for each
    // port that fails. Does nothing when already active. Should every port
    // fail, it logs one listen-exception line and stays inactive.
    void Start(std::uint16_t& portVariable);
    // Drops unhandled input, ends every connection (each logs its disconnect)
    // and returns once every connection thread has ended. Does nothing when inactive.
    void Stop();
    bool Active() const;
    std::uint16_t ListeningPort() const;  // 0 when inactive

private:
    class Implementation;
    std::unique_ptr<Implementation> m_implementation;
};

}  // namespace server
