// The battlefield acting on its own at a round start: timed passages announce that
// they can be crossed, and traps pull, blow and strike the warriors near them.
#include <string>
#include <utility>

#include "battle/battlefield.h"
#include "battle/flow/battle_steps.h"
#include "battle/units/units.h"
#include "core/basics/random.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/input_lock.h"
#include "core/window/platform.h"
#include "core/window/sound.h"

namespace {

void raise(std::int32_t& counter, std::int32_t to) {
    if (counter < to) counter = to;
}

void lose(std::int32_t& points, std::int32_t amount) {
    points -= amount;
    if (points < 0) points = 0;
}

// Takes warrior `index` off its cell and stands it on (x, y), bound there by the trap.
// Its turn's first cell is set again when its next turn begins.
void carryWarrior(std::int32_t index, std::int32_t x, std::int32_t y, const TrapRecord& trap) {
    CharacterRecord& warrior = game.warriors[index];
    MapCell& left = game.battlefield[warrior.positionX][warrior.positionY];
    left.occupant = 0;
    left.occupantSlots[1] = 0;
    warrior.positionX = x;
    warrior.positionY = y;
    raise(warrior.paralysisTurns, trap.paralysisTurns);
    MapCell& landed = game.battlefield[x][y];
    landed.occupant = warrior.number;
    landed.occupantSlots[1] = index;
    landed.trail = 3;
}

// The farthest cell a blow may land on along its direction, counted from the trap's
// cell; {0, 0} when none is on the map, empty and open.
std::pair<std::int32_t, std::int32_t> blowLanding(const TrapRecord& trap, std::int32_t x,
                                                  std::int32_t y) {
    for (std::int32_t d = trap.blowDistanceMax; d >= trap.pullRadius; --d) {
        std::int32_t cx = x, cy = y;
        switch (trap.blowDirection) {
        case 1:
            cx = x + d;
            break;
        case 2:
            cx = x - d;
            break;
        case 3:
            cy = y - d;
            break;
        case 4:
            cy = y + d;
            break;
        default:
            return {0, 0};
        }
        if (!onMap(cx, cy)) continue;
        const MapCell& cell = game.battlefield[cx][cy];
        if (cell.occupant == 0 && cell.blocking == MapCellBlocking::open) return {cx, cy};
    }
    return {0, 0};
}

// One effect drawn from the trap's list, of strength p.
void applyRandomEffect(CharacterRecord& warrior, const TrapRecord& trap) {
    const std::int32_t kind = trap.randomEffects[random(1, trap.randomEffects.length())];
    const std::int32_t p = trap.randomEffectPower;
    switch (kind) {
    case 1:
        lose(warrior.hp, 100 * p);
        break;
    case 2:
        lose(warrior.mp, 100 * p);
        break;
    case 3:
        if (warrior.poisonStrength < 25 * p) {
            warrior.poisonStrength = 25 * p;
            warrior.poisonTurns = 3 * p;
        }
        break;
    case 4:
        raise(warrior.sealTurns, 5 * p / 2);
        break;
    case 5:
        if (trap.pull == 0 && trap.blow == 0) raise(warrior.paralysisTurns, 3 * p / 2);
        break;
    case 6:
        raise(warrior.charmTurns, p);
        break;
    default:
        break;
    }
}

void applyFixedEffects(CharacterRecord& warrior, const TrapRecord& trap) {
    if (trap.hpDamage > 0) lose(warrior.hp, trap.hpDamage);
    if (trap.mpDamage > 0) lose(warrior.mp, trap.mpDamage);
    if (warrior.poisonStrength < trap.poisonStrength) {
        warrior.poisonStrength = trap.poisonStrength;
        warrior.poisonTurns = trap.poisonTurns;
    }
    raise(warrior.sealTurns, trap.sealTurns);
    raise(warrior.charmTurns, trap.charmTurns);
    if (trap.pull == 0 && trap.blow == 0) raise(warrior.paralysisTurns, trap.paralysisTurns);
}

} // namespace

void runRoundCellEvents() {
    // The round start's boxes belong to no one's turn: the first turn opens the controls
    // again.
    lockInput();
    reseedRandom();
    const StageRecord& stage = battleStage();
    for (std::int32_t x = 1; x <= stage.mapWidth; ++x)
        for (std::int32_t y = 1; y <= stage.mapHeight; ++y) {
            const MapCell& cell = game.battlefield[x][y];
            if (cell.passagePeriod > 0 && game.roundNumber % cell.passagePeriod == 0) {
                playSound("passage");
                showMessage("现在可以通过" + cell.name + "了!");
            }
            if (cell.trap > 0) triggerTrap(cell.trap, x, y);
        }
}

void triggerTrap(std::int32_t t, std::int32_t x, std::int32_t y) {
    reseedRandom();
    const TrapRecord& trap = game.traps[t];
    for (std::int32_t i = 1; i <= game.warriors.length(); ++i) {
        CharacterRecord& warrior = game.warriors[i];
        if (warrior.hp <= 0) continue;
        const MapCell& trapCell = game.battlefield[x][y];

        // The draw comes first, whatever else keeps the warrior out of reach.
        const bool moveHits = trapRollSucceeds(trap);
        const bool moves =
            moveHits && (trap.period == 0 || game.roundNumber % trap.period == 0) &&
            (trap.pull != 0 || trap.blow != 0) && trapCell.occupant == 0 &&
            cellDistance(warrior.positionX, warrior.positionY, x, y) <= trap.pullRadius &&
            trapReachesZone(trap, trapCell.zone,
                            game.battlefield[warrior.positionX][warrior.positionY].zone);
        if (moves && trap.pull == 1) {
            carryWarrior(i, x, y, trap);
            playSound("suck");
            showMessage("一道金光闪过，" + trap.name + "已将" + warrior.name + "收入了其中！");
        }
        if (moves && trap.blow == 1) {
            const auto [lx, ly] = blowLanding(trap, x, y);
            if (lx != 0) {
                carryWarrior(i, lx, ly, trap);
                playSound("blow");
                showMessage("一阵狂风过处，" + trap.name + "已将" + warrior.name +
                            "卷到空中！\r\n待得落地，" + warrior.name + "已身在远处的" +
                            game.battlefield[lx][ly].name + "了！");
            }
        }

        // A pull trap holds whoever stands in it: its effect needs no luck.
        const bool strikes =
            (trapRollSucceeds(trap) || trap.pull != 0) &&
            cellDistance(warrior.positionX, warrior.positionY, x, y) <= trap.radius;
        if (strikes) {
            if (!trap.randomEffects.empty() && trap.randomEffects[1] >= 1)
                applyRandomEffect(warrior, trap);
            applyFixedEffects(warrior, trap);
            playSound(trap.sound.empty() ? "trap" : trap.sound, CueKind::Trap);
            const std::string struck = trap.name + "的魔力影响到了" + warrior.name + "！";
            showMessage(trap.message + "\r\n" + struck);
            appendBattleLog(struck);
        }
        if (!warrior.name.empty() && warrior.hp <= 0) checkDefeat(0, UnitCode::warrior + i, 0);
    }
}
