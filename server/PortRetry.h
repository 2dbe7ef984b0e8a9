#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace server {

// Calls open(port) from portVariable upward until a call returns without
// throwing; each failure adds one to portVariable (65535 wraps to 0). After
// every port has failed once it gives up and returns the last error's text,
// leaving portVariable where it started.
std::optional<std::string> OpenOnFirstFreePort(std::uint16_t& portVariable,
                                               const std::function<void(std::uint16_t)>& open);

}  // namespace server
