/*
 * Retries an opening callback on one port after another, catching every exception and keeping only
 * the text of the last one.
 */
#include "server/PortRetry.h"

#include <exception>

namespace server {

std::optional<std::string> OpenOnFirstFreePort(std::uint16_t& portVariable,
                                               const std::function<void(std::uint16_t)>& open) {
    // 65536 increments of a 16-bit port wrap it back to its starting value.
    constexpr std::uint32_t kPortCount = 65536;
    std::string lastError;
    for (std::uint32_t attempt = 0; attempt < kPortCount; ++attempt) {
        try {
            open(portVariable);
            return std::nullopt;
        } catch (const std::exception& error) {
            lastError = error.what();
        } catch (...) {
            lastError = "unknown error";
        }
        ++portVariable;
    }
    return lastError;
}

}  // namespace server
