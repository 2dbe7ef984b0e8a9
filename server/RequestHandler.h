#pragma once

#include "server/WindowActions.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class NarrowCodec;
}

namespace server {

// What one request asks the connection to do.
struct RequestResult {
    std::string reply;                    // bytes to send at once; may be empty
    bool closeConnection = false;         // after the reply (the policy exchange)
    std::vector<GuiTask> handOvers;       // window actions, to be posted in order
    std::optional<std::u16string> failure;  // the handling failed: end the connection
};

// Decides the answer to one request of a command server. Holds no state
// between requests; safe to call from several connection threads at once.
class RequestHandler {
public:
    using ConnectionCounter = std::function<std::size_t()>;

    RequestHandler(ServerRole role, WindowActions actions, const platform::NarrowCodec& codec);

    // request holds the bytes of one receive. countConnections is called only
    // for "check" and must count under the connection list's lock.
    RequestResult Handle(std::string_view request, const ConnectionCounter& countConnections) const;

private:
    void Navigate(const std::vector<std::u16string>& items, RequestResult& result) const;
    void ShowTip(const std::vector<std::u16string>& items, RequestResult& result) const;

    ServerRole m_role;
    WindowActions m_actions;
    const platform::NarrowCodec& m_codec;
};

// The 112-byte reply to "<policy-file-request/>".
std::string_view PolicyText();

}  // namespace server
