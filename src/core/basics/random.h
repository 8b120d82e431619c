// The game's one random generator. random(a, b) includes both ends; a bound below 0
// counts as 0 and reversed bounds are exchanged.
// The game reseeds from the system's entropy at its seeding points; a test fixes
// the seed, which also turns reseeding off so the run repeats.
#pragma once
#include <cstdint>

std::int32_t random(std::int32_t a, std::int32_t b);
void reseedRandom();
void fixRandomSeed(std::uint64_t seed);
void unfixRandomSeed();
