#include "server/ListenerWake.h"

namespace server {

void WakeBlockedAccept(asio::ip::tcp::acceptor& acceptor) {
    // Winsock has no shutdown for a listening socket: connect to it instead,
    // so the accept returns and the listener sees that the server stopped.
    asio::error_code error;
    const auto endpoint = acceptor.local_endpoint(error);
    if (error) return;
    asio::io_context context;
    asio::ip::tcp::socket socket(context);
    socket.connect(endpoint, error);
}

}  // namespace server
