#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <vector>

namespace server {

struct Connection;

// A server's live connections behind its one lock.
class ConnectionList {
public:
    // limit 0 means no limit.
    explicit ConnectionList(std::size_t limit) : m_limit(limit) {}

    // Enters the connection unless the limit is reached; the test and the
    // entry are one step, so two quick clients cannot both get past a limit of one.
    bool TryEnter(Connection& connection);
    void Leave(Connection& connection);
    // The number of listed connections. Every change to it is made under the
    // lock, so it is the count the lock would give, but "check" from many
    // clients at once does not queue on the lock to read it.
    std::size_t Count() const;
    // Shuts down every listed socket, waking threads blocked on them.
    void ShutDownAll();

private:
    std::mutex m_lock;
    std::vector<Connection*> m_connections;
    std::atomic<std::size_t> m_count{0};
    std::size_t m_limit;
};

}  // namespace server
