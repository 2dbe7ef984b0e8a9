#include "platform/UrlCacheWalk.h"

#include <cstring>
#include <memory>

namespace platform {
namespace {

// Takes the size a failed call reports as the next buffer size. A cache that
// asks for a buffer no larger than the one it refused would be asked again
// and again, so that answer ends the walk like any other error.
std::uint32_t AfterFailedFind(std::uint32_t status, std::uint32_t reportedSize, std::uint32_t& wantedSize)
{
    if (status == ErrorSuccess)
        return status;
    if (status == ErrorInsufficientBuffer && reportedSize <= wantedSize)
        return ErrorNoMoreItems;
    wantedSize = reportedSize;
    return status;
}

}  // namespace

void ClearUrlCache(UrlCache& cache)
{
    std::unique_ptr<std::byte[]> buffer;
    UrlCache::Enumeration enumeration = nullptr;
    std::uint32_t wantedSize = 4096;
    // Starting as if a call had asked for a buffer makes the first pass
    // allocate it and open the enumeration.
    std::uint32_t status = ErrorInsufficientBuffer;

    for (;;) {
        if (status == ErrorInsufficientBuffer) {
            buffer = std::make_unique<std::byte[]>(wantedSize);
            std::memcpy(buffer.get(), &wantedSize, sizeof wantedSize);
            std::uint32_t bufferSize = wantedSize;
            if (!enumeration) {
                enumeration = cache.FindFirst(buffer.get(), bufferSize, status);
                if (enumeration)
                    status = ErrorSuccess;
            } else {
                status = cache.FindNext(enumeration, buffer.get(), bufferSize);
            }
            status = AfterFailedFind(status, bufferSize, wantedSize);
        } else if (status == ErrorSuccess) {
            const UrlCacheEntry entry = cache.ReadEntry(buffer.get());
            if (!(entry.entryType & CookieCacheEntry))
                cache.Delete(entry.sourceUrl);
            std::uint32_t bufferSize = wantedSize;
            status = cache.FindNext(enumeration, buffer.get(), bufferSize);
            status = AfterFailedFind(status, bufferSize, wantedSize);
        } else {
            buffer.reset();
            if (enumeration)
                cache.Close(enumeration);
            return;
        }
    }
}

}  // namespace platform
