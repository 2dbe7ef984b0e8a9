#include "server/ItemSplitter.h"

#include <gtest/gtest.h>

namespace server {
namespace {

struct SplitCase {
    std::u16string command;
    std::vector<std::u16string> items;
};

class ItemSplitterTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ItemSplitterTest, SplitsIntoItems) {
    EXPECT_EQ(SplitItems(GetParam().command), GetParam().items);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ItemSplitterTest,
    ::testing::Values(
        SplitCase{u"a#b c#d", {u"a", u"b", u"c", u"d"}},
        SplitCase{u"a##b", {u"a", u"", u"b"}},
        SplitCase{u"#a", {u"", u"a"}},
        SplitCase{u"a#", {u"a", u""}},
        SplitCase{u"a# ", {u"a"}},
        SplitCase{u"  a  #  b  ", {u"a", u"b"}},
        SplitCase{u"\"x y\"#z", {u"x y", u"z"}},
        SplitCase{u"\"x\"\"y\"", {u"x\"y"}},
        SplitCase{u"\"xy", {u"xy"}},
        SplitCase{u"\"\"#z", {u"", u"z"}},
        SplitCase{u"\"ab\"cd", {u"ab", u"cd"}},
        SplitCase{u"", {}},
        SplitCase{u" \t\r\n ", {}}));

INSTANTIATE_TEST_SUITE_P(
    EndAndBlanks, ItemSplitterTest,
    ::testing::Values(
        // The scan ends at the first U+0000; a sign right before it still adds an empty item.
        SplitCase{std::u16string(u"a#b\0c", 5), {u"a", u"b"}},
        SplitCase{std::u16string(u"a#\0b", 4), {u"a", u""}},
        SplitCase{std::u16string(u"\0a", 2), {}},
        // Every control character counts as a blank.
        SplitCase{u"check\r\n", {u"check"}},
        SplitCase{u"a\x01" u"b", {u"a", u"b"}},
        // Quoted items keep blanks and number signs; a lone closing quote in a doubled pair.
        SplitCase{u"\"a#b c\"#\"\"\"\"", {u"a#b c", u"\""}},
        SplitCase{u"\uFEFFcheck", {u"\uFEFFcheck"}}));

}  // namespace
}  // namespace server
