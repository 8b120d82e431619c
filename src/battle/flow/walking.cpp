// Walking the acting warrior cell by cell, and settling it on the cell it walked to.
#include "battle/action_end.h"
#include "battle/battle_info.h"
#include "battle/battlefield.h"
#include "battle/flow/battle_flow.h"
#include "battle/flow/battle_steps.h"
#include "battle/units/units.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/input_lock.h"
#include "core/window/sound.h"
#include "core/window/window_model.h"

// The reach is the unit's own move range plus its ornament's bonus, so with range 4 and bonus 1
// every cell up to distance 5 passes; a code that is not a field unit gets reach 0, so only a
// distance of 0 passes.
bool isWithinMoveRange(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                       std::int32_t unitCode) {
    const CharacterRecord* unit = UnitCode::isFieldUnit(unitCode) ? findUnit(unitCode) : nullptr;
    const std::int32_t range = unit ? unit->moveRange + unit->ornament.moveRangeBonus : 0;
    return cellDistance(x1, y1, x2, y2) <= range;
}

void moveWarriorTo(std::int32_t x, std::int32_t y) {
    // Each refusal returns before the cursor moves, so a refused cell changes nothing but the
    // sound played.
    if (!onMap(x, y)) return playSound("hitwall");
    const CharacterRecord& warrior = game.warriors[game.actingWarrior];
    const MapCell& cell = game.battlefield[x][y];
    const bool airborne = floatsOrFlies(warrior);
    if (cellClosed(cell, airborne)) {
        if (carriesGate(cell)) return refuse("empty3", "此处目前不能通过！");
        return playSound("ban");
    }
    // A grounded warrior cannot walk onto a cell whose enemy slot holds a unit; that enemy's voice
    // answers instead.
    if (cell.occupant >= 1 && !airborne && holdsEnemy(cell) && cell.occupantSlots[2] >= 1)
        return playSound(game.enemies[cell.occupantSlots[2]].voice + "hey");
    // Distance is counted from where the warrior stood when its turn began, not from the cursor,
    // so walking back and forth never stretches the budget: from (3,3) with reach 2, only cells
    // within distance 2 of (3,3) are accepted.
    if (!isWithinMoveRange(x, y, warrior.turnStartX, warrior.turnStartY,
                           UnitCode::warrior + game.actingWarrior))
        return playSound("ban1");

    if (airborne || warrior.ornament.grantsFloat != 0)
        playSound(warrior.formStage != 0 ? "flystep" : "airstep");
    else
        playSound(warrior.formStage == 0 ? cell.soundKey + "step" : warrior.voice + "step");
    // Only the cursor moves here; the warrior's position and occupancy stay as they are until
    // commitMove.
    game.cursorX = x;
    game.cursorY = y;
    MapCell& entered = game.battlefield[x][y];
    // The mark only rises: a cell already at 4 from a settled warrior keeps 4. rateHostile adds
    // this mark to a move-only score.
    if (entered.trail < 3) entered.trail = 3;
    describeCell(x, y);
    window().actionList.clear();
    if (!window().checked(MenuItem::MoveInfoNone)) showMoveInfo(x, y);
}

bool commitMove() {
    MapCell& target = game.battlefield[game.cursorX][game.cursorY];
    // Slot 1 may hold the acting warrior itself, so it may stop on the cell it already stands on.
    const bool free =
        (target.occupantSlots[1] == 0 || target.occupantSlots[1] == game.actingWarrior) &&
        target.occupantSlots[2] == 0 && target.occupantSlots[3] == 0 &&
        target.blocking == MapCellBlocking::open;
    if (!free) {
        refuse("ban1", "这里不能停留。");
        return false;
    }
    CharacterRecord& warrior = game.warriors[game.actingWarrior];
    // The old cell is cleared before the new one is marked; when the warrior stops where it stood,
    // both names refer to one cell and the marks written after the clearing survive.
    MapCell& left = game.battlefield[warrior.occupiedX][warrior.occupiedY];
    left.occupant = 0;
    left.occupantSlots[1] = 0;
    warrior.positionX = warrior.occupiedX = game.cursorX;
    warrior.positionY = warrior.occupiedY = game.cursorY;
    MapCell& settled = game.battlefield[game.cursorX][game.cursorY];
    settled.occupant = warrior.number;
    settled.occupantSlots[1] = game.actingWarrior;
    settled.trail = 4;
    // From here the command acts: no walk-mode control may be used while its boxes are
    // up.
    lockInput();
    return true;
}

void onFinishActionMenu() {
    // The action ends only after a successful commit; a refusal leaves the walk open for another
    // cell.
    if (commitMove()) endAction();
}
