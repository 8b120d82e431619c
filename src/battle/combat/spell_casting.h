// What the spell routines share among themselves (the weapon's blow uses the ground and
// the sound too): the unit a code names, the ground under a unit, a sound played or left
// for the busy timer, and the one test that tells an area cast from a single one.
#pragma once
#include <cstdint>
#include <string>

#include "shell/base/sound.h"
#include "shell/records/character.h"

namespace spell_casting {

// The record of a unit on the field; a code naming none is a fatal internal error.
CharacterRecord& unitAt(std::int32_t unitCode);

// The element of the cell a unit stands on; none for a unit off the map.
std::int32_t groundElement(const CharacterRecord& unit);

// With battle info on the sound plays at once; off, it waits in its slot of the queue.
void soundOrQueue(const std::string& key, SoundQueueSlot slot);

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
