// Resolving attacks and spells.
//
// A weapon blow is worked out in two halves. Resolving reads the two units and the
// ground, draws the random numbers and returns what happened, changing nothing; applying
// writes the outcome into the units, the battle log and the sound queue, tells the
// player and ends the action. The player's commands and the computer's choices both
// come through performPhysicalAttack, which joins the two.
#pragma once
#include <cstdint>
#include <string>

#include "core/records/character.h"

// The words that follow a wounded unit's name: "损失了n点体力，" and how heavy the wound
// is against the HP the unit had before the blow, or "没有受伤。" alone for no damage.
// A heavy or deadly wound makes the unit yell.
struct DamageWords {
    std::string text;
    bool yells = false;
    bool operator==(const DamageWords&) const = default;
};
DamageWords damageWords(std::int32_t damage, std::int32_t referenceHp);

// The yell of a heavily wounded unit: played at once with battle info on, else left
// in the outcome slot of the sound queue over whatever waited there.
void soundWoundYell(const std::string& yellKey);

// The words of the wound (as damageWords), and the yell when the wound is heavy.
std::string describeDamage(std::int32_t damage, std::int32_t referenceHp,
                           const std::string& yellKey);

// Everything one weapon blow decides.
struct PhysicalAttackOutcome {
    bool hit = false;
    std::int32_t attackRoll = 0;
    std::int32_t dodgeRoll = 0;
    std::int32_t damage = 0; // after every multiplier, the minimum and the cap

    // The target's states and MP after the blow (as they were, on a miss).
    std::int32_t paralysisTurns = 0;
    std::int32_t sealTurns = 0;
    std::int32_t charmTurns = 0;
    std::int32_t poisonStrength = 0;
    std::int32_t poisonTurns = 0;
    std::int32_t mp = 0;

    // On a hit: who was hit by what and how badly; on a miss: who dodged whom.
    std::string message;
    std::string stateText;            // "同时被定身；…", empty when no state took hold
    std::string hitSound;             // the weapon class's sound and the weapon's level, or "0"
    std::string yell;                 // the target's yell of a heavy wound; empty for a lighter one
    std::int32_t bonusExperience = 0; // what the blow is worth to an attacking warrior

    bool operator==(const PhysicalAttackOutcome&) const = default;
};

// Reseeds the generator and resolves a blow of `attacker` on `target`. `terrainElement`
// is the element of the attacker's cell, `targetCellElement` that of the target's;
// `specialKind` 0 is an ordinary blow, else the attacker's weapon class, whose special
// attack it is (1 MP loss, 2 charm, 3 damage × 1.30, 4 seal, 5 poison, 6 damage × 1.50,
// 7 paralysis, 8 damage × 1.15).
PhysicalAttackOutcome resolvePhysicalAttack(const CharacterRecord& attacker,
                                            const CharacterRecord& target,
                                            std::int32_t terrainElement,
                                            std::int32_t targetCellElement,
                                            std::int32_t specialKind);

// Writes a resolved blow into the two units on the field (one unit when both codes
// are the same), the log and the sounds, raises the worn pieces, settles the target and
// ends the action: at once with battle info on, through the busy timer with it off.
void applyPhysicalAttack(std::int32_t attacker, std::int32_t target,
                         const PhysicalAttackOutcome& outcome);

// One weapon blow of a unit on the field against another, by UnitCode, from a cell of
// element `terrainElement`. A code of 400 or more stands for a blank unit.
void performPhysicalAttack(std::int32_t attacker, std::int32_t target, std::int32_t terrainElement,
                           std::int32_t specialKind);

// Spells. A spell is cast from a slot of the caster's own spell list (its copy carries
// the values of its level). A cast is an area cast when the spell's area plus the caster's
// ornament's area bonus is not 0: the area routines pay once, sweep every unit in reach
// through the one-unit halves below, and end the action once; a single cast pays, acts
// on its one unit and ends the action itself. Casters and targets are named by UnitCode
// and may be of any side; a caster may be its own target, and then every change lands
// on its one record.

// An attack spell cast by `caster` from slot `slot` at the unit `target`, from a cell of
// element `element`.
void castAttackSpell(std::int32_t caster, std::int32_t target, std::int32_t slot,
                     std::int32_t element);
// A support spell (heal, restore, raise, cure, float, the revive light) on one unit.
void castSupportSpell(std::int32_t caster, std::int32_t target, std::int32_t slot);
// The area spells round the cell (x, y). `side` not 0: the caster fights for the player's
// side (its attack sweeps the enemies, its support the warriors and then the allies);
// 0: for the enemy side (the other way round).
void castAreaAttackSpell(std::int32_t caster, std::int32_t side, std::int32_t x, std::int32_t y,
                         std::int32_t slot);
void castAreaSupportSpell(std::int32_t caster, std::int32_t side, std::int32_t x, std::int32_t y,
                          std::int32_t slot);

// Everything one attack spell decides against one unit.
struct AttackSpellOutcome {
    bool hit = false;
    std::int32_t casterRoll = 0;
    std::int32_t targetRoll = 0;
    // HP the target loses: the formula with its multipliers and minimum, or the drain,
    // never more than the target has.
    std::int32_t damage = 0;
    bool drainsHp = false;      // the caster takes the damage as HP, up to its maximum
    bool drainsMp = false;      // the caster takes mpDrained as MP, up to its maximum
    std::int32_t mpDrained = 0; // MP the target loses to the caster

    // The target's states after the hit (as they were, on a miss).
    std::int32_t paralysisTurns = 0;
    std::int32_t sealTurns = 0;
    std::int32_t charmTurns = 0;
    std::int32_t poisonStrength = 0;
    std::int32_t poisonTurns = 0;

    // On a hit: who was struck by what and how badly; on a miss: who avoided whom.
    std::string message;
    std::string sideEffectText;       // "同时…": drains and states; empty when none
    std::string yell;                 // the target's yell of a heavy wound, or empty
    std::int32_t bonusExperience = 0; // what the hit is worth to a warrior caster

    bool operator==(const AttackSpellOutcome&) const = default;
};

// Reseeds the generator and resolves `spell` of `caster` on `target`: both hit rolls,
// then on a hit the damage, drains and states. `castElement` is the element of the cell
// the cast is made from (or of an area's centre), `targetCellElement` that of the
// target's own cell. Changes nothing.
AttackSpellOutcome resolveAttackSpell(const CharacterRecord& caster, const CharacterRecord& target,
                                      const SpellRecord& spell, std::int32_t castElement,
                                      std::int32_t targetCellElement);
// Writes a resolved attack spell into the two units (the cost is paid before), trains
// the spell and the target's garment, raises them, logs, tells the player and settles
// the target. A single cast then ends the action; one unit of an area cast leaves the
// spell's sound, experience and rise and the end to the area routine.
void applyAttackSpell(std::int32_t caster, std::int32_t target, std::int32_t slot, bool areaCast,
                      const AttackSpellOutcome& outcome);

// What a support spell leaves on its target, and the words of its effects.
struct SupportSpellOutcome {
    std::int32_t hp = 0;
    std::int32_t mp = 0;
    std::int32_t martialBonus = 0;
    std::int32_t magicBonus = 0;
    std::int32_t agilityBonus = 0;
    std::int32_t speedBonus = 0;
    std::int32_t poisonStrength = 0;
    std::int32_t poisonTurns = 0;
    std::int32_t paralysisTurns = 0;
    std::int32_t charmTurns = 0;
    std::int32_t sealTurns = 0;
    std::int32_t floatTurns = 0;
    std::int32_t reviveTurns = 0;
    std::string effectText; // "恢复了140点体力。身上的毒素被清除了；", empty for no effect

    bool operator==(const SupportSpellOutcome&) const = default;
};

// The effects of `spell` on `target` as it stands (after the cost, when it is the caster
// itself). Draws nothing and changes nothing.
SupportSpellOutcome resolveSupportSpell(const CharacterRecord& target, const SpellRecord& spell);
// Writes a resolved support spell into the target, trains the caster's spell (and a
// warrior caster), and tells the player. A single use logs, levels the spell and ends
// the action; one unit of an area use leaves those to the area routine.
void applySupportSpell(std::int32_t caster, std::int32_t target, std::int32_t slot, bool areaUse,
                       const SupportSpellOutcome& outcome);
