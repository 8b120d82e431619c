// A computer-run unit's turn: random walks inside its range, every unit on the field
// rated from each walk's cell, and the best rating carried out.
#include "battle/battlefield.h"
#include "battle/tactics/spell_sheet.h"
#include "battle/tactics/tactics.h"
#include "battle/units/units.h"
#include "core/basics/random.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"

namespace {

// The best rating of a turn so far. A rating wins only when strictly higher, so among
// equal scores the first rated stays, and a score of 0 or less never wins.
struct BestChoice {
    std::int32_t score = 0;
    std::int32_t target = 0;
    std::int32_t action = TacticCode::moveOnly;
    std::int32_t x = 0, y = 0;    // the cell of the walk that produced the best score
    std::int32_t scoreAtCell = 0; // the best score when that cell was last set
    std::int32_t actionSlot = 0;  // the scorers' out-value, one for the whole turn
};

// Rates every slot of one field list, empty and fallen slots and the actor itself
// included (the scorers rate those 0, or the actor's own support spells).
template <class Rate>
void rateList(BestChoice& best, std::int32_t base, std::int32_t length, Rate rate) {
    for (std::int32_t i = 1; i <= length; ++i) {
        const std::int32_t s = rate(base + i, best.actionSlot);
        if (s > best.score) {
            best.score = s;
            best.target = base + i;
            best.action = best.actionSlot;
        }
    }
}

bool freeToStop(const MapCell& cell) {
    return cell.blocking == MapCellBlocking::open && cell.occupant == 0 &&
           cell.occupantSlots[1] == 0 && cell.occupantSlots[2] == 0 && cell.occupantSlots[3] == 0;
}

// One imagined walk from the unit's cell: steps of one cell along a random axis (or none)
// until the length is walked or a step is closed. Returns the cell to rate: where the
// walk ended when the unit may stop there, else the unit's own cell.
void walk(const CharacterRecord& unit, std::int32_t& x, std::int32_t& y) {
    x = unit.positionX;
    y = unit.positionY;
    const std::int32_t steps = random(unit.moveRange, 5 * unit.moveRange);
    for (std::int32_t k = 1; k <= steps; ++k) {
        const std::int32_t offset = random(0, 2) - 1;
        const std::int32_t axis = random(1, 2);
        const std::int32_t cx = axis == 1 ? x + offset : x;
        const std::int32_t cy = axis == 2 ? y + offset : y;
        if (!onMap(cx, cy)) break;
        // The range of the walk is the unit's own, without its ornament's bonus.
        if (cellDistance(cx, cy, unit.positionX, unit.positionY) > unit.moveRange) break;
        if (walkStepClosed(game.battlefield[cx][cy], unit, k == steps)) break;
        x = cx;
        y = cy;
    }
    if (!freeToStop(game.battlefield[x][y])) {
        x = unit.positionX;
        y = unit.positionY;
    }
}

} // namespace

void runComputerTurn(std::int32_t unitCode, std::int32_t side) {
    reseedRandom();
    const CharacterRecord& unit = *findUnit(unitCode);
    const std::int32_t reach = unit.moveRange + unit.ornament.moveRangeBonus + 2 * game.difficulty;
    const std::int32_t walks = reach > 0 ? reach * reach : 0;

    BestChoice best;
    best.x = unit.positionX;
    best.y = unit.positionY;
    const std::int32_t warriors = game.warriors.length();
    const std::int32_t enemies = game.enemies.length();
    // The allies are rated only while one of them stands.
    const std::int32_t allies = game.alliesAlive > 0 ? game.allies.length() : 0;
    const SpellSheet sheet(unit);
    for (std::int32_t n = 1; n <= walks; ++n) {
        std::int32_t x = 0, y = 0;
        walk(unit, x, y);
        auto hostile = [&](std::int32_t target, std::int32_t& action) {
            return rateHostile(x, y, unit, sheet, target, action);
        };
        auto friendly = [&](std::int32_t target, std::int32_t& action) {
            return rateFriendly(x, y, unit, sheet, target, action);
        };
        if (side == 1) {
            rateList(best, UnitCode::warrior, warriors, hostile);
            rateList(best, UnitCode::ally, allies, hostile);
            rateList(best, UnitCode::enemy, enemies, friendly);
        } else {
            rateList(best, UnitCode::enemy, enemies, hostile);
            rateList(best, UnitCode::ally, allies, friendly);
            rateList(best, UnitCode::warrior, warriors, friendly);
        }
        if (best.score > best.scoreAtCell) {
            best.x = x;
            best.y = y;
            best.scoreAtCell = best.score;
        }
    }
    executeComputerAction(unitCode, best.target, best.x, best.y, best.action);
}
