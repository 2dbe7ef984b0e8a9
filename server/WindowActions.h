#pragma once

#include <functional>
#include <optional>
#include <string>

namespace server {

// Decides the third command, the connection limit and the log lines.
enum class ServerRole { Launcher, Game };
enum class BalloonIcon { None, Info, Warning, Error };

using GuiTask = std::function<void()>;
// Queues a task for the GUI thread; must not block and must keep order.
using PostToGui = std::function<void(GuiTask)>;

// What a request may do to its window; called on the GUI thread only.
struct WindowActions {
    std::function<void(std::u16string address)> navigate;       // launcher "jumpto"
    std::function<void(std::u16string title)> setBalloonTitle;  // game "showTip" step 1
    std::function<void(std::u16string text)> setBalloonText;    // step 2
    // step 3: icon from the table (nullopt = leave the previous icon), then show the balloon
    std::function<void(std::optional<BalloonIcon> icon)> setBalloonIconAndShow;
};

}  // namespace server
