// What the spell routines share among themselves (the weapon's blow uses the ground, the
// sound and the damage steps too): the unit a code names, the ground under a unit, a
// sound played or left for the busy timer, the steps a hit's damage goes through, the
// cast's line, and the one test that tells an area cast from a single one.
#pragma once
#include <cstdint>
#include <string>

#include "core/records/character.h"
#include "core/window/sound.h"

namespace spell_casting {

// The record of a unit on the field; a code naming none is a fatal internal error.
CharacterRecord& unitAt(std::int32_t unitCode);

// The element of the cell a unit stands on; none for a unit off the map.
std::int32_t groundElement(const CharacterRecord& unit);

// With battle info on the sound plays at once; off, it waits in its slot of the queue.
void soundOrQueue(const std::string& key, SoundQueueSlot slot);

// Every multiplier forms the product first and truncates on its own.
inline std::int32_t scaled(std::int32_t value, std::int32_t numerator, std::int32_t denominator) {
    return value * numerator / denominator;
}

// The elements and the ground on a hit's damage: an attacker whose element overcomes the
// target's strikes 30% harder; a metal attacker from metal ground, or a target not of
// earth on earth ground, adds 30% once (both together still count once); water ground
// holds back every attacker but a water one. An ornament's element counts as the unit's
// own. `strikeElement` is the element of the cell the blow or spell comes from.
std::int32_t applyElementsAndGround(std::int32_t damage, const CharacterRecord& attacker,
                                    const CharacterRecord& target, std::int32_t strikeElement,
                                    std::int32_t targetCellElement);

// Too light a hit for the target's build is replaced by the least it must take: its
// maximum HP over its toughness plus 15 (over twice that in demon-god form), plus 10 and
// a draw that grows with the attacker's level. The draw is made only for such a hit.
std::int32_t atLeastTheLeast(std::int32_t damage, const CharacterRecord& attacker,
                             const CharacterRecord& target);

// "X对Y使用了S的魔法！", and "X使用了S的魔法！" for a cast named without its target.
std::string castLine(const std::string& caster, const std::string& target,
                     const std::string& spell);
std::string castLine(const std::string& caster, const std::string& spell);

// A spell reaching an area as this caster casts it: its area plus the ornament's bonus
// is not 0. Decided once per cast.
bool castsOverArea(const CharacterRecord& caster, const SpellRecord& spell);

// Pays one cast: a warrior pays a talisman skill in battle talismans, any other caster
// its MP cost, whatever the skill.
void payCost(std::int32_t casterCode, std::int32_t slot);

// The one-unit halves joined: `areaCast` (or `areaUse`) is the decision the caller
// took once for the whole cast. A single cast pays and ends the action; one unit of an
// area cast does neither.
void strikeWithSpell(std::int32_t casterCode, std::int32_t targetCode, std::int32_t slot,
                     std::int32_t element, bool areaCast);
void helpWithSpell(std::int32_t casterCode, std::int32_t targetCode, std::int32_t slot,
                   bool areaUse);

} // namespace spell_casting
