/*
 * Test doubles wired into a CommandServer. GuiQueue stores the tasks the server posts to the GUI
 * and runs them only when a test asks. LogRecorder collects log lines from any thread and lets a
 * test wait for them. ActionRecord turns each window action into a prefixed text. ServerHarness
 * builds the server from these recorders. The server's callbacks hold raw this pointers, so the
 * recorders must outlive it.
 */
#include "ServerHarness.h"

#include "platform/NarrowCodec.h"

#include <stdexcept>

namespace server::testing {

PostToGui GuiQueue::Poster() {
    return [this](GuiTask task) {
        {
            std::lock_guard guard(m_lock);
            m_tasks.push_back(std::move(task));
        }
        // Notifies after the lock is released, so a woken waiter can take the lock at once.
        m_posted.notify_all();
    };
}

// count is a running total of everything posted so far, not a count of new tasks. Example: after 2
// tasks have run, RunWhenPosted(3) waits for a third and runs only that one, using m_run as the
// index of the first task not yet run.
bool GuiQueue::RunWhenPosted(std::size_t count, std::chrono::milliseconds limit) {
    std::vector<GuiTask> due;
    {
        std::unique_lock guard(m_lock);
        if (!m_posted.wait_for(guard, limit, [&] { return m_tasks.size() >= count; }))
            return false;
        due.assign(m_tasks.begin() + static_cast<std::ptrdiff_t>(m_run), m_tasks.end());
        m_run = m_tasks.size();
    }
    // Tasks run outside the lock, so a task that posts again does not deadlock.
    for (GuiTask& task : due) task();
    return true;
}

std::size_t GuiQueue::Posted() const {
    std::lock_guard guard(m_lock);
    return m_tasks.size();
}

std::function<void(std::u16string_view)> LogRecorder::Writer() {
    return [this](std::u16string_view line) {
        {
            std::lock_guard guard(m_lock);
            m_lines.emplace_back(line);
        }
        m_written.notify_all();
    };
}

std::vector<std::u16string> LogRecorder::WaitForLines(std::size_t count,
                                                      std::chrono::milliseconds limit) {
    std::unique_lock guard(m_lock);
    // The timeout result is ignored, so on timeout the caller gets fewer than count lines.
    m_written.wait_for(guard, limit, [&] { return m_lines.size() >= count; });
    return m_lines;
}

std::vector<std::u16string> LogRecorder::Lines() const {
    std::lock_guard guard(m_lock);
    return m_lines;
}

WindowActions ActionRecord::Actions() {
    const auto iconName = [](std::optional<BalloonIcon> icon) -> std::u16string {
        if (!icon) return u"unchanged";
        switch (*icon) {
        case BalloonIcon::None: return u"none";
        case BalloonIcon::Info: return u"info";
        case BalloonIcon::Warning: return u"warning";
        case BalloonIcon::Error: return u"error";
        }
        // Reached only for a value outside the listed enumerators.
        return u"?";
    };
    return {
        [this](std::u16string address) { calls.push_back(u"navigate:" + address); },
        [this](std::u16string title) { calls.push_back(u"title:" + title); },
        [this](std::u16string text) { calls.push_back(u"text:" + text); },
        [this, iconName](std::optional<BalloonIcon> icon) {
            calls.push_back(u"show:" + iconName(icon));
        },
    };
}

// The recorders are declared before server, so they exist before the server takes their callbacks.
// Since members are destroyed in reverse order, the server is destroyed before them.
ServerHarness::ServerHarness(ServerRole role, const platform::NarrowCodec* codec)
    : server(std::make_unique<CommandServer>(CommandServer::Options{
          role, gui.Poster(), actions.Actions(), log.Writer(), codec,
          [] { return std::u16string(u"T"); }})) {}

std::uint16_t ServerHarness::StartOnAnyPort() {
    std::uint16_t port = 0;
    server->Start(port);
    // A failed start shows up only through Active(), so it is turned into an exception here.
    if (!server->Active()) throw std::runtime_error("server did not start");
    return server->ListeningPort();
}

const platform::NarrowCodec& CodePage936() {
    // The static is set up once, so when no converter exists, every call throws.
    static const auto codec = platform::NarrowCodec::ForCodePage(936);
    if (!codec) throw std::runtime_error("no converter for code page 936");
    return *codec;
}

}  // namespace server::testing
