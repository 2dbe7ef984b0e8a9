#include "platform/UrlCacheWalk.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

using namespace platform;

namespace {

struct FakeEntry {
    std::u16string url;
    std::uint32_t type = 0;
    std::uint32_t size = 200;  // bytes the entry needs in a buffer
    bool deletable = true;
};

// A URL cache over a list of entries, with the WinINet calling pattern. The
// entry is written into the caller's buffer as: size field, type, then the
// address with its terminating zero.
class FakeUrlCache : public UrlCache {
public:
    explicit FakeUrlCache(std::vector<FakeEntry> entries) : m_entries(std::move(entries)) {}

    // Makes the find call that would return entry `index` fail with `status`.
    void FailAt(std::size_t index, std::uint32_t status) { m_failure = {index, status}; }

    Enumeration FindFirst(std::byte* buffer, std::uint32_t& bufferSize, std::uint32_t& status) override
    {
        ++findFirstCalls;
        status = Fetch(buffer, bufferSize);
        if (status != ErrorSuccess)
            return nullptr;
        open = true;
        return this;
    }

    std::uint32_t FindNext(Enumeration enumeration, std::byte* buffer, std::uint32_t& bufferSize) override
    {
        EXPECT_EQ(enumeration, this);
        return Fetch(buffer, bufferSize);
    }

    bool Delete(std::u16string_view sourceUrl) override
    {
        deleteCalls.emplace_back(sourceUrl);
        for (const FakeEntry& entry : m_entries) {
            if (entry.url == sourceUrl)
                return entry.deletable;
        }
        return false;
    }

    void Close(Enumeration enumeration) override
    {
        EXPECT_EQ(enumeration, this);
        ++closeCalls;
        open = false;
    }

    UrlCacheEntry ReadEntry(const std::byte* buffer) const override
    {
        std::uint32_t type;
        std::memcpy(&type, buffer + 4, sizeof type);
        return {reinterpret_cast<const char16_t*>(buffer + 8), type};
    }

    int findFirstCalls = 0;
    int closeCalls = 0;
    bool open = false;
    std::vector<std::uint32_t> bufferSizesOffered;
    // The buffer's first field at each find call.
    std::vector<std::uint32_t> sizeFields;
    std::vector<std::u16string> deleteCalls;

private:
    std::uint32_t Fetch(std::byte* buffer, std::uint32_t& bufferSize)
    {
        std::uint32_t sizeField;
        std::memcpy(&sizeField, buffer, sizeof sizeField);
        sizeFields.push_back(sizeField);
        bufferSizesOffered.push_back(bufferSize);
        if (m_failure && m_failure->first == m_next)
            return m_failure->second;
        if (m_next == m_entries.size())
            return ErrorNoMoreItems;
        const FakeEntry& entry = m_entries[m_next];
        if (bufferSize < entry.size) {
            bufferSize = entry.size;
            return ErrorInsufficientBuffer;
        }
        std::memset(buffer, 0, bufferSize);
        const std::uint32_t headerSize = 8;  // what the system writes back into the size field
        std::memcpy(buffer, &headerSize, sizeof headerSize);
        std::memcpy(buffer + 4, &entry.type, sizeof entry.type);
        std::memcpy(buffer + 8, entry.url.c_str(), (entry.url.size() + 1) * sizeof(char16_t));
        ++m_next;
        return ErrorSuccess;
    }

    std::vector<FakeEntry> m_entries;
    std::size_t m_next = 0;
    std::optional<std::pair<std::size_t, std::uint32_t>> m_failure;
};

TEST(UrlCacheWalk, DeletesEveryEntryButCookiesAndSkipsFailedDeletions)
{
    FakeUrlCache cache({
        {.url = u"http://a/page.html"},
        {.url = u"Cookie:user@a/", .type = CookieCacheEntry | 0x1},
        {.url = u"http://a/locked.js", .deletable = false},
        {.url = u"http://b/img.png", .type = 0x1},
    });
    ClearUrlCache(cache);
    EXPECT_EQ(cache.deleteCalls, (std::vector<std::u16string>{u"http://a/page.html", u"http://a/locked.js", u"http://b/img.png"}));
    EXPECT_EQ(cache.findFirstCalls, 1);
    EXPECT_EQ(cache.closeCalls, 1);
    EXPECT_EQ(cache.bufferSizesOffered, (std::vector<std::uint32_t>(5, 4096)));
}

TEST(UrlCacheWalk, LargeEntryIsFetchedAfterOneRegrowthToTheAskedSizeAndBufferNeverShrinks)
{
    // The large entry comes first (the open call is retried) and in the middle (a next call is).
    FakeUrlCache cache({
        {.url = u"http://a/first", .size = 5000},
        {.url = u"http://a/small"},
        {.url = u"http://a/huge", .size = 9000},
        {.url = u"http://a/last"},
    });
    ClearUrlCache(cache);
    EXPECT_EQ(cache.deleteCalls,
        (std::vector<std::u16string>{u"http://a/first", u"http://a/small", u"http://a/huge", u"http://a/last"}));
    EXPECT_EQ(cache.findFirstCalls, 2);
    EXPECT_EQ(cache.bufferSizesOffered, (std::vector<std::uint32_t>{4096, 5000, 5000, 5000, 9000, 9000, 9000}));
    // A new buffer carries its size in its first field; a reused one keeps what the entry left there.
    EXPECT_EQ(cache.sizeFields, (std::vector<std::uint32_t>{4096, 5000, 8, 8, 9000, 8, 8}));
    EXPECT_EQ(cache.closeCalls, 1);
}

TEST(UrlCacheWalk, EmptyCacheEndsAtTheFirstCallWithNothingToClose)
{
    FakeUrlCache cache({});
    ClearUrlCache(cache);
    EXPECT_EQ(cache.bufferSizesOffered.size(), 1u);
    EXPECT_TRUE(cache.deleteCalls.empty());
    EXPECT_EQ(cache.closeCalls, 0);
}

TEST(UrlCacheWalk, OtherErrorsEndTheWalkQuietlyWithTheEnumerationClosed)
{
    const std::uint32_t errors[] = {5 /* access denied */, 1168 /* not found */};
    for (const std::uint32_t error : errors) {
        FakeUrlCache cache({{.url = u"http://a/1"}, {.url = u"http://a/2"}, {.url = u"http://a/3"}});
        cache.FailAt(2, error);
        ClearUrlCache(cache);
        EXPECT_EQ(cache.deleteCalls, (std::vector<std::u16string>{u"http://a/1", u"http://a/2"})) << error;
        EXPECT_FALSE(cache.open) << error;
    }
    FakeUrlCache failsToOpen({{.url = u"http://a/1"}});
    failsToOpen.FailAt(0, 5);
    ClearUrlCache(failsToOpen);
    EXPECT_TRUE(failsToOpen.deleteCalls.empty());
    EXPECT_EQ(failsToOpen.closeCalls, 0);
}

// A cache that asks again for the size it was given would be asked forever.
class RepeatingSizeCache : public FakeUrlCache {
public:
    RepeatingSizeCache() : FakeUrlCache({}) {}
    Enumeration FindFirst(std::byte*, std::uint32_t& bufferSize, std::uint32_t& status) override
    {
        ++findFirstCalls;
        status = ErrorInsufficientBuffer;
        return nullptr;  // bufferSize left as it was
    }
};

TEST(UrlCacheWalk, InsufficientBufferWithoutALargerSizeEndsTheWalk)
{
    RepeatingSizeCache cache;
    ClearUrlCache(cache);
    EXPECT_EQ(cache.findFirstCalls, 1);
}

}  // namespace
