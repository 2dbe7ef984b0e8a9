#pragma once

#include <cstdint>

// The run-time library's linear congruential generator that supplies the
// "ver=" value of every publisher address. One sequence per process, used on
// the GUI thread only.
class CacheBustingSequence {
public:
    explicit CacheBustingSequence(std::uint32_t state = 1) : m_state(state) {}

    // state = state * 22695477 + 1 (mod 2^32); returns bits 16 to 30.
    int Next();
    // Sets the state to the seed and discards one draw.
    void Seed(std::uint32_t seed);

private:
    std::uint32_t m_state;
};

// The process's sequence.
int CacheBustingNumber();
// Seeds the process's sequence from the current calendar time in seconds.
void SeedCacheBustingNumber();
