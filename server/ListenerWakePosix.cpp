#include "server/ListenerWake.h"

#include <sys/socket.h>

namespace server {

void WakeBlockedAccept(asio::ip::tcp::acceptor& acceptor) {
    // Shutting down a listening socket fails every pending and later accept().
    ::shutdown(acceptor.native_handle(), SHUT_RDWR);
}

}  // namespace server
