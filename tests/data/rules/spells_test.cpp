// The spell table: which rows are filled, the kinds and costs of the characters'
// skills, the rows that repeat others, and spells worked out at their levels.
#include <gtest/gtest.h>

#include <functional>

#include "core/state/game_state.h"
#include "rule_tables_fixture.h"

namespace {

using SpellTableTest = RuleTablesTest;

// The inverse of the filled test in the rules tests: a row is blank when a copy with its number
// zeroed equals a default record.
bool blank(const SpellRecord& spell) {
    SpellRecord unnumbered = spell;
    unnumbered.number = 0;
    return unnumbered == SpellRecord{};
}

// Every one of the 400 rows, blank or not, carries its own number, which is why blank() zeroes the
// number before comparing.
TEST_F(SpellTableTest, EveryRowCarriesItsNumber) {
    for (std::int32_t i = 1; i <= 400; ++i)
        EXPECT_EQ(game.spells[i].number, i);
}

TEST_F(SpellTableTest, ElementAndDeityRowsFingerprint) {
    std::set<std::int32_t> filled;
    std::int32_t mpSum = 0, levelSum = 0, numberSum = 0;
    // Indexed by SpellTarget value. The asserts keep the target within 1 to 3 before it is used as
    // an index, and slot 0 stays unused.
    std::int32_t targets[4] = {};
    for (std::int32_t i = 1; i <= 100; ++i) {
        const SpellRecord& s = game.spells[i];
        if (blank(s)) continue;
        filled.insert(i);
        mpSum += s.mpCost;
        levelSum += s.requiredLevel;
        numberSum += i;
        ASSERT_GE(s.target, 1);
        ASSERT_LE(s.target, 3);
        ++targets[s.target];
    }
    // 19 + 8 + 8 + 19 + 20 = 74 filled rows, which leaves 20, 29, 30, 39, 40, 60 and 81 to 100
    // blank.
    EXPECT_EQ(filled, rowsIn({{1, 19}, {21, 28}, {31, 38}, {41, 59}, {61, 80}}));
    EXPECT_EQ(filled.size(), 74u);
    EXPECT_EQ(numberSum, 3022);
    EXPECT_EQ(mpSum, 17045);
    EXPECT_EQ(levelSum, 1287);
    // 5 + 47 + 22 = 74, so every filled row in 1 to 100 has one of the three targets.
    EXPECT_EQ(targets[SpellTarget::self], 5);
    EXPECT_EQ(targets[SpellTarget::enemies], 47);
    EXPECT_EQ(targets[SpellTarget::allies], 22);
}

// Rows 101 to 316 by kind: ordinary own spells (form stage 0) and the skills of form
// stages 1 to 3, counted, with the sums of their row numbers, talismans and HP floors.
TEST_F(SpellTableTest, CharacterSkillRowsFingerprint) {
    // The expected totals and the tallies share this shape, and the tallies are indexed by the
    // form stage itself.
    struct Kind {
        std::int32_t stage = 0, count = 0, numberSum = 0, talismans = 0, hpFloors = 0;
    };
    const Kind kinds[] = {
        {0, 52, 12378, 0, 0},
        {1, 42, 7622, 48, 1000},
        {2, 45, 8228, 136, 20600},
        {3, 10, 3018, 50, 9600},
    };
    // Each slot starts with only its stage set, so every counter begins at 0.
    Kind seen[4] = {{0}, {1}, {2}, {3}};
    for (std::int32_t i = 101; i <= 400; ++i) {
        const SpellRecord& s = game.spells[i];
        if (blank(s)) continue;
        // Any filled row above 316 stops the test, while blank rows up to 400 are allowed.
        ASSERT_LE(i, 316);
        ASSERT_GE(s.requiredFormStage, 0);
        ASSERT_LE(s.requiredFormStage, 3);
        Kind& k = seen[s.requiredFormStage];
        ++k.count;
        k.numberSum += i;
        k.talismans += s.talismanCost;
        k.hpFloors += s.hpFloor;
    }
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.stage);
        // The counts add to 52 + 42 + 45 + 10 = 149 filled skill rows.
        EXPECT_EQ(seen[k.stage].count, k.count);
        EXPECT_EQ(seen[k.stage].numberSum, k.numberSum);
        EXPECT_EQ(seen[k.stage].talismans, k.talismans);
        EXPECT_EQ(seen[k.stage].hpFloors, k.hpFloors);
    }
    // Rows 181 and 250 lie inside the skill block but are blank.
    EXPECT_TRUE(blank(game.spells[181]));
    EXPECT_TRUE(blank(game.spells[250]));
}

// Rows that copy others: field for field, apart from the number and what is named.
TEST_F(SpellTableTest, RepeatedRowsCopyTheirOriginals) {
    struct Repeat {
        std::int32_t row, original;
        const char* name;           // nullptr: the original's
        std::int32_t requiredLevel; // 0: the original's
    };
    const Repeat repeats[] = {
        {76, 66, nullptr, 0},      {77, 67, nullptr, 0},      {78, 68, nullptr, 0},
        {79, 69, nullptr, 0},      {80, 70, nullptr, 0},      {119, 117, "", 0},
        {132, 122, "", 0},         {135, 121, "", 0},         {190, 180, "", 0},
        {171, 141, nullptr, 0},    {194, 184, nullptr, 0},    {195, 185, nullptr, 0},
        {197, 187, nullptr, 0},    {199, 189, nullptr, 0},    {247, 227, nullptr, 30},
        {305, 296, "莲花心法", 0}, {311, 300, "如来圣气", 0},
    };
    for (const Repeat& r : repeats) {
        SCOPED_TRACE(r.row);
        // The expected row starts as a full copy of the original, then takes the repeat's number
        // and, where given, its name and required level. nullptr keeps the original's name, while
        // "" makes the copy's name empty.
        SpellRecord expected = game.spells[r.original];
        expected.number = r.row;
        if (r.name != nullptr) expected.name = r.name;
        // Row 247 copies row 227 but asks level 30, whereas 227 asks 35, as pinned below.
        if (r.requiredLevel != 0) expected.requiredLevel = r.requiredLevel;
        EXPECT_EQ(game.spells[r.row], expected);
        // The original must be filled, so a copy of a blank row cannot pass as a repeat.
        EXPECT_FALSE(game.spells[r.original].name.empty());
    }
    EXPECT_EQ(game.spells[227].requiredLevel, 35);
}

// The levels at which the catalogue's characters learn their own spells.
TEST_F(SpellTableTest, OwnSpellsAreLearnedAtTheCataloguesLevels) {
    const std::pair<std::int32_t, std::int32_t> levels[] = {
        {55, 1},   {59, 1},   {65, 1},   {70, 1},   {75, 1},   {215, 6},
        {244, 10}, {251, 10}, {286, 10}, {218, 15}, {260, 15},
    };
    for (auto [spell, level] : levels)
        EXPECT_EQ(game.spells[spell].requiredLevel, level) << spell;
}

// A spell worked out for a level, one value read.
struct WorkedOut {
    std::int32_t spell;
    std::int32_t level;
    const char* what;
    // Reads one field of the worked-out copy, so each case checks a single result.
    std::function<std::int32_t(const SpellRecord&)> value;
    std::int32_t expected;
};

TEST_F(SpellTableTest, SpellsWorkedOutAtTheirLevels) {
    auto heal = [](const SpellRecord& s) { return s.heal; };
    auto range = [](const SpellRecord& s) { return s.range; };
    auto area = [](const SpellRecord& s) { return s.area; };
    auto power = [](const SpellRecord& s) { return s.power; };
    auto accuracy = [](const SpellRecord& s) { return s.accuracy; };
    auto seal = [](const SpellRecord& s) { return s.sealTurns; };
    auto paralysis = [](const SpellRecord& s) { return s.paralysisTurns; };
    auto charm = [](const SpellRecord& s) { return s.charmTurns; };
    auto revive = [](const SpellRecord& s) { return s.reviveTurns; };
    auto poison = [](const SpellRecord& s) { return s.poisonStrength; };
    auto poisonTurns = [](const SpellRecord& s) { return s.poisonTurns; };
    auto hpDrain = [](const SpellRecord& s) { return s.hpDrain; };
    auto mpDrain = [](const SpellRecord& s) { return s.mpDrain; };
    auto need = [](const SpellRecord& s) { return s.experienceNeeded; };
    auto allCures = [](const SpellRecord& s) {
        return s.curesPoison + s.curesParalysis + s.curesCharm + s.curesSeal;
    };
    auto curesPoison = [](const SpellRecord& s) { return s.curesPoison; };
    // Spell 1 shows the level steps: heal goes 80, 140, 200 at levels 1, 3, 5, a rise of 30 per
    // level, while range goes 1, 2, 3. Cases with equal values at levels 1 and 5, such as 73's
    // seal, 11's accuracy and 229's power, pin fields that do not grow with level.
    const WorkedOut cases[] = {
        {1, 1, "heal", heal, 80},
        {1, 1, "range", range, 1},
        {1, 5, "heal", heal, 200},
        {1, 5, "range", range, 3},
        {1, 3, "need", need, 160},
        {1, 3, "heal", heal, 140},
        {1, 3, "range", range, 2},
        {48, 5, "area", area, 3},
        {6, 3, "area", area, 2},
        {49, 1, "seal", seal, 6},
        {49, 3, "seal", seal, 8},
        {49, 5, "seal", seal, 10},
        {7, 1, "paralysis", paralysis, 3},
        {7, 2, "paralysis", paralysis, 3},
        {7, 3, "paralysis", paralysis, 4},
        {7, 5, "paralysis", paralysis, 5},
        {28, 1, "revive", revive, 10},
        {28, 5, "revive", revive, 18},
        {9, 1, "cures", allCures, 4},
        {41, 4, "seal", seal, 0},
        {41, 5, "seal", seal, 3},
        {73, 1, "seal", seal, 5},
        {73, 5, "seal", seal, 5},
        {11, 1, "accuracy", accuracy, 90},
        {11, 5, "accuracy", accuracy, 90},
        {63, 5, "poison turns", poisonTurns, 0},
        {258, 1, "HP drain", hpDrain, 150},
        {258, 1, "MP drain", mpDrain, 150},
        {258, 5, "HP drain", hpDrain, 350},
        {258, 5, "MP drain", mpDrain, 350},
        {281, 2, "power", power, 110},
        {281, 2, "poison", poison, 40},
        {281, 2, "poison turns", poisonTurns, 5},
        {241, 1, "area", area, 2},
        {241, 3, "area", area, 92},
        {241, 4, "area", area, 2},
        {241, 5, "area", area, 3},
        {243, 1, "accuracy", accuracy, 0},
        {243, 5, "accuracy", accuracy, 0},
        {229, 1, "power", power, 100},
        {229, 5, "power", power, 100},
        {229, 5, "poison", poison, 250},
        {229, 5, "poison turns", poisonTurns, 0},
        {214, 1, "poison", poison, 10},
        {214, 3, "poison turns", poisonTurns, 3},
        {110, 1, "heal", heal, 1000},
        {110, 1, "cures poison", curesPoison, 1},
        {296, 5, "heal", heal, 2000},
        {300, 1, "heal", heal, 3000},
        {172, 4, "range", range, 0},
        {172, 5, "range", range, 1},
        {297, 3, "charm", charm, 1},
        {233, 1, "heal", heal, 10000},
    };
    for (const WorkedOut& c : cases) {
        // The level is set on a copy of the row, and workOutSpell fills in that copy with the
        // whole table passed alongside.
        SpellRecord entry = game.spells[c.spell];
        entry.level = c.level;
        workOutSpell(entry, game.spells);
        EXPECT_EQ(c.value(entry), c.expected)
            << "spell " << c.spell << " at level " << c.level << ": " << c.what;
    }
}

// startingSpellLevel depends on the spell, the unit's level and the unit's kind. For the same
// spell and unit level, kind 3 divides by a smaller number than kind 1 and so starts higher: 7
// against 11 for spell 1, and 16 against 20 for spell 286.
TEST_F(SpellTableTest, StartingLevelsOfKnownSpells) {
    struct Start {
        std::int32_t spell, unitLevel, unitKind, level;
    };
    const Start starts[] = {
        {28, 45, 1, 1},  // wood learns 起死回生术 at 45: 45 div 55 + 1
        {1, 20, 1, 2},   // 20 div 11 + 1
        {1, 20, 3, 3},   // an enemy: 20 div 7 + 1
        {107, 48, 3, 1}, // a form skill always starts at 1
        {286, 48, 3, 4}, // required level 10: 48 div 16 + 1
        {286, 48, 1, 3}, // 48 div 20 + 1
    };
    for (const Start& s : starts)
        EXPECT_EQ(startingSpellLevel(game.spells[s.spell], s.unitLevel, s.unitKind), s.level)
            << "spell " << s.spell << ", unit level " << s.unitLevel << ", kind " << s.unitKind;
    // Pins what the first case relies on: row 28 asks level 45 and is in wood's spell list.
    EXPECT_EQ(game.spells[28].requiredLevel, 45);
    EXPECT_TRUE(game.elements[1].spells.contains(28));
}

// Row 107 is a stage-2 form skill paid in talismans with an HP floor. It has no MP cost and no
// required level, as the form bounds demand.
TEST_F(SpellTableTest, TheMountainShakerNeedsTheSecondForm) {
    const SpellRecord& s = game.spells[107];
    EXPECT_EQ(s.requiredFormStage, 2);
    EXPECT_EQ(s.talismanCost, 4);
    EXPECT_EQ(s.hpFloor, 600);
    EXPECT_EQ(s.mpCost, 0);
    EXPECT_EQ(s.requiredLevel, 0);
}

} // namespace
