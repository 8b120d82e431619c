// Clothing classes, garments and ornaments. A garment in a character's slot is a copy of
// its table row worked out for its level (with its own copy of its class); an ornament
// is a plain copy of its row.
#pragma once
#include <cstdint>
#include <string>

#include "core/basics/containers.h"
#include "core/records/weapon.h" // ExchangeKind, PieceProgress, SaleProceeds

// The three kinds of garment.
namespace ClothingClass {
inline constexpr std::int32_t cloth = 1, silk = 2, leather = 3;
}

struct ClothingClassRecord {
    std::string name{}; // "袍服类", "袈裟类", "甲胄类"
    std::int32_t exchangeKind = 0;
    std::int32_t defencePercent = 0;
    std::int32_t magicDefencePercent = 0;

    bool operator==(const ClothingClassRecord&) const = default;
};

struct ClothingRecord {
    std::string name{}; // empty: no garment in the slot
    std::int32_t number = 0;
    ClothingClassRecord clothingClass{};
    std::string description{};
    std::int32_t level = 0;
    std::int32_t experience = 0;
    std::int32_t experienceNeeded = 0;
    std::int32_t defence = 0;      // base in a row, the level's value when worn
    std::int32_t magicDefence = 0; // likewise
    std::int32_t defencePerLevel = 0;
    std::int32_t poisonImmune = 0;
    std::int32_t poisonImmuneLevel = 0;
    std::int32_t paralysisImmune = 0;
    std::int32_t paralysisImmuneLevel = 0;
    std::int32_t charmImmune = 0;
    std::int32_t charmImmuneLevel = 0;
    std::int32_t sealImmune = 0;
    std::int32_t sealImmuneLevel = 0;
    List<std::int32_t> defenceByLevel = List<std::int32_t>(5);
    std::int32_t price = 0;

    bool operator==(const ClothingRecord&) const = default;
};

struct OrnamentRecord {
    std::string name{};
    std::int32_t number = 0;
    std::string description{};
    std::int32_t element = 0; // the wearer also counts as this element on the ground
    std::int32_t moveRangeBonus = 0;
    std::int32_t grantsFloat = 0;
    std::int32_t spellRangeBonus = 0;
    std::int32_t spellAreaBonus = 0;
    std::int32_t attackRangeBonus = 0;
    std::int32_t hpRegen = 0; // at the end of each of the wearer's actions
    std::int32_t mpRegen = 0;
    std::int32_t price = 0;

    bool operator==(const OrnamentRecord&) const = default;
};

using ClothingClassTable = Table<ClothingClassRecord, 3>;
using ClothingTable = Table<ClothingRecord, 100>;
using OrnamentTable = Table<OrnamentRecord, 100>;

bool holdsClothing(const ClothingRecord& garment);
bool holdsOrnament(const OrnamentRecord& ornament);

// The garment of a table row at a level with some experience, as a character wears it:
// both defences grow by level and are then weighed by the class's percentages. A level
// of 5 or more is taken as 5 with no experience; experience stops at 250.
ClothingRecord clothingAtLevel(const ClothingRecord& row, std::int32_t level,
                               std::int32_t experience);

// A hit on a warrior trains its worn garment by 2, while there is a garment below level
// 5 with less than 250 experience.
void addHitExperience(ClothingRecord& garment);
// Whether the worn garment is due to rise a level: as for weapons, but the step from 4
// to 5 needs a wearer of 800 maximum MP.
bool clothingLevelUpDue(const ClothingRecord& garment, std::int32_t wearerMpMax);
// A saved level-5 garment returns at level 4 with 250 experience to a member below
// 800 maximum MP.
PieceProgress restoredClothingProgress(std::int32_t level, std::int32_t experience,
                                       std::int32_t wearerMpMax);

// The states a worn garment may guard against, in the order its description lists them.
enum class Affliction { poison, paralysis, seal, charm };
inline constexpr Affliction afflictionsInListOrder[] = {Affliction::poison, Affliction::paralysis,
                                                        Affliction::seal, Affliction::charm};
// Whether the garment, at its current level, keeps the state off its wearer.
bool clothingProtects(const ClothingRecord& garment, Affliction state);

SaleProceeds saleProceeds(const ClothingRecord& garment);
