#pragma once

#include <asio.hpp>

#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// The simplest blocking thread-per-connection echo server, as a yardstick:
// each connection thread sends back whatever one receive delivered.
class BaselineEchoServer {
public:
    BaselineEchoServer();
    ~BaselineEchoServer();
    std::uint16_t Port() const { return m_port; }
    // Ends the listener and every connection, and waits for their threads.
    void Stop();

private:
    void Listen();
    void Serve(asio::ip::tcp::socket& socket);

    asio::io_context m_context;
    asio::ip::tcp::acceptor m_acceptor;
    std::uint16_t m_port = 0;
    std::thread m_listener;
    std::mutex m_lock;
    std::vector<std::unique_ptr<asio::ip::tcp::socket>> m_sockets;
    std::vector<std::thread> m_threads;
    bool m_stopped = false;
};
