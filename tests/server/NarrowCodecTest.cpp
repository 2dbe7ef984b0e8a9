/*
 * Checks that the narrow codec turns text into exact bytes and back for code pages 936, 1252 and
 * 65001, and checks the date-time text built with it. A cached lookup gives every test the same
 * codec object for each code page and creates it the first time that page is asked for. Encode
 * cases run as a parameterized table, while decoding, unknown code pages and the midnight rule are
 * single tests.
 */
#include "platform/DateTimeText.h"
#include "platform/NarrowCodec.h"

#include <gtest/gtest.h>

#include <map>

namespace platform {
namespace {

// The map owns each codec, so the returned reference stays valid for the whole run. Dereferencing
// needs a known code page, because ForCodePage gives null for an unknown one.
const NarrowCodec& CodePage(unsigned number) {
    static std::map<unsigned, std::unique_ptr<NarrowCodec>> codecs;
    auto& codec = codecs[number];
    if (!codec) codec = NarrowCodec::ForCodePage(number);
    return *codec;
}

struct EncodeCase {
    unsigned codePage;
    std::u16string text;
    std::string bytes;
};

class NarrowCodecEncodeTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(NarrowCodecEncodeTest, EncodesExactBytes) {
    EXPECT_EQ(CodePage(GetParam().codePage).Encode(GetParam().text), GetParam().bytes);
}

// A character the code page cannot hold and a lone surrogate each become one '?'. The emoji is a
// surrogate pair, yet it gives a single '?', not two.
INSTANTIATE_TEST_SUITE_P(
    Cases, NarrowCodecEncodeTest,
    ::testing::Values(
        EncodeCase{936, u"服务器：", "\xb7\xfe\xce\xf1\xc6\xf7\xa3\xba"},
        EncodeCase{936, u"count:12", "count:12"},
        // U+0000 is a zero byte; what the code page lacks is one '?' per character.
        EncodeCase{936, std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
        EncodeCase{936, u"a\U0001F600b\u0E01", "a?b?"},
        EncodeCase{936, u"\xD800x\xDC00", "?x?"},
        EncodeCase{1252, u"\u00e9\u4e2d", "\xe9?"},
        EncodeCase{65001, u"\u4e2d\xD800", "\xe4\xb8\xad?"}));

// Decoding keeps an embedded zero byte as U+0000. Under 65001, a stray 0xff and a truncated lead
// byte at the end each become one U+FFFD.
TEST(NarrowCodecTest, DecodesAndReplacesInvalidBytes) {
    EXPECT_EQ(CodePage(936).Decode("\xb7\xfe\xce\xf1\xc6\xf7\xa3\xba"), u"服务器：");
    EXPECT_EQ(CodePage(936).Decode(std::string("<a>\0", 4)), std::u16string(u"<a>\0", 4));
    EXPECT_EQ(CodePage(65001).Decode("a\xff" "b\xe4"), u"a\uFFFDb\uFFFD");
}

TEST(NarrowCodecTest, UnknownCodePageHasNoCodec) {
    EXPECT_EQ(NarrowCodec::ForCodePage(12345), nullptr);
}

// With a zero second argument, the time is left out only when the time of day is all zero. A
// nonzero argument keeps the time even at midnight.
TEST(DateTimeTextTest, LeavesOutTimeOnlyAtExactMidnight) {
    // The tests run in the C locale: %x is MM/DD/YY and %X is HH:MM:SS.
    std::tm time{};
    // tm_year counts from 1900 and tm_mon from zero, so these fields produce the 01/02/24 expected
    // below.
    time.tm_year = 124;
    time.tm_mon = 0;
    time.tm_mday = 2;
    EXPECT_EQ(FormatDateTimeText(time, 0, CodePage(65001)), u"01/02/24");
    EXPECT_EQ(FormatDateTimeText(time, 1, CodePage(65001)), u"01/02/24 00:00:00");
    time.tm_hour = 13;
    time.tm_min = 45;
    time.tm_sec = 7;
    EXPECT_EQ(FormatDateTimeText(time, 0, CodePage(65001)), u"01/02/24 13:45:07");
}

}  // namespace
}  // namespace platform
