// The one growth curve of the game: characters, spells, weapons and garments all need
// 10 × (level + 1)² experience to rise from a level to the next.
#pragma once
#include <cstdint>

constexpr std::int32_t experienceNeededAt(std::int32_t level) {
    return 10 * (level + 1) * (level + 1);
}

// Weapons and garments stop gathering experience here: exactly what level 4 needs.
inline constexpr std::int32_t maxEquipmentExperience = 250;
// The last level a party member reaches by experience.
inline constexpr std::int32_t maxPartyLevel = 99;
// The last level of a spell, a weapon or a garment.
inline constexpr std::int32_t maxPieceLevel = 5;
