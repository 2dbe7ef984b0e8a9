#include "platform/DebugOutput.h"

#include "platform/NarrowCodec.h"

#include <cerrno>
#include <unistd.h>

namespace platform {

void WriteDebugLine(std::u16string_view line) {
    static const std::unique_ptr<NarrowCodec> utf8 = NarrowCodec::ForCodePage(65001);
    std::string bytes = utf8->Encode(line);
    bytes.push_back('\n');
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    // A pipe or terminal takes a line of this size in one write; the loop only
    // covers interruption and unusually short writes.
    while (left > 0) {
        const ssize_t written = ::write(STDERR_FILENO, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
}

}  // namespace platform
