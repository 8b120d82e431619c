// The catalogue's closing pass: what it derives for every named row, what it leaves
// alone, and where its row bounds lie.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "catalogue_test_fixture.h"

namespace {

// Checks what the catalogue's closing pass leaves behind. The CatalogueTest cases read the built
// catalogue: blank slots outside the built-in rows, names filled from name, canTransform forced
// for rows 3 to 33, toughness, aggression from constitution plus an element bonus, and gear
// levels. ClosingPassTest starts from a bare GameTest state, fills single slots by hand and calls
// completeCatalogue itself. Its cases pin the pass's rules: number becomes the slot index and
// aggression is constitution plus element.aggressionBonus. Toughness is twice enemyLevelOffset
// only from row 34 on with raised hit points. Unwritten levels become 1, and unnamed slots are
// left untouched.
TEST_F(CatalogueTest, EmptySlotsStayBlank) {
    // Every slot up to 400 that is not a built-in row must equal a default record, so nothing
    // fills the gaps or the slots past 259.
    for (std::int32_t i = 1; i <= 400; ++i) {
        if (isBuiltInRow(i)) continue;
        EXPECT_EQ(row(i), CharacterRecord{}) << "row " << i;
    }
}

TEST_F(CatalogueTest, EveryNamedRowIsComplete) {
    for (std::int32_t i : builtInRows()) {
        SCOPED_TRACE(i);
        const CharacterRecord& c = row(i);
        // number is set by the pass to the row's own index.
        EXPECT_EQ(c.number, i);
        EXPECT_FALSE(c.battleName.empty());
        EXPECT_FALSE(c.alias.empty());
        EXPECT_FALSE(c.nickname.empty());
        // Levels of at least 1 hold for every row because unwritten levels of 0 are raised to 1.
        EXPECT_GE(c.weapon.level, 1);
        EXPECT_GE(c.clothing.level, 1);
    }
}

TEST_F(CatalogueTest, EmptyNamesAreFilledWithTheNameAndOthersKept) {
    struct Case {
        std::int32_t row;
        const char* battleName;
        const char* alias;
        const char* nickname;
    };
    const Case cases[] = {
        {1, "唐长老", "唐僧", "白胖和尚"},         // writes all three
        {241, "火德真君", "火德真君", "火德真君"}, // writes none
        {252, "哪吒", "哪吒", "小娃娃"},           // alias and nickname only
        {258, "惠岸行者", "木吒", "惠岸"},         // battle name and alias only
        {36, "刘伯钦", "刘猎户", "刘伯钦"},        // alias only
        {21, "金角", "金角", "金童"},              // fights as 金角, joins as 金童
        {33, "假公主", "玉兔精", "兔子"},
        {154, "浮云叟", "浮云叟", "浮云叟"},
    };
    // Each empty name is filled from name while written ones stay. Row 1, for example, keeps none
    // of its three equal to another, and row 241 shows all three filled with the same name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(row(c.row).battleName, c.battleName);
        EXPECT_EQ(row(c.row).alias, c.alias);
        EXPECT_EQ(row(c.row).nickname, c.nickname);
    }
}

TEST_F(CatalogueTest, DemonGodFormIsGivenToRows3To33Only) {
    struct Case {
        std::int32_t row;
        std::int32_t canTransform;
    };
    const Case cases[] = {
        {1, 0},  {2, 0},   {3, 1},   {5, 1},   {23, 1},  {24, 1},  {33, 1},  {36, 0},
        {49, 0}, {101, 0}, {116, 1}, {160, 0}, {241, 0}, {251, 1}, {259, 0}, {236, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(row(c.row).canTransform, c.canTransform) << c.row;
    // Rows 3 to 33 are forced to 1. The cases above show rows outside that range keeping what they
    // were written with: 116, 236 and 251 keep 1, while 36, 101 and 241 keep 0.
    for (std::int32_t i = 3; i <= 33; ++i)
        EXPECT_EQ(row(i).canTransform, 1) << i;
}

TEST_F(CatalogueTest, ToughnessIsTwiceTheEnemyOffsetFromRow34WithRaisedHitPoints) {
    struct Case {
        std::int32_t row;
        std::int32_t toughness;
    };
    // Rows 13, 27 and 33 raise their hit points but lie below row 34; rows 177, 191 and
    // 235 have an enemy offset but no raised hit points, and neither do the late gods.
    const Case cases[] = {
        {13, 0},   {27, 0},  {33, 0},   {134, 6},  {143, 8},  {157, 6},  {159, 10}, {171, 10},
        {176, 10}, {193, 8}, {195, 10}, {204, 12}, {212, 12}, {221, 10}, {236, 20}, {177, 0},
        {191, 0},  {235, 0}, {241, 0},  {243, 0},  {251, 0},  {259, 0},
    };
    // Each non-zero value is twice the row's enemy offset, for example 20 for row 236 from an
    // offset of 10. Rows below 34 or without raised hit points get 0.
    for (const Case& c : cases)
        EXPECT_EQ(row(c.row).toughness, c.toughness) << c.row;
}

TEST_F(CatalogueTest, AggressionIsConstitutionPlusTheElementsBonus) {
    if (!elementsBuilt()) GTEST_SKIP() << "the element table is not filled yet";
    struct Case {
        std::int32_t row;
        std::int32_t aggression;
    };
    const Case cases[] = {
        {1, 70},    {154, 74},  {156, 148}, {172, 91},  {195, 149}, {196, 117}, {159, 128},
        {160, 88},  {161, 138}, {162, 98},  {163, 118}, {241, 126}, {242, 87},  {243, 85},
        {244, 73},  {245, 91},  {246, 71},  {251, 102}, {252, 117}, {253, 136}, {254, 75},
        {255, 124}, {256, 121}, {257, 71},  {258, 84},  {259, 126},
    };
    for (const Case& c : cases)
        EXPECT_EQ(row(c.row).aggression, c.aggression) << c.row;
    // The bonus is looked up by the element's name; row aggression must equal constitution plus
    // this bonus, e.g. constitution 60 on 火 gives 100.
    const std::map<std::string, std::int32_t> bonusOf = {
        {"木", 0}, {"火", 40}, {"土", 50}, {"金", 30}, {"水", 10}};
    for (std::int32_t i : builtInRows()) {
        const CharacterRecord& c = row(i);
        // The ASSERT stops on an element name missing from the map before at() is reached, since
        // at() throws on a missing key.
        ASSERT_TRUE(bonusOf.contains(c.element.name)) << i;
        EXPECT_EQ(c.aggression, c.constitution + bonusOf.at(c.element.name)) << i;
    }
}

TEST_F(CatalogueTest, UnwrittenLevelsBecome1AndWrittenLevelsStay) {
    struct Case {
        std::int32_t row;
        std::int32_t weaponLevel;
        std::int32_t clothingLevel;
    };
    // For example, row 22 has an unwritten weapon level raised to 1 and a written garment level of
    // 2 that is kept.
    const Case cases[] = {
        {1, 1, 1},  {3, 1, 1},  {7, 1, 1},   {22, 1, 2},  {21, 2, 2},  {36, 1, 1},  {41, 3, 4},
        {84, 1, 1}, {81, 2, 1}, {107, 1, 2}, {143, 4, 4}, {156, 3, 3}, {220, 5, 5}, {204, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(row(c.row).weapon.level, c.weaponLevel);
        EXPECT_EQ(row(c.row).clothing.level, c.clothingLevel);
    }
}

TEST_F(CatalogueTest, RowsWithoutClothingKeepABlankGarmentAtLevel1) {
    ClothingRecord blankAtLevel1;
    blankAtLevel1.level = 1;
    // The level fill also applies to a blank garment, so these rows carry level 1 on a record that
    // is otherwise default.
    for (std::int32_t i : {51, 52, 53, 54, 55, 81, 82, 83, 84, 85, 104, 105})
        EXPECT_EQ(row(i).clothing, blankAtLevel1) << i;
}

TEST_F(CatalogueTest, SpareWeaponsKeepTheirOwnLevels) {
    // Row 1 has no spare, and its spare stays a fully default record; the fill to level 1 does not
    // reach spareWeapon.
    EXPECT_EQ(row(1).spareWeapon, WeaponRecord{});
    for (std::int32_t i : {15, 33}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(row(i).weapon.level, 3);
        EXPECT_EQ(row(i).spareWeapon.level, 2);
    }
}

// Levels are set on each character's own copy: the rule tables keep level 0.
TEST_F(CatalogueTest, RuleTablesKeepLevel0) {
    // Table rows stay at level 0, so levels set on a character's copy never reach the shared
    // table.
    for (std::int32_t i = 1; i <= 100; ++i) {
        EXPECT_EQ(game.weapons[i].level, 0) << "weapon " << i;
        EXPECT_EQ(game.clothing[i].level, 0) << "garment " << i;
    }
}

// The pass on its own, over hand-made slots of a blank catalogue.
class ClosingPassTest : public GameTest {};

TEST_F(ClosingPassTest, DerivesByRowNumberAndHitPoints) {
    struct Case {
        std::int32_t slot;
        std::int32_t hpPercent;
        std::int32_t enemyLevelOffset;
        std::int32_t writtenCanTransform;
        std::int32_t canTransform;
        std::int32_t toughness;
    };
    // Traces: slot 34 with hp 120 and offset 3 gets toughness 6. Slot 34 with hp 0 gets 0 and
    // keeps its written canTransform of 1. Slot 33 gets 0 because it lies below 34 but is forced
    // to transform. Hp of 0 or -1 gives 0 at any slot.
    const Case cases[] = {
        {2, 120, 3, 0, 0, 0},    {3, 0, 0, 0, 1, 0},       {33, 120, 3, 0, 1, 0},
        {34, 120, 3, 0, 0, 6},   {34, 0, 3, 1, 1, 0},      {35, 120, 0, 0, 0, 0},
        {300, 150, 7, 1, 1, 14}, {400, 300, 10, 0, 0, 20}, {399, -1, 5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // Each case allocates the state again before filling its one slot.
        allocateGameState();
        CharacterRecord& slot = game.catalogue[c.slot];
        // A non-empty name is what makes the pass treat a slot at all, as SkipsSlotsWithoutAName
        // shows.
        slot.name = "试";
        slot.constitution = 80;
        slot.element.aggressionBonus = 50;
        slot.hpPercent = c.hpPercent;
        slot.enemyLevelOffset = c.enemyLevelOffset;
        slot.canTransform = c.writtenCanTransform;
        completeCatalogue();
        EXPECT_EQ(slot.number, c.slot);
        // 80 constitution plus a bonus of 50 gives 130 in every case.
        EXPECT_EQ(slot.aggression, 130);
        EXPECT_EQ(slot.canTransform, c.canTransform);
        EXPECT_EQ(slot.toughness, c.toughness);
    }
}

TEST_F(ClosingPassTest, FillsOnlyWhatIsEmptyOrZero) {
    // Name, battle name and nickname are written, while alias is empty. Expected results: alias
    // takes the name, weapon level 4 stays, clothing level 0 becomes 1, and the spare's level 0 is
    // left alone.
    CharacterRecord& written = game.catalogue[120];
    written.name = "甲";
    written.battleName = "乙";
    written.nickname = "丙";
    written.weapon.level = 4;
    written.spareWeapon.level = 0;
    written.clothing.level = 0;
    completeCatalogue();
    EXPECT_EQ(written.battleName, "乙");
    EXPECT_EQ(written.alias, "甲");
    EXPECT_EQ(written.nickname, "丙");
    EXPECT_EQ(written.weapon.level, 4);
    EXPECT_EQ(written.clothing.level, 1);
    EXPECT_EQ(written.spareWeapon.level, 0);
}

TEST_F(ClosingPassTest, SkipsSlotsWithoutAName) {
    CharacterRecord& unnamed = game.catalogue[5];
    unnamed.constitution = 90;
    unnamed.hpPercent = 120;
    unnamed.enemyLevelOffset = 4;
    // The slot has hit points and an offset that would give toughness if it were named. Comparing
    // with this copy shows the pass leaves an unnamed slot unchanged and fills no other slot.
    CharacterRecord before = unnamed;
    completeCatalogue();
    EXPECT_EQ(unnamed, before);
    for (std::int32_t i = 1; i <= 400; ++i) {
        if (i == 5) continue;
        EXPECT_EQ(game.catalogue[i], CharacterRecord{}) << i;
    }
}

} // namespace
