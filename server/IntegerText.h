#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace server {

// Reads a signed 32-bit integer: leading spaces, an optional sign, then
// decimal digits, or hexadecimal digits behind "$", "x" or "0x" (x in either
// case). Anything else, an empty text or a value out of range gives nullopt.
std::optional<std::int32_t> ReadInteger(std::u16string_view text);

}  // namespace server
