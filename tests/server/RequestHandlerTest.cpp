/*
 * Drives RequestHandler directly, without sockets. Each case gives a role, the raw request bytes,
 * the window actions expected once the hand-overs run, and the expected failure message. The count
 * callback always returns one, and any failure must come with an empty reply.
 */
#include "server/RequestHandler.h"

#include "support/LoopbackClient.h"
#include "support/ServerHarness.h"

#include <gtest/gtest.h>

namespace server {
namespace {

using testing::Utf16Bytes;

struct HandlerCase {
    ServerRole role;
    std::string request;
    std::vector<std::u16string> calls;     // window actions, once the hand-overs have run
    std::optional<std::u16string> failure;
};

class RequestHandlerTest : public ::testing::TestWithParam<HandlerCase> {};

// The decisions without sockets: window actions handed over, and the failure messages.
TEST_P(RequestHandlerTest, HandsOverAndFails) {
    const HandlerCase& expected = GetParam();
    testing::ActionRecord record;
    const RequestHandler handler(expected.role, record.Actions(), testing::CodePage936());
    // The callback supplies the connection count that check would report.
    RequestResult result = handler.Handle(expected.request, [] { return std::size_t{1}; });
    // Hand-overs do nothing until they are called. Running them here, in order, turns them into
    // recorded calls.
    for (GuiTask& task : result.handOvers) task();
    EXPECT_EQ(record.calls, expected.calls);
    EXPECT_EQ(result.failure, expected.failure);
    if (result.failure) EXPECT_TRUE(result.reply.empty());
}

constexpr auto L = ServerRole::Launcher;
constexpr auto G = ServerRole::Game;
const std::u16string kLead = u"client://loadgame|";  // 18 characters

// Hand-overs made before a failure still stand: showTip fails on the first missing item and keeps
// the title and text already handed over. A request of only whitespace has no items at all. Unless
// quoted, blanks separate items just as '#' does.
INSTANTIATE_TEST_SUITE_P(
    Failures, RequestHandlerTest,
    ::testing::Values(
        HandlerCase{G, "c", {},
                    u"No mapping for the Unicode character exists in the target multi-byte code page"},
        HandlerCase{G, Utf16Bytes(u"  \r\n"), {}, u"List index out of bounds (0)"},
        HandlerCase{G, std::string("\0\0check", 7), {}, u"List index out of bounds (0)"},
        HandlerCase{L, Utf16Bytes(u"jumpto"), {}, u"List index out of bounds (1)"},
        HandlerCase{G, Utf16Bytes(u"showTip"), {}, u"List index out of bounds (1)"},
        HandlerCase{G, Utf16Bytes(u"showTip#Title"), {u"title:Title"},
                    u"List index out of bounds (2)"},
        HandlerCase{G, Utf16Bytes(u"showTip#Title#Text"), {u"title:Title", u"text:Text"},
                    u"List index out of bounds (3)"},
        HandlerCase{G, Utf16Bytes(u"showTip#Title#Text#two"), {u"title:Title", u"text:Text"},
                    u"'two' is not a valid integer value"},
        // An unquoted title with a blank shifts the items: the real text becomes item 3.
        HandlerCase{G, Utf16Bytes(u"showTip#Big news#Read it#1"),
                    {u"title:Big", u"text:news"}, u"'Read' is not a valid integer value"},
        HandlerCase{G, Utf16Bytes(u"showTip#Big news#7#1"),
                    {u"title:Big", u"text:news", u"show:unchanged"}, std::nullopt}));

// jumpto takes the item after the 18-character lead, and items no longer than the lead give an
// empty address. A '#' starts a new item, so the fragment never reaches the address. Each role
// acts only on its own third command.
INSTANTIATE_TEST_SUITE_P(
    WindowActions, RequestHandlerTest,
    ::testing::Values(
        HandlerCase{L, Utf16Bytes(u"jumpto#" + kLead), {u"navigate:"}, std::nullopt},
        HandlerCase{L, Utf16Bytes(u"jumpto#short"), {u"navigate:"}, std::nullopt},
        HandlerCase{L, Utf16Bytes(u"jumpto#" + kLead + u"http://h/g.html?a=1#ignored"),
                    {u"navigate:http://h/g.html?a=1"}, std::nullopt},
        HandlerCase{G, Utf16Bytes(u"showTip#\"A title\"#\"Some text\"#2#extra"),
                    {u"title:A title", u"text:Some text", u"show:warning"}, std::nullopt},
        // The third command of the other role is not known: no action.
        HandlerCase{G, Utf16Bytes(u"jumpto#" + kLead + u"x"), {}, std::nullopt},
        HandlerCase{L, Utf16Bytes(u"showTip#a#b#1"), {}, std::nullopt}));

}  // namespace
}  // namespace server
