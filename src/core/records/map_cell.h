// A terrain kind and a battlefield cell share this record: a cell starts as a deep
// copy of a kind, then a stage's map overrides single fields. During a battle only
// occupant, occupantSlots and trail change.
#pragma once
#include <cstdint>
#include <string>

#include "core/basics/containers.h"

// The values of MapCell::blocking.
namespace MapCellBlocking {
inline constexpr std::int32_t open = 0;        // enter, cross and stop
inline constexpr std::int32_t cannotStop = 1;  // "不可停留": cross only floating or flying
inline constexpr std::int32_t cannotCross = 2; // "不可跨越": nobody enters
} // namespace MapCellBlocking

struct MapCell {
    std::string name;
    std::int32_t blocking = 0;        // MapCellBlocking
    std::int32_t gateLocation = 0;    // n: closed until stage location n is operated
    std::int32_t openAfterEvents = 0; // n: closed while n >= the event cursor
    std::int32_t keyItem = 0;         // closed while the party holds fewer than
    std::int32_t keyItemCount = 0;    //   keyItemCount pieces of this item
    // Operating the cell's location frees these warriors (unable to attack) and lifts
    // the invincibility of these enemies; [0] = none.
    List<std::int32_t> freedCharacters = List<std::int32_t>(1);
    List<std::int32_t> shieldedEnemies = List<std::int32_t>(1);
    std::int32_t occupant = 0; // character number of the unit standing here
    // Index of the unit here in warriors [1], enemies [2] or allies [3]; at most one set.
    List<std::int32_t> occupantSlots = List<std::int32_t>(3);
    std::int32_t trail = 0; // warriors' footprints, fading by 1 each round
    // What operating the cell's location gives.
    std::int32_t foundSilver = 0;
    std::int32_t foundPotential = 0;
    std::int32_t foundItem = 0;
    std::int32_t foundExperience = 0;
    std::int32_t restoreHp = 0;
    std::int32_t restoreMp = 0;
    // Not 0: operating the location does not end the warrior's action (no cell sets it).
    std::int32_t extraAction = 0;
    std::string message; // shown after the warrior's name when operated
    std::int32_t element = 0;
    std::int32_t trap = 0;                 // trap fired here at every round start
    std::int32_t passagePeriod = 0;        // n: enterable only in rounds divisible by n
    std::int32_t enterableBeforeRound = 0; // a cannot-stop cell is open below this round
    std::int32_t zone = 0;    // physical attacks reach only between zones 1 apart at most
    std::string description;  // appended to the cell description
    std::string soundKey;     // terrain sound; + "step" for a warrior, + "run" for the computer
    std::string operateSound; // empty: "discover"
    std::string operateMusic; // empty: the music goes on

    bool operator==(const MapCell&) const = default;
};

// The cell carries a gate of some kind (location, passage, key item or event gate);
// a refused step onto such a cell is told apart from a plain wall.
bool carriesGate(const MapCell& cell);
// A passage cell opens only in rounds whose number its period divides.
bool passageOpen(const MapCell& cell, std::int32_t roundNumber);
// An enemy stands here: an occupant that is neither a warrior nor an ally.
bool holdsEnemy(const MapCell& cell);
// The number of steps from (x1, y1) to (x2, y2) along the map's rows and columns.
std::int32_t cellDistance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
// A weapon reaches between the two cells: doorways (zone 1) reach both outdoors (0) and
// indoors (2); outdoors does not reach in.
bool zonesMeet(const MapCell& a, const MapCell& b);
