// Experience and the level-ups of characters.
#include <algorithm>
#include <limits>
#include <string>

#include "battle/battle_info.h"
#include "battle/units/units.h"
#include "core/records/levels.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"

namespace {

// A level-up teaches, at level 1, every spell the new level reaches that the character
// does not know yet: its own spells first, then its element's.
void learnReachedSpells(CharacterRecord& c, const List<std::int32_t>& spellNumbers) {
    for (const std::int32_t s : spellNumbers) {
        if (s < 1) continue;
        const SpellRecord& row = game.spells[s];
        if (row.requiredLevel > c.level || knowsSpell(c, s)) continue;
        SpellRecord slot = row;
        slot.level = 1;
        c.spells.append(slot);
    }
}

// Huge rewards must not wrap the experience round to a negative number.
std::int32_t addExperience(std::int32_t experience, std::int32_t amount) {
    const std::int64_t sum = std::int64_t{experience} + amount;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

bool classLevel(std::int32_t level) {
    return level == 15 || level == 30 || level == 45;
}

} // namespace

bool knowsSpell(const CharacterRecord& c, std::int32_t spellNumber) {
    for (const SpellRecord& slot : c.spells)
        if (slot.number == spellNumber) return true;
    return false;
}

void gainExperience(std::int32_t partySlot, std::int32_t warriorIndex, std::int32_t amount) {
    const bool warrior = warriorIndex >= 1;
    CharacterRecord& c = warrior ? game.warriors[warriorIndex] : game.party[partySlot];

    if (c.level < maxPartyLevel) c.experience = addExperience(c.experience, amount);
    capAptitudes(c);
    c.experienceNeeded = experienceNeededAt(c.level);

    std::int32_t levelsGained = 0;
    const char* sound = "upgrade";
    while (c.experience >= c.experienceNeeded && c.level < maxPartyLevel) {
        c.experience -= c.experienceNeeded;
        c.level += 1;
        c.experienceNeeded = experienceNeededAt(c.level);
        // The catalogue's movement range is needed only from the first class level on.
        const std::int32_t catalogueMoveRange =
            c.level >= 15 ? game.catalogue[c.number].moveRange : c.moveRange;
        applyLevelGrowth(c, growthGrades(c), c.level, catalogueMoveRange);
        // One announcement for the call: its sound follows the last level gained.
        sound = classLevel(c.level) ? "upclass" : "upgrade";
        ++levelsGained;
    }

    if (levelsGained > 0) {
        learnReachedSpells(c, c.innateSpells);
        learnReachedSpells(c, c.element.spells);
        setDerivedValuesAfterLevelUp(c);
        tellBattleEvent(sound, levelUpSlot,
                        c.name + "升级了！目前等级为" + std::to_string(c.level) + "级！");
        appendBattleLog(c.name + "升级。");
    }

    if (!warrior) {
        refreshSpellSlots(partySlot, 0);
        return;
    }
    refreshSpellSlots(UnitCode::warrior + warriorIndex, 0);
    // The party keeps the warrior as it stands, battle state and all.
    const CharacterRecord& fighter = game.warriors[warriorIndex];
    game.party[fighter.partyIndex] = fighter;
}
