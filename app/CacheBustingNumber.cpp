/*
 * Keeps one generator per process behind a function-local static; CacheBustingNumber draws from it
 * and SeedCacheBustingNumber restarts it from the clock.
 */
#include "app/CacheBustingNumber.h"

#include <ctime>

int CacheBustingSequence::Next()
{
    m_state = m_state * 22695477u + 1u;
    // The mask keeps 15 bits, so every result lies between 0 and 32767.
    return static_cast<int>((m_state >> 16) & 32767u);
}

void CacheBustingSequence::Seed(std::uint32_t seed)
{
    m_state = seed;
    Next();
}

namespace {
CacheBustingSequence& ProcessSequence()
{
    static CacheBustingSequence sequence;
    return sequence;
}
}

int CacheBustingNumber()
{
    return ProcessSequence().Next();
}

void SeedCacheBustingNumber()
{
    ProcessSequence().Seed(static_cast<std::uint32_t>(std::time(nullptr)));
}
