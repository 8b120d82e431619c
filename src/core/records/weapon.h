// Weapon classes and weapons. A row of the weapon table holds base values; a weapon in a
// character's hands is a copy worked out for its level. Each weapon carries its own copy
// of its class.
#pragma once
#include <cstdint>
#include <string>

#include "core/basics/containers.h"

// The eight weapon classes; a class number is also the kind of its special attack.
namespace WeaponClass {
inline constexpr std::int32_t staff = 1, sword = 2, stick = 3, spear = 4, arrow = 5, hammer = 6,
                              fork = 7, bite = 8;
}

// What selling a levelled weapon or garment yields besides silver: one of the items
// 51 to 55, named like the aptitudes (see exchangeItemNumber).
namespace ExchangeKind {
inline constexpr std::int32_t constitution = 1, spirit = 2, insight = 3, deftness = 4,
                              experience = 5;
}
constexpr std::int32_t exchangeItemNumber(std::int32_t exchangeKind) {
    return 50 + exchangeKind;
}

struct WeaponClassRecord {
    std::string name{};  // "杖类", ...
    std::string sound{}; // sound key prefix: + weapon level for a hit, + "0" for a special
    std::int32_t number = 0;
    std::int32_t maxRangeBase = 0;
    std::int32_t minRange = 0;
    List<std::int32_t> maxRangeByLevel = List<std::int32_t>(5);
    std::int32_t accuracyBase = 0;
    std::int32_t accuracyPerLevel = 0;
    List<std::int32_t> elements = List<std::int32_t>(5); // who may take up such a weapon
    std::int32_t exchangeKind = 0;
    std::string specialName{};
    std::int32_t specialPower = 0; // hit-roll percent of the special attack
    std::int32_t specialLevel = 0; // wearer's level from which the special may be used

    bool operator==(const WeaponClassRecord&) const = default;
};

struct WeaponRecord {
    std::string name{}; // empty: no weapon in the slot
    WeaponClassRecord weaponClass{};
    std::string description{};
    std::int32_t number = 0;
    std::int32_t level = 0;
    std::int32_t experience = 0;
    std::int32_t experienceNeeded = 0;
    std::int32_t attack = 0;
    std::int32_t attackPerLevel = 0;
    std::int32_t minRange = 0;
    std::int32_t maxRange = 0;
    std::int32_t accuracy = 0;
    std::int32_t paralysisTurns = 0;
    List<std::int32_t> paralysisByLevel = List<std::int32_t>(5);
    std::int32_t sealTurns = 0;
    List<std::int32_t> sealByLevel = List<std::int32_t>(5);
    std::int32_t charmTurns = 0;
    List<std::int32_t> charmByLevel = List<std::int32_t>(5);
    std::int32_t poisonStrength = 0;
    List<std::int32_t> poisonByLevel = List<std::int32_t>(5);
    std::int32_t poisonTurns = 0; // the same at every level
    List<std::int32_t> attackByLevel = List<std::int32_t>(5);
    std::int32_t price = 0;

    bool operator==(const WeaponRecord&) const = default;
};

using WeaponClassTable = Table<WeaponClassRecord, 8>;
using WeaponTable = Table<WeaponRecord, 100>;

bool holdsWeapon(const WeaponRecord& weapon);

// The weapon of a table row at a level with some experience, as a character wears it.
// A level above 4 is taken as 5 with no experience; experience stops at 250.
WeaponRecord weaponAtLevel(const WeaponRecord& row, std::int32_t level, std::int32_t experience);
// A table row as the shops show it: level 1, no experience, and the level-1 attack,
// reach and accuracy; its own state values unchanged.
WeaponRecord weaponAsOffered(const WeaponRecord& row);

// A landed hit trains the worn weapon, up to 250 experience.
void addHitExperience(WeaponRecord& weapon);
// Whether the worn weapon is due to rise a level: its experience covers the need, it
// is below level 5, and the last step, from 4 to 5, needs a wearer of 1000 maximum HP.
bool weaponLevelUpDue(const WeaponRecord& weapon, std::int32_t wearerHpMax);

// The level and experience at which a weapon or garment comes back from a saved game.
struct PieceProgress {
    std::int32_t level = 0;
    std::int32_t experience = 0;
    bool operator==(const PieceProgress&) const = default;
};
// A saved level-5 weapon returns at level 4 with 250 experience to a member who could
// not have raised it to 5 (below 1000 maximum HP).
PieceProgress restoredWeaponProgress(std::int32_t level, std::int32_t experience,
                                     std::int32_t wearerHpMax);

// Whether a character of this element may take up the weapon (loot and shops).
bool suitsElement(const WeaponRecord& weapon, std::int32_t element);
// Whether the wearer is experienced enough for the class's special attack.
bool specialAttackAllowed(const WeaponRecord& weapon, std::int32_t wearerLevel);

// What selling a spare weapon or garment brings: half its price in silver and, from
// level 3, level − 2 pieces of its class's exchange item.
struct SaleProceeds {
    std::int32_t silver = 0;
    std::int32_t exchangeItem = 0; // item number; 0 for none
    std::int32_t exchangeCount = 0;
    bool operator==(const SaleProceeds&) const = default;
};
SaleProceeds saleProceeds(const WeaponRecord& weapon);
