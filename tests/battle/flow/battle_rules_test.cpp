// The battle's rules where they once went wrong: flags and loot that outlived a battle,
// loot for fallen warriors, drops lost to the next fall, a stack that grew with every
// computer turn, sounds of one action played in another, deployment reading the last
// battle's warriors, stale marks taken for enemies, a paralysed charmed warrior acting,
// boxes over live walk-mode menus, and turns of units that do not exist. And the busy
// timer that plays an action's sounds with battle boxes switched off.
#include <gtest/gtest.h>
#include <pthread.h>

#include "battle/flow/battle_flow.h"
#include "battle/flow/battle_steps.h"
#include "battle/units/units.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/steps/step_queue.h"
#include "core/window/input_lock.h"
#include "core/window/sound.h"
#include "game/events/events.h"
#include "support/battle_fixture.h"

namespace {

using namespace battle_fixture;

// A story battle begun by keys with the members of `rows` on the start cells in order, the
// enemies kept still and what the beginning showed forgotten.
class BegunBattleTest : public BattleTest {
  protected:
    void begin(std::int32_t stage, std::initializer_list<std::int32_t> rows,
               std::int32_t level = 1) {
        beginStoryBattleInOrder(stage, rows, level);
        freezeEnemies();
        fake.boxes.clear();
        fake.effects.clear();
        fake.clearTranscript();
    }
    // An enemy with its drops felled outside any action, as a trap or poison fells it.
    void fell(std::int32_t slot, std::int32_t item, std::int32_t silver) {
        CharacterRecord& enemy = game.enemies[slot];
        enemy.dropItem = item;
        enemy.dropSilver = silver;
        enemy.dropWeapon = enemy.dropClothing = enemy.dropOrnament = 0;
        enemy.hp = 0;
        checkDefeat(0, UnitCode::enemy + slot, 0);
        fake.boxes.clear();
        fake.effects.clear();
    }
};

TEST_F(BegunBattleTest, FlagsOfTheLastBattleNeverLoseTheNext) {
    game.monkFallen = 1;
    game.protectedFallen = 1;
    game.lootPending = 1;
    begin(1, {1});
    EXPECT_EQ(game.monkFallen, 0);
    EXPECT_EQ(game.protectedFallen, 0);
    EXPECT_EQ(game.lootPending, 0);
    menu(MenuItem::FinishAction);
    EXPECT_EQ(game.gameMode, GameMode::Walk);
    EXPECT_EQ(game.roundNumber, 2);
    EXPECT_FALSE(window().closeRequested);
    EXPECT_TRUE(fake.boxes.empty());
}

TEST_F(BegunBattleTest, LootWaitsForAWarriorStillStanding) {
    begin(4, {1, 2}); // order: 孙悟空 (102), then the monk (101)
    ASSERT_EQ(game.turnOrder[1], 102);
    const std::string cat = game.enemies[9].name;
    fell(9, 0, 50);
    CharacterRecord& wukong = game.warriors[2];
    wukong.hp = 1;
    wukong.poisonStrength = 5;
    wukong.poisonTurns = 2;
    menu(MenuItem::FinishAction); // 孙悟空 falls to the poison at the end of his action
    EXPECT_EQ(game.warriorsAlive, 1);
    EXPECT_EQ(game.lootPending, 1);
    EXPECT_FALSE(saw(fake.effects, "gift"));
    EXPECT_EQ(game.turnIndex, 2); // the monk's turn
    menu(MenuItem::FinishAction);
    EXPECT_TRUE(saw(fake.boxTexts(), "唐三藏从" + cat + "身上搜出50两银子！"));
    EXPECT_EQ(game.silver, 50);
    EXPECT_EQ(game.lootPending, 0);
}

TEST_F(BegunBattleTest, EveryFallSinceTheLastLootIsSearchedInOrder) {
    begin(4, {1, 2});
    const std::string first = game.enemies[2].name, second = game.enemies[3].name;
    fell(2, 14, 0);
    fell(3, 0, 30);
    menu(MenuItem::FinishAction); // 孙悟空 ends his action and searches both
    const std::vector<std::string> boxes = fake.boxTexts();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "孙悟空从" + first + "身上搜出一份" + game.items[14].name + "！");
    EXPECT_EQ(boxes[1], "孙悟空从" + second + "身上搜出30两银子！");
    EXPECT_EQ(game.items[14].count, 1);
    EXPECT_EQ(game.lastDefeated.name, second);
    EXPECT_TRUE(game.pendingLoot.empty());
}

TEST_F(BegunBattleTest, SoundsOfOneActionNeverPlayInAnother) {
    begin(4, {1, 2});
    setBattleInfo(false);
    CharacterRecord& wukong = game.warriors[2];
    wukong.hp = 1;
    wukong.poisonStrength = 5;
    wukong.poisonTurns = 2;
    menu(MenuItem::FinishAction); // his fall is queued, and no timer will play it
    for (const std::string& slot : game.soundQueue)
        EXPECT_TRUE(slot.empty());
    fake.effects.clear();
    menu(MenuItem::FinishAction); // the monk's action ends at once: nothing queued plays
    EXPECT_FALSE(saw(fake.effects, "zqzdie"));
}

TEST_F(BegunBattleTest, DeploymentNamesFixedMembersFromTheCatalogue) {
    for (std::int32_t row : {1, 2, 3, 4})
        addMember(row, 10);
    // The last battle was a practice: its warriors' list holds one entry.
    game.warriors.clear();
    game.warriors.append(game.party[2]);
    prepareStoryBattle(11); // 唐三藏, 孙悟空 and 猪八戒 have fixed places
    chooseValue(ChoiceCode::deployMember.value(4));
    actionKey(Key::PageDown);
    actionKey(Key::PageDown);
    EXPECT_EQ(std::pair(game.cursorX, game.cursorY), std::pair(14, 1));
    EXPECT_EQ(actionRows(),
              std::vector<std::string>{"猪八戒，" + game.battlefield[14][1].name + "：X14，Y1；"});
}

TEST_F(BegunBattleTest, AMarkWithoutAnEnemySlotDoesNotStopAStep) {
    begin(1, {1});
    game.battlefield[7][3].occupant = 99; // a stale mark, no unit behind it
    actionKey(Key::Up);
    EXPECT_EQ(game.cursorY, 3);
    EXPECT_EQ(fake.effects.front(), "pdstep");
}

TEST_F(BegunBattleTest, WhoPlaysATurn) {
    begin(4, {1, 2});
    CharacterRecord& monk = game.warriors[1];
    CharacterRecord& enemy = game.enemies[1];
    CharacterRecord ally;
    ally.hp = 10;
    game.allies.clear();
    game.allies.append(ally);
    // clang-format off
    struct Case {
        const char* what;
        void (*set)(CharacterRecord& monk, CharacterRecord& enemy, CharacterRecord& ally);
        std::int32_t code;
        TurnPlan plan;
    } cases[] = {
        {"a warrior", [](auto&, auto&, auto&) {}, 101, {TurnPlan::player}},
        {"a paralysed warrior walks on the spot", [](auto& m, auto&, auto&) { m.paralysisTurns = 2; }, 101, {TurnPlan::player}},
        {"a charmed warrior", [](auto& m, auto&, auto&) { m.charmTurns = 2; }, 101, {TurnPlan::computer, 1}},
        {"a charmed, paralysed warrior", [](auto& m, auto&, auto&) { m.charmTurns = 2; m.paralysisTurns = 1; }, 101, {TurnPlan::lost}},
        {"a fallen warrior", [](auto& m, auto&, auto&) { m.hp = 0; }, 101, {TurnPlan::lost}},
        {"an enemy", [](auto&, auto& e, auto&) { e.paralysisTurns = 0; }, 201, {TurnPlan::computer, 1}},
        {"a charmed enemy", [](auto&, auto& e, auto&) { e.paralysisTurns = 0; e.charmTurns = 3; }, 201, {TurnPlan::computer, 0}},
        {"a paralysed enemy", [](auto&, auto& e, auto&) { e.paralysisTurns = 1; }, 201, {TurnPlan::lost}},
        {"an ally", [](auto&, auto&, auto&) {}, 301, {TurnPlan::computer, 0}},
        {"a charmed ally", [](auto&, auto&, auto& a) { a.charmTurns = 2; }, 301, {TurnPlan::computer, 1}},
        {"a paralysed, charmed ally", [](auto&, auto&, auto& a) { a.charmTurns = 2; a.paralysisTurns = 2; }, 301, {TurnPlan::lost}},
    };
    const CharacterRecord monkBefore = monk, enemyBefore = enemy;
    // clang-format on
    for (const Case& c : cases) {
        monk = monkBefore;
        enemy = enemyBefore;
        game.allies[1] = ally;
        c.set(monk, enemy, game.allies[1]);
        EXPECT_EQ(planTurn(c.code), c.plan) << c.what;
    }
    // The only enemy left, charmed, loses its turn.
    enemy = enemyBefore;
    enemy.paralysisTurns = 0;
    enemy.charmTurns = 3;
    game.enemiesAlive = 1;
    EXPECT_EQ(planTurn(201), TurnPlan{TurnPlan::lost});
    EXPECT_THROW(planTurn(400), FatalErrorThrown);
    EXPECT_THROW(beginTurn(401), FatalErrorThrown);
}

TEST_F(BegunBattleTest, BoxesOfAnEndedActionComeWithTheWalkLocked) {
    begin(4, {1, 2});
    fell(2, 14, 20);
    menu(MenuItem::FinishAction);
    ASSERT_EQ(fake.boxes.size(), 2u);
    for (const ShownBox& box : fake.boxes)
        EXPECT_TRUE(box.inputLocked) << box.text;
}

// Every warrior charmed: the computer plays both sides (here: lets every turn pass) for
// ten thousand turns in a row. The hand-offs keep the stack flat, so the whole run fits
// a stack far smaller than ten thousand nested turns would need.
void* runCharmedBattle(void*) {
    events::menu(MenuItem::FinishAction);
    return nullptr;
}

TEST_F(BegunBattleTest, TenThousandComputerTurnsRunInAConstantStack) {
    begin(1, {1});
    // Four units a round; the monk stays charmed for 2,500 of his own actions, the
    // enemies stand still all along, and he has no spell to cast on them: he only ever
    // ends his action where he stands.
    game.warriors[1].charmTurns = 2500;
    game.warriors[1].spells.clear();
    for (CharacterRecord& enemy : game.enemies)
        enemy.paralysisTurns = 1 << 30;
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 1 << 20);
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attributes, runCharmedBattle, nullptr), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    EXPECT_GE(game.roundNumber, 2500);
    EXPECT_EQ(game.gameMode, GameMode::Walk);
    EXPECT_EQ(game.warriors[1].charmTurns, 0);
}

TEST_F(BegunBattleTest, WithBattleBoxesOffTheTimerPlaysTheBlowThenEndsTheAction) {
    begin(1, {1});
    setBattleInfo(false);
    actionKey(Key::Space);
    fake.effects.clear();
    choiceKey(Key::Space); // the snake
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_EQ(fake.effects, std::vector<std::string>{"ejshout"});
    EXPECT_EQ(window().busyTimerPeriod, BusyPeriod::action);
    const bool hit = game.enemies[1].hp < 177;
    EXPECT_EQ(game.soundQueue[voiceSlot], hit ? "staff1" : "");
    EXPECT_EQ(game.soundQueue[outcomeSlot].empty(), hit);
    EXPECT_NE(game.battleLog.find("怪蛇"), std::string::npos);

    std::vector<int> periods;
    while (window().busyTimerPeriod != 0) {
        EXPECT_EQ(game.roundNumber, 1);
        events::busyTimer();
        periods.push_back(window().busyTimerPeriod);
    }
    EXPECT_EQ(periods.back(), 0);
    EXPECT_EQ(periods.size(), 2u);
    ASSERT_GE(fake.effects.size(), 2u);
    EXPECT_EQ(fake.effects[1], hit ? "staff1" : "dodge1");
    EXPECT_EQ(game.roundNumber, 2);
    EXPECT_EQ(game.gameMode, GameMode::Walk);
    EXPECT_EQ(fake.effects.back(), "ejhey");
}

TEST_F(BegunBattleTest, TheTimerPlaysTheSlotsInOrderOneATickWithTheInputLocked) {
    begin(1, {1});
    game.soundQueue[levelUpSlot] = "upgrade";
    game.soundQueue[voiceSlot] = "sword1";
    game.soundQueue[outcomeSlot] = "dodge1";
    game.soundQueue[outcomeSlot] = "dodge2"; // written twice: only the last plays
    setBusyTimer(BusyPeriod::areaSpell);
    std::vector<int> periods;
    while (window().busyTimerPeriod != 0) {
        events::busyTimer();
        if (window().busyTimerPeriod != 0) {
            EXPECT_FALSE(window().actionList.enabled);
        }
        periods.push_back(window().busyTimerPeriod);
    }
    EXPECT_EQ(std::vector<std::string>(fake.effects.begin(), fake.effects.begin() + 3),
              (std::vector<std::string>{"sword1", "dodge2", "upgrade"}));
    EXPECT_EQ(periods, (std::vector<int>{800, 800, 800, 0}));
    EXPECT_TRUE(window().usable(MenuItem::Music)); // settings are never locked
}

TEST_F(BegunBattleTest, WithSoundsOffEachQueuedSoundStillTakesATick) {
    begin(1, {1});
    window().menu(MenuItem::SoundEffects).checked = false;
    game.soundQueue[giantSlot] = "changegiant";
    setBusyTimer(BusyPeriod::action);
    events::busyTimer();
    EXPECT_EQ(window().busyTimerPeriod, 800);
    EXPECT_TRUE(game.soundQueue[giantSlot].empty());
    EXPECT_EQ(game.roundNumber, 1);
    events::busyTimer();
    EXPECT_EQ(window().busyTimerPeriod, 0);
    EXPECT_EQ(game.roundNumber, 2);
    EXPECT_TRUE(fake.effects.empty());
}

} // namespace
