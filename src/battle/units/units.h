// Units: making them from the catalogue, their equipment and spell slots, their status
// sheets, the battle log, and what follows an action: revival, falls, demon-god form,
// the return of warriors to the party, and the level-ups of characters, worn pieces and
// spells.
//
// Units are named by UnitCode: 1-99 party[code], 100+i warriors[i], 200+i enemies[i],
// 300+i allies[i]; 400 and above names no unit.
#pragma once
#include <cstdint>
#include <string>

#include "core/records/character.h"

// Kinds of unit that createUnit makes.
namespace UnitKind {
constexpr std::int32_t partyMember = 1, warrior = 2, enemy = 3, ally = 4;
}

// The record a UnitCode names, where it stands in its list; nullptr for 400 and above.
// A code whose entry does not exist is a fatal error.
CharacterRecord* findUnit(std::int32_t unitCode);
// The record a UnitCode names, read in place; a code of 400 and above gives the blank
// unit. A code whose entry does not exist is a fatal error, as for findUnit.
const CharacterRecord& unitOrBlank(std::int32_t unitCode);

// Makes catalogue row `catalogueRow` into a unit of `kind` at `level`: grown through
// every level, with the spells it knows at that level, its worn pieces made for the
// kind, placed at `slot` (a party member is appended and announced with its status
// sheet, unless a game is being loaded; a field unit replaces the entry there).
void createUnit(std::int32_t catalogueRow, std::int32_t slot, std::int32_t level,
                std::int32_t kind);

// Puts a fresh piece of the weapon or clothing table, made for `level` with `experience`,
// into the unit's worn slot (`spare` 0) or spare slot. Number 0 or below changes nothing.
void equipWeapon(std::int32_t unitCode, std::int32_t weaponNumber, std::int32_t level,
                 std::int32_t experience, std::int32_t spare);
void equipClothing(std::int32_t unitCode, std::int32_t clothingNumber, std::int32_t level,
                   std::int32_t experience, std::int32_t spare);

// Works out the unit's spell slots that are not worked out yet, and slot `spellSlot`
// (0: none) again, for their levels.
void refreshSpellSlots(std::int32_t unitCode, std::int32_t spellSlot);

// The unit's status sheet: the short one of the battlefield (`shortForm` not 0) or the
// full one of a character's details. A code of 400 and above describes an empty record.
std::string describeUnit(std::int32_t unitCode, std::int32_t shortForm);

// Adds one entry and its line break to the battle log.
void appendBattleLog(const std::string& entry);
// Starts the battle log anew with its first entry.
void openBattleLog(const std::string& firstEntry);
// What the player is to hear of the battle log as he opens it: the entries it gained since
// he last opened it in this battle (the whole log the first time), or, when it gained none,
// its newest entry. From then on, all of it counts as heard.
std::string battleLogNews();

// Gives experience to warrior `warriorIndex` (1 or more) or else to party member
// `partySlot`, with its level-ups; a warrior is then copied over its party slot.
void gainExperience(std::int32_t partySlot, std::int32_t warriorIndex, std::int32_t amount);

// Whether one of the character's spell slots holds spell `spellNumber`.
bool knowsSpell(const CharacterRecord& c, std::int32_t spellNumber);

// Settles a unit that an action may have brought to 0 hit points (revival, fall,
// demon-god form, defeat) and pays an attacking warrior. `attacker` is 0 when no unit
// acted on the victim.
void checkDefeat(std::int32_t attacker, std::int32_t victim, std::int32_t actionExperience);

// Writes a warrior back over its party slot and clears what belongs to one battle only.
void returnWarriorToParty(std::int32_t warriorIndex);

// Turns a unit in demon-god form back: its catalogue name and voice, half its maximum HP,
// form stage 0. Its HP and the log are the caller's.
void revertForm(CharacterRecord& unit);

// Raise the unit's worn weapon, worn garment or spell slot by one level when its
// experience covers the need.
void levelUpWeapon(std::int32_t unitCode);
void levelUpClothing(std::int32_t unitCode);
void levelUpSpell(std::int32_t unitCode, std::int32_t spellSlot);
