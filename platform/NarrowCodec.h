#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

// Converts between UTF-16 text and the machine's narrow (ANSI) code page.
// Instances are immutable and may be used from several threads at once.
class NarrowCodec {
public:
    virtual ~NarrowCodec() = default;

    // The code page of this machine, chosen on first use. On Windows it is
    // GetACP(); elsewhere the codeset of the current locale, so call this only
    // after setlocale(LC_ALL, "") (QApplication does that).
    static const NarrowCodec& System();

    // A Windows code page number (936, 1252, 65001, ...); nullptr when the
    // platform has no converter for it.
    static std::unique_ptr<NarrowCodec> ForCodePage(unsigned codePage);

    // Bytes that are not valid in the code page become U+FFFD.
    virtual std::u16string Decode(std::string_view bytes) const = 0;
    // Characters the code page cannot represent become '?'; U+0000 becomes a
    // zero byte.
    virtual std::string Encode(std::u16string_view text) const = 0;
};

}  // namespace platform
