// The game's one pseudo-random generator: seedable, so a seeded game replays the same.
#pragma once

#include <cstdint>

// Sets the generator's state; the same seed gives the same sequence.
void RandSeed(uint32_t seed);

// Seeds from the wall clock in whole seconds.
void Randomize();

// The next non-negative value modulo n, so 0 <= random(n) < n. random(n) for n <= 0 is 0 and
// draws no number.
int32_t random(int32_t n);
