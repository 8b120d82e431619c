/*
 * Works out a worn weapon's values from its table row and answers what the game asks of a weapon:
 * training from hits, when a level-up is due, how it returns from a saved game, who may take it
 * up, its special attack and what selling it brings. weaponAtLevel and weaponAsOffered both copy
 * the row and pass it through setLevelValues. So attack, reach and accuracy are always rebuilt
 * from the row and its class copy, never from an earlier levelled weapon.
 */
#include "core/records/weapon.h"

#include <algorithm>

#include "core/records/levels.h"

bool holdsWeapon(const WeaponRecord& weapon) {
    return !weapon.name.empty();
}

namespace {
// Experience needed, attack, reach and accuracy of a level.
void setLevelValues(WeaponRecord& weapon, const WeaponRecord& row, std::int32_t level) {
    const WeaponClassRecord& kind = row.weaponClass;
    weapon.level = level;
    weapon.experienceNeeded = experienceNeededAt(level);
    // Row base plus per-level growth plus that level's own bonus: attack 10, attackPerLevel 3 and
    // attackByLevel[2] = 5 give 10 + 6 + 5 = 21 at level 2.
    weapon.attack = row.attack + row.attackPerLevel * level + row.attackByLevel[level];
    weapon.minRange = kind.minRange;
    weapon.maxRange = kind.maxRangeBase + kind.maxRangeByLevel[level];
    weapon.accuracy = kind.accuracyBase + kind.accuracyPerLevel * level;
}
} // namespace

WeaponRecord weaponAtLevel(const WeaponRecord& row, std::int32_t level, std::int32_t experience) {
    // A level of 7 becomes maxPieceLevel with experience reset to 0, so an out-of-range level is
    // treated as a fully raised weapon.
    if (level > 4) {
        level = maxPieceLevel;
        experience = 0;
    }
    // Experience above the cap, such as 300, is stored as maxEquipmentExperience.
    experience = std::min(experience, maxEquipmentExperience);

    WeaponRecord weapon = row;
    setLevelValues(weapon, row, level);
    weapon.experience = experience;
    // Status-effect strengths come from the row's per-level lists; weaponAsOffered skips this, so
    // a shop copy keeps the row's own values.
    weapon.paralysisTurns = row.paralysisByLevel[level];
    weapon.sealTurns = row.sealByLevel[level];
    weapon.charmTurns = row.charmByLevel[level];
    weapon.poisonStrength = row.poisonByLevel[level];
    return weapon;
}

WeaponRecord weaponAsOffered(const WeaponRecord& row) {
    WeaponRecord weapon = row;
    setLevelValues(weapon, row, 1);
    weapon.experience = 0;
    return weapon;
}

void addHitExperience(WeaponRecord& weapon) {
    // Each hit adds 2 and stops exactly at the cap: one below the cap ends at the cap, not one
    // past it.
    if (weapon.experience < maxEquipmentExperience)
        weapon.experience = std::min(weapon.experience + 2, maxEquipmentExperience);
}

bool weaponLevelUpDue(const WeaponRecord& weapon, std::int32_t wearerHpMax) {
    if (weapon.level >= maxPieceLevel) return false;
    if (weapon.experience < weapon.experienceNeeded) return false;
    // A level-4 weapon with enough experience still waits if its wearer has 900 maximum HP; levels
    // 1 to 3 rise whatever the HP.
    return weapon.level < 4 || wearerHpMax >= 1000;
}

PieceProgress restoredWeaponProgress(std::int32_t level, std::int32_t experience,
                                     std::int32_t wearerHpMax) {
    // Sets the weapon back to the state weaponLevelUpDue would have left it in: level 4 with full
    // experience, waiting for the HP requirement.
    if (level >= maxPieceLevel && wearerHpMax < 1000) return {4, maxEquipmentExperience};
    return {level, experience};
}

bool suitsElement(const WeaponRecord& weapon, std::int32_t element) {
    // Element 0 or below never suits a weapon, even if the class's element list holds zeros in
    // unused entries.
    return element >= 1 && weapon.weaponClass.elements.contains(element);
}

bool specialAttackAllowed(const WeaponRecord& weapon, std::int32_t wearerLevel) {
    return wearerLevel >= weapon.weaponClass.specialLevel;
}

SaleProceeds saleProceeds(const WeaponRecord& weapon) {
    // Integer division rounds down, so a price of 75 yields 37 silver.
    SaleProceeds sale{weapon.price / 2, 0, 0};
    // Level 3 gives 1 exchange item, level 4 gives 2 and level 5 gives 3.
    if (weapon.level >= 3) {
        sale.exchangeItem = exchangeItemNumber(weapon.weaponClass.exchangeKind);
        sale.exchangeCount = weapon.level - 2;
    }
    return sale;
}
