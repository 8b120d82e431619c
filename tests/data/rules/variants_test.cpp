// The per-game variants and the attribute names drawn and written at start-up.
#include <gtest/gtest.h>

#include <set>

#include "core/basics/random.h"
#include "core/state/game_state.h"
#include "rule_tables_fixture.h"

namespace {

using VariantsTest = GameTest;

TEST_F(VariantsTest, AttributeNamesNameTheExchangeKindsInOrder) {
    rollGameVariants();
    const char* expected[] = {"先天体格", "先天灵性", "先天悟性", "先天身法", "经验值"};
    for (std::int32_t i = 1; i <= 5; ++i)
        EXPECT_EQ(game.attributeNames[i], expected[i - 1]);
}

// Over many fixed seeds every drawn entry stays in its range, every value of each
// range turns up, and the entries 4 to 10 are never drawn.
TEST_F(VariantsTest, EachVariantIsDrawnOverItsWholeRangeAndNoFurther) {
    struct Range {
        std::int32_t variant, last;
    };
    const Range ranges[] = {{1, 4}, {2, 8}, {3, 3}};
    std::set<std::int32_t> seen[4];
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        game.gameVariants.clear();
        fixRandomSeed(seed);
        rollGameVariants();
        for (const Range& r : ranges) {
            const std::int32_t value = game.gameVariants[r.variant];
            EXPECT_GE(value, 1) << "variant " << r.variant << ", seed " << seed;
            EXPECT_LE(value, r.last) << "variant " << r.variant << ", seed " << seed;
            seen[r.variant].insert(value);
        }
        for (std::int32_t i = 4; i <= 10; ++i)
            EXPECT_EQ(game.gameVariants[i], 0);
    }
    for (const Range& r : ranges)
        EXPECT_EQ(seen[r.variant].size(), static_cast<std::size_t>(r.last)) << r.variant;
}

TEST_F(VariantsTest, AVariantAlreadySetIsNotDrawnAgain) {
    game.gameVariants[2] = 7;
    rollGameVariants();
    EXPECT_EQ(game.gameVariants[2], 7);
    EXPECT_GE(game.gameVariants[1], 1);
    EXPECT_GE(game.gameVariants[3], 1);
}

TEST_F(VariantsTest, TheSameSeedDrawsTheSameVariants) {
    fixRandomSeed(99);
    rollGameVariants();
    const auto first = game.gameVariants;
    game.gameVariants.clear();
    fixRandomSeed(99);
    rollGameVariants();
    EXPECT_EQ(game.gameVariants, first);
}

} // namespace
