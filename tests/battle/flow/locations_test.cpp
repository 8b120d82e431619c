// Operating the stage's locations through "操作地点(&O)": the boxes and the spring of
// stages 2-4 on their own maps, and on open fields of the tests' own which location is
// in reach, the odds, the rewards, restores and freed comrades, the shields and their
// locks, a cell's extra code, and a level-up with the battle boxes off.
#include <gtest/gtest.h>

#include <functional>

#include "battle/flow/battle_steps.h"
#include "core/basics/random.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/input_lock.h"
#include "core/window/sound.h"
#include "game/events/events.h"
#include "support/battle_fixture.h"
#include "support/field_fixture.h"

namespace {

using namespace battle_fixture;
using namespace field_fixture;

class LocationsTest : public BattleTest {
  protected:
    void forget() {
        fake.boxes.clear();
        fake.effects.clear();
        fake.musicPlays.clear();
    }
    void operate() {
        forget();
        menu(MenuItem::OperateLocation);
    }
    void setOtherInfo(bool on) { window().menu(MenuItem::OtherInfo).checked = on; }
    // The refusal: its sound and its box, whatever "其它信息" says; nothing changes.
    void expectRefusal() {
        setOtherInfo(false);
        const GameState before = game;
        operate();
        EXPECT_EQ(fake.effects, std::vector<std::string>{"ban1"});
        EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{"这里无法对任何地点进行操作。"});
        EXPECT_TRUE(game == before);
        EXPECT_EQ(game.gameMode, GameMode::Walk);
        EXPECT_TRUE(window().usable(MenuItem::OperateLocation));
        setOtherInfo(true);
    }
};

// A stage's one location, operated by the warrior acting first, brought beside it.
struct StageLocation {
    std::int32_t stage;
    std::pair<std::int32_t, std::int32_t> tooFar, from;
    std::int32_t silver, potential;
    const char* sound;
    const char* cellName;
    const char* message;
};

class StageLocationTest : public LocationsTest {
  protected:
    void operateOnItsMap(const StageLocation& s) {
        beginStoryBattle(s.stage, {{1, 5}, {2, 5}});
        const std::int32_t operatorIndex = game.actingWarrior;
        const std::string name = game.warriors[operatorIndex].name;
        standActingWarriorAt(s.tooFar.first, s.tooFar.second);
        expectRefusal();

        standActingWarriorAt(s.from.first, s.from.second);
        const std::int32_t silver = game.silver, potential = game.potential;
        const std::string music = game.currentMusic;
        operate();
        EXPECT_EQ(game.silver, silver + s.silver);
        EXPECT_EQ(game.potential, potential + s.potential);
        EXPECT_EQ(fake.effects.front(), s.sound);
        // A place's sound is a find, even where a spell sounds alike ("light2").
        EXPECT_EQ(fake.cues[s.sound].kind, CueKind::Find);
        EXPECT_EQ(game.currentMusic, music);
        ASSERT_FALSE(fake.boxes.empty());
        EXPECT_EQ(fake.boxes.front().text, name + s.message);
        EXPECT_TRUE(fake.boxes.front().inputLocked);
        EXPECT_NE(game.battleLog.find(name + "对" + s.cellName + "进行了操作。\r\n"),
                  std::string::npos);
        EXPECT_EQ(game.stages[s.stage].locationDone[1], 1);
        // Operating was the whole action: the other warrior's turn has come.
        EXPECT_NE(game.actingWarrior, operatorIndex);
        EXPECT_EQ(game.gameMode, GameMode::Walk);

        // Done: on his next turn, from the same cell, there is nothing to operate.
        while (game.actingWarrior != operatorIndex)
            menu(MenuItem::FinishAction);
        EXPECT_EQ(std::pair(game.cursorX, game.cursorY), s.from);
        expectRefusal();
        EXPECT_EQ(game.silver, silver + s.silver);
    }
};

TEST_F(StageLocationTest, TheRobbersBoxOfStageTwo) {
    operateOnItsMap({2,
                     {4, 7},
                     {3, 5},
                     200,
                     0,
                     "discover",
                     "箱子",
                     "打开山石间的一个箱子，找到了盗贼们藏在这里的200两银子！"});
}

TEST_F(StageLocationTest, TheSpringOfStageThree) {
    operateOnItsMap({3,
                     {3, 5},
                     {3, 7},
                     0,
                     100,
                     "fountain",
                     "山涧源头",
                     "来到山涧尽头，正好一道喷泉涌然而出，使人顿感神清气爽！"});
}

TEST_F(StageLocationTest, TheBearsBoxOfStageFour) {
    operateOnItsMap({4,
                     {1, 3},
                     {1, 1},
                     400,
                     0,
                     "discover",
                     "箱子",
                     "打开箱子，得到黑风怪藏于洞中的400两银子！"});
}

TEST_F(StageLocationTest, TheWarriorSettlesOnTheCellItWalkedToBeforeOperating) {
    beginStoryBattle(3, {{1, 5}, {2, 5}});
    standActingWarriorAt(3, 5);
    CharacterRecord& w = game.warriors[game.actingWarrior];
    actionKey(Key::Up);
    actionKey(Key::Up);
    operate();
    EXPECT_EQ(std::pair(w.positionX, w.positionY), std::pair(3, 7));
    EXPECT_EQ(game.battlefield[3][5].occupant, 0);
    EXPECT_EQ(game.battlefield[3][7].occupant, w.number);
    EXPECT_EQ(game.stages[3].locationDone[1], 1);
}

// An open field of 8 x 4: the monk on (1,1), 孙悟空 on (1,4), the enemy on (8,4).
class FieldLocationTest : public LocationsTest {
  protected:
    void lay() { layOpenField(8, 4, {{1, 1, 1}, {2, 1, 4}}, 8, 4); }
    StageRecord& stage() { return game.stages[98]; }
    MapCell& cellAt(std::int32_t x, std::int32_t y) { return game.battlefield[x][y]; }
    // Location l at (x, y), operated only on its cell when onSpot, with odds.
    void place(std::int32_t l, std::int32_t x, std::int32_t y, std::int32_t onSpot,
               const char* message, std::int32_t odds = 0) {
        stage().locationX[l] = x;
        stage().locationY[l] = y;
        stage().locationOnSpot[l] = onSpot;
        stage().locationOdds[l] = odds;
        cellAt(x, y).message = message;
    }
    void toMonksTurn() {
        while (game.warriors[game.actingWarrior].number != 1)
            menu(MenuItem::FinishAction);
    }
};

TEST_F(FieldLocationTest, TheFirstOpenLocationInReachOfTheCursorIsOperated) {
    const struct Case {
        std::pair<std::int32_t, std::int32_t> cursor;
        std::int32_t operated; // 0: refused
    } cases[] = {
        {{3, 2}, 1}, // on the on-spot location, next to the second: the first wins
        {{3, 1}, 0}, // next to the on-spot location only
        {{4, 1}, 2}, // next to the second
        {{4, 2}, 2}, // on it
        {{5, 3}, 0}, // diagonal to it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cursor.first << "," << c.cursor.second);
        lay();
        place(1, 3, 2, 1, "甲");
        place(2, 4, 2, 0, "乙");
        beginOpenField();
        toMonksTurn();
        standActingWarriorAt(c.cursor.first, c.cursor.second);
        if (c.operated == 0) {
            expectRefusal();
            continue;
        }
        operate();
        EXPECT_EQ(fake.boxTexts().front(), c.operated == 1 ? "唐三藏甲" : "唐三藏乙");
        EXPECT_EQ(stage().locationDone[1], c.operated == 1 ? 1 : 0);
        EXPECT_EQ(stage().locationDone[2], c.operated == 2 ? 1 : 0);
    }
}

TEST_F(FieldLocationTest, OddsOfFourWorkOnADrawOfOneAndOtherwiseNothingHappens) {
    for (const bool lucky : {true, false}) {
        SCOPED_TRACE(lucky ? "a draw of 1" : "another draw");
        const std::uint64_t seed = [&] {
            for (std::uint64_t s = 1;; ++s) {
                fixRandomSeed(s);
                if ((random(1, 4) == 1) == lucky) return s;
            }
        }();
        lay();
        place(1, 2, 1, 0, "打开了宝箱。", 4);
        cellAt(2, 1).foundSilver = 300;
        beginOpenField();
        toMonksTurn();
        const std::int32_t silver = game.silver, round = game.roundNumber;
        fixRandomSeed(seed);
        operate();
        EXPECT_EQ(game.silver, silver + (lucky ? 300 : 0));
        EXPECT_EQ(stage().locationDone[1], lucky ? 1 : 0);
        EXPECT_EQ(fake.effects.front(), lucky ? "discover" : "ban4");
        EXPECT_EQ(fake.boxTexts().front(), lucky ? "唐三藏打开了宝箱。" : "什么事都没有发生！");
        EXPECT_TRUE(fake.boxes.front().inputLocked);
        // Either way the monk's action is over.
        EXPECT_TRUE(game.roundNumber > round || game.actingWarrior != 1);
    }
}

TEST_F(FieldLocationTest, ALocationRestoresFindsFreesAndPlaysItsOwnMusic) {
    lay();
    place(1, 2, 1, 1, "推开了石门。");
    MapCell& cell = cellAt(2, 1);
    cell.foundItem = 84;
    cell.foundPotential = 50;
    cell.restoreHp = 1;
    cell.restoreMp = 1;
    cell.freedCharacters = {2};
    cell.operateSound = "door";
    cell.operateMusic = "friend1";
    cell.name = "石门";
    beginOpenField();
    CharacterRecord& wukong = game.warriors[2];
    wukong.cannotAttack = 1;
    toMonksTurn();
    CharacterRecord& monk = game.warriors[1];
    monk.hp = 1;
    monk.mp = 0;
    const std::int32_t potential = game.potential, keys = game.items[84].count;
    actionKey(Key::Right);
    operate();
    EXPECT_EQ(monk.hp, monk.hpMax);
    EXPECT_EQ(monk.mp, monk.mpMax);
    EXPECT_EQ(wukong.cannotAttack, 0);
    EXPECT_EQ(game.items[84].count, keys + 1);
    EXPECT_EQ(game.potential, potential + 50);
    EXPECT_EQ(fake.effects.front(), "door");
    EXPECT_EQ(fake.musicPlays, std::vector<std::string>{"friend1"});
    EXPECT_EQ(game.currentMusic, "friend1");
    EXPECT_NE(game.battleLog.find("唐三藏对石门进行了操作。"), std::string::npos);
}

TEST_F(FieldLocationTest, ShieldsFallOnlyWithEnoughLocksAndAShortListNeverMatches) {
    lay();
    // Three enemies: 52 and 51 need two operated locations, 53 none.
    stage().enemyCharacters = {51, 52, 53};
    stage().enemyX = {8, 8, 7};
    stage().enemyY = {4, 3, 4};
    place(1, 2, 1, 0, "拔出了第一根镇妖柱。");
    place(2, 1, 3, 0, "拔出了第二根镇妖柱。");
    cellAt(2, 1).shieldedEnemies = {52, 51, 53};
    cellAt(1, 3).shieldedEnemies = {52}; // too short to name 51 where the first does
    beginOpenField();
    const std::int32_t locks[] = {2, 2, 0};
    for (std::int32_t i = 1; i <= 3; ++i) {
        game.enemies[i].invincible = 1;
        game.enemies[i].invincibilityLocks = locks[i - 1];
    }
    auto shielded = [] {
        return std::vector<std::int32_t>{game.enemies[1].invincible, game.enemies[2].invincible,
                                         game.enemies[3].invincible};
    };

    toMonksTurn();
    standActingWarriorAt(1, 2); // beside the second location
    operate();
    EXPECT_EQ(shielded(), (std::vector<std::int32_t>{1, 1, 1}));

    toMonksTurn();
    standActingWarriorAt(2, 2); // beside the first
    operate();
    EXPECT_EQ(fake.boxTexts().front(), "唐三藏拔出了第一根镇妖柱。");
    EXPECT_EQ(shielded(), (std::vector<std::int32_t>{1, 0, 0}));
}

TEST_F(FieldLocationTest, AnExtraCodeOnTheCellStillEndsTheAction) {
    lay();
    place(1, 2, 1, 0, "转动了机关。");
    cellAt(2, 1).extraAction = 7;
    beginOpenField();
    toMonksTurn();
    const std::int32_t round = game.roundNumber;
    operate();
    EXPECT_EQ(fake.boxTexts().front(), "唐三藏转动了机关。");
    EXPECT_EQ(stage().locationDone[1], 1);
    EXPECT_TRUE(game.roundNumber > round || game.actingWarrior != 1);
}

TEST_F(FieldLocationTest, WithBattleBoxesOffALevelUpFromALocationIsNotHeardInTheNextAction) {
    layOpenField(4, 2, {{1, 1, 1}}, 2, 1);
    place(1, 1, 2, 0, "读了一卷经书。");
    beginOpenField();
    setBattleInfo(false);
    CharacterRecord& monk = game.warriors[1];
    cellAt(1, 2).foundExperience = monk.experienceNeeded;
    const std::int32_t level = monk.level;
    operate();
    EXPECT_EQ(monk.level, level + 1);
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{"唐三藏读了一卷经书。"});
    EXPECT_EQ(window().busyTimerPeriod, BusyPeriod::stopped); // ended at once
    EXPECT_EQ(game.roundNumber, 2);

    fake.effects.clear();
    ASSERT_TRUE(strikeEnemy(1)); // the next action, played out by the timer
    while (window().busyTimerPeriod != 0)
        events::busyTimer();
    EXPECT_FALSE(saw(fake.effects, "upgrade"));
    EXPECT_FALSE(saw(fake.effects, "upclass"));
    EXPECT_GE(fake.effects.size(), 2u);
}

} // namespace
