#include "support/battle_soak.h"

#include "battle/flow/battle_flow.h"
#include "battle/flow/battle_steps.h"
#include "battle/tactics/tactics.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/steps/step_queue.h"
#include "core/window/window_model.h"
#include "game/events/events.h"
#include "support/battle_fixture.h"
#include "support/field_checks/field_checks.h"
#include "support/play/play.h"
#include "support/test_seed.h"

namespace battle_soak {

using namespace battle_fixture;
using play::battleOver;

namespace {

// Before the battle: the party ten times as hardy, so the battle runs many rounds before
// it is decided, and, when the computer plays the warriors against their own side,
// charmed for good (from their first turn); battle boxes off, so every action returns to
// the test with the busy timer running.
void prepareTheParty(Warriors warriors) {
    play::toughenParty();
    if (warriors == Warriors::charmed)
        for (CharacterRecord& m : game.party)
            m.charmTurns = 1 << 30;
    window().menu(MenuItem::BattleInfo).checked = false;
}

SoakResult play(Warriors warriors, int tickLimit, std::int32_t roundLimit) {
    SoakResult result;
    std::int32_t turn = 0;
    for (int tick = 0; tick < tickLimit && !battleOver(); ++tick) {
        if (game.roundNumber * 1000 + game.turnIndex != turn) {
            turn = game.roundNumber * 1000 + game.turnIndex;
            ++result.actions;
        }
        const std::string broken = brokenInvariant();
        if (!broken.empty()) {
            result.broken = "round " + std::to_string(game.roundNumber) + ": " + broken;
            break;
        }
        if (window().busyTimerPeriod <= 0) {
            if (game.gameMode == GameMode::Walk && warriors == Warriors::forTheirSide) {
                // A warrior's turn: the computer plays it for the player's side.
                runHandler(stepOf<runComputerTurn>(UnitCode::warrior + game.actingWarrior, 0));
                continue;
            }
            // A friend's spell may cure a warrior's charm: the player's turn then, which
            // the player ends at once, and the warrior goes back to the computer.
            if (game.gameMode == GameMode::Walk) {
                game.warriors[game.actingWarrior].charmTurns = 1 << 30;
                menu(MenuItem::FinishAction);
                continue;
            }
            result.stalled = true;
            break;
        }
        if (game.roundNumber > roundLimit) break;
        events::busyTimer();
    }
    result.over = battleOver();
    result.rounds = game.roundNumber;
    return result;
}

} // namespace

SoakResult soakStoryBattle(std::int32_t stage, std::int32_t level, Warriors warriors, int tickLimit,
                           std::int32_t roundLimit) {
    fixChosenTestSeed();
    game.party.clear();
    play::joinSoakParty(stage, level);
    prepareTheParty(warriors);
    prepareStoryBattle(stage);
    play::deployByRows(chooseValue);
    return play(warriors, tickLimit, roundLimit);
}

SoakResult soakPractice(std::int32_t stage, std::int32_t level, Warriors warriors, int tickLimit,
                        std::int32_t roundLimit) {
    fixChosenTestSeed();
    game.party.clear();
    addMember(2, level);
    prepareTheParty(warriors);
    game.currentPlotIndex = 11; // the first town's hall
    preparePractice(stage, 1);
    return play(warriors, tickLimit, roundLimit);
}

} // namespace battle_soak
