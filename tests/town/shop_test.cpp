// The shop played by keys in 宝象国 (page 67): its list, items bought in quantities with
// every refusal (the quantities that would wrap silver round included), pieces bought
// for a member, the special sales that run out, and a town of the second route.
#include <optional>
#include <string>
#include <vector>

#include "battle/units/units.h"
#include "core/state/codes.h"
#include "support/scripted_platform.h"
#include "town/town_test_support.h"

namespace {

using battle_fixture::addMember;
using battle_fixture::choiceKey;
using battle_fixture::choiceRows;
using battle_fixture::selectRow;
using Strings = std::vector<std::string>;

class ShopTest : public TownTest {
  protected:
    void SetUp() override {
        TownTest::SetUp();
        addMember(1, 5); // 唐三藏, 木
        addMember(2, 5); // 孙悟空, 火
        game.silver = 1000;
        arriveAt(67); // 宝象国
        space(ChoiceCode::shop.base);
        forget();
    }
};

TEST_F(ShopTest, TheListNumbersEveryWareOnAcrossItsKindsAndEndsWithTheSpecialSales) {
    const Strings rows = choiceRows();
    ASSERT_EQ(rows.size(), 40u);
    EXPECT_EQ(rows[0], "宝象国的商店中目前有以下商品出售：");
    EXPECT_EQ(rows[1], "1、金疮药:40两银子");
    EXPECT_EQ(rows[13], "13、消禁丹:100两银子");
    EXPECT_EQ(rows[14], "14、木杖:70两银子"); // the weapons go on counting from the items
    EXPECT_EQ(rows[26], "26、布衣:60两银子");
    EXPECT_EQ(rows[33], "33、水灵珠:400两银子");
    EXPECT_EQ(
        Strings(rows.begin() + 34, rows.end()),
        (Strings{"特卖武器：", "***神辟弓:500两银子，1件现货", "特卖服装：",
                 "***青锻袈裟:500两银子，1件现货", "特卖饰品：", "***金灵珠:400两银子，1件现货"}));
    const std::vector<std::int32_t> values = rowValues();
    EXPECT_EQ(values[1], 51101);
    EXPECT_EQ(values[14], 51201);
    EXPECT_EQ(values[26], 51301);
    EXPECT_EQ(values[33], 51405);
    EXPECT_EQ(std::vector<std::int32_t>(values.begin() + 34, values.end()),
              (std::vector<std::int32_t>{0, 51543, 0, 51623, 0, 51704}));
    EXPECT_EQ(window().choiceList.selected, 0);
    EXPECT_EQ(window().focus, Control::ChoiceList);
    EXPECT_EQ(game.gameMode, GameMode::Town);
}

TEST_F(ShopTest, AnItemIsBoughtInTheQuantityTypedAndTheListStaysAsItWas) {
    fake.inputs = {"3"};
    space(51101);
    EXPECT_EQ(fake.inputPrompts, Strings{"请输入购买金疮药的数量（最多可以购买25份）。"});
    EXPECT_EQ(game.silver, 880);
    EXPECT_EQ(game.items[1].count, 3);
    EXPECT_EQ(fake.effects, Strings{"buy"});
    EXPECT_EQ(fake.boxTexts(), Strings{"唐僧花120两银子买下了3份金疮药。"});
    EXPECT_EQ(choiceRows().size(), 40u);
    EXPECT_EQ(window().choiceList.selected, rowOf(51101));
}

// The quantity boxes offer "1" under their own titles.
TEST_F(ShopTest, TheQuantityBoxesOffer1UnderTheirTitles) {
    struct Boxes : ScriptedPlatform {
        std::vector<std::string> shown;
        std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                            const std::string& initial) override {
            shown.push_back(title + "|" + initial);
            return ScriptedPlatform::inputBox(prompt, title, initial);
        }
    } boxes;
    setPlatform(&boxes);
    boxes.inputs = {"2", "1"};
    space(51101);
    choiceKey(Key::Escape);
    space(ChoiceCode::inventory.base);
    space(57101);
    setPlatform(&fake);
    EXPECT_EQ(boxes.shown, (Strings{"购买数量|1", "卖出数量|1"}));
    EXPECT_EQ(game.items[1].count, 1);
}

// Everything but a whole number from 1 to what the silver pays for is refused with
// "empty2" alone, and nothing changes: not the silver, the stock, the list or the text.
// A quantity whose price would wrap 32 bits round (40 x 53687092 > 2^31) is one of them.
TEST_F(ShopTest, AQuantityThatIsNoneOrTooDearIsRefusedAndChangesNothing) {
    const std::vector<std::optional<std::string>> answers = {"26",
                                                             "0",
                                                             "-1",
                                                             "",
                                                             "abc",
                                                             "3件",
                                                             std::nullopt,
                                                             "2147483647",
                                                             "53687092",
                                                             "4294967299",
                                                             "99999999999999999999"};
    selectRow(rowOf(51101));
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.value_or("(cancelled)"));
        const GameState before = game;
        const WindowModel shown = window();
        forget();
        fake.inputs = {answer};
        choiceKey(Key::Space);
        EXPECT_EQ(fake.effects, Strings{"empty2"});
        EXPECT_TRUE(fake.boxes.empty());
        EXPECT_TRUE(game == before);
        EXPECT_TRUE(window() == shown);
    }
    // Exactly what the silver pays for is sold.
    fake.inputs = {"25"};
    space(51101);
    EXPECT_EQ(game.silver, 0);
    EXPECT_EQ(game.items[1].count, 25);
}

// A saved game holds four digits of each item's stock.
TEST_F(ShopTest, APurchaseThatWouldTakeTheStockPast9999IsRefused) {
    game.items[1].count = 9998;
    fake.inputs = {"2"};
    space(51101);
    EXPECT_EQ(fake.effects, Strings{"empty2"});
    EXPECT_EQ(game.silver, 1000);
    EXPECT_EQ(game.items[1].count, 9998);
    fake.inputs = {"1"};
    space(51101);
    EXPECT_EQ(game.items[1].count, 9999);
    EXPECT_EQ(game.silver, 960);
}

TEST_F(ShopTest, AWeaponIsOfferedToEveryMemberAndRefusedToOneWhoseElementCannotUseIt) {
    space(51221); // 哨棒, 棍棒类: 火 and 土
    EXPECT_EQ(choiceRows(),
              (Strings{"请选择需要该商品的人物：", "1、唐三藏", "2、孙悟空", "返回"}));
    EXPECT_EQ(rowValues(), (std::vector<std::int32_t>{0, 58221, 58221, 51000}));
    EXPECT_EQ(window().choiceList.selected, 0);

    const GameState before = game;
    space(58221); // the monk's row
    EXPECT_EQ(fake.effects, Strings{"ban1"});
    EXPECT_EQ(fake.boxTexts(), Strings{"唐三藏不能使用棍棒类武器！"});
    EXPECT_TRUE(game == before);

    forget();
    selectRow(2); // 孙悟空
    fake.answers = {Answer::Cancel};
    choiceKey(Key::Space);
    EXPECT_EQ(fake.boxTexts(), Strings{"你确定要购买哨棒并作为孙悟空的备用武器吗？"});
    EXPECT_EQ(fake.boxes[0].buttons, Buttons::OkCancel);
    EXPECT_TRUE(game == before);
    EXPECT_EQ(choiceRows().size(), 4u); // the member list stays

    forget();
    choiceKey(Key::Space);
    EXPECT_EQ(fake.boxTexts(), (Strings{"你确定要购买哨棒并作为孙悟空的备用武器吗？",
                                        "孙悟空花75两银子买下了哨棒作为备用武器。"}));
    EXPECT_EQ(fake.effects, Strings{"buy"});
    EXPECT_EQ(game.silver, 925);
    const WeaponRecord& spare = game.party[2].spareWeapon;
    EXPECT_EQ(spare.name, "哨棒");
    EXPECT_EQ(spare.level, 1);
    EXPECT_EQ(spare.experience, 0);
    EXPECT_EQ(game.party[2].weapon.name, "如意金箍棒"); // the worn weapon stays
    EXPECT_EQ(choiceRows().size(), 40u);                // back to the shop list
    EXPECT_EQ(window().choiceList.selected, 0);

    // Another spare replaces the first, at level 1 again.
    game.party[2].spareWeapon.level = 3;
    space(51222);
    selectRow(2);
    choiceKey(Key::Space);
    EXPECT_EQ(game.party[2].spareWeapon.name, "槟铁棍");
    EXPECT_EQ(game.party[2].spareWeapon.level, 1);
}

TEST_F(ShopTest, AGarmentBecomesTheSpareAndAnOrnamentIsWornAtOnce) {
    space(51302); // 皮袍
    selectRow(1);
    choiceKey(Key::Space);
    space(51403); // 土灵珠
    selectRow(1);
    choiceKey(Key::Space);
    EXPECT_EQ(fake.boxTexts(), (Strings{"你确定要购买皮袍并作为唐三藏的备用服装吗？",
                                        "唐三藏花150两银子买下了皮袍作为备用服装。",
                                        "你确定要购买土灵珠并作为唐三藏的饰品吗？",
                                        "唐三藏花400两银子买下了土灵珠作为饰品。"}));
    EXPECT_EQ(game.party[1].spareClothing, clothingAtLevel(game.clothing[2], 1, 0));
    EXPECT_EQ(game.party[1].clothing.name, "锦谰袈裟");
    EXPECT_EQ(game.party[1].ornament, game.ornaments[3]);
    EXPECT_EQ(game.silver, 450);
}

TEST_F(ShopTest, AnOrdinaryPieceTooDearIsRefusedAtOnceASpecialSaleOnlyForTheMember) {
    game.silver = 100;
    const std::vector<std::int32_t> shop = rowValues();
    space(51242); // 射雕弓, 250
    EXPECT_EQ(fake.effects, Strings{"empty2"});
    EXPECT_EQ(rowValues(), shop);

    forget();
    space(51543); // 神辟弓 on sale, 500: the members are listed
    EXPECT_TRUE(fake.effects.empty());
    selectRow(2);
    choiceKey(Key::Space);
    EXPECT_EQ(fake.effects, Strings{"empty2"});
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_EQ(game.towns[11].saleWeaponStock, 1);
}

TEST_F(ShopTest, TheLastPieceOfASpecialSaleTakesItsHeadingAndRowAway) {
    space(51543); // 神辟弓, 弓箭类: 火 and 水
    selectRow(2);
    choiceKey(Key::Space);
    EXPECT_EQ(game.party[2].spareWeapon.name, "神辟弓");
    EXPECT_EQ(game.silver, 500);
    EXPECT_EQ(game.towns[11].saleWeaponStock, 0);
    EXPECT_EQ(rowOf(51543), -1);
    const Strings rows = choiceRows();
    EXPECT_EQ(rows.size(), 38u);
    EXPECT_EQ(rows[34], "特卖服装：");

    // A member list still up from before sells nothing more: the stock stays at 0.
    game.silver = 1000;
    window().choiceList.clear();
    window().choiceList.addRow("请选择需要该商品的人物：");
    window().choiceList.addRow("1、唐三藏", 58543);
    window().choiceList.addRow("2、孙悟空", 58543);
    forget();
    const GameState before = game;
    selectRow(2);
    choiceKey(Key::Space);
    EXPECT_TRUE(game == before);
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_TRUE(fake.effects.empty());
}

TEST_F(ShopTest, EscFromTheMemberListGoesBackToTheTownMenu) {
    space(51221);
    choiceKey(Key::Escape);
    EXPECT_EQ(choiceRows()[0], "百花羞向唐僧一行人拱手道：‘欢迎圣僧来到宝象国，请随便走走吧。");
    // And "返回" goes back to the shop list.
    space(ChoiceCode::shop.base);
    space(51221);
    space(ChoiceCode::shop.base);
    EXPECT_EQ(choiceRows().size(), 40u);
}

// 长安 is town 37 on the holy monk's route and town 44 on the other: the same wares,
// but the stocks are the town's own.
TEST_F(ShopTest, OnTheSecondRouteTheAlternativeTownSellsFromItsOwnStock) {
    game.route = Route::demonMonk;
    game.silver = 5000;
    arriveAt(204);
    space(ChoiceCode::shop.base);
    EXPECT_EQ(choiceRows()[0], "长安的商店中目前有以下商品出售：");
    space(51624); // the sale garment
    selectRow(1);
    choiceKey(Key::Space);
    EXPECT_EQ(game.towns[44].saleClothingStock, 0);
    EXPECT_EQ(game.towns[37].saleClothingStock, 1);
}

} // namespace
