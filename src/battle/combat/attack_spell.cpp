// An attack spell on one unit: the hit roll, the damage from magic (or, in demon-god
// form, from the stronger of martial and magic power) with its element, ground and water
// multipliers and its minimum, the drains, the states it inflicts, the experience of the
// spell and of the target's garment, the words and the sounds.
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

// The damage of a hit before a drain and the cap: the caster's power against the
// target's defences, the elements, the ground and the least a blow must take.
std::int32_t spellDamage(const CharacterRecord& caster, const CharacterRecord& target,
                         const SpellRecord& spell, std::int32_t castElement,
                         std::int32_t targetCellElement) {
    const ClothingRecord& garment = target.clothing;
    std::int32_t damage = 0;
    if (caster.formStage == 0) {
        damage = scaled(caster.magic + caster.magicBonus, caster.element.attackPercent, 100) +
                 spell.power - garment.magicDefence -
                 scaled(target.magic + target.magicBonus, target.element.defencePercent, 100) +
                 random(0, (caster.level + 1) / 2);
    } else {
        // A demon-god strikes with the stronger of its two powers and half of both bonuses,
        // and its skill grows with its level; the target's body and garment both defend.
        const std::int32_t strength =
            std::max(caster.martial, caster.magic) + (caster.martialBonus + caster.magicBonus) / 2;
        damage = scaled(strength, caster.element.attackPercent, 100) +
                 spell.power * (caster.level + 50) / 50 -
                 (garment.magicDefence + garment.defence) / 2 -
                 (target.magic + target.magicBonus + target.martial + target.martialBonus) *
                     target.element.defencePercent / 200 +
                 random(0, (caster.level + 1) / 2);
    }

    damage = applyElementsAndGround(damage, caster, target, castElement, targetCellElement);
    return atLeastTheLeast(damage, caster, target);
}

// The larger of the unit's own count and the spell's.
void inflict(std::int32_t spellTurns, std::int32_t& turns) {
    turns = std::max(turns, spellTurns);
}

// The states of a hit, in this order; a state that takes hold is told even when the
// target's own count was as high already.
std::string inflictStates(const CharacterRecord& target, const SpellRecord& spell,
                          AttackSpellOutcome& o) {
    const ClothingRecord& garment = target.clothing;
    const bool normalForm = target.formStage == 0;
    std::string words;
    if (spell.paralysisTurns > 0 && normalForm &&
        !clothingProtects(garment, Affliction::paralysis)) {
        inflict(spell.paralysisTurns, o.paralysisTurns);
        words += "被定身；";
    }
    if (spell.sealTurns > 0 && normalForm && !clothingProtects(garment, Affliction::seal)) {
        inflict(spell.sealTurns, o.sealTurns);
        words += "被封住了法力；";
    }
    if (spell.charmTurns > 0 && normalForm && !clothingProtects(garment, Affliction::charm)) {
        inflict(spell.charmTurns, o.charmTurns);
        words += "被魅惑；";
    }
    // Poison reaches a demon-god too; only a garment keeps it off.
    if (spell.poisonStrength > 0 && !clothingProtects(garment, Affliction::poison)) {
        if (spell.poisonStrength > o.poisonStrength) {
            o.poisonStrength = spell.poisonStrength;
            o.poisonTurns = spell.poisonTurns;
        }
        words += "中毒了；";
    }
    return words;
}

} // namespace

AttackSpellOutcome resolveAttackSpell(const CharacterRecord& caster, const CharacterRecord& target,
                                      const SpellRecord& spell, std::int32_t castElement,
                                      std::int32_t targetCellElement) {
    AttackSpellOutcome o;
    o.paralysisTurns = target.paralysisTurns;
    o.sealTurns = target.sealTurns;
    o.charmTurns = target.charmTurns;
    o.poisonStrength = target.poisonStrength;
    o.poisonTurns = target.poisonTurns;

    reseedRandom();
    // Both rolls are drawn whatever the flags say; the low bound counts the agility
    // bonus, the high bound the agility alone.
    o.casterRoll = random((caster.agility + caster.agilityBonus) * spell.accuracy / 200,
                          caster.agility * spell.accuracy / 50);
    o.targetRoll = random(0, target.agility + target.agilityBonus);
    o.hit = o.casterRoll > o.targetRoll && caster.cannotAttack == 0 && target.invincible == 0;
    if (!o.hit) {
        o.message = target.name + "避开了" + caster.name + "的魔法。";
        return o;
    }

    // A spell without power of its own does no damage but may still drain or inflict.
    if (spell.power > 0)
        o.damage = spellDamage(caster, target, spell, castElement, targetCellElement);
    if (spell.hpDrain > 0) o.damage = spell.hpDrain;
    o.damage = std::min(o.damage, target.hp);

    const DamageWords words = damageWords(o.damage, target.hp);
    if (words.yells) o.yell = target.voice + "yell";
    o.message = target.name + "被" + caster.name + "的一招" + spell.name + "击中！\r\n" +
                target.name + words.text;

    std::string& side = o.sideEffectText;
    if (spell.hpDrain > 0) {
        o.drainsHp = true;
        side += caster.name + "的体力增加了！\r\n";
    }
    if (spell.mpDrain > 0) {
        // All the target has when it has less than the spell takes.
        o.drainsMp = true;
        o.mpDrained = std::min(spell.mpDrain, target.mp);
        side += caster.name + "的法力增加了！\r\n";
    }
    side += inflictStates(target, spell, o);
    if (!side.empty()) side = "同时" + side;
    o.bonusExperience = target.level / 3 + 2;
    return o;
}

void applyAttackSpell(std::int32_t casterCode, std::int32_t targetCode, std::int32_t slot,
                      bool areaCast, const AttackSpellOutcome& o) {
    CharacterRecord& caster = unitAt(casterCode);
    CharacterRecord& target = unitAt(targetCode);
    // Taken before the target is settled: a unit that falls leaves a blank slot behind,
    // and the caster may be that unit.
    const std::string shout = caster.voice + "shout";
    const std::string spellName = caster.spells[slot].name;
    const std::string areaBox = castLine(caster.name, target.name, spellName);

    if (o.hit) {
        if (!areaCast) soundOrQueue(caster.spells[slot].sound, voiceSlot);
        if (!o.yell.empty()) soundWoundYell(o.yell);
        // Changes are made in place, so a caster striking itself keeps both its parts:
        // what it loses and what it drains back land on its one record.
        target.hp -= o.damage;
        target.damageTaken += o.damage;
        caster.damageDealt += o.damage;
        if (o.drainsHp) caster.hp = std::min(caster.hp + o.damage, caster.hpMax);
        if (o.drainsMp) {
            target.mp -= o.mpDrained;
            caster.mp = std::min(caster.mp + o.mpDrained, caster.mpMax);
        }
        target.paralysisTurns = o.paralysisTurns;
        target.sealTurns = o.sealTurns;
        target.charmTurns = o.charmTurns;
        target.poisonStrength = o.poisonStrength;
        target.poisonTurns = o.poisonTurns;
        if (!areaCast) caster.spells[slot].experience += 1;
        // Only the warriors' garments learn from the spells they take, and not in
        // demon-god form.
        if (UnitCode::isWarrior(targetCode) && target.formStage == 0)
            addHitExperience(target.clothing);
    } else {
        soundOrQueue("dodge2", outcomeSlot);
        appendBattleLog(o.message);
    }

    // A spell or garment whose rise was held back rises after a miss too.
    if (UnitCode::isWarrior(casterCode) && !areaCast) levelUpSpell(casterCode, slot);
    if (UnitCode::isWarrior(targetCode) && target.formStage == 0) levelUpClothing(targetCode);
    const std::string told = o.message + o.sideEffectText;
    if (o.hit) appendBattleLog(told);

    if (areaCast) {
        // One of many: the area routine goes on with the next unit.
        if (battleInfoOn()) showMessage(areaBox);
        checkDefeat(casterCode, targetCode, o.bonusExperience);
    } else if (battleInfoOn()) {
        showMessage(told);
        checkDefeat(casterCode, targetCode, o.bonusExperience);
        endAction();
    } else {
        checkDefeat(casterCode, targetCode, o.bonusExperience);
        playSound(shout);
        lockInput();
        setBusyTimer(BusyPeriod::action);
    }
}

namespace spell_casting {

void strikeWithSpell(std::int32_t casterCode, std::int32_t targetCode, std::int32_t slot,
                     std::int32_t element, bool areaCast) {
    // A single cast is paid before the roll, and also when it misses.
    if (!areaCast) payCost(casterCode, slot);
    const CharacterRecord& caster = unitAt(casterCode);
    const CharacterRecord& target = unitAt(targetCode);
    const AttackSpellOutcome outcome =
        resolveAttackSpell(caster, target, caster.spells[slot], element, groundElement(target));
    applyAttackSpell(casterCode, targetCode, slot, areaCast, outcome);
}

} // namespace spell_casting

void castAttackSpell(std::int32_t casterCode, std::int32_t targetCode, std::int32_t slot,
                     std::int32_t element) {
    const CharacterRecord& caster = unitAt(casterCode);
    strikeWithSpell(casterCode, targetCode, slot, element,
                    castsOverArea(caster, caster.spells[slot]));
}
