// A stage's script of battle events: stage 4's three arrivals at rounds 11, 12 and 16
// on its own map, stage 1's hunter arriving when the monk reaches the road's corner,
// and on open fields of the tests' own the levels and strength of newcomers, events
// that wait for their cells, the second route's page, trigger cells and a round start
// that leaves no warrior standing.
#include <gtest/gtest.h>

#include <functional>

#include "battle/flow/battle_steps.h"
#include "battle/units/units.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "support/battle_fixture.h"
#include "support/field_fixture.h"

namespace {

using namespace battle_fixture;
using namespace field_fixture;

class StageEventsTest : public BattleTest {
  protected:
    // What the round start showed is all that the fake then holds.
    void playToRound(std::int32_t round) { finishTurnsUntilRound(round, &fake); }
    std::pair<std::int32_t, std::int32_t> cellOf(const CharacterRecord& unit) {
        return {unit.positionX, unit.positionY};
    }
};

// Stage 4, 黑风山, on the intermediate difficulty: the monk at level 5, 孙悟空 at 6 and
// the dragon girl at 7 (base level 6), walked off the burning ground in round 1.
class StageFourScriptTest : public StageEventsTest {
  protected:
    void SetUp() override {
        StageEventsTest::SetUp();
        game.difficulty = 2;
        beginStoryBattle(4, {{1, 5}, {2, 6}, {5, 7}});
        // Each in turn to the southernmost free cell of the east column in its reach.
        for (int turn = 0; turn < 3; ++turn) {
            const CharacterRecord& w = game.warriors[game.actingWarrior];
            for (const std::int32_t y : {3, 4, 5}) {
                const bool free = game.battlefield[10][y].occupant == 0;
                if (free && isWithinMoveRange(10, y, w.positionX, w.positionY,
                                              UnitCode::warrior + game.actingWarrior)) {
                    walkToward(10, y);
                    break;
                }
            }
            menu(MenuItem::FinishAction);
        }
        for (const CharacterRecord& w : game.warriors)
            ASSERT_NE(game.battlefield[w.positionX][w.positionY].element, Element::fire);
        ASSERT_EQ(game.enemies.length(), 9);
    }
};

TEST_F(StageFourScriptTest, ArrivalsAtRoundsElevenTwelveAndSixteen) {
    playToRound(10);
    EXPECT_EQ(game.enemies.length(), 9);
    EXPECT_EQ(game.eventCursor, 1);

    playToRound(11);
    ASSERT_EQ(game.enemies.length(), 10);
    const CharacterRecord& scholar = game.enemies[10];
    EXPECT_EQ(scholar.number, 102);
    EXPECT_EQ(scholar.name, "白衣秀士");
    EXPECT_EQ(scholar.voice, game.catalogue[102].voice);
    EXPECT_EQ(scholar.level, 8); // 6, +1 for the row, +1 for the difficulty
    EXPECT_EQ(cellOf(scholar), std::pair(8, 4));
    EXPECT_EQ(game.battlefield[8][4].occupant, 102);
    EXPECT_EQ(game.battlefield[8][4].occupantSlots[2], 10);
    EXPECT_EQ(game.enemiesAlive, 10);
    EXPECT_TRUE(game.turnOrder.contains(UnitCode::enemy + 10));
    // The page has no sound and no music of its own: the battle's music goes on.
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{game.plotNodes[24].text});
    EXPECT_TRUE(fake.musicPlays.empty());
    EXPECT_FALSE(saw(fake.effects, ""));
    EXPECT_EQ(game.currentMusic, "battle1");
    EXPECT_EQ(game.eventCursor, 2);

    playToRound(12);
    ASSERT_EQ(game.enemies.length(), 11);
    EXPECT_EQ(game.enemies[11].number, 103);
    EXPECT_EQ(game.enemies[11].level, 6 + game.catalogue[103].enemyLevelOffset + 1);
    EXPECT_EQ(cellOf(game.enemies[11]), std::pair(1, 5));
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{game.plotNodes[25].text});
    EXPECT_EQ(game.eventCursor, 3);

    // The newcomers fight from now on; no further event comes before round 16.
    for (std::int32_t round = 13; round <= 15; ++round) {
        playToRound(round);
        EXPECT_EQ(game.eventCursor, 3) << "round " << round;
    }
    EXPECT_TRUE(game.allies.empty());

    playToRound(16);
    ASSERT_EQ(game.allies.length(), 1);
    const CharacterRecord& king = game.allies[1];
    EXPECT_EQ(king.number, 37);
    EXPECT_EQ(king.name, "广目天王");
    EXPECT_EQ(king.level, 7); // 6, +1 for the row; no difficulty for a friend
    EXPECT_EQ(king.side, Side::ally);
    EXPECT_EQ(cellOf(king), std::pair(1, 6));
    EXPECT_EQ(game.battlefield[1][6].occupantSlots[3], 1);
    EXPECT_EQ(game.alliesAlive, 1);
    EXPECT_TRUE(game.turnOrder.contains(UnitCode::ally + 1));
    EXPECT_EQ(fake.effects.front(), "thunder2");
    EXPECT_EQ(fake.musicPlays, std::vector<std::string>{"friend1"});
    // The king's page, then whatever he does in his first turn.
    ASSERT_FALSE(fake.boxTexts().empty());
    EXPECT_EQ(fake.boxTexts().front(), game.plotNodes[26].text);
    EXPECT_EQ(game.eventCursor, 4);

    playToRound(20);
    EXPECT_EQ(game.enemies.length(), 11);
    EXPECT_EQ(game.allies.length(), 1);
}

TEST_F(StageFourScriptTest, AnArrivalWhoseCellIsTakenWaitsAndTheNextFollowsARoundLater) {
    playToRound(10);
    standActingWarriorAt(8, 4); // brought there by the earlier turns
    const std::int32_t guard = game.actingWarrior;
    playToRound(11);
    EXPECT_EQ(game.enemies.length(), 9);
    EXPECT_TRUE(fake.boxTexts().empty());
    EXPECT_EQ(game.eventCursor, 1);

    // The scholar's round has passed, but his trigger still holds once the cell is free.
    while (game.actingWarrior != guard)
        menu(MenuItem::FinishAction);
    actionKey(Key::Left);
    playToRound(12);
    ASSERT_EQ(game.enemies.length(), 10);
    EXPECT_EQ(game.enemies[10].number, 102);
    EXPECT_EQ(cellOf(game.enemies[10]), std::pair(8, 4));
    EXPECT_EQ(game.eventCursor, 2);
    playToRound(13);
    ASSERT_EQ(game.enemies.length(), 11);
    EXPECT_EQ(game.enemies[11].number, 103);
    EXPECT_EQ(game.eventCursor, 3);
}

// Stage 1, 双叉岭: the monk at level 1 on his start cell (7,2); the hunter comes when
// the monk stands at x 4 or less on the south row.
class StageOneScriptTest : public StageEventsTest {
  protected:
    void SetUp() override {
        StageEventsTest::SetUp();
        beginStoryBattle(1, {{1, 1}});
        // Round by round along the west of the trees, to (4,4).
        for (const auto& turn : {std::vector<int>{Key::Up, Key::Up, Key::Up},
                                 {Key::Up, Key::Left, Key::Left},
                                 {Key::Left, Key::Down, Key::Down}}) {
            for (const int key : turn)
                actionKey(key);
            menu(MenuItem::FinishAction);
            freezeEnemies();
        }
        ASSERT_EQ(cellOf(game.warriors[1]), std::pair(4, 4));
    }
    // The monk walks these keys and ends his turn there; the next round starts.
    // The fake then holds what the round start showed and played.
    void monkTurn(std::initializer_list<int> keys) {
        for (const int key : keys)
            actionKey(key);
        fake.boxes.clear();
        fake.effects.clear();
        fake.musicPlays.clear();
        menu(MenuItem::FinishAction);
        freezeEnemies();
    }
};

TEST_F(StageOneScriptTest, TheHunterComesOnceWhenTheMonkReachesTheCorner) {
    const std::int32_t round = game.roundNumber;
    monkTurn({Key::Down, Key::Down});  // (4,2): one row too far north
    monkTurn({Key::Right, Key::Down}); // (5,1): one column too far east
    EXPECT_TRUE(game.allies.empty());
    EXPECT_TRUE(fake.boxTexts().empty());
    EXPECT_EQ(game.eventCursor, 1);

    monkTurn({Key::Left}); // (4,1)
    EXPECT_EQ(game.roundNumber, round + 3);
    ASSERT_EQ(game.allies.length(), 1);
    const CharacterRecord& hunter = game.allies[1];
    EXPECT_EQ(hunter.number, 36);
    EXPECT_EQ(hunter.name, "刘伯钦"); // his catalogue name, not the field's "刘猎户"
    EXPECT_EQ(hunter.voice, "tl");
    EXPECT_EQ(hunter.level, 2);
    EXPECT_EQ(cellOf(hunter), std::pair(4, 2));
    EXPECT_EQ(game.battlefield[4][2].occupant, 36);
    EXPECT_EQ(game.battlefield[4][2].occupantSlots[3], 1);
    EXPECT_EQ(fake.effects.front(), "tllaugh");
    EXPECT_EQ(fake.musicPlays, std::vector<std::string>{"friend1"});
    // The hunter's page, then his first shot.
    ASSERT_FALSE(fake.boxTexts().empty());
    EXPECT_EQ(fake.boxTexts().front(), game.plotNodes[7].text);
    EXPECT_EQ(game.eventCursor, 2);

    monkTurn({Key::Left});  // (3,1), still in the corner
    monkTurn({Key::Right}); // (4,1) again
    EXPECT_EQ(game.allies.length(), 1);
    EXPECT_EQ(game.eventCursor, 2);
    EXPECT_FALSE(saw(fake.boxTexts(), game.plotNodes[7].text));
    EXPECT_FALSE(saw(fake.effects, "tllaugh"));
}

// Open fields with a script of the test's own: one event on page 24, made over here.
class FieldScriptTest : public StageEventsTest {
  protected:
    PlotNode& page() { return game.plotNodes[24]; }
    StageRecord& stage() { return game.stages[98]; }
    void giveEvent(std::int32_t round) {
        stage().eventPages = {24};
        stage().eventRounds = {round};
        page() = PlotNode{};
        page().text = "援军到了！";
        page().sound = "drum";
    }
};

TEST_F(FieldScriptTest, NewcomersTakeTheBaseLevelTheirOffsetsAndOnlyGrowStronger) {
    game.difficulty = 2;
    // Average level 20.
    layOpenField(8, 4, {{1, 1, 1, 20}, {2, 1, 2, 20}}, 8, 4);
    giveEvent(2);
    page().enemyReinforcements = {102, 103};
    page().enemyReinforcementX = {5, 5};
    page().enemyReinforcementY = {1, 2};
    page().allyReinforcements = {37};
    page().allyReinforcementX = {5};
    page().allyReinforcementY = {3};
    game.catalogue[102].enemyLevelOffset = 3;
    game.catalogue[102].hpPercent = 5000;
    game.catalogue[103].enemyLevelOffset = 3;
    game.catalogue[103].hpPercent = 50;
    game.catalogue[37].allyLevelOffset = 2;
    game.catalogue[37].hpPercent = 2000;
    // Their hit points as made at level 24 and 22, before any percentage.
    auto madeHp = [](std::int32_t row, std::int32_t level, std::int32_t kind) {
        List<CharacterRecord>& list = kind == UnitKind::enemy ? game.enemies : game.allies;
        list.clear();
        list.append(CharacterRecord{});
        createUnit(row, 1, level, kind);
        return list[1].hpMax;
    };
    const std::int32_t scholarHp = madeHp(102, 24, UnitKind::enemy);
    const std::int32_t priestHp = madeHp(103, 24, UnitKind::enemy);
    const std::int32_t kingHp = madeHp(37, 22, UnitKind::ally);
    beginOpenField();
    playToRound(2);

    ASSERT_EQ(game.enemies.length(), 3);
    const CharacterRecord& scholar = game.enemies[2];
    EXPECT_EQ(scholar.level, 24);
    EXPECT_EQ(scholar.hpMax, scholarHp * 50); // no cap at 9999
    EXPECT_GT(scholar.hpMax, 9999);
    EXPECT_EQ(scholar.hp, scholar.hpMax);
    EXPECT_EQ(game.enemies[3].level, 24);
    EXPECT_EQ(game.enemies[3].hpMax, priestHp); // a weaker percentage is not taken
    ASSERT_EQ(game.allies.length(), 1);
    EXPECT_EQ(game.allies[1].level, 22);
    EXPECT_EQ(game.allies[1].hpMax, kingHp);
    EXPECT_EQ(game.enemiesAlive, 3);
    EXPECT_EQ(fake.effects.front(), "drum");
    ASSERT_FALSE(fake.boxTexts().empty());
    EXPECT_EQ(fake.boxTexts().front(), "援军到了！");
}

TEST_F(FieldScriptTest, ANewcomerMayComeAboveLevelNinetyNine) {
    game.difficulty = 3;
    layOpenField(8, 4, {{1, 1, 1, 99}}, 8, 4);
    giveEvent(2);
    page().enemyReinforcements = {102};
    page().enemyReinforcementX = {5};
    page().enemyReinforcementY = {1};
    game.catalogue[102].enemyLevelOffset = 6;
    beginOpenField();
    playToRound(2);
    ASSERT_EQ(game.enemies.length(), 2);
    EXPECT_EQ(game.enemies[2].level, 107);
    EXPECT_GT(game.enemies[2].hp, 0);
}

TEST_F(FieldScriptTest, AnEventPlacesWhomItCanAndOnlyAnEventThatPlacedNoneWaits) {
    layOpenField(8, 4, {{1, 1, 1}}, 8, 4);
    giveEvent(2);
    page().enemyReinforcements = {102, 103, 104};
    page().enemyReinforcementX = {5, 8, 6};
    page().enemyReinforcementY = {1, 4, 1}; // the second on the enemy's own cell
    // The next event's page names only cells that stay held: the still enemy's and the
    // monk's, who finishes every turn where he stands.
    PlotNode& held = game.plotNodes[25];
    held = PlotNode{};
    held.text = "又来了援军！";
    held.enemyReinforcements = {102, 103};
    held.enemyReinforcementX = {8, 1};
    held.enemyReinforcementY = {4, 1};
    stage().eventPages = {24, 25};
    stage().eventRounds = {2, 3};
    beginOpenField();
    freezeEnemies(); // the enemy keeps the cell the second newcomer is meant for
    playToRound(2);
    ASSERT_EQ(game.enemies.length(), 3);
    EXPECT_EQ(game.enemies[2].number, 102);
    EXPECT_EQ(game.enemies[3].number, 104);
    EXPECT_EQ(game.eventCursor, 2);

    // The second event finds every cell it names taken: it waits, unshown.
    playToRound(4);
    EXPECT_EQ(game.enemies.length(), 3);
    EXPECT_EQ(game.eventCursor, 2);
    for (const std::string& box : fake.boxTexts())
        EXPECT_NE(box, "又来了援军！");
}

TEST_F(FieldScriptTest, OnTheSecondRouteThePageShowsItsOwnTextWithThePlainSound) {
    game.route = Route::demonMonk;
    layOpenField(8, 4, {{1, 1, 1}}, 8, 4);
    giveEvent(2);
    page().altText = "妖僧的援军到了！";
    page().music = "friend1";
    page().altMusic = "battle6";
    page().allyReinforcements = {37};
    page().allyReinforcementX = {4};
    page().allyReinforcementY = {4};
    beginOpenField();
    playToRound(2);
    EXPECT_EQ(fake.effects.front(), "drum");
    EXPECT_EQ(fake.musicPlays, std::vector<std::string>{"battle6"});
    ASSERT_FALSE(fake.boxTexts().empty());
    EXPECT_EQ(fake.boxTexts().front(), "妖僧的援军到了！");
}

TEST_F(FieldScriptTest, TheTriggerCellPageFiresOnlyWhenWarriorsHoldEveryCell) {
    // The monk on (2,2), 孙悟空 on (3,2); the enemy waits on (6,2).
    const struct Case {
        const char* what;
        List<std::int32_t> xs, ys;
        bool fires;
    } cases[] = {
        {"the blank list's (0, 0) is never held", {0}, {0}, false},
        {"both warriors' cells", {2, 3}, {2, 2}, true},
        {"a cell the enemy holds", {2, 6}, {2, 2}, false},
        {"a cell nobody holds", {2, 4}, {2, 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layOpenField(6, 3, {{1, 2, 2}, {2, 3, 2}}, 6, 2);
        giveEvent(0);
        stage().triggerCellPage = 24;
        stage().triggerCellsX = c.xs;
        stage().triggerCellsY = c.ys;
        beginOpenField();
        EXPECT_EQ(game.eventCursor, c.fires ? 2 : 1);
        EXPECT_EQ(saw(fake.boxTexts(), "援军到了！"), c.fires);
        if (c.fires) {
            EXPECT_TRUE(fake.boxes.back().inputLocked); // at round 1's start
        }
        playToRound(3);
        EXPECT_EQ(game.eventCursor, c.fires ? 2 : 1);
        EXPECT_TRUE(game.allies.empty());
    }
}

TEST_F(FieldScriptTest, WhenTrapsFellEveryWarriorTheEventWaitsAndTheBattleIsLost) {
    layOpenField(6, 3, {{1, 2, 2}}, 6, 3);
    giveEvent(2);
    page().enemyReinforcements = {102};
    page().enemyReinforcementX = {4};
    page().enemyReinforcementY = {1};
    beginOpenField();
    game.battlefield[2][1].trap = 2; // 50 HP, always
    game.warriors[1].hp = 10;
    playToRound(2);

    EXPECT_EQ(game.warriorsAlive, 0);
    EXPECT_EQ(game.enemies.length(), 1);
    EXPECT_EQ(game.eventCursor, 1);
    EXPECT_FALSE(saw(fake.boxTexts(), "援军到了！"));
    EXPECT_TRUE(window().closeRequested);
    EXPECT_EQ(fake.boxTexts().back(), "游戏结束！\r\n感谢您对墨筠游戏的支持！");
}

} // namespace
