#pragma once

#include "server/WindowActions.h"

#include <functional>
#include <string>
#include <string_view>

namespace server {

// The debug-output lines of a server's events. The launcher logs only
// disconnects and listen failures; the game server logs all four events.
class ServerEvents {
public:
    using LogLine = std::function<void(std::u16string_view line)>;
    using TimeText = std::function<std::u16string()>;

    ServerEvents(ServerRole role, LogLine log, TimeText timeText);

    void Connected() const;
    void Disconnected() const;
    void ConnectionFailed(std::u16string_view message) const;
    void ListenFailed(std::u16string_view message) const;

private:
    void Write(std::u16string_view prefix, std::u16string_view text) const;

    ServerRole m_role;
    LogLine m_log;
    TimeText m_timeText;
};

}  // namespace server
