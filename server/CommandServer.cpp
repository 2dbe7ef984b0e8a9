/*
 * Runs the loopback command server behind a private implementation. Start tries ports upward, and
 * each attempt binds an acceptor and starts a listener thread. The listener accepts sockets and
 * gives each admitted connection its own thread with the shared session context. Stop clears the
 * active flag, wakes the blocked accept, joins the listener, then shuts every connection down and
 * joins its thread.
 */
#include "server/CommandServer.h"

#include "platform/DateTimeText.h"
#include "platform/DebugOutput.h"
#include "platform/NarrowCodec.h"
#include "server/Connection.h"
#include "server/ConnectionList.h"
#include "server/ConnectionSession.h"
#include "server/ListenerWake.h"
#include "server/PortRetry.h"
#include "server/RequestHandler.h"
#include "server/ServerEvents.h"

#include <chrono>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace server {
namespace {

constexpr int kListenQueue = 15;
// After a failed accept (out of descriptors, say) the listener pauses so it
// does not spin on an error that persists.
constexpr auto kAcceptRetryPause = std::chrono::milliseconds(10);

CommandServer::Options WithDefaults(CommandServer::Options options) {
    if (!options.log) options.log = platform::WriteDebugLine;
    if (!options.codec) options.codec = &platform::NarrowCodec::System();
    if (!options.timeText) options.timeText = platform::LocalDateTimeText;
    return options;
}

// The game role passes a limit of 1 to the connection list; every other role passes 0.
std::size_t ConnectionLimit(ServerRole role) { return role == ServerRole::Game ? 1 : 0; }

}  // namespace

class CommandServer::Implementation {
public:
    // Members are initialised in declaration order, so the defaulted m_options is ready before the
    // objects that read it. m_session keeps references to members declared above it.
    explicit Implementation(Options options)
        : m_options(WithDefaults(std::move(options))),
          m_events(m_options.role, m_options.log, m_options.timeText),
          m_handler(m_options.role, m_options.actions, *m_options.codec),
          m_connections(ConnectionLimit(m_options.role)),
          m_session{m_handler, m_connections, m_events, m_active, m_options.postToGui,
                    *m_options.codec} {}

    void Start(std::uint16_t& portVariable) {
        if (m_active.load()) return;
        const auto failure =
            OpenOnFirstFreePort(portVariable, [this](std::uint16_t port) { Activate(port); });
        // A failure here means every port attempt threw, so the last error is logged once and the
        // server stays inactive.
        if (failure) {
            m_events.ListenFailed(u"no port on 127.0.0.1 could be opened; last error: " +
                                  Text(*failure));
        }
    }

    void Stop() {
        if (!m_active.load()) return;
        m_active.store(false);
        // The flag is cleared first so that the woken accept sees it false and leaves its loop;
        // otherwise the join would hang.
        WakeBlockedAccept(*m_acceptor);
        m_listener.join();
        m_acceptor.reset();
        m_listeningPort = 0;
        // The listener has ended, so the session list is the GUI thread's now.
        m_connections.ShutDownAll();
        // Every session thread is joined, ended or not, before the list is cleared.
        for (Session& session : m_sessions) session.thread.join();
        m_sessions.clear();
    }

    bool Active() const { return m_active.load(); }
    std::uint16_t ListeningPort() const { return m_listeningPort; }

private:
    struct Session {
        std::unique_ptr<Connection> connection;
        std::thread thread;
    };

    // One attempt of the start: bind, listen, start the listener. Throws on failure
    // and then leaves nothing open.
    void Activate(std::uint16_t port) {
        // If open, bind or listen throws, the local acceptor is destroyed and closes its socket
        // before the next port is tried.
        auto acceptor = std::make_unique<asio::ip::tcp::acceptor>(m_context);
        acceptor->open(asio::ip::tcp::v4());
        // With address reuse off, bind fails on a port that is still in use, and the start moves
        // on to the next port.
        acceptor->set_option(asio::socket_base::reuse_address(false));
        acceptor->bind({asio::ip::make_address_v4("127.0.0.1"), port});
        acceptor->listen(kListenQueue);
        const std::uint16_t listeningPort = acceptor->local_endpoint().port();
        m_acceptor = std::move(acceptor);
        m_active.store(true);
        try {
            m_listener = std::thread([this] { Listen(); });
        } catch (...) {
            m_active.store(false);
            m_acceptor.reset();
            throw;
        }
        m_listeningPort = listeningPort;
    }

    void Listen() {
        std::optional<asio::error_code> lastError;
        while (true) {
            asio::ip::tcp::socket socket(m_context);
            asio::error_code error;
            m_acceptor->accept(socket, error);
            // The flag is checked after accept returns, so Stop's wake-up ends the loop whether
            // the accept succeeded or failed.
            if (!m_active.load()) break;
            if (error) {
                if (error != lastError) m_events.ListenFailed(Text(error.message()));
                lastError = error;
                std::this_thread::sleep_for(kAcceptRetryPause);
                continue;
            }
            lastError.reset();
            // Finished sessions are reaped only when a new connection arrives, so their threads
            // and sockets linger until then or until Stop.
            JoinEndedSessions();
            Admit(std::move(socket));
        }
    }

    void Admit(asio::ip::tcp::socket socket) {
        auto connection = std::make_unique<Connection>(std::move(socket));
        asio::error_code ignored;
        // Over the game server's limit: closed at once, with no event.
        if (!m_connections.TryEnter(*connection)) {
            connection->socket.close(ignored);
            return;
        }
        try {
            Connection& entered = *connection;
            // The thread keeps a reference to the Connection, which stays at the same heap address
            // when its unique_ptr moves into m_sessions.
            std::thread thread([this, &entered] { RunConnection(entered, m_session); });
            m_sessions.push_back({std::move(connection), std::move(thread)});
        } catch (const std::system_error& error) {
            m_connections.Leave(*connection);
            connection->socket.close(ignored);
            m_events.ListenFailed(Text(error.what()));
        }
    }

    void JoinEndedSessions() {
        std::erase_if(m_sessions, [](Session& session) {
            if (!session.connection->ended.load()) return false;
            session.thread.join();
            return true;
        });
    }

    std::u16string Text(const std::string& message) const {
        return m_options.codec->Decode(message);
    }

    Options m_options;
    ServerEvents m_events;
    RequestHandler m_handler;
    ConnectionList m_connections;
    std::atomic<bool> m_active{false};
    SessionContext m_session;
    // Declared before the acceptor and sessions, the context is destroyed after the sockets that
    // use it.
    asio::io_context m_context;
    std::unique_ptr<asio::ip::tcp::acceptor> m_acceptor;
    std::thread m_listener;
    // Written by the listener thread while active, by the GUI thread otherwise.
    std::vector<Session> m_sessions;
    std::uint16_t m_listeningPort = 0;
};

CommandServer::CommandServer(Options options)
    : m_implementation(std::make_unique<Implementation>(std::move(options))) {}

// Stopping here joins every thread before the members those threads use are destroyed.
CommandServer::~CommandServer() { Stop(); }

void CommandServer::Start(std::uint16_t& portVariable) { m_implementation->Start(portVariable); }
void CommandServer::Stop() { m_implementation->Stop(); }
bool CommandServer::Active() const { return m_implementation->Active(); }
std::uint16_t CommandServer::ListeningPort() const { return m_implementation->ListeningPort(); }

}  // namespace server
