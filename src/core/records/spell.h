// Spells and skills. One record serves as a row of the spell table (base values and
// growth by level) and as an entry of a unit's spell list (a copy of its row carrying
// the unit's level and experience in the spell and the values in force at that level).
#pragma once
#include <cstdint>
#include <string>

#include "core/basics/containers.h"

// What a spell is cast on; shown as "自身", "敌人", "战友".
namespace SpellTarget {
inline constexpr std::int32_t self = 1, enemies = 2, allies = 3;
}
const char* spellTargetText(std::int32_t target); // empty text for any other value

struct SpellRecord {
    std::string name{};
    std::int32_t number = 0;
    std::int32_t requiredLevel = 0;
    std::string description{};
    std::string sound{};
    std::int32_t level = 0; // the unit's level in the spell, 1 to 5; 0 in a row
    std::int32_t experience = 0;
    std::int32_t experienceNeeded = 0; // 0 marks an entry not worked out yet
    std::int32_t target = 0;           // SpellTarget
    std::int32_t hpFloor = 0;
    std::int32_t mpCost = 0;
    std::int32_t talismanCost = 0;      // above 0: a warrior pays battle talismans, not MP
    std::int32_t requiredFormStage = 0; // above 0: a skill of the demon-god form
    std::int32_t requiredDeity = 0;     // castable once this deity has been summoned
    std::int32_t area = 0;
    List<std::int32_t> areaByLevel = List<std::int32_t>(5);
    std::int32_t range = 0;
    List<std::int32_t> rangeByLevel = List<std::int32_t>(5);
    std::int32_t power = 0;
    std::int32_t powerPerLevel = 0;
    std::int32_t accuracy = 0;
    std::int32_t accuracyPerLevel = 0;
    List<std::int32_t> powerByLevel = List<std::int32_t>(5);
    std::int32_t paralysisTurns = 0;
    List<std::int32_t> paralysisByLevel = List<std::int32_t>(5);
    std::int32_t poisonStrength = 0;
    std::int32_t poisonPerLevel = 0;
    std::int32_t poisonTurns = 0; // the same at every level
    std::int32_t charmTurns = 0;
    List<std::int32_t> charmByLevel = List<std::int32_t>(5);
    std::int32_t sealTurns = 0;
    List<std::int32_t> sealByLevel = List<std::int32_t>(5);
    std::int32_t heal = 0;
    std::int32_t healPerLevel = 0;
    List<std::int32_t> healByLevel = List<std::int32_t>(5);
    std::int32_t mpRestore = 0;
    std::int32_t mpRestorePerLevel = 0;
    std::int32_t hpDrain = 0;
    std::int32_t hpDrainPerLevel = 0;
    std::int32_t mpDrain = 0;
    std::int32_t mpDrainPerLevel = 0;
    std::int32_t martialRaise = 0;
    std::int32_t martialRaisePerLevel = 0;
    std::int32_t magicRaise = 0;
    std::int32_t magicRaisePerLevel = 0;
    std::int32_t agilityRaise = 0;
    std::int32_t agilityRaisePerLevel = 0;
    std::int32_t speedRaise = 0;
    std::int32_t speedRaisePerLevel = 0;
    std::int32_t curesPoison = 0;
    std::int32_t curesPoisonFromLevel = 0; // 0: never
    std::int32_t curesParalysis = 0;
    std::int32_t curesParalysisFromLevel = 0;
    std::int32_t curesCharm = 0;
    std::int32_t curesCharmFromLevel = 0;
    std::int32_t curesSeal = 0;
    std::int32_t curesSealFromLevel = 0;
    std::int32_t floatTurns = 0;
    List<std::int32_t> floatByLevel = List<std::int32_t>(5);
    std::int32_t reviveTurns = 0;
    List<std::int32_t> reviveByLevel = List<std::int32_t>(5);

    bool operator==(const SpellRecord&) const = default;
};

using SpellTable = Table<SpellRecord, 400>;

// Works a unit's entry out for its own level from the entry's table row: experience
// needed, reach and area, power and accuracy, healing, drains, raises, the states it
// inflicts and, once the level reaches them, its cures. Every other field is kept.
// An entry whose level lies outside 1 to 5 is first brought back to the nearest one.
void workOutSpell(SpellRecord& entry, const SpellRecord& row);
// The same, finding the row by the entry's number; an entry whose number names no row
// of the table cannot be worked out and is left as it is.
void workOutSpell(SpellRecord& entry, const SpellTable& table);

// The level at which a unit made at unitLevel knows this spell from the start. Unit
// kinds: 1 party member, 2 warrior, 3 enemy, 4 ally. The computer's units start
// stronger in their spells; skills paid in talismans always start at level 1.
std::int32_t startingSpellLevel(const SpellRecord& row, std::int32_t unitLevel,
                                std::int32_t unitKind);

// After a cast: a level-5 entry's experience goes back to 0; below level 5, once the
// experience covers the need, the entry rises one level and is worked out again.
// Returns whether it rose.
bool advanceSpellLevel(SpellRecord& entry, const SpellRecord& row);
