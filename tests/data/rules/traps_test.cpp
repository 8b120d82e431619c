// The traps and mechanisms.
#include <gtest/gtest.h>

#include "core/state/game_state.h"
#include "rule_tables_fixture.h"

namespace {

using TrapTableTest = RuleTablesTest;

// Fingerprint checks the loaded trap table as a whole: which rows carry a name, the sums of its
// numeric columns and the sets of rows with each flag. A change to any one value in a filled row
// then shows up as a wrong sum or a wrong set.
TEST_F(TrapTableTest, Fingerprint) {
    // Two runs of named rows with row 42 left out between them: 41 rows from 1 to 41 and 18 from
    // 43 to 60 give the 59 checked below.
    const std::set<std::int32_t> filled = rowsIn({{1, 41}, {43, 60}});
    EXPECT_EQ(namedRows(game.traps), filled);
    EXPECT_EQ(filled.size(), 59u);
    std::int32_t hp = 0, mp = 0, chance = 0, radius = 0, paralysis = 0, seal = 0, charm = 0,
                 poison = 0, poisonTurns = 0;
    std::set<std::int32_t> pulls, blows, zoneReach, random;
    for (std::int32_t i : filled) {
        const TrapRecord& t = game.traps[i];
        hp += t.hpDamage;
        mp += t.mpDamage;
        chance += t.chance;
        radius += t.radius;
        paralysis += t.paralysisTurns;
        seal += t.sealTurns;
        charm += t.charmTurns;
        poison += t.poisonStrength;
        poisonTurns += t.poisonTurns;
        if (t.pull) pulls.insert(i);
        if (t.blow) blows.insert(i);
        if (t.zoneReach) zoneReach.insert(i);
        // A row counts as random when the entry at index 1 of its random-effect list is at least
        // 1; only row 56 does.
        if (t.randomEffects[1] >= 1) random.insert(i);
        EXPECT_FALSE(t.message.empty()) << i;
        EXPECT_FALSE(t.sound.empty()) << i;
        EXPECT_EQ(t.period, 0) << i;
        // A pull or blow trap never has a chance of 100, so its move can fail.
        if (t.pull || t.blow) {
            EXPECT_NE(t.chance, 100) << i;
        }
    }
    EXPECT_EQ(hp, 5000);
    EXPECT_EQ(mp, 2340);
    EXPECT_EQ(chance, 4637);
    EXPECT_EQ(radius, 65);
    EXPECT_EQ(paralysis, 46);
    EXPECT_EQ(seal, 30);
    EXPECT_EQ(charm, 8);
    EXPECT_EQ(poison, 450);
    EXPECT_EQ(poisonTurns, 52);
    EXPECT_EQ(pulls, (std::set<std::int32_t>{1, 10, 16, 17, 30, 53}));
    EXPECT_EQ(blows, (std::set<std::int32_t>{11, 43, 44}));
    EXPECT_EQ(zoneReach, (std::set<std::int32_t>{12, 13, 14, 16}));
    EXPECT_EQ(random, std::set<std::int32_t>{56});
    // Row 42 and the slots after 60 stay as they were made.
    EXPECT_EQ(game.traps[42], TrapRecord{});
    // Slots 61 to 80 exist in the table but hold default records, like the gap at 42.
    for (std::int32_t i = 61; i <= 80; ++i)
        EXPECT_EQ(game.traps[i], TrapRecord{}) << i;
}

// The few rows whose fields are unusual, checked value by value rather than through the sums
// above.
TEST_F(TrapTableTest, TheRowsThatStandOut) {
    const TrapRecord& fan = game.traps[11];
    EXPECT_EQ(fan.blow, 1);
    EXPECT_EQ(fan.blowDirection, 1);
    EXPECT_EQ(fan.pullRadius, 5);
    EXPECT_EQ(fan.blowDistanceMax, 16);
    EXPECT_EQ(fan.paralysisTurns, 2);
    EXPECT_EQ(fan.chance, 35);

    // Row 56 has no fixed damage or status of its own: all six fixed effects sum to zero, and what
    // it does comes from its random-effect list at power 2.
    const TrapRecord& mist = game.traps[56];
    EXPECT_EQ(mist.randomEffects, (List<std::int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(mist.randomEffectPower, 2);
    EXPECT_EQ(mist.chance, 50);
    EXPECT_EQ(mist.hpDamage + mist.mpDamage + mist.poisonStrength + mist.paralysisTurns +
                  mist.sealTurns + mist.charmTurns,
              0);

    EXPECT_EQ(game.traps[2].chance, 100);
    EXPECT_EQ(game.traps[2].radius, 3);
    // Rows 43 and 44 are both blow traps, but each blows in a different direction.
    EXPECT_EQ(game.traps[43].blowDirection, 4);
    EXPECT_EQ(game.traps[44].blowDirection, 3);
    EXPECT_EQ(game.traps[16].zoneReach, 1);
}

} // namespace
