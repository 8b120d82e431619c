/*
 * Test helpers that play the player's side through the game's event handlers. They start the state
 * over, build a party from catalogue rows, strip spells, and pick choice-list and action-list rows
 * by simulated key presses. Every helper reads and changes the shared game and window state, so a
 * test calls freshProgram or newGame before it builds a party or deploys.
 */
#include "support/play/play.h"

#include <algorithm>
#include <vector>

#include "battle/battlefield.h"
#include "battle/flow/battle_steps.h"
#include "battle/units/units.h"
#include "core/state/game_state.h"
#include "core/steps/step_queue.h"
#include "core/window/window_model.h"
#include "data/data_tables.h"
#include "game/events/connect_game.h"
#include "game/events/events.h"

namespace play {

void newGame(std::int32_t difficulty) {
    buildDataTables();
    game.route = Route::holyMonk;
    game.difficulty = difficulty;
    // Only the party is emptied here and the rest of the state stays as it stands, so freshProgram
    // is the call for a blank start.
    game.party.clear();
}

void freshProgram(std::int32_t difficulty) {
    // The state is allocated before events are connected and the window model is reset. newGame
    // runs last so that it fills the new state.
    allocateGameState();
    connectGame();
    resetWindowModel();
    clearHandOffs();
    newGame(difficulty);
}

CharacterRecord& addMember(std::int32_t row, std::int32_t level) {
    game.loadingGame = 1; // no joining box
    createUnit(row, game.party.length() + 1, level, UnitKind::partyMember);
    game.loadingGame = 0;
    // The party counts from 1, so the member created at slot length()+1 is now party[length()].
    // With two members before the call, slot 3 is made and returned.
    return game.party[game.party.length()];
}

void joinSoakParty(std::int32_t stage, std::int32_t level) {
    // Example: slot characters {0, 3, 7, 7} give rows 1 to 5 and then 7. A zero and a row already
    // listed are skipped.
    std::vector<std::int32_t> rows = {1, 2, 3, 4, 5};
    for (const std::int32_t c : game.stages[stage].slotCharacters)
        if (c > 0 && std::find(rows.begin(), rows.end(), c) == rows.end()) rows.push_back(c);
    for (const std::int32_t row : rows)
        addMember(row, level);
}

void toughenParty() {
    for (CharacterRecord& m : game.party) {
        m.hpMax *= 10;
        m.hp = m.hpMax;
        // The value toughness+15 grows tenfold: 5 becomes (5+15)*10-15 = 185.
        m.toughness = (m.toughness + 15) * 10 - 15;
    }
}

void withoutSpells() {
    // The catalogue rows' innate spells, their own element spells and the element table's spells
    // are all cleared.
    for (CharacterRecord& row : game.catalogue) {
        row.innateSpells.clear();
        row.element.spells.clear();
    }
    for (ElementRecord& element : game.elements)
        element.spells.clear();
}

int rowOf(std::int32_t value) {
    const auto& rows = window().choiceList.rows;
    // A linear scan in which the first matching row wins.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].value == value) return static_cast<int>(i);
    return -1;
}

bool tryChooseValue(std::int32_t value) {
    const int row = rowOf(value);
    if (row < 0) return false;
    events::choiceListSelect(row);
    // The row is selected first, so Space acts on it.
    events::choiceListKey(Key::Space, Modifier::none);
    return true;
}

void deployByRows(bool (*choose)(std::int32_t value)) {
    const StageRecord& stage = battleStage();
    for (std::int32_t i = 1; i <= game.party.length(); ++i) {
        const CharacterRecord& member = game.party[i];
        if (member.mustDeploy == 0 || member.positionX != 0) continue;
        // The member's row is chosen, then PageDown moves the cursor on while the cell under it is
        // occupied, at most once per start cell. Space then places the member wherever the cursor
        // stopped. The result of choose is not checked here.
        choose(ChoiceCode::deployMember.value(i));
        // On to the first free start cell.
        for (std::int32_t tries = 0; tries < stage.slotX.length() &&
                                     game.battlefield[game.cursorX][game.cursorY].occupant != 0;
             ++tries)
            events::actionListKey(Key::PageDown, Modifier::none);
        events::actionListKey(Key::Space, Modifier::none);
    }
    // Example: with four start cells and three members placed, the rest are deployed
    // automatically; with four placed, the battle starts.
    choose(game.deployedCount < stage.slotX.length() ? ChoiceCode::autoDeploy
                                                     : ChoiceCode::startBattle);
}

bool battleOver() {
    // Any one of the three conditions is enough.
    return window().closeRequested || game.gameMode == GameMode::Story ||
           game.gameMode == GameMode::Town;
}

} // namespace play
