/*
 * Works out a garment's state from its catalogue row and level, the experience it gains from hits,
 * when it may level up, what it protects against and what selling it brings. clothingAtLevel
 * rebuilds the garment from the row each time, so its defences follow from the row, level and
 * class alone.
 */
#include "core/records/clothing.h"

#include <algorithm>

#include "core/records/levels.h"

bool holdsClothing(const ClothingRecord& garment) {
    return !garment.name.empty();
}
bool holdsOrnament(const OrnamentRecord& ornament) {
    return !ornament.name.empty();
}

ClothingRecord clothingAtLevel(const ClothingRecord& row, std::int32_t level,
                               std::int32_t experience) {
    // At the top level experience drops to 0; at every level it is held to maxEquipmentExperience.
    if (level >= maxPieceLevel) {
        level = maxPieceLevel;
        experience = 0;
    }
    experience = std::min(experience, maxEquipmentExperience);

    ClothingRecord garment = row;
    garment.level = level;
    garment.experience = experience;
    garment.experienceNeeded = experienceNeededAt(level);
    // defenceByLevel is indexed from 1, so level must lie within its length. For example, defence
    // 20, defencePerLevel 3, level 2, an entry of 4 and a class percent of 150 give (20 + 10) *
    // 150 / 100 = 45.
    const std::int32_t growth = row.defencePerLevel * level + row.defenceByLevel[level];
    garment.defence = (row.defence + growth) * row.clothingClass.defencePercent / 100;
    garment.magicDefence =
        (row.magicDefence + growth) * row.clothingClass.magicDefencePercent / 100;
    return garment;
}

void addHitExperience(ClothingRecord& garment) {
    if (!holdsClothing(garment) || garment.level >= maxPieceLevel) return;
    if (garment.experience < maxEquipmentExperience)
        garment.experience = std::min(garment.experience + 2, maxEquipmentExperience);
}

bool clothingLevelUpDue(const ClothingRecord& garment, std::int32_t wearerMpMax) {
    if (garment.level >= maxPieceLevel) return false;
    if (garment.experience < garment.experienceNeeded) return false;
    // Below level 4, experience alone is enough; from level 4 on, the wearer also needs a maximum
    // MP of 800.
    return garment.level < 4 || wearerMpMax >= 800;
}

PieceProgress restoredClothingProgress(std::int32_t level, std::int32_t experience,
                                       std::int32_t wearerMpMax) {
    // A top-level garment restored on a wearer below 800 MP falls back to level 4 with full
    // experience.
    if (level >= maxPieceLevel && wearerMpMax < 800) return {4, maxEquipmentExperience};
    return {level, experience};
}

bool clothingProtects(const ClothingRecord& garment, Affliction state) {
    std::int32_t flag = 0, fromLevel = 0;
    switch (state) {
    case Affliction::poison:
        flag = garment.poisonImmune;
        fromLevel = garment.poisonImmuneLevel;
        break;
    case Affliction::paralysis:
        flag = garment.paralysisImmune;
        fromLevel = garment.paralysisImmuneLevel;
        break;
    case Affliction::seal:
        flag = garment.sealImmune;
        fromLevel = garment.sealImmuneLevel;
        break;
    case Affliction::charm:
        flag = garment.charmImmune;
        fromLevel = garment.charmImmuneLevel;
        break;
    }
    return flag != 0 && garment.level >= fromLevel;
}

SaleProceeds saleProceeds(const ClothingRecord& garment) {
    SaleProceeds sale{garment.price / 2, 0, 0};
    if (garment.level >= 3) {
        sale.exchangeItem = exchangeItemNumber(garment.clothingClass.exchangeKind);
        // Level 3 gives one exchange item and each higher level one more; the silver is half the
        // price, rounded down.
        sale.exchangeCount = garment.level - 2;
    }
    return sale;
}
