// Whole battles of the first stages with the computer playing its side: two played by
// the player's keys against the enemies (kept as transcripts), and a soak of stages 1-4
// with every warrior charmed, so the computer plays both sides, checked after every
// action. Until the spell routines land, every spell is taken from the field (a cast
// would end nothing yet); the same battles with spells wait for them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "battle/flow/battle_flow.h"
#include "battle/flow/battle_steps.h"
#include "shell/base/codes.h"
#include "shell/base/game_state.h"
#include "shell/base/sound.h"
#include "shell/window/events.h"
#include "support/battle_fixture.h"
#include "support/transcript_file.h"

namespace {

using namespace battle_fixture;

class WholeBattleTest : public BattleTest {
  protected:
    // A story battle begun by keys, the members of `rows` on the start cells in order.
    void begin(std::int32_t stage, const std::vector<std::int32_t>& rows, std::int32_t level) {
        for (std::int32_t row : rows)
            addMember(row, level);
        prepareStoryBattle(stage);
        for (std::int32_t i = 1; i <= static_cast<std::int32_t>(rows.size()); ++i) {
            chooseValue(ChoiceCode::deployMember + i);
            for (std::int32_t j = 1; j < i; ++j)
                actionKey(Key::PageDown);
            actionKey(Key::Space);
        }
        chooseValue(ChoiceCode::startBattle);
    }
    // Nobody learns a spell: every unit made from here on, warriors and enemies alike,
    // fights with its weapon only.
    static void withoutSpells() {
        for (CharacterRecord& row : game.catalogue) {
            row.innateSpells.clear();
            row.element.spells.clear();
        }
        for (ElementRecord& element : game.elements)
            element.spells.clear();
    }
    static bool battleOver() {
        return window().closeRequested || game.gameMode == GameMode::Story ||
               game.gameMode == GameMode::Town;
    }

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

    // What must hold between any two events of a battle.
    static std::string brokenInvariant() {
        std::ostringstream broken;
        if (game.battleTalismans < 0) broken << "talismans " << game.battleTalismans << "; ";
        const struct {
            const List<CharacterRecord>& units;
            std::int32_t side, alive;
        } lists[] = {{game.warriors, Side::player, game.warriorsAlive},
                     {game.enemies, Side::enemy, game.enemiesAlive},
                     {game.allies, Side::ally, game.alliesAlive}};
        for (const auto& list : lists) {
            std::int32_t standing = 0;
            for (std::int32_t i = 1; i <= list.units.length(); ++i) {
                const CharacterRecord& u = list.units[i];
                if (u.hp < 1) continue;
                ++standing;
                if (u.hp > u.hpMax) broken << u.name << " hp " << u.hp << "/" << u.hpMax << "; ";
                if (u.mp < 0) broken << u.name << " mp " << u.mp << "; ";
                if (!onMap(u.positionX, u.positionY)) {
                    broken << u.name << " off the map; ";
                    continue;
                }
                const MapCell& cell = game.battlefield[u.positionX][u.positionY];
                if (cell.occupant != u.number || cell.occupantSlots[list.side] != i)
                    broken << u.name << " not marked on its cell; ";
            }
            if (standing != list.alive)
                broken << "side " << list.side << ": " << standing << " standing, counted "
                       << list.alive << "; ";
        }
        // Every mark names a unit standing on that very cell.
        const StageRecord& stage = battleStage();
        for (std::int32_t x = 1; x <= stage.mapWidth; ++x)
            for (std::int32_t y = 1; y <= stage.mapHeight; ++y)
                for (const auto& list : lists) {
                    const std::int32_t slot = game.battlefield[x][y].occupantSlots[list.side];
                    if (slot == 0) continue;
                    if (slot > list.units.length() || list.units[slot].hp < 1 ||
                        list.units[slot].positionX != x || list.units[slot].positionY != y)
                        broken << "a stale mark at " << x << "," << y << "; ";
                }
        return broken.str();
    }

    // Every warrior charmed for good, the battle boxes off: each action returns to the
    // window with the busy timer running, and the field is checked at every tick.
    void soak(std::int32_t stage, const std::vector<std::int32_t>& rows, bool spells) {
        if (!spells) withoutSpells();
        begin(stage, rows, 10);
        // Charmed for good, and ten times as hardy (ten times the HP, no heavier least
        // blow): the warriors fight one another and the enemies for many rounds before
        // the battle is decided.
        for (CharacterRecord& w : game.warriors) {
            w.charmTurns = 1 << 30;
            w.hpMax *= 10;
            w.hp = w.hpMax;
            w.toughness = (w.toughness + 15) * 10 - 15;
        }
        window().menu(MenuItem::BattleInfo).checked = false;
        ASSERT_EQ(game.gameMode, GameMode::Walk);
        menu(MenuItem::FinishAction); // the one turn the player had
        int actions = 0, turn = 0;
        for (int tick = 0; tick < 200000 && !battleOver(); ++tick) {
            if (game.roundNumber * 1000 + game.turnIndex != turn) {
                turn = game.roundNumber * 1000 + game.turnIndex;
                ++actions;
            }
            const std::string broken = brokenInvariant();
            ASSERT_EQ(broken, "") << "stage " << stage << ", round " << game.roundNumber;
            ASSERT_GT(window().busyTimerPeriod, 0)
                << "stage " << stage << ": the battle stands still in round " << game.roundNumber;
            events::busyTimer();
        }
        EXPECT_TRUE(battleOver()) << "stage " << stage;
        EXPECT_GT(actions, 3) << "stage " << stage;
    }
};

TEST_F(WholeBattleTest, StageOneAgainstTheComputerToItsEnd) {
    withoutSpells();
    begin(1, {1}, 1);
    fake.clearTranscript();
    playByKeys();
    expectTranscript(fake.transcriptSoFar(), "stage_one_against_the_computer.txt");
}

TEST_F(WholeBattleTest, StageFourAgainstTheComputerToItsEnd) {
    withoutSpells();
    begin(4, {1, 2, 5}, 8);
    fake.clearTranscript();
    playByKeys();
    expectTranscript(fake.transcriptSoFar(), "stage_four_against_the_computer.txt");
}

struct SoakedBattle {
    std::int32_t stage;
    std::vector<std::int32_t> rows;
};
void PrintTo(const SoakedBattle& battle, std::ostream* out) { *out << "stage " << battle.stage; }
class SoakTest : public WholeBattleTest, public ::testing::WithParamInterface<SoakedBattle> {
  protected:
    void soakWith(bool spells) {
        const SoakedBattle& b = GetParam();
        soak(b.stage, b.rows, spells);
    }
};

TEST_P(SoakTest, TheComputerPlaysBothSidesToTheEnd) {
    soakWith(false);
}

TEST_P(SoakTest, TheComputerPlaysBothSidesToTheEndWithSpells) {
    // With spells: every unit may cast.
    soakWith(true);
}

INSTANTIATE_TEST_SUITE_P(StagesOneToFour, SoakTest,
                         ::testing::Values(SoakedBattle{1, {1}}, SoakedBattle{2, {1, 2}},
                                           SoakedBattle{3, {1, 2}}, SoakedBattle{4, {1, 2, 5}}),
                         [](const auto& info) {
                             return "Stage" + std::to_string(info.param.stage);
                         });

} // namespace
