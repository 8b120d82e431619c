// A support spell on one unit: healing, restoring MP, raising a stat, curing states,
// lifting into the air and the revive light. It never misses and never refuses; its
// callers have already checked that the cast may be made and paid.
#include <algorithm>
#include <string>

#include "battle/action_end.h"
#include "battle/battle_info.h"
#include "battle/combat/combat.h"
#include "battle/combat/spell_casting.h"
#include "battle/units/units.h"
#include "core/basics/random.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/input_lock.h"
#include "core/window/platform.h"
#include "core/window/sound.h"

using namespace spell_casting;

namespace {

// A raise replaces the bonus the unit had, higher or lower.
void raise(std::int32_t value, std::int32_t& bonus, const char* stat, std::string& text) {
    if (value <= 0) return;
    bonus = value;
    text += "提高了" + std::to_string(bonus) + "点" + stat + "；";
}

} // namespace

SupportSpellOutcome resolveSupportSpell(const CharacterRecord& target, const SpellRecord& spell) {
    reseedRandom();
    SupportSpellOutcome o{target.hp,
                          target.mp,
                          target.martialBonus,
                          target.magicBonus,
                          target.agilityBonus,
                          target.speedBonus,
                          target.poisonStrength,
                          target.poisonTurns,
                          target.paralysisTurns,
                          target.charmTurns,
                          target.sealTurns,
                          target.floatTurns,
                          target.reviveTurns,
                          {}};
    std::string& text = o.effectText;
    // A heal fills up to the maximum; a unit above its maximum is brought down to it.
    if (spell.heal > 0) {
        const std::int32_t amount = std::min(spell.heal, target.hpMax - target.hp);
        o.hp += amount;
        text += "恢复了" + std::to_string(amount) + "点体力。";
    }
    if (spell.mpRestore > 0) {
        const std::int32_t amount = std::min(spell.mpRestore, target.mpMax - target.mp);
        o.mp += amount;
        text += "恢复了" + std::to_string(amount) + "点法力。";
    }
    raise(spell.martialRaise, o.martialBonus, "武功", text);
    raise(spell.magicRaise, o.magicBonus, "魔法", text);
    raise(spell.agilityRaise, o.agilityBonus, "轻功", text);
    raise(spell.speedRaise, o.speedBonus, "速度", text);
    // A cure is told whether or not the unit had the state.
    if (spell.curesPoison != 0) {
        o.poisonStrength = 0;
        o.poisonTurns = 0;
        text += "身上的毒素被清除了；";
    }
    if (spell.curesParalysis != 0) {
        o.paralysisTurns = 0;
        text += "的麻弊状态 被解除了；";
    }
    if (spell.curesCharm != 0) {
        o.charmTurns = 0;
        text += "的魅惑状态 被解除了。";
    }
    if (spell.curesSeal != 0) {
        o.sealTurns = 0;
        text += "的封印状态 被解除了。";
    }
    if (spell.floatTurns > 0) {
        o.floatTurns = spell.floatTurns;
        text += "飘浮到了空中。";
    }
    if (spell.reviveTurns > 0) {
        o.reviveTurns = spell.reviveTurns;
        text += "身周笼罩起一层复活之光。";
    }
    return o;
}

void applySupportSpell(std::int32_t casterCode, std::int32_t targetCode, std::int32_t slot,
                       bool areaUse, const SupportSpellOutcome& o) {
    CharacterRecord& target = unitAt(targetCode);
    target.hp = o.hp;
    target.mp = o.mp;
    target.martialBonus = o.martialBonus;
    target.magicBonus = o.magicBonus;
    target.agilityBonus = o.agilityBonus;
    target.speedBonus = o.speedBonus;
    target.poisonStrength = o.poisonStrength;
    target.poisonTurns = o.poisonTurns;
    target.paralysisTurns = o.paralysisTurns;
    target.charmTurns = o.charmTurns;
    target.sealTurns = o.sealTurns;
    target.floatTurns = o.floatTurns;
    target.reviveTurns = o.reviveTurns;

    // The caster's slot learns from every unit helped; on a self-cast the caster and the
    // target are one record, so it learns once.
    CharacterRecord& caster = unitAt(casterCode);
    caster.spells[slot].experience += 2;
    if (UnitCode::isWarrior(casterCode)) {
        if (!areaUse) levelUpSpell(casterCode, slot);
        if (caster.formStage == 0)
            gainExperience(0, casterCode - UnitCode::warrior, caster.level / 2 + 3);
    }

    const SpellRecord& spell = caster.spells[slot];
    const std::string spellName = spell.name;
    playSound(spell.sound);
    if (areaUse) {
        // One of many: the box names the unit even when it is the caster itself.
        if (battleInfoOn())
            showMessage(castLine(caster.name, target.name, spellName) + "\r\n" + target.name +
                        o.effectText);
        return;
    }
    const bool self = casterCode == targetCode;
    const std::string line =
        self ? castLine(caster.name, spellName) : castLine(caster.name, target.name, spellName);
    appendBattleLog(line);
    endActionTelling(line + "\r\n" + target.name + o.effectText, BusyPeriod::action);
}

namespace spell_casting {

void helpWithSpell(std::int32_t casterCode, std::int32_t targetCode, std::int32_t slot,
                   bool areaUse) {
    // Paid before the effects: a self-cast that restores MP restores it after the cost.
    if (!areaUse) payCost(casterCode, slot);
    const CharacterRecord& caster = unitAt(casterCode);
    const SupportSpellOutcome outcome =
        resolveSupportSpell(unitAt(targetCode), caster.spells[slot]);
    applySupportSpell(casterCode, targetCode, slot, areaUse, outcome);
}

} // namespace spell_casting

void castSupportSpell(std::int32_t casterCode, std::int32_t targetCode, std::int32_t slot) {
    const CharacterRecord& caster = unitAt(casterCode);
    helpWithSpell(casterCode, targetCode, slot, castsOverArea(caster, caster.spells[slot]));
}
