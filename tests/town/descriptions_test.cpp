// What a selected row writes into the text box: the texts of weapons, garments, spells
// and ornaments worked out by hand, every row of the tables described without a fault,
// the value ranges by mode, and a description reaching a listening player.
#include <string>
#include <vector>

#include "battle/units/units.h"
#include "core/state/codes.h"
#include "game/events/routing.h"
#include "support/scripted_platform.h"
#include "town/town.h"
#include "town/town_test_support.h"

namespace {

using battle_fixture::addMember;
using Strings = std::vector<std::string>;

class DescriptionTest : public TownTest {
  protected:
    void SetUp() override {
        TownTest::SetUp();
        addMember(1, 5);
        addMember(2, 5);
    }
};

TEST_F(DescriptionTest, AShopWeaponIsTheRowAtLevelOneWithTheRowsOwnEffects) {
    EXPECT_EQ(describeWeapon(0, 21, 0), // 哨棒
              "哨棒：\r\n等级：1，经验值：0/"
              "40；\r\n类型：棍棒类，适合属性：火，土，\r\n兑换内容：经验值\r\n"
              "物理攻击力：21；\r\n攻击距离：1-1；\r\n命中率：110；\r\n价格：75两银子。\r\n");
    // 乌光箭 poisons by its own row; it is never sold.
    EXPECT_EQ(
        describeWeapon(0, 48, 0),
        "乌光箭：\r\n等级：1，经验值：0/"
        "40；\r\n类型：弓箭类，适合属性：火，水，\r\n兑换内容：先天悟性\r\n"
        "物理攻击力：160；\r\n攻击距离：2-4；\r\n命中率：70；\r\n毒攻击效果；\r\n非卖品。\r\n");
    // 慈悲杖 binds and seals only from level 3: not on the shelf...
    EXPECT_EQ(describeWeapon(0, 8, 0),
              "慈悲杖：\r\n等级：1，经验值：0/"
              "40；\r\n类型：杖类，适合属性：木，水，\r\n兑换内容：先天灵性\r\n"
              "物理攻击力：150；\r\n攻击距离：1-1；\r\n命中率：80；\r\n非卖品。\r\n");
    // ...but in a hand at level 3, with that level's values; the unit and worn flag are
    // ignored for a table row.
    equipWeapon(1, 8, 3, 12, 0);
    EXPECT_EQ(describeWeapon(1, 0, 1),
              "慈悲杖：\r\n等级：3，经验值：12/"
              "160；\r\n类型：杖类，适合属性：木，水，\r\n兑换内容：先天灵性\r\n"
              "物理攻击力：250；\r\n攻击距离：1-"
              "2；\r\n命中率：100；\r\n定身效果；\r\n封印效果；\r\n非卖品。\r\n");
    EXPECT_EQ(describeWeapon(1, 21, 1), describeWeapon(0, 21, 0));
    // No spare weapon, or no unit: no text.
    EXPECT_EQ(describeWeapon(1, 0, 0), "");
    EXPECT_EQ(describeWeapon(400, 0, 1), "");
}

TEST_F(DescriptionTest, AGarmentShowsItsWeighedDefencesAndOnlyTheProtectionsOfItsLevel) {
    ClothingRecord row;
    row.name = "试衣";
    row.number = 100;
    row.clothingClass = {"甲胄类", 4, 130, 100};
    row.defence = 10;
    row.magicDefence = 5;
    row.defencePerLevel = 2;
    row.poisonImmune = 1;
    row.poisonImmuneLevel = 3;
    row.charmImmune = 1;
    row.charmImmuneLevel = 1;
    row.description = "试穿用。";
    game.clothing[100] = row;
    EXPECT_EQ(describeClothing(0, 100, 0),
              "试衣：\r\n等级：1，经验值：0/"
              "40；\r\n类型：甲胄类；\r\n兑换内容：先天身法；\r\n物理防御力：15；\r\n"
              "魔法防御力：7；\r\n自动解除魅惑；\r\n非卖品。\r\n试穿用。");
    equipClothing(2, 100, 3, 4, 1);
    EXPECT_EQ(describeClothing(2, 0, 0),
              "试衣：\r\n等级：3，经验值：4/"
              "160；\r\n类型：甲胄类；\r\n兑换内容：先天身法；\r\n物理防御力：20；\r\n"
              "魔法防御力：11；\r\n自动解毒；\r\n自动解除魅惑；\r\n非卖品。\r\n试穿用。");
    EXPECT_EQ(describeClothing(0, 1, 0).rfind("布衣：\r\n等级：1，经验值：0/40；\r\n", 0), 0u);
    EXPECT_NE(describeClothing(0, 1, 0).find("\r\n价格：60两银子。\r\n"), std::string::npos);
    EXPECT_EQ(describeClothing(1, 0, 0), "");
}

TEST_F(DescriptionTest, ASpellShowsTheValuesItsLevelGaveAndItsCostInTalismansOrMagic) {
    SpellRecord divine;
    divine.name = "试法";
    divine.level = 2;
    divine.experience = 5;
    divine.experienceNeeded = 90;
    divine.target = SpellTarget::enemies;
    divine.talismanCost = 3;
    divine.mpCost = 40; // not shown beside a divine cost
    divine.hpFloor = 50;
    divine.accuracy = 80;
    divine.poisonStrength = 10;
    divine.poisonTurns = 3;
    divine.paralysisTurns = 2;
    divine.curesPoison = 1;
    divine.hpDrain = 7;
    SpellRecord plain;
    plain.name = "试法二";
    plain.level = 1;
    plain.experienceNeeded = 40;
    plain.target = SpellTarget::allies;
    plain.mpCost = 12;
    plain.power = 30;
    plain.heal = 40;
    plain.martialRaise = 5;
    plain.floatTurns = 2;
    plain.curesSeal = 1;
    plain.mpDrain = 3;
    plain.range = 4;
    plain.area = 1;
    plain.description = "说明";
    CharacterRecord& member = game.party[2];
    member.spells = {divine, plain};
    EXPECT_EQ(describeSpell(2, 1),
              "试法：\r\n等级：2，经验值：5/90；\r\n施用对象：敌人；\r\n"
              "神力消耗：3；，体力下限：50；\r\n命中率：80\r\n毒性:10,维持回合:3;\r\n"
              "麻弊回合:2;\r\n可解毒;\r\n吸体力:7;\r\n作用范围：0，影响范围：0；\r\n");
    EXPECT_EQ(describeSpell(2, 2),
              "试法二：\r\n等级：1，经验值：0/40；\r\n施用对象：战友；\r\n"
              "法力消耗：12，体力下限：0；\r\n魔法攻击力：30；\r\n恢复体力：40；\r\n"
              "提高武功:5;\r\n浮空维持回合:2;\r\n可解除封印;\r\n吸法力:3;\r\n"
              "作用范围：4，影响范围：1；\r\n说明");
    // Slots the unit does not have, and targets outside the three, are internal faults.
    EXPECT_THROW(describeSpell(2, 3), FatalErrorThrown);
    member.spells[1].target = 4;
    EXPECT_THROW(describeSpell(2, 1), FatalErrorThrown);
}

TEST_F(DescriptionTest, AnOrnamentShowsItsPriceEvenWhenNothingIsWorn) {
    EXPECT_EQ(describeOrnament(0, 3), "土灵珠：\r\n价格：400两 银子；\r\n配合在土系地形中作用。");
    game.party[1].ornament = game.ornaments[3];
    EXPECT_EQ(describeOrnament(1, 0), describeOrnament(0, 3));
    EXPECT_EQ(describeOrnament(2, 0), "：\r\n价格：0两 银子；\r\n");
    EXPECT_EQ(describeOrnament(400, 0), "：\r\n价格：0两 银子；\r\n");
}

// Every row of the tables, and every spell of strong units, is described without an
// internal fault; a named piece's text starts with its name.
TEST_F(DescriptionTest, EveryTableRowAndEverySpellOfStrongUnitsIsDescribed) {
    const auto startsWith = [](const std::string& text, const std::string& start) {
        return text.rfind(start, 0) == 0;
    };
    for (std::int32_t n = 1; n <= 100; ++n) {
        SCOPED_TRACE(n);
        const std::string weapon = describeWeapon(0, n, 0);
        EXPECT_TRUE(game.weapons[n].name.empty()
                        ? weapon.empty()
                        : startsWith(weapon, game.weapons[n].name + "：\r\n"));
        const std::string garment = describeClothing(0, n, 0);
        EXPECT_TRUE(game.clothing[n].name.empty()
                        ? garment.empty()
                        : startsWith(garment, game.clothing[n].name + "："));
        EXPECT_TRUE(startsWith(describeOrnament(0, n), game.ornaments[n].name + "：\r\n价格："));
        // Items through their shop rows: a text, when there is one, starts with the name.
        describeChoice(ChoiceCode::shop.value(ChoiceCode::ware.value(WareKind::item, n)));
        EXPECT_TRUE(window().text.empty() || startsWith(window().text, game.items[n].name + "："));
    }
    game.party.clear();
    for (const std::int32_t row : {1, 2, 3, 4, 5})
        addMember(row, 99);
    for (std::int32_t m = 1; m <= game.party.length(); ++m) {
        const CharacterRecord& member = game.party[m];
        for (std::int32_t s = 1; s <= member.spells.length(); ++s)
            EXPECT_TRUE(startsWith(describeSpell(m, s), member.spells[s].name + "：\r\n等级："));
        describeCharacterPart(m, DetailPart::status);
        EXPECT_EQ(window().text, describeUnit(m, 0));
    }
}

// The ranges of row values, in the two modes that describe. A value in no range empties
// the text box and leaves it enabled or not as it was.
TEST_F(DescriptionTest, EachRangeOfValuesWritesItsDescription) {
    game.party[1].ornament = game.ornaments[3];
    game.warriors.clear();
    for (std::int32_t i = 1; i <= 3; ++i)
        game.warriors.append(game.party[i <= 2 ? i : 1]);
    game.enemies.clear();
    game.enemies.append(game.catalogue[51]);
    game.enemies.append(game.catalogue[52]);
    struct Case {
        std::int32_t value;
        std::string text;
        bool enables;
    };
    const Case cases[] = {
        {3101, describeUnit(101, 1), true},
        {3202, describeUnit(202, 1), true},
        {10100, describeUnit(1, 0), true},
        {10105, describeOrnament(1, 0), true},
        {10101, describeWeapon(1, 0, 1), true},
        {10203, describeClothing(2, 0, 1), true},
        {10204, "", true}, // no spare garment
        {10106, "", true}, // parts 6 to 10 name nothing
        {10110, "", true},
        {(103 + 100) * 100 + 11, describeSpell(103, 1), true},
        {(202 + 100) * 100, describeUnit(202, 0), true},
        {51201, describeWeapon(0, 1, 0), true},
        {51299, describeWeapon(0, 99, 0), true},
        {51301, describeClothing(0, 1, 0), true},
        {51401, describeOrnament(0, 1), true},
        {51499, describeOrnament(0, 99), true},
        {51101, describeItem(1), true},
        {51199, describeItem(99), true}, // an empty row of the table
        {8001, describeItem(1), true},
        {8055, describeItem(55), true},
        // Rows that name nothing described.
        {0, "", false},
        {3100, "", false},
        {3400, "", false},
        {8000, "", false},
        {9000, "", false},
        {10000, "", false},
        {50000, "", false},
        {51000, "", false},
        {51100, "", false},
        {51200, "", false},
        {51300, "", false},
        {51400, "", false},
        {51500, "", false},
        {51543, "", false},
        {51623, "", false},
        {52011, "", false},
        {53100, "", false},
        {54600, "", false},
        {55001, "", false},
        {56001, "", false},
        {57101, "", false},
        {58221, "", false},
        {59011, "", false},
    };
    for (const GameMode mode : {GameMode::Town, GameMode::View}) {
        game.gameMode = mode;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << c.value << (mode == GameMode::Town ? " 城镇" : " 查看"));
            window().choiceList.clear();
            window().choiceList.addRow("标题");
            window().choiceList.addRow("某行", c.value);
            window().setText("先前的文字");
            window().textEnabled = false;
            battle_fixture::selectRow(1);
            EXPECT_EQ(window().text, c.text);
            EXPECT_EQ(window().textEnabled, c.enables);
        }
    }
}

TEST_F(DescriptionTest, OnlyTownAndViewModesDescribe) {
    for (const GameMode mode : {GameMode::Walk, GameMode::Attack, GameMode::Deploy,
                                GameMode::Question, GameMode::Story}) {
        game.gameMode = mode;
        window().choiceList.clear();
        window().choiceList.addRow("某行", 51201);
        window().setText("先前的文字");
        battle_fixture::selectRow(0);
        EXPECT_EQ(window().text, "先前的文字");
    }
}

// A new screen opens on its heading, which describes nothing. The player moving to a row
// hears the row, then its description, while the keyboard stays on the list.
TEST_F(DescriptionTest, OnlyTheRowThePlayerSelectsIsDescribedAndItIsSaidAfterTheRow) {
    game.silver = 1000;
    arriveAt(67);
    space(ChoiceCode::shop.base);
    EXPECT_EQ(window().text, "");
    EXPECT_FALSE(window().textEnabled);
    fake.clearTranscript();
    battle_fixture::selectRow(rowOf(51221));
    EXPECT_EQ(window().focus, Control::ChoiceList);
    EXPECT_TRUE(window().textEnabled);
    const std::string text = describeWeapon(0, 21, 0);
    EXPECT_EQ(fake.transcriptSoFar(),
              (Strings{"text: " + text, "row: 18、哨棒:75两银子", "said: " + text}));
    // An item of the shop: its information text.
    fake.clearTranscript();
    battle_fixture::selectRow(rowOf(51101));
    EXPECT_EQ(window().text, describeItem(1));
    EXPECT_EQ(window().text.rfind("金疮药：\r\n价格：40两银子；\r\n", 0), 0u);
    EXPECT_EQ(fake.transcriptSoFar().back(), "said: " + describeItem(1));
    // Moving on to a row described by nothing empties the box and says nothing.
    fake.clearTranscript();
    battle_fixture::selectRow(rowOf(51543));
    EXPECT_EQ(fake.transcriptSoFar(), (Strings{"text: ", "row: ***神辟弓:500两银子，1件现货"}));
}

} // namespace
