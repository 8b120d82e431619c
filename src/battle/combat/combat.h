// Resolving attacks and spells.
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

void performPhysicalAttack(std::int32_t attacker, std::int32_t target, std::int32_t element,
                           std::int32_t special);
void castAttackSpell(std::int32_t caster, std::int32_t target, std::int32_t slot,
                     std::int32_t element);
void castSupportSpell(std::int32_t caster, std::int32_t target, std::int32_t slot);
void castAreaAttackSpell(std::int32_t caster, std::int32_t side, std::int32_t x, std::int32_t y,
                         std::int32_t slot);
void castAreaSupportSpell(std::int32_t caster, std::int32_t side, std::int32_t x, std::int32_t y,
                          std::int32_t slot);
