// Battles on the real tables, played through the window's doors: a lost battle ending
// the game, a martial hall's practice won and lost, battle boxes switched off with the
// busy timer ticked by hand, and the deployment of stage 4.
#include <gtest/gtest.h>

#include "battle/flow/battle_flow.h"
#include "battle/flow/battle_steps.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/steps/step_queue.h"
#include "core/window/sound.h"
#include "game/events/events.h"
#include "game/story/story.h"
#include "support/battle_fixture.h"

namespace {

using namespace battle_fixture;

// Stage 4, 黑风山: the monk, 孙悟空 and 龙玲儿 at level 1, the battle page shown.
class StageFourTest : public BattleTest {
  protected:
    // Builds the party from rows 1, 2 and 5 at level 1, then prepares stage 4; the fake's
    // transcript, sounds and boxes are cleared last so each test sees only what its own steps
    // produce.
    void SetUp() override {
        BattleTest::SetUp();
        for (std::int32_t row : {1, 2, 5})
            addMember(row, 1);
        game.currentPlotIndex = 23;
        prepareStoryBattle(4);
        fake.clearTranscript();
        fake.effects.clear();
        fake.boxes.clear();
    }
    // Picks a party member from the deploy list by its party index, as a click on its row would.
    void choose(std::int32_t partyIndex) {
        chooseValue(ChoiceCode::deployMember.value(partyIndex));
    }
};

// Deployment in order: refusals while required members are unplaced, placing, taking back, a
// refused cell, an escape, and auto deploy for the rest.
TEST_F(StageFourTest, DeploymentRefusesPlacesAndTakesBackThenPlacesTheRest) {
    chooseValue(ChoiceCode::startBattle);
    EXPECT_EQ(fake.effects.back(), "ban1");
    EXPECT_EQ(fake.boxes.back().text, "现有必须出场人物：唐三藏孙悟空尚未安排出场，不能开始战斗！");
    chooseValue(ChoiceCode::autoDeploy);
    EXPECT_EQ(fake.boxes.back().text, "现有必须出场人物：唐三藏孙悟空尚未安排出场，不能自动安排！");

    // Choosing an unplaced member enters Deploy mode with the cursor on (9,6) and the choice list
    // disabled until a cell is taken or the choice is escaped.
    choose(1);
    EXPECT_EQ(game.gameMode, GameMode::Deploy);
    EXPECT_EQ(fake.effects.back(), "button1");
    EXPECT_EQ(std::pair(game.cursorX, game.cursorY), std::pair(9, 6));
    EXPECT_FALSE(window().choiceList.enabled);
    actionKey(Key::PageDown);
    EXPECT_EQ(fake.effects.back(), "button2");
    EXPECT_EQ(std::pair(game.cursorX, game.cursorY), std::pair(9, 7));
    // Space places the monk on (9,7), the cell the cursor stands on after PageDown, and the header
    // counts the spaces left.
    actionKey(Key::Space);
    EXPECT_EQ(fake.effects.back(), "ok1");
    EXPECT_EQ(game.deploySlot, 2);
    EXPECT_EQ(choiceRows()[0], "请选择本次战役出场人物（还剩3处空间可以设置）");

    choose(2); // back to the first start cell
    EXPECT_EQ(std::pair(game.cursorX, game.cursorY), std::pair(9, 6));
    actionKey(Key::Space);
    // Choosing a member already placed takes it back: a cancel sound, and its row shows X0 Y0
    // again.
    choose(1); // taken back
    EXPECT_EQ(fake.effects.back(), "cancel");
    EXPECT_EQ(choiceRows()[1], "    唐三藏：   X0；   Y0；  必须出场");
    EXPECT_EQ(choiceRows()[0], "请选择本次战役出场人物（还剩3处空间可以设置）");
    choose(1);
    // The monk's turn to be placed again, but (9,6) now belongs to 孙悟空, so the cell is refused and
    // the mode stays Deploy; PageDown then reaches (9,7), free since the monk was taken back.
    actionKey(Key::Space); // 孙悟空 holds the first cell
    EXPECT_EQ(fake.effects.back(), "ban1");
    EXPECT_EQ(game.gameMode, GameMode::Deploy);
    actionKey(Key::PageDown);
    actionKey(Key::Space);
    EXPECT_EQ(game.party[1].positionX, 9);
    EXPECT_EQ(game.party[1].positionY, 7);

    choose(3);
    // Escape leaves member 3 unplaced and re-enables the list without leaving Deploy mode.
    actionKey(Key::Escape);
    EXPECT_EQ(fake.effects.back(), "cancel");
    EXPECT_EQ(game.gameMode, GameMode::Deploy);
    EXPECT_TRUE(window().choiceList.enabled);

    chooseValue(ChoiceCode::autoDeploy);
    ASSERT_GE(fake.boxes.size(), 2u);
    // Auto deploy first asks for confirmation, so the question is the second box from the end and
    // the battle's opening box is the last.
    const ShownBox& question = fake.boxes[fake.boxes.size() - 2];
    EXPECT_EQ(question.title, "自动出场");
    EXPECT_EQ(question.text, "你确定要自动安排剩下的出场人物吗？");
    EXPECT_EQ(fake.boxes.back().text,
              "黑风山之战：\r\n胜利条件：打败黑风怪。\r\n出场人物：\r\n"
              "1、唐三藏；\r\n2、孙悟空；\r\n3、龙玲儿；\r\n\r\n战斗开始！");
    EXPECT_EQ(game.deployedCount, 4);
    EXPECT_EQ(game.party[3].positionX, 10); // the first free start cell, (10,6)
    EXPECT_EQ(game.warriors.length(), 3);
    // The three warrior codes come first, then the nine enemy codes, in exactly this order.
    EXPECT_EQ(game.turnOrder,
              (List<std::int32_t>{102, 101, 103, 208, 209, 201, 205, 206, 207, 202, 203, 204}));
    EXPECT_EQ(game.roundNumber, 1);
}

// The monk on (9,6) and 孙悟空 on (9,7); with the enemies frozen, only the burning ground can wound
// him.
TEST_F(StageFourTest, TheMonkFallingToBurningGroundEndsTheGame) {
    choose(1);
    actionKey(Key::Space);
    choose(2);
    actionKey(Key::PageDown);
    actionKey(Key::Space);
    chooseValue(ChoiceCode::startBattle);
    freezeEnemies();
    // With 10 HP the ground's damage fells him within a few rounds; the round limit of 5 keeps the
    // loop finite if it never does.
    game.warriors[1].hp = 10; // wounded before the first blow of fire
    fake.boxes.clear();
    fake.effects.clear();
    while (!window().closeRequested && game.roundNumber < 5)
        menu(MenuItem::FinishAction);

    ASSERT_TRUE(window().closeRequested);
    EXPECT_NE(game.battleLog.find("唐三藏损失了一些体力。"), std::string::npos);
    EXPECT_TRUE(saw(fake.effects, "ejdie"));
    EXPECT_TRUE(saw(fake.effects, "gameover"));
    EXPECT_EQ(game.currentMusic, "gameover");
    // The last three boxes are his fall, the ending narration and the game over line.
    const std::vector<std::string> boxes = fake.boxTexts();
    ASSERT_GE(boxes.size(), 3u);
    EXPECT_EQ(boxes[boxes.size() - 3], "唐三藏败阵！");
    // A party of three: the monk's end, the disciples scattering, the dragon girl, 悟空
    // bearing the body home, and the first route's last line.
    EXPECT_EQ(
        boxes[boxes.size() - 2],
        "唐三藏终于体力不支，倒地不起。\r\n他虽是金蝉子转世，终究在人间无法将修为发挥到极至，"
        "此时这副肉身已是灯枯油尽，力不从心，再也难以维持，默然撒手西归。\r\n"
        "悟空等人见师父魂归西天，尽皆灰心丧气，于是各奔东西。"
        "龙玲儿化作小白龙，回到鹰愁涧继续修行。"
        "悟空临走前抢了师父的尸身，撇下众妖，径直返回了东土大唐，将那三藏的尸体交于化生寺"
        "众僧好生埋葬了，自己这才一个筋斗回了花果山，继续做他的美猴王，从此与世无争。\r\n"
        "那金蝉子弃了俗胎，回到大雷音寺如来身边，自此抛开尘世，一心只是修练金身，在也未曾出世。");
    EXPECT_EQ(boxes.back(), "游戏结束！\r\n感谢您对墨筠游戏的支持！");
    // After the game ends input stays locked.
    EXPECT_TRUE(inputLocked());
}

// A martial hall's practice: 孙悟空 alone against the wood hall's three masters, each
// left with 1 HP and no dodge so that every blow fells one.
class PracticeTest : public BattleTest {
  protected:
    // 孙悟空 alone at level 10 in practice 51; the battle log is seeded with an earlier line, which
    // the test later expects to find still at its start.
    void SetUp() override {
        BattleTest::SetUp();
        addMember(2, 10);
        game.currentPlotIndex = 11; // 刘家村
        game.battleLog = "上一战的记录\r\n";
        preparePractice(51, 1);
    }
    // HP 1 and both agility fields 0 make every strike fell its target; freezing keeps the enemies
    // from acting.
    void weakenEnemies() {
        for (CharacterRecord& enemy : game.enemies) {
            enemy.hp = 1;
            enemy.agility = enemy.agilityBonus = 0;
        }
        freezeEnemies();
    }
};

TEST_F(PracticeTest, APracticeWonReturnsToItsTown) {
    EXPECT_EQ(fake.effects.front(), "exercise");
    EXPECT_EQ(fake.musicPlays.back(), "exercise");
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{"孙悟空开始了木系武场的修行！"});
    EXPECT_EQ(game.gameMode, GameMode::Walk);
    EXPECT_EQ(game.roundNumber, 1);
    const CharacterRecord& trainee = game.warriors[1];
    EXPECT_EQ(std::pair(trainee.positionX, trainee.positionY), std::pair(1, 1));
    EXPECT_EQ(game.battlefield[1][1].trail, 3);
    ASSERT_EQ(game.enemies.length(), 3);
    const std::pair<int, int> cells[] = {{5, 7}, {7, 6}, {7, 3}};
    for (std::int32_t i = 1; i <= 3; ++i) {
        // Each master's level is 10 plus its catalogue entry's offset.
        EXPECT_EQ(game.enemies[i].level,
                  10 + game.catalogue[game.enemies[i].number].enemyLevelOffset);
        EXPECT_EQ(std::pair(game.enemies[i].positionX, game.enemies[i].positionY), cells[i - 1]);
    }
    EXPECT_EQ(game.battleLog.rfind("上一战的记录\r\n", 0), 0u);
    // Kept to show that a practice does not add to the member's appearances.
    const std::int32_t appearances = game.party[1].appearances;

    weakenEnemies();
    const std::int32_t silver = game.silver;
    // At most 30 turns; each one strikes the first enemy slot still above 0 HP, until the mode
    // becomes Town.
    for (int turn = 0; turn < 30 && game.gameMode != GameMode::Town; ++turn) {
        std::int32_t slot = 1;
        while (game.enemies[slot].hp <= 0)
            ++slot;
        strikeEnemy(slot);
    }
    ASSERT_EQ(game.gameMode, GameMode::Town);
    const std::vector<std::string> boxes = fake.boxTexts();
    EXPECT_TRUE(saw(boxes, "木系武场之战结束！\r\n孙悟空将敌人一网打尽，大获全胜！"));
    EXPECT_TRUE(
        saw(boxes, "本次战斗共得到了以下奖励：\r\n100两银子，30点潜能，以及每人100点经验值！"));
    EXPECT_EQ(boxes.back(),
              "孙悟空圆满地完成了此次武馆操练，拜谢了众位教头，心满意足地离开了武馆。");
    EXPECT_EQ(game.currentMusic, "city1");
    // The silver rises by exactly the 100 named in the reward box.
    EXPECT_EQ(game.silver, silver + 100);
    EXPECT_EQ(game.party[1].appearances, appearances);
    EXPECT_TRUE(window().choiceList.enabled);
    EXPECT_TRUE(window().usable(MenuItem::Save));
}

// A trainee with 1 HP and poison still running falls when his action is finished, losing the
// practice.
TEST_F(PracticeTest, APracticeLostReturnsToItsTownWithTheFieldEmptied) {
    freezeEnemies();
    game.warriors[1].hp = 1;
    game.warriors[1].poisonStrength = 5;
    game.warriors[1].poisonTurns = 3;
    menu(MenuItem::FinishAction);
    EXPECT_TRUE(saw(fake.effects, "exerciselose"));
    EXPECT_TRUE(saw(fake.boxTexts(), "此次武馆练习以失败告终！"));
    EXPECT_EQ(game.gameMode, GameMode::Town);
    // A lost practice empties both unit lists and zeroes both alive counts, and, unlike the monk's
    // fall, does not ask the window to close.
    EXPECT_TRUE(game.warriors.empty());
    EXPECT_TRUE(game.enemies.empty());
    EXPECT_EQ(game.warriorsAlive, 0);
    EXPECT_EQ(game.enemiesAlive, 0);
    EXPECT_FALSE(window().closeRequested);
}

} // namespace
