// The terrain kinds every battlefield is made of.
#include <gtest/gtest.h>

#include <map>

#include "core/state/game_state.h"
#include "rule_tables_fixture.h"

namespace {

using TerrainTableTest = RuleTablesTest;

// Kinds 1 to 60 are named and kinds 61 to 80 equal a default cell. Tallies of blocking values,
// zones, elements, silent kinds, traps and timed passages pin the table. Per-cell content must be
// empty in every kind.
TEST_F(TerrainTableTest, Fingerprint) {
    EXPECT_EQ(namedRows(game.terrainKinds), rowsIn({{1, 60}}));
    std::map<std::int32_t, std::int32_t> byBlocking;
    std::int32_t zoneSum = 0, elementSum = 0, silent = 0, traps = 0, passages = 0;
    for (std::int32_t i = 1; i <= 60; ++i) {
        const MapCell& kind = game.terrainKinds[i];
        // Blocking takes only 0, 1 and 2: 38 kinds have 0, 11 have 1 and 11 have 2. Any other
        // value adds a key to the map and fails.
        ++byBlocking[kind.blocking];
        zoneSum += kind.zone;
        elementSum += kind.element;
        // A bool adds as 0 or 1, so these count the kinds with no sound key, the kinds that name a
        // trap and the kinds with a passage period.
        silent += kind.soundKey.empty();
        traps += kind.trap > 0;
        passages += kind.passagePeriod > 0;
        // Nothing a map gives single cells comes with a kind.
        EXPECT_EQ(kind.keyItem, 0) << i;
        EXPECT_EQ(kind.foundSilver + kind.foundPotential + kind.foundItem + kind.foundExperience, 0)
            << i;
        EXPECT_EQ(kind.enterableBeforeRound, 0) << i;
        EXPECT_TRUE(kind.description.empty()) << i;
        // Compared whole against freshly built lists, so these lists must have lengths 1 and 3
        // with default entries.
        EXPECT_EQ(kind.freedCharacters, List<std::int32_t>(1)) << i;
        EXPECT_EQ(kind.occupantSlots, List<std::int32_t>(3)) << i;
    }
    EXPECT_EQ(byBlocking, (std::map<std::int32_t, std::int32_t>{{0, 38}, {1, 11}, {2, 11}}));
    EXPECT_EQ(zoneSum, 67);
    EXPECT_EQ(elementSum, 30);
    EXPECT_EQ(silent, 2);
    EXPECT_EQ(traps, 15);
    EXPECT_EQ(passages, 5);
    for (std::int32_t i = 61; i <= 80; ++i)
        EXPECT_EQ(game.terrainKinds[i], MapCell{}) << i;
}

// Every trap a kind carries is a filled trap row.
TEST_F(TerrainTableTest, KindsNameFilledTraps) {
    for (std::int32_t i = 1; i <= 60; ++i) {
        const std::int32_t trap = game.terrainKinds[i].trap;
        if (trap == 0) continue;
        // The assert ends the test before an out-of-range trap number is used as an index. 80 is
        // the highest trap row this test reads.
        ASSERT_LE(trap, 80) << i;
        EXPECT_FALSE(game.traps[trap].name.empty()) << "kind " << i << " names trap " << trap;
    }
}

// Kinds 22 and 27 carry their message and operate sound in the table itself.
TEST_F(TerrainTableTest, MechanismsAndBoltsCarryTheirDefaultTexts) {
    EXPECT_EQ(game.terrainKinds[22].message,
              "扳动机关，只听得嘎吱吱一声响，好象有什么门被打开了！");
    EXPECT_EQ(game.terrainKinds[22].operateSound, "machinery");
    EXPECT_EQ(game.terrainKinds[27].message, "拉开门栓，打开了大门。");
    EXPECT_EQ(game.terrainKinds[27].operateSound, "door");
}

TEST_F(TerrainTableTest, TheRavineIsOneNameWithThreeBlockings) {
    // Three kinds share one name and differ only by blocking: 35 has 0, 36 has 1 and 37 has 2.
    for (std::int32_t i : {35, 36, 37}) {
        EXPECT_EQ(game.terrainKinds[i].name, "稀柿沟");
        EXPECT_EQ(game.terrainKinds[i].blocking, i - 35);
    }
}

// Bridges and doors open only in rounds their period divides.
TEST_F(TerrainTableTest, TimedPassagesOpenInTheirRounds) {
    struct Case {
        std::int32_t kind, round;
        bool open;
    };
    // Kind 33 is open in rounds 4 and 8 but shut in round 6, and kind 29 in round 3 but not round
    // 4, so each period divides its open rounds. Kind 1 is open in round 7.
    const Case cases[] = {{33, 4, true}, {33, 8, true},  {33, 6, false},
                          {29, 3, true}, {29, 4, false}, {32, 5, true},
                          {39, 9, true}, {42, 3, false}, {1, 7, true}};
    for (const Case& c : cases)
        EXPECT_EQ(passageOpen(game.terrainKinds[c.kind], c.round), c.open)
            << "kind " << c.kind << " in round " << c.round;
}

TEST_F(TerrainTableTest, GatesElementsAndSilentKinds) {
    EXPECT_EQ(game.terrainKinds[53].gateLocation, 10);
    EXPECT_EQ(game.terrainKinds[59].gateLocation, 9);
    // A zone may be negative: kind 50 has -2 within the zone sum of 67.
    EXPECT_EQ(game.terrainKinds[50].zone, -2);
    // Kinds 6 to 10 carry elements 1 to 5 in order, which alone gives 15 of the element sum of 30.
    for (std::int32_t e = 1; e <= 5; ++e)
        EXPECT_EQ(game.terrainKinds[5 + e].element, e);
    // The two silent kinds counted above are 57 and 58.
    EXPECT_TRUE(game.terrainKinds[57].soundKey.empty());
    EXPECT_TRUE(game.terrainKinds[58].soundKey.empty());
    EXPECT_EQ(game.terrainKinds[1].soundKey, "pd");
}

} // namespace
