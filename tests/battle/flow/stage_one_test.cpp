// Stage 1, 双叉岭, played as a new player plays it: all by keys, from the title through
// the opening pages and the first question to the battle, its deployment, its walks,
// attacks, refusals and views, and its victory.
#include <gtest/gtest.h>

#include "battle/flow/battle_steps.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "game/events/events.h"
#include "support/battle_fixture.h"
#include "support/transcript_file.h"

namespace {

using namespace battle_fixture;

// StageOneTest's SetUp leaves each test on the first battle page with the deployment box showing,
// so every test body starts from the same place in the stage.
class StageOneTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        events::windowCreated();
        fake.answers = {Answer::Ok}; // the first route
        fake.inputs = {std::string("1")};
        // New Game comes after the fake's answers and inputs are queued, so the prompts it raises
        // along the way are answered from them.
        menu(MenuItem::NewGame);
        reachTheBattle();
    }

    bool onBattlePage() const {
        // Both parts are needed: the plot node must be a battle node while the game is still in
        // Story mode; reachTheBattle loops until this holds.
        return game.gameMode == GameMode::Story &&
               game.plotNodes[game.currentPlotIndex].kind == PlotNodeKind::battle;
    }
    // Space through the opening pages, the first question answered with its fifth
    // answer, and Space on the first battle page.
    void reachTheBattle() {
        // Each pass either answers the question page or presses Space on a text page; if no page
        // ever leads to a battle node, this loop does not end.
        while (!onBattlePage()) {
            if (game.gameMode == GameMode::Question)
                chooseValue(ChoiceCode::answer.value(1, 5));
            else
                textKey(Key::Space);
        }
        // This Space brings up the box titled "准备战斗" and the choice list that the first test
        // checks.
        textKey(Key::Space);
    }
    // The monk, the one member, placed on the one start cell, and the battle begun.
    void deployAndBegin() {
        // Row 1 is the monk's row, below the header, and this is the same key sequence the first
        // test walks through with its checks in between.
        selectRow(1);
        choiceKey(Key::Space);
        actionKey(Key::Space);
        chooseValue(ChoiceCode::startBattle);
        freezeEnemies();
    }
    // One call holds one turn's moves, each key going to the action list in the order given.
    void walk(std::initializer_list<int> keys) {
        for (const int key : keys)
            actionKey(key);
    }
};

TEST_F(StageOneTest, WonByWalkingTheMonkToTheGoalStoneAllByKeys) {
    ASSERT_EQ(fake.boxes.back().title, "准备战斗");
    EXPECT_EQ(
        fake.boxes.back().text,
        "第1章：双叉岭美猴王出世\r\n胜利条件：唐三藏到达两界山的压贴石；\r\n或：打败所有敌人。");
    EXPECT_EQ(game.currentMusic, "battle1");
    EXPECT_EQ(choiceRows(), (std::vector<std::string>{
                                "请选择本次战役出场人物（还剩1处空间可以设置）",
                                "    唐三藏：   X0；   Y0；  必须出场", "自动安排", "确定"}));
    // The transcript is cleared here, so the file compared at the end starts from the deployment.
    fake.clearTranscript();

    selectRow(1);
    choiceKey(Key::Space);
    EXPECT_EQ(game.gameMode, GameMode::Deploy);
    EXPECT_EQ(actionRows(), std::vector<std::string>{"平地：X7，Y2；"});
    actionKey(Key::Space);
    // Placing the monk on the only start cell takes the free space count from 1 to 0.
    EXPECT_EQ(choiceRows()[0], "请选择本次战役出场人物（还剩0处空间可以设置）");
    EXPECT_EQ(choiceRows()[1], "    唐三藏：   X7；   Y2；  必须出场");
    chooseValue(ChoiceCode::startBattle);
    freezeEnemies();
    EXPECT_EQ(game.turnOrder, (List<std::int32_t>{101, 202, 201, 203}));
    EXPECT_EQ(game.gameMode, GameMode::Walk);
    EXPECT_EQ(actionRows(), std::vector<std::string>{"唐三藏，平地：X7，Y2；"});

    // There are seven turns of three steps from (7,2), where Up raises Y: (7,5), (5,6), (4,4),
    // (4,1), (1,1), (1,4), and finally (2,6), the goal stone's cell.
    const std::initializer_list<int> turns[] = {
        {Key::Up, Key::Up, Key::Up},       {Key::Up, Key::Left, Key::Left},
        {Key::Left, Key::Down, Key::Down}, {Key::Down, Key::Down, Key::Down},
        {Key::Left, Key::Left, Key::Left}, {Key::Up, Key::Up, Key::Up},
        {Key::Up, Key::Right, Key::Up}};
    // Each turn's keys end with FinishAction, so the stone is reached in the seventh round, which
    // the log's "第7回合开始！" line confirms.
    for (const auto& turn : turns) {
        walk(turn);
        menu(MenuItem::FinishAction);
    }

    expectTranscript(fake.transcriptSoFar(), "stage_one_won_by_the_goal.txt");
    EXPECT_EQ(game.gameMode, GameMode::Story);
    EXPECT_EQ(game.currentPlotIndex, 8);
    EXPECT_EQ(game.silver, 300);
    EXPECT_EQ(game.potential, 200);
    // The party record, not the battle's warrior copy, is read here: it holds the level, the
    // appearance count and the position after victory.
    const CharacterRecord& monk = game.party[1];
    EXPECT_EQ(monk.level, 2);
    EXPECT_EQ(monk.positionX, 0);
    EXPECT_EQ(monk.appearances, 1);
    EXPECT_NE(game.battleLog.find("第7回合开始！"), std::string::npos);
    // The absence of any damage line shows that no enemy hurt the monk during the walk.
    EXPECT_EQ(game.battleLog.find("唐三藏损失"), std::string::npos);
}

TEST_F(StageOneTest, TargetsRefusalsAndViewsFromTheFirstCell) {
    deployAndBegin();
    fake.effects.clear();
    // West is a tree, east the dog, south the snake.
    walk({Key::Left, Key::Right, Key::Down});
    // Each refused step leaves the cursor on (7,2), as the next two checks confirm.
    EXPECT_EQ(fake.effects, (std::vector<std::string>{"ban", "doghey", "snakehey"}));
    EXPECT_EQ(game.cursorX, 7);
    EXPECT_EQ(game.cursorY, 2);

    // The attack list offers only the adjacent enemies: the snake south at (7,1) and the dog east
    // at (8,2).
    actionKey(Key::Space);
    EXPECT_EQ(fake.effects.back(), "button1");
    EXPECT_EQ(game.gameMode, GameMode::Attack);
    EXPECT_EQ(choiceRows(),
              (std::vector<std::string>{"请选择攻击对象：", "怪蛇：X7，Y1，HP：177/177",
                                        "疯狗：X8，Y2，HP：210/210"}));
    EXPECT_EQ(window().choiceList.rows[1].value, 4201);
    EXPECT_EQ(window().choiceList.selected, 1);
    // While a target is being chosen, both the action list and FinishAction are closed.
    EXPECT_FALSE(window().actionList.enabled);
    EXPECT_FALSE(window().usable(MenuItem::FinishAction));

    // The staff's special needs level 15.
    const std::size_t boxes = fake.boxes.size();
    // After this refusal the mode stays Attack, so the list is still open for another choice.
    choiceKey(Key::Enter);
    EXPECT_EQ(fake.effects.back(), "ban3");
    EXPECT_EQ(fake.boxes.back().text, "等级不够，难以使用武器特殊攻击。");
    EXPECT_EQ(fake.boxes.size(), boxes + 1);
    EXPECT_EQ(game.gameMode, GameMode::Attack);

    choiceKey(Key::Escape);
    EXPECT_EQ(game.gameMode, GameMode::Walk);
    EXPECT_EQ(fake.effects.back(), "pdstep");
    EXPECT_TRUE(window().usable(MenuItem::FinishAction));

    menu(MenuItem::ChapterInfo);
    EXPECT_EQ(fake.effects.back(), "check1");
    // The terrain counts add up to 34+5+8+1 = 48, which is the 8×6 cells of the field.
    EXPECT_EQ(
        window().text,
        "双叉岭：\r\n第1回合；\r\n胜利条件：唐三藏到达两界山的压贴石；\r\n或：打败所有敌人。\r\n"
        "胜利触发地点：压贴石，X2，Y6；\r\n战场横长：8，纵宽：6；\r\n现金：0两银子；潜能：0点，"
        "神符：0张；\r\n地形统计：共有\r\n34处平地；5处山石；8处树木；1处压贴石；\r\n"
        "人物统计：共有\r\n1个战士；3个敌人；0个战友。\r\nzoz，难度1。\r\n");
    textKey(Key::Escape);
    EXPECT_EQ(game.gameMode, GameMode::Walk);

    menu(MenuItem::BattleMap);
    EXPECT_FALSE(window().menu(MenuItem::BattleMap).enabled);
    // On the map view, End moves only the view cursor, and Escape puts the cursor back on the
    // monk's cell.
    for (int i = 0; i < 3; ++i)
        actionKey(Key::End);
    EXPECT_EQ(game.cursorX, 8);
    EXPECT_EQ(game.cursorY, 1);
    actionKey(Key::Escape);
    EXPECT_EQ(game.cursorX, 7);
    EXPECT_EQ(game.cursorY, 2);
    EXPECT_TRUE(window().menu(MenuItem::BattleMap).enabled);

    menu(MenuItem::CharactersOnStage);
    EXPECT_EQ(choiceRows()[0], "请选择你要查看的人物，按回车查看具体内容，按TAB查看基本信息。");
    EXPECT_EQ(choiceRows()[1], "战士：共1人");
    EXPECT_EQ(choiceRows()[3], "敌人：共3人");
    // The seven rows are the header, the warriors' heading, the monk, the enemies' heading and the
    // three enemies, so row 4 is the snake.
    EXPECT_EQ(choiceRows().size(), 7u);
    selectRow(4);
    EXPECT_EQ(window().text.rfind("怪蛇", 0), 0u);
    choiceKey(Key::Escape);
    EXPECT_EQ(game.gameMode, GameMode::Walk);

    // A blow at the snake: one box, one line in the log, and the next round's turn.
    actionKey(Key::Space);
    fake.clearTranscript();
    const std::size_t before = fake.boxes.size();
    choiceKey(Key::Space);
    EXPECT_EQ(fake.boxes.size(), before + 1);
    EXPECT_EQ(game.roundNumber, 2);
    EXPECT_EQ(game.gameMode, GameMode::Walk);
    // A hit trains the staff and pays the snake's level div 3 + 2; a miss pays nothing.
    const CharacterRecord& monk = game.warriors[1];
    // The test reads whether the blow landed from the snake's HP and checks both outcomes; a hit
    // adds 2 to the staff's and the monk's experience, which otherwise stays at 30.
    const bool hit = game.enemies[1].hp < 177;
    EXPECT_EQ(game.battleLog.find(hit ? "怪蛇被唐三藏的九环锡杖击中！"
                                      : "怪蛇避开了唐三藏的攻击。") != std::string::npos,
              true);
    EXPECT_EQ(monk.weapon.experience, hit ? 2 : 0);
    EXPECT_EQ(monk.experience, hit ? 32 : 30);
}

} // namespace
