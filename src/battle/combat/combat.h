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

#include "shell/records/character.h"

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

void castAttackSpell(std::int32_t caster, std::int32_t target, std::int32_t slot,
                     std::int32_t element);
void castSupportSpell(std::int32_t caster, std::int32_t target, std::int32_t slot);
void castAreaAttackSpell(std::int32_t caster, std::int32_t side, std::int32_t x, std::int32_t y,
                         std::int32_t slot);
void castAreaSupportSpell(std::int32_t caster, std::int32_t side, std::int32_t x, std::int32_t y,
                          std::int32_t slot);
