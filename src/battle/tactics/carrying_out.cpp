// Carrying out the computer's choice: the unit jumps to its chosen cell and acts
// through the weapon blow or a spell routine, or only moves and ends its action.
#include <string>

#include "battle/action_end.h"
#include "battle/battle_info.h"
#include "battle/combat/combat.h"
#include "battle/tactics/tactics.h"
#include "battle/units/units.h"
#include "core/basics/random.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/input_lock.h"
#include "core/window/platform.h"
#include "core/window/sound.h"

namespace {

// 1 when the unit fights for the player's side (its area attacks strike the enemies, its
// area support helps the warriors and allies), 0 when it fights for the enemies. A charm
// turns a unit against its own side.
std::int32_t fightingSide(const CharacterRecord& unit) {
    const bool forEnemies = unit.side == Side::enemy ? unit.charmTurns == 0 : unit.charmTurns > 0;
    return forEnemies ? 0 : 1;
}

// The unit's action ends where it stands, or where it went: its closing line, the sound
// of its going, and the end of the action, at once or after the busy timer's ticks.
void moveOnly(const CharacterRecord& unit, const MapCell& left) {
    const std::string line = unit.name + "行动完毕。";
    appendBattleLog(line);
    const bool inForm = unit.formStage > 0;
    // A form's step and a floating move are a computer unit's going too, whatever the key.
    if (battleInfoOn()) {
        if (inForm)
            playSound(unit.formVoice + "step", CueKind::ComputerStep);
        else if (unit.floatTurns != 0)
            playSound("airstep", CueKind::ComputerStep);
        else
            playSound(left.soundKey + "run");
        showMessage(line);
        endAction();
        return;
    }
    // Off, floating sounds like running: the timer's tick plays the unit's call next,
    // and the tick after it ends the action.
    if (inForm)
        playSound(unit.formVoice + "step", CueKind::ComputerStep);
    else
        playSound(left.soundKey + "run");
    game.soundQueue[voiceSlot] = unit.voice + "hey";
    setBusyTimer(BusyPeriod::moveOnly);
}

} // namespace

void executeComputerAction(std::int32_t actor, std::int32_t target, std::int32_t x, std::int32_t y,
                           std::int32_t action) {
    CharacterRecord& unit = *findUnit(actor);
    MapCell& left = game.battlefield[unit.positionX][unit.positionY];
    unit.positionX = x;
    unit.positionY = y;
    // The cell left is cleared first, so a unit that stays keeps its marks.
    left.occupant = 0;
    left.occupantSlots[unit.side] = 0;
    MapCell& entered = game.battlefield[x][y];
    entered.occupant = unit.number;
    entered.occupantSlots[unit.side] = unit.fieldSlot;

    if (action == TacticCode::physicalAttack) {
        const WeaponClassRecord& weaponClass = unit.weapon.weaponClass;
        // The special blow needs the level first; only then is it drawn for.
        const bool special = unit.level >= weaponClass.specialLevel && random(1, 5) == 5;
        return performPhysicalAttack(actor, target, entered.element,
                                     special ? weaponClass.number : 0);
    }
    if (TacticCode::isSupportSpell(action))
        return castSupportSpell(actor, target, action - TacticCode::supportSpell);
    if (TacticCode::isAttackSpell(action))
        return castAttackSpell(actor, target, action - TacticCode::attackSpell, entered.element);
    if (TacticCode::isAreaAttackSpell(action)) {
        const std::int32_t slot = action - TacticCode::areaAttackSpell;
        // A spell with a range is centred on the target, one without on the caster; the
        // ornament's range bonus does not count here.
        std::int32_t cx = x, cy = y;
        if (unit.spells[slot].range > 0) {
            const CharacterRecord& aim = unitOrBlank(target);
            cx = aim.positionX;
            cy = aim.positionY;
        }
        return castAreaAttackSpell(actor, fightingSide(unit), cx, cy, slot);
    }
    if (TacticCode::isAreaSupportSpell(action))
        return castAreaSupportSpell(actor, fightingSide(unit), x, y,
                                    action - TacticCode::areaSupportSpell);
    moveOnly(unit, left);
}
