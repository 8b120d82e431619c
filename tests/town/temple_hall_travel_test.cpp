// The temple's exchanges and the order of its talisman tests, the martial hall's fee and
// its practice battle (won and lost, back in the same town), and travel with the road on
// held back while a battle waits.
#include <string>
#include <vector>

#include "battle/units/units.h"
#include "core/state/codes.h"
#include "data/campaign/route_rule.h"
#include "town/town_test_support.h"

namespace {

using battle_fixture::addMember;
using battle_fixture::choiceKey;
using battle_fixture::choiceRows;
using battle_fixture::selectRow;
using Strings = std::vector<std::string>;

// Each temple test starts in 宝象国 with one member and the temple list open. Everything arriving and
// opening showed or played is forgotten, so each test checks only what its own keys cause.
class TempleTest : public TownTest {
  protected:
    void SetUp() override {
        TownTest::SetUp();
        addMember(1, 5);
        arriveAt(67); // 宝象国
        space(ChoiceCode::temple.base);
        forget();
    }
};

// The heading row carries 0 and each offer carries its own value. The tests below press offers by
// these values.
TEST_F(TempleTest, TheTempleOffersFiveFruitsAndATalisman) {
    EXPECT_EQ(choiceRows(),
              (Strings{"请选择用潜能兑换的神物：", "1、兑换行天之果：需要潜能200点",
                       "2、兑换菩提之果：需要潜能200点", "3、兑换女娲之果：需要潜能200点",
                       "4、兑换后羿之果：需要潜能200点", "5、兑换盘古之果：需要潜能200点",
                       "6、兑换神符：需要潜能100点"}));
    EXPECT_EQ(rowValues(),
              (std::vector<std::int32_t>{0, 54100, 54200, 54300, 54400, 54500, 54600}));
    EXPECT_EQ(window().choiceList.selected, 0);
}

TEST_F(TempleTest, AFruitCostsTwoHundredPotential) {
    // 399 pays for one fruit at 200 and leaves 199, so the second press of the same row is refused
    // with "empty2" and no box.
    game.potential = 399;
    space(54300);
    space(54300);
    EXPECT_EQ(fake.effects, (Strings{"exchange", "empty2"}));
    EXPECT_EQ(fake.boxTexts(), Strings{"唐三藏以200点潜能为代价换取了一枚女娲之果！"});
    EXPECT_EQ(game.potential, 199);
    EXPECT_EQ(game.items[53].count, 1);
    EXPECT_EQ(choiceRows()[0], "请选择用潜能兑换的神物：");
    // The stock stays within what a saved game holds.
    game.potential = 1000;
    // With item 51 already at 9999, a fruit from the first row would take its stock past what a
    // saved game holds. It is refused before any potential is spent, so the potential stays at
    // 1000.
    game.items[51].count = 9999;
    forget();
    space(54100);
    EXPECT_EQ(fake.effects, Strings{"empty2"});
    EXPECT_EQ(game.potential, 1000);
}

// The talismans left after the last battle are tested first, then the potential, then the
// talismans owned against (3 x chapter) div 2 + 2.
TEST_F(TempleTest, TheTalismanTestsComeInTheirOrder) {
    const std::string atLimit = "目前神符总数已到极限，暂时不能再增加了！";
    const std::string fewBattles = "目前战斗数量有限，不能再兑换更多的神符了。";
    // Each case sets the chapter, the talismans owned, those left after the last battle and the
    // potential. It then gives the sound, the box text (empty when no box is shown) and the
    // talismans owned afterwards.
    struct Case {
        std::int32_t chapter, talismans, battleTalismans, potential;
        const char* sound;
        std::string message;
        std::int32_t talismansAfter;
    };
    // The owned limit is worked as (3 x chapter) div 2 + 2. For chapter 6 that is 18 div 2 + 2 =
    // 11, so 11 owned is refused while 10 owned rises to 11.
    const Case cases[] = {
        {0, 0, 0, 1000, "ban1", atLimit, 0},   // no talisman before the first battle
        {1, 5, 2, 0, "ban1", atLimit, 5},      // the battle's count before the potential
        {1, 2, 2, 500, "ban1", atLimit, 2},    // although fewer than 3 are owned
        {2, 0, 0, 99, "empty2", "", 0},        // too little potential
        {1, 3, 0, 50, "empty2", "", 3},        // the potential before the owned count
        {3, 6, 2, 100, "ban1", fewBattles, 6}, // 6 = (3 x 3) div 2 + 2
        {6, 11, 11, 100, "ban1", fewBattles, 11},
        {3, 5, 2, 100, "exchange", "唐三藏以100点潜能为代价换取了一张神符！", 6},
        {6, 10, 11, 100, "exchange", "唐三藏以100点潜能为代价换取了一张神符！", 11},
    };
    for (const Case& c : cases) {
        // Failures are labelled with the case's chapter and owned count, since the loop runs every
        // case in one test.
        SCOPED_TRACE(testing::Message()
                     << "chapter " << c.chapter << ", " << c.talismans << " owned");
        game.chapter = c.chapter;
        game.talismans = c.talismans;
        game.battleTalismans = c.battleTalismans;
        game.potential = c.potential;
        forget();
        space(54600);
        EXPECT_EQ(fake.effects, Strings{c.sound});
        // A refusal for too little potential plays "empty2" and shows no box.
        EXPECT_EQ(fake.boxTexts(), c.message.empty() ? Strings{} : Strings{c.message});
        EXPECT_EQ(game.talismans, c.talismansAfter);
        // The potential falls by exactly 100 for each talisman gained, so any refused case must
        // leave it untouched.
        EXPECT_EQ(game.potential, c.potential - 100 * (c.talismansAfter - c.talismans));
        // The exchange never touches the count left after the last battle, whatever the outcome.
        EXPECT_EQ(game.battleTalismans, c.battleTalismans);
    }
}

// Two members at level 10 and 1000 silver stand in 高老庄 with the martial hall list open.
class HallTest : public TownTest {
  protected:
    void SetUp() override {
        TownTest::SetUp();
        addMember(1, 10);
        addMember(2, 10);
        game.silver = 1000;
        arriveAt(33); // 高老庄: halls of stages 51 and 53
        space(ChoiceCode::martialHall.base);
        forget();
    }
    // This chooses the first hall, then 孙悟空's row on the member list, which is where the 300 fee
    // is paid.
    void startPractice() {
        space(53100);
        space(53102); // 孙悟空
    }
};

// Choosing a hall only checks the fee; the silver is taken when a member is chosen. "返回" (53000)
// leads back to the hall list.
TEST_F(HallTest, TheFeeIsAskedWhenTheHallIsChosenAndPaidWhenTheMemberIs) {
    EXPECT_EQ(choiceRows(), (Strings{"请选择一处武馆进行操练", "1、初级木系武场：收费300两银子",
                                     "2、初级土系武场：收费300两银子"}));
    EXPECT_EQ(rowValues(), (std::vector<std::int32_t>{0, 53100, 53200}));
    space(53200);
    EXPECT_EQ(choiceRows(),
              (Strings{"请选择在武馆训练的人物：", "1、唐三藏", "2、孙悟空", "返回"}));
    EXPECT_EQ(rowValues(), (std::vector<std::int32_t>{0, 53201, 53202, 53000}));
    EXPECT_EQ(game.silver, 1000);
    space(53000);
    EXPECT_EQ(choiceRows()[0], "请选择一处武馆进行操练");

    // One short of the 300 fee: the hall row is refused and the hall list stays.
    game.silver = 299;
    space(53100);
    EXPECT_EQ(fake.effects, Strings{"empty2"});
    EXPECT_EQ(choiceRows()[0], "请选择一处武馆进行操练");
}

TEST_F(HallTest, APracticeWonPaysItsPrizeAndEndsInTheSameTown) {
    startPractice();
    EXPECT_EQ(fake.boxTexts(), (Strings{"孙悟空花了300两银子，准备接受初级木系武场的训练！",
                                        "孙悟空开始了木系武场的修行！"}));
    EXPECT_EQ(game.silver, 700);
    EXPECT_EQ(game.currentStage, 51);
    EXPECT_EQ(game.gameMode, GameMode::Walk);
    ASSERT_EQ(game.warriors.length(), 1);
    EXPECT_EQ(game.warriors[1].name, "孙悟空");

    // With every enemy at 1 hp and no agility, and with the enemies frozen, each strike fells one
    // enemy. The fight then ends within the 30-turn bound.
    for (CharacterRecord& enemy : game.enemies) {
        enemy.hp = 1;
        enemy.agility = enemy.agilityBonus = 0;
    }
    battle_fixture::freezeEnemies();
    for (int turn = 0; turn < 30 && game.gameMode != GameMode::Town; ++turn) {
        std::int32_t slot = 1;
        // The strike goes to the first slot from 1 whose enemy is still standing.
        while (game.enemies[slot].hp <= 0)
            ++slot;
        battle_fixture::strikeEnemy(slot);
    }
    ASSERT_EQ(game.gameMode, GameMode::Town);
    EXPECT_EQ(fake.boxTexts().back(),
              "孙悟空圆满地完成了此次武馆操练，拜谢了众位教头，心满意足地离开了武馆。");
    // The win adds the stage's own reward silver to the 700 left after the fee.
    EXPECT_EQ(game.silver, 700 + game.stages[51].rewardSilver);
    EXPECT_EQ(currentTown(), 5);
    EXPECT_EQ(choiceRows()[0], "高太公向唐僧一行人拱手道：‘欢迎圣僧来到高老庄，请随便走走吧。");
    // The town's services go on as before.
    space(ChoiceCode::martialHall.base);
    EXPECT_EQ(choiceRows()[0], "请选择一处武馆进行操练");
}

TEST_F(HallTest, APracticeLostEndsInTheSameTownToo) {
    startPractice();
    // At 1 hp with poison of strength 5 for 3 turns, ending the turn lets the poison fell the only
    // warrior, so the practice is lost.
    battle_fixture::freezeEnemies();
    game.warriors[1].hp = 1;
    game.warriors[1].poisonStrength = 5;
    game.warriors[1].poisonTurns = 3;
    battle_fixture::menu(MenuItem::FinishAction);
    EXPECT_NE(std::find(fake.effects.begin(), fake.effects.end(), "exerciselose"),
              fake.effects.end());
    EXPECT_EQ(game.gameMode, GameMode::Town);
    // A lost practice keeps the fee: the silver stays at 700.
    EXPECT_EQ(game.silver, 700);
    EXPECT_EQ(currentTown(), 5);
    EXPECT_EQ(choiceRows()[0], "高太公向唐僧一行人拱手道：‘欢迎圣僧来到高老庄，请随便走走吧。");
    // A loss must not close the window as a game over would; play goes on in the town.
    EXPECT_FALSE(window().closeRequested);
}

// The party is in 蛇盘村 at page 22. The road on to 流沙渡 waits on the battles of pages 23 and 29.
class TravelTest : public TownTest {
  protected:
    void SetUp() override {
        TownTest::SetUp();
        addMember(1, 5);
        arriveAt(22); // 蛇盘村: roads to pages 23 and 29 (battles) and 34 (on)
    }
};

TEST_F(TravelTest, TheRoadOnIsHeldBackWhileAnEarlierBattleIsUnfought) {
    space(ChoiceCode::leaveTown.base);
    EXPECT_EQ(choiceRows(), (Strings{"请选择要前往的地方：", "1、观音院", "2、高老庄"}));
    EXPECT_EQ(rowValues(), (std::vector<std::int32_t>{0, 55001, 55002}));
    EXPECT_EQ(window().choiceList.selected, 0);

    game.plotNodes[23].done = 1;
    // Escape and reopening rebuild the road list from the current plot state.
    choiceKey(Key::Escape);
    space(ChoiceCode::leaveTown.base);
    EXPECT_EQ(choiceRows().size(), 3u); // page 29 still waits

    game.plotNodes[29].done = 1;
    choiceKey(Key::Escape);
    space(ChoiceCode::leaveTown.base);
    EXPECT_EQ(choiceRows(),
              (Strings{"请选择要前往的地方：", "1、观音院", "2、高老庄", "3、流沙渡"}));
    // Once both battles are done, the road on is the third row, after the two battle roads.
    EXPECT_EQ(rowOf(55003), 3);
}

TEST_F(TravelTest, TravelAsksFirstAndGoesToThePageOrWhereItsFoughtBattleLeads) {
    space(ChoiceCode::leaveTown.base);
    // Cancelling the confirmation box leaves the party in town with the road list still up.
    fake.answers = {Answer::Cancel};
    space(55001);
    EXPECT_EQ(fake.boxTexts(), Strings{"你确定要离开蛇盘村，前往观音院吗？"});
    EXPECT_EQ(fake.boxes[0].buttons, Buttons::OkCancel);
    EXPECT_EQ(game.gameMode, GameMode::Town);
    EXPECT_EQ(choiceRows()[0], "请选择要前往的地方：");

    space(55001);
    EXPECT_EQ(game.gameMode, GameMode::Story);
    EXPECT_EQ(game.currentPlotIndex, 23);
    EXPECT_EQ(window().text, game.plotNodes[23].text);

    // Once its battle is fought the road leads into the town beyond it.
    arriveAt(22);
    game.plotNodes[23].done = 1;
    space(ChoiceCode::leaveTown.base);
    space(55001);
    // With page 23's battle fought, the same road leads to page 28 instead of the battle's page.
    EXPECT_EQ(game.currentPlotIndex, 28);
}

TEST_F(TravelTest, ASingleRoadIsAlwaysOfferedAndTheLastPageOfTheStoryEndsTheList) {
    arriveAt(11); // 刘家村: one road, to the unfought battle of page 12
    space(ChoiceCode::leaveTown.base);
    EXPECT_EQ(choiceRows(), (Strings{"请选择要前往的地方：", "1、两界村"}));

    // A town at the end of what the story holds so far.
    TownRecord& town = game.towns[1];
    // The 0 after 12 ends the town's roads. The list then closes with the end-of-story row, whose
    // value is 0.
    town.destinations = {12, 0};
    town.destinationNames = {"两界村", ""};
    choiceKey(Key::Escape);
    space(ChoiceCode::leaveTown.base);
    EXPECT_EQ(choiceRows(),
              (Strings{"请选择要前往的地方：", "1、两界村",
                       "您已完成此版本的所有任务，敬请期待最新版本的‘云峰伏妖记’出炉！"}));
    EXPECT_EQ(rowValues(), (std::vector<std::int32_t>{0, 55001, 0}));
    selectRow(2);
    // Pressing Space on the value-0 row does nothing: there is no box and the party stays in town.
    choiceKey(Key::Space);
    EXPECT_EQ(game.gameMode, GameMode::Town);
    EXPECT_TRUE(fake.boxes.empty());
}

} // namespace
