// The party's average level and its item stock.
#include <gtest/gtest.h>

#include "battle/units/party.h"
#include "core/state/game_state.h"
#include "support/game_fixture.h"

namespace {

using PartyTest = GameTest;

CharacterRecord atLevel(std::int32_t level) {
    CharacterRecord c;
    c.name = "某人";
    c.level = level;
    return c;
}

TEST_F(PartyTest, TheWarriorsAverageCountsEverySlotOverThoseStanding) {
    struct Case {
        std::vector<std::int32_t> levels; // 0: a fallen warrior's blank slot
        std::int32_t alive;
        std::int32_t average;
    } cases[] = {
        {{10, 11, 13}, 3, 11},
        {{0, 11, 13}, 2, 12}, // a fallen first slot no longer hides the others
        {{10, 11, 0}, 2, 10},
        {{0, 0}, 0, 0}, // nobody standing: no division by zero
        {{}, 0, 0},
    };
    for (const Case& c : cases) {
        game.warriors.clear();
        for (const std::int32_t level : c.levels)
            game.warriors.append(level > 0 ? atLevel(level) : CharacterRecord{});
        game.warriorsAlive = c.alive;
        EXPECT_EQ(computeAverageLevel(1), c.average);
    }
}

TEST_F(PartyTest, ThePartysAverageIsOverEveryMember) {
    game.party.clear();
    EXPECT_EQ(computeAverageLevel(0), 0);
    for (const std::int32_t level : {1, 2, 2})
        game.party.append(atLevel(level));
    EXPECT_EQ(computeAverageLevel(0), 1);
}

TEST_F(PartyTest, AddOneItemRaisesTheStockByOne) {
    game.items[86].count = 0;
    addOneItem(86);
    addOneItem(86);
    EXPECT_EQ(game.items[86].count, 2);
}

} // namespace
