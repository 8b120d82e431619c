// The one generator: both ends included, bounds below 0 count as 0, reversed bounds
// are exchanged, and ordered bounds draw exactly as they always did.
#include <gtest/gtest.h>

#include <set>

#include "core/basics/random.h"
#include "support/game_fixture.h"

namespace {

using RandomTest = GameTest;

std::set<std::int32_t> drawn(std::int32_t a, std::int32_t b) {
    std::set<std::int32_t> seen;
    for (int i = 0; i < 400; ++i)
        seen.insert(random(a, b));
    return seen;
}

TEST_F(RandomTest, BoundsBelowZeroCountAsZeroAndReversedBoundsAreExchanged) {
    struct Case {
        std::int32_t a, b;
        std::set<std::int32_t> values;
    } cases[] = {
        {2, 5, {2, 3, 4, 5}}, {5, 2, {2, 3, 4, 5}}, {-5, -1, {0}}, {-3, 2, {0, 1, 2}},
        {2, -3, {0, 1, 2}},   {7, 7, {7}},          {0, 0, {0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drawn(c.a, c.b), c.values) << c.a << "," << c.b;
}

TEST_F(RandomTest, AFixedSeedRepeatsAndOrderedBoundsDrawAsBefore) {
    fixRandomSeed(7);
    std::vector<std::int32_t> first, second, reversed;
    for (int i = 0; i < 20; ++i)
        first.push_back(random(1, 100));
    fixRandomSeed(7);
    for (int i = 0; i < 20; ++i)
        second.push_back(random(1, 100));
    fixRandomSeed(7);
    for (int i = 0; i < 20; ++i)
        reversed.push_back(random(100, 1));
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, reversed);
    reseedRandom(); // a fixed seed turns reseeding off
    fixRandomSeed(7);
    EXPECT_EQ(random(1, 100), first[0]);
}

} // namespace
