#include "battle/combat/spell_casting.h"

#include "battle/battle_info.h"
#include "battle/units/units.h"
#include "shell/base/codes.h"
#include "shell/base/fatal.h"
#include "shell/base/game_state.h"

namespace spell_casting {

CharacterRecord& unitAt(std::int32_t unitCode) {
    if (!UnitCode::isFieldUnit(unitCode))
        fatalError("内部错误：施法的单位编号" + std::to_string(unitCode) + "不在战场上");
    return *findUnit(unitCode);
}

std::int32_t groundElement(const CharacterRecord& unit) {
    if (unit.positionX < 1 || unit.positionY < 1) return Element::none;
    return game.battlefield[unit.positionX][unit.positionY].element;
}

void soundOrQueue(const std::string& key, SoundQueueSlot slot) {
    if (battleInfoOn())
        playSound(key);
    else
        game.soundQueue[slot] = key;
}

bool castsOverArea(const CharacterRecord& caster, const SpellRecord& spell) {
    return spellAreaFor(caster, spell) != 0;
}

void payCost(std::int32_t casterCode, std::int32_t slot) {
    CharacterRecord& caster = unitAt(casterCode);
    paySpellCost(caster, caster.spells[slot], UnitCode::isWarrior(casterCode),
                 game.battleTalismans);
}

} // namespace spell_casting
