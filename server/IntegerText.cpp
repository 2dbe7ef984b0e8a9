/*
 * Parses a signed 32-bit integer from UTF-16 text in one forward pass: spaces, then a sign, then a
 * base prefix, then digits summed in 64 bits against a limit that depends on the sign.
 */
#include "server/IntegerText.h"

namespace server {
namespace {

std::optional<int> DigitValue(char16_t character, int base) {
    // Starting at base makes any non-digit fail the test below, and so does a letter beyond the
    // base, such as 'a' in decimal.
    int value = base;
    if (character >= u'0' && character <= u'9') value = character - u'0';
    else if (character >= u'a' && character <= u'f') value = character - u'a' + 10;
    else if (character >= u'A' && character <= u'F') value = character - u'A' + 10;
    if (value >= base) return std::nullopt;
    return value;
}

bool IsHexMark(char16_t character) { return character == u'x' || character == u'X'; }

}  // namespace

std::optional<std::int32_t> ReadInteger(std::u16string_view text) {
    std::size_t position = 0;
    while (position < text.size() && text[position] == u' ') ++position;

    bool negative = false;
    if (position < text.size() && (text[position] == u'+' || text[position] == u'-')) {
        negative = text[position] == u'-';
        ++position;
    }

    int base = 10;
    if (position < text.size() && (text[position] == u'$' || IsHexMark(text[position]))) {
        base = 16;
        position += 1;
    } else if (position + 1 < text.size() && text[position] == u'0' &&
               IsHexMark(text[position + 1])) {
        base = 16;
        position += 2;
    }
    // A sign or prefix with no digits after it fails here: "0x" and "-" both end at this point.
    if (position == text.size()) return std::nullopt;

    // The magnitude may reach 2^31 only for a negative value.
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t magnitude = 0;
    for (; position < text.size(); ++position) {
        const auto digit = DigitValue(text[position], base);
        if (!digit) return std::nullopt;
        magnitude = magnitude * base + *digit;
        // Checked after every digit, so the value stays below 2^36 and cannot overflow.
        // "-$80000000" reaches exactly 2^31 and passes, while "$80000000" fails.
        if (magnitude > limit) return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace server
