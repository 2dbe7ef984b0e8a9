/*
 * Keeps a server's live connections as pointers in a vector guarded by one mutex, and copies the
 * vector's size into an atomic after every change so Count can read it without taking the lock.
 */
#include "server/ConnectionList.h"

#include "server/Connection.h"

#include <algorithm>

namespace server {

bool ConnectionList::TryEnter(Connection& connection) {
    std::lock_guard guard(m_lock);
    // The test and the push happen under the same lock. With a limit of 2 and two connections
    // listed, 2 >= 2 refuses the third.
    if (m_limit != 0 && m_connections.size() >= m_limit) return false;
    m_connections.push_back(&connection);
    m_count.store(m_connections.size());
    return true;
}

void ConnectionList::Leave(Connection& connection) {
    std::lock_guard guard(m_lock);
    const auto found = std::find(m_connections.begin(), m_connections.end(), &connection);
    if (found != m_connections.end()) m_connections.erase(found);
    m_count.store(m_connections.size());
}

std::size_t ConnectionList::Count() const {
    return m_count.load();
}

void ConnectionList::ShutDownAll() {
    std::lock_guard guard(m_lock);
    for (Connection* connection : m_connections) {
        asio::error_code ignored;
        connection->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    }
}

}  // namespace server
