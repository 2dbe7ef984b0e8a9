#pragma once

#include <asio.hpp>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace server::testing {

// A blocking client of a command server on 127.0.0.1 with time-limited reads.
class LoopbackClient {
public:
    explicit LoopbackClient(std::uint16_t port);  // throws when nothing listens

    void Send(std::string_view bytes);
    // Reads until `size` bytes have come, the server closes, or the time is up.
    std::string Receive(std::size_t size,
                        std::chrono::milliseconds limit = std::chrono::seconds(5));
    // Reads everything until the stream has been quiet for `quiet`.
    std::string ReceiveUntilQuiet(std::chrono::milliseconds quiet);
    // True when the server ends the connection within the limit.
    bool ClosedByServer(std::chrono::milliseconds limit = std::chrono::seconds(5));
    void Close();

private:
    // Waits up to `limit` for bytes or an end; false when the time ran out.
    bool WaitReadable(std::chrono::milliseconds limit);

    asio::io_context m_context;
    asio::ip::tcp::socket m_socket;
};

// The UTF-16LE bytes of a text, as a client of the command protocol sends them.
std::string Utf16Bytes(std::u16string_view text);

// True when something on 127.0.0.1 accepts a connection on the port.
bool Listening(std::uint16_t port);

}  // namespace server::testing
