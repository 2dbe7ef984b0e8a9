/*
 * Passes each line, copied unit by unit into a null-terminated wide string, to the Windows
 * debugger output.
 */
#include "platform/DebugOutput.h"

#include <string>
#include <windows.h>

namespace platform {

void WriteDebugLine(std::u16string_view line) {
    const std::wstring text(line.begin(), line.end());
    OutputDebugStringW(text.c_str());
}

}  // namespace platform
