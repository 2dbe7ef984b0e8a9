/*
 * Formats local date and time as locale text: the current instant is split into whole seconds and
 * milliseconds, formatted by strftime, and the narrow result decoded to UTF-16.
 */
#include "platform/DateTimeText.h"

#include "platform/NarrowCodec.h"

#include <chrono>

namespace platform {
namespace {

std::string FormatTime(const char* format, const std::tm& time) {
    char buffer[256];
    // strftime returns 0 when the text and its terminator do not fit in 256 bytes, so the result
    // is then empty.
    const std::size_t length = std::strftime(buffer, sizeof buffer, format, &time);
    return std::string(buffer, length);
}

std::tm ToLocalTime(std::time_t seconds) {
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    return local;
}

}  // namespace

std::u16string FormatDateTimeText(const std::tm& localTime, int milliseconds,
                                  const NarrowCodec& codec) {
    const bool exactlyMidnight = localTime.tm_hour == 0 && localTime.tm_min == 0 &&
                                 localTime.tm_sec == 0 && milliseconds == 0;
    std::string text = FormatTime("%x", localTime);
    if (!exactlyMidnight) text += ' ' + FormatTime("%X", localTime);
    return codec.Decode(text);
}

std::u16string LocalDateTimeText() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto sinceEpoch = now.time_since_epoch();
    // The milliseconds only feed the midnight test, so 00:00:00.250 still gets its time part.
    const auto milliseconds =
        static_cast<int>(duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000);
    return FormatDateTimeText(ToLocalTime(system_clock::to_time_t(now)), milliseconds,
                              NarrowCodec::System());
}

}  // namespace platform
