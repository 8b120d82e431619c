// A unit's spell slots: each a copy of its spell's row with the unit's own level and
// experience in it, and the values of that level.
#include <string>

#include "battle/battle_info.h"
#include "battle/units/units.h"
#include "core/records/levels.h"
#include "core/state/game_state.h"

void refreshSpellSlots(std::int32_t unitCode, std::int32_t spellSlot) {
    CharacterRecord* unit = findUnit(unitCode);
    if (!unit) return;
    const std::int32_t count = unit->spells.length();
    for (std::int32_t k = 1; k <= count; ++k) {
        SpellRecord& slot = unit->spells[k];
        // A need of 0 marks a slot appended since the last refresh.
        if (slot.experienceNeeded != 0 && k != spellSlot) continue;
        // An empty slot of a record that was never made a unit holds no spell.
        if (slot.number == 0) continue;
        workOutSpell(slot, game.spells[slot.number]);
    }
}

void levelUpSpell(std::int32_t unitCode, std::int32_t spellSlot) {
    CharacterRecord* unit = findUnit(unitCode);
    // A fallen unit's blank slot knows no spell.
    if (!unit || !holdsCharacter(*unit)) return;
    SpellRecord& slot = unit->spells[spellSlot];
    if (slot.level >= maxPieceLevel) {
        slot.experience = 0;
        return;
    }
    if (slot.experience < slot.experienceNeeded) return;
    // One level per call; the rest of the experience stays for the next one.
    slot.experience -= slot.experienceNeeded;
    slot.level += 1;
    refreshSpellSlots(unitCode, spellSlot);

    const std::string text = unit->name + "的" + slot.name;
    appendBattleLog(text + "升级了！");
    tellBattleEvent("upskill", pieceUpSlot,
                    text + "升级了,目前等级为" + std::to_string(slot.level) + "级！");
}
