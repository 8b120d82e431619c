// Resolving attacks and spells.
#pragma once
#include <cstdint>

void performPhysicalAttack(std::int32_t attacker, std::int32_t target, std::int32_t element,
                           std::int32_t special);
void castAttackSpell(std::int32_t caster, std::int32_t target, std::int32_t slot,
                     std::int32_t element);
void castSupportSpell(std::int32_t caster, std::int32_t target, std::int32_t slot);
void castAreaAttackSpell(std::int32_t caster, std::int32_t side, std::int32_t x, std::int32_t y,
                         std::int32_t slot);
void castAreaSupportSpell(std::int32_t caster, std::int32_t side, std::int32_t x, std::int32_t y,
                          std::int32_t slot);
