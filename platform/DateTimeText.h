#pragma once

#include <ctime>
#include <string>

namespace platform {

class NarrowCodec;

// The locale's short date, a space and its long time ("%x %X"); at exactly
// 00:00:00.000 the space and the time are left out. strftime writes in the
// locale's codeset, which codec converts.
std::u16string FormatDateTimeText(const std::tm& localTime, int milliseconds,
                                  const NarrowCodec& codec);

// The current local date and time in that form, converted with
// NarrowCodec::System().
std::u16string LocalDateTimeText();

}  // namespace platform
