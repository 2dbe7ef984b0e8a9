// Exact bytes in and out over real loopback connections.
#include "support/LoopbackClient.h"
#include "support/ServerHarness.h"

#include "server/RequestHandler.h"

#include <gtest/gtest.h>

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::LoopbackClient;
using testing::ServerHarness;
using testing::Utf16Bytes;

// These eight bytes start every echo reply from a server built on code page 936. They are the same
// bytes NarrowCodecTest expects when it encodes its first sample text.
const std::string kEchoPrefix936 = "\xb7\xfe\xce\xf1\xc6\xf7\xa3\xba";

// Every test gets a fresh launcher and a fresh game server. Members are initialised in declaration
// order, so both harnesses exist before either port is taken.
class ProtocolTest : public ::testing::Test {
protected:
    ServerHarness launcher{ServerRole::Launcher, &testing::CodePage936()};
    ServerHarness game{ServerRole::Game, &testing::CodePage936()};
    std::uint16_t launcherPort = launcher.StartOnAnyPort();
    std::uint16_t gamePort = game.StartOnAnyPort();
};

class PolicyTest : public ProtocolTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(PolicyTest, RepliesWithPolicyTextAndCloses) {
    LoopbackClient client(gamePort);
    client.Send(GetParam());
    // Asking for 200 bytes means any bytes sent after the 112-byte policy text would show up in
    // the comparison.
    const std::string reply = client.Receive(200);
    EXPECT_EQ(reply, PolicyText());
    EXPECT_EQ(reply.size(), 112u);
    EXPECT_TRUE(client.ClosedByServer());
}

// Leading and trailing whitespace or a trailing zero byte still count as a policy request on the
// game port.
INSTANTIATE_TEST_SUITE_P(Variants, PolicyTest,
                         ::testing::Values(std::string("<policy-file-request/>"),
                                           std::string("<policy-file-request/>\0", 23),
                                           std::string(" \r\n\t<policy-file-request/>\r\n  ")));

struct Exchange {
    std::string request;
    std::string reply;
};

class ReplyTest : public ProtocolTest, public ::testing::WithParamInterface<Exchange> {};

// The follow-up check must come back as exactly count:1. That proves the first reply had no
// trailing bytes and the connection stayed open.
TEST_P(ReplyTest, RepliesWithExactBytesAndStaysOpen) {
    LoopbackClient client(gamePort);
    client.Send(GetParam().request);
    EXPECT_EQ(client.Receive(GetParam().reply.size()), GetParam().reply);
    // Nothing more comes, and the connection still answers.
    client.Send(Utf16Bytes(u"check"));
    EXPECT_EQ(client.Receive(7), "count:1");
}

// Only a lowercase check gives count:1, and trailing line breaks or items after '#' do not change
// that. A different case, a leading byte-order mark or raw ASCII bytes are echoed instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplyTest,
    ::testing::Values(
        Exchange{Utf16Bytes(u"check"), "count:1"},
        Exchange{Utf16Bytes(u"check\r\n"), "count:1"},
        Exchange{Utf16Bytes(u"check#more#items"), "count:1"},
        // Five ASCII bytes read as two UTF-16 characters (U+6863 U+6365); the odd byte is dropped.
        Exchange{"check", kEchoPrefix936 + "\xb5\xb5\x92\xcc"},
        Exchange{Utf16Bytes(u"Check"), kEchoPrefix936 + "Check"},
        // The byte-order mark stays in item 0 and cannot be encoded in code page 936.
        Exchange{Utf16Bytes(u"\uFEFFcheck"), kEchoPrefix936 + "?check"},
        // The echo repeats the whole reading, untrimmed, with U+0000 as a zero byte.
        Exchange{Utf16Bytes(std::u16string(u" ab#\"c\"\0中\u0E01 ", 11)),
                 kEchoPrefix936 + std::string(" ab#\"c\"\0\xd6\xd0? ", 12)},
        // The other role's third command is echoed.
        Exchange{Utf16Bytes(u"jumpto#x"), kEchoPrefix936 + "jumpto#x"}));

// The policy match is case-sensitive: the capitalised request is echoed and the connection stays
// open. The echo's length depends on how the bytes decode, so the test collects whatever arrives
// before 300 ms of silence.
TEST_F(ProtocolTest, PolicyRequestInCapitalsIsEchoed) {
    LoopbackClient client(launcherPort);
    client.Send("<POLICY-FILE-REQUEST/>");
    const std::string reply = client.ReceiveUntilQuiet(300ms);
    EXPECT_EQ(reply.substr(0, 8), kEchoPrefix936);
    EXPECT_GT(reply.size(), 8u);
    client.Send(Utf16Bytes(u"check"));
    EXPECT_EQ(client.Receive(7), "count:1");
}

TEST_F(ProtocolTest, ShowTipOnLauncherIsEchoed) {
    LoopbackClient client(launcherPort);
    client.Send(Utf16Bytes(u"showTip#a#b#1"));
    // The expected length is the 8 prefix bytes plus the 13 ASCII characters of the echo.
    EXPECT_EQ(client.Receive(8 + 13), kEchoPrefix936 + "showTip#a#b#1");
}

// check reports the number of open connections on its server across all clients, not a count for
// each client.
TEST_F(ProtocolTest, CheckCountsEveryConnectionOfItsServer) {
    LoopbackClient first(launcherPort);
    first.Send(Utf16Bytes(u"check"));
    EXPECT_EQ(first.Receive(7), "count:1");
    LoopbackClient second(launcherPort);
    second.Send(Utf16Bytes(u"check"));
    EXPECT_EQ(second.Receive(7), "count:2");
    LoopbackClient third(launcherPort);
    third.Send(Utf16Bytes(u"check"));
    EXPECT_EQ(third.Receive(7), "count:3");
    first.Send(Utf16Bytes(u"check"));
    EXPECT_EQ(first.Receive(7), "count:3");

    // The count drops once the closed connection has left the list, which
    // happens just after its disconnect line.
    second.Close();
    launcher.log.WaitForLines(1);
    std::string reply;
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // The loop sends one check each time round. A reply still at count:3 means the closed
    // connection has not yet left the list. The five-second limit turns a stuck count into a
    // failed expectation instead of a hang.
    do {
        first.Send(Utf16Bytes(u"check"));
        reply = first.Receive(7);
    } while (reply == "count:3" && std::chrono::steady_clock::now() < deadline);
    EXPECT_EQ(reply, "count:2");
}

// jumpto sends no reply. Its navigate hand-over is recorded only once RunWhenPosted runs it, and
// an address made of just the lead navigates to an empty string.
TEST_F(ProtocolTest, JumptoHandsTheAddressBehindTheLeadToTheGui) {
    LoopbackClient client(launcherPort);
    client.Send(Utf16Bytes(u"jumpto#client://loadgame|"));
    ASSERT_TRUE(launcher.gui.RunWhenPosted(1));
    client.Send(Utf16Bytes(u"jumpto#client://loadgame|http://127.0.0.1/game.html"));
    ASSERT_TRUE(launcher.gui.RunWhenPosted(2));
    EXPECT_EQ(launcher.actions.calls,
              (std::vector<std::u16string>{u"navigate:", u"navigate:http://127.0.0.1/game.html"}));
    // No reply was sent; the connection goes on.
    client.Send(Utf16Bytes(u"check"));
    EXPECT_EQ(client.Receive(7), "count:1");
}

struct ShowTipCase {
    std::u16string iconItem;
    std::u16string shown;
};

class ShowTipTest : public ProtocolTest, public ::testing::WithParamInterface<ShowTipCase> {};

// The three hand-overs come in the order title, text, icon. Icon items 0 to 3 map to none, info,
// warning and error, and any other integer leaves the icon unchanged.
TEST_P(ShowTipTest, HandsOverTitleTextAndIconInOrder) {
    LoopbackClient client(gamePort);
    client.Send(Utf16Bytes(u"showTip#\"Game news\"#\"Boss at 8\"#" + GetParam().iconItem));
    ASSERT_TRUE(game.gui.RunWhenPosted(3));
    EXPECT_EQ(game.actions.calls, (std::vector<std::u16string>{
                                      u"title:Game news", u"text:Boss at 8", GetParam().shown}));
    client.Send(Utf16Bytes(u"check"));
    EXPECT_EQ(client.Receive(7), "count:1");
}

INSTANTIATE_TEST_SUITE_P(Icons, ShowTipTest,
                         ::testing::Values(ShowTipCase{u"0", u"show:none"},
                                           ShowTipCase{u"1", u"show:info"},
                                           ShowTipCase{u"2", u"show:warning"},
                                           ShowTipCase{u"3", u"show:error"},
                                           ShowTipCase{u"9", u"show:unchanged"}));

// Title and text are still handed over, then reading item 3 fails. The failure ends the connection
// and is logged after the disconnect line, with the missing index in the message.
TEST_F(ProtocolTest, ShowTipWithTooFewItemsSetsTitleAndTextThenEndsTheConnection) {
    LoopbackClient client(gamePort);
    client.Send(Utf16Bytes(u"showTip#Title#Text"));
    EXPECT_TRUE(client.ClosedByServer());
    ASSERT_TRUE(game.gui.RunWhenPosted(2));
    EXPECT_EQ(game.actions.calls, (std::vector<std::u16string>{u"title:Title", u"text:Text"}));
    // Exactly two postings means no icon hand-over followed the failure.
    EXPECT_EQ(game.gui.Posted(), 2u);
    EXPECT_EQ(game.log.WaitForLines(3),
              (std::vector<std::u16string>{u"TCP连接成功：T", u"TCP断开连接：T",
                                           u"TCPServer异常：List index out of bounds (3)"}));
}

// A one-byte request fails with the mapping message rather than an index error, and it also closes
// the connection. That message is the last of the three log lines.
TEST_F(ProtocolTest, OneByteRequestFailsWithTheMappingMessage) {
    LoopbackClient client(gamePort);
    client.Send("x");
    EXPECT_TRUE(client.ClosedByServer());
    EXPECT_EQ(game.log.WaitForLines(3).back(),
              u"TCPServer异常：No mapping for the Unicode character exists in the target "
              u"multi-byte code page");
}

// The 40000 bytes arrive over more than one read, and each read is handled as its own request. So
// at least two echo prefixes come back, and the connection survives.
TEST_F(ProtocolTest, LargeMessageIsHandledAsSeveralRequests) {
    LoopbackClient client(launcherPort);
    client.Send(std::string(40000, 'a'));
    const std::string replies = client.ReceiveUntilQuiet(500ms);
    std::size_t prefixes = 0;
    // Each place where the prefix appears counts as one echoed request.
    for (auto at = replies.find(kEchoPrefix936); at != std::string::npos;
         at = replies.find(kEchoPrefix936, at + 1))
        ++prefixes;
    EXPECT_GE(prefixes, 2u);
    client.Send(Utf16Bytes(u"check"));
    EXPECT_EQ(client.Receive(7), "count:1");
}

// The client is destroyed, which closes its socket, before anything is checked. The request it
// sent must still produce its navigate hand-over.
TEST_F(ProtocolTest, BytesSentBeforeThePeerClosedAreStillHandled) {
    {
        LoopbackClient client(launcherPort);
        client.Send(Utf16Bytes(u"jumpto#client://loadgame|http://a/"));
    }
    ASSERT_TRUE(launcher.gui.RunWhenPosted(1));
    EXPECT_EQ(launcher.actions.calls, (std::vector<std::u16string>{u"navigate:http://a/"}));
}

}  // namespace
}  // namespace server
