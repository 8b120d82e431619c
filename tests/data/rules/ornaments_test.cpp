// The ornaments.
#include <gtest/gtest.h>

#include "core/state/game_state.h"
#include "rule_tables_fixture.h"

namespace {

using OrnamentTableTest = RuleTablesTest;

// Rows 1 to 32 are named and numbered, each with a description and no float. Sums of price,
// regeneration, the range and area bonuses, and element numbers pin the whole table, and rows 33
// to 100 must equal a default record.
TEST_F(OrnamentTableTest, Fingerprint) {
    EXPECT_EQ(namedRows(game.ornaments), rowsIn({{1, 32}}));
    std::int32_t price = 0, hpRegen = 0, mpRegen = 0, move = 0, spellRange = 0, spellArea = 0,
                 attackRange = 0, elements = 0;
    for (std::int32_t i = 1; i <= 32; ++i) {
        const OrnamentRecord& o = game.ornaments[i];
        EXPECT_EQ(o.number, i);
        EXPECT_FALSE(o.description.empty()) << i;
        EXPECT_EQ(o.grantsFloat, 0) << i;
        // Element 0 is allowed alongside 1 to 5. The element numbers over the 32 rows total 38.
        EXPECT_GE(o.element, 0) << i;
        EXPECT_LE(o.element, 5) << i;
        price += o.price;
        hpRegen += o.hpRegen;
        mpRegen += o.mpRegen;
        move += o.moveRangeBonus;
        spellRange += o.spellRangeBonus;
        spellArea += o.spellAreaBonus;
        attackRange += o.attackRangeBonus;
        elements += o.element;
    }
    EXPECT_EQ(price, 1279800);
    EXPECT_EQ(hpRegen, 760);
    EXPECT_EQ(mpRegen, 810);
    EXPECT_EQ(move, 4);
    EXPECT_EQ(spellRange, 5);
    EXPECT_EQ(spellArea, 1);
    EXPECT_EQ(attackRange, 7);
    EXPECT_EQ(elements, 38);
    // Only the ornaments that exist carry a number.
    for (std::int32_t i = 33; i <= 100; ++i)
        EXPECT_EQ(game.ornaments[i], OrnamentRecord{}) << i;
}

// Pins single rows that a sum could hide. Row 30 regenerates MP only, and row 26 widens range but
// not area. Rows 31 and 32 cost nothing, and rows 1 to 5 carry elements 1 to 5 in order.
TEST_F(OrnamentTableTest, TheRowsThatStandOut) {
    EXPECT_EQ(game.ornaments[30].hpRegen, 0); // its description speaks of 体力
    EXPECT_EQ(game.ornaments[30].mpRegen, 50);
    EXPECT_EQ(game.ornaments[32].spellAreaBonus, 1);
    EXPECT_EQ(game.ornaments[26].spellRangeBonus, 1);
    EXPECT_EQ(game.ornaments[26].spellAreaBonus, 0);
    EXPECT_EQ(game.ornaments[16].moveRangeBonus, 1);
    EXPECT_EQ(game.ornaments[31].price, 0);
    EXPECT_EQ(game.ornaments[32].price, 0);
    for (std::int32_t e = 1; e <= 5; ++e)
        EXPECT_EQ(game.ornaments[e].element, e);
}

} // namespace
