/*
 * Builds battle setups for tests by writing the game state directly and then driving the battle's
 * own handlers, choices and keys. An open field is written as a fresh stage record plus party
 * positions and is then begun; a story battle is deployed through the deployment choices. Every
 * start and every finished turn is followed by freezeEnemies, so only the warriors act.
 */
#include "support/field_fixture.h"

#include "battle/flow/battle_flow.h"
#include "battle/flow/battle_steps.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/steps/step_queue.h"
#include "data/maps/stage_map.h"

namespace field_fixture {

using namespace battle_fixture;

void layOpenField(std::int32_t width, std::int32_t height, const std::vector<Stand>& party,
                  std::int32_t enemyX, std::int32_t enemyY) {
    StageRecord& stage = game.stages[98];
    // The record is reset to a default one, so only the fields set below differ from it.
    stage = StageRecord{};
    stage.number = 98;
    stage.place = "空地";
    stage.title = "空地试炼";
    stage.victoryText = "打败所有敌人。";
    stage.mapWidth = width;
    stage.mapHeight = height;
    stage.enemyCharacters = {51};
    stage.enemyX = {enemyX};
    stage.enemyY = {enemyY};
    game.currentStage = 98;
    stagemap::fillStage(98, 1);
    game.party.clear();
    for (const Stand& s : party) {
        addMember(s.row, s.level);
        // addMember appends, so the member just added is the list's last one; its position is
        // noted on the party record.
        game.party[game.party.length()].positionX = s.x;
        game.party[game.party.length()].positionY = s.y;
    }
}

void beginOpenField() {
    runHandler(stepOf<beginBattle>());
    freezeEnemies();
}

void beginStoryBattle(std::int32_t stage,
                      const std::vector<std::pair<std::int32_t, std::int32_t>>& members) {
    for (const auto& [row, level] : members)
        addMember(row, level);
    prepareStoryBattle(stage);
    // Those who must fight first, each on the first free start cell; then the rest.
    for (std::int32_t i = 1; i <= game.party.length(); ++i) {
        if (game.party[i].mustDeploy == 0) continue;
        // Choosing the member moves the cursor to a start cell; PageDown steps on while that cell
        // is occupied, and Space places the member there.
        chooseValue(ChoiceCode::deployMember.value(i));
        while (game.battlefield[game.cursorX][game.cursorY].occupant != 0)
            actionKey(Key::PageDown);
        actionKey(Key::Space);
    }
    bool waiting = false;
    // A member still at positionX 0 has not been deployed.
    for (const CharacterRecord& member : game.party)
        waiting = waiting || member.positionX == 0;
    // Automatic deployment is asked for only when someone waits and start cells remain. For
    // example, with 5 start cells, 2 deployed and one member waiting, autoDeploy is chosen;
    // otherwise the battle starts.
    const bool room = game.deployedCount < game.stages[stage].slotX.length();
    chooseValue(waiting && room ? ChoiceCode::autoDeploy : ChoiceCode::startBattle);
    freezeEnemies();
}

void standActingWarriorAt(std::int32_t x, std::int32_t y) {
    CharacterRecord& w = game.warriors[game.actingWarrior];
    // The old cell loses both its occupant and its player-side mark (slot index 1), so
    // brokenInvariant finds no stale mark.
    MapCell& left = game.battlefield[w.positionX][w.positionY];
    left.occupant = 0;
    left.occupantSlots[1] = 0;
    // The turn start and the occupied cell move too, so a walk back or a settle starts from the
    // new cell; the cursor follows the warrior.
    w.positionX = w.turnStartX = w.occupiedX = game.cursorX = x;
    w.positionY = w.turnStartY = w.occupiedY = game.cursorY = y;
    MapCell& cell = game.battlefield[x][y];
    cell.occupant = w.number;
    cell.occupantSlots[1] = game.actingWarrior;
}

void finishTurnsUntilRound(std::int32_t round, ScriptedPlatform* forget) {
    // The loop also stops when the mode leaves Walk (the battle is over or a box is waiting) or
    // when the window is asked to close.
    while (game.roundNumber < round && game.gameMode == GameMode::Walk &&
           !window().closeRequested) {
        // Cleared before each action, so after the loop the platform holds only what the last
        // action and any round start produced.
        if (forget) {
            forget->boxes.clear();
            forget->effects.clear();
            forget->musicPlays.clear();
            forget->clearTranscript();
        }
        menu(MenuItem::FinishAction);
        freezeEnemies();
    }
}

} // namespace field_fixture
