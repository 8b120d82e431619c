/*
 * Answers questions about the current battle from the global game state: the stage picked by
 * currentStage, the acting warrior, map bounds, and whether a cell is closed to a step.
 */
#include "battle/battlefield.h"

#include "core/state/game_state.h"

const StageRecord& battleStage() {
    return game.stages[game.currentStage];
}

CharacterRecord& actingWarrior() {
    return game.warriors[game.actingWarrior];
}

bool onMap(std::int32_t x, std::int32_t y) {
    const StageRecord& stage = battleStage();
    // Coordinates are 1-based: on a 10 by 8 map, (10, 8) lies on it, while (0, 1) and (11, 1) do
    // not.
    return x >= 1 && y >= 1 && x <= stage.mapWidth && y <= stage.mapHeight;
}

bool floatsOrFlies(const CharacterRecord& unit) {
    return unit.floatTurns > 0 || (unit.formStage != 0 && unit.formFlies != 0);
}

bool cellClosed(const MapCell& cell, bool floatsOrFlies) {
    if (cell.blocking == MapCellBlocking::cannotCross) return true;
    // The cell stays closed until the event cursor passes openAfterEvents: with openAfterEvents 3,
    // it opens only once eventCursor reaches 4.
    if (cell.openAfterEvents >= game.eventCursor) return true;
    if (!passageOpen(cell, game.roundNumber)) return true;
    if (cell.gateLocation >= 1) {
        // A gate names a location of the stage; one beyond the list (only a damaged
        // saved game could hold it) never opens.
        const List<std::int32_t>& done = battleStage().locationDone;
        if (cell.gateLocation > done.length() || done[cell.gateLocation] == 0) return true;
    }
    // A key item opens the cell only while the party holds at least keyItemCount of it.
    if (cell.keyItem >= 1 && game.items[cell.keyItem].count < cell.keyItemCount) return true;
    // A walker may cross a cannot-stop cell only in rounds below enterableBeforeRound: with it at
    // 5, rounds 1 to 4 pass.
    return cell.blocking == MapCellBlocking::cannotStop && !floatsOrFlies &&
           game.roundNumber >= cell.enterableBeforeRound;
}

bool walkStepClosed(const MapCell& cell, const CharacterRecord& unit, bool lastStep) {
    const bool carried = floatsOrFlies(unit) && !lastStep;
    if (cellClosed(cell, carried)) return true;
    // A zero in the occupant's slot for this unit's side means the occupant belongs to another
    // list.
    const bool othersUnit = cell.occupant > 0 && cell.occupantSlots[unit.side] == 0;
    return othersUnit && !carried && game.roundNumber >= cell.enterableBeforeRound;
}
