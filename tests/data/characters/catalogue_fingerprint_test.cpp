// Fingerprints of the whole catalogue: which rows hold a character, sums, counts and
// ranges of their fields, each worked out apart from the catalogue's own tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "catalogue_test_fixture.h"

namespace {

using Field = std::function<std::int32_t(const CharacterRecord&)>;

// Adds the field over just the listed catalogue rows, in a 32-bit total; an empty list gives 0,
// and the caller chooses the rows, usually builtInRows().
std::int32_t sumOver(const std::vector<std::int32_t>& rows, const Field& field) {
    std::int32_t sum = 0;
    for (std::int32_t i : rows)
        sum += field(game.catalogue[i]);
    return sum;
}

// Counts the listed rows for which the predicate holds; an empty list gives 0.
std::int32_t countOver(const std::vector<std::int32_t>& rows,
                       const std::function<bool(const CharacterRecord&)>& holds) {
    std::int32_t count = 0;
    for (std::int32_t i : rows)
        if (holds(game.catalogue[i])) ++count;
    return count;
}

// Walks every row from 1 to 400 and requires holding a character to match exactly the built-in
// rows, so a stray filled row or a blank built-in row fails by its number.
TEST_F(CatalogueTest, ExactlyTheBuiltInRowsHoldACharacter) {
    std::int32_t filled = 0;
    for (std::int32_t i = 1; i <= 400; ++i) {
        EXPECT_EQ(holdsCharacter(row(i)), isBuiltInRow(i)) << "row " << i;
        if (holdsCharacter(row(i))) ++filled;
    }
    // When every per-row check passes, this count is also the number of built-in rows, so 245 ties
    // the other tests, which walk builtInRows(), to that many characters.
    EXPECT_EQ(filled, 245);
}

TEST_F(CatalogueTest, SumsOverTheFilledRows) {
    struct Case {
        const char* what;
        Field field;
        std::int32_t sum;
    };
    const Case cases[] = {
        {"constitution", [](const CharacterRecord& c) { return c.constitution; }, 20221},
        {"spirit", [](const CharacterRecord& c) { return c.spirit; }, 20482},
        {"insight", [](const CharacterRecord& c) { return c.insight; }, 19960},
        {"deftness", [](const CharacterRecord& c) { return c.deftness; }, 20532},
        {"moveRange", [](const CharacterRecord& c) { return c.moveRange; }, 915},
        {"toughness", [](const CharacterRecord& c) { return c.toughness; }, 662},
        {"worn weapon level", [](const CharacterRecord& c) { return c.weapon.level; }, 661},
        {"worn clothing level", [](const CharacterRecord& c) { return c.clothing.level; }, 700},
    };
    // The row list is built once and shared by every case rather than rebuilt per field.
    const auto rows = builtInRows();
    for (const Case& c : cases)
        EXPECT_EQ(sumOver(rows, c.field), c.sum) << c.what;
}

TEST_F(CatalogueTest, AggressionSumsOverTheFilledRows) {
    // GTEST_SKIP ends the test here, so the aggression sum is only checked once elements are
    // built, as aggression depends on that table.
    if (!elementsBuilt()) GTEST_SKIP() << "the element table is not filled yet";
    EXPECT_EQ(sumOver(builtInRows(), [](const CharacterRecord& c) { return c.aggression; }), 25881);
}

// How many rows carry a value in each field (a number not 0, a text or list not blank).
TEST_F(CatalogueTest, RowsCarryingEachField) {
    struct Case {
        const char* what;
        std::function<bool(const CharacterRecord&)> holds;
        std::int32_t rows;
    };
    const Case cases[] = {
        {"side", [](const CharacterRecord& c) { return c.side != 0; }, 5},
        {"altVoice", [](const CharacterRecord& c) { return !c.altVoice.empty(); }, 15},
        {"enemyLevelOffset", [](const CharacterRecord& c) { return c.enemyLevelOffset != 0; }, 135},
        {"allyLevelOffset", [](const CharacterRecord& c) { return c.allyLevelOffset != 0; }, 42},
        {"joinLevelOffset", [](const CharacterRecord& c) { return c.joinLevelOffset != 0; }, 19},
        {"hpPercent", [](const CharacterRecord& c) { return c.hpPercent != 0; }, 74},
        {"mpPercent", [](const CharacterRecord& c) { return c.mpPercent != 0; }, 64},
        {"weapon level written", [](const CharacterRecord& c) { return c.weapon.level > 1; }, 202},
        {"clothing level written", [](const CharacterRecord& c) { return c.clothing.level > 1; },
         198},
        {"spareWeapon", [](const CharacterRecord& c) { return c.spareWeapon.level != 0; }, 2},
        {"dropWeapon", [](const CharacterRecord& c) { return c.dropWeapon != 0; }, 23},
        {"dropClothing", [](const CharacterRecord& c) { return c.dropClothing != 0; }, 12},
        {"dropOrnament", [](const CharacterRecord& c) { return c.dropOrnament != 0; }, 15},
        {"dropItem", [](const CharacterRecord& c) { return c.dropItem != 0; }, 39},
        {"innateSpells", [](const CharacterRecord& c) { return written(c.innateSpells); }, 100},
        {"formNames", [](const CharacterRecord& c) { return written(c.formNames); }, 71},
        {"formVoice", [](const CharacterRecord& c) { return !c.formVoice.empty(); }, 71},
        {"formFlies", [](const CharacterRecord& c) { return c.formFlies != 0; }, 11},
        {"canTransform", [](const CharacterRecord& c) { return c.canTransform != 0; }, 70},
        {"targetStages", [](const CharacterRecord& c) { return written(c.targetStages); }, 56},
        {"invincibleStages", [](const CharacterRecord& c) { return written(c.invincibleStages); },
         27},
        {"charmedStages", [](const CharacterRecord& c) { return written(c.charmedStages); }, 3},
        {"mpZeroStages", [](const CharacterRecord& c) { return written(c.mpZeroStages); }, 1},
        {"cannotAttackStages",
         [](const CharacterRecord& c) { return written(c.cannotAttackStages); }, 4},
        {"aptitudeSource", [](const CharacterRecord& c) { return c.aptitudeSource != 0; }, 10},
        {"deityNames", [](const CharacterRecord& c) { return written(c.deityNames); }, 1},
        {"invincibilityLocks", [](const CharacterRecord& c) { return c.invincibilityLocks != 0; },
         1},
        {"formRepeats", [](const CharacterRecord& c) { return c.formRepeats != 0; }, 1},
        {"toughness", [](const CharacterRecord& c) { return c.toughness > 0; }, 66},
    };
    // Each count is taken over built-in rows only, so rows past them cannot add to a total.
    const auto rows = builtInRows();
    for (const Case& c : cases)
        EXPECT_EQ(countOver(rows, c.holds), c.rows) << c.what;
}

// Each case checks that the extremes fall exactly on these bounds, not merely inside them, so
// moving the lowest or highest value fails the test.
TEST_F(CatalogueTest, SmallestAndLargestValues) {
    struct Case {
        const char* what;
        Field field;
        std::int32_t smallest;
        std::int32_t largest;
        // When set, rows holding 0 are skipped, so an offset or drop that most rows leave blank
        // reports its smallest set value, for example 1 for enemyLevelOffset rather than 0.
        bool zeroMeansUnset; // leave out the rows that carry no value
    };
    const Case cases[] = {
        {"constitution", [](const CharacterRecord& c) { return c.constitution; }, 61, 100, false},
        {"spirit", [](const CharacterRecord& c) { return c.spirit; }, 50, 100, false},
        {"insight", [](const CharacterRecord& c) { return c.insight; }, 58, 100, false},
        {"deftness", [](const CharacterRecord& c) { return c.deftness; }, 64, 100, false},
        {"moveRange", [](const CharacterRecord& c) { return c.moveRange; }, 3, 5, false},
        {"enemyLevelOffset", [](const CharacterRecord& c) { return c.enemyLevelOffset; }, 1, 10,
         true},
        {"allyLevelOffset", [](const CharacterRecord& c) { return c.allyLevelOffset; }, 1, 3, true},
        {"joinLevelOffset", [](const CharacterRecord& c) { return c.joinLevelOffset; }, 1, 1, true},
        {"hpPercent", [](const CharacterRecord& c) { return c.hpPercent; }, 120, 300, true},
        {"mpPercent", [](const CharacterRecord& c) { return c.mpPercent; }, 120, 300, true},
        {"weapon level", [](const CharacterRecord& c) { return c.weapon.level; }, 1, 5, false},
        {"clothing level", [](const CharacterRecord& c) { return c.clothing.level; }, 1, 5, false},
        {"dropWeapon", [](const CharacterRecord& c) { return c.dropWeapon; }, 5, 89, true},
        {"dropClothing", [](const CharacterRecord& c) { return c.dropClothing; }, 5, 42, true},
        {"dropOrnament", [](const CharacterRecord& c) { return c.dropOrnament; }, 1, 30, true},
        {"dropItem", [](const CharacterRecord& c) { return c.dropItem; }, 1, 88, true},
        {"aptitudeSource", [](const CharacterRecord& c) { return c.aptitudeSource; }, 1, 18, true},
        {"toughness", [](const CharacterRecord& c) { return c.toughness; }, 6, 20, true},
    };
    for (const Case& c : cases) {
        // Starts at the opposite extremes, so the first kept value replaces both; if every row
        // were skipped as unset the sentinels would remain and both checks would fail.
        std::int32_t smallest = INT32_MAX, largest = INT32_MIN;
        // builtInRows() is called again for each case; the result does not change between cases.
        for (std::int32_t i : builtInRows()) {
            const std::int32_t v = c.field(row(i));
            // Skipping happens before min and max, so for joinLevelOffset the 19 rows that carry a
            // value, all of them 1, give both bounds as 1.
            if (c.zeroMeansUnset && v == 0) continue;
            smallest = std::min(smallest, v);
            largest = std::max(largest, v);
        }
        EXPECT_EQ(smallest, c.smallest) << c.what;
        EXPECT_EQ(largest, c.largest) << c.what;
    }
}

// Counts distinct texts, not rows: 245 rows share 222 names and 75 voice keys, so a repeated name
// or voice is expected.
TEST_F(CatalogueTest, DifferentNamesAndVoiceKeys) {
    std::set<std::string> names, voices, altVoices, formVoices;
    for (std::int32_t i : builtInRows()) {
        names.insert(row(i).name);
        voices.insert(row(i).voice);
        // Blank alternate and form voices are left out so that a missing key is not counted as one
        // more distinct value; the main voice has no such filter.
        if (!row(i).altVoice.empty()) altVoices.insert(row(i).altVoice);
        if (!row(i).formVoice.empty()) formVoices.insert(row(i).formVoice);
    }
    EXPECT_EQ(names.size(), 222u);
    EXPECT_EQ(voices.size(), 75u);
    EXPECT_EQ(altVoices.size(), 5u);
    // The form voices are matched as a whole set, so adding or renaming one fails even when the
    // count stays at 7.
    EXPECT_EQ(formVoices, (std::set<std::string>{"giant1", "giant2", "giant3", "giant4", "giant6",
                                                 "lon", "ws"}));
}

// Only positive toughness values are gathered, so the 179 rows without one add nothing; the set
// agrees with the 6 to 20 range checked above.
TEST_F(CatalogueTest, ToughnessTakesOnlyTheValuesOfTheEnemyOffsets) {
    std::set<std::int32_t> values;
    for (std::int32_t i : builtInRows())
        if (row(i).toughness > 0) values.insert(row(i).toughness);
    EXPECT_EQ(values, (std::set<std::int32_t>{6, 8, 10, 12, 14, 20}));
}

TEST_F(CatalogueTest, RowsOfEachElement) {
    // Skipped until elements are built, since every row's element name would be unset before then.
    if (!elementsBuilt()) GTEST_SKIP() << "the element table is not filled yet";
    // Keys are element names, so any row with another or blank name adds an unexpected key and the
    // map comparison fails.
    std::map<std::string, std::int32_t> rowsOf;
    for (std::int32_t i : builtInRows())
        ++rowsOf[row(i).element.name];
    // The five counts add to 57 + 44 + 37 + 49 + 58 = 245, the number of built-in rows, so every
    // row must carry exactly one of these five elements.
    EXPECT_EQ(rowsOf, (std::map<std::string, std::int32_t>{
                          {"木", 57}, {"火", 44}, {"土", 37}, {"金", 49}, {"水", 58}}));
}

} // namespace
