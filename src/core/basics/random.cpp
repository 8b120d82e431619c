#include "core/basics/random.h"

#include <random>
#include <utility>

namespace {
// Opening the system's entropy source costs far more than reading it (it probes the
// processor), and the game reseeds at every attack: it is opened once.
std::random_device& entropy() {
    static std::random_device source;
    return source;
}
std::mt19937_64& engine() {
    static std::mt19937_64 e{entropy()()};
    return e;
}
bool seedFixed = false;
} // namespace

std::int32_t random(std::int32_t a, std::int32_t b) {
    // A bound below 0 counts as 0, and reversed bounds are exchanged.
    if (a < 0) a = 0;
    if (b < 0) b = 0;
    if (b < a) std::swap(a, b);
    std::uniform_int_distribution<std::int32_t> d(a, b);
    return d(engine());
}

void reseedRandom() {
    if (seedFixed) return;
    std::random_device& rd = entropy();
    engine().seed((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
}

void fixRandomSeed(std::uint64_t seed) {
    seedFixed = true;
    engine().seed(seed);
}

void unfixRandomSeed() {
    seedFixed = false;
}
