// What holds for every spell row: the split between ordinary spells and form skills,
// the ranges the characters' skills keep to, who is targeted, and which rows drain,
// float, revive or need a deity.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/state/game_state.h"
#include "rule_tables_fixture.h"

namespace {

using SpellRulesTest = RuleTablesTest;

// A row counts as filled when it differs from a default SpellRecord in anything but its number.
// The number is zeroed on a copy because every row carries one, which would otherwise make each
// row look filled.
bool filled(std::int32_t i) {
    SpellRecord unnumbered = game.spells[i];
    unnumbered.number = 0;
    return !(unnumbered == SpellRecord{});
}

// Scans all 400 rows. Talisman cost is positive exactly when the row needs a form stage, and an HP
// floor appears only with a form stage. Fields the table rows leave unset, such as level,
// experience needed, MP restore and description, must stay at their defaults.
TEST_F(SpellRulesTest, TalismansAndHpFloorsBelongToFormSkillsOnly) {
    for (std::int32_t i = 1; i <= 400; ++i) {
        SCOPED_TRACE(i);
        const SpellRecord& s = game.spells[i];
        EXPECT_EQ(s.talismanCost > 0, s.requiredFormStage > 0);
        if (s.hpFloor > 0) {
            EXPECT_GT(s.requiredFormStage, 0);
        }
        EXPECT_TRUE(s.description.empty());
        // These two lists are compared whole against a freshly built List of length 5, so both
        // length and default entries are checked. The lists below are checked by length only.
        EXPECT_EQ(s.powerByLevel, List<std::int32_t>(5));
        EXPECT_EQ(s.healByLevel, List<std::int32_t>(5));
        EXPECT_EQ(s.mpRestore, 0);
        EXPECT_EQ(s.mpRestorePerLevel, 0);
        EXPECT_EQ(s.level, 0);
        EXPECT_EQ(s.experienceNeeded, 0);
        for (const List<std::int32_t>* list :
             {&s.areaByLevel, &s.rangeByLevel, &s.paralysisByLevel, &s.charmByLevel, &s.sealByLevel,
              &s.floatByLevel, &s.reviveByLevel})
            EXPECT_EQ(list->length(), 5);
        // No row sets a cure's flag itself: a unit's copy earns it at the cure's level.
        EXPECT_EQ(s.curesPoison + s.curesParalysis + s.curesCharm + s.curesSeal, 0);
    }
}

// The bounds the characters' own skills keep to, by kind.
TEST_F(SpellRulesTest, CharacterSkillsStayWithinTheirKindsBounds) {
    // Each bound gives one int field an inclusive range for form skills and another for ordinary
    // spells. A pair of 0, 0 means that kind must leave the field at zero: form skills have no
    // required level or MP cost, and ordinary spells have no talismans or HP floor.
    struct Bound {
        const char* what;
        std::int32_t SpellRecord::*field;
        std::int32_t formLow, formHigh, ordinaryLow, ordinaryHigh;
    };
    const Bound bounds[] = {
        {"required level", &SpellRecord::requiredLevel, 0, 0, 5, 38},
        {"MP cost", &SpellRecord::mpCost, 0, 0, 60, 400},
        {"talismans", &SpellRecord::talismanCost, 1, 5, 0, 0},
        {"HP floor", &SpellRecord::hpFloor, 0, 1000, 0, 0},
        {"range", &SpellRecord::range, 0, 6, 0, 5},
        {"area", &SpellRecord::area, 0, 3, 0, 5},
        {"power", &SpellRecord::power, 0, 200, 0, 300},
        {"power per level", &SpellRecord::powerPerLevel, 0, 120, 0, 100},
        {"accuracy", &SpellRecord::accuracy, 0, 150, 0, 180},
        {"accuracy per level", &SpellRecord::accuracyPerLevel, 0, 10, 0, 20},
    };
    // Only rows 101 to 316 are the characters' skills, and blank rows inside that block are
    // skipped.
    for (std::int32_t i = 101; i <= 316; ++i) {
        if (!filled(i)) continue;
        const SpellRecord& s = game.spells[i];
        const bool form = s.requiredFormStage > 0;
        for (const Bound& b : bounds) {
            // 无法无天 reaches every enemy within 20 cells.
            if (i == 301 && b.field == &SpellRecord::area) continue;
            const std::int32_t value = s.*b.field;
            EXPECT_GE(value, form ? b.formLow : b.ordinaryLow) << i << " " << b.what;
            EXPECT_LE(value, form ? b.formHigh : b.ordinaryHigh) << i << " " << b.what;
        }
        for (std::int32_t l = 1; l <= 5; ++l) {
            // The base range plus any level's bonus must stay within 6 for form skills and 5 for
            // ordinary spells. For example, a form skill with range 4 may add at most 2 at any
            // level.
            EXPECT_LE(s.range + s.rangeByLevel[l], form ? 6 : 5) << i;
            EXPECT_GE(s.rangeByLevel[l], 0) << i;
            EXPECT_GE(s.areaByLevel[l], 0) << i;
        }
    }
    EXPECT_EQ(game.spells[301].area, 20);
}

TEST_F(SpellRulesTest, TargetsOfTheCharacterSkills) {
    // Rows in neither set must target enemies, so a new self or ally skill has to be added to one
    // of these sets.
    const std::set<std::int32_t> self = {110, 296, 300, 305, 311, 202, 215, 233, 236, 251, 303};
    const std::set<std::int32_t> allies = {172, 185, 195, 220, 223, 238, 246};
    for (std::int32_t i = 101; i <= 316; ++i) {
        if (!filled(i)) continue;
        const std::int32_t expected = self.contains(i)     ? SpellTarget::self
                                      : allies.contains(i) ? SpellTarget::allies
                                                           : SpellTarget::enemies;
        EXPECT_EQ(game.spells[i].target, expected) << i;
    }
}

// An attack skill always does something to its target, and hits sometimes, except
// 血魔大法, whose accuracy of 0 never hits. Drains come alone, without power.
TEST_F(SpellRulesTest, AttackSkillsDoSomethingAndDrainsComeWithoutPower) {
    const std::set<std::int32_t> drains = {118, 147, 212, 218, 243, 257, 258, 260};
    std::set<std::int32_t> seenDrains;
    for (std::int32_t i = 101; i <= 316; ++i) {
        if (!filled(i)) continue;
        SCOPED_TRACE(i);
        const SpellRecord& s = game.spells[i];
        // A row drains if any of the four drain fields is positive. Drain rows must carry no
        // power, and the rows found must match the eight listed exactly.
        const bool drain = s.hpDrain + s.hpDrainPerLevel + s.mpDrain + s.mpDrainPerLevel > 0;
        if (drain) {
            seenDrains.insert(i);
            EXPECT_EQ(s.power + s.powerPerLevel, 0);
        }
        if (s.target != SpellTarget::enemies) continue;
        // Paralysis, charm and seal count by their base turns plus the level-5 entry, and poison
        // counts by strength plus its per-level gain.
        const bool state = s.paralysisTurns + s.paralysisByLevel[5] + s.charmTurns +
                               s.charmByLevel[5] + s.sealTurns + s.sealByLevel[5] +
                               s.poisonStrength + s.poisonPerLevel >
                           0;
        EXPECT_TRUE(s.power + s.powerPerLevel > 0 || state || drain);
        if (i != 243) {
            EXPECT_GT(s.accuracy + s.accuracyPerLevel, 0);
        }
        // A skill aimed at enemies never heals, whether at base or per level.
        EXPECT_EQ(s.heal + s.healPerLevel, 0);
    }
    EXPECT_EQ(seenDrains, drains);
}

TEST_F(SpellRulesTest, FloatReviveAndDeitiesAmongTheCharacterSkills) {
    std::set<std::int32_t> floats, deities;
    for (std::int32_t i = 101; i <= 316; ++i) {
        const SpellRecord& s = game.spells[i];
        // Float counts as the base turns plus the level-5 entry. Among the characters' skills only
        // four rows float, none revives, and only row 260 needs a deity, namely deity 6.
        if (s.floatTurns + s.floatByLevel[5] > 0) floats.insert(i);
        if (s.requiredDeity != 0) deities.insert(i);
        EXPECT_EQ(s.reviveTurns + s.reviveByLevel[5], 0) << i;
    }
    EXPECT_EQ(floats, (std::set<std::int32_t>{202, 215, 236, 251}));
    EXPECT_EQ(deities, std::set<std::int32_t>{260});
    EXPECT_EQ(game.spells[260].requiredDeity, 6);
    std::set<std::int32_t> deityRows;
    // Among rows 1 to 100, exactly six need a deity.
    for (std::int32_t i = 1; i <= 100; ++i)
        if (game.spells[i].requiredDeity != 0) deityRows.insert(i);
    EXPECT_EQ(deityRows, (std::set<std::int32_t>{55, 59, 65, 70, 75, 80}));
}

// Every sound a spell plays is one of the sound files, and each of them is used.
TEST_F(SpellRulesTest, SpellSoundsAreTheSoundFilesOfSpells) {
    // The set serves both as the allowed sounds and as the sounds that must be used. A key added
    // here without a spell using it fails the final equality, and so does a spell with an unlisted
    // key.
    const std::set<std::string> keys = {
        "airstep",   "attack1",  "attack2",  "attack3",  "bomb1",    "bug2",     "cast1",
        "cast2",     "cast3",    "cock1",    "cock2",    "dart1",    "dart2",    "dart3",
        "dogshout",  "fire1",    "fire2",    "fire3",    "fly1",     "ice1",     "ice2",
        "light1",    "light2",   "light3",   "poison1",  "poison2",  "qmdj",     "recover1",
        "recover2",  "recover3", "recover4", "recover5", "recover6", "recover7", "recover8",
        "recvover7", "roar1",    "rock1",    "rock2",    "rock3",    "sword3",   "sword4",
        "sword6",    "thunder",  "thunder1", "thunder2", "thunder3", "water1",   "water2",
        "water3",    "whip",     "wind1",    "wind2",    "wind3"};
    std::set<std::string> used;
    for (std::int32_t i = 1; i <= 400; ++i) {
        // Blank rows are skipped, so their sound field is not checked.
        if (!filled(i)) continue;
        EXPECT_TRUE(keys.contains(game.spells[i].sound)) << i << " " << game.spells[i].sound;
        used.insert(game.spells[i].sound);
    }
    EXPECT_EQ(used, keys);
}

} // namespace
