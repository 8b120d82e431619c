// How the spell table is written down: one row per spell in the columns of the spell
// lists (name, sound, level and MP or form stage and talismans, target, range, area,
// power, accuracy) and a few effects, each turned into a SpellRecord.
#pragma once
#include <array>
#include <cstdint>

#include "core/records/spell.h"

namespace spell_rows {

// What a spell adds at spell levels 1 to 5.
using ByLevel = std::array<std::int32_t, 5>;

// Range and area: a base plus a by-level list.
struct Reach {
    std::int32_t base = 0;
    ByLevel byLevel{};
};
// Power and accuracy: a base plus a step per spell level.
struct Growth {
    std::int32_t base = 0;
    std::int32_t perLevel = 0;
};

enum class EffectKind : std::uint8_t {
    none,
    heal,
    martialRaise,
    magicRaise,
    agilityRaise,
    speedRaise,
    paralysis,
    poison,
    charm,
    seal,
    floating,
    revive,
    cures,
    deity,
    hpDrain,
    mpDrain,
};

// The states a spell cures, joined with |.
inline constexpr std::int32_t poisoned = 1, paralysed = 2, charmed = 4, sealed = 8;

struct Effect {
    EffectKind kind = EffectKind::none;
    std::int32_t base = 0;
    std::int32_t perLevel = 0; // heal, raises, poison strength, drains
    ByLevel byLevel{};         // paralysis, charm, seal, float, revive
    std::int32_t extra = 0;    // poison turns; the cured states
};

constexpr Effect heal(std::int32_t base, std::int32_t perLevel = 0) {
    return {EffectKind::heal, base, perLevel, {}, 0};
}
constexpr Effect raiseMartial(std::int32_t base, std::int32_t perLevel) {
    return {EffectKind::martialRaise, base, perLevel, {}, 0};
}
constexpr Effect raiseMagic(std::int32_t base, std::int32_t perLevel) {
    return {EffectKind::magicRaise, base, perLevel, {}, 0};
}
constexpr Effect raiseAgility(std::int32_t base, std::int32_t perLevel) {
    return {EffectKind::agilityRaise, base, perLevel, {}, 0};
}
constexpr Effect raiseSpeed(std::int32_t base, std::int32_t perLevel) {
    return {EffectKind::speedRaise, base, perLevel, {}, 0};
}
constexpr Effect paralysis(std::int32_t base, ByLevel byLevel = {}) {
    return {EffectKind::paralysis, base, 0, byLevel, 0};
}
// A poison given with 0 turns sets the strength but never does damage.
constexpr Effect poison(std::int32_t strength, std::int32_t perLevel, std::int32_t turns) {
    return {EffectKind::poison, strength, perLevel, {}, turns};
}
constexpr Effect charm(std::int32_t base, ByLevel byLevel = {}) {
    return {EffectKind::charm, base, 0, byLevel, 0};
}
constexpr Effect seal(std::int32_t base, ByLevel byLevel = {}) {
    return {EffectKind::seal, base, 0, byLevel, 0};
}
constexpr Effect floating(std::int32_t base, ByLevel byLevel = {}) {
    return {EffectKind::floating, base, 0, byLevel, 0};
}
constexpr Effect revive(std::int32_t base, ByLevel byLevel = {}) {
    return {EffectKind::revive, base, 0, byLevel, 0};
}
constexpr Effect cures(std::int32_t states, std::int32_t fromLevel) {
    return {EffectKind::cures, fromLevel, 0, {}, states};
}
// Castable by the player only once this deity has been summoned in the battle.
constexpr Effect needsDeity(std::int32_t deity) {
    return {EffectKind::deity, deity, 0, {}, 0};
}
constexpr Effect hpDrain(std::int32_t base, std::int32_t perLevel) {
    return {EffectKind::hpDrain, base, perLevel, {}, 0};
}
constexpr Effect mpDrain(std::int32_t base, std::int32_t perLevel) {
    return {EffectKind::mpDrain, base, perLevel, {}, 0};
}

using Effects = std::array<Effect, 4>;

// Target kinds in the rows.
inline constexpr std::int32_t self = SpellTarget::self, enemy = SpellTarget::enemies,
                              ally = SpellTarget::allies;

// An ordinary spell: learned by level, paid in MP.
struct SpellRow {
    std::int32_t number;
    const char* name;
    const char* sound;
    std::int32_t requiredLevel;
    std::int32_t mpCost;
    std::int32_t target;
    Reach range;
    Reach area;
    Growth power;
    Growth accuracy;
    Effects effects;
};

// A skill of the demon-god form: offered from its form stage on, paid by a warrior in
// battle talismans, and only while the caster has the HP floor.
struct FormSkillRow {
    std::int32_t number;
    const char* name;
    const char* sound;
    std::int32_t formStage;
    std::int32_t talismans;
    std::int32_t hpFloor;
    std::int32_t target;
    Reach range;
    Reach area;
    Growth power;
    Growth accuracy;
    Effects effects;
};

SpellRecord spellFromRow(const SpellRow& row);
SpellRecord spellFromRow(const FormSkillRow& row);

// Rows 1 to 80: the element spells and the deities' skills.
void writeElementAndDeitySpells(SpellTable& spells);
// Rows 101 to 316: the characters' own spells and the skills of their forms.
void writeCharacterSkills(SpellTable& spells);

} // namespace spell_rows
