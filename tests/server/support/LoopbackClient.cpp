/*
 * Test client for a command server on 127.0.0.1. It connects in the constructor, writes raw bytes,
 * and reads through three time-limited loops. Each loop waits with poll on the socket handle
 * before it calls read_some, so a blocking read only runs once data or an end is already there.
 * Utf16Bytes builds the byte payloads that tests send, and Listening tests whether a port accepts
 * connections.
 */
#include "LoopbackClient.h"

#include <poll.h>

namespace server::testing {

LoopbackClient::LoopbackClient(std::uint16_t port) : m_socket(m_context) {
    m_socket.connect({asio::ip::make_address_v4("127.0.0.1"), port});
    // Turns off Nagle batching so each Send goes out at once rather than being held back to merge
    // with later writes.
    m_socket.set_option(asio::ip::tcp::no_delay(true));
}

void LoopbackClient::Send(std::string_view bytes) {
    asio::write(m_socket, asio::buffer(bytes.data(), bytes.size()));
}

bool LoopbackClient::WaitReadable(std::chrono::milliseconds limit) {
    pollfd descriptor{m_socket.native_handle(), POLLIN, 0};
    // poll returns 0 on timeout and -1 on error, and both give false. A hangup or socket error
    // also counts as readable, so the read that follows returns and reports the end.
    return ::poll(&descriptor, 1, static_cast<int>(limit.count())) > 0;
}

// The result can be longer than size, because one read_some takes up to 64 KiB. It is shorter when
// the server closes or the deadline passes first.
std::string LoopbackClient::Receive(std::size_t size, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::string received;
    char buffer[65536];
    while (received.size() < size) {
        // The time left is worked out again on each pass, so a series of small reads still stops
        // at the one overall deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !WaitReadable(left)) break;
        asio::error_code error;
        const std::size_t count = m_socket.read_some(asio::buffer(buffer), error);
        if (error) break;
        received.append(buffer, count);
    }
    return received;
}

std::string LoopbackClient::ReceiveUntilQuiet(std::chrono::milliseconds quiet) {
    std::string received;
    char buffer[65536];
    // A fresh quiet window starts after every chunk, so a steady trickle of bytes keeps this loop
    // running with no upper time bound.
    while (WaitReadable(quiet)) {
        asio::error_code error;
        const std::size_t count = m_socket.read_some(asio::buffer(buffer), error);
        if (error) break;
        received.append(buffer, count);
    }
    return received;
}

bool LoopbackClient::ClosedByServer(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    char buffer[4096];
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // false means the deadline passed with the connection still open.
        if (left.count() <= 0 || !WaitReadable(left)) return false;
        asio::error_code error;
        // Incoming bytes are thrown away, and only a read error such as end of stream ends the
        // wait with true.
        m_socket.read_some(asio::buffer(buffer), error);
        if (error) return true;
    }
}

void LoopbackClient::Close() {
    asio::error_code ignored;
    m_socket.close(ignored);
}

// Writes each code unit low byte first (little-endian), e.g. u'A' (0x0041) becomes the bytes 0x41,
// 0x00.
std::string Utf16Bytes(std::u16string_view text) {
    std::string bytes;
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

bool Listening(std::uint16_t port) {
    asio::io_context context;
    asio::ip::tcp::socket socket(context);
    asio::error_code error;
    socket.connect({asio::ip::make_address_v4("127.0.0.1"), port}, error);
    // The probe connection closes when the socket goes out of scope.
    return !error;
}

}  // namespace server::testing
