#include "platform/NarrowCodec.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>
#include <mutex>
#include <vector>
#include <stdexcept>
#include <type_traits>

namespace platform {
namespace {

constexpr char kUtf16[] = "UTF-16LE";

// One iconv conversion direction.
class IconvDescriptor {
public:
    IconvDescriptor(const char* to, const char* from) : m_descriptor(iconv_open(to, from)) {}
    ~IconvDescriptor() {
        if (Valid()) iconv_close(m_descriptor);
    }
    IconvDescriptor(const IconvDescriptor&) = delete;
    IconvDescriptor& operator=(const IconvDescriptor&) = delete;

    bool Valid() const { return m_descriptor != reinterpret_cast<iconv_t>(-1); }
    iconv_t Get() const { return m_descriptor; }

private:
    iconv_t m_descriptor;
};

// iconv descriptors hold shift state, so a thread needs one to itself while
// converting, and opening one takes a process-wide lock. The pool lends out
// descriptors of one direction and takes them back for the next caller.
class DescriptorPool {
public:
    DescriptorPool(std::string to, std::string from) : m_to(std::move(to)), m_from(std::move(from)) {}

    class Lease {
    public:
        Lease(DescriptorPool& pool, std::unique_ptr<IconvDescriptor> descriptor)
            : m_pool(pool), m_descriptor(std::move(descriptor)) {}
        ~Lease() { m_pool.GiveBack(std::move(m_descriptor)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        iconv_t Get() const { return m_descriptor->Get(); }

    private:
        DescriptorPool& m_pool;
        std::unique_ptr<IconvDescriptor> m_descriptor;
    };

    Lease Borrow() {
        std::unique_ptr<IconvDescriptor> descriptor;
        {
            std::lock_guard guard(m_lock);
            if (!m_idle.empty()) {
                descriptor = std::move(m_idle.back());
                m_idle.pop_back();
            }
        }
        if (!descriptor) {
            descriptor = std::make_unique<IconvDescriptor>(m_to.c_str(), m_from.c_str());
            if (!descriptor->Valid())
                throw std::runtime_error("iconv cannot convert " + m_from + " to " + m_to);
        }
        iconv(descriptor->Get(), nullptr, nullptr, nullptr, nullptr);  // initial shift state
        return Lease(*this, std::move(descriptor));
    }

private:
    void GiveBack(std::unique_ptr<IconvDescriptor> descriptor) {
        std::lock_guard guard(m_lock);
        m_idle.push_back(std::move(descriptor));
    }

    std::string m_to;
    std::string m_from;
    std::mutex m_lock;
    std::vector<std::unique_ptr<IconvDescriptor>> m_idle;
};

class IconvCodec final : public NarrowCodec {
public:
    explicit IconvCodec(const std::string& charset) : m_decoders(kUtf16, charset), m_encoders(charset, kUtf16) {
        // Whether the code page writes U+0000 to U+007F as the bytes 0x00 to 0x7F, as
        // iconv itself converts them (not all do: some put the yen sign at 0x5C).
        std::u16string ascii(0x80, u'\0');
        std::string bytes(0x80, '\0');
        for (int unit = 0; unit < 0x80; ++unit) {
            ascii[unit] = static_cast<char16_t>(unit);
            bytes[unit] = static_cast<char>(unit);
        }
        m_asciiCompatible = Encode(ascii) == bytes && Decode(bytes) == ascii;
    }

    static bool Supports(const std::string& charset) {
        return IconvDescriptor(charset.c_str(), kUtf16).Valid() &&
               IconvDescriptor(kUtf16, charset.c_str()).Valid();
    }

    std::u16string Decode(std::string_view bytes) const override {
        // Most protocol text is plain ASCII: it needs no converter (nor its pool's lock).
        if (m_asciiCompatible && IsAscii(bytes)) return std::u16string(bytes.begin(), bytes.end());
        const auto lease = m_decoders.Borrow();
        const iconv_t descriptor = lease.Get();
        std::u16string text;
        char* input = const_cast<char*>(bytes.data());
        std::size_t inputLeft = bytes.size();
        char16_t buffer[1024];
        while (inputLeft > 0) {
            char* output = reinterpret_cast<char*>(buffer);
            std::size_t outputLeft = sizeof buffer;
            const std::size_t result =
                iconv(descriptor, &input, &inputLeft, &output, &outputLeft);
            const int error = errno;
            text.append(buffer, (sizeof buffer - outputLeft) / sizeof(char16_t));
            if (result != static_cast<std::size_t>(-1) || error == E2BIG) continue;
            // An invalid or truncated sequence: replace one byte and go on.
            text.push_back(u'\uFFFD');
            ++input;
            --inputLeft;
        }
        return text;
    }

    std::string Encode(std::u16string_view text) const override {
        if (m_asciiCompatible && IsAscii(text)) return std::string(text.begin(), text.end());
        const auto lease = m_encoders.Borrow();
        const iconv_t descriptor = lease.Get();
        std::string bytes;
        char* input = const_cast<char*>(reinterpret_cast<const char*>(text.data()));
        std::size_t inputLeft = text.size() * sizeof(char16_t);
        char buffer[4096];
        bool flushed = false;
        while (!flushed) {
            char* output = buffer;
            std::size_t outputLeft = sizeof buffer;
            // With no input left, the call writes any pending shift sequence.
            const bool finishing = inputLeft == 0;
            const std::size_t result = finishing
                ? iconv(descriptor, nullptr, nullptr, &output, &outputLeft)
                : iconv(descriptor, &input, &inputLeft, &output, &outputLeft);
            const int error = errno;
            bytes.append(buffer, sizeof buffer - outputLeft);
            if (result != static_cast<std::size_t>(-1)) {
                flushed = finishing;
                continue;
            }
            if (error == E2BIG) continue;
            // Unencodable character, lone surrogate or odd tail: one '?' for
            // the code unit (or pair) iconv stopped at.
            std::size_t skipped = sizeof(char16_t);
            if (inputLeft >= 4) {
                char16_t unit;
                std::memcpy(&unit, input, sizeof unit);
                char16_t next;
                std::memcpy(&next, input + 2, sizeof next);
                if (unit >= 0xD800 && unit <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF)
                    skipped = 2 * sizeof(char16_t);
            }
            skipped = std::min(skipped, inputLeft);
            bytes.push_back('?');
            input += skipped;
            inputLeft -= skipped;
        }
        return bytes;
    }

private:
    template <typename Unit>
    static bool IsAscii(std::basic_string_view<Unit> text) {
        return std::all_of(text.begin(), text.end(), [](Unit unit) {
            return static_cast<std::make_unsigned_t<Unit>>(unit) < 0x80;
        });
    }

    // mutable: lending descriptors does not change what the codec converts.
    mutable DescriptorPool m_decoders;
    mutable DescriptorPool m_encoders;
    bool m_asciiCompatible = false;
};

std::string CharsetForCodePage(unsigned codePage) {
    switch (codePage) {
    case 65001: return "UTF-8";
    case 20127: return "ASCII";
    case 28591: return "ISO-8859-1";
    case 54936: return "GB18030";
    default: return "CP" + std::to_string(codePage);
    }
}

std::unique_ptr<NarrowCodec> CodecForCharset(const std::string& charset) {
    if (!IconvCodec::Supports(charset)) return nullptr;
    return std::make_unique<IconvCodec>(charset);
}

std::unique_ptr<NarrowCodec> CodecForLocale() {
    std::string charset = nl_langinfo(CODESET);
    // The C locale reports plain ASCII; text beyond it is still best kept as UTF-8.
    if (charset.empty() || charset == "ANSI_X3.4-1968" || charset == "ASCII" ||
        charset == "US-ASCII")
        charset = "UTF-8";
    if (auto codec = CodecForCharset(charset)) return codec;
    return std::make_unique<IconvCodec>("UTF-8");
}

}  // namespace

const NarrowCodec& NarrowCodec::System() {
    static const std::unique_ptr<NarrowCodec> codec = CodecForLocale();
    return *codec;
}

std::unique_ptr<NarrowCodec> NarrowCodec::ForCodePage(unsigned codePage) {
    return CodecForCharset(CharsetForCodePage(codePage));
}

}  // namespace platform
