/*
 * Turns a spell table row into a unit's entry for its level and moves entries up levels:
 * workOutSpell fills every level-dependent value from the row, advanceSpellLevel calls it after
 * each rise, and startingSpellLevel picks the level an entry begins at.
 */
#include "core/records/spell.h"

#include <algorithm>

#include "core/records/levels.h"

const char* spellTargetText(std::int32_t target) {
    switch (target) {
    case SpellTarget::self:
        return "自身";
    case SpellTarget::enemies:
        return "敌人";
    case SpellTarget::allies:
        return "战友";
    default:
        return "";
    }
}

namespace {
// A cure works from its level on; a from-level of 0 never. Once set it stays set.
void cureFromLevel(std::int32_t& cures, std::int32_t fromLevel, std::int32_t level) {
    if (fromLevel >= 1 && level >= fromLevel) cures = 1;
}
} // namespace

// Every value is rebuilt from the row, not from the entry's own values, so working an entry out
// twice gives the same result.
void workOutSpell(SpellRecord& entry, const SpellRecord& row) {
    // Only a damaged saved game can bring a level outside 1 to 5.
    entry.level = std::clamp(entry.level, 1, maxPieceLevel);
    const std::int32_t l = entry.level;

    entry.experienceNeeded = experienceNeededAt(l);
    entry.area = row.area + row.areaByLevel[l];
    entry.range = row.range + row.rangeByLevel[l];
    // Row power 10, powerPerLevel 3 and powerByLevel[2] 5 give, at level 2, 10 + 6 + 5 = 21.
    entry.power = row.power + row.powerPerLevel * l + row.powerByLevel[l];
    entry.accuracy = row.accuracy + row.accuracyPerLevel * l;
    entry.hpDrain = row.hpDrain + row.hpDrainPerLevel * l;
    entry.heal = row.heal + row.healPerLevel * l + row.healByLevel[l];
    entry.mpRestore = row.mpRestore + row.mpRestorePerLevel * l;
    entry.mpDrain = row.mpDrain + row.mpDrainPerLevel * l;
    entry.martialRaise = row.martialRaise + row.martialRaisePerLevel * l;
    entry.magicRaise = row.magicRaise + row.magicRaisePerLevel * l;
    entry.agilityRaise = row.agilityRaise + row.agilityRaisePerLevel * l;
    entry.speedRaise = row.speedRaise + row.speedRaisePerLevel * l;
    entry.paralysisTurns = row.paralysisTurns + row.paralysisByLevel[l];
    entry.sealTurns = row.sealTurns + row.sealByLevel[l];
    entry.charmTurns = row.charmTurns + row.charmByLevel[l];
    entry.floatTurns = row.floatTurns + row.floatByLevel[l];
    entry.reviveTurns = row.reviveTurns + row.reviveByLevel[l];
    entry.poisonStrength = row.poisonStrength + row.poisonPerLevel * l;

    // The from-levels are read from the entry, not the row.
    cureFromLevel(entry.curesPoison, entry.curesPoisonFromLevel, l);
    cureFromLevel(entry.curesParalysis, entry.curesParalysisFromLevel, l);
    cureFromLevel(entry.curesSeal, entry.curesSealFromLevel, l);
    cureFromLevel(entry.curesCharm, entry.curesCharmFromLevel, l);
}

void workOutSpell(SpellRecord& entry, const SpellTable& table) {
    // Checked before indexing: valid numbers run from 1 to the table's capacity.
    if (entry.number < 1 || entry.number > SpellTable::capacity()) return;
    workOutSpell(entry, table[entry.number]);
}

std::int32_t startingSpellLevel(const SpellRecord& row, std::int32_t unitLevel,
                                std::int32_t unitKind) {
    if (row.talismanCost > 0) return 1;
    // A member of level 32 with required level 10 has divisor 20 and starts at level 2; an enemy's
    // divisor 16 gives level 3.
    const std::int32_t steps = unitKind <= 2 ? 10 : 6;
    // No row asks for a negative level; the guard only keeps the division sound.
    const std::int32_t divisor = std::max(row.requiredLevel + steps, 1);
    return std::min(unitLevel / divisor + 1, maxPieceLevel);
}

bool advanceSpellLevel(SpellRecord& entry, const SpellRecord& row) {
    if (entry.level >= maxPieceLevel) {
        entry.experience = 0;
        return false;
    }
    if (entry.experience < entry.experienceNeeded) return false;
    // The surplus carries over, but one call rises at most one level: level 2 with 100 of 90
    // needed becomes level 3 with 10 of 160.
    entry.experience -= entry.experienceNeeded;
    entry.level += 1;
    workOutSpell(entry, row);
    return true;
}
