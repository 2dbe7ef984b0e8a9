#pragma once

#include <asio.hpp>

#include <atomic>

namespace server {

// One accepted client. Its thread owns the socket; other threads may only
// shut it down, and only while it is in the connection list.
struct Connection {
    explicit Connection(asio::ip::tcp::socket acceptedSocket) : socket(std::move(acceptedSocket)) {}

    asio::ip::tcp::socket socket;
    // Set by the connection's thread as its last step, so the thread can be joined at once.
    std::atomic<bool> ended{false};
};

}  // namespace server
