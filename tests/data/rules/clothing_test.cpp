// The clothing classes and garments, and garments worn at a level.
#include <gtest/gtest.h>

#include "core/state/game_state.h"
#include "rule_tables_fixture.h"

namespace {

using ClothingTableTest = RuleTablesTest;

// Only rows 1 to 5, 11 to 15, 21 to 25 and 31 to 43 are named, 28 in all. Sums over them pin the
// table's contents, and every other row up to 100 must be blank apart from its number.
TEST_F(ClothingTableTest, Fingerprint) {
    const std::set<std::int32_t> filled = rowsIn({{1, 5}, {11, 15}, {21, 25}, {31, 43}});
    EXPECT_EQ(namedRows(game.clothing), filled);
    EXPECT_EQ(filled.size(), 28u);
    std::int32_t defence = 0, magic = 0, perLevel = 0, price = 0, protections = 0;
    std::set<std::int32_t> unpriced;
    for (std::int32_t i : filled) {
        const ClothingRecord& g = game.clothing[i];
        defence += g.defence;
        magic += g.magicDefence;
        perLevel += g.defencePerLevel;
        price += g.price;
        protections += g.poisonImmune + g.paralysisImmune + g.charmImmune + g.sealImmune;
        if (g.price == 0) unpriced.insert(i);
        // Every garment starts with level, experience and experience needed all summing to zero,
        // and with the default five-entry per-level defence list.
        EXPECT_EQ(g.level + g.experience + g.experienceNeeded, 0) << i;
        EXPECT_EQ(g.defenceByLevel, List<std::int32_t>(5)) << i;
    }
    EXPECT_EQ(defence, 1551);
    EXPECT_EQ(magic, 1403);
    EXPECT_EQ(perLevel, 820);
    EXPECT_EQ(price, 65200);
    EXPECT_EQ(protections, 18);
    // Of the 28 rows, 31 and 43 are the only ones priced at zero.
    EXPECT_EQ(unpriced, (std::set<std::int32_t>{31, 43}));
    for (std::int32_t i = 1; i <= 100; ++i) {
        EXPECT_EQ(game.clothing[i].number, i);
        if (filled.contains(i)) continue;
        // Comparing against a blank record that carries only the number makes any stray field in
        // an unfilled row fail.
        ClothingRecord blank;
        blank.number = i;
        EXPECT_EQ(game.clothing[i], blank) << i;
    }
}

// The grades 1-5, 11-15 and 21-25 are robes, armour and cassocks; every garment holds
// a copy of its class row, whose exchange item exists.
TEST_F(ClothingTableTest, GarmentsCarryTheirClassRows) {
    // For each of the three classes, the two percentages must add to exactly 200, and its exchange
    // item must have a name.
    for (std::int32_t c = 1; c <= 3; ++c) {
        const ClothingClassRecord& cls = game.clothingClasses[c];
        EXPECT_FALSE(cls.name.empty());
        EXPECT_EQ(cls.defencePercent + cls.magicDefencePercent, 200) << c;
        EXPECT_FALSE(game.items[exchangeItemNumber(cls.exchangeKind)].name.empty()) << c;
    }
    const std::pair<std::int32_t, std::int32_t> grades[] = {
        {1, ClothingClass::cloth}, {11, ClothingClass::leather}, {21, ClothingClass::silk}};
    // Each grade start covers five rows, for example 11 to 15 for leather.
    for (auto [first, cls] : grades)
        for (std::int32_t i = first; i < first + 5; ++i)
            EXPECT_EQ(game.clothing[i].clothingClass, game.clothingClasses[cls]) << i;
    // Rows 38 and 40 lie outside the graded runs but still carry class rows.
    EXPECT_EQ(game.clothing[38].clothingClass, game.clothingClasses[ClothingClass::cloth]);
    EXPECT_EQ(game.clothing[40].clothingClass, game.clothingClasses[ClothingClass::leather]);
    for (std::int32_t i : namedRows(game.clothing)) {
        bool isAClassRow = false;
        for (std::int32_t c = 1; c <= 3; ++c)
            isAClassRow = isAClassRow || game.clothing[i].clothingClass == game.clothingClasses[c];
        // Comparison is by value, so a garment counts only if its copy equals one of the three
        // class rows.
        EXPECT_TRUE(isAClassRow) << i;
    }
}

// Garment 1 rises from 10 defence and 5 magic defence at level 1 by 3 of each per level, so at
// level 5 it has 22 and 17.
TEST_F(ClothingTableTest, GarmentsWornAtALevel) {
    struct Worn {
        std::int32_t garment, level, defence, magicDefence;
    };
    const Worn worn[] = {
        {1, 1, 10, 5},  {1, 2, 13, 8},  {1, 3, 16, 11},  {1, 4, 19, 14},
        {1, 5, 22, 17}, {11, 1, 24, 2}, {31, 1, 17, 32}, {43, 1, 147, 338},
    };
    for (const Worn& w : worn) {
        const ClothingRecord g = clothingAtLevel(game.clothing[w.garment], w.level, 0);
        EXPECT_EQ(g.defence, w.defence) << w.garment << " at level " << w.level;
        EXPECT_EQ(g.magicDefence, w.magicDefence) << w.garment << " at level " << w.level;
    }
}

// Protections depend on level. Garment 31 resists charm at level 4 but not at 3, and garment 35
// resists poison from level 3 but seal only from level 4.
TEST_F(ClothingTableTest, ProtectionsByGarmentLevel) {
    struct Guard {
        std::int32_t garment, level;
        Affliction state;
        bool protects;
    };
    const Guard guards[] = {
        {41, 1, Affliction::charm, true},     {41, 1, Affliction::seal, true},
        {41, 5, Affliction::poison, false},   {41, 5, Affliction::paralysis, false},
        {40, 1, Affliction::paralysis, true}, {40, 5, Affliction::seal, false},
        {31, 3, Affliction::charm, false},    {31, 4, Affliction::charm, true},
        {35, 2, Affliction::poison, false},   {35, 3, Affliction::poison, true},
        {35, 3, Affliction::seal, false},     {35, 4, Affliction::seal, true},
        {43, 1, Affliction::poison, true},    {43, 1, Affliction::charm, true},
        {1, 5, Affliction::poison, false},
    };
    // Each garment is first raised to its level, then asked about one affliction.
    for (const Guard& g : guards)
        EXPECT_EQ(clothingProtects(clothingAtLevel(game.clothing[g.garment], g.level, 0), g.state),
                  g.protects)
            << "garment " << g.garment << " at level " << g.level;
}

} // namespace
