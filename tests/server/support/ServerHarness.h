#pragma once

#include "server/CommandServer.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class NarrowCodec;
}

namespace server::testing {

// Stands in for the GUI thread: collects posted tasks and runs them on request.
class GuiQueue {
public:
    PostToGui Poster();
    // Waits until `count` tasks have been posted, then runs them in order.
    // False when fewer came within the limit.
    bool RunWhenPosted(std::size_t count,
                       std::chrono::milliseconds limit = std::chrono::seconds(5));
    std::size_t Posted() const;

private:
    mutable std::mutex m_lock;
    std::condition_variable m_posted;
    std::vector<GuiTask> m_tasks;
    std::size_t m_run = 0;
};

// Records log lines from any thread.
class LogRecorder {
public:
    std::function<void(std::u16string_view)> Writer();
    // Waits until `count` lines have been written; returns all lines so far.
    std::vector<std::u16string> WaitForLines(
        std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(5));
    std::vector<std::u16string> Lines() const;

private:
    mutable std::mutex m_lock;
    std::condition_variable m_written;
    std::vector<std::u16string> m_lines;
};

// What the window actions were asked to do, in order, as readable texts.
struct ActionRecord {
    std::vector<std::u16string> calls;
    WindowActions Actions();
};

// A server whose time text is "T", with recorded log, actions and GUI queue.
struct ServerHarness {
    explicit ServerHarness(ServerRole role, const platform::NarrowCodec* codec = nullptr);

    // Starts on a port the system chooses and returns it.
    std::uint16_t StartOnAnyPort();

    GuiQueue gui;
    LogRecorder log;
    ActionRecord actions;
    std::unique_ptr<CommandServer> server;
};

// The code page 936 converter that the byte-exact tests pin.
const platform::NarrowCodec& CodePage936();

}  // namespace server::testing
