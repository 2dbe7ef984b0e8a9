/*
 * A yardstick for the benchmark. The constructor binds a loopback acceptor to a port the system
 * picks and starts a listener thread, which gives each accepted socket its own echo thread. One
 * mutex guards the sockets, the threads and the stopped flag. Stop shuts the listening socket,
 * joins the listener, and only then shuts every connection and joins their threads.
 */
#include "BaselineEchoServer.h"

#include <sys/socket.h>

BaselineEchoServer::BaselineEchoServer() : m_acceptor(m_context) {
    m_acceptor.open(asio::ip::tcp::v4());
    // Port 0 lets the system choose a port, and the chosen port is read back below.
    m_acceptor.bind({asio::ip::make_address_v4("127.0.0.1"), 0});
    m_acceptor.listen(15);
    m_port = m_acceptor.local_endpoint().port();
    m_listener = std::thread([this] { Listen(); });
}

BaselineEchoServer::~BaselineEchoServer() { Stop(); }

void BaselineEchoServer::Stop() {
    {
        std::lock_guard guard(m_lock);
        if (m_stopped) return;
        m_stopped = true;
    }
    ::shutdown(m_acceptor.native_handle(), SHUT_RDWR);
    m_listener.join();
    {
        std::lock_guard guard(m_lock);
        for (auto& socket : m_sockets) {
            asio::error_code ignored;
            socket->shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        }
    }
    for (auto& thread : m_threads) thread.join();
}

void BaselineEchoServer::Listen() {
    while (true) {
        auto socket = std::make_unique<asio::ip::tcp::socket>(m_context);
        asio::error_code error;
        m_acceptor.accept(*socket, error);
        std::lock_guard guard(m_lock);
        // This is checked under the lock after accept, so a socket accepted during Stop is dropped
        // rather than added after the sweep.
        if (m_stopped) return;
        if (error) continue;
        // The reference stays valid after the move, because the unique_ptr keeps the socket at the
        // same address.
        auto& served = *socket;
        m_sockets.push_back(std::move(socket));
        m_threads.emplace_back([this, &served] { Serve(served); });
    }
}

void BaselineEchoServer::Serve(asio::ip::tcp::socket& socket) {
    char buffer[32768];
    while (true) {
        asio::error_code error;
        const std::size_t received = socket.read_some(asio::buffer(buffer), error);
        if (error) return;
        asio::write(socket, asio::buffer(buffer, received), error);
        if (error) return;
    }
}
