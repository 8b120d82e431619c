// Weapons, garments and ornaments: pieces worked out for their level, experience and
// level rises, protections, suitability and what selling brings.
#include <gtest/gtest.h>

#include "core/records/clothing.h"
#include "core/records/element.h"
#include "core/records/weapon.h"
#include "support/game_fixture.h"

namespace {

// clang-format off
WeaponClassRecord staffClass() {
    // Accuracy grows 10 per level from 70, and reach grows from 1 by the per-level list: 1 at
    // level 1, 2 at 3 and 3 at 5.
    return {.name = "杖类", .sound = "staff", .number = WeaponClass::staff, .maxRangeBase = 1,
            .minRange = 1, .maxRangeByLevel = {0, 0, 1, 1, 2}, .accuracyBase = 70,
            .accuracyPerLevel = 10, .elements = {Element::wood, Element::water},
            .exchangeKind = ExchangeKind::spirit, .specialName = "堕击", .specialPower = 45,
            .specialLevel = 15};
}
// Reach tops out at 2, since its per-level list ends in 1.
WeaponClassRecord stickClass() {
    return {.name = "棍棒类", .sound = "stick", .number = WeaponClass::stick, .maxRangeBase = 1,
            .minRange = 1, .maxRangeByLevel = {0, 0, 1, 1, 1}, .accuracyBase = 100,
            .accuracyPerLevel = 10, .elements = {Element::fire, Element::earth},
            .exchangeKind = ExchangeKind::experience, .specialName = "暴击", .specialPower = 40,
            .specialLevel = 15};
}
// Reach starts at 2 to 4, and the level list widens the top to 6 at level 5.
WeaponClassRecord arrowClass() {
    return {.name = "弓箭类", .sound = "arrow", .number = WeaponClass::arrow, .maxRangeBase = 4,
            .minRange = 2, .maxRangeByLevel = {0, 0, 1, 1, 2}, .accuracyBase = 60,
            .accuracyPerLevel = 10, .elements = {Element::fire, Element::water},
            .exchangeKind = ExchangeKind::insight, .specialName = "毒击", .specialPower = 50,
            .specialLevel = 30};
}

// Attack is 10 + 5 × level: 15 at level 1 and 35 at level 5. Sale price 70.
WeaponRecord woodenStaff() {
    return {.name = "木杖", .weaponClass = staffClass(), .number = 1, .attack = 10,
            .attackPerLevel = 5, .price = 70};
}
// The negative attack is offset by growth, giving −10 + 30 = 20 at level 1. The seal list starts
// giving turns at level 4.
WeaponRecord ringedStaff() {
    return {.name = "九环锡杖", .weaponClass = staffClass(), .number = 71, .attack = -10,
            .attackPerLevel = 30, .sealByLevel = {0, 0, 0, 3, 5}};
}
// Entry L of the attack list is added at level L: level 5 gives 0 + 150 + 330 = 480, and level 4
// gives 120 + 30 = 150.
WeaponRecord goldenCudgel() {
    return {.name = "如意金箍棒", .weaponClass = stickClass(), .number = 72, .attack = 0,
            .attackPerLevel = 30, .attackByLevel = {0, 0, 0, 30, 330}};
}
// The row's own poison strength of 30 differs from the per-level poison list, which the tests use
// to tell the two apart.
WeaponRecord darkArrow() {
    return {.name = "乌光箭", .weaponClass = arrowClass(), .number = 48, .attack = 100,
            .attackPerLevel = 60, .poisonStrength = 30, .poisonByLevel = {20, 40, 60, 80, 100},
            .poisonTurns = 10};
}

// Weighting 100% on both defences leaves the robe's values unchanged.
ClothingClassRecord clothClass() {
    return {.name = "袍服类", .exchangeKind = ExchangeKind::experience, .defencePercent = 100,
            .magicDefencePercent = 100};
}
// Weighting 130% defence and 70% magic defence scales the armour's grown values.
ClothingClassRecord leatherClass() {
    return {.name = "甲胄类", .exchangeKind = ExchangeKind::constitution, .defencePercent = 130,
            .magicDefencePercent = 70};
}
// Defence 7 and magic defence 2, each growing by 3 per level.
ClothingRecord plainRobe() {
    return {.name = "布衣", .number = 1, .clothingClass = clothClass(), .defence = 7,
            .magicDefence = 2, .defencePerLevel = 3, .price = 60};
}
// Defence 15 growing by 4 per level, no magic defence, price 90.
ClothingRecord leatherArmour() {
    return {.name = "皮甲", .number = 11, .clothingClass = leatherClass(), .defence = 15,
            .magicDefence = 0, .defencePerLevel = 4, .price = 90};
}
// clang-format on

struct WeaponAtLevelCase {
    // The row to build from, the level asked for, and the expected attack, reach, accuracy and
    // experience still needed.
    WeaponRecord row;
    std::int32_t level, attack, minRange, maxRange, accuracy, need;
};

// Needed experience follows 10 × (level + 1)², giving 40, 160 and 360. The built piece keeps the
// row's number and class.
TEST(WeaponAtLevel, AttackReachAndAccuracyFollowTheLevel) {
    const WeaponAtLevelCase cases[] = {
        {woodenStaff(), 1, 15, 1, 1, 80, 40},     {woodenStaff(), 3, 25, 1, 2, 100, 160},
        {woodenStaff(), 5, 35, 1, 3, 120, 360},   {goldenCudgel(), 5, 480, 1, 2, 150, 360},
        {goldenCudgel(), 4, 150, 1, 2, 140, 250}, {darkArrow(), 1, 160, 2, 4, 70, 40},
        {darkArrow(), 5, 400, 2, 6, 110, 360},    {ringedStaff(), 1, 20, 1, 1, 80, 40},
    };
    for (const WeaponAtLevelCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row.name << " level " << c.level);
        const WeaponRecord w = weaponAtLevel(c.row, c.level, 0);
        EXPECT_EQ(w.level, c.level);
        EXPECT_EQ(w.attack, c.attack);
        EXPECT_EQ(w.minRange, c.minRange);
        EXPECT_EQ(w.maxRange, c.maxRange);
        EXPECT_EQ(w.accuracy, c.accuracy);
        EXPECT_EQ(w.experienceNeeded, c.need);
        EXPECT_EQ(w.number, c.row.number);
        EXPECT_EQ(w.weaponClass, c.row.weaponClass);
    }
}

// The arrow's level-1 strength is entry 1 of its list (20), not the row's 30. Poison turns still
// come from the row. The ringed staff's seal list gives 3 turns at level 4 and 5 at level 5.
TEST(WeaponAtLevel, StatesComeFromTheLevelListsNotTheRow) {
    const WeaponRecord first = weaponAtLevel(darkArrow(), 1, 0);
    EXPECT_EQ(first.poisonStrength, 20); // the row's own 30 is not used
    EXPECT_EQ(first.poisonTurns, 10);
    EXPECT_EQ(weaponAtLevel(darkArrow(), 5, 0).poisonStrength, 100);

    const WeaponRecord staff4 = weaponAtLevel(ringedStaff(), 4, 0);
    EXPECT_EQ(staff4.sealTurns, 3);
    EXPECT_EQ(staff4.paralysisTurns, 0);
    EXPECT_EQ(staff4.charmTurns, 0);
    EXPECT_EQ(weaponAtLevel(ringedStaff(), 5, 0).sealTurns, 5);
}

// A level of 5 or more becomes 5 and drops any experience. Below that, experience is kept but cut
// at 250: 300 becomes 250 while 17 stays 17.
TEST(WeaponAtLevel, LevelAboveFourIsFiveWithoutExperienceAndExperienceStopsAt250) {
    const std::int32_t cases[][4] = {
        // level, experience asked -> level, experience built
        {7, 100, 5, 0}, {5, 100, 5, 0}, {3, 300, 3, 250}, {4, 250, 4, 250}, {2, 17, 2, 17},
    };
    for (const auto& c : cases) {
        const WeaponRecord w = weaponAtLevel(woodenStaff(), c[0], c[1]);
        EXPECT_EQ(w.level, c[2]) << c[0] << "/" << c[1];
        EXPECT_EQ(w.experience, c[3]) << c[0] << "/" << c[1];
    }
}

// A row with no name gives an empty piece at every level: attack, reach and accuracy all stay 0
// however high the level.
TEST(WeaponAtLevel, AnEmptyRowGivesAnEmptyWeaponAtEveryLevel) {
    WeaponRecord empty;
    empty.number = 96;
    for (std::int32_t level = 1; level <= 5; ++level) {
        const WeaponRecord w = weaponAtLevel(empty, level, 0);
        EXPECT_FALSE(holdsWeapon(w));
        EXPECT_EQ(w.attack, 0);
        EXPECT_EQ(w.minRange, 0);
        EXPECT_EQ(w.maxRange, 0);
        EXPECT_EQ(w.accuracy, 0);
    }
}

// The offered weapon is the level-1 build, but its poison strength is the row's 30 rather than the
// list's 20.
TEST(WeaponAsOffered, ShowsLevelOneValuesAndTheRowsOwnStates) {
    const WeaponRecord shown = weaponAsOffered(darkArrow());
    EXPECT_EQ(shown.level, 1);
    EXPECT_EQ(shown.experience, 0);
    EXPECT_EQ(shown.experienceNeeded, 40);
    EXPECT_EQ(shown.attack, 160);
    EXPECT_EQ(shown.minRange, 2);
    EXPECT_EQ(shown.maxRange, 4);
    EXPECT_EQ(shown.accuracy, 70);
    EXPECT_EQ(shown.poisonStrength, 30);
}

// Each hit adds 2 up to 250. A level-5 weapon still gains, unlike a level-5 garment, and 249
// rounds up to the cap.
TEST(WeaponExperience, HitsTrainUpTo250) {
    WeaponRecord w = weaponAtLevel(woodenStaff(), 5, 0);
    addHitExperience(w);
    EXPECT_EQ(w.experience, 2);
    EXPECT_EQ(w.level, 5);
    w.experience = 248;
    addHitExperience(w);
    EXPECT_EQ(w.experience, 250);
    addHitExperience(w);
    EXPECT_EQ(w.experience, 250);
    w.experience = 249; // an odd count only comes from an old saved game
    addHitExperience(w);
    EXPECT_EQ(w.experience, 250);
}

// Below level 4, experience reaching the need is enough, as 40 at level 1 and 160 at level 3 show.
// At level 4 the 250 must also come with a wearer of at least 1000 maximum HP. Level 5 never rises
// again.
TEST(WeaponLevelUp, TheLastStepNeedsAThousandMaximumHp) {
    struct Case {
        std::int32_t level, experience, hpMax;
        bool due;
    };
    const Case cases[] = {
        {1, 39, 5000, false}, {1, 40, 100, true},    {3, 160, 100, true},   {4, 250, 999, false},
        {4, 250, 1000, true}, {4, 249, 5000, false}, {5, 250, 5000, false},
    };
    for (const Case& c : cases) {
        const WeaponRecord w = weaponAtLevel(woodenStaff(), c.level, c.experience);
        EXPECT_EQ(weaponLevelUpDue(w, c.hpMax), c.due)
            << "level " << c.level << " exp " << c.experience << " hpMax " << c.hpMax;
    }
}

// A saved level-5 piece comes back as level 4 with full experience when the wearer is under the
// threshold: 1000 for a weapon and 800 for a garment. Otherwise the level and experience are
// restored as saved.
TEST(SavedPieces, LevelFiveComesBackAtFourOnAWeakWearer) {
    EXPECT_EQ(restoredWeaponProgress(5, 0, 900), (PieceProgress{4, 250}));
    EXPECT_EQ(restoredWeaponProgress(5, 120, 1000), (PieceProgress{5, 120}));
    EXPECT_EQ(restoredWeaponProgress(4, 100, 500), (PieceProgress{4, 100}));
    EXPECT_EQ(restoredClothingProgress(5, 0, 799), (PieceProgress{4, 250}));
    EXPECT_EQ(restoredClothingProgress(5, 0, 800), (PieceProgress{5, 0}));
    EXPECT_EQ(restoredClothingProgress(3, 60, 10), (PieceProgress{3, 60}));
}

// A weapon suits only the elements its class lists, and Element::none matches nothing. The special
// attack opens at the class's level of 15: 14 is refused.
TEST(WeaponSuitability, OnlyTheClassElementsAndTheSpecialFromItsLevel) {
    const WeaponRecord staff = woodenStaff();
    EXPECT_TRUE(suitsElement(staff, Element::wood));
    EXPECT_TRUE(suitsElement(staff, Element::water));
    EXPECT_FALSE(suitsElement(staff, Element::fire));
    EXPECT_FALSE(suitsElement(staff, Element::none));
    EXPECT_FALSE(suitsElement(WeaponRecord{}, Element::none)); // blank class: five zeros

    EXPECT_FALSE(specialAttackAllowed(staff, 14));
    EXPECT_TRUE(specialAttackAllowed(staff, 15));
}

// Money is half the price, 70 → 35 and 90 → 45. The other two fields stay 0 below level three.
// From level three the last field is level − 2 (1, 2, 3), and the middle field depends on the
// piece, not its level: 52 for the staff at both 3 and 5.
TEST(Selling, HalfThePriceAndExchangeItemsFromLevelThree) {
    EXPECT_EQ(saleProceeds(weaponAtLevel(woodenStaff(), 5, 0)), (SaleProceeds{35, 52, 3}));
    EXPECT_EQ(saleProceeds(weaponAtLevel(woodenStaff(), 3, 0)), (SaleProceeds{35, 52, 1}));
    EXPECT_EQ(saleProceeds(weaponAtLevel(woodenStaff(), 2, 0)), (SaleProceeds{35, 0, 0}));
    EXPECT_EQ(saleProceeds(clothingAtLevel(leatherArmour(), 4, 0)), (SaleProceeds{45, 51, 2}));
    EXPECT_EQ(saleProceeds(clothingAtLevel(plainRobe(), 1, 0)), (SaleProceeds{30, 0, 0}));
}

// Growth is added to both defences: the robe gives 7 + 3L and 2 + 3L. The class then weighs them:
// (15 + 4) × 130 / 100 = 24, truncated. A per-level defence entry adds to both at its level: 16 +
// 5 = 21 and 11 + 5 = 16.
TEST(ClothingAtLevel, DefencesGrowByLevelAndAreWeighedByTheClass) {
    const std::int32_t robe[][2] = {{10, 5}, {13, 8}, {16, 11}, {19, 14}, {22, 17}};
    for (std::int32_t level = 1; level <= 5; ++level) {
        const ClothingRecord g = clothingAtLevel(plainRobe(), level, 0);
        EXPECT_EQ(g.defence, robe[level - 1][0]) << level;
        EXPECT_EQ(g.magicDefence, robe[level - 1][1]) << level;
        EXPECT_EQ(g.experienceNeeded, 10 * (level + 1) * (level + 1));
    }
    const ClothingRecord armour = clothingAtLevel(leatherArmour(), 1, 0);
    EXPECT_EQ(armour.defence, 24);     // 19 × 130 div 100
    EXPECT_EQ(armour.magicDefence, 2); // 4 × 70 div 100

    ClothingRecord extra = plainRobe();
    extra.defenceByLevel = {0, 0, 5, 0, 0};
    const ClothingRecord third = clothingAtLevel(extra, 3, 0);
    EXPECT_EQ(third.defence, 21);
    EXPECT_EQ(third.magicDefence, 16);
}

// Garments follow the weapon caps: level 5 or more becomes 5 with no experience, and experience
// stops at 250.
TEST(ClothingAtLevel, LevelFiveOrMoreIsFiveWithoutExperienceAndExperienceStopsAt250) {
    const std::int32_t cases[][4] = {
        {7, 100, 5, 0}, {5, 40, 5, 0}, {3, 300, 3, 250}, {4, 12, 4, 12}};
    for (const auto& c : cases) {
        const ClothingRecord g = clothingAtLevel(plainRobe(), c[0], c[1]);
        EXPECT_EQ(g.level, c[2]) << c[0] << "/" << c[1];
        EXPECT_EQ(g.experience, c[3]) << c[0] << "/" << c[1];
    }
}

// Hits add 2 up to the cap of 250: 246, 248, 250, 250. A level-5 garment and an unnamed slot gain
// nothing.
TEST(ClothingExperience, OnlyAWornGarmentBelowLevelFiveLearns) {
    ClothingRecord g = clothingAtLevel(plainRobe(), 4, 246);
    addHitExperience(g);
    EXPECT_EQ(g.experience, 248);
    addHitExperience(g);
    addHitExperience(g);
    EXPECT_EQ(g.experience, 250);

    ClothingRecord top = clothingAtLevel(plainRobe(), 5, 0);
    addHitExperience(top);
    EXPECT_EQ(top.experience, 0);

    ClothingRecord none; // an empty slot
    none.level = 1;
    addHitExperience(none);
    EXPECT_EQ(none.experience, 0);
}

// The second argument is the wearer's maximum MP. Level 4 at 250 experience rises only with 800 or
// more. Level 2 needs 90 = 10 × 3² regardless of MP, and level 5 never rises.
TEST(ClothingLevelUp, TheLastStepNeedsEightHundredMaximumMp) {
    const ClothingRecord g = clothingAtLevel(plainRobe(), 4, 250);
    EXPECT_FALSE(clothingLevelUpDue(g, 799));
    EXPECT_TRUE(clothingLevelUpDue(g, 800));
    EXPECT_TRUE(clothingLevelUpDue(clothingAtLevel(plainRobe(), 2, 90), 0));
    EXPECT_FALSE(clothingLevelUpDue(clothingAtLevel(plainRobe(), 2, 89), 5000));
    EXPECT_FALSE(clothingLevelUpDue(clothingAtLevel(plainRobe(), 5, 0), 5000));
}

// Protection needs the flag set. The level field is the first level that protects, and 0 means
// every level. A level with no flag never protects, and the blank robe protects against nothing.
TEST(ClothingProtection, WorksFromItsLevelOnlyWhenFlagged) {
    ClothingRecord g = plainRobe();
    g.sealImmune = 1;
    g.sealImmuneLevel = 3;
    g.poisonImmune = 1;     // level field 0: at every level
    g.charmImmuneLevel = 1; // no flag: never
    for (std::int32_t level = 1; level <= 5; ++level) {
        const ClothingRecord worn = clothingAtLevel(g, level, 0);
        SCOPED_TRACE(level);
        EXPECT_TRUE(clothingProtects(worn, Affliction::poison));
        EXPECT_EQ(clothingProtects(worn, Affliction::seal), level >= 3);
        EXPECT_FALSE(clothingProtects(worn, Affliction::charm));
        EXPECT_FALSE(clothingProtects(worn, Affliction::paralysis));
    }
    ClothingRecord p = plainRobe();
    p.paralysisImmune = 1;
    p.paralysisImmuneLevel = 1;
    const ClothingRecord worn = clothingAtLevel(p, 1, 0);
    EXPECT_TRUE(clothingProtects(worn, Affliction::paralysis));
    EXPECT_FALSE(clothingProtects(worn, Affliction::poison));
    EXPECT_FALSE(clothingProtects(ClothingRecord{}, Affliction::poison));
}

// A built piece owns its class and lists, so changing them leaves the catalogue row alone. Blank
// weapons and garments hold five-zero per-level lists, not empty ones.
TEST(EquipmentValues, CopiesOwnTheirClassAndListsAndBlanksAreEmpty) {
    WeaponRecord row = goldenCudgel();
    WeaponRecord worn = weaponAtLevel(row, 2, 0);
    worn.weaponClass.elements.append(Element::metal);
    worn.attackByLevel[5] = 1;
    EXPECT_EQ(row.weaponClass.elements.length(), 2);
    EXPECT_EQ(row.attackByLevel[5], 330);

    const WeaponRecord blankWeapon;
    EXPECT_FALSE(holdsWeapon(blankWeapon));
    for (const List<std::int32_t>* list :
         {&blankWeapon.paralysisByLevel, &blankWeapon.sealByLevel, &blankWeapon.charmByLevel,
          &blankWeapon.poisonByLevel, &blankWeapon.attackByLevel,
          &blankWeapon.weaponClass.maxRangeByLevel, &blankWeapon.weaponClass.elements})
        EXPECT_EQ(*list, List<std::int32_t>({0, 0, 0, 0, 0}));

    const ClothingRecord blankClothing;
    EXPECT_FALSE(holdsClothing(blankClothing));
    EXPECT_EQ(blankClothing.defenceByLevel, List<std::int32_t>({0, 0, 0, 0, 0}));
    const OrnamentRecord blankOrnament;
    EXPECT_FALSE(holdsOrnament(blankOrnament));
    EXPECT_EQ(blankOrnament, OrnamentRecord{});
}

using EquipmentFatalTest = GameTest;

// Runs under GameTest so that a level below one surfaces as a thrown FatalErrorThrown for both
// kinds of piece.
TEST_F(EquipmentFatalTest, ALevelBelowOneIsAnInternalError) {
    EXPECT_THROW(weaponAtLevel(woodenStaff(), 0, 0), FatalErrorThrown);
    EXPECT_THROW(clothingAtLevel(plainRobe(), 0, 0), FatalErrorThrown);
}

} // namespace
