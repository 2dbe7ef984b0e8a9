/*
 * Gives two readings of the same request bytes: a trimmed decode in the narrow code page for the
 * policy check, and a raw little-endian pairing of bytes for commands.
 */
#include "server/RequestReadings.h"

#include "platform/NarrowCodec.h"

namespace server {

std::u16string PolicyReading(std::string_view request, const platform::NarrowCodec& codec) {
    const std::u16string decoded = codec.Decode(request);
    const auto isTrimmed = [](char16_t character) { return character <= 0x20; };
    std::size_t first = 0;
    std::size_t last = decoded.size();
    while (first < last && isTrimmed(decoded[first])) ++first;
    while (last > first && isTrimmed(decoded[last - 1])) --last;
    return decoded.substr(first, last - first);
}

std::u16string CommandReading(std::string_view request) {
    // Integer division drops an odd last byte, so five bytes give two code units.
    std::u16string text(request.size() / 2, u'\0');
    for (std::size_t index = 0; index < text.size(); ++index) {
        const auto low = static_cast<unsigned char>(request[2 * index]);
        const auto high = static_cast<unsigned char>(request[2 * index + 1]);
        // The bytes 0x41 0x00 give U+0041.
        text[index] = static_cast<char16_t>(low | (high << 8));
    }
    return text;
}

}  // namespace server
