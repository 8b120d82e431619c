/*
 * Helpers shared by weapon blows and spells: finding a field unit by code, reading the element
 * under a unit, playing or queuing a sound, scaling damage for elements and ground, setting a
 * minimum damage, building cast lines, testing for an area cast and paying a cast's cost. They
 * read the global game state but change only the sound queue and, when a cost is paid, the caster
 * and the battle talismans.
 */
#include "battle/combat/spell_casting.h"

#include "battle/battle_info.h"
#include "battle/units/units.h"
#include "core/basics/fatal.h"
#include "core/basics/random.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"

namespace spell_casting {

CharacterRecord& unitAt(std::int32_t unitCode) {
    // The code is checked before findUnit's result is dereferenced, so a stray code stops the game
    // with a message instead of reading through an empty pointer.
    if (!UnitCode::isFieldUnit(unitCode))
        fatalError("内部错误：施法的单位编号" + std::to_string(unitCode) + "不在战场上");
    return *findUnit(unitCode);
}

std::int32_t groundElement(const CharacterRecord& unit) {
    // The battlefield is indexed x first, then y, and a coordinate below 1 means the unit is off
    // the map.
    if (unit.positionX < 1 || unit.positionY < 1) return Element::none;
    return game.battlefield[unit.positionX][unit.positionY].element;
}

void soundOrQueue(const std::string& key, SoundQueueSlot slot) {
    if (battleInfoOn())
        playSound(key);
    else
        game.soundQueue[slot] = key;
}

std::int32_t applyElementsAndGround(std::int32_t damage, const CharacterRecord& attacker,
                                    const CharacterRecord& target, std::int32_t strikeElement,
                                    std::int32_t targetCellElement) {
    if (attacker.element.overcomes == target.element.number) damage = scaled(damage, 130, 100);

    const bool metalOnMetal =
        countsAsElement(attacker, Element::metal) && strikeElement == Element::metal;
    const bool caughtOnEarth =
        !countsAsElement(target, Element::earth) && targetCellElement == Element::earth;
    // Example: damage 100 with an overcoming element becomes 130, and metal on metal then makes it
    // 169; water ground afterwards turns 169 into 169·100/130 = 130.
    if (metalOnMetal || caughtOnEarth) damage = scaled(damage, 130, 100);

    if (!countsAsElement(attacker, Element::water) && strikeElement == Element::water)
        damage = scaled(damage, 100, 130);
    return damage;
}

std::int32_t atLeastTheLeast(std::int32_t damage, const CharacterRecord& attacker,
                             const CharacterRecord& target) {
    const std::int32_t divisor =
        target.formStage == 0 ? target.toughness + 15 : 2 * target.toughness + 30;
    const std::int32_t least = target.hpMax / divisor;
    // A hit equal to the least plus 10 is replaced as well: hpMax 300 and toughness 15 give a
    // least of 10, so a hit of 20 from a level-9 attacker becomes 20 to 23.
    if (damage <= least + 10) damage = least + random(0, attacker.level / 3) + 10;
    return damage;
}

std::string castLine(const std::string& caster, const std::string& target,
                     const std::string& spell) {
    return caster + "对" + target + "使用了" + spell + "的魔法！";
}

std::string castLine(const std::string& caster, const std::string& spell) {
    return caster + "使用了" + spell + "的魔法！";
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
