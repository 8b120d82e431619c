// The weapon classes and the weapons, and weapons built from them at a level.
#include <gtest/gtest.h>

#include "core/state/game_state.h"
#include "rule_tables_fixture.h"

namespace {

using WeaponTableTest = RuleTablesTest;

// The sold rows are grades 1 to 5 of seven classes, one run per ten rows, so 7 × 5 = 35 rows. The
// special rows are 71 to 95, which is 25 rows, plus the six singles, which makes 31. Together they
// give the 66 named rows.
TEST_F(WeaponTableTest, Fingerprint) {
    const std::set<std::int32_t> sold =
        rowsIn({{1, 5}, {11, 15}, {21, 25}, {31, 35}, {41, 45}, {51, 55}, {61, 65}});
    std::set<std::int32_t> special = rowsIn({{71, 95}});
    special.insert({8, 9, 28, 38, 48, 49});
    std::set<std::int32_t> filled = sold;
    filled.insert(special.begin(), special.end());
    EXPECT_EQ(namedRows(game.weapons), filled);
    EXPECT_EQ(filled.size(), 66u);

    std::int32_t attack = 0, perLevel = 0, price = 0, poisonTurns = 0;
    std::set<std::int32_t> priced, ownPoison;
    for (std::int32_t i : filled) {
        const WeaponRecord& w = game.weapons[i];
        attack += w.attack;
        perLevel += w.attackPerLevel;
        price += w.price;
        poisonTurns += w.poisonTurns;
        // Each row with a price is collected, so that the set can be matched against the sold
        // rows: only the sold grades have a price.
        if (w.price > 0) priced.insert(i);
        if (w.poisonStrength != 0) ownPoison.insert(i);
        // A row holds base values only; a character's copy is worked out for its level.
        EXPECT_EQ(w.level + w.experience + w.experienceNeeded, 0) << i;
        EXPECT_EQ(w.minRange + w.maxRange + w.accuracy, 0) << i;
        EXPECT_EQ(w.paralysisTurns + w.sealTurns + w.charmTurns, 0) << i;
        EXPECT_TRUE(w.description.empty()) << i;
    }
    EXPECT_EQ(attack, 4319);
    EXPECT_EQ(perLevel, 1919);
    EXPECT_EQ(price, 24005);
    EXPECT_EQ(poisonTurns, 45);
    EXPECT_EQ(priced, sold);
    // Only rows 48, 87 and 88 carry a poison strength of their own.
    EXPECT_EQ(ownPoison, (std::set<std::int32_t>{48, 87, 88}));
    // The sold grades carry no level lists and no states.
    for (std::int32_t i : sold) {
        // The record is built from the few fields a sold row may set. Comparing whole records then
        // proves that every other field is still at its default.
        WeaponRecord plain;
        plain.name = game.weapons[i].name;
        plain.weaponClass = game.weapons[i].weaponClass;
        plain.number = i;
        plain.attack = game.weapons[i].attack;
        plain.attackPerLevel = game.weapons[i].attackPerLevel;
        plain.price = game.weapons[i].price;
        EXPECT_EQ(game.weapons[i], plain) << i;
        // The class number follows from the row number by tens. Row 23 gives 22 / 10 + 1 = 3, and
        // row 65 gives 64 / 10 + 1 = 7.
        EXPECT_EQ(game.weapons[i].weaponClass.number, (i - 1) / 10 + 1) << i;
    }
}

// Every one of the 100 slots carries its own number, gaps included. A nameless slot differs from a
// default record only in that number.
TEST_F(WeaponTableTest, EveryRowIsNumberedAndTheEmptyOnesAreBlank) {
    for (std::int32_t i = 1; i <= 100; ++i) {
        EXPECT_EQ(game.weapons[i].number, i);
        if (!game.weapons[i].name.empty()) continue;
        WeaponRecord blank;
        blank.number = i;
        EXPECT_EQ(game.weapons[i], blank) << i;
    }
}

// Each weapon holds a deep copy of its class row, numbered; the classes name items and
// elements that exist.
TEST_F(WeaponTableTest, ClassesAndTheirCopies) {
    // The element lists of the eight classes hold 19 entries in all, and class 8 alone lists all
    // five elements.
    std::int32_t elementEntries = 0;
    for (std::int32_t c = 1; c <= 8; ++c) {
        const WeaponClassRecord& cls = game.weaponClasses[c];
        EXPECT_EQ(cls.number, c);
        EXPECT_FALSE(cls.name.empty());
        EXPECT_FALSE(cls.sound.empty());
        EXPECT_FALSE(cls.specialName.empty());
        EXPECT_EQ(cls.maxRangeByLevel.length(), 5);
        for (std::int32_t e : cls.elements) {
            EXPECT_GE(e, 1);
            EXPECT_LE(e, 5);
            EXPECT_EQ(game.elements[e].number, e);
        }
        elementEntries += cls.elements.length();
        // The item row is looked up from the exchange kind before that kind's range is checked.
        // Each class must trade for an item that has a name.
        const std::int32_t item = exchangeItemNumber(cls.exchangeKind);
        EXPECT_GE(cls.exchangeKind, 1) << c;
        EXPECT_LE(cls.exchangeKind, 5) << c;
        EXPECT_FALSE(game.items[item].name.empty()) << c;
    }
    EXPECT_EQ(elementEntries, 19);
    EXPECT_EQ(game.weaponClasses[8].elements, (List<std::int32_t>{1, 2, 3, 4, 5}));
    for (std::int32_t i = 1; i <= 100; ++i) {
        const WeaponRecord& w = game.weapons[i];
        if (w.name.empty()) continue;
        EXPECT_EQ(w.weaponClass, game.weaponClasses[w.weaponClass.number]) << i;
    }
    EXPECT_EQ(game.weapons[41].weaponClass.number, 5);
}

// Each case builds a weapon at a level from its base row, with the third argument 0, and checks
// the derived fields. For row 1, levels 1 to 5 take accuracy from 80 to 120, which is 10 a level.
// Its reach grows from 1 to 3 and its attack from 15 to 35. Row 48 gains the same 10 accuracy a
// level, from 70 to 110.
TEST_F(WeaponTableTest, WeaponsBuiltAtALevel) {
    struct Built {
        std::int32_t weapon, level, attack, minRange, maxRange, accuracy, poison;
    };
    const Built built[] = {
        {1, 1, 15, 1, 1, 80, 0},                                  // 木杖
        {1, 5, 35, 1, 3, 120, 0},     {72, 5, 480, 1, 2, 150, 0}, // 如意金箍棒: 0 + 30 × 5 + 330
        {48, 1, 160, 2, 4, 70, 20}, // 乌光箭: poison from its list, not its own 30
        {48, 5, 400, 2, 6, 110, 100}, {71, 1, 20, 1, 1, 80, 0}, // 九环锡杖 starts from -10
        {11, 5, 43, 1, 1, 270, 0}, // swords reach one cell at every level
        {91, 5, 75, 1, 1, 120, 0},
    };
    for (const Built& b : built) {
        SCOPED_TRACE(b.weapon);
        const WeaponRecord w = weaponAtLevel(game.weapons[b.weapon], b.level, 0);
        EXPECT_EQ(w.attack, b.attack);
        EXPECT_EQ(w.minRange, b.minRange);
        EXPECT_EQ(w.maxRange, b.maxRange);
        EXPECT_EQ(w.accuracy, b.accuracy);
        EXPECT_EQ(w.poisonStrength, b.poison);
    }
    // After all the builds, row 48 in the table still holds its own strength of 30 while the built
    // copy has 20. Building therefore leaves the table row as it was.
    EXPECT_EQ(weaponAtLevel(game.weapons[48], 1, 0).poisonTurns, 10);
    EXPECT_EQ(game.weapons[48].poisonStrength, 30);
    // Rows 72 and 91 have a base attack of 0, so their built attack comes wholly from the level
    // and class values.
    EXPECT_EQ(game.weapons[72].attack, 0);
    EXPECT_EQ(game.weapons[91].attack, 0);
}

} // namespace
