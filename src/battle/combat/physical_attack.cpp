// A weapon blow: the hit roll, the damage with its element, ground and special-attack
// multipliers and its minimum, the states it inflicts, the experience of the pieces
// worn, the words and the sounds.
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

using spell_casting::applyElementsAndGround;
using spell_casting::atLeastTheLeast;
using spell_casting::groundElement;
using spell_casting::scaled;
using spell_casting::soundOrQueue;

namespace {

// The special attacks, by weapon class number.
namespace Special {
constexpr std::int32_t none = 0, mpLoss = 1, charm = 2, damage130 = 3, seal = 4, poison = 5,
                       damage150 = 6, paralysis = 7, damage115 = 8;
}

constexpr std::int32_t ordinaryPower = 100;

std::int32_t specialMultiplier(std::int32_t specialKind) {
    switch (specialKind) {
    case Special::damage130:
        return 130;
    case Special::damage150:
        return 150;
    case Special::damage115:
        return 115;
    default:
        return 100;
    }
}

bool inDemonGodForm(const CharacterRecord& unit) {
    return unit.formStage != 0;
}

std::int32_t rollDamage(const CharacterRecord& attacker, const CharacterRecord& target,
                        std::int32_t terrainElement, std::int32_t targetCellElement,
                        std::int32_t specialKind) {
    std::int32_t damage =
        scaled(attacker.martial + attacker.martialBonus, attacker.element.attackPercent, 100) +
        attacker.weapon.attack - target.clothing.defence -
        scaled(target.martial + target.martialBonus, target.element.defencePercent, 100) +
        random(0, (attacker.level + 1) / 2);

    damage = applyElementsAndGround(damage, attacker, target, terrainElement, targetCellElement);
    // The special attack's multiplier comes after the ground and before the least.
    damage = scaled(damage, specialMultiplier(specialKind), 100);
    damage = atLeastTheLeast(damage, attacker, target);
    return std::min(damage, target.hp);
}

// A state counter the blow sets: the larger of the target's own and the weapon's, at
// least 1 when the special attack is this state's.
std::int32_t inflictedTurns(std::int32_t own, std::int32_t weaponTurns, bool bySpecial) {
    std::int32_t turns = std::max(own, weaponTurns);
    if (bySpecial) turns = std::max(turns, 1);
    return turns;
}

// The states of a hit, tested in this order; the words are added even when the target's
// counter was higher already and stays.
std::string inflictStates(const CharacterRecord& attacker, const CharacterRecord& target,
                          std::int32_t specialKind, PhysicalAttackOutcome& outcome) {
    const WeaponRecord& weapon = attacker.weapon;
    const ClothingRecord& clothing = target.clothing;
    const bool form = inDemonGodForm(target);
    std::string words;

    const bool paralysisSpecial = specialKind == Special::paralysis;
    if ((weapon.paralysisTurns > 0 || paralysisSpecial) && !form &&
        !clothingProtects(clothing, Affliction::paralysis)) {
        outcome.paralysisTurns =
            inflictedTurns(outcome.paralysisTurns, weapon.paralysisTurns, paralysisSpecial);
        words += "被定身；";
    }
    const bool sealSpecial = specialKind == Special::seal;
    if ((weapon.sealTurns > 0 || sealSpecial) && !form &&
        !clothingProtects(clothing, Affliction::seal)) {
        outcome.sealTurns = inflictedTurns(outcome.sealTurns, weapon.sealTurns, sealSpecial);
        words += "被封住了法力；";
    }
    const bool charmSpecial = specialKind == Special::charm;
    if ((weapon.charmTurns > 0 || charmSpecial) && !form &&
        !clothingProtects(clothing, Affliction::charm)) {
        outcome.charmTurns = inflictedTurns(outcome.charmTurns, weapon.charmTurns, charmSpecial);
        words += "被魅惑；";
    }
    // Poison reaches a unit in demon-god form too; only a garment keeps it off.
    const bool poisonSpecial = specialKind == Special::poison;
    if ((weapon.poisonStrength > 0 || poisonSpecial) &&
        !clothingProtects(clothing, Affliction::poison)) {
        if (weapon.poisonStrength > outcome.poisonStrength) {
            outcome.poisonStrength = weapon.poisonStrength;
            outcome.poisonTurns = weapon.poisonTurns;
        }
        if (poisonSpecial && outcome.poisonStrength < attacker.level) {
            outcome.poisonStrength = attacker.level;
            outcome.poisonTurns = 3;
        }
        words += "中毒了；";
    }
    if (specialKind == Special::mpLoss) {
        outcome.mp = std::max(outcome.mp - 2 * attacker.level, 0);
        words += "损伤了法力；";
    }

    if (words.empty()) return words;
    return "同时" + words;
}

std::string missLine(const CharacterRecord& attacker, const CharacterRecord& target) {
    return target.name + "避开了" + attacker.name + "的攻击。";
}

void writeHit(CharacterRecord* attacker, std::int32_t targetCode, CharacterRecord* target,
              const PhysicalAttackOutcome& outcome) {
    // With attacker and target the same unit both pointers name one record, so the
    // attacker's part of the blow and the target's part both stay.
    if (target) {
        target->hp -= outcome.damage;
        target->damageTaken += outcome.damage;
        target->paralysisTurns = outcome.paralysisTurns;
        target->sealTurns = outcome.sealTurns;
        target->charmTurns = outcome.charmTurns;
        target->poisonStrength = outcome.poisonStrength;
        target->poisonTurns = outcome.poisonTurns;
        target->mp = outcome.mp;
    }
    if (attacker) {
        attacker->damageDealt += outcome.damage;
        addHitExperience(attacker->weapon);
    }
    // Only the warriors' garments learn from the blows they take, and not in demon-god
    // form.
    if (target && targetCode < UnitCode::enemy && !inDemonGodForm(*target))
        addHitExperience(target->clothing);
}

} // namespace

PhysicalAttackOutcome resolvePhysicalAttack(const CharacterRecord& attacker,
                                            const CharacterRecord& target,
                                            std::int32_t terrainElement,
                                            std::int32_t targetCellElement,
                                            std::int32_t specialKind) {
    const WeaponRecord& weapon = attacker.weapon;
    const WeaponClassRecord& weaponClass = weapon.weaponClass;
    const bool special = specialKind != Special::none;
    const std::int32_t power = special ? weaponClass.specialPower : ordinaryPower;
    const std::string blowWord = special ? "一招" + weaponClass.specialName + "打" : "击";

    PhysicalAttackOutcome outcome;
    outcome.paralysisTurns = target.paralysisTurns;
    outcome.sealTurns = target.sealTurns;
    outcome.charmTurns = target.charmTurns;
    outcome.poisonStrength = target.poisonStrength;
    outcome.poisonTurns = target.poisonTurns;
    outcome.mp = target.mp;

    reseedRandom();
    // The low bound counts the agility bonus, the high bound the agility alone; both
    // rolls are drawn whatever the flags say.
    const std::int32_t low = (attacker.agility + attacker.agilityBonus) * weapon.accuracy / 200;
    const std::int32_t high = attacker.agility * weapon.accuracy / 50;
    outcome.attackRoll = random(low, high) * power / 100;
    outcome.dodgeRoll = random(0, target.agility + target.agilityBonus);
    // A unit that cannot attack, and an invincible target, are told as a plain miss.
    outcome.hit = outcome.attackRoll > outcome.dodgeRoll && attacker.cannotAttack == 0 &&
                  target.invincible == 0;

    if (!outcome.hit) {
        outcome.message = missLine(attacker, target);
        return outcome;
    }

    outcome.damage = rollDamage(attacker, target, terrainElement, targetCellElement, specialKind);
    outcome.hitSound =
        weaponClass.sound + (special ? std::string("0") : std::to_string(weapon.level));
    const DamageWords words = damageWords(outcome.damage, target.hp);
    if (words.yells) outcome.yell = target.voice + "yell";
    outcome.message = target.name + "被" + attacker.name + "的" + weapon.name + blowWord +
                      "中！\r\n" + target.name + words.text;
    outcome.stateText = inflictStates(attacker, target, specialKind, outcome);
    outcome.bonusExperience = target.level / 3 + 2;
    return outcome;
}

void applyPhysicalAttack(std::int32_t attackerCode, std::int32_t targetCode,
                         const PhysicalAttackOutcome& outcome) {
    CharacterRecord* attacker = findUnit(attackerCode);
    CharacterRecord* target = findUnit(targetCode);
    // Taken before the blow is settled: a unit that falls leaves a blank slot behind.
    const std::string shout = (attacker ? attacker->voice : std::string()) + "shout";

    if (outcome.hit) {
        soundOrQueue(outcome.hitSound, voiceSlot);
        if (!outcome.yell.empty()) soundWoundYell(outcome.yell);
        writeHit(attacker, targetCode, target, outcome);
    } else {
        soundOrQueue("dodge1", outcomeSlot);
        appendBattleLog(outcome.message);
    }

    // The worn pieces may rise after a miss too: a piece whose rise was held back earlier
    // rises as soon as it is looked at again.
    if (attacker && attackerCode < UnitCode::enemy && !inDemonGodForm(*attacker))
        levelUpWeapon(attackerCode);
    if (target && targetCode < UnitCode::enemy && !inDemonGodForm(*target))
        levelUpClothing(targetCode);
    const std::string told = outcome.message + outcome.stateText;
    if (outcome.hit) appendBattleLog(told);

    if (battleInfoOn()) {
        showMessage(told);
        checkDefeat(attackerCode, targetCode, outcome.bonusExperience);
        endAction();
    } else {
        checkDefeat(attackerCode, targetCode, outcome.bonusExperience);
        playSound(shout);
        lockInput();
        setBusyTimer(BusyPeriod::action);
    }
}

void performPhysicalAttack(std::int32_t attacker, std::int32_t target, std::int32_t terrainElement,
                           std::int32_t specialKind) {
    const CharacterRecord& striking = unitOrBlank(attacker);
    const CharacterRecord& struck = unitOrBlank(target);
    const PhysicalAttackOutcome outcome =
        resolvePhysicalAttack(striking, struck, terrainElement, groundElement(struck), specialKind);
    applyPhysicalAttack(attacker, target, outcome);
}
