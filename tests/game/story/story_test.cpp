// The story engine on a small stand-in story: pages, the route rule, skipping, joins,
// deities, towns, questions, a new game and what a listening player is told, played
// through the window's handlers.
#include <gtest/gtest.h>

#include <utility>

#include "core/state/codes.h"
#include "core/window/sound.h"
#include "data/campaign/route_rule.h"
#include "game/events/events.h"
#include "game/events/routing.h"
#include "game/events/window_events.h"
#include "game/story/story.h"
#include "support/game_fixture.h"

namespace {

// The stand-in story:
//  1 narration (with a second-route text, sound and music)
//  2 party join: joiners [6]              3 narration
//  4 question 1 (second route: question 2) 5 narration
//  6 narration                            7 town 1 (second route: town 2)
//  8 deity join: deity 2                  9 battle, done, done page 11
// 10 party join: joiners [6, 7], alternative joiners [8]
// 11 narration (the done page)           12 party join: only alternative joiners [9]
// 13 end page (blank)
class StoryTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // The window as created, but over blank tables: this story is the test's own.
        game.gameTitle = gameTitleText;
        window().menu(MenuItem::File).enabled = true;
        game.party.clear(); // as a new game leaves it
        for (int c = 1; c <= 12; ++c) {
            game.catalogue[c].number = c;
            game.catalogue[c].name = "角色" + std::to_string(c);
            game.catalogue[c].level = 1;
            game.catalogue[c].joinLevelOffset = c; // easy to tell apart
        }
        game.catalogue[1].deityNames[2] = "雷公";

        page(1, "第一页", PlotNodeKind::narration);
        game.plotNodes[1].altText = "第一页（魔）";
        game.plotNodes[1].sound = "page";
        game.plotNodes[1].altSound = "page0";
        game.plotNodes[1].music = "start";
        page(2, "悟空来投", PlotNodeKind::partyJoin);
        game.plotNodes[2].joiners = {6};
        page(3, "第三页", PlotNodeKind::narration);
        page(4, "有人问路", PlotNodeKind::question);
        game.plotNodes[4].question = 1;
        game.plotNodes[4].altQuestion = 2;
        page(5, "第五页", PlotNodeKind::narration);
        page(6, "第六页", PlotNodeKind::narration);
        page(7, "来到村里", PlotNodeKind::town);
        game.plotNodes[7].town = 1;
        game.plotNodes[7].altTown = 2;
        page(8, "雷公现身", PlotNodeKind::deityJoin);
        game.plotNodes[8].deity = 2;
        page(9, "妖怪拦路", PlotNodeKind::battle);
        game.plotNodes[9].done = 1;
        game.plotNodes[9].donePage = 11;
        page(10, "二人来投", PlotNodeKind::partyJoin);
        game.plotNodes[10].joiners = {6, 7};
        game.plotNodes[10].altJoiners = {8};
        page(11, "战后", PlotNodeKind::narration);
        game.plotNodes[11].sound = "after";
        game.plotNodes[11].music = "relax1";
        page(12, "只有魔路", PlotNodeKind::partyJoin);
        game.plotNodes[12].altJoiners = {9};

        TownRecord& town = game.towns[1];
        town.name = "刘家村";
        town.greeter = "刘母";
        town.arrivalText = "村里炊烟袅袅。";
        town.music = "city1";
        town.shopItems = {1, 2};
        town.deities = {3};
        town.hallStages = {51};
        town.temple = 1;
        TownRecord& bare = game.towns[2];
        bare.name = "荒村";
        bare.greeter = "老汉";
        bare.arrivalText = "四下无人。";

        QuestionRecord& q = game.questions[1];
        q.question = "前路何往？";
        q.reply = "老者点头。";
        q.answers = {"向西", "向东", "原地"};
        q.rewardCodes = {1100030, 303000, 200005};
        q.rewardTexts = {"30点经验值", "3000两银子", "一个仙桃"};
        game.questions[2] = q;
        game.questions[2].question = "魔路之问";
    }

    void page(int i, const std::string& text, std::int32_t kind) {
        game.plotNodes[i].text = text;
        game.plotNodes[i].kind = kind;
    }
    void joinParty(const std::vector<int>& members) {
        for (int c : members) {
            CharacterRecord m = game.catalogue[c];
            m.partyIndex = game.party.length() + 1;
            game.party.append(m);
        }
    }
    std::vector<std::string> partyNames() const {
        std::vector<std::string> names;
        for (const auto& m : game.party)
            names.push_back(m.name);
        return names;
    }
    std::vector<std::string> choiceRows() const {
        std::vector<std::string> rows;
        for (const auto& r : window().choiceList.rows)
            rows.push_back(r.text);
        return rows;
    }
    void space() { events::textBoxKey(Key::Space, Modifier::none); }
    void chooseRow(int row) {
        events::choiceListSelect(row);
        events::choiceListKey(Key::Space, Modifier::none);
    }
};

TEST_F(StoryTest, RouteRulePicksTheAlternativeOnlyOnTheSecondRouteAndOnlyWhereSet) {
    struct Case {
        std::int32_t route;
        int node;
        const char* text;
        const char* sound;
        const char* music;
    };
    for (const Case& c : {Case{Route::holyMonk, 1, "第一页", "page", "start"},
                          Case{Route::demonMonk, 1, "第一页（魔）", "page0", "start"},
                          Case{Route::demonMonk, 3, "第三页", "", "start"}}) {
        game.route = c.route;
        fake.effects.clear();
        showPlotNode(c.node);
        EXPECT_EQ(window().text, c.text);
        EXPECT_EQ(fake.effects,
                  c.sound[0] ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
        if (c.sound[0]) {
            EXPECT_EQ(fake.cues[c.sound].kind, CueKind::Story); // a page's own sound
        }
        EXPECT_EQ(game.currentMusic, c.music); // an empty key keeps the music playing
    }
    game.route = Route::demonMonk;
    game.currentPlotIndex = 7;
    EXPECT_EQ(currentTown(), 2);
    game.route = Route::holyMonk;
    EXPECT_EQ(currentTown(), 1);
}

TEST_F(StoryTest, APageLocksEverythingButTheTextBox) {
    showPlotNode(3);
    EXPECT_EQ(game.gameMode, GameMode::Story);
    EXPECT_TRUE(window().textEnabled);
    EXPECT_EQ(window().focus, Control::TextBox);
    EXPECT_FALSE(window().choiceList.enabled);
    EXPECT_FALSE(window().usable(MenuItem::NewGame));
    EXPECT_TRUE(window().usable(MenuItem::Music));
}

TEST_F(StoryTest, SpaceTurnsThePageOnlyWithoutModifiersAndOnlyInStoryMode) {
    showPlotNode(5);
    events::textBoxKey(Key::Space, Modifier::shift);
    events::textBoxKey(Key::Space, Modifier::ctrl);
    events::textBoxKey(Key::Enter, Modifier::none);
    EXPECT_EQ(game.currentPlotIndex, 5);
    space();
    EXPECT_EQ(game.currentPlotIndex, 6);
    game.gameMode = GameMode::Walk;
    space();
    events::textBoxKey(Key::Escape, Modifier::none);
    EXPECT_EQ(game.currentPlotIndex, 6);
}

TEST_F(StoryTest, ADoneBattlePageGivesWayToItsDonePage) {
    fake.effects.clear();
    showPlotNode(9);
    EXPECT_EQ(game.currentPlotIndex, 11);
    EXPECT_EQ(window().text, "战后");
    EXPECT_EQ(fake.effects, std::vector<std::string>{"after"});
    EXPECT_EQ(game.currentMusic, "relax1");
}

TEST_F(StoryTest, EscapeSkipsNarrationAndActsOnTheNextNodeWithoutShowingIt) {
    joinParty({1});
    showPlotNode(3);
    fake.effects.clear();
    events::textBoxKey(Key::Escape, Modifier::none);
    EXPECT_EQ(game.currentPlotIndex, 4);
    EXPECT_EQ(game.gameMode, GameMode::Question);
    EXPECT_EQ(window().text, "第三页"); // the page on which Esc was pressed stays
    EXPECT_EQ(fake.effects, std::vector<std::string>{"question"});

    // On a page that is not narration, Esc does what Space does.
    showPlotNode(7);
    events::textBoxKey(Key::Escape, Modifier::none);
    EXPECT_EQ(game.gameMode, GameMode::Town);
}

TEST_F(StoryTest, EscapeStopsAtTheEndPageAndCloses) {
    showPlotNode(11);
    game.plotNodes[12].kind = PlotNodeKind::narration;
    events::textBoxKey(Key::Escape, Modifier::none);
    EXPECT_EQ(game.currentPlotIndex, 13);
    EXPECT_TRUE(window().closeRequested);
}

TEST_F(StoryTest, TheEndPageShowsTheClosingMessageThenClosesTheWindow) {
    showPlotNode(13);
    EXPECT_EQ(window().text, "");
    EXPECT_EQ(fake.boxTexts(),
              std::vector<std::string>{"感谢您支持本游戏，敬请期待最新版的‘云峰伏妖记’出炉！"});
    EXPECT_TRUE(window().closeRequested);
}

// What a listening player is told: every page is marked once as it appears, whatever
// brought it (a new game, Space, a join, an answer after its box, a done battle page giving
// way); a question and a town menu are lists that take the focus with their first row
// selected, which the window presents itself; a blank end page says nothing.
TEST_F(StoryTest, EveryNewPageIsMarkedForAListeningPlayerAndListsAreNot) {
    using Texts = std::vector<std::string>;
    const auto told = [] { return std::exchange(window().toSpeak, {}); };
    fake.answers = {Answer::Ok};
    fake.inputs = {"1"};
    events::menu(MenuItem::NewGame);
    EXPECT_EQ(told(), Texts{"第一页"});
    space();
    EXPECT_EQ(told(), Texts{"悟空来投"});
    space(); // the join, then page 3
    EXPECT_EQ(told(), Texts{"第三页"});
    space();
    EXPECT_EQ(told(), Texts{"有人问路"});

    space(); // the question
    EXPECT_EQ(told(), Texts{});
    EXPECT_EQ(window().focus, Control::ChoiceList);
    EXPECT_EQ(window().choiceList.selected, 0);
    EXPECT_EQ(window().choiceList.rows[0].text, "：\r\n前路何往？");

    chooseRow(2); // the answer's box, then page 5
    EXPECT_EQ(fake.boxTexts().back(), "老者点头。\r\n角色1得到了30点经验值！");
    EXPECT_EQ(told(), Texts{"第五页"});

    events::textBoxKey(Key::Escape, Modifier::none); // past page 6 into the town
    EXPECT_EQ(fake.boxTexts().back(), "村里炊烟袅袅。");
    EXPECT_EQ(told(), Texts{});
    EXPECT_EQ(window().focus, Control::ChoiceList);
    EXPECT_EQ(window().choiceList.selected, 0);

    showPlotNode(9); // fought: only its done page is shown
    EXPECT_EQ(told(), Texts{"战后"});
    showPlotNode(13);
    EXPECT_EQ(told(), Texts{});
}

TEST_F(StoryTest, JoinRuleByRouteAndPartySize) {
    struct Case {
        std::int32_t route;
        std::vector<int> party;
        int node;
        std::vector<std::string> joined;
    };
    const std::vector<Case> cases = {
        // An empty party: character 1 joins, whatever the node lists.
        {Route::holyMonk, {}, 10, {"角色1"}},
        {Route::demonMonk, {}, 12, {"角色1"}},
        // Second route, three members: the plain joiners.
        {Route::demonMonk, {1, 2, 3}, 2, {"角色6"}},
        // Second route, five members: the alternative joiners, or nobody.
        {Route::demonMonk, {1, 2, 3, 4, 5}, 10, {"角色8"}},
        {Route::demonMonk, {1, 2, 3, 4, 5}, 2, {}},
        {Route::demonMonk, {1, 2, 3, 4, 5}, 12, {"角色9"}},
        // First route: the plain joiners whenever set; a node with only alternatives
        // brings nobody to a party of five.
        {Route::holyMonk, {1, 2, 3, 4, 5}, 10, {"角色6", "角色7"}},
        {Route::holyMonk, {1, 2, 3, 4, 5}, 12, {}},
        {Route::holyMonk, {1, 2}, 12, {}},
    };
    for (const Case& c : cases) {
        game.party.clear();
        joinParty(c.party);
        game.route = c.route;
        const int before = game.party.length();
        showPlotNode(c.node);
        space();
        std::vector<std::string> joined;
        for (int i = before + 1; i <= game.party.length(); ++i)
            joined.push_back(game.party[i].name);
        EXPECT_EQ(joined, c.joined) << "node " << c.node << " party " << before;
        EXPECT_EQ(game.currentPlotIndex, c.node + 1);
    }
}

TEST_F(StoryTest, JoinersTakeTheAverageLevelFromBeforeAnyoneJoins) {
    joinParty({1, 2});
    game.party[1].level = 10;
    game.party[2].level = 5; // average 7
    game.route = Route::holyMonk;
    showPlotNode(10);
    space();
    ASSERT_EQ(game.party.length(), 4);
    EXPECT_EQ(game.party[3].level, 7 + 6);
    EXPECT_EQ(game.party[3].partyIndex, 3);
    EXPECT_EQ(game.party[4].level, 7 + 7);
    EXPECT_EQ(game.party[4].partyIndex, 4);
}

TEST_F(StoryTest, ADeityJoinsWithItsMessage) {
    showPlotNode(8);
    fake.effects.clear();
    space();
    EXPECT_EQ(fake.effects.front(), "fairyoccur");
    EXPECT_EQ(fake.boxTexts(),
              std::vector<std::string>{
                  "雷公决定帮助唐三藏西天取经！\r\n从此以后唐三藏就可以召唤雷公助战了！"});
    EXPECT_EQ(game.deityJoined[2], 1);
    EXPECT_EQ(game.currentPlotIndex, 9 + 2); // page 9 is done: its done page is shown
}

TEST_F(StoryTest, ABattlePageHandsItsStageToTheBattleOnceAndCountsItsChapter) {
    // A stage of the test's own, without a map: a small field with one start cell.
    StageRecord& stage = game.stages[99];
    stage.title = "小试";
    stage.victoryText = "打败所有敌人。";
    stage.mapWidth = 3;
    stage.mapHeight = 2;
    stage.slotX = {1};
    stage.slotY = {1};
    game.chapter = 2;
    game.plotNodes[9].done = 0;
    game.plotNodes[9].stage = 99;
    showPlotNode(9);
    space();
    EXPECT_EQ(game.currentStage, 99);
    EXPECT_EQ(game.plotNodes[9].done, 1);
    EXPECT_EQ(game.chapter, 3);
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].title, "准备战斗");
    EXPECT_EQ(fake.boxes[0].text, "第3章：小试\r\n胜利条件：打败所有敌人。");
    // The deployment list takes the keys now; the page's text box no longer does.
    EXPECT_EQ(window().focus, Control::ChoiceList);
    EXPECT_FALSE(window().textEnabled);
}

TEST_F(StoryTest, ArrivingInTownShowsTheMenuOfItsServices) {
    game.route = Route::holyMonk;
    showPlotNode(7);
    space();
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{"村里炊烟袅袅。"});
    EXPECT_EQ(game.currentMusic, "city1");
    EXPECT_EQ(game.gameMode, GameMode::Town);
    EXPECT_EQ(choiceRows(),
              (std::vector<std::string>{
                  "刘母向唐僧一行人拱手道：‘欢迎圣僧来到刘家村，请随便走走吧。", "商店", "道场",
                  "武馆", "神庙", "离开", "查看人物情况", "查看操作物品"}));
    const auto& rows = window().choiceList.rows;
    EXPECT_EQ(rows[0].value, 0);
    EXPECT_EQ(rows[1].value, 51000);
    EXPECT_EQ(rows[4].value, 54000);
    EXPECT_EQ(rows[7].value, 57000);
    EXPECT_EQ(window().choiceList.selected, 0);
    EXPECT_EQ(window().focus, Control::ChoiceList);
    EXPECT_TRUE(window().usable(MenuItem::Save));
    EXPECT_TRUE(window().usable(MenuItem::SaveAs));
    EXPECT_FALSE(window().usable(MenuItem::BattleLog));
    EXPECT_FALSE(window().textEnabled);
}

TEST_F(StoryTest, TheSecondRouteEntersTheAlternativeTownWithOnlyTheAlwaysRows) {
    game.route = Route::demonMonk;
    showPlotNode(7);
    space();
    EXPECT_EQ(choiceRows(),
              (std::vector<std::string>{"老汉向唐僧一行人拱手道：‘欢迎圣僧来到荒村，请随便走走吧。",
                                        "离开", "查看人物情况", "查看操作物品"}));
}

TEST_F(StoryTest, AQuestionListsItsAnswersWithTheirCodes) {
    game.route = Route::holyMonk;
    showPlotNode(4);
    space();
    EXPECT_EQ(game.gameMode, GameMode::Question);
    EXPECT_EQ(choiceRows(),
              (std::vector<std::string>{"：\r\n前路何往？", "请选择:：", "向西", "向东", "原地"}));
    EXPECT_EQ(window().choiceList.rows[2].value, 2011);
    EXPECT_EQ(window().choiceList.rows[4].value, 2013);
    EXPECT_FALSE(window().textEnabled);
    EXPECT_TRUE(window().choiceList.enabled);

    // Header rows, Esc and Enter leave the question standing.
    chooseRow(1);
    events::choiceListKey(Key::Escape, Modifier::none);
    events::choiceListKey(Key::Enter, Modifier::none);
    EXPECT_EQ(game.gameMode, GameMode::Question);

    game.route = Route::demonMonk;
    showPlotNode(4);
    space();
    EXPECT_EQ(choiceRows()[0], "：\r\n魔路之问");
}

TEST_F(StoryTest, AnswersPayTheirRewardsAndSayWhat) {
    struct Case {
        std::int32_t code;
        const char* rewardText;
        const char* message;
    };
    const std::vector<Case> cases = {
        {1000011, "1点先天体格", "老者点头。\r\n角色1得到了1点先天体格！"},
        {2100100, "100点经验值", "老者点头。\r\n角色2得到了100点经验值！"},
        {200005, "一个仙桃", "老者点头。\r\n增加了一个仙桃！"},
        {303000, "3000两银子", "老者点头。\r\n增加了3000两银子！"},
        {400300, "300点潜能", "老者点头。\r\n增加了300点潜能！"},
        {2000023, "3点先天灵性", "老者点头。\r\n角色2得到了3点先天灵性！"},
        {1000049, "9点先天身法", "老者点头。\r\n角色1得到了9点先天身法！"},
    };
    for (const Case& c : cases) {
        allocateGameState();
        SetUp();
        joinParty({1, 2});
        game.party[2].spirit = 99;
        game.questions[1].rewardCodes[1] = c.code;
        game.questions[1].rewardTexts[1] = c.rewardText;
        game.currentPlotIndex = 4;
        askQuestion(1);
        fake.effects.clear();
        chooseRow(2);
        // The reward comes first (a level-up may sound), then "answer" and the message.
        EXPECT_EQ(fake.effects.back(), "answer");
        EXPECT_EQ(fake.boxTexts().back(), c.message);
        EXPECT_EQ(game.currentPlotIndex, 5);
        EXPECT_EQ(game.gameMode, GameMode::Story);
    }
}

TEST_F(StoryTest, RewardKindsChangeTheRightValues) {
    joinParty({1, 2});
    game.party[2].spirit = 99;
    const auto answer = [&](std::int32_t code) {
        game.questions[1].rewardCodes[1] = code;
        game.currentPlotIndex = 4;
        askQuestion(1);
        chooseRow(2);
    };
    answer(2000023); // no cap on aptitudes here
    EXPECT_EQ(game.party[2].spirit, 102);
    answer(1000011);
    EXPECT_EQ(game.party[1].constitution, 1);
    answer(1000035);
    EXPECT_EQ(game.party[1].insight, 5);
    answer(1000049);
    EXPECT_EQ(game.party[1].deftness, 9);
    answer(1000059); // 50 and above: nothing
    EXPECT_EQ(game.party[1].deftness, 9);
    answer(303000);
    answer(303000);
    EXPECT_EQ(game.silver, 6000);
    answer(400300);
    EXPECT_EQ(game.potential, 300);
    answer(200005);
    EXPECT_EQ(game.items[5].count, 1);
}

TEST_F(StoryTest, NewGameAsksRouteAndDifficultyThenShowsPageOne) {
    fake.answers = {Answer::Cancel};
    fake.inputs = {"0", "4", "-1", "二", "", std::nullopt, " 2 "};
    fake.effects.clear();
    events::menu(MenuItem::NewGame);
    EXPECT_EQ(game.route, Route::demonMonk);
    EXPECT_EQ(game.difficulty, 2);
    EXPECT_EQ(fake.inputPrompts.size(), 7u);
    EXPECT_EQ(fake.boxes[0].title, "选择总路线");
    EXPECT_EQ(fake.boxes[0].text,
              "请选择游戏总路线：\r\n选择‘zoz’请点‘确定’；\r\n选择‘zor’请点‘取消’：");
    EXPECT_EQ(fake.effects, (std::vector<std::string>{"badall", "ban1", "ban1", "ban1", "ban1",
                                                      "ban1", "ban1", "ok2", "page0"}));
    EXPECT_EQ(game.currentPlotIndex, 1);
    EXPECT_EQ(window().text, "第一页（魔）");
    EXPECT_EQ(game.gameMode, GameMode::Story);
    EXPECT_FALSE(window().menu(MenuItem::NewGame).enabled);
    EXPECT_FALSE(window().menu(MenuItem::Continue).enabled);
}

TEST_F(StoryTest, NewGameOnTheFirstRoute) {
    fake.answers = {Answer::Ok};
    fake.inputs = {"3"};
    fake.effects.clear();
    events::menu(MenuItem::NewGame);
    EXPECT_EQ(game.route, Route::holyMonk);
    EXPECT_EQ(game.difficulty, 3);
    EXPECT_EQ(fake.effects, (std::vector<std::string>{"goodall", "ok2", "page"}));
    EXPECT_EQ(window().text, "第一页");
}

TEST_F(StoryTest, AStoryPlayedByKeysFromTheRouteBoxToTheTown) {
    fake.answers = {Answer::Ok};
    fake.inputs = {"1"};
    events::menu(MenuItem::NewGame);
    space(); // page 1 -> 2
    space(); // the empty party: character 1 joins
    EXPECT_EQ(partyNames(), std::vector<std::string>{"角色1"});
    space();      // page 3 -> the question's page
    space();      // the question
    chooseRow(2); // answer 1: 30 experience for member 1
    EXPECT_EQ(game.party[1].experience, 30);
    events::textBoxKey(Key::Escape, Modifier::none); // skip 5 and 6 to the town
    EXPECT_EQ(game.gameMode, GameMode::Town);
    EXPECT_EQ(window().choiceList.count(), 8);
}

} // namespace
