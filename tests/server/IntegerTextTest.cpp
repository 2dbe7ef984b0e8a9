/*
 * Fixes the rules ReadInteger follows when turning UTF-16 text into a 32-bit integer or nothing.
 * The text may have leading spaces and an optional sign. Digits are decimal, or hexadecimal after
 * "$", "x", "X", "0x" or "0X", and the value must fit in std::int32_t.
 */
#include "server/IntegerText.h"

#include <gtest/gtest.h>

namespace server {
namespace {

struct IntegerCase {
    std::u16string text;
    std::optional<std::int32_t> value;
};

class IntegerTextTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerTextTest, Reads) { EXPECT_EQ(ReadInteger(GetParam().text), GetParam().value); }

// Leading zeros are allowed, and a sign may come before the hexadecimal marker, so "-$10" reads as
// -16. Both ends of the 32-bit range are accepted.
INSTANTIATE_TEST_SUITE_P(
    Valid, IntegerTextTest,
    ::testing::Values(IntegerCase{u"0", 0}, IntegerCase{u"2", 2}, IntegerCase{u"009", 9},
                      IntegerCase{u"   -12", -12}, IntegerCase{u"+7", 7},
                      IntegerCase{u"$1F", 31}, IntegerCase{u"x1f", 31}, IntegerCase{u"X1F", 31},
                      IntegerCase{u"0x10", 16}, IntegerCase{u"0X10", 16},
                      IntegerCase{u"-$10", -16}, IntegerCase{u"2147483647", 2147483647},
                      IntegerCase{u"-2147483648", INT32_MIN},
                      IntegerCase{u"$7FFFFFFF", 2147483647}));

// Only spaces may lead, so a tab fails, and nothing may trail, not even a space. A sign or marker
// with no digits gives nothing, as do a doubled sign and a value one past either end of the range.
// "$FFFFFFFF" is not read as a negative number, and a full-width digit is not taken as a digit.
INSTANTIATE_TEST_SUITE_P(
    Invalid, IntegerTextTest,
    ::testing::Values(IntegerCase{u"", std::nullopt}, IntegerCase{u"   ", std::nullopt},
                      IntegerCase{u"-", std::nullopt}, IntegerCase{u"$", std::nullopt},
                      IntegerCase{u"0x", std::nullopt}, IntegerCase{u"12 ", std::nullopt},
                      IntegerCase{u"1a", std::nullopt}, IntegerCase{u"- 1", std::nullopt},
                      IntegerCase{u"--1", std::nullopt}, IntegerCase{u"\t1", std::nullopt},
                      IntegerCase{u"Text", std::nullopt},
                      IntegerCase{u"2147483648", std::nullopt},
                      IntegerCase{u"-2147483649", std::nullopt},
                      IntegerCase{u"$FFFFFFFF", std::nullopt},
                      IntegerCase{u"99999999999999999999999", std::nullopt},
                      IntegerCase{u"\uFF11", std::nullopt}));

}  // namespace
}  // namespace server
