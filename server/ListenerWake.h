#pragma once

#include <asio.hpp>

namespace server {

// Makes a blocking accept() on the acceptor return, from another thread.
// Closing or cancelling the acceptor does not do that on every platform.
void WakeBlockedAccept(asio::ip::tcp::acceptor& acceptor);

}  // namespace server
