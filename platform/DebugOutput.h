#pragma once

#include <string_view>

namespace platform {

// Writes one line to the debugger output: OutputDebugStringW on Windows,
// elsewhere the line as UTF-8 with a line end on standard error, in a single
// write so that lines of different threads do not interleave.
void WriteDebugLine(std::u16string_view line);

}  // namespace platform
