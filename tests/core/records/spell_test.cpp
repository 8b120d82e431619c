// Spells: a unit's entry worked out for its level, starting levels and level rises.
#include <gtest/gtest.h>

#include "core/records/spell.h"
#include "support/game_fixture.h"

namespace {

// The wood healing spell: 50 HP and 30 more per level, its reach growing with level.
SpellRecord healingRow() {
    // Base values for level 1: heal 50 rising 30 per level, base range 1 plus the entry of
    // rangeByLevel for the level.
    SpellRecord row;
    row.name = "愈伤";
    row.number = 1;
    row.requiredLevel = 1;
    row.sound = "heal";
    row.target = SpellTarget::allies;
    row.mpCost = 10;
    row.heal = 50;
    row.healPerLevel = 30;
    row.range = 1;
    // One entry per level 1 to 5; each is added to the base range, so level 3 gets 1 + 1 = 2.
    row.rangeByLevel = {0, 1, 1, 2, 2};
    return row;
}

// Starts from a copy of the row, sets the level, then lets workOutSpell recompute the
// level-dependent fields from the row.
SpellRecord entryAt(const SpellRecord& row, std::int32_t level) {
    SpellRecord entry = row;
    entry.level = level;
    workOutSpell(entry, row);
    return entry;
}

// At level 3 the heal is 50 + 30 × 3 = 140: the per-level step is multiplied by the level itself,
// not by the level minus one.
TEST(SpellWorkOut, HealingSpellAtLevelThree) {
    const SpellRecord entry = entryAt(healingRow(), 3);
    // Matches 10 × (level + 1)², here 10 × 16 = 160.
    EXPECT_EQ(entry.experienceNeeded, 160);
    EXPECT_EQ(entry.heal, 140);
    EXPECT_EQ(entry.range, 2);
    // Every level-dependent value whose base is 0 in the row stays 0 at any level.
    for (std::int32_t v :
         {entry.area,         entry.power,          entry.accuracy,       entry.hpDrain,
          entry.mpRestore,    entry.mpDrain,        entry.martialRaise,   entry.magicRaise,
          entry.agilityRaise, entry.speedRaise,     entry.paralysisTurns, entry.sealTurns,
          entry.charmTurns,   entry.floatTurns,     entry.reviveTurns,    entry.poisonStrength,
          entry.curesPoison,  entry.curesParalysis, entry.curesCharm,     entry.curesSeal})
        EXPECT_EQ(v, 0);
    // What the row decides alone is carried over.
    EXPECT_EQ(entry.name, "愈伤");
    EXPECT_EQ(entry.sound, "heal");
    EXPECT_EQ(entry.mpCost, 10);
    EXPECT_EQ(entry.target, SpellTarget::allies);
    EXPECT_EQ(entry.level, 3);
}

// With base range 2 the reach is 2 plus {0,1,1,2,2}. The experience needed follows 10 × (level +
// 1)²: 40, 90, 160, 250, 360.
TEST(SpellWorkOut, ReachAndExperienceNeededByLevel) {
    SpellRecord row = healingRow();
    row.range = 2;
    const std::int32_t reach[] = {2, 3, 3, 4, 4};
    const std::int32_t need[] = {40, 90, 160, 250, 360};
    for (std::int32_t level = 1; level <= 5; ++level) {
        // Each level starts again from the row, not from the previous level's entry.
        const SpellRecord entry = entryAt(row, level);
        EXPECT_EQ(entry.range, reach[level - 1]) << level;
        EXPECT_EQ(entry.experienceNeeded, need[level - 1]) << level;
    }
}

// Every value that grows with level draws on its own base, step and list.
TEST(SpellWorkOut, EachValueGrowsFromItsOwnBaseStepAndList) {
    // clang-format off
    const SpellRecord row{
        .area = 1, .areaByLevel = {0, 10, 0, 0, 0},
        .range = 2, .rangeByLevel = {0, 20, 0, 0, 0},
        .power = 3, .powerPerLevel = 4, .accuracy = 5, .accuracyPerLevel = 6,
        .powerByLevel = {0, 30, 0, 0, 0},
        .paralysisTurns = 7, .paralysisByLevel = {0, 40, 0, 0, 0},
        .poisonStrength = 8, .poisonPerLevel = 9, .poisonTurns = 11,
        .charmTurns = 12, .charmByLevel = {0, 50, 0, 0, 0},
        .sealTurns = 13, .sealByLevel = {0, 60, 0, 0, 0},
        .heal = 14, .healPerLevel = 15, .healByLevel = {0, 70, 0, 0, 0},
        .mpRestore = 16, .mpRestorePerLevel = 17,
        .hpDrain = 18, .hpDrainPerLevel = 19,
        .mpDrain = 21, .mpDrainPerLevel = 22,
        .martialRaise = 23, .martialRaisePerLevel = 24,
        .magicRaise = 25, .magicRaisePerLevel = 26,
        .agilityRaise = 27, .agilityRaisePerLevel = 28,
        .speedRaise = 29, .speedRaisePerLevel = 31,
        .floatTurns = 32, .floatByLevel = {0, 80, 0, 0, 0},
        .reviveTurns = 33, .reviveByLevel = {0, 90, 0, 0, 0},
    };
    // clang-format on

    const SpellRecord e = entryAt(row, 2);
    // At level 2 each value is its base, plus its step × 2 where it has one, plus entry 2 of its
    // list where it has one; area is 1 + 10.
    EXPECT_EQ(e.area, 11);
    EXPECT_EQ(e.range, 22);
    // Power combines all three sources: base 3, step 4 × 2, and list entry 30.
    EXPECT_EQ(e.power, 3 + 8 + 30);
    EXPECT_EQ(e.accuracy, 5 + 12);
    EXPECT_EQ(e.paralysisTurns, 47);
    EXPECT_EQ(e.poisonStrength, 8 + 18);
    // poisonTurns has neither a step nor a list, so it stays at its base of 11.
    EXPECT_EQ(e.poisonTurns, 11);
    EXPECT_EQ(e.charmTurns, 62);
    EXPECT_EQ(e.sealTurns, 73);
    EXPECT_EQ(e.heal, 14 + 30 + 70);
    EXPECT_EQ(e.mpRestore, 16 + 34);
    EXPECT_EQ(e.hpDrain, 18 + 38);
    EXPECT_EQ(e.mpDrain, 21 + 44);
    EXPECT_EQ(e.martialRaise, 23 + 48);
    EXPECT_EQ(e.magicRaise, 25 + 52);
    EXPECT_EQ(e.agilityRaise, 27 + 56);
    EXPECT_EQ(e.speedRaise, 29 + 62);
    EXPECT_EQ(e.floatTurns, 112);
    EXPECT_EQ(e.reviveTurns, 123);

    // Working an entry out twice gives the same values: nothing is added on top.
    SpellRecord again = e;
    // workOutSpell computes from the row rather than adding to the entry's present values, so a
    // second run changes nothing.
    workOutSpell(again, row);
    EXPECT_EQ(again, e);
}

// A cure becomes 1 once the level reaches its from-level; a from-level of 0, as for poison here,
// never grants the cure.
TEST(SpellWorkOut, CuresStartAtTheirLevelAndNeverWithoutOne) {
    SpellRecord row;
    row.curesParalysisFromLevel = 3;
    row.curesSealFromLevel = 1;
    row.curesCharmFromLevel = 5;
    for (std::int32_t level = 1; level <= 5; ++level) {
        const SpellRecord e = entryAt(row, level);
        SCOPED_TRACE(level);
        EXPECT_EQ(e.curesPoison, 0);
        EXPECT_EQ(e.curesParalysis, level >= 3 ? 1 : 0);
        EXPECT_EQ(e.curesSeal, 1);
        EXPECT_EQ(e.curesCharm, level == 5 ? 1 : 0);
    }
}

// The table form of workOutSpell looks up the entry's row by its number before recomputing.
TEST(SpellWorkOut, DamagedEntriesAreBroughtBackOrLeftAlone) {
    SpellTable table;
    table[1] = healingRow();

    // table[1] is indexed from 1, like every table.
    SpellRecord tooLow = table[1];
    tooLow.level = 0;
    // Level 0 is raised to 1 and the entry recomputed: heal 50 + 30 = 80.
    workOutSpell(tooLow, table);
    EXPECT_EQ(tooLow.level, 1);
    EXPECT_EQ(tooLow.heal, 80);

    SpellRecord tooHigh = table[1];
    tooHigh.level = 9;
    // Level 9 is cut to 5, giving the top level's need of 360.
    workOutSpell(tooHigh, table);
    EXPECT_EQ(tooHigh.level, 5);
    EXPECT_EQ(tooHigh.experienceNeeded, 360);

    SpellRecord unknown = table[1];
    // With number 401 the entry is left exactly as it was, level and values included.
    unknown.number = 401;
    unknown.level = 2;
    const SpellRecord before = unknown;
    workOutSpell(unknown, table);
    EXPECT_EQ(unknown, before);
}

// The starting level depends on the row, the unit's level and the unit's kind. It stays between 1
// and 5, and a row with a talisman cost and a form stage starts at 1 at any unit level.
TEST(SpellStartingLevel, DependsOnTheUnitsLevelAndKind) {
    SpellRecord ordinary = healingRow(); // required level 1
    SpellRecord anyLevel = healingRow();
    anyLevel.requiredLevel = 0;
    SpellRecord skill = healingRow();
    skill.requiredLevel = 0;
    skill.talismanCost = 2;
    skill.requiredFormStage = 1;

    struct Case {
        const SpellRecord* row;
        std::int32_t unitLevel, kind, level;
    };
    // At unit level 20 an ordinary spell starts at 2 for kinds 1 and 2 and at 3 for kinds 3 and 4.
    // Higher unit levels reach the cap of 5 sooner for kind 3 (at 30) than for kind 1 (by 60).
    const Case cases[] = {
        {&ordinary, 20, 1, 2}, {&ordinary, 20, 2, 2}, {&ordinary, 20, 3, 3}, {&ordinary, 20, 4, 3},
        {&ordinary, 30, 1, 3}, {&ordinary, 30, 3, 5}, {&ordinary, 60, 1, 5}, {&ordinary, 40, 3, 5},
        {&ordinary, 1, 1, 1},  {&anyLevel, 5, 1, 1},  {&anyLevel, 10, 1, 2}, {&anyLevel, 6, 4, 2},
        {&skill, 40, 3, 1},    {&skill, 99, 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(startingSpellLevel(*c.row, c.unitLevel, c.kind), c.level)
            << "unit level " << c.unitLevel << " kind " << c.kind;
}

TEST(SpellLevelUp, RisesOneLevelPerCallAndStopsAtFive) {
    const SpellRecord row = healingRow();
    // Level 1 needs 40 experience to rise.
    SpellRecord e = entryAt(row, 1);

    e.experience = 39;
    // 39 is one short of 40, so the entry stays at level 1.
    EXPECT_FALSE(advanceSpellLevel(e, row));
    EXPECT_EQ(e.level, 1);

    e.experience = 200; // enough for two levels, but one call raises one
    // One call rises at most one level: 200 − 40 leaves 160, which is enough for a second rise.
    EXPECT_TRUE(advanceSpellLevel(e, row));
    EXPECT_EQ(e.level, 2);
    EXPECT_EQ(e.experience, 160);
    // The rise recomputes the entry, so the need becomes 90 and the heal 50 + 30 × 2 = 110.
    EXPECT_EQ(e.experienceNeeded, 90);
    EXPECT_EQ(e.heal, 110);
    EXPECT_TRUE(advanceSpellLevel(e, row));
    EXPECT_EQ(e.level, 3);
    // The second call spends 90 of 160, leaving 70.
    EXPECT_EQ(e.experience, 70);

    SpellRecord top = entryAt(row, 5);
    top.experience = 500;
    // At level 5 no rise happens; the experience is cleared to 0 and the need stays at the top
    // value.
    EXPECT_FALSE(advanceSpellLevel(top, row));
    EXPECT_EQ(top.level, 5);
    EXPECT_EQ(top.experience, 0);
    EXPECT_EQ(top.experienceNeeded, 360);
}

TEST(SpellRecordValue, TargetTextsAndBlankLists) {
    EXPECT_STREQ(spellTargetText(SpellTarget::self), "自身");
    EXPECT_STREQ(spellTargetText(SpellTarget::enemies), "敌人");
    EXPECT_STREQ(spellTargetText(SpellTarget::allies), "战友");
    // A value outside the named targets gives an empty text rather than failing.
    EXPECT_STREQ(spellTargetText(0), "");

    const SpellRecord blank;
    for (const List<std::int32_t>* list :
         {&blank.areaByLevel, &blank.rangeByLevel, &blank.powerByLevel, &blank.paralysisByLevel,
          &blank.charmByLevel, &blank.sealByLevel, &blank.healByLevel, &blank.floatByLevel,
          &blank.reviveByLevel}) {
        // Every by-level list of a blank spell has five zero entries, one per level.
        EXPECT_EQ(list->length(), 5);
        for (std::int32_t v : *list)
            EXPECT_EQ(v, 0);
    }
}

using SpellRecordFatalTest = GameTest;

// Runs under GameTest so the fatal error can be caught as FatalErrorThrown.
TEST_F(SpellRecordFatalTest, AShortByLevelListIsAnInternalError) {
    SpellRecord row = healingRow();
    // Level 4 reads entry 4 of a three-entry list, which is past the end and fatal.
    row.rangeByLevel = {0, 1, 1}; // a row must give all five levels
    SpellRecord e = row;
    e.level = 4;
    EXPECT_THROW(workOutSpell(e, row), FatalErrorThrown);
}

} // namespace
