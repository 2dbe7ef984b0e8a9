#pragma once

#include <string>
#include <string_view>

namespace platform {
class NarrowCodec;
}

namespace server {

// The bytes decoded with the narrow code page, with every leading and
// trailing U+0000..U+0020 removed. Used to recognise the policy request.
std::u16string PolicyReading(std::string_view request, const platform::NarrowCodec& codec);

// The bytes as UTF-16LE code units; an odd last byte is dropped and nothing
// is trimmed. Used for the items and the echo.
std::u16string CommandReading(std::string_view request);

}  // namespace server
