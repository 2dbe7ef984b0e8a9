/*
 * Turns the bytes of one receive into a RequestResult without touching the socket or the window. A
 * policy request gets the fixed reply and a close. Any other request is read as UTF-16LE, split
 * into items and dispatched on the first item. Window changes are returned as tasks for the caller
 * to post, and failures come back as message texts instead of exceptions.
 */
#include "server/RequestHandler.h"

#include "platform/NarrowCodec.h"
#include "server/IntegerText.h"
#include "server/ItemSplitter.h"
#include "server/RequestReadings.h"

namespace server {
namespace {

constexpr std::u16string_view kPolicyRequest = u"<policy-file-request/>";
constexpr std::string_view kPolicyText =
    R"(<?xml version="1.0" ?> <cross-domain-policy> <allow-access-from domain="*" to-ports="*"/> </cross-domain-policy>)";
constexpr std::u16string_view kEchoPrefix = u"服务器：";
constexpr std::u16string_view kNoMapping =
    u"No mapping for the Unicode character exists in the target multi-byte code page";
// The cut that the hand-off makes behind "client://loadgame|".
constexpr std::size_t kJumpLeadLength = 18;
// The command word plus the title, text and icon number.
constexpr std::size_t kShowTipItemCount = 4;

std::u16string IndexOutOfBounds(std::size_t index) {
    const std::string number = std::to_string(index);
    return u"List index out of bounds (" + std::u16string(number.begin(), number.end()) + u")";
}

std::u16string NotAnInteger(const std::u16string& item) {
    return u"'" + item + u"' is not a valid integer value";
}

// Any number outside 0 to 3 gives nullopt, which keeps the balloon's previous icon.
std::optional<BalloonIcon> IconForNumber(std::int32_t number) {
    switch (number) {
    case 0: return BalloonIcon::None;
    case 1: return BalloonIcon::Info;
    case 2: return BalloonIcon::Warning;
    case 3: return BalloonIcon::Error;
    default: return std::nullopt;
    }
}

}  // namespace

std::string_view PolicyText() { return kPolicyText; }

RequestHandler::RequestHandler(ServerRole role, WindowActions actions,
                               const platform::NarrowCodec& codec)
    : m_role(role), m_actions(std::move(actions)), m_codec(codec) {}

RequestResult RequestHandler::Handle(std::string_view request,
                                     const ConnectionCounter& countConnections) const {
    RequestResult result;
    // An empty receive yields nothing: no reply, no failure, and the connection stays open.
    if (request.empty()) return result;

    // A narrow code page gives at most one character per byte, so a shorter
    // request cannot read as the policy request; this spares the decoding.
    if (request.size() >= kPolicyRequest.size() &&
        PolicyReading(request, m_codec) == kPolicyRequest) {
        result.reply = kPolicyText;
        result.closeConnection = true;
        return result;
    }

    const std::u16string command = CommandReading(request);
    // The request is not empty here, so an empty command means a single byte, which makes no whole
    // code unit.
    if (command.empty()) {
        result.failure = std::u16string(kNoMapping);
        return result;
    }
    const std::vector<std::u16string> items = SplitItems(command);
    // This happens when the command holds only blanks or begins with U+0000.
    if (items.empty()) {
        result.failure = IndexOutOfBounds(0);
        return result;
    }

    // "check" is answered in both roles. Three listed connections give the reply "count:3".
    if (items[0] == u"check") {
        const std::string count = std::to_string(countConnections());
        result.reply = m_codec.Encode(u"count:" + std::u16string(count.begin(), count.end()));
    } else if (m_role == ServerRole::Launcher && items[0] == u"jumpto") {
        Navigate(items, result);
    } else if (m_role == ServerRole::Game && items[0] == u"showTip") {
        ShowTip(items, result);
    } else {
        // The echo carries the whole command, not just the first item.
        std::u16string echo(kEchoPrefix);
        echo += command;
        result.reply = m_codec.Encode(echo);
    }
    return result;
}

void RequestHandler::Navigate(const std::vector<std::u16string>& items,
                              RequestResult& result) const {
    if (items.size() < 2) {
        result.failure = IndexOutOfBounds(1);
        return;
    }
    std::u16string address =
        items[1].size() > kJumpLeadLength ? items[1].substr(kJumpLeadLength) : std::u16string();
    // The callback and the address are copied into the task, which runs later on the GUI thread.
    result.handOvers.push_back(
        [navigate = m_actions.navigate, address = std::move(address)] { navigate(address); });
}

void RequestHandler::ShowTip(const std::vector<std::u16string>& items,
                             RequestResult& result) const {
    // Each step is handed over as soon as its item is there, so a request
    // that fails later still sets what came before.
    if (items.size() > 1) {
        result.handOvers.push_back(
            [set = m_actions.setBalloonTitle, title = items[1]] { set(title); });
    }
    if (items.size() > 2) {
        result.handOvers.push_back(
            [set = m_actions.setBalloonText, text = items[2]] { set(text); });
    }
    // "showTip#T#X" posts the title and the text, then fails with index 3. Items past the fourth
    // are ignored.
    if (items.size() < kShowTipItemCount) {
        result.failure = IndexOutOfBounds(items.size());
        return;
    }
    const auto number = ReadInteger(items[3]);
    if (!number) {
        result.failure = NotAnInteger(items[3]);
        return;
    }
    // "showTip#T#X#9" still shows the balloon, and its nullopt icon leaves the icon as it was.
    result.handOvers.push_back([show = m_actions.setBalloonIconAndShow,
                                icon = IconForNumber(*number)] { show(icon); });
}

}  // namespace server
