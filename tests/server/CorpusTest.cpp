// Replays the committed fuzz corpus through the fuzz entry point.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

TEST(CorpusTest, EveryInputIsHandled) {
    // The corpus directory is a path fixed when the test is built.
    const std::filesystem::path directory = LUMIVAR_REQUEST_CORPUS;
    std::size_t inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        // SCOPED_TRACE names the input file in any failure raised while it runs. The entry point's
        // return value is ignored, so a pass means only that every input was processed without a
        // failure.
        SCOPED_TRACE(entry.path().filename().string());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        ++inputs;
    }
    // Without this, an empty or misconfigured directory would pass with nothing replayed.
    EXPECT_GT(inputs, 0u);
}

}  // namespace
