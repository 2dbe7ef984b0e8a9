#pragma once

#include "server/WindowActions.h"

#include <atomic>

namespace platform {
class NarrowCodec;
}

namespace server {

class ConnectionList;
class RequestHandler;
class ServerEvents;
struct Connection;

// What the connection threads share with their server.
struct SessionContext {
    const RequestHandler& handler;
    ConnectionList& connections;
    const ServerEvents& events;
    const std::atomic<bool>& active;
    const PostToGui& postToGui;
    const platform::NarrowCodec& codec;  // turns socket error texts into UTF-16
};

// The life of one connection on its own thread, after the listener has
// entered it into the list: connect event, the request loop, disconnect
// event (then the exception event if handling failed), leaving the list,
// closing the socket. Throws nothing.
void RunConnection(Connection& connection, const SessionContext& context);

}  // namespace server
