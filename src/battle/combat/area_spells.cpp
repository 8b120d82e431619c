// Area spells: paid once, announced once, swept over every unit of one side standing
// within the spell's reach of a centre cell, logged and ended once.
#include <string>

#include "battle/action_end.h"
#include "battle/battle_info.h"
#include "battle/combat/combat.h"
#include "battle/combat/spell_casting.h"
#include "battle/units/units.h"
#include "core/records/map_cell.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/input_lock.h"
#include "core/window/platform.h"
#include "core/window/sound.h"

using namespace spell_casting;

namespace {

// What the cast is, taken once the cost is paid.
struct AreaCast {
    std::string line; // "X使用了S的魔法！"
    std::string sound;
    std::int32_t reach = 0;
};

AreaCast payAndRead(std::int32_t casterCode, std::int32_t slot) {
    payCost(casterCode, slot);
    const CharacterRecord& caster = unitAt(casterCode);
    const SpellRecord& spell = caster.spells[slot];
    return {castLine(caster.name, spell.name), spell.sound, spellAreaFor(caster, spell)};
}

// A caster struck down by its own spell (a charmed unit striking its own side) has left
// its slot blank.
bool casterStands(std::int32_t casterCode) {
    return holdsCharacter(unitAt(casterCode));
}

struct SweptList {
    List<CharacterRecord>* units;
    std::int32_t codeBase;
};

// Calls `act` with the code of every unit on the field within reach of (x, y), list by
// list in order; a fallen slot is passed over wherever the centre lies. Stops when `act`
// answers false.
template <class Act>
void sweep(std::initializer_list<SweptList> lists, std::int32_t x, std::int32_t y,
           std::int32_t reach, Act act) {
    for (const SweptList& list : lists) {
        const std::int32_t length = list.units->length();
        for (std::int32_t i = 1; i <= length; ++i) {
            const CharacterRecord& unit = (*list.units)[i];
            if (unit.hp < 1) continue;
            if (cellDistance(x, y, unit.positionX, unit.positionY) > reach) continue;
            if (!act(list.codeBase + i)) return;
        }
    }
}

} // namespace

void castAreaAttackSpell(std::int32_t casterCode, std::int32_t sideFlag, std::int32_t x,
                         std::int32_t y, std::int32_t slot) {
    const AreaCast cast = payAndRead(casterCode, slot);
    playSound(cast.sound);
    if (battleInfoOn()) showMessage(cast.line);
    // Every unit struck takes the centre's element, wherever it stands.
    const std::int32_t element = game.battlefield[x][y].element;
    const SweptList enemies{&game.enemies, UnitCode::enemy};
    const SweptList warriors{&game.warriors, UnitCode::warrior};
    const SweptList allies{&game.allies, UnitCode::ally};
    // The caster is not left out: a unit striking its own side strikes itself when it
    // stands in reach. Once it has fallen the spell goes no further.
    auto strike = [&](std::int32_t code) {
        strikeWithSpell(casterCode, code, slot, element, true);
        return casterStands(casterCode);
    };
    if (sideFlag != 0)
        sweep({enemies}, x, y, cast.reach, strike);
    else
        sweep({warriors, allies}, x, y, cast.reach, strike);
    appendBattleLog(cast.line);
    // A fallen caster's slot is blank: there is no spell left to rise.
    if (casterStands(casterCode)) levelUpSpell(casterCode, slot);
    endActionTelling({}, BusyPeriod::areaSpell);
}

void castAreaSupportSpell(std::int32_t casterCode, std::int32_t sideFlag, std::int32_t x,
                          std::int32_t y, std::int32_t slot) {
    // The sound is each helped unit's, not the cast's.
    const AreaCast cast = payAndRead(casterCode, slot);
    if (battleInfoOn()) showMessage(cast.line);
    const SweptList enemies{&game.enemies, UnitCode::enemy};
    const SweptList warriors{&game.warriors, UnitCode::warrior};
    const SweptList allies{&game.allies, UnitCode::ally};
    auto help = [&](std::int32_t code) {
        helpWithSpell(casterCode, code, slot, true);
        return true;
    };
    if (sideFlag != 0)
        sweep({warriors, allies}, x, y, cast.reach, help);
    else
        sweep({enemies}, x, y, cast.reach, help);
    levelUpSpell(casterCode, slot);
    appendBattleLog(cast.line);
    endActionTelling({}, BusyPeriod::areaSpell);
}
