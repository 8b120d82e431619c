/*
 * Small rule checks for items, traps and deity lessons; only the trap roll draws a random number.
 */
#include "core/records/item.h"

#include "core/basics/random.h"

std::int32_t halfLevelExperience(std::int32_t experienceNeeded) {
    return experienceNeeded / 2;
}

bool trapRollSucceeds(const TrapRecord& trap) {
    return trap.chance == 100 || random(0, trap.chance) > 25;
}

bool trapReachesZone(const TrapRecord& trap, std::int32_t trapZone, std::int32_t warriorZone) {
    return trap.zoneReach == 100 || warriorZone == trapZone ||
           warriorZone == trapZone + trap.zoneReach;
}

// A plain text search, so "135" opens the lesson to elements 1, 3 and 5.
bool lessonOpenToElement(const std::string& spellElements, std::int32_t elementNumber) {
    return spellElements.find(std::to_string(elementNumber)) != std::string::npos;
}
