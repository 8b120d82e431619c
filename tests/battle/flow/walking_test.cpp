// Walking on the tests' tiny stage: every way a cell closes and the sound that tells
// it, the range from the turn's first cell, settling, and refusals that change nothing.
#include <gtest/gtest.h>

#include "battle/flow/battle_steps.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "support/battle_fixture.h"

namespace {

using namespace battle_fixture;

class WalkingTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        beginTinyBattle();
        fake.effects.clear();
        fake.boxes.clear();
    }
    // Steps from (2,2) to the cell north of (x, 2): the cursor goes along row 2 first.
    std::string stepNorthAt(std::int32_t x) {
        game.cursorX = x;
        game.cursorY = 2;
        fake.effects.clear();
        actionKey(Key::Up);
        return fake.effects.empty() ? "" : fake.effects.back();
    }
    bool cursorAt(std::int32_t x, std::int32_t y) { return game.cursorX == x && game.cursorY == y; }
};

TEST_F(WalkingTest, EachClosedCellSaysWhetherItMayOpen) {
    ASSERT_EQ(game.gameMode, GameMode::Walk);
    struct Case {
        const char* what;
        std::int32_t x;
        void (*open)();
    } cases[] = {
        {"the gate of location 1", 2, [] { game.stages[99].locationDone[1] = 1; }},
        {"the key-item door", 3, [] { game.items[84].count = 1; }},
        {"the door after two events", 4, [] { game.eventCursor = 3; }},
        {"the passage of even rounds", 1, [] { game.roundNumber = 2; }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stepNorthAt(c.x), "empty3") << c.what;
        EXPECT_EQ(fake.boxes.back().text, "此处目前不能通过！");
        EXPECT_TRUE(cursorAt(c.x, 2)) << c.what;
        c.open();
        EXPECT_EQ(stepNorthAt(c.x), "pdstep") << c.what;
        EXPECT_TRUE(cursorAt(c.x, 3)) << c.what;
    }
    // Still closed when the event cursor names the cell's own count.
    game.eventCursor = 2;
    EXPECT_EQ(stepNorthAt(4), "empty3");
}

TEST_F(WalkingTest, WallsTreesAndRange) {
    game.cursorX = 1;
    game.cursorY = 2;
    actionKey(Key::Down);
    EXPECT_EQ(fake.effects.back(), "ban"); // the wall: no box
    EXPECT_TRUE(fake.boxes.empty());

    // The tree may be crossed on foot in rounds 1 and 2, never stopped on.
    game.cursorX = 3;
    game.cursorY = 2;
    actionKey(Key::Down);
    EXPECT_EQ(fake.effects.back(), "smstep");
    EXPECT_TRUE(cursorAt(3, 1));
    menu(MenuItem::FinishAction);
    EXPECT_EQ(fake.effects.back(), "ban1");
    EXPECT_EQ(fake.boxes.back().text, "这里不能停留。");
    EXPECT_EQ(game.gameMode, GameMode::Walk);
    game.roundNumber = 3;
    game.cursorX = 3;
    game.cursorY = 2;
    actionKey(Key::Down);
    EXPECT_EQ(fake.effects.back(), "ban");
    game.warriors[1].floatTurns = 2; // floating, it crosses in any round
    actionKey(Key::Down);
    EXPECT_EQ(fake.effects.back(), "airstep");

    // Range 3 from (2,2): (5,2) is in reach, (6,2) is not, however the walk went.
    game.warriors[1].floatTurns = 0;
    game.cursorX = 5;
    game.cursorY = 2;
    actionKey(Key::Right);
    EXPECT_EQ(fake.effects.back(), "ban1");
    EXPECT_TRUE(cursorAt(5, 2));
}

TEST_F(WalkingTest, ARefusedStepOrCommandChangesNothing) {
    game.cursorX = 1;
    game.cursorY = 2;
    const GameState before = game;
    const WindowModel shown = window();
    actionKey(Key::Down);  // the wall
    actionKey(Key::Left);  // off the map
    actionKey(Key::Space); // nobody in reach
    EXPECT_EQ(fake.effects, (std::vector<std::string>{"ban", "hitwall", "empty1"}));
    EXPECT_TRUE(game == before);
    EXPECT_EQ(window().actionList, shown.actionList);
    EXPECT_EQ(window().text, shown.text);
}

// A player without sound files hears these as built-in cues; "游戏音效(&S)" silences them
// with every effect, and the walk goes on the same.
TEST_F(WalkingTest, StepsAndRefusalsCarryTheirCuesAndTheEffectsSettingSilencesThem) {
    const auto walk = [this] {
        game.cursorX = 1;
        game.cursorY = 2;
        fake.effects.clear();
        actionKey(Key::Down);  // the wall
        actionKey(Key::Left);  // off the map
        actionKey(Key::Space); // nobody in reach
        actionKey(Key::Right); // plain ground
        EXPECT_TRUE(cursorAt(2, 2));
    };
    walk();
    std::vector<CueKind> heard;
    for (const std::string& key : fake.effects)
        heard.push_back(fake.cues[key].kind);
    EXPECT_EQ(heard, (std::vector<CueKind>{CueKind::Wall, CueKind::Wall, CueKind::Refusal,
                                           CueKind::WarriorStep}));
    win().menu(MenuItem::SoundEffects).checked = false;
    walk();
    EXPECT_TRUE(fake.effects.empty());
}

TEST_F(WalkingTest, SettlingMovesTheMarksAndLeavesAFootprint) {
    actionKey(Key::Right);
    actionKey(Key::Right);
    menu(MenuItem::FinishAction);
    const CharacterRecord& monk = game.warriors[1];
    EXPECT_EQ(monk.positionX, 4);
    EXPECT_EQ(game.battlefield[2][2].occupant, 0);
    EXPECT_EQ(game.battlefield[2][2].occupantSlots[1], 0);
    EXPECT_EQ(game.battlefield[4][2].occupant, 1);
    EXPECT_EQ(game.battlefield[4][2].occupantSlots[1], 1);
    // Settled with 4, faded by the new round to 3; the cell walked over kept 3, now 2.
    EXPECT_EQ(game.battlefield[4][2].trail, 3);
    EXPECT_EQ(game.battlefield[3][2].trail, 2);
}

} // namespace
