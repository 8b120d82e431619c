// The items and equipment screen played by keys in 宝象国: the shared items and every
// member's five pieces, items sold in quantities, spare pieces and ornaments sold (a
// levelled spare with its fruits), worn pieces kept, and the swaps of Enter.
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "battle/units/units.h"
#include "core/state/codes.h"
#include "town/town_test_support.h"

namespace {

using battle_fixture::addMember;
using battle_fixture::choiceKey;
using battle_fixture::choiceRows;
using Strings = std::vector<std::string>;

class InventoryTest : public TownTest {
  protected:
    void SetUp() override {
        TownTest::SetUp();
        addMember(1, 5); // 唐三藏
        addMember(2, 5); // 孙悟空
        game.silver = 1000;
        game.items[1].count = 3;     // 金疮药
        game.items[11].count = 1;    // 解毒丹
        equipWeapon(2, 21, 1, 0, 1); // a spare 哨棒 for 孙悟空
        arriveAt(67);
        space(ChoiceCode::inventory.base);
        forget();
    }
    // The screen built again from the town menu, after a change made by hand.
    void reopen() {
        choiceKey(Key::Escape);
        space(ChoiceCode::inventory.base);
        forget();
    }
};

TEST_F(InventoryTest, TheScreenShowsTheItemsHeldAndFiveRowsForEveryMember) {
    const CharacterRecord& monk = game.party[1];
    const std::string monkWeapon =
        "1、武器：" + monk.weapon.name + "：LV" + std::to_string(monk.weapon.level);
    const std::string monkClothing =
        "3、服装：" + monk.clothing.name + "：LV" + std::to_string(monk.clothing.level);
    const Strings rows = choiceRows();
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(Strings(rows.begin(), rows.begin() + 10),
              (Strings{"请选择要查看或操作的物品：", "公共物品：", "1、金疮药：数量3",
                       "2、解毒丹：数量1", "唐三藏的装备：", monkWeapon, "2、备用武器：：LV0",
                       monkClothing, "4、备用服装：：LV0", "5、饰品："}));
    EXPECT_EQ(rows[10], "孙悟空的装备：");
    EXPECT_EQ(rows[12], "2、备用武器：哨棒：LV1");
    EXPECT_EQ(rowValues(),
              (std::vector<std::int32_t>{0, 0, 57101, 57111, 0, 57201, 57301, 57401, 57501, 57601,
                                         0, 57202, 57302, 57402, 57502, 57602}));
    EXPECT_EQ(window().choiceList.selected, 0);
    EXPECT_EQ(window().focus, Control::ChoiceList);
}

TEST_F(InventoryTest, ItemsAreSoldAtHalfPriceAndTheLastPieceTakesItsRowAway) {
    game.items[1].price = 25;
    fake.inputs = {"3"};
    space(57101);
    EXPECT_EQ(fake.inputPrompts, Strings{"共有3份金疮药，请输入要卖出的数量："});
    EXPECT_EQ(fake.effects, Strings{"sell"});
    EXPECT_EQ(fake.boxTexts(), Strings{"唐三藏以37两银子的折价卖掉了3份金疮药。"});
    EXPECT_EQ(game.silver, 1037);
    EXPECT_EQ(game.items[1].count, 0);
    // The screen is built again: the item after it moves up to number 1.
    EXPECT_EQ(choiceRows()[2], "1、解毒丹：数量1");
    EXPECT_EQ(window().choiceList.selected, 0);
}

TEST_F(InventoryTest, AQuantityThatIsNoneOrMoreThanHeldIsRefusedAndChangesNothing) {
    battle_fixture::selectRow(rowOf(57101));
    for (const std::optional<std::string>& answer : std::vector<std::optional<std::string>>{
             "4", "0", "-2", "", "两份", std::nullopt, "4294967297"}) {
        SCOPED_TRACE(answer.value_or("(cancelled)"));
        const GameState before = game;
        const WindowModel shown = window();
        forget();
        fake.inputs = {answer};
        choiceKey(Key::Space);
        EXPECT_EQ(fake.effects, Strings{"ban3"});
        EXPECT_TRUE(fake.boxes.empty());
        EXPECT_TRUE(game == before);
        EXPECT_TRUE(window() == shown);
    }
}

// Key items and fruits can be sold like any other; they fetch nothing.
TEST_F(InventoryTest, AnItemOfNoPriceSellsForNothing) {
    game.items[84].count = 1; // 东门钥匙
    reopen();
    fake.inputs = {"1"};
    space(57184);
    EXPECT_EQ(fake.boxTexts(), Strings{"唐三藏以0两银子的折价卖掉了1份东门钥匙。"});
    EXPECT_EQ(game.items[84].count, 0);
    EXPECT_EQ(game.silver, 1000);
}

TEST_F(InventoryTest, ALevelFiveSparePieceSellsForHalfItsPriceAndThreeFruits) {
    equipWeapon(2, 21, 5, 0, 1); // 哨棒 at level 5; 棍棒类 exchanges for 盘古之果 (item 55)
    reopen();
    space(57302);
    EXPECT_EQ(fake.boxTexts(),
              (Strings{"你确定要卖出孙悟空的哨棒吗？", "孙悟空以37两银子的折价卖出了哨棒。",
                       "由于孙悟空的哨棒等级达到5，因此得到了额外的3颗盘古之果！"}));
    EXPECT_EQ(fake.effects, (Strings{"sell", "gift"}));
    EXPECT_EQ(game.silver, 1037);
    EXPECT_EQ(game.items[55].count, 3);
    EXPECT_EQ(game.party[2].spareWeapon, WeaponRecord{});
    EXPECT_EQ(choiceRows()[13], "2、备用武器：：LV0");
}

TEST_F(InventoryTest, ALevelTwoSpareGarmentBringsNoFruitAndAnOrnamentIsSoldFromItsSlot) {
    equipClothing(1, 2, 2, 0, 1);               // 皮袍 at level 2
    game.party[1].ornament = game.ornaments[3]; // 土灵珠, 400
    reopen();
    space(57501);
    space(57601);
    EXPECT_EQ(fake.boxTexts(),
              (Strings{"你确定要卖出唐三藏的皮袍吗？", "唐三藏以75两银子的折价卖出了皮袍。",
                       "你确定要卖出唐三藏的土灵珠吗？", "唐三藏以200两银子的折价卖出了土灵珠。"}));
    EXPECT_EQ(fake.effects, (Strings{"sell", "sell"}));
    EXPECT_EQ(game.silver, 1275);
    EXPECT_EQ(game.party[1].spareClothing, ClothingRecord{});
    EXPECT_EQ(game.party[1].ornament, OrnamentRecord{});
}

TEST_F(InventoryTest, RefusalsAndEmptySlotsChangeNothing) {
    const GameState before = game;
    fake.answers = {Answer::Cancel};
    space(57302);             // the question cancelled
    space(57201);             // the worn weapon
    space(57401);             // the worn garment
    space(57301);             // an empty spare: nothing at all
    space(57601);             // no ornament
    press(57101, Key::Enter); // Enter on an item row
    press(57602, Key::Enter); // and on an ornament row
    press(57201, Key::Enter); // the monk has no spare weapon
    press(57501, Key::Enter); // nor a spare garment
    EXPECT_EQ(fake.boxTexts(),
              (Strings{"你确定要卖出孙悟空的哨棒吗？", "武器正在使用中，不能卖出！",
                       "服装正在使用中，不能卖出！", "唐三藏没有备用武器，无法更换武器！",
                       "唐三藏没有备用服装，无法更换服装！"}));
    EXPECT_EQ(fake.effects, (Strings{"ban3", "ban3", "ban3", "ban3"}));
    EXPECT_TRUE(game == before);
}

TEST_F(InventoryTest, TwoSwapsPutBothPiecesBackAsTheyWere) {
    const CharacterRecord before = game.party[2];
    press(57202, Key::Enter);
    EXPECT_EQ(fake.effects, Strings{"changeweapon"});
    EXPECT_EQ(fake.boxTexts(), Strings{"孙悟空将自己的两件武器交换了位置。"});
    EXPECT_EQ(game.party[2].weapon, before.spareWeapon);
    EXPECT_EQ(game.party[2].spareWeapon, before.weapon);
    EXPECT_EQ(choiceRows()[11], "1、武器：哨棒：LV1");
    EXPECT_EQ(window().choiceList.selected, 0);
    press(57302, Key::Enter); // the spare row swaps too
    EXPECT_EQ(game.party[2], before);

    equipClothing(2, 2, 3, 7, 1);
    const CharacterRecord dressed = game.party[2];
    forget();
    press(57402, Key::Enter);
    EXPECT_EQ(fake.effects, Strings{"changearmor"});
    EXPECT_EQ(fake.boxTexts(), Strings{"孙悟空将自己的两件服装交换了位置。"});
    EXPECT_EQ(game.party[2].clothing, dressed.spareClothing);
    press(57502, Key::Enter);
    EXPECT_EQ(game.party[2], dressed);
}

// Buying a piece and selling it again gives back half its price.
TEST_F(InventoryTest, APieceBoughtAndSoldAgainCostsHalfItsPrice) {
    choiceKey(Key::Escape);
    space(ChoiceCode::shop.base);
    space(51222); // 槟铁棍, 180
    battle_fixture::selectRow(2);
    choiceKey(Key::Space);
    choiceKey(Key::Escape);
    space(ChoiceCode::inventory.base);
    space(57302);
    EXPECT_EQ(game.silver, 1000 - 180 + 90);
}

TEST_F(InventoryTest, SilverFromASaleStopsAtTheLargestItCanHold) {
    game.silver = std::numeric_limits<std::int32_t>::max() - 10;
    space(57302);
    EXPECT_EQ(game.silver, std::numeric_limits<std::int32_t>::max());
}

TEST_F(InventoryTest, EscGoesBackToTheTownMenu) {
    choiceKey(Key::Escape);
    EXPECT_EQ(rowOf(ChoiceCode::inventory.base), 7);
    EXPECT_EQ(window().choiceList.selected, 0);
}

} // namespace
