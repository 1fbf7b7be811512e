// A 32-bit permuted congruential generator (PCG-XSH-RR): small, fast and well distributed.
#include "platform/Random.h"

#include <ctime>

namespace {

uint64_t State = 0x853c49e6748fea9bULL;
constexpr uint64_t Multiplier = 6364136223846793005ULL;
constexpr uint64_t Increment = 1442695040888963407ULL;

uint32_t NextValue() {
    uint64_t old = State;
    State = old * Multiplier + Increment;
    uint32_t xorshifted = uint32_t(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = uint32_t(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

} // namespace

void RandSeed(uint32_t seed) {
    State = 0;
    NextValue();
    State += seed;
    NextValue();
}

void Randomize() { RandSeed(uint32_t(std::time(nullptr))); }

int32_t random(int32_t n) {
    if (n <= 0) return 0;
    // The generator's next non-negative value is 31 bits wide.
    int32_t value = int32_t(NextValue() >> 1);
    return value % n;
}
