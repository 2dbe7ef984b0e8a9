#include "server/ConnectionSession.h"

#include "platform/NarrowCodec.h"
#include "server/Connection.h"
#include "server/ConnectionList.h"
#include "server/RequestHandler.h"
#include "server/ServerEvents.h"

#include <memory>
#include <optional>

namespace server {
namespace {

// One receive delivers at most this many bytes, and they form one request.
constexpr std::size_t kReceiveSize = 32768;

// Runs requests until the connection ends; returns the failure, if any.
std::optional<std::u16string> RunRequests(Connection& connection, const SessionContext& context) {
    const auto buffer = std::make_unique<char[]>(kReceiveSize);
    const auto countConnections = [&context] { return context.connections.Count(); };
    while (true) {
        asio::error_code error;
        const std::size_t received =
            connection.socket.read_some(asio::buffer(buffer.get(), kReceiveSize), error);
        // A stopping server drops what arrived; the stop ended the socket too.
        if (!context.active.load()) return std::nullopt;
        if (error == asio::error::eof) return std::nullopt;
        if (error) return context.codec.Decode(error.message());

        RequestResult result =
            context.handler.Handle(std::string_view(buffer.get(), received), countConnections);
        for (GuiTask& task : result.handOvers) context.postToGui(std::move(task));
        if (!result.reply.empty()) {
            asio::write(connection.socket, asio::buffer(result.reply), error);
            if (error) return context.codec.Decode(error.message());
        }
        if (result.failure) return result.failure;
        if (result.closeConnection) return std::nullopt;
    }
}

}  // namespace

void RunConnection(Connection& connection, const SessionContext& context) {
    std::optional<std::u16string> failure;
    try {
        context.events.Connected();
        failure = RunRequests(connection, context);
    } catch (const std::exception& error) {
        failure = context.codec.Decode(error.what());
    }
    try {
        context.events.Disconnected();
        if (failure) context.events.ConnectionFailed(*failure);
    } catch (...) {
        // A log line that cannot be written must not keep the connection alive.
    }
    // Leaving the list first means no stop can touch the socket while it closes.
    context.connections.Leave(connection);
    asio::error_code ignored;
    connection.socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    connection.socket.close(ignored);
    connection.ended.store(true);
}

}  // namespace server
