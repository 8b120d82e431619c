/*
 * Reads the seed chosen through the environment. soakSeed and fixChosenTestSeed both go through
 * chosenTestSeed, so each test that asks fails on a malformed value.
 */
#include "support/test_seed.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>

#include "core/basics/random.h"

std::optional<std::uint64_t> chosenTestSeed() {
    const char* text = std::getenv("YUNFENG_TEST_SEED");
    if (!text || !*text) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const unsigned long long seed = std::strtoull(text, &end, 10);
    // strtoull would skip a leading space and accept a sign, wrapping "-1" to the largest value,
    // so these first characters are refused.
    if (*end != '\0' || errno != 0 || *text == '-' || *text == '+' || *text == ' ') {
        ADD_FAILURE() << "YUNFENG_TEST_SEED is not a decimal number: \"" << text << "\"";
        return std::nullopt;
    }
    return seed;
}

std::uint64_t soakSeed(std::uint64_t fixed) {
    return chosenTestSeed().value_or(fixed);
}

void fixChosenTestSeed() {
    if (const auto seed = chosenTestSeed()) fixRandomSeed(*seed);
}
