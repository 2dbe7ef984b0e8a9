/*
 * Checks that seeding the sequence discards one draw, that later draws follow the stated formula,
 * and that values stay in 0..32767.
 */
#include "app/CacheBustingNumber.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Draws(CacheBustingSequence& sequence, int count)
{
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(sequence.Next());
    return values;
}

// Vectors worked out from state = state * 22695477 + 1 (mod 2^32), value = (state >> 16) & 32767.
struct SeedCase {
    std::uint32_t seed;
    std::vector<int> firstNumbersAfterSeeding;
};

TEST(CacheBustingSequence, SeedingDiscardsOneDrawThenFollowsTheFormula)
{
    // Seed 0 leads with 346 and then repeats seed 1's draws. The discarded step moves state 0 to
    // 1, and 1 * 22695477 + 1 = 22695478, which shifted right by 16 is 346.
    const SeedCase cases[] = {
        {1u, {130, 10982, 1090, 11656, 7117}},
        {0u, {346, 130, 10982}},
        {1734567890u, {23738, 9192, 22922}},
        {0xffffffffu, {561, 22046, 20874}},
    };
    for (const SeedCase& c : cases) {
        CacheBustingSequence sequence;
        sequence.Seed(c.seed);
        EXPECT_EQ(Draws(sequence, static_cast<int>(c.firstNumbersAfterSeeding.size())), c.firstNumbersAfterSeeding)
            << "seed " << c.seed;
    }
}

TEST(CacheBustingSequence, SameSeedGivesSameNumberAndValuesStayInRange)
{
    CacheBustingSequence first;
    CacheBustingSequence second;
    first.Seed(1765800000u);
    second.Seed(1765800000u);
    EXPECT_EQ(first.Next(), second.Next());
    // 100000 draws sample the range that the 32767 mask sets.
    for (int value : Draws(first, 100000)) {
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 32767);
    }
}

} // namespace
