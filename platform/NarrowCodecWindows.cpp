/*
 * Implements the narrow-text codec with MultiByteToWideChar and WideCharToMultiByte. Each
 * conversion takes two calls: the first, with no output buffer, measures the length, and the
 * second converts into a string of exactly that size. The system codec is a single static instance
 * for the ANSI code page. Any other code page is accepted only when GetCPInfo knows it.
 */
#include "platform/NarrowCodec.h"

#include <windows.h>

namespace platform {
namespace {

class WindowsCodec final : public NarrowCodec {
public:
    explicit WindowsCodec(UINT codePage) : m_codePage(codePage) {}

    std::u16string Decode(std::string_view bytes) const override {
        if (bytes.empty()) return {};
        const int size = static_cast<int>(bytes.size());
        // The exact byte count is passed rather than -1, so no terminator is expected or added,
        // and zero bytes inside the text are converted too.
        const int length = MultiByteToWideChar(m_codePage, 0, bytes.data(), size, nullptr, 0);
        std::u16string text(static_cast<std::size_t>(length), u'\0');
        MultiByteToWideChar(m_codePage, 0, bytes.data(), size,
                            reinterpret_cast<wchar_t*>(text.data()), length);
        return text;
    }

    std::string Encode(std::u16string_view text) const override {
        if (text.empty()) return {};
        const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
        const int size = static_cast<int>(text.size());
        // UTF-8 and UTF-7 accept no default character; they encode every
        // valid character and turn lone surrogates into U+FFFD.
        const bool takesDefaultCharacter = m_codePage != CP_UTF8 && m_codePage != CP_UTF7;
        const char* defaultCharacter = takesDefaultCharacter ? "?" : nullptr;
        const int length = WideCharToMultiByte(m_codePage, 0, wide, size, nullptr, 0,
                                               defaultCharacter, nullptr);
        std::string bytes(static_cast<std::size_t>(length), '\0');
        WideCharToMultiByte(m_codePage, 0, wide, size, bytes.data(), length, defaultCharacter,
                            nullptr);
        return bytes;
    }

private:
    UINT m_codePage;
};

}  // namespace

const NarrowCodec& NarrowCodec::System() {
    // The codec is built once, on the first call, so a later change to the system code page is not
    // picked up.
    static const WindowsCodec codec(GetACP());
    return codec;
}

std::unique_ptr<NarrowCodec> NarrowCodec::ForCodePage(unsigned codePage) {
    CPINFO information;
    if (!GetCPInfo(codePage, &information)) return nullptr;
    return std::make_unique<WindowsCodec>(codePage);
}

}  // namespace platform
