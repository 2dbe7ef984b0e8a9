/*
 * Adapts the WinINet URL-cache functions to the UrlCache interface. Each find call treats the
 * caller's byte buffer as an INTERNET_CACHE_ENTRY_INFOW. It passes the buffer size in, copies the
 * size WinINet reports back out, and turns a failure into GetLastError's code, which matches the
 * interface's status constants. ReadEntry then reads the source address and entry type from that
 * same buffer.
 */
#include "platform/SystemUrlCache.h"

#include <windows.h>
#include <wininet.h>

#include <string>

namespace platform {
namespace {

class WinInetUrlCache final : public UrlCache {
public:
    Enumeration FindFirst(std::byte* buffer, std::uint32_t& bufferSize, std::uint32_t& status) override
    {
        DWORD size = bufferSize;
        HANDLE enumeration = FindFirstUrlCacheEntryW(nullptr, Info(buffer), &size);
        // GetLastError is read straight after the failed call, before any other call can overwrite
        // it.
        status = enumeration ? ERROR_SUCCESS : GetLastError();
        bufferSize = size;
        return enumeration;
    }

    std::uint32_t FindNext(Enumeration enumeration, std::byte* buffer, std::uint32_t& bufferSize) override
    {
        DWORD size = bufferSize;
        const std::uint32_t status = FindNextUrlCacheEntryW(enumeration, Info(buffer), &size) ? ERROR_SUCCESS : GetLastError();
        bufferSize = size;
        return status;
    }

    bool Delete(std::u16string_view sourceUrl) override
    {
        const std::wstring address(sourceUrl.begin(), sourceUrl.end());
        return DeleteUrlCacheEntryW(address.c_str()) != FALSE;
    }

    void Close(Enumeration enumeration) override { FindCloseUrlCache(enumeration); }

    UrlCacheEntry ReadEntry(const std::byte* buffer) const override
    {
        const auto* info = reinterpret_cast<const INTERNET_CACHE_ENTRY_INFOW*>(buffer);
        // The address is viewed in place and not copied, so the returned view is only valid while
        // the buffer holds this entry.
        const auto* address = reinterpret_cast<const char16_t*>(info->lpszSourceUrlName);
        return {address ? std::u16string_view(address) : std::u16string_view(), info->CacheEntryType};
    }

private:
    static INTERNET_CACHE_ENTRY_INFOW* Info(std::byte* buffer)
    {
        return reinterpret_cast<INTERNET_CACHE_ENTRY_INFOW*>(buffer);
    }
};

}  // namespace

std::unique_ptr<UrlCache> OpenSystemUrlCache()
{
    return std::make_unique<WinInetUrlCache>();
}

}  // namespace platform
