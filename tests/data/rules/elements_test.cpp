// The five elements: their rows, the overcome cycle, titles and movement by level.
#include <gtest/gtest.h>

#include <set>

#include "core/state/game_state.h"
#include "rule_tables_fixture.h"

namespace {

using ElementTableTest = RuleTablesTest;

// Checks each of the five element rows for its number, name, spell count and list lengths. It then
// sums the four stat norms, aggression, attack and defence over all five, so a change to any
// single row shows in a total.
TEST_F(ElementTableTest, Fingerprint) {
    struct Expected {
        std::int32_t row;
        const char* name;
        std::int32_t spellCount;
    };
    const Expected expected[] = {
        {1, "木", 11}, {2, "火", 9}, {3, "土", 7}, {4, "金", 8}, {5, "水", 10}};
    // normSum takes four norms from each element, twenty values in all, which must total 70.
    std::int32_t normSum = 0, aggressionSum = 0, attackSum = 0, defenceSum = 0;
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.row);
        const ElementRecord& element = game.elements[e.row];
        EXPECT_EQ(element.number, e.row);
        EXPECT_EQ(element.name, e.name);
        EXPECT_EQ(element.spells.length(), e.spellCount);
        EXPECT_EQ(element.titles.length(), 4);
        EXPECT_EQ(element.moveRangeBonus.length(), 3);
        for (const std::string& title : element.titles)
            EXPECT_FALSE(title.empty());
        normSum += element.constitutionNorm + element.spiritNorm + element.insightNorm +
                   element.deftnessNorm;
        aggressionSum += element.aggressionBonus;
        attackSum += element.attackPercent;
        defenceSum += element.defencePercent;
    }
    EXPECT_EQ(normSum, 70);
    EXPECT_EQ(aggressionSum, 130);
    EXPECT_EQ(attackSum, 500);
    EXPECT_EQ(defenceSum, 375);
}

// 木 → 土 → 水 → 火 → 金 → 木: each element is overcome by exactly one other.
TEST_F(ElementTableTest, TheOvercomeLinksFormOneCycle) {
    // Follows the overcomes link five times from element 1. The walk ends back at 1 with five
    // distinct targets only if the links form one cycle. A shorter loop or a repeated target
    // leaves fewer than five in the set or ends elsewhere.
    std::set<std::int32_t> overcome;
    std::int32_t e = 1;
    for (int step = 0; step < 5; ++step) {
        overcome.insert(game.elements[e].overcomes);
        e = game.elements[e].overcomes;
    }
    EXPECT_EQ(e, 1);
    EXPECT_EQ(overcome.size(), 5u);
    // Pins two links by number, 4 to 1 and 1 to 3, so that a cycle running in another order still
    // fails.
    EXPECT_EQ(game.elements[4].overcomes, 1);
    EXPECT_EQ(game.elements[1].overcomes, 3);
}

// titleAtLevel picks one of the four titles by level band, and moveRangeAtLevel adds a bonus to a
// base range. Element 4 adds 0 at level 14, 1 at 15 and 2 at 30, while element 5 adds only 1 at 30
// and 2 at 45, so the band edges differ by element.
TEST_F(ElementTableTest, TitlesAndMovementFollowTheLevelBands) {
    EXPECT_EQ(titleAtLevel(game.elements[4], 45), "金天愿圣大帝");
    EXPECT_EQ(titleAtLevel(game.elements[4], 14), "金灵童");
    EXPECT_EQ(titleAtLevel(game.elements[1], 15), "木星司");
    struct Move {
        std::int32_t element, level, added;
    };
    const Move moves[] = {{4, 14, 0}, {4, 15, 1}, {4, 30, 2}, {5, 30, 1}, {5, 45, 2}, {2, 59, 1}};
    // 3 is the base range passed in, and the result must be that base plus the case's added bonus.
    for (const Move& m : moves)
        EXPECT_EQ(moveRangeAtLevel(game.elements[m.element], 3, m.level), 3 + m.added)
            << "element " << m.element << " at level " << m.level;
}

// An element learns only spells of its own block of rows (wood also 28), none of them a
// form skill, each at most once.
TEST_F(ElementTableTest, ElementSpellsAreFilledOrdinarySpellRows) {
    for (std::int32_t e = 1; e <= 5; ++e) {
        std::set<std::int32_t> seen;
        for (std::int32_t n : game.elements[e].spells) {
            SCOPED_TRACE(n);
            ASSERT_GE(n, 1);
            ASSERT_LE(n, 50);
            EXPECT_FALSE(game.spells[n].name.empty());
            EXPECT_EQ(game.spells[n].requiredFormStage, 0);
            EXPECT_GE(game.spells[n].requiredLevel, 1);
            // (n - 1) / 10 + 1 maps rows 1 to 10 to element 1, rows 11 to 20 to element 2, and so
            // on. Row 28 would map to element 3, so it is special-cased to belong to element 1
            // only.
            EXPECT_TRUE(n == 28 ? e == 1 : (n - 1) / 10 + 1 == e);
            // insert returns false in .second on a repeat, which catches a spell listed twice for
            // one element.
            EXPECT_TRUE(seen.insert(n).second);
        }
    }
}

} // namespace
