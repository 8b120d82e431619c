/*
 * Applies the rules that act on one character record: growth and derived values, bonuses wearing
 * off, an enemy's strength on placement, and which spells a unit is offered, may cast and how it
 * pays. The element, weapon, ornament and spell records carried in the character supply the norms,
 * reaches and bonuses. Derived values are computed from the bases, so setDerivedValues must run
 * after applyLevelGrowth for the growth to show.
 */
#include "core/records/character.h"

#include <algorithm>

bool holdsCharacter(const CharacterRecord& character) {
    return !character.name.empty();
}

GrowthGrades growthGrades(const CharacterRecord& character) {
    const ElementRecord& e = character.element;
    return {growthGrade(character.constitution, e.constitutionNorm),
            growthGrade(character.spirit, e.spiritNorm),
            growthGrade(character.insight, e.insightNorm),
            growthGrade(character.deftness, e.deftnessNorm)};
}

void applyLevelGrowth(CharacterRecord& character, const GrowthGrades& grades, std::int32_t level,
                      std::int32_t catalogueMoveRange) {
    // With grades 3, 2, 1 and 2, hpBase grows by 15, mpBase by 8, martialBase by 4, magicBase by
    // 3, agilityBase by 4 and speedBase by 3.
    character.hpBase += 5 * grades.constitution;
    character.mpBase += 4 * grades.spirit;
    character.martialBase += grades.constitution + grades.insight;
    character.magicBase += grades.spirit + grades.insight;
    character.agilityBase += 2 * grades.deftness;
    character.speedBase += grades.insight + grades.deftness;
    if (level >= 15)
        character.moveRange = moveRangeAtLevel(character.element, catalogueMoveRange, level);
}

void setDerivedValues(CharacterRecord& character) {
    CharacterRecord& c = character;
    // Integer division: constitution 7 with hpBase 10 gives 7 * 5 / 2 = 17, plus 10, so 27. HP and
    // MP are then reset to full.
    c.hpMax = c.constitution * 5 / 2 + c.hpBase;
    c.mpMax = c.spirit * 2 + c.mpBase;
    c.martial = c.constitution + c.martialBase;
    c.magic = c.spirit + c.magicBase;
    c.agility = c.deftness + c.agilityBase;
    c.speed = c.insight + c.speedBase;
    c.hp = c.hpMax;
    c.mp = c.mpMax;
}

void setDerivedValuesAfterLevelUp(CharacterRecord& character) {
    setDerivedValues(character);
    // The doubling acts on the maximum just recomputed, bases included, and HP is filled again to
    // match it.
    if (character.formStage > 0) {
        character.hpMax *= 2;
        character.hp = character.hpMax;
    }
}

void capAptitudes(CharacterRecord& character) {
    for (std::int32_t* aptitude :
         {&character.constitution, &character.spirit, &character.insight, &character.deftness})
        *aptitude = std::min(*aptitude, 100);
}

const std::string& characterTitle(const CharacterRecord& character) {
    return titleAtLevel(character.element, character.level);
}

std::int32_t targetStageCount(const CharacterRecord& character, std::int32_t stage) {
    return static_cast<std::int32_t>(
        std::count(character.targetStages.begin(), character.targetStages.end(), stage));
}

// Penalties (negative bonuses) are left as they are: 25 becomes 15, 7 becomes 0 and -5 stays -5.
std::int32_t wornOffBonus(std::int32_t bonus) {
    return bonus > 0 ? std::max(bonus - 10, 0) : bonus;
}

void wearOffStatBonuses(CharacterRecord& unit) {
    unit.martialBonus = wornOffBonus(unit.martialBonus);
    unit.magicBonus = wornOffBonus(unit.magicBonus);
    unit.agilityBonus = wornOffBonus(unit.agilityBonus);
    unit.speedBonus = wornOffBonus(unit.speedBonus);
}

void applyEnemyStrength(CharacterRecord& enemy) {
    // A percentage of 0 or below leaves the copied value alone; 150 turns an hpMax of 8000 into
    // 12000, which the cap below cuts to 9999.
    if (enemy.hpPercent > 0) {
        enemy.hpMax = enemy.hpMax * enemy.hpPercent / 100;
        enemy.hp = enemy.hpMax;
    }
    if (enemy.mpPercent > 0) {
        enemy.mpMax = enemy.mpMax * enemy.mpPercent / 100;
        enemy.mp = enemy.mpMax;
    }
    // The cap also sets the current value to 9999, even when no percentage was applied.
    if (enemy.hpMax >= 10000) enemy.hpMax = enemy.hp = 9999;
    if (enemy.mpMax >= 10000) enemy.mpMax = enemy.mp = 9999;
}

bool countsAsElement(const CharacterRecord& unit, std::int32_t element) {
    return unit.element.number == element || unit.ornament.element == element;
}

bool weaponReaches(const CharacterRecord& unit, std::int32_t distance) {
    return distance >= unit.weapon.minRange &&
           distance <= unit.weapon.maxRange + unit.ornament.attackRangeBonus;
}

std::int32_t spellRangeFor(const CharacterRecord& caster, const SpellRecord& spell) {
    return spell.range + caster.ornament.spellRangeBonus;
}

std::int32_t spellAreaFor(const CharacterRecord& caster, const SpellRecord& spell) {
    return spell.area + caster.ornament.spellAreaBonus;
}

bool spellOfferedToWarrior(const CharacterRecord& warrior, const SpellRecord& spell) {
    // In form only form skills count: a skill needing stage 2 is offered at stages 2 and 3 but not
    // at 1, and a stage-0 spell is not offered.
    if (warrior.formStage >= 1)
        return spell.requiredFormStage >= 1 && spell.requiredFormStage <= warrior.formStage;
    if (spell.requiredFormStage != 0) return false;
    // deitiesSummoned is a List indexed from 1, so a requiredDeity outside its entries ends the
    // game through the index check.
    return spell.requiredDeity == 0 || warrior.deitiesSummoned[spell.requiredDeity] != 0;
}

bool warriorCanCast(const CharacterRecord& warrior, const SpellRecord& spell,
                    std::int32_t battleTalismans) {
    if (warrior.hp < spell.hpFloor || warrior.mp < spell.mpCost) return false;
    return warrior.formStage == 0 || battleTalismans >= spell.talismanCost;
}

bool computerMayCast(const CharacterRecord& unit, const SpellRecord& spell, bool hostile,
                     std::int32_t battleTalismans) {
    const bool rightTarget =
        hostile ? spell.target == SpellTarget::enemies
                : spell.target == SpellTarget::self || spell.target == SpellTarget::allies;
    if (!rightTarget || unit.hp < spell.hpFloor || unit.mp < spell.mpCost) return false;
    if (unit.formStage >= 1) {
        // A charmed warrior in form still spends the party's talismans.
        const bool paid = unit.side != Side::player || battleTalismans >= spell.talismanCost;
        // A talismanCost of 0 rules out a spell in form; an enemy or ally in form passes the
        // talisman check whatever the party's count.
        return spell.talismanCost > 0 && spell.requiredFormStage <= unit.formStage && paid;
    }
    return spell.requiredFormStage == 0;
}

void paySpellCost(CharacterRecord& caster, const SpellRecord& spell, bool casterIsWarrior,
                  std::int32_t& battleTalismans) {
    // A warrior's spell with no talisman cost still costs MP; battleTalismans is the caller's
    // count and is lowered in place.
    if (casterIsWarrior && spell.talismanCost > 0)
        battleTalismans -= spell.talismanCost;
    else
        caster.mp -= spell.mpCost;
}
