/*
 * Formats each server event as a prefix plus a text and passes the line to the injected log
 * callback. The role decides which events are written and which prefix they get.
 */
#include "server/ServerEvents.h"

namespace server {

ServerEvents::ServerEvents(ServerRole role, LogLine log, TimeText timeText)
    : m_role(role), m_log(std::move(log)), m_timeText(std::move(timeText)) {}

void ServerEvents::Connected() const {
    if (m_role == ServerRole::Game) Write(u"TCP连接成功：", m_timeText());
}

void ServerEvents::Disconnected() const {
    // Both roles log a disconnect, each with its own prefix.
    Write(m_role == ServerRole::Game ? u"TCP断开连接：" : u"TCP Disconnected：", m_timeText());
}

void ServerEvents::ConnectionFailed(std::u16string_view message) const {
    if (m_role == ServerRole::Game) Write(u"TCPServer异常：", message);
}

void ServerEvents::ListenFailed(std::u16string_view message) const {
    Write(u"TCPServer侦听异常：", message);
}

void ServerEvents::Write(std::u16string_view prefix, std::u16string_view text) const {
    std::u16string line(prefix);
    line += text;
    m_log(line);
}

}  // namespace server
