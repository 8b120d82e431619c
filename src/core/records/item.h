// Items, traps and deities of the rule tables. One program-wide table each; the row
// is the number every other record uses. Only an item's count changes in play.
#pragma once
#include <cstdint>
#include <string>

#include "core/basics/containers.h"

// The most of one item the party holds: a saved game keeps four digits for each stock.
inline constexpr std::int32_t maxItemStock = 9999;

// An item, and the party's shared stock of it (count). A flag counts when not 0.
// The boosts replace the user's bonus, they do not add to it.
struct ItemRecord {
    std::string name; // empty: no item in this slot
    std::int32_t number = 0;
    std::string note;          // appended to the item's description
    std::string effectMessage; // ends the "服用了一份" box, as stored
    std::string sound;
    std::int32_t price = 0;     // silver a piece; selling pays half
    std::int32_t count = 0;     // pieces the party holds
    std::int32_t hpRestore = 0; // 9999 restores everything
    std::int32_t mpRestore = 0;
    std::int32_t martialBoost = 0;
    std::int32_t magicBoost = 0;
    std::int32_t agilityBoost = 0;
    std::int32_t speedBoost = 0;
    std::int32_t curePoison = 0;
    std::int32_t cureParalysis = 0;
    std::int32_t cureCharm = 0;
    std::int32_t cureSeal = 0;
    std::int32_t floatTurns = 0;
    std::int32_t reviveTurns = 0;
    std::int32_t halfLevel = 0;        // experience: see halfLevelExperience
    std::int32_t fullLevel = 0;        // experience: one whole level
    std::int32_t constitutionGain = 0; // +1 while below 100
    std::int32_t spiritGain = 0;
    std::int32_t insightGain = 0;
    std::int32_t deftnessGain = 0;
    std::int32_t keyItem = 0; // cannot be used; opens gates, serves stage goals
    std::int32_t hiddenFromUseList = 0;

    bool operator==(const ItemRecord&) const = default;
};

// A trap or mechanism, fired by its cells at every round start. It touches only the
// player's warriors; distances are Manhattan distances from the trap's cell.
struct TrapRecord {
    std::string name;
    std::int32_t hpDamage = 0;
    std::int32_t mpDamage = 0;
    std::int32_t poisonStrength = 0;
    std::int32_t poisonTurns = 0;
    std::int32_t paralysisTurns = 0; // for a pull or blow: the binding of the moved warrior
    std::int32_t sealTurns = 0;
    std::int32_t charmTurns = 0;
    // Effect kinds drawn one per warrior hit: 1 HP, 2 MP, 3 poison, 4 seal,
    // 5 paralysis, 6 charm; [0] = none.
    List<std::int32_t> randomEffects = List<std::int32_t>(1);
    std::int32_t randomEffectPower = 0;
    std::int32_t pull = 0;
    std::int32_t blow = 0;
    std::int32_t blowDirection = 0; // 1 +x, 2 -x, 3 -y, 4 +y
    std::int32_t radius = 0;        // reach of the ordinary effect
    std::int32_t pullRadius = 0;    // reach of a pull or blow; nearest landing of a blow
    std::int32_t blowDistanceMax = 0;
    std::int32_t chance = 0;    // 100: always; else see trapRollSucceeds
    std::int32_t period = 0;    // a pull or blow only in rounds it divides; 0: every round
    std::int32_t zoneReach = 0; // see trapReachesZone
    std::string message;
    std::string sound; // empty: "trap"

    bool operator==(const TrapRecord&) const = default;
};

// A deity who keeps skill schools. Lesson i is entry i of each of the four lists.
struct DeityRecord {
    std::string name;
    List<std::int32_t> spells = List<std::int32_t>(10); // below 1: not offered
    List<std::int32_t> spellLevels = List<std::int32_t>(10);
    List<std::int32_t> spellCosts = List<std::int32_t>(10);  // potential points
    List<std::string> spellElements = List<std::string>(10); // element digits allowed

    bool operator==(const DeityRecord&) const = default;
};

// The experience a half-level item gives: half what the user needs for its next level,
// whether the battle information boxes are shown or not (a display setting never changes
// what an item gives).
std::int32_t halfLevelExperience(std::int32_t experienceNeeded);
// One hit roll of a trap: chance 100 always hits without a draw; any other chance
// draws random(0, chance) and hits above 25.
bool trapRollSucceeds(const TrapRecord& trap);
// Whether a trap's pull or blow reaches a warrior in warriorZone: the trap cell's own
// zone, that zone + zoneReach, or any zone when zoneReach is 100.
bool trapReachesZone(const TrapRecord& trap, std::int32_t trapZone, std::int32_t warriorZone);
// Whether a lesson is open to an element: the element's number occurs as a digit in
// the lesson's spellElements text.
bool lessonOpenToElement(const std::string& spellElements, std::int32_t elementNumber);
