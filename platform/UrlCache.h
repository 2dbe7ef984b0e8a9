#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

// Statuses of the URL-cache calls; they carry the Windows error codes, and any
// other value is an error that ends a walk.
constexpr std::uint32_t ErrorSuccess = 0;
constexpr std::uint32_t ErrorInsufficientBuffer = 122;
constexpr std::uint32_t ErrorNoMoreItems = 259;

// Entry-type flag of a cookie entry.
constexpr std::uint32_t CookieCacheEntry = 0x100000;

// What a walk reads from an entry that a successful find call left in its buffer.
struct UrlCacheEntry {
    std::u16string_view sourceUrl;
    std::uint32_t entryType = 0;
};

// An enumerable URL cache with the calling pattern of the WinINet functions:
// the caller owns the entry buffer, writes its size into the buffer's first
// 32-bit field, and passes that size; a call whose entry does not fit fails
// with ErrorInsufficientBuffer and reports the size it needs in `bufferSize`.
class UrlCache {
public:
    using Enumeration = void*;

    virtual ~UrlCache() = default;

    // Starts an enumeration of every entry and fetches the first one. Returns
    // the enumeration, or nullptr with the error in `status`.
    virtual Enumeration FindFirst(std::byte* buffer, std::uint32_t& bufferSize, std::uint32_t& status) = 0;
    // Fetches the next entry; returns ErrorSuccess or the error.
    virtual std::uint32_t FindNext(Enumeration enumeration, std::byte* buffer, std::uint32_t& bufferSize) = 0;
    // Deletes the entry of that source address; false when it could not.
    virtual bool Delete(std::u16string_view sourceUrl) = 0;
    virtual void Close(Enumeration enumeration) = 0;
    // The entry a successful find call wrote into `buffer`; valid while the buffer is.
    virtual UrlCacheEntry ReadEntry(const std::byte* buffer) const = 0;
};

}  // namespace platform
