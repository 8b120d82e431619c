// A row the game selects is described as a row the player moves to: a new list in a town
// or a battle view never keeps the description of the screen before it, a heading empties
// the text box without a word, a described row is said once; in the other modes the text
// box keeps its text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/flow/battle_flow.h"
#include "battle/units/units.h"
#include "core/state/codes.h"
#include "core/window/window_model.h"
#include "game/events/routing.h"
#include "support/battle_fixture.h"
#include "support/scripted_platform.h"
#include "town/town.h"
#include "town/town_test_support.h"

namespace {

using battle_fixture::addMember;
using battle_fixture::choiceKey;
using battle_fixture::choiceRows;
using battle_fixture::selectRow;
using Strings = std::vector<std::string>;

bool anySaid(const Strings& transcript) {
    for (const std::string& line : transcript)
        if (line.rfind("said:", 0) == 0) return true;
    return false;
}

class ShopSelectionTest : public TownTest {
  protected:
    void SetUp() override {
        TownTest::SetUp();
        addMember(1, 5);
        addMember(2, 5);
        game.silver = 1000;
        arriveAt(67); // 宝象国
        space(ChoiceCode::shop.base);
        selectRow(rowOf(51201)); // 木杖
        ASSERT_EQ(window().text.rfind("木杖：\r\n等级：1", 0), 0u);
        fake.clearTranscript();
    }
};

TEST_F(ShopSelectionTest, TheMemberListEmptiesTheTextBoxWithoutAWord) {
    choiceKey(Key::Space);
    EXPECT_EQ(choiceRows()[0], "请选择需要该商品的人物：");
    EXPECT_EQ(window().choiceList.selected, 0);
    EXPECT_EQ(window().text, "");
    EXPECT_EQ(fake.transcriptSoFar(), (Strings{"text: ", "row: 请选择需要该商品的人物："}));
    // Esc from the member list: the town menu, the text box still empty.
    choiceKey(Key::Escape);
    EXPECT_EQ(window().text, "");
    EXPECT_FALSE(anySaid(fake.transcriptSoFar()));
}

TEST_F(ShopSelectionTest, EscToTheTownMenuEmptiesTheTextBoxWithoutAWord) {
    choiceKey(Key::Escape);
    EXPECT_EQ(choiceRows()[0], "百花羞向唐僧一行人拱手道：‘欢迎圣僧来到宝象国，请随便走走吧。");
    EXPECT_EQ(window().text, "");
    EXPECT_EQ(
        fake.transcriptSoFar(),
        (Strings{"text: ", "row: 百花羞向唐僧一行人拱手道：‘欢迎圣僧来到宝象国，请随便走走吧。"}));
}

class ViewSelectionTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        battle_fixture::beginTinyBattle(); // the monk alone, in his walk turn
    }
};

// Back from a unit's details the list of units comes back on that unit's row, and the row
// shows and says the unit's sheet as it did when the player moved to it.
TEST_F(ViewSelectionTest, TheUnitRowTheListComesBackOnIsDescribedAndSaidOnce) {
    window().setText("先前的文字");
    battle_fixture::menu(MenuItem::CharactersOnStage);
    EXPECT_EQ(window().choiceList.selected, 0);
    EXPECT_EQ(window().text, ""); // the heading
    const std::int32_t monkCode = UnitCode::warrior + 1;
    selectRow(rowOf(ChoiceCode::unitDetails.value(monkCode)));
    const std::string sheet = describeUnit(monkCode, 1);
    EXPECT_EQ(window().text, sheet);
    choiceKey(Key::Space);
    // The details select no row: the sheet stays until the player selects one.
    EXPECT_EQ(window().choiceList.selected, -1);
    EXPECT_EQ(window().text, sheet);
    selectRow(rowOf(ChoiceCode::backToCharacters));
    EXPECT_EQ(window().text, "");
    window().toSpeak.clear(); // the window has spoken what was marked so far
    fake.clearTranscript();
    choiceKey(Key::Space);
    EXPECT_EQ(window().choiceList.rows[window().choiceList.selected].value,
              ChoiceCode::unitDetails.value(monkCode));
    EXPECT_EQ(window().text, sheet);
    EXPECT_EQ(fake.transcriptSoFar(),
              (Strings{"text: " + sheet, "row: " + choiceRows()[2], "said: " + sheet}));
}

TEST_F(ViewSelectionTest, TheItemListOpensOnItsHeadingWithAnEmptyTextBox) {
    game.items[1].count = 2;
    window().setText("先前的文字");
    fake.clearTranscript();
    battle_fixture::menu(MenuItem::UseItem);
    EXPECT_EQ(window().choiceList.selected, 0);
    EXPECT_EQ(window().text, "");
    EXPECT_FALSE(anySaid(fake.transcriptSoFar()));
}

// Where the mode describes nothing, a list the game opens leaves the text box as it was.
TEST_F(ViewSelectionTest, AListOutsideTheTownAndTheViewKeepsTheTextBox) {
    window().setText("先前的文字");
    game.gameMode = GameMode::Attack;
    window().choiceList.clear();
    window().choiceList.addRow("请选择攻击对象：");
    window().choiceList.addRow("某件兵器", 51201);
    selectChoiceRow(1);
    EXPECT_EQ(window().text, "先前的文字");
}

// The event comes with a change of the selected row only, and only for a row the list has.
TEST_F(ViewSelectionTest, OnlyAChangeToARowOfTheListIsDescribed) {
    game.gameMode = GameMode::View;
    ListBoxModel& list = window().choiceList;
    list.clear();
    list.addRow("标题");
    list.addRow("某件兵器", 51201);
    selectChoiceRow(1);
    EXPECT_EQ(window().text, describeWeapon(0, 1, 0));
    struct Case {
        int row;
        int selectedAfter;
    };
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{-1, -1}}) {
        SCOPED_TRACE(c.row);
        window().setText("先前的文字");
        if (c.row == -1) list.selected = 1;
        selectChoiceRow(c.row);
        EXPECT_EQ(list.selected, c.selectedAfter);
        EXPECT_EQ(window().text, "先前的文字");
    }
}

} // namespace
