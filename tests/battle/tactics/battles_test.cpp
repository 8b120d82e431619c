// Whole battles with the computer playing its side: two played by the player's keys
// against the enemies (kept as transcripts), and soaks with every warrior charmed, so the
// computer plays both sides, checked after every action, with and without spells.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "battle/flow/battle_flow.h"
#include "battle/flow/battle_steps.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/sound.h"
#include "game/events/events.h"
#include "support/battle_fixture.h"
#include "support/battle_soak.h"
#include "support/play/play.h"
#include "support/transcript_file.h"

namespace {

using namespace battle_fixture;
using play::battleOver;
using play::withoutSpells;

class WholeBattleTest : public BattleTest {
  protected:
    // In the acting warrior's turn: the nearest enemy still standing is struck, or
    // walked towards.
    void strikeNearest() {
        const CharacterRecord& w = game.warriors[game.actingWarrior];
        std::int32_t nearest = 0, best = 1 << 30;
        for (std::int32_t i = 1; i <= game.enemies.length(); ++i) {
            const CharacterRecord& e = game.enemies[i];
            if (e.hp <= 0) continue;
            const std::int32_t d =
                std::abs(e.positionX - w.positionX) + std::abs(e.positionY - w.positionY);
            if (d < best) best = d, nearest = i;
        }
        if (nearest == 0)
            menu(MenuItem::FinishAction);
        else
            strikeEnemy(nearest);
    }

    // The player strikes with every warrior in turn until the battle ends.
    void playByKeys() {
        for (int turn = 0; turn < 3000 && !battleOver(); ++turn) {
            ASSERT_EQ(game.gameMode, GameMode::Walk) << "turn " << turn;
            strikeNearest();
        }
        ASSERT_TRUE(battleOver());
    }

    // Every warrior charmed for good, the battle boxes off: the computer plays both sides,
    // and the field is checked at every tick of the busy timer.
    static void soak(std::int32_t stage, bool spells) {
        if (!spells) withoutSpells();
        const battle_soak::SoakResult r = battle_soak::soakStoryBattle(stage, 10);
        EXPECT_EQ(r.broken, "") << "stage " << stage;
        EXPECT_FALSE(r.stalled) << "stage " << stage << ": the battle stands still in round "
                                << r.rounds;
        EXPECT_TRUE(r.over) << "stage " << stage;
        EXPECT_GT(r.actions, 3) << "stage " << stage;
    }
};

TEST_F(WholeBattleTest, StageOneAgainstTheComputerToItsEnd) {
    withoutSpells();
    beginStoryBattleInOrder(1, {1}, 1);
    fake.clearTranscript();
    playByKeys();
    expectTranscript(fake.transcriptSoFar(), "stage_one_against_the_computer.txt");
}

TEST_F(WholeBattleTest, StageFourAgainstTheComputerToItsEnd) {
    withoutSpells();
    beginStoryBattleInOrder(4, {1, 2, 5}, 8);
    fake.clearTranscript();
    playByKeys();
    expectTranscript(fake.transcriptSoFar(), "stage_four_against_the_computer.txt");
}

class SoakTest : public WholeBattleTest, public ::testing::WithParamInterface<std::int32_t> {
  protected:
    void soakWith(bool spells) { soak(GetParam(), spells); }
};

TEST_P(SoakTest, TheComputerPlaysBothSidesToTheEnd) {
    soakWith(false);
}

TEST_P(SoakTest, TheComputerPlaysBothSidesToTheEndWithSpells) {
    // With spells: every unit may cast.
    soakWith(true);
}

// Stages 1-4, and one stage of each later stretch of maps: the water-curtain caves of
// 9, the women's kingdom of 17, 28's rooms, 36's mountain, 44's palace and 48's board.
INSTANTIATE_TEST_SUITE_P(Stages, SoakTest, ::testing::Values(1, 2, 3, 4, 9, 17, 28, 36, 44, 48),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

TEST_F(WholeBattleTest, APracticeOnATrainingFieldPlayedByTheComputer) {
    for (const std::int32_t stage : {51, 63, 75}) {
        const battle_soak::SoakResult r = battle_soak::soakPractice(stage, 10);
        EXPECT_EQ(r.broken, "") << "stage " << stage;
        EXPECT_FALSE(r.stalled) << "stage " << stage;
        EXPECT_TRUE(r.over) << "stage " << stage;
    }
}

} // namespace
