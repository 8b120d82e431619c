// What the catalogue names in the rule tables: every element, weapon, garment,
// ornament, spoil and spell of a row is a filled row of its table, and the pieces a
// character wears are copies of those rows at the character's own level. Each test
// waits for the rule table it reads to be filled.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>

#include "catalogue_test_fixture.h"

namespace {

// Checks that each built-in catalogue row points only at filled rows of the rule tables, and that
// the pieces a character carries are whole copies of those table rows. Tests walk the rows from
// builtInRows through row(). Each skips with GTEST_SKIP while the first row of the table it reads
// has an empty name. Gear is checked by copying the table row, overwriting only its level and
// comparing whole records, so any other field that strays fails. Final counts pin how many rows
// carry a piece and how many distinct pieces are worn.
TEST_F(CatalogueTest, ElementsAreCopiesOfElementRows) {
    if (!elementsBuilt()) GTEST_SKIP() << "the element table is not filled yet";
    for (std::int32_t i : builtInRows()) {
        bool found = false;
        // The element must equal one of elements 1 to 5 as a whole record; the OR keeps the first
        // match, so one match is enough and slot 0 is never consulted.
        for (std::int32_t e = 1; e <= 5; ++e)
            found = found || row(i).element == game.elements[e];
        EXPECT_TRUE(found) << "row " << i;
    }
}

TEST_F(CatalogueTest, WeaponsAreLevelledCopiesOfFilledWeaponRows) {
    if (!weaponsBuilt()) GTEST_SKIP() << "the weapon table is not filled yet";
    std::set<std::int32_t> worn;
    std::int32_t spares = 0;
    for (std::int32_t i : builtInRows()) {
        SCOPED_TRACE(i);
        const CharacterRecord& c = row(i);
        // An ASSERT ends the whole test body, not just this row, so a number outside 1 to 100
        // never reaches game.weapons as an index.
        ASSERT_GE(c.weapon.number, 1);
        ASSERT_LE(c.weapon.number, 100);
        EXPECT_FALSE(game.weapons[c.weapon.number].name.empty());
        // Copying the table row and setting only the level makes the next comparison check every
        // other weapon field against the table.
        WeaponRecord expected = game.weapons[c.weapon.number];
        expected.level = c.weapon.level;
        EXPECT_EQ(c.weapon, expected);
        worn.insert(c.weapon.number);
        // A default WeaponRecord stands for no spare weapon; only spares that differ from it are
        // counted and checked.
        if (c.spareWeapon == WeaponRecord{}) continue;
        ++spares;
        ASSERT_GE(c.spareWeapon.number, 1);
        EXPECT_FALSE(game.weapons[c.spareWeapon.number].name.empty());
        WeaponRecord spare = game.weapons[c.spareWeapon.number];
        // Spares are expected at level 2 whatever the character's own weapon level is, unlike the
        // main weapon, which takes the character's level.
        spare.level = 2;
        EXPECT_EQ(c.spareWeapon, spare);
    }
    // Counts distinct main-weapon numbers only; spares are not inserted into worn.
    EXPECT_EQ(worn.size(), 62u);
    EXPECT_EQ(spares, 2);
}

// The giant serpent of stage 31 bites with the serpents' fangs.
TEST_F(CatalogueTest, TheGiantSerpentWieldsFangs) {
    if (!weaponsBuilt()) GTEST_SKIP() << "the weapon table is not filled yet";
    // Table row 95 with its level set to 3 must match row 156 exactly; the name and positive
    // attack checks guard against a match between two blank records.
    WeaponRecord fangs = game.weapons[95];
    fangs.level = 3;
    EXPECT_EQ(row(156).weapon, fangs);
    EXPECT_EQ(row(156).weapon.name, "毒牙");
    EXPECT_GT(row(156).weapon.attack, 0);
}

TEST_F(CatalogueTest, ClothingIsALevelledCopyOfAFilledGarmentRow) {
    if (!clothingBuilt()) GTEST_SKIP() << "the clothing table is not filled yet";
    // A row without a garment keeps clothing number 0 but still carries level 1, because unwritten
    // levels are filled with 1.
    ClothingRecord noneAtLevel1;
    noneAtLevel1.level = 1;
    std::set<std::int32_t> worn;
    std::int32_t clothed = 0;
    for (std::int32_t i : builtInRows()) {
        SCOPED_TRACE(i);
        const CharacterRecord& c = row(i);
        if (c.clothing.number == 0) {
            EXPECT_EQ(c.clothing, noneAtLevel1);
            continue;
        }
        ++clothed;
        worn.insert(c.clothing.number);
        ASSERT_LE(c.clothing.number, 100);
        EXPECT_FALSE(game.clothing[c.clothing.number].name.empty());
        ClothingRecord expected = game.clothing[c.clothing.number];
        expected.level = c.clothing.level;
        EXPECT_EQ(c.clothing, expected);
    }
    // 233 rows wear a garment drawn from 26 distinct table rows.
    EXPECT_EQ(clothed, 233);
    EXPECT_EQ(worn.size(), 26u);
}

TEST_F(CatalogueTest, OrnamentsAreCopiesOfFilledOrnamentRows) {
    if (!ornamentsBuilt()) GTEST_SKIP() << "the ornament table is not filled yet";
    std::set<std::int32_t> worn;
    std::int32_t adorned = 0;
    for (std::int32_t i : builtInRows()) {
        SCOPED_TRACE(i);
        const CharacterRecord& c = row(i);
        // Ornaments are compared to the table row unchanged, with no level overwritten, so a
        // carried ornament must match its table row field for field.
        if (c.ornament == OrnamentRecord{}) continue;
        ++adorned;
        worn.insert(c.ornament.number);
        ASSERT_GE(c.ornament.number, 1);
        ASSERT_LE(c.ornament.number, 100);
        EXPECT_FALSE(game.ornaments[c.ornament.number].name.empty());
        EXPECT_EQ(c.ornament, game.ornaments[c.ornament.number]);
    }
    EXPECT_EQ(adorned, 120);
    EXPECT_EQ(worn.size(), 29u);
}

TEST_F(CatalogueTest, SpoilsNameFilledRows) {
    // field is a pointer to an int32 member of CharacterRecord, read below as row(i).*c.field.
    // filled is a plain function pointer, which the capture-free lambdas convert to; they read the
    // global game directly.
    struct Case {
        const char* what;
        bool tableBuilt;
        std::int32_t CharacterRecord::*field;
        bool (*filled)(std::int32_t);
    };
    const Case cases[] = {
        {"weapon", weaponsBuilt(), &CharacterRecord::dropWeapon,
         [](std::int32_t n) { return !game.weapons[n].name.empty(); }},
        {"garment", clothingBuilt(), &CharacterRecord::dropClothing,
         [](std::int32_t n) { return !game.clothing[n].name.empty(); }},
        {"ornament", ornamentsBuilt(), &CharacterRecord::dropOrnament,
         [](std::int32_t n) { return !game.ornaments[n].name.empty(); }},
        {"item", itemsBuilt(), &CharacterRecord::dropItem,
         [](std::int32_t n) { return !game.items[n].name.empty(); }},
    };
    // The skip comes after the loop, so the filled tables are checked. The test counts as skipped
    // only when none of the four was filled.
    bool anyTable = false;
    for (const Case& c : cases) {
        if (!c.tableBuilt) continue;
        anyTable = true;
        for (std::int32_t i : builtInRows()) {
            const std::int32_t n = row(i).*c.field;
            // A spoil number of 0 means the row drops nothing of that kind.
            if (n == 0) continue;
            EXPECT_TRUE(c.filled(n)) << "row " << i << " drops " << c.what << " " << n;
        }
    }
    if (!anyTable) GTEST_SKIP() << "the spoils' tables are not filled yet";
}

TEST_F(CatalogueTest, InnateSpellsAreFilledSpellRows) {
    if (!spellsBuilt()) GTEST_SKIP() << "the spell table is not filled yet";
    for (std::int32_t i : builtInRows())
        for (std::int32_t spell : row(i).innateSpells) {
            // Zero entries in innateSpells are empty slots and are not looked up.
            if (spell == 0) continue;
            EXPECT_FALSE(game.spells[spell].name.empty()) << i << ": " << spell;
        }
}

// The late rows of the gods wield a stronger weapon, or the same one at a higher level,
// and always wear a stronger garment than their earlier rows.
TEST_F(CatalogueTest, LateGodsCarryStrongerGearThanTheirEarlierRows) {
    if (!weaponsBuilt() || !clothingBuilt())
        GTEST_SKIP() << "the weapon and clothing tables are not filled yet";
    // Pairs of late row and earlier row of the same god; the relations test holds the same list.
    const std::pair<std::int32_t, std::int32_t> lateAndEarlier[] = {
        {241, 39}, {242, 40}, {243, 115}, {244, 45}, {245, 46}, {246, 47}, {251, 15},  {252, 9},
        {253, 14}, {254, 20}, {255, 11},  {256, 10}, {257, 19}, {258, 7},  {259, 101},
    };
    for (const auto& [late, earlier] : lateAndEarlier) {
        SCOPED_TRACE(late);
        const CharacterRecord& a = row(late);
        const CharacterRecord& b = row(earlier);
        // With the same weapon number, only a higher level counts as stronger. With a different
        // one, the table rows' attack values are compared, not the characters' levelled copies.
        // The garment must always have higher table defence.
        if (a.weapon.number == b.weapon.number)
            EXPECT_GT(a.weapon.level, b.weapon.level);
        else
            EXPECT_GT(game.weapons[a.weapon.number].attack, game.weapons[b.weapon.number].attack);
        EXPECT_GT(game.clothing[a.clothing.number].defence,
                  game.clothing[b.clothing.number].defence);
    }
}

} // namespace
