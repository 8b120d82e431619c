/*
 * Converts the written-down spell rows into SpellRecords. commonColumns copies the columns that
 * ordinary spells and form skills share, then feeds each of the row's four effects to applyEffect,
 * which writes the fields for that effect's kind. The two spellFromRow overloads add the cost
 * columns of their own row type. Neither overload sets the record's number; buildSpellTable stamps
 * it afterwards.
 */
#include "data/rules/spell_rows.h"

namespace spell_rows {
namespace {

// Always yields exactly five entries, zeros included, so a by-level list written as {} still
// becomes five zeros.
List<std::int32_t> levels(const ByLevel& byLevel) {
    List<std::int32_t> list;
    for (std::int32_t value : byLevel)
        list.append(value);
    return list;
}

// states is a mask of the poisoned, paralysed, charmed and sealed bits. cures(poisoned | charmed,
// 3) gives states 5, which sets only the poison and charm fields, both to 3.
void setCures(SpellRecord& spell, std::int32_t states, std::int32_t fromLevel) {
    if (states & poisoned) spell.curesPoisonFromLevel = fromLevel;
    if (states & paralysed) spell.curesParalysisFromLevel = fromLevel;
    if (states & charmed) spell.curesCharmFromLevel = fromLevel;
    if (states & sealed) spell.curesSealFromLevel = fromLevel;
}

// Two effects of the same kind overwrite each other, with the later slot winning. Unused slots are
// none and change nothing.
void applyEffect(SpellRecord& spell, const Effect& e) {
    switch (e.kind) {
    case EffectKind::none:
        break;
    case EffectKind::heal:
        spell.heal = e.base;
        spell.healPerLevel = e.perLevel;
        break;
    case EffectKind::martialRaise:
        spell.martialRaise = e.base;
        spell.martialRaisePerLevel = e.perLevel;
        break;
    case EffectKind::magicRaise:
        spell.magicRaise = e.base;
        spell.magicRaisePerLevel = e.perLevel;
        break;
    case EffectKind::agilityRaise:
        spell.agilityRaise = e.base;
        spell.agilityRaisePerLevel = e.perLevel;
        break;
    case EffectKind::speedRaise:
        spell.speedRaise = e.base;
        spell.speedRaisePerLevel = e.perLevel;
        break;
    case EffectKind::paralysis:
        spell.paralysisTurns = e.base;
        spell.paralysisByLevel = levels(e.byLevel);
        break;
    case EffectKind::poison:
        spell.poisonStrength = e.base;
        spell.poisonPerLevel = e.perLevel;
        // The poison's turn count travels in extra, not in perLevel.
        spell.poisonTurns = e.extra;
        break;
    case EffectKind::charm:
        spell.charmTurns = e.base;
        spell.charmByLevel = levels(e.byLevel);
        break;
    case EffectKind::seal:
        spell.sealTurns = e.base;
        spell.sealByLevel = levels(e.byLevel);
        break;
    case EffectKind::floating:
        spell.floatTurns = e.base;
        spell.floatByLevel = levels(e.byLevel);
        break;
    case EffectKind::revive:
        spell.reviveTurns = e.base;
        spell.reviveByLevel = levels(e.byLevel);
        break;
    case EffectKind::cures:
        // cures() stores the level in base and the mask in extra, hence the swapped order of
        // arguments here.
        setCures(spell, e.extra, e.base);
        break;
    case EffectKind::deity:
        spell.requiredDeity = e.base;
        break;
    case EffectKind::hpDrain:
        spell.hpDrain = e.base;
        spell.hpDrainPerLevel = e.perLevel;
        break;
    case EffectKind::mpDrain:
        spell.mpDrain = e.base;
        spell.mpDrainPerLevel = e.perLevel;
        break;
    }
}

// The columns every kind of row shares.
SpellRecord commonColumns(const char* name, const char* sound, std::int32_t target,
                          const Reach& range, const Reach& area, const Growth& power,
                          const Growth& accuracy, const Effects& effects) {
    SpellRecord spell;
    spell.name = name;
    spell.sound = sound;
    spell.target = target;
    spell.range = range.base;
    spell.rangeByLevel = levels(range.byLevel);
    spell.area = area.base;
    spell.areaByLevel = levels(area.byLevel);
    spell.power = power.base;
    spell.powerPerLevel = power.perLevel;
    spell.accuracy = accuracy.base;
    spell.accuracyPerLevel = accuracy.perLevel;
    // The effects are applied in array order, after the shared columns are set.
    for (const Effect& effect : effects)
        applyEffect(spell, effect);
    return spell;
}

} // namespace

SpellRecord spellFromRow(const SpellRow& row) {
    SpellRecord spell = commonColumns(row.name, row.sound, row.target, row.range, row.area,
                                      row.power, row.accuracy, row.effects);
    // Only ordinary spells set the level and MP cost. The form-stage, talisman and HP-floor fields
    // keep their SpellRecord defaults.
    spell.requiredLevel = row.requiredLevel;
    spell.mpCost = row.mpCost;
    return spell;
}

SpellRecord spellFromRow(const FormSkillRow& row) {
    SpellRecord spell = commonColumns(row.name, row.sound, row.target, row.range, row.area,
                                      row.power, row.accuracy, row.effects);
    // Form skills set these three instead, and leave the level and MP cost at their defaults.
    spell.requiredFormStage = row.formStage;
    spell.talismanCost = row.talismans;
    spell.hpFloor = row.hpFloor;
    return spell;
}

} // namespace spell_rows
